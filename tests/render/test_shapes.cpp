// The typesetter's layout at every frame shape: letters keep their face's proportions,
// lines are broken to the measure alike at every size and shape, and kept lines wider
// than the measure make the whole text smaller.
#include "kit/TextLines.h"
#include "engine/FrameComposer.h"

#include <QPainterPath>
#include <QRawFont>

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace {

constexpr int32_t kAngle = 35;
// A face file, so that the crawl and the reference below draw the very same face.
const char kFamily[] = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

const char kParagraph[] =
    "The ferry left at dawn with eleven passengers, a crate of lemons and a piano that nobody "
    "could play. By noon the fog had lifted, and the captain announced that the far shore was "
    "closer than any chart admitted. The pianist, who had been hiding below with the lemons, "
    "came up to see for herself and stayed on deck until the lights of the harbour appeared.";

struct Shape {
    const char* name;
    int width, height;
};
constexpr Shape kShapes[] = {
    {"16:9", 1920, 1080}, {"9:16", 1080, 1920}, {"1:1", 1080, 1080}, {"4:3", 1440, 1080}, {"21:9", 2520, 1080},
};

render::ComposerSettings typeset(int width, int height, const std::string& text)
{
    render::ComposerSettings settings;  // no picture: white over black
    settings.width = width;
    settings.height = height;
    settings.family = kFamily;
    settings.fontEmPx = render::typesetMeasure(width, height, kAngle).emPx();
    settings.angleDeg = kAngle;
    settings.colorRgb = 0xFFFFFF;
    settings.text = text;
    settings.horizonFade = false;
    return settings;
}

// The ink's bounding box (red above half).
QRect inkBox(const QImage& frame)
{
    int left = frame.width(), right = -1, top = frame.height(), bottom = -1;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            if (qRed(frame.pixel(x, y)) > 128)
                left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
    return right < left ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// `text` set yellow over white at 20°, for the looks drawn around letters.
render::ComposerSettings yellowOverWhite(const std::string& text)
{
    render::ComposerSettings settings = typeset(1280, 720, text);
    settings.angleDeg = 20;
    settings.fontEmPx = render::typesetMeasure(1280, 720, 20).emPx();
    auto white = std::make_shared<QImage>(8, 8, QImage::Format_RGB32);
    white->fill(Qt::white);
    settings.picture = white;
    settings.colorRgb = 0xFFFF00;
    return settings;
}

// A line of text below an intro, a title and a heading, all yellow over white: for the
// looks each part takes.
render::ComposerSettings partsOverWhite()
{
    render::ComposerSettings settings = typeset(1280, 720, "A LINE BELOW\r\n");
    auto white = std::make_shared<QImage>(8, 8, QImage::Format_RGB32);
    white->fill(Qt::white);
    settings.picture = white;
    settings.intro.text = "ONCE MORE";
    settings.title.text = "STARS AHEAD";
    settings.headings.lines = {"PART ONE"};
    for (scene::PartFont* font : {&settings.intro.font, &settings.title.font, &settings.headings.font})
        font->rgb = 0xFFFF00;
    return settings;
}

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    for (const std::string_view line : kit::splitLines(text))
        lines.emplace_back(line);
    return lines;
}

} // namespace

