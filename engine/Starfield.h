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
// `wrapsDown`: a star across the bottom edge goes on at the top and the other way round,
// so that the sky can drift (see driftedSky) without a seam.
QImage drawnStarfield(int width, int height, uint32_t seed = kStarfieldSeed, bool wrapsDown = false);

// The sky of `seed` with a planet rising from the foot of the frame: the cap of a great
// sphere, lit from above, with a thin bright rim of air; what the camera tilts down to
// at the end when no picture is given.
QImage drawnPlanet(int width, int height, uint32_t seed = kStarfieldSeed);

// A sky drawn with `wrapsDown` moved up by `rows` (a fraction of a row too, by mixing
// two), those that leave at the top coming in at the bottom; into `into`, made once.
void driftedSky(const QImage& sky, double rows, QImage& into);

} // namespace render
