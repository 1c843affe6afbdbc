// Square-to-quad projective mapping, composed with the rectangle-to-square scaling.
#include "gfx/Perspective.h"

#include <cmath>

namespace gfx {

std::optional<ProjectiveMap> ProjectiveMap::fromRectToQuad(const RectF& source, const Quad& target)
{
    if (!(source.width != 0 && source.height != 0) || !std::isfinite(source.width) ||
        !std::isfinite(source.height) || !std::isfinite(source.x) || !std::isfinite(source.y))
        return std::nullopt;
    // Unit-square corners (0,0), (1,0), (1,1), (0,1) go to these, in this order.
    const double x0 = target.upperLeft.x, y0 = target.upperLeft.y;
    const double x1 = target.upperRight.x, y1 = target.upperRight.y;
    const double x2 = target.lowerRight.x, y2 = target.lowerRight.y;
    const double x3 = target.lowerLeft.x, y3 = target.lowerLeft.y;
    ProjectiveMap m;
    m.m_sourceX = source.x;
    m.m_sourceY = source.y;
    m.m_invWidth = 1.0 / double(source.width);
    m.m_invHeight = 1.0 / double(source.height);
    const double sx = x0 - x1 + x2 - x3;
    const double sy = y0 - y1 + y2 - y3;
    if (sx == 0 && sy == 0) {
        m.m_a = x1 - x0, m.m_b = x2 - x1, m.m_c = x0;
        m.m_d = y1 - y0, m.m_e = y2 - y1, m.m_f = y0;
        m.m_g = 0, m.m_h = 0;
    } else {
        const double dx1 = x1 - x2, dx2 = x3 - x2, dy1 = y1 - y2, dy2 = y3 - y2;
        const double denominator = dx1 * dy2 - dx2 * dy1;
        if (denominator == 0 || !std::isfinite(denominator))
            return std::nullopt;
        m.m_g = (sx * dy2 - dx2 * sy) / denominator;
        m.m_h = (dx1 * sy - sx * dy1) / denominator;
        m.m_a = x1 - x0 + m.m_g * x1, m.m_b = x3 - x0 + m.m_h * x3, m.m_c = x0;
        m.m_d = y1 - y0 + m.m_g * y1, m.m_e = y3 - y0 + m.m_h * y3, m.m_f = y0;
    }
    const double determinant = m.m_a * (m.m_e - m.m_f * m.m_h) - m.m_b * (m.m_d - m.m_f * m.m_g) +
                               m.m_c * (m.m_d * m.m_h - m.m_e * m.m_g);
    if (determinant == 0 || !std::isfinite(determinant))
        return std::nullopt;
    return m;
}

bool ProjectiveMap::isInFront(PointF p) const
{
    const double u = (double(p.x) - m_sourceX) * m_invWidth;
    const double v = (double(p.y) - m_sourceY) * m_invHeight;
    const double w = m_g * u + m_h * v + 1;
    if (!(w >= kMinDenominator))
        return false;
    const double x = (m_a * u + m_b * v + m_c) / w, y = (m_d * u + m_e * v + m_f) / w;
    return std::fabs(x) < kFarCoordinatePx && std::fabs(y) < kFarCoordinatePx;
}

} // namespace gfx
