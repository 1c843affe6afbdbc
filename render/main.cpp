// trelvin-render: the crawl drawn without a window, frame for frame as the demo draws it,
// written as PNG, a PNG sequence, an animated GIF or a video, or its geometry as JSON.
#include "render/Commands.h"

#include "export/FrameSink.h"
#include "export/VideoEncoding.h"
#include "gfx/WorkerPair.h"
#include "io/Cores.h"
#include "io/Interrupt.h"
#include "io/MemoryNeed.h"
#include "io/OutputTarget.h"
#include "io/ProcessLimits.h"
#include "render/RenderOptions.h"
#include "io/SafeFile.h"
#include "scene/SceneFile.h"
#include "engine/Composition.h"
#include "resources/ProgramResources.h"

#include <QGuiApplication>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <system_error>

using namespace render::command;
using render::FrameComposer;
using render::Inputs;

namespace {

void onInterrupt(int)
{
    render::requestInterrupt();
}

void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

} // namespace

static int run(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const auto fromFile = readSceneOption(arguments);
    if (const auto* error = std::get_if<std::string>(&fromFile))
        return failWith(*error);
    const auto parsed = render::parseOptions(arguments, std::get<scene::Scene>(fromFile));
    if (const auto* error = std::get_if<std::string>(&parsed))
        return failWith(*error);
    const render::RenderOptions& options = std::get<render::RenderOptions>(parsed);
    if (options.run.help) {
        std::fputs(render::helpText().c_str(), stdout);
        return 0;
    }
    if (options.run.version) {
        std::printf("trelvin-render %s\n", TRELVIN_VERSION);
        return 0;
    }
    if (auto problem = render::openFilesProblem())
        return failWith(*problem);
    render::failWritesPastTheFileSizeLimit();
    if (auto problem = render::fitThreadsToAddressSpace())
        return failWith(*problem);
    // No window is ever shown: the crawl draws into its own buffer.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quiet);
    int qtArgc = 1;
    QGuiApplication application(qtArgc, argv);
    kit::installResources(programResources());
    if (options.run.listFonts)
        return listFonts(options);

    // What a killed run to the same names left behind goes first, before those names are
    // judged (a sequence it had moved aside is back in place by then).
    const bool writes = !options.run.geometry && !options.run.countFrames && !options.run.out.empty();
    std::string outPath = options.run.out;
    while (outPath.size() > 1 && outPath.back() == '/')
        outPath.pop_back();
    for (const std::optional<std::string>& path : {writes ? std::optional(outPath) : std::nullopt,
                                                   writes ? options.run.subtitles : std::nullopt, options.run.saveScene}) {
        if (!path)
            continue;
        if (const int removed = render::removeDeadLeftovers(*path))
            std::fprintf(stderr, "trelvin-render: removed %d scratch file%s that a stopped run left beside %s\n", removed,
                         removed == 1 ? "" : "s", path->c_str());
    }
    // Everything is checked before the first frame is drawn.
    const auto given = [&](const std::string& option) {
        return std::any_of(arguments.begin(), arguments.end(), [&](const std::string& argument) {
            return argument == option || argument.rfind(option + "=", 0) == 0;
        });
    };
    std::optional<render::OutputTarget> target;
    bool sceneReplaces = false, captionsReplace = false;
    if (options.run.saveScene) {
        const auto planned = render::planSideFile(*options.run.saveScene, options.run.force);
        if (const auto* problem = std::get_if<std::string>(&planned))
            return failWith(*problem);
        sceneReplaces = std::get<bool>(planned);
    }
    if (writes) {
        auto planned = render::planOutput(options.run.out, options.run.force);
        if (const auto* problem = std::get_if<std::string>(&planned))
            return failWith(*problem);
        target = std::get<render::OutputTarget>(planned);
        if (target->kind == render::OutputKind::Video) {
            // A size typed here that the video cannot take is refused; one left out (the
            // demo's window) or a scene's own is made even where it must be, and said, as
            // scenes saved before were.
            const bool sizeTyped = given("--size"), sizeLeftOut = !sizeTyped && !given("--scene") && !given("--preset");
            const bool alpha = options.scene.noPicture && render::carriesAlpha(target->container);
            if (auto problem = render::videoSizeProblem(target->container, alpha, options.scene.width, options.scene.height);
                problem && !options.run.padToEven && sizeTyped)
                return failWith(*problem);
            if (sizeLeftOut)
                std::fprintf(stderr, "trelvin-render: note: without --size a video has the demo's frame, %dx%d; "
                                     "--size 1920x1080 makes it full HD\n",
                             options.scene.width, options.scene.height);
        }
        if (options.run.subtitles && target->kind == render::OutputKind::Png)
            return failWith("--subtitles captions frames that last: a sequence (DIR/), a .gif or a video, not one "
                            "picture");
        if (options.run.subtitles) {
            const auto planned = render::planSideFile(*options.run.subtitles, options.run.force);
            if (const auto* problem = std::get_if<std::string>(&planned))
                return failWith(*problem);
            captionsReplace = std::get<bool>(planned);
        }
    }
    if (auto problem = render::sameFileProblem(namedInputs(options), namedOutputs(options, target)))
        return failWith(*problem);
    // One thread a core this run may use, or the count given; fewer where their memory is not there.
    const bool threadsByHand = options.run.threads.has_value();
    int threads = options.run.threads.value_or(std::min(render::coresAvailable(), render::kMostThreads));
    if (target) {
        const int width = options.scene.width, height = options.scene.height;
        const auto fitted = render::threadsThatFit(
            target->kind, width, height, threads,
            [&](int count) { return render::threadBytes(*target, options.scene.quality, width, height, count, threadsByHand); },
            threadsByHand);
        if (const auto* problem = std::get_if<std::string>(&fitted))
            return failWith(*problem);
        const auto& choice = std::get<render::ThreadChoice>(fitted);
        threads = choice.threads;
        if (!choice.note.empty())
            std::fprintf(stderr, "trelvin-render: note: %s\n", choice.note.c_str());
    }
    gfx::setMostThreads(threads);
    // A sound given here must have a video to go into; one that comes with a scene is
    // simply left out of pictures and GIFs, though it still sets --duration audio.
    std::optional<render::SoundTrack> sound;
    const bool video = target && target->kind == render::OutputKind::Video;
    const bool soundGiven = given("--audio");
    for (const char* option : {"--audio-offset", "--audio-fade-in", "--audio-volume"})
        if (given(option) && !options.scene.audio)
            return failWith(std::string(option) + " changes the sound that --audio gives, and no sound is given");
    if (options.scene.audio && target && !video && soundGiven)
        return failWith("--audio goes with a video (.mp4, .webm or .mov)");
    if (options.scene.audio && (video || options.scene.durationFromSound)) {
        auto probed = render::probeSound(*options.scene.audio, options.scene.audioOffsetSeconds);
        if (const auto* problem = std::get_if<std::string>(&probed))
            return failWith(*problem);
        sound = std::get<render::SoundTrack>(probed);
        sound->fadeInSeconds = options.scene.audioFadeInSeconds;  // its fade-out is the picture's
        sound->volumeDb = options.scene.audioVolumeDb;
    }
    Inputs inputs;
    if (const auto problem = render::readInputs(options.scene, inputs))
        return render::interrupted() ? failWith(kNothingWritten, kInterrupted) : failWith(*problem);
    for (const scene::Diagnostic& note : inputs.notes)
        std::fprintf(stderr, "trelvin-render: hint: %s\n", said(note).c_str());
    FrameComposer composer(render::composerSettingsOf(options.scene, inputs));
    if (!composer.ready())
        return failWith("cannot make a frame of " + std::to_string(options.scene.width) + "x" +
                        std::to_string(options.scene.height) + " pixels (not enough memory)");
    if (!composer.opening().error().empty())
        return failWith(composer.opening().error());
    for (const scene::Diagnostic& note : composer.notes())
        std::fprintf(stderr, "trelvin-render: hint: %s\n", said(note).c_str());
    for (const scene::Diagnostic& note : composer.opening().notes())
        std::fprintf(stderr, "trelvin-render: warning: %s\n", said(note).c_str());
    if (const std::u32string missing = composer.missingCharacters(); !missing.empty()) {
        const std::string& file = options.scene.textFile.value_or(render::kStandardInput);
        const std::string name = file == render::kStandardInput ? "FILE" : file;
        const bool shaped = composer.settings().shaped;
        if (options.run.strict)
            return failWith(missingCharactersNote(missing, name, shaped, false) +
                            " (--strict: nothing was written)");
        std::fprintf(stderr, "trelvin-render: warning: %s\n", missingCharactersNote(missing, name, shaped).c_str());
    }
    if (options.run.saveScene) {
        if (const auto problem = saveScene(*options.run.saveScene, options, inputs, sceneReplaces))
            return render::interrupted() ? failWith(kNothingWritten, kInterrupted) : failWith(*problem);
        if (options.run.out.empty() && !options.run.geometry && !options.run.countFrames)
            return 0;
    }
    if (options.run.countFrames)
        return countFrames(options, composer, sound);
    return options.run.geometry ? printGeometry(options, composer) : renderFrames(options, *target, composer, sound, captionsReplace,
                                                                                  threads, threadsByHand);
}

