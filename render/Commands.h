// What trelvin-render does once its options are read, each command saying what went
// wrong in one line in its options' words and returning the exit code.
#pragma once

#include "engine/Composition.h"
#include "io/Interrupt.h"
#include "io/OutputTarget.h"
#include "io/SoundTrack.h"
#include "render/RenderOptions.h"
#include "scene/Diagnostic.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace render::command {

constexpr int kBadInput = 2;
constexpr int kInterrupted = kInterruptedExit;

// What an interrupted run says it left: nothing, or only the scene it saved first.
inline constexpr char kNothingWritten[] = "interrupted; nothing was written";
std::string interruptedNote(const RenderOptions& o);
// Says `message` on standard error, in one line, and gives `code`.
int failWith(const std::string& message, int code = kBadInput);
// What the engine says, in the renderer's words.
std::string said(const scene::Diagnostic& diagnostic);
// One line that names `missing` and says what would draw them; `textName` is the text's
// file for the command it gives; `shaped`: whether fallback faces were looked in (else
// only the chosen face); `drawn`: the frames are made all the same, with boxes in their place.
std::string missingCharactersNote(const std::u32string& missing, const std::string& textName, bool shaped,
                                  bool drawn = true);

int listFonts(const RenderOptions& o);
int printGeometry(const RenderOptions& o, FrameComposer& composer);
int countFrames(const RenderOptions& o, FrameComposer& composer, const std::optional<SoundTrack>& sound);
// `captionsReplace`: the captions' file was there when the run was planned (and --force given);
// `threads`: to work on, `threadsByHand` when given.
int renderFrames(const RenderOptions& o, const OutputTarget& target, FrameComposer& composer,
                 const std::optional<SoundTrack>& sound, bool captionsReplace, int threads, bool threadsByHand);

// The scene a --scene FILE holds, read before the other options, which replace its settings.
std::variant<scene::Scene, std::string> readSceneOption(const std::vector<std::string>& arguments);
// `replaces`: the scene's file was there when the run was planned (and --force given).
std::optional<std::string> saveScene(const std::string& path, const RenderOptions& o, const Inputs& in, bool replaces);
// The files the run reads and writes, for refusing one that is both.
std::vector<NamedFile> namedInputs(const RenderOptions& o);
std::vector<NamedFile> namedOutputs(const RenderOptions& o, const std::optional<OutputTarget>& target);

} // namespace render::command
