// Media files read through ffmpeg and ffprobe.
#include "io/MediaInput.h"

#include <QFileInfo>
#include <QString>

namespace render {

std::string mediaFileUrl(const std::string& path)
{
    return "file:" + QFileInfo(QString::fromStdString(path)).absoluteFilePath().toStdString();
}

std::vector<std::string> mediaReadingLimits(const std::string& formats)
{
    return {"-protocol_whitelist", "file", "-format_whitelist", formats};
}

} // namespace render
