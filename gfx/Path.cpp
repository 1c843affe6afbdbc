// Path building and closed-form flattening of cubic curves.
#include "gfx/Path.h"

#include <algorithm>
#include <cmath>

namespace gfx {

namespace {

// Flattening never needs more chords than this for a glyph; the cap bounds the work
// for absurd control points.
constexpr int kMaxChordsPerCurve = 4096;

PointF offsetBy(PointF p, PointF offset)
{
    return {p.x + offset.x, p.y + offset.y};
}

} // namespace

void Path::moveTo(PointF p)
{
    m_verbs.push_back(Verb::Move);
    m_points.push_back(p);
}

void Path::lineTo(PointF p)
{
    m_verbs.push_back(Verb::Line);
    m_points.push_back(p);
}

void Path::cubicTo(PointF c1, PointF c2, PointF end)
{
    m_verbs.push_back(Verb::Cubic);
    m_points.push_back(c1);
    m_points.push_back(c2);
    m_points.push_back(end);
}

void Path::clear()
{
    m_verbs.clear();
    m_points.clear();
}

// Verbs carry no positions, so they are copied as they are and only the points move. Both arrays
// grow in the same order, which keeps each verb matched to its points.
void Path::append(const Path& other, PointF offset)
{
    m_verbs.insert(m_verbs.end(), other.m_verbs.begin(), other.m_verbs.end());
    for (const PointF p : other.m_points)
        m_points.push_back(offsetBy(p, offset));
}

// Solves the bound 0.75·dd/n² ≤ tolerance for n. With dd = 12 and a tolerance of 0.25, n is the
// root of 36: 6 chords.
int cubicSegmentCount(PointF p0, PointF p1, PointF p2, PointF p3, float tolerance)
{
    const double ax = double(p0.x) - 2.0 * p1.x + p2.x, ay = double(p0.y) - 2.0 * p1.y + p2.y;
    const double bx = double(p1.x) - 2.0 * p2.x + p3.x, by = double(p1.y) - 2.0 * p2.y + p3.y;
    const double dd = std::max(std::hypot(ax, ay), std::hypot(bx, by));
    const double n = std::ceil(std::sqrt(0.75 * dd / double(tolerance)));
    // Catches n = 0, from a straight cubic with evenly spaced points, and a NaN.
    if (!(n >= 1))
        return 1;
    // Capped while still a double, since converting an infinite n to int is undefined.
    return int(std::min(n, double(kMaxChordsPerCurve)));
}

void flattenInto(const Path& path, PointF offset, float tolerance, Polyline& out)
{
    const auto& points = path.points();
    size_t index = 0;
    bool open = false;
    // Ends count from the start of `out`, not of this path, so several paths can be gathered in
    // one polyline.
    auto closeContour = [&] {
        if (open)
            out.contourEnds.push_back(uint32_t(out.points.size()));
        open = false;
    };
    for (const Path::Verb verb : path.verbs()) {
        switch (verb) {
        case Path::Verb::Move:
            closeContour();
            out.points.push_back(offsetBy(points[index++], offset));
            open = true;
            break;
        case Path::Verb::Line:
            out.points.push_back(offsetBy(points[index++], offset));
            open = true;
            break;
        case Path::Verb::Cubic: {
            // Points in `out` are already moved, so p0 must not take the offset again.
            const PointF p0 = out.points.empty() ? offset : out.points.back();
            const PointF p1 = offsetBy(points[index], offset);
            const PointF p2 = offsetBy(points[index + 1], offset);
            const PointF p3 = offsetBy(points[index + 2], offset);
            index += 3;
            const int n = cubicSegmentCount(p0, p1, p2, p3, tolerance);
            // The start is already in `out` and the end is added below as p3 itself, free of
            // rounding; only the points between are computed.
            for (int i = 1; i < n; ++i) {
                const float t = float(i) / float(n), s = 1 - t;
                const float a = s * s * s, b = 3 * s * s * t, c = 3 * s * t * t, d = t * t * t;
                out.points.push_back({a * p0.x + b * p1.x + c * p2.x + d * p3.x,
                                      a * p0.y + b * p1.y + c * p2.y + d * p3.y});
            }
            out.points.push_back(p3);
            open = true;
            break;
        }
        }
    }
    // No verb marks the end of a path, so the last contour is closed here.
    closeContour();
}

} // namespace gfx
