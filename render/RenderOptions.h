// The renderer's command line: a scene (the demo's by default) and what to do with it.
#pragma once

#include "export/Quantizer.h"
#include "export/VideoEncoding.h"
#include "scene/SceneSettings.h"
#include "scene/Scene.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace render {


// What one run does with its scene: which frames, where they go, and how.
struct Invocation {
    bool gifPalettePerFrame = false;  // --gif-palette frame: a median cut of each frame
    render::Dither gifDither = render::Dither::None;  // --gif-dither
    std::optional<float> position;
    std::optional<int> frame;                    // the Nth frame of the pass
    std::optional<std::pair<int, int>> frames;  // frames A to B of the pass
    std::string out;
    std::optional<std::string> subtitles;  // .srt or .vtt
    bool force = false;
    bool padToEven = false;  // an odd side of a 4:2:0 video gains a copy of its last column or row
    bool geometry = false;
    std::optional<std::pair<float, float>> block;
    std::optional<int> lines;
    int maxFrames = 100000;
    std::optional<int> threads;  // --threads: else one a core this process may use
    bool listFonts = false;
    bool countFrames = false;
    bool progressLines = false;  // --progress: one line a frame on standard error
    bool strict = false;         // a character no installed font has is an error
    bool help = false;
    bool version = false;
    // A scene file read first (the options given beside it win), and one to write.
    std::optional<std::string> sceneFile;
    std::optional<std::string> saveScene;
};

// The command line: the scene it gives and what to do with it.
struct RenderOptions {
    scene::Scene scene;
    Invocation run;
};

// Parsed options, or one line saying what is wrong. The scene starts from `base` (a scene
// file's) and the options given replace its settings.
std::variant<RenderOptions, std::string> parseOptions(const std::vector<std::string>& arguments,
                                                      const scene::Scene& base = {});

std::string helpText();

} // namespace render
