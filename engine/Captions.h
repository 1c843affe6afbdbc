// Captions of an export (.srt or .vtt): the intro and a title in words, each heading and the
// text's words, each while it is being read on screen.
#pragma once

#include "crawl/CrawlGeometry.h"
#include "engine/FrameComposer.h"
#include "scene/Timeline.h"

#include <string>
#include <vector>

namespace render {

// A line that can be read: filled, and wholly between the frame's top and bottom.
bool readable(const crawl::LineGeometry& line, int height);

// The captions of `frames` at `fps` as the composer draws them, in the format `path`
// names (WebVTT for .vtt, else SubRip); it stops looking once the run is interrupted.
std::string captionsFor(const std::string& path, const std::vector<scene::ExportFrame>& frames, double fps,
                        FrameComposer& composer);

} // namespace render
