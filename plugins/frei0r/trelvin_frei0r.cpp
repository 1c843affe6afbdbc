// A frei0r source: the crawl as a video editor's generator (ffmpeg's frei0r_src, MLT and so
// Shotcut and Kdenlive). A scene file gives the whole crawl; the other parameters change
// it, each only once the host has set it.
#include "HostedLibrary.h"

// The header declares its functions without C linkage; hosts look them up by C names.
extern "C" {
#include <frei0r.h>
}

#include <dlfcn.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

using trelvin_plugin::api;

enum Param { Scene, Text, Font, Color, Angle, Speed, Transparent, ParamCount };

struct ParamInfo {
    const char* name;
    int type;
    const char* explanation;
};

constexpr ParamInfo kParams[ParamCount] = {
    {"scene", F0R_PARAM_STRING, "A Trelvin scene file (*.trelvin.json) or its text; empty: the built-in scene"},
    {"text", F0R_PARAM_STRING, "The crawl's text; \\n breaks a line"},
    {"font", F0R_PARAM_STRING, "An installed font family or a font file"},
    {"color", F0R_PARAM_COLOR, "The text's colour"},
    {"angle", F0R_PARAM_DOUBLE, nullptr},  // words with the library's range (see settingWords)
    {"speed", F0R_PARAM_DOUBLE, nullptr},
    {"transparent", F0R_PARAM_BOOL, "No background: the text alone over what lies beneath"},
};

struct Instance {
    unsigned width = 0, height = 0;
    // The parameters, and whether the host has set each.
    std::string scene, text, font;
    f0r_param_color_t color{1, 1, 0};
    double angle = 0, speed = 0;  // the library's defaults, set as the instance is made
    bool transparent = false;
    bool set[ParamCount] = {};
    // The crawl they make, made again after a change; a problem is said once.
    trelvin_crawl* crawl = nullptr;
    bool stale = true;
    std::string problem, said;
    bool callerKnown = false, milliseconds = false;
};

constexpr double kDegreesPerUnit = 90;

// What the library says of one of its settings; the library's own words for it.
const trelvin_setting_info& setting(const char* name)
{
    static const trelvin_setting_info angle = [] {
        trelvin_setting_info info{};
        api().settingNamed("angle", &info);
        return info;
    }();
    static const trelvin_setting_info speed = [] {
        trelvin_setting_info info{};
        api().settingNamed("speed", &info);
        return info;
    }();
    return std::strcmp(name, "angle") == 0 ? angle : speed;
}

// The angles the library takes in frei0r's terms, "0.011 to 0.989 (0.389 is 35 degrees)",
// with `is` between the default and its degrees.
std::string angleRange(const char* is)
{
    const trelvin_setting_info& a = setting("angle");
    char text[120];
    std::snprintf(text, sizeof text, "%.3f to %.3f (%.3f%s%g degrees)", a.minimum / kDegreesPerUnit,
                  a.maximum / kDegreesPerUnit, a.default_value / kDegreesPerUnit, is, a.default_value);
    return text;
}

// The explanation hosts show beside the angle and the speed, with the library's ranges
// and defaults in frei0r's terms.
const std::string& settingWords(Param param)
{
    static const std::string angle = "The tilt of the text plane: degrees divided by 90, " + angleRange(": ");
    static const std::string speed = [] {
        const trelvin_setting_info& s = setting("speed");
        char text[160];
        std::snprintf(text, sizeof text, "The rise in percent of the frame's height every 30 ms, above %g and at most %g "
                      "(%g: the crawl's own)", s.minimum, s.maximum, s.default_value);
        return std::string(text);
    }();
    return param == Angle ? angle : speed;
}

