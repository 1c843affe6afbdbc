// The export dialog.
#include "studio/ExportDialog.h"

#include "export/VideoEncoding.h"
#include "io/Cores.h"
#include "scene/Presets.h"
#include "scene/SceneSettings.h"
#include "scene/Timeline.h"

#include <array>
#include <cmath>

#include "studio/Document.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QLocale>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QUrl>
#include <QVBoxLayout>

namespace studio {

namespace {

// One row of the format box. The extension is also what the rest of the dialog tests to tell the
// kinds of export apart.
struct Format {
    // Marked for translation here and translated when put in the box, since the table is built
    // before any language is chosen.
    const char* name;
    const char* extension;  // "/" for a folder of frames
    // Goes into the export's settings, and counts towards whether a video's made size is worked
    // out with alpha.
    bool transparent;
};

// The format box is filled in this order, so its index is an index into this table. That index is
// also what is remembered for a scene: moving a row changes what a stored number means. The first
// row must stay MP4 as long as the constructor names its first output with ".mp4".
const Format kFormats[] = {
    {QT_TRANSLATE_NOOP("studio", "MP4 video (H.264)"), ".mp4", false},
    {QT_TRANSLATE_NOOP("studio", "WebM video (VP9)"), ".webm", false},
    {QT_TRANSLATE_NOOP("studio", "MOV with a transparent background (ProRes 4444)"), ".mov", true},
    {QT_TRANSLATE_NOOP("studio", "Animated GIF"), ".gif", false},
    {QT_TRANSLATE_NOOP("studio", "PNG sequence (a folder of frames)"), "/", false},
    {QT_TRANSLATE_NOOP("studio", "One PNG picture (the busiest frame)"), ".png", false},
};

// One row of the size box; a width of 0 marks the row where the two sides are typed by hand.
struct SizePreset {
    const char* name;
    int width, height;
};

// Custom must stay last: the constructor and presetChosen pick it as the last index, and their
// searches for a matching size stop one short of it.
const SizePreset kSizes[] = {
    {QT_TRANSLATE_NOOP("studio", "1080p (1920 × 1080)"), 1920, 1080},
    {QT_TRANSLATE_NOOP("studio", "720p (1280 × 720)"), 1280, 720},
    {QT_TRANSLATE_NOOP("studio", "4K (3840 × 2160)"), 3840, 2160},
    {QT_TRANSLATE_NOOP("studio", "Square (1080 × 1080)"), 1080, 1080},
    {QT_TRANSLATE_NOOP("studio", "Vertical (1080 × 1920)"), 1080, 1920},
    {QT_TRANSLATE_NOOP("studio", "Custom"), 0, 0},
};

// Where an export of the scene at `path` keeps what was chosen for it; one place for
// every scene not saved yet.
QString sceneKey(const QString& path)
{
    // With no path there is nothing to tell scenes apart by, so they share one group.
    if (path.isEmpty())
        return QStringLiteral("export/scenes/untitled");
    // A '/' separates groups in QSettings, so a path used as it is would nest; its hash is one
    // flat name. The path is made absolute first, so a relative and an absolute spelling of the
    // same file give the same key. A scene saved under another path starts with nothing
    // remembered.
    return QStringLiteral("export/scenes/") +
           QString::fromLatin1(QCryptographicHash::hash(QFileInfo(path).absoluteFilePath().toUtf8(), QCryptographicHash::Sha1).toHex());
}

// Minutes and seconds, with no hours: 75.2 gives "1:15" and 3700 gives "61:40".
QString timeText(double seconds)
{
    // Rounded before it is split, so 59.6 becomes 60 and reads "1:00", not "0:60". This rounding
    // is for values of zero or more; the progress handler checks for that first.
    const int whole = int(seconds + 0.5);
    return QStringLiteral("%1:%2").arg(whole / 60).arg(whole % 60, 2, 10, QLatin1Char('0'));
}

// A sequence's folder is named with a final '/'; the file or folder without it.
QString withoutFinalSlash(const QString& out)
{
    // QFileInfo takes what follows the last '/' as the file name, so "out/frames/" would have an
    // empty one; "out/frames" gives "frames".
    return out.endsWith(QLatin1Char('/')) ? out.chopped(1) : out;
}

} // namespace

// Builds the controls, then connects them, then fills in the scene's values and last what was
// remembered for it. As the connections come before the values, setting a value runs the same
// slots as a choice by hand.
ExportDialog::ExportDialog(Document& document, const QString& folder, QWidget* parent)
    : QDialog(parent), m_document(document)
{
    setWindowTitle(tr("Export"));
    // Questions, errors and opening a file go through these three callables, so the slots don't
    // name a message box themselves. No is the default button: pressing Return does not agree to
    // replace a file.
    confirm = [this](const QString& question) {
        return QMessageBox::question(this, tr("Export"), question, QMessageBox::Yes | QMessageBox::No,
                                     QMessageBox::No) == QMessageBox::Yes;
    };
    showError = [this](const QString& message) { QMessageBox::warning(this, tr("Export failed"), message); };
    openWithDesktop = [](const QString& path) { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); };

