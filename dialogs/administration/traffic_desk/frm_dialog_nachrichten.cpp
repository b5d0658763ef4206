// SPDX-License-Identifier: GPL-3.0-or-later
// The control centre: the messages of the chosen file, paged with their markers, and the
// processing lights of the file.
#include "ui_frm_dialog.h"

#include "dialogs/administration/traffic_desk/frm_dialog.h"
#include "dialogs/administration/traffic_desk/server_lesen.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/beschaeftigt.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/steuerelemente.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/colors.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/shape.h"

using platform::automation::SafeArray;
using platform::automation::Variant;
using namespace TrafficDesk;
namespace D = framework::dialog::kalVORITesDialog;

namespace
{

constexpr platform::ui::OleColor Grün = 0x00C000;
constexpr platform::ui::OleColor Gelb = 0x00FFFF;
constexpr platform::ui::OleColor Rot = 0x0000FF;

} // namespace

void frmDialog::markierungenErzeugen()
{
    QWidget* seite = ui->grdNachrichten_0->parentWidget();
    for (int i = 0; i < 10; ++i) {
        Markierung m;
        m.richtung = new platform::ui::Label(seite);
        m.richtung->setObjectName(QStringLiteral("lblNachrichtRichtung_") + QString::number(i));
        m.richtung->setCaption(QStringLiteral("-->"));
        m.status = new platform::ui::Shape(seite);
        m.status->setObjectName(QStringLiteral("shpNachricht_") + QString::number(i));
        m.status->setFillStyle(0);
        m.notizVorhanden = new platform::ui::Image(seite);
        m.notizVorhanden->setObjectName(QStringLiteral("imgNotizNachrichtVorhanden_") + QString::number(i));
        m.notizNichtVorhanden = new platform::ui::Image(seite);
        m.notizNichtVorhanden->setObjectName(QStringLiteral("imgNotizNachrichtNichtVorhanden_") + QString::number(i));
        m.richtung->resize(24, 14);
        m.status->resize(10, 10);
        m.notizVorhanden->resize(13, 13);
        m.notizNichtVorhanden->resize(13, 13);
        for (QWidget* w : {static_cast<QWidget*>(m.richtung),
                 static_cast<QWidget*>(m.status),
                 static_cast<QWidget*>(m.notizVorhanden),
                 static_cast<QWidget*>(m.notizNichtVorhanden)})
            w->hide();
        m_markierungen.push_back(m);
    }
}

void frmDialog::nachrichtenGridEinrichten()
{
    platform::ui::Grid* g = ui->grdNachrichten_0;
    static const int breiten[] = {350, 1000, 1100, 1800, 600, 400, 400, 400, 1000, 950, 400, 400, 400};
    g->setRows(2);
    g->setCols(13);
    g->setFixedRows(1);
    g->setFixedCols(1);
    for (int i = 0; i < 13; ++i) {
        g->setColWidth(i, breiten[i]);
        for (int r = 0; r < 2; ++r)
            g->setTextMatrix(r, i, QString());
    }
}

void frmDialog::verarbeitungsAmpel(const QString& status, const QString& richtung)
{
    // The lights read: read in, checked, sent, and the file's status overall.
    platform::ui::Shape* lichter[]
        = {ui->shpVerarbeitung_0, ui->shpVerarbeitung_1, ui->shpVerarbeitung_2, ui->shpVerarbeitung_3};
    for (platform::ui::Shape* l : lichter)
        l->setFillColor(platform::ui::SystemColor::ButtonFace);
    if (status.isEmpty())
        return;
    const QChar s = status.at(0).toUpper();
    const bool fehler = s == QLatin1Char('E') || s == QLatin1Char('H');
    const bool fertig = s == QLatin1Char('B') || s == QLatin1Char('P') || s == QLatin1Char('S');
    lichter[0]->setFillColor(Grün);
    lichter[1]->setFillColor(fehler ? Rot : Grün);
    lichter[2]->setFillColor(fertig ? Grün : (fehler ? Rot : Gelb));
    lichter[3]->setFillColor(fehler ? Rot : (fertig ? Grün : Gelb));
    Q_UNUSED(richtung);
}

