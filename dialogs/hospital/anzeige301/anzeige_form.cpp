// SPDX-License-Identifier: GPL-3.0-or-later
// The shared frame of the notice forms: versions, header segments, errors, document ids,
// mandatory fields, caption, lock and the card reader.
#include "dialogs/hospital/anzeige301/anzeige_form.h"

#include "dialogs/hospital/information301/information_301.h"
#include "dialogs/hospital/information301/kurznamen_301.h"
#include "dialogs/hospital/section301/fenster_titel_301.h"
#include "dialogs/hospital/section301/handler_301.h"
#include "dialogs/hospital/section301/schluessel_listen_301.h"
#include "dialogs/hospital/section301/segment_301.h"
#include "dialogs/hospital/section301/start_parameter_301.h"
#include "framework/base/kartenleser.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/frm_info.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/nachricht_status.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/werte.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/nachricht_allg.h"
#include "framework/message/steuerelement_verweis.h"
#include "framework/messagelist/nachrichten_zellen.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/aktion_verbinden.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/control_array.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/frame.h"
#include "platform/ui/grid.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/shape.h"
#include "platform/ui/tab_control.h"
#include "platform/ui/text_box.h"

#include <QAction>
#include <QHash>

#include <map>

namespace anzeige301
{

using namespace information301::kurznamen;
namespace K = framework::dialog::Knöpfe;
namespace KV = framework::base::kalVORITesKonvertierung;
using Werte = section301::SegmentWerte;

namespace
{

/// The grid columns of an error row and the FHL element each is stored in.
constexpr int FehlerElement[10] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 12};

// The comparison is exact, so a missing, empty or differently written setting counts as the
// hospital side. Start-up, the direction rule of the admission and the IK defaults of the cost
// coverage read it afresh through this function, so a changed setting takes effect at the next
// call.
bool nutzerKK()
{
    return D::KonfigWert(QStringLiteral("NutzerBereich")) == QLatin1String("KK");
}

} // namespace

// Keeps the parameters of the notice kind and touches no control. The wiring is left to
// rahmenVerbinden, which finds its controls by name and therefore needs them to exist already.
Anzeigeform::Anzeigeform(const QString& programm, Kennwerte kennwerte, QWidget* parent)
    : Nachrichtenformular(programm, parent)
    , m_kennwerte(std::move(kennwerte))
{ }

// Connects the shared controls to their handlers. A control the form does not have is skipped, so
// the notice kinds can carry different sets of buttons and grids. To be called once, after the
// controls are created: a second call would connect the lambdas again, and each event would then
// run its handler twice.
void Anzeigeform::rahmenVerbinden()
{
    // The callback reads S301::PKVNachricht at the moment it is called, not now. A switch between
    // a statutory and a private insurer later on thus yields the matching identification without
    // registering anything again.
    Einrichten301(m_kennwerte.typ,
        {m_kennwerte.typ,
            [this](qint16 version) {
                return VariantenKennung(m_kennwerte.typ, m_kennwerte.privatTyp, version, S301::PKVNachricht);
            },
            true});
    // The version the clerk chooses is the one the message is stored with.
    VersionsleisteVerbinden();
    if (auto* t = steuer<TextBox>(QStringLiteral("txtVerarbeitungsKennzeichen")))
        connect(t, &TextBox::GotFocus, this, [this] { txtVerarbeitungsKennzeichen_GotFocus(); });
    if (auto* k = steuer<platform::ui::CommandButton>(QStringLiteral("cmdKartenLeser")))
        connect(k, &platform::ui::CommandButton::Click, this, [this] { cmdKartenLeser_Click(); });
    // The cost coverage, which comes from the insurer, takes an insurer error for change by a
    // double-click as well.
    if (auto* g = steuer<Grid>(QStringLiteral("grdFehlerKK")); g && m_kennwerte.art == Anzeigeart::Kostenuebernahme)
        connect(g, &Grid::DblClick, this, [this] {
            // The double-click goes through the button instead of repeating its work. While
            // FormularSperren has the button disabled, the double-click does nothing either.
            if (auto* k = steuer<platform::ui::CommandButton>(QStringLiteral("cmdFehlerKKÄndern")); k && k->isEnabled())
                k->click();
        });
    // After the module's take-over and removal of an insurer error: the direction follows the
    // errors left, also when the last one is removed (it stayed turned round before).
    for (const char* knopf : {"cmdFehlerKKÜbernehmen", "cmdFehlerKKLöschen"})
        if (auto* k = steuer<platform::ui::CommandButton>(QString::fromUtf8(knopf)))
            connect(k, &platform::ui::CommandButton::Click, this, [this] { richtungNachFehlernSetzen(); });
    // On the cost coverage the errors in `grdFehler` also turn the message round, hence the
    // argument true. The insurer error buttons above pass nothing and look at `grdFehlerKK` alone
    // unless the default says otherwise.
    if (m_kennwerte.art == Anzeigeart::Kostenuebernahme)
        if (auto* k = steuer<platform::ui::CommandButton>(QStringLiteral("cmdFehlerÜbernehmen")))
            connect(k, &platform::ui::CommandButton::Click, this, [this] { richtungNachFehlernSetzen(true); });
    datumsfelderVerbinden();
    // A click in the files grid shows, after the file's bound texts, its processing state in the
    // four lights beside the grid.
    if (auto* dateien = steuer<Grid>(QStringLiteral("grdDateien")))
        connect(dateien, &Grid::Click, this, [this, dateien] {
            // While the form is being filled, events are switched off and the grid selection may
            // not yet belong to the files shown, so the lights are left as they are.
            if (!EreignisseAktiv)
                return;
            auto licht = [this](int i) { return steuer<platform::ui::Shape>(QStringLiteral("shpVerarbeitung"), i); };
            framework::messagelist::kalVORITesDialogNachrichten::VerarbeitungsAmpel(
                N::VersandEinheitenKopie, dateien->Row(), licht(0), licht(1), licht(2), licht(3));
        });
    // The help menu: the manual (F1) and the about box.
    if (auto* a = findChild<QAction*>(QStringLiteral("mnuHilfeAnleitung")))
        platform::ui::AktionVerbinden(a, this, [] { framework::dialog::kalVORITesVorgabe::HilfeAnzeigen(); });
    if (auto* a = findChild<QAction*>(QStringLiteral("mnuHilfeInfo")))
        platform::ui::AktionVerbinden(a, this, [] { framework::dialog::kalVORITesVorgabe::InfoAnzeigen(); });
}

// One row per date or time field, with the stored format, the shorthand format of the display box,
// whether the null date is handled, the label, and the picker for each notice kind. The last
// column is indexed by the numeric value of Anzeigeart, so reordering that enumeration breaks the
// table. Example: `txtAufnahmeTag` with {1, 2, 1, X} uses picker 1, 2 or 1 for the first three
// kinds and is not wired for the fourth.
const QList<Anzeigeform::Datumsfeld>& Anzeigeform::Datumsfelder()
{
    // X leaves the field out for that kind; O wires the pair of stored and display box without a
    // picker. A value from 0 up is an index into `dtpDatumsBox`, so both constants must stay
    // negative and differ from each other.
    constexpr int X = Datumsfeld::Fehlt;
    constexpr int O = Datumsfeld::OhnePicker;
    // Built at the first call and kept for the rest of the program, so callers may hold the
    // returned reference.
    static const QList<Datumsfeld> felder {
        {"txtGeburtsdatumVersicherter", "yyyymmdd", "dd. mm. yyyy", true, "Geburtsdatum", {O, O, O, O}},
        {"txtBeginnVersicherungsschutz", "yyyymmdd", "dd. mm. yyyy", false, "Beginndatum", {0, 0, 0, 0}},
        {"txtVersichertenkarteGültigBis", "yymm", "mm. yyyy", false, "Karte gültig bis", {O, O, O, O}},
        {"txtAufnahmeTag", "yyyymmdd", "dd. mm. yyyy", false, "Aufnahmedatum", {1, 2, 1, X}},
        {"txtEntlassungsTag", "yyyymmdd", "dd. mm. yyyy", false, "Entlassungsdatum", {X, 3, X, X}},
        {"txtEntlassTagETL", "yyyymmdd", "dd. mm. yyyy", false, "Entlassungs-Tag", {X, 1, X, X}},
        {"txtEntlassungsuhrzeit", "hhmm", "hh:mm", false, "Entlassungs-Uhrzeit", {X, O, X, X}},
        {"txtOperationstag", "yyyymmdd", "dd. mm. yyyy", false, "OP-Tag", {X, O, X, X}},
        {"txtDatumArbeitsunfähigkeit", "yyyymmdd", "dd. mm. yyyy", false, "arbeitsunfähig ab", {X, 4, 3, X}},
        {"txtEntbindungstag_1", "yyyymmdd", "dd. mm. yyyy", false, "Tag der Entbindung", {X, 6, X, X}},
        {"txtEntbindungstag_2", "yyyymmdd", "dd. mm. yyyy", false, "Tag der Entbindung", {X, 7, X, X}},
        {"txtAufnahmeUhrzeit", "hhmm", "", false, "Aufnahmeuhrzeit", {O, X, X, X}},
        {"txtDauerKHBehandlung", "yyyymmdd", "dd. mm. yyyy", false, "vorauss. bis", {2, X, 2, X}},
        {"txtDatumKostenübernahme", "yyyymmdd", "dd. mm. yyyy", false, "Datum", {X, X, X, 1}},
        {"txtKostenübernahmeAb", "yyyymmdd", "dd. mm. yyyy", false, "Übernahme ab", {X, X, X, 2}},
        {"txtKostenübernahmeBis", "yyyymmdd", "dd. mm. yyyy", false, "Übernahme bis", {X, X, X, 3}}};
    return felder;
}

QString Anzeigeform::Datumsfeld::anzeige() const
{
    // The delivery days keep their stored boxes in an array, their display boxes by number.
    QString name = QString::fromUtf8(gespeichert);
    // Example: `txtEntbindungstag_1` becomes `txtEntbindungstag1Anzeige`, while `txtAufnahmeTag`
    // simply becomes `txtAufnahmeTagAnzeige`. Because the underscore is removed wherever it
    // stands, a new stored box with an underscore in its name needs a display box named without
    // it.
    return name.remove(QLatin1Char('_')) + QStringLiteral("Anzeige");
}

