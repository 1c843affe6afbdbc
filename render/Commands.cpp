// What trelvin-render does once its options are read: list fonts, print the geometry,
// count or render the frames, and save the scene, each saying what went wrong in its
// options' words.
#include "render/Commands.h"

#include "kit/Colors.h"
#include "kit/Resources.h"
#include "kit/TextLines.h"
#include "engine/Fonts.h"
#include "export/FrameSink.h"
#include "render/GeometryJson.h"
#include "io/Interrupt.h"
#include "io/MemoryNeed.h"
#include "io/OutputTarget.h"
#include "render/RenderOptions.h"
#include "io/SafeFile.h"
#include "scene/SceneFile.h"
#include "engine/Composition.h"
#include "engine/Transparency.h"
#include "engine/Captions.h"
#include "export/ExportLoop.h"
#include "resources/ProgramResources.h"
#include "io/InputFile.h"
#include "scene/Subtitles.h"
#include "scene/TextPrep.h"
#include "scene/Timeline.h"
#include <QGuiApplication>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QImageReader>
#include <QRawFont>
#include <QWidget>
#include <algorithm>
#include <cstdint>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <cstdio>
#include <cstring>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QImageReader>
#include <QRawFont>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <unistd.h>

namespace render::command {

using render::kBlackRgb;
using render::kWhiteRgb;
using render::Inputs;
using render::FrameComposer;


int failWith(const std::string& message, int code)
{
    std::fprintf(stderr, "trelvin-render: %s\n", message.c_str());
    return code;
}


// A bar on standard error, redrawn in place, when a person watches the terminal; or,
// for a program that runs the renderer (--progress), a line "progress DONE TOTAL" for
// each frame written.
class Progress {
public:
    Progress(int total, bool lines)
        : m_total(total), m_lines(lines), m_shown(!lines && isatty(STDERR_FILENO) != 0 && total > 1)
    {
    }
    ~Progress()
    {
        if (m_shown)
            std::fputs("\r\033[K", stderr);
    }
    void step(int done)
    {
        if (m_lines) {
            std::fprintf(stderr, "progress %d %d\n", done, m_total);
            std::fflush(stderr);
            return;
        }
        if (!m_shown)
            return;
        constexpr int kWidth = 40;
        const int filled = int(int64_t(done) * kWidth / m_total);
        std::fprintf(stderr, "\r[%-*s] %d/%d frames", kWidth, std::string(size_t(filled), '#').c_str(), done, m_total);
        std::fflush(stderr);
    }

private:
    int m_total;
    bool m_lines;
    bool m_shown;
};

int listFonts(const render::RenderOptions& o)
{
    Inputs in;
    if (auto problem = render::readText(o.scene, in))
        return failWith(*problem);
    std::vector<render::PartCoverage> closest;
    const auto families = render::familiesDrawing(kit::decodeText(in.text, in.encoding), &closest);
    for (const std::string& family : families)
        std::printf("%s\n", family.c_str());
    if (families.empty()) {
        // Said, so that an empty list is not taken for a finished one.
        std::fprintf(stderr, "trelvin-render: no installed family draws every character of the text%s\n",
                     closest.empty() ? "" : "; these draw the most of it (characters each has of those needed):");
        for (const render::PartCoverage& family : closest)
            std::printf("%s (%zu of %zu)\n", family.family.c_str(), family.has, family.needed);
    }
    return std::fflush(stdout) == 0 ? 0 : failWith("cannot write the list: " + render::systemReason());
}

std::string positionText(float position)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", double(position));
    return text;
}

// The frame with the most filled lines wholly in view; the earliest of equals.
size_t busiestFrame(FrameComposer& composer, const std::vector<scene::ExportFrame>& frames, int height)
{
    size_t best = 0, bestCount = 0;
    for (size_t k = 0; k < frames.size() && !render::interrupted(); ++k) {
        if (frames[k].isIntro())
            continue;
        size_t count = 0;
        for (const crawl::LineGeometry& line : composer.geometryAt(frames[k].positionPct).lines) {
            count += render::readable(line, height);
        }
        if (count > bestCount)
            best = k, bestCount = count;
    }
    return best;
}

