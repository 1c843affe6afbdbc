#!/usr/bin/env python3
"""The studio's Qt Linguist files, studio/translations/trelvin_studio_LANG.ts, kept in step
with the sources. The .ts files are where the translations live; this finds the words to
translate (every tr(), QT_TR_NOOP, QT_TRANSLATE_NOOP and translate() in studio/, and the
table of settings' labels, help and units and the presets' names, as `trelvin-settings-doc strings` lists them) and:

  translations.py update SETTINGS_STRINGS [--merge LANG=FILE.json ...]
      rewrites each .ts with the words in the order the sources have them, keeping every
      translation it had; one a merge file gives (a JSON list of {"context", "source",
      "translation"}) is taken in. A word with none is left unfinished.
  translations.py check SETTINGS_STRINGS
      exits 1, saying why, when a .ts is not what `update` would write, when a word has no
      translation in some language, or when a translation loses a %1, %2 ... of its word.
  translations.py list SETTINGS_STRINGS
      prints the words that some language lacks, as JSON, for a translator.

Qt's own lupdate names a namespaced class's context by the class alone, which is not the
context tr() asks for at run time ("studio::MainWindow"), hence this."""
import html
import json
import pathlib
import re
import sys
import xml.etree.ElementTree as ElementTree

LANGUAGES = ["de", "fr", "es", "ru", "ar", "ja"]
ROOT = pathlib.Path(__file__).resolve().parent.parent
FOLDER = ROOT / "studio" / "translations"

# The direction of each language's layout, as Qt reads it from its translation.
DIRECTION = ("QGuiApplication", "QT_LAYOUT_DIRECTION")
RIGHT_TO_LEFT = {"ar"}

LITERAL = r'"(?:[^"\\\n]|\\.)*"'
LITERALS = rf"((?:{LITERAL}\s*)+)"
CALLS = [
    # (pattern, group of the context or None for the file's own, group of the words;
    # a context starting with "studio::" takes a class's name from the match)
    (re.compile(rf"(?<![\w:.>])tr\(\s*{LITERALS}"), None, 1),
    (re.compile(rf"QObject::tr\(\s*{LITERALS}"), "QObject", 1),
    (re.compile(rf"(?<![\w:])(?!QObject::)(\w+)::tr\(\s*{LITERALS}"), "studio::", 2),
    (re.compile(rf"(?<![\w])QT_TR_NOOP\(\s*{LITERALS}"), None, 1),
    (re.compile(rf"QT_TRANSLATE_NOOP\(\s*\"([^\"]+)\"\s*,\s*{LITERALS}"), 1, 2),
    (re.compile(rf"QCoreApplication::translate\(\s*\"([^\"]+)\"\s*,\s*{LITERALS}"), 1, 2),
]
OWN_TR = re.compile(r'QString tr\(const char\* text\)\s*\{\s*return QCoreApplication::translate\("([^"]+)"')
ESCAPES = {"n": "\n", "t": "\t", '"': '"', "\\": "\\", "'": "'"}


def unquote(literals):
    words = ""
    for literal in re.findall(LITERAL, literals):
        words += re.sub(r"\\(.)", lambda m: ESCAPES.get(m.group(1), m.group(0)), literal[1:-1])
    return words


def from_sources(settings_strings):
    """Every (context, source) in the order met, each once."""
    found = {DIRECTION: None}
    for path in sorted([*(ROOT / "studio").glob("*.h"), *(ROOT / "studio").glob("*.cpp")], key=lambda p: (p.stem, p.suffix)):
        text = path.read_text(encoding="utf-8")
        # Comments say no words; a literal or a character is passed over whole, so that a
        # "//" inside one is not taken for a comment.
        text = re.sub(rf"{LITERAL}|'(?:[^'\\\n]|\\.)*'|//[^\n]*|/\*.*?\*/",
                      lambda m: m.group(0) if m.group(0)[0] in "\"'" else re.sub(r"[^\n]", " ", m.group(0)), text,
                      flags=re.DOTALL)
        own = OWN_TR.search(text)
        context = own.group(1) if own else "studio::" + path.stem
        hits = []
        for pattern, context_group, words_group in CALLS:
            for match in pattern.finditer(text):
                if own and pattern is CALLS[0][0] and text[match.start() - 8:match.start()] == "QString ":
                    continue
                if context_group is None:
                    named = context
                elif context_group == "studio::":
                    named = "studio::" + match.group(1)
                elif isinstance(context_group, str):
                    named = context_group
                else:
                    named = match.group(context_group)
                hits.append((match.start(), named, unquote(match.group(words_group))))
        for _, named, words in sorted(hits):
            found.setdefault((named, words), None)
    for line in pathlib.Path(settings_strings).read_text(encoding="utf-8").splitlines():
        if line:
            context, _, words = line.partition("\t")
            found.setdefault((context, unquote('"' + words + '"')), None)
    return list(found)


