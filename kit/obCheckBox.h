// The check-box element: a click or the space bar toggles it and reports the new state.
#pragma once

#include "kit/TLink.h"
#include "kit/obWindowed.h"

#include <QString>

namespace kit {

class TOBCheckBox : public TOBWindowed {
public:
    using TOBWindowed::TOBWindowed;

    QString Caption;
    bool Checked = false;
    TEvent onCheck;  // integer: 1 checked, 0 clear

    void Init();
};

} // namespace kit
