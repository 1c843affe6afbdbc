// Scratch files and folders beside an output, placed atomically, and the removal of those
// that a killed run left behind.
#include "io/SafeFile.h"
#include "io/Interrupt.h"
#include "io/OutputTarget.h"

#include <atomic>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <stdio.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <ctime>
#include <unistd.h>
#include <vector>

namespace render {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kMarker = ".trelvin-";
constexpr int kRandomChars = 6;

std::string reason(int error)
{
    return std::strerror(error);
}

// ".NAME.trelvin-": what every scratch name beside `target` starts with. A name too long
// to take the rest within the file system's 255 bytes is cut where a character ends and
// given a digest of the whole, so that two long names that begin alike keep apart.
std::string scratchPrefix(const fs::path& target)
{
    constexpr size_t kLongestWhole = 200, kKept = 160;
    std::string name = target.filename().string();
    if (name.size() > kLongestWhole) {
        uint64_t digest = 0xcbf29ce484222325u;  // FNV-1a
        for (const char c : name)
            digest = (digest ^ static_cast<unsigned char>(c)) * 0x100000001b3u;
        size_t end = kKept;
        while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80)
            --end;
        char hex[17];
        std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(digest));
        name = name.substr(0, end) + "~" + hex;
    }
    std::string prefix(1, '.');
    prefix += name;
    prefix += kMarker;
    return prefix;
}

fs::path folderOf(const fs::path& target)
{
    return target.has_parent_path() ? target.parent_path() : fs::path(".");
}

// The owner's process id in what follows a scratch name's prefix, "PID-XXXXXX" and one of
// the suffixes a scratch is made with; 0 for anything else.
pid_t ownerOf(std::string_view rest)
{
    const size_t dash = rest.find('-');
    if (dash == 0 || dash == std::string_view::npos || dash > 10 || rest.size() < dash + 1 + kRandomChars)
        return 0;
    for (const char c : rest.substr(dash + 1, kRandomChars)) {
        if (!std::isalnum(static_cast<unsigned char>(c)))
            return 0;
    }
    const std::string_view suffix = rest.substr(dash + 1 + kRandomChars);
    if (!suffix.empty() && suffix != ".old" && suffix != ".mp4" && suffix != ".webm" && suffix != ".mov")
        return 0;
    long pid = 0;
    for (const char c : rest.substr(0, dash)) {
        if (c < '0' || c > '9')
            return 0;
        pid = pid * 10 + (c - '0');
    }
    return pid > 0 && pid <= 0x3fffffff ? pid_t(pid) : 0;
}

} // namespace

