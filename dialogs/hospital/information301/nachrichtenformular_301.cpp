// SPDX-License-Identifier: GPL-3.0-or-later
// The frame of the section-301 message forms: module, reading, version bar and the segments every
// message begins and ends with.
#include "dialogs/hospital/information301/nachrichtenformular_301.h"

#include "dialogs/hospital/information301/information_301.h"
#include "dialogs/hospital/information301/kurznamen_301.h"
#include "dialogs/hospital/section301/fehler_segmente_301.h"
#include "dialogs/hospital/section301/schluessel_listen_301.h"
#include "dialogs/hospital/section301/segment_301.h"
#include "dialogs/hospital/section301/start_parameter_301.h"
#include "dialogs/hospital/section301/steuerelemente_301.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/werte.h"
#include "framework/message/dialog_nachricht.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/control_array.h"
#include "platform/ui/grid.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/text_box.h"

namespace information301
{

using namespace kurznamen;

namespace
{

/// A control of a form by its name.
template <class T> T* steuerVon(const QWidget* form, const QString& name)
{
    // Null for a missing control and for one of another type alike.
    return qobject_cast<T*>(platform::ui::findControl(form, name));
}

/// The four header boxes in the order of the FKT elements 2 to 5.
const char* const kopfFelder[]
    = {"txtVerarbeitungsKennzeichen", "txtLaufendeNummer", "txtAbsenderIK", "txtEmpfängerIK"};

} // namespace

// A replaceable function pointer, not a direct call, so the date that VersionNachDatum compares
// with can be set from outside. The lambda captures nothing, which is what lets it convert to a
// plain pointer.
QDate (*Nachrichtenformular::Heute)() = [] { return QDate::currentDate(); };

// `ersteVersion` is the lower limit for the versions this form shows. It must not exceed 16,
// because std::clamp needs its lower bound at or below its upper one.
Nachrichtenformular::Nachrichtenformular(const QString& programm, QWidget* parent, int ersteVersion)
    : NachrichtenVorlage(programm, parent)
    , m_ersteVersion(ersteVersion)
{ }

// Looked up at the first call and kept from then on. While the control is not found the pointer
// stays null, so the next call searches again.
platform::ui::ScrollBar* Nachrichtenformular::versionsleiste() const
{
    if (!m_versionsleiste)
        m_versionsleiste = steuer<platform::ui::ScrollBar>(QStringLiteral("scrVersion"));
    return m_versionsleiste;
}

// The bar's value held between the form's first version and 16. With a first version of 7, a bar
// at 5 gives 7 and one at 16 gives 16; without a bar the result is 16.
int Nachrichtenformular::Version() const
{
    const platform::ui::ScrollBar* leiste = versionsleiste();
    return leiste ? std::clamp(leiste->Value(), m_ersteVersion, 16) : 16;
}

Nachrichtenformular::~Nachrichtenformular()
{
    // The setter takes no form: the module is set for the whole program, so this ends it for
    // everything that uses it, not just for this form.
    framework::message::NachrichtenModulSetzen(nullptr);
}

// Called once the controls exist, as the bindings look them up by name. `optionen` is moved into
// the last call and must not be read after it.
void Nachrichtenformular::Einrichten301(const QString& eigeneKennung, section301::Handler301::Optionen optionen)
{
    section301::ModulInstallieren();
    N::EigeneNachrichtenKennung = eigeneKennung;
    vorlageEinrichten();
    S301::FehlerBereichVerbinden(this);
    section301::Handler301::Verbinden(this, std::move(optionen));
}

// Marks the time of reading with m_lesen, so that moving the version bar meanwhile does not
// replace the identifier just read in the header by the form's own.
void Nachrichtenformular::ObjektLesen()
{
    m_lesen = true;
    try {
        NachrichtenVorlage::ObjektLesen();
    } catch (...) {
        // Cleared on failure too; otherwise the handler of the version bar would ignore each later
        // change. The exception still goes on to the caller.
        m_lesen = false;
        throw;
    }
    m_lesen = false;
}

void Nachrichtenformular::VersionsleisteVerbinden(bool dialogTyp)
{
    connect(versionsleiste(), &platform::ui::ScrollBar::Change, this, [this, dialogTyp] {
        // During reading the header belongs to the message being read and has to keep its
        // identifier and variant.
        if (m_lesen)
            return;
        N::Kopf.NachrichtenKennung = N::EigeneNachrichtenKennung;
        N::Kopf.NachrichtenTypVariante = N::EigeneNachrichtenTypVariante;
        // Just for forms that ask for it: the dialog's message type then follows the version
        // chosen as well.
        if (dialogTyp) {
            N::DialogNachrichtenTyp = N::EigeneNachrichtenKennung;
            N::DialogTypVariante = N::EigeneNachrichtenTypVariante;
        }
    });
}

// Takes `version` as given, without a range check; VersionEinstellen is the way in for a value
// that may lie outside.
void Nachrichtenformular::VersionAnzeigen(int version)
{
    if (auto* leiste = versionsleiste())
        leiste->setValue(version);
    // An unchanged value raises no change of its own.
    section301::Handler301::scrVersion_Change();
    // Copied after the handler has run, so the header gets the own identifier and variant as they
    // stand then, not those from before the change.
    N::Kopf.NachrichtenKennung = N::EigeneNachrichtenKennung;
    N::Kopf.NachrichtenTypVariante = N::EigeneNachrichtenTypVariante;
}

// Brings the value into the form's range first: 18 is shown as 16, and 3 as 7 when the form begins
// with version 7.
void Nachrichtenformular::VersionEinstellen(int version)
{
    VersionAnzeigen(std::clamp(version, m_ersteVersion, 16));
}

// Takes the version from the last two characters of the header's identifier. With a first version
// of 7, "KAIN16" gives 16, while "KAIN05", an empty identifier or one not ending in a number gives
// 7.
int Nachrichtenformular::KopfVersion(int ersteVersion)
{
    bool ok = false;
    const int version = N::Kopf.NachrichtenKennung.right(2).toInt(&ok);
    return ok && version >= ersteVersion && version <= 16 ? version : ersteVersion;
}

// Shows the version of a message already read. Here the header leads and the form's own identifier
// follows, the reverse of VersionAnzeigen.
void Nachrichtenformular::GeleseneVersionAnzeigen(int version)
{
    N::EigeneNachrichtenKennung = N::Kopf.NachrichtenKennung;
    N::EigeneNachrichtenTypVariante = N::Kopf.NachrichtenTypVariante;
    // The old value is restored, not simply false: when the call comes from within ObjektLesen,
    // the guard has to stay set until that reading ends.
    const bool lesen = m_lesen;
    m_lesen = true;
    versionsleiste()->setValue(version);
    m_lesen = lesen;
    // Set a second time because moving the bar can run change handlers; whatever they did to the
    // own identifier, it ends equal to the header's.
    N::EigeneNachrichtenKennung = N::Kopf.NachrichtenKennung;
    N::EigeneNachrichtenTypVariante = N::Kopf.NachrichtenTypVariante;
    VarianteAnzeigen();
    section301::FehlerZeilenFüllen(steuer<platform::ui::Grid>(QStringLiteral("grdFehler")), N::Kopf.Fehler);
}

// A version from the case, 1 or above, wins. Without one, the first set-up goes by the date and
// later ones keep the version shown.
int Nachrichtenformular::EinrichtungsVersion(int fallVersion, int gezeigt)
{
    const bool erste = !m_versionVorbelegt;
    // Set even when the case decides. After a first call with case version 12, a second with 0
    // returns `gezeigt`, not the version by date.
    m_versionVorbelegt = true;
    if (fallVersion >= 1)
        return fallVersion;
    if (erste)
        return VersionNachDatum();
    return gezeigt;
}

int Nachrichtenformular::VersionNachDatum()
{
    // The first of April itself already counts as new: 31 March 2023 gives 15, 1 April 2023 gives
    // 16.
    return Heute() < QDate(2023, 4, 1) ? 15 : 16;
}

void Nachrichtenformular::FalldatenEinfügen()
{
    S301::FalldatenEinfügen();
}

void Nachrichtenformular::Steuerelemente301Sperren(bool gesperrt)
{
    S301::SteuerelementeSperren(gesperrt);
    if (gesperrt)
        S301::ObjektSchließenErgänzen();
    else
        S301::ObjektÖffnenErgänzen();
}

void Nachrichtenformular::FehlerKKSperren(bool gesperrt)
{
    steuer<QWidget>(QStringLiteral("cmdFehlerKKÄndern"))->setEnabled(!gesperrt);
    steuer<QWidget>(QStringLiteral("cmdFehlerKKLöschen"))->setEnabled(!gesperrt);
    // Disabled in both directions: unlocking gives back the buttons for changing and deleting, but
    // not the one for taking over.
    steuer<QWidget>(QStringLiteral("cmdFehlerKKÜbernehmen"))->setEnabled(false);
    steuer<QWidget>(QStringLiteral("frmFehlerKKAnzeige"))->setEnabled(!gesperrt);
}

QList<std::pair<QString, int>> Nachrichtenformular::Seitenliste(
    std::initializer_list<std::pair<const char*, int>> seiten, int fehlerKKSeite)
{
    QList<std::pair<QString, int>> r;
    for (const auto& [name, seite] : seiten)
        r.append({QString::fromUtf8(name), seite});
    // The ten boxes of the txtFehlerKK array share one page, so forms list just their own controls
    // in `seiten`.
    for (int i = 0; i < 10; ++i)
        r.append({platform::ui::arrayElementName(QStringLiteral("txtFehlerKK"), i), fehlerKKSeite});
    return r;
}

// Empties the boxes below `reiter` except those named here, which keep their text. With a null
// `reiter` this loop empties nothing.
void Nachrichtenformular::EingabefelderLeeren(const QWidget* reiter)
{
    for (TextBox* t : findChildren<TextBox*>()) {
        const QString n = t->objectName();
        if (reiter && reiter->isAncestorOf(t) && n != QLatin1String("txtNameBenutzer")
            && !n.startsWith(QLatin1String("txtStatusAnzeige")) && !n.startsWith(QLatin1String("txtSegment"))
            && !n.startsWith(QLatin1String("txtFehler")) && n != QLatin1String("txtDateiname")
            && n != QLatin1String("txtDateinr") && !n.startsWith(QLatin1String("txtErstellungs"))
            && n != QLatin1String("txtFeldposition") && n != QLatin1String("txtNachrichtenReferenzNr"))
            t->setText(QString());
    }
    // Needed separately: the names begin with "txtFehler" and so were left out above. These ten
    // are emptied wherever they sit on the form, and missing ones are skipped.
    for (int i = 0; i < 10; ++i)
        if (auto* t = steuer<TextBox>(QStringLiteral("txtFehlerKK"), i))
            t->setText(QString());
}

// Starts the segment list of a message and must run before SegmenteAbschließen, which appends to
// the header's error list created here. The leading Null is a placeholder that SegmenteDurchlaufen
// skips.
Variant Nachrichtenformular::SegmenteBeginnen(const QString& schlüssel)
{
    Variant segmente(SafeArray::of({Variant::null()}));
    N::Kopf.TestNachricht = steuer<platform::ui::CheckBox>(QStringLiteral("chkTestnachricht"))->Value() == 1;
    N::Kopf.Fehler = Variant(SafeArray::of({Variant::null()}));
    section301::SegmentWerte fkt;
    // Counting starts at 2 because element 1 holds the segment's tag, which RahmenSegmentFüllen
    // reads back from there.
    int element = 2;
    for (const char* name : kopfFelder)
        fkt[element++] = steuer<TextBox>(QString::fromUtf8(name))->Text();
    if (section301::WerteGefüllt(fkt))
        segmente.array().append(section301::SegmentAusWerten(schlüssel, QStringLiteral("FKT"), 5, fkt));
    return segmente;
}

// The insurer's errors and the document IDs go into the message, in that order. The rows of
// grdFehler go into the header's error list instead and never into `segmente`.
void Nachrichtenformular::SegmenteAbschließen(
    Variant& segmente, const QString& fhlSchlüssel, const QString& dokSchlüssel)
{
    for (const Variant& s :
        section301::FehlerSegmente(steuer<platform::ui::Grid>(QStringLiteral("grdFehlerKK")), fhlSchlüssel))
        segmente.array().append(s);
    const QString dok0 = steuer<TextBox>(QStringLiteral("txtDokID_0"))->Text();
    const QString dok1 = steuer<TextBox>(QStringLiteral("txtDokID_1"))->Text();
    // One filled ID is enough, and both are passed with their positions, so a second ID alone
    // still lands in element 3 and returns to txtDokID_1.
    if (!dok0.isEmpty() || !dok1.isEmpty())
        segmente.array().append(
            section301::SegmentAusWerten(dokSchlüssel, QStringLiteral("DOK"), 4, {{2, dok0}, {3, dok1}}));
    for (const Variant& s :
        section301::FehlerSegmente(steuer<platform::ui::Grid>(QStringLiteral("grdFehler")), fhlSchlüssel))
        N::Kopf.Fehler.array().append(s);
}

void Nachrichtenformular::KopfSegmentFüllen(const Variant& fkt)
{
    int element = 2;
    for (const char* name : kopfFelder)
        steuer<TextBox>(QString::fromUtf8(name))->setText(section301::SegmentElement(fkt, element++));
}

// The reading side of SegmenteBeginnen and SegmenteAbschließen. False means the tag is not one of
// these three, so the caller has to handle the segment itself. `fhlZeile` belongs to the caller,
// so the row position outlasts the single call.
bool Nachrichtenformular::RahmenSegmentFüllen(const Variant& segment, int& fhlZeile)
{
    const QString tag = section301::SegmentElement(segment, 1);
    if (tag == QLatin1String("FKT")) {
        KopfSegmentFüllen(segment);
    } else if (tag == QLatin1String("DOK")) {
        steuer<TextBox>(QStringLiteral("txtDokID_0"))->setText(section301::SegmentElement(segment, 2));
        steuer<TextBox>(QStringLiteral("txtDokID_1"))->setText(section301::SegmentElement(segment, 3));
    } else if (tag == QLatin1String("FHL")) {
        section301::FehlerZeileFüllen(steuer<platform::ui::Grid>(QStringLiteral("grdFehlerKK")), fhlZeile, segment);
    } else {
        return false;
    }
    return true;
}

// INV or PNV comes before NAD, since a braced list is evaluated from left to right. An Empty
// result is no array and is left out. Building the segments can also correct boxes on the form.
void Nachrichtenformular::PersonSegmenteAnhängen(
    Variant& segmente, int version, bool privat, bool unfallkasseOhneNummer)
{
    for (const Variant& s :
        {VersichertenSegment(this, version, privat, unfallkasseOhneNummer), NameAdresseSegment(this, version, privat)})
        if (s.isArray())
            segmente.array().append(s);
}

// True when the segment was one for the person. INV and PNV share one routine, as both fill the
// same boxes.
bool Nachrichtenformular::PersonSegmentFüllen(const Variant& segment, bool geschlechtKlein)
{
    const QString tag = section301::SegmentElement(segment, 1);
    if (tag == QLatin1String("INV") || tag == QLatin1String("PNV"))
        VersichertenFüllen(this, segment);
    else if (tag == QLatin1String("NAD"))
        NameAdresseFüllen(this, segment, geschlechtKlein);
    else
        return false;
    return true;
}

// Finds the page and the controls for marking an error in a segment. A tag that matches nothing
// leaves page -1 and an empty name list.
Variant Nachrichtenformular::SegmentSteuerelemente(
    const QString& sSegm, int version, const PersonSteuerung& person, const QList<SegmentSteuerung>& eigene)
{
    int seite = -1;
    QStringList namen;
    if (sSegm == QLatin1String("FKT")) {
        seite = person.kopfSeite;
        for (const char* name : kopfFelder)
            namen << QString::fromUtf8(name);
    } else if (sSegm == QLatin1String("INV")) {
        seite = 1;
        namen = VersichertenSteuerelemente(version);
    } else if (sSegm == QLatin1String("NAD")) {
        seite = 0;
        bool ok = false;
        // The address goes by the version in the type code, not by the parameter `version`:
        // "KAIN16" gives 16. If the last two characters are no number, version 1 is used.
        const int tv
            = (person.nachGelesenemTyp ? N::Kopf.NachrichtenKennung : N::EigeneNachrichtenKennung).right(2).toInt(&ok);
        namen = NameAdresseSteuerelemente(ok ? tv : 1, person.geschlecht);
    } else if (sSegm == QLatin1String("FHL")) {
        seite = 4;
        namen = QStringList {QStringLiteral("grdFehlerKK")};
    } else {
        // Reached only for tags not handled above, so an own entry for FKT, INV, NAD or FHL has no
        // effect. Of several entries with one tag the first counts.
        for (const SegmentSteuerung& s : eigene)
            if (sSegm == QLatin1String(s.tag)) {
                seite = s.seite;
                namen = s.namen;
                break;
            }
    }
    return section301::SteuerelementListe(this, seite, namen);
}

QList<framework::message::hauptform::Pflichtfeld> Informationsformular::Pflichtfelder() const
{
    // The qualified name is needed: without it the member function would call itself without end.
    return information301::Pflichtfelder();
}

void Informationsformular::AusstehendeEingabenÜbernehmen()
{
    AusstehendenFehlerÜbernehmen(this);
}

// Page 3 holds the edit buttons for grdFehler and page 4 those for grdFehlerKK. Fokusseiten gives
// the same pages to the two grids, so a change has to be made in both.
QList<framework::message::hauptform::SeitenKnöpfe> Informationsformular::Bearbeitungsbereiche() const
{
    return {{3,
                QStringLiteral("cmdFehlerÄndern"),
                QStringLiteral("cmdFehlerÜbernehmen"),
                QStringLiteral("cmdFehlerLöschen")},
        {4,
            QStringLiteral("cmdFehlerKKÄndern"),
            QStringLiteral("cmdFehlerKKÜbernehmen"),
            QStringLiteral("cmdFehlerKKLöschen")}};
}

// GeleseneVersionAnzeigen calls this after moving the bar, so that the insured-person fields match
// the version of the message read.
void Informationsformular::VarianteAnzeigen()
{
    S301::VersichertenFelderNachVersion(qint16(Version()));
}

QList<std::pair<QString, int>> Informationsformular::Fokusseiten(const QList<std::pair<QString, int>>& eigene)
{
    QList<std::pair<QString, int>> r {{QStringLiteral("txtTabStopper0"), 0}, {QStringLiteral("txtTabStopper1"), 1}};
    r << eigene;
    r << QList<std::pair<QString, int>> {{QStringLiteral("grdFehler"), 3},
        {QStringLiteral("grdFehlerKK"), 4},
        {QStringLiteral("grdNachrichten"), 5},
        {QStringLiteral("grdDateien"), 5}};
    return r;
}

// Switches the events off and leaves them off until EinrichtungAbschließen. The result, true for a
// new message, is what that call expects as `anlegen`.
bool Informationsformular::EinrichtungBeginnen()
{
    EinrichtenBeginnen(this);
    // Each name is completed with "Anzeige": the display box beside the stored value is visible
    // only with comfort entry, and a form without one of them is passed over.
    for (const char* gespeichert :
        {"txtGeburtsdatumVersicherter", "txtVersichertenkarteGültigBis", "txtBeginnVersicherungsschutz"})
        if (auto* t = steuer<TextBox>(QString::fromUtf8(gespeichert) + QStringLiteral("Anzeige")))
            t->setVisible(N::IstKomforterfassung);
    section301::SchlüsselListenEinrichten(mvKataloge(), m_schlüsselGefüllt);
    const bool anlegen = framework::dialog::kalVORITesDialog::StartModus == 2;
    // Only a new message starts with the country "D"; otherwise the choice is left as it is.
    if (anlegen)
        framework::dialog::kalVORITesDialog::ComboSchlüsselAuswählen(
            steuer<platform::ui::ComboBox>(QStringLiteral("comLänderkennzeichen")), QStringLiteral("D"));
    return anlegen;
}

void Informationsformular::FalldatenÜbernehmen(const Variant& fall)
{
    FalldatenOptionen o;
    o.version = Version();
    // Version() is read when the callback runs, not when it is created. Setting the version
    // already shown is no empty step, because VersionAnzeigen calls the version handler even for
    // an unchanged value.
    o.versionAnwenden = [this] { VersionEinstellen(Version()); };
    information301::FalldatenEintragen(this, fall, o);
}

void Informationsformular::EinrichtungAbschließen(bool anlegen)
{
    EinrichtenAbschließen(this);
    steuer<TextBox>(QStringLiteral("txtNameBenutzer"))->setText(anlegen ? section301::Benutzerkennung() : QString());
    // Comes last, so that filling the boxes during the set-up still happens with the events off.
    EreignisseAktiv = true;
}

void Informationsformular::FehlerKKUndVorsystemSperren(bool gesperrt)
{
    FehlerKKSperren(gesperrt);
    auto* vorsystem = steuer<platform::ui::ComboBox>(QStringLiteral("cmbVorsystem"));
    // An unlocked form shows the chooser only if it has entries; an empty one stays hidden.
    vorsystem->setVisible(!gesperrt && vorsystem->count() > 0);
}

// Tells a group of segments from a single segment: a group begins with a Null or Empty
// placeholder, a segment with a value. An array without elements is no group and is sorted out
// before its first element is read.
bool IstGruppe(const Variant& element)
{
    if (!element.isArray() || element.asArray().upperBound() < element.asArray().lowerBound())
        return false;
    const Variant& e = element.asArray().at(element.asArray().lowerBound());
    return e.isNull() || e.isEmpty();
}

QList<Variant> FehlerSegmenteOhneServermeldung(const platform::ui::Grid* grid, const QString& schlüssel)
{
    QList<Variant> l;
    // Compares only the beginning of element 5, so the rest of the message text may vary. Upper
    // and lower case must match.
    for (const Variant& s : section301::FehlerSegmente(grid, schlüssel))
        if (!section301::SegmentElement(s, 5).startsWith(QLatin1String("Fehlermeldung(en) generiert durch den ")))
            l << s;
    return l;
}

Variant PrüfverfahrenGruppe(platform::ui::Grid* grdPVV, int zeile)
{
    // A cell holding "0" counts as empty, so a row of three zeros supplies three empty values.
    auto zelle = [grdPVV, zeile](int c) {
        const QString t = grdPVV->TextMatrix(zeile, c);
        return t == QLatin1String("0") ? QString() : t;
    };
    const section301::SegmentWerte pvv {{2, zelle(1)}, {3, zelle(2)}, {4, zelle(3)}};
    // An Empty result, not an array, tells the caller that the row has nothing to store.
    if (!section301::WerteGefüllt(pvv))
        return {};
    // The leading Null is what makes IstGruppe recognise the result as a group; the PVV segment
    // follows it.
    Variant gruppe(SafeArray::of({Variant::null()}));
    gruppe.array().append(section301::SegmentAusWerten(QStringLiteral("PVV13"), QStringLiteral("PVV"), 4, pvv));
    return gruppe;
}

// The first column has no heading because PrüfverfahrenZeileFüllen writes the row number there.
// The edit boxes are emptied together with the grid, so no values of an earlier row remain in
// them.
void PrüfverfahrenGridInitialisieren(QWidget* form)
{
    namespace D = framework::dialog::kalVORITesDialog;
    D::GridInitialisieren(steuerVon<platform::ui::Grid>(form, QStringLiteral("grdPVV")),
        {QString(),
            QStringLiteral("Information"),
            QStringLiteral("Rechnungsnummer"),
            QStringLiteral("Datum"),
            QStringLiteral("Text")});
    for (int i = 0; i < 3; ++i)
        steuerVon<TextBox>(form, platform::ui::arrayElementName(QStringLiteral("txtPVV"), i))->setText(QString());
    D::ComboSchlüsselAuswählen(steuerVon<platform::ui::ComboBox>(form, QStringLiteral("cmbPrüfung")), QString());
    steuerVon<TextBox>(form, QStringLiteral("txtRechnungsdatumAnzeige"))->setText(QString());
}

// Copies a grid row into the edit boxes and makes it the current row. The date goes into two
// boxes: formatted for display, and as it stands in the grid for storing.
void PrüfverfahrenZeileBearbeiten(QWidget* form, int zeile)
{
    namespace D = framework::dialog::kalVORITesDialog;
    auto* g = steuerVon<platform::ui::Grid>(form, QStringLiteral("grdPVV"));
    auto feld = [form](const char* name) { return steuerVon<TextBox>(form, QString::fromUtf8(name)); };
    g->setRow(zeile);
    feld("txtPVV_0")->setText(g->TextMatrix(zeile, 1));
    feld("txtPVV_1")->setText(g->TextMatrix(zeile, 2));
    feld("txtRechnungsdatumAnzeige")
        ->setText(D::DatumAnzeigeFormatieren(g->TextMatrix(zeile, 3), QStringLiteral("JJJJMMTT")));
    // Set after the display box, so the date from the grid stands here whatever a change of the
    // display box may have written.
    feld("txtPVV_2")->setText(g->TextMatrix(zeile, 3));
    // Reads txtPVV_0, so it has to follow the line that fills this box from the row.
    D::ComboSchlüsselAuswählen(
        steuerVon<platform::ui::ComboBox>(form, QStringLiteral("cmbPrüfung")), feld("txtPVV_0")->Text());
}

// A double click on the grid does the same as the change button. `form` is the context of the
// connections, so they end with it; what the callbacks capture must live as long.
void PrüfverfahrenVerbinden(framework::message::hauptform::NachrichtenVorlage* form,
    const std::function<void()>& übernehmen,
    const std::function<void()>& ändern,
    const std::function<void()>& löschen)
{
    using platform::ui::CommandButton;
    EingabenVerbinden(form, platform::ui::arrayElementName(QStringLiteral("txtPVV"), 2));
    QObject::connect(
        steuerVon<CommandButton>(form, QStringLiteral("cmdPVVübernehmen")), &CommandButton::Click, form, übernehmen);
    QObject::connect(
        steuerVon<CommandButton>(form, QStringLiteral("cmdPVVÄndern")), &CommandButton::Click, form, ändern);
    QObject::connect(
        steuerVon<CommandButton>(form, QStringLiteral("cmdPVVLöschen")), &CommandButton::Click, form, löschen);
    QObject::connect(
        steuerVon<platform::ui::Grid>(form, QStringLiteral("grdPVV")), &platform::ui::Grid::DblClick, form, ändern);
}

// `zeile` counts the rows filled and has to start at 0. The first segment uses the existing row 1;
// the second raises it to 2, adds a row and labels it "2".
void PrüfverfahrenZeileFüllen(platform::ui::Grid* grdPVV, int& zeile, const Variant& pvv)
{
    ++zeile;
    if (zeile > 1) {
        grdPVV->setRows(grdPVV->Rows() + 1);
        grdPVV->setTextMatrix(zeile, 0, QString::number(zeile));
    }
    // Grid column c takes element c + 1, the reverse of the assignment in PrüfverfahrenGruppe;
    // both must change together.
    for (int c = 1; c <= 3; ++c)
        framework::dialog::kalVORITesDialog::GridZelleSetzen(grdPVV, c, zeile, section301::SegmentElement(pvv, c + 1));
}

// Hands each single segment to `einzeln` and those inside a group to `inGruppe`. For Null, FKT and
// a group of Null, PVV, PVV, the first is called once and the second twice.
void SegmenteDurchlaufen(framework::message::hauptform::NachrichtenVorlage* form,
    const Variant& segmente,
    const std::function<void(const Variant&)>& einzeln,
    const std::function<void(const Variant&)>& inGruppe)
{
    const bool aktiv = form->EreignisseAktiv;
    // Gives the reference below something to bind to when `segmente` is no array; it has to live
    // as long as the loop.
    const SafeArray leer;
    const SafeArray& a = segmente.isArray() ? segmente.asArray() : leer;
    for (qint32 i = a.lowerBound(); i <= a.upperBound(); ++i) {
        const Variant& element = a.at(i);
        // Skips the placeholder that SegmenteBeginnen puts first. If the first element is an
        // array, it is handled like the others.
        if (i == a.lowerBound() && !element.isArray())
            continue;
        if (!IstGruppe(element)) {
            if (element.isArray())
                einzeln(element);
            continue;
        }
        // Filling from a group runs with the events off. Afterwards they return to the state found
        // at the start, so a caller that had them off does not get them switched on.
        form->EreignisseAktiv = false;
        const SafeArray& g = element.asArray();
        // Starts one past the lower bound, because the first element is just the mark of the
        // group.
        for (qint32 j = g.lowerBound() + 1; j <= g.upperBound(); ++j)
            inGruppe(g.at(j));
        form->EreignisseAktiv = aktiv;
    }
}

} // namespace information301
