// SPDX-License-Identifier: GPL-3.0-or-later
#include "attrappe.h"
#include "framework/dialog/dialog_aufrufen.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/struktur_tabellen.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/ipc/connection.h"
#include "platform/os/event_log.h"
#include "qt_drucken.h"

#include <gtest/gtest.h>

using dialogtest::Attrappe;
using platform::automation::Args;
using platform::automation::SafeArray;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;
namespace S = framework::dialog::DialogStrukturTabellen;

namespace
{

// Packs the values into a zero-based array, so the first value is column 0, which holds the number
// in these rows, and the second is column 1, the name.
Variant zeile(std::initializer_list<Variant> werte)
{
    return Variant(SafeArray::of(werte));
}

/// A local session that serves a few structure rows and counts its calls.
class StrukturTabellen : public ::testing::Test
{
protected:
    // State and caches are global to the process, so a row cached by an earlier test would falsify
    // the call counts here. The session is assigned last, after the reset.
    void SetUp() override
    {
        D::ZustandZurücksetzen();
        S::CachesLeeren();
        sitzung = std::make_shared<Attrappe>(QStringLiteral("LocalSession"));
        // Builds a handler that answers by list, by name or by number. It captures the rows by
        // value because the session calls it long after this function has returned.
        auto nachSchlüssel = [](std::vector<std::pair<Variant, Variant>> zeilen) {
            return [zeilen](Args& a) -> Variant {
                const Variant& s = a.positional[0];
                if (s == Variant(QStringLiteral("*ALL*"))) {
                    // Element 0 is an empty placeholder and the rows start at index 1, so four
                    // rows give an upper bound of 4.
                    SafeArray alle = SafeArray::of({Variant()});
                    for (const auto& z : zeilen)
                        alle.append(z.second);
                    return Variant(alle);
                }
                // A text key is compared with the name in column 1 regardless of case, any other
                // key with the row's number: "§302 sgb v" and 2 both find the second row.
                for (const auto& [schlüssel, z] : zeilen) {
                    if (s.isString() && z.asArray().at(1).isString()
                        && s.asString().compare(z.asArray().at(1).asString(), Qt::CaseInsensitive) == 0)
                        return z;
                    if (!s.isString() && platform::automation::toLong(s) == schlüssel.asLong())
                        return z;
                }
                // An unknown key, such as -1, is answered with an empty value instead of an error.
                return Variant();
            };
        };
        sitzung->wenn(QStringLiteral("dbGesetzesVorlage"),
            nachSchlüssel({{Variant(1), zeile({Variant(1), Variant(QStringLiteral("§301 Abs 1 SGB V"))})},
                {Variant(2), zeile({Variant(2), Variant(QStringLiteral("§302 SGB V"))})},
                {Variant(3), zeile({Variant(3), Variant(QStringLiteral("§301 Abs 4 SGB V XML"))})},
                {Variant(4), zeile({Variant(4), Variant(QStringLiteral("§301 Abs 3 SGB V"))})}}));
        // Makes a row with columns 0 to 15, of which 0, 1, 2 and 15 are filled, and pairs it with
        // its number as the key that the handler searches.
        auto variante = [](qint32 n, const char* name, qint32 verfahren, const char* kurz) {
            SafeArray z(0, 15);
            z(0) = Variant(n);
            z(1) = Variant(QString::fromUtf8(name));
            z(2) = Variant(verfahren);
            z(15) = Variant(QString::fromUtf8(kurz));
            return std::pair<Variant, Variant>(Variant(n), Variant(z));
        };
        // Rows 11 to 13 share the values in columns 2 and 15 and differ in number and name, yet
        // ProgrammNummer expects a different program for each of them.
        sitzung->wenn(QStringLiteral("dbNachrichtenTypVariante"),
            nachSchlüssel({variante(10, "AUFN_V3", 1, "AUFN"),
                variante(11, "SLLA", 2, "SLLA"),
                variante(12, "SLLA04", 2, "SLLA"),
                variante(13, "SLLA07", 2, "SLLA"),
                variante(14, "ABE_KV1", 3, "ABE"),
                variante(15, "NACH13", 4, "X")}));
        D::Sitzung = sitzung;
    }
    // Tests install message functions that capture their local variables by reference, so the
    // function has to be removed before another test could call it.
    void TearDown() override
    {
        D::ZustandZurücksetzen();
        S::CachesLeeren();
        framework::dialog::MeldungsFunktionSetzen({});
    }
    // The member is given with the session name passed in SetUp as its prefix, for example
    // "LocalSession.dbGesetzesVorlage".
    int aufrufe(const char* member) const { return sitzung->protokoll().count(QString::fromUtf8(member)); }

