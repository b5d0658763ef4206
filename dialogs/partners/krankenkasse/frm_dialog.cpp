// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/partners/krankenkasse/frm_dialog.h"

#include "ui_frm_dialog.h"

#include "dialogs/partners/certificates/zertifikat_tab.h"
#include "dialogs/partners/common/frm_datei_suchen.h"
#include "dialogs/partners/common/partner_hauptform.h"
#include "dialogs/partners/common/partner_steuerung.h"
#include "dialogs/partners/krankenkasse/kk_regeln.h"
#include "dialogs/partners/krankenkasse/start_vorab.h"
#include "dialogs/shared/programmbasis/sitzung.h"
#include "framework/base/datei_ausgabe.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/anmeldung_vorziehen.h"
#include "framework/dialog/dialog_aufrufen.h"
#include "framework/dialog/dialog_start.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fehler.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/frm_info.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/struktur_tabellen.h"
#include "framework/messagelist/nachrichten_liste.h"
#include "framework/messagelist/nachrichten_partner.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/aktion_verbinden.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/hilfe.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QStandardPaths>

using platform::automation::AutomationError;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace K = framework::base::kalVORITesKonvertierung;
namespace Knöpfe = framework::dialog::Knöpfe;
namespace Nachrichten = framework::messagelist::kalVORITesDialogNachrichten;
using framework::dialog::Meldung;
using platform::ui::ComboBox;

namespace Startlisten = krankenkasse::startlisten;

namespace
{

// The reference lists the start reads are asked on the start's thread while the form is built.
[[maybe_unused]] const bool listenVorab = (D::StartFrageEintragen(Startlisten::VorabFragen), true);

const QString CRLF = QStringLiteral("\r\n");
const QString Programm = QStringLiteral("Krankenkasse");
const QString PrüfenTitel = QStringLiteral("Krankenkasse prüfen");
// These texts stand at position 0 of their boxes. The code below takes an index above 0 as a real
// choice, so no real entry may come first.
const QString KeineGruppe = QStringLiteral("<keine Krankenkassengruppe>");
const QString KeineZuordnung = QStringLiteral("<keine Zuordnung>");
const QString KeineAuswahl = QStringLiteral("<keine Auswahl>");

/// A field as this form shows it: the kit's field text, a truth value "Wahr" or "Falsch".
QString text(const Variant& v)
{
    // The two words are also data: they land in the link grid, where ObjektSchreiben compares
    // columns 11 to 16 with "Wahr" and VerknüpfungZeileWählen with "Falsch". Another wording here
    // would break the way back to the server.
    if (v.isBoolean())
        return v.asBoolean() ? QStringLiteral("Wahr") : QStringLiteral("Falsch");
    return partnerform::FeldText(v);
}

/// A table of the server with this form's cell texts.
std::vector<std::vector<QString>> tabelle(const QString& klasse, const QStringList& felder, const QString& bedingung)
{
    // Passing this form's text function is what turns truth values in the cells into "Wahr" and
    // "Falsch".
    return partnerform::Tabelle(klasse, felder, bedingung, text);
}

/// The entries of a catalogue: upper-cased key + "; " + text, in key order.
std::vector<std::pair<qint32, QString>> katalog(const QString& name)
{
    // Two requests: first the number of the catalogue by its name, then the entries that carry
    // this number.
    const Variant nr = platform::automation::callMethod(D::ServerObjektErzeugen(QStringLiteral("KatalogDefinition")),
        QStringLiteral("FeldLesen"),
        Startlisten::KatalogNummerArgumente(name));
    std::vector<std::pair<qint32, QString>> e;
    // A catalogue that is not found gives 0 and with it an empty list, without a second request.
    if (partnerform::Zahl(nr) == 0)
        return e;
    // A row without key and text is dropped. The number of the pair stays 0, because these boxes
    // are selected and written by the key in their text: key "ab" with text "Beispiel" becomes
    // "AB; Beispiel".
    for (const auto& z : tabelle(QStringLiteral("KatalogEintrag"),
             Startlisten::KatalogEintragFelder(),
             Startlisten::KatalogEintragBedingung(partnerform::Zahl(nr))))
        if (z.size() >= 2)
            e.emplace_back(0, z[0].toUpper() + QStringLiteral("; ") + z[1]);
    return e;
}

/// Selects the catalogue entry of a key (from the second entry on, by "key;" in upper case).
void schlüsselWählen(ComboBox* box, const QString& schlüssel)
{
    // Back to the first entry before the search, so that an empty or unknown key does not leave
    // the previous insurer's choice standing. An empty box takes -1.
    box->setListIndex(box->ListCount() > 0 ? 0 : -1);
    // The semicolon belongs to the search text: key "1" is looked for as "1;" and so does not hit
    // "10; ...".
    const QString k = schlüssel.trimmed().toUpper() + QLatin1Char(';');
    if (schlüssel.trimmed().isEmpty())
        return;
    for (int i = 1; i < box->ListCount(); ++i)
        if (box->List(i).toUpper().startsWith(k)) {
            box->setListIndex(i);
            return;
        }
}

struct Verfahren
{
    const char* name;
};
/// The procedures of the link and routing tabs, in the order of their lists.
const char* const VerfahrenNamen[] = {"§295 SGB V",
    "§300 SGB V",
    "§301 Abs 1 SGB V",
    "§301 Abs 4 SGB V",
    "§302 SGB V",
    "§105 SGB XI",
    "Statistik BPflV",
    "PKV 301",
    "DALE-UV",
    "§137 SGB V",
    "LDT",
    "EDIKUR",
    "§301 Abs 4 SGB V XML",
    "ASV_TA2a"};

/// The procedure numbers by name, from one read of the whole procedure table; a name the read
/// does not hold is asked for on its own.
qint32 verfahrensNummer(const QString& name)
{
    // Both are static, so the table is read once per process and serves the three procedure boxes
    // with their 14 names each.
    static QHash<QString, qint32> nummern;
    static bool gelesen = false;
    if (!gelesen) {
        // Set before the read: if it fails, the error is reported once and not again for every
        // further name.
        gelesen = true;
        try {
            const Variant t = platform::automation::getProperty(
                D::Sitzung, QStringLiteral("StrukturTabellenListe"), {Variant(QStringLiteral("GesetzesVorlage"))});
            // Element 0 of a row is the number, element 1 the name; shorter rows are passed over.
            for (const Variant& z : partnerform::Zeilen(t))
                if (z.isArray() && z.asArray().upperBound() >= 1)
                    nummern.insert(text(partnerform::Element(z, 1)), partnerform::Zahl(partnerform::Element(z, 0)));
        } catch (const AutomationError& fehler) {
            framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Gesetzesvorlagen lesen"));
        }
    }
    if (const auto i = nummern.constFind(name); i != nummern.cend())
        return *i;
    // Reached for a name the table did not hold, or for every name after a failed read. No row, an
    // empty row or a null number gives 0.
    const Variant zeile = framework::dialog::DialogStrukturTabellen::GesetzesVorlageHolen(Variant(name));
    return zeile.isArray() && zeile.asArray().upperBound() >= 0 && !zeile.asArray().at(0).isNull()
        ? partnerform::Zahl(zeile.asArray().at(0))
        : 0;
}

/// The entry of the lists the user's default procedure starts on.
int startEintrag(const QString& vorgabe)
{
    // The numbers are list positions, counted in VerfahrenNamen with the placeholder at 0: "§302
    // SGB V" is the fifth name, so 5. Inserting a name into that list shifts the positions behind
    // it, and this table has to follow.
    static const std::pair<const char*, int> tabelle[] = {{"§295 SGB V", 1},
        {"§300 SGB V", 2},
        {"§302 SGB V", 5},
        {"§105 SGB XI", 6},
        {"EDIKUR", 12},
        {"§301 Abs 4 SGB V XML", 13}};
    for (const auto& [name, eintrag] : tabelle)
        if (vorgabe == QString::fromUtf8(name))
            return eintrag;
    // A default that is empty or not in the table starts on the placeholder.
    return 0;
}

/// The six switches of a link row: grid column and check box (Test 0, 2, 4; Echt 1, 3, 5).
constexpr std::pair<int, int> Schalter[] = {{11, 0}, {12, 4}, {13, 2}, {14, 1}, {15, 5}, {16, 3}};

} // namespace

// Sets up the controls and their connections. The lists and the insurer come later, through
// Form_Load.
frmDialog::frmDialog(QWidget* parent)
    : PartnerForm(parent)
    , ui(std::make_unique<Ui::frmDialog>())
{
    ui->setupUi(this);
    // The pop-up frames cover what lies below them.
    for (QWidget* w :
        std::initializer_list<QWidget*> {ui->frmInfoLeistungserbringer, ui->fraNotizen, ui->fraHistorie, ui->fraExport})
        w->setAutoFillBackground(true);
    kitEinrichten(partnerform::KitKontrollen(ui.get()));
    // On the viewports as they are: asking the grid for its viewport builds its view, which the
    // grids of the hidden link page leave until they are first shown.
    ui->grdKostenträgerVerknüpfung->QTableView::viewport()->installEventFilter(this);
    ui->grdVerknüpfungSuchen->QTableView::viewport()->installEventFilter(this);
    // Has to exist before the form is loaded: ObjektDialogStarten, ObjektInitialisieren,
    // ObjektLesen and the locking use it without asking for null.
    m_filter = dialogs::partners::kalVORINachrichtenFilterDialog::AufSeite(ui->picNachrichtenFilter, this);
    verbinden();
}

// Defined here, where Ui::frmDialog is a complete type; std::unique_ptr needs that to delete it.
frmDialog::~frmDialog() = default;

// Pairs each group box with its field on the server. The names serve for reading, for the lookup
// in m_gelesen and as argument names for writing, so they have to match the field list of
// ObjektLesen letter by letter. The order counts too: verbinden ties the arrow buttons to it by
// position, and GruppeAnzeigen takes such a position.
std::vector<std::pair<ComboBox*, QString>> frmDialog::Gruppenfelder() const
{
    return {{ui->comKrankenkassengruppe, QStringLiteral("Krankenkassengruppe")},
        {ui->comKrankenkassengruppe302, QStringLiteral("Krankenkassengruppe302")},
        {ui->comKrankenkassengruppeL4L5, QStringLiteral("KrankenkassengruppeL4L5")},
        {ui->comKrankenkassengruppePKV, QStringLiteral("KrankenkassengruppePKV")},
        {ui->comKrankenkassengruppe301Abs4, QStringLiteral("Krankenkassengruppe3014")},
        {ui->comKrankenkassengruppe105, QStringLiteral("KrankenkassenGruppe105")},
        {ui->comKrankenkassengruppe300, QStringLiteral("KrankenkassenGruppe300")},
        {ui->comKrankenkassengruppe21, QStringLiteral("KrankenkassenGruppe21")},
        {ui->cmbKrankenkassenGruppeDALE, QStringLiteral("KrankenkassenGruppeDALE")},
        {ui->cmbKrankenkassenGruppeQS, QStringLiteral("KrankenkassenGruppeQS")},
        {ui->cmbKrankenkassenGruppeLDT, QStringLiteral("KrankenkassenGruppeLDT")},
        {ui->cmbKrankenkassenGruppe295, QStringLiteral("KrankenkassenGruppe295")},
        {ui->cmbKrankenkassenGruppeEDIKUR, QStringLiteral("KrankenkassenGruppeEDIKUR")},
        {ui->cmbKrankenkassenGruppe3014XML, QStringLiteral("KrankenkassenGruppe3014XML")},
        {ui->cmbKrankenkassenGruppeASV, QStringLiteral("KrankenkassenGruppeASV")}};
}

