// The preview: a stage at the widget's size, rebuilt when the scene changes.
#include "studio/Preview.h"

#include "render/OutputTarget.h"
#include "render/Transparency.h"
#include "studio/Document.h"

#include <QDateTime>
#include <QFileInfo>
#include <QPainter>
#include <QResizeEvent>

#include <cmath>

namespace studio {

namespace {

constexpr int kRebuildPauseMs = 120;
constexpr int kFrameMs = 16;
// The preview draws at most this many pixels a side; a larger window shows it scaled.
constexpr int kMaxPreviewSide = 1920;
constexpr int kMaxPreviewFrames = 200000;

} // namespace

Preview::Preview(Document& document, QWidget* parent) : QWidget(parent), m_document(document)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(160, 90);
    setFocusPolicy(Qt::ClickFocus);  // a click on the preview, then Space, pauses it
    m_rebuildTimer.setSingleShot(true);
    m_rebuildTimer.setInterval(kRebuildPauseMs);
    connect(&m_rebuildTimer, &QTimer::timeout, this, &Preview::rebuild);
    m_playTimer.setInterval(kFrameMs);
    connect(&m_playTimer, &QTimer::timeout, this, &Preview::tick);
    connect(&m_document, &Document::changed, this, &Preview::documentChanged);
    m_clock.start();
    m_playTimer.start();
    m_rebuildTimer.start();
}

Preview::~Preview() = default;

double Preview::totalSeconds() const
{
    return double(m_frames.size()) / m_fps;
}

void Preview::documentChanged(bool textChanged)
{
    m_restart = m_restart || textChanged;
    m_rebuildTimer.start();
}

void Preview::rebuildNow()
{
    m_rebuildTimer.stop();
    rebuild();
}

QSize Preview::frameSize() const
{
    const render::RenderOptions& o = m_document.options();
    const QSize room = (QWidget::size() * devicePixelRatioF()).boundedTo({kMaxPreviewSide, kMaxPreviewSide});
    return QSize(o.width, o.height).scaled(room, Qt::KeepAspectRatio).expandedTo({16, 9});
}

void Preview::rebuild()
{
    render::RenderOptions o = m_document.renderOptions();
    const QSize size = frameSize();
    o.width = size.width();
    o.height = size.height();
    o.maxFrames = kMaxPreviewFrames;
    m_problem.clear();
    m_stage.reset();
    m_frames.clear();
    render::Inputs inputs;
    std::optional<render::SoundTrack> sound;
    std::optional<std::string> problem = render::readInputs(o, inputs);
    QString warning;
    if (!problem && o.audio) {
        // Read once for each file (and each change to it), not for every change made.
        const QFileInfo file(QString::fromStdString(*o.audio));
        const QString key = file.absoluteFilePath() + QLatin1Char('|') + QString::number(file.size()) +
                            QLatin1Char('|') + QString::number(file.lastModified().toMSecsSinceEpoch());
        if (key != m_soundKey) {
            m_soundKey = key;
            m_sound = render::probeSound(*o.audio, 0);
        }
        if (const auto* reason = std::get_if<std::string>(&m_sound)) {
            // Without the sound's length the pass cannot be fitted to it; otherwise the
            // preview goes on, and the export will say the same.
            if (o.durationFromSound)
                problem = *reason;
            else
                warning = QString::fromStdString(*reason);
        } else {
            sound = std::get<render::SoundTrack>(m_sound);
            sound->offsetSeconds = o.audioOffsetSeconds;
        }
    }
    if (warning != m_warning) {
        m_warning = warning;
        emit warningChanged(m_warning);
    }
    if (!problem) {
        m_stage = std::make_unique<render::Stage>(o, inputs);
        if (!m_stage->opening.error().empty())
            problem = m_stage->opening.error();
    }
    if (!problem) {
        auto timeline = render::timelineOf(o, render::OutputKind::Video, *m_stage, sound);
        if (const auto* reason = std::get_if<std::string>(&timeline)) {
            problem = *reason;
        } else {
            const auto& settings = std::get<scene::TimelineSettings>(timeline);
            m_fps = scene::frameRate(settings);
            auto frames = render::frameList(o, settings, *m_stage);
            if (const auto* reason = std::get_if<std::string>(&frames))
                problem = *reason;
            else
                m_frames = std::move(std::get<std::vector<scene::ExportFrame>>(frames));
        }
    }
    if (problem) {
        m_problem = QString::fromStdString(*problem);
        m_stage.reset();
        m_frames.clear();
    }
    m_inputs = std::move(inputs);
    if (m_restart)
        seek(0);
    else
        seek(std::min(m_seconds, std::max(0.0, totalSeconds() - 1 / m_fps)));
    m_restart = false;
}

void Preview::setPlaying(bool playing)
{
    if (playing == m_playing)
        return;
    m_playing = playing;
    m_clockStart = m_seconds;
    m_clock.restart();
    emit playingChanged(playing);
}

void Preview::seek(double seconds)
{
    m_seconds = std::max(0.0, seconds);
    m_clockStart = m_seconds;
    m_clock.restart();
    drawFrame();
    emit timeChanged(m_seconds, totalSeconds());
}

void Preview::tick()
{
    if (!m_playing || m_frames.empty())
        return;
    double now = m_clockStart + double(m_clock.elapsed()) / 1000;
    if (now >= totalSeconds()) {
        // Round again from the start, as a preview of an opening does.
        m_clockStart = 0;
        m_clock.restart();
        now = 0;
    }
    m_seconds = now;
    drawFrame();
    emit timeChanged(m_seconds, totalSeconds());
}

void Preview::drawFrame()
{
    if (!m_stage || m_frames.empty()) {
        m_frame = QImage();
        update();
        return;
    }
    const size_t index = std::min(m_frames.size() - 1, size_t(std::max(0.0, std::floor(m_seconds * m_fps))));
    const scene::ExportFrame& moment = m_frames[index];
    QImage frame;
    if (m_document.options().noPicture) {
        // The text alone, as a transparent export carries it.
        const QImage overBlack = m_stage->compose(moment, render::kBlackBgr).copy();
        frame = render::straightAlpha(overBlack, m_stage->compose(moment, render::kWhiteBgr));
    } else {
        const bool picture = m_stage->crawl.Picture != nullptr;
        frame = m_stage->compose(moment, picture ? crawl::demo::kColor : render::kBlackBgr);
    }
    if (moment.brightness < 1)
        frame = render::faded(frame, moment.brightness);
    m_frame = frame.copy();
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
    const QSizeF shown = QSizeF(m_frame.size()) / devicePixelRatioF();
    const QSizeF fitted = shown.scaled(QSizeF(size()), Qt::KeepAspectRatio);
    const QRectF target((width() - fitted.width()) / 2, (height() - fitted.height()) / 2, fitted.width(),
                        fitted.height());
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
}

void Preview::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_rebuildTimer.start();
}

} // namespace studio