    std::shared_ptr<Attrappe> sitzung;
};

TEST_F(StrukturTabellen, ZeileNachNummerUndNameNurEinmal)
{
    // The returned rows do not matter here; the second read with the same number must be served
    // from the cache, leaving one call.
    S::NachrichtenTypVarianteHolen(Variant(10));
    S::NachrichtenTypVarianteHolen(Variant(10));
    EXPECT_EQ(aufrufe("LocalSession.dbNachrichtenTypVariante"), 1);

    // A row read by name is kept under its number as well, and the name is found again in another
    // case, so three reads cost one call.
    const Variant nachName = S::GesetzesVorlageHolen(Variant(QStringLiteral("§302 SGB V")));
    EXPECT_EQ(S::GesetzesVorlageHolen(Variant(2)), nachName);
    EXPECT_EQ(S::GesetzesVorlageHolen(Variant(QStringLiteral("§302 sgb v"))), nachName);
    EXPECT_EQ(aufrufe("LocalSession.dbGesetzesVorlage"), 1);
}

TEST_F(StrukturTabellen, ListenUndNegativeSchlüsselImmerBeiDerSitzung)
{
    // Two list reads, two reads of -1 and one of "-x" make five calls: none of these keys is
    // answered from the cache, and a text starting with a minus counts as negative.
    const Variant alle = S::GesetzesVorlageHolen(Variant(QStringLiteral("*ALL*")));
    S::GesetzesVorlageHolen(Variant(QStringLiteral("*ALL*")));
    S::GesetzesVorlageHolen(Variant(-1));
    S::GesetzesVorlageHolen(Variant(-1));
    S::GesetzesVorlageHolen(Variant(QStringLiteral("-x")));
    EXPECT_EQ(aufrufe("LocalSession.dbGesetzesVorlage"), 5);
    EXPECT_EQ(alle.asArray().upperBound(), 4);
    // Rows of a list answer are not cached.
    S::GesetzesVorlageHolen(Variant(1));
    // Row 1 was part of both lists, yet reading it by number costs the sixth call.
    EXPECT_EQ(aufrufe("LocalSession.dbGesetzesVorlage"), 6);
}

TEST_F(StrukturTabellen, TabelleHolenNurBekannteNamen)
{
    // An unknown table name yields an array with a single Null element. The names are
    // case-sensitive, so "gesetzesvorlage" is unknown too, and neither name reaches the session.
    EXPECT_EQ(S::TabelleHolen(QStringLiteral("Benutzer")), Variant(SafeArray::of({Variant::null()})));
    EXPECT_EQ(S::TabelleHolen(QStringLiteral("gesetzesvorlage")), Variant(SafeArray::of({Variant::null()})));
    EXPECT_TRUE(sitzung->protokoll().isEmpty());
    EXPECT_EQ(S::TabelleHolen(QStringLiteral("GesetzesVorlage")).asArray().upperBound(), 4);
    // A text that is no number is refused as a key for this table with an error, not answered with
    // an empty row.
    EXPECT_THROW(S::NachrichtenTypZuordnungHolen(Variant(QStringLiteral("x"))), platform::automation::AutomationError);
}

TEST_F(StrukturTabellen, SegmentFelder)
{
    SafeArray variante(0, 5);
    variante(0) = Variant(7);
    variante(1) = Variant(QStringLiteral("FKT5"));
    // Column 5 lists the numbers of the field assignments, again behind a placeholder at index 0,
    // so this variant has three fields.
    variante(5) = Variant(SafeArray::of({Variant(), Variant(100), Variant(101), Variant(102)}));
    sitzung->wenn(QStringLiteral("dbSegmentTypVariante"), [variante](Args&) { return Variant(variante); });
    sitzung->wenn(QStringLiteral("dbSegmentFeldTypZuordnung"), [](Args& a) {
        SafeArray z(0, 9);
        z(0) = a.positional[0];
        // Column 3 leads to the field type: assignment 100 points to field type 200. Columns 4 to
        // 9 hold their own index, which shows in the result where each value came from.
        z(3) = Variant(platform::automation::toLong(a.positional[0]) + 100);
        for (qint32 j = 4; j <= 9; ++j)
            z(j) = Variant(j);
        return Variant(z);
    });
    sitzung->wenn(QStringLiteral("dbSegmentFeldTyp"), [](Args& a) {
        SafeArray f(0, 6);
        f(0) = a.positional[0];
        f(1) = Variant(QStringLiteral("EXT"));
        f(3) = Variant(QStringLiteral("Anzeige"));
        return Variant(f);
    });
    // The read follows variant 7 to assignments 100 to 102 and from there to field types 200 to
    // 202, and joins each pair into one row.
    const Variant felder = S::SegmentFelderHolen(Variant(7));
    ASSERT_EQ(felder.asArray().upperBound(), 3);
    // Element 0 of the result is a heading row with the column names; the fields start at index 1.
    EXPECT_EQ(felder.asArray().at(0).asArray().at(7), Variant(QStringLiteral("FeldLängeMinimum")));
    const SafeArray& erste = felder.asArray().at(1).asArray();
    EXPECT_EQ(erste.at(0), Variant(200));
    EXPECT_EQ(erste.at(1), Variant(QStringLiteral("EXT")));
    EXPECT_EQ(erste.at(3), Variant(QStringLiteral("Anzeige")));
    // Assignment columns 4 to 9 land three places further right: column 4 in 7 and column 9 in 12.
    EXPECT_EQ(erste.at(7), Variant(4));
    EXPECT_EQ(erste.at(12), Variant(9));
}

TEST_F(StrukturTabellen, SegmentTypVariantenInEinemAufrufVorladen)
{
    // Derives the row from the key alone, so that the bulk answer and a single read can be
    // compared: 7 gives number 7 and "V7", "elnHDR" with its six characters gives 106 and
    // "elnhdr".
    auto variante = [](const Variant& schlüssel) {
        const bool zahl = !schlüssel.isString();
        const qint32 nummer = zahl ? platform::automation::toLong(schlüssel) : (schlüssel.asString().size() + 100);
        const QString name = zahl ? QStringLiteral("V%1").arg(nummer) : schlüssel.asString().toLower();
        return zeile({Variant(nummer), Variant(name)});
    };
    QList<Variant> gelesen;
    sitzung->wenn(QStringLiteral("StrukturZeilenLesen"), [&](Args& a) {
        EXPECT_EQ(a.positional[0], Variant(QStringLiteral("SegmentTypVariante")));
        // The answer takes over the bounds of the key array, because row i belongs to key i.
        SafeArray zeilen(a.positional[1].asArray().lowerBound(), a.positional[1].asArray().upperBound());
        for (qint32 i = zeilen.lowerBound(); i <= zeilen.upperBound(); ++i) {
            gelesen.append(a.positional[1].asArray().at(i));
            zeilen(i) = variante(a.positional[1].asArray().at(i));
        }
        return Variant(zeilen);
    });
    // Registered so that a fallback to single reads would succeed and show up in the count of zero
    // below, not as a missing row.
    sitzung->wenn(QStringLiteral("dbSegmentTypVariante"), [&](Args& a) { return variante(a.positional[0]); });

    // Lists, negative and "-" keys are never kept, a name counts once whatever its case.
    S::SegmentTypVariantenVorladen({Variant(QStringLiteral("elnHDR")),
        Variant(QStringLiteral("elnABR")),
        Variant(QStringLiteral("ELNHDR")),
        Variant(7),
        Variant(QStringLiteral("*ALL*")),
        Variant(QStringLiteral("-elnDOK")),
        Variant(-1),
        Variant()});
    EXPECT_EQ(aufrufe("LocalSession.StrukturZeilenLesen"), 1);
    // Of eight keys three are left, in the order given: "ELNHDR" repeats "elnHDR", whose first
    // spelling is sent, and the list, "-elnDOK", -1 and the empty key are dropped.
    EXPECT_EQ(
        gelesen, (QList<Variant> {Variant(QStringLiteral("elnHDR")), Variant(QStringLiteral("elnABR")), Variant(7)}));
    // The row was loaded as "elnABR" and is found as "ELNABR" without a further call.
    EXPECT_EQ(
        S::SegmentTypVarianteHolen(Variant(QStringLiteral("ELNABR"))), variante(Variant(QStringLiteral("elnABR"))));
    EXPECT_EQ(S::SegmentTypVarianteHolen(Variant(7)), variante(Variant(7)));
    EXPECT_EQ(aufrufe("LocalSession.dbSegmentTypVariante"), 0);

    // What the cache holds is not asked again; a single missing row is left to its own read.
    S::SegmentTypVariantenVorladen({Variant(QStringLiteral("elnHDR")), Variant(8)});
    EXPECT_EQ(aufrufe("LocalSession.StrukturZeilenLesen"), 1);
}

/// A read ahead that fails leaves each row to its own read; the failure is told: a lost
/// connection by the connection message, a session of an older kind (no such call) not at all,
/// any other error in the log with its text.
TEST_F(StrukturTabellen, FehlerDesVorlesensWerdenGemeldetOderProtokolliert)
{
    QStringList meldungen, ereignisse;
    framework::dialog::MeldungsFunktionSetzen([&](const QString& text, qint32, const QString&) {
        meldungen << text;
        return qint32(framework::dialog::Antwort::OK);
    });
    // The sink is global and TearDown does not reset it, so the test removes it itself at its end.
    platform::os::setEventLogSink([&](const QString&, int, const QString& text) { ereignisse << text; });
    sitzung->wenn(QStringLiteral("dbSegmentTypVariante"), [](Args& a) {
        return zeile({a.positional[0], Variant(QStringLiteral("einzeln"))});
    });
    // One failure of the bulk read with the messages and the log text it must lead to.
    struct Fall
    {
        platform::automation::AutomationError fehler;
        QStringList meldungen;
        QString protokolliert; ///< the end of the log's line; "" for none
    };
    // The lost connection is expected in both places, as a message and in the log; the error
    // -90000 appears in the log alone, preceded by the name of the table.
    const Fall fälle[] = {
        {platform::automation::AutomationError::runtime(platform::automation::RuntimeError::MemberNotFound), {}, {}},
        {platform::ipc::connectionLost(QStringLiteral("Server beendet")),
            {framework::dialog::VerbindungUnterbrochenText()},
            framework::dialog::VerbindungUnterbrochenText()},
        {platform::automation::AutomationError(-90000, QStringLiteral("Tabelle fehlt")),
            {},
            QStringLiteral("Strukturzeilen lesen SegmentTypVariante: Fehler -90000: Tabelle fehlt")},
    };
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.fehler.description().toStdString());
        // The previous round ends by caching row 7. Without clearing, 8 would be the one key
        // missing and the bulk call under test would not take place.
        S::CachesLeeren();
        meldungen.clear();
        ereignisse.clear();
        framework::dialog::VerbindungsMeldungZurücksetzen();
        // Takes the place of the handler from the previous round, so each round throws its own
        // error.
        sitzung->wenn(QStringLiteral("StrukturZeilenLesen"), [&](Args&) -> Variant { throw fall.fehler; });
        // Two keys are needed, since a single one is not read in bulk. The error must not leave
        // this call.
        S::SegmentTypVariantenVorladen({Variant(7), Variant(8)});
        EXPECT_EQ(meldungen, fall.meldungen);
        if (fall.protokolliert.isEmpty()) {
            EXPECT_TRUE(ereignisse.isEmpty()) << ereignisse.join('\n').toStdString();
        } else {
            // Asserted, because the next line accesses the first entry. The comparison covers the
            // end of the line, leaving whatever precedes it open.
            ASSERT_EQ(ereignisse.size(), 1) << ereignisse.join('\n').toStdString();
            EXPECT_TRUE(ereignisse[0].endsWith(fall.protokolliert)) << ereignisse[0].toStdString();
        }
        // The row is read on its own.
        EXPECT_EQ(S::SegmentTypVarianteHolen(Variant(7)), zeile({Variant(7), Variant(QStringLiteral("einzeln"))}));
    }
    platform::os::setEventLogSink({});
}

