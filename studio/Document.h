// The scene being made in the studio: the renderer's options and the text, where it is
// kept on disk, and whether it has changed since.
#pragma once

#include "render/RenderOptions.h"

#include <QObject>
#include <QString>

#include <optional>

namespace studio {

class Document : public QObject {
    Q_OBJECT

public:
    explicit Document(QObject* parent = nullptr);

    // The built-in story in a 1080p frame at 30 frames a second: what a new scene is.
    void reset();

    const render::RenderOptions& options() const { return m_options; }
    // The options as a render takes them: the text carried inside.
    render::RenderOptions renderOptions() const;

    const QString& text() const { return m_text; }
    void setText(const QString& text);

    // Changes the options through `change`; says so to those who listen unless nothing
    // changed.
    template <class Change>
    void edit(Change&& change)
    {
        const std::string before = sceneText();
        change(m_options);
        if (sceneText() != before)
            touched(false);
    }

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
    void setModified(bool modified);

    render::RenderOptions m_options;
    QString m_text;
    QString m_path;
    bool m_modified = false;
};

// The built-in story as text.
QString builtInStory();

} // namespace studio
