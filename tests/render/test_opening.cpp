// The opening's parts (intro, receding title, headings) and scene files.
#include "crawl/CrawlGeometry.h"
#include "crawl/DemoCrawl.h"
#include "engine/Composition.h"
#include "engine/FrameComposer.h"
#include "io/OutputTarget.h"
#include "render/RenderOptions.h"
#include "scene/SceneFile.h"
#include "scene/Settings.h"
#include "engine/Opening.h"
#include "scene/Timeline.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The alpha byte is opaque, but the pixel tests below mask with 0xFFFFFF, so a pixel counts as ink
// by its colour alone.
constexpr QRgb kBlack = 0xFF000000;

// The smallest rectangle holding every pixel that is not black.
QRect inkBounds(const QImage& image)
{
    // A default QRect is null, and uniting it with a rectangle gives that rectangle back, so the
    // first inked pixel sets the bounds. A frame without ink leaves it null, which callers see
    // with isEmpty(). QRect's right() and bottom() are the last pixel inside: ink in columns 16 to
    // 303 has a width of 288.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != 0)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

QImage blackFrame(int width, int height)
{
    QImage frame(width, height, QImage::Format_RGB32);
    // A QImage made from a size holds uninitialised pixels, so without the fill inkBounds could
    // find ink that no painter drew.
    frame.fill(kBlack);
    return frame;
}

// The scene that the options give.
scene::Scene parsed(const std::vector<std::string>& arguments, const scene::Scene& base = {})
{
    auto result = render::parseOptions(arguments, base);
    // ADD_FAILURE records the problem but does not return. The std::get after it then throws, as
    // the result holds the string, so a refused option ends the test with its reason already
    // printed.
    if (auto* problem = std::get_if<std::string>(&result))
        ADD_FAILURE() << *problem;
    return std::get<render::RenderOptions>(result).scene;
}

// An export's frames, as the renderer plans them for a video with `options`, and the
// composer that draws them.
struct Made {
    // The composer is kept beside the frames because planning them needed it, and a test draws
    // those frames with the same one.
    std::unique_ptr<render::FrameComposer> composer;
    std::vector<scene::ExportFrame> frames;
};
// Runs the options through parsing, reading the inputs, building a composer and planning the
// frames. The checks in it are EXPECTs because gtest's ASSERT macros need a function that returns
// void; where a result holds the wrong alternative, std::get throws and ends the test there.
Made exportOf(std::vector<std::string> options)
{
    options.insert(options.end(), {"--out", "x.mp4"});
    auto parsed = render::parseOptions(options);
    EXPECT_TRUE(std::holds_alternative<render::RenderOptions>(parsed));
    const scene::Scene o = std::get<render::RenderOptions>(parsed).scene;
    render::Inputs inputs;
    // False here means that there was no problem to report. The call fills `inputs`, so it has to
    // come before composerSettingsOf, which reads them.
    EXPECT_FALSE(render::readInputs(o, inputs));
    // The composer is made before the timeline because both timelineOf and frameList take it as an
    // argument.
    Made made{std::make_unique<render::FrameComposer>(render::composerSettingsOf(o, inputs)), {}};
    const auto timeline = render::timelineOf(o, render::OutputKind::Video, *made.composer);
    made.frames = std::get<std::vector<scene::ExportFrame>>(
        render::frameList(100000, std::get<scene::TimelineSettings>(timeline), *made.composer));
    return made;
}

} // namespace

// Samples the opacity on both sides of each change of the intro's three parts. With the times
// below, the fade out runs from 3.5 s to 4.5 s, so 4 s is halfway (0.5) and 4.49 s leaves 0.01.
// Times before the start and after the end give 0, not an error.
TEST(Opening, IntroFadesInHoldsAndFadesOut)
{
    scene::IntroSettings intro;  // 1 s in, 2.5 s held, 1 s out
    const std::pair<double, double> rows[] = {{-0.1, 0}, {0, 0},     {0.5, 0.5}, {1, 1},   {3.4, 1},
                                              {3.5, 1},  {4, 0.5},   {4.49, 0.01}, {4.5, 0}, {9, 0}};
    for (const auto& [seconds, opacity] : rows)
        EXPECT_NEAR(scene::introOpacity(intro, seconds), opacity, 1e-9) << seconds << " s";
}

// Follows a title from its start to its end in a frame of 400 x 300. It starts centred at (200,
// 150), 90 px below the horizon point (200, 60), and that distance has to shrink by the same
// factor as the size. That is where the 90 * scale in the loop comes from: at half the size the
// centre is 45 px from the horizon.
TEST(Opening, TitleRecedesTowardTheHorizonAndIsGoneAtItsEnd)
{
    scene::TitleSettings title;  // 8 s
    const double horizonX = 200, horizonY = 60;
    const auto start = scene::titleAt(title, 0, 400, 300, horizonX, horizonY);
    ASSERT_TRUE(start);
    EXPECT_DOUBLE_EQ(start->scale, 1);
    EXPECT_DOUBLE_EQ(start->centreY, 150) << "it starts in the frame's middle";
    // Both start above whatever the first step can give, so the first comparison passes and later
    // ones compare neighbouring steps.
    double lastScale = 2, lastDistance = 1e9;
    // A quarter is exact in binary, so t gathers no rounding error over the 31 steps, and the
    // opacity can be compared with EXPECT_EQ.
    for (double t = 0.25; t < 8; t += 0.25) {
        SCOPED_TRACE(t);
        const auto at = scene::titleAt(title, t, 400, 300, horizonX, horizonY);
        ASSERT_TRUE(at);
        const double distance = std::hypot(at->centreX - horizonX, at->centreY - horizonY);
        EXPECT_LT(at->scale, lastScale);
        EXPECT_LT(distance, lastDistance);
        EXPECT_NEAR(distance, 90 * at->scale, 1e-9) << "the centre slides in step with the size";
        // The title is opaque for the first 80 percent of its 8 s, which is 6.4 s, and fades
        // evenly over the other 1.6 s. At t = 7 that leaves (8 - 7) / 1.6 = 0.625.
        EXPECT_EQ(at->opacity, t <= 6.4 ? 1.0 : (8 - t) / 1.6);
        lastScale = at->scale, lastDistance = distance;
    }
    EXPECT_LT(lastScale, 0.05) << "far away before it goes";
    // The title's time includes its start and excludes its end: at 0 s there is a title, at 8 s
    // there is none, and just before 0 there is none either.
    EXPECT_FALSE(scene::titleAt(title, 8, 400, 300, horizonX, horizonY));
    EXPECT_FALSE(scene::titleAt(title, -0.01, 400, 300, horizonX, horizonY));
}

