// Coverage of one row four pixels at a time with SSE2; the plain kernel is its reference.
#include "gfx/CoverRow.h"

#if defined(__SSE2__)
#include <emmintrin.h>

namespace gfx {

// The running winding is summed in a different order than the plain loop (pairs, then
// fours, then the carry), which can round the last bit of a float differently; the
// alpha is rounded to 1/256 after that, so the pixels agree.
void coverRowSse2(float* cells, uint32_t* out, int columns, uint32_t rgb, float opacity)
{
    const __m128 scale = _mm_set1_ps(256.0f * opacity);  // exactly 256 when opaque
    int x = 0;
    const __m128 zero = _mm_setzero_ps();
    const __m128 absMask = _mm_castsi128_ps(_mm_set1_epi32(0x7FFFFFFF));
    const __m128i full = _mm_set1_epi32(256);
    const __m128i solid = _mm_set1_epi32(int(0xFF000000u | rgb));
    const __m128i source = _mm_unpacklo_epi8(solid, _mm_setzero_si128());  // one pixel's channels, twice
    __m128 carry = zero;
    uint32_t carriedAlpha = 0;  // of the winding in `carry`
    for (; x + 4 <= columns; x += 4) {
        __m128 w = _mm_loadu_ps(cells + x);
        if (_mm_movemask_ps(_mm_cmpneq_ps(w, zero)) == 0) {
            // No edge in these four pixels: they all have the winding carried in, which
            // is most often none at all or a whole inside.
            if (carriedAlpha == 0)
                continue;
            if (carriedAlpha == 256) {
                _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), solid);
                continue;
            }
        }
        _mm_storeu_ps(cells + x, zero);
        // Running sum across the four cells, then the winding carried in from the left.
        w = _mm_add_ps(w, _mm_castsi128_ps(_mm_slli_si128(_mm_castps_si128(w), 4)));
        w = _mm_add_ps(w, _mm_castsi128_ps(_mm_slli_si128(_mm_castps_si128(w), 8)));
        w = _mm_add_ps(w, carry);
        carry = _mm_shuffle_ps(w, w, _MM_SHUFFLE(3, 3, 3, 3));
        // Even-odd fold of |winding| with period 2 (kept small enough to convert).
        __m128 a = _mm_min_ps(_mm_and_ps(w, absMask), _mm_set1_ps(1e6f));
        const __m128 pairs = _mm_cvtepi32_ps(_mm_cvttps_epi32(_mm_mul_ps(a, _mm_set1_ps(0.5f))));
        a = _mm_sub_ps(a, _mm_add_ps(pairs, pairs));
        a = _mm_min_ps(a, _mm_sub_ps(_mm_set1_ps(2.0f), a));
        const __m128i alpha =
            _mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(a, scale), _mm_set1_ps(0.5f)));
        carriedAlpha = uint32_t(_mm_cvtsi128_si32(_mm_shuffle_epi32(alpha, _MM_SHUFFLE(3, 3, 3, 3))));
        const int none = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(alpha, _mm_setzero_si128())));
        if (none == 0xF)
            continue;
        uint32_t* o = out + x;
        if (_mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(alpha, full))) == 0xF) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(o), solid);
            continue;
        }
        // dst + (src − dst)·alpha/256 per channel, as (src·alpha + dst·(256 − alpha)) >> 8.
        const __m128i dst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(o));
        const __m128i alpha16 = _mm_packs_epi32(alpha, alpha);
        const __m128i alphaPairs = _mm_unpacklo_epi16(alpha16, alpha16);
        const __m128i alphaLow = _mm_unpacklo_epi32(alphaPairs, alphaPairs);
        const __m128i alphaHigh = _mm_unpackhi_epi32(alphaPairs, alphaPairs);
        const __m128i dstLow = _mm_unpacklo_epi8(dst, _mm_setzero_si128());
        const __m128i dstHigh = _mm_unpackhi_epi8(dst, _mm_setzero_si128());
        const __m128i low = _mm_srli_epi16(
            _mm_add_epi16(_mm_mullo_epi16(source, alphaLow), _mm_mullo_epi16(dstLow, _mm_sub_epi16(_mm_set1_epi16(256), alphaLow))), 8);
        const __m128i high = _mm_srli_epi16(
            _mm_add_epi16(_mm_mullo_epi16(source, alphaHigh), _mm_mullo_epi16(dstHigh, _mm_sub_epi16(_mm_set1_epi16(256), alphaHigh))), 8);
        const __m128i blended = _mm_or_si128(_mm_packus_epi16(low, high), _mm_set1_epi32(int(0xFF000000u)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(o), blended);
    }
    coverRowPlainFrom(cells, out, x, columns, rgb, _mm_cvtss_f32(carry), opacity);
}

} // namespace gfx

#endif
