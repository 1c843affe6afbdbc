// Texts in every script: the composer's shaped line against Qt's own drawing of the same
// line in the same face (QPainter's text, warped onto the line's corners by a projective
// transform), compared as ink masks; fallback faces and the characters no face has.
#include "gfx/Font.h"
#include "engine/FrameComposer.h"
#include "crawl/LineWrap.h"
#include "gfx/CjkFaces.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QTransform>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

constexpr int kWidth = 900, kHeight = 300, kEmPx = 56;
constexpr float kPosition = 58;

render::ComposerSettings oneLine(const std::string& family, const std::string& line, bool shaped)
{
    render::ComposerSettings settings;  // no picture: white text over black
    settings.width = kWidth;
    settings.height = kHeight;
    settings.family = family;
    settings.fontEmPx = kEmPx;
    settings.colorRgb = 0xFFFFFF;
    settings.angleDeg = 20;
    settings.text = line;
    settings.shaped = shaped;
    // Stretched across the trapezoid, so that the letters are large enough to compare
    // their shapes; the lines are shaped alike either way.
    settings.typeset = false;
    return settings;
}

// Qt draws the line in its box of the unwarped layout (centred, as the crawl lays a
// line out), and the box is mapped onto where the crawl puts it.
QImage qtDrawing(const std::string& family, const std::string& line, const crawl::LineGeometry& geometry)
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::black);
    QFont font(QString::fromStdString(family));
    font.setPixelSize(kEmPx);
    font.setHintingPreference(QFont::PreferNoHinting);
    const gfx::RectF& box = geometry.source;
    const QPolygonF from({QPointF(box.x, box.y), QPointF(box.x + box.width, box.y),
                          QPointF(box.x + box.width, box.y + box.height), QPointF(box.x, box.y + box.height)});
    const QPolygonF to({QPointF(geometry.corners.upperLeft.x, geometry.corners.upperLeft.y),
                        QPointF(geometry.corners.upperRight.x, geometry.corners.upperRight.y),
                        QPointF(geometry.corners.lowerRight.x, geometry.corners.lowerRight.y),
                        QPointF(geometry.corners.lowerLeft.x, geometry.corners.lowerLeft.y)});
    QTransform warp;
    if (!QTransform::quadToQuad(from, to, warp))
        return image;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(warp);
    painter.setFont(font);
    painter.setPen(Qt::white);
    const QString text = QString::fromStdString(line);
    const qreal width = QFontMetricsF(font).horizontalAdvance(text);
    const QRectF room(box.x + box.width / 2 - width / 2 - 1000, box.y, width + 2000, box.height * 4);
    painter.drawText(room, Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip, text);
    return image;
}

// How much two frames' ink agrees: the pixels both cover over those either covers, with
// the second moved sideways by the few pixels that best line them up (Qt centres its
// line by its own rounding of the advances).
double agreement(const QImage& a, const QImage& b)
{
    constexpr int kMostShiftPx = 12;
    double best = 0;
    for (int shift = -kMostShiftPx; shift <= kMostShiftPx; ++shift) {
        double both = 0, either = 0;
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) {
                const int bx = x + shift;
                const bool inA = qGray(a.pixel(x, y)) > 127;
                const bool inB = bx >= 0 && bx < b.width() && qGray(b.pixel(bx, y)) > 127;
                both += inA && inB;
                either += inA || inB;
            }
        }
        best = std::max(best, either > 0 ? both / either : 0);
    }
    return best;
}

// The bundled face, made known to Qt's font database by its family.
std::string bundledFamily()
{
    const std::string_view data = gfx::bundledFaceData();
    const int id = QFontDatabase::addApplicationFontFromData(QByteArray(data.data(), qsizetype(data.size())));
    return QFontDatabase::applicationFontFamilies(id).value(0).toStdString();
}

bool installed(const std::string& family)
{
    return QFontDatabase::families().contains(QString::fromStdString(family));
}

} // namespace

