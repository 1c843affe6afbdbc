// Crawl element: initialisation, inputs, the tick, the background and the handlers.
#include "crawl/obTrelvin.h"

#include "crawl/CrawlGeometry.h"
#include "crawl/LineRenderer.h"
#include "kit/Colors.h"
#include "kit/PaintBox.h"

#include <QCoreApplication>
#include <QPainter>

#include <cmath>

namespace crawl {

namespace {
// The demo's lines: code page 1251, centred, filled from 1.6 px.
const LineSettings kDemoLines{};
} // namespace

TOBTrelvin::TOBTrelvin(QWidget* parent) : kit::TOBWindowed(parent), m_renderer(std::make_unique<LineRenderer>()) {}

TOBTrelvin::~TOBTrelvin()
{
    // Timer is null when Init never ran. It is stopped before the members go, because m_renderer,
    // declared last, is destroyed ahead of Timer.
    if (Timer)
        Timer->stop();
}

uint32_t fillRgbOfFontColor(uint32_t color)
{
    // Pure red as a font colour, 0x000000FF, comes out as 0x00FF0000.
    return kit::swapRedAndBlue(color);
}

gfx::FontSpec fontSpecOf(const kit::TFontRec& rec, double screenScale)
{
    gfx::FontSpec wanted;
    wanted.family = rec.face;
    // The scale multiplies the dpi, not the finished height: 96 dpi at a scale of 1.5 is passed as
    // 144.
    wanted.heightPx = kit::fontHeightPx(rec.sizePt, kit::screenDpiY() * screenScale);
    wanted.bold = rec.style & kit::kFontBold;
    wanted.italic = rec.style & kit::kFontItalic;
    wanted.charset = rec.charset;
    wanted.color = rec.color;
    return wanted;
}

// Call once the settings are in place: PictureBitmap is made from Picture here alone. The control
// comes first because clientRect() is empty and screenScale() is 1 without it. The timer is left
// stopped; doEnabled starts it.
void TOBTrelvin::Init()
{
    auto* box = new kit::PaintBox(parentControl());
    setControl(box);
    initBase();
    // Qt paints every widget through its backing store and copies it to the window in
    // one piece; with the paint box opaque there is no erase to flicker.
    const gfx::RectI area = clientRect();
    BackBuffer = std::make_unique<gfx::Bitmap>();
    BackBuffer->setPixelRatio(screenScale());
    BackBuffer->setSize(area.width(), area.height());
    if (Picture) {
        PictureBitmap = std::make_unique<gfx::Bitmap>(1, 1);
        PictureBitmap->adopt(*Picture);
    }
    // Gives the buffer a background before the first tick, so an early paint has a frame to show.
    DrawBackground();
    box->setPaintHandler([this](QPainter& painter) { paint(painter); });
    box->setResizeHandler([this] { resized(); });
    Timer = std::make_unique<QTimer>();
    Timer->setInterval(kTickMs);
    Timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(Timer.get(), &QTimer::timeout, [this] { Tick(); });
}

// Starts the new text from the beginning of a pass. The old lines are wiped from the buffer at
// once, but no repaint is requested here.
void TOBTrelvin::doText(const kit::TData& value)
{
    Text = kit::DataToText(value);
    DrawBackground();
    Position = 0;
}

void TOBTrelvin::doAngle(const kit::TData& value)
{
    Angle = kit::DataToInt(value);
}

void TOBTrelvin::doEnabled(const kit::TData& value)
{
    // Before Init there is no timer, and the request is dropped. Stopping leaves Position alone,
    // so a later start resumes the pass. QTimer::start() on a running timer would restart its
    // countdown.
    if (Timer) {
        if (!kit::DataToBool(value))
            Timer->stop();
        else if (!Timer->isActive())  // a running timer keeps its period
            Timer->start();
    }
    invalidate();
}

double TOBTrelvin::screenScale() const
{
    const QWidget* box = control();
    return box != nullptr ? box->devicePixelRatioF() : 1.0;
}

gfx::RectI TOBTrelvin::clientRect() const
{
    const QWidget* box = control();
    if (box == nullptr)
        return {};
    const double scale = screenScale();
    // Rounds to the nearest pixel: 333 logical pixels at 1.25 are 416.25, so 416.
    return {0, 0, int(std::lround(box->width() * scale)), int(std::lround(box->height() * scale))};
}

// The background must be redrawn first: it wipes the last frame's lines and sets the canvas font
// that DrawLines reads.
void TOBTrelvin::Tick()
{
    Position = advancePosition(Position);
    DrawBackground();
    // A frame with no line filled ends the pass. Position is reset before onEnd fires, so whatever
    // a handler sets is not overwritten afterwards.
    if (!BackBuffer || !DrawLines(BackBuffer->canvas(), clientRect(), Text, float(Angle), Position)) {
        Position = 0;
        onEnd.fire(kit::TData{});
    }
    invalidate();
}

bool TOBTrelvin::DrawLines(gfx::Canvas& canvas, const gfx::RectI& rect, const std::string& text, float angle,
                           float position)
{
    return m_renderer->draw(canvas.font, canvas.bitmap().pixels(), rect, text, kDemoLines,
                            fillRgbOfFontColor(Font.color), angle, position);
}

CrawlGeometry TOBTrelvin::LinesGeometry(const gfx::Canvas& canvas, const gfx::RectI& rect, const std::string& text,
                                        float angle, float position, LineExtent extent)
{
    // Uses the same settings and canvas font as DrawLines, which keeps the two in agreement.
    return m_renderer->geometry(canvas.font, rect, text, kDemoLines, angle, position, extent);
}

void TOBTrelvin::DrawBackground()
{
    if (!BackBuffer)
        return;
    gfx::Bitmap& buffer = *BackBuffer;
    if (!Picture) {
        // Unlike the text colour, Color goes through resolveColor before its bytes are swapped.
        buffer.fillRect({0, 0, buffer.width(), buffer.height()}, kit::swapRedAndBlue(kit::resolveColor(Color)));
    } else if (PictureBitmap && Tile) {
        const gfx::RectI area = clientRect();
        const int pictureWidth = PictureBitmap->width(), pictureHeight = PictureBitmap->height();
        // One column and one row more than whole pictures fit; a picture of no size
        // has nothing to tile.
        if (control() != nullptr && pictureWidth > 0 && pictureHeight > 0) {
            // The extra column covers the remainder: 800 over 300 gives 2 + 1 = 3, at 0, 300 and
            // 600. When 600 divides evenly, the third starts just past the edge.
            const int columns = area.width() / pictureWidth + 1;
            const int rows = area.height() / pictureHeight + 1;
            for (int i = 0; i < columns; ++i) {
                for (int j = 0; j < rows; ++j)
                    buffer.draw(*PictureBitmap, i * pictureWidth, j * pictureHeight);
            }
        }
    } else if (PictureBitmap) {
        buffer.stretchDraw(*PictureBitmap, {0, 0, buffer.width(), buffer.height()}, &m_renderer->workers());
    }
    // Derived anew on each call, so a changed Font or screen scale reaches the next frame's text.
    buffer.canvas().font = fontSpecOf(Font, screenScale());
}

void TOBTrelvin::paint(QPainter& painter)
{
    // The buffer carries its pixel ratio, so it lands on the screen pixel for pixel.
    if (BackBuffer && BackBuffer->hasImage())
        painter.drawImage(QPointF(0, 0), BackBuffer->image());
}

// Position is kept, and the lines return at the new size with the next Tick.
void TOBTrelvin::resized()
{
    if (!BackBuffer || control() == nullptr)
        return;
    const gfx::RectI area = clientRect();
    BackBuffer->setPixelRatio(screenScale());
    BackBuffer->setSize(area.width(), area.height());
    DrawBackground();
}

void TOBTrelvin::invalidate()
{
    QWidget* box = control();
    // update() only queues a repaint, so several calls before it runs cost one paint.
    if (box != nullptr && !QCoreApplication::closingDown())
        box->update();
}

} // namespace crawl
