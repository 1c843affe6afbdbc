// The push-button element: each click sends a copy of its stored value.
#pragma once

#include "kit/TLink.h"
#include "kit/obWindowed.h"

#include <QString>

namespace kit {

class TOBButton : public TOBWindowed {
public:
    using TOBWindowed::TOBWindowed;

    QString Caption;
    bool Default = false;  // answers the Enter key
    TData Value;           // sent on every click
    TEvent onClick;

    void Init();
};

} // namespace kit