    auto* form = new QFormLayout;
    m_format = new QComboBox;
    m_format->setObjectName("format");
    for (const Format& format : kFormats)
        m_format->addItem(QCoreApplication::translate("studio", format.name));
    form->addRow(tr("Format"), m_format);
    m_madeFor = new QComboBox;
    m_madeFor->setObjectName("preset");
    // Index 0 stands for no preset, so the preset at i in scene::presets() is at i + 1 in the box.
    m_madeFor->addItem(tr("Anywhere"));
    for (const scene::Preset& preset : scene::presets())
        m_madeFor->addItem(QCoreApplication::translate("presets", preset.label));
    m_madeFor->setToolTip(tr("Where the opening goes: its size, frame rate and quality, its longest length, and the "
                             "parts of the frame its buttons and captions cover, which the text keeps out of"));
    form->addRow(tr("Made for"), m_madeFor);
    m_size = new QComboBox;
    m_size->setObjectName("size");
    for (const SizePreset& size : kSizes)
        m_size->addItem(QCoreApplication::translate("studio", size.name));
    form->addRow(tr("Size"), m_size);
    m_width = new QSpinBox;
    m_width->setObjectName("width");
    m_width->setAccessibleName(tr("Width in pixels"));
    m_height = new QSpinBox;
    m_height->setObjectName("height");
    m_height->setAccessibleName(tr("Height in pixels"));
    // The range is set before the scene's size goes in, so a side outside it is brought to the
    // nearest limit.
    for (QSpinBox* side : {m_width, m_height})
        side->setRange(16, render::kMaxSidePx);
    auto* custom = new QWidget;
    auto* customLayout = new QHBoxLayout(custom);
    customLayout->setContentsMargins(0, 0, 0, 0);
    customLayout->addWidget(m_width);
    customLayout->addWidget(new QLabel(QStringLiteral("×")));
    customLayout->addWidget(m_height);
    form->addRow(QString(), custom);
    m_sizeNote = new QLabel;
    m_sizeNote->setObjectName("sizeNote");
    m_sizeNote->setWordWrap(true);
    m_sizeNote->hide();
    form->addRow(QString(), m_sizeNote);
    m_fps = new QDoubleSpinBox;
    m_fps->setObjectName("fps");
    m_fps->setRange(render::kMinFps, render::kMaxFps);
    // A scene may carry no frame rate of its own; the usual video rate is shown then.
    m_fps->setValue(document.scene().fps.value_or(render::kVideoFps));
    m_fps->setSuffix(tr(" frames a second"));
    form->addRow(tr("Frame rate"), m_fps);
    m_rateNote = new QLabel;
    m_rateNote->setObjectName("rateNote");
    m_rateNote->setWordWrap(true);
    m_rateNote->hide();
    form->addRow(QString(), m_rateNote);
    m_quality = new QComboBox;
    m_quality->setObjectName("quality");
    // The order must be that of render::Quality: the index is cast to it in settings(), and the
    // scene's quality is cast to an index just below.
    m_quality->addItems({tr("Draft (fastest)"), tr("Good"), tr("Best (slowest)")});
    m_quality->setCurrentIndex(int(document.scene().quality));
    form->addRow(tr("Quality"), m_quality);
    m_estimate = new QLabel;
    m_estimate->setObjectName("estimate");
    form->addRow(tr("File size"), m_estimate);
    // In the order of the renderer's --gif-dither words.
    m_dither = new QComboBox;
    m_dither->setObjectName("dither");
    m_dither->addItems({tr("None (each colour its nearest)"), tr("Ordered (a fine, even pattern)"),
                        tr("Diffusion (fine grain, smoothest)")});
    m_dither->setToolTip(tr("How a GIF draws the colours between its 256: without, a smooth sky shows bands"));
    // Clamped because settings() uses the index to pick from an array of three, and a stored
    // number could be anything. With nothing stored it is 1, the ordered pattern.
    m_dither->setCurrentIndex(std::clamp(QSettings().value("export/gifDither", 1).toInt(), 0, 2));
    form->addRow(tr("GIF dithering"), m_dither);
    m_captions = new QComboBox;
    m_captions->setObjectName("captions");
    m_captions->addItems({tr("None"), tr("SRT file beside the export"), tr("WebVTT file beside the export")});
    m_captions->setToolTip(tr("The text's words as each line comes into view, for players and video sites"));
    m_captions->setCurrentIndex(QSettings().value("export/captions", 0).toInt());
    form->addRow(tr("Captions"), m_captions);
    m_threads = new QSpinBox;
    m_threads->setObjectName("threads");
    m_threads->setRange(0, render::kMostThreads);
    // Shown in place of the number at the bottom of the range, so a value of 0 reads as this.
    m_threads->setSpecialValueText(tr("One a core"));
    m_threads->setToolTip(tr("How many threads the export works on at once; fewer leave cores to other programs"));
    m_threads->setValue(QSettings().value("export/threads", 0).toInt());
    form->addRow(tr("Threads"), m_threads);
    m_out = new QLineEdit;
    m_out->setObjectName("out");
    m_out->setLayoutDirection(Qt::LeftToRight);  // a path reads from its root, in any language
    m_out->setAccessibleName(tr("Save as"));
    auto* browse = new QPushButton(tr("Browse…"));
    browse->setObjectName("browse");
    browse->setAutoDefault(false);  // Return exports, wherever the focus is
    auto* outRow = new QWidget;
    auto* outLayout = new QHBoxLayout(outRow);
    outLayout->setContentsMargins(0, 0, 0, 0);
    outLayout->addWidget(m_out, 1);
    outLayout->addWidget(browse);
    form->addRow(tr("Save as"), outRow);

