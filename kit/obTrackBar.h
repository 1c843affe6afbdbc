// The track-bar element: a horizontal slider whose every move reports the position.
#pragma once

#include "kit/TLink.h"
#include "kit/obWindowed.h"

class QSlider;

namespace kit {

class TOBTrackBar : public TOBWindowed {
public:
    using TOBWindowed::TOBWindowed;

    int Min = 0;
    int Max = 10;
    int Position = 0;
    TEvent onChange;  // integer: the position, on every move but the end of a track
    TEvent onEndDrag; // the end of a track; nothing is linked to it here

    void Init();

private:
    QSlider* slider() const;
};

} // namespace kit
