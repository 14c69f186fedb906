/*
 * Looks up each listed art name, checks that it yields an image of the requested size with
 * something drawn on it and a usable icon, and checks that unknown names yield nothing.
 */
#include "Platform/Desktop/Resources.h"

#include <gtest/gtest.h>

using namespace vistrel;

TEST(Resources, FindsTheArtByTheNamesTheCodeUses)
{
    // Most names end in .png, but one has no extension and one ends in .svg; all of them must
    // resolve.
    for (const char* name :
        { "button_snapshoot.png", "button_freeze.png", "button_recordstart.png", "button_recordstop.png",
            "button_fliph.png", "button_flipv.png", "button_openfile.png", "tip_brightness.png", "tip_preview.png",
            "tip_rotate.png", "tip_wbmode.png", "tip_wbtemp.png", "tip_zoom.png", "cursor_pencil.png",
            "cursor_eraser.png", "cursor_line.png", "cursor_arrow.png", "cursor_square.png", "cursor_circle.png",
            "cursor_text.png", "cursor_selection.png", "button_mode_capture", "vistrel.svg" }) {
        SCOPED_TRACE(name);
        const QImage image = Resources::image(name, QSize(48, 48));
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), QSize(48, 48));
        // Something is drawn: not every pixel is transparent.
        bool drawn = false;
        // Both loop conditions test drawn, so the search ends at the first pixel that is not fully
        // transparent.
        for (int y = 0; y < image.height() && !drawn; ++y)
            for (int x = 0; x < image.width() && !drawn; ++x)
                drawn = qAlpha(image.pixel(x, y)) > 0;
        EXPECT_TRUE(drawn);
        EXPECT_FALSE(Resources::icon(name).isNull());
    }
}

TEST(Resources, UnknownNamesGiveNothing)
{
    // A bare extension must not match any art either.
    for (const char* name : { "button_nothing.png", "", ".png" }) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(Resources::imagePath(name).isEmpty());
        EXPECT_TRUE(Resources::image(name, QSize(16, 16)).isNull());
        EXPECT_TRUE(Resources::icon(name).isNull());
    }
}
