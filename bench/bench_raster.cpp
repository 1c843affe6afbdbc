// Rasterisers side by side on the same shapes: the warped, flattened glyph outlines of one
// crawl frame, filled anti-aliased with the even-odd rule into a 32-bpp frame, by ours, by
// Cairo's image surface and by FreeType's gray rasteriser with direct spans.
#include "crawl/CrawlGeometry.h"
#include "crawl/DemoCrawl.h"
#include "crawl/obTrelvin.h"
#include "gfx/Font.h"
#include "gfx/Perspective.h"
#include "gfx/Rasterizer.h"
#include "kit/Cp1251.h"
#include "kit/Resources.h"
#include "kit/TextLines.h"

#include <benchmark/benchmark.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

// coverageOf reads the red channel of pixels in this layout. The Cairo run spells the colour out
// again as 1, 1, 0, so a change here has to be made there too.
const uint32_t kYellow = kit::swapRedAndBlue(crawl::demo::kFont.color);

// A filled line of a frame: one outline per glyph, already warped onto its trapezoid.
using Line = std::vector<gfx::Polyline>;

// Layout, flattening and warping all happen here, before a benchmark's timed loop starts, so the
// times hold filling alone.
std::vector<Line> frameLines(int width, int height)
{
    const std::string text = kit::LoadTextResource("Str1");
    const auto lines = kit::splitLines(text);
    const auto font = gfx::Font::resolve(crawl::fontSpecOf(crawl::demo::kFont));
    // At position 60 and height 1080 the first line's top is (100 - 60) * 1080 / 100 = 432 before
    // the warp, and each line gets an equal share of the measured block's height.
    const auto geometry = crawl::layoutCrawl({0, 0, width, height}, crawl::demo::kAngleDeg, 60, int(lines.size()),
                                             font->measureBlock(kit::decodeCp1251(text)));
    std::vector<Line> shapes;
    for (size_t i = 0; i < geometry.lines.size(); ++i) {
        const auto& line = geometry.lines[i];
        const auto map = gfx::ProjectiveMap::fromRectToQuad(line.source, line.corners);
        if (!line.filled || !map)
            continue;
        Line glyphs;
        for (const auto& glyph : font->layoutLine(kit::decodeCp1251(lines[i]), {geometry.centreX, line.source.y})) {
            // Curves are flattened before the warp. A projective map keeps straight lines
            // straight, so mapping the end points of the segments is enough.
            const gfx::Polyline& outline = font->flattenedGlyph(glyph.index, crawl::kFlatnessPx);
            gfx::Polyline warped;
            for (const gfx::PointF p : outline.points)
                warped.points.push_back(map->map({p.x + glyph.origin.x, p.y + glyph.origin.y}));
            // The warp keeps the number and order of points, so the contour ends still fit.
            warped.contourEnds = outline.contourEnds;
            glyphs.push_back(std::move(warped));
        }
        shapes.push_back(std::move(glyphs));
    }
    return shapes;
}

void sizes(benchmark::internal::Benchmark* b)
{
    b->Args({384, 261})->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMillisecond);
}

// A frame of black pixels, and the coverage drawn into it: the red channel summed in
// whole pixels' worth.
std::vector<uint32_t> blackFrame(int width, int height)
{
    // Opaque black has no red, so an untouched pixel adds nothing to coverageOf.
    return std::vector<uint32_t>(size_t(width) * size_t(height), 0xFF000000u);
}

double coverageOf(const std::vector<uint32_t>& frame)
{
    double sum = 0;
    for (const uint32_t pixel : frame)
        sum += double(pixel >> 16 & 0xFF) / 255.0;
    return sum;
}

// Each line filled as the crawl fills it: all of its glyphs as one even-odd shape.
void fillOurs(gfx::Rasterizer& rasterizer, const std::vector<Line>& lines, std::vector<uint32_t>& frame, int width,
              int height)
{
    for (const Line& line : lines) {
        // The reset starts a new shape for each line, so even-odd crossings are counted within one
        // line and not between lines.
        rasterizer.reset(width, height);
        for (const gfx::Polyline& glyph : line)
            rasterizer.addPolyline(glyph);
        rasterizer.fillEvenOdd({frame.data(), width, height, width}, kYellow);
    }
}

