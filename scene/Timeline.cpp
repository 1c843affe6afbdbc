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

// The crawl's clock: a frame's number and position, moved on a frame at a time.
struct Clock {
    int64_t frame = 0;
    float position = 0;
    // The last frame whose position was summed, where positions past sumsUpToPct come from time.
    int64_t summedFrame = 0;
    float summed = 0;
};

// The clock moved on to `frame`, from where it is (or from the start, if it is past it).
Clock clockAt(const TimelineSettings& settings, Clock clock, int64_t frame)
{
    if (settings.fps) {
        const long double seconds = (long double)(frame) / (long double)(*settings.fps);
        return {frame, float(settings.speedPct * seconds / (long double)(kTickSeconds)), 0, 0};
    }
    if (clock.frame > frame)
        clock = {};
    while (clock.frame < frame) {
        ++clock.frame;
        if (!settings.sumsUpToPct || clock.position < *settings.sumsUpToPct) {
            clock.position = crawl::advancePosition(clock.position, settings.speedPct);
            clock.summedFrame = clock.frame, clock.summed = clock.position;
        } else {
            clock.position =
                float((long double)(clock.summed) + settings.speedPct * (long double)(clock.frame - clock.summedFrame));
        }
    }
    return clock;
}

} // namespace

double eased(Easing easing, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    switch (easing) {
    case Easing::Linear:
        return t;
    case Easing::EaseIn:
        return t * t;
    case Easing::EaseOut:
        return t * (2 - t);
    case Easing::Ease:
        break;
    }
    return t * t * (3 - 2 * t);
}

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

long double demoSumsCarry(long double speedPct)
{
    if (!(speedPct > 0) || !std::isfinite(speedPct))
        return 0;
    // Summed out, as the demo sums them. The sum's last bit doubles with each power of two
    // the position passes, and the step is rounded to it: a tick is 1% off by the time that
    // bit is a fiftieth of the step, some 170,000 ticks in, at the latest where the bit is
    // twice the step (2^24 ticks; a step of a power of two rounds exactly until then).
    float position = 0;
    for (;;) {
        const float next = crawl::advancePosition(position, speedPct);
        if (std::fabs((long double)(next) - (long double)(position) - speedPct) > speedPct / 100)
            return position;
        position = next;
    }
}

double frameRate(const TimelineSettings& settings)
{
    return settings.fps.value_or(kTickFps);
}

float positionAt(const TimelineSettings& settings, int frame)
{
    return clockAt(settings, {}, frame).position;
}

std::optional<FramePlan> planFrames(const TimelineSettings& settings, const FilledAt& filledAt, int64_t maxFrames,
                                    double introSeconds)
{
    const double fps = frameRate(settings);
    FramePlan plan;
    plan.m_settings = settings;
    plan.m_intro = framesIn(introSeconds, fps);
    plan.m_titleHold = framesIn(settings.titleHoldSeconds, fps);
    const int64_t limit = std::max<int64_t>(maxFrames - plan.m_intro - plan.m_titleHold, 0);
    if (plan.m_intro + plan.m_titleHold > maxFrames)
        return std::nullopt;
    // The pass ends with its first frame without a filled line. Lines only thin as the
    // crawl rises, so frames with a filled line come first and the rest after: the end is
    // found by doubling and halving over the frames, not by looking at each. The clock
    // is kept at the last frame known filled, and moved on from there.
    Clock filled;
    int64_t end = 1;
    Clock probe = clockAt(settings, filled, end);
    while (filledAt(probe.position)) {
        filled = probe;
        if (end >= limit)
            return std::nullopt;
        end = std::min(end * 2, limit);
        probe = clockAt(settings, filled, end);
    }
    while (end - filled.frame > 1) {
        const Clock middle = clockAt(settings, filled, filled.frame + (end - filled.frame) / 2);
        if (filledAt(middle.position))
            filled = middle;
        else
            end = middle.frame;
    }
    if (end > limit)
        return std::nullopt;
    plan.m_pass = end;
    const int hold = framesIn(settings.holdSeconds, fps);
    if (hold > 0 && end >= 2) {
        if (end + hold > limit)
            return std::nullopt;
        plan.m_hold = hold;
    }
    if (const int camera = framesIn(settings.cameraSeconds, fps); camera > 0) {
        if (plan.crawlFrames() + camera > limit)
            return std::nullopt;
        plan.m_camera = camera;
    }
    plan.m_fade = std::min<int64_t>(framesIn(settings.fadeOutSeconds, fps), plan.crawlFrames() + plan.m_camera);
    return plan;
}

