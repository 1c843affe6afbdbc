// The perspective crawl's per-line trapezoids in extended precision.
#include "crawl/CrawlGeometry.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <algorithm>
#include <array>
#include <numbers>

namespace crawl {

namespace {

using Real = long double;

constexpr Real kPi = std::numbers::pi_v<long double>;

float stored(Real value)
{
    return static_cast<float>(value);
}

} // namespace

float advancePosition(float positionPct, long double stepPct)
{
    return stored(Real(positionPct) + stepPct);
}

namespace {

// One line further down: the sum rounded to single precision, as the layout stores it.
float addLine(float y, float h)
{
    return stored(Real(y) + Real(h));
}

// How many of the additions from `from` (already in the binade [low, high) of
// magnitudes, on its grid) keep both the exact sum and the result inside that binade, so
// that each adds the same rounded step. Conservative: the ones at the binade's edge are
// left to be made one by one.
int64_t stepsInsideBinade(Real from, Real h, Real step, Real low, Real high)
{
    // The values rise: a positive run ends at `high`, a negative one at `-low`.
    const Real end = from > 0 ? high : -low;
    const Real bySum = (end - h - from) / step, byResult = (end - from) / step - 1;
    const Real steps = std::floor(std::min(bySum, byResult)) - 1;
    return steps > 0 ? int64_t(std::min(steps, Real(INT64_MAX / 2))) : 0;
}

// 2^exponent in extended precision, for the exponents of single precision and its ulps.
Real powerOfTwo(int exponent)
{
    constexpr int kLowest = FLT_MIN_EXP - FLT_MANT_DIG - 1, kHighest = FLT_MAX_EXP + 1;
    static const auto table = [] {
        std::array<Real, size_t(kHighest - kLowest + 1)> powers{};
        Real power = 1;
        for (int e = 0; e >= kLowest; --e, power /= 2)
            powers[size_t(e - kLowest)] = power;
        power = 1;
        for (int e = 0; e <= kHighest; ++e, power *= 2)
            powers[size_t(e - kLowest)] = power;
        return powers;
    }();
    return table[size_t(std::clamp(exponent, kLowest, kHighest) - kLowest)];
}

} // namespace

float advanceLines(float y, float h, int64_t count)
{
    if (!std::isfinite(h) || !std::isfinite(y))
        return count > 0 ? addLine(y, h) : y;  // an infinity or NaN stays what one addition makes it
    if (h == 0)
        return y;
    if (h < 0) {
        // Never met in a layout (line heights are positive): made one by one.
        for (; count > 0; --count)
            y = addLine(y, h);
        return y;
    }
    // Inside one binade of results every addition of h rounds the same way, to the
    // nearest multiple of that binade's ulp, so a run of them adds one fixed step and is
    // made at once. Where h's tail is exactly half an ulp, the tie goes to the even
    // multiple: from an even one the step is fixed as well. Additions that cross a
    // binade's edge are made one by one, exactly as a loop would make them.
    while (count > 0) {
        y = addLine(y, h);
        --count;
        const float magnitude = std::fabs(y);
        if (count == 0 || !(magnitude >= FLT_MIN) || !std::isfinite(y))
            continue;
        int exponent = 0;
        std::frexp(magnitude, &exponent);  // magnitude in [2^(exponent-1), 2^exponent)
        const Real low = powerOfTwo(exponent - 1), high = powerOfTwo(exponent);
        const Real ulp = powerOfTwo(exponent - FLT_MANT_DIG);
        const Real units = std::floor(Real(h) / ulp), rest = Real(h) - units * ulp;
        Real step = units * ulp;
        if (rest == ulp / 2) {
            if (std::fmod(Real(y) / ulp, Real(2)) != 0)
                continue;  // from an odd multiple the first tie goes up: made singly
            step += std::fmod(units, Real(2)) != 0 ? ulp : 0;
        } else if (rest > ulp / 2) {
            step += ulp;
        }
        if (step <= 0)
            continue;
        const int64_t run = std::min(count, stepsInsideBinade(Real(y), Real(h), step, low, high));
        y = stored(Real(y) + Real(run) * step);
        count -= run;
    }
    return y;
}

float sideSlope(const gfx::RectI& rect, float angleDeg)
{
    const Real W = Real(int64_t(rect.right) - rect.left), H = Real(int64_t(rect.bottom) - rect.top), A = Real(angleDeg);
    const Real halfW = W / 2;
    const float S = stored(std::sin(kPi * A / 180) * H);
    const float D = stored((90 - A) * halfW / 90);
    const float phi = stored(std::atan2(H - Real(S), halfW - Real(D)));
    return stored(std::tan(Real(phi)));
}

long double bottomScale(float angleDeg)
{
    // d/du of 0.66·u·atan2(V, u) at u = 0, V above 0.
    return angleDeg > 0 ? kDepthFactor * kPi / 2 : 1.0L;
}

float uprightBlockWidth(const gfx::RectI& rect, float angleDeg, Perspective perspective, float risePx)
{
    const long double width = (long double)(rect.right) - rect.left, height = (long double)(rect.bottom) - rect.top;
    const float fallback = stored(width / bottomScale(angleDeg));
    if (!(height > 0) || !(width > 0))
        return fallback;
    // A line one pixel high, as wide as the frame, its middle `risePx` above the edge: the
    // block's width scales its drawn width and leaves its height.
    const float position = stored(100 * (Real(risePx) + 0.5L) / height);
    const CrawlGeometry g = layoutCrawl(rect, angleDeg, position, 1, {float(width), 1}, LineExtent::All,
                                        kMinFilledHeightPx, perspective);
    if (g.lines.empty() || !(g.lines[0].height > 0))
        return fallback;
    const gfx::Quad& c = g.lines[0].corners;
    const Real across = (Real(c.upperRight.x) - c.upperLeft.x + Real(c.lowerRight.x) - c.lowerLeft.x) / 2;
    return stored(across / Real(g.lines[0].height));
}

namespace {

// The plane's depth map: u' = V·u / (u + c), c = V / s, whose slope at the bottom edge is
// s. Below the edge (never seen) it goes on as a straight line before the map's pole at
// -c would turn it back.
Real planeDepth(Real u, Real vanishing, Real scale)
{
    const Real c = vanishing / scale;
    const Real straightBelow = -c / 2;
    if (u >= straightBelow)
        return vanishing * u / (u + c);
    const Real atJoin = vanishing * straightBelow / (straightBelow + c);
    const Real slopeAtJoin = vanishing * c / ((straightBelow + c) * (straightBelow + c));
    return atJoin + (u - straightBelow) * slopeAtJoin;
}

} // namespace

CrawlGeometry layoutCrawl(const gfx::RectI& rect, float angleDeg, float positionPct, int lineCount,
                          gfx::SizeF block, LineExtent extent, long double minFilledHeightPx, Perspective perspective)
{
    CrawlGeometry g;
    if (lineCount <= 0)
        return g;
    const int64_t width = int64_t(rect.right) - rect.left;
    const int64_t height = int64_t(rect.bottom) - rect.top;
    const Real W = Real(width), H = Real(height), A = Real(angleDeg), P = Real(positionPct);
    const Real halfW = W / 2;

    const float bw = block.width;
    const float h = stored(Real(block.height) / Real(lineCount));
    const float CX = stored(halfW);
    const float sourceX = stored(Real(CX) - Real(bw) / 2);
    float y = stored((100 - P) * H / 100 + Real(rect.top));
    const float k = sideSlope(rect, angleDeg);
    g.lineHeight = h;
    g.perspective = perspective;
    g.centreX = CX;
    g.slope = k;
    if (!(std::fabs(Real(k)) > kZeroSlope))  // also true for a slope that is not a number
        return g;
    const float V = stored(halfW * Real(k));
    g.vanishing = V;

    const Real bottom = Real(rect.bottom);
    // Line tops move down from one line to the next when the lines have height and the
    // depth map rises with u (V above 0: the curve's 0.66·u·atan2(V, u) and the plane's
    // projective map alike), so a stop is safe only then.
    const bool topsDescend = h > 0 && std::isfinite(h) && (A <= 0 || (V > 0 && std::isfinite(V)));
    const bool mayStop = extent == LineExtent::UntilSettled && topsDescend;
    // The line whose top is at `top`, as the layout places it.
    const auto lineAt = [&](float top) {
        float u1 = stored(bottom - Real(top));
        float u2 = stored(Real(u1) - Real(h));
        float w1 = stored(halfW);
        float w2 = w1;
        if (A > 0 && perspective == Perspective::Plane) {
            u1 = stored(planeDepth(Real(u1), Real(V), bottomScale(angleDeg)));
            u2 = stored(planeDepth(Real(u2), Real(V), bottomScale(angleDeg)));
            w1 = stored((Real(V) - Real(u1)) / Real(k));
            w2 = stored((Real(V) - Real(u2)) / Real(k));
        } else if (A > 0) {
            u1 = stored(std::atan2(Real(V), Real(u1)) * (kDepthFactor * Real(u1)));
            u2 = stored(std::atan2(Real(V), Real(u2)) * (kDepthFactor * Real(u2)));
            w1 = stored((Real(V) - Real(u1)) / Real(k));
            w2 = stored((Real(V) - Real(u2)) / Real(k));
        }
        const float y1 = stored(bottom - Real(u1));
        const float y2 = stored(bottom - Real(u2));
        LineGeometry line;
        line.source = {sourceX, top, bw, h};
        line.corners = {{stored(Real(CX) - Real(w1)), y1},
                        {stored(Real(CX) + Real(w1)), y1},
                        {stored(Real(CX) - Real(w2)), y2},
                        {stored(Real(CX) + Real(w2)), y2}};
        line.height = stored(Real(y2) - Real(y1));
        line.filled = Real(line.height) > minFilledHeightPx;
        return line;
    };
    // Warped heights grow from each line to the next (the compression's slope falls as u
    // grows), so the lines before the first that comes near the filled height are all too
    // thin to fill: found by halving, and left out. The heights are differences of single-
    // precision values as large as the bottom edge plus V, so they keep that order only
    // within a few of their ulps: the search is trusted only while those are a small part
    // of the filled height (a frame of a million pixels and an angle near 0 are not).
    const float warpMagnitude = stored(std::fabs(bottom) + std::fabs(Real(V)));
    const Real warpUlp = Real(std::nextafter(warpMagnitude, INFINITY)) - Real(warpMagnitude);
    const bool heightsInOrder = std::isfinite(warpMagnitude) && warpUlp * 16 <= minFilledHeightPx;
    if (mayStop && A > 0 && heightsInOrder) {
        int64_t thin = -1, near = lineCount;
        while (near - thin > 1) {
            const int64_t middle = thin + (near - thin) / 2;
            const bool nearFilled = Real(lineAt(advanceLines(y, h, middle)).height) > minFilledHeightPx / 2;
            (nearFilled ? near : thin) = middle;
        }
        constexpr int64_t kMarginLines = 4;
        g.firstLine = int(std::max<int64_t>(0, near - kMarginLines));
        y = advanceLines(y, h, g.firstLine);
    }
    if (!mayStop)
        g.lines.reserve(size_t(lineCount));
    for (int i = g.firstLine; i < lineCount; ++i) {
        const LineGeometry line = lineAt(y);
        if (mayStop && g.result && Real(line.corners.upperLeft.y) >= bottom)
            break;
        g.result = g.result || line.filled;
        g.lines.push_back(line);
        y = addLine(y, h);
    }
    return g;
}

} // namespace crawl
