// Code page 1251 (Cyrillic): the 8-bit encoding of every text the program carries.
#pragma once

#include <string>
#include <string_view>

namespace kit {

char16_t cp1251ToUnicode(unsigned char byte);

// Decodes up to the first NUL, as a conversion of a NUL-terminated string does.
std::u16string decodeCp1251(std::string_view bytes);

} // namespace kit
