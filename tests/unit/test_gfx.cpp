// The 2-D layer's properties: flattening stays within tolerance, the warp takes corners to
// corners, filled coverage equals area under the even-odd rule, bitmaps clip and resample.
#include "gfx/Bitmap.h"
#include "gfx/CoverRow.h"
#include "gfx/Font.h"
#include "gfx/ImageWarp.h"
#include "gfx/Path.h"
#include "gfx/Perspective.h"
#include "gfx/Rasterizer.h"
#include "gfx/Soften.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

using gfx::PointF;

namespace {

// Tests flattening, projective mapping, even-odd filling, bitmap drawing and glyph caching by
// comparing results with an independent answer: a distance or area known from geometry, a second
// path to the same result, or exact pixels. The fill tests build their shapes as nested point
// lists, and the area check runs a shape through a rasterizer and turns the pixels back into an
// area. A rasterizer takes its size first, then its shape, then the fill; the banded form takes a
// prepared edge list and a range of rows instead. The helpers keep no state between calls.
double distanceToSegment(PointF p, PointF a, PointF b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len2 = dx * dx + dy * dy;
    // A segment of no length has no direction, so t stays 0 and the distance is taken to a;
    // dividing by len2 would give NaN.
    double t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0;
    // Beyond either end the nearest point is the end itself. For p = (5, 0) and the segment (0, 0)
    // to (2, 0), t is 2.5, clamps to 1, and the distance is 3.
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

gfx::Polyline polygon(std::initializer_list<std::initializer_list<PointF>> contours)
{
    gfx::Polyline out;
    for (const auto& contour : contours) {
        out.points.insert(out.points.end(), contour.begin(), contour.end());
        // Each entry is the index one past a contour's last point, counted over all contours: a
        // square with a square hole gives 4, 8.
        out.contourEnds.push_back(uint32_t(out.points.size()));
    }
    return out;
}

// Sum of coverage over a black surface filled with white, in pixels.
double coveredArea(const gfx::Polyline& shape, int width, int height)
{
    // Starting from black makes the final channel value depend on coverage alone.
    std::vector<uint32_t> pixels(size_t(width) * height, 0xFF000000u);
    gfx::Rasterizer rasterizer;
    rasterizer.reset(width, height);
    rasterizer.addPolyline(shape);
    rasterizer.fillEvenOdd({pixels.data(), width, height, width}, 0xFFFFFF);
    double sum = 0;
    // White over black leaves the coverage in the low byte, so a half-covered pixel ends near 128
    // and adds about 0.5 to the area.
    for (const uint32_t p : pixels)
        sum += double(p & 0xFF) / 255.0;
    return sum;
}

} // namespace

TEST(Flatten, ChordsStayWithinTheTolerance)
{
    // An S-bend, a wide bulge, and a curve about as small as the larger tolerance, for which a
    // single chord can be enough.
    const PointF curves[][4] = {
        {{0, 0}, {10, 40}, {30, -20}, {40, 10}},
        {{0, 0}, {100, 0}, {100, 100}, {0, 100}},
        {{5, 5}, {5.2f, 5.1f}, {5.3f, 5.3f}, {5.5f, 5.2f}},
    };
    for (const float tolerance : {0.5f, 0.1f}) {
        for (const auto& c : curves) {
            gfx::Path path;
            path.moveTo(c[0]);
            path.cubicTo(c[1], c[2], c[3]);
            gfx::Polyline line;
            gfx::flattenInto(path, {0, 0}, tolerance, line);
            // Must stop the test here, since front() and back() need a point to read.
            ASSERT_GE(line.points.size(), 2u);
            // The end points are compared exactly: neighbouring segments of a path meet only if
            // flattening passes them through unrounded.
            EXPECT_EQ(line.points.front(), c[0]);
            EXPECT_EQ(line.points.back(), c[3]);
            // Samples the curve itself at 1001 places and measures from there to the chords, so a
            // bend that was cut short shows up even where every chord vertex lies on the curve.
            for (int i = 0; i <= 1000; ++i) {
                const double t = i / 1000.0, s = 1 - t;
                const PointF p{float(s * s * s * c[0].x + 3 * s * s * t * c[1].x + 3 * s * t * t * c[2].x +
                                     t * t * t * c[3].x),
                               float(s * s * s * c[0].y + 3 * s * s * t * c[1].y + 3 * s * t * t * c[2].y +
                                     t * t * t * c[3].y)};
                double best = 1e9;
                // Written as k + 1 < size so that a short list gives no passes instead of wrapping
                // below zero.
                for (size_t k = 0; k + 1 < line.points.size(); ++k)
                    best = std::min(best, distanceToSegment(p, line.points[k], line.points[k + 1]));
                // The extra 1e-4 allows for rounding the sampled point to float.
                ASSERT_LE(best, tolerance + 1e-4) << "t = " << t;
            }
        }
    }
}

TEST(ProjectiveMap, TakesCornersToCornersAndKeepsLinesStraight)
{
    // A rectangle is x, y, width, height, so this one ends at 42 + 300 = 342 and 120.5 + 28 =
    // 148.5, the corners used below.
    const gfx::RectF source{42, 120.5f, 300, 28};
    // The quad's corners run upper left, upper right, lower left, lower right. That is reading
    // order, not a walk around the edge.
    const gfx::Quad target{{66.044f, 150.099f}, {317.956f, 150.099f}, {54.740f, 165.659f}, {329.260f, 165.659f}};
    const auto map = gfx::ProjectiveMap::fromRectToQuad(source, target);
    ASSERT_TRUE(map);
    const PointF corners[4][2] = {{{42, 120.5f}, target.upperLeft},
                                  {{342, 120.5f}, target.upperRight},
                                  {{42, 148.5f}, target.lowerLeft},
                                  {{342, 148.5f}, target.lowerRight}};
    for (const auto& [from, to] : corners) {
        const PointF p = map->map(from);
        EXPECT_NEAR(p.x, to.x, 1e-3);
        EXPECT_NEAR(p.y, to.y, 1e-3);
    }
    // The middle of the top edge stays on the top edge; points below the rectangle follow
    // the same map and land below the trapezoid.
    EXPECT_NEAR(map->map({192, 120.5f}).y, 150.099f, 1e-3);
    // 160 lies 11.5 below the rectangle's bottom edge at 148.5.
    EXPECT_GT(map->map({192, 160}).y, 165.659f);
}

TEST(ProjectiveMap, MappingManyPointsEqualsMappingEachOne)
{
    // A strong warp, with points in front, behind the horizon, far off and not a number,
    // in an odd count so that the pairwise path and the single tail both run.
    const auto map = gfx::ProjectiveMap::fromRectToQuad({0, 0, 100, 20}, {{45, 0}, {55, 0}, {-400, 20}, {500, 20}});
    ASSERT_TRUE(map);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<PointF> points = {{0, 0},     {50, 10},   {100, 20},  {33.3f, 19.9f}, {50, -40},
                                        {50, -1e6f}, {nan, 5},  {5, nan},   {1e30f, 3},     {-7.25f, 1e4f},
                                        {99, 0.5f}};
    // The offset belongs to the source side: it is added before the mapping, as the single-point
    // call below does by hand.
    const PointF offset{2.5f, -1.25f};
    std::vector<PointF> out(points.size());
    map->mapPoints(points.data(), points.size(), offset, out.data());
    for (size_t i = 0; i < points.size(); ++i) {
        SCOPED_TRACE(i);
        const PointF one = map->map({points[i].x + offset.x, points[i].y + offset.y});
        // NaN never equals itself, so it is matched by kind. Everything else must be equal to the
        // last bit's value, with no tolerance, or a frame would depend on which path mapped a
        // point.
        EXPECT_TRUE(std::isnan(one.x) ? std::isnan(out[i].x) : one.x == out[i].x) << one.x << " " << out[i].x;
        EXPECT_TRUE(std::isnan(one.y) ? std::isnan(out[i].y) : one.y == out[i].y) << one.y << " " << out[i].y;
    }
}

// A rectangle without width or height, a quad collapsed to one point and a corner that is not a
// number must each give an empty result, which callers test before mapping.
TEST(ProjectiveMap, DegenerateInputHasNoMap)
{
    const gfx::Quad square{{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    EXPECT_FALSE(gfx::ProjectiveMap::fromRectToQuad({0, 0, 0, 1}, square));
    EXPECT_FALSE(gfx::ProjectiveMap::fromRectToQuad({0, 0, 1, 0}, square));
    EXPECT_FALSE(gfx::ProjectiveMap::fromRectToQuad({0, 0, 1, 1}, {{0, 0}, {0, 0}, {0, 0}, {0, 0}}));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(gfx::ProjectiveMap::fromRectToQuad({0, 0, 1, 1}, {{nan, 0}, {1, 0}, {0, 1}, {1, 1}}));
}

TEST(Rasterizer, CoverageEqualsArea)
{
    struct Row {
        const char* shows;
        gfx::Polyline shape;
        double area;
    };
    // The areas are worked out by hand. The triangle is 30 * 20 / 2 = 300 and the holed square 400
    // - 100 = 300. Shapes that cross the edge count only their part on the 40 by 40 surface: the
    // square from 30 to 50 keeps 10 * 10, and the huge one covers all 1600 pixels.
    const Row rows[] = {
        {"pixel-aligned square", polygon({{{2, 2}, {12, 2}, {12, 12}, {2, 12}}}), 100},
        {"square off the grid", polygon({{{2.3f, 2.7f}, {12.3f, 2.7f}, {12.3f, 12.7f}, {2.3f, 12.7f}}}), 100},
        {"triangle", polygon({{{1, 1}, {31, 1}, {1, 21}}}), 300},
        {"square with a hole (even-odd)",
         polygon({{{0, 0}, {20, 0}, {20, 20}, {0, 20}}, {{5, 5}, {15, 5}, {15, 15}, {5, 15}}}), 300},
        {"hole wound the same way still a hole",
         polygon({{{0, 0}, {20, 0}, {20, 20}, {0, 20}}, {{5, 5}, {5, 15}, {15, 15}, {15, 5}}}), 300},
        {"half outside to the left", polygon({{{-10, 0}, {10, 0}, {10, 10}, {-10, 10}}}), 100},
        {"outside to the right and below", polygon({{{30, 30}, {50, 30}, {50, 50}, {30, 50}}}), 100},
        {"entirely above", polygon({{{0, -20}, {10, -20}, {10, -5}, {0, -5}}}), 0},
        {"a contour with a non-finite point is left out",
         polygon({{{0, 0}, {10, 0}, {10, 10}, {0, 10}},
                  {{0, 0}, {std::numeric_limits<float>::infinity(), 5}, {0, 10}}}),
         100},
        {"far-off coordinates", polygon({{{-1e7f, -1e7f}, {1e7f, -1e7f}, {1e7f, 1e7f}, {-1e7f, 1e7f}}}), 40 * 40},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.shows);
        // The slack has a fixed part for shapes of no area and a relative part for rounding summed
        // over many pixels: 0.5 for area 0, 1 for 100, 8.5 for 1600.
        EXPECT_NEAR(coveredArea(row.shape, 40, 40), row.area, 0.5 + row.area * 0.005);
    }
}

TEST(Rasterizer, KeepsAPixelCentreOutsideUntouched)
{
    // A background with three different channels shows any stray write, even one of a faint
    // coverage.
    std::vector<uint32_t> pixels(16 * 16, 0xFF102030u);
    gfx::Rasterizer rasterizer;
    rasterizer.reset(16, 16);
    rasterizer.addPolyline(polygon({{{4, 4}, {8, 4}, {8, 8}, {4, 8}}}));
    rasterizer.fillEvenOdd({pixels.data(), 16, 16, 16}, 0xFFFF00);
    EXPECT_EQ(pixels[5 * 16 + 5], 0xFFFFFF00u);
    // Column 8 begins exactly where the square ends, and row 3 below ends exactly where it starts,
    // so neither may receive any colour.
    EXPECT_EQ(pixels[5 * 16 + 8], 0xFF102030u);
    EXPECT_EQ(pixels[3 * 16 + 5], 0xFF102030u);
}

TEST(Rasterizer, BandsOfRowsFillExactlyAsOneGo)
{
    // A star (self-crossing, so the even-odd rule matters) partly off the surface, and a
    // slanted sliver; filled whole and then in bands cut at every kind of place.
    gfx::EdgeList shape;
    // The edges are prepared once and only read by the fills, so every set of cuts works from the
    // same shape.
    shape.reset(48, 40);
    shape.addPolyline(polygon({{{24, -6}, {33.5f, 37.2f}, {1.3f, 10.1f}, {50, 11.7f}, {12.2f, 38.9f}},
                               {{3, 30}, {45.5f, 2.25f}, {46, 3}, {3.5f, 30.9f}}}));
    // Each cut is the end of one band and the start of the next: 7, 8, 9, 31, 40 fills rows 0-6,
    // 7, 8, 9-30 and 31-39. One rasterizer serves all bands, so anything it left over from one
    // would show in the next.
    auto fill = [&](const std::vector<int>& cuts) {
        std::vector<uint32_t> pixels(48 * 40, 0xFF204060u);
        gfx::Rasterizer rasterizer;
        int begin = 0;
        for (const int end : cuts) {
            rasterizer.fillEvenOdd(shape, {pixels.data(), 48, 40, 48}, 0xFFEE00, begin, end);
            begin = end;
        }
        return pixels;
    };
    const std::vector<uint32_t> whole = fill({40});
    // Without this, a fill that drew nothing would pass, as blank surfaces are equal too.
    EXPECT_NE(std::count(whole.begin(), whole.end(), 0xFF204060u), 48 * 40);
    // Every list ends with 40, the surface height; a shorter one would leave the last rows
    // unfilled.
    for (const std::vector<int>& cuts : {std::vector<int>{1, 40}, {20, 40}, {7, 8, 9, 31, 40}, {39, 40}}) {
        SCOPED_TRACE(::testing::PrintToString(cuts));
        EXPECT_EQ(fill(cuts), whole);
    }
}

#if defined(__SSE2__)
// The SIMD kernel and its plain twin blend exactly the same pixels: for every width
// that ends inside a group of four, for windings far above 1 and below -1, for runs of
// zero cells (the fast path), for cells that sum to whole insides, opaque or faded.
TEST(CoverRow, SimdAndPlainAgreePixelForPixel)
{
    // The fixed seed makes a failing trial come back on the next run.
    std::mt19937 random(20261215);
    std::uniform_real_distribution<float> delta(-3.5f, 3.5f);
    std::uniform_int_distribution<int> kind(0, 3);
    std::uniform_int_distribution<uint32_t> colour(0, 0xFFFFFF);
    // Widths 1 to 9 give every remainder after groups of four, with no, one and two full groups
    // before it.
    for (int width = 1; width <= 9; ++width) {
        SCOPED_TRACE(width);
        for (int trial = 0; trial < 2000; ++trial) {
            std::vector<float> cells(static_cast<size_t>(width));
            for (float& cell : cells) {
                // About a quarter of the cells are 0, a quarter are whole numbers from -1 to 2,
                // and the rest are arbitrary fractions.
                const int k = kind(random);
                cell = k == 0 ? 0.0f : k == 1 ? float(kind(random) - 1) : delta(random);
            }
            // Each kernel gets its own copy because it clears the cells it reads; the original
            // stays for the failure message.
            std::vector<float> plainCells = cells, simdCells = cells;
            std::vector<uint32_t> plain(static_cast<size_t>(width)), simd;
            for (uint32_t& pixel : plain)
                pixel = 0xFF000000u | colour(random);
            simd = plain;
            const uint32_t rgb = colour(random);
            // Opaque, or faded as a line near the horizon is.
            const float opacity = trial % 2 == 0 ? 1.0f : float(trial % 97) / 97;
            gfx::coverRowPlain(plainCells.data(), plain.data(), width, rgb, opacity);
            gfx::coverRowSse2(simdCells.data(), simd.data(), width, rgb, opacity);
            ASSERT_EQ(simd, plain) << "cells " << ::testing::PrintToString(cells);
            // Clearing is part of the kernel's contract: a cell left behind would add its winding
            // to whatever row used the buffer next.
            ASSERT_EQ(simdCells, std::vector<float>(size_t(width), 0.0f));
            ASSERT_EQ(plainCells, simdCells);
        }
    }
}
#endif

TEST(Bitmap, ZeroSizeHasNoImageAndDrawsNothing)
{
    // One zero dimension is enough to leave the bitmap without an image, whatever the other is.
    gfx::Bitmap empty(0, 500);
    EXPECT_FALSE(empty.hasImage());
    EXPECT_TRUE(empty.pixels().isEmpty());
    empty.fillRect({0, 0, 10, 10}, 0xFF);
    gfx::Bitmap picture(4, 4);
    picture.fillRect({0, 0, 4, 4}, 0x0000FF);
    empty.draw(picture, 0, 0);
    empty.stretchDraw(picture, {0, 0, 10, 10});
    // The empty bitmap is tried as a source as well. The target has to keep the opaque black it
    // was created with.
    gfx::Bitmap target(8, 8);
    target.draw(empty, 0, 0);
    target.stretchDraw(empty, {0, 0, 8, 8});
    EXPECT_EQ(target.image().pixel(0, 0), 0xFF000000u);
}

TEST(Bitmap, DrawClipsAtTheEdges)
{
    gfx::Bitmap picture(4, 4);
    picture.fillRect({0, 0, 4, 4}, 0xFF0000);  // red
    gfx::Bitmap target(6, 6);
    // The picture would cover columns 4-7 and rows -2 to 1, so only columns 4-5 of rows 0-1 are
    // visible. The black pixels checked below lie just left of and just under that part.
    target.draw(picture, 4, -2);
    EXPECT_EQ(target.image().pixel(4, 0), 0xFFFF0000u);
    EXPECT_EQ(target.image().pixel(5, 1), 0xFFFF0000u);
    EXPECT_EQ(target.image().pixel(3, 0), 0xFF000000u);
    EXPECT_EQ(target.image().pixel(4, 2), 0xFF000000u);
}

TEST(Bitmap, ShrinkingKeepsBrightPointsOfADarkPicture)
{
    QImage stars(90, 90, QImage::Format_RGB32);
    stars.fill(0xFF000000u);
    stars.setPixel(40, 40, 0xFFFFFFFFu);
    gfx::Bitmap picture;
    picture.adopt(stars);
    gfx::Bitmap target(30, 30);
    target.stretchDraw(picture, {0, 0, 30, 30});
    int brightest = 0;
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 30; ++x)
            brightest = std::max(brightest, qRed(target.image().pixel(x, y)));
    }
    // One white pixel among nine gives 255 / 9, about 28; the bound of 20 leaves room for the
    // filter's weights.
    EXPECT_GE(brightest, 20) << "a shrink by 3 averages the star over 9 pixels";
}

