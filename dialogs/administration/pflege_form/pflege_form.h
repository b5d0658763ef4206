// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/shared/programmbasis/standard_verbindungen.h"
#include "framework/dialog/haupt_form.h"
#include "platform/ui/form.h"

#include <QStringList>

#include <memory>

namespace platform::ui
{
class ListBox;
class Shape;
class StatusBar;
} // namespace platform::ui
namespace programmbasis
{
class Historie;
}

namespace pflegeform
{

/// The texts of the questions and the note about a form's record: the sentences after the
/// record's heading, the questions and the titles of deleting and of discarding the changes,
/// and the note when no record is chosen.
struct Satzfragen
{
    QString löschenSatz;
    QString löschenFrage;
    QString löschenTitel;
    QString verwerfenFrage;
    QString verwerfenTitel;
    QString keinObjekt;
};

/// The main form of a maintenance program of the administration on the framework's controller.
/// The form is its own window; it starts through the framework's dialog load, applies the
/// user settings kept for the program whenever it is activated and ends through the
/// framework's unload. The record's input fields are unlocked and locked through `sperren`,
/// the framework deletes the record, and the selection list opens on the condition alone. A
/// form with a history frame keeps the history as its user setting, under the object's name.
/// The questions about the record put its heading (`meldungsKopf`) before the form's texts.
class PflegeForm : public platform::ui::Form, public framework::dialog::HauptForm
{
    Q_OBJECT

public:
    ~PflegeForm() override;

    QWidget* fenster() override { return this; }
    bool ObjektLöschenMeldung() override;
    bool ObjektNichtSpeichernMeldung() override;
    void KeinObjektMeldung() override;
    /// Opens the selection list of `DialogObjekt` for the condition (none when blank), in the
    /// order `listenReihenfolge` names.
    void ListeAuswählbarerObjekteÖffnen(const QString& sVorgabe) override;
    void ObjektÖffnen() override { sperren(false); }
    void ObjektSchließen() override { sperren(true); }
    bool ObjektLöschen() override { return true; }
    /// The history under the object's name; nothing for a form without one.
    platform::automation::Variant AppIni() const override;
    void setAppIni(const platform::automation::Variant& wert) override;

protected:
    explicit PflegeForm(QWidget* parent = nullptr, Satzfragen fragen = {});

    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;

    /// The line break of the form's messages.
    static inline const QString CRLF = QStringLiteral("\r\n");

    /// Tells the first fault the check of the record found: critical, titled "<object> prüfen"
    /// unless another title is given.
    void prüfMeldung(const QString& text, const QString& titel = {}) const;

    /// The order of the selection list (a field name), Missing for the server's order.
    virtual platform::automation::Variant listenReihenfolge() const { return platform::automation::Variant::missing(); }

    /// The record's heading in the questions about it.
    virtual QString meldungsKopf() const { return {}; }
    /// Locks (true) or unlocks the record's input fields.
    virtual void sperren(bool gesperrt) { }

    /// The status bar that tells when the user settings could not be loaded.
    void statusLeisteSetzen(platform::ui::StatusBar* leiste) { m_statusLeiste = leiste; }
    /// Builds the form from its design; it keeps its designed size, and the history's "H"
    /// stays above the frames.
    template <class U> void formEinrichten(U* ui)
    {
        ui->setupUi(this);
        statusLeisteSetzen(ui->StatusBar);
        historieEinrichten(ui->lstHistorie, ui->shpHistorie);
        setFixedSize(size());
        ui->lblHistory->raise();
    }
    /// `formEinrichten`, the standard event map and the history frame's events.
    template <class U> void standardEinrichten(U* ui, const QStringList& schnellsuche)
    {
        formEinrichten(ui);
        programmbasis::standardVerbinden(this, ui, msObjekt(), schnellsuche);
        programmbasis::historieVerbinden(this, ui, schnellsuche);
    }

    void historieEinrichten(platform::ui::ListBox* liste, platform::ui::Shape* marke);
    programmbasis::Historie& historie() const { return *m_historie; }
    virtual void historieErgänzen(const QString& eintrag);

private:
    Satzfragen m_fragen;
    platform::ui::StatusBar* m_statusLeiste = nullptr;
    std::unique_ptr<programmbasis::Historie> m_historie;
};

} // namespace pflegeform