TEST(Scripts, ShapedLinesMatchQtsOwnDrawing)
{
    struct Row {
        const char* shows;
        std::string family;
        std::string line;
        bool demoRulesFail;  // the demo's layout (advances only, typed order) is visibly off
    };
    const Row rows[] = {
        {"Arabic, joined and right to left", "Noto Sans Arabic", "\xd9\x85\xd8\xb1\xd8\xad\xd8\xa8\xd8\xa7 \xd8\xa8\xd8\xa7\xd9\x84\xd8\xb9\xd8\xa7\xd9\x84\xd9\x85", true},
        {"Hebrew with a number inside", "Noto Sans Hebrew", "\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d 2026 \xd7\xa2\xd7\x95\xd7\x9c\xd7\x9d", true},
        {"Hindi: a conjunct and an i-sign", "Noto Sans Devanagari", "\xe0\xa4\x95\xe0\xa5\x8d\xe0\xa4\xb7\xe0\xa4\xa4\xe0\xa5\x8d\xe0\xa4\xb0\xe0\xa4\xbf\xe0\xa4\xaf \xe0\xa4\x95\xe0\xa4\xbf\xe0\xa4\xa4\xe0\xa4\xbe\xe0\xa4\xac", true},
        {"Thai with its marks", "Noto Sans Thai", "\xe0\xb8\xaa\xe0\xb8\xa7\xe0\xb8\xb1\xe0\xb8\xaa\xe0\xb8\x94\xe0\xb8\xb5\xe0\xb8\x84\xe0\xb8\xa3\xe0\xb8\xb1\xe0\xb8\x9a", false},
        {"Japanese", "IPAGothic", "\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e\xe3\x81\xae\xe3\x83\x86\xe3\x82\xad\xe3\x82\xb9\xe3\x83\x88", false},
        {"kerned Latin pairs", bundledFamily(), "AVATAR WAVE Toyota", true},
    };
    constexpr double kAgrees = 0.9, kDemoRulesBelow = 0.85;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.shows);
        ASSERT_TRUE(installed(row.family)) << row.family << " is not installed (./build.sh test installs it)";
        render::FrameComposer shaped(oneLine(row.family, row.line, true));
        const crawl::CrawlGeometry geometry = shaped.fullGeometryAt(kPosition);
        ASSERT_EQ(geometry.lines.size(), 1u);
        ASSERT_TRUE(geometry.lines[0].filled);
        const QImage reference = qtDrawing(row.family, row.line, geometry.lines[0]);
        EXPECT_GT(agreement(shaped.draw(kPosition, render::kBlackRgb), reference), kAgrees);
        if (row.demoRulesFail) {
            render::FrameComposer demoRules(oneLine(row.family, row.line, false));
            EXPECT_LT(agreement(demoRules.draw(kPosition, render::kBlackRgb), reference), kDemoRulesBelow)
                << "the comparison tells a broken line from a right one";
        }
    }
}

TEST(Scripts, FallbackFacesDrawWhatTheFaceLacks)
{
    // A Latin face with an Arabic word: its letters come from a face that has them.
    const std::string arabic = "ABC \xd9\x85\xd8\xb1\xd8\xad\xd8\xa8\xd8\xa7";
    render::FrameComposer withFallback(oneLine("DejaVu Sans Mono", arabic, true));
    EXPECT_TRUE(withFallback.missingCharacters().empty());
    const QImage frame = withFallback.draw(kPosition, render::kBlackRgb);
    render::FrameComposer latinOnly(oneLine("DejaVu Sans Mono", "ABC", true));
    EXPECT_LT(agreement(frame, latinOnly.draw(kPosition, render::kBlackRgb)), 0.7) << "the Arabic has ink of its own";

    // Characters no installed face has are named once each, in order.
    render::FrameComposer missing(oneLine("DejaVu Sans", "A\xf4\x8f\xbf\xbd B \xf4\x8f\xbf\xbd\xf3\xb0\x80\x80", true));
    EXPECT_EQ(missing.missingCharacters(), (std::u32string{U'\U0010FFFD', U'\U000F0000'}));
    // With the demo's rules only the chosen face draws: what it lacks is missing, even
    // where another face has it.
    const std::string japanese = "A \xe6\x97\xa5\xe6\x9c\xac";
    EXPECT_TRUE(render::FrameComposer(oneLine("DejaVu Sans", japanese, true)).missingCharacters().empty());
    EXPECT_EQ(render::FrameComposer(oneLine("DejaVu Sans", japanese, false)).missingCharacters(),
              (std::u32string{U'\u65E5', U'\u672C'}));
}

