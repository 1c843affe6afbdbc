// RGB to BT.709 limited-range Y'CbCr in 8-bit fixed point (coefficients × 256, from
// ITU-R BT.709 Kr = 0.2126, Kb = 0.0722, scaled to 219 and 224 steps of 255).
#include "render/Yuv420.h"

#include <algorithm>

namespace render {

namespace {

constexpr int kYr = 47, kYg = 157, kYb = 16;
constexpr int kUr = -26, kUg = -86, kUb = 112;
constexpr int kVr = 112, kVg = -102, kVb = -10;

} // namespace

QSize evenSize(QSize size)
{
    return {(size.width() + 1) & ~1, (size.height() + 1) & ~1};
}

// Luma of one row, a loop the compiler vectorises.
void lumaRow(const QRgb* from, uint8_t* to, int width)
{
    for (int x = 0; x < width; ++x) {
        const uint32_t p = from[x];
        const int r = int(p >> 16 & 0xFF), g = int(p >> 8 & 0xFF), b = int(p & 0xFF);
        to[x] = uint8_t(((kYr * r + kYg * g + kYb * b + 128) >> 8) + 16);
    }
}

// Chroma of `pairs` 2 × 2 blocks of two rows, the right pixel of each `step` on from the
// left one (0 repeats it, for an odd last column). A loop the compiler vectorises.
void chromaRow(const QRgb* top, const QRgb* bottom, uint8_t* u, uint8_t* v, int pairs, int step = 1)
{
    for (int i = 0; i < pairs; ++i) {
        const uint32_t a = top[2 * i], b = top[2 * i + step], c = bottom[2 * i], d = bottom[2 * i + step];
        // Red and blue of the four pixels summed side by side in one word, green apart.
        const uint32_t rb = (a & 0xFF00FF) + (b & 0xFF00FF) + (c & 0xFF00FF) + (d & 0xFF00FF);
        const uint32_t g = (a & 0xFF00) + (b & 0xFF00) + (c & 0xFF00) + (d & 0xFF00);
        const int sumR = int(rb >> 16), sumB = int(rb & 0xFFFF), sumG = int(g >> 8);
        u[i] = uint8_t(((kUr * sumR + kUg * sumG + kUb * sumB + 512) >> 10) + 128);
        v[i] = uint8_t(((kVr * sumR + kVg * sumG + kVb * sumB + 512) >> 10) + 128);
    }
}

void toI420(const QImage& frame, std::vector<uint8_t>& planes)
{
    const int width = frame.width(), height = frame.height();
    const QSize even = evenSize(frame.size());
    const int w2 = even.width(), h2 = even.height();
    planes.resize(size_t(w2) * size_t(h2) * 3 / 2);
    uint8_t* y = planes.data();
    uint8_t* u = y + size_t(w2) * size_t(h2);
    uint8_t* v = u + size_t(w2 / 2) * size_t(h2 / 2);
    // A pixel past an odd edge repeats the last one.
    for (int row = 0; row < h2; ++row) {
        const auto* line = reinterpret_cast<const QRgb*>(frame.constScanLine(std::min(row, height - 1)));
        uint8_t* out = y + size_t(row) * size_t(w2);
        lumaRow(line, out, width);
        if (w2 > width)
            out[width] = out[width - 1];
    }
    for (int row = 0; row < h2; row += 2) {
        const auto* top = reinterpret_cast<const QRgb*>(frame.constScanLine(row));
        const auto* bottom = reinterpret_cast<const QRgb*>(frame.constScanLine(std::min(row + 1, height - 1)));
        uint8_t* uRow = u + size_t(row / 2) * size_t(w2 / 2);
        uint8_t* vRow = v + size_t(row / 2) * size_t(w2 / 2);
        chromaRow(top, bottom, uRow, vRow, width / 2);
        if (width % 2 != 0)
            chromaRow(top + width - 1, bottom + width - 1, uRow + width / 2, vRow + width / 2, 1, 0);
    }
}

} // namespace render
