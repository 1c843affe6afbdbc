// System colour lookup through the application palette.
#include "kit/Colors.h"

#include <QGuiApplication>
#include <QPalette>

namespace kit {

namespace {

// System colour indices that have a counterpart in a Qt palette role.
QPalette::ColorRole roleOfSystemColor(uint32_t index)
{
    switch (index) {
    case 5: return QPalette::Base;            // window
    case 8: return QPalette::Text;            // window text
    case 13: return QPalette::Highlight;
    case 14: return QPalette::HighlightedText;
    case 16: return QPalette::Dark;           // button shadow
    case 18: return QPalette::ButtonText;
    case 20: return QPalette::Light;          // button highlight
    default: return QPalette::Button;         // 15, button face, and all others
    }
}

uint32_t bgrOf(const QColor& color)
{
    return uint32_t(color.red()) | uint32_t(color.green()) << 8 | uint32_t(color.blue()) << 16;
}

} // namespace

uint32_t resolveColor(uint32_t color)
{
    if ((color & kSystemColorFlag) == 0)
        return color & 0x00FFFFFFu;
    const QPalette palette = QGuiApplication::palette();
    return bgrOf(palette.color(QPalette::Active, roleOfSystemColor(color & 0xFFu)));
}

QColor toQColor(uint32_t resolvedBgr)
{
    return QColor(int(resolvedBgr & 0xFF), int(resolvedBgr >> 8 & 0xFF), int(resolvedBgr >> 16 & 0xFF));
}

} // namespace kit
