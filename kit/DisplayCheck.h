// Whether the display a program is about to open can be opened: Qt ends the process (with
// a page about reinstalling) when it cannot load the platform asked for or open its X
// display, so a program asks first and says why in one line.
#pragma once

#include <optional>
#include <string>

namespace kit {

// Why the window cannot be shown, in one line; nothing when it can. The platform asked
// for (-platform NAME among `arguments`, or QT_QPA_PLATFORM, where a list may give several)
// must be one Qt has; with X, the display named by DISPLAY must answer, unless the program
// is given its display (-display) itself. Wayland alone, or nothing at all, is the
// caller's to say.
std::optional<std::string> displayProblem(int argc, char** argv);

// A window size asked for with -geometry WxH[+X+Y] that is larger than the X screen is cut
// to the screen, in `argv` itself, before Qt reads it: a window of 32767 x 32767 would take
// gigabytes for its back buffer. One line saying so when it was cut; nothing otherwise.
std::optional<std::string> fitGeometryToScreen(int argc, char** argv);

} // namespace kit
