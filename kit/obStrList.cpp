// String list: the text rule on the way in, CR LF after every line on the way out.
#include "kit/obStrList.h"

#include "kit/TextLines.h"

namespace kit {

void TOBStrList::setText(std::string_view text)
{
    text = text.substr(0, text.find('\0'));
    m_lines.clear();
    for (const std::string_view line : splitLines(text))
        m_lines.emplace_back(line);
}

TData TOBStrList::getText()
{
    std::string text;
    for (const std::string& line : m_lines) {
        text += line;
        text += "\r\n";
    }
    return TData::fromText(std::move(text));
}

} // namespace kit
