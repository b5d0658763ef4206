// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/administration/pflege_form/pflege_form.h"

#include <QMap>
#include <QStringList>

#include <memory>

namespace Ui
{
class frmDialog;
}

/// The printer maintenance "Druckerpflege": the printer record with its output target and the
/// conditions under which it applies (tab Verwaltung), the overview of all printers (tab
/// Übersicht) and the clients without a printer.
class frmDialog final : public pflegeform::PflegeForm
{
    Q_OBJECT

public:
    explicit frmDialog(QWidget* parent = nullptr);
    ~frmDialog() override;

    QString msObjekt() const override { return QStringLiteral("Drucker"); }
    QString msDialogName() const override { return QStringLiteral("Druckerpflege"); }
    void ObjektDialogStarten() override;
    void ObjektReloadReferenzen() override;
    void ObjektInitialisieren() override;
    void ObjektLesen() override;
    void ObjektSchreiben(bool anlegen) override;
    bool ObjektPrüfen() override;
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

private:
    void verbinden();
    void zielGeändert();
    void abweichungGeändert();
    void fachabteilungGeändert();
    void bedingungslistenFüllen();
    void sperren(bool gesperrt) override;
    QString meldungsKopf() const override;
    void wertBoxFüllen(int filter);
    void übersichtDoppelklick();
    void mandantAnlegen(bool inaktiv);

    QStringList m_serverDrucker;
    QMap<QString, QString> m_vorsystemKennung; ///< number as text -> Kennung
    QString m_passwortGelesen;
    QString m_krankenhausSuchtext;
    bool m_übersichtGebaut = false;
    QList<int> m_mandantPositionen; ///< position in the client box of each entry without a printer
};
