// Placement of aligned children, edge strips first in the order they were added, then the client.
#include "kit/AlignLayout.h"

#include <QWidgetItem>

namespace kit {

AlignLayout::AlignLayout(QWidget* parent) : QLayout(parent)
{
    setContentsMargins(0, 0, 0, 0);
    setSpacing(0);
    setSizeConstraint(QLayout::SetNoConstraint);
}

AlignLayout::~AlignLayout()
{
    // The layout owns its items, but deleting a QWidgetItem leaves its widget alone: the children
    // belong to the parent widget.
    for (const Entry& entry : m_entries)
        delete entry.item;
}

void AlignLayout::addAligned(QWidget* child, Align align)
{
    addChildWidget(child);
    m_entries.push_back({new QWidgetItem(child), align});
    invalidate();
}

void AlignLayout::addItem(QLayoutItem* item)
{
    // Align::None matches no pass in setGeometry, so an item that arrives this way is counted and
    // owned but never moved.
    m_entries.push_back({item, Align::None});
}

QLayoutItem* AlignLayout::itemAt(int index) const
{
    return index >= 0 && index < count() ? m_entries[size_t(index)].item : nullptr;
}

QLayoutItem* AlignLayout::takeAt(int index)
{
    if (index < 0 || index >= count())
        return nullptr;
    QLayoutItem* item = m_entries[size_t(index)].item;
    // Erased without a delete, because ownership passes to the caller.
    m_entries.erase(m_entries.begin() + index);
    return item;
}

int AlignLayout::count() const
{
    return int(m_entries.size());
}

QSize AlignLayout::sizeHint() const
{
    return parentWidget() != nullptr ? parentWidget()->size() : QSize();
}

QSize AlignLayout::minimumSize() const
{
    return {0, 0};
}

void AlignLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    QRect free = rect.marginsRemoved(contentsMargins());
    const int gap = spacing() > 0 ? spacing() : 0;
    // The side decides before the order of adding does: top and bottom strips span the full width,
    // left and right ones get the height between them. In a 200 × 100 area without gaps, a top
    // child 20 high and a left child 50 wide leave the client 150 × 80 at (50, 20).
    for (const Align pass : {Align::Top, Align::Bottom, Align::Left, Align::Right, Align::Client}) {
        for (const Entry& entry : m_entries) {
            QWidget* child = entry.item->widget();
            // A hidden child takes no strip, so its neighbours close up over its place.
            if (entry.align != pass || child == nullptr || child->isHidden())
                continue;
            const QSize size = child->size();
            switch (pass) {
            case Align::Top:
                child->setGeometry(free.left(), free.top(), free.width(), size.height());
                free.setTop(free.top() + size.height() + gap);
                break;
            case Align::Bottom:
                // QRect::bottom() is the last row inside, hence the + 1: with rows 0 to 99 free, a
                // strip 20 high starts at 80 and the free area then ends at 79.
                child->setGeometry(free.left(), free.bottom() + 1 - size.height(), free.width(), size.height());
                free.setBottom(free.bottom() - size.height() - gap);
                break;
            case Align::Left:
                child->setGeometry(free.left(), free.top(), size.width(), free.height());
                free.setLeft(free.left() + size.width() + gap);
                break;
            case Align::Right:
                child->setGeometry(free.right() + 1 - size.width(), free.top(), size.width(), free.height());
                free.setRight(free.right() - size.width() - gap);
                break;
            case Align::Client:
                // Strips may use up more than there is, which leaves a negative size to clamp. The
                // free area is not reduced here, so several client children share one rectangle.
                child->setGeometry(free.left(), free.top(), std::max(0, free.width()), std::max(0, free.height()));
                break;
            case Align::None:
                break;
            }
        }
    }
}

AlignLayout& alignLayoutOf(QWidget& parent)
{
    if (auto* layout = dynamic_cast<AlignLayout*>(parent.layout()))
        return *layout;
    return *new AlignLayout(&parent);
}

} // namespace kit
