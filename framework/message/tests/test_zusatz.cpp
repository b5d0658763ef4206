// SPDX-License-Identifier: GPL-3.0-or-later
// Routing frame and display, side texts in the header, the additional-information tab with its
// files grid and bound texts, and the output of message forms.
#include "dialog_fixture.h"
#include "framework/message/zusatzinformationen.h"
#include "platform/ui/screen.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/testing/screenshot.h"

namespace messagetest
{
namespace
{

class Zusatz : public NachrichtenDialog
{
protected:
    void TearDown() override
    {
        // The services are global, and the callback set in one of the tests below holds references
        // to that test's local variables. Clearing them here keeps a later call from reaching
        // variables that no longer exist.
        framework::message::NachrichtenlistenDiensteSetzen({});
        NachrichtenDialog::TearDown();
    }
};

TEST_F(Zusatz, RoutingRahmenVergrößertUndVerkleinertDieForm)
{
    starten();
    form->show();
    // The three heights are taken while the routing frame is closed; the expectations below are
    // computed from them, so they must be read before the first click.
    const int höhe = platform::ui::Height(form);
    const int rahmen = platform::ui::Height(ui->frmRouting);
    const int innen = platform::ui::Height(ui->centralwidget);
    ASSERT_FALSE(ui->frmRouting->isVisibleTo(form));
    ui->cmdRoutingÖffnen->click();
    EXPECT_TRUE(ui->frmRouting->isVisibleTo(form));
    EXPECT_EQ(platform::ui::Height(form), höhe + rahmen);
    EXPECT_EQ(ui->cmdRoutingÖffnen->Caption(), QStringLiteral("<-"));
    // While the frame is open the button sits at the lower edge of the enlarged area. With an
    // inner height of 400, a frame of 100 and a button of 25 its top would be 475.
    EXPECT_EQ(platform::ui::Top(ui->cmdWartungseintrag), innen + rahmen - platform::ui::Height(ui->cmdWartungseintrag));
    ui->cmdRoutingÖffnen->click();
    EXPECT_FALSE(ui->frmRouting->isVisibleTo(form));
    EXPECT_EQ(platform::ui::Height(form), höhe);
    EXPECT_EQ(ui->cmdRoutingÖffnen->Caption(), QStringLiteral("->"));
    // Once the frame is closed the button moves back to directly below the tab control.
    EXPECT_EQ(platform::ui::Top(ui->cmdWartungseintrag),
        platform::ui::Top(ui->sstBenutzer) + platform::ui::Height(ui->sstBenutzer));
}

TEST_F(Zusatz, RoutingZeigtAlleFünfPaareUndFragtZweimal)
{
    starten();
    D::ClntKonfig->setzen(QStringLiteral("NutzerBereich"), Variant(QStringLiteral("KH")));
    // The answer depends on the code in a[4]: "08" gets the long list, and any other code, here
    // "12", the short one. Element 0 is Null in both, so the values count from 1.
    speicher().routing = [](const std::vector<Variant>& a) {
        if (a[4].asString() == QLatin1String("08"))
            return Variant(SafeArray::of({Variant::null(),
                Variant("KHG1"),
                Variant(""),
                Variant("RZ3"),
                Variant("DAV4"),
                Variant("KKG5"),
                Variant(""),
                Variant(""),
                Variant("DAV8")}));
        return Variant(SafeArray::of({Variant::null(), Variant(""), Variant(""), Variant(""), Variant("PAP4")}));
    };
    ui->txtAbsenderIK->setText(QStringLiteral("260100013"));
    ui->txtEmpfängerIK->setText(QStringLiteral("101234567"));
    form->RoutingAnzeigen();
    EXPECT_TRUE(speicher().protokoll.contains(QStringLiteral("Routing(08)")));
    EXPECT_TRUE(speicher().protokoll.contains(QStringLiteral("Routing(12)")));
    // The labels do not follow the order of the answer. From the "08" answer, position 1 goes to
    // label 7, position 3 to label 9, position 4 to label 2 and position 5 to label 0; label 5
    // takes position 4 of the "12" answer.
    EXPECT_EQ(ui->lblRoutingAnzeige_7->Caption(), QStringLiteral("KHG1"));
    EXPECT_EQ(ui->lblRoutingAnzeige_9->Caption(), QStringLiteral("RZ3"));
    EXPECT_EQ(ui->lblRoutingAnzeige_0->Caption(), QStringLiteral("KKG5"));
    EXPECT_EQ(ui->lblRoutingAnzeige_2->Caption(), QStringLiteral("DAV4"));
    EXPECT_EQ(ui->lblRoutingAnzeige_5->Caption(), QStringLiteral("PAP4")) << "the paper acceptance office";
    // An insurer installation asks nothing.
    speicher().protokoll.clear();
    // The log was emptied just before, so an entry in it now could only come from this second
    // call.
    D::ClntKonfig->setzen(QStringLiteral("NutzerBereich"), Variant(QStringLiteral("KK")));
    form->RoutingAnzeigen();
    EXPECT_TRUE(speicher().protokoll.isEmpty());
}

TEST_F(Zusatz, RoutingCodesJeVerfahren)
{
    starten();
    D::ClntKonfig->setzen(QStringLiteral("NutzerBereich"), Variant(QStringLiteral("KH")));
    QStringList codes;
    // The callback records the code of each query and answers with empty values, since only the
    // codes and their order matter here.
    speicher().routing = [&codes](const std::vector<Variant>& a) {
        codes << a[4].asString();
        return Variant(SafeArray::of({Variant::null(), Variant(""), Variant(""), Variant(""), Variant("")}));
    };
    struct Fall
    {
        // The names contain "§" and are kept as UTF-8 bytes, which is why they go through
        // QString::fromUtf8 before use.
        const char* verfahren;
        // An empty string means that the argument is passed as missing, not as an empty text.
        const char* art;
        const char* erster;
        const char* zweiter;
    };
    // The procedure alone does not always settle the codes: "§300 SGB V" asks with 01 and 21 for
    // RECP, but with 02 and 23 for ABRP.
    for (const Fall& f : {Fall {"§302 SGB V", "", "07", "21"},
             Fall {"§300 SGB V", "RECP", "01", "21"},
             Fall {"§300 SGB V", "ABRP", "02", "23"},
             Fall {"§105 SGB XI", "", "07", "28"},
             Fall {"§301 Abs 1 SGB V", "", "08", "12"},
             Fall {"PKV 301", "", "08", "12"},
             Fall {"§295 SGB V", "", "07", "28"},
             Fall {"ASV_TA2a", "", "07", ""},
             Fall {"§301 Abs 4 SGB V", "", "", ""}}) {
        // The callback keeps appending to the same list, so it is emptied for each case.
        codes.clear();
        const qint32 nummer = N::GesetzesVorlageNummer(QString::fromUtf8(f.verfahren));
        ASSERT_GT(nummer, 0) << f.verfahren;
        Variant text(QStringLiteral("00"));
        N::RoutingErmitteln(nummer,
            text,
            QStringLiteral("260100013"),
            QStringLiteral("101234567"),
            Variant::missing(),
            Variant::missing(),
            Variant::missing(),
            *f.art ? Variant(QString::fromUtf8(f.art)) : Variant::missing());
        // Two queries are expected in every case, even where a code is empty: "ASV_TA2a" gives
        // "07" and then "", and "§301 Abs 4 SGB V" gives two empty codes.
        EXPECT_EQ(codes, (QStringList {QString::fromUtf8(f.erster), QString::fromUtf8(f.zweiter)})) << f.verfahren;
    }
    // A message from the insurer: the hospital goes first all the same.
    QStringList häuser;
    // Replaces the recording of codes by one of the two institution numbers, joined in the order
    // in which the query passes them.
    speicher().routing = [&häuser](const std::vector<Variant>& a) {
        häuser << a[2].asString() + QLatin1Char('>') + a[3].asString();
        return Variant(SafeArray::of({Variant::null(), Variant(""), Variant(""), Variant(""), Variant("")}));
    };
    Variant text(QStringLiteral("00"));
    // The insurer's number is given first this time. Both queries must still carry 260100013
    // before 101234567, hence the same pair twice.
    N::RoutingErmitteln(N::GesetzesVorlageNummer(QStringLiteral("§301 Abs 1 SGB V")),
        text,
        QStringLiteral("101234567"),
        QStringLiteral("260100013"));
    EXPECT_EQ(häuser, (QStringList {QStringLiteral("260100013>101234567"), QStringLiteral("260100013>101234567")}));
}

TEST_F(Zusatz, KopfZeigtDieSeitenDerInstallation)
{
    const qint32 nr = nachricht(QStringLiteral("C"), QStringLiteral("KH"), QStringLiteral("KK"));
    starten(QStringLiteral("ADMIN"), QStringLiteral("-N") + QString::number(nr));
    D::ClntKonfig->setzen(QStringLiteral("NutzerBereich"), Variant(QStringLiteral("KH")));
    D::ClntKonfig->setzen(QStringLiteral("NutzArt"), Variant(QStringLiteral("P")));
    D::ClntKonfig->setzen(QStringLiteral("EinrichtungsTyp"), Variant(QStringLiteral("KH")));
    // The configuration is changed after the form was opened, so the header has to be shown again
    // to take it up.
    N::KopfAnzeigen();
    // In production the own side reads as the hospital, as the IK fields say.
    EXPECT_EQ(ui->txtHerkunft->Text(), QStringLiteral("Krankenhaus"));
    EXPECT_EQ(ui->txtEmpfänger->Text(), QStringLiteral("Krankenkasse"));
    // A light green; the value reads the same in RGB and BGR order.
    EXPECT_EQ(ui->txtStatus->BackColor(), 0xC0FFC0);
    // A test installation stands in for its partner and names the sides the other way round.
    D::ClntKonfig->setzen(QStringLiteral("NutzArt"), Variant(QStringLiteral("T")));
    N::KopfAnzeigen();
    EXPECT_EQ(ui->txtHerkunft->Text(), QStringLiteral("Krankenkasse"));
    EXPECT_EQ(ui->txtEmpfänger->Text(), QStringLiteral("Krankenhaus"));
}

TEST_F(Zusatz, LetzteSeiteFülltDateienUndGebundeneTexteEinmal)
{
    const qint32 nr = nachricht(QStringLiteral("V"));
    // A unit has its type in element 1, its number in element 2 and its bound texts in element 7.
    // The blank text between A and B is there to show that such texts are passed over.
    const Variant einheit(SafeArray::of({Variant::null(),
        Variant(99),
        Variant(7),
        Variant(),
        Variant(),
        Variant(),
        Variant(),
        Variant(SafeArray::of({Variant::null(), Variant("Text A"), Variant("  "), Variant("Text B")}))}));
    // The same unit is entered twice, so the files grid must end up with a heading and two rows.
    speicher().nachrichten[nr].insert(
        QStringLiteral("VersandEinheiten"), Variant(SafeArray::of({Variant::null(), einheit, einheit})));
    int füllungen = 0;
    Variant liste;
    framework::message::NachrichtenlistenDienste dienste;
    dienste.listeFüllen = [&](platform::ui::Grid*, const Variant& l, bool) {
        ++füllungen;
        liste = l;
    };
    // Set before the form is opened, so that a filling during start-up would be counted too.
    framework::message::NachrichtenlistenDiensteSetzen(dienste);
    starten(QStringLiteral("ADMIN"), QStringLiteral("-N") + QString::number(nr));
    EXPECT_EQ(ui->grdDateien->Cols(), 10);
    EXPECT_EQ(ui->grdDateien->TextMatrix(0, 9), QStringLiteral("Versendet"));
    EXPECT_EQ(füllungen, 0) << "only when the last tab is shown";
    // The tab is shown, left and shown again. The count below must be 1, so the second visit may
    // not fill the list again.
    ui->sstBenutzer->setTab(2);
    ui->sstBenutzer->setTab(0);
    ui->sstBenutzer->setTab(2);
    EXPECT_EQ(füllungen, 1);
    // A condensed message without bindings lists itself.
    ASSERT_TRUE(liste.isArray());
    // Element 1 is the message's own number, as this message has no others bound to it.
    EXPECT_EQ(framework::message::ElementText(liste, 1), QString::number(nr));
    // Units of a type without a table keep their rows.
    EXPECT_EQ(ui->grdDateien->Rows(), 3);
    // The index counts units from 1, so 2 picks the second entry of the copy that was kept when
    // the form loaded its units.
    N::GebundeneTexteAnzeigen(N::VersandEinheitenKopie, 2);
    // Each text ends with a line break, the last one included, and the blank text leaves no empty
    // line behind.
    EXPECT_EQ(ui->txtGebundeneTexte->Text(), QStringLiteral("Text A\r\nText B\r\n"));
    // The print button works on the selected row, so the row is set first; row 1 is the first one
    // below the heading.
    ui->grdDateien->setRow(1);
    ui->cmdGebundeneTexteDrucken->click();
    // An ASSERT and not an EXPECT, because the lines below read the first output and must not run
    // if there is none.
    ASSERT_EQ(NachrichtenSitzung::zuletzt->ausgaben.size(), 1u);
    EXPECT_EQ(NachrichtenSitzung::zuletzt->ausgaben[0].first, QStringLiteral("Text"));
    const Variant texte = NachrichtenSitzung::zuletzt->ausgaben[0].second;
    // Element 0 of the output is itself an array that begins with the form's title; the texts
    // follow from element 1.
    EXPECT_EQ(framework::message::ElementText(texte.asArray().at(0), 0), form->windowTitle());
    EXPECT_EQ(framework::message::ElementText(texte, 1), QStringLiteral("Text A"));
}

TEST_F(Zusatz, DateienDerKommunikationspartnerMitRichtung)
{
    const qint32 nr = nachricht(QStringLiteral("C"));
    // Type 1 with number 7. Unlike type 99 in the test above it leads to file data, and the 7
    // returns in the cell texts below, as in "EigentümerIK:7".
    const Variant einheit(SafeArray::of({Variant::null(), Variant(1), Variant(7)}));
    speicher().nachrichten[nr].insert(
        QStringLiteral("VersandEinheiten"), Variant(SafeArray::of({Variant::null(), einheit})));
    starten(QStringLiteral("ADMIN"), QStringLiteral("-N") + QString::number(nr));
    // The direction in column 5 depends on this setting, and the grid is filled when the tab is
    // shown, so it must be set before the switch.
    D::ClntKonfig->setzen(QStringLiteral("NutzerBereich"), Variant(QStringLiteral("KH")));
    ui->sstBenutzer->setTab(2);
    EXPECT_EQ(ui->grdDateien->TextMatrix(1, 0), QStringLiteral("7"));
    EXPECT_EQ(ui->grdDateien->TextMatrix(1, 1), QStringLiteral("EigentümerIK:7"));
    EXPECT_EQ(ui->grdDateien->TextMatrix(1, 2), QStringLiteral("EmpfängerIK:7"));
    EXPECT_EQ(ui->grdDateien->TextMatrix(1, 3), QStringLiteral("KH7.EDI"));
    EXPECT_EQ(ui->grdDateien->TextMatrix(1, 4), QStringLiteral("X"));
    EXPECT_EQ(ui->grdDateien->TextMatrix(1, 5), QStringLiteral("Datei Krankenkasse"));
    EXPECT_EQ(ui->grdDateien->TextMatrix(1, 9), QStringLiteral("ÜbertragungEnde:7"));
    // A double click opens the file in the program of the insurer files, then in the one of
    // the in-house files; an empty cell opens nothing.
    ui->grdDateien->setRow(1);
    // The double click is raised directly and not by a mouse event, so the row and column it
    // applies to are chosen beforehand.
    ui->grdDateien->setCol(1);
    ui->grdDateien->DblClick();
    // The cells are overwritten by hand to steer the next double click: column 5 decides which
    // program is started, and column 0 supplies the number after "-P:".
    ui->grdDateien->setTextMatrix(1, 5, QStringLiteral("Datei Krankenhaus"));
    ui->grdDateien->setTextMatrix(1, 0, QStringLiteral("8"));
    ui->grdDateien->setCol(1);
    ui->grdDateien->DblClick();
    // With the clicked cell emptied, the third double click must add nothing, which leaves two
    // starts in the list.
    ui->grdDateien->setTextMatrix(1, 1, QString());
    ui->grdDateien->setCol(1);
    ui->grdDateien->DblClick();
    const auto& gestartet = NachrichtenSitzung::zuletzt->gestartet;
    ASSERT_EQ(gestartet.size(), 2u);
    EXPECT_EQ(gestartet[0], std::make_pair(11, QStringLiteral(" -P:7")));
    EXPECT_EQ(gestartet[1].second, QStringLiteral(" -P:8"));
    // Only the difference from the first program is checked, so its number may change without
    // breaking the test.
    EXPECT_NE(gestartet[1].first, 11);
}

TEST_F(Zusatz, NachrichtenformulareUndKeineTexte)
{
    const qint32 nr = nachricht(QStringLiteral("C"));
    starten(QStringLiteral("ADMIN"), QStringLiteral("-N") + QString::number(nr));
    N::NachrichtenformulareDrucken();
    ASSERT_EQ(NachrichtenSitzung::zuletzt->ausgaben.size(), 1u) << meldungen.join('\n').toStdString();
    EXPECT_EQ(NachrichtenSitzung::zuletzt->ausgaben[0].first, QStringLiteral("Nachrichtenformulare"));
    const Variant daten = NachrichtenSitzung::zuletzt->ausgaben[0].second;
    // The output has the same layout as the one for bound texts: a heading array in element 0 and
    // the entries from element 1, here the message number.
    EXPECT_EQ(framework::message::ElementText(daten.asArray().at(0), 0), QStringLiteral("Aufnahmenachricht (AUFN)"));
    EXPECT_EQ(framework::message::ElementText(daten, 1), QString::number(nr));
    // The answer is laid ready before the call, because the call brings up the message box whose
    // text is checked next.
    antworten = {A::OK};
    N::GebundeneTexteAusgeben(Variant(SafeArray::of({Variant::null(), Variant(1), Variant(2)})));
    EXPECT_EQ(meldungen.last(), QStringLiteral("Keine Texte an Nachricht gebunden"));
    // The one output is still that of the forms above; without texts there is a message but no
    // further output.
    EXPECT_EQ(NachrichtenSitzung::zuletzt->ausgaben.size(), 1u);
}

TEST_F(Zusatz, BildschirmfotoDerForm)
{
    const qint32 nr = nachricht(QStringLiteral("R"));
    starten(QStringLiteral("ADMIN"), QStringLiteral("-N") + QString::number(nr));
    form->show();
    ui->cmdRoutingÖffnen->click();
    // The status frame is made visible by hand for the first picture and hidden again before the
    // second, which shows tab 1.
    ui->frmStatusAnzeige->setVisible(true);
    EXPECT_FALSE(platform::ui::testing::saveScreenshot(form, QStringLiteral("nachricht_form")).isEmpty());
    ui->frmStatusAnzeige->setVisible(false);
    ui->sstBenutzer->setTab(1);
    EXPECT_FALSE(platform::ui::testing::saveScreenshot(form, QStringLiteral("nachricht_fehler")).isEmpty());
}

} // namespace
} // namespace messagetest
