// SPDX-License-Identifier: GPL-3.0-or-later
// Page 1, the send jobs: the list with its counts per DAV and the details of a row, and the
// actions on it: send for one or all DAVs, create a send job again, delete jobs.
#include "ui_frm_dialog.h"

#include "dialogs/administration/dauerauftrag/dauerauftrag.h"
#include "dialogs/administration/feldwert/feldwert.h"
#include "dialogs/administration/termine/frm_dialog_p.h"
#include "dialogs/administration/termine/termine_logik.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/beschaeftigt.h"
#include "framework/dialog/dialog_aufrufen.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/struktur_tabellen.h"
#include "frm_dialog.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"
#include "workstation/core/satz_zeilen.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QMap>
#include <QSet>

#include <algorithm>

namespace
{

constexpr qint32 OKAbbrechen = 1;
constexpr qint32 JaNeinAbbrechen = 3;

// Grid columns of the page.
enum Spalte { Nr = 0, Nummer, Datei, Dav, Rz, Typ, Status, Versuch, Dateiname, Verschlüsselt };

/// A number column: the number when the text is one above 0, else 0.
qint32 zahl(const QString& text)
{
    bool ok = false;
    const qint32 n = text.trimmed().toInt(&ok);
    return ok && n > 0 ? n : 0;
}

} // namespace

void frmDialog::verbindenSendeaufträge()
{
    connect(ui->grdFTAM, &platform::ui::Grid::Click, this, [this] { dateiInfoZeigen(); });
    connect(ui->grdFTAM, &platform::ui::Grid::DblClick, this, [this] {
        platform::ui::Grid* grid = ui->grdFTAM;
        if (!darfÄndern() || grid->Row() < 1)
            return;
        try {
            const QString text = grid->TextMatrix(grid->Row(), grid->Col());
            switch (grid->Col()) {
            case Datei:
                if (zahl(text) > 0)
                    D::DialogAufrufen(mbKrankenkasse ? QStringLiteral("DateiKH") : QStringLiteral("DateiKK"),
                        0,
                        QStringLiteral("-P:") + text);
                break;
            case Dav:
                D::DialogAufrufen(QStringLiteral("DAV"), 0, QStringLiteral("-P:-N") + TermineLogik::DavSchlüssel(text));
                break;
            case Rz:
                D::DialogAufrufen(QStringLiteral("Rechenzentrum"), 0, QStringLiteral("-P:-N") + text);
                break;
            default:
                sendeauftragLöschen();
            }
        } catch (const AutomationError& f) {
            fehlerMelden(f.description());
        }
    });
    connect(ui->cmdSendeAufträgeZählen, &platform::ui::CommandButton::Click, this, [this] {
        const bool liste = ui->cmdSendeAufträgeZählen->Caption() == QLatin1String("+");
        ui->lstSendeTypen->setVisible(liste);
        ui->grdFTAM->setVisible(!liste);
        ui->cmdSendeAufträgeZählen->setCaption(liste ? QStringLiteral("-") : QStringLiteral("+"));
    });
    connect(
        ui->cmdAktualisierenFTAM, &platform::ui::CommandButton::Click, this, [this] { SendeaufträgeAktualisieren(); });
    connect(ui->cmdDAVAbgrenzen, &platform::ui::CommandButton::Click, this, [this] { davVersenden(); });
    connect(ui->cmdAlleDAV, &platform::ui::CommandButton::Click, this, [this] { alleVersenden(); });
    connect(ui->cmdNeuEinplanen, &platform::ui::CommandButton::Click, this, [this] { neuAnlegen(); });
    connect(ui->cmdSendeAuftragLöschen, &platform::ui::CommandButton::Click, this, [this] {
        ui->grdFTAM->setCol(Nummer);
        sendeauftragLöschen();
    });
    connect(ui->cmdAlleSendeAufträgeLöschen, &platform::ui::CommandButton::Click, this, [this] {
        alleSendeaufträgeLöschen();
    });
    connect(ui->cmdAuswahlLöschen, &platform::ui::CommandButton::Click, this, [this] { auswahlLöschen(); });
    connect(ui->cmdAuswahlNeuanlegen, &platform::ui::CommandButton::Click, this, [this] { auswahlNeuAnlegen(); });
}

