// How each video container is encoded: the codec, its pixel format and the settings of
// each quality, as ffmpeg arguments.
#pragma once

#include "scene/Scene.h"

#include <QStringList>

#include <cstdint>
#include <optional>
#include <string>

namespace render {

using Quality = scene::Quality;

// The ffmpeg output arguments for `container` (mp4, webm or mov) at `quality`, with an
// alpha channel where `alpha` asks for one (webm: VP9 with alpha; mov: ProRes 4444), on
// `threads` encoder threads.
QStringList encoderArguments(const std::string& container, Quality quality, bool alpha, int threads);

// The encoder threads of a run on `threads` cores: as many as the encoder would choose
// itself on that many (x264 runs one and a half a core), or `threads` as it is where the
// count was given by hand; at most what the encoder takes (64 for ProRes and VP9, 128
// for x264).
int encoderThreads(const std::string& container, int threads, bool byHand);

// The frames ffmpeg reads ahead of its encoder, each as the pipe carries it.
inline constexpr int kReadAheadFrames = 4;

// The memory each encoder thread adds at `width` × `height`.
uint64_t encoderBytesPerThread(const std::string& container, Quality quality, int width, int height);

// Whether the container can carry an alpha channel.
bool carriesAlpha(const std::string& container);

// The sides a video in `container` takes only even: both where its colour is in 4:2:0
// planes (H.264, and VP9 without alpha), the width in ProRes.
struct EvenSides {
    bool width = false;
    bool height = false;
};
EvenSides evenSidesTaken(const std::string& container, bool alpha);

// The size a video in `container` is made at for `width` × `height`: an odd side it
// takes only even gains its last column or row again.
struct VideoSize {
    int width = 0, height = 0;
};
VideoSize madeSize(const std::string& container, bool alpha, int width, int height);

// Which edge a video made at `made` for `width` × `height` draws twice: "last column
// and row", "last column", "last row", or nothing.
std::string repeatedEdge(int width, int height, VideoSize made);

// Why a video in `container` cannot be `width` × `height` (odd sides where it takes only
// even ones), naming the nearest sizes it takes; nothing when it can.
std::optional<std::string> videoSizeProblem(const std::string& container, bool alpha, int width, int height);

} // namespace render
