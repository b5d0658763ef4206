// SPDX-License-Identifier: GPL-3.0-or-later
// The message main-form template: contract, life cycle, toolbar, menus, save and delete.
#include "framework/message/mainform/nachrichten_vorlage.h"

#include "framework/base/konvertierung.h"
#include "framework/dialog/aendern_pruefung.h"
#include "framework/dialog/anmeldung_vorziehen.h"
#include "framework/dialog/dialog_aufrufen.h"
#include "framework/dialog/dialog_start.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/fenster.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/nachricht_status.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/speichern.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/dokumentation.h"
#include "framework/message/mainform/nachrichten_form_handler.h"
#include "framework/message/nachricht_allg.h"
#include "framework/messagelist/nachricht_loeschen.h"
#include "framework/messagelist/nachrichten_aktionen.h"
#include "framework/messagelist/nachrichten_auftraege.h"
#include "framework/messagelist/nachrichten_liste.h"
#include "framework/messagelist/nachrichten_partner.h"
#include "framework/messagelist/nachrichten_zellen.h"
#include "framework/messagelist/nachrichten_zustand.h"
#include "platform/automation/answers_ahead.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/aktion_verbinden.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/grid.h"
#include "platform/ui/hilfe.h"
#include "platform/ui/image.h"
#include "platform/ui/key_codes.h"
#include "platform/ui/label.h"
#include "platform/ui/named_control.h"
#include "platform/ui/option_button.h"
#include "platform/ui/rich_text_box.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/tab_control.h"
#include "platform/ui/text_box.h"
#include "platform/ui/text_viewer.h"
#include "platform/ui/toolbar.h"
#include "platform/ui/tree_view.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QEvent>
#include <QHash>
#include <QMenu>
#include <QRegularExpression>

#include <algorithm>
#include <map>

