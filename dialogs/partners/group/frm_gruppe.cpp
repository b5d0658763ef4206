// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/partners/group/frm_gruppe.h"

#include "ui_frm_gruppe.h"

#include "dialogs/partners/certificates/zertifikat_tab.h"
#include "dialogs/partners/common/frm_datei_suchen.h"
#include "dialogs/partners/common/partner_datensatz.h"
#include "dialogs/partners/common/partner_hauptform.h"
#include "dialogs/partners/group/abgrenzen_tab.h"
#include "dialogs/partners/group/dateigruppen_tab.h"
#include "dialogs/partners/group/dateireferenz_tab.h"
#include "dialogs/partners/group/frm_verzeichnis_suchen.h"
#include "dialogs/partners/group/gruppe_werte.h"
#include "dialogs/partners/group/gruppen_aufnahme.h"
#include "dialogs/partners/group/kh_gesellschaft_tab.h"
#include "dialogs/partners/group/sammelaktionen.h"
#include "dialogs/partners/group/start_vorab.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/dialog_aufrufen.h"
#include "framework/dialog/dialog_start.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/frm_info.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/speichern.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/struktur_tabellen.h"
#include "framework/messagelist/nachrichten_liste.h"
#include "framework/messagelist/nachrichten_partner.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/mandanten_recht.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/aktion_verbinden.h"
#include "platform/ui/events.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/grid.h"
#include "platform/ui/hilfe.h"
#include "platform/ui/option_button.h"
#include "platform/ui/text_box.h"

#include <QApplication>
#include <QScreen>
#include <QTabBar>

#include <array>
#include <tuple>

using platform::automation::AutomationError;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace Knöpfe = framework::dialog::Knöpfe;
namespace G = kalVORITesGruppe;
using framework::dialog::Meldung;

using gruppenwerte::text;
using gruppenwerte::wahr;
using gruppenwerte::zahl;
using platform::ui::ComboBox;
using platform::ui::Grid;

namespace
{

// Separates the lines of the notes: gruppeLesen joins them with it and cmdHinweisSpeichern_Click
// splits at it, so both have to use the same text.
const QString CRLF = QStringLiteral("\r\n");

/// A whole number typed into a field; 0 for an empty or unreadable text.
qint32 feldZahl(const QString& t)
{
    // Surrounding blanks are allowed, but the whole rest has to be a number: " 42 " gives 42,
    // "12a" gives 0, and so does "3000000000", which does not fit into 32 bits.
    bool ok = false;
    const qint32 n = t.trimmed().toInt(&ok);
    return ok ? n : 0;
}

/// The entries of a selection list as a combo's items, after a first entry with item data 0.
void listeFüllen(platform::ui::ComboBox* box,
    const QString& klasse,
    const Variant& bedingung,
    const QString& ordnung,
    const QString& erster)
{
    // The first entry with item data 0 is what "nothing chosen" looks like to gewählteNummer. If a
    // server call below fails, the error goes on to the caller and the list holds that entry
    // alone.
    box->Clear();
    box->AddItem(erster);
    box->setItemData(0, 0);
    const ObjectRef o = D::ServerObjektErzeugen(klasse);
    platform::automation::callMethod(o, QStringLiteral("OpenRecordSet"), {bedingung, Variant(ordnung), Variant(true)});
    const Variant liste = platform::automation::callMethod(o, QStringLiteral("Liste"));
    platform::automation::callMethod(o, QStringLiteral("CloseRecordSet"));
    // The entries in one go, in the list's order with their numbers.
    QStringList texte;
    // Texts and numbers are gathered side by side, so that position k of both lists describes the
    // same record when they are handed to the combo.
    QList<qint32> nummern;
    for (const auto& [nummer, eintrag] : partnerform::ListenZeilen(liste)) {
        texte << eintrag;
        nummern << nummer;
    }
    box->AddItems(texte, nummern);
}

// Chooses an entry by its stored number and not by its text. Number 0 finds the leading
// placeholder; a number the list lacks falls back to the first entry, and an empty list ends with
// no selection. Setting the index can raise Click, which handlers have to reckon with.
void eintragWählen(platform::ui::ComboBox* box, qint32 nummer)
{
    for (int i = 0; i < box->ListCount(); ++i)
        if (box->ItemData(i) == nummer) {
            box->setListIndex(i);
            return;
        }
    box->setListIndex(box->ListCount() > 0 ? 0 : -1);
}

// The counterpart of eintragWählen: no selection and the placeholder both give 0, so callers test
// for a number above 0.
qint32 gewählteNummer(const platform::ui::ComboBox* box)
{
    const int i = box->ListIndex();
    return i >= 0 ? box->ItemData(i) : 0;
}

/// Named fields read from a record member into a map by name.
std::map<QString, Variant> lesen(const ObjectRef& o, const QString& member, const QStringList& felder, bool vorgabe)
{
    // The server member returns the fields through the named arguments of the call, which are then
    // copied into the map under their names. A name that was not asked for is missing from the
    // map; inhausFüllen and partnerFüllen read it as Empty.
    platform::automation::Args a = G::startlisten::PartnerLeseArgumente(felder, vorgabe);
    platform::automation::invoke(o, member, platform::automation::InvokeKind::Method, a);
    std::map<QString, Variant> w;
    for (const auto& n : a.named)
        w[n.name] = n.value;
    return w;
}

/// A record set of the class opened on the partner (or group) with the given IK.
ObjectRef partnerSatzÖffnen(const QString& klasse, const QString& ik)
{
    const ObjectRef o = D::ServerObjektErzeugen(klasse);
    platform::automation::callMethod(
        o, QStringLiteral("OpenRecordSet"), {Variant(G::startlisten::PartnerBedingung(ik))});
    return o;
}

// Meant to be asked right after opening: the end of the record set without any step forward means
// that no record met the condition.
bool satzFehlt(const ObjectRef& o)
{
    return wahr(platform::automation::getProperty(o, QStringLiteral("EOF")));
}

/// The stored fields of the partner with the given IK through the class's read member
/// (<klasse>Lesen); the class's defaults where none is stored (then leer is set). `stand` gets
/// the record's change stamp as read with it (Empty when none is stored).
std::map<QString, Variant> partnerSatzLesen(
    const QString& klasse, const QString& ik, const QStringList& felder, bool& leer, Variant& stand)
{
    // Whether a record exists is settled before anything is read from it. Where none does, a fresh
    // object of the class supplies the defaults, and the stamp stays Empty so that
    // partnerStandSenden later has nothing to send.
    const ObjectRef o = partnerSatzÖffnen(klasse, ik);
    leer = satzFehlt(o);
    stand = leer ? Variant() : platform::automation::getProperty(o, QStringLiteral("Änderungsstand"));
    return lesen(leer ? D::ServerObjektErzeugen(klasse) : o, klasse + QStringLiteral("Lesen"), felder, leer);
}

/// The sixteen procedure arrays of the tabs, in the order of the office rows' entries (entry
/// 2k + 1 and 2k + 2 for array k; the pair 21/22 is not used).
const QStringList& paramFelder()
{
    // The empty name at position 10 holds the place of the unused pair 21/22. Without it each
    // later array would slip by two entries: ParamLDT stands at k = 11 and so belongs to entries
    // 23 and 24, and ParamDICM at k = 16 reaches entry 34. Loops over this list have to skip the
    // empty name.
    static const QStringList f {QStringLiteral("Param301"),
        QStringLiteral("ParamL4L5"),
        QStringLiteral("Param302"),
        QStringLiteral("ParamPKV"),
        QStringLiteral("Param3014"),
        QStringLiteral("Param105"),
        QStringLiteral("Param300"),
        QStringLiteral("Param21"),
        QStringLiteral("ParamDALE"),
        QStringLiteral("ParamQS"),
        QString(),
        QStringLiteral("ParamLDT"),
        QStringLiteral("Param295"),
        QStringLiteral("ParamEDIKUR"),
        QStringLiteral("Param3014XML"),
        QStringLiteral("ParamASV"),
        QStringLiteral("ParamDICM")};
    return f;
}

/// The billing procedures with elements 8 and 9 ("Rechnungsnummern des Leistungserbringers
/// erhalten", "Abgrenzen pro Krankenkasse"), in the order of the check boxes 0 to 3.
const QStringList& abrechnungsFelder()
{
    // The position in this list is also the index into rechnungsnummernKästen and
    // abgrenzungsKästen. A change of order here has to be made there as well.
    static const QStringList f {
        QStringLiteral("Param302"), QStringLiteral("Param105"), QStringLiteral("Param300"), QStringLiteral("Param295")};
    return f;
}

// The field names asked for when a transfer partner is read, for its defaults as well as for a
// stored record. The empty placeholder of paramFelder is dropped, since it is no field. Built once
// and shared afterwards.
const QStringList& partnerFelder()
{
    static const QStringList f = [] {
        QStringList l;
        for (const QString& p : paramFelder())
            if (!p.isEmpty())
                l << p;
        l << QStringLiteral("DateiReferenzNummer") << QStringLiteral("NachrichtenFilter")
          << QStringLiteral("Abgrenzung") << QStringLiteral("Zertifikat") << QStringLiteral("IsICD10")
          << QStringLiteral("IsAOK") << QStringLiteral("IsQuittung") << QStringLiteral("MitZeilenendeZeichen")
          << QStringLiteral("DiagnoseUC") << QStringLiteral("AlleDateienSenden") << QStringLiteral("EmailAdresse");
        return l;
    }();
    return f;
}

/// The grid rows of the office tab: caption and entry.
struct DAVZeile
{
    // A plain pointer into text owned elsewhere; davZeilen keeps that text alive for the whole
    // run.
    const char* titel;
    int eintrag;
};
// Gives each procedure two neighbouring rows, test first and production second. The row order is
// that of display and differs from the entry numbers: grid rows 3 and 4 show §302 and stand for
// entries 5 and 6, while entries 3 and 4 appear in rows 5 and 6. Code that starts from a grid row
// therefore has to go through `eintrag`.
const std::vector<DAVZeile>& davZeilen()
{
    static const std::vector<DAVZeile> z = [] {
        const std::pair<const char*, int> verfahren[] = {{"§301 Absatz 1 SGB V", 1},
            {"§302 SGB V", 5},
            {"Statistiken nach BPflV", 3},
            {"PKV nach §301 Absatz 1 SGB V", 7},
            {"§301 Absatz 4 SGB V", 9},
            {"§105 Absatz 2 SGB XI", 11},
            {"§300 SGB V", 13},
            {"§21 SGB V", 15},
            {"DALE", 17},
            {"§137 QS", 19},
            {"LDT", 23},
            {"295", 25},
            {"EDIKUR", 27},
            {"3014XML", 29},
            {"ASV", 31},
            {"DICM", 33}};
        // Static because the rows keep pointers into these texts. All captions are complete before
        // the first pointer is taken, so nothing moves afterwards.
        static std::vector<QByteArray> titel;
        std::vector<DAVZeile> r;
        for (const auto& [name, e] : verfahren) {
            titel.push_back(QByteArray(name) + " Testnachrichten");
            titel.push_back(QByteArray(name) + " Produktionsnachrichten");
        }
        // Runs through the captions in the order they were added above: two per procedure, the
        // first for entry e and the second for e + 1.
        int i = 0;
        for (const auto& [name, e] : verfahren) {
            r.push_back({titel[size_t(i++)].constData(), e});
            r.push_back({titel[size_t(i++)].constData(), e + 1});
        }
        return r;
    }();
    return z;
}

const char* const KeineDAV = "<keine Datenannahme- und -verteilstelle>";
/// The office lists' first entry, spelled as the lists have always shown it.
const char* const KeineDAVListe = "<keine Datenannahme- und -veteilstelle>";

} // namespace

frmGruppe::frmGruppe(const G::GruppenArt& art, QWidget* parent)
    : Form(parent)
    , ui(std::make_unique<Ui::frmGruppe>())
    , m_art(art)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmDialog"));
    setFixedSize(size());
    // The timer waits until Form_Load has finished; its tick arranges the tabs and loads the
    // user's settings.
    ui->timTab->setEnabled(false);
    ui->lblHistory->raise();
    m_historie = std::make_unique<partnerform::Historie>(ui->lstHistorie, ui->shpHistory);
    m_referenzen = std::make_unique<DateiReferenzTab>(ui.get(), m_art.name);
    m_abgrenzenKP = std::make_unique<AbgrenzenTab>(ui.get(), AbgrenzenTab::Partner);
    m_abgrenzenIP = std::make_unique<AbgrenzenTab>(ui.get(), AbgrenzenTab::Inhaus);
    m_gesellschaften = std::make_unique<KHGesellschaftTab>(ui.get());
    m_senden = std::make_unique<DateiGruppenTab>(ui.get(), DateiGruppenTab::Senden, m_kataloge);
    m_empfang = std::make_unique<DateiGruppenTab>(ui.get(), DateiGruppenTab::Empfang, m_kataloge);
    // Records each page with its designed caption before any tab is moved. The position in m_tabs
    // is the tab number that TabAusblenden, TabFolge and TabsAnordnen use, whatever place the tab
    // has in the strip later.
    for (int i = 0; i < ui->sstObjekt->count(); ++i)
        m_tabs.emplace_back(ui->sstObjekt->widget(i), ui->sstObjekt->tabText(i));
    m_tabAusgeblendet.assign(m_tabs.size(), false);
    // Comes last, because the connections below take the tab helpers created above, for instance
    // the grids of the send and receive tabs.
    verbinden();
}

frmGruppe::~frmGruppe() = default;

