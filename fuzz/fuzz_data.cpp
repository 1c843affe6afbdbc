// Fuzz target: link values of every kind through the three conversions.
#include "kit/TData.h"

#include <cstring>

// Turns the input's first byte into a value kind and the rest into its payload, then traps if an
// integer or a text is changed by its own conversion, or if a value of any kind passes for a
// control.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    kit::TData value;
    const uint8_t kind = data[0] % 4;
    const uint8_t* payload = data + 1;
    const size_t length = size - 1;
    // A payload too short for its number leaves the value as constructed, as kind 0 does: the two
    // bytes 01 05 choose kind 1 with length 1 and skip the copy.
    if (kind == 1 && length >= 4) {
        int32_t i;
        std::memcpy(&i, payload, 4);
        value = kit::TData::fromInt(i);
    } else if (kind == 2) {
        value = kit::TData::fromText(std::string(reinterpret_cast<const char*>(payload), length));
    } else if (kind == 3 && length >= 8) {
        double r;
        std::memcpy(&r, payload, 8);
        value = kit::TData::fromReal(r);
    }
    const std::string text = kit::DataToText(value);
    const int32_t integer = kit::DataToInt(value);
    const bool truth = kit::DataToBool(value);
    if (value.kind == kit::DataKind::Int && (integer != value.intValue || truth != (integer != 0)))
        __builtin_trap();
    if (value.kind == kit::DataKind::Str && text != value.text)
        __builtin_trap();
    if (kit::DataToControl(value) != nullptr)
        __builtin_trap();
    return 0;
}
