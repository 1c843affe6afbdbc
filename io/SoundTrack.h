// A sound track for a video: read with ffprobe before any frame is drawn, and the ffmpeg
// arguments that put it beside the frames (copied where the container takes its codec).
#pragma once

#include <optional>
#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace render {

struct SoundTrack {
    std::string path;
    std::string codec;     // as ffprobe names it
    double seconds = 0;    // its length
    double offsetSeconds = 0;  // positive: it starts that much later; negative: its start is cut
    double fadeInSeconds = 0;  // from where it starts in the video
    double fadeOutSeconds = 0;  // up to the video's end
    double volumeDb = 0;
};

// The sound at `path`, or why it cannot be used (missing, unreadable, no sound in it,
// or no ffprobe to look at it).
std::variant<SoundTrack, std::string> probeSound(const std::string& path, double offsetSeconds);

// How loud the sound is along its length: the largest sample of each `stepSeconds`, from
// 0 (silence) to 255 (full scale), its channels mixed; ffmpeg decodes it. Empty when it
// cannot be read, or when `interrupted` says so (it is asked now and then).
std::vector<uint8_t> soundPeaks(const std::string& path, double stepSeconds,
                                const std::function<bool()>& interrupted = {});

// The sound itself, as signed 16-bit samples at `rate` Hz in `channels` interleaved
// channels, from its start to its end or to `mostSeconds` (0: no limit). Empty when it
// cannot be read, or when `interrupted` says so.
std::vector<int16_t> soundSamples(const std::string& path, int rate, int channels, double mostSeconds,
                                  const std::function<bool()>& interrupted = {});

// The arguments that add the sound as ffmpeg's second input (after the frames' own), and
// those that map it into `container` beside a video of `videoSeconds`: copied where
// the container takes its codec and nothing is faded or made louder, else encoded.
std::vector<std::string> soundInputArguments(const SoundTrack& sound);
std::vector<std::string> soundOutputArguments(const SoundTrack& sound, const std::string& container,
                                              double videoSeconds);

} // namespace render