void frmGruppe::verbinden()
{
    using platform::ui::CommandButton;
    // Returns the key after the quick search has had it, so that the KeyPress handler can hand a
    // changed key back through its reference argument. The other callers pass 13 to start the
    // search and ignore the result.
    const auto schnellsuche = [](qint16 taste) {
        V::SchnellsucheAusführen(taste,
            Variant(
                SafeArray::of({Variant::missing(), Variant(QStringLiteral("Ik")), Variant(QStringLiteral("Name"))})));
        return taste;
    };
    connect(ui->cmdSuchen, &CommandButton::Click, this, &frmGruppe::cmdSuchen_Click);
    // "inaktive anzeigen" searches again, as Enter in the search default does.
    connect(ui->chkIsInaktive, &platform::ui::CheckBox::Click, this, [schnellsuche] { schnellsuche(13); });
    connect(ui->txtVorgabe, &platform::ui::TextBox::KeyPress, this, [schnellsuche](int& taste) {
        taste = schnellsuche(qint16(taste));
    });
    connect(ui->txtVorgabe, &platform::ui::TextBox::GotFocus, this, [] { V::VorgabeMarkieren(); });
    connect(ui->cmdSelektionLöschen, &CommandButton::Click, this, [this] {
        if (ui->cmbGesetzenbereich->ListCount() > 0)
            ui->cmbGesetzenbereich->setListIndex(0);
        V::SucheZurücksetzen();
    });
    connect(ui->cmdSelektieren, &CommandButton::Click, this, [] { V::VorgabeBearbeiten(); });
    // The list raises Click when its index is set by code as well. Routines that do so switch
    // m_ereignisseAktiv off and call comKennung_Click themselves where a read is wanted; otherwise
    // a group would be read twice.
    connect(ui->comKennung, &platform::ui::ComboBox::Click, this, [this] {
        if (m_ereignisseAktiv)
            comKennung_Click();
    });
    // The message filter's frame is built when its tab is first shown, the send and receive
    // tabs with the protocol and configuration frames when one of theirs is.
    connect(ui->sstObjekt, &QTabWidget::currentChanged, this, [this](int) {
        QWidget* seite = ui->sstObjekt->currentWidget();
        if (seite == ui->tabNachrichtenFilter)
            filter();
        if (flags.inhaus
            && (seite == ui->tabSenden || seite == ui->tabEmpfangen || seite == ui->tabProtokoll
                || seite == ui->tabKonfiguration))
            dateiGruppenStarten();
    });
    // The area filter of the send and receive lists.
    for (ComboBox* box : {ui->comBereichGV_0, ui->comBereichNachricht_0, ui->comBereichVorsystem_0})
        connect(box, &ComboBox::Click, this, [this, box] { bereichGewählt(0, box); });
    for (ComboBox* box : {ui->comBereichGV_1, ui->comBereichNachricht_1, ui->comBereichVorsystem_1})
        connect(box, &ComboBox::Click, this, [this, box] { bereichGewählt(1, box); });
    connect(ui->comBereichArt, &ComboBox::Click, this, [this] {
        if (m_geladen && m_ereignisseAktiv)
            BereichAuswahl(ui->grdSenden);
    });
    for (CommandButton* b : {ui->cmdBereich_0, ui->cmdBereich_1})
        connect(b, &CommandButton::Click, this, [this] {
            // The seven filter lists are reset with events off. Otherwise each change would filter
            // both grids again; now each is filtered once, after all lists stand on their first
            // entry. The former state of the flag is restored, not simply "on", so that nested use
            // keeps working.
            const bool aktiv = m_ereignisseAktiv;
            m_ereignisseAktiv = false;
            for (ComboBox* box : {ui->comBereichGV_0,
                     ui->comBereichGV_1,
                     ui->comBereichArt,
                     ui->comBereichNachricht_0,
                     ui->comBereichNachricht_1,
                     ui->comBereichVorsystem_0,
                     ui->comBereichVorsystem_1})
                if (box->ListCount() > 0)
                    box->setListIndex(0);
            m_ereignisseAktiv = aktiv;
            BereichAuswahl(ui->grdEmpfangen);
            BereichAuswahl(ui->grdSenden);
        });
    // The twelve intake buttons; the statistics window's button is "cmdL4L5".
    for (const dialogs::partners::ProduktionsaufnahmeArt& a :
        dialogs::partners::ProduktionsaufnahmeFensterSatz::Arten()) {
        // Button names derive from window names by replacing the first three letters: "frmXyz"
        // leads to "cmdXyz". A window without such a button on the form is passed over.
        const QString name = a.name;
        const QString knopf
            = name == QLatin1String("frmStatistik") ? QStringLiteral("cmdL4L5") : QStringLiteral("cmd") + name.mid(3);
        if (auto* b = findChild<CommandButton*>(knopf))
            connect(b, &CommandButton::Click, this, [this, name] { AufnahmefensterZeigen(name); });
    }
    // Search-next in the list; a typed nine-character IK selects its entry.
    connect(ui->comKennung, &platform::ui::ComboBox::KeyPress, this, [this](int& taste) {
        const auto was = partnerform::TasteAuswerten(taste, ui->comKennung->Text(), m_suchText, true);
        if (was == partnerform::Weitersuche::Runter) {
            if (partnerform::IKEintragWählen(ui->comKennung, ui->comKennung->Text().trimmed()))
                comKennung_Click();
            return;
        }
        if (was != partnerform::Weitersuche::Suchen)
            return;
        taste = 0;
        if (partnerform::AuswahlWeitersuchen(ui->comKennung, m_suchText, m_ereignisseAktiv))
            comKennung_Click();
    });
    connect(ui->cmdNeu, &CommandButton::Click, this, [] { V::AktionAusführen(); });
    connect(ui->cmdSchließen, &CommandButton::Click, this, [] { V::DialogSchließen(); });
    connect(ui->cmdHilfe, &CommandButton::Click, this, [] { V::DialogHilfe(); });
    connect(ui->cmdWartungseintrag, &CommandButton::Click, this, [this] {
        D::DialogAufrufen(QStringLiteral("Wartungseintrag"), 0, msObjekt());
    });
    // The toolbar action runs first and may change the mode; when the dialog is in display mode
    // afterwards, the certificate tab is closed as well.
    connect(ui->ToolObjekt, &platform::ui::Toolbar::ButtonClick, this, [](platform::ui::ToolbarButton* knopf) {
        V::AktionNachSchlüssel(knopf->Key());
        if (V::Bearbeitungsmodus == V::Anzeigen)
            kalVORITesZertifikat::Schließen();
    });
    platform::ui::AktionVerbinden(ui->mnuObjektAnlegen, this, [] { V::ModusAnlegenSetzen(); });
    platform::ui::AktionVerbinden(ui->mnuObjektAnzeigen, this, [] { V::ModusAnzeigenSetzen(); });
    platform::ui::AktionVerbinden(ui->mnuObjektÄndern, this, [] { V::ModusÄndernSetzen(); });
    platform::ui::AktionVerbinden(ui->mnuObjektLöschen, this, [] { V::ModusLöschenSetzen(); });
    platform::ui::AktionVerbinden(ui->mnuObjektDruckerEinrichten, this, [] { V::DruckerAuswahlÖffnen(); });
    platform::ui::AktionVerbinden(ui->mnuObjektDrucken, this, [] { V::ObjektDrucken(); });
    platform::ui::AktionVerbinden(ui->mnuObjektExportieren, this, [] { V::ObjektExportieren(); });
    platform::ui::AktionVerbinden(ui->mnuBeenden, this, [] { V::DialogSchließen(); });
    platform::ui::AktionVerbinden(ui->mnuFelderLöschen, this, [] { V::FelderLeeren(); });
    platform::ui::AktionVerbinden(ui->mnuBearbeitenRückgängig, this, [] { V::ÄnderungenVerwerfen(); });
    platform::ui::AktionVerbinden(ui->mnuPrüfen, this, [] { V::PrüfungAusführen(); });
    // Menu entries report a refused server call like the buttons do.
    platform::ui::AktionVerbinden(ui->mnuKKGAnzeigen, this, [this] {
        platform::ui::runEvent([this] { KrankenkassengruppenAnzeigeSetzen(true); });
    });
    platform::ui::AktionVerbinden(ui->mnuKKGAusblenden, this, [this] {
        platform::ui::runEvent([this] { KrankenkassengruppenAnzeigeSetzen(false); });
    });
    platform::ui::AktionVerbinden(
        ui->mnuAOKaufDAV, this, [this] { platform::ui::runEvent([this] { mnuAOKaufDAV_Click(); }); });
    platform::ui::AktionVerbinden(ui->mnuHilfeAnleitung, this, [] { V::HilfeAnzeigen(); });
    platform::ui::AktionVerbinden(ui->mnuHilfeInfo, this, [] { framework::dialog::kalVORITesVorgabe::InfoAnzeigen(); });
    connect(ui->timTab, &platform::ui::Timer::Tick, this, [this] { timTab_Timer(); });
    connect(ui->comExtern, &platform::ui::ComboBox::Click, this, [this] {
        if (m_ereignisseAktiv)
            PartnerArtWechseln();
    });
    // History.
    connect(ui->lblHistory, &platform::ui::Label::Click, this, [this] {
        ui->fraHistorie->setVisible(!ui->fraHistorie->isVisible());
        ui->fraHistorie->raise();
    });
    connect(ui->cmdHistorieSchließen, &CommandButton::Click, this, [this] { ui->fraHistorie->setVisible(false); });
    connect(ui->lstHistorie, &platform::ui::ListBox::Click, this, [this, schnellsuche] {
        // The index is read before the frame is hidden. The part of the line before the first "; "
        // becomes the search default, and the quick search is started as if Enter had been
        // pressed.
        const int i = ui->lstHistorie->ListIndex();
        ui->fraHistorie->setVisible(false);
        if (i < 0)
            return;
        ui->txtVorgabe->setText(ui->lstHistorie->List(i).section(QStringLiteral("; "), 0, 0));
        schnellsuche(13);
    });
    // Notes: saved alone, with nothing else of the group.
    connect(ui->cmdNotizen, &CommandButton::Click, this, [this] {
        ui->frmHinweistext->setVisible(!ui->frmHinweistext->isVisible());
        ui->frmHinweistext->raise();
    });
    connect(ui->cmdNotizenVerwerfen, &CommandButton::Click, this, [this] { ui->frmHinweistext->setVisible(false); });
    connect(ui->cmdHinweisSpeichern, &CommandButton::Click, this, [this] { cmdHinweisSpeichern_Click(); });
    connect(ui->cmdRZÜbernehmen, &CommandButton::Click, this, [this] { cmdRZÜbernehmen_Click(); });
    connect(ui->cmdObjektAnzeigen_1, &CommandButton::Click, this, [this] {
        const QString t = ui->comRechenzentrum->Text();
        // The placeholder has number 0 and opens nothing. For a real entry the text before the
        // first semicolon is passed on in the start parameter.
        if (gewählteNummer(ui->comRechenzentrum) > 0)
            D::DialogAufrufen(QStringLiteral("Rechenzentrum"),
                0,
                QStringLiteral("-P:-N") + t.section(QLatin1Char(';'), 0, 0).trimmed());
    });
    connect(ui->cmdKonfigurationJetztAusführen, &CommandButton::Click, this, [this] {
        JetztAusführen(QStringLiteral("IP.ABGRENZEN.KONF"));
    });
    connect(ui->cmdProtokollJetztAusführen, &CommandButton::Click, this, [this] {
        JetztAusführen(QStringLiteral("IP.ABGRENZEN.PROT"));
    });
    // File reference numbers.
    connect(ui->btnEintragÄndern, &CommandButton::Click, this, [this] {
        // The IK is passed trimmed and in upper case, the same form in which the partner records
        // are opened and saved.
        m_referenzen->EintragBearbeiten(ui->txtKennung->Text().trimmed().toUpper());
    });
    connect(ui->grdDateiReferenzNr, &platform::ui::Grid::DblClick, this, [this] {
        if (ui->btnEintragÄndern->isEnabled())
            m_referenzen->EintragBearbeiten(ui->txtKennung->Text().trimmed().toUpper());
    });
    connect(ui->btnEintragLöschen, &CommandButton::Click, this, [this] { m_referenzen->EintragLöschen(); });
    connect(ui->btnEintragÜbernehmen, &CommandButton::Click, this, [this] { m_referenzen->EintragPrüfen(); });
    connect(ui->btnEintragÜberlauf, &CommandButton::Click, this, [this] { m_referenzen->ÜberlaufÜbernehmen(); });
    // Office tab.
    connect(ui->cmdDAVÄndern, &CommandButton::Click, this, [this] { DAVEintragBearbeiten(); });
    connect(ui->cmdDAVÜbernehmen, &CommandButton::Click, this, [this] { DAVEintragÜbernehmen(); });
    connect(ui->grdDAV, &platform::ui::Grid::DblClick, this, [this] {
        if (ui->cmdDAVÄndern->isEnabled())
            DAVEintragBearbeiten();
    });
    // Folder buttons of the in-house partner's folders.
    connect(ui->cmdSendenKonfiguration, &CommandButton::Click, this, [this] { VerzeichnisWählen(1); });
    connect(ui->cmdSendenProtokoll, &CommandButton::Click, this, [this] { VerzeichnisWählen(2); });
    connect(ui->cmdSendenNachrichten, &CommandButton::Click, this, [this] { VerzeichnisWählen(3); });
    connect(ui->cmdEmpfangNachrichten, &CommandButton::Click, this, [this] { VerzeichnisWählen(4); });
    // Send and receive tabs: a double click shows a row while its button may.
    for (auto [tab, ändern, übernehmen] : {std::tuple {m_senden.get(), ui->cmdSendenÄndern, ui->cmdSendenÜbernehmen},
             std::tuple {m_empfang.get(), ui->cmdEmpfangÄndern, ui->cmdEmpfangÜbernehmen}}) {
        // Local copies for the lambdas: names from a structured binding cannot be captured before
        // C++20, and the connections outlive the loop anyway.
        DateiGruppenTab* t = tab;
        CommandButton* a = ändern;
        connect(a, &CommandButton::Click, this, [t] { t->EintragBearbeiten(); });
        connect(übernehmen, &CommandButton::Click, this, [t] { t->EintragÜbernehmen(); });
        connect(t->grid(), &platform::ui::Grid::DblClick, this, [t, a] {
            if (a->isEnabled())
                t->EintragBearbeiten();
        });
    }
    // Cut-off tabs and the hospital association tab.
    for (auto [tab, ändern, übernehmen, jetzt, grid] : {std::tuple {m_abgrenzenKP.get(),
                                                            ui->cmdKPAbgrenzenÄndern,
                                                            ui->cmdKPAbgrenzenÜbernehmen,
                                                            ui->cmdJetztAusführenKP,
                                                            ui->grdKPAbgrenzen},
             std::tuple {m_abgrenzenIP.get(),
                 ui->cmdAbgrenzenIPÄndern,
                 ui->cmdAbgrenzenIPÜbernehmen,
                 ui->cmdJetztAusführenIP,
                 ui->grdIPAbgrenzen}}) {
        AbgrenzenTab* t = tab;
        CommandButton* a = ändern;
        connect(a, &CommandButton::Click, this, [t] { t->EintragBearbeiten(); });
        connect(übernehmen, &CommandButton::Click, this, [t] { t->EintragÜbernehmen(); });
        connect(jetzt, &CommandButton::Click, this, [t] { t->JetztAusführen(); });
        connect(grid, &platform::ui::Grid::DblClick, this, [t, a] {
            if (a->isEnabled())
                t->EintragBearbeiten();
        });
    }
    connect(ui->cmdKGÄndern, &CommandButton::Click, this, [this] { m_gesellschaften->EintragBearbeiten(); });
    connect(ui->cmdKGÜbernehmen, &CommandButton::Click, this, [this] { m_gesellschaften->EintragÜbernehmen(); });
    connect(ui->grdKG, &platform::ui::Grid::DblClick, this, [this] {
        if (ui->cmdKGÄndern->isEnabled())
            m_gesellschaften->EintragBearbeiten();
    });
    // Certificate tab: the key actions, the trust centre's own dialog and the parameter frame.
    kalVORITesZertifikat::KnöpfeVerbinden(this);
    connect(ui->cmdTrustCenterAnzeigen, &CommandButton::Click, this, [this] {
        // Position 0 is the entry without a trust centre. The first nine characters of the text
        // are the IK handed to the dialog.
        if (ui->comTrustCenter->ListIndex() > 0)
            framework::messagelist::kalVORITesDialogNachrichten::ReferenzDialogÖffnen(
                QStringLiteral("TrustCenter"), ui->comTrustCenter->Text().left(9));
    });
    connect(
        ui->cmdSchlüsselParameter_0, &CommandButton::Click, this, [] { kalVORITesZertifikat::ParameterAnzeigen(); });
    connect(
        ui->cmdSchlüsselParameter_1, &CommandButton::Click, this, [] { kalVORITesZertifikat::ParameterVerbergen(); });
    connect(
        ui->cmdSchlüsselParameter_2, &CommandButton::Click, this, [] { kalVORITesZertifikat::ParameterÜbernehmen(); });
    // The boxes of a column behave as one choice; the boxes raise Click when a routine sets
    // them, so only the user's click is handled.
    const std::array<platform::ui::CheckBox*, 3> trust {
        ui->chkTrustcenter_0, ui->chkTrustcenter_1, ui->chkTrustcenter_2};
    const std::array<platform::ui::CheckBox*, 3> laufzeit {ui->chkParameter_0, ui->chkParameter_1, ui->chkParameter_2};
    for (int i = 0; i < 3; ++i) {
        connect(trust[size_t(i)], &platform::ui::CheckBox::Click, this, [this, i] {
            // The calls below set the other boxes of the column, and each of them raises Click in
            // turn. The flag lets only the outermost click act, without which the handlers would
            // call each other.
            if (m_parameterSetzen)
                return;
            m_parameterSetzen = true;
            kalVORITesZertifikat::TrustcenterWählen(i);
            kalVORITesZertifikat::TrustcenterÜbernehmen(i);
            m_parameterSetzen = false;
        });
        connect(laufzeit[size_t(i)], &platform::ui::CheckBox::Click, this, [this, i] {
            if (m_parameterSetzen)
                return;
            m_parameterSetzen = true;
            kalVORITesZertifikat::LaufzeitWählen(i);
            m_parameterSetzen = false;
        });
    }
}

void frmGruppe::Form_Load()
{
    // The start parameter's group is the first search itself (the search default is set in
    // `ObjektDialogStarten`), so the list is searched once and the group read once: a single hit
    // the search has already chosen and read; of several, the first is chosen here.
    if (!V::DialogLaden(*this))
        return;
    // Nothing is left to do without a start condition, with an empty result, or when the first
    // entry is already chosen. Otherwise the first hit is chosen with events off and read by one
    // explicit call.
    if (!G::StartBedingung(D::StartParameter).isEmpty() && ui->comKennung->ListCount() > 0
        && ui->comKennung->ListIndex() != 0) {
        const bool aktiv = m_ereignisseAktiv;
        m_ereignisseAktiv = false;
        ui->comKennung->setListIndex(0);
        m_ereignisseAktiv = aktiv;
        comKennung_Click();
    }
    // The tick comes after this event, so tabs and settings are handled when the list and the
    // first group are in place.
    ui->timTab->setEnabled(true);
    // Until this is set, bereichGewählt and BereichAuswahl return at once, so the changes made
    // while loading do not filter the grids.
    m_geladen = true;
}

