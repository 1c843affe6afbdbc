// A frame with a transparent background, recovered from the same frame drawn twice:
// once over black and once over white.
#pragma once

#include "gfx/Geometry.h"

#include <QImage>

namespace render {

// Each pixel's coverage is 1 - (white - black) / 255, and its colour the black frame's
// divided by that coverage: straight (not premultiplied) alpha, so anti-aliased edges
// keep their colour and fade out. Both frames have the same size.
QImage straightAlpha(const QImage& overBlack, const QImage& overWhite);
// The same into `out`, whose pixels are reused when it has the frames' size already.
void straightAlpha(const QImage& overBlack, const QImage& overWhite, QImage& out);
// The same for a box only (right and bottom excluded), into `out` already of the frames'
// size; the rest is left as it is.
void straightAlphaBox(const QImage& overBlack, const QImage& overWhite, QImage& out, gfx::RectI box);
// The same for the pixels `left` to `right` (excluded) of one row of each.
void straightAlphaRow(const QRgb* black, const QRgb* white, QRgb* to, int left, int right);

} // namespace render
