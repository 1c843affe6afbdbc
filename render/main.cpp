// trelvin-render: the crawl drawn without a window, frame for frame as the demo draws it,
// written as PNG, a PNG sequence, an animated GIF or a video, or its geometry as JSON.
#include "crawl/obTrelvin.h"
#include "kit/Colors.h"
#include "kit/Resources.h"
#include "kit/TextLines.h"
#include "render/Fonts.h"
#include "render/FrameSink.h"
#include "render/GeometryJson.h"
#include "render/OutputTarget.h"
#include "render/RenderOptions.h"
#include "render/SceneFile.h"
#include "render/Transparency.h"
#include "resources/ProgramResources.h"
#include "scene/Subtitles.h"
#include "scene/TextPrep.h"
#include "scene/Timeline.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QImageReader>
#include <QSaveFile>
#include <QRawFont>
#include <QWidget>

#include <cmath>
#include <csignal>
#include <filesystem>
#include <cstdio>
#include <unistd.h>

namespace {

constexpr int kBadInput = 2;
constexpr int kInterrupted = 130;
constexpr qint64 kMaxTextBytes = qint64(256) << 20;
constexpr uint32_t kBlackBgr = 0x000000, kWhiteBgr = 0xFFFFFF;
constexpr size_t kSuggestedFamilies = 3;

volatile std::sig_atomic_t g_interrupted = 0;

void onInterrupt(int)
{
    g_interrupted = 1;
}

int failWith(const std::string& message, int code = kBadInput)
{
    std::fprintf(stderr, "trelvin-render: %s\n", message.c_str());
    return code;
}

void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

// A bar on standard error, redrawn in place; only when a person watches the terminal.
class Progress {
public:
    explicit Progress(int total) : m_total(total), m_shown(isatty(STDERR_FILENO) != 0 && total > 1) {}
    ~Progress()
    {
        if (m_shown)
            std::fputs("\r\033[K", stderr);
    }
    void step(int done)
    {
        if (!m_shown)
            return;
        constexpr int kWidth = 40;
        const int filled = int(int64_t(done) * kWidth / m_total);
        std::fprintf(stderr, "\r[%-*s] %d/%d frames", kWidth, std::string(size_t(filled), '#').c_str(), done, m_total);
        std::fflush(stderr);
    }

private:
    int m_total;
    bool m_shown;
};

struct Inputs {
    std::string text;  // readied for the element: CR LF lines
    kit::TextEncoding encoding = kit::TextEncoding::Cp1251;
    std::optional<std::string> sceneText;  // the text as a scene keeps it; none: the built-in one
    crawl::PictureHandle picture;
    std::string family;
    // The opening's parts with their faces found and their colours settled.
    scene::IntroSettings intro;
    scene::TitleSettings title;
    scene::HeadingSettings headings;
};

std::optional<std::string> readBytes(const std::string& name, QByteArray& bytes, const char* kind = "text")
{
    QFile file;
    const bool standardInput = name == render::kStandardInput;
    const bool opened = standardInput ? file.open(stdin, QIODevice::ReadOnly) : (file.setFileName(QString::fromStdString(name)),
                                                                                 file.open(QIODevice::ReadOnly));
    const std::string what = std::string(kind) + " " + (standardInput ? std::string("standard input") : name);
    if (!opened)
        return "cannot read the " + what + ": " + file.errorString().toStdString();
    bytes = file.read(kMaxTextBytes + 1);
    if (bytes.size() > kMaxTextBytes)
        return "the " + what + " is larger than 256 MiB";
    if (file.error() != QFileDevice::NoError)
        return "cannot read the " + what + ": " + file.errorString().toStdString();
    return std::nullopt;
}

// Every line is drawn across the whole block, which is as wide as the longest line: a
// very long line leaves all of them thin. Said once, on standard error; not an error.
void hintAtLongLines(const std::string& text, kit::TextEncoding encoding)
{
    constexpr size_t kReadableColumns = 60;
    size_t longest = 0;
    for (const std::string_view line : kit::splitLines(text))
        longest = std::max(longest, kit::decodeText(line, encoding).size());
    if (longest > kReadableColumns)
        std::fprintf(stderr, "trelvin-render: hint: the longest line has %zu characters and every line is drawn as wide "
                             "as it; --wrap 40 keeps the lines readable\n", longest);
}

std::optional<std::string> readText(const render::RenderOptions& o, Inputs& in)
{
    QByteArray bytes;
    if (o.textContent) {
        bytes = QByteArray::fromStdString(*o.textContent);
        in.encoding = kit::TextEncoding::Utf8;
    } else if (o.textFile) {
        if (auto problem = readBytes(*o.textFile, bytes))
            return problem;
        in.encoding = o.encoding;
    } else {
        bytes = QByteArray::fromStdString(kit::LoadTextResource("Str1"));
        in.encoding = kit::TextEncoding::Cp1251;
    }
    const auto prepared =
        scene::prepareText(std::string_view(bytes.constData(), size_t(bytes.size())), in.encoding, o.wrapColumns);
    if (!prepared.error.empty())
        return "the text " + (o.textFile ? *o.textFile : std::string("built in")) + " " + prepared.error;
    in.text = prepared.text;
    if (o.textContent || o.textFile) {
        // Kept as written, before wrapping, so that a scene can wrap it anew.
        const auto unwrapped = scene::prepareText(std::string_view(bytes.constData(), size_t(bytes.size())), in.encoding, 0);
        const std::u16string decoded = kit::decodeText(unwrapped.text, in.encoding);
        in.sceneText = QString::fromStdU16String(decoded).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).toStdString();
    }
    if (o.wrapColumns == 0)
        hintAtLongLines(in.text, in.encoding);
    return std::nullopt;
}