    m_progress = new QProgressBar;
    m_progress->setObjectName("progress");
    m_progress->setAccessibleName(tr("Export progress"));
    // A range of 0 to 1 is the bar at rest. startExport makes it 0 to 0, which Qt draws as busy,
    // and the first progress report gives it the real number of frames.
    m_progress->setRange(0, 1);
    m_progress->setValue(0);
    m_status = new QLabel;
    m_status->setObjectName("status");
    m_status->setWordWrap(true);
    m_start = new QPushButton(tr("Export"));
    m_start->setObjectName("start");
    m_start->setDefault(true);
    m_cancel = new QPushButton(tr("Close"));
    m_cancel->setAutoDefault(false);
    m_cancel->setObjectName("cancel");
    // Once an export has ended well: open it in the desktop's player, or its folder.
    m_play = new QPushButton(tr("Play"));
    m_play->setObjectName("play");
    m_showFolder = new QPushButton(tr("Show in Folder"));
    m_showFolder->setObjectName("showFolder");
    // The box's own accepted and rejected signals stay unconnected; each button's click is
    // connected further down. So Export starts the work without closing the dialog.
    auto* buttons = new QDialogButtonBox;
    buttons->addButton(m_play, QDialogButtonBox::ActionRole);
    buttons->addButton(m_showFolder, QDialogButtonBox::ActionRole);
    buttons->addButton(m_start, QDialogButtonBox::AcceptRole);
    buttons->addButton(m_cancel, QDialogButtonBox::RejectRole);
    // Hidden once in the box: adding a button to it shows the button again.
    for (QPushButton* after : {m_play, m_showFolder}) {
        after->setAutoDefault(false);
        after->hide();
    }

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_progress);
    layout->addWidget(m_status);
    layout->addWidget(buttons);

    // completeBaseName drops just the last ending, so "night.trelvin.json" gives "night.trelvin",
    // and the next line takes off the rest to leave "night".
    const QString base = document.path().isEmpty() ? tr("opening") : QFileInfo(document.path()).completeBaseName();
    m_out->setText(QDir(folder).filePath(QString(base).remove(QStringLiteral(".trelvin")) + ".mp4"));
    connect(m_format, &QComboBox::currentIndexChanged, this, &ExportDialog::formatChanged);
    connect(m_size, &QComboBox::currentIndexChanged, this, &ExportDialog::sizeChanged);
    // activated comes from a choice by the user, not from setCurrentIndex. With
    // currentIndexChanged, showing the scene's own preset below would run presetChosen and edit
    // the document just by opening the dialog.
    connect(m_madeFor, &QComboBox::activated, this, &ExportDialog::presetChosen);
    // The estimate and the GIF note depend on the format, both sides, the rate and the quality, so
    // a change to any of these works them out again.
    for (QComboBox* box : {m_format, m_size, m_quality})
        connect(box, &QComboBox::currentIndexChanged, this, &ExportDialog::sayWhatItMakes);
    for (QSpinBox* side : {m_width, m_height})
        connect(side, &QSpinBox::valueChanged, this, &ExportDialog::sayWhatItMakes);
    connect(m_fps, &QDoubleSpinBox::valueChanged, this, &ExportDialog::sayWhatItMakes);
    // Whether a side gets a pixel more depends on the format as well as on the sides.
    connect(m_format, &QComboBox::currentIndexChanged, this, &ExportDialog::sayEvenSides);
    for (QSpinBox* side : {m_width, m_height})
        connect(side, &QSpinBox::valueChanged, this, &ExportDialog::sayEvenSides);
    connect(browse, &QPushButton::clicked, this, &ExportDialog::browse);
    connect(m_start, &QPushButton::clicked, this, &ExportDialog::startExport);
    connect(m_cancel, &QPushButton::clicked, this, &ExportDialog::reject);
    // Uses the path of the export last started, not the field, which may have been edited since.
    connect(m_play, &QPushButton::clicked, this, [this] {
        // A sequence of frames opens as its folder.
        if (!openWithDesktop(withoutFinalSlash(m_running)))
            showError(tr("No program on this desktop opens %1.").arg(m_running));
    });
    connect(m_showFolder, &QPushButton::clicked, this, [this] {
        // Without its final '/', a sequence's folder counts as an entry in its parent, so
        // "/v/frames/" opens "/v", as "/v/night.mp4" does.
        const QFileInfo done(withoutFinalSlash(m_running));
        if (!openWithDesktop(done.absolutePath()))
            showError(tr("No program on this desktop opens the folder %1.").arg(done.absolutePath()));
    });
    // A negative time left means there is no estimate yet, and the text leaves it out.
    connect(&m_exporter, &Exporter::progress, this, [this](int done, int total, double left) {
        m_progress->setRange(0, total);
        m_progress->setValue(done);
        m_status->setText(left >= 0 ? tr("Frame %1 of %2, about %3 left").arg(done).arg(total).arg(timeText(left))
                                    : tr("Frame %1 of %2").arg(done).arg(total));
    });
    connect(&m_exporter, &Exporter::finished, this, &ExportDialog::finished);
    m_width->setValue(document.scene().width);
    m_height->setValue(document.scene().height);
    // Custom first, as it leaves the two sides as just set; then a listed size if one matches.
    // Leaving the box at its first row would show 1080p beside another size.
    m_size->setCurrentIndex(int(std::size(kSizes)) - 1);
    for (size_t i = 0; i + 1 < std::size(kSizes); ++i)
        if (kSizes[i].width == document.scene().width && kSizes[i].height == document.scene().height)
            m_size->setCurrentIndex(int(i));
    // When no name matches, the box stays at Anywhere.
    for (size_t i = 0; i < scene::presets().size(); ++i)
        if (document.scene().preset == scene::presets()[i].name)
            m_madeFor->setCurrentIndex(int(i) + 1);
    // What was chosen the last time this scene was exported, or its dialog closed.
    {
        // The order matters: setting the format runs formatChanged, which rewrites the ending of
        // the path, so the remembered path goes in last and stands as it was. The indexes are
        // clamped, since a stored one may lie outside the box.
        QSettings remembered;
        remembered.beginGroup(sceneKey(document.path()));
        if (remembered.contains("format"))
            m_format->setCurrentIndex(std::clamp(remembered.value("format").toInt(), 0, m_format->count() - 1));
        if (remembered.contains("quality"))
            m_quality->setCurrentIndex(std::clamp(remembered.value("quality").toInt(), 0, m_quality->count() - 1));
        if (remembered.contains("out"))
            m_out->setText(remembered.value("out").toString());
    }
    sizeChanged();
    sayEvenSides();
    sayWhatItMakes();
    m_format->setFocus();
}

