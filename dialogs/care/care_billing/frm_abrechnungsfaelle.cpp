// SPDX-License-Identifier: GPL-3.0-or-later
// The billing-case form: loading a case from the model, the Einsatz map, the position,
// surcharge and identifier grids, and writing the case back.
#include "dialogs/care/care_billing/frm_abrechnungsfaelle.h"

#include "ui_frm_abrechnungsfaelle.h"

#include "dialogs/care/care_billing/abrechnungs_modell.h"
#include "dialogs/care/care_billing/frm_dialog.h"
#include "dialogs/shared/nachricht_dienste/betrag_eingabe.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/werte.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/pruef_fehler.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/key_codes.h"

#include <QApplication>
#include <QDate>
#include <QGuiApplication>
#include <QScreen>

namespace pflege
{

using framework::message::ElementText;
using platform::automation::SafeArray;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace K = framework::dialog::Knöpfe;
using platform::ui::TextBox;

namespace
{
// Shows one billing case of the shared model in boxes, lists and grids and writes it back as
// segment arrays. AbrechnungsfallLaden splits the case into boxes, MonatsGruppe and the Einsatz
// map, and EinsatzAnzeigen draws one Einsatz from these. The position and surcharge buttons change
// the map entry for the day and time in the boxes at once; saving first runs EinsatzÜbernehmen for
// the month header, then AbrechnungsfallZurückschreiben for the whole case. FormularBereit is
// false while code fills controls, which keeps several handlers from acting on it.
const QStringList PositionsTitel {QStringLiteral("Nr"),
    QStringLiteral("Art der Leistung"),
    QStringLiteral("Einzelpreis"),
    QStringLiteral("Punktwert"),
    QStringLiteral("Punktzahl"),
    QStringLiteral("Anzahl"),
    QStringLiteral("Uhrzeit Ende-LE"),
    QStringLiteral("Beschäftigter"),
    QStringLiteral("Beschäftigter"),
    QStringLiteral("Kennz. MwSt"),
    QStringLiteral("MwSt Einzelpreis"),
    QStringLiteral("Zuzahlung"),
    QStringLiteral("GenehmigungsKennz."),
    QStringLiteral("Datum Genehm."),
    QStringLiteral("Kennz. Pflege/Hilfsmittel"),
    QStringLiteral("Bezeichnung Pflege-/Hilfsmittels"),
    QStringLiteral("PosNr für Besonderheiten"),
    QStringLiteral("InventarNr")};
// Column 0 is the running number and column s from 1 to 10 shows ZUS element s + 1, so
// Tarifkennzeichen is element 2 and Ende-Kennzeichen element 11. The order has to stay in step
// with the loops that fill the surcharge grid and read it back.
const QStringList ZuschlagTitel {QStringLiteral("Nr"),
    QStringLiteral("Tarifkennzeichen"),
    QStringLiteral("Zuschlagsart"),
    QStringLiteral("Zuschlag"),
    QStringLiteral("Klartext"),
    QStringLiteral("Zuschlag/Zuordnung"),
    QStringLiteral("Berechnung"),
    QStringLiteral("Zu/Abschlag"),
    QStringLiteral("Wert"),
    QStringLiteral("Ergebnis"),
    QStringLiteral("Ende-Kennzeichen")};
/// The ELS elements of the grid columns 2 … 8 (column 1 is the joined service code).
constexpr int ElsElement[9] = {0, 0, 3, 5, 6, 7, 4, 11, 12};
/// The HIL elements of the grid columns 9 … 17.
constexpr int HilElement[9] = {2, 3, 4, 5, 6, 8, 9, 10, 13};
const QStringList Monate {QStringLiteral("Januar"),
    QStringLiteral("Februar"),
    QStringLiteral("März"),
    QStringLiteral("April"),
    QStringLiteral("Mai"),
    QStringLiteral("Juni"),
    QStringLiteral("Juli"),
    QStringLiteral("August"),
    QStringLiteral("September"),
    QStringLiteral("Oktober"),
    QStringLiteral("November"),
    QStringLiteral("Dezember")};

// A group with nothing but its marker. It stands in for a case that is not in the list yet: loops
// that start behind the lower bound find nothing in it.
Variant leereGruppe()
{
    return Variant(SafeArray::of({Variant::null()}));
}

// The parts follow the marker in the given order, so a single part lands at element 1. That is
// where the ESK of an Einsatz, the ELS of a position and the MAN of the month group are looked up.
Variant gruppe(std::initializer_list<Variant> teile)
{
    SafeArray a = SafeArray::of({Variant::null()});
    for (const Variant& t : teile)
        a.append(t);
    return Variant(a);
}
} // namespace

// m refers to the main form's own model, so haupt must not be null and has to outlive this form.
// The signals are connected before the controls are filled, which is why FormularBereit is
// switched off right after verbinden.
frmAbrechnungsfälle::frmAbrechnungsfälle(frmDialog* haupt)
    : Form(nullptr)
    , ui(std::make_unique<Ui::frmAbrechnungsfälle>())
    , m_haupt(haupt)
    , m(haupt->modell)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(size());
    setAttribute(Qt::WA_DeleteOnClose);
    verbinden();
    FormularBereit = false;
    if (const QScreen* s = QGuiApplication::primaryScreen())
        move((s->size().width() - width()) / 2, (s->size().height() - height()) / 2);
    // Sets AktuellerFall from the model's case row and empties the boxes, so it has to run before
    // the load.
    ObjektInitialisieren();
    AbrechnungsfallLaden(AktuellerFall);
    FormularBereit = true;
}

// Reports the closing when the form is destroyed without having been unloaded. After Form_Unload
// the flag is set, and the main form is not told a second time.
frmAbrechnungsfälle::~frmAbrechnungsfälle()
{
    if (!m_geschlossen && m_haupt)
        m_haupt->fallFormGeschlossen();
}

