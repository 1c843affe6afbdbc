// The C interface over the engine: scenes read and checked as trelvin-render reads them,
// and frames composed as it composes them, on one drawing thread of the library's own.
#include "api/trelvin.h"
#include "scene/Diagnostic.h"

#include "engine/Composition.h"
#include "io/OutputTarget.h"
#include "scene/SceneFile.h"
#include "scene/SceneSettings.h"
#include "engine/Frames.h"
#include "resources/ProgramResources.h"
#include "io/InputFile.h"
#include "kit/Resources.h"
#include "kit/TFontRec.h"

#include <QFileInfo>
#include <QGuiApplication>

#include <cmath>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

// As many frames as trelvin-render lists for one export unless told otherwise.
constexpr int kMaxFrames = 100000;

constexpr int kRendererDpi = 96;

// One message for each thread. A job runs on the drawing thread and so writes that thread's copy;
// DrawingThread::run carries it back to the caller's. A call that succeeds does not clear it.
thread_local std::string lastError;

// Stores the message and hands the status back, so that a refusal is a single return statement
// wherever it is found.
trelvin_status fail(trelvin_status status, std::string why)
{
    lastError = std::move(why);
    return status;
}

// Runs an exported function's body: whatever it throws (no memory for a message, no
// thread to start) becomes a status, never an exception in the caller.
template <class Body>
trelvin_status guard(Body&& body) noexcept
{
    try {
        return body();
    } catch (const std::bad_alloc&) {
        // Storing the message may itself need memory. A second exception leaving this noexcept
        // function would end the process, so it is swallowed: the status still goes out, with
        // whatever message was there before.
        try {
            lastError = "not enough memory";
        } catch (...) {
        }
        return TRELVIN_ERROR_MEMORY;
    } catch (...) {
        try {
            lastError = "the library could not do its work (no thread or no memory for it)";
        } catch (...) {
        }
        return TRELVIN_ERROR_HOST;
    }
}


// The thread every crawl is made and drawn on: Qt's faces belong to the thread that
// loads them, and a host may call from any of its own. Started on first use and never
// stopped, so that a host that draws as it ends finds it still there.
class DrawingThread {
public:
    static DrawingThread& instance()
    {
        // Made once, even when several threads call first together, and held by a plain pointer so
        // that no destructor runs at exit: the detached thread may still be waiting on the mutex
        // and the condition inside it.
        static DrawingThread* const thread = new DrawingThread;
        return *thread;
    }

    // Runs `job` there and waits for it; its status is the call's.
    trelvin_status run(const std::function<trelvin_status()>& job)
    {
        // A job that comes back here from the drawing thread must run in place: queued, it would
        // wait for a loop that is itself waiting for this job to end.
        if (std::this_thread::get_id() == m_id)
            return job();
        // Lives on the caller's stack and is reached by reference from the queued job. That holds
        // because this function does not return before the job has set the status.
        struct Waiting {
            std::mutex mutex;
            std::condition_variable done;
            std::optional<trelvin_status> status;
            std::string error;
        } waiting;
        {
            const std::lock_guard lock(m_mutex);
            m_jobs.push_back([&] {
                // Turns an exception from the job into a status here, before it can reach the
                // loop, where nothing would catch it.
                const trelvin_status status = guard(job);
                // Held until after the notification: the waiter cannot see the status, return and
                // destroy `waiting` while notify_one is still using the condition.
                const std::lock_guard done(waiting.mutex);
                waiting.error = lastError;
                waiting.status = status;
                waiting.done.notify_one();
            });
        }
        m_wake.notify_one();
        std::unique_lock lock(waiting.mutex);
        // The predicate covers a job that finished before the wait began, as well as a wake-up
        // without cause.
        waiting.done.wait(lock, [&] { return waiting.status.has_value(); });
        // Taken over on failure only: after a job that went well, the drawing thread's message may
        // be left from an earlier call, perhaps another caller's.
        if (*waiting.status != TRELVIN_OK)
            lastError = waiting.error;
        return *waiting.status;
    }

private:
    DrawingThread()
    {
        // The members below already have their initial values when the constructor's body runs, so
        // the loop may use them at once.
        std::thread thread([this] { loop(); });
        // Must be read before detach(), which leaves the thread object with an empty id; run()
        // would then fail to know its own thread.
        m_id = thread.get_id();
        thread.detach();
    }

