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

// How a frame's colours between the palette's are drawn: each its nearest (a smooth sky
// bands), or mixed from its neighbours by a 4 × 4 ordered pattern, or by spreading each
// pixel's error onto the pixels after it (Floyd and Steinberg's weights).
enum class Dither { None, Ordered, Diffusion };

// A frame's rows mapped to palette indexes one after the other, with a dither; the
// diffusion's errors carried from row to row.
class RowMapper {
public:
    RowMapper(PaletteMapper& mapper, const Palette& palette, Dither dither, int width);
    // Row `y` (0 first: a new frame starts the errors afresh) of `width` pixels into `out`.
    void map(const uint32_t* row, int y, uint8_t* out);

private:
    PaletteMapper& m_mapper;
    const Palette& m_palette;
    Dither m_dither;
    int m_width;
    int m_step = 16;  // the ordered pattern's spread, a channel's palette step
    std::vector<int> m_error, m_nextError;  // three channels a pixel, in 16ths, one pixel of margin each side
};

} // namespace render