std::vector<ExportFrame> FramePlan::frames(int64_t first, int64_t count) const
{
    std::vector<ExportFrame> made;
    first = std::clamp<int64_t>(first, 0, size());
    count = std::clamp<int64_t>(count, 0, size() - first);
    made.reserve(size_t(count));
    const double fps = frameRate(m_settings);
    Clock clock;
    for (int64_t k = first; k < first + count; ++k) {
        ExportFrame frame;
        frame.seconds = double(k) / fps;
        if (k < m_intro) {
            frame.introSeconds = double(k) / fps;
            made.push_back(frame);
            continue;
        }
        if (k < m_intro + m_titleHold) {  // the title held, the crawl not yet risen
            frame.titleSeconds = double(k - m_intro) / fps;
            made.push_back(frame);
            continue;
        }
        // Along the crawl: the pass, with its last frame with text held before its end.
        const int64_t j = k - m_intro - m_titleHold;
        const int64_t shown = j < m_pass - 1 ? j + 1 : j < m_pass - 1 + m_hold ? m_pass - 1 : m_pass;
        clock = clockAt(m_settings, clock, shown);
        frame.positionPct = clock.position;
        if (j >= crawlFrames())  // the camera moving, the pass over
            frame.cameraShare = float(eased(m_settings.cameraEasing, double(j - crawlFrames() + 1) / double(m_camera)));
        frame.crawlSeconds = double(j + 1) / fps;
        frame.titleSeconds = double(m_titleHold + j + 1) / fps;
        // 1 to the fade's length over the last frames, of the export as cut where it is.
        const int64_t crawlEnd = size() - m_intro - m_titleHold;
        const int64_t fade = std::min(m_fade, crawlEnd);
        const int64_t fading = j - (crawlEnd - fade) + 1;
        if (fading >= 1 && fade > 0)
            frame.brightness = float(fade - fading) / float(fade);
        made.push_back(frame);
    }
    return made;
}

std::optional<std::vector<ExportFrame>> exportFrames(const TimelineSettings& settings, const FilledAt& filledAt,
                                                   int maxFrames)
{
    const auto plan = planFrames(settings, filledAt, maxFrames);
    if (!plan)
        return std::nullopt;
    return plan->all();
}

std::optional<long double> speedForDuration(const TimelineSettings& settings, double seconds,
                                            const FilledAt& filledAt)
{
    const double fps = frameRate(settings);
    const int motion =
        framesIn(seconds, fps) - framesIn(settings.holdSeconds, fps) - framesIn(settings.cameraSeconds, fps);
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

double endFadeSeconds(const std::vector<ExportFrame>& frames, double fps)
{
    size_t fading = 0;
    while (fading < frames.size() && frames[frames.size() - 1 - fading].brightness < 1)
        ++fading;
    return fps > 0 ? double(fading) / fps : 0;
}

double standardFrameRate(double fps)
{
    // 23.976 is 0.001 % from 24000/1001, 23.98 0.02 %; no two of these rates are near.
    constexpr double kShortWritten = 0.0005;
    for (const int whole : {24, 30, 48, 60, 120}) {
        const double exact = whole * 1000.0 / 1001.0;
        if (std::fabs(fps - exact) <= exact * kShortWritten)
            return exact;
    }
    return fps;
}

RateFraction rateFraction(double fps)
{
    // The smallest denominator that gives the rate to within a billionth of it.
    constexpr int64_t kMostBelow = 1000000;
    for (int64_t below = 1; below <= kMostBelow; below = below < 1001 ? below + 1 : below < 10000 ? 10000 : below * 10) {
        const double above = std::round(fps * double(below));
        if (std::fabs(above / double(below) - fps) <= fps * 1e-9)
            return {int64_t(above), below};
    }
    return {int64_t(std::llround(fps * double(kMostBelow))), kMostBelow};
}

} // namespace scene
