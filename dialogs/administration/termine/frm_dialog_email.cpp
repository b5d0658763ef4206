// SPDX-License-Identifier: GPL-3.0-or-later
// Page 2, the mails: the waiting mails or a search by the filter, sending them again, deleting
// them, and a mail in the document output.
#include "ui_frm_dialog.h"

#include "dialogs/administration/feldwert/feldwert.h"
#include "dialogs/administration/termine/frm_dialog_p.h"
#include "dialogs/administration/termine/termine_logik.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/beschaeftigt.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/steuerelemente.h"
#include "frm_dialog.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"
#include "workstation/core/satz_zeilen.h"

#include <QDateTime>

namespace
{

using feldwert::zeitText;

} // namespace

void frmDialog::verbindenEMail()
{
    const std::array<platform::ui::CommandButton*, 7> knöpfe {ui->cmdAktualisierenEMail_0,
        ui->cmdAktualisierenEMail_1,
        ui->cmdAktualisierenEMail_2,
        ui->cmdAktualisierenEMail_3,
        ui->cmdAktualisierenEMail_4,
        ui->cmdAktualisierenEMail_5,
        ui->cmdAktualisierenEMail_6};
    for (int i = 0; i < int(knöpfe.size()); ++i)
        connect(knöpfe[size_t(i)], &platform::ui::CommandButton::Click, this, [this, i] {
            switch (i) {
            case 0:
                mbEMailSuche = false;
                EMailListeAktualisieren();
                break;
            case 1:
                mbEMailSuche = true;
                EMailListeAktualisieren();
                break;
            case 2:
                EMailFilterZurücksetzen();
                break;
            default:
                emailAktion(i);
            }
        });
    for (platform::ui::TextBox* feld : {ui->txtEMailEigentümer,
             ui->txtEMailNummer,
             ui->txtEMailStatus,
             ui->txtEMailDatum_0,
             ui->txtEMailDatum_1,
             ui->txtEMailAbsender,
             ui->txtEMailEmpfänger,
             ui->txtEMailThema})
        connect(feld, &platform::ui::TextBox::KeyPress, this, [this](int& taste) {
            if (taste != 13)
                return;
            taste = 0;
            mbEMailSuche = true;
            EMailListeAktualisieren();
        });
    connect(ui->grdEMail, &platform::ui::Grid::DblClick, this, [this] { emailÖffnen(); });
}

void frmDialog::EMailFilterZurücksetzen()
{
    const QDate heute = QDate::currentDate();
    ui->txtEMailDatum_0->setText(heute.addDays(-7).toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" 00:00"));
    ui->txtEMailDatum_1->setText(heute.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" 23:59"));
    for (platform::ui::TextBox* feld : {ui->txtEMailEigentümer,
             ui->txtEMailNummer,
             ui->txtEMailStatus,
             ui->txtEMailAbsender,
             ui->txtEMailEmpfänger,
             ui->txtEMailThema})
        feld->setText(QString());
}