// Where the file system takes no flags on a rename (NFS, 9p, some FUSE), a file is linked
// and unlinked instead, which refuses an existing name as atomically; a folder is checked
// first.
int renameNoReplaceAt(int parent, const std::string& from, const std::string& to, bool folder)
{
    if (::renameat2(parent, from.c_str(), parent, to.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    if (!folder) {
        if (::linkat(parent, from.c_str(), parent, to.c_str(), 0) != 0)
            return errno;
        ::unlinkat(parent, from.c_str(), 0);
        return 0;
    }
    struct stat there {};
    if (::fstatat(parent, to.c_str(), &there, AT_SYMLINK_NOFOLLOW) == 0)
        return EEXIST;
    return ::renameat(parent, from.c_str(), parent, to.c_str()) == 0 ? 0 : errno;
}

namespace {

int renameNoReplace(const std::string& from, const std::string& to, bool folder)
{
    return renameNoReplaceAt(AT_FDCWD, from, to, folder);
}

// Six letters or digits, from the system's randomness.
std::string randomChars()
{
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    unsigned char bytes[kRandomChars];
    if (::getrandom(bytes, sizeof bytes, 0) != ssize_t(sizeof bytes)) {
        static std::atomic<unsigned> counter{0};
        const unsigned seed = unsigned(::getpid()) * 2654435761u + counter++ * 40503u + unsigned(::time(nullptr));
        for (size_t i = 0; i < sizeof bytes; ++i)
            bytes[i] = static_cast<unsigned char>(seed >> (i * 5));
    }
    std::string chars;
    for (const unsigned char b : bytes)
        chars += kAlphabet[b % (sizeof kAlphabet - 1)];
    return chars;
}

bool ownerGone(pid_t pid)
{
    return pid != ::getpid() && ::kill(pid, 0) != 0 && errno == ESRCH;
}

// True when nobody holds the lock of what stands at `path` (a live run always does).
bool lockFree(const fs::path& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return false;
    const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return free;
}

} // namespace

unsigned usualMode(unsigned full)
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return full & ~unsigned(mask);
}

Scratch::~Scratch()
{
    discard();
}

std::optional<std::string> Scratch::create(const std::string& target, Kind kind, const std::string& suffix)
{
    writingBegins();
    m_kind = kind;
    m_target = target;
    const fs::path folder = folderOf(target);
    const std::string failure = (kind == Kind::File ? "cannot write " : "cannot write beside ") + target + ": ";
    m_parent = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_parent < 0)
        return failure + reason(errno);
    m_targetName = fs::path(target).filename().string();
    const std::string stem = scratchPrefix(target) + std::to_string(::getpid()) + "-";
    constexpr int kAttempts = 100;
    for (int attempt = 0; attempt < kAttempts && m_fd < 0; ++attempt) {
        std::string name = stem + randomChars() + (kind == Kind::File ? suffix : std::string());
        if (kind == Kind::File) {
            m_fd = ::openat(m_parent, name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        } else if (::mkdirat(m_parent, name.c_str(), 0700) == 0) {
            m_fd = ::openat(m_parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (m_fd < 0) {
                const int error = errno;
                ::unlinkat(m_parent, name.c_str(), AT_REMOVEDIR);
                errno = error;
            }
        }
        if (m_fd >= 0)
            m_name = std::move(name);
        else if (errno != EEXIST)
            break;
    }
    if (m_fd < 0)
        return failure + reason(errno);
    m_path = (folder / m_name).string();
    // Held until this run ends: a later run takes a free lock as the sign of a dead owner.
    ::flock(m_fd, LOCK_EX | LOCK_NB);
    return std::nullopt;
}

std::string Scratch::stablePath() const
{
    const std::string own = "/proc/" + std::to_string(::getpid()) + "/fd/" + std::to_string(m_fd);
    struct stat byName {}, byHandle {};
    if (m_fd >= 0 && ::stat(own.c_str(), &byName) == 0 && ::fstat(m_fd, &byHandle) == 0 &&
        byName.st_dev == byHandle.st_dev && byName.st_ino == byHandle.st_ino)
        return own;
    return m_path;
}

int writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return written < 0 ? errno : ENOSPC;
        bytes.remove_prefix(size_t(written));
    }
    return 0;
}

bool removeFrameFolderAt(int parent, const std::string& name)
{
    const int folder = ::openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0)
        return false;
    if (DIR* listing = ::fdopendir(::dup(folder))) {
        std::vector<std::string> frames;
        while (const dirent* entry = ::readdir(listing)) {
            struct stat status {};
            if (isFrameName(entry->d_name) && ::fstatat(folder, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
                S_ISREG(status.st_mode))
                frames.emplace_back(entry->d_name);
        }
        ::closedir(listing);
        for (const std::string& frame : frames)
            ::unlinkat(folder, frame.c_str(), 0);
    }
    ::close(folder);
    return ::unlinkat(parent, name.c_str(), AT_REMOVEDIR) == 0;
}

bool removeFrameFolder(const std::string& folder)
{
    return removeFrameFolderAt(AT_FDCWD, folder);
}

std::optional<std::string> Scratch::write(std::string_view bytes)
{
    if (const int error = writeAll(m_fd, bytes))
        return "cannot write " + m_target + ": " + reason(error);
    return std::nullopt;
}

bool Scratch::syncToDisk() const
{
    return (m_kind == Kind::File ? ::fsync(m_fd) : ::syncfs(m_fd)) == 0;
}

