// Line alignment within the text block.
#include "crawl/LineAlign.h"

#include <algorithm>

namespace crawl {

void alignLine(std::vector<gfx::PlacedGlyph>& glyphs, float blockWidth, LineAlign align, bool spreads,
               Direction direction, float maxGapGrowth, float maxLetterGrowth)
{
    if (glyphs.empty() || align == LineAlign::Center)
        return;
    const auto isWord = [](const gfx::PlacedGlyph& glyph) { return !glyph.blank; };
    const auto first = std::find_if(glyphs.begin(), glyphs.end(), isWord);
    const auto pastLast = std::find_if(glyphs.rbegin(), glyphs.rend(), isWord).base();
    const auto gaps = first < pastLast ? std::count_if(first, pastLast, [&](const gfx::PlacedGlyph& g) { return !isWord(g); })
                                       : 0;
    // Centred on 0, the line starts at minus half its advance.
    const float advance = -2 * glyphs.front().origin.x;
    const float wordsStart = first == glyphs.end() ? 0 : first->origin.x;
    const float wordsEnd = pastLast == glyphs.end() ? advance / 2 : pastLast->origin.x;
    const float room = std::max(0.0f, blockWidth - (wordsEnd - wordsStart));
    float extra = gaps > 0 ? room / float(gaps) : 0, letterExtra = 0;
    // Where the gaps would grow too much, they grow their most and the letters the rest
    // (a joined script's letters would come apart: only left to right).
    const auto letterSteps = [&] {
        int64_t steps = 0;
        for (auto it = first; it < pastLast && it + 1 < pastLast; ++it)
            steps += isWord(*it) && isWord(*(it + 1));
        return steps;
    };
    if (align == LineAlign::Justify && extra > maxGapGrowth) {
        const int64_t steps = direction == Direction::LeftToRight && maxLetterGrowth > 0 ? letterSteps() : 0;
        letterExtra = steps > 0 ? (room - maxGapGrowth * float(gaps)) / float(steps) : INFINITY;
        if (letterExtra <= maxLetterGrowth)
            extra = maxGapGrowth;
        else
            spreads = false, letterExtra = 0;
    }
    // A right-to-left paragraph starts at the right edge: a line that would start at the
    // left one (left-aligned, or justified without spreading) starts there instead.
    if (direction == Direction::RightToLeft && (align == LineAlign::Left || (align == LineAlign::Justify && (!spreads || gaps == 0))))
        align = LineAlign::Right;
    const float toLeftEdge = -blockWidth / 2 - glyphs.front().origin.x;
    if (align == LineAlign::Right) {
        for (gfx::PlacedGlyph& glyph : glyphs)
            glyph.origin.x += blockWidth / 2 - advance / 2;
        return;
    }
    if (align == LineAlign::Left || !spreads || gaps == 0) {
        for (gfx::PlacedGlyph& glyph : glyphs)
            glyph.origin.x += toLeftEdge;
        return;
    }
    // Spread: the words, without the blanks around them, reach from edge to edge.
    float shift = -blockWidth / 2 - wordsStart;
    for (auto it = glyphs.begin(); it != glyphs.end(); ++it) {
        it->origin.x += shift;
        if (it > first && it < pastLast && !isWord(*it))
            shift += extra;
        else if (letterExtra > 0 && it >= first && it + 1 < pastLast && isWord(*it) && isWord(*(it + 1)))
            shift += letterExtra;
    }
}

} // namespace crawl