void frmAbrechnungsfälle::verbinden()
{
    using platform::ui::CommandButton;
    using platform::ui::Grid;
    connect(ui->cmdSpeichern, &CommandButton::Click, this, [this] { cmdSpeichern_Click(); });
    connect(ui->cmdBeenden, &CommandButton::Click, this, [this] { cmdBeenden_Click(); });
    connect(ui->cmdKartenLeser, &CommandButton::Click, this, [this] {
        ui->cmdKartenLeser->setEnabled(false);
        ui->cmdKartenLeser->setEnabled(true);
    });
    connect(ui->cmbEinsatz, &platform::ui::ComboBox::Click, this, [this] { cmbEinsatz_Click(); });
    connect(ui->cmbVerordnungspositionJahr, &platform::ui::ComboBox::Click, this, [this] { cmbMonat_Click(); });
    // Once the user has left the month list, a change of month reloads the Einsatz list.
    connect(
        ui->cmbVerordnungspositionJahr, &platform::ui::ComboBox::LostFocus, this, [this] { MonatWechselAktiv = true; });
    connect(ui->cmdESKHinzufügen, &CommandButton::Click, this, [this] { cmdESKHinzufügen_Click(); });
    connect(ui->cmdESKLöschen, &CommandButton::Click, this, [this] { cmdESKLöschen_Click(); });
    connect(ui->grdVerordnungsPositionen, &Grid::Click, this, [this] {
        if (FormularBereit)
            ZuschlägeAnzeigen(ui->grdVerordnungsPositionen->Row());
    });
    connect(ui->grdVerordnungsPositionen, &Grid::DblClick, this, [this] { PositionÄndern(); });
    connect(ui->cmdVPÄndern, &CommandButton::Click, this, [this] { PositionÄndern(); });
    connect(ui->cmdVPÜbernehmen, &CommandButton::Click, this, [this] { cmdVPÜbernehmen_Click(); });
    connect(ui->cmdVPLöschen, &CommandButton::Click, this, [this] { cmdVPLöschen_Click(); });
    connect(ui->grdZuAbschlag, &Grid::DblClick, this, [this] { grdZuAbschlag_DblClick(); });
    connect(ui->cmdZuAbschlagÜbernehmen, &CommandButton::Click, this, [this] { cmdZuAbschlagÜbernehmen_Click(); });
    connect(ui->cmdZuAbschlagLöschen, &CommandButton::Click, this, [this] { cmdZuAbschlagLöschen_Click(); });
    connect(ui->grdIMG, &Grid::DblClick, this, [this] { grdIMG_DblClick(); });
    connect(ui->cmdIMG_0, &CommandButton::Click, this, [this] { cmdIMG_Click(0); });
    connect(ui->cmdIMG_1, &CommandButton::Click, this, [this] { cmdIMG_Click(1); });

    // Amount boxes: a decimal comma, two decimals on leaving.
    for (TextBox* t :
        {ui->txtIAF_0, ui->txtIAF_1, ui->txtIAF_2, ui->txtIAF_3, ui->txtELS_1, ui->txtHIL_1, ui->txtHIL_2}) {
        // t is captured by value, because the loop variable is gone by the time a key is pressed.
        connect(t, &TextBox::KeyPress, this, [t](int& taste) { nachricht_dienste::BetragTaste(t, taste); });
        connect(t, &TextBox::LostFocus, this, [t] {
            if (!t->Text().trimmed().isEmpty())
                t->setText(D::BetragFormatieren(t->Text()));
        });
    }
    // Date fields: the display box is typed, the stored box keeps JJJJMMTT.
    for (const auto& [anzeige, gespeichert] : {std::pair {ui->txtGeburtsdatumAnzeige, ui->txtNAD_2},
             std::pair {ui->txtGenehmigungsdatumAnzeige, ui->txtHIL_4}}) {
        connect(anzeige, &TextBox::Change, this, [anzeige, gespeichert] {
            D::DatumEingabeÜbernehmen(gespeichert, anzeige, QStringLiteral("yyyymmdd"));
        });
        connect(anzeige, &TextBox::KeyPress, this, [anzeige](int& taste) {
            if (taste == platform::ui::KeyCode::Return)
                anzeige->setText(D::DatumKurzeingabe(QStringLiteral("dd. mm. yyyy"), anzeige->Text()));
        });
    }
    connect(ui->dtpDatumsBox_0, &platform::ui::DatePicker::Change, this, [this] {
        if (!FormularBereit || !ui->dtpDatumsBox_0->Value().isDate())
            return;
        ui->txtGeburtsdatumAnzeige->setText(platform::automation::fromOADate(ui->dtpDatumsBox_0->Value().asDate())
                                                .date()
                                                .toString(QStringLiteral("dd.MM.yyyy")));
        ui->txtGeburtsdatumAnzeige->setFocus();
    });
    // A chosen tab takes the focus, so that the next Tab key enters its page: the tab control
    // stands before its pages in the tab order and the hidden pages are passed over.
    // A control of the page that brought its tab to the front keeps the focus.
    connect(ui->sstAbrechnungsfall, &platform::ui::TabControl::Click, this, [this](int) {
        QWidget* seite = ui->sstAbrechnungsfall->currentWidget();
        if (!seite || !seite->isAncestorOf(QApplication::focusWidget()))
            ui->sstAbrechnungsfall->setFocus();
    });
    // The tab follows the focus in the editing modes.
    const auto seite = [this](TextBox* t, int tab, bool nurÄndern) {
        // With nurÄndern the focus turns the page in the change mode alone. The amount boxes 0 to
        // 2 use it, so entering them while a case is being created leaves the current tab in
        // front.
        connect(t, &TextBox::GotFocus, this, [this, tab, nurÄndern] {
            if (V::Bearbeitungsmodus == V::Ändern || (V::Bearbeitungsmodus == V::Anlegen && !nurÄndern))
                ui->sstAbrechnungsfall->setTab(tab);
        });
    };
    for (TextBox* t : {ui->txtNAD_0,
             ui->txtNAD_1,
             ui->txtNAD_2,
             ui->txtNAD_3,
             ui->txtNAD_4,
             ui->txtNAD_5,
             ui->txtNAD_6,
             ui->txtVersicherungsnummer,
             ui->txtIAF_3,
             ui->txtTabStopper0})
        seite(t, 0, false);
    for (TextBox* t : {ui->txtIAF_0, ui->txtIAF_1, ui->txtIAF_2})
        seite(t, 0, true);
    seite(ui->txtTabStopper1, 1, false);
    // The position grid and its take-over button bring the single services forward; their focus
    // may land on an inner widget.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* neu) {
        // The signal covers the whole application, and neu is null when the focus leaves it. The
        // mode and the two widgets are therefore checked on each change.
        if (!neu || (V::Bearbeitungsmodus != V::Ändern && V::Bearbeitungsmodus != V::Anlegen))
            return;
        for (QWidget* w :
            {static_cast<QWidget*>(ui->grdVerordnungsPositionen), static_cast<QWidget*>(ui->cmdVPÜbernehmen)})
            if (w == neu || w->isAncestorOf(neu)) {
                ui->sstAbrechnungsfall->setTab(1);
                return;
            }
    });
}

// The model counts versions from 0 and the checks in this form count from 1: index 5 is version 6.
int frmAbrechnungsfälle::version() const
{
    return m.version + 1;
}

platform::ui::TabControl* frmAbrechnungsfälle::Register() const
{
    return ui->sstAbrechnungsfall;
}

// Has to build the same text as EinsatzSchlüssel: day 03 and time 0730 give 03 - 0730. The key
// comes from the two boxes and not from the list, so retyping a box makes the position buttons
// address another Einsatz or none.
QString frmAbrechnungsfälle::einsatzSchlüssel() const
{
    return ui->txtDatumESK->Text() + QStringLiteral(" - ") + ui->txtUhrzeitESK->Text();
}

// An unknown key gives an empty Variant, which is no array. The bound check asks for the ESK at
// element 1 as well.
bool frmAbrechnungsfälle::einsatzVorhanden() const
{
    const Variant e = m.mESK.value(einsatzSchlüssel());
    return e.isArray() && e.asArray().upperBound() >= 1;
}

// Returns the part before the separator, so 12; Dezember gives 12. No selection, the first entry
// and an entry without the separator each give an empty text.
QString frmAbrechnungsfälle::comboSchlüssel(QComboBox* combo) const
{
    if (combo->currentIndex() <= 0)
        return {};
    const QString text = combo->currentText();
    const qsizetype p = text.indexOf(QLatin1String("; "));
    return p >= 0 ? text.left(p) : QString();
}

// The fields are red while the message is shown. Afterwards they are set to white and not to their
// former style, so a style sheet of their own would be lost here.
void frmAbrechnungsfälle::warnen(const QList<QWidget*>& felder, const QString& text)
{
    for (QWidget* w : felder)
        w->setStyleSheet(QStringLiteral("background-color: rgb(255, 0, 0);"));
    framework::dialog::Meldung(text);
    for (QWidget* w : felder)
        w->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255);"));
}

// The rest of the form selects entries by key and cuts keys off at the semicolon, so the lists
// have to be filled before a case is loaded.
void frmAbrechnungsfälle::listenFüllen()
{
    D::SchlüsselListenFüllen({{QStringLiteral("105_MWS"), {ui->cmbMWST}},
        {QStringLiteral("105_ZUSCHLAGSZUORDNUNG"), {ui->cmbZuordnung}},
        {QStringLiteral("105_ENDEKENNZ"), {ui->cmbEnde}},
        {QStringLiteral("105_KENNZ_ZUABZUG"), {ui->cmbZuAbschlag}},
        {QStringLiteral("105_BERECHNUNG"), {ui->cmbBerechnung}},
        {QStringLiteral("105_KENNZEICHNEN_PFLEGEHILFSMI"), {ui->cmbPflegeHilfs}},
        {QStringLiteral("105_PFLEGEKLASSE"), {ui->cmbPflegeKlasse}},
        {QStringLiteral("105_PFLEGESTUFE"), {ui->cmbPflegestufe}},
        {QStringLiteral("105_TARIFKENNZEICHEN"), {ui->cmbTarifkennzeichen}},
        {QStringLiteral("105_ZUSCHLAGSART"), {ui->cmbZuschlagsart}},
        {QStringLiteral("105_ZU_ABSCHLAG"), {ui->cmbZuschlag}},
        {QStringLiteral("105_PFLEGEGRAD"), {ui->cmbPflegegrad}}});
}

// Index i is month i + 1 in two digits, so index 8 reads 09; September. The width matters: loading
// searches for the last two digits of the stored month, and taking over uses the first two
// characters of the entry.
void frmAbrechnungsfälle::monateFüllen()
{
    ui->cmbVerordnungspositionJahr->Clear();
    for (int i = 0; i < 12; ++i)
        ui->cmbVerordnungspositionJahr->AddItem(
            QStringLiteral("%1; %2").arg(i + 1, 2, 10, QLatin1Char('0')).arg(Monate[i]));
}

// The callers count on a header row and one blank data row afterwards: they write the first entry
// into row 1 and add rows from the second entry on.
void frmAbrechnungsfälle::positionsGridLeeren()
{
    D::GridInitialisieren(ui->grdVerordnungsPositionen, PositionsTitel);
}

void frmAbrechnungsfälle::zuschlagGridLeeren()
{
    D::GridInitialisieren(ui->grdZuAbschlag, ZuschlagTitel);
}

