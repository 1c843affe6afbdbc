// Edge alignment of child controls: top, bottom, left and right children take strips
// from the parent's client area in turn, and a client-aligned child fills what is left.
#pragma once

#include <QLayout>
#include <QPointer>
#include <QWidget>

#include <vector>

namespace kit {

enum class Align { None, Top, Bottom, Left, Right, Client };

class AlignLayout : public QLayout {
public:
    explicit AlignLayout(QWidget* parent);
    ~AlignLayout() override;

    // A child with Align::None keeps the bounds it was given and is not listed here.
    void addAligned(QWidget* child, Align align);

    void addItem(QLayoutItem* item) override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

private:
    struct Entry {
        QLayoutItem* item;
        Align align;
    };
    std::vector<Entry> m_entries;
};

// The layout that aligns the children of `parent`, made on first use.
AlignLayout& alignLayoutOf(QWidget& parent);

} // namespace kit
