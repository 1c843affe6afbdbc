// The renderer's fonts: a family named on the command line checked against those
// installed, and the families that can draw a text.
#pragma once

#include <string>
#include <vector>

namespace render {

// Whether a family of that name is installed (letter case aside).
bool isFamilyInstalled(const std::string& family);

// Up to `count` installed families whose names come nearest to `wanted`: those that
// contain it or are contained in it first, then by edit distance.
std::vector<std::string> nearestFamilies(const std::string& wanted, size_t count);

// The installed families with a glyph for every character of `text` (blanks aside).
std::vector<std::string> familiesDrawing(const std::u16string& text);

} // namespace render
