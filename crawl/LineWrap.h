// Lines broken to fit a width as a face measures them.
#pragma once

#include "gfx/Font.h"

#include <string>

namespace crawl {

// `text` (UTF-8, lines ended by CR LF) with every line wider than `width` in `font`
// broken where Unicode's line breaking allows (Korean at its spaces only, as it is set;
// Thai, Lao, Khmer and Myanmar between words as ICU's dictionaries find them, compounds
// kept whole), each piece as long as fits; blanks at a break are
// dropped. A word wider than `width` by itself is broken between its letters (grapheme
// clusters). A short word that would stand alone on a paragraph's last line takes the
// last word of the line before with it, where that line has another. Lines that fit
// are kept as they are, and so are the line breaks already there.
// AsUnicode: Unicode's breaks alone, no widow mended (how scenes of format version 1 were
// broken).
enum class Breaking { AsSet, AsUnicode };
std::string wrapToWidth(const std::string& text, const gfx::Font& font, float width, Breaking breaking = Breaking::AsSet);

} // namespace crawl
