#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# The web page's texts and their translations.
#
#   page_texts.py template OUT.pot
#       the texts of web/quenmar.html, for the catalogue's template
#   page_texts.py catalogues OUT.js SOURCE...
#       every language's translations of the texts the page shows: those of
#       the page itself, of web/page.js and of the C++ sources compiled
#       into it, as one script for the page
#
# A text of the page is the text of an element, or its aria-label, with its
# spaces run together; the page's script finds the same texts the same way.
# Elements marked translate="no", numbers and what is in scripts and styles
# are not texts to translate.
import gettext
import html.parser
import json
import pathlib
import re
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
PAGE = ROOT / "web" / "quenmar.html"
SCRIPT = ROOT / "web" / "page.js"
# Each language by its own name, as the page offers it.
LANGUAGE_NAMES = {"de": "Deutsch", "es": "Español", "fr": "Français", "it": "Italiano",
                  "nl": "Nederlands", "pt": "Português"}


def normal(text):
    return " ".join(text.split())


def is_text(text):
    return not re.fullmatch(r"[0-9\s]*", text)


class PageTexts(html.parser.HTMLParser):
    VOID = {"meta", "input", "br", "img", "link", "hr"}

    def __init__(self):
        super().__init__()
        self.skipping = []  # whether each open element is one not to translate
        self.found = []  # (text, line)

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        skipped = bool(tag in ("script", "style") or attrs.get("translate") == "no" or
                   (self.skipping and self.skipping[-1]))
        label = normal(attrs.get("aria-label") or "")
        if not skipped and is_text(label):
            self.found.append((label, self.getpos()[0]))
        if tag not in self.VOID:
            self.skipping.append(skipped)

    def handle_endtag(self, tag):
        if tag not in self.VOID and self.skipping:
            self.skipping.pop()

    def handle_data(self, data):
        text = normal(data)
        if not (self.skipping and self.skipping[-1]) and is_text(text):
            self.found.append((text, self.getpos()[0]))


def page_texts():
    parser = PageTexts()
    parser.feed(PAGE.read_text())
    return parser.found


def quoted(text):
    return json.dumps(text, ensure_ascii=False)


def write_template(out):
    seen = {}
    for text, line in page_texts():
        seen.setdefault(text, []).append(line)
    with open(out, "w") as pot:
        pot.write('msgid ""\nmsgstr ""\n"Content-Type: text/plain; charset=UTF-8\\n"\n')
        for text, lines in seen.items():
            places = " ".join(f"web/quenmar.html:{line}" for line in lines)
            pot.write(f"\n#: {places}\nmsgid {quoted(text)}\nmsgstr \"\"\n")


def run(*command):
    subprocess.run(command, check=True, cwd=ROOT)


# The plural rule of a catalogue, "nplurals=2; plural=(n != 1);", as a
# function of the page. Only the arithmetic of such rules is taken.
def plural_rule(header):
    rule = re.search(r"plural=([^;]+)", header or "")
    expression = rule.group(1).strip() if rule else "n != 1"
    if not re.fullmatch(r"[n0-9\s!=<>&|?:%()]+", expression):
        sys.exit(f"page_texts.py: a plural rule the page does not take: {expression}")
    return f"(n) => Number({expression})"


def write_catalogues(out, sources):
    with tempfile.TemporaryDirectory() as scratch:
        scratch = pathlib.Path(scratch)
        run("xgettext", "--from-code=UTF-8", "--language=C++", "--keyword=N_", "--keyword=AfxTr",
            "--keyword=AfxTrPlural:1,2", "-o", str(scratch / "code.pot"), *sources)
        run("xgettext", "--from-code=UTF-8", "--language=JavaScript", "--keyword=tr",
            "--keyword=trf", "-o", str(scratch / "script.pot"), str(SCRIPT))
        write_template(scratch / "page.pot")
        parts = [str(scratch / name) for name in ("code.pot", "script.pot", "page.pot")
                 if (scratch / name).exists()]
        run("msgcat", "--use-first", "-o", str(scratch / "web.pot"), *parts)
        languages = (ROOT / "po" / "LINGUAS").read_text().split()
        entries = []
        for code in languages:
            merged = scratch / f"{code}.po"
            run("msgmerge", "--quiet", "--no-fuzzy-matching", "-o", str(merged),
                f"po/{code}.po", str(scratch / "web.pot"))
            run("msgfmt", "--check-format", "-o", str(scratch / f"{code}.mo"), str(merged))
            with open(scratch / f"{code}.mo", "rb") as mo:
                catalogue = gettext.GNUTranslations(mo)
            texts = {}
            for key, text in catalogue._catalog.items():
                if isinstance(key, tuple):
                    texts.setdefault(key[0], []).append((key[1], text))
                elif key:
                    texts[key] = text
            texts = {key: [form for _, form in sorted(value)] if isinstance(value, list) else value
                     for key, value in sorted(texts.items())}
            name = quoted(LANGUAGE_NAMES.get(code, code))
            rule = plural_rule(catalogue.info().get("plural-forms"))
            entries.append(f"  {quoted(code)}: {{ name: {name}, plural: {rule},\n"
                           f"    texts: {json.dumps(texts, ensure_ascii=False)} }}")
    pathlib.Path(out).write_text("const quenmarLanguages = {\n" + ",\n".join(entries) + "\n};\n")


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "template":
        write_template(sys.argv[2])
    elif len(sys.argv) >= 3 and sys.argv[1] == "catalogues":
        write_catalogues(sys.argv[2], sys.argv[3:])
    else:
        sys.exit("usage: page_texts.py template OUT.pot | catalogues OUT.js SOURCE...")
