// The base of every element that owns a control on a parent window.
#pragma once

#include "kit/AlignLayout.h"
#include "kit/Colors.h"
#include "kit/TData.h"
#include "kit/TFontRec.h"

#include <QPointer>
#include <QWidget>

namespace kit {

class TOBWindowed {
public:
    explicit TOBWindowed(QWidget* parent);
    virtual ~TOBWindowed();
    TOBWindowed(const TOBWindowed&) = delete;
    TOBWindowed& operator=(const TOBWindowed&) = delete;

    // Settings, assigned between construction and initialisation.
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    Align Alignment = Align::None;
    uint32_t Color = kColorButtonFace;
    TFontRec Font;
    bool Visible = true;
    bool Enabled = true;

    QWidget* parentControl() const { return m_parent; }
    QWidget* control() const { return m_control; }

    // Reader point: the element's control as a value that a panel recognises.
    TData getControl();

protected:
    // The element owns `control` from now on; it is destroyed with the element unless
    // its window has gone with its parent already.
    void setControl(QWidget* control);
    // Applies the settings to the control: placement, alignment, colour, font, state.
    void initBase();

private:
    QPointer<QWidget> m_parent;
    QPointer<QWidget> m_control;
};

} // namespace kit
