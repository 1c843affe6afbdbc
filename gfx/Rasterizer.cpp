// Signed-area accumulation rasteriser (after the font-rs accumulation scheme) with an
// even-odd fold of the accumulated winding.
#include "gfx/Rasterizer.h"

#include <algorithm>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace gfx {

namespace {

// Coverage under the even-odd rule: the accumulated signed area folded into [0, 1]
// with period 2, so winding 1 is inside, 2 outside, 3 inside again.
inline float evenOddCoverage(float winding)
{
    float w = std::fabs(winding);
    if (w <= 1.0f)  // a single contour: the common case
        return w;
    w -= 2.0f * float(int(w * 0.5f));
    return w > 1.0f ? 2.0f - w : w;
}

inline uint32_t blend(uint32_t dst, uint32_t rgb, uint32_t alpha256)
{
    const uint32_t inverse = 256 - alpha256;
    const uint32_t rb = ((rgb & 0xFF00FFu) * alpha256 + (dst & 0xFF00FFu) * inverse) >> 8;
    const uint32_t g = ((rgb & 0x00FF00u) * alpha256 + (dst & 0x00FF00u) * inverse) >> 8;
    return 0xFF000000u | (rb & 0xFF00FFu) | (g & 0x00FF00u);
}

// Adds to one row of cells the area and cover of an edge piece running from x to
// xNext within the row, `d` its signed height.
inline void addRowPiece(float* row, float x, float xNext, float d)
{
    // Coordinates are never negative here, so truncation is the floor.
    const float xa = std::min(x, xNext), xb = std::max(x, xNext);
    const int xai = int(xa);
    const float xaFloor = float(xai);
    const int xbFloor = int(xb);
    const int xbi = float(xbFloor) < xb ? xbFloor + 1 : xbFloor;
    if (xbi <= xai + 1) {
        const float middle = 0.5f * (x + xNext) - xaFloor;
        row[xai] += d - d * middle;
        row[xai + 1] += d * middle;
    } else {
        const float s = 1.0f / (xb - xa);
        const float xaFrac = xa - xaFloor;
        const float a0 = 0.5f * s * (1 - xaFrac) * (1 - xaFrac);
        const float xbFrac = xb - float(xbi) + 1;
        const float aEnd = 0.5f * s * xbFrac * xbFrac;
        row[xai] += d * a0;
        if (xbi == xai + 2) {
            row[xai + 1] += d * (1 - a0 - aEnd);
        } else {
            const float a1 = s * (1.5f - xaFrac);
            row[xai + 1] += d * (a1 - a0);
            for (int xi = xai + 2; xi < xbi - 1; ++xi)
                row[xi] += d * s;
            const float a2 = a1 + float(xbi - xai - 3) * s;
            row[xbi - 1] += d * (1 - a2 - aEnd);
        }
        row[xbi] += d * aEnd;
    }
}

// Adds one edge's signed area and cover to the grid rows it crosses within
// [firstGridRow, firstGridRow + rows) of the surface. The edge's x lies within
// [0, columns] of the grid, its y in surface rows. Each row's share is worked out from
// the edge's ends alone, so a row gets the same deltas whichever band it is filled in.
void accumulateEdge(float x0, float y0, float x1, float y1, float* cells, size_t stride, int firstGridRow,
                    int rows)
{
    if (y0 == y1)
        return;
    float direction = 1;
    if (y0 > y1) {
        std::swap(x0, x1);
        std::swap(y0, y1);
        direction = -1;
    }
    const int y0Floor = int(y0);
    const int y1Floor = int(y1);
    const int edgeEndRow = float(y1Floor) < y1 ? y1Floor + 1 : y1Floor;
    const int firstRow = std::max(y0Floor, firstGridRow);
    const int endRow = std::min(firstGridRow + rows, edgeEndRow);
    if (firstRow >= endRow)
        return;
    float* row = cells + size_t(firstRow - firstGridRow) * stride;
    if (edgeEndRow == y0Floor + 1) {
        // Within one row, as most short chords of curves are.
        addRowPiece(row, x0, x1, (y1 - y0) * direction);
        return;
    }
    const float dxdy = (x1 - x0) / (y1 - y0);
    const float xLow = std::min(x0, x1), xHigh = std::max(x0, x1);
    auto xAt = [&](float y) { return std::clamp(x0 + dxdy * (y - y0), xLow, xHigh); };
    float yTop = std::max(float(firstRow), y0);
    float x = xAt(yTop);
    for (int y = firstRow; y < endRow; ++y, row += stride) {
        const float yBottom = std::min(float(y + 1), y1);
        const float xNext = xAt(yBottom);
        addRowPiece(row, x, xNext, (yBottom - yTop) * direction);
        x = xNext;
        yTop = yBottom;
    }
}

// Sums one row of cells into even-odd coverage and blends `rgb` into `out` with it,
// clearing the cells on the way.
void coverRow(float* cells, uint32_t* out, int columns, uint32_t rgb)
{
    int x = 0;
    float winding = 0;
#if defined(__SSE2__)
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
            _mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(a, _mm_set1_ps(256.0f)), _mm_set1_ps(0.5f)));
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
    winding = _mm_cvtss_f32(carry);