namespace framework::message::hauptform
{

using platform::automation::SafeArray;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace N = framework::message::KALVORITesDialogNachricht;
namespace Doku = framework::message::DokumentationDialogNachricht;
namespace H = framework::message::frmDialogNachricht;
namespace L = framework::messagelist::kalVORITesDialogNachrichten;
namespace A = framework::dialog::Antwort;
namespace K = framework::dialog::Knöpfe;
using platform::ui::CommandButton;
using platform::ui::Grid;

namespace
{

// Carries a message dialog from load to close. The constructor picks the program's values and
// registers the change checks, vorlageEinrichten connects the controls, and ObjektLesen and
// ObjektSchreiben move the message between the server object, the shared header N::Kopf and the
// form's fields. The button and toolbar handlers run the form's own checks first and then hand
// over to the dialog framework, the message functions or the message list. The mode and the header
// are namespace state, not members of the form, so the order in which they are set matters.
// Controls are found by name, because a dialog may lack many of them.
Variant jetzt()
{
    return Variant::date(platform::automation::toOADate(QDateTime::currentDateTime()));
}

const QString CRLF = QStringLiteral("\r\n");

/// Whether the server keeps a change of the message shown, asked before the user types: it
/// judges the stored message by the rule it saves by, so that a message of another client is
/// refused at once with the text the save would give. A new message, and a server that does not
/// know the question, leave it to the save.
bool ÄndernZulässig(framework::dialog::HauptForm& form)
{
    // The check is registered with the dialog framework and not with one form, so it can be asked
    // about a form that does not come from this template; such a form is let through.
    if (!dynamic_cast<NachrichtenVorlage*>(&form))
        return true;
    // A user who may only look is told so when he chooses the change, before he types.
    if (!N::ÄnderungsrechtVorhanden()) {
        framework::dialog::Meldung(QStringLiteral("Sie haben keine Berechtigung, Nachrichten zu ändern!"),
            K::NurOK | K::Ausrufezeichen,
            QStringLiteral("Nachricht ändern"));
        return false;
    }
    if (N::Kopf.Nummer <= 0)
        return true;
    // Only the way the call ends counts: returning normally means the change is allowed, and the
    // returned value is ignored. A refusal arrives as an AutomationError whose description is
    // shown to the user.
    try {
        platform::automation::Args args;
        args.name(QStringLiteral("Nummer"), Variant(N::Kopf.Nummer));
        // Without a dialog object a server object is created just for this question.
        platform::automation::invoke(
            D::DialogObjekt ? D::DialogObjekt : D::ServerObjektErzeugen(QStringLiteral("Nachricht")),
            QStringLiteral("ÄndernPrüfen"),
            platform::automation::InvokeKind::Method,
            args);
        return true;
    } catch (const platform::automation::AutomationError& fehler) {
        // This number has to be tested before the message is shown, or a server without
        // ÄndernPrüfen would block the change of stored messages altogether.
        if (fehler.number() == platform::automation::RuntimeError::MemberNotFound)
            return true;
        framework::dialog::Meldung(fehler.description(), K::Ausrufezeichen, QStringLiteral("Nachricht ändern"));
        return false;
    }
}

/// Whether the user may change messages at all: without the right the form offers no change.
bool ÄnderungsrechtDerForm(framework::dialog::HauptForm& form)
{
    // Forms outside the template keep their change, by the same rule as in ÄndernZulässig.
    return !dynamic_cast<NachrichtenVorlage*>(&form) || N::ÄnderungsrechtVorhanden();
}

/// What the user can type or choose in the form, one "name=value" per control, so that closing
/// a message opened for change tells a changed one from one only looked at. The list of the
/// bound messages is the server's, not the user's input.
QStringList eingabeStand(const QWidget* form)
{
    QStringList stand;
    // Two snapshots are compared as lists, so they are equal only when the same controls come in
    // the same order with the same values. A control added or removed in between counts as a
    // changed input.
    for (const QWidget* w : form->findChildren<QWidget*>()) {
        QString wert;
        // A locked box is left out completely, not recorded as empty. Locking or unlocking a box
        // between two snapshots therefore makes them differ, which is why the snapshot for the
        // comparison must be taken after the form is unlocked.
        if (auto* t = dynamic_cast<const platform::ui::TextBox*>(w); t && t->Locked())
            continue;
        else if (t)
            wert = t->Text();
        else if (auto* c = dynamic_cast<const platform::ui::ComboBox*>(w))
            wert = QString::number(c->ListIndex()) + QLatin1Char(';') + c->Text();
        else if (auto* k = dynamic_cast<const platform::ui::CheckBox*>(w))
            wert = QString::number(k->Value());
        else if (auto* o = dynamic_cast<const platform::ui::OptionButton*>(w))
            wert = o->Value() ? QStringLiteral("1") : QStringLiteral("0");
        else if (auto* r = dynamic_cast<const platform::ui::RichTextBox*>(w))
            wert = r->Text();
        else if (auto* g = dynamic_cast<const Grid*>(w); g && w->objectName() != QLatin1String("grdNachrichten")) {
            // The tab after each cell keeps the cell borders in the value: "1" and "23" give a
            // different text than "12" and "3", though the characters are the same.
            for (int zeile = 0; zeile < g->Rows(); ++zeile)
                for (int spalte = 0; spalte < g->Cols(); ++spalte)
                    wert += g->TextMatrix(zeile, spalte) + QLatin1Char('\t');
        } else
            continue;
        stand << w->objectName() + QLatin1Char('=') + wert;
    }
    return stand;
}

/// The form's input as the mode Ändern opened it.
QStringList& geöffneterStand()
{
    // One snapshot for the whole process, not one per form: ObjektÖffnen overwrites it each time a
    // message is opened for change.
    static QStringList stand;
    return stand;
}

/// Whether closing the form would lose input: a new message always, a message opened for
/// change once a value differs from what the change began with.
bool eingabenUngespeichert(const QWidget* form)
{
    if (V::Bearbeitungsmodus == V::Anlegen)
        return true;
    // The mode is tested first, so the walk over the controls is made only in Ändern. In the modes
    // for viewing and deleting nothing counts as unsaved.
    return V::Bearbeitungsmodus == V::Ändern && eingabeStand(form) != geöffneterStand();
}

} // namespace

// Takes the program's texts and types from the table of ProgrammWerteVon. A program the table does
// not know still gets a usable form with texts built from its name; its message type stays unset,
// and ObjektDialogStarten then leaves the type settings alone. MarkierteFelder starts as an array
// with just a Null in element 0, so that the functions taking the marks back find an array from
// the start.
NachrichtenVorlage::NachrichtenVorlage(const QString& programm, QWidget* parent)
    : Form(parent)
    , MarkierteFelder(SafeArray::of({Variant::null()}))
{
    V::ÄndernPrüfungSetzen(ÄndernZulässig);
    V::ÄnderungsrechtSetzen(ÄnderungsrechtDerForm);
    if (const ProgrammWerte* w = ProgrammWerteVon(programm))
        m_werte = *w;
    else {
        m_werte.programm = programm;
        m_werte.objekt = programm;
        m_werte.dialogName = programm + QStringLiteral(" pflegen");
        m_werte.keinObjektText = QStringLiteral("Sie haben keinen ") + programm + QStringLiteral(" ausgewählt!");
    }
}

NachrichtenVorlage::~NachrichtenVorlage() = default;

// Null in a dialog without the tab control; the callers test for it.
platform::ui::TabControl* NachrichtenVorlage::register_() const
{
    return steuer<platform::ui::TabControl>(QStringLiteral("sstBenutzer"));
}

Grid* NachrichtenVorlage::fehlerGridKK() const
{
    return steuer<Grid>(QStringLiteral("grdFehlerKK"));
}

bool NachrichtenVorlage::knopfDrücken(const QString& name)
{
    auto* knopf = steuer<CommandButton>(name);
    // isHidden() is true only for a button that was hidden itself. isVisible() would also be false
    // for a button on a page that is not in front, and such a button could then not be pressed
    // from here.
    if (!knopf || !knopf->isEnabled() || knopf->isHidden())
        return false;
    knopf->click();
    return true;
}

void NachrichtenVorlage::WerkzeugleisteAufbauen(platform::ui::Toolbar* leiste)
{
    if (!leiste)
        return;
    // Clearing first lets the bar be built again without doubling its buttons.
    leiste->ClearButtons();
    for (const WerkzeugKnopf& k : WerkzeugKnöpfe()) {
        // An entry without a key is a gap between groups of buttons. It gets no tooltip, and the
        // loop goes on to the next entry.
        if (k.schlüssel.isEmpty()) {
            leiste->AddButton(0, {}, {}, platform::ui::ToolbarButton::Placeholder);
            continue;
        }
        platform::ui::ToolbarButton* b = leiste->AddButton(0, k.schlüssel, {}, 0, Variant(k.bild));
        // Two texts "A" and "B" become the tooltip "A - B"; without texts the button keeps the
        // tooltip it was created with.
        if (!k.texte.isEmpty())
            b->setToolTipText(k.texte.join(QStringLiteral(" - ")));
    }
}

namespace
{

/// The controls and menus the template connects to when a dialog has them: most dialogs lack
/// many of them, and each name looked for on its own would walk the whole form.
QStringList vorlagenSteuerelemente()
{
    QStringList namen {QStringLiteral("cmdSuchen"),
        QStringLiteral("cmdSelektionLöschen"),
        QStringLiteral("cmdSelektieren"),
        QStringLiteral("cmdNeu"),
        QStringLiteral("cmdSchließen"),
        QStringLiteral("cmdRoutingÖffnen"),
        QStringLiteral("cmdStatusAnzeigeSchliessen"),
        QStringLiteral("cmdWartungseintrag"),
        QStringLiteral("cmdGebundeneTexteDrucken"),
        QStringLiteral("comKennung"),
        QStringLiteral("imgNotizVorhanden"),
        QStringLiteral("imgKeineNotiz"),
        QStringLiteral("lblHinweisText"),
        QStringLiteral("imgHinweisText"),
        QStringLiteral("txtBearbeitungsStatus"),
        QStringLiteral("txtSystemMeldungen"),
        QStringLiteral("txtGebundeneTexte"),
        QStringLiteral("chkTestnachricht"),
        QStringLiteral("mnuObjektAnlegen"),
        QStringLiteral("mnuObjektAnzeigen"),
        QStringLiteral("mnuObjektÄndern"),
        QStringLiteral("mnuObjektLöschen"),
        QStringLiteral("mnuObjektDrucken"),
        QStringLiteral("mnuObjektExportieren"),
        QStringLiteral("mnuBeenden"),
        QStringLiteral("mnuFelderLöschen"),
        QStringLiteral("mnuFalldatenEinfügen"),
        QStringLiteral("mnuBearbeitenRückgängig"),
        QStringLiteral("mnuPrüfen"),
        QStringLiteral("mnuPrüfungÜbergehen"),
        QStringLiteral("mnuFachverfahren"),
        QStringLiteral("mnuStatusAnzeige"),
        QStringLiteral("mnuHilfeInhalt"),
        QStringLiteral("mnuWartung"),
        QStringLiteral("grdFehler"),
        QStringLiteral("grdFehlerKK"),
        QStringLiteral("grdDateien"),
        QStringLiteral("grdNachrichten"),
        QStringLiteral("treSegmente"),
        QStringLiteral("txtNameKostenträger"),
        QStringLiteral("cmdFehlerÄndern"),
        QStringLiteral("cmdFehlerLöschen"),
        QStringLiteral("cmdFehlerÜbernehmen"),
        QStringLiteral("txtEmpfängerIK"),
        QStringLiteral("cmdEmpfängerAnzeigen"),
        QStringLiteral("txtAbsenderIK"),
        QStringLiteral("cmdAbsenderAnzeigen")};
    // The ranges are those of the loops in vorlageEinrichten that connect these control arrays:
    // four, three, five and ten elements. When an array grows there, its range belongs here too; a
    // name left out is still found, but costs a walk of its own.
    for (int i = 0; i <= 3; ++i)
        namen << platform::ui::arrayElementName(QStringLiteral("cmdRouting"), i);
    for (int i = 0; i <= 2; ++i)
        namen << platform::ui::arrayElementName(QStringLiteral("cmdBearbeitungsStatus"), i);
    for (int i = 0; i <= 4; ++i)
        namen << platform::ui::arrayElementName(QStringLiteral("cmdRoutingAnzeigen"), i);
    for (int i = 0; i <= 9; ++i)
        namen << platform::ui::arrayElementName(QStringLiteral("mnuEditiere"), i);
    return namen;
}

/// The tab stoppers at the page ends (txtTabStopper0 … 3), looked for in one walk.
QObjectList tabStopper(const QObject* form)
{
    // The stoppers carry their number directly behind the name, unlike the elements of a control
    // array, so arrayElementName does not fit them.
    QStringList namen;
    for (int i = 0; i <= 3; ++i)
        namen << QStringLiteral("txtTabStopper") + QString::number(i);
    return platform::ui::findControls(form, namen);
}

} // namespace

void NachrichtenVorlage::vorlageEinrichten()
{
    // From here on the controls get their handlers. This has to run once per form, after the
    // controls exist: the connections are made with lambdas, which Qt does not recognise as
    // duplicates, so a second run would let one click act twice.
    setKeyPreview(true);
    auto* leiste = steuer<platform::ui::Toolbar>(QStringLiteral("ToolObjekt"));
    WerkzeugleisteAufbauen(leiste);
    // After the toolbar's buttons are added: each added control makes the form's missing names
    // unknown again.
    platform::ui::findControls(this, vorlagenSteuerelemente() + FehlerFelder());
    if (leiste)
        connect(leiste, &platform::ui::Toolbar::ButtonClick, this, [this](platform::ui::ToolbarButton* knopf) {
            ToolObjekt_ButtonClick(knopf->Key());
        });
    // This helper and the next one pass over a name the dialog does not have. That lets one list
    // of connections serve dialogs with very different controls.
    auto knopf = [this](const QString& name, auto&& aktion) {
        if (auto* k = steuer<CommandButton>(name))
            connect(k, &CommandButton::Click, this, aktion);
    };
    auto menü = [this](const QString& name, auto&& aktion) {
        if (auto* a = platform::ui::findNamedControl<QAction>(this, name))
            platform::ui::AktionVerbinden(a, this, aktion);
    };
    knopf(QStringLiteral("cmdSuchen"), [] { V::SucheAusführen(); });
    knopf(QStringLiteral("cmdSelektionLöschen"), [] { V::SucheZurücksetzen(); });
    knopf(QStringLiteral("cmdSelektieren"), [] { V::VorgabeBearbeiten(); });
    knopf(QStringLiteral("cmdNeu"), [this] { cmdNeu_Click(); });
    knopf(QStringLiteral("cmdSchließen"), [] { V::DialogSchließen(); });
    knopf(QStringLiteral("cmdRoutingÖffnen"), [this] { cmdRoutingÖffnen_Click(); });
    knopf(QStringLiteral("cmdStatusAnzeigeSchliessen"), [] { N::SteuerungsinformationenUmschalten(); });
    knopf(QStringLiteral("cmdWartungseintrag"),
        [this] { D::DialogAufrufen(QStringLiteral("Wartungseintrag"), 0, m_werte.wartungKürzel); });
    knopf(QStringLiteral("cmdGebundeneTexteDrucken"), [this] {
        auto* dateien = steuer<Grid>(QStringLiteral("grdDateien"));
        if (!dateien || !EreignisseAktiv)
            return;
        const int zeile = dateien->Row();
        // The grid's row is used directly as the index into the dispatch units. A row past the
        // last unit, such as row 3 with an upper bound of 2, prints nothing instead of reading
        // outside the array.
        if (N::VersandEinheitenKopie.isArray() && zeile <= N::VersandEinheitenKopie.asArray().upperBound())
            N::GebundeneTexteAusgeben(N::VersandEinheitenKopie.asArray().at(zeile));
    });
    for (int i = 0; i <= 3; ++i)
        knopf(platform::ui::arrayElementName(QStringLiteral("cmdRouting"), i), [this, i] { cmdRouting_Click(i); });
    for (int i = 0; i <= 2; ++i)
        knopf(platform::ui::arrayElementName(QStringLiteral("cmdBearbeitungsStatus"), i),
            [this, i] { cmdBearbeitungsStatus_Click(i); });
    if (auto* k = steuer<platform::ui::ComboBox>(QStringLiteral("comKennung")))
        connect(k, &platform::ui::ComboBox::Click, this, [this] { comKennung_Click(); });
    for (const char* bild : {"imgNotizVorhanden", "imgKeineNotiz"})
        if (auto* b = steuer<platform::ui::Image>(QString::fromUtf8(bild)))
            connect(b, &platform::ui::Image::Click, this, [this] {
                // A message being created has no stored note yet, so the click does nothing in
                // that mode.
                if (V::Bearbeitungsmodus != V::Anlegen)
                    BearbeitungsStatusZeigen();
            });
    if (auto* b = steuer<platform::ui::Image>(QStringLiteral("imgNotizVorhanden")))
        connect(b, &platform::ui::Image::DblClick, this, [this] {
            if (V::Bearbeitungsmodus == V::Anlegen)
                return;
            // The note holds health data: it goes to the program's own viewer, never to a file.
            platform::ui::showText(QStringLiteral("Notiz zur Nachricht"),
                L::BearbeitungsHinweisText(Variant(SafeArray::of({Variant::null(),
                    Variant(N::Kopf.BearbeitungsStatus),
                    Variant(N::Kopf.HinweisText),
                    Variant(N::Kopf.SystemHinweis)}))));
            // The click handler of the same image may have opened the frame just before; it is put
            // away because the viewer shows the note now.
            if (auto* rahmen = steuer<QWidget>(QStringLiteral("frmBearbeitungsStatus")))
                rahmen->setVisible(false);
        });
    // The hover text of the note images covers the previous-system display while it shows.
    auto vorsystemZeigen = [this](bool an) {
        // The mode decides which control shows the previous system: the combo box while creating
        // or changing, the label otherwise. The label comes back only when it has a caption, so
        // that no empty field appears after the hover text goes.
        const bool bearbeiten = V::Bearbeitungsmodus == V::Anlegen || V::Bearbeitungsmodus == V::Ändern;
        auto* combo = steuer<QWidget>(QStringLiteral("cmbVorsystem"));
        auto* label = steuer<platform::ui::Label>(QStringLiteral("lblVorsystem"));
        if (bearbeiten && combo)
            combo->setVisible(an);
        else if (!bearbeiten && label)
            label->setVisible(an && !label->Caption().isEmpty());
    };
    for (const char* bild : {"imgNotizVorhanden", "imgKeineNotiz"})
        if (auto* b = steuer<platform::ui::Image>(QString::fromUtf8(bild)))
            connect(b, &platform::ui::Image::MouseMove, this, [this, vorsystemZeigen](int, int, int, int) {
                auto* notiz = steuer<platform::ui::TextBox>(QStringLiteral("txtBearbeitungsStatus"));
                auto* hinweis = steuer<platform::ui::Label>(QStringLiteral("lblHinweisText"));
                // A blank note gives no hover text, and the previous-system display stays where it
                // is.
                if (!notiz || !hinweis || notiz->Text().trimmed().isEmpty())
                    return;
                hinweis->setCaption(notiz->Text());
                hinweis->setVisible(true);
                vorsystemZeigen(false);
            });
    // No leave event is used. The hover text ends when the mouse moves over the text itself or
    // over imgHinweisText, and the control it covered is then shown again according to the mode.
    auto hinweisEnde = [this, vorsystemZeigen] {
        if (auto* hinweis = steuer<platform::ui::Label>(QStringLiteral("lblHinweisText")))
            hinweis->setVisible(false);
        vorsystemZeigen(true);
    };
    if (auto* l = steuer<platform::ui::Label>(QStringLiteral("lblHinweisText")))
        connect(l, &platform::ui::Label::MouseMove, this, [hinweisEnde](int, int, int, int) { hinweisEnde(); });
    if (auto* b = steuer<platform::ui::Image>(QStringLiteral("imgHinweisText")))
        connect(b, &platform::ui::Image::MouseMove, this, [hinweisEnde](int, int, int, int) { hinweisEnde(); });

    // Notes and bound texts hold health data: they are shown in the program's own viewer and
    // never written to a shared temporary file.
    for (const auto& [name, titel] : {std::pair {"txtBearbeitungsStatus", "HinweisText"},
             std::pair {"txtSystemMeldungen", "SystemHinweis"},
             std::pair {"txtGebundeneTexte", "Gebundene Texte"}})
        if (auto* t = steuer<platform::ui::TextBox>(QString::fromUtf8(name)))
            connect(t, &platform::ui::TextBox::DblClick, this, [this, t, titel = QString::fromUtf8(titel)] {
                // For the bound texts the focus goes to the tab control. The two note boxes belong
                // to the status frame, which is hidden before the viewer opens.
                if (auto* r = register_(); r && t->objectName() == QLatin1String("txtGebundeneTexte"))
                    r->setFocus();
                else if (auto* rahmen = steuer<QWidget>(QStringLiteral("frmBearbeitungsStatus")))
                    rahmen->setVisible(false);
                platform::ui::showText(titel, t->Text());
            });
    // The bound texts are the server's: shown, viewed and printed, never typed into.
    if (auto* t = steuer<platform::ui::TextBox>(QStringLiteral("txtGebundeneTexte")))
        t->setLocked(true);
    if (auto* c = steuer<platform::ui::CheckBox>(QStringLiteral("chkTestnachricht")))
        connect(c, &platform::ui::CheckBox::Click, this, [c] { N::TestFarbeSetzen(c); });

    // Menus of the object and edit menus.
    menü(QStringLiteral("mnuObjektAnlegen"), [] {
        // The mode comes first and the data of the new message after it, the same order as in
        // ToolObjekt_ButtonClick, where DatenNeueNachricht runs once the action has switched to
        // Anlegen.
        V::ModusAnlegenSetzen();
        N::DatenNeueNachricht();
    });
    menü(QStringLiteral("mnuObjektAnzeigen"), [] { V::ModusAnzeigenSetzen(); });
    menü(QStringLiteral("mnuObjektÄndern"), [] {
        // The status is judged before the mode changes, so a message that may not be changed stays
        // in the mode it is shown in. The toolbar has the same gate for its key.
        if (N::NachrichtÄnderbar(N::Kopf.NachrichtStatus))
            V::ModusÄndernSetzen();
    });
    menü(QStringLiteral("mnuObjektLöschen"), [] { V::ModusLöschenSetzen(); });
    menü(QStringLiteral("mnuObjektDrucken"), [] { N::NachrichtenformulareDrucken(); });
    menü(QStringLiteral("mnuObjektExportieren"), [] { V::ObjektExportieren(); });
    menü(QStringLiteral("mnuBeenden"), [] { V::DialogSchließen(); });
    menü(QStringLiteral("mnuFelderLöschen"), [this] {
        // The fields are reset first and the case data put in afterwards; the other way round the
        // reset would run over the data just inserted.
        ObjektInitialisieren();
        FalldatenEinfügen();
    });
    menü(QStringLiteral("mnuFalldatenEinfügen"), [this] { FalldatenEinfügen(); });
    menü(QStringLiteral("mnuBearbeitenRückgängig"), [] {
        V::ÄnderungenVerwerfen();
        // Discarding can end the change mode. Only when the form is still in it is the status set
        // again, as ObjektÖffnen does on entering the mode.
        if (V::Bearbeitungsmodus == V::Ändern)
            N::StatusVerändertSetzen();
    });
    menü(QStringLiteral("mnuPrüfen"), [this] {
        if (PflichtfelderPrüfen() && RechnungsbetragPrüfen())
            ObjektPrüfenExtern(false, false);
    });
    menü(QStringLiteral("mnuPrüfungÜbergehen"), [this] {
        // Skipping the check does not skip the required fields. Only the check of the invoice
        // amount, which mnuPrüfen makes, is left out here.
        if (PflichtfelderPrüfen())
            ObjektPrüfenExtern(true, false);
    });
    menü(QStringLiteral("mnuFachverfahren"), [this] {
        if (!RechnungsbetragPrüfen())
            return;
        bool still = false;
        N::FachverfahrenAusführen(N::Kopf.Segmente, still);
    });
    menü(QStringLiteral("mnuStatusAnzeige"), [] { N::SteuerungsinformationenUmschalten(); });
    menü(QStringLiteral("mnuHilfeInhalt"), [] { V::HilfeAnzeigen(); });
    // This is a submenu and not an action, so the helper above does not find it. The marking runs
    // on aboutToShow, so it is in place when the entries appear.
    if (auto* wartung = platform::ui::findNamedControl<QMenu>(this, QStringLiteral("mnuWartung")))
        connect(wartung, &QMenu::aboutToShow, this, [] { Doku::AbweichungMarkieren(); });
    for (int i = 0; i <= 9; ++i)
        menü(platform::ui::arrayElementName(QStringLiteral("mnuEditiere"), i), [i] { Doku::TextansichtZeigen(i); });

    // The error grids, the message page.
    if (auto* g = steuer<Grid>(QStringLiteral("grdFehler")))
        connect(g, &Grid::DblClick, this, [this] { grdFehler_DblClick(); });
    if (auto* g = fehlerGridKK())
        connect(g, &Grid::DblClick, this, [this] { grdFehlerKK_DblClick(); });
    if (auto* r = register_())
        connect(r, &platform::ui::TabControl::Click, this, [this](int) {
            // Additional information is loaded on a change of page and not while the message is
            // read. The tab order has to be set anew as well, because each page has its own first
            // control.
            N::ZusatzinformationenLaden(N::GebundeneNachrichten);
            ReiterEinstiegSetzen();
        });
    if (auto* g = steuer<Grid>(QStringLiteral("grdDateien"))) {
        connect(g, &Grid::Click, this, [this, g] {
            // EreignisseAktiv is false while ObjektLesen fills the fields. Grid events raised by
            // the program in that time must not be taken for the user's clicks.
            if (EreignisseAktiv)
                N::GebundeneTexteAnzeigen(N::VersandEinheitenKopie, g->Row());
        });
        connect(g, &Grid::DblClick, this, [this, g] {
            if (EreignisseAktiv)
                N::DateiDialogÖffnen(g);
        });
    }
    if (auto* g = steuer<Grid>(QStringLiteral("grdNachrichten"))) {
        connect(g, &Grid::DblClick, this, [g] {
            if (V::Bearbeitungsmodus == V::Anzeigen)
                L::AusgewählteNachrichtÖffnen(g);
        });
        connect(g, &Grid::KeyDown, this, [g](int& taste, int) {
            // The Delete key hands the grid to the list's own deletion, which works on the bound
            // message chosen there and not on the message in the form.
            if (taste == platform::ui::KeyCode::Delete)
                L::NachrichtLöschen(g);
        });
    }
    if (auto* t = steuer<platform::ui::TreeView>(QStringLiteral("treSegmente")))
        connect(t, &platform::ui::TreeView::DblClick, this, [this] {
            if (auto* r = register_())
                r->setFocus();
            Doku::TextansichtNachricht();
        });
    if (auto* t = steuer<platform::ui::TextBox>(QStringLiteral("txtNameKostenträger")))
        connect(t, &platform::ui::TextBox::KeyPress, this, [this](int& taste) {
            // Return starts the lookup; other keys just edit the text.
            if (taste == platform::ui::KeyCode::Return)
                txtNameKostenträger_Enter();
        });
    knopf(QStringLiteral("cmdFehlerÄndern"), [this] { FehlerÄndern(); });
    knopf(QStringLiteral("cmdFehlerLöschen"), [this] { FehlerLöschen(); });
    knopf(QStringLiteral("cmdFehlerÜbernehmen"), [this] { FehlerÜbernehmen(); });
    // Index 4 is read without a further test, so fehlerFelder has to return either an empty list
    // or at least five boxes.
    if (const auto felder = fehlerFelder(); !felder.isEmpty())
        for (int i : {0, 3, 4})
            connect(felder[i], &platform::ui::TextBox::Change, this, [this] { FehlerKnöpfeSetzen(); });
    for (int i = 0; i <= 4; ++i)
        knopf(platform::ui::arrayElementName(QStringLiteral("cmdRoutingAnzeigen"), i),
            [this, i] { cmdRoutingAnzeigen_Click(i); });
    if (auto* empfänger = steuer<platform::ui::TextBox>(QStringLiteral("txtEmpfängerIK"))) {
        knopf(QStringLiteral("cmdEmpfängerAnzeigen"), [empfänger] { PartnerAnzeigen(empfänger->Text()); });
        connect(empfänger, &platform::ui::TextBox::Change, this, [this, empfänger] {
            // This runs on each change of the text. KrankenkassenNameLesen returns an empty name
            // for anything but nine digits, so while "1234" is being typed the name stays blank
            // and no lookup is made; the ninth digit brings the name.
            if (auto* name = steuer<platform::ui::TextBox>(QStringLiteral("txtNameKostenträger")))
                name->setText(KrankenkassenNameLesen(empfänger->Text()));
        });
        connect(empfänger, &platform::ui::TextBox::KeyPress, this, [this, empfänger](int& taste) {
            auto* name = steuer<platform::ui::TextBox>(QStringLiteral("txtNameKostenträger"));
            // Without a name box, or with a blank IK, Return has nothing to look up.
            if (taste != platform::ui::KeyCode::Return || !name || empfänger->Text().trimmed().isEmpty())
                return;
            // The IK is written into the name box because the lookup starts from there; in this
            // way Return in either box takes the same path.
            name->setText(empfänger->Text());
            txtNameKostenträger_Enter();
        });
    }
    if (auto* absender = steuer<platform::ui::TextBox>(QStringLiteral("txtAbsenderIK")))
        knopf(QStringLiteral("cmdAbsenderAnzeigen"), [absender] { PartnerAnzeigen(absender->Text()); });
    fokusSeitenVerbinden();
}

void NachrichtenVorlage::ReiterEinstiegSetzen()
{
    // Moves the tab strip in Qt's focus chain to just before the first control of the page in
    // front, so that Tab leads from the strip into that page. It runs again on each page change. A
    // dialog that names no first controls keeps its tab order as it is.
    const QStringList einstiege = ReiterEinstiege();
    auto* r = register_();
    if (einstiege.isEmpty() || !r)
        return;
    QWidget* leiste = r->tabBar();
    QWidget* fenster = window();
    // Only controls that take the focus by Tab themselves (not through a proxy, as the tab
    // control does through its strip) can be placed against in the tab order.
    const auto tabFähig = [leiste](const QWidget* w) {
        return w != leiste && !leiste->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy();
    };
    // The list is indexed by page. With two names, page 2 has no entry (2 < 2 is false); it is
    // treated like a page with an empty name or a control not found, and the strip goes to the end
    // of the tab order.
    const int seite = r->Tab();
    QWidget* ziel = seite >= 0 && seite < einstiege.size() && !einstiege.at(seite).isEmpty()
        ? steuer<QWidget>(einstiege.at(seite))
        : nullptr;
    if (ziel) {
        // The strip takes the place just before the page's first control.
        QWidget* davor = ziel->previousInFocusChain();
        // Walks back to the nearest control that can serve as an anchor. The focus chain is a ring
        // through the window, so the window marks its start, and meeting the strip means it
        // already stands in the right place.
        while (davor && davor != fenster && davor != leiste && !tabFähig(davor))
            davor = davor->previousInFocusChain();
        if (davor == leiste)
            return;
        // setTabOrder places its second argument behind the first. With a predecessor the strip is
        // moved behind it, which is directly before the target. With none, the target is the first
        // control of the window and is itself placed behind the strip.
        if (davor && davor != fenster)
            QWidget::setTabOrder(davor, leiste);
        else
            QWidget::setTabOrder(leiste, ziel);
        // Without this return the code below would move the strip to the end again.
        return;
    }
    // Last in the form's tab order.
    QWidget* letztes = nullptr;
    // One round of the ring, ended by the window. Each suitable control replaces the one before,
    // so the last one remains.
    for (QWidget* w = fenster->nextInFocusChain(); w && w != fenster; w = w->nextInFocusChain())
        if (tabFähig(w))
            letztes = w;
    if (letztes)
        QWidget::setTabOrder(letztes, leiste);
}

void NachrichtenVorlage::fokusSeitenVerbinden()
{
    // Builds the table from control to tab page and then watches the focus, so that a control
    // reached by Tab or by code on a page at the back brings its page to the front.
    m_fokusSeiten.clear();
    // The tab stoppers at the page ends bring their page to the front.
    auto seiten = FokusSeiten();
    // The stoppers are put ahead of the dialog's own entries, and the focus handler takes the
    // first match.
    for (int i = 0; i <= 3; ++i)
        seiten.prepend({QStringLiteral("txtTabStopper") + QString::number(i), i});
    // One pass over the form's controls: most names of the table are absent from a given dialog,
    // and looking each up on its own searched the whole form again and again.
    // The elements of each control array ("txtFeld_3") are gathered in the same pass, by index.
    QHash<QString, QWidget*> nachName;
    QHash<QString, std::map<int, QWidget*>> felder;
    for (QWidget* w : findChildren<QWidget*>()) {
        const QString name = w->objectName();
        // When a name occurs twice, the first control found keeps it; later ones are not entered,
        // neither alone nor in an array.
        if (name.isEmpty() || nachName.contains(name))
            continue;
        nachName.insert(name, w);
        const qsizetype strich = name.lastIndexOf(QLatin1Char('_'));
        bool zahl = false;
        // For "txtFeld_3" the underscore is at position 7, the rest "3" gives index 3, and the
        // array name is "txtFeld". A name that starts with its only underscore has no array name
        // and gets -1.
        const int index = strich > 0 ? QStringView(name).mid(strich + 1).toInt(&zahl) : -1;
        // Building the name again from its parts must give the same name. This keeps out spellings
        // such as "txtFeld_03", whose number would also be read as 3.
        if (zahl && index >= 0 && index < 50 && platform::ui::arrayElementName(name.left(strich), index) == name)
            felder[name.left(strich)].emplace(index, w);
    }
    for (const auto& [name, seite] : std::as_const(seiten)) {
        // A name without index stands for the whole control array.
        if (QWidget* w = nachName.value(name))
            m_fokusSeiten << std::pair {w, seite};
        // The same table entry may match a single control, an array or both. The elements of an
        // array come in ascending index, because they are kept in a std::map.
        const auto feld = felder.constFind(name);
        if (feld != felder.cend())
            for (const auto& [index, w] : *feld)
                m_fokusSeiten << std::pair {w, seite};
    }
    // With no control to watch, the form does not listen to the focus at all.
    if (m_fokusSeiten.isEmpty())
        return;
    // A control's focus may land on an inner widget (the edit line of a text box).
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* neu) {
        // The signal belongs to the whole application. The new widget is null when the focus
        // leaves the program, and focus in other windows runs through the loop without a match.
        if (!neu)
            return;
        for (const auto& [w, seite] : std::as_const(m_fokusSeiten))
            if (w == neu || w->isAncestorOf(neu)) {
                // The page is set only when another one is in front, so moving between the fields
                // of one page causes no page change with its loading and tab order.
                if (auto* r = register_(); r && r->Tab() != seite)
                    r->setTab(seite);
                return;
            }
    });
}

