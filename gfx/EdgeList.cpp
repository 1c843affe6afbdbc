// Edge lists: contours taken in, clipped to the surface, with their bounds.
#include "gfx/EdgeList.h"

#include <algorithm>
#include <cmath>

namespace gfx {

void EdgeList::reset(int width, int height)
{
    m_width = std::max(0, width);
    m_height = std::max(0, height);
    m_edges.clear();
    m_minX = m_minY = 0;
    m_maxX = m_maxY = 0;
}

void EdgeList::scaledFrom(const EdgeList& from, float scale, int width, int height)
{
    reset(width, height);
    m_edges.reserve(from.m_edges.size());
    for (const Edge& e : from.m_edges)
        pushEdge(e.x0 * scale, e.y0 * scale, e.x1 * scale, e.y1 * scale);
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

} // namespace gfx
