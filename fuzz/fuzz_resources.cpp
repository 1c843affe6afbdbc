// Fuzz target: resource lookup by any name, and the DIB reader on any bytes.
#include "kit/Dib.h"
#include "kit/Resources.h"
#include "resources/ProgramResources.h"

#include <string>

// Takes the same bytes first as a resource name and then as a DIB in both layouts, and traps on a
// text with a NUL inside or an image too large for its input.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    kit::installResources(programResources());
    const std::string name(reinterpret_cast<const char*>(data), size);
    const std::string text = kit::LoadTextResource(name);
    if (text.find('\0') != std::string::npos)
        __builtin_trap();
    for (const auto type : {kit::ResourceType::Bitmap, kit::ResourceType::IconGroup, kit::ResourceType::Manifest})
        (void)kit::findResource(type, name);
    const std::span<const uint8_t> bytes(data, size);
    for (const auto layout : {kit::DibLayout::Bitmap, kit::DibLayout::Icon}) {
        const QImage image = kit::decodeDib(bytes, layout);
        // At four bytes a pixel, 100 input bytes allow 25 pixels at most. The sides are widened
        // before multiplying so that the product cannot overflow an int.
        if (!image.isNull() && size_t(image.width()) * size_t(image.height()) * 4 > size)
            __builtin_trap();
    }
    return 0;
}
