// SPDX-License-Identifier: GPL-3.0-or-later
// The main form of the printer maintenance: start, record, checks and the target-dependent
// second line.
#include "dialogs/administration/drucker/frm_dialog.h"

#include "ui_frm_dialog.h"

#include "dialogs/administration/drucker/drucker_regeln.h"
#include "dialogs/administration/drucker/frm_dialog_p.h"
#include "dialogs/administration/feldwert/feldwert.h"
#include "dialogs/shared/programmbasis/eintrag_suche.h"
#include "dialogs/shared/programmbasis/historie.h"
#include "dialogs/shared/programmbasis/sitzung.h"
#include "dialogs/shared/programmbasis/standard_verbindungen.h"
#include "framework/dialog/dialog_aufrufen.h"
#include "framework/dialog/dialog_start.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/frm_info.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/struktur_tabellen.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/aktion_verbinden.h"
#include "platform/ui/hilfe.h"

#include <QAction>

namespace
{

// Maintains one printer record at a time: the choice lists are filled from server objects, a
// record is copied into the controls, checked, and sent back through D::DialogObjekt.
// ObjektDialogStarten creates that object after ObjektReloadReferenzen has filled the targets and
// clients; ObjektInitialisieren fills the condition boxes and empties the fields. ObjektLesen
// selects entries in these lists, so they must be filled before it runs. The chosen server target
// decides which second input is visible and which one ObjektSchreiben sends.
const QString CRLF = QStringLiteral("\r\n");
// Entry 0 of all six condition boxes. ObjektSchreiben treats index 0 as "no condition", so this
// entry has to stay first.
const QString KeineAuswahl = QStringLiteral("<keine Auswahl>");

using feldwert::text;

// Null, Empty and a missing value count as 0, which the form uses for "no reference".
qint32 zahl(const Variant& v)
{
    return v.isNull() || v.isEmpty() || v.isMissing() ? 0 : platform::automation::toLong(v);
}

using feldwert::felder;

/// Rows 1 … n of RecordSetLesen on a fresh object, each as its fields 1 … k; the object is closed.
std::vector<std::vector<Variant>> lesen(
    const QString& klasse, std::initializer_list<const char*> namen, const QString& bedingung)
{
    // A separate object does the reading, so filling a list does not touch the record behind
    // D::DialogObjekt.
    const auto objekt = D::ServerObjektErzeugen(klasse);
    const Variant zeilen = platform::automation::callMethod(
        objekt, QStringLiteral("RecordSetLesen"), {felder(namen), Variant(bedingung)});
    std::vector<std::vector<Variant>> ergebnis;
    // An answer that is no array gives an empty result, and the callers' loops then add nothing.
    if (zeilen.isArray())
        for (qint32 i = 1; i <= zeilen.asArray().upperBound(); ++i) {
            const SafeArray& z = zeilen.asArray().at(i).asArray();
            std::vector<Variant> zeile;
            // The server's fields count from 1 and the vector from 0: for {"Name", "IK"} the name
            // is z[0] and the IK is z[1] in the callers.
            for (qint32 k = 1; k <= z.upperBound(); ++k)
                zeile.push_back(z.at(k));
            ergebnis.push_back(std::move(zeile));
        }
    try {
        platform::automation::callMethod(objekt, QStringLiteral("CloseObject"));
    } catch (const platform::automation::AutomationError& fehler) {
        // The rows are read; a close that fails holds nothing up.
        framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("Druckerliste schließen"));
    }
    return ergebnis;
}

/// Selects the list entry equal to the text (in upper case), else adds it with the marker.
void zielWählen(platform::ui::ListBox* liste, const QString& ziel)
{
    // No stored target means no selection; without this exit an entry made of the marker alone
    // would be added.
    if (ziel.isEmpty()) {
        liste->setListIndex(-1);
        return;
    }
    for (int i = 0; i < liste->ListCount(); ++i) {
        const QString e = liste->List(i).toUpper();
        // Comparing with the marker as well finds an entry added by an earlier call: LASER1
        // matches both "laser1" and "LASER1  <Drucker unbekannt>", so it is not added twice.
        if (e == ziel.toUpper() || e == (ziel + drucker::UnbekanntMarke()).toUpper()) {
            liste->setListIndex(i);
            return;
        }
    }
    // A printer the server no longer lists stays selectable, so saving the record does not lose
    // it. ObjektSchreiben takes the marker off again. The added entry remains until
    // ObjektReloadReferenzen rebuilds the list.
    liste->AddItem(ziel + drucker::UnbekanntMarke());
    liste->setListIndex(liste->ListCount() - 1);
}

// Selects the entry with exactly this text. Unlike zielWählen it adds nothing: a text that is not
// in the box leaves entry 0, "<keine Auswahl>", selected, and an empty box gets no selection.
void textWählen(platform::ui::ComboBox* box, const QString& t)
{
    box->setListIndex(box->ListCount() > 0 ? 0 : -1);
    for (int i = 1; i < box->ListCount(); ++i)
        if (box->List(i) == t) {
            box->setListIndex(i);
            return;
        }
}

} // namespace

