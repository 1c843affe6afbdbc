// The studio's window: its controls reach the preview and the scene, scenes open and save
// whole, unsaved changes are guarded, and exports run, finish and cancel cleanly.
#include "engine/FrameComposer.h"
#include "studio/Document.h"
#include "studio/ExportDialog.h"
#include "studio/Translations.h"
#include "studio/MainWindow.h"
#include "studio/Preview.h"
#include "studio/PreviewSound.h"
#include "studio/SettingsPanel.h"
#include "studio/Starters.h"

#include <QAction>
#include <QClipboard>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QListWidget>
#include <QDir>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QRegularExpression>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSet>
#include <QScrollArea>
#include <QScrollBar>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QUrl>
#include <QMenuBar>
#include <QTextBlock>
#include <QTranslator>
#include <QTextCursor>
#include <QDropEvent>
#include <QMimeData>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <csignal>
#include <functional>
#include <set>
#include <ctime>
#include <unistd.h>

namespace {

template <class T>
T* child(QWidget& parent, const char* name)
{
    T* found = parent.findChild<T*>(QString::fromLatin1(name));
    if (found == nullptr)
        ADD_FAILURE() << "no " << name;
    return found;
}

// A short, fast scene: 192 x 108, rising 4 percent a tick.
void makeQuick(studio::Document& document)
{
    document.edit([](scene::Scene& o) {
        o.width = 192;
        o.height = 108;
        o.speedPct = 4;
    });
}

// A file named `name` in `dir` holding `bytes`; its path.
QString fileWith(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    QFile file(dir.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    return file.fileName();
}

} // namespace

TEST(Studio, StartsWithTheBuiltInStoryMoving)
{
    studio::MainWindow window;
    window.preview().rebuildNow();
    EXPECT_EQ(window.editor().toPlainText(), studio::builtInStory());
    EXPECT_FALSE(window.document().isModified());
    ASSERT_NE(window.preview().composer(), nullptr) << window.preview().problem().toStdString();
    EXPECT_TRUE(window.preview().isPlaying());
    EXPECT_GT(window.preview().totalSeconds(), 10);
}

TEST(Studio, ControlsReachThePreviewAndTheScene)
{
    studio::MainWindow window;
    window.preview().rebuildNow();
    window.preview().setPlaying(false);
    window.preview().seek(5);

    // A wheel turned over a number that was not clicked scrolls the panel instead.
    QSpinBox* angle = child<QSpinBox>(window.settings(), "angle");
    QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(0, 120), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(angle, &wheel);
    EXPECT_EQ(angle->value(), 35);
    angle->setValue(50);
    window.settings().pickColor = [](const QColor&, const QString&) { return QColor(255, 0, 0); };
    child<QPushButton>(window.settings(), "The text's colour")->click();
    child<QComboBox>(window.settings(), "align")->setCurrentIndex(3);  // justify
    window.preview().rebuildNow();

    const scene::Scene& o = window.document().scene();
    EXPECT_EQ(o.angleDeg, 50);
    EXPECT_EQ(o.colorRgb, 0xFF0000u);
    EXPECT_EQ(o.align, crawl::LineAlign::Justify);
    const std::string scene = window.document().sceneText();
    EXPECT_NE(scene.find("\"angle\": 50"), std::string::npos);
    EXPECT_NE(scene.find("\"color\": \"#FF0000\""), std::string::npos);
    EXPECT_TRUE(window.document().isModified());
    EXPECT_TRUE(window.isWindowModified());
    render::FrameComposer* composer = window.preview().composer();
    ASSERT_NE(composer, nullptr);
    EXPECT_EQ(composer->settings().angleDeg, 50);
    EXPECT_EQ(composer->settings().colorRgb, 0xFF0000u) << "the composer draws in the new colour";
    EXPECT_EQ(composer->settings().align, crawl::LineAlign::Justify);
    EXPECT_DOUBLE_EQ(window.preview().seconds(), 5) << "a look change keeps the pass where it is";

    window.editor().setPlainText("ONE LINE OF MY OWN");
    window.preview().rebuildNow();
    EXPECT_EQ(window.document().text(), "ONE LINE OF MY OWN");
    EXPECT_NE(window.preview().composer()->settings().text.find("ONE LINE OF MY OWN"), std::string::npos);
    EXPECT_DOUBLE_EQ(window.preview().seconds(), 0) << "a new text starts the pass again";

    // The frame shows it: red ink somewhere once the line has risen.
    window.preview().seek(3);
    const QImage frame = window.preview().frame();
    ASSERT_FALSE(frame.isNull());
    int red = 0;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            red += qRed(frame.pixel(x, y)) > 200 && qGreen(frame.pixel(x, y)) < 60;
    EXPECT_GT(red, 50);
}

// A long text is read, laid out and planned on the preview's own thread: the window
// goes on meanwhile (this test runs its checks then) showing the last preview, takes the
// new one when it is ready, follows a change made meanwhile, and can close meanwhile.
TEST(Studio, ALongTextIsPreparedBesideTheWindow)
{
    QString longText;
    for (int i = 0; i < 100000; ++i)
        longText += QStringLiteral("LINE %1\n").arg(i);
    {
        studio::MainWindow window;
        makeQuick(window.document());
        window.preview().rebuildNow();
        ASSERT_NE(window.preview().composer(), nullptr);
        const std::string shown = window.preview().composer()->settings().text;

        window.document().setText(longText);
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.preview().isPreparing(); }, 60000));
        ASSERT_NE(window.preview().composer(), nullptr);
        EXPECT_EQ(window.preview().composer()->settings().text, shown) << "the last preview plays on";
        EXPECT_FALSE(window.preview().frame().isNull());

        window.document().setText(QStringLiteral("THE LAST WORD"));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return !window.preview().isPreparing() && window.preview().composer() != nullptr &&
                       window.preview().composer()->settings().text.find("THE LAST WORD") != std::string::npos;
            },
            60000))
            << "the change made meanwhile is shown once it is ready";
    }
    studio::MainWindow closing;
    closing.document().setText(longText);
    ASSERT_TRUE(QTest::qWaitFor([&] { return closing.preview().isPreparing(); }, 60000));
}

// Files that are missing or not what they say leave the rest of the scene previewing:
// each named under its setting, the picture drawn as nothing, the sound silent and the
// pass at its own speed where it was fitted to the sound; found again, each comes back.
TEST(Studio, MissingFilesLeaveTheRestShowing)
{
    QTemporaryDir dir;
    const QString notPicture = fileWith(dir, "title.png", "no picture in here");
    const QString notFont = fileWith(dir, "face.ttf", "no font in here");
    const QString bogusSound = fileWith(dir, "bogus.mp3", "no sound in here");
    studio::MainWindow window;
    window.document().edit([&](scene::Scene& o) {
        o.pictureFile = "/no/such/picture.png";
        o.title.imageFile = notPicture.toStdString();
        o.font = notFont.toStdString();
        o.fontGiven = true;
        o.audio = bogusSound.toStdString();
        o.durationFromSound = true;
    });
    window.preview().rebuildNow();
    ASSERT_NE(window.preview().composer(), nullptr) << window.preview().problem().toStdString();
    EXPECT_TRUE(window.preview().problem().isEmpty());
    EXPECT_GT(window.preview().totalSeconds(), 5) << "the pass plays";
    QStringList concerns;
    for (const auto& note : window.preview().notes())
        concerns << note.concern;
    for (const char* concern : {"picture", "title", "font", "sound"})
        EXPECT_TRUE(concerns.contains(QLatin1String(concern))) << concern << ": " << concerns.join(' ').toStdString();
    EXPECT_TRUE(window.preview().warning().contains("/no/such/picture.png")) << window.preview().warning().toStdString();
    EXPECT_EQ(window.document().scene().pictureFile, "/no/such/picture.png") << "the scene itself keeps its files";
    window.document().edit([](scene::Scene& o) { o.pictureFile.reset(); });
    window.preview().rebuildNow();
    EXPECT_FALSE(window.preview().warning().contains("/no/such/picture.png"));
}

// A scene opened whose files were moved offers to find them: in the folder given, by
// their names, below it too; a file not found there stays as it was, named.
TEST(Studio, AnOpenedSceneFindsItsMovedFiles)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath("moved/deeper");
    QImage sky(16, 9, QImage::Format_RGB32);
    sky.fill(Qt::darkBlue);
    ASSERT_TRUE(sky.save(dir.filePath("moved/deeper/sky.png")));
    const QString path = dir.filePath("scene.trelvin.json");
    {
        QFile scene(path);
        ASSERT_TRUE(scene.open(QIODevice::WriteOnly));
        scene.write(R"({"format": "trelvin-scene", "version": 2, "background": {"picture": "/gone/sky.png"},
                        "sound": {"file": "/gone/theme.ogg"}, "text": {"content": "A line"}})");
    }
    studio::MainWindow window;
    QStringList asked;
    window.askWhereMissingAre = [&](const QStringList& missing) {
        asked = missing;
        return dir.filePath("moved");
    };
    ASSERT_TRUE(window.openScene(path));
    EXPECT_EQ(asked, (QStringList{"/gone/sky.png", "/gone/theme.ogg"}));
    EXPECT_EQ(window.document().scene().pictureFile, dir.filePath("moved/deeper/sky.png").toStdString());
    EXPECT_EQ(window.document().scene().audio, "/gone/theme.ogg") << "not found: left as it was";
    window.preview().rebuildNow();
    for (const auto& note : window.preview().notes())
        EXPECT_NE(note.concern, "picture") << note.text.toStdString();
    window.document().undoStack().undo();
    EXPECT_EQ(window.document().scene().pictureFile, "/gone/sky.png") << "found as one step, undone as one";
}