    // Runs the jobs one at a time in the order they came. Qt is set up before the first is taken,
    // so a job can count on the resources and m_hasFonts without a lock.
    void loop()
    {
        startQt();
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock lock(m_mutex);
                m_wake.wait(lock, [&] { return !m_jobs.empty(); });
                // Moved out so that the lock is released before the job runs: other threads can
                // queue their calls while a long frame is being drawn.
                job = std::move(m_jobs.front());
                m_jobs.pop_front();
            }
            job();
        }
    }

    // Fonts need a Qt application with a font database: the host's, or one of ours
    // with no window system.
    void startQt()
    {
        if (!QCoreApplication::instance()) {
            // Static because QGuiApplication keeps referring to argc and argv for as long as it
            // lives, well past this function. The count is 3; the closing null is not counted.
            static int argc = 3;
            static char name[] = "trelvin", platform[] = "-platform", offscreen[] = "offscreen";
            static char* argv[] = {name, platform, offscreen, nullptr};
            new QGuiApplication(argc, argv);  // lives as long as the process
        }
        // A host with a plain QCoreApplication gives a null cast, hence false, and onDrawingThread
        // then refuses its jobs with TRELVIN_ERROR_HOST.
        m_hasFonts = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
        // Sizes as trelvin-render sets them (its screen is Qt's offscreen one, at 96 dpi),
        // not by the host's screen.
        kit::fixScreenDpiY(kRendererDpi);
        kit::installResources(programResources());
    }

public:
    // Read from within a job, on the thread that wrote it, which is why it has no lock.
    bool hasFonts() const { return m_hasFonts; }

private:
    std::thread::id m_id;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_jobs;
    bool m_hasFonts = false;
};

// Runs a job that needs fonts. The test sits inside the queued job because the answer is known
// only once startQt has run on that thread.
trelvin_status onDrawingThread(const std::function<trelvin_status()>& job)
{
    DrawingThread& thread = DrawingThread::instance();
    return thread.run([&] {
        if (!thread.hasFonts())
            return fail(TRELVIN_ERROR_HOST, "the process's Qt application is not a QGuiApplication: no fonts to draw with");
        return job();
    });
}

} // namespace

// The scene as the host has set it, and what is built from it on demand. The setters only change
// the scene and mark it stale; prepare() does the costly work at the next draw or question about
// length. There is no lock here: the functions below reach these fields from jobs on the drawing
// thread, which run one after another.
struct trelvin_crawl {
    scene::Scene scene;
    std::optional<double> fps;  // the host's, over the scene's
    // What the settings make, made again after a change.
    bool stale = true;
    std::unique_ptr<render::FrameComposer> composer;
    std::unique_ptr<render::Frames> shown;  // after the composer it draws with: gone before it
    std::vector<scene::ExportFrame> frames;
    // Belongs with `frames`: the two are set together, and both the frame for a time and the
    // duration are worked out from the pair.
    double rate = render::kVideoFps;
    std::vector<uint8_t> backdrop;  // an opaque frame's backdrop as RGBA, made with the first frame

    trelvin_status prepare();
    trelvin_status draw(double seconds, uint8_t* rgba, size_t stride, trelvin_alpha alpha);
};