frmDialog::frmDialog(QWidget* parent)
    : PflegeForm(parent,
        {QStringLiteral(" zum Löschen ausgewählt."),
            QStringLiteral("Wollen Sie diesen Drucker wirklich löschen?"),
            QStringLiteral("Drucker löschen"),
            QStringLiteral("Wollen Sie die Änderungen für diesen Drucker verwerfen?"),
            QStringLiteral("Drucker pflegen"),
            QStringLiteral("Sie haben keine Drucker ausgewählt!")})
    , ui(std::make_unique<Ui::frmDialog>())
{
    // verbinden reaches through ui to the single controls, so the form has to be set up first.
    formEinrichten(ui.get());
    verbinden();
}

// Defaulted here because ui_frm_dialog.h makes Ui::frmDialog complete in this place, which the
// unique_ptr needs to delete it.
frmDialog::~frmDialog() = default;

// Connects the controls to their handlers. It runs once, from the constructor; a second run would
// make the handlers answer twice to one click.
void frmDialog::verbinden()
{
    using platform::ui::CommandButton;
    // Search, selection and the action buttons.
    connect(ui->cmdSuchen, &CommandButton::Click, this, [] { V::SucheAusführen(); });
    connect(ui->cmdSelektionLöschen, &CommandButton::Click, this, [] { V::SucheZurücksetzen(); });
    connect(ui->cmdSelektieren, &CommandButton::Click, this, [] { V::VorgabeBearbeiten(); });
    connect(ui->txtVorgabe, &platform::ui::TextBox::KeyPress, this, [](int& taste) {
        // The key code is handed over as a 16-bit variable and copied back afterwards, so that a
        // key changed by the quick search is changed for the text box too.
        qint16 code = qint16(taste);
        V::SchnellsucheAusführen(
            code, Variant(SafeArray::of({Variant(QStringLiteral("A")), Variant(QStringLiteral("Kennung"))})));
        taste = code;
    });
    connect(ui->comKennung, &platform::ui::ComboBox::Click, this, [this] { comKennung_Click(); });
    connect(ui->cmdNeu, &CommandButton::Click, this, [] { V::AktionAusführen(); });
    connect(ui->cmdSchließen, &CommandButton::Click, this, [] { V::DialogSchließen(); });
    connect(ui->cmdHilfe, &CommandButton::Click, this, [] { V::DialogHilfe(); });
    connect(ui->cmdWartungseintrag, &CommandButton::Click, this, [] {
        D::DialogAufrufen(QStringLiteral("Wartungseintrag"), 0, QStringLiteral("Druckerauswahl"));
    });
    connect(ui->ToolObjekt, &platform::ui::Toolbar::ButtonClick, this, [](platform::ui::ToolbarButton* knopf) {
        V::AktionNachSchlüssel(knopf->Key());
    });
    platform::ui::AktionVerbinden(ui->mnuObjektAnlegen, this, [] { V::ModusAnlegenSetzen(); });
    programmbasis::objektMenüVerbinden(this, ui.get());
    platform::ui::AktionVerbinden(ui->mnuObjektImportieren, this, [] { V::ImportAusführen(); });
    platform::ui::AktionVerbinden(ui->mnuBeenden, this, [] { V::DialogSchließen(); });
    platform::ui::AktionVerbinden(ui->mnuBearbeitenRückgängig, this, [] { V::ÄnderungenVerwerfen(); });
    platform::ui::AktionVerbinden(ui->mnuAnleitung, this, [] { V::HilfeAnzeigen(); });
    platform::ui::AktionVerbinden(ui->mnuInfo, this, [] { V::InfoAnzeigen(); });
    platform::ui::AktionVerbinden(ui->mnuMandantOhneDrucker, this, [this] {
        if (ui->fraMandantOhneDrucker->isVisible())
            ui->fraMandantOhneDrucker->setVisible(false);
        else
            MandantenOhneDruckerAnzeigen();
    });

    // The record.
    connect(ui->lstDeviceNameServer, &platform::ui::ListBox::Click, this, [this] { zielGeändert(); });
    connect(ui->chkAbweichungAusschliessen, &platform::ui::CheckBox::Click, this, [this] { abweichungGeändert(); });
    connect(ui->txtFachabteilung, &platform::ui::TextBox::Change, this, [this] { fachabteilungGeändert(); });

    // The client box: Enter looks the typed text up, Ctrl+W goes on with it.
    connect(ui->cmbKrankenhaus, &platform::ui::ComboBox::KeyPress, this, [this](int& taste) {
        if (taste != 13 && taste != 23)
            return;
        // Enter takes the typed text as the new search text. Ctrl+W keeps the earlier one, since
        // by then the box may show the entry found and no longer what was typed.
        if (taste == 13)
            m_krankenhausSuchtext = ui->cmbKrankenhaus->Text();
        // A key code of 0 swallows the key, so neither Enter nor Ctrl+W has a further effect in
        // the box.
        taste = 0;
        ui->lblWeitersuchen->setVisible(false);
        programmbasis::EintragWeitersuchen(ui->cmbKrankenhaus, m_krankenhausSuchtext);
        ui->lblWeitersuchen->setVisible(true);
    });

    // Overview: built on the first tab click; filters and double-click.
    connect(ui->tabDrucker, &platform::ui::TabControl::Click, this, [this](int) {
        if (!m_übersichtGebaut)
            ÜbersichtAufbauen();
    });
    connect(ui->cmdAktualisieren, &CommandButton::Click, this, [this] { ÜbersichtAufbauen(); });
    // The same index in the three lists makes up one filter row: column, value and clear button.
    // Their order must therefore agree.
    const QList<platform::ui::ComboBox*> spalten {ui->cmbSpalte_0, ui->cmbSpalte_1, ui->cmbSpalte_2};
    const QList<platform::ui::ComboBox*> werte {ui->cmbWert_0, ui->cmbWert_1, ui->cmbWert_2};
    const QList<CommandButton*> leeren {ui->cmdFilterLeeren_0, ui->cmdFilterLeeren_1, ui->cmdFilterLeeren_2};
    for (int i = 0; i < 3; ++i) {
        connect(spalten[i], &platform::ui::ComboBox::Click, this, [this, i] { wertBoxFüllen(i); });
        connect(werte[i], &platform::ui::ComboBox::KeyPress, this, [this](int& taste) {
            if (taste == 13) {
                taste = 0;
                ÜbersichtAufbauen();
            }
        });
        // The lists are captured by value because they are locals of verbinden, and the handler
        // runs long after it has returned.
        connect(leeren[i], &CommandButton::Click, this, [this, spalten, werte, i] {
            spalten[i]->setListIndex(-1);
            werte[i]->setText(QString());
            ÜbersichtAufbauen();
        });
    }
    connect(ui->grdÜbersicht, &platform::ui::Grid::DblClick, this, [this] { übersichtDoppelklick(); });

    // Clients without a printer; history.
    connect(ui->cmdMandantAnlegen, &CommandButton::Click, this, [this] { mandantAnlegen(false); });
    connect(ui->cmdMandantInaktiv, &CommandButton::Click, this, [this] { MandantInaktivAnlegen(); });
    connect(ui->cmdMandantAlle, &CommandButton::Click, this, [this] {
        // Without a selected entry the button does nothing, not even ask.
        if (ui->lstMandantOhneDrucker->ListIndex() < 0)
            return;
        if (Meldung(QStringLiteral("Sollen für alle Mandanten ohne Drucker <Druck inaktiv> angelegt werden?"),
                Knöpfe::JaNein)
            != Antwort::Ja)
            return;
        const int anzahl = ui->lstMandantOhneDrucker->ListCount();
        for (int i = 0; i < anzahl; ++i) {
            // The loop's bound was taken before the first client was handled; this check keeps the
            // index inside the list if it has become shorter since.
            if (i >= ui->lstMandantOhneDrucker->ListCount())
                break;
            ui->lstMandantOhneDrucker->setListIndex(i);
            MandantInaktivAnlegen();
        }
    });
    connect(
        ui->cmdMandantSchließen, &CommandButton::Click, this, [this] { ui->fraMandantOhneDrucker->setVisible(false); });
    connect(ui->lblHistory, &platform::ui::Label::Click, this, [this] {
        // Centres the history frame across the form at the height of the tabs: with a form 1000
        // wide and a frame 400 wide it starts at 300. The width is read at each click, so a
        // resized form is taken into account.
        ui->fraHistorie->move((width() - ui->fraHistorie->width()) / 2, ui->tabDrucker->y());
    });
    programmbasis::historieVerbinden(this, ui.get(), {QStringLiteral("A"), QStringLiteral("Kennung")});
}

