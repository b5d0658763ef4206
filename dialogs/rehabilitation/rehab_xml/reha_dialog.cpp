// SPDX-License-Identifier: GPL-3.0-or-later
// The members every rehabilitation XML dialog's main form implements the same way.
#include "dialogs/rehabilitation/rehab_xml/reha_dialog.h"

#include "dialogs/rehabilitation/rehab_xml/rehax_intern.h"
#include "dialogs/rehabilitation/rehab_xml/zeilen_verlaengerung.h"
#include "framework/dialog/anhang_menue_verbinden.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/frm_pdf_viewer_reha.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/dokumentation.h"
#include "framework/messagelist/nachrichten_partner.h"
#include "framework/messagelist/nachrichten_zellen.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/aktion_verbinden.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/events.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/grid.h"
#include "platform/ui/rich_text_box.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/shape.h"
#include "platform/ui/toolbar.h"

#include <QAction>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QUrl>

namespace rehax
{

using namespace intern;
using platform::automation::SafeArray;
namespace D = framework::dialog::kalVORITesDialog;
namespace N = framework::message::KALVORITesDialogNachricht;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace Doku = framework::message::DokumentationDialogNachricht;
using framework::message::hauptform::NachrichtenVorlage;
using framework::message::hauptform::Pflichtfeld;

// The first three letters of the dialog name, in lower case, complete the name handed to the base
// class: a name starting with "ABC" gives "rehab_msg_abc". Only plain members are set up here;
// mitglieder, mechanik and the group editors stay empty until rehaEinrichten() has run.
RehaDialogForm::RehaDialogForm(const QString& dialog, const QString& präfix, const DialogZeilen& z, QWidget* parent)
    : NachrichtenVorlage(QStringLiteral("rehab_msg_") + dialog.left(3).toLower(), parent)
    , modul(*this)
    , felder(this)
    , zeilen(z)
    , m_dialog(dialog)
    , m_präfix(präfix)
{
    // This registers the address of a member, so the registration must not outlast the form. The
    // destructor withdraws it while modul still exists, because members are destroyed only after
    // the destructor body.
    framework::message::NachrichtenModulSetzen(&modul);
}

RehaDialogForm::~RehaDialogForm()
{
    framework::message::NachrichtenModulSetzen(nullptr);
}

// Returns null for a tag the dialog has no grid for, so callers test the result. The editor stays
// owned by the map.
GruppenEditor* RehaDialogForm::gruppe(const QString& tag) const
{
    const auto g = gruppen.find(tag);
    return g == gruppen.end() ? nullptr : g->second.get();
}

// Has to run before the form reads, writes, locks or clears anything, since those methods use
// mitglieder and mechanik without a null check. The base setup comes first because several
// connections to this form are then dropped and made anew.
void RehaDialogForm::rehaEinrichten()
{
    vorlageEinrichten();
    // The error grid's double click is the shared members' alone: they keep the one list of
    // marked fields that the action button and a further double click clear.
    if (auto* fehler = steuer<platform::ui::Grid>(QStringLiteral("grdFehler")))
        disconnect(fehler, &platform::ui::Grid::DblClick, this, nullptr);
    mitglieder = std::make_unique<RehaFormularMitglieder>(*this, modul, RehaFormDatenVon(m_dialog));
    mitglieder->verbinden();
    // Through these two callbacks the shared members reach back into the form. The mandatory check
    // they get is the variant that can first take over open grid rows, not the plain
    // PflichtfelderPrüfen().
    mitglieder->FormfelderAuslesen = [this] { return FormfelderAuslesen(); };
    mitglieder->PflichtfelderPrüfen = [this] { return RehaPflichtfelderPrüfen(); };
    connect(mitglieder.get(), &RehaFormularMitglieder::versionNeu, this, [this] { FelderNachVersion(); });
    mechanik = std::make_unique<FormularMechanik>(this, modul, FormularRegelnVon(m_dialog));

    // The action button and the toolbar of the rehabilitation dialogs: the application procedure
    // runs on a new message before the question whether to check, and the toolbar knows the
    // insurer case and the case data.
    if (auto* neu = steuer<platform::ui::CommandButton>(QStringLiteral("cmdNeu"))) {
        // A null slot removes every Click connection from this button to the form. Without that,
        // an earlier handler would still run beside the one connected next. The toolbar and the
        // two check menu entries follow the same pattern.
        disconnect(neu, &platform::ui::CommandButton::Click, this, nullptr);
        connect(neu, &platform::ui::CommandButton::Click, this, [this] { mitglieder->cmdNeu_Click(); });
    }
    if (auto* leiste = steuer<platform::ui::Toolbar>(QStringLiteral("ToolObjekt"))) {
        disconnect(leiste, &platform::ui::Toolbar::ButtonClick, this, nullptr);
        connect(leiste, &platform::ui::Toolbar::ButtonClick, this, [this](platform::ui::ToolbarButton* knopf) {
            mitglieder->ToolObjekt_ButtonClick(knopf->Key());
        });
    }
    if (auto* a = findChild<QAction*>(QStringLiteral("mnuPrüfen"))) {
        disconnect(a, &QAction::triggered, this, nullptr);
        platform::ui::AktionVerbinden(a, this, [this] { mitglieder->mnuPrüfen_Click(); });
    }
    if (auto* a = findChild<QAction*>(QStringLiteral("mnuPrüfungÜbergehen"))) {
        disconnect(a, &QAction::triggered, this, nullptr);
        platform::ui::AktionVerbinden(a, this, [this] {
            // Skipping the check does not skip the mandatory fields: ObjektPrüfenExtern() is
            // reached only once they have passed.
            if (RehaPflichtfelderPrüfen())
                ObjektPrüfenExtern(true, false);
        });
    }
    if (auto* a = findChild<QAction*>(QStringLiteral("mnuFalldatenEinfügen")))
        platform::ui::AktionVerbinden(a, this, [this] { modul.FalldatenEinfügen(); });
    framework::dialog::AnhangMenüVerbinden(
        findChild<QMenu*>(QStringLiteral("mnuAnhänge")),
        this,
        [this](int i) { mnuAnhang_Click(i); },
        [this] { mnuAnhangAusgabe_Click(); });

    // A click in the files grid shows, after the file's bound texts, its processing state in
    // the four lights beside the grid.
    if (auto* dateien = steuer<platform::ui::Grid>(QStringLiteral("grdDateien")))
        connect(dateien, &platform::ui::Grid::Click, this, [this, dateien] {
            // While the form is being cleared or filled the flag is off and the click is ignored,
            // because the copy of the dispatch units read below is reset in that phase.
            if (!mitglieder->mbInitialisiert)
                return;
            auto licht = [this](int i) { return steuer<platform::ui::Shape>(QStringLiteral("shpVerarbeitung"), i); };
            framework::messagelist::kalVORITesDialogNachrichten::VerarbeitungsAmpel(
                N::VersandEinheitenKopie, dateien->Row(), licht(0), licht(1), licht(2), licht(3));
        });

    // A file dropped onto the document list becomes an attachment, with the medical flag of
    // the check box beside it.
    if (QWidget* liste = steuerelement(this, QStringLiteral("docDBList"))) {
        liste->setAcceptDrops(true);
        liste->installEventFilter(this);
    }

    // The group editors of the dialog's grids; the children keep their diagnoses.
    auto bereit = [this] { return mitglieder->mbInitialisiert; };
    // Each editor gets the readiness test as a function, so it sees the current value of
    // mbInitialisiert at every call and not the one at setup time.
    for (const GruppenSpalten& g : GruppenTabelle(m_dialog))
        gruppen[g.tag] = std::make_unique<GruppenEditor>(this, g, bereit);
    GruppenEditor* knd = gruppe(QStringLiteral("KND"));
    GruppenEditor* knddia = gruppe(QStringLiteral("KNDDIA"));
    // Children and their diagnoses are edited as a pair, so the KinderEditor exists only if the
    // dialog has both grids. Its methods then replace the plain take-over and delete actions of
    // the two editors.
    if (knd && knddia) {
        kinder = std::make_unique<KinderEditor>(*knd, *knddia);
        knd->verbinden([this] { kinder->KindÜbernehmen(); }, [this] { kinder->KindLöschen(); });
        knddia->verbinden([this] { kinder->DiagnoseÜbernehmen(); }, [this] { kinder->DiagnoseLöschen(); });
        connect(knd->grid(), &platform::ui::Grid::Click, this, [this] {
            kinder->grdKND_Click(gruppe("KND")->grid()->Row());
        });
    }
    // The paired child grids already have their connections and are left out here. If a dialog has
    // just one of the two, kinder is null and that grid gets the plain wiring like the others.
    for (auto& [tag, g] : gruppen)
        if (!kinder || (tag != QLatin1String("KND") && tag != QLatin1String("KNDDIA")))
            g->verbinden();

    for (const auto& [verzeichnis, combos] : zeilen.schlüssel) {
        QList<QWidget*> liste;
        for (int c : combos)
            if (QWidget* w = steuerelement(this, QStringLiteral("cmbAuswahl"), c))
                liste << w;
        // The list is appended even when no combo box was found, so that position i here keeps
        // matching entry i of zeilen.schlüssel. schlüsselTabellenEinrichten() joins the two by
        // that index.
        m_kataloge << liste;
    }
}

QList<QList<QWidget*>> RehaDialogForm::mvKataloge() const
{
    return m_kataloge;
}

void RehaDialogForm::scrVersion_Change()
{
    mitglieder->scrVersion_Change();
}

QString RehaDialogForm::AnhangDateiNamePräfix() const
{
    // The cast is needed because this method is const while the prefix is built by the module
    // through non-const access.
    return const_cast<RehaDialogForm*>(this)->modul.AnhangNamensPräfixBilden();
}

void RehaDialogForm::ObjektDialogStarten()
{
    // The message type is set before the base class starts the dialog, so whatever runs during
    // that start already finds it.
    modul.NachrichtenTypVersionSetzen(m_präfix);
    NachrichtenVorlage::ObjektDialogStarten();
}

void RehaDialogForm::ObjektLesen()
{
    const qint32 nummer
        = platform::automation::toLong(platform::automation::getProperty(D::DialogObjekt, QStringLiteral("Nummer")));
    // The form's own initialisation is passed in as a callback, which leaves it to the shared
    // members when to run it during reading. If reading fails, the documentation, the notes and
    // the header display are left alone.
    const bool gelesen = mitglieder->ObjektLesen(nummer, [this] { ObjektInitialisieren(); });
    if (!gelesen)
        return;
    Doku::DokumentationNachLesen();
    VorsystemUndNotizLaden();
    Doku::DokumentationNachFüllen();
    N::StatusAnzeigeFüllen(nullptr);
    N::KopfAnzeigen();
    Doku::BindungenLaden();
}

void RehaDialogForm::ObjektSchreiben(bool anlegen)
{
    // The fields are read before the header is completed, because the segment helpers of this
    // class also write to N::Kopf, for instance the test flag and the error list.
    const Variant segmente = FormfelderAuslesen();
    if (auto* c = steuer<platform::ui::ComboBox>(QStringLiteral("cmbVorsystem")))
        N::Kopf.Vorsystem = framework::messagelist::kalVORITesDialogNachrichten::ComboNummer(c);
    Doku::DokumentationBeimSchreiben();
    mitglieder->ObjektSchreiben(segmente, anlegen);
}

bool RehaDialogForm::ObjektPrüfen()
{
    // Only invalid date fields are dealt with here; the mandatory fields have their own check in
    // RehaPflichtfelderPrüfen().
    return UngültigeDatumsfelderBestätigt(mitglieder->UngültigeDatumsfelder());
}

void RehaDialogForm::ObjektPrüfenExtern(bool bPrüfungÜbergehen, bool bFachverfahren)
{
    mitglieder->ObjektPrüfenExtern(bPrüfungÜbergehen, bFachverfahren);
}

void RehaDialogForm::cmdRoutingÖffnen_Click()
{
    NachrichtenVorlage::cmdRoutingÖffnen_Click();
    modul.RoutingAnzeigen();
}

QList<Pflichtfeld> RehaDialogForm::Pflichtfelder() const
{
    QList<Pflichtfeld> l;
    for (const auto& [s, bezeichnung] : zeilen.pflicht)
        l << Pflichtfeld {s.name, s.index, bezeichnung};
    return l;
}

void RehaDialogForm::FormularSperren(bool gesperrt)
{
    mechanik->FormularSperren(gesperrt);
}

void RehaDialogForm::FelderNachVersion()
{
    mechanik->FelderNachVersion();
}

void RehaDialogForm::FalldatenEintragen(const Variant& werte)
{
    mechanik->FalldatenEintragen(werte);
}

void RehaDialogForm::schlüsselTabellenEinrichten()
{
    QList<QComboBox*> alle;
    QList<std::pair<QString, QList<QComboBox*>>> registrierungen;
    for (int i = 0; i < zeilen.schlüssel.size(); ++i) {
        QList<QComboBox*> combos;
        // A catalogue entry may hold widgets that are not combo boxes; the cast drops them, while
        // the entry itself is still registered under its directory.
        for (QWidget* w : m_kataloge.value(i))
            if (auto* c = qobject_cast<QComboBox*>(w))
                combos << c;
        alle << combos;
        registrierungen.push_back({zeilen.schlüssel[i].first, combos});
    }
    // The key lists are loaded once per form. Later calls, such as the one from each
    // formularLeeren(), only reset the selection lists and return before the loading step.
    if (m_katalogeGefüllt) {
        D::AuswahlListenZurücksetzen(alle);
        return;
    }
    D::SchlüsselListenFüllen(registrierungen);
    m_katalogeGefüllt = true;
}

void RehaDialogForm::docDBList_OLEDragDrop(const QStringList& dateien)
{
    // The lock is tested here as well as on drag enter, since a drop event reaches this method
    // without a test of its own.
    if (modul.Gesperrt)
        return;
    // The flag stays 0 when the dialog has no such check box.
    Variant medizinisch(0);
    if (auto* c = steuer<platform::ui::CheckBox>(QStringLiteral("docCheck")))
        medizinisch = Variant(c->Value());
    framework::dialog::rehabilitation::frmPDFViewer::OLEDragDrop(dateien, AnhängeFeld(), medizinisch);
}

bool RehaDialogForm::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // The filter recognises the document list by its object name and hands events of other objects
    // to the base class unchanged.
    if (objekt->objectName() != QLatin1String("docDBList"))
        return NachrichtenVorlage::eventFilter(objekt, ereignis);
    if (ereignis->type() == QEvent::DragEnter) {
        auto* e = static_cast<QDragEnterEvent*>(ereignis);
        // Without URLs, or with a locked message, the drag is not accepted here and the event goes
        // on to the base class.
        if (e->mimeData()->hasUrls() && !modul.Gesperrt) {
            e->acceptProposedAction();
            return true;
        }
    } else if (ereignis->type() == QEvent::Drop) {
        auto* e = static_cast<QDropEvent*>(ereignis);
        QStringList dateien;
        for (const QUrl& url : e->mimeData()->urls())
            if (url.isLocalFile())
                dateien << url.toLocalFile();
        docDBList_OLEDragDrop(dateien);
        e->acceptProposedAction();
        return true;
    }
    return NachrichtenVorlage::eventFilter(objekt, ereignis);
}