TEST(Studio, ScenesSaveAndOpenWhole)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("mine.trelvin.json");
    {
        studio::MainWindow window;
        window.editor().setPlainText("First line\n\nThird line");
        child<QSpinBox>(window.settings(), "wrap")->setValue(24);
        child<QPlainTextEdit>(window.settings(), "headings")->setPlainText("Chapter 2\nThe Lighthouse");
        ASSERT_TRUE(window.saveTo(path));
        EXPECT_FALSE(window.document().isModified());
        EXPECT_TRUE(window.windowTitle().startsWith("mine.trelvin.json"));
        EXPECT_EQ(window.recentFiles().value(0), path);

        studio::MainWindow again;
        ASSERT_TRUE(again.openScene(path));
        EXPECT_EQ(again.editor().toPlainText(), "First line\n\nThird line");
        EXPECT_EQ(again.document().sceneText(), window.document().sceneText());
        EXPECT_EQ(again.document().scene().headings.lines, (std::vector<std::string>{"Chapter 2", "The Lighthouse"}));
        EXPECT_EQ(child<QSpinBox>(again.settings(), "wrap")->value(), 24) << "the controls follow the scene";
        EXPECT_FALSE(again.document().isModified());
    }
    // A scene that cannot be written is said so, and the changes stay unsaved.
    studio::MainWindow window;
    window.editor().setPlainText("changed");
    QString said;
    window.showError = [&](const QString& message) { said = message; };
    EXPECT_FALSE(window.saveTo(dir.filePath("no/such/folder/x.trelvin.json")));
    EXPECT_FALSE(said.isEmpty());
    EXPECT_TRUE(window.document().isModified());
    // A full disk (a small file system of its own, which needs root): the scene already
    // there stays whole, nothing is left beside it, and the changes stay unsaved.
    const QString disk = dir.filePath("disk");
    QDir().mkpath(disk);
    if (::geteuid() == 0 && QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=64k", "tmpfs", disk}) == 0) {
        const QString kept = disk + "/kept.trelvin.json";
        ASSERT_TRUE(window.saveTo(kept));
        QFile keptFile(kept);
        ASSERT_TRUE(keptFile.open(QIODevice::ReadOnly));
        const QByteArray before = keptFile.readAll();
        keptFile.close();
        window.editor().setPlainText(QString("a line that fills the little disk\n").repeated(4000));
        said.clear();
        EXPECT_FALSE(window.saveTo(kept));
        EXPECT_TRUE(said.contains("No space left on device")) << said.toStdString();
        EXPECT_TRUE(window.document().isModified());
        ASSERT_TRUE(keptFile.open(QIODevice::ReadOnly));
        EXPECT_EQ(keptFile.readAll(), before) << "the scene on disk is as it was";
        keptFile.close();
        EXPECT_EQ(QDir(disk).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  QStringList{"kept.trelvin.json"});
        QProcess::execute("umount", {disk});
        window.editor().setPlainText("changed");
    }
    // Saved through a link, the scene goes where the link leads and the link stays.
    const QString real = dir.filePath("real.trelvin.json"), link = dir.filePath("link.trelvin.json");
    ASSERT_TRUE(window.saveTo(real));
    ASSERT_TRUE(QFile::link(real, link));
    window.editor().setPlainText("through the link");
    ASSERT_TRUE(window.saveTo(link));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    QFile linked(real);
    ASSERT_TRUE(linked.open(QIODevice::ReadOnly));
    EXPECT_TRUE(linked.readAll().contains("through the link"));
    window.editor().setPlainText("changed");
    // A file that is no scene is refused, and what is open stays.
    QFile junk(dir.filePath("junk.json"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("{\"format\": \"other\"}");
    junk.close();
    EXPECT_FALSE(window.openScene(junk.fileName()));
    EXPECT_TRUE(said.contains("is not a scene"));
    EXPECT_EQ(window.document().text(), "changed");
    // Neither a FIFO named as a scene nor a scene whose text is longer than a crawl takes
    // holds the window: each is refused at once, saying why.
    const QString fifo = dir.filePath("pipe.trelvin.json");
    ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    EXPECT_FALSE(window.openScene(fifo));
    EXPECT_TRUE(said.contains("FIFO")) << said.toStdString();
    QFile huge(dir.filePath("huge.trelvin.json"));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    huge.write(R"({"format": "trelvin-scene", "version": 1, "text": {"content": ")" + QByteArray(2 << 20, 'W') + R"("}})");
    huge.close();
    EXPECT_FALSE(window.openScene(huge.fileName()));
    EXPECT_TRUE(said.contains("2097152 bytes long")) << said.toStdString();
    const QString textFifo = dir.filePath("pipe.txt");
    ASSERT_EQ(::mkfifo(textFifo.toLocal8Bit().constData(), 0600), 0);
    said.clear();
    window.openFile(textFifo);  // dropped as a text
    EXPECT_TRUE(said.contains("FIFO")) << said.toStdString();
    EXPECT_EQ(window.document().text(), "changed");
}

TEST(Studio, UnsavedChangesAreAskedAbout)
{
    studio::MainWindow window;
    window.show();
    int asked = 0;
    QMessageBox::StandardButton answer = QMessageBox::Cancel;
    window.askToSave = [&] {
        ++asked;
        return answer;
    };
    EXPECT_TRUE(window.maybeSave()) << "nothing to lose";
    EXPECT_EQ(asked, 0);
    window.editor().setPlainText("something new");
    EXPECT_FALSE(window.close()) << "cancel keeps the window";
    EXPECT_EQ(asked, 1);
    answer = QMessageBox::Save;
    window.askSavePath = [] { return QString(); };
    EXPECT_FALSE(window.close()) << "no place chosen to save: still open";
    const auto all = studio::starters();
    const auto builtIn = std::find_if(all.begin(), all.end(), [](const studio::Starter& s) { return s.name.contains("built-in"); });
    ASSERT_NE(builtIn, all.end());
    window.askStarter = [&] { return int(builtIn - all.begin()); };
    window.newScene();
    EXPECT_EQ(window.document().text(), "something new") << "new asks too";
    answer = QMessageBox::Discard;
    window.newScene();
    EXPECT_EQ(window.document().text(), studio::builtInStory());
    window.editor().setPlainText("again");
    EXPECT_TRUE(window.close());
}

TEST(Studio, DroppedFilesGoWhereTheyBelong)
{
    QTemporaryDir dir;
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(dir.filePath("sky.png")));
    QFile text(dir.filePath("words.txt"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("Dropped words\n");
    text.close();
    studio::MainWindow window;
    window.openFile(dir.filePath("sky.png"));
    window.openFile(dir.filePath("theme.ogg"));
    window.openFile(text.fileName());
    EXPECT_EQ(window.document().scene().pictureFile, dir.filePath("sky.png").toStdString());
    EXPECT_EQ(window.document().scene().audio, dir.filePath("theme.ogg").toStdString());
    EXPECT_EQ(window.document().text(), "Dropped words\n");
}

// An odd size that a video cannot take is said under the size and made even, as the
// renderer is asked to; other formats take it as it is.
TEST(Studio, TheExportDialogSaysWhatAnOddSizeBecomes)
{
    studio::MainWindow window;
    studio::ExportDialog* dialog = window.exportDialog();
    struct Row {
        int format;
        const char* says;  // empty: nothing to say, nothing changed
    };
    const Row rows[] = {{0, "386 × 218, its last column and row"}, {2, "386 × 217, its last column"}, {3, ""}, {5, ""}};
    child<QComboBox>(*dialog, "size")->setCurrentIndex(child<QComboBox>(*dialog, "size")->count() - 1);  // Custom
    child<QSpinBox>(*dialog, "width")->setValue(384);
    child<QSpinBox>(*dialog, "height")->setValue(217);
    child<QComboBox>(*dialog, "format")->setCurrentIndex(0);
    EXPECT_TRUE(child<QLabel>(*dialog, "sizeNote")->text().contains("384 × 218, its last row")) << "an odd height";
    child<QSpinBox>(*dialog, "width")->setValue(385);
    for (const Row& row : rows) {
        child<QComboBox>(*dialog, "format")->setCurrentIndex(row.format);
        const auto* note = child<QLabel>(*dialog, "sizeNote");
        const QStringList arguments = studio::Exporter::arguments("s.json", dialog->settings());
        SCOPED_TRACE(row.format);
        EXPECT_EQ(!note->isHidden(), *row.says != 0);
        EXPECT_EQ(arguments.contains("--pad-to-even"), *row.says != 0);
        if (*row.says) {
            EXPECT_TRUE(note->text().contains(row.says)) << note->text().toStdString();
        }
    }
}

// The export dialog says the file's size before it starts and the rate a GIF can give,
// and remembers the scene's format, quality and file for its next export, or once it is
// closed; a scene not saved yet too.
TEST(Studio, TheExportDialogEstimatesAndRemembers)
{
    QTemporaryDir dir;
    studio::MainWindow window;
    makeQuick(window.document());
    ASSERT_TRUE(window.saveTo(dir.filePath("remembered.trelvin.json")));
    window.preview().rebuildNow();
    studio::ExportDialog* dialog = window.exportDialog();
    child<QComboBox>(*dialog, "format")->setCurrentIndex(0);
    EXPECT_TRUE(child<QLabel>(*dialog, "estimate")->text().startsWith("About")) << child<QLabel>(*dialog, "estimate")->text().toStdString();
    child<QComboBox>(*dialog, "format")->setCurrentIndex(3);  // GIF
    child<QDoubleSpinBox>(*dialog, "fps")->setValue(30);
    EXPECT_FALSE(child<QLabel>(*dialog, "rateNote")->isHidden());
    EXPECT_TRUE(child<QLabel>(*dialog, "rateNote")->text().contains("33.33")) << child<QLabel>(*dialog, "rateNote")->text().toStdString();
    {
        // Given the room its lines take, in a narrow dialog too.
        dialog->resize(420, dialog->height());
        child<QDoubleSpinBox>(*dialog, "fps")->setValue(29);
        QApplication::processEvents();
        const QLabel* note = child<QLabel>(*dialog, "rateNote");
        EXPECT_GE(note->height(), note->heightForWidth(note->width())) << "the note is cut";
        child<QDoubleSpinBox>(*dialog, "fps")->setValue(30);
    }
    child<QDoubleSpinBox>(*dialog, "fps")->setValue(25);
    EXPECT_TRUE(child<QLabel>(*dialog, "rateNote")->isHidden()) << "25 a second is 4/100 s each: nothing to say";
    child<QComboBox>(*dialog, "dither")->setCurrentIndex(2);
    dialog->setOutput(dir.filePath("kept.gif"));
    const QStringList arguments = studio::Exporter::arguments("s.json", dialog->settings());
    ASSERT_TRUE(arguments.contains("--gif-dither"));
    EXPECT_EQ(arguments.at(arguments.indexOf("--gif-dither") + 1), "diffusion");
    child<QComboBox>(*dialog, "quality")->setCurrentIndex(2);
    dialog->setOutput(dir.filePath("kept.gif"));
    QSignalSpy done(&dialog->exporter(), &studio::Exporter::finished);
    dialog->startExport();
    ASSERT_TRUE(done.wait(60000));
    dialog->close();
    studio::ExportDialog* again = window.exportDialog();
    EXPECT_EQ(child<QComboBox>(*again, "format")->currentIndex(), 3);
    EXPECT_EQ(child<QComboBox>(*again, "quality")->currentIndex(), 2);
    EXPECT_EQ(child<QLineEdit>(*again, "out")->text(), dir.filePath("kept.gif"));
    again->close();

    // Chosen and closed without an export, a scene not saved yet keeps them too.
    studio::MainWindow unsaved;
    makeQuick(unsaved.document());
    studio::ExportDialog* first = unsaved.exportDialog();
    child<QComboBox>(*first, "format")->setCurrentIndex(1);  // WebM
    first->setOutput(dir.filePath("chosen.webm"));
    first->close();  // as Escape or Close does
    studio::ExportDialog* reopened = unsaved.exportDialog();
    EXPECT_EQ(child<QComboBox>(*reopened, "format")->currentIndex(), 1);
    EXPECT_EQ(child<QLineEdit>(*reopened, "out")->text(), dir.filePath("chosen.webm"));
    reopened->close();
}

TEST(Studio, AnExportRunsToTheEndAndACancelLeavesNothing)
{
    QTemporaryDir dir;
    studio::MainWindow window;
    makeQuick(window.document());
    studio::ExportDialog* dialog = window.exportDialog();
    EXPECT_FALSE(child<QPushButton>(*dialog, "play")->isVisible()) << "nothing exported yet";
    EXPECT_FALSE(child<QPushButton>(*dialog, "showFolder")->isVisible());
    child<QComboBox>(*dialog, "format")->setCurrentIndex(3);  // GIF
    dialog->setOutput(dir.filePath("quick"));  // typed without its ending
    child<QComboBox>(*dialog, "captions")->setCurrentIndex(1);  // SRT
    child<QSpinBox>(*dialog, "threads")->setValue(0);
    EXPECT_EQ(child<QSpinBox>(*dialog, "threads")->text(), "One a core");
    EXPECT_FALSE(studio::Exporter::arguments("s.json", dialog->settings()).contains("--threads"))
        << "the renderer chooses from the cores it may use";
    child<QSpinBox>(*dialog, "threads")->setValue(2);  // for a shared machine
    const studio::ExportSettings settings = dialog->settings();
    EXPECT_EQ(settings.width, 192) << "the scene's own size";
    const QStringList arguments = studio::Exporter::arguments("s.json", settings);
    ASSERT_TRUE(arguments.contains("--threads"));
    EXPECT_EQ(arguments.at(arguments.indexOf("--threads") + 1), "2");
    QStringList opened;
    dialog->openWithDesktop = [&](const QString& path) {
        opened << path;
        return true;
    };
    QSignalSpy done(&dialog->exporter(), &studio::Exporter::finished);
    QSignalSpy progress(&dialog->exporter(), &studio::Exporter::progress);
    dialog->startExport();
    ASSERT_TRUE(done.wait(60000));
    EXPECT_TRUE(done.first().at(0).toBool()) << done.first().at(1).toString().toStdString();
    EXPECT_TRUE(QFile::exists(dir.filePath("quick.gif")));
    QFile captions(dir.filePath("quick.srt"));
    ASSERT_TRUE(captions.open(QIODevice::ReadOnly)) << "the captions beside it";
    EXPECT_TRUE(captions.readAll().contains("-->"));
    // Once it has ended: Play opens the export, Show in Folder its folder.
    EXPECT_TRUE(child<QPushButton>(*dialog, "play")->isVisible());
    child<QPushButton>(*dialog, "play")->click();
    child<QPushButton>(*dialog, "showFolder")->click();
    EXPECT_EQ(opened, QStringList({dir.filePath("quick.gif"), QFileInfo(dir.path()).absoluteFilePath()}));
    ASSERT_FALSE(progress.isEmpty());
    EXPECT_EQ(progress.last().at(0).toInt(), progress.last().at(1).toInt()) << "the progress reaches the end";
    auto* bar = child<QProgressBar>(*dialog, "progress");
    EXPECT_EQ(bar->value(), bar->maximum());

    // An existing file is replaced only when the user agrees.
    int asked = 0;
    dialog->confirm = [&](const QString&) {
        ++asked;
        return false;
    };
    dialog->startExport();
    EXPECT_EQ(asked, 1) << "one question for the export and its captions";
    EXPECT_FALSE(dialog->exporter().isRunning());
    child<QComboBox>(*dialog, "captions")->setCurrentIndex(0);

    // A long export, cancelled once it runs: nothing is left in the folder.
    child<QComboBox>(*dialog, "format")->setCurrentIndex(4);  // PNG sequence
    child<QComboBox>(*dialog, "size")->setCurrentIndex(2);    // 4K
    dialog->setOutput(dir.filePath("long/"));
    dialog->startExport();
    ASSERT_TRUE(progress.wait(60000));
    child<QPushButton>(*dialog, "cancel")->click();  // Cancel while running
    ASSERT_TRUE(done.wait(30000));
    EXPECT_FALSE(done.last().at(0).toBool());
    EXPECT_TRUE(done.last().at(1).toString().isEmpty()) << "a cancel is no error";
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList({"quick.gif", "quick.srt"}));
}

// A renderer killed by someone else is no cancel: the user is told, and what it had begun
// goes.
TEST(Studio, ARendererKilledUnderTheExportIsSaidAndCleanedUp)
{
    QTemporaryDir dir;
    studio::MainWindow window;
    makeQuick(window.document());
    studio::ExportDialog* dialog = window.exportDialog();
    QString shown;
    dialog->showError = [&](const QString& message) { shown = message; };
    QSignalSpy done(&dialog->exporter(), &studio::Exporter::finished);
    QSignalSpy progress(&dialog->exporter(), &studio::Exporter::progress);
    child<QComboBox>(*dialog, "format")->setCurrentIndex(4);  // PNG sequence
    child<QComboBox>(*dialog, "size")->setCurrentIndex(2);    // 4K
    dialog->setOutput(dir.filePath("killed/"));
    dialog->startExport();
    ASSERT_TRUE(progress.wait(60000));
    ASSERT_EQ(::kill(pid_t(dialog->exporter().processId()), SIGKILL), 0);
    ASSERT_TRUE(done.wait(30000));
    EXPECT_FALSE(done.last().at(0).toBool());
    EXPECT_TRUE(shown.contains("stopped unexpectedly")) << shown.toStdString();
    const QStringList left = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    EXPECT_TRUE(left.isEmpty()) << left.join(' ').toStdString() << " (" << shown.toStdString() << ")";
}

TEST(Studio, AnExportErrorIsShownWithItsReason)
{
    QTemporaryDir dir;
    studio::MainWindow window;
    makeQuick(window.document());
    window.document().edit([](scene::Scene& o) { o.audio = "/no/such/sound.ogg"; });
    studio::ExportDialog* dialog = window.exportDialog();
    dialog->setOutput(dir.filePath("with-sound.mp4"));
    QString shown;
    dialog->showError = [&](const QString& message) { shown = message; };
    QSignalSpy done(&dialog->exporter(), &studio::Exporter::finished);
    dialog->startExport();
    ASSERT_TRUE(done.wait(60000));
    EXPECT_TRUE(shown.contains("/no/such/sound.ogg")) << shown.toStdString();
    EXPECT_FALSE(QFile::exists(dir.filePath("with-sound.mp4")));
}

// Typing into the text controls by key events, as a user types: every letter lands where
// the cursor is, whatever the change it makes to the scene (a line that ends in a space
// is one the scene keeps as it is).
TEST(Studio, TypingIntoTheSettingsKeepsTheCursor)
{
    studio::MainWindow window;
    window.show();
    auto* headings = child<QPlainTextEdit>(window.settings(), "headings");
    headings->setFocus();
    QTest::keyClicks(headings, "Chapter LXXX");
    EXPECT_EQ(headings->toPlainText(), "Chapter LXXX");
    EXPECT_EQ(window.document().scene().headings.lines, std::vector<std::string>{"Chapter LXXX"});
    QTest::keyClick(headings, Qt::Key_Return);
    QTest::keyClicks(headings, "Second one");
    EXPECT_EQ(window.document().scene().headings.lines, (std::vector<std::string>{"Chapter LXXX", "Second one"}));

    auto* intro = child<QPlainTextEdit>(window.settings(), "intro");
    intro->setFocus();
    QTest::keyClicks(intro, "Far from here ");
    QTest::keyClicks(intro, "and long ago");
    EXPECT_EQ(window.document().scene().intro.text, "Far from here and long ago");

    auto* title = child<QPlainTextEdit>(window.settings(), "title");
    title->setFocus();
    QTest::keyClicks(title, "THE BOOK");
    QTextCursor cursor = title->textCursor();
    cursor.setPosition(4);
    title->setTextCursor(cursor);
    QTest::keyClicks(title, "GREY ");
    EXPECT_EQ(title->toPlainText(), "THE GREY BOOK") << "typed where the cursor was";
    title->moveCursor(QTextCursor::End);
    QTest::keyClick(title, Qt::Key_Return);
    QTest::keyClicks(title, "OF TIDES");
    EXPECT_EQ(window.document().scene().title.text, "THE GREY BOOK\nOF TIDES") << "a title of two lines";
}

// The first window fits the screen it opens on, frame and status bar included (here the
// offscreen screen, smaller than the window's usual first size).
TEST(Studio, TheFirstWindowFitsTheScreen)
{
    QSettings().remove(QStringLiteral("window"));  // no size remembered
    studio::MainWindow window;
    window.show();
    const QRect room = window.screen()->availableGeometry();
    EXPECT_TRUE(room.contains(window.frameGeometry())) << "window " << window.frameGeometry().width() << "x"
                                                       << window.frameGeometry().height() << " in " << room.width() << "x"
                                                       << room.height();
}

// The crawl's face, put to use, joins the font database and the font lists fill
// themselves anew; the Font box goes on showing the scene's face, not the list's first.
TEST(Studio, TheFontBoxKeepsShowingTheScenesFace)
{
    studio::MainWindow window;
    window.show();
    auto* font = child<QFontComboBox>(window.settings(), "font");
    const int families = font->count();
    ASSERT_EQ(font->currentText(), "Built-in heavy face");
    // Known before, not guessed from a wait: a face already in the database adds nothing.
    if (QFontDatabase::families().contains(QStringLiteral("Built-in heavy face")))
        GTEST_SKIP() << "the face was in the font database already: nothing changes";
    window.preview().rebuildNow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return font->count() != families; }, 60000)) << "the font lists never filled anew";
    EXPECT_TRUE(QTest::qWaitFor([&] { return font->currentText() == "Built-in heavy face"; }, 60000))
        << "shows " << font->currentText().toStdString();
    EXPECT_FALSE(window.document().isModified()) << "and the scene is as it was";
}

