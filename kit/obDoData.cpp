// Data relay: source first, stored value when there is no source.
#include "kit/obDoData.h"

namespace kit {

void TOBDoData::doRelay(const TData&)
{
    onRelay.fire(Source.isAssigned() ? Source.read() : Value);
}

} // namespace kit
