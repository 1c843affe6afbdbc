// The line renderer: each line's outlines warped onto its trapezoid and filled.
#include "crawl/CrawlGeometry.h"
#include "crawl/obTrelvin.h"
#include "gfx/Perspective.h"
#include "kit/Cp1251.h"
#include "kit/TextLines.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace crawl {

namespace {

// Whether anything of a line can land on the surface. Glyph ink stays within one line
// height of the line's box, so the box grown by that much is mapped; a projective map
// keeps a convex region inside the hull of its mapped corners while the region stays
// in front of the horizon, which the finite corners confirm.
bool mayReachSurface(const gfx::ProjectiveMap& map, const gfx::RectF& box, int width, int height)
{
    const float margin = box.height;
    const gfx::PointF corners[] = {{box.x - margin, box.y - margin},
                                   {box.x + box.width + margin, box.y - margin},
                                   {box.x - margin, box.y + box.height + margin},
                                   {box.x + box.width + margin, box.y + box.height + margin}};
    float left = INFINITY, right = -INFINITY, top = INFINITY, bottom = -INFINITY;
    for (const gfx::PointF corner : corners) {
        if (!map.isInFront(corner))
            return true;
        const gfx::PointF p = map.map(corner);
        left = std::min(left, p.x), right = std::max(right, p.x);
        top = std::min(top, p.y), bottom = std::max(bottom, p.y);
    }
    return right > 0 && bottom > 0 && left < float(width) && top < float(height);
}

} // namespace

gfx::SizeF TOBTrelvin::measuredBlock(const gfx::Font& font, const std::string& text)
{
    // The measurement depends on the text, its encoding and the font alone, so an
    // unchanged triple reuses the last one.
    if (m_scratch.measuredFont != &font || m_scratch.measuredEncoding != Encoding || m_scratch.measuredText != text) {
        m_scratch.measuredBlock = font.measureBlock(kit::decodeText(text, Encoding));
        m_scratch.measuredText = text;
        m_scratch.measuredFont = &font;
        m_scratch.measuredEncoding = Encoding;
    }
    return m_scratch.measuredBlock;
}

CrawlGeometry TOBTrelvin::LinesGeometry(const gfx::Canvas& canvas, const gfx::RectI& rect, const std::string& text,
                                        float angle, float position, LineExtent extent)
{
    const size_t lineCount = kit::splitLines(text).size();
    if (lineCount == 0)
        return {};
    const std::shared_ptr<const gfx::Font> font = gfx::Font::resolve(canvas.font);
    return layoutCrawl(rect, angle, position, int(lineCount), measuredBlock(*font, text), extent);
}

void TOBTrelvin::buildEdges(LineWork& work, std::vector<gfx::PointF>& mapped, int width, int height)
{
    work.edges.reset(width, height);
    for (const auto& [outline, relative] : *work.glyphs) {
        const gfx::PointF origin{work.topCentre.x + relative.x, work.topCentre.y + relative.y};
        mapped.resize(outline->points.size());
        work.map.mapPoints(outline->points.data(), outline->points.size(), origin, mapped.data());
        work.edges.addContours(mapped.data(), outline->contourEnds);
    }
}

const TOBTrelvin::LineLayout& TOBTrelvin::lineLayout(const gfx::Font& font, size_t index, std::string_view line)
{
    std::optional<LineLayout>& layout = m_scratch.layouts[index];
    if (!layout) {
        layout.emplace();
        for (const gfx::PlacedGlyph& glyph : font.layoutLine(kit::decodeText(line, Encoding), {0, 0}))
            layout->emplace_back(&font.flattenedGlyph(glyph.index, kFlatnessPx), glyph.origin);
    }
    return *layout;
}

// Cuts the rows into bands of about equal fill work, for the two parts to take in
// turn; a single band when the work is too small to be worth a second thread. A row
// costs its pixels under each line's bounds and a share of that line's edges.
void TOBTrelvin::cutIntoBands(size_t lineCount, int height)
{
    std::vector<double>& cost = m_scratch.rowCost;
    cost.assign(size_t(height) + 1, 0.0);
    double total = 0;
    for (size_t k = 0; k < lineCount; ++k) {
        const gfx::EdgeList& edges = m_scratch.lines[k].edges;
        const int top = edges.top(), bottom = edges.bottom();
        if (edges.isEmpty() || bottom <= top)
            continue;
        constexpr double kEdgeCost = 6;  // in pixels' worth of coverage work
        const double rows = double(bottom - top);
        const double perRow = double(edges.right() - edges.left()) + kEdgeCost * double(edges.edges().size()) / rows;
        cost[size_t(top)] += perRow;
        cost[size_t(bottom)] -= perRow;
        total += perRow * rows;
    }
    std::vector<int>& bands = m_scratch.bandEnds;
    bands.clear();
    constexpr double kWorthSplitting = 20000;
    constexpr int kBands = 8;
    if (total >= kWorthSplitting) {
        double running = 0, done = 0;
        for (int y = 0; y < height && int(bands.size()) < kBands - 1; ++y) {
            running += cost[size_t(y)];
            done += running;
            if (done >= total * double(bands.size() + 1) / kBands)
                bands.push_back(y + 1);
        }
    }
    bands.push_back(height);
}

