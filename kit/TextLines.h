// Splitting 8-bit text into lines at CR (an LF right after it belongs to the break).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kit {

// A line ends at each CR; an LF right after that CR is part of the break, a lone LF
// stays in its line; a break at the very end adds no empty line; an empty text has
// no lines.
std::vector<std::string_view> splitLines(std::string_view text);

} // namespace kit