// An intro of 4.5 s at 30 frames a second takes 135 frames, put before the pass's 10. The crawl's
// own clock starts after them, so its positions and seconds are what they would be without an
// intro.
TEST(Opening, IntroFramesComeFirstAndTheCrawlKeepsItsTimes)
{
    scene::TimelineSettings timeline;
    timeline.fps = 30;
    // The figures here and in ACutOpeningFadesAtItsCut fit the rule speedPct / 0.03 / fps for the
    // percent moved in a frame: 0.9 / 0.03 / 30 = 1 here, and 0.3 / 0.03 / 10 = 1 there.
    timeline.speedPct = 0.9L;  // 1 percent a frame: the pass ends at frame 10
    // The callback tells whether a position is still within the pass. The first position it
    // refuses is still given a frame, so positions 1 to 10 make ten frames, not nine.
    const auto plan = scene::planFrames(timeline, [](float position) { return position < 10; }, 1000, 4.5);
    ASSERT_TRUE(plan);
    const std::vector<scene::ExportFrame> frames = plan->all();
    ASSERT_EQ(frames.size(), 135u + 10u);
    EXPECT_TRUE(frames[0].isIntro());
    EXPECT_DOUBLE_EQ(frames[0].introSeconds, 0);
    // Intro times are the frame's index over the rate. The last one is 134 / 30, about 4.47 s,
    // which stays below the intro's 4.5 s.
    EXPECT_DOUBLE_EQ(frames[134].introSeconds, 134 / 30.0);
    EXPECT_FALSE(frames[135].isIntro());
    // The crawl's first frame has already moved one step: its position is 1, not 0, and by the
    // same count the tenth frame, at index 144, stands at 10 / 30 s.
    EXPECT_FLOAT_EQ(frames[135].positionPct, 1);
    EXPECT_DOUBLE_EQ(frames[144].crawlSeconds, 10 / 30.0);
    // The limit of 140 lies between the parts and their sum: 135 intro frames or 10 crawl frames
    // would fit alone, but 145 do not, and then there is no plan instead of a shortened one.
    EXPECT_FALSE(scene::planFrames(timeline, [](float position) { return position < 10; }, 140, 4.5))
        << "intro and pass together held to the frames allowed";
}

// A held title stands at its starting size over a frame without the crawl, and the
// opening then goes on as it would have without the hold; a duration counts the hold.
TEST(Opening, TheTitleIsHeldBeforeItRecedesAndTheCrawlWaits)
{
    const std::vector<std::string> titled = {"--title", "Low Tide", "--size", "320x180", "--fps", "10"};
    const auto exported = [&](std::vector<std::string> options) {
        options.insert(options.end(), titled.begin(), titled.end());
        return exportOf(options);
    };
    // Both exports share the title, size and rate, so the hold is the one thing that can make
    // their frames differ. At 10 frames a second, 1.5 s of hold adds the 15 frames that the
    // indices below are shifted by.
    Made plain = exported({}), held = exported({"--title-hold", "1.5"});
    ASSERT_EQ(held.frames.size(), plain.frames.size() + 15);
    // copy() gives `start` pixels of its own, so it stays as drawn here whatever the composer does
    // for the frames that follow.
    const QImage start = held.composer->compose(held.frames[0], render::kBlackRgb).copy();
    scene::ExportFrame unmoved;  // the title at its start, nothing of the crawl risen
    EXPECT_EQ(start, plain.composer->compose(unmoved, render::kBlackRgb));
    EXPECT_GT(inkBounds(start).width(), 320 * 0.8) << "the title at its starting size";
    // Counts from 1 because frame 0 is the reference itself; frames 1 to 14 make up the rest of
    // the 15 held ones.
    for (size_t k = 1; k < 15; ++k)
        EXPECT_EQ(held.composer->compose(held.frames[k], render::kBlackRgb), start) << "frame " << k;
    // Frame k of the plain export has its match at k + 15 of the held one. The samples are the
    // first two frames after the hold, one further on and the very last, so a shift that crept in
    // anywhere before the end would show there.
    for (const size_t k : {size_t(0), size_t(1), size_t(40), plain.frames.size() - 1}) {
        SCOPED_TRACE(k);
        EXPECT_EQ(held.composer->compose(held.frames[k + 15], render::kBlackRgb),
                  plain.composer->compose(plain.frames[k], render::kBlackRgb));
    }
    // 40 s at 10 frames a second is 400 frames in total, so the 3 s of hold come out of the 40 s
    // and are not added to them.
    EXPECT_EQ(exported({"--title-hold", "3", "--duration", "40"}).frames.size(), 400u);
}