bool TOBTrelvin::DrawLines(gfx::Canvas& canvas, const gfx::RectI& rect, const std::string& text, float angle,
                           float position)
{
    const std::vector<std::string_view> lines = kit::splitLines(text);
    if (lines.empty())
        return false;
    const std::shared_ptr<const gfx::Font> font = gfx::Font::resolve(canvas.font);
    const CrawlGeometry geometry =
        layoutCrawl(rect, angle, position, int(lines.size()), measuredBlock(*font, text), LineExtent::UntilSettled);
    const uint32_t rgb = fillRgbOfFontColor(Font.color);
    const gfx::PixelSpan target = canvas.bitmap().pixels();
    if (target.isEmpty())
        return geometry.result;
    // The layouts made earlier hold while the font, the text and the encoding do.
    if (m_scratch.layoutFont.lock() != font || m_scratch.layoutEncoding != Encoding || m_scratch.layoutText != text) {
        m_scratch.layoutFont = font;
        m_scratch.layoutEncoding = Encoding;
        m_scratch.layoutText = text;
        m_scratch.layouts.clear();
    }
    m_scratch.layouts.resize(lines.size());
    // Room for every line up front: the helper reads the list while it is filled in.
    std::vector<LineWork>& work = m_scratch.lines;
    if (work.size() < geometry.lines.size())
        work.resize(geometry.lines.size());
    const std::vector<int>& bands = m_scratch.bandEnds;
    // The work in three stages, shared between this thread (part 0) and the helper
    // (part 1), each part taking the next line or band as it comes free:
    // 1. part 0 alone finds where each drawn line's glyphs go (the font is not shared
    //    between threads), handing the lines out one by one;
    // 2. both turn lines into edges;
    // 3. once every line has its edges, part 0 cuts the rows into bands and both fill
    //    them. Every band is filled line after line in their order, so where lines
    //    overlap the later one still lands on top.
    std::atomic<size_t> handedOut{0}, nextLine{0}, built{0}, nextBand{0};
    std::atomic<bool> allHandedOut{false}, bandsCut{false};
    auto buildLines = [&](int part) {
        for (unsigned rounds = 0;;) {
            size_t k = nextLine.load();
            if (k < handedOut.load()) {
                if (nextLine.compare_exchange_weak(k, k + 1)) {
                    buildEdges(work[k], m_scratch.mapped[part], target.width, target.height);
                    built.fetch_add(1);
                }
            } else if (allHandedOut.load()) {
                if (k >= handedOut.load())
                    return;
            } else {
                gfx::WorkerPair::relax(rounds);
            }
        }
    };
    auto fillBands = [&](int part) {
        for (size_t b; (b = nextBand.fetch_add(1)) < bands.size();) {
            const int begin = b == 0 ? 0 : bands[b - 1];
            for (size_t k = 0; k < handedOut.load(); ++k)
                m_scratch.rasterizers[part].fillEvenOdd(work[k].edges, target, rgb, begin, bands[b]);
        }
    };
    auto task = [&](int part) {
        if (part == 0) {
            size_t drawn = 0;
            for (size_t i = 0; i < geometry.lines.size(); ++i) {
                const LineGeometry& line = geometry.lines[i];
                // A line too thin to fill is not drawn, so its outlines are not needed either.
                if (!line.filled)
                    continue;
                const auto map = gfx::ProjectiveMap::fromRectToQuad(line.source, line.corners);
                if (!map || !mayReachSurface(*map, line.source, target.width, target.height))
                    continue;
                LineWork& next = work[drawn];
                next.map = *map;
                next.glyphs = &lineLayout(*font, i, lines[i]);
                next.topCentre = {geometry.centreX, line.source.y};
                handedOut.store(++drawn);
            }
            allHandedOut.store(true);
            buildLines(0);
            for (unsigned rounds = 0; built.load() < drawn;)
                gfx::WorkerPair::relax(rounds);
            cutIntoBands(drawn, target.height);
            bandsCut.store(true);
        } else {
            buildLines(1);
            for (unsigned rounds = 0; !bandsCut.load();)
                gfx::WorkerPair::relax(rounds);
        }
        fillBands(part);
    };
    // The helper is woken first, so that it is awake by the time the first line is
    // handed out. Small frames and frames without a filled line stay on this thread.
    const bool anyFilled = std::any_of(geometry.lines.begin(), geometry.lines.end(),
                                       [](const LineGeometry& line) { return line.filled; });
    constexpr int64_t kWorthAHelperPx = 32768;
    if (anyFilled && int64_t(target.width) * target.height >= kWorthAHelperPx) {
        m_scratch.workers.run(task);
    } else {
        task(0);
        task(1);
    }
    return geometry.result;
}

} // namespace crawl