int printGeometry(const render::RenderOptions& o, FrameComposer& composer)
{
    const gfx::RectI rect{0, 0, o.scene.width, o.scene.height};
    crawl::CrawlGeometry geometry;
    if (o.run.block || o.run.lines) {
        const int lines = o.run.lines.value_or(int(kit::splitLines(composer.settings().text).size()));
        constexpr int kMaxGeometryLines = 1000000;
        if (lines > kMaxGeometryLines)
            return failWith("--lines " + std::to_string(lines) + ": the geometry would list that many lines (about " +
                            QString::number(double(lines) * 160 / 1e9, 'f', 1).toStdString() +
                            " GB of JSON); at most " + std::to_string(kMaxGeometryLines));
        gfx::SizeF block;
        if (o.run.block)
            block = {o.run.block->first, o.run.block->second};
        else
            block = composer.measuredBlock();
        geometry = crawl::layoutCrawl(rect, float(o.scene.angleDeg), *o.run.position, lines, block);
    } else {
        geometry = composer.fullGeometryAt(*o.run.position);
    }
    const std::string json = render::geometryJson(geometry);
    std::fwrite(json.data(), 1, json.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : failWith("cannot write the geometry: " + render::systemReason());
}

// One line that names `missing` and says what would draw them; `textName` is the text's
// file for the command it gives; `shaped`: whether fallback faces were looked in (else
// only the chosen face); `drawn`: the frames are made all the same, with boxes in their place.
std::string missingCharactersNote(const std::u32string& missing, const std::string& textName, bool shaped,
                                  bool drawn)
{
    const std::string count =
        std::to_string(missing.size()) + (missing.size() == 1 ? " character" : " characters") + " of the text";
    const std::string boxes = drawn ? ", drawn as empty boxes: " : ": ";
    const std::string named = render::namedCharacters(missing);
    if (!shaped)
        return "the face has no glyph for " + count + boxes + named +
               "; the demo's rules (--size-pt) draw every letter from that one face: give one that has them with "
               "--font (trelvin-render --list-fonts --text " + textName + " lists them), or leave out --size-pt";
    return "no installed font has " + count + boxes + named +
           "; install a font that has them (trelvin-render --list-fonts --text " + textName +
           " lists the families that can draw the text)";
}

// What the engine says, in the renderer's words.
std::string said(const scene::Diagnostic& diagnostic)
{
    return scene::englishWords(diagnostic, scene::Naming::Options);
}

// The export's timing, saying which speed fills a duration.
std::variant<scene::TimelineSettings, std::string> timing(const render::RenderOptions& o,
                                                          std::optional<render::OutputKind> kind, FrameComposer& composer,
                                                          const std::optional<render::SoundTrack>& sound = {})
{
    auto timed = render::timelineOf(o.scene, kind, composer, sound);
    if (const auto* problem = std::get_if<scene::Diagnostic>(&timed))
        return said(*problem);
    std::variant<scene::TimelineSettings, std::string> timeline = std::get<scene::TimelineSettings>(timed);
    if (const auto* settled = std::get_if<scene::TimelineSettings>(&timeline);
        settled && (o.scene.duration || (o.scene.durationFromSound && sound))) {
        const double seconds = o.scene.duration ? *o.scene.duration : sound->seconds + sound->offsetSeconds;
        std::printf("trelvin-render: --speed %.9Lg fills %s seconds\n", settled->speedPct,
                    positionText(float(seconds)).c_str());
        std::fflush(stdout);
    }
    return timeline;
}

// The most frames a pass is planned to when only a count or a part of it is wanted: a
// pass split between jobs may be far longer than one export is allowed (--max-frames).
// A plan is not listed, so its memory does not grow with its length; frame numbers stay
// within what they are counted in.
constexpr int64_t kMostPlannedFrames = INT32_MAX;

int countFrames(const render::RenderOptions& o, FrameComposer& composer, const std::optional<render::SoundTrack>& sound)
{
    const auto timeline = timing(o, std::nullopt, composer, sound);
    if (const auto* problem = std::get_if<std::string>(&timeline))
        return failWith(*problem);
    const auto plan = render::framePlan(kMostPlannedFrames, std::get<scene::TimelineSettings>(timeline), composer);
    if (const auto* problem = std::get_if<scene::Diagnostic>(&plan))
        return failWith(said(*problem));
    std::printf("%lld\n", static_cast<long long>(std::get<scene::FramePlan>(plan).size()));
    return std::fflush(stdout) == 0 ? 0 : failWith("cannot write the count: " + render::systemReason());
}

// Which frames to draw, the number of the first (for a sequence's names), and what to
// say once they are written.
struct Selection {
    std::vector<scene::ExportFrame> frames;
    int firstNumber = 1;
    std::string note;
};

std::variant<Selection, std::string> selectFrames(const render::RenderOptions& o, const render::OutputTarget& target,
                                                  const scene::TimelineSettings& timeline, FrameComposer& composer)
{
    const bool oneFrame = target.kind == render::OutputKind::Png;
    if (oneFrame && o.run.frames && o.run.frames->first != o.run.frames->second)
        return std::string("--frames gives several frames: write them to a folder/, a .gif or a video");
    const auto positioned = [&](float position) {
        scene::ExportFrame at;
        at.positionPct = position;
        at.crawlSeconds = double(position) * scene::kTickSeconds / double(timeline.speedPct);
        at.titleSeconds = timeline.titleHoldSeconds + at.crawlSeconds;
        at.seconds = composer.introSeconds() + at.titleSeconds;  // its time in an export, the intro and the title's hold first
        return Selection{{at}, 1, {}};
    };
    // A position where something is still filled lies inside the pass, however long the
    // pass is: no need to list its frames.
    if (o.run.position && *o.run.position >= 0 && composer.filledAt()(*o.run.position))
        return positioned(*o.run.position);
    // A part of the pass is held to --max-frames itself; the pass it is taken from may be longer.
    const bool part = o.run.frame || o.run.frames || o.run.position;
    if (o.run.frames && o.run.frames->second - o.run.frames->first + 1 > o.run.maxFrames)
        return "--frames " + std::to_string(o.run.frames->first) + ":" + std::to_string(o.run.frames->second) + " gives " +
               std::to_string(o.run.frames->second - o.run.frames->first + 1) + " frames, more than --max-frames " +
               std::to_string(o.run.maxFrames) + "; raise --max-frames, or give fewer";
    auto planned = render::framePlan(part ? kMostPlannedFrames : o.run.maxFrames, timeline, composer);
    if (const auto* problem = std::get_if<scene::Diagnostic>(&planned))
        return said(*problem);
    const scene::FramePlan& plan = std::get<scene::FramePlan>(planned);
    const int64_t count = plan.size();
    // Said once what is left out is known, whatever part is drawn.
    const std::string cutNote =
        plan.isCut() ? said(scene::Diagnostic{scene::Diagnostic::Code::CutToPreset, "frame.preset",
                                              {double(plan.uncutSize()) / scene::frameRate(timeline),
                                               timeline.longestSeconds},
                                              {composer.settings().preset}})
                     : std::string();
    if (o.run.position) {
        const float end = plan.frames(count - 1, 1).front().positionPct;
        if (*o.run.position > end)
            return "--position " + positionText(*o.run.position) + " is past the end of the pass, at " + positionText(end);
        return positioned(*o.run.position);
    }
    if (o.run.frame) {
        if (*o.run.frame > count)
            return "--frame " + std::to_string(*o.run.frame) + ": the export has " + std::to_string(count) + " frames";
        return Selection{plan.frames(*o.run.frame - 1, 1), *o.run.frame, {}};
    }
    if (o.run.frames) {
        if (o.run.frames->second > count)
            return "--frames " + std::to_string(o.run.frames->first) + ":" + std::to_string(o.run.frames->second) +
                   ": the export has " + std::to_string(count) + " frames";
        return Selection{plan.frames(o.run.frames->first - 1, o.run.frames->second - o.run.frames->first + 1),
                         o.run.frames->first, {}};
    }
    const std::vector<scene::ExportFrame> all = plan.all();
    if (oneFrame) {
        const size_t busiest = busiestFrame(composer, all, o.scene.height);
        return Selection{{all[busiest]}, int(busiest) + 1,
                         "the busiest frame is frame " + std::to_string(busiest + 1) + " of " + std::to_string(count) +
                             ", at --position " + positionText(all[busiest].positionPct)};
    }
    return Selection{all, 1, cutNote};
}

// What an interrupted export leaves: nothing, or only the scene it was asked to save first.
std::string interruptedNote(const render::RenderOptions& o)
{
    return o.run.saveScene ? "interrupted; only the scene " + *o.run.saveScene + " was written" : kNothingWritten;
}

int renderFrames(const render::RenderOptions& o, const render::OutputTarget& target, FrameComposer& composer,
                 const std::optional<render::SoundTrack>& sound, bool captionsReplace, int threads, bool threadsByHand)
{
    const auto timed = timing(o, target.kind, composer, sound);
    if (const auto* problem = std::get_if<std::string>(&timed))
        return failWith(*problem);
    const auto& timeline = std::get<scene::TimelineSettings>(timed);
    const auto selected = selectFrames(o, target, timeline, composer);
    if (const auto* problem = std::get_if<std::string>(&selected))
        return failWith(*problem);
    const Selection& selection = std::get<Selection>(selected);
    render::ExportJob job;
    job.frames = selection.frames;
    job.firstNumber = selection.firstNumber;
    job.fps = scene::frameRate(timeline);
    job.quality = o.scene.quality;
    job.noPicture = o.scene.noPicture;
    job.gifPalettePerFrame = o.run.gifPalettePerFrame;
    job.gifDither = o.run.gifDither;
    job.sound = sound;
    if (job.sound) {
        // The sound fades out with the picture, over the frames of the fade this export
        // holds (none in a part of a pass that ends before it).
        job.sound->fadeOutSeconds = scene::endFadeSeconds(selection.frames, job.fps);
    }
    job.threads = threads;
    job.threadsByHand = threadsByHand;
    job.captionsReplace = captionsReplace;
    job.captionsPath = o.run.subtitles;
    job.captionsText = [&] {
        return render::captionsFor(*o.run.subtitles, selection.frames, job.fps, composer, o.scene.captionTiming);
    };
    // A crawl too fast to read is said before anything is drawn, with what would read.
    if (target.kind != render::OutputKind::Png) {
        const auto pace = render::readingPace(selection.frames, job.fps, composer, timeline.speedPct);
        if (pace && pace->tooFast())
            std::fprintf(stderr, "trelvin-render: warning: %s\n", said(pace->said()).c_str());
    }
    Progress progress(int(selection.frames.size()), o.run.progressLines);
    job.progress = [&](int done, int) { progress.step(done); };
    std::string note;
    const auto failure = render::exportFrames(composer, target, job, note);
    if (!note.empty())  // said even when the captions then failed: the output is whole
        std::fprintf(stderr, "trelvin-render: %s\n", note.c_str());
    if (failure)
        return failure->interrupted ? failWith(interruptedNote(o), kInterrupted) : failWith(failure->reason);
    if (!selection.note.empty())
        std::printf("trelvin-render: %s\n", selection.note.c_str());
    return 0;
}

// The scene a --scene FILE holds, read before the other options, which replace its settings.
std::variant<scene::Scene, std::string> readSceneOption(const std::vector<std::string>& arguments)
{
    std::optional<std::string> file;
    for (size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == "--scene" && i + 1 < arguments.size())
            file = arguments[++i];
        else if (arguments[i].rfind("--scene=", 0) == 0)
            file = arguments[i].substr(8);
    }
    if (!file)
        return scene::Scene{};
    auto bytes = scene::readPlainFile(*file, "scene", render::kMaxSceneBytes);
    if (const auto* problem = std::get_if<std::string>(&bytes))
        return *problem;
    auto read = render::readScene(std::get<QByteArray>(bytes), render::sceneFolder(QString::fromStdString(*file)));
    if (const auto* problem = std::get_if<std::string>(&read))
        return "the scene " + *file + " " + *problem;
    return read;
}