// DrawLines places each glyph's cached flattened outline instead of flattening the
// line's whole outline every frame; both must give the same points.
TEST(Font, CachedGlyphsMatchTheLineOutline)
{
    // The made-up family name makes resolve fall back, so the test does not rely on one particular
    // font being installed.
    const auto font = gfx::Font::resolve({"no such family", -27, true, false, 204, 0});
    const std::u16string line = u"Маяк Орбек, 42!";
    const gfx::PointF origin{192, 120.5f};
    gfx::Polyline whole;
    gfx::flattenInto(font->lineOutline(line, origin), {0, 0}, 0.5f, whole);
    gfx::Polyline pieces;
    for (const gfx::PlacedGlyph& glyph : font->layoutLine(line, origin)) {
        // The cached outline is relative to the glyph's own origin, so it can serve every place
        // the glyph appears; the placement is added to each point.
        const gfx::Polyline& cached = font->flattenedGlyph(glyph.index, 0.5f);
        // Taken before the points are appended, because the cached contour ends count from 0
        // within their glyph. With 30 points already present, an end of 12 becomes 42.
        const auto base = uint32_t(pieces.points.size());
        for (const gfx::PointF p : cached.points)
            pieces.points.push_back({p.x + glyph.origin.x, p.y + glyph.origin.y});
        for (const uint32_t end : cached.contourEnds)
            pieces.contourEnds.push_back(base + end);
    }
    ASSERT_EQ(whole.contourEnds, pieces.contourEnds);
    ASSERT_EQ(whole.points.size(), pieces.points.size());
    for (size_t i = 0; i < whole.points.size(); ++i) {
        // Not exact, because the two ways add the glyph's position at different stages and round
        // differently.
        EXPECT_NEAR(whole.points[i].x, pieces.points[i].x, 1e-3f);
        EXPECT_NEAR(whole.points[i].y, pieces.points[i].y, 1e-3f);
    }
    // Centred on the origin's x, the top at its y.
    const auto [left, right] = std::minmax_element(whole.points.begin(), whole.points.end(),
                                                   [](gfx::PointF a, gfx::PointF b) { return a.x < b.x; });
    EXPECT_NEAR((left->x + right->x) / 2, origin.x, 3.0f);
    for (const gfx::PointF p : whole.points)
        EXPECT_GE(p.y, origin.y - 1.0f);
}

