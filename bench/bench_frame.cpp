// Frame cost of the crawl at several sizes: one mid-pass frame and the mean over a whole
// pass, beside copying one frame on one and on two threads (the memory-bandwidth floors)
// and beside the best plain-QPainter rendering of the same frame.
#include "crawl/CrawlGeometry.h"
#include "crawl/DemoCrawl.h"
#include "crawl/obTrelvin.h"
#include "gfx/WorkerPair.h"
#include "kit/Cp1251.h"
#include "kit/Resources.h"
#include "kit/TFontRec.h"
#include "kit/TextLines.h"
#include "engine/FrameComposer.h"
#include "export/Yuv420.h"
#include "resources/ProgramResources.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <vector>

namespace {

constexpr float kMidPassPct = 60;

void sizesOnly(benchmark::internal::Benchmark* b)
{
    b->Args({384, 261})->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMillisecond);
}

void frameSizes(benchmark::internal::Benchmark* b)
{
    // Wall time: a frame may be shared with a helper thread.
    sizesOnly(b);
    b->UseRealTime();
}

std::shared_ptr<const QImage> demoPicture()
{
    static const auto picture = std::make_shared<const QImage>(kit::loadBitmapResource("BITMAP0"));
    return picture;
}

// The first text a hundred times over: 2,100 lines, most of them far from the picture.
std::string longText()
{
    const std::string once = kit::LoadTextResource("Str1");
    std::string text = once;
    for (int i = 1; i < 100; ++i)
        text += "\r\n" + once;
    return text;
}

// The crawl element on a window that is never shown, set up as the demo sets it up.
struct Stage {
    QWidget form;
    crawl::TOBTrelvin crawl{&form};

    Stage(int width, int height, const std::string& text)
    {
        form.resize(width, height);
        crawl.Width = width;
        crawl.Height = height;
        crawl.Font = crawl::demo::kFont;
        crawl.Picture = demoPicture();
        crawl.Text = text;
        crawl.Angle = crawl::demo::kAngleDeg;
        crawl.Init();
    }
};

// The text's ink in a frame over the scaled picture: the rise of the red channel, in
// whole pixels' worth. Two ways of drawing the same frame must agree on it.
double inkOf(const QImage& frame, const QImage& background)
{
    double ink = 0;
    for (int y = 0; y < frame.height(); ++y) {
        const auto* p = reinterpret_cast<const QRgb*>(frame.constScanLine(y));
        const auto* q = reinterpret_cast<const QRgb*>(background.constScanLine(y));
        for (int x = 0; x < frame.width(); ++x)
            ink += std::max(0, qRed(p[x]) - qRed(q[x])) / 255.0;
    }
    return ink;
}

// One tick of the crawl element: the background and the lines, at a position in mid-pass.
void frameOf(benchmark::State& state, const std::string& text)
{
    Stage stage(int(state.range(0)), int(state.range(1)), text);
    for (auto _ : state) {
        stage.crawl.Position = kMidPassPct - 0.3f;
        stage.crawl.Tick();
        benchmark::DoNotOptimize(stage.crawl.BackBuffer->image().constBits());
    }
}
void BM_Frame(benchmark::State& state)
{
    frameOf(state, kit::LoadTextResource("Str1"));
}
BENCHMARK(BM_Frame)->Apply(frameSizes);

void BM_FrameLongText(benchmark::State& state)
{
    frameOf(state, longText());
}
BENCHMARK(BM_FrameLongText)->Apply(frameSizes);

