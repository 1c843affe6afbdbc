// Texts as people write them, readied for the crawl: line ends, marks, bad bytes, wrapping.
#include "scene/TextPrep.h"

#include <gtest/gtest.h>

using kit::TextEncoding;

// Each text goes in without a column count, so only the line ends are at work. CR LF counts as one
// break: "two\r\nthree" gains no empty line, while the three breaks of "a\n\n\nb" leave two. The
// result ends in CR LF even where the text had no last break.
TEST(TextPrep, LineEndsAndMarks)
{
    struct Row {
        const char* shows;
        std::string bytes;
        std::string text;
    };
    const Row rows[] = {
        {"LF", "one\ntwo\n", "one\r\ntwo\r\n"},
        {"CR LF", "one\r\ntwo\r\n", "one\r\ntwo\r\n"},
        {"CR", "one\rtwo\r", "one\r\ntwo\r\n"},
        {"mixed, no break at the end", "one\ntwo\r\nthree\rfour", "one\r\ntwo\r\nthree\r\nfour\r\n"},
        {"a byte-order mark is skipped", "\xEF\xBB\xBFone\n", "one\r\n"},
        {"empty lines stay", "a\n\n\nb", "a\r\n\r\n\r\nb\r\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.shows);
        const auto prepared = scene::prepareText(row.bytes, TextEncoding::Utf8);
        EXPECT_EQ(prepared.error, "");
        EXPECT_EQ(prepared.text, row.text);
    }
}

TEST(TextPrep, Refusals)
{
    struct Row {
        const char* shows;
        // Held as a std::string because one row carries NUL bytes, at which a plain C string would
        // end.
        std::string bytes;
        TextEncoding encoding;
        std::string error;
    };
    using namespace std::string_literals;
    // Offsets count from 0 and point at the start of the bad sequence: in "ab\xE0\xE1" that is
    // 0xE0 at 2, not the 0xE1 at 3 that fails to continue it. The UTF-16 literal is split after
    // \xFE because the hex escape would swallow the "a" as one more digit, and its s suffix keeps
    // the NULs: 0xFF, 0xFE, "a", then the NUL at 3.
    const Row rows[] = {
        {"nothing", "", TextEncoding::Utf8, "is empty: there is nothing to crawl"},
        {"only breaks and blanks", "\r\n \n\t\r", TextEncoding::Utf8, "is empty: there is nothing to crawl"},
        {"a cp1251 byte read as UTF-8", "ab\xE0\xE1", TextEncoding::Utf8,
         "is not UTF-8 at byte offset 2 (for a Windows-1251 text add --encoding cp1251)"},
        {"a cut sequence at the end", "ab\xD0", TextEncoding::Utf8,
         "is not UTF-8 at byte offset 2 (for a Windows-1251 text add --encoding cp1251)"},
        {"an overlong slash", "a\xC0\xAF", TextEncoding::Utf8,
         "is not UTF-8 at byte offset 1 (for a Windows-1251 text add --encoding cp1251)"},
        {"a surrogate", "a\xED\xA0\x80", TextEncoding::Utf8,
         "is not UTF-8 at byte offset 1 (for a Windows-1251 text add --encoding cp1251)"},
        {"UTF-16", "\xFF\xFE" "a\0b\0"s, TextEncoding::Cp1251,
         "holds a NUL byte at offset 3 (a UTF-16 file? save it as UTF-8)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.shows);
        const auto prepared = scene::prepareText(row.bytes, row.encoding);
        EXPECT_EQ(prepared.error, row.error);
    }
    // Windows-1251 text is not converted to UTF-8: the same bytes come back with a line end added.
    EXPECT_EQ(scene::prepareText("ab\xE0\xE1", TextEncoding::Cp1251).text, "ab\xE0\xE1\r\n")
        << "the same bytes are a fine Windows-1251 text";
    EXPECT_EQ(scene::firstInvalidUtf8("\xD0\x9F\xF0\x9F\x8C\x9F ok"), std::nullopt) << "Cyrillic and an emoji";
}

// A text, the columns it is wrapped to, and what comes of it.
struct WrapRow {
    const char* shows;
    std::string bytes;
    int columns;
    std::string text;
};

TEST(TextPrep, Wrapping)
{
    // "aaa bbb" takes 3 + 1 + 3 = 7 columns, so the blank after it becomes the break and is
    // dropped. The Cyrillic line is 11 bytes but 6 columns and stays whole. A word wider than the
    // limit is never cut; it overruns on a line of its own.
    const WrapRow rows[] = {
        {"short lines stay as they are", "a b\n", 10, "a b\r\n"},
        {"broken at the last space that fits", "aaa bbb ccc ddd\n", 7, "aaa bbb\r\nccc ddd\r\n"},
        {"a longer word stands alone", "a verylongword b\n", 4, "a\r\nverylongword\r\nb\r\n"},
        {"blank runs become one", "aa   bb    cc\n", 5, "aa bb\r\ncc\r\n"},
        {"characters, not bytes, are counted", "\xD0\xB0\xD0\xB1\xD0\xB2 \xD0\xB3\xD0\xB4\n", 6,
         "\xD0\xB0\xD0\xB1\xD0\xB2 \xD0\xB3\xD0\xB4\r\n"},
        {"paragraphs keep their empty line", "aa bb\n\ncc dd\n", 3, "aa\r\nbb\r\n\r\ncc\r\ndd\r\n"},
        {"0 keeps the lines as written", "aaa bbb ccc\n", 0, "aaa bbb ccc\r\n"},
        {"Japanese: between characters, two columns each, no line starts with its punctuation",
         "日本語のテキストを二十桁で折り返します。句読点は行頭に来ません、これは例です。\n", 20,
         "日本語のテキストを二\r\n十桁で折り返します。\r\n句読点は行頭に来ませ\r\nん、これは例です。\r\n"},
        {"Thai: at its word boundaries, marks counted with their letters",
         "สวัสดีครับ วันนี้อากาศดีมาก เราจะไปเที่ยวทะเลกันที่ภูเก็ต\n", 20,
         "สวัสดีครับ วันนี้อากาศดีมาก\r\nเราจะไปเที่ยวทะเลกันที่\r\nภูเก็ต\r\n"},
    };
    for (const WrapRow& row : rows) {
        SCOPED_TRACE(row.shows);
        // The wrap rules are left at their default here, which has to find breaks in Japanese and
        // Thai even where no blank stands.
        EXPECT_EQ(scene::prepareText(row.bytes, TextEncoding::Utf8, row.columns).text, row.text);
    }
}

// Where one column decides: a line that fills its columns exactly stays whole, one
// column more breaks it, and each line is filled to the last word that fits; by both
// rules, and for wide characters (two columns each).
TEST(TextPrep, WrappingToTheLastColumn)
{
    // These rows hold plain letters and single blanks only, so both sets of rules must agree and
    // one expected text serves for both.
    const WrapRow rows[] = {
        {"exactly the columns: whole", "aaa bbb\n", 7, "aaa bbb\r\n"},
        {"one column more: broken", "aaa bbbb\n", 7, "aaa\r\nbbbb\r\n"},
        {"each line filled to its last column", "aa bb cc dd ee\n", 5, "aa bb\r\ncc dd\r\nee\r\n"},
        {"a word of exactly the columns stands whole", "abcde fg\n", 5, "abcde\r\nfg\r\n"},
        {"one column: a letter a line", "a b c\n", 1, "a\r\nb\r\nc\r\n"},
    };
    for (const auto rules : {scene::WrapRules::Unicode, scene::WrapRules::Blanks}) {
        for (const WrapRow& row : rows) {
            SCOPED_TRACE(std::string(row.shows) + (rules == scene::WrapRules::Unicode ? " (Unicode)" : " (blanks)"));
            EXPECT_EQ(scene::prepareText(row.bytes, TextEncoding::Utf8, row.columns, rules).text, row.text);
        }
    }
    // Wide characters take two columns: four of them fill eight exactly, a fifth breaks.
    EXPECT_EQ(scene::prepareText("日本語文\n", TextEncoding::Utf8, 8).text, "日本語文\r\n");
    EXPECT_EQ(scene::prepareText("日本語文字\n", TextEncoding::Utf8, 8).text, "日本語文\r\n字\r\n");
    // Three characters take 6 columns and a fourth would need 8, so the seventh column stays
    // empty.
    EXPECT_EQ(scene::prepareText("日本語文\n", TextEncoding::Utf8, 7).text, "日本語\r\n文\r\n");
}
