// SPDX-License-Identifier: GPL-3.0-or-later
// The record forms of the provider groups E, F, O to S and of the groups without a letter.
#include "abrechnung_fixture.h"
#include "framework/dialog/dialog_aufrufen.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/meldung.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"

#include <QRegularExpression>
#include <QTest>

namespace abrtest
{

class WeitereFormulare : public Abrechnung
{
protected:
    void TearDown() override
    {
        framework::dialog::EingabeFunktionSetzen({});
        Abrechnung::TearDown();
    }
    /// The record type of a variant: its letter, "GN" for a name ending in a digit.
    static QString sart(const QString& variante)
    {
        return variante.back().isDigit() ? QStringLiteral("GN") : QString(variante.back());
    }
    static QStringList segmentText(otherprov::SatzFormular* f) { return alsText(f->FormfelderAuslesen()); }
};

/// Every demo message of the groups opens in its record form and is saved back unchanged,
/// groups and versions included.
TEST_F(WeitereFormulare, DemonachrichtenUnverändertZurück)
{
    for (const char* variante : {"SLLA06E",
             "SLLA16E",
             "SLLA20E",
             "SLLA06F",
             "SLLA18F",
             "SLLA20F",
             "SLLA07",
             "SLLA16",
             "SLLA20",
             "SLLA09O",
             "SLLA14O",
             "SLLA20O",
             "SLLA13P",
             "SLLA16P",
             "SLLA20P",
             "SLLA09Q",
             "SLLA14Q",
             "SLLA20Q",
             "SLLA19R",
             "SLLA20R",
             "SLLA19S",
             "SLLA20S"}) {
        SCOPED_TRACE(variante);
        const qint32 nr = nachricht(QString::fromUtf8(variante));
        ASSERT_GT(nr, 0);
        const QStringList vorher = alsText(segmente(nr));
        öffnen(nr);
        EXPECT_FALSE(form->NurAnzeigen);
        auto* f = satz(sart(QString::fromUtf8(variante)));
        ASSERT_TRUE(f);
        EXPECT_TRUE(f->isVisible());
        EXPECT_GE(f->Positionen()->Rows(), 3);
        // The forms give back what they read, whether or not the save below gets through.
        EXPECT_EQ(alsText(form->FormfelderAuslesen()).join(QLatin1Char('\n')).toStdString(),
            vorher.join(QLatin1Char('\n')).toStdString());
        ändernUndSpeichern();
        EXPECT_EQ(
            alsText(segmente(nr)).join(QLatin1Char('\n')).toStdString(), vorher.join(QLatin1Char('\n')).toStdString())
            << meldungen.join('|').toStdString();
        this->schließen();
        meldungen.clear();
    }
}

TEST_F(WeitereFormulare, DieDemoÖffnetJedesFormularAusDerListe)
{
    namespace D = framework::dialog::kalVORITesDialog;
    for (const char* v : {"SLLA16E", "SLLA18F", "SLLA16", "SLLA14O", "SLLA16P", "SLLA14Q", "SLLA19R", "SLLA19S"}) {
        SCOPED_TRACE(v);
        const qint32 nr = nachricht(QString::fromUtf8(v));
        ASSERT_GT(nr, 0);
        öffnen(nr);
        EXPECT_EQ(D::ProgrammNummerErmitteln(QString::fromUtf8(v)), std::optional<qint32>(197));
        auto* f = satz(sart(QString::fromUtf8(v)));
        ASSERT_TRUE(f);
        EXPECT_TRUE(f->isVisible());
        EXPECT_TRUE(f->windowTitle().startsWith(QStringLiteral("Daten ")));
        this->schließen();
    }
}

/// Take, change and delete on form Q: the first take-over goes into row 1, the change into its
/// row, the delete of the only row empties it.
TEST_F(WeitereFormulare, PositionenNehmenÄndernLöschen)
{
    öffnen(0, QStringLiteral("ADMIN"), QStringLiteral(" -L:330100089 -NT:SLLA14Q"));
    auto* q = satz(QStringLiteral("Q"));
    ASSERT_TRUE(q);
    EXPECT_EQ(q->windowTitle(), QStringLiteral("Daten Kurzzeitpflege(SLLA14 Typ Q)"));
    EXPECT_EQ(q->text(QStringLiteral("txtBES_0")), QStringLiteral("0,00"));
    meldungen.clear();
    antworten = {A::OK};
    q->PositionÜbernehmen();
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Positionsnummer ist zu füllen!")});
    q->setzen(QStringLiteral("txtSonderTarif"), QStringLiteral("7"));
    q->setzen(QStringLiteral("txtEHP_2"), QStringLiteral("6800000001"));
    q->setzen(QStringLiteral("txtEHP_3"), QStringLiteral("3,00"));
    q->setzen(QStringLiteral("txtEHP_4"), QStringLiteral("10,125"));
    q->PositionÜbernehmen();
    platform::ui::Grid* g = q->Positionen();
    ASSERT_EQ(g->Rows(), 2);
    EXPECT_EQ(g->TextMatrix(1, 2), QStringLiteral("12007"));
    // The currency type keeps four decimals per position: 30,375 is not rounded to the cent.
    EXPECT_EQ(q->text(QStringLiteral("txtGesamtsummeGrid")), QStringLiteral("30,38"));
    g->setRow(1);
    q->PositionÄndern();
    EXPECT_EQ(q->text(QStringLiteral("txtEHP_2")), QStringLiteral("6800000001"));
    q->setzen(QStringLiteral("txtEHP_2"), QStringLiteral("6800000009"));
    q->PositionÜbernehmen();
    ASSERT_EQ(g->Rows(), 2);
    EXPECT_EQ(g->TextMatrix(1, 3), QStringLiteral("6800000009"));
    q->setzen(QStringLiteral("txtEHP_2"), QStringLiteral("6800000010"));
    q->PositionÜbernehmen();
    ASSERT_EQ(g->Rows(), 3);
    g->setRow(1);
    q->PositionLöschen();
    g->setRow(1);
    q->PositionLöschen();
    ASSERT_EQ(g->Rows(), 2);
    EXPECT_EQ(g->TextMatrix(1, 3), QString());
    EXPECT_EQ(g->TextMatrix(1, 0), QStringLiteral("1"));
    EXPECT_EQ(q->text(QStringLiteral("txtGesamtsummeGrid")), QStringLiteral("0,00"));
    // The empty grid still writes its one position, as the group requires.
    EXPECT_EQ(segmentText(q).filter(QStringLiteral("6EHP14|")).size(), 1);
}

/// Form S writes a row only for its service values, and an emptied text goes out emptied.
TEST_F(WeitereFormulare, ModellvorhabenZeilenUndTexte)
{
    const qint32 nr = nachricht(QStringLiteral("SLLA19S"));
    öffnen(nr);
    V::ModusÄndernSetzen();
    auto* s = satz(QStringLiteral("S"));
    ASSERT_TRUE(s);
    EXPECT_FALSE(s->findChild<QWidget*>(QStringLiteral("txtInfo_5"))->isVisibleTo(s));
    EXPECT_EQ(s->text(QStringLiteral("txtGesamtsummeGrid")), QStringLiteral("85,00"));
    platform::ui::Grid* g = s->Positionen();
    g->setRow(1);
    s->PositionÄndern();
    EXPECT_EQ(s->text(QStringLiteral("txtTXT_0")), QStringLiteral("Beratung im Modellvorhaben"));
    s->setzen(QStringLiteral("txtTXT_0"), QString());
    s->PositionÜbernehmen();
    EXPECT_EQ(g->TextMatrix(1, 12), QString());
    // A row of only a duration is no line.
    g->setRows(g->Rows() + 1);
    g->setTextMatrix(g->Rows() - 1, 11, QStringLiteral("30"));
    const QStringList text = segmentText(s);
    EXPECT_EQ(text.filter(QStringLiteral("6EMP19|")).size(), 2) << text.join('\n').toStdString();
    EXPECT_TRUE(text.filter(QStringLiteral("6TXT|")).isEmpty());
    EXPECT_EQ(text.last(), QStringLiteral("6BES|BES|85,00|||||"));
}

/// Form P: each position keeps its own texts; a new position takes only the texts entered for
/// it, not those of the position the text grid shows.
TEST_F(WeitereFormulare, VersorgungsplanungTexteJePosition)
{
    öffnen(nachricht(QStringLiteral("SLLA16P")));
    V::ModusÄndernSetzen();
    auto* p = satz(QStringLiteral("P"));
    ASSERT_TRUE(p);
    auto* txt = p->findChild<platform::ui::Grid*>(QStringLiteral("grdTXT"));
    EXPECT_EQ(txt->TextMatrix(1, 1), QStringLiteral("Erstgespräch"));
    p->Positionen()->setRow(2);
    Q_EMIT p->Positionen()->Click();
    ASSERT_EQ(txt->Rows(), 3);
    EXPECT_EQ(txt->TextMatrix(2, 1), QStringLiteral("Dokumentation"));
    // Position 2's texts are shown; a new position starts without them.
    p->setzen(QStringLiteral("txtEGV_2"), QStringLiteral("6700000003"));
    p->PositionÜbernehmen();
    ASSERT_EQ(p->Positionen()->Rows(), 4);
    const QStringList text = segmentText(p);
    EXPECT_EQ(text.filter(QStringLiteral("6TXT|")).size(), 3) << text.join('\n').toStdString();
    // A text taken for position 3 stays with it.
    p->Positionen()->setRow(3);
    Q_EMIT p->Positionen()->Click();
    p->setzen(QStringLiteral("txtTXT_0"), QStringLiteral("Nachgespräch"));
    p->findChild<platform::ui::CommandButton*>(QStringLiteral("cmdTXTÜbernehmen"))->click();
    const QStringList danach = segmentText(p);
    const int egv3 = int(danach.indexOf(QRegularExpression(QStringLiteral("^6EGV13\\|.*\\|6700000003\\|.*"))));
    ASSERT_GE(egv3, 0) << danach.join('\n').toStdString();
    EXPECT_EQ(danach.value(egv3 + 1), QStringLiteral("6TXT|TXT|Nachgespräch"));
    // A counselling record needs its kind.
    meldungen.clear();
    antworten = {A::OK};
    p->findChild<platform::ui::CommandButton*>(QStringLiteral("cmdIBPÜbernehmen"))->click();
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Art der Beratung ist zu füllen!")});
}

/// Form P: "&Ändern" of a counselling record loads its kind into the combo, its dates into the
/// display fields and names the row in the frame's caption.
TEST_F(WeitereFormulare, VersorgungsplanungBeratungÄndern)
{
    öffnen(nachricht(QStringLiteral("SLLA16P")));
    V::ModusÄndernSetzen();
    auto* p = satz(QStringLiteral("P"));
    ASSERT_TRUE(p);
    auto* ibp = p->findChild<platform::ui::Grid*>(QStringLiteral("grdIBP"));
    auto* art = p->findChild<platform::ui::ComboBox*>(QStringLiteral("cmbArtBeratung"));
    ASSERT_TRUE(ibp && art);
    ASSERT_GE(art->count(), 2);
    const QString schlüssel = art->itemText(1).section(QStringLiteral("; "), 0, 0);
    ibp->setTextMatrix(1, 1, schlüssel);
    ibp->setTextMatrix(1, 2, QStringLiteral("20260105"));
    ibp->setTextMatrix(1, 3, QStringLiteral("20260212"));
    ibp->setTextMatrix(1, 4, QStringLiteral("3"));
    ibp->setTextMatrix(1, 5, QStringLiteral("Berater"));
    art->setCurrentIndex(0);
    ibp->setRow(1);
    p->findChild<platform::ui::CommandButton*>(QStringLiteral("cmdIBPÄndern"))->click();
    EXPECT_EQ(art->currentIndex(), 1);
    EXPECT_EQ(p->text(QStringLiteral("txtBeginnDatumAnzeigeIBP")), QStringLiteral("05.01.2026"));
    EXPECT_EQ(p->text(QStringLiteral("txtEndeDatumAnzeigeIBP")), QStringLiteral("12.02.2026"));
    EXPECT_EQ(p->text(QStringLiteral("txtIBP_4")), QStringLiteral("Berater"));
    EXPECT_EQ(p->findChild<platform::ui::Frame*>(QStringLiteral("frmIBP"))->Caption(),
        QStringLiteral("Information Beratung (IBP) Zeile:1"));
}

/// "&Ändern" of a cost approval loads its mark, its date into the display field and its kind
/// into the combo, on every record form with an approval grid.
TEST_F(WeitereFormulare, KostenzusageÄndernLädtDatumUndArt)
{
    for (const char* variante : {"SLLA20C", "SLLA20D", "SLLA20O", "SLLA20Q", "SLLA20R"}) {
        SCOPED_TRACE(variante);
        öffnen(nachricht(QString::fromLatin1(variante)));
        V::ModusÄndernSetzen();
        auto* f = satz(QString(QLatin1Char(variante[6])));
        ASSERT_TRUE(f);
        auto* skz = f->findChild<platform::ui::Grid*>(QStringLiteral("grdSKZ"));
        auto* art = f->findChild<platform::ui::ComboBox*>(QStringLiteral("cmbArtGenehmigung"));
        ASSERT_TRUE(skz && art);
        ASSERT_GE(art->count(), 2);
        const QString schlüssel = art->itemText(1).section(QStringLiteral("; "), 0, 0);
        skz->setTextMatrix(1, 1, QStringLiteral("G-4711"));
        skz->setTextMatrix(1, 2, QStringLiteral("20260105"));
        skz->setTextMatrix(1, 3, schlüssel);
        art->setCurrentIndex(0);
        f->setzen(QStringLiteral("txtGenehmigungsDatumAnzeige"), QString());
        skz->setRow(1);
        f->findChild<platform::ui::CommandButton*>(QStringLiteral("cmdSKZÄndern"))->click();
        EXPECT_EQ(f->text(QStringLiteral("txtSKZ_0")), QStringLiteral("G-4711"));
        EXPECT_EQ(f->text(QStringLiteral("txtGenehmigungsDatumAnzeige")), QStringLiteral("05.01.2026"));
        EXPECT_EQ(art->currentIndex(), 1);
    }
}

/// Form O: "&Ändern" of a time record shows its dates and times in the display boxes.
TEST_F(WeitereFormulare, PalliativZeitangabeÄndernZeigtDatumUndUhrzeit)
{
    öffnen(nachricht(QStringLiteral("SLLA20O")));
    V::ModusÄndernSetzen();
    auto* o = satz(QStringLiteral("O"));
    ASSERT_TRUE(o);
    auto* zzl = o->findChild<platform::ui::Grid*>(QStringLiteral("grdZZL"));
    ASSERT_TRUE(zzl);
    const QStringList werte {QStringLiteral("20260105"),
        QStringLiteral("0805"),
        QStringLiteral("20260106"),
        QStringLiteral("1730"),
        QStringLiteral("45"),
        QStringLiteral("E-1")};
    for (int c = 0; c < werte.size(); ++c)
        zzl->setTextMatrix(1, c + 1, werte[c]);
    zzl->setRow(1);
    o->findChild<platform::ui::CommandButton*>(QStringLiteral("cmdZZLÄndern"))->click();
    EXPECT_EQ(o->text(QStringLiteral("txtBginnLeistungAnzeige")), QStringLiteral("05.01.2026"));
    EXPECT_EQ(o->text(QStringLiteral("txtUhrzeitBeginnAnzeige")), QStringLiteral("08:05"));
    EXPECT_EQ(o->text(QStringLiteral("txtDatumEndeAnzeige")), QStringLiteral("06.01.2026"));
    EXPECT_EQ(o->text(QStringLiteral("txtUhrzeitEndeAnzeige")), QStringLiteral("17:30"));
    // The stored fields keep the values as they were.
    EXPECT_EQ(o->text(QStringLiteral("txtZZL_1")), QStringLiteral("0805"));
    EXPECT_EQ(o->text(QStringLiteral("txtZZL_2")), QStringLiteral("20260106"));
    EXPECT_EQ(o->text(QStringLiteral("txtZZL_5")), QStringLiteral("E-1"));
}

/// Form R: service records per position, diagnoses and approvals per prescription; an approval
/// without a selected prescription is refused like a diagnosis.
TEST_F(WeitereFormulare, IntensivpflegeKinderJeZeile)
{
    öffnen(nachricht(QStringLiteral("SLLA19R")));
    V::ModusÄndernSetzen();
    auto* r = satz(QStringLiteral("R"));
    ASSERT_TRUE(r);
    auto* ask = r->findChild<platform::ui::Grid*>(QStringLiteral("grdASK"));
    auto* dia = r->findChild<platform::ui::Grid*>(QStringLiteral("grdDIA"));
    ASSERT_EQ(ask->Rows(), 3);
    EXPECT_EQ(ask->TextMatrix(2, 1), QStringLiteral("100200301"));
    EXPECT_EQ(dia->Rows(), 3);
    // Position 2 has no service records yet; one taken for it goes into its group.
    r->Positionen()->setRow(2);
    Q_EMIT r->Positionen()->Click();
    EXPECT_EQ(ask->TextMatrix(1, 1), QString());
    r->setzen(QStringLiteral("txtASK_0"), QStringLiteral("100200302"));
    r->setzen(QStringLiteral("txtASK_1"), QStringLiteral("0800"));
    r->setzen(QStringLiteral("txtASK_2"), QStringLiteral("0900"));
    r->findChild<platform::ui::CommandButton*>(QStringLiteral("cmdASKÜbernehmen"))->click();
    QStringList text = segmentText(r);
    const int zweite = int(text.indexOf(QRegularExpression(QStringLiteral("^6AHK19\\|.*650002.*"))));
    ASSERT_GE(zweite, 0) << text.join('\n').toStdString();
    EXPECT_TRUE(text.value(zweite + 1).startsWith(QStringLiteral("6ASK19|ASK|100200302|0800|0900")));
    // The position checks name every missing entry.
    meldungen.clear();
    antworten = std::deque<qint32>(7, A::OK);
    r->PositionÜbernehmen();
    EXPECT_EQ(meldungen,
        (QStringList {QStringLiteral("AbrechnungsCode ist zu füllen!"),
            QStringLiteral("Tarifkennzeichen ist zu füllen!"),
            QStringLiteral("Positionsnummer ist zu füllen!"),
            QStringLiteral("Anzahl ist zu füllen!"),
            QStringLiteral("Einzelbetrag ist zu füllen!"),
            QStringLiteral("Datum der Leistungserbringung ist zu füllen!"),
            QStringLiteral("Art der Menge ist zu füllen!")}));
    // Deleting the only prescription takes its diagnoses and approvals with it.
    auto* zhk = r->findChild<platform::ui::Grid*>(QStringLiteral("grdZHK"));
    zhk->setRow(1);
    r->findChild<platform::ui::CommandButton*>(QStringLiteral("cmdZHKLöschen"))->click();
    EXPECT_EQ(dia->TextMatrix(1, 1), QString());
    text = segmentText(r);
    EXPECT_TRUE(text.filter(QStringLiteral("6SKZ|")).isEmpty()) << text.join('\n').toStdString();
    EXPECT_TRUE(text.filter(QStringLiteral("6DIA06|")).isEmpty());
    this->schließen();

    // In a new message no prescription is selected: an approval is refused as a diagnosis is.
    öffnen(0, QStringLiteral("ADMIN"), QStringLiteral(" -L:330100090 -NT:SLLA19R"));
    r = satz(QStringLiteral("R"));
    meldungen.clear();
    antworten = std::deque<qint32>(2, A::OK);
    r->setzen(QStringLiteral("txtSKZ_0"), QStringLiteral("AKI-1"));
    r->findChild<platform::ui::CommandButton*>(QStringLiteral("cmdSKZÜbernehmen"))->click();
    r->setzen(QStringLiteral("txtDIA_0"), QStringLiteral("J96.1"));
    r->findChild<platform::ui::CommandButton*>(QStringLiteral("cmdDIAÜbernehmen"))->click();
    EXPECT_EQ(meldungen,
        (QStringList {QStringLiteral("Sie haben keine Verordnung für die Kostenzusage ausgewählt"),
            QStringLiteral("Sie haben keine Verordnung für die Diagnose ausgewählt")}));
    // Nor is a diagnosis or an approval deleted without a prescription.
    meldungen.clear();
    antworten = std::deque<qint32>(2, A::OK);
    r->findChild<platform::ui::CommandButton*>(QStringLiteral("cmdDIALöschen"))->click();
    r->findChild<platform::ui::CommandButton*>(QStringLiteral("cmdSKZLöschen"))->click();
    EXPECT_EQ(meldungen, QStringList(2, QStringLiteral("Sie haben keine ZHK-Zeile ausgewählt")));
    // A new message saved at once: one empty position group, one empty prescription group.
    text = segmentText(r);
    EXPECT_EQ(text.join('\n').toStdString(),
        QStringList({QStringLiteral("["),
                        QStringLiteral("6AHK19|AHK|||||||"),
                        QStringLiteral("]"),
                        QStringLiteral("["),
                        QStringLiteral("6ZHK06|ZHK||||||"),
                        QStringLiteral("]"),
                        QStringLiteral("6BES|BES|0,00|||||")})
            .join('\n')
            .toStdString());
}

/// Form O: time records per position, diagnoses and approvals go out only with their
/// prescription, and no group goes out empty.
TEST_F(WeitereFormulare, PalliativversorgungNieEineLeereGruppe)
{
    öffnen(0, QStringLiteral("ADMIN"), QStringLiteral(" -L:330100089 -NT:SLLA14O"));
    auto* o = satz(QStringLiteral("O"));
    ASSERT_TRUE(o);
    // A time record before any position makes position 1; the position taken then keeps it.
    o->setzen(QStringLiteral("txtZZL_0"), QStringLiteral("20240105"));
    o->findChild<platform::ui::CommandButton*>(QStringLiteral("cmdZZLÜbernehmen"))->click();
    o->setzen(QStringLiteral("txtESP_2"), QStringLiteral("6600000001"));
    o->PositionÜbernehmen();
    // A diagnosis needs a prescription first.
    meldungen.clear();
    antworten = {A::OK};
    o->setzen(QStringLiteral("txtDIA_0"), QStringLiteral("C34.9"));
    o->findChild<platform::ui::CommandButton*>(QStringLiteral("cmdDIAÜbernehmen"))->click();
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Sie müssen erst ein Zusatzinfo eintragen")});
    // A prescription holding only its special feature is still written with its diagnosis.
    o->setzen(QStringLiteral("txtZSP_0"), QStringLiteral("999999999"));
    o->findChild<platform::ui::CommandButton*>(QStringLiteral("cmdZSPÜbernehmen"))->click();
    o->findChild<platform::ui::CommandButton*>(QStringLiteral("cmdDIAÜbernehmen"))->click();
    auto* zsp = o->findChild<platform::ui::Grid*>(QStringLiteral("grdZSP"));
    zsp->setTextMatrix(1, 1, QString());
    const QStringList text = segmentText(o);
    EXPECT_EQ(text.join('\n').toStdString(),
        QStringList({QStringLiteral("6ERS09|ERS|"),
                        QStringLiteral("["),
                        QStringLiteral("6ESP09|ESP|66|12000|6600000001|||"),
                        QStringLiteral("6ZZL09|ZZL|20240105|||||"),
                        QStringLiteral("]"),
                        QStringLiteral("["),
                        QStringLiteral("6ZSP09|ZSP|||||||"),
                        QStringLiteral("6DIA06|DIA|C34.9|"),
                        QStringLiteral("]"),
                        QStringLiteral("6BES6A|BES|0,00|||||")})
            .join('\n')
            .toStdString());
}

/// Form E: two transport lines, each with its own positions; a deleted line takes its
/// positions with it, the menu's changes reach the message, the grid shows the written tariff.
TEST_F(WeitereFormulare, KrankentransportLinienMitIhrenPositionen)
{
    öffnen(nachricht(QStringLiteral("SLLA16E")));
    V::ModusÄndernSetzen();
    auto* e = satz(QStringLiteral("E"));
    ASSERT_TRUE(e);
    auto* ktl = e->findChild<platform::ui::Grid*>(QStringLiteral("grdKTL"));
    auto* nummer = e->findChild<platform::ui::Label*>(QStringLiteral("lblNummerKTL"));
    ASSERT_EQ(ktl->Rows(), 3);
    EXPECT_EQ(nummer->Caption(), QStringLiteral("Daten zu KTL an Position 1"));
    EXPECT_EQ(e->Positionen()->Rows(), 3);
    EXPECT_EQ(e->Positionen()->TextMatrix(1, 12), QStringLiteral("07,00"));
    // 18 x 0,35 + 25,00 + tax 0,44; co-payments of both lines.
    EXPECT_EQ(e->text(QStringLiteral("txtGesamtsummeGrid")), QStringLiteral("31,74"));
    EXPECT_EQ(e->text(QStringLiteral("txtGesamtsummezuzahlunggrid")), QStringLiteral("10,00"));
    ktl->setRow(2);
    Q_EMIT ktl->Click();
    EXPECT_EQ(nummer->Caption(), QStringLiteral("Daten zu KTL an Position 2"));
    ASSERT_EQ(e->Positionen()->Rows(), 2);
    // A value put in by the menu goes into the message.
    e->Positionen()->setCol(7);
    e->setzen(QStringLiteral("txtWertVon"), QStringLiteral("1"));
    e->setzen(QStringLiteral("txtWertBis"), QStringLiteral("1"));
    e->setzen(QStringLiteral("txtWertEingabe"), QStringLiteral("21"));
    Q_EMIT e->findChild<platform::ui::Label*>(QStringLiteral("lblAuswahl_1"))->Click();
    QStringList text = segmentText(e);
    EXPECT_EQ(text.filter(QRegularExpression(
                              QStringLiteral("^6EKT06\\|EKT\\|41\\|12005\\|4100000001\\|18,00\\|0,35\\|\\d+\\|21\\|")))
                  .size(),
        1)
        << text.join('\n').toStdString();
    // A special tariff without tariff area: the grid shows what is written.
    e->liste(QStringLiteral("cmbTarifkennzeichen"))->setListIndex(0);
    e->setzen(QStringLiteral("txtSonderTarif"), QStringLiteral("5"));
    e->setzen(QStringLiteral("txtEKT_2"), QStringLiteral("4100000003"));
    e->PositionÜbernehmen();
    EXPECT_EQ(e->Positionen()->TextMatrix(2, 2), QStringLiteral("005"));
    text = segmentText(e);
    EXPECT_EQ(
        text.filter(QStringLiteral("|4100000003|")).value(0).section(QLatin1Char('|'), 3, 3), QStringLiteral("005"));
    // Each position is rounded to cents before it is added: 3 × 0,125 adds 0,38.
    const double vorher = QLocale(QLocale::German).toDouble(e->text(QStringLiteral("txtGesamtsummeGrid")));
    e->setzen(QStringLiteral("txtEKT_2"), QStringLiteral("4100000004"));
    e->setzen(QStringLiteral("txtEKT_3"), QStringLiteral("3,00"));
    e->setzen(QStringLiteral("txtEKT_4"), QStringLiteral("0,125"));
    e->PositionÜbernehmen();
    EXPECT_EQ(e->text(QStringLiteral("txtGesamtsummeGrid")), QLocale(QLocale::German).toString(vorher + 0.38, 'f', 2));
    e->Positionen()->setRow(e->Positionen()->Rows() - 1);
    e->PositionLöschen();
    // Deleting line 1 keeps line 2's positions with it.
    ktl->setRow(1);
    e->findChild<platform::ui::CommandButton*>(QStringLiteral("cmdKTLLöschen"))->click();
    ASSERT_EQ(ktl->Rows(), 2);
    ktl->setRow(1);
    Q_EMIT ktl->Click();
    EXPECT_EQ(e->Positionen()->Rows(), 3);
    EXPECT_EQ(e->Positionen()->TextMatrix(2, 3), QStringLiteral("4100000003"));
    // A line needs its identification number.
    meldungen.clear();
    antworten = {A::OK};
    e->findChild<platform::ui::CommandButton*>(QStringLiteral("cmdKTLÜbernehmen"))->click();
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Identifikationsnummer ist zu befüllen")});
}

TEST_F(WeitereFormulare, BeschriftungNenntVersionUndTyp)
{
    const std::tuple<const char*, const char*, const char*> fälle[] = {
        {"SLLA09", "GN", "Daten Sonstige (SLLA09)"},
        {"SLLA09O", "O", "Daten Spezialisiert ambulante Palliativversorgung (SLLA09 Typ O)"},
        {"SLLA13P", "P", "Daten gesundheitliche Versorgungsplanung (SLLA13 Typ P)"},
        {"SLLA09Q", "Q", "Daten Kurzzeitpflege(SLLA09 Typ Q)"},
    };
    for (const auto& [variante, sart, titel] : fälle) {
        öffnen(0, QStringLiteral("ADMIN"), QStringLiteral(" -L:330100012 -NT:") + QString::fromUtf8(variante));
        auto* f = satz(QString::fromUtf8(sart));
        ASSERT_TRUE(f) << variante;
        EXPECT_EQ(f->windowTitle(), QString::fromUtf8(titel)) << variante;
        this->schließen();
        form = nullptr;
    }
}

TEST_F(WeitereFormulare, EinträgeDesAuswahlmenüsJeFormular)
{
    const std::tuple<const char*, const char*, const char*, const char*> fälle[] = {
        {" -L:330100012 -NT:SLLA20A", "A", "Von bis Wert einfügen", "Leistungen Aufsplitten"},
        {" -L:330100012 -NT:SLLA16E", "E", "von bis Wert einfügen", "Leistungen Aufsplitten"},
        {" -L:330100067 -NT:SLLA18F", "F", "von bis Wert einfügen", "Leistungen Aufsplitten"},
        {" -L:330100078 -NT:SLLA16", "GN", "Von bis Wert einfügen", "Leistungen aufsplitten"},
        {" -L:330100012 -NT:SLLA09Q", "Q", "Von bis Wert einfügen", "Leistungen aufsplitten"},
    };
    for (const auto& [start, sart, vonBis, aufsplitten] : fälle) {
        öffnen(0, QStringLiteral("ADMIN"), QString::fromUtf8(start));
        auto* f = satz(QString::fromUtf8(sart));
        ASSERT_TRUE(f) << start;
        EXPECT_EQ(
            f->findChild<platform::ui::Label*>(QStringLiteral("lblAuswahl_1"))->Caption(), QString::fromUtf8(vonBis))
            << start;
        EXPECT_EQ(f->findChild<platform::ui::Label*>(QStringLiteral("lblAuswahl_2"))->Caption(),
            QString::fromUtf8(aufsplitten))
            << start;
        this->schließen();
        form = nullptr;
    }
}

TEST_F(WeitereFormulare, AuswahlmenüVonBisUndRechteTaste)
{
    öffnen(nachricht(QStringLiteral("SLLA16E")));
    V::ModusÄndernSetzen();
    auto* e = satz(QStringLiteral("E"));
    ASSERT_TRUE(e);
    platform::ui::Grid* g = e->Positionen();
    ASSERT_EQ(g->Rows(), 3);
    auto* menü = e->findChild<QWidget*>(QStringLiteral("frmAuswahl"));
    auto* vonBis = e->findChild<platform::ui::Label*>(QStringLiteral("lblAuswahl_1"));
    ASSERT_TRUE(menü && vonBis);
    e->setzen(QStringLiteral("txtWertVon"), QString());
    e->setzen(QStringLiteral("txtWertBis"), QString());
    // A right press on the grid opens the menu with the bounds 1 and the number of rows.
    QTest::mousePress(g->viewport(), Qt::RightButton, {}, QPoint(5, 5));
    ASSERT_TRUE(menü->isVisibleTo(e));
    EXPECT_EQ(e->text(QStringLiteral("txtWertVon")), QStringLiteral("1"));
    EXPECT_EQ(e->text(QStringLiteral("txtWertBis")), QStringLiteral("2"));
    const QString zeile1 = g->TextMatrix(1, 7);
    g->setCol(7);
    e->setzen(QStringLiteral("txtWertEingabe"), QStringLiteral("33"));
    // A right click on an entry runs nothing and leaves the menu open.
    QTest::mouseClick(vonBis, Qt::RightButton, {}, QPoint(2, 2));
    EXPECT_TRUE(menü->isVisibleTo(e));
    EXPECT_EQ(g->TextMatrix(1, 7), zeile1);
    // A bound that is no number changes nothing.
    e->setzen(QStringLiteral("txtWertVon"), QStringLiteral("x"));
    e->setzen(QStringLiteral("txtWertBis"), QStringLiteral("2"));
    Q_EMIT vonBis->Click();
    EXPECT_FALSE(menü->isVisibleTo(e));
    EXPECT_EQ(g->TextMatrix(1, 7), zeile1);
    EXPECT_NE(g->TextMatrix(2, 7), QStringLiteral("33"));
    // The bounds 2 and 2 change row 2 only.
    e->setzen(QStringLiteral("txtWertVon"), QStringLiteral("2"));
    Q_EMIT vonBis->Click();
    EXPECT_EQ(g->TextMatrix(1, 7), zeile1);
    EXPECT_EQ(g->TextMatrix(2, 7), QStringLiteral("33"));
    // Outside the editing modes a click only closes the menu.
    V::ModusAnzeigenSetzen();
    QTest::mousePress(g->viewport(), Qt::RightButton, {}, QPoint(5, 5));
    ASSERT_TRUE(menü->isVisibleTo(e));
    e->setzen(QStringLiteral("txtWertVon"), QStringLiteral("1"));
    e->setzen(QStringLiteral("txtWertEingabe"), QStringLiteral("44"));
    Q_EMIT vonBis->Click();
    EXPECT_FALSE(menü->isVisibleTo(e));
    EXPECT_EQ(g->TextMatrix(1, 7), zeile1);
}

/// The identification number's length and the tax field follow the version.
TEST_F(WeitereFormulare, KrankentransportVersionsregeln)
{
    struct Fall
    {
        const char* variante;
        int länge;
        bool satz;
    };
    for (const Fall& fall : {Fall {"SLLA06E", 2, false}, Fall {"SLLA07E", 3, false}, Fall {"SLLA16E", 3, true}}) {
        SCOPED_TRACE(fall.variante);
        öffnen(0, QStringLiteral("ADMIN"), QStringLiteral(" -L:330100056 -NT:") + QString::fromUtf8(fall.variante));
        auto* e = satz(QStringLiteral("E"));
        ASSERT_TRUE(e);
        EXPECT_EQ(e->feld(QStringLiteral("txtKTL_0"))->MaxLength(), fall.länge);
        EXPECT_EQ(e->findChild<QWidget*>(QStringLiteral("txtMWSSatz"))->isVisibleTo(e), fall.satz);
        EXPECT_EQ(e->findChild<QWidget*>(QStringLiteral("cmbMWST"))->isVisibleTo(e), !fall.satz);
        // A new message: "999999999", co-payment indicator 0, both totals 0,00.
        EXPECT_EQ(e->text(QStringLiteral("txtZKT_0")), QStringLiteral("999999999"));
        EXPECT_TRUE(
            e->liste(QStringLiteral("cmbZuzahlungskennzeichen"))->currentText().startsWith(QStringLiteral("0; ")));
        EXPECT_EQ(e->text(QStringLiteral("txtBES_1")), QStringLiteral("0,00"));
        this->schließen();
    }
}

TEST_F(WeitereFormulare, UrsprünglicheRechnungDerHebammenAbVersion18)
{
    // The main form's frame of the original invoice follows the midwives' version.
    for (const auto& [variante, sichtbar] : {std::pair {"SLLA17F", false}, std::pair {"SLLA18F", true}}) {
        öffnen(0, QStringLiteral("ADMIN"), QStringLiteral(" -L:330100067 -NT:") + QString::fromUtf8(variante));
        ASSERT_TRUE(satz(QStringLiteral("F"))) << variante;
        EXPECT_EQ(ui->frmURI->isVisibleTo(form), sichtbar) << variante;
        this->schließen();
        form = nullptr;
    }
}

/// Form F: lines grouped under midwife and hospital (HEB) and service date (HEL); a line with an
/// empty date gets its own HEL group instead of taking the later lines.
TEST_F(WeitereFormulare, HebammenGruppenNachIKUndDatum)
{
    öffnen(0, QStringLiteral("ADMIN"), QStringLiteral(" -L:330100067 -NT:SLLA18F"));
    auto* f = satz(QStringLiteral("F"));
    ASSERT_TRUE(f);
    EXPECT_EQ(f->text(QStringLiteral("txtZHB_0")), QStringLiteral("999999999"));
    EXPECT_TRUE(ui->frmURI->isVisibleTo(form));
    meldungen.clear();
    antworten = {A::OK};
    f->PositionÜbernehmen();
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Leistungsdatum ist zu füllen!")});
    struct Zeile
    {
        const char* datum;
        const char* ik;
    };
    for (const Zeile& z : {Zeile {"20240105", "330100067"},
             Zeile {"", "330100067"},
             Zeile {"20240106", "330100067"},
             Zeile {"20240106", ""},
             Zeile {"20240106", ""}}) {
        f->setzen(QStringLiteral("txtHEL_0"),
            QString::fromUtf8(z.datum).isEmpty() ? QStringLiteral("x") : QString::fromUtf8(z.datum));
        f->setzen(QStringLiteral("txtEHB_2"), QStringLiteral("01100"));
        f->setzen(QStringLiteral("txtHEB_0"), QString::fromUtf8(z.ik));
        f->PositionÜbernehmen();
        if (QString::fromUtf8(z.datum).isEmpty())
            f->Positionen()->setTextMatrix(f->Positionen()->Rows() - 1, 1, QString());
    }
    const QStringList text = segmentText(f);
    // One HEB of the midwife with three HEL groups (05., empty, 06.), then one HEB per line
    // without IKs.
    EXPECT_EQ(text.filter(QStringLiteral("HEB07|")).size(), 3) << text.join('\n').toStdString();
    EXPECT_EQ(text.filter(QStringLiteral("6HEL06|")).size(), 5) << text.join('\n').toStdString();
    EXPECT_FALSE(text.filter(QStringLiteral("6ZHB07|ZHB||")).isEmpty()) << text.join('\n').toStdString();
    this->schließen();
    // A read message's billing code is that of its first line, also under a HEB group.
    section302::ErsterAbrechnungsCode.clear();
    öffnen(nachricht(QStringLiteral("SLLA18F")));
    EXPECT_EQ(section302::ErsterAbrechnungsCode, QStringLiteral("50"));
}

/// Form GN: totals with tax and co-payment, "10% pro Le", a prescription of the physician alone.
TEST_F(WeitereFormulare, SonstigeSummenUndVerordnung)
{
    öffnen(0, QStringLiteral("ADMIN"), QStringLiteral(" -L:330100078 -NT:SLLA16"));
    auto* gn = satz(QStringLiteral("GN"));
    ASSERT_TRUE(gn);
    EXPECT_EQ(gn->windowTitle(), QStringLiteral("Daten Sonstige (SLLA16)"));
    EXPECT_EQ(gn->text(QStringLiteral("txtZUV_9")), QStringLiteral("999999999"));
    EXPECT_TRUE(gn->findChild<QWidget*>(QStringLiteral("txtMWSSatz"))->isVisibleTo(gn));
    // Without position number nothing is taken, without a message.
    meldungen.clear();
    gn->PositionÜbernehmen();
    EXPECT_TRUE(meldungen.isEmpty());
    gn->setzen(QStringLiteral("txtENF_3"), QStringLiteral("5500000001"));
    gn->setzen(QStringLiteral("txtENF_4"), QStringLiteral("2,00"));
    gn->setzen(QStringLiteral("txtENF_5"), QStringLiteral("10,00"));
    gn->setzen(QStringLiteral("txtENF_7"), QStringLiteral("1,00"));
    gn->setzen(QStringLiteral("txtMWS_0"), QStringLiteral("19,00"));
    gn->setzen(QStringLiteral("txtMWS_1"), QStringLiteral("3,80"));
    gn->PositionÜbernehmen();
    gn->setzen(QStringLiteral("txtBES_3"), QStringLiteral("5,00"));
    gn->setzen(QStringLiteral("txtBES_4"), QString());
    gn->GesamtsummeBerechnen();
    EXPECT_EQ(gn->text(QStringLiteral("txtGesamtsummeGrid")), QStringLiteral("23,80"));
    EXPECT_EQ(gn->text(QStringLiteral("txtGesamtsummezuzahlunggrid")), QStringLiteral("2,00"));
    EXPECT_EQ(gn->text(QStringLiteral("txtGesamtsummeZuzahlung")), QStringLiteral("7,00"));
    // Amount and co-payment of each position are rounded to cents before adding: two positions
    // of 1 × 0,125 add 0,26, not 0,25.
    for (const char* nummer : {"5500000002", "5500000003"}) {
        gn->setzen(QStringLiteral("txtENF_3"), QString::fromUtf8(nummer));
        gn->setzen(QStringLiteral("txtENF_4"), QStringLiteral("1,00"));
        gn->setzen(QStringLiteral("txtENF_5"), QStringLiteral("0,125"));
        gn->setzen(QStringLiteral("txtENF_7"), QStringLiteral("0,125"));
        gn->PositionÜbernehmen();
    }
    EXPECT_EQ(gn->text(QStringLiteral("txtGesamtsummeGrid")), QStringLiteral("24,06"));
    EXPECT_EQ(gn->text(QStringLiteral("txtGesamtsummezuzahlunggrid")), QStringLiteral("2,26"));
    EXPECT_EQ(gn->text(QStringLiteral("txtGesamtsummeZuzahlung")), QStringLiteral("7,26"));
    gn->Positionen()->setTextMatrix(1, 6, QStringLiteral("12,30"));
    antworten = {A::Ja};
    gn->findChild<platform::ui::CommandButton*>(QStringLiteral("cmdPosition_1"))->click();
    EXPECT_EQ(gn->Positionen()->TextMatrix(1, 8), QStringLiteral("1,23"));
    // The prescription of the physician alone is written.
    gn->setzen(QStringLiteral("txtZUV_9"), QString());
    gn->liste(QStringLiteral("cmbZuzahlungskennzeichen"))->setListIndex(0);
    gn->setzen(QStringLiteral("txtZUV_0"), QStringLiteral("123456789"));
    const QStringList text = segmentText(gn);
    EXPECT_EQ(text.filter(QStringLiteral("6ZUV06|ZUV|123456789|")).size(), 1) << text.join('\n').toStdString();
    EXPECT_EQ(text.filter(QStringLiteral("6MWS16|MWS||3,80|19,00")).size(), 1) << text.join('\n').toStdString();
    // The preset kind of approval alone writes no approval.
    EXPECT_TRUE(text.filter(QStringLiteral("6SKZ|")).isEmpty());
}

/// "&Splitten" on form GN with scripted dates: a cancel at the second date keeps the first.
TEST_F(WeitereFormulare, SonstigeSplittenMitAbbruch)
{
    öffnen(nachricht(QStringLiteral("SLLA16")));
    V::ModusÄndernSetzen();
    auto* gn = satz(QStringLiteral("GN"));
    ASSERT_TRUE(gn);
    platform::ui::Grid* g = gn->Positionen();
    const int zeilen = g->Rows();
    g->setTextMatrix(1, 5, QStringLiteral("3,00"));
    g->setTextMatrix(1, 7, QStringLiteral("20240105"));
    g->setRow(1);
    QStringList eingaben {QStringLiteral("05.01.2024")};
    framework::dialog::EingabeFunktionSetzen([&](const QString&, const QString&, const QString&) {
        return eingaben.isEmpty() ? QString() : eingaben.takeFirst();
    });
    antworten = {A::Ja};
    gn->findChild<platform::ui::CommandButton*>(QStringLiteral("cmdPosition_0"))->click();
    EXPECT_EQ(g->Rows(), zeilen);
    EXPECT_EQ(g->TextMatrix(1, 5), QStringLiteral("001"));
    EXPECT_EQ(g->TextMatrix(1, 7), QStringLiteral("20240105"));
    // A count of 1 is not split.
    antworten = {};
    gn->findChild<platform::ui::CommandButton*>(QStringLiteral("cmdPosition_0"))->click();
    EXPECT_EQ(g->Rows(), zeilen);
}

/// The identification number's length and the kind of approval follow the identifier.
TEST_F(WeitereFormulare, SonstigeVersionsregeln)
{
    struct Fall
    {
        const char* variante;
        int länge;
        bool art;
    };
    for (const Fall& fall : {Fall {"SLLA06", 2, true}, Fall {"SLLA07", 3, false}, Fall {"SLLA09", 3, true}}) {
        SCOPED_TRACE(fall.variante);
        öffnen(0, QStringLiteral("ADMIN"), QStringLiteral(" -L:330100078 -NT:") + QString::fromUtf8(fall.variante));
        auto* gn = satz(QStringLiteral("GN"));
        ASSERT_TRUE(gn);
        EXPECT_EQ(gn->feld(QStringLiteral("txtENF_0"))->MaxLength(), fall.länge);
        EXPECT_EQ(gn->feld(QStringLiteral("txtZUZ_0"))->MaxLength(), fall.länge);
        EXPECT_EQ(!gn->findChild<QWidget*>(QStringLiteral("cmbArtGenehmigung"))->isHidden(), fall.art);
        // The provider's billing code 55 presets the first kind of approval of the groups G to N.
        EXPECT_TRUE(gn->liste(QStringLiteral("cmbArtGenehmigung"))->currentText().startsWith(QStringLiteral("G1; ")));
        this->schließen();
    }
}

/// A transport position learnt by a user who may change messages is offered to the next
/// session; a user without that right learns nothing, silently.
TEST_F(WeitereFormulare, KrankentransportLernenMitDemRechtDerNachricht)
{
    auto position = [this](const QString& nummer, const QString& betrag) {
        auto* e = satz(QStringLiteral("E"));
        e->liste(QStringLiteral("cmbAbrechnungsCode"))->setListIndex(1);
        e->setzen(QStringLiteral("txtEKT_2"), nummer);
        e->setzen(QStringLiteral("txtEKT_4"), betrag);
        e->setzen(QStringLiteral("txtTXT_0"), QStringLiteral("Tragestuhl"));
        e->PositionÜbernehmen();
    };
    öffnen(0, QStringLiteral("DATEITRANSFER"), QStringLiteral(" -L:330100056 -NT:SLLA16E"));
    position(QStringLiteral("4100000077"), QStringLiteral("7,50"));
    this->schließen();
    öffnen(0, QStringLiteral("AUSKUNFT"), QStringLiteral(" -L:330100056 -NT:SLLA16E"));
    meldungen.clear();
    position(QStringLiteral("4100000088"), QStringLiteral("9,50"));
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
    this->schließen();
    öffnen(0, QStringLiteral("ADMIN"), QStringLiteral(" -L:330100056 -NT:SLLA16E"));
    auto* e = satz(QStringLiteral("E"));
    e->liste(QStringLiteral("cmbAbrechnungsCode"))->setListIndex(1);
    for (const auto& [nummer, betrag] : {std::pair {"4100000077", "7,50"}, std::pair {"4100000088", ""}}) {
        e->setzen(QStringLiteral("txtEKT_4"), QString());
        e->setzen(QStringLiteral("txtTXT_0"), QString());
        e->setzen(QStringLiteral("txtEKT_2"), QString::fromUtf8(nummer));
        e->feld(QStringLiteral("txtEKT_2"))->setFocus();
        Q_EMIT e->feld(QStringLiteral("txtEKT_2"))->LostFocus();
        EXPECT_EQ(e->text(QStringLiteral("txtEKT_4")), QString::fromUtf8(betrag)) << nummer;
    }
}

TEST_F(WeitereFormulare, Bildschirmfotos)
{
    for (const char* v : {"SLLA16E", "SLLA18F", "SLLA16", "SLLA14O", "SLLA16P", "SLLA14Q", "SLLA19R", "SLLA19S"}) {
        öffnen(nachricht(QString::fromUtf8(v)));
        auto* f = satz(sart(QString::fromUtf8(v)));
        ASSERT_TRUE(f);
        bilder(f, QString::fromUtf8(v));
        this->schließen();
    }
}

} // namespace abrtest

