// The one place where fonts meet Qt: faces from QRawFont, outlines from its glyph paths.
#include "gfx/Font.h"
#include "gfx/CjkFaces.h"
#include "gfx/TextOutline.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFont>
#include <QFontDatabase>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <QGlyphRun>
#include <QRawFont>
#include <QString>
#include <QTextCharFormat>
#include <QTextLayout>

#include <algorithm>
#include <numeric>
#include <cmath>
#include <cstring>
#include <map>
#include <mutex>
#include <tuple>

namespace gfx {

struct Font::Impl {
    QRawFont raw;
    // Shaped fonts: the font Qt's text layout shapes with, at a whole pixel size, and
    // what its positions and outlines are scaled by to reach the em size; the faces the
    // lines have used (the first the font's own), with the glyph each draws a space with.
    QFont layoutFont;
    float layoutScale = 1;
    std::vector<QRawFont> faces;
    std::vector<uint32_t> faceSpaces;
    std::vector<bool> faceColours;  // a colour font: its glyphs are pictures
    std::string language;  // what its Chinese, Japanese and Korean runs are read in (see FontSpec)

    // The index of `face` among the faces, added if it is new.
    uint16_t faceIndex(const QRawFont& face);
};

namespace {

// Whether a face draws its glyphs in colour: bitmaps (CBDT, sbix) or coloured layers (COLR).
bool isColourFace(const QRawFont& face)
{
    return !face.fontTable("CBDT").isEmpty() || !face.fontTable("sbix").isEmpty() || !face.fontTable("COLR").isEmpty();
}

using FontKey = std::tuple<std::string, float, bool, bool, bool, float, std::string>;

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
QRawFont rawFontFor(const FontSpec& wanted, float emSizePx, bool boldFamily = false, bool* bundled = nullptr)
{
    if (bundled)
        *bundled = false;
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
    if (bundled)
        *bundled = true;
    const std::string_view data = bundledFaceData();
    return QRawFont(QByteArray::fromRawData(data.data(), qsizetype(data.size())), emSizePx,
                    QFont::PreferNoHinting);
}

// Font files and the bundled face made known to Qt's font database, once each, so that its
// text layout can find them by family; an empty family when Qt cannot read one.
QString registeredFamily(const QString& file, bool bundled)
{
    static std::mutex mutex;
    static std::map<QString, QString> families;
    const std::lock_guard lock(mutex);
    const QString key = bundled ? QString() : file;
    if (auto found = families.find(key); found != families.end())
        return found->second;
    const std::string_view data = bundledFaceData();
    const int id = bundled ? QFontDatabase::addApplicationFontFromData(QByteArray(data.data(), qsizetype(data.size())))
                           : QFontDatabase::addApplicationFont(file);
    const QStringList named = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    return families[key] = named.isEmpty() ? QString() : named.first();
}

// The font Qt's text layout shapes with for the face `raw` that `wanted` resolved to: the
// same family, weight and style, at a whole pixel size, never hinted.
QFont layoutFontFor(const FontSpec& wanted, const QRawFont& raw, bool bundled, int pixelSize)
{
    const QString given = QString::fromStdString(wanted.family);
    QString family = raw.familyName();
    if (bundled || given.startsWith(QLatin1Char('/'))) {
        const QString registered = registeredFamily(given, bundled);
        if (!registered.isEmpty())
            family = registered;
    }
    QFont font(family);
    font.setPixelSize(std::max(1, pixelSize));
    font.setWeight(raw.weight() > 0 ? QFont::Weight(raw.weight()) : QFont::Normal);
    font.setStyle(raw.style());
    // A file's face by its own style's name: a weight alone can land on a neighbour
    // (DejaVu Sans ExtraLight drew as Book).
    if (given.startsWith(QLatin1Char('/')) && !raw.styleName().isEmpty())
        font.setStyleName(raw.styleName());
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(true);
    return font;
}

// One line shaped by Qt's text layout (HarfBuzz underneath, with the bidirectional
// algorithm and the fallback faces), laid left to right from x 0 whatever its direction,
// its baseline at y 0.
struct ShapedLine {
    QList<QGlyphRun> runs;
    float width = 0;
};

// The installed family that draws emoji in colour, if any (the first fontconfig lists).
QString colourEmojiFamily()
{
    static const QString family = [] {
        for (const QString& candidate : QFontDatabase::families()) {
            if (candidate.contains(QLatin1String("Emoji"), Qt::CaseInsensitive) &&
                isColourFace(QRawFont::fromFont(QFont(candidate))))
                return candidate;
        }
        return QString();
    }();
    return family;
}

} // namespace

bool isEmojiPicture(char32_t c)
{
    // The emoji blocks, and the older symbols that Unicode shows as pictures by default.
    static constexpr std::pair<char32_t, char32_t> kPictures[] = {
        {0x231A, 0x231B}, {0x23E9, 0x23EC}, {0x23F0, 0x23F0}, {0x23F3, 0x23F3}, {0x25FD, 0x25FE}, {0x2614, 0x2615},
        {0x2648, 0x2653}, {0x267F, 0x267F}, {0x2693, 0x2693}, {0x26A1, 0x26A1}, {0x26AA, 0x26AB}, {0x26BD, 0x26BE},
        {0x26C4, 0x26C5}, {0x26CE, 0x26CE}, {0x26D4, 0x26D4}, {0x26EA, 0x26EA}, {0x26F2, 0x26F3}, {0x26F5, 0x26F5},
        {0x26FA, 0x26FA}, {0x26FD, 0x26FD}, {0x2705, 0x2705}, {0x270A, 0x270B}, {0x2728, 0x2728}, {0x274C, 0x274C},
        {0x274E, 0x274E}, {0x2753, 0x2755}, {0x2757, 0x2757}, {0x2795, 0x2797}, {0x27B0, 0x27B0}, {0x27BF, 0x27BF},
        {0x2B1B, 0x2B1C}, {0x2B50, 0x2B50}, {0x2B55, 0x2B55}, {0x1F000, 0x1FAFF}};
    return std::any_of(std::begin(kPictures), std::end(kPictures),
                       [c](const auto& range) { return c >= range.first && c <= range.second; });
}

namespace {

// Where a line holds emoji shown as pictures: the characters of the emoji blocks, with the
// joiners, presentation selectors and keycap marks around them, and a symbol that asks
// for its picture with U+FE0F. (Fontconfig's fallback would often pick a plain face that
// also has them.)
QList<QTextLayout::FormatRange> emojiRanges(const QString& text, const QFont& font, const QString& colourFamily)
{
    QList<QTextLayout::FormatRange> ranges;
    const auto isPicture = isEmojiPicture;
    const auto isJoining = [](char32_t c) { return c == 0x200D || c == 0xFE0F || c == 0x20E3; };
    QTextCharFormat format;
    QFont emoji = font;
    emoji.setFamilies({colourFamily, font.family()});
    format.setFont(emoji);
    qsizetype runStart = -1;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype start = i;
        char32_t c = text.at(i).unicode();
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            ++i;
        }
        ++i;
        const bool selected = i < text.size() && text.at(i).unicode() == 0xFE0F;
        const bool inEmoji = isPicture(c) || selected || (runStart >= 0 && isJoining(c));
        if (inEmoji && runStart < 0)
            runStart = start;
        if (!inEmoji && runStart >= 0) {
            ranges.append({int(runStart), int(start - runStart), format});
            runStart = -1;
        }
    }
    if (runStart >= 0)
        ranges.append({int(runStart), int(text.size() - runStart), format});
    return ranges;
}