// Brings the form back to an empty message. It switches events off and does not switch them on
// again, so the caller has to finish with formularBereit() once the fields are filled.
void RehaDialogForm::formularLeeren(const QStringList& felderLeeren, bool klinikSendet)
{
    DiagnoseGelesen = false;
    // Switched off before any field changes, so that handlers which test these flags do not take
    // the clearing for user input.
    mitglieder->mbInitialisiert = false;
    EreignisseAktiv = false;
    // An empty list of marked fields is an array with a single Null, not an empty Variant. The
    // form and the shared members each have such a list, and both are reset to the same value.
    MarkierteFelder = Variant(SafeArray::of({Variant::null()}));
    mitglieder->MarkierteFelder = MarkierteFelder;
    AnhängeZurücksetzen();
    N::GebundeneNachrichten = Variant();
    N::VersandEinheitenKopie = Variant();
    schlüsselTabellenEinrichten();
    for (auto& [tag, g] : gruppen)
        g->Initialisieren();
    modul.NachrichtenTypInitialisieren(klinikSendet);
    if (kinder)
        kinder->Leeren();
    QList<QWidget*> leeren;
    const QStringList kopf {QStringLiteral("txtKOP"), QStringLiteral("txtADM"), QStringLiteral("txtVRS")};
    const QStringList anzeige {QStringLiteral("txtAnzeigeDatum"), QStringLiteral("rtbText")};
    // Header fields and display fields are cleared in every dialog; felderLeeren adds the ones
    // that belong to the calling dialog.
    for (const QList<QWidget*>& feld : steuerelementFelder(this, kopf + felderLeeren + anzeige))
        leeren << feld;
    D::SteuerelementeLeeren(leeren);
    // The rich-text boxes are emptied too: a reason left in one went into the next message.
    for (QWidget* w : leeren)
        if (auto* r = qobject_cast<platform::ui::RichTextBox*>(w))
            r->setText(QString());
    modul.FehlerGridInitialisieren(steuer<platform::ui::Grid>(QStringLiteral("grdFehler")));
    D::SteuerelementeLeeren({steuerelement(this, QStringLiteral("txtDokID"), 0),
        steuerelement(this, QStringLiteral("txtDokID"), 1),
        steuerelement(this, QStringLiteral("txtDokID"), 2)});
    N::ZusatzinformationenGeladen = false;
    NachrichtenDialogInitialisieren();
    N::DateienGridInitialisieren(steuer<platform::ui::Grid>(QStringLiteral("grdDateien")));
    // Done at the end, because the key lists were reset further up and an earlier selection could
    // be lost.
    if (auto* papier = steuer<platform::ui::ComboBox>(QStringLiteral("cmbAuswahl_1")))
        D::ComboSchlüsselAuswählen(papier, QStringLiteral("N"));
}

