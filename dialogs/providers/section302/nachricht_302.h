// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/shared/nachricht_dienste/fehler_eingabe.h"
#include "framework/message/nachrichten_modul.h"
#include "platform/automation/variant.h"

#include <QString>
#include <QStringList>

#include <vector>

class QComboBox;
class QWidget;

namespace platform::ui
{
class Grid;
class TextBox;
} // namespace platform::ui

namespace section302
{

using platform::automation::Variant;

/// The message module of the section-302 message dialogs ("§302 SGB V"): the contract
/// routines the common message module calls, the twelve-field error entry under `grdFehler`,
/// the rules of the main form (mandatory IKs, deletion, bindings to insurer and provider, the
/// biller of a new message) and small services of the record forms. It works on the controls
/// of the program's main form, found by their names.
class KALVORITesDialogNachricht302 final : public framework::message::NachrichtenModul
{
public:
    KALVORITesDialogNachricht302() = default;

    /// The main form the module works on; without one, the framework's main form.
    void setForm(QWidget* form) { m_eingabe.setForm(form); }
    /// The state of a freshly started program: no row under edit, no provider, no IKs.
    void Zurücksetzen();

    // The contract.
    /// Empties the entry fields, then 13 columns "Nr" … "Absender" with one empty data row.
    void FehlerGridInitialisieren(platform::ui::Grid* grid) override;
    /// "KH" for the billing and summary kinds, "KK" for the payment, "FEHL" for the error
    /// kinds, "" for every other code (compared exactly).
    QString NachrichtenTypSeite(const QString& kennung) override;
    /// One row per pre-check error in `grdFehler`.
    void PrüfFehlerÜbernehmen(const Variant& fehlerListe) override;
    /// No position of an insurer error is offered.
    Variant FehlerPositionKKLesen() override;

    /// The error columns of the grid by title (1 … 12) and the element of a pre-check error
    /// each one shows (0: none).
    static QStringList FehlerSpaltenTitel();
    static int PrüfFehlerElement(int spalte);
    /// The twelve entry fields in the order of the columns 1 … 12 they are written into.
    static QStringList FehlerFeldNamen();

    // The error entry.
    void FehlerEingabeLeeren();
    void FehlerEingabeFreigeben();
    void FehlerEingabeSperren();
    void FehlerZeileBearbeiten();
    void FehlerZeileLöschen();
    void FehlerZeileÜbernehmen();
    void FehlerEingabeLeer();
    int FehlerZeileInBearbeitung = 0;

    // Rules of the main form.
    bool IKsPrüfen(const QString& titel);
    static bool LöschenZulässig(const QString& status);
    /// The warning of the dialogs that show and change messages only: new ones are made in the
    /// billing dialogs of the hospital group or the provider.
    static void AnlegenAbweisen();
    void PartnerIKsMerken();
    void BindungenAktualisieren();
    static void BindungHinzufügen(qint32 typ, const QString& nummer, Variant& liste);
    static void BindungenEntfernen(qint32 typ, Variant& liste);
    static qint32 LeistungserbringerNummer(const Variant& liste);
    /// The arguments of `FelderLesen` on "Leistungserbringer" with which the biller's provider
    /// `nummer` is read: the fields IK, KrankenhausNr, AbrechnungsCode and RechnungsArt. A read
    /// asked ahead of the load gives these very arguments, so that its answer is found.
    static std::vector<Variant> LeistungserbringerLesenArgumente(qint32 nummer);
    void RechnungsstellerErmitteln();

    // Services of the record forms and summary dialogs.
    static QString SchlüsselTabelleZuAbrechnungsCode(const QString& codes);
    static void AuswahlEinschränken(const QString& erlaubt, QComboBox* liste);
    /// Commercial rounding to cents; 0 for a value that cannot be converted.
    static Variant AufCentRunden(double betrag);
    static QString SummenStatusText(const QString& code);

    /// The payer, biller and provider IK as the form showed them after reading.
    QStringList GemerkteIKs {QString(), QString(), QString()};
    qint32 LeistungserbringerNummerGemerkt = 0;
    QString RechnungsstellerIK;
    // The provider's master record as last read.
    QString LeistungserbringerIK;
    QString LeistungserbringerAbrechnungsCode;
    QString LeistungserbringerTarifkennzeichen;
    QString LeistungserbringerRechnungsArt;
    qint32 KrankenhausGruppeNummer = 0;

private:
    QString text(const QString& name) const;
    /// The number of the partner of the IK on the server class (0 when none).
    static qint32 PartnerNummer(const QString& klasse, const QString& ik);

    nachricht_dienste::FehlerEingabe m_eingabe {nachricht_dienste::ZwölfFehlerFelder()};
};

/// The module of the program (one per program).
KALVORITesDialogNachricht302& Modul302();

} // namespace section302
