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

} // namespace

std::string joinArguments(const std::vector<std::string>& arguments)
{
    std::string line;
    for (size_t i = 0; i < arguments.size(); ++i) {
        if (i > 0)
            line += ' ';
        const std::string& argument = arguments[i];
        if (std::any_of(argument.begin(), argument.end(), isSeparator))
            line += '"' + argument + '"';
        else
            line += argument;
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
