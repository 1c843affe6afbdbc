// The studio's main window.
#include "studio/MainWindow.h"

#include "scene/Timeline.h"
#include "io/MovingPicture.h"
#include "scene/TextPrep.h"
#include "io/InputFile.h"

#include "studio/Document.h"
#include "studio/ExportDialog.h"
#include "studio/Preview.h"
#include "studio/SettingsPanel.h"
#include "studio/Starters.h"
#include "studio/Waveform.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFormLayout>
#include <QHash>
#include <QCloseEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDockWidget>
#include <QDragEnterEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QScrollArea>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QSlider>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace studio {

namespace {

// Builds the studio's window around one Document and keeps the text editor, preview, timeline and
// settings in step with it. Typing goes from the editor into the document, and the document's
// changes come back through showText, with m_loadingText stopping the echo. The preview reports
// its time to the slider and label, and the slider seeks the preview. Files reach the scene from
// menus, drops and recent entries through openScene or openFile. Questions go through replaceable
// functions, and opening from a menu, starting anew or closing first passes maybeSave.
constexpr int kMaxRecent = 8;
// The slider counts fixed steps, whatever the opening's length, and the handlers convert: in a 90
// s opening one step is 9 ms.
constexpr int kSliderSteps = 10000;
// How long a passing word stays in the status bar.
constexpr int kSaidMs = 15000;
// Lower case and without the dot, as the suffixes compared with them are lowered first.
const QStringList kSoundSuffixes = {"wav", "mp3", "ogg", "oga", "opus", "flac", "m4a", "aac"};

// A click on the timeline jumps there, as in a media player, instead of stepping.
class JumpingSliderStyle : public QProxyStyle {
public:
    // The one hint changed is the button that sets the slider to the place clicked; the rest comes
    // from the base style.
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override
    {
        if (hint == QStyle::SH_Slider_AbsoluteSetButtons)
            return Qt::LeftButton;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

// Minutes, seconds and tenths, in the locale's digits and decimal sign.
QString clock(double seconds)
{
    // Rounds once to whole tenths before splitting, so that seconds never show as 60.0: 59.97
    // gives 600 tenths and "1:00.0", where rounding the seconds alone would give "0:60.0". The
    // padding to four characters turns "5.0" into "05.0".
    const int tenths = int(seconds * 10 + 0.5);
    const QLocale here;
    return QStringLiteral("%1:%2").arg(here.toString(tenths / 600),
                                       here.toString(tenths % 600 / 10.0, 'f', 1).rightJustified(4, here.zeroDigit().front()));
}

} // namespace

// The order matters: the menus and connections use the editor, preview and document, so those come
// first, and the saved layout is restored at the end, when the dock it describes exists.
MainWindow::MainWindow() : m_document(new Document(this))
{
    setObjectName("studio");
    setAcceptDrops(true);
    // Returns the button pressed. maybeSave takes anything other than Save or Discard, such as
    // closing the box, as a wish to stay.
    askToSave = [this] {
        return QMessageBox::warning(this, tr("Trelvin Studio"),
                                    tr("The scene has changes that are not saved. Save them?"),
                                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    };
    askSavePath = [this] {
        QString start = m_document->path();
        if (start.isEmpty())
            start = QDir(lastFolder("scenes")).filePath(tr("opening.trelvin.json"));
        return QFileDialog::getSaveFileName(this, tr("Save the scene"), start, tr("Trelvin scenes (*.trelvin.json *.json)"));
    };
    showError = [this](const QString& message) { QMessageBox::warning(this, tr("Trelvin Studio"), message); };
    askStarter = [this] { return chooseStarter(); };
    // Cancel is the default button, so a stray Enter keeps the changes.
    askToRevert = [this] {
        return QMessageBox::question(this, tr("Revert to Saved"),
                                     tr("Lose the changes made since %1 was saved?").arg(QFileInfo(m_document->path()).fileName()),
                                     QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Cancel) == QMessageBox::Discard;
    };
    askWhereMissingAre = [this](const QStringList& missing) {
        QMessageBox ask(QMessageBox::Question, tr("Missing files"),
                        missing.size() == 1 ? tr("A file of this scene is not where it says:")
                                            : tr("%1 files of this scene are not where it says:").arg(missing.size()),
                        QMessageBox::NoButton, this);
        ask.setObjectName("missingFiles");
        ask.setInformativeText(missing.join(QLatin1Char('\n')) +
                               tr("\n\nThe preview shows the rest without them. Look for them in a folder?"));
        QPushButton* look = ask.addButton(tr("Find in a Folder…"), QMessageBox::AcceptRole);
        ask.addButton(tr("Not Now"), QMessageBox::RejectRole);
        ask.exec();
        // Not Now and a cancelled folder chooser both give an empty string, which findMissingFiles
        // takes as leaving the paths as they are.
        if (ask.clickedButton() != look)
            return QString();
        return QFileDialog::getExistingDirectory(this, tr("Where are the scene's files?"), lastFolder("scenes"));
    };
    askReplaceText = [this](const QString& name) {
        return QMessageBox::question(this, tr("Trelvin Studio"),
                                     tr("Replace the text with the words of %1? (Undo takes it back.)").arg(name),
                                     QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Yes) == QMessageBox::Yes;
    };

    // The text on the left, the preview and its timeline on the right.
    m_editor = new QPlainTextEdit;
    m_editor->setObjectName("editor");
    m_editor->setPlaceholderText(tr("Type or paste the text to crawl"));
    // Long lines wrap on screen only; Tab moves on to the next control, as in a form.
    m_editor->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_editor->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_editor->setTabChangesFocus(true);
    m_editor->setAccessibleName(tr("The crawl's text"));
    // Each paragraph set by its own direction: Hebrew and Arabic from the right.
    QTextOption paragraphs = m_editor->document()->defaultTextOption();
    // Changes the direction in a copy of the document's present option, so the wrapping set above
    // is kept when the copy is put back.
    paragraphs.setTextDirection(Qt::LayoutDirectionAuto);
    m_editor->document()->setDefaultTextOption(paragraphs);
    // A text file dropped on the text puts its words where it is dropped (not its name).
    m_editor->viewport()->installEventFilter(this);
    m_preview = new Preview(*m_document);
    m_preview->setObjectName("preview");
    m_preview->setAccessibleName(tr("Preview"));
    m_play = new QToolButton;
    m_play->setObjectName("play");
    m_play->setToolTip(tr("Play or pause (Space)"));
    m_play->setAccessibleName(tr("Play"));
    m_slider = new QSlider(Qt::Horizontal);
    m_slider->setObjectName("timeline");
    m_slider->setAccessibleName(tr("Time in the opening"));
    m_slider->setRange(0, kSliderSteps);
    auto* sliderStyle = new JumpingSliderStyle;
    // QWidget::setStyle does not take ownership, so the slider is made the parent and the style
    // goes when the slider does.
    sliderStyle->setParent(m_slider);
    m_slider->setStyle(sliderStyle);
    m_time = new QLabel;
    m_time->setObjectName("time");
    auto* timeline = new QWidget;
    // The sound's waveform under the slider, as wide as it.
    auto* waveform = new Waveform(*m_preview);
    auto* timelineLayout = new QGridLayout(timeline);
    timelineLayout->setContentsMargins(4, 0, 4, 0);
    timelineLayout->setVerticalSpacing(2);
    timelineLayout->addWidget(m_play, 0, 0);
    timelineLayout->addWidget(m_slider, 0, 1);
    timelineLayout->addWidget(m_time, 0, 2);
    // The same grid column as the slider, which is what keeps a point of the waveform under the
    // matching point of the timeline.
    timelineLayout->addWidget(waveform, 1, 1);
    timelineLayout->setColumnStretch(1, 1);
    auto* right = new QWidget;
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->addWidget(m_preview, 1);
    rightLayout->addWidget(timeline);
    auto* split = new QSplitter;
    split->addWidget(m_editor);
    split->addWidget(right);
    split->setStretchFactor(0, 2);
    split->setStretchFactor(1, 3);
    split->setSizes({360, 640});
    setCentralWidget(split);

    m_settings = new SettingsPanel(*m_document);
    auto* scroll = new QScrollArea;
    scroll->setAccessibleName(tr("Settings"));
    scroll->setWidget(m_settings);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // No stop of its own for Tab, where it would show no mark: it follows the control
    // that has the focus.
    scroll->setFocusPolicy(Qt::NoFocus);
    // With the horizontal bar switched off, a narrower panel would cut its controls off out of
    // reach, so the width starts at what they ask for, with some room to spare.
    scroll->setMinimumWidth(m_settings->sizeHint().width() + 24);
    auto* dock = new QDockWidget(tr("Settings"));
    // The name is needed twice: restoreState finds docks by it, and setPreviewFullScreen looks
    // this one up.
    dock->setObjectName("settingsDock");
    dock->setWidget(scroll);
    // Leaving out DockWidgetClosable gives the panel no close button.
    dock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    // Beside the preview, on the side the reading ends: the dock areas do not mirror with
    // the layout, so a right-to-left language has it on the left.
    addDockWidget(layoutDirection() == Qt::RightToLeft ? Qt::LeftDockWidgetArea : Qt::RightDockWidgetArea, dock);

    // Runs for text put in by code as well as by typing. m_loadingText marks text that came from
    // the document, which would otherwise be sent back as a new edit. m_textStep names the undo
    // step for a paste or a file and is empty for typing.
    connect(m_editor, &QPlainTextEdit::textChanged, this, [this] {
        if (m_loadingText)
            return;
        m_document->setText(m_editor->toPlainText(), m_textStep);
        // The greeting about the sample text or the built-in story holds no longer.
        if (statusBar()->currentMessage() == builtInStoryMessage() || statusBar()->currentMessage() == greeting())
            statusBar()->clearMessage();
    });
    // After typing, the document already holds the editor's text and the comparison ends the round
    // here. Without it each key would reset the editor and its cursor.
    connect(m_document, &Document::changed, this, [this](bool textChanged) {
        if (textChanged && m_editor->toPlainText() != m_document->text())
            showText(m_document->text());
    });
    connect(m_document, &Document::modifiedChanged, this, &MainWindow::updateTitle);
    connect(m_document, &Document::pathChanged, this, &MainWindow::updateTitle);
    connect(m_preview, &Preview::timeChanged, this, &MainWindow::updateTime);
    connect(m_preview, &Preview::prepared, waveform, &Waveform::follow);
    connect(m_preview, &Preview::timeChanged, waveform, qOverload<>(&QWidget::update));
    connect(m_preview, &Preview::prepared, this, [this] {
        // How fast the text comes up, in lines a second: the rise a second over a line's height.
        double linesPerSecond = 0;
        // Speed is a percentage of the crawl's height per tick. With a speed of 0.2, a height of
        // 1000, a line of 80 and a tick of, say, 0.05 s, the text rises 2 a tick and 40 a second,
        // which is half a line a second. Without a composer or a line height the result stays 0.
        if (const render::FrameComposer* composer = m_preview->composer(); composer && composer->lineHeight() > 0)
            linesPerSecond = m_preview->speedUsed() / 100 * composer->settings().crawlHeight() / scene::kTickSeconds /
                             double(composer->lineHeight());
        m_settings->showTiming(m_preview->speedUsed(), m_preview->soundSeconds(), m_preview->totalSeconds(), linesPerSecond);
        std::vector<std::pair<QString, QString>> notes;
        for (const Preview::Note& note : m_preview->notes())
            notes.emplace_back(note.concern, note.text);
        m_settings->showNotes(notes);
    });
    // A warning is shown without a time limit and stays until the preview reports an empty one,
    // unlike the sound's notice below, which goes after kSaidMs.
    connect(m_preview, &Preview::warningChanged, this, [this](const QString& warning) {
        if (warning.isEmpty())
            statusBar()->clearMessage();
        else
            statusBar()->showMessage(warning);
    });
    connect(&m_preview->sound(), &PreviewSound::silent, this,
            [this](const QString& why) { statusBar()->showMessage(why, kSaidMs); });
    connect(m_preview, &Preview::playingChanged, this, [this](bool playing) {
        m_play->setIcon(style()->standardIcon(playing ? QStyle::SP_MediaPause : QStyle::SP_MediaPlay));
        m_play->setAccessibleName(playing ? tr("Pause") : tr("Play"));
        // The time has not moved, but updateTime also writes the spoken description, which says
        // whether the preview plays or is paused.
        updateTime(m_preview->seconds(), m_preview->totalSeconds());
    });
    connect(m_play, &QToolButton::clicked, m_preview, &Preview::togglePlaying);
    // Seeks while the handle is held; updateTime moves the slider too, and that must not turn into
    // a seek.
    connect(m_slider, &QSlider::valueChanged, this, [this](int value) {
        if (m_slider->isSliderDown())
            m_preview->seek(m_preview->totalSeconds() * value / kSliderSteps);
    });
    // Covers keys, the wheel and page steps. QSlider emits this before value() changes, so the new
    // place is read from sliderPosition(): 2500 of 10000 steps in an 80 s opening seeks to 20 s.
    connect(m_slider, &QSlider::actionTriggered, this, [this](int) {
        m_preview->seek(m_preview->totalSeconds() * m_slider->sliderPosition() / kSliderSteps);
    });
    m_play->setIcon(style()->standardIcon(QStyle::SP_MediaPause));

    // History belongs to the document's undo stack, which covers text and settings together; a
    // second one in the editor would get out of step with it.
    m_editor->setUndoRedoEnabled(false);
    // Installed on the application, since shortcut keys must be caught whichever control has the
    // focus. The filter therefore sees events of other windows too and has to check for its own.
    qApp->installEventFilter(this);
    buildMenus();
    // The first text comes from the document, so it must not be recorded as an edit of it.
    m_loadingText = true;
    m_editor->setPlainText(m_document->text());
    m_loadingText = false;
    updateTitle();
    statusBar()->showMessage(builtInStoryMessage());

    QSettings settings;
    // restoreGeometry returns false when nothing usable was saved, as on a first run.
    if (!restoreGeometry(settings.value("window/geometry").toByteArray()))
        resize(1280, 760);
    restoreState(settings.value("window/state").toByteArray());
    // Comes after the restoring, as the remembered size and place may be from a larger screen.
    fitTheScreen();
}

MainWindow::~MainWindow() = default;

// The window, frame and all, inside the screen's free area (a small laptop screen, a
// window remembered from a larger screen): never taller or wider than it, nor off it.
void MainWindow::fitTheScreen()
{
    const QScreen* shown = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
    if (shown == nullptr)
        return;
    const QRect room = shown->availableGeometry();
    // The frame the window manager adds, as far as it is known before the window is shown;
    // a typical title bar and borders otherwise.
    constexpr int kFrameAllowance = 40;
    const QSize frame = isVisible() ? frameGeometry().size() - geometry().size() : QSize(8, kFrameAllowance);
    // With 1366 x 728 free and a frame of 8 x 40 this is 1358 x 688, so a window of 1280 x 760
    // shrinks to 1280 x 688. The contents' minimum size wins over the screen where the two
    // conflict.
    const QSize most = (room.size() - frame).expandedTo(minimumSizeHint());
    if (width() > most.width() || height() > most.height())
        resize(size().boundedTo(most));
    // If any part sticks out, the window is centred in the free area, its frame counted in.
    if (!room.contains(frameGeometry()))
        move(room.topLeft() + QPoint((room.width() - width() - frame.width()) / 2, (room.height() - height() - frame.height()) / 2));
}

// Needs the editor, preview and document to exist, since the actions are bound to them directly.
// The menus' actions are added to the window at the end, after the last menu is filled.
void MainWindow::buildMenus()
{
    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->addAction(tr("&New"), QKeySequence::New, this, &MainWindow::newScene);
    file->addAction(tr("&Open…"), QKeySequence::Open, this, &MainWindow::openDialog);
    m_recentMenu = file->addMenu(tr("Open &Recent"));
    file->addAction(tr("&Save"), QKeySequence::Save, this, &MainWindow::save);
    file->addAction(tr("Save &As…"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), this, &MainWindow::saveAs);
    QAction* revert = file->addAction(tr("Re&vert to Saved"), this, &MainWindow::revert);
    revert->setObjectName("revert");
    connect(m_document, &Document::modifiedChanged, revert, [this, revert] {
        // A scene without a path has no saved state to return to, however much it was changed.
        revert->setEnabled(m_document->isModified() && !m_document->path().isEmpty());
    });
    revert->setEnabled(false);
    file->addSeparator();
    file->addAction(tr("&Export…"), QKeySequence(Qt::CTRL | Qt::Key_E), this, &MainWindow::exportDialog);
    file->addSeparator();
    file->addAction(tr("&Close"), QKeySequence::Close, this, &QWidget::close);
    file->addAction(tr("&Quit"), QKeySequence(Qt::CTRL | Qt::Key_Q), this, &QWidget::close);
    QMenu* editMenu = menuBar()->addMenu(tr("&Edit"));
    // Undo and redo take back any change of the scene, text and settings alike, wherever
    // the focus is: the text controls' own undo is left out (see eventFilter).
    QAction* undo = m_document->undoStack().createUndoAction(this, tr("&Undo"));
    undo->setObjectName("undo");
    undo->setShortcut(QKeySequence::Undo);
    QAction* redo = m_document->undoStack().createRedoAction(this, tr("&Redo"));
    redo->setObjectName("redo");
    redo->setShortcut(QKeySequence::Redo);
    editMenu->addAction(undo);
    editMenu->addAction(redo);
    editMenu->addSeparator();
    editMenu->addAction(tr("Cu&t"), QKeySequence::Cut, m_editor, &QPlainTextEdit::cut);
    editMenu->addAction(tr("&Copy"), QKeySequence::Copy, m_editor, &QPlainTextEdit::copy);
    editMenu->addAction(tr("&Paste"), QKeySequence::Paste, this, &MainWindow::pasteText);
    editMenu->addAction(tr("Select &All"), QKeySequence::SelectAll, m_editor, &QPlainTextEdit::selectAll);
    // The editor takes these keys itself while it has the focus.
    for (QAction* action : editMenu->actions())
        if (action != undo && action != redo)
            action->setShortcutContext(Qt::WidgetShortcut);
    QMenu* play = menuBar()->addMenu(tr("&Play"));
    // Space plays and pauses unless the text is being typed.
    auto* toggle = play->addAction(tr("Play / &Pause"), m_preview, &Preview::togglePlaying);
    toggle->setShortcut(Qt::Key_Space);
    toggle->setShortcutContext(Qt::WindowShortcut);
    play->addAction(tr("From the &Start"), QKeySequence(Qt::Key_Home), this, [this] { m_preview->seek(0); });
    // Pauses before the seek, so the preview rests on the end.
    play->addAction(tr("To the &End"), QKeySequence(Qt::Key_End), this, [this] {
        m_preview->setPlaying(false);
        m_preview->seek(m_preview->totalSeconds());
    });
    // As video editors have them: J back a second, K pause, L play; while the preview has
    // the focus (letters typed into a box or a list stay theirs).
    const std::initializer_list<QAction*> letters = {
        play->addAction(tr("&Back a Second"), QKeySequence(Qt::Key_J), this,
                        [this] {
                            m_preview->setPlaying(false);
                            m_preview->seek(m_preview->seconds() - 1);
                        }),
        play->addAction(tr("Pa&use"), QKeySequence(Qt::Key_K), this, [this] { m_preview->setPlaying(false); }),
        play->addAction(tr("P&lay"), QKeySequence(Qt::Key_L), this, [this] { m_preview->setPlaying(true); })};
    // A widget shortcut works where the focused widget holds the action, so being in the menu is
    // not enough and the preview gets these as well.
    for (QAction* action : letters) {
        action->setShortcutContext(Qt::WidgetShortcut);
        m_preview->addAction(action);
    }
    // Left and Right step a frame unless a control that takes them (the text) has the focus.
    QAction* next = play->addAction(tr("&Next Frame"), QKeySequence(Qt::Key_Right), this, [this] { m_preview->stepFrames(1); });
    next->setObjectName("nextFrame");
    QAction* previous =
        play->addAction(tr("P&revious Frame"), QKeySequence(Qt::Key_Left), this, [this] { m_preview->stepFrames(-1); });
    previous->setObjectName("previousFrame");
    QMenu* view = menuBar()->addMenu(tr("&View"));
    QAction* safeAreas = view->addAction(tr("&Safe Area Guides"));
    safeAreas->setObjectName("safeAreas");
    safeAreas->setCheckable(true);
    safeAreas->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    // Set before the toggled signal is connected, so that restoring the choice does not write it
    // back; the preview is therefore told by hand on the next line.
    safeAreas->setChecked(QSettings().value("view/safeAreas", false).toBool());
    m_preview->setShowsSafeAreas(safeAreas->isChecked());
    connect(safeAreas, &QAction::toggled, this, [this](bool shown) {
        m_preview->setShowsSafeAreas(shown);
        QSettings().setValue("view/safeAreas", shown);
    });
    // The preview alone, filling the screen; F11 or Escape comes back.
    QAction* fullScreen = view->addAction(tr("&Full Screen Preview"));
    fullScreen->setObjectName("fullScreen");
    fullScreen->setCheckable(true);
    fullScreen->setShortcuts({QKeySequence(Qt::Key_F11)});
    connect(fullScreen, &QAction::toggled, this, [this](bool on) { setPreviewFullScreen(on); });
    // F10 opens the menu bar, as on other desktops.
    auto* menus = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(menus, &QShortcut::activated, this, [this] {
        if (menuBar()->isVisible() && !menuBar()->actions().isEmpty()) {
            menuBar()->setFocus(Qt::MenuBarFocusReason);
            menuBar()->setActiveAction(menuBar()->actions().front());
        }
    });
    auto* leave = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Unchecking goes through the same toggled signal as F11. With the action already unchecked
    // nothing is emitted, so Escape has no effect in the normal view.
    connect(leave, &QShortcut::activated, fullScreen, [fullScreen] { fullScreen->setChecked(false); });
    QMenu* help = menuBar()->addMenu(tr("&Help"));
    help->addAction(tr("&About Trelvin Studio"), this, [this] {
        QMessageBox::about(this, tr("About Trelvin Studio"),
                           tr("<p><b>Trelvin Studio %1</b></p><p>Make a perspective text crawl, see it play, "
                              "and export it as a video, a GIF or pictures.</p><p>MIT licence; the bundled "
                              "face is Roboto Black, Apache License 2.0.</p>")
                               .arg(QApplication::applicationVersion()));
    });
    // Fills the submenu for the first time; addRecent does it again after each scene opened or
    // saved.
    rebuildRecentMenu();
    // The menus' shortcuts belong to the window too, so that they work while the menu bar
    // is hidden (the preview alone on the screen).
    for (QAction* menu : menuBar()->actions())
        if (menu->menu())
            addActions(menu->menu()->actions());
}

void MainWindow::updateTitle()
{
    const QString name = m_document->path().isEmpty() ? tr("Untitled") : QFileInfo(m_document->path()).fileName();
    // Qt replaces "[*]" with its mark for unsaved changes while the window is flagged as modified,
    // and with nothing otherwise, so the placeholder must stay in translations.
    setWindowTitle(tr("%1[*] — Trelvin Studio").arg(name));
    setWindowModified(m_document->isModified());
}

void MainWindow::updateTime(double seconds, double total)
{
    // While the user drags the handle it is left alone, or the preview's own time would pull it
    // away. Otherwise 30 s of 120 s sets step 2500, and a total of 0 sets the start, avoiding a
    // division by zero.
    if (!m_slider->isSliderDown()) {
        // Keeps valueChanged from firing for a move made by the program.
        const QSignalBlocker block(m_slider);
        m_slider->setValue(total > 0 ? int(seconds / total * kSliderSteps) : 0);
    }
    m_time->setText(tr("%1 / %2").arg(clock(seconds), clock(total)));
    // What a screen reader says of the preview: its state and its time, to the second.
    const QString said = (m_preview->isPlaying() ? tr("Playing, %1 of %2") : tr("Paused at %1 of %2"))
                             .arg(clock(std::floor(seconds)), clock(total));
    if (m_preview->accessibleDescription() != said)
        m_preview->setAccessibleDescription(said);
}

// True means the caller may go on and replace or close the scene. Each path that does so on the
// user's behalf must ask here first and stop on false.
bool MainWindow::maybeSave()
{
    if (!m_document->isModified())
        return true;
    switch (askToSave()) {
    case QMessageBox::Save:
        // A save that fails, or whose file dialog is cancelled, gives false too, so the changes
        // are not lost.
        return save();
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

// The editor shows `text` (the document's, after an undo or an opened scene) with the
// cursor where the text first differs from what it showed, as after an edit there.
void MainWindow::showText(const QString& text)
{
    const QString shown = m_editor->toPlainText();
    qsizetype same = 0;
    // Counts the characters both texts begin with: from "The old town" to "The new town" that is
    // 4, so the cursor lands just before "new".
    while (same < shown.size() && same < text.size() && shown[same] == text[same])
        ++same;
    // Setting the text fires textChanged at once, so the flag needs to be up just for this call;
    // the cursor is placed afterwards because setPlainText moves it to the start.
    m_loadingText = true;
    m_editor->setPlainText(text);
    m_loadingText = false;
    QTextCursor cursor = m_editor->textCursor();
    cursor.setPosition(int(std::min(same, text.size())));
    m_editor->setTextCursor(cursor);
}

// Returning true ends the event here, and false lets it go on to its widget. It handles three
// things in turn: drops on the text, pastes by key, and shortcuts that text fields would keep for
// themselves.
bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Text files dropped on the text: their words where they fall; anything else dropped
    // there is taken as the window takes it.
    if (watched == m_editor->viewport() &&
        (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove || event->type() == QEvent::Drop)) {
        auto* drop = static_cast<QDropEvent*>(event);
        const QList<QUrl> urls = drop->mimeData()->hasUrls() ? drop->mimeData()->urls() : QList<QUrl>();
        // The check for an empty list is needed because all_of is true of nothing. A drag that
        // mixes local files with web addresses goes on to the editor's own handling.
        const bool files = !urls.isEmpty() && std::all_of(urls.begin(), urls.end(), [](const QUrl& u) { return u.isLocalFile(); });
        if (files) {
            if (event->type() != QEvent::Drop) {
                // A drag has to be accepted as it enters and moves, or Qt does not deliver the
                // drop.
                drop->acceptProposedAction();
                return true;
            }
            for (const QUrl& url : urls) {
                // Pictures, sounds and scenes take the same way as when dropped elsewhere on the
                // window, so a scene dropped here still asks about unsaved changes.
                if (!isTextFile(url.toLocalFile())) {
                    openFile(url.toLocalFile());
                    continue;
                }
                if (const std::optional<QString> text = textOfFile(url.toLocalFile())) {
                    putFileText(m_editor->cursorForPosition(drop->position().toPoint()), *text,
                                QFileInfo(url.toLocalFile()).fileName());
                    rememberFolder("texts", url.toLocalFile());
                }
            }
            drop->acceptProposedAction();
            return true;
        }
    }
    // A paste into the text is an undo step of its own, never merged with the typing or
    // the paste before it.
    if (watched == m_editor && event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste)) {
        pasteText();
        return true;
    }
    // Text controls claim Ctrl+Z for their own undo; within this window it is the scene's.
    // Number and text fields claim Ctrl+E for the end of their line (End does that too);
    // here it exports, wherever the cursor is.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        auto* widget = qobject_cast<QWidget*>(watched);
        const bool exports = key->keyCombination() == QKeyCombination(Qt::CTRL, Qt::Key_E);
        // The window test leaves dialogs alone: a text field in the export dialog keeps its own
        // undo.
        if ((key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo) || exports) && widget != nullptr &&
            widget->window() == this) {
            // An accepted ShortcutOverride would tell Qt that the control wants the key as plain
            // input. Ignoring it and holding it back from the control lets the menu's shortcut
            // fire.
            event->ignore();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// Used by the menu and by the key caught in eventFilter. The paste fires textChanged before it
// returns, so the name is there when the document is told and gone before the next typing.
void MainWindow::pasteText()
{
    m_textStep = tr("Paste");
    m_editor->paste();
    m_textStep.clear();
}

// Puts in the first starter without asking about unsaved changes, so it suits a window whose scene
// may be replaced. It needs at least one starter. The greeting stays until the text is edited or
// another message takes its place.
void MainWindow::startWithSample()
{
    const Starter first = starters().front();
    m_document->reset(&first);
    m_editor->setFocus();
    m_editor->selectAll();
    statusBar()->showMessage(greeting());
}

void MainWindow::newScene()
{
    if (!maybeSave())
        return;
    // chooseStarter also leaves the platform's choice in m_newPreset, which is read below. A
    // negative number means the dialog was cancelled.
    const int chosen = askStarter();
    const std::vector<Starter> all = starters();
    if (chosen < 0 || size_t(chosen) >= all.size())
        return;
    const auto presets = scene::presets();
    // A null preset leaves the starter's own frame. The index is checked against the list before
    // it is used.
    m_document->reset(&all[size_t(chosen)],
                      m_newPreset >= 0 && size_t(m_newPreset) < presets.size() ? &presets[size_t(m_newPreset)] : nullptr);
    // Used once, so that a later askStarter which sets no preset does not inherit this one.
    m_newPreset = -1;
    // The sample text selected, so that typing replaces it.
    m_editor->setFocus();
    m_editor->selectAll();
}

// The New dialog: the starting scenes, each with what it is for; the last one chosen is
// offered first.
int MainWindow::chooseStarter()
{
    QDialog dialog(this);
    dialog.setObjectName("newScene");
    dialog.setWindowTitle(tr("New Scene"));
    auto* list = new QListWidget;
    list->setObjectName("starters");
    auto* about = new QLabel;
    about->setWordWrap(true);
    // Room for three lines is held, so that moving between short descriptions does not shift the
    // controls below.
    about->setMinimumHeight(about->fontMetrics().lineSpacing() * 3);
    const std::vector<Starter> all = starters();
    for (const Starter& starter : all)
        list->addItem(starter.name);
    // Connected before the row is set, so the first selection fills in its description as well.
    // The list is copied into the handler, and a row of -1 clears the text.
    connect(list, &QListWidget::currentRowChanged, about,
            [about, all](int row) { about->setText(row >= 0 ? all[size_t(row)].description : QString()); });
    // The remembered row may be past the end if there are fewer starters now: 7 with five starters
    // becomes 4.
    list->setCurrentRow(std::clamp(QSettings().value("new/starter", 0).toInt(), 0, int(all.size()) - 1));
    // Where it goes: the starter's own frame, or a platform's.
    auto* madeFor = new QComboBox;
    madeFor->setObjectName("newPreset");
    madeFor->addItem(tr("The starter's own frame"));
    for (const scene::Preset& preset : scene::presets())
        madeFor->addItem(tr("%1 (%2 × %3)").arg(QCoreApplication::translate("presets", preset.label)).arg(preset.width).arg(preset.height));
    madeFor->setCurrentIndex(std::clamp(QSettings().value("new/preset", 0).toInt(), 0, madeFor->count() - 1));
    auto* madeForRow = new QFormLayout;
    madeForRow->addRow(tr("Made for"), madeFor);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Create"));
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // A double click or Enter on a starter creates the scene straight away.
    connect(list, &QListWidget::itemActivated, &dialog, &QDialog::accept);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(tr("Start from:")));
    layout->addWidget(list);
    layout->addWidget(about);
    layout->addLayout(madeForRow);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted)
        return -1;
    // Remembered after Create alone; a cancelled dialog returns above and leaves the earlier
    // choices and m_newPreset untouched.
    QSettings().setValue("new/starter", list->currentRow());
    QSettings().setValue("new/preset", madeFor->currentIndex());
    // The first row is the starter's own frame, so rows are one ahead of the presets: row 0 gives
    // -1 for none, and row 3 gives preset 2.
    m_newPreset = madeFor->currentIndex() - 1;
    return list->currentRow();
}

// The question about unsaved changes comes before the file chooser, so cancelling it opens nothing
// at all.
void MainWindow::openDialog()
{
    if (!maybeSave())
        return;
    const QString path = QFileDialog::getOpenFileName(this, tr("Open a scene"), lastFolder("scenes"),
                                                      tr("Trelvin scenes (*.trelvin.json *.json);;All files (*)"));
    if (!path.isEmpty())
        openScene(path);
}

// Does not ask about unsaved changes itself: callers do so through maybeSave, or askToRevert when
// reverting. A scene that fails to open is not added to the recent files.
bool MainWindow::openScene(const QString& path)
{
    QString error;
    if (!m_document->open(path, error)) {
        showError(tr("Cannot open %1: %2").arg(QFileInfo(path).fileName(), error));
        return false;
    }
    rememberFolder("scenes", path);
    addRecent(path);
    m_editor->setFocus();
    statusBar()->showMessage(tr("Opened %1").arg(path), 5000);
    // Comes last because it may put up a question and change paths, and its own result should
    // replace the message about opening.
    findMissingFiles();
    return true;
}

void MainWindow::setPreviewFullScreen(bool on)
{
    // Full screen alone is not enough to tell, as a window manager can do that with the editor
    // still showing; the hidden editor marks this mode.
    const bool already = isFullScreen() && !m_editor->isVisible();
    if (on == already)
        return;
    m_editor->setVisible(!on);
    if (auto* dock = findChild<QDockWidget*>(QStringLiteral("settingsDock"))) {
        // Noted on the way in, so that a panel which was hidden before stays hidden on the way
        // back.
        if (on)
            m_dockWasShown = dock->isVisible();
        dock->setVisible(!on && m_dockWasShown);
    }
    menuBar()->setVisible(!on);
    statusBar()->setVisible(!on);
    if (on) {
        // Read before showFullScreen changes the window's state, so that leaving can go back to
        // maximized or to the normal size.
        m_wasMaximized = isMaximized();
        showFullScreen();
        // The editor is hidden now, and the letters J, K and L work while the preview has the
        // focus.
        m_preview->setFocus();
    } else if (m_wasMaximized) {
        showMaximized();
    } else {
        showNormal();
    }
}

// Reads the scene again from its own file. The checks are repeated here so that the method does
// nothing for an unsaved or unchanged scene, even when called without the menu's action.
void MainWindow::revert()
{
    const QString path = m_document->path();
    if (path.isEmpty() || !m_document->isModified() || !askToRevert())
        return;
    openScene(path);
}

// Works in three steps: collect the paths that do not exist, each with a setter for its place in
// the scene, look for their file names under a folder the user picks, then write what was found
// back through the setters.
void MainWindow::findMissingFiles()
{
    // Each file the scene names, and where it goes; a font counts where it is a file's path.
    std::vector<std::pair<std::string, std::function<void(scene::Scene&, const std::string&)>>> files;
    const scene::Scene& o = m_document->scene();
    // Skips a path that is absent, empty or still exists. The path is copied, so the list stays
    // valid while the scene it came from is edited.
    const auto named = [&](const std::optional<std::string>& path, auto set) {
        if (path && !path->empty() && !QFileInfo::exists(QString::fromStdString(*path)))
            files.emplace_back(*path, set);
    };
    named(o.pictureFile, [](scene::Scene& s, const std::string& p) { s.pictureFile = p; });
    named(o.audio, [](scene::Scene& s, const std::string& p) { s.audio = p; });
    named(o.endPictureFile, [](scene::Scene& s, const std::string& p) { s.endPictureFile = p; });
    // This path is a plain string where empty means none, so it is turned into an optional for the
    // same test as the others.
    named(o.title.imageFile.empty() ? std::nullopt : std::optional(o.title.imageFile),
          [](scene::Scene& s, const std::string& p) { s.title.imageFile = p; });
    // A slash tells a file from a family: "fonts/Crawl.ttf" is looked for, while "Roboto" is a
    // name for the font system and is passed over.
    const auto face = [](const std::string& family) {
        return family.find('/') != std::string::npos ? std::optional(family) : std::nullopt;
    };
    named(o.fontGiven ? face(o.font) : std::nullopt, [](scene::Scene& s, const std::string& p) { s.font = p; });
    named(face(o.intro.font.family), [](scene::Scene& s, const std::string& p) { s.intro.font.family = p; });
    named(face(o.title.font.family), [](scene::Scene& s, const std::string& p) { s.title.font.family = p; });
    named(face(o.headings.font.family), [](scene::Scene& s, const std::string& p) { s.headings.font.family = p; });
    if (files.empty())
        return;
    QStringList missing;
    for (const auto& [path, set] : files)
        missing << QString::fromStdString(path);
    const QString folder = askWhereMissingAre(missing);
    if (folder.isEmpty())
        return;
    // Found by name, in the folder or below it: the first of a name met, the folder's own
    // before its subfolders'; a walk of a huge tree (a home folder) stops after a while.
    QHash<QString, QString> found;
    for (const auto& [path, set] : files) {
        const QString name = QFileInfo(QString::fromStdString(path)).fileName();
        // The folder's own files are entered first because the walk below gives no promise about
        // order, and names already entered are not replaced.
        if (const QString here = QDir(folder).filePath(name); QFileInfo(here).isFile())
            found.insert(name, here);
    }
    // The walk ends at this many files or after three seconds, whichever comes first; names found
    // by then are still used.
    constexpr int kMostFilesLooked = 200000;
    QElapsedTimer walking;
    walking.start();
    int looked = 0;
    for (QDirIterator walk(folder, QDir::Files | QDir::Readable, QDirIterator::Subdirectories);
         walk.hasNext() && looked < kMostFilesLooked && walking.elapsed() < 3000; ++looked) {
        const QString file = walk.next();
        // Matching is by bare name, so two missing files called "logo.png" from different folders
        // are both pointed at the same one found.
        if (!found.contains(walk.fileName()))
            found.insert(walk.fileName(), file);
    }
    int taken = 0;
    // All the replacements go into a single edit of the document. A file that was not found keeps
    // its old path.
    m_document->edit([&](scene::Scene& s) {
        for (const auto& [path, set] : files) {
            const QString name = QFileInfo(QString::fromStdString(path)).fileName();
            if (const auto at = found.constFind(name); at != found.constEnd()) {
                set(s, at.value().toStdString());
                ++taken;
            }
        }
    });
    // Three outcomes: the single file found, all of several found, or a count such as 2 of the 3,
    // which also covers none found.
    statusBar()->showMessage(taken == int(files.size())
                                 ? (taken == 1 ? tr("Found the missing file") : tr("Found all %1 missing files").arg(taken))
                                 : tr("Found %1 of the %2 missing files; the others are still named under their settings")
                                       .arg(taken)
                                       .arg(files.size()),
                             8000);
}

// A scene that has no path yet is asked for one. False means nothing was saved, whether by an
// error or by the user's cancel.
bool MainWindow::save()
{
    return m_document->path().isEmpty() ? saveAs() : saveTo(m_document->path());
}

bool MainWindow::saveAs()
{
    QString path = askSavePath();
    if (path.isEmpty())
        return false;
    // "intro" becomes "intro.trelvin.json", while "intro.json" and "INTRO.JSON" stay as typed. The
    // ending matters later, as openFile knows a scene by it.
    if (!path.endsWith(QLatin1String(".json"), Qt::CaseInsensitive))
        path += QStringLiteral(".trelvin.json");
    return saveTo(path);
}

// The shared end of Save and Save As. The folder and the recent files are updated after a
// successful write, so a path that failed is not offered again.
bool MainWindow::saveTo(const QString& path)
{
    QString error;
    if (!m_document->save(path, error)) {
        showError(tr("Cannot save %1: %2").arg(QFileInfo(path).fileName(), error));
        return false;
    }
    rememberFolder("scenes", path);
    addRecent(path);
    statusBar()->showMessage(tr("Saved %1").arg(path), 5000);
    return true;
}

// The dialog is shown without blocking, so the window stays usable during an export. It deletes
// itself when closed, so the returned pointer must not be kept beyond that.
ExportDialog* MainWindow::exportDialog()
{
    auto* dialog = new ExportDialog(*m_document, lastFolder("exports"), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->openingSeconds = [this] { return m_preview->totalSeconds(); };
    // Repeats the estimate now that the length can be asked for; while the dialog was being built
    // openingSeconds still gave 0, for not known.
    dialog->sayWhatItMakes();
    connect(dialog, &ExportDialog::exported, this, [this](const QString& path) {
        // A picture sequence is named by its folder with a final slash. Cutting it makes
        // "/films/frames/" remember "/films", the folder the export was put in, as for a single
        // file.
        rememberFolder("exports", path.endsWith(QLatin1Char('/')) ? path.chopped(1) : path);
        statusBar()->showMessage(tr("Exported %1").arg(path), 8000);
    });
    dialog->show();
    return dialog;
}

// The suffix decides what a file is for: a scene, a background, a sound, or else a text. It is
// what follows the last dot, in lower case, so "a.trelvin.json" counts as json.
void MainWindow::openFile(const QString& path)
{
    const QFileInfo info(path);
    const QString suffix = info.suffix().toLower();
    if (suffix == QLatin1String("json")) {
        if (maybeSave())
            openScene(path);
        return;
    }
    // SVG is named separately because Qt lists it among its image formats only when the plugin for
    // it is installed.
    if (QImageReader::supportedImageFormats().contains(suffix.toLatin1()) || suffix == QLatin1String("svg") ||
        render::isVideoName(path.toStdString())) {
        m_document->edit([&](scene::Scene& o) {
            // Cleared along with setting the file, since a scene that was set to have no picture
            // should now have this one. The path is made absolute so that it does not depend on
            // the current folder.
            o.noPicture = false;
            o.pictureFile = info.absoluteFilePath().toStdString();
        });
        statusBar()->showMessage(tr("Background: %1").arg(info.fileName()), 5000);
        return;
    }
    if (kSoundSuffixes.contains(suffix)) {
        m_document->edit([&](scene::Scene& o) { o.audio = info.absoluteFilePath().toStdString(); });
        statusBar()->showMessage(tr("Sound: %1").arg(info.fileName()), 5000);
        return;
    }
    // Anything else is read as a text, which takes the place of the text there is once
    // the user says so (Undo takes it back).
    const std::optional<QString> text = textOfFile(path);
    if (!text)
        return;
    // (Asked where the text is the user's own: a sample text, or nothing, is simply replaced.)
    const QString now = m_editor->toPlainText();
    // The question comes last in the chain, so it is put only for text that is not blank, not a
    // sample and not already the same as the file's.
    if (!now.trimmed().isEmpty() && !isSampleText(now) && now != *text && !askReplaceText(info.fileName()))
        return;
    // A cursor that selects the whole document makes the insertion a replacement, and it passes
    // through textChanged like an edit by hand, so the document records it.
    QTextCursor all(m_editor->document());
    all.select(QTextCursor::Document);
    putFileText(all, *text, info.fileName());
    rememberFolder("texts", path);
}

// Replaces the cursor's selection if it has one, and inserts at its place otherwise. textChanged
// runs inside insertText, so the step's name is set before and cleared right after.
void MainWindow::putFileText(QTextCursor cursor, const QString& text, const QString& fileName)
{
    m_textStep = tr("Text from %1").arg(fileName);
    cursor.insertText(text);
    m_textStep.clear();
    m_editor->setTextCursor(cursor);
}

// The reverse of the branches in openFile, so a new kind of file added there has to be added here
// too. A file with an unknown suffix, or with none, counts as text.
bool MainWindow::isTextFile(const QString& path) const
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix != QLatin1String("json") && !QImageReader::supportedImageFormats().contains(suffix.toLatin1()) &&
           suffix != QLatin1String("svg") && !kSoundSuffixes.contains(suffix) && !render::isVideoName(path.toStdString());
}

// Gives nothing after showing the user why, so callers just skip the file. The checks go from the
// file itself to its length and then its contents.
std::optional<QString> MainWindow::textOfFile(const QString& path)
{
    const QFileInfo info(path);
    // A plain file only (a FIFO would hold the window), and no longer than a crawl takes.
    auto read = scene::readPlainFile(path.toStdString(), "text", qint64(scene::kMaxTextBytes) + 3);
    if (const auto* problem = std::get_if<std::string>(&read)) {
        showError(QString::fromStdString(*problem));
        return std::nullopt;
    }
    const QByteArray& bytes = std::get<QByteArray>(read);
    const size_t mark = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;  // a byte-order mark is no part of the text
    // Measured without the mark, which is cut off before the text is used.
    if (auto tooLong = scene::lengthProblem(size_t(bytes.size()) - mark, scene::kMaxTextBytes)) {
        showError(tr("%1 %2.").arg(info.fileName(), QString::fromStdString(*tooLong)));
        return std::nullopt;
    }
    // A zero byte points to binary data or to UTF-16, where plain Latin letters have one in every
    // pair of bytes; neither can be read as UTF-8 text.
    if (bytes.contains('\0')) {
        showError(tr("%1 is not a text the crawl can take.").arg(info.fileName()));
        return std::nullopt;
    }
    // Bytes that are not valid UTF-8 become replacement characters instead of making the file
    // fail.
    return QString::fromUtf8(bytes.mid(qsizetype(mark)));
}

// Quit and Close both end up here. An ignored event keeps the window open, and the layout is
// stored once closing is certain.
void MainWindow::closeEvent(QCloseEvent* event)
{
    if (!maybeSave()) {
        event->ignore();
        return;
    }
    QSettings settings;
    settings.setValue("window/geometry", saveGeometry());
    settings.setValue("window/state", saveState());
    event->accept();
}

// Takes any drag that carries addresses; dropEvent then picks out the local files among them.
void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event)
{
    // Files are handled one after another in the order given, so of two pictures dropped together
    // the second becomes the background.
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile())
            openFile(url.toLocalFile());
    event->acceptProposedAction();
}