// --- Start and end -----------------------------------------------------------------------

void NachrichtenVorlage::Form_Load()
{
    if (!m_werte.fenstertitel.isEmpty())
        setWindowTitle(m_werte.fenstertitel);
    // A refused start leaves m_gestartet false, and Form_QueryUnload goes by that to close the
    // form without a question.
    if (!V::DialogLaden(*this))
        return;
    m_gestartet = true;
    if (auto* r = register_())
        r->setTab(0);
    if (V::Bearbeitungsmodus == V::Anlegen) {
        // Only a new message is prefilled; one that was read keeps its own values.
        FalldatenEinfügen();
        const QString jahr = QString::number(QDate::currentDate().year());
        // The ICD and OPS catalogues appear by year, so a new message starts with the current year
        // as its version. Dialogs without these boxes are passed over.
        for (const char* name : {"txtVersionICD", "txtVersionOPS"})
            if (auto* t = steuer<platform::ui::TextBox>(QString::fromUtf8(name)))
                t->setText(jahr);
    }
}

void NachrichtenVorlage::Form_Activate()
{
    // Set again on each activation, so that a title changed in the meantime does not stay.
    if (!m_werte.fenstertitel.isEmpty())
        setWindowTitle(m_werte.fenstertitel);
}

void NachrichtenVorlage::Form_QueryUnload(int& cancel, int)
{
    // A form whose start was refused (the dialog runs already and was brought to the front, the
    // login failed) holds no message to ask about: it closes without a question, and what the
    // start set up is undone as at every close.
    if (!m_gestartet) {
        D::DialogAbschließen();
        D::LogoEntladen();
        D::EinzelInstanzFreigeben();
        return;
    }
    // One question at most: typed changes are asked about (to discard them closes the message
    // as it was); an unchecked message its user could change is warned about; a user who may
    // only look is asked nothing.
    const bool ungespeichert = eingabenUngespeichert(this);
    const bool warnen = !ungespeichert && N::ÄnderungsrechtVorhanden();
    // DialogEntladen takes the flag as qint16, the form's event as int, hence the local value that
    // is copied back at the end. Any value but 0 keeps the form open.
    qint16 abbrechen = 0;
    // Without the number the warning is given for the status "R" alone.
    V::DialogEntladen(abbrechen,
        Variant(warnen ? N::Kopf.NachrichtStatus : QString()),
        SchließenWarntBeiVerändert() ? Variant(N::Kopf.Nummer) : Variant());
    cancel = abbrechen;
}