void frmAbrechnungsfälle::identGridLeeren()
{
    D::GridInitialisieren(ui->grdIMG, {QStringLiteral("Nr"), QStringLiteral("LeistungsnachweisID")});
}

// Brings the form into a blank state for the case row of the model. The boxes have to be emptied
// because loading writes a box only when the case has its segment; otherwise text of another case
// could remain.
void frmAbrechnungsfälle::ObjektInitialisieren()
{
    FormularBereit = false;
    ZuschlagListen.clear();
    AktuellerEinsatz = 1;
    ui->cmdKartenLeser->setVisible(framework::message::KALVORITesDialogNachricht::IsKartenleser);
    listenFüllen();
    AktuellerFall = m.fallZeile;
    const bool offen = m.mObjektOffen;
    ui->cmdSpeichern->setEnabled(offen);
    ui->cmdSpeichern->setVisible(offen);
    for (QWidget* w : QList<QWidget*> {ui->txtDatumESK, ui->txtUhrzeitESK, ui->cmdESKLöschen, ui->cmdESKHinzufügen})
        w->setVisible(offen);
    if (offen)
        ObjektÖffnen();
    else
        ObjektSchliessen();
    QList<QWidget*> felder {ui->txtDatumESK,
        ui->txtUhrzeitESK,
        ui->txtVersicherungsnummer,
        ui->txtBelegnummer,
        ui->txtGeburtsdatumAnzeige,
        ui->txtGenehmigungsdatumAnzeige,
        ui->txtJahr,
        ui->txtPflegestufe};
    // The boxes are found by object name, such as txtELS_3. Not each number has a box, and
    // findChild then returns null, which must not get into the list.
    for (const char* name : {"txtIMG", "txtIAF", "txtNAD", "txtELS", "txtZUS", "txtHIL"})
        for (int i = 0; i <= 9; ++i)
            if (auto* t = findChild<TextBox*>(QStringLiteral("%1_%2").arg(QString::fromUtf8(name)).arg(i)))
                felder << t;
    D::SteuerelementeLeeren(felder);
    identGridLeeren();
    positionsGridLeeren();
    zuschlagGridLeeren();
    ui->cmbVerordnungspositionJahr->Clear();
}

// letzteAdresse limits the address boxes alone: with 5 the list ends at txtNAD_5, with 9 it takes
// in those that exist beyond it. The frame fraIMG is in the list too, and grdIMG_DblClick reads
// its enabled state.
QList<QWidget*> frmAbrechnungsfälle::fallSteuerelemente(int letzteAdresse) const
{
    QList<QWidget*> l {ui->cmbMWST,
        ui->cmbZuordnung,
        ui->cmbEnde,
        ui->cmbZuAbschlag,
        ui->cmbBerechnung,
        ui->cmbPflegeHilfs,
        ui->cmbPflegeKlasse,
        ui->cmbPflegestufe,
        ui->cmbTarifkennzeichen,
        ui->cmbZuschlagsart,
        ui->cmbZuschlag,
        ui->txtVersicherungsnummer,
        ui->txtBelegnummer,
        ui->fraIMG,
        ui->txtGeburtsdatumAnzeige,
        ui->txtGenehmigungsdatumAnzeige,
        ui->txtJahr,
        ui->txtPflegestufe,
        ui->cmdVPLöschen};
    for (int i = 0; i <= 9; ++i) {
        for (const char* name : {"txtIMG", "txtELS", "txtZUS", "txtHIL", "txtIAF"})
            if (auto* t = findChild<TextBox*>(QStringLiteral("%1_%2").arg(QString::fromUtf8(name)).arg(i)))
                l << t;
        if (i <= letzteAdresse)
            if (auto* t = findChild<TextBox*>(QStringLiteral("txtNAD_%1").arg(i)))
                l << t;
    }
    return l;
}

void frmAbrechnungsfälle::ObjektÖffnen()
{
    for (QWidget* w : fallSteuerelemente(9))
        w->setEnabled(true);
    ui->cmbVerordnungspositionJahr->setEnabled(true);
    // The two tab stoppers run opposite to the case controls: they are enabled while the case is
    // closed and its boxes cannot take the focus.
    ui->txtTabStopper0->setEnabled(false);
    ui->txtTabStopper1->setEnabled(false);
}

void frmAbrechnungsfälle::ObjektSchliessen()
{
    // Closing leaves the year of the prescription positions and the address boxes 6 to 9 open.
    for (QWidget* w : fallSteuerelemente(5))
        w->setEnabled(false);
    ui->txtTabStopper0->setEnabled(true);
    ui->txtTabStopper1->setEnabled(true);
}

// Works in two passes. The first puts the segments into their boxes and finds the month group, the
// second builds the Einsatz map from that group. EinsatzAnzeigen comes last because it draws from
// both. The map belongs to the model and is rebuilt with each load.
void frmAbrechnungsfälle::AbrechnungsfallLaden(int fall)
{
    AktuellerFall = fall;
    // fall counts from 1. A number outside the list gives a bare group, so both passes find no
    // segment of a case and the form shows a new one.
    const Variant daten = fall >= 1 && fall <= m.vFälle.size() ? m.vFälle[fall - 1] : leereGruppe();
    monateFüllen();
    // A case without a month group gets an empty one, so that element 1 of MonatsGruppe is a MAN
    // in that case too. From version 3 on it is a 7MAN2 up to element 5, before that a 7MAN up to
    // element 4.
    const bool zwei = version() >= 3;
    // The care grade (element 5) exists from version 3 on only.
    MonatsGruppe = gruppe(
        {segment(zwei ? QStringLiteral("7MAN2") : QStringLiteral("7MAN"), QStringLiteral("MAN"), zwei ? 5 : 4, {})});
    // The segments are kept as read, because the write-back for versions up to 5 starts from them
    // and not from the boxes.
    m_imgSegmente.clear();
    const SafeArray& f = daten.asArray();
    for (qint32 i = f.lowerBound() + 1; i <= f.upperBound(); ++i) {
        const Variant& e = f.at(i);
        if (istGruppe(e)) {
            const SafeArray& g = e.asArray();
            // A group with a MAN directly in it is the month group as it stands. Without one, the
            // MAN is searched for one level deeper.
            bool direkt = false;
            for (qint32 k = g.lowerBound() + 1; k <= g.upperBound(); ++k)
                if (segmentTag(g.at(k)) == QLatin1String("MAN")) {
                    MonatsGruppe = e;
                    direkt = true;
                }
            if (!direkt)
                verschachtelteMonatsGruppe(e);
            continue;
        }
        const QString tag = segmentTag(e);
        if (tag == QLatin1String("INV")) {
            ui->txtVersicherungsnummer->setText(ElementText(e, 2));
            ui->txtBelegnummer->setText(ElementText(e, 4));
        } else if (tag == QLatin1String("NAD")) {
            for (int k = 0; k <= 5; ++k)
                findChild<TextBox*>(QStringLiteral("txtNAD_%1").arg(k))->setText(ElementText(e, k + 2));
            ui->txtNAD_6->setText(ElementText(e, 8));
            // The loop above has already filled txtNAD_2. It is set once more after the display
            // box, whose Change handler writes to the same stored box, so that the text of the
            // message is what remains.
            ui->txtGeburtsdatumAnzeige->setText(AnzeigeDatum(ElementText(e, 4)));
            ui->txtNAD_2->setText(ElementText(e, 4));
        } else if (tag == QLatin1String("IMG")) {
            m_imgSegmente.append(e);
            if (version() <= 5) {
                // Only the first IMG fills the three boxes, and the write-back changes that same
                // one.
                if (m_imgSegmente.size() == 1) {
                    ui->txtIMG_0->setText(ElementText(e, 2));
                    ui->txtIMG_1->setText(ElementText(e, 3));
                    ui->txtIMG_2->setText(ElementText(e, 4));
                }
            } else {
                const int zeile = static_cast<int>(m_imgSegmente.size());
                // The emptied grid already has one data row, so a row is added from the second
                // identifier on: two IMG segments end at three rows with the header.
                if (zeile > 1)
                    ui->grdIMG->setRows(ui->grdIMG->Rows() + 1);
                D::GridZelleSetzen(ui->grdIMG, 0, zeile, QString::number(zeile));
                D::GridZelleSetzen(ui->grdIMG, 1, zeile, ElementText(e, 5));
            }
        } else if (tag == QLatin1String("IAF")) {
            ui->txtIAF_0->setText(ElementText(e, 2));
            ui->txtIAF_1->setText(ElementText(e, 4));
            ui->txtIAF_2->setText(ElementText(e, 5));
            ui->txtIAF_3->setText(ElementText(e, 6));
        }
    }
    m.mESK.clear();
    const SafeArray& mg = MonatsGruppe.asArray();
    for (qint32 i = mg.lowerBound() + 1; i <= mg.upperBound(); ++i) {
        const Variant& e = mg.at(i);
        Variant einsatz;
        if (istGruppe(e)) {
            for (qint32 k = e.asArray().lowerBound() + 1; k <= e.asArray().upperBound(); ++k)
                if (segmentTag(e.asArray().at(k)) == QLatin1String("ESK")) {
                    const QString schlüssel = EinsatzSchlüssel(e.asArray().at(k));
                    // The first Einsatz with a given day and time keeps the key; a later one with
                    // the same key is not taken into the map.
                    if (!m.mESK.contains(schlüssel))
                        m.mESK.insert(schlüssel, e);
                    break;
                }
        } else if (segmentTag(e) == QLatin1String("ESK")) {
            // An ESK that stands directly in the month group is wrapped into a group of its own,
            // so that the map values share the shape [Null, ESK, positions …].
            if (const QString schlüssel = EinsatzSchlüssel(e); !m.mESK.contains(schlüssel))
                m.mESK.insert(schlüssel, gruppe({e}));
        }
    }
    EinsatzAnzeigen(1);
}

