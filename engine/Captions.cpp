// Captions of an export: what is being read on screen, frame by frame, as timed cues.
#include "engine/Captions.h"

#include "io/Interrupt.h"
#include "kit/TextLines.h"
#include "scene/Subtitles.h"

#include <QString>

#include <algorithm>

namespace render {

// A line that can be read: filled, and wholly between the frame's top and bottom.
bool readable(const crawl::LineGeometry& line, int height)
{
    return line.filled && line.corners.upperLeft.y >= 0 && line.corners.lowerLeft.y <= float(height);
}

namespace {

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

// The reading band: a line is read while the middle of its warped box is between these
// shares of the frame's height from the top, filled and wholly on screen. Below it a
// line has only just come in; above it the eye has moved on to the lines below.
constexpr double kBandTop = 0.45, kBandBottom = 0.8;

bool inReadingBand(const crawl::LineGeometry& line, int height)
{
    const double middle = (double(line.corners.upperLeft.y) + line.corners.lowerLeft.y) / 2;
    return readable(line, height) && middle >= kBandTop * height && middle <= kBandBottom * height;
}

} // namespace

std::vector<scene::Passage> timedPassages(const std::vector<scene::ExportFrame>& frames, double fps,
                                          FrameComposer& composer, scene::CaptionTiming timing)
{
    const scene::OpeningPainter& opening = composer.opening();
    std::vector<scene::Passage> passages;
    const size_t intro = passages.size();
    if (opening.hasIntro())
        passages.push_back({captionOf(opening.intro().text)});
    const size_t title = passages.size();
    if (!opening.title().text.empty())
        passages.push_back({captionOf(opening.title().text)});
    const size_t headings = passages.size();
    for (const std::string& heading : opening.headings().lines)
        passages.push_back({heading});
    const size_t text = passages.size();
    for (const std::string_view line : kit::splitLines(composer.settings().text)) {
        const std::u16string decoded = kit::decodeText(line, kit::TextEncoding::Utf8);
        passages.push_back({QString::fromUtf16(decoded.data(), qsizetype(decoded.size())).toStdString(), true});
    }
    const int width = composer.settings().width, height = composer.settings().height;
    const auto isRead = [&](const crawl::LineGeometry& line) {
        return timing == scene::CaptionTiming::Entry ? readable(line, height) : inReadingBand(line, height);
    };
    constexpr double kReadableOpacity = 0.5;
    const auto beingRead = [&](int frame, std::vector<size_t>& shown) {
        const scene::ExportFrame& shownFrame = frames[size_t(frame - 1)];
        if (shownFrame.brightness <= 0 || interrupted())
            return;
        if (shownFrame.isIntro()) {
            if (title > intro && scene::introOpacity(opening.intro(), shownFrame.introSeconds) >= kReadableOpacity)
                shown.push_back(intro);
            return;
        }
        if (headings > title) {
            const auto placed = scene::titleAt(opening.title(), shownFrame.crawlSeconds, width, height,
                                               composer.horizonX(), composer.horizonY());
            if (placed && placed->opacity >= kReadableOpacity)
                shown.push_back(title);
        }
        const float textPosition = composer.textPosition(shownFrame.positionPct);
        const auto headingLines =
            opening.headingLines(composer.lineHeight(), composer.blockWidth(), textPosition,
                                 float(composer.settings().angleDeg), composer.settings().minFilledHeightPx);
        for (size_t i = 0; i < headingLines.size() && headings + i < text; ++i) {
            if (isRead(headingLines[i]))
                shown.push_back(headings + i);
        }
        const auto geometry = composer.geometryAt(shownFrame.positionPct);
        const size_t first = text + size_t(geometry.firstLine);
        for (size_t i = 0; i < geometry.lines.size() && first + i < passages.size(); ++i) {
            if (isRead(geometry.lines[i]))
                shown.push_back(first + i);
        }
    };
    scene::timePassages(passages, int(frames.size()), fps, beingRead);
    return passages;
}

std::optional<ReadingPace> readingPace(const std::vector<scene::ExportFrame>& frames, double fps,
                                       FrameComposer& composer, long double speedPct)
{
    const std::vector<scene::ExportFrame> first(frames.begin(), frames.begin() + std::min(frames.size(), kPaceFrames));
    const auto pace = scene::readingPace(timedPassages(first, fps, composer, scene::CaptionTiming::Entry),
                                         double(frames.size()) / fps);
    if (!pace || *pace <= 0)
        return std::nullopt;
    size_t moving = 0;
    for (size_t i = 1; i < frames.size(); ++i)
        moving += !frames[i].isIntro() && frames[i].positionPct != frames[i - 1].positionPct;
    const double slower = *pace / scene::kEasyCharactersPerSecond;
    return ReadingPace{*pace, double(frames.size()) / fps + double(moving) / fps * (slower - 1),
                       speedPct / static_cast<long double>(slower)};
}

// Captions for the frames written: the intro and a title in words while they are at least
// half opaque, each heading and the text's words while they are read (see
// scene::CaptionTiming; a frame faded to black shows nothing), a caption at a time (see
// scene::readingCues).
std::string captionsFor(const std::string& path, const std::vector<scene::ExportFrame>& frames, double fps,
                        FrameComposer& composer, scene::CaptionTiming timing)
{
    const auto cues = scene::readingCues(timedPassages(frames, fps, composer, timing), double(frames.size()) / fps, timing);
    const bool vtt = QString::fromStdString(path).endsWith(QStringLiteral(".vtt"), Qt::CaseInsensitive);
    return vtt ? scene::toVtt(cues) : scene::toSrt(cues);
}

} // namespace render
