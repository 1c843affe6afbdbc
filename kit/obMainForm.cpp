// Main form: the top-level window's settings, its start routine and its release.
#include "kit/obMainForm.h"

#include "kit/AlignLayout.h"
#include "kit/X11Window.h"
#include "kit/TLink.h"

#include <QApplication>
#include <QPalette>

namespace kit {

TOBMainForm::TOBMainForm() : m_window(new QWidget(nullptr, Qt::Window))
{
    m_window->setAttribute(Qt::WA_DeleteOnClose, false);
    alignLayoutOf(*m_window);
}

TOBMainForm::~TOBMainForm()
{
    releaseWindow();
}

void TOBMainForm::Init()
{
    if (m_window == nullptr)
        return;
    m_window->setWindowTitle(Caption);
    // Taskbars that show a minimised window by its icon name need one of their own.
    m_window->setWindowIconText(Caption);
    if (!Icon.isNull())
        m_window->setWindowIcon(Icon);
    QPalette palette = m_window->palette();
    palette.setColor(QPalette::Window, toQColor(resolveColor(Color)));
    m_window->setPalette(palette);
    m_window->setAutoFillBackground(true);
    m_window->setFont(makeQFont(Font));
    // Width and Height are the outer size: the client gets what the frame leaves, and
    // stands inside the frame. The frame is measured in screen pixels, so the client's
    // place is worked out in them. Without a window manager there is no frame.
    if (const auto frame = requestFrameExtents(*m_window)) {
        const QSize cornerPx = toScreenPx(*m_window, {Left, Top});
        const QRect outerPx(QPoint(cornerPx.width(), cornerPx.height()), toScreenPx(*m_window, {Width, Height}));
        m_clientPx = outerPx.marginsRemoved(*frame);
        placeClient(*m_window, *m_clientPx);
    } else {
        m_window->move(Left, Top);
        m_window->resize(std::max(1, Width), std::max(1, Height));
    }
}

void TOBMainForm::Start()
{
    DeliveryGate::open();
    if (m_window == nullptr)
        return;
    m_window->show();
    if (m_clientPx)
        moveClientPx(*m_window, m_clientPx->topLeft());
}

void TOBMainForm::releaseWindow()
{
    delete m_window.data();
}

} // namespace kit
