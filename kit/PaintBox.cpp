// Paint box: opaque, no system background, painting and resizing through handlers.
#include "kit/PaintBox.h"

#include <QPainter>

namespace kit {

PaintBox::PaintBox(QWidget* parent) : QWidget(parent)
{
    // The owner paints every pixel: no erase before a paint, so nothing flickers.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
}

void PaintBox::paintEvent(QPaintEvent*)
{
    if (!m_paint)
        return;
    QPainter painter(this);
    m_paint(painter);
}

void PaintBox::resizeEvent(QResizeEvent*)
{
    if (m_resize)
        m_resize();
}

} // namespace kit
