// Paths of lines and cubic curves, and their flattening into closed polylines.
#pragma once

#include "gfx/Geometry.h"

#include <cstdint>
#include <vector>

namespace gfx {

// A shape of closed contours (every contour is closed when filled).
class Path {
public:
    enum class Verb : uint8_t { Move, Line, Cubic };

    void moveTo(PointF p);
    void lineTo(PointF p);
    void cubicTo(PointF c1, PointF c2, PointF end);
    void clear();
    void append(const Path& other, PointF offset);

    bool isEmpty() const { return m_verbs.empty(); }
    const std::vector<Verb>& verbs() const { return m_verbs; }
    // One point per Move and Line, three per Cubic.
    const std::vector<PointF>& points() const { return m_points; }

private:
    std::vector<Verb> m_verbs;
    std::vector<PointF> m_points;
};

// Flattened contours: all points in one array, `contourEnds[i]` one past the last
// point of contour i.
struct Polyline {
    std::vector<PointF> points;
    std::vector<uint32_t> contourEnds;

    void clear()
    {
        points.clear();
        contourEnds.clear();
    }
};

// Number of chords that keep a cubic within `tolerance` of its curve. With B'' bounded
// by 6·max(|p0−2p1+p2|, |p1−2p2+p3|), n uniform steps stray at most 0.75·dd/n².
int cubicSegmentCount(PointF p0, PointF p1, PointF p2, PointF p3, float tolerance);

// Appends `path`, moved by `offset`, with every curve replaced by chords.
void flattenInto(const Path& path, PointF offset, float tolerance, Polyline& out);

} // namespace gfx