void Anzeigeform::datumsfelderVerbinden()
{
    // The kind itself is the index into the picker column of the table, which therefore needs an
    // entry for each value of Anzeigeart.
    const auto art = size_t(m_kennwerte.art);
    for (const Datumsfeld& d : Datumsfelder()) {
        const int picker = d.picker[art];
        if (picker == Datumsfeld::Fehlt)
            continue;
        // The card validity of the discharge notice has no Enter shorthand.
        const bool ohneKurzform = m_kennwerte.art == Anzeigeart::Entlassung && d.format == QByteArrayView("yymm");
        // An empty shorthand format switches the shorthand off for this pair; the other values go
        // through unchanged from the table.
        DatumPaarVerbinden(framework::message::hauptform::Datumsfeldpaar {d.anzeige(),
            QString::fromUtf8(d.gespeichert),
            QString::fromUtf8(d.format),
            ohneKurzform ? QString() : QString::fromUtf8(d.kurzFormat),
            d.nullDatum,
            QString::fromUtf8(d.bezeichnung)});
        // OhnePicker is negative and ends here: the pair of boxes is connected, but no picker
        // writes into it.
        if (picker >= 0)
            datumsPickerVerbinden(picker, steuer<TextBox>(d.anzeige()));
    }
}

void Anzeigeform::datumsPickerVerbinden(int index, TextBox* anzeige)
{
    auto* picker = steuer<platform::ui::DatePicker>(QStringLiteral("dtpDatumsBox"), index);
    if (!picker || !anzeige)
        return;
    // The picker writes into the display box, not into the stored one. From there the date takes
    // the same way as a date the user types, so both ways of input end in the same stored text.
    connect(picker, &platform::ui::DatePicker::Change, this, [this, picker, anzeige] {
        const Variant wert = picker->Value();
        // Two cases are dropped: a change made by the program while the form is filled, and a
        // picker whose value is no date. Without the second test asDate would be asked for a date
        // that is not there.
        if (!EreignisseAktiv || !wert.isDate())
            return;
        anzeige->setText(platform::automation::fromOADate(wert.asDate()).date().toString(QStringLiteral("dd.MM.yyyy")));
        DatumAnzeigeAngleichen(anzeige);
        // The extension notice leaves the focus where it was.
        if (m_kennwerte.art != Anzeigeart::Verlaengerung)
            anzeige->setFocus();
    });
}

void Anzeigeform::schlüsselSprungVerbinden(const QString& name, int länge)
{
    auto* combo = steuer<ComboBox>(name);
    if (!combo)
        return;
    // Opens the way to the next entry once a key is complete: the text must read as a number and
    // have exactly the expected length. With a length of 4, "010" does nothing and "0100" sends
    // the Down key. Text set while events are off sends no key, which would otherwise reach a
    // control the user is not working in.
    connect(combo, &ComboBox::Change, this, [this, combo, länge] {
        const QString t = combo->currentText();
        bool zahl = false;
        t.toLongLong(&zahl);
        if (EreignisseAktiv && zahl && t.size() == länge)
            D::TastenSenden(QStringLiteral("{DOWN}"));
    });
}

// --- Versions --------------------------------------------------------------------------------

QString Anzeigeform::VariantenKennung(const QString& typ, const QString& privatTyp, int version, bool privat)
{
    // The identification of a notice is its base type plus a two-digit step. The statutory and the
    // private type follow the same scheme except for the private versions 2 to 5.
    const QString art = privat ? privatTyp : typ;
    // Version 1 and anything below it, such as 0 for "no step", has the bare type without digits.
    // VariantenNummer reads such an identification back as 0, not as 1.
    if (version <= 1)
        return art;
    // The private notices share one step for the versions 2 to 5, so version 3 gives the private
    // type followed by "05". The version chosen can therefore not be read back from the
    // identification in this range.
    if (privat && version <= 5)
        return art + QStringLiteral("05");
    // Two digits with a leading zero, limited to 16: version 7 gives "07", version 12 gives "12"
    // and version 18 gives "16".
    return art + QStringLiteral("%1").arg(std::min(version, 16), 2, 10, QLatin1Char('0'));
}

// Returns the identification of the message in work, with its version digits, not the bare type in
// m_kennwerte.typ. füllenBeginnen and füllenAbschließen set it from the message head.
QString Anzeigeform::Typ() const
{
    return N::EigeneNachrichtenKennung;
}

// Reads the digits after the first four characters, so the base types must be four characters
// long. A bare type gives 0, one ending in "07" gives 7, and a remainder that is no number gives 0
// as well.
int Anzeigeform::VariantenNummer() const
{
    const QString typ = Typ();
    return typ.size() > 4 ? typ.mid(4).toInt() : 0;
}

void Anzeigeform::versionSetzen(int version)
{
    VersionAnzeigen(version);
}

// --- Key tables ------------------------------------------------------------------------------

QList<std::pair<QString, QList<QComboBox*>>> Anzeigeform::mvKataloge() const
{
    // Reduces the table list to the combo boxes this form really has. A table with no box left is
    // dropped, so that no key list is prepared for a form that cannot show it.
    QList<std::pair<QString, QList<QComboBox*>>> r;
    for (const auto& [tabelle, combos] : Schlüsseltabellen()) {
        QList<QComboBox*> l;
        for (const QString& n : combos)
            if (auto* c = steuer<ComboBox>(n))
                l << c;
        if (!l.isEmpty())
            r.append({tabelle, l});
    }
    return r;
}

// --- Control map ---------------------------------------------------------------------------

QStringList Anzeigeform::Namen(std::initializer_list<const char*> namen)
{
    // The control names contain umlauts, so they must be read as UTF-8; read as Latin-1 they would
    // match no control.
    QStringList r;
    for (const char* n : namen)
        r << QString::fromUtf8(n);
    return r;
}

// The names stand in the order of the segment elements, as the position in the list is what ties a
// field to its control. The lists start at element 2, since 0 and 1 hold key and tag: in "FKT" the
// first name belongs to element 2 and the fourth to element 5. Inserting a name shifts all that
// follow. An unknown tag gives an empty list.
QStringList Anzeigeform::KopfSteuerelemente(const QString& tag) const
{
    const int v = Version();
    const bool entlassung = m_kennwerte.art == Anzeigeart::Entlassung;
    if (tag == QLatin1String("FKT"))
        return Namen({"txtVerarbeitungsKennzeichen", "txtLaufendeNummer", "txtAbsenderIK", "txtEmpfängerIK"});
    if (tag == QLatin1String("PNV"))
        return information301::PrivatVersichertenSteuerelemente() << QStringLiteral("txtPNV_3");
    if (tag == QLatin1String("INV"))
        return information301::VersichertenSteuerelemente(v);
    if (tag == QLatin1String("NAD")) {
        QStringList n
            = entlassung ? Namen({"txtNAD_0", "txtNAD_1"}) : Namen({"txtNameVersicherter", "txtVornameVersicherter"});
        // The admission goes by the digits in the message identification, the other kinds by the
        // version shown. With a bare identification the admission gets 0 here, so its list has no
        // entry for the sex and the birth date follows directly on the first name.
        const int stufe = m_kennwerte.art == Anzeigeart::Aufnahme ? VariantenNummer() : v;
        if (stufe >= 7)
            n << QStringLiteral("cmbGeschlecht3011");
        // On the discharge form the street is element 3 of `txtNAD`. Element 2, the sex, is
        // missing here because the combo box above stands for it.
        n << QStringLiteral("txtGeburtsdatumVersicherterAnzeige")
          << (entlassung ? QStringLiteral("txtNAD_3") : QStringLiteral("txtStrasse"))
          << Namen({"txtPostleitzahl", "txtWohnort", "txtTitelVersicherter", "comLänderkennzeichen"});
        return n;
    }
    return {};
}

// Adds the tab on which the controls lie: "FKT" goes by the caller's number, the insured person is
// on tab 1 and the address on tab 0. Any other tag returns an empty Variant, not an array, which
// tells the caller that the segment is not one of the shared head.
Variant Anzeigeform::KopfSteuerelementliste(const QString& sSegm, int fktSeite) const
{
    if (sSegm == QLatin1String("FKT"))
        return Steuerelementliste(fktSeite, KopfSteuerelemente(sSegm));
    if (sSegm == QLatin1String("INV") || sSegm == QLatin1String("PNV"))
        return Steuerelementliste(1, KopfSteuerelemente(sSegm));
    if (sSegm == QLatin1String("NAD"))
        return Steuerelementliste(0, KopfSteuerelemente(sSegm));
    return {};
}

Variant Anzeigeform::Steuerelementliste(int seite, const QStringList& namen, const QList<Variant>& weitere) const
{
    // Element 0 is the head [Null, tab], so the first control stands at index 1. A name without a
    // control still takes its place in the list; leaving it out would move the marks of all later
    // fields to the wrong control.
    std::vector<Variant> e {Variant(SafeArray::of({Variant::null(), Variant(seite)}))};
    for (const QString& n : namen)
        e.push_back(framework::message::Steuerelement(steuer<QWidget>(n)));
    // Entries the form supplies itself follow after the named controls, so they stand for the
    // elements behind those.
    for (const Variant& w : weitere)
        e.push_back(w);
    return Variant(SafeArray::of(std::move(e)));
}

// --- Initialisation --------------------------------------------------------------------------

