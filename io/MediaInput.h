// Media files read through ffmpeg and ffprobe: always the one local file named, in one of
// the plain containers given, whatever its name looks like.
#pragma once

#include <string>
#include <vector>

namespace render {

// A path as ffmpeg reads it: always a local file (a name with a colon or a leading dash
// is neither a protocol nor an option).
std::string mediaFileUrl(const std::string& path);

// The arguments that hold ffmpeg or ffprobe to the file protocol and to `formats`
// (demuxers, comma-separated): no playlist, concat list or image pattern, which read
// other files.
std::vector<std::string> mediaReadingLimits(const std::string& formats);

} // namespace render
