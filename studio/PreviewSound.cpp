// The preview's sound through Qt Multimedia's audio output, fed from the decoded samples.
#include "studio/PreviewSound.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace studio {

namespace {

// The longest the timeline waits for the sound to be heard after a start or a seek; a
// sound that takes longer is caught up with by the timeline's own clock.
constexpr qint64 kMaxStartMs = 1500;
// Stalled: the output's clock has not moved on for this long while it should play.
constexpr qint64 kStallMs = 1000;
// Closer than this to where the sound is heard is where it is.
constexpr double kSameSeconds = 0.05;

} // namespace

// The samples from a place on the timeline on: silence before the sound's start and
// after its end, so that the output's clock runs the whole timeline through.
double SoundShape::at(double seconds) const
{
    double factor = gain;
    if (fadeInSeconds > 0 && seconds < fadeInStart + fadeInSeconds)
        factor *= std::clamp((seconds - fadeInStart) / fadeInSeconds, 0.0, 1.0);
    if (fadeOutSeconds > 0 && seconds > fadeOutStart)
        factor *= std::clamp(1 - (seconds - fadeOutStart) / fadeOutSeconds, 0.0, 1.0);
    return factor;
}

class PreviewSound::Source : public QIODevice {
public:
    Source(std::shared_ptr<const std::vector<int16_t>> samples, int64_t firstFrame, double offsetSeconds, Shape shape)
        : m_samples(std::move(samples)), m_frame(firstFrame), m_offset(offsetSeconds), m_shape(shape)
    {
    }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return kFrameBytes * kRate + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char* data, qint64 most) override
    {
        const int64_t frames = most / kFrameBytes;
        const int64_t have = int64_t(m_samples->size() / kChannels);
        for (int64_t i = 0; i < frames;) {
            const int64_t at = m_frame + i;
            int64_t run;
            char* out = data + i * kFrameBytes;
            if (at < 0 || at >= have) {
                run = at < 0 ? std::min(frames - i, -at) : frames - i;
                std::memset(out, 0, size_t(run * kFrameBytes));
            } else {
                run = std::min(frames - i, have - at);
                std::memcpy(out, m_samples->data() + at * kChannels, size_t(run * kFrameBytes));
                if (!m_shape.plain()) {
                    auto* shaped = reinterpret_cast<int16_t*>(out);
                    for (int64_t k = 0; k < run; ++k) {
                        const double factor = m_shape.at(m_offset + double(at + k) / kRate);
                        for (int c = 0; c < kChannels; ++c) {
                            int16_t& sample = shaped[k * kChannels + c];
                            sample = int16_t(std::clamp(std::lround(sample * factor), -32768L, 32767L));
                        }
                    }
                }
            }
            i += run;
        }
        m_frame += frames;
        return frames * kFrameBytes;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    static constexpr int64_t kFrameBytes = int64_t(sizeof(int16_t)) * kChannels;
    std::shared_ptr<const std::vector<int16_t>> m_samples;
    int64_t m_frame;
    double m_offset;
    Shape m_shape;
};

PreviewSound::PreviewSound(QObject* parent) : QObject(parent) {}

PreviewSound::~PreviewSound()
{
    stop();
}

bool PreviewSound::outputAvailable()
{
    return !QMediaDevices::defaultAudioOutput().isNull();
}

void PreviewSound::stop()
{
    if (m_sink)
        m_sink->stop();
    m_sink.reset();
    m_source.reset();
}

void PreviewSound::setTrack(std::shared_ptr<const std::vector<int16_t>> samples, double offsetSeconds, Shape shape)
{
    if (samples == m_samples && offsetSeconds == m_offset && shape == m_shape)
        return;
    stop();
    m_offset = offsetSeconds;
    m_shape = shape;
    m_gaveUp = m_gaveUp && samples == m_samples;
    m_samples = std::move(samples);
    if (m_samples && !m_saidSilent && !outputAvailable()) {
        m_saidSilent = true;
        emit silent(tr("No sound output was found: the preview is silent (exports still carry the sound)."));
    }
}

void PreviewSound::follow(bool playing, double seconds)
{
    // Already heard there (the timeline set to where it was, after a change of the
    // scene): it plays on without a gap.
    if (const std::optional<double> heard = timelineSeconds();
        playing && heard && std::abs(*heard - seconds) < kSameSeconds && !isStalled())
        return;
    // An output that took a start and never played (a device busy or gone): the preview
    // goes on silent with this sound rather than waiting for it again at every start.
    if (m_sink && m_lastHeard < 0 && m_sinceStart.elapsed() >= kMaxStartMs && !m_gaveUp) {
        m_gaveUp = true;
        emit silent(tr("The sound output does not play: the preview is silent (exports still carry the sound)."));
    }
    stop();
    if (!playing || !m_samples || m_gaveUp || !outputAvailable())
        return;
    QAudioFormat format;
    format.setSampleRate(kRate);
    format.setChannelCount(kChannels);
    format.setSampleFormat(QAudioFormat::Int16);
    m_startedAt = seconds;
    m_source = std::make_unique<Source>(m_samples, std::llround((seconds - m_offset) * kRate), m_offset, m_shape);
    m_source->open(QIODevice::ReadOnly);
    m_sink = std::make_unique<QAudioSink>(QMediaDevices::defaultAudioOutput(), format);
    m_sink->start(m_source.get());
    m_sinceStart.start();
    m_lastHeard = -1;
    m_sinceMoved.start();
}

std::optional<double> PreviewSound::timelineSeconds() const
{
    if (!m_sink || m_sink->state() == QAudio::StoppedState)
        return std::nullopt;
    const qint64 heard = m_sink->processedUSecs();
    if (heard <= 0)
        return std::nullopt;
    if (heard != m_lastHeard) {
        m_lastHeard = heard;
        m_sinceMoved.restart();
    }
    return m_startedAt + double(heard) / 1e6;
}

bool PreviewSound::isStarting() const
{
    return m_sink && !timelineSeconds() && m_sinceStart.elapsed() < kMaxStartMs;
}

bool PreviewSound::isStalled() const
{
    if (!m_sink || m_sinceStart.elapsed() < kMaxStartMs)
        return false;
    timelineSeconds();
    return m_sinceMoved.elapsed() >= kStallMs;
}

} // namespace studio