// Works out the file size to expect and, for a GIF, the rate it will really play at. It reads the
// controls afresh each time, so it can be called after any change.
void ExportDialog::sayWhatItMakes()
{
    const Format& format = kFormats[m_format->currentIndex()];
    const QString extension = QLatin1String(format.extension);
    // A GIF's frames last whole hundredths of a second.
    const double fps = m_fps->value();
    // A delay of 3 hundredths gives 100 / 3, about 33.33 frames a second; a delay of 4 gives
    // exactly 25. The note is shown when this differs from the rate asked for, with a small
    // tolerance for rounding.
    const double gifRate = 100.0 / scene::gifDelayCentiseconds(fps);
    const bool gifOff = extension == QLatin1String(".gif") && std::fabs(gifRate - fps) > 1e-6;
    m_rateNote->setVisible(gifOff);
    m_dither->setEnabled(extension == QLatin1String(".gif"));
    if (gifOff)
        m_rateNote->setText(tr("A GIF's frames last whole hundredths of a second: it plays at %1 frames a second, the "
                               "nearest to %2 it can")
                                .arg(QLocale().toString(gifRate, 'g', 4), QLocale().toString(fps, 'g', 4)));
    // Megabytes for each million pixels of a frame, measured on openings over the drawn sky.
    double perMegapixelFrame = 0;
    // One figure for each quality, in the order of the quality box. The PNG formats match no
    // branch and keep 0, which the text below takes as no estimate.
    if (extension == QLatin1String(".mp4"))
        perMegapixelFrame = std::array{0.023, 0.016, 0.011}[size_t(m_quality->currentIndex())];
    else if (extension == QLatin1String(".webm"))
        perMegapixelFrame = 0.013;
    else if (extension == QLatin1String(".mov"))
        perMegapixelFrame = 0.225;
    else if (extension == QLatin1String(".gif"))
        perMegapixelFrame = 0.078;
    // openingSeconds may be unset; the length is then 0 and no size is given.
    const double seconds = openingSeconds ? openingSeconds() : 0;
    // A GIF's frames are counted at the rate it plays, not the one typed.
    const double frames = seconds * (extension == QLatin1String(".gif") ? gifRate : fps);
    // For example, MP4 at Good quality, 1920 × 1080, 30 frames a second for 60 s: 0.016 × 2.0736 ×
    // 1800 is about 59.7, shown as 60 MB.
    const double megabytes = perMegapixelFrame * double(m_width->value()) * m_height->value() / 1e6 * frames;
    // Below 10 MB one decimal is shown, above that none; a tiny result reads 0.1, not 0.
    m_estimate->setText(perMegapixelFrame > 0 && seconds > 0
                            ? tr("About %1 MB for %2 s").arg(QLocale().toString(std::max(0.1, megabytes), 'f', megabytes < 10 ? 1 : 0),
                                                            QLocale().toString(seconds, 'f', 1))
                            : tr("Depends on the frames"));
    // A note shown now is given the room its lines take.
    growToFit();
}

