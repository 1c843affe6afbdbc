// How each video container is encoded: the codec, its pixel format and the settings of
// each quality, as ffmpeg arguments.
#pragma once

#include "scene/Scene.h"

#include <QStringList>

#include <string>

namespace render {

using Quality = scene::Quality;

// The ffmpeg output arguments for `container` (mp4, webm or mov) at `quality`, with an
// alpha channel where `alpha` asks for one (webm: VP9 with alpha; mov: ProRes 4444).
QStringList encoderArguments(const std::string& container, Quality quality, bool alpha);

// Whether the container can carry an alpha channel.
bool carriesAlpha(const std::string& container);

} // namespace render
