// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of a new message and of the interface texts, without the form.
#include "dialogs/hospital/fall_krankenhaus/neue_nachricht.h"
#include "dialogs/hospital/fall_krankenhaus/schnittstellen_texte.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"

#include <gtest/gtest.h>

namespace
{

using platform::automation::SafeArray;
using platform::automation::Variant;

// Calls the plain functions behind a new message and the interface texts with literal inputs and
// compares exact results. A type entry is a string such as "AUFN; Aufnahme -- 301.1", and the same
// kind of string goes into the functions that derive the type code, the MEDR sub-type and the
// parameter text, so wording and order are part of the contract. The interface tests build nested
// arrays with einheit and pass them to SchnittstellenTexteErgänzen, which adds to a collector the
// caller keeps.
TEST(NeueNachrichtRegeln, TyplistenInDerReihenfolgeDerVerfahren)
{
    const QStringList alle = fallkh::NachrichtTypListe(false);
    // One placeholder plus five groups, 96 entries in all. The first group fills positions 1 to
    // 16, which is why the next one is expected at 17. The assertion is fatal because the indexed
    // reads below need the full length.
    ASSERT_EQ(alle.size(), 1 + 16 + 7 + 26 + 39 + 7);
    EXPECT_EQ(alle.first(), QStringLiteral("<keine Auswahl>"));
    EXPECT_EQ(alle.at(1), QStringLiteral("AUFN; Aufnahme -- 301.1"));
    EXPECT_EQ(alle.at(17), QStringLiteral("PAUF; Aufnahme -- PKV"));
    EXPECT_EQ(alle.last(), QStringLiteral("EDIKBEW; Ablehnung Änderung"));
    EXPECT_EQ(fallkh::NachrichtTypListe(true),
        (QStringList {QStringLiteral("PKOS; Kostenübernahme -- PKV"), QStringLiteral("PZAH; Zahlung -- PKV")}));

    const struct
    {
        const char* verfahren;
        int anzahl;
        const char* erster;
    } fälle[] = {{"§301 Abs 1 SGB V", 23, "AUFN; Aufnahme -- 301.1"},
        {"PKV 301", 23, "PAUF; Aufnahme -- PKV"},
        {"§301 Abs 4 SGB V XML", 65, "AUF; Aufnahmesatz -- XML -- KV/RV/MV"},
        {"§301 Abs 4 SGB V", 65, "MEDR01-11; Bewilligung"},
        {"EDIKUR", 7, "EDIKAUF; Aufenthalt"},
        {"§302 SGB V", 0, ""}};
    // The counts come from the same groups: 23 is 16 + 7 and 65 is 26 + 39. Two procedures with
    // equal counts differ in which group comes first, so the first entry is checked along with the
    // size.
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.verfahren);
        const QStringList l = fallkh::NachrichtTypListeVerfahren(QString::fromUtf8(f.verfahren), false);
        EXPECT_EQ(l.size(), f.anzahl);
        // value(0) gives a default string on an empty list where at(0) would assert; the §302 row
        // with no entries needs that.
        EXPECT_EQ(l.value(0), QString::fromUtf8(f.erster));
        EXPECT_FALSE(l.contains(QStringLiteral("<keine Auswahl>")));
        // With the flag set the procedure no longer matters: even §302, which has no entries of
        // its own, gets the two.
        EXPECT_EQ(fallkh::NachrichtTypListeVerfahren(QString::fromUtf8(f.verfahren), true).size(), 2);
    }
}