// The run's scene, written whole or not at all.
std::optional<std::string> saveScene(const std::string& path, const render::RenderOptions& o, const Inputs& in,
                                     bool replaces)
{
    // An intro read from a file (or standard input) is kept in the scene as its text: a
    // scene holds no file of the intro, and would otherwise lose it.
    // Saved again, a scene of an earlier format takes this one's rules.
    scene::Scene kept = scene::withRulesOf(o.scene, scene::defaultsOfVersion(render::kSceneVersion));
    if (kept.introFile) {
        kept.intro.text = in.intro.text;
        kept.introFile.reset();
    }
    const std::string json =
        render::sceneJson(kept, in.sceneText, render::sceneFolder(QString::fromStdString(path)));
    if (render::interrupted())
        return "interrupted";
    return render::writeFileAtomically(path, json, replaces ? render::Replace::Existing : render::Replace::Never);
}

// The files a run reads, by the options that name them (a face that is no file is a family).
std::vector<render::NamedFile> namedInputs(const render::RenderOptions& o)
{
    std::vector<render::NamedFile> inputs;
    const auto add = [&](const char* option, const std::optional<std::string>& path) {
        if (path && !path->empty() && *path != render::kStandardInput)
            inputs.push_back({option, *path});
    };
    const auto addFace = [&](const char* option, const std::string& face) {
        if (!face.empty() && QFileInfo(QString::fromStdString(face)).isFile())
            inputs.push_back({option, face});
    };
    add("--text", o.scene.textFile);
    add("--picture", o.scene.noPicture ? std::nullopt : o.scene.pictureFile);
    add("--audio", o.scene.audio);
    add("--title-image", o.scene.title.imageFile);
    add("--intro-file", o.scene.introFile);
    add("--scene", o.run.sceneFile);
    if (o.scene.fontGiven)
        addFace("--font", o.scene.font);
    addFace("--intro-font", o.scene.intro.font.family);
    addFace("--title-font", o.scene.title.font.family);
    addFace("--heading-font", o.scene.headings.font.family);
    return inputs;
}

std::vector<render::NamedFile> namedOutputs(const render::RenderOptions& o, const std::optional<render::OutputTarget>& target)
{
    std::vector<render::NamedFile> outputs;
    if (target)
        outputs.push_back({"--out", target->path});
    if (target && o.run.subtitles)
        outputs.push_back({"--subtitles", *o.run.subtitles});
    if (o.run.saveScene)
        outputs.push_back({"--save-scene", *o.run.saveScene});
    return outputs;
}

} // namespace render::command
