// Writes the reference of every setting from the table of settings, as Markdown: by the
// scene file's keys ("scene") or by the renderer's options ("options"). The build writes
// both; a test holds the committed copies in docs/ to them. "strings" lists the words the
// studio shows from the table and beside it (labels, help, units, groups, the presets' and
// the colours' names), a line each after their context and a tab, for the translations.
#include "scene/Presets.h"
#include "scene/Settings.h"

#include <QColor>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

std::string quoted(const std::string& word, bool json)
{
    return json ? "`\"" + word + "\"`" : "`" + word + "`";
}

// The words of a choice, "`a`, `b` or `c`".
std::string choices(const scene::Setting& s, bool json)
{
    std::vector<std::string> all = scene::choiceWords(s);
    for (std::string& word : all)
        word = quoted(word, json);
    return scene::inASentence(all);
}

std::string takes(const scene::Setting& s, bool json)
{
    using T = scene::SettingType;
    const std::string orWords = s.words ? ", or " + choices(s, json) : std::string();
    switch (s.type) {
    case T::Whole:
        return "whole, " + scene::rangeWords(s) + orWords;
    case T::Number:
        return scene::rangeWords(s) + orWords;
    case T::Switch:
        return json ? "`true` or `false`" : "`on` or `off`";
    case T::Flag:
        return json ? "`true` or `false`" : "no value";
    case T::Choice:
        return choices(s, json);
    case T::Color:
        return json ? "`\"#RRGGBB\"`, `\"#RGB\"` or a name" : "`RRGGBB`, `#RGB` or a name (`gold`)";
    case T::Text:
        return "words";
    case T::File:
        return "a file";
    case T::Font:
        return "a font file or family";
    case T::Lines:
        return json ? "a list of lines" : "a line, the option once for each";
    }
    return {};
}

std::string shown(const scene::SettingValue& value, bool json)
{
    if (const auto* number = std::get_if<double>(&value))
        return quoted(scene::numberWords(*number), false);
    if (const auto* on = std::get_if<bool>(&value))
        return json ? (*on ? "`true`" : "`false`") : (*on ? "`on`" : "`off`");
    if (const auto* word = std::get_if<std::string>(&value))
        return word->empty() ? "" : quoted(json || word->front() != '#' ? *word : word->substr(1), json);
    return "";
}

} // namespace

// One word of the table to be translated, escaped as a C string.
void printWords(const char* context, const char* words, std::vector<std::string>& said)
{
    if (words == nullptr || *words == '\0')
        return;
    bool letters = false;
    for (const char* c = words; *c; ++c)
        letters = letters || (*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z');
    if (!letters)
        return;  // "°", "%": the same in every language
    for (const std::string& before : said)
        if (before == std::string(context) + '\t' + words)
            return;
    said.emplace_back(std::string(context) + '\t' + words);
    std::string line = std::string(context) + '\t';
    for (const char* c = words; *c; ++c) {
        if (*c == '\\' || *c == '"')
            line += '\\';
        if (*c == '\n')
            line += "\\n";
        else
            line += *c;
    }
    std::printf("%s\n", line.c_str());
}

int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], "strings") == 0) {
        std::vector<std::string> said;
        for (const char* group : {"frame", "text", "crawl", "background", "sound", "intro", "title", "headings"})
            printWords("settings", scene::groupLabel(group), said);
        for (const scene::Setting& s : scene::settings()) {
            printWords("settings", s.label, said);
            printWords("settings", s.help, said);
            printWords("settings", s.unit, said);
        }
        for (const scene::Preset& preset : scene::presets())
            printWords("presets", preset.label, said);
        // The colours' names, which the studio's colour buttons read out.
        for (const QString& name : QColor::colorNames())
            printWords("colours", name.toLatin1().constData(), said);
        return 0;
    }
    const bool json = argc == 2 && std::strcmp(argv[1], "scene") == 0;
    if (argc != 2 || (!json && std::strcmp(argv[1], "options") != 0)) {
        std::fprintf(stderr, "usage: trelvin-settings-doc scene|options|strings\n");
        return 2;
    }
    const scene::Scene defaults;
    std::printf(json ? "| key | option | takes | default | what it is |\n|---|---|---|---|---|\n"
                     : "| option | takes | default | what it is |\n|---|---|---|---|\n");
    for (const scene::Setting& s : scene::settings()) {
        if (!json && !s.option)
            continue;
        const std::string option = s.option ? std::string("`") + s.option + "`" : std::string();
        const std::string row = takes(s, json) + " | " + shown(s.value(defaults), json) + " | " + s.help + " |";
        if (json)
            std::printf("| `%s` | %s | %s\n", s.name().c_str(), option.c_str(), row.c_str());
        else
            std::printf("| %s | %s\n", option.c_str(), row.c_str());
    }
    return 0;
}