void frmAbrechnungsfälle::verschachtelteMonatsGruppe(const Variant& gruppe_)
{
    // A MAN one level deeper, inside a group of the month group: the month is read from it and
    // the case is written back in the regular layout, keeping the group's Einsätze.
    const SafeArray& g = gruppe_.asArray();
    for (qint32 k = g.lowerBound() + 1; k <= g.upperBound(); ++k) {
        const Variant& innen = g.at(k);
        if (!istGruppe(innen))
            continue;
        const SafeArray& h = innen.asArray();
        for (qint32 j = h.lowerBound() + 1; j <= h.upperBound(); ++j) {
            if (segmentTag(h.at(j)) != QLatin1String("MAN"))
                continue;
            // The MAN moves up to element 1 and the other elements of the outer group follow in
            // their order. From [Null, [Null, MAN], E1, E2] comes [Null, MAN, E1, E2]. Element k
            // is left out because its MAN is already in place.
            SafeArray neu = SafeArray::of({Variant::null(), h.at(j)});
            for (qint32 i = g.lowerBound() + 1; i <= g.upperBound(); ++i)
                if (i != k)
                    neu.append(g.at(i));
            MonatsGruppe = Variant(neu);
            return;
        }
    }
}

// Version 3 shows the care grade but hides txtELS_6 and txtELS_7; version 6 shows the identifier
// grid in place of the three IMG boxes. The first two loops only hide, so a field hidden there is
// not shown again by this method.
void frmAbrechnungsfälle::VersionsfelderEinstellen()
{
    const int v = version();
    for (QWidget* w : QList<QWidget*> {ui->txtNAD_6, ui->cmbPflegegrad, ui->lblMAN_1, ui->txtPflegegrad})
        if (v <= 2)
            w->setVisible(false);
    for (QWidget* w : QList<QWidget*> {ui->txtELS_6, ui->txtELS_7})
        if (v <= 3)
            w->setVisible(false);
    for (QWidget* w : QList<QWidget*> {ui->lbIMG_0, ui->lbIMG_1, ui->lbIMG_2, ui->txtIMG_0, ui->txtIMG_1, ui->txtIMG_2})
        w->setVisible(v <= 5);
    for (QWidget* w : QList<QWidget*> {ui->lbIMG_3, ui->txtIMG_3, ui->grdIMG, ui->cmdIMG_0, ui->cmdIMG_1})
        w->setVisible(v == 6);
}

// ELS fills the columns 0 to 8 and HIL the columns 9 to 17 of the row. Surcharges have their own
// grid and are collected under the row number. They are appended, so ZuschlagListen has to be
// cleared before an Einsatz is drawn again, or they would appear twice.
void frmAbrechnungsfälle::positionZeigen(int zeile, const Variant& gruppe)
{
    platform::ui::Grid* g = ui->grdVerordnungsPositionen;
    const SafeArray& p = gruppe.asArray();
    for (qint32 i = p.lowerBound() + 1; i <= p.upperBound(); ++i) {
        const Variant& e = p.at(i);
        const QString tag = segmentTag(e);
        if (tag == QLatin1String("ELS")) {
            D::GridZelleSetzen(g, 0, zeile, QString::number(zeile));
            // Column 1 joins four elements. cmdVPÜbernehmen_Click cuts the text apart again by
            // position, which fits as long as the first three parts are 2, 2 and 1 characters
            // wide.
            D::GridZelleSetzen(
                g, 1, zeile, ElementText(e, 2) + ElementText(e, 8) + ElementText(e, 9) + ElementText(e, 10));
            for (int s = 2; s <= 8; ++s)
                D::GridZelleSetzen(g, s, zeile, ElementText(e, ElsElement[s]));
        } else if (tag == QLatin1String("HIL")) {
            for (int s = 0; s < 9; ++s)
                D::GridZelleSetzen(g, 9 + s, zeile, ElementText(e, HilElement[s]));
        } else if (tag == QLatin1String("ZUS")) {
            ZuschlagListen[zeile].append(e);
        }
    }
}

// Draws the month header, the Einsatz list and the positions of the Einsatz at place a, counted
// from 1 in key order. It reads MonatsGruppe and the map, not the boxes, so a caller that wants to
// keep header entries has to run EinsatzÜbernehmen first.
void frmAbrechnungsfälle::EinsatzAnzeigen(int a)
{
    VersionsfelderEinstellen();
    positionsGridLeeren();
    zuschlagGridLeeren();
    ZuschlagListen.clear();
    ui->cmbEinsatz->Clear();
    // The selections made below must not run cmbEinsatz_Click in full, which would take over the
    // header and draw everything again.
    FormularBereit = false;

    // The month header.
    if (MonatsGruppe.isArray() && MonatsGruppe.asArray().upperBound() >= 1) {
        // A reference into MonatsGruppe, so that a year added below is stored in the month group
        // itself.
        Variant& man = MonatsGruppe.array()(1);
        ui->txtPflegestufe->setText(ElementText(man, 3));
        D::ComboSchlüsselAuswählen(ui->cmbPflegestufe, ElementText(man, 3));
        QString jahrMonat = ElementText(man, 2);
        // The element holds year and month: 202611 puts 2026 into the box and selects the list
        // entry that begins with 11.
        ui->txtJahr->setText(jahrMonat.left(4));
        if (jahrMonat.size() > 2) {
            const QString monat = jahrMonat.right(2);
            for (int i = 0; i < ui->cmbVerordnungspositionJahr->ListCount(); ++i)
                if (ui->cmbVerordnungspositionJahr->List(i).startsWith(monat + QStringLiteral("; ")))
                    ui->cmbVerordnungspositionJahr->setListIndex(i);
        } else if (man.isArray() && man.asArray().upperBound() >= 2) {
            // Two characters or fewer are a month without a year, and the current year is put in
            // front of it: in 2026 a bare 11 becomes 202611.
            man.array().set(2, Variant(QString::number(QDate::currentDate().year()) + jahrMonat));
        }
        ui->txtPflegeklasse->setText(ElementText(man, 4));
        D::ComboSchlüsselAuswählen(ui->cmbPflegeKlasse, ElementText(man, 4));
        if (version() >= 3) {
            ui->txtPflegegrad->setText(ElementText(man, 5));
            D::ComboSchlüsselAuswählen(ui->cmbPflegegrad, ElementText(man, 5));
        }
    }

    // The Einsatz list in key order.
    for (auto it = m.mESK.cbegin(); it != m.mESK.cend(); ++it) {
        // The map runs in key order, so after this loop the place in the list and in the map
        // agree: place 3 is list index 2.
        const Variant& e = it.value();
        Variant esk = e.isArray() && e.asArray().upperBound() >= 1 ? e.asArray().at(1) : Variant();
        ui->cmbEinsatz->AddItem(ElementText(esk, 2) + QStringLiteral("; ") + ElementText(esk, 3));
    }
    if (ui->cmbEinsatz->ListCount() > 0 && a >= 1 && a <= m.mESK.size()) {
        const Variant einsatz = std::next(m.mESK.cbegin(), a - 1).value();
        const SafeArray& e = einsatz.asArray();
        int zeile = 0;
        for (qint32 i = e.lowerBound() + 1; i <= e.upperBound(); ++i) {
            const Variant& teil = e.at(i);
            if (istGruppe(teil)) {
                // Each subgroup is one position, so grid row n is the n-th group of the Einsatz.
                // positionsGruppe and the delete button count the same way to get from a row back
                // to its group.
                ++zeile;
                if (zeile > 1)
                    ui->grdVerordnungsPositionen->setRows(ui->grdVerordnungsPositionen->Rows() + 1);
                positionZeigen(zeile, teil);
            } else if (segmentTag(teil) == QLatin1String("ESK")) {
                ui->txtDatumESK->setText(ElementText(teil, 2));
                ui->txtUhrzeitESK->setText(ElementText(teil, 3));
            }
        }
        ZuschlägeAnzeigen(1);
        ui->cmbEinsatz->setListIndex(a - 1);
    }
    ui->grdVerordnungsPositionen->setRow(1);
    ui->grdZuAbschlag->setRow(1);
    AktuellerEinsatz = a;
    FormularBereit = true;
    // A change of month reloads the Einsatz list only once this is set again, by the month list
    // losing the focus or by EinsatzÜbernehmen.
    MonatWechselAktiv = false;
}

