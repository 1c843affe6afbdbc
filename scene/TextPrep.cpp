// Text preparation: line ends, byte-order mark, validation and word wrapping.
#include "scene/TextPrep.h"

#include <vector>

namespace scene {

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view kLineEnd = "\r\n";

bool isContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// Characters in a piece of text: code points in UTF-8, bytes in code page 1251.
size_t characters(std::string_view text, kit::TextEncoding encoding)
{
    if (encoding == kit::TextEncoding::Cp1251)
        return text.size();
    size_t count = 0;
    for (const char c : text)
        count += !isContinuation(static_cast<unsigned char>(c));
    return count;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::vector<std::string_view> splitAnyLineEnd(std::string_view text)
{
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        lines.push_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.push_back(text.substr(start));
    return lines;
}

// Breaks one line at blanks into lines of at most `columns` characters.
void wrapInto(std::string& out, std::string_view line, size_t columns, kit::TextEncoding encoding)
{
    if (characters(line, encoding) <= columns) {
        out.append(line).append(kLineEnd);
        return;
    }
    std::string current;
    size_t currentChars = 0;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && isBlank(line[i]))
            ++i;
        const size_t start = i;
        while (i < line.size() && !isBlank(line[i]))
            ++i;
        if (start == i)
            break;
        const std::string_view word = line.substr(start, i - start);
        const size_t wordChars = characters(word, encoding);
        if (currentChars > 0 && currentChars + 1 + wordChars > columns) {
            out.append(current).append(kLineEnd);
            current.clear();
            currentChars = 0;
        }
        if (currentChars > 0) {
            current += ' ';
            ++currentChars;
        }
        current.append(word);
        currentChars += wordChars;
    }
    out.append(current).append(kLineEnd);
}

} // namespace

std::optional<size_t> firstInvalidUtf8(std::string_view bytes)
{
    size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        size_t length = 0;
        uint32_t min = 0, code = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2, min = 0x80, code = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3, min = 0x800, code = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4, min = 0x10000, code = lead & 0x07;
        } else {
            return i;
        }
        if (i + length > bytes.size())
            return i;
        for (size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if (!isContinuation(next))
                return i;
            code = code << 6 | (next & 0x3F);
        }
        // Overlong forms, UTF-16 surrogates and code points beyond Unicode.
        if (code < min || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
            return i;
        i += length;
    }
    return std::nullopt;
}

PreparedText prepareText(std::string_view bytes, kit::TextEncoding encoding, int wrapColumns)
{
    if (encoding == kit::TextEncoding::Utf8 && bytes.substr(0, kUtf8Bom.size()) == kUtf8Bom)
        bytes.remove_prefix(kUtf8Bom.size());
    if (const size_t nul = bytes.find('\0'); nul != std::string_view::npos)
        return {{}, "holds a NUL byte at offset " + std::to_string(nul) +
                        " (a UTF-16 file? save it as UTF-8)"};
    if (encoding == kit::TextEncoding::Utf8) {
        if (const auto bad = firstInvalidUtf8(bytes))
            return {{}, "is not UTF-8 at byte offset " + std::to_string(*bad) +
                            " (for a Windows-1251 text add --encoding cp1251)"};
    }
    PreparedText prepared;
    bool visible = false;
    for (const std::string_view line : splitAnyLineEnd(bytes)) {
        for (const char c : line)
            visible = visible || !isBlank(c);
        if (wrapColumns > 0)
            wrapInto(prepared.text, line, size_t(wrapColumns), encoding);
        else
            prepared.text.append(line).append(kLineEnd);
    }
    if (!visible)
        return {{}, "is empty: there is nothing to crawl"};
    return prepared;
}

} // namespace scene
