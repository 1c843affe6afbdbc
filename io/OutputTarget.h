// What --out names, checked before anything is drawn: nothing of the user's is
// overwritten without --force, and a folder is replaced only when it holds nothing but
// the frames of an earlier sequence.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace render {

enum class OutputKind { Png, Sequence, Gif, Video };

struct OutputTarget {
    OutputKind kind = OutputKind::Png;
    std::string path;       // a folder's without its final '/'
    std::string container;  // mp4 or webm, for a video
    bool replaces = false;  // an earlier file or sequence is there, and --force was given
};

// The target, or one line on why it will not be written.
std::variant<OutputTarget, std::string> planOutput(const std::string& out, bool force);

// A file written beside the output (captions, a scene): refused when it exists without
// --force, is no plain file, or cannot be created where it is named; else whether there is
// one it replaces (a file that appears there later is never replaced).
std::variant<bool, std::string> planSideFile(const std::string& path, bool force);

// A file the run reads or writes, with the option that named it ("--picture").
struct NamedFile {
    std::string option;
    std::string path;
};

// Refuses a run that would write over one of its own inputs (the same file by its
// identity, whatever its name; or an input inside a sequence folder that is replaced), or
// write two outputs to one file. One line on which, or nothing.
std::optional<std::string> sameFileProblem(const std::vector<NamedFile>& inputs, const std::vector<NamedFile>& outputs);

// Whether `name` is a frame of a sequence as the renderer names them (frame-00001.png).
bool isFrameName(const std::string& name);

// The reason of the last failed system call, as the system words it.
std::string systemReason();

} // namespace render
