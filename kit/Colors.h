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

} // namespace kit
