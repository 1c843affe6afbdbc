// The crawl's line renderer: every line of a text warped onto its trapezoid and filled,
// its work shared with a helper thread, and what stays the same from frame to frame kept.
#pragma once

#include "crawl/CrawlGeometry.h"
#include "crawl/LineAlign.h"
#include "gfx/DrawnArea.h"
#include "gfx/Font.h"
#include "gfx/Perspective.h"
#include "gfx/PixelSpan.h"
#include "gfx/Rasterizer.h"
#include "gfx/WorkShare.h"
#include "gfx/WorkerPair.h"
#include "kit/Cp1251.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace crawl {

// What the element's settings make of its lines: how the text is encoded, where each
// line sits in the block, and the smallest warped height that is filled.
struct LineSettings {
    kit::TextEncoding encoding = kit::TextEncoding::Cp1251;
    LineAlign align = LineAlign::Center;
    long double minFilledHeightPx = kMinFilledHeightPx;
    // Lines fade out toward the horizon (see horizonOpacity) instead of vanishing at
    // full strength once they are too thin to fill.
    bool horizonFade = false;
    Perspective perspective = Perspective::Curve;
    // A block whose width is set, not measured: the lines keep their letters' proportions
    // in it (see bottomScale), each aligned within `measure` in its middle, and a justified
    // line's gaps grow by at most `maxGapGrowth` each, its letters by at most
    // `maxLetterGrowth` (see alignLine). Unset: the block is as wide as the
    // widest line, which spans the whole trapezoid (the demo's rules).
    struct SetBlock {
        float width = 0;
        float measure = 0;
        float maxGapGrowth = INFINITY;
        float maxLetterGrowth = 0;  // then each space between two letters, at most
        float lineSpacing = 1;      // each line this many times the face's own height, its letters in the middle
        friend bool operator==(const SetBlock&, const SetBlock&) = default;
    };
    std::optional<SetBlock> setBlock;
    // An outline around every letter, `widthPx` wide in the block's unwarped pixels, in
    // `rgb` (0x00RRGGBB), drawn in the plane under the letters: it foreshortens and fades
    // toward the horizon with them.
    struct Outline {
        float widthPx = 0;
        uint32_t rgb = 0;
        friend bool operator==(const Outline&, const Outline&) = default;
    };
    std::optional<Outline> outline = {};
    // A drop shadow under the letters (and their outline): the same shapes moved by
    // (`dxPx`, `dyPx`) in the plane, softened by `blurPx` (a Gaussian's deviation, both in
    // the block's unwarped pixels, so that it foreshortens with the line), laid on in
    // `rgb` at `opacity` before any letter is filled.
    struct Shadow {
        float dxPx = 0, dyPx = 0, blurPx = 0;
        uint32_t rgb = 0;
        float opacity = 0.6f;
        friend bool operator==(const Shadow&, const Shadow&) = default;
    };
    std::optional<Shadow> shadow = {};
    // A glow around the letters (and their outline): the same shapes softened by a
    // Gaussian reaching about `radiusPx` (unwarped, as the shadow's), laid on in `rgb`,
    // their coverage times `strength` (above 1 it is brighter near the letters), after the
    // shadow and before the letters.
    struct Glow {
        float radiusPx = 0;
        uint32_t rgb = 0;
        float strength = 1;
        friend bool operator==(const Glow&, const Glow&) = default;
    };
    std::optional<Glow> glow = {};
    // The letters' fill runs from the drawn colour to `toRgb`: down each line (from its
    // top to its foot, as the line is drawn) or, `alongDepth`, over the plane from the
    // nearest lines (at the frame's foot) to the farthest (at the horizon).
    struct Gradient {
        uint32_t toRgb = 0;
        bool alongDepth = false;
        friend bool operator==(const Gradient&, const Gradient&) = default;
    };
    std::optional<Gradient> gradient = {};
};

// How opaque a line `heightPx` high is drawn with the horizon fade: nothing at the
// smallest filled height, rising smoothly to whole at kHorizonFadeHeights times it.
inline constexpr float kHorizonFadeHeights = 5;
float horizonOpacity(float heightPx, long double minFilledHeightPx);

