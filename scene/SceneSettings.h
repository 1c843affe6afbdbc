// A scene's settings given as text, each checked and applied: the command line gives them
// as options, a scene file as values under their keys. Both use these checks, so a value
// is refused for the same reason wherever it is given.
#pragma once

#include "scene/Scene.h"
#include "scene/Settings.h"

#include <charconv>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace render {

using scene::kMaxAngleDeg;
using scene::kMaxFps;
using scene::kMaxSeconds;
using scene::kMaxSidePx;
using scene::kMaxSizePt;
using scene::kMaxSpeedPct;
using scene::kMaxWrapColumns;
using scene::kMinAngleDeg;
using scene::kMinFps;
inline constexpr char kStandardInput[] = "-";
inline constexpr double kVideoFps = 30;

// A whole number or a decimal, nothing before or after it.
template <class T>
bool parseNumber(const std::string& text, T& value)
{
    if (text.empty())
        return false;
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && ptr == end;
}

using SettingHandler = std::function<std::optional<std::string>(const std::string&)>;

// A handler for a number: parsed whole, checked by `check` (which says why it is refused,
// or nothing), then stored in `target`.
template <class T, class Check>
SettingHandler numberSetting(T& target, Check check)
{
    return [&target, check](const std::string& v) -> std::optional<std::string> {
        T parsed{};
        if (!parseNumber(v, parsed))
            return "expects a number, got '" + v + "'";
        if (auto problem = check(parsed))
            return problem;
        target = parsed;
        return std::nullopt;
    };
}

// A value given, quoted as a message shows it: at most a line's worth, cut where a
// character ends ("'99999…'").
std::string quoted(const std::string& value);

// WIDTHxHEIGHT, each side 1 to `limit`; or why not.
std::optional<std::string> parseSize(const std::string& text, int& width, int& height, int limit);

class SceneSettings {
public:
    // Settings given replace those of `scene`, which must outlive this.
    explicit SceneSettings(scene::Scene& scene);

    // Whether `option` ("--angle") is a setting that takes a value; "--tile" takes none.
    bool takesValue(const std::string& option) const { return m_handlers.count(option) != 0; }
    static bool isFlag(const std::string& option);

    // Checks `value` and sets it; or why it cannot be, to follow the option's name.
    std::optional<std::string> apply(const std::string& option, const std::string& value);
    void applyFlag(const std::string& option);
    // Checks a number of the table's and sets it; or why it cannot be, to follow the
    // setting's name.
    std::optional<std::string> setNumber(const scene::Setting& setting, double value);

    // Once every setting is given: sets what waits for the others.
    void settle();
    // The checks of settings against each other: first the parts given twice over, then
    // the rest (`geometry`: the angle is not a pass's). Their sentences name settings by
    // marks that each front end names in its own terms (scene::namedSettings).
    std::optional<std::string> checkParts() const;
    std::optional<std::string> check(bool geometry) const;

private:
    scene::Scene& m_scene;
    std::map<std::string, SettingHandler> m_handlers;
    // What was given, where a later check or a later setting needs to know.
    std::set<std::string> m_given;
    bool m_durationGiven = false, m_headingsGiven = false;
    std::optional<uint32_t> m_introRgb;
    // The speed given, where one was (a duration then cannot choose it).
    long double m_speed = 0;
    uint32_t m_rgb = 0;
};

} // namespace render