// Makes the dialog taller when its contents need it, and leaves it alone when they need less, so
// it doesn't jump as notes come and go.
void ExportDialog::growToFit()
{
    if (layout() == nullptr)
        return;
    // Lays out again at once, so that a label shown or hidden just before is counted in the height
    // asked for next.
    layout()->activate();
    // The notes wrap, so the height they need depends on the present width; a plain size hint
    // would not take that width into account.
    const int wanted = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width()) : sizeHint().height();
    if (wanted > height())
        resize(width(), wanted);
}

// Puts the chosen preset in the scene, then in this dialog's controls. Choosing Anywhere clears
// the preset's name in the scene and leaves the size, rate and quality here as they are.
void ExportDialog::presetChosen(int index)
{
    const scene::Preset* preset = index > 0 ? &scene::presets()[size_t(index - 1)] : nullptr;
    // Going through edit() tells the document's listeners and makes the change undoable; if it
    // changes no setting, neither happens.
    m_document.edit([&](scene::Scene& o) {
        if (preset)
            scene::applyPreset(o, *preset);
        else
            o.preset.clear();
    });
    if (!preset)
        return;
    // Custom first, so a preset whose size is not in the list keeps its own sides. If a listed
    // size matches, sizeChanged has already filled in the same numbers and the two setValue calls
    // below change nothing.
    m_size->setCurrentIndex(int(std::size(kSizes)) - 1);
    for (size_t i = 0; i + 1 < std::size(kSizes); ++i)
        if (kSizes[i].width == preset->width && kSizes[i].height == preset->height)
            m_size->setCurrentIndex(int(i));
    m_width->setValue(preset->width);
    m_height->setValue(preset->height);
    m_fps->setValue(preset->fps);
    m_quality->setCurrentIndex(int(preset->quality));
}

