// RGB to BT.709 limited-range Y'CbCr in fixed point (from ITU-R BT.709 Kr = 0.2126,
// Kb = 0.0722, scaled to 219 and 224 steps of 255): 8-bit 4:2:0 with coefficients × 256,
// 10-bit 4:4:4 with coefficients × 2^14.
//
// The row kernels are written once, in plain C++ that the compiler vectorises, and built
// three times: without vectors (the reference), for the x86-64 baseline (SSE2) and for
// AVX2, which is chosen at run time where the processor has it. The arithmetic is the
// same integer arithmetic in each, so every build gives the same bytes.
#include "export/Yuv420.h"

#include <algorithm>
#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif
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
// The AVX2 row kernels are written out by hand: the compiler's own vectors for the kernels
// above spend most of their time taking the pixels' bytes apart. Here red and blue (and
// green beside alpha) stay in the 16-bit halves of each pixel's word, and one
// multiply-add per pair weighs and sums them into 32 bits: the same integers as the
// kernels above, which finish the last pixels of a row.

// Luma of 32 pixels a step.
[[gnu::target("avx2")]] void lumaAvx2(const QRgb* from, uint8_t* to, int width)
{
    const __m256i halves = _mm256_set1_epi32(0x00FF00FF);
    const __m256i blueRed = _mm256_set1_epi32(kYr << 16 | kYb);
    const __m256i greenAlpha = _mm256_set1_epi32(kYg);
    // The rounding and the 16 of limited range, added before the shift.
    const __m256i bias = _mm256_set1_epi32(128 + (16 << 8));
    // packs and packus work within each 128-bit half: this puts the 4-pixel groups back in order.
    const __m256i order = _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7);
    int x = 0;
    for (; x + 32 <= width; x += 32) {
        __m256i luma[4];
        for (int k = 0; k < 4; ++k) {
            const __m256i p = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + x + 8 * k));
            const __m256i br = _mm256_and_si256(p, halves);
            const __m256i ga = _mm256_and_si256(_mm256_srli_epi32(p, 8), halves);
            const __m256i sum = _mm256_add_epi32(_mm256_madd_epi16(br, blueRed), _mm256_madd_epi16(ga, greenAlpha));
            luma[k] = _mm256_srli_epi32(_mm256_add_epi32(sum, bias), 8);
        }
        const __m256i bytes =
            _mm256_packus_epi16(_mm256_packs_epi32(luma[0], luma[1]), _mm256_packs_epi32(luma[2], luma[3]));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + x), _mm256_permutevar8x32_epi32(bytes, order));
    }
    lumaKernel(from + x, to + x, width - x);
}

// One chroma plane's samples of four blocks, from their sums of blue and red and of green
// (in the even words): in 32 bits, in the even words.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i weighBlocksAvx2(__m256i br, __m256i ga, __m256i blueRed,
                                                                           __m256i green, __m256i bias)
{
    const __m256i sum = _mm256_add_epi32(_mm256_madd_epi16(br, blueRed), _mm256_madd_epi16(ga, green));
    return _mm256_srai_epi32(_mm256_add_epi32(sum, bias), 10);
}

// The even words of two steps' samples, eight blocks in `order`.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i joinBlocksAvx2(const __m256i* even, __m256i order)
{
    return _mm256_permutevar8x32_epi32(_mm256_blend_epi32(even[0], _mm256_slli_epi64(even[1], 32), 0xAA), order);
}