// An H standing on the bottom edge, drawn at every shape, against the face's own H (its
// outline's box as Qt gives it): width over height within 5%. The block is as wide for a
// short text as for a long one, so every line is set alike.
TEST(Typeset, LettersKeepTheirProportionsAtEveryShape)
{
    const QRawFont raw(QString::fromLatin1(kFamily), 200);
    ASSERT_TRUE(raw.isValid()) << kFamily << " is not installed (./build.sh test installs it)";
    const QRectF own = raw.pathForGlyph(raw.glyphIndexesForString(QStringLiteral("H")).front()).boundingRect();
    const double ownRatio = own.width() / own.height();
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(shape.name);
        render::FrameComposer letter(typeset(shape.width, shape.height, "H\r\n"));
        // Risen by its own height: its box's bottom on the frame's bottom edge.
        const float position = float(100.0 * letter.lineHeight() / shape.height);
        const QRect ink = inkBox(letter.draw(position, render::kBlackRgb));
        ASSERT_FALSE(ink.isEmpty());
        EXPECT_NEAR(double(ink.width()) / ink.height() / ownRatio, 1.0, 0.05);
        render::FrameComposer paragraph(typeset(shape.width, shape.height, kParagraph));
        EXPECT_EQ(paragraph.blockWidth(), letter.blockWidth());
        EXPECT_EQ(paragraph.lineHeight(), letter.lineHeight());
    }
}

// A paragraph is broken into the same lines at every shape and every size of one shape,
// none wider than the measure, and no line is stretched to fill it.
TEST(Typeset, TheSameLinesAtEveryShapeAndSize)
{
    const auto wrapped = [](int width, int height) {
        return render::FrameComposer(typeset(width, height, kParagraph)).settings().text;
    };
    const std::string wide = wrapped(1920, 1080);
    const auto lines = linesOf(wide);
    ASSERT_GE(lines.size(), 5u);
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(shape.name);
        EXPECT_EQ(wrapped(shape.width, shape.height), wide);
        render::FrameComposer composer(typeset(shape.width, shape.height, kParagraph));
        const auto font = gfx::Font::resolve({kFamily, -composer.settings().fontEmPx, true, false, 1, 0, true});
        for (const std::string& line : lines)
            EXPECT_LE(font->lineAdvance(kit::decodeText(line, kit::TextEncoding::Utf8)),
                      render::typesetMeasure(shape.width, shape.height, kAngle).px + 1)
                << line;
    }
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{3840, 2160}, std::pair{720, 1280}})
        EXPECT_EQ(wrapped(width, height), wide) << width << "x" << height;
}

// Lines kept as written: one wider than the measure sets the whole text smaller, with a
// hint, until it fits; a text that fits is left at its size.
TEST(Typeset, KeptLinesWiderThanTheMeasureShrinkTheText)
{
    auto settings = typeset(1920, 1080, kParagraph);
    settings.wrapToWidth = false;
    const render::FrameComposer kept(settings);
    EXPECT_LT(kept.settings().fontEmPx, settings.fontEmPx);
    ASSERT_EQ(kept.notes().size(), 1u);
    EXPECT_NE(scene::englishWords(kept.notes().front(), scene::Naming::Options).find("--wrap width"), std::string::npos);
    const auto font = gfx::Font::resolve({kFamily, -kept.settings().fontEmPx, true, false, 1, 0, true});
    EXPECT_LE(font->measureBlock(kit::decodeText(kParagraph, kit::TextEncoding::Utf8)).width,
              render::typesetMeasure(1920, 1080, kAngle).px);
    settings.text = "A SHORT LINE\r\n";
    const render::FrameComposer fits(settings);
    EXPECT_EQ(fits.settings().fontEmPx, settings.fontEmPx);
    EXPECT_TRUE(fits.notes().empty());
}

