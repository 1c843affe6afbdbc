// The scenes File ▸ New starts from: each a frame shape and a look for one common use,
// with a short sample text that the user writes over.
#pragma once

#include "scene/Scene.h"

#include <QString>

#include <vector>

namespace studio {

struct Starter {
    QString name;
    QString description;
    // Sets up a new scene and its text; the built-in story's starter leaves both as a
    // new document has them.
    void (*make)(scene::Scene& scene, QString& text);
};

// In the language of the translations installed now.
std::vector<Starter> starters();

// Whether `text` is a starter's own sample text, or the built-in story: nothing of the
// user's that would be lost if it were replaced.
bool isSampleText(const QString& text);

} // namespace studio
