/*
 * Holds one selected font, Helvetica 24 at first, and signals only when a different one is set, so
 * a listener may set it back without looping.
 */
#include "Canvas/OVNFontManager.h"

namespace vistrel {

OVNFontManager& OVNFontManager::shared()
{
    static OVNFontManager* manager = new OVNFontManager;
    return *manager;
}

OVNFontManager::OVNFontManager()
    : selectedFont_(QStringLiteral("Helvetica"), 24)
{
}

void OVNFontManager::setSelectedFont(const QFont& font)
{
    if (font == selectedFont_) {
        return;
    }
    selectedFont_ = font;
    emit selectedFontChanged(font);
}

} // namespace vistrel