// A row without surcharges gives an empty list and leaves the blank grid. Otherwise entry i goes
// to row i + 1, so the surcharge row minus 1 is the index into the list.
void frmAbrechnungsfälle::ZuschlägeAnzeigen(int zeile)
{
    zuschlagGridLeeren();
    const QList<Variant> liste = ZuschlagListen.value(zeile);
    for (int i = 0; i < liste.size(); ++i) {
        if (i > 0)
            ui->grdZuAbschlag->setRows(ui->grdZuAbschlag->Rows() + 1);
        D::GridZelleSetzen(ui->grdZuAbschlag, 0, i + 1, QString::number(i + 1));
        for (int s = 1; s <= 10; ++s)
            D::GridZelleSetzen(ui->grdZuAbschlag, s, i + 1, ElementText(liste[i], s + 1));
    }
}

// Writes the month header from the controls into the MAN of MonatsGruppe. Positions are not
// touched, since the buttons store these in the map themselves. Without a current Einsatz or a MAN
// nothing happens.
void frmAbrechnungsfälle::EinsatzÜbernehmen()
{
    if (AktuellerEinsatz == 0 || !MonatsGruppe.isArray() || MonatsGruppe.asArray().upperBound() < 1)
        return;
    ui->cmbVerordnungspositionJahr->setEnabled(false);
    Variant& man = MonatsGruppe.array()(1);
    // Takes the first character alone, so it fits keys of one character: an entry that starts with
    // 3; gives 3. An entry without a semicolon clears the element.
    const auto erstes = [](QComboBox* c) {
        const QString t = c->currentText();
        return t.contains(QLatin1Char(';')) ? t.left(1) : QString();
    };
    SafeArray& s = man.array();
    // Year 2026 and the entry 11; November are stored as 202611. With no month chosen the element
    // keeps its value.
    if (const QString monat = ui->cmbVerordnungspositionJahr->Text(); monat.contains(QLatin1Char(';')))
        s.set(2, Variant(ui->txtJahr->Text() + monat.left(2)));
    if (s.upperBound() >= 3)
        s.set(3, Variant(erstes(ui->cmbPflegestufe)));
    if (s.upperBound() >= 4)
        s.set(4, Variant(erstes(ui->cmbPflegeKlasse)));
    // Elements beyond the segment's upper bound are left alone. The care grade also needs the key
    // 7MAN2, which marks a MAN that has this element.
    if (ElementText(man, 0) == QLatin1String("7MAN2") && s.upperBound() >= 5)
        s.set(5, Variant(erstes(ui->cmbPflegegrad)));
    ui->cmbVerordnungspositionJahr->setEnabled(true);
    MonatWechselAktiv = true;
}

// Builds the case anew as [Null, INV, NAD, IMG …, month group, IAF]. The IAF has to be last,
// because FallZeile reads the amount there. The MAN is copied from MonatsGruppe as it stands, so
// EinsatzÜbernehmen has to run before this.
void frmAbrechnungsfälle::AbrechnungsfallZurückschreiben()
{
    const int v = version();
    const Variant inv = segment(QStringLiteral("7INV2"),
        QStringLiteral("INV"),
        7,
        {{2, ui->txtVersicherungsnummer->Text()}, {4, ui->txtBelegnummer->Text()}});
    QList<std::pair<int, QString>> nadWerte;
    // Box k is NAD element k + 2: txtNAD_0 is element 2 and txtNAD_5 element 7. Element 8 comes
    // from txtNAD_6 and is filled from version 3 on.
    for (int k = 0; k <= 5; ++k)
        nadWerte.append({k + 2, findChild<TextBox*>(QStringLiteral("txtNAD_%1").arg(k))->Text()});
    if (v >= 3)
        nadWerte.append({8, ui->txtNAD_6->Text()});
    const Variant nad
        = segment(v >= 3 ? QStringLiteral("7NAD03") : QStringLiteral("7NAD"), QStringLiteral("NAD"), 8, nadWerte);
    QList<Variant> img;
    if (v == 6) {
        // Row 0 is the header. Rows without an identifier are passed over, so the blank row of an
        // empty grid makes no segment.
        for (int r = 1; r < ui->grdIMG->Rows(); ++r)
            if (const QString id = ui->grdIMG->TextMatrix(r, 1); !id.isEmpty())
                img.append(segment(QStringLiteral("7IMG6"), QStringLiteral("IMG"), 5, {{5, id}}));
    } else {
        // The IMG of the older versions is kept: the first one takes the edited values, the
        // others stay as read (they used to be dropped on every save of the case).
        img = m_imgSegmente;
        const QString jahr = ui->txtIMG_0->Text();
        const QString monat = ui->txtIMG_1->Text();
        const QString ik = ui->txtIMG_2->Text();
        if (!img.isEmpty()) {
            Variant& erstes = img.first();
            SafeArray& a = erstes.array();
            if (a.upperBound() >= 4) {
                a.set(2, Variant(jahr));
                a.set(3, Variant(monat));
                a.set(4, Variant(ik));
            }
        } else if (!(jahr + monat + ik).isEmpty()) {
            // The case had no IMG. One is made only when at least one of the three boxes has text.
            img.append(segment(QStringLiteral("7IMG2"), QStringLiteral("IMG"), 5, {{2, jahr}, {3, monat}, {4, ik}}));
        }
    }
    const Variant iaf = segment(QStringLiteral("7IAF2"),
        QStringLiteral("IAF"),
        6,
        {{2, ui->txtIAF_0->Text()}, {4, ui->txtIAF_1->Text()}, {5, ui->txtIAF_2->Text()}, {6, ui->txtIAF_3->Text()}});
    SafeArray monat = SafeArray::of({Variant::null()});
    if (MonatsGruppe.isArray() && MonatsGruppe.asArray().upperBound() >= 1)
        monat.append(MonatsGruppe.asArray().at(1));
    // The map hands out the Einsätze sorted by day and time, whatever order they were read or
    // added in.
    for (const Variant& einsatz : m.mESK)
        monat.append(einsatz);
    SafeArray fall = SafeArray::of({Variant::null(), inv, nad});
    for (const Variant& i : img)
        fall.append(i);
    fall.append(Variant(monat));
    fall.append(iaf);
    // The list is filled up with bare groups until the index exists: with 2 cases and
    // AktuellerFall 3, one is appended and then replaced by the new case.
    while (m.vFälle.size() < AktuellerFall)
        m.vFälle.append(leereGruppe());
    m.vFälle[AktuellerFall - 1] = Variant(fall);
}

void frmAbrechnungsfälle::cmbEinsatz_Click()
{
    if (!FormularBereit)
        return;
    ui->cmbEinsatz->setEnabled(false);
    ui->cmbVerordnungspositionJahr->setEnabled(false);
    EinsatzÜbernehmen();
    ui->cmbEinsatz->setEnabled(true);
    ui->cmbVerordnungspositionJahr->setEnabled(true);
    // Read before EinsatzAnzeigen, which clears the list.
    const QString text = ui->cmbEinsatz->Text();
    // The list shows 03; 0730 where the map key is 03 - 0730. The place is searched by key and not
    // taken from the list index, because a newly added Einsatz stands at the end of the list but
    // in key order in the map. Without a match platz ends one behind the map, and EinsatzAnzeigen
    // leaves the grids blank.
    const QString schlüssel = QString(text).replace(QStringLiteral("; "), QStringLiteral(" - "));
    int platz = 1;
    for (auto it = m.mESK.cbegin(); it != m.mESK.cend(); ++it, ++platz)
        if (it.key() == schlüssel)
            break;
    AktuellerEinsatz = platz;
    EinsatzAnzeigen(AktuellerEinsatz);
    ui->cmbEinsatz->setFocus();
}

