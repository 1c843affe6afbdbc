// Soak: drives the crawl element headless for many ticks, swapping the text, sweeping the
// angle and resizing the control (a megapixel frame among the sizes), painting every
// frame, and checks memory and the position rule throughout.
#include "crawl/DemoCrawl.h"
#include "crawl/obTrelvin.h"
#include "kit/Resources.h"
#include "resources/ProgramResources.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kTextSwapTicks = 1000;
constexpr int kResizeTicks = 500;
// Every text, size and angle has come round once by then (5 texts of 1,000 ticks, 9
// sizes of 500, an angle sweep of 9,600), so every cache has met its largest case.
constexpr int kSettleTicks = 10000;
constexpr long kMaxGrowthKiB = 1024;

struct EndCounter {
    int count = 0;
    void doCount(const kit::TData&) { ++count; }
};

long residentKiB()
{
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

int failed(const char* what, long tick)
{
    std::fprintf(stderr, "soak: %s at tick %ld\n", what, tick);
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    const long ticks = argc > 1 ? std::atol(argv[1]) : 100000;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quiet);
    QApplication application(argc, argv);
    kit::installResources(programResources());

    const std::string first = kit::LoadTextResource("Str1");
    const std::vector<std::string> texts = {first, kit::LoadTextResource("Str2") + "\r\n", "", "\r\n\r\n",
                                            first + "\r\n" + first};
    const std::vector<std::pair<int, int>> sizes = {{384, 261}, {200, 150}, {640, 400},  {1, 1},    {0, 0},
                                                    {0, 500},   {900, 120}, {1024, 1024}, {300, 600}};
    QWidget form;
    form.resize(384, 261);
    form.show();
    crawl::TOBTrelvin crawl(&form);
    crawl.Width = 384;
    crawl.Height = 261;
    crawl.Font = crawl::demo::kFont;
    crawl.Picture = std::make_shared<const QImage>(kit::loadBitmapResource("BITMAP0"));
    crawl.Text = first;
    crawl.Angle = crawl::demo::kAngleDeg;
    crawl.Init();
    EndCounter ends;
    crawl.onEnd.set(kit::linkTo<&EndCounter::doCount>(ends, 0));
    kit::DeliveryGate::open();

    long settledKiB = 0, passes = 0;
    for (long tick = 1; tick <= ticks; ++tick) {
        if (tick % kTextSwapTicks == 0) {
            crawl.doText(kit::TData::fromText(texts[size_t(tick / kTextSwapTicks) % texts.size()]));
            if (crawl.Position != 0)
                return failed("doText did not restart the pass", tick);
        }
        if (tick % kResizeTicks == 0) {
            const auto [w, h] = sizes[size_t(tick / kResizeTicks) % sizes.size()];
            form.resize(std::max(w, 1), std::max(h, 1));  // so that the whole frame is painted
            crawl.control()->resize(w, h);
            if (crawl.BackBuffer->width() != w || crawl.BackBuffer->height() != h)
                return failed("the buffer did not follow the control", tick);
        }
        // 22 up to 70 and back down, one degree per hundred ticks.
        const long phase = (tick / 100) % 96;
        crawl.doAngle(kit::TData::fromInt(int32_t(22 + (phase < 48 ? phase : 96 - phase))));

        const float before = crawl.Position;
        const float next = crawl::advancePosition(before);
        const bool filled =
            crawl.LinesGeometry(crawl.BackBuffer->canvas(), crawl.clientRect(), crawl.Text, float(crawl.Angle), next)
                .result;
        const int endsBefore = ends.count;
        crawl.Tick();
        // The invalidated control paints, as the demo's message loop would have it.
        QCoreApplication::processEvents();
        if (filled && (crawl.Position != next || ends.count != endsBefore))
            return failed("a filled tick did not advance by 0.3", tick);
        if (!filled && (crawl.Position != 0 || ends.count != endsBefore + 1))
            return failed("an empty tick did not end the pass once", tick);
        passes += filled ? 0 : 1;
        if (tick == kSettleTicks)
            settledKiB = residentKiB();
    }
    const long endKiB = residentKiB();
    std::printf("soak: %ld ticks, %ld passes ended, resident %ld KiB after %d ticks, %ld KiB at the end (%+ld KiB)\n",
                ticks, passes, settledKiB, kSettleTicks, endKiB, endKiB - settledKiB);
    if (ticks > kSettleTicks && endKiB - settledKiB >= kMaxGrowthKiB)
        return failed("resident memory grew by 1 MiB or more", ticks);
    return 0;
}
