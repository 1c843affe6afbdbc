// The crawl's per-line trapezoids, checked number by number against worked figures.
#include "crawl/CrawlGeometry.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <iomanip>
#include <limits>

using crawl::layoutCrawl;

namespace {

constexpr gfx::RectI kRect{0, 0, 384, 241};
// Three lines of 28 px, narrower than the frame by 84, which leaves 42 on each side.
constexpr gfx::SizeF kBlock{300, 84};

struct Corners {
    float ulx, uly, urx, ury, llx, lly, lrx, lry, height;
};

// Takes the wanted figures in the order of the fields of `Corners`: both upper corners, both lower
// corners, then the height between the two edges.
void expectCorners(const crawl::LineGeometry& line, const Corners& want)
{
    constexpr float kTolerance = 0.0015f;  // three decimals
    EXPECT_NEAR(line.corners.upperLeft.x, want.ulx, kTolerance);
    EXPECT_NEAR(line.corners.upperLeft.y, want.uly, kTolerance);
    EXPECT_NEAR(line.corners.upperRight.x, want.urx, kTolerance);
    EXPECT_NEAR(line.corners.upperRight.y, want.ury, kTolerance);
    EXPECT_NEAR(line.corners.lowerLeft.x, want.llx, kTolerance);
    EXPECT_NEAR(line.corners.lowerLeft.y, want.lly, kTolerance);
    EXPECT_NEAR(line.corners.lowerRight.x, want.lrx, kTolerance);
    EXPECT_NEAR(line.corners.lowerRight.y, want.lry, kTolerance);
    EXPECT_NEAR(line.height, want.height, kTolerance);
}

} // namespace

TEST(CrawlGeometry, WorkedExampleAtPosition50)
{
    // Position is a percentage of the frame's height that the block's top has risen from the
    // bottom edge: at 50 it stands at 241 / 2 = 120.5, and the other lines follow at steps of 28.
    const auto g = layoutCrawl(kRect, 35, 50, 3, kBlock);
    EXPECT_FLOAT_EQ(g.lineHeight, 28);
    EXPECT_FLOAT_EQ(g.centreX, 192);
    EXPECT_NEAR(g.slope, 1.376358f, 1e-5f);
    // The slope times half the frame's width, 1.376358 * 192: the height above the bottom edge at
    // which the two sides would meet.
    EXPECT_NEAR(g.vanishing, 264.261f, 1e-3f);
    ASSERT_EQ(g.lines.size(), 3u);
    const float sourceYs[] = {120.5f, 148.5f, 176.5f};
    // Each corner lies on one of the two sloping sides. The first upper edge is 241 - 150.099 =
    // 90.901 above the bottom, so its left end is 90.901 / 1.376358 = 66.044 in from the left, and
    // its right end mirrors that at 384 - 66.044 = 317.956. Heights grow from line to line because
    // lower lines are nearer the viewer.
    const Corners corners[] = {
        {66.044f, 150.099f, 317.956f, 150.099f, 54.740f, 165.659f, 329.260f, 165.659f, 15.559f},
        {54.740f, 165.659f, 329.260f, 165.659f, 41.179f, 184.322f, 342.821f, 184.322f, 18.664f},
        {41.179f, 184.322f, 342.821f, 184.322f, 25.091f, 206.466f, 358.909f, 206.466f, 22.144f},
    };
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const auto& line = g.lines[i];
        EXPECT_FLOAT_EQ(line.source.x, 42);
        EXPECT_FLOAT_EQ(line.source.y, sourceYs[i]);
        EXPECT_FLOAT_EQ(line.source.width, 300);
        EXPECT_FLOAT_EQ(line.source.height, 28);
        expectCorners(line, corners[i]);
        EXPECT_TRUE(line.filled);
    }
    EXPECT_TRUE(g.result);
}