std::optional<std::string> readPicture(const render::RenderOptions& o, Inputs& in)
{
    if (o.noPicture)
        return std::nullopt;
    if (!o.pictureFile) {
        in.picture = std::make_shared<const QImage>(kit::loadBitmapResource("BITMAP0"));
        return std::nullopt;
    }
    QFile file(QString::fromStdString(*o.pictureFile));
    if (!file.open(QIODevice::ReadOnly))
        return "cannot read the picture " + *o.pictureFile + ": " + file.errorString().toStdString();
    QImageReader reader(&file);
    QImage picture = reader.read();
    if (picture.isNull())
        return "cannot read the picture " + *o.pictureFile + ": " + reader.errorString().toStdString();
    in.picture = std::make_shared<const QImage>(std::move(picture));
    return std::nullopt;
}

// A face as given: a font file (by its absolute path, so that its own weight and style
// hold) or an installed family; `what` names the option for messages.
std::optional<std::string> resolveFace(const std::string& given, const std::string& what, std::string& face)
{
    const QFileInfo file(QString::fromStdString(given));
    if (file.isFile()) {
        if (!QRawFont(file.absoluteFilePath(), crawl::demo::kFont.sizePt).isValid())
            return "cannot read the " + what + " " + given + ": no font Qt can use in it";
        face = file.absoluteFilePath().toStdString();
        return std::nullopt;
    }
    if (given.find('/') != std::string::npos) {
        QFile probe(file.filePath());
        probe.open(QIODevice::ReadOnly);
        return "cannot read the " + what + " " + given + ": " + probe.errorString().toStdString();
    }
    if (const auto installed = render::installedFamily(given)) {
        face = *installed;
        return std::nullopt;
    }
    std::string nearest;
    for (const std::string& family : render::nearestFamilies(given, kSuggestedFamilies))
        nearest += (nearest.empty() ? "" : ", ") + family;
    return "no installed font family is called '" + given + "'" + (nearest.empty() ? "" : "; nearest: " + nearest) +
           " (--list-fonts lists the families that can draw the text)";
}

std::optional<std::string> resolveFont(const render::RenderOptions& o, Inputs& in)
{
    in.family = o.font;
    if (!o.fontGiven)
        return std::nullopt;  // the demo's face, or the bundled one where it is missing
    return resolveFace(o.font, "font", in.family);
}

// The intro, title and headings: their texts read, their faces found (the crawl's where
// none is given) and their colours settled (the crawl's, the intro's own excepted).
std::optional<std::string> readOpening(const render::RenderOptions& o, Inputs& in)
{
    in.intro = o.intro;
    in.title = o.title;
    in.headings = o.headings;
    if (o.introFile) {
        QByteArray bytes;
        if (auto problem = readBytes(*o.introFile, bytes, "intro"))
            return problem;
        const auto prepared =
            scene::prepareText(std::string_view(bytes.constData(), size_t(bytes.size())), kit::TextEncoding::Utf8, 0);
        if (!prepared.error.empty())
            return "the intro " + *o.introFile + " " + prepared.error;
        in.intro.text = QString::fromStdString(prepared.text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).toStdString();
    }
    for (auto [font, what] : {std::pair{&in.intro.font, "intro font"}, std::pair{&in.title.font, "title font"},
                              std::pair{&in.headings.font, "heading font"}}) {
        if (font->family.empty())
            font->family = in.family;
        else if (auto problem = resolveFace(font->family, what, font->family))
            return problem;
    }
    in.title.font.rgb = o.titleRgb.value_or(o.colorRgb);
    in.headings.font.rgb = o.headingRgb.value_or(o.colorRgb);
    return std::nullopt;
}

