// Windowed element base: control ownership and the settings applied at initialisation.
#include "kit/obWindowed.h"

#include <QPalette>

namespace kit {

TOBWindowed::TOBWindowed(QWidget* parent) : m_parent(parent) {}

TOBWindowed::~TOBWindowed()
{
    // A control whose window went with the form is not destroyed a second time.
    delete m_control.data();
}

TData TOBWindowed::getControl()
{
    return TData::fromControl(m_control);
}

void TOBWindowed::setControl(QWidget* control)
{
    m_control = control;
}

void TOBWindowed::initBase()
{
    QWidget* control = m_control;
    if (control == nullptr)
        return;
    control->setGeometry(Left, Top, std::max(0, Width), std::max(0, Height));
    if (Alignment != Align::None && m_parent != nullptr)
        alignLayoutOf(*m_parent).addAligned(control, Alignment);
    QPalette palette = control->palette();
    palette.setColor(QPalette::Window, toQColor(resolveColor(Color)));
    control->setPalette(palette);
    control->setFont(makeQFont(Font));
    control->setEnabled(Enabled);
    control->setVisible(Visible);
}

} // namespace kit
