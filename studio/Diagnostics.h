// What the engine says of a scene, in the studio's words: its controls' labels where the
// renderer would name an option, and under which group of settings it is shown.
#pragma once

#include "scene/Diagnostic.h"

#include <QString>

#include <string>

namespace studio {

QString studioWords(const scene::Diagnostic& diagnostic);

// Characters of the text that no face draws: which, and what would draw them, naming the
// studio's controls; `shaped`: fallback faces were looked in (else only the chosen face).
QString missingCharactersWords(const std::u32string& missing, bool shaped);

// A control's label as it stands within a sentence ("a duration"): its first letter made
// small, unless its second is a capital too (an abbreviation) or the language keeps its
// nouns' capitals (German; each translation says).
QString inSentence(const QString& label);

// The concern of the settings panel it stands under: "text", "intro", "title" or "sound".
QString concernOf(const scene::Diagnostic& diagnostic);

} // namespace studio
