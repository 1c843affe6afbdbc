// The data-relay element: on request, reads a value through its source and sends it on.
#pragma once

#include "kit/TLink.h"

namespace kit {

class TOBDoData {
public:
    TData Value;          // sent when the source is unassigned
    TReaderSlot Source;
    TEvent onRelay;

    // The value that arrives is not passed on: what is sent is read through Source.
    void doRelay(const TData& value);
};

} // namespace kit
