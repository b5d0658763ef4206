// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/shared/list_template/listen_vorlage.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/meldung.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"
#include "platform/ipc/connection.h"
#include "platform/os/event_log.h"

#include <gtest/gtest.h>

using namespace listenvorlage;
using platform::automation::SafeArray;

namespace
{

// Covers the helpers the list dialogs share: value lists for SQL, dates from digit strings, names
// shown beside an IK, the click lock after a right button press, and paging. Most tests only
// compare results. The look-up test without a server also replaces the message function and the
// event log sink and puts both back at its end. List input comes from this helper, which builds a
// 1-based array value.
Variant liste(std::initializer_list<Variant> werte)
{
    return Variant(SafeArray::of(std::vector<Variant>(werte), 1));
}

} // namespace

TEST(ListenVorlage, KlammerListeOeffnungenUndAnfuehrung)
{
    const Variant zahlen = liste({Variant(3), Variant(17)});
    // With the flag set the values are written as bare numbers. The third argument picks the
    // opening, and SQLIn differs from In by its leading blank.
    EXPECT_EQ(KlammerListe(zahlen, true), "(3, 17)");
    EXPECT_EQ(KlammerListe(zahlen, true, In), "IN (3, 17)");
    EXPECT_EQ(KlammerListe(zahlen, true, SQLIn), " IN (3, 17)");
    // Texts are literals: a quote inside stays inside its literal.
    EXPECT_EQ(
        KlammerListe(liste({Variant(QStringLiteral("O'Brien")), Variant(QStringLiteral("12"))})), "('O''Brien', '12')");
    // Rows stand for their element 1.
    const Variant zeilen = liste({Variant(SafeArray::of({Variant(), Variant(5), Variant(QStringLiteral("x"))}))});
    // The row array is 0-based, so its element 1 is the 5 and not the Empty in front of it.
    EXPECT_EQ(KlammerListe(zeilen, true), "(5)");
    // Bounds 1 to 0 make an array without elements. The result is "" and not "()", since standard
    // SQL accepts no empty list after IN.
    EXPECT_EQ(KlammerListe(Variant(SafeArray(1, 0)), true), "");
    EXPECT_EQ(KlammerListe(Variant()), "");
    // Numbers stand in the statement without quotes, so a text that is no number has to throw
    // instead of being written out.
    EXPECT_THROW(
        KlammerListe(liste({Variant(QStringLiteral("1) OR (1=1"))}), true), platform::automation::AutomationError);
}

TEST(ListenVorlage, ZeichenEntfernen)
{
    // The second argument is a set of characters, each removed wherever it occurs, not a sequence
    // to search for. The comma is not in the set and stays.
    EXPECT_EQ(ZeichenEntfernen(QStringLiteral("('12', 34)"), QStringLiteral("()' ")), "12,34");
}

TEST(ListenVorlage, TextAlsDatumTabelle)
{
    // The number of digits after trimming decides the reading: 8 are a date, 14 a date with time,
    // 16 a period of two dates. Other lengths, such as 13, give Null, and so do impossible parts
    // like 29 February 2023 or hour 24. Only the end of a period may be no date:
    // "2024011599999999" keeps its start and shows nothing after "bis".
    struct Fall
    {
        const char* text;
        const char* anzeige; ///< nullptr: Null
    } fälle[] = {
        {"20240229", "29.02.2024"},
        {"20230229", nullptr},
        {"20241301", nullptr},
        {"20240132", nullptr},
        {"20240115123000", "15.01.2024 12:30:00"},
        {"20240115250000", nullptr},
        {"20240115126100", nullptr},
        {"2024011520240131", "15.01.2024 bis 31.01.2024"},
        {"2024011599999999", "15.01.2024 bis "},
        {"2024", nullptr},
        {"2024-01-15", nullptr},
        {"", nullptr},
        {" 20240229 ", "29.02.2024"},
        {"00010101", "01.01.0001"},
        {"00000101", nullptr},
        {"20240115240000", nullptr},
        {"20240115235959", "15.01.2024 23:59:59"},
        {"2024011512300", nullptr},
        {"2024O115", nullptr},
    };
    for (const Fall& f : fälle) {
        const Variant v = TextAlsDatum(QString::fromUtf8(f.text));
        if (!f.anzeige) {
            EXPECT_TRUE(v.isNull()) << f.text;
            // Text that is no date is shown unchanged, so the user still sees what the value
            // holds.
            EXPECT_EQ(DatumAusZiffern(QString::fromUtf8(f.text)), QString::fromUtf8(f.text));
        } else {
            EXPECT_FALSE(v.isNull()) << f.text;
            EXPECT_EQ(DatumAusZiffern(QString::fromUtf8(f.text)), QString::fromUtf8(f.anzeige)) << f.text;
        }
    }
}

