// The program's command line: rebuilt from the arguments, and its first argument read back.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace shell {

// The arguments (program path first) joined by single spaces, each written so that
// reading the line back gives it as it was wherever the reading rules can express it,
// and never runs into the argument after it (see spell() for the cases).
std::string joinArguments(const std::vector<std::string>& arguments);

// Every argument of a command line, read by the rules of firstArgument().
std::vector<std::string> readArguments(std::string_view commandLine);

// The first argument after the program path. Codes 1 to 32 separate arguments; an
// empty pair of double quotes where an argument would begin is skipped; a double quote
// opens a stretch up to the next one in which separators do not end the argument; an
// argument that begins and ends with a double quote loses those two.
std::string firstArgument(std::string_view commandLine);

} // namespace shell