void frmAbrechnungsfälle::cmbMonat_Click()
{
    // The reload empties day and time and fills them again only from an existing Einsatz. The
    // automatic adding below therefore concerns a day and time typed while no reload took place.
    if (D::StartModus != V::Anlegen && MonatWechselAktiv) {
        ui->cmbEinsatz->Clear();
        ui->txtDatumESK->setText(QString());
        ui->txtUhrzeitESK->setText(QString());
        EinsatzAnzeigen(1);
    }
    if (FormularBereit) {
        ui->cmbVerordnungspositionJahr->setVisible(true);
        if (ui->cmbEinsatz->Text().isEmpty() && !ui->txtDatumESK->Text().isEmpty()
            && !ui->txtUhrzeitESK->Text().isEmpty())
            cmdESKHinzufügen_Click();
    }
    if (!ui->cmbVerordnungspositionJahr->isHidden())
        ui->cmbVerordnungspositionJahr->setFocus();
}

void frmAbrechnungsfälle::cmdESKHinzufügen_Click()
{
    // Keeps cmbEinsatz_Click from running while the list is changed here. Each of the four ways
    // out has to set the flag again, or the list would stop reacting to clicks.
    FormularBereit = false;
    const QString tag = ui->txtDatumESK->Text();
    const QString zeit = ui->txtUhrzeitESK->Text();
    if (ui->txtJahr->Text().size() < 4 || ui->cmbVerordnungspositionJahr->ListIndex() < 0) {
        warnen(
            {ui->txtJahr, ui->cmbVerordnungspositionJahr}, QStringLiteral("Sie haben noch keinen gültigen Monatskopf"));
        FormularBereit = true;
        return;
    }
    // The fixed widths keep the text order of the keys equal to the order in time: 03 sorts before
    // 12, while a plain 3 would sort behind it.
    if (tag.size() != 2 || zeit.size() != 4) {
        warnen({ui->txtDatumESK, ui->txtUhrzeitESK},
            QStringLiteral("Zum hinzufügen eine Einsatz muss der Tag zweistellig und die Uhrzeit 4-stellig angegeben "
                           "werden"));
        FormularBereit = true;
        return;
    }
    const QString eintrag = tag + QStringLiteral("; ") + zeit;
    // A day and time that is already listed is selected instead of added. Inserting it again would
    // replace the map entry and drop its positions.
    for (int i = 0; i < ui->cmbEinsatz->ListCount(); ++i)
        if (ui->cmbEinsatz->List(i) == eintrag) {
            ui->cmbEinsatz->setListIndex(i);
            framework::dialog::Meldung(QStringLiteral("Schlüssel bereits vorhanden!"));
            FormularBereit = true;
            return;
        }
    ui->cmbEinsatz->AddItem(eintrag);
    ui->cmbEinsatz->setListIndex(ui->cmbEinsatz->ListCount() - 1);
    m.mESK.insert(tag + QStringLiteral(" - ") + zeit,
        gruppe({segment(QStringLiteral("7ESK"), QStringLiteral("ESK"), 3, {{2, tag}, {3, zeit}})}));
    const bool zwei = version() >= 3;
    QList<std::pair<int, QString>> werte {{2, ui->txtJahr->Text() + comboSchlüssel(ui->cmbVerordnungspositionJahr)},
        {3, comboSchlüssel(ui->cmbPflegestufe)},
        {4, comboSchlüssel(ui->cmbPflegeKlasse)}};
    if (zwei)
        werte.append({5, comboSchlüssel(ui->cmbPflegegrad)});
    const Variant man
        = segment(zwei ? QStringLiteral("7MAN2") : QStringLiteral("7MAN"), QStringLiteral("MAN"), zwei ? 5 : 4, werte);
    // Only element 1 is replaced. Saving takes the Einsätze from the map, so the rest of
    // MonatsGruppe need not be brought up to date here.
    if (MonatsGruppe.isArray() && MonatsGruppe.asArray().upperBound() >= 1)
        MonatsGruppe.array().set(1, man);
    else
        MonatsGruppe = gruppe({man});
    AktuellerEinsatz = ui->cmbEinsatz->ListCount();
    positionsGridLeeren();
    zuschlagGridLeeren();
    ZuschlagListen.clear();
    FormularBereit = true;
}

void frmAbrechnungsfälle::cmdESKLöschen_Click()
{
    const QString schlüssel = einsatzSchlüssel();
    if (!m.mESK.contains(schlüssel))
        return;
    // The header has to be taken over before the redraw below, which fills its controls from
    // MonatsGruppe again.
    EinsatzÜbernehmen();
    m.mESK.remove(schlüssel);
    ui->txtDatumESK->setText(QString());
    ui->txtUhrzeitESK->setText(QString());
    EinsatzAnzeigen(1);
}

// Finds the group of a grid row by counting subgroups alone: in [Null, ESK, P1, P2] row 2 is
// element 3. The result refers into the caller's Variant, so a change reaches the model only when
// the caller inserts that Variant into the map. Without a match the shared empty Variant comes
// back, which callers detect with isArray before they write.
Variant& frmAbrechnungsfälle::positionsGruppe(Variant& einsatz, int zeile)
{
    static Variant keine;
    keine = Variant();
    if (!einsatz.isArray() || zeile < 1)
        return keine;
    int n = 0;
    SafeArray& e = einsatz.array();
    for (qint32 i = e.lowerBound() + 1; i <= e.upperBound(); ++i)
        if (istGruppe(e.at(i)) && ++n == zeile)
            return e(i);
    return keine;
}

void frmAbrechnungsfälle::PositionÄndern()
{
    platform::ui::Grid* g = ui->grdVerordnungsPositionen;
    // Column s goes to txtELS_(s - 1) up to column 8 and to txtHIL_(s - 9) from column 9 on. The
    // row is at least 1, so the header is not copied into the boxes.
    const int r = std::max(1, g->Row());
    for (int s = 1; s <= 8; ++s)
        findChild<TextBox*>(QStringLiteral("txtELS_%1").arg(s - 1))->setText(g->TextMatrix(r, s));
    for (int s = 9; s <= 17; ++s)
        findChild<TextBox*>(QStringLiteral("txtHIL_%1").arg(s - 9))->setText(g->TextMatrix(r, s));
    ui->txtGenehmigungsdatumAnzeige->setText(AnzeigeDatum(ui->txtHIL_4->Text()));
    D::ComboSchlüsselAuswählen(ui->cmbMWST, ui->txtHIL_0->Text());
    D::ComboSchlüsselAuswählen(ui->cmbPflegeHilfs, ui->txtHIL_5->Text());
    ui->cmdVPÜbernehmen->setEnabled(true);
    // The disabled button doubles as the mark that a row is being changed. cmdVPÜbernehmen_Click
    // reads it and enables the button again at its end.
    ui->cmdVPÄndern->setEnabled(false);
}