void NachrichtenVorlage::StartVorabLesen(const QString& programm)
{
    // Works from the program's name alone and does not touch m_werte. For a program without a
    // table entry the type is passed empty.
    const ProgrammWerte* w = ProgrammWerteVon(programm);
    N::KopfVorabLesen(w ? w->nachrichtenTyp : QString());
}

void NachrichtenVorlage::LadeVorabLesen(const QString& routingGesetz)
{
    // Leaves a function that is given the start's session and installation values, so its
    // questions go out with the start. The law is captured by value, because the caller's
    // reference may be gone by then.
    D::StartFrageEintragen([routingGesetz](const D::VorabStart& start) {
        // The client rights are read ahead only when the installation has a user area stored as
        // text; the previous systems are read ahead in either case.
        const auto bereich = start.installationsWerte.constFind(QStringLiteral("NutzerBereich"));
        if (bereich != start.installationsWerte.constEnd() && bereich->isString())
            L::MandantenBerechtigungVorabLesen(start.sitzung, bereich->asString());
        L::VorsystemeVorabLesen(start.sitzung);
        if (!routingGesetz.isEmpty())
            platform::automation::answersahead::ask(
                start.sitzung, QStringLiteral("dbGesetzesVorlage"), {Variant(routingGesetz)});
    });
}