// Brings composer, frames and rate up to date with the scene, or does nothing if they are. Each
// step needs the one before: sound length, input files, composer, timeline, list of frames. A
// failure at any of them leaves `stale` true, so the next call tries again from the start and
// draw() does not go on to use the emptied fields.
trelvin_status trelvin_crawl::prepare()
{
    if (!stale)
        return TRELVIN_OK;
    // `shown` draws with the composer, so it goes first. Both go before new ones are built, so
    // that the old and new frames do not take memory side by side.
    shown.reset();
    composer.reset();
    frames.clear();
    backdrop.clear();
    // The host's rate is laid over a copy, so the crawl's scene keeps its own.
    scene::Scene o = scene;
    if (fps)
        o.fps = fps;
    std::optional<render::SoundTrack> sound;
    // The sound is opened only when the length is to come from it; otherwise `sound` stays empty
    // and a sound file that cannot be used is not noticed here.
    if (o.audio && o.durationFromSound) {
        auto probed = render::probeSound(*o.audio, o.audioOffsetSeconds);
        if (const auto* problem = std::get_if<std::string>(&probed))
            return fail(TRELVIN_ERROR_INPUT, *problem);
        sound = std::get<render::SoundTrack>(probed);
    }
    render::Inputs inputs;
    if (auto problem = render::readInputs(o, inputs))
        return fail(TRELVIN_ERROR_INPUT, *problem);
    auto made = std::make_unique<render::FrameComposer>(render::composerSettingsOf(o, inputs));
    if (!made->ready())
        return fail(TRELVIN_ERROR_MEMORY, "not enough memory for a frame of " + std::to_string(o.width) + "x" +
                                              std::to_string(o.height));
    if (!made->opening().error().empty())
        return fail(TRELVIN_ERROR_INPUT, made->opening().error());
    auto timeline = render::timelineOf(o, render::OutputKind::Video, *made, sound);
    if (const auto* problem = std::get_if<scene::Diagnostic>(&timeline))
        return fail(TRELVIN_ERROR_SCENE, scene::englishWords(*problem, scene::Naming::Names));
    const auto& settings = std::get<scene::TimelineSettings>(timeline);
    // At 30 frames a second, kMaxFrames is 100000 / 30, or about 3333 seconds.
    auto listed = render::frameList(kMaxFrames, settings, *made);
    if (const auto* problem = std::get_if<scene::Diagnostic>(&listed))
        return fail(TRELVIN_ERROR_SCENE, scene::englishWords(*problem, scene::Naming::Names));
    frames = std::move(std::get<std::vector<scene::ExportFrame>>(listed));
    rate = scene::frameRate(settings);
    composer = std::move(made);
    // Built only after the move above, on the composer the crawl now owns. Whether frames are
    // transparent is settled here for as long as these are kept, so a change of picture has to
    // mark the crawl stale.
    shown = std::make_unique<render::Frames>(*composer, o.noPicture ? render::Alpha::Transparent : render::Alpha::Opaque);
    // Last of all, when everything draw() uses is in place.
    stale = false;
    return TRELVIN_OK;
}

namespace {

// One row of ARGB32 pixels as R, G, B, A bytes: straight, premultiplied, or opaque.
void rgbaRow(const QRgb* in, uint8_t* out, int width, trelvin_alpha alpha, bool opaque)
{
    // An opaque row comes here whatever `alpha` asks, since multiplying by full alpha changes
    // nothing.
    if (opaque || alpha == TRELVIN_ALPHA_STRAIGHT) {
        // Sets the alpha byte to 255 whatever the source holds. With 0, the source's own alpha is
        // kept.
        const uint32_t fill = opaque ? 0xFF000000u : 0;
        for (int x = 0; x < width; ++x) {
            // For example 0x80112233 becomes 0x80332211, which lies in memory as 11 22 33 80; with
            // the opaque fill it is 0xFF332211, or 11 22 33 FF.
            const uint32_t c = in[x];
            // Little-endian R, G, B, A: red and blue trade places.
            const uint32_t v = (c & 0xFF00FF00u) | (c >> 16 & 0xFFu) | (c & 0xFFu) << 16 | fill;
            // Copied as bytes because the caller's buffer and stride need not be aligned for a
            // 32-bit write.
            std::memcpy(out + 4 * x, &v, 4);
        }
        return;
    }
    for (int x = 0; x < width; ++x, out += 4) {
        const QRgb c = in[x];
        const unsigned a = c >> 24;
        // Adding 127 rounds to the nearest value: 201 at alpha 128 is 25728 / 255 = 100.9, and
        // (25728 + 127) / 255 gives 101. Alpha 0 gives 0, and alpha 255 leaves the colour as it
        // was.
        out[0] = uint8_t(((c >> 16 & 0xFF) * a + 127) / 255);
        out[1] = uint8_t(((c >> 8 & 0xFF) * a + 127) / 255);
        out[2] = uint8_t(((c & 0xFF) * a + 127) / 255);
        out[3] = uint8_t(a);
    }
}

} // namespace

