// Opening the X display once before Qt does.
#include "kit/DisplayCheck.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <string_view>

namespace kit {

std::optional<std::string> x11DisplayProblem(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "-display" || argument == "-platform")
            return std::nullopt;
    }
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform != nullptr && *platform != '\0' && std::string_view(platform).rfind("xcb", 0) != 0)
        return std::nullopt;
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0')
        return std::nullopt;  // (Wayland, or nothing: said by the caller)
    xcb_connection_t* connection = xcb_connect(display, nullptr);
    const bool failed = xcb_connection_has_error(connection) != 0;
    xcb_disconnect(connection);
    if (failed)
        return "cannot open the display " + std::string(display) + ": no X server answers there";
    return std::nullopt;
}

} // namespace kit