// Lets the base class load first and then lays the frame of clients without a printer over the
// place of fraObjekt, so its position in the form design does not matter.
void frmDialog::Form_Load()
{
    PflegeForm::Form_Load();
    ui->fraMandantOhneDrucker->move(ui->fraObjekt->pos());
}

void frmDialog::ObjektDialogStarten()
{
    platform::ui::Hilfe::setHilfeSeiteDialog(QStringLiteral("Dialoge\\Drucker.htm"));
    D::VerweiseLesen = false;
    ObjektReloadReferenzen();
    // ObjektLesen and ObjektSchreiben both call this one object, so it has to exist before a
    // record is read or written.
    D::DialogObjekt = D::ServerObjektErzeugen(QStringLiteral("Drucker"));
}

// Reads the server's printers and the clients anew and rebuilds both target lists and the client
// box. Selections and entries added with the marker are lost, so a displayed record must be read
// again afterwards.
void frmDialog::ObjektReloadReferenzen()
{
    // Emptied before the call: if the server cannot be asked, the error is reported and the form
    // goes on with the special targets alone, not with an outdated printer list.
    m_serverDrucker.clear();
    try {
        const Variant liste = platform::automation::callMethod(D::Sitzung, QStringLiteral("PrinterListeServer"));
        // Starts at 1 even if the array begins at 0, and drops empty names.
        if (liste.isArray())
            for (qint32 i = std::max(liste.asArray().lowerBound(), 1); i <= liste.asArray().upperBound(); ++i)
                if (!text(liste.asArray().at(i)).isEmpty())
                    m_serverDrucker << text(liste.asArray().at(i));
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Druckerliste des Servers lesen"));
    }
    ui->lstDeviceNameServer->Clear();
    // The special targets come first, so index 0 is "<Standard Drucker>", the preselection here
    // and in ObjektInitialisieren.
    for (const QString& z : drucker::SonderZiele() + m_serverDrucker)
        ui->lstDeviceNameServer->AddItem(z);
    ui->lstDeviceNameClient->Clear();
    // The second list holds real printers and no special targets; index -1 stands for "no second
    // printer".
    for (const QString& z : m_serverDrucker)
        ui->lstDeviceNameClient->AddItem(z);
    ui->lstDeviceNameServer->setListIndex(0);
    ui->lstDeviceNameClient->setListIndex(-1);
    // The client box: clients, then providers that are no client.
    const bool kk = D::KonfigWert(QStringLiteral("NutzerBereich")).toUpper() == QLatin1String("KK");
    ui->cmbKrankenhaus->Clear();
    ui->cmbKrankenhaus->AddItem(KeineAuswahl);
    // Collects the IKs already listed, so that a provider who is also a client does not appear
    // twice.
    QStringList iks;
    for (const auto& z :
        lesen(kk ? QStringLiteral("Krankenkasse") : QStringLiteral("Krankenhaus"), {"Name", "IK"}, {})) {
        iks << text(z[1]);
        // The IK must stand at the beginning: ObjektLesen and ObjektSchreiben take the first nine
        // characters of the entry as the IK, so "123456789; Nordklinik" gives 123456789.
        ui->cmbKrankenhaus->AddItem(text(z[1]) + QStringLiteral("; ") + text(z[0]));
    }
    for (const auto& z : lesen(QStringLiteral("Leistungserbringer"), {"Name", "IK"}, {}))
        if (!iks.contains(text(z[1])))
            ui->cmbKrankenhaus->AddItem(
                text(z[1]) + QStringLiteral("; ") + text(z[0]) + QStringLiteral("  (Leistungserbringer)"));
}