// The preview takes the export's shape, with the safe areas outlined on request (and
// remembered); the line breaking is chosen in one box, the columns beside it.
TEST(Studio, ThePreviewHasTheExportsShapeAndItsSafeAreas)
{
    QSettings().remove(QStringLiteral("view"));
    studio::MainWindow window;
    window.resize(900, 700);
    window.show();
    window.document().edit([](scene::Scene& o) {
        o.width = 1080;
        o.height = 1920;
    });
    window.preview().rebuildNow();
    window.preview().setPlaying(false);
    const QRectF shown = window.preview().frameRect();
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_NEAR(shown.width() / shown.height(), 1080.0 / 1920, 0.02) << "a 9:16 export previews 9:16";

    auto* guides = window.findChild<QAction*>(QStringLiteral("safeAreas"));
    ASSERT_NE(guides, nullptr);
    EXPECT_FALSE(window.preview().showsSafeAreas());
    const QImage plain = window.preview().grab().toImage();
    guides->trigger();
    EXPECT_TRUE(window.preview().showsSafeAreas());
    const QImage outlined = window.preview().grab().toImage();
    // The title-safe outline's top edge, a twentieth of the frame in from its top.
    const QPointF edge = shown.center() - QPointF(0, shown.height() * 0.45);
    const double scale = plain.devicePixelRatio();
    const QPoint at((edge * scale).toPoint());
    bool changed = false;
    for (int dy = -2; dy <= 2; ++dy)
        changed = changed || plain.pixel(at + QPoint(0, dy)) != outlined.pixel(at + QPoint(0, dy));
    EXPECT_TRUE(changed) << "the outline is drawn over the frame";
    EXPECT_TRUE(QSettings().value("view/safeAreas").toBool()) << "and remembered";
    guides->trigger();

    auto* mode = child<QComboBox>(window.settings(), "wrapMode");
    auto* columns = child<QSpinBox>(window.settings(), "wrap");
    EXPECT_EQ(mode->currentIndex(), 0) << "broken to the frame's width by default";
    EXPECT_FALSE(columns->isEnabled());
    mode->activated(2);
    EXPECT_TRUE(window.document().scene().linesAsWritten);
    mode->activated(1);
    EXPECT_EQ(window.document().scene().wrapColumns, columns->value());
    EXPECT_FALSE(window.document().scene().linesAsWritten);
    EXPECT_TRUE(columns->isEnabled());
}

