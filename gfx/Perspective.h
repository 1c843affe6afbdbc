// The projective map that takes a rectangle's four corners onto four points.
#pragma once

#include "gfx/Geometry.h"
#include "gfx/Path.h"

#include <array>
#include <cstddef>
#include <optional>

namespace gfx {

class ProjectiveMap {
public:
    // None when the rectangle is empty or the four points admit no projective map
    // (three of them on one line).
    static std::optional<ProjectiveMap> fromRectToQuad(const RectF& source, const Quad& target);

    PointF map(PointF p) const
    {
        const double u = (double(p.x) - m_sourceX) * m_invWidth;
        const double v = (double(p.y) - m_sourceY) * m_invHeight;
        const double w = m_g * u + m_h * v + 1;
        const double scale = 1.0 / (w < kMinDenominator ? kMinDenominator : w);
        return {float(clampFar((m_a * u + m_b * v + m_c) * scale)), float(clampFar((m_d * u + m_e * v + m_f) * scale))};
    }

    // Maps `count` points, each moved by `offset` first, into `out`: the same as `map`
    // point by point, two at a time where the processor allows.
    void mapPoints(const PointF* points, size_t count, PointF offset, PointF* out) const;

    // Whether `p` lies on the near side of the horizon, where the map is faithful
    // (positive and not tiny denominator, finite result).
    bool isInFront(PointF p) const;

    // The source point that `q` is the image of, when there is one on the near side.
    std::optional<PointF> unmap(PointF q) const;

    // The inverse as a 3 × 3 matrix, rows first: (x·w, y·w, w) = N · (X, Y, 1) gives the
    // source point (x, y) of the target point (X, Y). None when the map cannot be undone.
    std::optional<std::array<double, 9>> inverseMatrix() const;

private:
    // Beyond the horizon the map's denominator changes sign; points there are pinned
    // just short of it so that they land far away on the same side instead of flipping.
    static constexpr double kMinDenominator = 1e-7;
    // Far-off points are clamped to stay finite; anything this far lies outside every surface.
    static constexpr double kFarCoordinatePx = 1e7;

    static double clampFar(double v)
    {
        return v > kFarCoordinatePx ? kFarCoordinatePx : (v < -kFarCoordinatePx ? -kFarCoordinatePx : v);
    }

    // X = (a·u + b·v + c) / w and Y = (d·u + e·v + f) / w with w = g·u + h·v + 1, where
    // (u, v) is the point's place in the source rectangle scaled to the unit square
    // (Heckbert, "Fundamentals of Texture Mapping and Image Warping", 1989, 2.2.3).
    double m_a = 1, m_b = 0, m_c = 0, m_d = 0, m_e = 1, m_f = 0, m_g = 0, m_h = 0;
    double m_sourceX = 0, m_sourceY = 0, m_invWidth = 1, m_invHeight = 1;
};

} // namespace gfx