TEST(ListenVorlage, IKAnzeigeFragtJedeIKEinmal)
{
    int fragen = 0;
    IKAnzeige anzeige([&](const QString& ik) {
        ++fragen;
        return ik == QLatin1String("260100023") ? QStringLiteral("Klinikum am Rande der großen Stadt") : QString();
    });
    // The short form cuts the name to 24 characters and sets "; " before it. The long form, asked
    // for with true, keeps the whole name after a single blank.
    EXPECT_EQ(anzeige.IKAnzeigeText(QStringLiteral("260100023")), "260100023; Klinikum am Rande der gr");
    EXPECT_EQ(anzeige.IKAnzeigeText(QStringLiteral("260100023"), true), "260100023 Klinikum am Rande der großen Stadt");
    EXPECT_EQ(anzeige.IKAnzeigeText(QStringLiteral("109999999")), "109999999");
    EXPECT_EQ(anzeige.IKAnzeigeText(QStringLiteral("260100023; X")), "260100023; X");
    EXPECT_EQ(anzeige.IKAnzeigeText(QString()), "");
    EXPECT_EQ(anzeige.IKAnzeigeText(QStringLiteral("109999999")), "109999999");
    // Five texts that are not empty lead to two questions only. The unknown 109999999 is
    // remembered too, and a text that already carries "; " is returned without asking.
    EXPECT_EQ(fragen, 2);
}

/// A name look-up that fails shows the bare IK and is asked again next time; a lost connection
/// is told once for the rows of one fill, any other error is logged.
TEST(ListenVorlage, IKAnzeigeOhneServerMeldetDieVerbindung)
{
    QStringList meldungen, ereignisse;
    framework::dialog::MeldungsFunktionSetzen([&](const QString& text, qint32, const QString&) {
        meldungen << text;
        return qint32(framework::dialog::Antwort::OK);
    });
    platform::os::setEventLogSink([&](const QString&, int, const QString& text) { ereignisse << text; });
    // Whether the lost connection was already told outlives a single test, so it is reset here for
    // the message to appear.
    framework::dialog::VerbindungsMeldungZurücksetzen();
    platform::automation::AutomationError fehler = platform::ipc::connectionLost(QStringLiteral("Server beendet"));
    int fragen = 0;
    // The error is captured by reference: assigning another one to `fehler` further down changes
    // what the same look-up throws.
    IKAnzeige anzeige([&](const QString&) -> QString {
        ++fragen;
        throw fehler;
    });
    EXPECT_EQ(anzeige.IKAnzeigeText(QStringLiteral("260100023")), "260100023");
    EXPECT_EQ(anzeige.IKAnzeigeText(QStringLiteral("109999999")), "109999999");
    EXPECT_EQ(meldungen, QStringList {framework::dialog::VerbindungUnterbrochenText()});
    // Both failed rows are logged, although the user is told only once.
    EXPECT_EQ(ereignisse.size(), 2);

    meldungen.clear();
    ereignisse.clear();
    fehler = platform::automation::AutomationError(-90000, QStringLiteral("IK-Tabelle fehlt"));
    EXPECT_EQ(anzeige.IKAnzeigeText(QStringLiteral("260100023")), "260100023");
    EXPECT_EQ(fragen, 3);
    EXPECT_TRUE(meldungen.isEmpty());
    ASSERT_EQ(ereignisse.size(), 1);
    EXPECT_TRUE(ereignisse[0].endsWith(QStringLiteral("Name zum IK 260100023 lesen: Fehler -90000: IK-Tabelle fehlt")))
        << ereignisse[0].toStdString();
    // The functions set above refer to local lists of this test and must not outlive it.
    platform::os::setEventLogSink({});
    framework::dialog::MeldungsFunktionSetzen({});
    framework::dialog::VerbindungsMeldungZurücksetzen();
}

TEST(ListenVorlage, MandantGruppeIK)
{
    const auto gruppe
        = [](const QString& ik) { return ik == QLatin1String("260100023") ? QStringLiteral("999999999") : QString(); };
    // The IK is taken from the front of the display text, so the name behind it does not disturb
    // the look-up.
    EXPECT_EQ(MandantGruppeIK(QStringLiteral("260100023; Klinikum"), gruppe), "999999999");
    EXPECT_EQ(MandantGruppeIK(QStringLiteral("<alle Mandanten>"), gruppe), "");
    EXPECT_EQ(MandantGruppeIK(QStringLiteral("26010002"), gruppe), "");
}

TEST(ListenVorlage, RechteTasteSperrtDenFolgendenKlick)
{
    RechteTaste t;
    EXPECT_TRUE(t.klickErlaubt());
    // Button 2 locks the click that follows, and the next press of button 1 lifts the lock.
    t.gedrückt(2);
    EXPECT_FALSE(t.klickErlaubt());
    t.gedrückt(1);
    EXPECT_TRUE(t.klickErlaubt());
}

TEST(ListenVorlage, BlaetternNachSeitengroesse)
{
    const Blättern dreizehn {13};
    // The arguments are the first row shown, the number of rows and the direction. With 13 rows a
    // page the starts are 1, 14 and 27; a further step would reach 40, beyond 30, so 27 stays. The
    // last page ends at 30 and not at 39.
    EXPECT_EQ(dreizehn.schritt(1, 30, +1), 14);
    EXPECT_EQ(dreizehn.schritt(14, 30, +1), 27);
    EXPECT_EQ(dreizehn.schritt(27, 30, +1), 27);
    EXPECT_EQ(dreizehn.schritt(14, 30, -1), 1);
    EXPECT_EQ(dreizehn.schritt(1, 30, -1), 1);
    EXPECT_EQ(dreizehn.ende(27, 30), 30);
    const Blättern neun {9};
    // Nine rows fill one page exactly and give no second one, while a tenth opens a page at 10. An
    // empty list stays at 1.
    EXPECT_EQ(neun.schritt(1, 9, +1), 1);
    EXPECT_EQ(neun.schritt(1, 10, +1), 10);
    EXPECT_EQ(neun.schritt(1, 0, +1), 1);
}