TEST(CrawlGeometry, ConsecutiveLinesShareAnEdge)
{
    const auto g = layoutCrawl(kRect, 35, 50, 3, kBlock);
    for (size_t i = 0; i + 1 < g.lines.size(); ++i) {
        // Exact equality rather than a tolerance: if neighbours rounded their common edge
        // differently, a gap or an overlap could show between them.
        EXPECT_EQ(g.lines[i].corners.lowerLeft, g.lines[i + 1].corners.upperLeft);
        EXPECT_EQ(g.lines[i].corners.lowerRight, g.lines[i + 1].corners.upperRight);
    }
}

TEST(CrawlGeometry, PositionZeroStartsOnTheBottomEdge)
{
    const auto g = layoutCrawl(kRect, 35, 0, 3, kBlock);
    ASSERT_EQ(g.lines.size(), 3u);
    // On the bottom edge the sides have not yet moved inward, so the 300 px wide line is stretched
    // over the full 384 px.
    EXPECT_FLOAT_EQ(g.lines[0].corners.upperLeft.x, 0);
    EXPECT_FLOAT_EQ(g.lines[0].corners.upperLeft.y, 241);
    EXPECT_FLOAT_EQ(g.lines[0].corners.upperRight.x, 384);
    EXPECT_NEAR(g.lines[0].corners.lowerLeft.y, 271.979f, 1.5e-3f);
    // The whole block is still at or below the bottom edge here. Filling depends on a line's
    // height and not on whether it is in view, so the result stays true at the very start of a
    // pass.
    for (const auto& line : g.lines)
        EXPECT_TRUE(line.filled);
    EXPECT_TRUE(g.result);
}

TEST(CrawlGeometry, ResultAroundTheEndOfAPass)
{
    struct Row {
        const char* shows;
        float angle, position;
        bool result;
    };
    // The result is true as long as at least one line is filled. Lines shrink as they rise, so the
    // last line is the one that decides where each pair of rows changes over.
    const Row rows[] = {
        {"35 degrees: last filled position", 35, 222, true},
        {"35 degrees: first empty position", 35, 223, false},
        {"22 degrees: lines above the top edge still filled", 22, 480, true},
        {"22 degrees: first empty position", 22, 481, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.shows);
        EXPECT_EQ(layoutCrawl(kRect, row.angle, row.position, 3, kBlock).result, row.result);
    }
    // The last line is 1.613 high at 222, just over the limit of 1.6. One position later it is
    // 1.594, and the two above it are thinner still, so nothing is filled.
    const auto at222 = layoutCrawl(kRect, 35, 222, 3, kBlock);
    EXPECT_NEAR(at222.lines[2].height, 1.613f, 1e-3f);
    const auto at223 = layoutCrawl(kRect, 35, 223, 3, kBlock);
    const float heights[] = {1.206f, 1.383f, 1.594f};
    for (size_t i = 0; i < 3; ++i)
        EXPECT_NEAR(at223.lines[i].height, heights[i], 1e-3f);
    // The first line has already left through the top edge while the result is still true, so
    // leaving the frame does not by itself end a pass.
    EXPECT_LT(layoutCrawl(kRect, 22, 480, 3, kBlock).lines[0].corners.upperLeft.y, 0);
}

TEST(CrawlGeometry, FlatWhenTheAngleIsNotPositive)
{
    // Zero and negative angles share one expected figure: the lines keep their own tops and their
    // 28 px height, with no narrowing, but are still stretched to the frame's full width.
    for (const float angle : {0.0f, -10.0f, -35.0f}) {
        SCOPED_TRACE(angle);
        const auto g = layoutCrawl(kRect, angle, 50, 3, kBlock);
        ASSERT_EQ(g.lines.size(), 3u);
        expectCorners(g.lines[0], {0, 120.5f, 384, 120.5f, 0, 148.5f, 384, 148.5f, 28});
        EXPECT_TRUE(g.result);
    }
}