void frmDialog::verbinden()
{
    using platform::ui::CommandButton;
    // The returned search is kept and handed to the filter boxes and the history below, so that
    // all of them start the same one.
    const auto suchen = partnerform::SucheVerbinden(this, ui.get(), partnerform::Konstanten(Programm).suchSpalten);
    partnerform::BefehleVerbinden(this, ui.get());
    connect(ui->cmdSelektionLöschen, &CommandButton::Click, this, [this] {
        // Without this, setting the two boxes back would run their Click handlers, and each would
        // start a search of its own.
        m_ereignisseAktiv = false;
        ui->cmbKKGVorgabe->setListIndex(0);
        ui->cmbKostenträgerArtVorgabe->setListIndex(0);
        m_ereignisseAktiv = true;
        V::SucheZurücksetzen();
    });
    // The group filter: the group over all procedure fields, with the type when one is chosen.
    connect(ui->cmbKKGVorgabe, &ComboBox::Click, this, [this, suchen] {
        if (!m_ereignisseAktiv)
            return;
        QString t;
        const int g = ui->cmbKKGVorgabe->ListIndex();
        if (g > 0)
            t = krankenkasse::GruppenBedingung(ui->cmbKKGVorgabe->ItemData(g));
        // Group and type are joined with AND when both are chosen. With neither, the condition
        // stays empty and the search is not narrowed by them.
        if (ui->cmbKostenträgerArtVorgabe->ListIndex() > 0) {
            const QString typ
                = krankenkasse::TypBedingung(krankenkasse::Schlüssel(ui->cmbKostenträgerArtVorgabe->Text()));
            t = t.isEmpty() ? typ : t + QStringLiteral(" AND ") + typ;
        }
        ui->txtVorgabe->setText(t);
        suchen();
    });
    connect(ui->cmbKostenträgerArtVorgabe, &ComboBox::Click, this, [this, suchen] {
        if (!m_ereignisseAktiv)
            return;
        ui->txtVorgabe->setText(ui->cmbKostenträgerArtVorgabe->ListIndex() > 0
                ? krankenkasse::TypBedingung(krankenkasse::Schlüssel(ui->cmbKostenträgerArtVorgabe->Text()))
                : QString());
        suchen();
    });
    // Search-next in the selection list; a typed 9-digit IK selects its insurer.
    auswahlVerbinden(ui.get(), false);
    // The insurer is loaded just when the typed text has selected an entry; an incomplete IK
    // leaves the form as it is.
    connect(ui->comKennung, &ComboBox::Change, this, [this] {
        if (m_ereignisseAktiv && partnerform::IKEintragWählen(ui->comKennung, ui->comKennung->Text()))
            comKennung_Click();
    });
    connect(ui->cmdNeu, &CommandButton::Click, this, [] { V::AktionAusführen(); });
    connect(ui->ToolObjekt, &platform::ui::Toolbar::ButtonClick, this, [this](platform::ui::ToolbarButton* knopf) {
        V::AktionNachSchlüssel(knopf->Key());
        // Asked after the action has run, since the action is what may switch to Anlegen. A new
        // insurer starts with an empty card list.
        if (V::Bearbeitungsmodus == V::Anlegen)
            kartenIKGridZurücksetzen();
    });
    platform::ui::AktionVerbinden(ui->mnuObjektAnlegen, this, [this] {
        V::ModusAnlegenSetzen();
        kartenIKGridZurücksetzen();
    });
    partnerform::HistorieUndNotizenVerbinden(this, ui.get(), {true, true}, suchen);
    connect(ui->cmdHinweisSpeichern, &CommandButton::Click, this, [this] { cmdHinweisSpeichern_Click(); });
    connect(ui->sstObjekt, &QTabWidget::currentChanged, this, [this] { sstObjekt_Click(); });
    // Card IKs.
    connect(ui->btnEintragÜbernehmen, &CommandButton::Click, this, [this] { btnEintragÜbernehmen_Click(); });
    connect(ui->txtKartenIK, &platform::ui::TextBox::KeyPress, this, [this](int& taste) {
        if (taste == 13) {
            // The key is set to 0, so that Enter counts as handled and has no further effect in
            // the box.
            taste = 0;
            btnEintragÜbernehmen_Click();
        }
    });
    connect(ui->btnEintragLöschen, &CommandButton::Click, this, [this] { btnEintragLöschen_Click(); });
    connect(ui->cmdKartenIKenÜbernehmen, &CommandButton::Click, this, [this] { cmdKartenIKenÜbernehmen_Click(); });
    // Groups: typing a complete IK selects its group; Enter and Ctrl+W search on.
    const std::vector<platform::ui::CommandButton*> pfeile {ui->cmdKKGAkutAnzeigen,
        ui->cmdKKG302Anzeigen,
        ui->cmdKKGStatistikAnzeigen,
        ui->cmdKKGPKVAnzeigen,
        ui->cmdKKGRehaAnzeigen,
        ui->cmdKKG105Anzeigen,
        ui->cmdKKG300Anzeigen,
        ui->cmdKKG21Anzeigen,
        ui->cmdKKGDALEAnzeigen,
        ui->cmdKKGQSAnzeigen,
        ui->cmdKKGLDTAnzeigen,
        ui->cmdKKG295Anzeigen,
        ui->cmdKKGEDIKURAnzeigen,
        ui->cmdKKG3014XMLAnzeigen,
        ui->cmdKKGASVAnzeigen};
    const auto gruppen = Gruppenfelder();
    // The position joins three things: group box, field and arrow button. Index 1, for example, is
    // comKrankenkassengruppe302 with cmdKKG302Anzeigen. Both lists have to keep the same length
    // and order, otherwise a button opens the group of another box or the access runs past the
    // end.
    for (size_t i = 0; i < gruppen.size(); ++i) {
        ComboBox* box = gruppen[i].first;
        const bool ohneÄnderung = box == ui->cmbKrankenkassenGruppeEDIKUR || box == ui->cmbKrankenkassenGruppe3014XML;
        const bool numerisch = box == ui->comKrankenkassengruppe;
        if (!ohneÄnderung)
            connect(box, &ComboBox::Change, this, [this, box, numerisch] {
                const QString t = box->Text();
                // Nothing is looked up before the ninth character, so typing does not jump to an
                // entry that merely starts alike.
                if (!m_ereignisseAktiv || t.size() != 9)
                    return;
                // This one box lets the IK lookup decide first; the others go straight to the
                // comparison with the list texts.
                if (numerisch && !partnerform::IKEintragWählen(box, t))
                    return;
                for (int j = 1; j < box->ListCount(); ++j)
                    if (box->List(j).startsWith(t, Qt::CaseInsensitive)) {
                        // Selecting an entry changes the box's text. With the events off, this
                        // handler does not answer its own change.
                        m_ereignisseAktiv = false;
                        box->setListIndex(j);
                        m_ereignisseAktiv = true;
                        return;
                    }
            });
        if (box != ui->cmbKrankenkassenGruppe3014XML)
            connect(box, &ComboBox::KeyPress, this, [this, box](int& taste) {
                // The search text is remembered per box, so that searching on in one box does not
                // continue with the text of another.
                QString& gemerkt = m_suchTexte[box];
                if (partnerform::TasteAuswerten(taste, box->Text(), gemerkt, false) != partnerform::Weitersuche::Suchen)
                    return;
                taste = 0;
                partnerform::AuswahlWeitersuchen(box, gemerkt, m_ereignisseAktiv);
            });
        // The position is captured by value: the button opens the group chosen in the box at the
        // same position when it is clicked, not the one chosen now.
        connect(pfeile[i], &CommandButton::Click, this, [this, i] { GruppeAnzeigen(int(i)); });
    }
    connect(ui->cmdTrustCenterAnzeigen, &CommandButton::Click, this, [this] {
        if (ui->comTrustCenter->ListIndex() > 0)
            Nachrichten::ReferenzDialogÖffnen(
                QStringLiteral("TrustCenter"), krankenkasse::Schlüssel(ui->comTrustCenter->Text()));
    });
    // Links.
    connect(ui->cmdVerknüpfungÜbernehmen, &CommandButton::Click, this, [this] { cmdVerknüpfungÜbernehmen_Click(); });
    connect(ui->cmdVerknüpfungLöschen, &CommandButton::Click, this, [this] { cmdVerknüpfungLöschen_Click(); });
    connect(ui->grdKostenträgerVerknüpfung, &platform::ui::Grid::Click, this, [this] {
        VerknüpfungZeileWählen(ui->grdKostenträgerVerknüpfung->Row());
    });
    connect(ui->cmdRoutingSuchen, &CommandButton::Click, this, [this] {
        ui->frmInfoLeistungserbringer->setVisible(!ui->frmInfoLeistungserbringer->isVisible());
        // Brought to the front, because the frame lies over other controls and would otherwise
        // open beneath them.
        ui->frmInfoLeistungserbringer->raise();
    });
    connect(ui->cmdSuchenSchließen, &CommandButton::Click, this, [this] {
        ui->frmInfoLeistungserbringer->setVisible(false);
    });
    connect(ui->cmbLeistungserbringer, &ComboBox::Click, this, [this] { cmbLeistungserbringer_Click(); });
    connect(ui->cmbGesetzesbereichSuchen, &ComboBox::Click, this, [this] { cmbGesetzesbereichSuchen_Click(); });
    for (ComboBox* box : {ui->cmbAbrechnungsCodeSuche, ui->cmbArtDerVerknüpfungSuche, ui->cmbBundeslandLESuche})
        connect(box, &ComboBox::Click, this, [this] { VerknüpfungenFiltern(); });
    connect(ui->cmbKVBezirkLESuche, &ComboBox::Change, this, [this] { VerknüpfungenFiltern(); });
    for (platform::ui::TextBox* t : {ui->txtVerknüpfungSuchen_0,
             ui->txtVerknüpfungSuchen_1,
             ui->txtVerknüpfungSuchen_2,
             ui->txtVerknüpfungSuchen_3,
             ui->txtVerknüpfungSuchen_4})
        connect(t, &platform::ui::TextBox::Change, this, [this] { VerknüpfungenFiltern(); });
    // Routing.
    connect(ui->cmdRoutingBerechnen, &CommandButton::Click, this, [this] { cmdRoutingBerechnen_Click(); });
    connect(ui->cmbLeistungserbringerRouting, &ComboBox::Click, this, [this] { cmbLeistungserbringerRouting_Click(); });
    for (ComboBox* box : {ui->cmbKrankenkasseRouting, ui->cmbRoutingFür})
        connect(box, &ComboBox::Change, this, [this, box] {
            // Skipped while the lists are being filled, which changes the box's text as well.
            if (m_ereignisseAktiv)
                partnerform::IKEintragWählen(box, box->Text());
        });
    connect(ui->cmdGeheZu, &CommandButton::Click, this, [this] { cmdGeheZu_Click(); });
    connect(ui->txtGeheZu, &platform::ui::TextBox::KeyPress, this, [this](int& taste) {
        if (taste == 13) {
            taste = 0;
            cmdGeheZu_Click();
        }
    });
    connect(ui->cmdExportStarten, &CommandButton::Click, this, [this] { cmdExportStarten_Click(); });
    connect(ui->cmdPfadSuchen, &CommandButton::Click, this, [this] {
        // The same button opens and closes the frame. The path itself stands in lblPfad, so
        // closing the frame has nothing to save.
        ui->fraExport->setVisible(!ui->fraExport->isVisible());
        ui->fraExport->raise();
    });
    connect(ui->cmdPfadÜbernehmen, &CommandButton::Click, this, [this] { ui->fraExport->setVisible(false); });
    // Certificate tab: the list, and the key actions, which schedule their jobs on the insurer.
    kalVORITesZertifikat::KnöpfeVerbinden(this);
}

void frmDialog::Form_Load()
{
    ui->sstObjekt->setCurrentIndex(0);
    // When loading is refused, the rest is left out: the lists below are copies of the selection
    // list, which has then not been set up.
    if (!V::DialogLaden(*this))
        return;
    // The routing tab's insurer lists, from the selection list as it stands after the first search.
    if (ui->cmbKrankenkasseRouting->ListCount() == 0) {
        // Filling and selecting would otherwise set off the Change handlers, which look for an IK
        // in the half-filled list.
        m_ereignisseAktiv = false;
        moKassenEinträge.clear();
        ui->cmbKrankenkasseRouting->AddItem(KeineGruppe);
        ui->cmbRoutingFür->AddItem(QStringLiteral("<keine Annahmestelle>"));
        for (int i = 0; i < ui->comKennung->ListCount(); ++i) {
            const QString e = ui->comKennung->List(i);
            // The key is the part before the first "; ": "101000015; Musterkasse Nord" is stored
            // under "101000015".
            moKassenEinträge.insert(e.section(QStringLiteral("; "), 0, 0), e);
            ui->cmbKrankenkasseRouting->AddItem(e);
            ui->cmbRoutingFür->AddItem(e);
        }
        ui->cmbKrankenkasseRouting->setListIndex(0);
        ui->cmbRoutingFür->setListIndex(0);
        m_ereignisseAktiv = true;
    }
    // What only shows: the server checks the right on every write.
    if (!programmbasis::SitzungsRecht("BerechtigungKrankenkasseÄndern")) {
        for (QAction* a : {ui->mnuObjektÄndern, ui->mnuObjektLöschen, ui->mnuObjektAnlegen})
            a->setVisible(false);
        for (int i : {1, 3, 4, 5, 6, 8, 9, 11, 12, 13, 14})
            ui->ToolObjekt->Buttons(i)->setVisible(false);
    }
    // Centred over the form at the upper edge of fraObjekt: a frame 400 wide in a form 1000 wide
    // starts at 300.
    ui->fraNotizen->move((width() - ui->fraNotizen->width()) / 2, ui->fraObjekt->y());
    ui->fraHistorie->move((width() - ui->fraHistorie->width()) / 2, ui->fraObjekt->y());
    m_ereignisseAktiv = true;
}

