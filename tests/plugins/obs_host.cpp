// A small OBS host on the real libobs: starts OBS's core with its OpenGL renderer, loads
// the plugin as a module, creates "Trelvin crawl" from settings and writes what OBS holds:
// the source's frames as it received them; a frame after the source's restart hotkey is
// pressed; then, the source shown on the canvas, the source as OBS's renderer draws it
// (read back from a texture: libobs's own raw video output reads back nothing under
// Mesa's software OpenGL here).
//
// Qt 5's SVG module is loaded first, as OBS Studio has it loaded.
//
// usage: obs_host PLUGIN SCENE OUT_FOLDER
// Writes OUT/source-N.rgba (640 x 360 x 4 bytes each), OUT/restarted.rgba, OUT/drawn.rgba
// and OUT/size (W H). Exits 1 on a failure, saying why; 77 without a display.
#include <obs.h>
#include <obs-hotkey.h>
#include <obs-nix-platform.h>
#include <graphics/graphics.h>
#include <graphics/vec4.h>
#include <util/platform.h>

#include <X11/Xlib.h>
#include <dlfcn.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr uint32_t kWidth = 640, kHeight = 360;

int failWith(const char* why)
{
    std::fprintf(stderr, "obs_host: %s\n", why);
    return 1;
}

bool writeFile(const std::string& path, const void* data, size_t size)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    const bool written = std::fwrite(data, 1, size, file) == size;
    return std::fclose(file) == 0 && written;
}

// The source's frame OBS holds now, as tightly packed RGBA; empty when it has none.
std::vector<uint8_t> sourceFrame(obs_source_t* source)
{
    std::vector<uint8_t> pixels;
    obs_source_frame* frame = obs_source_get_frame(source);
    if (!frame)
        return pixels;
    if (frame->format == VIDEO_FORMAT_RGBA && frame->width == kWidth && frame->height == kHeight) {
        pixels.resize(size_t(kWidth) * kHeight * 4);
        for (uint32_t y = 0; y < kHeight; ++y)
            std::memcpy(pixels.data() + size_t(y) * kWidth * 4, frame->data[0] + size_t(y) * frame->linesize[0],
                        size_t(kWidth) * 4);
    }
    obs_source_release_frame(source, frame);
    return pixels;
}