int listFonts(const render::RenderOptions& o)
{
    Inputs in;
    if (auto problem = readText(o, in))
        return failWith(*problem);
    for (const std::string& family : render::familiesDrawing(kit::decodeText(in.text, in.encoding)))
        std::printf("%s\n", family.c_str());
    return std::fflush(stdout) == 0 ? 0 : failWith("cannot write the list: " + render::systemReason());
}

// The crawl element on a window that is never shown, set up as the options say. Unless
// a font size is given, the composition scales with the frame's height: the font and the
// smallest filled height grow from the demo's at its 261 px high crawl, so that any size
// shows what the demo shows and a pass has the same frames at every size.
struct Stage {
    QWidget form;
    crawl::TOBTrelvin crawl{&form};
    scene::OpeningPainter opening;
    // The text's line height and block width (the same at every position), and how far
    // the headings above it delay it, in percent of the height.
    float lineHeight = 0, blockWidth = 0;
    double textDelayPct = 0;

    Stage(const render::RenderOptions& o, const Inputs& in)
        : opening(in.intro, in.title, in.headings, o.width, o.height)
    {
        form.resize(o.width, o.height);
        crawl.Width = o.width;
        crawl.Height = o.height;
        crawl.Font = {in.family, o.sizePt.value_or(crawl::demo::kFont.sizePt), kit::kFontBold,
                      kit::swapRedAndBlue(o.colorRgb), crawl::demo::kCyrillicCharset};
        crawl.Picture = in.picture;
        crawl.Color = in.picture ? crawl::demo::kColor : kBlackBgr;
        crawl.Tile = o.tile;
        crawl.Text = in.text;
        crawl.Angle = o.angleDeg;
        crawl.Encoding = in.encoding;
        crawl.Align = o.align;
        crawl.StepPct = o.speedPct;
        if (!o.sizePt) {
            const double scale = double(o.height) / crawl::demo::kHeightPx;
            crawl.FontScale = scale;
            crawl.MinFilledHeightPx = crawl::kMinFilledHeightPx * scale;
        }
        crawl.Init();
        crawl.DrawBackground();  // gives the canvas its font
        if (crawl.BackBuffer && crawl.BackBuffer->hasImage()) {
            const crawl::CrawlGeometry start = textGeometryAt(0);
            lineHeight = start.lineHeight;
            blockWidth = start.lines.empty() ? 0 : start.lines.front().source.width;
            textDelayPct = scene::headingsOffsetPct(opening.headings(), lineHeight, o.height);
        }
    }

    // Whether anything of the crawl is still to come or filled: the pass's end.
    scene::FilledAt filledAt()
    {
        return [this](float position) { return textPosition(position) < 0 || geometryAt(position).result; };
    }

    // The text's own position when the crawl (headings and text) has risen `position`.
    float textPosition(float position) const { return float(double(position) - textDelayPct); }

    crawl::CrawlGeometry textGeometryAt(float textPositionPct)
    {
        return crawl.LinesGeometry(crawl.BackBuffer->canvas(), crawl.clientRect(), crawl.Text, float(crawl.Angle),
                                   textPositionPct, crawl::LineExtent::UntilSettled);
    }

    // The text's lines with the crawl risen `position`; none while they are still below.
    crawl::CrawlGeometry geometryAt(float position)
    {
        const float text = textPosition(position);
        return text < 0 ? crawl::CrawlGeometry{} : textGeometryAt(text);
    }

    // The backdrop alone, over `backgroundBgr` where there is no picture.
    const QImage& background(uint32_t backgroundBgr)
    {
        crawl.Color = backgroundBgr;
        crawl.DrawBackground();
        return crawl.BackBuffer->image();
    }

