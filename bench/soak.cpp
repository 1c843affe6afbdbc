// Soak: drives the crawl element headless for many ticks, swapping the text, sweeping the
// angle and resizing the control (a megapixel frame among the sizes), painting every
// frame, and checks the position rule throughout and the live heap over the last cycle.
#include "crawl/DemoCrawl.h"
#include "crawl/obTrelvin.h"
#include "kit/Resources.h"
#include "resources/ProgramResources.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kTextSwapTicks = 1000;
constexpr int kResizeTicks = 500;
// Texts (5 of 1,000 ticks) and sizes (9 of 500) come round together: a tick and the one a
// cycle later show the same text at the same size and place in the pass.
constexpr long kCycleTicks = 45000;
// Buffers kept for reuse grow to each new largest case as text, size and angle combine;
// after a whole cycle they seldom meet another.
constexpr long kSettleTicks = kCycleTicks;
// A late largest case still adds a line's coverage cells at the megapixel size (about 100
// KiB); a leaked block a tick, or a frame buffer a resize, comes to far more over a cycle.
constexpr long long kMaxHeapGrowthBytes = 128 * 1024;

struct EndCounter {
    int count = 0;
    void doCount(const kit::TData&) { ++count; }
};

// Bytes allocated and not freed, in every arena and in blocks mapped on their own. Pages the
// allocator keeps after a free, or cannot return because the heap is fragmented, count in
// resident memory but not here, so growth here is a leak.
long long liveHeapBytes()
{
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long long>(info.uordblks + info.hblkhd);
}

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

    // The last cycle of the run is judged, so that the buffers have settled before it.
    const long baselineTick = ticks - kCycleTicks;
    long long baselineHeapBytes = 0;
    long baselineKiB = 0, passes = 0;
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
        if (tick == baselineTick) {
            baselineHeapBytes = liveHeapBytes();
            baselineKiB = residentKiB();
        }
    }
    std::printf("soak: %ld ticks, %ld passes ended\n", ticks, passes);
    if (baselineTick < kSettleTicks) {
        std::printf("soak: memory not judged: it takes %ld ticks to settle and %ld more to judge\n", kSettleTicks,
                    kCycleTicks);
        return 0;
    }
    const long long endHeapBytes = liveHeapBytes();
    const long endKiB = residentKiB();
    std::printf("soak: live heap %lld bytes at tick %ld, %lld at the end (%+lld bytes, at most %+lld allowed)\n",
                baselineHeapBytes, baselineTick, endHeapBytes, endHeapBytes - baselineHeapBytes, kMaxHeapGrowthBytes);
    // Resident memory also holds the allocator's spare pages, which come and go with the
    // sizes; it is shown, not judged.
    std::printf("soak: resident %ld KiB at tick %ld, %ld KiB at the end (%+ld KiB)\n", baselineKiB, baselineTick,
                endKiB, endKiB - baselineKiB);
    if (endHeapBytes - baselineHeapBytes > kMaxHeapGrowthBytes)
        return failed("the live heap grew over the last cycle by more than is allowed", ticks);
    return 0;
}
