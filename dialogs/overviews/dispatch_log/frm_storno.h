// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/overviews/dispatch_log/storno_regeln.h"
#include "platform/automation/variant.h"
#include "platform/ui/form.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <memory>

namespace Ui
{
class Storno;
}

namespace versand
{

class frmDialog;

/// "Storno und Neuberechnung": the outpatient-surgery invoices a hospital client sent in one
/// quarter, their fees with new values and added fees, and the run that cancels each invoice
/// with a credit note and bills it again, on the spot or as an order for the server's service.
/// While it is open the dispatch log is disabled.
class Storno final : public platform::ui::Form
{
    Q_OBJECT

public:
    /// `mandant` is the client entry of the dispatch log (IK + "; " + name).
    Storno(frmDialog& hauptform, const QString& mandant);
    ~Storno() override;

    std::unique_ptr<Ui::Storno> ui;

    /// An invoice to recalculate: number, insurer case, hospital case, insurer key.
    struct Rechnung
    {
        qint32 nummer = 0;
        qint32 fallNrKK = 0;
        qint32 fallNr = 0;
        QString kasse;
    };

    // Public state.
    QMap<qint32, Rechnung> mNachrichtenNr;
    QString sStelle;

    void cmdErmitteln_Click();
    void grdEBM_DblClick();
    void cmdÜbernehmen_Click();
    void cmdZuordnen_Click();
    void cmdLöschen_Click();
    void cmbEBMSuchen_Click();
    void cmdBerechnen_Click();
    void FormularZurücksetzen();

    /// Fills `mEntgelte`, `mZuordnungen` and the changed fees from the grid and writes the
    /// comparison file.
    void ÄnderungenSammeln();
    /// Writes the comparison file into the working folder; its path, or "" after a failure
    /// (reported).
    QString VergleichsdateiSchreiben();
    /// Plans the order for the server's service; its number, 0 when none was written.
    qint32 AuftragAnlegen();

    /// The fees found: code → (Entgeltart, Punktzahl, Punktwert, Entgeltbetrag).
    const QMap<QString, QStringList>& Entgelte() const { return mEntgelte; }
    const storno::Änderungen& Änderungen() const { return m_änderungen; }
    QStringList Kassen() const { return mKassen.keys(); }
    /// The numbers written by the last own run.
    const QList<qint32>& Geschrieben() const { return m_geschrieben; }
    /// The path of the last comparison file.
    const QString& Vergleichsdatei() const { return m_vergleichsdatei; }
    /// The client IK.
    QString MandantIK() const;

protected:
    void Form_Load() override;
    void Form_Unload(int& cancel) override;

private:
    void verbinden();
    void gridAnlegen();
    void zeileZeigen(int zeile);
    void zeileMarkieren(int zeile);
    void sperren(bool an);
    bool variantenLesen(const QString& kennung, QList<qint32>& varianten);
    bool letzteErfolgreichePrüfen(qint32 nummer, qint32 fallNrKK, qint32 fallNr, const QString& amboListe);
    storno::Rechnungsnummer rechnungsnummer() const;
    void kassenAusAuswahl();
    void eigenerLauf();
    /// The numbers written go into the dispatch log's number box.
    void nummernÜbergeben();
    /// The credit note's running number (the run's base rule for "erste versendete").
    storno::LaufendeNummer laufendeNummer(qint32 eigene, const Rechnung& r, const QString& amboListe);

    frmDialog& m_hauptform;
    QString m_mandant;
    QMap<QString, QStringList> mEntgelte;
    QMap<QString, QString> mKassen;
    int nZuordnungsZeile = 0;
    storno::Änderungen m_änderungen; ///< mEntgelte / mZuordnungen after ÄnderungenSammeln
    int nRechNrLängeMax = 0;
    bool bErsteVersendete = false;
    QString m_vergleichErmittelt, m_vergleichGeändert;
    QString m_vergleichsdatei;
    QList<qint32> m_geschrieben;
    QList<qint32> m_amboVarianten;
};

} // namespace versand