// Legible at every angle. The perspective leans a letter's upright strokes by its distance
// from the middle over its height above the vanishing point; at steep angles that point
// sinks toward the bottom edge and the ends of a title-safe line lean into streaks. Read
// from the drawn frame: a justified line of I's near the bottom edge, the lean of the
// first and the last I's stems, and the lean the plane's perspective gives where the ink
// ends. Neither is above 45° at any angle and shape, and where the letters are large
// enough to measure, the drawn stems lean as the perspective says at their place: nothing
// is smeared beyond it.
TEST(Typeset, LineEndsLeanNoMoreThanTheBoundAtEveryAngle)
{
    std::string text;
    for (int i = 0; i < 16; ++i)
        text += "IIII III IIIII II IIII III I IIIIII II ";
    text += "\r\n";
    const Shape shapes[] = {{"16:9", 1280, 720}, {"9:16", 720, 1280}, {"21:9", 1680, 720}};
    constexpr double kBound = render::kMaxLean * 1.06;  // the block is about as wide as the frame
    for (const Shape& shape : shapes) {
        int steepest = 0;
        for (int angle = 1; angle <= 89; ++angle) {
            SCOPED_TRACE(std::string(shape.name) + " at " + std::to_string(angle) + "°");
            render::ComposerSettings settings = typeset(shape.width, shape.height, text);
            settings.angleDeg = angle;
            settings.fontEmPx = render::typesetMeasure(shape.width, shape.height, angle).emPx();
            settings.align = crawl::LineAlign::Justify;
            render::FrameComposer composer(settings);
            // The text risen two and a half lines: its first line wholly above the bottom edge.
            const float position = float(250.0 * composer.lineHeight() / shape.height);
            const crawl::CrawlGeometry geometry = composer.fullGeometryAt(position);
            if (geometry.lines.empty() || !geometry.lines[0].filled)
                continue;  // too thin to be drawn at all (89°)
            const gfx::Quad& c = geometry.lines[0].corners;
            const QImage frame = composer.draw(position, render::kBlackRgb);
            // The ink's ends on each row of the line.
            int top = -1, bottom = -1;
            std::vector<int> left(size_t(frame.height()), -1), right(size_t(frame.height()), -1);
            for (int y = std::max(0, int(std::ceil(c.upperLeft.y))); y < std::min(frame.height(), int(c.lowerLeft.y)); ++y) {
                for (int x = 0; x < frame.width(); ++x) {
                    if (qRed(frame.pixel(x, y)) <= 128)
                        continue;
                    if (left[size_t(y)] < 0)
                        left[size_t(y)] = x;
                    right[size_t(y)] = x;
                }
                if (left[size_t(y)] >= 0) {
                    top = top < 0 ? y : top;
                    bottom = y;
                }
            }
            ASSERT_GE(top, 0) << "the line is drawn";
            // The vanishing point: where the line's left side meets the middle.
            const double middle = shape.width / 2.0;
            const double vanishing = c.lowerLeft.y - (middle - c.lowerLeft.x) * (c.lowerLeft.y - c.upperLeft.y) /
                                                         (c.upperLeft.x - c.lowerLeft.x);
            const int row = (top + bottom) / 2;
            const double above = row + 0.5 - vanishing;
            const double leftLean = (middle - left[size_t(row)]) / above, rightLean = (right[size_t(row)] + 1 - middle) / above;
            EXPECT_LE(std::max(leftLean, rightLean), kBound) << "the ends of the line, from " << left[size_t(row)]
                                                             << " to " << right[size_t(row)] << " px";
            // The stems themselves, a row inside the ink at each end of them.
            const int high = top + 1, low = bottom - 1, rows = low - high;
            if (rows >= 10) {
                const double drawnLeft = double(left[size_t(high)] - left[size_t(low)]) / rows;
                const double drawnRight = double(right[size_t(low)] - right[size_t(high)]) / rows;
                EXPECT_NEAR(drawnLeft, leftLean, 0.1 * leftLean + 2.0 / rows) << "the first I's stem";
                EXPECT_NEAR(drawnRight, rightLean, 0.1 * rightLean + 2.0 / rows) << "the last I's stem";
            }
            steepest = angle;
        }
        // Beyond, the vanishing point is so near the bottom edge of a frame this size (12 px
        // at 80°) that no line is thick enough to be drawn.
        EXPECT_GE(steepest, 75) << shape.name << ": lines are drawn and measured up to 75°";
    }
}

