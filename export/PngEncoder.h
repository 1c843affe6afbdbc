// PNG files encoded directly with zlib, fast enough to keep up with the renderer: the
// Up filter and a quick deflate suit frames of wide dark areas and sharp text.
#pragma once

#include <QByteArray>
#include <QImage>

namespace render {

// `frame` (32-bit, with or without alpha) as a PNG file: 8-bit RGB, or RGBA with straight
// alpha when the frame has an alpha channel. Empty when zlib fails.
QByteArray encodePng(const QImage& frame);

} // namespace render
