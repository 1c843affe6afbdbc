// The line renderer: the text cache, and a frame's stages shared between two threads.
#include "crawl/LineRenderer.h"

#include "gfx/Soften.h"

#include "gfx/ImageWarp.h"
#include "kit/TextLines.h"

#include <QString>

#include <algorithm>
#include <exception>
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

// Below this many pixels waking the helper costs more than it saves.
constexpr int64_t kWorthAHelperPx = 32768;

// A shadow or a glow this soft (its deviation in pixels) is made at half the resolution:
// the mean of 2 x 2 pixels and the mixing back (9, 3, 3, 1) spread it by a deviation of
// 1.04 pixels of their own, which the softening there leaves out.
constexpr double kHalfSoftenSigmaPx = 1.05;
constexpr double kHalfSpreadVariance = 1.0 / 3 + 0.75;

// Whether two font requests name the same face at the same size: fonts made for them measure
// alike.
bool sameFace(const gfx::FontSpec& a, const gfx::FontSpec& b)
{
    return a.family == b.family && a.heightPx == b.heightPx && a.bold == b.bold && a.italic == b.italic &&
           a.shaped == b.shaped && a.letterSpacingPx == b.letterSpacingPx && a.language == b.language;
}

} // namespace

float horizonOpacity(float heightPx, long double minFilledHeightPx)
{
    const long double span = minFilledHeightPx * (kHorizonFadeHeights - 1);
    if (!(span > 0))
        return 1;
    const long double share = (heightPx - minFilledHeightPx) / span;
    const float t = std::isnan(share) ? 1 : float(std::clamp(share, 0.0L, 1.0L));
    return t * t * (3 - 2 * t);  // smoothstep: no edge where the fade begins
}

std::shared_ptr<const gfx::Font> LineRenderer::fontFor(const gfx::FontSpec& wanted)
{
    if (m_fontUse == FontUse::Shared)
        return gfx::Font::resolve(wanted);
    if (!m_ownFont || !sameFace(m_ownAsked, wanted)) {
        m_ownFont = gfx::Font::load(wanted);
        m_ownAsked = wanted;
    }
    return m_ownFont;
}

void LineRenderer::follow(const std::shared_ptr<const gfx::Font>& font, const gfx::FontSpec& wanted,
                          const std::string& text, const LineSettings& settings)
{
    const float outlineWidth = settings.outline ? settings.outline->widthPx : 0;
    if (m_cache.outlineWidthPx != outlineWidth) {
        m_cache.outlineWidthPx = outlineWidth;
        m_cache.layouts.assign(m_cache.lines.size(), std::nullopt);
        m_cache.outlines.assign(m_cache.lines.size(), std::nullopt);
        m_cache.outlineShapes.assign(m_cache.lines.size(), {});
    }
    const bool sameText = m_cache.encoding == settings.encoding && m_cache.align == settings.align &&
                          m_cache.setBlock == settings.setBlock && m_cache.text == text;
    if (sameText && m_cache.font.lock() == font)
        return;
    if (sameText && sameFace(m_cache.asked, wanted)) {
        // Another copy of the same face: the measurements hold, the glyphs it lends do not.
        m_cache.font = font;
        m_cache.layouts.assign(m_cache.lines.size(), std::nullopt);
        m_cache.outlines.assign(m_cache.lines.size(), std::nullopt);
        m_cache.outlineShapes.assign(m_cache.lines.size(), {});
        m_cache.colours.assign(m_cache.lines.size(), {});
        return;
    }
    m_cache.font = font;
    m_cache.asked = wanted;
    m_cache.encoding = settings.encoding;
    m_cache.align = settings.align;
    m_cache.setBlock = settings.setBlock;
    m_cache.text = text;
    m_cache.lines = kit::splitLines(m_cache.text);
    m_cache.block.reset();
    m_cache.layouts.assign(m_cache.lines.size(), std::nullopt);
    m_cache.outlines.assign(m_cache.lines.size(), std::nullopt);
    m_cache.outlineShapes.assign(m_cache.lines.size(), {});
    m_cache.colours.assign(m_cache.lines.size(), {});
    m_cache.directions.clear();
}

