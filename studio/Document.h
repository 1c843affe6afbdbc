// The scene being made in the studio: its settings and its text, where it is kept on
// disk, and whether it has changed since.
#pragma once

#include "scene/Presets.h"
#include "scene/Scene.h"
#include "scene/Settings.h"

#include <QObject>
#include <QString>
#include <QUndoStack>

#include <optional>

namespace studio {

struct Starter;

class Document : public QObject {
    Q_OBJECT

public:
    explicit Document(QObject* parent = nullptr);
    ~Document() override;

    // The built-in story in a 1080p frame at 30 frames a second: what a new scene is;
    // with a starter, what it makes of that; with a preset, in its frame.
    void reset(const Starter* starter = nullptr, const scene::Preset* preset = nullptr);

    const scene::Scene& scene() const { return m_scene; }
    // The scene as a render takes it: the text carried inside.
    scene::Scene sceneToRender() const;

    const QString& text() const { return m_text; }
    // The text as typed: a step named Typing, merged with the typing just before it; or a
    // step of its own named `what` (a file's words dropped in).
    void setText(const QString& text, const QString& what = {});

    // Changes the scene through `change`; says so to those who listen, and puts it on the
    // undo stack named after `named`, or else the first setting it changed, unless nothing
    // changed. The text is not the scene's, so a change costs the same beside any text.
    template <class Change>
    void edit(Change&& change, const scene::Setting* named = nullptr)
    {
        Snapshot before{m_scene, m_text};
        change(m_scene);
        if (const scene::Setting* changed = scene::firstDifference(before.scene, m_scene))
            changedFrom(std::move(before), settingName(named ? *named : *changed));
    }

    // What can be undone and redone: every change of the text and the settings since the
    // scene was opened or made. A burst of typing, or of one setting's changes (a slider
    // dragged), is one step.
    QUndoStack& undoStack() { return m_undo; }

    // The scene and its text at one moment.
    struct Snapshot {
        scene::Scene scene;
        QString text;
    };
    // Puts the document back to `snapshot` (what undo and redo do), telling those who listen.
    void restore(const Snapshot& snapshot);

    const QString& path() const { return m_path; }
    bool isModified() const { return m_modified; }

    // Reads a scene file; false with `error` set when it cannot.
    bool open(const QString& path, QString& error);
    // Writes the scene whole or not at all; false with `error` set when it cannot.
    bool save(const QString& path, QString& error);

    // The scene as its file holds it.
    std::string sceneText() const;

signals:
    // Something changed; `textChanged` when it was the text, which restarts the pass.
    void changed(bool textChanged);
    void modifiedChanged(bool modified);
    void pathChanged(const QString& path);

private:
    void touched(bool text);
    void changedFrom(Snapshot before, const QString& what);
    // A setting's name on the undo menu: its control's label, with its part's name for
    // the opening's parts and the sound ("Intro colour").
    static QString settingName(const scene::Setting& setting);
    void setModified(bool modified);

    scene::Scene m_scene;
    QString m_text;
    QString m_path;
    bool m_modified = false;
    QUndoStack m_undo;
};

// The built-in story as text.
QString builtInStory();

} // namespace studio
