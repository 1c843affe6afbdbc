// A scene: what a crawl is (its text, its look, its timing, its opening and its sound),
// as a plain value with the demo's values for defaults. Scene files hold one; the
// renderer's command line makes one; the studio edits one.
#pragma once

#include "crawl/CrawlGeometry.h"
#include "crawl/DemoCrawl.h"
#include "crawl/LineAlign.h"
#include "kit/Colors.h"
#include "kit/Cp1251.h"
#include "scene/Parts.h"
#include "scene/Timeline.h"

#include <cstdint>
#include <optional>
#include <string>

namespace scene {

// How hard a video encoder works: its settings for each container.
enum class Quality { Draft, Good, Best };

// How a picture meets a frame of another shape: fill covers the frame, proportions kept,
// and is cropped; fit shows all of it, proportions kept, with a colour around; stretch
// takes the frame's shape (the demo's way); tile repeats it at its own size.
enum class PictureFit { Fill, Fit, Stretch, Tile };

// What a text's Chinese, Japanese and Korean are read in, which chooses the face each of
// their runs is drawn in; Auto: the text's script says.
enum class TextLanguage { Auto, ChineseSimplified, ChineseTraditional, ChineseHongKong, Japanese, Korean };

// When a line of the text is read, for its captions: from the moment it is first wholly
// on screen until the next line is (Entry: each caption shows the newest, largest lines),
// or while the middle of it crosses the middle of the frame (Band: how scenes of format
// version 1 were captioned, kept for them).
enum class CaptionTiming { Entry, Band };

enum class EndCamera { None, Down, Up };

// Which way a two-colour fill of the letters runs: down each line, or over the plane's
// depth from the near lines to the far.
enum class FillGradient { Height, Depth };

struct Scene {
    // The frame.
    int width = crawl::demo::kWidthPx;
    int height = crawl::demo::kHeightPx;
    std::optional<double> fps;  // none: 30 for video, the demo's 30 ms frames otherwise
    Quality quality = Quality::Good;
    // Where it goes (scene/Presets.h; empty: nowhere in particular): its zones kept free,
    // and an opening longer than it takes refused, or cut at its longest when asked.
    std::string preset;
    bool cutToPreset = false;

    // The text: carried inside (UTF-8, lines ending in LF), or read from a file (its
    // encoding given), or else the built-in first text.
    std::optional<std::string> textContent;
    std::optional<std::string> textFile;  // "-": standard input
    kit::TextEncoding encoding = kit::TextEncoding::Utf8;
    // Long lines are broken: at that many columns; else to the frame's measured width,
    // unless the lines are to be kept as written (which the demo's rules always keep).
    int wrapColumns = 0;
    bool linesAsWritten = false;
    crawl::LineAlign align = crawl::LineAlign::Center;
    TextLanguage language = TextLanguage::Auto;

    // The crawl's look.
    std::string font = crawl::demo::kFont.face;  // a font file or a family name
    bool fontGiven = false;
    std::optional<int> fontWeight;  // 100 to 950 (CSS); none: the family's bold
    double letterSpacingPct = 0;    // added after each letter, in percent of the letters' height (em)
    double lineSpacing = 1;         // each line's height, in the face's own
    bool fontItalic = false;
    std::optional<int> sizePt;  // given: the demo's own size rules instead of scaling
    uint32_t colorRgb = kit::swapRedAndBlue(crawl::demo::kFont.color);
    int32_t angleDeg = crawl::demo::kAngleDeg;
    double outlinePct = 0;       // an outline around the letters, in percent of their height; 0: none
    uint32_t outlineRgb = 0x000000;
    // A drop shadow under the letters, in the plane: its offset across and down and its
    // blur, in percent of the letters' height; none while all three are 0.
    double shadowXPct = 0, shadowYPct = 0, shadowBlurPct = 0;
    uint32_t shadowRgb = 0x000000;
    double shadowOpacityPct = 60;
    bool hasShadow() const { return shadowXPct != 0 || shadowYPct != 0 || shadowBlurPct != 0; }
    // A glow around the letters, reaching this far in percent of their height (0: none),
    // in its colour (none: the text's) at its strength.
    double glowPct = 0;
    std::optional<uint32_t> glowRgb;
    double glowStrengthPct = 100;
    // The letters' fill runs from the text's colour to this one (none: one colour), down
    // each line or from the near lines to the far.
    std::optional<uint32_t> gradientRgb;
    FillGradient gradientAlong = FillGradient::Height;
    // Lines fade out toward the horizon; none: they do, unless the demo's rules are asked for.
    std::optional<bool> horizonFade;
    // How depth is drawn; none: the product's, or the demo's curve with its rules.
    std::optional<crawl::Perspective> perspective;

    // The crawl's timing.
    long double speedPct = 0.3L;
    std::optional<double> duration;  // seconds the whole export lasts; sets the speed
    bool durationFromSound = false;  // as long as the sound track
    double holdSeconds = 0;
    double fadeOutSeconds = 0;
    // After the pass, the camera tilts down to a picture that rises into the frame (the
    // end picture; none: a planet drawn for the frame) or up into the stars, over
    // endSeconds, eased; None: the opening ends with the pass.
    EndCamera endCamera = EndCamera::None;
    double endSeconds = 4;
    Easing endEasing = Easing::Ease;
    std::optional<std::string> endPictureFile;

    // The background.
    std::optional<std::string> pictureFile;  // none: the built-in picture
    bool noPicture = false;
    bool pictureLoop = false;  // a video as the picture starts again at its end; else its last frame is held
    double starDriftPct = 0;   // the drawn sky moves up this much of the frame's height a second
    std::optional<PictureFit> fit;  // left out: fill, or stretch with the demo's rules (sizePt)
    uint32_t fitRgb = 0x000000;     // around a picture that fits
    // The rules of the scene format's version it was read as, not settings: a scene of
    // version 1 keeps its captions' timing and its layout (a whole-pixel letter size,
    // Unicode's breaks as they were, justified lines in the measure) until saved again.
    int formatVersion = 2;
    CaptionTiming captionTiming = CaptionTiming::Entry;

    // The sound.
    std::optional<std::string> audio;
    double audioOffsetSeconds = 0;
    double audioFadeInSeconds = 0;  // from where it starts; it fades out with the picture (fadeOutSeconds)
    double audioVolumeDb = 0;       // its gain

    // The opening's other parts. Their faces are as given (a file or a family; empty: the
    // crawl's); a colour not given follows the crawl's, the intro's excepted.
    IntroSettings intro;
    std::optional<std::string> introFile;
    TitleSettings title;
    std::optional<uint32_t> titleRgb;
    HeadingSettings headings;
    std::optional<uint32_t> headingRgb;
};

} // namespace scene
