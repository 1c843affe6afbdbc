// The preview: a composer at the widget's size, made anew on its own thread when the
// scene changes.
#include "studio/Preview.h"

#include "engine/Captions.h"

#include "studio/Diagnostics.h"

#include "io/OutputTarget.h"
#include "engine/Transparency.h"
#include "studio/Document.h"
#include "kit/TFontRec.h"

#include <QDateTime>
#include <QFileInfo>
#include <QPainter>
#include <QPen>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>

namespace studio {

namespace {

constexpr int kRebuildPauseMs = 120;
constexpr int kFrameMs = 16;
// The preview draws at most this many pixels a side; a larger window shows it scaled.
constexpr int kMaxPreviewSide = 1920;
constexpr int kMaxPreviewFrames = 200000;
// The sound is decoded for playing up to the timeline's end and a minute more (so that
// a longer text seldom asks for it again), but never more than this: 15 minutes of it
// take 170 MB. Beyond that the preview is silent.
constexpr double kMostSoundSeconds = 15 * 60;
constexpr double kMoreSoundSeconds = 60;
// The timeline keeps to the sound: set by it again when they part by more than this.
constexpr double kMaxDriftSeconds = 0.01;

} // namespace

Preview::Preview(Document& document, QWidget* parent) : QWidget(parent), m_document(document)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(160, 90);
    // Reached by a click or by Tab, with a mark while it has the focus: then Space, Left,
    // Right, J, K and L work on it.
    setFocusPolicy(Qt::StrongFocus);
    m_rebuildTimer.setSingleShot(true);
    m_rebuildTimer.setInterval(kRebuildPauseMs);
    connect(&m_rebuildTimer, &QTimer::timeout, this, &Preview::rebuild);
    m_playTimer.setInterval(kFrameMs);
    connect(&m_playTimer, &QTimer::timeout, this, &Preview::tick);
    connect(&m_document, &Document::changed, this, &Preview::documentChanged);
    kit::screenDpiY();  // read on this thread, before any preparation asks for it
    m_clock.start();
    m_playTimer.start();
    m_rebuildTimer.start();
}

Preview::~Preview()
{
    // What the thread is making is dropped with the window.
    if (m_worker.joinable())
        m_worker.join();
}

double Preview::totalSeconds() const
{
    return double(m_frames.size()) / m_fps;
}

void Preview::documentChanged(bool textChanged)
{
    m_textChanges += textChanged ? 1 : 0;
    // A setting's change is shown at once when nothing is being prepared (the changes of
    // one turn of the event loop together); typing, and what comes while a preparation
    // runs, wait for a short pause.
    m_rebuildTimer.start(textChanged || isPreparing() ? kRebuildPauseMs : 0);
}

Preview::Build Preview::nextBuild(scene::Scene& scene)
{
    Build build;
    build.generation = ++m_generation;
    build.textChanges = m_textChanges;
    build.soundKey = m_soundKey;
    build.sound = m_sound;
    build.peaks = m_peaks;
    build.samples = m_samples;
    build.samplesAsked = m_samplesAsked;
    scene = m_document.sceneToRender();
    const QSize size = frameSize();
    scene.width = size.width();
    scene.height = size.height();
    return build;
}

void Preview::rebuildNow()
{
    m_rebuildTimer.stop();
    finishWorker();
    m_changedMeanwhile = false;
    scene::Scene scene;
    Build build = nextBuild(scene);
    adopt(prepareSafely(std::move(scene), std::move(build), nullptr));
}

QSize Preview::frameSize() const
{
    const scene::Scene& o = m_document.scene();
    const QSize room = (QWidget::size() * devicePixelRatioF()).boundedTo({kMaxPreviewSide, kMaxPreviewSide});
    return QSize(o.width, o.height).scaled(room, Qt::KeepAspectRatio).expandedTo({16, 9});
}

void Preview::rebuild()
{
    if (m_worker.joinable()) {
        m_changedMeanwhile = true;
        return;
    }
    scene::Scene scene;
    Build build = nextBuild(scene);
    QThread* window = thread();
    m_worker = std::thread([this, window, scene = std::move(scene), build = std::move(build)]() mutable {
        Build made = prepareSafely(std::move(scene), std::move(build), window);
        {
            const std::lock_guard lock(m_doneMutex);
            m_done = std::move(made);
        }
        // Handed back on the window's thread; dropped if the window has gone by then.
        QMetaObject::invokeMethod(this, [this] {
            finishWorker();
            if (m_changedMeanwhile) {
                m_changedMeanwhile = false;
                rebuild();
            }
        }, Qt::QueuedConnection);
    });
}