void Anzeigeform::gemeinsamInitialisieren()
{
    // Events go off before the first box is written, since change handlers would otherwise react
    // to half-filled boxes. Nothing in this method switches them on again; that is up to the
    // caller, once its own fields are set too.
    EreignisseAktiv = false;
    // A list with just the Null placeholder at index 0 means that no field is marked.
    MarkierteFelder = Variant(SafeArray::of({Variant::null()}));
    section301::Handler301::FehlerKKZeile = 0;
    if (auto* k = steuer<QWidget>(QStringLiteral("cmdKartenLeser")))
        k->setVisible(N::IstKartenleser);
    section301::SchlüsselListenEinrichten(mvKataloge(), m_schlüsselGefüllt);
    // Start mode 2 creates a new message and brings defaults: country "D", processing code "10",
    // running number "01" and the user's name. In the other modes the same boxes are emptied, so
    // that nothing of the message shown before remains.
    const bool anlegen = D::StartModus == 2;
    if (auto* land = steuer<ComboBox>(QStringLiteral("comLänderkennzeichen")))
        D::ComboSchlüsselAuswählen(land, anlegen ? QStringLiteral("D") : QString());
    // The display boxes are recognised by the ending of their name alone. A new display box must
    // end in "Anzeige" to follow the setting, and a text box with another purpose must not end
    // that way or it disappears with them.
    for (TextBox* t : findChildren<TextBox*>())
        if (t->objectName().endsWith(QLatin1String("Anzeige")))
            t->setVisible(N::IstKomforterfassung);
    namespace A = framework::message::KALVORITesNachrichtAllg;
    auto setzen = [this](const char* name, const QString& wert) {
        if (auto* t = steuer<TextBox>(QString::fromUtf8(name)))
            t->setText(wert);
    };
    // Direction and status come from the message head, which must be set before this method runs.
    setzen("txtHerkunft", A::PartnerArtText(N::Kopf.Herkunft, false));
    setzen("txtEmpfänger", A::PartnerArtText(N::Kopf.Empfänger, false));
    setzen("txtStatus", D::NachrichtStatusText(N::Kopf.NachrichtStatus));
    setzen("txtBearbeitungsStatus", QString());
    setzen("txtVerarbeitungsKennzeichen", anlegen ? QStringLiteral("10") : QString());
    setzen("txtLaufendeNummer", anlegen ? QStringLiteral("01") : QString());
    setzen("txtAbsenderIK", QString());
    setzen("txtEmpfängerIK", QString());
    setzen("txtNameKostenträger", QString());
    // The IK of the start: the hospital sends, except the insurer's cost coverage.
    const bool vonKasse = m_kennwerte.art == Anzeigeart::Kostenuebernahme;
    const QString p = D::StartParameter;
    // The IKs of the start parameter are written after both boxes were emptied above; the other
    // way round they would be lost. A start without "IKKH" or "IKKK" leaves the matching box empty
    // for FalldatenEintragen to fill.
    if (const QString kh = section301::StartIK(p, QStringLiteral("IKKH")); !kh.isEmpty())
        setzen(vonKasse ? "txtEmpfängerIK" : "txtAbsenderIK", kh);
    if (const QString kk = section301::StartIK(p, QStringLiteral("IKKK")); !kk.isEmpty()) {
        setzen(vonKasse ? "txtAbsenderIK" : "txtEmpfängerIK", kk);
        // On the cost coverage the insurer is the sender. Its IK is examined at once when the
        // program runs on the insurer's side; in the other cases FalldatenEintragen does this from
        // the boxes.
        if (vonKasse && nutzerKK())
            S301::PrivatKostenträgerErkennen(kk);
    }
    // The case taken from the start parameter decides together with the version shown so far which
    // version the form starts with.
    versionSetzen(EinrichtungsVersion(section301::StartFallÜbernehmen(p), Version()));
    setzen("txtNameBenutzer", anlegen ? section301::Benutzerkennung() : QString());

    // Every input box of the tabs; the error edit area is the module's.
    EingabefelderLeeren(register_());
    if (auto* g = steuer<Grid>(QStringLiteral("grdFehler")))
        S301::FehlerGridInitialisieren(g);
    if (auto* g = steuer<Grid>(QStringLiteral("grdFehlerKK")))
        S301::FehlerGridInitialisieren(g);
    NachrichtenDialogInitialisieren();
    if (auto* g = steuer<Grid>(QStringLiteral("grdDateien")))
        N::DateienGridInitialisieren(g);
    N::ZusatzinformationenGeladen = false;
}

// Derives sender and receiver from whether errors are entered: a notice with errors goes back to
// the other side. Writes both the message head and the two boxes, so that what is shown and what
// is stored agree.
void Anzeigeform::richtungNachFehlernSetzen(bool mitPrüffehlern)
{
    namespace L = framework::messagelist::kalVORITesDialogNachrichten;
    // Looks at the grid after the take-over or removal, which is why the handlers calling this
    // must run after those of the message module. With the last error gone the result is false,
    // and the direction turns back.
    bool fehler = L::GridHatEintrag(steuer<Grid>(QStringLiteral("grdFehlerKK")));
    // The errors in `grdFehler` can add to the result but not take away from it: one entry in
    // either grid is enough.
    if (mitPrüffehlern)
        fehler = fehler || L::GridHatEintrag(steuer<Grid>(QStringLiteral("grdFehler")));
    // The admission record: the user area turns the rule round.
    const bool vonKasse = m_kennwerte.art == Anzeigeart::Aufnahme ? nutzerKK() != fehler : !fehler;
    // For the kinds other than the admission, no error gives KK to KH and an error gives KH to KK.
    // The admission compares with the user area: on the insurer's side no error gives KK to KH and
    // an error KH to KK; on the hospital's side no error gives KH to KK and an error KK to KH.
    N::Kopf.Herkunft = vonKasse ? QStringLiteral("KK") : QStringLiteral("KH");
    N::Kopf.Empfänger = vonKasse ? QStringLiteral("KH") : QStringLiteral("KK");
    namespace A = framework::message::KALVORITesNachrichtAllg;
    if (auto* t = steuer<TextBox>(QStringLiteral("txtHerkunft")))
        t->setText(A::PartnerArtText(N::Kopf.Herkunft, false));
    if (auto* t = steuer<TextBox>(QStringLiteral("txtEmpfänger")))
        t->setText(A::PartnerArtText(N::Kopf.Empfänger, false));
    // On the admission form the take-over button goes off after both a take-over and a removal, as
    // no row is being edited any more.
    if (m_kennwerte.art == Anzeigeart::Aufnahme)
        if (auto* k = steuer<QWidget>(QStringLiteral("cmdFehlerKKÜbernehmen")))
            k->setEnabled(false);
}

void Anzeigeform::kopfVorbelegen()
{
    // The general defaults come first, as sender and receiver are then replaced by the rule for
    // this kind of notice.
    NachrichtKopfVorbelegen();
    // The hospital sends, except the insurer's cost coverage, which goes back with errors.
    const bool vomKrankenhaus = m_kennwerte.art != Anzeigeart::Kostenuebernahme
        || framework::messagelist::kalVORITesDialogNachrichten::GridHatEintrag(
            steuer<Grid>(QStringLiteral("grdFehler")));
    // For the cost coverage the errors in `grdFehler` count here, not those in `grdFehlerKK` which
    // richtungNachFehlernSetzen looks at.
    const auto seiten = framework::message::KALVORITesNachrichtAllg::NachrichtenSeiten(vomKrankenhaus);
    N::Kopf.Herkunft = seiten.herkunft;
    N::Kopf.Empfänger = seiten.empfänger;
}