// Every frame of one whole pass of the first text, from the first tick to the one that
// ends it: the time is the mean frame, `worst_ms` the slowest one.
void BM_FramePass(benchmark::State& state)
{
    Stage stage(int(state.range(0)), int(state.range(1)), kit::LoadTextResource("Str1"));
    struct Ends {
        bool ended = false;
        void doEnd(const kit::TData&) { ended = true; }
    } ends;
    stage.crawl.onEnd.set(kit::linkTo<&Ends::doEnd>(ends, 0));
    kit::DeliveryGate::open();
    using Clock = std::chrono::steady_clock;
    double worstS = 0, frames = 0;
    for (auto _ : state) {
        stage.crawl.Position = 0;
        ends.ended = false;
        double totalS = 0;
        int count = 0;
        while (!ends.ended) {
            const auto start = Clock::now();
            stage.crawl.Tick();
            const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
            totalS += seconds;
            worstS = std::max(worstS, seconds);
            ++count;
        }
        benchmark::DoNotOptimize(stage.crawl.BackBuffer->image().constBits());
        state.SetIterationTime(totalS / count);
        frames = count;
    }
    kit::DeliveryGate::close();
    state.counters["frames"] = frames;
    state.counters["worst_ms"] = worstS * 1e3;
}
BENCHMARK(BM_FramePass)->Apply(sizesOnly)->UseManualTime()->Iterations(1);

// Every frame of the pass drawn, each timed: the mean frame, and the frames counted.
void timeMeanFrame(benchmark::State& state, render::FrameComposer& composer)
{
    using Clock = std::chrono::steady_clock;
    double frames = 0;
    for (auto _ : state) {
        double totalS = 0;
        int count = 0;
        for (float position = 0; composer.geometryAt(position).result; position = crawl::advancePosition(position)) {
            const auto start = Clock::now();
            const QImage frame = composer.draw(position, render::kBlackRgb);
            benchmark::DoNotOptimize(frame.constBits());
            totalS += std::chrono::duration<double>(Clock::now() - start).count();
            ++count;
        }
        state.SetIterationTime(totalS / std::max(1, count));
        frames = count;
    }
    state.counters["frames"] = frames;
}

// The same pass as the renderer composes it (the built-in text, the demo's look scaled
// to the frame), its lines shaped (1) or laid out by the demo's rules (0): the mean frame.
// The last argument adds to every line an Arabic word that the face lacks (1: drawn from
// a fallback face) or two colour emoji (2).
void BM_ComposedPass(benchmark::State& state)
{
    render::ComposerSettings settings;
    settings.width = int(state.range(0));
    settings.height = int(state.range(1));
    const std::u16string text = kit::decodeText(kit::LoadTextResource("Str1"), kit::TextEncoding::Cp1251);
    QStringList lines = QString::fromStdU16String(text).split(QStringLiteral("\r\n"));
    const char* const added[] = {"", " \u0645\u0631\u062d\u0628\u0627", " \U0001F600\U0001F680"};
    for (QString& line : lines) {
        if (!line.trimmed().isEmpty())
            line += QString::fromUtf8(added[state.range(3)]);
    }
    settings.text = lines.join(QStringLiteral("\r\n")).toStdString();
    settings.picture = demoPicture();
    settings.family = crawl::demo::kFont.face;
    const double scale = double(settings.height) / crawl::demo::kHeightPx;
    settings.fontEmPx = -kit::fontHeightPx(crawl::demo::kFont.sizePt, kit::screenDpiY() * scale);
    settings.minFilledHeightPx = crawl::kMinFilledHeightPx * scale;
    settings.shaped = state.range(2) != 0;
    render::FrameComposer composer(settings);
    timeMeanFrame(state, composer);
}
// The default layout's 1080p pass of the built-in text, the mean frame: plain (0, 0), with
// an outline of that many percent of the letters' height, (second argument 1) a shadow of
// 4, 4 and 3 percent as well (the looks for text over a light picture), and (third) a glow
// reaching that many percent.
void BM_TypesetPassLook(benchmark::State& state)
{
    render::ComposerSettings settings;
    settings.width = 1920;
    settings.height = 1080;
    const std::u16string text = kit::decodeText(kit::LoadTextResource("Str1"), kit::TextEncoding::Cp1251);
    settings.text = QString::fromStdU16String(text).toStdString();
    settings.picture = demoPicture();
    settings.family = crawl::demo::kFont.face;
    settings.fontEmPx = render::typesetMeasure(settings.width, settings.height, settings.angleDeg).emPx();
    settings.outlineEms = float(state.range(0)) / 100;
    if (state.range(1) != 0)
        settings.shadowXEms = settings.shadowYEms = 0.04f, settings.shadowBlurEms = 0.03f;
    settings.glowEms = float(state.range(2)) / 100;
    render::FrameComposer composer(settings);
    timeMeanFrame(state, composer);
}
BENCHMARK(BM_TypesetPassLook)
    ->Args({0, 0, 0})
    ->Args({8, 0, 0})
    ->Args({8, 1, 0})
    ->Args({0, 1, 0})
    ->Args({0, 0, 6})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