// Fills the condition boxes afresh from the server at each ObjektInitialisieren, so entries
// created in the meantime appear. The client box is not refilled here, just set back to its first
// entry.
void frmDialog::bedingungslistenFüllen()
{
    ui->cmbGesetzesVorlage->Clear();
    ui->cmbGesetzesVorlage->AddItem(KeineAuswahl);
    // These texts are data, not just captions: ObjektSchreiben sends the chosen one as
    // GesetzesVorlage and ObjektLesen looks for the stored one by exact comparison. A changed
    // spelling would no longer match stored records.
    for (const char* g : {"§301 Abs 1 SGB V",
             "§301 Abs 4 SGB V",
             "§302 SGB V",
             "§105 SGB XI",
             "Statistik BPflV",
             "PKV 301",
             "§300 SGB V",
             "§295 SGB V",
             "§301 Abs 4 SGB V XML",
             "EDIKUR"})
        ui->cmbGesetzesVorlage->AddItem(QString::fromUtf8(g));
    ui->cmbNachrichtenTyp->Clear();
    ui->cmbNachrichtenTyp->AddItem(KeineAuswahl);
    for (const auto& z : lesen(QStringLiteral("NachrichtenTyp"),
             {"Name", "GesetzesVorlage"},
             QStringLiteral("WHERE Nummer > 0 AND GesetzesVorlage > 0 ORDER BY GesetzesVorlage, Name"))) {
        const Variant gv = framework::dialog::DialogStrukturTabellen::GesetzesVorlageHolen(Variant(zahl(z[1])));
        // Element 1 of the table row goes in front of the message type's name, joined by a full
        // stop. If the row or that element is absent, the entry begins with the full stop.
        const QString name = gv.isArray() && gv.asArray().upperBound() >= 1 ? text(gv.asArray().at(1)) : QString();
        ui->cmbNachrichtenTyp->AddItem(name + QLatin1Char('.') + text(z[0]));
    }
    ui->cmbNTV->Clear();
    ui->cmbNTV->AddItem(KeineAuswahl);
    for (const auto& z : lesen(QStringLiteral("NachrichtenTypVariante"), {"Name"}, QStringLiteral("WHERE Nummer > 0")))
        ui->cmbNTV->AddItem(text(z[0]));
    ui->cmbVorsystem->Clear();
    ui->cmbVorsystem->AddItem(KeineAuswahl);
    ui->cmbVorsystem->setItemData(0, 0);
    // Emptied along with the box, so that no code of a removed system stays behind.
    m_vorsystemKennung.clear();
    for (const auto& z :
        lesen(QStringLiteral("Vorsystem"), {"Kennung", "Bezeichnung", "Nummer"}, QStringLiteral("WHERE Nummer > 0"))) {
        ui->cmbVorsystem->AddItem(text(z[0]) + QStringLiteral("; ") + text(z[1]));
        // The number is kept as item data at the position just filled; ObjektSchreiben sends this
        // number and not the visible text.
        ui->cmbVorsystem->setItemData(ui->cmbVorsystem->NewIndex(), zahl(z[2]));
        // The record holds the number, while the box is searched by its code. This map leads from
        // one to the other in ObjektLesen.
        m_vorsystemKennung.insert(QString::number(zahl(z[2])), text(z[0]));
    }
    ui->cmbDauerauftrag->Clear();
    ui->cmbDauerauftrag->AddItem(KeineAuswahl);
    ui->cmbDauerauftrag->setItemData(0, 0);
    // The standing orders are offered to a user who may see them; for anyone else the list holds
    // "<keine Auswahl>" only, and the form clears and fills its other boxes all the same.
    if (programmbasis::SitzungsRecht("BerechtigungTerminAnzeigen"))
        for (const auto& z : lesen(QStringLiteral("Dauerauftrag"),
                 {"Kennung", "Nummer"},
                 QStringLiteral("WHERE Typ = 'DA' AND EXISTS (SELECT * FROM Service WHERE Dauerauftrag.Service = "
                                "Service.Nummer AND Service.DruckerVorgabe = 1) ORDER BY Kennung ASC"))) {
            ui->cmbDauerauftrag->AddItem(text(z[0]));
            // ObjektLesen finds the standing order again by this number, since the entry's text
            // holds the code alone.
            ui->cmbDauerauftrag->setItemData(ui->cmbDauerauftrag->NewIndex(), zahl(z[1]));
        }
    // Entry 0 exists in all six boxes at this point, so a cleared form starts without any
    // condition.
    for (platform::ui::ComboBox* box : {ui->cmbKrankenhaus,
             ui->cmbGesetzesVorlage,
             ui->cmbNachrichtenTyp,
             ui->cmbNTV,
             ui->cmbVorsystem,
             ui->cmbDauerauftrag})
        box->setListIndex(0);
}

