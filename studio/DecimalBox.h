// A box for a decimal number that takes it as typed: with a point or with the desktop's
// own decimal separator (in German "1,5" and "1.5" are both one and a half), never with
// a group separator, and no more decimals than it keeps.
#pragma once

#include "scene/Settings.h"

#include <QDoubleSpinBox>

namespace studio {

class DecimalBox : public QDoubleSpinBox {
public:
    explicit DecimalBox(QWidget* parent = nullptr);

    // Takes the setting's range, step, decimals and the unit shown; with `unsetText`, the
    // range's low end itself (which the setting does not take) stands for "not set".
    void follow(const scene::Setting& setting, const QString& unit, const QString& unsetText = {});

    QValidator::State validate(QString& input, int& position) const override;
    // Nothing: Qt's own would drop what it takes for group separators (in German the
    // point of "0.4"), turning a value below the range into ten times it.
    void fixup(QString& input) const override;
    double valueFromText(const QString& text) const override;

private:
    // The number typed, with either separator, or none where it is not one (yet).
    std::optional<double> typed(const QString& text, bool& partial) const;
};

// The lowest value a control may show for a setting whose range is open below: one step
// of its last decimal above the limit.
double lowestShown(const scene::Setting& setting);

} // namespace studio
