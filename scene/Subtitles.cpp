// Caption cues from the frames on which each line can be read, and their two file forms.
#include "scene/Subtitles.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

namespace scene {

namespace {

// HH:MM:SS and milliseconds, with the separator each format wants before them.
std::string timestamp(double seconds, char separator)
{
    const auto ms = int64_t(std::llround(std::max(0.0, seconds) * 1000));
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld%c%03lld", (long long)(ms / 3600000),
                  (long long)(ms / 60000 % 60), (long long)(ms / 1000 % 60), separator, (long long)(ms % 1000));
    return text;
}

// WebVTT reads &, < and > as markup (and --> as a cue's timing): they are written as
// character references.
std::string escapedForVtt(const std::string& text)
{
    std::string out;
    for (const char c : text) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else
            out += c;
    }
    return out;
}

// A zero-width space, which players show as nothing, and a full-width reverse solidus.
constexpr char kZeroWidthSpace[] = "\u200B";
constexpr char kWideBackslash[] = "\uFF3C";

std::string escapedForSrt(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i], next = i + 1 < text.size() ? text[i + 1] : '\0';
        out += c;
        if (c == '<' && (std::isalpha(static_cast<unsigned char>(next)) || next == '/'))
            out += kZeroWidthSpace;  // no tag
        else if (c == '-' && next == '>' && i > 0 && text[i - 1] == '-')
            out += kZeroWidthSpace;  // no timing arrow
        else if (c == '{' && next == '\\') {
            out += kWideBackslash;  // no override block
            ++i;
        }
    }
    return out;
}

bool hasVisibleCharacter(const std::string& line)
{
    return line.find_first_not_of(" \t") != std::string::npos;
}

} // namespace

std::vector<Cue> buildCues(const std::vector<std::string>& lines, int frameCount, double fps,
                           const std::function<void(int frame, std::vector<size_t>& shown)>& readable)
{
    std::vector<int> first(lines.size(), 0), last(lines.size(), 0);
    std::vector<size_t> shown;
    for (int frame = 1; frame <= frameCount; ++frame) {
        shown.clear();
        readable(frame, shown);
        for (const size_t i : shown) {
            if (i >= lines.size())
                continue;
            if (first[i] == 0)
                first[i] = frame;
            last[i] = frame;
        }
    }
    std::vector<Cue> cues;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (first[i] > 0 && hasVisibleCharacter(lines[i]))
            cues.push_back({(first[i] - 1) / fps, last[i] / fps, lines[i]});
    }
    std::stable_sort(cues.begin(), cues.end(),
                     [](const Cue& a, const Cue& b) { return a.startSeconds < b.startSeconds; });
    return cues;
}

std::string toSrt(const std::vector<Cue>& cues)
{
    std::string out;
    for (size_t i = 0; i < cues.size(); ++i) {
        out += std::to_string(i + 1) + "\n" + timestamp(cues[i].startSeconds, ',') + " --> " +
               timestamp(cues[i].endSeconds, ',') + "\n" + escapedForSrt(cues[i].text) + "\n\n";
    }
    return out;
}

std::string toVtt(const std::vector<Cue>& cues)
{
    std::string out = "WEBVTT\n\n";
    for (const Cue& cue : cues)
        out += timestamp(cue.startSeconds, '.') + " --> " + timestamp(cue.endSeconds, '.') + "\n" + escapedForVtt(cue.text) +
               "\n\n";
    return out;
}

} // namespace scene
