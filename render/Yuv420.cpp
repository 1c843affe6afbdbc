// RGB to BT.709 limited-range Y'CbCr in fixed point (from ITU-R BT.709 Kr = 0.2126,
// Kb = 0.0722, scaled to 219 and 224 steps of 255): 8-bit 4:2:0 with coefficients × 256,
// 10-bit 4:4:4 with coefficients × 2^14.
//
// The row kernels are written once, in plain C++ that the compiler vectorises, and built
// three times: without vectors (the reference), for the x86-64 baseline (SSE2) and for
// AVX2, which is chosen at run time where the processor has it. The arithmetic is the
// same integer arithmetic in each, so every build gives the same bytes.
#include "render/Yuv420.h"

#include <algorithm>
#include <cstring>

namespace render {

namespace {

constexpr int kYr = 47, kYg = 157, kYb = 16;
constexpr int kUr = -26, kUg = -86, kUb = 112;
constexpr int kVr = 112, kVg = -102, kVb = -10;

// Luma of one row. The weighted sum of a pixel is at most 220 × 255 + 128, which fits 16
// bits: kept in 16-bit lanes, twice as many pixels go through each vector step.
[[gnu::always_inline]] inline void lumaKernel(const QRgb* from, uint8_t* to, int width)
{
    for (int x = 0; x < width; ++x) {
        const uint32_t p = from[x];
        const uint16_t r = uint16_t(p >> 16 & 0xFF), g = uint16_t(p >> 8 & 0xFF), b = uint16_t(p & 0xFF);
        const uint16_t sum = uint16_t(uint16_t(kYr * r) + uint16_t(kYg * g) + uint16_t(kYb * b) + 128);
        to[x] = uint8_t((sum >> 8) + 16);
    }
}

// Chroma of `pairs` 2 × 2 blocks of two rows, the right pixel of each `step` on from the
// left one (0 repeats it, for an odd last column).
[[gnu::always_inline]] inline void chromaKernel(const QRgb* top, const QRgb* bottom, uint8_t* u, uint8_t* v,
                                                int pairs, int step)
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

// 10-bit BT.709 limited range, coefficients × 2^14 (219 and 224 steps of 255 scaled by
// four), of straight-alpha pixels, each its own sample (4:4:4); alpha widened to 10 bits
// as a ten-bit copy of its eight. Planes Y, U, V and, where `a` is not null, A.
constexpr int kShift = 14;
// Each chroma row sums to zero (green's U rounded toward it), so that greys have none.
constexpr int k10Yr = 11966, k10Yg = 40254, k10Yb = 4064;
constexpr int k10Ur = -6596, k10Ug = -22188, k10Ub = 28784;
constexpr int k10Vr = 28784, k10Vg = -26145, k10Vb = -2639;

[[gnu::always_inline]] inline void yuva10Kernel(const QRgb* from, uint16_t* y, uint16_t* u, uint16_t* v,
                                                uint16_t* a, int width)
{
    constexpr int half = 1 << (kShift - 1);
    for (int x = 0; x < width; ++x) {
        const uint32_t p = from[x];
        const int r = int(p >> 16 & 0xFF), g = int(p >> 8 & 0xFF), b = int(p & 0xFF);
        y[x] = uint16_t(((k10Yr * r + k10Yg * g + k10Yb * b + half) >> kShift) + 64);
        u[x] = uint16_t(((k10Ur * r + k10Ug * g + k10Ub * b + half) >> kShift) + 512);
        v[x] = uint16_t(((k10Vr * r + k10Vg * g + k10Vb * b + half) >> kShift) + 512);
    }
    if (a) {
        for (int x = 0; x < width; ++x) {
            const uint32_t alpha = from[x] >> 24;
            a[x] = uint16_t(alpha << 2 | alpha >> 6);
        }
    }
}

[[gnu::optimize("no-tree-vectorize")]] void lumaPlain(const QRgb* from, uint8_t* to, int width)
{
    lumaKernel(from, to, width);
}
[[gnu::optimize("no-tree-vectorize")]] void chromaPlain(const QRgb* top, const QRgb* bottom, uint8_t* u, uint8_t* v,
                                                        int pairs, int step)
{
    chromaKernel(top, bottom, u, v, pairs, step);
}

[[gnu::optimize("no-tree-vectorize")]] void yuva10Plain(const QRgb* from, uint16_t* y, uint16_t* u, uint16_t* v,
                                                        uint16_t* a, int width)
{
    yuva10Kernel(from, y, u, v, a, width);
}

void lumaBaseline(const QRgb* from, uint8_t* to, int width)
{
    lumaKernel(from, to, width);
}
void chromaBaseline(const QRgb* top, const QRgb* bottom, uint8_t* u, uint8_t* v, int pairs, int step)
{
    chromaKernel(top, bottom, u, v, pairs, step);
}
void yuva10Baseline(const QRgb* from, uint16_t* y, uint16_t* u, uint16_t* v, uint16_t* a, int width)
{
    yuva10Kernel(from, y, u, v, a, width);
}

#if defined(__x86_64__) || defined(__i386__)
[[gnu::target("avx2")]] void lumaAvx2(const QRgb* from, uint8_t* to, int width)
{
    lumaKernel(from, to, width);
}
[[gnu::target("avx2")]] void chromaAvx2(const QRgb* top, const QRgb* bottom, uint8_t* u, uint8_t* v, int pairs,
                                        int step)
{
    chromaKernel(top, bottom, u, v, pairs, step);
}
[[gnu::target("avx2")]] void yuva10Avx2(const QRgb* from, uint16_t* y, uint16_t* u, uint16_t* v, uint16_t* a,
                                        int width)
{
    yuva10Kernel(from, y, u, v, a, width);
}
#endif

struct Kernels {
    void (*luma)(const QRgb*, uint8_t*, int);
    void (*chroma)(const QRgb*, const QRgb*, uint8_t*, uint8_t*, int, int);
    void (*yuva10)(const QRgb*, uint16_t*, uint16_t*, uint16_t*, uint16_t*, int);
};

Kernels kernelsFor(ConversionPath path)
{
    switch (path) {
    case ConversionPath::Plain:
        return {lumaPlain, chromaPlain, yuva10Plain};
#if defined(__x86_64__) || defined(__i386__)
    case ConversionPath::Avx2:
        if (conversionPathAvailable(ConversionPath::Avx2))
            return {lumaAvx2, chromaAvx2, yuva10Avx2};
        break;
#endif
    default:
        break;
    }
    return {lumaBaseline, chromaBaseline, yuva10Baseline};
}

} // namespace

QSize evenSize(QSize size)
{
    return {(size.width() + 1) & ~1, (size.height() + 1) & ~1};
}

bool conversionPathAvailable(ConversionPath path)
{
#if defined(__x86_64__) || defined(__i386__)
    if (path == ConversionPath::Avx2)
        return __builtin_cpu_supports("avx2");
#endif
    return path != ConversionPath::Avx2;
}

ConversionPath fastestConversionPath()
{
    static const ConversionPath fastest =
        conversionPathAvailable(ConversionPath::Avx2) ? ConversionPath::Avx2 : ConversionPath::Baseline;
    return fastest;
}

void toI420(const QImage& frame, std::vector<uint8_t>& planes, ConversionPath path)
{
    const QSize even = evenSize(frame.size());
    planes.resize(size_t(even.width()) * size_t(even.height()) * 3 / 2);
    toI420Rows(frame, planes, 0, even.height(), path);
}

void toI420Rows(const QImage& frame, std::vector<uint8_t>& planes, int top, int bottom, ConversionPath path)
{
    const Kernels kernels = kernelsFor(path);
    const int width = frame.width(), height = frame.height();
    const QSize even = evenSize(frame.size());
    const int w2 = even.width(), h2 = even.height();
    if (planes.size() != size_t(w2) * size_t(h2) * 3 / 2)
        return;
    top = std::max(0, top & ~1);
    bottom = std::min(h2, (bottom + 1) & ~1);
    uint8_t* y = planes.data();
    uint8_t* u = y + size_t(w2) * size_t(h2);
    uint8_t* v = u + size_t(w2 / 2) * size_t(h2 / 2);
    // A pixel past an odd edge repeats the last one.
    for (int row = top; row < bottom; ++row) {
        const auto* line = reinterpret_cast<const QRgb*>(frame.constScanLine(std::min(row, height - 1)));
        uint8_t* out = y + size_t(row) * size_t(w2);
        kernels.luma(line, out, width);
        if (w2 > width)
            out[width] = out[width - 1];
    }
    for (int row = top; row < bottom; row += 2) {
        const auto* upper = reinterpret_cast<const QRgb*>(frame.constScanLine(row));
        const auto* lower = reinterpret_cast<const QRgb*>(frame.constScanLine(std::min(row + 1, height - 1)));
        uint8_t* uRow = u + size_t(row / 2) * size_t(w2 / 2);
        uint8_t* vRow = v + size_t(row / 2) * size_t(w2 / 2);
        kernels.chroma(upper, lower, uRow, vRow, width / 2, 1);
        if (width % 2 != 0)
            kernels.chroma(upper + width - 1, lower + width - 1, uRow + width / 2, vRow + width / 2, 1, 0);
    }
}

} // namespace render

