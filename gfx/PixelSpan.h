// A view of 32-bpp pixels (0xFFRRGGBB) with width, height and a row stride.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>

namespace gfx {

struct PixelSpan {
    uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    ptrdiff_t stridePixels = 0;

    bool isEmpty() const { return pixels == nullptr || width <= 0 || height <= 0; }
    uint32_t* row(int y) const { return pixels + ptrdiff_t(y) * stridePixels; }
};

// The colour `share` of the way from `from` to `to` (0x00RRGGBB each, share 0 to 1),
// each channel rounded.
inline uint32_t mixRgb(uint32_t from, uint32_t to, float share)
{
    uint32_t mixed = 0;
    for (const int shift : {16, 8, 0}) {
        const float a = float((from >> shift) & 0xFFu), b = float((to >> shift) & 0xFFu);
        mixed |= uint32_t(a + (b - a) * share + 0.5f) << shift;
    }
    return mixed;
}

} // namespace gfx
