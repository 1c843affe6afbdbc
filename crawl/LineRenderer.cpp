// The line renderer: the text cache, and a frame's stages shared between two threads.
#include "crawl/LineRenderer.h"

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
    FrameJob job{geometry, *font, target, rgb, settings, {}, {}, {}, {}};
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
                // Under every letter: laid before the bands are handed out to be filled.
                if (job.settings.shadow)
                    layShadows(job);
                cutIntoBands(job);
            } else {
                buildEdges(job, 1);
            }
            fillBands(job, index);
        } catch (...) {
            failures[index] = std::current_exception();
            job.failed.store(true);
            job.lines.close();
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
                                 gfx::EdgeList& edges, gfx::PointF shift)
{
    for (const auto& [outline, relative] : glyphs) {
        const gfx::PointF origin{work.topCentre.x + shift.x + relative.x, work.topCentre.y + shift.y + relative.y};
        mapped.resize(outline->points.size());
        work.map.mapPoints(outline->points.data(), outline->points.size(), origin, mapped.data());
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

namespace {

// One pass of a box `2·reach + 1` wide along `count` values `step` apart, from `from` into
// `to` (each the mean of the box around it, the ends held).
void boxPass(const uint16_t* from, uint16_t* to, int count, int reach)
{
    if (reach <= 0) {
        std::copy(from, from + count, to);
        return;
    }
    const int width = 2 * reach + 1;
    int sum = 0;
    for (int i = -reach; i <= reach; ++i)
        sum += from[std::clamp(i, 0, count - 1)];
    for (int i = 0; i < count; ++i) {
        to[i] = uint16_t((sum + width / 2) / width);
        sum += from[std::min(i + reach + 1, count - 1)] - from[std::max(i - reach, 0)];
    }
}

} // namespace

// Each line's shadow on its own: its letters moved in the plane, filled white into a
// black scratch, softened there by three boxes across and three down (a Gaussian of the
// deviation its line's scale gives the blur), and laid onto the frame in the shadow's
// colour. Lines whose softened shadows overlap are laid one after the other.
void LineRenderer::layShadows(FrameJob& job)
{
    const LineSettings::Shadow& shadow = *job.settings.shadow;
    const gfx::PixelSpan& target = job.target;
    const int width = target.width, height = target.height;
    m_shadowPixels.resize(size_t(width) * size_t(height));  // each line's box is cleared before it is used
    const gfx::PixelSpan scratch{m_shadowPixels.data(), width, height, width};
    std::vector<gfx::PointF>& mapped = m_mapped[0];
    for (size_t k = 0; k < job.lines.published(); ++k) {
        const LineWork& work = m_lines[k];
        m_shadowEdges.reset(width, height);
        addGlyphEdges(work, work.outlined ? *work.outlined : *work.glyphs, mapped, m_shadowEdges,
                      {shadow.dxPx, shadow.dyPx});
        if (m_shadowEdges.isEmpty())
            continue;
        const double sigma = double(shadow.blurPx) * work.screenScale;
        // Three boxes of this reach make about that deviation.
        const int reach = sigma > 0.3 ? int(std::lround((std::sqrt(4 * sigma * sigma + 1) - 1) / 2)) : 0;
        const int margin = 3 * reach + 1;
        const int left = std::max(0, m_shadowEdges.left() - margin), right = std::min(width, m_shadowEdges.right() + margin);
        const int top = std::max(0, m_shadowEdges.top() - margin), bottom = std::min(height, m_shadowEdges.bottom() + margin);
        if (right <= left || bottom <= top)
            continue;
        for (int y = top; y < bottom; ++y)
            std::fill(scratch.row(y) + left, scratch.row(y) + right, 0u);
        m_rasterizers[0].fillEvenOdd(m_shadowEdges, scratch, 0xFFFFFF, top, bottom, 1);
        const int across = right - left, down = bottom - top;
        std::vector<uint16_t>& a = m_blurFrom;
        std::vector<uint16_t>& b = m_blurTo;
        a.resize(size_t(across) * size_t(down));
        b.resize(a.size());
        for (int y = 0; y < down; ++y)
            for (int x = 0; x < across; ++x)
                a[size_t(y) * size_t(across) + size_t(x)] = uint16_t((scratch.row(top + y)[left + x] >> 16) & 0xFF);
        if (reach > 0) {
            for (int y = 0; y < down; ++y) {
                uint16_t* row = a.data() + size_t(y) * size_t(across);
                uint16_t* spare = b.data() + size_t(y) * size_t(across);
                boxPass(row, spare, across, reach);
                boxPass(spare, row, across, reach);
                boxPass(row, spare, across, reach);
                std::copy(spare, spare + across, row);
            }
            std::vector<uint16_t>& column = m_blurColumn;
            std::vector<uint16_t>& spare = m_blurSpare;
            column.resize(size_t(down));
            spare.resize(size_t(down));
            for (int x = 0; x < across; ++x) {
                for (int y = 0; y < down; ++y)
                    column[size_t(y)] = a[size_t(y) * size_t(across) + size_t(x)];
                boxPass(column.data(), spare.data(), down, reach);
                boxPass(spare.data(), column.data(), down, reach);
                boxPass(column.data(), spare.data(), down, reach);
                for (int y = 0; y < down; ++y)
                    a[size_t(y) * size_t(across) + size_t(x)] = spare[size_t(y)];
            }
        }
        const float strength = shadow.opacity * work.opacity;
        const int sr = int((shadow.rgb >> 16) & 0xFF), sg = int((shadow.rgb >> 8) & 0xFF), sb = int(shadow.rgb & 0xFF);
        for (int y = 0; y < down; ++y) {
            uint32_t* out = target.row(top + y) + left;
            const uint16_t* cover = a.data() + size_t(y) * size_t(across);
            for (int x = 0; x < across; ++x) {
                const int alpha = int(float(cover[x]) * strength + 0.5f);  // 0 to 255
                if (alpha <= 0)
                    continue;
                const uint32_t p = out[x];
                const auto mix = [&](int shift, int to) {
                    const int was = int((p >> shift) & 0xFF);
                    return uint32_t((was * (255 - alpha) + to * alpha + 127) / 255) << shift;
                };
                out[x] = (p & 0xFF000000u) | mix(16, sr) | mix(8, sg) | mix(0, sb);
            }
        }
        m_drawn.addBox({left, top, right, bottom});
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
        for (size_t k = 0; k < lineCount; ++k) {
            if (m_lines[k].outlined)
                m_rasterizers[part].fillEvenOdd(m_lines[k].outlineEdges, job.target, job.settings.outline->rgb, begin,
                                                m_bandEnds[*b], m_lines[k].opacity);
            m_rasterizers[part].fillEvenOdd(m_lines[k].edges, job.target, job.rgb, begin, m_bandEnds[*b],
                                            m_lines[k].opacity);
        }
    }
}

} // namespace crawl
