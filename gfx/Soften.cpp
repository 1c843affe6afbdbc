#include "gfx/Soften.h"

#include <algorithm>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace gfx {

namespace {

// One pass of a box `2·reach + 1` wide along each of `rows` rows of `count` values, from
// `from` into `to` (each the mean of the box around it, the ends held).
void boxPassAcross(const uint16_t* from, uint16_t* to, int count, int rows, int reach)
{
    const int width = 2 * reach + 1;
    const uint32_t inverse = ((1u << 16) + uint32_t(width) / 2) / uint32_t(width);  // a division, to a fraction of a level
    for (int y = 0; y < rows; ++y) {
        const uint16_t* in = from + size_t(y) * size_t(count);
        uint16_t* out = to + size_t(y) * size_t(count);
        uint32_t sum = 0;
        for (int i = -reach; i <= reach; ++i)
            sum += in[std::clamp(i, 0, count - 1)];
        const auto mean = [&] { return uint16_t((sum * inverse + (1u << 15)) >> 16); };
        // The ends, where the box reaches past the row, held; the middle without checks.
        const int middleFrom = std::min(reach, count), middleTo = std::max(middleFrom, count - reach - 1);
        int i = 0;
        for (; i < middleFrom; ++i) {
            out[i] = mean();
            sum += in[std::min(i + reach + 1, count - 1)];
            sum -= in[std::max(i - reach, 0)];
        }
        for (; i < middleTo; ++i) {
            out[i] = mean();
            sum += in[i + reach + 1];
            sum -= in[i - reach];
        }
        for (; i < count; ++i) {
            out[i] = mean();
            sum += in[std::min(i + reach + 1, count - 1)];
            sum -= in[std::max(i - reach, 0)];
        }
    }
}

// The same down each of `count` columns `rows` long, a row at a time: `sums` holds each
// column's box as it slides down.
void boxPassDown(const uint16_t* from, uint16_t* to, int count, int rows, int reach, std::vector<int>& sums)
{
    const int width = 2 * reach + 1;
    const uint32_t inverse = ((1u << 16) + uint32_t(width) / 2) / uint32_t(width);
    sums.assign(size_t(count), 0);
    int* sum = sums.data();
    const auto row = [&](int y) { return from + size_t(std::clamp(y, 0, rows - 1)) * size_t(count); };
    for (int i = -reach; i <= reach; ++i) {
        const uint16_t* in = row(i);
        for (int x = 0; x < count; ++x)
            sum[x] += in[x];
    }
    for (int y = 0; y < rows; ++y) {
        uint16_t* out = to + size_t(y) * size_t(count);
        const uint16_t* entering = row(y + reach + 1);
        const uint16_t* leaving = row(y - reach);
        for (int x = 0; x < count; ++x) {
            out[x] = uint16_t((uint32_t(sum[x]) * inverse + (1u << 15)) >> 16);
            sum[x] += int(entering[x]) - int(leaving[x]);
        }
    }
}

} // namespace

int boxReach(double sigma)
{
    return sigma > 0.3 ? int(std::lround((std::sqrt(4 * sigma * sigma + 1) - 1) / 2)) : 0;
}

void soften(uint16_t* cover, int across, int down, int reach, std::vector<uint16_t>& spare, std::vector<int>& sums)
{
    if (reach <= 0 || across <= 0 || down <= 0)
        return;
    spare.resize(size_t(across) * size_t(down));
    uint16_t* b = spare.data();
    boxPassAcross(cover, b, across, down, reach);
    boxPassAcross(b, cover, across, down, reach);
    boxPassAcross(cover, b, across, down, reach);
    boxPassDown(b, cover, across, down, reach, sums);
    boxPassDown(cover, b, across, down, reach, sums);
    boxPassDown(b, cover, across, down, reach, sums);
}

void wholeRow(const uint16_t* cover, int across, int down, int y, uint16_t* out)
{
    // A whole pixel's centre lies a quarter of a half pixel from the nearest half pixel's
    // centre: row y draws three quarters from half row y/2 and a quarter from the one
    // before (y even) or after (y odd). Past the piece its edge is held: a piece cut by
    // the frame's edge goes on beyond it, and one that is not ends in nothing anyway.
    const int near = std::min(y / 2, down - 1), far = std::clamp(y % 2 == 0 ? near - 1 : near + 1, 0, down - 1);
    const uint16_t* a = cover + size_t(near) * size_t(across);
    const uint16_t* b = cover + size_t(far) * size_t(across);
    // Each half column mixed down first (in fourths), then across.
    const auto column = [&](int x) -> uint32_t {
        x = std::clamp(x, 0, across - 1);
        return 3u * a[x] + b[x];
    };
    const auto one = [&](int x) {
        const uint32_t here = column(x);
        out[2 * x] = uint16_t((3 * here + column(x - 1) + 8) >> 4);
        out[2 * x + 1] = uint16_t((3 * here + column(x + 1) + 8) >> 4);
    };
    int x = 0;
    if (across > 0)
        one(x++);
#if defined(__SSE2__)
    // Eight half pixels at a time between the ends, in 16-bit lanes (at most 16·255).
    const __m128i three = _mm_set1_epi16(3), eight = _mm_set1_epi16(8);
    const auto columns = [&](int from) {
        const __m128i near8 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + from));
        const __m128i far8 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + from));
        return _mm_add_epi16(_mm_mullo_epi16(near8, three), far8);
    };
    for (; x + 9 <= across; x += 8) {
        const __m128i here = _mm_mullo_epi16(columns(x), three);
        const __m128i even = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(here, columns(x - 1)), eight), 4);
        const __m128i odd = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(here, columns(x + 1)), eight), 4);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 2 * x), _mm_unpacklo_epi16(even, odd));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 2 * x + 8), _mm_unpackhi_epi16(even, odd));
    }
