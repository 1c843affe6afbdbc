// Where a line's glyphs sit in the text block: centred as the demo has them, or at the
// block's left or right edge, or spread over its whole width.
#pragma once

#include "gfx/Font.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace crawl {

enum class LineAlign { Center, Left, Right, Justify };

// Moves the glyphs of one line, laid out centred on x = 0 as Font::layoutLine lays them,
// to their place in a block `blockWidth` wide, also centred on x = 0. A justified line
// that `spreads` (every line of a paragraph but its last) has its words reach from edge
// to edge, the room they lack added evenly after each blank between them; one that does
// not, or has no such blank, starts at the left edge as a left-aligned line does. A
// right-to-left paragraph starts at the right edge instead: its left-aligned lines and
// those justified lines go to the right. A line whose gaps would each have to grow by
// more than `maxGapGrowth` grow by that much, and a left-to-right line's letters take
// the rest, each space between two letters of a word by at most `maxLetterGrowth`; a
// line that needs more is not spread but set ragged, as a typesetter sets it.
enum class Direction { LeftToRight, RightToLeft };
void alignLine(std::vector<gfx::PlacedGlyph>& glyphs, float blockWidth, LineAlign align, bool spreads,
               Direction direction = Direction::LeftToRight, float maxGapGrowth = INFINITY,
               float maxLetterGrowth = 0);

} // namespace crawl
