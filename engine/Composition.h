// A crawl as a render composes it: the inputs an options set names, read and checked,
// and the composer's settings and timing they make. Shared by trelvin-render and the
// studio's preview.
#pragma once

#include "scene/Diagnostic.h"

#include "crawl/DemoCrawl.h"
#include "engine/FrameComposer.h"
#include "scene/SceneSettings.h"
#include "io/MovingPicture.h"
#include "io/SoundTrack.h"
#include "engine/Opening.h"
#include "scene/Timeline.h"

#include <QImage>

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace render {

enum class OutputKind;

struct Inputs {
    std::string text;  // readied for the element: CR LF lines
    kit::TextEncoding encoding = kit::TextEncoding::Cp1251;
    std::optional<std::string> sceneText;  // the text as a scene keeps it; none: the built-in one
    std::shared_ptr<const QImage> picture;  // a video's first frame, where the picture is a video
    std::optional<MovingPicture> moving;    // the video, where the picture is one
    std::shared_ptr<const QImage> endPicture;  // what the camera tilts to at the end, where it moves
    std::string family;
    // The opening's parts with their faces found and their colours settled.
    scene::IntroSettings intro;
    scene::TitleSettings title;
    scene::HeadingSettings headings;
    // What reading them found that may not be what was wanted.
    std::vector<scene::Diagnostic> notes;
};

// Each reads what the options name into `in`, or says why it cannot.
std::optional<std::string> readText(const scene::Scene& o, Inputs& in);
std::optional<std::string> readPicture(const scene::Scene& o, Inputs& in);
std::optional<std::string> resolveFont(const scene::Scene& o, Inputs& in);
std::optional<std::string> readOpening(const scene::Scene& o, Inputs& in);
// All four, in order.
// `failed`, where given, is set to which input could not be read: "text", "picture",
// "font" or "opening".
std::optional<std::string> readInputs(const scene::Scene& o, Inputs& in, std::string* failed = nullptr);

// What the composer draws for these options and inputs. Unless a font size is given,
// the composition scales with the frame's height: the font and the smallest filled
// height grow from the demo's at its 261 px high crawl, so that any size shows what the
// demo shows and a pass has the same frames at every size.
ComposerSettings composerSettingsOf(const scene::Scene& o, const Inputs& in);

// The export's timing: the options' rate, or 30 frames a second for a video and the
// demo's 30 ms frames for the rest; with a duration, the speed that fills it.
std::variant<scene::TimelineSettings, scene::Diagnostic> timelineOf(const scene::Scene& o, std::optional<OutputKind> kind,
                                                              FrameComposer& composer,
                                                              const std::optional<SoundTrack>& sound = {});

// The plan of every frame of the export, the intro's first, or why there are too many or
// the demo's sums cannot carry the pass (said at once, before any frame is counted).
// Past where the sums carry, the default layout takes positions from time.
std::variant<scene::FramePlan, scene::Diagnostic> framePlan(int64_t maxFrames, scene::TimelineSettings timeline,
                                                            FrameComposer& composer);
// The same, listed.
std::variant<std::vector<scene::ExportFrame>, scene::Diagnostic> frameList(int maxFrames,
                                                                   const scene::TimelineSettings& timeline,
                                                                   FrameComposer& composer);

// A frame faded toward black by `brightness`; a transparent one fades out instead.
QImage faded(const QImage& frame, float brightness);

} // namespace render
