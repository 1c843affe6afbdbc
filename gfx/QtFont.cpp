// The one place where fonts meet Qt: faces from QRawFont, outlines from its glyph paths.
#include "gfx/Font.h"
#include "gfx/TextOutline.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFont>
#include <QFontDatabase>
#include <QPainterPath>
#include <QRawFont>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <mutex>
#include <tuple>

namespace gfx {

struct Font::Impl {
    QRawFont raw;
};

namespace {

using FontKey = std::tuple<std::string, int, bool, bool>;

struct FontCache {
    std::mutex mutex;
    std::map<FontKey, std::shared_ptr<const Font>> fonts;
};

// Never destroyed: at the process's exit Qt's thread storage is gone before static
// objects are, and a font engine freed then crashes inside Qt.
FontCache& fontCache()
{
    static auto* cache = new FontCache;
    return *cache;
}

// Qt's font engines must go before the application does: the application's end
// empties the cache.
void releaseCachedFonts()
{
    FontCache& cache = fontCache();
    const std::lock_guard lock(cache.mutex);
    cache.fonts.clear();
}

constexpr QRawFont::LayoutFlags kLayoutFlags = QRawFont::KernedAdvances | QRawFont::UseDesignMetrics;
constexpr float kMaxEmSizePx = 4096;

QString toQString(std::u16string_view text)
{
    return QString(reinterpret_cast<const QChar*>(text.data()), qsizetype(text.size()));
}

// `boldFamily`: an installed family takes the weight `wanted` asks for; the crawl's face
// keeps the family's regular weight, as it always has.
QRawFont rawFontFor(const FontSpec& wanted, float emSizePx, bool boldFamily = false)
{
    const QString family = QString::fromStdString(wanted.family);
    // An absolute path names a font file: that very face, its weight and style included.
    if (family.startsWith(QLatin1Char('/'))) {
        QRawFont raw(family, emSizePx, QFont::PreferNoHinting);
        if (raw.isValid())
            return raw;
    }
    if (!family.isEmpty() && QFontDatabase::families().contains(family, Qt::CaseInsensitive)) {
        QFont font(family);
        font.setPixelSize(std::max(1, int(emSizePx)));
        if (boldFamily)
            font.setBold(wanted.bold);
        font.setHintingPreference(QFont::PreferNoHinting);
        QRawFont raw = QRawFont::fromFont(font);
        if (raw.isValid())
            return raw;
    }
    const std::string_view data = bundledFaceData();
    return QRawFont(QByteArray::fromRawData(data.data(), qsizetype(data.size())), emSizePx,
                    QFont::PreferNoHinting);
}

// A glyph path from Qt (lines and cubics; quadratic outlines arrive as cubics).
Path toPath(const QPainterPath& source)
{
    Path path;
    for (int i = 0; i < source.elementCount(); ++i) {
        const QPainterPath::Element e = source.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            path.moveTo({float(e.x), float(e.y)});
            break;
        case QPainterPath::LineToElement:
            path.lineTo({float(e.x), float(e.y)});
            break;
        case QPainterPath::CurveToElement: {
            const QPainterPath::Element c2 = source.elementAt(i + 1);
            const QPainterPath::Element end = source.elementAt(i + 2);
            path.cubicTo({float(e.x), float(e.y)}, {float(c2.x), float(c2.y)}, {float(end.x), float(end.y)});
            i += 2;
            break;
        }
        case QPainterPath::CurveToDataElement:
            break;
        }
    }
    return path;
}

// The lines of a block as measurement sees them: CR LF, CR and LF each end a line.
std::vector<std::u16string_view> measuredLines(std::u16string_view text)
{
    std::vector<std::u16string_view> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = start;
        while (end < text.size() && text[end] != u'\r' && text[end] != u'\n')
            ++end;
        lines.push_back(text.substr(start, end - start));
        if (end < text.size() && text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n')
            ++end;
        start = end + 1;
    }
    return lines;
}

} // namespace

Font::Font(std::unique_ptr<Impl> impl) : m_impl(std::move(impl))
{
    m_emSizePx = float(m_impl->raw.pixelSize());
    m_ascentPx = float(m_impl->raw.ascent());
    m_lineSpacingPx = float(m_impl->raw.ascent() + m_impl->raw.descent() + m_impl->raw.leading());
}

Font::~Font() = default;

