// Arrow and page keys on buttons: ignored, never turned into focus moves.
#include "kit/StripControls.h"

#include <QKeyEvent>

namespace kit {

bool isNavigationKey(int key)
{
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return true;
    default:
        return false;
    }
}

void StripCheckBox::keyPressEvent(QKeyEvent* event)
{
    if (isNavigationKey(event->key()))
        event->ignore();
    else
        QCheckBox::keyPressEvent(event);
}

void StripButton::keyPressEvent(QKeyEvent* event)
{
    if (isNavigationKey(event->key()))
        event->ignore();
    else
        QPushButton::keyPressEvent(event);
}

} // namespace kit
