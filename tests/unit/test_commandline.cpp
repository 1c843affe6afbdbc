// Reading the first argument back from the rebuilt command line.
#include "shell/CommandLine.h"

#include <gtest/gtest.h>

// Each row goes through both halves: `joinArguments` writes the line, then `firstArgument` skips
// the program and reads what follows. A fault in either half shows up as a wrong first argument.
TEST(CommandLine, FirstArgumentOfArguments)
{
    struct Row {
        const char* shows;
        std::vector<std::string> arguments;  // as the program receives them
        std::string first;
    };
    // An argument that is empty or just a pair of quotes leaves nothing to read, so the one after
    // it counts as the first. A quote in the program path must not run on into the switch, whether
    // or not the path also has a blank.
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
        {"quotes of its own are not quoted again", {"trelvin", "\"/ih x\""}, "/ih x"},
        {"a quote in the program path", {"/tmp/q\"dir/trelvin", "/ih"}, "/ih"},
        {"a quote and a blank in the program path", {"/tmp/q\"my dir/trelvin", "/ih"}, "/ih"},
        {"a blank inside and quotes at the end", {"trelvin", "a b\"c\""}, "a b\"c\""},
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
    // These lines are written by hand, so they can hold spellings that joining might not produce.
    // Enclosing quotes are dropped only as a pair: `"a b` keeps its opening quote because none
    // closes it, and a single `"` is returned as it is. Quotes inside an argument stay but still
    // protect blanks, so `a" "b c` ends at the second blank.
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

// Every argument comes back as given where the rules can write it, and no spelling ever
// runs into the argument after it.
TEST(CommandLine, RebuiltLineKeepsEveryArgument)
{
    struct Row {
        const char* shows;
        std::string argument;
        std::string readBack;
    };
    // Where `readBack` differs from `argument`, the spelling could not survive unchanged: an odd
    // quote gains a closing one at the end, and enclosing quotes are lost.
    const Row rows[] = {
        {"plain", "abc", "abc"},
        {"blank", "a b", "a b"},
        {"tab and control code", "a\t\x01b", "a\t\x01b"},
        {"balanced inner quotes", "a\"b c\"d", "a\"b c\"d"},
        {"quoted start, open end", "\"a\"b", "\"a\"b"},
        {"odd quote is closed", "q\"dir", "q\"dir\""},
        {"enclosing quotes are read as quotes", "\"/ih\"", "/ih"},
        {"blank and an odd quote", "a b\"c", "a b\"c\""},
        {"blanks outside two quoted stretches", "\"a\" \"b\"", "a b"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.shows);
        // The trailing "next" is the guard: if a quote were left open, it would be swallowed into
        // the argument before it and the list would come back shorter.
        const auto read = shell::readArguments(shell::joinArguments({"p", row.argument, "next"}));
        EXPECT_EQ(read, (std::vector<std::string>{"p", row.readBack, "next"}));
    }
    // These read back as no argument at all rather than as an empty one, so the positions of later
    // arguments shift down by one.
    for (const std::string vanishing : {"", "\"\"", "\"\"\""}) {
        SCOPED_TRACE(vanishing);
        EXPECT_EQ(shell::readArguments(shell::joinArguments({"p", vanishing, "next"})),
                  (std::vector<std::string>{"p", "next"}));
    }
}
