// Where each line of the crawl lands: the trapezoid of every line for a rectangle, an
// angle, a position, a line count and a measured text block. No drawing here.
#pragma once

#include "gfx/Geometry.h"

#include <cstdint>
#include <vector>

namespace crawl {

// The depth compression's factor, the smallest warped height that is filled, the
// tolerance of the zero-slope test, and the warp's flatness.
inline constexpr long double kDepthFactor = 0.66L;
inline constexpr long double kMinFilledHeightPx = 1.6L;
inline constexpr long double kZeroSlope = 1e-16L;
inline constexpr float kFlatnessPx = 0.5f;

struct LineGeometry {
    gfx::RectF source;  // the line's box in the unwarped layout
    gfx::Quad corners;  // where that box lands
    float height = 0;   // lower corners' y less upper corners' y
    bool filled = false;
};

// How depth is drawn. The curve compresses each line's distance u above the bottom edge
// to 0.66·u·atan2(V, u), so that far lines crowd toward 0.66·V and thin out fast (the
// demo's look). The plane is a camera looking at a tilted plane: the projective map
// u' = V·u / (u + V / s) with the same vanishing point and the same scale s at the
// bottom edge, so far lines keep more of their height, as a plane's do.
enum class Perspective { Curve, Plane };

struct CrawlGeometry {
    float lineHeight = 0;  // h
    float centreX = 0;     // CX
    float slope = 0;       // k
    float vanishing = 0;   // V
    Perspective perspective = Perspective::Curve;
    int firstLine = 0;  // the text's line that lines[0] is; those before it are too thin to fill
    std::vector<LineGeometry> lines;
    bool result = false;  // at least one line is filled
};

// The slope k of the lines' sides (each trapezoid's sides lie on lines through the
// vanishing point, V = k · half the width above the bottom edge). An upright stroke
// `dx` from the middle of a block `bw` wide leans by 2·dx / (bw·k) across for each pixel
// down, wherever the line is: the perspective's own lean, in the curve as in the plane.
float sideSlope(const gfx::RectI& rect, float angleDeg);

// The scale at which a line at the bottom edge is drawn upright (the depth map's slope
// there): 0.66·π/2 when the crawl leans back, 1 when it does not. A block as wide as the
// frame's width over it keeps its letters' proportions at the bottom edge.
long double bottomScale(float angleDeg);

// The width of a block whose letters keep their proportions `risePx` above the bottom
// edge: there the depth map draws them as much narrower as it draws them shorter. Letters
// shrink in both directions as they rise, not quite alike, so they are upright at one
// height only; the middle of a capital standing on the bottom line is the one that counts.
float uprightBlockWidth(const gfx::RectI& rect, float angleDeg, Perspective perspective, float risePx);

// Which lines a layout lists: all of them, or only those that can still matter for a
// frame: it starts near the first line thick enough to fill (the thinner ones before it,
// risen toward the horizon, are left out: see firstLine) and stops once the result is
// true and a line begins below the bottom edge, since every later line lies further below
// and cannot change the result. Its cost grows with the lines in view, not the text's.
enum class LineExtent { All, UntilSettled };

// The geometry of one frame. Every formula is evaluated in extended precision from the
// single-precision values it names, and each stored value is rounded to single
// precision. A zero slope (or no lines) gives no lines and a false result. A line is
// filled when its warped height exceeds `minFilledHeightPx` (the demo's 1.6).
CrawlGeometry layoutCrawl(const gfx::RectI& rect, float angleDeg, float positionPct, int lineCount,
                          gfx::SizeF block, LineExtent extent = LineExtent::All,
                          long double minFilledHeightPx = kMinFilledHeightPx,
                          Perspective perspective = Perspective::Curve);

// How far the crawl rises per tick, in percent of the crawl area's height.
inline constexpr long double kDefaultStepPct = 0.3L;

// The top of the line `count` lines below one at `y`, for lines `h` high: exactly what
// `count` additions of h, each rounded to single precision, give, without making each.
float advanceLines(float y, float h, int64_t count);

// Position after one tick: `stepPct` more, the sum rounded to single precision.
float advancePosition(float positionPct, long double stepPct = kDefaultStepPct);

} // namespace crawl
