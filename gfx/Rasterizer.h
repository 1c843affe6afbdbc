// Anti-aliased solid fill of closed polygons by signed-area accumulation, even-odd rule.
#pragma once

#include "gfx/Geometry.h"
#include "gfx/Path.h"
#include "gfx/PixelSpan.h"

#include <cstdint>
#include <vector>

namespace gfx {

// Edges first become signed area and cover deltas in a cell grid over the shape's
// bounds (one step), then every row is summed into coverage and blended (another).
// The grid and the edge list are kept between shapes, so a steady stream of shapes
// allocates nothing.
class Rasterizer {
public:
    // Starts a new shape, clipped to a surface of `width` × `height` pixels.
    void reset(int width, int height);

    // Adds every contour of `polyline` (each closed implicitly). A contour with a point
    // that is not finite is left out whole, so the rest of the shape stays closed.
    void addPolyline(const Polyline& polyline);

    // Blends `rgb` (0x00RRGGBB) into `target` with the shape's even-odd coverage.
    // `target` has the size given to reset.
    void fillEvenOdd(const PixelSpan& target, uint32_t rgb);

    bool isEmpty() const { return m_edges.empty(); }

private:
    struct Edge {
        float x0, y0, x1, y1;
    };

    void addSegment(double x0, double y0, double x1, double y1);
    void addClippedInY(double x0, double y0, double x1, double y1);
    void pushEdge(float x0, float y0, float x1, float y1);

    int m_width = 0;
    int m_height = 0;
    std::vector<Edge> m_edges;
    float m_minX = 0, m_maxX = 0, m_minY = 0, m_maxY = 0;
    std::vector<float> m_cells;
};

} // namespace gfx