TEST_F(StrukturTabellen, SegmentTypenDerVariantenInEinemZweitenAufrufVorladen)
{
    // Variants "A…" belong to segment type 10 + their length, "X…" the session does not know.
    QList<std::pair<Variant, Variant>> gelesen;
    // One handler serves both bulk calls and tells them apart by the table name in the first
    // argument.
    sitzung->wenn(QStringLiteral("StrukturZeilenLesen"), [&](Args& a) {
        const SafeArray& keys = a.positional[1].asArray();
        SafeArray zeilen(keys.lowerBound(), keys.upperBound());
        for (qint32 i = keys.lowerBound(); i <= keys.upperBound(); ++i) {
            const Variant& k = keys.at(i);
            gelesen.append({a.positional[0], k});
            // "AB" has two characters and becomes variant 102 of segment type 12, "ABC" becomes
            // 103 of type 13. For "XY" the answer is an array holding just Null, the sign for a
            // row that does not exist.
            if (a.positional[0] == Variant(QStringLiteral("SegmentTypVariante")))
                zeilen(i) = k.asString().startsWith(u'A')
                    ? zeile({Variant(int(k.asString().size() + 100)), k, Variant(int(k.asString().size() + 10))})
                    : Variant(SafeArray::of({Variant::null()}));
            else
                zeilen(i) = zeile({k, Variant(QStringLiteral("T%1").arg(platform::automation::toLong(k)))});
        }
        return Variant(zeilen);
    });
    S::SegmentTypVariantenMitTypenVorladen({Variant(QStringLiteral("AB")),
        Variant(QStringLiteral("ABC")),
        Variant(QStringLiteral("XY")),
        Variant(QStringLiteral("ab"))});
    // The type numbers are known only once the variants have arrived, hence a second call, and one
    // call is enough for all types.
    EXPECT_EQ(aufrufe("LocalSession.StrukturZeilenLesen"), 2);
    // "ab" is missing as a repetition of "AB", and "XY" contributes no segment type because it has
    // no row.
    const QList<std::pair<Variant, Variant>> erwartet {{Variant("SegmentTypVariante"), Variant("AB")},
        {Variant("SegmentTypVariante"), Variant("ABC")},
        {Variant("SegmentTypVariante"), Variant("XY")},
        {Variant("SegmentTyp"), Variant(12)},
        {Variant("SegmentTyp"), Variant(13)}};
    EXPECT_EQ(gelesen, erwartet);
    EXPECT_EQ(S::SegmentTypHolen(Variant(13)), zeile({Variant(13), Variant(QStringLiteral("T13"))}));
    EXPECT_EQ(aufrufe("LocalSession.dbSegmentTyp"), 0);
}

