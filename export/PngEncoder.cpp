// A minimal PNG writer (ISO/IEC 15948): signature, IHDR, one IDAT, IEND.
#include "export/PngEncoder.h"

#include <zlib.h>

#include <cstring>
#include <vector>

namespace render {

namespace {

// Turns a frame into a complete PNG file in memory. encodePng brings the pixels to a 32-bit
// layout, filters the rows into one buffer, deflates that in a single call and frames the result
// with putChunk, which writes its numbers through putBigEndian. Nothing outlives a call, so the
// threads of FrameWriters can encode at the same time.
constexpr unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr uint8_t kColorTypeRgb = 2, kColorTypeRgba = 6;
constexpr uint8_t kFilterUp = 2;
// Measured on 1080p crawl frames: level 1 with run-length matching is several times
// faster than the default and the files are about as small.
constexpr int kDeflateLevel = 1;

void putBigEndian(QByteArray& out, uint32_t value)
{
    const char bytes[] = {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
    out.append(bytes, 4);
}

void putChunk(QByteArray& out, const char type[4], const unsigned char* data, size_t size)
{
    putBigEndian(out, uint32_t(size));
    // The checksum covers the type and the data but not the length, so its start is noted after
    // the length is written. The pointer is taken only after both appends, which may move the
    // buffer.
    const qsizetype start = out.size();
    out.append(type, 4);
    out.append(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto* crcFrom = reinterpret_cast<const Bytef*>(out.constData() + start);
    putBigEndian(out, uint32_t(crc32(0, crcFrom, uInt(out.size() - start))));
}

} // namespace

QByteArray encodePng(const QImage& frame)
{
    if (frame.isNull())
        return {};
    const bool alpha = frame.hasAlphaChannel();
    // The loop below reads pixels as QRgb with straight alpha, so any other layout, premultiplied
    // alpha included, is converted first.
    const QImage source = frame.format() == QImage::Format_ARGB32 || frame.format() == QImage::Format_RGB32
                              ? frame
                              : frame.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    const int width = source.width(), height = source.height();
    const size_t channels = alpha ? 4 : 3;
    const size_t rowBytes = size_t(width) * channels;
    // Each row: its filter byte, then the differences from the row above (Up).
    std::vector<unsigned char> raw((rowBytes + 1) * size_t(height));
    // The row above the first counts as zeros, so the first row is stored unchanged.
    std::vector<unsigned char> previous(rowBytes, 0), current(rowBytes);
    for (int y = 0; y < height; ++y) {
        const auto* pixels = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        unsigned char* to = current.data();
        for (int x = 0; x < width; ++x) {
            const QRgb p = pixels[x];
            *to++ = uchar(qRed(p));
            *to++ = uchar(qGreen(p));
            *to++ = uchar(qBlue(p));
            if (alpha)
                *to++ = uchar(qAlpha(p));
        }
        unsigned char* row = raw.data() + size_t(y) * (rowBytes + 1);
        row[0] = kFilterUp;
        // The difference wraps modulo 256: 10 below 250 is stored as 16, and a reader gets 250 +
        // 16 = 266, which is 10 again.
        for (size_t i = 0; i < rowBytes; ++i)
            row[1 + i] = uchar(current[i] - previous[i]);
        std::swap(previous, current);
    }
    uLongf packedSize = compressBound(uLong(raw.size()));
    std::vector<unsigned char> packed(packedSize);
    z_stream stream{};
    if (deflateInit2(&stream, kDeflateLevel, Z_DEFLATED, MAX_WBITS, 8, Z_RLE) != Z_OK)
        return {};
    stream.next_in = raw.data();
    stream.avail_in = uInt(raw.size());
    stream.next_out = packed.data();
    stream.avail_out = uInt(packed.size());
    const int result = deflate(&stream, Z_FINISH);
    // The length is read before deflateEnd releases the stream's state.
    packedSize = stream.total_out;
    deflateEnd(&stream);
    if (result != Z_STREAM_END)
        return {};

    QByteArray out;
    // Beyond the packed data the file needs 57 bytes: 8 of signature, 13 of header and 12 around
    // each of three chunks.
    out.reserve(qsizetype(packedSize) + 64);
    out.append(reinterpret_cast<const char*>(kSignature), sizeof kSignature);
    // The last three bytes stay zero: deflate, the standard filter set, no interlacing.
    unsigned char header[13] = {};
    for (int i = 0; i < 4; ++i) {
        header[i] = uchar(uint32_t(width) >> (24 - 8 * i));
        header[4 + i] = uchar(uint32_t(height) >> (24 - 8 * i));
    }
    header[8] = 8;  // bits per channel
    header[9] = alpha ? kColorTypeRgba : kColorTypeRgb;
    putChunk(out, "IHDR", header, sizeof header);
    putChunk(out, "IDAT", packed.data(), packedSize);
    putChunk(out, "IEND", nullptr, 0);
    return out;
}

} // namespace render