    // The crawl at `position` without the title, over `backgroundBgr`.
    QImage draw(float position, uint32_t backgroundBgr)
    {
        background(backgroundBgr);
        const float text = textPosition(position);
        if (text >= 0)
            crawl.DrawLines(crawl.BackBuffer->canvas(), crawl.clientRect(), crawl.Text, float(crawl.Angle), text);
        // Shares the buffer's pixels until something is painted over them.
        QImage frame = crawl.BackBuffer->image();
        if (opening.hasHeadings())
            opening.drawHeadings(frame, lineHeight, blockWidth, text, float(crawl.Angle), crawl.MinFilledHeightPx);
        return frame;
    }

    // One frame of the opening: the intro on the backdrop, or the crawl with the title
    // receding over it.
    QImage compose(const scene::FrameSpec& spec, uint32_t backgroundBgr)
    {
        if (spec.isIntro()) {
            QImage frame = background(backgroundBgr);
            opening.drawIntro(frame, scene::introOpacity(opening.intro(), spec.introSeconds));
            return frame;
        }
        QImage frame = draw(spec.positionPct, backgroundBgr);
        if (opening.hasTitle()) {
            double x = 0, y = 0;
            scene::crawlHorizon(textGeometryAt(0), frame.height(), x, y);
            if (const auto placed = scene::titleAt(opening.title(), spec.crawlSeconds, frame.width(), frame.height(), x, y))
                opening.drawTitle(frame, *placed);
        }
        return frame;
    }
};

// A line that can be read: filled, and wholly between the frame's top and bottom.
bool readable(const crawl::LineGeometry& line, int height)
{
    return line.filled && line.corners.upperLeft.y >= 0 && line.corners.lowerLeft.y <= float(height);
}

std::string positionText(float position)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", double(position));
    return text;
}

// The frame with the most filled lines wholly in view; the earliest of equals.
size_t busiestFrame(Stage& stage, const std::vector<scene::FrameSpec>& frames, int height)
{
    size_t best = 0, bestCount = 0;
    for (size_t k = 0; k < frames.size(); ++k) {
        if (frames[k].isIntro())
            continue;
        size_t count = 0;
        for (const crawl::LineGeometry& line : stage.geometryAt(frames[k].positionPct).lines) {
            count += readable(line, height);
        }
        if (count > bestCount)
            best = k, bestCount = count;
    }
    return best;
}

