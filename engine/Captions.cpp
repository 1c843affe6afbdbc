// Captions of an export: what is being read on screen, frame by frame, as timed cues.
#include "engine/Captions.h"

#include "io/Interrupt.h"
#include "kit/TextLines.h"
#include "scene/Subtitles.h"

#include <QString>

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

// Captions for the frames written: the intro and a title in words while they are at least
// half opaque, each heading and the text's words while they cross the reading band (a
// frame faded to black shows nothing), a caption at a time (see scene::readingCues).
std::string captionsFor(const std::string& path, const std::vector<scene::ExportFrame>& frames, double fps,
                         FrameComposer& composer)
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
            if (inReadingBand(headingLines[i], height))
                shown.push_back(headings + i);
        }
        const auto geometry = composer.geometryAt(shownFrame.positionPct);
        const size_t first = text + size_t(geometry.firstLine);
        for (size_t i = 0; i < geometry.lines.size() && first + i < passages.size(); ++i) {
            if (inReadingBand(geometry.lines[i], height))
                shown.push_back(first + i);
        }
    };
    scene::timePassages(passages, int(frames.size()), fps, beingRead);
    const auto cues = scene::readingCues(passages, double(frames.size()) / fps);
    const bool vtt = QString::fromStdString(path).endsWith(QStringLiteral(".vtt"), Qt::CaseInsensitive);
    return vtt ? scene::toVtt(cues) : scene::toSrt(cues);
}

} // namespace render
