// Element colours: 0x00BBGGRR values, or system colours named by index with the top bit set.
#pragma once

#include <QColor>

#include <cstdint>

namespace kit {

constexpr uint32_t kSystemColorFlag = 0x80000000u;
constexpr uint32_t kColorButtonFace = 0xFF00000Fu;

// The 0x00BBGGRR value of `color`, with a system colour looked up in the palette.
uint32_t resolveColor(uint32_t color);

QColor toQColor(uint32_t resolvedBgr);

// 0x00BBGGRR as 0x00RRGGBB and back (the swap is its own inverse): the elements' colour
// form to the 2-D layer's. The top byte is dropped, never looked up.
constexpr uint32_t swapRedAndBlue(uint32_t color)
{
    return (color & 0xFFu) << 16 | (color & 0xFF00u) | (color >> 16 & 0xFFu);
}

} // namespace kit