int main(int argc, char** argv)
{
    // Ctrl+C, a closed terminal or a polite kill stop the run and leave nothing behind,
    // from the first instruction on: until a file is made the run simply ends, saying so.
    // Without SA_RESTART, so that a write to an encoder that hangs returns too.
    static const std::string nothingWritten = std::string("trelvin-render: ") + kNothingWritten + "\n";
    render::endAtOnceWhenInterrupted(nothingWritten.c_str());
    struct sigaction interrupt {};
    interrupt.sa_handler = onInterrupt;
    sigemptyset(&interrupt.sa_mask);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaction(signal, &interrupt, nullptr);
    // An encoder that stops reading shows as a failed write, reported with its reason; its
    // exit status is ours to collect, whatever the parent set.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGCHLD, SIG_DFL);
    // No abort, ever: memory that runs out mid-way ends the run with its reason, and the
    // scratch files go as the stack unwinds.
    try {
        return run(argc, argv);
    } catch (const std::bad_alloc&) {
        return failWith("not enough memory to go on (a smaller --size needs less); nothing was written");
    } catch (const std::system_error& error) {
        // A thread that cannot be started: the memory or the threads a user may have are used up.
        return failWith(std::string("cannot start a thread (") + error.what() +
                        "): not enough memory or threads left to go on; nothing was written");
    }
}