TEST_F(StrukturTabellen, VorladenOhneSammelaufrufLiestEinzeln)
{
    sitzung->offen = false; // a session that does not know the member raises an error
    sitzung->wenn(QStringLiteral("dbSegmentTypVariante"), [](Args& a) { return zeile({Variant(5), a.positional[0]}); });
    // The failed bulk call must stay inside the read ahead; the caller goes on as if nothing had
    // been loaded.
    EXPECT_NO_THROW(
        S::SegmentTypVariantenVorladen({Variant(QStringLiteral("elnHDR")), Variant(QStringLiteral("elnABR"))}));
    // The failed attempt is counted as well, and it is not repeated.
    EXPECT_EQ(aufrufe("LocalSession.StrukturZeilenLesen"), 1);
    EXPECT_EQ(S::SegmentTypVarianteHolen(Variant(QStringLiteral("elnHDR"))),
        zeile({Variant(5), Variant(QStringLiteral("elnHDR"))}));
    // One and not two: the row that is asked for is read, while "elnABR" stays unread until
    // someone needs it.
    EXPECT_EQ(aufrufe("LocalSession.dbSegmentTypVariante"), 1);
}

// A dialog key and the program number expected for it.
struct Aufruf
{
    const char* schlüssel;
    qint32 programm;
};

