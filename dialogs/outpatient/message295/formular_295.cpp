// SPDX-License-Identifier: GPL-3.0-or-later
// The section-295 main form: construction, the row editors' table, the connections and the
// handlers of the fields (card reader, insured status, code lists, date boxes, processing code,
// recipient name, amounts).
#include "dialogs/outpatient/message295/formular_295.h"

#include "ui_frm_dialog_295.h"

#include "framework/base/kartenleser.h"
#include "framework/dialog/beschaeftigt.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/werte.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/messagelist/nachrichten_partner.h"
#include "platform/automation/oa_date.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/control_array.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/frame.h"
#include "platform/ui/grid.h"
#include "platform/ui/key_codes.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/tab_control.h"
#include "platform/ui/text_box.h"

#include <QApplication>
#include <QDate>
#include <QRegularExpression>
#include <QScopedValueRollback>

namespace m295
{

using platform::ui::ComboBox;
using platform::ui::TextBox;
namespace D = framework::dialog::kalVORITesDialog;
namespace N = framework::message::KALVORITesDialogNachricht;

namespace
{

/// The program file and the window title of a kind.
struct ArtNamen
{
    QString programm;
    QString titel;
};

ArtNamen artNamen(Art295 art)
{
    switch (art) {
    case Art295::Fehlersatz:
        return {QStringLiteral("error_record_295"), QStringLiteral("Fehlersatz §295 im Tessaro Server")};
    case Art295::Sammelrechnung:
        return {QStringLiteral("collective_invoice_295"), QStringLiteral("Sammelrechnung §295 im Tessaro Server")};
    // The single-case invoice leaves the switch for the return below, so the function has a result
    // on every path.
    case Art295::Einzelfallrechnung:
        break;
    }
    return {QStringLiteral("single_case_bill_295"), QStringLiteral("Einzelfallrechnung §295 im Tessaro Server")};
}

// Both bounds are included: `namen("txtDIA", 0, 3)` gives four names, for the elements 0 to 3.
QStringList namen(const QString& basis, int von, int bis)
{
    QStringList l;
    for (int i = von; i <= bis; ++i)
        l << platform::ui::arrayElementName(basis, i);
    return l;
}

QString element(const QString& basis, int index)
{
    return platform::ui::arrayElementName(basis, index);
}

} // namespace

// The program name is taken from the parameter, because the base class is constructed before
// `m_art` exists. In the body the controls come first, since everything after finds them by name,
// and `verbinden` comes last, since it walks the finished `m_editoren`.
frmDialog295::frmDialog295(Art295 art, QWidget* parent)
    : NachrichtenVorlage(artNamen(art).programm, parent)
    , ui(std::make_unique<Ui::frmDialog295>())
    , modul(this)
    , m_art(art)
{
    ui->setupUi(this);
    setWindowTitle(artNamen(art).titel);
    ui->mnuObjekt->setTitle(art == Art295::Fehlersatz ? QStringLiteral("&Fehlersatz")
            : art == Art295::Sammelrechnung           ? QStringLiteral("&Sammelrechnung")
                                                      : QStringLiteral("&Einzelfallrechnung"));
    // The framework gets a pointer to a member of this form, which is why the destructor has to
    // withdraw it.
    framework::message::NachrichtenModulSetzen(&modul);
    vorlageEinrichten();
    aufbauen();

    const bool fehlersatz = art == Art295::Fehlersatz;
    // Derives the control names of a row editor from its short name: "DIA" gives `grdDIA`,
    // `cmdDIAÄndern` and `cmdDIALöschen`. The name of the "Übernehmen" button is passed in,
    // because the forms spell it both ways, as in `cmdDIAübernehmen` and `cmdMNDÜbernehmen`.
    auto editorNeu
        = [this](const QString& kürzel, QStringList felder, const QString& schlüssel, const QString& übernehmen) {
              ZeilenEditor e;
              e.kürzel = kürzel;
              e.grid = QStringLiteral("grd") + kürzel;
              e.felder = std::move(felder);
              e.schlüsselFeld = schlüssel;
              // Read from `e.felder`, because the parameter has been moved from by now. The list
              // must hold at least one field.
              e.löschSperre = e.felder.first();
              e.ändern = QStringLiteral("cmd") + kürzel + QStringLiteral("Ändern");
              e.übernehmen = übernehmen;
              e.löschen = QStringLiteral("cmd") + kürzel + QStringLiteral("Löschen");
              e.seite = Seite(kürzel);
              return e;
          };
    // The error record gets all five editors, the single-case invoice the four of this block and
    // the collective invoice only the last one, for RGD.
    if (art != Art295::Sammelrechnung) {
        ZeilenEditor dia = editorNeu(QStringLiteral("DIA"),
            namen(QStringLiteral("txtDIA"), 0, 3),
            element(QStringLiteral("txtDIA"), 0),
            QStringLiteral("cmdDIAübernehmen"));
        // The keys count the fields from 1: key 2 is the second field, `txtDIA` 1, and its list is
        // `cmbAuswahl` 5. `codeFeldDerListe` holds the same pairs in the other direction, so the
        // two have to be changed together.
        dia.listen = {{2, element(QStringLiteral("cmbAuswahl"), 5)}, {3, element(QStringLiteral("cmbAuswahl"), 6)}};
        // Counted the same way: field 4 is `txtDIA` 3, shown in `txtDatumAnzeige` 1. Entry 1 of
        // the table in `datumsFeld` names the same field.
        dia.datumAnzeigen = {{4, 1}};
        ZeilenEditor ops = editorNeu(QStringLiteral("OPS"),
            namen(QStringLiteral("txtOPS"), 0, 2),
            element(QStringLiteral("txtOPS"), 0),
            QStringLiteral("cmdOPSübernehmen"));
        ops.listen = {{2, element(QStringLiteral("cmbAuswahl"), 7)}};
        ops.datumAnzeigen = {{3, 6}};
        // One row is edited in the boxes of two segments: fields 1 to 16 are `txtABR` 0 to 15, and
        // fields 17 to 19 are `txtMND` 3 to 5, the reduction that belongs to the line.
        ZeilenEditor abr = editorNeu(QStringLiteral("ABR"),
            namen(QStringLiteral("txtABR"), 0, 15) + namen(QStringLiteral("txtMND"), 3, 5),
            element(QStringLiteral("txtABR"), fehlersatz ? 0 : 3),
            QStringLiteral("cmdABRübernehmen"));
        // Field 18 is `txtMND` 4. Its list has another number in each kind, 12 in the error record
        // and 11 in the single-case invoice, as in the tables of `codeFeldDerListe`.
        abr.listen = {{18, element(QStringLiteral("cmbAuswahl"), fehlersatz ? 12 : 11)}};
        // Field 14 is the time of day (display box 3), the other three are dates. Field 19 is
        // `txtMND` 5 with display box 11.
        abr.datumAnzeigen = {{13, 2}, {14, 3}, {15, 4}, {19, 11}};
        ZeilenEditor mnd = editorNeu(QStringLiteral("MND"),
            namen(QStringLiteral("txtMND"), 0, 2),
            element(QStringLiteral("txtMND"), 0),
            QStringLiteral("cmdMNDÜbernehmen"));
        mnd.listen = {{2, element(QStringLiteral("cmbAuswahl"), 8)}};
        mnd.datumAnzeigen = {{3, 5}};
        m_editoren << dia << ops << abr << mnd;
    }
    if (art != Art295::Einzelfallrechnung) {
        ZeilenEditor rgd = editorNeu(QStringLiteral("RGD"),
            namen(QStringLiteral("txtRGD"), 0, 7),
            element(QStringLiteral("txtRGD"), 0),
            QStringLiteral("cmdRGDübernehmen"));
        rgd.listen = {{1, element(QStringLiteral("cmbAuswahl"), fehlersatz ? 10 : 1)}};
        // The insured status is chosen in its list, which lies over its field.
        rgd.fokus = rgd.listen.value(1);
        m_editoren << rgd;
    }
    verbinden();
}

frmDialog295::~frmDialog295()
{
    // `modul` is destroyed with this form, after this body has run. Without the reset the
    // framework would keep a pointer to a dead object.
    framework::message::NachrichtenModulSetzen(nullptr);
}

// Finds a control by name and remembers it, so the tree of controls is searched once per name. As
// a miss is remembered as well, a control added after the first request for its name would not be
// found any more.
QWidget* frmDialog295::gefunden(const QString& name) const
{
    // Names the form lacks are kept too (as null): the loops over control arrays ask for them.
    auto it = m_steuerelemente.constFind(name);
    if (it != m_steuerelemente.constEnd())
        return *it;
    // An object of that name that is no widget, a menu action for instance, also ends as null.
    QWidget* w = qobject_cast<QWidget*>(platform::ui::findControl(const_cast<frmDialog295*>(this), name));
    m_steuerelemente.insert(name, w);
    return w;
}

// The result can be null, as the kinds do not have the same controls. Callers that run over an
// index range or serve several kinds test it before use.
TextBox* frmDialog295::text(const QString& name, int index) const
{
    return s<TextBox>(name, index);
}

platform::ui::Grid* frmDialog295::grid(const QString& name) const
{
    return s<platform::ui::Grid>(name);
}

ComboBox* frmDialog295::liste(const QString& name, int index) const
{
    return s<ComboBox>(name, index);
}

// Called once, at the end of the constructor; a second call would make each handler run twice per
// event.
void frmDialog295::verbinden()
{
    using platform::ui::CommandButton;
    // A button that the form of this kind lacks is skipped, so the calls below can name the
    // buttons of all kinds.
    auto klick = [this](const QString& name, auto&& aktion) {
        if (auto* k = s<CommandButton>(name))
            connect(k, &CommandButton::Click, this, aktion);
    };
    // The editors.
    for (const ZeilenEditor& e : std::as_const(m_editoren)) {
        // The short name is copied into the handlers. They outlive the loop, and with the name
        // they find their editor again at the click.
        const QString k = e.kürzel;
        klick(e.ändern, [this, k] { ZeileÄndern(k); });
        klick(e.übernehmen, [this, k] { ZeileÜbernehmen(k); });
        klick(e.löschen, [this, k] { ZeileLöschen(k); });
        // The invoice-data grid of the error record loads its row by the button only.
        if (!(k == QLatin1String("RGD") && m_art == Art295::Fehlersatz))
            if (auto* g = grid(e.grid))
                connect(g, &platform::ui::Grid::DblClick, this, [this, k] { ZeileÄndern(k); });
    }
    // The own error lines, the error grids.
    klick(QStringLiteral("cmdFehlerÄndern"), [this] { modul.FehlerÄndern(); });
    klick(QStringLiteral("cmdFehlerLöschen"), [this] { modul.FehlerLöschen(); });
    klick(QStringLiteral("cmdFehlerÜbernehmen"), [this] { modul.FehlerÜbernehmen(); });
    for (const char* n : {"txtFehlercode", "txtFehlertext", "txtSegmentName"})
        connect(text(QString::fromUtf8(n)), &TextBox::Change, this, [this] { modul.FehlerEingabeLeer(); });
    connect(grid(QStringLiteral("grdFehler")), &platform::ui::Grid::DblClick, this, [this] { grdFehler_DblClick(); });
    connect(
        grid(QStringLiteral("grdFehlerKK")), &platform::ui::Grid::DblClick, this, [this] { grdFehlerKK_DblClick(); });

    // Header.
    klick(QStringLiteral("cmdAbsenderAnzeigen"),
        [this] { KALVORITesDialogNachricht295::PartnerAnzeigen(text(QStringLiteral("txtAbsenderIK"))->Text()); });
    klick(QStringLiteral("cmdEmpfängerAnzeigen"),
        [this] { KALVORITesDialogNachricht295::PartnerAnzeigen(text(QStringLiteral("txtEmpfängerIK"))->Text()); });
    // Reacts to typing only. Code that sets the IK itself has to call `EmpfängerNameSetzen`
    // afterwards, as the card reader's handler does.
    connect(
        text(QStringLiteral("txtEmpfängerIK")), &TextBox::KeyUp, this, [this](int&, int) { EmpfängerNameSetzen(); });
    // In a collective invoice the name box is a search entry: Return looks up the insurer and is
    // given both boxes to work on. In the other kinds the name follows from the IK, so a name
    // typed by hand is replaced at once by the one belonging to the IK.
    if (m_art == Art295::Sammelrechnung) {
        connect(text(QStringLiteral("txtNameEmpfänger")), &TextBox::KeyPress, this, [this](int& taste) {
            if (taste != platform::ui::KeyCode::Return)
                return;
            D::BeschäftigtAnzeigen(true);
            D::KrankenkasseNachschlagen(text(QStringLiteral("txtNameEmpfänger")),
                text(QStringLiteral("txtEmpfängerIK")),
                QStringLiteral("Krankenkassengruppe"));
            D::BeschäftigtAnzeigen(false);
        });
    } else {
        connect(text(QStringLiteral("txtNameEmpfänger")), &TextBox::Change, this, [this] { EmpfängerNameSetzen(); });
    }
    connect(
        s<platform::ui::CheckBox>(QStringLiteral("chkTestnachricht")), &platform::ui::CheckBox::Click, this, [this] {
            N::TestFarbeSetzen(s<platform::ui::CheckBox>(QStringLiteral("chkTestnachricht")));
        });
    connect(s<platform::ui::ScrollBar>(QStringLiteral("scrVersion")), &platform::ui::ScrollBar::Change, this, [this] {
        scrVersion_Change();
    });
    connect(text(QStringLiteral("txtVerarbeitungsKennzeichen")), &TextBox::GotFocus, this, [this] {
        txtVerarbeitungsKennzeichen_GotFocus();
    });
    auto* vkz = liste(QStringLiteral("cmbVKZ"));
    connect(vkz, &ComboBox::LostFocus, this, [this] { cmbVKZ_LostFocus(); });
    // The list and its box follow each other: a choice writes the key into the box, and a change
    // of the box selects the entry. `FormularBereit` cuts both directions while code sets one of
    // them.
    connect(vkz, &ComboBox::Click, this, [this, vkz] {
        if (FormularBereit)
            text(QStringLiteral("txtVerarbeitungsKennzeichen"))->setText(ComboSchlüssel(vkz));
    });
    connect(text(QStringLiteral("txtVerarbeitungsKennzeichen")), &TextBox::Change, this, [this, vkz] {
        if (FormularBereit)
            D::ComboSchlüsselAuswählen(vkz, text(QStringLiteral("txtVerarbeitungsKennzeichen"))->Text());
    });
    klick(QStringLiteral("cmdKartenLeser"), [this] { cmdKartenLeser_Click(); });

    // Insured status.
    if (auto* status = text(QStringLiteral("txtINV"), 0)) {
        connect(status, &TextBox::Change, this, [this] { txtINV0_Change(); });
        for (const char* n : {"cmbVersichertenStatus12", "cmbVersichertenStatus34", "cmbVersichertenStatus5"}) {
            auto* c = liste(QString::fromUtf8(n));
            // `txtINV0_Change` sets these lists too. Only a list that has the focus, itself or
            // through a child such as its edit field, was operated by the user; without this test
            // the status being typed would be put together again from lists that are only partly
            // set.
            connect(c, &ComboBox::Click, this, [this, c] {
                if (FormularBereit
                    && (QApplication::focusWidget() == c || c->isAncestorOf(QApplication::focusWidget())))
                    modul.VersichertenstatusZusammensetzen(FormularBereit);
            });
        }
    }
    // Code lists, date boxes and pickers, amounts.
    for (int i = 0; i <= 12; ++i)
        if (auto* c = liste(QStringLiteral("cmbAuswahl"), i))
            connect(c, &ComboBox::Click, this, [this, i] { cmbAuswahl_Click(i); });
    // The ranges of these loops are those of the largest form; elements that a kind lacks come
    // back as null and are passed over.
    for (int i = 0; i <= 11; ++i)
        if (auto* t = text(QStringLiteral("txtDatumAnzeige"), i)) {
            connect(t, &TextBox::Change, this, [this, i] { txtDatumAnzeige_Change(i); });
            connect(t, &TextBox::KeyPress, this, [this, i](int& taste) {
                if (taste == platform::ui::KeyCode::Return)
                    txtDatumAnzeige_Enter(i);
            });
        }
    for (int i = 0; i <= 9; ++i)
        if (auto* p = s<platform::ui::DatePicker>(QStringLiteral("dtpDatumsBox"), i))
            connect(p, &platform::ui::DatePicker::Change, this, [this, i] { dtpDatumsBox_Change(i); });
    // Amounts are formatted when the box is left and not at each change, which would rewrite the
    // text under the typist's hands.
    QList<TextBox*> beträge;
    // `txtRGD` 0 is left out because it holds the insured status and no amount.
    if (m_art == Art295::Sammelrechnung) {
        for (int i = 1; i <= 7; ++i)
            beträge << text(QStringLiteral("txtRGD"), i);
    } else {
        for (int i = 6; i <= 10; ++i)
            beträge << text(QStringLiteral("txtABR"), i);
        beträge << text(QStringLiteral("txtMND"), 0) << text(QStringLiteral("txtMND"), 3);
        for (int i = 0; i <= 6; ++i)
            beträge << text(QStringLiteral("txtFKI"), i);
    }
    for (TextBox* b : std::as_const(beträge))
        if (b)
            connect(b, &TextBox::LostFocus, this, [this, b] { BetragFormatieren(b); });
}

// --- Handlers ------------------------------------------------------------------------------

namespace
{

/// The code box of each code list, by list index.
QString codeFeldDerListe(Art295 art, int index, int& feldIndex)
{
    struct Eintrag
    {
        const char* feld;
        int index;
    };
    // The first ten lists are the same for a single-case invoice and an error record.
    static const Eintrag gemeinsam[10] = {{"txtINF", 4},
        {"txtINF", 5},
        {"txtINV", 6},
        {"txtINV", 8},
        {"txtINV", 10},
        {"txtDIA", 1},
        {"txtDIA", 2},
        {"txtOPS", 1},
        {"txtMND", 1},
        {"txtRGI", 2}};
    // Single-case invoices have no list 12: the empty name makes `cmbAuswahl_Click` stop there.
    static const Eintrag einzelfall[3] = {{"txtIBZ", 0}, {"txtMND", 4}, {"", 0}};
    static const Eintrag fehlersatz[3] = {{"txtRGD", 0}, {"txtIBZ", 0}, {"txtMND", 4}};
    if (index < 0 || index > 12)
        return {};
    // The collective invoice numbers its lists on its own: 0 fills `txtRGI` 2 and 1 fills `txtRGD`
    // 0.
    if (art == Art295::Sammelrechnung) {
        if (index > 1)
            return {};
        feldIndex = index == 0 ? 2 : 0;
        return index == 0 ? QStringLiteral("txtRGI") : QStringLiteral("txtRGD");
    }
    // From 10 on the kinds differ: list 11 fills `txtIBZ` 0 in an error record and `txtMND` 4 in a
    // single-case invoice.
    const Eintrag& e = index < 10   ? gemeinsam[index]
        : art == Art295::Fehlersatz ? fehlersatz[index - 10]
                                    : einzelfall[index - 10];
    feldIndex = e.index;
    return QString::fromLatin1(e.feld);
}

// Where the entry of a display box is stored and in which format. An empty `feld` means that the
// box has no target.
struct DatumsFeld
{
    const char* feld;
    int index;
    const char* format;
};

DatumsFeld datumsFeld(Art295 art, int anzeige)
{
    // The position in the table is the index of `txtDatumAnzeige`. The `datumAnzeigen` of the row
    // editors use the same indexes, so inserting an entry in the middle would send dates to the
    // wrong fields.
    static const DatumsFeld fall[12] = {{"txtINV", 7, "yymm"},
        {"txtDIA", 3, "yyyymmdd"},
        {"txtABR", 12, "yyyymmdd"},
        {"txtABR", 13, "hhmm"},
        {"txtABR", 14, "yyyymmdd"},
        {"txtMND", 2, "yyyymmdd"},
        {"txtOPS", 2, "yyyymmdd"},
        {"txtRGI", 0, "yyyymmdd"},
        {"txtRGI", 1, "yyyymmdd"},
        {"txtRGI", 5, "yyyymmdd"},
        {"txtINV", 5, "yyyymmdd"},
        {"txtMND", 5, "yyyymmdd"}};
    static const DatumsFeld sammel[3]
        = {{"txtRGI", 0, "yyyymmdd"}, {"txtRGI", 1, "yyyymmdd"}, {"txtRGI", 5, "yyyymmdd"}};
    // An index outside the table gives an empty field name, never a null pointer, so the caller
    // may look at its first character.
    if (art == Art295::Sammelrechnung)
        return anzeige >= 0 && anzeige < 3 ? sammel[anzeige] : DatumsFeld {"", 0, ""};
    return anzeige >= 0 && anzeige < 12 ? fall[anzeige] : DatumsFeld {"", 0, ""};
}

/// The display box of each picker.
int anzeigeDesPickers(Art295 art, int picker)
{
    if (art == Art295::Sammelrechnung)
        return picker <= 2 ? picker : -1;
    // Picker 3, for example, writes to display box 2, which stores into `txtABR` 12. Boxes 0 (year
    // and month only) and 3 (a time) do not occur here, as they have no picker.
    static const int anzeige[10] = {10, 1, 6, 2, 11, 4, 5, 7, 8, 9};
    return picker >= 0 && picker < 10 ? anzeige[picker] : -1;
}

} // namespace

// Carries the code of the chosen entry into the code box of the list. While the form is not ready
// the lists are being set by code, and the boxes must keep their values.
void frmDialog295::cmbAuswahl_Click(int index)
{
    if (!FormularBereit)
        return;
    int feldIndex = 0;
    const QString feld = codeFeldDerListe(m_art, index, feldIndex);
    auto* c = liste(QStringLiteral("cmbAuswahl"), index);
    TextBox* t = feld.isEmpty() ? nullptr : text(feld, feldIndex);
    if (!c || !t)
        return;
    QString code;
    // The first entry and no selection at all both empty the code box.
    if (c->currentIndex() > 0) {
        const QString eintrag = c->currentText();
        // The code is what stands before "; ": "01; Text" gives "01". An entry without this
        // separator gives its first character.
        const qsizetype trenner = eintrag.indexOf(QStringLiteral("; "));
        code = trenner >= 0 ? eintrag.left(trenner) : eintrag.left(1);
    }
    t->setText(code);
}

// The way from each date display into the message: typing, Return and the pickers all change the
// display box, and this handler stores the entry. Code that wants to change only the display
// clears `FormularBereit` first.
void frmDialog295::txtDatumAnzeige_Change(int index)
{
    if (!FormularBereit)
        return;
    const DatumsFeld d = datumsFeld(m_art, index);
    TextBox* ziel = *d.feld ? text(QString::fromLatin1(d.feld), d.index) : nullptr;
    if (ziel)
        D::DatumEingabeÜbernehmen(ziel, text(QStringLiteral("txtDatumAnzeige"), index), QString::fromLatin1(d.format));
}

// Return in a date box completes the entry. Only the display is written here; its change handler
// takes the value on to the stored field.
void frmDialog295::txtDatumAnzeige_Enter(int index)
{
    auto* box = text(QStringLiteral("txtDatumAnzeige"), index);
    if (!box || m_art == Art295::Fehlersatz)
        return;
    // Box 0 is emptied by Return, whatever it holds.
    if (index == 0) {
        box->setText(QString());
    } else if (m_art == Art295::Sammelrechnung || index != 3) {
        // In a single-case invoice box 11 stays as typed; the remaining date boxes get the short
        // entry expanded to a full date.
        if (m_art == Art295::Sammelrechnung || index != 11)
            box->setText(D::DatumKurzeingabe(QStringLiteral("dd. mm. yyyy"), box->Text()));
    } else {
        // Box 3 of a single-case invoice holds a time, so Return enters the current one.
        box->setText(QTime::currentTime().toString(QStringLiteral("hh:mm")));
    }
}

// The picker writes only the display box, and the change handler of that box stores the date in
// the format of its field.
void frmDialog295::dtpDatumsBox_Change(int index)
{
    if (!FormularBereit)
        return;
    auto* picker = s<platform::ui::DatePicker>(QStringLiteral("dtpDatumsBox"), index);
    const int anzeige = anzeigeDesPickers(m_art, index);
    auto* box = anzeige >= 0 ? text(QStringLiteral("txtDatumAnzeige"), anzeige) : nullptr;
    // A picker whose value is no date leaves the box as it is.
    if (!picker || !box || !picker->Value().isDate())
        return;
    box->setText(
        platform::automation::fromOADate(picker->Value().asDate()).date().toString(QStringLiteral("dd.MM.yyyy")));
    box->setFocus();
}

// Shows the frame with the list as soon as the box gets the focus, so the code is chosen there.
// `cmbVKZ_LostFocus` is the counterpart that takes the choice and hides the frame again.
void frmDialog295::txtVerarbeitungsKennzeichen_GotFocus()
{
    if (!FormularBereit)
        return;
    auto* rahmen = s<QWidget>(QStringLiteral("frmVKZ"));
    auto* kennzeichen = text(QStringLiteral("txtVerarbeitungsKennzeichen"));
    auto* vkz = liste(QStringLiteral("cmbVKZ"));
    rahmen->show();
    rahmen->raise();
    // While the list is open the box must not take the focus back, or this handler would run again
    // and reopen the frame. `cmbVKZ_LostFocus` restores the policy.
    kennzeichen->setFocusPolicy(Qt::NoFocus);
    // Selecting the entry below must not count as the user's choice; otherwise the click handler
    // of the list would write the box.
    FormularBereit = false;
    // Only a code of exactly two characters is looked up. With any other length the list keeps the
    // selection it had.
    if (kennzeichen->Text().size() == 2)
        D::ComboSchlüsselAuswählen(vkz, kennzeichen->Text());
    vkz->setFocus();
    FormularBereit = true;
}

// Takes the choice over when the list is left. The first entry or no selection empties the box,
// and the frame is hidden in either case.
void frmDialog295::cmbVKZ_LostFocus()
{
    auto* vkz = liste(QStringLiteral("cmbVKZ"));
    auto* kennzeichen = text(QStringLiteral("txtVerarbeitungsKennzeichen"));
    if (FormularBereit)
        kennzeichen->setText(vkz->currentIndex() > 0 ? ComboSchlüssel(vkz) : QString());
    s<QWidget>(QStringLiteral("frmVKZ"))->hide();
    kennzeichen->setFocusPolicy(Qt::StrongFocus);
}

void frmDialog295::EmpfängerNameSetzen()
{
    // The name written below runs the name box's change handler, which comes here again: the
    // name of the same IK, looked up a second time, changed nothing.
    if (m_empfängerNameSetzen)
        return;
    auto* ik = text(QStringLiteral("txtEmpfängerIK"));
    auto* name = text(QStringLiteral("txtNameEmpfänger"));
    // Only an IK of nine characters is looked up. While a shorter one is being typed the name is
    // empty, so the name of an earlier insurer does not stay beside it.
    const QString neu = ik->Text().size() == 9 ? KrankenkassenNameLesen(ik->Text()) : QString();
    if (name->Text() != neu) {
        // The flag is reset when the block is left, on whatever way.
        const QScopedValueRollback schreibend(m_empfängerNameSetzen, true);
        name->setText(neu);
    }
}

// Sets the three lists from the status while it is being typed: the handler acts at lengths 2, 4
// and 5, each of which completes one part. At lengths 1 and 3 the lists stay as they are.
void frmDialog295::txtINV0_Change()
{
    auto* box = text(QStringLiteral("txtINV"), 0);
    const QString status = box->Text();
    static const QRegularExpression ziffern(QStringLiteral("^[0-9]+$"));
    // An empty box or one with other characters changes no list.
    if (!ziffern.match(status).hasMatch())
        return;
    auto* c12 = liste(QStringLiteral("cmbVersichertenStatus12"));
    auto* c34 = liste(QStringLiteral("cmbVersichertenStatus34"));
    auto* c5 = liste(QStringLiteral("cmbVersichertenStatus5"));
    if (status.size() == 2) {
        D::ComboSchlüsselAuswählen(c12, status);
        // With 0 as second digit the next two are fixed: "10" selects "00" in the second list.
        if (status.at(1) == QLatin1Char('0')) {
            D::ComboSchlüsselAuswählen(c34, QStringLiteral("00"));
        } else if (status.startsWith(QLatin1String("99"))) {
            // "99" is completed to "99999". Writing it runs this handler again with five digits,
            // which selects in the last list, so both lists are put back to their first entry only
            // afterwards.
            box->setText(QStringLiteral("99999"));
            c34->setCurrentIndex(0);
            c5->setCurrentIndex(0);
        }
    } else if (status.size() == 4) {
        // The same rule at four digits: "1012" becomes "1000". The cursor goes to the end, so that
        // the fifth digit can be typed on.
        if (status.at(1) == QLatin1Char('0')) {
            const QString neu = status.left(2) + QStringLiteral("00");
            if (neu != status) {
                box->setText(neu);
                box->setSelStart(4);
            }
        } else {
            // "1234" selects "34".
            D::ComboSchlüsselAuswählen(c34, status.mid(2, 2));
        }
    } else if (status.size() == 5) {
        // Only the last digit is evaluated here; the parts before it were set at lengths 2 and 4.
        D::ComboSchlüsselAuswählen(c5, status.right(1));
    }
}

// Reads the insured person's card into the form. Names and numbers go straight into their fields,
// while the status and the date of birth take the way through the change handlers, which also set
// the lists and the stored date.
void frmDialog295::cmdKartenLeser_Click()
{
    auto* knopf = s<QWidget>(QStringLiteral("cmdKartenLeser"));
    if (m_art == Art295::Sammelrechnung || !knopf)
        return;
    // Locked during the read, so that a second click cannot start another one. No path below
    // returns early, so the button is always enabled again at the end.
    knopf->setEnabled(false);
    QString name, nummer, versichertenNr, vknr, status, ergänzung, titel, vorname, zusatz, nachname, geburt, strasse,
        land, plz, ort, gültig;
    framework::base::Kartenleser::KarteLesen(name,
        nummer,
        versichertenNr,
        vknr,
        status,
        ergänzung,
        titel,
        vorname,
        zusatz,
        nachname,
        geburt,
        strasse,
        land,
        plz,
        ort,
        gültig);
    // A failed read gives nothing back: the fields keep what they hold.
    if (!nummer.isEmpty() || !versichertenNr.isEmpty() || !nachname.isEmpty()) {
        // "10" is put before the card's number: "1000015" gives "101000015", and with seven digits
        // the IK has the nine characters that the name lookup asks for.
        text(QStringLiteral("txtEmpfängerIK"))->setText(QStringLiteral("10") + nummer);
        EmpfängerNameSetzen();
        text(QStringLiteral("txtINV"), 1)->setText(versichertenNr);
        auto* inv0 = text(QStringLiteral("txtINV"), 0);
        const QString s = status + ergänzung;
        inv0->setText(s);
        // The status is written again in steps, because `txtINV0_Change` sets one list per length.
        // For "12345" the box gets "12", then "1234", then "12345", and all three lists are set. A
        // single write of five digits would set only the last one.
        if (s.size() > 1)
            inv0->setText(s.left(2));
        if (s.size() > 3)
            inv0->setText(s.left(2) + s.mid(2, 2));
        if (s.size() == 5)
            inv0->setText(s.left(4) + s.right(1));
        text(QStringLiteral("txtINV"), 4)->setText(vorname);
        // Without a name affix the text would begin with a blank, which is trimmed off.
        text(QStringLiteral("txtINV"), 3)->setText((zusatz + QLatin1Char(' ') + nachname).trimmed());
        text(QStringLiteral("txtINV"), 9)->setText(plz);
        // The card gives day, month and year: "01021970" is turned into "19700201" for the check.
        // A text that is no real date leaves the field unchanged.
        if (geburt.size() == 8) {
            const QDate tag
                = QDate::fromString(geburt.right(4) + geburt.mid(2, 2) + geburt.left(2), QStringLiteral("yyyyMMdd"));
            if (tag.isValid())
                text(QStringLiteral("txtDatumAnzeige"), 10)->setText(tag.toString(QStringLiteral("dd.MM.yyyy")));
        }
        if (gültig.size() == 4) {
            // The validity is stored as read; its display text is no entry to take back.
            const QString jjmm = gültig.right(2) + gültig.left(2);
            // The former state is remembered and put back, since the form need not be ready when
            // this runs.
            const bool bereit = FormularBereit;
            FormularBereit = false;
            text(QStringLiteral("txtDatumAnzeige"), 0)
                ->setText(D::DatumAnzeigeFormatieren(jjmm, QStringLiteral("JJMM")));
            FormularBereit = bereit;
            text(QStringLiteral("txtINV"), 7)->setText(jjmm);
        }
    }
    knopf->setEnabled(true);
}

// Brings an amount to two decimals with a comma: "12", "12," and "12.00" all become "12,00", and
// ",5" becomes "0,50".
void frmDialog295::BetragFormatieren(TextBox* feld)
{
    // The amount keeps one decimal comma whatever the workstation's locale: a point typed as
    // the separator reads the same, and the message never carries a locale's mark.
    const QString roh = feld->Text().trimmed();
    // At most one separator is accepted. "1.234,50" or a text with letters does not match and
    // stays as typed, so nothing the user entered is lost.
    static const QRegularExpression zahl(QStringLiteral("^-?[0-9]+([.,][0-9]*)?$|^-?[.,][0-9]+$"));
    if (roh.isEmpty() || !zahl.match(roh).hasMatch())
        return;
    QString punkt = roh;
    punkt.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double wert = punkt.toDouble(&ok);
    if (!ok)
        return;
    const QString neu = QString::number(wert, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
    // Compared with the untrimmed text, so surrounding blanks are removed too, while an amount
    // already in this form causes no further change event.
    if (neu != feld->Text())
        feld->setText(neu);
}

} // namespace m295