void LineRenderer::releaseOwnFonts()
{
    m_fontUse = FontUse::Shared;
    m_ownFont.reset();
    m_cache.font.reset();
    m_cache.layouts.assign(m_cache.lines.size(), std::nullopt);
    m_cache.outlines.assign(m_cache.lines.size(), std::nullopt);
    m_cache.outlineShapes.assign(m_cache.lines.size(), {});
    m_cache.colours.assign(m_cache.lines.size(), {});
}

gfx::SizeF LineRenderer::block(const gfx::Font& font)
{
    if (!m_cache.block) {
        gfx::SizeF measured = font.measureBlock(kit::decodeText(m_cache.text, m_cache.encoding));
        if (m_cache.setBlock) {
            measured.width = m_cache.setBlock->width;
            measured.height *= m_cache.setBlock->lineSpacing;
        }
        m_cache.block = measured;
    }
    return *m_cache.block;
}

// The last line of a paragraph: the text's last, or one before a line of nothing but
// blanks.
bool LineRenderer::endsParagraph(size_t index) const
{
    if (index + 1 >= m_cache.lines.size())
        return true;
    const std::string_view next = m_cache.lines[index + 1];
    return next.find_first_not_of(" \t") == std::string_view::npos;
}

// A shaped text's paragraph runs right to left when its first strong character does, as
// the bidirectional algorithm has it; the demo's lines all run left to right.
Direction LineRenderer::paragraphDirection(const gfx::Font& font, size_t index)
{
    if (!font.isShaped())
        return Direction::LeftToRight;
    std::vector<std::optional<Direction>>& known = m_cache.directions;
    known.resize(m_cache.lines.size());
    if (known[index])
        return *known[index];
    // Back to the paragraph's start, or to a line of it already judged.
    const auto blank = [&](size_t i) { return m_cache.lines[i].find_first_not_of(" \t") == std::string_view::npos; };
    size_t first = index;
    while (first > 0 && !blank(first - 1) && !known[first - 1])
        --first;
    std::optional<Direction> direction;
    if (first > 0 && !blank(first - 1))
        direction = known[first - 1];
    for (size_t i = first; !direction && i < m_cache.lines.size(); ++i) {
        const std::u16string line = kit::decodeText(m_cache.lines[i], m_cache.encoding);
        for (const char16_t c : line) {
            const QChar::Direction d = QChar(c).direction();
            if (d == QChar::DirL)
                direction = Direction::LeftToRight;
            else if (d == QChar::DirR || d == QChar::DirAL)
                direction = Direction::RightToLeft;
            if (direction)
                break;
        }
        if (endsParagraph(i))
            break;
    }
    for (size_t i = first; i <= index; ++i)
        known[i] = direction.value_or(Direction::LeftToRight);
    return *known[index];
}