// Spreads the data of a case over the boxes of the form by fixed positions in the array. The IK
// boxes are filled only where they are empty; most other boxes are overwritten, also with an empty
// text when the case lacks the element. A value that is no array leaves the form as it is.
void Anzeigeform::FalldatenEintragen(const Variant& vFallKKDaten)
{
    if (!vFallKKDaten.isArray())
        return;
    const SafeArray& f = vFallKKDaten.asArray();
    // A missing or Null element is the empty text.
    auto el = [&f](int i) {
        // The bounds test lets shorter case arrays through: a position beyond the end reads as an
        // empty text instead of failing.
        if (i < f.lowerBound() || i > f.upperBound() || f.at(i).isNull() || f.at(i).isEmpty())
            return QString();
        return platform::automation::toText(f.at(i));
    };
    // A date element as the stored text (yyyymmdd); "" for none.
    auto tag = [&f](int i) {
        if (i < f.lowerBound() || i > f.upperBound() || f.at(i).isNull() || f.at(i).isEmpty())
            return QString();
        const Variant& v = f.at(i);
        // Day 0 of the automation date, 30.12.1899, stands for "no date" and must not appear in
        // the form as a real day.
        if (v.isDate() && v.asDate() == 0)
            return QString();
        // Every value that reads as a date goes into the stored box in the stored format, so that a
        // date text of the case ("15.03 1940") is not cut to the box's length.
        if (KV::IstDatum(v))
            return platform::automation::fromOADate(KV::DatumAusWert(v).asDate())
                .date()
                .toString(QStringLiteral("yyyyMMdd"));
        // A text that does not read as a date is passed on unchanged, so the user sees it and can
        // correct it.
        return platform::automation::toText(v);
    };
    // An index of -1 addresses a single control, one from 0 up an element of a control array. A
    // box the form does not have gives null, and the helpers below then do nothing or return an
    // empty text; this is why the long list that follows needs no test of the notice kind for each
    // box.
    auto feld = [this](const char* name, int index = -1) { return steuer<TextBox>(QString::fromUtf8(name), index); };
    auto setzen = [&feld](const char* name, const QString& wert, int index = -1) {
        if (auto* t = feld(name, index))
            t->setText(wert);
    };
    auto text = [&feld](const char* name) {
        auto* t = feld(name);
        return t ? t->Text() : QString();
    };
    auto wählen = [this](const char* name, const QString& wert) {
        if (auto* c = steuer<ComboBox>(QString::fromUtf8(name)))
            D::ComboSchlüsselAuswählen(c, wert);
    };
    const Anzeigeart art = m_kennwerte.art;
    const bool entlassung = art == Anzeigeart::Entlassung;
    const bool kosten = art == Anzeigeart::Kostenuebernahme;
    // Element 1 is the hospital's IK and element 6 the insurer's. In all branches below they go
    // into empty boxes only, so an IK from the start parameter or one already entered takes
    // precedence over that of the case.
    const QString ikKH = el(1);
    const QString ikKK = el(6);
    if (kosten && nutzerKK()) {
        if (text("txtEmpfängerIK").isEmpty())
            setzen("txtEmpfängerIK", N::Kopf.Herkunft == QLatin1String("KH") ? ikKH : ikKK);
        if (text("txtAbsenderIK").isEmpty())
            setzen("txtAbsenderIK", N::Kopf.Empfänger == QLatin1String("KK") ? ikKK : ikKH);
    } else if (kosten) {
        if (text("txtAbsenderIK").isEmpty())
            setzen("txtAbsenderIK", N::Kopf.Herkunft == QLatin1String("KK") ? ikKK : ikKH);
        if (text("txtEmpfängerIK").isEmpty())
            setzen("txtEmpfängerIK", N::Kopf.Empfänger == QLatin1String("KH") ? ikKH : ikKK);
    } else {
        if (text("txtAbsenderIK").isEmpty())
            setzen("txtAbsenderIK", N::Kopf.Herkunft == QLatin1String("KH") ? ikKH : ikKK);
        if (text("txtEmpfängerIK").isEmpty())
            setzen("txtEmpfängerIK", N::Kopf.Empfänger == QLatin1String("KK") ? ikKK : ikKH);
    }
    // Must follow the IK defaults, as it reads the insurer's box: the sender on the cost coverage,
    // the receiver on the other notices.
    S301::PrivatKostenträgerErkennen(text(kosten ? "txtAbsenderIK" : "txtEmpfängerIK"));
    // The number stays the same but is applied again, because the identification that belongs to
    // it differs between statutory and private insurers; see VariantenKennung.
    versionSetzen(Version());
    S301::PKVAnzeigeEinstellen();
    EmpfängerArtAnwenden();
    setzen("txtKrankenversichertennr", el(24));
    // Read after the version was applied again, since the choice of fields below depends on it.
    const int v = Version();
    auto zahl = [](const QString& t) { return t.trimmed().toInt(); };
    // Up to version 11 the insured status is one text, written in steps of two, two and one
    // character. "10305" is set as "10", then "1030", then "10305". A text of three characters
    // keeps the first two, and a single character leaves the box untouched.
    if (v < 12) {
        const QString s = el(25);
        if (s.size() >= 2)
            setzen("txtVersichertenstatus", s.left(2));
        if (s.size() >= 4)
            setzen("txtVersichertenstatus", text("txtVersichertenstatus") + s.mid(2, 2));
        if (s.size() == 5)
            setzen("txtVersichertenstatus", text("txtVersichertenstatus") + s.right(1));
    } else {
        // A code of zero, an empty one or one that is no number counts as not given and leaves the
        // list as it is. From version 15 on, the person group and the programme code are selected
        // in any case, so "00" then counts as a statement of its own.
        if (zahl(el(47)) != 0)
            wählen("cmbVersichertenArt", el(47));
        if (v >= 15 || zahl(el(48)) != 0)
            wählen("cmbBesondererPersonenkreis", el(48));
        if (v >= 15 || zahl(el(49)) != 0)
            wählen("cmbDMPTeilnahme", el(49));
        setzen("txtAnschriftenZusatz", el(50));
        setzen("txtVorsatzwort", el(51));
        setzen("txtNamenszusatz", el(52));
    }
    setzen("txtPNV", el(45), 0);
    setzen("txtVersichertenkarteGültigBisAnzeige", D::DatumAnzeigeFormatieren(el(26), QStringLiteral("JJMM")));
    setzen("txtVersichertenkarteGültigBis", el(26));
    // The discharge falls back on element 2 when the case has no identifier in element 27; the
    // other kinds leave the box empty.
    setzen("txtKHVersichertenKennzeichen", entlassung && el(27).isEmpty() ? el(2) : el(27));
    // The admission leaves the start of cover, the insurer's case number and its file reference as
    // they are.
    if (art != Anzeigeart::Aufnahme) {
        setzen("txtBeginnVersicherungsschutzAnzeige", D::DatumAnzeigeFormatieren(tag(28), QStringLiteral("JJJJMMTT")));
        setzen("txtBeginnVersicherungsschutz", tag(28));
        setzen("txtKKFallNr", el(9));
        setzen("txtKKAktenzeichen", el(10));
    }
    setzen(entlassung ? "txtNAD" : "txtNameVersicherter", el(4), entlassung ? 0 : -1);
    setzen(entlassung ? "txtNAD" : "txtVornameVersicherter", el(5), entlassung ? 1 : -1);
    setzen("txtGeburtsdatumVersicherterAnzeige", D::DatumAnzeigeFormatieren(tag(31), QStringLiteral("JJJJMMTT")));
    setzen("txtGeburtsdatumVersicherter", tag(31));
    setzen(entlassung ? "txtNAD" : "txtStrasse", el(32), entlassung ? 3 : -1);
    setzen("txtPostleitzahl", el(33));
    // Restores leading zeros a numeric postcode has lost: "1067" becomes "000001067" and its last
    // five characters are "01067". This applies to country "D" only, and the cost coverage keeps
    // the postcode as the case holds it.
    if (!kosten && el(36) == QLatin1String("D"))
        setzen("txtPostleitzahl", (QStringLiteral("00000") + el(33).trimmed()).right(5));
    setzen("txtWohnort", el(34));
    setzen("txtTitelVersicherter", el(35));
    if (kosten) {
        wählen("cmbGeschlecht3011", el(43));
        wählen("comLänderkennzeichen", el(36));
        const QString heute = Heute().toString(QStringLiteral("yyyyMMdd"));
        setzen("txtDatumKostenübernahmeAnzeige", D::DatumAnzeigeFormatieren(heute, QStringLiteral("JJJJMMTT")));
        setzen("txtDatumKostenübernahme", heute);
        // Without an admission day the start of the coverage is left alone, so a date already in
        // the box is not wiped out.
        if (!tag(37).isEmpty()) {
            setzen("txtKostenübernahmeAb", tag(37));
            setzen("txtKostenübernahmeAbAnzeige", D::DatumAnzeigeFormatieren(tag(37), QStringLiteral("JJJJMMTT")));
        }
        // The end of the coverage comes from element 38, and from element 46 only when 38 holds no
        // date. With neither, the box stays as it is.
        const QString bis = !tag(38).isEmpty() ? tag(38) : tag(46);
        if (!bis.isEmpty()) {
            setzen("txtKostenübernahmeBis", bis);
            setzen("txtKostenübernahmeBisAnzeige", D::DatumAnzeigeFormatieren(bis, QStringLiteral("JJJJMMTT")));
        }
        setzen("txtMerkmalKostenübernahme", QStringLiteral("01"));
        // The amounts start as "0,00" with a decimal comma, so none of these boxes is left empty.
        for (const char* betrag : {"txtallgemKHpT",
                 "txt1BettpT",
                 "txt2BettpT",
                 "txtHöchstBetrag",
                 "txtHöchstBetragGesamt",
                 "txtSBpT",
                 "txtSBgesamt",
                 "txtDMKostenübernBegleitperson"})
            setzen(betrag, QStringLiteral("0,00"));
        // The cost coverage ends here. The admission day and the department below belong to the
        // hospital's notices.
        return;
    }
    if (art != Anzeigeart::Aufnahme)
        setzen("txtLänderkennzeichen", el(36));
    wählen("comLänderkennzeichen", el(36));
    setzen("txtAufnahmeTagAnzeige", D::DatumAnzeigeFormatieren(tag(37), QStringLiteral("JJJJMMTT")));
    setzen("txtAufnahmeTag", tag(37));
    setzen(entlassung ? "txtNAD" : "txtGeschlecht", el(43), entlassung ? 2 : -1);
    wählen("cmbGeschlecht3011", el(43));
    wählen("comFachabteilung", el(44));
    // The department of the case is proposed for the discharge as well, and the button to take it
    // over is enabled only when there is one to take.
    if (entlassung) {
        wählen("comFachabteilungETL", el(44));
        if (!el(44).isEmpty())
            if (auto* k = steuer<QWidget>(QStringLiteral("cmdFachabteilungÜbernehmen")))
                k->setEnabled(true);
    }
}

// --- Mandatory fields and checks -----------------------------------------------------------

QList<framework::message::hauptform::Pflichtfeld> Anzeigeform::Pflichtfelder() const
{
    // The number in each entry is the control array index, with -1 for a single control. The
    // discharge therefore names elements 0 and 1 of `txtNAD` where the other kinds have boxes of
    // their own for name and first name.
    const bool entlassung = m_kennwerte.art == Anzeigeart::Entlassung;
    return {{QStringLiteral("txtLaufendeNummer"), -1, QStringLiteral("Laufende Nummer")},
        {QStringLiteral("txtEmpfängerIK"), -1, QStringLiteral("Empfänger")},
        {QStringLiteral("txtVerarbeitungsKennzeichen"), -1, QStringLiteral("Verarbeitungskennzeichen")},
        {QStringLiteral("txtKHVersichertenKennzeichen"),
            -1,
            m_kennwerte.art == Anzeigeart::Verlaengerung ? QStringLiteral("AufnahmeNr")
                                                         : QStringLiteral("AufnahmeNr.")},
        {entlassung ? QStringLiteral("txtNAD") : QStringLiteral("txtNameVersicherter"),
            entlassung ? 0 : -1,
            QStringLiteral("Name")},
        {entlassung ? QStringLiteral("txtNAD") : QStringLiteral("txtVornameVersicherter"),
            entlassung ? 1 : -1,
            QStringLiteral("Vorname")}};
}

// The IK check refuses outright; after it come up to three questions, each about something that
// saving would change or lose. They are asked one after the other and the first refusal ends the
// check, so the user is not asked about later points in vain.
bool Anzeigeform::ObjektPrüfen()
{
    if (!S301::IKPrüfen())
        return false;
    // No is the default button, so pressing Enter by habit does not agree to a loss. Anything but
    // an explicit Yes counts as a refusal.
    auto trotzdem = [](const QString& frage) {
        return framework::dialog::Meldung(frage, K::JaNein | K::Frage | K::ZweiterStandard)
            == framework::dialog::Antwort::Ja;
    };
    // A date the user typed is saved as typed only when the user agrees to it.
    if (!UngültigeDatumsfelderBestätigt())
        return false;
    // The form keeps less than the message held or the form shows: saving would drop the rest
    // unnoticed.
    if (!m_überzählig.isEmpty()
        && !trotzdem(QStringLiteral("Die Nachricht enthält mehr, als dieser Dialog speichern kann (")
            + m_überzählig.join(QStringLiteral(", "))
            + QStringLiteral("). Beim Speichern geht dieser Teil verloren. Trotzdem speichern?")))
        return false;
    // Worked out at the time of saving, not when the version is chosen, as boxes can still be
    // filled afterwards.
    const QStringList verloren = FormatFremdeWerte();
    return verloren.isEmpty()
        || trotzdem(
            QStringLiteral("Die gewählte Fortschreibung (Version %1) kann nicht alles aufnehmen, was angezeigt wird (")
                .arg(Version())
            + verloren.join(QStringLiteral(", "))
            + QStringLiteral("). Beim Speichern geht dieser Teil verloren. Trotzdem speichern?"));
}