// Picks up what the file chooser left behind. The chooser is opened through the function set in
// ObjektDialogStarten, and its result is fetched when this form becomes active again; while it is
// still visible, it is left alone.
void frmDialog::Form_Activate()
{
    // Back from the file chooser: its result is the key file to read.
    if (auto* wahl = kommunikation::frmDateiSuchen::geladen(); wahl && !wahl->isVisible()) {
        ui->txtZertifikatSchlüsselAusDateiEinlesen->setText(wahl->Suchergebnis());
        kalVORITesZertifikat::SchlüsselAusDateiEinlesen();
    }
    einstellungEinmalLaden();
}

void frmDialog::Form_QueryUnload(int& cancel, int)
{
    dialogEntladen(cancel);
}

void frmDialog::ObjektDialogStarten()
{
    platform::ui::Hilfe::setHilfeSeiteDialog(QStringLiteral("Dialoge\\Krankenkasse pflegen.htm"));
    D::VerweiseLesen = true;
    // Set before the reference lists are read. ObjektReloadReferenzen would empty this condition
    // again once the form has its server object, which is why D::DialogObjekt is assigned at the
    // very end of this method.
    ui->txtVorgabe->setText(krankenkasse::StartBedingung(D::StartParameter));
    ObjektReloadReferenzen();
    kartenIKGridZurücksetzen();
    EintragLöschen();
    const QString bereich = D::KonfigWert(QStringLiteral("NutzerBereich"));
    const QString art = D::KonfigWert(QStringLiteral("NutzArt"));
    // True for "KK" with any type but "T", and for "KH" with "T". The negation is handed on: "KK"
    // with "P" passes false, "KH" with "P" and "KK" with "T" pass true.
    const bool voll = (bereich == QLatin1String("KK") && art != QLatin1String("T"))
        || (bereich == QLatin1String("KH") && art == QLatin1String("T"));
    kalVORITesZertifikat::DialogStarten(this, !voll);
    kalVORITesZertifikat::SchlüsselDateiBestimmenSetzen([] {
        // The chooser is created once and then shown again, so that Form_Activate finds it through
        // geladen() after it has been closed.
        auto* wahl = kommunikation::frmDateiSuchen::geladen();
        if (!wahl) {
            wahl = new kommunikation::frmDateiSuchen();
            platform::ui::Load(wahl);
        }
        wahl->Show();
    });
    ui->optRoutingFür_0->setValue(true);
    m_filter->FilterInitialisieren();
    // Assigned last: from here on, a reload of the references also empties the search condition
    // and searches again.
    D::DialogObjekt = D::ServerObjektErzeugen(QStringLiteral("Krankenkasse"));
}

void frmDialog::ObjektReloadReferenzen()
{
    // The previous state is kept rather than simply switched on at the end, since this also runs
    // during the start, when the events may still be off.
    const bool aktiv = m_ereignisseAktiv;
    m_ereignisseAktiv = false;
    std::vector<std::pair<qint32, QString>> anzeige;
    // The entry is put together as second field, "; ", first field. The third field becomes the
    // item number, which the group filter turns into its condition.
    for (const auto& z : tabelle(QStringLiteral("KrankenkassenGruppe"),
             Startlisten::AnzeigeGruppenFelder(),
             Startlisten::AnzeigeGruppenBedingung()))
        if (z.size() >= 3)
            anzeige.emplace_back(z[2].toInt(), z[1] + QStringLiteral("; ") + z[0]);
    partnerform::Füllen(ui->cmbKKGVorgabe, KeineAuswahl, anzeige);
    // One read serves the fifteen group boxes and the lookup table below.
    const auto gruppen = partnerform::Auswahl(
        QStringLiteral("KrankenkassenGruppe"), Variant(Startlisten::GruppenBedingung()), QStringLiteral("IK"));
    moGruppenEinträge.clear();
    // Keyed by the group's IK. The routing gets just an IK from the server and finds the text to
    // show here.
    for (const auto& [nummer, eintrag] : gruppen)
        moGruppenEinträge.insert(eintrag.section(QStringLiteral("; "), 0, 0), eintrag);
    for (const auto& [box, feld] : Gruppenfelder())
        partnerform::Füllen(box, KeineGruppe, gruppen);
    // Which class supplies the distributors depends on the configured user area.
    const QString verteiler = Startlisten::VerteilerKlasse(D::KonfigWert(QStringLiteral("NutzerBereich")));
    partnerform::Füllen(ui->comInternerVerteiler,
        QStringLiteral("<kein interner Verteiler>"),
        partnerform::Auswahl(verteiler, Variant::missing(), QStringLiteral("IK")));
    // The catalogues are taken by position: 0 for the state, 1 for the kind and 2 for the type of
    // the insurer. The order in Startlisten has to stay in step with these lines.
    const QStringList& kataloge = Startlisten::Kataloge();
    partnerform::Füllen(ui->comBundesland, KeineZuordnung, katalog(kataloge[0]));
    partnerform::Füllen(ui->comKostenträgerArt, KeineZuordnung, katalog(kataloge[1]));
    // Read once and used twice, for the insurer's own field and for the filter above the selection
    // list.
    const auto typen = katalog(kataloge[2]);
    partnerform::Füllen(ui->comKostenträgerTyp, KeineZuordnung, typen);
    partnerform::Füllen(ui->cmbKostenträgerArtVorgabe, KeineZuordnung, typen);
    m_ereignisseAktiv = aktiv;
    // A reload after the start searches all insurers again, both filters at their first entry.
    if (aktiv && D::DialogObjekt) {
        ui->txtVorgabe->setText(QString());
        V::SucheAusführen();
    }
}

void frmDialog::ListeAuswählbarerObjekteÖffnen(const QString& sVorgabe)
{
    partnerform::ObjektlisteÖffnen(sVorgabe, QStringLiteral("IK"));
}

partnerform::ObjektWorte frmDialog::objektWorte() const
{
    return {QStringLiteral("die Krankenkasse"),
        QStringLiteral("Institutkennung"),
        QStringLiteral("diese Krankenkasse"),
        QStringLiteral("Krankenkasse"),
        QStringLiteral("keine Krankenkasse")};
}

QString frmDialog::einstellungsWort() const
{
    return Programm;
}

void frmDialog::adressenGridAnlegen()
{
    gridAnlegen(ui->grdAdressen,
        {QStringLiteral("GV"),
            QStringLiteral("Anschriftart"),
            QStringLiteral("Kurzbezeichnung"),
            QStringLiteral("Name"),
            QStringLiteral("Strasse"),
            QStringLiteral("PLZ"),
            QStringLiteral("Ort"),
            QStringLiteral("Telefon"),
            QStringLiteral("AC"),
            QStringLiteral("PLZVon"),
            QStringLiteral("PLZBis")});
}

// Link grid column and the box that edits it. The table is used both ways: VerknüpfungZeileWählen
// fills the boxes from a row, cmdVerknüpfungÜbernehmen_Click writes them back. The remaining
// columns are handled there one by one: 1, 3 and 5 for the IKs, 11 to 16 for the switches, 17 for
// the priority and 18 for the date.
std::array<std::pair<int, ComboBox*>, 7> frmDialog::verknüpfungsListen() const
{
    return {{{2, ui->cmbArtDerVerknüpfung},
        {4, ui->cmbGesetzesVorlage},
        {6, ui->cmbArtDerDatenLieferung},
        {7, ui->cmbArtDerÜbermittlung},
        {8, ui->cmbBundeslandLE},
        {9, ui->cmbKVBezirkLE},
        {10, ui->cmbAbrechnungsCode}}};
}

// The position in this array is the box number in Schalter, so the order must not change.
std::array<platform::ui::CheckBox*, 6> frmDialog::verschlüsselungsKästen() const
{
    return {ui->chkVerschlüsselung_0,
        ui->chkVerschlüsselung_1,
        ui->chkVerschlüsselung_2,
        ui->chkVerschlüsselung_3,
        ui->chkVerschlüsselung_4,
        ui->chkVerschlüsselung_5};
}

void frmDialog::gridAnlegen(platform::ui::Grid* grid, const QStringList& titel)
{
    const bool breit = grid == ui->grdKostenträgerVerknüpfung || grid == ui->grdVerknüpfungSuchen
        || grid == ui->grdKostenträgerRouting || grid == ui->grdAdressen;
    grid->Clear();
    // The fixed parts are taken off before the size changes and put back afterwards, so that the
    // grid is not shrunk below its fixed rows and columns on the way.
    grid->setFixedRows(0);
    grid->setFixedCols(0);
    // Heading and one empty row. The code that fills and reads these grids counts on row 1 being
    // there and takes an empty cell in it as "no entries".
    grid->setRows(2);
    // One column more than titles, because column 0 carries the running number: 18 titles give the
    // columns 0 to 18.
    grid->setCols(int(titel.size()) + 1);
    grid->setFixedRows(1);
    grid->setFixedCols(1);
    grid->setTextMatrix(0, 0, QStringLiteral("Nr"));
    for (qsizetype i = 0; i < titel.size(); ++i)
        grid->setTextMatrix(0, int(i + 1), titel[i]);
    grid->setColWidth(0, 450);
    // IKs, names and the link rows' long headers need more than the default width.
    if (breit)
        for (int c = 1; c < grid->Cols(); ++c)
            grid->setColWidth(c, 1400);
}

// A grid of one column without running numbers, hence no fixed column. As in the other grids, row
// 1 stays even when it is empty, and btnEintragÜbernehmen_Click reads it without asking for the
// row count.
void frmDialog::kartenIKGridZurücksetzen()
{
    auto* g = ui->grdKartenIK;
    g->Clear();
    g->setFixedCols(0);
    g->setFixedRows(0);
    g->setRows(2);
    g->setCols(1);
    g->setFixedRows(1);
    g->setTextMatrix(0, 0, QStringLiteral("Karten-IK"));
    g->setTextMatrix(1, 0, QString());
    g->setColWidth(0, 2000);
}

