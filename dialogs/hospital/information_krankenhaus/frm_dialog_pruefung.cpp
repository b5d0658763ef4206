// SPDX-License-Identifier: GPL-3.0-or-later
// The review-procedure tab: the information entries in `grdPVV`, each with its free text, kept
// as lines in `mvPVTListen` at the row's index, and the accident-insurer switch of the insured-
// person choosers.
#include "ui_frm_dialog.h"

#include "dialogs/hospital/information301/kurznamen_301.h"
#include "dialogs/hospital/information301/nachrichtenformular_301.h"
#include "dialogs/hospital/information_krankenhaus/frm_dialog.h"
#include "dialogs/hospital/section301/schluessel_listen_301.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/werte.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"

#include <QRegularExpression>

namespace infokh
{

using namespace information301::kurznamen;
namespace K = framework::dialog::Knöpfe;

QStringList frmDialog::TextZeilen(const QString& text)
{
    static const QRegularExpression umbruch(QStringLiteral("\r\n|\r|\n"));
    QStringList zeilen;
    for (const QString& zeile : text.split(umbruch))
        for (qsizetype i = 0; i < zeile.size(); i += 256)
            zeilen << zeile.mid(i, 256);
    return zeilen;
}

void frmDialog::PVVGridInitialisieren()
{
    information301::PrüfverfahrenGridInitialisieren(this);
    ui->rtfPVT->setText(QString());
    mvPVTListen = {QStringList()};
    mnPVVZeile = 0;
}

void frmDialog::cmdPVVÜbernehmen_Click()
{
    ui->txtPVV_0->setText(ui->cmbPrüfung->ListIndex() > 0 ? D::ComboSchlüsselLesen(ui->cmbPrüfung) : QString());
    if (ui->txtPVV_0->Text().isEmpty())
        return;
    const bool aktiv = EreignisseAktiv;
    EreignisseAktiv = false;
    Grid* g = ui->grdPVV;
    const QString werte[3] = {ui->txtPVV_0->Text(), ui->txtPVV_1->Text(), ui->txtPVV_2->Text()};
    if (mnPVVZeile > 0 && mnPVVZeile < g->Rows()) {
        for (int c = 0; c < 3; ++c)
            D::GridZelleSetzen(g, c + 1, mnPVVZeile, werte[c]);
    } else {
        mvPVTListen.append(QStringList());
        g->AddItem(QString::number(mvPVTListen.size() - 1) + QLatin1Char('\t') + werte[0] + QLatin1Char('\t') + werte[1]
            + QLatin1Char('\t') + werte[2] + QLatin1Char('\t'));
        if (g->TextMatrix(1, 1).isEmpty() && g->Rows() > 2) {
            g->RemoveItem(1);
            g->setTextMatrix(1, 0, QStringLiteral("1"));
            mvPVTListen.removeAt(1);
        }
        mnPVVZeile = g->Rows() - 1;
    }
    // One row number for the row and its text lines.
    while (mvPVTListen.size() <= mnPVVZeile)
        mvPVTListen.append(QStringList());
    const QString text = ui->rtfPVT->Text();
    mvPVTListen[mnPVVZeile] = text.isEmpty() ? QStringList() : TextZeilen(text);
    D::GridZelleSetzen(g, 4, mnPVVZeile, mvPVTListen[mnPVVZeile].value(0));
    mnPVVZeile = 0;
    for (int i = 0; i < 3; ++i)
        steuer<TextBox>(QStringLiteral("txtPVV"), i)->setText(QString());
    ui->txtRechnungsdatumAnzeige->setText(QString());
    ui->rtfPVT->setText(QString());
    D::ComboSchlüsselAuswählen(ui->cmbPrüfung, QString());
    EreignisseAktiv = aktiv;
}

void frmDialog::cmdPVVÄndern_Click()
{
    Grid* g = ui->grdPVV;
    mnPVVZeile = g->SelStartRow() > 0 && g->SelStartRow() < g->Rows() ? g->SelStartRow() : 1;
    information301::PrüfverfahrenZeileBearbeiten(this, mnPVVZeile);
    ui->rtfPVT->setText(
        mnPVVZeile < mvPVTListen.size() ? mvPVTListen[mnPVVZeile].join(QStringLiteral("\r\n")) : QString());
}

void frmDialog::cmdPVVLöschen_Click()
{
    if (!ui->txtPVV_0->Text().isEmpty()) {
        framework::dialog::Meldung(QStringLiteral("Sie haben noch einen Eintrag im Änderungszugriff!"),
            K::Kritisch,
            QStringLiteral("Eintrag löschen"));
        return;
    }
    Grid* g = ui->grdPVV;
    if (g->Rows() <= 2) {
        PVVGridInitialisieren();
        return;
    }
    const int zeile = g->SelStartRow() > 0 && g->SelStartRow() < g->Rows() ? g->SelStartRow() : 1;
    if (zeile < mvPVTListen.size())
        mvPVTListen.removeAt(zeile);
    // No row stays in the edit area: the rows below the one removed move up, and a row still
    // remembered would take the next entry over another row.
    mnPVVZeile = 0;
    g->RemoveItem(zeile);
}

void frmDialog::DGUVAbrechnung(const QString& ik)
{
    // The recipient IK may come from a received message: only nine digits reach the query, and
    // only as a quoted literal.
    static const QRegularExpression neunZiffern(QStringLiteral("^[0-9]{9}$"));
    if (!neunZiffern.match(ik).hasMatch())
        return;
    QString typ;
    try {
        typ = platform::automation::toText(
            platform::automation::callMethod(D::ServerObjektErzeugen(QStringLiteral("Krankenkasse"), Variant(true)),
                QStringLiteral("FeldLesen"),
                {Variant(QStringLiteral("KostenträgerTyp")), Variant(QStringLiteral("WHERE IK = ") + D::SQLText(ik))}));
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Kostenträgertyp lesen"));
        typ.clear();
    }
    QList<platform::ui::ComboBox*> wahl {ui->cmbVersichertenArt, ui->cmbBesondererPersonenkreis, ui->cmbDMPTeilnahme};
    if (typ == QLatin1String("BG")) {
        for (platform::ui::ComboBox* c : wahl) {
            c->clear();
            c->addItem(QStringLiteral("<keine Auswahl>"));
            c->setCurrentIndex(0);
        }
        return;
    }
    const QString v2 = Version() >= 15 ? QStringLiteral("V2") : QString();
    const QString tabellen[3] = {QStringLiteral("3011_VERSICHERTENART"),
        QStringLiteral("3011_BESONDERERPERSONENKREIS") + v2,
        QStringLiteral("3011_DMP_TEILNAHME") + v2};
    for (int i = 0; i < 3; ++i)
        if (wahl[i]->count() < 2) {
            bool gefüllt = false;
            section301::SchlüsselListenEinrichten({{tabellen[i], {wahl[i]}}}, gefüllt);
        }
}

} // namespace infokh
