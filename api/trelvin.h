/* Trelvin's crawl engine for other programs: open a scene, choose the frame's size, and
 * draw the frame at any time into a buffer of your own. The frames are the ones
 * trelvin-render writes for the same scene, size, rate and time.
 *
 * Errors: every call that can fail returns a trelvin_status; on anything but TRELVIN_OK,
 * trelvin_error_message() says why, in one line of English, until the calling thread's
 * next failed call. Nothing is ever thrown across these functions and nothing aborts the
 * process: running out of memory is TRELVIN_ERROR_MEMORY.
 *
 * Threads: every function may be called from any thread, on any crawl. The frames are
 * drawn on one thread of the library's own, where its fonts live, one call at a time;
 * a call waits for the calls before it. A crawl must not be closed while another thread
 * still uses it, nor used once closed: trelvin_close frees it as free() frees memory, and
 * the library can no more tell a closed crawl from a live one than free() can.
 *
 * Fonts: the library uses the process's Qt 6 application where there is one (it must be
 * a QGuiApplication or QApplication); otherwise it makes its own, with no window system,
 * on its thread. */
#ifndef TRELVIN_H
#define TRELVIN_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define TRELVIN_API_VERSION 2

#if defined(__GNUC__)
#define TRELVIN_EXPORT __attribute__((visibility("default")))
#else
#define TRELVIN_EXPORT
#endif

typedef struct trelvin_crawl trelvin_crawl;

typedef enum trelvin_status {
    TRELVIN_OK = 0,
    TRELVIN_ERROR_ARGUMENT = 1, /* a null pointer, a size or time out of range */
    TRELVIN_ERROR_SCENE = 2,    /* a scene or setting that cannot be read or is refused */
    TRELVIN_ERROR_INPUT = 3,    /* a file the scene names (text, picture, font...) cannot be used */
    TRELVIN_ERROR_MEMORY = 4,   /* not enough memory for the frame or the text */
    TRELVIN_ERROR_HOST = 5      /* the process cannot draw text (see Fonts above) */
} trelvin_status;

/* Any int may be passed, and one that names no mode is refused (TRELVIN_ERROR_ARGUMENT):
 * in C++ the type is an int underneath, so that such a value is no undefined behaviour. */
typedef enum trelvin_alpha
#ifdef __cplusplus
    : int
#endif
{
    TRELVIN_ALPHA_STRAIGHT = 0,     /* colour as it is, alpha beside it (PNG, frei0r) */
    TRELVIN_ALPHA_PREMULTIPLIED = 1 /* colour already multiplied by alpha (most compositors) */
} trelvin_alpha;

/* The library's version, "1.0" and so on. */
TRELVIN_EXPORT const char* trelvin_version(void);

/* Why the calling thread's last failed call failed; "" before any. */
TRELVIN_EXPORT const char* trelvin_error_message(void);

/* A crawl of the scene file at `path` (a *.trelvin.json file; the files it names are found
 * beside it), or, with `path` NULL, of the built-in scene. */
TRELVIN_EXPORT trelvin_status trelvin_open(const char* path, trelvin_crawl** crawl);

/* A crawl of the scene file's text itself: `length` bytes of JSON; relative paths in it are
 * taken from `folder` (NULL: the current folder). */
TRELVIN_EXPORT trelvin_status trelvin_open_json(const char* json, size_t length, const char* folder,
                                                trelvin_crawl** crawl);

/* Changes one setting as trelvin-render's option of that name does, with its checks:
 * "angle" "40", "color" "#FFD700", "font" "DejaVu Sans", "speed" "0.5", "picture" "none"
 * (a transparent background), "duration" "30"... (trelvin-render --help lists them).
 * A setting that names a file (text, picture, font...) is read when the crawl is next
 * drawn: a file that cannot be used is said by trelvin_duration or trelvin_draw. */
TRELVIN_EXPORT trelvin_status trelvin_set(trelvin_crawl* crawl, const char* setting, const char* value);

/* Typed setters (since TRELVIN_API_VERSION 2): one setting by the name trelvin_set takes,
 * with a value of its own type, under the same checks. Numbers ("angle", "hold", "speed",
 * "fps", "title-seconds"...) take trelvin_set_double, and trelvin_set_int where they are
 * whole or not; switches ("horizon-fade", "tile") take trelvin_set_bool; the rest (words,
 * colours, files and fonts) trelvin_set_string, which also takes the words a number
 * setting takes besides numbers ("duration" "audio", "wrap" "lines"). A value of the wrong type, or one its
 * setting refuses, is TRELVIN_ERROR_SCENE, and trelvin_error_message() names the setting
 * and what it takes: "hold must be 0 to 36000 seconds, got 40000". */
