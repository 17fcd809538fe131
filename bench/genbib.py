#!/usr/bin/env python3
"""Synthetic databases for timing kessari, with an auxiliary file that cites
some of their entries.

    genbib.py [--short] NAME MEGABYTES CITED [SEED]

writes NAME.bib of about MEGABYTES (10^6 bytes) and NAME.aux citing CITED
entries spread evenly over the file (CITED 0 writes \\citation{*}). The
database has @string macros, a preamble, the usual entry types with the
usual fields, fields the styles ignore (abstracts, urls), names with
accents written as control sequences, von parts, Jr parts and braced corporate names, some titles and
names in Japanese (Shift_JIS, the default file code), and proceedings that
other entries cross-reference. --short leaves out the abstracts, which
gives about 275 bytes to an entry instead of 750. A cited entry only cross-references cited
proceedings, so the citations stay the ones listed.
"""
import random
import sys

FIRST = ["John", "Mary", "Ana", "Jörg", "Zoë", "François", "Søren", "Łukasz", "José", "Ingrid",
         "Pieter", "Chiara", "Mehmet", "Olga", "Dmitri", "Aoife", "Noah", "Emma", "Kenji", "Yuki",
         "Rahul", "Priya", "Wei", "Mei", "Carlos", "Lucía", "Hans", "Greta", "Ivan", "Elena"]
LAST = ["Smith", "Müller", "García", "Nováková", "Ødegaard", "Brontë", "Dvořák", "Schrödinger",
        "Lefèvre", "Johansson", "Kowalski", "Rossi", "Yılmaz", "Ivanova", "Papadopoulos", "Nguyen",
        "Kim", "Tanaka", "Singh", "Chen", "Wang", "Silva", "Fischer", "Weber", "Moreau", "Dubois",
        "O'Brien", "MacLeod", "Baker", "Young"]
VON = ["van der", "de la", "von", "van", "di", "le"]
CORPORATE = ["{IEEE Computer Society}", "{Barnes and Noble}", "{The {R} Core Team}",
             "{International Organization for Standardization}"]
JA_NAMES = ["山田 太郎", "鈴木 花子", "佐藤 一郎", "高橋 美咲", "田中 健", "渡辺 直樹"]
JA_WORDS = ["計算機", "言語", "処理", "日本語", "文献", "解析", "情報", "システム", "設計"]
WORDS = ("analysis system design method model theory network data learning graph parallel "
         "efficient robust language compiler semantics type proof logic algebra query storage "
         "distributed adaptive optimal sparse scalable formal verification processing").split()
ACCENTS = {"ä": '{\\"a}', "ö": '{\\"o}', "ü": '{\\"u}', "é": "{\\'e}", "è": "{\\`e}", "ç": "{\\c c}",
           "ë": '{\\"e}', "ø": "{\\o}", "Ø": "{\\O}", "ř": "{\\v r}", "á": "{\\'a}", "í": "{\\'i}",
           "Ł": "{\\L}", "ı": "{\\i}", "ñ": "{\\~n}", "ó": "{\\'o}"}
JOURNALS = [("jacm", "Journal of the {ACM}"), ("cacm", "Communications of the {ACM}"),
            ("tcs", "Theoretical Computer Science"), ("toplas", "{ACM} Transactions on Programming Languages and Systems"),
            ("ipl", "Information Processing Letters"), ("sicomp", "{SIAM} Journal on Computing")]
PUBLISHERS = ["Springer", "Addison-Wesley", "MIT Press", "Elsevier", "O'Reilly", "Cambridge University Press"]
MONTHS = "jan feb mar apr may jun jul aug sep oct nov dec".split()


def accented(text):
    return "".join(ACCENTS.get(c, c) for c in text)


def person(rng):
    r = rng.random()
    first, last = accented(rng.choice(FIRST)), accented(rng.choice(LAST))
    if r < 0.1:
        return rng.choice(VON) + " " + last + ", " + first
    if r < 0.15:
        return last + ", Jr., " + first
    if r < 0.2:
        return rng.choice(CORPORATE)
    if r < 0.25:
        return rng.choice(JA_NAMES)
    if r < 0.6:
        return last + ", " + first
    return first + " " + rng.choice("ABCDEFGHJKLMNPRSTW") + ". " + last


def authors(rng):
    n = rng.choice([1, 1, 2, 2, 2, 3, 3, 4, 6])
    names = " and ".join(person(rng) for _ in range(n))
    return names + (" and others" if rng.random() < 0.05 else "")


def title(rng, i):
    if rng.random() < 0.1:
        return "".join(rng.choice(JA_WORDS) for _ in range(rng.randint(2, 5))) + "の研究 " + str(i)
    words = [rng.choice(WORDS) for _ in range(rng.randint(3, 10))]
    words[0] = words[0].capitalize()
    if rng.random() < 0.3:
        words.insert(1, "{" + rng.choice(["XML", "ML", "SQL", "GPU", "Java"]) + "}")
    return " ".join(words) + " " + str(i)


