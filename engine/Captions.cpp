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
    // Lines that are never drawn while they are in view (the steepest angles in a small
    // frame, where the vanishing point sits at the bottom edge: a line is thick enough to
    // be drawn only while part of it is still below the edge) are read as they pass, from
    // the frame on which each comes into view.
    bool drawnOrNot = false;
    const auto isRead = [&](const crawl::LineGeometry& line) {
        if (timing != scene::CaptionTiming::Entry)
            return inReadingBand(line, height);
        return drawnOrNot ? line.corners.upperLeft.y < float(height) && line.corners.lowerLeft.y > 0
                          : readable(line, height);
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
            const auto placed = scene::titleAt(opening.title(), shownFrame.titleSeconds, width, height,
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
        // (Every line, where none is drawn: a layout lists only those that can be.)
        const auto geometry = drawnOrNot ? composer.fullGeometryAt(textPosition) : composer.geometryAt(shownFrame.positionPct);
        const size_t first = text + size_t(geometry.firstLine);
        for (size_t i = 0; i < geometry.lines.size() && first + i < passages.size(); ++i) {
            if (isRead(geometry.lines[i]))
                shown.push_back(first + i);
        }
    };
    scene::timePassages(passages, int(frames.size()), fps, beingRead);
    // Lines never drawn in view: all of them, or those before the first drawn where the
    // export shows the crawl from its start, and those after the last where it shows it
    // to its end (an export of another part of the pass shows the others).
    size_t firstDrawn = text, lastDrawn = passages.size();
    while (firstDrawn < passages.size() && !passages[firstDrawn].read)
        ++firstDrawn;
    while (lastDrawn > firstDrawn && !passages[lastDrawn - 1].read)
        --lastDrawn;
    if (timing == scene::CaptionTiming::Entry && passages.size() > text) {
        const bool none = firstDrawn == passages.size();
        const bool fromStart = std::any_of(frames.begin(), frames.end(), [fps](const scene::ExportFrame& f) {
            return !f.isIntro() && f.crawlSeconds <= 1 / fps + 1e-9;  // the pass's first frame is its first tick
        });
        // To its end: a step past the last frame of the crawl, no line is drawn.
        bool toEnd = false;
        for (size_t i = frames.size(); i-- > 1;) {
            if (frames[i].isIntro() || frames[i - 1].isIntro())
                break;
            if (const float step = frames[i].positionPct - frames[i - 1].positionPct; step > 0) {
                toEnd = !composer.geometryAt(frames[i].positionPct + step).result;
                break;
            }
        }
        const bool before = firstDrawn > text && (none || fromStart), after = !none && lastDrawn < passages.size() && toEnd;
        if (before || after) {
            std::vector<scene::Passage> passing = passages;
            drawnOrNot = true;
            scene::timePassages(passing, int(frames.size()), fps, beingRead);
            for (size_t i = text; i < passages.size(); ++i)
                if ((before && i < firstDrawn) || (after && i >= lastDrawn))
                    passages[i] = passing[i];
        }
    }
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