QStringList MainWindow::recentFiles() const
{
    return QSettings().value("recentFiles").toStringList();
}

// Paths are made absolute before comparing, so a scene opened again moves to the front instead of
// appearing twice. With eight entries already there, a new one pushes out the oldest.
void MainWindow::addRecent(const QString& path)
{
    QStringList recent = recentFiles();
    const QString absolute = QFileInfo(path).absoluteFilePath();
    recent.removeAll(absolute);
    recent.prepend(absolute);
    while (recent.size() > kMaxRecent)
        recent.removeLast();
    QSettings().setValue("recentFiles", recent);
    rebuildRecentMenu();
}

void MainWindow::rebuildRecentMenu()
{
    m_recentMenu->clear();
    for (const QString& path : recentFiles()) {
        // The entry shows the bare file name and keeps its own copy of the full path, which tells
        // apart scenes of the same name.
        m_recentMenu->addAction(QFileInfo(path).fileName(), this, [this, path] {
            if (maybeSave())
                openScene(path);
        })->setToolTip(path);
    }
    // With no recent files the submenu is greyed out and does not open empty.
    m_recentMenu->setEnabled(!m_recentMenu->isEmpty());
}

QString MainWindow::lastFolder(const char* key) const
{
    const QString folder = QSettings().value(QStringLiteral("folders/") + key).toString();
    // A remembered folder may have been deleted or be on a drive that is gone; the home folder
    // stands in for it, as it does when nothing was remembered.
    return folder.isEmpty() || !QFileInfo(folder).isDir() ? QDir::homePath() : folder;
}

// Stores the folder the file is in, under a key for its kind, so scenes, texts and exports each
// come back to their own place.
void MainWindow::rememberFolder(const char* key, const QString& file)
{
    QSettings().setValue(QStringLiteral("folders/") + key, QFileInfo(file).absolutePath());
}

} // namespace studio
