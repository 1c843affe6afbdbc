// The crawl element on an offscreen form: its inputs, its tick, its background and its frames.
#include "crawl/CrawlGeometry.h"
#include "crawl/DemoCrawl.h"
#include "crawl/LineRenderer.h"
#include "crawl/obTrelvin.h"
#include "kit/Cp1251.h"
#include "kit/Resources.h"
#include "kit/TLink.h"
#include "kit/TextLines.h"

#include <QCoreApplication>
#include <QWidget>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>
#include <cmath>
#include <functional>
#include <limits>
#include <thread>

// Allocations left before one fails (on whichever thread asks next); below 0, none fails.
// Only the out-of-memory test sets it.
std::atomic<long> g_allocationsBeforeFailure{-1};

// Stands in for the global allocator so that a chosen allocation can fail. A count of 3 lets three
// requests through and fails the fourth; that one takes the count to -1, after which requests
// succeed again. The subtraction is atomic, so when two threads ask at once only the one that sees
// 0 throws.
void* operator new(std::size_t size)
{
    if (g_allocationsBeforeFailure.load() >= 0 && g_allocationsBeforeFailure.fetch_sub(1) == 0)
        throw std::bad_alloc();
    // malloc(0) may return null, which would look like exhausted memory, so at least one byte is
    // requested.
    if (void* block = std::malloc(size > 0 ? size : 1))
        return block;
    throw std::bad_alloc();
}
// Blocks come from malloc above, so both forms of delete have to hand them to free.
void operator delete(void* block) noexcept
{
    std::free(block);
}
void operator delete(void* block, std::size_t) noexcept
{
    std::free(block);
}

using crawl::TOBTrelvin;
using kit::TData;

namespace {

// Receives the crawl's end event and counts it. The count runs on over every element a test makes.
struct EndCounter {
    int count = 0;
    void doCount(const TData&) { ++count; }
};

// A form window with one crawl element set up as the demo sets up its own.
class CrawlFixture : public ::testing::Test {
protected:
    void SetUp() override { kit::DeliveryGate::open(); }
    // Runs before the fixture's members are destroyed, so the gate is already closed while the
    // element and form go away.
    void TearDown() override { kit::DeliveryGate::close(); }

    // Inputs are set before Init, which builds the timer and buffers from them; onEnd is connected
    // after it, so only later events are counted. A second call replaces the form and the element,
    // which leaves references from an earlier call dangling.
    TOBTrelvin& makeCrawl(int width, int height, crawl::PictureHandle picture, std::string text)
    {
        form = std::make_unique<QWidget>();
        form->resize(width, height);
        element = std::make_unique<TOBTrelvin>(form.get());
        element->Width = width;
        element->Height = height;
        element->Font = crawl::demo::kFont;
        element->Picture = std::move(picture);
        element->Text = std::move(text);
        element->Angle = crawl::demo::kAngleDeg;
        element->Init();
        element->onEnd.set(kit::linkTo<&EndCounter::doCount>(ends, 0));
        return *element;
    }

    static crawl::PictureHandle demoPicture()
    {
        return std::make_shared<const QImage>(kit::loadBitmapResource("BITMAP0"));
    }

    // Draws the background into the element's own buffer and so overwrites the frame there. A test
    // that still needs the frame has to copy it first. The result is a copy too, as later drawing
    // would otherwise change it.
    static QImage background(TOBTrelvin& crawl)
    {
        crawl.DrawBackground();
        return crawl.BackBuffer->image().copy();
    }