void frmDialog::cmdÜbersichtaktualisieren_Click()
{
    NachrichtenAktuell = false;
    ui->sstDateiInfo->setEnabled(false);
    DateiNachrichtenLaden();
    ui->sstDateiInfo->setEnabled(true);
    if (ui->grdNachrichten_0->Rows() > 1)
        ui->grdNachrichten_0->setRow(1);
}

void frmDialog::DateiNachrichtenLaden()
{
    if (NachrichtenAktuell)
        return;
    D::Beschäftigt beschäftigt;
    platform::ui::Grid* g = ui->grdDateien;
    const QString nummer = g->TextMatrix(g->Row(), dateiSpalte());
    NachrichtenDerDatei.clear();
    const bool inhaus = ui->SSTab1->Tab() == 1;
    if (!nummer.isEmpty() && nummer.toInt() != 0) {
        const platform::automation::ObjectRef datei = D::ServerObjektErzeugen(
            inhaus ? QStringLiteral("DateiInhausPartner") : QStringLiteral("DateiKomPartner"));
        platform::automation::Args a;
        a.name(QStringLiteral("Nummer"), Variant(nummer.toInt())).name(QStringLiteral("Bindungen"), Variant(), true);
        platform::automation::invoke(datei,
            inhaus ? QStringLiteral("DateiInhausPartnerLesen") : QStringLiteral("DateiKommunikationsPartnerLesen"),
            platform::automation::InvokeKind::Method,
            a);
        for (const platform::automation::NamedArgument& n : a.named)
            if (n.name == QLatin1String("Bindungen"))
                for (int i = 1; i <= FeldAnzahl(n.value); ++i)
                    NachrichtenDerDatei << FeldZahl(n.value, i);
    }
    QStringList nummern;
    for (qint32 n : NachrichtenDerDatei)
        nummern << QString::number(n);
    ui->txtNachrichtenNummern->setText(QStringLiteral("(") + nummern.join(QStringLiteral(", ")) + QStringLiteral(")"));
    // The list of the messages: one row each, in the order of the file.
    nachrichtenGridEinrichten();
    platform::ui::Grid* n = ui->grdNachrichten_0;
    const QStringList titel {QStringLiteral("Nr"),
        Krankenkasse ? QStringLiteral("Krankenhaus") : QStringLiteral("Kostenträger"),
        QStringLiteral("Fallnummer"),
        QStringLiteral("Eingelesen"),
        QStringLiteral("Typ"),
        QStringLiteral("LfdNr"),
        QStringLiteral("VKZ"),
        QStringLiteral("Info"),
        QStringLiteral("Datum"),
        QStringLiteral("Status"),
        QStringLiteral("Test"),
        QStringLiteral("Von"),
        QStringLiteral("Nach")};
    for (int i = 0; i < titel.size(); ++i)
        n->setTextMatrix(0, i, titel[i]);
    if (!NachrichtenDerDatei.isEmpty()) {
        const Zeilen zeilen = ZeilenLesen(QStringLiteral("Nachricht"),
            {QStringLiteral("Nummer"),
                QStringLiteral("Empfänger"),
                QStringLiteral("FallNrKK"),
                QStringLiteral("NachrichtDatum"),
                QStringLiteral("NachrichtenKennung"),
                QStringLiteral("NachrichtStatus"),
                QStringLiteral("TestNachricht"),
                QStringLiteral("Herkunft")},
            QStringLiteral("WHERE Nummer IN (") + nummern.join(QStringLiteral(", "))
                + QStringLiteral(") ORDER BY Nummer"));
        n->setRows(int(zeilen.size()) + 1);
        for (size_t i = 0; i < zeilen.size(); ++i) {
            const Variant& z = zeilen[i];
            const int r = int(i) + 1;
            const QString spalten[] = {QString::number(r),
                FeldText(z, 2),
                FeldText(z, 3),
                FeldText(z, 4),
                FeldText(z, 5),
                QString(),
                QString(),
                QStringLiteral("Nachricht ") + FeldText(z, 1),
                FeldText(z, 4),
                FeldText(z, 6),
                Feld(z, 7).isBoolean() && Feld(z, 7).asBoolean() ? QStringLiteral("X") : QString(),
                FeldText(z, 8),
                FeldText(z, 2)};
            for (int c = 0; c < 13; ++c)
                D::GridZelleSetzen(n, c, r, spalten[c]);
        }
    }
    if (NachrichtenDerDatei.isEmpty())
        for (const Markierung& m : m_markierungen)
            for (QWidget* w : {static_cast<QWidget*>(m.richtung),
                     static_cast<QWidget*>(m.status),
                     static_cast<QWidget*>(m.notizVorhanden),
                     static_cast<QWidget*>(m.notizNichtVorhanden)})
                w->hide();
    LetzteDateiZeile = g->Row();
    NachrichtenSeiteKennzeichnen(1);
    NachrichtenAktuell = true;
}