TEST(CrawlGeometry, NothingToDraw)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Row {
        const char* shows;
        gfx::RectI rect;
        float angle, position;
        int lines;
    };
    // Each row spoils one input and keeps the others usable, so a failure points to the input that
    // was not handled.
    const Row rows[] = {
        {"angle 90 has zero slope", kRect, 90, 50, 3},
        {"a rectangle of height 0", {0, 0, 384, 0}, 35, 50, 3},
        {"no lines", kRect, 35, 50, 0},
        {"angle not a number", kRect, nan, 50, 3},
        {"angle infinite", kRect, inf, 50, 3},
        {"position not a number", kRect, 35, nan, 3},
        {"position infinite", kRect, 35, inf, 3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.shows);
        const auto g = layoutCrawl(row.rect, row.angle, row.position, row.lines, kBlock);
        EXPECT_FALSE(g.result);
        // The result alone would not show a line marked as filled by mistake. For the row without
        // lines this loop has nothing to check, and the result carries the test.
        for (const auto& line : g.lines)
            EXPECT_FALSE(line.filled);
    }
}

TEST(CrawlGeometry, TheThresholdComparesInExtendedPrecision)
{
    // A one-line block 1.6 high warps to just above the extended 1.6 (1.6 rounded to
    // single precision) and is filled; one a step of single precision lower is not.
    struct Row {
        const char* shows;
        float blockHeight;
        bool filled;
    };
    const Row rows[] = {
        {"1.6 in single precision is filled", 1.6f, true},
        {"the float below it is not", std::nextafter(1.6f, 0.0f), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.shows);
        // Angle 0 keeps heights as they are, and position 100 in a frame 1 px high puts the
        // block's top at 0. The lower edge is then the block height itself, so no rounding in a
        // sum blurs the one-step difference being tested.
        const auto g = crawl::layoutCrawl({0, 0, 50, 1}, 0, 100, 1, {10, row.blockHeight});
        ASSERT_EQ(g.lines.size(), 1u);
        // Checks the height against the limit in the wider type first, so a failure tells whether
        // the height or the `filled` flag is off.
        EXPECT_EQ(static_cast<long double>(g.lines[0].height) > crawl::kMinFilledHeightPx, row.filled)
            << "height " << std::setprecision(9) << g.lines[0].height;
        EXPECT_EQ(g.lines[0].filled, row.filled);
        EXPECT_EQ(g.result, row.filled);
    }
}

TEST(CrawlPosition, DriftsAsSinglePrecisionSums)
{
    float position = 0;
    int firstAbove100 = 0;
    float valueAbove100 = 0;
    // Runs past the expected tick 334, so a step that is slightly too small still crosses 100
    // within the loop and is reported with its tick.
    for (int tick = 1; tick <= 400; ++tick) {
        position = crawl::advancePosition(position);
        if (tick == 10) {
            EXPECT_FLOAT_EQ(position, 2.9999998f);
        }
        if (tick == 100) {
            EXPECT_FLOAT_EQ(position, 29.999971f);
        }
        if (firstAbove100 == 0 && position > 100) {
            firstAbove100 = tick;
            valueAbove100 = position;
        }
    }
    EXPECT_EQ(firstAbove100, 334);
    // The exact sum would be 334 * 0.3 = 100.2. The difference of 0.00026 is far more than the
    // four float steps this comparison allows, so computing the position as ticks times the step
    // would fail here.
    EXPECT_FLOAT_EQ(valueAbove100, 100.20026f);
}

