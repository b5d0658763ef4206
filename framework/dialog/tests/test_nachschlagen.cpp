// SPDX-License-Identifier: GPL-3.0-or-later
#include "attrappe.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/server_objekt.h"
#include "platform/automation/safe_array.h"
#include "qt_drucken.h"

#include <QLineEdit>
#include <QRegularExpression>

#include <gtest/gtest.h>

using platform::automation::Args;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;

namespace
{

// One row of the simulated table. `aktiv` counts as set when it is greater than 0.
struct Kasse
{
    qint32 nummer;
    QString ik;
    QString name;
    qint32 aktiv;
};

/// The local session hands out a shared "Krankenkasse" whose `FeldLesen` answers the first row
/// (by number) that meets the conditions the lookup builds, and a "SchluesselVerzeichnis".
class Nachschlagen : public ::testing::Test
{
protected:
    // Shared server objects outlive a test. They are released before the new session is set, so
    // the lookup fetches this fixture's doubles and not those of an earlier test.
    void SetUp() override
    {
        D::ZustandZurücksetzen();
        D::GemeinsameServerObjekteFreigeben();
        kasse = std::make_shared<dialogtest::Attrappe>(QStringLiteral("Krankenkasse"));
        // Returns the requested field of the first matching row. Any field other than IK and Name
        // yields the number, and no match yields an empty Variant. The conditions are recorded so
        // that tests can check what was asked.
        kasse->wenn(QStringLiteral("FeldLesen"), [this](Args& args) -> Variant {
            const QString feld = args.positional[0].asString();
            const QString bedingung = args.positional[1].asString();
            bedingungen << bedingung;
            for (const Kasse& k : kassen)
                if (trifft(k, bedingung))
                    return feld == QLatin1String("IK")  ? Variant(k.ik)
                        : feld == QLatin1String("Name") ? Variant(k.name)
                                                        : Variant(k.nummer);
            return Variant();
        });
        verzeichnis = std::make_shared<dialogtest::Attrappe>(QStringLiteral("SchluesselVerzeichnis"));
        // Only 'GESCHL' has entries. Any other key opens a record set that is already at its end.
        verzeichnis->wenn(QStringLiteral("OpenRecordSet"), [this](Args& args) -> Variant {
            offeneKennung = args.positional[0].asString();
            verzeichnis->setzen(QStringLiteral("EOF"), Variant(offeneKennung != QLatin1String("Kennung = 'GESCHL'")));
            return {};
        });
        // The entries go back through the first named argument, not as the return value. Index 0
        // of the outer array stays empty and the entries start at 1. In each entry the key is at
        // index 1 and the text at index 6. The keys "m" and "W" differ in case on purpose.
        verzeichnis->wenn(QStringLiteral("SchlüsselVerzeichnisLesen"), [](Args& args) -> Variant {
            auto eintrag = [](const char* schlüssel, const char* text) {
                SafeArray e(0, 6);
                e.set(1, Variant(QString::fromUtf8(schlüssel)));
                e.set(6, Variant(QString::fromUtf8(text)));
                return Variant(e);
            };
            args.named.front().value
                = Variant(SafeArray::of({Variant(), eintrag("m", "männlich"), eintrag("W", "weiblich")}));
            return {};
        });
        sitzung = std::make_shared<dialogtest::Attrappe>(QStringLiteral("LocalSession"));
        sitzung->wenn(QStringLiteral("CreateObject"), [this](Args& args) -> Variant {
            // The third argument is passed back to the caller, so the double has to write a value
            // into it.
            args.positional[2] = Variant(false);
            if (args.positional[0].asString() == QLatin1String("SchluesselVerzeichnis"))
                return Variant(ObjectRef(verzeichnis));
            return Variant(ObjectRef(kasse));
        });
        D::Sitzung = sitzung;
        // Takes the place of the message box, so no test waits for a click. Plain messages are
        // answered with 1. The question about the next fund takes the next value from `antworten`,
        // 6 for Yes, and falls back to 7 for No when the list is empty, which ends the walk.
        framework::dialog::MeldungsFunktionSetzen([this](const QString& text, qint32, const QString&) {
            meldungen << text;
            if (text != QStringLiteral("Zur nächsten Krankenkasse?"))
                return 1;
            return antworten.isEmpty() ? 7 : antworten.takeFirst();
        });
    }
    void TearDown() override
    {
        // The installed function captures this fixture, so it has to be removed before the fixture
        // is destroyed.
        framework::dialog::MeldungsFunktionSetzen({});
        D::GemeinsameServerObjekteFreigeben();
        D::ZustandZurücksetzen();
    }