// An outline around the letters, drawn in the plane: an I standing on the bottom edge over
// white, its yellow stem with a black band either side. Against the face's own I (its
// outline's box as Qt gives it): each band is as wide against the stem as the outline's
// width against the face's stem, and no black lies away from the letter. Without an
// outline, no black at all.
TEST(Typeset, AnOutlineIsAsWideAsAskedAroundEveryLetter)
{
    constexpr double kOutlinePct = 12;
    const QRawFont raw(QString::fromLatin1(kFamily), 200);
    ASSERT_TRUE(raw.isValid());
    const double ownStem = raw.pathForGlyph(raw.glyphIndexesForString(QStringLiteral("I")).front()).boundingRect().width();
    const double ownBand = kOutlinePct / 100 * 200;  // at the same em
    for (const Shape& shape : {Shape{"16:9", 1280, 720}, Shape{"9:16", 720, 1280}}) {
        SCOPED_TRACE(shape.name);
        render::ComposerSettings settings = typeset(shape.width, shape.height, "I\r\n");
        settings.angleDeg = 20;
        settings.fontEmPx = render::typesetMeasure(shape.width, shape.height, 20).emPx();
        auto white = std::make_shared<QImage>(8, 8, QImage::Format_RGB32);
        white->fill(Qt::white);
        settings.picture = white;
        settings.colorRgb = 0xFFFF00;
        const auto blackIn = [](const QImage& frame, int y, int from, int to) {
            int count = 0;
            for (int x = std::max(0, from); x < std::min(frame.width(), to); ++x)
                count += qRed(frame.pixel(x, y)) < 64 && qBlue(frame.pixel(x, y)) < 64;
            return count;
        };
        {
            render::FrameComposer plain(settings);
            const QImage frame = plain.draw(float(100.0 * plain.lineHeight() / shape.height), render::kBlackRgb);
            int black = 0;
            for (int y = 0; y < frame.height(); ++y)
                black += blackIn(frame, y, 0, frame.width());
            EXPECT_EQ(black, 0) << "no outline asked for";
        }
        settings.outlineEms = float(kOutlinePct / 100);
        settings.outlineRgb = 0x000000;
        render::FrameComposer outlined(settings);
        const QImage frame = outlined.draw(float(100.0 * outlined.lineHeight() / shape.height), render::kBlackRgb);
        // The stem's middle row: yellow across the stem, black either side of it.
        int top = frame.height(), bottom = -1;
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x)
                if (qBlue(frame.pixel(x, y)) < 64 && qRed(frame.pixel(x, y)) > 192)
                    top = std::min(top, y), bottom = std::max(bottom, y);
        ASSERT_LT(top, bottom);
        const int row = (top + bottom) / 2;
        int left = -1, right = -1;
        for (int x = 0; x < frame.width(); ++x) {
            const QRgb p = frame.pixel(x, row);
            if (qBlue(p) < 64 && qRed(p) > 192)
                left = left < 0 ? x : left, right = x;
        }
        const double stem = right - left + 1;
        const int bandLeft = blackIn(frame, row, left - int(stem), left);
        const int bandRight = blackIn(frame, row, right + 1, right + 1 + int(stem));
        const double expected = stem * ownBand / ownStem;
        EXPECT_NEAR(bandLeft, expected, 1.5) << "stem " << stem << " px";
        EXPECT_NEAR(bandRight, expected, 1.5) << "stem " << stem << " px";
        // No black beyond the outline's reach of the letter's ink.
        const int reach = int(std::ceil(expected)) + 2;
        int astray = 0;
        for (int y = 0; y < frame.height(); ++y)
            astray += blackIn(frame, y, 0, left - reach) + blackIn(frame, y, right + 1 + reach, frame.width());
        EXPECT_EQ(astray, 0);
    }
    // Letters close enough for their outlines to meet: the outline is one, with nothing of
    // the white between the stems (two outlines overlapping, filled even-odd, left a hole).
    render::ComposerSettings close = yellowOverWhite("IIII\r\n");
    close.outlineEms = float(kOutlinePct / 100);
    render::FrameComposer composer(close);
    const QImage frame = composer.draw(float(100.0 * composer.lineHeight() / 720), render::kBlackRgb);
    int top = frame.height(), bottom = -1, left = frame.width(), right = -1;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            if (qBlue(frame.pixel(x, y)) < 64 && qRed(frame.pixel(x, y)) > 192)
                top = std::min(top, y), bottom = std::max(bottom, y), left = std::min(left, x), right = std::max(right, x);
    ASSERT_LT(left, right);
    int whiteBetween = 0;
    for (int x = left; x <= right; ++x)
        whiteBetween += qBlue(frame.pixel(x, (top + bottom) / 2)) > 192;
    EXPECT_EQ(whiteBetween, 0) << "between the stems of " << left << " to " << right;
}

