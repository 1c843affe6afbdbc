// A frame through the frei0r source beside the same frame as trelvin-render draws it: the
// whole built-in pass at 1080p, frame after frame as a host asks for them. The plugin is
// loaded as a host loads it; the program is a Qt program, as OBS and Kdenlive are, so the
// plugin's library draws with the program's fonts.
#include "engine/Composition.h"
#include "io/OutputTarget.h"
#include "kit/Resources.h"
#include "resources/ProgramResources.h"

extern "C" {
#include <frei0r.h>
}

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <dlfcn.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr int kWidth = 1920, kHeight = 1080;

std::vector<scene::ExportFrame> passFrames(render::FrameComposer& composer, const scene::Scene& o)
{
    auto timeline = render::timelineOf(o, render::OutputKind::Video, composer);
    auto frames = render::frameList(100000, std::get<scene::TimelineSettings>(timeline), composer);
    return std::get<std::vector<scene::ExportFrame>>(frames);
}

scene::Scene builtIn()
{
    scene::Scene o;
    o.width = kWidth;
    o.height = kHeight;
    o.fps = 30;
    return o;
}

// The renderer's own drawing of each frame (an opaque export's: only the rows the text
// covers are drawn again, in the composer's own frame); with a whole frame copied out
// (1), the least any host's buffer of its own costs beside it.
void BM_RendererFrames(benchmark::State& state)
{
    const bool copied = state.range(0) != 0;
    const scene::Scene o = builtIn();
    render::Inputs inputs;
    if (render::readInputs(o, inputs)) {
        state.SkipWithError("the built-in scene cannot be read");
        return;
    }
    render::FrameComposer composer(render::composerSettingsOf(o, inputs));
    const std::vector<scene::ExportFrame> frames = passFrames(composer, o);
    std::vector<uint8_t> host(size_t(kWidth) * kHeight * 4);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (const scene::ExportFrame& frame : frames) {
            const QImage drawn = composer.compose(frame, render::kBlackRgb);
            if (copied)
                std::memcpy(host.data(), drawn.constBits(), host.size());
            benchmark::DoNotOptimize(drawn.constBits());
            benchmark::DoNotOptimize(host.data());
        }
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                               double(frames.size()));
    }
    state.counters["frames"] = double(frames.size());
}
BENCHMARK(BM_RendererFrames)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2);

// The same frames through the plugin, at the same times, into a host's RGBA buffer.
void BM_Frei0rFrames(benchmark::State& state)
{
    void* plugin = dlopen(TRELVIN_FREI0R_PLUGIN, RTLD_NOW | RTLD_LOCAL);
    if (!plugin) {
        state.SkipWithError(dlerror());
        return;
    }
    const auto construct = reinterpret_cast<f0r_instance_t (*)(unsigned, unsigned)>(dlsym(plugin, "f0r_construct"));
    const auto update = reinterpret_cast<void (*)(f0r_instance_t, double, const uint32_t*, uint32_t*)>(
        dlsym(plugin, "f0r_update"));
    const auto destruct = reinterpret_cast<void (*)(f0r_instance_t)>(dlsym(plugin, "f0r_destruct"));
    f0r_instance_t instance = construct(kWidth, kHeight);
    std::vector<uint32_t> frame(size_t(kWidth) * kHeight);
    update(instance, 0, nullptr, frame.data());  // the crawl made once, as a host's first frame makes it
    const scene::Scene o = builtIn();
    render::Inputs inputs;
    render::readInputs(o, inputs);
    render::FrameComposer counter(render::composerSettingsOf(o, inputs));
    const size_t count = passFrames(counter, o).size();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (size_t k = 0; k < count; ++k)
            update(instance, double(k) / 30, nullptr, frame.data());
        benchmark::DoNotOptimize(frame.data());
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                               double(count));
    }
    state.counters["frames"] = double(count);
    destruct(instance);
}
BENCHMARK(BM_Frei0rFrames)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    kit::installResources(programResources());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
