// Signed-area accumulation rasteriser (after the font-rs accumulation scheme) with an
// even-odd fold of the accumulated winding.
#include "gfx/Rasterizer.h"

#include <algorithm>
#include <cmath>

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

// Adds one edge's signed area and cover to the cells it crosses. The edge lies within
// [0, columns] × [0, rows] of the grid.
void accumulateEdge(float x0, float y0, float x1, float y1, float* cells, size_t stride, int rows)
{
    if (y0 == y1)
        return;
    float direction = 1;
    if (y0 > y1) {
        std::swap(x0, x1);
        std::swap(y0, y1);
        direction = -1;
    }
    const float dxdy = (x1 - x0) / (y1 - y0);
    const float xLow = std::min(x0, x1), xHigh = std::max(x0, x1);
    float x = x0;
    const int firstRow = int(y0);
    const int y1Floor = int(y1);
    const int endRow = std::min(rows, float(y1Floor) < y1 ? y1Floor + 1 : y1Floor);
    for (int y = firstRow; y < endRow; ++y) {
        float* row = cells + size_t(y) * stride;
        const float dy = std::min(float(y + 1), y1) - std::max(float(y), y0);
        const float xNext = std::clamp(x + dxdy * dy, xLow, xHigh);
        const float d = dy * direction;
        // Coordinates are never negative here, so truncation is the floor.
        const float xa = std::min(x, xNext), xb = std::max(x, xNext);
        const int xai = int(xa);
        const float xaFloor = float(xai);
        const int xbFloor = int(xb);
        const int xbi = float(xbFloor) < xb ? xbFloor + 1 : xbFloor;
        const float xbCeil = float(xbi);
        if (xbi <= xai + 1) {
            const float middle = 0.5f * (x + xNext) - xaFloor;
            row[xai] += d - d * middle;
            row[xai + 1] += d * middle;
        } else {
            const float s = 1.0f / (xb - xa);
            const float xaFrac = xa - xaFloor;
            const float a0 = 0.5f * s * (1 - xaFrac) * (1 - xaFrac);
            const float xbFrac = xb - xbCeil + 1;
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
        x = xNext;
    }
}

} // namespace

void Rasterizer::reset(int width, int height)
{
    m_width = std::max(0, width);
    m_height = std::max(0, height);
    m_edges.clear();
    m_minX = m_minY = 0;
    m_maxX = m_maxY = 0;
}

void Rasterizer::addPolyline(const Polyline& polyline)
{
    uint32_t start = 0;
    for (const uint32_t end : polyline.contourEnds) {
        const PointF* points = polyline.points.data();
        const bool finite = std::all_of(points + start, points + end, [](PointF p) {
            return std::isfinite(p.x) && std::isfinite(p.y);
        });
        if (finite && end - start >= 2) {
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
void Rasterizer::addSegment(double x0, double y0, double x1, double y1)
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
void Rasterizer::addClippedInY(double x0, double y0, double x1, double y1)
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

void Rasterizer::pushEdge(float x0, float y0, float x1, float y1)
{
    if (y0 == y1)
        return;
    if (m_edges.empty()) {
        m_minX = m_maxX = x0;
        m_minY = m_maxY = y0;
    }
    m_minX = std::min({m_minX, x0, x1});
    m_maxX = std::max({m_maxX, x0, x1});
    m_minY = std::min({m_minY, y0, y1});
    m_maxY = std::max({m_maxY, y0, y1});
    m_edges.push_back({x0, y0, x1, y1});
}

void Rasterizer::fillEvenOdd(const PixelSpan& target, uint32_t rgb)
{
    if (m_edges.empty() || target.isEmpty())
        return;
    const int originX = std::max(0, int(std::floor(m_minX)));
    const int originY = std::max(0, int(std::floor(m_minY)));
    const int endX = std::min(m_width, int(std::ceil(m_maxX)));
    const int endY = std::min({m_height, target.height, int(std::ceil(m_maxY))});
    const int columns = std::min(endX, target.width) - originX;
    const int rows = endY - originY;
    if (columns <= 0 || rows <= 0)
        return;
    // Two spare columns take the deltas of edges on the shape's right border.
    const size_t stride = size_t(endX - originX) + 2;
    // The grid is all zeros between shapes: every cell read below is cleared again.
    if (m_cells.size() < stride * size_t(rows))
        m_cells.resize(stride * size_t(rows), 0.0f);
    for (const Edge& e : m_edges) {
        accumulateEdge(e.x0 - float(originX), e.y0 - float(originY), e.x1 - float(originX),
                       e.y1 - float(originY), m_cells.data(), stride, rows);
    }
    for (int y = 0; y < rows; ++y) {
        float* cells = m_cells.data() + size_t(y) * stride;
        uint32_t* out = target.row(originY + y) + originX;
        float winding = 0;
        for (int x = 0; x < columns; ++x) {
            winding += cells[x];
            cells[x] = 0;
            if (winding == 0)
                continue;
            const auto alpha256 = uint32_t(evenOddCoverage(winding) * 256.0f + 0.5f);
            if (alpha256 == 0)
                continue;
            out[x] = alpha256 >= 256 ? (0xFF000000u | rgb) : blend(out[x], rgb, alpha256);
        }
        std::fill(cells + columns, cells + stride, 0.0f);
    }
}

} // namespace gfx
