// The built-in night sky drawn for a frame: round stars of one look and density at every
// size and shape, the same every time.
#pragma once

#include <QImage>

#include <cstdint>

namespace render {

// A sky `width` × `height`: a dark blue-black with faint, medium and bright stars (the
// bright ones with a soft glow), as many to the frame's height squared at any shape and
// sized by the frame's height, so that a frame of any size looks as the picture the demo
// stretches does at its own. Stars come from `seed` alone: the same sky every time.
inline constexpr uint32_t kStarfieldSeed = 0x7E1A1;
QImage drawnStarfield(int width, int height, uint32_t seed = kStarfieldSeed);

} // namespace render
