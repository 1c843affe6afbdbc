// Reading a render's inputs, and its timing.
#include "engine/Composition.h"
#include "engine/Starfield.h"

#include "scene/Presets.h"
#include "scene/Settings.h"

#include "kit/Resources.h"
#include "kit/TFontRec.h"
#include "kit/TextLines.h"
#include "engine/Fonts.h"
#include "io/OutputTarget.h"
#include "io/InputFile.h"
#include "io/Interrupt.h"
#include "scene/TextPrep.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QRawFont>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <poll.h>
#include <unistd.h>
#include <vector>

namespace render {

namespace {

// Read whole, up to this: a text too long to crawl is then refused with its length.
constexpr qint64 kMaxReadBytes = qint64(64) << 20;
constexpr qint64 kMaxPictureBytes = qint64(256) << 20;
constexpr size_t kSuggestedFamilies = 3;

std::optional<std::string> readBytes(const std::string& name, QByteArray& bytes, const char* kind = "text")
{
    if (name != kStandardInput) {
        auto read = scene::readPlainFile(name, kind, kMaxReadBytes);
        if (const auto* problem = std::get_if<std::string>(&read))
            return *problem;
        bytes = std::move(std::get<QByteArray>(read));
        return std::nullopt;
    }
    // Until the producer closes it: each read of a pipe gives only what was written so far.
    const std::string what = std::string(kind) + " standard input";
    constexpr size_t kChunkBytes = size_t(64) << 10;
    std::vector<char> chunk(kChunkBytes);
    bytes.clear();
    // Waited for a little at a time, so that an interruption is seen however it falls.
    constexpr int kWaitMs = 100;
    for (;;) {
        if (interrupted())
            return std::string("interrupted while reading the ") + what;
        pollfd input{STDIN_FILENO, POLLIN, 0};
        const int ready = ::poll(&input, 1, kWaitMs);
        if (ready == 0 || (ready < 0 && errno == EINTR))
            continue;
        const ssize_t got = ::read(STDIN_FILENO, chunk.data(), chunk.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return "cannot read the " + what + ": " + std::strerror(errno);
        if (got == 0)
            return std::nullopt;
        bytes.append(chunk.data(), qsizetype(got));
        if (bytes.size() > kMaxReadBytes)
            return "the " + what + " is larger than " + std::to_string(kMaxReadBytes >> 20) + " MiB";
    }
}

} // namespace

namespace {

// Every line is drawn across the whole block, which is as wide as the longest line: a
// very long line leaves all of them thin. A note, not an error.
void noteLongLines(const std::string& text, kit::TextEncoding encoding, std::vector<scene::Diagnostic>& notes)
{
    constexpr size_t kReadableColumns = 60;
    size_t longest = 0;
    for (const std::string_view line : kit::splitLines(text))
        longest = std::max(longest, kit::decodeText(line, encoding).size());
    if (longest > kReadableColumns)
        notes.push_back({scene::Diagnostic::Code::LongLinesDrawnThin, "text.wrap", {double(longest)}});
}

} // namespace

std::optional<std::string> readText(const scene::Scene& o, Inputs& in)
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
        scene::prepareText(std::string_view(bytes.constData(), size_t(bytes.size())), in.encoding, o.wrapColumns,
                           o.sizePt ? scene::WrapRules::Blanks : scene::WrapRules::Unicode);
    if (!prepared.error.empty())
        return "the text " + (o.textFile ? *o.textFile : o.textContent ? std::string("in the scene") : std::string("built in")) +
               " " + prepared.error;
    in.text = prepared.text;
    if (o.textContent || o.textFile) {
        // Kept as written, before wrapping, so that a scene can wrap it anew.
        const auto unwrapped = scene::prepareText(std::string_view(bytes.constData(), size_t(bytes.size())), in.encoding, 0);
        const std::u16string decoded = kit::decodeText(unwrapped.text, in.encoding);
        in.sceneText = QString::fromStdU16String(decoded).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).toStdString();
    }
    if (o.wrapColumns == 0 && o.sizePt)
        noteLongLines(in.text, in.encoding, in.notes);
    return std::nullopt;
}