void frmAbrechnungsfälle::cmdVPÜbernehmen_Click()
{
    if (ui->cmbEinsatz->ListIndex() < 0) {
        warnen({ui->cmbEinsatz}, QStringLiteral("Sie haben keinen Einsatz ausgewählt"));
        return;
    }
    // With neither a service code nor a chosen Tarifkennzeichen there is nothing to take over, and
    // the click is ignored.
    if (ui->txtELS_0->Text().isEmpty() && ui->cmbTarifkennzeichen->currentIndex() <= 0)
        return;
    // A position belongs to an Einsatz: for a day and time without one it would reach the grid
    // only and be lost on saving.
    if (!einsatzVorhanden()) {
        framework::dialog::Meldung(QStringLiteral("Zu Tag und Uhrzeit ist kein Einsatz vorhanden. Bitte fügen Sie "
                                                  "den Einsatz zuerst hinzu!"),
            K::Ausrufezeichen,
            QStringLiteral("Verordnungsposition übernehmen"));
        return;
    }
    // Cut by position: 010325 gives 01 for element 2, 03 for element 8, 2 for element 9 and the
    // rest, 5, for element 10. A shorter text leaves the later parts empty.
    const QString code = ui->txtELS_0->Text();
    const Variant els = segment(QStringLiteral("7ELS2"),
        QStringLiteral("ELS"),
        12,
        {{2, code.left(2)},
            {8, code.mid(2, 2)},
            {9, code.mid(4, 1)},
            {10, code.mid(5)},
            {3, ui->txtELS_1->Text()},
            {5, ui->txtELS_2->Text()},
            {6, ui->txtELS_3->Text()},
            {7, ui->txtELS_4->Text()},
            {4, ui->txtELS_5->Text()},
            {11, ui->txtELS_6->Text()},
            {12, ui->txtELS_7->Text()}});
    platform::ui::Grid* g = ui->grdVerordnungsPositionen;
    const QString schlüssel = einsatzSchlüssel();
    Variant einsatz = m.mESK.value(schlüssel);
    // An enabled change button means that PositionÄndern has not been called for a row, so the
    // boxes hold a new position.
    const bool neu = ui->cmdVPÄndern->isEnabled();
    int zeile = 0;
    if (neu) {
        // After a reset row 1 exists but is blank and takes the first position; later ones get a
        // new row. Rows and groups thus grow together, and zeile finds the appended group again
        // below.
        if (g->TextMatrix(1, 1).isEmpty()) {
            zeile = 1;
        } else {
            g->setRows(g->Rows() + 1);
            zeile = g->Rows() - 1;
        }
        einsatz.array().append(gruppe({els}));
    } else {
        zeile = std::max(1, g->Row());
        // Only element 1, the ELS, is exchanged, so the surcharges of the position stay with it.
        Variant& p = positionsGruppe(einsatz, zeile);
        if (p.isArray())
            p.array().set(1, els);
    }
    for (int s = 1; s <= 8; ++s) {
        auto* t = findChild<TextBox*>(QStringLiteral("txtELS_%1").arg(s - 1));
        D::GridZelleSetzen(g, s, zeile, t->Text());
        t->setText(QString());
    }
    // Both keys come from their lists and have to be in the boxes before the loop below collects
    // the nine HIL values from them.
    ui->txtHIL_0->setText(comboSchlüssel(ui->cmbMWST));
    ui->txtHIL_5->setText(comboSchlüssel(ui->cmbPflegeHilfs));
    ui->cmbMWST->setCurrentIndex(0);
    ui->cmbPflegeHilfs->setCurrentIndex(0);
    QStringList hil;
    for (int s = 9; s <= 17; ++s) {
        auto* t = findChild<TextBox*>(QStringLiteral("txtHIL_%1").arg(s - 9));
        hil << t->Text();
        D::GridZelleSetzen(g, s, zeile, t->Text());
        t->setText(QString());
    }
    ui->txtGenehmigungsdatumAnzeige->setText(QString());
    bool hilGefüllt = false;
    for (const QString& h : hil)
        hilGefüllt = hilGefüllt || !h.trimmed().isEmpty();
    // Looked up by row for new and changed positions alike. The group is copied without its HIL,
    // and a new HIL is put at the end if one of the nine fields has text.
    Variant& p = positionsGruppe(einsatz, zeile);
    if (p.isArray()) {
        SafeArray alt = p.asArray();
        SafeArray neuGruppe = SafeArray::of({Variant::null()});
        for (qint32 i = alt.lowerBound() + 1; i <= alt.upperBound(); ++i)
            if (segmentTag(alt.at(i)) != QLatin1String("HIL"))
                neuGruppe.append(alt.at(i));
        // Emptied HIL fields remove the nursing aid; the old one used to stay in the message.
        if (hilGefüllt) {
            QList<std::pair<int, QString>> werte;
            for (int k = 0; k < 9; ++k)
                werte.append({HilElement[k], hil[k]});
            neuGruppe.append(segment(QStringLiteral("7HIL2"), QStringLiteral("HIL"), 13, werte));
        }
        p = Variant(neuGruppe);
    }
    // einsatz is a working copy. Without this insert the grid would show the position, but saving,
    // which reads the map, would not write it.
    m.mESK.insert(schlüssel, einsatz);
    EinsatzÜbernehmen();
    g->setEnabled(true);
    ui->cmdVPÄndern->setEnabled(true);
}

void frmAbrechnungsfälle::cmdVPLöschen_Click()
{
    QList<TextBox*> felder;
    for (int i = 0; i <= 5; ++i)
        felder << findChild<TextBox*>(QStringLiteral("txtELS_%1").arg(i));
    for (int i = 0; i <= 9; ++i)
        felder << findChild<TextBox*>(QStringLiteral("txtZUS_%1").arg(i));
    for (int i = 0; i <= 8; ++i)
        felder << findChild<TextBox*>(QStringLiteral("txtHIL_%1").arg(i));
    // Text left in these boxes blocks the deletion. Deleting moves the rows up, and a change still
    // open could then be taken over into a different position.
    for (TextBox* t : felder)
        if (t && !t->Text().isEmpty()) {
            framework::dialog::Meldung(QStringLiteral("Sie haben noch einen Eintrag im Änderungszugriff!"),
                K::Kritisch,
                QStringLiteral("Verordnungsposition löschen"));
            return;
        }
    platform::ui::Grid* g = ui->grdVerordnungsPositionen;
    const QString schlüssel = einsatzSchlüssel();
    Variant einsatz = m.mESK.value(schlüssel);
    const bool vorhanden = einsatz.isArray() && einsatz.asArray().upperBound() >= 1;
    // Two rows are the header and the last position. The grid is reset instead of losing the row,
    // so that the blank data row remains, and the Einsatz stays in the map with its ESK alone.
    if (g->Rows() <= 2) {
        positionsGridLeeren();
        zuschlagGridLeeren();
        ZuschlagListen.clear();
        if (vorhanden)
            m.mESK.insert(schlüssel, gruppe({einsatz.asArray().at(1)}));
    } else {
        const int r = std::max(1, g->Row());
        // The surcharge lists are keyed by row, so those behind the deleted row move up by one:
        // deleting row 2 of 4 turns the keys 1, 3, 4 into 1, 2, 3.
        QMap<int, QList<Variant>> neu;
        for (auto it = ZuschlagListen.cbegin(); it != ZuschlagListen.cend(); ++it)
            if (it.key() < r)
                neu.insert(it.key(), it.value());
            else if (it.key() > r)
                neu.insert(it.key() - 1, it.value());
        ZuschlagListen = neu;
        if (vorhanden) {
            const SafeArray& alt = einsatz.asArray();
            SafeArray rest = SafeArray::of({Variant::null()});
            int n = 0;
            for (qint32 i = alt.lowerBound() + 1; i <= alt.upperBound(); ++i) {
                // n advances for groups alone, since && does not reach the increment for the ESK.
                // The r-th group is the one shown in row r.
                if (istGruppe(alt.at(i)) && ++n == r)
                    continue;
                rest.append(alt.at(i));
            }
            m.mESK.insert(schlüssel, Variant(rest));
        }
        g->RemoveItem(r);
        zuschlagGridLeeren();
    }
    EinsatzÜbernehmen();
}

// Pairs each list with the box that holds its key. The double click uses the pairs to select
// entries from the boxes, the take-over button to write the keys back. Boxes 3, 7 and 8 have no
// list and are typed.
QList<std::pair<QComboBox*, TextBox*>> frmAbrechnungsfälle::zuschlagListen() const
{
    return {{ui->cmbTarifkennzeichen, ui->txtZUS_0},
        {ui->cmbZuschlagsart, ui->txtZUS_1},
        {ui->cmbZuschlag, ui->txtZUS_2},
        {ui->cmbZuordnung, ui->txtZUS_4},
        {ui->cmbBerechnung, ui->txtZUS_5},
        {ui->cmbZuAbschlag, ui->txtZUS_6},
        {ui->cmbEnde, ui->txtZUS_9}};
}

void frmAbrechnungsfälle::grdZuAbschlag_DblClick()
{
    // Makes the next take-over replace the selected row instead of adding one;
    // cmdZuAbschlagÜbernehmen_Click resets it at its end.
    ZuschlagÄndern = true;
    platform::ui::Grid* g = ui->grdZuAbschlag;
    const int r = std::max(1, g->Row());
    for (int s = 1; s <= 10; ++s)
        findChild<TextBox*>(QStringLiteral("txtZUS_%1").arg(s - 1))->setText(g->TextMatrix(r, s));
    for (const auto& [c, t] : zuschlagListen())
        D::ComboSchlüsselAuswählen(c, t->Text());
}

