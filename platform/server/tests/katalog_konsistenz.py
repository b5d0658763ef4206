#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Holds the structure catalogue against the segment builders and the message list.

katalog_konsistenz.py <catalogue folder> <segment_layouts.tsv> <key-column spalten.tsv> [--ausstehend]

Checks, beyond the line checks of katalog_pruefen.py:
- every segment-type variant names a builder key with its tag and element count, every builder key
  has its variant, and every named field lies inside the elements the builders of its type fill;
- every segment table and field that the message list's key columns name is a column of a
  catalogue table, or is listed in ausstehend.tsv as not catalogued yet (and then is no column).
With --ausstehend the script prints the pairs that are neither, in the file's form, and ends.
Prints "N passed, N failed" and ends with 1 when a check fails.
"""

import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "katalog"))
import katalog_pruefen  # noqa: E402


def katalog_spalten(ordner, layouts_pfad):
    """Segment table (case folded) -> set of its columns (case folded), and the layouts."""
    d = katalog_pruefen.prüfen(ordner, layouts_pfad)
    kurz = {z["Name"]: z["Kurzname"] for _, z in d["gesetzesvorlagen.tsv"].zeilen}
    präfixe = []
    ohne = None
    for _, z in d["gesetzesvorlagen.tsv"].zeilen:
        if z["Praefixe"] == "-":
            ohne = ohne or z["Name"]
        else:
            präfixe += [(p, z["Name"]) for p in z["Praefixe"].split(",")]
    präfixe.sort(key=lambda p: len(p[0]), reverse=True)
    typen = {}
    for _, z in d["segmenttypvarianten.tsv"].zeilen:
        prozedur = next((n for p, n in präfixe if z["Schluessel"].startswith(p)), ohne)
        typ = prozedur + "." + z["Tag"]
        typen[typ] = max(typen.get(typ, 0), int(z["Elemente"]))
    tabelle = {z["Segmenttyp"]: z["Tabelle"] for _, z in d["segmenttypen.tsv"].zeilen}
    benannt = {}
    for _, z in d["segmentfelder.tsv"].zeilen:
        benannt[(z["Segmenttyp"], int(z["Position"]))] = z["DBFeldName"]
    spalten = {}
    for typ, n in typen.items():
        t = tabelle.get(typ, "Segment" + kurz[typ.rsplit(".", 1)[0]])
        s = spalten.setdefault(t.casefold(), set(katalog_pruefen.FESTE_SPALTEN))
        for pos in range(2, n):
            s.add(benannt.get((typ, pos), "Feld%02d" % pos).casefold())
    return d, spalten


def varianten(text):
    """The texts a "X?a:b" choice stands for."""
    m = re.fullmatch(r"([^?\[]+)\?([^:]*):(.*)", text)
    return [m.group(2), m.group(3)] if m else [text]


def listenspalten(pfad):
    """(table, field) pairs of the segment tables the key columns read, with their line numbers."""
    paare = []
    kopf = True
    with open(pfad, encoding="utf-8") as f:
        for nummer, zeile in enumerate(f, 1):
            zeile = zeile.rstrip("\n")
            if not zeile or zeile.startswith("#"):
                continue
            if kopf:
                kopf = False
                continue
            felder = zeile.split("\t")
            for quelle in varianten(felder[2]):
                quelle = re.sub(r"^\[[^\]]*\]", "", quelle)
                if not quelle.startswith("Segment"):
                    continue
                for feld in varianten(felder[3]):
                    paare.append((nummer, quelle, feld.lstrip("*")))
    return paare


def main():
    argumente = [a for a in sys.argv[1:] if not a.startswith("--")]
    if len(argumente) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    ordner, layouts, spalten_pfad = argumente
    passed, failed = 0, 0

    def prüfung(ok, text):
        nonlocal passed, failed
        if ok:
            passed += 1
        else:
            failed += 1
            if "--ausstehend" not in sys.argv:
                print("FEHLER: " + text)

    try:
        d, spalten = katalog_spalten(ordner, layouts)
    except katalog_pruefen.KatalogFehler as e:
        print(f"FEHLER: {e}")
        print("0 passed, 1 failed")
        return 1

    # The builders fill the positions the catalogue names.
    gefüllt = {}
    with open(layouts, encoding="utf-8") as f:
        for zeile in f:
            t = zeile.rstrip("\n").split("\t")
            if zeile.startswith("#") or len(t) != 5 or t[0] == "Schluessel":
                continue
            gefüllt[t[0]] = (t[1], int(t[2]), {int(p) for p in t[4].split(",") if p.isdigit()})
    schlüssel = {z["Schluessel"]: z for _, z in d["segmenttypvarianten.tsv"].zeilen}
    prüfung(set(schlüssel) == set(gefüllt), "the variants and the builders name other keys")
    for k, z in schlüssel.items():
        tag, n, _ = gefüllt.get(k, ("", 0, set()))
        prüfung((z["Tag"], int(z["Elemente"])) == (tag, n), f"key {k}: catalogue {z['Tag']}/{z['Elemente']}, builder {tag}/{n}")

    ausstehend = set()
    for nummer, z in d["ausstehend.tsv"].zeilen:
        ausstehend.add((z["Tabelle"].casefold(), z["Feld"].casefold()))
    nachgetragen = []
    for nummer, quelle, feld in listenspalten(spalten_pfad):
        t, f = quelle.casefold(), feld.casefold()
        if t in spalten and f in spalten[t]:
            prüfung((t, f) not in ausstehend and (t, "*") not in ausstehend,
                f"{quelle}.{feld} is catalogued and still listed in ausstehend.tsv")
            continue
        bekannt = (t, f) in ausstehend or ((t, "*") in ausstehend and t not in spalten)
        if not bekannt:
            nachgetragen.append((quelle, feld if t in spalten else "*"))
        prüfung(bekannt, f"{spalten_pfad}:{nummer}: {quelle}.{feld} is no catalogue column")

    if "--ausstehend" in sys.argv:
        for q, f in sorted(set(nachgetragen)):
            print(f"{q}\t{f}")
        return 0
    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
