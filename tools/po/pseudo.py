#!/usr/bin/env python3
"""Writes the pseudo-language of the translations' check from po/varnholt.pot: every text accented,
about 40 % longer and in brackets, its places ({1}) and its leading and trailing spaces kept. A text the
game draws without the brackets was not translated; one that no longer fits its box will not fit a real
translation either. A text of one character (a close button's "X", a view's initial) stays as it is.
Made in the build folder only; never installed.

Usage: pseudo.py TEMPLATE OUTPUT.po
"""
import re
import sys

ACCENTS = str.maketrans("aeiouyAEIOUYcnCN", "áéíóúýÁÉÍÓÚÝçñÇÑ")
PLACE = re.compile(r"(\{[1-9]\})")


def pseudo(text):
    core = text.strip(" ")
    if len(core) <= 1:
        return text  # a sign or an initial on a small button ("X", "<", "N"): no room for brackets
    lead = text[: len(text) - len(text.lstrip(" "))]
    trail = text[len(text.rstrip(" ")):]
    accented = "".join(p if PLACE.fullmatch(p) else p.translate(ACCENTS) for p in PLACE.split(core))
    extra = max(1, round(0.4 * len(core)))
    # In words of a few signs, as a real language's longer words would wrap.
    longer = "~" * min(extra, 6) + "".join(" " + "~" * min(6, extra - k) for k in range(6, extra, 6))
    return f"{lead}[{accented}{longer}]{trail}"


def unquote(line):
    return bytes(line[line.index('"') + 1: line.rindex('"')], "utf-8").decode("unicode_escape").encode(
        "latin-1").decode("utf-8")


def quote(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n") + '"'


def entries(lines):
    """(msgid, msgid_plural or None) of every entry but the header."""
    field, values = None, {}
    for line in lines + [""]:
        line = line.rstrip("\n")
        if line.startswith("msgid_plural "):
            field = "plural"
            values[field] = unquote(line)
        elif line.startswith("msgid "):
            field = "id"
            values = {"id": unquote(line)}
        elif line.startswith("msgstr"):
            field = None
        elif line.startswith('"') and field:
            values[field] += unquote(line)
        elif not line.strip() and values.get("id"):
            yield values["id"], values.get("plural")
            values, field = {}, None


def main():
    template, output = sys.argv[1], sys.argv[2]
    out = ['msgid ""', 'msgstr ""', '"Project-Id-Version: varnholt\\n"', '"PO-Revision-Date: 2026-01-01 00:00+0000\\n"',
           '"Last-Translator: tools/po/pseudo.py\\n"', '"Language-Team: none\\n"', '"MIME-Version: 1.0\\n"',
           '"Content-Type: text/plain; charset=UTF-8\\n"', '"Content-Transfer-Encoding: 8bit\\n"',
           '"Plural-Forms: nplurals=2; plural=(n != 1);\\n"', '"Language: en@pseudo\\n"', ""]
    for msgid, plural in entries(open(template, encoding="utf-8").readlines()):
        out.append("msgid " + quote(msgid))
        if plural is None:
            out.append("msgstr " + quote(pseudo(msgid)))
        else:
            out.append("msgid_plural " + quote(plural))
            out.append("msgstr[0] " + quote(pseudo(msgid)))
            out.append("msgstr[1] " + quote(pseudo(plural)))
        out.append("")
    open(output, "w", encoding="utf-8").write("\n".join(out))


if __name__ == "__main__":
    main()