// Writes one frame into a buffer whose stride and extent trelvin_draw has already checked against
// this scene's size. Just width * 4 bytes of each row are written; padding up to the stride is
// left alone.
trelvin_status trelvin_crawl::draw(double seconds, uint8_t* rgba, size_t stride, trelvin_alpha alpha)
{
    if (const trelvin_status status = prepare(); status != TRELVIN_OK)
        return status;
    // The index must lie within `frames`, which is why their number is passed along with the rate.
    const scene::ExportFrame& moment = frames[render::frameIndexAt(seconds, rate, frames.size())];
    const int width = scene.width, height = scene.height;
    const bool transparent = shown->transparent();
    // As an export makes it: only the rows the text reaches are drawn; the rest are the
    // backdrop's (converted once) or, for a transparent frame, clear.
    if (!transparent && backdrop.empty()) {
        // If this fails, `backdrop` stays empty and the next draw tries again. Once it has a size
        // it is filled without a further allocation, so "not empty" can stand for "ready".
        const QImage alone = shown->backdrop();
        if (alone.isNull())
            return fail(TRELVIN_ERROR_MEMORY, "not enough memory for a frame");
        // Packed without padding, so row y starts at y * width * 4, whereas the caller's rows are
        // `stride` apart. A 1920x1080 frame takes 8294400 bytes.
        backdrop.resize(size_t(width) * size_t(height) * 4);
        for (int y = 0; y < height; ++y)
            rgbaRow(reinterpret_cast<const QRgb*>(alone.constScanLine(y)), backdrop.data() + size_t(y) * width * 4,
                    width, TRELVIN_ALPHA_STRAIGHT, true);
    }
    // Drawn before the first row is written, so running out of memory leaves the caller's buffer
    // as it was.
    const render::Frames::Frame drawn = shown->at(moment);
    if (drawn.image.isNull())
        return fail(TRELVIN_ERROR_MEMORY, "not enough memory for a frame");
    const QImage& frame = drawn.image;
    // Rows from `top` up to, but not including, `bottom`. With 300 to 900 in a frame 1080 high,
    // 600 rows are converted and the other 480 are copied or cleared.
    const gfx::RowSpan changed = drawn.changed->rows();
    for (int y = 0; y < height; ++y) {
        uint8_t* out = rgba + size_t(y) * stride;
        if (y >= changed.top && y < changed.bottom)
            rgbaRow(reinterpret_cast<const QRgb*>(frame.constScanLine(y)), out, width, alpha, !transparent);
        else if (transparent)
            std::memset(out, 0, size_t(width) * 4);
        else
            std::memcpy(out, backdrop.data() + size_t(y) * width * 4, size_t(width) * 4);
    }
    return TRELVIN_OK;
}

namespace {

// Makes a crawl from what the reader returned: a scene, or the reason there is none. `named` is a
// path with a space after it, or empty for text given directly, so that the message reads as one
// sentence. The new crawl starts stale: prepare() has yet to read the files its scene names.
trelvin_status opened(std::variant<scene::Scene, std::string> read, const std::string& named, trelvin_crawl** crawl)
{
    if (const auto* problem = std::get_if<std::string>(&read))
        return fail(TRELVIN_ERROR_SCENE, "the scene " + named + *problem);
    auto made = std::make_unique<trelvin_crawl>();
    made->scene = std::move(std::get<scene::Scene>(read));
    *crawl = made.release();
    return TRELVIN_OK;
}

} // namespace

extern "C" {

const char* trelvin_version(void)
{
    return TRELVIN_VERSION;
}

const char* trelvin_error_message(void)
{
    // Points into this thread's own string, so it is not null, but the text must be copied if it
    // is to outlast the next failure or the thread.
    return lastError.c_str();
}

trelvin_status trelvin_open(const char* path, trelvin_crawl** crawl)
{
    return guard([&]() -> trelvin_status {
        // Arguments are checked on the caller's thread, so a call refused here does not start the
        // drawing thread or Qt. The place is then set to null, and stays so if the scene cannot be
        // read.
        if (!crawl)
            return fail(TRELVIN_ERROR_ARGUMENT, "trelvin_open: no place given for the crawl");
        *crawl = nullptr;
        return onDrawingThread([&] {
            if (!path)
                return opened(scene::Scene{}, {}, crawl);
            auto bytes = scene::readPlainFile(path, "scene", render::kMaxSceneBytes);
            if (const auto* problem = std::get_if<std::string>(&bytes))
                return fail(TRELVIN_ERROR_SCENE, *problem);
            // The file's own folder goes along as the base for relative paths.
            return opened(render::readScene(std::get<QByteArray>(bytes), render::sceneFolder(QString::fromUtf8(path))),
                          std::string(path) + " ", crawl);
        });
    });
}

trelvin_status trelvin_open_json(const char* json, size_t length, const char* folder, trelvin_crawl** crawl)
{
    return guard([&]() -> trelvin_status {
        // Null text is accepted when the length is 0; it is then read as empty text.
        if (!crawl || (!json && length > 0))
            return fail(TRELVIN_ERROR_ARGUMENT, "trelvin_open_json: no scene text or no place given for the crawl");
        *crawl = nullptr;
        // Compared while still unsigned: a huge length is refused here, before the conversion to
        // the signed qsizetype below could make it negative. The shift turns bytes into MB.
        if (length > size_t(render::kMaxSceneBytes))
            return fail(TRELVIN_ERROR_SCENE, "the scene is larger than " + std::to_string(render::kMaxSceneBytes >> 20) +
                                                 " MB");
        return onDrawingThread([&] {
            // Made absolute now, so a later change of the process's current folder does not move
            // the files the scene names.
            const QString from = folder ? QFileInfo(QString::fromUtf8(folder)).absoluteFilePath() : QFileInfo(".").absoluteFilePath();
            return opened(render::readScene(QByteArray(json ? json : "", qsizetype(length)), from), {}, crawl);
        });
    });
}

} // extern "C"

