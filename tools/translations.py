#!/usr/bin/env python3
"""The app's translations, translations/courtmark_<code>.ts, against the sources.

    translations.py update --lupdate LUPDATE [--new CODE ...]
        Brings every .ts file up to date with the texts marked in src/ and qml/ (qsTr, CM_TEXT,
        QCoreApplication::translate): new texts come in unfinished, texts no longer in the
        sources go. --new starts the file of a language the app does not speak yet.

    translations.py check --lupdate LUPDATE
        Fails, naming each text, when a .ts file is not up to date with the sources, when a
        text has no finished translation, when a translation drops or adds a placeholder (%1)
        of its source, when a translation is the English text itself and the language is not
        listed as keeping it (same-as-english.txt: the words a language shares with English),
        and when a language the settings offer has no file.
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FOLDER = os.path.join(ROOT, "translations")
KEPT = os.path.join(FOLDER, "same-as-english.txt")
LANGUAGES_HEADER = os.path.join(ROOT, "src", "platform", "user_preferences.h")
PLACEHOLDER = re.compile(r"%[1-9]")


def lupdate(tool, ts_files, options=()):
    # No source locations: the files would change with every edit of a source line.
    command = [tool, "-silent", "-no-obsolete", "-locations", "none",
               "-tr-function-alias", "QT_TRANSLATE_NOOP+=CM_TEXT",
               "-extensions", "cpp,h,qml", "-source-language", "en", *options,
               os.path.join(ROOT, "src"), os.path.join(ROOT, "qml"), "-ts"] + ts_files
    done = subprocess.run(command, stderr=subprocess.PIPE, text=True)
    # Its C++ parser notes every out-of-class member definition it skips: nothing to act on.
    for line in done.stderr.splitlines():
        if "Ignoring definition of undeclared qualified class" not in line:
            print(line, file=sys.stderr)
    if done.returncode != 0:
        raise SystemExit(f"lupdate failed ({done.returncode})")


def ts_files():
    return sorted(os.path.join(FOLDER, f) for f in os.listdir(FOLDER)
                  if re.fullmatch(r"courtmark_[a-z]{2}\.ts", f))


def code_of(path):
    return os.path.basename(path)[len("courtmark_"):-len(".ts")]


def offered_languages():
    text = open(LANGUAGES_HEADER, encoding="utf-8").read()
    block = text[text.index("kLanguages"):]
    block = block[:block.index(";")]
    return re.findall(r'\{"([a-z]{2})",', block)


def has_words(text):
    """Letters outside the placeholders: a text of marks and parts alone reads the same in
    every language."""
    return re.search(r"[^\W\d_]", PLACEHOLDER.sub("", text)) is not None


def kept_as_english():
    """(code, text) pairs a language keeps in English; "*" stands for every language."""
    kept = set()
    if not os.path.exists(KEPT):
        return kept
    for line in open(KEPT, encoding="utf-8"):
        line = line.rstrip("\n")
        if not line or line.startswith("#"):
            continue
        code, text = line.split("\t", 1)
        kept.add((code, text))
    return kept


def messages(path):
    tree = ET.parse(path)
    for context in tree.getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            yield name, message


def problems_of(path, code, kept):
    problems = []
    for context, message in messages(path):
        source = message.findtext("source") or ""
        translation = message.find("translation")
        kind = translation.get("type") if translation is not None else "unfinished"
        words = (translation.text or "") if translation is not None else ""
        where = f"{code} {context}: \"{source}\""
        if kind in ("vanished", "obsolete"):
            problems.append(f"{where} is no longer in the sources")
        elif kind == "unfinished" or not words:
            problems.append(f"{where} has no finished translation")
        elif sorted(PLACEHOLDER.findall(source)) != sorted(PLACEHOLDER.findall(words)):
            problems.append(f"{where}: the translation \"{words}\" does not keep its placeholders")
        elif words == source and has_words(source) and (code, source) not in kept and \
                ("*", source) not in kept:
            problems.append(f"{where} is left in English")
    return problems


def check(tool):
    problems = []
    files = ts_files()
    have = {code_of(f) for f in files}
    for code in offered_languages():
        if code != "en" and code not in have:
            problems.append(f"{code}: the settings offer it, but there is no courtmark_{code}.ts")
    kept = kept_as_english()
    with tempfile.TemporaryDirectory() as scratch:
        copies = []
        for f in files:
            copy = os.path.join(scratch, os.path.basename(f))
            shutil.copyfile(f, copy)
            copies.append(copy)
        # The sources as they stand, merged into copies: a text added or changed since the file
        # was updated comes in unfinished, one removed vanishes.
        if copies:
            lupdate(tool, copies)
        for copy in copies:
            problems += problems_of(copy, code_of(copy), kept)
    for p in problems:
        print(p)
    if problems:
        print(f"{len(problems)} problem(s); after changing texts, run tools/translations.py update "
              "and translate what it adds")
        return 1
    print(f"{len(files)} translation(s) complete")
    return 0


def update(tool, new):
    files = ts_files()
    for code in new:
        path = os.path.join(FOLDER, f"courtmark_{code}.ts")
        if path not in files:
            lupdate(tool, [path], ["-target-language", code])
    files = ts_files()
    if files:
        lupdate(tool, files)
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("command", choices=["update", "check"])
    parser.add_argument("--lupdate", required=True)
    parser.add_argument("--new", nargs="*", default=[])
    args = parser.parse_args()
    if args.command == "check":
        return check(args.lupdate)
    return update(args.lupdate, args.new)


if __name__ == "__main__":
    sys.exit(main())
