// The program's embedded resources: a table of named blobs compiled into the executable.
#pragma once

#include <QIcon>
#include <QImage>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace kit {

enum class ResourceType { Bitmap, Icon, IconGroup, Text100, Manifest };

struct ResourceEntry {
    ResourceType type;
    std::string_view name;  // empty for a resource known by id only
    uint16_t id;
    uint16_t language;
    std::span<const uint8_t> bytes;
};

// Makes `table` the one that every lookup below searches. The program installs its
// own at start; tests install fixtures. The table must outlive its use.
void installResources(std::span<const ResourceEntry> table);

// Names are matched without regard to letter case.
const ResourceEntry* findResource(ResourceType type, std::string_view name);
const ResourceEntry* findResource(ResourceType type, uint16_t id);

// The bytes of the type-100 resource `name` up to its first NUL; empty when missing.
std::string LoadTextResource(std::string_view name);

// A bitmap resource as a 32-bpp image; a null image when missing or unreadable.
QImage loadBitmapResource(std::string_view name);

// Every image of an icon group, largest first; an empty icon when missing.
QIcon loadIconResource(std::string_view name);

} // namespace kit