namespace {

// Changes the crawl's scene through `apply` (which says why it cannot, in the interface's
// words), then checks the settings against each other; the crawl keeps its scene when
// either refuses.
template <class Apply>
trelvin_status changeSetting(trelvin_crawl* crawl, const char* function, const char* setting, Apply apply)
{
    // The setters with no value of their own to check pass a null `setting` when the value is
    // null, so this one test covers both. `apply` can therefore rely on a name that is not null.
    return guard([&]() -> trelvin_status {
        if (!crawl || !setting)
            return fail(TRELVIN_ERROR_ARGUMENT, std::string(function) + ": no crawl, setting or value given");
        return onDrawingThread([&] {
            // All the work is done on a copy. When `apply` or the check refuses, neither the scene
            // nor `stale` has been touched, and the next draw reuses the frames already prepared.
            scene::Scene changed = crawl->scene;
            render::SceneSettings settings(changed);
            if (std::optional<std::string> problem = apply(settings, changed))
                return fail(TRELVIN_ERROR_SCENE, *problem);
            // Comes before the check, which is to judge the settings as they will be kept.
            settings.settle();
            if (auto problem = settings.check(false))
                return fail(TRELVIN_ERROR_SCENE, scene::namedSettings(*problem, scene::Naming::Names));
            crawl->scene = std::move(changed);
            // Set even when the new value equals the old one: the scenes are not compared.
            crawl->stale = true;
            return TRELVIN_OK;
        });
    });
}

// The setting a typed setter names, or why there is none of that type.
std::variant<const scene::Setting*, std::string> typedSetting(const char* name, bool (*fits)(scene::SettingType),
                                                                const char* what)
{
    // Tells two refusals apart: a name nobody knows, and a known one of another type. "font" asked
    // for as a number gives "font does not take a number".
    const scene::Setting* setting = scene::settingNamed(name);
    const std::string option = std::string("--") + name;
    // takesValue needs settings over some scene; this empty one is thrown away and the crawl's is
    // not involved.
    scene::Scene scratch;
    // A name may be known as an option without being in the table. It passes this test with
    // `setting` null, and the next one then reports the type, not an unknown name.
    if (!setting && !render::SceneSettings::isFlag(option) && !render::SceneSettings(scratch).takesValue(option))
        return std::string("there is no setting \"") + name + "\"";
    if (!setting || !fits(setting->type))
        return std::string(name) + " does not take " + what;
    return setting;
}

bool isNumber(scene::SettingType type)
{
    return type == scene::SettingType::Whole || type == scene::SettingType::Number;
}

bool isSwitch(scene::SettingType type)
{
    return type == scene::SettingType::Switch || type == scene::SettingType::Flag;
}

// Whatever is neither number nor switch. infoOf sorts the types the same way, so a new type has to
// be placed in both.
bool isWords(scene::SettingType type)
{
    return !isNumber(type) && !isSwitch(type);
}

trelvin_status setNumber(trelvin_crawl* crawl, const char* function, const char* name, double value)
{
    // The problem comes back without the setting's name, which is put before it: "hold" and "must
    // be 0 to 36000 seconds, got 40000".
    return changeSetting(crawl, function, name, [&](render::SceneSettings& settings, scene::Scene&) {
        const auto found = typedSetting(name, isNumber, "a number");
        if (const auto* problem = std::get_if<std::string>(&found))
            return std::optional(*problem);
        const auto problem = settings.setNumber(*std::get<const scene::Setting*>(found), value);
        return problem ? std::optional(std::string(name) + " " + *problem) : std::nullopt;
    });
}

} // namespace

