// SPDX-License-Identifier: GPL-3.0-or-later
// The control centre: the messages of the chosen file, paged with their markers, and the
// processing lights of the file.
#include "ui_frm_dialog.h"

#include "dialogs/administration/traffic_desk/frm_dialog.h"
#include "dialogs/administration/traffic_desk/frm_dialog_p.h"
#include "dialogs/administration/traffic_desk/server_lesen.h"
#include "framework/base/debug.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/beschaeftigt.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/messagelist/nachrichten_aktionen.h"
#include "framework/messagelist/nachrichten_liste.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/colors.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/shape.h"

using namespace TrafficDesk;

namespace
{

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
        // The note of the row beside the marker, over the list while the pointer rests on it.
        connect(m.notizVorhanden, &platform::ui::Image::MouseMove, this, [this, i](int, int, int, int) {
            const Variant notiz = Feld(NachrichtenNotizen, i + ui->grdNachrichten_0->TopRow());
            if (FeldAnzahl(NachrichtenNotizen) < ui->grdNachrichten_0->Rows() - 1)
                return;
            ui->lblHinweisNachricht->setCaption(L::BearbeitungsHinweisText(notiz));
            ui->frmNotizNachricht->setCaption(
                QStringLiteral("Notiz zu Nachricht ") + QString::number(i + ui->grdNachrichten_0->TopRow()));
            ui->frmNotizNachricht->show();
            ui->frmNotizNachricht->raise();
        });
        connect(m.notizVorhanden, &platform::ui::Image::DblClick, this, [this, i] {
            const Variant notiz = Feld(NachrichtenNotizen, i + ui->grdNachrichten_0->TopRow());
            framework::base::kalVORITesDebug::WertAnzeigen(
                Variant(L::BearbeitungsHinweisText(notiz)), Variant(ui->frmNotizNachricht->Caption()));
            ui->frmNotizNachricht->hide();
        });
        connect(m.notizNichtVorhanden, &platform::ui::Image::MouseMove, this, [this](int, int, int, int) {
            ui->lblHinweisNachricht->setCaption(QString());
            ui->frmNotizNachricht->hide();
        });
    }
    connect(ui->lblHinweisNachricht, &platform::ui::Label::MouseMove, this, [this](int, int, int, int) {
        ui->frmNotizNachricht->hide();
    });
    const auto öffnen = [this] {
        if (EreignisseAktiv && ui->grdNachrichten_0->isVisible() && FeldAnzahl(NachrichtenZeilen) > 0)
            L::AusgewählteNachrichtÖffnen(ui->grdNachrichten_0, 0, NachrichtenZeilen);
    };
    connect(ui->grdNachrichten_0, &platform::ui::Grid::DblClick, this, öffnen);
    connect(ui->cmdNachrichtenÖffnen, &platform::ui::CommandButton::Click, this, öffnen);
}

void frmDialog::nachrichtenGridEinrichten()
{
    L::NachrichtenListeEinrichten(ui->grdNachrichten_0, 1);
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
    // The shared message list, in the order of the file.
    nachrichtenGridEinrichten();
    std::vector<Variant> liste {Variant()};
    for (qint32 n : NachrichtenDerDatei)
        liste.emplace_back(n);
    L::ListenFüllung optionen;
    optionen.bearbeitungsInfo = &NachrichtenNotizen;
    std::vector<Variant> erlaubt {Variant()};
    for (qint32 v : Vorsysteme)
        erlaubt.emplace_back(v);
    optionen.erlaubteVorsysteme = Variant(SafeArray::of(erlaubt));
    NachrichtenZeilen = NachrichtenDerDatei.isEmpty()
        ? Variant()
        : L::NachrichtenListeFüllen(ui->grdNachrichten_0, Variant(SafeArray::of(liste)), false, 0, optionen);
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
    if (NachrichtenDerDatei.isEmpty() || FeldAnzahl(NachrichtenZeilen) < 1 || n < 1)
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
    const bool mitNotizen = FeldAnzahl(NachrichtenNotizen) > 1;
    for (int i = 1; i <= p && erste + i - 1 <= n && size_t(i - 1) < m_markierungen.size(); ++i) {
        const Markierung& m = m_markierungen[size_t(i - 1)];
        const Variant zeile = Feld(NachrichtenZeilen, erste + i - 1);
        const int oben = g->y() + platform::ui::twipsToPixelsY(g->RowPos(qMin(g->TopRow() + i - 1, n)));
        m.richtung->move(g->x() - 30, oben + 1);
        m.status->move(g->x() - 42, oben + 2);
        m.notizVorhanden->move(g->x() - 14, oben + 2);
        m.notizNichtVorhanden->move(g->x() - 14, oben + 2);
        m.richtung->show();
        m.status->show();
        if (!FeldText(zeile, 16).isEmpty())
            m.status->setFillColor(FeldZahl(zeile, 16));
        m.richtung->setCaption(FeldText(zeile, 15));
        if (!FeldText(zeile, 18).isEmpty())
            m.richtung->setForeColor(FeldZahl(zeile, 18));
        if (FeldAnzahl(zeile) > 19) {
            const Variant bindung = Feld(zeile, 20);
            const bool gebunden = bindung.isArray() && FeldZahl(bindung, 2) > 0;
            m.status->setBorderWidth(gebunden ? 2 : 1);
            if (gebunden)
                m.richtung->setCaption(QStringLiteral("!") + m.richtung->Caption());
        }
        if (mitNotizen) {
            const Variant notiz = Feld(NachrichtenNotizen, erste + i - 1);
            const bool keine = FeldZahl(notiz, 1) == 0 && FeldZahl(notiz, 2) == 0 && FeldZahl(notiz, 3) == 0;
            m.notizNichtVorhanden->setVisible(keine);
            m.notizVorhanden->setVisible(!keine);
            // A note of the user's own widens the icon; a system note alone keeps it narrow.
            if (!keine)
                platform::ui::setWidth(m.notizVorhanden, FeldZahl(notiz, 2) > 0 ? 300 : 195);
        }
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
    if (knopf != 2 || FeldAnzahl(NachrichtenZeilen) < 1 || !darfNachrichtÄndern())
        return;
    platform::ui::Grid* g = ui->grdNachrichten_0;
    const int letzte = FeldAnzahl(NachrichtenZeilen);
    if (g->Row() > letzte)
        g->setRow(letzte);
    const Variant zeile = Feld(NachrichtenZeilen, g->Row());
    if (framework::dialog::Meldung(QStringLiteral("Möchten Sie vom Datensatz : ") + FeldText(zeile, 4)
                + QStringLiteral("; ") + FeldText(zeile, 7) + QStringLiteral(" eine Kopie anlegen?"),
            framework::dialog::Knöpfe::JaNein | framework::dialog::Knöpfe::Frage)
        == framework::dialog::Antwort::Ja)
        L::NachrichtenKopieren(Variant(SafeArray::of({Variant(), Feld(zeile, 17)})));
}
