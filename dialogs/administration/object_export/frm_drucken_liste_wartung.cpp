// SPDX-License-Identifier: GPL-3.0-or-later
// The maintenance functions of the export window: the menu export into the import tree and the
// block export with its control file "Struktur.kon".
#include "ui_frm_drucken_liste.h"

#include "dialogs/administration/object_export/frm_drucken_liste.h"
#include "dialogs/administration/objekt_transfer/block_export.h"
#include "framework/base/helfer_verzeichnis_datei.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/werte.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/os/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace D = framework::dialog::kalVORITesDialog;
using platform::automation::AutomationError;
using platform::automation::Variant;
using platform::ui::CheckBox;

namespace
{

const QStringList StrukturTypen {QStringLiteral("NachrichtenTyp"),
    QStringLiteral("NachrichtenTypVariante"),
    QStringLiteral("SegmentFeldTyp"),
    QStringLiteral("SegmentGruppenTyp"),
    QStringLiteral("SegmentGruppenTypVar"),
    QStringLiteral("SegmentTyp"),
    QStringLiteral("SegmentTypVariante")};

/// The box whose types are being exported shows it in bold italics.
struct InArbeit
{
    explicit InArbeit(CheckBox* b)
        : box(b)
    {
        QFont f = box->font();
        f.setItalic(true);
        box->setFont(f);
    }
    ~InArbeit()
    {
        QFont f = box->font();
        f.setItalic(false);
        box->setFont(f);
    }
    CheckBox* box;
};

qint64 zahl(const QString& t)
{
    try {
        return platform::automation::toLong(framework::base::kalVORITesKonvertierung::ZahlAusText(t));
    } catch (const AutomationError& fehler) {
        framework::dialog::UmwandlungMisslungen(fehler, QStringLiteral("Wartungsplan: Zahl"));
        return 0;
    }
}

} // namespace

void frmDruckenListe::MenüExportAnzeigen(bool an)
{
    if (an) {
        ui->chbStandardOptionen->setChecked(true);
        ui->fraMenüExport->show();
        ui->fraOptionen->show();
        ui->cmdBlitzExport->show();
        // Both frames show whole: the options frame stands right of the menu export's.
        breiteSetzen(ui->fraOptionen->geometry().right() + 9);
    } else {
        ui->chbAnzeigeTSImportdaten->setChecked(false);
        ui->chbStandardOptionen->setChecked(false);
        breiteSetzen(ui->fraMenüExport->geometry().left());
        ui->fraMenüExport->hide();
        ui->fraOptionen->hide();
        ui->cmdBlitzExport->hide();
        for (CheckBox* b : {ui->chbSVNRevision,
                 ui->chbKonModus,
                 ui->chbDateiProKennung,
                 ui->chbExportNichtAnzeigen,
                 ui->chbOptionStruktur})
            b->setChecked(false);
    }
    TypGewählt();
}

void frmDruckenListe::MenüExportAusführen()
{
    ui->cmdMenüAusführen->setEnabled(false);
    const int position = ui->comObjekte->ListIndex();
    const QString name = dateiName();
    QString root = ui->txtMenüExportRootDir->Text();
    if (!root.endsWith(QLatin1Char('\\')))
        root += QLatin1Char('\\');
    dateiNameZeigen(root);
    TypGewählt();
    for (CheckBox* b : systemDaten)
        if (b->isChecked()) {
            InArbeit flag(b);
            AlleExportieren(b->Caption());
        }
    bool verfahren = false;
    for (CheckBox* b : strukturDaten) {
        if (!b->isChecked())
            continue;
        const QString ordner = root + QStringLiteral("Verfahren\\") + b->Caption() + QStringLiteral("\\Struktur\\");
        if (!QFileInfo(platform::os::nativePath(ordner)).isDir()) {
            framework::dialog::Meldung(QStringLiteral("Für ") + b->Caption()
                + QStringLiteral(" konnte kein Struktur-Verzeichnis gefunden werden!"));
            continue;
        }
        if (!verfahren)
            ui->comObjekte->setListIndex(0);
        verfahren = true;
        dateiNameZeigen(ordner);
        TypGewählt();
        InArbeit flag(b);
        for (const QString& typ : StrukturTypen)
            AlleExportieren(typ);
    }
    if (verfahren) {
        dateiNameZeigen(root);
        TypGewählt();
    }
    for (CheckBox* b : stammDaten)
        if (b->isChecked()) {
            InArbeit flag(b);
            AlleExportieren(b->Caption());
        }
    framework::dialog::Meldung(QStringLiteral("Menüliste wurde ausgeführt!"));
    ui->comObjekte->setListIndex(position);
    dateiNameZeigen(name);
    TypGewählt();
    ui->cmdMenüAusführen->setEnabled(true);
}