// Empties the form so that nothing of the previous insurer is left. On the first run it also fills
// the lists that do not depend on the insurer; later runs leave those alone.
void frmDialog::ObjektInitialisieren()
{
    const bool aktiv = m_ereignisseAktiv;
    m_ereignisseAktiv = false;
    m_historie->ListeLeeren();
    ui->fraHistorie->setVisible(false);
    // On 17 March 2026 this gives "Kostenträgerinformationen 17032026"; the export adds the
    // ".csv".
    ui->txtExportCSV->setText(
        QStringLiteral("Kostenträgerinformationen ") + QDate::currentDate().toString(QStringLiteral("ddMMyyyy")));
    // The CSV export goes to the user's documents folder unless he chooses another.
    if (ui->lblPfad->Caption().isEmpty())
        ui->lblPfad->setCaption(
            QDir::toNativeSeparators(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
            + QDir::separator());
    if (!m_listenGeladen) {
        // Set before the reads, so that a read that throws is not repeated with the next insurer.
        m_listenGeladen = true;
        // The directories in the order of Startlisten::Schlüsselverzeichnisse().
        const QList<QList<QComboBox*>> combos {{ui->cmbArtDerVerknüpfung, ui->cmbArtDerVerknüpfungSuche},
            {ui->cmbArtDerDatenLieferung},
            {ui->cmbArtDerÜbermittlung},
            {ui->cmbBundeslandLE, ui->cmbBundeslandLESuche, ui->cmbBundeslandRouting},
            {ui->cmbKVBezirkLE, ui->cmbKVBezirkLESuche, ui->cmbKVBezirktRouting},
            {ui->cmbAbrechnungsCode, ui->cmbAbrechnungsCodeSuche, ui->cmbAbrechnungscodeRouting}};
        QList<std::pair<QString, QList<QComboBox*>>> verzeichnisse;
        // Directory i fills the boxes of entry i: the fourth one, for instance, goes into three
        // boxes, for input, search and routing. An entry too many in combos would reach past the
        // end of the directories.
        for (qsizetype i = 0; i < combos.size(); ++i)
            verzeichnisse.append({Startlisten::Schlüsselverzeichnisse().at(i), combos.at(i)});
        D::SchlüsselListenFüllen(verzeichnisse);
        QString vorgabe;
        // A failure is reported and leaves the default empty; the boxes then start on their
        // placeholder and the form stays usable.
        try {
            vorgabe = text(platform::automation::getProperty(D::Sitzung, QStringLiteral("DefaultGesetzesvorlage")));
        } catch (const AutomationError& fehler) {
            framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Vorgabe-Gesetzesvorlage lesen"));
        }
        for (ComboBox* box : {ui->cmbGesetzesVorlage, ui->cmbGesetzesbereichSuchen, ui->cmbGesetzesbereichRouting}) {
            box->Clear();
            box->AddItem(
                box == ui->cmbGesetzesbereichRouting ? QStringLiteral("<alle Gesetzesbereiche>") : KeineAuswahl);
            for (const char* n : VerfahrenNamen) {
                const QString name = QString::fromUtf8(n);
                const qint32 nr = verfahrensNummer(name);
                // The number stands in the text and in the item data. The item data goes into
                // requests, while cmbGesetzesbereichSuchen_Click reads the name behind the "; ".
                box->AddItem(QString::number(nr) + QStringLiteral("; ") + name);
                box->setItemData(box->NewIndex(), nr);
            }
            // The input for a link starts without a choice, the boxes for search and routing on
            // the user's default procedure.
            box->setListIndex(box == ui->cmbGesetzesVorlage ? 0 : startEintrag(vorgabe));
        }
        // Key and display text of the DAV entries, with which routingZeile turns the server's
        // answer into a readable cell.
        for (const auto& z : tabelle(QStringLiteral("DAV"), Startlisten::DAVFelder(), Startlisten::AlleBedingung()))
            if (z.size() >= 2)
                moDAVEinträge.insert(z[0], z[0] + QStringLiteral("; ") + z[1]);
    }
    // The placeholder added below already makes the list non-empty, so the providers are filled in
    // once and not appended again.
    if (ui->cmbLeistungserbringer->ListCount() == 0) {
        ui->cmbLeistungserbringerRouting->Clear();
        ui->cmbLeistungserbringerRouting->AddItem(QStringLiteral("<alle Leistungserbringer>"));
        ui->cmbLeistungserbringer->AddItem(KeineAuswahl);
        moLeistungserbringer.clear();
        // The providers, and their billing columns where the server keeps them.
        std::vector<std::vector<QString>> anbieter;
        // First the full set of fields is asked for. If that fails, the three basic fields are
        // read instead; a general error is taken as a sign of the missing columns and passes
        // quietly, any other one is reported as well.
        try {
            anbieter = tabelle(QStringLiteral("Leistungserbringer"),
                Startlisten::LeistungserbringerFelder(),
                Startlisten::AlleBedingung());
        } catch (const AutomationError& fehler) {
            if (!framework::dialog::FehlerIstEiner(fehler, {framework::dialog::Fehler::Allgemein}))
                framework::dialog::UnerwartetenFehlerMelden(
                    fehler, QStringLiteral("Abrechnungsspalten der Leistungserbringer lesen"));
            anbieter = tabelle(QStringLiteral("Leistungserbringer"),
                {QStringLiteral("Nummer"), QStringLiteral("IK"), QStringLiteral("Name")},
                QStringLiteral("WHERE Nummer > 0"));
        }
        for (const auto& z : anbieter) {
            if (z.size() < 3)
                continue;
            QStringList zeile;
            for (const QString& w : z)
                zeile << w;
            // Filled up to eleven entries, because cmbGesetzesbereichSuchen_Click reads positions
            // up to 10. A row of the short read has three fields and gets eight empty ones.
            while (zeile.size() < 11)
                zeile << QString();
            // The key is the number as text, the same form cmbLeistungserbringer_Click builds from
            // the item data.
            moLeistungserbringer.insert(z[0], zeile);
            ui->cmbLeistungserbringer->AddItem(z[1] + QStringLiteral("; ") + z[2]);
            ui->cmbLeistungserbringer->setItemData(ui->cmbLeistungserbringer->NewIndex(), z[0].toInt());
            ui->cmbLeistungserbringerRouting->AddItem(z[1] + QStringLiteral("; ") + z[2]);
        }
        ui->cmbLeistungserbringer->setListIndex(0);
        ui->cmbLeistungserbringerRouting->setListIndex(0);
    }
    // Headings for the empty grid; cmdRoutingBerechnen_Click lays the grid out anew with its own
    // 21 columns.
    gridAnlegen(ui->grdKostenträgerRouting,
        {QStringLiteral("Krankenkasse"),
            QStringLiteral("Krankassengruppe"),
            QStringLiteral("DAV"),
            QStringLiteral("Papierannahmestelle"),
            QStringLiteral("PLZ"),
            QStringLiteral("Strasse"),
            QStringLiteral("Ort"),
            QStringLiteral("Ansprechpartner"),
            QStringLiteral("Telefon"),
            QStringLiteral("Fax"),
            QStringLiteral("Mail")});
    verknüpfungsEingabenLeeren();
    ui->txtIKVon->setText(QString());
    ui->txtIKGültigBis->setText(QString());
    for (platform::ui::TextBox* t : anschrift().Kontrollen())
        t->setText(QString());
    for (platform::ui::TextBox* t :
        {ui->txtNummer, ui->txtHinweisText, ui->txtNAM_0, ui->txtNAM_1, ui->txtNAM_2, ui->txtNAM_3})
        t->setText(QString());
    for (const auto& [box, feld] : Gruppenfelder())
        if (box->ListCount() > 0)
            box->setListIndex(0);
    for (ComboBox* box : {ui->comInternerVerteiler, ui->comKostenträgerArt, ui->comKostenträgerTyp, ui->comBundesland})
        if (box->ListCount() > 0)
            box->setListIndex(0);
    // What was read also decides what is written: left in place, the previous insurer's values
    // could be kept by nummerZumSchreiben and schlüsselZumSchreiben.
    m_gelesen.clear();
    kartenIKGridZurücksetzen();
    QStringList titel = krankenkasse::VerknüpfungsTitel().mid(0, 18);
    gridAnlegen(ui->grdKostenträgerVerknüpfung, titel);
    gridAnlegen(ui->grdVerknüpfungSuchen, titel);
    adressenGridAnlegen();
    notizenZeigen(false);
    // Otherwise opening the messages tab would list the messages of the previous insurer.
    m_bindungen = Variant();
    ui->sstObjekt->setTabText(4, QStringLiteral("&Nachrichten"));
    m_filter->FilterInitialisieren();
    kalVORITesZertifikat::Initialisieren();
    Nachrichten::NachrichtenListeEinrichten(ui->grdNachrichten, 1);
    // The routing reads the insurers' master data again when this is empty, so the next
    // calculation sees what has been saved in between.
    moKassenDaten.clear();
    mvLeistungserbringer.clear();
    ui->lblTreffer->setCaption(QString());
    m_ereignisseAktiv = true;
    (void)aktiv;
}

// Switches two groups of controls against each other: the insurer's fields are usable during an
// edit, the filters of the selection list and the message list outside of one.
void frmDialog::sperren(bool gesperrt)
{
    std::vector<QWidget*> eingaben {ui->txtNummer,
        ui->comInternerVerteiler,
        ui->comBundesland,
        ui->comKostenträgerArt,
        ui->comKostenträgerTyp,
        ui->txtKartenIK,
        ui->btnEintragÜbernehmen,
        ui->btnEintragLöschen,
        ui->cmdKartenIKenÜbernehmen,
        ui->txtIKVon,
        ui->cmbArtDerVerknüpfung,
        ui->txtIKNach,
        ui->cmbGesetzesVorlage,
        ui->txtAbrechnungsstelle,
        ui->cmbArtDerDatenLieferung,
        ui->cmbArtDerÜbermittlung,
        ui->cmbBundeslandLE,
        ui->cmbKVBezirkLE,
        ui->cmbAbrechnungsCode,
        ui->chkVerschlüsselung_0,
        ui->chkVerschlüsselung_1,
        ui->chkVerschlüsselung_2,
        ui->chkVerschlüsselung_3,
        ui->chkVerschlüsselung_4,
        ui->chkVerschlüsselung_5,
        ui->txtPriorität,
        ui->txtIKGültigBis,
        ui->cmdVerknüpfungÜbernehmen,
        ui->cmdVerknüpfungLöschen,
        ui->txtHinweisText,
        ui->txtNAM_0,
        ui->txtNAM_1,
        ui->txtNAM_2,
        ui->txtNAM_3};
    // Group boxes and address fields come from their shared lists, so a field added there is
    // locked along with the rest without a change here.
    for (const auto& [box, feld] : Gruppenfelder())
        eingaben.push_back(box);
    for (platform::ui::TextBox* t : anschrift().Kontrollen())
        eingaben.push_back(t);
    for (QWidget* w : eingaben)
        w->setEnabled(!gesperrt);
    // The reverse of the fields above: during an edit the selection filters are off, so that no
    // new search is started from them.
    for (QWidget* w : std::initializer_list<QWidget*> {
             ui->cmbKKGVorgabe, ui->cmbKostenträgerArtVorgabe, ui->cmdSelektionLöschen, ui->grdNachrichten})
        w->setEnabled(gesperrt);
}

void frmDialog::ObjektÖffnen()
{
    sperren(false);
    m_filter->FilterÖffnen();
    kalVORITesZertifikat::Öffnen();
}

void frmDialog::ObjektSchließen()
{
    // The mirror image of ObjektÖffnen. Message filter and certificate tab keep their own locks,
    // so they have to be closed here one by one.
    sperren(true);
    m_filter->FilterSchließen();
    kalVORITesZertifikat::Schließen();
}

Variant frmDialog::NotizZeilen(const QString& text)
{
    return partnerform::NotizZeilen(text);
}

partnerform::Anschrift frmDialog::anschrift() const
{
    return partnerform::AnschriftVon(ui.get(), QStringLiteral("IK"));
}

// Takes the IK from the selected list entry, not from the input field: "101000015; Musterkasse
// Nord" gives "101000015". Without a selection the result is empty, which the caller replaces by
// the typed IK.
QString frmDialog::eigenesIK() const
{
    const int i = ui->comKennung->ListIndex();
    return i >= 0 ? ui->comKennung->List(i).section(QStringLiteral("; "), 0, 0).trimmed() : QString();
}

// Reads the insurer in one call and spreads the values over the tabs. They stay in m_gelesen,
// because writing later needs to know what was there before.
void frmDialog::ObjektLesen()
{
    // Off while the form is being filled; otherwise the boxes would react to every value set here,
    // and the link search would run on half-filled grids.
    m_ereignisseAktiv = false;
    // Built once. A field used below but missing from this list would silently come back as an
    // empty value, since the lookup in m_gelesen does not complain about unknown names.
    static const QStringList felder = [] {
        QStringList f {QStringLiteral("Nummer")};
        f << partnerform::AnschriftFelder(QStringLiteral("IK"));
        f << QStringList {QStringLiteral("Krankenkassengruppe"),
            QStringLiteral("KrankenkassengruppeL4L5"),
            QStringLiteral("Krankenkassengruppe302"),
            QStringLiteral("KrankenkassengruppePKV"),
            QStringLiteral("Krankenkassengruppe3014"),
            QStringLiteral("KrankenkassenGruppe105"),
            QStringLiteral("KrankenkassenGruppe300"),
            QStringLiteral("KrankenkassenGruppe21"),
            QStringLiteral("KrankenkassenGruppeDALE"),
            QStringLiteral("KrankenkassenGruppe295"),
            QStringLiteral("KrankenkassenGruppeASV"),
            QStringLiteral("KrankenkassenGruppeQS"),
            QStringLiteral("KrankenkassenGruppeLDT"),
            QStringLiteral("KrankenkassenGruppeEDIKUR"),
            QStringLiteral("KrankenkassenGruppe3014XML"),
            QStringLiteral("KartenIK"),
            QStringLiteral("NachrichtenFilter"),
            QStringLiteral("Zertifikat"),
            QStringLiteral("Bindungen"),
            QStringLiteral("Verschlüsselung"),
            QStringLiteral("Typ"),
            QStringLiteral("InternerVerteiler"),
            QStringLiteral("KostenträgerArt"),
            QStringLiteral("KostenträgerTyp"),
            QStringLiteral("Bundesland"),
            QStringLiteral("KostenträgerVerknüpfung"),
            QStringLiteral("HinweisText"),
            QStringLiteral("NAM1"),
            QStringLiteral("NAM2"),
            QStringLiteral("NAM3"),
            QStringLiteral("NAM4"),
            QStringLiteral("Adressen")};
        return f;
    }();
    m_gelesen.clear();
    for (const auto& [name, wert] :
        partnerform::FelderLesen(D::DialogObjekt, QStringLiteral("KrankenkasseLesen"), felder))
        m_gelesen.insert(name, wert);
    const auto f = [this](const char* n) { return m_gelesen.value(QString::fromUtf8(n)); };
    ui->txtNummer->setText(QString::number(partnerform::Zahl(f("Nummer"))));
    anschrift().Lesen([this](const QString& n) { return m_gelesen.value(n); }, text);
    for (const auto& [box, feld] : Gruppenfelder())
        partnerform::NummerWählen(box, partnerform::Zahl(m_gelesen.value(feld)));
    partnerform::NummerWählen(ui->comInternerVerteiler, partnerform::Zahl(f("InternerVerteiler")));
    // These three boxes are selected by the key in their text, unlike the groups, which are found
    // by number.
    schlüsselWählen(ui->comKostenträgerArt, text(f("KostenträgerArt")));
    schlüsselWählen(ui->comKostenträgerTyp, text(f("KostenträgerTyp")));
    schlüsselWählen(ui->comBundesland, text(f("Bundesland")));
    // Card IKs.
    kartenIKGridZurücksetzen();
    int zeile = 0;
    for (const Variant& k : partnerform::Zeilen(f("KartenIK"))) {
        ++zeile;
        // The first card IK uses the row that is there already. Three card IKs take the grid from
        // two rows to three and then to four.
        if (zeile > 1)
            ui->grdKartenIK->setRows(zeile + 1);
        ui->grdKartenIK->setTextMatrix(zeile, 0, text(k).trimmed());
    }
    // Links.
    gridAnlegen(ui->grdKostenträgerVerknüpfung, krankenkasse::VerknüpfungsTitel());
    const std::vector<Variant> links = partnerform::Zeilen(f("KostenträgerVerknüpfung"));
    // One link fits the empty row gridAnlegen leaves; three links need four rows, heading
    // included.
    if (links.size() > 1)
        ui->grdKostenträgerVerknüpfung->setRows(int(links.size()) + 1);
    for (size_t i = 0; i < links.size(); ++i) {
        const int r = int(i) + 1;
        ui->grdKostenträgerVerknüpfung->setTextMatrix(r, 0, QString::number(r));
        // Element c of a link goes into column c without a shift, and ObjektSchreiben writes it
        // back to the same position. Element 0 is not taken over, as column 0 shows the running
        // number.
        for (int c = 1; c <= 20; ++c)
            ui->grdKostenträgerVerknüpfung->setTextMatrix(r, c, text(partnerform::Element(links[i], c)));
    }
    m_filter->FilterFüllen(f("NachrichtenFilter"));
    // Further addresses.
    adressenGridAnlegen();
    const std::vector<Variant> adressen = partnerform::Zeilen(f("Adressen"));
    if (adressen.size() > 1)
        ui->grdAdressen->setRows(int(adressen.size()) + 1);
    for (size_t i = 0; i < adressen.size(); ++i) {
        const int r = int(i) + 1;
        // Element 2 holds the number of the procedure; its name is looked up so that the cell
        // reads "number; name".
        const qint32 gv = partnerform::Zahl(partnerform::Element(adressen[i], 2));
        const Variant gvZeile = framework::dialog::DialogStrukturTabellen::GesetzesVorlageHolen(Variant(gv));
        ui->grdAdressen->setTextMatrix(r, 0, QString::number(r));
        ui->grdAdressen->setTextMatrix(
            r, 1, QString::number(gv) + QStringLiteral("; ") + text(partnerform::Element(gvZeile, 1)));
        int c = 2;
        // The list gives the element for each of the columns 2 to 11 in turn: element 12 goes
        // under "Anschriftart" in column 2, element 5 under "AC" in column 9, elements 3 and 4
        // under the two postcode columns. Reordering the titles means reordering these numbers.
        for (int e : {12, 6, 7, 8, 9, 10, 11, 5, 3, 4})
            ui->grdAdressen->setTextMatrix(r, c++, text(partnerform::Element(adressen[i], e)));
    }
    // Notes.
    notizenLesen(f("HinweisText"));
    ui->fraNotizen->setVisible(false);
    kalVORITesZertifikat::ZertifikatFüllen(f("Zertifikat"), f("Verschlüsselung"));
    m_bindungen = f("Bindungen");
    // The star on the tab shows that there are messages before the tab is opened.
    ui->sstObjekt->setTabText(
        4, partnerform::Zeilen(m_bindungen).empty() ? QStringLiteral("&Nachrichten") : QStringLiteral("&Nachrichten*"));
    // The list is filled at once just when its tab is in front; otherwise sstObjekt_Click does it
    // on the change of tab.
    if (ui->sstObjekt->currentIndex() == 4)
        Nachrichten::NachrichtenListeFüllen(ui->grdNachrichten, m_bindungen, false, 0);
    ui->txtNAM_0->setText(text(f("NAM1")));
    ui->txtNAM_1->setText(text(f("NAM2")));
    ui->txtNAM_2->setText(text(f("NAM3")));
    ui->txtNAM_3->setText(text(f("NAM4")));
    const int i = ui->comKennung->ListIndex();
    HistorieErgänzen(i >= 0 ? ui->comKennung->List(i) : QString());
    // Has to come before the search below, which returns at once while the events are off and
    // would leave the hits of the previous insurer standing.
    m_ereignisseAktiv = true;
    VerknüpfungenFiltern();
}

// Decides which number a box sends: the chosen entry's, 0 for "none", or the number read before if
// the box could not show it. Example: 57 was read and is not in the list, so the box stands on its
// first entry; in an edit 57 is written again and the assignment survives.
qint32 frmDialog::nummerZumSchreiben(ComboBox* box, const QString& feld) const
{
    const int i = box->ListIndex();
    if (i > 0)
        return box->ItemData(i);
    // A group the list does not know is kept unless the user chose another entry.
    const qint32 gelesen = partnerform::Zahl(m_gelesen.value(feld));
    // The number read is in the list, so it had been shown, and the first entry is now the user's
    // own choice: the assignment is removed.
    if (i == 0 && gelesen != 0)
        for (int j = 0; j < box->ListCount(); ++j)
            if (box->ItemData(j) == gelesen)
                return 0;
    // Kept just when an existing insurer is changed; a new one must not inherit the number. A box
    // without any selection gives 0.
    return i == 0 && V::Bearbeitungsmodus == V::Ändern ? gelesen : 0;
}

// The same rule as nummerZumSchreiben for boxes that are selected by key. From "AB; Beispiel" the
// part before the semicolon is written.
QString frmDialog::schlüsselZumSchreiben(ComboBox* box, const QString& feld) const
{
    const int i = box->ListIndex();
    if (i > 0)
        return box->List(i).section(QLatin1Char(';'), 0, 0);
    // A catalogue key missing from the catalogue is kept.
    const QString gelesen = text(m_gelesen.value(feld)).trimmed();
    // Nothing had been read, or this is not an edit, so there is no old key to keep.
    if (gelesen.isEmpty() || V::Bearbeitungsmodus != V::Ändern)
        return {};
    // The key is in the catalogue, so the first entry was chosen on purpose and the field is
    // emptied. The comparison is in upper case because katalog writes the keys that way.
    for (int j = 1; j < box->ListCount(); ++j)
        if (box->List(j).toUpper().startsWith(gelesen.toUpper() + QLatin1Char(';')))
            return {};
    return gelesen;
}

// Collects the whole form as named arguments and sends them in a single call. The further
// addresses are not among them; that grid is for display.
void frmDialog::ObjektSchreiben(bool anlegen)
{
    platform::automation::Args a;
    anschrift().Schreiben(a, partnerform::Anschrift::Schlüssel::WieEingegeben);
    for (const auto& [box, feld] : Gruppenfelder())
        a.name(feld, Variant(nummerZumSchreiben(box, feld)));
    a.name(QStringLiteral("InternerVerteiler"),
        Variant(nummerZumSchreiben(ui->comInternerVerteiler, QStringLiteral("InternerVerteiler"))));
    a.name(QStringLiteral("KostenträgerArt"),
        Variant(schlüsselZumSchreiben(ui->comKostenträgerArt, QStringLiteral("KostenträgerArt"))));
    a.name(QStringLiteral("KostenträgerTyp"),
        Variant(schlüsselZumSchreiben(ui->comKostenträgerTyp, QStringLiteral("KostenträgerTyp"))));
    a.name(
        QStringLiteral("Bundesland"), Variant(schlüsselZumSchreiben(ui->comBundesland, QStringLiteral("Bundesland"))));
    // The first element is a filler, the card IKs follow from position 1. Two card IKs make three
    // elements, and without any the filler goes out alone.
    std::vector<Variant> karten {Variant(QString())};
    for (int r = 1; r < ui->grdKartenIK->Rows(); ++r) {
        const QString k = ui->grdKartenIK->TextMatrix(r, 0).trimmed();
        if (!k.isEmpty())
            karten.emplace_back(k);
    }
    a.name(QStringLiteral("KartenIK"), Variant(SafeArray::of(karten)));
    a.name(QStringLiteral("NachrichtenFilter"), m_filter->FilterAuslesen(anlegen));
    a.name(QStringLiteral("Verschlüsselung"), kalVORITesZertifikat::ZertifikatAuslesen());
    a.name(QStringLiteral("Typ"), Variant(QStringLiteral("KK")));
    // Again a filler at position 0, so that the links count from 1 like the grid rows.
    std::vector<Variant> links {Variant()};
    auto* g = ui->grdKostenträgerVerknüpfung;
    for (int r = 1; r < g->Rows(); ++r) {
        // The first IK marks a row as used. This also drops the empty row the grid keeps when
        // there are no links.
        if (g->TextMatrix(r, 1).isEmpty())
            continue;
        // The index is the grid column; position 0 stays unset, since the running number is not
        // stored.
        SafeArray z(0, 22);
        for (int c = 1; c <= 22; ++c) {
            // The grid can be narrower than the row sent: freshly emptied it ends at column 18.
            // The missing cells count as empty.
            const QString zelle = c < g->Cols() ? g->TextMatrix(r, c) : QString();
            // The cells are texts, so the type follows from the column: 4 is a number, 11 to 16
            // are truth values, 18 is a date, 19 and 20 are text or null. Positions 21 and 22 go
            // out as null.
            if (c == 4)
                z(c) = zelle.isEmpty() ? Variant(QString()) : K::ZahlAusText(zelle);
            else if (c >= 11 && c <= 16)
                z(c) = Variant(zelle == QLatin1String("Wahr"));
            else if (c == 18)
                z(c) = zelle.isEmpty() ? Variant() : K::DatumAusWert(Variant(zelle));
            else if (c == 19 || c == 20)
                z(c) = zelle.isEmpty() ? Variant() : Variant(zelle);
            else if (c >= 21)
                z(c) = Variant();
            else
                z(c) = Variant(zelle);
        }
        links.emplace_back(z);
    }
    a.name(QStringLiteral("KostenträgerVerknüpfung"), Variant(SafeArray::of(links)));
    a.name(QStringLiteral("HinweisText"), NotizZeilen(ui->txtHinweisText->Text()));
    a.name(QStringLiteral("NAM1"), Variant(ui->txtNAM_0->Text()));
    a.name(QStringLiteral("NAM2"), Variant(ui->txtNAM_1->Text()));
    a.name(QStringLiteral("NAM3"), Variant(ui->txtNAM_2->Text()));
    a.name(QStringLiteral("NAM4"), Variant(ui->txtNAM_3->Text()));
    // The argument names have to match the fields of the server method, as nothing here is passed
    // by position.
    platform::automation::invoke(
        D::DialogObjekt, QStringLiteral("KrankenkasseSchreiben"), platform::automation::InvokeKind::Method, a);
}

// Refuses the save with false. The called checks get the title and texts of their messages from
// here, so the caller has nothing more to show.
bool frmDialog::ObjektPrüfen()
{
    const auto fehler = [](const QString& t) { return partnerform::PrüfungFehlgeschlagen(t, PrüfenTitel); };
    const QString ik = partnerform::KennungUndNamePrüfen(ui->txtKennung,
        ui->txtName,
        QStringLiteral("Die Institutkennung muß gefüllt sein!"),
        QStringLiteral("Der Krankenkassenname muß gefüllt sein!"),
        PrüfenTitel);
    if (ik.isEmpty())
        return false;
    // The second condition asks the server, and it does so just when the check against the
    // selection list calls for it.
    if (partnerform::KennungPrüfen(ui->comKennung, ik, 0)
        && partnerform::KennungVergeben(QStringLiteral("Krankenkasse"), QStringLiteral("IK"), ik))
        return fehler(partnerform::KennungVergebenText());
    return true;
}

void frmDialog::cmdHinweisSpeichern_Click()
{
    const int i = ui->comKennung->ListIndex();
    if (ui->comKennung->ListCount() > 0 && i >= 0) {
        const Variant zeilen = NotizZeilen(ui->txtHinweisText->Text());
        // A server object of its own, so that the form's D::DialogObjekt keeps its record and its
        // state. The record is opened by number, written and closed again.
        const ObjectRef o = D::ServerObjektErzeugen(QStringLiteral("Krankenkasse"));
        platform::automation::callMethod(o,
            QStringLiteral("OpenRecordSet"),
            {Variant(QStringLiteral("Nummer = ") + D::SQLZahl(ui->comKennung->ItemData(i)))});
        partnerform::NotizenSchreiben(o, QStringLiteral("KrankenkasseSchreiben"), zeilen);
        platform::automation::callMethod(o, QStringLiteral("CloseRecordSet"));
        // The lines count from 1, so an upper bound of 1 means at least one line of notes.
        notizenZeigen(zeilen.asArray().upperBound() >= 1);
    }
    // The frame closes in any case, also when no insurer is selected and nothing has been written.
    ui->fraNotizen->setVisible(false);
}

void frmDialog::sstObjekt_Click()
{
    // Shows the messages as the last ObjektLesen left them in m_bindungen.
    if (ui->sstObjekt->currentIndex() == 4)
        Nachrichten::NachrichtenListeFüllen(ui->grdNachrichten, m_bindungen, false, 0);
}

// ---- Card IKs ----

void frmDialog::EintragLöschen()
{
    // Empties the input field and gives the button its wording for adding; the entries of the grid
    // are not touched.
    ui->txtKartenIK->setText(QString());
    ui->btnEintragÜbernehmen->setCaption(QStringLiteral("Hinzuf&ügen"));
}

void frmDialog::btnEintragÜbernehmen_Click()
{
    const QString karte = ui->txtKartenIK->Text().trimmed();
    if (karte.isEmpty()) {
        Meldung(QStringLiteral("Die Karten-IK muß gefüllt sein!"), Knöpfe::Kritisch, PrüfenTitel);
        return;
    }
    const Variant halter = platform::automation::callMethod(
        D::ServerObjektErzeugen(QStringLiteral("Krankenkasse")), QStringLiteral("KrankenkassenIK"), {Variant(karte)});
    // The answer is an array when some insurer holds the card IK, with that insurer's IK as
    // element 1. Its own IK is let through, so a card IK taken out of the grid and not yet saved
    // can be entered again.
    if (halter.isArray() && text(partnerform::Element(halter, 1)).trimmed() != ui->txtKennung->Text().trimmed()) {
        Meldung(QStringLiteral("Die Karten-IK ist der IK ") + text(partnerform::Element(halter, 1))
                + QStringLiteral(" der Krankenkasse ") + text(partnerform::Element(halter, 2)) + QStringLiteral(" aus ")
                + text(partnerform::Element(halter, 3)) + QLatin1Char(' ') + text(partnerform::Element(halter, 4))
                + QStringLiteral(" zugeordnet!") + CRLF
                + QStringLiteral("Die Karten-IK darf nur einer Krankenkasse zugeordnet sein!"),
            Knöpfe::Kritisch,
            PrüfenTitel);
        return;
    }
    auto* g = ui->grdKartenIK;
    // The server knows just what has been saved, so entries still unsaved in the grid are compared
    // separately.
    for (int r = 1; r < g->Rows(); ++r)
        if (g->TextMatrix(r, 0).trimmed() == karte) {
            Meldung(QStringLiteral("Die Karten-IK ist schon eingetragen!"), Knöpfe::Kritisch, PrüfenTitel);
            return;
        }
    // A filled first row means the grid is in use and a row is appended; otherwise the empty row
    // is taken, so that no gap stays at the top.
    if (!g->TextMatrix(1, 0).isEmpty()) {
        g->setRows(g->Rows() + 1);
        g->setTextMatrix(g->Rows() - 1, 0, karte);
    } else
        g->setTextMatrix(1, 0, karte);
    EintragLöschen();
}

void frmDialog::btnEintragLöschen_Click()
{
    auto* g = ui->grdKartenIK;
    const int r = g->Row();
    // The heading, a row past the end or the empty placeholder row cannot be deleted; a beep is
    // the whole answer.
    if (r < 1 || r >= g->Rows() || g->TextMatrix(r, 0).isEmpty()) {
        QApplication::beep();
        return;
    }
    EintragLöschen();
    // The last data row is emptied and not removed, because the other methods read row 1 without
    // checking that it exists.
    if (g->Rows() > 2)
        g->RemoveItem(r);
    else
        g->setTextMatrix(1, 0, QString());
}

// Enters the IK of every insurer in the current selection list as a card IK of this one. What the
// list holds, and so what is taken over, depends on the last search.
void frmDialog::cmdKartenIKenÜbernehmen_Click()
{
    m_ereignisseAktiv = false;
    const int gewählt = ui->comKennung->ListIndex();
    auto* g = ui->grdKartenIK;
    const QString eigenes = ui->txtKennung->Text().trimmed();
    QStringList abgelehnt;
    for (int i = 0; i < ui->comKennung->ListCount(); ++i) {
        const QString karte = ui->comKennung->List(i).section(QStringLiteral("; "), 0, 0).trimmed();
        if (karte.isEmpty())
            continue;
        // Compared with the grid as it grows, so an IK that occurs twice in the selection list is
        // entered once.
        bool schonDa = false;
        for (int r = 1; r < g->Rows(); ++r)
            schonDa = schonDa || g->TextMatrix(r, 0).trimmed() == karte;
        if (schonDa)
            continue;
        // The bulk take-over keeps the rule that a card IK belongs to one insurer only.
        const Variant halter = platform::automation::callMethod(D::ServerObjektErzeugen(QStringLiteral("Krankenkasse")),
            QStringLiteral("KrankenkassenIK"),
            {Variant(karte)});
        if (halter.isArray() && text(partnerform::Element(halter, 1)).trimmed() != eigenes) {
            // The refused ones are collected and reported together after the loop, each with its
            // holder as "card IK (IK)", instead of stopping the run with a message per entry.
            abgelehnt << karte + QStringLiteral(" (") + text(partnerform::Element(halter, 1)) + QLatin1Char(')');
            continue;
        }
        if (g->TextMatrix(1, 0).isEmpty())
            g->setTextMatrix(1, 0, karte);
        else {
            g->setRows(g->Rows() + 1);
            g->setTextMatrix(g->Rows() - 1, 0, karte);
        }
    }
    // The selection is restored while the events are still off, so that the insurer is not loaded
    // anew over the entries just made.
    ui->comKennung->setListIndex(gewählt);
    m_ereignisseAktiv = true;
    if (!abgelehnt.isEmpty())
        Meldung(
            QStringLiteral("Diese Karten-IKs sind schon anderen Krankenkassen zugeordnet und wurden nicht übernommen:")
                + CRLF + abgelehnt.join(CRLF) + CRLF
                + QStringLiteral("Die Karten-IK darf nur einer Krankenkasse zugeordnet sein!"),
            Knöpfe::Kritisch,
            PrüfenTitel);
}

// ---- Groups ----

void frmDialog::GruppeAnzeigen(int index)
{
    // The index is the position verbinden gave to the arrow button, checked here before it is
    // used.
    const auto gruppen = Gruppenfelder();
    if (index < 0 || size_t(index) >= gruppen.size())
        return;
    ComboBox* box = gruppen[size_t(index)].first;
    const int i = box->ListIndex();
    // Without a choice or on the placeholder there is no group to open.
    if (i <= 0)
        return;
    const QString ik = krankenkasse::Schlüssel(box->List(i));
    // The group's own number goes with the call, so that each group opens its own dialog.
    D::DialogAufrufen(QStringLiteral("KrankenkassenGruppe"), box->ItemData(i), QStringLiteral("-P:-N") + ik);
}

// ---- Links ----

void frmDialog::verknüpfungsEingabenLeeren()
{
    // Empties the input for a link after it has been taken over or deleted. txtIKVon and
    // txtIKGültigBis keep their content; ObjektInitialisieren empties those two itself.
    ui->txtIKNach->setText(QString());
    ui->txtAbrechnungsstelle->setText(QString());
    ui->txtPriorität->setText(QString());
    for (ComboBox* box : {ui->cmbArtDerVerknüpfung,
             ui->cmbGesetzesVorlage,
             ui->cmbArtDerDatenLieferung,
             ui->cmbArtDerÜbermittlung,
             ui->cmbBundeslandLE,
             ui->cmbKVBezirkLE,
             ui->cmbAbrechnungsCode})
        if (box->ListCount() > 0)
            box->setListIndex(0);
    for (platform::ui::CheckBox* c : {ui->chkVerschlüsselung_0,
             ui->chkVerschlüsselung_1,
             ui->chkVerschlüsselung_2,
             ui->chkVerschlüsselung_3,
             ui->chkVerschlüsselung_4,
             ui->chkVerschlüsselung_5})
        c->setValue(0);
}

// Copies a link row into the input fields below the grid, the way back from
// cmdVerknüpfungÜbernehmen_Click.
void frmDialog::VerknüpfungZeileWählen(int r)
{
    if (!m_ereignisseAktiv)
        return;
    auto* g = ui->grdKostenträgerVerknüpfung;
    // The caption is also the state: as long as it reads "&Ändern", taking over overwrites the
    // current row instead of adding one.
    ui->cmdVerknüpfungÜbernehmen->setCaption(QStringLiteral("&Ändern"));
    const int spalte = g->Col();
    // Columns 1, 3 and 5 hold IKs. The field for entering an IK directly is offered for these
    // alone.
    const bool ikSpalte = spalte == 1 || spalte == 3 || spalte == 5;
    ui->chkDirekttÜbernehmen->setVisible(ikSpalte);
    ui->txtDirektÜbernhemen->setVisible(ikSpalte);
    if (r < 1 || r >= g->Rows() || g->TextMatrix(r, 1).isEmpty())
        return;
    ui->txtIKVon->setText(g->TextMatrix(r, 1));
    ui->txtIKNach->setText(g->TextMatrix(r, 3));
    ui->txtAbrechnungsstelle->setText(g->TextMatrix(r, 5));
    ui->txtPriorität->setText(g->TextMatrix(r, 17));
    ui->txtIKGültigBis->setText(g->TextMatrix(r, 18));
    for (const auto& [c, box] : verknüpfungsListen())
        D::ComboSchlüsselAuswählen(box, g->TextMatrix(r, c));
    const auto kästen = verschlüsselungsKästen();
    // Column and box number do not run in parallel: column 12 belongs to box 4, column 13 to box
    // 2.
    for (const auto& [c, k] : Schalter)
        kästen[size_t(k)]->setValue(g->TextMatrix(r, c) == QLatin1String("Falsch") ? 0 : 1);
    g->setCol(spalte);
}

bool frmDialog::eventFilter(QObject* watched, QEvent* event)
{
    // The right button writes the prepared IK into a grid. The filter sees the press before the
    // grid does, so the cell written is the one that was current up to then. The event is passed
    // on afterwards in either case.
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        if (watched == ui->grdKostenträgerVerknüpfung->QTableView::viewport())
            DirektÜbernehmen(ui->grdKostenträgerVerknüpfung);
        else if (watched == ui->grdVerknüpfungSuchen->QTableView::viewport())
            DirektÜbernehmen(ui->grdVerknüpfungSuchen);
    }
    return Form::eventFilter(watched, event);
}