TEST(Scripts, EmojiAreDrawnInTheirColoursOnTheirLine)
{
    render::FrameComposer composer(oneLine("DejaVu Sans", "AB \xf0\x9f\x98\x80\xf0\x9f\x8c\x8d CD", true));
    const crawl::CrawlGeometry geometry = composer.fullGeometryAt(kPosition);
    ASSERT_EQ(geometry.lines.size(), 1u);
    const gfx::Quad& quad = geometry.lines[0].corners;
    const QRectF box = QRectF(QPointF(std::min(quad.upperLeft.x, quad.lowerLeft.x), quad.upperLeft.y),
                              QPointF(std::max(quad.upperRight.x, quad.lowerRight.x), quad.lowerLeft.y))
                           .adjusted(-2, -2, 2, 2);
    const QImage frame = composer.draw(kPosition, render::kBlackRgb);
    int inside = 0, outside = 0;
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            const QRgb p = frame.pixel(x, y);
            const int spread = std::max({qRed(p), qGreen(p), qBlue(p)}) - std::min({qRed(p), qGreen(p), qBlue(p)});
            if (spread > 80)  // the text is white: anything this coloured is an emoji's
                (box.contains(x + 0.5, y + 0.5) ? inside : outside) += 1;
        }
    }
    EXPECT_GT(inside, 200) << "the faces are drawn in colour";
    EXPECT_EQ(outside, 0) << "and only inside their line's box";
}

// And in the opening's parts: the intro, the title (drawn flat, receding) and a heading
// (warped onto the crawl's plane) draw their emoji in colour, inside their own ink.
TEST(Scripts, EmojiAreDrawnInColourInTheOpeningsParts)
{
    const auto colouredPixels = [](const QImage& frame) {
        int coloured = 0;
        for (int y = 0; y < frame.height(); ++y) {
            for (int x = 0; x < frame.width(); ++x) {
                const QRgb p = frame.pixel(x, y);
                coloured += std::max({qRed(p), qGreen(p), qBlue(p)}) - std::min({qRed(p), qGreen(p), qBlue(p)}) > 80;
            }
        }
        return coloured;
    };
    render::ComposerSettings settings = oneLine("DejaVu Sans", "A LINE BELOW", true);
    settings.typeset = true;
    for (scene::PartFont* font : {&settings.intro.font, &settings.title.font, &settings.headings.font})
        font->rgb = 0xFFFFFF;  // white: anything coloured is an emoji's
    settings.intro.text = "ONCE \xf0\x9f\x8c\x99 MORE";
    settings.title.text = "STARS \xf0\x9f\x8c\x9f AHEAD";
    settings.headings.lines = {"PART \xf0\x9f\x9a\x80 ONE"};
    render::FrameComposer composer(settings);
    EXPECT_TRUE(composer.opening().notes().empty()) << "nothing left out to say";
    scene::ExportFrame intro;
    intro.introSeconds = settings.intro.fadeInSeconds + 0.5;
    EXPECT_GT(colouredPixels(composer.compose(intro, render::kBlackRgb)), 20) << "the intro's emoji";
    scene::ExportFrame title;
    title.crawlSeconds = 0.5;
    EXPECT_GT(colouredPixels(composer.compose(title, render::kBlackRgb)), 20) << "the title's emoji";
    // The heading stands a line above the text: risen until it is near the bottom edge.
    const float position = float(100.0 * 4 * composer.lineHeight() / kHeight);
    EXPECT_GT(colouredPixels(composer.draw(position, render::kBlackRgb)), 20) << "the heading's emoji";
    render::FrameComposer plain(oneLine("DejaVu Sans", "A LINE BELOW", true));
    EXPECT_EQ(colouredPixels(plain.draw(position, render::kBlackRgb)), 0) << "the count tells them from white text";
}