// Waits for the preparation under way, and takes what it made unless a newer one
// replaced it.
void Preview::finishWorker()
{
    if (!m_worker.joinable())
        return;
    m_worker.join();
    std::optional<Build> made;
    {
        const std::lock_guard lock(m_doneMutex);
        made.swap(m_done);
    }
    if (made && made->generation == m_generation)
        adopt(std::move(*made));
}

// A preparation that fails (memory that runs out for a huge text) says so in the preview
// instead of ending the studio; what it made is freed on its own thread.
Preview::Build Preview::prepareSafely(scene::Scene scene, Build build, QThread* drawingThread)
{
    const uint64_t generation = build.generation, textChanges = build.textChanges;
    try {
        Build made = prepare(std::move(scene), std::move(build));
        if (made.composer && drawingThread)
            made.composer->handOverTo(drawingThread);
        if (made.overWhite && drawingThread)
            made.overWhite->handOverTo(drawingThread);
        return made;
    } catch (const std::bad_alloc&) {
        Build failed;
        failed.generation = generation;
        failed.textChanges = textChanges;
        failed.problem = QObject::tr("Not enough memory to show this scene.");
        return failed;
    }
}

namespace {

// Takes out of `o` the file that `failed` (an input readInputs names) could not read, so
// that the rest can be shown; false where nothing can be left out.
bool leaveOut(scene::Scene& o, const std::string& failed, const std::string& why)
{
    if (failed == "picture" && o.endPictureFile && why.find("end picture") != std::string::npos) {
        o.endPictureFile.reset();  // the planet instead
        return true;
    }
    if (failed == "picture" && o.pictureFile) {
        o.pictureFile.reset();
        o.noPicture = true;  // drawn as nothing
        return true;
    }
    if (failed == "font" && o.fontGiven) {
        o.font = scene::Scene{}.font;
        o.fontGiven = false;
        return true;
    }
    if (failed == "opening") {
        // The intro's file, or a part's face given as a file, that is not there.
        if (o.introFile && !QFileInfo::exists(QString::fromStdString(*o.introFile))) {
            o.introFile.reset();
            o.intro.text.clear();
            return true;
        }
        bool changed = false;
        for (scene::PartFont* font : {&o.intro.font, &o.title.font, &o.headings.font})
            if (font->family.find('/') != std::string::npos && !QFileInfo(QString::fromStdString(font->family)).isFile())
                font->family.clear(), changed = true;  // the crawl's face
        return changed;
    }
    return false;
}

} // namespace