#endif
    for (; x < columns; ++x) {
        winding += cells[x];
        cells[x] = 0;
        if (winding == 0)
            continue;
        const auto alpha256 = uint32_t(evenOddCoverage(winding) * 256.0f + 0.5f);
        if (alpha256 == 0)
            continue;
        out[x] = alpha256 >= 256 ? (0xFF000000u | rgb) : blend(out[x], rgb, alpha256);
    }
}

} // namespace

void EdgeList::reset(int width, int height)
{
    m_width = std::max(0, width);
    m_height = std::max(0, height);
    m_edges.clear();
    m_minX = m_minY = 0;
    m_maxX = m_maxY = 0;
}

void EdgeList::addContours(const PointF* points, const std::vector<uint32_t>& contourEnds)
{
    uint32_t start = 0;
    for (const uint32_t end : contourEnds) {
        // One pass for the contour's bounds; the comparisons fail for a NaN, and an
        // infinity lies outside every bound.
        float minX = INFINITY, maxX = -INFINITY, minY = INFINITY, maxY = -INFINITY;
        bool finite = true;
        for (uint32_t i = start; i < end; ++i) {
            const PointF p = points[i];
            finite = finite && std::isfinite(p.x) && std::isfinite(p.y);
            minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
        }
        if (!finite || end - start < 2) {
            start = end;
            continue;
        }
        if (minX >= 0 && minY >= 0 && maxX <= float(m_width) && maxY <= float(m_height)) {
            // Wholly on the surface, as most contours are: nothing to clip.
            growBounds(minX, maxX, minY, maxY);
            PointF a = points[end - 1];
            for (uint32_t i = start; i < end; ++i) {
                const PointF b = points[i];
                if (a.y != b.y)
                    m_edges.push_back({a.x, a.y, b.x, b.y});
                a = b;
            }
        } else {
            for (uint32_t i = start; i < end; ++i) {
                const PointF a = points[i];
                const PointF b = points[i + 1 < end ? i + 1 : start];
                addSegment(a.x, a.y, b.x, b.y);
            }
        }
        start = end;
    }
}

// Cuts the segment at x = 0 and x = width. What lies left of the surface still winds
// the pixels right of it, so it is kept as a vertical run at x = 0; what lies right of
// the surface covers nothing visible and is pinned to x = width.
void EdgeList::addSegment(double x0, double y0, double x1, double y1)
{
    const double width = double(m_width), height = double(m_height);
    if (x0 >= 0 && x1 >= 0 && x0 <= width && x1 <= width && y0 >= 0 && y1 >= 0 && y0 <= height &&
        y1 <= height) {
        pushEdge(float(x0), float(y0), float(x1), float(y1));
        return;
    }
    const double bound[2] = {0.0, double(m_width)};
    double cuts[4] = {0.0, 0.0, 0.0, 1.0};
    int count = 1;
    for (const double edge : bound) {
        if ((x0 - edge) * (x1 - edge) < 0)
            cuts[count++] = (edge - x0) / (x1 - x0);
    }
    if (count == 3 && cuts[2] < cuts[1])
        std::swap(cuts[1], cuts[2]);
    cuts[count++] = 1.0;
    for (int i = 0; i + 1 < count; ++i) {
        const double t0 = cuts[i], t1 = cuts[i + 1];
        if (t1 <= t0)
            continue;
        auto xAt = [&](double t) { return std::clamp(x0 + (x1 - x0) * t, bound[0], bound[1]); };
        const double xs = xAt(t0), xe = xAt(t1);
        const double ys = y0 + (y1 - y0) * t0, ye = y0 + (y1 - y0) * t1;
        addClippedInY(xs, ys, xe, ye);
    }
}