void RehaDialogForm::formularBereit()
{
    mitglieder->mbInitialisiert = true;
    EreignisseAktiv = true;
}

bool RehaDialogForm::RehaPflichtfelderPrüfen()
{
    // Rows still open in the group editors are taken over first, so the mandatory check sees them.
    // If that does not succeed, the result is false and the check itself does not run.
    if (OffeneZeilenZuerst && !OffeneZeilenÜbernehmen(this, gruppen))
        return false;
    return PflichtfelderPrüfen();
}

// Finds the controls that belong to a segment name. For "DOK" this is more than a lookup: it
// selects the attachment and shows the viewer window.
Variant RehaDialogForm::steuerListeNachZeilen(const QString& sSegm, bool modulVRS)
{
    using framework::dialog::rehabilitation::frmPDFViewer;
    if (sSegm == QLatin1String("KOP"))
        return modul.KOPSteuerelemente();
    if (modulVRS && sSegm == QLatin1String("VRS"))
        return modul.VRSSteuerelemente();
    if (sSegm == QLatin1String("DOK")) {
        // FehlerPosition counts from 1 and the attachment index from 0, so position 3 selects
        // attachment 2.
        mnuAnhang_Click(modul.FehlerPosition - 1);
        const Variant liste = modul.AnhangSteuerelemente();
        auto* viewer = platform::ui::formInstance<frmPDFViewer>();
        viewer->show();
        if (auto* k = viewer->cmdAnhangLöschen())
            k->setEnabled(!modul.Gesperrt);
        return liste;
    }
    // The diagnoses of children are addressed as "KND/DIA", while their grid is listed under
    // "KNDDIA". The bare grid tag is refused as a grid name in the next branch.
    if (sSegm == QLatin1String("KND/DIA")) {
        if (const GridZeilen* g = zeilen.grid(QStringLiteral("KNDDIA")))
            return felder.steuerListe(*g);
    } else if (const GridZeilen* g = zeilen.grid(sSegm); g && sSegm != QLatin1String("KNDDIA")) {
        return felder.steuerListe(*g);
    } else if (const SegmentZeilen* z = zeilen.segment(sSegm)) {
        return felder.steuerListe(*z);
    }
    // An unknown segment gives an array with one Null, so callers receive an array here too.
    return Variant(SafeArray::of({Variant::null()}));
}

