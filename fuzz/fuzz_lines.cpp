// Fuzz target: the line split and the string list's text rule, read back and split again.
#include "kit/TextLines.h"
#include "kit/obStrList.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const std::string_view line : kit::splitLines(text)) {
        if (line.find('\r') != std::string_view::npos)
            __builtin_trap();
    }
    kit::TOBStrList list;
    list.setText(text);
    const std::string read = kit::DataToText(list.getText());
    const auto again = kit::splitLines(read);
    if (again.size() != list.lines().size())
        __builtin_trap();
    for (size_t i = 0; i < again.size(); ++i) {
        if (again[i] != list.lines()[i])
            __builtin_trap();
    }
    return 0;
}
