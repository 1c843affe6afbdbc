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

const std::vector<Starter>& starters();

} // namespace studio
