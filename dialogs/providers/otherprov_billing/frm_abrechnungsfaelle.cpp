// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/providers/otherprov_billing/frm_abrechnungsfaelle.h"

#include "ui_frm_dialog.h"

#include "dialogs/providers/otherprov_billing/erfassung_slla.h"
#include "dialogs/providers/otherprov_billing/fall_segmente.h"
#include "dialogs/providers/otherprov_billing/formular_bau.h"
#include "dialogs/providers/otherprov_billing/frm_dialog.h"
#include "dialogs/providers/section302/segmente_302.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/werte.h"
#include "framework/message/dialog_nachricht.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/command_button.h"
#include "platform/ui/control_array.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/frame.h"
#include "platform/ui/grid.h"
#include "platform/ui/key_codes.h"
#include "platform/ui/label.h"
#include "platform/ui/tab_control.h"
#include "platform/ui/text_box.h"

#include <QDate>
#include <QPointer>
#include <QRegularExpression>

namespace otherprovbilling
{

using platform::automation::SafeArray;
using platform::ui::TextBox;
namespace D = framework::dialog::kalVORITesDialog;
namespace N = framework::message::KALVORITesDialogNachricht;
namespace S = section302::Segmente;

namespace
{

// Edits one billing case of the main dialog's array mFälle on three tab pages. The constructor
// builds the controls by name; Form_Load clears them, enables or locks them and, unless the case
// is new, fills them through FallLesen. Saving merges boxes and grid rows over the segments last
// read (m_gelesen) with FallBauen, then appends or replaces the array entry. VPZeile names the
// grid row being edited, 0 meaning a new one. The voucher form ErfassungSLLA works on the same
// entry, so data is written before it opens and read again after FormularSchliessen.
QPointer<frmAbrechnungsfälle> g_form;

/// The twelve stored entry boxes of a position in grid-column order.
const char* const kEingaben[] = {"txtLeistung",
    "txtAnzahl",
    "txtEinzelpreis",
    "txtDatumDerLE",
    "txtWiedereinsatz",
    "txtGefahreneKilometer",
    "txtZeitVon",
    "txtZeitBis",
    "txtDauer",
    "txtText",
    "txtMWSKennzeichen",
    "txtMWSBetrag"};

// Index c means the same column here, in kSpaltenBreite and in kEingaben. A change of order has to
// be made in all three, and in the code that addresses the time columns 6 and 7 directly.
const char* const kSpaltenTitel[]
    = {"Leistung", "Anz.", "E-Preis", "Datum", "KZfW", "km", "von", "bis", "Dauer", "Text", "MWS-KZ", "MWS-Betrag"};
// Minimum widths in the grid's own unit; VPGridInitialisieren widens a column whose title needs
// more.
const int kSpaltenBreite[] = {1000, 400, 1200, 1000, 500, 700, 500, 500, 2800, 4000, 700, 1200};

} // namespace

frmAbrechnungsfälle::frmAbrechnungsfälle(frmDialog* haupt)
    : m_haupt(haupt)
{
    setObjectName(QStringLiteral("frmAbrechnungsfälle"));
    setWindowTitle(QStringLiteral("Tessaro Server: Abrechnungsfall"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    aufbauen();
    g_form = this;
}

frmAbrechnungsfälle::~frmAbrechnungsfälle() = default;

// The guarded pointer turns null when the form is destroyed; the isLoaded test also rules out a
// form that still exists but is already unloaded.
frmAbrechnungsfälle* frmAbrechnungsfälle::instanz()
{
    return g_form && g_form->isLoaded() ? g_form.data() : nullptr;
}

// An earlier form is unloaded and a new one built, so that Form_Load reads the case number afresh.
// Form_Unload stores nothing, hence unsaved entries of the earlier form are dropped.
frmAbrechnungsfälle* frmAbrechnungsfälle::öffnen(frmDialog* haupt)
{
    frmAbrechnungsfälle* f = g_form.data();
    if (f) {
        // The form shows the case now chosen.
        platform::ui::Unload(f);
        f = nullptr;
    }
    f = new frmAbrechnungsfälle(haupt);
    f->Show();
    return f;
}

// Null when no control has the name or it is no widget. Callers here mostly use the result
// unchecked, so their names must match those given in aufbauen.
QWidget* frmAbrechnungsfälle::steuer(const QString& name) const
{
    return qobject_cast<QWidget*>(platform::ui::findControl(this, name));
}

TextBox* frmAbrechnungsfälle::feld(const QString& name) const
{
    return qobject_cast<TextBox*>(platform::ui::findControl(this, name));
}

// Controls come first and connections last, because the connections look the controls up by name
// and the date pickers take over the final geometry of their boxes.
void frmAbrechnungsfälle::aufbauen()
{
    using namespace bau;
    QWidget* f = fläche(this, 780, 470);
    m_register = bau::register_(f,
        QStringLiteral("sstAbrechnungsfall"),
        {QStringLiteral("Person"), QStringLiteral("Verordnung/Rechnung"), QStringLiteral("Verordnungspositionen")},
        8,
        8,
        764,
        410);
    QWidget* s0 = m_register->widget(0);
    QWidget* s1 = m_register->widget(1);
    QWidget* s2 = m_register->widget(2);
    // Places a label and its box as one line: "txtStrasse" gets the label "lblStrasse", and the
    // box starts 230 pixels right of x, so the 226 pixel label leaves a gap of 4.
    auto zeile = [](QWidget* p, const char* name, const char* beschriftung, int y, int w, int länge, int x = 10) {
        label(
            p, QStringLiteral("lbl") + QString::fromUtf8(name).mid(3), QString::fromUtf8(beschriftung), x, y + 2, 226);
        return bau::text(p, QString::fromUtf8(name), x + 230, y, w, 22, länge);
    };
    auto* person = rahmen(s0, QStringLiteral("fraPerson"), QStringLiteral("Personen-/Adressdaten"), 8, 8, 740, 190);
    zeile(person, "txtNameVersicherter", "Nachname", 24, 330, 47);
    zeile(person, "txtVornameVersicherter", "Vorname", 52, 250, 30);
    // The stored birth date stays hidden. The display box created next takes its place: 10 + 230
    // gives the same x of 240.
    zeile(person, "txtGeburtsdatumVersicherter", "Geburtsdatum (JJJJMMTT)", 80, 90, 8)->setVisible(false);
    bau::text(person, QStringLiteral("txtGeburtsdatumVersicherterAnzeige"), 240, 80, 90);
    zeile(person, "txtStrasse", "Straße", 108, 250, 30);
    zeile(person, "txtPostleitzahl", "Ort", 136, 60, 5);
    bau::text(person, QStringLiteral("txtWohnort"), 306, 136, 250, 22, 25);

    auto* vo = rahmen(s1, QStringLiteral("fraVerordnung"), QStringLiteral("Verordnungsdetails"), 8, 8, 380, 230);
    zeile(vo, "txtVertragsarzt", "Vertragsarztnummer", 24, 90, 9);
    zeile(vo, "txtVerordnungsdatum", "Datum der Verordnung (JJJJMMTT)", 52, 90, 8);
    // Position and size are provisional; datumMitPicker attaches the picker to its box further
    // down.
    picker(vo, QStringLiteral("dtpVerordnungsdatum"), 0, 0, 21);
    zeile(vo, "txtZuzahlung", "Zuzahlungskennzeichen", 80, 24, 1);
    zeile(vo, "txtUnfall", "Unfallkennzeichen", 108, 24, 1);
    zeile(vo, "txtSonstiges", "BVG/Sonstiges", 136, 24, 1);
    zeile(vo, "txtGenehmigungskennzeichen", "Genehmigungskennzeichen", 164, 120, 12);
    zeile(vo, "txtDatumGenehmigung", "Datum der Genehmigung (JJJJMMTT)", 192, 90, 8);
    picker(vo, QStringLiteral("dtpDatumGenehmigung"), 0, 0, 21);
    auto* re = rahmen(s1, QStringLiteral("fraRechnung"), QStringLiteral("Rechnungsdaten"), 394, 8, 354, 230);
    zeile(re, "txtRechnungsnummer", "Rechnungsnummer", 24, 110, 20, 8)->setLocked(true);
    zeile(re, "txtBelegnummer", "Belegnummer", 52, 100, 10, 8)->setLocked(true);
    zeile(re, "txtRechnungsnummerKH", "Rechnungsnummer-KH", 80, 110, 0, 8);
    zeile(re, "txtBelegnummerKH", "Belegnummer-KH", 108, 100, 0, 8)->setLocked(true);
    zeile(re, "txtGesamtBrutto", "Gesamtbetrag Brutto (xxx,xx)", 136, 100, 14, 8);
    zeile(re, "txtGesamtZuzahlung", "Gesamt Zuzahlung (xxx,xx)", 164, 100, 14, 8);
    auto* vers = rahmen(s1, QStringLiteral("fraVersichert"), QStringLiteral("Versichertendaten"), 8, 244, 740, 90);
    zeile(vers, "txtKrankenversichertenNr", "Versichertennummer", 24, 130, 12);
    zeile(vers, "txtVersichertenstatus", "Versichtertenstatus", 52, 60, 5);

    m_grid = bau::grid(s2, QStringLiteral("grdVerordnungsPositionen"), 8, 8, 744, 200);
    struct Eingabe
    {
        const char* name;
        const char* beschriftung;
        int länge;
        int x, y, w;
    };
    // An empty caption creates no label: txtZeitBis and txtMWSBetrag share the label of the box
    // before them.
    const Eingabe eingaben[] = {{"txtLeistung", "Leistung", 10, 8, 232, 90},
        {"txtAnzahl", "Anzahl", 3, 104, 232, 46},
        {"txtEinzelpreis", "Einzelpreis", 14, 156, 232, 90},
        {"txtDatumDerLE", "Datum", 8, 252, 232, 90},
        {"txtWiedereinsatz", "Wiedereinsatz", 1, 384, 232, 30},
        {"txtGefahreneKilometer", "gefahrene km", 6, 490, 232, 60},
        {"txtZeitVon", "Zeit von/bis", 4, 590, 232, 50},
        {"txtZeitBis", "", 4, 646, 232, 50},
        {"txtDauer", "Dauer", 20, 8, 282, 140},
        {"txtText", "Text", 70, 156, 282, 400},
        {"txtMWSKennzeichen", "Mehrwertsteuer", 3, 566, 282, 40},
        {"txtMWSBetrag", "", 14, 612, 282, 90}};
    for (const Eingabe& e : eingaben) {
        if (*e.beschriftung)
            label(s2,
                QStringLiteral("lbl") + QString::fromUtf8(e.name).mid(3),
                QString::fromUtf8(e.beschriftung),
                e.x,
                e.y - 18,
                std::max(e.w, 100));
        bau::text(s2, QString::fromUtf8(e.name), e.x, e.y, e.w, 22, e.länge);
    }
    picker(s2, QStringLiteral("dtpDatumDerLE"), 0, 0, 21);
    // The times are typed into display boxes at the place of the stored ones.
    for (const char* zeit : {"txtZeitVon", "txtZeitBis"}) {
        TextBox* gespeichert = feld(QString::fromUtf8(zeit));
        TextBox* anzeige = bau::text(s2, QString::fromUtf8(zeit) + QStringLiteral("Anzeige"), 0, 0, 0);
        // Copying the geometry keeps the display box over the stored one even when the table above
        // is changed.
        anzeige->setGeometry(gespeichert->geometry());
        gespeichert->setVisible(false);
        // The transfer runs one way, from display to stored box. Code that fills the stored box
        // has to set the display box itself, as cmdVPÄndern_Click does.
        connect(anzeige, &TextBox::Change, this, [gespeichert, anzeige] {
            D::DatumEingabeÜbernehmen(gespeichert, anzeige, QStringLiteral("hhmm"));
        });
    }
    knopf(s2, QStringLiteral("cmdVPÜbernehmen"), QStringLiteral("&Übernehmen"), 8, 320, 110);
    knopf(s2, QStringLiteral("cmdVPÄndern"), QStringLiteral("&Ändern"), 124, 320, 110);
    knopf(s2, QStringLiteral("cmdVPLöschen"), QStringLiteral("L&öschen"), 240, 320, 110);

    m_speichern = knopf(f, QStringLiteral("cmdSpeichern"), QStringLiteral("&Speichern"), 8, 430, 110, 28);
    knopf(f, QStringLiteral("cmdBeenden"), QStringLiteral("&Beenden"), 124, 430, 110, 28);
    knopf(f, QStringLiteral("cmdHilfe"), QStringLiteral("&Hilfe"), 240, 430, 110, 28);
    knopf(f, QStringLiteral("cmdFormularAnzeigen"), QStringLiteral("=======>"), 660, 430, 110, 28);

    using platform::ui::CommandButton;
    // Looks the button up by name, so it must exist by now; a misspelt name gives a null sender
    // and a button without effect.
    auto klick = [this](const char* name, auto handler) {
        connect(qobject_cast<CommandButton*>(steuer(QString::fromUtf8(name))), &CommandButton::Click, this, handler);
    };
    klick("cmdVPÜbernehmen", [this] { cmdVPÜbernehmen_Click(); });
    klick("cmdVPÄndern", [this] { cmdVPÄndern_Click(); });
    klick("cmdVPLöschen", [this] { cmdVPLöschen_Click(); });
    klick("cmdSpeichern", [this] { AbrechnubgsFallSpeichern(); });
    klick("cmdBeenden", [this] { platform::ui::Unload(this); });
    klick("cmdFormularAnzeigen", [this] { cmdFormularAnzeigen_Click(); });
    connect(m_grid, &platform::ui::Grid::DblClick, this, [this] { cmdVPÄndern_Click(); });
    // Only these four boxes decide whether a position can be taken over, so only their changes
    // update the button.
    for (const char* name : {"txtLeistung", "txtAnzahl", "txtEinzelpreis", "txtDatumDerLE"})
        connect(feld(QString::fromUtf8(name)), &TextBox::Change, this, [this] { VPEingabeGeändert(); });
    connect(m_register, &platform::ui::TabControl::Click, this, [this](int) {
        // Page 2 holds the positions. Row 1 can be selected without a test because the grid keeps
        // at least one row below its heading, blank if need be.
        if (m_register->Tab() != 2 || N::Komforterfassung)
            return;
        m_grid->setFocus();
        m_grid->setRow(1);
        m_grid->setCol(1);
    });
    datumMitPicker(feld(QStringLiteral("txtVerordnungsdatum")),
        qobject_cast<platform::ui::DatePicker*>(steuer(QStringLiteral("dtpVerordnungsdatum"))));
    datumMitPicker(feld(QStringLiteral("txtDatumGenehmigung")),
        qobject_cast<platform::ui::DatePicker*>(steuer(QStringLiteral("dtpDatumGenehmigung"))));
    datumMitPicker(feld(QStringLiteral("txtDatumDerLE")),
        qobject_cast<platform::ui::DatePicker*>(steuer(QStringLiteral("dtpDatumDerLE"))));
    TextBox* geburt = feld(QStringLiteral("txtGeburtsdatumVersicherter"));
    TextBox* anzeige = feld(QStringLiteral("txtGeburtsdatumVersicherterAnzeige"));
    connect(anzeige, &TextBox::Change, this, [geburt, anzeige] {
        D::DatumEingabeÜbernehmen(geburt, anzeige, QStringLiteral("yyyymmdd"));
    });
    // "H" or "N" alone, in either case, followed by Return is replaced by today's date. Setting
    // the text raises Change, which carries the date into the hidden stored box.
    connect(anzeige, &TextBox::KeyDown, this, [anzeige](int& taste, int) {
        const QString t = anzeige->Text().trimmed().toUpper();
        if (taste == platform::ui::KeyCode::Return && (t == QLatin1String("H") || t == QLatin1String("N")))
            anzeige->setText(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    });
}

// Couples a date box with a picker in both directions. The box holds the value that is saved; the
// picker only shows and changes it. The box must already have its final place, since its geometry
// is remembered here.
void frmAbrechnungsfälle::datumMitPicker(TextBox* box, platform::ui::DatePicker* picker)
{
    if (!box || !picker)
        return;
    // Picker coordinates are taken from the box, so both need the same parent.
    picker->setParent(box->parentWidget());
    m_pickerPlatz.insert(picker, box->geometry());
    // The box takes a date typed as the clerk writes it (ten characters, "01.02.2026") and keeps
    // it in the stored form JJJJMMTT.
    box->setMaxLength(10);
    connect(box, &TextBox::Change, this, [this, box, picker] {
        static const QRegularExpression deutsch(QStringLiteral("^[0-9]{2}\\.[0-9]{2}\\.[0-9]{4}$"));
        // "01.02.2026" becomes "20260201". Setting that text raises Change again, and the nested
        // run calls datumPrüfen, which is why this run ends here. "31.02.2026" fits the pattern
        // but is no day, so it stays as typed and the box remains visible.
        if (deutsch.match(box->Text()).hasMatch()) {
            const QDate tag = QDate::fromString(box->Text(), QStringLiteral("dd.MM.yyyy"));
            if (tag.isValid()) {
                box->setText(tag.toString(QStringLiteral("yyyyMMdd")));
                return;
            }
        }
        datumPrüfen(box, picker);
    });
    connect(picker, &platform::ui::DatePicker::Change, this, [box, picker] {
        const Variant v = picker->Value();
        // A picker without a date leaves the box as it is instead of emptying it.
        if (!v.isDate())
            return;
        const QString t = platform::automation::fromOADate(v.asDouble()).date().toString(QStringLiteral("yyyyMMdd"));
        // Equal text is not set again, which saves another round through the box's Change handler.
        if (t != box->Text())
            box->setText(t);
    });
    // The first run gives the picker its proper place; an empty box gets just the button beside
    // it.
    datumPrüfen(box, picker);
}

// Switches between two looks: a valid date is shown by the picker in place of the box, while an
// empty or incomplete text leaves the box open for typing. It runs after each change of the box.
void frmAbrechnungsfälle::datumPrüfen(TextBox* box, platform::ui::DatePicker* picker)
{
    const QRect platz = m_pickerPlatz.value(picker);
    const QString t = box->Text();
    if (DatumJJJJMMTTGültig(t)) {
        const QDate tag = QDate::fromString(t, QStringLiteral("yyyyMMdd"));
        // Without the blocker, setting the value would raise the picker's Change and write back
        // into the box that is just being handled.
        const QSignalBlocker sperre(picker);
        picker->setValue(Variant::date(platform::automation::toOADate(tag.startOfDay())));
        // The picker lies over the box and shows the date.
        picker->setGeometry(platz.x(), platz.y(), platz.width() + 24, platz.height());
        // The hidden box keeps its text and is still the one read when the case is saved.
        box->setVisible(false);
    } else {
        // Only the picker's button shows beside the box.
        picker->setGeometry(platz.right() + 2, platz.y(), 21, platz.height());
        box->setVisible(true);
    }
    picker->raise();
}

// Needs exactly eight characters forming a real day: "20260228" passes, while "20260230",
// "2026022" and the empty text fail.
bool frmAbrechnungsfälle::DatumJJJJMMTTGültig(const QString& text)
{
    return text.size() == 8 && QDate::fromString(text, QStringLiteral("yyyyMMdd")).isValid();
}

// Reads the stored boxes, not the display boxes, so the times come from the hidden txtZeitVon and
// txtZeitBis. The order is that of the grid columns.
QStringList frmAbrechnungsfälle::eingabeFelder() const
{
    QStringList l;
    for (const char* n : kEingaben)
        l << feld(QString::fromUtf8(n))->Text();
    return l;
}

// A case number of 0 in the main dialog means a new case, which changes the button to "Anlegen"
// and skips reading. When the object is not open, the case can be viewed but the save button is
// hidden.
void frmAbrechnungsfälle::Form_Load()
{
    AbrechnungsFallInitialisieren();
    NeuerFall = m_haupt->iAbrechnungsfall == 0;
    if (m_haupt->mObjektOffen) {
        m_speichern->setEnabled(true);
        m_speichern->setVisible(true);
        m_speichern->setCaption(NeuerFall ? QStringLiteral("&Anlegen") : QStringLiteral("&Speichern"));
        AbrechnungsFallÖffnen();
    } else {
        m_speichern->setEnabled(false);
        m_speichern->setVisible(false);
        AbrechnungsFallSchliessen();
    }
    if (!NeuerFall)
        AbrechnungsFallLesen(m_haupt->iAbrechnungsfall);
}

void frmAbrechnungsfälle::Form_Unload(int&)
{
    // However the form is left, its caller can be used again.
    if (m_haupt)
        m_haupt->setEnabled(true);
}

void frmAbrechnungsfälle::AbrechnungsFallInitialisieren()
{
    steuer(QStringLiteral("cmdFormularAnzeigen"))->setVisible(N::Komforterfassung);
    // Emptying a date box also runs datumPrüfen, so a picker lying over it shrinks back to its
    // button.
    for (const FallFeld& f : FallFelder())
        feld(QString::fromUtf8(f.steuer))->setText(QString());
    feld(QStringLiteral("txtGeburtsdatumVersicherterAnzeige"))->setText(QString());
    // Forgets the segments of the case shown before; otherwise their elements would be merged into
    // the next one by FallBauen.
    m_gelesen = Variant();
    VPGridInitialisieren();
}

void frmAbrechnungsfälle::AbrechnungsFallÖffnen()
{
    for (const FallFeld& f : FallFelder())
        feld(QString::fromUtf8(f.steuer))->setEnabled(true);
    // The birth date is typed into the display box, so enabling the hidden stored box alone would
    // not be enough.
    feld(QStringLiteral("txtGeburtsdatumVersicherterAnzeige"))->setEnabled(true);
    VPGridÖffnen();
}

void frmAbrechnungsfälle::AbrechnungsFallSchliessen()
{
    for (const FallFeld& f : FallFelder())
        feld(QString::fromUtf8(f.steuer))->setEnabled(false);
    feld(QStringLiteral("txtGeburtsdatumVersicherterAnzeige"))->setEnabled(false);
    VPGridSchliessen();
}

// Display boxes are cleared as well, since nothing carries a change from the stored boxes to them.
void frmAbrechnungsfälle::VPFelderLeeren()
{
    for (const char* n : kEingaben)
        feld(QString::fromUtf8(n))->setText(QString());
    feld(QStringLiteral("txtZeitVonAnzeige"))->setText(QString());
    feld(QStringLiteral("txtZeitBisAnzeige"))->setText(QString());
}

// Brings the grid to its empty state: the heading and one blank row. The code for adding and
// deleting positions counts on this blank row, so "no positions" is Rows() == 2, not 1.
void frmAbrechnungsfälle::VPGridInitialisieren()
{
    VPFelderLeeren();
    m_grid->Clear();
    m_grid->setCols(12);
    m_grid->setRows(2);
    m_grid->setFixedRows(1);
    m_grid->setFixedCols(0);
    for (int c = 0; c < 12; ++c) {
        m_grid->setColWidth(
            c, std::max(kSpaltenBreite[c], m_grid->TextWidth(QString::fromUtf8(kSpaltenTitel[c])) + 150));
        m_grid->setTextMatrix(0, c, QString::fromUtf8(kSpaltenTitel[c]));
        m_grid->setTextMatrix(1, c, QString());
    }
    steuer(QStringLiteral("cmdVPÜbernehmen"))->setEnabled(false);
}

void frmAbrechnungsfälle::VPGridÖffnen()
{
    VPFelderLeeren();
    for (const char* n : kEingaben)
        feld(QString::fromUtf8(n))->setEnabled(true);
    for (const char* n : {"txtZeitVonAnzeige", "txtZeitBisAnzeige"})
        feld(QString::fromUtf8(n))->setEnabled(true);
    m_grid->setEnabled(true);
    // Stays off until one of the four main boxes is filled; VPEingabeGeändert then turns it on.
    steuer(QStringLiteral("cmdVPÜbernehmen"))->setEnabled(false);
    steuer(QStringLiteral("cmdVPÄndern"))->setEnabled(true);
    steuer(QStringLiteral("cmdVPLöschen"))->setEnabled(true);
}

// The grid and "Ändern" stay usable so that a row can still be fetched into the disabled boxes and
// read in full; taking over and deleting are off.
void frmAbrechnungsfälle::VPGridSchliessen()
{
    VPFelderLeeren();
    for (const char* n : kEingaben)
        feld(QString::fromUtf8(n))->setEnabled(false);
    for (const char* n : {"txtZeitVonAnzeige", "txtZeitBisAnzeige"})
        feld(QString::fromUtf8(n))->setEnabled(false);
    m_grid->setEnabled(true);
    steuer(QStringLiteral("cmdVPÜbernehmen"))->setEnabled(false);
    steuer(QStringLiteral("cmdVPÄndern"))->setEnabled(true);
    steuer(QStringLiteral("cmdVPLöschen"))->setEnabled(false);
}

void frmAbrechnungsfälle::VPEingabeGeändert()
{
    bool eins = false;
    for (const char* n : {"txtLeistung", "txtAnzahl", "txtEinzelpreis", "txtDatumDerLE"})
        eins = eins || !feld(QString::fromUtf8(n))->Text().isEmpty();
    // The test for an enabled box keeps the button off when a row of a closed case is fetched for
    // viewing.
    steuer(QStringLiteral("cmdVPÜbernehmen"))->setEnabled(eins && feld(QStringLiteral("txtLeistung"))->isEnabled());
    // With all twelve boxes empty the link to the edited row is dropped, so the next entry is
    // appended instead of overwriting that row.
    bool alleLeer = true;
    for (const QString& t : eingabeFelder())
        alleLeer = alleLeer && t.isEmpty();
    if (alleLeer)
        VPZeile = 0;
}

void frmAbrechnungsfälle::cmdVPÄndern_Click()
{
    int r = m_grid->Row();
    // Row 0 is the heading; a selection there is taken as the first position.
    if (r < 1)
        r = 1;
    if (r >= m_grid->Rows())
        return;
    VPZeile = r;
    for (int c = 0; c < 12; ++c)
        feld(QString::fromUtf8(kEingaben[c]))->setText(m_grid->TextMatrix(r, c));
    // Columns 6 and 7 hold the times in stored form, so they are formatted for the display boxes.
    feld(QStringLiteral("txtZeitVonAnzeige"))
        ->setText(D::DatumAnzeigeFormatieren(m_grid->TextMatrix(r, 6), QStringLiteral("HHMM")));
    feld(QStringLiteral("txtZeitBisAnzeige"))
        ->setText(D::DatumAnzeigeFormatieren(m_grid->TextMatrix(r, 7), QStringLiteral("HHMM")));
    // Set a second time because filling the boxes can pass through a moment when all are empty. If
    // the boxes held just a Leistung and the new row just a Text, clearing the first makes
    // VPEingabeGeändert reset VPZeile to 0.
    VPZeile = r;
}

// Writes the boxes back into the row fetched by cmdVPÄndern_Click, or appends a row when VPZeile
// is 0 or no longer within the grid.
void frmAbrechnungsfälle::cmdVPÜbernehmen_Click()
{
    const QStringList werte = eingabeFelder();
    if (VPZeile != 0 && VPZeile < m_grid->Rows()) {
        for (int c = 0; c < 12; ++c)
            m_grid->setTextMatrix(VPZeile, c, werte.at(c));
    } else {
        // AddItem gets the cells as one text separated by tabs, in column order.
        m_grid->AddItem(werte.join(QLatin1Char('\t')));
        // Removes the blank row of an empty grid: 2 rows become 3 with the new one, row 1 has no
        // count, and its removal leaves heading and entry.
        if (m_grid->Rows() > 2 && m_grid->TextMatrix(1, 1).isEmpty())
            m_grid->RemoveItem(1);
    }
    // Reset explicitly, because while the boxes are being cleared the handler of the first four
    // may still find later ones filled and keep the old row number.
    VPZeile = 0;
    VPFelderLeeren();
}

// Refused while any box holds text: removing a row would shift the ones below it, and VPZeile
// could then point to a different position.
void frmAbrechnungsfälle::cmdVPLöschen_Click()
{
    for (const QString& t : eingabeFelder())
        if (!t.isEmpty()) {
            framework::dialog::Meldung(QStringLiteral("Sie haben noch einen Eintrag im Änderungszugriff!"),
                framework::dialog::Knöpfe::Kritisch,
                QStringLiteral("Verordnungsposition löschen"));
            return;
        }
    // The only remaining row is not removed but blanked, so that the grid keeps its row below the
    // heading.
    if (m_grid->Rows() == 2) {
        VPGridInitialisieren();
        return;
    }
    int r = m_grid->Row();
    if (r < 1)
        r = 1;
    m_grid->RemoveItem(r);
    // After the last row is deleted the selection moves up: with 4 rows and r = 3, 3 rows remain
    // and r becomes 2.
    if (r > m_grid->Rows() - 1)
        r = m_grid->Rows() - 1;
    m_grid->setRow(r);
    m_grid->setRowSel(r);
    m_grid->setFocus();
}

// Grid row r becomes list entry r - 1, as the heading is left out. The blank row of an empty grid
// is included.
QList<QStringList> frmAbrechnungsfälle::positionen() const
{
    QList<QStringList> l;
    for (int r = 1; r < m_grid->Rows(); ++r) {
        QStringList zeile;
        for (int c = 0; c < 12; ++c)
            zeile << m_grid->TextMatrix(r, c);
        l << zeile;
    }
    return l;
}

// Shows case n of the main dialog. Everything is cleared first, so a number outside the array
// leaves an empty form with no segments remembered. Cases count from 1; 0 stands for a new case.
void frmAbrechnungsfälle::AbrechnungsFallLesen(int n)
{
    AbrechnungsFallInitialisieren();
    lFall = n;
    if (ErfassungSLLA* beleg = ErfassungSLLA::instanz())
        beleg->RechnungsInformationen = m_haupt->mFälle;
    if (!m_haupt->mFälle.isArray() || n < 1 || n > m_haupt->mFälle.asArray().upperBound())
        return;
    m_gelesen = m_haupt->mFälle.asArray().at(n);
    QHash<QString, QString> felder;
    QList<QStringList> zeilen;
    FallLesen(m_gelesen, felder, zeilen);
    // Names without a text box on this form are skipped. Filling a date box also updates its
    // picker through the Change handler.
    for (auto it = felder.cbegin(); it != felder.cend(); ++it)
        if (TextBox* t = feld(it.key()))
            t->setText(it.value());
    feld(QStringLiteral("txtGeburtsdatumVersicherterAnzeige"))
        ->setText(S::Anzeigedatum(felder.value(QStringLiteral("txtGeburtsdatumVersicherter"))));
    if (!zeilen.isEmpty()) {
        // One row more than there are positions, for the heading. Without positions the blank row
        // from the initialisation stays.
        m_grid->setRows(int(zeilen.size()) + 1);
        m_grid->setTextBlock(1, 0, zeilen);
    }
}

// Stores the form in the main dialog's array without closing it, so it can run several times for
// one case.
void frmAbrechnungsfälle::AbrechnungsFallSchreiben()
{
    QHash<QString, QString> felder;
    for (const FallFeld& f : FallFelder())
        felder.insert(QString::fromUtf8(f.steuer), feld(QString::fromUtf8(f.steuer))->Text());
    // The segments read earlier go in as the base, which keeps elements that have no box here.
    const Variant fall = FallBauen(felder, positionen(), m_gelesen);
    if (NeuerFall) {
        S::Anhängen(m_haupt->mFälle, fall);
        // Appended once: from now on the case is the one at its place, so that the voucher's
        // save replaces it instead of appending it a second time.
        lFall = int(m_haupt->mFälle.asArray().upperBound());
        m_haupt->iAbrechnungsfall = lFall;
        NeuerFall = false;
    } else if (m_haupt->iAbrechnungsfall >= 1 && m_haupt->iAbrechnungsfall <= m_haupt->mFälle.asArray().upperBound()) {
        m_haupt->mFälle.array().set(m_haupt->iAbrechnungsfall, fall);
    }
    // The next write has to build on what is now stored, not on the state at loading.
    m_gelesen = fall;
}

// Stops at the first bad date and brings its page to the front; both boxes lie on page 1. An empty
// date is accepted.
bool frmAbrechnungsfälle::DatumsfelderGültig()
{
    static const std::pair<const char*, const char*> felder[]
        = {{"txtVerordnungsdatum", "Datum der Verordnung"}, {"txtDatumGenehmigung", "Datum der Genehmigung"}};
    for (const auto& [name, bezeichnung] : felder) {
        TextBox* box = feld(QString::fromUtf8(name));
        if (box->Text().isEmpty() || DatumJJJJMMTTGültig(box->Text()))
            continue;
        // A date that is none is refused, never stored cut or as another day.
        framework::dialog::Meldung(
            QString::fromUtf8(bezeichnung) + QStringLiteral(" ist kein gültiges Datum im Format JJJJMMTT!"),
            framework::dialog::Knöpfe::Kritisch,
            QStringLiteral("Abrechnungsfall speichern"));
        m_register->setTab(1);
        return false;
    }
    return true;
}

void frmAbrechnungsfälle::AbrechnubgsFallSpeichern()
{
    if (!DatumsfelderGültig())
        return;
    AbrechnungsFallSchreiben();
    // Copied because this form may be gone after Unload, and its members must not be touched from
    // then on.
    frmDialog* haupt = m_haupt;
    platform::ui::Unload(this);
    haupt->AbrechnungsFälleGridFüllen();
    if (ErfassungSLLA* beleg = ErfassungSLLA::instanz())
        platform::ui::Unload(beleg);
}

void frmAbrechnungsfälle::cmdFormularAnzeigen_Click()
{
    // Written first so that the voucher starts from the current entries. For a new case this also
    // sets lFall, which picks the array entry handed over below.
    AbrechnungsFallSchreiben();
    ErfassungSLLA* beleg = ErfassungSLLA::instanz();
    const bool neu = !beleg;
    if (neu)
        beleg = ErfassungSLLA::neu();
    beleg->OrginalSegmente = lFall >= 1 ? m_haupt->mFälle.asArray().at(lFall) : S::Gruppe({});
    // Position carries the meaning: index 2 takes the processing mark and 4 to 6 the three IK
    // boxes of the main dialog, while the empty texts hold the other places.
    beleg->OrginalFKT = Variant(SafeArray::of({Variant(QStringLiteral("6FKT2")),
        Variant(QStringLiteral("FKT")),
        Variant(m_haupt->ui->txtVerarbeitungsKennzeichen->Text()),
        Variant(QString()),
        Variant(m_haupt->ui->txtRechnungsstellerIK->Text()),
        Variant(m_haupt->ui->txtLeistungserbringerIK->Text()),
        Variant(m_haupt->ui->txtKostenträgerIK->Text()),
        Variant(QString()),
        Variant(QString()),
        Variant(QString())}));
    beleg->ObjektOffen = m_haupt->mObjektOffen;
    beleg->oForm = m_haupt;
    // A voucher form that was already open has to be told to show the segments just assigned; a
    // new one receives them before its first Show.
    if (!neu)
        beleg->SegmenteEintragen();
    beleg->Show();
}

// The segment is kept in the main dialog, so it outlasts this form.
void frmAbrechnungsfälle::setVFKT(const Variant& fkt)
{
    m_haupt->vFKT = fkt;
}

// The voucher's segments go into the array before the case is read again, so boxes, grid and
// m_gelesen all show what the voucher changed. In the opposite order the form would keep the old
// state and a later save would write it back.
void frmAbrechnungsfälle::FormularSchliessen()
{
    if (ErfassungSLLA* beleg = ErfassungSLLA::instanz(); beleg && lFall >= 1)
        m_haupt->mFälle.array().set(lFall, beleg->FormFelderSchreiben());
    AbrechnungsFallLesen(lFall);
}

} // namespace otherprovbilling
