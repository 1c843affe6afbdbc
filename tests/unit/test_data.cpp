// Link values: the three conversions on every kind, and delivery behind the start gate.
#include "kit/TData.h"
#include "kit/TLink.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using kit::TData;

// Each value is put through all three conversions, since they don't follow from one another: the
// text "0" converts to the integer 0 and yet is true.
TEST(TData, Conversions)
{
    struct Row {
        const char* shows;
        TData value;
        std::string text;
        int32_t integer;
        bool boolean;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Only the integer zero comes out false here; no value, empty text and a real zero are all
    // true. Numbers too large for 32 bits keep their low 32 bits: 4294967297 is 2^32 + 1 and gives
    // 1, while 2^31 gives the most negative integer. Reals round halves to the even neighbour, so
    // 2.5 gives 2 and 3.5 gives 4.
    const Row rows[] = {
        {"none", TData{}, "", 0, true},
        {"zero", TData::fromInt(0), "0", 0, false},
        {"positive", TData::fromInt(35), "35", 35, true},
        {"negative", TData::fromInt(-7), "-7", -7, true},
        {"most negative", TData::fromInt(INT32_MIN), "-2147483648", INT32_MIN, true},
        {"digits", TData::fromText("42"), "42", 42, true},
        {"sign and digits up to a letter", TData::fromText("-12ab3"), "-12ab3", -12, true},
        {"plus sign", TData::fromText("+9"), "+9", 9, true},
        {"no digits", TData::fromText("abc"), "abc", 0, true},
        {"a blank before digits is not skipped", TData::fromText(" 5"), " 5", 0, true},
        {"empty text is still true", TData::fromText(""), "", 0, true},
        {"text zero is still true", TData::fromText("0"), "0", 0, true},
        {"digits wrap modulo 2^32", TData::fromText("4294967297"), "4294967297", 1, true},
        {"2^31 wraps to the most negative", TData::fromText("2147483648"), "2147483648", INT32_MIN, true},
        {"real half rounds to even (down)", TData::fromReal(2.5), "2.5", 2, true},
        {"real half rounds to even (up)", TData::fromReal(3.5), "3.5", 4, true},
        {"negative real half", TData::fromReal(-2.5), "-2.5", -2, true},
        {"real zero is true", TData::fromReal(0), "0", 0, true},
        {"real not a number", TData::fromReal(nan), "nan", 0, true},
        {"real beyond 32 bits wraps", TData::fromReal(4294967296.0 + 3), "4294967299", 3, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.shows);
        EXPECT_EQ(kit::DataToText(row.value), row.text);
        EXPECT_EQ(kit::DataToInt(row.value), row.integer);
        EXPECT_EQ(kit::DataToBool(row.value), row.boolean);
    }
}

namespace {

// Stands at the far end of a link: it counts deliveries and keeps the last one as text, so a test
// can tell a lost delivery from a wrong one.
struct Target {
    int calls = 0;
    std::string last;
    void doSomething(const TData& value)
    {
        ++calls;
        last = kit::DataToText(value);
    }
    TData getSomething() { return TData::fromText("read"); }
};

} // namespace

TEST(Delivery, NothingArrivesBeforeTheStartRoutine)
{
    // Declared before the event and the reader linked to it, so it is destroyed after them.
    Target target;
    kit::TEvent event;
    kit::TReaderSlot reader;
    event.set(kit::linkTo<&Target::doSomething>(target, 3));
    reader.set(kit::readerOf<&Target::getSomething>(target, 0));

    // The gate is shared by the whole program, so the test closes it itself instead of relying on
    // the state another test left.
    kit::DeliveryGate::close();
    event.fire(TData::fromInt(1));
    EXPECT_EQ(target.calls, 0);
    EXPECT_EQ(reader.read().kind, kit::DataKind::None);

    kit::DeliveryGate::open();
    // The count is 1 after this, not 2: what was fired at the closed gate was dropped, not kept
    // for later.
    event.fire(TData::fromInt(1));
    EXPECT_EQ(target.calls, 1);
    EXPECT_EQ(target.last, "1");
    EXPECT_EQ(kit::DataToText(reader.read()), "read");

    // Fired while the gate is open, so it is the missing link, not the gate, that makes this do
    // nothing.
    kit::TEvent unassigned;
    unassigned.fire(TData::fromInt(2));  // does nothing
    EXPECT_EQ(kit::TReaderSlot{}.read().kind, kit::DataKind::None);
    // Leaves the gate closed for whichever test runs next.
    kit::DeliveryGate::close();
}
