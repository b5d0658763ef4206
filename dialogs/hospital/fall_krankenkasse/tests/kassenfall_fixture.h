// SPDX-License-Identifier: GPL-3.0-or-later
// The insurer case dialog's test fixture: the form headless against the stand-in's insurer
// installation.
#pragma once

#include "ui_frm_dialog.h"

#include "dialogs/hospital/fall_krankenkasse/frm_dialog.h"
#include "dialogs/shared/programmbasis/tests/dialog_fixture.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/tests/local_session.h"
#include "platform/ui/uebersetzung.h"

#include <QRegularExpression>

namespace fallkk::test
{

namespace D = framework::dialog::kalVORITesDialog;
using platform::automation::Variant;

class KassenfallDialog : public programmbasis::test::DialogTest<fallkk::frmDialog, Ui::frmDialog>
{
protected:
    void optionenAnpassen(platform::server::ServerOptionen& o) override
    {
        o.demoUmfang = platform::server::ServerOptionen::DemoUmfang::Installation;
        o.demoArt = art();
    }
    virtual platform::server::ServerOptionen::DemoArt art() const
    {
        return platform::server::ServerOptionen::DemoArt::Krankenkasse;
    }
    void öffnen(const QString& parameter = {}, const QString& benutzer = QStringLiteral("ADMIN"))
    {
        platform::ui::deutscheOberflaecheLaden();
        starten(benutzer, parameter);
    }
    static QString wert(const QString& sql, const QVariantList& werte = {})
    {
        return abfrage(sql, werte).value(0).toString();
    }
    static int zahl(const QString& sql, const QVariantList& werte = {}) { return wert(sql, werte).toInt(); }
    /// Selects the client of the hospital IK and searches the hospital case number.
    void suchen(const QString& ikkh, const QString& fallNrKH)
    {
        for (int i = 0; i < ui->cmbMandanten->ListCount(); ++i)
            if (ui->cmbMandanten->List(i).startsWith(ikkh))
                ui->cmbMandanten->setListIndex(i);
        ui->txtVorgabeFallNummer->setText(fallNrKH);
        ui->cmdSuchen->click();
    }
    /// Opens the insurer case by its number: its hospital case is searched, its entry chosen.
    void fallÖffnen(qint32 nummer)
    {
        const QSqlQuery q = abfrage(
            QStringLiteral("SELECT \"IKKH\", \"FallNrKH\", \"IKKK\" FROM \"FallKK\" WHERE \"Nummer\" = ?"), {nummer});
        // The case's insurer first, as the user chooses it.
        for (int i = 1; i < ui->comKrankenkasse->ListCount(); ++i)
            if (ui->comKrankenkasse->List(i).startsWith(q.value(2).toString()))
                ui->comKrankenkasse->setListIndex(i);
        // The digits of the hospital case number: a number searches `FallNrKH`.
        QString ziffern = q.value(1).toString();
        ziffern.remove(QRegularExpression(QStringLiteral("\\D")));
        suchen(q.value(0).toString(), ziffern);
        for (int i = 0; i < ui->comKennung->ListCount(); ++i)
            if (ui->comKennung->ItemData(i) == nummer) {
                ui->comKennung->setListIndex(i);
                form->comKennung_Click();
                return;
            }
        FAIL() << "Fall " << nummer << " nicht in der Auswahl (" << ui->txtVorgabe->Text().toStdString() << ", "
               << ui->comKennung->ListCount() << ", " << form->gFallKK_IKKK.toStdString() << "/"
               << q.value(2).toString().toStdString() << " " << ui->comKrankenkasse->Text().toStdString() << " modus "
               << framework::dialog::kalVORITesVorgabe::Bearbeitungsmodus << "): " << meldungen.join('|').toStdString();
    }
    /// An insurer case with exactly n listed messages (no receipts), 0 for none.
    static qint32 fallMitNachrichten(int n)
    {
        return zahl(QStringLiteral(
                        "SELECT k.\"Nummer\" FROM \"FallKK\" k WHERE (SELECT COUNT(*) FROM \"Nachricht\" m "
                        "WHERE m.\"FallNrKK\" = CAST(k.\"Nummer\" AS TEXT) AND m.\"NachrichtenTypVariante\" > 0) = ? "
                        "ORDER BY k.\"Nummer\""),
            {n});
    }
    static dialogtest::LocalSession& sitzung() { return *dialogtest::LocalSession::zuletzt; }
};

} // namespace fallkk::test