void frmDialog::EMailListeAktualisieren()
{
    QString bedingung = QStringLiteral("Status <> 'O' AND Status <> 'L' AND Status <> 'T'");
    if (mbEMailSuche) {
        const Variant von(ui->txtEMailDatum_0->Text());
        const Variant bis(ui->txtEMailDatum_1->Text());
        if (!K::IstDatum(von) || !K::IstDatum(bis)) {
            Meldung(QStringLiteral("Datum von bis nicht korrekt!"));
            return;
        }
        bedingung = QStringLiteral("Bereitstellung >= ") + D::SQLDatum(K::DatumAusWert(von).asDate())
            + QStringLiteral(" AND Bereitstellung <= ") + D::SQLDatum(K::DatumAusWert(bis).asDate());
        auto enthält = [&bedingung](const char* feld, const QString& text) {
            if (!text.isEmpty())
                bedingung += QStringLiteral(" AND ") + QString::fromUtf8(feld) + QStringLiteral(" LIKE ")
                    + D::SQLLikeMuster(text, QStringLiteral("%"), QStringLiteral("%"));
        };
        enthält("Eigentümer", ui->txtEMailEigentümer->Text());
        bool istZahl = false;
        const qint32 nummer = ui->txtEMailNummer->Text().trimmed().toInt(&istZahl);
        if (istZahl)
            bedingung += QStringLiteral(" AND Nummer = ") + QString::number(nummer);
        if (!ui->txtEMailStatus->Text().isEmpty())
            bedingung += QStringLiteral(" AND Status = ") + D::SQLText(ui->txtEMailStatus->Text());
        enthält("Absender", ui->txtEMailAbsender->Text());
        enthält("Empfänger", ui->txtEMailEmpfänger->Text());
        enthält("Thema", ui->txtEMailThema->Text());
    }
    D::Beschäftigt beschäftigt;
    timerSchalten(false);
    platform::ui::Grid* grid = ui->grdEMail;
    D::GridInitialisieren(grid,
        {QString(),
            QStringLiteral("Status"),
            QStringLiteral("Betreff"),
            QStringLiteral("Empfänger"),
            QStringLiteral("Kopie"),
            QStringLiteral("BlindKopie"),
            QStringLiteral("Absender"),
            QStringLiteral("Eigentümer"),
            QStringLiteral("Nummer"),
            QStringLiteral("Bereitstellung")},
        1);
    qsizetype n = 0;
    int fehler = 0;
    QString zeitZusatz;
    bool gesperrt = false;
    try {
        if (!m_darfAnzeigen)
            throw TermineLogik::KeinLeserecht();
        QString abfrage = QStringLiteral("WHERE ") + bedingung;
        if (!msMandantenIKs.isEmpty())
            abfrage += QStringLiteral(" AND Eigentümer ") + msMandantenIKs;
        abfrage += QStringLiteral(" ORDER BY Nummer DESC");
        const auto zeilen = workstation::satzZeilen(
            platform::automation::callMethod(D::ServerObjektErzeugen(QStringLiteral("Email"), Variant(true)),
                QStringLiteral("RecordSetLesen"),
                {workstation::feldListe({"Status",
                     "Thema",
                     "Empfänger",
                     "Kopie",
                     "Blindkopie",
                     "Absender",
                     "Eigentümer",
                     "Nummer",
                     "Bereitstellung"}),
                    Variant(abfrage)}));
        n = qsizetype(zeilen.size());
        for (qsizetype i = 0; i < n; ++i) {
            const auto& z = zeilen[size_t(i)];
            const int zeile = int(i) + 1;
            if (i > 0)
                grid->setRows(zeile + 1);
            D::GridZelleSetzen(grid, 0, zeile, QString::number(zeile));
            for (int s = 0; s < 9 && s < int(z.size()); ++s)
                D::GridZelleSetzen(grid, s + 1, zeile, zeitText(z[size_t(s)]));
            if (zeitText(z[0]) == QLatin1String("E"))
                ++fehler;
        }
        if (n > 0 && fehler == 0 && zeilen.back().size() == 9 && zeilen.back()[8].isDate()) {
            const QDateTime bereit = platform::automation::fromOADate(zeilen.back()[8].asDate());
            zeitZusatz = QStringLiteral(" / ")
                + (bereit.date() >= QDate::currentDate() ? bereit.toString(QStringLiteral("hh:mm"))
                                                         : bereit.toString(QStringLiteral("dd.MM")));
        }
    } catch (const TermineLogik::KeinLeserecht&) {
        gesperrt = true;
    } catch (const AutomationError& f) {
        fehlerMelden(f.description());
    }
    ui->lblLetzteAktualisierungEmail->setCaption(gesperrt
            ? TermineLogik::KeinLeserecht::text()
            : (mbEMailSuche ? QStringLiteral("Suche: ") : QStringLiteral("Aktualisierung: "))
                + QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")));
    QString titel = QStringLiteral("EMail");
    if (n > 0)
        titel += QStringLiteral(" / ") + QString::number(n);
    titel += fehler > 0 ? QStringLiteral(" -- Fehler / ") + QString::number(fehler) : zeitZusatz;
    ui->sstTermine->setTabCaption(2, titel);
    timerSchalten(true);
}

void frmDialog::emailAktion(int knopf)
{
    if (!darfÄndern())
        return;
    platform::ui::Grid* grid = ui->grdEMail;
    const int nummerSpalte = grid->Cols() - 2;
    const bool senden = knopf == 3 || knopf == 4;
    const QString was = senden ? QStringLiteral("erneut versendet") : QStringLiteral("gelöscht");
    const qint32 icon = senden ? Knöpfe::Frage : Knöpfe::Kritisch;
    QStringList nummern;
    if (knopf == 3 || knopf == 5) {
        const int zeile = grid->Row();
        if (zeile < 1 || grid->TextMatrix(zeile, nummerSpalte).trimmed().isEmpty())
            return;
        if (Meldung(QStringLiteral("Soll die EMail in Zeile ") + QString::number(zeile) + QLatin1Char(' ') + was
                    + QStringLiteral(" werden?"),
                Knöpfe::JaNein | icon | Knöpfe::ZweiterStandard)
            != Antwort::Ja)
            return;
        nummern << grid->TextMatrix(zeile, nummerSpalte).trimmed();
    } else {
        if (Meldung(QStringLiteral("Sollen alle EMails ") + was + QStringLiteral(" werden?"),
                Knöpfe::JaNein | icon | Knöpfe::ZweiterStandard)
            != Antwort::Ja)
            return;
        for (int r = 1; r < grid->Rows(); ++r)
            if (const QString nr = grid->TextMatrix(r, nummerSpalte).trimmed(); !nr.isEmpty())
                nummern << nr;
    }
    // Only numbers enter the condition.
    QStringList geprüft;
    for (const QString& nr : nummern)
        if (bool ok = false; nr.toInt(&ok), ok)
            geprüft << QString::number(nr.toInt());
    if (geprüft.isEmpty())
        return;
    const QString ziel = senden ? QStringLiteral("W") : QStringLiteral("L");
    try {
        D::Beschäftigt beschäftigt;
        const QString benutzer
            = zeitText(platform::automation::getProperty(D::Sitzung, QStringLiteral("BenutzerKennung")));
        const ObjectRef mail = D::ServerObjektErzeugen(QStringLiteral("Email"));
        platform::automation::callMethod(mail,
            QStringLiteral("OpenRecordSet"),
            {Variant(QStringLiteral("Nummer IN (") + geprüft.join(QStringLiteral(", ")) + QLatin1Char(')'))});
        std::optional<bool> physischLöschen;
        while (!platform::automation::toBoolean(platform::automation::getProperty(mail, QStringLiteral("EOF")))) {
            const QString alt = zeitText(
                platform::automation::getProperty(mail, QStringLiteral("Feld"), {Variant(QStringLiteral("Status"))}));
            if (alt == QLatin1String("L") && !senden) {
                if (!physischLöschen)
                    physischLöschen
                        = Meldung(QStringLiteral("Sollen EMails im Status 'L' physikalisch gelöscht werden?"),
                              Knöpfe::JaNein | Knöpfe::Kritisch | Knöpfe::ZweiterStandard)
                        == Antwort::Ja;
                if (*physischLöschen) {
                    platform::automation::callMethod(mail, QStringLiteral("Delete"));
                    continue;
                }
            } else if (alt != ziel) {
                const Variant nummer = platform::automation::getProperty(
                    mail, QStringLiteral("Feld"), {Variant(QStringLiteral("Nummer"))});
                platform::automation::callMethod(mail, QStringLiteral("Edit"));
                platform::automation::letProperty(
                    mail, QStringLiteral("Feld"), Variant(ziel), {Variant(QStringLiteral("Status"))});
                platform::automation::callMethod(mail, QStringLiteral("Update"));
                platform::automation::callMethod(D::Sitzung,
                    QStringLiteral("ProtokollSchreiben"),
                    {Variant(QStringLiteral("ND")),
                        Variant(0),
                        Variant(183),
                        nummer,
                        Variant(benutzer),
                        Variant(QStringLiteral("EMailstatus von '") + alt + QStringLiteral("' auf '") + ziel
                            + QStringLiteral("' geändert von Benutzer:") + benutzer),
                        Variant::date(platform::automation::toOADate(QDateTime::currentDateTime()))});
            }
            platform::automation::callMethod(mail, QStringLiteral("MoveNext"));
        }
        platform::automation::callMethod(mail, QStringLiteral("CloseRecordSet"));
    } catch (const AutomationError& f) {
        fehlerMelden(f.description());
    }
    EMailListeAktualisieren();
}

void frmDialog::emailÖffnen()
{
    platform::ui::Grid* grid = ui->grdEMail;
    const int zeile = grid->Row();
    if (zeile < 1)
        return;
    bool ok = false;
    const qint32 nummer = grid->TextMatrix(zeile, grid->Cols() - 2).trimmed().toInt(&ok);
    if (!ok)
        return;
    try {
        const Variant liste(
            SafeArray::of({Variant(SafeArray::of({Variant(windowTitle())})), Variant(QString::number(nummer))}));
        platform::automation::callMethod(
            D::Sitzung, QStringLiteral("DokumentAusgabe"), {Variant(QStringLiteral("EMail")), liste});
    } catch (const AutomationError& f) {
        fehlerMelden(f.description());
    }
}
