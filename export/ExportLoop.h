// The export loop: a scene's frames, made as engine/Frames makes them, written one after
// another into the sink for a target, with captions beside it, and nothing left behind
// when it fails or is interrupted. The renderer's front end chooses the frames and says
// what happened in its own words.
#pragma once

#include "engine/FrameComposer.h"
#include "export/Quantizer.h"
#include "io/OutputTarget.h"
#include "io/SoundTrack.h"
#include "scene/Scene.h"
#include "scene/Timeline.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace render {

struct ExportJob {
    std::vector<scene::ExportFrame> frames;
    int firstNumber = 1;  // a sequence's first frame's number
    double fps = 30;
    scene::Quality quality = scene::Quality::Good;
    bool noPicture = false;           // transparent where the target keeps transparency
    bool gifPalettePerFrame = false;  // else one palette from frames across the whole GIF
    Dither gifDither = Dither::None;
    std::optional<SoundTrack> sound;
    int threads = 1;             // to work on (drawing, encoding)
    bool threadsByHand = false;  // the count was given
    bool captionsReplace = false;  // the captions' file was there when the run was planned: it may be replaced
    // Captions written beside the output: their file, and their text once every frame is written.
    std::optional<std::string> captionsPath;
    std::function<std::string()> captionsText;
    std::function<void(int done, int total)> progress;
};

struct ExportFailure {
    bool interrupted = false;  // by a signal: nothing was written
    std::string reason;        // otherwise, in one line
};

// Writes the job's frames to `target`; nothing, or why not. `note` says what finishing did
// that was not quite what was asked, the output being whole.
std::optional<ExportFailure> exportFrames(FrameComposer& composer, const OutputTarget& target, const ExportJob& job,
                                          std::string& note);

// Whether a scene without a picture keeps its transparency in `target` (PNGs, and the
// videos that carry alpha).
bool keepsTransparency(const OutputTarget& target);

} // namespace render
