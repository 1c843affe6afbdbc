// Captions for the crawl: each line of the text with the time it is first and last
// readable on screen, written as SubRip (.srt) or WebVTT (.vtt).
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace scene {

struct Cue {
    double startSeconds = 0;
    double endSeconds = 0;
    std::string text;  // UTF-8
};

// For each frame from 1 to `frameCount`, shown for 1/`fps` seconds from (frame - 1)/fps,
// `readable(frame, shown)` fills `shown` with the indices of the `lines` on screen and
// filled (a few, whatever the text's length). Every line with a
// visible character that is readable on some frame gets one cue, from the start of the
// first such frame to the end of the last; cues come in the order of their starts.
std::vector<Cue> buildCues(const std::vector<std::string>& lines, int frameCount, double fps,
                           const std::function<void(int frame, std::vector<size_t>& shown)>& readable);

// SubRip has no escapes, and players read "<i>", "{\an8}" and "-->" in it as markup or
// timing: those are broken with an invisible space (a look-alike backslash after a
// brace), so that a line is shown as written and never read as a timing line.
std::string toSrt(const std::vector<Cue>& cues);
std::string toVtt(const std::vector<Cue>& cues);

} // namespace scene
