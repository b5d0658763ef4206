// SPDX-License-Identifier: GPL-3.0-or-later
// The dispatch log's special search field: the fields each procedure offers and the search by one
// of them, driven through the procedure menu, the combo, the comparison label and the value box.
#include "dialogs/overviews/dispatch_log/tests/versand_fixture.h"
#include "platform/ui/bildschirmfoto.h"

#include <QAction>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QSet>

#include <gtest/gtest.h>

namespace
{

using versand::test::Versandprotokoll;

QStringList einträge(const platform::ui::ComboBox* c)
{
    QStringList l;
    for (int i = 0; i < c->ListCount(); ++i)
        l << c->List(i);
    return l;
}

/// A press of the left mouse button on the control.
void klicken(QWidget* w)
{
    QMouseEvent e(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(w, &e);
}

/// Chooses the procedure through its menu entry, as the user does.
void menüWählen(versand::frmDialog* form, const char* verfahren)
{
    QAction* a = form->Menüeintrag(QString::fromUtf8(verfahren));
    ASSERT_NE(a, nullptr) << verfahren;
    a->trigger();
}

TEST_F(Versandprotokoll, BesondereSuchfelderJeVerfahren)
{
    öffnen();
    ASSERT_TRUE(form);
    struct Fall
    {
        const char* verfahren;
        int anzahl;
        int stelle;
        const char* überschrift;
    };
    const Fall fälle[] = {
        {"§301 Abs 1 SGB V", 38, 13, "Tag der Entlassung (JJJJMMTT)"},
        {"§301 Abs 1 SGB V", 38, 29, "Personennummer "},
        {"PKV 301", 24, 21, "Operation (ENT)"},
        {"§301 Abs 4 SGB V", 13, 4, "BNR"},
        {"§301 Abs 4 SGB V", 13, 5, "MSNR"},
        {"§301 Abs 4 SGB V XML", 18, 3, "Claim Nummer"},
        {"§302 SGB V", 15, 13, "Indikatiosschlüssel"},
        {"§302 SGB V", 15, 15, "Kostenträger IK"},
        {"§105 SGB XI", 11, 11, "Zuschlagsberechnung"},
        {"ASV_TA2a", 14, 11, "Nachname des Versicherten"},
        {"§115f SGB V", 11, 10, "Geburtsdatum des Versicherten"},
        {"DICM", 7, 6, "EinzelRechnungsnummer"},
        {"§300 SGB V", 8, 4, "letzte Tag Abrechnungszeitraum"},
        {"§295 SGB V", 1, 1, "Dateiname"},
        {"§301 Abs 1 SGB V DGUV", 0, 0, "<keine besonderes Suchfeld>"},
        {"§105 SGB XI XML", 0, 0, "<keine besonderes Suchfeld>"},
        {"EDIKUR", 0, 0, "<keine besonderes Suchfeld>"},
    };
    for (const Fall& f : fälle) {
        menüWählen(form, f.verfahren);
        const QStringList l = einträge(ui->cmbBesonderesSuchfeld);
        EXPECT_EQ(l.size(), f.anzahl + 1) << f.verfahren << ": " << l.join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(l.value(0), "<keine besonderes Suchfeld>") << f.verfahren;
        EXPECT_EQ(l.value(f.stelle), QString::fromUtf8(f.überschrift)) << f.verfahren;
        EXPECT_EQ(ui->cmbBesonderesSuchfeld->ListIndex(), 0) << f.verfahren;
    }
    // A field of alternatives is offered once.
    menüWählen(form, "§302 SGB V");
    EXPECT_EQ(einträge(ui->cmbBesonderesSuchfeld).count(QStringLiteral("Vertragsarzt")), 1);
    // §301 Abs 1 offers both invoice-number fields of the same column.
    menüWählen(form, "§301 Abs 1 SGB V");
    const QStringList l = einträge(ui->cmbBesonderesSuchfeld);
    EXPECT_EQ(l.value(8), "Rechnungsnummer (RED) (SAMU/ZGUT)");
    EXPECT_EQ(l.value(22), "Rechnungsnummer (RED)");
}

TEST_F(Versandprotokoll, BesonderesSuchfeldWirdBeiJederWahlZurueckgesetzt)
{
    öffnen();
    ASSERT_TRUE(form);
    menüWählen(form, "§301 Abs 1 SGB V");
    ui->cmbBesonderesSuchfeld->setListIndex(2);
    ui->txtBesonderesSuchfeld_0->setText(QStringLiteral("A123"));
    ui->txtBesonderesSuchfeld_1->setText(QStringLiteral("B456"));
    // The same procedure chosen again starts the field anew.
    menüWählen(form, "§301 Abs 1 SGB V");
    EXPECT_EQ(ui->cmbBesonderesSuchfeld->ListIndex(), 0);
    EXPECT_EQ(ui->txtBesonderesSuchfeld_0->Text(), "");
    EXPECT_EQ(ui->txtBesonderesSuchfeld_1->Text(), "");
    // A procedure without fields of its own keeps the list, the choice and the value.
    ui->cmbBesonderesSuchfeld->setListIndex(2);
    ui->txtBesonderesSuchfeld_0->setText(QStringLiteral("A123"));
    menüWählen(form, "DALE-UV");
    EXPECT_EQ(ui->cmbBesonderesSuchfeld->ListCount(), 39);
    EXPECT_EQ(ui->cmbBesonderesSuchfeld->ListIndex(), 2);
    EXPECT_EQ(ui->txtBesonderesSuchfeld_0->Text(), "A123");
}

TEST_F(Versandprotokoll, SucheNachEinemBesonderenSuchfeld)
{
    öffnen();
    ASSERT_TRUE(form);
    // The insured's number of one §301 message of the demo.
    const QString kv = wert(QStringLiteral(
        "SELECT S.KrankenversichertenNr FROM SegmentInfoVersicherter S, Nachricht N WHERE N.Nummer = S.Nachricht "
        "AND S.KrankenversichertenNr <> '' ORDER BY N.Nummer DESC"));
    ASSERT_FALSE(kv.isEmpty());
    QSet<qint32> erwartet;
    // The read stands on its first row.
    for (auto q = abfrage(
             QStringLiteral("SELECT Nachricht FROM SegmentInfoVersicherter WHERE KrankenversichertenNr = ?"), {kv});
         q.isValid();
         q.next())
        erwartet << q.value(0).toInt();
    suchen(QStringLiteral("§301 Abs 1 SGB V"));
    const int alle = int(form->Suchergebnis().size());
    ASSERT_GT(alle, 1);
    ui->cmdErweiterteSuche->click();
    ui->cmbBesonderesSuchfeld->setListIndex(2);
    ASSERT_EQ(ui->cmbBesonderesSuchfeld->Text(), "KV Nummer");
    while (ui->lblBesonderesSuchfeld->Caption() != QLatin1String("ist gleich"))
        klicken(ui->lblBesonderesSuchfeld);
    ui->txtBesonderesSuchfeld_0->setText(kv);
    ui->cmdSuchen->click();
    if (!ui->frmTreffer->isHidden())
        ui->cmdTreffer_0->click();
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(QLatin1Char('\n')).toStdString();
    const QList<qint32>& treffer = form->Suchergebnis();
    ASSERT_FALSE(treffer.isEmpty());
    EXPECT_LT(treffer.size(), alle);
    for (qint32 n : treffer)
        EXPECT_TRUE(erwartet.contains(n)) << n;
}

} // namespace

namespace
{

TEST_F(Versandprotokoll, VorgewaehlterTypOhneEintragWirdUnterSeinemSchluesselAngeboten)
{
    // §302 opens its type list on "SLLA"; here the installation does not know that type.
    abfrage(QStringLiteral("UPDATE NachrichtenTyp SET Name = REPLACE(Name, 'SLLA', 'XLLA') WHERE Name LIKE '%SLLA'"));
    ASSERT_EQ(wert(QStringLiteral("SELECT COUNT(*) FROM NachrichtenTyp WHERE Name LIKE '%SLLA'")), "0");
    öffnen();
    ASSERT_TRUE(form);
    menüWählen(form, "§302 SGB V");
    EXPECT_EQ(ui->cmbNT->Text(), "SLLA; <nicht im Schlüsselverzeichnis enthalten>");
    EXPECT_EQ(ui->cmbNT->ListIndex(), 1);
    // The box shows the whole entry, not a text cut off at its edge.
    form->show();
    QCoreApplication::processEvents();
    const QStringList cmbNTBefund = platform::ui::FensterPrüfen(form).filter(QStringLiteral("cmbNT"));
    EXPECT_TRUE(cmbNTBefund.isEmpty()) << cmbNTBefund.join('\n').toStdString();
    // Its search finds none of the procedure's messages and shows no box.
    ui->txtTag_0->setText(QStringLiteral("01.01.2000 00:00"));
    ui->txtTag_1->setText(QStringLiteral("31.12.2099 23:59"));
    ui->cmdSuchen->click();
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(form->Suchergebnis().isEmpty());
    // Another type of the list is a known one again.
    ui->cmbNT->setListIndex(2);
    EXPECT_FALSE(ui->cmbNT->Text().contains(QStringLiteral("nicht im Schlüsselverzeichnis")));
}

} // namespace