// A colour glyph carried onto its line: against Qt's own smooth drawing of the same image
// into the same rectangle, a way of sampling made elsewhere. At its own size and at an
// integer offset every pixel is the image's; scaled up, the inside (away from the edges,
// where Qt repeats the last texel and the warp fades to nothing) matches within rounding.
TEST(ImageWarp, SamplesAsQtsSmoothDrawingDoes)
{
    QImage glyph(8, 8, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            const int alpha = 128 + 127 * ((x + y) % 2);
            glyph.setPixel(x, y, qPremultiply(qRgba(40 * x % 256, 255 - 30 * y, (x * y * 9) % 256, alpha)));
        }
    }
    struct Placement {
        const char* shows;
        gfx::RectF rect;  // where the image goes, in target pixels
        int tolerance;
        int inset;  // pixels of the rectangle's edge left out of the comparison
    };
    for (const Placement& p : {Placement{"its own size, whole pixels", {3, 2, 8, 8}, 0, 0},
                               Placement{"scaled by 2.5", {1, 1, 20, 20}, 2, 3},
                               Placement{"scaled by 3 and 2", {2, 0, 24, 16}, 2, 3}}) {
        SCOPED_TRACE(p.shows);
        QImage warped(28, 24, QImage::Format_RGB32);
        warped.fill(Qt::black);
        QImage drawn = warped.copy();
        const gfx::Quad quad{{p.rect.x, p.rect.y},
                             {p.rect.x + p.rect.width, p.rect.y},
                             {p.rect.x, p.rect.y + p.rect.height},
                             {p.rect.x + p.rect.width, p.rect.y + p.rect.height}};
        const auto map = gfx::ProjectiveMap::fromRectToQuad({0, 0, 8, 8}, quad);
        ASSERT_TRUE(map);
        gfx::warpImage(glyph, {0, 0, 8, 8}, *map,
                       {reinterpret_cast<uint32_t*>(warped.bits()), warped.width(), warped.height(),
                        ptrdiff_t(warped.bytesPerLine() / 4)});
        {
            QPainter painter(&drawn);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(QRectF(p.rect.x, p.rect.y, p.rect.width, p.rect.height), glyph);
        }
        int worst = 0;
        for (int y = int(p.rect.y) + p.inset; y < int(p.rect.y + p.rect.height) - p.inset; ++y) {
            for (int x = int(p.rect.x) + p.inset; x < int(p.rect.x + p.rect.width) - p.inset; ++x) {
                const QRgb a = warped.pixel(x, y), b = drawn.pixel(x, y);
                worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                  std::abs(qBlue(a) - qBlue(b))});
            }
        }
        EXPECT_LE(worst, p.tolerance);
    }
}

