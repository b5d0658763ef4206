// SPDX-License-Identifier: GPL-3.0-or-later
// The "&Start" tab: the messages still waiting for dispatch, the history of the files holding
// the client's messages, and the printing of statements, slips and labels for chosen files.
#include "ui_frm_dialog.h"

#include "framework/base/konvertierung.h"
#include "framework/dialog/beschaeftigt.h"
#include "framework/dialog/dialog_aufrufen.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/struktur_tabellen.h"
#include "framework/dialog/werte.h"
#include "framework/messagelist/etiketten.h"
#include "framework/messagelist/printer_dialog.h"
#include "frm_dialog.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/print/printers.h"
#include "workstation/core/satz_zeilen.h"

#include <QDateTime>

using platform::automation::AutomationError;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;
namespace K = framework::base::kalVORITesKonvertierung;
namespace L = DateiTransferLogik;
using framework::dialog::Meldung;

void frmDialog::verbindenÜbersicht()
{
    using platform::ui::CommandButton;
    connect(ui->cmdNachrichtenStatus, &CommandButton::Click, this, [this] { NachrichtenStatus(); });
    connect(ui->cmdNachrichtenAnzeigen, &CommandButton::Click, this, [this] {
        ui->sstDateitransfer->setTab(1);
        Variant liste(SafeArray(0, 0));
        for (qint32 nr : m_nichtVersendet)
            D::ElementAnhängen(liste, Variant(nr));
        NachrichtenUebersicht(liste);
    });
    connect(ui->cmdAktualisieren, &CommandButton::Click, this, [this] { HistorieAktualisieren(); });
    connect(ui->grdHistorie, &platform::ui::Grid::DblClick, this, [this] {
        const int zeile = ui->grdHistorie->Row();
        const int spalte = ui->grdHistorie->Col();
        const QString nummer = ui->grdHistorie->TextMatrix(zeile, ui->grdHistorie->Cols() - 1);
        if (!nummer.isEmpty())
            D::DialogAufrufen(QStringLiteral("DateiKK"), 0, QStringLiteral(" -P:") + nummer);
        ui->grdHistorie->setCol(spalte);
        ui->grdHistorie->setRow(zeile);
    });
    connect(ui->cmdEinstellungen, &CommandButton::Click, this, [this] {
        ui->frmOptionen->setVisible(true);
        ui->frmOptionen->raise();
    });
    connect(ui->cmdOptionenSchliessen, &CommandButton::Click, this, [this] { ui->frmOptionen->setVisible(false); });
    connect(ui->cmbDrucker, &platform::ui::ComboBox::DropDown, this, [this] {
        if (ui->cmbDrucker->ListCount() > 0)
            return;
        try {
            if (platform::print::Printers().isEmpty()) {
                ui->cmbDrucker->setVisible(false);
                return;
            }
            framework::messagelist::PrinterDialog::DruckerListeFüllen(ui->cmbDrucker);
            platform::print::currentPrinter().setOrientation(2);
        } catch (const AutomationError& fehler) {
            if (!framework::dialog::FehlerIstEiner(fehler, {platform::print::KeinDruckerFehler}))
                framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("Druckerliste füllen"));
            ui->cmbDrucker->setVisible(false);
        }
    });
    connect(ui->cmdDrucken, &CommandButton::Click, this, [this] { Drucken(); });
}

