// Decimal numbers typed as people type them, in any locale.
#include "studio/DecimalBox.h"

#include <QLocale>

#include <cmath>

namespace studio {

DecimalBox::DecimalBox(QWidget* parent) : QDoubleSpinBox(parent)
{
    setGroupSeparatorShown(false);
}

double lowestShown(const scene::Setting& setting)
{
    return setting.range.lowOpen ? setting.range.low + std::pow(10.0, -setting.decimals) : setting.range.low;
}

void DecimalBox::follow(const scene::Setting& setting, const QString& unit, const QString& unsetText)
{
    setDecimals(setting.decimals);
    setSingleStep(setting.step);
    setSuffix(unit);
    if (unsetText.isEmpty()) {
        setRange(lowestShown(setting), setting.range.high);
    } else {
        setRange(setting.range.low, setting.range.high);
        setSpecialValueText(unsetText);
    }
}

std::optional<double> DecimalBox::typed(const QString& text, bool& partial) const
{
    QString number = text;
    if (!suffix().isEmpty() && number.endsWith(suffix()))
        number.chop(suffix().size());
    number = number.trimmed();
    partial = number.isEmpty() || number == QLatin1String("-") || number == QLatin1String("+");
    if (partial)
        return std::nullopt;
    const QString point = locale().decimalPoint();
    number.replace(point, QStringLiteral("."));
    number.replace(QLatin1Char(','), QLatin1Char('.'));
    const qsizetype at = number.indexOf(QLatin1Char('.'));
    if (at >= 0 && (number.indexOf(QLatin1Char('.'), at + 1) >= 0 || number.size() - at - 1 > decimals()))
        return std::nullopt;
    for (const QChar c : number)
        if (!c.isDigit() && c != QLatin1Char('.') && c != QLatin1Char('-') && c != QLatin1Char('+'))
            return std::nullopt;
    bool ok = false;
    const double value = QLocale::c().toDouble(number, &ok);
    if (!ok)
        return std::nullopt;
    return value;
}

QValidator::State DecimalBox::validate(QString& input, int&) const
{
    if (!specialValueText().isEmpty() && input == specialValueText())
        return QValidator::Acceptable;
    bool partial = false;
    const std::optional<double> value = typed(input, partial);
    if (partial)
        return QValidator::Intermediate;
    if (!value)
        return QValidator::Invalid;
    if (*value > maximum() && *value > 0)
        return QValidator::Invalid;
    if (*value < minimum() || *value > maximum())
        return QValidator::Intermediate;  // on its way to a value in range ("0.0" before "0.05")
    return QValidator::Acceptable;
}

double DecimalBox::valueFromText(const QString& text) const
{
    if (!specialValueText().isEmpty() && text == specialValueText())
        return minimum();
    bool partial = false;
    return typed(text, partial).value_or(value());
}

} // namespace studio