    // Members are destroyed from the last to the first: the element goes before the form it sits
    // on, and the counter outlives the element whose event points to it.
    EndCounter ends;
    std::unique_ptr<QWidget> form;
    std::unique_ptr<TOBTrelvin> element;
};

// Accepts a point inside a convex quad or within margin of its border. For a square from 0 to 10,
// the point (5, -1) gives -10 against the top edge and is outside, but lies 1 from it and passes
// with a margin of 1.
bool isInsideExpandedQuad(const gfx::Quad& q, double x, double y, double margin)
{
    // Lower right comes before lower left so that the corners walk around the edge; in the quad's
    // own order two sides would cross.
    const gfx::PointF ring[4] = {q.upperLeft, q.upperRight, q.lowerRight, q.lowerLeft};
    bool inside = true;
    double nearest = 1e18;
    for (int i = 0; i < 4; ++i) {
        const gfx::PointF a = ring[i], b = ring[(i + 1) % 4];
        const double ex = b.x - a.x, ey = b.y - a.y;
        // With y pointing down and the ring running clockwise on screen, a negative cross product
        // means the point is on the outer side of this edge.
        if (ex * (y - a.y) - ey * (x - a.x) < 0)
            inside = false;
        const double len2 = ex * ex + ey * ey;
        // An edge of no length counts as its starting point, and the clamp keeps the nearest point
        // between the edge's ends.
        const double t = len2 > 0 ? std::clamp(((x - a.x) * ex + (y - a.y) * ey) / len2, 0.0, 1.0) : 0;
        nearest = std::min(nearest, std::hypot(x - (a.x + t * ex), y - (a.y + t * ey)));
    }
    return inside || nearest <= margin;
}

} // namespace

TEST_F(CrawlFixture, AfterInitTheCrawlIsStoppedOnItsBackground)
{
    TOBTrelvin& crawl = makeCrawl(384, 261, demoPicture(), kit::LoadTextResource("Str1"));
    ASSERT_TRUE(crawl.Timer);
    EXPECT_FALSE(crawl.Timer->isActive());
    EXPECT_EQ(crawl.Timer->interval(), 30);
    EXPECT_EQ(crawl.Position, 0);
    EXPECT_EQ(crawl.BackBuffer->width(), 384);
    EXPECT_EQ(crawl.BackBuffer->height(), 261);
    EXPECT_EQ(crawl.PictureBitmap->width(), 1133);
    // Copied first, because background() draws into the same buffer and the comparison would
    // otherwise be of the buffer with itself.
    const QImage shown = crawl.BackBuffer->image().copy();
    EXPECT_EQ(shown, background(crawl)) << "no text before the first tick";
}

TEST_F(CrawlFixture, TickSequence)
{
    TOBTrelvin& crawl = makeCrawl(384, 261, demoPicture(), kit::LoadTextResource("Str1"));
    crawl.Tick();
    EXPECT_FLOAT_EQ(crawl.Position, 0.3f) << "the first frame is drawn at 0.3";
    EXPECT_EQ(ends.count, 0) << "the lines below the bottom edge still count as filled";

    // A tick moves the position, draws, and learns from the drawing whether any line was filled.
    // Here none is, so the position returns to 0 and the end event fires once; the next tick
    // begins a new pass at 0.3.
    crawl.Position = 1000;  // far past the end of the pass
    crawl.Tick();
    EXPECT_EQ(crawl.Position, 0) << "a pass that drew nothing ends at 0, not 0.3";
    EXPECT_EQ(ends.count, 1);
    crawl.Tick();
    EXPECT_FLOAT_EQ(crawl.Position, 0.3f);
    EXPECT_EQ(ends.count, 1);
}

// With no lines nothing can be filled, so each tick is a complete pass: the position stays at 0
// and the event fires every time.
TEST_F(CrawlFixture, AnEmptyTextEndsEveryTick)
{
    TOBTrelvin& crawl = makeCrawl(384, 261, demoPicture(), "");
    for (int i = 1; i <= 3; ++i) {
        crawl.Tick();
        EXPECT_EQ(crawl.Position, 0);
        EXPECT_EQ(ends.count, i);
    }
}