Preview::Build Preview::prepare(scene::Scene o, Build build)
{
    // An opening longer than its preset takes is shown up to where it would be cut; the
    // export says the rest.
    o.cutToPreset = true;
    render::Inputs inputs;
    std::optional<render::SoundTrack> sound;
    std::string failedInput;
    std::optional<std::string> problem;
    // A file that cannot be read is named under its setting and left out, and the rest is
    // shown: one missing file does not blank the preview.
    for (;;) {
        inputs = {};
        problem = render::readInputs(o, inputs, &failedInput);
        if (!problem)
            break;
        const bool leftOut = leaveOut(o, failedInput, *problem);
        build.notes.push_back({QString::fromStdString(failedInput),
                               leftOut ? QObject::tr("%1; it is left out until it is found")
                                             .arg(QString::fromStdString(*problem))
                                       : QString::fromStdString(*problem)});
        if (!leftOut)
            break;
    }
    build.transparent = o.noPicture;
    for (const scene::Diagnostic& note : inputs.notes)
        build.notes.push_back({concernOf(note), studioWords(note)});
    if (!o.audio) {
        build.soundKey.clear();
        build.peaks.reset();
        build.samples.reset();
        build.samplesAsked = 0;
    }
    if (!problem && o.audio) {
        // Read once for each file (and each change to it), not for every change made.
        const QFileInfo file(QString::fromStdString(*o.audio));
        const QString key = file.absoluteFilePath() + QLatin1Char('|') + QString::number(file.size()) +
                            QLatin1Char('|') + QString::number(file.lastModified().toMSecsSinceEpoch());
        if (key != build.soundKey) {
            build.soundKey = key;
            build.sound = render::probeSound(*o.audio, 0);
            build.peaks.reset();
            build.samples.reset();
            build.samplesAsked = 0;
            if (std::holds_alternative<render::SoundTrack>(build.sound))
                build.peaks = std::make_shared<const std::vector<uint8_t>>(render::soundPeaks(*o.audio, kPeakSeconds));
        }
        if (const auto* reason = std::get_if<std::string>(&build.sound)) {
            // Without the sound's length the pass cannot be fitted to it; otherwise the
            // preview goes on, and the export will say the same.
            build.notes.push_back(
                {QStringLiteral("sound"), o.durationFromSound
                                              ? QObject::tr("The sound cannot be used: %1; the pass keeps its own speed "
                                                            "until it is found")
                                                    .arg(QString::fromStdString(*reason))
                                              : QObject::tr("The sound cannot be used: %1").arg(QString::fromStdString(*reason))});
            o.durationFromSound = false;
        } else {
            sound = std::get<render::SoundTrack>(build.sound);
            sound->offsetSeconds = o.audioOffsetSeconds;
        }
    }
    if (!problem) {
        // Its own fonts: the window draws the last preview's frames meanwhile.
        build.composer = std::make_unique<render::FrameComposer>(render::composerSettingsOf(o, inputs), crawl::FontUse::Own);
        if (o.noPicture)
            build.overWhite = std::make_unique<render::FrameComposer>(build.composer->settings(), crawl::FontUse::Own);
        if (!build.composer->ready() || (build.overWhite && !build.overWhite->ready()))
            problem = "not enough memory for a preview of " + std::to_string(o.width) + "x" + std::to_string(o.height);
        else if (!build.composer->opening().error().empty() && !o.title.imageFile.empty()) {
            // A title picture that cannot be drawn: said, and the rest shown without it.
            build.notes.push_back({QStringLiteral("title"),
                                   QObject::tr("%1; it is left out until it is found")
                                       .arg(QString::fromStdString(build.composer->opening().error()))});
            build.composer.reset();
            build.overWhite.reset();
            o.title.imageFile.clear();
            return prepare(std::move(o), std::move(build));
        } else if (!build.composer->opening().error().empty())
            problem = build.composer->opening().error();
        else if (const std::u32string missing = build.composer->missingCharacters(); !missing.empty())
            build.notes.push_back({QStringLiteral("font"),
                                   missingCharactersWords(missing, build.composer->settings().shaped)});
        if (!problem) {
            for (const scene::Diagnostic& note : build.composer->notes())
                build.notes.push_back({concernOf(note), studioWords(note)});
            for (const scene::Diagnostic& note : build.composer->opening().notes())
                build.notes.push_back({concernOf(note), studioWords(note)});
        }
    }
    // Each once (a scene made again without a title picture says the rest again), and the
    // status bar has them all, in one line.
    std::vector<Note> once;
    for (const Note& note : build.notes)
        if (std::none_of(once.begin(), once.end(),
                         [&](const Note& n) { return n.concern == note.concern && n.text == note.text; }))
            once.push_back(note);
    build.notes = std::move(once);
    build.warning.clear();
    for (const auto& [concern, note] : build.notes)
        if (!problem || concern == QLatin1String("sound") || concern == QLatin1String("font"))
            build.warning += (build.warning.isEmpty() ? QString() : QStringLiteral(". ")) + note;
    if (!problem) {
        auto timeline = render::timelineOf(o, render::OutputKind::Video, *build.composer, sound);
        if (const auto* reason = std::get_if<scene::Diagnostic>(&timeline)) {
            problem = studioWords(*reason).toStdString();
        } else {
            const auto& settings = std::get<scene::TimelineSettings>(timeline);
            build.fps = scene::frameRate(settings);
            build.speedPct = double(settings.speedPct);
            auto frames = render::frameList(kMaxPreviewFrames, settings, *build.composer);
            if (const auto* reason = std::get_if<scene::Diagnostic>(&frames))
                problem = studioWords(*reason).toStdString();
            else
                build.frames = std::move(std::get<std::vector<scene::ExportFrame>>(frames));
            // Said under the duration, as the renderer says it.
            const auto pace = render::readingPace(build.frames, build.fps, *build.composer, settings.speedPct);
            if (!problem && pace && pace->tooFast())
                build.notes.push_back({QStringLiteral("duration"), studioWords(pace->said())});
        }
    }
    if (!problem && sound) {
        // As much of the sound as the timeline plays.
        const double timelineEnd = double(build.frames.size()) / build.fps;
        const double needed = std::min({timelineEnd - sound->offsetSeconds, sound->seconds, kMostSoundSeconds});
        if (needed > build.samplesAsked) {
            build.samplesAsked = std::min(needed + kMoreSoundSeconds, kMostSoundSeconds);
            build.samples = std::make_shared<const std::vector<int16_t>>(render::soundSamples(
                sound->path, PreviewSound::kRate, PreviewSound::kChannels, build.samplesAsked));
        }
        if (build.samples && build.samples->empty())
            build.notes.push_back({QStringLiteral("sound"),
                                   QObject::tr("The sound could not be decoded for the preview, which is silent; "
                                               "exports still carry it.")});
    }
    if (problem) {
        build.problem = QString::fromStdString(*problem);
        build.composer.reset();
        build.frames.clear();
    }
    return build;
}

