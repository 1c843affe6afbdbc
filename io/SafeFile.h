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
//
// The folder it is made in is opened once, when it is made, and everything after goes
// through that handle: a folder moved away during the run, with a link to another put in
// its place, cannot send the output elsewhere.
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
    // A folder's own descriptor, for making its files (openat); -1 for a file.
    int folderFd() const { return m_kind == Kind::Folder ? m_fd : -1; }
    // The folder both the scratch and its target are in, and their names there.
    int parentFd() const { return m_parent; }
    const std::string& name() const { return m_name; }
    const std::string& targetName() const { return m_targetName; }
    // A name by which another program reaches this very file, wherever its folder has
    // gone since (/proc/PID/fd/N); its path where the system has no such names.
    std::string stablePath() const;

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
    std::string m_name, m_targetName;
    int m_parent = -1;
    int m_fd = -1;
    bool m_placed = false;
};

// Writes every byte of `bytes` to `fd`: 0, or the errno of the failure (ENOSPC for a
// write that takes nothing).
int writeAll(int fd, std::string_view bytes);

// Removes a folder of a sequence's frames: the frames, then the folder when nothing else is
// left in it. False when something stays. The folder is `name` in the folder `parent`
// has open (AT_FDCWD: a path).
bool removeFrameFolder(const std::string& folder);
bool removeFrameFolderAt(int parent, const std::string& name);

// Gives `from` the name `to`, both in the folder `parent` has open, unless something stands
// there: 0, or the errno of the failure (EEXIST for a name taken).
int renameNoReplaceAt(int parent, const std::string& from, const std::string& to, bool folder);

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