const LineRenderer::LineLayout& LineRenderer::lineLayout(const gfx::Font& font, size_t index)
{
    std::optional<LineLayout>& cached = m_cache.layouts[index];
    if (!cached) {
        // Made whole before it is kept: a failure half-way leaves the line to be made again.
        const Direction direction = paragraphDirection(font, index);
        std::vector<gfx::PlacedGlyph> glyphs =
            font.layoutLine(kit::decodeText(m_cache.lines[index], m_cache.encoding), {0, 0},
                            !font.isShaped()                          ? gfx::Font::Paragraph::Auto
                            : direction == Direction::RightToLeft ? gfx::Font::Paragraph::RightToLeft
                                                                      : gfx::Font::Paragraph::LeftToRight);
        if (m_cache.setBlock) {
            alignLine(glyphs, m_cache.setBlock->measure, m_cache.align, !endsParagraph(index), direction,
                      m_cache.setBlock->maxGapGrowth, m_cache.setBlock->maxLetterGrowth);
            // The room more (or less) spacing makes shared above and below the letters.
            const float spacing = m_cache.setBlock->lineSpacing;
            if (spacing != 1 && !m_cache.lines.empty()) {
                const float lineHeight = block(font).height / float(m_cache.lines.size());
                for (gfx::PlacedGlyph& glyph : glyphs)
                    glyph.origin.y += lineHeight * (1 - 1 / spacing) / 2;
            }
        }
        else
            alignLine(glyphs, block(font).width, m_cache.align, !endsParagraph(index), direction);
        LineLayout layout, outlined;
        ColourLayout colours;
        std::vector<gfx::PlacedGlyph> outlinedGlyphs;
        for (const gfx::PlacedGlyph& glyph : glyphs) {
            if (const gfx::ColourGlyph* colour = font.colourGlyph(glyph.index, glyph.face)) {
                colours.emplace_back(colour, glyph.origin);
                continue;
            }
            layout.emplace_back(&font.flattenedGlyph(glyph.index, kFlatnessPx, glyph.face), glyph.origin);
            if (!glyph.blank)
                outlinedGlyphs.push_back(glyph);
        }
        // The line's letters grown as one shape, where neighbours' outlines meet as well.
        if (m_cache.outlineWidthPx > 0) {
            m_cache.outlineShapes[index] = font.outlinedLine(outlinedGlyphs, m_cache.outlineWidthPx, kFlatnessPx);
            outlined.emplace_back(&m_cache.outlineShapes[index], gfx::PointF{0, 0});
        }
        m_cache.colours[index] = std::move(colours);
        m_cache.outlines[index] = std::move(outlined);
        cached = std::move(layout);
    }
    return *cached;
}

// The line's letters grown by the outline's width, at the same places: made with its layout.
const LineRenderer::LineLayout& LineRenderer::outlineLayout(const gfx::Font& font, size_t index)
{
    lineLayout(font, index);
    return *m_cache.outlines[index];
}

CrawlGeometry LineRenderer::geometry(const gfx::FontSpec& wanted, const gfx::RectI& rect, const std::string& text,
                                     const LineSettings& settings, float angle, float position, LineExtent extent)
{
    const std::shared_ptr<const gfx::Font> font = fontFor(wanted);
    follow(font, wanted, text, settings);
    if (m_cache.lines.empty())
        return {};
    return layoutCrawl(rect, angle, position, int(m_cache.lines.size()), block(*font), extent,
                       settings.minFilledHeightPx, settings.perspective);
}

