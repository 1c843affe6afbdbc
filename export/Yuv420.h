// Frames as the planes video encoders take, made here so that ffmpeg does no scaling:
// 8-bit 4:2:0 (I420) for H.264 and VP9, less than half the bytes of the RGB frame, and
// 10-bit 4:4:4 with alpha for ProRes; both BT.709, limited range.
#pragma once

#include "gfx/Geometry.h"

#include <QImage>

#include <cstdint>
#include <vector>

namespace render {

// The even size a 4:2:0 frame of `size` has: an odd side gains its last column or row
// once more.
QSize evenSize(QSize size);

// How the conversion runs: without vectors (the reference the others are checked
// against), on the x86-64 baseline's SSE2 vectors, or on AVX2's where the processor has
// them. All give the same bytes.
enum class ConversionPath { Plain, Baseline, Avx2 };
bool conversionPathAvailable(ConversionPath path);
ConversionPath fastestConversionPath();

// Converts a 32-bit frame into the Y, U and V planes one after the other, at evenSize();
// each chroma sample is that of the mean of its 2 × 2 pixels.
void toI420(const QImage& frame, std::vector<uint8_t>& planes, ConversionPath path = fastestConversionPath());

// The same for a box of the frame only (right and bottom excluded, widened to whole 2 × 2
// blocks), into planes already of the frame's size; the rest is left as it is.
void toI420Box(const QImage& frame, std::vector<uint8_t>& planes, gfx::RectI box,
               ConversionPath path = fastestConversionPath());
// A box (widened to whole 2 × 2 blocks) of one frame's planes copied into another's, both
// of frames of `size`.
void copyI420Box(const std::vector<uint8_t>& from, std::vector<uint8_t>& to, QSize size, gfx::RectI box);

// Frames as 10-bit 4:4:4 (BT.709, limited range), what ProRes takes: planes Y, U, V and,
// with `alpha`, A (the frame's straight alpha widened to 10 bits, full range), each of
// 16-bit little-endian samples (ffmpeg's yuva444p10le, or yuv444p10le without alpha).
size_t yuva444p10Size(QSize size, bool alpha);
// A box (right and bottom excluded) of a 32-bit frame into planes already of
// yuva444p10Size(); and a box of one frame's planes copied into another's.
void toYuva444p10Box(const QImage& frame, std::vector<uint8_t>& planes, bool alpha, gfx::RectI box,
                     ConversionPath path = fastestConversionPath());
void copyYuva444p10Box(const std::vector<uint8_t>& from, std::vector<uint8_t>& to, QSize size, bool alpha,
                       gfx::RectI box);

} // namespace render
