// The line renderer: each line's outlines warped onto its trapezoid and filled.
#include "crawl/CrawlGeometry.h"
#include "crawl/obTrelvin.h"
#include "gfx/Perspective.h"
#include "kit/Cp1251.h"
#include "kit/TextLines.h"

#include <algorithm>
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
    gfx::Rasterizer& rasterizer = m_scratch.rasterizer;
    for (size_t i = 0; i < geometry.lines.size(); ++i) {
        const LineGeometry& line = geometry.lines[i];
        // A line too thin to fill is not drawn, so its outlines are not needed either.
        if (!line.filled || target.isEmpty())
            continue;
        const auto map = gfx::ProjectiveMap::fromRectToQuad(line.source, line.corners);
        if (!map || !mayReachSurface(*map, line.source, target.width, target.height))
            continue;
        rasterizer.reset(target.width, target.height);
        const std::u16string decoded = kit::decodeText(lines[i], Encoding);
        for (const gfx::PlacedGlyph& glyph : font->layoutLine(decoded, {geometry.centreX, line.source.y})) {
            m_scratch.glyph = font->flattenedGlyph(glyph.index, kFlatnessPx);
            for (gfx::PointF& p : m_scratch.glyph.points)
                p = map->map({p.x + glyph.origin.x, p.y + glyph.origin.y});
            rasterizer.addPolyline(m_scratch.glyph);
        }
        rasterizer.fillEvenOdd(target, rgb);
    }
    return geometry.result;
}

} // namespace crawl