// The frame's shape is the scene's, chosen in the settings and previewed as it is
// exported; a preset chosen there gives the frame too.
TEST(Studio, TheFrameShapeIsTheScenes)
{
    studio::MainWindow window;
    window.resize(900, 700);
    window.show();
    auto* shape = child<QComboBox>(window.settings(), "shape");
    const int upright = shape->findText(QStringLiteral("Upright, 9:16 (1080 × 1920)"));
    ASSERT_GE(upright, 0);
    shape->activated(upright);
    EXPECT_EQ(window.document().scene().width, 1080);
    EXPECT_EQ(window.document().scene().height, 1920);
    window.preview().rebuildNow();
    const QRectF shown = window.preview().frameRect();
    EXPECT_NEAR(shown.width() / shown.height(), 9.0 / 16, 0.02) << "previewed upright";
    studio::ExportDialog* dialog = window.exportDialog();
    EXPECT_EQ(child<QSpinBox>(*dialog, "height")->value(), 1920) << "the export takes the scene's shape";
    dialog->close();
    child<QSpinBox>(window.settings(), "frameWidth")->setValue(1000);
    EXPECT_EQ(shape->currentIndex(), shape->count() - 1) << "its own size";
    auto* madeFor = child<QComboBox>(window.settings(), "madeFor");
    madeFor->activated(madeFor->findText(QStringLiteral("Instagram portrait post")));
    EXPECT_EQ(window.document().scene().preset, "instagram-portrait");
    EXPECT_EQ(shape->currentText(), "Portrait, 4:5 (1080 × 1350)");
    window.document().undoStack().undo();
    EXPECT_EQ(window.document().scene().width, 1000);
}

// A preset chosen in the export dialog gives the dialog its frame and the scene its name
// (one undo step); with the guides on, the preview shades the zones the platform covers.
TEST(Studio, APresetSetsTheFrameAndShowsWhatItCovers)
{
    QSettings().remove(QStringLiteral("view"));
    studio::MainWindow window;
    window.resize(900, 700);
    window.show();
    studio::ExportDialog* dialog = window.exportDialog();
    auto* madeFor = child<QComboBox>(*dialog, "preset");
    const int shorts = madeFor->findText(QStringLiteral("YouTube Shorts"));
    ASSERT_GT(shorts, 0);
    madeFor->setCurrentIndex(shorts);
    madeFor->activated(shorts);
    EXPECT_EQ(child<QSpinBox>(*dialog, "width")->value(), 1080);
    EXPECT_EQ(child<QSpinBox>(*dialog, "height")->value(), 1920);
    EXPECT_EQ(window.document().scene().preset, "shorts");
    EXPECT_EQ(window.document().scene().height, 1920);
    const QStringList arguments = studio::Exporter::arguments("s.json", dialog->settings());
    EXPECT_TRUE(arguments.contains("1080x1920")) << arguments.join(' ').toStdString();
    dialog->close();

    window.preview().rebuildNow();
    window.preview().setPlaying(false);
    const QRectF shown = window.preview().frameRect();
    const QImage plain = window.preview().grab().toImage();
    window.findChild<QAction*>(QStringLiteral("safeAreas"))->trigger();
    const QImage guided = window.preview().grab().toImage();
    const double scale = plain.devicePixelRatio();
    const auto redder = [&](QPointF at) {
        const QPoint p = (at * scale).toPoint();
        return qRed(guided.pixel(p)) - qBlue(guided.pixel(p)) > qRed(plain.pixel(p)) - qBlue(plain.pixel(p)) + 20;
    };
    // (Away from the safe areas' outlines, at 5% and 3.5% in from the edges.)
    EXPECT_TRUE(redder(shown.topLeft() + QPointF(shown.width() * 0.3, shown.height() * 0.9))) << "the foot's zone";
    EXPECT_TRUE(redder(shown.topLeft() + QPointF(shown.width() * 0.9, shown.height() * 0.3))) << "the right edge's";
    EXPECT_FALSE(redder(shown.topLeft() + QPointF(shown.width() * 0.3, shown.height() * 0.3))) << "the free part";
    window.findChild<QAction*>(QStringLiteral("safeAreas"))->trigger();

    window.document().undoStack().undo();
    EXPECT_EQ(window.document().scene().preset, "");
}

// Left and Right step the paused preview a frame at a time, within the opening; Tab leaves
// the text editor; the greeting about the built-in story goes once the text is one's own;
// long lines wrap on screen only.
// The preview by keyboard, as in a video editor: L plays, K pauses, J goes back a
// second, End and Home go to the ends; F11 shows it alone and Escape brings the window
// back; File ▸ Revert goes back to the saved scene once the user agrees.
TEST(Studio, ThePreviewAnswersTheEditorsKeys)
{
    QTemporaryDir dir;
    studio::MainWindow window;
    makeQuick(window.document());
    window.show();
    window.activateWindow();
    window.preview().rebuildNow();
    window.preview().setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.preview().hasFocus(); }));
    const auto key = [&](Qt::Key k) { QTest::keyClick(&window.preview(), k); };
    key(Qt::Key_K);
    EXPECT_FALSE(window.preview().isPlaying());
    key(Qt::Key_L);
    EXPECT_TRUE(window.preview().isPlaying());
    key(Qt::Key_K);
    key(Qt::Key_End);
    EXPECT_NEAR(window.preview().seconds(), window.preview().totalSeconds(), 0.05);
    const double end = window.preview().seconds();
    key(Qt::Key_J);
    EXPECT_NEAR(window.preview().seconds(), end - 1, 0.05);
    key(Qt::Key_Home);
    EXPECT_NEAR(window.preview().seconds(), 0, 1e-9);

    key(Qt::Key_F11);
    EXPECT_FALSE(window.editor().isVisible()) << "the preview alone";
    EXPECT_TRUE(window.preview().isVisible());
    key(Qt::Key_F11);
    EXPECT_TRUE(window.editor().isVisible()) << "F11 again: the window as it was";
    key(Qt::Key_F11);
    key(Qt::Key_Space);
    EXPECT_TRUE(window.preview().isPlaying()) << "the menus' keys work with the menu bar hidden";
    key(Qt::Key_Escape);
    EXPECT_TRUE(window.editor().isVisible()) << "Escape: the window as it was";

    const QString path = dir.filePath("saved.trelvin.json");
    ASSERT_TRUE(window.saveTo(path));
    auto* revert = window.findChild<QAction*>(QStringLiteral("revert"));
    ASSERT_NE(revert, nullptr);
    EXPECT_FALSE(revert->isEnabled()) << "nothing to revert";
    window.editor().setPlainText("changed words");
    EXPECT_TRUE(revert->isEnabled());
    bool agreed = false;
    window.askToRevert = [&] { return agreed; };
    revert->trigger();
    EXPECT_EQ(window.editor().toPlainText(), "changed words") << "not without a yes";
    agreed = true;
    revert->trigger();
    EXPECT_NE(window.editor().toPlainText(), "changed words");
    EXPECT_FALSE(window.document().isModified());
}

TEST(Studio, FrameSteppingTabAndTheGreeting)
{
    studio::MainWindow window;
    makeQuick(window.document());
    window.show();
    window.preview().rebuildNow();
    ASSERT_NE(window.preview().composer(), nullptr);
    window.preview().seek(1.0);
    const int64_t at = window.preview().frameIndex();
    auto* next = window.findChild<QAction*>(QStringLiteral("nextFrame"));
    auto* previous = window.findChild<QAction*>(QStringLiteral("previousFrame"));
    ASSERT_NE(next, nullptr);
    ASSERT_NE(previous, nullptr);
    next->trigger();
    EXPECT_FALSE(window.preview().isPlaying()) << "stepping pauses";
    EXPECT_EQ(window.preview().frameIndex(), at + 1);
    previous->trigger();
    previous->trigger();
    EXPECT_EQ(window.preview().frameIndex(), at - 1);
    window.preview().seek(0);
    previous->trigger();
    EXPECT_EQ(window.preview().frameIndex(), 0) << "not before the first frame";

    EXPECT_TRUE(window.statusBar()->currentMessage().contains("built-in story"));
    window.editor().setFocus();
    QTest::keyClicks(&window.editor(), "My own words");
    EXPECT_FALSE(window.statusBar()->currentMessage().contains("built-in story"));
    window.preview().rebuildNow();
    window.preview().setPlaying(false);
    const int64_t shown = window.preview().frameIndex();
    const int cursor = window.editor().textCursor().position();
    QTest::keyClick(&window.editor(), Qt::Key_Left);
    EXPECT_EQ(window.editor().textCursor().position(), cursor - 1) << "in the text, Left moves the cursor";
    EXPECT_EQ(window.preview().frameIndex(), shown) << "and not the preview";
    QTest::keyClick(&window.editor(), Qt::Key_Tab);
    EXPECT_FALSE(window.editor().toPlainText().contains('\t')) << "Tab is not typed into the text";
    EXPECT_EQ(window.editor().lineWrapMode(), QPlainTextEdit::WidgetWidth);
    // Nor into any box of lines among the settings: Tab goes on to the next control.
    for (const char* name : {"intro", "title", "headings"}) {
        SCOPED_TRACE(name);
        auto* box = window.findChild<QPlainTextEdit*>(QString::fromLatin1(name));
        ASSERT_NE(box, nullptr);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Tab);
        EXPECT_FALSE(box->toPlainText().contains('\t'));
        EXPECT_FALSE(box->hasFocus()) << "the focus moved on";
    }
}

