// The bundled heavy sans-serif face (Roboto Black, Apache License 2.0), linked in as bytes.
#include "gfx/Font.h"

extern "C" {
extern const char trelvin_bundled_face_begin[];
extern const char trelvin_bundled_face_end[];
}

namespace gfx {

std::string_view bundledFaceData()
{
    return {trelvin_bundled_face_begin, size_t(trelvin_bundled_face_end - trelvin_bundled_face_begin)};
}

} // namespace gfx
