// Animated GIF output through giflib: one palette for the whole animation (or one per
// frame), looping forever.
#include "export/FrameSink.h"
#include "scene/Timeline.h"
#include "export/Quantizer.h"

#include "io/SafeFile.h"

#include <gif_lib.h>

#include <algorithm>
#include <optional>
#include <cmath>
#include <vector>

namespace render {

namespace {

// giflib's writer: every byte goes to the scratch file, and the first system error is kept
// for the message (giflib itself only knows that a write failed).
struct GifOutput {
    Scratch file;
    std::optional<std::string> problem;
};

// giflib takes any count other than `length` as a failed write. Once a problem is kept, later
// calls return 0 without touching the file, so the first reason survives.
int writeToScratch(GifFileType* gif, const GifByteType* bytes, int length)
{
    auto* out = static_cast<GifOutput*>(gif->UserData);
    if (out->problem)
        return 0;
    out->problem = out->file.write(std::string_view(reinterpret_cast<const char*>(bytes), size_t(length)));
    return out->problem ? 0 : length;
}

// Calls go open(), write() for each frame, then finish(). With a palette for the whole animation,
// m_mapper and m_rows serve every frame and the colours go in the file's global map; without one,
// write() builds a palette, mapper and local map for each frame.
class GifSink : public FrameSink {
public:
    GifSink(std::string path, int delayCentiseconds, std::optional<Palette> palette, Dither dither)
        : m_path(std::move(path)), m_delay(delayCentiseconds), m_palette(std::move(palette)), m_dither(dither)
    {
        // Built from the member, since the parameter has already been moved from.
        if (m_palette)
            m_mapper.emplace(*m_palette);
    }
    ~GifSink() override
    {
        // Still set only when finish() did not close it. Closing may write through m_out, which
        // outlives this body; the file is not placed.
        if (m_gif != nullptr) {
            int error = 0;
            EGifCloseFile(m_gif, &error);
        }
    }

    bool open(int width, int height) override
    {
        m_width = width;
        m_height = height;
        if (m_palette)  // the whole animation's: its dither's spread found once
            m_rows.emplace(*m_mapper, *m_palette, m_dither, width);
        if (auto problem = m_out.file.create(m_path, Scratch::Kind::File))
            return fail(*problem);
        int error = 0;
        m_gif = EGifOpen(&m_out, writeToScratch, &error);
        if (m_gif == nullptr)
            return gifFailed(error);
        // Extensions need GIF89a, and the version goes out with the header, so it is chosen before
        // the screen description.
        EGifSetGifVersion(m_gif, true);
        ColorMapObject* global = m_palette ? makeMap(*m_palette) : nullptr;
        const bool described = (!m_palette || global != nullptr) &&
                                EGifPutScreenDesc(m_gif, width, height, 8, 0, global) != GIF_ERROR;
        // giflib has copied the map into m_gif by now, so ours is freed on success and failure
        // alike.
        GifFreeMapObject(global);
        if (!described)
            return gifFailed(m_gif->Error);
        // The application extension that makes viewers loop the animation forever.
        const GifByteType loop[] = {1, 0, 0};
        // In `loop`, 1 marks the looping block and the next two bytes are the repeat count, low
        // byte first; 0 means without end.
        if (EGifPutExtensionLeader(m_gif, APPLICATION_EXT_FUNC_CODE) == GIF_ERROR ||
            EGifPutExtensionBlock(m_gif, 11, "NETSCAPE2.0") == GIF_ERROR ||
            EGifPutExtensionBlock(m_gif, 3, loop) == GIF_ERROR || EGifPutExtensionTrailer(m_gif) == GIF_ERROR)
            return gifFailed(m_gif->Error);
        m_indices.resize(size_t(width));
        return true;
    }