// The camera's move after the pass: looking up, halfway through the frame shows the
// pass's last frame moved down by half the frame, more sky above it; tilting down, its
// last frame is the end picture filling the frame (scaled another way here), and the
// move comes after the hold and before the fade, inside a duration.
TEST(Opening, TheCameraMovesAfterThePass)
{
    // The folder and the picture in it are deleted when this goes out of scope, so the export that
    // reads the picture has to be made and drawn within this test.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Four bands of colour, and a square in the middle, in a picture of another shape.
    QImage picture(200, 100, QImage::Format_RGB32);
    // Red follows the row (40 to 238), green the column (0 to 199), and blue marks the square
    // within 20 px of the centre. A picture shifted, mirrored or scaled wrongly therefore differs
    // over large areas and not just at a few edges.
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x)
            picture.setPixel(x, y, qRgb(40 + y * 2, x, std::abs(x - 100) < 20 && std::abs(y - 50) < 20 ? 250 : 30));
    const QString file = folder.filePath(QStringLiteral("ground.png"));
    ASSERT_TRUE(picture.save(file));
    // Two seconds of camera at 10 frames a second are the 20 frames that each export below has
    // beyond the plain one.
    const std::vector<std::string> common = {"--size", "320x180", "--fps", "10", "--end-camera-seconds", "2"};
    const auto exported = [&](std::vector<std::string> options) {
        options.insert(options.end(), common.begin(), common.end());
        return exportOf(options);
    };
    Made plain = exported({});
    Made up = exported({"--end-camera", "up"});
    ASSERT_EQ(up.frames.size(), plain.frames.size() + 20);
    const QImage passEnd = plain.composer->compose(plain.frames.back(), render::kBlackRgb).copy();
    // The move's shares run from 1/20 on its first frame to 20/20 on its last, so its tenth frame,
    // at offset 9, is at exactly one half. An easing that is symmetric also passes through one
    // half there, so the check does not depend on which easing is the default.
    const scene::ExportFrame& half = up.frames[plain.frames.size() + 9];  // 10 of 20: half the way, eased or not
    ASSERT_FLOAT_EQ(half.cameraShare, 0.5f);
    const QImage looking = up.composer->compose(half, render::kBlackRgb).copy();
    // Half of the 180 rows is 90: what filled rows 0 to 89 at the pass's end now fills rows 90 to
    // 179, pixel for pixel. The next check makes sure that the upper half is not simply the old
    // lower half wrapped round.
    EXPECT_EQ(looking.copy(0, 90, 320, 90), passEnd.copy(0, 0, 320, 90)) << "the sky and the plane moved down as one";
    EXPECT_NE(looking.copy(0, 0, 320, 90), passEnd.copy(0, 90, 320, 90)) << "with other sky above";

    Made down = exported({"--end-camera", "down", "--end-picture", file.toStdString(), "--fade-out", "1"});
    // The fade adds no frames of its own: with --fade-out 1 the export is still just the move's 20
    // frames longer, as the fade lies over the last of them.
    ASSERT_EQ(down.frames.size(), plain.frames.size() + 20);
    const scene::ExportFrame& last = down.frames.back();
    EXPECT_FLOAT_EQ(last.cameraShare, 1);
    EXPECT_LT(last.brightness, 0.2f) << "the fade comes last";
    // The last frame is nearly dark from the fade. Drawing a copy of it at full brightness keeps
    // its camera position and lets the picture's colours be compared.
    scene::ExportFrame seen = last;
    seen.brightness = 1;
    const QImage end = down.composer->compose(seen, render::kBlackRgb);
    // Covering 320 x 180 with a picture of 200 x 100 takes the larger of the scales 1.6 and 1.8,
    // which gives 360 x 180. The crop below then takes 20 px off each side and nothing from the
    // top or bottom.
    const QImage expanded = picture.scaled(320, 180, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    const QImage expected = expanded.copy((expanded.width() - 320) / 2, (expanded.height() - 180) / 2, 320, 180)
                                .convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(expected.size(), QSize(320, 180));
    // Sums the differences of the three channels over the frame; divided by 320 * 180 * 3 it is
    // the mean for one channel. A mean below 3 of 255 allows for the two ways of smoothing while
    // still refusing a picture out of place.
    double difference = 0;
    for (int y = 0; y < 180; ++y)
        for (int x = 0; x < 320; ++x)
            difference += std::abs(qRed(end.pixel(x, y)) - qRed(expected.pixel(x, y))) +
                          std::abs(qGreen(end.pixel(x, y)) - qGreen(expected.pixel(x, y))) +
                          std::abs(qBlue(end.pixel(x, y)) - qBlue(expected.pixel(x, y)));
    EXPECT_LT(difference / (320 * 180 * 3), 3.0) << "the end picture, filling the frame";
    EXPECT_EQ(exported({"--end-camera", "down", "--duration", "30"}).frames.size(), 300u) << "a duration counts the move";
}

// A vertical short's zones (the foot's fifth, the right-hand edge) stay as the backdrop
// through the whole opening: its intro, its title, its headings and every line of the
// crawl, drawn in the part the platform leaves free, which they do reach.
TEST(Opening, AShortKeepsItsZonesFree)
{
    // With --picture none the backdrop is black, so a pixel that is not black must come from the
    // intro, the title, a heading or the text. The 30 s at 5 frames a second cover them one after
    // the other.
    Made made = exportOf({"--preset", "shorts", "--size", "180x320", "--fps", "5", "--picture", "none", "--intro",
                          "Far out, once", "--title", "Salt Roads", "--heading", "Part Two", "--align", "left",
                          "--duration", "30"});
    ASSERT_GT(made.frames.size(), 100u);
    // For 180 x 320 this leaves columns 0 to 152 and rows 0 to 255 free; ink from column 153 or
    // row 256 on is in a zone.
    const int freeWidth = int(std::lround(180 * 0.85)), freeHeight = 320 * 4 / 5;
    int inZones = 0, nearEdges = 0;
    for (const scene::ExportFrame& frame : made.frames) {
        const QImage image = made.composer->compose(frame, render::kBlackRgb);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const bool ink = (image.pixel(x, y) & 0xFFFFFF) != 0;
                // The two counts hold each other in check. Zero ink in the zones would also be
                // true of blank frames, so ink must be found in the last ten free rows (246 to
                // 255) or the first ten columns as well.
                if (x >= freeWidth || y >= freeHeight)
                    inZones += ink;
                else
                    nearEdges += ink && (y >= freeHeight - 10 || x < 10);
            }
    }
    EXPECT_EQ(inZones, 0);
    EXPECT_GT(nearEdges, 100) << "the crawl comes up to the zone's edge";
}