// Keeps the part of the segment within 0 ≤ y ≤ height; rows outside gather nothing.
void EdgeList::addClippedInY(double x0, double y0, double x1, double y1)
{
    const double top = 0.0, bottom = double(m_height);
    if (y0 == y1 || (y0 <= top && y1 <= top) || (y0 >= bottom && y1 >= bottom))
        return;
    auto xAtY = [&](double y) { return x0 + (x1 - x0) * (y - y0) / (y1 - y0); };
    double ax = x0, ay = y0, bx = x1, by = y1;
    if (ay < top) {
        ax = xAtY(top), ay = top;
    } else if (ay > bottom) {
        ax = xAtY(bottom), ay = bottom;
    }
    if (by < top) {
        bx = xAtY(top), by = top;
    } else if (by > bottom) {
        bx = xAtY(bottom), by = bottom;
    }
    const double xMax = double(m_width);
    pushEdge(float(std::clamp(ax, 0.0, xMax)), float(ay), float(std::clamp(bx, 0.0, xMax)), float(by));
}

void EdgeList::pushEdge(float x0, float y0, float x1, float y1)
{
    if (y0 == y1)
        return;
    growBounds(std::min(x0, x1), std::max(x0, x1), std::min(y0, y1), std::max(y0, y1));
    m_edges.push_back({x0, y0, x1, y1});
}

void EdgeList::growBounds(float minX, float maxX, float minY, float maxY)
{
    if (m_edges.empty()) {
        m_minX = minX, m_maxX = maxX, m_minY = minY, m_maxY = maxY;
        return;
    }
    m_minX = std::min(m_minX, minX), m_maxX = std::max(m_maxX, maxX);
    m_minY = std::min(m_minY, minY), m_maxY = std::max(m_maxY, maxY);
}

int EdgeList::left() const
{
    return m_edges.empty() ? 0 : std::max(0, int(std::floor(m_minX)));
}

int EdgeList::top() const
{
    return m_edges.empty() ? 0 : std::max(0, int(std::floor(m_minY)));
}

int EdgeList::right() const
{
    return m_edges.empty() ? 0 : std::min(m_width, int(std::ceil(m_maxX)));
}

int EdgeList::bottom() const
{
    return m_edges.empty() ? 0 : std::min(m_height, int(std::ceil(m_maxY)));
}

void Rasterizer::fillEvenOdd(const EdgeList& shape, const PixelSpan& target, uint32_t rgb, int rowBegin, int rowEnd)
{
    if (shape.isEmpty() || target.isEmpty())
        return;
    const int originX = shape.left();
    const int endX = shape.right();
    const int firstRow = std::max(shape.top(), rowBegin);
    const int endRow = std::min({shape.bottom(), target.height, rowEnd});
    const int columns = std::min(endX, target.width) - originX;
    const int rows = endRow - firstRow;
    if (columns <= 0 || rows <= 0)
        return;
    // Two spare columns take the deltas of edges on the shape's right border.
    const size_t stride = size_t(endX - originX) + 2;
    // The grid is all zeros between shapes: every cell read below is cleared again.
    if (m_cells.size() < stride * size_t(rows))
        m_cells.resize(stride * size_t(rows), 0.0f);
    const float shiftX = float(originX);
    const float bandTop = float(firstRow), bandBottom = float(endRow);
    for (const EdgeList::Edge& e : shape.edges()) {
        // Edges wholly above or below the band (in a band of a taller shape) add nothing.
        if ((e.y0 <= bandTop && e.y1 <= bandTop) || (e.y0 >= bandBottom && e.y1 >= bandBottom))
            continue;
        accumulateEdge(e.x0 - shiftX, e.y0, e.x1 - shiftX, e.y1, m_cells.data(), stride, firstRow, rows);
    }
    for (int y = 0; y < rows; ++y) {
        float* cells = m_cells.data() + size_t(y) * stride;
        coverRow(cells, target.row(firstRow + y) + originX, columns, rgb);
        std::fill(cells + columns, cells + stride, 0.0f);
    }
}

} // namespace gfx