void NachrichtenVorlage::SucheVorabLesen(bool nummerVorDemStand)
{
    N::SucheVorabLesen(nummerVorDemStand);
}

void NachrichtenVorlage::ObjektDialogStarten()
{
    // These values are shared by the message functions. The variant number set here is what
    // NachrichtKopfVorbelegen and ObjektSchreiben later write into a new message. A program
    // without a type leaves the values as they were.
    if (!m_werte.nachrichtenTyp.isEmpty()) {
        N::EigeneNachrichtenKennung = m_werte.nachrichtenTyp;
        N::EigeneNachrichtenTypVariante = N::NachrichtenTypVarianteNummer(m_werte.nachrichtenTyp);
        N::GeprüfteVariante = m_werte.nachrichtenTyp;
    }
    platform::ui::Hilfe::setHilfeSeiteDialog(m_werte.hilfeSeite);
    if (!m_werte.hilfeTyp.isEmpty())
        platform::ui::Hilfe::setHilfeSeiteDurchführungshinweise(
            QStringLiteral("Nachrichtendialoge\\NachrichtenTypen\\") + m_werte.hilfeTyp + QStringLiteral(".htm"));
    // Comes after the type values, so that the set-up finds those of this program and not of a
    // dialog opened before.
    N::DialogEinrichten();
}

QString NachrichtenVorlage::ObjektVorgabeUnsichtbar()
{
    // For the start number 17 the condition reads "Nummer = 17".
    return QStringLiteral("Nummer = ") + QString::number(N::StartNachrichtNummer);
}

void NachrichtenVorlage::ListeAuswählbarerObjekteÖffnen(const QString& sVorgabe)
{
    N::NachrichtenÖffnen(Variant(sVorgabe));
}

bool NachrichtenVorlage::ObjektLöschenMeldung()
{
    return N::LöschenBestätigen();
}

bool NachrichtenVorlage::ObjektNichtSpeichernMeldung()
{
    // A message opened for change and left as it was has nothing to discard.
    return !eingabenUngespeichert(this) || N::VerwerfenBestätigen();
}

void NachrichtenVorlage::ObjektReloadReferenzen()
{
    N::ReferenzenNeuLaden();
}

void NachrichtenVorlage::KeinObjektMeldung()
{
    framework::dialog::Meldung(m_werte.keinObjektText, K::NurOK);
}

bool NachrichtenVorlage::ObjektLöschen()
{
    // True asks the caller to delete physically. False covers the remaining cases: no stored
    // message, a question answered with Nein, or a logical deletion already carried out.
    return H::ObjektLöschen();
}

void NachrichtenVorlage::NachrichtenDialogInitialisieren()
{
    if (auto* g = steuer<Grid>(QStringLiteral("grdNachrichten")))
        L::NachrichtenListeEinrichten(g, 1);
}

void NachrichtenVorlage::ObjektÖffnen()
{
    // Prepares the form for typing: status, unlocked fields, error area, and last the snapshot of
    // the input. The grid of bound messages and the tab stoppers are disabled for the time of the
    // change.
    N::StatusVerändertSetzen();
    FormularSperren(false);
    fehlerBereichSetzen(true);
    if (auto* g = steuer<Grid>(QStringLiteral("grdNachrichten")))
        g->setEnabled(false);
    // A disabled stopper cannot take the focus, so Tab does not reach it and it does not turn the
    // page. Names the dialog lacks fail the cast and are skipped.
    for (QObject* o : tabStopper(this))
        if (auto* t = qobject_cast<QWidget*>(o))
            t->setEnabled(false);
    // The combo box is shown only when it has entries to choose from.
    if (auto* c = steuer<platform::ui::ComboBox>(QStringLiteral("cmbVorsystem")); c && c->count() > 0)
        c->setVisible(true);
    // Has to stay the last step. What the opening itself changes, and the boxes that have just
    // been unlocked, are then part of the starting state and are not taken for the user's input.
    geöffneterStand() = eingabeStand(this);
}