TEST(NeueNachrichtRegeln, TypcodeEinesEintrags)
{
    // The code is not simply the text before the semicolon. "MEDR02-14" loses its sub-type and
    // becomes "MEDR02", and "EDIKBEW" becomes "EDIKAAE" when the description is "Ablehnung
    // Änderung". Callers must therefore pass the whole entry.
    const std::pair<const char*, const char*> fälle[] = {{"AUFN; Aufnahme -- 301.1", "AUFN"},
        {"PKOS; Kostenübernahme -- PKV", "PKOS"},
        {"AUF; Aufnahmesatz -- XML -- KV/RV/MV", "AUF"},
        {"EDIKREC; Rechnung", "EDIKREC"},
        {"MEDR02-14; Interne Verlegung", "MEDR02"},
        {"EDIKBEW; Bewilligung", "EDIKBEW"},
        {"EDIKBEW; Ablehnung Änderung", "EDIKAAE"},
        {"<keine Auswahl>", ""}};
    for (const auto& [eintrag, code] : fälle)
        EXPECT_EQ(fallkh::NachrichtTypCode(QString::fromUtf8(eintrag)), QString::fromUtf8(code)) << eintrag;
    EXPECT_EQ(fallkh::MEDRUntertyp(QStringLiteral("MEDR02-14; Interne Verlegung")), QStringLiteral("14"));
    EXPECT_TRUE(fallkh::IstMEDRTyp(QStringLiteral("MEDR04")));
    // A MEDR prefix alone is not enough; the number has to belong to a known group.
    EXPECT_FALSE(fallkh::IstMEDRTyp(QStringLiteral("MEDR05")));
}

TEST(NeueNachrichtRegeln, MEDREntsprechungenDerXMLTypen)
{
    EXPECT_EQ(fallkh::MEDRTypZuXMLTyp(QStringLiteral("AUF")), QStringLiteral("MEDR02-01; Aufnahme nach Bewilligung"));
    EXPECT_EQ(fallkh::MEDRDialogZuXMLTyp(QStringLiteral("AUF")), QStringLiteral("MEDR02"));
    EXPECT_EQ(fallkh::MEDRTypZuXMLTyp(QStringLiteral("EBE")), QStringLiteral("MEDR03-21; Entlassungsbericht"));
    EXPECT_EQ(fallkh::MEDRDialogZuXMLTyp(QStringLiteral("REC")), QStringLiteral("MEDR04"));
    // Without a MEDR counterpart the two functions differ: this one returns an empty string, the
    // next hands its input back. Only the empty result tells a caller that there is no
    // counterpart.
    EXPECT_EQ(fallkh::MEDRTypZuXMLTyp(QStringLiteral("BEW")), QString());
    EXPECT_EQ(fallkh::MEDRDialogZuXMLTyp(QStringLiteral("BEW")), QStringLiteral("BEW"));
}

TEST(NeueNachrichtRegeln, NeuanlageListeMitNeunzigEintraegen)
{
    const QStringList& t = fallkh::NeuanlageTypen();
    ASSERT_EQ(t.size(), 90);
    EXPECT_EQ(t.at(0), QStringLiteral("AUFN; AUFN; Aufnahme -- 301.1"));
    EXPECT_EQ(t.at(13), QStringLiteral("MEDR01-11; MEDR01-11; Bewilligung"));
    EXPECT_EQ(t.at(52), QStringLiteral("PAUF; PAUF; Aufnahme -- PKV"));
    EXPECT_EQ(t.at(57), QStringLiteral("AAB; AAB; Antwort zur Anfrage nach Belegung -- XML -- KV"));
    // These entries carry the dialog code in front of the displayed type. Here the two differ,
    // EDIKAAE against EDIKBEW, so NeuanlageCode can take the first field without looking at the
    // description.
    EXPECT_EQ(t.last(), QStringLiteral("EDIKAAE; EDIKBEW; Ablehnung Änderung"));
    EXPECT_EQ(fallkh::NeuanlageCode(t.last()), QStringLiteral("EDIKAAE"));
    for (const QString& e : t)
        EXPECT_FALSE(e.endsWith(QStringLiteral("; "))) << e.toStdString();
}

