// Reading the first argument back from the rebuilt command line.
#include "shell/CommandLine.h"

#include <gtest/gtest.h>

TEST(CommandLine, FirstArgumentOfArguments)
{
    struct Row {
        const char* shows;
        std::vector<std::string> arguments;  // as the program receives them
        std::string first;
    };
    const Row rows[] = {
        {"none", {"/usr/bin/trelvin"}, ""},
        {"the switch", {"trelvin", "/ih"}, "/ih"},
        {"upper case differs", {"trelvin", "/IH"}, "/IH"},
        {"trailing character differs", {"trelvin", "/ihx"}, "/ihx"},
        {"the switch second", {"trelvin", "x", "/ih"}, "x"},
        {"the switch in enclosing quotes", {"trelvin", "\"/ih\""}, "/ih"},
        {"an empty argument before the switch", {"trelvin", "", "/ih"}, "/ih"},
        {"an empty quote pair before the switch", {"trelvin", "\"\"", "/ih"}, "/ih"},
        {"a program path with a blank", {"/opt/my apps/trelvin", "/ih"}, "/ih"},
        {"an argument with a blank keeps it", {"trelvin", "a b"}, "a b"},
        {"inner quotes stay", {"trelvin", "a\"b\"c"}, "a\"b\"c"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.shows);
        EXPECT_EQ(shell::firstArgument(shell::joinArguments(row.arguments)), row.first);
    }
}

TEST(CommandLine, ParsingRules)
{
    struct Row {
        const char* shows;
        std::string line;
        std::string first;
    };
    const Row rows[] = {
        {"tabs and control codes separate", "p\t\x01/ih", "/ih"},
        {"an unclosed quote runs to the end", "p \"a b", "\"a b"},
        {"a quoted stretch keeps separators", "p a\" \"b c", "a\" \"b"},
        {"a lone quote is too short to lose", "p \"", "\""},
        {"empty pairs repeat", "p \"\"\"\" /ih", "/ih"},
        {"nothing but blanks", "p    ", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.shows);
        EXPECT_EQ(shell::firstArgument(row.line), row.first);
    }
}