// Chroma of eight 2 × 2 blocks a step.
[[gnu::target("avx2")]] void chromaAvx2(const QRgb* top, const QRgb* bottom, uint8_t* u, uint8_t* v, int pairs,
                                        int step)
{
    int i = 0;
    if (step == 1) {
        const __m256i halves = _mm256_set1_epi32(0x00FF00FF);
        const __m256i uBlueRed = _mm256_set1_epi32(kUr * 65536 + kUb), uGreen = _mm256_set1_epi32(kUg & 0xFFFF);
        const __m256i vBlueRed = _mm256_set1_epi32(kVr * 65536 + (kVb & 0xFFFF)), vGreen = _mm256_set1_epi32(kVg & 0xFFFF);
        const __m256i bias = _mm256_set1_epi32(512 + (128 << 10));
        // Blocks come out as 0, 4, 1, 5, 2, 6, 3, 7; this orders them.
        const __m256i blocks = _mm256_setr_epi32(0, 2, 4, 6, 1, 3, 5, 7);
        // After the packs: each half's U then V four bytes; this puts the eight U first.
        const __m256i planes = _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7);
        for (; i + 8 <= pairs; i += 8) {
            __m256i us[2], vs[2];
            for (int k = 0; k < 2; ++k) {
                const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(top + 2 * i + 8 * k));
                const __m256i c = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bottom + 2 * i + 8 * k));
                __m256i br = _mm256_add_epi16(_mm256_and_si256(a, halves), _mm256_and_si256(c, halves));
                __m256i ga = _mm256_add_epi16(_mm256_and_si256(_mm256_srli_epi32(a, 8), halves),
                                              _mm256_and_si256(_mm256_srli_epi32(c, 8), halves));
                // Each block's sums in the even words.
                br = _mm256_add_epi16(br, _mm256_srli_epi64(br, 32));
                ga = _mm256_add_epi16(ga, _mm256_srli_epi64(ga, 32));
                us[k] = weighBlocksAvx2(br, ga, uBlueRed, uGreen, bias);
                vs[k] = weighBlocksAvx2(br, ga, vBlueRed, vGreen, bias);
            }
            const __m256i words = _mm256_packs_epi32(joinBlocksAvx2(us, blocks), joinBlocksAvx2(vs, blocks));
            const __m256i bytes = _mm256_permutevar8x32_epi32(_mm256_packus_epi16(words, words), planes);
            const __m128i low = _mm256_castsi256_si128(bytes);
            _mm_storel_epi64(reinterpret_cast<__m128i*>(u + i), low);
            _mm_storel_epi64(reinterpret_cast<__m128i*>(v + i), _mm_srli_si128(low, 8));
        }
    }
    chromaKernel(top + 2 * i, bottom + 2 * i, u + i, v + i, pairs - i, step);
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
    toI420Box(frame, planes, {0, 0, even.width(), even.height()}, path);
}

namespace {

// `box` widened to whole 2 × 2 blocks and cut to a frame of `size`.
gfx::RectI blocksOf(gfx::RectI box, QSize size)
{
    const QSize even = evenSize(size);
    return {std::max(0, box.left & ~1), std::max(0, box.top & ~1), std::min(even.width(), (box.right + 1) & ~1),
            std::min(even.height(), (box.bottom + 1) & ~1)};
}

} // namespace

void toI420Box(const QImage& frame, std::vector<uint8_t>& planes, gfx::RectI box, ConversionPath path)
{
    const Kernels kernels = kernelsFor(path);
    const int width = frame.width(), height = frame.height();
    const QSize even = evenSize(frame.size());
    const int w2 = even.width(), h2 = even.height();
    if (planes.size() != size_t(w2) * size_t(h2) * 3 / 2)
        return;
    const gfx::RectI blocks = blocksOf(box, frame.size());
    if (blocks.width() <= 0)
        return;
    // The frame's own columns of the box: a pixel past an odd edge repeats the last one.
    const int left = blocks.left, inside = std::min(blocks.right, width);
    const bool pastTheEdge = blocks.right > width;
    uint8_t* y = planes.data();
    uint8_t* u = y + size_t(w2) * size_t(h2);
    uint8_t* v = u + size_t(w2 / 2) * size_t(h2 / 2);
    // Two rows at a time, luma then chroma, so that the second reading of the rows comes
    // from the cache: a frame is larger than it.
    for (int row = blocks.top; row < blocks.bottom; row += 2) {
        const auto* upper = reinterpret_cast<const QRgb*>(frame.constScanLine(row));
        const auto* lower = reinterpret_cast<const QRgb*>(frame.constScanLine(std::min(row + 1, height - 1)));
        for (const auto& [line, out] : {std::pair{upper, y + size_t(row) * size_t(w2)},
                                        std::pair{lower, y + size_t(row + 1) * size_t(w2)}}) {
            kernels.luma(line + left, out + left, inside - left);
            if (pastTheEdge)
                out[width] = out[width - 1];
        }
        uint8_t* uRow = u + size_t(row / 2) * size_t(w2 / 2);
        uint8_t* vRow = v + size_t(row / 2) * size_t(w2 / 2);
        kernels.chroma(upper + left, lower + left, uRow + left / 2, vRow + left / 2, (inside - left) / 2, 1);
        if (pastTheEdge)
            kernels.chroma(upper + width - 1, lower + width - 1, uRow + width / 2, vRow + width / 2, 1, 0);
    }
}

} // namespace render