void NachrichtenVorlage::ObjektSchließen()
{
    // Takes back the locks of ObjektÖffnen. The snapshot is left standing, since it is compared
    // only in the mode Ändern and replaced at the next opening.
    FormularSperren(true);
    fehlerBereichSetzen(false);
    if (auto* g = steuer<Grid>(QStringLiteral("grdNachrichten")))
        g->setEnabled(true);
    for (QObject* o : tabStopper(this))
        if (auto* t = qobject_cast<QWidget*>(o))
            t->setEnabled(true);
}

void NachrichtenVorlage::ObjektPrüfenExtern(bool bPrüfungÜbergehen, bool bFachverfahren)
{
    // Passes the form's own marks and its insurer error grid; the grid is null in dialogs without
    // one.
    H::ObjektPrüfenExtern(MarkierteFelder, fehlerGridKK(), bPrüfungÜbergehen, bFachverfahren);
}

void NachrichtenVorlage::cmdRoutingÖffnen_Click()
{
    // The labels before the frame opens, so that no call to the server runs while it is shown.
    RoutingBereitstellen();
    N::RoutingRahmenUmschalten();
}

// --- Read and write ----------------------------------------------------------------------

void NachrichtenVorlage::ObjektLesen()
{
    // Resetting first keeps values of the message shown before from staying in fields that the
    // next one leaves empty.
    ObjektInitialisieren();
    auto* kennung = steuer<platform::ui::ComboBox>(QStringLiteral("comKennung"));
    // The entry chosen in comKennung carries the message number as its item data. With no entry
    // chosen, or a number of 0 or less, the number of the server object is used instead.
    qint32 nummer = kennung && kennung->ListIndex() >= 0 ? kennung->ItemData(kennung->ListIndex()) : 0;
    if (nummer <= 0)
        nummer = platform::automation::toLong(
            platform::automation::getProperty(D::DialogObjekt, QStringLiteral("Nummer")));
    // Every header field is read, the printed stamp too: the save writes the header back, and
    // a stamp left empty here would wipe the stored one.
    N::KopfLesen(D::DialogObjekt, nummer);
    Doku::DokumentationNachLesen();
    if (auto* t = steuer<platform::ui::TextBox>(QStringLiteral("txtNameBenutzer")))
        t->setText(N::Kopf.Benutzer.isEmpty() ? QStringLiteral("<kein Benutzer ermittelbar>") : N::Kopf.Benutzer);
    VorsystemUndNotizLaden();
    // When the dialog was started for a certain message, the start cases follow the message just
    // read. NachrichtKopfVorbelegen gives them to a new message created from here.
    if (N::StartNachrichtNummer > 0) {
        N::StartFallNr = N::Kopf.FallNr;
        N::StartFallNrKK = N::Kopf.FallNrKK;
    }
    N::DialogNachrichtenTyp = N::Kopf.NachrichtenKennung;
    N::DialogTypVariante = N::Kopf.NachrichtenTypVariante;
    // The format version: 1 for the bare type code, else the number in its last two characters.
    if (auto* version = steuer<platform::ui::ScrollBar>(QStringLiteral("scrVersion"))) {
        bool ok = false;
        // An ending "03" gives version 3; "00" or an ending that is not a number gives 1. Inside
        // this block `nummer` hides the message number of the outer scope.
        const int nummer = N::Kopf.NachrichtenKennung.right(2).toInt(&ok);
        version->setValue(ok && nummer > 0 ? nummer : 1);
    }
    VarianteAnzeigen();
    // The old value is kept and put back, not simply set to true, so that a caller who had
    // switched the events off finds them still off.
    const bool aktiv = EreignisseAktiv;
    EreignisseAktiv = false;
    FormfelderFüllen(N::Kopf.Segmente);
    EreignisseAktiv = aktiv;
    Doku::DokumentationNachFüllen();
    N::StatusAnzeigeFüllen(fehlerGridKK());
    // Takes the sender and receiver IK from their text boxes, so it can run only after the fields
    // have been filled.
    RoutingErmitteln();
    N::KopfAnzeigen();
    Doku::BindungenLaden();
    // The handlers of grdDateien work on this copy, with the grid's row as index, so it is renewed
    // with each message read.
    N::VersandEinheitenKopie = N::Kopf.VersandEinheiten;
    if (auto* k = steuer<QWidget>(QStringLiteral("cmdPDFAnzeigen")))
        k->setVisible(false);
}

void NachrichtenVorlage::ObjektSchreiben(bool anlegen)
{
    // Everything to be stored is gathered in N::Kopf first and handed to the server object in one
    // call at the end. Header values that are not set here go back as they were read.
    N::Kopf.Segmente = FormfelderAuslesen();
    if (const QString feld = NachrichtDatumFeld(); !feld.isEmpty()) {
        // The current time is the fallback. It is replaced only by a box text that is not blank
        // and that IstDatum accepts. In a dialog that names no date field the header keeps its
        // date.
        N::Kopf.NachrichtDatum = jetzt();
        if (auto* t = steuer<platform::ui::TextBox>(feld); t && !t->Text().trimmed().isEmpty())
            if (const Variant text(t->Text()); framework::base::kalVORITesKonvertierung::IstDatum(text))
                N::Kopf.NachrichtDatum = framework::base::kalVORITesKonvertierung::DatumAusWert(text);
    }
    N::Kopf.Benutzer = platform::automation::toText(
        platform::automation::getProperty(D::Sitzung, QStringLiteral("BenutzerKennung")));
    N::Kopf.Manipuliert = jetzt();
    // Without the combo box the previous system stays as it was read.
    if (auto* c = steuer<platform::ui::ComboBox>(QStringLiteral("cmbVorsystem")))
        N::Kopf.Vorsystem = L::ComboNummer(c);
    if (anlegen) {
        // A new message takes the number of the server object. From then on N::Kopf.Nummer is
        // greater than 0, by which other methods tell a stored message from a new one.
        N::Kopf.Nummer = platform::automation::toLong(
            platform::automation::getProperty(D::DialogObjekt, QStringLiteral("Nummer")));
        N::Kopf.NachrichtenTypVariante = N::EigeneNachrichtenTypVariante;
    }
    Doku::DokumentationBeimSchreiben();
    // Has to come last: a header value set after this call would not be part of this save.
    N::KopfSchreiben(D::DialogObjekt);
}

// --- Action button and toolbar -----------------------------------------------------------

void NachrichtenVorlage::nachAktion(int seite)
{
    // Pending events run before the page is set, so a page change still waiting among them cannot
    // undo it. A page of -1 comes from a form without the tab control.
    QCoreApplication::processEvents();
    if (auto* r = register_(); r && seite >= 0)
        r->setTab(seite);
    hide();
    show();
}

void NachrichtenVorlage::cmdNeu_Click()
{
    // Remembered before anything runs, because the checks and the save may turn the page;
    // nachAktion returns the user to this one.
    const int seite = register_() ? register_()->Tab() : -1;
    N::FehlerMarkierungAufheben(MarkierteFelder);
    // A deletion needs neither filled fields nor a right amount, and it is not asked about a
    // check.
    if (V::Bearbeitungsmodus == V::Löschen) {
        V::AktionAusführen();
    } else if (PflichtfelderPrüfen() && RechnungsbetragPrüfen()) {
        // Ja checks and saves through ObjektPrüfenExtern, Nein saves unchecked through
        // AktionAusführen, Abbrechen does neither. VorSpeichernAusführen and
        // NachSpeichernAusgeführt frame the first two, so a dialog can prepare its data and tidy
        // up afterwards.
        const qint32 antwort
            = framework::dialog::Meldung(QStringLiteral("Möchten Sie die Nachricht vor dem Speichern prüfen lassen?"),
                K::JaNeinAbbrechen | K::Frage);
        if (antwort == A::Ja || antwort == A::Nein)
            VorSpeichernAusführen();
        if (antwort == A::Ja)
            ObjektPrüfenExtern(false, false);
        else if (antwort == A::Nein)
            V::AktionAusführen();
        // An interrupted save must not reach NachSpeichernAusgeführt, which stands for a save that
        // was done, nor the reload below.
        if ((antwort == A::Ja || antwort == A::Nein) && V::SpeichernUnterbrochen()) {
            // The save was told as not done or not known; the form keeps what the user typed.
            nachAktion(seite);
            return;
        }
        if (antwort == A::Ja || antwort == A::Nein)
            NachSpeichernAusgeführt();
        // The flag is cleared so that the information is loaded afresh and shows the state after
        // the save.
        N::ZusatzinformationenGeladen = false;
        N::ZusatzinformationenLaden(N::GebundeneNachrichten);
    }
    nachAktion(seite);
}