// Skipping runs of additions must give the very float a loop of them gives: across binade
// edges, from negative tops through zero, with steps that tie and steps far larger than y.
TEST(CrawlGeometry, AdvancingManyLinesEqualsAddingThemOneByOne)
{
    struct Case {
        const char* shows;
        float y, h;
    } const cases[] = {
        {"a typical line height from the bottom edge", 241.0f, 28.0f / 3.0f},
        {"tops far above the frame, rising through zero", -123456.7f, 19.3757f},
        {"a height that is a power of two", -1000.0f, 16.0f},
        {"a height with a half-ulp tail at large tops", 8388607.0f, 1.5f},
        {"a height whose tail ties through a whole binade", -2.1e6f, 16.125f},
        {"an odd height whose tail ties", 1.0e6f, 19.0625f},
        {"a tiny height against large tops", 3.0e6f, 0.0123f},
        {"a height far larger than the top", 1e-3f, 4096.25f},
    };
    for (const Case& c : cases) {
        float looped = c.y;
        for (int64_t n = 0; n <= 60000; ++n) {
            // Compared before the addition, so n = 0 must return the starting top unchanged. The
            // first 40 counts are all checked, then every 499th, which keeps a run of 60000
            // additions affordable.
            if (n % 499 == 0 || n < 40) {
                ASSERT_EQ(crawl::advanceLines(c.y, c.h, n), looped) << c.shows << ", after " << n << " lines";
            }
            // The sum is cut back to a float on every turn. Carrying the wider value along would
            // lose the rounding that the skipping has to reproduce.
            looped = float((long double)(looped) + (long double)(c.h));
        }
    }
}

// Leaving out the lines risen too thin to fill changes nothing that is drawn: every listed
// line is where the full layout puts it, and none left out is filled.
TEST(CrawlGeometry, SettledLayoutLeavesOutOnlyUnfilledLines)
{
    struct Case {
        const char* shows;
        int lines;
        float angle, position;
        gfx::RectI rect = kRect;
        float lineHeight = 28;
    } const cases[] = {
        {"a short text at its start", 20, 35, 0},
        {"a short text in mid-pass", 20, 35, 60},
        {"a long text far into its pass", 20000, 35, 9000},
        {"a long text at a steep angle", 20000, 80, 4000},
        {"a long text at a shallow angle", 20000, 5, 30000},
        // Found by fuzzing: V near 1.6e8, where heights come in steps of 8 px.
        {"a huge frame at an angle near 0, far into its pass", 9, 0.009266376f, 1348169, {-28672, 69, 0, 16968}, 8.25f},
    };
    for (const Case& c : cases) {
        // The block grows with the number of lines, so each line keeps exactly the case's height.
        const gfx::SizeF block{300, c.lineHeight * float(c.lines)};
        const auto all = layoutCrawl(c.rect, c.angle, c.position, c.lines, block);
        const auto settled =
            layoutCrawl(c.rect, c.angle, c.position, c.lines, block, crawl::LineExtent::UntilSettled);
        EXPECT_EQ(settled.result, all.result) << c.shows;
        // `firstLine` is the index, in the full layout, of the first line that is listed;
        // everything before it was left out and must have been too thin to fill.
        for (int i = 0; i < settled.firstLine; ++i)
            EXPECT_FALSE(all.lines[size_t(i)].filled) << c.shows << ", line " << i;
        for (size_t i = 0; i < settled.lines.size(); ++i) {
            const auto& want = all.lines[size_t(settled.firstLine) + i];
            // Compared exactly, so jumping over the risen lines has to reach the same floats as
            // laying out every line.
            EXPECT_EQ(settled.lines[i].corners.upperLeft.y, want.corners.upperLeft.y) << c.shows << ", line " << i;
            EXPECT_EQ(settled.lines[i].corners.lowerRight.x, want.corners.lowerRight.x) << c.shows << ", line " << i;
            EXPECT_EQ(settled.lines[i].source.y, want.source.y) << c.shows << ", line " << i;
        }
        // A short text may be listed whole, but 20000 lines must come down to fewer than 1000. At
        // position 9000 the block has risen 90 frame heights, about 775 lines, so over 19000 are
        // still below the frame; leaving out only the risen ones would not meet this bound.
        EXPECT_LT(settled.lines.size(), size_t(c.lines < 1000 ? c.lines + 1 : c.lines / 20))
            << c.shows << ": only the lines in view";
    }
}