// Where a renderer's fonts come from: the process's shared ones, or copies of its own
// (for a renderer that works on another thread while others draw).
enum class FontUse { Shared, Own };

class LineRenderer {
public:
    explicit LineRenderer(FontUse fonts = FontUse::Shared) : m_fontUse(fonts) {}

    // Where each line of `text` lands for the frame, and the result, without drawing.
    CrawlGeometry geometry(const gfx::FontSpec& wanted, const gfx::RectI& rect, const std::string& text,
                           const LineSettings& settings, float angle, float position, LineExtent extent);

    // Fills the lines of `text` into `target` in `rgb` (0x00RRGGBB) and tells whether at
    // least one was filled.
    bool draw(const gfx::FontSpec& wanted, const gfx::PixelSpan& target, const gfx::RectI& rect,
              const std::string& text, const LineSettings& settings, uint32_t rgb, float angle, float position);

    // What the last draw() may have changed: each line's box, and the rows of its colour
    // glyphs.
    const gfx::DrawnArea& drawnArea() const { return m_drawn; }

    // Drops the fonts of a renderer made with FontUse::Own, on the thread that made them
    // (Qt's faces belong to the thread that loads them); it draws with the shared ones
    // from then on, its measurements kept.
    void releaseOwnFonts();

    // The helper thread, which the element also lends to the picture copy.
    gfx::WorkerPair& workers() { return m_workers; }

private:
    // A line's glyph outlines, each with its origin relative to the line's top centre.
    using LineLayout = std::vector<std::pair<const gfx::Polyline*, gfx::PointF>>;
    // A line's colour glyphs, placed the same way.
    using ColourLayout = std::vector<std::pair<const gfx::ColourGlyph*, gfx::PointF>>;

    // What depends on the text, its encoding, its alignment and the font alone: its lines,
    // its measured block and each line's layout, made when first needed. Checked once per
    // frame.
    struct TextCache {
        std::weak_ptr<const gfx::Font> font;
        gfx::FontSpec asked;  // what `font` was made for
        std::string text;
        kit::TextEncoding encoding = kit::TextEncoding::Cp1251;
        LineAlign align = LineAlign::Center;
        std::optional<LineSettings::SetBlock> setBlock;
        float outlineWidthPx = 0;
        std::vector<std::string_view> lines;  // into `text`
        std::optional<gfx::SizeF> block;
        std::vector<std::optional<LineLayout>> layouts;
        std::vector<std::optional<LineLayout>> outlines;  // each line's letters grown by the outline's width
        std::vector<gfx::Polyline> outlineShapes;         // what those layouts point at, a shape a line
        std::vector<ColourLayout> colours;  // beside each laid-out line
        std::vector<std::optional<Direction>> directions;  // each line's paragraph's, once judged
    };

    // One line on its way to the target: its warp, its glyphs and where its top centre
    // goes, and the edges they become.
    struct LineWork {
        gfx::ProjectiveMap map;
        const LineLayout* glyphs = nullptr;
        const LineLayout* outlined = nullptr;  // with an outline: its letters grown, filled first
        const ColourLayout* colours = nullptr;
        float opacity = 1;
        uint32_t rgb = 0;  // its fill's colour: the drawn one, or its depth's on a gradient
        float top = 0, foot = 0;  // the rows its box's top and foot land on
        gfx::PointF topCentre;
        float screenScale = 1;  // the line's height on screen over its height in the block
        gfx::EdgeList edges;
        gfx::EdgeList outlineEdges;
    };

    // One frame's shared state while both threads work on it.
    struct FrameJob {
        const CrawlGeometry& geometry;
        const gfx::Font& font;
        const gfx::PixelSpan& target;
        uint32_t rgb;
        const LineSettings& settings;
        float nearScale;  // a line's scale at the bottom edge, where a depth gradient starts
        gfx::IndexFeed lines;  // lines laid out, ready for their edges
        gfx::DoneCount built;  // lines whose edges are made
        gfx::IndexFeed soft;   // the soft layers' pieces (a line's shadow or glow), ready to soften
        gfx::DoneCount softened;
        gfx::IndexFeed bands;  // bands of rows, ready to fill
        std::atomic<bool> failed{false};  // a part has given up: nobody waits for it
    };

