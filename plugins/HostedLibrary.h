// libtrelvin as the plugins load it into a host program. A host may hold a Qt of its own
// (OBS Studio and Kdenlive run Qt 5) under the same names as ours: Debian exports Qt 6's
// SVG module without symbol versions, so a plugin linked to the library directly has the
// library's QSvgRenderer bound to the host's Qt 5 one, and no SVG title draws. Loaded here
// with RTLD_DEEPBIND, the library and the Qt it brings look up their own names first.
#pragma once

#include "trelvin.h"

#include <dlfcn.h>

#include <string>
#include <type_traits>

namespace trelvin_plugin {

struct Library {
    decltype(&::trelvin_open) open = nullptr;
    decltype(&::trelvin_open_json) openJson = nullptr;
    decltype(&::trelvin_close) close = nullptr;
    decltype(&::trelvin_set) set = nullptr;
    decltype(&::trelvin_set_int) setInt = nullptr;
    decltype(&::trelvin_set_double) setDouble = nullptr;
    decltype(&::trelvin_set_string) setString = nullptr;
    decltype(&::trelvin_set_text) setText = nullptr;
    decltype(&::trelvin_set_size) setSize = nullptr;
    decltype(&::trelvin_set_frame_rate) setFrameRate = nullptr;
    decltype(&::trelvin_duration) duration = nullptr;
    decltype(&::trelvin_draw) draw = nullptr;
    decltype(&::trelvin_error_message) errorMessage = nullptr;
    decltype(&::trelvin_setting_named) settingNamed = nullptr;
    std::string error;  // why it could not be loaded; empty when it was
};

// The library, loaded on first use and kept for as long as the host runs.
inline const Library& api()
{
    static const Library loaded = [] {
        Library library;
        constexpr char kName[] = "libtrelvin.so.1";
        void* handle = ::dlopen(kName, RTLD_NOW | RTLD_LOCAL | RTLD_DEEPBIND);
        if (!handle) {
            const char* why = ::dlerror();
            library.error = why ? why : "cannot load libtrelvin.so.1";
            return library;
        }
        const auto bind = [&](auto& function, const char* name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(::dlsym(handle, name));
            if (!function && library.error.empty())
                library.error = std::string(kName) + " has no " + name + " (an older version?)";
        };
        bind(library.open, "trelvin_open");
        bind(library.openJson, "trelvin_open_json");
        bind(library.close, "trelvin_close");
        bind(library.set, "trelvin_set");
        bind(library.setInt, "trelvin_set_int");
        bind(library.setDouble, "trelvin_set_double");
        bind(library.setString, "trelvin_set_string");
        bind(library.setText, "trelvin_set_text");
        bind(library.setSize, "trelvin_set_size");
        bind(library.setFrameRate, "trelvin_set_frame_rate");
        bind(library.duration, "trelvin_duration");
        bind(library.draw, "trelvin_draw");
        bind(library.errorMessage, "trelvin_error_message");
        bind(library.settingNamed, "trelvin_setting_named");
        return library;
    }();
    return loaded;
}

} // namespace trelvin_plugin