void frmDruckenListe::BlockExportZeigen()
{
    ui->txtSchrittweite->setText(QStringLiteral("30000"));
    QString programm;
    D::PfadAbschließen(programm, D::KonfigWert(QStringLiteral("ProgrammVerzeichnisClient")));
    ui->txtPfad->setText(programm);
    ui->txtFeldName->setText(QString());
    if (ui->txtStartWert->Text().isEmpty())
        ui->txtStartWert->setText(QStringLiteral("0"));
    ui->fraBlockExport->show();
    ui->fraBlockExport->raise();
}

void frmDruckenListe::BlockExportStarten()
{
    objekttransfer::BlockExport plan;
    plan.typ = m_typ;
    plan.schritt = zahl(ui->txtSchrittweite->Text());
    plan.start = zahl(ui->txtStartWert->Text());
    plan.feld = ui->txtFeldName->Text();
    plan.fallNrGrößerNull = ui->chkFallNrGrößerNull->isChecked();
    plan.ik = ui->txtIK->Text();
    plan.pfad = ui->txtPfad->Text();
    if (!plan.pfad.endsWith(QLatin1Char('\\')))
        plan.pfad += QLatin1Char('\\');
    try {
        plan.zähler = platform::automation::toLong(platform::automation::callMethod(
            D::ServerObjektErzeugen(QStringLiteral("NummernkreisTyp")),
            QStringLiteral("FeldLesen"),
            {Variant(QStringLiteral("Zähler")), Variant(QStringLiteral("WHERE TabellenName = ") + D::SQLText(m_typ))}));
    } catch (const AutomationError& fehler) {
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Nummernkreis lesen ") + m_typ);
        plan.zähler = 0;
    }
    if (plan.zähler <= 0)
        return;
    ui->lblMaxAnzahl->setText(QStringLiteral("Gefundene Objekte: ") + QString::number(plan.zähler));
    QString fehler;
    const std::vector<objekttransfer::Block> blöcke = objekttransfer::BlöckePlanen(plan, &fehler);
    if (!fehler.isEmpty()) {
        framework::dialog::Meldung(fehler, framework::dialog::Knöpfe::Kritisch);
        return;
    }
    QDir().mkpath(platform::os::nativePath(plan.pfad + QStringLiteral("Daten\\")));
    for (const objekttransfer::Block& b : blöcke) {
        ui->txtVorgabe->setText(b.bedingung);
        dateiNameZeigen(b.datei);
        Suchen();
        QCoreApplication::processEvents();
        for (int i = 0; i < ui->lstAuswahlliste->ListCount(); ++i)
            ui->lstAuswahlliste->setSelected(i, true);
        ui->cmdAlleHinzufügen->click();
        QCoreApplication::processEvents();
        Exportieren();
        QCoreApplication::processEvents();
    }
    try {
        framework::base::HelferVerzeichnisDatei::DateiSchreiben(
            plan.pfad + QStringLiteral("Struktur.kon"), objekttransfer::StrukturText(blöcke));
    } catch (const AutomationError& fehler) {
        framework::dialog::Meldung(fehler.description(), framework::dialog::Knöpfe::Kritisch);
        return;
    }
    framework::dialog::Meldung(QStringLiteral("Export abgeschlossen"));
    ui->fraBlockExport->hide();
}
