// Media files read through ffmpeg and ffprobe: always the one local file named, in one of
// the plain containers given, whatever its name looks like.
#pragma once

#include <QString>
#include <QStringList>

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

// ffprobe run on `arguments` (the limits first, the file last) and waited for a little at a
// time, so that an interruption ends it at once; given up after `mostMs`. What it said:
struct ProbeAnswer {
    bool ran = false;          // it finished, with status 0
    bool interrupted = false;  // the run was interrupted (it was ended)
    bool timedOut = false;     // it gave no answer in time (it was ended)
    bool refusedFormat = false;  // the file is in a format the limits leave out
    QString output;
    QString said;  // its first line of errors, without the demuxer's name and address
};
ProbeAnswer runProbe(const QString& ffprobe, const QStringList& arguments, int mostMs);

} // namespace render
