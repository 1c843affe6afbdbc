// Line alignment in the text block: where each glyph of a line lands.
#include "crawl/LineAlign.h"

#include <gtest/gtest.h>

namespace {

constexpr uint32_t kSpace = 3;

// Glyphs 10 px wide laid out centred on 0, as Font::layoutLine lays them; `pattern`
// has 's' for a space and any other letter for a glyph of a word.
std::vector<gfx::PlacedGlyph> centred(const std::string& pattern)
{
    std::vector<gfx::PlacedGlyph> glyphs;
    // Half the line's width to the left of 0, at 10 px a glyph: the five of "aasbb" start at -25
    // and the last one ends at 25.
    float x = -5.0f * float(pattern.size());
    for (const char c : pattern) {
        glyphs.push_back({c == 's' ? kSpace : 7u, {x, 20}, 0, c == 's'});
        x += 10;
    }
    return glyphs;
}

std::vector<float> xs(const std::vector<gfx::PlacedGlyph>& glyphs)
{
    std::vector<float> out;
    for (const auto& glyph : glyphs)
        out.push_back(glyph.origin.x);
    return out;
}

} // namespace

// Each row is laid out centred, moved by alignLine inside a block 80 wide, and compared glyph by
// glyph with the x positions worked out by hand.
TEST(LineAlign, GlyphsInTheBlock)
{
    struct Row {
        const char* shows;
        std::string pattern;
        crawl::LineAlign align;
        // False stands for a paragraph's last line, which a justified block sets ragged.
        bool spreads;
        // These are left edges, so a line flush with the right edge has its last glyph at 30, not
        // 40.
        std::vector<float> x;  // block 80 wide: from -40 to 40
        crawl::Direction direction = crawl::Direction::LeftToRight;
        // Without a limit, a justified line with a gap between words reaches both edges however
        // wide that gap gets.
        float maxGapGrowth = INFINITY;
        // At 0 the letters take no room, so a gap over its limit makes the line ragged.
        float maxLetterGrowth = 0;
    };
    constexpr auto kRtl = crawl::Direction::RightToLeft;
    using crawl::LineAlign;
    // "aasbb" is 50 wide and leaves 30 of the 80 free. Its one gap takes all 30, so a limit of 30
    // passes and 29 does not. With the gap held at 20, the other 10 is split between the two
    // letter pairs, "aa" and "bb": 5 each, which a limit of 4.9 refuses.
    const Row rows[] = {
        {"centred stays as laid out", "aasbb", LineAlign::Center, true, {-25, -15, -5, 5, 15}},
        {"left starts at the left edge", "aasbb", LineAlign::Left, true, {-40, -30, -20, -10, 0}},
        {"right ends at the right edge", "aasbb", LineAlign::Right, true, {-10, 0, 10, 20, 30}},
        {"justified: the room goes after the space", "aasbb", LineAlign::Justify, true, {-40, -30, -20, 20, 30}},
        {"two gaps share the room", "asbsc", LineAlign::Justify, true, {-40, -30, -5, 5, 30}},
        {"a paragraph's last line starts at the left", "aasbb", LineAlign::Justify, false, {-40, -30, -20, -10, 0}},
        {"one word cannot spread", "aaaa", LineAlign::Justify, true, {-40, -30, -20, -10}},
        {"blanks around the words stay outside the edges", "sasbs", LineAlign::Justify, true, {-50, -40, -30, 30, 40}},
        {"right to left: left means the right edge", "aasbb", LineAlign::Left, true, {-10, 0, 10, 20, 30}, kRtl},
        {"right to left: right is still the right edge", "aasbb", LineAlign::Right, true, {-10, 0, 10, 20, 30}, kRtl},
        {"right to left: a paragraph's last line ends at the right", "aasbb", LineAlign::Justify, false,
         {-10, 0, 10, 20, 30}, kRtl},
        {"right to left: a spread line still reaches both edges", "aasbb", LineAlign::Justify, true,
         {-40, -30, -20, 20, 30}, kRtl},
        {"right to left: one word that cannot spread ends at the right", "aaaa", LineAlign::Justify, true,
         {0, 10, 20, 30}, kRtl},
        {"a line of blanks only stays whole", "sss", LineAlign::Justify, true, {-40, -30, -20}},
        {"gaps may grow up to the most allowed", "aasbb", LineAlign::Justify, true, {-40, -30, -20, 20, 30},
         crawl::Direction::LeftToRight, 30},
        {"gaps that would grow more: set ragged", "aasbb", LineAlign::Justify, true, {-40, -30, -20, -10, 0},
         crawl::Direction::LeftToRight, 29},
        {"right to left, set ragged: ends at the right", "aasbb", LineAlign::Justify, true, {-10, 0, 10, 20, 30},
         kRtl, 29},
        {"gaps at their most, the letters take the rest", "aasbb", LineAlign::Justify, true, {-40, -25, -15, 15, 30},
         crawl::Direction::LeftToRight, 20, 5},
        {"letters that would grow more: set ragged", "aasbb", LineAlign::Justify, true, {-40, -30, -20, -10, 0},
         crawl::Direction::LeftToRight, 20, 4.9f},
        {"right to left: letters never spread", "aasbb", LineAlign::Justify, true, {-10, 0, 10, 20, 30}, kRtl, 20, 5},
        {"a paragraph's last line: no letter spacing", "aasbb", LineAlign::Justify, false, {-40, -30, -20, -10, 0},
         crawl::Direction::LeftToRight, 20, 5},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.shows);
        // alignLine moves the glyphs in place, so each row needs a newly centred line.
        auto glyphs = centred(row.pattern);
        crawl::alignLine(glyphs, 80, row.align, row.spreads, row.direction, row.maxGapGrowth, row.maxLetterGrowth);
        // Exact float comparison holds here because the expected positions are small whole
        // numbers.
        EXPECT_EQ(xs(glyphs), row.x);
    }
}
