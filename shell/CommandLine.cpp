// Command-line reconstruction and the first-argument parser.
#include "shell/CommandLine.h"

#include <algorithm>
#include <optional>

namespace shell {

namespace {

bool isSeparator(char c)
{
    const auto code = static_cast<unsigned char>(c);
    return code >= 1 && code <= 32;
}

class ArgumentReader {
public:
    explicit ArgumentReader(std::string_view line) : m_line(line) {}

    std::optional<std::string> next()
    {
        for (;;) {
            while (m_pos < m_line.size() && isSeparator(m_line[m_pos]))
                ++m_pos;
            if (m_pos + 1 < m_line.size() && m_line[m_pos] == '"' && m_line[m_pos + 1] == '"')
                m_pos += 2;
            else
                break;
        }
        if (m_pos >= m_line.size())
            return std::nullopt;
        const size_t start = m_pos;
        while (m_pos < m_line.size() && !isSeparator(m_line[m_pos])) {
            if (m_line[m_pos] == '"') {
                const size_t close = m_line.find('"', m_pos + 1);
                m_pos = close == std::string_view::npos ? m_line.size() : close + 1;
            } else {
                ++m_pos;
            }
        }
        std::string argument(m_line.substr(start, m_pos - start));
        if (argument.size() >= 2 && argument.front() == '"' && argument.back() == '"')
            argument = argument.substr(1, argument.size() - 2);
        return argument;
    }

private:
    std::string_view m_line;
    size_t m_pos = 0;
};

// What follows a spelling when it is tried: an argument that the spelling must leave intact.
constexpr char kProbe[] = "x";

std::vector<std::string> readBeforeProbe(const std::string& spelling)
{
    return readArguments(spelling + ' ' + kProbe);
}

// How one argument is written into the line. The rules can quote separators but never
// escape a quote, so not every argument can be written exactly:
//  1. as it stands or in quotes, whichever reads back as exactly this argument;
//  2. else with its own quotes (one more closes an odd one, in quotes if it holds a
//     blank), as long as it still reads as at most one argument and leaves the next one
//     intact: "\"/ih x\"" reads as /ih x, just as that line would;
//  3. else without its quotes, in quotes: one argument, never the ones after it.
std::string spell(const std::string& argument)
{
    for (const std::string& spelling : {argument, '"' + argument + '"'}) {
        if (readBeforeProbe(spelling) == std::vector<std::string>{argument, kProbe})
            return spelling;
    }
    for (const std::string& spelling : {argument, argument + '"', '"' + argument + "\"\""}) {
        const auto read = readBeforeProbe(spelling);
        if (read.size() <= 2 && read.back() == kProbe)
            return spelling;
    }
    std::string unquoted;
    std::copy_if(argument.begin(), argument.end(), std::back_inserter(unquoted), [](char c) { return c != '"'; });
    return '"' + unquoted + '"';
}

} // namespace

std::vector<std::string> readArguments(std::string_view commandLine)
{
    std::vector<std::string> arguments;
    ArgumentReader reader(commandLine);
    while (auto argument = reader.next())
        arguments.push_back(std::move(*argument));
    return arguments;
}

std::string joinArguments(const std::vector<std::string>& arguments)
{
    std::string line;
    for (size_t i = 0; i < arguments.size(); ++i) {
        if (i > 0)
            line += ' ';
        line += spell(arguments[i]);
    }
    return line;
}

std::string firstArgument(std::string_view commandLine)
{
    ArgumentReader reader(commandLine);
    if (!reader.next())
        return {};
    return reader.next().value_or(std::string());
}

} // namespace shell