#endif
    for (; x < across; ++x)
        one(x);
}

void layCoverage(const PixelSpan& target, int left, int top, int across, const uint16_t* cover, int fromRow, int toRow,
                 uint32_t rgb, float gain)
{
    const uint32_t sr = (rgb >> 16) & 0xFF, sg = (rgb >> 8) & 0xFF, sb = rgb & 0xFF;
    const uint32_t scale = uint32_t(std::lround(std::clamp(gain, 0.0f, 64.0f) * 256));
    // a·b / 255, rounded, for a and b up to 255.
    const auto scaled = [](uint32_t v) { return (v + 128 + ((v + 128) >> 8)) >> 8; };
    // Only what lies on the target.
    const int firstX = std::max(0, -left), lastX = std::min(across, target.width - left);
    fromRow = std::max(fromRow, -top), toRow = std::min(toRow, target.height - top);
#if defined(__SSE2__)
    // Four pixels at a time, by the same sums in 16-bit lanes (none passes 65,407); a
    // value of no coverage leaves its pixel as it is there too (p·255 / 255 is p).
    const __m128i zero = _mm_setzero_si128();
    const __m128i scale16 = _mm_set1_epi16(short(scale));
    const __m128i half = _mm_set1_epi32(128);
    const __m128i top255 = _mm_set1_epi16(255);
    const __m128i round = _mm_set1_epi16(128);
    const __m128i source = _mm_set_epi16(0, short(sr), short(sg), short(sb), 0, short(sr), short(sg), short(sb));
    const __m128i kept = _mm_set1_epi32(int(0xFF000000u));
#endif
    for (int y = fromRow; y < toRow; ++y) {
        uint32_t* out = target.row(top + y) + left;
        const uint16_t* row = cover + size_t(y) * size_t(across);
        int x = firstX;
#if defined(__SSE2__)
        for (; x + 4 <= lastX; x += 4) {
            const __m128i c = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + x));
            if (_mm_movemask_epi8(_mm_cmpeq_epi16(c, zero)) == 0xFFFF)
                continue;
            // alpha = min(255, (c·scale + 128) >> 8), from the product's two halves.
            const __m128i product = _mm_unpacklo_epi16(_mm_mullo_epi16(c, scale16), _mm_mulhi_epu16(c, scale16));
            const __m128i a32 = _mm_srli_epi32(_mm_add_epi32(product, half), 8);
            const __m128i a16 = _mm_min_epi16(_mm_packs_epi32(a32, a32), top255);
            const __m128i pairs = _mm_unpacklo_epi16(a16, a16);
            const __m128i alphas[2] = {_mm_unpacklo_epi32(pairs, pairs), _mm_unpackhi_epi32(pairs, pairs)};
            const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + x));
            const __m128i channels[2] = {_mm_unpacklo_epi8(pixels, zero), _mm_unpackhi_epi8(pixels, zero)};
            __m128i mixed[2];
            for (int h = 0; h < 2; ++h) {
                const __m128i keep = _mm_sub_epi16(top255, alphas[h]);
                const __m128i v = _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(channels[h], keep), _mm_mullo_epi16(source, alphas[h])),
                                                round);
                mixed[h] = _mm_srli_epi16(_mm_add_epi16(v, _mm_srli_epi16(v, 8)), 8);
            }
            const __m128i laid = _mm_packus_epi16(mixed[0], mixed[1]);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x),
                             _mm_or_si128(_mm_andnot_si128(kept, laid), _mm_and_si128(kept, pixels)));
        }
#endif
        for (; x < lastX; ++x) {
            if (row[x] == 0)
                continue;
            const uint32_t alpha = std::min(255u, (uint32_t(row[x]) * scale + 128) >> 8);
            const uint32_t p = out[x], keep = 255 - alpha;
            out[x] = (p & 0xFF000000u) | scaled(((p >> 16) & 0xFF) * keep + sr * alpha) << 16 |
                     scaled(((p >> 8) & 0xFF) * keep + sg * alpha) << 8 | scaled((p & 0xFF) * keep + sb * alpha);
        }
    }
}

} // namespace gfx
