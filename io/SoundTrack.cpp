// Sound tracks through ffprobe and ffmpeg, always with argument lists.
#include "io/SoundTrack.h"
#include "io/InputFile.h"
#include "io/MediaInput.h"
#include "io/Interrupt.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <QElapsedTimer>

#include <algorithm>
#include <cmath>

namespace render {

namespace {

// Handed to runProbe as its time limit; a probe that reports a timeout is worded as "ffprobe gave
// no answer".
constexpr int kProbeMs = 30000;

// Codecs each container takes as they are; anything else is encoded to the first.
const std::vector<std::string>& keptCodecs(const std::string& container)
{
    static const std::vector<std::string> mp4 = {"aac", "mp3", "alac"};
    static const std::vector<std::string> webm = {"opus", "vorbis"};
    static const std::vector<std::string> mov = {"aac", "mp3", "alac", "pcm_s16le", "pcm_s24le"};
    // A name other than webm or mov, even an empty one, gets the mp4 list. The encoders chosen in
    // soundOutputArguments must stay in step with these lists.
    return container == "webm" ? webm : container == "mov" ? mov : mp4;
}

// A sound is read from the one file named, in the plain media containers only.
const std::vector<std::string>& readingLimits()
{
    // Built once and put before every "-i" that names a sound, so probing, decoding and the final
    // encode all read the file under the same limits.
    static const std::vector<std::string> limits = mediaReadingLimits(
        "aac,ac3,aiff,amr,ape,asf,au,avi,caf,dts,eac3,flac,flv,matroska,mov,mp3,mpeg,mpegts,ogg,tta,w64,wav,wv");
    return limits;
}

// Six fixed decimals, with a point in every locale and never an exponent, as ffmpeg's options
// expect: 0.00001 gives "0.000010". Decibels go through it too.
std::string secondsText(double seconds)
{
    return QString::number(seconds, 'f', 6).toStdString();
}

} // namespace

// Runs the cheap checks on the file before starting ffprobe, then fills the track from ffprobe's
// answer. Volume and fades are not set here and keep their defaults.
std::variant<SoundTrack, std::string> probeSound(const std::string& path, double offsetSeconds)
{
    if (auto problem = scene::plainFileProblem(path, "sound"))
        return *problem;
    // Opened only to get the system's own reason when it cannot be read; ffprobe opens the file
    // again by itself.
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return "cannot read the sound " + path + ": " + file.errorString().toStdString();
    file.close();
    const QString ffprobe = QStandardPaths::findExecutable(QStringLiteral("ffprobe"));
    if (ffprobe.isEmpty())
        return std::string("ffprobe is needed to read a sound track and was not found (install the ffmpeg package)");
    QStringList arguments = {"-v", "error"};
    for (const std::string& limit : readingLimits())
        arguments.push_back(QString::fromStdString(limit));
    // Asks for the first audio stream only, the one soundOutputArguments later maps. Without
    // wrappers the answer is bare key=value lines, which the loop below relies on.
    arguments << "-select_streams" << "a:0" << "-show_entries" << "stream=codec_name:format=duration" << "-of"
              << "default=noprint_wrappers=1" << QString::fromStdString(mediaFileUrl(path));
    const ProbeAnswer probe = runProbe(ffprobe, arguments, kProbeMs);
    if (probe.interrupted)
        return std::string("interrupted while reading the sound ") + path;
    if (!probe.ran) {
        if (probe.refusedFormat)
            return "the sound " + path + " is in a format that reads other files or holds no plain sound" +
                   "; give a sound file (.wav, .mp3, .m4a, .ogg, .flac...)";
        return "cannot read the sound " + path +
               (probe.timedOut ? ": ffprobe gave no answer" : probe.said.isEmpty() ? "" : ": " + probe.said.toStdString());
    }
    SoundTrack sound{path, {}, 0, offsetSeconds};
    // "codec_name=aac" and "duration=12.500000" give aac and 12.5, in whichever order they come. A
    // duration that is no number, such as "N/A", becomes 0 and is refused below.
    for (const QString& line : probe.output.split('\n')) {
        if (line.startsWith(QStringLiteral("codec_name=")))
            sound.codec = line.section('=', 1).toStdString();
        else if (line.startsWith(QStringLiteral("duration=")))
            sound.seconds = line.section('=', 1).toDouble();
    }
    // With no audio stream to select, ffprobe can succeed and still print no codec line, as for a
    // silent video.
    if (sound.codec.empty())
        return "the file " + path + " holds no sound";
    // Put as a negation so that NaN is refused along with zero and negative lengths.
    if (!(sound.seconds > 0))
        return "cannot tell how long the sound " + path + " lasts";
    return sound;
}

namespace {

// Decodes the sound at `path` to signed 16-bit samples at `rate` Hz in `channels`
// channels (interleaved), at most its first `mostSeconds`, and hands them to `take` as
// they come. False when it cannot be read or when `interrupted` says so.
bool decodeSound(const std::string& path, int rate, int channels, double mostSeconds,
                 const std::function<bool()>& interrupted, const std::function<void(const int16_t*, size_t)>& take)
{
    // The longest single wait for output, so `interrupted` is asked about five times a second even
    // while the decoder is silent.
    constexpr int kWaitMs = 200;
    constexpr qint64 kMostMs = 300000;  // a decoder that hangs is given up
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (ffmpeg.isEmpty())
        return false;
    QStringList arguments = {"-nostdin", "-v", "error"};
    for (const std::string& limit : readingLimits())
        arguments.push_back(QString::fromStdString(limit));
    arguments << "-i" << QString::fromStdString(mediaFileUrl(path)) << "-vn" << "-ac" << QString::number(channels) << "-ar"
              << QString::number(rate);
    // Zero or less means the whole sound. Placed after "-i", the limit applies to what is put out.
    if (mostSeconds > 0)
        arguments << "-t" << QString::fromStdString(secondsText(mostSeconds));
    arguments << "-f" << "s16le" << "pipe:1";
    QProcess decoder;
    decoder.start(ffmpeg, arguments);
    QByteArray pending;
    // A read can end in the middle of a sample, so the odd byte waits in `pending` for the next
    // one: 5 bytes give 2 samples and leave 1 byte.
    const auto pass = [&](const QByteArray& bytes) {
        pending += bytes;
        const qsizetype whole = pending.size() / 2;
        std::vector<int16_t> samples(size_t(whole), 0);
        // Low byte first whatever the machine's own order: 0x34 0x12 becomes 0x1234, and 0xFF 0xFF
        // becomes -1.
        for (qsizetype i = 0; i < whole; ++i)
            samples[size_t(i)] = int16_t(uint16_t(uint8_t(pending[2 * i])) | uint16_t(uint8_t(pending[2 * i + 1])) << 8);
        pending.remove(0, whole * 2);
        if (whole > 0)
            take(samples.data(), samples.size());
    };
    QElapsedTimer clock;
    clock.start();
    // A decoder that has exited may still have output waiting, so its end alone does not stop the
    // loop.
    while (decoder.state() != QProcess::NotRunning || decoder.bytesAvailable() > 0) {
        // An empty `interrupted` means nobody can stop it; the time limit covers the whole
        // decoding, not one wait.
        if ((interrupted && interrupted()) || clock.elapsed() > kMostMs) {
            decoder.kill();
            decoder.waitForFinished();
            return false;
        }
        if (decoder.bytesAvailable() == 0 && !decoder.waitForReadyRead(kWaitMs) && decoder.state() == QProcess::NotRunning)
            break;
        pass(decoder.readAllStandardOutput());
    }
    pass(decoder.readAllStandardOutput());
    // A decoder that fails late has already handed samples to `take`, so callers must drop what
    // they gathered when this is false.
    return decoder.exitStatus() == QProcess::NormalExit && decoder.exitCode() == 0;
}

} // namespace

// Gives one byte per step, the loudest sample in it scaled to 0..255: a peak of 16384 gives 127.
// The step's count and peak live outside the callback because chunks do not end where steps do. An
// empty result can mean a failure or a sound without samples.
std::vector<uint8_t> soundPeaks(const std::string& path, double stepSeconds, const std::function<bool()>& interrupted)
{
    // Mono at a rate that is plenty for a picture of its loudness.
    constexpr int kRate = 4000;
    if (stepSeconds <= 0)
        return {};
    // A step of 0.05 s is 200 samples. One under 0.000125 s would round to 0, which the count
    // below could never equal, hence at least 1.
    const size_t perStep = std::max<size_t>(1, size_t(std::lround(stepSeconds * kRate)));
    std::vector<uint8_t> peaks;
    size_t inStep = 0;
    int loudest = 0;
    const bool read = decodeSound(path, kRate, 1, 0, interrupted, [&](const int16_t* samples, size_t count) {
        for (size_t i = 0; i < count; ++i) {
            // Widened to int first, since 32768, the size of the lowest sample, does not fit in 16
            // bits.
            loudest = std::max(loudest, std::abs(int(samples[i])));
            if (++inStep == perStep) {
                peaks.push_back(uint8_t(std::min(255, loudest * 255 / 32767)));
                inStep = 0;
                loudest = 0;
            }
        }
    });
    if (!read)
        return {};
    // The last, incomplete step counts too: 500 samples at 200 a step give 3 peaks.
    if (inStep > 0)
        peaks.push_back(uint8_t(std::min(255, loudest * 255 / 32767)));
    return peaks;
}

std::vector<int16_t> soundSamples(const std::string& path, int rate, int channels, double mostSeconds,
                                  const std::function<bool()>& interrupted)
{
    std::vector<int16_t> all;
    // Room for the whole at once where its most is known, so that it is not copied as it grows.
    if (mostSeconds > 0)
        all.reserve(size_t(std::ceil(mostSeconds * rate)) * size_t(channels));
    const bool read = decodeSound(path, rate, channels, mostSeconds, interrupted,
                                  [&](const int16_t* samples, size_t count) { all.insert(all.end(), samples, samples + count); });
    if (!read)
        return {};
    // Keeps whole frames only, so 7 samples in stereo become 6; `channels` must not be 0.
    all.resize(all.size() / size_t(channels) * size_t(channels));
    all.shrink_to_fit();
    return all;
}

// ffmpeg applies options to the input that follows them, so all of these stand before "-i". An
// offset of 2 delays the sound by 2 s; -1.5 skips its first 1.5 s. The sound must be the second
// input, after the video, because soundOutputArguments maps it as input 1.
std::vector<std::string> soundInputArguments(const SoundTrack& sound)
{
    std::vector<std::string> arguments;
    if (sound.offsetSeconds > 0)
        arguments = {"-itsoffset", secondsText(sound.offsetSeconds)};
    else if (sound.offsetSeconds < 0)
        arguments = {"-ss", secondsText(-sound.offsetSeconds)};
    arguments.insert(arguments.end(), readingLimits().begin(), readingLimits().end());
    arguments.insert(arguments.end(), {"-i", mediaFileUrl(sound.path)});
    return arguments;
}

std::vector<std::string> soundOutputArguments(const SoundTrack& sound, const std::string& container,
                                              double videoSeconds)
{
    // The video keeps its length: a longer sound is cut there, a shorter one ends early.
    std::vector<std::string> arguments = {"-map", "0:v", "-map", "1:a:0", "-t", secondsText(videoSeconds)};
    // Its times in the filters are the video's: a sound that starts later starts at its offset.
    std::vector<std::string> filters;
    // A volume of 0 dB adds no filter, which leaves the stream free to be copied below.
    if (sound.volumeDb != 0)
        filters.push_back("volume=" + secondsText(sound.volumeDb) + "dB");
    if (sound.fadeInSeconds > 0)
        filters.push_back("afade=t=in:st=" + secondsText(std::max(0.0, sound.offsetSeconds)) +
                          ":d=" + secondsText(sound.fadeInSeconds));
    if (sound.fadeOutSeconds > 0) {
        // The fade ends with the video and is never longer than it: 3 s in a 10 s video starts at
        // 7, and 20 s becomes 10 s starting at 0.
        const double fade = std::min(sound.fadeOutSeconds, videoSeconds);
        filters.push_back("afade=t=out:st=" + secondsText(videoSeconds - fade) + ":d=" + secondsText(fade));
    }
    std::string chain;
    for (const std::string& filter : filters)
        chain += (chain.empty() ? "" : ",") + filter;
    if (!chain.empty())
        arguments.insert(arguments.end(), {"-af", chain});
    const auto& kept = keptCodecs(container);
    // Filters need decoded sound, so a copy is possible only without them: pcm_s16le is copied
    // into mov but becomes aac in mp4.
    if (chain.empty() && std::find(kept.begin(), kept.end(), sound.codec) != kept.end())
        arguments.insert(arguments.end(), {"-c:a", "copy"});
    else if (container == "webm")
        arguments.insert(arguments.end(), {"-c:a", "libopus", "-b:a", "160k"});
    else
        arguments.insert(arguments.end(), {"-c:a", "aac", "-b:a", "192k"});
    return arguments;
}

} // namespace render
