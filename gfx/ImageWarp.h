// A picture carried through a projective map onto 32-bpp pixels: what a colour glyph
// becomes on its warped line.
#pragma once

#include "gfx/Geometry.h"
#include "gfx/Perspective.h"
#include "gfx/PixelSpan.h"

#include <QImage>

namespace gfx {

// Draws `image` (premultiplied ARGB), whose pixels cover `source` in the map's source
// space, onto `target` where `map` takes it: each target pixel whose centre comes from
// inside `source` gets the image there, sampled bilinearly, over what it holds. No pixel
// outside the warped rectangle is touched. `opacity` (0 to 1) fades the whole image.
void warpImage(const QImage& image, const RectF& source, const ProjectiveMap& map, const PixelSpan& target,
               float opacity = 1);

} // namespace gfx