int printGeometry(const render::RenderOptions& o, Stage& stage)
{
    crawl::TOBTrelvin& c = stage.crawl;
    const gfx::RectI rect{0, 0, o.width, o.height};
    crawl::CrawlGeometry geometry;
    if (o.block || o.lines) {
        const int lines = o.lines.value_or(int(kit::splitLines(c.Text).size()));
        gfx::SizeF block;
        if (o.block)
            block = {o.block->first, o.block->second};
        else
            block = gfx::Font::resolve(c.BackBuffer->canvas().font)->measureBlock(kit::decodeText(c.Text, c.Encoding));
        geometry = crawl::layoutCrawl(rect, float(o.angleDeg), *o.position, lines, block);
    } else {
        geometry = c.LinesGeometry(c.BackBuffer->canvas(), rect, c.Text, float(o.angleDeg), *o.position);
    }
    const std::string json = render::geometryJson(geometry);
    std::fwrite(json.data(), 1, json.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : failWith("cannot write the geometry: " + render::systemReason());
}

double introSeconds(Stage& stage)
{
    return stage.opening.hasIntro() ? stage.opening.intro().totalSeconds() : 0;
}

// The export's timing: the options' rate, or 30 frames a second for a video and the
// demo's 30 ms frames for the rest; with --duration, the speed that fills it.
std::variant<scene::TimelineSettings, std::string> timelineOf(const render::RenderOptions& o,
                                                              std::optional<render::OutputKind> kind, Stage& stage,
                                                              const std::optional<render::SoundTrack>& sound = {})
{
    scene::TimelineSettings timeline;
    timeline.fps = o.fps;
    if (!timeline.fps && kind == render::OutputKind::Video)
        timeline.fps = render::kVideoFps;
    // A GIF counts its delays in hundredths: the frames are timed at the rate it plays.
    if (timeline.fps && kind == render::OutputKind::Gif)
        timeline.fps = 100.0 / render::gifDelayCentiseconds(*timeline.fps);
    timeline.speedPct = o.speedPct;
    timeline.holdSeconds = o.holdSeconds;
    timeline.fadeOutSeconds = o.fadeOutSeconds;
    std::optional<double> duration = o.duration;
    if (o.durationFromSound && sound)
        duration = sound->seconds + sound->offsetSeconds;
    if (duration) {
        // The intro comes first; the pass fills what it leaves.
        const double intro = introSeconds(stage);
        if (*duration <= intro)
            return "--duration " + positionText(float(*duration)) + " leaves no time for the crawl after the " +
                   positionText(float(intro)) + " seconds of the intro";
        const double pass = *duration - intro;
        const auto speed = scene::speedForDuration(timeline, pass, stage.filledAt());
        if (!speed || *speed <= 0 || *speed > render::kMaxSpeedPct)
            return "--duration " + positionText(float(*duration)) + " cannot be filled by any speed up to 100";
        timeline.speedPct = *speed;
        std::printf("trelvin-render: --speed %.9Lg fills %s seconds\n", *speed, positionText(float(*duration)).c_str());
        std::fflush(stdout);
    }
    return timeline;
}

std::variant<std::vector<scene::FrameSpec>, std::string> frameList(const render::RenderOptions& o,
                                                                   const scene::TimelineSettings& timeline,
                                                                   Stage& stage)
{
    auto frames = scene::exportFrames(timeline, stage.filledAt(), o.maxFrames);
    if (!frames)
        return "the pass takes more than " + std::to_string(o.maxFrames) +
               " frames; raise --max-frames, or pick one with --position or --frame";
    scene::addIntro(*frames, scene::frameRate(timeline), introSeconds(stage));
    return std::move(*frames);
}

int countFrames(const render::RenderOptions& o, Stage& stage)
{
    const auto timeline = timelineOf(o, std::nullopt, stage);
    if (const auto* problem = std::get_if<std::string>(&timeline))
        return failWith(*problem);
    const auto frames = frameList(o, std::get<scene::TimelineSettings>(timeline), stage);
    if (const auto* problem = std::get_if<std::string>(&frames))
        return failWith(*problem);
    std::printf("%zu\n", std::get<std::vector<scene::FrameSpec>>(frames).size());
    return std::fflush(stdout) == 0 ? 0 : failWith("cannot write the count: " + render::systemReason());
}

// Which frames to draw, the number of the first (for a sequence's names), and what to
// say once they are written.
struct Selection {
    std::vector<scene::FrameSpec> frames;
    int firstNumber = 1;
    std::string note;
};

std::variant<Selection, std::string> selectFrames(const render::RenderOptions& o, const render::OutputTarget& target,
                                                  const scene::TimelineSettings& timeline, Stage& stage)
{
    const bool oneFrame = target.kind == render::OutputKind::Png;
    if (oneFrame && o.frames && o.frames->first != o.frames->second)
        return std::string("--frames gives several frames: write them to a folder/, a .gif or a video");
    auto listed = frameList(o, timeline, stage);
    if (const auto* problem = std::get_if<std::string>(&listed))
        return *problem;
    const auto& all = std::get<std::vector<scene::FrameSpec>>(listed);
    if (o.position) {
        if (*o.position > all.back().positionPct)
            return "--position " + positionText(*o.position) + " is past the end of the pass, at " +
                   positionText(all.back().positionPct);
        scene::FrameSpec at;
        at.positionPct = *o.position;
        at.crawlSeconds = double(*o.position) * scene::kTickSeconds / double(timeline.speedPct);
        return Selection{{at}, 1, {}};
    }
    const int count = int(all.size());
    if (o.frame) {
        if (*o.frame > count)
            return "--frame " + std::to_string(*o.frame) + ": the export has " + std::to_string(count) + " frames";
        return Selection{{all[size_t(*o.frame - 1)]}, *o.frame, {}};
    }
    if (o.frames) {
        if (o.frames->second > count)
            return "--frames " + std::to_string(o.frames->first) + ":" + std::to_string(o.frames->second) +
                   ": the export has " + std::to_string(count) + " frames";
        return Selection{std::vector<scene::FrameSpec>(all.begin() + (o.frames->first - 1), all.begin() + o.frames->second),
                         o.frames->first, {}};
    }
    if (oneFrame) {
        const size_t busiest = busiestFrame(stage, all, o.height);
        return Selection{{all[busiest]}, int(busiest) + 1,
                         "the busiest frame is frame " + std::to_string(busiest + 1) + " of " + std::to_string(count) +
                             ", at --position " + positionText(all[busiest].positionPct)};
    }
    return Selection{all, 1, {}};
}

// A part's text as one caption: its lines that hold anything, one under the other.
std::string captionOf(const std::string& text)
{
    std::string caption;
    for (QString line : QString::fromStdString(text).split(QLatin1Char('\n'))) {
        line = line.trimmed();
        if (line.isEmpty())
            continue;
        if (!caption.empty())
            caption += '\n';
        caption += line.toStdString();
    }
    return caption;
}

// Captions for the frames written: each line of the text and each heading from the first
// to the last frame on which it is filled and wholly on screen (a frame faded to black
// shows nothing); the intro and a title in words while they are at least half opaque.
std::optional<std::string> writeSubtitles(const std::string& path, const std::vector<scene::FrameSpec>& frames,
                                          double fps, Stage& stage)
{
    const scene::OpeningPainter& opening = stage.opening;
    std::vector<std::string> lines;
    const size_t intro = lines.size();
    if (opening.hasIntro())
        lines.push_back(captionOf(opening.intro().text));
    const size_t title = lines.size();
    if (!opening.title().text.empty())
        lines.push_back(captionOf(opening.title().text));
    const size_t headings = lines.size();
    lines.insert(lines.end(), opening.headings().lines.begin(), opening.headings().lines.end());
    const size_t text = lines.size();
    for (const std::string_view line : kit::splitLines(stage.crawl.Text)) {
        const std::u16string decoded = kit::decodeText(line, stage.crawl.Encoding);
        lines.push_back(QString::fromUtf16(decoded.data(), qsizetype(decoded.size())).toStdString());
    }
    const int width = stage.crawl.clientRect().width(), height = stage.crawl.clientRect().height();
    double horizonX = 0, horizonY = 0;
    scene::crawlHorizon(stage.textGeometryAt(0), height, horizonX, horizonY);
    constexpr double kReadableOpacity = 0.5;
    const auto readableLines = [&](int frame) {
        const scene::FrameSpec& shownFrame = frames[size_t(frame - 1)];
        std::vector<bool> shown(lines.size(), false);
        if (shownFrame.brightness <= 0)
            return shown;
        if (shownFrame.isIntro()) {
            if (title > intro)
                shown[intro] = scene::introOpacity(opening.intro(), shownFrame.introSeconds) >= kReadableOpacity;
            return shown;
        }
        if (headings > title) {
            const auto placed =
                scene::titleAt(opening.title(), shownFrame.crawlSeconds, width, height, horizonX, horizonY);
            shown[title] = placed && placed->opacity >= kReadableOpacity;
        }
        const float textPosition = stage.textPosition(shownFrame.positionPct);
        const auto headingShown = opening.readableHeadings(stage.lineHeight, stage.blockWidth, textPosition,
                                                           float(stage.crawl.Angle), stage.crawl.MinFilledHeightPx);
        for (size_t i = 0; i < headingShown.size() && headings + i < text; ++i)
            shown[headings + i] = headingShown[i];
        const auto geometry = stage.geometryAt(shownFrame.positionPct);
        for (size_t i = 0; i < geometry.lines.size() && text + i < shown.size(); ++i)
            shown[text + i] = readable(geometry.lines[i], height);
        return shown;
    };
    const auto cues = scene::buildCues(lines, int(frames.size()), fps, readableLines);
    const bool vtt = QString::fromStdString(path).endsWith(QStringLiteral(".vtt"), Qt::CaseInsensitive);
    const std::string captions = vtt ? scene::toVtt(cues) : scene::toSrt(cues);
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(captions.data(), qint64(captions.size())) != qint64(captions.size()) || !file.commit())
        return "cannot write the subtitles " + path + ": " + file.errorString().toStdString();
    return std::nullopt;
}

