// The export loop, for every front end that writes a file.
#include "export/ExportLoop.h"

#include "engine/Composition.h"
#include "engine/Frames.h"
#include "export/FrameSink.h"
#include "export/VideoEncoding.h"
#include "io/Interrupt.h"
#include "io/SafeFile.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace render {

namespace {

// One palette for a whole GIF, from frames spread evenly across it (the first and the
// last among them), drawn as they will be written.
Palette wholePalette(FrameComposer& composer, const std::vector<scene::ExportFrame>& frames)
{
    constexpr size_t kSampledFrames = 16;
    std::vector<QImage> sampled;
    const size_t count = std::min(kSampledFrames, frames.size());
    for (size_t i = 0; i < count; ++i) {
        const size_t k = count > 1 ? i * (frames.size() - 1) / (count - 1) : 0;
        const scene::ExportFrame& moment = frames[k];
        QImage frame = composer.compose(moment, kBlackRgb).copy();
        if (moment.brightness < 1)
            frame = faded(frame, moment.brightness);
        sampled.push_back(std::move(frame));
    }
    return medianCutPalette(sampled);
}

ExportFailure failed(std::string reason)
{
    return {false, std::move(reason)};
}

} // namespace

bool keepsTransparency(const OutputTarget& target)
{
    return target.kind == OutputKind::Png || target.kind == OutputKind::Sequence ||
           (target.kind == OutputKind::Video && carriesAlpha(target.container));
}

std::optional<ExportFailure> exportFrames(FrameComposer& composer, const OutputTarget& target, const ExportJob& job,
                                          std::string& note)
{
    if (interrupted())
        return ExportFailure{true, {}};
    // Without a picture, PNGs and the videos that carry alpha keep the text alone: each
    // frame is drawn over black and over white, and the two give its transparency.
    const bool transparent = job.noPicture && keepsTransparency(target);
    const int width = composer.settings().width, height = composer.settings().height;
    SinkSettings settings{job.fps, job.quality, transparent, job.firstNumber, job.sound,
                          double(job.frames.size()) / job.fps, {}, job.threads, job.threadsByHand,
                          composer.settings().colorRgb};
    if (target.kind == OutputKind::Gif && !job.gifPalettePerFrame)
        settings.gifPalette = wholePalette(composer, job.frames);
    settings.gifDither = job.gifDither;
    std::unique_ptr<FrameSink> sink = makeSink(target, settings);
    if (!sink->open(width, height))
        return failed(sink->error());
    // The captions' scratch file is made now, beside the output's, so that both hold their
    // folder from the start; it is filled once the frames are done.
    Scratch captions;
    if (job.captionsPath) {
        if (auto problem = captions.create(*job.captionsPath, Scratch::Kind::File))
            return failed(*problem);
    }
    const std::string noRoom =
        "not enough memory for a frame of " + std::to_string(width) + "x" + std::to_string(height);
    // Frames are the backdrop but for the rows the composer drew on: opaque frames the
    // picture or the fill, transparent ones nothing at all.
    Frames frames(composer, transparent ? Alpha::Transparent : Alpha::Opaque);
    {
        // Held no longer than the sink takes it: it shares the composer's frame, which
        // the next compose would otherwise copy.
        const QImage backdrop = frames.backdrop();
        if (backdrop.isNull())
            return failed(noRoom);
        sink->setBackdrop(backdrop);
    }
    for (size_t k = 0; k < job.frames.size(); ++k) {
        if (interrupted())
            return ExportFailure{true, {}};
        const Frames::Frame frame = frames.at(job.frames[k]);
        if (frame.image.isNull())
            return failed(composer.failure().value_or(noRoom));
        if (!sink->write(frame.image, *frame.changed))
            return interrupted() ? ExportFailure{true, {}} : failed(sink->error());
        if (job.progress)
            job.progress(int(k) + 1, int(job.frames.size()));
    }
    if (interrupted())
        return ExportFailure{true, {}};
    // The captions are on disk before the output takes its name, so that a run never
    // leaves one without the other.
    if (job.captionsPath) {
        const std::string text = job.captionsText ? job.captionsText() : std::string();
        if (interrupted())
            return ExportFailure{true, {}};
        if (auto problem = captions.write(text); problem || !captions.syncToDisk())
            return failed(problem ? *problem : "cannot write " + *job.captionsPath + ": " + systemReason());
    }
    // Captions that appeared at their name meanwhile stop the run before the output takes
    // its name: neither is left without the other.
    struct stat appeared {};
    if (job.captionsPath && !job.captionsReplace &&
        ::fstatat(captions.parentFd(), captions.targetName().c_str(), &appeared, AT_SYMLINK_NOFOLLOW) == 0)
        return failed(*job.captionsPath + " appeared while rendering; it was not replaced, and nothing was written");
    if (!sink->finish())
        return interrupted() ? ExportFailure{true, {}} : failed(sink->error());
    note = sink->note();
    if (job.captionsPath) {
        if (auto problem = captions.place(job.captionsReplace ? Replace::Existing : Replace::Never))
            return ExportFailure{false, target.path + " was written, but not its captions: " + *problem};
    }
    return std::nullopt;
}

} // namespace render
