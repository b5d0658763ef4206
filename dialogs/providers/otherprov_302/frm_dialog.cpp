// SPDX-License-Identifier: GPL-3.0-or-later
// The billing workbench's main form: its start, the rights it applies, the start's parameters,
// the object dialog and its kept settings.
#include "dialogs/providers/otherprov_302/frm_dialog.h"

#include "dialogs/providers/otherprov_302/frm_dialog_p.h"
#include "dialogs/providers/otherprov_302/start_vorab.h"
#include "dialogs/providers/otherprov_302/steuerelement_neu.h"
#include "dialogs/shared/list_template/listen_werte.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/anmeldung_vorziehen.h"
#include "framework/dialog/beschaeftigt.h"
#include "framework/dialog/dialog_aufrufen.h"
#include "framework/dialog/dialog_start.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/nachricht_status.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sitzungs_werte.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/struktur_tabellen.h"
#include "framework/message/nachricht_neu_pruefen.h"
#include "framework/messagelist/nachrichten_aktionen.h"
#include "framework/messagelist/nachrichten_auftraege.h"
#include "framework/messagelist/nachrichten_liste.h"
#include "framework/messagelist/nachrichten_partner.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/mandanten_recht.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/frame.h"
#include "platform/ui/grid.h"
#include "platform/ui/hilfe.h"
#include "platform/ui/label.h"
#include "platform/ui/list_box.h"
#include "platform/ui/maus_filter.h"
#include "platform/ui/option_button.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/shape.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/text_box.h"
#include "platform/ui/toolbar.h"