// Gathers the export's settings from the controls as they stand. Whether an existing file may be
// replaced is not decided here: startExport sets that after asking.
ExportSettings ExportDialog::settings() const
{
    ExportSettings s;
    s.out = m_out->text();
    s.width = m_width->value();
    s.height = m_height->value();
    s.fps = m_fps->value();
    s.quality = render::Quality(m_quality->currentIndex());
    // The renderer's words in the order of the dithering box; the two lists must be changed
    // together.
    s.gifDither = std::array{QStringLiteral("none"), QStringLiteral("ordered"), QStringLiteral("diffusion")}[size_t(m_dither->currentIndex())];
    s.transparent = kFormats[m_format->currentIndex()].transparent;
    s.captions = captionsFor(s.out);
    s.threads = m_threads->value();
    // Padding is asked for when the size the format makes differs from the size typed. Formats
    // with no made size, the GIF and PNG ones, skip this.
    if (const auto made = madeVideoSize(s))
        s.padToEven = made->width != s.width || made->height != s.height;
    return s;
}

// The size the video will really have, or nothing for a format that is not a video.
std::optional<render::VideoSize> ExportDialog::madeVideoSize(const ExportSettings& s) const
{
    // The container's name is the extension without its dot: ".mp4" gives "mp4".
    const std::string extension = kFormats[m_format->currentIndex()].extension;
    if (extension != ".mp4" && extension != ".webm" && extension != ".mov")
        return std::nullopt;
    // With alpha as the renderer has it: a background of none in a container that keeps it.
    const std::string container = extension.substr(1);
    const bool alpha = (s.transparent || m_document.scene().noPicture) && render::carriesAlpha(container);
    return render::madeSize(container, alpha, s.width, s.height);
}

// Shows or hides the note about a column or row drawn twice, from the same settings an export
// would use.
void ExportDialog::sayEvenSides()
{
    const ExportSettings s = settings();
    m_sizeNote->setVisible(s.padToEven);
    if (!s.padToEven)
        return;
    // Safe to dereference because settings() sets padToEven from a made size, so there is one
    // whenever this point is reached.
    const render::VideoSize made = *madeVideoSize(s);
    const int width = made.width, height = made.height;
    m_sizeNote->setText(tr("This format takes even sides: the video will be %1 × %2, its %3 drawn twice.")
                            .arg(width)
                            .arg(height)
                            .arg(width != s.width && height != s.height ? tr("last column and row")
                                 : width != s.width                    ? tr("last column")
                                                                       : tr("last row")));
    growToFit();
}

// Changes the path alone, not the format. If the path's ending is not the format's, startExport
// adds the format's after it.
void ExportDialog::setOutput(const QString& path)
{
    m_out->setText(path);
}

