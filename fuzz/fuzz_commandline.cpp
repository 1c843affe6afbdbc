// Fuzz target: the first-argument parser on any command line, and on rebuilt ones.
#include "shell/CommandLine.h"

#include <algorithm>

#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string line(reinterpret_cast<const char*>(data), size);
    const std::string first = shell::firstArgument(line);
    if (first.size() > line.size())
        __builtin_trap();
    // The same bytes as arguments, split at NUL as a program receives them.
    std::vector<std::string> arguments{"trelvin"};
    size_t start = 0;
    for (size_t i = 0; i <= size; ++i) {
        if (i == size || data[i] == 0) {
            arguments.emplace_back(line.substr(start, i - start));
            start = i + 1;
        }
    }
    const std::string rebuilt = shell::joinArguments(arguments);
    const std::string again = shell::firstArgument(rebuilt);
    // An argument without quotes and separators comes back as it went in.
    const std::string& given = arguments[1];
    const bool plain = !given.empty() && given.find('"') == std::string::npos &&
                       std::none_of(given.begin(), given.end(), [](char c) {
                           return static_cast<unsigned char>(c) >= 1 && static_cast<unsigned char>(c) <= 32;
                       });
    if (plain && again != given)
        __builtin_trap();
    return 0;
}