// Lines broken as each script is set: Korean at its spaces, never inside a word, and a
// short word never left alone on a paragraph's last line where the line before has one
// to give.
TEST(Scripts, LinesBreakAsEachScriptIsSet)
{
    const auto font = gfx::Font::resolve({"Noto Sans", -20, false, false, 1, 0, true});
    ASSERT_TRUE(font);
    const auto linesOf = [&](const std::string& text, float width) {
        QStringList lines = QString::fromStdString(crawl::wrapToWidth(text, *font, width)).split(QStringLiteral("\r\n"));
        lines.removeAll(QString());
        return lines;
    };
    // Korean: each line ends where a word does, at one of the text's spaces.
    const std::string korean = "오늘 아침 항구의 작은 배들은 안개 속에서 천천히 움직였고 등대지기는 "
                               "창가에 서서 바다를 오래도록 바라보았습니다.";
    const QStringList words = QString::fromStdString(korean).split(QLatin1Char(' '));
    float longest = 0;  // a word wider than the line has to be broken inside
    for (const QString& word : words)
        longest = std::max(longest, font->lineAdvance(word.toStdU16String()));
    for (const float width : {longest + 1, longest * 1.4f, longest * 2.2f}) {
        SCOPED_TRACE(width);
        const QStringList lines = linesOf(korean, width);
        ASSERT_GT(lines.size(), 1);
        QStringList rejoined;
        for (const QString& line : lines)
            rejoined << line.split(QLatin1Char(' '));
        EXPECT_EQ(rejoined, words) << "every line a run of whole words: " << lines.join(" | ").toStdString();
    }
    // Thai: between words as a dictionary finds them, compounds kept whole (ท้องฟ้า "sky",
    // สดใส "bright", ชายหาด "beach": a word list that knows only their halves splits them).
    const std::string thai = "ท้องฟ้าสีครามสดใสในยามเช้า เด็กๆ วิ่งเล่นอยู่ริมชายหาดจนถึงเวลาค่ำ";
    const QStringList compounds = {"ท้องฟ้า", "สดใส", "ชายหาด"};
    // Every width from the widest word's to half the whole, a pixel at a time: each break
    // the words allow ends some line.
    float widest = 0;
    for (const char* word : {"ท้องฟ้า", "สดใส", "ชายหาด", "เด็กๆ", "วิ่งเล่น", "จนถึง"})
        widest = std::max(widest, font->lineAdvance(QString::fromUtf8(word).toStdU16String()));
    const float whole = font->lineAdvance(QString::fromStdString(thai).toStdU16String());
    for (float width = widest + 1; width <= whole / 2; width += 1) {
        SCOPED_TRACE(width);
        const QStringList lines = linesOf(thai, width);
        ASSERT_GT(lines.size(), 1);
        EXPECT_EQ(lines.join(QString()).remove(QLatin1Char(' ')), QString::fromStdString(thai).remove(QLatin1Char(' ')));
        for (const QString& compound : compounds)
            EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const QString& line) { return line.contains(compound); }))
                << compound.toStdString() << " broken: " << lines.join(" | ").toStdString();
    }
    // A widow: broken greedily, "end." would stand alone; the line before gives it a word.
    const std::string latin = "one two three four five six seven eight nine ten end.";
    const float width = font->lineAdvance(u"one two three four five six seven eight nine ten");
    const QStringList lines = linesOf(latin, width + 1);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[1], "ten end.") << lines.join(" | ").toStdString();
    EXPECT_EQ(linesOf("one two three four five six seven eight nine ten elevenfold-and-then-some", width + 1).last(),
              "elevenfold-and-then-some")
        << "a long word alone is no widow";
}

