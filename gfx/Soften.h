// Softening a shape's coverage, for shadows and glows: three boxes across and three down
// make about a Gaussian of a deviation; and the softened coverage laid onto pixels in a
// colour.
#pragma once

#include "gfx/PixelSpan.h"

#include <cstdint>
#include <vector>

namespace gfx {

// The reach of the three boxes (each 2·reach + 1 wide) that make about a Gaussian of
// deviation `sigma` pixels; 0 for a deviation too small to show.
int boxReach(double sigma);

// Softens `across` × `down` coverage values (0 to 255) in place with three boxes of
// `reach` each way; `spare` and `sums` are working storage kept by the caller.
void soften(uint16_t* cover, int across, int down, int reach, std::vector<uint16_t>& spare, std::vector<int>& sums);

// Rows [fromRow, toRow) of coverage `across` values wide, whose first value lands on
// (`left`, `top`) of `target`, laid on in `rgb` (0x00RRGGBB) over what is there, each value
// times `gain` (at most whole). The target's top byte is kept.
void layCoverage(const PixelSpan& target, int left, int top, int across, const uint16_t* cover, int fromRow, int toRow,
                 uint32_t rgb, float gain);

// Row `y` of coverage at twice the resolution of `cover` (`across` × `down` values, each
// the mean of 2 × 2 whole pixels): `out` takes 2·`across` values, each mixed from the four
// nearest half pixels (9, 3, 3 and 1 sixteenths), the piece's edge held beyond it.
void wholeRow(const uint16_t* cover, int across, int down, int y, uint16_t* out);

} // namespace gfx