def read(language):
    path = FOLDER / f"trelvin_studio_{language}.ts"
    known = {}
    if path.exists():
        for context in ElementTree.parse(path).getroot().iter("context"):
            name = context.findtext("name")
            for message in context.iter("message"):
                translation = message.find("translation")
                if translation is not None and translation.get("type") != "unfinished" and translation.text:
                    known[(name, message.findtext("source"))] = translation.text
    return known


def written(language, words, known):
    contexts = {}
    for context, source in words:
        contexts.setdefault(context, []).append(source)
    lines = ['<?xml version="1.0" encoding="utf-8"?>', "<!DOCTYPE TS>", f'<TS version="2.1" language="{language}">']
    for context in sorted(contexts):
        lines += ["<context>", f"    <name>{html.escape(context, quote=False)}</name>"]
        for source in contexts[context]:
            translation = known.get((context, source))
            if (context, source) == DIRECTION:
                translation = "RTL" if language in RIGHT_TO_LEFT else "LTR"
            lines += ["    <message>", f"        <source>{html.escape(source, quote=False)}</source>"]
            if translation is None:
                lines.append('        <translation type="unfinished"></translation>')
            else:
                lines.append(f"        <translation>{html.escape(translation, quote=False)}</translation>")
            lines.append("    </message>")
        lines.append("</context>")
    lines.append("</TS>")
    return "\n".join(lines) + "\n"


def placeholders(words):
    return sorted(set(re.findall(r"%\d", words)))


def main(argv):
    if len(argv) < 3 or argv[1] not in ("update", "check", "list"):
        print(__doc__, file=sys.stderr)
        return 2
    words = from_sources(argv[2])
    merges = {}
    for item in argv[3:]:
        if item == "--merge":
            continue
        language, _, file = item.partition("=")
        for entry in json.loads(pathlib.Path(file).read_text(encoding="utf-8")):
            if entry.get("translation"):
                merges.setdefault(language, {})[(entry["context"], entry["source"])] = entry["translation"]
    faults = []
    lacking = {}
    for language in LANGUAGES:
        known = read(language)
        known.update(merges.get(language, {}))
        text = written(language, words, known)
        path = FOLDER / f"trelvin_studio_{language}.ts"
        if argv[1] == "update":
            path.write_text(text, encoding="utf-8")
        elif not path.exists() or path.read_text(encoding="utf-8") != text:
            faults.append(f"{path.relative_to(ROOT)} is not in step with the sources: run tools/translations.py update")
        for context, source in words:
            translation = known.get((context, source))
            if (context, source) == DIRECTION:
                continue
            if translation is None:
                lacking.setdefault((context, source), []).append(language)
            elif placeholders(translation) != placeholders(source):
                faults.append(f"{language}: {source!r} is translated without its {' '.join(placeholders(source))}")
    if argv[1] == "list":
        print(json.dumps([{"context": c, "source": s, "lacking": l} for (c, s), l in lacking.items()],
                         ensure_ascii=False, indent=1))
        return 0
    for (context, source), languages in lacking.items():
        faults.append(f"{' '.join(languages)}: no translation of {source!r} ({context})")
    if argv[1] == "check":
        for fault in faults:
            print(fault, file=sys.stderr)
    return 1 if faults and argv[1] == "check" else 0


sys.exit(main(sys.argv))