void frmDialog::DirektÜbernehmen(platform::ui::Grid* grid)
{
    const QString ik = ui->txtDirektÜbernhemen->Text().trimmed();
    // Writes just with the option checked, an IK typed in and an insurer being changed; a stray
    // right click does nothing otherwise.
    if (!m_ereignisseAktiv || ui->chkDirekttÜbernehmen->Value() != 1 || ik.isEmpty()
        || V::Bearbeitungsmodus != V::Ändern)
        return;
    auto* g = ui->grdKostenträgerVerknüpfung;
    // In the link grid itself the current cell is written and nothing else has to follow.
    if (grid == g) {
        if (g->Row() >= 1 && g->Col() >= 1)
            g->setText(ui->txtDirektÜbernhemen->Text());
        return;
    }
    const int spalte = grid->Col();
    // A hit row is a copy, and just its three IK columns may be written from there.
    if (grid->Row() < 1 || (spalte != 1 && spalte != 3 && spalte != 5))
        return;
    grid->setText(ui->txtDirektÜbernhemen->Text());
    // Column 0 of a hit carries the number of the link it was copied from: hit 2 numbered 7
    // changes row 7 of the link grid. This works as long as the running numbers equal the rows.
    const int zeile = grid->TextMatrix(grid->Row(), 0).toInt();
    if (zeile >= 1 && zeile < g->Rows())
        g->setTextMatrix(zeile, spalte, ui->txtDirektÜbernhemen->Text());
    grid->setCol(spalte);
}