// A text file dropped on the text puts its words where it falls, not its address; dropped
// on the window it takes the text's place once the user says so, and Undo takes it back.
TEST(Studio, ADroppedTextFileIsReadNotNamed)
{
    studio::MainWindow window;
    window.show();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("dropped.txt"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Words from a file");
    }
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    window.editor().setPlainText(QStringLiteral("Before after"));
    QTextCursor at(window.editor().document());
    at.setPosition(7);
    const QPoint point = window.editor().cursorRect(at).center();
    QDragEnterEvent enter(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.editor().viewport(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.editor().viewport(), &drop);
    EXPECT_EQ(window.editor().toPlainText(), QStringLiteral("Before Words from a fileafter"));
    EXPECT_FALSE(window.editor().toPlainText().contains(QStringLiteral("file:")));

    // On the window: asked first; refused, nothing changes; allowed, the text is the file's.
    int asked = 0;
    bool allow = false;
    window.askReplaceText = [&](const QString& name) {
        ++asked;
        EXPECT_EQ(name, QStringLiteral("dropped.txt"));
        return allow;
    };
    const QString before = window.editor().toPlainText();
    const auto dropOnWindow = [&] {
        QDragEnterEvent entering(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&window, &entering);
        QDropEvent dropping(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&window, &dropping);
    };
    dropOnWindow();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(window.editor().toPlainText(), before) << "refused: the text kept";
    allow = true;
    dropOnWindow();
    EXPECT_EQ(window.editor().toPlainText(), QStringLiteral("Words from a file"));
    auto* undo = window.findChild<QAction*>(QStringLiteral("undo"));
    ASSERT_NE(undo, nullptr);
    undo->trigger();
    EXPECT_EQ(window.editor().toPlainText(), before) << "Undo takes the dropped text back";
}

// A 5,000-word text pasted into the editor: the window's thread never spends more than a
// tenth of a second at a time (counted in its own processor time, so that a loaded machine
// does not count) while the paste is taken in and the preview comes to show it.
TEST(Studio, APastedLongTextNeverStallsTheWindow)
{
    studio::MainWindow window;
    window.show();
    window.preview().rebuildNow();
    QString words;
    for (int i = 1; i <= 5000; ++i)
        words += QStringLiteral("word%1").arg(i) + (i % 120 == 0 ? QStringLiteral("\n\n") : QStringLiteral(" "));
    words += QStringLiteral("theend");
    QGuiApplication::clipboard()->setText(words);
    window.editor().setFocus();
    window.editor().selectAll();

    const auto threadSeconds = [] {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
    };
    double last = threadSeconds(), longest = 0;
    QTimer beat;
    beat.setInterval(5);
    QObject::connect(&beat, &QTimer::timeout, [&] {
        const double now = threadSeconds();
        longest = std::max(longest, now - last);
        last = now;
    });
    beat.start();
    QTimer::singleShot(0, &window.editor(), &QPlainTextEdit::paste);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return window.preview().composer() != nullptr && !window.preview().isPreparing() &&
                   window.preview().composer()->settings().text.find("theend") != std::string::npos;
        },
        120000));
    QTest::qWait(200);  // a few frames of the long text drawn
    EXPECT_LT(longest, 0.1) << "the window's thread was busy " << longest * 1000 << " ms at a stretch";
    EXPECT_EQ(window.document().text(), words);
}

// Undo takes back the last change, whatever it was (the text or a setting), and the menu
// names it; a burst of typing or of one setting's changes is one step; Ctrl+Z typed in a
// settings box undoes the scene's last change too; undone back to the saved scene, the
// scene is unmodified.
// Each paste is an undo step of its own, never merged with the typing or the paste
// before; a control that sets several settings names its step after itself.
TEST(Studio, APasteIsAStepOfItsOwn)
{
    studio::MainWindow window;
    window.show();
    window.editor().setPlainText(QString());
    window.document().undoStack().clear();
    QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));
    window.editor().setFocus();
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(&window.editor(), Qt::Key_V, Qt::ControlModifier);
        if (i < 2)
            QTest::keyClick(&window.editor(), Qt::Key_Return);
    }
    ASSERT_EQ(window.editor().toPlainText(), "pasted\npasted\npasted");
    auto& undo = window.document().undoStack();
    EXPECT_EQ(undo.undoText(), "Paste");
    undo.undo();
    EXPECT_EQ(window.editor().toPlainText(), "pasted\npasted\n") << "only the last paste taken back";
    undo.undo();
    EXPECT_EQ(undo.undoText(), "Paste");
    undo.undo();
    EXPECT_EQ(window.editor().toPlainText(), "pasted\n");

    child<QCheckBox>(window.settings(), "fitSound")->setChecked(true);
    EXPECT_EQ(undo.undoText(), "Duration") << "named as its control's setting, not the speed it changes";

    // The title's colour shows that it follows the text's, until it is given its own.
    auto* asText = child<QCheckBox>(window.settings(), "titleAsText");
    EXPECT_TRUE(asText->isChecked());
    asText->setChecked(false);
    EXPECT_EQ(window.document().scene().titleRgb, window.document().scene().colorRgb) << "keeps the colour it had";
    window.document().edit([](scene::Scene& o) { o.colorRgb = 0x00FF00; });
    EXPECT_NE(window.document().scene().titleRgb, 0x00FF00u) << "no longer follows";
    asText->setChecked(true);
    EXPECT_FALSE(window.document().scene().titleRgb.has_value());
}

TEST(Studio, UndoTakesBackTextAndSettingsInTheirOrder)
{
    studio::MainWindow window;
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto* undo = window.findChild<QAction*>(QStringLiteral("undo"));
    auto* redo = window.findChild<QAction*>(QStringLiteral("redo"));
    auto* angle = child<QSpinBox>(window.settings(), "angle");
    ASSERT_TRUE(undo && redo && angle);
    const QString story = window.document().text();
    const int angleBefore = angle->value();
    EXPECT_FALSE(undo->isEnabled()) << "nothing to undo in a new scene";

    window.editor().setPlainText(QStringLiteral("A tale of my own\n"));
    for (int value = angleBefore + 1; value <= 50; ++value)  // a drag
        angle->setValue(value);
    EXPECT_EQ(undo->text(), "&Undo Angle");
    undo->trigger();
    EXPECT_EQ(window.document().scene().angleDeg, angleBefore) << "the whole drag in one step";
    EXPECT_EQ(angle->value(), angleBefore);
    EXPECT_EQ(window.document().text(), "A tale of my own\n") << "the text stays";
    EXPECT_EQ(undo->text(), "&Undo Typing");
    undo->trigger();
    EXPECT_EQ(window.document().text(), story);
    EXPECT_EQ(window.editor().toPlainText(), story);
    EXPECT_FALSE(window.document().isModified()) << "back to the scene as it began";
    redo->trigger();
    redo->trigger();
    EXPECT_EQ(window.editor().toPlainText(), "A tale of my own\n");
    EXPECT_EQ(angle->value(), 50);

    window.editor().setFocus();
    window.editor().moveCursor(QTextCursor::End);
    QTest::keyClicks(&window.editor(), "The end.");
    undo->trigger();
    EXPECT_EQ(window.editor().toPlainText(), "A tale of my own\n") << "the burst of typing in one step";

    auto* headings = child<QPlainTextEdit>(window.settings(), "headings");
    headings->setFocus();
    QTest::keyClicks(headings, "Part One");
    QTest::keySequence(headings, QKeySequence(QKeySequence::Undo));
    EXPECT_TRUE(window.document().scene().headings.lines.empty());
    EXPECT_EQ(headings->toPlainText(), "");
    QTest::keySequence(headings, redo->shortcut());
    EXPECT_EQ(headings->toPlainText(), "Part One");
    EXPECT_EQ(window.document().scene().angleDeg, 50) << "undo went back one step at a time";
}

// File ▸ New offers its starting scenes: each opens with its shape and its own sample text
// (selected, so that typing replaces it), the transparent one without a picture, and the
// built-in story among them; the dialog itself lists them all with what each is for.
TEST(Studio, NewScenesStartFromSomethingUseful)
{
    studio::MainWindow window;
    window.show();
    const auto dialogChooser = window.askStarter;
    struct Expected {
        const char* name;
        int width, height;
        bool picture;
    };
    for (const Expected& expected : {Expected{"Opening, 16:9", 1920, 1080, true},
                                     Expected{"Vertical short, 9:16", 1080, 1920, true},
                                     Expected{"Transparent overlay", 1920, 1080, false}}) {
        SCOPED_TRACE(expected.name);
        const auto all = studio::starters();
        const auto found = std::find_if(all.begin(), all.end(), [&](const auto& s) { return s.name == expected.name; });
        ASSERT_NE(found, all.end());
        window.askStarter = [&] { return int(found - all.begin()); };
        window.newScene();
        const scene::Scene& o = window.document().scene();
        EXPECT_EQ(o.width, expected.width);
        EXPECT_EQ(o.height, expected.height);
        EXPECT_EQ(o.noPicture, !expected.picture);
        EXPECT_NE(window.document().text(), studio::builtInStory());
        EXPECT_EQ(window.editor().textCursor().selectedText().size(), window.document().text().size());
        EXPECT_FALSE(window.document().isModified());
        window.preview().rebuildNow();
        EXPECT_TRUE(window.preview().problem().isEmpty()) << window.preview().problem().toStdString();
        EXPECT_TRUE(window.preview().warning().isEmpty()) << window.preview().warning().toStdString();
    }
    EXPECT_EQ(window.document().scene().title.text, "");

    window.askStarter = dialogChooser;
    QTimer::singleShot(0, &window, [&] {
        auto* dialog = window.findChild<QDialog*>(QStringLiteral("newScene"));
        auto* list = dialog ? dialog->findChild<QListWidget*>(QStringLiteral("starters")) : nullptr;
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->count(), int(studio::starters().size()));
        list->setCurrentRow(1);
        dialog->accept();
    });
    window.newScene();
    EXPECT_EQ(window.document().scene().height, 1920) << "the dialog's choice";
}

