// Trelvin Studio's window: the text on one side, the live preview on the other with its
// timeline below, the settings in a dock, and the usual file commands.
#pragma once

#include <QMainWindow>
#include <QTextCursor>
#include <QMessageBox>

#include <functional>
#include <optional>

class QLabel;
class QMenu;
class QPlainTextEdit;
class QSlider;
class QToolButton;

namespace studio {

class Document;
class ExportDialog;
class Preview;
class SettingsPanel;

class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    MainWindow();
    ~MainWindow() override;

    Document& document() { return *m_document; }
    Preview& preview() { return *m_preview; }
    SettingsPanel& settings() { return *m_settings; }
    QPlainTextEdit& editor() { return *m_editor; }

    // Opens a scene, a text, a picture or a sound, as a drop of that file would.
    void openFile(const QString& path);
    bool openScene(const QString& path);
    bool saveTo(const QString& path);

    // Asks before unsaved changes are lost: true when it may go on.
    bool maybeSave();
    // The question, replaceable in tests.
    std::function<QMessageBox::StandardButton()> askToSave;
    // Where to save, replaceable in tests: a path or empty.
    std::function<QString()> askSavePath;
    // Messages, replaceable in tests.
    std::function<void(const QString&)> showError;
    // Which starting scene File ▸ New makes (an index into starters()), or -1 for none;
    // replaceable in tests.
    std::function<int()> askStarter;
    // Whether a dropped text file may take the place of the text there is, named by its
    // file's name; replaceable in tests.
    std::function<bool(const QString&)> askReplaceText;
    // A scene opened whose files are not where it says, given by their paths: the folder
    // to look for them in, or empty; replaceable in tests.
    std::function<QString(const QStringList&)> askWhereMissingAre;
    // Whether File ▸ Revert may drop the changes; replaceable in tests.
    std::function<bool()> askToRevert;

    QStringList recentFiles() const;

    // What the studio starts with when no scene is named: the first starter, in the
    // language of the translations installed, its text selected for the user to write over.
    void startWithSample();

public slots:
    void newScene();
    void openDialog();
    bool save();
    bool saveAs();
    ExportDialog* exportDialog();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QString builtInStoryMessage() const
    {
        return tr("The built-in story: type your own text on the left, or drop a file here.");
    }
    QString greeting() const
    {
        return tr("A sample opening: type your own text on the left, or drop a file here.");
    }
    void buildMenus();
    // A text file's words as the crawl takes them, or nothing (said) where it cannot.
    std::optional<QString> textOfFile(const QString& path);
    // Whether a file is read as a text when dropped (not a scene, a picture or a sound).
    bool isTextFile(const QString& path) const;
    // The words of a text file put into the editor as a step of their own: `cursor` (of
    // the editor's) replaced by them.
    void putFileText(QTextCursor cursor, const QString& text, const QString& fileName);
    QString m_textStep;  // what the editor's next change is called, where not Typing
    int chooseStarter();
    // Offers to find the files of the scene just opened that are not where it says.
    void findMissingFiles();
    void revert();
    // Pastes into the text as a step of its own.
    void pasteText();
    // The preview alone on the whole screen, or the window as it was.
    void setPreviewFullScreen(bool on);
    bool m_wasMaximized = false;
    bool m_dockWasShown = true;
    int m_newPreset = -1;  // the preset the New dialog chose last, or none
    void showText(const QString& text);
    void fitTheScreen();
    void updateTitle();
    void updateTime(double seconds, double total);
    void addRecent(const QString& path);
    void rebuildRecentMenu();
    QString lastFolder(const char* key) const;
    void rememberFolder(const char* key, const QString& file);

    Document* m_document;
    Preview* m_preview;
    SettingsPanel* m_settings;
    QPlainTextEdit* m_editor;
    QSlider* m_slider;
    QLabel* m_time;
    QToolButton* m_play;
    QMenu* m_recentMenu;
    bool m_loadingText = false;
};

} // namespace studio