extern "C" {

trelvin_status trelvin_set(trelvin_crawl* crawl, const char* setting, const char* value)
{
    // A null value is passed on as a null setting, so that changeSetting refuses it before the
    // lambda reads either.
    return changeSetting(crawl, "trelvin_set", value ? setting : nullptr,
                         [&](render::SceneSettings& settings, scene::Scene&) -> std::optional<std::string> {
                             const std::string option = std::string("--") + setting;
                             // A flag is applied by being named: its value is not read here.
                             // trelvin_set_bool can set one either way.
                             if (render::SceneSettings::isFlag(option)) {
                                 settings.applyFlag(option);
                             } else if (!settings.takesValue(option)) {
                                 return std::string("there is no setting \"") + setting + "\"";
                             } else if (auto problem = settings.apply(option, value)) {
                                 return std::string(setting) + " " + *problem;
                             }
                             return std::nullopt;
                         });
}

trelvin_status trelvin_set_int(trelvin_crawl* crawl, const char* setting, long long value)
{
    // Exact up to 2^53; beyond that the nearest double is what the range check sees, so
    // 9007199254740993 is taken as 9007199254740992.
    return setNumber(crawl, "trelvin_set_int", setting, double(value));
}

trelvin_status trelvin_set_double(trelvin_crawl* crawl, const char* setting, double value)
{
    return setNumber(crawl, "trelvin_set_double", setting, value);
}

trelvin_status trelvin_set_bool(trelvin_crawl* crawl, const char* setting, int value)
{
    return changeSetting(crawl, "trelvin_set_bool", setting,
                         [&](render::SceneSettings&, scene::Scene& changed) -> std::optional<std::string> {
                             const auto found = typedSetting(setting, isSwitch, "on or off");
                             if (const auto* problem = std::get_if<std::string>(&found))
                                 return *problem;
                             // Written straight into the changed copy, which changeSetting then
                             // settles and checks like any other change. Any value but 0 means on.
                             std::get<const scene::Setting*>(found)->setSwitch(changed, value != 0);
                             return std::nullopt;
                         });
}

trelvin_status trelvin_set_string(trelvin_crawl* crawl, const char* setting, const char* value)
{
    return changeSetting(crawl, "trelvin_set_string", value ? setting : nullptr,
                         [&](render::SceneSettings& settings, scene::Scene&) -> std::optional<std::string> {
                             const scene::Setting* named = scene::settingNamed(setting);
                             // A number or switch passes only if it has words of its own, as
                             // "duration" has "audio". A name missing from the table is left to
                             // the takesValue test below.
                             if (named && !isWords(named->type) && !named->words)
                                 return std::string(setting) + " does not take words: it takes " +
                                        (isNumber(named->type) ? "a number" : "on or off");
                             const std::string option = std::string("--") + setting;
                             if (!settings.takesValue(option))
                                 return std::string("there is no setting \"") + setting + "\"";
                             if (auto problem = settings.apply(option, value))
                                 return std::string(setting) + " " + *problem;
                             return std::nullopt;
                         });
}

} // extern "C"

namespace {

// The settings a host can set by name: those of the table that have one.
std::vector<const scene::Setting*> namedSettings()
{
    // Pointers into the table itself, in its order. Rows without an option are left out, so a
    // place in this list is not a place in the table.
    std::vector<const scene::Setting*> named;
    for (const scene::Setting& setting : scene::settings())
        if (setting.option)
            named.push_back(&setting);
    return named;
}

// `s` must be a row of scene::settings() itself, not a copy, because its key is found by its
// position there; its option must not be null.
trelvin_setting_info infoOf(const scene::Setting& s)
{
    using T = scene::SettingType;
    trelvin_setting_info info{};
    // Steps over the leading dashes: "--angle" gives "angle", still within the table's string.
    info.name = s.option + 2;
    // Built once and kept, because info.key points into these strings after the call. Rows without
    // an option are included, so that the positions match the table's.
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> all;
        for (const scene::Setting& setting : scene::settings())
            all.push_back(setting.name());
        return all;
    }();
    info.key = keys[size_t(&s - scene::settings().data())].c_str();
    info.type = s.type == T::Whole ? TRELVIN_SETTING_INT
              : s.type == T::Number ? TRELVIN_SETTING_DOUBLE
              : s.type == T::Switch || s.type == T::Flag ? TRELVIN_SETTING_BOOL
                                                          : TRELVIN_SETTING_STRING;
    info.minimum = s.range.low;
    info.maximum = s.range.high;
    info.minimum_open = s.range.lowOpen ? 1 : 0;
    info.step = s.step;
    info.decimals = s.decimals;
    // The default is read from a newly made scene. Anything that is not a number there, be it
    // words or a default that is a rule, becomes NaN below.
    const scene::SettingValue value = s.value(scene::Scene{});
    const auto* number = std::get_if<double>(&value);
    info.default_value = number ? *number : std::nan("");
    info.label = s.label;
    info.unit = s.unit;
    info.help = s.help;
    info.words = s.words;
    return info;
}

} // namespace