TEST_F(CrawlFixture, InputsWhileStoppedAndRunning)
{
    TOBTrelvin& crawl = makeCrawl(384, 261, demoPicture(), kit::LoadTextResource("Str1"));
    // Both rounds use the same element, so the second starts with the text and angle the first
    // left behind.
    for (const bool running : {false, true}) {
        SCOPED_TRACE(running ? "running" : "stopped");
        crawl.doEnabled(TData::fromInt(running ? 1 : 0));
        EXPECT_EQ(crawl.Timer->isActive(), running);
        // No events are processed in this test, so even a running timer does not fire and these
        // calls are the only ticks.
        crawl.Tick();
        crawl.Tick();

        const QImage frame = crawl.BackBuffer->image().copy();
        crawl.doAngle(TData::fromText("50"));
        EXPECT_EQ(crawl.Angle, 50);
        EXPECT_EQ(crawl.BackBuffer->image(), frame) << "a new angle waits for the next tick";

        crawl.doText(TData::fromText("new\r\ntext\r\n"));
        EXPECT_EQ(crawl.Text, "new\r\ntext\r\n");
        EXPECT_EQ(crawl.Position, 0) << "the new text starts from the bottom";
        // The buffer is redrawn by doText itself, without waiting for a tick, but with no lines on
        // it.
        const QImage afterText = crawl.BackBuffer->image().copy();
        EXPECT_EQ(afterText, background(crawl)) << "the background alone";
        EXPECT_EQ(crawl.Timer->isActive(), running) << "doText neither starts nor stops";
    }
    crawl.doEnabled(TData{});  // kind none reads as true
    EXPECT_TRUE(crawl.Timer->isActive());
    crawl.doEnabled(TData::fromInt(0));
    EXPECT_FALSE(crawl.Timer->isActive());
    // A value of kind none reads as 0 here, though doEnabled above takes it as true.
    crawl.doAngle(TData{});
    EXPECT_EQ(crawl.Angle, 0);
    // A number given as text arrives as its decimal digits.
    crawl.doText(TData::fromInt(-3));
    EXPECT_EQ(crawl.Text, "-3");
}

TEST_F(CrawlFixture, ResumesWhereItStopped)
{
    TOBTrelvin& crawl = makeCrawl(384, 261, demoPicture(), kit::LoadTextResource("Str1"));
    for (int i = 0; i < 5; ++i)
        crawl.Tick();
    crawl.doEnabled(TData::fromInt(0));
    const float stoppedAt = crawl.Position;
    crawl.doEnabled(TData::fromInt(1));
    crawl.Tick();
    // One step on from where it stopped: neither disabling nor enabling touches the position.
    EXPECT_FLOAT_EQ(crawl.Position, crawl::advancePosition(stoppedAt));
}

// Counts the paint events that reach a widget.
struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The comparison adds 1 for a paint event and 0 for any other.
        paints += event->type() == QEvent::Paint;
        // Returning false lets the event go on to the widget, which still has to paint itself.
        return false;
    }
};

// Which inputs ask for a repaint, and what a tick leaves on screen: the background and
// then the lines at the new position, exactly as DrawLines draws them there.
TEST_F(CrawlFixture, WhatInvalidatesAndWhatATickShows)
{
    TOBTrelvin& crawl = makeCrawl(384, 261, demoPicture(), kit::LoadTextResource("Str1"));
    // A hidden widget gets no paint events, so the form has to be on screen before any are
    // counted.
    form->show();
    QWidget* box = crawl.control();
    PaintCounter counter;
    box->installEventFilter(&counter);
    // Lets the paints caused by showing the form pass before the first input is tried.
    QCoreApplication::processEvents();
    struct Row {
        const char* shows;
        std::function<void()> input;
        bool repaints;
    };
    // The first three inputs change state or the buffer without asking for a repaint. doEnabled
    // asks for one even when it stops a crawl that was not running.
    const Row rows[] = {
        {"doText", [&] { crawl.doText(TData::fromText(kit::LoadTextResource("Str1"))); }, false},
        {"doAngle", [&] { crawl.doAngle(TData::fromInt(40)); }, false},
        {"DrawBackground", [&] { crawl.DrawBackground(); }, false},
        {"doEnabled", [&] { crawl.doEnabled(TData::fromInt(0)); }, true},
        {"Tick", [&] { crawl.Tick(); }, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.shows);
        counter.paints = 0;
        row.input();
        // Repaint requests are queued, so they reach the counter only when events are processed.
        QCoreApplication::processEvents();
        EXPECT_EQ(counter.paints > 0, row.repaints);
    }

    crawl.Position = 40;
    crawl.Tick();
    // Converted to the buffer's pixel format so that the images can be compared directly.
    const QImage shown = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const float position = crawl.Position;
    // Builds the expected frame by hand in the same buffer, background first and then the lines at
    // the position the tick arrived at. The screen image was taken before this and is not
    // affected.
    crawl.DrawBackground();
    crawl.DrawLines(crawl.BackBuffer->canvas(), crawl.clientRect(), crawl.Text, float(crawl.Angle), position);
    EXPECT_FLOAT_EQ(position, crawl::advancePosition(40));
    EXPECT_EQ(shown, crawl.BackBuffer->image());
}