// Draws two lines of the letter H, whose upright stems are wide enough at this size to hold pixels
// of the full colour, and reads place, size and opacity back from the pixels.
TEST(OpeningPainter, IntroIsDrawnInTheMiddleInItsColourAndOpacity)
{
    scene::IntroSettings intro;
    intro.text = "HHHH\nHH";
    // 20 percent of the frame's 180 rows is 36 px a line, 72 px for two. The ink has to be at
    // least one line high, which shows that both lines were drawn, and at most two.
    intro.sizePct = 20;
    scene::OpeningPainter painter(intro, {}, {}, 320, 180);
    QImage frame = blackFrame(320, 180);
    painter.drawIntro(frame, 1);
    const QRect ink = inkBounds(frame);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_NEAR(ink.center().x(), 160, 2);
    EXPECT_NEAR(ink.center().y(), 90, 8) << "two lines of 36 px about the middle";
    EXPECT_LE(ink.height(), 72);
    EXPECT_GE(ink.height(), 36);
    // Smoothed edges are darker than the letter's colour, so the highest blue in the frame stands
    // for the solid part. 0xEE is the blue of the intro's default colour, #4BD5EE, and over black
    // an opacity of one half brings it to about 119.
    const auto brightestBlue = [](const QImage& image) {
        int most = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                most = std::max(most, qBlue(image.pixel(x, y)));
        return most;
    };
    EXPECT_EQ(brightestBlue(frame), 0xEE) << "the stems of the H are solid";

    QImage half = blackFrame(320, 180);
    painter.drawIntro(half, 0.5);
    EXPECT_NEAR(brightestBlue(half), 0xEE / 2, 2);
    QImage none = blackFrame(320, 180);
    painter.drawIntro(none, 0);
    EXPECT_TRUE(inkBounds(none).isEmpty());
}