namespace render {

void copyI420Rows(const std::vector<uint8_t>& from, std::vector<uint8_t>& to, QSize size, int top, int bottom)
{
    const QSize even = evenSize(size);
    const size_t w2 = size_t(even.width()), h2 = size_t(even.height());
    if (from.size() != w2 * h2 * 3 / 2 || to.size() != from.size())
        return;
    top = std::max(0, top & ~1);
    bottom = std::min(int(h2), (bottom + 1) & ~1);
    if (bottom <= top)
        return;
    const size_t rows = size_t(bottom - top);
    std::memcpy(to.data() + size_t(top) * w2, from.data() + size_t(top) * w2, rows * w2);
    for (const size_t plane : {w2 * h2, w2 * h2 + (w2 / 2) * (h2 / 2)}) {
        const size_t offset = plane + size_t(top / 2) * (w2 / 2);
        std::memcpy(to.data() + offset, from.data() + offset, rows / 2 * (w2 / 2));
    }
}

} // namespace render

namespace render {

size_t yuva444p10Size(QSize size, bool alpha)
{
    return size_t(size.width()) * size_t(size.height()) * (alpha ? 4 : 3) * sizeof(uint16_t);
}

void toYuva444p10Rows(const QImage& frame, std::vector<uint8_t>& planes, bool alpha, int top, int bottom,
                      ConversionPath path)
{
    const Kernels kernels = kernelsFor(path);
    const size_t width = size_t(frame.width()), samples = width * size_t(frame.height());
    if (planes.size() != yuva444p10Size(frame.size(), alpha))
        return;
    auto* y = reinterpret_cast<uint16_t*>(planes.data());
    for (int row = std::max(0, top); row < std::min(bottom, frame.height()); ++row) {
        const size_t at = size_t(row) * width;
        kernels.yuva10(reinterpret_cast<const QRgb*>(frame.constScanLine(row)), y + at, y + samples + at,
                       y + 2 * samples + at, alpha ? y + 3 * samples + at : nullptr, int(width));
    }
}

void copyYuva444p10Rows(const std::vector<uint8_t>& from, std::vector<uint8_t>& to, QSize size, bool alpha,
                        int top, int bottom)
{
    if (from.size() != yuva444p10Size(size, alpha) || to.size() != from.size())
        return;
    top = std::max(0, top);
    bottom = std::min(bottom, size.height());
    if (bottom <= top)
        return;
    const size_t row = size_t(size.width()) * sizeof(uint16_t);
    const size_t plane = row * size_t(size.height());
    for (int k = 0; k < (alpha ? 4 : 3); ++k) {
        const size_t offset = size_t(k) * plane + size_t(top) * row;
        std::memcpy(to.data() + offset, from.data() + offset, size_t(bottom - top) * row);
    }
}

} // namespace render
