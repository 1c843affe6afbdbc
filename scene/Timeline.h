// When each frame of an export is shown and what it shows: the crawl's position from
// the frame's time, a hold on the last frame with text, and a fade to black at the end.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace scene {

// The demo's timer: one frame every 30 ms.
inline constexpr double kTickSeconds = 0.030;
inline constexpr double kTickFps = 1.0 / kTickSeconds;

// How a move goes from its start to its end: slow at both ends, steady, slow at the
// start only, slow at the end only.
enum class Easing { Ease, Linear, EaseIn, EaseOut };
// The share of the way a move with `easing` has come at `t` (0 to 1) of its time.
double eased(Easing easing, double t);

struct ExportFrame {
    float positionPct = 0;
    float brightness = 1;      // 1 as drawn, down to 0 (black) at the end of a fade
    double introSeconds = -1;  // an intro frame: its time from the opening's start
    double crawlSeconds = 0;   // a crawl frame: its time from the crawl's start
    double titleSeconds = 0;   // a crawl frame: its time from the title's start, its hold first
    double seconds = 0;        // when it shows, from the export's start (a video picture's time)
    float cameraShare = 0;     // a frame of the camera move after the pass: how far it has come (0 to 1)
    bool isIntro() const { return introSeconds >= 0; }
};

struct TimelineSettings {
    // Frames per second; none keeps the demo's own 30 ms frames, whose positions are
    // summed tick by tick as its timer sums them. With a rate, a frame's position comes
    // from its time, so a pass looks the same at every rate and nothing drifts.
    std::optional<double> fps;
    long double speedPct = 0.3L;  // the rise per 30 ms, in percent of the height
    double holdSeconds = 0;       // the last frame with text, kept this long before the end
    double fadeOutSeconds = 0;    // the end fades to black over this long
    // After the intro, the title kept at its starting size this long with the crawl
    // waiting below the frame, before the title recedes and the crawl rises.
    double titleHoldSeconds = 0;
    // The longest the export may last (0: as long as it is): past it, refused, or cut
    // there with `cutAtLongest`.
    double longestSeconds = 0;
    bool cutAtLongest = false;
    // After the pass (and its hold), a camera move this long, eased; the fade comes last.
    double cameraSeconds = 0;
    Easing cameraEasing = Easing::Ease;
    // Without a rate, the position up to which the ticks are summed; past it each
    // frame's position comes from its time since. None: summed all the way.
    std::optional<long double> sumsUpToPct;
};

// Whether any line is filled with the text risen `positionPct`: what ends a pass.
using FilledAt = std::function<bool(float positionPct)>;

double frameRate(const TimelineSettings& settings);

// The position at frame `frame` (the first is 1, one frame's time after the start).
float positionAt(const TimelineSettings& settings, int frame);

// How far the demo's ticks, summed in single precision, carry the crawl at `speedPct` a
// tick: past this position a tick moves it by more than 1% more or less than the step
// (the sum's last bit grows with the position, and the step is rounded to it).
long double demoSumsCarry(long double speedPct);

// The smallest position at which no line is filled, found by halving; none when there is
// none below 2^40 percent.
std::optional<long double> passEnd(const FilledAt& filledAt);

// An export's frames, planned without being listed: the intro's, the title's hold, then the pass's up to
// and with its first frame without a filled line, the hold before that frame and the
// fade over the last frames. Its memory does not grow with its length.
class FramePlan {
public:
    int64_t size() const { return m_cutAt >= 0 ? std::min(m_cutAt, uncutSize()) : uncutSize(); }
    // The whole export's frames, and whether it is cut short of them.
    int64_t uncutSize() const { return m_intro + m_titleHold + crawlFrames() + m_camera; }
    bool isCut() const { return size() < uncutSize(); }
    void cutAt(int64_t frames) { m_cutAt = std::max<int64_t>(1, frames); }
    // Frames `first` to `first + count - 1` (from 0), made now: where the demo's ticks are
    // summed, from the start of the pass.
    std::vector<ExportFrame> frames(int64_t first, int64_t count) const;
    std::vector<ExportFrame> all() const { return frames(0, size()); }

private:
    friend std::optional<FramePlan> planFrames(const TimelineSettings&, const FilledAt&, int64_t, double);
    int64_t crawlFrames() const { return m_pass + m_hold; }
    TimelineSettings m_settings;
    int64_t m_intro = 0, m_titleHold = 0, m_pass = 0, m_hold = 0, m_camera = 0, m_fade = 0;
    int64_t m_cutAt = -1;  // none
};

// The plan of an export with `introSeconds` of intro first: none when it is longer than
// `maxFrames`. The pass's end is found by doubling and halving over its frames.
std::optional<FramePlan> planFrames(const TimelineSettings& settings, const FilledAt& filledAt, int64_t maxFrames,
                                    double introSeconds = 0);

// Every frame of the export without an intro, or none when it is longer than `maxFrames`.
std::optional<std::vector<ExportFrame>> exportFrames(const TimelineSettings& settings, const FilledAt& filledAt,
                                                   int maxFrames);

// The speed (percent per 30 ms) that makes the export last `seconds` with the other
// settings kept: the pass's motion takes what the hold and the camera move leave. None when no speed can
// (a hold as long as the whole, or a pass that never ends).
std::optional<long double> speedForDuration(const TimelineSettings& settings, double seconds,
                                            const FilledAt& filledAt);

// A GIF's delay for `fps` frames a second: hundredths, and at least two (players stretch
// anything shorter). A GIF's frames are timed at the rate it plays.
int gifDelayCentiseconds(double fps);

// How long the fade to black at the end of `frames` lasts (its frames darker than drawn),
// at `fps`: the sound fades out over the same.
double endFadeSeconds(const std::vector<ExportFrame>& frames, double fps);

// A rate as video writes it: a fraction of whole numbers.
struct RateFraction {
    int64_t frames = 0;
    int64_t seconds = 1;
};

// The rate a video is made at when `fps` is given: the broadcast rates written short
// (23.976, 23.98, 29.97, 47.952, 59.94, 119.88) are the exact N×1000/1001 they stand for;
// any other rate is itself.
double standardFrameRate(double fps);

// `fps` as a fraction: 30/1, 30000/1001, 25/2, the demo's 100/3; a rate no small fraction
// gives exactly is the nearest with up to six digits below.
RateFraction rateFraction(double fps);

} // namespace scene