// The plane is one projective map of the whole block: the line edges' heights above the
// bottom keep their cross-ratio, which the curve does not; at the bottom edge it scales
// as bottomScale says, and far up its lines keep more height than the curve's.
TEST(CrawlGeometry, ThePlaneIsOneProjectiveMap)
{
    constexpr gfx::RectI kFrame{0, 0, 1920, 1080};
    constexpr int kLines = 40;
    constexpr gfx::SizeF kTall{1850, 90 * kLines};
    // The cross-ratio of four points on a line is unchanged by every projective map, so it can be
    // compared before and after the warp without knowing the map itself.
    const auto crossRatio = [](double a, double b, double c, double d) { return ((c - a) * (d - b)) / ((c - b) * (d - a)); };
    // The extent and the fill limit are spelled out only to reach the last argument.
    const auto plane = layoutCrawl(kFrame, 35, 150, kLines, kTall, crawl::LineExtent::All, crawl::kMinFilledHeightPx,
                                   crawl::Perspective::Plane);
    const auto curve = layoutCrawl(kFrame, 35, 150, kLines, kTall);
    ASSERT_EQ(plane.lines.size(), size_t(kLines));
    // Four edges far apart, all in view: the tops of lines `first`, +6 and +12, and the
    // bottom of +12.
    for (const int first : {0, 2, 4}) {
        SCOPED_TRACE(first);
        // Heights above the bottom edge of the four chosen line edges, taken from the flat block
        // when `source` is true and from the warped corners otherwise.
        const auto rises = [&](const crawl::CrawlGeometry& g, bool source) {
            std::array<double, 4> out{};
            for (int i = 0; i < 3; ++i) {
                const auto& line = g.lines[size_t(first + 6 * i)];
                out[size_t(i)] = 1080.0 - (source ? line.source.y : line.corners.upperLeft.y);
            }
            const auto& last = g.lines[size_t(first + 12)];
            out[3] = 1080.0 - (source ? last.source.y + last.source.height : last.corners.lowerLeft.y);
            return out;
        };
        const auto u = rises(plane, true), onPlane = rises(plane, false), onCurve = rises(curve, false);
        // For the first group the flat edges stand 1620, 1080, 540 and 450 above the bottom, which
        // gives 14/13, about 1.077.
        const double want = crossRatio(u[0], u[1], u[2], u[3]);
        EXPECT_NEAR(crossRatio(onPlane[0], onPlane[1], onPlane[2], onPlane[3]) / want, 1.0, 1e-3);
        // The curve has to miss by at least five times the tolerance given to the plane; otherwise
        // the check above could not tell the two apart.
        EXPECT_GT(std::fabs(crossRatio(onCurve[0], onCurve[1], onCurve[2], onCurve[3]) / want - 1.0), 5e-3);
    }
    EXPECT_GT(plane.lines[2].height, 1.5 * curve.lines[2].height) << "far up, the plane's lines are taller";
    // A thin line just above the bottom edge is drawn bottomScale times its height, on both.
    for (const auto perspective : {crawl::Perspective::Curve, crawl::Perspective::Plane}) {
        // The line runs from about 1.08 to 0.08 px above the bottom edge. Over so short a stretch
        // the scale hardly changes, and the lower edge is still almost as wide as the frame.
        const auto g = layoutCrawl(kFrame, 35, 0.1f, 1, {1850, 1}, crawl::LineExtent::All, crawl::kMinFilledHeightPx,
                                   perspective);
        ASSERT_EQ(g.lines.size(), 1u);
        EXPECT_NEAR(g.lines[0].height, double(crawl::bottomScale(35)), 0.01);
        EXPECT_NEAR(g.lines[0].corners.lowerRight.x - g.lines[0].corners.lowerLeft.x, 1920, 3);
    }
}
