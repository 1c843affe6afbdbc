// Everything the renderer can set, in groups: the text, the look, the motion, the
// background, the opening's parts and the sound. Each control writes into the document
// at once and follows it when a scene is opened.
#pragma once

#include "scene/Scene.h"
#include "scene/Settings.h"

#include <QWidget>

#include <functional>
#include <map>
#include <optional>
#include <vector>

class QDoubleSpinBox;
class QFormLayout;
class QGroupBox;
class QLabel;
class QPushButton;

namespace studio {

class Document;

class SettingsPanel : public QWidget {
    Q_OBJECT

public:
    explicit SettingsPanel(Document& document, QWidget* parent = nullptr);

    // Puts every control back to what the document holds.
    void refresh();
    // What the preview made of the timing: the speed it moves at (shown, greyed, where a
    // duration chooses it) and the sound's length, where there is a sound.
    void showTiming(double speedUsed, std::optional<double> soundSeconds, double openingSeconds = 0,
                    double linesPerSecond = 0);
    // What the renderer says of the scene, each note under the setting it concerns
    // ("text", "font", "picture", "intro", "title", "opening" or "sound"); none hides them.
    void showNotes(const std::vector<std::pair<QString, QString>>& notes);

    bool eventFilter(QObject* watched, QEvent* event) override;

    // The colour dialog, replaceable in tests: the colour picked, or an invalid one.
    std::function<QColor(const QColor& current, const QString& title)> pickColor;
    // The file dialog, replaceable in tests: the file picked, or an empty string.
    std::function<QString(const QString& title, const QString& filter)> pickFile;

private:
    // A row of the form for a setting of the table, under its label with its help; a
    // number of the table's bound to the scene; a face for one of the parts.
    void addRow(QFormLayout* form, const char* group, const char* key, QWidget* control);
    QDoubleSpinBox* number(const char* name, const char* group, const char* key);
    QWidget* partFont(const char* name, std::function<std::string&(scene::Scene&)> field);
    QGroupBox* group(const QString& title, QFormLayout*& form);
    void addNote(QFormLayout* form, const char* concern);
    QPushButton* colorButton(const QString& title, std::function<uint32_t()> get, std::function<void(uint32_t)> set);
    QWidget* fileRow(const QString& title, const QString& filter, std::function<QString()> get,
                     std::function<void(const QString&)> set, const QString& objectName);

    Document& m_document;
    std::vector<std::function<void()>> m_refreshers;  // one per control
    bool m_refreshing = false;
    double m_speedUsed = 0;
    double m_openingSeconds = 0, m_linesPerSecond = 0;  // as the preview last found them
    std::optional<double> m_soundSeconds;
    std::map<QString, QLabel*> m_notes;  // by the concern they show
};

} // namespace studio