// Gives the painter the same red picture once as pixels and once as a drawing, and expects the
// same rectangles from both. Files that cannot be read as a picture must leave a message in
// error() that names the file.
TEST(OpeningPainter, PictureTitleFillsTheFrameThenShrinksAboutItsCentre)
{
    QTemporaryDir dir;
    QImage red(200, 100, QImage::Format_RGB32);
    red.fill(Qt::red);
    const QString png = dir.filePath("title.png");
    ASSERT_TRUE(red.save(png));
    QFile svg(dir.filePath("title.svg"));
    ASSERT_TRUE(svg.open(QIODevice::WriteOnly));
    svg.write(R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100">)"
              R"(<rect width="200" height="100" fill="#ff0000"/></svg>)");
    // Closing writes out what QFile has buffered, so the painter finds the complete drawing when
    // it opens the file by name.
    svg.close();

    for (const QString& file : {png, svg.fileName()}) {
        SCOPED_TRACE(file.toStdString());
        scene::TitleSettings title;
        title.imageFile = file.toStdString();
        scene::OpeningPainter painter({}, title, {}, 320, 180);
        ASSERT_EQ(painter.error(), "");
        // 90 % of the frame, 2:1: 288 x 144 about the middle.
        QImage start = blackFrame(320, 180);
        // The values are the scale, the centre's x and y, and the opacity, as titleAt gives them.
        // The expected edges follow from 288 x 144 about (160, 90): left is 160 - 144 = 16, right
        // 16 + 288 - 1 = 303, top 90 - 72 = 18 and bottom 18 + 144 - 1 = 161.
        painter.drawTitle(start, {1, 160, 90, 1});
        const QRect full = inkBounds(start);
        EXPECT_NEAR(full.left(), 16, 1);
        EXPECT_NEAR(full.right(), 303, 1);
        EXPECT_NEAR(full.top(), 18, 1);
        EXPECT_NEAR(full.bottom(), 161, 1);
        EXPECT_EQ(start.pixel(160, 90), 0xFFFF0000);
        QImage far = blackFrame(320, 180);
        // A quarter of 288 x 144 is 72 x 36, drawn about the centre given here and no longer about
        // the frame's middle.
        painter.drawTitle(far, {0.25, 100, 50, 1});
        const QRect small = inkBounds(far);
        EXPECT_NEAR(small.width(), 72, 2);
        EXPECT_NEAR(small.height(), 36, 2);
        EXPECT_NEAR(small.center().x(), 100, 1);
        EXPECT_NEAR(small.center().y(), 50, 1);
    }

    QFile notAPicture(dir.filePath("title.jpg"));
    ASSERT_TRUE(notAPicture.open(QIODevice::WriteOnly));
    notAPicture.write("these are words");
    notAPicture.close();
    // Three ways to fail: a file whose content is not the picture its name promises, a file that
    // does not exist, and a drawing that does not parse. The second is deliberately not created.
    for (const QString& file : {notAPicture.fileName(), dir.filePath("missing.png"), dir.filePath("words.svg")}) {
        scene::TitleSettings title;
        title.imageFile = file.toStdString();
        if (file.endsWith(".svg")) {
            // The QFile is closed at the end of this block, before the painter is constructed, so
            // the words are on disk when it reads them.
            QFile words(file);
            ASSERT_TRUE(words.open(QIODevice::WriteOnly));
            words.write("not a drawing");
        }
        scene::OpeningPainter painter({}, title, {}, 320, 180);
        EXPECT_NE(painter.error().find("the title image " + file.toStdString()), std::string::npos)
            << painter.error();
    }
}

// Draws two headings over a crawl whose text is at position 45, then lays out the text separately
// and uses its corners as a ruler: the headings must lie above the first line and between the same
// two converging edges.
TEST(OpeningPainter, HeadingsRideAboveTheTextInsideItsWarp)
{
    const int width = 320, height = 240;
    const float angle = 35, lineHeight = 20, blockWidth = 200, textPosition = 45;
    scene::HeadingSettings headings;
    // The second heading is wider than the text's block at its normal size, so it passes the edge
    // check below only when it is narrowed to the block.
    headings.lines = {"EPISODE ONE", "A CHAPTER WITH A NAME FAR WIDER THAN THE TEXT"};
    scene::OpeningPainter painter({}, {}, headings, width, height);
    QImage frame = blackFrame(width, height);
    painter.drawHeadings(frame, lineHeight, blockWidth, textPosition, angle, crawl::kMinFilledHeightPx);
    const QRect ink = inkBounds(frame);
    ASSERT_FALSE(ink.isEmpty());

    // The text's first line, laid out as the crawl lays it out.
    const crawl::CrawlGeometry text =
        crawl::layoutCrawl({0, 0, width, height}, angle, textPosition, 3, {blockWidth, 3 * lineHeight});
    // The first of the three lines is the nearest to the viewer, and the second lies further up
    // the frame. Their upper left corners are two points on the block's left edge.
    const crawl::LineGeometry& first = text.lines.front();
    EXPECT_LT(ink.bottom(), first.corners.upperLeft.y) << "above the text, with a gap";
    // Every row of ink lies inside the road: between the left and right edges that the
    // text's lines follow, which meet at the crawl's vanishing height.
    const double topY = text.lines[1].corners.upperLeft.y, bottomY = first.corners.upperLeft.y;
    const double leftAtBottom = first.corners.upperLeft.x, leftAtTop = text.lines[1].corners.upperLeft.x;
    for (int y = ink.top(); y <= ink.bottom(); ++y) {
        // A straight edge stays straight in perspective, so the line through the two corners can
        // be carried on upward to the headings' rows. At bottomY it gives leftAtBottom, at topY
        // leftAtTop. The block is centred, so the right edge is its mirror image, width - edge.
        const double edge = leftAtBottom + (leftAtTop - leftAtBottom) * (y - bottomY) / (topY - bottomY);
        for (int x = 0; x < width; ++x) {
            if ((frame.pixel(x, y) & 0xFFFFFF) == 0)
                continue;
            // Rounding outward and one more pixel allow for the smoothed border of the letters.
            ASSERT_GE(x, std::floor(edge) - 1) << "row " << y;
            ASSERT_LE(x, std::ceil(width - edge) + 1) << "row " << y;
        }
    }
    // Two headings: two bands of rows with a gap of black between.
    int bands = 0;
    // A band is counted when a row with ink follows one without, so rows of black, ink, ink,
    // black, ink count as two. A heading that overlapped the other would make one band, and a row
    // of black within a heading would make three.
    bool inBand = false;
    for (int y = ink.top(); y <= ink.bottom(); ++y) {
        bool any = false;
        for (int x = 0; x < width && !any; ++x)
            any = (frame.pixel(x, y) & 0xFFFFFF) != 0;
        bands += any && !inBand;
        inBand = any;
    }
    EXPECT_EQ(bands, 2);
    EXPECT_EQ(painter.readableHeadings(lineHeight, blockWidth, textPosition, angle, crawl::kMinFilledHeightPx),
              (std::vector<bool>{true, true}));
    // The crawl starts with the headings' top at the bottom edge: the text is delayed by
    // the headings and the gap after them.
    const float start = -float(scene::headingsOffsetPct(headings, lineHeight, height));
    EXPECT_EQ(painter.readableHeadings(lineHeight, blockWidth, start, angle, crawl::kMinFilledHeightPx),
              (std::vector<bool>{false, false}))
        << "still below the frame when the crawl starts";
    QImage atStart = blackFrame(width, height);
    painter.drawHeadings(atStart, lineHeight, blockWidth, start, angle, crawl::kMinFilledHeightPx);
    EXPECT_TRUE(inkBounds(atStart).isEmpty());
}

// Writes a scene, reads it and writes it again. Comparing the two texts covers what sceneJson
// writes, but a setting left out of both would go unnoticed, so a number of values are also
// checked in the scene that was read.
TEST(SceneFile, EverySettingSurvivesARoundTrip)
{
    QTemporaryDir dir;
    const std::string picture = dir.filePath("stars.png").toStdString();
    const scene::Scene options =
        parsed({"--size", "1280x720", "--fps", "25", "--quality", "best", "--wrap", "33", "--align", "justify",
                "--font", "Some Family", "--size-pt", "31", "--color", "12AB34", "--angle", "40", "--duration", "62.5",
                "--hold", "2", "--fade-out", "1.5", "--picture", picture, "--tile", "--audio", "/music/theme.ogg",
                "--audio-offset", "-0.25", "--intro", "Down the road,\nlast winter", "--intro-color", "AABBCC",
                "--intro-size", "7.5", "--intro-times", "0.5,3,2", "--title", "THE TITLE", "--title-color", "red",
                "--title-size", "80", "--title-seconds", "6", "--heading", "Part I", "--heading", "Night \"falls\"",
                "--heading-scale", "2", "--heading-color", "00FF00", "--out", "x.mp4"});
    // Holds what a JSON string has to escape or keep: a dash of three UTF-8 bytes, an empty line,
    // quotation marks and a line break at the end.
    const std::string text = "Line one \xE2\x80\x94 with a dash\n\nLine \"three\"\n";
    const std::string json = render::sceneJson(options, text);
    const auto read = render::readScene(QByteArray::fromStdString(json), dir.path());
    ASSERT_TRUE(std::holds_alternative<scene::Scene>(read)) << std::get<std::string>(read);
    const scene::Scene& back = std::get<scene::Scene>(read);
    EXPECT_EQ(render::sceneJson(back, back.textContent), json) << "written again, the same scene";
    EXPECT_EQ(back.textContent, text);
    EXPECT_EQ(back.width, 1280);
    EXPECT_EQ(back.fps, 25);
    EXPECT_EQ(back.align, crawl::LineAlign::Justify);
    EXPECT_EQ(back.colorRgb, 0x12AB34u);
    EXPECT_EQ(back.duration, 62.5);
    EXPECT_EQ(back.pictureFile, picture);
    EXPECT_EQ(back.fit, scene::PictureFit::Tile);
    EXPECT_EQ(back.audioOffsetSeconds, -0.25);
    EXPECT_EQ(back.intro.text, "Down the road,\nlast winter");
    EXPECT_EQ(back.intro.font.rgb, 0xAABBCCu);
    // The 2 is the third of --intro-times 0.5,3,2, which are fade in, hold and fade out in that
    // order.
    EXPECT_EQ(back.intro.fadeOutSeconds, 2);
    EXPECT_EQ(back.title.text, "THE TITLE");
    EXPECT_EQ(back.titleRgb, 0xFF0000u);
    EXPECT_EQ(back.headings.lines, (std::vector<std::string>{"Part I", "Night \"falls\""}));
    EXPECT_EQ(back.headings.scale, 2);
    EXPECT_EQ(json.find("x.mp4"), std::string::npos) << "where it goes is not the scene's";

    // The options given beside a scene replace its own.
    const scene::Scene mixed = parsed({"--speed", "0.5", "--heading", "Only", "--out", "y.png"}, back);
    EXPECT_FALSE(mixed.duration) << "a speed given replaces the scene's duration";
    EXPECT_EQ(mixed.headings.lines, std::vector<std::string>{"Only"});
    EXPECT_EQ(mixed.title.text, "THE TITLE");
}

// A scene keeps its look whatever a later version makes of a default: each earlier
// version's example, which leaves every setting out, is read with the defaults it was
// written under (those published for it in docs/reference/scene-format.md).
TEST(SceneFile, EachVersionsExampleKeepsItsDefaults)
{
    struct Expected {
        const char* key;
        // An empty value, written {} in the table, stands for a setting that has none until one is
        // given.
        scene::SettingValue value;
    };
    // The words are wrapped in std::string because a bare literal is a pointer, which converts to
    // bool and could be taken for a true or false setting.
    const Expected version1[] = {
        {"frame.width", 384.0},        {"frame.height", 261.0},          {"frame.fps", {}},
        {"frame.quality", std::string("good")}, {"frame.preset", {}}, {"frame.cutToPreset", false}, {"text.wrap", std::string("width")},
        {"text.align", std::string("center")}, {"text.language", {}}, {"text.letterSpacing", 0.0}, {"text.lineSpacing", 1.0},  {"crawl.font", {}},       {"crawl.sizePt", {}},
        {"crawl.fontWeight", {}},      {"crawl.fontStyle", std::string("normal")},
        {"crawl.color", std::string("#FFFF00")}, {"crawl.angle", 35.0}, {"crawl.outline", 0.0}, {"crawl.outlineColor", std::string("#000000")},
        {"crawl.shadowX", 0.0}, {"crawl.shadowY", 0.0}, {"crawl.shadowBlur", 0.0}, {"crawl.shadowColor", std::string("#000000")},
        {"crawl.shadowOpacity", 60.0}, {"crawl.glow", 0.0}, {"crawl.glowColor", {}}, {"crawl.glowStrength", 100.0},
        {"crawl.gradient", {}}, {"crawl.gradientAlong", std::string("height")},   {"crawl.horizonFade", {}},
        {"crawl.perspective", {}},     {"crawl.speed", 0.3},             {"crawl.duration", {}},
        {"crawl.hold", 0.0}, {"crawl.endCamera", std::string("none")}, {"crawl.endSeconds", 4.0},
        {"crawl.endEasing", std::string("ease")}, {"crawl.endPicture", {}},           {"crawl.fadeOut", 0.0},           {"background.picture", {}},
        {"background.tile", false},    {"background.fit", std::string("stretch")}, {"background.loop", false}, {"background.drift", 0.0},
        {"background.fitColor", std::string("#000000")},    {"sound.file", {}},               {"sound.offset", 0.0},
        {"sound.fadeIn", 0.0},         {"sound.volume", 0.0},
        {"intro.text", {}},            {"intro.font", {}},               {"intro.color", std::string("#4BD5EE")},
        {"intro.size", 6.0}, {"intro.outline", 0.0}, {"intro.outlineColor", std::string("#000000")},
        {"intro.shadowX", 0.0}, {"intro.shadowY", 0.0}, {"intro.shadowBlur", 0.0}, {"intro.shadowColor", std::string("#000000")}, {"intro.shadowOpacity", 60.0}, {"intro.glow", 0.0}, {"intro.glowColor", {}}, {"intro.glowStrength", 100.0}, {"intro.gradient", {}},
                   {"intro.fadeIn", 1.0},            {"intro.hold", 2.5},
        {"intro.fadeOut", 1.0},        {"title.text", {}},               {"title.image", {}},
        {"title.font", {}},            {"title.color", {}},              {"title.size", 90.0}, {"title.outline", 0.0}, {"title.outlineColor", std::string("#000000")},
        {"title.shadowX", 0.0}, {"title.shadowY", 0.0}, {"title.shadowBlur", 0.0}, {"title.shadowColor", std::string("#000000")}, {"title.shadowOpacity", 60.0}, {"title.glow", 0.0}, {"title.glowColor", {}}, {"title.glowStrength", 100.0}, {"title.gradient", {}},
        
        {"title.seconds", 8.0}, {"title.hold", 0.0}, {"headings.lines", std::vector<std::string>{}},
        {"headings.font", {}},         {"headings.color", {}},           {"headings.scale", 1.5}, {"headings.outline", 0.0}, {"headings.outlineColor", std::string("#000000")},
        {"headings.shadowX", 0.0}, {"headings.shadowY", 0.0}, {"headings.shadowBlur", 0.0}, {"headings.shadowColor", std::string("#000000")}, {"headings.shadowOpacity", 60.0}, {"headings.glow", 0.0}, {"headings.glowColor", {}}, {"headings.glowStrength", 100.0}, {"headings.gradient", {}},
        
    };
    QFile file(QStringLiteral(TRELVIN_SOURCE_DIR "/tests/render/scenes/version-1.trelvin.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const auto read = render::readScene(file.readAll(), QStringLiteral("/"));
    ASSERT_TRUE(std::holds_alternative<scene::Scene>(read)) << std::get<std::string>(read);
    const scene::Scene& o = std::get<scene::Scene>(read);
    size_t checked = 0;
    for (const Expected& expected : version1) {
        SCOPED_TRACE(expected.key);
        const std::string key = expected.key;
        // Splits the key at its dot: "crawl.speed" is looked up as part "crawl" and setting
        // "speed".
        const scene::Setting* setting = scene::settingAt(key.substr(0, key.find('.')), key.substr(key.find('.') + 1));
        ASSERT_NE(setting, nullptr);
        EXPECT_EQ(setting->value(o), expected.value);
        ++checked;
    }
    // Comparing the count with the list of settings makes a newly added setting fail here until it
    // has a row, and so a version 1 default, in the table.
    EXPECT_EQ(checked, scene::settings().size()) << "every setting has its version 1 default here";
    EXPECT_EQ(o.captionTiming, scene::CaptionTiming::Band) << "captioned as it was";
    // The timing is not among the settings in the table, so it is checked by itself. The current
    // version's default is Entry, while a version 1 scene that says nothing still gets Band.
    EXPECT_EQ(scene::defaultsOfVersion(render::kSceneVersion).captionTiming, scene::CaptionTiming::Entry);
}

// Relative paths are joined to the folder passed beside the JSON, and ".." is resolved: from
// /home/someone/openings, ../logo.svg becomes /home/someone/logo.svg. For a font the slash
// decides: "fonts/face.ttf" becomes a path, "Family Name" stays a family. The files need not exist
// for this.
TEST(SceneFile, RelativeFilesAreTheScenesOwn)
{
    const auto read = render::readScene(R"({"format": "trelvin-scene", "version": 1,
        "background": {"picture": "pics/stars.png"}, "title": {"image": "../logo.svg"},
        "crawl": {"font": "Family Name"}, "intro": {"font": "fonts/face.ttf"}})",
                                        "/home/someone/openings");
    ASSERT_TRUE(std::holds_alternative<scene::Scene>(read)) << std::get<std::string>(read);
    const auto& o = std::get<scene::Scene>(read);
    EXPECT_EQ(o.pictureFile, "/home/someone/openings/pics/stars.png");
    EXPECT_EQ(o.title.imageFile, "/home/someone/logo.svg");
    EXPECT_EQ(o.font, "Family Name");
    EXPECT_EQ(o.intro.font.family, "/home/someone/openings/fonts/face.ttf");
}

// A scene names the files below its folder from there, and others by their whole path, so
// that its folder can be moved: read from where it was moved to, it finds them there.
TEST(SceneFile, AFolderMovedWithItsSceneKeepsItsFiles)
{
    scene::Scene o;
    o.pictureFile = "/home/someone/openings/pics/stars.png";
    o.audio = "/home/someone/openings/theme.ogg";
    o.title.text = "TIDE";
    o.title.font.family = "/usr/share/fonts/some/face.ttf";  // not a file here: a family's name, as written
    o.endCamera = scene::EndCamera::Down;
    o.endPictureFile = "/home/someone/elsewhere/ground.png";
    const std::string json = render::sceneJson(o, "A line", QStringLiteral("/home/someone/openings"));
    EXPECT_NE(json.find(R"("picture": "pics/stars.png")"), std::string::npos) << json;
    EXPECT_NE(json.find(R"("file": "theme.ogg")"), std::string::npos);
    EXPECT_NE(json.find(R"("endPicture": "/home/someone/elsewhere/ground.png")"), std::string::npos)
        << "a file outside the folder keeps its whole path";
    // Reads the same text as if its folder now lay elsewhere. The relative files follow to the new
    // place, and the end picture, written with its whole path, stays where it was.
    const auto moved = render::readScene(QByteArray::fromStdString(json), QStringLiteral("/media/stick/openings"));
    ASSERT_TRUE(std::holds_alternative<scene::Scene>(moved)) << std::get<std::string>(moved);
    EXPECT_EQ(std::get<scene::Scene>(moved).pictureFile, "/media/stick/openings/pics/stars.png");
    EXPECT_EQ(std::get<scene::Scene>(moved).audio, "/media/stick/openings/theme.ogg");
    EXPECT_EQ(std::get<scene::Scene>(moved).endPictureFile, "/home/someone/elsewhere/ground.png");
    EXPECT_NE(render::sceneJson(o, "A line").find(R"("picture": "/home/someone/openings/pics/stars.png")"),
              std::string::npos)
        << "without a folder, whole paths";

    // A font file beside the scene is written as one (a bare name would be a family's).
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The file is left empty: writing and reading the scene deal with its path and do not load a
    // face from it.
    QFile face(folder.filePath(QStringLiteral("face.ttf")));
    ASSERT_TRUE(face.open(QIODevice::WriteOnly));
    face.close();
    scene::Scene withFace;
    withFace.font = face.fileName().toStdString();
    withFace.fontGiven = true;
    const std::string faceJson = render::sceneJson(withFace, "A line", folder.path());
    // The leading "./" supplies the slash that marks a path, so reading the scene joins it to the
    // folder instead of looking for a family called face.ttf.
    EXPECT_NE(faceJson.find(R"("font": "./face.ttf")"), std::string::npos) << faceJson;
    const auto faceBack = render::readScene(QByteArray::fromStdString(faceJson), QStringLiteral("/media/stick/openings"));
    ASSERT_TRUE(std::holds_alternative<scene::Scene>(faceBack)) << std::get<std::string>(faceBack);
    EXPECT_EQ(QFileInfo(QString::fromStdString(std::get<scene::Scene>(faceBack).font)).absoluteFilePath(),
              "/media/stick/openings/face.ttf");
}

// An export cut at its preset's longest fades out where it is cut, not past it.
TEST(Opening, ACutOpeningFadesAtItsCut)
{
    scene::TimelineSettings timeline;
    timeline.fps = 10;
    timeline.speedPct = 0.3L;  // 1 percent a frame: the pass ends at frame 100
    timeline.fadeOutSeconds = 2;
    auto plan = scene::planFrames(timeline, [](float position) { return position < 100; }, 1000);
    ASSERT_TRUE(plan);
    // The cut comes before all(), so the frames are listed with the shorter end. Of the 50 left,
    // the fade's 2 s at 10 a second take the last 20, frames 30 to 49: frame 29 is still at full
    // brightness and frame 49 is black.
    plan->cutAt(50);
    const std::vector<scene::ExportFrame> frames = plan->all();
    ASSERT_EQ(frames.size(), 50u);
    EXPECT_FLOAT_EQ(frames[29].brightness, 1);
    EXPECT_LT(frames[30].brightness, 1) << "the fade's 20 frames end at the cut";
    EXPECT_FLOAT_EQ(frames[49].brightness, 0);
}

// Each row pairs a scene with a part of the message that must refuse it. Where a scene has two
// faults, the rows also fix which is told: a value of the wrong type comes before one that is out
// of range or malformed, even when it stands later in the file.
TEST(SceneFile, BadScenesAreRefusedWithTheirReason)
{
    // Left open on purpose: a row adds its part and the closing brace. It is 42 bytes long, and
    // the 19 bytes up to the value in "crawl": {"angle": put that value at byte 61, counted from
    // 0. Changing this text moves the byte named in the number rows.
    const std::string head = R"({"format": "trelvin-scene", "version": 1, )";
    const std::pair<std::string, std::string> rows[] = {
        {"", "is not JSON"},
        {"[1, 2]", "holds no JSON object"},
        {R"({"format": "something else", "version": 1})", "its \"format\" is not"},
        {R"({"format": "trelvin-scene"})", "no whole \"version\""},
        {R"({"format": "trelvin-scene", "version": "1"})", "no whole \"version\""},
        {R"({"format": "trelvin-scene", "version": 3})", "newer Trelvin (scene version 3"},
        {head + R"("craw": {}})", "\"craw\" is not a part of a scene"},
        {head + R"("crawl": 5})", "\"crawl\" is not a part of a scene, or not an object"},
        {head + R"("crawl": {"angel": 30}})", "\"crawl.angel\" is not a setting"},
        {head + R"("crawl": {"angle": "steep"}})", "crawl.angle must be a number"},
        {head + R"("crawl": {"angle": 95}})", "crawl.angle must be 1 to 89 degrees"},
        {head + R"("crawl": {"angle": 30.5}})", "crawl.angle must be a whole number, got 30.5"},
        {head + R"("crawl": {"duration": "long"}})", "crawl.duration must be a number of seconds or \"audio\""},
        {head + R"("crawl": {"color": "#12345"}})", "crawl.color expects a colour name"},
        {head + R"("background": {"tile": "yes"}})", "background.tile must be true or false"},
        {head + R"("background": {"fit": "cover"}})", "background.fit"},
        {head + R"("headings": {"lines": "Part I"}})", "headings.lines must be a list of lines"},
        {head + R"("headings": {"lines": ["two\nlines"]}})", "headings.lines is one line"},
        {head + R"("frame": {"width": 640}})", "frame.width and frame.height must both be numbers"},
        {head + R"("frame": {"width": 640, "height": 0}})", "frame.width/height must be 1 to 16384"},
        {head + R"("intro": {"hold": "long"}})", "intro.hold must be a number"},
        {head + R"("text": {"content": 7}})", "text.content must be a string"},
        {head + R"("crawl": {"color": "#12345", "speed": "fast"}})", "crawl.speed must be a number"},
        {head + R"("crawl": {"angle": 95}, "frame": {"width": "x", "height": 1}})",
         "frame.width and frame.height must both be numbers"},
        {head + R"("title": {"text": "A", "image": "b.png"}})", "give one of them"},
        {head + R"("crawl": {"angle": 30, "angle": 40}})", "gives \"crawl.angle\" twice"},
        {head + R"("crawl": {"angle": 30}, "crawl": {"speed": 1}})", "gives \"crawl\" twice"},
        {head + R"("crawl": {"angle": 30, "\u0061ngle": 40}})", "gives \"crawl.angle\" twice"},
        // Numbers JSON does not allow, though Qt's reader takes them.
        {head + R"("crawl": {"angle": 35.}})", "the number at byte 61 is not written as JSON allows"},
        {head + R"("crawl": {"speed": .5}})", "the number at byte 61 is not"},
        {head + R"("crawl": {"speed": -.5}})", "the number at byte 61 is not"},
        {head + R"("crawl": {"speed": 1.e1}})", "the number at byte 61 is not"},
        {head + R"("text": {"wrap": "WIDTH"}})", "text.wrap must be a number of columns, \"width\" or \"lines\""},
        {head + "\"title\": {\"text\": \"bell\u0007\"}}", "title.text holds a control character (U+0007) at byte offset 4"},
        {head + "\"title\": {\"text\": \"tab\tok\u001b[31m\"}}", "(U+001B) at byte offset 6"},
    };
    for (const auto& [json, says] : rows) {
        SCOPED_TRACE(json);
        const auto read = render::readScene(QByteArray::fromStdString(json), "/tmp");
        ASSERT_TRUE(std::holds_alternative<std::string>(read));
        EXPECT_NE(std::get<std::string>(read).find(says), std::string::npos) << std::get<std::string>(read);
    }
}

// An intro and a title in words of 120 characters stay inside the title-safe area (the
// middle 90% each way) at every frame shape: wrapped, and shrunk where they must be.
TEST(OpeningShapes, LongIntroAndTitleStayInsideTheSafeArea)
{
    const std::string words =
        "A long opening line that keeps going well past the point where any single row of letters could fit at all";
    ASSERT_GE(words.size(), 100u);
    const std::string text = words + " ever again";
    struct Shape {
        int width, height;
    };
    // Wide, upright, square and very wide frames: in some the width runs out first, in others the
    // height, so both wrapping and shrinking are put to use.
    for (const Shape shape : {Shape{480, 270}, Shape{270, 480}, Shape{300, 300}, Shape{630, 270}}) {
        SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
        render::ComposerSettings settings;  // no picture: over black
        settings.width = shape.width;
        settings.height = shape.height;
        settings.family = crawl::demo::kFont.face;
        settings.fontEmPx = 12;
        settings.text = "x";
        settings.intro.text = text;
        settings.intro.font.family = settings.family;
        settings.title.text = text;
        settings.title.font.family = settings.family;
        render::FrameComposer composer(settings);
        scene::ExportFrame intro;
        // A tenth of a second past the fade in is within the hold, so the letters are at full
        // strength and a stray one would be bright enough to be counted.
        intro.introSeconds = settings.intro.fadeInSeconds + 0.1;  // held, fully opaque
        scene::ExportFrame title;
        // Position and time 0 are the title's start, when it is at its largest and most likely to
        // reach past the area.
        title.positionPct = 0;
        title.crawlSeconds = 0;
        for (const auto& [what, moment] : {std::pair{"intro", intro}, std::pair{"title", title}}) {
            SCOPED_TRACE(what);
            const QImage frame = composer.compose(moment, render::kBlackRgb);
            // The left and top are rounded down and the sizes up. For 480 x 270 this is the
            // rectangle at (24, 13), 432 x 243 in size.
            const QRect safe(int(shape.width * 0.05), int(shape.height * 0.05), int(std::ceil(shape.width * 0.9)),
                             int(std::ceil(shape.height * 0.9)));
            // A pixel counts when its grey is above 40, which passes over the faint rim of
            // smoothed letters, and the area is widened by one pixel on each side. The count
            // inside is needed as well, since a blank frame has nothing outside either.
            int inside = 0, outside = 0;
            for (int y = 0; y < frame.height(); ++y)
                for (int x = 0; x < frame.width(); ++x)
                    if (qGray(frame.pixel(x, y)) > 40)
                        (safe.adjusted(-1, -1, 1, 1).contains(x, y) ? inside : outside) += 1;
            EXPECT_GT(inside, 100);
            EXPECT_EQ(outside, 0);
        }
    }
}