// The text ends without a full stop or blank, so that a continuation can follow; " zum Löschen
// ausgewählt." in the constructor brings its own leading blank.
QString frmDialog::meldungsKopf() const
{
    return QStringLiteral("Sie haben den Drucker ") + ui->txtBezeichnung->Text() + CRLF
        + QStringLiteral("mit der Druckerkennung ") + ui->txtKennung->Text();
}

// Brings the form to the state of an empty record: history, condition lists, fields, then
// everything that depends on the targets and check boxes.
void frmDialog::ObjektInitialisieren()
{
    ui->lstHistorie->Clear();
    for (const QString& e : historie().einträge())
        ui->lstHistorie->AddItem(e);
    ui->fraHistorie->setVisible(false);
    bedingungslistenFüllen();
    for (platform::ui::TextBox* feld : {ui->txtKennung,
             ui->txtNummer,
             ui->txtBezeichnung,
             ui->txtHinweis,
             ui->txtFachabteilung,
             ui->txtPasswort,
             ui->txtPasswortBestätigung,
             ui->txtDeviceNameClient})
        feld->setText(QString());
    ui->lblFachabteilungName->setCaption(QString());
    // With the value read also empty, a new printer without a password passes the check, while a
    // typed password needs its confirmation. A value left over from the previous record could let
    // a password pass unconfirmed.
    m_passwortGelesen.clear();
    ui->lstDeviceNameServer->setListIndex(0);
    ui->lstDeviceNameClient->setListIndex(-1);
    ui->chkSperrKennzeichen->setValue(0);
    // An empty record starts with the exclusion switched on, which also makes the lock box visible
    // and shows the weight as x10.
    ui->chkAbweichungAusschliessen->setValue(1);
    // Called directly, so that captions and visibility fit the new values whether or not setting
    // them raises a click.
    abweichungGeändert();
    zielGeändert();
    const bool kl = D::KonfigWert(QStringLiteral("EinrichtungsTyp")).toUpper() == QLatin1String("KL");
    const bool kk = D::KonfigWert(QStringLiteral("NutzerBereich")).toUpper() == QLatin1String("KK");
    // The setting KK wins over KL: if both apply, the caption is "Krankenkasse".
    ui->lblKrankenhaus->setCaption(kk ? QStringLiteral("Krankenkasse")
            : kl                      ? QStringLiteral("Rehaklinik")
                                      : QStringLiteral("Krankenhaus"));
    // Only a display: the weights are the print services' business.
    QString kennung;
    // A failure here is reported and leaves the user code empty, which hides the weights; the form
    // stays usable.
    try {
        kennung = text(platform::automation::getProperty(D::Sitzung, QStringLiteral("BenutzerKennung")));
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Benutzerkennung lesen"));
    }
    const bool wartung = kennung.toUpper() == QLatin1String("WARTUNG");
    for (platform::ui::Label* l : {ui->lblGewicht_0,
             ui->lblGewicht_1,
             ui->lblGewicht_2,
             ui->lblGewicht_3,
             ui->lblGewicht_4,
             ui->lblGewicht_5,
             ui->lblGewicht_6})
        l->setVisible(wartung);
}

// Adapts captions and the second input to the chosen target. It runs on a click and also after
// ObjektInitialisieren and ObjektLesen have set the selection themselves.
void frmDialog::zielGeändert()
{
    const int i = ui->lstDeviceNameServer->ListIndex();
    const QString ziel = i >= 0 ? ui->lstDeviceNameServer->List(i) : QString();
    // A special target begins with "<" and is no printer name, so the caption stays empty for it.
    ui->lblDeviceNameServer->setCaption(
        ziel.startsWith(QLatin1Char('<')) ? QString() : QStringLiteral("Name im Server"));
    // Everything is first set back to "no second input"; the branches below switch on what their
    // target needs, so nothing of the previous target remains visible.
    ui->lblDeviceNameClient->setCaption(QString());
    ui->lblHinweis->setCaption(QStringLiteral("Hinweis"));
    ui->txtDeviceNameClient->setVisible(false);
    ui->lstDeviceNameClient->setVisible(false);
    // The e-mail and folder branches show the typed field and must agree with
    // drucker::ZielMitEingabe, by which ObjektSchreiben decides between the typed field and the
    // list.
    if (ziel == QLatin1String("<Druck als EMail>")) {
        ui->lblDeviceNameClient->setCaption(QStringLiteral("Adressen"));
        // For this target the remark field takes further addresses, so its caption explains the
        // separators.
        ui->lblHinweis->setCaption(QStringLiteral("weitere Adressen") + CRLF + CRLF + QStringLiteral("Trennzeichen:")
            + CRLF + QStringLiteral("Komma oder Semikolon"));
        ui->txtDeviceNameClient->setVisible(true);
    } else if (ziel == QLatin1String("<Druck aus open Office>")) {
        ui->lblDeviceNameClient->setCaption(QStringLiteral("Name im Server"));
        ui->lstDeviceNameClient->setVisible(true);
    } else if (ziel == QLatin1String("<Ablage in Verzeichnis>")) {
        ui->lblHinweis->setCaption(QStringLiteral("Pfad"));
        ui->txtDeviceNameClient->setVisible(true);
    }
}