std::optional<std::string> Scratch::place(Replace replace)
{
    const std::string failure = "cannot write " + m_target + ": ";
    // A file written through its descriptor by this process (or by an encoder that has
    // exited) is on disk only after fsync: a full disk or a failing device shows here.
    if (m_kind == Kind::File && !syncToDisk())
        return failure + reason(errno);
    struct stat old {};
    const bool exists = ::fstatat(m_parent, m_targetName.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0;
    if (exists && replace == Replace::Never)
        return m_target + " appeared while rendering; it was not replaced (add --force to replace it)";
    // What is replaced passes its permissions on when it is of the same kind; a link or
    // anything else gives the usual ones.
    const bool sameKind = exists && (m_kind == Kind::File ? S_ISREG(old.st_mode) : S_ISDIR(old.st_mode));
    mode_t mode = sameKind ? (old.st_mode & 07777) : mode_t(usualMode(m_kind == Kind::File ? 0666 : 0777));
    // And its owner, where this process may give it (as root); a file whose owner cannot
    // be kept never keeps a set-user or set-group bit, which would then be ours.
    struct stat made {};
    if (sameKind && ::fstat(m_fd, &made) == 0 && (made.st_uid != old.st_uid || made.st_gid != old.st_gid)) {
        if (::fchown(m_fd, old.st_uid, old.st_gid) != 0 && ::fchown(m_fd, made.st_uid, old.st_gid) != 0)
            mode &= mode_t(~(S_ISUID | S_ISGID));
        else if (::fstat(m_fd, &made) != 0 || made.st_uid != old.st_uid)
            mode &= mode_t(~S_ISUID);
    }
    if (::fchmod(m_fd, mode) != 0)
        return failure + reason(errno);
    const int renamed =
        replace == Replace::Never || !exists
            ? renameNoReplaceAt(m_parent, m_name, m_targetName, m_kind == Kind::Folder)
            : (::renameat(m_parent, m_name.c_str(), m_parent, m_targetName.c_str()) == 0 ? 0 : errno);
    if (renamed == EEXIST)
        return m_target + " appeared while rendering; it was not replaced (add --force to replace it)";
    if (renamed != 0)
        return failure + reason(renamed);
    m_placed = true;
    // The new name on disk too, so that a power cut keeps the old file or the new one.
    ::fsync(m_parent);
    ::close(m_fd);
    m_fd = -1;
    return std::nullopt;
}

void Scratch::discard()
{
    if (!m_placed && !m_name.empty() && m_parent >= 0) {
        if (m_kind == Kind::File) {
            ::unlinkat(m_parent, m_name.c_str(), 0);
        } else if (m_fd >= 0) {
            // What the run put in it (its frames), then the folder.
            if (DIR* listing = ::fdopendir(::dup(m_fd))) {
                std::vector<std::string> names;
                while (const dirent* entry = ::readdir(listing)) {
                    if (std::string_view(entry->d_name) != "." && std::string_view(entry->d_name) != "..")
                        names.emplace_back(entry->d_name);
                }
                ::closedir(listing);
                for (const std::string& name : names)
                    ::unlinkat(m_fd, name.c_str(), 0);
            }
            ::unlinkat(m_parent, m_name.c_str(), AT_REMOVEDIR);
        }
    }
    if (m_fd >= 0)
        ::close(m_fd);
    if (m_parent >= 0)
        ::close(m_parent);
    m_fd = m_parent = -1;
    m_path.clear();
    m_name.clear();
}

std::string sceneSavePath(const std::string& path)
{
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(path, error)) || !fs::is_regular_file(fs::status(path, error)))
        return path;
    const fs::path resolved = fs::canonical(path, error);
    return error ? path : resolved.string();
}

std::optional<std::string> writeFileAtomically(const std::string& path, std::string_view bytes, Replace replace)
{
    Scratch scratch;
    if (auto problem = scratch.create(path, Scratch::Kind::File))
        return problem;
    if (auto problem = scratch.write(bytes))
        return problem;
    return scratch.place(replace);
}

int removeDeadLeftovers(const std::string& target)
{
    const fs::path folder = folderOf(target);
    const std::string prefix = scratchPrefix(target);
    DIR* listing = ::opendir(folder.c_str());
    if (listing == nullptr)
        return 0;
    std::vector<std::string> dead;
    while (const dirent* entry = ::readdir(listing)) {
        const std::string_view name = entry->d_name;
        if (name.rfind(prefix, 0) != 0)
            continue;
        const pid_t owner = ownerOf(name.substr(prefix.size()));
        if (owner != 0 && ownerGone(owner))
            dead.emplace_back(name);
    }
    ::closedir(listing);
    int removed = 0;
    for (const std::string& name : dead) {
        const fs::path path = folder / name;
        std::error_code error;
        const fs::file_status status = fs::symlink_status(path, error);
        const bool aside = name.size() > 4 && name.compare(name.size() - 4, 4, ".old") == 0;
        if (aside && fs::is_directory(status)) {
            // An earlier sequence moved aside by a run that died before its own took the
            // name: it is the user's, and goes back where it was. Where the new one did
            // take the name, the frames go as that run would have removed them, and
            // anything else stays.
            if (!fs::exists(fs::symlink_status(target, error)) && renameNoReplace(path, target, true) == 0)
                continue;
        } else if (!lockFree(path)) {
            continue;
        }
        if (fs::is_directory(status))
            removed += removeFrameFolder(path) ? 1 : 0;
        else if (fs::is_regular_file(status))
            removed += ::unlink(path.c_str()) == 0 ? 1 : 0;
    }
    return removed;
}

} // namespace render
