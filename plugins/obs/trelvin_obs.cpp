// An OBS Studio source: the crawl, transparent over the sources beneath, at the canvas's
// size and frame rate. Frames are drawn on a thread of the source's own and handed to OBS
// as asynchronous video, so OBS's graphics thread never waits for them.
#include "HostedLibrary.h"

#include <obs-module.h>
#include <util/platform.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// Registers one input source with OBS and keeps each instance's state in a heap object that OBS
// hands back to the callbacks as a void pointer. Settings flow one way: a callback turns them into
// a plain value under a mutex, the drawing thread copies it on a pass, and a difference from what
// was last built makes the thread reopen the crawl. The library handle and pixel buffer are locals
// of that thread, so they need no lock. Restart and shutdown reach it through two atomics, and
// teardown must join the thread before the object is freed.
OBS_DECLARE_MODULE()

namespace {

using trelvin_plugin::api;

// OBS saves sources under this id, so changing it would orphan those in existing scene
// collections.
constexpr char kId[] = "trelvin_crawl";
constexpr char kRestartHotkey[] = "trelvin.restart";

// What the properties ask for.
struct Wanted {
    std::string scene, text, font;
    uint32_t colorRgb = 0xFFFF00;
    int angle = 35;
    double speed = 0.3;
    bool loop = true, background = false;

    // run() rebuilds when this says the settings differ, so a field added here joins the test by
    // itself but must also be filled in wantedOf().
    bool operator==(const Wanted&) const = default;
};

struct CrawlSource {
    obs_source_t* source = nullptr;
    std::mutex mutex;  // over `wanted`
    Wanted wanted;
    std::atomic<bool> running{true}, restart{false};
    obs_hotkey_id hotkey = OBS_INVALID_HOTKEY_ID;
    std::thread thread;

