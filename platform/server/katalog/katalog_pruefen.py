#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the structure catalogue and writes it into a source file of the server.

katalog_pruefen.py <catalogue folder> <segment_layouts.tsv> <output .cpp>

Every file of the catalogue is checked line by line (field counts, numbers, references between
the files, unique names, storage tables and column names); the segment-type variants must name the
same keys with the same tags and element counts as the segment builders' data file. The first bad
line stops the build with its file and line. The output holds the files' texts unchanged; the
server reads them from there when it creates a database.
"""

import os
import re
import sys

FILES = [
    "gesetzesvorlagen.tsv",
    "nachrichtentypen.tsv",
    "nachrichtentypvarianten.tsv",
    "nachrichtentypvarianten_versionen.tsv",
    "nachrichtenkennungen.tsv",
    "segmenttypvarianten.tsv",
    "segmenttypen.tsv",
    "segmentfelder.tsv",
    "versandeinheitstypen.tsv",
    "verfahrenskennungen.tsv",
    "ausstehend.tsv",
    "schluessel_3014xml.tsv",
    "schluessel_3014.tsv",
    "schluessel_3013.tsv",
]
RICHTUNGEN = {"KHKK", "KKKH", "KHKKKH", "KHKH"}
# Columns every segment table has besides its fields.
FESTE_SPALTEN = {"nummer", "nachricht", "position", "pfad", "segmenttypvariante", "elemente"}
SPALTENNAME = re.compile(r"[A-Za-zÄÖÜäöüß][A-Za-z0-9ÄÖÜäöüß_]*")


class KatalogFehler(Exception):
    pass


class Datei:
    """The data lines of one file: (line number, fields), after the header line."""

    def __init__(self, ordner, name):
        self.name = name
        self.pfad = os.path.join(ordner, name)
        self.zeilen = []
        kopf = None
        with open(self.pfad, encoding="utf-8") as f:
            for nummer, zeile in enumerate(f, 1):
                zeile = zeile.rstrip("\n")
                if zeile.endswith("\r"):
                    self.fehler(nummer, "line ends with CR")
                if not zeile or zeile.startswith("#"):
                    continue
                felder = zeile.split("\t")
                if kopf is None:
                    kopf = felder
                    continue
                if len(felder) != len(kopf):
                    self.fehler(nummer, f"{len(kopf)} fields expected, {len(felder)} found")
                for i, feld in enumerate(felder):
                    if feld != feld.strip():
                        self.fehler(nummer, f"field {kopf[i]} has blanks around it")
                self.zeilen.append((nummer, dict(zip(kopf, felder))))
        if kopf is None:
            raise KatalogFehler(f"{self.pfad}:1: header line missing")

    def fehler(self, nummer, text):
        raise KatalogFehler(f"{self.pfad}:{nummer}: {text}")

    def zahl(self, nummer, zeile, feld, minimum=0):
        wert = zeile[feld]
        if not wert.isdigit() or int(wert) < minimum:
            self.fehler(nummer, f"{feld} {wert!r} is not a number of at least {minimum}")
        return int(wert)

    def text(self, nummer, zeile, feld):
        if not zeile[feld]:
            self.fehler(nummer, f"{feld} is empty")
        return zeile[feld]

    def nummern(self):
        """Checks the column Nummer: 1, 2, 3 … in order."""
        for erwartet, (nummer, zeile) in enumerate(self.zeilen, 1):
            if self.zahl(nummer, zeile, "Nummer", 1) != erwartet:
                self.fehler(nummer, f"Nummer {erwartet} expected (numbers run from 1 without gaps)")


def einzigartig(datei, nummer, gesehen, wert, was):
    schlüssel = wert.casefold()
    if schlüssel in gesehen:
        datei.fehler(nummer, f"{was} {wert!r} appears twice")
    gesehen.add(schlüssel)


def prüfen(ordner, layouts_pfad):
    d = {name: Datei(ordner, name) for name in FILES}

    # Procedures and their key prefixes.
    gv = d["gesetzesvorlagen.tsv"]
    gv.nummern()
    namen, präfixe, kurz = set(), {}, {}
    ohne_präfix = None
    for nummer, z in gv.zeilen:
        name = gv.text(nummer, z, "Name")
        einzigartig(gv, nummer, namen, name, "Name")
        k = gv.text(nummer, z, "Kurzname")
        if not re.fullmatch(r"[A-Za-z0-9]+", k):
            gv.fehler(nummer, f"Kurzname {k!r} may hold letters and digits only")
        kurz[name] = k
        gv.text(nummer, z, "Bezeichnung")
        liste = gv.text(nummer, z, "Praefixe")
        if liste == "-":
            ohne_präfix = ohne_präfix or name
            continue
        for p in liste.split(","):
            if not re.fullmatch(r"[A-Za-z0-9]+", p):
                gv.fehler(nummer, f"prefix {p!r} is not a name")
            if p in präfixe:
                gv.fehler(nummer, f"prefix {p!r} belongs to {präfixe[p]!r} already")
            präfixe[p] = name
    if ohne_präfix is None:
        raise KatalogFehler(f"{gv.pfad}:1: no procedure takes the keys without prefix")
    gv_name = {i: z["Name"] for i, (_, z) in enumerate(gv.zeilen, 1)}

    # Message types and variants.
    nt = d["nachrichtentypen.tsv"]
    nt.nummern()
    typnamen = set()
    for nummer, z in nt.zeilen:
        g = nt.zahl(nummer, z, "GesetzesVorlage", 1)
        if g not in gv_name:
            nt.fehler(nummer, f"GesetzesVorlage {g} is not in gesetzesvorlagen.tsv")
        kt = nt.text(nummer, z, "Kurztyp")
        einzigartig(nt, nummer, typnamen, gv_name[g] + "." + kt, "message type")
        nt.text(nummer, z, "Bezeichnung")
    ntv = d["nachrichtentypvarianten.tsv"]
    ntv.nummern()
    variantennamen = set()
    for nummer, z in ntv.zeilen:
        einzigartig(ntv, nummer, variantennamen, ntv.text(nummer, z, "Name"), "Name")
        t = ntv.zahl(nummer, z, "NachrichtenTyp", 1)
        if t > len(nt.zeilen):
            ntv.fehler(nummer, f"NachrichtenTyp {t} is not in nachrichtentypen.tsv")
        ntv.text(nummer, z, "Listentext")
        if z["Richtung"] not in RICHTUNGEN:
            ntv.fehler(nummer, f"Richtung {z['Richtung']!r} is none of {', '.join(sorted(RICHTUNGEN))}")
    sv = d["schluessel_3014xml.tsv"]
    schlüssel = set()
    for nummer, z in sv.zeilen:
        kennung = sv.text(nummer, z, "Kennung")
        if not kennung.startswith("3014_XML_"):
            sv.fehler(nummer, f"Kennung {kennung!r} does not begin with 3014_XML_")
        einzigartig(sv, nummer, schlüssel, kennung + "\t" + sv.text(nummer, z, "Schluessel"), "key")
        sv.text(nummer, z, "Text")
    s3 = d["schluessel_3013.tsv"]
    schlüssel = set()
    for nummer, z in s3.zeilen:
        kennung = s3.text(nummer, z, "Kennung")
        if not kennung.startswith("3013_"):
            s3.fehler(nummer, f"Kennung {kennung!r} does not begin with 3013_")
        einzigartig(s3, nummer, schlüssel, kennung + "\t" + s3.text(nummer, z, "Schluessel"), "key")
        s3.text(nummer, z, "Text")
    vv = d["nachrichtentypvarianten_versionen.tsv"]
    versionen = set()
    for nummer, z in vv.zeilen:
        name = vv.text(nummer, z, "Name")
        if name.casefold() not in variantennamen:
            vv.fehler(nummer, f"variant {name!r} is not in nachrichtentypvarianten.tsv")
        einzigartig(vv, nummer, versionen, name, "Name")
        vv.text(nummer, z, "XMLVersion")
        vv.text(nummer, z, "Geschaeftsfall")
    nk = d["nachrichtenkennungen.tsv"]
    kurznamen = set(kurz.values())
    verfahren = set()
    for nummer, z in nk.zeilen:
        k = nk.text(nummer, z, "Verfahren")
        if k not in kurznamen:
            nk.fehler(nummer, f"procedure {k!r} is no Kurzname of gesetzesvorlagen.tsv")
        einzigartig(nk, nummer, verfahren, k, "Verfahren")
        # The lengths of the data elements 0052, 0054 and 0051 (syntax version 3).
        for feld, länge in (("Grundversion", 3), ("Freigabe", 3), ("Organisation", 2)):
            wert = nk.text(nummer, z, feld)
            if not re.fullmatch(r"[A-Za-z0-9.]{1,%d}" % länge, wert):
                nk.fehler(nummer, f"{feld} {wert!r} is not a value of up to {länge} letters and digits")

    # Segment-type variants against the builders' layouts.
    layouts = {}
    with open(layouts_pfad, encoding="utf-8") as f:
        for zeile in f:
            felder = zeile.rstrip("\n").split("\t")
            if zeile.startswith("#") or len(felder) != 5 or felder[0] == "Schluessel":
                continue
            layouts[felder[0]] = (felder[1], int(felder[2]))
    stv = d["segmenttypvarianten.tsv"]
    typen = {}  # segment type name -> highest element count
    gesehen = set()
    nach_länge = sorted(präfixe, key=len, reverse=True)
    for nummer, z in stv.zeilen:
        key = stv.text(nummer, z, "Schluessel")
        if not re.fullmatch(r"[A-Za-z0-9_]+", key):
            stv.fehler(nummer, f"key {key!r} is not a name")
        if key in gesehen:
            stv.fehler(nummer, f"key {key!r} appears twice")
        gesehen.add(key)
        tag = z["Tag"]
        if not re.fullmatch(r"[A-Z0-9]{3}", tag):
            stv.fehler(nummer, f"tag {tag!r} is not three characters")
        n = stv.zahl(nummer, z, "Elemente", 3)
        if key not in layouts:
            stv.fehler(nummer, f"key {key!r} has no segment builder ({layouts_pfad})")
        if layouts[key] != (tag, n):
            stv.fehler(nummer, f"key {key!r}: the builder has tag {layouts[key][0]} and {layouts[key][1]} elements")
        prozedur = next((präfixe[p] for p in nach_länge if key.startswith(p)), ohne_präfix)
        typ = prozedur + "." + tag
        typen[typ] = max(typen.get(typ, 0), n)
    fehlend = sorted(set(layouts) - gesehen)
    if fehlend:
        raise KatalogFehler(f"{stv.pfad}:{len(stv.zeilen)}: builder keys missing: {', '.join(fehlend[:5])}")

    # Storage tables and fields.
    st = d["segmenttypen.tsv"]
    tabelle = {}
    for nummer, z in st.zeilen:
        typ = st.text(nummer, z, "Segmenttyp")
        if typ not in typen:
            st.fehler(nummer, f"segment type {typ!r} has no variant (procedure + '.' + tag)")
        if typ in tabelle:
            st.fehler(nummer, f"segment type {typ!r} appears twice")
        t = st.text(nummer, z, "Tabelle")
        if not t.startswith("Segment") or not SPALTENNAME.fullmatch(t):
            st.fehler(nummer, f"table {t!r} must be a name beginning with 'Segment'")
        tabelle[typ] = t
        st.text(nummer, z, "Bezeichnung")
    for typ in typen:
        prozedur, tag = typ.rsplit(".", 1)
        tabelle.setdefault(typ, "Segment" + kurz[prozedur])
    sf = d["segmentfelder.tsv"]
    felder = {}  # (type, position) -> column
    for nummer, z in sf.zeilen:
        typ = sf.text(nummer, z, "Segmenttyp")
        if typ not in typen:
            sf.fehler(nummer, f"segment type {typ!r} has no variant")
        pos = sf.zahl(nummer, z, "Position", 2)
        if pos >= typen[typ]:
            sf.fehler(nummer, f"position {pos} beyond the last element {typen[typ] - 1} of {typ!r}")
        if (typ, pos) in felder:
            sf.fehler(nummer, f"position {pos} of {typ!r} appears twice")
        spalte = sf.text(nummer, z, "DBFeldName")
        if not SPALTENNAME.fullmatch(spalte) or spalte.casefold() in FESTE_SPALTEN:
            sf.fehler(nummer, f"DBFeldName {spalte!r} is no free column name")
        if spalte.casefold() in (s.casefold() for (t, _), s in felder.items() if t == typ):
            sf.fehler(nummer, f"DBFeldName {spalte!r} appears twice in {typ!r}")
        if re.fullmatch(r"Feld[0-9]+", spalte):
            sf.fehler(nummer, f"DBFeldName {spalte!r} is a name the catalogue gives by position")
        felder[(typ, pos)] = spalte
        sf.text(nummer, z, "Anzeigename")
        if z["Format"] not in ("an", "n", "d"):
            sf.fehler(nummer, f"Format {z['Format']!r} is none of an, n, d")
        mini = sf.zahl(nummer, z, "MinLaenge")
        maxi = sf.zahl(nummer, z, "MaxLaenge")
        if maxi and mini > maxi:
            sf.fehler(nummer, "MinLaenge above MaxLaenge")
        if z["Muss"] not in ("M", "K"):
            sf.fehler(nummer, f"Muss {z['Muss']!r} is neither M nor K")

    # Dispatch-unit types and procedure identifiers.
    for name in ("versandeinheitstypen.tsv", "verfahrenskennungen.tsv"):
        f = d[name]
        f.nummern()
        gesehen = set()
        for nummer, z in f.zeilen:
            einzigartig(f, nummer, gesehen, f.text(nummer, z, "Name"), "Name")
            f.text(nummer, z, "Bezeichnung")
            if f.zahl(nummer, z, "GesetzesVorlage", 1) not in gv_name:
                f.fehler(nummer, "GesetzesVorlage is not in gesetzesvorlagen.tsv")
            if "Tabelle" in z and z["Tabelle"] not in ("-", "DateiKommunikationsPartner", "DateiInhausPartner"):
                f.fehler(nummer, f"Tabelle {z['Tabelle']!r} is no file table")
            if "Art" in z and z["Art"] not in ("KH", "KK"):
                f.fehler(nummer, f"Art {z['Art']!r} is neither KH nor KK")

    # Segment tables and fields not catalogued yet.
    au = d["ausstehend.tsv"]
    tabellen = {t.casefold() for t in tabelle.values()}
    spalten = {(tabelle[typ].casefold(), s.casefold()) for (typ, _), s in felder.items()}
    gesehen = set()
    for nummer, z in au.zeilen:
        t = au.text(nummer, z, "Tabelle")
        f = au.text(nummer, z, "Feld")
        if not t.startswith("Segment") or not SPALTENNAME.fullmatch(t):
            au.fehler(nummer, f"table {t!r} must be a name beginning with 'Segment'")
        if f != "*" and not SPALTENNAME.fullmatch(f):
            au.fehler(nummer, f"field {f!r} is no column name")
        einzigartig(au, nummer, gesehen, t + "." + f, "entry")
        if f == "*" and t.casefold() in tabellen:
            au.fehler(nummer, f"table {t!r} is catalogued")
        if (t.casefold(), f.casefold()) in spalten:
            au.fehler(nummer, f"{t}.{f} is catalogued")
    return d


def schreiben(d, layouts_pfad, ausgabe):
    teile = [
        "// Generated by katalog_pruefen.py from platform/server/katalog; do not edit.\n",
        '#include "platform/server/struktur_katalog.h"\n\n',
        "namespace platform::server\n{\n\n",
        "const std::vector<KatalogDatei>& katalogDateien()\n{\n",
        "    static const std::vector<KatalogDatei> dateien {\n",
    ]
    # The builders' layouts go in as well: the intake reads which elements a structure fills.
    pfade = [(name, datei.pfad) for name, datei in d.items()] + [("segment_layouts.tsv", layouts_pfad)]
    for name, pfad in pfade:
        with open(pfad, encoding="utf-8") as f:
            text = f.read()
        if ")KATALOG\"" in text:
            raise KatalogFehler(f"{pfad}:1: holds the text )KATALOG\"")
        teile.append(f'        {{"{name}", R"KATALOG({text})KATALOG"}},\n')
    teile.append("    };\n    return dateien;\n}\n\n} // namespace platform::server\n")
    inhalt = "".join(teile)
    if os.path.exists(ausgabe):
        with open(ausgabe, encoding="utf-8") as f:
            if f.read() == inhalt:
                return
    with open(ausgabe, "w", encoding="utf-8") as f:
        f.write(inhalt)


def main():
    if len(sys.argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    try:
        schreiben(prüfen(sys.argv[1], sys.argv[2]), sys.argv[2], sys.argv[3])
    except KatalogFehler as e:
        print(f"{e}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