std::shared_ptr<const Font> Font::resolve(const FontSpec& wanted)
{
    FontCache& cache = fontCache();
    const std::lock_guard lock(cache.mutex);
    const FontKey key = std::make_tuple(wanted.family, wanted.heightPx, wanted.bold, wanted.italic);
    if (auto found = cache.fonts.find(key); found != cache.fonts.end())
        return found->second;
    if (cache.fonts.empty())
        qAddPostRoutine(releaseCachedFonts);
    std::shared_ptr<const Font> font = load(wanted);
    cache.fonts.emplace(key, font);
    return font;
}

std::shared_ptr<const Font> Font::load(const FontSpec& wanted)
{
    // A negative height is the em height itself; a positive one is a cell height,
    // of which the em takes its usual share.
    const float emSizePx = std::clamp(std::fabs(float(wanted.heightPx)), 1.0f, kMaxEmSizePx);
    auto impl = std::make_unique<Impl>();
    impl->raw = rawFontFor(wanted, emSizePx);
    if (wanted.heightPx > 0 && impl->raw.isValid()) {
        const double cell = impl->raw.ascent() + impl->raw.descent();
        if (cell > 0)
            impl->raw.setPixelSize(std::clamp(double(emSizePx) * emSizePx / cell, 1.0, double(kMaxEmSizePx)));
    }
    return std::shared_ptr<const Font>(new Font(std::move(impl)));
}

float Font::lineAdvance(std::u16string_view line) const
{
    const QList<quint32> glyphs = m_impl->raw.glyphIndexesForString(toQString(line));
    float total = 0;
    for (const QPointF& advance : m_impl->raw.advancesForGlyphIndexes(glyphs, kLayoutFlags))
        total += float(advance.x());
    return total;
}

uint32_t Font::spaceGlyph() const
{
    const QList<quint32> glyphs = m_impl->raw.glyphIndexesForString(QStringLiteral(" "));
    return glyphs.isEmpty() ? 0 : glyphs.first();
}

std::vector<PlacedGlyph> Font::layoutLine(std::u16string_view line, PointF origin) const
{
    const QList<quint32> glyphs = m_impl->raw.glyphIndexesForString(toQString(line));
    const QList<QPointF> advances = m_impl->raw.advancesForGlyphIndexes(glyphs, kLayoutFlags);
    float width = 0;
    for (const QPointF& advance : advances)
        width += float(advance.x());
    std::vector<PlacedGlyph> placed;
    placed.reserve(size_t(glyphs.size()));
    float x = origin.x - width / 2;
    const float baseline = origin.y + m_ascentPx;
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        placed.push_back({glyphs[i], {x, baseline}});
        x += float(advances[i].x());
    }
    return placed;
}

Path Font::lineOutline(std::u16string_view line, PointF origin) const
{
    Path path;
    for (const PlacedGlyph& glyph : layoutLine(line, origin))
        path.append(toPath(m_impl->raw.pathForGlyph(glyph.index)), glyph.origin);
    return path;
}

const Polyline& Font::flattenedGlyph(uint32_t index, float tolerance) const
{
    uint32_t toleranceBits = 0;
    static_assert(sizeof toleranceBits == sizeof tolerance);
    std::memcpy(&toleranceBits, &tolerance, sizeof tolerance);
    const uint64_t key = uint64_t(toleranceBits) << 32 | index;
    auto [it, inserted] = m_flattened.try_emplace(key);
    if (inserted)
        flattenInto(toPath(m_impl->raw.pathForGlyph(index)), {0, 0}, tolerance, it->second);
    return it->second;
}

SizeF Font::measureBlock(std::u16string_view text) const
{
    const std::vector<std::u16string_view> lines = measuredLines(text);
    float width = 0;
    for (const std::u16string_view line : lines)
        width = std::max(width, lineAdvance(line));
    return {width, m_lineSpacingPx * float(lines.size())};
}

TextOutline textOutline(const std::string& family, bool bold, std::u16string_view line, float emSizePx)
{
    FontSpec wanted;
    wanted.family = family;
    wanted.bold = bold;
    const QRawFont raw = rawFontFor(wanted, std::clamp(emSizePx, 1.0f, kMaxEmSizePx), true);
    TextOutline outline;
    outline.lineHeight = float(raw.ascent() + raw.descent() + raw.leading());
    const QList<quint32> glyphs = raw.glyphIndexesForString(toQString(line));
    const QList<QPointF> advances = raw.advancesForGlyphIndexes(glyphs, kLayoutFlags);
    QPointF pen(0, raw.ascent());
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        outline.path.addPath(raw.pathForGlyph(glyphs[i]).translated(pen));
        pen += advances[i];
    }
    outline.advance = float(pen.x());
    return outline;
}

} // namespace gfx