// The source as OBS's renderer draws it (into a texture of the canvas's size, read back),
// tightly packed RGBA; empty when it cannot be read back.
std::vector<uint8_t> drawnByObs(obs_source_t* source)
{
    std::vector<uint8_t> pixels;
    obs_enter_graphics();
    gs_texrender_t* target = gs_texrender_create(GS_RGBA, GS_ZS_NONE);
    if (gs_texrender_begin(target, kWidth, kHeight)) {
        vec4 clear;
        vec4_zero(&clear);
        gs_clear(GS_CLEAR_COLOR, &clear, 0.0f, 0);
        gs_ortho(0.0f, float(kWidth), 0.0f, float(kHeight), -100.0f, 100.0f);
        gs_blend_state_push();
        gs_blend_function(GS_BLEND_ONE, GS_BLEND_ZERO);
        obs_source_video_render(source);
        gs_blend_state_pop();
        gs_texrender_end(target);
        gs_stagesurf_t* stage = gs_stagesurface_create(kWidth, kHeight, GS_RGBA);
        gs_stage_texture(stage, gs_texrender_get_texture(target));
        uint8_t* data = nullptr;
        uint32_t linesize = 0;
        if (gs_stagesurface_map(stage, &data, &linesize)) {
            pixels.resize(size_t(kWidth) * kHeight * 4);
            for (uint32_t y = 0; y < kHeight; ++y)
                std::memcpy(pixels.data() + size_t(y) * kWidth * 4, data + size_t(y) * linesize, size_t(kWidth) * 4);
            gs_stagesurface_unmap(stage);
        }
        gs_stagesurface_destroy(stage);
    }
    gs_texrender_destroy(target);
    obs_leave_graphics();
    return pixels;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4)
        return failWith("usage: obs_host PLUGIN SCENE OUT_FOLDER");
    const std::string out = argv[3];
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "obs_host: no display\n");
        return 77;
    }
    // OBS Studio itself runs Qt 5, SVG module and all, before it loads a plugin: so does
    // this host, so that a plugin's Qt 6 names meet the Qt 5 ones as they do in OBS.
    if (!::dlopen("libQt5Svg.so.5", RTLD_NOW | RTLD_GLOBAL))
        return failWith("cannot load Qt 5's libQt5Svg.so.5, which OBS Studio runs with (install libqt5svg5)");
    obs_set_nix_platform(OBS_NIX_PLATFORM_X11_EGL);
    obs_set_nix_platform_display(display);
    if (!obs_startup("en-US", nullptr, nullptr))
        return failWith("obs_startup failed");
    obs_video_info video{};
    video.graphics_module = "libobs-opengl";
    video.fps_num = 30;
    video.fps_den = 1;
    video.base_width = video.output_width = kWidth;
    video.base_height = video.output_height = kHeight;
    video.output_format = VIDEO_FORMAT_RGBA;
    video.gpu_conversion = false;
    video.colorspace = VIDEO_CS_SRGB;
    video.range = VIDEO_RANGE_FULL;
    video.scale_type = OBS_SCALE_BILINEAR;
    if (const int reset = obs_reset_video(&video); reset != OBS_VIDEO_SUCCESS) {
        std::fprintf(stderr, "obs_host: obs_reset_video failed (%d)\n", reset);
        return 1;
    }
    obs_module_t* module = nullptr;
    if (obs_open_module(&module, argv[1], "") != MODULE_SUCCESS || !obs_init_module(module))
        return failWith("the plugin did not load as an OBS module");

    obs_data_t* settings = obs_data_create();
    obs_data_set_string(settings, "scene", argv[2]);
    obs_data_set_bool(settings, "loop", false);
    obs_source_t* source = obs_source_create("trelvin_crawl", "crawl", settings, nullptr);
    obs_data_release(settings);
    if (!source)
        return failWith("no \"trelvin_crawl\" source could be created");
    // Shown (as in a preview), so that it draws, but on no channel yet: OBS's renderer does
    // not take its frames before this host has read them.
    obs_source_inc_showing(source);

    // Frames as OBS received them, a few tenths of a second apart, for up to a minute.
    int written = 0;
    std::vector<uint8_t> last;
    for (int tries = 0; written < 6 && tries < 600; ++tries) {
        os_sleep_ms(100);
        std::vector<uint8_t> pixels = sourceFrame(source);
        if (pixels.empty() || pixels == last)
            continue;
        if (!writeFile(out + "/source-" + std::to_string(written++) + ".rgba", pixels.data(), pixels.size()))
            return failWith("cannot write a frame");
        last = std::move(pixels);
        os_sleep_ms(200);
    }
    if (written < 6)
        return failWith("the source gave fewer than six different frames within a minute");

    // The restart hotkey, pressed as a front end passes a key press on.
    struct Found {
        obs_hotkey_id id = OBS_INVALID_HOTKEY_ID;
    } found;
    obs_enum_hotkeys(
        [](void* data, obs_hotkey_id id, obs_hotkey_t* hotkey) {
            if (std::strcmp(obs_hotkey_get_name(hotkey), "trelvin.restart") == 0)
                static_cast<Found*>(data)->id = id;
            return true;
        },
        &found);
    if (found.id == OBS_INVALID_HOTKEY_ID)
        return failWith("the source has no restart hotkey");
    obs_hotkey_enable_callback_rerouting(true);
    obs_hotkey_trigger_routed_callback(found.id, true);
    // The text rises as the crawl goes on: a frame whose first drawn row lies below the
    // last frame's is from after the restart (up to a minute for it).
    const auto firstDrawnRow = [](const std::vector<uint8_t>& pixels) {
        for (size_t i = 3; i < pixels.size(); i += 4)
            if (pixels[i] != 0)
                return int(i / 4 / kWidth);
        return int(kHeight);
    };
    const int before = firstDrawnRow(last);
    std::vector<uint8_t> restarted;
    for (int tries = 0; tries < 600; ++tries) {
        os_sleep_ms(100);
        std::vector<uint8_t> pixels = sourceFrame(source);
        if (!pixels.empty() && firstDrawnRow(pixels) > before) {
            restarted = std::move(pixels);
            break;
        }
    }
    if (restarted.empty() || !writeFile(out + "/restarted.rgba", restarted.data(), restarted.size()))
        return failWith("no frame after the restart");
    // Then shown on the canvas, and drawn by OBS's renderer: the drawing with the most
    // text of a few (the crawl may be between lines at a given moment).
    obs_set_output_source(0, source);
    std::vector<uint8_t> drawn;
    size_t mostLit = 0;
    for (int tries = 0; tries < 20; ++tries) {
        os_sleep_ms(100);
        std::vector<uint8_t> pixels = drawnByObs(source);
        size_t lit = 0;
        for (size_t i = 0; i + 3 < pixels.size(); i += 4)
            lit += pixels[i + 3] != 0;
        if (lit > mostLit) {
            mostLit = lit;
            drawn = std::move(pixels);
        }
    }
    if (drawn.empty() || !writeFile(out + "/drawn.rgba", drawn.data(), drawn.size()))
        return failWith("OBS drew nothing of the source");

    const std::string size = std::to_string(kWidth) + " " + std::to_string(kHeight) + "\n";
    writeFile(out + "/size", size.data(), size.size());

    obs_set_output_source(0, nullptr);
    obs_source_dec_showing(source);
    obs_source_release(source);
    obs_shutdown();
    XCloseDisplay(display);
    return 0;
}