void NachrichtenVorlage::ToolObjekt_ButtonClick(const QString& schlüssel)
{
    const int seite = register_() ? register_()->Tab() : -1;
    // The dialog decides whether a toolbar click takes the error marks back; the action button
    // does so in every case.
    if (WerkzeugHebtMarkierungAuf())
        N::FehlerMarkierungAufheben(MarkierteFelder);
    // These keys lead to a change of the message, so its status has to allow one. Otherwise the
    // click ends here, and the form is left as it is.
    if ((schlüssel == QStringLiteral("Ändern") || schlüssel == QStringLiteral("Prüfen")
            || schlüssel == QStringLiteral("FachPrüfen"))
        && !N::NachrichtÄnderbar(N::Kopf.NachrichtStatus))
        return;
    if (schlüssel == QLatin1String("FallKHAnzeigen")) {
        // Only a dialog that wants the toolbar's questions gets this message. In the others the
        // reference dialog is opened with the number as it stands.
        if (N::Kopf.FallNr <= 0 && WerkzeugRückfragen())
            framework::dialog::Meldung(QStringLiteral("Kein Fall Krankenhaus ermittelbar!"), K::NurOK);
        else
            L::ReferenzDialogÖffnen(
                QStringLiteral("fallkh"), L::FallIK(N::Kopf.FallNr, QStringLiteral("KH")), Variant(N::Kopf.FallNr));
    } else if (schlüssel == QLatin1String("FallKKAnzeigen")) {
        // The same rule as for the hospital case, but the insurer's IK is translated to the IK of
        // the insurance card before the dialog is opened.
        if (N::Kopf.FallNrKK <= 0 && WerkzeugRückfragen())
            framework::dialog::Meldung(QStringLiteral("Kein Fall Krankenkasse ermittelbar!"), K::NurOK);
        else
            L::ReferenzDialogÖffnen(QStringLiteral("fallkk"),
                L::KassenIKZuKartenIK(L::FallIK(N::Kopf.FallNrKK, QStringLiteral("KK"))),
                Variant(N::Kopf.FallNrKK));
    } else if ((schlüssel == QStringLiteral("Prüfen") && !PrüfenOhneVorprüfungsfragen())
        || (schlüssel == QStringLiteral("FachPrüfen") && FachPrüfenWiePrüfen())) {
        // Both keys share this branch, depending on what the dialog answers in the condition
        // above. A check key that does not qualify falls through to the last branch and runs
        // without these questions.
        const bool fachverfahren = schlüssel == QStringLiteral("FachPrüfen");
        if (!PflichtfelderPrüfen())
            return;
        auto* empfänger = steuer<platform::ui::TextBox>(QStringLiteral("txtEmpfängerIK"));
        if (WerkzeugRückfragen() && empfänger && empfänger->Text() == QLatin1String("000000000")) {
            // Both answers start the check; Ja only sets the flag that skips the preliminary
            // check. On this path the invoice amount is not tested, in contrast to the branch
            // below.
            const qint32 a = framework::dialog::Meldung(
                QStringLiteral("Soll die Vorprüfung übergangen werden (da Empfänger IK = '000000000')?"),
                K::JaNein | K::Frage);
            ObjektPrüfenExtern(a == A::Ja, fachverfahren);
        } else if (RechnungsbetragPrüfen()) {
            V::AktionNachSchlüssel(schlüssel);
        }
    } else if (schlüssel == QLatin1String("NachrichtKopie")) {
        NachrichtKopieren();
    } else if (schlüssel == QLatin1String("aktualisieren")) {
        // The header comes first, so that the status display is filled from the refreshed status.
        KopfAktualisieren();
        N::StatusAnzeigeFüllen(fehlerGridKK());
    } else if (schlüssel == QLatin1String("BearbeitungsStatus")) {
        BearbeitungsStatusZeigen();
    } else if (schlüssel == QLatin1String("Drucken")) {
        N::NachrichtenformulareDrucken();
        // Printing leaves the message as it is, so the page and the window need no renewal.
        return;
    } else {
        // Compared as UTF-8 text: read as Latin-1 the key never matched and the amount went unchecked.
        if (schlüssel == QStringLiteral("FachPrüfen") && !RechnungsbetragPrüfen())
            return;
        V::AktionNachSchlüssel(schlüssel);
    }
    // The action may just have switched to Anlegen; the new message then gets its basic data.
    if (V::Bearbeitungsmodus == V::Anlegen)
        N::DatenNeueNachricht();
    // Erasing also removes the case data, which are put back as in the menu mnuFelderLöschen.
    if (schlüssel == QLatin1String("Radieren"))
        FalldatenEinfügen();
    nachAktion(seite);
}

// --- Notes, copy, stored header ----------------------------------------------------------

void NachrichtenVorlage::notizZustandSetzen()
{
    // The note functions of the message list do not work on N::Kopf but on their own shared
    // values. These must be loaded from the header before such a function runs, and
    // notizZustandÜbernehmen brings the result back.
    L::HinweisNachrichtNummer = N::Kopf.Nummer;
    L::HinweisBearbeitungsStatus = qint16(N::Kopf.BearbeitungsStatus);
    L::HinweisTextNummer = N::Kopf.HinweisText;
    L::SystemHinweisNummer = N::Kopf.SystemHinweis;
}

void NachrichtenVorlage::notizZustandÜbernehmen()
{
    // The header keeps the note's numbers: a later save writes the system note's number back
    // and would otherwise drop the notes the list's actions appended.
    N::Kopf.BearbeitungsStatus = L::HinweisBearbeitungsStatus;
    N::Kopf.HinweisText = L::HinweisTextNummer;
    // A 0 means that no system note is known on the list's side; it must not overwrite the number
    // in the header.
    if (L::SystemHinweisNummer != 0)
        N::Kopf.SystemHinweis = L::SystemHinweisNummer;
}

void NachrichtenVorlage::VorsystemUndNotizLaden()
{
    // Each pair in one walk (the list's read runs the event loop, after which missing names
    // are looked for again).
    platform::ui::findControls(this, {QStringLiteral("lblVorsystem"), QStringLiteral("cmbVorsystem")});
    L::VorsystemeLaden(steuer<platform::ui::Label>(QStringLiteral("lblVorsystem")),
        N::Kopf.Vorsystem,
        steuer<platform::ui::ComboBox>(QStringLiteral("cmbVorsystem")));
    platform::ui::findControls(this,
        {QStringLiteral("imgNotizVorhanden"),
            QStringLiteral("imgKeineNotiz"),
            QStringLiteral("txtBearbeitungsStatus"),
            QStringLiteral("cmbBearbeitungsStatus"),
            QStringLiteral("txtSystemMeldungen")});
    // Has to come before the display, which would otherwise show the note of the message handled
    // last.
    notizZustandSetzen();
    L::BearbeitungsStatusAnzeigen(
        steuer<QWidget>(QStringLiteral("imgNotizVorhanden")), steuer<QWidget>(QStringLiteral("imgKeineNotiz")));
}

void NachrichtenVorlage::BearbeitungsStatusZeigen()
{
    // Loaded from the header again on each call, because actions of the message list may have left
    // the values of another message there.
    notizZustandSetzen();
    L::BearbeitungsStatusAnzeigen(
        steuer<QWidget>(QStringLiteral("imgNotizVorhanden")), steuer<QWidget>(QStringLiteral("imgKeineNotiz")));
    if (auto* rahmen = steuer<QWidget>(QStringLiteral("frmBearbeitungsStatus"))) {
        rahmen->setVisible(true);
        // The frame lies over other controls, so it is brought to the top after it is shown.
        rahmen->raise();
    }
}

void NachrichtenVorlage::cmdBearbeitungsStatus_Click(int index)
{
    // Saving and deleting write the message: only with the right to change messages.
    if (index != 2 && !N::ÄnderungsrechtVorhanden()) {
        framework::dialog::Meldung(QStringLiteral("Sie haben keine Berechtigung, die Notiz zur Nachricht zu ändern!"),
            K::NurOK | K::Ausrufezeichen);
        return;
    }
    L::BearbeitungsStatusÄndern(qint16(index),
        steuer<QWidget>(QStringLiteral("imgNotizVorhanden")),
        steuer<QWidget>(QStringLiteral("imgKeineNotiz")));
    // The action may have stored a new note or removed the old one; without this step the next
    // save would write the old numbers back.
    notizZustandÜbernehmen();
}

void NachrichtenVorlage::NachrichtKopieren()
{
    if (!N::ÄnderungsrechtVorhanden()) {
        framework::dialog::Meldung(
            QStringLiteral("Sie haben keine Berechtigung, Nachrichten zu kopieren!"), K::NurOK | K::Ausrufezeichen);
        return;
    }
    // Set to 0 so that a number found after the copying can only come from the copying itself.
    L::SystemHinweisNummer = 0;
    // The list of messages starts at element 1, so element 0 is filled with a Null and the one
    // number follows it.
    L::NachrichtenKopieren(Variant(SafeArray::of({Variant::null(), Variant(N::StartNachrichtNummer)})));
    // The copied message is the one the dialog was started with. Its new note belongs in the
    // header only when the header still holds that same message.
    if (N::StartNachrichtNummer == N::Kopf.Nummer && L::SystemHinweisNummer != 0)
        N::Kopf.SystemHinweis = L::SystemHinweisNummer;
}