    bool write(const QImage& frame) override
    {
        // With the whole animation's palette the frame needs no colours of its own;
        // without it, each frame gets its own median cut.
        std::optional<Palette> own;
        std::optional<PaletteMapper> ownMapper;
        if (!m_palette) {
            own = medianCutPalette(frame);
            ownMapper.emplace(*own);
        }
        PaletteMapper& mapper = m_palette ? *m_mapper : *ownMapper;
        // Each frame covers the whole screen with no transparent index, so the one before can stay
        // in place. The delay is in hundredths of a second.
        GraphicsControlBlock control{DISPOSE_DO_NOT, false, m_delay, NO_TRANSPARENT_COLOR};
        GifByteType extension[4];
        EGifGCBToExtension(&control, extension);
        ColorMapObject* map = own ? makeMap(*own) : nullptr;
        // A null map is right when the global one serves, and a failure only when this frame has
        // its own palette. The control extension must come before the image it times.
        const bool ok = (!own || map != nullptr) &&
                        EGifPutExtension(m_gif, GRAPHICS_EXT_FUNC_CODE, 4, extension) != GIF_ERROR &&
                        EGifPutImageDesc(m_gif, 0, 0, m_width, m_height, false, map) != GIF_ERROR;
        GifFreeMapObject(map);
        if (!ok)
            return gifFailed(m_gif->Error);
        std::optional<RowMapper> ownRows;
        if (!m_palette)
            ownRows.emplace(mapper, *own, m_dither, m_width);
        RowMapper& rows = m_palette ? *m_rows : *ownRows;
        // The image description promised m_height rows of m_width, top to bottom. The frame must
        // have at least that size and 32 bits a pixel.
        for (int y = 0; y < m_height; ++y) {
            rows.map(reinterpret_cast<const uint32_t*>(frame.constScanLine(y)), y, m_indices.data());
            if (EGifPutLine(m_gif, m_indices.data(), m_width) == GIF_ERROR)
                return gifFailed(m_gif->Error);
        }
        return true;
    }

    bool finish() override
    {
        int error = 0;
        const int closed = EGifCloseFile(m_gif, &error);
        // Dropped before the result is looked at, so that the destructor cannot close it again;
        // the reason therefore comes from `error`, not from m_gif.
        m_gif = nullptr;
        if (closed == GIF_ERROR)
            return gifFailed(error);
        // Only after closing, which writes the GIF's last byte.
        if (auto problem = m_out.file.place(replaces() ? Replace::Existing : Replace::Never))
            return fail(*problem);
        return true;
    }

private:
    static ColorMapObject* makeMap(const Palette& palette)
    {
        // giflib wants a power of two, so the map has 256 entries whatever the palette's size: 100
        // colours leave 156 black ones, and colours past 256 are dropped.
        std::vector<GifColorType> colors(256, GifColorType{0, 0, 0});
        for (size_t i = 0; i < palette.colors.size() && i < colors.size(); ++i) {
            const uint32_t c = palette.colors[i];
            colors[i] = {GifByteType(c >> 16), GifByteType(c >> 8), GifByteType(c)};
        }
        return GifMakeMapObject(256, colors.data());
    }

    bool gifFailed(int error)
    {
        // The system's own reason comes first, as giflib's code would only say that writing
        // failed.
        if (m_out.problem)
            return fail(*m_out.problem);
        const char* reason = GifErrorString(error);
        return fail("cannot write " + m_path + ": " + (reason != nullptr ? reason : "GIF error"));
    }

    std::string m_path;
    int m_delay;
    std::optional<Palette> m_palette;
    Dither m_dither;
    std::optional<RowMapper> m_rows;  // with the whole animation's palette
    std::optional<PaletteMapper> m_mapper;  // its cache warm from frame to frame
    GifOutput m_out;
    GifFileType* m_gif = nullptr;  // after the file: closed first
    int m_width = 0;
    int m_height = 0;
    // One row of palette indices, sized in open() and overwritten for each row.
    std::vector<GifPixelType> m_indices;
};

} // namespace

// An empty `palette` chooses one palette per frame.
std::unique_ptr<FrameSink> makeGifSink(const std::string& path, double fps, std::optional<Palette> palette, Dither dither)
{
    return std::make_unique<GifSink>(path, scene::gifDelayCentiseconds(fps), std::move(palette), dither);
}

} // namespace render
