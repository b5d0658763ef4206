// SPDX-License-Identifier: GPL-3.0-or-later
// The maintenance user's menu "Textansicht": markers, items, the import text and the
// comparison of messages of different structure.
#include "dialog_fixture.h"
#include "framework/message/dokumentation.h"
#include "platform/ui/text_viewer.h"

#include <QMenu>

namespace messagetest
{
namespace
{

namespace Doku = framework::message::DokumentationDialogNachricht;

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
    for (const char* ja : {"Ja", " j", "W", "e", "1", "True", "yes", "X"})
        EXPECT_TRUE(Doku::IstJa(QString::fromUtf8(ja))) << ja;
    for (const char* nein : {"", "  ", "Nein", "0", "falsch"})
        EXPECT_FALSE(Doku::IstJa(QString::fromUtf8(nein))) << nein;
}

TEST(Textansicht, KlartextZerlegenUndKonvertierungAbgleichen)
{
    const auto z = Doku::KlarTextZerlegen({QStringLiteral("1.FKT.2:Datum=20240105"),
        QStringLiteral("1.TXT.2:Text=[...]"),
        QStringLiteral("001->Zeile eins"),
        QStringLiteral("002->Zeile zwei"),
        QStringLiteral("ohne Gleichheitszeichen")});
    ASSERT_EQ(z.size(), 5);
    EXPECT_EQ(z[0], std::make_pair(QStringLiteral("1.FKT.2:Datum"), QStringLiteral("20240105")));
    EXPECT_EQ(z[2], std::make_pair(QStringLiteral("1.TXT.2:Text:001"), QStringLiteral("->Zeile eins")));
    EXPECT_EQ(z[4], std::make_pair(QStringLiteral("ohne Gleichheitszeichen"), QString()));

    const QString alt = QStringLiteral("1.A.2:Ik=260100013\r\n1.A.3:Zweimal=77\r\n1.B.3:Zweimal=77\r\n"
                                       "1.A.4:Weg=xy\r\n1.A.5:Teil=Musterstadt");
    const QString neu = QStringLiteral("1.X.2:IK=260100013\r\n1.X.3:Einmal=77\r\n1.X.4:Ort=Bad Musterstadt");
    const QString text = Doku::KonvertierungAbgleichen(alt, neu);
    EXPECT_TRUE(text.contains(QStringLiteral(" =  1.A.2:Ik --> 1.X.2:IK=260100013\r\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral(" ?  1.A.3:Zweimal=77 --> Mehrfach  2 / 1\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral(" -  1.A.4:Weg=xy\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral(" !-  1.A.5:Teil=Musterstadt\r\n !+  1.X.4:Ort=Bad Musterstadt\r\n")));
    EXPECT_TRUE(
        text.contains(QStringLiteral("MEHRFACH:\r\n=========\r\n\r\nMehrfach=77  2 / 1\r\n ?  1.A.3:Zweimal  /  "
                                     "1.X.3:Einmal\r\n ?  1.B.3:Zweimal\r\n")));
}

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
        platform::ui::setTextHandler({});
        NachrichtenDialog::TearDown();
    }
    QAction* punkt(int i) const
    {
        return form->findChild<QAction*>(QStringLiteral("mnuEditiere_") + QString::number(i));
    }
    QStringList gezeigt;
};

TEST_F(TextansichtDialog, OhneImporttextUndMitAbweichungDerForm)
{
    const qint32 nr = nachricht(QStringLiteral("R"));
    starten(QStringLiteral("WARTUNG"), QStringLiteral("-N") + QString::number(nr));
    EXPECT_EQ(ui->mnuWartung->title(), QStringLiteral("&Textansicht"));
    EXPECT_TRUE(punkt(2)->isEnabled());
    for (int i : {0, 1, 3, 4, 5, 6})
        EXPECT_FALSE(punkt(i)->isEnabled()) << i;
    EXPECT_FALSE(punkt(9)->isVisible());
    // The form deviates from the stored message once a field changes.
    ui->txtFKT_1->setText(QStringLiteral("0999"));
    Q_EMIT ui->mnuWartung->aboutToShow();
    EXPECT_TRUE(punkt(0)->isEnabled());
    EXPECT_EQ(ui->mnuWartung->title(), QStringLiteral("&Textansicht***"));
    punkt(1)->trigger();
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
    EXPECT_TRUE(
        gezeigt[1].endsWith(QStringLiteral("Einlesen:Datei KH.EDI\r\nHinweis: Datei enthält Protokollmeldungen aus "
                                           "dem Einleseverfahren!\r\nFach:Fachverfahren 1")));
}

} // namespace
} // namespace messagetest