void frmAbrechnungsfälle::cmdZuAbschlagÜbernehmen_Click()
{
    platform::ui::Grid* vp = ui->grdVerordnungsPositionen;
    const int r = vp->Row();
    // A surcharge belongs to a position. A blank first row means that the Einsatz shows none yet.
    if (r < 1 || (r == 1 && vp->TextMatrix(1, 1).isEmpty())) {
        warnen({vp}, QStringLiteral("Es ist keine Zeile ausgewählt"));
        return;
    }
    platform::ui::Grid* g = ui->grdZuAbschlag;
    int ziel = 0;
    if (ZuschlagÄndern) {
        ziel = std::max(1, g->Row());
    } else if (g->TextMatrix(1, 1).isEmpty()) {
        ziel = 1;
    } else {
        g->setRows(g->Rows() + 1);
        ziel = g->Rows() - 1;
    }
    for (const auto& [c, t] : zuschlagListen()) {
        // A list on its first entry does not overwrite the box, so a value that the double click
        // put there or that was typed is kept.
        if (c->currentIndex() > 0)
            t->setText(comboSchlüssel(c));
        c->setCurrentIndex(0);
    }
    for (int s = 1; s <= 10; ++s) {
        auto* t = findChild<TextBox*>(QStringLiteral("txtZUS_%1").arg(s - 1));
        D::GridZelleSetzen(g, s, ziel, t->Text());
        t->setText(QString());
    }
    // The whole list is read back from the grid and not just the changed row. The surcharge list
    // and the map entry then get the same segments, and blank rows give none.
    QList<Variant> zus;
    for (int z = 1; z < g->Rows(); ++z) {
        QList<std::pair<int, QString>> werte;
        bool gefüllt = false;
        for (int s = 1; s <= 10; ++s) {
            werte.append({s + 1, g->TextMatrix(z, s)});
            gefüllt = gefüllt || !g->TextMatrix(z, s).trimmed().isEmpty();
        }
        if (gefüllt)
            zus.append(segment(QStringLiteral("7ZUS2"), QStringLiteral("ZUS"), 11, werte));
    }
    ZuschlagListen[r] = zus;
    const QString schlüssel = einsatzSchlüssel();
    Variant einsatz = m.mESK.value(schlüssel);
    Variant& p = positionsGruppe(einsatz, r);
    // The group is rebuilt in the order ELS, surcharges, nursing aid. The old ZUS segments are
    // left out, because zus already holds those that are still in the grid.
    if (p.isArray() && p.asArray().upperBound() >= 1) {
        const SafeArray alt = p.asArray();
        SafeArray neu = SafeArray::of({Variant::null(), alt.at(1)});
        for (const Variant& z : zus)
            neu.append(z);
        for (qint32 i = alt.lowerBound() + 2; i <= alt.upperBound(); ++i)
            if (segmentTag(alt.at(i)) == QLatin1String("HIL"))
                neu.append(alt.at(i));
        p = Variant(neu);
        m.mESK.insert(schlüssel, einsatz);
    }
    ZuschlagÄndern = false;
}

void frmAbrechnungsfälle::cmdZuAbschlagLöschen_Click()
{
    platform::ui::Grid* g = ui->grdZuAbschlag;
    const int k = std::max(1, g->Row());
    if (g->Rows() <= 2)
        zuschlagGridLeeren();
    else
        g->RemoveItem(k);
    const int r = std::max(1, ui->grdVerordnungsPositionen->Row());
    // On a blank grid k is still 1 while the list may be empty, so the size is checked before
    // removing.
    if (ZuschlagListen.contains(r) && k <= ZuschlagListen[r].size())
        ZuschlagListen[r].removeAt(k - 1);
    const QString schlüssel = einsatzSchlüssel();
    Variant einsatz = m.mESK.value(schlüssel);
    Variant& p = positionsGruppe(einsatz, r);
    if (!p.isArray())
        return;
    const SafeArray alt = p.asArray();
    SafeArray neu = SafeArray::of({Variant::null()});
    int n = 0;
    for (qint32 i = alt.lowerBound() + 1; i <= alt.upperBound(); ++i) {
        // Only surcharges are counted: in [Null, ELS, ZUS, ZUS, HIL] with k = 2 the second ZUS is
        // left out, and ELS and HIL stay.
        if (segmentTag(alt.at(i)) == QLatin1String("ZUS") && ++n == k)
            continue;
        neu.append(alt.at(i));
    }
    p = Variant(neu);
    m.mESK.insert(schlüssel, einsatz);
}

void frmAbrechnungsfälle::grdIMG_DblClick()
{
    const int r = ui->grdIMG->Row();
    if (!ui->fraIMG->isEnabled() || r < 1 || ui->grdIMG->TextMatrix(r, 1).isEmpty())
        return;
    // The caption is also the state: cmdIMG_Click compares it with this very text to tell a change
    // from a new entry, so both places have to agree. A closed case has fraIMG disabled and never
    // gets here.
    ui->cmdIMG_1->setCaption(QStringLiteral("Ändern"));
    ui->txtIMG_3->setText(ui->grdIMG->TextMatrix(r, 1));
}

// Index 1 takes the box over into the grid, index 0 deletes the selected row. Both work on the
// grid alone; the identifiers become IMG segments when AbrechnungsfallZurückschreiben reads the
// rows.
void frmAbrechnungsfälle::cmdIMG_Click(int index)
{
    platform::ui::Grid* g = ui->grdIMG;
    if (index == 1) {
        if (ui->cmdIMG_1->Caption() == QStringLiteral("Ändern")) {
            D::GridZelleSetzen(g, 1, std::max(1, g->Row()), ui->txtIMG_3->Text());
        } else if (g->Rows() > 2 || !g->TextMatrix(1, 1).isEmpty()) {
            g->setRows(g->Rows() + 1);
            D::GridZelleSetzen(g, 0, g->Rows() - 1, QString::number(g->Rows() - 1));
            D::GridZelleSetzen(g, 1, g->Rows() - 1, ui->txtIMG_3->Text());
        } else {
            D::GridZelleSetzen(g, 0, 1, QStringLiteral("1"));
            D::GridZelleSetzen(g, 1, 1, ui->txtIMG_3->Text());
        }
        ui->txtIMG_3->setText(QString());
        ui->cmdIMG_1->setCaption(QStringLiteral("Übernehmen"));
        return;
    }
    if (g->Rows() <= 2) {
        identGridLeeren();
        return;
    }
    // The grid is filled again from the remaining identifiers, so that the numbers in column 0
    // have no gap: without row 2 the rows 1, 2, 3 become 1, 2.
    QStringList rest;
    const int r = std::max(1, g->Row());
    for (int z = 1; z < g->Rows(); ++z)
        if (z != r)
            rest << g->TextMatrix(z, 1);
    identGridLeeren();
    for (int i = 0; i < rest.size(); ++i) {
        if (i > 0)
            g->setRows(g->Rows() + 1);
        D::GridZelleSetzen(g, 0, i + 1, QString::number(i + 1));
        D::GridZelleSetzen(g, 1, i + 1, rest[i]);
    }
    ui->cmdIMG_1->setCaption(QStringLiteral("Übernehmen"));
}

void frmAbrechnungsfälle::cmdSpeichern_Click()
{
    // The header goes into MonatsGruppe first, because the write-back takes the MAN from there.
    EinsatzÜbernehmen();
    AbrechnungsfallZurückschreiben();
    m_haupt->show();
    // With WA_DeleteOnClose Qt deletes the form later through the event loop, so m_haupt can still
    // be used in the next line, which shows the stored case in the main form's grid.
    close();
    m_haupt->AbrechnungsFälleGridFüllen();
}

void frmAbrechnungsfälle::cmdBeenden_Click()
{
    // Closes without the write-back, so the case list of the model does not receive the edits. The
    // Einsatz map is rebuilt by the next load.
    close();
}

void frmAbrechnungsfälle::Form_Unload(int&)
{
    m_geschlossen = true;
    m_haupt->fallFormGeschlossen();
}

std::pair<int, QList<QWidget*>> frmAbrechnungsfälle::SteuerElemente(const QString& tag) const
{
    // The first value is 1 for ELS, 0 for the other tags listed and -1 with an empty list for a
    // tag that is not. The ESK list contains null entries, so a user of the result has to test
    // each pointer.
    if (tag == QLatin1String("INV"))
        return {0, {ui->txtVersicherungsnummer, ui->txtBelegnummer}};
    if (tag == QLatin1String("MAN"))
        return {0, {ui->txtJahr, ui->txtPflegestufe, ui->cmbPflegeKlasse, ui->cmbPflegegrad}};
    if (tag == QLatin1String("ESK"))
        return {0, {ui->txtDatumESK, nullptr, ui->txtUhrzeitESK, nullptr, ui->cmbEinsatz}};
    if (tag == QLatin1String("NAD"))
        return {0, {ui->txtNAD_0, ui->txtNAD_1, ui->txtNAD_2, ui->txtNAD_3, ui->txtNAD_6, ui->txtNAD_4, ui->txtNAD_5}};
    if (tag == QLatin1String("IAF"))
        return {0, {ui->txtIAF_0, ui->txtIAF_1, ui->txtIAF_2}};
    if (tag == QLatin1String("ELS"))
        return {1, {ui->txtELS_0, ui->txtELS_1, ui->txtELS_2, ui->txtELS_3, ui->txtELS_4, ui->txtELS_5, ui->txtELS_6}};
    return {-1, {}};
}

} // namespace pflege