TRELVIN_EXPORT trelvin_status trelvin_set_int(trelvin_crawl* crawl, const char* setting, long long value);
TRELVIN_EXPORT trelvin_status trelvin_set_double(trelvin_crawl* crawl, const char* setting, double value);
TRELVIN_EXPORT trelvin_status trelvin_set_bool(trelvin_crawl* crawl, const char* setting, int value);
TRELVIN_EXPORT trelvin_status trelvin_set_string(trelvin_crawl* crawl, const char* setting, const char* value);

/* What a setting is (since TRELVIN_API_VERSION 2), for a host that shows settings of its
 * own: its name (as trelvin_set takes it), its key in a scene file, the setter its type
 * goes with, a number's range and default, and the words to show beside it. The strings
 * live as long as the library. */
typedef enum trelvin_setting_type {
    TRELVIN_SETTING_INT = 0,    /* trelvin_set_int (a whole number) */
    TRELVIN_SETTING_DOUBLE = 1, /* trelvin_set_double */
    TRELVIN_SETTING_BOOL = 2,   /* trelvin_set_bool */
    TRELVIN_SETTING_STRING = 3  /* trelvin_set_string */
} trelvin_setting_type;

typedef struct trelvin_setting_info {
    const char* name;        /* "angle" */
    const char* key;         /* "crawl.angle" */
    trelvin_setting_type type;
    double minimum, maximum; /* numbers: the range, both ends taken... */
    int minimum_open;        /* ...but the minimum where this is 1: above it only */
    double step;             /* a control's step */
    int decimals;            /* the decimals a control keeps */
    double default_value;    /* numbers: the default; NaN where the default is a rule */
    const char* label;       /* "Angle" */
    const char* unit;        /* shown after a number: "°", " s" */
    const char* help;        /* one line */
    const char* words;       /* the words it takes, space-separated: a string setting's choices
                                ("draft good best"), or those a number takes with
                                trelvin_set_string besides numbers ("audio"); NULL: none */
} trelvin_setting_info;

/* How many settings there are, and the one at `index` (0 up to that) or named `name`;
 * TRELVIN_ERROR_ARGUMENT for an index or a name that is none. */
TRELVIN_EXPORT int trelvin_setting_count(void);
TRELVIN_EXPORT trelvin_status trelvin_setting_at(int index, trelvin_setting_info* info);
TRELVIN_EXPORT trelvin_status trelvin_setting_named(const char* name, trelvin_setting_info* info);

/* The crawl's text itself: `length` bytes of UTF-8, lines ended by LF or CR LF (a text
 * that is not UTF-8, or longer than 1 MiB, is said when the crawl is next drawn or
 * timed, at once). */
TRELVIN_EXPORT trelvin_status trelvin_set_text(trelvin_crawl* crawl, const char* text, size_t length);

/* The frame's size in pixels (1 to 16384 a side; the scene's own until set). */
TRELVIN_EXPORT trelvin_status trelvin_set_size(trelvin_crawl* crawl, int width, int height);

/* The frames a second the crawl is cut into (1 to 240; the scene's own until set, 30
 * when it has none). A time between two frames shows the earlier one (or the later,
 * within half a millisecond of it). */
TRELVIN_EXPORT trelvin_status trelvin_set_frame_rate(trelvin_crawl* crawl, double fps);

/* How long the whole opening lasts, intro to the end of the pass, at the present settings. */
TRELVIN_EXPORT trelvin_status trelvin_duration(trelvin_crawl* crawl, double* seconds);

/* Whether the frames are transparent where there is no text (a scene without a picture). */
TRELVIN_EXPORT trelvin_status trelvin_is_transparent(trelvin_crawl* crawl, int* transparent);

/* Draws the frame at `seconds` from the opening's start into `rgba`: the frame's height
 * rows of its width pixels, each four bytes R, G, B, A, `stride` bytes from one row to the
 * next. The same time gives the same frame whatever was drawn before; before the start
 * the first frame, after the end the last. A stride less than a row, or one that takes the
 * rows past the end of memory, is TRELVIN_ERROR_ARGUMENT, nothing written. */
TRELVIN_EXPORT trelvin_status trelvin_draw(trelvin_crawl* crawl, double seconds, uint8_t* rgba, size_t stride,
                                           trelvin_alpha alpha);

/* Frees the crawl; NULL is let be. */
TRELVIN_EXPORT void trelvin_close(trelvin_crawl* crawl);

#ifdef __cplusplus
}
#endif

#endif /* TRELVIN_H */