def abstract(rng):
    return " ".join(rng.choice(WORDS) for _ in range(rng.randint(20, 90))) + "."


SHORT = False


def entry(rng, i, key, parent):
    kind = rng.choices(["article", "inproceedings", "book", "incollection", "techreport", "phdthesis", "misc"],
                       [40, 30, 8, 6, 6, 5, 5])[0]
    if parent is None and kind == "inproceedings":
        kind = "article"
    fields = [("author", "{" + authors(rng) + "}"), ("title", "{" + title(rng, i) + "}")]
    year = str(rng.randint(1965, 2025))
    if kind == "article":
        fields += [("journal", rng.choice(JOURNALS)[0]), ("volume", str(rng.randint(1, 80))),
                   ("number", str(rng.randint(1, 12))), ("month", rng.choice(MONTHS))]
    elif kind == "inproceedings":
        fields += [("crossref", "{" + parent + "}")]
    elif kind in ("book", "incollection"):
        fields += [("publisher", "{" + rng.choice(PUBLISHERS) + "}"), ("address", "{New York}")]
        if kind == "incollection":
            fields += [("booktitle", "{" + title(rng, i + 1) + "}"), ("editor", "{" + person(rng) + "}")]
    elif kind == "techreport":
        fields += [("institution", "{" + accented(rng.choice(LAST)) + " Institute}"), ("number", "{TR-" + str(i) + "}")]
    elif kind == "phdthesis":
        fields += [("school", "{University of " + accented(rng.choice(LAST)) + "}")]
    else:
        fields += [("howpublished", "{\\url{https://example.org/" + key + "}}")]
    fields.append(("year", year if rng.random() < 0.8 else '"' + year + '"'))
    p = rng.randint(1, 900)
    fields.append(("pages", "{" + str(p) + "--" + str(p + rng.randint(1, 40)) + "}"))
    if rng.random() < 0.1:
        fields.append(("note", '"To appear in " # ' + rng.choice(JOURNALS)[0]))
    if not SHORT:
        fields.append(("abstract", "{" + abstract(rng) + "}"))
    fields.append(("url", "{https://example.org/papers/" + key + ".pdf}"))
    rng.shuffle(fields)
    body = ",\n".join("  %s = %s" % f for f in fields)
    return "@%s{%s,\n%s\n}\n\n" % (kind.upper() if rng.random() < 0.1 else kind, key, body)


def proceedings(rng, key, i):
    return ("@proceedings{%s,\n  title = {Proceedings of the %dth Symposium on %s},\n  booktitle = {Proceedings of the %dth Symposium on %s},\n"
            "  editor = {%s},\n  publisher = {%s},\n  year = %d\n}\n\n"
            % (key, i % 60 + 1, rng.choice(WORDS).capitalize(), i % 60 + 1, rng.choice(WORDS).capitalize(),
               person(rng) + " and " + person(rng), rng.choice(PUBLISHERS), rng.randint(1970, 2025)))


def main():
    global SHORT
    args = sys.argv[1:]
    if args and args[0] == "--short":
        SHORT = True
        args = args[1:]
    name, megabytes, cited = args[0], float(args[1]), int(args[2])
    rng = random.Random(int(args[3]) if len(args) > 3 else 1)
    target = int(megabytes * 1_000_000)
    # At most 800 bytes to an entry; the cited ones lie every `step` entries.
    total = max(1, target // 800)
    step = max(1, total // cited) if cited else 1
    head = "".join('@string{%s = "%s"}\n' % j for j in JOURNALS)
    head += '@preamble{ "\\newcommand{\\noop}[1]{}" }\n\n'
    keys = []
    size = 0
    last_cited_parent = None
    last_parent = None
    with open(name + ".bib", "w", encoding="shift_jis", errors="strict", newline="\n") as out:
        out.write(head)
        i = 0
        while (size < target or (cited and len(keys) < cited)) and (not cited or i < 10_000_000):
            is_cited = cited and i % step == 0 and len(keys) < cited
            key = "k%d" % i if i % 7 else "Key:%d-x" % i
            if i % 40 == 0:
                text = proceedings(rng, key, i)
                if is_cited or not cited:
                    last_cited_parent = key
                last_parent = key
            else:
                text = entry(rng, i, key, last_cited_parent if is_cited or not cited else last_parent)
            if is_cited:
                keys.append(key)
            out.write(text)
            size += len(text.encode("shift_jis"))
            i += 1
    with open(name + ".aux", "w") as aux:
        if cited:
            aux.writelines("\\citation{%s}\n" % k for k in keys)
        else:
            aux.write("\\citation{*}\n")
        aux.write("\\bibdata{%s}\n\\bibstyle{numbered}\n" % name)
    print("%s.bib: %d entries, %d bytes; %s cited" % (name, i, size, cited or "all"))


if __name__ == "__main__":
    main()
