// The crawl element: a text rising in perspective over a picture, one frame per timer tick.
#pragma once

#include "crawl/CrawlGeometry.h"
#include "gfx/Bitmap.h"
#include "gfx/Font.h"
#include "kit/Cp1251.h"
#include "kit/TLink.h"
#include "kit/obWindowed.h"

#include <QImage>
#include <QTimer>

#include <cstdint>
#include <memory>
#include <string>

class QPainter;

namespace crawl {

class LineRenderer;

// A picture handed to the element; null for none.
using PictureHandle = std::shared_ptr<const QImage>;

inline constexpr int kTickMs = 30;

class TOBTrelvin : public kit::TOBWindowed {
public:
    explicit TOBTrelvin(QWidget* parent);
    ~TOBTrelvin() override;

    std::unique_ptr<gfx::Bitmap> BackBuffer;     // the frame being composed
    std::unique_ptr<gfx::Bitmap> PictureBitmap;  // the picture, when there is one
    std::unique_ptr<QTimer> Timer;               // drives the crawl
    float Position = 0;                          // percent of the crawl area's height
    std::string Text;                            // code page 1251, lines split by CR LF
    PictureHandle Picture;                       // none selects a plain fill with Color
    bool Tile = false;                           // tile the picture instead of stretching it
    int32_t Angle = 0;                           // perspective angle in degrees
    kit::TEvent onEnd;                           // a pass has ended

    void Init();

    void doText(const kit::TData& value);
    void doAngle(const kit::TData& value);
    void doEnabled(const kit::TData& value);

    // Redraws the whole background into BackBuffer and gives its canvas the control's
    // font; draws no text and invalidates nothing.
    void DrawBackground();

    // Draws the crawl's lines into `canvas` and tells whether it filled at least one.
    bool DrawLines(gfx::Canvas& canvas, const gfx::RectI& rect, const std::string& text, float angle,
                   float position);

    // Where DrawLines puts each line of `text` on `canvas`, and its result, without
    // drawing anything.
    CrawlGeometry LinesGeometry(const gfx::Canvas& canvas, const gfx::RectI& rect, const std::string& text,
                                float angle, float position, LineExtent extent = LineExtent::All);

    // One step of the animation, as the timer runs it.
    void Tick();

    // The control's client area in screen pixels, the unit the crawl is drawn in: on a
    // scaled desktop the frame is made at the screen's resolution, so it stays sharp.
    gfx::RectI clientRect() const;
    // Screen pixels per logical pixel of the control (1 on an unscaled desktop).
    double screenScale() const;

private:
    void paint(QPainter& painter);
    void resized();
    void invalidate();

    std::unique_ptr<LineRenderer> m_renderer;
};

// The fill colour for a font colour 0x00BBGGRR: its low three bytes as 0x00RRGGBB. A
// top byte that would name a system colour is ignored, not looked up.
uint32_t fillRgbOfFontColor(uint32_t color);

// The canvas font that the control's font record gives, for a canvas of `screenScale`
// screen pixels per logical pixel: the points-to-pixels rule at the screen's real dpi
// (times `screenScale`, which need not be whole).
gfx::FontSpec fontSpecOf(const kit::TFontRec& rec, double screenScale = 1);

} // namespace crawl