TEST_F(CrawlFixture, EnablingARunningTimerKeepsItsPeriod)
{
    TOBTrelvin& crawl = makeCrawl(384, 261, demoPicture(), kit::LoadTextResource("Str1"));
    crawl.doEnabled(TData::fromInt(1));
    // About 10 of the 30 ms should remain after this sleep, while a restarted timer would show
    // nearly 30. A longer sleep on a busy machine only lowers the remainder, so the test does not
    // fail for being slow.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    crawl.doEnabled(TData::fromInt(1));
    EXPECT_LT(crawl.Timer->remainingTime(), 25) << "started again, it would wait the whole 30 ms";
}

TEST_F(CrawlFixture, BackgroundModes)
{
    // Red holds the column and green the row, so a pixel's colour tells which place in the picture
    // it came from.
    QImage gradient(100, 80, QImage::Format_RGB32);
    for (int y = 0; y < 80; ++y) {
        for (int x = 0; x < 100; ++x)
            gradient.setPixel(x, y, qRgb(x, y, 77));
    }
    const auto picture = std::make_shared<const QImage>(gradient);

    TOBTrelvin& plain = makeCrawl(50, 40, nullptr, "");
    plain.Color = 0x00336699;  // 0x00BBGGRR
    plain.DrawBackground();
    EXPECT_EQ(plain.BackBuffer->image().pixel(0, 0), qRgb(0x99, 0x66, 0x33));
    EXPECT_EQ(plain.BackBuffer->image().pixel(49, 39), qRgb(0x99, 0x66, 0x33));

    TOBTrelvin& tiled = makeCrawl(250, 170, picture, "");
    tiled.Tile = true;
    // Init ran before Tile was set, so the background has to be drawn again for the mode to show.
    tiled.DrawBackground();
    const QImage& tiles = tiled.BackBuffer->image();
    // Column 210 is 2 * 100 + 10 and row 165 below is 2 * 80 + 5, so both probes land in the third
    // copy of the picture.
    EXPECT_EQ(tiles.pixel(210, 5), gradient.pixel(10, 5)) << "third column";
    EXPECT_EQ(tiles.pixel(5, 165), gradient.pixel(5, 5)) << "third row";
    EXPECT_EQ(tiles.pixel(99, 79), gradient.pixel(99, 79));

    TOBTrelvin& stretched = makeCrawl(200, 160, picture, "");
    stretched.DrawBackground();
    const QImage& scaled = stretched.BackBuffer->image();
    // The far corners must show the picture's last column, 99, and last row, 79; the tolerance of
    // 2 allows for smoothing while scaling.
    EXPECT_NEAR(qRed(scaled.pixel(199, 0)), 99, 2) << "the whole picture fills the whole buffer";
    EXPECT_NEAR(qGreen(scaled.pixel(0, 159)), 79, 2);
}

TEST_F(CrawlFixture, ZeroSizeControlsDrawNothing)
{
    // Covers no size at all, each dimension missing alone, and 1 by 1 as the smallest control that
    // does have an image.
    for (const auto& [width, height] : {std::pair{0, 0}, {0, 500}, {500, 0}, {1, 1}}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        for (const bool tile : {false, true}) {
            TOBTrelvin& crawl = makeCrawl(width, height, demoPicture(), kit::LoadTextResource("Str1"));
            crawl.Tile = tile;
            crawl.DrawBackground();
            crawl.Tick();
            EXPECT_EQ(crawl.BackBuffer->hasImage(), width > 0 && height > 0);
        }
    }
    // A handle that holds no usable bitmap: nothing to tile or stretch, and no failure.
    TOBTrelvin& crawl = makeCrawl(64, 64, std::make_shared<const QImage>(), "a");
    for (const bool tile : {false, true}) {
        crawl.Tile = tile;
        crawl.Tick();
    }
}