void Preview::adopt(Build build)
{
    m_soundKey = build.soundKey;
    m_sound = std::move(build.sound);
    m_peaks = std::move(build.peaks);
    m_samples = std::move(build.samples);
    m_samplesAsked = build.samplesAsked;
    m_notes = std::move(build.notes);
    if (build.warning != m_warning) {
        m_warning = build.warning;
        emit warningChanged(m_warning);
    }
    m_problem = build.problem;
    m_shown.reset();
    m_composer = std::move(build.composer);
    if (m_composer)
        m_shown = std::make_unique<render::Frames>(
            *m_composer, build.transparent ? render::Alpha::Transparent : render::Alpha::Opaque, std::move(build.overWhite));
    m_frames = std::move(build.frames);
    m_fps = build.fps;
    m_speedUsed = build.speedPct;
    m_transparent = build.transparent;
    // After the warning: a silent preview says so in the status bar.
    // Shaped as an export shapes it: its gain, its fade-in from where it starts, and out
    // over the picture's fade at the end.
    const scene::Scene& o = m_document.scene();
    PreviewSound::Shape shape;
    shape.gain = std::pow(10.0, o.audioVolumeDb / 20);
    shape.fadeInStart = std::max(0.0, o.audioOffsetSeconds);
    shape.fadeInSeconds = o.audioFadeInSeconds;
    if (m_fps > 0) {
        shape.fadeOutSeconds = scene::endFadeSeconds(m_frames, m_fps);
        shape.fadeOutStart = double(m_frames.size()) / m_fps - shape.fadeOutSeconds;
    }
    m_player.setTrack(m_samples && !m_samples->empty() ? m_samples : nullptr, o.audioOffsetSeconds, shape);
    // A text not shown before starts its pass again; a look changes it where it is.
    if (build.textChanges > m_textChangesShown) {
        m_textChangesShown = build.textChanges;
        seek(0);
    } else {
        seek(std::min(m_seconds, std::max(0.0, totalSeconds() - 1 / m_fps)));
    }
    emit prepared();
}

double Preview::soundOffset() const
{
    return m_document.scene().audioOffsetSeconds;
}

std::optional<double> Preview::soundSeconds() const
{
    if (const auto* sound = std::get_if<render::SoundTrack>(&m_sound); sound && !m_soundKey.isEmpty())
        return sound->seconds;
    return std::nullopt;
}

void Preview::setPlaying(bool playing)
{
    if (playing == m_playing)
        return;
    m_playing = playing;
    m_clockStart = m_seconds;
    m_clock.restart();
    m_player.follow(m_playing, m_seconds);
    emit playingChanged(playing);
}

void Preview::seek(double seconds)
{
    m_seconds = std::max(0.0, seconds);
    m_clockStart = m_seconds;
    m_clock.restart();
    m_player.follow(m_playing, m_seconds);
    drawFrame();
    emit timeChanged(m_seconds, totalSeconds());
}

double Preview::clockSeconds() const
{
    return m_playing ? m_clockStart + double(m_clock.elapsed()) / 1000 : m_seconds;
}

int64_t Preview::frameIndex() const
{
    if (m_frames.empty())
        return 0;
    return int64_t(render::frameIndexAt(m_seconds, m_fps, m_frames.size()));
}

void Preview::stepFrames(int count)
{
    if (m_frames.empty())
        return;
    setPlaying(false);
    const int64_t next = std::clamp<int64_t>(frameIndex() + count, 0, int64_t(m_frames.size()) - 1);
    seek((double(next) + 0.5) / m_fps);  // the middle of the frame: no rounding takes it to its neighbour
}