// Compares what the form shows with what the chosen version can carry and returns the names of the
// fields that would be lost; an empty list means nothing is. The limits must follow those in
// kopfSegmenteAuslesen: a field added there for a certain version needs the same limit here, or it
// is dropped without a question.
QStringList Anzeigeform::FormatFremdeWerte() const
{
    QStringList l;
    const QString geschlecht
        = section301::ComboSchlüsselVor(steuer<ComboBox>(QStringLiteral("cmbGeschlecht3011")), QStringLiteral(";"));
    // A sex shown for a version whose NAD has no sex (1 to 6), or one the admission and
    // discharge notices drop as no valid code, is named before it is lost by saving.
    const bool geprüft = m_kennwerte.art == Anzeigeart::Aufnahme || m_kennwerte.art == Anzeigeart::Entlassung;
    // The version test comes first, so below version 7 the sex is named without its code. From 7
    // on, an admission with "U" gives "Geschlecht U", while "m" passes because the comparison is
    // made in upper case. The four codes are the same as in kopfSegmenteAuslesen and must be
    // changed in both places.
    if (!geschlecht.isEmpty() && Version() < 7)
        l << QStringLiteral("Geschlecht");
    else if (!geschlecht.isEmpty() && geprüft
        && !QStringList {QStringLiteral("M"), QStringLiteral("W"), QStringLiteral("X"), QStringLiteral("D")}.contains(
            geschlecht.toUpper()))
        l << QStringLiteral("Geschlecht ") + geschlecht;
    // The NAD of the versions before 12 has no name suffix, prefix word or address suffix: each
    // one filled is named too.
    if (Version() < 12) {
        static const std::pair<const char*, const char*> zusätze[] = {{"txtNamenszusatz", "Namenszusatz"},
            {"txtVorsatzwort", "Vorsatzwort"},
            {"txtAnschriftenZusatz", "Anschriftenzusatz"}};
        // A box holding nothing but blanks does not count as filled and raises no question.
        for (const auto& [name, bezeichnung] : zusätze)
            if (auto* t = steuer<TextBox>(QString::fromUtf8(name)); t && !t->Text().trimmed().isEmpty())
                l << QString::fromUtf8(bezeichnung);
    }
    return l;
}

// Checks the contents field by field and stops at the first gap, so the user gets one message at a
// time. The texts are trimmed, so blanks do not satisfy a mandatory field.
bool Anzeigeform::ObjektPrüfen_Teil2()
{
    const bool entlassung = m_kennwerte.art == Anzeigeart::Entlassung;
    auto text = [this](const QString& name, int index = -1) {
        auto* t = steuer<TextBox>(name, index);
        return t ? t->Text().trimmed() : QString();
    };
    // Returns false so that a check can report and refuse in one statement.
    auto fehler = [](const char* meldung) {
        framework::dialog::Meldung(
            QString::fromUtf8(meldung), K::NurOK | K::Kritisch, QStringLiteral("Aufnahme prüfen"));
        return false;
    };
    const QString name = entlassung ? text(QStringLiteral("txtNAD"), 0) : text(QStringLiteral("txtNameVersicherter"));
    const QString vorname
        = entlassung ? text(QStringLiteral("txtNAD"), 1) : text(QStringLiteral("txtVornameVersicherter"));
    // The focus goes to the name instead of the empty code box: entering that box would run
    // txtVerarbeitungsKennzeichen_GotFocus and open the code list.
    if (text(QStringLiteral("txtVerarbeitungsKennzeichen")).isEmpty()) {
        fehler("Das Verarbeitungskennzeichen muß gefüllt sein!");
        if (auto* t = entlassung ? steuer<TextBox>(QStringLiteral("txtNAD"), 0)
                                 : steuer<TextBox>(QStringLiteral("txtNameVersicherter")))
            t->setFocus();
        return false;
    }
    if (text(QStringLiteral("txtLaufendeNummer")).isEmpty())
        return fehler("Die laufende Nummer der Nachricht muß gefüllt sein!");
    if (text(QStringLiteral("txtKHVersichertenKennzeichen")).isEmpty())
        return fehler("Die krankenhausinterne Versichertenkennung muß gefüllt sein!");
    if (name.isEmpty())
        return fehler("Der Nachname muß gefüllt sein!");
    if (vorname.isEmpty())
        return fehler("Der Vorname muß gefüllt sein!");
    if (m_kennwerte.art == Anzeigeart::Kostenuebernahme) {
        if (text(QStringLiteral("txtDatumKostenübernahme")).isEmpty())
            return fehler("Das Datum der Kostenübernahme muß gefüllt sein!");
        if (text(QStringLiteral("txtMerkmalKostenübernahme")).isEmpty())
            return fehler("Das Merkmal Kostenübernahme muß gefüllt sein!");
        // One filled line among the ten elements 0 to 9 is enough, whichever it is; the loop ends
        // at the first one found.
        bool zeile = false;
        for (int i = 0; i < 10 && !zeile; ++i)
            zeile = !text(QStringLiteral("txtTextzeile"), i).isEmpty();
        if (!zeile)
            return fehler("Mindestens eine Textzeile muß gefüllt sein!");
    }
    return true;
}

// --- Lock ------------------------------------------------------------------------------------

void Anzeigeform::FormularSperren(bool gesperrt)
{
    // The general lock runs first; the lines below then settle the controls with rules of their
    // own and so have the last word on them.
    S301::SteuerelementeSperren(gesperrt);
    if (gesperrt)
        S301::ObjektSchließenErgänzen();
    else
        S301::ObjektÖffnenErgänzen();
    QStringList felder {QStringLiteral("txtGeburtsdatumVersicherter"),
        QStringLiteral("txtGeburtsdatumVersicherterAnzeige"),
        QStringLiteral("txtPostleitzahl"),
        QStringLiteral("txtWohnort"),
        QStringLiteral("txtTitelVersicherter"),
        QStringLiteral("txtLänderkennzeichen"),
        QStringLiteral("txtNamenszusatz"),
        QStringLiteral("txtVorsatzwort"),
        QStringLiteral("txtAnschriftenZusatz")};
    // The discharge form is left out here because it keeps these values in the elements of
    // `txtNAD`.
    if (m_kennwerte.art != Anzeigeart::Entlassung)
        felder << QStringLiteral("txtNameVersicherter") << QStringLiteral("txtVornameVersicherter")
               << QStringLiteral("txtStrasse") << QStringLiteral("txtGeschlecht");
    felder << GesperrteFelder();
    // Each field and the 32 elements it may have as a control array, found in one search: most
    // of the names are missing on a given form, and each missing name cost a walk of the form.
    // Only the names some text box of the form bears are searched, gathered in one walk: a
    // name no text box bears finds none, and building and looking up all 1,500 names cost
    // more than the rest of the lock.
    constexpr int elemente = 32;
    // Gives each field a block of 33 places: the first for the plain control, the next 32 for its
    // array elements. Field 2 starts at 66, and its element 3 has place 66 + 1 + 3 = 70. The value
    // is a list because GesperrteFelder may name a field that is already present, and then all its
    // blocks must be filled.
    QHash<QString, QList<qsizetype>> feldStellen;
    for (qsizetype f = 0; f < felder.size(); ++f)
        feldStellen[felder.at(f)] << f * (elemente + 1);
    // Ordered by place. The two later passes over this map run in the same order, which is what
    // ties the k-th control found to its place. emplace keeps the first entry, so a name met twice
    // is searched once per place.
    std::map<qsizetype, QString> gesucht;
    for (const TextBox* t : findChildren<TextBox*>()) {
        const QString n = t->objectName();
        if (const auto it = feldStellen.constFind(n); it != feldStellen.constEnd())
            for (qsizetype erstes : *it)
                gesucht.emplace(erstes, n);
        // The last underscore separates the element number, so field names may contain underscores
        // themselves. The test below drops names without one (-1) and names that begin with it
        // (0).
        const qsizetype strich = n.lastIndexOf(QLatin1Char('_'));
        if (strich < 1)
            continue;
        const QString feld = n.left(strich);
        const auto it = feldStellen.constFind(feld);
        if (it == feldStellen.constEnd())
            continue;
        bool zahl = false;
        const int i = QStringView(n).mid(strich + 1).toInt(&zahl);
        // The name is built again from field and number and compared, because a text such as "07"
        // also converts to a number without being the element's proper name. Numbers from 32 up
        // would run into the block of the next field and are left out.
        if (zahl && i >= 0 && i < elemente && platform::ui::arrayElementName(feld, i) == n)
            for (qsizetype erstes : *it)
                gesucht.emplace(erstes + 1 + i, n);
    }
    QStringList namen;
    namen.reserve(qsizetype(gesucht.size()));
    for (const auto& [stelle, name] : gesucht)
        namen << name;
    // Relies on one result per name in the order of the names, with null for a name not found; the
    // counter below would otherwise assign controls to the wrong places.
    const QObjectList treffer = platform::ui::findControls(this, namen);
    QObjectList gefunden(felder.size() * (elemente + 1), nullptr);
    qsizetype k = 0;
    for (const auto& [stelle, name] : gesucht)
        gefunden[stelle] = treffer.at(k++);
    for (qsizetype f = 0; f < felder.size(); ++f) {
        const qsizetype erstes = f * (elemente + 1);
        // A control bearing the plain field name settles the field, and its array elements are
        // then not looked at. A null entry fails the cast, so fields the form does not have are
        // passed over.
        if (auto* t = qobject_cast<TextBox*>(gefunden.at(erstes))) {
            t->setLocked(gesperrt);
            continue;
        }
        // A control array: every element.
        for (int i = 0; i < elemente; ++i)
            if (auto* t = qobject_cast<TextBox*>(gefunden.at(erstes + 1 + i)))
                t->setLocked(gesperrt);
    }
    // These buttons change the message, so they are hidden, not just disabled, while it is locked.
    for (const QString& n : OffeneKnöpfe())
        if (auto* w = steuer<QWidget>(n))
            w->setVisible(!gesperrt);
    for (const char* n : {"cmdFehlerKKÄndern", "cmdFehlerKKLöschen", "frmFehlerKKAnzeige"})
        if (auto* w = steuer<QWidget>(QString::fromUtf8(n)))
            w->setEnabled(!gesperrt);
    // Off in both states: taking over makes sense only after an error has been opened for change,
    // which unlocking alone does not do.
    if (auto* w = steuer<QWidget>(QStringLiteral("cmdFehlerKKÜbernehmen")))
        w->setEnabled(false);
    // The admission form keeps its message list usable in both states.
    if (m_kennwerte.art != Anzeigeart::Aufnahme)
        if (auto* w = steuer<QWidget>(QStringLiteral("grdNachrichten")))
            w->setEnabled(gesperrt);
    // These controls work the other way round from the input boxes: they are enabled while the
    // form is locked.
    for (int i : Tabstopper())
        if (auto* w = steuer<QWidget>(QStringLiteral("txtTabStopper") + QString::number(i)))
            w->setEnabled(gesperrt);
    // Shown only when the form is open and the list has entries; an empty list would offer nothing
    // to choose.
    if (auto* c = steuer<ComboBox>(QStringLiteral("cmbVorsystem")))
        c->setVisible(!gesperrt && c->count() > 0);
}