// With the pass fitted to the sound, the greyed speed shows the speed the pass moves at,
// and the duration the sound's length.
TEST(Studio, AFittedPassShowsItsSpeedAndTheSoundsLength)
{
    if (QStandardPaths::findExecutable("ffmpeg").isEmpty())
        GTEST_SKIP() << "no ffmpeg to make a sound with";
    QTemporaryDir dir;
    const QString sound = dir.filePath("tune.wav");
    ASSERT_EQ(QProcess::execute("ffmpeg", {"-v", "error", "-f", "lavfi", "-i", "sine=frequency=440:duration=12",
                                           sound}),
              0);
    studio::MainWindow window;
    makeQuick(window.document());
    window.openFile(sound);
    auto* speed = child<QDoubleSpinBox>(window.settings(), "speed");
    auto* duration = child<QDoubleSpinBox>(window.settings(), "duration");
    auto* fitSound = child<QCheckBox>(window.settings(), "fitSound");
    ASSERT_TRUE(speed && duration && fitSound);
    fitSound->setChecked(true);
    window.preview().rebuildNow();
    EXPECT_FALSE(speed->isEnabled());
    EXPECT_NEAR(speed->value(), window.preview().speedUsed(), 0.001);
    EXPECT_GT(std::abs(speed->value() - 4), 0.01) << "not the scene's own speed";
    EXPECT_NEAR(duration->value(), 12, 0.05);
    EXPECT_TRUE(fitSound->text().contains("12.0 s")) << fitSound->text().toStdString();
    EXPECT_NEAR(window.preview().totalSeconds(), 12, 0.1);
    const auto* pace = child<QLabel>(window.settings(), "pace");
    EXPECT_TRUE(pace->text().contains("lasts 12.0 s")) << pace->text().toStdString();
    EXPECT_TRUE(pace->text().contains("lines a second")) << "the speed as people think of it";
    fitSound->setChecked(false);
    window.preview().rebuildNow();
    EXPECT_TRUE(speed->isEnabled());
    EXPECT_NEAR(speed->value(), 4, 1e-9);
}

// What the renderer says of the scene stands under the setting it concerns, and goes once
// the scene is mended: a picture that cannot be read, a line too long to keep the letters'
// size, characters that no installed font has.
TEST(Studio, NotesStandNextToTheirSettings)
{
    QTemporaryDir dir;
    const QString bogus = fileWith(dir, "sky.png", "not a picture");
    studio::MainWindow window;
    makeQuick(window.document());
    window.show();
    const auto note = [&](const char* concern) {
        return child<QLabel>(window.settings(), (std::string("note-") + concern).c_str());
    };
    window.document().edit([&](scene::Scene& o) { o.pictureFile = bogus.toStdString(); });
    window.preview().rebuildNow();
    EXPECT_TRUE(window.preview().problem().isEmpty()) << "the rest is shown";
    EXPECT_TRUE(note("picture")->isVisible());
    EXPECT_TRUE(note("picture")->text().contains("sky.png")) << note("picture")->text().toStdString();

    window.document().edit([&](scene::Scene& o) {
        o.pictureFile.reset();
        o.linesAsWritten = true;
    });
    window.document().setText(QString(QStringLiteral("a very long line of words ")).repeated(12) +
                              QString::fromUcs4(U"\U0010FFFD"));
    window.preview().rebuildNow();
    EXPECT_FALSE(note("picture")->isVisible());
    EXPECT_TRUE(note("text")->isVisible());
    EXPECT_TRUE(note("text")->text().contains("Break lines")) << note("text")->text().toStdString();
    EXPECT_TRUE(note("font")->isVisible());
    EXPECT_TRUE(note("font")->text().contains("U+10FFFD")) << note("font")->text().toStdString();
    EXPECT_FALSE(note("font")->text().contains("--")) << "in the studio's words, not the renderer's options";

    // A pass too fast to read is said under Duration, with one that reads.
    window.document().edit([&](scene::Scene& o) { o.linesAsWritten = false; });
    window.document().setText(QString(QStringLiteral("A story told in a hurry, line after line of it.\n")).repeated(30));
    window.preview().rebuildNow();
    EXPECT_TRUE(note("duration")->isVisible());
    EXPECT_TRUE(note("duration")->text().contains("characters a second")) << note("duration")->text().toStdString();
    window.document().edit([&](scene::Scene& o) { o.speedPct = 0.05L; });
    window.preview().rebuildNow();
    EXPECT_FALSE(note("duration")->isVisible()) << note("duration")->text().toStdString();

    window.document().setText(QStringLiteral("Short and plain"));
    window.preview().rebuildNow();
    for (const char* concern : {"text", "font", "picture", "intro", "title", "sound", "duration"})
        EXPECT_FALSE(note(concern)->isVisible()) << concern;
}

// The preview's sound is shaped as the export's: its gain, faded in from where it starts
// and out over the picture's fade.
TEST(Studio, ThePreviewsSoundIsShapedAsTheExports)
{
    const studio::SoundShape shape{0.5, 2, 1, 9, 1};
    const std::pair<double, double> rows[] = {{0, 0}, {2, 0}, {2.5, 0.25}, {3, 0.5}, {8.9, 0.5}, {9.5, 0.25}, {10, 0}};
    for (const auto& [seconds, factor] : rows)
        EXPECT_NEAR(shape.at(seconds), factor, 1e-9) << seconds;

    if (QStandardPaths::findExecutable("ffmpeg").isEmpty())
        GTEST_SKIP() << "no ffmpeg to make a sound with";
    QTemporaryDir dir;
    const QString sound = dir.filePath("hum.wav");
    ASSERT_EQ(QProcess::execute("ffmpeg", {"-v", "error", "-f", "lavfi", "-i", "sine=frequency=220:duration=6", sound}), 0);
    studio::MainWindow window;
    makeQuick(window.document());
    window.openFile(sound);
    window.document().edit([](scene::Scene& o) {
        o.audioOffsetSeconds = 0.5;
        o.audioFadeInSeconds = 1;
        o.audioVolumeDb = -6;
        o.fadeOutSeconds = 1;
        o.duration = 4;
    });
    window.preview().rebuildNow();
    const studio::SoundShape& made = window.preview().sound().shape();
    EXPECT_NEAR(made.gain, 0.501, 0.001);
    EXPECT_EQ(made.fadeInStart, 0.5) << "from where the sound starts";
    EXPECT_EQ(made.fadeInSeconds, 1);
    EXPECT_NEAR(made.fadeOutSeconds, 1, 0.05) << "the picture's fade";
    EXPECT_NEAR(made.fadeOutStart + made.fadeOutSeconds, window.preview().totalSeconds(), 1e-6) << "at the end";
}

// The sound's loudness is drawn under the timeline: a sound quiet for 2 s and then loud
// shows small, then large peaks, placed at its offset; without a sound there is no waveform.
TEST(Studio, TheSoundsWaveformLiesUnderTheTimeline)
{
    if (QStandardPaths::findExecutable("ffmpeg").isEmpty())
        GTEST_SKIP() << "no ffmpeg to make a sound with";
    QTemporaryDir dir;
    const QString sound = dir.filePath("swell.wav");
    ASSERT_EQ(QProcess::execute("ffmpeg", {"-v", "error", "-f", "lavfi", "-i",
                                           "aevalsrc=if(lt(t\\,2)\\,0.05\\,0.9)*sin(2*PI*220*t):d=6", sound}),
              0);
    studio::MainWindow window;
    makeQuick(window.document());
    window.show();
    auto* waveform = child<QWidget>(window, "waveform");
    ASSERT_NE(waveform, nullptr);
    window.preview().rebuildNow();
    EXPECT_FALSE(waveform->isVisible()) << "no sound, no waveform";
    window.openFile(sound);
    window.document().edit([](scene::Scene& o) {
        o.durationFromSound = true;
        o.audioOffsetSeconds = 1;
    });
    window.preview().rebuildNow();
    ASSERT_NE(window.preview().soundPeaks(), nullptr);
    const std::vector<uint8_t>& peaks = *window.preview().soundPeaks();
    ASSERT_NEAR(double(peaks.size()) * studio::Preview::kPeakSeconds, 6, 0.05);
    const auto at = [&](double seconds) { return int(peaks[size_t(seconds / studio::Preview::kPeakSeconds)]); };
    EXPECT_NEAR(at(1.0), 0.05 * 255, 4);
    EXPECT_NEAR(at(4.0), 0.9 * 255, 6);
    EXPECT_TRUE(waveform->isVisible());

    // Drawn: nothing in the first second (before the sound starts), short strokes while it is
    // quiet, tall ones once it swells.
    window.preview().setPlaying(false);
    window.preview().seek(window.preview().totalSeconds());  // the playhead out of the way
    const QImage drawn = waveform->grab().toImage();
    const auto reach = [&](double seconds) {
        const int x = int(seconds / window.preview().totalSeconds() * drawn.width());
        int inked = 0;
        for (int y = 0; y < drawn.height(); ++y)
            inked += drawn.pixel(x, y) != drawn.pixel(x, 0) ? 1 : 0;
        return inked;
    };
    EXPECT_EQ(reach(0.5), 0);
    EXPECT_GT(reach(2.0), 0);
    EXPECT_GT(reach(5.0), 4 * reach(2.0));
}

namespace {

// A sine tone of `seconds` as a WAV file in `dir`, made by ffmpeg; empty without ffmpeg.
QString toneFile(const QTemporaryDir& dir, int seconds)
{
    const QString path = dir.filePath(QStringLiteral("tone%1.wav").arg(seconds));
    if (QStandardPaths::findExecutable("ffmpeg").isEmpty() ||
        QProcess::execute("ffmpeg", {"-v", "error", "-f", "lavfi", "-i",
                                     QStringLiteral("sine=frequency=330:duration=%1").arg(seconds), path}) != 0)
        return {};
    return path;
}

} // namespace

// Without a sound output (no sound server here), the preview plays on, silent, and says
// so once however many sounds are opened.
TEST(Studio, WithoutASoundOutputThePreviewIsSilentAndSaysSoOnce)
{
    if (studio::PreviewSound::outputAvailable())
        GTEST_SKIP() << "this desktop has a sound output";
    QTemporaryDir dir;
    const QString first = toneFile(dir, 3), second = toneFile(dir, 4);
    if (first.isEmpty() || second.isEmpty())
        GTEST_SKIP() << "no ffmpeg to make a sound with";
    studio::MainWindow window;
    makeQuick(window.document());
    QSignalSpy said(&window.preview().sound(), &studio::PreviewSound::silent);
    window.openFile(first);
    window.preview().rebuildNow();
    EXPECT_TRUE(window.statusBar()->currentMessage().contains("silent")) << window.statusBar()->currentMessage().toStdString();
    window.openFile(second);
    window.preview().rebuildNow();
    EXPECT_EQ(said.size(), 1);
    ASSERT_NE(window.preview().composer(), nullptr);
    const double before = window.preview().seconds();
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.preview().seconds() > before + 0.2; }, 20000)) << "it plays";
}

