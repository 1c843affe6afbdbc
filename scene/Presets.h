// Where an opening goes: each platform's frame (size, rate, the encoder's quality), the
// longest opening it takes, and the zones its interface draws over (the buttons down the
// right-hand edge and the captions across the foot of a vertical short), which the crawl
// and the opening's parts keep out of.
#pragma once

#include "scene/Scene.h"

#include <span>
#include <string_view>

namespace scene {

struct Preset {
    const char* name;   // as --preset takes it ("shorts")
    const char* label;  // as a menu shows it ("YouTube Shorts")
    int width, height;
    double fps;
    Quality quality;
    double longestSeconds;  // 0: no limit the platform sets
    // The shares of the frame its interface covers: a band across the foot and one down
    // the right-hand edge.
    double footZone, rightZone;
};

std::span<const Preset> presets();
const Preset* presetNamed(std::string_view name);
// The presets' names, a space between each (a choice's words).
const char* presetWords();

// The part of a `width` × `height` frame, from its top left corner, that the preset
// leaves free: where the crawl and the opening's parts are laid out. The whole frame
// without a preset (or for one that covers nothing).
struct FreeArea {
    int width = 0, height = 0;
};
FreeArea freeArea(const Scene& scene);

// The preset's frame (size, rate and quality) and its name given to `scene`.
void applyPreset(Scene& scene, const Preset& preset);

} // namespace scene