namespace {

// A picture file read and decoded into `into`, or why it cannot be; `what` names it.
std::optional<std::string> readStill(const std::string& path, const char* what, std::shared_ptr<const QImage>& into)
{
    auto read = scene::readPicture(path, what, kMaxPictureBytes);
    if (const auto* problem = std::get_if<std::string>(&read))
        return *problem;
    auto picture = scene::decodePicture(std::get<scene::PictureBytes>(read).bytes, path, what);
    if (const auto* problem = std::get_if<std::string>(&picture))
        return *problem;
    into = std::make_shared<const QImage>(std::move(std::get<QImage>(picture)));
    return std::nullopt;
}

// What the camera tilts to after the pass: the end picture or a planet below, more sky above.
std::optional<std::string> readEndPicture(const scene::Scene& o, Inputs& in)
{
    constexpr uint32_t kEndSkySeed = kStarfieldSeed + 1;
    if (o.endCamera == scene::EndCamera::Up) {
        in.endPicture = std::make_shared<const QImage>(drawnStarfield(o.width, o.height, kEndSkySeed));
    } else if (o.endCamera == scene::EndCamera::Down && !o.endPictureFile) {
        in.endPicture = std::make_shared<const QImage>(drawnPlanet(o.width, o.height, kEndSkySeed));
    } else if (o.endCamera == scene::EndCamera::Down) {
        return readStill(*o.endPictureFile, "end picture", in.endPicture);
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> readPicture(const scene::Scene& o, Inputs& in)
{
    if (auto problem = readEndPicture(o, in))
        return problem;
    if (o.starDriftPct > 0 && !scene::drawsSky(o))
        in.notes.push_back({scene::Diagnostic::Code::DriftWithoutSky, "background.drift"});
    if (o.noPicture)
        return std::nullopt;
    if (!o.pictureFile) {
        // The demo's picture where it is stretched (or tiled) as the demo has it; else a
        // sky drawn for the frame, whose stars stay round at every shape.
        const scene::PictureFit fit = scene::pictureFitOf(o);
        in.picture = fit == scene::PictureFit::Stretch || fit == scene::PictureFit::Tile
                         ? std::make_shared<const QImage>(kit::loadBitmapResource("BITMAP0"))
                         : std::make_shared<const QImage>(
                               drawnStarfield(o.width, o.height, kStarfieldSeed, o.starDriftPct > 0 && scene::drawsSky(o)));
        return std::nullopt;
    }
    if (isVideoName(*o.pictureFile)) {
        auto probed = probeMovingPicture(*o.pictureFile);
        if (const auto* problem = std::get_if<std::string>(&probed))
            return *problem;
        MovingPictureFrames first(std::get<MovingPicture>(probed), false, {});
        const QImage* frame = first.at(0);
        if (!frame)
            return first.error();
        in.picture = std::make_shared<const QImage>(*frame);
        in.moving = std::get<MovingPicture>(probed);
        return std::nullopt;
    }
    return readStill(*o.pictureFile, "picture", in.picture);
}

namespace {

// A face as given: a font file (by its absolute path, so that its own weight and style
// hold), an installed family, a family and its style ("Noto Sans Light", found as its
// file), or a family fontconfig sets another in place of (said in `notes`, for
// `setting`); `what` names the option for messages.
std::optional<std::string> resolveFace(const std::string& given, const std::string& what, std::string& face,
                                       std::vector<scene::Diagnostic>& notes, const std::string& setting)
{
    const QFileInfo file(QString::fromStdString(given));
    if (file.exists() && !file.isFile()) {
        if (auto problem = scene::plainFileProblem(given, what))
            return problem;
    }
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
    if (const auto installed = installedFamily(given)) {
        face = *installed;
        return std::nullopt;
    }
    if (const auto styled = styledFace(given)) {
        face = styled->file;
        return std::nullopt;
    }
    if (const auto substitute = substituteFace(given); substitute && installedFamily(substitute->family)) {
        face = *installedFamily(substitute->family);
        notes.push_back({scene::Diagnostic::Code::FontSubstituted, setting, {}, {given, substitute->family}});
        return std::nullopt;
    }
    std::string nearest;
    for (const std::string& family : nearestFamilies(given, kSuggestedFamilies))
        nearest += (nearest.empty() ? "" : ", ") + family;
    return "no installed font family is called '" + given + "'" + (nearest.empty() ? "" : "; nearest: " + nearest) +
           " (--list-fonts lists the families that can draw the text)";
}

} // namespace

std::optional<std::string> resolveFont(const scene::Scene& o, Inputs& in)
{
    in.family = o.font;
    if (o.fontGiven) {
        if (auto problem = resolveFace(o.font, "font", in.family, in.notes, "crawl.font"))
            return problem;
    }
    if (!o.fontWeight && !o.fontItalic)
        return std::nullopt;  // as given: the demo's face (or the bundled one where it is missing), bold
    // A weight or a style: that face of the family, as its file.
    if (QFileInfo(QString::fromStdString(in.family)).isAbsolute())
        return "--font-weight and --font-style choose among a family's faces, and the font " + in.family +
               " is one face: give a family (--list-fonts lists them)";
    const auto face = faceOf(in.family, o.fontWeight, o.fontItalic);
    if (!face)
        return "--font-weight and --font-style choose among an installed family's faces, and '" + in.family +
               "' is not installed: give --font FAMILY (--list-fonts lists them)";
    in.family = face->file;
    return std::nullopt;
}

// The intro, title and headings: their texts read, their faces found (the crawl's where
// none is given) and their colours settled (the crawl's, the intro's own excepted).
std::optional<std::string> readOpening(const scene::Scene& o, Inputs& in)
{
    in.intro = o.intro;
    in.title = o.title;
    in.headings = o.headings;
    if (o.introFile) {
        QByteArray bytes;
        if (auto problem = readBytes(*o.introFile, bytes, "intro"))
            return problem;
        const auto prepared = scene::prepareText(std::string_view(bytes.constData(), size_t(bytes.size())),
                                                 kit::TextEncoding::Utf8, 0, scene::WrapRules::Unicode,
                                                 scene::kMaxLineTextBytes);
        if (!prepared.error.empty())
            return "the intro " + *o.introFile + " " + prepared.error;
        in.intro.text = QString::fromStdString(prepared.text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).toStdString();
    }
    struct Part {
        scene::PartFont* font;
        const char* what;
        const char* setting;
    };
    for (auto [font, what, setting] : {Part{&in.intro.font, "intro font", "intro.font"},
                                       Part{&in.title.font, "title font", "title.font"},
                                       Part{&in.headings.font, "heading font", "headings.font"}}) {
        if (font->family.empty())
            font->family = in.family;
        else if (auto problem = resolveFace(font->family, what, font->family, in.notes, setting))
            return problem;
    }
    in.title.font.rgb = o.titleRgb.value_or(o.colorRgb);
    in.headings.font.rgb = o.headingRgb.value_or(o.colorRgb);
    return std::nullopt;
}

ComposerSettings composerSettingsOf(const scene::Scene& o, const Inputs& in)
{
    ComposerSettings settings;
    settings.width = o.width;
    settings.height = o.height;
    const scene::FreeArea free = scene::freeArea(o);
    settings.freeWidth = free.width, settings.freeHeight = free.height;
    settings.preset = o.preset;
    settings.endPicture = in.endPicture;
    settings.endCameraUp = o.endCamera == scene::EndCamera::Up;
    const std::u16string decoded = kit::decodeText(in.text, in.encoding);
    settings.text = QString::fromUtf16(decoded.data(), qsizetype(decoded.size())).toStdString();
    settings.picture = in.picture;
    settings.moving = in.moving;
    settings.pictureLoop = o.pictureLoop;
    settings.skyDriftPct = scene::drawsSky(o) ? o.starDriftPct : 0;
    settings.fit = scene::pictureFitOf(o);
    settings.fitRgb = o.fitRgb;
    settings.family = in.family;
    // With the demo's rules, the points-to-pixels rule at the screen's resolution, as the
    // demo sizes its font; else as the typesetter's layout sets it for the frame's width.
    const double dpi = kit::screenDpiY();
    settings.fontEmPx = o.sizePt ? -kit::fontHeightPx(*o.sizePt, dpi) : typesetMeasure(free.width, free.height, o.angleDeg, o.formatVersion < 2).emPx();
    settings.version1Layout = o.formatVersion < 2;
    if (settings.version1Layout && !o.sizePt)
        settings.fontEmPx = std::max(1.0f, std::round(settings.fontEmPx));
    settings.colorRgb = o.colorRgb;
    settings.outlineEms = float(o.outlinePct / 100);
    settings.outlineRgb = o.outlineRgb;
    settings.shadowXEms = float(o.shadowXPct / 100);
    settings.shadowYEms = float(o.shadowYPct / 100);
    settings.shadowBlurEms = float(o.shadowBlurPct / 100);
    settings.shadowRgb = o.shadowRgb;
    settings.shadowOpacity = float(o.shadowOpacityPct / 100);
    settings.glowEms = float(o.glowPct / 100);
    settings.glowRgb = o.glowRgb.value_or(o.colorRgb);
    settings.glowStrength = float(o.glowStrengthPct / 100);
    settings.gradientRgb = o.gradientRgb;
    settings.gradientAlongDepth = o.gradientAlong == scene::FillGradient::Depth;
    settings.letterSpacingEms = float(o.letterSpacingPct / 100);
    settings.language = scene::fontconfigLanguage(o.language);
    settings.lineSpacing = float(o.lineSpacing);
    settings.angleDeg = o.angleDeg;
    settings.align = o.align;
    // The demo's smallest filled height is the same share of its letters' height when the
    // letters are set by the frame's width.
    if (!o.sizePt)
        settings.minFilledHeightPx =
            crawl::kMinFilledHeightPx * settings.fontEmPx / -kit::fontHeightPx(crawl::demo::kFont.sizePt, dpi);
    // A size in points asks for the demo's own rules, its line layout among them.
    settings.shaped = !o.sizePt;
    settings.typeset = !o.sizePt;
    settings.wrapToWidth = o.wrapColumns == 0 && !o.linesAsWritten;
    settings.perspective = o.perspective.value_or(o.sizePt ? crawl::Perspective::Curve : kProductPerspective);
    settings.horizonFade = o.horizonFade.value_or(!o.sizePt);
    settings.intro = in.intro;
    settings.title = in.title;
    settings.headings = in.headings;
    return settings;
}

// The export's timing: the options' rate, or 30 frames a second for a video and the
// demo's 30 ms frames for the rest; with --duration, the speed that fills it.
std::variant<scene::TimelineSettings, scene::Diagnostic> timelineOf(const scene::Scene& o, std::optional<OutputKind> kind,
                                                              FrameComposer& composer, const std::optional<SoundTrack>& sound)
{
    scene::TimelineSettings timeline;
    timeline.fps = o.fps;
    if (!timeline.fps && kind == OutputKind::Video)
        timeline.fps = kVideoFps;
    // A GIF counts its delays in hundredths: the frames are timed at the rate it plays.
    if (timeline.fps && kind == OutputKind::Gif)
        timeline.fps = 100.0 / scene::gifDelayCentiseconds(*timeline.fps);
    timeline.speedPct = o.speedPct;
    timeline.holdSeconds = o.holdSeconds;
    timeline.fadeOutSeconds = o.fadeOutSeconds;
    timeline.titleHoldSeconds = composer.titleHoldSeconds();
    if (o.endCamera != scene::EndCamera::None) {
        timeline.cameraSeconds = o.endSeconds;
        timeline.cameraEasing = o.endEasing;
    }
    if (const scene::Preset* preset = scene::presetNamed(o.preset)) {
        timeline.longestSeconds = preset->longestSeconds;
        timeline.cutAtLongest = o.cutToPreset;
    }
    std::optional<double> duration = o.duration;
    if (o.durationFromSound && sound)
        duration = sound->seconds + sound->offsetSeconds;
    if (duration) {
        // The intro and the title's hold come first; the pass fills what they leave.
        const double intro = composer.introSeconds() + timeline.titleHoldSeconds;
        if (*duration <= intro)
            return scene::Diagnostic{scene::Diagnostic::Code::DurationLeavesNoCrawl, "crawl.duration",
                                     {*duration, intro, timeline.titleHoldSeconds}};
        const double pass = *duration - intro;
        const auto speed = scene::speedForDuration(timeline, pass, composer.filledAt());
        if (!speed || *speed <= 0 || *speed > kMaxSpeedPct)
            return scene::Diagnostic{scene::Diagnostic::Code::DurationUnfillable, "crawl.duration",
                                     {*duration, double(kMaxSpeedPct)}};
        timeline.speedPct = *speed;
    }
    return timeline;
}

std::variant<scene::FramePlan, scene::Diagnostic> framePlan(int64_t maxFrames, scene::TimelineSettings timeline,
                                                            FrameComposer& composer)
{
    if (!timeline.fps) {
        // The demo's ticks are summed in single precision, whose last bit grows with the
        // position until the step is lost in it: where this pass goes past that, the
        // demo's rules (which draw as the demo does) are refused, and the default layout
        // counts on from time.
        const long double carry = scene::demoSumsCarry(timeline.speedPct);
        const auto end = scene::passEnd(composer.filledAt());
        if (end && *end > carry) {
            if (!composer.settings().typeset) {
                const double lines = double(kit::splitLines(composer.settings().text).size());
                return scene::Diagnostic{scene::Diagnostic::Code::PassBeyondDemoSums,
                                         "crawl.sizePt",
                                         {double(*end), double(carry), std::floor(lines * double(carry / *end)), lines}};
            }
            timeline.sumsUpToPct = carry;
        }
    }
    auto plan = scene::planFrames(timeline, composer.filledAt(), maxFrames, composer.introSeconds());
    if (!plan)
        return scene::Diagnostic{scene::Diagnostic::Code::TooManyFrames, "crawl.speed",
                                 {double(maxFrames), scene::frameRate(timeline)}};
    if (timeline.longestSeconds > 0) {
        const double fps = scene::frameRate(timeline);
        const auto longest = int64_t(std::floor(timeline.longestSeconds * fps + 1e-6));
        if (plan->size() > longest) {
            if (!timeline.cutAtLongest)
                return scene::Diagnostic{scene::Diagnostic::Code::LongerThanPreset, "frame.preset",
                                         {double(plan->size()) / fps, timeline.longestSeconds},
                                         {composer.settings().preset}};
            plan->cutAt(longest);
        }
    }
    return std::move(*plan);
}

std::variant<std::vector<scene::ExportFrame>, scene::Diagnostic> frameList(int maxFrames,
                                                                   const scene::TimelineSettings& timeline,
                                                                   FrameComposer& composer)
{
    auto planned = framePlan(maxFrames, timeline, composer);
    if (const auto* problem = std::get_if<scene::Diagnostic>(&planned))
        return *problem;
    return std::get<scene::FramePlan>(planned).all();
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

std::optional<std::string> readInputs(const scene::Scene& o, Inputs& in, std::string* failed)
{
    using Reader = std::optional<std::string> (*)(const scene::Scene&, Inputs&);
    const std::pair<Reader, const char*> readers[] = {
        {readText, "text"}, {readPicture, "picture"}, {resolveFont, "font"}, {readOpening, "opening"}};
    for (const auto& [read, name] : readers) {
        if (auto problem = read(o, in)) {
            if (failed)
                *failed = name;
            return problem;
        }
    }
    return std::nullopt;
}

} // namespace render
