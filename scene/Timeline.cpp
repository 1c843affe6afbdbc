// The export's timeline: positions from time, the pass's end, hold and fade.
#include "scene/Timeline.h"

#include "crawl/CrawlGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace scene {

namespace {

int framesIn(double seconds, double fps)
{
    return seconds > 0 ? int(std::lround(seconds * fps)) : 0;
}

// The smallest position at which no line is filled, found by halving: beyond it the
// crawl has passed under the horizon for good.
std::optional<long double> passEnd(const FilledAt& filledAt)
{
    long double low = 0, high = 1;
    for (int doubling = 0; filledAt(float(high)); ++doubling) {
        if (doubling > 40)
            return std::nullopt;
        low = high;
        high *= 2;
    }
    for (int step = 0; step < 64 && high - low > 1e-4L; ++step) {
        const long double middle = (low + high) / 2;
        (filledAt(float(middle)) ? low : high) = middle;
    }
    return high;
}

} // namespace

double frameRate(const TimelineSettings& settings)
{
    return settings.fps.value_or(kTickFps);
}

float positionAt(const TimelineSettings& settings, int frame)
{
    if (!settings.fps) {
        float position = 0;
        for (int tick = 0; tick < frame; ++tick)
            position = crawl::advancePosition(position, settings.speedPct);
        return position;
    }
    const long double seconds = (long double)(frame) / (long double)(*settings.fps);
    return float(settings.speedPct * seconds / (long double)(kTickSeconds));
}

std::optional<std::vector<ExportFrame>> exportFrames(const TimelineSettings& settings, const FilledAt& filledAt,
                                                   int maxFrames)
{
    // The pass ends with its first frame without a filled line. Lines only thin as the
    // crawl rises, so frames with a filled line come first and the rest after: the end is
    // found by doubling and halving over the frames, not by looking at each.
    std::vector<ExportFrame> frames;
    float position = 0;
    const auto reach = [&](size_t count) {
        while (frames.size() < count) {
            // The demo's frames are summed tick by tick; the others come from their time.
            const int frame = int(frames.size()) + 1;
            position = settings.fps ? positionAt(settings, frame) : crawl::advancePosition(position, settings.speedPct);
            frames.push_back({position, 1});
        }
    };
    const auto endsThere = [&](size_t frame) {
        reach(frame);
        return !filledAt(frames[frame - 1].positionPct);
    };
    const size_t limit = size_t(std::max(maxFrames, 0));
    size_t filled = 0, end = 1;  // frame `filled` has a filled line (0: none looked at)
    while (!endsThere(end)) {
        filled = end;
        if (end >= limit)
            return std::nullopt;
        end = std::min(end * 2, limit);
    }
    while (end - filled > 1) {
        const size_t middle = filled + (end - filled) / 2;
        (endsThere(middle) ? end : filled) = middle;
    }
    if (end > limit)
        return std::nullopt;
    frames.resize(end);
    const double fps = frameRate(settings);
    const int hold = framesIn(settings.holdSeconds, fps);
    if (hold > 0 && frames.size() >= 2) {
        if (int64_t(frames.size()) + hold > int64_t(limit))
            return std::nullopt;
        const ExportFrame last = frames[frames.size() - 2];
        frames.insert(frames.end() - 1, size_t(hold), last);
    }
    const int fade = std::min(framesIn(settings.fadeOutSeconds, fps), int(frames.size()));
    for (int j = 1; j <= fade; ++j)
        frames[frames.size() - size_t(fade) + size_t(j - 1)].brightness = float(fade - j) / float(fade);
    return frames;
}

void addIntro(std::vector<ExportFrame>& crawlFrames, double fps, double introSeconds)
{
    for (size_t k = 0; k < crawlFrames.size(); ++k)
        crawlFrames[k].crawlSeconds = double(k + 1) / fps;
    const int intro = framesIn(introSeconds, fps);
    std::vector<ExportFrame> introFrames(static_cast<size_t>(intro));
    for (int k = 0; k < intro; ++k)
        introFrames[size_t(k)].introSeconds = double(k) / fps;
    crawlFrames.insert(crawlFrames.begin(), introFrames.begin(), introFrames.end());
}

std::optional<long double> speedForDuration(const TimelineSettings& settings, double seconds,
                                            const FilledAt& filledAt)
{
    const double fps = frameRate(settings);
    const int motion = framesIn(seconds, fps) - framesIn(settings.holdSeconds, fps);
    const auto end = passEnd(filledAt);
    if (motion < 2 || !end)
        return std::nullopt;
    // Frame `motion` lands just past the end and the one before just short of it.
    return *end * (long double)(kTickSeconds) * (long double)(fps) / ((long double)(motion) - 0.5L);
}

int gifDelayCentiseconds(double fps)
{
    return std::max(2, int(std::lround(100.0 / fps)));
}

} // namespace scene
