// Reading device-independent bitmaps (a BITMAPINFOHEADER and pixels) into images.
#pragma once

#include <QImage>

#include <cstdint>
#include <span>

namespace kit {

// A 32-bpp uncompressed DIB. `Layout::Icon` reads an icon image: its header counts
// the colour rows and the mask rows together, and the mask follows the pixels.
enum class DibLayout { Bitmap, Icon };

// A null image for anything this program does not carry (other depths, compression,
// sizes that do not fit the bytes).
QImage decodeDib(std::span<const uint8_t> bytes, DibLayout layout);

} // namespace kit