// An outline foreshortens with its letters: on an I risen toward the horizon, the band
// beside the stem narrows in the same ratio as the stem itself. Widths are read from each
// pixel's share of yellow (red less blue), of black (red's lack) and of white (blue), so
// that a fraction of a pixel counts.
TEST(Typeset, AnOutlineNarrowsTowardTheHorizonWithItsLetter)
{
    render::ComposerSettings settings = yellowOverWhite("I\r\n");
    settings.width = 1920, settings.height = 1080;
    settings.angleDeg = 35;
    settings.fontEmPx = render::typesetMeasure(1920, 1080, 35).emPx();
    settings.outlineEms = 0.2f;
    render::FrameComposer composer(settings);
    // The stem's width and the outline's on either side, on the stem's middle row.
    const auto measured = [&](float position) {
        const QImage frame = composer.draw(position, render::kBlackRgb);
        int top = frame.height(), bottom = -1;
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x)
                if (qBlue(frame.pixel(x, y)) < 64 && qRed(frame.pixel(x, y)) > 192)
                    top = std::min(top, y), bottom = std::max(bottom, y);
        double yellow = 0, black = 0;
        for (int x = 0; x < frame.width(); ++x) {
            const QRgb p = frame.pixel(x, (top + bottom) / 2);
            yellow += (qRed(p) - qBlue(p)) / 255.0;
            black += (255 - qRed(p)) / 255.0;
        }
        return std::pair{yellow, black / 2};
    };
    const auto [nearStem, nearBand] = measured(float(100.0 * 1.5 * composer.lineHeight() / 1080));
    const auto [farStem, farBand] = measured(80);
    ASSERT_LT(farStem, nearStem * 0.7) << "the far I is smaller";
    EXPECT_LT(farBand, nearBand * 0.7) << "and so is its outline";
    EXPECT_NEAR(farBand / farStem, nearBand / nearStem, 0.1 * nearBand / nearStem)
        << "near: stem " << nearStem << ", band " << nearBand << "; far: stem " << farStem << ", band " << farBand;
}

// The opening's parts take outlines of their own: over white, the intro, the title and a
// heading each show black around their letters when theirs is set, and none when only
// another part's is.
TEST(Typeset, EachPartTakesItsOwnOutline)
{
    render::ComposerSettings settings = partsOverWhite();
    const auto black = [](const QImage& frame) {
        int count = 0;
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x)
                count += qRed(frame.pixel(x, y)) < 64 && qGreen(frame.pixel(x, y)) < 64;
        return count;
    };
    scene::ExportFrame intro;
    intro.introSeconds = settings.intro.fadeInSeconds + 0.5;
    scene::ExportFrame title;
    title.crawlSeconds = 0.5;
    const auto blackOf = [&](render::ComposerSettings s) {
        render::FrameComposer composer(s);
        const float heading = float(100.0 * 4 * composer.lineHeight() / s.height);
        return std::array<int, 3>{black(composer.compose(intro, render::kBlackRgb)),
                                  black(composer.compose(title, render::kBlackRgb)),
                                  black(composer.draw(heading, render::kBlackRgb))};
    };
    EXPECT_EQ(blackOf(settings), (std::array<int, 3>{0, 0, 0}));
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i == 0 ? "the intro" : i == 1 ? "the title" : "a heading");
        render::ComposerSettings one = settings;
        scene::PartFont* own[] = {&one.intro.font, &one.title.font, &one.headings.font};
        own[i]->outlinePct = 10;
        const auto seen = blackOf(one);
        for (size_t j = 0; j < 3; ++j) {
            if (j == i)
                EXPECT_GT(seen[j], 50) << "its own outline";
            else
                EXPECT_EQ(seen[j], 0) << "no other part's";
        }
    }
}

