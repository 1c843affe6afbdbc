// Square-to-quad projective mapping, composed with the rectangle-to-square scaling.
#include "gfx/Perspective.h"

#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace gfx {

// Solves for the unit square only; the source rectangle's place and scale are kept apart and
// applied to each point before the matrix.
std::optional<ProjectiveMap> ProjectiveMap::fromRectToQuad(const RectF& source, const Quad& target)
{
    // A negative width or height passes and mirrors the map.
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
    // How far the corners are from a parallelogram: both sums are zero exactly when opposite sides
    // match.
    const double sx = x0 - x1 + x2 - x3;
    const double sy = y0 - y1 + y2 - y3;
    // For a parallelogram the map is affine: w stays 1.
    if (sx == 0 && sy == 0) {
        m.m_a = x1 - x0, m.m_b = x2 - x1, m.m_c = x0;
        m.m_d = y1 - y0, m.m_e = y2 - y1, m.m_f = y0;
        m.m_g = 0, m.m_h = 0;
    } else {
        // The corner (1,1) gives two linear equations in g and h, solved by Cramer's rule. Corners
        // (0,0), (4,0), (3,2), (1,2) in this order give sx = -2, sy = 0 and a denominator of -4,
        // so g = 0 and h = 1.
        const double dx1 = x1 - x2, dx2 = x3 - x2, dy1 = y1 - y2, dy2 = y3 - y2;
        const double denominator = dx1 * dy2 - dx2 * dy1;
        if (denominator == 0 || !std::isfinite(denominator))
            return std::nullopt;
        m.m_g = (sx * dy2 - dx2 * sy) / denominator;
        m.m_h = (dx1 * sy - sx * dy1) / denominator;
        // Follows from the corners (1,0) and (0,1), where w is 1 + g and 1 + h: a + c must equal
        // x1 · (1 + g), and so on.
        m.m_a = x1 - x0 + m.m_g * x1, m.m_b = x3 - x0 + m.m_h * x3, m.m_c = x0;
        m.m_d = y1 - y0 + m.m_g * y1, m.m_e = y3 - y0 + m.m_h * y3, m.m_f = y0;
    }
    // Zero when the matrix flattens the plane onto a line or a point, so that it has no inverse.
    const double determinant = m.m_a * (m.m_e - m.m_f * m.m_h) - m.m_b * (m.m_d - m.m_f * m.m_g) +
                               m.m_c * (m.m_d * m.m_h - m.m_e * m.m_g);
    if (determinant == 0 || !std::isfinite(determinant))
        return std::nullopt;
    return m;
}

// `out` may be `points` itself, since each point is read before its place is written.
void ProjectiveMap::mapPoints(const PointF* points, size_t count, PointF offset, PointF* out) const
{
    size_t i = 0;
#if defined(__SSE2__)
    // One load takes two points as four floats in a row, which padding would break.
    static_assert(sizeof(PointF) == 2 * sizeof(float));
    const __m128 shift = _mm_setr_ps(offset.x, offset.y, offset.x, offset.y);
    const __m128d sourceX = _mm_set1_pd(m_sourceX), sourceY = _mm_set1_pd(m_sourceY);
    const __m128d invWidth = _mm_set1_pd(m_invWidth), invHeight = _mm_set1_pd(m_invHeight);
    const __m128d a = _mm_set1_pd(m_a), b = _mm_set1_pd(m_b), c = _mm_set1_pd(m_c);
    const __m128d d = _mm_set1_pd(m_d), e = _mm_set1_pd(m_e), f = _mm_set1_pd(m_f);
    const __m128d g = _mm_set1_pd(m_g), h = _mm_set1_pd(m_h), one = _mm_set1_pd(1.0);
    const __m128d nearest = _mm_set1_pd(kMinDenominator);
    const __m128d far = _mm_set1_pd(kFarCoordinatePx), farNegative = _mm_set1_pd(-kFarCoordinatePx);
    // Takes whole pairs only: with five points, the last is left to the loop below.
    for (; i + 2 <= count; i += 2) {
        // The offset is added in float, before widening, as the loop below does it.
        const __m128 pair = _mm_add_ps(_mm_loadu_ps(&points[i].x), shift);  // x0 y0 x1 y1
        // Only the two low lanes are widened, so the shuffles bring both x, then both y, down
        // there.
        const __m128d x = _mm_cvtps_pd(_mm_shuffle_ps(pair, pair, _MM_SHUFFLE(3, 1, 2, 0)));
        const __m128d y = _mm_cvtps_pd(_mm_shuffle_ps(pair, pair, _MM_SHUFFLE(2, 0, 3, 1)));
        const __m128d u = _mm_mul_pd(_mm_sub_pd(x, sourceX), invWidth);
        const __m128d v = _mm_mul_pd(_mm_sub_pd(y, sourceY), invHeight);
        __m128d w = _mm_add_pd(_mm_add_pd(_mm_mul_pd(g, u), _mm_mul_pd(h, v)), one);
        // As in `map`: a NaN passes through both the pinning and the clamping.
        w = _mm_or_pd(_mm_and_pd(_mm_cmplt_pd(w, nearest), nearest), _mm_andnot_pd(_mm_cmplt_pd(w, nearest), w));
        const __m128d scale = _mm_div_pd(one, w);
        __m128d mx = _mm_mul_pd(_mm_add_pd(_mm_add_pd(_mm_mul_pd(a, u), _mm_mul_pd(b, v)), c), scale);
        __m128d my = _mm_mul_pd(_mm_add_pd(_mm_add_pd(_mm_mul_pd(d, u), _mm_mul_pd(e, v)), f), scale);
        // The SSE minimum and maximum return their second operand when either is NaN, so the value
        // must stand second to pass through.
        mx = _mm_max_pd(farNegative, _mm_min_pd(far, mx));
        my = _mm_max_pd(farNegative, _mm_min_pd(far, my));
        _mm_storeu_ps(&out[i].x, _mm_unpacklo_ps(_mm_cvtpd_ps(mx), _mm_cvtpd_ps(my)));
    }
#endif
    for (; i < count; ++i)
        out[i] = map({points[i].x + offset.x, points[i].y + offset.y});
}