void RehaDialogForm::kinderAnhängen(SafeArray& segmente, int version, bool artRV) const
{
    const GridZeilen* knd = zeilen.grid(QStringLiteral("KND"));
    platform::ui::Grid* g = gruppe(QStringLiteral("KND")) ? gruppe(QStringLiteral("KND"))->grid() : nullptr;
    if (!knd || !g || !kinder)
        return;
    // The segments are matched to grid rows by a separate counter that moves only on filled rows.
    // This relies on one segment per filled row, in row order: with rows 1 and 3 filled, they take
    // segments 0 and 1.
    const QList<Variant> kinderSegmente = felder.auslesen(*knd, version, artRV);
    int k = 0;
    for (int r = 1; r < g->Rows(); ++r) {
        bool gefüllt = false;
        // A row counts as filled as soon as one of columns 1 to 8 holds more than blanks.
        for (int c = 1; c <= 8 && !gefüllt; ++c)
            gefüllt = !g->TextMatrix(r, c).trimmed().isEmpty();
        if (!gefüllt)
            continue;
        // The leading Null marks the array as a segment group; segmenteFüllen() tells groups from
        // single segments by it. The child follows at index 1 and its diagnoses after that.
        SafeArray gruppe = SafeArray::of({Variant::null(), kinderSegmente.value(k++)});
        for (Variant dia : kinder->Diagnosen(r)) {
            // Elements 5 and 6 are blanked in the written segment, which needs an upper bound of
            // at least 6. Shorter diagnoses go out unchanged.
            if (dia.isArray() && dia.asArray().upperBound() >= 6) {
                dia.array().set(5, Variant(QString()));
                dia.array().set(6, Variant(QString()));
            }
            gruppe.append(dia);
        }
        segmente.append(Variant(std::move(gruppe)));
    }
}