// Gives the path the new format's ending: "/v/night.mp4" becomes "/v/night.gif", or "/v/night/"
// for a sequence. An ending not in the table is kept as part of the name, so "night.v2" becomes
// "night.v2.gif".
void ExportDialog::formatChanged()
{
    const Format& format = kFormats[m_format->currentIndex()];
    QString out = m_out->text();
    // Coming from a sequence, the path ends in '/', and its file name would be empty.
    while (out.endsWith(QLatin1Char('/')))
        out.chop(1);
    const QFileInfo info(out);
    QString base = info.fileName();
    // The sequence's "/" is passed over by the test for a dot; it was taken off above.
    for (const Format& known : kFormats)
        if (known.extension[0] == '.' && base.endsWith(QLatin1String(known.extension), Qt::CaseInsensitive))
            base.chop(int(qstrlen(known.extension)));
    m_out->setText(QDir(info.path()).filePath(base + QLatin1String(format.extension)));
    // Quality can be chosen for the video formats alone. setRunning applies the same rule after an
    // export, so the two must agree.
    m_quality->setEnabled(format.extension == QLatin1String(".mp4") || format.extension == QLatin1String(".webm") ||
                          format.extension == QLatin1String(".mov"));
}

// Fills in both sides from the chosen size, and lets them be typed in only for Custom, which keeps
// the numbers already there.
void ExportDialog::sizeChanged()
{
    const SizePreset& size = kSizes[m_size->currentIndex()];
    const bool custom = size.width == 0;
    if (!custom) {
        m_width->setValue(size.width);
        m_height->setValue(size.height);
    }
    m_width->setEnabled(custom);
    m_height->setEnabled(custom);
}

void ExportDialog::browse()
{
    const Format& format = kFormats[m_format->currentIndex()];
    QString chosen;
    // The dialog picks an existing folder, and the frames go in a folder of their own inside it,
    // not among what is already there.
    if (format.extension == QLatin1String("/")) {
        chosen = QFileDialog::getExistingDirectory(this, tr("A folder for the frames"), QFileInfo(m_out->text()).path());
        if (!chosen.isEmpty())
            chosen = QDir(chosen).filePath(QStringLiteral("frames/"));
    } else {
        // The file dialog's own question about overwriting is off because startExport asks, and
        // its question covers the captions file too.
        chosen = QFileDialog::getSaveFileName(this, tr("Export as"), m_out->text(),
                                              tr("%1 (*%2)").arg(QCoreApplication::translate("studio", format.name), QLatin1String(format.extension)),
                                              nullptr, QFileDialog::DontConfirmOverwrite);
    }
    // Empty when the user cancelled; the path then stays as it was.
    if (!chosen.isEmpty())
        m_out->setText(chosen);
}

// Completes the path, asks before replacing anything, remembers the choices and starts the
// exporter. Each early return leaves the controls usable and the last export's path in place.
void ExportDialog::startExport()
{
    ExportSettings s = settings();
    if (s.out.trimmed().isEmpty()) {
        showError(tr("Choose where the export goes."));
        return;
    }
    const Format& format = kFormats[m_format->currentIndex()];
    // The final '/' is what marks a sequence's path, here and in captionsFor.
    if (format.extension == QLatin1String("/") && !s.out.endsWith(QLatin1Char('/')))
        s.out += QLatin1Char('/');
    // A name typed without its ending gets the format's.
    if (format.extension != QLatin1String("/") && !s.out.endsWith(QLatin1String(format.extension), Qt::CaseInsensitive)) {
        s.out += QLatin1String(format.extension);
        m_out->setText(s.out);
    }
    const QFileInfo target(withoutFinalSlash(s.out));
    // settings() named the captions from the path as typed; the path may have gained an ending
    // since, so the name is worked out again.
    s.captions = captionsFor(s.out);
    // A folder of frames is replaced only when it holds nothing but an earlier sequence:
    // the renderer refuses any other.
    QStringList there;
    // Both files are looked for before asking, so there is one question even when the export and
    // its captions both exist.
    for (const QString& path : {target.filePath(), s.captions})
        if (!path.isEmpty() && QFileInfo::exists(path))
            there << QFileInfo(path).fileName();
    if (!there.isEmpty()) {
        if (!confirm(there.size() == 1 ? tr("%1 already exists. Replace it?").arg(there.first())
                                       : tr("%1 already exist. Replace them?").arg(there.join(tr(" and ")))))
            return;
        s.replace = true;
    }
    // These three are kept for every scene alike; remember() keeps the format, quality and path
    // for this scene. All are stored before the start, so they last even if it fails.
    QSettings().setValue("export/captions", m_captions->currentIndex());
    QSettings().setValue("export/threads", m_threads->value());
    QSettings().setValue("export/gifDither", m_dither->currentIndex());
    remember();
    QString error;
    if (!m_exporter.start(m_document.sceneToRender(), m_document.text(), s, error)) {
        showError(error);
        return;
    }
    // Set once the exporter has accepted the work. Play, Show in Folder and finished() all use it.
    m_running = s.out;
    m_progress->setRange(0, 0);  // busy until the first frame
    m_play->hide();
    m_showFolder->hide();
    m_status->setText(tr("Starting…"));
    setRunning(true);
}

