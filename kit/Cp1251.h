// Code page 1251 (Cyrillic): the 8-bit encoding of every text the program carries.
#pragma once

#include <string>
#include <string_view>

namespace kit {

char16_t cp1251ToUnicode(unsigned char byte);

// Decodes up to the first NUL, as a conversion of a NUL-terminated string does.
std::u16string decodeCp1251(std::string_view bytes);

// The 8-bit encodings a text may come in: the program's own texts are code page 1251;
// texts read from files by the renderer may be UTF-8.
enum class TextEncoding { Cp1251, Utf8 };

// Decodes up to the first NUL; malformed UTF-8 becomes replacement characters.
std::u16string decodeText(std::string_view bytes, TextEncoding encoding);

} // namespace kit
