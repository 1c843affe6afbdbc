// Output planning: the kind of output, and the refusals that keep a user's files safe.
#include "io/OutputTarget.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <system_error>
#include <sys/stat.h>
#include <unistd.h>

namespace render {

namespace fs = std::filesystem;

namespace {

// The folder a new file or folder would be created in must be there and writable.
std::optional<std::string> parentProblem(const fs::path& path)
{
    // A bare name such as clip.png has no parent path and is made in the current folder.
    fs::path parent = path.parent_path();
    if (parent.empty())
        parent = ".";
    if (::access(parent.c_str(), W_OK) != 0)
        return "cannot write into " + parent.string() + ": " + systemReason();
    return std::nullopt;
}

// Only looks, and changes nothing on disk. `replaces` stays false for a folder that is missing or
// empty, and is true when it holds nothing but frames and `force` is given.
std::variant<OutputTarget, std::string> planSequence(const std::string& out, bool force)
{
    std::string path = out;
    // With its slash, "frames/" would have itself for a parent path, and a link of that name would
    // be followed instead of seen. The length test keeps "/" from becoming empty.
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    const std::string last = fs::path(path).filename().string();
    if (path == "/" || last == "." || last == "..")
        return "--out " + out + " names a folder by where it is, not by a name of its own; name a new folder for the "
               "frames (for example frames/)";
    OutputTarget target{OutputKind::Sequence, path, {}, false};
    std::error_code error;
    // The status of the name itself, not of what it points to, so a link is refused even when its
    // target is a folder or is gone.
    const fs::file_status status = fs::symlink_status(path, error);
    if (fs::is_symlink(status))
        return "--out " + out + " is a symbolic link; name the folder itself";
    if (fs::exists(status) && !fs::is_directory(status))
        return "--out " + out + " exists and is no folder";
    if (auto problem = parentProblem(path))
        return "--out " + out + ": " + *problem;
    // Comes after the parent check, since a folder still to be made needs a writable parent too.
    if (!fs::exists(status))
        return target;
    fs::directory_iterator entries(path, error);
    if (error)
        return "cannot read the folder " + path + ": " + error.message();
    // An empty folder skips the loop and is accepted without `force`. Otherwise the first entry is
    // refused without `force`, and with it a single entry that is no frame refuses the whole
    // folder.
    for (const fs::directory_entry& entry : entries) {
        const std::string name = entry.path().filename().string();
        if (!force)
            return "the folder " + path + " is not empty (it holds " + name +
                   "); --force replaces a folder only when it holds nothing but the frames of an earlier sequence";
        // is_regular_file() follows links, so a link to a picture would pass for a frame without
        // the is_symlink() test.
        if (!entry.is_regular_file(error) || entry.is_symlink(error) || !isFrameName(name))
            return "the folder " + path + " holds " + name +
                   ", which is no frame of a sequence; choose another folder (nothing was changed)";
        target.replaces = true;
    }
    return target;
}

} // namespace

// The value on success says whether a file is there to be replaced. A symbolic link is refused
// even with `force`, because its own status is not that of a plain file.
std::variant<bool, std::string> planSideFile(const std::string& path, bool force)
{
    std::error_code error;
    const fs::file_status status = fs::symlink_status(path, error);
    if (fs::exists(status)) {
        if (!fs::is_regular_file(status))
            return path + " exists and is no plain file; nothing was changed";
        if (!force)
            return path + " exists; add --force to replace it";
    }
    if (auto problem = parentProblem(path))
        return *problem;
    return fs::exists(status);
}

// Reads errno, so it belongs right after the call that failed, before another call can change it.
std::string systemReason()
{
    return std::strerror(errno);
}

// At least five digits between prefix and suffix: frame-00001.png and frame-100000.png are frames,
// frame-0001.png is not. The length test comes first, so the comparisons and the cut below stay
// within the name.
bool isFrameName(const std::string& name)
{
    constexpr std::string_view kPrefix = "frame-", kSuffix = ".png";
    if (name.size() < kPrefix.size() + 5 + kSuffix.size() || name.rfind(kPrefix, 0) != 0 ||
        name.compare(name.size() - kSuffix.size(), kSuffix.size(), kSuffix) != 0)
        return false;
    const std::string digits = name.substr(kPrefix.size(), name.size() - kPrefix.size() - kSuffix.size());
    return digits.find_first_not_of("0123456789") == std::string::npos;
}

namespace {

// Inode numbers are unique only within one device, so both are compared. Two spellings, hard links
// or symbolic links of one file give the same pair.
struct Identity {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const Identity&) const = default;
};

// Follows symbolic links; nothing when the path does not exist or cannot be looked up.
std::optional<Identity> identityOf(const std::string& path)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return std::nullopt;
    return Identity{status.st_dev, status.st_ino};
}

} // namespace