// Ends a run in one of three ways: success, a cancel, which comes with an empty reason, or a
// failure with its reason.
void ExportDialog::finished(bool ok, const QString& reason)
{
    setRunning(false);
    // Takes the bar out of its busy state or its count of frames before a value is set.
    m_progress->setRange(0, 1);
    if (ok) {
        m_progress->setValue(1);
        // The captions box was disabled during the run, so it still gives the name the export was
        // started with.
        const QString captions = captionsFor(m_running);
        m_status->setText(captions.isEmpty() ? tr("Exported to %1").arg(m_running)
                                             : tr("Exported to %1, with captions in %2").arg(m_running, captions));
        m_play->show();
        m_showFolder->show();
        emit exported(m_running);
        return;
    }
    m_progress->setValue(0);
    if (reason.isEmpty()) {
        m_status->setText(tr("Cancelled; nothing was written."));
        return;
    }
    m_status->setText(tr("Failed."));
    showError(reason);
}

// The captions file's path, or an empty one when none is wanted. "/v/night.mp4" gives
// "/v/night.srt"; a sequence in "/v/frames/" gives "/v/frames.srt", beside the folder and not in
// it.
QString ExportDialog::captionsFor(const QString& out) const
{
    const int kind = m_captions->currentIndex();
    if (kind == 0 || out.trimmed().isEmpty())
        return {};
    const QFileInfo target(withoutFinalSlash(out));
    // A folder's name is used whole, since a dot in it starts no ending: "take.1/" gives
    // "take.1.srt", where completeBaseName would leave "take".
    const QString base = out.endsWith(QLatin1Char('/')) ? target.fileName() : target.completeBaseName();
    return QDir(target.path()).filePath(base + (kind == 1 ? QStringLiteral(".srt") : QStringLiteral(".vtt")));
}

// Called with true once an export has started and with false when it ends.
void ExportDialog::setRunning(bool running)
{
    m_start->setEnabled(!running);
    // The browse button has no member and is found by its object name, so that name must stay the
    // same as in the constructor.
    for (QWidget* control : std::initializer_list<QWidget*>{m_format, m_madeFor, m_size, m_fps, m_quality, m_dither,
                                                            m_captions, m_threads, m_out, findChild<QPushButton*>("browse")})
        control->setEnabled(!running);
    // The loop above has enabled every control in its list, including those that the size or
    // format rules out, so those rules are applied again here. sayWhatItMakes does it for the
    // dithering.
    if (!running) {
        sizeChanged();
        const QString extension = QLatin1String(kFormats[m_format->currentIndex()].extension);
        m_quality->setEnabled(extension == ".mp4" || extension == ".webm" || extension == ".mov");
        sayWhatItMakes();
    }
    m_cancel->setText(running ? tr("Cancel") : tr("Close"));
}

// Reached from the Cancel/Close button, the Escape key and the window's close button. During an
// export it cancels the work and leaves the dialog open; a second call, once the work has ended,
// closes it.
void ExportDialog::reject()
{
    if (m_exporter.isRunning()) {
        m_exporter.cancel();
        return;
    }
    remember();
    QDialog::reject();
}

// Stores what the constructor reads back under the same group and names. Called when an export is
// about to start and when the dialog closes.
void ExportDialog::remember()
{
    QSettings remembered;
    remembered.beginGroup(sceneKey(m_document.path()));
    remembered.setValue("format", m_format->currentIndex());
    remembered.setValue("quality", m_quality->currentIndex());
    remembered.setValue("out", m_out->text());
}

} // namespace studio
