// Frame cost of the crawl at several sizes, beside the cost of copying one frame (the
// memory-bandwidth floor) and beside a plain QPainter rendering of the same frame.
#include "crawl/CrawlGeometry.h"
#include "crawl/DemoCrawl.h"
#include "crawl/obTrelvin.h"
#include "kit/Cp1251.h"
#include "kit/Resources.h"
#include "kit/TextLines.h"
#include "resources/ProgramResources.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace {

constexpr float kMidPassPct = 60;

void frameSizes(benchmark::internal::Benchmark* b)
{
    // Wall time: a frame may be shared with a helper thread.
    b->Args({384, 261})->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMillisecond)->UseRealTime();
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

// One tick of the crawl element: the background and the lines, at a position in mid-pass.
void frameOf(benchmark::State& state, const std::string& text)
{
    const int width = int(state.range(0)), height = int(state.range(1));
    QWidget form;
    form.resize(width, height);
    crawl::TOBTrelvin crawl(&form);
    crawl.Width = width;
    crawl.Height = height;
    crawl.Font = crawl::demo::kFont;
    crawl.Picture = demoPicture();
    crawl.Text = text;
    crawl.Angle = crawl::demo::kAngleDeg;
    crawl.Init();
    for (auto _ : state) {
        crawl.Position = kMidPassPct - 0.3f;
        crawl.Tick();
        benchmark::DoNotOptimize(crawl.BackBuffer->image().constBits());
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

// Copying one frame of the same size: no frame can be composed faster than this.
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

// The plain way: the picture drawn into the rectangle, each line's path from addText
// mapped by a projective QTransform and filled, all through QPainter.
void BM_QPainterFrame(benchmark::State& state)
{
    const int width = int(state.range(0)), height = int(state.range(1));
    const std::string text = kit::LoadTextResource("Str1");
    const auto lines = kit::splitLines(text);
    // The same face as the crawl's, so that only the way of drawing differs.
    const std::string_view face = gfx::bundledFaceData();
    const int faceId = QFontDatabase::addApplicationFontFromData(QByteArray(face.data(), qsizetype(face.size())));
    QFont font(QFontDatabase::applicationFontFamilies(faceId).value(0));
    font.setPixelSize(27);
    const auto measured = gfx::Font::resolve({"Arial Black", -27, true, false, 204, 0});
    const gfx::SizeF block = measured->measureBlock(kit::decodeCp1251(text));
    const auto geometry = crawl::layoutCrawl({0, 0, width, height}, crawl::demo::kAngleDeg, kMidPassPct,
                                             int(lines.size()), block);
    std::vector<QPainterPath> paths;
    for (const auto line : lines) {
        const std::u16string decoded = kit::decodeCp1251(line);
        QPainterPath path;
        path.addText(0, 0, font, QString(reinterpret_cast<const QChar*>(decoded.data()), qsizetype(decoded.size())));
        paths.push_back(path);
    }
    QImage frame(width, height, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&frame);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.drawImage(QRect(0, 0, width, height), *demoPicture());
        for (size_t i = 0; i < geometry.lines.size(); ++i) {
            const auto& line = geometry.lines[i];
            if (!line.filled)
                continue;
            const auto& c = line.corners;
            const QRectF box(line.source.x, line.source.y, line.source.width, line.source.height);
            const QPolygonF from({box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft()});
            const QPolygonF to({QPointF(c.upperLeft.x, c.upperLeft.y), QPointF(c.upperRight.x, c.upperRight.y),
                                QPointF(c.lowerRight.x, c.lowerRight.y), QPointF(c.lowerLeft.x, c.lowerLeft.y)});
            QTransform warp;
            if (!QTransform::quadToQuad(from, to, warp))
                continue;
            const QRectF bounds = paths[i].boundingRect();
            const QPointF origin(geometry.centreX - bounds.width() / 2, line.source.y + measured->ascentPx());
            painter.setTransform(QTransform::fromTranslate(origin.x(), origin.y()) * warp);
            painter.fillPath(paths[i], QColor(255, 255, 0));
        }
        painter.end();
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
