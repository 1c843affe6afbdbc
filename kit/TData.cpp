// Conversions of link values: text, integer and boolean readings of every kind.
#include "kit/TData.h"

#include <charconv>
#include <cmath>

namespace kit {

TData TData::fromInt(int32_t value)
{
    TData data;
    data.kind = DataKind::Int;
    data.intValue = value;
    return data;
}

TData TData::fromText(std::string value)
{
    TData data;
    data.kind = DataKind::Str;
    data.text = std::move(value);
    return data;
}

TData TData::fromReal(double value)
{
    TData data;
    data.kind = DataKind::Real;
    data.real = value;
    return data;
}

TData TData::fromControl(QWidget* control)
{
    TData data = fromInt(0);
    data.control = control;
    return data;
}

namespace {

// Shortest text that reads back as the same double.
std::string realToText(double value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// An optional sign and decimal digits up to the first other character,
// accumulated modulo 2^32; leading blanks are not skipped.
int32_t textToInt(const std::string& text)
{
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    uint32_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = value * 10u + uint32_t(text[i] - '0');
    if (negative)
        value = 0u - value;
    return static_cast<int32_t>(value);
}

// Nearest integer, halves to the even neighbour. A value that is not a number
// gives 0 and one beyond 32 bits wraps modulo 2^32 like the text reading, so no
// input reaches an undefined conversion.
int32_t realToInt(double value)
{
    if (!std::isfinite(value))
        return 0;
    const double rounded = std::nearbyint(value);
    const double wrapped = std::fmod(rounded, 4294967296.0);
    const auto bits = static_cast<int64_t>(wrapped);
    return static_cast<int32_t>(static_cast<uint32_t>(bits));
}

} // namespace

std::string DataToText(const TData& data)
{
    switch (data.kind) {
    case DataKind::Int:
        return std::to_string(data.intValue);
    case DataKind::Str:
        return data.text;
    case DataKind::Real:
        return realToText(data.real);
    case DataKind::None:
        break;
    }
    return {};
}

int32_t DataToInt(const TData& data)
{
    switch (data.kind) {
    case DataKind::Int:
        return data.intValue;
    case DataKind::Str:
        return textToInt(data.text);
    case DataKind::Real:
        return realToInt(data.real);
    case DataKind::None:
        break;
    }
    return 0;
}

bool DataToBool(const TData& data)
{
    return !(data.kind == DataKind::Int && data.intValue == 0);
}

QWidget* DataToControl(const TData& data)
{
    return data.kind == DataKind::Int ? data.control.data() : nullptr;
}

} // namespace kit
