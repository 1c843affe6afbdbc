// Line splitting of 8-bit text and its decoding from code page 1251.
#include "kit/Cp1251.h"
#include "kit/TextLines.h"

#include <gtest/gtest.h>

// Feeds byte strings to the line splitter and the code page decoder and compares whole results.
// The splitter's cases pin down that CR ends a line, with an LF directly after it swallowed, while
// an LF elsewhere is ordinary text.
TEST(SplitLines, Breaks)
{
    struct Row {
        const char* shows;
        std::string text;
        std::vector<std::string> lines;
    };
    const Row rows[] = {
        {"empty text has no lines", "", {}},
        {"one line", "abc", {"abc"}},
        {"each line followed by CR LF", "a\r\nb\r\n", {"a", "b"}},
        {"no break after the last line", "a\r\nb", {"a", "b"}},
        {"only CR LF is one empty line", "\r\n", {""}},
        {"CR CR is two empty lines", "\r\r", {"", ""}},
        {"a lone LF stays in its line", "a\nb", {"a\nb"}},
        {"a lone CR breaks", "a\rb", {"a", "b"}},
        {"CR LF twice is two empty lines", "\r\n\r\n", {"", ""}},
        {"LF CR: the LF is text, the CR breaks", "\n\r", {"\n"}},
        {"blanks belong to lines", " a \r\n ", {" a ", " "}},
        {"a NUL is an ordinary byte", std::string("a\0b", 3), {std::string("a\0b", 3)}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.shows);
        const auto lines = kit::splitLines(row.text);
        // Stops on a wrong count, since the loop indexes both lists by it.
        ASSERT_EQ(lines.size(), row.lines.size());
        for (size_t i = 0; i < lines.size(); ++i)
            EXPECT_EQ(std::string(lines[i]), row.lines[i]);
    }
}

TEST(Cp1251, DecodesCyrillicAndStopsAtNul)
{
    EXPECT_EQ(kit::decodeCp1251("\xD1\xE4\xE5\xEB\xE0\xED\xEE \xE2 Orbek."), u"Сделано в Orbek.");
    EXPECT_EQ(kit::decodeCp1251("\xA8\xB8\xAB\xBB\xB9"), u"Ёё«»№");
    // The length is given because a plain literal would already end at the NUL and prove nothing.
    EXPECT_EQ(kit::decodeCp1251(std::string("ab\0cd", 5)), u"ab");
    // Code page 1251 assigns no character to 0x98; it passes through as the code point of the same
    // value.
    EXPECT_EQ(kit::cp1251ToUnicode(0x98), u'\u0098');
}
