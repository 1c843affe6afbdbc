// The parts of an opening around the crawl, as a scene holds them: an intro line that
// fades in and out before it, a title that recedes toward the horizon while the crawl
// begins, and heading lines drawn larger at the top of the text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace scene {

// A face for one part: a font file or an installed family, drawn in `rgb` (0xRRGGBB).
struct PartFont {
    std::string family;  // a family name, or an absolute path to a font file
    bool bold = true;
    uint32_t rgb = 0xFFFF00;
    bool shaped = false;  // laid out as a shaped crawl is (see gfx::FontSpec::shaped)
    std::string language = {};  // what its Chinese, Japanese and Korean are read in (see gfx::FontSpec::language)
    bool drawsPictures = true;  // its colour emoji drawn (scenes of format version 1 left them out)
    double outlinePct = 0;      // an outline around its letters, in percent of their height; 0: none
    uint32_t outlineRgb = 0x000000;
    // As the crawl's looks, for this part: a drop shadow (its offset across and down and
    // its blur, in percent of the letters' height; none while all three are 0), a glow
    // (its reach in percent; 0: none; its colour none: the part's) and a fill down its
    // letters from `rgb` to `gradientRgb` (none: one colour).
    double shadowXPct = 0, shadowYPct = 0, shadowBlurPct = 0;
    uint32_t shadowRgb = 0x000000;
    double shadowOpacityPct = 60;
    double glowPct = 0;
    std::optional<uint32_t> glowRgb = {};
    double glowStrengthPct = 100;
    std::optional<uint32_t> gradientRgb = {};
    bool hasShadow() const { return shadowXPct != 0 || shadowYPct != 0 || shadowBlurPct != 0; }
};

struct IntroSettings {
    std::string text;  // UTF-8; its lines are drawn as a block in the frame's middle
    PartFont font{{}, false, 0x4BD5EE};
    double sizePct = 6;  // each line's height in percent of the frame's height
    double fadeInSeconds = 1;
    double holdSeconds = 2.5;
    double fadeOutSeconds = 1;
    double totalSeconds() const { return fadeInSeconds + holdSeconds + fadeOutSeconds; }
};

struct TitleSettings {
    std::string text;       // UTF-8; or
    std::string imageFile;  // a picture (any Qt reads) or an SVG drawing
    PartFont font;
    double startPct = 90;   // its width at the start, in percent of the frame's (or its
                            // height's share, when that limits first)
    double seconds = 8;     // from full size to gone
    double holdSeconds = 0;  // kept at its starting size before it recedes, the crawl waiting
};

struct HeadingSettings {
    std::vector<std::string> lines;  // UTF-8, drawn above the text, first on top
    PartFont font;
    double scale = 1.5;  // the heading's letters against the text's
};

} // namespace scene
