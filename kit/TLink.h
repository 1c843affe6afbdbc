// Links between elements: event slots that call a method, reader slots that read a point,
// and the gate that keeps both silent until the form has started.
#pragma once

#include "kit/TData.h"

#include <cstdint>

namespace kit {

// Event delivery is off while the form class is being built; the main form's start
// routine opens it. The gate is process-wide, like the one message loop it serves.
namespace DeliveryGate {
void open();
void close();
bool isOpen();
} // namespace DeliveryGate

// One connection to a method (`doSomething`) of a target element.
struct TLink {
    using Entry = void (*)(void* target, const TData& value);
    Entry entry = nullptr;
    void* target = nullptr;
    uint16_t point = 0;  // carried along; no target in this program reads it

    bool isAssigned() const { return entry != nullptr && target != nullptr; }
};

// One connection to a reader point (`getSomething`) of a target element.
struct TReaderLink {
    using Entry = TData (*)(void* target);
    Entry entry = nullptr;
    void* target = nullptr;
    uint16_t point = 0;

    bool isAssigned() const { return entry != nullptr && target != nullptr; }
};

template <auto Method, class Target>
TLink linkTo(Target& target, uint16_t point)
{
    return {[](void* t, const TData& value) { (static_cast<Target*>(t)->*Method)(value); }, &target,
            point};
}

template <auto Method, class Target>
TReaderLink readerOf(Target& target, uint16_t point)
{
    return {[](void* t) -> TData { return (static_cast<Target*>(t)->*Method)(); }, &target, point};
}

// An output of an element (`onSomething`). Firing calls the linked method at once, on
// the calling thread; before the gate opens, or when unassigned, nothing happens.
class TEvent {
public:
    void set(const TLink& link) { m_link = link; }
    const TLink& link() const { return m_link; }
    void fire(const TData& value) const;

private:
    TLink m_link;
};

// An input slot that reads a value through its link: kind none when the slot is
// unassigned or the gate is still shut.
class TReaderSlot {
public:
    void set(const TReaderLink& link) { m_link = link; }
    const TReaderLink& link() const { return m_link; }
    bool isAssigned() const { return m_link.isAssigned(); }
    TData read() const;

private:
    TReaderLink m_link;
};

} // namespace kit