TEST_F(CrawlFixture, ResizeGivesTheBufferTheNewSizeAndTheBackgroundAlone)
{
    TOBTrelvin& crawl = makeCrawl(384, 261, demoPicture(), kit::LoadTextResource("Str1"));
    crawl.Position = 40;
    crawl.Tick();
    // Qt holds back the resize event of a hidden widget, so the form is shown before the control
    // is resized.
    form->show();
    crawl.control()->resize(500, 300);
    EXPECT_EQ(crawl.BackBuffer->width(), 500);
    EXPECT_EQ(crawl.BackBuffer->height(), 300);
    // Copied before background() redraws the buffer, which shows that the resize alone removed the
    // lines drawn at position 40.
    const QImage afterResize = crawl.BackBuffer->image().copy();
    EXPECT_EQ(afterResize, background(crawl));
}

// Every pixel that the text changes lies in the trapezoid of a line that this frame's
// geometry fills; lines of warped height 1.6 or less leave nothing.
TEST_F(CrawlFixture, FilledPixelsLieInsideTheFilledTrapezoids)
{
    const std::string text = kit::LoadTextResource("Str1");
    TOBTrelvin& crawl = makeCrawl(384, 261, demoPicture(), text);
    const QImage plain = background(crawl);
    // The geometry check needs the block size from the same font the canvas draws with, or its
    // trapezoids would not match the frame.
    const auto font = gfx::Font::resolve(crawl.BackBuffer->canvas().font);
    const gfx::SizeF block = font->measureBlock(kit::decodeCp1251(text));
    const int lineCount = int(kit::splitLines(text).size());
    for (const float position : {20.0f, 60.0f, 150.0f, 400.0f, 1000.0f}) {
        SCOPED_TRACE(position);
        crawl.DrawBackground();
        const bool result = crawl.DrawLines(crawl.BackBuffer->canvas(), crawl.clientRect(), text, 35, position);
        // Repeats the layout with the inputs DrawLines was given, so its list of filled lines can
        // be held against the pixels.
        const auto geometry = crawl::layoutCrawl(crawl.clientRect(), 35, position, lineCount, block);
        EXPECT_EQ(result, geometry.result);
        int changed = 0, stray = 0;
        const QImage& frame = crawl.BackBuffer->image();
        for (int y = 0; y < frame.height(); ++y) {
            for (int x = 0; x < frame.width(); ++x) {
                if (frame.pixel(x, y) == plain.pixel(x, y))
                    continue;
                ++changed;
                const bool covered = std::any_of(geometry.lines.begin(), geometry.lines.end(), [&](const auto& line) {
                    // Tested at the pixel's centre, with a margin of one pixel for edge pixels
                    // that are only partly covered.
                    return line.filled && isInsideExpandedQuad(line.corners, x + 0.5, y + 0.5, 1.0);
                });
                stray += covered ? 0 : 1;
            }
        }
        EXPECT_EQ(stray, 0);
        // Checks the other direction: a frame reported as drawn has changed pixels, and one
        // reported as empty has none.
        EXPECT_EQ(changed > 0, geometry.result);
        const bool someLineUnfilled = std::any_of(geometry.lines.begin(), geometry.lines.end(),
                                                  [](const auto& line) { return !line.filled; });
        // Makes sure that at least this position shows both kinds of line; without it the cut-off
        // could go untested.
        if (position == 400.0f) {
            EXPECT_TRUE(someLineUnfilled && geometry.result) << "the frame should show the cut-off";
        }
    }
}