// A frame faded toward black by `brightness`; a transparent one fades out instead.
QImage faded(const QImage& frame, float brightness)
{
    QImage out = frame.copy();
    const bool alpha = out.hasAlphaChannel();
    const int scale = int(std::lround(brightness * 256));
    for (int y = 0; y < out.height(); ++y) {
        auto* p = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb c = p[x];
            p[x] = alpha ? qRgba(qRed(c), qGreen(c), qBlue(c), qAlpha(c) * scale >> 8)
                         : qRgb(qRed(c) * scale >> 8, qGreen(c) * scale >> 8, qBlue(c) * scale >> 8);
        }
    }
    return out;
}

// One palette for a whole GIF, from frames spread evenly across it (the first and the
// last among them), drawn as they will be written.
render::Palette wholePalette(Stage& stage, const std::vector<scene::FrameSpec>& frames)
{
    constexpr size_t kSampledFrames = 16;
    std::vector<QImage> sampled;
    const size_t count = std::min(kSampledFrames, frames.size());
    for (size_t i = 0; i < count; ++i) {
        const size_t k = count > 1 ? i * (frames.size() - 1) / (count - 1) : 0;
        const scene::FrameSpec& spec = frames[k];
        QImage frame = stage.compose(spec, stage.crawl.Picture ? crawl::demo::kColor : kBlackBgr).copy();
        if (spec.brightness < 1)
            frame = faded(frame, spec.brightness);
        sampled.push_back(std::move(frame));
    }
    return render::medianCutPalette(sampled);
}

