// Captions of an export (.srt or .vtt): the intro and a title in words, each heading and the
// text's words, each while it is being read on screen.
#pragma once

#include "crawl/CrawlGeometry.h"
#include "engine/FrameComposer.h"
#include "scene/Diagnostic.h"
#include "scene/Subtitles.h"
#include "scene/Timeline.h"

#include <optional>
#include <string>
#include <vector>

namespace render {

// A line that can be read: filled, and wholly between the frame's top and bottom.
bool readable(const crawl::LineGeometry& line, int height);

// The opening's passages (the intro, a title in words, each heading, each line of the
// text) timed by the frames of `frames` at `fps` on which they are read.
std::vector<scene::Passage> timedPassages(const std::vector<scene::ExportFrame>& frames, double fps,
                                          FrameComposer& composer, scene::CaptionTiming timing);

// How fast an export's text comes to be read (see scene::readingPace), judged on its
// first kPaceFrames frames, and what would read with ease: the export's length and the
// speed at scene::kEasyCharactersPerSecond, the motion of the pass (its frames that move)
// stretched to it.
struct ReadingPace {
    double charactersPerSecond = 0;
    double easySeconds = 0;
    long double easySpeedPct = 0;
    bool tooFast() const { return charactersPerSecond > scene::kMostCharactersPerSecond; }
    // What a front end says of a pace too fast to read.
    scene::Diagnostic said() const
    {
        return {scene::Diagnostic::Code::TooFastToRead,
                "crawl.duration",
                {charactersPerSecond, scene::kMostCharactersPerSecond, easySeconds, double(easySpeedPct),
                 scene::kEasyCharactersPerSecond}};
    }
};
inline constexpr size_t kPaceFrames = 3000;
std::optional<ReadingPace> readingPace(const std::vector<scene::ExportFrame>& frames, double fps,
                                       FrameComposer& composer, long double speedPct);

// The captions of `frames` at `fps` as the composer draws them, in the format `path`
// names (WebVTT for .vtt, else SubRip); it stops looking once the run is interrupted.
std::string captionsFor(const std::string& path, const std::vector<scene::ExportFrame>& frames, double fps,
                        FrameComposer& composer, scene::CaptionTiming timing);

} // namespace render