void frmDialog::NachrichtenStatus()
{
    const auto* v = aktuellesVerfahren();
    if (!v) {
        D::BeschäftigtAnzeigen(false);
        return;
    }
    const QString klasse = v->krankenhaus() ? QStringLiteral("Nachricht") : QString::fromUtf8(v->zusatzKlasse);
    if (!m_statusObjekt || m_statusKlasse != klasse) {
        m_statusObjekt = D::ServerObjektErzeugen(klasse);
        m_statusKlasse = klasse;
    }
    if (!m_leistungserbringerIK.isEmpty()) {
        Variant varianten(SafeArray(0, 0));
        for (const QString& nr : m_varianten[size_t(m_aktuell)])
            D::ElementAnhängen(varianten, Variant(nr));
        const QString liste = L::Werteliste(varianten);
        const QString ik = D::SQLText(m_leistungserbringerIK);
        QString bedingung;
        Variant felder;
        if (liste.isEmpty()) {
            m_nichtVersendet.clear();
        } else {
            if (v->krankenhaus()) {
                felder = workstation::feldListe({"Nummer"});
                bedingung = QStringLiteral("WHERE NachrichtenTypVariante IN ") + liste
                    + QStringLiteral(" AND NachrichtStatus = 'C' AND EXISTS (SELECT * FROM FallKH WHERE FallKH.IKKH = ")
                    + ik + QStringLiteral(" AND FallKH.Nummer = Nachricht.FallNr)");
            } else {
                const QString t = QString::fromUtf8(v->zusatzTabelle);
                felder = workstation::feldListe({"NachrichtNr"});
                bedingung = QStringLiteral("WHERE LeistungsErbringerIK = ") + ik
                    + QStringLiteral(" AND EXISTS (SELECT * FROM Nachricht WHERE Nachricht.NachrichtenTypVariante IN ")
                    + liste + QStringLiteral(" AND Nachricht.NachrichtStatus = 'C' AND Nachricht.Nummer = ") + t
                    + QStringLiteral(".NachrichtNr)");
            }
            const auto zeilen = workstation::satzZeilen(platform::automation::callMethod(
                m_statusObjekt, QStringLiteral("RecordSetLesen"), {felder, Variant(bedingung)}));
            m_nichtVersendet.clear();
            for (const auto& zeile : zeilen)
                if (!zeile.empty())
                    m_nichtVersendet.push_back(platform::automation::toLong(zeile[0]));
        }
    }
    ui->lblNachrichtenStatus->setCaption(QStringLiteral("Es sind derzeit ") + QString::number(m_nichtVersendet.size())
        + QStringLiteral(" nicht versendete Meldungen im System"));
    ui->cmdNachrichtenAnzeigen->setVisible(!m_nichtVersendet.empty());
}

void frmDialog::HistorieAktualisieren()
{
    D::GridInitialisieren(ui->grdHistorie,
        {QString(),
            QStringLiteral("Datei"),
            QStringLiteral("Übertragung"),
            QStringLiteral("Annahmestelle"),
            QStringLiteral("Nummer TS")},
        1);
    double tage = platform::automation::toDouble(K::ZahlAusText(ui->txtZeitspanne->Text()));
    if (tage == 0)
        tage = 14;
    const auto* v = aktuellesVerfahren();
    if (!v)
        return;
    const ObjectRef dateien = D::ServerObjektErzeugen(QStringLiteral("DateiKomPartner"), Variant(true));
    const Variant gv
        = framework::dialog::DialogStrukturTabellen::GesetzesVorlageHolen(Variant(QString::fromUtf8(v->name)));
    const Variant typen = gv.isArray() && gv.asArray().upperBound() >= 3 ? gv.asArray().at(3) : Variant();
    const QString typListe = L::Werteliste(typen);
    if (typListe.isEmpty())
        return;
    const QDateTime jetzt = QDateTime::currentDateTime();
    const auto erste = workstation::satzZeilen(platform::automation::callMethod(dateien,
        QStringLiteral("RecordSetLesen"),
        {workstation::feldListe({"Nummer"}),
            Variant(QStringLiteral("WHERE Bereitstellung BETWEEN ") + D::SQLDatum(jetzt.addSecs(qint64(-tage * 86400)))
                + QStringLiteral(" AND ") + D::SQLDatum(jetzt) + QStringLiteral(" AND VersandEinheitsTyp IN ")
                + typListe)}));
    if (erste.empty())
        return;
    QStringList nummern;
    for (const auto& zeile : erste)
        nummern << QString::number(platform::automation::toLong(zeile.at(0)));
    const QString enthält = L::LeistungserbringerBedingung(
        *v, D::SQLText(m_leistungserbringerIK), QStringLiteral("DateiKommunikationsPartner"));
    const auto zeilen = workstation::satzZeilen(platform::automation::callMethod(dateien,
        QStringLiteral("RecordSetLesen"),
        {workstation::feldListe({"Nummer", "PhysischerDateiName", "EmpfängerIK", "ÜbertragungBeginn", "Name"}),
            Variant(QStringLiteral("WHERE Nummer IN (") + nummern.join(QStringLiteral(", ")) + QStringLiteral(") AND ")
                + enthält)}));
    int r = 0;
    for (const auto& zeile : zeilen) {
        if (zeile.size() < 5)
            continue;
        ++r;
        if (ui->grdHistorie->Rows() <= r)
            ui->grdHistorie->setRows(r + 1);
        const auto text = [&zeile](size_t i) { return zeile[i].isNull() ? QString() : K::TextWandeln(zeile[i]); };
        D::GridZelleSetzen(ui->grdHistorie, 0, r, QString::number(r));
        D::GridZelleSetzen(ui->grdHistorie, 1, r, text(1).isEmpty() ? text(4) : text(1));
        D::GridZelleSetzen(ui->grdHistorie, 2, r, text(3));
        D::GridZelleSetzen(ui->grdHistorie, 3, r, text(2) + QStringLiteral("; ") + partnerName(text(2)));
        D::GridZelleSetzen(ui->grdHistorie, 4, r, text(0));
    }
}