// The parts' shadows, glows and gradients are each their own: set on one part, its frame
// shows it (red where the look is red, darker below and right of the letters for a
// shadow) and the other parts' frames stay as they were.
TEST(Typeset, EachPartTakesItsOwnShadowGlowAndGradient)
{
    render::ComposerSettings settings = partsOverWhite();
    scene::ExportFrame intro;
    intro.introSeconds = settings.intro.fadeInSeconds + 0.5;
    scene::ExportFrame title;
    title.titleSeconds = title.crawlSeconds = 0.5;
    const auto framesOf = [&](const render::ComposerSettings& s) {
        render::FrameComposer composer(s);
        const float heading = float(100.0 * 4 * composer.lineHeight() / s.height);
        return std::array<QImage, 3>{composer.compose(intro, render::kBlackRgb).copy(),
                                     composer.compose(title, render::kBlackRgb).copy(),
                                     composer.draw(heading, render::kBlackRgb).copy()};
    };
    const auto reddish = [](const QImage& frame) {  // red well above green: the red looks
        int count = 0;
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x)
                count += qRed(frame.pixel(x, y)) > qGreen(frame.pixel(x, y)) + 60;
        return count;
    };
    const auto greyish = [](const QImage& frame) {  // a shadow's grey over white
        int count = 0;
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x) {
                const QRgb p = frame.pixel(x, y);
                count += qRed(p) < 200 && std::abs(qRed(p) - qBlue(p)) < 20;
            }
        return count;
    };
    const auto plain = framesOf(settings);
    struct Look {
        const char* name;
        void (*set)(scene::PartFont&);
        int (*seen)(const QImage&);
    };
    const Look looks[] = {
        {"shadow", [](scene::PartFont& f) { f.shadowXPct = f.shadowYPct = 8, f.shadowBlurPct = 3, f.shadowOpacityPct = 80; },
         +greyish},
        {"glow", [](scene::PartFont& f) { f.glowPct = 12, f.glowRgb = 0xFF0000, f.glowStrengthPct = 200; }, +reddish},
        {"gradient", [](scene::PartFont& f) { f.gradientRgb = 0xFF0000; }, +reddish},
    };
    for (const Look& look : looks) {
        for (size_t i = 0; i < 3; ++i) {
            SCOPED_TRACE(std::string(look.name) + (i == 0 ? " of the intro" : i == 1 ? " of the title" : " of a heading"));
            render::ComposerSettings one = settings;
            scene::PartFont* own[] = {&one.intro.font, &one.title.font, &one.headings.font};
            look.set(*own[i]);
            const auto seen = framesOf(one);
            for (size_t j = 0; j < 3; ++j) {
                if (j == i) {
                    EXPECT_EQ(look.seen(plain[j]), 0) << "none before";
                    EXPECT_GT(look.seen(seen[j]), 50) << "its own";
                } else {
                    EXPECT_EQ(seen[j], plain[j]) << "no other part's";
                }
            }
        }
    }
}

