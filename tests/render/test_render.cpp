// The renderer: its options, its JSON, and its frames against the crawl element's own.
#include "crawl/DemoCrawl.h"
#include "crawl/obTrelvin.h"
#include "kit/Resources.h"
#include "kit/TFontRec.h"
#include "engine/FrameComposer.h"
#include "export/FrameSink.h"
#include "export/Quantizer.h"
#include "render/GeometryJson.h"
#include "render/RenderOptions.h"
#include "engine/Transparency.h"
#include "engine/TransparentFrames.h"
#include "export/Yuv420.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <random>

using render::parseOptions;
using render::RenderOptions;

namespace {

// Splits on spaces alone and drops empty words, so runs of spaces do no harm and "--size 10" gives
// "--size" and "10". There is no quoting: a value with a space in it can't be written in the lines
// below. Other bytes pass through unchanged, which the rows with broken UTF-8 rely on.
std::vector<std::string> words(const std::string& line)
{
    std::vector<std::string> out;
    std::string word;
    for (const char c : line) {
        if (c == ' ') {
            if (!word.empty())
                out.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    // The last word has no space after it to push it out, so it is added here.
    if (!word.empty())
        out.push_back(word);
    return out;
}

} // namespace

TEST(RenderOptions, DefaultsAreTheDemos)
{
    // Some output has to be named even when testing the defaults: without one the parser answers
    // "nothing to do". The result is a variant that holds either the options or an error message
    // as a string.
    const auto parsed = parseOptions({"--out", "a.png"});
    ASSERT_TRUE(std::holds_alternative<RenderOptions>(parsed));
    const RenderOptions& o = std::get<RenderOptions>(parsed);
    EXPECT_EQ(o.scene.width, 384);
    EXPECT_EQ(o.scene.height, 261);
    EXPECT_EQ(o.scene.angleDeg, 35);
    EXPECT_FALSE(o.scene.sizePt) << "the demo's 20 points, scaled with the frame";
    EXPECT_EQ(o.scene.align, crawl::LineAlign::Center);
    EXPECT_EQ(o.scene.wrapColumns, 0);
    EXPECT_FALSE(o.run.force);
    EXPECT_EQ(o.scene.colorRgb, 0xFFFF00u);
    // The long double literal matters where long double is wider than double: there 0.3 parsed as
    // a double and then widened would not compare equal to 0.3L.
    EXPECT_EQ(o.scene.speedPct, 0.3L) << "exactly the demo's step, not a float near it";
    EXPECT_FALSE(o.run.position);
    EXPECT_FALSE(o.scene.fit) << "left out: the rules choose";
}

// One line mixes both ways of giving a value, "--size=1920x1080" and "--angle 5", with switches
// that take none, and ends in a lone "-", which must be read as the value of --text and not as an
// option.
TEST(RenderOptions, AcceptedForms)
{
    const auto parsed = parseOptions(words("--size=1920x1080 --angle 5 --tile --color #00ff80 --speed 1.5 "
                                           "--position 12.5 --encoding cp1251 --picture none --out d/ --wrap 40 "
                                           "--align justify --size-pt 30 --force --text -"));
    // The message is evaluated only when the assertion fails. That is what makes
    // std::get<std::string> usable here: on a successful parse it would throw.
    ASSERT_TRUE(std::holds_alternative<RenderOptions>(parsed)) << std::get<std::string>(parsed);
    const RenderOptions& o = std::get<RenderOptions>(parsed);
    EXPECT_EQ(o.scene.width, 1920);
    EXPECT_EQ(o.scene.height, 1080);
    EXPECT_EQ(o.scene.angleDeg, 5);
    EXPECT_EQ(o.scene.wrapColumns, 40);
    EXPECT_EQ(o.scene.align, crawl::LineAlign::Justify);
    EXPECT_EQ(o.scene.sizePt, 30);
    EXPECT_TRUE(o.run.force);
    EXPECT_EQ(o.scene.textFile, "-");
    EXPECT_EQ(o.scene.fit, scene::PictureFit::Tile);
    EXPECT_EQ(o.scene.colorRgb, 0x00FF80u);
    EXPECT_EQ(o.scene.speedPct, 1.5L);
    // 12.5 has an exact binary form, so the float can be compared for equality without a
    // tolerance.
    EXPECT_EQ(o.run.position, 12.5f);
    EXPECT_EQ(o.scene.encoding, kit::TextEncoding::Cp1251);
    EXPECT_TRUE(o.scene.noPicture);
}

// Colours as people write them, the same for every part that has one.
TEST(RenderOptions, ColoursByNameAndHex)
{
    // Names are tried in several mixes of case, and hex with and without the "#". In the short
    // form each digit is doubled: "#fa0" becomes FF, AA, 00.
    const std::pair<const char*, uint32_t> rows[] = {
        {"gold", 0xFFD700}, {"Yellow", 0xFFFF00}, {"NAVY", 0x000080}, {"#fa0", 0xFFAA00},
        {"#00ff80", 0x00FF80}, {"12AB34", 0x12AB34}, {"DarkSlateGray", 0x2F4F4F},
    };
    for (const auto& [text, rgb] : rows) {
        // The same text goes to three options at once, so a colour option that parsed its value
        // differently from the others would show up as one failing line.
        const auto parsed = parseOptions({"--out", "a.png", "--color", text, "--title-color", text, "--heading-color", text});
        ASSERT_TRUE(std::holds_alternative<RenderOptions>(parsed)) << text << ": " << std::get<std::string>(parsed);
        const scene::Scene& o = std::get<RenderOptions>(parsed).scene;
        EXPECT_EQ(o.colorRgb, rgb) << text;
        EXPECT_EQ(o.titleRgb, rgb) << text;
        EXPECT_EQ(o.headingRgb, rgb) << text;
    }
}

// Each row is a command line and a part of the message it must produce. The message is searched
// for that part and not compared whole, so a row may leave out the end of a long sentence.
TEST(RenderOptions, BadInputIsNamed)
{
    struct Row {
        // Split by words(), so each space ends an argument.
        const char* line;
        const char* says;
    };
    // Most rows also give --out, so that the complaint is about the option under test and not
    // about having nothing to do. Limits are tried just outside their range, such as 16385 against
    // 16384, 1001 against 1000 and 241 against 240. In "--size 0x10" the x separates width from
    // height: it is a width of 0, not a hexadecimal 16. A byte offset counts from the start of the
    // value, so "ok" before the first bad byte gives offset 2.
    const Row rows[] = {
        {"--out a.png --frobnicate", "unknown option --frobnicate"},
        {"--out a.png --size 0x10", "--size must be 1 to 16384"},
        {"--out a.png --size 16385x10", "--size must be 1 to 16384"},
        {"--out a.png --size 10", "--size expects WIDTHxHEIGHT"},
        {"--out a.png --angle 3.5", "--angle expects a number"},
        {"--out a.png --position nan", "--position must be a number from 0 up to where the pass ends"},
        {"--out a.png --position -5", "--position must be a number from 0 up to where the pass ends"},
        {"--out a.png --speed 0", "--speed must be above 0 and at most 100"},
        {"--out a.png --speed 200", "--speed must be above 0 and at most 100"},
        {"--out a.png --angle 100", "--angle must be 1 to 89 degrees"},
        {"--out a.png --angle 0", "--angle must be 1 to 89 degrees"},
        {"--out a.png --size-pt 1001", "--size-pt must be 1 to 1000, got 1001"},
        {"--out a.png --size-pt 0", "--size-pt must be 1 to 1000, got 0"},
        {"--out a.png --wrap -1", "--wrap must be 0 to 10000"},
        {"--out a.png --align middle", "--align expects center, left, right or justify"},
        {"--out a/ --frames 5", "--frames expects A:B"},
        {"--out a/ --frames 9:3", "--frames needs 1 <= A <= B"},
        {"--out a.png --frame 0", "--frame must be 1 or more"},
        {"--out a.png --frame 3 --position 4", "give one of them"},
        {"--out a.png --force=yes", "--force takes no value"},
        {"--out a.mp4 --fps 0.5", "--fps must be 1 to 240"},
        {"--out a.mp4 --quality high", "--quality expects draft, good or best"},
        {"--out a.mp4 --duration audio", "--duration audio needs --audio FILE"},
        {"--out a.mp4 --audio t.wav --audio-offset x", "--audio-offset expects a number"},
        {"--out a.mp4 --subtitles a.txt", "--subtitles expects a name ending in .srt or .vtt"},
        {"--out a.mp4 --fps 241", "--fps must be 1 to 240"},
        {"--out a.mp4 --duration 0", "--duration must be above 0"},
        {"--out a.mp4 --duration 5 --speed 2", "give --duration or --speed, not both"},
        {"--out a.mp4 --duration 5 --hold 5", "--hold must be shorter than --duration"},
        {"--out a.mp4 --fade-out -1", "--fade-out must be 0 to 36000 seconds"},
        {"--out a.png --color reddish", "--color expects a colour name (such as gold), #RGB or #RRGGBB, got 'reddish'"},
        {"--out a.png --encoding latin1", "--encoding expects utf-8 or cp1251"},
        {"--out a.png --size-pt", "--size-pt needs a value"},
        {"--angle 30", "nothing to do"},
        {"--geometry", "--geometry needs --position"},
        {"--out a.png --lines 3", "--block and --lines go with --geometry"},
        {"--out a.png --tile=1", "--tile takes no value"},
        {"--out a.png --intro-times 1,2", "--intro-times expects IN,HOLD,OUT"},
        {"--out a.png --intro-times 0,0,0", "--intro-times must last some time"},
        {"--out a.png --intro-size 80", "--intro-size must be 0.5 to 50"},
        {"--out a.png --title-size 0", "--title-size must be 1 to 100"},
        {"--out a.png --title-seconds 0", "--title-seconds must be 0.1 to 36000"},
        {"--out a.png --heading-scale 9", "--heading-scale must be 0.25 to 8"},
        {"--out a.png --heading-color #12345", "--heading-color expects a colour name"},
        {"--out a.png --title-color bad", "--title-color expects a colour name"},
        {"--out a.png --intro-color transparent", "--intro-color expects a colour name"},
        {"--out a.png --title T --title-image t.png", "give one of them"},
        {"--out a.png --intro I --intro-file i.txt", "give one of them"},
        {"--intro I --intro-file i.txt --geometry", "--intro and --intro-file each give the intro"},
        {"--out a.gif --gif-palette global", "--gif-palette expects whole or frame"},
        {"--out a.gif --gif-dither wavy", "--gif-dither expects none, ordered or diffusion"},
        // Words to be drawn are UTF-8, as a text file's are: overlong, a lone surrogate, cut short.
        {"--out a.png --intro ok\xc0\xaf", "--intro is not UTF-8 at byte offset 2"},
        {"--out a.png --title A\xed\xa0\x80", "--title is not UTF-8 at byte offset 1"},
        {"--out a.png --heading Part\xe2\x82", "--heading is not UTF-8 at byte offset 4"},
        // A value too long to repeat whole is cut to a line's worth.
        {"--out a.png --angle 99999999999999999999999999999999999999999999999999999999999999999999999999999",
         "--angle expects a number, got '999999999999999999999999999999999999999999999999999999999999…'"},
    };
    for (const Row& row : rows) {
        // Names the row in every failure below it, since all rows share the same assertions.
        SCOPED_TRACE(row.line);
        const auto parsed = parseOptions(words(row.line));
        // A line that parses although it should not ends the whole test here, because the std::get
        // below would throw; a message with the wrong words lets the remaining rows run.
        ASSERT_TRUE(std::holds_alternative<std::string>(parsed));
        EXPECT_NE(std::get<std::string>(parsed).find(row.says), std::string::npos) << std::get<std::string>(parsed);
    }
}

TEST(RenderOptions, HelpNamesEveryOption)
{
    // The names that end in a space are also beginnings of longer ones: without the space,
    // "--frame " would be found inside "--frames", and "--intro " inside "--intro-file", even if
    // the help left the short option out.
    for (const char* option : {"--size", "--angle", "--text", "--encoding", "--picture", "--tile", "--font",
                               "--size-pt", "--color", "--speed", "--position", "--out", "--geometry", "--block",
                               "--lines", "--max-frames", "--help", "--wrap", "--align", "--list-fonts", "--frame ",
                               "--frames", "--force", "--version", "--count-frames", "--fps", "--duration",
                               "--hold", "--fade-out", "--quality", "--subtitles", "--audio",
                               "--audio-offset", "--progress", "--intro ", "--intro-file", "--intro-font", "--intro-color",
                               "--intro-size", "--intro-times", "--title ", "--title-image", "--title-font",
                               "--title-color", "--title-size", "--title-seconds", "--heading ", "--heading-font",
                               "--heading-color", "--heading-scale", "--scene ", "--save-scene", "--gif-palette", "--gif-dither"})
        EXPECT_NE(render::helpText().find(option), std::string::npos) << option;
}

TEST(GeometryJson, ShapeAndDigits)
{
    // A small fixed layout whose numbers can be pinned: a frame 384 wide, 35 degrees, position 50,
    // two lines, and a block of 300 by 56.
    const auto geometry = crawl::layoutCrawl({0, 0, 384, 241}, 35, 50, 2, {300, 56});
    const std::string json = render::geometryJson(geometry);
    // Searching backwards from position 0 can match at the very start only, so this is a "starts
    // with" test.
    EXPECT_EQ(json.rfind("{\"result\": true, \"lines\": [", 0), 0u);
    // The corners come as upper left, upper right, lower left, lower right. They can be checked by
    // hand: the x values of each pair add up to 384, the frame's width, as the block is centred,
    // and the height is 165.658676 less 150.099335. Nine significant digits are enough to read any
    // float back unchanged.
    EXPECT_NE(json.find("{\"corners\": [[66.0443268, 150.099335], [317.955688, 150.099335], "
                        "[54.739624, 165.658676], [329.260376, 165.658676]], \"height\": 15.5593414, "
                        "\"filled\": true}"),
              std::string::npos)
        << json;
    // A default geometry has no result and no lines. The list is still written, as an empty one,
    // and the output still ends in a newline.
    EXPECT_EQ(render::geometryJson({}), "{\"result\": false, \"lines\": []}\n");
}

// Asked for the demo's rules (a size in points), the renderer draws with the crawl
// element's own code: the same frame, pixel for pixel.
TEST(RenderProgram, FrameEqualsTheCrawlElements)
{
    // Holds the program's output and is deleted when the test ends, so the image has to be loaded
    // from it before then.
    QTemporaryDir dir;
    const QString out = dir.filePath("frame.png");
    QProcess program;
    // The built program is run as a user would run it, so option parsing and the writing of the
    // PNG are covered as well as the drawing. The angle is not given and so is the default of 35,
    // the same that is passed to DrawLines below.
    program.start(QStringLiteral(TRELVIN_RENDER_PATH), {"--size-pt", "20", "--position", "60", "--out", out});
    // Up to a minute, in milliseconds. The wait also fails if the program could not be started,
    // and then there is no exit code worth reading.
    ASSERT_TRUE(program.waitForFinished(60000));
    ASSERT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    const QImage rendered(out);

    // Declared before the element it is the parent of, so that it is destroyed after it.
    QWidget form;
    crawl::TOBTrelvin crawl(&form);
    crawl.Width = 384;
    crawl.Height = 261;
    crawl.Font = crawl::demo::kFont;
    crawl.Picture = std::make_shared<const QImage>(kit::loadBitmapResource("BITMAP0"));
    crawl.Text = kit::LoadTextResource("Str1");
    crawl.Angle = crawl::demo::kAngleDeg;
    // Size, font, picture, text and angle are all set before Init, and the back buffer is used
    // only after it.
    crawl.Init();
    // The background goes first and the lines over it, in the same back buffer that is compared
    // below. The last argument, 60, is the --position given to the program.
    crawl.DrawBackground();
    crawl.DrawLines(crawl.BackBuffer->canvas(), crawl.clientRect(), crawl.Text, 35, 60);
    // QImage counts two images of different formats as unequal even when their pixels agree, and a
    // PNG may load in another format than the back buffer's, so the formats are brought together
    // first.
    EXPECT_EQ(rendered.convertToFormat(QImage::Format_RGB32), crawl.BackBuffer->image());
}

// A justified paragraph in a block as wide as its widest line: every line but the last
// reaches both edges of the block, the last starts at the left edge only. Measured on the
// frame, as the share of each line's trapezoid that its ink spans.
TEST(RenderAlign, JustifiedLinesReachBothEdges)
{
    render::ComposerSettings settings;  // no picture: over black
    settings.typeset = false;
    settings.width = 800;
    settings.height = 500;
    settings.family = crawl::demo::kFont.face;
    settings.fontEmPx = -kit::fontHeightPx(crawl::demo::kFont.sizePt, kit::screenDpiY());
    // The first line is the widest and sets the block's width; the second is much shorter but has
    // gaps that can be stretched; the third ends the paragraph and must stay as it is.
    settings.text = "one two three four five\r\nab cd ef\r\nlast\r\n";
    settings.align = crawl::LineAlign::Justify;
    settings.angleDeg = 20;
    render::FrameComposer composer(settings);
    // Frame and geometry must be taken at the same position, or the trapezoids would not lie over
    // the ink they are used to measure.
    const float position = 40;
    const QImage frame = composer.draw(position, render::kBlackRgb);
    const auto geometry = composer.fullGeometryAt(position);
    ASSERT_TRUE(geometry.result);
    // Shares of the width and not pixels, because lines at different depths have different widths
    // on the screen and could not be compared otherwise.
    struct Span {
        double left, right;  // of the trapezoid's width at the ink's rows
    };
    std::vector<Span> spans;
    for (const auto& line : geometry.lines) {
        // Starts as an impossible span, the left end beyond the right, so a line in which no ink
        // is found fails the check after the scan instead of passing as a span of zero.
        int inkLeft = frame.width(), inkRight = -1;
        // Cut to the frame, since a line partly outside it still has corners there and pixel()
        // must not be asked for rows that don't exist.
        const int top = std::max(0, int(line.corners.upperLeft.y)), bottom = std::min(frame.height(), int(line.corners.lowerLeft.y));
        for (int y = top; y < bottom; ++y) {
            for (int x = 0; x < frame.width(); ++x) {
                // Only pixels more than half lit count, so the soft rims of the letters don't
                // widen the span. The right end is x + 1, one past the last inked column.
                if (qRed(frame.pixel(x, y)) > 128)
                    inkLeft = std::min(inkLeft, x), inkRight = std::max(inkRight, x + 1);
            }
        }
        ASSERT_LT(inkLeft, inkRight) << "every line has ink";
        // The outermost corners are used, whichever end of the line they belong to, so the shares
        // refer to the box around the trapezoid. With edges at 100 and 500, ink from column 108 to
        // 300 gives 0.02 and 0.5.
        const double edgeLeft = std::min(line.corners.upperLeft.x, line.corners.lowerLeft.x);
        const double edgeRight = std::max(line.corners.upperRight.x, line.corners.lowerRight.x);
        spans.push_back({(inkLeft - edgeLeft) / (edgeRight - edgeLeft), (inkRight - edgeLeft) / (edgeRight - edgeLeft)});
    }
    // The comparisons below index the spans by line, so all three lines have to be in the geometry
    // at this position.
    ASSERT_EQ(spans.size(), 3u);
    // The widest line is the measure, not 0 and 1: the trapezoid's slanting sides and the blank
    // margins of the letters keep even its ink a little away from the edges of the box.
    EXPECT_NEAR(spans[1].left, spans[0].left, 0.02) << "the spread line starts where the widest does";
    EXPECT_NEAR(spans[1].right, spans[0].right, 0.02) << "and ends where it ends";
    EXPECT_NEAR(spans[2].left, spans[0].left, 0.02) << "the paragraph's last line starts at the left edge";
    EXPECT_LT(spans[2].right, 0.5) << "and stops short";
}

// With the horizon fade, a line's last filled frame carries at most a fifth of its ink at
// full strength (measured over its warped box against the same frame without the fade),
// and a line well above the smallest filled height is drawn exactly as without it.
namespace {

// A 640 × 360 frame over black (no picture) in the demo's face, with the horizon fade.
render::ComposerSettings fadingOverBlack(int emPx, std::string text)
{
    render::ComposerSettings settings;
    settings.width = 640;
    settings.height = 360;
    settings.family = crawl::demo::kFont.face;
    settings.fontEmPx = emPx;
    settings.text = std::move(text);
    settings.horizonFade = true;
    return settings;
}

} // namespace

// The composer without the fade finds the position and supplies the box and the full ink; the one
// with the fade is then measured at that same position and in that same box.
TEST(RenderHorizon, LinesFadeOutBeforeTheyVanish)
{
    render::ComposerSettings settings = fadingOverBlack(30, "THE FIRST LINE\r\nTHE SECOND LINE\r\nTHE THIRD\r\n");
    // Both composers are built from one settings object that is changed in between, so the order
    // matters: this one has to be made while horizonFade is still true.
    render::FrameComposer fading(settings);
    settings.horizonFade = false;
    render::FrameComposer plain(settings);
    // The last position at which the first line is still filled.
    float last = -1;
    // Steps with the crawl's own function, so the position found is one that a running crawl
    // reaches. The limit of 400 ends the search well after the line has gone.
    for (float position = 0; position < 400; position = crawl::advancePosition(position)) {
        const auto geometry = plain.textGeometryAt(position);
        // The geometry may begin with a later line once the first has dropped out, so lines[0] is
        // the text's first line only while firstLine is 0. A later line that is still filled must
        // not move the position on.
        if (geometry.firstLine == 0 && !geometry.lines.empty() && geometry.lines[0].filled)
            last = position;
    }
    ASSERT_GT(last, 0);
    // Adds up the red of whole rows, taking one spare row above and below for soft edges. Over
    // black an empty pixel adds nothing, so the width of the line need not be known.
    const auto inkInBox = [](const QImage& frame, const crawl::LineGeometry& line) {
        double ink = 0;
        const int top = std::max(0, int(line.corners.upperLeft.y) - 1);
        const int bottom = std::min(frame.height(), int(std::ceil(line.corners.lowerLeft.y)) + 1);
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < frame.width(); ++x)
                ink += qRed(frame.pixel(x, y));
        return ink;
    };
    // Indexing without a check is sound here: last was recorded only where this same call gave at
    // least one line, the first of them filled.
    const crawl::LineGeometry atEnd = plain.textGeometryAt(last).lines[0];
    const double faded = inkInBox(fading.draw(last, render::kBlackRgb), atEnd);
    const double full = inkInBox(plain.draw(last, render::kBlackRgb), atEnd);
    // Without ink in the plain frame the comparison below would be 0 against 0 and would pass with
    // nothing drawn.
    ASSERT_GT(full, 0);
    EXPECT_LE(faded, full / 5) << "its last filled frame";
    // The other half of the rule: at position 5 the text has only just come in at the bottom, and
    // there the two composers must agree on every pixel.
    EXPECT_TRUE(fading.draw(5, render::kBlackRgb) == plain.draw(5, render::kBlackRgb))
        << "lines near the bottom are drawn at full strength";
}

// A heading fades toward the horizon as the text's lines do: its last filled frame
// carries at most a fifth of its ink at full strength (the ink above the text's first
// line, which is all the heading's).
TEST(RenderHorizon, HeadingsFadeOutToo)
{
    // The letters are sized for this frame by typesetMeasure, and there is a single text line,
    // whose top edge marks where the heading's part of the frame ends.
    render::ComposerSettings settings = fadingOverBlack(render::typesetMeasure(640, 360, 35).emPx(), "A LINE BELOW\r\n");
    // White text and white heading, so the red channel carries the full strength of both.
    settings.colorRgb = 0xFFFFFF;
    settings.headings.lines = {"THE HEADING"};
    settings.headings.font.family = settings.family;
    settings.headings.font.rgb = 0xFFFFFF;
    render::FrameComposer fading(settings);
    settings.horizonFade = false;
    render::FrameComposer plain(settings);
    float last = -1;
    for (float position = 0; position < 400; position = crawl::advancePosition(position)) {
        // The headings run ahead of the text, so the position of the run is first turned into the
        // text's own, which is what readableHeadings is asked with.
        const float text = plain.textPosition(position);
        const auto readable = plain.opening().readableHeadings(plain.lineHeight(), plain.blockWidth(), text, 35,
                                                               plain.settings().minFilledHeightPx);
        // One flag for each heading, and there is one heading here; an empty answer means that
        // none can be read.
        if (!readable.empty() && readable[0])
            last = position;
    }
    ASSERT_GT(last, 0);
    // The text's line must still be in view at this moment, because its top edge is needed to tell
    // the heading's ink from its own.
    const auto lines = plain.geometryAt(last);
    ASSERT_FALSE(lines.lines.empty());
    // One row is given up so that the soft upper edge of the text line is not counted as the
    // heading's. A top at 120.7 gives 119, and rows 0 to 118 are summed.
    const int below = int(lines.lines.front().corners.upperLeft.y) - 1;
    const auto inkAbove = [below](const QImage& frame) {
        double ink = 0;
        for (int y = 0; y < below; ++y)
            for (int x = 0; x < frame.width(); ++x)
                ink += qRed(frame.pixel(x, y));
        return ink;
    };
    const double full = inkAbove(plain.draw(last, render::kBlackRgb));
    ASSERT_GT(full, 0);
    EXPECT_LE(inkAbove(fading.draw(last, render::kBlackRgb)), full / 5);
}

// The 4:2:0 conversion: every vector path gives the plain path's bytes (odd sizes
// included), and the plain path is BT.709's limited-range formula within one code value
// (worked out here in floating point, each chroma sample from its 2 × 2 block's mean).
TEST(VideoFrames, EveryConversionPathGivesTheSameBt709Planes)
{
    // A fixed seed gives the same pixels on each run, so a failure can be repeated.
    std::mt19937 random(20261216);
    // Odd widths leave a remainder after the last full group of pixels that a vector path handles
    // at once, and odd sides need a repeated column or row. In the 1 × 1 image the single pixel
    // fills the whole 2 × 2 block.
    for (const QSize size : {QSize(37, 23), QSize(64, 2), QSize(1, 1), QSize(1921, 33)}) {
        SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
        QImage frame(size, QImage::Format_RGB32);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                frame.setPixel(x, y, 0xFF000000u | (random() & 0xFFFFFFu));
        // The extremes of each channel, where a sum or a product would first overflow.
        const QRgb extremes[] = {0xFFFFFFFF, 0xFF000000, 0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFF00, 0xFF00FFFF};
        // Every third pixel takes the next extreme and the rest stay random, so extremes and
        // ordinary values sit side by side in one group. With a width of 37, i = 39 is column 2 of
        // row 1 and takes colour 13 % 7 = 6, the last in the list.
        for (int i = 0; i < size.width() * size.height(); i += 3)
            frame.setPixel(i % size.width(), i / size.width(), extremes[i / 3 % std::size(extremes)]);
        std::vector<uint8_t> plain, other;
        render::toI420(frame, plain, render::ConversionPath::Plain);
        for (const auto path : {render::ConversionPath::Baseline, render::ConversionPath::Avx2}) {
            // A path that this processor can't run is passed over, so on such a machine the test
            // says nothing about it.
            if (!render::conversionPathAvailable(path))
                continue;
            render::toI420(frame, other, path);
            EXPECT_EQ(other, plain) << "path " << int(path);
        }
        // Each chroma sample needs a full 2 × 2 block, so the planes are laid out for sides
        // rounded up to even: 37 × 23 becomes 38 × 24.
        const QSize even = render::evenSize(size);
        // Reads past the last column or row return the last one, which is how the added column and
        // row are filled.
        const auto at = [&](int x, int y) {
            return QColor(frame.pixel(std::min(x, size.width() - 1), std::min(y, size.height() - 1)));
        };
        int worst = 0;
        for (int y = 0; y < even.height(); ++y)
            for (int x = 0; x < even.width(); ++x) {
                const QColor c = at(x, y);
                // Limited range: black gives 16 and white 16 + 219 = 235. The three weights add up
                // to 1.
                const double luma = 16 + 219 * (0.2126 * c.red() + 0.7152 * c.green() + 0.0722 * c.blue()) / 255;
                worst = std::max(worst, std::abs(plain[size_t(y * even.width() + x)] - int(std::lround(luma))));
            }
        // The planes follow one another, luma first and then two chroma planes of a quarter of its
        // size each. The 1 × 1 image has 4 luma bytes and one byte in each chroma plane, 6 in all.
        const size_t chromaStart = size_t(even.width()) * size_t(even.height());
        const size_t chromaPlane = chromaStart / 4;
        for (int y = 0; y < even.height() / 2; ++y)
            for (int x = 0; x < even.width() / 2; ++x) {
                double r = 0, g = 0, b = 0;
                for (const auto& [dx, dy] : {std::pair{0, 0}, std::pair{1, 0}, std::pair{0, 1}, std::pair{1, 1}}) {
                    const QColor c = at(2 * x + dx, 2 * y + dy);
                    r += c.red() / 4.0, g += c.green() / 4.0, b += c.blue() / 4.0;
                }
                const double luma = 0.2126 * r + 0.7152 * g + 0.0722 * b;
                // The divisors are twice one minus the channel's luma weight, 2 × (1 - 0.0722) and
                // 2 × (1 - 0.2126), and bring the difference to between -0.5 and 0.5. Pure blue
                // gives 0.5 and so 128 + 112 = 240, the top of the range.
                const double cb = 128 + 224 * (b - luma) / 1.8556 / 255, cr = 128 + 224 * (r - luma) / 1.5748 / 255;
                const size_t i = chromaStart + size_t(y * (even.width() / 2) + x);
                // Cb comes first; the Cr sample of the same block lies one chroma plane further
                // on.
                worst = std::max(worst, std::abs(plain[i] - int(std::lround(cb))));
                worst = std::max(worst, std::abs(plain[i + chromaPlane] - int(std::lround(cr))));
            }
        // One step is allowed because the conversion and this formula may round differently; the
        // bytes of the paths among themselves must agree exactly.
        EXPECT_LE(worst, 1);
    }
}

// ProRes's 10-bit 4:4:4 planes: the same from every path, each sample within one step of
// BT.709's equations (alpha of the eight bits scaled to ten), and rows made alone over
// the backdrop's planes equal to the whole frame made at once.
TEST(VideoFrames, TenBitPlanesAreBt709OnEveryPath)
{
    std::mt19937 random(1216);
    for (const QSize size : {QSize(37, 23), QSize(1, 1), QSize(1921, 3)}) {
        SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
        // Straight alpha, not premultiplied: the colour under a random alpha is kept as it was
        // set, so it can be compared with the planes whatever the alpha is.
        QImage frame(size, QImage::Format_ARGB32);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                frame.setPixel(x, y, uint32_t(random()));
        for (const bool alpha : {true, false}) {
            // The box conversion is handed buffers that already have their full size, unlike
            // toI420, which gets empty vectors in these tests. The second buffer takes its size
            // from the first, so their order in the declaration matters.
            std::vector<uint8_t> plain(render::yuva444p10Size(size, alpha)), other(plain.size());
            const gfx::RectI all{0, 0, size.width(), size.height()};
            render::toYuva444p10Box(frame, plain, alpha, all, render::ConversionPath::Plain);
            for (const auto path : {render::ConversionPath::Baseline, render::ConversionPath::Avx2}) {
                if (!render::conversionPathAvailable(path))
                    continue;
                render::toYuva444p10Box(frame, other, alpha, all, path);
                EXPECT_EQ(other, plain) << "path " << int(path);
            }
            // Each ten-bit sample takes two bytes. The planes are Y, Cb, Cr and, if asked for,
            // alpha, all of count samples, so sample i of plane p is at p × count + i.
            const auto* samples = reinterpret_cast<const uint16_t*>(plain.data());
            const size_t count = size_t(size.width()) * size_t(size.height());
            int worst = 0;
            for (size_t i = 0; i < count; ++i) {
                const QRgb p = frame.pixel(int(i % size_t(size.width())), int(i / size_t(size.width())));
                const double r = qRed(p), g = qGreen(p), b = qBlue(p), luma = 0.2126 * r + 0.7152 * g + 0.0722 * b;
                // The eight-bit ranges times four: luma from 64 to 940, chroma 448 to either side
                // of 512. Alpha uses the full ten bits instead: 128 becomes 128 × 1023 / 255,
                // which rounds to 514.
                const double expected[] = {64 + 876 * luma / 255, 512 + 896 * (b - luma) / 1.8556 / 255,
                                           512 + 896 * (r - luma) / 1.5748 / 255, qAlpha(p) * 1023 / 255.0};
                for (int plane = 0; plane < (alpha ? 4 : 3); ++plane)
                    worst = std::max(worst, std::abs(samples[size_t(plane) * count + i] -
                                                     int(std::lround(expected[plane]))));
            }
            EXPECT_LE(worst, 1);
        }
        // Part of one row changed from a clear backdrop, after a frame that changed most of it.
        const gfx::RectI all{0, 0, size.width(), size.height()};
        // A single row, in from both sides: for 37 × 23 it is columns 12 to 27 of row 11. For 1 ×
        // 1 the divisions all give 0 and the box is the one pixel.
        const gfx::RectI part{size.width() / 3, size.height() / 2, size.width() - size.width() / 4, size.height() / 2 + 1};
        QImage changed(size, QImage::Format_ARGB32);
        // All four channels zero, the same as the backdrop made below, so this frame differs from
        // the backdrop inside the part alone.
        changed.fill(0);
        for (int x = part.left; x < part.right; ++x)
            changed.setPixel(x, part.top, frame.pixel(x, part.top));
        std::vector<uint8_t> backdrop(render::yuva444p10Size(size, true)), planes(backdrop.size()),
            whole(backdrop.size());
        QImage clear = changed.copy();
        clear.fill(0);
        render::toYuva444p10Box(clear, backdrop, true, all);
        planes = backdrop;
        // Leaves out the first and last columns, so that the box's own edges are tested. For the 1
        // × 1 image the left edge lies beyond the right, and the two calls below must take that as
        // an empty box.
        const gfx::RectI before{1, 0, size.width() - 1, size.height()};
        render::toYuva444p10Box(frame, planes, true, before);
        // The order is the point: the earlier frame is made, its box is put back from the
        // backdrop, and only then is the new part made. Without the middle step the earlier
        // frame's samples would remain wherever the new part doesn't cover them.
        render::copyYuva444p10Box(backdrop, planes, size, true, before);
        render::toYuva444p10Box(changed, planes, true, part);
        render::toYuva444p10Box(changed, whole, true, all);
        EXPECT_EQ(planes, whole);
    }
}

// Boxes made alone over the planes of the frame before, once what that frame changed is
// put back from the backdrop's planes, give the whole frame's planes: odd edges and
// boxes that end on odd rows and columns included.
TEST(VideoFrames, ChangedBoxesAloneGiveTheWholeFramesPlanes)
{
    std::mt19937 random(7);
    const QSize size(61, 41);
    // Cuts the box to the image, and draws nothing for an empty one. The random sequence runs on
    // from call to call, so no two frames repeat the same noise.
    const auto noise = [&](QImage& image, gfx::RectI box) {
        for (int y = std::max(0, box.top); y < std::min(box.bottom, size.height()); ++y)
            for (int x = std::max(0, box.left); x < std::min(box.right, size.width()); ++x)
                image.setPixel(x, y, 0xFF000000u | (random() & 0xFFFFFFu));
    };
    QImage backdrop(size, QImage::Format_RGB32);
    noise(backdrop, {0, 0, size.width(), size.height()});
    std::vector<uint8_t> backdropPlanes, planes, whole;
    render::toI420(backdrop, backdropPlanes);
    planes = backdropPlanes;
    // Empty to begin with: the planes start as a copy of the backdrop's, so the first frame has
    // nothing to put back.
    gfx::RectI before;
    // The boxes have odd edges, reach the bottom right corner, are empty, or hold one pixel. The
    // pixel at column 33, row 20 shares its chroma sample with columns 32 and 33 of rows 20 and
    // 21, so a change of one pixel must remake a sample drawn from four. The one at column 60 is
    // also repeated into the column added beside it.
    for (const gfx::RectI changed : {gfx::RectI{5, 3, 17, 17}, gfx::RectI{0, 10, 61, 41}, gfx::RectI{},
                                     gfx::RectI{60, 0, 61, 1}, gfx::RectI{33, 20, 34, 21}, gfx::RectI{1, 1, 60, 40}}) {
        SCOPED_TRACE(std::to_string(changed.left) + "," + std::to_string(changed.top) + " to " +
                     std::to_string(changed.right) + "," + std::to_string(changed.bottom));
        // Starts from the backdrop each time, so the frame differs from it inside the changed box
        // alone, which is the promise that the box conversion depends on.
        QImage frame = backdrop.copy();
        noise(frame, changed);
        // Putting back has to come before making the new box: where the two overlap, the other
        // order would cover the new samples with the backdrop's.
        render::copyI420Box(backdropPlanes, planes, size, before);
        render::toI420Box(frame, planes, changed);
        render::toI420(frame, whole);
        EXPECT_EQ(planes, whole);
        before = changed;
    }
}

// An export's own 4:2:0 frames, as the video sink hands them to the encoder (a stand-in
// that keeps the raw bytes, reading a megabyte at a time with pauses, so that the pipe
// stays full): each the whole composed frame's planes, although only what the composer
// says it changed is made, and the frames, larger than the pipe, are lent to it from
// buffers that take turns.
TEST(VideoFrames, TheEncoderGetsEachComposedFrameWhole)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Bears the real program's name because it is to be found by that name through PATH.
    const QString encoder = folder.filePath("ffmpeg");
    {
        // The inner block closes the file before it is run: this writes out what is buffered, and
        // Linux refuses to execute a file that is still open for writing.
        QFile script(encoder);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        // The empty loop leaves the last argument, the output file, in $last, and a "file:" prefix
        // is cut from it. Each pass takes up to one megabyte into a side file and appends that to
        // the output; an empty side file means the input has ended. fullblock makes dd wait for a
        // whole block where a pipe would hand over less.
        script.write("#!/bin/sh\nfor last; do :; done\n"
                     "while dd bs=1M count=1 iflag=fullblock status=none of=\"$0.part\" && [ -s \"$0.part\" ]; do\n"
                     "  cat \"$0.part\" >>\"${last#file:}\"; sleep 0.005\ndone\n");
    }
    // A newly written file is not executable, and the search through PATH would not accept it.
    QFile::setPermissions(encoder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Raw frames are no container: the stand-in for ffprobe counts the frames given.
    constexpr float kLastPositionPct = 110, kStepPct = 5;
    const QString prober = folder.filePath("ffprobe");
    {
        QFile script(prober);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        // The count must match the loop that writes the frames: positions 0, 5 and so on up to 105
        // are 22 frames, and 110 / 5 rounded up is 22.
        script.write("#!/bin/sh\necho " + QByteArray::number(int(std::ceil(kLastPositionPct / kStepPct))) + "\n");
    }
    QFile::setPermissions(prober, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    struct SearchPath {
        QByteArray before = qgetenv("PATH");
        ~SearchPath() { qputenv("PATH", before); }
    } path;
    qputenv("PATH", folder.path().toUtf8() + ":" + path.before);

    render::ComposerSettings settings;
    settings.width = 1279;  // odd sides: the last column and row are repeated
    settings.height = 719;
    settings.family = crawl::demo::kFont.face;
    settings.fontEmPx = render::typesetMeasure(settings.width, settings.height, 35).emPx();
    settings.picture = std::make_shared<const QImage>(kit::loadBitmapResource("BITMAP0"));
    settings.text = "THE FIRST LINE\r\nAND A SECOND ONE\r\n\r\nA THIRD AFTER A GAP\r\nshort\r\n";
    settings.title.text = "A TITLE";
    settings.title.font.family = settings.family;
    settings.headings.lines = {"HEADING"};
    settings.headings.font.family = settings.family;
    render::FrameComposer composer(settings);
    const QString out = folder.filePath("out.mp4");
    render::SinkSettings sinkSettings;
    sinkSettings.fps = 30;
    auto sink = render::makeVideoSink(out.toStdString(), "mp4", sinkSettings);
    ASSERT_TRUE(sink->open(settings.width, settings.height)) << sink->error();
    // Given before the first frame: write is told what changed, and everything outside that has to
    // come from the backdrop.
    sink->setBackdrop(composer.background(render::kBlackRgb));
    std::vector<uint8_t> expected, planes;
    for (float position = 0; position < kLastPositionPct; position += kStepPct) {
        scene::ExportFrame moment;
        moment.positionPct = position;
        moment.crawlSeconds = position / 10.0;
        // changedArea speaks of the latest compose, so each frame is written, with its area,
        // before the next one is composed.
        const QImage frame = composer.compose(moment, render::kBlackRgb);
        render::toI420(frame, planes);
        expected.insert(expected.end(), planes.begin(), planes.end());
        ASSERT_TRUE(sink->write(frame, composer.changedArea())) << sink->error();
    }
    // Has to come before the file is read, as until then frames may still be on their way through
    // the pipe.
    ASSERT_TRUE(sink->finish()) << sink->error();
    QFile made(out);
    ASSERT_TRUE(made.open(QIODevice::ReadOnly));
    const QByteArray bytes = made.readAll();
    // The sizes are settled first, because the comparison below reads both buffers up to the
    // expected length.
    ASSERT_EQ(size_t(bytes.size()), expected.size());
    // Every frame has the same size: 1279 × 719 becomes 1280 × 720, and with the chroma planes
    // that is 1,382,400 bytes, more than the reader takes in one go.
    const size_t frameBytes = planes.size();
    // Compared frame by frame, so that a failure tells which frame went wrong.
    for (size_t at = 0; at < expected.size(); at += frameBytes)
        EXPECT_EQ(std::memcmp(bytes.constData() + at, expected.data() + at, frameBytes), 0) << "frame " << at / frameBytes;
}

// Transparent frames made one after another, each only where something was drawn, are
// each the frame made afresh from its own two drawings (over black and over white), and
// clear outside what they say they drew on.
TEST(RenderFrames, TransparentFramesInTurnAreEachMadeAfresh)
{
    render::ComposerSettings settings;
    settings.width = 321;
    settings.height = 181;
    settings.family = crawl::demo::kFont.face;
    settings.fontEmPx = render::typesetMeasure(settings.width, settings.height, 35).emPx();
    settings.text = "THE FIRST LINE\r\nAND A SECOND ONE\r\n\r\nA THIRD AFTER A GAP\r\nshort\r\n";
    settings.intro.text = "Before it all";
    settings.intro.font.family = settings.family;
    settings.title.text = "A TITLE";
    settings.title.font.family = settings.family;
    render::FrameComposer composer(settings);
    // Kept for the whole run together with the composer: what either carries over from one frame
    // to the next is exactly what could spoil the following one.
    render::TransparentFrames frames;
    // Two moments in the intro come first, then 13 of the crawl, from 0 to 108 in steps of 9, so
    // the change from the intro to the crawl is covered too.
    std::vector<scene::ExportFrame> moments(2);
    moments[0].introSeconds = 0.5;
    moments[1].introSeconds = 2;
    for (float position = 0; position < 110; position += 9) {
        scene::ExportFrame crawl;
        crawl.positionPct = position;
        crawl.crawlSeconds = position / 10.0;
        moments.push_back(crawl);
    }
    for (const scene::ExportFrame& moment : moments) {
        SCOPED_TRACE(moment.isIntro() ? "intro" : std::to_string(moment.positionPct));
        gfx::RowSpan rows;
        // The deep copy holds this frame's pixels apart from whatever image the frames object goes
        // on using.
        const QImage made = frames.compose(composer, moment, rows).copy();
        // Each drawing comes from a new composer, so nothing from an earlier moment can reach it.
        // Two backgrounds are enough to find the alpha: a channel at 100 over black and 200 over
        // white lets 100 of 255 through, which leaves an alpha of 155.
        const QImage afresh = render::straightAlpha(render::FrameComposer(settings).compose(moment, render::kBlackRgb),
                                                    render::FrameComposer(settings).compose(moment, render::kWhiteRgb));
        EXPECT_EQ(made, afresh);
        int outside = 0;
        for (int y = 0; y < made.height(); ++y) {
            // The span's right end is exclusive, and in a row with an empty span each pixel counts
            // as outside.
            const gfx::ColumnSpan drawn = frames.drawnArea().columns(y);
            // A clear pixel must be zero in all four channels, so colour left behind under an
            // alpha of 0 is counted as well.
            for (int x = 0; x < made.width(); ++x)
                outside += (x < drawn.left || x >= drawn.right) && made.pixel(x, y) != 0;
        }
        EXPECT_EQ(outside, 0);
    }
}

// What the composer says it changed: outside it, every composed frame of an opening
// (intro, title, headings, text) is the backdrop alone, byte for byte; with a wide glow
// and a soft shadow too, which are softened at half the resolution.
TEST(RenderFrames, WhatIsNotSaidToChangeIsTheBackdrop)
{
    // Each of the three looks is tried over a picture and over a plain fill, six runs in all, each
    // with its own composer.
    for (const int look : {0, 1, 2})
    for (const bool picture : {true, false}) {
        SCOPED_TRACE(picture ? "over a picture" : "over a plain fill");
        SCOPED_TRACE(look == 0 ? "plain" : look == 1 ? "a wide glow" : "a soft shadow");
        render::ComposerSettings settings;
        if (look == 1)
            settings.glowEms = 0.4f;
        if (look == 2)
            settings.shadowXEms = 0.1f, settings.shadowYEms = 0.15f, settings.shadowBlurEms = 0.2f, settings.shadowRgb = 0xFFFFFF;
        settings.width = 320;
        settings.height = 180;
        settings.family = crawl::demo::kFont.face;
        settings.fontEmPx = render::typesetMeasure(320, 180, 35).emPx();
        if (picture)
            settings.picture = std::make_shared<const QImage>(kit::loadBitmapResource("BITMAP0"));
        settings.text = "THE FIRST LINE\r\nAND A SECOND ONE\r\n\r\nA THIRD AFTER A GAP\r\n";
        settings.intro.text = "Before it all";
        settings.intro.font.family = settings.family;
        settings.title.text = "A TITLE";
        settings.title.font.family = settings.family;
        settings.headings.lines = {"HEADING"};
        settings.headings.font.family = settings.family;
        render::FrameComposer composer(settings);
        // Taken from a separate composer and copied, so that it can't be touched by anything the
        // composer under test draws.
        const QImage backdrop = render::FrameComposer(settings).background(render::kBlackRgb).copy();
        std::vector<scene::ExportFrame> moments;
        for (const double seconds : {0.5, 2.0}) {
            scene::ExportFrame intro;
            intro.introSeconds = seconds;
            moments.push_back(intro);
        }
        // 7.5 is exact in binary, so the sum does not drift: 16 positions from 0 to 112.5.
        for (float position = 0; position < 120; position += 7.5f) {
            scene::ExportFrame crawl;
            crawl.positionPct = position;
            crawl.crawlSeconds = position / 10.0;
            moments.push_back(crawl);
        }
        int narrower = 0;
        for (const scene::ExportFrame& moment : moments) {
            SCOPED_TRACE(moment.isIntro() ? "intro" : std::to_string(moment.positionPct));
            const QImage frame = composer.compose(moment, render::kBlackRgb);
            // A reference to the composer's own record, so it has to be read before the next
            // compose.
            const gfx::DrawnArea& changed = composer.changedArea();
            int differing = 0;
            for (int y = 0; y < frame.height(); ++y) {
                const gfx::ColumnSpan columns = changed.columns(y);
                // Counts pixels that differ although the composer did not name them. A pixel
                // inside the area that happens to equal the backdrop is no error: the area may be
                // larger than the change, but not smaller.
                for (int x = 0; x < frame.width(); ++x)
                    differing += (x < columns.left || x >= columns.right) && frame.pixel(x, y) != backdrop.pixel(x, y);
            }
            EXPECT_EQ(differing, 0);
            // Counts the frames whose area is smaller than its rows taken at full width. Rows 40
            // to 90 of a frame 320 wide would be 16,000 pixels; fewer means that some row is given
            // as a narrower span. Without this, an area of whole rows would pass everything above.
            narrower += changed.pixelCount() < int64_t(changed.rows().bottom - changed.rows().top) * frame.width();
        }
        // The text's lines alone, not whole rows (the intro, title and headings take those).
        EXPECT_GT(narrower, 0);
    }
}

// A smooth grey ramp through a palette of five greys: each colour its nearest makes five
// flat bands, whose means stray far from the ramp's; dithered, the mean of every 4 × 4
// block keeps close to the ramp's own there.
TEST(Gif, DitheringKeepsASmoothRampSmooth)
{
    constexpr int kWidth = 256, kHeight = 16;
    // Every row is the same, and each pixel's grey level is its column: column 16 is 0x101010.
    std::vector<uint32_t> ramp(size_t(kWidth) * kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            ramp[size_t(y) * kWidth + size_t(x)] = uint32_t(x) * 0x010101u;
    render::Palette greys;
    for (const uint32_t level : {0u, 64u, 128u, 192u, 255u})
        greys.colors.push_back(level * 0x010101u);
    // Gives the mean, over all blocks, of how far a block's average grey lies from the ramp's.
    // Errors inside a block cancel out, which is what dithering relies on: eight pixels of 0 and
    // eight of 64 count as a grey of 32.
    const auto blockError = [&](render::Dither dither) {
        render::PaletteMapper mapper(greys);
        // New for each kind of dithering, and fed the rows from the top down, since diffusion
        // passes its error on from row to row.
        render::RowMapper rows(mapper, greys, dither, kWidth);
        std::vector<uint8_t> mapped(ramp.size());
        for (int y = 0; y < kHeight; ++y)
            rows.map(ramp.data() + size_t(y) * kWidth, y, mapped.data() + size_t(y) * kWidth);
        double error = 0;
        int blocks = 0;
        for (int by = 0; by < kHeight; by += 4)
            for (int bx = 0; bx < kWidth; bx += 4, ++blocks) {
                double wanted = 0, got = 0;
                for (int y = by; y < by + 4; ++y)
                    for (int x = bx; x < bx + 4; ++x) {
                        // The column stands for the wanted level, because the ramp was built that
                        // way.
                        wanted += x;
                        // The greys have three equal channels, so the lowest byte is the level.
                        got += double(greys.colors[mapped[size_t(y) * kWidth + size_t(x)]] & 0xFF);
                    }
                // Sums of 16 pixels, so the difference is divided by 16. For columns 28 to 31 the
                // ramp's mean is 29.5; with the nearest colour all of them become 0, and the
                // block's error is 29.5.
                error += std::abs(wanted - got) / 16;
            }
        return error / blocks;
    };
    // Between levels 64 apart the error rises from 0 to about 32 and falls again, some 16 on
    // average, so a limit of 12 shows that the bands are really there before the dithered results
    // are held against them.
    const double banded = blockError(render::Dither::None);
    EXPECT_GT(banded, 12) << "five flat bands";
    EXPECT_LT(blockError(render::Dither::Ordered), banded / 2);
    EXPECT_LT(blockError(render::Dither::Diffusion), banded / 4);
}
