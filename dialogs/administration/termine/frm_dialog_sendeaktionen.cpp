// SPDX-License-Identifier: GPL-3.0-or-later
// The actions of the send-job page: send for one DAV or for all, create a file's send job
// again, delete jobs one by one, by the selection or all, optionally marking files processed.
#include "ui_frm_dialog.h"

#include "dialogs/administration/dauerauftrag/dauerauftrag.h"
#include "dialogs/administration/feldwert/feldwert.h"
#include "dialogs/administration/termine/frm_dialog_p.h"
#include "dialogs/partners/channels/kommunikation.h"
#include "framework/dialog/beschaeftigt.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/struktur_tabellen.h"
#include "frm_dialog.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSet>

namespace
{

constexpr qint32 OKAbbrechen = 1;
constexpr qint32 JaNeinAbbrechen = 3;
enum Spalte { Nr = 0, Nummer, Datei, Dav, Rz, Typ, Status };

qint32 zahl(const QString& text)
{
    bool ok = false;
    const qint32 n = text.trimmed().toInt(&ok);
    return ok && n > 0 ? n : 0;
}

bool statusBleibt(const QString& status)
{
    static const QStringList bleiben {QStringLiteral("O"),
        QStringLiteral("I"),
        QStringLiteral("K"),
        QStringLiteral("Q"),
        QStringLiteral("B"),
        QStringLiteral("L")};
    return bleiben.contains(status);
}

/// The DAV IK of a row: the first nine characters of its DAV column, trimmed.
QString davIk(const QString& davSpalte)
{
    return davSpalte.left(9).trimmed();
}

ObjectRef davÖffnen(const QString& ik)
{
    const ObjectRef dav = D::ServerObjektErzeugen(QStringLiteral("DAV"));
    platform::automation::callMethod(
        dav, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Kennung = ") + D::SQLText(ik))});
    return dav;
}

} // namespace

void frmDialog::protokollieren(qint32 objekt, const QString& text)
{
    const QString benutzer
        = feldwert::text(platform::automation::getProperty(D::Sitzung, QStringLiteral("BenutzerKennung")));
    platform::automation::callMethod(D::Sitzung,
        QStringLiteral("ProtokollSchreiben"),
        {Variant(QStringLiteral("ND")),
            Variant(0),
            Variant(8),
            Variant(objekt),
            Variant(benutzer),
            Variant(text + benutzer),
            Variant::date(platform::automation::toOADate(QDateTime::currentDateTime()))});
}

void frmDialog::davVersenden()
{
    platform::ui::Grid* grid = ui->grdFTAM;
    if (grid->Row() < 1 || grid->TextMatrix(grid->Row(), Dav).trimmed().isEmpty())
        return;
    const int spalte = grid->Col();
    if (zahl(grid->TextMatrix(grid->Row(), Datei)) == 0) {
        Meldung(QStringLiteral("Ausgewähler Eintrag hat keine Dateinummer!"));
        return;
    }
    const QString davText = grid->TextMatrix(grid->Row(), Dav);
    try {
        // On the hospital side a DAV that is not shown in the lists is only sent to when the
        // file's channel names its receiver.
        if (!mbKrankenkasse) {
            const QString fehler = kanalFehler(davIk(davText), zahl(grid->TextMatrix(grid->Row(), Datei)));
            if (!fehler.isEmpty()) {
                Meldung(fehler);
                return;
            }
        }
        QCoreApplication::processEvents();
        D::Beschäftigt beschäftigt;
        const ObjectRef dav = davÖffnen(davIk(davText));
        if (ui->chkAktivesAbholen->Value() == 1)
            platform::automation::callMethod(dav, QStringLiteral("DateienSofortSenden"));
        else
            platform::automation::callMethod(
                dav, QStringLiteral("DateienSofortSenden"), {Variant(QStringLiteral("NichtAbholen"))});
        platform::automation::callMethod(dav, QStringLiteral("CloseRecordSet"));
    } catch (const AutomationError& f) {
        fehlerMelden(f.description());
        return;
    }
    Meldung(QStringLiteral("Der Auftrag 'Datei senden' für ") + davText + QStringLiteral(" wurde eingeplant!"));
    grid->setCol(spalte);
}

QString frmDialog::kanalFehler(const QString& ik, qint32 datei)
{
    const ObjectRef dav = davÖffnen(ik);
    Args lesen;
    lesen.name(QStringLiteral("Nummer"), Variant(), true)
        .name(QStringLiteral("Kommunikation"), Variant(), true)
        .name(QStringLiteral("IsAnzeige"), Variant(), true);
    platform::automation::invoke(dav, QStringLiteral("DAVLesen"), InvokeKind::Method, lesen);
    platform::automation::callMethod(dav, QStringLiteral("CloseRecordSet"));
    if (platform::automation::toBoolean(lesen.named[2].value))
        return {};
    const ObjectRef d = D::ServerObjektErzeugen(QStringLiteral("DateiKomPartner"));
    const Variant zeilen = platform::automation::callMethod(d,
        QStringLiteral("RecordSetLesen"),
        {Variant(SafeArray::of({Variant::missing(),
             Variant(QStringLiteral("GesetzesVorlage")),
             Variant(QStringLiteral("AbsenderIK")),
             Variant(QStringLiteral("TestDaten"))})),
            Variant(QStringLiteral("WHERE Nummer = ") + QString::number(datei))});
    if (!zeilen.isArray() || zeilen.asArray().upperBound() < 1)
        return {};
    const SafeArray& z = zeilen.asArray().at(1).asArray();
    Kommunikation kanäle([](const QString& name) {
        const Variant zeile = framework::dialog::DialogStrukturTabellen::GesetzesVorlageHolen(Variant(name));
        return zeile.isArray() && zeile.asArray().upperBound() >= 0 && !zeile.asArray().at(0).isNull()
            ? qint32(platform::automation::toLong(zeile.asArray().at(0)))
            : 0;
    });
    const Variant tabelle = lesen.named[1].value;
    if (tabelle.isArray())
        kanäle.setAsVariant(tabelle);
    const Kommunikation::Schlüssel schlüssel {feldwert::text(z.at(2)),
        ik,
        Variant(z.at(1).isNull() ? 0 : qint32(platform::automation::toLong(z.at(1)))),
        !z.at(3).isNull() && platform::automation::toBoolean(z.at(3))};
    const QString weg = kanäle.Kommunikationsweg(schlüssel).toUpper();
    auto leer = [&](std::initializer_list<const char*> namen) {
        for (const char* n : namen)
            if (kanäle.Parameter(QString::fromUtf8(n), schlüssel).isEmpty())
                return true;
        return false;
    };
    if (weg == QLatin1String("FTAM")) {
        const QString nummer = kanäle.Parameter(QStringLiteral("FTAMISDNNummer"), schlüssel);
        if (nummer.isEmpty() || nummer.compare(QLatin1String("FTAM"), Qt::CaseInsensitive) == 0)
            return QStringLiteral("Für DAV ") + ik
                + QStringLiteral(" wurde keine ISDN-Nummer des Empfängers angegeben!");
    } else if (weg == QLatin1String("X400")) {
        const ObjectRef x400 = D::ServerObjektErzeugen(QStringLiteral("X400Adresse"));
        platform::automation::callMethod(x400,
            QStringLiteral("OpenRecordSet"),
            {Variant(QStringLiteral("Typ = 'DAV' AND IK = ") + D::SQLText(ik)), Variant(QStringLiteral("IK"))});
        Args adresse;
        for (const char* teil : {"C", "A", "P", "S", "G", "O", "OU1", "OU2", "OU3", "OU4", "CN"})
            adresse.name(QStringLiteral("sX400_") + QString::fromUtf8(teil), Variant(), true);
        bool alleLeer = true;
        try {
            platform::automation::invoke(x400, QStringLiteral("X400AdresseLesen"), InvokeKind::Method, adresse);
            for (const auto& a : adresse.named)
                alleLeer = alleLeer && feldwert::text(a.value).trimmed().isEmpty();
        } catch (const AutomationError& fehler) {
            framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("X.400-Adresse lesen"));
        }
        if (alleLeer)
            return QStringLiteral("Für DAV ") + ik
                + QStringLiteral(" wurde keine vollständige X400 Adresse des Empfängers angegeben!");
    } else if (weg == QLatin1String("MAIL") || weg == QLatin1String("MPOP") || weg == QLatin1String("KVSN")) {
        if (leer({"EmailEmail"}))
            return QStringLiteral("Für DAV ") + ik
                + QStringLiteral(" wurde keine EMail-Adresse des Empfängers angegeben!");
    } else if (weg == QLatin1String("FTP") || weg == QLatin1String("SFTP")) {
        const bool fehlt = weg == QLatin1String("FTP")
            ? leer({"FTPHost", "FTPUser", "FTPPfadSenden", "FTPPfadEmpfangen"})
            : leer({"SFTPHost", "SFTPUser", "SFTPPfadSenden", "SFTPPfadEmpfangen"});
        if (fehlt)
            return QStringLiteral("Für DAV ") + ik
                + QStringLiteral(" wurden keine vollständige FTP Parameter des Empfängers angegeben!");
    }
    return {};
}

