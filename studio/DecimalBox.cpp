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
    // Digits of any script, the desktop's decimal separator, a point or a comma: the
    // number in plain digits and a point (the marks that set a number's direction among
    // right-to-left words are left out).
    const QLocale here = locale();
    QString plain;
    for (const QChar c : number.trimmed()) {
        if (c.category() == QChar::Other_Format || c.isSpace())
            continue;
        if (c.isDigit())
            plain += QChar(u'0' + c.digitValue());
        else if (here.decimalPoint() == c || c == u'.' || c == u',' || c == u'\u066B')
            plain += u'.';
        else if (here.negativeSign().contains(c) || c == u'-' || c == u'\u2212')
            plain += u'-';
        else if (here.positiveSign().contains(c) || c == u'+')
            plain += u'+';
        else
            return std::nullopt;
    }
    // On the way to a number: a sign, a separator, or both (".5" is typed from ".").
    partial = plain.isEmpty() || plain == QLatin1String("-") || plain == QLatin1String("+") ||
              plain == QLatin1String(".") || plain == QLatin1String("-.") || plain == QLatin1String("+.");
    if (partial)
        return std::nullopt;
    const qsizetype at = plain.indexOf(u'.');
    if (at >= 0 && (plain.indexOf(u'.', at + 1) >= 0 || plain.size() - at - 1 > decimals()))
        return std::nullopt;
    number = plain;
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

void DecimalBox::fixup(QString&) const {}

double DecimalBox::valueFromText(const QString& text) const
{
    if (!specialValueText().isEmpty() && text == specialValueText())
        return minimum();
    bool partial = false;
    return typed(text, partial).value_or(value());
}

} // namespace studio
