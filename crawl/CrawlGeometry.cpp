// The perspective crawl's per-line trapezoids in extended precision.
#include "crawl/CrawlGeometry.h"

#include <cmath>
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

CrawlGeometry layoutCrawl(const gfx::RectI& rect, float angleDeg, float positionPct, int lineCount,
                          gfx::SizeF block, LineExtent extent, long double minFilledHeightPx)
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
    const float S = stored(std::sin(kPi * A / 180) * H);
    const float CX = stored(halfW);
    const float sourceX = stored(Real(CX) - Real(bw) / 2);
    float y = stored((100 - P) * H / 100 + Real(rect.top));
    const float D = stored((90 - A) * halfW / 90);
    const float phi = stored(std::atan2(H - Real(S), halfW - Real(D)));
    const float k = stored(std::tan(Real(phi)));
    g.lineHeight = h;
    g.centreX = CX;
    g.slope = k;
    if (!(std::fabs(Real(k)) > kZeroSlope))  // also true for a slope that is not a number
        return g;
    const float V = stored(halfW * Real(k));
    g.vanishing = V;

    const Real bottom = Real(rect.bottom);
    // Line tops move down from one line to the next when the lines have height and the
    // compression 0.66·u·atan2(V, u) rises with u (V above 0), so a stop is safe only then.
    const bool topsDescend = h > 0 && std::isfinite(h) && (A <= 0 || (V > 0 && std::isfinite(V)));
    const bool mayStop = extent == LineExtent::UntilSettled && topsDescend;
    if (!mayStop)
        g.lines.reserve(size_t(lineCount));
    for (int i = 0; i < lineCount; ++i) {
        float u1 = stored(bottom - Real(y));
        float u2 = stored(Real(u1) - Real(h));
        float w1 = stored(halfW);
        float w2 = w1;
        if (A > 0) {
            u1 = stored(std::atan2(Real(V), Real(u1)) * (kDepthFactor * Real(u1)));
            u2 = stored(std::atan2(Real(V), Real(u2)) * (kDepthFactor * Real(u2)));
            w1 = stored((Real(V) - Real(u1)) / Real(k));
            w2 = stored((Real(V) - Real(u2)) / Real(k));
        }
        const float y1 = stored(bottom - Real(u1));
        const float y2 = stored(bottom - Real(u2));
        if (mayStop && g.result && Real(y1) >= bottom)
            break;
        LineGeometry line;
        line.source = {sourceX, y, bw, h};
        line.corners = {{stored(Real(CX) - Real(w1)), y1},
                        {stored(Real(CX) + Real(w1)), y1},
                        {stored(Real(CX) - Real(w2)), y2},
                        {stored(Real(CX) + Real(w2)), y2}};
        line.height = stored(Real(y2) - Real(y1));
        line.filled = Real(line.height) > minFilledHeightPx;
        g.result = g.result || line.filled;
        g.lines.push_back(line);
        y = stored(Real(y) + Real(h));
    }
    return g;
}

} // namespace crawl