void frmDialog::cmdVerknüpfungÜbernehmen_Click()
{
    if (!m_ereignisseAktiv)
        return;
    auto* g = ui->grdKostenträgerVerknüpfung;
    // Without a target IK no row is written; the search and the caption are still refreshed below.
    if (!ui->txtIKNach->Text().trimmed().isEmpty()) {
        int r;
        // Three cases: the current row while changing, row 1 if the grid is empty, otherwise a new
        // row at the end. With links in rows 1 to 3 the new one becomes row 4.
        if (ui->cmdVerknüpfungÜbernehmen->Caption() == QStringLiteral("&Ändern") && g->Row() >= 1)
            r = g->Row();
        else if (g->TextMatrix(1, 1).isEmpty())
            r = 1;
        else {
            g->setRows(g->Rows() + 1);
            r = g->Rows() - 1;
        }
        // An empty source IK stands for this insurer: the IK of the selected entry, or the typed
        // one when none is selected.
        if (ui->txtIKVon->Text().trimmed().isEmpty())
            ui->txtIKVon->setText(eigenesIK().isEmpty() ? ui->txtKennung->Text().trimmed() : eigenesIK());
        g->setTextMatrix(r, 0, QString::number(r));
        g->setTextMatrix(r, 1, ui->txtIKVon->Text());
        g->setTextMatrix(r, 3, ui->txtIKNach->Text());
        g->setTextMatrix(r, 5, ui->txtAbrechnungsstelle->Text());
        for (const auto& [c, box] : verknüpfungsListen())
            g->setTextMatrix(r, c, krankenkasse::Schlüssel(box->Text()));
        const auto kästen = verschlüsselungsKästen();
        // The same table as in VerknüpfungZeileWählen, read the other way round: box 4 goes into
        // column 12. The words have to be those ObjektSchreiben compares with.
        for (const auto& [c, k] : Schalter)
            g->setTextMatrix(r, c, kästen[size_t(k)]->Value() == 1 ? QStringLiteral("Wahr") : QStringLiteral("Falsch"));
        // The priority goes back into the field in its normalised form first, and the grid takes
        // it from there, so that both agree.
        ui->txtPriorität->setText(krankenkasse::Priorität(ui->txtPriorität->Text()));
        g->setTextMatrix(r, 17, ui->txtPriorität->Text());
        // A text that is no date does not reach the grid; the cell keeps what it had.
        if (K::IstDatum(Variant(ui->txtIKGültigBis->Text())))
            g->setTextMatrix(r, 18, ui->txtIKGültigBis->Text());
        verknüpfungsEingabenLeeren();
    }
    // The hit list consists of copies and has to be built anew after a change.
    VerknüpfungenFiltern();
    // Back to adding, so that the next link does not overwrite the row just changed.
    ui->cmdVerknüpfungÜbernehmen->setCaption(QStringLiteral("&Übernehmen"));
}

