// Fuzz target: DrawLines on a small buffer (or, by a flag, one big enough for two
// threads) with any text (NUL, lone CR and LF included),
// any rectangle, any angle (NaN and infinities included) and any position.
#include "crawl/DemoCrawl.h"
#include "crawl/LineRenderer.h"
#include "crawl/obTrelvin.h"
#include "kit/Resources.h"
#include "resources/ProgramResources.h"

#include <QApplication>
#include <QWidget>

#include <array>
#include <cstring>

namespace {

constexpr int kSidePx = 48;
// Large enough for DrawLines to share the frame with its helper thread.
constexpr int kLargeSidePx = 200;

struct Stage {
    QWidget form;
    crawl::TOBTrelvin crawl{&form};
    crawl::TOBTrelvin large{&form};
    crawl::LineRenderer utf8;  // the renderer's UTF-8 texts, drawn into the element's buffer
};

void setUp(crawl::TOBTrelvin& c, int side)
{
    c.Width = side;
    c.Height = side;
    c.Font = crawl::demo::kFont;
    c.Picture = std::make_shared<const QImage>(kit::loadBitmapResource("BITMAP0"));
    c.Init();
}

Stage* g_stage = nullptr;

template <class T>
T take(const uint8_t*& data, size_t& size)
{
    T value{};
    if (size >= sizeof value) {
        std::memcpy(&value, data, sizeof value);
        data += sizeof value;
        size -= sizeof value;
    }
    return value;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Lives to the end of the process: an application destroyed among the static
    // objects at exit would run its clean-up after Qt's thread storage is gone.
    new QApplication(*argc, *argv);
    kit::installResources(programResources());
    g_stage = new Stage;
    setUp(g_stage->crawl, kSidePx);
    setUp(g_stage->large, kLargeSidePx);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto rectBytes = take<std::array<int16_t, 4>>(data, size);
    const float angle = take<float>(data, size);
    const float position = take<float>(data, size);
    const uint8_t flags = take<uint8_t>(data, size);
    const std::string text(reinterpret_cast<const char*>(data), size);
    crawl::TOBTrelvin& c = flags & 2 ? g_stage->large : g_stage->crawl;
    const gfx::RectI rect{rectBytes[0], rectBytes[1], rectBytes[2], rectBytes[3]};
    c.DrawBackground();
    bool drawn = false, expected = false;
    if (flags & 1) {
        const crawl::LineSettings utf8{kit::TextEncoding::Utf8};
        const gfx::FontSpec& font = c.BackBuffer->canvas().font;
        drawn = g_stage->utf8.draw(font, c.BackBuffer->pixels(), rect, text, utf8, 0xFFFF00, angle, position);
        expected = g_stage->utf8.geometry(font, rect, text, utf8, angle, position, crawl::LineExtent::All).result;
    } else {
        drawn = c.DrawLines(c.BackBuffer->canvas(), rect, text, angle, position);
        expected = c.LinesGeometry(c.BackBuffer->canvas(), rect, text, angle, position).result;
    }
    if (drawn != expected)
        __builtin_trap();
    return 0;
}
