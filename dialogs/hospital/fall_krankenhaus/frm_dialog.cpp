// SPDX-License-Identifier: GPL-3.0-or-later
// The frame of the case dialog: start with its parameters and the user's rights, toolbar and
// menus, the layout of the search area and the user settings.
#include "dialogs/hospital/fall_krankenhaus/frm_dialog.h"

#include "ui_frm_dialog.h"
#include "ui_frm_neue_nachricht.h"
#include "ui_frm_schnittstellen.h"

#include "dialogs/hospital/fall_krankenhaus/frm_dialog_p.h"
#include "dialogs/shared/programmbasis/sitzung.h"
#include "framework/dialog/dialog_aufrufen.h"
#include "framework/dialog/dialog_start.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/frm_info.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/aktion_verbinden.h"
#include "platform/ui/hilfe.h"

#include <QScreen>

namespace fallkh
{

namespace
{

// Read as hexadecimal, this is 0xE0E0E0, equal in all three channels, and the value below is
// 0xFF0000. The latter is blue only with the blue channel in the highest byte; taken as RRGGBB, it
// would be red. Keep that byte order when adding a colour here.
constexpr int kHellgrau = 14737632;
constexpr int kBlau = 16711680;

QDate vorSiebenTagen()
{
    return QDate::currentDate().addDays(-7);
}

} // namespace

frmDialog::frmDialog(QWidget* parent)
    : Form(parent)
    , ui(std::make_unique<Ui::frmDialog>())
{
    // The controls exist only after setupUi(), so it has to run before the connecting methods
    // below, which use the ui pointers. It also gives the form its design size, which the next
    // line turns into the smallest size the user can shrink the window to.
    ui->setupUi(this);
    setMinimumSize(size());
    ui->lblHistory->raise();
    verbinden();
    suchfeldVerbinden();
    falldatenVerbinden();
    fallKKVerbinden();
    layoutVerbinden();
    suchtastenVerbinden();
    ausgabeVerbinden();
    übersichtVerbinden();
    notizenVerbinden();
    druckVerbinden();
    prüfungVerbinden();
    aktionenVerbinden();
    neuVerbinden();
    dateienVerbinden();
}

// Defined here and not in the header, because the unique_ptr members need the complete Ui types
// for deletion and the header only declares those types.
frmDialog::~frmDialog() = default;

// The word for the kind of house in messages and in the object name of a maintenance entry
// ("Fall-Rehaklinik"). Any setting other than "KL", an empty one included, counts as a hospital.
QString frmDialog::einrichtung() const
{
    return D::KonfigWert(QStringLiteral("EinrichtungsTyp")) == QLatin1String("KL") ? QStringLiteral("Rehaklinik")
                                                                                   : QStringLiteral("Krankenhaus");
}

void frmDialog::verbinden()
{
    using platform::ui::CommandButton;
    // Each button first leaves the new-case frame. "Anlegen" and "Drucken" are then handled here
    // and return; other keys go to the framework. isHidden() must be asked before the frame is
    // hidden below. Unlike !isVisible(), it does not report the frame as gone merely because a
    // parent is not on screen.
    connect(ui->ToolObjekt, &platform::ui::Toolbar::ButtonClick, this, [this](platform::ui::ToolbarButton* knopf) {
        // Leaving the new-case frame gives the search back, "&Suchen" included.
        if (!ui->frmNeuerFall->isHidden())
            suchsteuerungNachNeuanlage();
        ui->frmNeuerFall->setVisible(false);
        const QString schlüssel = knopf->Key().toUpper();
        if (schlüssel == QLatin1String("ANLEGEN")) {
            // Index -1 means no selection and entry 0 is not a hospital, so real hospitals begin
            // at index 1. The menu item for a new case makes the same test.
            if (ui->comKrankenhaus->ListIndex() <= 0)
                Meldung(QStringLiteral("Sie haben kein ") + einrichtung() + QStringLiteral(" ausgewählt!"));
            else
                NeuanlageFallStarten();
            return;
        }
        if (schlüssel == QLatin1String("DRUCKEN")) {
            FallDrucken();
            return;
        }
        ui->sstObjekt->setTabEnabled(1, true);
        ui->sstObjekt->setTabEnabled(2, true);
        // The framework gets the key as the button carries it; the upper-case copy serves only the
        // two comparisons above.
        V::AktionNachSchlüssel(knopf->Key());
        ui->cmdSelektionLöschen_0->setEnabled(true);
        ui->cmdSelektionLöschen_1->setEnabled(true);
    });
    connect(ui->cmdNeu, &CommandButton::Click, this, [this] {
        // The caption decides what the button does, so it is state as well as text: whoever
        // rewords it elsewhere, the "&" included, must change this comparison too. The button
        // hides itself after either action.
        if (ui->cmdNeu->Caption() == QLatin1String("&Verweise lesen"))
            comKennung_Click();
        else
            V::AktionAusführen();
        ui->cmdNeu->setVisible(false);
    });
    connect(ui->cmdSchließen, &CommandButton::Click, this, [] { V::DialogSchließen(); });
    connect(ui->cmdWartungseintrag, &CommandButton::Click, this, [this] {
        D::DialogAufrufen(QStringLiteral("Wartungseintrag"), 0, QStringLiteral("Fall-") + einrichtung());
    });
    platform::ui::AktionVerbinden(ui->mnuObjektAnlegen, this, [this] {
        ui->frmNeuerFall->setVisible(false);
        if (ui->comKrankenhaus->ListIndex() <= 0)
            Meldung(QStringLiteral("Sie haben kein ") + einrichtung() + QStringLiteral(" ausgewählt!"));
        else
            NeuanlageFallStarten();
    });
    platform::ui::AktionVerbinden(ui->mnuObjektAnzeigen, this, [] { V::ModusAnzeigenSetzen(); });
    platform::ui::AktionVerbinden(ui->mnuObjektÄndern, this, [] { V::ModusÄndernSetzen(); });
    platform::ui::AktionVerbinden(ui->mnuObjektLöschen, this, [] { V::ModusLöschenSetzen(); });
    platform::ui::AktionVerbinden(ui->mnuDruckerauswahl, this, [] { V::DruckerAuswahlÖffnen(); });
    platform::ui::AktionVerbinden(ui->mnuObjektExportieren, this, [] { V::ObjektExportieren(); });
    platform::ui::AktionVerbinden(ui->mnuBeenden, this, [] { V::DialogSchließen(); });
    platform::ui::AktionVerbinden(ui->mnuFelderLöschen, this, [this] { ObjektInitialisieren(); });
    platform::ui::AktionVerbinden(ui->mnuBearbeitenRückgängig, this, [] { V::ÄnderungenVerwerfen(); });
    platform::ui::AktionVerbinden(ui->mnuAnleitung, this, [] { V::HilfeAnzeigen(); });
    platform::ui::AktionVerbinden(ui->mnuInfo, this, [] { V::InfoAnzeigen(); });
    connect(ui->cmdWiederherstellen, &CommandButton::Click, this, [this] { Wiederherstellen(); });
    // The new layout moves and resizes the tab control, so the markers are entered again
    // afterwards, starting from the grid's current top row.
    connect(ui->cmdErweiterteSuche, &CommandButton::Click, this, [this] {
        bErweiterteSuche = !bErweiterteSuche;
        SuchfelderAnordnen();
        MarkierungenEintragen(ui->grdNachrichten->TopRow());
    });
    // Notes of the case.
    const auto notizZeigen = [this] {
        // The geometry is taken at each click, because the tab control changes its position and
        // height with the extended search. raise() puts the note above it. A second click on
        // either picture hides the note again.
        ui->frmHinweistext->setGeometry(ui->sstObjekt->geometry());
        ui->frmHinweistext->setVisible(!ui->frmHinweistext->isVisible());
        ui->frmHinweistext->raise();
    };
    connect(ui->imgNotizVorhanden, &platform::ui::Label::Click, this, notizZeigen);
    connect(ui->imgKeineNotiz, &platform::ui::Label::Click, this, notizZeigen);
    connect(ui->cmdHinweisSchließen, &CommandButton::Click, this, [this] { ui->frmHinweistext->setVisible(false); });
    connect(ui->cmdHinweisSpeichern, &CommandButton::Click, this, [this] { NotizSpeichern(); });
    // Case history.
    connect(ui->lblHistory, &platform::ui::Label::Click, this, [this] {
        ui->fraHistorie->setVisible(!ui->fraHistorie->isVisible());
        ui->fraHistorie->raise();
    });
    connect(ui->cmdHistorieSchließen, &CommandButton::Click, this, [this] { ui->fraHistorie->setVisible(false); });
    connect(ui->lstFallHistorie, &platform::ui::ListBox::Click, this, [this] {
        const int i = ui->lstFallHistorie->ListIndex();
        if (i < 0)
            return;
        // The case number is the part before the first "; ": an entry "4711; Muster" puts "4711"
        // into the field, and an entry without the separator is taken whole. The search then
        // starts from the field as if the number had been typed.
        ui->txtVorgabeFallNummer->setText(ui->lstFallHistorie->List(i).section(QStringLiteral("; "), 0, 0));
        ui->fraHistorie->setVisible(false);
        cmdSuchen_Click();
    });
}

void frmDialog::Form_Load()
{
    // Applies until setAppIni() finds a stored limit. Without stored settings it stays 20, whereas
    // a stored text that is no usable number becomes 15 through Nachrichtengrenze().
    mlNachrichtengrenze = 20;
    grenzeAnzeigen();
    ui->sstObjekt->setCurrentIndex(0);
    ui->txtVorgabeAufnahmeDatum->setText(vorSiebenTagen().toString(QStringLiteral("dd.MM.yyyy")));
    // The default start condition has to stand before ObjektReloadReferenzen() runs, which
    // replaces it only when the start parameter brings its own. Midnight together with ">="
    // includes the whole first day: on the 15th, the search begins with the 8th at 00:00, the day
    // shown in the field.
    sSuchbedingung = QStringLiteral("Aufnahmedatum >= ") + D::SQLDatum(QDateTime(vorSiebenTagen(), QTime(0, 0)));
    ui->txtVorgabe->setText(QStringLiteral("Nummer = 0"));
    // When loading fails, the rest is skipped: no server objects, no rights, no user settings and
    // no first search.
    if (!V::DialogLaden(*this))
        return;
    oNachricht = D::ServerObjektErzeugen(QStringLiteral("Nachricht"));
    oFallKH = D::ServerObjektErzeugen(QStringLiteral("FallKH"));
    oFallKK = D::ServerObjektErzeugen(QStringLiteral("FallKK"));
    rechteAnwenden();
    NachrichtTypListeFüllen();
    // The clinic wording takes precedence over the insurer view in this chain, so the tab is
    // hidden only when the installation is not a clinic. The filter check boxes further down
    // depend on bKassenSicht alone.
    if (D::KonfigWert(QStringLiteral("EinrichtungsTyp")) == QLatin1String("KL")) {
        setWindowTitle(QStringLiteral("Fall Rehaklinik im Tessaro Server"));
        // The clinics of the installation are listed under their own word.
        ui->lblKrankenhaus->setCaption(QStringLiteral("Rehaklinik"));
        ui->mnuObjekt->setTitle(QStringLiteral("Fall &Rehaklinik"));
        ui->mnuObjektAnlegen->setText(QStringLiteral("Fall Rehaklinik a&nlegen"));
        ui->mnuObjektAnzeigen->setText(QStringLiteral("Fall Rehaklinik &anzeigen"));
        ui->mnuObjektÄndern->setText(QStringLiteral("Fall Rehaklinik &ändern"));
        ui->mnuObjektLöschen->setText(QStringLiteral("Fall Rehaklinik &löschen"));
        ui->mnuObjektDrucken->setText(QStringLiteral("Fall Rehaklinik &drucken"));
        ui->mnuObjektExportieren->setText(QStringLiteral("Fall Rehaklinik &exportieren"));
    } else if (bKassenSicht) {
        ui->sstObjekt->setTabVisible(1, false);
        // Found by its object name, so renaming the button would silently end the hiding; a null
        // result is simply passed over.
        if (auto* info = findChild<QWidget*>(QStringLiteral("cmdFallInformation")))
            info->setVisible(false);
    }
    // The insurer view's own filters take the places of "Vorläufiger Fall" and "Ohne Entlassbericht".
    ui->chkFallSuche_1->setVisible(bKassenSicht);
    ui->chkFallSuche_2->setVisible(bKassenSicht);
    ui->chkVorläufig->setVisible(!bKassenSicht);
    ui->chkFallSuche_0->setVisible(!bKassenSicht);
    // Unreadable settings do not stop the start: the error is reported, the status bar tells the
    // user, and the form goes on with its defaults. This handler is for the fetching; setAppIni()
    // catches conversion errors itself.
    try {
        setAppIni(platform::automation::getProperty(
            D::Sitzung, QStringLiteral("BenutzerEinstellung"), {Variant(D::ProgrammName)}));
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Benutzer-Einstellungen laden"));
        ui->StatusBar->Panels(1)->setText(QStringLiteral("Benutzer-Einstellungen konnten nicht geladen werden!"));
    }
    sichtbareZeilenBerechnen(false);
    SuchfelderAnordnen();
    ui->cmdNeu->setVisible(false);
    // Two entries mean the first, which is no hospital, plus exactly one hospital. With no start
    // parameter there is nothing to choose, so that hospital is selected and searched through the
    // search fields at once. Otherwise the framework search runs with sSuchbedingung. The
    // selection list is hidden only while the direct search runs.
    if (D::StartParameter.trimmed().isEmpty() && ui->comKrankenhaus->ListCount() == 2) {
        ui->comKrankenhaus->setListIndex(1);
        ui->comKennung->setVisible(false);
        cmdSuchen_Click();
        ui->comKennung->setVisible(true);
    } else {
        V::SucheAusführen(Variant(sSuchbedingung));
        ui->comKennung->setFocus();
    }
    // Has to come before the resize() below, or the enlarged window would be recorded as the
    // design size.
    designMerken();
    bGrößeAnpassen = true;
    // The design size cut the message list's info column on a large screen.
    if (const QScreen* bildschirm = screen()) {
        const QRect frei = bildschirm->availableGeometry();
        resize(StartGröße(size(), frei));
        // Placed for the design size, the grown window reached past the screen's right edge.
        const QPoint lage = StartLage(frameGeometry(), frei);
        if (lage != frameGeometry().topLeft())
            move(lage);
    }
}

void frmDialog::Form_Activate() { }

void frmDialog::Form_QueryUnload(int& cancel, int)
{
    // The framework reports its answer through a qint16 reference, which cannot bind to the int of
    // the form event, hence the detour over a local variable.
    qint16 abbrechen = 0;
    V::DialogEntladen(abbrechen);
    cancel = abbrechen;
}

// Applies two separate rights: the maintenance menu depends on the user ID alone, compared without
// regard to case, while the write controls depend on the permission to change messages. The second
// part only hides and never shows again, so it suits a single call during loading.
void frmDialog::rechteAnwenden()
{
    const QString benutzer = programmbasis::SitzungsText("BenutzerKennung").toUpper();
    ui->mnuWartung->menuAction()->setVisible(benutzer == QLatin1String("WARTUNG"));
    if (!programmbasis::SitzungsRecht("BerechtigungNachrichtÄndern")) {
        for (QAction* a : {ui->mnuObjektAnlegen, ui->mnuObjektÄndern, ui->mnuObjektLöschen})
            a->setVisible(false);
        ui->cmdNachrichtNeu->setVisible(false);
        ui->comNachrichtTyp->setVisible(false);
        ui->cmdFallKKSperren->setVisible(false);
        ui->cmdVersichertendaten->setVisible(false);
        // Only showing, exporting and undoing stay in the toolbar.
        for (const char* schlüssel : {"Anlegen", "Ändern", "Löschen", "Drucken", "Radieren", "Prüfen", "Hilfe"})
            if (auto* knopf = ui->ToolObjekt->Buttons(QString::fromUtf8(schlüssel)))
                knopf->setVisible(false);
        // Positions count from 1, so the loop includes ButtonCount(). Buttons without a key cannot
        // be named in the list above and are therefore hidden by position.
        for (int position = 1; position <= ui->ToolObjekt->ButtonCount(); ++position)
            if (auto* knopf = ui->ToolObjekt->Buttons(position); knopf && knopf->Key().isEmpty())
                knopf->setVisible(false);
    }
}

void frmDialog::ObjektDialogStarten()
{
    platform::ui::Hilfe::setHilfeSeiteDialog(QStringLiteral("Dialoge\\Fall Krankenhaus.htm"));
    D::VerweiseLesen = true;
    // Set before the references are loaded, and needed by Form_Load(), which chooses the visible
    // tab and filters by it.
    bKassenSicht = D::KonfigWert(QStringLiteral("NutzerBereich")) == QLatin1String("KK");
    ObjektReloadReferenzen();
    D::DialogObjekt = D::ServerObjektErzeugen(QStringLiteral("FallKH"));
}

void frmDialog::ObjektReloadReferenzen()
{
    const StartVorgabe start = StartParameterAuswerten(D::StartParameter);
    comKrankenhausFüllen(start.ik);
    // Tests whether a condition is present, not whether it has text: an empty one given by the
    // start parameter would replace the default as well. Without one, the present condition stays.
    if (start.bedingung)
        sSuchbedingung = *start.bedingung;
}

void frmDialog::SuchfelderAnordnen()
{
    ui->lblRechnungsNr->setVisible(bErweiterteSuche);
    ui->txtSucheRechnungsNr->setVisible(bErweiterteSuche);
    // The department box stands in the lower row beside the admission date, wide enough there
    // for the longest department ("2400; Frauenheilkunde und Geburtshilfe").
    ui->cmbFachabteilungSuche->setVisible(bErweiterteSuche);
    // The lower row moves by 28 pixels, the same amount as `plus` below; the two must change
    // together. Labels sit 2 pixels lower than their fields, for example at 112 beside a field at
    // 110. All positions are absolute, so repeated calls do not let the controls drift.
    const int zeile = bErweiterteSuche ? 110 : 82;
    for (QWidget* w : std::initializer_list<QWidget*> {ui->lblAufnahmeNummer,
             ui->lblAufnahmeNummerEnthält,
             ui->txtVorgabeFallNummer,
             ui->lblVorgabeAufnahmedatum,
             ui->txtVorgabeAufnahmeDatum})
        w->move(w->x(), zeile + (qobject_cast<QLabel*>(w) ? 2 : 0));
    const int plus = bErweiterteSuche ? 28 : 0;
    ui->fraObjekt->resize(ui->fraObjekt->width(), 116 + plus);
    for (QWidget* w : std::initializer_list<QWidget*> {ui->chkVorläufig,
             ui->chkFallSuche_0,
             ui->chkFallSuche_1,
             ui->chkFallSuche_2,
             ui->chkFalldialog,
             ui->cmdNeu,
             ui->cmdSchließen})
        w->move(w->x(), (w == ui->cmdNeu || w == ui->cmdSchließen ? 148 : 150) + plus);
    // The tab control gives up the height the extra row takes, so the form keeps its size.
    ui->sstObjekt->setGeometry(ui->sstObjekt->x(), 176 + plus, ui->sstObjekt->width(), 400 - plus);
    // The values above are those of the design size, so in the large view the resize handling has
    // to run again after them.
    if (bGroßeAnsicht)
        Form_Resize();
}

void frmDialog::grenzeAnzeigen()
{
    const QString text
        = QStringLiteral("Nachrichtengrenze (") + QString::number(mlNachrichtengrenze) + QLatin1Char(')');
    ui->mnuTrefferGrenze->setText(text);
    ui->cmdTreffer_3->setCaption(text);
}

// The layout is shared with setAppIni(): entry 0 the title, entry 1 the message limit, the history
// from entry 2 on. A limit of 40 and two cases give four entries. Changing the order here makes
// stored settings unreadable there.
Variant frmDialog::AppIni() const
{
    std::vector<Variant> v {Variant(QStringLiteral("Fall Krankenhaus")), Variant(mlNachrichtengrenze)};
    for (const QString& t : gvFallHistorie)
        if (!t.isEmpty())
            v.emplace_back(t);
    return Variant(SafeArray::of(std::move(v)));
}

void frmDialog::setAppIni(const Variant& wert)
{
    const auto grau = [this](bool leer) { ui->shpHistory->setFillColor(leer ? kHellgrau : kBlau); };
    try {
        // Nothing usable is stored: the history is emptied and its mark turns grey, while the
        // message limit keeps its present value.
        if (!wert.isArray() || wert.asArray().upperBound(1) <= 0) {
            gvFallHistorie.clear();
            ui->lstFallHistorie->Clear();
            grau(true);
            return;
        }
        const SafeArray& a = wert.asArray();
        mlNachrichtengrenze = fallkh::Nachrichtengrenze(platform::automation::toText(a.at(1)));
        grenzeAnzeigen();
        ui->lstFallHistorie->Clear();
        gvFallHistorie.clear();
        // The list box and gvFallHistorie are filled in step, so both hold the same entries in the
        // same order; AppIni() later writes from gvFallHistorie. Null and empty entries are
        // dropped.
        for (qint32 i = 2; i <= a.upperBound(1); ++i) {
            const QString t = a.at(i).isNull() ? QString() : platform::automation::toText(a.at(i));
            if (t.isEmpty())
                continue;
            ui->lstFallHistorie->AddItem(t);
            gvFallHistorie << t;
        }
        grau(gvFallHistorie.isEmpty());
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::UmwandlungMisslungen(fehler, QStringLiteral("Fallhistorie lesen"));
        ui->StatusBar->Panels(1)->setText(QStringLiteral("Benutzer-Einstellungen konnten nicht geladen werden!"));
    }
}

// True only for an explicit yes, which gives up the changes. The second button is the default, so
// pressing Enter answers no and keeps them.
bool frmDialog::ObjektNichtSpeichernMeldung()
{
    return Meldung(QStringLiteral("Sie haben den Fall nicht gespeichert.") + CRLF + QLatin1Char('\n')
                   + QStringLiteral("Wollen Sie die Änderungen für diesen Fall verwerfen?"),
               Knöpfe::JaNein | Knöpfe::ZweiterStandard | Knöpfe::Kritisch,
               QStringLiteral("Fall-KH pflegen"))
        == Antwort::Ja;
}

void frmDialog::KeinObjektMeldung()
{
    Meldung(QStringLiteral("Sie haben keinen Fall-KH ausgewählt!"));
}

// Changing a case unlocks its data and blocks the search fields, so that no other case is searched
// for from them in the middle of the edit. ObjektSchließen() reverses both, whatever the mode was.
// A new case starts with cleared fields.
void frmDialog::ObjektÖffnen()
{
    if (V::Bearbeitungsmodus == V::Ändern) {
        FalldatenSperren(false);
        suchsteuerungFreigeben(false);
        ui->mnuFallNeueIK->setEnabled(true);
    }
    ui->mnuFallNeuAufbauen->setEnabled(V::Bearbeitungsmodus == V::Ändern || V::Bearbeitungsmodus == V::Anlegen);
    if (V::Bearbeitungsmodus == V::Anlegen)
        ObjektInitialisieren();
}

void frmDialog::ObjektSchließen()
{
    FalldatenSperren(true);
    suchsteuerungFreigeben(true);
    ui->mnuFallNeueIK->setEnabled(false);
    ui->mnuFallNeuAufbauen->setEnabled(false);
}

void frmDialog::suchsteuerungFreigeben(bool frei)
{
    // The list type is spelled out because the controls have different classes, from which a bare
    // braced list could not deduce a common element type.
    for (QWidget* w : std::initializer_list<QWidget*> {ui->txtVorgabeName,
             ui->txtVorgabeVorname,
             ui->txtVorgabeFallNummer,
             ui->txtVorgabeAufnahmeDatum,
             ui->txtSucheRechnungsNr,
             ui->comKennung,
             ui->cmbFachabteilungSuche,
             ui->cmbVorsystemSuche,
             ui->chkVorläufig,
             ui->txtIKKKanKH,
             ui->cmdIKKKanKH})
        w->setEnabled(frei);
}

// Locks or releases the case data. The fields are locked, not disabled, unlike the search fields
// in suchsteuerungFreigeben().
void frmDialog::FalldatenSperren(bool gesperrt)
{
    for (platform::ui::TextBox* t : {ui->txtAufnahmeDatum,
             ui->txtAufnahmeDatumAnzeige,
             ui->txtEntlaßDatum,
             ui->txtEntlaßDatumAnzeige,
             ui->txtVorrausDauer,
             ui->txtFachabteilung,
             ui->txtKHVersichertenKennz,
             ui->txtName,
             ui->txtVorname,
             ui->txtStrasse,
             ui->txtPostleitzahl,
             ui->txtWohnort,
             ui->txtTitel,
             ui->txtGeburtsdatum,
             ui->txtGeburtsdatumAnzeige,
             ui->txtLänderkennzeichen,
             ui->txtNamenszusatz,
             ui->txtVorsatzwort,
             ui->txtAnschriftenzusatz,
             ui->txtGeschlecht,
             ui->txtPatID})
        t->setLocked(gesperrt);
    ui->cmbLänderkennzeichen->setLocked(gesperrt);
    ui->cmbVorsystem->setLocked(gesperrt);
    // These three stay locked even when the case is opened for changing, so `gesperrt` is
    // deliberately not used for them.
    for (platform::ui::TextBox* t : {ui->txtMDK_0, ui->txtMDK_1, ui->txtMDK_2})
        t->setLocked(true);
}

} // namespace fallkh