namespace otherprov302
{

namespace V = framework::dialog::kalVORITesVorgabe;
namespace N = framework::messagelist::kalVORITesDialogNachrichten;
using namespace platform::ui;

namespace
{

// The start's first reads with arguments known ahead are asked on the start's thread while the
// form is built.
[[maybe_unused]] const bool startVorab = (D::StartFrageEintragen(startlisten::VorabFragen), true);

} // namespace

// Reads a right by name from the session and converts it to a boolean. If reading or converting
// fails, the error is reported and the right counts as not granted, so callers need no error
// handling of their own.
bool sitzungsRecht(const char* recht)
{
    try {
        return platform::automation::toBoolean(D::SitzungsEigenschaft(QString::fromUtf8(recht)));
    } catch (const AutomationError& fehler) {
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Recht ") + QString::fromUtf8(recht));
        return false;
    }
}

// Returns a session property only when it is a string. Other types are not converted but give an
// empty text, as does a failed read after its report, so callers cannot tell these cases from an
// empty property.
QString sitzungsText(const char* name)
{
    try {
        const Variant v = D::SitzungsEigenschaft(QString::fromUtf8(name));
        return v.isString() ? v.asString() : QString();
    } catch (const AutomationError& fehler) {
        framework::dialog::UnerwartetenFehlerMelden(
            fehler, QStringLiteral("Sitzungseigenschaft ") + QString::fromUtf8(name));
        return {};
    }
}

// Only builds controls and menus; reading from the session and applying rights wait for Form_Load.
frmDialog::frmDialog(QWidget* parent)
    : Form(parent)
{
    setObjectName(QStringLiteral("frmDialog"));
    aufbauen();
    menüsBauen();
}

frmDialog::~frmDialog() = default;

void frmDialog::Form_Load()
{
    // The whole load with its first search is the start: the user's rights are read once in it.
    const D::StartWerteBereich start;
    // The law set-up, the facility's providers and the first search use the reads asked ahead.
    const D::VorabAntwortenBereich vorab;
    // This limit stays in force when the user's settings cannot be read or hold too few elements;
    // otherwise setAppIni below replaces it.
    m_grenze = 50;
    grenzeAnzeigen(true);
    // When this returns false the load ends here: no law set-up, settings, rights or start
    // parameters follow.
    if (!V::DialogLaden(*this))
        return;
    GesetzesbereichEinrichten();
    cmdErweiterteSuche->click();
    // Missing settings do not stop the start: the error is reported, the status bar says so, and
    // the load goes on with the defaults.
    try {
        setAppIni(platform::automation::getProperty(
            D::Sitzung, QStringLiteral("BenutzerEinstellung"), {Variant(QStringLiteral("otherprov_302"))}));
    } catch (const AutomationError& fehler) {
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Benutzer-Einstellungen"));
        StatusBar->Panels(1)->setText(QStringLiteral("Benutzer-Einstellungen konnten nicht geladen werden!"));
    }
    rechteAnwenden();
    // Comes after the settings, because the parameters can start a search, which should already
    // work with the user's own hit limit.
    startParameterAnwenden();
    // Takes the first facility only if nothing before has selected one (index below 0) and the
    // session's client right covers all. A user with a restricted right keeps an empty selection.
    if (comKennung->ListCount() > 0 && comKennung->ListIndex() < 0
        && platform::automation::MandantenRechtLesen(sitzungsText("BerechtigungMandant")).alle) {
        comKennung->setListIndex(0);
        comKennung_Click();
    }
}

void frmDialog::Form_QueryUnload(int& cancel, int)
{
    // The unload routine wants a 16-bit reference, the form event an int, hence the local copy.
    // Its result replaces whatever cancel held before.
    qint16 abbrechen = 0;
    V::DialogEntladen(abbrechen);
    cancel = abbrechen;
}

void frmDialog::rechteAnwenden()
{
    // Each right is read once and then applied to its whole group of controls, so one group cannot
    // end up half visible through a read that fails midway.
    const bool ändern = sitzungsRecht("BerechtigungNachrichtÄndern");
    const bool termin = sitzungsRecht("BerechtigungTerminÄndern");
    cmdNachrichtNeu->setVisible(ändern);
    comNachrichtTyp->setVisible(ändern);
    cmdBegleitzettel->setVisible(ändern);
    cmdEtiketten->setVisible(ändern);
    cmdDateienZuRechnungen->setVisible(ändern);
    mnuBegleitzettelZurücksetzen->setVisible(ändern);
    // Of the eleven row-menu entries, 0, 7, 8 and 9 depend on the right to change messages, and 2,
    // 3 and 10 below on the right to change dates. Entries 1, 4, 5 and 6 are not touched here.
    for (int i : {0, 7, 8, 9})
        lblAuswahl[std::size_t(i)]->setVisible(ändern);
    for (int i : {2, 3, 10})
        lblAuswahl[std::size_t(i)]->setVisible(termin);
    cmdDateiNeuVersenden->setVisible(termin);
}

// Returns true silently, or shows the refusal and returns false, so a caller only has to stop on
// false. A right that cannot be read is refused too, after its error report.
bool frmDialog::rechtPrüfen(const char* recht)
{
    // Hidden controls are not the only guard: every action asks the session itself.
    if (sitzungsRecht(recht))
        return true;
    Meldung(QStringLiteral("Sie haben keine Berechtigung für diese Aktion!"), Knöpfe::Ausrufezeichen);
    return false;
}

// Turns the start's command text into selections in the form and then searches once. The order
// matters: the facility comes before the provider, because the facility's click reads the
// providers among which the second selection is made.
void frmDialog::startParameterAnwenden()
{
    const QString text = D::StartParameter;
    if (text.trimmed().isEmpty())
        return;
    const StartParameter p = StartParameterLesen(text);
    if (p.mitN) {
        // A key no entry carries selects the first entry; the placeholder the selection added
        // for it is taken out again.
        const auto wählen = [&p](ComboBox* combo) {
            framework::dialog::kalVORITesDialog::ComboSchlüsselAuswählen(combo, p.ik);
            if (combo->Text().contains(QStringLiteral("<nicht im Schlüsselverzeichnis enthalten>"))) {
                combo->RemoveItem(combo->ListIndex());
                // With the placeholder gone the combo may be empty; index -1 then leaves it
                // without a selection.
                combo->setListIndex(combo->ListCount() > 0 ? 0 : -1);
            }
        };
        // The selection runs the facility's click itself; only an unchanged one is run here, so
        // that the providers are read once.
        const int klicks = m_kennungKlicks;
        // If the counter stood at 3 and is 4 after the selection, the click has already run; if it
        // is still 3, the entry was selected before and the click is run by hand.
        wählen(comKennung);
        if (m_kennungKlicks == klicks)
            comKennung_Click();
        wählen(comLeistungserbringer);
        comLeistungserbringer_Click();
    }
    if (p.mitR)
        txtRechnungsNummerSuchen->setText(p.rechnungsNummer);
    if (!p.gesetzCode.isEmpty()) {
        // Qt does not let the checked button of an exclusive group be unchecked, so exclusivity is
        // lifted for the moment of clearing. The blocker keeps the clearing from being taken as a
        // choice of procedure.
        for (OptionButton* o : optGesetz) {
            const QSignalBlocker still(o);
            o->setAutoExclusive(false);
            o->setValue(false);
            o->setAutoExclusive(true);
        }
        // The blockers ended with the loop, so this selection sends its signals normally. A code
        // without a procedure gives a null pointer, and then no option stays selected.
        if (const Verfahren* v = VerfahrenZuCode(p.gesetzCode))
            optGesetz[std::size_t(v->index)]->setValue(true);
    }
    // Runs last, so that a single search sees facility, provider, invoice number and procedure
    // together.
    if (p.mitN || p.mitR || p.mitT)
        cmdNachrichtAktualisieren_Click();
}

void frmDialog::ObjektDialogStarten()
{
    D::StartModus = 0;
    platform::ui::Hilfe::setHilfeSeiteDialog(S("Dialoge\\Leistungserbringer für § 302.htm"));
    ObjektReloadReferenzen();
    // The object that ListeAuswählbarerObjekteÖffnen later calls; it has to be created before that
    // list is opened.
    D::DialogObjekt = D::ServerObjektErzeugen(QStringLiteral("Krankenhaus"));
}

void frmDialog::ObjektReloadReferenzen()
{
    // Derives the condition from the session's client right; an unreadable right goes in as an
    // empty text.
    txtVorgabe->setText(MandantBedingung(sitzungsText("BerechtigungMandant")));
}

void frmDialog::ListeAuswählbarerObjekteÖffnen(const QString& sVorgabe)
{
    // Opens the selection on the server object with the condition built from sVorgabe, sorted by
    // IK in descending order.
    platform::automation::callMethod(D::DialogObjekt,
        QStringLiteral("OpenRecordSet"),
        {startlisten::AuswahlBedingung(sVorgabe), Variant(QStringLiteral("IK DESC")), Variant(true)});
}

void frmDialog::KeinObjektMeldung()
{
    Meldung(QStringLiteral("Sie haben noch keinen Leistungserbringer ausgewählt!"), Knöpfe::Ausrufezeichen);
}

// Packs hit limit and search history into one array of texts, the counterpart to setAppIni, which
// reads them back by position.
Variant frmDialog::AppIni() const
{
    std::vector<Variant> e;
    for (const QString& t : EinstellungSchreiben(m_grenze, m_historie))
        e.emplace_back(t);
    return Variant(SafeArray::of(std::move(e)));
}

// Reads the settings by position: the first element is skipped, the second gives the hit limit,
// the rest are history entries. From "otherprov_302", "75", "4711" and an empty text, the limit is
// taken from "75" and the history gets "4711" alone.
void frmDialog::setAppIni(const Variant& wert)
{
    // Without an array reaching at least index 1 there is no limit to read; limit and history then
    // stay as they are and only the history marker turns grey.
    if (!wert.isArray() || wert.asArray().upperBound() < 1) {
        if (shpHistory)
            shpHistory->setFillColor(qint32(0xE0E0E0));
        return;
    }
    const SafeArray& a = wert.asArray();
    m_grenze = TrefferGrenzeAusEinstellung(text(a.at(a.lowerBound() + 1)));
    grenzeAnzeigen(false);
    QStringList historie;
    for (qint32 i = a.lowerBound() + 2; i <= a.upperBound(); ++i)
        if (!text(a.at(i)).isEmpty())
            historie << text(a.at(i));
    m_historie.Laden(historie);
    // Refills the list box and colours the marker from the set, so it must follow the loading of
    // the history.
    HistorieMarkeSetzen();
}

} // namespace otherprov302
