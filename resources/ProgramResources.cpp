// The program's resources: names, types and languages, with their bytes linked in.
#include "resources/ProgramResources.h"

#include <cstdint>

// Binds byte blobs linked into the program to a static table of resource entries. Each blob is
// declared as a pair of symbols, name_begin and name_end, turned into a span, and listed with its
// type, its name or number, and its language.
#define TRELVIN_BLOB(name)                  \
    extern "C" const uint8_t name##_begin[]; \
    extern "C" const uint8_t name##_end[];

TRELVIN_BLOB(trelvin_res_bitmap0)
TRELVIN_BLOB(trelvin_res_orbi_group)
TRELVIN_BLOB(trelvin_res_orbi_1)
TRELVIN_BLOB(trelvin_res_orbi_2)
TRELVIN_BLOB(trelvin_res_orbi_3)
TRELVIN_BLOB(trelvin_res_manifest)
TRELVIN_BLOB(trelvin_res_str1)
TRELVIN_BLOB(trelvin_res_str2)

namespace {

constexpr uint16_t kRussian = 1049;
constexpr uint16_t kNeutral = 0;

// The end symbol lies one past the last byte, so the difference of the two is the length in bytes;
// equal symbols give an empty span.
std::span<const uint8_t> bytes(const uint8_t* begin, const uint8_t* end)
{
    return {begin, size_t(end - begin)};
}

#define TRELVIN_BYTES(name) bytes(name##_begin, name##_end)

} // namespace

std::span<const kit::ResourceEntry> programResources()
{
    using kit::ResourceType;
    // Static, so that the span returned stays valid after the call; the entries only point at the
    // linked bytes and copy none.
    static const kit::ResourceEntry table[] = {
        {ResourceType::Bitmap, "BITMAP0", 0, kRussian, TRELVIN_BYTES(trelvin_res_bitmap0)},
        {ResourceType::IconGroup, "ORBI", 0, kRussian, TRELVIN_BYTES(trelvin_res_orbi_group)},
        {ResourceType::Icon, "", 1, kRussian, TRELVIN_BYTES(trelvin_res_orbi_1)},
        {ResourceType::Icon, "", 2, kRussian, TRELVIN_BYTES(trelvin_res_orbi_2)},
        {ResourceType::Icon, "", 3, kRussian, TRELVIN_BYTES(trelvin_res_orbi_3)},
        {ResourceType::Manifest, "", 1, kNeutral, TRELVIN_BYTES(trelvin_res_manifest)},
        {ResourceType::Text100, "STR1", 0, kRussian, TRELVIN_BYTES(trelvin_res_str1)},
        {ResourceType::Text100, "STR2", 0, kRussian, TRELVIN_BYTES(trelvin_res_str2)},
    };
    return table;
}
