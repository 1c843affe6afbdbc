/* Faults of the file system for the renderer's tests, loaded with LD_PRELOAD. Each acts
 * only on files whose path holds TRELVIN_FAULT_PATH (so that the program's own libraries,
 * fonts and terminals are left alone), as TRELVIN_FAULT says:
 *   fsync  fsync, fdatasync and syncfs fail with EIO;
 *   short  every write writes at most 7 bytes (a correct writer carries on);
 *   full   writes fail with ENOSPC once 256 bytes have been written to such files. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/types.h>
#include <unistd.h>

enum { kRoomBytes = 256 };

static const char* fault(void)
{
    return getenv("TRELVIN_FAULT");
}

/* Whether `fd` names a file the faults are for. */
static int aimed(int fd)
{
    const char* part = getenv("TRELVIN_FAULT_PATH");
    if (!part || !*part || fd < 0)
        return 0;
    char link[64], path[4096];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t length = readlink(link, path, sizeof path - 1);
    if (length <= 0)
        return 0;
    path[length] = '\0';
    return strstr(path, part) != NULL;
}

static int failsSync(int fd)
{
    const char* f = fault();
    return f && strcmp(f, "fsync") == 0 && aimed(fd);
}

/* A sync through `real` (looked up under `name`), or the fault asked for. */
static int synced(int (**real)(int), const char* name, int fd)
{
    if (!*real)
        *real = (int (*)(int))dlsym(RTLD_NEXT, name);
    if (failsSync(fd)) {
        errno = EIO;
        return -1;
    }
    return (*real)(fd);
}

int fsync(int fd)
{
    static int (*real)(int);
    return synced(&real, "fsync", fd);
}

int fdatasync(int fd)
{
    static int (*real)(int);
    return synced(&real, "fdatasync", fd);
}

int syncfs(int fd)
{
    static int (*real)(int);
    return synced(&real, "syncfs", fd);
}

ssize_t write(int fd, const void* bytes, size_t count)
{
    static ssize_t (*real)(int, const void*, size_t);
    static size_t written;
    if (!real)
        real = (ssize_t (*)(int, const void*, size_t))dlsym(RTLD_NEXT, "write");
    const char* f = fault();
    if (f && count > 0 && aimed(fd)) {
        if (strcmp(f, "short") == 0 && count > 7)
            count = 7;
        if (strcmp(f, "full") == 0) {
            if (written >= kRoomBytes) {
                errno = ENOSPC;
                return -1;
            }
            if (count > kRoomBytes - written)
                count = kRoomBytes - written;
            written += count;
        }
    }
    return real(fd, bytes, count);
}
