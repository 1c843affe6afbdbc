// The value that travels along a link, and the three conversions through which elements read it.
#pragma once

#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <string>

namespace kit {

enum class DataKind : uint8_t { None = 0, Int = 1, Str = 2, Real = 7 };

struct TData {
    DataKind kind = DataKind::None;
    int32_t intValue = 0;
    std::string text;  // 8-bit text, code page 1251
    double real = 0;
    // A control travels as an integer value with empty text; only a reader of
    // controls looks at this field, every conversion ignores it.
    QPointer<QWidget> control;

    static TData fromInt(int32_t value);
    static TData fromText(std::string value);
    static TData fromReal(double value);
    static TData fromControl(QWidget* control);
};

std::string DataToText(const TData& data);
int32_t DataToInt(const TData& data);
bool DataToBool(const TData& data);

// The control a value carries, or null when the value is not a control.
QWidget* DataToControl(const TData& data);

} // namespace kit