// Shows what the exclusion means: x10 instead of x1 as weight, and the lock box. Hiding that box
// does not reset it; ObjektSchreiben sends its value all the same.
void frmDialog::abweichungGeändert()
{
    const bool an = ui->chkAbweichungAusschliessen->Value() == 1;
    ui->lblGewicht_1->setCaption(drucker::VerfahrenGewicht(an));
    ui->chkSperrKennzeichen->setVisible(an);
}

void frmDialog::fachabteilungGeändert()
{
    const QString schlüssel = ui->txtFachabteilung->Text();
    // A key has four characters, so the server is not asked while the user is still typing the
    // first three.
    if (schlüssel.size() != 4)
        return;
    const auto definition = D::ServerObjektErzeugen(QStringLiteral("KatalogDefinition"));
    // Two steps: the catalogue's number is looked up by its code, then the entry by that number
    // and the key. An unset answer counts as catalogue 0.
    const qint32 katalog = zahl(platform::automation::callMethod(definition,
        QStringLiteral("FeldLesen"),
        {Variant(QStringLiteral("Nummer")), Variant(QStringLiteral("WHERE Kennung = 'KTS_ALLE_Fachabteilung'"))}));
    const auto eintrag = D::ServerObjektErzeugen(QStringLiteral("KatalogEintrag"));
    // The typed key enters the condition through SQLText as a text literal, while the catalogue
    // number is a plain number.
    ui->lblFachabteilungName->setCaption(text(platform::automation::callMethod(eintrag,
        QStringLiteral("FeldLesen"),
        {Variant(QStringLiteral("Bezeichnung")),
            Variant(QStringLiteral("WHERE KatalogNummer = ") + QString::number(katalog)
                + QStringLiteral(" AND Schlüssel = ") + D::SQLText(schlüssel))})));
}

// Text fields are locked, lists and check boxes disabled. Whoever adds an input to the form has to
// enter it in one of the two lists, or it stays editable in a locked record.
void frmDialog::sperren(bool gesperrt)
{
    for (platform::ui::TextBox* feld : {ui->txtKennung,
             ui->txtNummer,
             ui->txtBezeichnung,
             ui->txtHinweis,
             ui->txtFachabteilung,
             ui->txtPasswort,
             ui->txtDeviceNameClient})
        feld->setLocked(gesperrt);
    for (QWidget* w : QList<QWidget*> {ui->lstDeviceNameServer,
             ui->lstDeviceNameClient,
             ui->cmbKrankenhaus,
             ui->cmbGesetzesVorlage,
             ui->cmbNachrichtenTyp,
             ui->cmbNTV,
             ui->cmbVorsystem,
             ui->cmbDauerauftrag,
             ui->chkAbweichungAusschliessen,
             ui->chkSperrKennzeichen})
        w->setEnabled(!gesperrt);
    // The confirmation matters when a password is changed, so it is hidden while the record cannot
    // be edited.
    ui->txtPasswortBestätigung->setVisible(!gesperrt);
}