// A run of Chinese, Japanese or Korean is drawn in one face made for its language, not
// character by character from whichever face comes first for each (two faces in one
// sentence where the first lacks some of its characters).
TEST(Scripts, EachRunOfChineseJapaneseOrKoreanHasOneFace)
{
    struct Row {
        const char* shows;
        std::string language;  // as the composer tells it, or as it is given
        std::string line;
        QFontDatabase::WritingSystem writtenIn;
    };
    const Row rows[] = {
        // Simplified forms that a Japanese face lacks (们, 这, 闪) beside ones it has.
        {"simplified Chinese", "zh-cn", "天空中的星星闪烁着光芒，这是我们旅途的开始。", QFontDatabase::SimplifiedChinese},
        {"Japanese, kana and kanji", "ja", "港の灯りが消えてから、小さな船が出発した。", QFontDatabase::Japanese},
        {"kanji alone, read as Japanese", "ja", "天空海岸", QFontDatabase::Japanese},
        {"Korean with its spaces", "ko", "오늘 아침 항구의 작은 배들은", QFontDatabase::Korean},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.shows);
        gfx::FontSpec face{"DejaVu Sans", -30, true, false, 1, 0, true};
        face.language = row.language;
        const auto font = gfx::Font::resolve(face);
        std::set<std::string> faces;
        for (const gfx::PlacedGlyph& glyph : font->layoutLine(QString::fromStdString(row.line).toStdU16String(), {0, 0}))
            if (!glyph.blank)
                faces.insert(font->faceFamily(glyph.face));
        std::string named;
        for (const std::string& face : faces)
            named += face + "; ";
        ASSERT_EQ(faces.size(), 1u) << named;
        EXPECT_TRUE(QFontDatabase::writingSystems(QString::fromStdString(*faces.begin())).contains(row.writtenIn))
            << *faces.begin() << " is made for the language";
    }
    // A face chosen for its own Chinese, Japanese or Korean draws its runs itself, though
    // fontconfig would put another first for the language.
    gfx::FontSpec own{"WenQuanYi Micro Hei", -30, true, false, 1, 0, true};
    own.language = "ja";
    const auto font = gfx::Font::resolve(own);
    for (const gfx::PlacedGlyph& glyph : font->layoutLine(u"港の灯りが消えてから", {0, 0}))
        EXPECT_EQ(font->faceFamily(glyph.face), "WenQuanYi Micro Hei");
}

// Which language a text's runs are read in, told from its script.
TEST(Scripts, TheLanguageIsToldFromTheScript)
{
    const std::pair<std::string, std::string> rows[] = {
        {"天空中的星星闪烁着光芒，这是我们旅途的开始。", "zh-cn"},
        {"天空中的星星閃爍著光芒，這是我們旅途的開始。", "zh-tw"},
        {"港の灯りが消えてから", "ja"},
        {"港の灯り\n天空海岸", "ja"},  // kanji on a line of their own, in a Japanese text
        {"오늘 아침 항구의", "ko"},
        {"Only Latin, 2027.", ""},
    };
    for (const auto& [text, language] : rows)
        EXPECT_EQ(gfx::cjkLanguageOf(QString::fromStdString(text).toStdU16String()), language) << text;

    // The composer reads the whole opening's texts, and gives its parts the same; with the
    // demo's rules, or a scene's first version's layout, runs are left to the fallback.
    render::ComposerSettings settings = oneLine("DejaVu Sans", "天空海岸", true);
    settings.title.text = "港の灯り";
    EXPECT_EQ(render::FrameComposer(settings).settings().language, "ja");
    EXPECT_EQ(render::FrameComposer(settings).settings().title.font.language, "ja");
    settings.language = "ko";
    EXPECT_EQ(render::FrameComposer(settings).settings().language, "ko") << "as it is given";
    settings.language.clear();
    settings.version1Layout = true;
    EXPECT_EQ(render::FrameComposer(settings).settings().language, "");
    EXPECT_EQ(render::FrameComposer(oneLine("DejaVu Sans", "天空海岸", false)).settings().language, "");
}