TEST(NeueNachrichtRegeln, Parametertexte)
{
    EXPECT_EQ(fallkh::NeueNachrichtParameter(true, 17, QStringLiteral("4711"), QStringLiteral("260100046")),
        QStringLiteral("-P:-N0 -FKK17 -FKH4711 -IKKH260100046"));
    // With false both case numbers become 0 although 17 and 4711 are passed; the IK stays.
    EXPECT_EQ(fallkh::NeueNachrichtParameter(false, 17, QStringLiteral("4711"), QStringLiteral("260100046")),
        QStringLiteral("-P:-N0 -FKK0 -FKH0 -IKKH260100046"));
    EXPECT_EQ(fallkh::NeuerFallParameter(QStringLiteral("AUFN"), QStringLiteral("260100046")),
        QStringLiteral("-P:-N0-IKKH260100046"));
    // The part after the hyphen, 14, is appended as " -A:14"; a code without one, like AUFN above,
    // gets no such part.
    EXPECT_EQ(fallkh::NeuerFallParameter(QStringLiteral("MEDR02-14"), QStringLiteral("260100046")),
        QStringLiteral("-P:-N0-IKKH260100046 -A:14"));
    // Only the chosen entry's own nine digits count as an IK.
    const QString eintrag = QStringLiteral("260100046; Klinikum");
    EXPECT_EQ(fallkh::GewähltesIK(eintrag, eintrag), QStringLiteral("260100046"));
    EXPECT_EQ(fallkh::GewähltesIK(QStringLiteral("260100046' OR '1'='1"), eintrag), QString());
    // Matching the chosen entry is not sufficient either: the text must also begin with an IK.
    EXPECT_EQ(fallkh::GewähltesIK(QStringLiteral("<keine Auswahl>"), QStringLiteral("<keine Auswahl>")), QString());
}

// Builds one unit with indices 0 to 7 and fills just the name, the type and the lines. The line
// array starts with a null, so real lines count from 1 and an empty list still has that one
// element.
Variant einheit(const char* art, qint32 typ, std::initializer_list<const char*> zeilen)
{
    SafeArray e(0, 7);
    e(0) = art ? Variant(QString::fromUtf8(art)) : Variant::null();
    e(1) = Variant(typ);
    SafeArray z = SafeArray::of({Variant::null()});
    for (const char* t : zeilen)
        z.append(Variant(QString::fromUtf8(t)));
    e(7) = Variant(z);
    return Variant(e);
}

TEST(Schnittstellen, TexteJeSeiteMitDerNachrichtennummer)
{
    const auto tabelle = [](const Variant& typ) {
        return platform::automation::toLong(typ) == 2 ? QStringLiteral("DateiInhausPartner") : QString();
    };
    fallkh::SchnittstellenTexte texte;
    // Of the four units, the first and the last leave text. "DateiKK-301" has no lines and gets no
    // header either, "Sonstige" adds nothing, and the unit with a null name is placed through the
    // table name found for type 2.
    fallkh::SchnittstellenTexteErgänzen(texte,
        Variant(SafeArray::of({Variant::null(),
            einheit("DateiKH-301", 1, {"UNH+1", "UNT+2"}),
            einheit("DateiKK-301", 1, {}),
            einheit("Sonstige", 1, {"X"}),
            einheit(nullptr, 2, {"FKT+10"})})),
        4711,
        tabelle);
    EXPECT_EQ(texte.intern,
        (QStringList {QStringLiteral("----- NachrichtNr:4711"),
            QStringLiteral("UNH+1\r\nUNT+2\r\n"),
            QStringLiteral("----- NachrichtNr:4711"),
            QStringLiteral("FKT+10\r\n")}));
    EXPECT_TRUE(texte.extern_.isEmpty());
    EXPECT_EQ(
        fallkh::SchnittstellenTexte::alsText({QStringLiteral("a"), QStringLiteral("b")}), QStringLiteral("a\r\nb\r\n"));
    // A value that is not an array leaves the collector as it was, so the four entries from the
    // first call remain.
    fallkh::SchnittstellenTexteErgänzen(texte, Variant(QStringLiteral("kein Feld")), 1, tabelle);
    EXPECT_EQ(texte.intern.size(), 4);
}

TEST(Schnittstellen, DateiDialogNachDateiTyp)
{
    // Rehabilitation clinic and hospital share one dialog key.
    EXPECT_EQ(fallkh::DateiDialogSchlüssel(QStringLiteral("Datei Rehaklinik")), QStringLiteral("DateiKH"));
    EXPECT_EQ(fallkh::DateiDialogSchlüssel(QStringLiteral("Datei Krankenhaus")), QStringLiteral("DateiKH"));
    EXPECT_EQ(fallkh::DateiDialogSchlüssel(QStringLiteral("Datei Krankenkasse")), QStringLiteral("DateiKK"));
}

} // namespace