TEST_F(CrawlFixture, ARendererThatDrewOtherTextsDrawsAsAFreshOne)
{
    // What a line renderer keeps between frames (measurements, line layouts) must follow
    // the text and its encoding: after drawing one, the next is drawn as a new renderer
    // would.
    const std::string first = kit::LoadTextResource("Str1");
    const std::string second = kit::LoadTextResource("Str2");
    // The first line's 12 bytes are six letters in UTF-8 but twelve characters in code page 1251.
    // A cache that compared only the bytes would reuse the wrong layout.
    const std::string utf8 = "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82\r\nWORLD";
    struct Case {
        const char* shows;
        std::string before;
        kit::TextEncoding beforeEncoding;
        std::string after;
        kit::TextEncoding afterEncoding;
    };
    const Case cases[] = {
        {"another text", first, kit::TextEncoding::Cp1251, second, kit::TextEncoding::Cp1251},
        {"the same bytes read another way", utf8, kit::TextEncoding::Cp1251, utf8, kit::TextEncoding::Utf8},
        {"a text with fewer lines", second + "\r\n" + first, kit::TextEncoding::Cp1251, "A\r\nB",
         kit::TextEncoding::Cp1251},
    };
    // The element gives the backdrop and the font; the renderers draw over it.
    TOBTrelvin& host = makeCrawl(384, 261, demoPicture(), "");
    // Restores the background first, since drawing goes over whatever is there. Apart from the
    // renderer, text and encoding, each call draws with the same arguments, so a difference can
    // only come from what the renderer kept.
    auto frame = [&host](crawl::LineRenderer& renderer, const std::string& text, kit::TextEncoding encoding) {
        host.DrawBackground();
        crawl::LineSettings settings;
        settings.encoding = encoding;
        renderer.draw(host.BackBuffer->canvas().font, host.BackBuffer->pixels(), host.clientRect(), text, settings,
                      0xFFFF00, 35, 30);
        return host.BackBuffer->image().copy();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shows);
        crawl::LineRenderer reused, fresh;
        // The image is dropped; this call only fills the renderer's caches with the earlier text.
        frame(reused, c.before, c.beforeEncoding);
        const QImage again = frame(reused, c.after, c.afterEncoding);
        EXPECT_TRUE(again == frame(fresh, c.after, c.afterEncoding));
    }
}

// A line is left out of a frame only when none of its ink can land there: letters with
// marks stacked far above them, on a line still below the frame, reach into it. The
// frame drawn on a surface as tall as the crawl must equal the top of the same frame drawn
// on one twice as tall, where no line near the bottom edge is left out, at every step
// (within a level of rounding).
TEST_F(CrawlFixture, MarksReachingIntoTheFrameAreDrawn)
{
    constexpr int kWidth = 96, kHeight = 64;
    std::string stacked;
    for (const char* letter : {"a", "o", "e"}) {
        stacked += letter;
        for (int i = 0; i < 6; ++i)
            stacked += "\xCC\x81\xCC\x82";  // an acute and a circumflex above, six times each
        stacked += ' ';
    }
    const std::string text = stacked + "\r\n" + stacked + "\r\n" + stacked + "\r\n";
    TOBTrelvin& host = makeCrawl(kWidth, kHeight, demoPicture(), "");
    gfx::FontSpec font = host.BackBuffer->canvas().font;
    font.shaped = true;  // the marks stacked by the text layout
    crawl::LineSettings settings;
    settings.encoding = kit::TextEncoding::Utf8;
    const auto drawn = [&](int surfaceHeight, float position) {
        QImage surface(kWidth, surfaceHeight, QImage::Format_RGB32);
        surface.fill(Qt::black);
        crawl::LineRenderer renderer;
        renderer.draw(font,
                      {reinterpret_cast<uint32_t*>(surface.bits()), kWidth, surfaceHeight,
                       ptrdiff_t(surface.bytesPerLine() / 4)},
                      {0, 0, kWidth, kHeight}, text, settings, 0xFFFF00, 35, position);
        return surface.copy(0, 0, kWidth, kHeight);
    };
    // Ink of the tall frame's missing from the other, beyond a level of rounding (the
    // coverage summed in another order where lines overlap).
    const auto lostInk = [](const QImage& a, const QImage& b) {
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) {
                if (std::abs(qRed(a.pixel(x, y)) - qRed(b.pixel(x, y))) > 2)
                    return true;
            }
        }
        return false;
    };
    int differing = 0, inked = 0;
    for (float position = -20; position <= 60; position += 0.5f) {
        const QImage alone = drawn(kHeight, position), ofTheTall = drawn(2 * kHeight, position);
        differing += lostInk(alone, ofTheTall);
        inked += alone != drawn(kHeight, -1000);
    }
    EXPECT_GT(inked, 20) << "the marks are on screen in many of the frames";
    EXPECT_EQ(differing, 0) << "frames that lose ink a line below the frame would have given";
}

