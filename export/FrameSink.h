// Where rendered frames go: one PNG, a PNG sequence, an animated GIF or a video.
#pragma once

#include "gfx/DrawnArea.h"
#include "export/Quantizer.h"
#include "io/MemoryNeed.h"
#include "io/SoundTrack.h"
#include "export/VideoEncoding.h"

#include <QImage>

#include <memory>
#include <optional>
#include <string>

namespace render {

// A sink writes to a temporary place and moves the result to its final name only in
// finish(); a sink destroyed before that leaves nothing behind.
class FrameSink {
public:
    virtual ~FrameSink() = default;
    // False with error() set when the output cannot be written.
    virtual bool open(int width, int height) = 0;
    virtual bool write(const QImage& frame) = 0;
    // The backdrop alone (a frame with nothing drawn on it), then frames that are the
    // backdrop's exactly outside `changed`: a sink may keep what it made of the backdrop
    // instead of making the rest again. By default, frames are written whole.
    virtual void setBackdrop(const QImage& backdrop) { (void)backdrop; }
    virtual bool write(const QImage& frame, const gfx::DrawnArea& changed)
    {
        (void)changed;
        return write(frame);
    }
    virtual bool finish() = 0;
    // One frame is enough for this sink (a single picture).
    virtual bool wantsOneFrame() const { return false; }
    const std::string& error() const { return m_error; }
    // What finish() did that was not quite what was asked, though the output is whole
    // (an earlier sequence that could not be removed whole); empty when nothing.
    const std::string& note() const { return m_note; }
    // Whether an output found at the target when the run was planned may be replaced
    // (--force). One that appears there while rendering is never replaced.
    void setReplaces(bool replaces) { m_replaces = replaces; }

protected:
    bool replaces() const { return m_replaces; }

    bool fail(std::string message)
    {
        m_error = std::move(message);
        return false;
    }
    void noteThat(std::string message) { m_note = std::move(message); }

private:
    std::string m_error, m_note;
    bool m_replaces = false;
};

struct OutputTarget;

// How a sink writes: `fps` frames a second, a video's quality, whether frames carry
// alpha, and the number of a sequence's first frame.
struct SinkSettings {
    double fps = 0;
    Quality quality;
    bool alpha = false;
    int firstNumber = 1;
    std::optional<SoundTrack> sound;  // a video's sound track
    double seconds = 0;               // how long the video lasts
    std::optional<Palette> gifPalette;  // a GIF's palette for every frame; none: one per frame
    int threads = 1;             // the run's threads: a sequence's PNG encoders, a video's conversion
    bool threadsByHand = false;  // given (--threads): the video encoder takes the count as it is
    // The colour a clear pixel is given where the encoder mixes it with its neighbours
    // (VP9's 4:2:0 with alpha): the text's, so that the text's edges keep their colour.
    uint32_t clearRgb = 0;
    Dither gifDither = Dither::None;  // how a GIF's colours between the palette's are drawn
};

// The memory the threads of an export to `target` take beside its frames, for a run on
// `threads` threads (the encoder's, a sequence's PNG encoders and their frames).
ThreadMemory threadBytes(const OutputTarget& target, Quality quality, int width, int height, int threads, bool byHand);

std::unique_ptr<FrameSink> makeSink(const OutputTarget& target, const SinkSettings& settings);

std::unique_ptr<FrameSink> makePngSink(const std::string& path);
std::unique_ptr<FrameSink> makeSequenceSink(const std::string& directory, int firstNumber = 1, int threads = 2);
std::unique_ptr<FrameSink> makeGifSink(const std::string& path, double fps, std::optional<Palette> palette,
                                       Dither dither = Dither::None);
std::unique_ptr<FrameSink> makeVideoSink(const std::string& path, const std::string& container,
                                         const SinkSettings& settings);

} // namespace render
