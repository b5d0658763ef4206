// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/partners/group/gruppen_modul.h"

#include <QObject>
#include <QString>

#include <array>

class frmGruppe;
namespace platform::ui
{
class CheckBox;
class ComboBox;
class Frame;
} // namespace platform::ui
namespace dialogs::partners
{
class ProduktionsaufnahmeFenster;
}

/// The insurer-group part of the group form: the group record of the server class
/// "Krankenkassengruppe" with its catalogue keys, display flag and transmission flags, and its
/// production-intake table, edited in the ten intake windows with a hospital list.
class KrankenkassengruppenModul final : public QObject, public GruppenModul
{
    Q_OBJECT
public:
    explicit KrankenkassengruppenModul(frmGruppe& form);
    ~KrankenkassengruppenModul() override;

    QString Klasse() const override { return QStringLiteral("Krankenkassengruppe"); }
    kalVORITesGruppe::PartnerFlags Flags(const QString& nutzerBereich, const QString& nutzArt) const override;
    bool PartnerArtWählbar() const override;
    void DialogStarten() override;
    void Initialisieren() override;
    void Öffnen(bool an) override;
    void Lesen() override;
    void Schreiben() override;
    bool Prüfen() override;
    QString VorgabeUnsichtbar() override;
    void PartnerErgänzen(platform::automation::Args& schreiben) override;

    /// Fills the production-intake table with the default rows for the hospitals of the lists.
    void ProduktionsaufnahmeVorbelegen();

    // The module's controls on the administration tab.
    platform::ui::Frame* fraKostenträger = nullptr;
    platform::ui::ComboBox* comKostenträgerArt = nullptr;
    platform::ui::ComboBox* comKostenträgerTyp = nullptr;
    platform::ui::ComboBox* comBundesland = nullptr;
    platform::ui::CheckBox* chkIsAnzeige = nullptr;
    platform::ui::CheckBox* chkKeinePrüfungAufKVDaten = nullptr;
    platform::ui::CheckBox* chkNur1OPS301 = nullptr;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void aufbauen();
    /// The module's frame stands below the insurer settings, which move with the partner kind.
    void rahmenAnordnen();
    /// The insurer group's own fields, enabled or not.
    void felderAktiv(bool ein);
    /// The intake window of a form name ("frm3011"), loaded on first use.
    dialogs::partners::ProduktionsaufnahmeFenster* fenster(const char* name);
    /// The ten windows whose hospital list this module fills.
    std::vector<dialogs::partners::ProduktionsaufnahmeFenster*> alleFenster();
    /// Each hospital list shows its first entry; `merken` lets the window store the shown
    /// values for the hospital chosen before.
    void einrichtungenZurücksetzen(bool merken);
    std::array<platform::ui::ComboBox*, 3> kataloge() const;

    frmGruppe& m_form;
    /// The keys as read and the entries they selected: a key the catalogue no longer has is
    /// written back unless the user chose another entry.
    std::array<QString, 3> m_schlüssel;
    std::array<int, 3> m_schlüsselIndex {};
    /// The answer mode as read; -1 for a new group.
    qint32 m_rückmeldung = -1;
};