void frmDialog::alleVersenden()
{
    try {
        if (ui->chkAktivesAbholen->Value() != 1) {
            Dauerauftrag::DauerauftragJetztStarten(QStringLiteral("KP_ALLE_NACHRICHTENDATEI_SENDEN"));
            return;
        }
        platform::ui::Grid* grid = ui->grdFTAM;
        const int spalte = grid->Col();
        if (!m_sendeService) {
            const Variant nr
                = platform::automation::callMethod(D::ServerObjektErzeugen(QStringLiteral("Service"), Variant(true)),
                    QStringLiteral("FeldLesen"),
                    {Variant(QStringLiteral("Nummer")),
                        Variant(QStringLiteral("WHERE Kennung = 'KP_NACHRICHTENDATEI_SENDEN'"))});
            m_sendeService = feldwert::text(nr).isEmpty() ? 0 : platform::automation::toLong(nr);
        }
        // The rows must not be rebuilt by the refresh while the pass walks them.
        timerSchalten(false);
        ui->prgAlleDaven->setMin(0);
        ui->prgAlleDaven->setMax(grid->Rows());
        ui->prgAlleDaven->show();
        QSet<QString> erledigt;
        QString bericht;
        int besucht = 0;
        // Every row is visited, also those below jobs without a file number.
        for (int r = 1; r < grid->Rows(); ++r) {
            ++besucht;
            ui->prgAlleDaven->setValue(r);
            const QString ik = davIk(grid->TextMatrix(r, Dav));
            if (!ik.isEmpty() && !erledigt.contains(ik)) {
                erledigt.insert(ik);
                const ObjectRef aufträge = D::ServerObjektErzeugen(QStringLiteral("Auftrag"));
                platform::automation::callMethod(aufträge,
                    QStringLiteral("OpenRecordSet"),
                    {Variant(QStringLiteral("Service = ") + QString::number(*m_sendeService)
                        + QStringLiteral(" AND EXISTS (SELECT * FROM Auftragsparameter A WHERE A.Auftrag = "
                                         "Auftrag.Nummer AND Zeile = 1 AND ZeilenInhalt = ")
                        + D::SQLText(ik) + QLatin1Char(')'))});
                while (!platform::automation::toBoolean(
                    platform::automation::getProperty(aufträge, QStringLiteral("EOF"))))
                    platform::automation::callMethod(aufträge, QStringLiteral("Delete"));
                platform::automation::callMethod(aufträge, QStringLiteral("CloseRecordSet"));
                const ObjectRef dav = davÖffnen(ik);
                Args lesen;
                lesen.name(QStringLiteral("Nummer"), Variant(), true)
                    .name(QStringLiteral("Name"), Variant(), true)
                    .name(QStringLiteral("IsAnzeige"), Variant(), true);
                platform::automation::invoke(dav, QStringLiteral("DAVLesen"), InvokeKind::Method, lesen);
                platform::automation::callMethod(dav, QStringLiteral("DateienSofortSenden"));
                platform::automation::callMethod(dav, QStringLiteral("CloseRecordSet"));
                bericht += QStringLiteral("   ") + ik + QLatin1Char(' ') + feldwert::text(lesen.named[1].value)
                    + QStringLiteral("\r\n");
            }
            QCoreApplication::processEvents();
        }
        if (besucht > 0)
            Meldung(QStringLiteral("Das Senden für \r\n") + bericht + QStringLiteral(" wurde eingeplant!"));
        grid->setCol(spalte);
    } catch (const AutomationError& f) {
        fehlerMelden(f.description());
    }
    ui->prgAlleDaven->hide();
    timerSchalten(true);
}

