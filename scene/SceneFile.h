// Scene files: everything a render uses but where it goes, as versioned JSON that the
// renderer and the studio both read and write. The format is described in
// docs/reference/scene-format.md.
#pragma once

#include "scene/Scene.h"

#include <QByteArray>
#include <QString>

#include <string>
#include <variant>

namespace render {

inline constexpr char kSceneFormat[] = "trelvin-scene";
inline constexpr int kSceneVersion = 2;  // 2: a picture fills the frame unless told
inline constexpr qint64 kMaxSceneBytes = qint64(64) << 20;

// The file of `scene`, with the text itself (UTF-8, LF line ends) unless it is the
// built-in one (`text` none). Files are named from `folder`, the scene file's own, where
// they lie below it (so that the folder can be moved as a whole), else by absolute paths.
std::string sceneJson(const scene::Scene& scene, const std::optional<std::string>& text, const QString& folder = {});

// The folder a scene file at `path` names its files from: the one it really lies in, a
// link to it followed (the file need not exist yet; its folder must).
QString sceneFolder(const QString& path);

// The scene a scene file holds, every value checked as on the command line; paths that
// are not absolute are taken from `folder`, the scene file's own. Or why it cannot be read.
std::variant<scene::Scene, std::string> readScene(const QByteArray& json, const QString& folder);

} // namespace render