// Each run of Chinese, Japanese or Korean in one face chosen for it in `language`
// (fontconfig's name; none: left to the fallback, character by character), at the
// weight and slant of `font`.
QList<QTextLayout::FormatRange> cjkRanges(const QString& text, const QFont& font, const std::string& language)
{
    QList<QTextLayout::FormatRange> ranges;
    if (language.empty())
        return ranges;
    std::optional<QRawFont> own;
    for (const TextRun& run : cjkRuns(text)) {
        // A face chosen for its own Chinese, Japanese or Korean (it has every character
        // of the run) draws it.
        if (!own)
            own = QRawFont::fromFont(font);
        const QList<uint> characters = text.mid(run.start, run.length).toUcs4();
        if (own->isValid() && std::all_of(characters.begin(), characters.end(), [&](uint c) {
                return QChar::isSpace(c) || own->supportsCharacter(c);
            }))
            continue;
        const QString family = cjkFamily(language, font.weight(), font.style() != QFont::StyleNormal,
                                         text.mid(run.start, run.length));
        if (family.isEmpty())
            continue;
        QTextCharFormat format;
        QFont face = font;
        face.setFamilies({family, font.family()});
        format.setFont(face);
        ranges.append({int(run.start), int(run.length), format});
    }
    return ranges;
}

