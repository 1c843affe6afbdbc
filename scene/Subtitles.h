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
// `readable(frame)` says which of `lines` are on screen and filled. Every line with a
// visible character that is readable on some frame gets one cue, from the start of the
// first such frame to the end of the last; cues come in the order of their starts.
std::vector<Cue> buildCues(const std::vector<std::string>& lines, int frameCount, double fps,
                           const std::function<std::vector<bool>(int frame)>& readable);

std::string toSrt(const std::vector<Cue>& cues);
std::string toVtt(const std::vector<Cue>& cues);

} // namespace scene
