// The edges of one shape, clipped to a surface: what a fill takes in.
#pragma once

#include "gfx/Geometry.h"
#include "gfx/Path.h"

#include <cstdint>
#include <vector>

namespace gfx {

// The edges of one shape, clipped to a surface of `width` × `height` pixels. Kept
// between shapes, so a steady stream of shapes allocates nothing.
class EdgeList {
public:
    struct Edge {
        float x0, y0, x1, y1;
    };

    // Starts a new shape on a surface of `width` × `height` pixels.
    void reset(int width, int height);

    // Adds every contour of `polyline` (each closed implicitly). A contour with a point
    // that is not finite is left out whole, so the rest of the shape stays closed.
    void addPolyline(const Polyline& polyline) { addContours(polyline.points.data(), polyline.contourEnds); }

    // The same for contours whose points lie elsewhere, `contourEnds[i]` one past the
    // last point of contour i.
    void addContours(const PointF* points, const std::vector<uint32_t>& contourEnds);

    // Starts anew with `from`'s edges times `scale` (at most 1), on a surface of `width` ×
    // `height` pixels that holds them.
    void scaledFrom(const EdgeList& from, float scale, int width, int height);

    bool isEmpty() const { return m_edges.empty(); }
    const std::vector<Edge>& edges() const { return m_edges; }
    int surfaceWidth() const { return m_width; }
    int surfaceHeight() const { return m_height; }

    // The pixels the edges touch, within the surface: [left, right) × [top, bottom).
    int left() const;
    int top() const;
    int right() const;
    int bottom() const;

private:
    void addSegment(double x0, double y0, double x1, double y1);
    void addClippedInY(double x0, double y0, double x1, double y1);
    void pushEdge(float x0, float y0, float x1, float y1);
    // Takes in a box about edges about to be added; the first edges set the bounds.
    void growBounds(float minX, float maxX, float minY, float maxY);

    int m_width = 0;
    int m_height = 0;
    std::vector<Edge> m_edges;
    float m_minX = 0, m_maxX = 0, m_minY = 0, m_maxY = 0;
};

} // namespace gfx
