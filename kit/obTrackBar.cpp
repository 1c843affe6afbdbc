// Track bar over QSlider: arrow keys, page clicks, Home, End and dragging all report.
#include "kit/obTrackBar.h"

#include <QSlider>

namespace kit {

void TOBTrackBar::Init()
{
    auto* slider = new QSlider(Qt::Horizontal, parentControl());
    setControl(slider);
    slider->setRange(Min, Max);
    slider->setValue(Position);  // nothing is linked yet, and nothing is sent for it
    slider->setTickPosition(QSlider::NoTicks);
    slider->setTickInterval(1);
    slider->setPageStep(std::max(1, (Max - Min) / 5));
    slider->setFocusPolicy(Qt::StrongFocus);
    initBase();
    // An action has already moved the slider's position when it is reported, so the
    // position sent is the new one, also when it did not change (Home at the minimum).
    QObject::connect(slider, &QSlider::actionTriggered, slider, [this](int) {
        if (QSlider* s = this->slider())
            onChange.fire(TData::fromInt(s->sliderPosition()));
    });
    QObject::connect(slider, &QSlider::sliderReleased, slider, [this] { onEndDrag.fire(TData{}); });
}

QSlider* TOBTrackBar::slider() const
{
    return static_cast<QSlider*>(control());
}

} // namespace kit
