/*
 * Lays out an icon beside two lines of text on a rounded dark panel. Callers fill the title and
 * info labels directly, while icons go through setStatusIcon() to be recoloured.
 */
#include "App/StatusView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>

namespace vistrel {

StatusView::StatusView(QWidget* parent)
    : QFrame(parent)
    , statusImage_(new QLabel(this))
    , statusTitle_(new QLabel(this))
    , statusInfo_(new QLabel(this))
{
    setObjectName(QStringLiteral("statusView"));
    statusImage_->setObjectName(QStringLiteral("statusImage"));
    statusTitle_->setObjectName(QStringLiteral("statusTitle"));
    statusInfo_->setObjectName(QStringLiteral("statusInfo"));
    // Clicks pass through to whatever lies beneath the panel.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // In a style sheet Qt writes the namespace separator "::" as "--", so this selector matches
    // vistrel::StatusView.
    setStyleSheet(QStringLiteral("vistrel--StatusView { background: rgba(20, 22, 26, 200); border-radius: 10px; }"
                                 "QLabel { color: white; }"));
    QFont title = statusTitle_->font();
    title.setBold(true);
    title.setPointSizeF(title.pointSizeF() * 1.3);
    statusTitle_->setFont(title);
    statusImage_->setFixedSize(40, 40);
    // The pixmap is stretched to fill the 40 x 40 label, so an icon that is not square loses its
    // proportions.
    statusImage_->setScaledContents(true);

    auto* texts = new QVBoxLayout;
    texts->addWidget(statusTitle_);
    texts->addWidget(statusInfo_);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(14, 10, 18, 10);
    row->addWidget(statusImage_);
    row->addLayout(texts);
}

void StatusView::setStatusIcon(const QImage& icon)
{
    // A null image clears the previous icon.
    if (icon.isNull()) {
        statusImage_->setPixmap(QPixmap());
        return;
    }
    QImage tinted = icon.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&tinted);
    // SourceIn keeps the icon's alpha and replaces its colour: a black pixel at half opacity
    // becomes the text colour at half opacity.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(tinted.rect(), statusTitle_->palette().color(QPalette::WindowText));
    painter.end();
    statusImage_->setPixmap(QPixmap::fromImage(tinted));
}

} // namespace vistrel
