// The main-form element: the program's top-level window, hidden until the start routine.
#pragma once

#include "kit/Colors.h"
#include "kit/TFontRec.h"

#include <QIcon>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <optional>

namespace kit {

class TOBMainForm {
public:
    // Creates the form window, hidden.
    TOBMainForm();
    ~TOBMainForm();
    TOBMainForm(const TOBMainForm&) = delete;
    TOBMainForm& operator=(const TOBMainForm&) = delete;

    // Settings. Width and Height are the outer size, frame included.
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    uint32_t Color = kColorButtonFace;
    TFontRec Font;
    QString Caption;
    QIcon Icon;

    QWidget* window() const { return m_window; }

    // Places and sizes the window and applies the settings; it stays hidden.
    void Init();
    // Opens event delivery, then shows the window.
    void Start();
    // Destroys the window and every control on it, once the message loop has ended.
    void releaseWindow();

private:
    QPointer<QWidget> m_window;
    // Where the client belongs in screen pixels, when a window manager frames it.
    std::optional<QRect> m_clientPx;
};

} // namespace kit