// Softened coverage laid on in a colour: each channel p·(255 − a) + colour·a over 255,
// rounded, with a = coverage × gain; the top byte kept. Widths of every remainder of
// four, and a piece that hangs over the target's edges.
TEST(LayCoverage, MixesEachPixelByItsCoverage)
{
    std::mt19937 random(7);
    for (const float gain : {1.0f, 0.37f, 2.5f}) {
        for (const auto& [across, left] : std::initializer_list<std::pair<int, int>>{
                 {1, -2}, {3, -2}, {4, -2}, {7, -2}, {37, -2}, {9, 34}, {12, 31}, {44, -3}}) {
            // (The last three hang over the right edge, the last over both.)
            const int width = 40, height = 6, down = 5, top = 2;
            std::vector<uint32_t> pixels(size_t(width * height)), before;
            for (uint32_t& p : pixels)
                p = uint32_t(random());
            std::vector<uint16_t> cover(size_t(across * down));
            for (uint16_t& c : cover)
                c = random() % 3 == 0 ? 0 : uint16_t(random() % 256);
            before = pixels;
            const uint32_t rgb = 0x30C0F7;
            gfx::layCoverage({pixels.data(), width, height, width}, left, top, across, cover.data(), 0, down, rgb, gain);
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x) {
                    const int cx = x - left, cy = y - top;
                    const bool covered = cx >= 0 && cx < across && cy >= 0 && cy < down;
                    const uint32_t c = covered ? cover[size_t(cy * across + cx)] : 0;
                    const uint32_t a = std::min<uint32_t>(255, uint32_t(std::lround(c * std::lround(gain * 256) / 256.0 + 1e-9)));
                    const uint32_t p = before[size_t(y * width + x)];
                    uint32_t expected = p & 0xFF000000u;
                    for (int shift : {0, 8, 16}) {
                        const double mixed = (((p >> shift) & 0xFF) * (255.0 - a) + ((rgb >> shift) & 0xFF) * a) / 255.0;
                        expected |= uint32_t(std::floor(mixed + 0.5)) << shift;
                    }
                    ASSERT_EQ(pixels[size_t(y * width + x)], expected) << "gain " << gain << ", " << across << " across, at " << x
                                                                       << "," << y << ", coverage " << c;
                }
            }
        }
    }
}

