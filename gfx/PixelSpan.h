// A view of 32-bpp pixels (0xFFRRGGBB) with width, height and a row stride.
#pragma once

#include <cstddef>
#include <cstdint>

namespace gfx {

struct PixelSpan {
    uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    ptrdiff_t stridePixels = 0;

    bool isEmpty() const { return pixels == nullptr || width <= 0 || height <= 0; }
    uint32_t* row(int y) const { return pixels + ptrdiff_t(y) * stridePixels; }
};

} // namespace gfx
