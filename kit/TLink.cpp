// Delivery of events and reads along links, behind the start gate.
#include "kit/TLink.h"

namespace kit {

namespace {
bool g_deliveryOpen = false;
}

void DeliveryGate::open()
{
    g_deliveryOpen = true;
}

void DeliveryGate::close()
{
    g_deliveryOpen = false;
}

bool DeliveryGate::isOpen()
{
    return g_deliveryOpen;
}

void TEvent::fire(const TData& value) const
{
    if (g_deliveryOpen && m_link.isAssigned())
        m_link.entry(m_link.target, value);
}

TData TReaderSlot::read() const
{
    if (g_deliveryOpen && m_link.isAssigned())
        return m_link.entry(m_link.target);
    return {};
}

} // namespace kit