// With a sound server (started by tests/studio/sound_test.sh, with a null sink), the
// sound plays along and the timeline keeps to it: over 40 s of play and after ten seeks,
// the timeline's clock and the sound's position part by less than 50 ms.
TEST(StudioSound, TheTimelineKeepsToTheSound)
{
    if (qEnvironmentVariableIsEmpty("TRELVIN_SOUND_SERVER"))
        GTEST_SKIP() << "run by sound_test.sh, which starts a sound server";
    ASSERT_TRUE(studio::PreviewSound::outputAvailable()) << "the sound server has no output";
    QTemporaryDir dir;
    const QString tone = toneFile(dir, 50);
    ASSERT_FALSE(tone.isEmpty());
    studio::MainWindow window;
    makeQuick(window.document());
    window.openFile(tone);
    window.document().edit([](scene::Scene& o) {
        o.durationFromSound = true;
        o.audioOffsetSeconds = 0.5;
    });
    window.preview().rebuildNow();
    ASSERT_NEAR(window.preview().totalSeconds(), 50.5, 0.1);
    studio::Preview& preview = window.preview();
    studio::PreviewSound& sound = preview.sound();
    preview.setPlaying(true);
    preview.seek(0);

    // Samples the drift every 20 ms for `seconds`. A drift holds over many samples; one
    // sample read late by a loaded machine is no drift: the 95th percentile is what is
    // held to 50 ms, and the largest to 250 ms (a gross loss of sync).
    int samples = 0;
    struct Drift {
        double typical = 0, worst = 0;
    };
    const auto watch = [&](double seconds) {
        std::vector<double> seen;
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < seconds * 1000) {
            QTest::qWait(20);
            if (const auto heard = sound.timelineSeconds()) {
                seen.push_back(std::abs(preview.clockSeconds() - *heard));
                ++samples;
            }
        }
        Drift drift;
        if (seen.empty())
            return drift;
        std::sort(seen.begin(), seen.end());
        drift.typical = seen[std::min(seen.size() - 1, seen.size() * 95 / 100)];
        drift.worst = seen.back();
        return drift;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return sound.timelineSeconds().has_value(); }, 10000)) << "the sound is heard";
    const Drift playing = watch(40);
    EXPECT_GT(samples, 1000) << "heard through the play";
    Drift seeking;
    for (const double to : {3.0, 27.5, 0.2, 38.0, 12.25, 0.0, 33.0, 8.0, 20.0, 30.0}) {
        preview.seek(to);
        ASSERT_TRUE(QTest::qWaitFor([&] { return sound.timelineSeconds().has_value(); }, 10000)) << "after a seek to " << to;
        EXPECT_NEAR(preview.clockSeconds(), to, 2.0) << "the seek holds";
        const Drift after = watch(1.5);
        seeking.typical = std::max(seeking.typical, after.typical);
        seeking.worst = std::max(seeking.worst, after.worst);
    }
    std::printf("drift (95th percentile / largest): %.1f / %.1f ms over 40 s of play, %.1f / %.1f ms after ten seeks "
                "(%d samples)\n",
                playing.typical * 1000, playing.worst * 1000, seeking.typical * 1000, seeking.worst * 1000, samples);
    EXPECT_LT(playing.typical, 0.05);
    EXPECT_LT(seeking.typical, 0.05);
    EXPECT_LT(playing.worst, 0.25);
    EXPECT_LT(seeking.worst, 0.25);
}

namespace {

// The focusable controls under `root` in the accessible tree that a screen reader would
// read with no name, each as its role and object name.
QStringList unnamedControls(QAccessibleInterface* root)
{
    QStringList unnamed;
    if (root == nullptr)
        return unnamed;
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface* child = root->child(i);
        if (child == nullptr)
            continue;
        const QAccessible::State state = child->state();
        const bool shown = !state.invisible && !state.offscreen;
        if (shown && state.focusable && child->text(QAccessible::Name).trimmed().isEmpty()) {
            QObject* object = child->object();
            unnamed << QStringLiteral("%1 %2 (%3)")
                           .arg(int(child->role()))
                           .arg(object ? object->objectName() : QString())
                           .arg(object ? QString::fromLatin1(object->metaObject()->className()) +
                                             (object->parent() ? QStringLiteral(" in ") + object->parent()->objectName() + QLatin1Char(' ') +
                                                                     QString::fromLatin1(object->parent()->metaObject()->className())
                                                               : QString())
                                       : QString());
        }
        if (shown)
            unnamed << unnamedControls(child);
    }
    return unnamed;
}

} // namespace

// Every control a screen reader reaches in the window and the export dialog has a name;
// the colour buttons say their colour, the file rows' Choose… and Clear say which file.
TEST(Studio, EveryControlHasAnAccessibleName)
{
    studio::MainWindow window;
    window.resize(1366, 768);
    window.show();
    window.preview().rebuildNow();
    const QStringList unnamed = unnamedControls(QAccessible::queryAccessibleInterface(&window));
    EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join('\n').toStdString();
    window.document().edit([](scene::Scene& o) { o.colorRgb = 0xFFD700; });
    const auto* colour = child<QPushButton>(window.settings(), "The text's colour");
    EXPECT_EQ(colour->accessibleName(), "The text's colour: gold, #FFD700");
    window.document().edit([](scene::Scene& o) { o.colorRgb = 0xFFD702; });
    EXPECT_EQ(colour->accessibleName(), "The text's colour: close to gold, #FFD702");
    QStringList fileButtons;
    for (const QPushButton* button : window.settings().findChildren<QPushButton*>())
        if (button->text() == "Choose…" || button->text() == "Clear")
            fileButtons << button->accessibleName();
    EXPECT_GE(fileButtons.size(), 6);
    EXPECT_EQ(fileButtons.removeDuplicates(), 0) << "each Choose… and Clear says which file";
    window.preview().setPlaying(false);
    EXPECT_TRUE(window.preview().accessibleDescription().startsWith("Paused at 0:0")) << window.preview().accessibleDescription().toStdString();
    studio::ExportDialog* dialog = window.exportDialog();
    const QStringList unnamedThere = unnamedControls(QAccessible::queryAccessibleInterface(dialog));
    EXPECT_TRUE(unnamedThere.isEmpty()) << unnamedThere.join('\n').toStdString();
    dialog->close();
}

// The words a window shows: labels, buttons, groups, the items of its lists, its menus,
// every tooltip, and what a screen reader is told (fonts' names left out).
QStringList shownWords(QWidget& window)
{
    QStringList words;
    const auto add = [&](const QString& text) {
        if (!text.isEmpty())
            words << text;
    };
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (qobject_cast<QFontComboBox*>(w) || qobject_cast<QFontComboBox*>(w->parentWidget()))
            continue;
        add(w->toolTip());
        add(w->accessibleName());
        add(w->accessibleDescription());
        if (auto* label = qobject_cast<QLabel*>(w))
            add(label->text());
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            add(button->text());
        else if (auto* group = qobject_cast<QGroupBox*>(w))
            add(group->title());
        else if (auto* box = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < box->count(); ++i)
                add(box->itemText(i));
        else if (auto* spin = qobject_cast<QAbstractSpinBox*>(w))
            add(spin->property("suffix").toString());
    }
    for (QAction* action : window.findChildren<QAction*>())
        add(action->text());
    return words;
}

// The English left in `shown`: what the English window shows too, anywhere, with a word
// of three letters or more (names and codes aside), unless the language's translation
// says the same on purpose ("Text" in German).
QStringList leftInEnglish(const QStringList& english, const QStringList& shown, const QTranslator& translation)
{
    const auto onPurpose = [&](const QString& text) {
        QString lower = text;
        lower[0] = lower[0].toLower();
        for (const char* context : {"settings", "presets", "studio", "QObject", "studio::MainWindow", "studio::SettingsPanel",
                                    "studio::ExportDialog", "studio::Starters"})
            for (const QString& source : {text, lower})
                if (const QString said = translation.translate(context, source.toUtf8().constData());
                    !said.isEmpty() && (said == source || said == text))
                    return true;
        return false;
    };
    static const QRegularExpression kept(QStringLiteral(
        "--[a-z-]+|#[0-9A-F]{6}|[^ ]+\\.trelvin\\.json|\\b(Trelvin|Studio|YouTube|TikTok|Instagram|Reels|Shorts|DCI|GIF|PNG|MP4|WebM|MOV|ProRes|SRT|WebVTT|"
        "VP9|H\\.264|fps|Roboto|Black|MIT|Apache|License|Noto|Sans|Bold|Arial|Qt|kana|Hangul|Han|hans|hant|dpi|"
        "json|trelvin)\\b"));
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{3,}"));
    const QSet<QString> inEnglish(english.begin(), english.end());
    QStringList left;
    for (const QString& said : shown)
        if (inEnglish.contains(said) && QString(said).remove(kept).contains(word) && !onPurpose(said))
            left << said;
    left.removeDuplicates();
    return left;
}

