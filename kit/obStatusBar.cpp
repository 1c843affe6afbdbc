// Status bar assembly: the bar joins the form, then each panel's control moves into it.
#include "kit/obStatusBar.h"

#include "kit/AlignLayout.h"
#include "kit/Colors.h"
#include "kit/X11Window.h"

#include <QSizeGrip>
#include <QVBoxLayout>

namespace kit {

TOBStatusBar::TOBStatusBar() : m_timer(std::make_unique<QTimer>())
{
    m_timer->setSingleShot(true);
    m_timer->setInterval(kStatusBarAssemblyMs);
    QObject::connect(m_timer.get(), &QTimer::timeout, [this] { assemble(); });
    m_timer->start();
}

TOBStatusBar::~TOBStatusBar()
{
    // Null when the form has already destroyed the bar; otherwise the controls hosted in the bar
    // go with it.
    delete m_bar.data();
}

void TOBStatusBar::setPanelCount(int count)
{
    // Replaces every slot, so links set before are gone and references from panel() no longer
    // hold; a negative count leaves no slots.
    m_panels.assign(size_t(std::max(0, count)), TReaderSlot{});
}

QWidget* TOBStatusBar::makeBar(QWidget& form)
{
    auto* bar = new QWidget(&form);
    bar->setAutoFillBackground(true);
    QPalette palette = bar->palette();
    palette.setColor(QPalette::Window, toQColor(resolveColor(kColorButtonFace)));
    bar->setPalette(palette);
    AlignLayout& layout = alignLayoutOf(*bar);
    layout.setContentsMargins(Spacing, Spacing, Spacing, Spacing);
    layout.setSpacing(Spacing);
    if (SizeGrip) {
        // A blank spacer keeps the hosted controls off the grip in the corner.
        auto* spacer = new QWidget(bar);
        spacer->resize(kSizeGripSpacerPx, Height);
        layout.addAligned(spacer, Align::Right);
        auto* corner = new QVBoxLayout(spacer);
        corner->setContentsMargins(0, 0, 0, 0);
        corner->addStretch();
        corner->addWidget(new QSizeGrip(spacer), 0, Qt::AlignRight | Qt::AlignBottom);
    }
    bar->setMinimumHeight(Height);
    bar->resize(form.width(), Height);
    return bar;
}

void TOBStatusBar::assemble()
{
    // The timer doubles as the mark that the assembly is still due, so a second call does nothing.
    if (!m_timer)
        return;
    m_timer->stop();
    // The form is known only as the parent of the first panel's control, so it is looked up before
    // the loop moves that control into the bar.
    QWidget* first = m_panels.empty() ? nullptr : DataToControl(m_panels[0].read());
    QWidget* form = first != nullptr ? first->parentWidget() : nullptr;
    if (form != nullptr) {
        // The form grows by the bar's height, so the client-aligned area above keeps its size.
        m_bar = makeBar(*form);
        alignLayoutOf(*form).addAligned(m_bar, Align::Bottom);
        m_bar->show();
        growInPlace(*form, {0, Height});
        bool complete = true;
        for (TReaderSlot& panel : m_panels) {
            QWidget* control = DataToControl(panel.read());
            if (control == nullptr) {
                // The controls placed so far stay in the bar; later panels are not read.
                complete = false;
                break;
            }
            control->setParent(m_bar);
            // The bar's margins take Spacing above and below: 24 - 2 * 2 leaves 20.
            control->resize(control->width(), Height - 2 * Spacing);
            alignLayoutOf(*m_bar).addAligned(control, Align::Left);
            control->lower();
            // setParent() hides a widget, so it has to be shown again.
            control->show();
            control->update();
        }
        if (complete)
            form->update();
    }
    // Reached without a form too, so the assembly is not tried again.
    m_timer.reset();
}

} // namespace kit