// Builds on the fixture so that the session with its message type variants is in place for each
// key.
class ProgrammNummer : public StrukturTabellen, public ::testing::WithParamInterface<Aufruf>
{
};

TEST_P(ProgrammNummer, AusSchlüssel)
{
    EXPECT_EQ(D::ProgrammNummerErmitteln(QString::fromUtf8(GetParam().schlüssel)), GetParam().programm);
}

// The keys from "AUFN_V3" to "NACH13" are names of variants served in SetUp; the other three do
// not occur in its rows.
INSTANTIATE_TEST_SUITE_P(Tabelle,
    ProgrammNummer,
    ::testing::Values(Aufruf {"Krankenkasse", 34},
        Aufruf {"AUFN_V3", 70},
        Aufruf {"SLLA", 82},
        Aufruf {"SLLA04", 151},
        Aufruf {"SLLA07", 197},
        Aufruf {"ABE_KV1", 244},
        Aufruf {"NACH13", 283},
        Aufruf {"Benutzer", 25},
        Aufruf {"KostenträgerVerknüpfung", 191}));

TEST_F(StrukturTabellen, DialogAufrufenHoltLaufendenNachVorne)
{
    qint32 nächsteId = 500;
    bool läuft = true;
    // Each start hands out a new process id: 500, 501, 502.
    sitzung->wenn(QStringLiteral("ProgrammStarten"), [&](Args&) { return Variant(nächsteId++); });
    // Reads the flag at the time of the call, so the test can let the processes end later on.
    sitzung->wenn(QStringLiteral("PrüfeAufProzeßId"), [&](Args&) { return Variant(läuft); });
    D::DialogAufrufen(QStringLiteral("Krankenkasse"), 17, QStringLiteral(" -P:-N17"));
    // The same dialog with the same object number is still running, so its process gets the focus
    // and no second one is started.
    D::DialogAufrufen(QStringLiteral("Krankenkasse"), 17, QStringLiteral(" -P:-N17"));
    EXPECT_EQ(aufrufe("LocalSession.ProgrammStarten"), 1);
    EXPECT_EQ(aufrufe("LocalSession.SetFocusToProzeßId"), 1);
    // Another object number counts as another dialog and gets its own process, 501.
    D::DialogAufrufen(QStringLiteral("Krankenkasse"), 18, QString());
    EXPECT_EQ(aufrufe("LocalSession.ProgrammStarten"), 2);

    // The process for 17 is now reported as ended, so the same call that brought it to the front
    // before starts a new one, 502.
    läuft = false;
    D::DialogAufrufen(QStringLiteral("Krankenkasse"), 17, QString());
    EXPECT_EQ(aufrufe("LocalSession.ProgrammStarten"), 3);
    const SafeArray& tabelle = D::AufgerufeneDialoge.asArray();
    // Three starts leave two entries behind element 0, so an entry of an ended process does not
    // stay beside its successor. The last entry holds the new id 502 in column 1.
    ASSERT_EQ(tabelle.upperBound(), 2);
    EXPECT_EQ(tabelle.at(0), Variant(1));
    EXPECT_EQ(tabelle.at(2).asArray().at(1), Variant(502));
}

TEST_F(StrukturTabellen, DialogAufrufenWarntBeiUnbekanntemUndLeeremSchlüssel)
{
    QStringList meldungen;
    framework::dialog::MeldungsFunktionSetzen([&](const QString& text, qint32, const QString&) {
        meldungen << text;
        return 1;
    });
    // Dialog names are case-sensitive: "Krankenkasse" is known, "krankenkasse" is not. An empty
    // key has a message of its own.
    D::DialogAufrufen(QStringLiteral("krankenkasse"), 5, QString());
    D::DialogAufrufen(QString(), 6, QString());
    EXPECT_EQ(meldungen,
        QStringList({QStringLiteral("Dialogaufrufen - Objektnummer:5Fehler: Unbekannter Dialogtyp >krankenkasse< !!"),
            QStringLiteral("DialogAufrufen - Objektnummer:6Fehler: Dialogtyp ist leer !!")}));
    // In both cases the warning replaces the start; the session is not asked to launch anything.
    EXPECT_EQ(aufrufe("LocalSession.ProgrammStarten"), 0);
}

} // namespace
