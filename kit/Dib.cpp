// Decoding of 32-bpp DIB data, bottom-up or top-down, with or without an icon mask.
#include "kit/Dib.h"

#include <cstdlib>
#include <cstring>

namespace kit {

namespace {

constexpr uint32_t kInfoHeaderBytes = 40;
constexpr int kMaxDimensionPx = 1 << 15;

uint32_t readLe32(const uint8_t* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

uint16_t readLe16(const uint8_t* p)
{
    return uint16_t(p[0] | p[1] << 8);
}

} // namespace

QImage decodeDib(std::span<const uint8_t> bytes, DibLayout layout)
{
    // The header states its own size first; longer headers are accepted, and the pixels are looked
    // for after that stated size.
    if (bytes.size() < kInfoHeaderBytes || readLe32(bytes.data()) < kInfoHeaderBytes)
        return {};
    const uint8_t* header = bytes.data();
    const auto width = int32_t(readLe32(header + 4));
    auto heightField = int32_t(readLe32(header + 8));
    const uint16_t bitsPerPixel = readLe16(header + 14);
    const uint32_t compression = readLe32(header + 16);
    if (bitsPerPixel != 32 || compression != 0 || width <= 0 || width > kMaxDimensionPx)
        return {};
    const bool topDown = heightField < 0;
    int height = std::abs(heightField);
    // An icon header with height 64 describes 32 colour rows, followed by the mask, which is not
    // read.
    if (layout == DibLayout::Icon)
        height /= 2;
    if (height <= 0 || height > kMaxDimensionPx)
        return {};
    const size_t rowBytes = size_t(width) * 4;
    const uint32_t headerBytes = readLe32(header);
    // The header is compared first so that the subtraction cannot wrap. Bytes left over after the
    // pixels are allowed, as an icon's mask needs.
    if (headerBytes > bytes.size() || bytes.size() - headerBytes < rowBytes * size_t(height))
        return {};
    const QImage::Format format =
        layout == DibLayout::Icon ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    QImage image(width, height, format);
    if (image.isNull())
        return {};
    const uint8_t* pixels = header + headerBytes;
    for (int row = 0; row < height; ++row) {
        // Bottom-up data holds the last row first: with 3 rows, image row 0 comes from source row
        // 2.
        const int sourceRow = topDown ? row : height - 1 - row;
        auto* line = reinterpret_cast<uint32_t*>(image.scanLine(row));
        std::memcpy(line, pixels + size_t(sourceRow) * rowBytes, rowBytes);
        // Only icons keep their fourth byte, as alpha; for a bitmap it is overwritten so that each
        // pixel is opaque.
        if (format == QImage::Format_RGB32) {
            for (int x = 0; x < width; ++x)
                line[x] |= 0xFF000000u;
        }
    }
    return image;
}

} // namespace kit
