// The demo crawl's settings, defined once: the demo uses them, and so does everything
// that draws the crawl as the demo does (the renderer's defaults, the benchmarks, the
// fuzzers and the tests).
#pragma once

#include "kit/Colors.h"
#include "kit/TFontRec.h"

#include <cstdint>

namespace crawl::demo {

inline constexpr uint8_t kCyrillicCharset = 204;
inline constexpr uint32_t kYellowBgr = 0x0000FFFFu;
inline const kit::TFontRec kFont{"Arial Black", 20, kit::kFontBold, kYellowBgr, kCyrillicCharset};
inline constexpr int32_t kAngleDeg = 35;
// Behind the crawl where there is no picture.
inline constexpr uint32_t kColor = kit::kColorButtonFace;
// The crawl area's bounds before the form aligns it.
inline constexpr int kWidthPx = 384;
inline constexpr int kHeightPx = 261;

} // namespace crawl::demo