// The coverage a candidate draws must be ours within 1%, or its time is of another
// picture. Returns false (and marks the benchmark) where it is not.
bool sameCoverageAsOurs(benchmark::State& state, const std::vector<Line>& lines, int width, int height,
                        double theirs)
{
    // Ours is drawn once on a fresh black frame, so the candidate must also have been drawn
    // exactly once on black. If ours covers 1000 pixels, 990 to 1010 passes.
    std::vector<uint32_t> frame = blackFrame(width, height);
    gfx::Rasterizer rasterizer;
    fillOurs(rasterizer, lines, frame, width, height);
    const double ours = coverageOf(frame);
    if (std::abs(theirs - ours) <= 0.01 * ours)
        return true;
    state.SkipWithError(("coverage " + std::to_string(theirs) + " against ours " + std::to_string(ours)).c_str());
    return false;
}

void BM_RasterOurs(benchmark::State& state)
{
    const int width = int(state.range(0)), height = int(state.range(1));
    const auto lines = frameLines(width, height);
    std::vector<uint32_t> frame = blackFrame(width, height);
    gfx::Rasterizer rasterizer;
    // The frame is not cleared between iterations: clearing would be timed as well, and the later
    // passes blend over the same picture.
    for (auto _ : state) {
        fillOurs(rasterizer, lines, frame, width, height);
        benchmark::DoNotOptimize(frame.data());
    }
}
BENCHMARK(BM_RasterOurs)->Apply(sizes);

// Cairo the usual way: a path of every glyph of a line, filled once per line.
void BM_RasterCairo(benchmark::State& state)
{
    const int width = int(state.range(0)), height = int(state.range(1));
    const auto lines = frameLines(width, height);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    // Cairo reports a failed creation through the surface's status and not by a null pointer, and
    // the error surface is still destroyed.
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        state.SkipWithError("cairo_image_surface_create failed");
        cairo_surface_destroy(surface);
        return;
    }
    cairo_t* cr = cairo_create(surface);
    auto fillFrame = [&] {
        for (const Line& line : lines) {
            for (const gfx::Polyline& glyph : line) {
                uint32_t start = 0;
                // Contour ends are exclusive: ends 4 and 7 mean points 0 to 3 and then 4 to 6.
                for (const uint32_t end : glyph.contourEnds) {
                    for (uint32_t i = start; i < end; ++i) {
                        const gfx::PointF p = glyph.points[i];
                        (i == start ? cairo_move_to : cairo_line_to)(cr, p.x, p.y);
                    }
                    cairo_close_path(cr);
                    start = end;
                }
            }
            // Filling also clears the current path, so the next line starts from an empty one.
            cairo_fill(cr);
        }
        // Cairo must finish pending drawing before the pixels are read directly through the data
        // pointer.
        cairo_surface_flush(surface);
    };
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
    cairo_set_source_rgb(cr, 1, 1, 0);
    fillFrame();
    // An error stays in the context once it occurs, so one check after the whole frame covers the
    // calls before it.
    bool ok = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
    if (!ok) {
        state.SkipWithError(cairo_status_to_string(cairo_status(cr)));
    } else {
        const auto* data = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface));
        std::vector<uint32_t> frame(size_t(width) * size_t(height));
        // Cairo gives the stride in bytes; dividing by 4 makes it pixels, and the rows are then
        // copied into the packed frame.
        const int stride = cairo_image_surface_get_stride(surface) / 4;
        for (int y = 0; y < height; ++y)
            std::copy_n(data + size_t(y) * size_t(stride), width, frame.begin() + ptrdiff_t(y) * width);
        ok = sameCoverageAsOurs(state, lines, width, height, coverageOf(frame));
    }
    if (ok) {
        for (auto _ : state) {
            fillFrame();
            benchmark::DoNotOptimize(cairo_image_surface_get_data(surface));
        }
    }
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}
BENCHMARK(BM_RasterCairo)->Apply(sizes);

struct SpanTarget {
    uint32_t* pixels;
    int width;
    int height;
};

// FreeType hands spans bottom-up in its y; each is blended like our fill blends.
void blendSpans(int y, int count, const FT_Span* spans, void* user)
{
    auto* target = static_cast<SpanTarget*>(user);
    const int row = target->height - 1 - y;
    if (row < 0 || row >= target->height)
        return;
    uint32_t* line = target->pixels + size_t(row) * target->width;
    for (int i = 0; i < count; ++i) {
        // Coverage 0 to 255 becomes a weight of 0 to 256, so that the shift by 8 is exact at both
        // ends: 255 gives 256 and replaces the pixel, 128 gives 129.
        const uint32_t alpha = spans[i].coverage + (spans[i].coverage >> 7);
        for (int x = spans[i].x; x < spans[i].x + spans[i].len && x < target->width; ++x) {
            const uint32_t d = line[x];
            // Red and blue are blended in one multiplication. The weights add up to 256, so each
            // product fits in 16 bits and blue cannot carry into red.
            const uint32_t rb = ((kYellow & 0xFF00FF) * alpha + (d & 0xFF00FF) * (256 - alpha)) >> 8;
            const uint32_t g = ((kYellow & 0xFF00) * alpha + (d & 0xFF00) * (256 - alpha)) >> 8;
            line[x] = 0xFF000000u | (rb & 0xFF00FF) | (g & 0xFF00);
        }
    }
}