// A drop shadow, in the plane: an I over white with its shadow moved right and down. The
// shadow's grey lies right of the stem, as far as its offset, and none left of it; with a
// blur it spreads further and fades (its greys lighter than the hard one's).
TEST(Typeset, ADropShadowFallsWhereItsOffsetSays)
{
    render::ComposerSettings settings = yellowOverWhite("I\r\n");
    settings.shadowXEms = 0.15f;
    settings.shadowYEms = 0.15f;
    settings.shadowOpacity = 1;
    const auto rowOf = [&](render::ComposerSettings s, int& left, int& right) {
        render::FrameComposer composer(s);
        const QImage frame = composer.draw(float(100.0 * 1.5 * composer.lineHeight() / 720), render::kBlackRgb);
        int top = frame.height(), bottom = -1;
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x)
                if (qBlue(frame.pixel(x, y)) < 64 && qRed(frame.pixel(x, y)) > 192)
                    top = std::min(top, y), bottom = std::max(bottom, y);
        const int row = (top + bottom) / 2;
        left = right = -1;
        for (int x = 0; x < frame.width(); ++x) {
            const QRgb p = frame.pixel(x, row);
            if (qBlue(p) < 64 && qRed(p) > 192)
                left = left < 0 ? x : left, right = x;
        }
        return frame.copy(0, row, frame.width(), 1);
    };
    int left = 0, right = 0;
    const QImage hard = rowOf(settings, left, right);
    ASSERT_GT(right, left);
    const auto grey = [](const QRgb p) { return qRed(p) < 200 && qAbs(qRed(p) - qBlue(p)) < 30; };
    int rightOf = 0, leftOf = 0, darkest = 255;
    for (int x = 0; x < hard.width(); ++x) {
        if (!grey(hard.pixel(x, 0)))
            continue;
        if (x > right)
            ++rightOf;
        else if (x < left)
            ++leftOf;
        darkest = std::min(darkest, qRed(hard.pixel(x, 0)));
    }
    const double stem = right - left + 1;
    EXPECT_GT(rightOf, stem * 0.5) << "the shadow shows right of the stem";
    EXPECT_EQ(leftOf, 0) << "and not left of it";
    settings.shadowBlurEms = 0.1f;
    const QImage soft = rowOf(settings, left, right);
    int softRight = 0, softDarkest = 255;
    for (int x = right + 1; x < soft.width(); ++x) {
        if (grey(soft.pixel(x, 0)))
            ++softRight, softDarkest = std::min(softDarkest, qRed(soft.pixel(x, 0)));
    }
    EXPECT_GT(softRight, rightOf) << "a blurred shadow spreads further";
    EXPECT_GT(softDarkest, darkest) << "and is lighter at its darkest";
}

// A glow, in the plane: a yellow I over black with a red glow. The red reaches either side
// of the stem alike, about as far as its radius says at the line's scale (a Gaussian of
// half the radius is above 4% out to 0.875 of it), and the stem keeps its own colour.
TEST(Typeset, AGlowSpreadsEvenlyAsFarAsItsRadius)
{
    render::ComposerSettings settings = yellowOverWhite("I\r\n");
    settings.picture.reset();  // over black
    settings.glowRgb = 0xFF0000;
    const QRawFont raw(QString::fromLatin1(kFamily), 200);
    const double ownHeight = raw.pathForGlyph(raw.glyphIndexesForString(QStringLiteral("I")).front()).boundingRect().height();
    for (const float radiusEms : {0.0f, 0.1f, 0.25f}) {
        SCOPED_TRACE(radiusEms);
        settings.glowEms = radiusEms;
        render::FrameComposer composer(settings);
        const QImage frame = composer.draw(float(100.0 * 1.5 * composer.lineHeight() / 720), render::kBlackRgb);
        const auto stem = [](QRgb p) { return qGreen(p) > 192; };
        const auto glow = [](QRgb p) { return qRed(p) > 10 && qGreen(p) < 40; };
        int top = frame.height(), bottom = -1;
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x)
                if (stem(frame.pixel(x, y)))
                    top = std::min(top, y), bottom = std::max(bottom, y);
        ASSERT_LT(top, bottom);
        const int row = (top + bottom) / 2;
        int left = -1, right = -1, glowLeft = 0, glowRight = 0;
        for (int x = 0; x < frame.width(); ++x)
            if (stem(frame.pixel(x, row)))
                left = left < 0 ? x : left, right = x;
        for (int x = 0; x < frame.width(); ++x) {
            if (glow(frame.pixel(x, row)))
                (x < left ? glowLeft : glowRight) += 1;
        }
        const double reach = 0.875 * radiusEms * (bottom - top + 1) * 200 / ownHeight;
        EXPECT_NEAR(glowLeft, reach, 1.5 + reach * 0.15) << "stem " << left << " to " << right;
        EXPECT_NEAR(glowRight, glowLeft, 1.5);
        EXPECT_EQ(qRgb(255, 255, 0), frame.pixel((left + right) / 2, row) | 0xFF000000) << "the stem stays yellow";
    }
}