ShapedLine shapeLine(const QFont& font, const QString& text, Qt::LayoutDirection direction = Qt::LayoutDirectionAuto,
                     const std::string& language = {})
{
    QTextLayout layout(text, font);
    // Emoji last: where a range of each holds a character, its picture wins.
    QList<QTextLayout::FormatRange> formats = cjkRanges(text, font, language);
    if (const QString colour = colourEmojiFamily(); !colour.isEmpty())
        formats.append(emojiRanges(text, font, colour));
    if (!formats.isEmpty())
        layout.setFormats(formats);
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setWrapMode(QTextOption::NoWrap);
    option.setUseDesignMetrics(true);
    option.setTextDirection(direction);
    layout.setTextOption(option);
    layout.setCacheEnabled(false);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    ShapedLine shaped;
    if (line.isValid()) {
        line.setLineWidth(1e7);
        line.setPosition({0, 0});
    }
    layout.endLayout();
    if (!line.isValid())
        return shaped;
    shaped.width = float(line.naturalTextWidth());
    shaped.runs = layout.glyphRuns();
    const QPointF toBaseline(0, -line.ascent());
    for (QGlyphRun& run : shaped.runs) {
        QList<QPointF> positions = run.positions();
        for (QPointF& position : positions)
            position += toBaseline;
        run.setPositions(positions);
    }
    return shaped;
}

