// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/dialog/haupt_form.h"
#include "platform/ui/form.h"

#include <QMap>
#include <QStringList>

#include <memory>

namespace programmbasis
{
class Historie;
}

namespace Ui
{
class frmDialog;
}

/// The printer maintenance "Druckerpflege": the printer record with its output target and the
/// conditions under which it applies (tab Verwaltung), the overview of all printers (tab
/// Übersicht) and the clients without a printer.
class frmDialog final : public platform::ui::Form, public framework::dialog::HauptForm
{
    Q_OBJECT

public:
    explicit frmDialog(QWidget* parent = nullptr);
    ~frmDialog() override;

    QWidget* fenster() override { return this; }
    QString msObjekt() const override { return QStringLiteral("Drucker"); }
    QString msDialogName() const override { return QStringLiteral("Druckerpflege"); }
    void ObjektDialogStarten() override;
    void ObjektReloadReferenzen() override;
    void ListeAuswählbarerObjekteÖffnen(const QString& sVorgabe) override;
    bool ObjektLöschenMeldung() override;
    bool ObjektNichtSpeichernMeldung() override;
    void KeinObjektMeldung() override;
    void ObjektInitialisieren() override;
    void ObjektÖffnen() override;
    void ObjektSchließen() override;
    bool ObjektLöschen() override { return true; }
    void ObjektLesen() override;
    void ObjektSchreiben(bool anlegen) override;
    bool ObjektPrüfen() override;
    platform::automation::Variant AppIni() const override;
    void setAppIni(const platform::automation::Variant& wert) override;

    std::unique_ptr<Ui::frmDialog> ui;

    /// The overview of tab "Übersicht" with its three filters.
    void ÜbersichtAufbauen();
    /// Refreshes and shows the clients without a printer.
    void MandantenOhneDruckerAnzeigen();
    /// "<Druck inaktiv>" of the frame: creates and saves a record for the selected client.
    void MandantInaktivAnlegen();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;

private:
    void verbinden();
    void zielGeändert();
    void abweichungGeändert();
    void fachabteilungGeändert();
    void bedingungslistenFüllen();
    void historieErgänzen(const QString& eintrag);
    void sperren(bool gesperrt);
    QString meldungsKopf() const;
    void wertBoxFüllen(int filter);
    void übersichtDoppelklick();
    void mandantAnlegen(bool inaktiv);

    QStringList m_serverDrucker;
    QMap<QString, QString> m_vorsystemKennung; ///< number as text -> Kennung
    QString m_passwortGelesen;
    QString m_krankenhausSuchtext;
    std::unique_ptr<programmbasis::Historie> m_historie;
    bool m_übersichtGebaut = false;
    QList<int> m_mandantPositionen; ///< position in the client box of each entry without a printer
};
