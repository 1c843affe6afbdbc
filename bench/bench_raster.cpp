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

#include <cmath>
#include <cstring>
#include <vector>

namespace {

const uint32_t kYellow = kit::swapRedAndBlue(crawl::demo::kFont.color);

// One filled line of a frame: its outline, already warped onto its trapezoid.
std::vector<gfx::Polyline> frameShapes(int width, int height)
{
    const std::string text = kit::LoadTextResource("Str1");
    const auto lines = kit::splitLines(text);
    const auto font = gfx::Font::resolve(crawl::fontSpecOf(crawl::demo::kFont));
    const auto geometry = crawl::layoutCrawl({0, 0, width, height}, 35, 60, int(lines.size()),
                                             font->measureBlock(kit::decodeCp1251(text)));
    std::vector<gfx::Polyline> shapes;
    for (size_t i = 0; i < geometry.lines.size(); ++i) {
        const auto& line = geometry.lines[i];
        const auto map = gfx::ProjectiveMap::fromRectToQuad(line.source, line.corners);
        if (!line.filled || !map)
            continue;
        gfx::Polyline shape;
        for (const auto& glyph : font->layoutLine(kit::decodeCp1251(lines[i]), {geometry.centreX, line.source.y})) {
            const gfx::Polyline& outline = font->flattenedGlyph(glyph.index, crawl::kFlatnessPx);
            const auto base = uint32_t(shape.points.size());
            for (const gfx::PointF p : outline.points)
                shape.points.push_back(map->map({p.x + glyph.origin.x, p.y + glyph.origin.y}));
            for (const uint32_t end : outline.contourEnds)
                shape.contourEnds.push_back(base + end);
        }
        shapes.push_back(std::move(shape));
    }
    return shapes;
}

void sizes(benchmark::internal::Benchmark* b)
{
    b->Args({384, 261})->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMillisecond);
}

void BM_RasterOurs(benchmark::State& state)
{
    const int width = int(state.range(0)), height = int(state.range(1));
    const auto shapes = frameShapes(width, height);
    std::vector<uint32_t> frame(size_t(width) * height, 0xFF000000u);
    gfx::Rasterizer rasterizer;
    for (auto _ : state) {
        for (const gfx::Polyline& shape : shapes) {
            rasterizer.reset(width, height);
            rasterizer.addPolyline(shape);
            rasterizer.fillEvenOdd({frame.data(), width, height, width}, kYellow);
        }
        benchmark::DoNotOptimize(frame.data());
    }
}
BENCHMARK(BM_RasterOurs)->Apply(sizes);

void BM_RasterCairo(benchmark::State& state)
{
    const int width = int(state.range(0)), height = int(state.range(1));
    const auto shapes = frameShapes(width, height);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
    cairo_set_source_rgb(cr, 1, 1, 0);
    for (auto _ : state) {
        for (const gfx::Polyline& shape : shapes) {
            uint32_t start = 0;
            for (const uint32_t end : shape.contourEnds) {
                for (uint32_t i = start; i < end; ++i) {
                    const gfx::PointF p = shape.points[i];
                    (i == start ? cairo_move_to : cairo_line_to)(cr, p.x, p.y);
                }
                cairo_close_path(cr);
                start = end;
            }
            cairo_fill(cr);
        }
        cairo_surface_flush(surface);
        benchmark::DoNotOptimize(cairo_image_surface_get_data(surface));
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
        const uint32_t alpha = spans[i].coverage + (spans[i].coverage >> 7);
        for (int x = spans[i].x; x < spans[i].x + spans[i].len && x < target->width; ++x) {
            const uint32_t d = line[x];
            const uint32_t rb = ((kYellow & 0xFF00FF) * alpha + (d & 0xFF00FF) * (256 - alpha)) >> 8;
            const uint32_t g = ((kYellow & 0xFF00) * alpha + (d & 0xFF00) * (256 - alpha)) >> 8;
            line[x] = 0xFF000000u | (rb & 0xFF00FF) | (g & 0xFF00);
        }
    }
}

void BM_RasterFreeType(benchmark::State& state)
{
    const int width = int(state.range(0)), height = int(state.range(1));
    const auto shapes = frameShapes(width, height);
    FT_Library library;
    FT_Init_FreeType(&library);
    // FreeType's outlines: 26.6 fixed point, y up, even-odd by flag.
    std::vector<std::vector<FT_Vector>> points(shapes.size());
    std::vector<std::vector<char>> tags(shapes.size());
    std::vector<std::vector<short>> ends(shapes.size());
    std::vector<FT_Outline> outlines(shapes.size());
    for (size_t s = 0; s < shapes.size(); ++s) {
        for (const gfx::PointF p : shapes[s].points) {
            const auto clampFixed = [](float v) { return FT_Pos(std::clamp(v, -30000.0f, 30000.0f) * 64); };
            points[s].push_back({clampFixed(p.x), clampFixed(float(height) - p.y)});
            tags[s].push_back(FT_CURVE_TAG_ON);
        }
        for (const uint32_t end : shapes[s].contourEnds)
            ends[s].push_back(short(end - 1));
        outlines[s] = FT_Outline{short(ends[s].size()), short(points[s].size()), points[s].data(),
                                 tags[s].data(), ends[s].data(), FT_OUTLINE_EVEN_ODD_FILL};
    }
    std::vector<uint32_t> frame(size_t(width) * height, 0xFF000000u);
    SpanTarget target{frame.data(), width, height};
    FT_Raster_Params params{};
    params.flags = FT_RASTER_FLAG_AA | FT_RASTER_FLAG_DIRECT | FT_RASTER_FLAG_CLIP;
    params.gray_spans = blendSpans;
    params.user = &target;
    params.clip_box = {0, 0, width, height};
    for (auto _ : state) {
        for (FT_Outline& outline : outlines)
            FT_Outline_Render(library, &outline, &params);
        benchmark::DoNotOptimize(frame.data());
    }
    FT_Done_FreeType(library);
}
BENCHMARK(BM_RasterFreeType)->Apply(sizes);

} // namespace
