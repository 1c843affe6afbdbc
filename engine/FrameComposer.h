// The frame composer: every frame of an opening (intro, crawl, headings, title) drawn
// at any size, straight from the crawl's line renderer and geometry, with no window.
// The renderer and the studio's preview draw through it.
#pragma once

#include "scene/Diagnostic.h"

#include "crawl/CrawlGeometry.h"
#include "crawl/LineAlign.h"
#include "crawl/LineRenderer.h"
#include "gfx/Bitmap.h"
#include "io/MovingPicture.h"
#include "engine/Opening.h"
#include "scene/Scene.h"
#include "scene/Timeline.h"

#include <QImage>

class QThread;

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace render {

inline constexpr uint32_t kBlackRgb = 0x000000, kWhiteRgb = 0xFFFFFF;

// What the composer draws, in the product's own units.
struct ComposerSettings {
    int width = 0, height = 0;               // the frame, in pixels
    // The part of it, from its top left corner, that the crawl and the opening's parts are
    // laid out and drawn in (a platform's interface covers the rest); 0: the whole frame.
    int freeWidth = 0, freeHeight = 0;
    // What the camera tilts to in the move after the pass, fitted to the frame as `fit`
    // fills it: below the frame, or above it (`endCameraUp`); none: no move.
    std::shared_ptr<const QImage> endPicture;
    bool endCameraUp = false;
    std::string preset;  // where the opening goes (scene/Presets.h), as its notes name it
    int crawlWidth() const { return freeWidth > 0 ? std::min(freeWidth, width) : width; }
    int crawlHeight() const { return freeHeight > 0 ? std::min(freeHeight, height) : height; }
    std::string text;                        // UTF-8, lines ended by CR LF
    std::shared_ptr<const QImage> picture;   // none: the frame is filled with a colour
    // A video as the picture (`picture` its first frame): each frame of the export shows
    // its frame of that moment, held on its last or, with `pictureLoop`, looped.
    std::optional<MovingPicture> moving;
    bool pictureLoop = false;
    // The picture is the drawn sky (drawn to wrap down), moving up this much of the
    // frame's height a second.
    double skyDriftPct = 0;
    bool backgroundMoves() const { return moving || skyDriftPct > 0; }
    scene::PictureFit fit = scene::PictureFit::Stretch;  // how the picture meets the frame
    uint32_t fitRgb = 0x000000;              // around a picture that fits
    std::string family;                      // an installed family, or a font file's absolute path
    float fontEmPx = 0;                      // the crawl's em height (a fraction of a pixel too)
    float letterSpacingEms = 0;              // added after each of its letters, shaped lines only
    // What its Chinese, Japanese and Korean are read in (see gfx::FontSpec::language), and
    // the opening's parts'; empty: told from the script of all their texts, shaped lines
    // only, unless it keeps version 1's layout.
    std::string language;
    // Typeset as scenes of format version 1 were: breaks as Unicode gives them (no widow
    // mended, Korean between syllables), justified lines in the measure without letter
    // spacing. (Its whole-pixel letter size is fontEmPx's.)
    bool version1Layout = false;
    float lineSpacing = 1;                   // its lines' height in the face's own, typeset only
    uint32_t colorRgb = 0xFFFF00;            // the crawl's text
    float outlineEms = 0;                    // an outline around its letters, in ems; 0: none
    uint32_t outlineRgb = 0x000000;
    // A drop shadow: offset across and down and blur, in ems (none while all are 0).
    float shadowXEms = 0, shadowYEms = 0, shadowBlurEms = 0;
    uint32_t shadowRgb = 0x000000;
    float shadowOpacity = 0.6f;
    bool hasShadow() const { return shadowXEms != 0 || shadowYEms != 0 || shadowBlurEms > 0; }
    float glowEms = 0;  // a glow around the letters, this far in ems; 0: none
    uint32_t glowRgb = 0xFFFF00;
    float glowStrength = 1;
    // The letters' fill from colorRgb to this (none: one colour), down each line or near to far.
    std::optional<uint32_t> gradientRgb;
    bool gradientAlongDepth = false;
    int32_t angleDeg = 35;
    crawl::LineAlign align = crawl::LineAlign::Center;
    long double minFilledHeightPx = crawl::kMinFilledHeightPx;
    // Lines shaped, in bidirectional order and with fallback faces (see gfx::FontSpec);
    // without it, laid out by the demo's rules.
    bool shaped = true;
    // Set as a typesetter sets it: letters keep their face's proportions near the bottom
    // edge (see crawl::uprightBlockWidth), lines aligned within the title-safe measure
    // (see typesetMeasure), justified gaps kept sane. Without it, by the demo's
    // rules: the block is as wide as the widest line, stretched across the trapezoid.
    bool typeset = true;
    // With `typeset`: lines wider than the measure are broken to it. Without, a text
    // wider than the measure is set smaller as a whole until it fits.
    bool wrapToWidth = true;
    crawl::Perspective perspective = crawl::Perspective::Curve;
    bool horizonFade = true;  // lines fade out toward the horizon
    // The opening's other parts, with their faces found and their colours settled.
    scene::IntroSettings intro;
    scene::TitleSettings title;
    scene::HeadingSettings headings;
};

// The part of a picture of `pictureWidth` × `pictureHeight` that a frame of `width` ×
// `height` shows under `fit`: for fill, the middle of it in the frame's shape (which is
// then stretched to the frame); all of it otherwise.
gfx::RectI shownPart(scene::PictureFit fit, int pictureWidth, int pictureHeight, int width, int height);

// Where the part shown goes in the frame: for fit, centred at the scale that shows all
// of it, proportions kept; the whole frame otherwise (tile excepted, drawn at its size).
gfx::RectI placedPicture(scene::PictureFit fit, int pictureWidth, int pictureHeight, int width, int height);

// The typesetter's layout: the title-safe share of the frame's width that lines are set
// within at the bottom edge, in the text's unwarped pixels; the ems of the text that
// measure holds; and the text's em height that follows, so that a text sets the same
// lines at every size and shape of frame.
inline constexpr double kSafeShare = 0.9;
// The product's depth, chosen by looking at both side by side at every shape. The plane
// keeps far lines larger, but foreshortens a letter that stands on the bottom edge by
// its height over the vanishing height (6% for a 21:9 frame's letters); the curve keeps
// the bottom line's letters within 2% of the face's proportions at every shape.
inline constexpr crawl::Perspective kProductPerspective = crawl::Perspective::Curve;
inline constexpr double kMeasureEms = 22;
// Legible at every angle: the perspective leans a letter's upright strokes by its
// distance from the middle over its height above the horizon's vanishing point (see
// crawl::sideSlope), so where that point sinks toward the bottom edge (steep angles,
// wide frames) the ends of a title-safe line would lean into streaks. There the measure
// narrows until they lean at most kMaxLean across a pixel for each pixel down (45°), and
// where it would then hold fewer than kLeastMeasureEms ems the letters are set smaller
// until it holds that many. Scenes of format version 1 (`titleSafeOnly`) keep the
// title-safe measure at every angle.
inline constexpr double kMaxLean = 1;
inline constexpr double kLeastMeasureEms = 12;
struct TypesetMeasure {
    double px = 0;    // the measure, in the text's unwarped pixels
    double ems = 0;   // the letter heights it holds
    float emPx() const { return std::max(1.0f, float(px / ems)); }
};
TypesetMeasure typesetMeasure(int width, int height, int32_t angleDeg, bool titleSafeOnly = false);

class FrameComposer {
public:
    // `fonts`: FontUse::Own for a composer made on one thread and drawn on another while
    // others draw too.
    explicit FrameComposer(ComposerSettings settings, crawl::FontUse fonts = crawl::FontUse::Shared);

    // For a composer made with FontUse::Own on a thread that is about to end: gives its
    // fonts up there and moves its Qt objects to `thread`, which draws with it from then
    // on (with the shared fonts).
    void handOverTo(QThread* thread);

    // Whether the frame's memory could be had; without it nothing is drawn.
    bool ready() const { return m_frame.hasImage(); }
    const ComposerSettings& settings() const { return m_settings; }
    const scene::OpeningPainter& opening() const { return m_opening; }
    // What was done to the text to set it and may not be what was wanted, a line each;
    // the opening's parts have theirs.
    const std::vector<scene::Diagnostic>& notes() const { return m_notes; }
    // Why the last frame could not be made, where it was not for want of memory: a video
    // as the picture that stopped being readable.
    const std::optional<std::string>& failure() const { return m_failure; }

    // The text's line height and block width (the same at every position).
    float lineHeight() const { return m_lineHeight; }
    float blockWidth() const { return m_blockWidth; }
    // Where the crawl's lines recede to, which the title recedes toward too.
    double horizonX() const { return m_horizonX; }
    double horizonY() const { return m_horizonY; }
    // How long the intro lasts before the crawl starts.
    double introSeconds() const;
    // How long the title is held after the intro, before it recedes and the crawl rises.
    double titleHoldSeconds() const;

    // Whether anything of the crawl is still to come or filled: the pass's end.
    scene::FilledAt filledAt();
    // The text's own position when the crawl (headings and text) has risen `position`.
    float textPosition(float position) const { return float(double(position) - m_textDelayPct); }
    // The text's lines at its own position, up to the last that can matter.
    crawl::CrawlGeometry textGeometryAt(float textPositionPct);
    // The text's lines with the crawl risen `position`; none while they are still below.
    crawl::CrawlGeometry geometryAt(float position);
    // Every line of the text at its own position.
    crawl::CrawlGeometry fullGeometryAt(float textPositionPct);
    // The text's measured block.
    gfx::SizeF measuredBlock();
    // The characters of the text and the opening's parts that the lines cannot draw: that
    // no installed face has, or with the demo's rules, that the chosen face lacks.
    std::u32string missingCharacters();

    // The backdrop alone, over `fillRgb` where there is no picture.
    const QImage& background(uint32_t fillRgb);
    // The part of the frame last drawn or composed that may differ from the backdrop
    // alone (the rest is the backdrop's exactly), and its rows.
    const gfx::DrawnArea& changedArea() const { return m_changed; }
    gfx::RowSpan changedRows() const { return m_changed.rows(); }
    // The crawl at `position` without the title, over `fillRgb`.
    QImage draw(float position, uint32_t fillRgb);
    // One frame of the opening: the intro on the backdrop, or the crawl with the title
    // receding over it.
    QImage compose(const scene::ExportFrame& moment, uint32_t fillRgb);

private:
    crawl::LineSettings lineSettings() const;
    std::shared_ptr<const gfx::Font> font() const;
    gfx::RectI frameRect() const { return {0, 0, m_settings.crawlWidth(), m_settings.crawlHeight()}; }

    std::vector<scene::Diagnostic> m_notes;
    ComposerSettings m_settings;
    crawl::FontUse m_fontUse;
    gfx::FontSpec m_font;
    crawl::LineRenderer m_lines;
    gfx::Bitmap m_frame;
    std::unique_ptr<gfx::Bitmap> m_picture;
    std::unique_ptr<MovingPictureFrames> m_moving;  // made on the first frame that needs it
    QImage m_drifted;  // the sky where it has drifted to
    // The camera's move after the pass: its picture fitted to the frame, and the frame seen.
    QImage m_endFrame, m_cameraFrame;
    QImage movedCamera(float share);
    std::optional<std::string> m_failure;
    void showPicture(const QImage& picture);
    void followMovingPicture(double seconds);
    scene::OpeningPainter m_opening;
    float m_lineHeight = 0, m_blockWidth = 0;
    float m_uprightWidth = 0;  // the typeset block's width
    // The width lines are aligned in: the title-safe measure, or for justified lines
    // broken by hand (a number of characters, or as written) their widest, so that the
    // lines a justified paragraph is broken into reach it.
    float m_measure = 0;
    // What the frame holds besides the backdrop it was last given (the picture, or a
    // fill colour), which only those rows need to be made again.
    static constexpr uint32_t kPictureBackdrop = 0xFF000000u;
    std::optional<uint32_t> m_backdrop;
    gfx::DrawnArea m_changed;
    gfx::DrawnArea m_changedBefore;  // the frame before's, while the backdrop is put back
    double m_textDelayPct = 0;
    double m_horizonX = 0, m_horizonY = 0;
};

// `missing` named for a person: up to ten of them, each with its code point (and itself,
// where it can be seen), "'x' U+0078, U+0301 and 3 more".
std::string namedCharacters(const std::u32string& missing);

} // namespace render
