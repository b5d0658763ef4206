#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the key-column tables of the message list and writes them into a source file.

schluesselspalten_pruefen.py <folder of auswahl.tsv and spalten.tsv> <structure catalogue folder> <output .cpp>

auswahl.tsv chooses a column table per procedure and kind, spalten.tsv holds the tables. Checked:
field counts, known procedures, kinds and direction codes, that every table named exists and has
its columns from 7 without gaps up to the count the selection gives, that the previous-system
column is "Nachricht"."Vorsystem" and the error column a "*" field, and that every source is the
message, a table joined to it or a segment table. The procedures must be those of the structure
catalogue. (The fields are the real server's names; the stand-in's catalogue keeps only some of
its segment fields.) The first bad line stops the build with its file and line. The output holds
the two texts unchanged.
"""

import os
import re
import sys

ARTEN = {"typ", "variante", "präfix", "alle"}
RICHTUNGEN = {"KHKK", "KKKH", "KHKKKH", "KHKH"}
MERKMALE = {"Personennamen", "Unfall", "Abrechnungsliste"}
PLATZHALTER = {"{MEDR05}", "{DFISA01}", "{FEHLERVARIANTEN}"}
# Tables the server joins to a message.
ZUSATZ = {"DateiKP", "DateiZusatz", "NachrichtenZuordnung", "NachrichtenZusatzQS", "NachrichtenZusatz105"}


def fehler(datei, nr, text):
    sys.exit("%s:%d: %s" % (datei, nr, text))


def zeilen(pfad):
    """The data lines (number, fields) without comments and the header line."""
    erste = True
    with open(pfad, encoding="utf-8") as f:
        for nr, zeile in enumerate(f, 1):
            zeile = zeile.rstrip("\n")
            if not zeile or zeile.startswith("#"):
                continue
            if erste:
                erste = False
                continue
            yield nr, zeile.split("\t")


def gesetze(ordner):
    """The procedures' names of the structure catalogue."""
    return {f[1] for _, f in zeilen(os.path.join(ordner, "gesetzesvorlagen.tsv"))}


def wahl(text):
    """The names a field or table may take: "X?a:b" gives a and b."""
    m = re.fullmatch(r"(KK|ARA|FEH)\?([^:]+):(.+)", text)
    return [m.group(2), m.group(3)] if m else [text]


