// What one setting's change costs the studio's window thread with a long text: the
// document alone taking the change and naming it for the undo menu, and the whole window
// (the settings, the preview, the menus) taking the angle typed into its box, with 1,000
// and 100,000 lines of text beside the scene.
#include "studio/Document.h"
#include "studio/MainWindow.h"
#include "studio/Preview.h"
#include "studio/SettingsPanel.h"

#include <QApplication>
#include <QMessageBox>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QSpinBox>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

QString longText(int lines)
{
    QString text;
    text.reserve(lines * 48);
    for (int i = 0; i < lines; ++i)
        text += QStringLiteral("Line %1 of a long story, told at its own pace.\n").arg(i);
    return text;
}

void BM_SettingChange(benchmark::State& state)
{
    studio::Document document;
    document.setText(longText(int(state.range(0))));
    int angle = 30;
    for (auto _ : state) {
        angle = angle == 30 ? 31 : 30;
        document.edit([&](scene::Scene& o) { o.angleDeg = angle; });
    }
    benchmark::DoNotOptimize(document.scene().angleDeg);
}
BENCHMARK(BM_SettingChange)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The time on the window's thread from the box's new value to the last slot it runs: the
// document, the settings, the undo menu and the preview told of it. The preview's new
// preparation runs beside the window and is not counted.
void BM_SettingChangeInWindow(benchmark::State& state)
{
    studio::MainWindow window;
    window.resize(1280, 800);
    window.show();
    window.editor().setPlainText(longText(int(state.range(0))));
    auto* angle = window.settings().findChild<QSpinBox*>(QStringLiteral("angle"));
    const auto settle = [&] {
        QElapsedTimer waited;
        waited.start();
        do
            QApplication::processEvents(QEventLoop::AllEvents, 50);
        while ((window.preview().isPreparing() || !window.preview().composer()) && waited.elapsed() < 120000);
    };
    settle();
    int value = 30;
    for (auto _ : state) {
        value = value == 30 ? 31 : 30;
        const auto start = std::chrono::steady_clock::now();
        angle->setValue(value);
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        QApplication::processEvents();
    }
}
BENCHMARK(BM_SettingChangeInWindow)->Arg(1000)->Arg(100000)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

// The studio's answers as a user waits for them, in a window with a text of about 3,000
// characters, the preview paused: from a setting's new value (the angle typed into its
// box) to the preview's frame drawn anew; from Play, and from a seek, to the next frame
// drawn; and a window's close, from the request to its end.
void settleWindow(studio::MainWindow& window)
{
    QElapsedTimer waited;
    waited.start();
    do
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    while ((window.preview().isPreparing() || !window.preview().composer()) && waited.elapsed() < 60000);
}

// Runs the event loop until `done`, at most a minute; the seconds it took.
template <class Done>
double secondsUntil(Done done)
{
    const auto start = std::chrono::steady_clock::now();
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < 60000)
        QApplication::processEvents(QEventLoop::AllEvents, 1);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_AnswerToASetting(benchmark::State& state)
{
    studio::MainWindow window;
    window.resize(1280, 800);
    window.show();
    window.editor().setPlainText(longText(60));  // 60 lines of about 48 characters
    settleWindow(window);
    window.preview().setPlaying(false);
    auto* angle = window.settings().findChild<QSpinBox*>(QStringLiteral("angle"));
    int value = 30;
    for (auto _ : state) {
        value = value == 30 ? 31 : 30;
        const qint64 before = window.preview().frame().cacheKey();
        const auto start = std::chrono::steady_clock::now();
        angle->setValue(value);
        secondsUntil([&] { return !window.preview().isPreparing() && window.preview().frame().cacheKey() != before; });
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(BM_AnswerToASetting)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

void BM_AnswerToPlayAndSeek(benchmark::State& state)
{
    studio::MainWindow window;
    window.resize(1280, 800);
    window.show();
    window.editor().setPlainText(longText(60));
    settleWindow(window);
    const bool seek = state.range(0) != 0;
    for (auto _ : state) {
        window.preview().setPlaying(false);
        window.preview().seek(1.0);
        QApplication::processEvents();
        const qint64 before = window.preview().frame().cacheKey();
        const auto start = std::chrono::steady_clock::now();
        if (seek)
            window.preview().seek(window.preview().totalSeconds() / 2);
        else
            window.preview().setPlaying(true);
        secondsUntil([&] { return window.preview().frame().cacheKey() != before; });
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(BM_AnswerToPlayAndSeek)->Arg(0)->Arg(1)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

void BM_Quit(benchmark::State& state)
{
    for (auto _ : state) {
        auto* window = new studio::MainWindow;
        window->askToSave = [] { return QMessageBox::Discard; };  // the text typed is let go
        window->resize(1280, 800);
        window->show();
        window->editor().setPlainText(longText(60));
        settleWindow(*window);
        window->preview().setPlaying(true);
        QApplication::processEvents();
        const auto start = std::chrono::steady_clock::now();
        window->close();
        delete window;
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(BM_Quit)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