// --- Processing code -------------------------------------------------------------------------

void Anzeigeform::txtVerarbeitungsKennzeichen_GotFocus()
{
    auto* rahmen = steuer<QWidget>(QStringLiteral("frmVKZ"));
    auto* combo = steuer<ComboBox>(QStringLiteral("cmbVKZ"));
    auto* feld = steuer<TextBox>(QStringLiteral("txtVerarbeitungsKennzeichen"));
    // With events off the focus was moved by the program, and the list must not open. The test
    // also guarantees that events are on at this point, which is why the method may simply set
    // them to true at its end.
    if (!EreignisseAktiv || !rahmen || !combo || !feld)
        return;
    // Shown before the focus is set, as a hidden widget cannot take it.
    rahmen->setVisible(true);
    // Without its tab stop while the list is open, so that Shift+Tab out of the list does not
    // land in the field and open the list again; leaving the list gives it back.
    feld->setFocusPolicy(Qt::FocusPolicy(feld->focusPolicy() & ~Qt::TabFocus));
    // Selecting the code in the list would otherwise run its change handler as if the user had
    // chosen it. Only a complete code of two characters is preselected; a partly typed one leaves
    // the list as it stands.
    EreignisseAktiv = false;
    if (const QString k = feld->Text(); k.size() == 2)
        D::ComboSchlüsselAuswählen(combo, k);
    combo->setFocus();
    EreignisseAktiv = true;
}

// --- Segments --------------------------------------------------------------------------------

Anzeigeform::Segmentliste Anzeigeform::neueSegmente()
{
    // Starts a read-out. Both lists begin with a Null at index 0, so the segments count from 1, as
    // SegmenteFüllen expects. Kopf.Fehler is replaced here, so this must run before
    // schlussSegmenteAuslesen appends to it; otherwise the errors of the last read-out would stay
    // in the list.
    N::Kopf.Fehler = Variant(SafeArray::of({Variant::null()}));
    if (auto* c = steuer<platform::ui::CheckBox>(QStringLiteral("chkTestnachricht")))
        N::Kopf.TestNachricht = c->Value() == 1;
    return Variant(SafeArray::of({Variant::null()}));
}

// Appends in place, so the list must already be an array, as neueSegmente returns it. The order of
// the calls is the order of the segments in the message.
void Anzeigeform::anhängen(Segmentliste& liste, const Variant& segment)
{
    liste.array().append(segment);
}

// Chooses by the kind of insurer set for the current message. In the shared segments the private
// key is the statutory one with a "9" in front, except that "PNV" takes the place of "INV".
QString Anzeigeform::schlüssel(const QString& gesetzlich, const QString& privat)
{
    return S301::PKVNachricht ? privat : gesetzlich;
}

// Reads the shared head into segments in the order FKT, insured person, address. A segment with no
// filled field is left out entirely. The method also writes to the form: status, sex and postcode
// go back into their boxes in the form in which they are sent, so screen and message agree.
void Anzeigeform::kopfSegmenteAuslesen(Segmentliste& liste)
{
    const bool privat = S301::PKVNachricht;
    const int v = Version();
    const Anzeigeart art = m_kennwerte.art;
    auto feld = [this](const char* name, int index = -1) { return steuer<TextBox>(QString::fromUtf8(name), index); };
    auto text = [&feld](const char* name, int index = -1) {
        auto* t = feld(name, index);
        return t ? t->Text() : QString();
    };
    auto setzen = [&feld](const char* name, const QString& wert, int index = -1) {
        if (auto* t = feld(name, index))
            t->setText(wert);
    };
    auto combo = [this](const char* name) {
        auto* c = steuer<ComboBox>(QString::fromUtf8(name));
        return c ? D::ComboSchlüsselLesen(c) : QString();
    };

    // The numbers are the segment elements. They start at 2, as 0 holds the key and 1 the tag.
    const Werte fkt {{2, text("txtVerarbeitungsKennzeichen")},
        {3, text("txtLaufendeNummer")},
        {4, text("txtAbsenderIK")},
        {5, text("txtEmpfängerIK")}};
    if (section301::WerteGefüllt(fkt))
        anhängen(liste, section301::SegmentAusWerten(schlüssel("FKT", "9FKT"), QStringLiteral("FKT"), 5, fkt));

    // Insured person: INV, for private insurers PNV.
    bool invGefüllt = !text("txtKrankenversichertennr").isEmpty()
        || !(privat ? text("txtPNV", 0) : text("txtVersichertenstatus")).isEmpty()
        || !text("txtVersichertenkarteGültigBis").isEmpty() || !text("txtKHVersichertenKennzeichen").isEmpty()
        || !text("txtKKFallNr").isEmpty() || !text("txtKKAktenzeichen").isEmpty()
        || !text("txtBeginnVersicherungsschutz").isEmpty();
    // Only on the admission is the contract code alone reason enough to write the segment.
    if (art == Anzeigeart::Aufnahme)
        invGefüllt = invGefüllt || !text("txtVertragskennzeichen").isEmpty();
    if (invGefüllt) {
        // Brought into its proper form before the values are collected, because element 5 is read
        // from this box further down.
        setzen("txtPNV", S301::PKVStatusFormatieren(text("txtPNV", 0)), 0);
        QString dmp;
        if (v >= 12) {
            dmp = combo("cmbDMPTeilnahme");
            // From version 12 to 14 the programme code goes out as its last character, so "01"
            // becomes "1"; from 15 on, and on the cost coverage, it goes out whole.
            if (v <= 14 && art != Anzeigeart::Kostenuebernahme)
                dmp = dmp.right(1);
        }
        // From version 12 the contract number exists only from version 16 on, and an accident
        // insurer (receiver IK "12…") of an admission takes no insured number: every read-out
        // empties these boxes, so the form shows what the message carries.
        if (v >= 12 && v <= 15)
            setzen("txtINV", QString(), 0);
        const QString empfänger = text("txtEmpfängerIK");
        if (v >= 12 && art == Anzeigeart::Aufnahme && empfänger.size() == 9
            && empfänger.startsWith(QLatin1String("12")))
            setzen("txtKrankenversichertennr", QString());
        // Collected after the boxes above were emptied or reformatted; reading them earlier would
        // send values the form no longer shows.
        Werte inv {{2, text("txtKrankenversichertennr")},
            {3, text("txtVersichertenstatus")},
            {5, text("txtPNV", 0)},
            {6, text("txtVersichertenkarteGültigBis")},
            {8, text("txtKHVersichertenKennzeichen")},
            {10, text("txtKKFallNr")},
            {11, text("txtKKAktenzeichen")},
            {12, text("txtBeginnVersicherungsschutz")}};
        if (v >= 7)
            inv[13] = text("txtVertragskennzeichen");
        // Elements 14 and 15 exist from version 12 on for all notices. In version 11 they exist
        // too, with one exception: the admission to a statutory insurer does not have them.
        if (v >= 11 && (v >= 12 || privat || art != Anzeigeart::Aufnahme)) {
            inv[14] = text("txtPNV", 1);
            inv[15] = text("txtPNV", 2);
        }
        if (v >= 12) {
            inv[4] = combo("cmbVersichertenArt");
            inv[7] = combo("cmbBesondererPersonenkreis");
            inv[9] = dmp;
            // Elements 16 and 17 exclude each other: the first belongs to statutory insurers, the
            // second to private ones from version 16. For the versions 12 to 15 element 16 is
            // empty as well, since its box was cleared above.
            inv[16] = privat ? QString() : text("txtINV", 0);
            inv[17] = privat && v >= 16 ? text("txtPNV", 3) : QString();
        }
        // The layout changes at the versions 7, 11 and 12, and the key names the last change that
        // applies. Version 9 of a private insurer gives "9PNV07", version 16 of a statutory one
        // "INV12".
        const char* stufe = v <= 6 ? "" : v <= 10 ? "07" : v == 11 ? "11" : "12";
        anhängen(liste,
            section301::SegmentAusWerten(
                (privat ? QStringLiteral("9PNV") : QStringLiteral("INV")) + QString::fromUtf8(stufe),
                privat ? QStringLiteral("PNV") : QStringLiteral("INV"),
                17,
                inv));
    }

    // Name and address; the discharge form keeps name, first name, sex and street in `txtNAD`.
    const bool entlassung = art == Anzeigeart::Entlassung;
    // The index counts only on the discharge form; the other kinds go by the name and ignore it.
    auto nadText = [&](const char* benannt, int index) { return entlassung ? text("txtNAD", index) : text(benannt); };
    QString geschlecht
        = section301::ComboSchlüsselVor(steuer<ComboBox>(QStringLiteral("cmbGeschlecht3011")), QStringLiteral(";"));
    QString land
        = section301::ComboSchlüsselVor(steuer<ComboBox>(QStringLiteral("comLänderkennzeichen")), QStringLiteral(";"));
    // The discharge form shows the code chosen in the list in its own box. This happens before the
    // test for an empty address, so the box follows the list even when no segment is written.
    if (entlassung)
        setzen("txtNAD", geschlecht, 2);
    const QString name = nadText("txtNameVersicherter", 0);
    const QString vorname = nadText("txtVornameVersicherter", 1);
    const QString strasse = nadText("txtStrasse", 3);
    QString plz = text("txtPostleitzahl");
    const QString ort = text("txtWohnort");
    bool nadGefüllt = !name.isEmpty() || !vorname.isEmpty() || !text("txtGeburtsdatumVersicherter").isEmpty()
        || !strasse.isEmpty() || !plz.isEmpty() || !ort.isEmpty() || !text("txtTitelVersicherter").isEmpty()
        || !land.isEmpty();
    // On the admission the sex alone does not make an address segment; on the other kinds it does.
    if (art != Anzeigeart::Aufnahme)
        nadGefüllt = nadGefüllt || !geschlecht.isEmpty();
    // The address is the last segment built here, so leaving early skips nothing else.
    if (!nadGefüllt)
        return;
    const bool prüfen = art == Anzeigeart::Aufnahme || entlassung;
    if (prüfen) {
        // Upper case serves the comparison only; the code itself keeps its case. An unknown code
        // is cleared, which FormatFremdeWerte has announced to the user before saving.
        if (!QStringList {QStringLiteral("M"), QStringLiteral("W"), QStringLiteral("X"), QStringLiteral("D")}.contains(
                geschlecht.toUpper()))
            geschlecht.clear();
        setzen(entlassung ? "txtNAD" : "txtGeschlecht", geschlecht, entlassung ? 2 : -1);
        // A German postcode is padded to five digits, never cut: a longer one stays whole for
        // the check to report, where its last five characters would be a plausible wrong
        // address.
        if (!plz.isEmpty() && land == QLatin1String("D") && plz.size() < 5) {
            // "1067" becomes "01067".
            plz = plz.rightJustified(5, u'0');
            setzen("txtPostleitzahl", plz);
        }
    }
    // A country without postcode, street and place says nothing and is dropped, as a new message
    // starts with "D" selected. This comes after the padding, which needs the country, and after
    // the test above, so a country alone still yields a segment.
    if (art == Anzeigeart::Aufnahme && plz.isEmpty() && strasse.isEmpty() && ort.isEmpty())
        land.clear();
    Werte nad {{2, name},
        {3, vorname},
        {5, text("txtGeburtsdatumVersicherter")},
        {6, strasse},
        {7, plz},
        {8, ort},
        {9, text("txtTitelVersicherter")},
        {10, land}};
    // The admission and the discharge send the code as checked. The other two kinds send it in
    // lower case up to version 11 and as chosen from 12 on: an extension with "W" gives "w" in
    // version 9 and "W" in version 12.
    if (v >= 7)
        nad[4] = prüfen ? geschlecht : v <= 11 ? geschlecht.toLower() : geschlecht;
    if (v >= 12) {
        nad[11] = text("txtNamenszusatz");
        nad[12] = text("txtVorsatzwort");
        nad[13] = text("txtAnschriftenZusatz");
    }
    // The address has no layout of its own for version 11, unlike the insured person: version 11
    // uses "INV11" together with "NAD07".
    const QString nadSchlüssel = v <= 6 ? QStringLiteral("NAD")
        : v <= 11                       ? QStringLiteral("NAD07")
                                        : QStringLiteral("NAD12");
    anhängen(liste,
        section301::SegmentAusWerten(
            privat ? QStringLiteral("9") + nadSchlüssel : nadSchlüssel, QStringLiteral("NAD"), 13, nad));
}