extern "C" {

int trelvin_setting_count(void)
{
    // (The table's rows with a name: counted once, nothing to allocate.)
    int count = 0;
    // The same test as in namedSettings, so that every index below this count finds a setting in
    // trelvin_setting_at.
    for (const scene::Setting& setting : scene::settings())
        count += setting.option ? 1 : 0;
    return count;
}

trelvin_status trelvin_setting_at(int index, trelvin_setting_info* info)
{
    return guard([&]() -> trelvin_status {
        if (!info)
            return fail(TRELVIN_ERROR_ARGUMENT, "trelvin_setting_at: no place given for the setting's description");
        // Needs only the table, so it runs on the caller's thread and works without Qt or fonts.
        const auto named = namedSettings();
        // The sign is tested first: a negative index turned into size_t would be a very large
        // number.
        if (index < 0 || size_t(index) >= named.size())
            return fail(TRELVIN_ERROR_ARGUMENT, "trelvin_setting_at: no setting " + std::to_string(index) +
                                                    " (there are " + std::to_string(named.size()) + ")");
        *info = infoOf(*named[size_t(index)]);
        return TRELVIN_OK;
    });
}

trelvin_status trelvin_setting_named(const char* name, trelvin_setting_info* info)
{
    return guard([&]() -> trelvin_status {
        if (!info)
            return fail(TRELVIN_ERROR_ARGUMENT, "trelvin_setting_named: no place given for the setting's description");
        // A null name is treated as an unknown one and shown as "" in the message.
        const scene::Setting* setting = name ? scene::settingNamed(name) : nullptr;
        if (!setting)
            return fail(TRELVIN_ERROR_ARGUMENT, std::string("trelvin_setting_named: there is no setting \"") +
                                                    (name ? name : "") + "\"");
        *info = infoOf(*setting);
        return TRELVIN_OK;
    });
}

trelvin_status trelvin_set_text(trelvin_crawl* crawl, const char* text, size_t length)
{
    return guard([&]() -> trelvin_status {
        if (!crawl || (!text && length > 0))
            return fail(TRELVIN_ERROR_ARGUMENT, "trelvin_set_text: no crawl or no text given");
        return onDrawingThread([&] {
            // The caller waits for this job, so its buffer is still there to copy from; zero bytes
            // within the length are kept. If the copy runs out of memory, the crawl keeps its old
            // text and file.
            crawl->scene.textContent = std::string(text ? text : "", length);
            // With the file dropped, the text given here is the one source left.
            crawl->scene.textFile.reset();
            crawl->stale = true;
            return TRELVIN_OK;
        });
    });
}

trelvin_status trelvin_set_size(trelvin_crawl* crawl, int width, int height)
{
    return guard([&]() -> trelvin_status {
        if (!crawl || width < 1 || height < 1 || width > render::kMaxSidePx || height > render::kMaxSidePx)
            return fail(TRELVIN_ERROR_ARGUMENT, "trelvin_set_size: a side must be 1 to " +
                                                    std::to_string(render::kMaxSidePx) + " pixels");
        return onDrawingThread([&] {
            // The same size again keeps what is prepared, so a host may set it before every draw
            // at no cost.
            if (crawl->scene.width != width || crawl->scene.height != height) {
                crawl->scene.width = width;
                crawl->scene.height = height;
                crawl->stale = true;
            }
            return TRELVIN_OK;
        });
    });
}

trelvin_status trelvin_set_frame_rate(trelvin_crawl* crawl, double fps)
{
    return guard([&]() -> trelvin_status {
        // Written as "not within" so that NaN, which fails every comparison, is refused too.
        if (!crawl || !(fps >= render::kMinFps && fps <= render::kMaxFps))
            return fail(TRELVIN_ERROR_ARGUMENT, "trelvin_set_frame_rate: the rate must be 1 to 240 frames a second");
        return onDrawingThread([&] {
            // Kept apart from the scene's own rate, which it overrides in prepare() even if "fps"
            // is set later. While none has been given, any rate counts as different.
            if (crawl->fps != fps) {
                crawl->fps = fps;
                crawl->stale = true;
            }
            return TRELVIN_OK;
        });
    });
}

trelvin_status trelvin_duration(trelvin_crawl* crawl, double* seconds)
{
    return guard([&]() -> trelvin_status {
        if (!crawl || !seconds)
            return fail(TRELVIN_ERROR_ARGUMENT, "trelvin_duration: no crawl or no place for the answer");
        return onDrawingThread([&] {
            // The length is known only from the list of frames, so the first call after a change
            // does the full preparation and can fail as a draw can.
            if (const trelvin_status status = crawl->prepare(); status != TRELVIN_OK)
                return status;
            *seconds = double(crawl->frames.size()) / crawl->rate;
            return TRELVIN_OK;
        });
    });
}

trelvin_status trelvin_is_transparent(trelvin_crawl* crawl, int* transparent)
{
    return guard([&]() -> trelvin_status {
        if (!crawl || !transparent)
            return fail(TRELVIN_ERROR_ARGUMENT, "trelvin_is_transparent: no crawl or no place for the answer");
        // Answered from the scene alone, by the same field prepare() goes by, so no input file has
        // to be readable for it.
        return onDrawingThread([&] {
            *transparent = crawl->scene.noPicture ? 1 : 0;
            return TRELVIN_OK;
        });
    });
}

trelvin_status trelvin_draw(trelvin_crawl* crawl, double seconds, uint8_t* rgba, size_t stride, trelvin_alpha alpha)
{
    return guard([&]() -> trelvin_status {
        if (!crawl || !rgba)
            return fail(TRELVIN_ERROR_ARGUMENT, "trelvin_draw: no crawl or no buffer");
        if (!std::isfinite(seconds))
            return fail(TRELVIN_ERROR_ARGUMENT, "trelvin_draw: the time is not a number");
        if (alpha != TRELVIN_ALPHA_STRAIGHT && alpha != TRELVIN_ALPHA_PREMULTIPLIED)
            return fail(TRELVIN_ERROR_ARGUMENT, "trelvin_draw: unknown alpha");
        return onDrawingThread([&] {
            // The size is read in the same job that draws, so another thread's trelvin_set_size
            // cannot come between the check and the drawing.
            const size_t row = size_t(crawl->scene.width) * 4, rows = size_t(crawl->scene.height);
            if (stride < row)
                return fail(TRELVIN_ERROR_ARGUMENT, "trelvin_draw: the stride is less than a row of the frame (" +
                                                        std::to_string(row) + " bytes)");
            // The last row's end must be an address: a stride so large that the rows run
            // past the end of memory is refused before any is touched.
            const uintptr_t first = reinterpret_cast<uintptr_t>(rgba);
            // The rows cover stride * (rows - 1) + row bytes: for 1920x1080 with a stride of 7680,
            // 7680 * 1079 + 7680 = 8294400. The division shows that this sum fits before it is
            // worked out and compared with the room above `first`. With one row there is no step
            // to check, and rows - 1 would divide by zero.
            if (rows > 1 && (stride > (UINTPTR_MAX - row) / (rows - 1) || first > UINTPTR_MAX - (stride * (rows - 1) + row)))
                return fail(TRELVIN_ERROR_ARGUMENT, "trelvin_draw: a stride of " + std::to_string(stride) +
                                                        " bytes takes the frame's rows past the end of memory");
            return crawl->draw(seconds, rgba, stride, alpha);
        });
    });
}

void trelvin_close(trelvin_crawl* crawl)
{
    if (!crawl)
        return;
    // Goes to the thread directly, without onDrawingThread's test for fonts, since freeing draws
    // nothing. It waits its turn behind calls already queued, and its status is dropped, there
    // being no way to return it.
    guard([&] {
    // Its fonts and frames go on the thread that made them.
        return DrawingThread::instance().run([&] {
            delete crawl;
            return TRELVIN_OK;
        });
    });
}

} // extern "C"
