// SPDX-License-Identifier: GPL-3.0-or-later
#include "nachricht_form.h"

#include "ui_nachricht_form.h"

#include "framework/dialog/dialog_start.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/dokumentation.h"
#include "framework/message/mainform/nachrichten_form_handler.h"
#include "framework/message/pruef_fehler.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"

#include <QAction>
#include <QDateTime>
#include <QMenu>

namespace messagetest
{

using framework::message::FeldEintrag;
using platform::automation::SafeArray;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace N = framework::message::KALVORITesDialogNachricht;
namespace Doku = framework::message::DokumentationDialogNachricht;
namespace H = framework::message::frmDialogNachricht;
using framework::dialog::Meldung;

namespace
{
/// The field map of the admission segment "6FKT5".
QList<FeldEintrag> feldkarte()
{
    // Elements 0 and 1 of a segment hold its key and tag, so the data elements start at 2. An
    // index of 0 or more picks a member of a control array (txtFKT 0 and 1); -1 marks a control
    // that stands alone.
    auto zeile = [](const char* name, int index, int element, bool pflicht, const char* bezeichnung) {
        FeldEintrag e;
        e.steuerelement = QString::fromUtf8(name);
        e.index = index;
        e.segment = QStringLiteral("6FKT5");
        e.tag = QStringLiteral("FKT");
        e.element = element;
        e.pflicht = pflicht;
        e.registerSeite = 0;
        e.bezeichnung = QString::fromUtf8(bezeichnung);
        return e;
    };
    // Only the combo box has a key directory, so its entry is completed outside the helper and
    // then put into its place in the list.
    FeldEintrag kombi = zeile("comFKT", -1, 4, false, "Fachabteilung");
    kombi.schlüsselVerzeichnis = QStringLiteral("Fachabteilung");
    return {zeile("txtFKT", 0, 2, true, "Aufnahmetag"),
        zeile("txtFKT", 1, 3, false, "Aufnahmegrund"),
        kombi,
        zeile("chkFKT", -1, 5, false, "Wiederaufnahme")};
}
} // namespace

// The map receives the form before setupUi has created the controls, so at that moment it can hold
// the entries but not reach the controls they name. The connections use the form as context
// object, so Qt drops them when it is destroyed.
NachrichtForm::NachrichtForm(QWidget* parent)
    : Form(parent)
    , ui(std::make_unique<Ui::frmNachrichtDialog>())
    , karte(this, feldkarte())
    , markiert(SafeArray::of({Variant()}))
{
    ui->setupUi(this);
    ui->comFKT->AddItem(QStringLiteral("0100 Innere Medizin"));
    ui->comFKT->AddItem(QStringLiteral("1500 Chirurgie"));
    // The framework gets a plain pointer to a member of this form; the destructor has to take it
    // back.
    framework::message::NachrichtenModulSetzen(&modul);
    connect(ui->cmdSuchen, &platform::ui::CommandButton::Click, this, [] { V::SucheAusführen(); });
    connect(ui->comKennung, &platform::ui::ComboBox::Click, this, [this] { comKennung_Click(); });
    connect(ui->cmdNeu, &platform::ui::CommandButton::Click, this, [] { V::AktionAusführen(); });
    connect(ui->cmdSchließen, &platform::ui::CommandButton::Click, this, [] { V::DialogSchließen(); });
    connect(ui->ToolObjekt, &platform::ui::Toolbar::ButtonClick, this, [](platform::ui::ToolbarButton* knopf) {
        // These three buttons need a message whose status still allows changes; otherwise the
        // click ends here without a message. Other keys skip this test.
        if ((knopf->Key() == QStringLiteral("Prüfen") || knopf->Key() == QStringLiteral("FachPrüfen")
                || knopf->Key() == QStringLiteral("Ändern"))
            && !N::NachrichtÄnderbar(N::Kopf.NachrichtStatus))
            return;
        // Printing ends here, so the general dispatch by key does not see this button.
        if (knopf->Key() == QLatin1String("Drucken")) {
            N::NachrichtenformulareDrucken();
            return;
        }
        V::AktionNachSchlüssel(knopf->Key());
    });
    connect(ui->mnuObjektAnlegen, &QAction::triggered, this, [] {
        // The mode is set first, so the data of the new message are made with the dialog already
        // in create mode.
        V::ModusAnlegenSetzen();
        N::DatenNeueNachricht();
    });
    connect(ui->mnuObjektÄndern, &QAction::triggered, this, [] {
        if (N::NachrichtÄnderbar(N::Kopf.NachrichtStatus))
            V::ModusÄndernSetzen();
    });
    connect(ui->mnuObjektLöschen, &QAction::triggered, this, [] { V::ModusLöschenSetzen(); });
    connect(ui->mnuObjektDrucken, &QAction::triggered, this, [] { N::NachrichtenformulareDrucken(); });
    connect(ui->mnuBearbeitenRückgängig, &QAction::triggered, this, [] {
        // The mode is read after the discard: only a dialog that is in change mode then gets its
        // status set again, as ObjektÖffnen does on opening.
        V::ÄnderungenVerwerfen();
        if (V::Bearbeitungsmodus == V::Ändern)
            N::StatusVerändertSetzen();
    });
    connect(ui->mnuPrüfen, &QAction::triggered, this, [this] {
        // The mandatory-field check is handed over as a callable and not run here. The override
        // item below differs only in its flag, true instead of false.
        H::PrüfenMenü(markiert, ui->grdFehlerKK, false, [this] { return PflichtfelderPrüfen(); });
    });
    connect(ui->mnuPrüfungÜbergehen, &QAction::triggered, this, [this] {
        H::PrüfenMenü(markiert, ui->grdFehlerKK, true, [this] { return PflichtfelderPrüfen(); });
    });
    connect(ui->mnuFachverfahren, &QAction::triggered, this, [] {
        bool still = false;
        N::FachverfahrenAusführen(N::Kopf.Segmente, still);
    });
    connect(ui->mnuStatusAnzeige, &QAction::triggered, this, [] { N::SteuerungsinformationenUmschalten(); });
    connect(ui->cmdStatusAnzeigeSchliessen, &platform::ui::CommandButton::Click, this, [] {
        // There is no separate close call: the button runs the same toggle as the menu item.
        N::SteuerungsinformationenUmschalten();
    });
    connect(ui->chkTestnachricht, &platform::ui::CheckBox::Click, this, [this] {
        N::TestFarbeSetzen(ui->chkTestnachricht);
    });
    connect(ui->grdFehler, &platform::ui::Grid::DblClick, this, [this] {
        H::FehlerGridDoppelklick(markiert, ui->grdFehler, ui->sstBenutzer);
    });
    connect(ui->grdFehlerKK, &platform::ui::Grid::DblClick, this, [this] {
        H::FehlerGridKKDoppelklick(markiert, ui->grdFehlerKK, ui->sstBenutzer);
    });
    // The row editor of the repeating segment: a double click loads the row.
    connect(ui->grdBES, &platform::ui::Grid::DblClick, this, [this] {
        // Columns 1 and 2 carry the segment's elements 2 and 3; column 0 is just the row number.
        // The boxes receive a copy, while FormfelderAuslesen reads the grid.
        const int zeile = ui->grdBES->Row();
        ui->txtBES_0->setText(ui->grdBES->TextMatrix(zeile, 1));
        ui->txtBES_1->setText(ui->grdBES->TextMatrix(zeile, 2));
    });
    connect(ui->cmdRoutingÖffnen, &platform::ui::CommandButton::Click, this, [this] { cmdRoutingÖffnen_Click(); });
    connect(ui->mnuWartung, &QMenu::aboutToShow, this, [] { Doku::AbweichungMarkieren(); });
    // The actions are looked up by object name, mnuEditiere_0 to mnuEditiere_9, and a number
    // without an action is skipped. Capturing i by value gives each action its own number; a
    // reference would dangle after the loop.
    for (int i = 0; i <= 9; ++i)
        if (auto* punkt = findChild<QAction*>(QStringLiteral("mnuEditiere_") + QString::number(i)))
            connect(punkt, &QAction::triggered, this, [i] { Doku::TextansichtZeigen(i); });
    connect(ui->sstBenutzer, &platform::ui::TabControl::Click, this, [](int) {
        N::ZusatzinformationenLaden(N::GebundeneNachrichten);
    });
    connect(ui->grdDateien, &platform::ui::Grid::Click, this, [this] {
        N::GebundeneTexteAnzeigen(N::VersandEinheitenKopie, ui->grdDateien->Row());
    });
    connect(ui->grdDateien, &platform::ui::Grid::DblClick, this, [this] { N::DateiDialogÖffnen(ui->grdDateien); });
    connect(ui->cmdGebundeneTexteDrucken, &platform::ui::CommandButton::Click, this, [this] {
        const int zeile = ui->grdDateien->Row();
        // The grid row serves directly as the array index, so it is compared with the upper bound
        // first: with a bound of 2, row 3 prints nothing. The array test comes before it because
        // asArray needs an array.
        if (N::VersandEinheitenKopie.isArray() && zeile <= N::VersandEinheitenKopie.asArray().upperBound())
            N::GebundeneTexteAusgeben(N::VersandEinheitenKopie.asArray().at(zeile));
    });
}

// Defined here because the unique_ptr needs the complete Ui class to delete it, and the header
// only declares that class.
NachrichtForm::~NachrichtForm()
{
    // The body runs before the members are destroyed, so the framework lets go of modul while it
    // still exists.
    framework::message::NachrichtenModulSetzen(nullptr);
}

void NachrichtForm::Form_Load()
{
    V::DialogLaden(*this);
}

void NachrichtForm::Form_QueryUnload(int& cancel, int)
{
    // The answer passes through a 16-bit local because an int cannot be bound to a 16-bit
    // reference.
    qint16 abbrechen = 0;
    V::DialogEntladen(abbrechen);
    cancel = abbrechen;
}

void NachrichtForm::ObjektDialogStarten()
{
    // The variant number is derived from the code, so the code is set first, and all three values
    // stand before DialogEinrichten runs.
    N::EigeneNachrichtenKennung = QStringLiteral("AUFN");
    N::EigeneNachrichtenTypVariante = N::NachrichtenTypVarianteNummer(N::EigeneNachrichtenKennung);
    N::GeprüfteVariante = N::EigeneNachrichtenKennung;
    N::DialogEinrichten();
}

void NachrichtForm::ListeAuswählbarerObjekteÖffnen(const QString& sVorgabe)
{
    N::NachrichtenÖffnen(Variant(sVorgabe));
}

bool NachrichtForm::ObjektLöschenMeldung()
{
    return N::LöschenBestätigen();
}

bool NachrichtForm::ObjektNichtSpeichernMeldung()
{
    return N::VerwerfenBestätigen();
}

void NachrichtForm::KeinObjektMeldung()
{
    H::KeinObjektMeldung(msObjekt());
}

void NachrichtForm::ObjektInitialisieren()
{
    karte.leeren();
    // One row means the heading alone; FormfelderFüllen appends data from row 1 on.
    ui->grdBES->setRows(1);
    ui->grdBES->setCols(3);
    ui->grdBES->setTextMatrix(0, 1, QStringLiteral("Befund"));
    ui->grdBES->setTextMatrix(0, 2, QStringLiteral("Art"));
    ui->grdBES->setFixedRows(1);
    ui->grdBES->setFixedCols(1);
    ui->txtBES_0->setText(QString());
    ui->txtBES_1->setText(QString());
    // Unlike the grid above, this one keeps an empty row under its heading, which the loop blanks
    // while it writes the headings.
    ui->grdFehlerKK->setRows(2);
    ui->grdFehlerKK->setCols(3);
    ui->grdFehlerKK->setFixedRows(1);
    ui->grdFehlerKK->setFixedCols(0);
    for (int c = 0; c < 3; ++c) {
        ui->grdFehlerKK->setTextMatrix(
            0, c, QStringList {QStringLiteral("Typ"), QStringLiteral("Pos."), QStringLiteral("Feld")}[c]);
        ui->grdFehlerKK->setTextMatrix(1, c, QString());
    }
    N::ZusatzinformationenGeladen = false;
    N::DateienGridInitialisieren(ui->grdDateien);
    modul.FehlerGridInitialisieren(ui->grdFehler);
    // Back to the constructor's single empty element, so that no earlier content is carried into
    // the next object.
    markiert = Variant(SafeArray::of({Variant()}));
}

void NachrichtForm::ObjektÖffnen()
{
    karte.sperren(false, N::EigeneNachrichtenKennung);
    N::StatusVerändertSetzen();
}

void NachrichtForm::ObjektSchließen()
{
    karte.sperren(true, N::EigeneNachrichtenKennung);
}

bool NachrichtForm::ObjektLöschen()
{
    return H::ObjektLöschen();
}

void NachrichtForm::ObjektLesen()
{
    // The selected entry names the message (check and save puts a new number there).
    qint32 nummer = ui->comKennung->ListIndex() >= 0 ? ui->comKennung->ItemData(ui->comKennung->ListIndex()) : 0;
    // No selection gives 0, and an entry may have no positive number; in both cases the number
    // comes from the dialog object.
    if (nummer <= 0)
        nummer = platform::automation::toLong(
            platform::automation::getProperty(D::DialogObjekt, QStringLiteral("Nummer")));
    N::KopfLesen(D::DialogObjekt, nummer);
    // The handlers of grdDateien index this variable and not the header, so it is renewed with
    // each read; otherwise they would work on the previous message.
    N::VersandEinheitenKopie = N::Kopf.VersandEinheiten;
    if (N::StartNachrichtNummer > 0) {
        N::StartFallNr = N::Kopf.FallNr;
        N::StartFallNrKK = N::Kopf.FallNrKK;
    }
    // The documentation code is called on both sides of the filling: first with the header read
    // but the fields not yet filled, then with the fields in place.
    Doku::DokumentationNachLesen();
    FormfelderFüllen(N::Kopf.Segmente);
    Doku::DokumentationNachFüllen();
    ui->chkTestnachricht->setValue(N::Kopf.TestNachricht ? 1 : 0);
    N::StatusAnzeigeFüllen(ui->grdFehlerKK);
    N::KopfAnzeigen();
    Doku::BindungenLaden();
}

void NachrichtForm::ObjektSchreiben(bool anlegen)
{
    // The header's segments are replaced as a whole by what the form yields, so this has to happen
    // before KopfSchreiben.
    N::Kopf.Segmente = FormfelderAuslesen();
    N::Kopf.Benutzer = platform::automation::toText(
        platform::automation::getProperty(D::Sitzung, QStringLiteral("BenutzerKennung")));
    // An OA date counts days from 30 December 1899 with the time as the fraction, so 1.5 is noon
    // on 31 December 1899.
    N::Kopf.Manipuliert = Variant::date(platform::automation::toOADate(QDateTime::currentDateTime()));
    N::Kopf.TestNachricht = ui->chkTestnachricht->Value() == 1;
    if (anlegen) {
        // Number and type variant are assigned only when creating; an existing message keeps those
        // already in the header.
        N::Kopf.Nummer = platform::automation::toLong(
            platform::automation::getProperty(D::DialogObjekt, QStringLiteral("Nummer")));
        N::Kopf.NachrichtenTypVariante = N::EigeneNachrichtenTypVariante;
        // An origin already set is kept. The default is the side that TestNachrichtenModul returns
        // for codes beginning with AUFN.
        if (N::Kopf.Herkunft.isEmpty())
            N::Kopf.Herkunft = QStringLiteral("KH");
    }
    Doku::DokumentationBeimSchreiben();
    N::KopfSchreiben(D::DialogObjekt);
}

void NachrichtForm::ObjektPrüfenExtern(bool bPrüfungÜbergehen, bool bFachverfahren)
{
    H::ObjektPrüfenExtern(markiert, ui->grdFehlerKK, bPrüfungÜbergehen, bFachverfahren);
}

void NachrichtForm::cmdRoutingÖffnen_Click()
{
    N::RoutingRahmenUmschalten();
}

void NachrichtForm::RoutingAnzeigen()
{
    H::RoutingErmitteln(N::GesetzesVorlageNummer(QStringLiteral("§301 Abs 1 SGB V")),
        ui->txtAbsenderIK->Text(),
        ui->txtEmpfängerIK->Text(),
        N::Kopf.FallNrKK);
}

bool NachrichtForm::PflichtfelderPrüfen()
{
    // Only the first gap is reported, by its label: with txtFKT 0 empty the message names
    // "Aufnahmetag".
    const QList<FeldEintrag> fehlend = karte.fehlendePflichtfelder(N::EigeneNachrichtenKennung);
    if (fehlend.isEmpty())
        return true;
    H::PflichtfeldMeldung(fehlend.first().bezeichnung);
    return false;
}

Variant NachrichtForm::SteuerElementeSegment(const QString& sSegm)
{
    // The repeating segment is not in the field map, so its controls are listed by hand: a leading
    // pair, the grid, then the boxes in element order. The name matches in either case, "bes" as
    // well as "BES".
    if (sSegm.compare(QLatin1String("BES"), Qt::CaseInsensitive) == 0)
        return Variant(SafeArray::of({Variant(SafeArray::of({Variant::null(), Variant(0)})),
            framework::message::Steuerelement(ui->grdBES),
            framework::message::Steuerelement(ui->txtBES_0),
            framework::message::Steuerelement(ui->txtBES_1)}));
    return karte.steuerElementeSegment(sSegm, N::EigeneNachrichtenKennung);
}

void NachrichtForm::FormfelderFüllen(const Variant& mvSegmente)
{
    karte.füllen(mvSegmente, N::EigeneNachrichtenKennung);
    // Cleared before the array test, so a message without segments leaves no rows of the previous
    // one.
    ui->grdBES->setRows(1);
    if (!mvSegmente.isArray())
        return;
    const SafeArray& s = mvSegmente.asArray();
    // Segments start at index 1; slot 0 of the array is not one of them.
    for (qint32 i = 1; i <= s.upperBound(); ++i) {
        const Variant& seg = s.at(i);
        if (!seg.isArray() || framework::message::ElementText(seg, 0) != QLatin1String("6BES5"))
            continue;
        // The old row count is the index of the new row: with only the heading present it is 1,
        // the grid grows to 2 rows, and row 1 gets the number "1".
        const int zeile = ui->grdBES->Rows();
        ui->grdBES->setRows(zeile + 1);
        ui->grdBES->setTextMatrix(zeile, 0, QString::number(zeile));
        ui->grdBES->setTextMatrix(zeile, 1, framework::message::ElementText(seg, 2));
        ui->grdBES->setTextMatrix(zeile, 2, framework::message::ElementText(seg, 3));
    }
}

Variant NachrichtForm::FormfelderAuslesen()
{
    Variant segmente = karte.auslesen(N::EigeneNachrichtenKennung);
    // The reverse of FormfelderFüllen: each row below the heading becomes one segment, appended
    // after those of the map. In the value triples the last number is the element position, so
    // column 1 returns to element 2 and column 2 to element 3.
    for (int zeile = 1; zeile < ui->grdBES->Rows(); ++zeile)
        segmente.array().append(N::SegmentAusPositionen(Variant(SafeArray::of(
            {Variant(SafeArray::of({Variant(QStringLiteral("BES")), Variant(QStringLiteral("6BES5")), Variant(7)})),
                Variant(SafeArray::of({Variant::missing(), Variant(ui->grdBES->TextMatrix(zeile, 1)), Variant(2)})),
                Variant(
                    SafeArray::of({Variant::missing(), Variant(ui->grdBES->TextMatrix(zeile, 2)), Variant(3)}))}))));
    return segmente;
}

} // namespace messagetest
