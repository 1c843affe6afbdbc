// Encoder settings per container and quality. The presets and rates were chosen by
// timing whole 1080p passes on this project's two-core machine (see bench/export.sh):
// "good" encodes several times faster than real time with no visible loss on the crawl's
// flat colours and sharp edges; "draft" is for a quick look, "best" for the final cut.
#include "export/VideoEncoding.h"

#include <algorithm>

namespace render {

namespace {

QStringList h264(Quality quality)
{
    // No extra look-ahead queue: with its frame threads it is what takes x264's memory.
    // The crawl's flat colours and sharp edges stay clean at CRF 20 (SSIM 0.9965 against
    // the frames).
    switch (quality) {
    case Quality::Draft:
        return {"-c:v", "libx264", "-preset", "ultrafast", "-crf", "24", "-pix_fmt", "yuv420p"};
    case Quality::Good:
        return {"-c:v", "libx264", "-preset", "superfast", "-crf", "20", "-x264-params", "sync-lookahead=0",
                "-pix_fmt", "yuv420p"};
    case Quality::Best:
        return {"-c:v", "libx264", "-preset", "medium", "-crf", "17", "-rc-lookahead", "20", "-pix_fmt", "yuv420p"};
    }
    return {};
}

QStringList vp9(Quality quality, bool alpha)
{
    QStringList arguments = {"-c:v", "libvpx-vp9", "-b:v", "0", "-row-mt", "1",
                             "-pix_fmt", alpha ? "yuva420p" : "yuv420p"};
    if (alpha)
        arguments << "-auto-alt-ref" << "0";  // VP9's alpha needs it off
    // VP9's "good" deadline is four times slower than "realtime" on the crawl for an SSIM
    // gain of 0.0005 (measured at 1080p); "best" spends that time.
    // With alpha, good and best are lossless: VP9 codes the alpha with the colour's
    // settings, and at crf 30 it left about 36,000 faint pixels a 1080p frame around the
    // text where it is clear (none with lossless, as in ProRes). A clear pixel has the
    // text's colour, so the colour planes cost little: 2.9 times crf 30's bytes, an
    // eighth of ProRes 4444's, in the same time.
    switch (quality) {
    case Quality::Draft:
        return arguments << "-crf" << "40" << "-deadline" << "realtime" << "-cpu-used" << "8";
    case Quality::Good:
        return (alpha ? arguments << "-lossless" << "1" : arguments << "-crf" << "30") << "-deadline" << "realtime"
                                                                                     << "-cpu-used" << "6";
    case Quality::Best:
        if (alpha)  // the good deadline makes lossless frames larger (16.9 MB against 14.0), three times slower
            return vp9(Quality::Good, alpha);
        return arguments << "-crf" << "24" << "-deadline" << "good" << "-cpu-used" << "3";
    }
    return arguments;
}

QStringList proRes(Quality quality, bool alpha)
{
    // ProRes 4444 carries alpha; without it 422 HQ (or 422 for a draft) is the usual cut.
    const QString format = alpha ? "yuva444p10le" : "yuv422p10le";
    // The frames are BT.709; ProRes says so in each frame's header, which the encoders
    // leave unset: without it, players and editors guess.
    const QStringList bt709 = {"-bsf:v", "prores_metadata=color_primaries=bt709:color_trc=bt709:colorspace=bt709"};
    if (quality == Quality::Best) {
        // prores_ks's finer rate control, for the final cut.
        return QStringList{"-c:v", "prores_ks", "-profile:v", alpha ? "4444" : "hq", "-pix_fmt", format, "-qscale:v", "4"}
               << bt709;
    }
    // ffmpeg's other ProRes encoder, on a frame thread per core: 4.3 times as fast as
    // prores_ks on the crawl's 1080p 4444 frames with alpha (1.37 against 0.32 times real
    // time, encoding alone), closer to the frames (RMSE 0.0011 against 0.0013), the same
    // profiles and tags. Its profiles: 2 is 422 (apcn), 3 422 HQ (apch), 4 4444 (ap4h).
    const QString profile = alpha ? "4" : quality == Quality::Draft ? "2" : "3";
    return QStringList{"-c:v", "prores_aw", "-profile:v", profile, "-pix_fmt", format} << bt709;
}

} // namespace

int encoderThreads(const std::string& container, int threads, bool byHand)
{
    threads = std::max(1, threads);
    // x264 runs a frame and a half a core, each frame thread waiting on its neighbours'
    // rows now and then; ProRes and VP9 one a core. A count given by hand is kept, within
    // what each encoder takes: ffmpeg's frame threads (ProRes) refuse to open above 64,
    // libvpx goes no further, and x264 stops at 128.
    const int most = container == "webm" || container == "mov" ? 64 : 128;
    if (byHand || container == "webm" || container == "mov")
        return std::min(threads, most);
    return std::min(threads * 3 / 2, most);
}

uint64_t encoderBytesPerThread(const std::string& container, Quality quality, int width, int height)
{
    // Measured at 1080p from the peak resident size of ffmpeg alone on 1 to 16 threads:
    // a ProRes frame thread holds 10-bit 4:4:4 planes with alpha and the frame it
    // writes; an x264 one its frames and their look-ahead; VP9's threads share the frame.
    const uint64_t pixels = uint64_t(std::max(width, 0)) * uint64_t(std::max(height, 0));
    if (container == "mov")
        return pixels * (quality == Quality::Best ? 20 : 28);
    if (container == "webm")
        return pixels * 7;
    return pixels * 11;
}

bool carriesAlpha(const std::string& container)
{
    return container == "webm" || container == "mov";
}

EvenSides evenSidesTaken(const std::string& container, bool alpha)
{
    if (container == "mov")
        return {true, false};
    return alpha ? EvenSides{} : EvenSides{true, true};
}

VideoSize madeSize(const std::string& container, bool alpha, int width, int height)
{
    const EvenSides even = evenSidesTaken(container, alpha);
    return {width + (even.width && width % 2), height + (even.height && height % 2)};
}

std::string repeatedEdge(int width, int height, VideoSize made)
{
    return made.width != width && made.height != height ? "last column and row"
           : made.width != width                       ? "last column"
           : made.height != height                     ? "last row"
                                                       : "";
}

std::optional<std::string> videoSizeProblem(const std::string& container, bool alpha, int width, int height)
{
    const VideoSize more = madeSize(container, alpha, width, height);
    if (more.width == width && more.height == height)
        return std::nullopt;
    const auto size = [](int w, int h) { return std::to_string(w) + "x" + std::to_string(h); };
    const int lessW = more.width != width ? std::max(2, width - 1) : width;
    const int lessH = more.height != height ? std::max(2, height - 1) : height;
    const std::string nearest = lessW == more.width && lessH == more.height
                                    ? size(more.width, more.height)
                                    : size(lessW, lessH) + " or " + size(more.width, more.height);
    return "--size " + size(width, height) + ": a ." + container + " video takes an even " +
           (evenSidesTaken(container, alpha).height ? "width and height" : "width") + ", such as " + nearest +
           " (or --pad-to-even, which draws the " + repeatedEdge(width, height, more) + " twice)";
}

QStringList encoderArguments(const std::string& container, Quality quality, bool alpha, int threads)
{
    const QStringList threaded = {"-threads", QString::number(std::max(1, threads))};
    if (container == "webm")
        return vp9(quality, alpha) << threaded << "-f" << "webm";
    if (container == "mov")
        return proRes(quality, alpha) << threaded << "-f" << "mov";
    return h264(quality) << threaded << "-movflags" << "+faststart" << "-f" << "mp4";
}

} // namespace render