QString frmDialog::DAVNameLesen(const QString& ik)
{
    if (const QString bekannt = m_davNamen.value(ik); !bekannt.isEmpty())
        return bekannt;
    const ObjectRef dav = D::ServerObjektErzeugen(QStringLiteral("DAV"), Variant(true));
    const QString name = feldwert::text(platform::automation::callMethod(dav,
        QStringLiteral("FeldLesen"),
        {Variant(QStringLiteral("Name")), Variant(QStringLiteral("WHERE Kennung = ") + D::SQLText(ik))}));
    const QString text = ik + QStringLiteral("; ") + name;
    m_davNamen.insert(ik, text);
    return text;
}

QString frmDialog::DateinameLesen(qint32 nummer)
{
    if (const auto it = m_dateinamen.constFind(nummer); it != m_dateinamen.constEnd())
        return *it;
    const ObjectRef datei = D::ServerObjektErzeugen(QStringLiteral("DateiKomPartner"), Variant(true));
    const auto felder = workstation::satzFelder(platform::automation::callMethod(datei,
        QStringLiteral("FelderLesen"),
        {workstation::feldListe({"Name", "PhysischerDateiName"}),
            Variant(QStringLiteral("WHERE Nummer = ") + QString::number(nummer))}));
    QString text;
    if (felder.size() == 2 && (!feldwert::text(felder[0]).isEmpty() || !feldwert::text(felder[1]).isEmpty()))
        text = feldwert::text(felder[0]) + QStringLiteral(" / ") + feldwert::text(felder[1]);
    m_dateinamen.insert(nummer, text);
    return text;
}