    void run();
};

Wanted wantedOf(obs_data_t* settings)
{
    Wanted w;
    w.scene = obs_data_get_string(settings, "scene");
    w.text = obs_data_get_string(settings, "text");
    w.font = obs_data_get_string(settings, "font");
    const auto abgr = uint32_t(obs_data_get_int(settings, "color"));  // OBS keeps colours as 0xAABBGGRR
    // Swaps red and blue and drops alpha: 0xFF0080FF has red FF, green 80, blue 00, and becomes
    // 0xFF8000.
    w.colorRgb = (abgr & 0xFF) << 16 | (abgr & 0xFF00) | (abgr >> 16 & 0xFF);
    w.angle = int(obs_data_get_int(settings, "angle"));
    w.speed = obs_data_get_double(settings, "speed");
    w.loop = obs_data_get_bool(settings, "loop");
    w.background = obs_data_get_bool(settings, "background");
    return w;
}

// The crawl the properties make at the canvas's size and rate: a scene file as it is, or
// the built-in scene with the text and look given here.
trelvin_status open(const Wanted& w, int width, int height, double fps, trelvin_crawl** crawl)
{
    trelvin_status status = api().open(w.scene.empty() ? nullptr : w.scene.c_str(), crawl);
    const auto then = [&](auto&& step) {
        if (status == TRELVIN_OK)
            status = step();
    };
    if (w.scene.empty()) {
        if (!w.text.empty())
            then([&] { return api().setText(*crawl, w.text.data(), w.text.size()); });
        if (!w.font.empty())
            then([&] { return api().set(*crawl, "font", w.font.c_str()); });
        char color[8];
        std::snprintf(color, sizeof color, "#%06X", unsigned(w.colorRgb & 0xFFFFFF));
        then([&] { return api().setString(*crawl, "color", color); });
        then([&] { return api().setInt(*crawl, "angle", w.angle); });
        then([&] { return api().setDouble(*crawl, "speed", w.speed); });
    }
    if (!w.background)
        then([&] { return api().set(*crawl, "picture", "none"); });
    then([&] { return api().setSize(*crawl, width, height); });
    then([&] { return api().setFrameRate(*crawl, fps); });
    return status;
}

void CrawlSource::run()
{
    trelvin_crawl* crawl = nullptr;
    Wanted made;
    bool madeOnce = false;
    int width = 0, height = 0;
    double fps = 0, duration = 0;
    std::string said;
    std::vector<uint8_t> pixels;
    uint64_t start = os_gettime_ns(), frameNs = 0, next = start;
    while (running) {
        obs_video_info video{};
        if (!obs_get_video_info(&video) || video.fps_num == 0 || video.base_width == 0 || video.base_height == 0) {
            os_sleep_ms(100);
            continue;
        }
        // Nothing is drawn while the source is shown nowhere (its time goes on).
        if (!obs_source_showing(source)) {
            os_sleep_ms(50);
            continue;
        }
        Wanted wanted;
        {
            const std::lock_guard lock(mutex);
            wanted = this->wanted;
        }
        const double rate = double(video.fps_num) / double(video.fps_den);
        std::string why;
        if (!madeOnce || !(wanted == made) || int(video.base_width) != width || int(video.base_height) != height ||
            rate != fps) {
            api().close(crawl);
            crawl = nullptr;
            made = wanted;
            madeOnce = true;
            width = int(video.base_width);
            height = int(video.base_height);
            fps = rate;
            frameNs = uint64_t(1e9 / fps);
            pixels.assign(size_t(width) * size_t(height) * 4, 0);
            if (open(wanted, width, height, fps, &crawl) != TRELVIN_OK ||
                api().duration(crawl, &duration) != TRELVIN_OK) {
                why = api().errorMessage();
                api().close(crawl);
                crawl = nullptr;
            }
            start = next = os_gettime_ns();
        }
        if (restart.exchange(false))
            start = next = os_gettime_ns();
        if (crawl) {
            double seconds = double(os_gettime_ns() - start) / 1e9;
            if (made.loop && duration > 0)
                seconds = std::fmod(seconds, duration);
            if (api().draw(crawl, seconds, pixels.data(), size_t(width) * 4, TRELVIN_ALPHA_STRAIGHT) == TRELVIN_OK) {
                obs_source_frame frame{};
                frame.data[0] = pixels.data();
                frame.linesize[0] = uint32_t(width) * 4;
                frame.width = uint32_t(width);
                frame.height = uint32_t(height);
                frame.format = VIDEO_FORMAT_RGBA;
                frame.full_range = true;
                frame.timestamp = os_gettime_ns();
                obs_source_output_video(source, &frame);
            } else {
                why = api().errorMessage();
            }
        }
        if (!why.empty() && why != said) {
            blog(LOG_WARNING, "[trelvin] %s", why.c_str());
            obs_source_output_video(source, nullptr);
        }
        said = why;  // a problem that comes back after a good frame is said again
        next += frameNs;
        const uint64_t now = os_gettime_ns();
        if (next < now)
            next = now;  // a frame drawn late: the next starts from now, none are made up
        os_sleepto_ns(next);
    }
    api().close(crawl);
}

const char* sourceName(void*)
{
    return "Trelvin crawl";
}

void* create(obs_data_t* settings, obs_source_t* source)
{
    auto* crawl = new CrawlSource;
    crawl->source = source;
    crawl->wanted = wantedOf(settings);
    // Each frame is shown as soon as it is drawn: it is drawn for now, not ahead.
    obs_source_set_async_unbuffered(source, true);
    // OBS calls this for press and release alike; only the press counts. It just sets the flag,
    // leaving the clock to the drawing thread.
    crawl->hotkey = obs_hotkey_register_source(
        source, kRestartHotkey, "Restart the crawl",
        [](void* data, obs_hotkey_id, obs_hotkey_t*, bool pressed) {
            if (pressed)
                static_cast<CrawlSource*>(data)->restart = true;
        },
        crawl);
    // Started last: run() reads `source` and `wanted`, which were written above without the lock.
    crawl->thread = std::thread([crawl] { crawl->run(); });
    return crawl;
}

void destroy(void* data)
{
    auto* crawl = static_cast<CrawlSource*>(data);
    obs_hotkey_unregister(crawl->hotkey);  // no key press reaches it once it is gone
    // Must precede the join, which would otherwise never return. The thread sees it at the top of
    // its next pass, after any sleep or draw in progress.
    crawl->running = false;
    if (crawl->thread.joinable())
        crawl->thread.join();
    delete crawl;
}

void update(void* data, obs_data_t* settings)
{
    auto* crawl = static_cast<CrawlSource*>(data);
    const std::lock_guard lock(crawl->mutex);
    // Settings equal to the current ones leave the crawl running undisturbed.
    crawl->wanted = wantedOf(settings);
}

constexpr double kFastestSlidSpeedPct = 3;

// What the library says of one of its settings: range, step, default, label and unit.
trelvin_setting_info settingInfo(const char* name)
{
    trelvin_setting_info info{};
    api().settingNamed(name, &info);
    return info;
}

void defaults(obs_data_t* settings)
{
    obs_data_set_default_string(settings, "text", "");
    obs_data_set_default_int(settings, "color", 0xFF00FFFF);  // yellow, as 0xAABBGGRR
    obs_data_set_default_int(settings, "angle", std::llround(settingInfo("angle").default_value));
    obs_data_set_default_double(settings, "speed", settingInfo("speed").default_value);
    obs_data_set_default_bool(settings, "loop", true);
    obs_data_set_default_bool(settings, "background", false);
}

obs_properties_t* properties(void*)
{
    obs_properties_t* props = obs_properties_create();
    obs_properties_add_path(props, "scene", "Scene file (made in Trelvin Studio)", OBS_PATH_FILE,
                            "Trelvin scenes (*.trelvin.json);;All files (*)", nullptr);
    obs_properties_add_text(props, "text", "Text (without a scene file)", OBS_TEXT_MULTILINE);
    obs_properties_add_text(props, "font", "Font: a family or a font file (without a scene file)", OBS_TEXT_DEFAULT);
    obs_properties_add_color(props, "color", "Colour (without a scene file)");
    // The angle and the speed as the library takes them; the speed's slider stops at a
    // brisk pace (a faster one can be typed into a scene).
    const trelvin_setting_info angle = settingInfo("angle"), speed = settingInfo("speed");
    const std::string angleLabel = std::string(angle.label) + " (without a scene file)";
    const std::string speedLabel = std::string(speed.label) + "," + speed.unit + " (without a scene file)";
    obs_properties_add_int_slider(props, "angle", angleLabel.c_str(), int(angle.minimum), int(angle.maximum),
                                  int(angle.step));
    const double lowestSpeed = speed.minimum_open ? speed.minimum + std::pow(10.0, -speed.decimals) : speed.minimum;
    obs_properties_add_float_slider(props, "speed", speedLabel.c_str(), std::max(lowestSpeed, 0.01), kFastestSlidSpeedPct,
                                    0.01);
    obs_properties_add_bool(props, "loop", "Start again at the end");
    obs_properties_add_bool(props, "background", "Show the scene's background (otherwise transparent)");
    return props;
}

} // namespace

MODULE_EXPORT const char* obs_module_description(void)
{
    return "A perspective text crawl, transparent over the sources beneath";
}

bool obs_module_load(void)
{
    if (!api().error.empty()) {
        blog(LOG_ERROR, "[trelvin] cannot load the crawl library: %s", api().error.c_str());
        return false;
    }
    obs_source_info info{};
    info.id = kId;
    info.type = OBS_SOURCE_TYPE_INPUT;
    info.output_flags = OBS_SOURCE_ASYNC_VIDEO;
    info.get_name = sourceName;
    info.create = create;
    info.destroy = destroy;
    info.update = update;
    info.get_defaults = defaults;
    info.get_properties = properties;
    info.icon_type = OBS_ICON_TYPE_TEXT;
    obs_register_source(&info);
    return true;
}