// Works out the bare quotient, since `map` pins and clamps and its result no longer tells whether
// the point was faithful.
bool ProjectiveMap::isInFront(PointF p) const
{
    const double u = (double(p.x) - m_sourceX) * m_invWidth;
    const double v = (double(p.y) - m_sourceY) * m_invHeight;
    const double w = m_g * u + m_h * v + 1;
    // Written so that a NaN fails too; past this test the division cannot meet zero.
    if (!(w >= kMinDenominator))
        return false;
    const double x = (m_a * u + m_b * v + m_c) / w, y = (m_d * u + m_e * v + m_f) / w;
    return std::fabs(x) < kFarCoordinatePx && std::fabs(y) < kFarCoordinatePx;
}

std::optional<PointF> ProjectiveMap::unmap(PointF q) const
{
    // X·w = a·u + b·v + c and Y·w = d·u + e·v + f with w = g·u + h·v + 1: two linear
    // equations in u and v.
    const double x = q.x, y = q.y;
    // Multiplying out w and gathering u and v gives (a - g·X)·u + (b - h·X)·v = X - c, and the
    // same for Y.
    const double a11 = m_a - m_g * x, a12 = m_b - m_h * x, b1 = x - m_c;
    const double a21 = m_d - m_g * y, a22 = m_e - m_h * y, b2 = y - m_f;
    const double determinant = a11 * a22 - a12 * a21;
    // Zero for a q on the vanishing line, which no finite source point reaches.
    if (determinant == 0 || !std::isfinite(determinant))
        return std::nullopt;
    const double u = (b1 * a22 - a12 * b2) / determinant, v = (a11 * b2 - a21 * b1) / determinant;
    // The equations also hold for points beyond the horizon, which `map` pins and so would not
    // take to q.
    if (!(m_g * u + m_h * v + 1 >= kMinDenominator))
        return std::nullopt;
    return PointF{float(m_sourceX + u / m_invWidth), float(m_sourceY + v / m_invHeight)};
}

std::optional<std::array<double, 9>> ProjectiveMap::inverseMatrix() const
{
    // M takes (u, v, 1) to (X·w, Y·w, w); its inverse is its adjugate over its determinant,
    // and the source rectangle's scale and place follow.
    const double m[9] = {m_a, m_b, m_c, m_d, m_e, m_f, m_g, m_h, 1};
    const double adjugate[9] = {m[4] * m[8] - m[5] * m[7], m[2] * m[7] - m[1] * m[8], m[1] * m[5] - m[2] * m[4],
                                m[5] * m[6] - m[3] * m[8], m[0] * m[8] - m[2] * m[6], m[2] * m[3] - m[0] * m[5],
                                m[3] * m[7] - m[4] * m[6], m[1] * m[6] - m[0] * m[7], m[0] * m[4] - m[1] * m[3]};
    // The first row of M times the first column of its adjugate.
    const double determinant = m[0] * adjugate[0] + m[1] * adjugate[3] + m[2] * adjugate[6];
    if (determinant == 0 || !std::isfinite(determinant))
        return std::nullopt;
    // Dividing by the determinant keeps the sign right: the third sum comes out as 1 / w of the
    // forward map, positive on the near side, which is what warpImage tests.
    std::array<double, 9> n{};
    for (int i = 0; i < 9; ++i)
        n[size_t(i)] = adjugate[i] / determinant;
    // x = sourceX + u / invWidth, y = sourceY + v / invHeight, in homogeneous form.
    const double width = 1 / m_invWidth, height = 1 / m_invHeight;
    // The offset is multiplied by w because the caller divides by it later. With width 200,
    // sourceX 10, u = 0.25 and w = 0.5, the first row gives 50 + 5 = 55, and 55 / 0.5 = 110, which
    // is 10 + 0.5 · 200.
    for (int column = 0; column < 3; ++column) {
        const double u = n[size_t(column)], v = n[size_t(3 + column)], w = n[size_t(6 + column)];
        n[size_t(column)] = u * width + m_sourceX * w;
        n[size_t(3 + column)] = v * height + m_sourceY * w;
    }
    return n;
}

} // namespace gfx
