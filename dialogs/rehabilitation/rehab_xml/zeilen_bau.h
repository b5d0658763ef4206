// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Short builders of the dialogs' segment rows.

#include "dialogs/rehabilitation/rehab_xml/segment_zeilen.h"

namespace rehax::zeilenbau
{

inline Steuer st(const char* name, int index = -1)
{
    return {QString::fromUtf8(name), index};
}

/// A text box; with `combo` its key box, with `datum` its hidden date field.
inline FeldZeile f(int element, const char* feld, int index, int eintrag, QList<Bedingung> wenn = {})
{
    FeldZeile z;
    z.element = element;
    z.feld = st(feld, index);
    z.eintrag = eintrag;
    z.nurWenn = std::move(wenn);
    return z;
}

inline FeldZeile k(int element, const char* feld, int index, int combo, int eintrag, QList<Bedingung> wenn = {})
{
    FeldZeile z = f(element, feld, index, eintrag, std::move(wenn));
    z.combo = combo;
    return z;
}

inline FeldZeile d(int element, const char* feld, int index, int datum, int eintrag, QList<Bedingung> wenn = {})
{
    FeldZeile z = f(element, feld, index, eintrag, std::move(wenn));
    z.datum = datum;
    return z;
}

inline SpaltenZeile sp(int element, int spalte, Steuer editor, QList<Bedingung> wenn = {})
{
    return {element, spalte, std::move(wenn), std::move(editor)};
}

inline const QList<Bedingung> RV {{-1, -1, NurFamilie::RV}};
inline const QList<Bedingung> KV {{-1, -1, NurFamilie::KV}};
inline const QList<Bedingung> unter6 {{-1, 5}};
inline const QList<Bedingung> über6 {{7, -1}};

/// The administrative data ADM of tab 0: processing key, business-case number, ICD version.
inline SegmentZeilen admZeilen()
{
    SegmentZeilen adm {QStringLiteral("ADM"), QStringLiteral("rxADM_ALL"), 6, 0, 3, {}, {}};
    adm.felder = {k(2, "txtADM", 0, 2, 1), f(3, "txtADM", 1, 2), f(4, "txtADM", 2, 3)};
    return adm;
}

/// The administrative data ADM without the ICD version: processing key, business-case number.
inline SegmentZeilen admOhneICD()
{
    SegmentZeilen adm {QStringLiteral("ADM"), QStringLiteral("rxADM_ALL"), 6, 0, 2, {}, {}};
    adm.felder = {k(2, "txtADM", 0, 2, 1), f(3, "txtADM", 1, 2)};
    return adm;
}

/// The columns of a child's person in the KND grid: name, first name, name suffix, title, the
/// birth date (display box `geburtsdatum`) and sex; a dialog appends its own columns.
inline QList<SpaltenZeile> kindSpalten(int geburtsdatum)
{
    return {sp(2, 1, st("txtKND", 0)),
        sp(3, 2, st("txtKND", 1)),
        sp(4, 4, st("txtKND", 3)),
        sp(5, 5, st("txtKND", 4)),
        sp(6, 6, st("txtAnzeigeDatum", geburtsdatum)),
        sp(7, 7, st("cmbAuswahl", 7))};
}

/// The living donor LBS of the discharge and the admission on tab 0 with its birth-date box.
inline SegmentZeilen lbsZeilen(int datum)
{
    SegmentZeilen lbs {QStringLiteral("LBS"), QStringLiteral("rxLBS"), 30, 0, 24, {}, {}};
    lbs.felder = {f(5, "txtLBS", 0, 4),
        f(8, "txtLBS", 1, 7),
        d(10, "txtLBS", 2, datum, 9),
        f(11, "txtLBS", 3, 10, {{6, -1}}),
        f(14, "txtLBS", 4, 13, {{6, -1}}),
        f(25, "txtLBS", 5, 24, über6)};
    lbs.zusatz = {{1, st("txtLBS", 0)}};
    return lbs;
}

/// A key table's registration: its directory and combos.
inline std::pair<QString, QList<int>> tabelle(const char* verzeichnis, QList<int> combos)
{
    return {QString::fromUtf8(verzeichnis), std::move(combos)};
}

/// The controls of a visibility rule.
inline QList<Steuer> steuer(std::initializer_list<std::pair<const char*, int>> l)
{
    QList<Steuer> liste;
    for (const auto& [n, i] : l)
        liste << Steuer {QString::fromUtf8(n), i};
    return liste;
}

/// The key tables of the header and the admin data, which every dialog registers first.
inline SchlüsselTabellen kopfTabellen()
{
    return {tabelle("3014_XML_FACHABTEILUNG", {0}),
        tabelle("3014_XML_139_PAPIERANLAGE", {1}),
        tabelle("3014_XML_174_VERARBEITUNGSKENN", {2}),
        tabelle("3014_XML_LEBENDSPENDE", {3})};
}

/// The mandatory header fields; the clinic's dialogs add its case number.
inline QList<std::pair<Steuer, QString>> kopfPflicht(bool fallnummer)
{
    QList<std::pair<Steuer, QString>> l {{st("txtKOP", 0), QStringLiteral("Erstellungsdatum")},
        {st("txtKOP", 1), QStringLiteral("IK Kostenträger")},
        {st("txtKOP", 3), QStringLiteral("IK Klinik")}};
    if (fallnummer)
        l.append({st("txtKOP", 5), QStringLiteral("Fallnummer der Klinik")});
    return l;
}

} // namespace rehax::zeilenbau
