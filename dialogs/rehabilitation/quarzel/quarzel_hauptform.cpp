// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/rehabilitation/quarzel/quarzel_hauptform.h"

#include "framework/base/kartenleser.h"
#include "framework/dialog/anhang_menue_verbinden.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/einstellungen.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/nachricht_status.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/struktur_tabellen.h"
#include "framework/dialog/werte.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/mainform/nachrichten_form_handler.h"
#include "framework/message/pruef_fehler.h"
#include "framework/messagelist/nachrichten_auftraege.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/aktion_verbinden.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/control_array.h"
#include "platform/ui/events.h"
#include "platform/ui/hilfe.h"
#include "platform/ui/label.h"
#include "platform/ui/maus_filter.h"
#include "platform/ui/rich_text_box.h"
#include "platform/ui/tab_control.h"
#include "platform/ui/text_box.h"
#include "platform/ui/text_viewer.h"

#include <QAction>
#include <QDateTime>
#include <QMenu>
#include <QMouseEvent>

#include <functional>
#include <utility>

namespace Quarzel
{

using framework::message::ElementText;
using platform::automation::SafeArray;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace N = framework::message::KALVORITesDialogNachricht;
namespace H = framework::message::frmDialogNachricht;
namespace L = framework::messagelist::kalVORITesDialogNachrichten;
namespace A = framework::dialog::Antwort;
namespace K = framework::dialog::Knöpfe;

namespace
{

// The current local time as an automation date, the form in which the header's date fields are
// stamped.
Variant jetzt()
{
    return Variant::date(platform::automation::toOADate(QDateTime::currentDateTime()));
}

QString zeilenText(const Variant& zeile, qint32 i)
{
    return ElementText(zeile, i);
}

/// Runs a routine when its widget is about to be shown (before it is painted). Owned by the
/// widget.
class ZeigenFilter final : public QObject
{
public:
    ZeigenFilter(QWidget* ziel, std::function<void()> routine)
        : QObject(ziel)
        , m_routine(std::move(routine))
    {
        ziel->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        // The routine runs before the event goes on to the widget, so what it fills in is there at
        // the first painting. It runs again at each later showing and should therefore be cheap
        // when there is nothing left to do.
        if (ereignis->type() == QEvent::Show)
            m_routine();
        return QObject::eventFilter(objekt, ereignis);
    }

private:
    std::function<void()> m_routine;
};

// The message is read without attachment contents (as the form sets below) through the
// template's read on the dialog object: asked at the start already, before the form exists.
// So is the start's search for it, whose condition is the template's hidden one alone, and the
// load of its one hit.
[[maybe_unused]] const bool kopfVorab
    = (N::AnhangInhalteBeiBedarfLesen(true), N::KopfVorabLesen(), N::SucheVorabLesen(), true);

} // namespace

// The base class is initialised before m_reha, so werte.programm is still intact when it is read;
// the move into the member comes afterwards.
QuarzelHauptform::QuarzelHauptform(RehaDialogWerte werte, QWidget* parent)
    : NachrichtenVorlage(werte.programm, parent)
    , m_reha(std::move(werte))
{
    // Attachments reach the form through the viewer, which reads a content when it shows one:
    // a message is read without them.
    N::AnhangInhalteBeiBedarfLesen(true);
}

QuarzelHauptform::~QuarzelHauptform() = default;

// Looks up the number of a message type variant and keeps it for the rest of the run, shared by
// all instances of the form. The result is 0 if the variant has no number or the lookup failed.
qint32 QuarzelHauptform::VarianteNummer(const QString& variante)
{
    // The structure tables stay as they are while the program runs.
    static QHash<QString, qint32> nummern;
    if (const auto it = nummern.constFind(variante); it != nummern.constEnd())
        return *it;
    qint32 nummer = 0;
    try {
        nummer = N::NachrichtenTypVarianteNummer(variante);
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Nachrichtentypvariante lesen"));
        return 0; // without the structure tables the header keeps its variant
    }
    // Just a real number is remembered. After a failure or a 0 the next call asks again, so a
    // passing error does not stick.
    if (nummer > 0)
        nummern.insert(variante, nummer);
    return nummer;
}

// Finds a control of this form by name through a map that the first call fills with all named
// child widgets. This saves a search through the widget tree on each access.
QWidget* QuarzelHauptform::fd(const QString& name, int index) const
{
    if (m_steuerelemente.isEmpty())
        for (QWidget* w : findChildren<QWidget*>())
            if (!w->objectName().isEmpty())
                m_steuerelemente.insert(w->objectName(), w);
    // An array element is stored under its combined name, so name and index together form one key.
    const QString schlüssel = index < 0 ? name : platform::ui::arrayElementName(name, index);
    if (QWidget* w = m_steuerelemente.value(schlüssel))
        return w;
    // Covers controls the map does not have yet, such as those created after the first call. A hit
    // is added to the map; a miss is not recorded, so it is searched for again next time.
    QWidget* w = qobject_cast<QWidget*>(platform::ui::findControl(this, schlüssel));
    if (w)
        m_steuerelemente.insert(schlüssel, w);
    return w;
}

// Takes the key out of the selected entry: "12; Text" gives "12", and an entry without the
// separator gives its first character, "männlich" thus "m". The first entry and no selection count
// as no choice and give an empty string.
QString EintragSchlüssel(const QComboBox* c)
{
    if (!c || c->currentIndex() <= 0)
        return {};
    const QString t = c->currentText();
    const qsizetype p = t.indexOf(QStringLiteral("; "));
    return p < 0 ? t.left(1) : t.left(p);
}

// Fills the cmbAuswahl combos from their key tables in one go. The tables are given with combo
// indexes; several combos can share a table. On a server error the user is told and the result is
// false.
bool QuarzelHauptform::schlüsselListenFüllen(
    const QList<std::pair<QString, QList<int>>>& tabellen, const Variant& ersterEintrag)
{
    QList<std::pair<QString, QList<QComboBox*>>> listen;
    for (const auto& [tabelle, indizes] : tabellen) {
        QList<QComboBox*> combos;
        // Indexes this dialog has no combo for are dropped, and a table left without a combo is
        // not requested.
        for (const int i : indizes)
            if (auto* c = st<platform::ui::ComboBox>(QStringLiteral("cmbAuswahl"), i))
                combos << c;
        if (!combos.isEmpty())
            listen.push_back({tabelle, combos});
    }
    try {
        D::SchlüsselListenFüllen(listen, ersterEintrag);
        return true;
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Schlüssellisten füllen"));
        return false;
    }
}

// Returns the stored settings of this program for the user. Without a session, and after a
// reported error, the result is an empty Variant, so callers cannot tell these cases apart and
// need a default.
Variant QuarzelHauptform::BenutzerEinstellungLesen()
{
    if (!D::Sitzung)
        return Variant();
    try {
        return platform::automation::getProperty(
            D::Sitzung, QStringLiteral("BenutzerEinstellung"), {Variant(D::ProgrammName)});
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Benutzer-Einstellungen laden"));
        return Variant();
    }
}

// Reads through the map of fd. A control that does not exist gives the same empty text as an empty
// one.
QString QuarzelHauptform::fdText(const QString& name, int index) const
{
    return Quarzel::SteuerelementText(fd(name, index));
}

void QuarzelHauptform::fdSetzen(const QString& name, const QString& text, int index)
{
    // The same text again changes nothing; its change handlers are not run for it.
    if (auto* t = qobject_cast<platform::ui::TextBox*>(fd(name, index)); t && t->Text() != text)
        t->setText(text);
}

// Null when the dialog does not have the control; the lock table and the mandatory fields both
// depend on this to skip it.
QWidget* QuarzelHauptform::element(const Steuerelement& s) const
{
    return steuer<QWidget>(s.name, s.index);
}

// An absent control reads as an empty text. Where the difference matters, ask for the control
// itself.
QString QuarzelHauptform::feldText(const QString& name, int index) const
{
    return SteuerelementText(steuer<QWidget>(name, index));
}

// Sets the text without comparing it first, unlike fdSetzen. Controls that are absent or no text
// box are passed over.
void QuarzelHauptform::feldSetzen(const QString& name, const QString& text, int index)
{
    if (auto* t = steuer<platform::ui::TextBox>(name, index))
        t->setText(text);
}

// rehaEinrichten comes last because it looks up controls and menu entries by name: one that is not
// there at that moment stays unconnected and is not tried again.
void QuarzelHauptform::hauptformEinrichten()
{
    ModulEinrichten();
    vorlageEinrichten();
    rehaEinrichten();
}

// Connects what the rehabilitation dialogs add to the template. Each control is looked up first
// and skipped if absent, so dialogs with different forms can share this code.
void QuarzelHauptform::rehaEinrichten()
{
    // Each pair joins a visible date box with the field that holds the day as yyyymmdd. A negative
    // index in the stored field means a plain name, otherwise an element of a control array.
    for (const Datumspaar& p : m_reha.datumspaare)
        DatumPaarVerbinden(platform::ui::arrayElementName(QStringLiteral("txtAnzeigeDatum"), p.anzeige),
            p.gespeichert.index < 0 ? p.gespeichert.name
                                    : platform::ui::arrayElementName(p.gespeichert.name, p.gespeichert.index),
            p.kurzFormat,
            QStringLiteral("yyyymmdd"));
    if (auto* k = steuer<platform::ui::CommandButton>(QStringLiteral("cmdKartenLeser")))
        connect(k, &platform::ui::CommandButton::Click, this, [this] { cmdKartenLeser_Click(); });
    if (auto* ik = steuer<platform::ui::TextBox>(QStringLiteral("txtIKKlinik")))
        connect(ik, &platform::ui::TextBox::Change, this, [this] { txtIKKlinik_Change(); });
    if (auto* a = findChild<QAction*>(QStringLiteral("mnuFelderLöschen")))
        platform::ui::AktionVerbinden(a, this, [this] { mnuFelderLöschen_Click(); });
    if (auto* a = findChild<QAction*>(QStringLiteral("mnuFalldatenEinfügen")))
        platform::ui::AktionVerbinden(a, this, [this] { FalldatenEinfügen(); });
    if (auto* a = findChild<QAction*>(QStringLiteral("mnuAnhangAusgabe")))
        platform::ui::AktionVerbinden(a, this, [this] { mnuAnhangAusgabe_Click(); });
    // An attachment is chosen through the menu alone: each entry connected besides would show its
    // attachment twice.
    framework::dialog::AnhangMenüVerbinden(
        findChild<QMenu*>(QStringLiteral("mnuAnhänge")), this, [this](int i) { mnuAnhang_Click(i); });
    // The assignment inside the condition is intended: m_routingRahmen also tells RoutingErmitteln
    // whether routings can be put off. Without the frame it stays null and they run at once.
    if ((m_routingRahmen = steuer<QWidget>(QStringLiteral("frmRouting"))))
        new ZeigenFilter(m_routingRahmen, [this] { RoutingBereitstellen(); });
    // The filter sits on the viewport because a scrolling text widget receives its mouse presses
    // there and not on the box itself.
    if (auto* box = steuer<platform::ui::RichTextBox>(QStringLiteral("txtGebundeneTexte")))
        new platform::ui::MausFilter(box->viewport(), [this](QMouseEvent* e) {
            if (e->type() == QEvent::MouseButtonPress)
                txtGebundeneTexte_Click();
        });
}

// The base class starts first; the start variant is then entered both as the program's own message
// type and as the type in use. The name and its number must stay in step, so set them together.
void QuarzelHauptform::ObjektDialogStarten()
{
    NachrichtenVorlage::ObjektDialogStarten();
    N::EigeneNachrichtenKennung = m_reha.startVariante;
    N::EigeneNachrichtenTypVariante = N::NachrichtenTypVarianteNummer(m_reha.startVariante);
    N::TypKennung = m_reha.startVariante;
    N::TypNummer = N::EigeneNachrichtenTypVariante;
    platform::ui::Hilfe::setHilfeSeiteDialog(QStringLiteral("Nachrichtendialoge\\Fallbezogene Nachrichten.htm"));
    if (!m_reha.hilfeSeite.isEmpty())
        platform::ui::Hilfe::setHilfeSeiteDurchführungshinweise(
            QStringLiteral("Nachrichtendialoge\\NachrichtenTypen\\") + m_reha.hilfeSeite);
}

// Runs after the template's load and completes what depends on the reason: the header's variant,
// the window caption and, if the start asks for it, printing.
void QuarzelHauptform::Form_Load()
{
    NachrichtenVorlage::Form_Load();
    // The base load can end with the form no longer loaded; the steps below need a loaded form.
    if (!isLoaded())
        return;
    // A new message has nothing to read, so its reason and the sender, receiver and status fields
    // are set up here. For an existing one ObjektLesen shows the header fields.
    if (V::Bearbeitungsmodus == V::Anlegen) {
        AnlassGeändert();
        Form_Status_Empfänger();
    }
    const QString anlass = feldText(QStringLiteral("txtAnlassNachricht"));
    if (!anlass.isEmpty()) {
        auto* version = steuer<QWidget>(QStringLiteral("lblVersion"));
        // The variant's name is prefix plus reason, with an "a" added while the version label is
        // not hidden: reason "11" gives the prefix followed by "11a". isHidden is asked because
        // isVisible would also be false for a label whose window is not on screen yet.
        const QString name
            = m_reha.präfix + anlass + (version && !version->isHidden() ? QStringLiteral("a") : QString());
        N::Kopf.NachrichtenTypVariante = N::NachrichtenTypVarianteNummer(name);
        // The number is renewed in any case, but a name already in the header is kept.
        if (N::Kopf.NachrichtenKennung.isEmpty())
            N::Kopf.NachrichtenKennung = name;
    }
    // Before a reason is known, the caption falls back on the start variant.
    BeschriftungSetzen(N::Kopf.NachrichtenKennung.isEmpty() ? m_reha.startVariante : N::Kopf.NachrichtenKennung);
    // " -N" + number + " -D": the message's forms are printed and the program ends.
    if (N::StartNachrichtNummer > 0
        && D::StartParameter.toUpper().split(QLatin1Char(' '), Qt::SkipEmptyParts).contains(QStringLiteral("-D"))) {
        N::NachrichtenformulareDrucken();
        // The close is queued, so this load can finish before the window goes away.
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    }
}

// Identifies the case in the window title by the clinic's own number, or by the insurance number
// if that is empty. The texts are read when it is called, so the caption has to be set again after
// they change.
QString QuarzelHauptform::Beschriftung(const QString& variante) const
{
    const QString titel = DialogTitel(variante);
    const QString kennzeichen = feldText(QStringLiteral("txtKlinikinternesKZ"));
    if (!kennzeichen.isEmpty())
        return titel + QStringLiteral(" ; AufnahmeNr.: ") + kennzeichen;
    return titel + QStringLiteral(" ; VersicherungsNr.: ") + feldText(QStringLiteral("txtVersicherungsnummer"));
}

void QuarzelHauptform::BeschriftungSetzen(const QString& variante)
{
    try {
        setCaption(Beschriftung(variante));
    } catch (const platform::automation::AutomationError& fehler) {
        // Without the structure tables the caption stays as it is.
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Beschriftung setzen"));
    }
}

// Shows the message once the template has read it. The header is filled by the base call, so
// everything below must stay after it.
void QuarzelHauptform::ObjektLesen()
{
    NachrichtenVorlage::ObjektLesen();
    // Kept so that ObjektSchreiben can put the original date back when a changed message is saved.
    m_nachrichtDatum = N::Kopf.NachrichtDatum;
    if (auto* version = steuer<QWidget>(QStringLiteral("lblVersion")))
        version->setVisible(N::Kopf.NachrichtenKennung.right(1).toUpper() == QLatin1String("A"));
    Form_Status_Empfänger();
    BeschriftungSetzen(N::Kopf.NachrichtenKennung);
    if (N::Kopf.GebundenAn.isArray()) {
        const SafeArray& an = N::Kopf.GebundenAn.asArray();
        // The bindings are searched for entries with "3" in element 1; their element 2 is the key
        // for the user lookup. If several entries yield a name, the last one remains in the field.
        for (qint32 i = an.lowerBound(); i <= an.upperBound(); ++i) {
            if (ElementText(an.at(i), 1) != QLatin1String("3"))
                continue;
            // An entry without a second element is looked up with an empty Variant, which avoids
            // reading past the end of the array.
            const Variant benutzer = framework::dialog::DialogStrukturTabellen::BenutzerHolen(
                an.at(i).isArray() && an.at(i).asArray().upperBound() >= 2 ? an.at(i).asArray().at(2) : Variant());
            // An unknown user gives an empty name, and the field then keeps its text.
            if (const QString name = zeilenText(benutzer, 1); !name.isEmpty())
                feldSetzen(QStringLiteral("txtNameBenutzer"), name);
        }
    }
    OriginalNachrichtAnzeigen();
}

// Settles the header's dates before the template writes it. A new message gets the present time,
// while a changed one keeps the date it was read with: a message of 3 May saved on 10 May is still
// dated 3 May.
void QuarzelHauptform::ObjektSchreiben(bool anlegen)
{
    if (anlegen)
        N::Kopf.NachrichtDatum = jetzt();
    else if (m_nachrichtDatum.isDate())
        N::Kopf.NachrichtDatum = m_nachrichtDatum;
    // In creation mode the message date is the present time whatever the parameter says, and the
    // times of reading in and of the last change start with it too.
    if (V::Bearbeitungsmodus == V::Anlegen) {
        N::Kopf.NachrichtDatum = jetzt();
        N::Kopf.Eingelesen = jetzt();
        N::Kopf.Manipuliert = jetzt();
    }
    NachrichtenVorlage::ObjektSchreiben(anlegen);
}

// Applies the dialog's lock table. Each row names its controls and two effects, one for locking
// and one for unlocking; Bleibt leaves the controls as they are in that direction.
void QuarzelHauptform::FormularSperren(bool gesperrt)
{
    for (const Sperrzeile& zeile : m_reha.sperren) {
        const Sperrzeile::Wirkung w = gesperrt ? zeile.beimSchließen : zeile.beimÖffnen;
        if (w == Sperrzeile::Bleibt)
            continue;
        for (const Steuerelement& s : zeile.steuerelemente) {
            QWidget* widget = element(s);
            // A name without a widget may belong to a menu entry, so an action of that name is
            // looked for then.
            QAction* aktion = widget ? nullptr : findChild<QAction*>(s.name);
            // Showing and hiding applies to widgets alone; an action named in such a row is not
            // touched.
            if (w == Sperrzeile::Sichtbar || w == Sperrzeile::Unsichtbar) {
                if (widget)
                    widget->setVisible(w == Sperrzeile::Sichtbar);
                continue;
            }
            const bool frei = w == Sperrzeile::Frei;
            if (auto* rtf = qobject_cast<platform::ui::RichTextBox*>(widget))
                rtf->setLocked(!frei); // read-only, still scrollable
            else if (widget)
                widget->setEnabled(frei);
            else if (aktion)
                aktion->setEnabled(frei);
        }
    }
    // The previous system is chosen in its list while the message is changed (when there is
    // one), and named by its label in the same place while the message is only looked at.
    auto* vorsystem = steuer<platform::ui::ComboBox>(QStringLiteral("cmbVorsystem"));
    if (vorsystem)
        vorsystem->setVisible(!gesperrt && vorsystem->count() > 0);
    // Must follow the line that sets the list's visibility. isVisibleTo(this) answers correctly
    // even while the form itself is not shown yet, where isVisible would say no and let label and
    // list appear together.
    if (auto* name = steuer<platform::ui::Label>(QStringLiteral("lblVorsystem")))
        name->setVisible(!name->Caption().isEmpty() && !(vorsystem && vorsystem->isVisibleTo(this)));
}

bool QuarzelHauptform::AnhangLöschenErlaubt() const
{
    return V::Bearbeitungsmodus == V::Anlegen || V::Bearbeitungsmodus == V::Ändern;
}

// Uses the case numbers the dialog was started with. If the start named no FallKK number, the call
// changes nothing.
void QuarzelHauptform::FalldatenEinfügen()
{
    Quarzel::FalldatenEinfügen(N::StartFallNr, N::StartFallNrKK);
}

// Copies sender, receiver and status from the header into the form. The fields do not follow the
// header by themselves, so call this again after a change to it, as ObjektLesen and
// mnuFelderLöschen_Click do.
void QuarzelHauptform::Form_Status_Empfänger()
{
    feldSetzen(QStringLiteral("txtVonKlartext"), PartnerBezeichnung(N::Kopf.Herkunft));
    feldSetzen(QStringLiteral("txtNachKlartext"), PartnerBezeichnung(N::Kopf.Empfänger));
    feldSetzen(QStringLiteral("txtVon"), N::Kopf.Herkunft);
    feldSetzen(QStringLiteral("txtNach"), N::Kopf.Empfänger);
    feldSetzen(QStringLiteral("txtStatus"), D::NachrichtStatusText(N::Kopf.NachrichtStatus));
}

void QuarzelHauptform::RoutingErmitteln()
{
    const RoutingAnfrage anfrage {
        feldText(QStringLiteral("txtIKAbsender")), feldText(QStringLiteral("txtIKEmpfänger"))};
    // The frame is closed after every start: its labels (two routing calls to the server and the
    // partners' names) wait until it is shown or they are read. The same IKs again add nothing.
    if (m_routingRahmen && !m_routingRahmen->isVisibleTo(this)) {
        // The comparison is with the last entry alone, because the order counts: the pairs A, B, A
        // give three entries, and the labels end up with A. An earlier A must not swallow the
        // later one.
        if (m_routingAusstehend.isEmpty() || m_routingAusstehend.constLast() != anfrage)
            m_routingAusstehend.append(anfrage);
        return;
    }
    // Requests that are still waiting go first, so the newest one determines what the labels show.
    RoutingBereitstellen();
    routingAnzeigen(anfrage);
}

void QuarzelHauptform::RoutingBereitstellen()
{
    // Taken first: a routing that shows a box or runs the event loop does not run one twice.
    const QList<RoutingAnfrage> ausstehend = std::exchange(m_routingAusstehend, {});
    for (const RoutingAnfrage& anfrage : ausstehend)
        routingAnzeigen(anfrage);
}

// Both the immediate and the postponed routings come through here. An error is reported and ends
// here, so RoutingBereitstellen goes on with the next request.
void QuarzelHauptform::routingAnzeigen(const RoutingAnfrage& anfrage)
{
    try {
        H::RoutingErmitteln(N::GesetzesVorlageNummer(Gesetz), anfrage.absender, anfrage.empfänger, 0);
    } catch (const platform::automation::AutomationError& fehler) {
        // The labels keep what they showed.
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Routing ermitteln"));
    }
}

// Turns the routing shown in the frame into an order; the button's index chooses the kind.
void QuarzelHauptform::cmdRouting_Click(int index)
{
    // The IKs below are read from the labels, so postponed routings have to be carried out before
    // that.
    RoutingBereitstellen();
    const auto anzeige = [this](int i) {
        auto* l = steuer<platform::ui::Label>(QStringLiteral("lblRoutingAnzeige"), i);
        // A label that does not exist reads as empty. GeprüfteIK then returns no value, and the
        // orders that need that IK are not written.
        return l ? l->Caption().trimmed() : QString();
    };
    auto* test = steuer<platform::ui::CheckBox>(QStringLiteral("chkTestNachricht"));
    const bool testDaten = test && test->Value() == 1;
    const QString kp = QStringLiteral("KP_NACHRICHTEN_ABGRENZEN_3014");
    const QString ip = QStringLiteral("IP_NACHRICHTEN_ABGRENZEN_3014");
    // Only checked IKs go into an order.
    const std::optional<QString> partner = GeprüfteIK(anzeige(0));
    const std::optional<QString> inhaus = GeprüfteIK(anzeige(7));
    switch (index) {
    // Without a checked IK in label 7 the order also carries the user, as "BEN:" and the name;
    // with one this part stays empty.
    case 0:
        if (partner)
            L::AbgrenzAuftragSchreiben(*partner,
                testDaten,
                kp,
                Variant::missing(),
                Variant::missing(),
                {},
                inhaus ? QString() : QStringLiteral("BEN:") + N::Kopf.Benutzer);
        break;
    // The same kind of order as button 0, but with the number of the present message. As in the
    // other arrays passed on here, slot 0 is null and the value is at 1.
    case 1:
        if (partner)
            L::AbgrenzAuftragSchreiben(
                *partner, testDaten, kp, Variant(SafeArray::of({Variant::null(), Variant(N::Kopf.Nummer)})));
        break;
    case 2:
        L::SendeAuftragSchreiben(anzeige(2));
        break;
    // Uses the IK of label 7 and not the partner from label 0, and writes nothing if it is not a
    // nine-digit number.
    case 3:
        if (inhaus)
            L::GruppenAbgrenzAuftragSchreiben(*inhaus, testDaten, ip);
        break;
    default:
        break;
    }
}

// Follows the clinic's IK while it is typed and fills in name, address and telephone of the
// treatment site.
void QuarzelHauptform::txtIKKlinik_Change()
{
    const QString ik = feldText(QStringLiteral("txtIKKlinik"));
    // The order matches the fields requested from the server below: target 0 takes value 1 (Name),
    // and target 4 takes value 5 (Ort). Both lists have to be changed together.
    const QList<std::pair<QString, int>> ziele {{QStringLiteral("txtBehandlungsstätte"), -1},
        {QStringLiteral("txtStraßeBehandlungsstätte"), -1},
        {QStringLiteral("txtTelefonBehandlungsstätte"), -1},
        {QStringLiteral("txtPLZBehandlungsstätte"), -1},
        {m_reha.ortBehandlungsstätte.name, m_reha.ortBehandlungsstätte.index}};
    // While the number is incomplete the address is emptied, so that no address of another clinic
    // stands beside it.
    if (ik.size() != 9) {
        for (const auto& [name, index] : ziele)
            feldSetzen(name, QString(), index);
        return;
    }
    // Only nine digits are looked up, as a literal the server binds.
    const std::optional<QString> geprüft = GeprüfteIK(ik);
    // Nine characters that are not nine digits, such as "12345678A", end here without a server
    // call.
    if (!geprüft)
        return;
    Variant zeile;
    try {
        zeile = platform::automation::callMethod(D::ServerObjektErzeugen(QStringLiteral("Krankenhaus"), Variant(true)),
            QStringLiteral("FelderLesen"),
            {Variant(SafeArray::of({Variant::null(),
                 Variant("Name"),
                 Variant(QStringLiteral("Straße")),
                 Variant("Telefon"),
                 Variant("PLZ"),
                 Variant("Ort")})),
                Variant(QStringLiteral("IK = ") + D::SQLText(*geprüft))});
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Anschrift lesen"));
        return;
    }
    // No hit, or an answer with fewer than five values, leaves the fields as they are; the loop
    // below needs indexes 1 to 5.
    if (!zeile.isArray() || zeile.asArray().upperBound() < 5)
        return;
    for (int i = 0; i < ziele.size(); ++i)
        feldSetzen(ziele[i].first, zeilenText(zeile, i + 1), ziele[i].second);
}

// The header fields are shown after the reset, so sender, receiver and status match the header
// again.
void QuarzelHauptform::mnuFelderLöschen_Click()
{
    ObjektInitialisieren();
    Form_Status_Empfänger();
}

// Reads the insurance card and enters the insured person's data, replacing what the fields held
// before.
void QuarzelHauptform::cmdKartenLeser_Click()
{
    // The button is disabled for the duration of the read, so a second click cannot start another
    // one.
    auto* knopf = steuer<QWidget>(QStringLiteral("cmdKartenLeser"));
    if (knopf)
        knopf->setEnabled(false);
    QString kasse, kassenNummer, versicherter, vknr, status, ergänzung, titel, vorname, zusatz, nachname, geboren,
        straße, land, plz, ort, gültig;
    framework::base::Kartenleser::KarteLesen(kasse,
        kassenNummer,
        versicherter,
        vknr,
        status,
        ergänzung,
        titel,
        vorname,
        zusatz,
        nachname,
        geboren,
        straße,
        land,
        plz,
        ort,
        gültig);
    // A failed read leaves every field empty: the form keeps what it shows.
    if (!versicherter.isEmpty() || !nachname.isEmpty()) {
        // The receiver's IK is built as "10" and the last seven digits of the number on the card:
        // "1234567" becomes "101234567". With seven or more digits the result has the nine that
        // GeprüfteIK demands.
        feldSetzen(QStringLiteral("txtIKEmpfänger"), QStringLiteral("10") + kassenNummer.right(7));
        feldSetzen(QStringLiteral("txtKrankenversichertennummerPatient"), versicherter);
        feldSetzen(QStringLiteral("txtVersichertenstatusKVKarte"), status + ergänzung);
        feldSetzen(QStringLiteral("txtTitelPatient"), titel);
        feldSetzen(QStringLiteral("txtVornamePatient"), vorname);
        // Without a name affix the joined text would begin with a blank, which trimmed() removes.
        feldSetzen(QStringLiteral("txtNamePatient"), (zusatz + QLatin1Char(' ') + nachname).trimmed());
        feldSetzen(QStringLiteral("txtStraßePatient"), straße);
        feldSetzen(QStringLiteral("txtPostleitzahlPatient"), plz);
        feldSetzen(QStringLiteral("txtWohnortPatient"), ort);
        // The card gives the day first: "05031960" is cut into "1960", "03" and "05" and becomes
        // "19600305". A text of another length is passed on unchanged.
        const QString datum = geboren.size() == 8 ? geboren.mid(4, 4) + geboren.mid(2, 2) + geboren.left(2) : geboren;
        feldSetzen(QStringLiteral("txtGeburtsdatumPatient"), datum);
        feldSetzen(QStringLiteral("txtAnzeigeDatum"), D::DatumAnzeigeFormatieren(datum, QStringLiteral("JJJJMMTT")), 0);
    }
    if (knopf)
        knopf->setEnabled(true);
}

// Shows the bound texts in a viewer window. The focus moves from the box to the register first.
void QuarzelHauptform::txtGebundeneTexte_Click()
{
    // The texts stay in the program; no temporary file goes to an editor.
    if (auto* r = register_())
        r->setFocus();
    if (auto* box = steuer<platform::ui::RichTextBox>(QStringLiteral("txtGebundeneTexte")))
        platform::ui::showText(QStringLiteral("Gebundene Texte"), box->Text());
}

// Looks for a FallKK case with the same case number, payer and sender but another file number, and
// asks the user whether to go on. True means the message may be processed further; it is also the
// result when the fields needed for the search are empty. Errors of the server calls go to the
// caller.
bool QuarzelHauptform::DoppelterFallPrüfen()
{
    const QString aktenzeichen = feldText(QStringLiteral("txtAktenzeichenBearbeiter"));
    const QString kennzeichen = feldText(QStringLiteral("txtKlinikinternesKZ")).trimmed();
    if (aktenzeichen.isEmpty() || kennzeichen.isEmpty())
        return true;
    const std::optional<QString> kasse = GeprüfteIK(feldText(QStringLiteral("txtIKKostenträger")));
    const std::optional<QString> absender = GeprüfteIK(feldText(QStringLiteral("txtIKAbsender")));
    // An IK that is no nine-digit number belongs to no case: the pre-check reports it.
    if (!kasse || !absender)
        return true;
    const Variant fälle = platform::automation::callMethod(D::ServerObjektErzeugen(QStringLiteral("FallKK")),
        QStringLiteral("RecordSetLesen"),
        {Variant(SafeArray::of({Variant::null(), Variant("FallNr"), Variant("AktenzeichenKK")})),
            Variant(QStringLiteral("FallNrKH = ") + D::SQLText(kennzeichen) + QStringLiteral(" AND IKKK = ")
                + D::SQLText(*kasse) + QStringLiteral(" AND IKKH = ") + D::SQLText(*absender))});
    // Without an array there is no such case, so nothing speaks against the message.
    if (!fälle.isArray())
        return true;
    const platform::automation::ObjectRef fallKH = D::ServerObjektErzeugen(QStringLiteral("FallKH"));
    for (qint32 i = 1; i <= fälle.asArray().upperBound(); ++i) {
        const Variant& fall = fälle.asArray().at(i);
        // A null or empty number is read as 0 so that the conversion has a value to work on.
        const qint32 fallNr = platform::automation::toLong(
            fall.asArray().at(1).isNull() || fall.asArray().at(1).isEmpty() ? Variant(0) : fall.asArray().at(1));
        const Variant kh = platform::automation::callMethod(fallKH,
            QStringLiteral("FelderLesen"),
            {Variant(SafeArray::of({Variant::null(), Variant("Nummer"), Variant(QStringLiteral("VorläufugeID"))})),
                Variant(QStringLiteral("Nummer = ") + D::SQLZahl(fallNr))});
        const bool vorhanden = kh.isArray() && kh.asArray().upperBound() >= 2;
        const Variant vorläufig = vorhanden ? kh.asArray().at(2) : Variant();
        // A case is final if its FallKH record exists and is not marked provisional; a null or
        // empty mark counts as not provisional. Final cases are skipped, while a provisional case
        // or one without a FallKH record goes on to the comparison.
        const bool endgültigerFall
            = vorhanden && !(!vorläufig.isNull() && !vorläufig.isEmpty() && platform::automation::toBoolean(vorläufig));
        if (endgültigerFall)
            continue;
        // The same file number means the same case, which is no conflict.
        if (zeilenText(fall, 2) == aktenzeichen)
            continue;
        // The first conflicting case settles the matter: the answer is returned at once, so the
        // user is asked at most once per check.
        return framework::dialog::Meldung(QStringLiteral("Achtung zu der Fallnummer ") + kennzeichen
                       + QStringLiteral(" existiert bereits ein Fall mit gleichem Kostenträger IK und abweichendem "
                                        "Aktenzeichen.\r\nMöchten Sie dennoch den Fall anlegen?"),
                   K::JaNein | K::Frage)
            == A::Ja;
    }
    return true;
}

// Compares the reason with the dialog's list, if the dialog wants that. An empty field fails as
// well unless the list contains an empty text. The message box is shown here, so callers just stop
// on false.
bool QuarzelHauptform::AnlassZulässig()
{
    if (m_reha.anlassPrüfen && !m_reha.anlässe.contains(feldText(QStringLiteral("txtAnlassNachricht")))) {
        framework::dialog::Meldung(QStringLiteral("Das Feld 'Anlaß' ist nicht korrekt gefüllt!"), K::NurOK);
        return false;
    }
    return true;
}

bool QuarzelHauptform::ObjektPrüfen()
{
    // A save without the check ("Prüfung übergehen", or "Nein" to the question before saving) still
    // needs a known reason: without one it would store no reason segment, references, invoice or
    // fees.
    return AnlassZulässig() && UngültigeDatumsfelderBestätigt();
}

// Runs the rehabilitation checks before the template's own check. The first one that fails ends
// the method, and the template is not reached. With the check skipped, the reason and the search
// for a double case still apply; the defaults and mandatory fields then depend on
// VorgabenAuchOhnePrüfung.
void QuarzelHauptform::ObjektPrüfenExtern(bool bPrüfungÜbergehen, bool bFachverfahren)
{
    if (!bPrüfungÜbergehen || VorgabenAuchOhnePrüfung()) {
        // The three defaults are entered before the mandatory fields are examined, so these fields
        // are not reported as empty. An existing entry is kept.
        if (feldText(QStringLiteral("txtVerarbeitungsKennzeichen")).isEmpty())
            feldSetzen(QStringLiteral("txtVerarbeitungsKennzeichen"), QStringLiteral("10"));
        if (feldText(QStringLiteral("txtLaufendeNummer")).isEmpty())
            feldSetzen(QStringLiteral("txtLaufendeNummer"), QStringLiteral("01"));
        if (feldText(QStringLiteral("txtErstelldatumFachverfahren")).isEmpty())
            feldSetzen(QStringLiteral("txtErstelldatumFachverfahren"),
                QDate::currentDate().toString(QStringLiteral("yyyyMMdd")));
        if (!AnlassZulässig())
            return;
        QList<Pflichtfeld> paare;
        // Controls this dialog does not have are left out here: a null pointer reads as an empty
        // text, and LeerePflichtfelderMelden would demand a field the user cannot see.
        for (const auto& [s, bezeichnung] : RehaPflichtfelder())
            if (QWidget* w = element(s))
                paare.push_back({w, bezeichnung});
        if (!LeerePflichtfelderMelden(paare))
            return;
    } else if (!AnlassZulässig()) {
        return;
    }
    // Comes after the field checks, so the server is not asked about a message that is rejected
    // anyway.
    if (!DoppelterFallPrüfen())
        return;
    NachrichtenVorlage::ObjektPrüfenExtern(bPrüfungÜbergehen, bFachverfahren);
}

// Builds the start of an attachment's file name from case, optional patient name, title and
// message number, for example "A12307 - Title (42)".
QString QuarzelHauptform::AnhangDateiNamePräfix() const
{
    QString a = feldText(QStringLiteral("txtKlinikinternesKZ"));
    // Without the clinic's number the insurance number is used, followed by one digit and two
    // digits padded with zeros: "A12", "3" and "7" give "A12307". Empty fields count as "0" and
    // "00", so this part has a fixed length of three.
    if (a.isEmpty())
        a = feldText(QStringLiteral("txtVersicherungsnummer"))
            + (QStringLiteral("0") + feldText(QStringLiteral("txtBerechtigtennummer"))).right(1)
            + (QStringLiteral("00") + feldText(QStringLiteral("txtMaßnahmenummer"))).right(2);
    QString b;
    const Variant einstellung
        = framework::dialog::kalVORITesDialog::EinstellungHolen(QStringLiteral("FORMULARE_MIT_PATIENTENNAMEN"),
            Variant(feldText(QStringLiteral("txtIKKlinik"))),
            Variant(Gesetz));
    bool mitNamen = false;
    try {
        // The patient's name goes into the file name just when the setting for this clinic says
        // so. An absent setting, or one that cannot be read as a yes or no, leaves it out.
        mitNamen = !einstellung.isEmpty() && !einstellung.isNull() && platform::automation::toBoolean(einstellung);
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::UmwandlungMisslungen(fehler, QStringLiteral("Einstellung als Kennzeichen"));
        mitNamen = false;
    }
    if (mitNamen)
        b = QStringLiteral(" - ") + feldText(QStringLiteral("txtNamePatient")) + QStringLiteral(", ")
            + feldText(QStringLiteral("txtVornamePatient"));
    QString titel;
    try {
        titel = zeilenText(
            framework::dialog::DialogStrukturTabellen::NachrichtenTypVarianteHolen(Variant(N::Kopf.NachrichtenKennung)),
            5);
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Titel der Nachrichtentypvariante lesen"));
        // The name is still built without a title; the message number at the end remains.
        titel.clear();
    }
    return a + b + QStringLiteral(" - ") + titel + QStringLiteral(" (") + QString::number(N::Kopf.Nummer)
        + QLatin1Char(')');
}

// Shows a stored value in one of the visible date boxes; a box the dialog does not have is
// skipped.
void QuarzelHauptform::datumZeigen(int anzeige, const QString& wert, const QString& format)
{
    auto* t = st<platform::ui::TextBox>(QStringLiteral("txtAnzeigeDatum"), anzeige);
    if (!t)
        return;
    // Times need their own conversion: "0930" is shown as "09:30". A text that is no valid time,
    // such as "2560", is shown unchanged so that the user can see and correct it.
    if (format == QLatin1String("HHMM")) {
        const QTime zeit = QTime::fromString(wert, QStringLiteral("HHmm"));
        t->setText(zeit.isValid() ? zeit.toString(QStringLiteral("HH:mm")) : wert);
        return;
    }
    // A read day is written out as the box shows a day once it is left, and the box's own change
    // writes it back in the stored form.
    t->setText(D::DatumAnzeigeFormatieren(wert, format));
}

} // namespace Quarzel