int renderFrames(const render::RenderOptions& o, const render::OutputTarget& target, Stage& stage,
                 const std::optional<render::SoundTrack>& sound)
{
    const auto timing = timelineOf(o, target.kind, stage, sound);
    if (const auto* problem = std::get_if<std::string>(&timing))
        return failWith(*problem);
    const auto& timeline = std::get<scene::TimelineSettings>(timing);
    const auto selected = selectFrames(o, target, timeline, stage);
    if (const auto* problem = std::get_if<std::string>(&selected))
        return failWith(*problem);
    const Selection& selection = std::get<Selection>(selected);
    // Without a picture, PNGs and the videos that carry alpha keep the text alone: each
    // frame is drawn over black and over white, and the two give its transparency.
    const bool transparent = o.noPicture && (target.kind == render::OutputKind::Png ||
                                             target.kind == render::OutputKind::Sequence ||
                                             (target.kind == render::OutputKind::Video &&
                                              render::carriesAlpha(target.container)));
    const double fps = scene::frameRate(timeline);
    render::SinkSettings settings{fps, o.quality, transparent, selection.firstNumber, sound,
                                  double(selection.frames.size()) / fps, {}};
    if (target.kind == render::OutputKind::Gif && !o.gifPalettePerFrame)
        settings.gifPalette = wholePalette(stage, selection.frames);
    std::unique_ptr<render::FrameSink> sink = render::makeSink(target, settings);
    if (!sink->open(o.width, o.height))
        return failWith(sink->error());
    Progress progress(int(selection.frames.size()));
    for (size_t k = 0; k < selection.frames.size(); ++k) {
        if (g_interrupted)
            return failWith("interrupted; nothing was written", kInterrupted);
        const scene::FrameSpec& next = selection.frames[k];
        QImage frame;
        if (transparent) {
            const QImage overBlack = stage.compose(next, kBlackBgr).copy();
            if (overBlack.isNull())
                return failWith("not enough memory for a frame of " + std::to_string(o.width) + "x" +
                                std::to_string(o.height));
            frame = render::straightAlpha(overBlack, stage.compose(next, kWhiteBgr));
        } else {
            frame = stage.compose(next, stage.crawl.Picture ? crawl::demo::kColor : kBlackBgr);
        }
        if (next.brightness < 1)
            frame = faded(frame, next.brightness);
        if (!sink->write(frame)) {
            if (g_interrupted)
                return failWith("interrupted; nothing was written", kInterrupted);
            return failWith(sink->error());
        }
        progress.step(int(k) + 1);
    }
    if (g_interrupted)
        return failWith("interrupted; nothing was written", kInterrupted);
    if (!sink->finish())
        return failWith(sink->error());
    if (o.subtitles) {
        if (auto problem = writeSubtitles(*o.subtitles, selection.frames, scene::frameRate(timeline), stage))
            return failWith(*problem);
    }
    if (!selection.note.empty())
        std::printf("trelvin-render: %s\n", selection.note.c_str());
    return 0;
}

