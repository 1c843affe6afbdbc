// Captions for the crawl: the opening's words as a reader takes them in, a caption at a
// time, written as SubRip (.srt) or WebVTT (.vtt).
#pragma once

#include "scene/Scene.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace scene {

struct Cue {
    double startSeconds = 0;
    double endSeconds = 0;
    std::string text;  // UTF-8
};

// One passage of the opening, in reading order (the intro, the title, each heading, each
// line of the text), with the time it is read: from the start of the first frame on
// which it is in the reading band to the end of the last. `flows`: a line of the crawl's
// text, whose words share captions with the lines around it; the others are captions of
// their own.
struct Passage {
    std::string text;  // UTF-8
    bool flows = false;
    bool read = false;  // in the band on some frame
    double startSeconds = 0, endSeconds = 0;
};

// Times the passages: for each frame from 1 to `frameCount`, shown for 1/`fps` seconds
// from (frame - 1)/fps, `inBand(frame, shown)` fills `shown` with the indices of the
// passages being read on it (a few, whatever the text's length).
void timePassages(std::vector<Passage>& passages, int frameCount, double fps,
                  const std::function<void(int frame, std::vector<size_t>& shown)>& inBand);

// Captions people can read, from timed passages: at most one on screen at any moment, each
// at most two lines of at most kCaptionColumns columns (a wide character takes two) of
// whole words in the text's order (a word longer than a line is cut between its
// letters; ideographs run on without spaces), on screen at least
// kShortestCue and at most kLongestCue seconds; a passage of its own or a paragraph
// (after an empty line) starts a caption. A flowing passage's words are read evenly
// across its time: with Entry timing from its start to the next passage's, so that
// words come in the order they are read; with Band timing across its own. A caption
// lasts from its first word's time to the next caption's; one that would be too short
// (under kShortestCue, or with Entry timing faster than kMostCharactersPerSecond, or than
// the text's own pace where that is faster) pushes the next later. Every word of every passage that was read is in exactly one caption; a
// flowing passage never read between two that were takes the time where they are read,
// and those before the first or after the last read are left out (an export of part of
// a pass). Nothing ends after `totalSeconds`.
inline constexpr size_t kCaptionColumns = 42;
inline constexpr double kShortestCue = 5.0 / 6, kLongestCue = 7;
// The fastest captions people read, and a pace most read with ease.
inline constexpr double kMostCharactersPerSecond = 20, kEasyCharactersPerSecond = 15;
std::vector<Cue> readingCues(const std::vector<Passage>& passages, double totalSeconds,
                             CaptionTiming timing = CaptionTiming::Entry);

// How fast the text's words come to be read with Entry timing, in characters a second:
// those of its lines that hold words, over the time between the first and the last of
// them starting to be read, or the last one's over what is left of `totalSeconds` after
// it starts, where that is faster; nothing where fewer than two are read.
std::optional<double> readingPace(const std::vector<Passage>& passages, double totalSeconds);

// SubRip has no escapes, and players read "<i>", "{\an8}" and "-->" in it as markup or
// timing: those are broken with an invisible space (a look-alike backslash after a
// brace), so that a line is shown as written and never read as a timing line.
std::string toSrt(const std::vector<Cue>& cues);
std::string toVtt(const std::vector<Cue>& cues);

} // namespace scene