// The window in German and in Arabic, from the translations the build makes: its title,
// menus, settings, tooltips and export dialog in the language, and the first start's
// sample opening too; in Arabic the layout mirrored, a colour's value kept in its own
// order. The editor sets each paragraph by its own direction, in any language.
TEST(Studio, TheWindowSpeaksGermanAndArabic)
{
    const QStringList folders{QStringLiteral(TRELVIN_TRANSLATIONS_DIR)};
    studio::installTranslations(QLocale(QStringLiteral("en_GB")), folders);
    QStringList english;
    QStringList englishExport;
    QString englishSample;
    // A colour with no name of its own, so that a button reads "close to ...".
    const auto offYellow = [](studio::MainWindow& window) {
        window.document().edit([](scene::Scene& o) { o.colorRgb = 0xFFFF01; });
    };
    {
        studio::MainWindow window;
        window.startWithSample();
        offYellow(window);
        english = shownWords(window);
        englishSample = window.editor().toPlainText();
        englishExport = shownWords(*window.exportDialog());
        window.exportDialog()->close();
    }
    struct Language {
        const char* locale;
        const char* untitled;
        const char* file;
        Qt::LayoutDirection direction;
    };
    for (const Language& language : {Language{"de_DE", "Unbenannt", "&Datei", Qt::LeftToRight},
                                     Language{"ar_EG", "بلا عنوان", "&ملف", Qt::RightToLeft}}) {
        SCOPED_TRACE(language.locale);
        ASSERT_TRUE(studio::installTranslations(QLocale(QString::fromLatin1(language.locale)), folders));
        studio::MainWindow window;
        window.show();
        EXPECT_TRUE(window.windowTitle().startsWith(QString::fromUtf8(language.untitled))) << window.windowTitle().toStdString();
        EXPECT_EQ(window.menuBar()->actions().value(0)->text(), QString::fromUtf8(language.file));
        EXPECT_EQ(window.layoutDirection(), language.direction);
        // Mirrored as a whole: the text, the preview and the settings in the reading order.
        const int text = window.editor().mapTo(&window, QPoint(0, 0)).x();
        const int preview = window.preview().mapTo(&window, QPoint(0, 0)).x();
        const int settings = window.settings().mapTo(&window, QPoint(0, 0)).x();
        if (language.direction == Qt::RightToLeft)
            EXPECT_TRUE(text > preview && preview > settings) << text << " " << preview << " " << settings;
        else
            EXPECT_TRUE(text < preview && preview < settings) << text << " " << preview << " " << settings;
        // (A colour button is named by its title, in the language.)
        const auto* colour = window.settings().findChild<QPushButton*>(
            QCoreApplication::translate("studio::SettingsPanel", "The text's colour"));
        ASSERT_NE(colour, nullptr);
        EXPECT_TRUE(colour->text().startsWith(QChar(0x2066))) << "isolated, so that # stays in front";
        EXPECT_FALSE(colour->accessibleName().contains(QStringLiteral("yellow"))) << "its name said in the language";
        EXPECT_TRUE(colour->accessibleName().contains(QStringLiteral("#FFFF00")));
        window.startWithSample();
        EXPECT_NE(window.editor().toPlainText(), englishSample) << "the sample opening in the language";
        EXPECT_EQ(window.editor().toPlainText(), window.document().text());
        offYellow(window);
        // (Said by pieces, which the comparison below cannot see whole.)
        EXPECT_FALSE(colour->accessibleName().contains(QStringLiteral("close to"))) << colour->accessibleName().toStdString();
        QTranslator translation;
        ASSERT_TRUE(translation.load(QLocale(QString::fromLatin1(language.locale)), QStringLiteral("trelvin_studio"),
                                     QStringLiteral("_"), folders.front()));
        const QStringList left = leftInEnglish(english, shownWords(window), translation);
        EXPECT_TRUE(left.isEmpty()) << "left in English:\n" << left.join('\n').toStdString();
        const QStringList leftThere = leftInEnglish(englishExport, shownWords(*window.exportDialog()), translation);
        EXPECT_TRUE(leftThere.isEmpty()) << "left in English in the export dialog:\n" << leftThere.join('\n').toStdString();
        window.exportDialog()->close();
    }
    ASSERT_FALSE(studio::installTranslations(QLocale(QStringLiteral("en_GB")), folders)) << "English needs none";
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);

    studio::MainWindow window;
    window.resize(900, 600);
    window.show();
    window.editor().setPlainText(QString::fromUtf8("שלום לכולם\nA line from the left"));
    QTextCursor hebrew(window.editor().document()->firstBlock());
    QTextCursor latin(window.editor().document()->lastBlock());
    const int middle = window.editor().viewport()->width() / 2;
    EXPECT_GT(window.editor().cursorRect(hebrew).x(), middle) << "a Hebrew paragraph starts on the right";
    EXPECT_LT(window.editor().cursorRect(latin).x(), middle);
}

// The control a key reaches: a box's own line of text stands for the box.
QWidget* controlOf(QWidget* focused)
{
    for (QWidget* w = focused; w != nullptr; w = w->parentWidget())
        if (qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w))
            return w;
    return focused;
}

// Walks `window` by Tab from the control with the focus until it comes back, then back by
// Shift+Tab, and checks that every control that takes the keyboard's focus is visited
// once, the same way back, in the order drawn: by `region` first (the parts of the window
// in the reading order), then down the rows, and along a row in the reading direction.
void expectTabWalksAsDrawn(QWidget& window, const std::function<int(QWidget*)>& region)
{
    QWidget* first = controlOf(QApplication::focusWidget());
    ASSERT_NE(first, nullptr);
    std::vector<QWidget*> forth;
    for (int i = 0; i < 400 && (forth.empty() || controlOf(QApplication::focusWidget()) != first); ++i) {
        forth.push_back(controlOf(QApplication::focusWidget()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    ASSERT_EQ(controlOf(QApplication::focusWidget()), first) << "Tab comes back to where it began";
    EXPECT_GT(forth.size(), 8u) << "Tab went round the controls";
    std::vector<QWidget*> back;
    do {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        back.push_back(controlOf(QApplication::focusWidget()));
    } while (back.size() < forth.size() + 2 && back.back() != first);
    std::reverse(back.begin(), back.end());
    EXPECT_EQ(back, forth) << "Shift+Tab walks the same controls back";

    std::set<QWidget*> once(forth.begin(), forth.end());
    EXPECT_EQ(once.size(), forth.size()) << "no control twice";
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (w->isVisibleTo(&window) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && w->focusProxy() == nullptr &&
            controlOf(w) == w && !qobject_cast<QScrollBar*>(w) && !w->inherits("QLineEdit")) {
            EXPECT_TRUE(once.count(w)) << "not reached: " << w->metaObject()->className() << " " << w->objectName().toStdString()
                                       << " " << w->accessibleName().toStdString();
        }
    }

    const bool rtl = window.layoutDirection() == Qt::RightToLeft;
    for (size_t i = 1; i < forth.size(); ++i) {
        QWidget* a = forth[i - 1];
        QWidget* b = forth[i];
        SCOPED_TRACE(a->objectName().toStdString() + " then " + b->objectName().toStdString());
        const QRect ra(a->mapTo(&window, QPoint(0, 0)), a->size());
        const QRect rb(b->mapTo(&window, QPoint(0, 0)), b->size());
        ASSERT_LE(region(a), region(b));
        if (region(a) != region(b) || a->isAncestorOf(b))
            continue;  // a scroll area, then what it holds
        const bool sameRow = rb.top() < ra.bottom() && ra.top() < rb.bottom();
        if (sameRow)
            EXPECT_TRUE(rtl ? rb.right() <= ra.left() : rb.left() >= ra.right()) << "along the row";
        else
            EXPECT_GE(rb.top(), ra.bottom()) << "down the rows";
    }
}

// Tab visits every control of the window once, in the order they are drawn (the text, the
// preview and its controls, then the settings from the top, each row from its start), and
// comes back to the text; Shift+Tab walks the same way back; neither edits anything. The
// export dialog the same, from its top down to its buttons.
TEST(Studio, TabVisitsEveryControlOnceInTheOrderDrawn)
{
    // Left to right again after the test, however it ends.
    struct Direction {
        ~Direction() { QApplication::setLayoutDirection(Qt::LeftToRight); }
    } restored;
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        SCOPED_TRACE(direction == Qt::LeftToRight ? "left to right" : "right to left");
        QApplication::setLayoutDirection(direction);
        studio::MainWindow window;
        window.resize(1280, 760);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.preview().setPlaying(false);
        window.editor().setFocus();
        QApplication::processEvents();
        expectTabWalksAsDrawn(window, [&](QWidget* w) {
            if (w == &window.editor())
                return 0;
            return window.settings().isAncestorOf(w) || qobject_cast<QScrollArea*>(w) ? 2 : 1;
        });
        EXPECT_FALSE(window.document().isModified()) << "nothing was edited on the way";

        studio::ExportDialog* dialog = window.exportDialog();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
        dialog->activateWindow();
        QApplication::processEvents();
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        ASSERT_EQ(QApplication::focusWidget()->window(), dialog) << "the dialog takes the focus";
        expectTabWalksAsDrawn(*dialog, [](QWidget*) { return 0; });
        dialog->close();
    }
}

// A menu's shortcut with a modifier (or a function key) works from every kind of field:
// none of them claims it for itself first. (The text's own Cut, Copy, Paste and Select
// All, and the keys without a modifier, which typing needs, are the fields'.) These are
// the key bindings of the offscreen platform; X11's own (a number field's Ctrl+E for the
// end of its line) are met by the real-window test of the keys.
TEST(Studio, MenuShortcutsWorkFromEveryField)
{
    studio::MainWindow window;
    window.show();
    std::vector<QWidget*> fields{&window.editor()};
    for (const char* name : {"speed", "frameWidth", "align", "headings", "font"}) {
        auto* field = window.findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(field, nullptr) << name;
        fields.push_back(field);
        if (auto* box = qobject_cast<QAbstractSpinBox*>(field))
            fields.push_back(box->findChild<QLineEdit*>());
        if (auto* box = qobject_cast<QComboBox*>(field); box && box->lineEdit())
            fields.push_back(box->lineEdit());
    }
    int checked = 0;
    for (QAction* menu : window.menuBar()->actions()) {
        for (QAction* action : menu->menu()->actions()) {
            for (const QKeySequence& keys : action->shortcuts()) {
                const QKeyCombination key = keys[0];
                const bool modified = key.keyboardModifiers() & (Qt::ControlModifier | Qt::AltModifier);
                const bool function = key.key() >= Qt::Key_F1 && key.key() <= Qt::Key_F35;
                if (action->shortcutContext() == Qt::WidgetShortcut || !(modified || function))
                    continue;
                for (QWidget* field : fields) {
                    QKeyEvent override(QEvent::ShortcutOverride, key.key(), key.keyboardModifiers());
                    override.ignore();
                    QApplication::sendEvent(field, &override);
                    EXPECT_FALSE(override.isAccepted()) << field->metaObject()->className() << " " << field->objectName().toStdString()
                                                        << " takes " << keys.toString().toStdString() << " ("
                                                        << action->text().toStdString() << ") for itself";
                    ++checked;
                }
            }
        }
    }
    EXPECT_GT(checked, 40) << "the menus' shortcuts were found";

    // F10 opens the menu bar, from the text as from anywhere.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.editor().setFocus();
    QTest::keyClick(&window.editor(), Qt::Key_F10);
    EXPECT_EQ(window.menuBar()->activeAction(), window.menuBar()->actions().value(0));
    QTest::keyClick(window.menuBar(), Qt::Key_Escape);
}

// A colour button whose colour does nothing now (no outline drawn) looks greyed, as the
// other controls do, not as bright as one that counts.
TEST(Studio, AnIdleColourButtonLooksGreyed)
{
    studio::MainWindow window;
    window.show();
    auto* colour = window.settings().findChild<QPushButton*>(QStringLiteral("The outline's colour"));
    ASSERT_NE(colour, nullptr);
    window.document().edit([](scene::Scene& o) { o.outlineRgb = 0xFF2000; });
    ASSERT_FALSE(colour->isEnabled()) << "no outline: its colour does nothing";
    QApplication::processEvents();
    const QRgb idle = colour->grab().toImage().pixel(colour->width() / 8, colour->height() / 2);
    window.document().edit([](scene::Scene& o) { o.outlinePct = 5; });
    ASSERT_TRUE(colour->isEnabled());
    QApplication::processEvents();
    const QRgb counting = colour->grab().toImage().pixel(colour->width() / 8, colour->height() / 2);
    // How far its channels stand apart: nothing for a grey.
    const auto spread = [](QRgb c) { return std::max({qRed(c), qGreen(c), qBlue(c)}) - std::min({qRed(c), qGreen(c), qBlue(c)}); };
    EXPECT_GT(qRed(counting), 2 * qGreen(counting)) << "red, where it counts";
    EXPECT_LT(spread(idle), spread(counting) * 0.7) << "greyer while idle";
}