void Anzeigeform::schlussSegmenteAuslesen(Segmentliste& liste)
{
    // Reads the closing part: the errors of `grdFehlerKK` and the document identifiers go into the
    // message's segment list, the errors of `grdFehler` into Kopf.Fehler. The latter must be an
    // array already, which neueSegmente sees to.
    const QString fhl = schlüssel(QStringLiteral("FHL"), QStringLiteral("9FHL"));
    auto fehlerSegmente = [&fhl](const Grid* grid, bool ohneServerMeldung) {
        QList<Variant> l;
        // Row 0 holds the headings. A missing grid ends the loop at once and gives an empty list.
        for (int zeile = 1; grid && zeile < grid->Rows(); ++zeile) {
            Werte w;
            for (int c = 0; c < 10; ++c) {
                const QString t = c < grid->Cols() ? grid->TextMatrix(zeile, c) : QString();
                // A "0" counts as empty, so a row holding nothing but zeros gives no segment. The
                // columns map to the elements by FehlerElement: column 3 is element 5, and column
                // 9 is element 12, which leaves element 11 empty.
                w[FehlerElement[c]] = t == QLatin1String("0") ? QString() : t;
            }
            if (!section301::WerteGefüllt(w))
                continue;
            // Drops the rows whose text in element 5 begins with this notice, so they are not
            // stored among the errors. The 38 is the length of the compared text including its
            // final blank; a changed text needs a changed number, or no row matches.
            if (ohneServerMeldung && w[5].left(38) == QLatin1String("Fehlermeldung(en) generiert durch den "))
                continue;
            l << section301::SegmentAusWerten(fhl, QStringLiteral("FHL"), 13, w);
        }
        return l;
    };
    for (const Variant& s : fehlerSegmente(steuer<Grid>(QStringLiteral("grdFehlerKK")), false))
        anhängen(liste, s);
    auto text = [this](int i) {
        auto* t = steuer<TextBox>(QStringLiteral("txtDokID"), i);
        return t ? t->Text() : QString();
    };
    const Werte dok {{2, text(0)}, {3, text(1)}};
    if (section301::WerteGefüllt(dok))
        anhängen(liste,
            section301::SegmentAusWerten(
                schlüssel(QStringLiteral("DOK"), QStringLiteral("9DOK")), QStringLiteral("DOK"), 4, dok));
    // Errors the form found itself do not become part of the message text but stay with the
    // message head.
    for (const Variant& s : fehlerSegmente(steuer<Grid>(QStringLiteral("grdFehler")), true))
        N::Kopf.Fehler.array().append(s);
}

// Prepares the form for a message and returns whether events were on before. The caller has to
// restore that value when filling is done, as füllenAbschließen does not do so.
bool Anzeigeform::füllenBeginnen()
{
    const bool aktiv = EreignisseAktiv;
    EreignisseAktiv = false;
    // The list is gathered anew while filling; entries of the message shown before would make
    // ObjektPrüfen ask about a loss that does not concern this one.
    m_überzählig.clear();
    if (auto* c = steuer<platform::ui::CheckBox>(QStringLiteral("chkTestnachricht")))
        c->setValue(N::Kopf.TestNachricht ? 1 : 0);
    // Set before any segment is filled, as it decides between the statutory and the private keys
    // and fields.
    S301::PKVNachricht = S301::PrivaterTyp(N::Kopf.NachrichtenKennung);
    // Typ and VariantenNummer read this value, so it has to match the message before the form goes
    // by its version.
    N::EigeneNachrichtenKennung = N::Kopf.NachrichtenKennung;
    N::EigeneNachrichtenTypVariante = N::Kopf.NachrichtenTypVariante;
    return aktiv;
}

// Offers each segment to the shared head first and hands those it does not know to the form's own
// function together with their tag. Index 0 is the placeholder and is passed over, also when the
// array starts there. A value that is no array fills nothing.
void Anzeigeform::SegmenteFüllen(
    const Variant& segmente, const std::function<void(const Variant& segment, const QString& tag)>& eigenes)
{
    if (!segmente.isArray())
        return;
    const SafeArray& s = segmente.asArray();
    for (qint32 i = std::max(1, s.lowerBound()); i <= s.upperBound(); ++i) {
        const Variant& seg = s.at(i);
        if (!kopfSegmentFüllen(seg))
            eigenes(seg, section301::SegmentElement(seg, 1));
    }
}