// Whether an installed face can draw `c` where `font` cannot: what Qt's fallback gives
// for it alone.
bool anyFaceHas(const QFont& font, char32_t c)
{
    const char32_t one[] = {c};
    for (const QGlyphRun& run : shapeLine(font, QString::fromUcs4(one, 1)).runs) {
        if (run.rawFont().supportsCharacter(c))
            return true;
    }
    return false;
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

// The points of a closed `contour` that keep it within `tolerance` (Ramer, Douglas and
// Peucker), appended to `out`; its closing point, a copy of its first, left out.
void keptPoints(const QPolygonF& contour, double tolerance, std::vector<PointF>& out)
{
    qsizetype count = contour.size();
    if (count > 1 && contour.front() == contour.back())
        --count;
    if (count < 3) {
        for (qsizetype i = 0; i < count; ++i)
            out.push_back({float(contour[i].x()), float(contour[i].y())});
        return;
    }
    std::vector<bool> keep(size_t(count) + 1, false);
    keep[0] = keep[size_t(count)] = true;
    const auto at = [&](qsizetype i) { return contour[i % count]; };
    std::vector<std::pair<qsizetype, qsizetype>> spans = {{0, count / 2}, {count / 2, count}};
    keep[size_t(count / 2)] = true;
    while (!spans.empty()) {
        const auto [from, to] = spans.back();
        spans.pop_back();
        const QPointF a = at(from), b = at(to);
        const double dx = b.x() - a.x(), dy = b.y() - a.y(), length = std::hypot(dx, dy);
        double farthest = -1;
        qsizetype where = -1;
        for (qsizetype i = from + 1; i < to; ++i) {
            const QPointF p = at(i);
            const double d = length > 0 ? std::fabs(dy * (p.x() - a.x()) - dx * (p.y() - a.y())) / length
                                        : std::hypot(p.x() - a.x(), p.y() - a.y());
            if (d > farthest)
                farthest = d, where = i;
        }
        if (where >= 0 && farthest > tolerance) {
            keep[size_t(where)] = true;
            spans.push_back({from, where});
            spans.push_back({where, to});
        }
    }
    for (qsizetype i = 0; i < count; ++i)
        if (keep[size_t(i)])
            out.push_back({float(contour[i].x()), float(contour[i].y())});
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

uint16_t Font::Impl::faceIndex(const QRawFont& face)
{
    const auto known = std::find(faces.begin(), faces.end(), face);
    if (known != faces.end())
        return uint16_t(known - faces.begin());
    faces.push_back(face);
    const QList<quint32> space = face.glyphIndexesForString(QStringLiteral(" "));
    faceSpaces.push_back(space.isEmpty() ? 0 : space.first());
    faceColours.push_back(isColourFace(face));
    return uint16_t(faces.size() - 1);
}

Font::Font(std::unique_ptr<Impl> impl) : m_impl(std::move(impl))
{
    m_shaped = !m_impl->faces.empty();
    m_flattened.resize(std::max<size_t>(1, m_impl->faces.size()));
    m_emSizePx = float(m_impl->raw.pixelSize());
    m_ascentPx = float(m_impl->raw.ascent());
    m_lineSpacingPx = float(m_impl->raw.ascent() + m_impl->raw.descent() + m_impl->raw.leading());
}

Font::~Font() = default;

std::shared_ptr<const Font> Font::resolve(const FontSpec& wanted)
{
    FontCache& cache = fontCache();
    const std::lock_guard lock(cache.mutex);
    const FontKey key =
        std::make_tuple(wanted.family, wanted.heightPx, wanted.bold, wanted.italic, wanted.shaped, wanted.letterSpacingPx,
                        wanted.language);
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
    bool bundled = false;
    impl->raw = rawFontFor(wanted, emSizePx, false, &bundled);
    if (wanted.heightPx > 0 && impl->raw.isValid()) {
        const double cell = impl->raw.ascent() + impl->raw.descent();
        if (cell > 0)
            impl->raw.setPixelSize(std::clamp(double(emSizePx) * emSizePx / cell, 1.0, double(kMaxEmSizePx)));
    }
    if (wanted.shaped && impl->raw.isValid()) {
        const double em = impl->raw.pixelSize();
        const int whole = std::max(1, int(std::lround(em)));
        impl->layoutFont = layoutFontFor(wanted, impl->raw, bundled, whole);
        impl->layoutScale = float(em / whole);
        if (wanted.letterSpacingPx != 0)  // in the layout's whole pixels
            impl->layoutFont.setLetterSpacing(QFont::AbsoluteSpacing, wanted.letterSpacingPx / impl->layoutScale);
        impl->language = wanted.language;
        // The font's own face first, as Qt's layout draws with it.
        impl->faceIndex(QRawFont::fromFont(impl->layoutFont));
    }
    return std::shared_ptr<const Font>(new Font(std::move(impl)));
}

std::vector<PlacedGlyph> Font::shapedLine(std::u16string_view line, PointF origin, Paragraph paragraph) const
{
    const Qt::LayoutDirection direction = paragraph == Paragraph::LeftToRight   ? Qt::LeftToRight
                                          : paragraph == Paragraph::RightToLeft ? Qt::RightToLeft
                                                                                : Qt::LayoutDirectionAuto;
    const ShapedLine shaped = shapeLine(m_impl->layoutFont, toQString(line), direction, m_impl->language);
    const float scale = m_impl->layoutScale;
    std::vector<PlacedGlyph> placed;
    const float left = origin.x - shaped.width * scale / 2;
    const float baseline = origin.y + m_ascentPx;
    for (const QGlyphRun& run : shaped.runs) {
        const uint16_t faceIndex = m_impl->faceIndex(run.rawFont());
        m_flattened.resize(m_impl->faces.size());
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size() && i < positions.size(); ++i)
            placed.push_back({glyphs[i],
                              {left + float(positions[i].x()) * scale, baseline + float(positions[i].y()) * scale},
                              faceIndex,
                              glyphs[i] == m_impl->faceSpaces[faceIndex]});
    }
    // In the order they stand, left to right, whatever the runs' directions; glyphs at one
    // place (a letter and its marks) in the order shaping gave them. (Sorted through their
    // indices: std::stable_sort's scratch buffer trips AddressSanitizer with GCC 12's
    // library, which frees with free() what it took with operator new.)
    std::vector<uint32_t> order(placed.size());
    std::iota(order.begin(), order.end(), 0u);
    std::sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) {
        return placed[a].origin.x < placed[b].origin.x || (placed[a].origin.x == placed[b].origin.x && a < b);
    });
    std::vector<PlacedGlyph> inOrder;
    inOrder.reserve(placed.size());
    for (const uint32_t i : order)
        inOrder.push_back(placed[i]);
    return inOrder;
}