bool RehaDialogForm::kindGruppeFüllen(const Variant& gruppe, int zeile)
{
    const SafeArray& g = gruppe.asArray();
    Variant kind;
    QList<Variant> diagnosen;
    // Index 0 holds the group marker, so reading starts at 1. The first KND segment is the child,
    // further ones are ignored, and DIA segments are collected wherever they stand.
    for (qint32 j = 1; j <= g.upperBound(); ++j) {
        const Variant& m = g.at(j);
        const QString tag = element(m, 1);
        if (tag == QLatin1String("KND") && !kind.isArray())
            kind = m;
        else if (tag == QLatin1String("DIA"))
            diagnosen << m;
    }
    const GridZeilen* knd = zeilen.grid(QStringLiteral("KND"));
    // Without a child segment, or in a dialog without child editing, nothing is filled and false
    // tells the caller that the row was not used.
    if (!kind.isArray() || !kinder || !knd)
        return false;
    felder.füllen(*knd, kind, zeile);
    kinder->KindAnhängen(kind, diagnosen);
    return true;
}

void RehaDialogForm::neueNachrichtVorbelegen()
{
    if (Startmodus() != V::Anlegen)
        return;
    NachrichtKopfVorbelegen();
    modul.FalldatenEinfügen();
}

void RehaDialogForm::neueNachrichtVorbelegen(const QString& herkunft, const QString& empfänger)
{
    if (Startmodus() != V::Anlegen)
        return;
    NachrichtKopfVorbelegen();
    // Set after the general header defaults, so that the given origin and recipient win over them.
    N::Kopf.Herkunft = herkunft;
    N::Kopf.Empfänger = empfänger;
    modul.FalldatenEinfügen();
}