    // Evaluates the few condition forms the lookup builds. A part that does not occur in the text
    // is not checked, and those that do occur must all hold. The number comparison is strict,
    // which lets the lookup move on: with "Nummer > 1" and a name containing "AOK", row 1 is
    // skipped, row 2 fails on the name and row 3 is returned.
    static bool trifft(const Kasse& k, const QString& bedingung)
    {
        static const QRegularExpression ab(QStringLiteral("Nummer > (\\d+)"));
        static const QRegularExpression gleich(QStringLiteral("IK = '([^']*)'"));
        static const QRegularExpression wie(QStringLiteral("(IK|Name) LIKE '%([^%']*)%'"));
        if (const auto m = ab.match(bedingung); m.hasMatch() && k.nummer <= m.captured(1).toInt())
            return false;
        if (const auto m = gleich.match(bedingung); m.hasMatch() && k.ik != m.captured(1))
            return false;
        if (const auto m = wie.match(bedingung); m.hasMatch()) {
            const QString& wert = m.captured(1) == QLatin1String("IK") ? k.ik : k.name;
            if (!wert.contains(m.captured(2)))
                return false;
        }
        if (bedingung.contains(QLatin1String("Aktiv > 0")) && k.aktiv <= 0)
            return false;
        return true;
    }

    // Must stay sorted by number, because the first match counts as the next one. Three names
    // contain "AOK", and number 3 is the only inactive row.
    QList<Kasse> kassen {{1, QStringLiteral("101234567"), QStringLiteral("AOK Nord"), 1},
        {2, QStringLiteral("102345678"), QStringLiteral("BKK Süd"), 1},
        {3, QStringLiteral("103456789"), QStringLiteral("AOK Süd"), 0},
        {4, QStringLiteral("104567890"), QStringLiteral("AOK West"), 1}};
    std::shared_ptr<dialogtest::Attrappe> sitzung;
    std::shared_ptr<dialogtest::Attrappe> kasse;
    std::shared_ptr<dialogtest::Attrappe> verzeichnis;
    QString offeneKennung;
    QStringList bedingungen;
    QStringList meldungen;
    QList<qint32> antworten;
    QLineEdit name;
    QLineEdit ik;
};

// The spaces around "AOK" are ignored for the search but stay in the field. Two answers are given
// for three questions, so the last one gets the fallback 7.
TEST_F(Nachschlagen, NameFindetErsteKasseUndWeiterBisNein)
{
    name.setText(QStringLiteral(" AOK "));
    antworten = {6, 6};
    D::KrankenkasseNachschlagen(&name, &ik);
    // Yes twice walks AOK Nord, AOK Süd, AOK West; the third question is answered No.
    EXPECT_EQ(ik.text(), QStringLiteral("104567890"));
    EXPECT_EQ(meldungen.count(QStringLiteral("Zur nächsten Krankenkasse?")), 3);
    EXPECT_EQ(name.text(), QStringLiteral(" AOK "));
}

// The column name adds "Aktiv > 0", so a single Yes leads from AOK Nord straight to AOK West, past
// the inactive AOK Süd. The second call passes a text that is no plain column name, and none of it
// may reach the condition. The list is cleared in between so that it holds only that call's
// queries.
TEST_F(Nachschlagen, SpalteGrenztEinUndUnsichererSpaltennameNicht)
{
    name.setText(QStringLiteral("AOK"));
    antworten = {6};
    D::KrankenkasseNachschlagen(&name, &ik, QStringLiteral("Aktiv"));
    EXPECT_EQ(ik.text(), QStringLiteral("104567890"));
    EXPECT_TRUE(bedingungen.front().endsWith(QLatin1String(" AND Aktiv > 0")));
    bedingungen.clear();
    D::KrankenkasseNachschlagen(&name, &ik, QStringLiteral("Aktiv > 0 OR 1=1 --"));
    EXPECT_FALSE(bedingungen.join(QLatin1Char('|')).contains(QLatin1String("1=1")));
}

// Without a match the old IK is cleared, so it cannot be taken for the result, while the typed
// name stays for correction.
TEST_F(Nachschlagen, NichtsGefundenGibtDenTextZurueck)
{
    name.setText(QStringLiteral("Barmer"));
    ik.setText(QStringLiteral("999999999"));
    D::KrankenkasseNachschlagen(&name, &ik);
    EXPECT_EQ(ik.text(), QString());
    EXPECT_EQ(name.text(), QStringLiteral("Barmer"));
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Keine Krankenkasse gefunden!")});
}

// Digits are looked for inside the IK: "0345" occurs only in 103456789. The question still comes
// after this single match. Nine digits count as a complete IK, so the name is filled in instead
// and nothing is asked.
TEST_F(Nachschlagen, ZiffernSuchenImIkNeunZiffernDenNamen)
{
    name.setText(QStringLiteral("0345"));
    D::KrankenkasseNachschlagen(&name, &ik);
    EXPECT_EQ(ik.text(), QStringLiteral("103456789"));
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Zur nächsten Krankenkasse?")});

    meldungen.clear();
    name.setText(QStringLiteral("103456789"));
    D::KrankenkasseNachschlagen(&name, &ik);
    EXPECT_EQ(name.text(), QStringLiteral("AOK Süd"));
    EXPECT_TRUE(meldungen.isEmpty());
}

// Spaces alone count as empty, and not even one query is sent.
TEST_F(Nachschlagen, LeererNameFragtNichts)
{
    name.setText(QStringLiteral("   "));
    D::KrankenkasseNachschlagen(&name, &ik);
    EXPECT_TRUE(bedingungen.isEmpty());
}

TEST_F(Nachschlagen, SchluesselTextMitGrossKleinUndVorgabe)
{
    EXPECT_EQ(D::SchlüsselTextLesen(QStringLiteral("GESCHL"), QStringLiteral("W")), QStringLiteral("weiblich"));
    EXPECT_EQ(offeneKennung, QStringLiteral("Kennung = 'GESCHL'"));
    // Keys are compared with case: "M" does not match the entry "m". The fallback is
    // "<unbekannt>", or an empty text when the third argument is true.
    EXPECT_EQ(D::SchlüsselTextLesen(QStringLiteral("GESCHL"), QStringLiteral("M")), QStringLiteral("<unbekannt>"));
    EXPECT_EQ(D::SchlüsselTextLesen(QStringLiteral("GESCHL"), QStringLiteral("M"), Variant(true)), QString());
    EXPECT_EQ(D::SchlüsselTextLesen(QStringLiteral("FEHLT"), QStringLiteral("W")), QStringLiteral("<unbekannt>"));
    // Each of the four lookups so far closed its record set, including the one for 'FEHLT' that
    // had no entries. The count is taken before the lookup with an empty key, which simply returns
    // an empty text.
    EXPECT_EQ(verzeichnis->protokoll().count(QStringLiteral("SchluesselVerzeichnis.CloseRecordSet")), 4);
    EXPECT_EQ(D::SchlüsselTextLesen(QStringLiteral("GESCHL"), QString()), QString());
}

} // namespace