void frmDialog::neuAnlegen()
{
    platform::ui::Grid* grid = ui->grdFTAM;
    if (grid->Row() < 1)
        return;
    const int spalte = grid->Col();
    const qint32 datei = zahl(grid->TextMatrix(grid->Row(), Datei));
    if (datei == 0)
        return;
    try {
        D::Beschäftigt beschäftigt;
        const ObjectRef d = D::ServerObjektErzeugen(QStringLiteral("DateiKomPartner"));
        platform::automation::callMethod(
            d, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Nummer = ") + QString::number(datei))});
        platform::automation::callMethod(d, QStringLiteral("ErneutesVersenden"));
        platform::automation::callMethod(d, QStringLiteral("CloseRecordSet"));
    } catch (const AutomationError& f) {
        fehlerMelden(f.description());
        return;
    }
    Meldung(QStringLiteral("Der Sende-Auftrag wird erneut angelegt!"));
    grid->setCol(spalte);
}

void frmDialog::sendeauftragEntfernen(qint32 auftrag)
{
    const ObjectRef jobs = D::ServerObjektErzeugen(QStringLiteral("DateiAnKP"));
    const QString objekt = feldwert::text(platform::automation::callMethod(jobs,
        QStringLiteral("FeldLesen"),
        {Variant(QStringLiteral("Objekt")), Variant(QStringLiteral("WHERE Nummer = ") + QString::number(auftrag))}));
    protokollieren(objekt.toInt(),
        QStringLiteral("Sendeauftrag zu DateiKK ") + objekt + QStringLiteral(" wurde gelöscht von Benutzer:"));
    Args args;
    args.name(QStringLiteral("Nummer"), Variant(auftrag));
    platform::automation::invoke(jobs, QStringLiteral("Delete"), InvokeKind::Method, args);
}

void frmDialog::dateiBearbeitetSetzen(qint32 datei, bool mitFrage)
{
    const ObjectRef d = D::ServerObjektErzeugen(QStringLiteral("DateiKomPartner"));
    platform::automation::callMethod(
        d, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Nummer = ") + QString::number(datei))});
    if (!platform::automation::toBoolean(platform::automation::getProperty(d, QStringLiteral("EOF")))) {
        const QString alt = feldwert::text(platform::automation::getProperty(
            d, QStringLiteral("Feld"), {Variant(QStringLiteral("StatusVerarbeitung"))}));
        if (!statusBleibt(alt)
            && (!mitFrage
                || Meldung(QStringLiteral("Der Sendeauftrag wurde gelöscht.\r\n\r\nSoll die Datei den Status "
                                          "'bearbeitet' erhalten?"),
                       Knöpfe::JaNein | Knöpfe::Ausrufezeichen | Knöpfe::ZweiterStandard)
                    == Antwort::Ja)) {
            platform::automation::callMethod(d, QStringLiteral("Edit"));
            std::vector<Variant> argumente(8, Variant::missing());
            argumente.emplace_back(QStringLiteral("B"));
            platform::automation::callMethod(d, QStringLiteral("DateiKommunikationsPartnerSchreiben"), argumente);
            platform::automation::callMethod(d, QStringLiteral("Update"));
            if (mitFrage)
                protokollieren(datei,
                    QStringLiteral("Status '") + alt + QStringLiteral("' auf bearbeitet geändert von Benutzer:"));
        }
    }
    platform::automation::callMethod(d, QStringLiteral("CloseRecordSet"));
}

void frmDialog::sendeauftragLöschen()
{
    platform::ui::Grid* grid = ui->grdFTAM;
    if (!darfÄndern() || grid->Row() < 1)
        return;
    const int zeile = grid->Row();
    const QString wort = grid->TextMatrix(zeile, Typ) == QLatin1String("Abholauftrag") ? QStringLiteral("Abhol")
                                                                                       : QStringLiteral("Sende");
    const qint32 nummer = zahl(grid->TextMatrix(zeile, Nummer));
    if (nummer <= 0)
        return;
    const QString nr = QString::number(nummer);
    if (Meldung(QStringLiteral("Soll der ") + wort + QStringLiteral("auftrag Nummer ") + nr
                + QStringLiteral(" gelöscht werden?"),
            JaNeinAbbrechen | Knöpfe::Ausrufezeichen | Knöpfe::ZweiterStandard,
            wort + QStringLiteral("aufträge löschen"))
        != Antwort::Ja)
        return;
    if (Meldung(QStringLiteral("Bitte bestätigen Sie das Löschen des ") + wort + QStringLiteral("auftrags Nummer ") + nr
                + QLatin1Char('!'),
            OKAbbrechen | Knöpfe::Kritisch | Knöpfe::ZweiterStandard,
            wort + QStringLiteral("auftrag löschen"))
        != Antwort::OK)
        return;
    try {
        D::Beschäftigt beschäftigt;
        sendeauftragEntfernen(nummer);
        if (const qint32 datei = zahl(grid->TextMatrix(zeile, Datei)); datei > 0)
            dateiBearbeitetSetzen(datei, true);
    } catch (const AutomationError& f) {
        fehlerMelden(f.description());
    }
    SendeaufträgeAktualisieren();
}

void frmDialog::alleSendeaufträgeLöschen()
{
    platform::ui::Grid* grid = ui->grdFTAM;
    if (!darfÄndern() || grid->Row() < 1)
        return;
    if (Meldung(QStringLiteral("Sollen alle bestehenden Sendeaufträge gelöscht werden?"),
            JaNeinAbbrechen | Knöpfe::Kritisch | Knöpfe::ZweiterStandard,
            QStringLiteral("Terminplan löschen"))
        != Antwort::Ja)
        return;
    if (Meldung(QStringLiteral("Bitte bestätigen Sie das Löschen aller Sendeaufträge!"),
            OKAbbrechen | Knöpfe::Kritisch | Knöpfe::ZweiterStandard)
        != Antwort::OK)
        return;
    try {
        D::Beschäftigt beschäftigt;
        for (int r = 1; r < grid->Rows(); ++r)
            if (const qint32 nummer = zahl(grid->TextMatrix(r, Nummer)); nummer > 0)
                sendeauftragEntfernen(nummer);
        if (Meldung(QStringLiteral("Alle Sendeaufträge wurden gelöscht.\r\n\r\nSollen alle Dateien den Status "
                                   "'bearbeitet' erhalten?"),
                Knöpfe::JaNein | Knöpfe::Ausrufezeichen | Knöpfe::ZweiterStandard)
            == Antwort::Ja)
            for (int r = 1; r < grid->Rows(); ++r)
                if (const qint32 datei = zahl(grid->TextMatrix(r, Datei)); datei > 0)
                    dateiBearbeitetSetzen(datei, false);
    } catch (const AutomationError& f) {
        fehlerMelden(f.description());
    }
    SendeaufträgeAktualisieren();
}

bool frmDialog::auswahlPasst(int zeile) const
{
    platform::ui::Grid* grid = ui->grdFTAM;
    const QString eintrag = ui->cmbAuswahl->Text();
    if (eintrag == QLatin1String("Abholauftrag") && grid->TextMatrix(zeile, Typ) == QLatin1String("Abholauftrag"))
        return true;
    const QString dav = grid->TextMatrix(zeile, Dav);
    if (!dav.left(9).trimmed().isEmpty() && dav == eintrag)
        return true;
    if (eintrag.startsWith(QStringLiteral("Aufträge "))) {
        const qsizetype doppelpunkt = eintrag.indexOf(QLatin1Char(':'));
        return doppelpunkt >= 0 && eintrag.mid(doppelpunkt + 2) == grid->TextMatrix(zeile, Status);
    }
    return false;
}

void frmDialog::auswahlLöschen()
{
    if (ui->cmbAuswahl->ListIndex() <= 0) {
        Meldung(QStringLiteral("Keine Auswahl getroffen!"));
        return;
    }
    if (Meldung(QStringLiteral("Sollen die entsprechenden Aufträge gelöscht werden?"), Knöpfe::JaNein) != Antwort::Ja)
        return;
    platform::ui::Grid* grid = ui->grdFTAM;
    const bool abholen = ui->cmbAuswahl->Text() == QLatin1String("Abholauftrag");
    try {
        D::Beschäftigt beschäftigt;
        const ObjectRef jobs = D::ServerObjektErzeugen(QStringLiteral("DateiAnKP"));
        for (int r = 1; r < grid->Rows(); ++r) {
            const qint32 nummer = zahl(grid->TextMatrix(r, Nummer));
            if (nummer <= 0 || !auswahlPasst(r))
                continue;
            if (abholen) {
                Args args;
                args.name(QStringLiteral("Nummer"), Variant(nummer));
                platform::automation::invoke(jobs, QStringLiteral("Delete"), InvokeKind::Method, args);
            } else {
                sendeauftragEntfernen(nummer);
            }
        }
    } catch (const AutomationError& f) {
        fehlerMelden(f.description());
    }
    SendeaufträgeAktualisieren();
}

void frmDialog::auswahlNeuAnlegen()
{
    if (ui->cmbAuswahl->ListIndex() <= 0) {
        Meldung(QStringLiteral("Keine Auswahl getroffen!"));
        return;
    }
    if (Meldung(QStringLiteral("Sollen die entsprechenden Aufträge neu angelegt werden?"), Knöpfe::JaNein)
        != Antwort::Ja)
        return;
    platform::ui::Grid* grid = ui->grdFTAM;
    const int spalte = grid->Col();
    try {
        D::Beschäftigt beschäftigt;
        timerSchalten(false);
        for (int r = 1; r < grid->Rows(); ++r) {
            const qint32 datei = zahl(grid->TextMatrix(r, Datei));
            if (datei == 0 || !auswahlPasst(r))
                continue;
            QCoreApplication::processEvents();
            const ObjectRef d = D::ServerObjektErzeugen(QStringLiteral("DateiKomPartner"));
            platform::automation::callMethod(
                d, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Nummer = ") + QString::number(datei))});
            platform::automation::callMethod(d, QStringLiteral("ErneutesVersenden"));
            platform::automation::callMethod(d, QStringLiteral("CloseRecordSet"));
        }
        grid->setCol(spalte);
        Meldung(QStringLiteral("Die Sende-Aufträge werden erneut angelegt!"));
    } catch (const AutomationError& f) {
        fehlerMelden(f.description());
    }
    SendeaufträgeAktualisieren();
}