// Memory that runs out on either thread in the middle of a frame fails the frame with
// std::bad_alloc, thrown to the caller; neither thread is left waiting for the other.
TEST_F(CrawlFixture, AFrameThatRunsOutOfMemoryFailsWhole)
{
    TOBTrelvin& host = makeCrawl(1920, 1080, demoPicture(), "");
    std::string text;
    for (int i = 0; i < 4; ++i)
        text += kit::LoadTextResource("Str1") + "\r\n";
    const auto frame = [&](crawl::LineRenderer& renderer) {
        renderer.draw(host.BackBuffer->canvas().font, host.BackBuffer->pixels(), host.clientRect(), text, {},
                      0xFFFF00, 35, 25);
    };
    crawl::LineRenderer warm;  // the shared font and its glyphs, made before any allocation fails
    frame(warm);
    int failures = 0;
    // Raises the number of allowed allocations by 3 each round, moving the failure through the
    // frame until a frame completes with allocations to spare.
    for (long allowed = 0;; allowed += 3) {
        crawl::LineRenderer renderer;  // every one of its own caches still to fill
        // Set directly before the frame, so that the renderer's construction does not use up the
        // count.
        g_allocationsBeforeFailure = allowed;
        bool threw = false;
        try {
            frame(renderer);
        } catch (const std::bad_alloc&) {
            threw = true;
        }
        // Reads the count and turns failing off in one step, before the assertion can allocate.
        // Below 0 means the failure was handed out: with 3 allowed, the fourth request leaves -1,
        // while a frame that needs only three leaves 0.
        const bool failed = g_allocationsBeforeFailure.exchange(-1) < 0;
        // An exception without a failed allocation is wrong, and so is a failed allocation that
        // the caller never hears of.
        ASSERT_EQ(threw, failed) << "after " << allowed << " allocations";
        if (!failed)
            break;  // the whole frame took fewer
        ++failures;
    }
    // More than ten failing rounds means that budgets from 0 up to at least 30 were all too small,
    // so the failure was tried at many points of the frame.
    EXPECT_GT(failures, 10);
}

TEST_F(CrawlFixture, HostileInputNeverFails)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    std::string allBytes;
    for (int b = 0; b < 256; ++b)
        allBytes.push_back(char(b));
    const std::string texts[] = {"", "\r", "\n", "\r\r\r", std::string(3, '\0'), allBytes,
                                 std::string(20000, '\r'), "\xC0\n\xC1"};
    const float angles[] = {35, 90, -1e30f, 1e30f, nan, inf, -inf, 0, 1, 89.99f};
    const float positions[] = {0.3f, 50, -50, 1e30f, nan, inf};
    const std::string sane = "A first line\r\nand a second\r\n";
    const auto saneFrame = [&](TOBTrelvin& crawl) {
        background(crawl);
        crawl.DrawLines(crawl.BackBuffer->canvas(), crawl.clientRect(), sane, 35, 30);
        return crawl.BackBuffer->image().copy();
    };
    TOBTrelvin& fresh = makeCrawl(96, 64, demoPicture(), "");
    const QImage expected = saneFrame(fresh);
    ASSERT_NE(expected, background(fresh)) << "the sane frame shows its lines";
    TOBTrelvin& crawl = makeCrawl(96, 64, demoPicture(), "");
    for (const std::string& text : texts) {
        for (const float angle : angles) {
            for (const float position : positions) {
                crawl.DrawLines(crawl.BackBuffer->canvas(), crawl.clientRect(), text, angle, position);
                ASSERT_EQ(crawl.BackBuffer->image().size(), QSize(96, 64)) << "angle " << angle << ", position " << position;
            }
        }
    }
    // Nothing of it stays behind: the next sane frame is a fresh crawl's.
    EXPECT_EQ(saneFrame(crawl), expected);
}
