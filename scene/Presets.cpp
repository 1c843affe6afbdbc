/*
 * Keeps one fixed table of export presets and serves it by lookup, as a list of names and as frame
 * settings for a scene. applyPreset copies the preset's frame into the scene, but of the zones the
 * scene keeps nothing beyond the preset's name. freeArea therefore looks that name up again on
 * each call, and treats one not in the table as no preset.
 */
#include "scene/Presets.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace scene {

namespace {

// The longest each takes is what its upload accepts as one video of its kind.
constexpr double kTwelveHours = 12 * 3600;
constexpr double kVerticalFoot = 0.2, kVerticalRight = 0.15;
constexpr Preset kPresets[] = {
    {"youtube-1080p", "YouTube 1080p", 1920, 1080, 30, Quality::Good, kTwelveHours, 0, 0},
    {"youtube-4k", "YouTube 4K", 3840, 2160, 30, Quality::Best, kTwelveHours, 0, 0},
    {"shorts", "YouTube Shorts", 1080, 1920, 30, Quality::Good, 180, kVerticalFoot, kVerticalRight},
    {"tiktok", "TikTok", 1080, 1920, 30, Quality::Good, 600, kVerticalFoot, kVerticalRight},
    {"reels", "Instagram Reels", 1080, 1920, 30, Quality::Good, 180, kVerticalFoot, kVerticalRight},
    {"instagram-square", "Instagram square post", 1080, 1080, 30, Quality::Good, 60, 0, 0},
    {"instagram-portrait", "Instagram portrait post", 1080, 1350, 30, Quality::Good, 60, 0, 0},
    {"dci-4k", "4K DCI master", 4096, 2160, 24, Quality::Best, 0, 0, 0},
};

} // namespace

std::span<const Preset> presets()
{
    return kPresets;
}

const Preset* presetNamed(std::string_view name)
{
    for (const Preset& preset : kPresets)
        if (name == preset.name)
            return &preset;
    return nullptr;
}

const char* presetWords()
{
    // Built on the first call and kept until the program ends, so the pointer returned stays valid
    // for callers.
    static const std::string words = [] {
        std::string all;
        for (const Preset& preset : kPresets)
            all += (all.empty() ? "" : " ") + std::string(preset.name);
        return all;
    }();
    return words.c_str();
}

FreeArea freeArea(const Scene& scene)
{
    const Preset* preset = presetNamed(scene.preset);
    if (!preset)
        return {scene.width, scene.height};
    // The scene's own size is scaled, not the preset's: 1080 × 1920 as shorts leaves 918 × 1536.
    return {std::max(1, int(std::lround(scene.width * (1 - preset->rightZone)))),
            std::max(1, int(std::lround(scene.height * (1 - preset->footZone))))};
}

void applyPreset(Scene& scene, const Preset& preset)
{
    scene.preset = preset.name;
    scene.width = preset.width;
    scene.height = preset.height;
    scene.fps = preset.fps;
    scene.quality = preset.quality;
}

} // namespace scene
