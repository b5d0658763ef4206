// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/rehabilitation/rehab_xml/tests/frm_reha_test.h"

#include "dialogs/rehabilitation/rehab_xml/rehax_intern.h"
#include "framework/dialog/listen.h"
#include "framework/message/dialog_nachricht.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/control_array.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/frame.h"
#include "platform/ui/grid.h"
#include "platform/ui/label.h"
#include "platform/ui/option_button.h"
#include "platform/ui/rich_text_box.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/tab_control.h"
#include "platform/ui/text_box.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace rehatest
{

using platform::automation::SafeArray;
namespace N = framework::message::KALVORITesDialogNachricht;

namespace
{

// Creates a control as a child of `eltern`, names it and puts it in the given cell of the grid
// layout. A negative index keeps the plain name. From 0 on, the control is an array element and
// gets the name `arrayElementName` builds, by which `steuerelement` finds it later. Qt's parent
// owns the control, so the returned pointer must not be deleted.
template <class T> T* neu(QWidget* eltern, QGridLayout* raster, const QString& name, int index, int zeile, int spalte)
{
    auto* w = new T(eltern);
    w->setObjectName(index < 0 ? name : platform::ui::arrayElementName(name, index));
    raster->addWidget(w, zeile, spalte);
    return w;
}

} // namespace

// The order counts: the controls exist before `mitglieder` and the group editors are set up and
// connected, and the module is registered last, when the form is complete.
frmRehaTest::frmRehaTest(const QString& dialog, const QString& präfix)
    : modul(*this)
{
    setObjectName(QStringLiteral("frmDialog"));
    aufbauen();
    mitglieder = std::make_unique<rehax::RehaFormularMitglieder>(*this, modul, rehax::RehaFormDatenVon(dialog));
    mitglieder->verbinden();
    mitglieder->FormfelderAuslesen = [this] { return FormfelderAuslesen(); };
    connect(mitglieder.get(), &rehax::RehaFormularMitglieder::versionNeu, this, [this] { FelderNachVersion(); });
    // Asks for the flag at the time of the call, so the group editors see false while
    // `ObjektInitialisieren` is clearing the form and true afterwards.
    auto bereit = [this] { return mitglieder->mbInitialisiert; };
    // A dialog without groups of its own here gets those of the approval.
    QList<rehax::GruppenSpalten> gruppen = rehax::GruppenTabelle(dialog);
    if (gruppen.isEmpty())
        gruppen = rehax::GruppenTabelle(QStringLiteral("BEW_KV1"));
    // Groups with a tag other than these three are passed over. Each editor stays null when its
    // group is not in the table, which is why the methods below test the pointers before use.
    for (const rehax::GruppenSpalten& g : gruppen) {
        if (g.tag == QLatin1String("DIA"))
            dia = std::make_unique<rehax::GruppenEditor>(this, g, bereit);
        else if (g.tag == QLatin1String("KND"))
            knd = std::make_unique<rehax::GruppenEditor>(this, g, bereit);
        else if (g.tag == QLatin1String("KNDDIA"))
            knddia = std::make_unique<rehax::GruppenEditor>(this, g, bereit);
    }
    // The children need both groups, as `KinderEditor` works on the two editors by reference. It
    // is declared after them in the class and so is destroyed before them.
    if (knd && knddia)
        kinder = std::make_unique<rehax::KinderEditor>(*knd, *knddia);
    if (dia)
        dia->verbinden();
    if (kinder) {
        // The take-over and delete actions of both child groups go to `kinder` instead of the
        // group editor alone, because a child and its diagnoses have to change together.
        knd->verbinden([this] { kinder->KindÜbernehmen(); }, [this] { kinder->KindLöschen(); });
        knddia->verbinden([this] { kinder->DiagnoseÜbernehmen(); }, [this] { kinder->DiagnoseLöschen(); });
    }
    modul.NachrichtenTypVersionSetzen(präfix);
    framework::message::NachrichtenModulSetzen(&modul);
}

frmRehaTest::~frmRehaTest()
{
    // The registered address is that of the member `modul`. It is withdrawn here in the
    // destructor's body, which runs before the members are destroyed, so it does not outlive the
    // module.
    framework::message::NachrichtenModulSetzen(nullptr);
}

// Builds the controls row by row, with `z` as the next free row of the outer grid layout. Names
// and indexes matter more than positions, since the rest of the form finds controls by name.
void frmRehaTest::aufbauen()
{
    auto* mitte = new QWidget(this);
    setCentralWidget(mitte);
    auto* raster = new QGridLayout(mitte);
    int z = 0;
    const char* familien[] {"KV", "RV", "MV"};
    for (int i = 0; i < 3; ++i)
        neu<platform::ui::OptionButton>(mitte, raster, QStringLiteral("optNachrichtArt"), i, z, i)
            ->setCaption(QString::fromLatin1(familien[i]));
    auto* scr = neu<platform::ui::ScrollBar>(mitte, raster, QStringLiteral("scrVersion"), -1, z, 3);
    scr->setMin(0);
    scr->setMax(11);
    neu<platform::ui::TextBox>(mitte, raster, QStringLiteral("txtNachrichtenVersion"), -1, z, 4);
    neu<platform::ui::Label>(mitte, raster, QStringLiteral("lblXMLVersion"), -1, z, 5);
    neu<platform::ui::Label>(mitte, raster, QStringLiteral("lblVersionGeschaeftsvorfall"), -1, z, 6);
    neu<platform::ui::CheckBox>(mitte, raster, QStringLiteral("chkTestnachricht"), -1, z, 7)
        ->setCaption(QStringLiteral("Testnachricht"));
    ++z;
    int s = 0;
    for (const char* n : {"txtHerkunft", "txtEmpfänger", "txtStatus", "txtBearbeitungsStatus", "txtNameBenutzer"})
        neu<platform::ui::TextBox>(mitte, raster, QString::fromUtf8(n), -1, z, s++);
    ++z;
    // Sender and receiver share one row: labels in columns 0 and 1 with the text box in 2, then
    // labels in 3 and 4 with the text box in 5.
    for (int i = 0; i < 2; ++i) {
        neu<platform::ui::Label>(mitte, raster, QStringLiteral("lblAbsenderIK"), i, z, i);
        neu<platform::ui::Label>(mitte, raster, QStringLiteral("lblEmpfängerIK"), i, z, 3 + i);
    }
    neu<platform::ui::TextBox>(mitte, raster, QStringLiteral("txtAbsenderIK"), -1, z, 2);
    neu<platform::ui::TextBox>(mitte, raster, QStringLiteral("txtEmpfängerIK"), -1, z, 5);
    ++z;
    auto* kop = neu<platform::ui::Frame>(mitte, raster, QStringLiteral("frmKOP"), -1, z++, 0);
    // Adding the frame a second time moves it from its single cell to a span of eight columns, the
    // width of the first row. `z` has already moved on, hence `z - 1`.
    raster->addWidget(kop, z - 1, 0, 1, 8);
    auto* kopRaster = new QGridLayout(kop);
    // Labels take the even rows and text boxes the odd rows below them, four to a row. Index 6
    // gives label row 2 and text row 3, both in column 2. The last text box, 21, lands in row 11,
    // so the combos from row 14 on stay clear of them.
    for (int i = 0; i <= 22; ++i)
        neu<platform::ui::Label>(kop, kopRaster, QStringLiteral("lblKOP"), i, (i / 4) * 2, i % 4);
    for (int i = 0; i <= 21; ++i)
        neu<platform::ui::TextBox>(kop, kopRaster, QStringLiteral("txtKOP"), i, (i / 4) * 2 + 1, i % 4);
    for (int i = 0; i <= 10; ++i)
        neu<platform::ui::ComboBox>(kop, kopRaster, QStringLiteral("cmbAuswahl"), i, 14 + i / 4, i % 4);
    neu<platform::ui::CommandButton>(kop, kopRaster, QStringLiteral("cmdKrankenkasseAnzeigen"), -1, 17, 0)
        ->setCaption(QStringLiteral("->"));
    // Date boxes 0 and 1 of the header and the insured person, then the dialog's own.
    for (int i = 0; i < 14; ++i) {
        neu<platform::ui::TextBox>(mitte, raster, QStringLiteral("txtAnzeigeDatum"), i, z + i / 4, (i % 4) * 2);
        neu<platform::ui::DatePicker>(mitte, raster, QStringLiteral("dtpDatumsBox"), i, z + i / 4, (i % 4) * 2 + 1);
    }
    // Fourteen pairs at four to a row reach index 13, and 13 / 4 = 3, so rows `z` to `z + 3` are
    // taken.
    z += 4;
    for (int i = 0; i <= 5; ++i)
        neu<platform::ui::TextBox>(mitte, raster, QStringLiteral("txtVRS"), i, z, i);
    for (int i = 3; i <= 5; ++i)
        neu<platform::ui::Label>(mitte, raster, QStringLiteral("lblVRS"), i, z + 1, i);
    z += 2;
    auto* rtb = neu<platform::ui::RichTextBox>(mitte, raster, QStringLiteral("rtbText"), 0, z, 0);
    rtb->setProperty("MaxLength", 1000);
    for (int i = 0; i < 3; ++i)
        neu<platform::ui::TextBox>(mitte, raster, QStringLiteral("txtDokID"), i, z, 1 + i);
    // This array has elements 1 and 2 only; a lookup of element 0 finds no control here.
    neu<platform::ui::TextBox>(mitte, raster, QStringLiteral("txtADM"), 1, z, 4);
    neu<platform::ui::TextBox>(mitte, raster, QStringLiteral("txtADM"), 2, z, 5);
    ++z;
    auto* reiter = neu<platform::ui::TabControl>(mitte, raster, QStringLiteral("sstBenutzer"), -1, z, 0);
    raster->addWidget(reiter, z, 0, 1, 8);
    // Adds a page to the tab control and returns its layout. The page itself is fetched afterwards
    // by its position, so the order of these calls must match the `widget(0)` and `widget(1)`
    // below.
    auto seite = [&](const QString& titel) {
        auto* w = new QWidget(reiter);
        reiter->addTab(w, titel);
        return new QGridLayout(w);
    };
    QGridLayout* gruppen = seite(QStringLiteral("Diagnosen"));
    QWidget* gruppenSeite = reiter->widget(0);
    neu<platform::ui::Grid>(gruppenSeite, gruppen, QStringLiteral("grdDIA"), -1, 0, 0);
    for (int i = 0; i < 6; ++i)
        neu<platform::ui::TextBox>(gruppenSeite, gruppen, QStringLiteral("txtDIA"), i, 1, i);
    const char* knöpfe[] {"&Übernehmen", "&Ändern", "L&öschen"};
    // Runs parallel to `knöpfe`: the same position gives a button's name and its caption. The
    // umlauts are why both go through `fromUtf8`.
    const char* namen[] {"cmdDIAÜbernehmen", "cmdDIAÄndern", "cmdDIALöschen"};
    for (int i = 0; i < 3; ++i)
        neu<platform::ui::CommandButton>(gruppenSeite, gruppen, QString::fromUtf8(namen[i]), -1, 0, 1 + i)
            ->setCaption(QString::fromUtf8(knöpfe[i]));
    neu<platform::ui::Grid>(gruppenSeite, gruppen, QStringLiteral("grdKND"), -1, 2, 0);
    for (int i = 0; i < 8; ++i)
        neu<platform::ui::TextBox>(gruppenSeite, gruppen, QStringLiteral("txtKND"), i, 3, i);
    neu<platform::ui::Grid>(gruppenSeite, gruppen, QStringLiteral("grdKNDDIA"), -1, 4, 0);
    for (int i = 0; i < 6; ++i)
        neu<platform::ui::TextBox>(gruppenSeite, gruppen, QStringLiteral("txtKNDDIA"), i, 5, i);
    QGridLayout* fehler = seite(QStringLiteral("Fehler &TS"));
    QWidget* fehlerSeite = reiter->widget(1);
    auto* rahmen = neu<platform::ui::Frame>(fehlerSeite, fehler, QStringLiteral("fraFehlergrid"), -1, 0, 0);
    auto* rahmenLayout = new QVBoxLayout(rahmen);
    // Made without `neu` because it sits in the frame's box layout, not in a grid layout. It still
    // needs its object name, by which `ObjektInitialisieren` looks it up.
    auto* grid = new platform::ui::Grid(rahmen);
    grid->setObjectName(QStringLiteral("grdFehler"));
    rahmenLayout->addWidget(grid);
    seite(QStringLiteral("&Nachrichten"));
    ++z;
    neu<platform::ui::Label>(mitte, raster, QStringLiteral("lblStatusAnzeige"), 4, z, 0);
    neu<platform::ui::TextBox>(mitte, raster, QStringLiteral("txtStatusAnzeige"), 4, z, 1);
    // The key tables of the header combos.
    for (int i = 0; i <= 10; ++i) {
        // The result of the cast is used without a test, so this must run after the combos 0 to 10
        // are built, and under the same name. The entry for no choice goes in before the keys that
        // follow.
        auto* c = qobject_cast<platform::ui::ComboBox*>(
            rehax::intern::steuerelement(this, QStringLiteral("cmbAuswahl"), i));
        c->AddItem(QStringLiteral("<keine Auswahl>"));
    }
    auto* papier
        = qobject_cast<platform::ui::ComboBox*>(rehax::intern::steuerelement(this, QStringLiteral("cmbAuswahl"), 1));
    papier->AddItem(QStringLiteral("J; Ja"));
    papier->AddItem(QStringLiteral("N; Nein"));
    auto* adm
        = qobject_cast<platform::ui::ComboBox*>(rehax::intern::steuerelement(this, QStringLiteral("cmbAuswahl"), 2));
    adm->AddItem(QStringLiteral("10; Normalfall"));
}

void frmRehaTest::scrVersion_Change()
{
    mitglieder->scrVersion_Change();
}

// Runs on the `versionNeu` signal of `mitglieder`, connected in the constructor, and fits the
// header and VRS fields to the message version.
void frmRehaTest::FelderNachVersion()
{
    modul.KopfFelderAnordnen();
    modul.VRSFelderNachVersion();
}

void frmRehaTest::ObjektInitialisieren()
{
    // Held false until the last line, so that `bereit` tells the group editors the form is not
    // ready while its fields are being cleared.
    mitglieder->mbInitialisiert = false;
    beendet = false;
    modul.FehlerGridInitialisieren(
        qobject_cast<platform::ui::Grid*>(rehax::intern::steuerelement(this, QStringLiteral("grdFehler"))));
    for (auto* g : {dia.get(), knd.get(), knddia.get()})
        if (g)
            g->Initialisieren();
    if (kinder)
        kinder->Leeren();
    AnhängeZurücksetzen();
    // Reads `klinikSendet` as it stands now, so a test has to set it before calling this method.
    modul.NachrichtenTypInitialisieren(klinikSendet);
    mitglieder->mbInitialisiert = true;
}

// Spreads a segment array over the form. Elements that are not arrays are skipped, among them the
// empty element 0 that `FormfelderAuslesen` writes, and so are segments whose tag is not handled
// below.
void frmRehaTest::FormfelderFüllen(const Variant& segmente)
{
    namespace I = rehax::intern;
    if (!segmente.isArray())
        return;
    const SafeArray& a = segmente.asArray();
    int diaZeile = 0;
    for (qint32 i = a.lowerBound(); i <= a.upperBound(); ++i) {
        const Variant& s = a.at(i);
        if (!s.isArray())
            continue;
        // An empty first element marks a group instead of a segment: element 1 is the child and
        // elements from 2 on are its diagnoses. A group with upper bound 3 thus holds one child
        // with two diagnoses.
        const QString kopf = I::element(s, 0);
        if (kopf.isEmpty() && s.asArray().upperBound() >= 1) {
            // A child with the diagnoses that follow it.
            const SafeArray& gruppe = s.asArray();
            QList<Variant> diagnosen;
            for (qint32 j = 2; j <= gruppe.upperBound(); ++j)
                diagnosen << gruppe.at(j);
            const Variant kind = gruppe.at(1);
            if (kinder) {
                platform::ui::Grid* g = knd->grid();
                // Row 1 is reused while its first data cell is empty; otherwise the child goes
                // below the last row. With two rows and row 1 filled, `r` is 2 and the grid grows
                // to three.
                const int r = g->TextMatrix(1, 1).isEmpty() ? 1 : g->Rows();
                if (r > 1)
                    g->setRows(r + 1);
                g->setTextMatrix(r, 0, QString::number(r));
                // Cells 1 to 8 take the segment's elements 2 to 9, since element 1 is the tag and
                // column 0 of the grid holds the row number.
                for (int k = 0; k < 8; ++k)
                    g->setTextMatrix(r, k + 1, I::element(kind, k + 2));
                // Called once for each row written, in the same order, because the read-out later
                // asks `kinder` for the diagnoses by grid row.
                kinder->KindAnhängen(kind, diagnosen);
            }
            continue;
        }
        const QString tag = I::element(s, 1);
        if (tag == QLatin1String("KOP"))
            modul.KOPSegmentFüllen(s);
        else if (tag == QLatin1String("DOK"))
            framework::dialog::rehabilitation::frmPDFViewer::AnhängeFüllen(AnhängeFeld(), s);
        else if (tag == QLatin1String("VRS"))
            modul.VRSSegmentFüllen(s);
        else if (tag == QLatin1String("DID"))
            modul.DIDSegmentFüllen(s);
        else if (tag == QLatin1String("DIA") && dia) {
            platform::ui::Grid* g = dia->grid();
            // Counts from 1 in each call and does not look for filled rows, so the grid should
            // have been cleared by `ObjektInitialisieren` first. The first diagnosis uses the
            // existing row 1; each later one adds a row.
            ++diaZeile;
            if (diaZeile > 1)
                g->setRows(g->Rows() + 1);
            g->setTextMatrix(diaZeile, 0, QString::number(diaZeile));
            // Maps the six grid columns to segment elements; 5 and 6 have no column.
            // `FormfelderAuslesen` holds the same list for the way back, and the two must be
            // changed together.
            const int elemente[] {2, 3, 4, 7, 8, 9};
            for (int k = 0; k < 6; ++k)
                g->setTextMatrix(diaZeile, k + 1, I::element(s, elemente[k]));
        }
    }
    if (kinder)
        kinder->FüllenAbschließen();
    modul.PrüfFehlerÜbernehmen(N::Kopf.Fehler);
}

// The reverse of `FormfelderFüllen`: collects the segments from the fields and grids in a fixed
// order. It also has a side effect, as it replaces the errors in the shared message header.
Variant frmRehaTest::FormfelderAuslesen()
{
    namespace I = rehax::intern;
    // Has to come before the header is read, so that the free text typed in the rich text box has
    // reached its mirror box.
    mitglieder->RichTexteSpiegeln();
    SafeArray segmente(0, 0);
    // Element 0 stays empty, so the segments count from 1, as `flach` in the dialog tests reads
    // them.
    segmente.set(0, Variant());
    segmente.append(modul.KOPSegmentAuslesen());
    segmente.append(modul.VRSSegmentAuslesen());
    if (dia) {
        platform::ui::Grid* g = dia->grid();
        for (int r = 1; r < g->Rows(); ++r) {
            bool gefüllt = false;
            // One filled cell is enough to keep the row, and text is not trimmed here, so a blank
            // counts as filled. Rows with six empty cells give no segment.
            for (int k = 1; k <= 6; ++k)
                gefüllt = gefüllt || !g->TextMatrix(r, k).isEmpty();
            if (!gefüllt)
                continue;
            I::SegmentForm f(QStringLiteral("DIA"), QStringLiteral("rxDIA"), 9);
            const int elemente[] {2, 3, 4, 7, 8, 9};
            for (int k = 0; k < 6; ++k)
                f.setze(elemente[k], g->TextMatrix(r, k + 1));
            segmente.append(f.segment());
        }
    }
    if (kinder) {
        platform::ui::Grid* g = knd->grid();
        for (int r = 1; r < g->Rows(); ++r) {
            // A child counts only with text other than blanks in column 1. Without it the row is
            // left out together with its diagnoses.
            if (g->TextMatrix(r, 1).trimmed().isEmpty())
                continue;
            I::SegmentForm f(QStringLiteral("KND"), QStringLiteral("rxKND"), 12);
            for (int k = 0; k < 8; ++k)
                f.setze(k + 2, g->TextMatrix(r, k + 1));
            // Builds the shape `FormfelderFüllen` recognises: null at 0, the child at 1, and the
            // diagnoses appended from 2 on.
            SafeArray gruppe(0, 1);
            gruppe.set(0, Variant::null());
            gruppe.set(1, f.segment());
            for (const Variant& d : kinder->Diagnosen(r))
                gruppe.append(d);
            segmente.append(Variant(std::move(gruppe)));
        }
    }
    for (const Variant& dok : rehax::RehaFormularMitglieder::AnhangSegmente(m_anhänge))
        segmente.append(dok);
    // The DID segment is written only if at least one of the three document-id boxes has text, so
    // a form without ids yields none.
    bool did = false;
    for (int i = 0; i < 3; ++i)
        did = did || !I::textVon(I::steuerelement(this, QStringLiteral("txtDokID"), i)).isEmpty();
    if (did)
        segmente.append(modul.DIDSegmentAuslesen());
    // The errors are not part of the returned array. They go to the shared header, from which
    // `FormfelderFüllen` takes them again.
    N::Kopf.Fehler = modul.FHLSegmenteAuslesen();
    return Variant(std::move(segmente));
}

void frmRehaTest::FalldatenEintragen(const Variant& werte)
{
    modul.FalldatenKOPEintragen(werte);
}

} // namespace rehatest