void frmGruppe::Form_Activate()
{
    // Back from a folder or key-file choice: the choice goes into its field, once.
    const int ziel = m_verzeichnisZiel;
    // txtVerzeichnisName is the hand-over field shared with the folder window. The target is reset
    // to 0 before the text is taken, so a later activation does not copy it again.
    if (ziel >= 1 && ziel <= 4 && frmVerzeichnisSuchen::geladen()) {
        m_verzeichnisZiel = 0;
        platform::ui::TextBox* felder[]
            = {ui->txtSendenKonfiguration, ui->txtSendenProtokoll, ui->txtSenden_2, ui->txtEmpfang_2};
        felder[ziel - 1]->setText(ui->txtVerzeichnisName->Text());
    }
    if (ziel == 5 && kommunikation::frmDateiSuchen::geladen())
        cmdSchlüsselDateiBenutzen();
}

void frmGruppe::VerzeichnisWählen(int ziel)
{
    // The order of the fields has to match the list in Form_Activate: target n stands for element
    // n - 1 in both, otherwise the chosen folder would land in another field.
    platform::ui::TextBox* felder[]
        = {ui->txtSendenKonfiguration, ui->txtSendenProtokoll, ui->txtSenden_2, ui->txtEmpfang_2};
    if (ziel < 1 || ziel > 4)
        return;
    ui->txtVerzeichnisName->setText(felder[ziel - 1]->Text());
    m_verzeichnisZiel = ziel;
    // The window is created at its first use and taken again afterwards. The current folder has
    // already been put into the hand-over field at this point, so the window can start from it.
    auto* wahl = frmVerzeichnisSuchen::geladen();
    if (!wahl) {
        wahl = new frmVerzeichnisSuchen();
        platform::ui::Load(wahl);
    }
    wahl->Show();
}

void frmGruppe::Form_QueryUnload(int& cancel, int)
{
    qint16 abbrechen = 0;
    // The dialog logic decides through `abbrechen` whether the form may close. Any value other
    // than 0 keeps it open, and then the intake windows have to stay as well.
    V::DialogEntladen(abbrechen);
    cancel = abbrechen;
    // The intake windows go with the main form.
    if (!cancel)
        m_aufnahmefenster.reset();
}

// Runs at the first start and again after PartnerArtWechseln. The tabs are arranged each time, the
// settings loaded only once. Arranging comes first because setAppIni restores a tab by its place
// in the strip and checks whether it is visible there.
void frmGruppe::timTab_Timer()
{
    // Once: the arrangement of the tabs, then the user's settings.
    ui->timTab->setEnabled(false);
    TabsAnordnen();
    if (m_einstellungGeladen)
        return;
    m_einstellungGeladen = true;
    {
        // The list is hidden while the condition is set and then gets its former state back.
        // isVisibleTo is asked instead of isVisible, since it answers for the widget itself even
        // when the form is not on screen yet.
        const bool sichtbar = ui->comKennung->isVisibleTo(this);
        ui->comKennung->setVisible(false);
        VerfahrensVerknüpfungAnwenden();
        ui->comKennung->setVisible(sichtbar);
    }
    // Settings that cannot be loaded are reported and noted in the status bar; the dialog goes on
    // with its defaults.
    try {
        setAppIni(platform::automation::getProperty(
            D::Sitzung, QStringLiteral("BenutzerEinstellung"), {Variant(m_art.programm)}));
    } catch (const AutomationError& fehler) {
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Benutzer-Einstellungen laden"));
        ui->StatusBar->Panels(1)->setText(QStringLiteral("Benutzer-Einstellungen konnten nicht geladen werden!"));
    }
}

// Only marks the tab by its designed number; the strip changes with the next TabsAnordnen. A
// number outside the list is ignored.
void frmGruppe::TabAusblenden(int tab)
{
    if (tab >= 0 && size_t(tab) < m_tabAusgeblendet.size())
        m_tabAusgeblendet[size_t(tab)] = true;
}

void frmGruppe::TabsZurücksetzen()
{
    std::fill(m_tabAusgeblendet.begin(), m_tabAusgeblendet.end(), false);
}

// Translates the visible strip from left to right into designed tab numbers by comparing the
// pages, as the positions in the strip change with the arrangement.
std::vector<int> frmGruppe::TabFolge() const
{
    std::vector<int> folge;
    for (int i = 0; i < ui->sstObjekt->count(); ++i) {
        if (!ui->sstObjekt->isTabVisible(i))
            continue;
        for (size_t t = 0; t < m_tabs.size(); ++t)
            if (m_tabs[t].first == ui->sstObjekt->widget(i))
                folge.push_back(int(t));
    }
    return folge;
}

void frmGruppe::TabsAnordnen()
{
    // The used tabs stand at the front in their designed order, each with its caption and
    // frames; the others follow, switched off. The strip has one row, so no row is removed.
    QTabWidget* s = ui->sstObjekt;
    std::vector<int> aktuell;
    for (int i = 0; i < s->count(); ++i)
        for (size_t t = 0; t < m_tabs.size(); ++t)
            if (m_tabs[t].first == s->widget(i))
                aktuell.push_back(int(t));
    // The current page is remembered as a widget, because its index loses its meaning once the
    // strip is rebuilt. Removing a tab does not delete its page, so the pages can be added again
    // from m_tabs.
    QWidget* gewählt = s->currentWidget();
    const std::vector<int> folge = G::TabReihenfolge(aktuell, m_tabAusgeblendet);
    s->setUpdatesEnabled(false);
    while (s->count() > 0)
        s->removeTab(0);
    int erster = -1;
    for (size_t i = 0; i < folge.size(); ++i) {
        const auto& [seite, titel] = m_tabs[size_t(folge[i])];
        s->addTab(seite, G::TabTitel(folge[i], titel, m_tabAusgeblendet));
        const bool sichtbar = !m_tabAusgeblendet[size_t(folge[i])];
        s->setTabVisible(int(i), sichtbar);
        if (sichtbar && seite == gewählt)
            erster = int(i);
    }
    // The page shown before is selected again if it is still visible; otherwise the first tab of
    // the strip is.
    s->setCurrentIndex(erster >= 0 ? erster : 0);
    // The sides' captions of the two cut-off tabs may need more room than the designed strip:
    // strip and form grow by what the row of tabs lacks and go back to their design without it.
    if (m_stripBreite == 0) {
        m_stripBreite = s->width();
        m_formBreite = width();
    }
    // With a designed strip of 800 and tabs that need 836, 836 + 4 - 800 gives 40 to add to strip
    // and form alike. Tabs that need 700 give a negative value, which becomes 0 and brings back
    // the designed size.
    int fehlt = std::max(0, s->tabBar()->sizeHint().width() + 4 - m_stripBreite);
    // Never past the screen: what does not fit then stays reachable by the strip's arrows.
    if (const QScreen* bildschirm = screen()) {
        // The room needed beside the client area is the window's frame, counted as 16 at least.
        // With 1280 available, a margin of 16 and a designed form of 1200, no more than 64 can be
        // added.
        const int rand = std::max(16, frameGeometry().width() - width());
        fehlt = std::min(fehlt, std::max(0, bildschirm->availableGeometry().width() - rand - m_formBreite));
    }
    s->resize(m_stripBreite + fehlt, s->height());
    setFixedWidth(m_formBreite + fehlt);
    // A window placed for its designed width moves left as far as it has grown past the screen.
    if (const QScreen* bildschirm = screen(); bildschirm && isVisible()) {
        const QRect frei = bildschirm->availableGeometry();
        const int über = frameGeometry().right() - frei.right();
        if (über > 0)
            move(std::max(frei.left(), x() - über), y());
    }
    s->setUpdatesEnabled(true);
}

void frmGruppe::ObjektDialogStarten()
{
    // An invalid start parameter is reported, and the dialog starts all the same. The search
    // default comes from StartBedingung, on which Form_Load relies again to decide whether a group
    // has to be chosen.
    if (!G::StartParameterGültig(D::StartParameter))
        Meldung(QStringLiteral("Der Startparameter '") + D::StartParameter.trimmed()
                + QStringLiteral("' enthält keine gültige Institutionskennung. Es wird nicht danach gesucht."),
            Knöpfe::Ausrufezeichen);
    ui->txtVorgabe->setText(G::StartBedingung(D::StartParameter));
    const QString nb = D::KonfigWert(QStringLiteral("NutzerBereich"));
    const QString na = D::KonfigWert(QStringLiteral("NutzArt"));
    const QString art = m_art.art;
    // The group kind's words in every caption.
    const auto ersetzen = [&](const QString& t) { return G::PlatzhalterErsetzen(t, art, nb); };
    for (platform::ui::Frame* f : findChildren<platform::ui::Frame*>())
        f->setCaption(ersetzen(f->Caption()));
    for (platform::ui::Label* l : findChildren<platform::ui::Label*>())
        l->setCaption(ersetzen(l->Caption()));
    for (platform::ui::OptionButton* o : findChildren<platform::ui::OptionButton*>())
        o->setCaption(ersetzen(o->Caption()));
    for (QAction* a : findChildren<QAction*>())
        a->setText(ersetzen(a->text()));
    ui->mnuObjekt->setTitle(ersetzen(ui->mnuObjekt->title()));
    for (int i = 1; i <= ui->ToolObjekt->ButtonCount(); ++i)
        if (auto* b = ui->ToolObjekt->Buttons(i))
            b->setToolTipText(ersetzen(b->ToolTipText()));
    // The group-kind part: flags, help page, dialog object, captions.
    flags = m_modul            ? m_modul->Flags(nb, na)
        : Krankenhausgruppen() ? G::KrankenhausgruppeFlags(nb, na)
                               : G::FlagsBestimmen(nb, na);
    platform::ui::Hilfe::setHilfeSeiteDialog(m_art.hilfeSeite);
    D::DialogObjekt = D::ServerObjektErzeugen(m_modul ? m_modul->Klasse() : QStringLiteral("KrankenhausGruppe"));
    setCaption(m_art.name + QStringLiteral("n im Tessaro Server"));
    ui->lblAnzeige_12->setCaption(QStringLiteral("IK ") + m_art.name);
    ui->AnzeigeFrame_2->setCaption(QStringLiteral("Rückmeldung an ") + m_art.einrichtung);
    // The hospital group's own fields: its ZAD number and the wait for the admission.
    for (QWidget* w : std::initializer_list<QWidget*> {ui->lblZADNummer, ui->txtZADNummer, ui->chkAufnahmeAbwartenReha})
        w->setVisible(Krankenhausgruppen());
    // Filling the list and choosing its first entry would count as a change of partner kind and
    // run PartnerArtWechseln in the middle of the start; the events are therefore off meanwhile.
    const bool aktiv = m_ereignisseAktiv;
    m_ereignisseAktiv = false;
    ui->comExtern->Clear();
    ui->comExtern->AddItem(QStringLiteral("interner Partner"));
    ui->comExtern->AddItem(QStringLiteral("externer Partner"));
    ui->comExtern->setListIndex(0);
    m_ereignisseAktiv = aktiv;
    ui->comExtern->setEnabled(false);
    ui->comExtern->setVisible(G::ExternSichtbar(nb, na));
    ui->lblAOKVerknüpfen->setVisible(false);
    ui->cmbAOKVerknüpfen->setVisible(false);
    // Certificate tab: the request part is edited only for the in-house partner, whose keys
    // this installation requests itself.
    kalVORITesZertifikat::DialogStarten(this, !flags.inhaus);
    kalVORITesZertifikat::SchlüsselDateiBestimmenSetzen([this] { cmdSchlüsselDateiBestimmen(); });
    // In-house partner: lists and tabs.
    ui->comKostenträgerRückmeldung->Clear();
    for (const char* t : {"Reihenfolge: 1. Karten-IK; 2. Kostenträgernummer; 3. Zentral-IK",
             "Reihenfolge: 1. Karten-IK; 2. Zentral-IK",
             "immer Zentral-IK",
             "Reihenfolge: 1. Kostenträgernummer; 2. Zentral-IK",
             "immer Gruppen-IK",
             "immer die vom KH gelieferte IK"})
        ui->comKostenträgerRückmeldung->AddItem(QString::fromUtf8(t));
    ui->comKostenträgerRückmeldung->setListIndex(5);
    ui->comFortschreibung->Clear();
    ui->comFortschreibung->AddItem(QStringLiteral("<keine Festlegung>"));
    ui->comFortschreibung->setItemData(0, 0);
    // Here the item data carries the value, not the position: number 2 stands at position 1 and
    // number 11 at position 10. Reading and saving go through eintragWählen and gewählteNummer.
    for (int n = 2; n <= 11; ++n) {
        ui->comFortschreibung->AddItem(QStringLiteral("nur %1. Fortschreibung").arg(n));
        ui->comFortschreibung->setItemData(ui->comFortschreibung->NewIndex(), n);
    }
    ui->comFortschreibung->setListIndex(0);
    // Position 0 and 1 correspond to IsICD10 false and true when the partner is read and saved.
    ui->comICD->Clear();
    ui->comICD->AddItem(QStringLiteral("ICD 9"));
    ui->comICD->AddItem(QStringLiteral("ICD 10"));
    ui->comICD->setListIndex(0);
    listeFüllen(ui->comRechenzentrum,
        QStringLiteral("Rechenzentrum"),
        Variant::missing(),
        QStringLiteral("IK"),
        QStringLiteral("<kein Rechenzentrum>"));
    // Transfer partner: the office list.
    listeFüllen(ui->comDAV,
        QStringLiteral("DAV"),
        Variant(QStringLiteral("IsAnzeige")),
        QStringLiteral("Kennung"),
        QString::fromUtf8(KeineDAVListe));
    // The bulk actions on the insurer groups: for a group that is no in-house partner, for a user
    // who may see every client.
    // The same offices as the office list, without asking the server again.
    ui->cmbAOKVerknüpfen->Clear();
    ui->cmbAOKVerknüpfen->AddItem(QString::fromUtf8(KeineDAVListe));
    ui->cmbAOKVerknüpfen->setItemData(0, 0);
    // Starts at 1 because the placeholder has been added already. The item data is copied along,
    // as the bulk action needs the office's number and not its text.
    for (int i = 1; i < ui->comDAV->ListCount(); ++i) {
        ui->cmbAOKVerknüpfen->AddItem(ui->comDAV->List(i));
        ui->cmbAOKVerknüpfen->setItemData(ui->cmbAOKVerknüpfen->NewIndex(), ui->comDAV->ItemData(i));
    }
    QString mandanten;
    try {
        mandanten = text(platform::automation::getProperty(D::Sitzung, QStringLiteral("BerechtigungMandant")));
    } catch (const AutomationError& fehler) {
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Recht BerechtigungMandant lesen"));
    }
    // Both conditions have to hold: the group is no in-house partner, and the user's client right
    // covers every client.
    for (QAction* a : {ui->mnuKKGAnzeigen, ui->mnuKKGAusblenden, ui->mnuAOKaufDAV})
        a->setVisible(!flags.inhaus && platform::automation::MandantenRechtLesen(mandanten).alle);
    bereichFüllen();
    // The designed position has to be noted before partnerTabsEinrichten, which may move this
    // frame up and needs the value to bring it back.
    m_partnerRahmenY = ui->AnzeigeFrame_26->y();
    partnerTabsEinrichten();
    if (m_modul)
        m_modul->DialogStarten();
}