// A frame in three stages, shared between this thread (part 0) and the helper (part 1),
// each part taking the next line or band as it comes free:
// 1. part 0 alone finds where each drawn line's glyphs go (the font is not shared
//    between threads), handing the lines out one by one;
// 2. both turn lines into edges;
// 3. once every line has its edges, part 0 cuts the rows into bands and both fill
//    them. Every band is filled line after line in their order, so where lines
//    overlap the later one still lands on top.
// Part 1 only ever waits for part 0, and part 0 only for lines that part 1 has taken,
// as WorkerPair asks of its parts.
bool LineRenderer::draw(const gfx::FontSpec& wanted, const gfx::PixelSpan& target, const gfx::RectI& rect,
                        const std::string& text, const LineSettings& settings, uint32_t rgb, float angle,
                        float position)
{
    m_drawn.clear(target.width, target.height);
    const std::shared_ptr<const gfx::Font> font = fontFor(wanted);
    follow(font, wanted, text, settings);
    if (m_cache.lines.empty())
        return false;
    const CrawlGeometry geometry = layoutCrawl(rect, angle, position, int(m_cache.lines.size()), block(*font),
                                               LineExtent::UntilSettled, settings.minFilledHeightPx,
                                               settings.perspective);
    if (target.isEmpty())
        return geometry.result;
    // Room for every line up front: the helper reads the list while it is filled in.
    if (m_lines.size() < geometry.lines.size())
        m_lines.resize(geometry.lines.size());
    FrameJob job{geometry, *font, target, rgb, settings, float(bottomScale(angle)), {}, {}, {}, {}, {}, {}};
    // A part that fails (memory that runs out) closes what the other waits for and says
    // so; the failure is thrown again here once both have returned.
    std::exception_ptr failures[2];
    auto part = [&](int index) {
        try {
            if (index == 0) {
                layOutLines(job);
                buildEdges(job, 0);
                job.built.waitFor(job.lines.published(), job.failed);
                if (job.failed.load())
                    return;
                // Under every letter: softened before the bands are handed out to be filled.
                const size_t soft = softLayerCount(job) * job.lines.published();
                if (m_soft.size() < soft)
                    m_soft.resize(soft);
                job.soft.publish(soft);
                job.soft.close();
                softenLayers(job, 0);
                job.softened.waitFor(soft, job.failed);
                if (job.failed.load())
                    return;
                cutIntoBands(job);
            } else {
                buildEdges(job, 1);
                softenLayers(job, 1);
            }
            fillBands(job, index);
        } catch (...) {
            failures[index] = std::current_exception();
            job.failed.store(true);
            job.lines.close();
            job.soft.close();
            job.bands.close();
        }
    };
    // The helper is woken first, so that it is awake by the time the first line is
    // handed out. Part 0 alone does the whole of a small frame or one with no filled line.
    const bool anyFilled = std::any_of(geometry.lines.begin(), geometry.lines.end(),
                                       [](const LineGeometry& line) { return line.filled; });
    if (anyFilled && int64_t(target.width) * target.height >= kWorthAHelperPx)
        m_workers.run(part);
    else
        part(0);
    for (const std::exception_ptr& failure : failures) {
        if (failure)
            std::rethrow_exception(failure);
    }
    paintColourGlyphs(job);
    noteDrawnArea(job);
    return geometry.result;
}

// Every line's edges, and its colour glyphs' warped boxes.
void LineRenderer::noteDrawnArea(FrameJob& job)
{
    for (size_t k = 0; k < job.lines.published(); ++k) {
        const LineWork& work = m_lines[k];
        if (!work.edges.isEmpty())
            m_drawn.addBox({work.edges.left(), work.edges.top(), work.edges.right(), work.edges.bottom()});
        if (work.outlined && !work.outlineEdges.isEmpty())
            m_drawn.addBox({work.outlineEdges.left(), work.outlineEdges.top(), work.outlineEdges.right(),
                            work.outlineEdges.bottom()});
        for (size_t layer = 0; layer < softLayerCount(job); ++layer) {
            const SoftPiece& piece = m_soft[layer * job.lines.published() + k];
            if (piece.across > 0)
                m_drawn.addBox(piece.whole(job.target.width, job.target.height));
        }
        if (work.colours == nullptr)
            continue;
        for (const auto& [glyph, relative] : *work.colours) {
            const float x = work.topCentre.x + relative.x + glyph->box.x, y = work.topCentre.y + relative.y + glyph->box.y;
            float high = INFINITY, low = -INFINITY;
            bool behind = false;
            for (const gfx::PointF corner : {gfx::PointF{x, y}, gfx::PointF{x + glyph->box.width, y},
                                             gfx::PointF{x, y + glyph->box.height},
                                             gfx::PointF{x + glyph->box.width, y + glyph->box.height}}) {
                behind = behind || !work.map.isInFront(corner);
                const gfx::PointF p = work.map.map(corner);
                high = std::min(high, p.y), low = std::max(low, p.y);
            }
            // A glyph whose corners do not all land in front of the horizon: every row.
            if (behind || !std::isfinite(high) || !std::isfinite(low))
                m_drawn.addRows({0, job.target.height});
            else
                m_drawn.addRows({int(std::floor(high)) - 1, int(std::ceil(low)) + 1});
        }
    }
}

