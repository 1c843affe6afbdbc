// What the engine says of a scene, in the studio's words: its controls' labels where the
// renderer would name an option, and under which group of settings it is shown.
#pragma once

#include "scene/Diagnostic.h"

#include <QString>

namespace studio {

QString studioWords(const scene::Diagnostic& diagnostic);

// The concern of the settings panel it stands under: "text", "intro", "title" or "sound".
QString concernOf(const scene::Diagnostic& diagnostic);

} // namespace studio
