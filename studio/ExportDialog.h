// Export…: the format, size, frame rate and quality, then a progress bar with the time
// left and Cancel. The export runs in the renderer's own process, so the window and its
// preview keep going.
#pragma once

#include "export/VideoEncoding.h"
#include "studio/Exporter.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QDialogButtonBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;

namespace studio {

class Document;

class ExportDialog : public QDialog {
    Q_OBJECT

public:
    ExportDialog(Document& document, const QString& folder, QWidget* parent = nullptr);

    // The settings as the controls stand.
    ExportSettings settings() const;
    void setOutput(const QString& path);
    Exporter& exporter() { return m_exporter; }

    // Questions and messages, replaceable in tests.
    std::function<bool(const QString& question)> confirm;
    std::function<void(const QString& message)> showError;
    // Opens a file or a folder with the desktop's own program, replaceable in tests.
    std::function<bool(const QString& path)> openWithDesktop;
    // How long the opening lasts, for the file's size said before it starts (0: not known).
    std::function<double()> openingSeconds = [] { return 0.0; };
    // Says how large the export will be, and what rate a GIF can give; done as anything
    // it depends on changes.
    void growToFit();
    // The format, quality and file chosen, for the scene's next export.
    void remember();
    void sayWhatItMakes();

public slots:
    void startExport();

signals:
    void exported(const QString& path);

protected:
    void reject() override;

private:
    void formatChanged();
    void sizeChanged();
    // A preset chosen: its size, rate and quality here, and its name in the scene.
    void presetChosen(int index);
    // Says under the size what a video that takes only even sides makes of an odd one.
    void sayEvenSides();
    // The size a video export with `s` is made at; none for pictures.
    std::optional<render::VideoSize> madeVideoSize(const ExportSettings& s) const;
    void browse();
    void finished(bool ok, const QString& reason);
    void setRunning(bool running);
    // The caption file for an export to `out` (beside it, named after it), or none.
    QString captionsFor(const QString& out) const;

    Document& m_document;
    Exporter m_exporter;
    QComboBox* m_format;
    QComboBox* m_madeFor;
    QComboBox* m_size;
    QSpinBox* m_width;
    QSpinBox* m_height;
    QLabel* m_sizeNote;
    QDoubleSpinBox* m_fps;
    QComboBox* m_quality;
    QLabel* m_rateNote;
    QLabel* m_estimate;
    QComboBox* m_dither;
    QComboBox* m_captions;
    QSpinBox* m_threads;
    QLineEdit* m_out;
    QProgressBar* m_progress;
    QLabel* m_status;
    QPushButton* m_start;
    QPushButton* m_cancel;
    QPushButton* m_play;
    QPushButton* m_showFolder;
    QString m_running;  // the output being written
};

} // namespace studio
