// The frame of a scene at a moment, made in one place for everyone who shows one: the
// renderer's exports, the studio's preview, the C interface and through it the plugins.
// One rule says which frame shows at a time; each frame is made as an export makes it:
// opaque over the picture (or black), or transparent with straight alpha, faded where the
// timeline fades it, with what it changed from the backdrop beside it.
#pragma once

#include "engine/FrameComposer.h"
#include "engine/TransparentFrames.h"
#include "gfx/DrawnArea.h"

#include <QImage>

#include <cstddef>
#include <memory>

namespace render {

// Which of `count` frames at `fps` shows `seconds` after the opening starts: the last one to
// start at or before it, or within half a millisecond after it (hosts that count whole
// milliseconds round k / fps); before the start the first, after the end the last.
size_t frameIndexAt(double seconds, double fps, size_t count);

enum class Alpha { Opaque, Transparent };

class Frames {
public:
    // Frames that `composer` draws (it must outlive this). Transparent frames need a second
    // composer of the same settings, drawing over white: `overWhite`, or else one made here
    // on first use.
    Frames(FrameComposer& composer, Alpha alpha, std::unique_ptr<FrameComposer> overWhite = {});

    // What every frame is outside what it changed: the picture (or black), or clear. Asked
    // before the first frame (the composer draws it into the frame's own image); null when
    // there is no memory for it.
    QImage backdrop();

    struct Frame {
        QImage image;  // null when there is no memory for it; valid until the next frame
        const gfx::DrawnArea* changed = nullptr;  // where it may differ from the backdrop
    };
    Frame at(const scene::ExportFrame& moment);

    bool transparent() const { return m_alpha == Alpha::Transparent; }

private:
    FrameComposer& m_composer;
    Alpha m_alpha;
    TransparentFrames m_transparent;
    gfx::DrawnArea m_whole;  // a faded frame's change: all of it
};

} // namespace render