def main():
    ordner, katalog_ordner, ausgabe = sys.argv[1:4]
    bekannte_gesetze = gesetze(katalog_ordner)
    spalten_datei = os.path.join(ordner, "spalten.tsv")
    tabellen = {}
    for nr, f in zeilen(spalten_datei):
        if len(f) != 5:
            fehler(spalten_datei, nr, "5 Felder erwartet, %d gefunden" % len(f))
        name, position, quelle, feld, auswahl = f
        if not re.fullmatch(r"T\d+Z?", name):
            fehler(spalten_datei, nr, "Tabellenname %r" % name)
        if not position.isdigit():
            fehler(spalten_datei, nr, "Position %r" % position)
        spalten = tabellen.setdefault(name, [])
        if int(position) != 7 + len(spalten):
            fehler(spalten_datei, nr, "Position %s folgt nicht lückenlos" % position)
        if not quelle or not feld:
            fehler(spalten_datei, nr, "Quelle und Feld dürfen nicht leer sein")
        if auswahl and auswahl != "{VRS_ALL_BEW}" and not auswahl.startswith("WHERE "):
            fehler(spalten_datei, nr, "Auswahl %r" % auswahl)
        for q in wahl(quelle):
            m = re.fullmatch(r"(\[([^\]]*)\])?(\w+)", q)
            if not m:
                fehler(spalten_datei, nr, "Quelle %r" % q)
            if m.group(2) is not None and m.group(2) not in PLATZHALTER:
                fehler(spalten_datei, nr, "Variantenliste %r" % m.group(2))
            tabelle = m.group(3)
            if tabelle != "Nachricht" and tabelle not in ZUSATZ and not tabelle.startswith("Segment"):
                fehler(spalten_datei, nr, "Quelle %r ist weder Nachricht noch eine Segmenttabelle" % tabelle)
        spalten.append((quelle, feld))

    auswahl_datei = os.path.join(ordner, "auswahl.tsv")
    for nr, f in zeilen(auswahl_datei):
        if len(f) != 9:
            fehler(auswahl_datei, nr, "9 Felder erwartet, %d gefunden" % len(f))
        gesetz, art, werte, tabelle, anzahl, richtung, fehlerspalte, vorsystem, merkmale = f
        for g in gesetz.split("|"):
            if g not in bekannte_gesetze:
                fehler(auswahl_datei, nr, "Gesetz %r unbekannt" % g)
        if art not in ARTEN or (art == "alle") != (werte == ""):
            fehler(auswahl_datei, nr, "Art %r mit Werten %r" % (art, werte))
        if not anzahl.isdigit():
            fehler(auswahl_datei, nr, "Spaltenzahl %r" % anzahl)
        anzahl = int(anzahl)
        if (richtung == "-") != (tabelle == "-") or (richtung != "-" and not all(r in RICHTUNGEN for r in wahl(richtung))):
            fehler(auswahl_datei, nr, "Richtung %r" % richtung)
        if merkmale != "-" and not set(merkmale.split(",")) <= MERKMALE:
            fehler(auswahl_datei, nr, "Merkmale %r" % merkmale)
        if tabelle == "-":
            if anzahl != 6 or (richtung, fehlerspalte, vorsystem) != ("-", "-", "-"):
                fehler(auswahl_datei, nr, "ohne Tabelle nur die sechs gemeinsamen Spalten")
            continue
        if tabelle not in tabellen:
            fehler(auswahl_datei, nr, "Tabelle %s fehlt in spalten.tsv" % tabelle)
        if 6 + len(tabellen[tabelle]) != anzahl:
            fehler(auswahl_datei, nr, "%s hat %d Spalten, nicht %d" % (tabelle, 6 + len(tabellen[tabelle]), anzahl))
        spalte = lambda p: tabellen[tabelle][p - 7]
        if not vorsystem.isdigit() or not 7 <= int(vorsystem) <= anzahl:
            fehler(auswahl_datei, nr, "Vorsystemspalte %r" % vorsystem)
        if spalte(int(vorsystem)) != ("Nachricht", "Vorsystem"):
            fehler(auswahl_datei, nr, "Spalte %s ist nicht Nachricht.Vorsystem" % vorsystem)
        if not fehlerspalte.isdigit() or (int(fehlerspalte) and not 7 <= int(fehlerspalte) <= anzahl):
            fehler(auswahl_datei, nr, "Fehlerspalte %r" % fehlerspalte)
        if int(fehlerspalte) and not spalte(int(fehlerspalte))[1].startswith("*"):
            fehler(auswahl_datei, nr, "Fehlerspalte %s ist kein *-Feld" % fehlerspalte)

    def literal(pfad):
        with open(pfad, encoding="utf-8") as f:
            return 'R"tsv(' + f.read() + ')tsv"'

    text = (
        "// Generated by schluesselspalten_pruefen.py from auswahl.tsv and spalten.tsv; do not edit.\n"
        "namespace framework::messagelist::intern\n{\n"
        "extern const char* const schlüsselspaltenAuswahl;\nextern const char* const schlüsselspaltenTabellen;\n"
        "const char* const schlüsselspaltenAuswahl = " + literal(auswahl_datei) + ";\n"
        "const char* const schlüsselspaltenTabellen = " + literal(spalten_datei) + ";\n"
        "} // namespace framework::messagelist::intern\n"
    )
    alt = None
    if os.path.exists(ausgabe):
        with open(ausgabe, encoding="utf-8") as f:
            alt = f.read()
    if alt != text:
        with open(ausgabe, "w", encoding="utf-8") as f:
            f.write(text)


if __name__ == "__main__":
    main()