BENCHMARK(BM_ComposedPass)
    ->Args({1920, 1080, 0, 0})
    ->Args({1920, 1080, 1, 0})
    ->Args({1920, 1080, 1, 1})
    ->Args({1920, 1080, 1, 2})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

// Copying one frame of the same size: a frame that uses one core cannot be composed
// faster than this.
void BM_FrameCopy(benchmark::State& state)
{
    const size_t bytes = size_t(state.range(0)) * size_t(state.range(1)) * 4;
    std::vector<uint8_t> from(bytes, 1), to(bytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FrameCopy)->Apply(frameSizes);

// The same copy, half on each of two threads (the crawl's own helper pair): the floor
// for a frame that uses both cores.
void BM_FrameCopyTwoThreads(benchmark::State& state)
{
    const size_t bytes = size_t(state.range(0)) * size_t(state.range(1)) * 4;
    std::vector<uint8_t> from(bytes, 1), to(bytes);
    gfx::WorkerPair workers;
    const size_t half = bytes / 2;
    auto copyHalf = [&](int part) {
        const size_t begin = part == 0 ? 0 : half, end = part == 0 ? half : bytes;
        std::memcpy(to.data() + begin, from.data() + begin, end - begin);
    };
    for (auto _ : state) {
        workers.run(copyHalf);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FrameCopyTwoThreads)->Apply(frameSizes);

// The best plain-Qt frame: what a Qt programmer who knows the crawl would write. Kept
// from frame to frame, as the crawl keeps them: the picture scaled once per size with
// the same smooth scaling, and each line's glyph outlines flattened once per text
// (toSubpathPolygons) into a path of straight edges. Per frame: the scaled picture is
// drawn, and each filled line that can reach the frame is filled even-odd and
// anti-aliased through its projective QTransform (box to trapezoid). Same face, em size
// and placement as the crawl (advances without kerning, centred, top on the line box).
void BM_QPainterFrame(benchmark::State& state)
{
    const int width = int(state.range(0)), height = int(state.range(1));
    const std::string text = kit::LoadTextResource("Str1");
    const auto lines = kit::splitLines(text);
    const std::string_view face = gfx::bundledFaceData();
    const int faceId = QFontDatabase::addApplicationFontFromData(QByteArray(face.data(), qsizetype(face.size())));
    QFont font(QFontDatabase::applicationFontFamilies(faceId).value(0));
    font.setPixelSize(-crawl::fontSpecOf(crawl::demo::kFont).heightPx);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    const QFontMetricsF metrics(font);

    std::vector<QPainterPath> flattened;
    qreal widest = 0;
    for (const auto line : lines) {
        const std::u16string decoded = kit::decodeCp1251(line);
        const QString lineText(reinterpret_cast<const QChar*>(decoded.data()), qsizetype(decoded.size()));
        const qreal advance = metrics.horizontalAdvance(lineText);
        widest = std::max(widest, advance);
        QPainterPath glyphs;
        glyphs.addText(-advance / 2, metrics.ascent(), font, lineText);
        QPainterPath straight;
        straight.setFillRule(Qt::OddEvenFill);
        for (const QPolygonF& polygon : glyphs.toSubpathPolygons())
            straight.addPolygon(polygon);
        flattened.push_back(straight);
    }
    const gfx::SizeF block{float(widest), float(metrics.lineSpacing() * qreal(lines.size()))};
    const auto geometry = crawl::layoutCrawl({0, 0, width, height}, crawl::demo::kAngleDeg, kMidPassPct,
                                             int(lines.size()), block);
    const QImage scaled = demoPicture()->scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                              .convertToFormat(QImage::Format_RGB32);
    const QRectF frameRect(0, 0, width, height);
    QImage frame(width, height, QImage::Format_RGB32);
    const QColor yellow(QRgb(kit::swapRedAndBlue(crawl::demo::kFont.color)));
    auto draw = [&] {
        QPainter painter(&frame);
        painter.drawImage(0, 0, scaled);
        painter.setRenderHint(QPainter::Antialiasing);
        for (size_t i = 0; i < geometry.lines.size(); ++i) {
            const auto& line = geometry.lines[i];
            if (!line.filled)
                continue;
            const QRectF box(line.source.x, line.source.y, line.source.width, line.source.height);
            const auto& c = line.corners;
            QTransform warp;
            if (!QTransform::quadToQuad(QPolygonF({box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft()}),
                                        QPolygonF({QPointF(c.upperLeft.x, c.upperLeft.y),
                                                   QPointF(c.upperRight.x, c.upperRight.y),
                                                   QPointF(c.lowerRight.x, c.lowerRight.y),
                                                   QPointF(c.lowerLeft.x, c.lowerLeft.y)}),
                                        warp))
                continue;
            // A line whose trapezoid, grown by a line height for ink outside the box,
            // misses the frame is skipped.
            const qreal margin = line.source.height;
            if (!warp.mapRect(box.adjusted(-margin, -margin, margin, margin)).intersects(frameRect))
                continue;
            painter.setTransform(QTransform::fromTranslate(geometry.centreX, line.source.y) * warp);
            painter.fillPath(flattened[i], yellow);
        }
    };
    // The same frame as the crawl's, or the comparison means nothing.
    draw();
    Stage stage(width, height, text);
    stage.crawl.Position = kMidPassPct - 0.3f;
    stage.crawl.Tick();
    const double ours = inkOf(stage.crawl.BackBuffer->image(), scaled), theirs = inkOf(frame, scaled);
    // Qt flattens curves more finely than the crawl's 0.5 px, so its glyphs carry about
    // 1 to 1.6% more ink (measured); more than that is a different frame.
    if (std::abs(theirs - ours) > 0.025 * ours) {
        state.SkipWithError("the QPainter frame's ink differs from the crawl's by more than 2.5%");
        return;
    }
    for (auto _ : state) {
        draw();
        benchmark::DoNotOptimize(frame.constBits());
    }
}
BENCHMARK(BM_QPainterFrame)->Apply(frameSizes);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    kit::installResources(programResources());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// A composed 1080p or 4K frame to the encoder's 4:2:0 planes, by each conversion path
// (0 plain, 1 the x86-64 baseline, 2 AVX2).
void BM_ToI420(benchmark::State& state)
{
    const auto path = render::ConversionPath(state.range(2));
    if (!render::conversionPathAvailable(path)) {
        state.SkipWithError("this processor has no such path");
        return;
    }
    render::ComposerSettings settings;
    settings.width = int(state.range(0));
    settings.height = int(state.range(1));
    settings.fontEmPx = render::typesetMeasure(settings.width, settings.height, settings.angleDeg).emPx();
    const std::u16string text = kit::decodeText(kit::LoadTextResource("Str1"), kit::TextEncoding::Cp1251);
    settings.text = QString::fromStdU16String(text).toStdString();
    render::FrameComposer composer(settings);
    const QImage frame = composer.draw(40, render::kBlackRgb).copy();
    std::vector<uint8_t> planes;
    for (auto _ : state) {
        render::toI420(frame, planes, path);
        benchmark::DoNotOptimize(planes.data());
    }
}
BENCHMARK(BM_ToI420)
    ->Args({1920, 1080, 0})
    ->Args({1920, 1080, 1})
    ->Args({1920, 1080, 2})
    ->Args({3840, 2160, 1})
    ->Args({3840, 2160, 2})
    ->Unit(benchmark::kMillisecond);