    std::shared_ptr<const gfx::Font> fontFor(const gfx::FontSpec& wanted);
    void follow(const std::shared_ptr<const gfx::Font>& font, const gfx::FontSpec& wanted, const std::string& text,
                const LineSettings& settings);
    bool endsParagraph(size_t index) const;
    Direction paragraphDirection(const gfx::Font& font, size_t index);
    gfx::SizeF block(const gfx::Font& font);
    const LineLayout& lineLayout(const gfx::Font& font, size_t index);
    const LineLayout& outlineLayout(const gfx::Font& font, size_t index);

    // The stages of a frame, in order; see draw().
    void layOutLines(FrameJob& job);
    void buildEdges(FrameJob& job, int part);
    void cutIntoBands(FrameJob& job);
    void fillBands(FrameJob& job, int part);
    void paintColourGlyphs(FrameJob& job);
    // The shadow and the glow, under every letter: each line's softened by either part
    // (softenLayers), then laid on band by band before the band's letters (laySoftRows).
    size_t softLayerCount(const FrameJob& job) const;
    void softenLayers(FrameJob& job, int part);
    void laySoftRows(const FrameJob& job, int begin, int end, int part);
    void noteDrawnArea(FrameJob& job);
    void buildLineEdges(LineWork& work, std::vector<gfx::PointF>& mapped, int width, int height);
    // `glyphs` carried by the line's warp, moved by `shift` in the plane first; on the
    // frame, then times `scale`.
    static void addGlyphEdges(const LineWork& work, const LineLayout& glyphs, std::vector<gfx::PointF>& mapped,
                              gfx::EdgeList& edges, gfx::PointF shift = {0, 0}, float scale = 1);

    FontUse m_fontUse;
    gfx::FontSpec m_ownAsked;  // with FontUse::Own, the face last asked for and our copy of it
    std::shared_ptr<const gfx::Font> m_ownFont;
    TextCache m_cache;
    // Working storage kept between frames, so that a frame allocates nothing: the lines
    // being drawn, and for each of the two parts a buffer of warped points and a
    // rasteriser; the cost of each row and the bands cut from it.
    std::vector<LineWork> m_lines;
    std::vector<gfx::PointF> m_mapped[2];
    gfx::Rasterizer m_rasterizers[2];
    std::vector<double> m_rowCost;
    // A line's shadow or glow, softened: its coverage (0 to 255) over its box, and how it
    // is laid on.
    // A wide softening is made at half the frame's resolution (its 2 x 2 pixels' mean, which
    // the blur leaves no trace of) and laid on from there: `half`, and `left`, `top`,
    // `across` and `down` count half pixels then.
    struct SoftPiece {
        int left = 0, top = 0, across = 0, down = 0;
        bool half = false;
        std::vector<uint16_t> cover;
        // The whole pixels it lies on (a half-resolution one, twice its count of half
        // pixels), not past a `width` × `height` frame.
        gfx::RectI whole(int width, int height) const
        {
            const int scale = half ? 2 : 1;
            return {scale * left, scale * top, std::min(width, scale * (left + across)), std::min(height, scale * (top + down))};
        }
        uint32_t rgb = 0;
        float gain = 0;  // coverage times this, at most whole
    };
    std::vector<SoftPiece> m_soft;  // the shadow's lines, then the glow's
    // Each part's working storage for the soft layers: its coverage in the red channel of a
    // frame-sized picture, the edges and a spare for the passes.
    struct SoftScratch {
        std::vector<uint32_t> pixels;
        gfx::EdgeList edges;
        std::vector<uint16_t> spare;
        std::vector<int> sums;
        std::vector<uint16_t> row;  // a half-resolution piece's row, made whole
    };
    SoftScratch m_softScratch[2];
    std::vector<int> m_bandEnds;  // one past the last row of each band
    gfx::DrawnArea m_drawn;
    gfx::WorkerPair m_workers;
};

} // namespace crawl