std::optional<std::string> sameFileProblem(const std::vector<NamedFile>& inputs, const std::vector<NamedFile>& outputs)
{
    for (size_t i = 0; i < outputs.size(); ++i) {
        const NamedFile& out = outputs[i];
        const auto outIdentity = identityOf(out.path);
        for (size_t j = 0; j < i; ++j) {
            const auto other = identityOf(outputs[j].path);
            std::error_code error;
            // Outputs often do not exist yet and then have no identity, so names are compared as
            // well: a.png and ./a.png come out equal.
            const bool sameName = fs::weakly_canonical(out.path, error) == fs::weakly_canonical(outputs[j].path, error);
            // outIdentity is tested first because two missing files, both without identity, would
            // otherwise compare as equal.
            if (sameName || (outIdentity && outIdentity == other))
                return outputs[j].option + " and " + out.option + " name the same file, " + out.path;
        }
        // What does not exist yet cannot be one of the inputs, nor a folder holding one.
        if (!outIdentity)
            continue;
        for (const NamedFile& in : inputs) {
            if (identityOf(in.path) == outIdentity)
                return out.option + " " + out.path + " is the " + in.option + " file it is made from; write to another name";
            // With frames/ as the output and frames/frame-00001.png as an input, the input's
            // folder has the output's identity, and replacing the sequence would take the input
            // with it.
            const fs::path folder = fs::path(in.path).parent_path();
            if (isFrameName(fs::path(in.path).filename().string()) &&
                identityOf(folder.empty() ? std::string(".") : folder.string()) == outIdentity)
                return in.option + " " + in.path + " is a frame in the sequence folder that " + out.option + " " +
                       out.path + " replaces; write to another folder";
        }
    }
    return std::nullopt;
}

std::variant<OutputTarget, std::string> planOutput(const std::string& out, bool force)
{
    if (out.empty())
        return "--out needs a name";
    std::error_code error;
    const std::string extension = fs::path(out).extension().string();
    std::string lower;
    // std::tolower is undefined for negative values, which a plain char can hold for bytes outside
    // ASCII.
    for (const char c : extension)
        lower += char(std::tolower(static_cast<unsigned char>(c)));
    // A folder called shots.png is thus refused further down as a folder, while shots.png/ goes to
    // planSequence.
    const bool namesAFile = lower == ".png" || lower == ".gif" || lower == ".mp4" || lower == ".webm" || lower == ".mov";
    // A folder is a sequence's when the name says so (a final slash) or names no kind of
    // file; a folder at a picture's or a video's name is never written into unasked.
    if (out.back() == '/' || (fs::is_directory(out, error) && !namesAFile))
        return planSequence(out, force);
    OutputTarget target;
    target.path = out;
    if (lower == ".png") {
        target.kind = OutputKind::Png;
    } else if (lower == ".gif") {
        target.kind = OutputKind::Gif;
    } else if (lower == ".mp4" || lower == ".webm" || lower == ".mov") {
        target.kind = OutputKind::Video;
        target.container = lower.substr(1);
    } else {
        return "--out: cannot tell what to write from '" + out + "' (use .png, .gif, .mp4, .webm, .mov or a folder/)";
    }
    // As in planSequence the name itself is looked at, so a symbolic link ends as no plain file,
    // with or without `force`.
    const fs::file_status status = fs::symlink_status(out, error);
    if (fs::exists(status)) {
        if (fs::is_directory(status))
            return "--out " + out + " is a folder, not a file: name another file, or write frames into it with --out " +
                   out + "/ (nothing was changed)";
        if (!fs::is_regular_file(status))
            return "--out " + out + " exists and is no plain file; nothing was changed";
        if (!force)
            return out + " exists; add --force to replace it";
        target.replaces = true;
    }
    // Asked for an existing file too: replacing it also needs a folder that can be written into.
    if (auto problem = parentProblem(out))
        return *problem;
    return target;
}

} // namespace render
