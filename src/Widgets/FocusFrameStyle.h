#pragma once

#include <QProxyStyle>

namespace vistrel {

// The application's style with a clear keyboard-focus frame: a solid line in the highlight
// colour around the focused control. The usual Fusion mark is a faint tinted fill, which on a
// toolbar button looked like a chosen tool. Shown, as before, once the keyboard has moved the
// focus. GUI thread only.
class FocusFrameStyle : public QProxyStyle {
    Q_OBJECT
public:
    static constexpr int kFrameWidth = 2;

    // Over the style the application would have (null) or over `base`, which it then owns.
    explicit FocusFrameStyle(QStyle* base = nullptr);

    void drawPrimitive(
        PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const override;
};

} // namespace vistrel
