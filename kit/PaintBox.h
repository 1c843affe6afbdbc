// A child control whose painting is left wholly to its owner's paint handler.
#pragma once

#include <QWidget>

#include <functional>

namespace kit {

class PaintBox : public QWidget {
public:
    using PaintHandler = std::function<void(QPainter&)>;
    using ResizeHandler = std::function<void()>;

    explicit PaintBox(QWidget* parent);

    // Each replaces the handler set before.
    void setPaintHandler(PaintHandler handler) { m_paint = std::move(handler); }
    void setResizeHandler(ResizeHandler handler) { m_resize = std::move(handler); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    PaintHandler m_paint;
    ResizeHandler m_resize;
};

} // namespace kit