// Half-resolution coverage made whole again: each whole pixel sampled between the four
// half pixels nearest its centre, by the distances (bilinear), the edge held beyond the
// piece (where the frame's edge cut it, the coverage goes on).
TEST(WholeRow, SamplesTheHalfPixelsBilinearly)
{
    std::mt19937 random(11);
    for (const int across : {1, 2, 9, 10, 17, 37})
    for (const int down : {1, 5}) {
    std::vector<uint16_t> cover(size_t(across * down));
    for (uint16_t& c : cover)
        c = uint16_t(random() % 256);
    const auto at = [&](int x, int y) -> double {
        return cover[size_t(std::clamp(y, 0, down - 1) * across + std::clamp(x, 0, across - 1))];
    };
    std::vector<uint16_t> row(size_t(2 * across));
    for (int y = 0; y < 2 * down; ++y) {
        gfx::wholeRow(cover.data(), across, down, y, row.data());
        for (int x = 0; x < 2 * across; ++x) {
            const double u = (x + 0.5) / 2 - 0.5, v = (y + 0.5) / 2 - 0.5;
            const int x0 = int(std::floor(u)), y0 = int(std::floor(v));
            const double fx = u - x0, fy = v - y0;
            const double expected = (1 - fy) * ((1 - fx) * at(x0, y0) + fx * at(x0 + 1, y0)) +
                                    fy * ((1 - fx) * at(x0, y0 + 1) + fx * at(x0 + 1, y0 + 1));
            ASSERT_EQ(row[size_t(x)], uint16_t(std::floor(expected + 0.5))) << x << "," << y << " of " << across << " x " << down;
        }
    }
    }
}