// Reads the record by named arguments: each name goes out with an empty value marked for return,
// and after the call the same arguments hold the answers.
void frmDialog::ObjektLesen()
{
    platform::automation::Args args;
    for (const char* f : {"Nummer",
             "Kennung",
             "Bezeichnung",
             "SperrKennzeichen",
             "DeviceNameServer",
             "DeviceNameClient",
             "Hinweis",
             "Fachabteilung",
             "IKKH",
             "GesetzesVorlage",
             "NTV",
             "Vorsystem",
             "Dauerauftrag",
             "NachrichtenTyp",
             "AbweichungAusschliessen",
             "Passwort"})
        args.name(QString::fromUtf8(f), Variant(), true);
    platform::automation::invoke(
        D::DialogObjekt, QStringLiteral("DruckerLesen"), platform::automation::InvokeKind::Method, args);
    // Looking the answers up by name makes their order irrelevant; a name that is absent yields an
    // empty value, which zahl turns into 0.
    QMap<QString, Variant> w;
    for (const platform::automation::NamedArgument& n : args.named)
        w.insert(n.name, n.value);
    ui->txtNummer->setText(text(w.value(QStringLiteral("Nummer"))));
    ui->txtKennung->setText(text(w.value(QStringLiteral("Kennung"))).trimmed().toUpper());
    ui->txtBezeichnung->setText(text(w.value(QStringLiteral("Bezeichnung"))));
    // The older name "<Pdf aus open Office ablegen>" is selected as "<Ablage in Verzeichnis>", and
    // the next save then writes the name shown.
    zielWählen(ui->lstDeviceNameServer, drucker::ZielAnzeige(text(w.value(QStringLiteral("DeviceNameServer")))));
    const QString zweites = text(w.value(QStringLiteral("DeviceNameClient")));
    // The second target goes into the list and into the text field, because the server target
    // decides which of them is shown. An e-mail address thus also gets an entry with the marker in
    // the list, which is hidden for that target.
    zielWählen(ui->lstDeviceNameClient, zweites);
    ui->txtDeviceNameClient->setText(zweites);
    // Has to follow the selection of the server target, from which it derives captions and
    // visibility.
    zielGeändert();
    QStringList zeilen;
    const Variant hinweis = w.value(QStringLiteral("Hinweis"));
    // The remark comes as an array with its lines from index 1; any other answer leaves the field
    // empty.
    if (hinweis.isArray())
        for (qint32 i = std::max(hinweis.asArray().lowerBound(), 1); i <= hinweis.asArray().upperBound(); ++i)
            zeilen << text(hinweis.asArray().at(i));
    ui->txtHinweis->setText(zeilen.join(CRLF));
    ui->chkSperrKennzeichen->setValue(
        platform::automation::toBoolean(w.value(QStringLiteral("SperrKennzeichen"), Variant(false))) ? 1 : 0);
    ui->chkAbweichungAusschliessen->setValue(
        platform::automation::toBoolean(w.value(QStringLiteral("AbweichungAusschliessen"), Variant(false))) ? 1 : 0);
    abweichungGeändert();
    ui->txtFachabteilung->setText(text(w.value(QStringLiteral("Fachabteilung"))));
    // The server answers only whether a password is stored; that marker is kept as read.
    m_passwortGelesen = text(w.value(QStringLiteral("Passwort")));
    ui->txtPasswort->setText(m_passwortGelesen);
    // Left empty on purpose: as long as the password field still equals the value read, no
    // confirmation is needed.
    ui->txtPasswortBestätigung->setText(QString());
    const QString ik = text(w.value(QStringLiteral("IKKH")));
    ui->cmbKrankenhaus->setListIndex(0);
    // An empty IK keeps entry 0. The search starts at 1, since "<keine Auswahl>" has no IK.
    if (!ik.isEmpty())
        for (int i = 1; i < ui->cmbKrankenhaus->ListCount(); ++i)
            if (ui->cmbKrankenhaus->List(i).left(9) == ik) {
                ui->cmbKrankenhaus->setListIndex(i);
                break;
            }
    textWählen(ui->cmbGesetzesVorlage, text(w.value(QStringLiteral("GesetzesVorlage"))));
    textWählen(ui->cmbNachrichtenTyp, text(w.value(QStringLiteral("NachrichtenTyp"))));
    textWählen(ui->cmbNTV, text(w.value(QStringLiteral("NTV"))));
    const qint32 vorsystem = zahl(w.value(QStringLiteral("Vorsystem")));
    if (vorsystem > 0)
        D::ComboSchlüsselAuswählen(ui->cmbVorsystem, m_vorsystemKennung.value(QString::number(vorsystem)));
    else
        ui->cmbVorsystem->setListIndex(0);
    const qint32 auftrag = zahl(w.value(QStringLiteral("Dauerauftrag")));
    ui->cmbDauerauftrag->setListIndex(0);
    // Entry 0 carries the number 0 and is already selected, so the search for the standing order
    // starts at 1.
    for (int i = 1; i < ui->cmbDauerauftrag->ListCount(); ++i)
        if (ui->cmbDauerauftrag->ItemData(i) == auftrag) {
            ui->cmbDauerauftrag->setListIndex(i);
            break;
        }
    // The history takes the text of the selection box, so a record read without a selected entry
    // adds nothing.
    if (ui->comKennung->ListIndex() >= 0)
        historieErgänzen(ui->comKennung->List(ui->comKennung->ListIndex()));
}

