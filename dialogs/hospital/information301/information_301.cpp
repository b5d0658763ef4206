// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/hospital/information301/information_301.h"

#include "dialogs/hospital/information301/kurznamen_301.h"
#include "dialogs/hospital/section301/nachricht_301.h"
#include "dialogs/hospital/section301/segment_301.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/werte.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/nachricht_allg.h"
#include "framework/message/steuerelement_verweis.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/control_array.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/text_box.h"

#include <QDateTime>
#include <QRegularExpression>

namespace information301
{

using namespace kurznamen;

// Entries name controls by their exact spelling on the form, umlauts included; the label is
// separate text and need not resemble the name, as "AufnahmeNr." for txtKHVersichertenKennzeichen
// shows.
QList<framework::message::hauptform::Pflichtfeld> Pflichtfelder()
{
    return {{QStringLiteral("txtLaufendeNummer"), -1, QStringLiteral("Laufende Nummer")},
        {QStringLiteral("txtEmpfängerIK"), -1, QStringLiteral("Empfänger")},
        {QStringLiteral("txtVerarbeitungsKennzeichen"), -1, QStringLiteral("Verarbeitungskennzeichen")},
        {QStringLiteral("txtKHVersichertenKennzeichen"), -1, QStringLiteral("AufnahmeNr.")},
        {QStringLiteral("txtNameVersicherter"), -1, QStringLiteral("Name")},
        {QStringLiteral("txtVornameVersicherter"), -1, QStringLiteral("Vorname")}};
}

// Presses the form's own button rather than repeating what it does, so the handlers connected to
// it run. The button's enabled state serves as the sign that something is waiting; a form without
// the button, or with it disabled, is left alone.
void AusstehendenFehlerÜbernehmen(QWidget* form)
{
    auto* k = qobject_cast<platform::ui::CommandButton*>(
        platform::ui::findControl(form, QStringLiteral("cmdFehlerÜbernehmen")));
    if (k && k->isEnabled())
        k->click();
}

// Reads one case field as text without ever failing on the index. An index outside the array, a
// Null and an Empty all come back as an empty string, so callers cannot tell these three apart.
QString Fallwert(const SafeArray& fall, int i)
{
    if (i < fall.lowerBound() || i > fall.upperBound())
        return {};
    // A field the case has not filled yet (a case just made with "Neu") is Null: no value.
    const Variant& wert = fall.at(i);
    return wert.isNull() || wert.isEmpty() ? QString() : platform::automation::toText(wert);
}

// Field 1 is the hospital's IK and field 6 the insurer's; FalldatenEintragen picks between the
// same two fields. Either half may be empty.
std::pair<QString, QString> FallIKs(const SafeArray& fall)
{
    return {Fallwert(fall, 1), Fallwert(fall, 6)};
}

// Versions 12 and 13 share the suffix "13"; any other number is padded to two digits. With the
// word "INV", version 7 gives "INV07", 12 gives "INV13" and 14 gives "INV14".
QString Typname(const QString& typwort, int version)
{
    if (version == 12 || version == 13)
        return typwort + QStringLiteral("13");
    return typwort + QStringLiteral("%1").arg(version, 2, 10, QLatin1Char('0'));
}

// Restores leading zeros for the country key "D", compared exactly: "1067" becomes "01067". For
// another country, or when nothing but blanks was entered, the value is returned as it came,
// blanks included.
QString Postleitzahl(const QString& plz, const QString& land)
{
    const QString p = plz.trimmed();
    if (land != QLatin1String("D") || p.isEmpty())
        return plz;
    // Padded to five, never cut: a longer value stays whole for the check to report.
    return p.rightJustified(5, u'0');
}

// Copies a case array into the form, field by field. Controls that the form lacks are skipped, so
// one routine serves forms with different sets of boxes. The order matters: the IKs come first
// because the detection of private insurers reads the recipient, and display boxes are set before
// their stored partners. N::Kopf must already hold the two sides, which NeuenKopfVorbelegen sets
// for a new message.
void FalldatenEintragen(QWidget* form, const Variant& fall, const FalldatenOptionen& o)
{
    if (!form || !fall.isArray())
        return;
    const SafeArray& f = fall.asArray();
    auto el = [&f](int i) { return Fallwert(f, i); };
    // A negative index means a plain control; from 0 on, the name is turned into that of a control
    // array element.
    auto box = [form](const char* name, int index = -1) {
        const QString n = QString::fromUtf8(name);
        return qobject_cast<TextBox*>(
            platform::ui::findControl(form, index < 0 ? n : platform::ui::arrayElementName(n, index)));
    };
    auto combo = [form](const char* name) {
        return qobject_cast<ComboBox*>(platform::ui::findControl(form, QString::fromUtf8(name)));
    };
    auto setzen = [&box](const char* name, const QString& wert, int index = -1) {
        if (TextBox* t = box(name, index))
            t->setText(wert);
    };
    auto wählen = [&combo](const char* name, const QString& schlüssel) {
        if (ComboBox* c = combo(name))
            D::ComboSchlüsselAuswählen(c, schlüssel);
    };
    // Compared with 0 below, so that a key whose number comes out as zero leaves its combo as it
    // stands.
    auto zahl = [](const QString& t) {
        return platform::automation::toDouble(framework::base::kalVORITesKonvertierung::ZahlAusText(t));
    };
    // The side codes are the installation's (own side "KH"), so that an insurer's new message has
    // the insurer's IK as its sender's.
    if (TextBox* t = box("txtAbsenderIK"); t && t->Text().isEmpty())
        t->setText(framework::message::KALVORITesNachrichtAllg::VomKrankenhaus(N::Kopf.Herkunft) ? el(1) : el(6));
    // As with the sender, an IK already in the box is kept; only an empty box is filled from the
    // case.
    if (TextBox* t = box("txtEmpfängerIK"); t && t->Text().isEmpty())
        t->setText(framework::message::KALVORITesNachrichtAllg::VomKrankenhaus(N::Kopf.Empfänger) ? el(1) : el(6));
    // These three steps build on each other: the recipient's IK decides whether the insurer is
    // private, then the caller's hook applies the version, and last the display is set to match.
    // The recipient box must be filled by now.
    if (o.privatErkennen) {
        if (TextBox* t = box("txtEmpfängerIK"))
            S301::PrivatKostenträgerErkennen(t->Text());
        if (o.versionAnwenden)
            o.versionAnwenden();
        S301::PKVAnzeigeEinstellen();
    }
    setzen("txtKrankenversichertennr", el(24));
    if (o.version < 12) {
        // Typed in steps, so that each step selects its status combo.
        const QString s = el(25);
        // The status "10001" is entered as "10", "1000" and "10001", the lengths on which the
        // handler in StatusEingabeVerbinden acts. The box is read back before each addition
        // because that handler may rewrite its text. A length of three stops after the first step,
        // and the fifth character is added only for a length of exactly five.
        if (TextBox* t = box("txtVersichertenstatus")) {
            if (s.size() >= 2)
                t->setText(s.left(2));
            if (s.size() >= 4)
                t->setText(t->Text() + s.mid(2, 2));
            if (s.size() == 5)
                t->setText(t->Text() + s.right(1));
        }
    } else if (o.version <= 14) {
        // For versions 12 to 14 a zero key means no selection for all three combos.
        if (zahl(el(47)) != 0)
            wählen("cmbVersichertenArt", el(47));
        if (zahl(el(48)) != 0)
            wählen("cmbBesondererPersonenkreis", el(48));
        if (zahl(el(49)) != 0)
            wählen("cmbDMPTeilnahme", el(49));
    } else {
        // From version 15 on, the zero test remains for the kind of insurance alone. The other two
        // keys are passed on whatever they are, so a zero key can select its own entry there.
        if (zahl(el(47)) != 0)
            wählen("cmbVersichertenArt", el(47));
        wählen("cmbBesondererPersonenkreis", el(48));
        wählen("cmbDMPTeilnahme", el(49));
    }
    // These three boxes belong to the name and address segment from version 12 on;
    // NameAdresseSegment writes them under the same condition.
    if (o.version >= 12) {
        setzen("txtAnschriftenZusatz", el(50));
        setzen("txtVorsatzwort", el(51));
        setzen("txtNamenszusatz", el(52));
    }
    setzen("txtPNV", el(45), 0);
    // The display boxes first: their change writes the stored boxes.
    setzen("txtVersichertenkarteGültigBisAnzeige", D::DatumAnzeigeFormatieren(el(26), QStringLiteral("JJMM")));
    setzen("txtVersichertenkarteGültigBis", el(26));
    setzen("txtKHVersichertenKennzeichen", el(27));
    setzen("txtNameVersicherter", el(4));
    setzen("txtVornameVersicherter", el(5));
    // The bound is tested here because f.at(31) is read directly, as a value and not as text, and
    // so bypasses the range check in Fallwert.
    if (f.upperBound() >= 31 && framework::base::kalVORITesKonvertierung::IstDatum(f.at(31))) {
        const Variant d = framework::base::kalVORITesKonvertierung::DatumAusWert(f.at(31));
        // The birth date may arrive as a date or as a plain day number; both end up as an OLE day
        // count. Taking just the date part drops any time of day: 25569.75 gives "19700101".
        const double oa = d.isDate() ? d.asDate() : platform::automation::toDouble(d);
        const QString tag = platform::automation::fromOADate(oa).date().toString(QStringLiteral("yyyyMMdd"));
        setzen("txtGeburtsdatumVersicherterAnzeige", D::DatumAnzeigeFormatieren(tag, QStringLiteral("JJJJMMTT")));
        setzen("txtGeburtsdatumVersicherter", tag);
    }
    setzen("txtStrasse", el(32));
    // Padding depends on the case's country in field 36, not on what the country combo shows at
    // this moment.
    setzen("txtPostleitzahl", Postleitzahl(el(33), el(36)));
    setzen("txtWohnort", el(34));
    setzen("txtTitelVersicherter", el(35));
    wählen("comLänderkennzeichen", el(36));
    // The same key goes to the text box and to the combo, since NameAdresseSegment reads the combo
    // and writes the text box from it.
    setzen("txtGeschlecht", el(43));
    wählen("cmbGeschlecht3011", el(43));
}

namespace
{

// Returns null both when the name is missing and when the control is of another class, so callers
// have to test the result.
TextBox* textFeld(QWidget* form, const QString& name)
{
    return qobject_cast<TextBox*>(platform::ui::findControl(form, name));
}

ComboBox* comboFeld(QWidget* form, const QString& name)
{
    return qobject_cast<ComboBox*>(platform::ui::findControl(form, name));
}

// A missing box is passed over silently, which lets the fill routines below name boxes that a
// given form does not have.
void text(QWidget* form, const char* name, const QString& wert)
{
    if (TextBox* t = textFeld(form, QString::fromUtf8(name)))
        t->setText(wert);
}

void wählen(QWidget* form, const char* name, const QString& schlüssel)
{
    if (ComboBox* c = comboFeld(form, QString::fromUtf8(name)))
        D::ComboSchlüsselAuswählen(c, schlüssel);
}

// The names are decoded as UTF-8 so that umlauts match the control names.
QStringList namen(std::initializer_list<const char*> l)
{
    QStringList r;
    for (const char* n : l)
        r << QString::fromUtf8(n);
    return r;
}

} // namespace

// Spreads an insured-person segment over the form. The element numbers are those that
// VersichertenSegment writes, so a position changed in one must be changed in the other. The event
// flag is switched on and off around the status and then put back to the value the caller had.
void VersichertenFüllen(framework::message::hauptform::NachrichtenVorlage* form, const Variant& seg)
{
    auto e = [&seg](int n) { return section301::SegmentElement(seg, n); };
    const bool aktiv = form->EreignisseAktiv;
    text(form, "txtKrankenversichertennr", e(2));
    if (TextBox* status = textFeld(form, QStringLiteral("txtVersichertenstatus"))) {
        // Events are needed here even if the caller had switched them off: the box's Change
        // handler is what selects the status combos.
        form->EreignisseAktiv = true;
        status->setText(e(3));
        // The handler may replace the text it was given. A stored "99", for instance, is expanded
        // to "99999" by StatusEingabeVerbinden. In that case the combos go back to their first
        // entry and the status is written again with events off, so the form shows what the
        // segment really holds.
        if (status->Text() != e(3)) {
            form->EreignisseAktiv = false;
            for (const char* n : {"cmbVersichertenArt",
                     "cmbBesondererPersonenkreis",
                     "cmbDMPTeilnahme",
                     "cmbVersichertenStatus12",
                     "cmbVersichertenStatus34",
                     "cmbVersichertenStatus5"})
                if (ComboBox* c = comboFeld(form, QString::fromUtf8(n)); c && c->count() > 0)
                    c->setCurrentIndex(0);
            status->setText(e(3));
        }
        form->EreignisseAktiv = aktiv;
    }
    text(form, "txtPNV_0", e(5));
    // The display boxes first: their change writes the stored boxes.
    text(form, "txtVersichertenkarteGültigBisAnzeige", D::DatumAnzeigeFormatieren(e(6), QStringLiteral("JJMM")));
    text(form, "txtVersichertenkarteGültigBis", e(6));
    text(form, "txtKHVersichertenKennzeichen", e(8));
    text(form, "txtKKFallNr", e(10));
    text(form, "txtKKAktenzeichen", e(11));
    text(form, "txtBeginnVersicherungsschutzAnzeige", D::DatumAnzeigeFormatieren(e(12), QStringLiteral("JJJJMMTT")));
    text(form, "txtBeginnVersicherungsschutz", e(12));
    // A shorter segment has no element 13; the box then keeps its present text instead of being
    // emptied.
    if (seg.isArray() && seg.asArray().upperBound() > 12)
        text(form, "txtVertragskennzeichen", e(13));
    text(form, "txtPNV_1", e(14));
    text(form, "txtPNV_2", e(15));
    text(form, "txtINV_0", e(16));
    const std::pair<const char*, int> combos[]
        = {{"cmbVersichertenArt", 4}, {"cmbBesondererPersonenkreis", 7}, {"cmbDMPTeilnahme", 9}};
    // An empty element leaves the combo's current selection untouched, unlike the text boxes
    // above, which are overwritten with the empty value.
    for (const auto& [name, pos] : combos)
        if (!e(pos).isEmpty())
            wählen(form, name, e(pos));
}

// Counterpart of NameAdresseSegment, using the same element numbers. With geschlechtKlein the
// gender key is lowered for the combo lookup only: "W" is searched as "w", while the text box
// keeps "W".
void NameAdresseFüllen(QWidget* form, const Variant& seg, bool geschlechtKlein)
{
    auto e = [&seg](int n) { return section301::SegmentElement(seg, n); };
    text(form, "txtNamenszusatz", e(11));
    text(form, "txtVorsatzwort", e(12));
    text(form, "txtAnschriftenZusatz", e(13));
    text(form, "txtNameVersicherter", e(2));
    text(form, "txtVornameVersicherter", e(3));
    text(form, "txtGeburtsdatumVersicherterAnzeige", D::DatumAnzeigeFormatieren(e(5), QStringLiteral("JJJJMMTT")));
    text(form, "txtGeburtsdatumVersicherter", e(5));
    text(form, "txtStrasse", e(6));
    text(form, "txtPostleitzahl", e(7));
    text(form, "txtWohnort", e(8));
    text(form, "txtTitelVersicherter", e(9));
    text(form, "txtLänderkennzeichen", e(10));
    wählen(form, "comLänderkennzeichen", e(10));
    text(form, "txtGeschlecht", e(4));
    wählen(form, "cmbGeschlecht3011", geschlechtKlein ? e(4).toLower() : e(4));
}

namespace
{

// A missing box reads as empty, so the segment builders treat it like one left blank.
QString wert(QWidget* form, const char* name)
{
    TextBox* t = textFeld(form, QString::fromUtf8(name));
    return t ? t->Text() : QString();
}

QString kombiSchlüssel(QWidget* form, const char* name)
{
    ComboBox* c = comboFeld(form, QString::fromUtf8(name));
    return c ? D::ComboSchlüsselLesen(c) : QString();
}

} // namespace

// Builds the insured-person segment from the form, or returns an empty Variant when none of the
// tested boxes is filled. It also changes the form: the PNV status is reformatted and boxes that
// do not apply are cleared before the values are collected, so that form and segment agree.
Variant VersichertenSegment(QWidget* form, int v, bool privat, bool unfallkasseOhneNummer)
{
    // Private messages are judged by txtPNV_0, others by the insured status. The combos, txtPNV_1,
    // txtPNV_2 and txtINV_0 do not count: a form with nothing but those filled yields no segment.
    const bool gefüllt = !wert(form, "txtKrankenversichertennr").isEmpty()
        || !wert(form, privat ? "txtPNV_0" : "txtVersichertenstatus").isEmpty()
        || !wert(form, "txtVersichertenkarteGültigBis").isEmpty()
        || !wert(form, "txtKHVersichertenKennzeichen").isEmpty() || !wert(form, "txtKKFallNr").isEmpty()
        || !wert(form, "txtKKAktenzeichen").isEmpty() || !wert(form, "txtBeginnVersicherungsschutz").isEmpty()
        || !wert(form, "txtVertragskennzeichen").isEmpty();
    if (!gefüllt)
        return {};
    text(form, "txtPNV_0", S301::PKVStatusFormatieren(wert(form, "txtPNV_0")));
    const QString empfänger = wert(form, "txtEmpfängerIK");
    // Applies from version 12 to a nine-character recipient IK beginning with "12". Since the test
    // for filled boxes has already run, a segment is still built when the number was the sole
    // entry; its element 2 is then empty.
    if (unfallkasseOhneNummer && v >= 12 && empfänger.size() == 9 && empfänger.startsWith(QLatin1String("12")))
        text(form, "txtKrankenversichertennr", QString());
    // Element 16 is therefore empty for versions 12 to 15 and carries the box's value from 16 on.
    if (v >= 12 && v <= 15)
        text(form, "txtINV_0", QString());
    // The suffix names the version in which the layout last changed: version 9 uses "07", 11 has
    // its own and 14 uses "12". Up to 6 there is none. Private messages put "9PNV" in front, so
    // version 9 gives "9PNV07" instead of "INV07".
    const QString basis = v <= 6 ? QString()
        : v <= 10                ? QStringLiteral("07")
        : v == 11                ? QStringLiteral("11")
                                 : QStringLiteral("12");
    section301::SegmentWerte inv {{2, wert(form, "txtKrankenversichertennr")},
        {3, wert(form, "txtVersichertenstatus")},
        {5, wert(form, "txtPNV_0")},
        {6, wert(form, "txtVersichertenkarteGültigBis")},
        {8, wert(form, "txtKHVersichertenKennzeichen")},
        {10, wert(form, "txtKKFallNr")},
        {11, wert(form, "txtKKAktenzeichen")},
        {12, wert(form, "txtBeginnVersicherungsschutz")}};
    if (v >= 7)
        inv[13] = wert(form, "txtVertragskennzeichen");
    // Private messages receive these two elements one version earlier, at 11.
    if (v >= 12 || (v == 11 && privat)) {
        inv[14] = wert(form, "txtPNV_1");
        inv[15] = wert(form, "txtPNV_2");
    }
    if (v >= 12) {
        inv[4] = kombiSchlüssel(form, "cmbVersichertenArt");
        inv[7] = kombiSchlüssel(form, "cmbBesondererPersonenkreis");
        inv[9] = kombiSchlüssel(form, "cmbDMPTeilnahme");
        // Private messages leave element 16 empty, whatever the box holds.
        inv[16] = privat ? QString() : wert(form, "txtINV_0");
    }
    return section301::SegmentAusWerten(privat ? QStringLiteral("9PNV") + basis : QStringLiteral("INV") + basis,
        privat ? QStringLiteral("PNV") : QStringLiteral("INV"),
        17,
        inv);
}

// Builds the name and address segment, or returns an empty Variant if the basic values fail the
// filled test. Gender and postal code are written back to the form in the shape in which they
// enter the segment.
Variant NameAdresseSegment(QWidget* form, int v, bool privat)
{
    const QString land
        = section301::ComboSchlüsselVor(comboFeld(form, QStringLiteral("comLänderkennzeichen")), QStringLiteral(";"));
    section301::SegmentWerte nad {{2, wert(form, "txtNameVersicherter")},
        {3, wert(form, "txtVornameVersicherter")},
        {5, wert(form, "txtGeburtsdatumVersicherter")},
        {6, wert(form, "txtStrasse")},
        {7, wert(form, "txtPostleitzahl")},
        {8, wert(form, "txtWohnort")},
        {9, wert(form, "txtTitelVersicherter")},
        {10, land}};
    // Tested before gender and the name additions join the map, so they have no say in whether a
    // segment is made.
    if (!section301::WerteGefüllt(nad))
        return {};
    QString geschlecht
        = section301::ComboSchlüsselVor(comboFeld(form, QStringLiteral("cmbGeschlecht3011")), QStringLiteral(";"));
    // The comparison ignores case but keeps the key as found: "w" passes and stays "w", while a
    // key outside the four becomes empty.
    if (!QStringList({QStringLiteral("M"), QStringLiteral("W"), QStringLiteral("X"), QStringLiteral("D")})
             .contains(geschlecht.toUpper()))
        geschlecht.clear();
    text(form, "txtGeschlecht", geschlecht);
    text(form, "txtPostleitzahl", Postleitzahl(wert(form, "txtPostleitzahl"), land));
    // The map took the postal code before it was padded, so the element has to be replaced: with
    // "D", "1067" was stored above and "01067" goes out.
    nad[7] = wert(form, "txtPostleitzahl");
    if (v >= 7)
        nad[4] = geschlecht;
    if (v >= 12) {
        nad[11] = wert(form, "txtNamenszusatz");
        nad[12] = wert(form, "txtVorsatzwort");
        nad[13] = wert(form, "txtAnschriftenZusatz");
    }
    // Unlike the insured-person segment, version 11 has no layout of its own here and still uses
    // "07". The segment name passed next is "NAD" for private messages too; just the type name
    // gains the 9.
    const QString basis = v <= 6 ? QString() : v <= 11 ? QStringLiteral("07") : QStringLiteral("12");
    return section301::SegmentAusWerten(
        (privat ? QStringLiteral("9NAD") : QStringLiteral("NAD")) + basis, QStringLiteral("NAD"), 13, nad);
}

// Call once per form: the connections made here are not unique, so a second call would make each
// handler run twice. The form is their context object, so they end with it. The caller names the
// stored invoice date box, which is why that pair is wired apart from the other dates.
void EingabenVerbinden(framework::message::hauptform::NachrichtenVorlage* form, const QString& rechnungsdatum)
{
    TextBox* vkz = textFeld(form, QStringLiteral("txtVerarbeitungsKennzeichen"));
    ComboBox* auswahl = comboFeld(form, QStringLiteral("cmbVKZ"));
    auto* rahmen = qobject_cast<QWidget*>(platform::ui::findControl(form, QStringLiteral("frmVKZ")));
    // Focus on the processing code opens the chooser; all three controls are needed, otherwise
    // nothing is connected.
    if (vkz && auswahl && rahmen)
        QObject::connect(vkz, &TextBox::GotFocus, form, [form, vkz, auswahl, rahmen] {
            if (!form->EreignisseAktiv)
                return;
            rahmen->setVisible(true);
            // Out of the Tab order while the chooser is open, so that a step back leads past it.
            vkz->setFocusPolicy(Qt::FocusPolicy(vkz->focusPolicy() & ~Qt::TabFocus));
            // Events stay off while the current code is selected and the focus moves, so handlers
            // that test the flag do not take this for user input. Setting it to true afterwards is
            // right because the handler returns early when it was false.
            form->EreignisseAktiv = false;
            if (const QString k = vkz->Text(); k.size() == 2)
                D::ComboSchlüsselAuswählen(auswahl, k);
            auswahl->setFocus();
            form->EreignisseAktiv = true;
        });
    const std::pair<const char*, const char*> datumsfelder[] = {{"txtGeburtsdatumVersicherter", "yyyymmdd"},
        {"txtVersichertenkarteGültigBis", "yymm"},
        {"txtBeginnVersicherungsschutz", "yyyymmdd"}};
    // The display box is found by adding "Anzeige" to the stored name. A stored "yymm" is shown as
    // "mm/yy", so 2607 appears as 07/26; the full dates appear as "dd.mm.yyyy".
    for (const auto& [gespeichert, format] : datumsfelder) {
        const QString g = QString::fromUtf8(gespeichert);
        const QString f = QString::fromUtf8(format);
        form->DatumPaarVerbinden(g + QStringLiteral("Anzeige"),
            g,
            f == QLatin1String("yymm") ? QStringLiteral("mm/yy") : QStringLiteral("dd.mm.yyyy"),
            f);
    }
    form->DatumPaarVerbinden(QStringLiteral("txtRechnungsdatumAnzeige"),
        rechnungsdatum,
        QStringLiteral("dd.mm.yyyy"),
        QStringLiteral("yyyymmdd"));
    const std::pair<int, const char*> picker[]
        = {{0, "txtBeginnVersicherungsschutzAnzeige"}, {1, "txtRechnungsdatumAnzeige"}};
    for (const auto& [index, anzeigeName] : picker) {
        auto* p = qobject_cast<platform::ui::DatePicker*>(
            platform::ui::findControl(form, platform::ui::arrayElementName(QStringLiteral("dtpDatumsBox"), index)));
        TextBox* anzeige = textFeld(form, QString::fromUtf8(anzeigeName));
        if (!p || !anzeige)
            continue;
        // A picker without a date changes nothing, and neither does a change made by code while
        // events are off.
        QObject::connect(p, &platform::ui::DatePicker::Change, form, [form, p, anzeige] {
            const Variant wert = p->Value();
            if (!form->EreignisseAktiv || !wert.isDate())
                return;
            // Only the display box is written; the pairing set up above carries the date to the
            // stored box. The capital MM is needed here because Qt reads mm as minutes, unlike the
            // patterns passed to DatumPaarVerbinden.
            anzeige->setText(
                platform::automation::fromOADate(wert.asDate()).date().toString(QStringLiteral("dd.MM.yyyy")));
            anzeige->setFocus();
        });
    }
}

namespace
{

/// The case fields that every insured-person segment shows after its status: card validity,
/// hospital's and insurer's case numbers, file number and the start of cover.
QStringList fallfelder()
{
    return namen({"txtVersichertenkarteGültigBisAnzeige",
        "txtKHVersichertenKennzeichen",
        "txtKKFallNr",
        "txtKKAktenzeichen",
        "txtBeginnVersicherungsschutzAnzeige"});
}

} // namespace

// Follows the elements that VersichertenSegment fills: from version 12 three combos stand in for
// the single status box, and the contract mark appears from version 7. Version 6 thus ends with
// the case fields.
QStringList VersichertenSteuerelemente(int version)
{
    if (version >= 12)
        return namen(
                   {"txtKrankenversichertennr", "cmbVersichertenArt", "cmbBesondererPersonenkreis", "cmbDMPTeilnahme"})
            + fallfelder() + namen({"txtVertragskennzeichen", "txtINV_0"});
    QStringList r = namen({"txtKrankenversichertennr", "txtVersichertenstatus"}) + fallfelder();
    if (version >= 7)
        r << QStringLiteral("txtVertragskennzeichen");
    return r;
}

// Takes no version: the contract mark and the two additional PNV boxes are listed in every case.
QStringList PrivatVersichertenSteuerelemente()
{
    return namen({"txtKrankenversichertennr", "txtPNV_0"}) + fallfelder()
        + namen({"txtVertragskennzeichen", "txtPNV_1", "txtPNV_2"});
}

// The caller passes the name of the gender control, not a gender. It is placed between first name
// and birth date from version 7 on, the version from which NameAdresseSegment writes that element.
QStringList NameAdresseSteuerelemente(int version, const QString& geschlecht)
{
    QStringList r = namen({"txtNameVersicherter", "txtVornameVersicherter"});
    if (version >= 7)
        r << geschlecht;
    r << namen({"txtGeburtsdatumVersicherterAnzeige",
        "txtStrasse",
        "txtPostleitzahl",
        "txtWohnort",
        "txtTitelVersicherter",
        "comLänderkennzeichen"});
    return r;
}

// Links the five-character insured status with its three combos. The disconnect drops every Change
// connection from the box to this form, so call this after the general handlers are attached; a
// repeated call replaces the earlier handler instead of doubling it. If one of the four controls
// is missing, the existing handlers stay.
void StatusEingabeVerbinden(framework::message::hauptform::NachrichtenVorlage* form)
{
    TextBox* feld = textFeld(form, QStringLiteral("txtVersichertenstatus"));
    ComboBox* c12 = comboFeld(form, QStringLiteral("cmbVersichertenStatus12"));
    ComboBox* c34 = comboFeld(form, QStringLiteral("cmbVersichertenStatus34"));
    ComboBox* c5 = comboFeld(form, QStringLiteral("cmbVersichertenStatus5"));
    if (!feld || !c12 || !c34 || !c5)
        return;
    // These rules replace the general status handler of the section-301 forms.
    QObject::disconnect(feld, &TextBox::Change, form, nullptr);
    QObject::connect(feld, &TextBox::Change, form, [form, feld, c12, c34, c5] {
        static const QRegularExpression ziffern(QStringLiteral("^[0-9]+$"));
        const QString status = feld->Text();
        // Just the first four characters must be digits; the fifth may be a letter, which is
        // raised to upper case for the lookup below.
        if (!form->EreignisseAktiv || status.isEmpty() || !ziffern.match(status.left(4)).hasMatch())
            return;
        auto wählen = [](ComboBox* c, const QString& schlüssel) {
            D::ComboSchlüsselAuswählen(c, schlüssel);
            // Showing the combo is tied to selecting in it, and private messages keep it hidden.
            c->setVisible(!S301::PKVNachricht);
        };
        auto erster = [](ComboBox* c) { c->setListIndex(c->ListCount() > 0 ? 0 : -1); };
        // The length tells how far the entry has come. One or three characters are half a step and
        // leave the combos as they are.
        switch (status.size()) {
        case 2:
            wählen(c12, status);
            // With a second digit of 0 the middle part starts at its first entry. If the first
            // combo found the key beyond its first entry, the box takes that entry's two leading
            // characters, otherwise it keeps what was typed. Events are off because setText would
            // run this handler again.
            if (status[1] == QLatin1Char('0')) {
                form->EreignisseAktiv = false;
                erster(c34);
                feld->setText(c12->ListIndex() > 0 ? c12->List(c12->ListIndex()).left(2) : status);
                form->EreignisseAktiv = true;
            } else if (status == QLatin1String("99")) {
                // "99" is completed to "99999" at once. With events off, the five-character case
                // below does not run for it.
                form->EreignisseAktiv = false;
                feld->setText(QStringLiteral("99999"));
                erster(c5);
                form->EreignisseAktiv = true;
            }
            break;
        case 4:
            // "1000" puts the middle combo on its first entry, while "1112" looks up "12".
            if (status[1] == QLatin1Char('0'))
                erster(c34);
            else
                wählen(c34, status.mid(2, 2));
            break;
        // A complete status sets all three combos anew, so a pasted value works without the
        // shorter steps: "10001" splits into "10", "00" and "1".
        case 5: {
            wählen(c12, status.left(2));
            wählen(c34, status.mid(2, 2));
            wählen(c5, status.mid(4, 1).toUpper());
            // The flag goes into the call as a local variable and is stored back afterwards, so
            // the form takes on whatever value the variable then has.
            bool ereignisse = form->EreignisseAktiv;
            S301::VersichertenstatusZusammensetzen(ereignisse);
            form->EreignisseAktiv = ereignisse;
            break;
        }
        default:
            break;
        }
    });
}

namespace
{

// Single source for the two catalogue functions below; a new shared catalogue needs just one line
// here.
const std::pair<const char*, const char*> gemeinsameTabellen[] = {{"ALLE_Länderkennzeichen", "comLänderkennzeichen"},
    {"3011_VersichertenStatus12", "cmbVersichertenStatus12"},
    {"3011_VersichertenStatus34", "cmbVersichertenStatus34"},
    {"3011_VersichertenStatus5", "cmbVersichertenStatus5"},
    {"3011_VKZ", "cmbVKZ"},
    {"3011_GESCHLECHT", "cmbGeschlecht3011"},
    {"3011_VERSICHERTENART", "cmbVersichertenArt"},
    {"3011_BESONDERERPERSONENKREISV2", "cmbBesondererPersonenkreis"},
    {"3011_DMP_TEILNAHMEV2", "cmbDMPTeilnahme"}};

} // namespace

// Lists the whole table whether or not a form has the combos, so no form is needed to ask for it.
QStringList GemeinsameKatalogKennungen()
{
    QStringList kennungen;
    for (const auto& [tabelle, combo] : gemeinsameTabellen)
        kennungen << QString::fromUtf8(tabelle);
    return kennungen;
}

// Catalogues whose combo the form lacks are left out, so the result can be shorter than
// GemeinsameKatalogKennungen; match the two by identifier, not by position. The combos stay owned
// by the form, so the pointers hold no longer than it does.
QList<std::pair<QString, QList<QComboBox*>>> GemeinsameKataloge(const QWidget* form)
{
    QList<std::pair<QString, QList<QComboBox*>>> r;
    for (const auto& [tabelle, combo] : gemeinsameTabellen)
        if (auto* c = qobject_cast<ComboBox*>(platform::ui::findControl(form, QString::fromUtf8(combo))))
            r.append({QString::fromUtf8(tabelle), {c}});
    return r;
}

// Affects text boxes only; the country and gender combos are not touched. Both birth date boxes
// are included, since the displayed one feeds the stored one.
void NameAdresseSperren(QWidget* form, bool gesperrt)
{
    for (const char* name : {"txtNameVersicherter",
             "txtVornameVersicherter",
             "txtGeburtsdatumVersicherter",
             "txtGeburtsdatumVersicherterAnzeige",
             "txtStrasse",
             "txtPostleitzahl",
             "txtWohnort",
             "txtTitelVersicherter",
             "txtLänderkennzeichen",
             "txtGeschlecht",
             "txtNamenszusatz",
             "txtVorsatzwort",
             "txtAnschriftenZusatz"})
        if (TextBox* t = textFeld(form, QString::fromUtf8(name)))
            t->setLocked(gesperrt);
}

// Writes to the header shared through N::Kopf, not to a form. It must run before
// FalldatenEintragen, which reads both sides from that header to decide which IK belongs to sender
// and recipient.
void NeuenKopfVorbelegen(bool vomKrankenhaus)
{
    namespace N = framework::message::KALVORITesDialogNachricht;
    N::Kopf.NachrichtenTypVariante = N::EigeneNachrichtenTypVariante;
    N::Kopf.NachrichtenKennung = N::EigeneNachrichtenKennung;
    N::Kopf.FallNr = N::StartFallNr;
    N::Kopf.FallNrKK = N::StartFallNrKK;
    // The time of creation is stored as an OLE date that includes the time of day.
    N::Kopf.Eingelesen
        = platform::automation::Variant::date(platform::automation::toOADate(QDateTime::currentDateTime()));
    N::Kopf.NachrichtStatus = QStringLiteral("M");
    // The sides by the installation's user area: an insurer's own answer comes from its own side.
    const auto seiten = framework::message::KALVORITesNachrichtAllg::NachrichtenSeiten(vomKrankenhaus);
    N::Kopf.Herkunft = seiten.herkunft;
    N::Kopf.Empfänger = seiten.empfänger;
}

} // namespace information301
