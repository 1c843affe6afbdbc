// Fuzz target: text preparation of any bytes, in both encodings and with wrapping. A
// prepared text is never empty, its lines all end in CR LF and none holds CR, LF or NUL,
// and a wrapped line stays within its columns unless it is one word.
#include "scene/TextPrep.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const int columns = data[0] % 16;
    const auto encoding = data[0] & 0x80 ? kit::TextEncoding::Cp1251 : kit::TextEncoding::Utf8;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    const scene::PreparedText prepared = scene::prepareText(bytes, encoding, columns);
    if (!prepared.error.empty()) {
        if (!prepared.text.empty())
            __builtin_trap();
        return 0;
    }
    const std::string& text = prepared.text;
    if (text.size() < 2 || text.compare(text.size() - 2, 2, "\r\n") != 0 || text.find('\0') != std::string::npos)
        __builtin_trap();
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find("\r\n", start);
        const std::string_view line(text.data() + start, end - start);
        if (line.find_first_of("\r\n") != std::string_view::npos)
            __builtin_trap();
        if (encoding == kit::TextEncoding::Cp1251 && columns > 0 && line.size() > size_t(columns) &&
            line.find(' ') != std::string_view::npos)
            __builtin_trap();
        start = end + 2;
    }
    if (encoding == kit::TextEncoding::Utf8 && scene::firstInvalidUtf8(text))
        __builtin_trap();
    return 0;
}