// A glyph as FreeType takes it: 26.6 fixed point, y up, even-odd by flag.
struct FtGlyph {
    std::vector<FT_Vector> points;
    std::vector<char> tags;
    std::vector<short> ends;
    FT_Outline outline{};
};

// FreeType the usual way: one outline per glyph, rendered to direct spans, every
// return checked.
void BM_RasterFreeType(benchmark::State& state)
{
    const int width = int(state.range(0)), height = int(state.range(1));
    const auto lines = frameLines(width, height);
    FT_Library library = nullptr;
    if (const FT_Error error = FT_Init_FreeType(&library)) {
        state.SkipWithError(("FT_Init_FreeType failed: error " + std::to_string(error)).c_str());
        return;
    }
    std::vector<FtGlyph> glyphs;
    for (const Line& line : lines) {
        for (const gfx::Polyline& shape : line) {
            FtGlyph& glyph = glyphs.emplace_back();
            for (const gfx::PointF p : shape.points) {
                // One pixel is 64 units, so 10.5 becomes 672. The clamp limits points warped far
                // outside the frame to 1,920,000 units either way.
                const auto fixed = [](float v) { return FT_Pos(std::clamp(v, -30000.0f, 30000.0f) * 64); };
                // The flip is undone in blendSpans: at height 1080, y 1000 becomes 80, the top of
                // FreeType's row 79, which maps back to row 1080 - 1 - 79 = 1000.
                glyph.points.push_back({fixed(p.x), fixed(float(height) - p.y)});
                glyph.tags.push_back(FT_CURVE_TAG_ON);
            }
            // FreeType wants the index of a contour's last point, so an exclusive end of 4 is
            // stored as 3. Indices and counts must fit in a short.
            for (const uint32_t end : shape.contourEnds)
                glyph.ends.push_back(short(end - 1));
        }
    }
    // The outlines hold raw pointers into the glyphs' vectors, so they are built only once those
    // have stopped growing.
    for (FtGlyph& glyph : glyphs)
        glyph.outline = FT_Outline{short(glyph.ends.size()), short(glyph.points.size()), glyph.points.data(),
                                   glyph.tags.data(), glyph.ends.data(), FT_OUTLINE_EVEN_ODD_FILL};
    std::vector<uint32_t> frame = blackFrame(width, height);
    SpanTarget target{frame.data(), width, height};
    FT_Raster_Params params{};
    // Direct mode sends spans to the callback instead of a bitmap. The clip box keeps their x from
    // going below 0, which blendSpans does not test itself.
    params.flags = FT_RASTER_FLAG_AA | FT_RASTER_FLAG_DIRECT | FT_RASTER_FLAG_CLIP;
    params.gray_spans = blendSpans;
    params.user = &target;
    params.clip_box = {0, 0, width, height};
    auto renderFrame = [&]() -> FT_Error {
        // Each glyph is a shape of its own here, so an overlap of two glyphs is painted twice,
        // where one even-odd shape per line would leave it empty.
        for (FtGlyph& glyph : glyphs) {
            if (const FT_Error error = FT_Outline_Render(library, &glyph.outline, &params))
                return error;
        }
        return 0;
    };
    // This first pass over black is the one compared with ours; later passes deepen the partly
    // covered edge pixels and would no longer match.
    FT_Error error = renderFrame();
    if (error != 0)
        state.SkipWithError(("FT_Outline_Render failed: error " + std::to_string(error)).c_str());
    else if (sameCoverageAsOurs(state, lines, width, height, coverageOf(frame))) {
        for (auto _ : state) {
            if ((error = renderFrame()) != 0) {
                state.SkipWithError(("FT_Outline_Render failed: error " + std::to_string(error)).c_str());
                // SkipWithError does not leave the loop by itself.
                break;
            }
            benchmark::DoNotOptimize(frame.data());
        }
    }
    FT_Done_FreeType(library);
}
BENCHMARK(BM_RasterFreeType)->Apply(sizes);

} // namespace
