// Check box and push button that keep arrow and page keys to themselves: those keys never
// move the focus to another control.
#pragma once

#include <QCheckBox>
#include <QPushButton>

namespace kit {

class StripCheckBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

class StripButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// Whether `key` is one that a button would otherwise take as a move to its neighbour.
bool isNavigationKey(int key);

} // namespace kit