namespace render {

void copyI420Box(const std::vector<uint8_t>& from, std::vector<uint8_t>& to, QSize size, gfx::RectI box)
{
    const QSize even = evenSize(size);
    const size_t w2 = size_t(even.width()), h2 = size_t(even.height());
    if (from.size() != w2 * h2 * 3 / 2 || to.size() != from.size())
        return;
    const gfx::RectI blocks = blocksOf(box, size);
    if (blocks.width() <= 0)
        return;
    const auto copy = [&](size_t plane, size_t stride, int left, int right, int top, int bottom) {
        for (int row = top; row < bottom; ++row) {
            const size_t at = plane + size_t(row) * stride + size_t(left);
            std::memcpy(to.data() + at, from.data() + at, size_t(right - left));
        }
    };
    copy(0, w2, blocks.left, blocks.right, blocks.top, blocks.bottom);
    for (const size_t plane : {w2 * h2, w2 * h2 + (w2 / 2) * (h2 / 2)})
        copy(plane, w2 / 2, blocks.left / 2, blocks.right / 2, blocks.top / 2, blocks.bottom / 2);
}

} // namespace render

namespace render {

size_t yuva444p10Size(QSize size, bool alpha)
{
    return size_t(size.width()) * size_t(size.height()) * (alpha ? 4 : 3) * sizeof(uint16_t);
}

void toYuva444p10Box(const QImage& frame, std::vector<uint8_t>& planes, bool alpha, gfx::RectI box,
                     ConversionPath path)
{
    const Kernels kernels = kernelsFor(path);
    const size_t width = size_t(frame.width()), samples = width * size_t(frame.height());
    if (planes.size() != yuva444p10Size(frame.size(), alpha))
        return;
    const int left = std::max(0, box.left), right = std::min(box.right, frame.width());
    if (left >= right)
        return;
    auto* y = reinterpret_cast<uint16_t*>(planes.data());
    for (int row = std::max(0, box.top); row < std::min(box.bottom, frame.height()); ++row) {
        const size_t at = size_t(row) * width + size_t(left);
        kernels.yuva10(reinterpret_cast<const QRgb*>(frame.constScanLine(row)) + left, y + at, y + samples + at,
                       y + 2 * samples + at, alpha ? y + 3 * samples + at : nullptr, right - left);
    }
}

void copyYuva444p10Box(const std::vector<uint8_t>& from, std::vector<uint8_t>& to, QSize size, bool alpha,
                       gfx::RectI box)
{
    if (from.size() != yuva444p10Size(size, alpha) || to.size() != from.size())
        return;
    const int left = std::max(0, box.left), right = std::min(box.right, size.width());
    const int top = std::max(0, box.top), bottom = std::min(box.bottom, size.height());
    if (left >= right || top >= bottom)
        return;
    const size_t row = size_t(size.width()) * sizeof(uint16_t);
    const size_t plane = row * size_t(size.height());
    for (int k = 0; k < (alpha ? 4 : 3); ++k) {
        for (int y = top; y < bottom; ++y) {
            const size_t offset = size_t(k) * plane + size_t(y) * row + size_t(left) * sizeof(uint16_t);
            std::memcpy(to.data() + offset, from.data() + offset, size_t(right - left) * sizeof(uint16_t));
        }
    }
}

} // namespace render