void Preview::tick()
{
    if (!m_playing || m_frames.empty())
        return;
    if (m_player.isStarting()) {
        // Picture and sound start together.
        m_clockStart = m_seconds;
        m_clock.restart();
        return;
    }
    double now = clockSeconds();
    if (m_player.isStalled())
        m_player.follow(true, now);
    else if (const std::optional<double> heard = m_player.timelineSeconds();
             heard && std::abs(*heard - now) > kMaxDriftSeconds) {
        m_clockStart = now = *heard;
        m_clock.restart();
    }
    if (now >= totalSeconds()) {
        // Round again from the start, as a preview of an opening does.
        m_clockStart = 0;
        m_clock.restart();
        m_player.follow(true, 0);
        m_seconds = 0;
    } else if (now > m_seconds) {
        // The clock set back to the sound holds the picture until the sound reaches it,
        // rather than stepping it back.
        m_seconds = now;
    }
    drawFrame();
    emit timeChanged(m_seconds, totalSeconds());
}

void Preview::drawFrame()
{
    if (!m_shown || m_frames.empty()) {
        m_frame = QImage();
        update();
        return;
    }
    // As an export makes it; the transparent one is the text alone.
    m_frame = m_shown->at(m_frames[render::frameIndexAt(m_seconds, m_fps, m_frames.size())]).image.copy();
    update();
}

void Preview::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(24, 24, 28));
    if (m_frame.isNull()) {
        painter.setPen(QColor(230, 230, 230));
        painter.drawText(rect().adjusted(16, 16, -16, -16), Qt::AlignCenter | Qt::TextWordWrap,
                         m_problem.isEmpty() ? tr("Preparing the preview…") : m_problem);
        return;
    }
    const QRectF target = frameRect();
    // A transparent background shows as a chequerboard, as in an image editor.
    if (m_frame.hasAlphaChannel()) {
        const int cell = 12;
        for (int y = int(target.top()); y < int(target.bottom()); y += cell)
            for (int x = int(target.left()); x < int(target.right()); x += cell)
                painter.fillRect(QRectF(x, y, cell, cell).intersected(target),
                                 ((x - int(target.left())) / cell + (y - int(target.top())) / cell) % 2 ? QColor(70, 70, 70)
                                                                                                       : QColor(50, 50, 50));
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, m_frame);
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
    if (m_safeAreas && m_composer) {
        // What a platform's interface covers, where the text keeps out: shaded.
        const render::ComposerSettings& drawn = m_composer->settings();
        if (drawn.width > 0 && drawn.height > 0) {
            const double freeAcross = double(drawn.crawlWidth()) / drawn.width, freeDown = double(drawn.crawlHeight()) / drawn.height;
            const QColor covered(200, 40, 40, 90);
            const QRectF right(target.left() + target.width() * freeAcross, target.top(), target.width() * (1 - freeAcross),
                               target.height() * freeDown);
            const QRectF foot(target.left(), target.top() + target.height() * freeDown, target.width(),
                              target.height() * (1 - freeDown));
            for (const QRectF& zone : {right, foot}) {
                if (zone.width() < 0.5 || zone.height() < 0.5)
                    continue;
                painter.fillRect(zone, covered);
                painter.fillRect(zone, QBrush(QColor(255, 255, 255, 50), Qt::BDiagPattern));
            }
        }
    }
    if (m_safeAreas) {
        // Dashed, light over a dark line, so that they show over any picture.
        constexpr double kTitleSafe = 0.9, kActionSafe = 0.93;
        for (const double share : {kTitleSafe, kActionSafe}) {
            const QSizeF inner = target.size() * share;
            const QRectF area(target.center() - QPointF(inner.width() / 2, inner.height() / 2), inner);
            painter.setPen(QPen(QColor(0, 0, 0, 160), 3));
            painter.drawRect(area);
            QPen dashes(share == kTitleSafe ? QColor(255, 255, 255, 220) : QColor(120, 200, 255, 220), 1, Qt::DashLine);
            painter.setPen(dashes);
            painter.drawRect(area);
        }
    }
}

QRectF Preview::frameRect() const
{
    if (m_frame.isNull())
        return {};
    const QSizeF shown = QSizeF(m_frame.size()) / devicePixelRatioF();
    const QSizeF fitted = shown.scaled(QSizeF(size()), Qt::KeepAspectRatio);
    return {(width() - fitted.width()) / 2, (height() - fitted.height()) / 2, fitted.width(), fitted.height()};
}

void Preview::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
}

void Preview::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

void Preview::setShowsSafeAreas(bool shown)
{
    if (m_safeAreas == shown)
        return;
    m_safeAreas = shown;
    update();
}

void Preview::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_rebuildTimer.start();
}

} // namespace studio
