// Lookup in the embedded resource table, and readers for texts, bitmaps and icon groups.
#include "kit/Resources.h"

#include "kit/Dib.h"

#include <algorithm>
#include <vector>

namespace kit {

namespace {

// A view, not a copy; until a table is installed it is empty and lookups find nothing.
std::span<const ResourceEntry> g_table;

constexpr size_t kGroupHeaderBytes = 6;
constexpr size_t kGroupEntryBytes = 14;

// Only a to z are folded; other bytes must match exactly. The sizes are compared first because
// std::equal reads as many characters from `b` as `a` has.
bool sameNameIgnoringCase(std::string_view a, std::string_view b)
{
    auto upper = [](char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return upper(x) == upper(y); });
}

} // namespace

void installResources(std::span<const ResourceEntry> table)
{
    g_table = table;
}

const ResourceEntry* findResource(ResourceType type, std::string_view name)
{
    // Entries known by id have an empty name, so an empty search would otherwise match the first
    // of them.
    if (name.empty())
        return nullptr;
    for (const ResourceEntry& entry : g_table) {
        if (entry.type == type && sameNameIgnoringCase(entry.name, name))
            return &entry;
    }
    return nullptr;
}

const ResourceEntry* findResource(ResourceType type, uint16_t id)
{
    for (const ResourceEntry& entry : g_table) {
        // An entry with a name is not found by its id, even when the number matches.
        if (entry.type == type && entry.name.empty() && entry.id == id)
            return &entry;
    }
    return nullptr;
}

std::string LoadTextResource(std::string_view name)
{
    const ResourceEntry* entry = findResource(ResourceType::Text100, name);
    if (entry == nullptr)
        return {};
    const auto* begin = reinterpret_cast<const char*>(entry->bytes.data());
    const auto* end = begin + entry->bytes.size();
    // Without a NUL, find returns `end` and the whole blob becomes the text.
    return std::string(begin, std::find(begin, end, '\0'));
}

QImage loadBitmapResource(std::string_view name)
{
    const ResourceEntry* entry = findResource(ResourceType::Bitmap, name);
    return entry != nullptr ? decodeDib(entry->bytes, DibLayout::Bitmap) : QImage();
}

QIcon loadIconResource(std::string_view name)
{
    QIcon icon;
    const ResourceEntry* group = findResource(ResourceType::IconGroup, name);
    if (group == nullptr || group->bytes.size() < kGroupHeaderBytes)
        return icon;
    const uint8_t* bytes = group->bytes.data();
    const size_t count = size_t(bytes[4] | bytes[5] << 8);
    for (size_t i = 0; i < count; ++i) {
        const size_t offset = kGroupHeaderBytes + i * kGroupEntryBytes;
        // The count may promise more than the bytes hold; the images read so far are kept. A group
        // of 34 bytes has room for two entries (6 + 2 × 14), so a third ends the loop.
        if (offset + kGroupEntryBytes > group->bytes.size())
            break;
        const auto id = uint16_t(bytes[offset + 12] | bytes[offset + 13] << 8);
        // An image that is missing or cannot be decoded is skipped, so the icon may hold fewer
        // images than the group lists, or none.
        if (const ResourceEntry* image = findResource(ResourceType::Icon, id)) {
            const QImage decoded = decodeDib(image->bytes, DibLayout::Icon);
            if (!decoded.isNull())
                icon.addPixmap(QPixmap::fromImage(decoded));
        }
    }
    return icon;
}

} // namespace kit