void LineRenderer::layOutLines(FrameJob& job)
{
    size_t drawn = 0;
    for (size_t i = 0; i < job.geometry.lines.size(); ++i) {
        const LineGeometry& line = job.geometry.lines[i];
        // A line too thin to fill is not drawn, so its outlines are not needed either.
        if (!line.filled)
            continue;
        const auto map = gfx::ProjectiveMap::fromRectToQuad(line.source, line.corners);
        if (!map || !mayReachSurface(*map, line.source, job.target.width, job.target.height))
            continue;
        LineWork& next = m_lines[drawn];
        next.map = *map;
        const size_t index = size_t(job.geometry.firstLine) + i;
        next.glyphs = &lineLayout(job.font, index);
        next.outlined = job.settings.outline ? &outlineLayout(job.font, index) : nullptr;
        next.colours = index < m_cache.colours.size() ? &m_cache.colours[index] : nullptr;
        next.opacity = job.settings.horizonFade ? horizonOpacity(line.height, job.settings.minFilledHeightPx) : 1;
        next.topCentre = {job.geometry.centreX, line.source.y};
        next.screenScale = line.source.height > 0 ? line.height / line.source.height : 1;
        next.rgb = job.rgb;
        next.top = line.corners.upperLeft.y, next.foot = line.corners.lowerLeft.y;
        if (job.settings.gradient && job.settings.gradient->alongDepth && line.source.height > 0) {
            // From the scale at the bottom edge to the smallest that is filled.
            const float farScale = float(job.settings.minFilledHeightPx) / line.source.height;
            const float share = job.nearScale > farScale ? (job.nearScale - next.screenScale) / (job.nearScale - farScale) : 0;
            next.rgb = gfx::mixRgb(job.rgb, job.settings.gradient->toRgb, std::clamp(share, 0.0f, 1.0f));
        }
        job.lines.publish(++drawn);
    }
    job.lines.close();
}

void LineRenderer::buildEdges(FrameJob& job, int part)
{
    while (const auto k = job.lines.take()) {
        buildLineEdges(m_lines[*k], m_mapped[part], job.target.width, job.target.height);
        job.built.add();
    }
}

void LineRenderer::addGlyphEdges(const LineWork& work, const LineLayout& glyphs, std::vector<gfx::PointF>& mapped,
                                 gfx::EdgeList& edges, gfx::PointF shift, float scale)
{
    for (const auto& [outline, relative] : glyphs) {
        const gfx::PointF origin{work.topCentre.x + shift.x + relative.x, work.topCentre.y + shift.y + relative.y};
        mapped.resize(outline->points.size());
        work.map.mapPoints(outline->points.data(), outline->points.size(), origin, mapped.data());
        if (scale != 1)
            for (gfx::PointF& point : mapped)
                point = {point.x * scale, point.y * scale};
        edges.addContours(mapped.data(), outline->contourEnds);
    }
}

void LineRenderer::buildLineEdges(LineWork& work, std::vector<gfx::PointF>& mapped, int width, int height)
{
    work.edges.reset(width, height);
    addGlyphEdges(work, *work.glyphs, mapped, work.edges);
    work.outlineEdges.reset(width, height);
    if (work.outlined)
        addGlyphEdges(work, *work.outlined, mapped, work.outlineEdges);
}