QList<Variant> RehaDialogForm::schlussSegmente()
{
    QList<Variant> l = RehaFormularMitglieder::AnhangSegmente(m_anhänge);
    if (!D::SteuerelementeLeer(steuerelementFeld(this, QStringLiteral("txtDokID"))))
        l << modul.DIDSegmentAuslesen();
    // The error segments do not join the returned list. They go into the message header, which
    // segmenteBeginnen() emptied at the start of the same pass.
    N::Kopf.Fehler = modul.FHLSegmenteAuslesen();
    return l;
}

SafeArray RehaDialogForm::segmenteBeginnen(const Variant& erstesElement)
{
    // The rich texts are mirrored before any segment is read, so the segments pick up their
    // current content.
    mitglieder->RichTexteSpiegeln();
    if (auto* test = steuer<platform::ui::CheckBox>(QStringLiteral("chkTestnachricht")))
        N::Kopf.TestNachricht = test->Value() == 1;
    N::Kopf.Fehler = Variant();
    // The array starts with index 0 alone, which takes erstesElement. KOP therefore lands at index
    // 1 and the dialog's segments follow from 2, which is why segmenteFüllen() starts at 1.
    SafeArray s(0, 0);
    s.set(0, erstesElement);
    s.append(modul.KOPSegmentAuslesen());
    return s;
}