void NachrichtenVorlage::KopfAktualisieren()
{
    // Writes the stored header into the form's display boxes; the status is then read back from
    // one of them into N::Kopf.
    L::NachrichtKopfAnzeigen();
    // An empty status box (a new message not yet stored) leaves the status as it is: taking it
    // would save the message without a status.
    auto* box = steuer<platform::ui::TextBox>(QStringLiteral("txtStatusAnzeige"), 5);
    if (const QString status = box ? box->Text() : QString(); !status.isEmpty())
        N::Kopf.NachrichtStatus = status;
    if (auto* t = steuer<platform::ui::TextBox>(QStringLiteral("txtStatus")))
        t->setText(D::NachrichtStatusText(N::Kopf.NachrichtStatus));
}

// --- Routing -----------------------------------------------------------------------------

void NachrichtenVorlage::cmdRouting_Click(int index)
{
    // The orders take their receivers from the routing labels, so the labels must be filled first,
    // even when the routing frame has not been opened.
    RoutingBereitstellen();
    // A label the dialog lacks counts as empty.
    auto anzeige = [this](int i) {
        auto* l = steuer<platform::ui::Label>(QStringLiteral("lblRoutingAnzeige"), i);
        return l ? l->Caption() : QString();
    };
    auto* test = steuer<platform::ui::CheckBox>(QStringLiteral("chkTestnachricht"));
    const bool testDaten = test && test->Value() == 1;
    const QString kp = AbgrenzDienst(false);
    // Button 0 orders all messages for the partner in label 0, button 1 only the message shown,
    // button 2 writes a sending order for label 2, and button 3 a group order for the in-house
    // partner in label 7. Another index does nothing.
    switch (index) {
    case 0: {
        // All messages to the encryption partner, the in-house partner named as the condition;
        // only an IK of nine digits goes into the order (else the order names the user).
        const QString inhaus = anzeige(7).trimmed();
        // Compared with the characters 0 to 9 directly, since QChar::isDigit would accept digits
        // of other scripts too. An eight-digit text fails on its length, and the order then gets
        // an empty IK.
        const bool ik = inhaus.size() == 9
            && std::all_of(inhaus.cbegin(), inhaus.cend(), [](QChar z) { return z >= u'0' && z <= u'9'; });
        L::AbgrenzAuftragSchreiben(
            anzeige(0), testDaten, kp, Variant::missing(), Variant::missing(), {}, ik ? inhaus : QString());
        break;
    }
    case 1:
        // The list of messages runs from 1: a Null in element 0 stopped the order with an error.
        L::AbgrenzAuftragSchreiben(anzeige(0), testDaten, kp, Variant(SafeArray::of({Variant(N::Kopf.Nummer)}, 1)));
        break;
    case 2:
        L::SendeAuftragSchreiben(anzeige(2));
        break;
    case 3:
        L::GruppenAbgrenzAuftragSchreiben(anzeige(7), testDaten, AbgrenzDienst(true));
        break;
    default:
        break;
    }
}

QString NachrichtenVorlage::AbgrenzDienst(bool inhauspartner) const
{
    // The prefix names the partner and the suffix the private insurers: false in a private message
    // gives "KP_NACHRICHTEN_ABGRENZEN_PKV", true in another message "IP_NACHRICHTEN_ABGRENZEN".
    if (inhauspartner)
        return QStringLiteral("IP_NACHRICHTEN_ABGRENZEN") + (PrivatNachricht() ? QStringLiteral("_PKV") : QString());
    return QStringLiteral("KP_NACHRICHTEN_ABGRENZEN") + (PrivatNachricht() ? QStringLiteral("_PKV") : QString());
}

namespace
{

bool neunZiffern(const QString& ik)
{
    // Static, so the pattern is compiled once and not at each key press in the IK box.
    static const QRegularExpression muster(QStringLiteral("^[0-9]{9}$"));
    return muster.match(ik).hasMatch();
}

} // namespace

QString NachrichtenVorlage::KrankenkassenNameLesen(const QString& ik)
{
    // Only a nine-digit IK is looked up: the text goes into the server's condition.
    if (!neunZiffern(ik))
        return {};
    QString kasse = L::KassenIKZuKartenIK(ik);
    // When the translation yields no nine-digit IK, the one typed in is used. The value given to
    // PartnerName has passed the digit test either way.
    if (!neunZiffern(kasse))
        kasse = ik;
    return N::PartnerName(kasse, QStringLiteral("KK"));
}

void NachrichtenVorlage::PartnerAnzeigen(const QString& ik)
{
    if (!neunZiffern(ik))
        return;
    // The kind of partner is found by trying: an IK with a name among the hospitals opens the
    // hospital dialog, and any other, an unknown one included, opens the insurer dialog.
    const bool krankenhaus = !N::PartnerName(ik, QStringLiteral("KH")).isEmpty();
    L::ReferenzDialogÖffnen(krankenhaus ? QStringLiteral("Krankenhaus") : QStringLiteral("Krankenkasse"), ik);
}

void NachrichtenVorlage::cmdRoutingAnzeigen_Click(int index)
{
    // Position in the list is the button's index; each entry pairs the dialog to open with the
    // label that holds the IK. Button 3, for example, opens "krankenhausgruppe" with the caption
    // of label 7.
    static const QList<std::pair<QString, int>> ziele {{QStringLiteral("Krankenkassengruppe"), 0},
        {QStringLiteral("DAV"), 2},
        {QStringLiteral("krankenkasse"), 5},
        {QStringLiteral("krankenhausgruppe"), 7},
        {QStringLiteral("rechenzentrum"), 9}};
    if (index < 0 || index >= ziele.size())
        return;
    // The captions are read right after this, so the routing has to be determined by then.
    RoutingBereitstellen();
    auto* label = steuer<platform::ui::Label>(QStringLiteral("lblRoutingAnzeige"), ziele[index].second);
    if (label)
        L::ReferenzDialogÖffnen(ziele[index].first, label->Caption());
}

void NachrichtenVorlage::RoutingErmitteln()
{
    auto* absender = steuer<platform::ui::TextBox>(QStringLiteral("txtAbsenderIK"));
    auto* empfänger = steuer<platform::ui::TextBox>(QStringLiteral("txtEmpfängerIK"));
    // Both boxes are needed; a dialog without one of them has no routing to determine.
    if (!absender || !empfänger)
        return;
    // The error is reported here and not passed on, because ObjektLesen calls this in the middle
    // of reading and still has the header and the bindings to show.
    try {
        H::RoutingErmitteln(
            N::GesetzesVorlageNummer(RoutingGesetz()), absender->Text(), empfänger->Text(), N::Kopf.FallNrKK);
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("RoutingErmitteln"));
        // The labels keep what they showed.
    }
}

void NachrichtenVorlage::NachrichtKopfVorbelegen()
{
    // The variant is the one ObjektDialogStarten set for the program. Receiver and origin first
    // come from the program's table entry and stay that way unless the origin is one of the two
    // sides handled below.
    N::Kopf.NachrichtenTypVariante = N::EigeneNachrichtenTypVariante;
    N::Kopf.Empfänger = m_werte.empfänger;
    N::Kopf.Herkunft = m_werte.herkunft;
    // The program's sender side ("KH" the hospital's, "KK" the insurer's) becomes the sides of
    // this installation: an insurer's own transfer or payment comes from its own side.
    if (m_werte.herkunft == QLatin1String("KH") || m_werte.herkunft == QLatin1String("KK")) {
        // The argument is true for "KH" and false for "KK"; the answer replaces origin and
        // receiver together, so that the two always fit each other.
        const auto seiten
            = framework::message::KALVORITesNachrichtAllg::NachrichtenSeiten(m_werte.herkunft == QLatin1String("KH"));
        N::Kopf.Herkunft = seiten.herkunft;
        N::Kopf.Empfänger = seiten.empfänger;
    }
    // A new message belongs to the cases the dialog was started with, or to those of the message
    // read last when the start named a message.
    N::Kopf.FallNr = N::StartFallNr;
    N::Kopf.FallNrKK = N::StartFallNrKK;
    N::Kopf.Eingelesen = jetzt();
    N::Kopf.NachrichtStatus = QStringLiteral("M");
}

bool NachrichtenVorlage::DatumJJJJMMTTGültig(const QString& text)
{
    // The length alone would accept "20260231", which is rejected because February has no 31st
    // day. "20240229" passes, as 2024 is a leap year.
    return text.size() == 8 && QDate::fromString(text, QStringLiteral("yyyyMMdd")).isValid();
}

void NachrichtenVorlage::txtNameKostenträger_Enter()
{
    auto* name = steuer<platform::ui::TextBox>(QStringLiteral("txtNameKostenträger"));
    auto* ik = steuer<platform::ui::TextBox>(QStringLiteral("txtEmpfängerIK"));
    // The lookup is handed both boxes, so without either of them it is not started.
    if (!name || !ik)
        return;
    D::KrankenkasseNachschlagen(name, ik, QStringLiteral("Krankenkassengruppe"));
}

} // namespace framework::message::hauptform