// Fits tabs, frames and sub-tabs to the partner records in use. It runs at the start and again
// after a change of partner kind, so each visibility is set in both directions. Hidden tabs are
// only marked here; TabsZurücksetzen has to clear the old marks beforehand and TabsAnordnen to
// apply the new ones.
void frmGruppe::partnerTabsEinrichten()
{
    if (!flags.inhaus) {
        for (int t = 6; t <= 11; ++t)
            TabAusblenden(t);
    } else {
        TabAusblenden(10);
    }
    // The tabs stand in rows of six, so that every tab is in sight whichever partner kinds are
    // in use; up to six stand in one row.
    ui->sstObjekt->setProperty("TabsPerRow", 6);
    for (QWidget* w :
        std::initializer_list<QWidget*> {ui->AnzeigeFrame_1, ui->AnzeigeFrame_25, ui->fraVerschlüsselungFestlegung})
        w->setVisible(flags.inhaus);
    // A hospital group keeps its answer frame: the ZAD number stands in it.
    ui->AnzeigeFrame_2->setVisible(flags.inhaus || Krankenhausgruppen());
    // The partner's settings move up into the room of the hidden frames.
    ui->AnzeigeFrame_26->move(
        ui->AnzeigeFrame_26->x(), flags.inhaus || Krankenhausgruppen() ? m_partnerRahmenY : ui->AnzeigeFrame_1->y());
    // The configuration: whether the hospital files go per insurer group, else for which IK.
    bool dateiKHproKKG = true;
    QString dateiKHfürIK;
    if (flags.inhaus) {
        try {
            const ObjectRef k = D::ServerObjektErzeugen(QStringLiteral("Konfiguration"), true);
            dateiKHproKKG = wahr(platform::automation::getProperty(k, QStringLiteral("DateiKHproKKG")));
            dateiKHfürIK = text(platform::automation::getProperty(k, QStringLiteral("DateiKHfürIK"))).trimmed();
        } catch (const AutomationError& fehler) {
            framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Konfiguration lesen"));
        }
    }
    // Starting the reference tab again empties its grid and rebuilds its lists for the partner
    // kinds now in use.
    m_referenzen->DialogStarten(flags.inhaus, flags.kommunikation, dateiKHproKKG, dateiKHfürIK);
    if (!flags.kommunikation) {
        TabAusblenden(12);
        TabAusblenden(13);
    }
    for (QWidget* w : std::initializer_list<QWidget*> {
             ui->AnzeigeFrame_26, ui->chkAlleDateienNachsenden, ui->txtEMailAdresse, ui->lblEMailAdresse})
        w->setVisible(flags.kommunikation);
    // The sub-tabs of a partner record read their lists once that record is in use; started
    // while the record is being changed (a hospital group's partner kind), they open at once.
    const bool ändern = V::Bearbeitungsmodus == V::Ändern || V::Bearbeitungsmodus == V::Anlegen;
    // The ready flag makes sure that the lists are read from the server once, even if the partner
    // kind is switched back and forth. Since ObjektÖffnen has already run while a record is being
    // edited, tabs started late have to be opened here.
    if (flags.inhaus && !m_inhausTabsBereit) {
        m_abgrenzenIP->DialogStarten();
        m_gesellschaften->DialogStarten();
        if (ändern) {
            m_abgrenzenIP->Öffnen();
            m_gesellschaften->Öffnen();
        }
        m_inhausTabsBereit = true;
    }
    if (flags.kommunikation && !m_partnerTabsBereit) {
        m_abgrenzenKP->DialogStarten();
        if (ändern)
            m_abgrenzenKP->Öffnen();
        m_partnerTabsBereit = true;
    }
}

void frmGruppe::PartnerArtWechseln()
{
    // A module decides by itself; without one only hospital groups may switch, and only where the
    // configuration shows the choice.
    const bool wählbar = m_modul ? m_modul->PartnerArtWählbar()
                                 : Krankenhausgruppen()
            && G::ExternSichtbar(
                D::KonfigWert(QStringLiteral("NutzerBereich")), D::KonfigWert(QStringLiteral("NutzArt")));
    if (!wählbar)
        return;
    // The old marks are cleared before the new ones are set, or tabs hidden for the former kind
    // would stay hidden. Position 1 of the list means an external partner.
    TabsZurücksetzen();
    flags = G::PartnerArtFlags(ui->comExtern->ListIndex() == 1);
    partnerTabsEinrichten();
    // The strip is rebuilt with the next tick and not inside the list's own Click event.
    ui->timTab->setEnabled(true);
}

// Supplies the condition added to each search without being shown. The module's answer comes
// first; hospital groups are not restricted, and other groups are restricted only if the choice of
// partner kind is shown at all.
QString frmGruppe::ObjektVorgabeUnsichtbar()
{
    if (m_modul)
        return m_modul->VorgabeUnsichtbar();
    // Hospital groups are listed internal and external alike.
    if (Krankenhausgruppen())
        return {};
    return ui->comExtern->isVisibleTo(this) ? QStringLiteral("Ist.Externer.Partner = FALSE") : QString();
}

void frmGruppe::ListeAuswählbarerObjekteÖffnen(const QString& sVorgabe)
{
    // A blank condition is passed as a missing argument, so the server gets no filter instead of
    // an empty one. The list is ordered by IK.
    platform::automation::callMethod(D::DialogObjekt,
        QStringLiteral("OpenRecordSet"),
        {sVorgabe.trimmed().isEmpty() ? Variant::missing() : Variant(sVorgabe),
            Variant(QStringLiteral("IK")),
            Variant(true)});
}

QString frmGruppe::meldungsKopf() const
{
    return QStringLiteral("Sie haben die ") + m_art.name + QLatin1Char(' ') + ui->txtName->Text().trimmed() + CRLF
        + QStringLiteral("mit der Institutkennung ") + ui->txtKennung->Text().trimmed().toUpper();
}

bool frmGruppe::ObjektLöschenMeldung()
{
    return partnerform::LöschenFragen(meldungsKopf() + QStringLiteral(" zum Löschen ausgewählt.") + CRLF
            + QStringLiteral("\nWollen Sie dieses ") + m_art.name + QStringLiteral(" wirklich löschen?"),
        m_art.name + QStringLiteral(" löschen"));
}

bool frmGruppe::ObjektNichtSpeichernMeldung()
{
    return partnerform::LöschenFragen(meldungsKopf() + QStringLiteral(" nicht gespeichert.") + CRLF
            + QStringLiteral("\nWollen Sie die Änderungen für dieses ") + m_art.name + QStringLiteral(" verwerfen?"),
        m_art.name + QStringLiteral(" pflegen"));
}

void frmGruppe::KeinObjektMeldung()
{
    Meldung(QStringLiteral("Sie haben keine ") + m_art.name + QStringLiteral(" ausgewählt!"));
}

// Brings the form to the state without a group: texts emptied, both partner parts filled with
// their class defaults. Whatever depends on a stored record, such as the two buttons for immediate
// execution, is disabled.
void frmGruppe::ObjektInitialisieren()
{
    m_historie->ListeLeeren();
    ui->fraHistorie->setVisible(false);
    for (platform::ui::TextBox* t : gruppenFelder())
        t->setText(QString());
    ui->txtNummer->setText(QString());
    ui->txtHinweisText->setText(QString());
    kalVORITesZertifikat::Initialisieren();
    if (m_filter)
        m_filter->FilterInitialisieren();
    // Forgets the value of the previous group, so a filter frame built later is not filled with
    // it. The defaults read below set a new value where a partner record is in use.
    m_filterGefüllt = false;
    framework::messagelist::kalVORITesDialogNachrichten::NachrichtenListeEinrichten(ui->grdNachrichten, 2);
    // The procedure link, built while it has no selection.
    if (ui->cmbGesetzenbereich->ListIndex() < 0) {
        qint32 vorgabe = 0;
        try {
            vorgabe = zahl(platform::automation::getProperty(D::Sitzung, QStringLiteral("DefaultGesetzesvorlage")));
        } catch (const AutomationError& fehler) {
            framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Vorgabe-Gesetzesvorlage lesen"));
        }
        ui->cmbGesetzenbereich->Clear();
        ui->cmbGesetzenbereich->AddItem(QStringLiteral("<keine Auswahl>"));
        ui->cmbGesetzenbereich->setItemData(0, 0);
        // Maps a procedure's name to its number. If reading fails, the names are offered
        // nevertheless, each with item data -1, so that choosing by position still works.
        std::map<QString, qint32> nummern;
        try {
            const Variant zeilen
                = platform::automation::callMethod(D::ServerObjektErzeugen(QStringLiteral("Verfahren"), true),
                    QStringLiteral("RecordSetLesen"),
                    G::startlisten::VerfahrenArgumente());
            if (zeilen.isArray())
                for (qint32 r = 1; r <= zeilen.asArray().upperBound(); ++r) {
                    const Variant z = zeilen.asArray().at(r);
                    if (z.isArray() && z.asArray().upperBound() >= 2)
                        nummern[text(z.asArray().at(2))] = zahl(z.asArray().at(1));
                }
        } catch (const AutomationError& fehler) {
            framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Verfahren lesen"));
        }
        for (const G::VerfahrenSpalte& v : G::DAVSpalten()) {
            ui->cmbGesetzenbereich->AddItem(QString::fromUtf8(v.name));
            const auto it = nummern.find(QString::fromUtf8(v.name));
            ui->cmbGesetzenbereich->setItemData(
                ui->cmbGesetzenbereich->NewIndex(), it == nummern.end() ? -1 : it->second);
        }
        for (int i = 0; i < ui->cmbGesetzenbereich->ListCount(); ++i)
            if (ui->cmbGesetzenbereich->ItemData(i) == vorgabe) {
                ui->cmbGesetzenbereich->setListIndex(i);
                break;
            }
    }
    ui->lblAnzeige_89->setVisible(!flags.inhaus);
    ui->cmbGesetzenbereich->setVisible(!flags.inhaus);
    notizenZeigen(false);
    const ObjectRef inhaus = D::ServerObjektErzeugen(QStringLiteral("InhausPartner"));
    // The in-house part has to come first: it empties the reference grid and fills in its rows, to
    // which partnerFüllen then adds its own. In the reverse order the partner's rows would be
    // wiped out.
    if (flags.inhaus) {
        inhausFüllen(lesen(inhaus, QStringLiteral("InhausPartnerLesen"), G::startlisten::InhausFelder(), true));
        ui->cmdKonfigurationJetztAusführen->setEnabled(false);
        ui->cmdProtokollJetztAusführen->setEnabled(false);
    }
    if (flags.kommunikation)
        partnerFüllen(lesen(D::ServerObjektErzeugen(QStringLiteral("KommunikationsPartner")),
            QStringLiteral("KommunikationsPartnerLesen"),
            partnerFelder(),
            true));
    if (m_modul)
        m_modul->Initialisieren();
    else if (m_aufnahmefenster)
        aufnahmeLaden(QString());
}

// The order is that of the server call: element i corresponds to argument i + 1 in reading and in
// writing. A field moved here would be stored under another name.
std::array<platform::ui::TextBox*, 12> frmGruppe::gruppenFelder() const
{
    return {ui->txtKennung,
        ui->txtName,
        ui->txtStraße,
        ui->txtPLZ,
        ui->txtOrt,
        ui->txtTelefon,
        ui->txtHinweis,
        ui->txtAnsprechpartnerName,
        ui->txtAnsprechpartnerRuf,
        ui->txtAnsprechpartnerTelefon,
        ui->txtAnsprechpartnerFax,
        ui->txtAnsprechpartnerVertreter};
}

void frmGruppe::gruppeLesen()
{
    if (m_modul) {
        m_modul->Lesen();
        return;
    }
    platform::automation::Args a;
    // The call returns its values through positional arguments, so each is marked as passed by
    // reference. Used here are 1 to 12 for the text fields, 13 for the feedback order, 14 for the
    // messages and 17 for the external mark; hospital groups add 18. Writing uses a shorter list
    // in which the last ones have other positions.
    const size_t anzahl = Krankenhausgruppen() ? 19 : 18;
    a.positional.assign(anzahl, Variant());
    for (size_t i = 0; i < anzahl; ++i)
        a.markByRef(i);
    if (Krankenhausgruppen())
        a.name(QStringLiteral("ZADNummer"), Variant(QString()), true);
    platform::automation::invoke(
        D::DialogObjekt, QStringLiteral("KrankenhausGruppeLesen"), platform::automation::InvokeKind::Method, a);
    const auto& p = a.positional;
    // Showing the stored kind is no choice of the user: the partner records in use stay.
    const bool aktiv = m_ereignisseAktiv;
    m_ereignisseAktiv = false;
    ui->comExtern->setListIndex(wahr(p[17]) ? 1 : 0);
    m_ereignisseAktiv = aktiv;
    if (Krankenhausgruppen()) {
        ui->chkAufnahmeAbwartenReha->setValue(wahr(p[18]) ? 1 : 0);
        for (const auto& n : a.named)
            if (n.name == QLatin1String("ZADNummer"))
                ui->txtZADNummer->setText(text(n.value));
    }
    const auto felder = gruppenFelder();
    for (size_t i = 0; i < felder.size(); ++i)
        felder[i]->setText(text(p[i + 1]));
    if (flags.inhaus) {
        // A value of 7 with six entries leaves the list without a selection and is kept in the
        // property "gespeichert", from which gruppeSchreiben sends 7 back. A valid value clears
        // the property, so that no leftover of an earlier group is sent.
        const qint32 wert = zahl(p[13]);
        // A stored value beyond the list is shown and kept: nothing is selected and the value
        // goes back as it was stored.
        if (wert < 0 || wert >= ui->comKostenträgerRückmeldung->ListCount()) {
            Meldung(QStringLiteral("Falscher Wert für KostenträgerRückmeldung (") + QString::number(wert)
                + QStringLiteral(") in Tabelle ") + m_art.name + QStringLiteral("!"));
            ui->comKostenträgerRückmeldung->setListIndex(-1);
            ui->comKostenträgerRückmeldung->setProperty("gespeichert", wert);
        } else {
            ui->comKostenträgerRückmeldung->setListIndex(wert);
            ui->comKostenträgerRückmeldung->setProperty("gespeichert", QVariant());
        }
    }
    if (ui->sstObjekt->currentWidget() == ui->tabNachrichten && p[14].isArray())
        framework::messagelist::kalVORITesDialogNachrichten::NachrichtenListeFüllen(
            ui->grdNachrichten, p[14], false, 0);
    // The notes.
    QStringList zeilen;
    // The notes arrive as an array of lines counted from 1. Anything other than an array counts as
    // no notes, and the symbol is set accordingly.
    const Variant hinweis = platform::automation::getProperty(D::DialogObjekt, QStringLiteral("HinweisText"));
    if (hinweis.isArray())
        for (qint32 i = 1; i <= hinweis.asArray().upperBound(); ++i)
            zeilen << text(hinweis.asArray().at(i));
    ui->txtHinweisText->setText(zeilen.join(CRLF));
    notizenZeigen(!zeilen.isEmpty());
}

// Reads the group first, since the partner records are found by the IK this puts into the field.
// The in-house partner precedes the transfer partner because the latter adds to the reference
// grid. The intake rows are read only if their windows exist already; otherwise
// AufnahmefensterZeigen does it at first use.
void frmGruppe::ObjektLesen()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        gruppeLesen();
        const QString ik = ui->txtKennung->Text().trimmed().toUpper();
        ui->txtNummer->setText(text(platform::automation::callMethod(D::DialogObjekt, QStringLiteral("Nummer"))));
        inhausLesen(ik);
        partnerLesen(ik);
        if (!m_modul && m_aufnahmefenster)
            aufnahmeLaden(ik);
    } catch (...) {
        // Override cursors are stacked by Qt, so each one set has to be taken back, on failure
        // too. The error itself goes on to the caller.
        QApplication::restoreOverrideCursor();
        throw;
    }
    QApplication::restoreOverrideCursor();
    const int i = ui->comKennung->ListIndex();
    HistorieErgänzen(i >= 0 ? ui->comKennung->List(i) : QString());
}