// The counterpart of kopfSegmenteAuslesen, using the same element numbers; a change to one needs
// the other. The result says whether the tag belongs to the shared part, not whether a box was
// found: false passes the segment on to the form.
bool Anzeigeform::kopfSegmentFüllen(const Variant& seg)
{
    const QString tag = section301::SegmentElement(seg, 1);
    auto e = [&seg](int n) { return section301::SegmentElement(seg, n); };
    auto setzen = [this](const char* name, const QString& wert, int index = -1) {
        if (auto* t = steuer<TextBox>(QString::fromUtf8(name), index))
            t->setText(wert);
    };
    auto wählen = [this](const char* name, const QString& wert) {
        if (auto* c = steuer<ComboBox>(QString::fromUtf8(name)))
            D::ComboSchlüsselAuswählen(c, wert);
    };
    // The display first: its change handler writes the stored box, which then gets the stored
    // text itself.
    auto datum = [&setzen](const char* gespeichert, const QString& wert, const char* format) {
        setzen((QString::fromUtf8(gespeichert) + QStringLiteral("Anzeige")).toUtf8().constData(),
            D::DatumAnzeigeFormatieren(wert, QString::fromUtf8(format)));
        setzen(gespeichert, wert);
    };
    if (tag == QLatin1String("FKT")) {
        setzen("txtVerarbeitungsKennzeichen", e(2));
        setzen("txtLaufendeNummer", e(3));
        setzen("txtAbsenderIK", e(4));
        setzen("txtEmpfängerIK", e(5));
    } else if (tag == QLatin1String("INV") || tag == QLatin1String("PNV")) {
        setzen("txtKrankenversichertennr", e(2));
        // The status read is spread over its three lists as a typed one is, and kept as read.
        if (auto* status = steuer<TextBox>(QStringLiteral("txtVersichertenstatus"))) {
            // With events on, the first assignment runs the change handler that sets the lists.
            // The second, with events off, puts the text back should the handler have altered it.
            // After that the former state returns, which is off during normal filling.
            const bool aktiv = EreignisseAktiv;
            EreignisseAktiv = true;
            status->setText(e(3));
            EreignisseAktiv = false;
            status->setText(e(3));
            EreignisseAktiv = aktiv;
        }
        datum("txtVersichertenkarteGültigBis", e(6), "JJMM");
        setzen("txtKHVersichertenKennzeichen", e(8));
        setzen("txtKKFallNr", e(10));
        setzen("txtKKAktenzeichen", e(11));
        datum("txtBeginnVersicherungsschutz", e(12), "JJJJMMTT");
        // Segments of the older layouts may end at element 12; the box is then left as it is
        // instead of being emptied.
        if (seg.asArray().upperBound() > 12)
            setzen("txtVertragskennzeichen", e(13));
        // The array elements 0 to 3 belong to the segment elements 5, 14, 15 and 17, the same
        // assignment as in the read-out.
        setzen("txtPNV", e(5), 0);
        setzen("txtPNV", e(14), 1);
        setzen("txtPNV", e(15), 2);
        setzen("txtPNV", e(17), 3);
        setzen("txtINV", e(16), 0);
        wählen("cmbVersichertenArt", e(4));
        wählen("cmbBesondererPersonenkreis", e(7));
        wählen("cmbDMPTeilnahme", e(9));
    } else if (tag == QLatin1String("NAD")) {
        const bool entlassung = m_kennwerte.art == Anzeigeart::Entlassung;
        setzen("txtNamenszusatz", e(11));
        setzen("txtVorsatzwort", e(12));
        setzen("txtAnschriftenZusatz", e(13));
        setzen(entlassung ? "txtNAD" : "txtNameVersicherter", e(2), entlassung ? 0 : -1);
        setzen(entlassung ? "txtNAD" : "txtVornameVersicherter", e(3), entlassung ? 1 : -1);
        datum("txtGeburtsdatumVersicherter", e(5), "JJJJMMTT");
        setzen(entlassung ? "txtNAD" : "txtStrasse", e(6), entlassung ? 3 : -1);
        setzen("txtPostleitzahl", e(7));
        setzen("txtWohnort", e(8));
        setzen("txtTitelVersicherter", e(9));
        setzen("txtLänderkennzeichen", e(10));
        wählen("comLänderkennzeichen", e(10));
        setzen(entlassung ? "txtNAD" : "txtGeschlecht", e(4), entlassung ? 2 : -1);
        wählen("cmbGeschlecht3011", m_kennwerte.art == Anzeigeart::Aufnahme ? e(4).toLower() : e(4));
    } else if (tag == QLatin1String("DOK")) {
        setzen("txtDokID", e(2), 0);
        setzen("txtDokID", e(3), 1);
    } else if (tag == QLatin1String("FHL")) {
        // Without the grid the segment still counts as handled, so the form's own function is not
        // given an error segment it does not expect.
        auto* grid = steuer<Grid>(QStringLiteral("grdFehlerKK"));
        if (!grid)
            return true;
        // The first error fills the empty row of the fresh grid; each further one appends.
        int zeile = 1;
        bool ersteLeer = true;
        // The test for more than one row keeps the loop from reading a row 1 that does not exist.
        for (int c = 0; c < grid->Cols() && grid->Rows() > 1; ++c)
            ersteLeer = ersteLeer && grid->TextMatrix(1, c).isEmpty();
        if (!ersteLeer || grid->Rows() < 2) {
            // A fresh grid has the heading and one empty row. The first error goes into row 1; for
            // the second, 2 rows give row 2 and a new count of 3; the third goes into row 3.
            zeile = std::max(2, grid->Rows());
            grid->setRows(zeile + 1);
        }
        for (int c = 0; c < 10 && c < grid->Cols(); ++c)
            zelleSetzen(grid, c, zeile, e(FehlerElement[c]));
    } else {
        return false;
    }
    return true;
}

// Writes the cell and notes once when a text is longer than 1500 characters. The note goes into
// m_überzählig, which makes ObjektPrüfen ask before saving; writing to the grid directly would
// bypass that question.
void Anzeigeform::zelleSetzen(Grid* grid, int spalte, int zeile, const QString& text)
{
    if (text.size() > 1500 && !m_überzählig.contains(QStringLiteral("Zellen über 1500 Zeichen")))
        m_überzählig << QStringLiteral("Zellen über 1500 Zeichen");
    D::GridZelleSetzen(grid, spalte, zeile, text);
}

void Anzeigeform::füllenAbschließen()
{
    S301::PKVAnzeigeEinstellen();
    const int version = VariantenNummer();
    // A bare identification has the number 0 and is shown as version 1; anything above 16 stops at
    // 16.
    if (auto* bar = steuer<platform::ui::ScrollBar>(QStringLiteral("scrVersion")))
        bar->setValue(std::clamp(version, 1, 16));
    // Taken from the message head once more, so that the message's own identification stands at
    // the end whatever setting the scroll bar has triggered.
    N::EigeneNachrichtenKennung = N::Kopf.NachrichtenKennung;
    N::EigeneNachrichtenTypVariante = N::Kopf.NachrichtenTypVariante;
    if (auto* t = steuer<TextBox>(QStringLiteral("txtNachrichtenVersion")))
        t->setText(QStringLiteral("%1").arg(Version(), 2, 10, QLatin1Char('0')));
    VarianteAnzeigen();
}

void Anzeigeform::fensterTitelSetzen()
{
    // Besides the title, this brings the errors of the message head into `grdFehler`, so it has to
    // run after Kopf.Fehler is set. The placeholder and other entries that are no array are
    // skipped without using up a row: [Null, A, B] puts A in row 1 and B in row 2, and a grid of 2
    // rows grows to 3.
    if (auto* grid = steuer<Grid>(QStringLiteral("grdFehler")); grid && N::Kopf.Fehler.isArray()) {
        const SafeArray& f = N::Kopf.Fehler.asArray();
        int zeile = 0;
        for (qint32 i = std::max(1, f.lowerBound()); i <= f.upperBound(); ++i) {
            if (!f.at(i).isArray())
                continue;
            if (++zeile >= grid->Rows())
                grid->setRows(zeile + 1);
            for (int c = 0; c < 10 && c < grid->Cols(); ++c)
                D::GridZelleSetzen(grid, c, zeile, section301::SegmentElement(f.at(i), FehlerElement[c]));
        }
    }
    setWindowTitle(section301::FensterTitel(this, m_kennwerte.titelName));
}

// --- Card reader -----------------------------------------------------------------------------

void Anzeigeform::cmdKartenLeser_Click()
{
    auto* knopf = steuer<QWidget>(QStringLiteral("cmdKartenLeser"));
    // Only the admission disables the button while the card is read. Each way out of the method
    // below has to enable it again, or the reader could not be used a second time.
    const bool sperren = m_kennwerte.art == Anzeigeart::Aufnahme && knopf;
    if (sperren)
        knopf->setEnabled(false);
    // The reader fills the 16 texts by position. Used below are 1 for the insurer, 2 for the
    // insured number, 4 and 5 for the status, 6 to 9 for the parts of the name, 10 for the birth
    // date, 11, 13 and 14 for the address and 15 for the validity.
    QString f[16];
    framework::base::Kartenleser::KarteLesen(
        f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], f[9], f[10], f[11], f[12], f[13], f[14], f[15]);
    bool gelesen = false;
    for (const QString& s : f)
        gelesen = gelesen || !s.isEmpty();
    // A card that gives nothing keeps the insured person as entered (the fields were emptied
    // as after a successful read, and the recipient became "10").
    if (!gelesen) {
        framework::dialog::Meldung(
            QStringLiteral("Die Versichertenkarte lieferte keine Daten; die Felder bleiben unverändert."),
            K::NurOK | K::Information);
        if (sperren)
            knopf->setEnabled(true);
        return;
    }
    const bool entlassung = m_kennwerte.art == Anzeigeart::Entlassung;
    auto setzen = [this](const char* name, const QString& wert, int index = -1) {
        if (auto* t = steuer<TextBox>(QString::fromUtf8(name), index))
            t->setText(wert);
    };
    auto text = [this](const char* name) {
        auto* t = steuer<TextBox>(QString::fromUtf8(name));
        return t ? t->Text() : QString();
    };
    // The card holds the insurer's number without its first two digits: "1234567" becomes the
    // nine-digit IK "101234567".
    setzen("txtEmpfängerIK", QStringLiteral("10") + f[1]);
    // On the cost coverage the insurer is the sender, so its name is looked up by that IK; on the
    // other kinds the insurer is the receiver just written.
    if (m_kennwerte.art == Anzeigeart::Kostenuebernahme)
        setzen("txtNameKostenträger", S301::KrankenkassenNameLesen(text("txtAbsenderIK")));
    else
        setzen("txtNameKostenträger", S301::KostenträgerArtAnwenden(text("txtEmpfängerIK")));
    setzen("txtKrankenversichertennr", f[2]);
    // The two parts of the status form one text, which is set in steps as in FalldatenEintragen.
    // Here the whole text goes in first, so a status of one character stays in the box, while one
    // of three characters is reduced to two.
    const QString status = f[4] + f[5];
    setzen("txtVersichertenstatus", status);
    if (status.size() > 1)
        setzen("txtVersichertenstatus", status.left(2));
    if (status.size() > 3)
        setzen("txtVersichertenstatus", text("txtVersichertenstatus") + status.mid(2, 2));
    if (status.size() == 5)
        setzen("txtVersichertenstatus", text("txtVersichertenstatus") + status.right(1));
    setzen("txtTitelVersicherter", f[6]);
    setzen(entlassung ? "txtNAD" : "txtVornameVersicherter", f[7], entlassung ? 1 : -1);
    // Joins the two parts of the surname with a blank; trimming removes that blank when one of
    // them is empty.
    setzen(
        entlassung ? "txtNAD" : "txtNameVersicherter", (f[8] + QLatin1Char(' ') + f[9]).trimmed(), entlassung ? 0 : -1);
    setzen(entlassung ? "txtNAD" : "txtStrasse", f[11], entlassung ? 3 : -1);
    setzen("txtPostleitzahl", f[13]);
    setzen("txtWohnort", f[14]);
    // The card's TTMMJJJJ and MMJJ by their character positions into JJJJMMTT and JJMM.
    const QString geburt = f[10].mid(4, 4) + f[10].mid(2, 2) + f[10].left(2);
    // The display box first: its change handler writes the stored box, which then gets the
    // stored text itself.
    setzen("txtGeburtsdatumVersicherterAnzeige", D::DatumAnzeigeFormatieren(geburt, QStringLiteral("JJJJMMTT")));
    // A card text of "15031940" arrives here as "19400315".
    setzen("txtGeburtsdatumVersicherter", geburt);
    // "0927" becomes "2709", the year before the month as the stored box expects it.
    const QString gültig = f[15].mid(2, 2) + f[15].left(2);
    setzen("txtVersichertenkarteGültigBisAnzeige", D::DatumAnzeigeFormatieren(gültig, QStringLiteral("JJMM")));
    setzen("txtVersichertenkarteGültigBis", gültig);
    if (sperren)
        knopf->setEnabled(true);
}

} // namespace anzeige301