Variant RehaDialogForm::segmentNachZeilen(const QString& tag, int vorkommen) const
{
    const SegmentZeilen* z = zeilen.segment(tag, vorkommen);
    // A dialog without this segment yields an empty Variant, not an empty segment; vorkommen
    // counts from 0.
    return z ? felder.auslesen(*z, modul.Version, modul.ArtRV) : Variant();
}

void RehaDialogForm::gridAnhängen(SafeArray& segmente, const QString& tag) const
{
    if (const GridZeilen* g = zeilen.grid(tag))
        for (const Variant& seg : felder.auslesen(*g, modul.Version, modul.ArtRV))
            segmente.append(seg);
}

Variant RehaDialogForm::segmenteAbschließen(SafeArray& segmente)
{
    for (const Variant& seg : schlussSegmente())
        segmente.append(seg);
    // The array is moved into the result, so the caller must not go on using its own variable.
    return Variant(std::move(segmente));
}

void RehaDialogForm::segmenteFüllen(const Variant& mvSegmente,
    const std::function<void(const Variant&)>& gruppe,
    const std::function<void(const QString&, const Variant&)>& segment)
{
    if (auto* test = steuer<platform::ui::CheckBox>(QStringLiteral("chkTestnachricht")))
        test->setValue(N::Kopf.TestNachricht ? 1 : 0);
    DiagnoseGelesen = false;
    if (!mvSegmente.isArray())
        return;
    const SafeArray& a = mvSegmente.asArray();
    for (qint32 i = 1; i <= a.upperBound(); ++i) {
        const Variant& e = a.at(i);
        // The tag is at index 1, so anything shorter than two elements cannot be a segment and is
        // skipped.
        if (!e.isArray() || e.asArray().upperBound() < 1)
            continue;
        const Variant kopf = e.asArray().at(0);
        if (kopf.isNull() || kopf.isEmpty()) {
            if (gruppe)
                gruppe(e);
            continue;
        }
        const QString tag = element(e, 1);
        // Once set, the flag stays set for the rest of the message. Diagnoses inside a group do
        // not count, because groups have left the loop body before this point.
        DiagnoseGelesen = DiagnoseGelesen || tag == QLatin1String("DIA");
        segment(tag, e);
    }
}

// False means that the segment is not the module's, and the caller then looks it up in its own
// rows. With modulVRS false, VRS is left to the dialog in the same way.
bool RehaDialogForm::modulSegmentFüllen(const QString& tag, const Variant& e, bool modulVRS)
{
    if (tag == QLatin1String("KOP"))
        modul.KOPSegmentFüllen(e);
    else if (modulVRS && tag == QLatin1String("VRS"))
        modul.VRSSegmentFüllen(e);
    else if (tag == QLatin1String("DID"))
        modul.DIDSegmentFüllen(e);
    else if (tag == QLatin1String("DOK"))
        framework::dialog::rehabilitation::frmPDFViewer::AnhängeFüllen(AnhängeFeld(), e);
    else
        return false;
    return true;
}

void RehaDialogForm::falldatenDiagnoseEintragen(const Variant& werte)
{
    // The diagnosis is element 27, so a shorter array counts as having none.
    const QString diagnose
        = werte.isArray() && werte.asArray().upperBound() >= 27 ? alsText(werte.asArray().at(27)) : QString();
    // A diagnosis read from the message takes precedence over the one in the case data.
    if (diagnose.isEmpty() || DiagnoseGelesen)
        return;
    textSetzen(steuerelement(this, QStringLiteral("txtDIA"), 0), diagnose);
    if (GruppenEditor* dia = gruppe(QStringLiteral("DIA")))
        dia->Übernehmen();
}

Variant RehaDialogForm::SteuerElementeSegment(const QString& sSegm)
{
    // If the dialog has two therapy rows, the error position decides between them: 0 or 1 gives
    // the first, 2 or more the second. With a single row the general lookup applies.
    if (sSegm == QLatin1String("THE") && zeilen.segment(sSegm, 1))
        return felder.steuerListe(*zeilen.segment(sSegm, modul.FehlerPosition < 2 ? 0 : 1));
    return steuerListeNachZeilen(sSegm, true);
}

