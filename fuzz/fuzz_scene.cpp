// Fuzz target: the scene file reader on any bytes. It refuses with a reason or gives
// a scene, and a scene it reads is written back to a file that reads as the same scene.
#include "scene/SceneFile.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto read = render::readScene(bytes, QStringLiteral("/scenes/here"));
    if (const auto* problem = std::get_if<std::string>(&read)) {
        if (problem->empty())
            __builtin_trap();
        return 0;
    }
    const scene::Scene& options = std::get<scene::Scene>(read);
    const std::string written = render::sceneJson(options, options.textContent);
    const auto again = render::readScene(QByteArray::fromStdString(written), QStringLiteral("/scenes/here"));
    if (!std::holds_alternative<scene::Scene>(again))
        __builtin_trap();
    const scene::Scene& back = std::get<scene::Scene>(again);
    if (render::sceneJson(back, back.textContent) != written)
        __builtin_trap();
    return 0;
}