// The options a --scene FILE holds, read before the others, which replace them.
std::variant<render::RenderOptions, std::string> readSceneOption(const std::vector<std::string>& arguments)
{
    std::optional<std::string> file;
    for (size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == "--scene" && i + 1 < arguments.size())
            file = arguments[++i];
        else if (arguments[i].rfind("--scene=", 0) == 0)
            file = arguments[i].substr(8);
    }
    if (!file)
        return render::RenderOptions{};
    QFile in(QString::fromStdString(*file));
    if (!in.open(QIODevice::ReadOnly))
        return "cannot read the scene " + *file + ": " + in.errorString().toStdString();
    const QByteArray bytes = in.read(render::kMaxSceneBytes + 1);
    if (in.error() != QFileDevice::NoError)
        return "cannot read the scene " + *file + ": " + in.errorString().toStdString();
    if (bytes.size() > render::kMaxSceneBytes)
        return "the scene " + *file + " is larger than 64 MiB";
    auto read = render::readScene(bytes, QFileInfo(in).absolutePath());
    if (const auto* problem = std::get_if<std::string>(&read))
        return "the scene " + *file + " " + *problem;
    return read;
}

// The run's scene, written whole or not at all.
std::optional<std::string> saveScene(const std::string& path, const render::RenderOptions& o, const Inputs& in)
{
    const std::string json = render::sceneJson(o, in.sceneText);
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly) || file.write(json.data(), qint64(json.size())) != qint64(json.size()) ||
        !file.commit())
        return "cannot write the scene " + path + ": " + file.errorString().toStdString();
    return std::nullopt;
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const auto scene = readSceneOption(arguments);
    if (const auto* error = std::get_if<std::string>(&scene))
        return failWith(*error);
    const auto parsed = render::parseOptions(arguments, std::get<render::RenderOptions>(scene));
    if (const auto* error = std::get_if<std::string>(&parsed))
        return failWith(*error);
    const render::RenderOptions& options = std::get<render::RenderOptions>(parsed);
    if (options.help) {
        std::fputs(render::helpText().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("trelvin-render %s\n", TRELVIN_VERSION);
        return 0;
    }
    // Ctrl+C, a closed terminal or a polite kill stop the run and leave nothing behind.
    // Without SA_RESTART, so that a write to an encoder that hangs returns too.
    struct sigaction interrupt {};
    interrupt.sa_handler = onInterrupt;
    sigemptyset(&interrupt.sa_mask);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaction(signal, &interrupt, nullptr);
    // An encoder that stops reading shows as a failed write, reported with its reason; its
    // exit status is ours to collect, whatever the parent set.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGCHLD, SIG_DFL);
    // No window is ever shown: the crawl draws into its own buffer.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quiet);
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    kit::installResources(programResources());
    if (options.listFonts)
        return listFonts(options);

    // Everything is checked before the first frame is drawn.
    std::optional<render::OutputTarget> target;
    if (options.saveScene) {
        if (const auto problem = render::planSideFile(*options.saveScene, options.force))
            return failWith(*problem);
    }
    if (!options.geometry && !options.countFrames && !options.out.empty()) {
        auto planned = render::planOutput(options.out, options.force);
        if (const auto* problem = std::get_if<std::string>(&planned))
            return failWith(*problem);
        target = std::get<render::OutputTarget>(planned);
        if (options.subtitles) {
            if (const auto problem = render::planSideFile(*options.subtitles, options.force))
                return failWith(*problem);
        }
    }
    std::optional<render::SoundTrack> sound;
    if (options.audio) {
        if (!target || target->kind != render::OutputKind::Video)
            return failWith("--audio goes with a video (.mp4, .webm or .mov)");
        auto probed = render::probeSound(*options.audio, options.audioOffsetSeconds);
        if (const auto* problem = std::get_if<std::string>(&probed))
            return failWith(*problem);
        sound = std::get<render::SoundTrack>(probed);
    }
    Inputs inputs;
    for (const auto& read : {readText, readPicture, resolveFont, readOpening}) {
        if (const auto problem = read(options, inputs))
            return failWith(*problem);
    }
    Stage stage(options, inputs);
    if (!stage.crawl.BackBuffer || !stage.crawl.BackBuffer->hasImage())
        return failWith("cannot make a frame of " + std::to_string(options.width) + "x" +
                        std::to_string(options.height) + " pixels (not enough memory)");
    if (!stage.opening.error().empty())
        return failWith(stage.opening.error());
    if (options.saveScene) {
        if (const auto problem = saveScene(*options.saveScene, options, inputs))
            return failWith(*problem);
        if (options.out.empty() && !options.geometry && !options.countFrames)
            return 0;
    }
    if (options.countFrames)
        return countFrames(options, stage);
    return options.geometry ? printGeometry(options, stage) : renderFrames(options, *target, stage, sound);
}