// Sends the group's fields in the argument order of the write call: 1 to 12 the text fields, 13
// the feedback order, 14 the external mark and, for hospital groups, 15 the wait for admission.
// These last positions differ from those in gruppeLesen.
void frmGruppe::gruppeSchreiben()
{
    if (m_modul) {
        m_modul->Schreiben();
        return;
    }
    platform::automation::Args a;
    a.positional.assign(15, Variant());
    a.positional[0] = Variant::missing();
    const auto felder = gruppenFelder();
    for (size_t i = 0; i < felder.size(); ++i)
        a.positional[i + 1] = Variant(felder[i]->Text());
    // Without an in-house record 0 is sent. With one, the preserved value goes back if nothing is
    // selected and one was kept; if nothing is selected and none was kept, -1 is raised to 0.
    qint32 rückmeldung = 0;
    if (flags.inhaus) {
        const QVariant gespeichert = ui->comKostenträgerRückmeldung->property("gespeichert");
        rückmeldung = ui->comKostenträgerRückmeldung->ListIndex() < 0 && gespeichert.isValid()
            ? gespeichert.toInt()
            : std::max(0, ui->comKostenträgerRückmeldung->ListIndex());
    }
    a.positional[13] = Variant(rückmeldung);
    a.positional[14] = Variant(ui->comExtern->ListIndex() == 1);
    if (Krankenhausgruppen()) {
        a.positional.emplace_back(ui->chkAufnahmeAbwartenReha->Value() == 1);
        a.name(QStringLiteral("ZADNummer"), Variant(ui->txtZADNummer->Text().trimmed()));
    }
    platform::automation::invoke(
        D::DialogObjekt, QStringLiteral("KrankenhausGruppeSchreiben"), platform::automation::InvokeKind::Method, a);
}

// Writes in the same order as reading: the group, then the partner records under the IK in the
// field, then the intake rows. Windows that were never opened have nothing to save and are not
// created for it.
void frmGruppe::ObjektSchreiben(bool)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        gruppeSchreiben();
        const QString ik = ui->txtKennung->Text().trimmed().toUpper();
        inhausSchreiben(ik);
        partnerSchreiben(ik);
        if (!m_modul && m_aufnahmefenster)
            aufnahmeSpeichern(ik);
    } catch (...) {
        QApplication::restoreOverrideCursor();
        throw;
    }
    QApplication::restoreOverrideCursor();
}

bool frmGruppe::gruppePrüfen()
{
    if (m_modul)
        return m_modul->Prüfen();
    const QString titel = m_art.name + QStringLiteral(" prüfen");
    const auto fehler = [&titel](const QString& t) { return partnerform::PrüfungFehlgeschlagen(t, titel); };
    const QString ik = partnerform::KennungUndNamePrüfen(ui->txtKennung,
        ui->txtName,
        QStringLiteral("Die Institutkennung muß gefüllt sein!"),
        QStringLiteral("Der ") + m_art.name + QStringLiteral("nname muß gefüllt sein!"),
        titel);
    // An empty result means the check has failed, so the save stops here.
    if (ik.isEmpty())
        return false;
    bool suchen = V::Bearbeitungsmodus == V::Anlegen;
    if (V::Bearbeitungsmodus == V::Ändern && ui->comKennung->ListIndex() > 0)
        suchen = ui->comKennung->List(ui->comKennung->ListIndex()).section(QLatin1Char(';'), 0, 0).trimmed().toUpper()
            != ik;
    if (suchen) {
        const ObjectRef o = partnerSatzÖffnen(QStringLiteral("KrankenhausGruppe"), ik);
        const bool vorhanden = !satzFehlt(o);
        // The record set of the lookup is closed before the result is judged, so neither outcome
        // leaves it open.
        platform::automation::callMethod(o, QStringLiteral("CloseRecordSet"));
        if (vorhanden)
            return fehler(QStringLiteral("Die neu gewählte Kennung ist schon vergeben. ") + CRLF
                + QStringLiteral("Bitte wählen Sie eine andere Kennung."));
    }
    return true;
}

// Runs before a save and may change fields as well as refuse: the key's dates and the hand-over
// folder are put right silently, while the group's own check and an invalid production date stop
// the save. The order puts the group first, so its message appears before the others.
bool frmGruppe::ObjektPrüfen()
{
    if (!gruppePrüfen())
        return false;
    // The key's validity dates of the certificate tab are corrected, never refused.
    auto* ab = findChild<platform::ui::TextBox*>(QStringLiteral("txtSchlüsselGültigAb"));
    auto* bis = findChild<platform::ui::TextBox*>(QStringLiteral("txtSchlüsselGültigBis"));
    if (ab && bis) {
        const auto [neuAb, neuBis] = G::SchlüsselDatenKorrigiert(ab->Text(), bis->Text(), QDate::currentDate());
        ab->setText(neuAb);
        bis->setText(neuBis);
    }
    // A production date that is no date would not be stored: the save waits for it.
    if (!m_modul && m_aufnahmefenster)
        for (const char* n : gruppenaufnahme::Fensternamen())
            if (auto* f = m_aufnahmefenster->fenster(QString::fromUtf8(n)); f && !f->EingabenGültig()) {
                Meldung(QStringLiteral("Im Fenster \"") + f->Caption()
                        + QStringLiteral("\" ist \"Produktion ab Zeitpunkt\" kein gültiges Datum."),
                    Knöpfe::Kritisch,
                    m_art.name + QStringLiteral(" prüfen"));
                return false;
            }
    if (flags.inhaus) {
        // The D2D hand-over folder ends with one "\".
        const QString d = ui->txtD2D_2->Text().trimmed();
        if (!d.isEmpty() && !d.endsWith(QLatin1Char('\\')))
            ui->txtD2D_2->setText(d + QLatin1Char('\\'));
    }
    return true;
}

// Removes the partner records that belong to the group's IK, each only if that kind is in use. The
// group's own record is not touched in this method.
bool frmGruppe::ObjektLöschen()
{
    const QString ik = ui->txtKennung->Text().trimmed().toUpper();
    if (flags.inhaus)
        partnerLöschen(QStringLiteral("InhausPartner"), ik);
    if (flags.kommunikation)
        partnerLöschen(QStringLiteral("KommunikationsPartner"), ik);
    return true;
}

void frmGruppe::partnerLöschen(const QString& klasse, const QString& ik)
{
    const ObjectRef o = partnerSatzÖffnen(klasse, ik);
    // Delete needs a current record, so a group without a stored partner only has its empty record
    // set closed.
    if (!satzFehlt(o))
        platform::automation::callMethod(o, QStringLiteral("Delete"));
    platform::automation::callMethod(o, QStringLiteral("CloseRecordSet"));
}

// Shows an in-house record, or the class defaults, in the form. Missing fields read as Empty and
// so end up as empty texts, 0 or unchecked boxes. The call also supplies the filter, the cut-off
// orders, the reference rows and the certificate tab.
void frmGruppe::inhausFüllen(const std::map<QString, Variant>& w)
{
    const auto f = [&w](const char* n) {
        const auto it = w.find(QString::fromUtf8(n));
        return it == w.end() ? Variant() : it->second;
    };
    eintragWählen(ui->comRechenzentrum, zahl(f("RechenZentrum")));
    filterFüllen(f("NachrichtenFilter"));
    m_abgrenzenIP->Füllen(f("Daueraufträge"));
    // The value is kept even if the send and receive tabs are not built yet. dateiGruppenStarten
    // fills them from it later, and without that a save passes it on as read.
    m_dateiGruppen = f("DateiGruppen");
    if (m_dateiGruppenBereit)
        dateiGruppenFüllen();
    KHGesellschaftTab::Nummern kg {};
    // The order corresponds to the positions in Nummern and has to be the same in inhausSchreiben.
    // The field name is put together from both parts, for example "KrankenhausGesellschaft" and
    // "302".
    const char* gesellschaften[] = {"3011", "L4L5", "302", "PKV", "3014", "105", "300", "21"};
    for (size_t i = 0; i < kg.size(); ++i)
        kg[i] = zahl(f((QByteArray("KrankenhausGesellschaft") + gesellschaften[i]).constData()));
    m_gesellschaften->Füllen(kg);
    // `neu` is true here, so the grid starts over with the in-house rows.
    m_referenzen->Füllen(f("DateiReferenzNummer"), DateiReferenzTab::Inhaus, true);
    kalVORITesZertifikat::ZertifikatFüllen(f("Zertifikat"), f("Verschlüsselung"));
    // Encryption with the data centre's certificate, else with the group's own.
    const bool viaRZ = wahr(f("ViaRZverschlüsseln"));
    // The two options are set as opposites; saving reads only the first of them.
    ui->optVerschlüsselnViaRZ->setValue(viaRZ);
    ui->optVerschlüsselnViaKHG->setValue(!viaRZ);
    ui->txtRechnungsNr302->setText(QString::number(zahl(f("RechnungsNr302"))));
    ui->txtRechnungsNr105->setText(QString::number(zahl(f("RechnungsNr105"))));
    ui->txtRechnungsNr300->setText(QString::number(zahl(f("RechnungsNr300"))));
    ui->txtRechnungsNr295->setText(QString::number(zahl(f("RechnungsNr295"))));
    ui->chkIsQuittungIP->setValue(wahr(f("IsQuittung")) ? 1 : 0);
    eintragWählen(ui->comFortschreibung, zahl(f("Fortschreibung3011")));
    ui->chkPrüfungMitKVDatenWiederholen->setValue(wahr(f("PrüfungMitKVDatenWiederholen")) ? 1 : 0);
    ui->chkIsPositivQuittungIP->setValue(wahr(f("IsPositivQuittung")) ? 1 : 0);
    ui->txtD2D_1->setText(text(f("D2DUserID")));
    ui->txtD2D_0->setText(text(f("UserPIN")));
    ui->txtD2D_2->setText(text(f("D2DÜbergabeVerzeichnis")));
}

DateiGruppenTab& frmGruppe::senden()
{
    return *m_senden;
}

DateiGruppenTab& frmGruppe::empfang()
{
    return *m_empfang;
}

// Builds the filter frame at the first call and returns the same one afterwards. Until then
// m_filterWert, m_filterGefüllt and m_filterOffen remember what would have been done to it. Saving
// also goes through here, so a record whose filter tab was never shown still gets its stored
// filter written back.
dialogs::partners::kalVORINachrichtenFilterDialog& frmGruppe::filter()
{
    if (!m_filter) {
        auto* rahmen = new dialogs::partners::NachrichtenFilterRahmen(ui->picNachrichtenFilter);
        rahmen->move(0, 0);
        rahmen->show();
        m_filter = std::make_unique<dialogs::partners::kalVORINachrichtenFilterDialog>(rahmen, this);
        // The state the filter would have had since the start: the record's value, the mode.
        m_filter->FilterInitialisieren();
        if (m_filterGefüllt)
            m_filter->FilterFüllen(m_filterWert);
        if (m_filterOffen)
            m_filter->FilterÖffnen();
        else
            m_filter->FilterSchließen();
    }
    return *m_filter;
}

void frmGruppe::filterFüllen(const Variant& wert)
{
    // The value is noted in any case and passed on only if the frame exists; filter() makes up for
    // it otherwise.
    m_filterWert = wert;
    m_filterGefüllt = true;
    if (m_filter)
        m_filter->FilterFüllen(wert);
}

// Both tabs work on the shared catalogues, which therefore have to be read before the tabs start.
// The ready flag follows the server calls: if one of them throws, the next visit to a tab tries
// again.
void frmGruppe::dateiGruppenStarten()
{
    if (m_dateiGruppenBereit)
        return;
    m_kataloge.VerfahrenLesen();
    m_kataloge.ServiceLesen(ui->comEinleseServiceEmpfangNachrichten);
    m_kataloge.DateiGruppenTypenLesen();
    m_senden->DialogStarten();
    m_empfang->DialogStarten();
    m_dateiGruppenBereit = true;
    dateiGruppenFüllen();
    // ObjektÖffnen skips these tabs while they are not built. If that happens during editing, they
    // have to be opened here, or they would stay locked until the next change of mode.
    if (V::Bearbeitungsmodus == V::Ändern || V::Bearbeitungsmodus == V::Anlegen)
        for (DateiGruppenTab* t : {m_senden.get(), m_empfang.get()})
            t->Öffnen();
}

// Both tabs receive a pointer to the same value, m_dateiGruppen. After filling, the area filter is
// applied again, because it works by row heights that belong to the previous rows.
void frmGruppe::dateiGruppenFüllen()
{
    for (DateiGruppenTab* t : {m_senden.get(), m_empfang.get()}) {
        t->Füllen(&m_dateiGruppen);
        BereichAuswahl(t->grid());
    }
}

void frmGruppe::inhausLesen(const QString& ik)
{
    if (!flags.inhaus)
        return;
    bool leer = false;
    Variant stand;
    inhausFüllen(partnerSatzLesen(QStringLiteral("InhausPartner"), ik, G::startlisten::InhausFelder(), leer, stand));
    // The stamp is stored together with the IK it was read for, so that partnerStandSenden can
    // tell whether it still belongs to the record being saved.
    m_partnerStände[QStringLiteral("InhausPartner")] = {ik, stand};
    // The compiling orders run at once only for a stored partner whose order has a service.
    for (platform::ui::CommandButton* b : {ui->cmdKonfigurationJetztAusführen, ui->cmdProtokollJetztAusführen})
        b->setEnabled(b->isEnabled() && !leer && V::Bearbeitungsmodus == V::Anzeigen);
}

void frmGruppe::inhausSchreiben(const QString& ik)
{
    if (!flags.inhaus)
        return;
    const ObjectRef o = partnerSatzÖffnen(QStringLiteral("InhausPartner"), ik);
    const bool neu = satzFehlt(o);
    // The record is created if none exists for the IK. The change stamp is sent only for an
    // existing one, after Edit and before the fields are written.
    platform::automation::callMethod(o, neu ? QStringLiteral("AddNew") : QStringLiteral("Edit"));
    if (!neu)
        partnerStandSenden(o, QStringLiteral("InhausPartner"), ik);
    // Only what this form shows is written: the lists it does not edit keep their stored values;
    // the request part is the stored one with the certificate tab's fields.
    platform::automation::Args a;
    a.name(QStringLiteral("IK"), Variant(ik));
    a.name(QStringLiteral("RechenZentrum"), Variant(gewählteNummer(ui->comRechenzentrum)));
    // Going through filter() builds the frame if necessary, filled with the value read, so the
    // stored filter is not replaced by an empty one.
    a.name(QStringLiteral("NachrichtenFilter"), filter().FilterAuslesen(false));
    a.name(QStringLiteral("RechnungsNr302"), Variant(feldZahl(ui->txtRechnungsNr302->Text())));
    a.name(QStringLiteral("RechnungsNr105"), Variant(feldZahl(ui->txtRechnungsNr105->Text())));
    a.name(QStringLiteral("RechnungsNr300"), Variant(feldZahl(ui->txtRechnungsNr300->Text())));
    a.name(QStringLiteral("RechnungsNr295"), Variant(feldZahl(ui->txtRechnungsNr295->Text())));
    a.name(QStringLiteral("IsQuittung"), Variant(ui->chkIsQuittungIP->Value() == 1));
    a.name(QStringLiteral("Fortschreibung3011"), Variant(gewählteNummer(ui->comFortschreibung)));
    a.name(QStringLiteral("PrüfungMitKVDatenWiederholen"), Variant(ui->chkPrüfungMitKVDatenWiederholen->Value() == 1));
    a.name(QStringLiteral("IsPositivQuittung"), Variant(ui->chkIsPositivQuittungIP->Value() == 1));
    a.name(QStringLiteral("ViaRZverschlüsseln"), Variant(ui->optVerschlüsselnViaRZ->Value()));
    a.name(QStringLiteral("D2DUserID"), Variant(ui->txtD2D_1->Text().trimmed()));
    a.name(QStringLiteral("UserPIN"), Variant(ui->txtD2D_0->Text()));
    a.name(QStringLiteral("D2DÜbergabeVerzeichnis"), Variant(ui->txtD2D_2->Text().trimmed()));
    // The open record is handed over, since the part not shown on the tab has to come from it.
    a.name(QStringLiteral("Verschlüsselung"), kalVORITesZertifikat::ZertifikatAuslesen(Variant(o)));
    a.name(QStringLiteral("DateiReferenzNummer"), m_referenzen->Auslesen(DateiReferenzTab::Inhaus));
    a.name(QStringLiteral("Daueraufträge"), m_abgrenzenIP->Auslesen());
    // Until their tabs were shown the file groups go back as read.
    if (m_dateiGruppenBereit)
        m_senden->Auslesen();
    a.name(QStringLiteral("DateiGruppen"), m_dateiGruppen);
    const KHGesellschaftTab::Nummern kg = m_gesellschaften->Auslesen();
    const char* gesellschaften[] = {"3011", "L4L5", "302", "PKV", "3014", "105", "300", "21"};
    for (size_t i = 0; i < kg.size(); ++i)
        a.name(QStringLiteral("KrankenhausGesellschaft") + QString::fromUtf8(gesellschaften[i]), Variant(kg[i]));
    platform::automation::invoke(
        o, QStringLiteral("InhausPartnerSchreiben"), platform::automation::InvokeKind::Method, a);
    platform::automation::callMethod(o, QStringLiteral("Update"));
    // The new stamp is read after Update and before closing. The next save from the open form is
    // then compared with this save and not with the older reading.
    m_partnerStände[QStringLiteral("InhausPartner")]
        = {ik, platform::automation::getProperty(o, QStringLiteral("Änderungsstand"))};
    platform::automation::callMethod(o, QStringLiteral("CloseRecordSet"));
}

