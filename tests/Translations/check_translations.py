#!/usr/bin/env python3
"""Fails when a language misses a text of the interface: every message that lupdate finds in the
sources (read into a scratch file, the tree is left alone) must be in each
resources/translations/vistrel_<lang>.ts, finished, not empty, and with as many plural forms as
the language has.
Usage: check_translations.py SOURCE_DIR LUPDATE"""
import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

# Plural forms of each language as Qt counts them.
PLURAL_FORMS = {"en": 2, "de": 2, "es": 2, "fr": 2, "it": 2, "ja": 1, "ko": 1, "ru": 3, "zh-Hans": 1, "zh-Hant-TW": 1}


def messages(ts_path):
    found = {}
    for context in ET.parse(ts_path).getroot().iter("context"):
        # lupdate names a context with or without the namespace, depending on the file it reads.
        name = context.findtext("name").removeprefix("vistrel::")
        for message in context.iter("message"):
            key = (name, message.findtext("source"), message.findtext("comment") or "")
            found[key] = message
    return found


def problems_of(language, path, wanted):
    problems = []
    have = messages(path)
    for key, source in sorted(wanted.items(), key=lambda item: item[0]):
        message = have.get(key)
        where = f"{language}: [{key[0]}] \"{key[1]}\""
        if message is None:
            problems.append(f"{where}: missing")
            continue
        translation = message.find("translation")
        kind = translation.get("type") if translation is not None else "missing"
        if kind in ("unfinished", "vanished", "obsolete", "missing"):
            problems.append(f"{where}: {kind}")
            continue
        if source.get("numerus") == "yes":
            forms = [form.text or "" for form in translation.findall("numerusform")]
            if len(forms) != PLURAL_FORMS[language] or not all(form.strip() for form in forms):
                problems.append(f"{where}: {len(forms)} plural forms, {PLURAL_FORMS[language]} wanted")
            elif not all("%n" in form for form in forms):
                problems.append(f"{where}: a plural form without %n")
        elif not (translation.text or "").strip():
            problems.append(f"{where}: empty")
    return problems


def main():
    source_dir, lupdate = sys.argv[1], sys.argv[2]
    with tempfile.TemporaryDirectory() as scratch:
        found = os.path.join(scratch, "found.ts")
        subprocess.run([lupdate, "-silent", "-locations", "none", os.path.join(source_dir, "src"), "-ts", found],
                       check=True, stdout=subprocess.DEVNULL)
        wanted = messages(found)
    if not wanted:
        print("lupdate found no texts")
        return 1
    problems = []
    for language in (name for name in PLURAL_FORMS if name != "en"):
        path = os.path.join(source_dir, "resources", "translations", f"vistrel_{language}.ts")
        if not os.path.exists(path):
            problems.append(f"{language}: no {path}")
            continue
        problems += problems_of(language, path, wanted)
    # English is the source language; only its plural forms need a translation.
    plurals = {key: source for key, source in wanted.items() if source.get("numerus") == "yes"}
    problems += problems_of("en", os.path.join(source_dir, "resources", "translations", "vistrel_en.ts"), plurals)
    for problem in problems:
        print(problem)
    print(f"{len(wanted)} texts, {len(PLURAL_FORMS) - 1} languages, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