namespace {

// A colour face's glyph as a picture, drawn by Qt at twice the size so that a line the
// perspective enlarges stays sharp, and the box it covers from its origin, in the face's
// pixels times `scale`; none for a glyph of no size.
std::optional<ColourGlyph> drawnColourGlyph(const QRawFont& face, uint32_t index, float scale)
{
    constexpr int kFiner = 2;
    QRawFont finer = face;
    finer.setPixelSize(finer.pixelSize() * kFiner);
    const QRectF box = finer.boundingRect(index).adjusted(-1, -1, 1, 1);
    if (!(box.width() > 2 && box.height() > 2 && box.width() < 4096 && box.height() < 4096))
        return std::nullopt;
    ColourGlyph glyph;
    glyph.image = QImage(int(std::ceil(box.width())), int(std::ceil(box.height())), QImage::Format_ARGB32_Premultiplied);
    if (glyph.image.isNull())
        return std::nullopt;
    glyph.image.fill(Qt::transparent);
    QGlyphRun run;
    run.setRawFont(finer);
    run.setGlyphIndexes({index});
    run.setPositions({-box.topLeft()});
    QPainter painter(&glyph.image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawGlyphRun({0, 0}, run);
    painter.end();
    const float over = scale / kFiner;
    glyph.box = {float(box.x()) * over, float(box.y()) * over, float(box.width()) * over, float(box.height()) * over};
    return glyph;
}

} // namespace

const ColourGlyph* Font::colourGlyph(uint32_t index, uint16_t face) const
{
    if (!m_shaped || face >= m_impl->faces.size() || !m_impl->faceColours[face])
        return nullptr;
    auto [it, inserted] = m_colourGlyphs.try_emplace({face, index});
    if (inserted)
        it->second = drawnColourGlyph(m_impl->faces[face], index, m_impl->layoutScale);
    return it->second ? &*it->second : nullptr;
}

std::u32string Font::missingCharacters(std::u16string_view text) const
{
    std::u32string missing;
    const QList<uint> characters = toQString(text).toUcs4();
    std::map<char32_t, bool> judged;
    for (const uint c : characters) {
        // Controls, spaces, marks of direction and variation selectors draw nothing anyway.
        const bool selector = (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xE0100 && c <= 0xE01EF) || (c >= 0x180B && c <= 0x180D);
        if (c < 0x20 || QChar::isSpace(c) || QChar::category(c) == QChar::Other_Format || selector)
            continue;
        auto [it, inserted] = judged.try_emplace(char32_t(c), true);
        if (!inserted)
            continue;
        it->second = m_shaped ? m_impl->faces.front().supportsCharacter(c) || anyFaceHas(m_impl->layoutFont, c)
                              : m_impl->raw.supportsCharacter(c);
        if (!it->second)
            missing.push_back(char32_t(c));
    }
    return missing;
}

float Font::lineAdvance(std::u16string_view line) const
{
    if (m_shaped)
        return shapeLine(m_impl->layoutFont, toQString(line), Qt::LayoutDirectionAuto, m_impl->language).width *
               m_impl->layoutScale;
    const QList<quint32> glyphs = m_impl->raw.glyphIndexesForString(toQString(line));
    float total = 0;
    for (const QPointF& advance : m_impl->raw.advancesForGlyphIndexes(glyphs, kLayoutFlags))
        total += float(advance.x());
    return total;
}

std::string Font::faceFamily(uint16_t face) const
{
    return face < m_impl->faces.size() ? m_impl->faces[face].familyName().toStdString() : std::string();
}

uint32_t Font::spaceGlyph() const
{
    const QList<quint32> glyphs = m_impl->raw.glyphIndexesForString(QStringLiteral(" "));
    return glyphs.isEmpty() ? 0 : glyphs.first();
}

std::vector<PlacedGlyph> Font::layoutLine(std::u16string_view line, PointF origin, Paragraph paragraph) const
{
    if (m_shaped)
        return shapedLine(line, origin, paragraph);
    const QList<quint32> glyphs = m_impl->raw.glyphIndexesForString(toQString(line));
    const QList<QPointF> advances = m_impl->raw.advancesForGlyphIndexes(glyphs, kLayoutFlags);
    float width = 0;
    for (const QPointF& advance : advances)
        width += float(advance.x());
    std::vector<PlacedGlyph> placed;
    placed.reserve(size_t(glyphs.size()));
    float x = origin.x - width / 2;
    const float baseline = origin.y + m_ascentPx;
    const uint32_t space = spaceGlyph();
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        placed.push_back({glyphs[i], {x, baseline}, 0, glyphs[i] == space});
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

const Polyline& Font::flattenedGlyph(uint32_t index, float tolerance, uint16_t face) const
{
    uint32_t toleranceBits = 0;
    static_assert(sizeof toleranceBits == sizeof tolerance);
    std::memcpy(&toleranceBits, &tolerance, sizeof tolerance);
    const uint64_t key = uint64_t(toleranceBits) << 32 | index;
    if (face >= m_flattened.size())
        face = 0;
    auto [it, inserted] = m_flattened[face].try_emplace(key);
    if (inserted) {
        if (!m_shaped) {
            flattenInto(toPath(m_impl->raw.pathForGlyph(index)), {0, 0}, tolerance, it->second);
        } else {
            // Shaped at a whole pixel size: the outline is scaled to the em size.
            const qreal scale = m_impl->layoutScale;
            const QPainterPath outline = m_impl->faces[face].pathForGlyph(index);
            flattenInto(toPath(scale == 1 ? outline : QTransform::fromScale(scale, scale).map(outline)), {0, 0},
                        tolerance, it->second);
        }
    }
    return it->second;
}

Polyline Font::outlinedLine(const std::vector<PlacedGlyph>& glyphs, float widthPx, float tolerance) const
{
    Polyline thinned;
    {
        QPainterPath outline;
        for (const PlacedGlyph& glyph : glyphs) {
            const uint16_t face = glyph.face < m_impl->faces.size() ? glyph.face : 0;
            QPainterPath one = m_shaped ? m_impl->faces[face].pathForGlyph(glyph.index) : m_impl->raw.pathForGlyph(glyph.index);
            if (m_shaped && m_impl->layoutScale != 1)
                one = QTransform::fromScale(m_impl->layoutScale, m_impl->layoutScale).map(one);
            outline.addPath(one.translated(glyph.origin.x, glyph.origin.y));
        }
        outline.setFillRule(Qt::WindingFill);
        if (!outline.isEmpty() && widthPx > 0) {
            QPainterPathStroker stroker;
            stroker.setWidth(2 * double(widthPx));
            stroker.setJoinStyle(Qt::RoundJoin);
            stroker.setCapStyle(Qt::RoundCap);
            outline = outline.united(stroker.createStroke(outline)).simplified();
        }
        // Qt's joining gives its curves back as many short chords: each contour is thinned
        // to those that stray from it by more than a quarter of the tolerance.
        for (const QPolygonF& contour : outline.toSubpathPolygons()) {
            const size_t start = thinned.points.size();
            keptPoints(contour, tolerance / 4, thinned.points);
            if (thinned.points.size() - start >= 3)
                thinned.contourEnds.push_back(uint32_t(thinned.points.size()));
            else
                thinned.points.resize(start);
        }
    }
    return thinned;
}

SizeF Font::measureBlock(std::u16string_view text) const
{
    const std::vector<std::u16string_view> lines = measuredLines(text);
    float width = 0;
    for (const std::u16string_view line : lines)
        width = std::max(width, lineAdvance(line));
    return {width, m_lineSpacingPx * float(lines.size())};
}

TextOutline textOutline(const std::string& family, bool bold, std::u16string_view line, float emSizePx, bool shaped,
                        const std::string& language)
{
    FontSpec wanted;
    wanted.family = family;
    wanted.bold = bold;
    const float em = std::clamp(emSizePx, 1.0f, kMaxEmSizePx);
    bool bundled = false;
    const QRawFont raw = rawFontFor(wanted, em, true, &bundled);
    TextOutline outline;
    outline.lineHeight = float(raw.ascent() + raw.descent() + raw.leading());
    if (shaped && raw.isValid()) {
        // Shaped at a whole pixel size, then scaled to the em size.
        const int whole = std::max(1, int(std::lround(em)));
        const qreal scale = qreal(em) / whole;
        const ShapedLine shapedLine = shapeLine(layoutFontFor(wanted, raw, bundled, whole), toQString(line),
                                                  Qt::LayoutDirectionAuto, language);
        const QPointF toTop(0, raw.ascent() / scale);
        QPainterPath path;
        for (const QGlyphRun& run : shapedLine.runs) {
            const QRawFont face = run.rawFont();
            const bool pictures = isColourFace(face);
            const QList<quint32> glyphs = run.glyphIndexes();
            const QList<QPointF> positions = run.positions();
            for (qsizetype i = 0; i < glyphs.size() && i < positions.size(); ++i) {
                const QPointF at = positions[i] + toTop;
                if (!pictures) {
                    path.addPath(face.pathForGlyph(glyphs[i]).translated(at));
                } else if (auto glyph = drawnColourGlyph(face, glyphs[i], float(scale))) {
                    outline.pictures.push_back({std::move(glyph->image), QRectF(at.x() * scale + glyph->box.x, at.y() * scale + glyph->box.y,
                                                                                glyph->box.width, glyph->box.height)});
                }
            }
        }
        outline.path = QTransform::fromScale(scale, scale).map(path);
        outline.advance = float(shapedLine.width * scale);
        return outline;
    }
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
