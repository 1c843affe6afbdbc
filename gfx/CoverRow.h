// The last step of a fill: one row of accumulated cells summed into even-odd coverage
// and blended into the pixels, in plain C++ and with SSE2, which agree pixel for pixel.
#pragma once

#include <cstdint>

namespace gfx {

// Sums `columns` cells into the running winding, folds it with the even-odd rule and
// blends `rgb` (0x00RRGGBB) into `out` with the coverage times `opacity` (0 to 1);
// clears the cells on the way.
void coverRowPlain(float* cells, uint32_t* out, int columns, uint32_t rgb, float opacity = 1);

// The same from column `from` on, with `winding` carried in from the columns before.
void coverRowPlainFrom(float* cells, uint32_t* out, int from, int columns, uint32_t rgb, float winding,
                       float opacity = 1);

#if defined(__SSE2__)
// The same four pixels at a time, with a fast path for runs without an edge.
void coverRowSse2(float* cells, uint32_t* out, int columns, uint32_t rgb, float opacity = 1);
#endif

inline void coverRow(float* cells, uint32_t* out, int columns, uint32_t rgb, float opacity = 1)
{
#if defined(__SSE2__)
    coverRowSse2(cells, out, columns, rgb, opacity);
#else
    coverRowPlain(cells, out, columns, rgb, opacity);
#endif
}

} // namespace gfx