// Shows a transfer partner or its defaults. Where an in-house record is in use too, that one owns
// the message filter and the certificate, and the reference rows are added to its rows instead of
// replacing them.
void frmGruppe::partnerFüllen(const std::map<QString, Variant>& w)
{
    const auto f = [&w](const QString& n) {
        const auto it = w.find(n);
        return it == w.end() ? Variant() : it->second;
    };
    // The procedure arrays are kept as read, because the check boxes for billing read their
    // elements 8 and 9 from here.
    m_param.clear();
    for (const QString& p : paramFelder())
        if (!p.isEmpty())
            m_param[p] = f(p);
    m_abgrenzenKP->Füllen(f(QStringLiteral("Abgrenzung")));
    m_referenzen->Füllen(f(QStringLiteral("DateiReferenzNummer")), DateiReferenzTab::Partner, !flags.inhaus);
    if (!flags.inhaus) {
        filterFüllen(f(QStringLiteral("NachrichtenFilter")));
        kalVORITesZertifikat::ZertifikatFüllen(f(QStringLiteral("Zertifikat")));
    }
    abrechnungsOptionenFüllen();
    ui->comICD->setListIndex(wahr(f(QStringLiteral("IsICD10"))) ? 1 : 0);
    ui->chkIsQuittungKP->setValue(wahr(f(QStringLiteral("IsQuittung"))) ? 1 : 0);
    ui->chkMitZeilenendeZeichen->setValue(wahr(f(QStringLiteral("MitZeilenendeZeichen"))) ? 1 : 0);
    ui->chkDiagnoseUC->setValue(wahr(f(QStringLiteral("DiagnoseUC"))) ? 1 : 0);
    ui->chkAlleDateienNachsenden->setValue(wahr(f(QStringLiteral("AlleDateienSenden"))) ? 1 : 0);
    ui->txtEMailAdresse->setText(text(f(QStringLiteral("EmailAdresse"))));
    // The office rows from elements 1 to 7 of each array: one office for test and production.
    m_dav.fill({});
    for (int k = 0; k < paramFelder().size(); ++k) {
        const Variant p = m_param[paramFelder()[k]];
        if (paramFelder()[k].isEmpty() || !p.isArray())
            continue;
        const SafeArray& a = p.asArray();
        // Elements beyond the end of a short array read as Empty, hence as 0 or not activated.
        const auto e = [&a](int i) { return i <= a.upperBound() ? a.at(i) : Variant(); };
        // Element 1 is the office for both entries; 2 to 4 are compressing, encrypting and signing
        // for test data, 5 to 7 the same for production. For Param302, at k = 2, this fills
        // entries 5 and 6.
        m_dav[size_t(2 * k + 1)] = {zahl(e(1)), wahr(e(2)), wahr(e(3)), wahr(e(4))};
        m_dav[size_t(2 * k + 2)] = {zahl(e(1)), wahr(e(5)), wahr(e(6)), wahr(e(7))};
    }
    davGridFüllen();
}

// Returned in the order of abrechnungsFelder, so that the index found there can be used directly;
// the same holds for abgrenzungsKästen.
std::array<platform::ui::CheckBox*, 4> frmGruppe::rechnungsnummernKästen() const
{
    return {ui->chkRechnungsnummerErhalten_0,
        ui->chkRechnungsnummerErhalten_1,
        ui->chkRechnungsnummerErhalten_2,
        ui->chkRechnungsnummerErhalten_3};
}

std::array<platform::ui::CheckBox*, 4> frmGruppe::abgrenzungsKästen() const
{
    return {ui->chkAbgrenzungProKK_0, ui->chkAbgrenzungProKK_1, ui->chkAbgrenzungProKK_2, ui->chkAbgrenzungProKK_3};
}

void frmGruppe::abrechnungsOptionenFüllen()
{
    for (int k = 0; k < abrechnungsFelder().size(); ++k) {
        const Variant p = m_param[abrechnungsFelder()[k]];
        // An array that ends at element 7 has no such options yet; both boxes are then shown
        // unchecked.
        const auto e
            = [&p](int i) { return p.isArray() && i <= p.asArray().upperBound() ? p.asArray().at(i) : Variant(); };
        rechnungsnummernKästen()[size_t(k)]->setValue(wahr(e(8)) ? 1 : 0);
        abgrenzungsKästen()[size_t(k)]->setValue(wahr(e(9)) ? 1 : 0);
    }
}

void frmGruppe::abrechnungsOptionenAuslesen(const QString& feld, SafeArray& p) const
{
    const qsizetype k = abrechnungsFelder().indexOf(feld);
    // Procedures other than the four billing ones keep their array as it is.
    if (k < 0)
        return;
    // Enlarging the array keeps the existing elements. This step is needed for the arrays newly
    // made in partnerSchreiben, which run from 0 to 7 only.
    if (p.upperBound() < 9)
        p.redimPreserve(9);
    p(8) = Variant(rechnungsnummernKästen()[size_t(k)]->Value() == 1);
    p(9) = Variant(abgrenzungsKästen()[size_t(k)]->Value() == 1);
}

void frmGruppe::partnerStandSenden(const ObjectRef& o, const QString& klasse, const QString& ik)
{
    // The partner records are saved with the group: each checked against the stamp read with the
    // form, so that a partner another user saved meanwhile is not overwritten.
    const auto it = m_partnerStände.find(klasse);
    // A stamp is sent only if it was read for the same IK and holds a number. After the IK in the
    // form has changed, or where no record was stored at reading time, none is sent.
    if (it != m_partnerStände.end() && it->second.ik == ik && it->second.stand.isNumeric())
        platform::automation::letProperty(o, QStringLiteral("Änderungsstand"), it->second.stand);
}

void frmGruppe::partnerLesen(const QString& ik)
{
    if (!flags.kommunikation)
        return;
    bool leer = false;
    Variant stand;
    partnerFüllen(partnerSatzLesen(QStringLiteral("KommunikationsPartner"), ik, partnerFelder(), leer, stand));
    m_partnerStände[QStringLiteral("KommunikationsPartner")] = {ik, stand};
}

// Writes the transfer partner through one call with named arguments. It mirrors partnerFüllen: the
// filter is sent only where no in-house record is in use, because only then was it shown from this
// record. Closing the record set is the last step, after the new stamp has been fetched.
void frmGruppe::partnerSchreiben(const QString& ik)
{
    if (!flags.kommunikation)
        return;
    const ObjectRef o = partnerSatzÖffnen(QStringLiteral("KommunikationsPartner"), ik);
    const bool neu = satzFehlt(o);
    platform::automation::callMethod(o, neu ? QStringLiteral("AddNew") : QStringLiteral("Edit"));
    if (!neu)
        partnerStandSenden(o, QStringLiteral("KommunikationsPartner"), ik);
    // The stored arrays are read again from the open record and only the elements this form shows
    // are replaced. Elements beyond them thus keep their stored values.
    auto satz = lesen(o, QStringLiteral("KommunikationsPartnerLesen"), partnerFelder(), false);
    platform::automation::Args a;
    // The type stays as given by the group kind's build (the insurer-group value); readers of
    // the type have not been checked for another one.
    a.name(QStringLiteral("Typ"), Variant(QStringLiteral("KKG")));
    a.name(QStringLiteral("IK"), Variant(ik));
    for (int k = 0; k < paramFelder().size(); ++k) {
        const QString name = paramFelder()[k];
        if (name.isEmpty())
            continue;
        SafeArray p = satz[name].isArray() ? satz[name].asArray() : SafeArray(0, 7);
        // The odd entry holds the test settings and the even one production. The array has room
        // for one office, taken from the test entry; DAVEintragÜbernehmen keeps both entries equal
        // in it.
        const DAVEintrag& t = m_dav[size_t(2 * k + 1)];
        const DAVEintrag& e = m_dav[size_t(2 * k + 2)];
        p(0) = Variant::missing();
        p(1) = Variant(t.dav);
        p(2) = Variant(t.komprimieren);
        p(3) = Variant(t.verschlüsseln);
        p(4) = Variant(t.unterschreiben);
        p(5) = Variant(e.komprimieren);
        p(6) = Variant(e.verschlüsseln);
        p(7) = Variant(e.unterschreiben);
        // Comes after elements 0 to 7 are set and adds 8 and 9 for the billing procedures.
        abrechnungsOptionenAuslesen(name, p);
        a.name(name, Variant(p));
    }
    if (!flags.inhaus)
        a.name(QStringLiteral("NachrichtenFilter"), filter().FilterAuslesen(false));
    a.name(QStringLiteral("DateiReferenzNummer"), m_referenzen->Auslesen(DateiReferenzTab::Partner));
    a.name(QStringLiteral("Abgrenzung"), m_abgrenzenKP->Auslesen());
    a.name(QStringLiteral("IsICD10"), Variant(ui->comICD->ListIndex() == 1));
    a.name(QStringLiteral("IsQuittung"), Variant(ui->chkIsQuittungKP->Value() == 1));
    a.name(QStringLiteral("MitZeilenendeZeichen"), Variant(ui->chkMitZeilenendeZeichen->Value() == 1));
    a.name(QStringLiteral("DiagnoseUC"), Variant(ui->chkDiagnoseUC->Value() == 1));
    a.name(QStringLiteral("AlleDateienSenden"), Variant(ui->chkAlleDateienNachsenden->Value() == 1));
    a.name(QStringLiteral("EmailAdresse"), Variant(ui->txtEMailAdresse->Text().trimmed()));
    // The module may add arguments of its own, so it gets its turn after the general ones and
    // before the call.
    if (m_modul)
        m_modul->PartnerErgänzen(a);
    platform::automation::invoke(
        o, QStringLiteral("KommunikationsPartnerSchreiben"), platform::automation::InvokeKind::Method, a);
    platform::automation::callMethod(o, QStringLiteral("Update"));
    m_partnerStände[QStringLiteral("KommunikationsPartner")]
        = {ik, platform::automation::getProperty(o, QStringLiteral("Änderungsstand"))};
    platform::automation::callMethod(o, QStringLiteral("CloseRecordSet"));
}

// Builds the office grid anew from m_dav: sixteen procedures with two rows each, and the heading,
// make 33 rows. An entry that was open for editing is dropped, since its values may belong to the
// previous group.
void frmGruppe::davGridFüllen()
{
    platform::ui::Grid* g = ui->grdDAV;
    g->setRows(int(davZeilen().size()) + 1);
    g->setCols(5);
    g->setFixedRows(1);
    g->setFixedCols(1);
    const char* köpfe[]
        = {"Bereich", "Datenannahme- und -verteilstelle", "verschlüsseln", "unterschreiben", "komprimieren"};
    // Wide enough for the longest caption, a data acceptance office's IK and name
    // ("Datenannahmestelle der Ersatzkassen" was cut) and "nicht aktiviert".
    const int breiten[] = {5000, 5800, 1450, 1450, 1450};
    for (int c = 0; c < 5; ++c) {
        g->setTextMatrix(0, c, QString::fromUtf8(köpfe[c]));
        g->setColWidth(c, breiten[c]);
    }
    for (int r = 1; r <= int(davZeilen().size()); ++r) {
        g->setTextMatrix(r, 0, QString::fromUtf8(davZeilen()[size_t(r - 1)].titel));
        davZeileAnzeigen(r);
    }
    m_davZeile = 0;
    ui->txtDAV->setText(QString());
}

// Translates the grid row to its entry and writes the texts. Number 0 means no office. A number
// that the office list does not contain is shown as not assignable instead of as empty, so the
// stored assignment remains noticeable. The list has to be filled beforehand.
void frmGruppe::davZeileAnzeigen(int zeile)
{
    const DAVEintrag& e = m_dav[size_t(davZeilen()[size_t(zeile - 1)].eintrag)];
    QString dav = QString::fromUtf8(KeineDAV);
    if (e.dav != 0) {
        dav = QStringLiteral("<Zuweisung zur DAV nicht möglich>");
        for (int i = 1; i < ui->comDAV->ListCount(); ++i)
            if (ui->comDAV->ItemData(i) == e.dav)
                dav = ui->comDAV->List(i);
    }
    const auto an = [](bool b) { return b ? QStringLiteral("aktiviert") : QStringLiteral("nicht aktiviert"); };
    // The grid puts encrypting first and compressing last, while the record's elements begin with
    // compressing; the assignment by name keeps the two apart.
    ui->grdDAV->setTextMatrix(zeile, 1, dav);
    ui->grdDAV->setTextMatrix(zeile, 2, an(e.verschlüsseln));
    ui->grdDAV->setTextMatrix(zeile, 3, an(e.unterschreiben));
    ui->grdDAV->setTextMatrix(zeile, 4, an(e.komprimieren));
}

void frmGruppe::DAVEintragBearbeiten()
{
    const int r = ui->grdDAV->Row();
    if (r < 1 || r > int(davZeilen().size()))
        return;
    // Remembers the row for DAVEintragÜbernehmen; the entry in m_dav does not change before that.
    m_davZeile = r;
    const DAVEintrag& e = m_dav[size_t(davZeilen()[size_t(r - 1)].eintrag)];
    ui->txtDAV->setText(QString::fromUtf8(davZeilen()[size_t(r - 1)].titel));
    eintragWählen(ui->comDAV, e.dav);
    ui->chkDatenVerschlüsseln->setValue(e.verschlüsseln ? 1 : 0);
    ui->chkDatenElektronischUnterschreiben->setValue(e.unterschreiben ? 1 : 0);
    ui->chkDatenKomprimieren->setValue(e.komprimieren ? 1 : 0);
}

void frmGruppe::DAVEintragÜbernehmen()
{
    // In display mode the button discards: nothing is taken over.
    if (m_davZeile < 1 || V::Bearbeitungsmodus == V::Anzeigen) {
        m_davZeile = 0;
        ui->txtDAV->setText(QString());
        return;
    }
    const int eintrag = davZeilen()[size_t(m_davZeile - 1)].eintrag;
    DAVEintrag& e = m_dav[size_t(eintrag)];
    e.dav = gewählteNummer(ui->comDAV);
    e.verschlüsseln = ui->chkDatenVerschlüsseln->Value() == 1;
    e.unterschreiben = ui->chkDatenElektronischUnterschreiben->Value() == 1;
    e.komprimieren = ui->chkDatenKomprimieren->Value() == 1;
    // One office per procedure, for test and production alike.
    const int geschwister = eintrag % 2 ? eintrag + 1 : eintrag - 1;
    m_dav[size_t(geschwister)].dav = e.dav;
    // Both rows of the pair are drawn again, as the office of the other one may have changed as
    // well.
    for (int r = 1; r <= int(davZeilen().size()); ++r)
        if (davZeilen()[size_t(r - 1)].eintrag == eintrag || davZeilen()[size_t(r - 1)].eintrag == geschwister)
            davZeileAnzeigen(r);
    m_davZeile = 0;
    ui->txtDAV->setText(QString());
}

