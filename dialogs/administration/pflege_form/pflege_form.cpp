// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/administration/pflege_form/pflege_form.h"

#include "dialogs/shared/programmbasis/datensatz_fragen.h"
#include "dialogs/shared/programmbasis/formular_ereignisse.h"
#include "dialogs/shared/programmbasis/historie.h"
#include "framework/dialog/dialog_start.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/meldung.h"
#include "platform/automation/object.h"
#include "platform/ui/status_bar.h"

namespace pflegeform
{

using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;

// Answers the framework's questions, notes and form events by passing them to shared helpers,
// together with the texts given at construction and the heading of the record. History and status
// bar stay null until the setup helpers of the header set them, so the settings and activation
// code works without them.
PflegeForm::PflegeForm(QWidget* parent, Satzfragen fragen)
    : Form(parent)
    , m_fragen(std::move(fragen))
{ }

PflegeForm::~PflegeForm() = default;

bool PflegeForm::ObjektLöschenMeldung()
{
    return programmbasis::DatensatzFrage(
        meldungsKopf(), m_fragen.löschenSatz, m_fragen.löschenFrage, m_fragen.löschenTitel);
}

bool PflegeForm::ObjektNichtSpeichernMeldung()
{
    return programmbasis::DatensatzFrage(
        meldungsKopf(), QStringLiteral(" nicht gespeichert."), m_fragen.verwerfenFrage, m_fragen.verwerfenTitel);
}

void PflegeForm::KeinObjektMeldung()
{
    framework::dialog::Meldung(m_fragen.keinObjekt);
}

void PflegeForm::prüfMeldung(const QString& text, const QString& titel) const
{
    // With no title given the object's name makes one: msObjekt() "X" gives "X prüfen".
    framework::dialog::Meldung(
        text, framework::dialog::Knöpfe::Kritisch, titel.isEmpty() ? msObjekt() + QStringLiteral(" prüfen") : titel);
}

void PflegeForm::ListeAuswählbarerObjekteÖffnen(const QString& sVorgabe)
{
    // A condition of blanks only goes out as Missing; any other is passed on untrimmed.
    platform::automation::callMethod(D::DialogObjekt,
        QStringLiteral("OpenRecordSet"),
        {sVorgabe.trimmed().isEmpty() ? Variant::missing() : Variant(sVorgabe), listenReihenfolge(), Variant(true)});
}

Variant PflegeForm::AppIni() const
{
    // Without a history the setting is an empty Variant, and setAppIni ignores what it is given.
    return m_historie ? m_historie->alsEinstellung(msObjekt()) : Variant();
}

void PflegeForm::setAppIni(const Variant& wert)
{
    if (m_historie)
        m_historie->ausEinstellung(wert);
}

void PflegeForm::Form_Load()
{
    V::DialogLaden(*this);
}

void PflegeForm::Form_Activate()
{
    if (m_statusLeiste)
        programmbasis::BenutzerEinstellungAnwenden(*this, *m_statusLeiste);
}

void PflegeForm::Form_QueryUnload(int& cancel, int)
{
    programmbasis::DialogEntladen(cancel);
}

void PflegeForm::historieEinrichten(platform::ui::ListBox* liste, platform::ui::Shape* marke)
{
    // A second call destroys the earlier history object and starts a new one.
    m_historie = std::make_unique<programmbasis::Historie>(liste, marke);
}

void PflegeForm::historieErgänzen(const QString& eintrag)
{
    // Precondition: historieEinrichten has run. A form without a history must not call this.
    m_historie->ergänzen(eintrag);
}

} // namespace pflegeform
