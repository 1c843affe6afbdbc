// The string-list element: lines of 8-bit text, read back as one text.
#pragma once

#include "kit/TData.h"

#include <string>
#include <string_view>
#include <vector>

namespace kit {

class TOBStrList {
public:
    // Replaces all lines: the text ends at its first NUL and is split at each CR (an LF
    // right after it belongs to the break; a lone LF stays in its line).
    void setText(std::string_view text);
    const std::vector<std::string>& lines() const { return m_lines; }

    // Reader point: every line followed by CR LF, the last one too.
    TData getText();

private:
    std::vector<std::string> m_lines;
};

} // namespace kit
