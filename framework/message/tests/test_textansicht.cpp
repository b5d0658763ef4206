// SPDX-License-Identifier: GPL-3.0-or-later
// The maintenance user's menu "Textansicht": markers, items, the import text and the
// comparison of messages of different structure.
#include "dialog_fixture.h"
#include "framework/message/dokumentation.h"
#include "platform/server/datenbank.h"
#include "platform/ui/testing/screenshot.h"
#include "platform/ui/text_viewer.h"

#include <QMenu>

namespace messagetest
{
namespace
{

namespace Doku = framework::message::DokumentationDialogNachricht;

// The run of asterisks at the end of an item's text is its marker. Setting a marker replaces a
// shorter one, as "Textansicht*" with "***" gives "Textansicht***", but a longer one stays:
// "Textansicht***" asked for "*" is unchanged. The empty marker is the exception and strips the
// run. A count in brackets before the marker is kept, so "Abgleich (2)*" becomes "Abgleich (2)**".
TEST(Textansicht, MarkerErsetztNieEinenLängeren)
{
    QAction punkt;
    const std::array<std::array<const char*, 3>, 5> fälle = {{{"Textansicht", "*", "Textansicht*"},
        {"Textansicht***", "*", "Textansicht***"},
        {"Textansicht*", "***", "Textansicht***"},
        {"Textansicht**", "", "Textansicht"},
        {"Abgleich (2)*", "**", "Abgleich (2)**"}}};
    for (const auto& [vorher, marker, nachher] : fälle) {
        punkt.setText(QString::fromUtf8(vorher));
        Doku::MenüMarkerSetzen(&punkt, QString::fromUtf8(marker));
        EXPECT_EQ(punkt.text(), QString::fromUtf8(nachher)) << vorher << " + " << marker;
    }
    // Leading blanks and case do not matter to a yes, and one letter is enough. Blank text counts
    // as no, as does a word such as "falsch".
    for (const char* ja : {"Ja", " j", "W", "e", "1", "True", "yes", "X"})
        EXPECT_TRUE(Doku::IstJa(QString::fromUtf8(ja))) << ja;
    for (const char* nein : {"", "  ", "Nein", "0", "falsch"})
        EXPECT_FALSE(Doku::IstJa(QString::fromUtf8(nein))) << nein;
}

TEST(Textansicht, KlartextZerlegenUndKonvertierungAbgleichen)
{
    // The line ending in "=[...]" opens a text block. The numbered lines after it belong to its
    // key, so "001->Zeile eins" gets the key "1.TXT.2:Text:001" and keeps the arrow in its value.
    // The result has one pair for each of the five lines.
    const auto z = Doku::KlarTextZerlegen({QStringLiteral("1.FKT.2:Datum=20240105"),
        QStringLiteral("1.TXT.2:Text=[...]"),
        QStringLiteral("001->Zeile eins"),
        QStringLiteral("002->Zeile zwei"),
        QStringLiteral("ohne Gleichheitszeichen")});
    ASSERT_EQ(z.size(), 5);
    EXPECT_EQ(z[0], std::make_pair(QStringLiteral("1.FKT.2:Datum"), QStringLiteral("20240105")));
    EXPECT_EQ(z[2], std::make_pair(QStringLiteral("1.TXT.2:Text:001"), QStringLiteral("->Zeile eins")));
    // A line without an equals sign is not dropped: it becomes a key with an empty value.
    EXPECT_EQ(z[4], std::make_pair(QStringLiteral("ohne Gleichheitszeichen"), QString()));

    // The two texts share no path, so the lines can only be matched by their values. 260100013
    // stands once on each side, 77 twice in the old text and once in the new one, xy only in the
    // old one, and "Musterstadt" is merely a part of "Bad Musterstadt".
    const QString alt = QStringLiteral("1.A.2:Ik=260100013\r\n1.A.3:Zweimal=77\r\n1.B.3:Zweimal=77\r\n"
                                       "1.A.4:Weg=xy\r\n1.A.5:Teil=Musterstadt");
    const QString neu = QStringLiteral("1.X.2:IK=260100013\r\n1.X.3:Einmal=77\r\n1.X.4:Ort=Bad Musterstadt");
    const QString text = Doku::KonvertierungAbgleichen(alt, neu);
    EXPECT_TRUE(text.contains(QStringLiteral(" =  1.A.2:Ik --> 1.X.2:IK=260100013\r\n"))) << text.toStdString();
    // A value that occurs more than once on a side has no certain partner. It is reported with its
    // counts, old before new: 2 / 1.
    EXPECT_TRUE(text.contains(QStringLiteral(" ?  1.A.3:Zweimal=77 --> Mehrfach  2 / 1\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral(" -  1.A.4:Weg=xy\r\n")));
    // The values differ but one contains the other, so the two lines are put out as neighbours
    // instead of as an unrelated loss and gain.
    EXPECT_TRUE(text.contains(QStringLiteral(" !-  1.A.5:Teil=Musterstadt\r\n !+  1.X.4:Ort=Bad Musterstadt\r\n")));
    // Repeated values are listed again in a section of their own. Their places are set side by
    // side in order, and the second old place, for which the new text has none, stands alone on
    // its line.
    EXPECT_TRUE(
        text.contains(QStringLiteral("MEHRFACH:\r\n=========\r\n\r\nMehrfach=77  2 / 1\r\n ?  1.A.3:Zweimal  /  "
                                     "1.X.3:Einmal\r\n ?  1.B.3:Zweimal\r\n")));
}

// Fixture that diverts the text viewer into a list, so that the tests can read what a menu item
// would show without a window opening.
class TextansichtDialog : public NachrichtenDialog
{
protected:
    void SetUp() override
    {
        NachrichtenDialog::SetUp();
        platform::ui::setTextHandler([this](const QString& titel, const QString& text) { gezeigt << titel << text; });
    }
    void TearDown() override
    {
        // The handler holds the address of this fixture. Left in place, it would write into a
        // destroyed list when a later test shows a text.
        platform::ui::setTextHandler({});
        NachrichtenDialog::TearDown();
    }
    // The item is found by its object name, mnuEditiere_9 for 9. findChild answers null for a name
    // it does not find, and the tests use the result without asking.
    QAction* punkt(int i) const
    {
        return form->findChild<QAction*>(QStringLiteral("mnuEditiere_") + QString::number(i));
    }
    /// A row of the stand-in's table with the given fields; answers its number.
    static qint32 einfügen(const char* tabelle, const QStringList& spalten, QVariantList werte)
    {
        platform::server::Datenbank& db = platform::server::Server::instanz().db();
        const qint32 nummer = db.neueNummer(QString::fromUtf8(tabelle));
        // The column list and the placeholders grow in step, starting with the number's own
        // column: two further fields give three names and three question marks.
        QString namen = QStringLiteral("\"Nummer\"");
        QString fragen = QStringLiteral("?");
        for (const QString& s : spalten) {
            namen += QStringLiteral(", \"") + s + QLatin1Char('"');
            fragen += QStringLiteral(", ?");
        }
        // The number goes to the front to meet the first placeholder, so the caller's values must
        // follow in the order of spalten and be as many. The list is passed by value, which leaves
        // the caller's own untouched.
        werte.prepend(qlonglong(nummer));
        // Placeholders can bind values only, so the table and column names are written into the
        // statement itself. The one call of arg with three texts replaces all three marks in a
        // single pass, so a percent sign in a name would not be taken for a mark.
        db.ausführen(
            QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)").arg(QString::fromUtf8(tabelle), namen, fragen),
            werte);
        return nummer;
    }
    /// An admission handed in by the hospital's system: its in-house file (of the dispatch-unit
    /// type, incoming) names the hospital's application procedure "KIS Aufnahme"; an outgoing
    /// file of a higher number beside it is no hospital file.
    qint32 nachrichtAusDemHaus(qint32 einheitsTyp)
    {
        // The procedure's row comes first because both file rows refer to its number.
        const qint32 verfahren
            = einfügen("Verfahren", {QStringLiteral("Kennung"), QStringLiteral("Name")}, {"KISAUFN", "KIS Aufnahme"});
        const QStringList spalten = {QStringLiteral("Name"), QStringLiteral("Richtung"), QStringLiteral("VerfahrenNr")};
        const qint32 ein = einfügen("DateiInhausPartner", spalten, {"KH.EDI", "E", qlonglong(verfahren)});
        const qint32 aus = einfügen("DateiInhausPartner", spalten, {"KK.EDI", "S", qlonglong(verfahren)});
        // The leading null fills the first place, so that the type and the file number follow as
        // first and second field. The file number ties the unit to its row in DateiInhausPartner.
        const auto einheit = [](qint32 typ, qint32 datei) {
            return Variant(SafeArray::of({Variant::null(),
                Variant(typ),
                Variant(datei),
                Variant(1),
                Variant(0),
                Variant(0),
                Variant(0),
                Variant(SafeArray::of({Variant::null()}))}));
        };
        const qint32 nr = nachricht(QStringLiteral("R"));
        // Both units have the same type and both files the same procedure, so only the file's
        // direction, "E" or "S", distinguishes them.
        speicher().nachrichten[nr].insert(QStringLiteral("VersandEinheiten"),
            Variant(SafeArray::of({Variant::null(), einheit(einheitsTyp, ein), einheit(einheitsTyp, aus)})));
        return nr;
    }
    // Title and text alternate: the first view shown fills entries 0 and 1, the second 2 and 3.
    QStringList gezeigt;
};

TEST_F(TextansichtDialog, OhneImporttextUndMitAbweichungDerForm)
{
    const qint32 nr = nachricht(QStringLiteral("R"));
    starten(QStringLiteral("WARTUNG"), QStringLiteral("-N") + QString::number(nr));
    EXPECT_EQ(ui->mnuWartung->title(), QStringLiteral("&Textansicht"));
    EXPECT_TRUE(punkt(2)->isEnabled());
    // Right after the start the form equals the stored message and there is no import text, so
    // these items have nothing to show. Item 9 is hidden altogether, not just disabled.
    for (int i : {0, 1, 3, 4, 5, 6})
        EXPECT_FALSE(punkt(i)->isEnabled()) << i;
    EXPECT_FALSE(punkt(9)->isVisible());
    // The form deviates from the stored message once a field changes.
    ui->txtFKT_1->setText(QStringLiteral("0999"));
    // Emitting the signal has the items worked out anew for the changed field, as opening the menu
    // would, but without a popup.
    Q_EMIT ui->mnuWartung->aboutToShow();
    EXPECT_TRUE(punkt(0)->isEnabled());
    EXPECT_EQ(ui->mnuWartung->title(), QStringLiteral("&Textansicht***"));
    punkt(1)->trigger();
    // An ASSERT, since the entries are read by index next and a missing one would end the whole
    // test run.
    ASSERT_EQ(gezeigt.size(), 2);
    EXPECT_EQ(gezeigt[0], QStringLiteral("Textansicht Abweichung Dialog"));
    EXPECT_TRUE(gezeigt[1].startsWith(QStringLiteral("======  Abweichung Dialog Protokoll  ======")));
    EXPECT_TRUE(gezeigt[1].contains(QStringLiteral("0999"))) << gezeigt[1].toStdString();
    punkt(2)->trigger();
    EXPECT_EQ(gezeigt[2], QStringLiteral("Textansicht Nachricht"));
}

TEST_F(TextansichtDialog, ImporttextMitPräfixUndSuffix)
{
    const qint32 nr = nachricht(QStringLiteral("R"));
    speicher().nachrichten[nr].insert(QStringLiteral("OriginalText"), Variant(5));
    // The record keeps the text of one stage in full and for the other only what differs: a prefix
    // length, a suffix length and the middle. From "ABCDEFGHIJ" with 5, 3 and "XY" come "ABCDE",
    // "XY" and "HIJ", hence the "ABCDEXYHIJ" expected below.
    TexteAttrappe::teile().insert(5,
        Variant(SafeArray::of({Variant::null(),
            Variant("4"),
            Variant("Datei KH.EDI"),
            Variant("J"),
            Variant("AUFN"),
            Variant("ABCDEFGHIJ"),
            Variant("Fachverfahren 1"),
            Variant("AUFN"),
            Variant("5"),
            Variant("3"),
            Variant("XY")})));
    starten(QStringLiteral("WARTUNG"), QStringLiteral("-N") + QString::number(nr));
    EXPECT_TRUE(punkt(4)->isEnabled());
    EXPECT_TRUE(punkt(6)->isEnabled());
    EXPECT_TRUE(punkt(3)->isEnabled());
    EXPECT_EQ(ui->mnuWartung->title(), QStringLiteral("&Textansicht**"));
    punkt(4)->trigger();
    ASSERT_EQ(gezeigt.size(), 2);
    EXPECT_TRUE(gezeigt[1].contains(QStringLiteral("ABCDEXYHIJ"))) << gezeigt[1].toStdString();
    // The "J" in the record brings the hint about log messages. The record with "N" in
    // ImporttextJeNachricht goes from the file line straight to its warning.
    EXPECT_TRUE(
        gezeigt[1].endsWith(QStringLiteral("Einlesen:Datei KH.EDI\r\nHinweis: Datei enthält Protokollmeldungen aus "
                                           "dem Einleseverfahren!\r\nFach:Fachverfahren 1")));
}

TEST_F(TextansichtDialog, ImporttextJeNachricht)
{
    const qint32 mitImport = nachricht(QStringLiteral("R"));
    const qint32 ohneImport = nachricht(QStringLiteral("C"));
    speicher().nachrichten[mitImport].insert(QStringLiteral("OriginalText"), Variant(7));
    // This record stops after the text and names no procedure, which is why its view ends with a
    // warning instead of a line "Fach:".
    TexteAttrappe::teile().insert(7,
        Variant(SafeArray::of(
            {Variant::null(), Variant("4"), Variant("Datei KH.EDI"), Variant("N"), Variant("AUFN"), Variant("ABC")})));
    starten(QStringLiteral("WARTUNG"), QStringLiteral("-N") + QString::number(mitImport));
    ui->comKennung->setListIndex(0);
    // Pins which message the list entry stands for. Without it the expectations below could be
    // checked against the wrong message.
    ASSERT_EQ(N::Kopf.Nummer, mitImport);
    EXPECT_TRUE(punkt(6)->isEnabled());
    EXPECT_EQ(ui->mnuWartung->title(), QStringLiteral("&Textansicht**"));
    // A second message read in the same process shows its own views, not the first one's.
    ui->comKennung->setListIndex(1);
    ASSERT_EQ(N::Kopf.Nummer, ohneImport);
    for (int i : {3, 4, 5, 6})
        EXPECT_FALSE(punkt(i)->isEnabled()) << i;
    EXPECT_EQ(ui->mnuWartung->title(), QStringLiteral("&Textansicht"));
    // And the first one, read again, its own once more.
    ui->comKennung->setListIndex(0);
    EXPECT_TRUE(punkt(6)->isEnabled());
    punkt(6)->trigger();
    ASSERT_EQ(gezeigt.size(), 2);
    EXPECT_TRUE(gezeigt[1].endsWith(QStringLiteral("Einlesen:Datei KH.EDI\r\nWarnung: Das Einlesen wurde nicht mit dem "
                                                   "Fachverfahren abgeschlossen!")))
        << gezeigt[1].toStdString();
}

TEST_F(TextansichtDialog, GebundeneNachrichtenVerdichtetUndAndere)
{
    const qint32 nr = nachricht(QStringLiteral("R"));
    const qint32 verdichtet = nachricht(QStringLiteral("V"));
    const qint32 andere = nachricht(QStringLiteral("C"));
    // The kind of each bound message decides which item counts it: the "V" goes to item 7, the "C"
    // to item 8, so both show (1).
    speicher().nachrichten[nr].insert(
        QStringLiteral("Bindungen"), Variant(SafeArray::of({Variant::null(), Variant(verdichtet), Variant(andere)})));
    starten(QStringLiteral("WARTUNG"), QStringLiteral("-N") + QString::number(nr));
    ui->comKennung->setListIndex(0);
    ASSERT_EQ(N::Kopf.Nummer, nr);
    EXPECT_EQ(punkt(7)->text(), QStringLiteral("Abgleich Verdichtung (1)*"));
    EXPECT_TRUE(punkt(7)->isEnabled());
    EXPECT_EQ(punkt(8)->text(), QStringLiteral("Abgleich Bindung (1)"));
    EXPECT_TRUE(punkt(8)->isEnabled());
    // Tabs count from 0, so this is the last one. Its caption has a marker of its own, "**", while
    // the menu's title has only "*".
    EXPECT_EQ(ui->sstBenutzer->TabCaption(ui->sstBenutzer->Tabs() - 1), QStringLiteral("&Nachrichten**"));
    EXPECT_EQ(ui->mnuWartung->title(), QStringLiteral("&Textansicht*"));
    punkt(8)->trigger();
    ASSERT_EQ(gezeigt.size(), 2);
    EXPECT_EQ(gezeigt[0], QStringLiteral("Textansicht Abgleich Bindung 1 von 1"));
    // The heading names the bound message's number before that of the message on display.
    EXPECT_TRUE(gezeigt[1].startsWith(QStringLiteral("ABGLEICH:   AUFN --> AUFN   ") + QString::number(andere)
        + QLatin1Char('/') + QString::number(nr) + QStringLiteral("   (ANSICHT:Nachricht)")))
        << gezeigt[1].toStdString();
    punkt(7)->trigger();
    ASSERT_EQ(gezeigt.size(), 4);
    EXPECT_EQ(gezeigt[2], QStringLiteral("Textansicht Ablgeich Verdichtung 1 von 1"));
}

TEST_F(TextansichtDialog, FachverfahrenKHAlsTrockenlauf)
{
    const qint32 nr = nachrichtAusDemHaus(2);
    // The hospital's procedure changes a value; being a dry run, nothing of it may be stored.
    speicher().fachverfahren = [](Variant& kopf, Variant& segmente) {
        EXPECT_EQ(kopf.asArray().upperBound(), 19);
        segmente.array()(2).array().set(2, Variant("Befund neu"));
    };
    const auto vorher = speicher().nachrichten;
    starten(QStringLiteral("WARTUNG"), QStringLiteral("-N") + QString::number(nr));
    // The log marks a dry run with "(0)". On a list, contains compares whole entries, so the
    // second check looks for a real run and is not met by the entry of the dry one.
    EXPECT_TRUE(speicher().protokoll.contains(QStringLiteral("Fachverfahren(0)")));
    EXPECT_FALSE(speicher().protokoll.contains(QStringLiteral("Fachverfahren")));
    EXPECT_EQ(speicher().nachrichten.keys(), vorher.keys());
    EXPECT_EQ(gespeichert(nr, "Segmente"), aufnahmeSegmente());
    EXPECT_TRUE(punkt(9)->isVisible());
    EXPECT_TRUE(punkt(9)->isEnabled());
    EXPECT_EQ(punkt(9)->text(), QStringLiteral("Abweichung Fachverfahren KH*"));
    EXPECT_EQ(ui->mnuWartung->title(), QStringLiteral("&Textansicht*"));
    punkt(9)->trigger();
    ASSERT_EQ(gezeigt.size(), 2);
    EXPECT_EQ(gezeigt[0], QStringLiteral("Textansicht Abweichung Fachverfahren KH"));
    EXPECT_TRUE(gezeigt[1].startsWith(QStringLiteral("ABGLEICH:   AUFN --> AUFN   (V:KIS Aufnahme)\r\n\r\n======  "
                                                     "Abweichung Fachverfahren KH  ======\r\n\r\n")))
        << gezeigt[1].toStdString();
    EXPECT_TRUE(gezeigt[1].contains(QStringLiteral("<GEÄNDERT>"))) << gezeigt[1].toStdString();
    EXPECT_TRUE(gezeigt[1].contains(QStringLiteral("Befund neu")));
    // Checked once more, because showing the view must not store anything either.
    EXPECT_EQ(gespeichert(nr, "Segmente"), aufnahmeSegmente());

    // The menu and the view as the maintenance user sees them.
    ui->mnuWartung->adjustSize();
    platform::ui::testing::saveScreenshot(ui->mnuWartung, QStringLiteral("textansicht_menue_fachverfahren_kh"));
    // As long as a handler is set, the text goes to it. Only without one does showText open a real
    // viewer to take a picture of.
    platform::ui::setTextHandler({});
    if (platform::ui::TextViewer* ansicht = platform::ui::showText(gezeigt[0], gezeigt[1])) {
        platform::ui::testing::saveScreenshot(ansicht, QStringLiteral("textansicht_fachverfahren_kh"));
        ansicht->close();
    }
}

TEST_F(TextansichtDialog, FachverfahrenKHOhneÄnderung)
{
    starten(QStringLiteral("WARTUNG"), QStringLiteral("-N") + QString::number(nachrichtAusDemHaus(2)));
    EXPECT_TRUE(punkt(9)->isVisible());
    // Visible but disabled means that the procedure ran and changed nothing; without a hospital
    // file the item would be hidden.
    EXPECT_FALSE(punkt(9)->isEnabled());
    EXPECT_EQ(ui->mnuWartung->title(), QStringLiteral("&Textansicht"));
    // The answer to the message box has to be ready before the call that raises it. The view is
    // called directly because a disabled action does nothing when triggered.
    antworten = {A::OK};
    Doku::TextansichtZeigen(9);
    EXPECT_EQ(meldungen.last(), QStringLiteral("Keine Änderung durch das Fachverfahren KH!"));
    EXPECT_TRUE(gezeigt.isEmpty());
}

TEST_F(TextansichtDialog, FachverfahrenKHEinesAnderenVerfahrens)
{
    // The file's dispatch-unit type belongs to another procedure than the message: no run.
    starten(QStringLiteral("WARTUNG"), QStringLiteral("-N") + QString::number(nachrichtAusDemHaus(4)));
    EXPECT_EQ(punkt(9)->text(), QStringLiteral("Abweichung Fachverfahren KH**"));
    EXPECT_EQ(ui->mnuWartung->title(), QStringLiteral("&Textansicht**"));
    // Joined into one string, the log is searched for a part of the text, so this rules out the
    // dry run "Fachverfahren(0)" as well as a real one.
    EXPECT_FALSE(speicher().protokoll.join(QLatin1Char(' ')).contains(QStringLiteral("Fachverfahren")));
}

TEST_F(TextansichtDialog, FachverfahrenKHMitFehler)
{
    speicher().abbrüche.insert(QStringLiteral("Fachverfahren"), 1);
    starten(QStringLiteral("WARTUNG"), QStringLiteral("-N") + QString::number(nachrichtAusDemHaus(2)));
    EXPECT_EQ(punkt(9)->text(), QStringLiteral("Abweichung Fachverfahren KH***"));
    // Unlike "*" and "**" in the tests above, the "***" of a failed run does not reach the menu's
    // title.
    EXPECT_EQ(ui->mnuWartung->title(), QStringLiteral("&Textansicht"));
    punkt(9)->trigger();
    ASSERT_EQ(gezeigt.size(), 2);
    EXPECT_TRUE(gezeigt[1].contains(QStringLiteral("Fehler im Fachverfahren KH: CORBA System Exception")))
        << gezeigt[1].toStdString();
}

} // namespace
} // namespace messagetest
