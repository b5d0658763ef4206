// SPDX-License-Identifier: GPL-3.0-or-later
// The insurer case itself: emptying and reading the form, the hospital's view of the case,
// opening and locking the fields, checking, writing and deleting the case, and the small
// entry rules of the insured status, the dates and the lock.
#include "ui_frm_dialog.h"

#include "dialogs/hospital/fall_krankenhaus/fall_datum.h"
#include "dialogs/hospital/fall_krankenkasse/frm_dialog.h"
#include "dialogs/hospital/fall_krankenkasse/frm_dialog_p.h"
#include "dialogs/hospital/fall_krankenkasse/kassenfall_regeln.h"
#include "dialogs/shared/programmbasis/sitzung.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/beschaeftigt.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/werte.h"
#include "framework/messagelist/nachrichten_partner.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/mandanten_recht.h"
#include "platform/automation/oa_date.h"
#include "platform/ui/colors.h"

#include <QDate>

namespace fallkk
{

namespace
{

using platform::ui::TextBox;

/// The write position of a read position.
constexpr int schreibPosition(int lese)
{
    // The array of FallKKSchreiben has no place for read positions 4 and 5, so everything behind
    // them moves down by two: 7 becomes 5, 83 becomes 81. Do not pass 4 or 5, as they would land
    // on 2 and 3, which ObjektSchreiben fills with the hospital's case number and record number.
    return lese <= 3 ? lese : lese - 2;
}

/// Read positions that are simply the text of their box.
struct TextFeld
{
    // Index into the array that FallKKLesen returns; the write index comes from schreibPosition.
    int lese;
    // A pointer to member rather than to a box, so the table can be constant and is resolved
    // against the ui of the dialog at hand.
    TextBox* Ui::frmDialog::*feld;
};
// One row here makes a box take part in emptying, unlocking and locking (through falldaten), in
// reading and in writing. Boxes whose value needs converting, such as real dates, flags and
// combos, stay out and are handled one by one in ObjektLesen and ObjektSchreiben, where both
// positions must then be kept in step by hand.
constexpr TextFeld kTextFelder[] = {{1, &Ui::frmDialog::txtIKKH},
    {7, &Ui::frmDialog::txtIKKarte},
    {8, &Ui::frmDialog::txtKostenträgerNr},
    {9, &Ui::frmDialog::txtFallNrKK},
    {10, &Ui::frmDialog::txtAktenzeichenKK},
    {24, &Ui::frmDialog::txtKVNummer},
    {25, &Ui::frmDialog::txtVersichertenstatus},
    {26, &Ui::frmDialog::txtKVKarteGültigBis},
    {27, &Ui::frmDialog::txtKHVersichertenKZ},
    {28, &Ui::frmDialog::txtBeginnVersSchutz},
    {29, &Ui::frmDialog::txtName},
    {30, &Ui::frmDialog::txtVorname},
    {31, &Ui::frmDialog::txtGeburtsdatum},
    {32, &Ui::frmDialog::txtStrasse},
    {33, &Ui::frmDialog::txtPostleitzahl},
    {34, &Ui::frmDialog::txtWohnort},
    {35, &Ui::frmDialog::txtTitel},
    {44, &Ui::frmDialog::txtNamenszusatz},
    {46, &Ui::frmDialog::txtAnschriftenzusatz},
    {48, &Ui::frmDialog::txtGeschlechtKK},
    {51, &Ui::frmDialog::txtFallbezugKrankenkassengruppe},
    {55, &Ui::frmDialog::txtBerechtigtennummer},
    {56, &Ui::frmDialog::txtMassnahmenummer},
    {57, &Ui::frmDialog::txtVersicherungsnummer},
    {67, &Ui::frmDialog::txtEinweisendesKH},
    {68, &Ui::frmDialog::txtEinweisenderArzt},
    {69, &Ui::frmDialog::txtBewilligungsDiagnose},
    {73, &Ui::frmDialog::txtVorsatzwort},
    {74, &Ui::frmDialog::txtPersonenNr},
    {75, &Ui::frmDialog::txtKVNrvonKH},
    {81, &Ui::frmDialog::txtVertragskennzeichen},
    {83, &Ui::frmDialog::txtIndikationsGruppenZuordnung}};

bool wahr(const Variant& v)
{
    // Null, empty, missing and array values count as false here, before toBoolean gets to see
    // them.
    return !v.isNull() && !v.isEmpty() && !v.isMissing() && !v.isArray() && platform::automation::toBoolean(v);
}

bool istDatum(const Variant& v)
{
    // Date value 0 stands for "no date" throughout this form, so it is refused although its type
    // is a date.
    return v.isDate() && v.asDate() != 0;
}

/// A date of the record in the locale's short form; the zero time for the empty date.
QString datumText(const Variant& v)
{
    // A value of another type is treated like the empty date instead of being converted.
    const double d = v.isDate() ? v.asDate() : 0.0;
    return platform::automation::toText(Variant::date(d));
}

/// A typed date ("dd.mm.yyyy" or the locale's form) as a date value; nothing for other texts.
std::optional<double> datumEingabe(const QString& text)
{
    // Blank text gives nothing rather than date 0, so ObjektPrüfen and ObjektSchreiben can tell a
    // missing date from a typed one.
    if (text.trimmed().isEmpty())
        return std::nullopt;
    return framework::base::kalVORITesKonvertierung::DatumAusTextLesen(text.trimmed(), 0);
}

Variant datumOderLeer(const QString& text)
{
    // Blank and unreadable text both become date 0, the value istDatum takes for "no date" when
    // the case is read again.
    const auto d = datumEingabe(text);
    return Variant::date(d ? *d : 0.0);
}

/// The key of the chosen entry of a key combo; empty on "<keine Auswahl>" or none.
QString comboSchlüssel(const platform::ui::ComboBox* c)
{
    // Entry 0 is the "no selection" line and -1 means nothing is selected, so keys start at index
    // 1. "D; Deutschland" gives "D".
    return c->ListIndex() > 0 ? c->Text().section(QStringLiteral("; "), 0, 0) : QString();
}

} // namespace

// Ties the form's signals to the handlers below. The status box and the date boxes react to
// Change, which also comes from texts set by the program; the dates are shielded from that by
// gbBereit, the status handler is not.
void frmDialog::fallVerbinden()
{
    connect(ui->txtVersichertenstatus, &TextBox::Change, this, [this] { VersichertenstatusGeändert(); });
    connect(ui->cmdVersichertenStatusÜbernehmen, &platform::ui::CommandButton::Click, this, [this] {
        cmdVersichertenStatusÜbernehmen_Click();
    });
    connect(ui->chkSperrkennzeichen, &platform::ui::CheckBox::Click, this, [this] { chkSperrkennzeichen_Click(); });
    // One handler serves all six display boxes; the box is captured by value, so each connection
    // passes its own to datumÜbernehmen.
    for (TextBox* t : {ui->txtGeburtsdatumAnzeige,
             ui->txtGeburtsdatumKHAnzeige,
             ui->txtBeginnVersSchutzAnzeige,
             ui->txtKVKarteGültigBisAnzeige,
             ui->txtAufnahmedatumAnzeige,
             ui->txtEntlassdatumAnzeige})
        connect(t, &TextBox::Change, this, [this, t] { datumÜbernehmen(t); });
    // The item data is the record number that ComFallNrKHFüllen stored with the entry. An index of
    // -1 has no item data and is skipped.
    connect(ui->comFallNrKH, &platform::ui::ComboBox::Click, this, [this] {
        if (ui->comFallNrKH->ListIndex() >= 0)
            FallKHÜbernehmen(ui->comFallNrKH->ItemData(ui->comFallNrKH->ListIndex()));
    });
    connect(ui->cmdKrankenkassengruppeAnzeigen, &platform::ui::CommandButton::Click, this, [this] {
        N::ReferenzDialogÖffnen(QStringLiteral("Krankenkassengruppe"), ui->txtFallbezugKrankenkassengruppe->Text());
    });
    connect(ui->cmdKrankenhausAnzeigen, &platform::ui::CommandButton::Click, this, [this] {
        N::ReferenzDialogÖffnen(QStringLiteral("Krankenhaus"), ui->txtIKKH->Text());
    });
}

// The shared list of case controls: ObjektInitialisieren empties them, ObjektÖffnen enables them
// and ObjektSchließen disables them. A new input control left out of it misses all three. Boxes
// that follow other rules, such as txtIKKK or txtSperrText, are switched separately in those
// methods.
QList<QWidget*> frmDialog::falldaten() const
{
    QList<QWidget*> l;
    for (const TextFeld& f : kTextFelder)
        l << ui.get()->*f.feld;
    l << ui->txtGeburtsdatumAnzeige << ui->txtBeginnVersSchutzAnzeige << ui->txtKVKarteGültigBisAnzeige
      << ui->txtAufnahmedatum << ui->txtAufnahmedatumAnzeige << ui->txtEntlassdatum << ui->txtEntlassdatumAnzeige
      << ui->txtLänderkennzeichen << ui->cmbLänderkennzeichenKK << ui->txtKostenübernahmeBis << ui->optKOUBUnbegrenzt
      << ui->txtZuzahlungsTage << ui->txtVorrausDauer << ui->txtBearbeiterKennzeichen << ui->txtFachabteilung
      << ui->txtBegleitPerson << ui->cmbBegleitperson << ui->txtIKKKanKH << ui->cmbVersichertenart
      << ui->cmbBesondererPersonenkreis << ui->cmbDMPTeilnahme << ui->txtStatusFalldialog
      << ui->cmb3011_INFORMATIONPRÜFVV << ui->txtMDK_0 << ui->txtMDK_1 << ui->txtMDK_2 << ui->txtMDK_3
      << ui->chkSperrkennzeichen << ui->chkFallKKStorniert << ui->chkFallIstAbgeschlossen << ui->chkMDK
      << ui->cmbVersichertenStatus12 << ui->cmbVersichertenStatus34 << ui->cmbVersichertenStatus5
      << ui->cmdVersichertenStatusÜbernehmen << ui->txtSperrDatum;
    return l;
}

void frmDialog::beschriftungenSetzen()
{
    const QString typ = D::KonfigWert(QStringLiteral("EinrichtungsTyp"));
    // For any other type of institution the captions stay as they are.
    if (typ != QLatin1String("KH") && typ != QLatin1String("KL"))
        return;
    const bool kh = typ == QLatin1String("KH");
    ui->lblObjekt->setCaption(kh ? QStringLiteral("Fall-Nr. KH") : QStringLiteral("Fall-Nr. Klinik"));
    ui->lblKHVersichertenKZ->setCaption(
        kh ? QStringLiteral("Krankenhaus-internes Kennzeichen") : QStringLiteral("Klinik-internes Kennzeichen"));
    ui->lblIKKH->setCaption(kh ? QStringLiteral("IK-Krankenhaus") : QStringLiteral("IK-Klinik"));
    ui->fraKHIdentifikation->setCaption(
        kh ? QStringLiteral("Fallbezug Krankenhaus über") : QStringLiteral("Fallbezug Klinik über"));
    ui->fraFallidentifikationKH->setCaption(kh ? QStringLiteral("Fall-Identifikation innerhalb des Krankenhauses")
                                               : QStringLiteral("Fall-Identifikation innerhalb der Klinik"));
    ui->fraPersonendatenKH->setCaption(kh ? QStringLiteral("Krankenhaus-Sicht") : QStringLiteral("Klinik-Sicht"));
}

// Brings the form to the state without a case. ObjektLesen runs it before each read and
// ObjektÖffnen before a new case, so nothing of the case shown before may survive it. The key
// lists are filled on the first run; later runs only reset their selection.
void frmDialog::ObjektInitialisieren()
{
    // Emptying the boxes raises Change; with gbBereit off, datumÜbernehmen ignores it. The flag is
    // set to true at the end whatever it was before, so a caller that needs it off must switch it
    // off again afterwards, as ObjektLesen does.
    gbBereit = false;
    glGesetzesvorlage = programmbasis::SitzungsText("DefaultGesetzesvorlage");
    // The two buttons that open the insurer group and the hospital show only for users whose right
    // covers all clients.
    const bool alle
        = platform::automation::MandantenRechtLesen(programmbasis::SitzungsText("BerechtigungMandant")).alle;
    ui->cmdKrankenkassengruppeAnzeigen->setVisible(alle);
    ui->cmdKrankenhausAnzeigen->setVisible(alle);
    NachrichtenGridInitialisieren();
    // Filling again would add the entries a second time or cost another round of reading, so it is
    // tied to a flag that is set after the last list is done.
    if (!gbListenGefüllt) {
        D::SchlüsselListenFüllen({{QStringLiteral("3011_Versichertenart"), {ui->cmbVersichertenart}},
            {QStringLiteral("3011_BesondererPersonenkreis"), {ui->cmbBesondererPersonenkreis}},
            {QStringLiteral("3011_DMP_Teilnahme"), {ui->cmbDMPTeilnahme}},
            {QStringLiteral("ALLE_Länderkennzeichen"), {ui->cmbLänderkennzeichenKH, ui->cmbLänderkennzeichenKK}},
            {QStringLiteral("3011_VersichertenStatus12"), {ui->cmbVersichertenStatus12}},
            {QStringLiteral("3011_VersichertenStatus34"), {ui->cmbVersichertenStatus34}},
            {QStringLiteral("3011_VersichertenStatus5"), {ui->cmbVersichertenStatus5}},
            {QStringLiteral("3014_BEGLEITPERS_AUFENTHALT"), {ui->cmbBegleitperson}},
            {QStringLiteral("3011_INFORMATIONPRÜFVV"), {ui->cmb3011_INFORMATIONPRÜFVV}}});
        // Added after the catalogue's entries, and VersichertenstatusGeändert relies on it being
        // the last one: it selects ListCount() - 1 for a status whose second digit is 0. An entry
        // added behind this one would be picked instead.
        ui->cmbVersichertenStatus34->AddItem(QStringLiteral("00; nimmt nicht an Stichprobe teil"));
        MandantenListeFüllen();
        gbListenGefüllt = true;
    }
    ui->lblInfotext->setCaption(QString());
    // The emptied form names no case any more.
    setWindowTitle(QStringLiteral("Fall Krankenkasse im Tessaro Server"));
    D::SteuerelementeLeeren(falldaten());
    for (TextBox* t : {ui->txtNameKH,
             ui->txtVornameKH,
             ui->txtFallNrKH,
             ui->txtKHVersichertenKennz,
             ui->txtNameIKKH,
             ui->txtKostenübernahmeBis,
             ui->txtFehlerZeile})
        t->setText(QString());
    ui->optKOUBUnbegrenzt->setValue(false);
    // A new case starts without the selections of the case shown before.
    D::AuswahlListenZurücksetzen({ui->cmbVersichertenart,
        ui->cmbBesondererPersonenkreis,
        ui->cmbDMPTeilnahme,
        ui->cmbLänderkennzeichenKK,
        ui->cmbVersichertenStatus12,
        ui->cmbVersichertenStatus34,
        ui->cmbVersichertenStatus5,
        ui->cmbBegleitperson,
        ui->cmb3011_INFORMATIONPRÜFVV});
    beschriftungenSetzen();
    // Hospital boxes are not part of falldaten, so they are emptied and locked by their own
    // method.
    KHInitialisieren();
    NachrichtenGridEinrichten();
    gbBereit = true;
}

// Empties and locks the hospital's view of the case. KHLesen calls it first, so a case without
// readable hospital data shows blank boxes rather than those of the previous case.
void frmDialog::KHInitialisieren()
{
    const QList<QWidget*> kh {ui->txtNameKH,
        ui->txtVornameKH,
        ui->txtGeburtsdatumKH,
        ui->txtGeburtsdatumKHAnzeige,
        ui->txtStrasseKH,
        ui->txtPostleitzahlKH,
        ui->txtWohnortKH,
        ui->txtTitelKH,
        ui->txtLänderkennzeichenKH,
        ui->cmbLänderkennzeichenKH,
        ui->txtNamenszusatzKH,
        ui->txtVorsatzwortKH,
        ui->txtAnschriftenzusatzKH,
        ui->txtGeschlechtKH};
    for (QWidget* w : kh) {
        w->setEnabled(false);
        // The list mixes text boxes with a combo; the cast gives null for the combo, which has no
        // text to empty here.
        if (auto* t = qobject_cast<TextBox*>(w))
            t->setText(QString());
    }
    const bool alle
        = platform::automation::MandantenRechtLesen(programmbasis::SitzungsText("BerechtigungMandant")).alle;
    ui->cmdKrankenkassengruppeAnzeigen->setVisible(alle);
    ui->cmdKrankenhausAnzeigen->setVisible(alle);
}

// Carries a date from the box with the stored form to the box the user sees; datumÜbernehmen is
// the way back.
void frmDialog::datumAnzeigen(TextBox* gespeichert, TextBox* anzeige, const QString& format)
{
    const QString t = gespeichert->Text();
    // The former value is restored instead of true, so the method can also be called while
    // gbBereit is already off without switching the date handler on too early.
    const bool vorher = gbBereit;
    gbBereit = false;
    // An empty date is shown as empty and never reaches the formatter.
    anzeige->setText(t.isEmpty() ? QString() : D::DatumAnzeigeFormatieren(t, format));
    gbBereit = vorher;
}

// Carries a typed date into the box that is checked and written. Without this step the display
// would change while ObjektPrüfen and ObjektSchreiben still used the old value, as both read the
// stored boxes only.
void frmDialog::datumÜbernehmen(TextBox* anzeige)
{
    // Change raised by the program's own filling is ignored; otherwise the display would be parsed
    // back over the value it was made from.
    if (!gbBereit)
        return;
    struct Paar
    {
        TextBox* anzeige;
        TextBox* gespeichert;
        const char* format;
    };
    // Each display box with its stored box and stored format. The card's expiry has year and month
    // only, four digits; the others have eight. The formats must match those datumAnzeigen is
    // called with for the same box.
    const Paar paare[] = {{ui->txtGeburtsdatumAnzeige, ui->txtGeburtsdatum, "yyyymmdd"},
        {ui->txtGeburtsdatumKHAnzeige, ui->txtGeburtsdatumKH, "yyyymmdd"},
        {ui->txtBeginnVersSchutzAnzeige, ui->txtBeginnVersSchutz, "yyyymmdd"},
        {ui->txtKVKarteGültigBisAnzeige, ui->txtKVKarteGültigBis, "yymm"},
        {ui->txtAufnahmedatumAnzeige, ui->txtAufnahmedatum, "yyyymmdd"},
        {ui->txtEntlassdatumAnzeige, ui->txtEntlassdatum, "yyyymmdd"}};
    for (const Paar& p : paare) {
        if (p.anzeige != anzeige)
            continue;
        // A birth date typed as 19000000 has month and day 00 and is no calendar date, so it is
        // taken over as typed instead of going through the date conversion. ObjektPrüfen checks
        // the birth date with nullErlaubt set.
        if (p.gespeichert == ui->txtGeburtsdatum && anzeige->Text().trimmed() == QLatin1String("19000000")) {
            p.gespeichert->setText(QStringLiteral("19000000"));
            return;
        }
        D::DatumEingabeÜbernehmen(p.gespeichert, anzeige, QString::fromLatin1(p.format));
        // An admission date after today is marked by colour but still accepted. Today, earlier
        // dates and unreadable text get the normal background, which also removes an earlier mark.
        if (anzeige == ui->txtAufnahmedatumAnzeige) {
            const QDate d = QDate::fromString(ui->txtAufnahmedatum->Text(), QStringLiteral("yyyyMMdd"));
            anzeige->setBackColor(
                d.isValid() && d > QDate::currentDate() ? 0xC0FFFF : platform::ui::SystemColor::WindowBackground);
        }
    }
}

// Reads the case gFallKK_Nummer into the form. The order counts: empty the form, fetch the record,
// fill the stored boxes, derive combos and display dates from them, and read the hospital's data
// last, because KHLesen looks at the stay dates already filled in.
void frmDialog::ObjektLesen()
{
    ObjektInitialisieren();
    Args a {Variant(gFallKK_Nummer), Variant()};
    // Both arguments are passed by reference because the answer comes back in them: the case
    // number in position 0, the array of fields in position 1.
    a.markByRef(0);
    a.markByRef(1);
    platform::automation::invoke(
        D::DialogObjekt, QStringLiteral("FallKKLesen"), platform::automation::InvokeKind::Method, a);
    // An answer that is no array is replaced by an empty one with upper bound 0. Each read
    // position from 1 on then yields an empty value, and the form is filled with blanks instead of
    // failing.
    const SafeArray w = a.positional[1].isArray() ? a.positional[1].asArray() : SafeArray(1, 0);
    const auto wert = [&w](int i) { return i <= w.upperBound() ? w.at(i) : Variant(); };
    const auto text = [&wert](int i) { return feldText(wert(i)); };

    // An insurer already chosen is kept. With none chosen, the case's own is selected by field 6
    // or, if that is empty, by field 7.
    if (ui->comKrankenkasse->ListIndex() <= 0) {
        gbBereit = false;
        D::ComboSchlüsselAuswählen(ui->comKrankenkasse, text(6).isEmpty() ? text(7) : text(6));
        gbBereit = true;
    }
    // Field 27 is the hospital's own mark for the insured person; without it the hospital's case
    // number in field 2 takes its place, here in the title and further down in the box.
    const QString kennzeichen = text(27).isEmpty() ? text(2) : text(27);
    setWindowTitle(QStringLiteral("Fall Krankenkasse im Tessaro Server - ") + kennzeichen + QStringLiteral("; ")
        + text(29) + QStringLiteral(", ") + text(30));
    if (gbListeAufgebaut && V::Bearbeitungsmodus != V::Anlegen)
        ui->txtFallNrKH->setText(vorSemikolon(ui->comKennung->Text()));
    // The number is taken back from the by-reference argument, so the dialog goes on with what the
    // server returned.
    gFallKK_Nummer = platform::automation::toLong(a.positional[0]);
    gFallKK_FallNr = wert(3).isNumeric() ? platform::automation::toLong(wert(3)) : 0;
    gFallKK_IKKK = text(6);

    // Emptying the form has switched the flag on again, so it goes off once more while the table's
    // boxes are filled.
    gbBereit = false;
    for (const TextFeld& f : kTextFelder)
        (ui.get()->*f.feld)->setText(text(f.lese));
    gbBereit = true;
    ui->txtIKKK->setText(text(6));
    // Follows the loop on purpose: the loop has put the plain field 27 into this box, and this
    // replaces an empty one by the case number.
    ui->txtKHVersichertenKZ->setText(kennzeichen);
    ui->txtNameIKKH->setText(feldText(platform::automation::callMethod(oKrankenhaus,
        QStringLiteral("FeldLesen"),
        {Variant(QStringLiteral("Name")), Variant(QStringLiteral("WHERE IK = ") + D::SQLText(text(1)))})));
    // The stored status stays whole; its parts select the three combos in turn.
    const QString status = text(25);
    // Each setText raises Change, and VersichertenstatusGeändert reacts to texts of 2, 4 and 5
    // characters, one combo group at a time. Setting only the full text would select just the last
    // combo.
    for (const QString& schritt : VersichertenstatusSchritte(status))
        ui->txtVersichertenstatus->setText(schritt);
    // Puts the full value back after the steps. It is needed because the handler can rewrite the
    // box itself: a step reading "99" turns it into "99999".
    ui->txtVersichertenstatus->setText(status);
    ui->txtLänderkennzeichen->setText(text(36));
    D::ComboSchlüsselAuswählen(ui->cmbLänderkennzeichenKK, text(36));
    D::ComboSchlüsselAuswählen(ui->cmbVersichertenart, text(70));
    D::ComboSchlüsselAuswählen(ui->cmbBesondererPersonenkreis, text(71));
    D::ComboSchlüsselAuswählen(ui->cmbDMPTeilnahme, text(72));
    ui->txtBegleitPerson->setText(text(63));
    // With no key the combo keeps the reset state from ObjektInitialisieren.
    if (!text(63).isEmpty())
        D::ComboSchlüsselAuswählen(ui->cmbBegleitperson, text(63));
    ui->txtStatusFalldialog->setText(text(82));
    D::ComboSchlüsselAuswählen(ui->cmb3011_INFORMATIONPRÜFVV, text(82));

    // The stay dates arrive as date values, not as text, which is why they are missing from
    // kTextFelder. ObjektSchreiben turns the text back into dates for positions 35 and 36.
    ui->txtAufnahmedatum->setText(fallkh::DatumAlsText(wert(37)));
    ui->txtEntlassdatum->setText(fallkh::DatumAlsText(wert(38)));
    // The display boxes come after all stored ones, since each is derived from the text its
    // partner holds at this moment.
    datumAnzeigen(ui->txtGeburtsdatum, ui->txtGeburtsdatumAnzeige, QStringLiteral("JJJJMMTT"));
    datumAnzeigen(ui->txtBeginnVersSchutz, ui->txtBeginnVersSchutzAnzeige, QStringLiteral("JJJJMMTT"));
    datumAnzeigen(ui->txtKVKarteGültigBis, ui->txtKVKarteGültigBisAnzeige, QStringLiteral("JJMM"));
    datumAnzeigen(ui->txtAufnahmedatum, ui->txtAufnahmedatumAnzeige, QStringLiteral("JJJJMMTT"));
    datumAnzeigen(ui->txtEntlassdatum, ui->txtEntlassdatumAnzeige, QStringLiteral("JJJJMMTT"));
    ui->txtVorrausDauer->setText(istDatum(wert(58))
            ? QLocale().toString(
                platform::automation::fromOADate(wert(58).asDate()).date(), QStringLiteral("dd. MMMM yyyy"))
            : QString());
    // Two fields give three states. Flag 53 off means no cost commitment; flag on with date 0 in
    // field 52 means unlimited; flag on with a real date means up to that date. ObjektSchreiben
    // writes the same pairs to positions 51 and 50, and ObjektPrüfen accepts the two bracketed
    // texts literally, so their wording must stay equal in both methods.
    if (wahr(wert(53))) {
        const bool unbegrenzt = !istDatum(wert(52));
        ui->txtKostenübernahmeBis->setText(unbegrenzt
                ? QStringLiteral("<unbegrenzt>")
                : platform::automation::fromOADate(wert(52).asDate()).date().toString(QStringLiteral("dd.MM.yyyy")));
        ui->optKOUBUnbegrenzt->setValue(unbegrenzt);
    } else {
        ui->txtKostenübernahmeBis->setText(QStringLiteral("<keine Kostenübernahme vorhanden>"));
        ui->optKOUBUnbegrenzt->setValue(false);
    }
    // A value that is not numeric leaves the box blank; a stored 0 shows as "0".
    ui->txtZuzahlungsTage->setText(
        wert(54).isNumeric() ? QString::number(platform::automation::toDouble(wert(54))) : QString());
    ui->txtBearbeiterKennzeichen->setText(text(59));
    ui->txtFachabteilung->setText(text(60));
    ui->txtIKKKanKH->setText(text(65));
    ui->chkSperrkennzeichen->setValue(wahr(wert(11)) ? 1 : 0);
    ui->txtSperrText->setText(text(61));
    // Set after the check box, because chkSperrkennzeichen_Click writes today's date into this
    // box; the stored date has to be the last word.
    ui->txtSperrDatum->setText(datumText(wert(62)));
    ui->chkFallKKStorniert->setValue(wahr(wert(12)) ? 1 : 0);
    ui->chkFallIstAbgeschlossen->setValue(wahr(wert(64)) ? 1 : 0);
    ui->chkMDK->setValue(wahr(wert(85)) ? 1 : 0);
    const std::array<TextBox*, 4> mdk {ui->txtMDK_0, ui->txtMDK_1, ui->txtMDK_2, ui->txtMDK_3};
    // The fourth date does not follow the other three but sits at 84, so the positions are listed
    // beside the boxes in the same order.
    const std::array<int, 4> mdkPosition {78, 79, 80, 84};
    for (size_t i = 0; i < mdk.size(); ++i)
        mdk[i]->setText(datumText(wert(mdkPosition[i])));
    // Marks the message list as out of date. It is read at once only when its tab, index 3, is
    // showing.
    gbNachrichtenGelesen = false;

    if (ui->sstObjekt->currentIndex() == 3)
        NachrichtenUebersicht();
    // Message controls are released only while a stored case is being viewed; when it is read
    // during editing or creating they stay locked.
    if (V::Bearbeitungsmodus == V::Anzeigen && gFallKK_Nummer != 0)
        NachrichtenBedienungFreigeben();
    // Field 66 is the user who last wrote the case, stored from the session at write position 64.
    // The name is shown only for a case marked as closed in field 63's successor 64.
    ui->lblBearbeiter->setCaption(
        !text(66).isEmpty() && wahr(wert(64)) ? QStringLiteral("druch ") + text(66) : QString());
    KHLesen();
}

// Shows the hospital's data beside the insurer's. The record number of the hospital case comes
// from the chosen entry for a new case, otherwise from field FallNr of the selected insurer case.
void frmDialog::KHLesen()
{
    KHInitialisieren();
    D::Beschäftigt beschäftigt;
    // Stays 0 when nothing is selected or FallNr is not numeric; the query below then asks for
    // number 0.
    qint32 fall = 0;
    if (V::Bearbeitungsmodus == V::Anlegen) {
        if (ui->comFallNrKH->ListIndex() >= 0)
            fall = ui->comFallNrKH->ItemData(ui->comFallNrKH->ListIndex());
    } else if (ui->comKennung->ListIndex() >= 0) {
        // The item data of comKennung is the number of the insurer case, not of the hospital case,
        // so one more lookup is needed.
        const Variant n = platform::automation::callMethod(D::DialogObjekt,
            QStringLiteral("FeldLesen"),
            {Variant(QStringLiteral("FallNr")),
                Variant(QStringLiteral("WHERE Nummer = ")
                    + D::SQLZahl(ui->comKennung->ItemData(ui->comKennung->ListIndex())))});
        fall = n.isNumeric() ? platform::automation::toLong(n) : 0;
    }
    const Variant kh = platform::automation::callMethod(oFallKH,
        QStringLiteral("FelderLesen"),
        {feldListe({"Name",
             "Vorname",
             "Geburtsdatum",
             "Strasse",
             "Postleitzahl",
             "Wohnort",
             "Titel",
             "Länderkennzeichen",
             "AufnahmeDatum",
             "EntlaßDatum",
             "Geschlecht",
             "Namenszusatz",
             "Vorsatzwort",
             "Adressenzusatz"}),
            Variant(QStringLiteral("WHERE Nummer = ") + D::SQLZahl(fall))});
    // The answer counts from 1 and must hold all 14 requested fields. Anything else leaves the
    // boxes as KHInitialisieren emptied them.
    if (!kh.isArray() || kh.asArray().upperBound() < 14)
        return;
    const SafeArray& k = kh.asArray();
    // The index is the place of the name in the list requested above: 9 is AufnahmeDatum, 14 is
    // Adressenzusatz. A name inserted in the middle shifts every index behind it.
    const auto t = [&k](int i) { return feldText(k.at(i)); };
    ui->txtNameKH->setText(t(1));
    ui->txtVornameKH->setText(t(2));
    ui->txtGeburtsdatumKH->setText(t(3));
    ui->txtStrasseKH->setText(t(4));
    ui->txtPostleitzahlKH->setText(t(5));
    ui->txtWohnortKH->setText(t(6));
    ui->txtTitelKH->setText(t(7));
    ui->txtLänderkennzeichenKH->setText(t(8));
    D::ComboSchlüsselAuswählen(ui->cmbLänderkennzeichenKH, t(8));
    ui->txtGeschlechtKH->setText(t(11));
    ui->txtNamenszusatzKH->setText(t(12));
    ui->txtVorsatzwortKH->setText(t(13));
    ui->txtAnschriftenzusatzKH->setText(t(14));
    datumAnzeigen(ui->txtGeburtsdatumKH, ui->txtGeburtsdatumKHAnzeige, QStringLiteral("JJJJMMTT"));
    // The insurer's own stay dates stay as they are; the hospital's fill only empty ones.
    if (ui->txtAufnahmedatum->Text().isEmpty() && istDatum(k.at(9)))
        ui->txtAufnahmedatum->setText(fallkh::DatumAlsText(k.at(9)));
    if (ui->txtEntlassdatum->Text().isEmpty() && istDatum(k.at(10)))
        ui->txtEntlassdatum->setText(fallkh::DatumAlsText(k.at(10)));
    // Shown again because the stored boxes may just have been filled from the hospital's dates.
    datumAnzeigen(ui->txtAufnahmedatum, ui->txtAufnahmedatumAnzeige, QStringLiteral("JJJJMMTT"));
    datumAnzeigen(ui->txtEntlassdatum, ui->txtEntlassdatumAnzeige, QStringLiteral("JJJJMMTT"));
}

// Fills the choice of hospital cases for a new insurer case, sorted by descending case number. An
// answer that is no array leaves the combo empty.
void frmDialog::ComFallNrKHFüllen()
{
    platform::automation::callMethod(oFallKH,
        QStringLiteral("OpenRecordSet"),
        {Variant::missing(), Variant(QStringLiteral("FallNrKH DESC")), Variant(true)});
    const Variant liste = platform::automation::callMethod(oFallKH, QStringLiteral("Liste"));
    ui->comFallNrKH->Clear();
    if (liste.isArray())
        for (qint32 i = 1; i <= liste.asArray().upperBound(); ++i) {
            // The rows count from 1 but the columns within a row from 0: column 0 is the record
            // number, column 1 the text shown.
            const SafeArray& z = liste.asArray().at(i).asArray();
            ui->comFallNrKH->AddItem(feldText(z.at(1)));
            // NewIndex is the entry just added, so the number must be attached before the next
            // AddItem. FallKHÜbernehmen receives it when the entry is clicked.
            ui->comFallNrKH->setItemData(ui->comFallNrKH->NewIndex(), platform::automation::toLong(z.at(0)));
        }
    platform::automation::callMethod(oFallKH, QStringLiteral("CloseRecordSet"));
}

// Takes a chosen hospital case over into a new insurer case. Beyond filling the hospital's view,
// it sets the identifying boxes that ObjektPrüfen later compares with each other.
void frmDialog::FallKHÜbernehmen(qint32 nummer)
{
    platform::automation::callMethod(
        oFallKH, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Nummer = ") + D::SQLZahl(nummer))});
    static const char* const kFelder[] = {"IKKH",
        "FallNrKH",
        "Name",
        "Vorname",
        "Geburtsdatum",
        "Strasse",
        "Postleitzahl",
        "Wohnort",
        "Titel",
        "Länderkennzeichen",
        "Aufnahmedatum",
        "Entlaßdatum",
        "Geschlecht",
        "KHVersichertenKennz",
        "Namenszusatz",
        "Vorsatzwort",
        "Adressenzusatz"};
    Args a;
    a.named.push_back({QStringLiteral("Nummer"), Variant(nummer)});
    // Every wanted field goes in as an empty named argument, and its value is picked up from the
    // same list after the call.
    for (const char* f : kFelder)
        a.named.push_back({QString::fromUtf8(f), Variant()});
    platform::automation::invoke(oFallKH, QStringLiteral("FallKHLesen"), platform::automation::InvokeKind::Method, a);
    // Finds an argument by name. An unknown name gives an empty value, not an error, so a name
    // used below but absent from kFelder shows up as a blank box.
    const auto w = [&a](const char* name) {
        for (const auto& n : a.named)
            if (n.name == QString::fromUtf8(name))
                return n.value;
        return Variant();
    };
    const auto t = [&w](const char* name) { return feldText(w(name)); };
    // The same fallback as in ObjektLesen: without its own mark, the insured person is identified
    // by the case number.
    const QString kennzeichen = t("KHVersichertenKennz").isEmpty() ? t("FallNrKH") : t("KHVersichertenKennz");
    ui->txtNameKH->setText(t("Name"));
    ui->txtVornameKH->setText(t("Vorname"));
    ui->txtStrasseKH->setText(t("Strasse"));
    ui->txtPostleitzahlKH->setText(t("Postleitzahl"));
    ui->txtWohnortKH->setText(t("Wohnort"));
    ui->txtTitelKH->setText(t("Titel"));
    ui->txtGeburtsdatumKH->setText(t("Geburtsdatum"));
    datumAnzeigen(ui->txtGeburtsdatumKH, ui->txtGeburtsdatumKHAnzeige, QStringLiteral("JJJJMMTT"));
    ui->txtLänderkennzeichenKH->setText(t("Länderkennzeichen"));
    D::ComboSchlüsselAuswählen(ui->cmbLänderkennzeichenKH, t("Länderkennzeichen"));
    ui->txtGeschlechtKH->setText(t("Geschlecht"));
    ui->txtNamenszusatzKH->setText(t("Namenszusatz"));
    ui->txtVorsatzwortKH->setText(t("Vorsatzwort"));
    ui->txtAnschriftenzusatzKH->setText(t("Adressenzusatz"));
    ui->txtFallNrKH->setText(vorSemikolon(ui->comFallNrKH->Text()));
    ui->txtKHVersichertenKennz->setText(kennzeichen);
    // The mark and the case key both start as the hospital's case number. That meets two rules of
    // ObjektPrüfen: the key must equal the number, and the mark must begin with it.
    ui->txtKHVersichertenKZ->setText(ui->txtFallNrKH->Text());
    ui->txtKennung->setText(ui->txtFallNrKH->Text());
    ui->txtIKKH->setText(t("IKKH"));
    // Here the hospital's dates replace those in the form, whereas KHLesen fills only empty boxes.
    // A hospital case without a date leaves the box as it is.
    if (istDatum(w("Aufnahmedatum")))
        ui->txtAufnahmedatum->setText(fallkh::DatumAlsText(w("Aufnahmedatum")));
    if (istDatum(w("Entlaßdatum")))
        ui->txtEntlassdatum->setText(fallkh::DatumAlsText(w("Entlaßdatum")));
    datumAnzeigen(ui->txtAufnahmedatum, ui->txtAufnahmedatumAnzeige, QStringLiteral("JJJJMMTT"));
    datumAnzeigen(ui->txtEntlassdatum, ui->txtEntlassdatumAnzeige, QStringLiteral("JJJJMMTT"));
}

// Unlocks the form for creating or changing; ObjektSchließen is its counterpart. For a new case
// the key combo gives way to the list of hospital cases, as a new insurer case is built on an
// existing one.
void frmDialog::ObjektÖffnen()
{
    if (V::Bearbeitungsmodus == V::Anlegen) {
        ui->comKennung->setVisible(false);
        ui->txtKennung->setVisible(false);
        ui->comFallNrKH->setVisible(true);
    }
    // Search and preset boxes are locked while editing, so that no other case can be looked up
    // over the unsaved one.
    for (QWidget* w : std::initializer_list<QWidget*> {ui->txtKrankenkasseSuchen,
             ui->txtKennung,
             ui->txtVorgabeName,
             ui->txtVorgabeVorname,
             ui->txtVorgabeFallNummer,
             ui->txtVorgabeAufnahmeDatum})
        w->setEnabled(false);
    NachrichtenBedienungSperren();
    for (QWidget* w : falldaten())
        w->setEnabled(true);
    // These boxes are filled by the program from the chosen insurer and hospital case and take no
    // typing even while editing.
    for (QWidget* w :
        std::initializer_list<QWidget*> {ui->txtIKKK, ui->txtNameIKKH, ui->txtFallNrKH, ui->txtKHVersichertenKennz})
        w->setEnabled(false);
    // The reason for a lock can be typed only while the lock is set, the same rule
    // chkSperrkennzeichen_Click keeps on each click.
    ui->txtSperrText->setEnabled(ui->chkSperrkennzeichen->Value() == 1);
    ui->txtGeschlechtKH->setEnabled(true);
    if (V::Bearbeitungsmodus == V::Anlegen) {
        // A new case starts from the emptied form, and only the insurer chosen in the combo is
        // carried into it.
        ObjektInitialisieren();
        ui->txtIKKK->setText(vorSemikolon(ui->comKrankenkasse->Text()));
    }
}

// Locks the fields again and brings back the search boxes and the key combo. It does not touch the
// field contents, so undoing changes is left to a fresh read.
void frmDialog::ObjektSchließen()
{
    ui->comFallNrKH->setVisible(false);
    ui->comKennung->setVisible(true);
    for (QWidget* w : std::initializer_list<QWidget*> {ui->txtKrankenkasseSuchen,
             ui->txtVorgabeName,
             ui->txtVorgabeVorname,
             ui->txtVorgabeFallNummer,
             ui->txtVorgabeAufnahmeDatum})
        w->setEnabled(true);
    for (QWidget* w : falldaten())
        w->setEnabled(false);
    for (QWidget* w :
        std::initializer_list<QWidget*> {ui->txtIKKK, ui->txtNameIKKH, ui->txtSperrText, ui->txtGeschlechtKH})
        w->setEnabled(false);
    // Messages belong to a stored case; with number 0 there is none, and their controls stay
    // locked.
    if (gFallKK_Nummer != 0)
        NachrichtenBedienungFreigeben();
    else
        NachrichtenBedienungSperren();
}

// Tells whether a record of the class meets the condition. It works on a server object of its own,
// so the record sets of the dialog's other objects are not disturbed. A record set at EOF right
// after opening has no rows. Server errors pass through to the caller.
bool frmDialog::vorhanden(const QString& klasse, const QString& bedingung)
{
    const auto o = D::ServerObjektErzeugen(klasse);
    platform::automation::callMethod(o, QStringLiteral("OpenRecordSet"), {Variant(bedingung)});
    const bool leer = platform::automation::toBoolean(platform::automation::getProperty(o, QStringLiteral("EOF")));
    platform::automation::callMethod(o, QStringLiteral("CloseRecordSet"));
    return !leer;
}

// Stops at the first broken rule, shows it and returns false. The checks on the form alone come
// first, and the server is asked only when they all hold. The key and mark checks assume the boxes
// were filled as FallKHÜbernehmen does it.
bool frmDialog::ObjektPrüfen()
{
    const QString f = einrichtung();
    // Returns false itself, so each check can report and leave in one statement.
    const auto fehler = [](const QString& text) {
        Meldung(text, Knöpfe::Kritisch, QStringLiteral("FallKK prüfen"));
        return false;
    };
    const QString kasse = ui->comKrankenkasse->ListIndex() >= 0 ? ui->comKrankenkasse->Text() : QString();
    // Index 0 is the entry without an insurer, so a real choice starts at 1, and its first nine
    // characters must not be blank.
    if (kasse.left(9).trimmed().isEmpty() || ui->comKrankenkasse->ListIndex() <= 0)
        return fehler(QStringLiteral("Bitte wählen Sie eine Krankenkasse aus!"));
    const QString kennung = ui->txtKennung->Text();
    if (kennung.isEmpty())
        return fehler(QStringLiteral("Bitte geben Sie eine Fall-Nummer ein!"));
    if (kennung.size() > 15)
        return fehler(QStringLiteral("Fall-Nummer max. 15stellig!"));
    const QString bis = ui->txtKostenübernahmeBis->Text();
    // The two bracketed texts are the ones ObjektLesen writes into this box and are no dates, so
    // they are let through before the date test.
    if (!bis.isEmpty() && bis != QLatin1String("<unbegrenzt>")
        && bis != QStringLiteral("<keine Kostenübernahme vorhanden>") && !datumEingabe(bis))
        return fehler(QStringLiteral("Im Kostenübernahme Bis Feld muss ein korrektes Datum stehen!"));
    if (ui->txtIKKH->Text().isEmpty())
        return fehler(QStringLiteral("Das ") + f + QStringLiteral("-IK muß gefüllt sein!"));
    const QString fallNrKH = ui->txtFallNrKH->Text();
    if (fallNrKH.isEmpty())
        return fehler(QStringLiteral("Die ") + f + QStringLiteral(" Fallnummer muß gefüllt sein!"));
    // Upper and lower case do not matter here: "a12" and "A12" count as the same number.
    if (fallNrKH.toUpper() != kennung.toUpper())
        return fehler(QStringLiteral("Fall-Nummer und Fallnummer-") + f + QStringLiteral(" müssen identisch sein!"));
    if (!ui->txtKHVersichertenKZ->Text().isEmpty()) {
        // The check changes the form: the mark is turned to upper case in its box, and that is
        // what gets written.
        ui->txtKHVersichertenKZ->setText(ui->txtKHVersichertenKZ->Text().toUpper());
        // Only the beginning must agree. For case number 4711 a mark "4711-A" passes and "4712" is
        // refused.
        if (ui->txtKHVersichertenKZ->Text().left(fallNrKH.size()) != fallNrKH)
            return fehler(QStringLiteral("Fall-Nummer-") + f + QStringLiteral(" und ") + f
                + QStringLiteral("-Versicherten-Kennzeichen passen nicht zusammen!"));
    }
    // An empty date passes, as none of these fields is mandatory; a filled one must be valid. Only
    // the birth date is tested with nullErlaubt.
    const auto datum = [](TextBox* t, bool nullErlaubt) {
        return t->Text().isEmpty() || fallkh::DatumGültig(t->Text(), nullErlaubt);
    };
    if (!datum(ui->txtGeburtsdatum, true))
        return fehler(QStringLiteral("Geburtstag ist kein gültiges Datum im Format JJJJMMTt!"));
    if (!datum(ui->txtAufnahmedatum, false))
        return fehler(QStringLiteral("Aufnahmetag ist kein gültiges Datum im Format JJJJMMTt!"));
    if (!datum(ui->txtEntlassdatum, false))
        return fehler(QStringLiteral("Entlaßtag ist kein gültiges Datum im Format JJJJMMTt!"));
    if (!datum(ui->txtBeginnVersSchutz, false))
        return fehler(QStringLiteral("Versicherungsschutz ab ist kein gültiges Datum im Format JJJJMMTt!"));
    if (!ui->txtKVKarteGültigBis->Text().isEmpty() && !DatumGültigJJMM(ui->txtKVKarteGültigBis->Text()))
        return fehler(QStringLiteral("Karte gültig bis ist kein gültiges Datum im Format JJMM !"));

    // Trimmed in the same way as in the lookup of ObjektSchreiben, so both search for the same
    // hospital case.
    const QString ikkh = ui->txtIKKH->Text().trimmed();
    const QString fallNr = fallNrKH.trimmed();
    const QString t = CRLF + CRLF + QStringLiteral("Bitte wählen Sie eine andere IK/Fall-Nummer.");
    const QString kh
        = QStringLiteral("IKKH = ") + D::SQLText(ikkh) + QStringLiteral(" AND FallNrKH = ") + D::SQLText(fallNr);
    // A failed server query means the key could not be checked; it is reported and counts as not
    // passed, so nothing is written on an unproven key.
    try {
        // When changing, the hospital case must exist and no other insurer case may join the same
        // insurer with it. The condition on Nummer leaves out the case itself, which would
        // otherwise always be found.
        if (V::Bearbeitungsmodus == V::Ändern) {
            if (!vorhanden(QStringLiteral("FallKH"), kh))
                return fehler(QStringLiteral("Der angegebene Fall-") + f + QLatin1Char(' ') + ikkh
                    + QStringLiteral(", ") + fallNr + QStringLiteral(" existiert nicht. ") + t);
            if (vorhanden(QStringLiteral("FallKK"),
                    QStringLiteral("Nummer <> ") + D::SQLZahl(gFallKK_Nummer) + QStringLiteral(" AND IKKK = ")
                        + D::SQLText(gFallKK_IKKK) + QStringLiteral(" AND ") + kh))
                return fehler(QStringLiteral("Die Fall-Kennung (") + gFallKK_IKKK + QStringLiteral(", ") + ikkh
                    + QStringLiteral(", ") + fallNr + QStringLiteral(") ist bereits vergeben. ") + t);
        } else if (V::Bearbeitungsmodus == V::Anlegen) {
            if (!vorhanden(QStringLiteral("FallKH"), kh))
                return fehler(QStringLiteral("Der angegebene Fall-KH ") + ikkh + QStringLiteral(", ") + fallNr
                    + QStringLiteral(" existiert nicht. ") + t);
            // The insurer's own case number is optional at creation, and many cases may lack it,
            // so uniqueness is asked only for a filled one.
            const QString fallNrKK = ui->txtFallNrKK->Text().trimmed();
            if (!fallNrKK.isEmpty()
                && vorhanden(QStringLiteral("FallKK"),
                    QStringLiteral("IKKK = ") + D::SQLText(gFallKK_IKKK) + QStringLiteral(" AND FallNrKK = ")
                        + D::SQLText(fallNrKK)))
                return fehler(QStringLiteral("Die neu gewählte Fall-Kennung (") + gFallKK_IKKK + QStringLiteral(", ")
                    + fallNrKK + QStringLiteral(") ist bereits vergeben. ") + t);
            if (vorhanden(QStringLiteral("FallKK"),
                    QStringLiteral("IKKK = ") + D::SQLText(gFallKK_IKKK) + QStringLiteral(" AND ") + kh))
                return fehler(QStringLiteral("Die neu gewählte Fall-Kennung (") + gFallKK_IKKK + QStringLiteral(", ")
                    + ikkh + QStringLiteral(", ") + fallNr + QStringLiteral(") ist bereits vergeben. ") + t);
        }
    } catch (const platform::automation::AutomationError& fehler) {
        // Inside this block fehler is the caught error and hides the lambda of the same name,
        // hence the separate return.
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Fall-Kennung prüfen"));
        return false;
    }
    return true;
}

// Collects the form into the array of FallKKSchreiben, whose positions are those of
// schreibPosition, not the read positions. It checks nothing itself: call ObjektPrüfen first.
void frmDialog::ObjektSchreiben(bool anlegen)
{
    SafeArray w(0, 83);
    // Every position starts as missing, so one that is not assigned below goes out as "not given"
    // rather than as an empty value.
    for (qint32 i = 0; i <= 83; ++i)
        w(i) = Variant::missing();
    for (const TextFeld& f : kTextFelder)
        w(schreibPosition(f.lese)) = Variant((ui.get()->*f.feld)->Text());
    w(2) = Variant(ui->txtFallNrKH->Text());
    const Variant fall = platform::automation::callMethod(oFallKH,
        QStringLiteral("FeldLesen"),
        {Variant(QStringLiteral("Nummer")),
            Variant(QStringLiteral("WHERE IKKH = ") + D::SQLText(ui->txtIKKH->Text().trimmed())
                + QStringLiteral(" AND FallNrKH = ") + D::SQLText(ui->txtFallNrKH->Text().trimmed()))});
    // The link to the hospital case, looked up by institution and case number. ObjektPrüfen has
    // made sure that such a case exists; this is the value ObjektLesen reads at position 3.
    w(3) = fall;
    w(4) = Variant(gFallKK_IKKK);
    w(9) = Variant(ui->chkSperrkennzeichen->Value() == 1);
    w(10) = Variant(ui->chkFallKKStorniert->Value() == 1);
    w(62) = Variant(ui->chkFallIstAbgeschlossen->Value() == 1);
    w(83) = Variant(ui->chkMDK->Value() == 1);
    // The form changes none of the message counters, so they stay missing in the write: the server
    // keeps the counts when another user stores a message of the case meanwhile.
    w(34) = Variant(comboSchlüssel(ui->cmbLänderkennzeichenKK));
    w(35) = fallkh::DatumAusText(ui->txtAufnahmedatum->Text());
    w(36) = fallkh::DatumAusText(ui->txtEntlassdatum->Text());
    const QString bis = ui->txtKostenübernahmeBis->Text();
    // The option for an unlimited commitment wins over whatever the text box holds. Date 0 with
    // flag true means unlimited, a date with flag true means limited, and date 0 with flag false
    // means none.
    if (ui->optKOUBUnbegrenzt->Value()) {
        w(50) = Variant::date(0.0);
        w(51) = Variant(true);
    } else if (const auto d = datumEingabe(bis); d && !bis.startsWith(QLatin1Char('<'))) {
        w(50) = Variant::date(*d);
        w(51) = Variant(true);
    } else {
        w(50) = Variant::date(0.0);
        w(51) = Variant(false);
    }
    // Blank days are written as 0, so they appear as "0" when the case is read again.
    w(52) = ui->txtZuzahlungsTage->Text().trimmed().isEmpty()
        ? Variant(0)
        : Variant(platform::automation::toLong(
            framework::base::kalVORITesKonvertierung::ZahlAusText(ui->txtZuzahlungsTage->Text())));
    w(56) = datumOderLeer(ui->txtVorrausDauer->Text());
    w(57) = Variant(ui->txtBearbeiterKennzeichen->Text().trimmed());
    w(58) = Variant(ui->txtFachabteilung->Text().trimmed());
    // Without the lock its text is dropped, even if the box still holds one.
    w(59) = Variant(ui->chkSperrkennzeichen->Value() == 1 ? ui->txtSperrText->Text() : QString());
    w(60) = datumOderLeer(ui->txtSperrDatum->Text());
    // This field has "0" as its key for no choice, while the other key combos write empty text.
    w(61) = Variant(ui->cmbBegleitperson->ListIndex() > 0 ? comboSchlüssel(ui->cmbBegleitperson) : QStringLiteral("0"));
    const QString ikkkAnKH = ui->txtIKKKanKH->Text().trimmed();
    bool zahl = !ikkkAnKH.isEmpty();
    // One character that is no digit discards the whole entry: "12a" is written as empty text.
    for (QChar c : ikkkAnKH)
        zahl = zahl && c.isDigit();
    w(63) = Variant(zahl ? ikkkAnKH : QString());
    // The signed-in user is stored with each write; ObjektLesen gets the name back at read
    // position 66.
    w(64) = Variant(programmbasis::SitzungsText("BenutzerKennung"));
    // Takes one character, not the key up to the semicolon as comboSchlüssel does, so it suits
    // only lists with one-character keys: "1; Mitglied" gives "1".
    const auto erstes
        = [](const platform::ui::ComboBox* c) { return c->ListIndex() > 0 ? c->Text().left(1) : QString(); };
    w(68) = Variant(erstes(ui->cmbVersichertenart));
    w(69) = Variant(erstes(ui->cmbBesondererPersonenkreis));
    w(70) = Variant(erstes(ui->cmbDMPTeilnahme));
    w(76) = datumOderLeer(ui->txtMDK_0->Text());
    w(77) = datumOderLeer(ui->txtMDK_1->Text());
    w(78) = datumOderLeer(ui->txtMDK_2->Text());
    // Position 82 stands apart from the other three because its read position is 84.
    w(82) = datumOderLeer(ui->txtMDK_3->Text());
    w(80) = Variant(comboSchlüssel(ui->cmb3011_INFORMATIONPRÜFVV));
    // A new case is written under number 0, never under the number of the case shown before.
    Args a {Variant(anlegen ? 0 : gFallKK_Nummer), Variant(std::move(w))};
    platform::automation::invoke(
        D::DialogObjekt, QStringLiteral("FallKKSchreiben"), platform::automation::InvokeKind::Method, a);
}

// Deletes the case unless messages refer to it; returns false only for that refusal, after telling
// the user. Server errors are not caught here.
bool frmDialog::ObjektLöschen()
{
    D::Beschäftigt beschäftigt;
    // The messages refer to the case by its record number, which their field FallNrKK holds, not
    // by the insurer's case number shown in the form.
    platform::automation::callMethod(oNachricht,
        QStringLiteral("OpenRecordSet"),
        {Variant(QStringLiteral("FallNrKK = ") + D::SQLZahl(gFallKK_Nummer) + QStringLiteral(" ORDER BY Nummer"))});
    const bool ohne
        = platform::automation::toBoolean(platform::automation::getProperty(oNachricht, QStringLiteral("EOF")));
    platform::automation::callMethod(oNachricht, QStringLiteral("CloseRecordSet"));
    if (!ohne) {
        const QString typ = D::KonfigWert(QStringLiteral("EinrichtungsTyp"));
        // The refusal always shows its box.
        const QString titel = typ == QLatin1String("KH") ? QStringLiteral("Fall-Krankenhaus löschen")
            : typ == QLatin1String("KL")                 ? QStringLiteral("Fall-Klinik löschen")
                                                         : QStringLiteral("Fall-Krankenkasse löschen");
        Meldung(QStringLiteral("Dieser Fall kann nicht gelöscht werden,") + CRLF
                + QStringLiteral("da zugehörige Nachrichten vorhanden") + CRLF + QStringLiteral("sind!"),
            Knöpfe::Ausrufezeichen,
            titel);
        return false;
    }
    platform::automation::callMethod(D::DialogObjekt,
        QStringLiteral("OpenRecordSet"),
        {Variant(QStringLiteral("Nummer = ") + D::SQLZahl(gFallKK_Nummer))});
    // A record that is already gone is not an error: Delete is skipped and the result is still
    // true.
    if (!platform::automation::toBoolean(platform::automation::getProperty(D::DialogObjekt, QStringLiteral("EOF"))))
        platform::automation::callMethod(D::DialogObjekt, QStringLiteral("Delete"));
    platform::automation::callMethod(D::DialogObjekt, QStringLiteral("CloseRecordSet"));
    return true;
}

// Moves the three combos along with the typed status. It acts when the text has 2, 4 or 5
// characters, the points at which a part is complete; other lengths change nothing.
void frmDialog::VersichertenstatusGeändert()
{
    const QString s = ui->txtVersichertenstatus->Text();
    const QString vier = s.left(4);
    if (vier.isEmpty())
        return;
    // Only the first four characters must be digits; the fifth may be a letter and is matched in
    // upper case.
    for (QChar c : vier)
        if (!c.isDigit())
            return;
    if (s.size() == 2) {
        D::ComboSchlüsselAuswählen(ui->cmbVersichertenStatus12, s);
        // A second digit of 0, as in "10", preselects the last entry, the "00" line that
        // ObjektInitialisieren appended.
        if (s.at(1) == QLatin1Char('0')) {
            ui->cmbVersichertenStatus34->setListIndex(ui->cmbVersichertenStatus34->ListCount() - 1);
        } else if (s == QLatin1String("99")) {
            // "99" is completed to "99999". This raises Change again, and the nested run, seeing
            // five characters, selects in the last combo; the two lines below then set both combos
            // to their first entry, so they must stay behind it.
            ui->txtVersichertenstatus->setText(QStringLiteral("99999"));
            ui->cmbVersichertenStatus34->setListIndex(0);
            ui->cmbVersichertenStatus5->setListIndex(0);
        }
    } else if (s.size() == 4) {
        // After a second digit of 0 only "00" fits: "1012" sets the combo back to its first entry,
        // while "1000" selects "00". With another second digit, as in "1112", the key "12" is
        // looked up.
        if (s.at(1) == QLatin1Char('0') && s.mid(2, 2).toInt() != 0)
            ui->cmbVersichertenStatus34->setListIndex(0);
        else
            D::ComboSchlüsselAuswählen(ui->cmbVersichertenStatus34, s.mid(2, 2));
    } else if (s.size() == 5) {
        D::ComboSchlüsselAuswählen(ui->cmbVersichertenStatus5, s.mid(4, 1).toUpper());
    }
}

// Builds the status from the combos, the opposite way to VersichertenstatusGeändert. All three
// need a real choice, since index 0 has no key. "10", "00" and "1" give "10001".
void frmDialog::cmdVersichertenStatusÜbernehmen_Click()
{
    if (ui->cmbVersichertenStatus12->ListIndex() <= 0 || ui->cmbVersichertenStatus34->ListIndex() <= 0
        || ui->cmbVersichertenStatus5->ListIndex() <= 0)
        return;
    ui->txtVersichertenstatus->setText(ui->cmbVersichertenStatus12->Text().left(2)
        + ui->cmbVersichertenStatus34->Text().left(2) + ui->cmbVersichertenStatus5->Text().left(1));
}

void frmDialog::chkSperrkennzeichen_Click()
{
    const bool gesperrt = ui->chkSperrkennzeichen->Value() == 1;
    // Setting the lock stamps today's date, and lifting it puts the empty date back. The text of
    // the reason stays in its box but is no longer editable, and ObjektSchreiben leaves it out.
    ui->txtSperrDatum->setText(
        datumText(Variant::date(gesperrt ? platform::automation::toOADate(QDate::currentDate()) : 0.0)));
    ui->txtSperrText->setEnabled(gesperrt);
}

} // namespace fallkk