void frmDialog::SendeaufträgeAktualisieren()
{
    D::Beschäftigt beschäftigt;
    timerSchalten(false);
    ui->lstSendeTypen->Clear();
    platform::ui::Grid* grid = ui->grdFTAM;
    D::GridInitialisieren(grid,
        {QString(),
            QStringLiteral("Nummer"),
            QStringLiteral("Datei"),
            QStringLiteral("DAV"),
            QStringLiteral("RZ"),
            QStringLiteral("Typ"),
            QStringLiteral("Status"),
            QStringLiteral("Versuch"),
            QStringLiteral("Dateiname"),
            QStringLiteral("Verschlüsselt")},
        1);
    ui->lblDerzeitImVersand->setCaption(QStringLiteral("Kein aktueller Versand"));
    ui->cmbAuswahl->Clear();
    QStringList auswahl;
    QMap<QString, int> anzahl;
    QSet<QString> davsInDerAuswahl;
    QMap<QString, bool> stati;
    QStringList imVersand;
    qsizetype n = 0;
    try {
        if (!m_darfAnzeigen)
            throw TermineLogik::KeinLeserecht();
        QString bedingung = QStringLiteral("ORDER BY Nummer");
        if (!msMandantenIKs.isEmpty())
            bedingung.prepend(QStringLiteral("WHERE EigentümerIK ") + msMandantenIKs + QLatin1Char(' '));
        const ObjectRef jobs = D::ServerObjektErzeugen(QStringLiteral("DateiAnKP"), Variant(true));
        auto zeilen = workstation::satzZeilen(platform::automation::callMethod(jobs,
            QStringLiteral("RecordSetLesen"),
            {workstation::feldListe({"Nummer",
                 "Typ",
                 "Objekt",
                 "IKDAV",
                 "StatusVerarbeitung",
                 "Verschlüsselung",
                 "AnzahlVersuche",
                 "AbsenderIK"}),
                Variant(bedingung)}));
        std::stable_sort(zeilen.begin(), zeilen.end(), [](const auto& a, const auto& b) {
            return TermineLogik::StatusRang(feldwert::text(a.size() > 4 ? a[4] : Variant()))
                < TermineLogik::StatusRang(feldwert::text(b.size() > 4 ? b[4] : Variant()));
        });
        n = qsizetype(zeilen.size());
        bool abholauftrag = false;
        for (qsizetype i = 0; i < n; ++i) {
            const auto& z = zeilen[size_t(i)];
            if (z.size() < 8)
                continue;
            const int zeile = int(i) + 1;
            if (i > 0)
                grid->setRows(zeile + 1);
            const QString dav = DAVNameLesen(feldwert::text(z[3]));
            if (!davsInDerAuswahl.contains(dav)) {
                davsInDerAuswahl.insert(dav);
                auswahl << dav;
            }
            const QString typ = feldwert::text(z[1]);
            const bool ohneDatei = typ == QLatin1String("A") || typ == QLatin1String("Q");
            const QString typText = typ == QLatin1String("A") ? QStringLiteral("Abholauftrag")
                : typ == QLatin1String("Q")                   ? QStringLiteral("Zertifikatsrequest")
                                                              : QStringLiteral("Datei senden");
            abholauftrag = abholauftrag || typ == QLatin1String("A");
            const QString datei = ohneDatei ? QString() : feldwert::text(z[2]);
            const QString status = feldwert::text(z[4]);
            D::GridZelleSetzen(grid, Nr, zeile, QString::number(zeile));
            D::GridZelleSetzen(grid, Nummer, zeile, feldwert::text(z[0]));
            D::GridZelleSetzen(grid, Datei, zeile, datei);
            D::GridZelleSetzen(grid, Dav, zeile, dav);
            D::GridZelleSetzen(grid, Rz, zeile, feldwert::text(z[7]));
            D::GridZelleSetzen(grid, Typ, zeile, typText);
            D::GridZelleSetzen(grid, Status, zeile, status);
            D::GridZelleSetzen(grid, Versuch, zeile, feldwert::text(z[6]));
            D::GridZelleSetzen(grid, Dateiname, zeile, zahl(datei) > 0 ? DateinameLesen(zahl(datei)) : QString());
            if (typ == QLatin1String("A"))
                D::GridZelleSetzen(grid,
                    Verschlüsselt,
                    zeile,
                    !z[5].isNull() && !z[5].isEmpty() && platform::automation::toBoolean(z[5])
                        ? QStringLiteral("Wahr")
                        : QStringLiteral("Falsch"));
            ++anzahl[dav];
            stati.insert(status, true);
            if (status == QLatin1String("S")) {
                imVersand << datei;
                ui->lblDerzeitImVersand->setCaption(QStringLiteral("Aktueller Versand an ") + dav
                    + QStringLiteral(" - Anzahl: ") + QString::number(imVersand.size()) + QStringLiteral(" - Dateien: ")
                    + imVersand.join(QStringLiteral(", ")));
            }
        }
        if (abholauftrag)
            auswahl << QStringLiteral("Abholauftrag");
        for (auto it = stati.constBegin(); it != stati.constEnd(); ++it)
            auswahl << QStringLiteral("Aufträge im Status : ") + it.key();
    } catch (const TermineLogik::KeinLeserecht&) {
        ui->lblDerzeitImVersand->setCaption(TermineLogik::KeinLeserecht::text());
    } catch (const AutomationError& f) {
        fehlerMelden(f.description());
    }
    // The selection list is sorted, "<keine Auswahl>" first.
    auswahl.sort(Qt::CaseInsensitive);
    ui->cmbAuswahl->AddItem(QStringLiteral("<keine Auswahl>"));
    for (const QString& eintrag : auswahl)
        ui->cmbAuswahl->AddItem(eintrag);
    ui->cmbAuswahl->setListIndex(0);
    for (auto it = anzahl.constBegin(); it != anzahl.constEnd(); ++it)
        ui->lstSendeTypen->AddItem(TermineLogik::AnzahlZeile(it.value(), it.key()));
    ui->lblLetzteAktualisierungFTAM->setCaption(QStringLiteral("Aktualisierung: ")
        + QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")));
    ui->sstTermine->setTabCaption(
        1, QStringLiteral("&Sendeaufträge") + (n > 0 ? QStringLiteral(" / ") + QString::number(n) : QString()));
    timerSchalten(true);
}

void frmDialog::dateiInfoZeigen()
{
    platform::ui::Grid* grid = ui->grdFTAM;
    if (!darfÄndern() || grid->Row() < 1)
        return;
    const int spalte = grid->Col();
    ui->frmAuswahl->hide();
    ui->lstDateiinfo->Clear();
    try {
        const qint32 datei = zahl(grid->TextMatrix(grid->Row(), Datei));
        std::vector<Variant> f;
        if (datei > 0)
            f = workstation::satzFelder(platform::automation::callMethod(
                D::ServerObjektErzeugen(QStringLiteral("DateiKomPartner"), Variant(true)),
                QStringLiteral("FelderLesen"),
                {workstation::feldListe({"VersandEinheitsTyp",
                     "Name",
                     "PhysischerDateiName",
                     "EmpfängerIK",
                     "PhysikalischerEmpfängerIK",
                     "DateiReferenzNr",
                     "Transfernummer",
                     "SecurityTyp",
                     "AbsenderIK",
                     "CheckSumme"}),
                    Variant(QStringLiteral("WHERE Nummer = ") + QString::number(datei))}));
        if (f.size() == 10) {
            // The dispatch-unit type gives the procedure number (element 5), the procedure its name.
            QString verfahren;
            const Variant typ = S::VersandEinheitsTypHolen(f[0]);
            if (typ.isArray() && typ.asArray().dimensions() == 1 && typ.asArray().upperBound() >= 5) {
                const Variant gv = S::GesetzesVorlageHolen(typ.asArray().at(5));
                if (gv.isArray() && gv.asArray().dimensions() == 1 && gv.asArray().upperBound() >= 1)
                    verfahren = feldwert::text(gv.asArray().at(1));
            }
            const QStringList zeilen {QStringLiteral("Gesetzesbereich: ") + verfahren,
                QStringLiteral("Name: ") + feldwert::text(f[1]),
                QStringLiteral("Phys. Name: ") + feldwert::text(f[2]),
                QStringLiteral("Absender: ") + feldwert::text(f[8]),
                QStringLiteral("Empfänger: ") + feldwert::text(f[3]),
                QStringLiteral("Phys. Empfänger: ") + feldwert::text(f[4]),
                QStringLiteral("RefNr.: ") + feldwert::text(f[5]),
                QStringLiteral("TransferNr.: ") + feldwert::text(f[6]),
                QStringLiteral("Securitytyp: ") + feldwert::text(f[7]),
                QStringLiteral("Checksumme: ") + feldwert::text(f[9])};
            for (const QString& z : zeilen)
                ui->lstDateiinfo->AddItem(z);
        } else {
            ui->lstDateiinfo->AddItem(QStringLiteral("Typ: ") + grid->TextMatrix(grid->Row(), Typ));
            const qint32 job = zahl(grid->TextMatrix(grid->Row(), Nummer));
            if (job > 0) {
                const auto j = workstation::satzFelder(platform::automation::callMethod(
                    D::ServerObjektErzeugen(QStringLiteral("DateiAnKP"), Variant(true)),
                    QStringLiteral("FelderLesen"),
                    {workstation::feldListe({"AbsenderIK", "Objekt", "Verfahrenskennung"}),
                        Variant(QStringLiteral("WHERE Nummer = ") + QString::number(job))}));
                if (j.size() == 3) {
                    ui->lstDateiinfo->AddItem(QStringLiteral("Absender: ") + feldwert::text(j[0]));
                    ui->lstDateiinfo->AddItem(QStringLiteral("Objekt: ") + feldwert::text(j[1]));
                    ui->lstDateiinfo->AddItem(QStringLiteral("Verfahren: ") + feldwert::text(j[2]));
                }
            }
        }
    } catch (const AutomationError& f) {
        fehlerMelden(f.description());
    }
    grid->setCol(spalte);
}