void RehaDialogForm::nachZeilenFüllen(
    const Variant& mvSegmente, const std::function<void(const QString&, const Variant&)>& gelesen)
{
    std::map<QString, int> zeilenZähler;
    int therapien = 0;
    // Each grid has its own counter, raised before use, so the first segment goes to row 1.
    // Children from groups share the KND counter with single KND segments and continue its rows.
    auto zeileFüllen = [&](const GridZeilen& g, const Variant& e) { felder.füllen(g, e, ++zeilenZähler[g.tag]); };
    // Of a segment group only its children are read.
    auto gruppe = [&](const Variant& e) {
        kinderAusGruppe(e, [&](const Variant& kind) { zeileFüllen(*zeilen.grid(QStringLiteral("KND")), kind); });
    };
    segmenteFüllen(mvSegmente, gruppe, [&](const QString& tag, const Variant& e) {
        if (modulSegmentFüllen(tag, e, true))
            return;
        if (tag == QLatin1String("THE")) {
            felder.füllen(*zeilen.segment(tag, therapien++ == 0 ? 0 : 1), e);
        } else if (const GridZeilen* g = zeilen.grid(tag)) {
            zeileFüllen(*g, e);
        } else if (const SegmentZeilen* z = zeilen.segment(tag)) {
            felder.füllen(*z, e);
            // The callback is told only about plain segments, not about therapies, grid rows or
            // segments the module has taken.
            if (gelesen)
                gelesen(tag, e);
        }
    });
    modul.PrüfFehlerÜbernehmen(N::Kopf.Fehler);
    // The version is applied after the fields are filled, as its change handler works on the form.
    versionAusNachricht();
}

void RehaDialogForm::kopfAnhängen(SafeArray& segmente)
{
    segmente.append(segmentNachZeilen(QStringLiteral("ADM")));
    segmente.append(modul.VRSSegmentAuslesen());
    // LBS is written only for messages that are not ArtRV, and only if its field has content.
    if (!modul.ArtRV && !felder.feldLeer(QStringLiteral("txtLBS")))
        segmente.append(segmentNachZeilen(QStringLiteral("LBS")));
}

void RehaDialogForm::therapienAnhängen(SafeArray& segmente, const QString& behandlungsart, bool zweiteNurMitErster)
{
    // Both therapy rows must exist in the dialog. The keys are transferred before the tests below,
    // so those tests see the transferred values.
    felder.schlüsselÜbertragen(*zeilen.segment(QStringLiteral("THE"), 0));
    felder.schlüsselÜbertragen(*zeilen.segment(QStringLiteral("THE"), 1));
    // Treatment kind "3" always carries a first therapy, filled or not.
    const bool erste = !felder.feldLeer(QStringLiteral("txtTHE")) || behandlungsart == QLatin1String("3");
    if (erste)
        segmente.append(segmentNachZeilen(QStringLiteral("THE"), 0));
    // Fields 2 and 3 belong to the second therapy, and one of them is enough. If the first therapy
    // is missing and zweiteNurMitErster is set, the second is dropped even when filled.
    const bool zweite = !textVon(steuerelement(this, QStringLiteral("txtTHE"), 2)).isEmpty()
        || !textVon(steuerelement(this, QStringLiteral("txtTHE"), 3)).isEmpty();
    if (zweite && (erste || !zweiteNurMitErster))
        segmente.append(segmentNachZeilen(QStringLiteral("THE"), 1));
}

void RehaDialogForm::begleitungAnhängen(SafeArray& segmente)
{
    const int v = modul.Version;
    gridAnhängen(segmente, QStringLiteral("BPS"));
    // Children are written from version 4 on. For ArtRV that ends with version 5, so version 6
    // writes them only for the other kind.
    if (v > 3 && (!modul.ArtRV || v < 6))
        gridAnhängen(segmente, QStringLiteral("KND"));
}

void RehaDialogForm::versionAusNachricht()
{
    // A negative result means that no version could be determined, and the current one is kept.
    const int v = modul.NachrichtenVersionErmitteln(N::Kopf.NachrichtenKennung);
    if (v < 0)
        return;
    if (auto* scr = qobject_cast<platform::ui::ScrollBar*>(steuerelement(this, QStringLiteral("scrVersion"))))
        scr->setValue(v);
    // Called directly as well, so the version takes effect even without a scroll bar or when its
    // value did not change.
    scrVersion_Change();
}

} // namespace rehax
