// Coverage of one row, the plain way: the reference that the SIMD kernel is held to.
#include "gfx/CoverRow.h"

#include <cmath>

namespace gfx {

namespace {

// Coverage under the even-odd rule: the accumulated signed area folded into [0, 1]
// with period 2, so winding 1 is inside, 2 outside, 3 inside again.
inline float evenOddCoverage(float winding)
{
    float w = std::fabs(winding);
    if (w <= 1.0f)  // a single contour: the common case
        return w;
    w -= 2.0f * float(int(w * 0.5f));
    return w > 1.0f ? 2.0f - w : w;
}

// dst + (rgb − dst)·alpha/256 per channel, as (rgb·alpha + dst·(256 − alpha)) >> 8.
inline uint32_t blend(uint32_t dst, uint32_t rgb, uint32_t alpha256)
{
    const uint32_t inverse = 256 - alpha256;
    const uint32_t rb = ((rgb & 0xFF00FFu) * alpha256 + (dst & 0xFF00FFu) * inverse) >> 8;
    const uint32_t g = ((rgb & 0x00FF00u) * alpha256 + (dst & 0x00FF00u) * inverse) >> 8;
    return 0xFF000000u | (rb & 0xFF00FFu) | (g & 0x00FF00u);
}

} // namespace

void coverRowPlainFrom(float* cells, uint32_t* out, int from, int columns, uint32_t rgb, float winding, float opacity)
{
    const float scale = 256.0f * opacity;  // exactly 256 when opaque
    for (int x = from; x < columns; ++x) {
        winding += cells[x];
        cells[x] = 0;
        if (winding == 0)
            continue;
        const auto alpha256 = uint32_t(evenOddCoverage(winding) * scale + 0.5f);
        if (alpha256 == 0)
            continue;
        out[x] = alpha256 >= 256 ? (0xFF000000u | rgb) : blend(out[x], rgb, alpha256);
    }
}

void coverRowPlain(float* cells, uint32_t* out, int columns, uint32_t rgb, float opacity)
{
    coverRowPlainFrom(cells, out, 0, columns, rgb, 0, opacity);
}

} // namespace gfx