Variant frmDialog::HistorieAuswahl()
{
    Variant liste(SafeArray(0, 0));
    const int zeile = ui->grdHistorie->Row();
    const int spalte = ui->grdHistorie->Col();
    const int von = std::min(ui->grdHistorie->SelStartRow(), ui->grdHistorie->SelEndRow());
    const int bis = std::max(ui->grdHistorie->SelStartRow(), ui->grdHistorie->SelEndRow());
    for (int r = std::max(1, von); r <= bis && r < ui->grdHistorie->Rows(); ++r) {
        const QString text = ui->grdHistorie->TextMatrix(r, ui->grdHistorie->Cols() - 1);
        if (text.trimmed().isEmpty())
            continue;
        // Each chosen file as an item whose element 1 is its number, as both consumers read it.
        D::ElementAnhängen(
            liste, Variant(SafeArray::of({Variant(), Variant(platform::automation::toLong(K::ZahlAusText(text)))})));
    }
    ui->grdHistorie->setCol(spalte);
    ui->grdHistorie->setRow(zeile);
    return liste;
}

void frmDialog::Drucken()
{
    const Variant dateien = HistorieAuswahl();
    const qint32 anzahl = dateien.isArray() ? dateien.asArray().upperBound() : 0;
    if (ui->chkDruckTyp_2->Value() == 1) {
        const QString sortierung = ui->optSortierung_0->Value() ? QStringLiteral("Belegnummer")
            : ui->optSortierung_1->Value()                      ? QStringLiteral("Name")
                                                                : QStringLiteral("Sequenz");
        const qint32 start = platform::automation::toLong(K::ZahlAusText(ui->txtStartetikett->Text()));
        if (anzahl > 0) {
            try {
                // The sheet key is the label layout, not the printer: without a choice the
                // standard sheet.
                framework::messagelist::DialogDruckFunktionen::EtikettenDrucken(dateien,
                    sortierung,
                    ui->cmbDrucker->Text(),
                    QStringLiteral("<keine Auswahl>"),
                    start,
                    Variant(QString()));
                Meldung(QStringLiteral("Die Etiketten wurden gedruckt!"));
            } catch (const AutomationError& f) {
                Meldung(QStringLiteral("Fehler: ") + f.description(), framework::dialog::Knöpfe::Ausrufezeichen);
            }
        }
    }
    const bool begleit = ui->chkDruckTyp_1->Value() == 1;
    const bool gesamt = ui->chkDruckTyp_0->Value() == 1;
    if (!begleit && !gesamt)
        return;
    SafeArray p(0, 15);
    p(0) = Variant(SafeArray::of({Variant(windowTitle())}));
    const QDateTime jetzt = QDateTime::currentDateTime();
    p(1) = Variant(jetzt.date().toString(QStringLiteral("dd.MM.yyyy")));
    p(2) = Variant(jetzt.time().toString(QStringLiteral("HH:mm:ss")));
    if (begleit) {
        p(3) = Variant(QStringLiteral("(1)"));
        if (ui->chkEineSeiteproSLGA->Value() == 1)
            p(4) = Variant(QStringLiteral("SLGA"));
    }
    if (gesamt) {
        p(5) = Variant(QStringLiteral("Gesamtaufstellung"));
        if (ui->cmbSeitepro->ListIndex() > 0)
            p(6) = Variant(ui->cmbSeitepro->Text());
    }
    Variant parameter(p);
    for (qint32 i = 1; i <= anzahl; ++i)
        D::ElementAnhängen(parameter,
            Variant(QStringLiteral("DKP:") + platform::automation::toText(dateien.asArray().at(i).asArray().at(1))));
    D::ElementAnhängen(
        parameter, Variant(QStringLiteral("Benutzer:") + D::KonfigWert(QStringLiteral("UserName")).toUpper()));
    m_druckParameter = parameter;
    try {
        platform::automation::callMethod(D::Sitzung,
            QStringLiteral("DokumentAusgabe"),
            {Variant(QStringLiteral("BegleitdokumenteDrucken")), parameter});
    } catch (const AutomationError& f) {
        Meldung(QStringLiteral("Fehler: ") + f.description(), framework::dialog::Knöpfe::Ausrufezeichen);
    }
}
