// Reducing a 32-bpp frame to 256 colours for GIF: a median-cut palette and a mapping.
#pragma once

#include <QImage>

#include <array>
#include <cstdint>
#include <vector>

namespace render {

struct Palette {
    std::vector<uint32_t> colors;  // 0x00RRGGBB, at most 256
};

// Median cut over a sample of the frame's pixels.
Palette medianCutPalette(const QImage& frame, int maxColors = 256);

// Median cut over a sample of all the frames' pixels, in equal shares: one palette for a
// whole animation, so that what stays the same from frame to frame keeps its colours.
Palette medianCutPalette(const std::vector<QImage>& frames, int maxColors = 256);

// Maps pixels to their nearest palette entry, remembering the answer for each 15-bit
// colour cell it meets.
class PaletteMapper {
public:
    explicit PaletteMapper(const Palette& palette);
    uint8_t indexOf(uint32_t rgb);

private:
    const Palette& m_palette;
    std::vector<int16_t> m_cells;  // −1: not looked up yet
};

} // namespace render
