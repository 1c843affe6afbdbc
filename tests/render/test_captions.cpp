// Captions of whole exports, against what each frame shows: a pace people can read, and
// the words that are on screen, large, while their caption is up.
#include "engine/Captions.h"
#include "engine/Composition.h"
#include "io/OutputTarget.h"
#include "render/RenderOptions.h"
#include "scene/Subtitles.h"

#include <QString>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

// Three paragraphs of plain words, none of them a caption of its own.
constexpr char kStory[] =
    "The ferry left the north quay an hour late, low in the water with crates of apples and a piano "
    "tied down under sailcloth.\n\n"
    "Nobody aboard could say who the piano was for. The captain said it had come with the apples, "
    "and the apples had come with a letter he had lost.\n\n"
    "By the time the island showed its lights, three passengers had learned to play the first bars "
    "of a waltz, and the letter had been found in a boot.\n";

struct Export {
    std::vector<scene::ExportFrame> frames;
    double fps = 0;
    long double speedPct = 0;
    std::vector<scene::Cue> cues;
    std::optional<render::ReadingPace> pace;
};

// The cues of a GIF-less, sound-less video export of the story with `options`, as the
// renderer makes them, and the composer that drew it.
Export exportOf(const std::vector<std::string>& options, std::unique_ptr<render::FrameComposer>& composer)
{
    std::vector<std::string> arguments = {"--text", "-", "--out", "x.mp4", "--fps", "10"};
    arguments.insert(arguments.end(), options.begin(), options.end());
    auto parsed = render::parseOptions(arguments);
    EXPECT_TRUE(std::holds_alternative<render::RenderOptions>(parsed));
    scene::Scene o = std::get<render::RenderOptions>(parsed).scene;
    o.textFile.reset();
    o.textContent = kStory;
    render::Inputs inputs;
    EXPECT_FALSE(render::readInputs(o, inputs));
    composer = std::make_unique<render::FrameComposer>(render::composerSettingsOf(o, inputs));
    const auto timeline = std::get<scene::TimelineSettings>(render::timelineOf(o, render::OutputKind::Video, *composer));
    Export made;
    made.frames = std::get<std::vector<scene::ExportFrame>>(render::frameList(100000, timeline, *composer));
    made.fps = scene::frameRate(timeline);
    made.speedPct = timeline.speedPct;
    const auto passages = render::timedPassages(made.frames, made.fps, *composer, scene::CaptionTiming::Entry);
    made.cues = scene::readingCues(passages, double(made.frames.size()) / made.fps);
    made.pace = render::readingPace(made.frames, made.fps, *composer, timeline.speedPct);
    return made;
}

// The words of the text's lines drawn in `frame`: filled, and in the frame.
QStringList wordsOnScreen(render::FrameComposer& composer, const scene::ExportFrame& frame)
{
    const QStringList lines = QString::fromStdString(composer.settings().text).split(QStringLiteral("\r\n"));
    const crawl::CrawlGeometry geometry = composer.geometryAt(frame.positionPct);
    QStringList words;
    for (size_t i = 0; i < geometry.lines.size(); ++i) {
        const qsizetype line = qsizetype(geometry.firstLine + i);
        const crawl::LineGeometry& drawn = geometry.lines[i];
        if (line < lines.size() && drawn.filled && drawn.corners.lowerLeft.y > 0 &&
            drawn.corners.upperLeft.y < float(composer.settings().height))
            words << lines[line].split(QLatin1Char(' '), Qt::SkipEmptyParts);
    }
    return words;
}

} // namespace

// At every shape and angle, fitted to a duration that reads and at the default speed:
// each caption at most 20 characters a second where the crawl allows it (at its own pace
// where it does not, with the pace said), never under 5/6 s, and the first and last words
// of each on screen while it is up. Every word once, in order. At 80° the lines are set
// small (the vanishing point is a few pixels above the bottom edge of these frames), and
// their pass is over in a few seconds, too short for their captions at any pace: there
// only the order and the words are checked.
TEST(Captions, AtAReadingPaceAndOnScreenAtEveryShapeAndAngle)
{
    const QStringList story = QString::fromLatin1(kStory).split(QRegularExpression(QStringLiteral("\\s+")),
                                                                Qt::SkipEmptyParts);
    for (const char* size : {"320x180", "180x320", "240x240"}) {
        for (const char* angle : {"20", "35", "55", "80"}) {
            for (const bool fitted : {true, false}) {
                SCOPED_TRACE(std::string(size) + " at " + angle + (fitted ? "°, fitted" : "°, default speed"));
                std::vector<std::string> options = {"--size", size, "--angle", angle};
                std::unique_ptr<render::FrameComposer> composer;
                Export made = exportOf(options, composer);
                ASSERT_TRUE(made.pace);
                const bool steep = std::string_view(angle) == "80";
                if (fitted) {
                    options.insert(options.end(), {"--duration", std::to_string(made.pace->easySeconds)});
                    made = exportOf(options, composer);
                    ASSERT_TRUE(made.pace);
                    if (!steep) {
                        EXPECT_NEAR(made.pace->charactersPerSecond, scene::kEasyCharactersPerSecond, 1.5)
                            << "the duration said reads at 15 characters a second";
                    }
                }
                const double fastest = std::max(scene::kMostCharactersPerSecond, made.pace->charactersPerSecond);
                QStringList captioned;
                for (const scene::Cue& cue : made.cues) {
                    SCOPED_TRACE(cue.text);
                    const QStringList words = QString::fromStdString(cue.text).split(QRegularExpression(QStringLiteral("\\s+")));
                    captioned << words;
                    if (steep)
                        continue;
                    const double seconds = cue.endSeconds - cue.startSeconds;
                    EXPECT_GE(seconds, scene::kShortestCue - 1e-6);
                    EXPECT_LE(double(QString::fromStdString(cue.text).size()) / seconds, fastest * 1.01);
                    // Its first word while it begins, its last before it ends.
                    const auto frameAt = [&](double at) {
                        return made.frames[std::min(made.frames.size() - 1, size_t(at * made.fps))];
                    };
                    EXPECT_TRUE(wordsOnScreen(*composer, frameAt(cue.startSeconds + 0.05)).contains(words.front()));
                    EXPECT_TRUE(wordsOnScreen(*composer, frameAt(cue.endSeconds - 0.05)).contains(words.back()));
                }
                EXPECT_EQ(captioned, story) << "every word once, in order";
            }
        }
    }
}

// Every word once, in order, at every angle and shape: at the steepest, where the
// vanishing point sits at the bottom edge and no line is thick enough to be drawn, the
// lines are captioned as they pass.
TEST(Captions, EveryWordOnceInOrderAtEveryAngle)
{
    const QStringList story = QString::fromLatin1(kStory).split(QRegularExpression(QStringLiteral("\\s+")),
                                                                Qt::SkipEmptyParts);
    for (const char* size : {"320x180", "180x320", "240x240"}) {
        for (int angle = 1; angle <= 89; ++angle) {
            SCOPED_TRACE(std::string(size) + " at " + std::to_string(angle) + "°");
            std::unique_ptr<render::FrameComposer> composer;
            const Export made = exportOf({"--size", size, "--angle", std::to_string(angle)}, composer);
            QStringList captioned;
            for (const scene::Cue& cue : made.cues) {
                captioned << QString::fromStdString(cue.text).split(QRegularExpression(QStringLiteral("\\s+")));
                EXPECT_GT(cue.endSeconds, cue.startSeconds) << cue.text;
            }
            EXPECT_EQ(captioned.join(' ').toStdString(), story.join(' ').toStdString());
        }
    }
}