// Switches the plain fields of the form between display and editing. Sub-tabs with their own open
// and close methods are not handled here. The two buttons of the office tab stay enabled and
// change their meaning instead, as DAVEintragÜbernehmen discards in display mode.
void frmGruppe::sperren(bool gesperrt)
{
    ui->optVerschlüsselnViaRZ->setEnabled(!gesperrt);
    ui->optVerschlüsselnViaKHG->setEnabled(!gesperrt);
    for (platform::ui::TextBox* t : gruppenFelder())
        t->setEnabled(!gesperrt);
    for (QWidget* w : std::initializer_list<QWidget*> {ui->comRechenzentrum,
             ui->cmdRZÜbernehmen,
             ui->comKostenträgerRückmeldung,
             ui->chkIsQuittungIP,
             ui->chkIsPositivQuittungIP,
             ui->chkPrüfungMitKVDatenWiederholen,
             ui->comFortschreibung,
             ui->txtD2D_0,
             ui->txtD2D_1,
             ui->txtD2D_2,
             ui->txtRechnungsNr302,
             ui->txtRechnungsNr105,
             ui->txtRechnungsNr300,
             ui->txtRechnungsNr295,
             ui->comICD,
             ui->chkIsQuittungKP,
             ui->chkMitZeilenendeZeichen,
             ui->chkDiagnoseUC,
             ui->chkAlleDateienNachsenden,
             ui->txtEMailAdresse,
             ui->comDAV,
             ui->chkDatenVerschlüsseln,
             ui->chkDatenElektronischUnterschreiben,
             ui->chkDatenKomprimieren})
        w->setEnabled(!gesperrt);
    for (const auto& kästen : {rechnungsnummernKästen(), abgrenzungsKästen()})
        for (platform::ui::CheckBox* k : kästen)
            k->setEnabled(!gesperrt);
    ui->cmdDAVÜbernehmen->setCaption(gesperrt ? QStringLiteral("&Verwerfen") : QStringLiteral("&Übernehmen"));
    ui->cmdDAVÄndern->setCaption(gesperrt ? QStringLiteral("&Anzeigen") : QStringLiteral("&Ändern"));
}

void frmGruppe::ObjektÖffnen()
{
    sperren(false);
    // The notes can be edited in both modes, because they are saved on their own by
    // cmdHinweisSpeichern_Click.
    ui->txtHinweisText->setEnabled(true);
    // Noted even if the filter frame does not exist yet; filter() opens it accordingly when it is
    // built.
    m_filterOffen = true;
    if (m_filter)
        m_filter->FilterÖffnen();
    ui->grdNachrichten->setEnabled(false);
    kalVORITesZertifikat::Öffnen();
    m_referenzen->Öffnen();
    m_abgrenzenKP->Öffnen();
    m_abgrenzenIP->Öffnen();
    m_gesellschaften->Öffnen();
    if (m_dateiGruppenBereit)
        for (DateiGruppenTab* t : {m_senden.get(), m_empfang.get()})
            t->Öffnen();
    // A new group starts without reference rows, whatever the grid showed before.
    if (V::Bearbeitungsmodus == V::Anlegen)
        m_referenzen->GridInitialisieren();
    if (Krankenhausgruppen())
        for (QWidget* w :
            std::initializer_list<QWidget*> {ui->comExtern, ui->txtZADNummer, ui->chkAufnahmeAbwartenReha})
            w->setEnabled(true);
    if (m_modul)
        m_modul->Öffnen(true);
    else if (m_aufnahmefenster)
        aufnahmeBearbeitbar(true);
}

void frmGruppe::ObjektSchließen()
{
    sperren(true);
    ui->txtHinweisText->setEnabled(true);
    m_filterOffen = false;
    if (m_filter)
        m_filter->FilterSchließen();
    ui->grdNachrichten->setEnabled(true);
    kalVORITesZertifikat::Schließen(Variant(true));
    // The list's selection decides whether entries can be viewed: without a chosen group the
    // buttons of the reference tab stay disabled.
    m_referenzen->Schließen(ui->comKennung->ListIndex() >= 0);
    m_abgrenzenKP->Schließen();
    m_abgrenzenIP->Schließen();
    m_gesellschaften->Schließen();
    if (m_dateiGruppenBereit)
        for (DateiGruppenTab* t : {m_senden.get(), m_empfang.get()})
            t->Schließen();
    if (Krankenhausgruppen())
        for (QWidget* w :
            std::initializer_list<QWidget*> {ui->comExtern, ui->txtZADNummer, ui->chkAufnahmeAbwartenReha})
            w->setEnabled(false);
    if (m_modul)
        m_modul->Öffnen(false);
    else if (m_aufnahmefenster)
        aufnahmeBearbeitbar(false);
}

// Packs the user's settings into twelve positions that setAppIni reads back by number: 1 the save
// mark, 2 the tab, 3 the chosen group, 5 the inactive box, 6 the procedure. The search default is
// split into six parts at position 4 and at 7 to 11. Changing a position would misread settings
// already stored.
Variant frmGruppe::AppIni() const
{
    SafeArray a(0, 11);
    a(0) = Variant::missing();
    a(1) = Variant(ui->mnuEinstellungSpeichern->isChecked());
    a(2) = Variant::integer(qint16(ui->sstObjekt->currentIndex()));
    a(3) = Variant::integer(qint16(ui->comKennung->ListIndex()));
    const QStringList teile = G::VorgabeTeilen(ui->txtVorgabe->Text());
    a(4) = Variant(teile[0]);
    a(5) = Variant::integer(qint16(ui->chkIsInaktive->Value()));
    a(6) = Variant::integer(qint16(ui->cmbGesetzenbereich->ListIndex()));
    // The first part stands at 4; parts 1 to 5 follow at 6 + i, hence at 7 to 11.
    for (int i = 1; i < 6; ++i)
        a(6 + i) = Variant(teile[i]);
    return Variant(a);
}

void frmGruppe::setAppIni(const Variant& wert)
{
    // A setting of another shape (a broken value) is left alone.
    if (!wert.isArray() || wert.asArray().dimensions() != 1 || wert.asArray().lowerBound() != 0)
        return;
    const SafeArray& gespeichert = wert.asArray();
    // A value with element 0 alone disables the menu entry for saving settings, and nothing
    // further is restored.
    if (gespeichert.upperBound() == 0) {
        ui->mnuEinstellungSpeichern->setEnabled(false);
        return;
    }
    // A shorter setting counts as one with its missing elements empty.
    std::array<Variant, 12> e;
    for (qint32 i = 0; i <= 11 && i <= gespeichert.upperBound(); ++i)
        e[size_t(i)] = gespeichert.at(i);
    const auto leer = [](const Variant& v) { return v.isEmpty() || v.isMissing() || v.isNull(); };
    if (!leer(e[1]))
        ui->mnuEinstellungSpeichern->setChecked(wahr(e[1]));
    // The stored mark decides: unless the user wanted settings kept, tab, search and selection are
    // left as they are.
    if (!ui->mnuEinstellungSpeichern->isChecked())
        return;
    const int tab = leer(e[2]) ? -1 : zahl(e[2]);
    // A stored tab may be out of range or hidden when other partner kinds are in use; the current
    // tab then stays.
    if (tab >= 0 && tab < ui->sstObjekt->count() && ui->sstObjekt->isTabVisible(tab))
        ui->sstObjekt->setCurrentIndex(tab);
    // A search default that came with the start wins over the stored search.
    if (D::StartParameter.size() > 3)
        return;
    // Runs a step with the group list hidden and restores its former visibility afterwards.
    const auto ohneListe = [this](const auto& schritt) {
        const bool sichtbar = ui->comKennung->isVisibleTo(this);
        ui->comKennung->setVisible(false);
        schritt();
        ui->comKennung->setVisible(sichtbar);
    };
    const int gv = leer(e[6]) ? -1 : zahl(e[6]);
    if (gv >= 0 && gv < ui->cmbGesetzenbereich->ListCount())
        ohneListe([&] { ui->cmbGesetzenbereich->setListIndex(gv); });
    if (!leer(e[5]))
        ui->chkIsInaktive->setValue(zahl(e[5]) == 1 ? 1 : 0);
    if (!leer(e[4])) {
        // The parts are put together in the same order in which AppIni has split them: position 4
        // first, then 7 to 11.
        QStringList teile {text(e[4])};
        for (int i = 7; i <= 11; ++i)
            teile << text(e[size_t(i)]);
        ohneListe([&] {
            ui->txtVorgabe->setText(G::VorgabeZusammensetzen(teile));
            cmdSuchen_Click();
        });
    }
    // Has to come after the search, because the stored position refers to the list that this
    // search yields. If the list has become shorter, a position beyond its end is ignored.
    const int k = leer(e[3]) ? -1 : zahl(e[3]);
    if (k >= 0 && k < ui->comKennung->ListCount()) {
        ui->comKennung->setListIndex(k);
        comKennung_Click();
    }
}

void frmGruppe::notizenZeigen(bool vorhanden)
{
    ui->imgKeineNotiz->setVisible(!vorhanden);
    ui->imgNotizVorhanden->setVisible(vorhanden);
}

void frmGruppe::cmdHinweisSpeichern_Click()
{
    // Without a chosen group there is nothing to write the notes to.
    if (!D::DialogObjekt || ui->txtNummer->Text().isEmpty() || ui->comKennung->ListCount() == 0
        || ui->comKennung->ListIndex() < 0) {
        ui->frmHinweistext->setVisible(false);
        return;
    }
    // The empty first element shifts the lines to start at 1, the way gruppeLesen reads them.
    std::vector<Variant> zeilen {Variant()};
    // A text ending in a line break gives an empty last part, which is removed: "a", break, "b",
    // break is stored as two lines. Blank lines in between are kept.
    QStringList teile = ui->txtHinweisText->Text().split(CRLF);
    if (!teile.isEmpty() && teile.last().isEmpty())
        teile.removeLast();
    // A text of nothing but blanks and breaks adds no line, so the stored notes are emptied.
    if (!ui->txtHinweisText->Text().trimmed().isEmpty())
        for (const QString& z : teile)
            zeilen.emplace_back(z);
    // The shown group's record by its number: the list's record set is closed after reading.
    // The notes go into the record of the group's own class (insurer or hospital group).
    const QString klasse = m_modul ? m_modul->Klasse() : QStringLiteral("KrankenhausGruppe");
    const ObjectRef o = D::ServerObjektErzeugen(klasse);
    platform::automation::callMethod(o,
        QStringLiteral("OpenRecordSet"),
        {Variant(QStringLiteral("Nummer = ") + D::SQLZahl(feldZahl(ui->txtNummer->Text())))});
    if (satzFehlt(o))
        return;
    const qint32 nummer = feldZahl(ui->txtNummer->Text());
    platform::automation::callMethod(o, QStringLiteral("Edit"));
    // Checked against the group the form shows; the stamp the notes leave is the next save's.
    V::StandSenden(o, nummer);
    platform::automation::Args a;
    a.name(QStringLiteral("HinweisText"), Variant(SafeArray::of(zeilen)));
    platform::automation::invoke(o, klasse + QStringLiteral("Schreiben"), platform::automation::InvokeKind::Method, a);
    // Update is where the server can refuse. The edit is then cancelled and the record set closed
    // before the message appears, so nothing stays open while the user reads it.
    try {
        platform::automation::callMethod(o, QStringLiteral("Update"));
    } catch (const AutomationError& f) {
        // Refused (another user saved the group meanwhile, or no right): the text stays on screen.
        platform::automation::callMethod(o, QStringLiteral("CancelUpdate"));
        platform::automation::callMethod(o, QStringLiteral("CloseRecordSet"));
        Meldung(
            QStringLiteral("Die Notiz konnte nicht gespeichert werden:") + CRLF + f.description(), Knöpfe::Kritisch);
        return;
    }
    V::StandÜbernehmen(o, nummer);
    platform::automation::callMethod(o, QStringLiteral("CloseRecordSet"));
    // One element is the empty first one, so more than one means that there are notes.
    notizenZeigen(zeilen.size() > 1);
    ui->frmHinweistext->setVisible(false);
}

void frmGruppe::KrankenkassengruppenAnzeigeSetzen(bool anzeigen)
{
    // Without a chosen procedure the first real entry is taken and shown in the list, so the user
    // can see which one the action applies to.
    if (ui->cmbGesetzenbereich->ListIndex() < 1)
        ui->cmbGesetzenbereich->setListIndex(1);
    const int i = ui->cmbGesetzenbereich->ListIndex() - 1;
    if (i < 0 || size_t(i) >= G::DAVSpalten().size())
        return;
    const G::Sammelergebnis e
        = G::KrankenkassengruppenAnzeigeSetzen(QString::fromUtf8(G::DAVSpalten()[size_t(i)].davSpalte), anzeigen);
    Meldung(G::SammelergebnisText(e), e.fehler.isEmpty() ? Knöpfe::Information : Knöpfe::Kritisch);
    // The search runs again, whether or not errors occurred, so that the list reflects what was
    // changed.
    V::SucheAusführen();
}

void frmGruppe::mnuAOKaufDAV_Click()
{
    const auto zeigen = [this](bool an) {
        ui->cmbAOKVerknüpfen->setVisible(an);
        ui->lblAOKVerknüpfen->setVisible(an);
        ui->mnuAOKaufDAV->setText(an ? QStringLiteral("AOKen auf DAV verknüpfen (ausführen)")
                                     : QStringLiteral("AOKen auf DAV verknüpfen (anzeigen)"));
    };
    // The menu entry works in two steps: the first click only shows the office list and changes
    // the caption to "ausführen", the second carries the action out. An incomplete choice or a
    // "no" leaves the list shown for another try.
    if (!ui->cmbAOKVerknüpfen->isVisibleTo(this)) {
        zeigen(true);
        return;
    }
    const qint32 dav = gewählteNummer(ui->cmbAOKVerknüpfen);
    if (dav <= 0) {
        Meldung(QStringLiteral("AOK DAV-Verknüpfung auswählen!"));
        return;
    }
    if (ui->cmbGesetzenbereich->ListIndex() < 1) {
        Meldung(QStringLiteral("Gesetzesbereich auswählen!"));
        return;
    }
    if (Meldung(QStringLiteral("AOK DAV-Verknüpfung umstellen?") + CRLF + CRLF + QStringLiteral("DAV: ")
                + ui->cmbAOKVerknüpfen->Text() + CRLF + QStringLiteral("GV: ") + ui->cmbGesetzenbereich->Text(),
            Knöpfe::JaNein | Knöpfe::Frage)
        != framework::dialog::Antwort::Ja)
        return;
    // The office goes by its number and the procedure by its name. Afterwards the list is hidden
    // again, so the next click begins with the first step.
    const G::Sammelergebnis e = G::AOKaufDAVUmstellen(ui->cmbGesetzenbereich->Text(), dav);
    Meldung(G::SammelergebnisText(e), e.fehler.isEmpty() ? Knöpfe::Information : Knöpfe::Kritisch);
    zeigen(false);
    if (Meldung(QStringLiteral("Ansicht aktualisieren?"), Knöpfe::JaNein | Knöpfe::Frage)
        == framework::dialog::Antwort::Ja)
        V::ObjektLaden();
}

void frmGruppe::cmdRZÜbernehmen_Click()
{
    // "<-": the chosen data centre's address and contact person become the group's, while the
    // group is being created or changed and after the user agreed.
    if (ui->comRechenzentrum->ListIndex() < 1
        || (V::Bearbeitungsmodus != V::Anlegen && V::Bearbeitungsmodus != V::Ändern))
        return;
    if (Meldung(QStringLiteral("Daten aus Rechenzentrum übernehmen?"), Knöpfe::JaNein)
        != framework::dialog::Antwort::Ja)
        return;
    const qint32 nr = gewählteNummer(ui->comRechenzentrum);
    if (nr <= 0)
        return;
    // Each pair joins a field of the data centre's record to the text box that receives it. The
    // values read below are kept in the same order and assigned by position.
    const std::pair<const char*, platform::ui::TextBox*> felder[] = {{"IK", ui->txtKennung},
        {"Name", ui->txtName},
        {"Straße", ui->txtStraße},
        {"PLZ", ui->txtPLZ},
        {"Ort", ui->txtOrt},
        {"Telefon", ui->txtTelefon},
        {"Hinweis", ui->txtHinweis},
        {"Ansprechpartner", ui->txtAnsprechpartnerName},
        {"AnsprechpartnerDirektruf", ui->txtAnsprechpartnerRuf},
        {"AnsprechpartnerTelefon", ui->txtAnsprechpartnerTelefon},
        {"AnsprechpartnerFax", ui->txtAnsprechpartnerFax},
        {"AnsprechpartnerVertreter", ui->txtAnsprechpartnerVertreter}};
    try {
        const ObjectRef o = D::ServerObjektErzeugen(QStringLiteral("Rechenzentrum"));
        const QString bedingung = QStringLiteral("WHERE Nummer = ") + D::SQLZahl(nr);
        // Read all fields first, so that a failing read leaves the form as it was.
        std::vector<QString> werte;
        for (const auto& [feld, box] : felder)
            werte.push_back(text(platform::automation::callMethod(
                o, QStringLiteral("FeldLesen"), {Variant(QString::fromUtf8(feld)), Variant(bedingung)})));
        for (size_t i = 0; i < werte.size(); ++i)
            felder[i].second->setText(werte[i]);
    } catch (const AutomationError& f) {
        Meldung(f.description(), Knöpfe::Kritisch);
    }
}

