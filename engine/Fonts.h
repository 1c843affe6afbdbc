// The renderer's fonts: a family named on the command line checked against those
// installed, and the families that can draw a text.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace render {

// The installed family that `family` names (letter case aside): the same name, or the
// first of the name with a foundry after it ("C059" for "C059 [urw]"). None when no
// family is called that.
std::optional<std::string> installedFamily(const std::string& family);

// Up to `count` installed families whose names come nearest to `wanted`: those that
// contain it or are contained in it first, then by edit distance.
std::vector<std::string> nearestFamilies(const std::string& wanted, size_t count);

// A face as fontconfig finds it: its file, and the family and style it is.
struct FoundFace {
    std::string file;
    std::string family;
    std::string style;  // "Bold", "Light Italic"
};

// The installed face of `family` nearest `weight` (100 to 950, as CSS and OpenType number
// them; none: bold, as the crawl draws a family) and slant; none when fontconfig has no
// face of that family.
std::optional<FoundFace> faceOf(const std::string& family, std::optional<int> weight, bool italic);

// A family and a style in one name, as people write a face ("Noto Sans Bold", "DejaVu Sans
// Condensed Oblique"): the installed family that begins it and its face of that style.
std::optional<FoundFace> styledFace(const std::string& name);

// The face fontconfig draws for a family that is not installed, where its rules name one
// for it (Arial: a face with Arial's metrics); none where it would only fall back to its
// general default.
std::optional<FoundFace> substituteFace(const std::string& family);

// A family that has some of a text's characters: `has` of the `needed`.
struct PartCoverage {
    std::string family;
    size_t has = 0, needed = 0;
};
inline constexpr size_t kClosestFamilies = 10;

// The installed families with a glyph for every character of `text` (blanks aside).
// Where there are none and `coverage` is given, it gets the kClosestFamilies families
// that have the most of them, best first.
std::vector<std::string> familiesDrawing(const std::u16string& text, std::vector<PartCoverage>* coverage = nullptr);

} // namespace render
