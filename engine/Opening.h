// The parts of an opening around the crawl (scene/Parts.h): what each shows at a given
// time, and how to draw it onto a frame.
#pragma once

#include "scene/Diagnostic.h"
#include "scene/Parts.h"

#include "crawl/CrawlGeometry.h"
#include "gfx/Rasterizer.h"
#include "gfx/TextOutline.h"

#include <QImage>
#include <QPainterPath>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QSvgRenderer;
class QThread;

namespace scene {

// How opaque the intro line is `seconds` after the opening starts: rising over the
// fade-in, 1 while held, falling over the fade-out, 0 before and after.
double introOpacity(const IntroSettings& intro, double seconds);

// Where the title is `seconds` after it first shows (its hold, then the crawl): its size as a share of its
// starting size, the centre it is drawn around, and how opaque it is. It recedes at a
// steady speed, so its size falls as 1 / (1 + k·t), and its centre slides from the
// frame's middle toward `horizon` in proportion to its size; it fades over the last
// fifth of its time. Over its hold it keeps its start. None once it is gone.
struct TitlePlacement {
    double scale = 1;
    double centreX = 0, centreY = 0;
    double opacity = 1;
};
std::optional<TitlePlacement> titleAt(const TitleSettings& title, double seconds, int width, int height,
                                      double horizonX, double horizonY);

// The horizon of a crawl's layout: the point every line approaches as it rises.
void crawlHorizon(const crawl::CrawlGeometry& geometry, int height, double& x, double& y);

// How far the text starts below the headings, in percent of the crawl's height: the
// headings' heights and one empty text line after them.
double headingsOffsetPct(const HeadingSettings& headings, float lineHeight, int height);

// A part's lines as drawn: their outlines, and the glyphs among them that are pictures
// (colour emoji), in the same coordinates.
struct PartOutline {
    QPainterPath path;
    std::vector<gfx::TextOutline::Picture> pictures;
    // With an outline: the letters grown by its width all round, filled under them.
    QPainterPath grown;
    double emPx = 0;  // its letters' height, in its own units: what a look's percentages are of
    // Carried by `transform` (moves and scales).
    PartOutline mapped(const QTransform& transform) const;
    QRectF bounds() const;
};

// Draws the opening's parts onto frames. Fonts, paths and pictures are made once.
class OpeningPainter {
public:
    OpeningPainter(IntroSettings intro, TitleSettings title, HeadingSettings headings, int width, int height);
    ~OpeningPainter();

    // Moves what draws an SVG title to `thread`, which draws the title from then on.
    void moveToThread(QThread* thread);

    // The crawl's depth, which the headings share.
    void setPerspective(crawl::Perspective perspective) { m_perspective = perspective; }
    // Breaks each heading wider than `measure` (for a text whose lines are `lineHeight`
    // high) into lines that fit, between words; a word wider than it alone is drawn
    // smaller to fit, its proportions kept.
    void wrapHeadings(float lineHeight, double measure);

    // Empty when the title image can be read (or there is none), else why not.
    const std::string& error() const { return m_error; }
    // What was done to make a part fit and may not be what was wanted, a line each.
    const std::vector<Diagnostic>& notes() const { return m_notes; }

    bool hasIntro() const { return !m_intro.text.empty(); }
    bool hasTitle() const { return !m_title.text.empty() || !m_title.imageFile.empty(); }
    bool hasHeadings() const { return !m_headings.lines.empty(); }
    const IntroSettings& intro() const { return m_intro; }
    const TitleSettings& title() const { return m_title; }
    const HeadingSettings& headings() const { return m_headings; }

    // Each drawing gives the rows it may have changed.
    gfx::RowSpan drawIntro(QImage& frame, double opacity);
    gfx::RowSpan drawTitle(QImage& frame, const TitlePlacement& placement);
    // The headings above a crawl's text, whose lines are `lineHeight` high and whose block
    // is `blockWidth` wide, risen `textPositionPct`; the crawl's frame fills the image.
    // They move and warp with the text, are filled by the same rule and, with
    // `horizonFade`, fade toward the horizon as its lines do.
    gfx::RowSpan drawHeadings(QImage& frame, float lineHeight, float blockWidth, float textPositionPct, float angle,
                              long double minFilledHeightPx, bool horizonFade = false);

    // For each heading, whether it is filled and wholly in the frame.
    std::vector<bool> readableHeadings(float lineHeight, float blockWidth, float textPositionPct, float angle,
                                       long double minFilledHeightPx) const;
    // Where each heading lands, as a text line does (for captions).
    std::vector<crawl::LineGeometry> headingLines(float lineHeight, float blockWidth, float textPositionPct,
                                                  float angle, long double minFilledHeightPx) const;

private:
    struct PlacedHeading {
        crawl::LineGeometry geometry;
    };
    // The heading `index`'s shadow and glow, carried by `warp` (drawn `screenScale` times
    // its own size), under its letters.
    gfx::RowSpan layHeadingSoftLayers(size_t index, const QTransform& warp, double screenScale, float opacity,
                                      const gfx::PixelSpan& target);
    std::vector<PlacedHeading> placeHeadings(float lineHeight, float blockWidth, float textPositionPct, float angle,
                                             long double minFilledHeightPx) const;

    IntroSettings m_intro;
    TitleSettings m_title;
    HeadingSettings m_headings;
    int m_width, m_height;
    std::string m_error;
    std::vector<Diagnostic> m_notes;
    std::vector<PartOutline> m_introLines;
    PartOutline m_titlePath;  // the title text at its starting size, centred on 0, 0
    QImage m_titleImage;       // a picture title, at its starting size
    std::unique_ptr<QSvgRenderer> m_titleSvg;
    QSizeF m_titleSize;        // the title's size at its start
    float m_headingLineHeight = -1;  // the text line height the heading paths were made for
    std::vector<PartOutline> m_headingPaths;
    std::vector<QList<QPolygonF>> m_headingOutlines;  // the paths flattened
    std::vector<QList<QPolygonF>> m_headingGrown;     // their outlines' grown letters, flattened
    gfx::Rasterizer m_rasterizer;
    // The headings' shadows and glows: each one's coverage, and the passes' storage.
    std::vector<uint32_t> m_softPixels;
    std::vector<uint16_t> m_softCover, m_softSpare;
    std::vector<int> m_softSums;
    std::vector<gfx::PointF> m_warpedPoints;
    std::vector<uint32_t> m_contourEnds;
    std::vector<float> m_headingWidths;
    double m_headingMeasure = 0;  // set by wrapHeadings: the widest a heading is drawn
    crawl::Perspective m_perspective = crawl::Perspective::Curve;
};

} // namespace scene
