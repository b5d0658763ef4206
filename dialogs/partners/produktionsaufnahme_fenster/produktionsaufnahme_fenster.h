// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/partners/produktionsaufnahme_fenster/produktionsaufnahme_fenster_export.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/form.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <map>

namespace platform::ui
{
class CheckBox;
class ComboBox;
class CommandButton;
class Label;
class OptionButton;
class TextBox;
} // namespace platform::ui

namespace dialogs::partners
{

/// What the windows need of the partner-group dialog's insurer-group module: its table of
/// production-intake rows (element 0 the field names, rows 1 … n of nine elements: Nummer,
/// Kennung, GesetzesVorlage, IKKrankenkassenGruppe, IKKH, IsDrucken, IsAktiv, AktivAb,
/// Testverfahren), its fill flag, the number of a law and its main window.
class TESSARO_PRODUKTIONSAUFNAHME_FENSTER_EXPORT ProduktionsaufnahmeHost
{
public:
    virtual ~ProduktionsaufnahmeHost() = default;
    virtual platform::automation::SafeArray& ProduktionsaufnahmeTabelle() = 0;
    /// Set while the host fills the facility lists: facility changes are then ignored.
    virtual bool EinrichtungslisteLädt() const = 0;
    /// The number of the law in the structure table GesetzesVorlage (by its name).
    virtual qint32 GesetzesVorlageNummer(const QString& gesetz) = 0;
    virtual QWidget* Hauptfenster() = 0;
};

/// How one of the twelve windows is set up.
struct ProduktionsaufnahmeArt
{
    QString name; // form name, "frm3011"
    QString caption;
    QString gesetz; // law name of the row match
    QString button; // caption of the main window's button
    QString suffix; // control-name suffix <P>
    QString testSuffix; // suffix of the test override controls
    QString produktionText;
    bool schließfeld; // sizeable window with a close box
    bool hostFülltListe;
};

/// A production-intake window: for the facility chosen in `comEinrichtung<P>`, the print and
/// production boxes, the production date and the test override of the window's procedure, kept
/// in the host's row of that facility and law. Loaded once, only hidden between uses; while it
/// is shown the main window is disabled, and every way out enables it again.
class TESSARO_PRODUKTIONSAUFNAHME_FENSTER_EXPORT ProduktionsaufnahmeFenster : public platform::ui::Form
{
    Q_OBJECT
public:
    ProduktionsaufnahmeFenster(const ProduktionsaufnahmeArt& art, ProduktionsaufnahmeHost* host);
    ~ProduktionsaufnahmeFenster() override;
    Q_DISABLE_COPY_MOVE(ProduktionsaufnahmeFenster)

    const ProduktionsaufnahmeArt& art() const { return m_art; }

    /// The facility change: stores the shown values into the row of the facility named by the
    /// list's tag, then shows the chosen facility's row.
    void EinrichtungGewählt();
    void Schließen();
    /// Edit or display mode of the host: the controls the host stores become editable or not.
    void Bearbeitbar(bool an);
    /// False while the production date holds a text that is no date (the field is marked).
    bool EingabenGültig() const;

    /// The window that shares `chkKOUBAbwarten` with this one (frm3011 ⇄ frmPKV).
    void setKOUBPartner(ProduktionsaufnahmeFenster* partner) { m_koubPartner = partner; }

    platform::ui::ComboBox* comEinrichtung = nullptr;
    platform::ui::CheckBox* chkDruckverfahren = nullptr;
    platform::ui::CheckBox* chkProduktion = nullptr;
    platform::ui::TextBox* txtProduktionAb = nullptr;
    platform::ui::CheckBox* chkTestverfahren = nullptr;
    platform::ui::OptionButton* optTestVerfahren[2] = {nullptr, nullptr};
    platform::ui::CommandButton* comSchließen = nullptr;
    // Group-wide boxes (only in the windows that carry them).
    platform::ui::CheckBox* chkKTIKErsetzen = nullptr;
    platform::ui::CheckBox* chkIKZentrale = nullptr;
    platform::ui::CheckBox* chkKOUBAbwarten = nullptr;
    platform::ui::CheckBox* chkLEInUNB302 = nullptr;
    platform::ui::CheckBox* chkKTIKErsetzenGV = nullptr; // chkKTIKErsetzen105 / chkKTIKErsetzen295

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void hideEvent(QHideEvent* event) override;

private:
    void aufbauen();
    int zeileSuchen(const QString& ik);
    bool übernehmen(const QString& ik);
    void anzeigen(int zeile);
    void leeren();
    void testverfahrenGeklickt();
    void ikGeklickt();
    void datumPrüfen();

    ProduktionsaufnahmeArt m_art;
    ProduktionsaufnahmeHost* m_host;
    QPointer<ProduktionsaufnahmeFenster> m_koubPartner;
    bool m_ikRegel = false;
    bool m_zurückstellen = false;
    int m_gezeigterEintrag = 0;
};

/// The twelve windows of one partner-group dialog, each loaded at its first use.
class TESSARO_PRODUKTIONSAUFNAHME_FENSTER_EXPORT ProduktionsaufnahmeFensterSatz
{
public:
    explicit ProduktionsaufnahmeFensterSatz(ProduktionsaufnahmeHost* host);
    ~ProduktionsaufnahmeFensterSatz();
    Q_DISABLE_COPY_MOVE(ProduktionsaufnahmeFensterSatz)

    /// The set-ups of the twelve windows, in the order of the main window's buttons.
    static const std::vector<ProduktionsaufnahmeArt>& Arten();
    /// The window by its form name, loaded on first use; nullptr for an unknown name.
    ProduktionsaufnahmeFenster* fenster(const QString& name);
    /// A main-window button: disables the main window and shows the window, not modal.
    void zeigen(const QString& name);

private:
    ProduktionsaufnahmeHost* m_host;
    // A window unloaded by its form life cycle deletes itself; the next use loads it again.
    std::map<QString, QPointer<ProduktionsaufnahmeFenster>> m_fenster;
};

} // namespace dialogs::partners