namespace abrtest
{
TEST_F(WeitereFormulare, KostenzusageJeStartmodus)
{
    for (const auto& [sart, start, variante] : {std::tuple {"F", " -L:330100067 -NT:SLLA18F", "SLLA18F"},
             std::tuple {"GN", " -L:330100078 -NT:SLLA16", "SLLA16"}}) {
        SCOPED_TRACE(sart);
        // A new message presets the kind of approval: the kind alone writes no SKZ, a typed
        // mark does.
        öffnen(0, QStringLiteral("ADMIN"), QString::fromUtf8(start));
        auto* f = satz(QString::fromUtf8(sart));
        ASSERT_TRUE(f);
        ASSERT_EQ(framework::dialog::kalVORITesDialog::StartModus, 2);
        auto* art = f->liste(QStringLiteral("cmbArtGenehmigung"));
        ASSERT_GT(art->ListCount(), 1);
        art->setListIndex(1);
        const QString schlüssel = art->List(1).section(QStringLiteral("; "), 0, 0);
        EXPECT_TRUE(segmentText(f).filter(QStringLiteral("6SKZ|")).isEmpty());
        f->setzen(QStringLiteral("txtSKZ_0"), QStringLiteral("G-17"));
        EXPECT_EQ(segmentText(f).filter(QStringLiteral("6SKZ|")),
            QStringList {QStringLiteral("6SKZ|SKZ|G-17||") + schlüssel});
        this->schließen();
        form = nullptr;
        // A stored message keeps an approval that holds only its kind.
        öffnen(nachricht(QString::fromUtf8(variante)));
        f = satz(QString::fromUtf8(sart));
        ASSERT_TRUE(f);
        ASSERT_NE(framework::dialog::kalVORITesDialog::StartModus, 2);
        f->setzen(QStringLiteral("txtSKZ_0"), QString());
        f->setzen(QStringLiteral("txtSKZ_1"), QString());
        f->liste(QStringLiteral("cmbArtGenehmigung"))->setListIndex(1);
        EXPECT_EQ(
            segmentText(f).filter(QStringLiteral("6SKZ|")), QStringList {QStringLiteral("6SKZ|SKZ|||") + schlüssel});
        this->schließen();
        form = nullptr;
    }
}
} // namespace abrtest
