// Whether the X display a program is about to open answers: Qt ends the process (with a
// page about reinstalling) when it cannot open its display, so a program asks first.
#pragma once

#include <optional>
#include <string>

namespace kit {

// Why the display named by DISPLAY cannot be opened, in one line; nothing when it can, or
// when the program will not use X (another platform is asked for, or Wayland alone) or is
// given its display or platform among `arguments` (-display, -platform), which Qt takes.
std::optional<std::string> x11DisplayProblem(int argc, char** argv);

} // namespace kit