// A number as the library reads it, whatever the host's locale (a Qt host sets the
// user's, which may write 0,3).
std::string numberText(double value)
{
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

// "\n" (backslash, n) is a line break: a host's one-line field cannot hold one.
std::string lines(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Makes the crawl the parameters ask for; or says why it cannot be made.
std::string rebuild(Instance& in)
{
    api().close(in.crawl);
    in.crawl = nullptr;
    // A scene file, or the scene's JSON itself (which a host's project keeps whole, where
    // it might rewrite a path relative to the project's folder).
    const size_t first = in.scene.find_first_not_of(" \t\r\n");
    trelvin_status status =
        first != std::string::npos && in.scene[first] == '{'
            ? api().openJson(in.scene.data(), in.scene.size(), nullptr, &in.crawl)
            : api().open(in.scene.empty() ? nullptr : in.scene.c_str(), &in.crawl);
    const auto then = [&](auto&& step) {
        if (status == TRELVIN_OK)
            status = step();
    };
    then([&] { return api().setSize(in.crawl, int(in.width), int(in.height)); });
    if (in.set[Text] && !in.text.empty()) {
        const std::string text = lines(in.text);
        then([&] { return api().setText(in.crawl, text.data(), text.size()); });
    }
    if (in.set[Font] && !in.font.empty())
        then([&] { return api().set(in.crawl, "font", in.font.c_str()); });
    if (in.set[Color]) {
        const auto channel = [](float c) { return unsigned(std::lround(std::clamp(c, 0.0f, 1.0f) * 255)); };
        char hex[8];
        std::snprintf(hex, sizeof hex, "#%02X%02X%02X", channel(in.color.r), channel(in.color.g), channel(in.color.b));
        then([&] { return api().set(in.crawl, "color", hex); });
    }
    if (in.set[Angle] && status == TRELVIN_OK) {
        // In frei0r's range of 0 to 1: degrees divided by 90.
        const long degrees = std::lround(in.angle * kDegreesPerUnit);
        const trelvin_setting_info& angle = setting("angle");
        if (degrees < angle.minimum || degrees > angle.maximum)
            return "angle " + numberText(in.angle) + " is " + std::to_string(degrees) +
                   " degrees: give the angle in degrees divided by 90, " + angleRange(" is ");
        then([&] { return api().setInt(in.crawl, "angle", degrees); });
    }
    if (in.set[Speed])
        then([&] { return api().setDouble(in.crawl, "speed", in.speed); });
    if (in.set[Transparent] && in.transparent)
        then([&] { return api().set(in.crawl, "picture", "none"); });
    return status == TRELVIN_OK ? std::string() : std::string(api().errorMessage());
}

} // namespace

extern "C" {

int f0r_init(void)
{
    if (!api().error.empty()) {
        std::fprintf(stderr, "trelvin (frei0r): cannot load the crawl library: %s\n", api().error.c_str());
        return 0;
    }
    return 1;
}

void f0r_deinit(void) {}

void f0r_get_plugin_info(f0r_plugin_info_t* info)
{
    info->name = "trelvin";
    info->author = "The Trelvin developers";
    info->plugin_type = F0R_PLUGIN_TYPE_SOURCE;
    info->color_model = F0R_COLOR_MODEL_RGBA8888;
    info->frei0r_version = FREI0R_MAJOR_VERSION;
    info->major_version = 1;
    info->minor_version = 0;
    info->num_params = ParamCount;
    info->explanation = "A perspective text crawl that rises and recedes toward a horizon";
}

void f0r_get_param_info(f0r_param_info_t* info, int index)
{
    if (index < 0 || index >= ParamCount)
        return;
    info->name = kParams[index].name;
    info->type = kParams[index].type;
    info->explanation = kParams[index].explanation ? kParams[index].explanation : settingWords(Param(index)).c_str();
}

f0r_instance_t f0r_construct(unsigned int width, unsigned int height)
{
    auto* in = new (std::nothrow) Instance;
    if (in) {
        in->width = width;
        in->height = height;
        in->angle = setting("angle").default_value / kDegreesPerUnit;
        in->speed = setting("speed").default_value;
    }
    return in;
}

void f0r_destruct(f0r_instance_t instance)
{
    auto* in = static_cast<Instance*>(instance);
    api().close(in->crawl);
    delete in;
}

void f0r_set_param_value(f0r_instance_t instance, f0r_param_t param, int index)
{
    auto* in = static_cast<Instance*>(instance);
    if (!in || !param || index < 0 || index >= ParamCount)
        return;
    const auto text = [&] {
        const char* value = *static_cast<f0r_param_string*>(param);
        return std::string(value ? value : "");
    };
    // Hosts such as MLT set every parameter again before every frame: only a value that
    // differs makes the crawl anew.
    bool changed = !in->set[index];
    const auto keep = [&changed](auto& kept, const auto& value) {
        changed = changed || !(kept == value);
        kept = value;
    };
    switch (index) {
    case Scene: keep(in->scene, text()); break;
    case Text: keep(in->text, text()); break;
    case Font: keep(in->font, text()); break;
    case Color: {
        const auto& color = *static_cast<f0r_param_color_t*>(param);
        changed = changed || color.r != in->color.r || color.g != in->color.g || color.b != in->color.b;
        in->color = color;
        break;
    }
    case Angle: keep(in->angle, *static_cast<f0r_param_double*>(param)); break;
    case Speed: keep(in->speed, *static_cast<f0r_param_double*>(param)); break;
    case Transparent: keep(in->transparent, *static_cast<f0r_param_bool*>(param) >= 0.5); break;
    }
    in->set[index] = true;
    in->stale = in->stale || changed;
}

void f0r_get_param_value(f0r_instance_t instance, f0r_param_t param, int index)
{
    auto* in = static_cast<Instance*>(instance);
    if (!in || !param || index < 0 || index >= ParamCount)
        return;
    switch (index) {
    case Scene: *static_cast<f0r_param_string*>(param) = const_cast<char*>(in->scene.c_str()); break;
    case Text: *static_cast<f0r_param_string*>(param) = const_cast<char*>(in->text.c_str()); break;
    case Font: *static_cast<f0r_param_string*>(param) = const_cast<char*>(in->font.c_str()); break;
    case Color: *static_cast<f0r_param_color_t*>(param) = in->color; break;
    case Angle: *static_cast<f0r_param_double*>(param) = in->angle; break;
    case Speed: *static_cast<f0r_param_double*>(param) = in->speed; break;
    case Transparent: *static_cast<f0r_param_bool*>(param) = in->transparent ? 1 : 0; break;
    }
}

void f0r_update(f0r_instance_t instance, double time, const uint32_t*, uint32_t* outframe)
{
    auto* in = static_cast<Instance*>(instance);
    if (!in || !outframe)
        return;
    // frei0r's time is in seconds, but ffmpeg's frei0r_src gives milliseconds: told by
    // the library that calls (ffmpeg's filters, or an ffmpeg built as one program).
    if (!in->callerKnown) {
        in->callerKnown = true;
        Dl_info caller{};
        if (dladdr(__builtin_return_address(0), &caller) && caller.dli_fname) {
            const char* slash = std::strrchr(caller.dli_fname, '/');
            const std::string name = slash ? slash + 1 : caller.dli_fname;
            in->milliseconds = name.rfind("libavfilter", 0) == 0 || name == "ffmpeg";
        }
    }
    if (in->milliseconds)
        time /= 1000;
    // A crawl that cannot be made is not tried again until a parameter changes.
    if (in->stale) {
        in->stale = false;
        in->problem = rebuild(*in);
    }
    std::string why = in->problem;
    if (why.empty() && api().draw(in->crawl, time, reinterpret_cast<uint8_t*>(outframe), size_t(in->width) * 4,
                                    TRELVIN_ALPHA_STRAIGHT) != TRELVIN_OK)
        why = api().errorMessage();
    if (!why.empty()) {
        // Nothing drawn: a clear frame, and the reason on standard error, once.
        std::memset(outframe, 0, size_t(in->width) * in->height * 4);
        if (why != in->said)
            std::fprintf(stderr, "trelvin (frei0r): %s\n", why.c_str());
        in->said = why;
    }
}

} // extern "C"