// Sends all the editable fields in one call, whether the record is new or changed; the flag is not
// used. Nummer is read but not sent.
void frmDialog::ObjektSchreiben(bool)
{
    const int ziel = ui->lstDeviceNameServer->ListIndex();
    // "LASER1  <Drucker unbekannt>" goes out as LASER1, so the marker never reaches the server
    // here.
    const QString server = ziel >= 0 ? drucker::OhneMarke(ui->lstDeviceNameServer->List(ziel)) : QString();
    const int zweites = ui->lstDeviceNameClient->ListIndex();
    // A target with typed input takes the text field, any other one the selection of the list;
    // without a selection an empty text is sent.
    const QString client = drucker::ZielMitEingabe(server)
        ? ui->txtDeviceNameClient->Text()
        : (zweites >= 0 ? drucker::OhneMarke(ui->lstDeviceNameClient->List(zweites)) : QString());
    QStringList zeilen = ui->txtHinweis->Text().split(CRLF);
    // Splitting leaves an empty last element after a final line break, and also for an empty
    // field. "a", break, "b", break becomes two lines, and an empty field becomes none.
    if (!zeilen.isEmpty() && zeilen.last().isEmpty())
        zeilen.removeLast();
    // Index 0 stays unused, as ObjektLesen expects: two lines give the bounds 0 to 2, with the
    // text at 1 and 2.
    SafeArray hinweis(0, qint32(zeilen.size()));
    for (qsizetype i = 0; i < zeilen.size(); ++i)
        hinweis(qint32(i + 1)) = Variant(zeilen[i]);
    // Index 0 is "<keine Auswahl>" and -1 no selection; both are sent as an empty text, never as
    // the words of the entry.
    auto boxText = [](const platform::ui::ComboBox* box) {
        return box->ListIndex() > 0 ? box->List(box->ListIndex()) : QString();
    };
    // The counterpart for boxes whose record field is a number: no choice becomes 0.
    auto boxNummer = [](const platform::ui::ComboBox* box) {
        return box->ListIndex() > 0 ? box->ItemData(box->ListIndex()) : qint32(0);
    };
    platform::automation::Args args;
    // The names must match those requested in ObjektLesen. An untouched password goes back as the
    // marker that was read.
    args.name(QStringLiteral("Kennung"), Variant(ui->txtKennung->Text().trimmed().toUpper()))
        .name(QStringLiteral("Bezeichnung"), Variant(ui->txtBezeichnung->Text()))
        .name(QStringLiteral("SperrKennzeichen"), Variant(ui->chkSperrKennzeichen->Value() == 1))
        .name(QStringLiteral("DeviceNameServer"), Variant(server))
        .name(QStringLiteral("DeviceNameClient"), Variant(client))
        .name(QStringLiteral("Hinweis"), Variant(hinweis))
        .name(QStringLiteral("Fachabteilung"), Variant(ui->txtFachabteilung->Text().trimmed()))
        .name(QStringLiteral("IKKH"), Variant(boxText(ui->cmbKrankenhaus).left(9)))
        .name(QStringLiteral("GesetzesVorlage"), Variant(boxText(ui->cmbGesetzesVorlage)))
        .name(QStringLiteral("NTV"), Variant(boxText(ui->cmbNTV)))
        .name(QStringLiteral("Vorsystem"), Variant(boxNummer(ui->cmbVorsystem)))
        .name(QStringLiteral("Dauerauftrag"), Variant(boxNummer(ui->cmbDauerauftrag)))
        .name(QStringLiteral("NachrichtenTyp"), Variant(boxText(ui->cmbNachrichtenTyp)))
        .name(QStringLiteral("AbweichungAusschliessen"), Variant(ui->chkAbweichungAusschliessen->Value() == 1))
        .name(QStringLiteral("Passwort"), Variant(ui->txtPasswort->Text()));
    platform::automation::invoke(
        D::DialogObjekt, QStringLiteral("DruckerSchreiben"), platform::automation::InvokeKind::Method, args);
}

// Stops at the first rule that fails, shows its message and returns false. The checks on the
// fields come before the query for a duplicate code, so an incomplete record causes no such query.
bool frmDialog::ObjektPrüfen()
{
    // Trimmed and in upper case just as ObjektSchreiben sends it, so the code checked is the code
    // stored.
    const QString kennung = ui->txtKennung->Text().trimmed().toUpper();
    if (kennung.isEmpty()) {
        prüfMeldung(QStringLiteral("Die Druckerkennung muß gefüllt sein!"));
        return false;
    }
    if (ui->txtBezeichnung->Text().trimmed().isEmpty()) {
        prüfMeldung(QStringLiteral("Der Bezeichnung muß gefüllt sein!"));
        return false;
    }
    // Compares with the value kept by ObjektLesen; after ObjektInitialisieren that value is empty.
    if (!drucker::PasswortGültig(ui->txtPasswort->Text(), m_passwortGelesen, ui->txtPasswortBestätigung->Text())) {
        prüfMeldung(QStringLiteral("Das Passwort und die Bestätigung sind nicht indentisch!"),
            QStringLiteral("Passwort Änderung"));
        return false;
    }
    const bool bearbeiten = V::Bearbeitungsmodus == V::Anlegen || V::Bearbeitungsmodus == V::Ändern;
    if (bearbeiten && ui->comKennung->ListCount() > 0) {
        const int gewählt = ui->comKennung->ListIndex();
        // The code is the part before the first semicolon: "P1; Empfang" gives P1. Without a
        // selection it is empty, so the duplicate check runs for any code.
        const QString bisher = gewählt >= 0
            ? ui->comKennung->List(gewählt).section(QLatin1Char(';'), 0, 0).trimmed().toUpper()
            : QString();
        // An unchanged code is left out, because the query would find the record's own row and
        // report it as already taken.
        if (V::Bearbeitungsmodus == V::Anlegen || kennung != bisher) {
            const auto objekt = D::ServerObjektErzeugen(QStringLiteral("Drucker"));
            // The query runs on an object of its own, so the record being edited in
            // D::DialogObjekt stays as it is.
            platform::automation::callMethod(objekt,
                QStringLiteral("OpenRecordSet"),
                {Variant(QStringLiteral("Kennung = ") + D::SQLText(kennung)), Variant::missing(), Variant(true)});
            if (zahl(platform::automation::getProperty(objekt, QStringLiteral("RowCount"))) > 0) {
                prüfMeldung(QStringLiteral("Die neu gewählte Kennung ist schon vergeben. ") + CRLF
                    + QStringLiteral("Bitte wählen Sie eine andere Kennung."));
                return false;
            }
        }
    }
    // The right to change is checked for all records, whatever the editing mode.
    if (!programmbasis::SitzungsRecht("BerechtigungKatalogÄndern")) {
        prüfMeldung(QStringLiteral("Sie haben keine Berechtigung, Drucker anzulegen oder zu ändern."));
        return false;
    }
    return true;
}

void frmDialog::setAppIni(const platform::automation::Variant& wert)
{
    // The history is emptied before the base class receives the stored value, so present entries
    // do not mix with stored ones. A value that is no array leaves the history as it is.
    if (wert.isArray())
        historie().leeren();
    PflegeForm::setAppIni(wert);
}
