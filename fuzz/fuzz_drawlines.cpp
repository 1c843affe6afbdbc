// Fuzz target: DrawLines on a small buffer with any text (NUL, lone CR and LF included),
// any rectangle, any angle (NaN and infinities included) and any position.
#include "crawl/obTrelvin.h"
#include "kit/Resources.h"
#include "resources/ProgramResources.h"

#include <QApplication>
#include <QWidget>

#include <array>
#include <cstring>

namespace {

constexpr int kSidePx = 48;

struct Stage {
    QWidget form;
    crawl::TOBTrelvin crawl{&form};
};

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
    crawl::TOBTrelvin& c = g_stage->crawl;
    c.Width = kSidePx;
    c.Height = kSidePx;
    c.Font = {"Arial Black", 20, kit::kFontBold, 0x0000FFFF, 204};
    c.Picture = std::make_shared<const QImage>(kit::loadBitmapResource("BITMAP0"));
    c.Init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    crawl::TOBTrelvin& c = g_stage->crawl;
    const auto rectBytes = take<std::array<int16_t, 4>>(data, size);
    const float angle = take<float>(data, size);
    const float position = take<float>(data, size);
    const uint8_t flags = take<uint8_t>(data, size);
    const std::string text(reinterpret_cast<const char*>(data), size);
    c.Encoding = flags & 1 ? kit::TextEncoding::Utf8 : kit::TextEncoding::Cp1251;
    const gfx::RectI rect{rectBytes[0], rectBytes[1], rectBytes[2], rectBytes[3]};
    c.DrawBackground();
    const bool drawn = c.DrawLines(c.BackBuffer->canvas(), rect, text, angle, position);
    const bool expected = c.LinesGeometry(c.BackBuffer->canvas(), rect, text, angle, position).result;
    if (drawn != expected)
        __builtin_trap();
    return 0;
}