// Adds the chosen procedure as a condition to the search default: groups whose transfer partner
// has an office for it. It does nothing without a choice, for in-house partners, or where the user
// area is "KK".
void frmGruppe::VerfahrensVerknüpfungAnwenden()
{
    const int gewählt = ui->cmbGesetzenbereich->ListIndex();
    if (gewählt < 1 || size_t(gewählt) > G::DAVSpalten().size() || flags.inhaus
        || D::KonfigWert(QStringLiteral("NutzerBereich")) == QLatin1String("KK"))
        return;
    const QString c = QString::fromUtf8(G::DAVSpalten()[size_t(gewählt - 1)].davSpalte);
    // The condition names the table of the group class this form lists.
    const QString klasse = m_modul ? m_modul->Klasse() : QStringLiteral("KrankenhausGruppe");
    // The subquery refers to the outer table by name, so the name has to be that of the listed
    // class's table. For insurer groups it is spelled differently from the class.
    const QString tabelle = klasse.compare(QLatin1String("KrankenkassenGruppe"), Qt::CaseInsensitive) == 0
        ? QStringLiteral("Krankenkassengruppe")
        : klasse;
    const QString alt = ui->txtVorgabe->Text();
    // An existing default is kept and joined with AND: "Ort = 'Ulm'" becomes "Ort = 'Ulm' AND
    // EXISTS (...)". An empty one becomes the EXISTS part alone. The column name comes from the
    // fixed list and not from typed text.
    ui->txtVorgabe->setText((alt.isEmpty() ? alt : alt + QStringLiteral(" AND "))
        + QStringLiteral("EXISTS (SELECT * FROM DAV D, Kommunikationspartner KP WHERE KP.") + c
        + QStringLiteral(" = D.Nummer AND KP.") + c + QStringLiteral(" >0 AND KP.IK = ") + tabelle
        + QStringLiteral(".IK)"));
}

void frmGruppe::cmdSuchen_Click()
{
    // With a procedure chosen the default already is a complete condition and is searched as it
    // stands; the quick search is for a value typed without one.
    if (ui->cmbGesetzenbereich->ListIndex() > 0) {
        VerfahrensVerknüpfungAnwenden();
        V::SucheAusführen();
        return;
    }
    // The quick search turns a bare value into a condition and searches.
    qint16 taste = 13;
    V::SchnellsucheAusführen(taste,
        Variant(SafeArray::of({Variant::missing(), Variant(QStringLiteral("Ik")), Variant(QStringLiteral("Name"))})));
}

void frmGruppe::JetztAusführen(const QString& kennung)
{
    // The server runs the order of the stored record, so this is limited to display mode, in which
    // no unsaved changes are on screen. It also needs an in-house record and a chosen group.
    if (!flags.inhaus || V::Bearbeitungsmodus != V::Anzeigen || ui->comKennung->ListIndex() < 0)
        return;
    // The IK is taken from the chosen list entry, up to its first semicolon.
    const QString ik
        = ui->comKennung->List(ui->comKennung->ListIndex()).section(QLatin1Char(';'), 0, 0).trimmed().toUpper();
    const ObjectRef o = partnerSatzÖffnen(QStringLiteral("InhausPartner"), ik);
    platform::automation::callMethod(o, QStringLiteral("DauerauftragSofortStarten"), {Variant(kennung)});
    platform::automation::callMethod(o, QStringLiteral("CloseRecordSet"));
}

void frmGruppe::HistorieErgänzen(const QString& eintrag)
{
    m_historie->HistorieErgänzen(eintrag, ui->comKennung->ListIndex() >= 0);
}

void frmGruppe::cmdSchlüsselDateiBestimmen()
{
    ui->txtVerzeichnisName->setText(QString());
    // Target 5 tells Form_Activate that a key file and not one of the four folders is being
    // chosen.
    m_verzeichnisZiel = 5;
    auto* wahl = kommunikation::frmDateiSuchen::geladen();
    if (!wahl) {
        wahl = new kommunikation::frmDateiSuchen();
        platform::ui::Load(wahl);
    }
    wahl->Show();
}

void frmGruppe::cmdSchlüsselDateiBenutzen()
{
    auto* wahl = kommunikation::frmDateiSuchen::geladen();
    // The form can become active while the choice is still on screen; the result is taken only
    // when that window has been hidden again.
    if (!wahl || wahl->isVisible())
        return;
    ui->txtZertifikatSchlüsselAusDateiEinlesen->setText(wahl->Suchergebnis());
    kalVORITesZertifikat::SchlüsselAusDateiEinlesen();
}

dialogs::partners::ProduktionsaufnahmeFensterSatz& frmGruppe::Aufnahmefenster()
{
    // The windows are created at the first request. Code that only wants to update existing ones
    // has to check m_aufnahmefenster first, as calling this would create them.
    if (!m_aufnahmefenster)
        m_aufnahmefenster = std::make_unique<dialogs::partners::ProduktionsaufnahmeFensterSatz>(this);
    return *m_aufnahmefenster;
}

void frmGruppe::AufnahmefensterZeigen(const QString& name)
{
    const bool neu = !m_aufnahmefenster;
    auto& satz = Aufnahmefenster();
    // Without a group-kind module the windows get their hospitals and the group's stored rows
    // at their first use, so a start that opens none asks the server for nothing.
    if (neu && !m_modul) {
        // Marks the time in which the hospitals are filled in and is cleared on failure too. After
        // an error here the windows exist already, so the next call shows them without this
        // preparation.
        m_einrichtungenLaden = true;
        try {
            gruppenaufnahme::EinrichtungenFüllen(satz);
        } catch (...) {
            m_einrichtungenLaden = false;
            throw;
        }
        m_einrichtungenLaden = false;
        // For a group being created there is no stored IK to read by, so the windows start with
        // the defaults alone. Their state then follows the current mode, which was set before they
        // existed.
        aufnahmeLaden(V::Bearbeitungsmodus == V::Anlegen ? QString() : ui->txtKennung->Text().trimmed().toUpper());
        aufnahmeBearbeitbar(V::Bearbeitungsmodus == V::Anlegen || V::Bearbeitungsmodus == V::Ändern);
    }
    satz.zeigen(name);
}

void frmGruppe::aufnahmeLaden(const QString& ik)
{
    auto& satz = Aufnahmefenster();
    for (const char* n : gruppenaufnahme::Fensternamen())
        if (auto* f = satz.fenster(QString::fromUtf8(n))) {
            f->comEinrichtung->setTag(Variant(QString()));
            if (f->comEinrichtung->ListCount() > 0)
                f->comEinrichtung->setListIndex(0);
        }
    const SafeArray vorgabe = gruppenaufnahme::Vorbelegung(
        ik, gruppenaufnahme::EinrichtungsIKs(satz), [this](const QString& g) { return GesetzesVorlageNummer(g); });
    // Two versions are kept: the rows as stored, and the same rows completed with defaults, on
    // which the windows work. Speichern gets both. An empty IK stands for a group not stored yet
    // and gives an array without elements.
    m_aufnahmeGelesen = ik.isEmpty() ? SafeArray(0, -1) : gruppenaufnahme::Lesen(ik);
    m_aufnahmeTabelle = gruppenaufnahme::Ergänzen(m_aufnahmeGelesen, vorgabe);
}

// The order is essential: first the windows hand over what they show, then the rows are set to the
// IK being saved, then they are stored. Reading them again at the end makes the saved rows the
// basis of the next comparison.
void frmGruppe::aufnahmeSpeichern(const QString& ik)
{
    auto& satz = Aufnahmefenster();
    // Each window stores the values shown for its hospital.
    for (const char* n : gruppenaufnahme::Fensternamen())
        if (auto* f = satz.fenster(QString::fromUtf8(n)); f && f->comEinrichtung->ListCount() > 0)
            f->comEinrichtung->setListIndex(0);
    gruppenaufnahme::NeuVerschlüsseln(m_aufnahmeTabelle, ik);
    gruppenaufnahme::Speichern(m_aufnahmeTabelle, m_aufnahmeGelesen);
    aufnahmeLaden(ik);
}

void frmGruppe::aufnahmeBearbeitbar(bool an)
{
    for (const char* n : gruppenaufnahme::Fensternamen())
        if (auto* f = Aufnahmefenster().fenster(QString::fromUtf8(n)))
            f->Bearbeitbar(an);
}

// Returns -1 for a law without a structure row, or whose row has no number, so callers can tell
// this from a real number. Element 0 holds the number, which is why the row has to be
// one-dimensional and start no later than 0.
qint32 frmGruppe::GesetzesVorlageNummer(const QString& gesetz)
{
    const Variant zeile = framework::dialog::DialogStrukturTabellen::GesetzesVorlageHolen(Variant(gesetz));
    if (!zeile.isArray() || zeile.asArray().dimensions() != 1 || zeile.asArray().lowerBound() > 0)
        return -1;
    const Variant nummer = zeile.asArray().at(0);
    return nummer.isNull() || nummer.isEmpty() ? -1 : zahl(nummer);
}

void frmGruppe::bereichFüllen()
{
    // Each füllen sets an index and would raise Click; the flag keeps the filter from running and
    // is put back to its former value at the end.
    const bool aktiv = m_ereignisseAktiv;
    m_ereignisseAktiv = false;
    const auto füllen = [](ComboBox* box, const QStringList& einträge) {
        box->Clear();
        for (const QString& e : einträge)
            box->AddItem(e);
        box->setListIndex(0);
    };
    const QStringList gv {QStringLiteral("<alle GV>"),
        QStringLiteral("3011"),
        QStringLiteral("DGUV"),
        QStringLiteral("PKV"),
        QStringLiteral("3014XML"),
        QStringLiteral("3014"),
        QStringLiteral("302"),
        QStringLiteral("105"),
        QStringLiteral("295"),
        QStringLiteral("300"),
        QStringLiteral("ASV"),
        QStringLiteral("FFX"),
        QStringLiteral("MMR"),
        QStringLiteral("105ELN"),
        QStringLiteral("115F")};
    const QStringList nachrichten {
        QStringLiteral("<alle Nachrichten>"), QStringLiteral("Echtnachrichten"), QStringLiteral("Testnachrichten")};
    // If reading fails, the list keeps only its first entry and is then treated as if there were
    // no pre-systems.
    QStringList vorsysteme {QStringLiteral("<alle Vorsysteme>")};
    try {
        const Variant zeilen
            = platform::automation::callMethod(D::ServerObjektErzeugen(QStringLiteral("Vorsystem"), true),
                QStringLiteral("RecordSetLesen"),
                G::startlisten::VorsystemBeschreibungArgumente());
        if (zeilen.isArray() && zeilen.asArray().dimensions() == 1)
            for (qint32 r = 1; r <= zeilen.asArray().upperBound(); ++r) {
                const Variant z = zeilen.asArray().at(r);
                if (z.isArray() && z.asArray().upperBound() >= 1)
                    vorsysteme << text(z.asArray().at(1));
            }
    } catch (const AutomationError& fehler) {
        // Without pre-systems the lists have none to choose.
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Vorsysteme lesen"));
    }
    // The receive list (_0) and the send list (_1) get the same entries in the same order.
    // bereichGewählt depends on this when it copies a position from one to the other.
    for (ComboBox* box : {ui->comBereichGV_0, ui->comBereichGV_1})
        füllen(box, gv);
    füllen(ui->comBereichArt,
        {QStringLiteral("<alle Arten>"),
            QStringLiteral("positive"),
            QStringLiteral("fehlerhafte"),
            QStringLiteral("defekte")});
    for (ComboBox* box : {ui->comBereichNachricht_0, ui->comBereichNachricht_1})
        füllen(box, nachrichten);
    for (ComboBox* box : {ui->comBereichVorsystem_0, ui->comBereichVorsystem_1})
        füllen(box, vorsysteme);
    // Without pre-systems their lists stay hidden and "X" takes their place.
    const bool mitVorsystem = vorsysteme.size() > 1;
    for (auto [box, knopf] : {std::pair {ui->comBereichVorsystem_0, ui->cmdBereich_0},
             std::pair {ui->comBereichVorsystem_1, ui->cmdBereich_1}}) {
        box->setVisible(mitVorsystem);
        // The button moves to the place of the hidden list, so that no gap remains in the row.
        if (!mitVorsystem)
            knopf->move(box->x(), knopf->y());
    }
    m_ereignisseAktiv = aktiv;
}

void frmGruppe::bereichGewählt(int index, ComboBox* box)
{
    if (!m_geladen || !m_ereignisseAktiv)
        return;
    const std::pair<ComboBox*, ComboBox*> zwillinge[] = {{ui->comBereichGV_0, ui->comBereichGV_1},
        {ui->comBereichNachricht_0, ui->comBereichNachricht_1},
        {ui->comBereichVorsystem_0, ui->comBereichVorsystem_1}};
    // Finds the pair to which the list belongs and sets the other one to the same position, with
    // events off so that the twin does not answer by setting this one. After that both tabs show
    // the same choice, which is why BereichAuswahl reads only the receive lists.
    for (const auto& [empfang, senden] : zwillinge) {
        ComboBox* zwilling = box == empfang ? senden : box == senden ? empfang : nullptr;
        if (!zwilling)
            continue;
        const bool aktiv = m_ereignisseAktiv;
        m_ereignisseAktiv = false;
        zwilling->setListIndex(box->ListIndex());
        m_ereignisseAktiv = aktiv;
    }
    // The twin's change counts as a choice on its tab: both lists are filtered.
    BereichAuswahl(index == 0 ? ui->grdEmpfangen : ui->grdSenden);
    BereichAuswahl(index == 0 ? ui->grdSenden : ui->grdEmpfangen);
}

void frmGruppe::BereichAuswahl(Grid* grid)
{
    if (!m_geladen || !grid)
        return;
    // Collects the texts that all have to occur in the first column. A list on its first entry
    // adds none, so without any choice each row fits.
    QStringList suche;
    if (ui->comBereichGV_0->ListIndex() > 0)
        suche << ui->comBereichGV_0->Text() + QLatin1Char(' ');
    if (grid == ui->grdSenden && ui->comBereichArt->ListIndex() > 0)
        suche << QLatin1Char(' ') + ui->comBereichArt->Text() + QLatin1Char(' ');
    if (ui->comBereichNachricht_0->ListIndex() > 0)
        suche << ui->comBereichNachricht_0->Text();
    if (ui->comBereichVorsystem_0->ListIndex() > 0)
        suche << QStringLiteral(" (") + ui->comBereichVorsystem_0->Text() + QLatin1Char(')');
    const int alteZeile = grid->Row(), alteOberste = grid->TopRow();
    int treffer = 0, ziel = 0;
    for (int r = 1; r < grid->Rows(); ++r) {
        const QString bereich = grid->TextMatrix(r, 0);
        const bool passt
            = std::all_of(suche.cbegin(), suche.cend(), [&](const QString& t) { return bereich.contains(t); });
        // Rows that do not fit are made narrow instead of being removed, so row numbers stay valid
        // for the tab that owns the grid, and a later choice can show the rows again.
        grid->setRowHeight(r, passt ? 225 : 30);
        // Only the first matching row is noted. If it is row 5, row 5 is selected and row 4 stands
        // at the top; if it is row 1, the top stays at 1.
        if (passt && treffer == 0) {
            treffer = r;
            ziel = r - 1;
        }
    }
    grid->setCol(0);
    // Without a match the former row and scroll position are restored. The top row is kept at 1 or
    // more, since row 0 is the heading.
    grid->setRow(treffer > 0 ? treffer : alteZeile);
    grid->setTopRow(std::max(1, treffer > 0 ? std::max(ziel, 1) : alteOberste));
}