void frmDialog::cmdVerknüpfungLöschen_Click()
{
    if (!m_ereignisseAktiv)
        return;
    auto* g = ui->grdKostenträgerVerknüpfung;
    // As with the card IKs, the last data row is emptied and not removed, so row 1 stays
    // available.
    if (g->Rows() > 2) {
        if (g->Row() >= 1)
            g->RemoveItem(g->Row());
    } else
        for (int c = 1; c < g->Cols(); ++c)
            g->setTextMatrix(1, c, QString());
    // Numbered anew, because a deleted row shifts those behind it, and DirektÜbernehmen finds a
    // link by this number.
    for (int r = 1; r < g->Rows(); ++r)
        g->setTextMatrix(r, 0, QString::number(r));
    verknüpfungsEingabenLeeren();
}

void frmDialog::VerknüpfungenFiltern()
{
    if (!m_ereignisseAktiv)
        return;
    // Emptied before the early return, so that an insurer without links does not keep the previous
    // count.
    ui->lblTreffer->setCaption(QString());
    auto* g = ui->grdKostenträgerVerknüpfung;
    // An insurer with one link is searched like the rest.
    if (g->Rows() < 2 || (g->Rows() == 2 && g->TextMatrix(1, 1).isEmpty()))
        return;
    krankenkasse::VerknüpfungsFilter f;
    // The procedure is compared by its number from the item data, the three criteria below by the
    // key in the box's text.
    if (ui->cmbGesetzesbereichSuchen->ListIndex() > 0)
        f.gesetzesVorlage
            = QString::number(ui->cmbGesetzesbereichSuchen->ItemData(ui->cmbGesetzesbereichSuchen->ListIndex()));
    f.bundesland = krankenkasse::Schlüssel(ui->cmbBundeslandLESuche->Text());
    f.abrechnungsCode = krankenkasse::Schlüssel(ui->cmbAbrechnungsCodeSuche->Text());
    f.art = krankenkasse::Schlüssel(ui->cmbArtDerVerknüpfungSuche->Text());
    QStringList titel = krankenkasse::VerknüpfungsTitel().mid(0, 18);
    // With these two the hit grid has the columns 0 to 20, in the same positions as the link grid,
    // so a cell can be copied to the same column.
    titel << QStringLiteral("vonPLZ") << QStringLiteral("bisPLZ");
    auto* e = ui->grdVerknüpfungSuchen;
    gridAnlegen(e, titel);
    int treffer = 0;
    for (int r = 1; r < g->Rows(); ++r) {
        QStringList zeile;
        // Starts at 0, so the running number goes along as the reference back to the link.
        for (int c = 0; c < g->Cols(); ++c)
            zeile << g->TextMatrix(r, c);
        if (zeile.value(1).isEmpty() || !krankenkasse::VerknüpfungTrifft(zeile, f))
            continue;
        ++treffer;
        // The first hit takes the empty row, each further one adds a row.
        if (treffer > 1)
            e->setRows(e->Rows() + 1);
        // The two grids can differ in width, so the copy ends with the narrower one.
        for (int c = 0; c < std::min(g->Cols(), e->Cols()); ++c)
            e->setTextMatrix(treffer, c, zeile[c]);
    }
    ui->lblTreffer->setCaption(QString::number(treffer) + QStringLiteral(" Treffer"));
}

void frmDialog::cmbLeistungserbringer_Click()
{
    if (!m_ereignisseAktiv)
        return;
    const int i = ui->cmbLeistungserbringer->ListIndex();
    if (i <= 0)
        mvLeistungserbringer.clear();
    else {
        // An unknown number gives an empty list, which the size check in
        // cmbGesetzesbereichSuchen_Click then passes over.
        mvLeistungserbringer = moLeistungserbringer.value(QString::number(ui->cmbLeistungserbringer->ItemData(i)));
        // Which billing columns count depends on the procedure, so that handler fills the fields.
        // It also runs the search, hence the return instead of a second run below.
        cmbGesetzesbereichSuchen_Click();
        return;
    }
    VerknüpfungenFiltern();
}

void frmDialog::cmbGesetzesbereichSuchen_Click()
{
    if (!m_ereignisseAktiv)
        return;
    // The provider's row has at least eleven entries once one is chosen; without a provider it is
    // empty and the search fields stay as they are.
    if (mvLeistungserbringer.size() >= 11) {
        ui->txtVerknüpfungSuchen_2->setText(mvLeistungserbringer[9]);
        ui->txtVerknüpfungSuchen_3->setText(mvLeistungserbringer[10]);
        const QString name = ui->cmbGesetzesbereichSuchen->Text().section(QStringLiteral("; "), 1);
        // Each procedure has a pair of neighbouring columns: §302 uses 3 and 4, §105 uses 5 and 6,
        // §300 uses 7 and 8. For any other procedure the first two fields are not changed.
        int code = -1;
        if (name == QStringLiteral("§105 SGB XI"))
            code = 5;
        else if (name == QStringLiteral("§302 SGB V"))
            code = 3;
        else if (name == QStringLiteral("§300 SGB V"))
            code = 7;
        if (code > 0) {
            ui->txtVerknüpfungSuchen_0->setText(mvLeistungserbringer[code]);
            ui->txtVerknüpfungSuchen_1->setText(mvLeistungserbringer[code + 1]);
        }
    }
    VerknüpfungenFiltern();
}

// ---- Routing ----

void frmDialog::kassenDatenLaden()
{
    // Reads the address data of all insurers in one go, so that the routing does not ask for each
    // row singly.
    moKassenDaten.clear();
    for (const auto& z : tabelle(QStringLiteral("Krankenkasse"),
             {QStringLiteral("IK"),
                 QStringLiteral("Name"),
                 QStringLiteral("Straße"),
                 QStringLiteral("PLZ"),
                 QStringLiteral("Ort"),
                 QStringLiteral("Ansprechpartner"),
                 QStringLiteral("AnsprechpartnerTelefon"),
                 QStringLiteral("AnsprechpartnerFax"),
                 QStringLiteral("KostenträgerArt"),
                 QStringLiteral("NAM1"),
                 QStringLiteral("NAM2"),
                 QStringLiteral("NAM3"),
                 QStringLiteral("NAM4")},
             QStringLiteral("WHERE Nummer > 0"))) {
        // An empty element comes first, so the fields count from 1: IK 1, name 2, street 3, up to
        // the fax at 8 and NAM1 to NAM4 at 10 to 13. routingZeile relies on these positions.
        QStringList zeile {QString()};
        for (const QString& w : z)
            zeile << w;
        if (!z.empty())
            moKassenDaten.insert(z[0].trimmed(), zeile);
    }
}

QStringList frmDialog::kassenZeile(const QString& ik) const
{
    // An unknown IK gives eight empty texts, whereas a row that was read has 14 entries.
    // routingZeile tells the two apart by the size.
    return moKassenDaten.value(ik.trimmed(), QStringList(8, QString()));
}

