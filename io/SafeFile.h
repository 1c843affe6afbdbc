// Files put in place whole or not at all: a locked scratch file or folder beside the
// target, every byte checked and flushed to disk, then given the target's name in one step.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace render {

// Whether placing an output may replace what stands at its name (--force).
enum class Replace { Never, Existing };

// A scratch file or folder beside `target`, named ".NAME.trelvin-PID-XXXXXX" (plus a
// suffix): hidden, and telling a later run whose it was. It holds an advisory lock for
// as long as this object lives, so that a later run removes it only when its owner has
// died (removeDeadLeftovers). Destroyed before place(), it removes what it made.
class Scratch {
public:
    enum class Kind { File, Folder };

    Scratch() = default;
    ~Scratch();
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    // One line on why it could not be made, or nothing.
    std::optional<std::string> create(const std::string& target, Kind kind, const std::string& suffix = {});
    const std::string& path() const { return m_path; }
    // A file's descriptor, open for writing; -1 for a folder.
    int fd() const { return m_kind == Kind::File ? m_fd : -1; }

    // Flushes what was written to disk (a folder: its whole file system); false with errno.
    bool syncToDisk() const;
    // Writes every byte of `bytes` to the file, or says why not.
    std::optional<std::string> write(std::string_view bytes);
    // Flushes a file to disk and gives the scratch the target's name. An existing target is
    // replaced only with Replace::Existing, and the output keeps its permissions; a new one
    // gets the usual permissions. Nothing is replaced that appeared after `replace` was
    // decided, and on failure the target is as it was.
    std::optional<std::string> place(Replace replace);

private:
    void discard();

    Kind m_kind = Kind::File;
    std::string m_target;
    std::string m_path;
    int m_fd = -1;
    bool m_placed = false;
};

// Writes every byte of `bytes` to `fd`: 0, or the errno of the failure (ENOSPC for a
// write that takes nothing).
int writeAll(int fd, std::string_view bytes);

// Removes a folder of a sequence's frames: the frames, then the folder when nothing else is
// left in it. False when something stays.
bool removeFrameFolder(const std::string& folder);

// Where a scene saved at `path` goes: through a link to a file, where the link leads (as
// editors save); else `path` itself.
std::string sceneSavePath(const std::string& path);

// Writes `bytes` to `path` through a scratch file: all of them, or nothing changes.
std::optional<std::string> writeFileAtomically(const std::string& path, std::string_view bytes, Replace replace);

// Removes the scratch files and folders beside `target` that runs stopped without warning
// (a hard kill, a crash) left: those whose owner is gone and whose lock is free. Returns
// how many it removed.
int removeDeadLeftovers(const std::string& target);

// The permissions a new output gets: everything the user's umask allows.
unsigned usualMode(unsigned full);

} // namespace render
