// A video as the background: looked at with ffprobe before anything is drawn, and its
// frames read through ffmpeg, each shown at its own time in the export.
#pragma once

#include <QImage>
#include <QSize>

#include <cstdint>
#include <memory>
#include <string>
#include <variant>

class QProcess;

namespace render {

struct MovingPicture {
    std::string path;
    int width = 0, height = 0;
    double seconds = 0;  // its length
    double fps = 0;      // its frames a second, as its stream says
};

// Whether `path` names a video by its name (.mp4, .mov, .webm, .mkv, .avi, .m4v, .mpg,
// .mpeg, .ts, .ogv, .flv): such a picture is read through ffmpeg.
bool isVideoName(const std::string& path);

// The video at `path`, or one line on why it cannot serve (missing, no video in it, in a
// format that reads other files, no ffprobe to look at it).
std::variant<MovingPicture, std::string> probeMovingPicture(const std::string& path);

// A video's frames as an export asks for them: read one after another, and from a new
// start where it jumps back or far ahead (a preview's seek).
class MovingPictureFrames {
public:
    // `scaled`: the size ffmpeg scales each frame to (an empty size: its own).
    MovingPictureFrames(MovingPicture video, bool loop, QSize scaled);
    ~MovingPictureFrames();
    MovingPictureFrames(const MovingPictureFrames&) = delete;
    MovingPictureFrames& operator=(const MovingPictureFrames&) = delete;

    // The frame that shows `seconds` after the export begins: the last to start at or
    // before then, counted at the video's own rate; past its end its last frame, or with
    // `loop` the video again from its start. Null where it cannot be read (error() says why).
    const QImage* at(double seconds);
    const std::string& error() const { return m_error; }

    // The frame whose index `seconds` falls on at `fps`, within `count` frames (held on the
    // last, or from the first again with `loop`).
    static int64_t indexAt(double seconds, double fps, int64_t count, bool loop);

private:
    bool startAt(int64_t index);
    bool readNext();
    // After readNext gave nothing: whether the decoder ended as a video ends (else error()
    // says how it failed).
    bool endedCleanly();
    // The video ended before the frame wanted: its frames counted by its last one, found
    // by starting further back each time, twice as far; false where it holds none.
    bool countFrames(int64_t wanted);

    MovingPicture m_video;
    bool m_loop = false;
    QSize m_size;
    std::unique_ptr<QProcess> m_decoder;
    int64_t m_count = 1;  // frames, as far as its length says; fewer where the decoder ends sooner
    int64_t m_next = 0;   // the index of the frame the decoder gives next
    int64_t m_readSinceStart = 0;
    int64_t m_shownIndex = -1;
    QImage m_shown;
    std::string m_error;
};

} // namespace render