// A fill from yellow to blue, measured by the share of blue in the ink (which a letter's
// coverage does not change): down a tall I, each row as far as its place between the
// line's top and foot; along the depth, the nearest line yellow and the farthest blue.
TEST(Typeset, AGradientRunsDownEachLineOrFromNearToFar)
{
    const auto blueShare = [](QRgb p) {
        const int sum = qRed(p) + qBlue(p);
        return sum > 60 ? double(qBlue(p)) / sum : -1.0;
    };
    render::ComposerSettings settings = yellowOverWhite("I\r\n");
    settings.picture.reset();
    settings.gradientRgb = 0x0000FF;
    {
        render::FrameComposer composer(settings);
        const float position = float(100.0 * 1.5 * composer.lineHeight() / 720);
        const QImage frame = composer.draw(position, render::kBlackRgb);
        const crawl::CrawlGeometry geometry = composer.geometryAt(position);
        ASSERT_FALSE(geometry.lines.empty());
        const crawl::LineGeometry& line = geometry.lines.front();
        const double top = line.corners.upperLeft.y, foot = line.corners.lowerLeft.y;
        int rows = 0;
        for (int y = 0; y < frame.height(); ++y) {
            double share = -1;
            for (int x = 0; x < frame.width() && share < 0; ++x)
                if (qGreen(frame.pixel(x, y)) + qBlue(frame.pixel(x, y)) > 250)
                    share = blueShare(frame.pixel(x, y));
            if (share < 0)
                continue;
            ++rows;
            EXPECT_NEAR(share, std::clamp((y + 0.5 - top) / (foot - top), 0.0, 1.0), 0.03) << "row " << y;
        }
        EXPECT_GT(rows, 20);
    }
    // Along the depth: many lines, the first risen near the horizon (in the frame at 35°),
    // the last at the foot.
    settings.angleDeg = 35;
    settings.fontEmPx = render::typesetMeasure(1280, 720, 35).emPx();
    std::string text;
    constexpr int kLines = 400;
    for (int i = 0; i < kLines; ++i)
        text += "IIIIIIII\r\n";
    settings.text = text;
    settings.gradientAlongDepth = true;
    render::FrameComposer composer(settings);
    const auto lastLineFoot = [&](float position) {
        const crawl::CrawlGeometry geometry = composer.geometryAt(position);
        for (size_t i = 0; i < geometry.lines.size(); ++i)
            if (geometry.firstLine + int(i) == kLines - 1)
                return geometry.lines[i].corners.lowerLeft.y;
        return INFINITY;
    };
    float position = 0;
    while (lastLineFoot(position) > 722)  // the last line come up to the foot
        position += 0.5f;
    const QImage frame = composer.draw(position, render::kBlackRgb);
    double nearest = -1, farthest = -1;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            if (const double share = blueShare(frame.pixel(x, y)); share >= 0) {
                farthest = farthest < 0 ? share : farthest;  // the first row with ink
                nearest = share;
            }
    EXPECT_NEAR(nearest, 0, 0.05) << "the nearest line in the text's colour";
    EXPECT_GT(farthest, 0.9) << "the farthest in the gradient's";
}