void frmDialog::cmbLeistungserbringerRouting_Click()
{
    const int i = ui->cmbLeistungserbringerRouting->ListIndex();
    if (i <= 0)
        return;
    const QString ik = krankenkasse::Schlüssel(ui->cmbLeistungserbringerRouting->Text());
    const ObjectRef o = D::ServerObjektErzeugen(QStringLiteral("Leistungserbringer"));
    // Each field is a request of its own. If one fails, it is reported and counts as empty, and
    // the others are still read.
    const auto lesen = [&o, &ik](const char* feld) {
        try {
            return text(platform::automation::callMethod(o,
                QStringLiteral("FeldLesen"),
                {Variant(QString::fromUtf8(feld)), Variant(QStringLiteral("WHERE IK = ") + D::SQLText(ik))}));
        } catch (const AutomationError& fehler) {
            framework::dialog::UnerwartetenFehlerMelden(
                fehler, QStringLiteral("Abrechnungsdaten des Leistungserbringers lesen"));
            return QString();
        }
    };
    D::ComboSchlüsselAuswählen(ui->cmbAbrechnungscodeRouting, lesen("AbrechnungsCode"));
    D::ComboSchlüsselAuswählen(ui->cmbBundeslandRouting, lesen("Bundesland"));
    D::ComboSchlüsselAuswählen(ui->cmbKVBezirktRouting, lesen("KVBezirk"));
}

// Fills one row from three sources: the list entry, the master data of kassenDatenLaden and the
// server's answer.
void frmDialog::routingZeile(int r, const QString& eintrag, const Variant& antwort)
{
    auto* g = ui->grdKostenträgerRouting;
    const QString ik = eintrag.section(QStringLiteral("; "), 0, 0).trimmed();
    const QStringList kasse = kassenZeile(ik);
    // value() gives an empty text for a position that does not exist, so an unknown insurer
    // produces empty cells.
    const auto k = [&kasse](int i) { return kasse.value(i); };
    g->setTextMatrix(r, 0, QString::number(r));
    g->setTextMatrix(r, 1, ik);
    g->setTextMatrix(r,
        2,
        eintrag.section(QStringLiteral("; "), 1) + QLatin1Char(' ') + k(10) + QLatin1Char(' ') + k(11)
            + QLatin1Char(' ') + k(12) + QLatin1Char(' ') + k(13));
    g->setTextMatrix(r, 3, text(partnerform::Element(antwort, 7)));
    int c = 4;
    // Street to fax, positions 3 to 8 of the master data, go into the columns 4 to 9. The mail is
    // not among the fields read, so column 10 is set empty.
    for (int i : {3, 4, 5, 6, 7, 8})
        g->setTextMatrix(r, c++, k(i));
    g->setTextMatrix(r, 10, QString());
    // The answer names group and DAV by key. A key missing from the tables read earlier leaves the
    // cell empty.
    g->setTextMatrix(r, 11, moGruppenEinträge.value(text(partnerform::Element(antwort, 5)).trimmed()));
    g->setTextMatrix(r, 12, moDAVEinträge.value(text(partnerform::Element(antwort, 4)).trimmed()));
    const QString papier = text(partnerform::Element(antwort, 6)).trimmed();
    const QStringList stelle = kassenZeile(papier);
    // Shown as "IK; name"; for an IK that is not among the insurers, the part behind the semicolon
    // stays empty.
    g->setTextMatrix(r, 13, papier.isEmpty() ? QString() : papier + QStringLiteral("; ") + stelle.value(2));
    // True just for a paper office found in the master data, as the substitute for an unknown one
    // has eight entries. Otherwise the columns 14 to 20 stay as gridAnlegen left them.
    if (stelle.size() >= 9) {
        c = 14;
        for (int i : {3, 4, 5, 6, 7, 8})
            g->setTextMatrix(r, c++, stelle.value(i));
        g->setTextMatrix(r, 20, QString());
    }
    g->setTextMatrix(r, 21, text(partnerform::Element(antwort, 8)));
}

void frmDialog::cmdRoutingBerechnen_Click()
{
    // Read with the first calculation and kept for the next ones, until ObjektInitialisieren
    // empties it.
    if (moKassenDaten.isEmpty())
        kassenDatenLaden();
    const int gvIndex = ui->cmbGesetzesbereichRouting->ListIndex();
    // 0 stands for all procedures, the first entry of the box.
    const qint32 gv = gvIndex > 0 ? ui->cmbGesetzesbereichRouting->ItemData(gvIndex) : 0;
    // The number of the procedure becomes part of the proposed file name, so that exports for
    // different procedures do not share one.
    if (gvIndex > 0)
        ui->txtExportCSV->setText(QStringLiteral("Kostenträgerinformationen ") + QString::number(gv) + QLatin1Char(' ')
            + QDate::currentDate().toString(QStringLiteral("ddMMyyyy")));
    gridAnlegen(ui->grdKostenträgerRouting,
        {QStringLiteral("IK"),
            QStringLiteral("Krankenkasse"),
            QStringLiteral("Gültig bis"),
            QStringLiteral("Strasse"),
            QStringLiteral("PLZ"),
            QStringLiteral("Ort"),
            QStringLiteral("Ansprechpartner"),
            QStringLiteral("Telefon"),
            QStringLiteral("Fax"),
            QStringLiteral("Mail"),
            QStringLiteral("Krankassengruppe"),
            QStringLiteral("DAV"),
            QStringLiteral("Papierannahmestelle"),
            QStringLiteral("Strasse"),
            QStringLiteral("PLZ"),
            QStringLiteral("Ort"),
            QStringLiteral("Ansprechpartner"),
            QStringLiteral("Telefon"),
            QStringLiteral("Fax"),
            QStringLiteral("Mail"),
            QStringLiteral("Folge IK")});
    const QString le = krankenkasse::Schlüssel(ui->cmbLeistungserbringerRouting->Text());
    const QString code = krankenkasse::Schlüssel(ui->cmbAbrechnungscodeRouting->Text());
    const QString art = krankenkasse::RoutingArt(ui->cmbGesetzesbereichRouting->Text());
    const ObjectRef nachricht = D::ServerObjektErzeugen(QStringLiteral("Nachricht"));
    const auto anfragen = [&](const QString& kasse) {
        // Built anew for every request: the five arguments are passed by reference, and a value
        // changed by the call must not carry over to the next insurer.
        platform::automation::Args a {Variant(gv), Variant(code), Variant(le), Variant(kasse), Variant(art)};
        for (size_t i = 0; i < 5; ++i)
            a.markByRef(i);
        return platform::automation::invoke(
            nachricht, QStringLiteral("routing"), platform::automation::InvokeKind::Method, a);
    };
    auto* box = ui->cmbKrankenkasseRouting;
    if (ui->chkKostenträgerroutingAlle->Value() == 1) {
        // The filter of the options: the group's IK, or the paper office's IK, equal to the
        // office chosen in the list beside them; without a choice every insurer is listed.
        const QString für = krankenkasse::Schlüssel(ui->cmbRoutingFür->Text());
        int r = 0;
        // A failing request ends the run through the error box; the events come back on all the same.
        const auto ereignisse = qScopeGuard([this, aktiv = m_ereignisseAktiv] { m_ereignisseAktiv = aktiv; });
        m_ereignisseAktiv = false;
        for (int i = 1; i < box->ListCount(); ++i) {
            // The box follows the run and stands on the last insurer at the end.
            box->setListIndex(i);
            const QString eintrag = box->List(i);
            const Variant antwort = anfragen(eintrag.section(QStringLiteral("; "), 0, 0).trimmed());
            QString gruppe = moGruppenEinträge.value(text(partnerform::Element(antwort, 5)).trimmed());
            // Group and office get a key of zeros when the answer names none, so the comparison
            // below has a key in either case.
            if (gruppe.trimmed().isEmpty())
                gruppe = QStringLiteral("000000000; unbekannt");
            QString papier = text(partnerform::Element(antwort, 6)).trimmed();
            if (papier.isEmpty())
                papier = QStringLiteral("000000000; unbekannt");
            // One of the two options decides what is compared. With the second one checked and
            // "101000015" chosen, just the insurers whose paper office is 101000015 are listed.
            const QString prüfen = ui->optRoutingFür_1->isChecked() ? papier : gruppe;
            if (!für.isEmpty() && krankenkasse::Schlüssel(prüfen) != für)
                continue;
            ++r;
            // gridAnlegen has left one empty row for the first hit; it also stays when there is
            // none.
            if (r > 1)
                ui->grdKostenträgerRouting->setRows(ui->grdKostenträgerRouting->Rows() + 1);
            routingZeile(r, eintrag, antwort);
        }
        Meldung(QStringLiteral("Es wurden ") + QString::number(r) + QStringLiteral(" Kostenträger-IKen gefunden"));
        return;
    }
    // The single calculation needs a chosen insurer; on the placeholder the grid stays empty.
    if (box->ListIndex() <= 0)
        return;
    const QString eintrag = box->List(box->ListIndex());
    routingZeile(1, eintrag, anfragen(eintrag.section(QStringLiteral("; "), 0, 0).trimmed()));
}

void frmDialog::cmdGeheZu_Click()
{
    const QString suche = ui->txtGeheZu->Text().trimmed().toUpper();
    auto* box = ui->cmbKrankenkasseRouting;
    if (box->ListCount() == 0)
        return;
    // The search works on a copy of the flag, so the form's own flag is not changed from here.
    bool aktiv = m_ereignisseAktiv;
    // With an insurer found, the option for all insurers is switched off, and the next calculation
    // is for this one.
    if (partnerform::AuswahlWeitersuchen(box, suche, aktiv))
        ui->chkKostenträgerroutingAlle->setValue(0);
}

bool frmDialog::cmdExportStarten_Click()
{
    auto* g = ui->grdKostenträgerRouting;
    // Remembered so that the selection can be put back after the export.
    const int zeile = g->Row();
    const int spalte = g->Col();
    QString ordner = ui->lblPfad->Caption();
#ifndef Q_OS_WIN
    // The path may carry backslashes, which are ordinary characters of a file name outside Windows
    // and would not separate folders there.
    ordner.replace(QLatin1Char('\\'), QLatin1Char('/'));
#endif
    const QString titel = QStringLiteral("Export");
    // The typed name is a file name inside the folder, never a path ("../x" would write beside it).
    const QString datei
        = framework::base::DateiAusgabe::ExportPfad(ordner, ui->txtExportCSV->Text(), QStringLiteral(".csv"));
    if (datei.isEmpty()) {
        Meldung(
            framework::base::DateiAusgabe::NameUnzulässigText(ui->txtExportCSV->Text()), Knöpfe::Ausrufezeichen, titel);
        return false;
    }
    // A folder that cannot be made or a file that cannot be written is reported, and an existing
    // file is overwritten only when the user agrees.
    if (!QDir(ordner).exists() && !QDir().mkdir(ordner)) {
        Meldung(QStringLiteral("Der Ordner ") + ordner + QStringLiteral(" kann nicht angelegt werden!"),
            Knöpfe::Kritisch,
            titel);
        return false;
    }
    // "Nein" is the preselected button, so a hasty Enter does not overwrite the file.
    if (QFileInfo::exists(datei)
        && Meldung(QStringLiteral("Die Datei ") + datei + QStringLiteral(" ist schon vorhanden.") + CRLF
                   + QStringLiteral("Soll sie überschrieben werden?"),
               Knöpfe::JaNein | Knöpfe::Frage | Knöpfe::ZweiterStandard,
               titel)
            != framework::dialog::Antwort::Ja)
        return false;
    m_ereignisseAktiv = false;
    QString text;
    // Starts at 0: the heading row and the column with the running number are exported as well.
    for (int r = 0; r < g->Rows(); ++r) {
        QStringList zellen;
        for (int c = 0; c < g->Cols(); ++c)
            zellen << krankenkasse::CsvZelle(g->TextMatrix(r, c));
        // Every line ends with CR LF, the last one included.
        text += zellen.join(QLatin1Char(';')) + CRLF;
    }
    QString fehler;
    // The whole text is built first and handed over in one piece as UTF-8; on failure the reason
    // comes back in fehler.
    const bool gut = framework::base::DateiAusgabe::DateiErsetzen(datei, text.toUtf8(), &fehler);
    m_ereignisseAktiv = true;
    g->setRow(std::min(zeile, g->Rows() - 1));
    g->setCol(std::min(spalte, g->Cols() - 1));
    // Reported after events and selection have been restored, so the form is usable again after a
    // failed export too.
    if (!gut) {
        Meldung(fehler, Knöpfe::Kritisch, titel);
        return false;
    }
    Meldung(QStringLiteral("Export abgeschlossen"));
    return true;
}
