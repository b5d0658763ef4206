// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/administration/pflege_form/pflege_form.h"

#include <QStringList>

#include <memory>
#include <vector>

namespace Ui
{
class frmDialog;
}

/// The main form of the standing-order program ("Dauerauftragspflege im Tessaro Server"): the
/// framework's search and edit controller over the server class `Dauerauftrag` (type "DA"),
/// with the service list, the printer line of printing services, the PDF password and starting
/// an order now.
///
/// The start parameter "-N" + identification searches that order.
class frmDialog final : public pflegeform::PflegeForm
{
    Q_OBJECT

public:
    explicit frmDialog(QWidget* parent = nullptr);
    ~frmDialog() override;

    QString msObjekt() const override { return QStringLiteral("Dauerauftrag"); }
    QString msDialogName() const override { return QStringLiteral("Daueraufträge pflegen"); }
    void ObjektDialogStarten() override;
    QString ObjektVorgabeUnsichtbar() override { return QStringLiteral("Typ = 'DA'"); }
    void ListeAuswählbarerObjekteÖffnen(const QString& sVorgabe) override;
    bool ObjektLöschenMeldung() override;
    bool ObjektNichtSpeichernMeldung() override;
    void ObjektReloadReferenzen() override;
    void KeinObjektMeldung() override;
    void ObjektInitialisieren() override;
    void ObjektÖffnen() override;
    void ObjektSchließen() override;
    void ObjektLesen() override;
    void ObjektSchreiben(bool anlegen) override;
    bool ObjektPrüfen() override;
    platform::automation::Variant AppIni() const override;
    void setAppIni(const platform::automation::Variant& wert) override;

    /// Locks or unlocks the input fields; the start button follows the lock.
    void EingabenSperren(bool sperren);
    /// Shows or hides the printer line below the parameter text.
    void DruckerAuswahlZeigen(bool sichtbar);
    /// Adds the identification shown to the history (at most 30 entries).
    void HistorieErgänzen(const QString& eintrag);
    /// The value a search criterion stands for: the number of a service for "SERVICE".
    QString ObjektVorgabeWert(const QString& kriterium, const QString& wert) const;

    std::unique_ptr<Ui::frmDialog> ui;

protected:
    void Form_Load() override;

private:
    void verbinden();
    void suchen(bool schnell);
    void jetztStarten();
    void druckerÜbernehmen();
    void startknopfRegeln();
    bool darfÄndern() const;
    qint32 serviceNummer() const;

    struct Service
    {
        QString kennung;
        qint32 nummer = 0;
        bool drucker = false;
    };
    std::vector<Service> m_services;
    QString m_letztesPasswort;
    int m_parameterHöheMitDrucker = 0;
    int m_parameterHöheOhneDrucker = 0;
    QStringList m_historie;
    bool m_einstellungSpeichern = true;
};