void frmDialog::NachrichtenSeiteKennzeichnen(int erste)
{
    platform::ui::Grid* g = ui->grdNachrichten_0;
    const int n = g->Rows() - 1;
    if (NachrichtenDerDatei.isEmpty() || n < 1)
        return;
    EreignisseAktiv = false;
    const int p = NachrichtenJeSeite;
    platform::ui::ScrollBar* scr = ui->scrNachrichten;
    if (scr->Max() == n - p + 1)
        scr->show();
    else if (n < p)
        scr->hide();
    else {
        scr->setMin(1);
        scr->setMax(n - p + 1);
        scr->setValue(1);
        scr->show();
    }
    for (int i = 0; i < p && size_t(i) < m_markierungen.size(); ++i) {
        const Markierung& m = m_markierungen[size_t(i)];
        for (QWidget* w : {static_cast<QWidget*>(m.richtung),
                 static_cast<QWidget*>(m.status),
                 static_cast<QWidget*>(m.notizVorhanden),
                 static_cast<QWidget*>(m.notizNichtVorhanden)})
            w->hide();
    }
    for (int i = 1; i <= p && erste + i - 1 <= n && size_t(i - 1) < m_markierungen.size(); ++i) {
        const Markierung& m = m_markierungen[size_t(i - 1)];
        const int zeile = g->TopRow() + i - 1;
        const int oben = g->y() + platform::ui::twipsToPixelsY(g->RowPos(qMin(zeile, n)));
        m.richtung->move(g->x() - 28, oben + 1);
        m.status->move(g->x() - 40, oben + 2);
        m.richtung->show();
        m.status->show();
        const QString status = g->TextMatrix(erste + i - 1, 9);
        m.status->setFillColor(status == QLatin1String("F") ? Rot : (status.isEmpty() ? Gelb : Grün));
    }
    if (scr->Max() >= g->TopRow())
        scr->setValue(g->TopRow());
    EreignisseAktiv = true;
}

void frmDialog::scrNachrichten_Change()
{
    platform::ui::Grid* g = ui->grdNachrichten_0;
    if (!EreignisseAktiv || ui->scrNachrichten->Value() >= g->Rows() - NachrichtenJeSeite + 1)
        return;
    g->setTopRow(ui->scrNachrichten->Value());
    NachrichtenSeiteKennzeichnen(g->TopRow());
}

void frmDialog::grdNachrichten_MouseDown(int knopf)
{
    // Copying a message of the file needs the shared message list's copy; until then the right
    // button only selects the row.
    if (knopf != 2 || NachrichtenDerDatei.isEmpty() || !darfNachrichtÄndern())
        return;
    platform::ui::Grid* g = ui->grdNachrichten_0;
    if (g->Row() > g->Rows() - 1)
        g->setRow(g->Rows() - 1);
}