// Cuts the rows into bands of about equal fill work, for the two parts to take in
// turn; a single band when the work is too small to be worth a second thread. A row
// costs its pixels under each line's bounds and a share of that line's edges.
void LineRenderer::cutIntoBands(FrameJob& job)
{
    const size_t lineCount = job.lines.published();
    const int height = job.target.height;
    std::vector<double>& cost = m_rowCost;
    cost.assign(size_t(height) + 1, 0.0);
    double total = 0;
    for (size_t k = 0; k < lineCount; ++k) {
        const gfx::EdgeList& edges = m_lines[k].outlined ? m_lines[k].outlineEdges : m_lines[k].edges;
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
    std::vector<int>& bands = m_bandEnds;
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
    job.bands.publish(bands.size());
    job.bands.close();
}


size_t LineRenderer::softLayerCount(const FrameJob& job) const
{
    return (job.settings.shadow ? 1u : 0u) + (job.settings.glow ? 1u : 0u);
}

// Each line's shadow (or glow) on its own: its letters moved in the plane, filled white
// into a black scratch, and softened there by three boxes across and three down (a
// Gaussian of the deviation its line's scale gives the blur). The pieces are taken by
// both parts; each part has its own scratch.
void LineRenderer::softenLayers(FrameJob& job, int part)
{
    const int width = job.target.width, height = job.target.height;
    const size_t lineCount = job.lines.published();
    SoftScratch& scratch = m_softScratch[part];
    std::vector<gfx::PointF>& mapped = m_mapped[part];
    while (const auto index = job.soft.take()) {
        const LineWork& work = m_lines[*index % lineCount];
        const bool glow = *index >= lineCount || !job.settings.shadow;
        // A glow's two deviations make about the radius it is seen to reach.
        const gfx::PointF shift = glow ? gfx::PointF{0, 0} : gfx::PointF{job.settings.shadow->dxPx, job.settings.shadow->dyPx};
        const float sigmaPx = glow ? job.settings.glow->radiusPx / 2 : job.settings.shadow->blurPx;
        SoftPiece& piece = m_soft[*index];
        piece.rgb = glow ? job.settings.glow->rgb : job.settings.shadow->rgb;
        piece.gain = (glow ? job.settings.glow->strength : job.settings.shadow->opacity) * work.opacity;
        piece.across = piece.down = 0;
        double sigma = double(sigmaPx) * work.screenScale;
        piece.half = sigma >= kHalfSoftenSigmaPx;
        const int w = piece.half ? (width + 1) / 2 : width, h = piece.half ? (height + 1) / 2 : height;
        if (piece.half)
            sigma = std::sqrt(std::max(0.0, sigma * sigma - kHalfSpreadVariance)) / 2;
        // A glow in place fills the line's own edges again (halved for half the resolution);
        // a shadow maps its letters moved in the plane.
        const gfx::EdgeList* shape = work.outlined ? &work.outlineEdges : &work.edges;
        if (shift.x != 0 || shift.y != 0) {
            scratch.edges.reset(w, h);
            addGlyphEdges(work, work.outlined ? *work.outlined : *work.glyphs, mapped, scratch.edges, shift,
                          piece.half ? 0.5f : 1);
            shape = &scratch.edges;
        } else if (piece.half) {
            scratch.edges.scaledFrom(*shape, 0.5f, w, h);
            shape = &scratch.edges;
        }
        const gfx::EdgeList& edges = *shape;
        const int reach = gfx::boxReach(sigma);
        const int margin = 3 * reach + 1 + (piece.half ? 1 : 0);  // and a half pixel's reach when made whole
        const int left = std::max(0, edges.left() - margin), right = std::min(w, edges.right() + margin);
        const int top = std::max(0, edges.top() - margin), bottom = std::min(h, edges.bottom() + margin);
        if (edges.isEmpty() || right <= left || bottom <= top) {
            job.softened.add();
            continue;
        }
        scratch.pixels.resize(size_t(w) * size_t(h));  // each box is cleared before it is used
        const gfx::PixelSpan pixels{scratch.pixels.data(), w, h, w};
        for (int y = top; y < bottom; ++y)
            std::fill(pixels.row(y) + left, pixels.row(y) + right, 0u);
        m_rasterizers[part].fillEvenOdd(edges, pixels, 0xFFFFFF, top, bottom, 1);
        piece.left = left, piece.top = top, piece.across = right - left, piece.down = bottom - top;
        const size_t area = size_t(piece.across) * size_t(piece.down);
        std::vector<uint16_t>& a = piece.cover;
        a.resize(area);
        for (int y = 0; y < piece.down; ++y) {
            const uint32_t* in = pixels.row(top + y) + left;
            uint16_t* out = a.data() + size_t(y) * size_t(piece.across);
            for (int x = 0; x < piece.across; ++x)
                out[x] = uint16_t((in[x] >> 16) & 0xFF);
        }
        gfx::soften(a.data(), piece.across, piece.down, reach, scratch.spare, scratch.sums);
        job.softened.add();
    }
}

// The softened pieces' rows in [begin, end), in their order (the shadow's lines, then the
// glow's), each in its colour over what is there.
void LineRenderer::laySoftRows(const FrameJob& job, int begin, int end, int part)
{
    const size_t count = softLayerCount(job) * job.lines.published();
    std::vector<uint16_t>& row = m_softScratch[part].row;
    for (size_t i = 0; i < count; ++i) {
        const SoftPiece& piece = m_soft[i];
        if (!piece.half) {
            const int from = std::max(begin, piece.top), to = std::min(end, piece.top + piece.down);
            gfx::layCoverage(job.target, piece.left, piece.top, piece.across, piece.cover.data(), from - piece.top,
                             to - piece.top, piece.rgb, piece.gain);
            continue;
        }
        // Each whole row from the half rows either side, as wide as the piece is whole.
        const gfx::RectI whole = piece.whole(job.target.width, job.target.height);
        row.resize(2 * size_t(piece.across));
        for (int y = std::max(begin, whole.top); y < std::min(end, whole.bottom); ++y) {
            gfx::wholeRow(piece.cover.data(), piece.across, piece.down, y - whole.top, row.data());
            gfx::layCoverage(job.target, whole.left, y, int(row.size()), row.data(), 0, 1, piece.rgb, piece.gain);
        }
    }
}

// Colour glyphs go on after the lines' fill, each carried by its line's warp.
void LineRenderer::paintColourGlyphs(FrameJob& job)
{
    const size_t lineCount = job.lines.published();
    for (size_t k = 0; k < lineCount; ++k) {
        const LineWork& work = m_lines[k];
        if (work.colours == nullptr)
            continue;
        for (const auto& [glyph, relative] : *work.colours) {
            const gfx::RectF box{work.topCentre.x + relative.x + glyph->box.x, work.topCentre.y + relative.y + glyph->box.y,
                                 glyph->box.width, glyph->box.height};
            gfx::warpImage(glyph->image, box, work.map, job.target, work.opacity);
        }
    }
}

void LineRenderer::fillBands(FrameJob& job, int part)
{
    const size_t lineCount = job.lines.published();
    while (const auto b = job.bands.take()) {
        const int begin = *b == 0 ? 0 : m_bandEnds[*b - 1];
        laySoftRows(job, begin, m_bandEnds[*b], part);
        for (size_t k = 0; k < lineCount; ++k) {
            if (m_lines[k].outlined)
                m_rasterizers[part].fillEvenOdd(m_lines[k].outlineEdges, job.target, job.settings.outline->rgb, begin,
                                                m_bandEnds[*b], m_lines[k].opacity);
            const LineWork& work = m_lines[k];
            if (job.settings.gradient && !job.settings.gradient->alongDepth)
                m_rasterizers[part].fillEvenOdd(work.edges, job.target,
                                                gfx::Rasterizer::RowGradient{work.top, work.foot, job.rgb,
                                                                             job.settings.gradient->toRgb},
                                                begin, m_bandEnds[*b], work.opacity);
            else
                m_rasterizers[part].fillEvenOdd(work.edges, job.target, work.rgb, begin, m_bandEnds[*b], work.opacity);
        }
    }
}

} // namespace crawl
