// SPDX-License-Identifier: GPL-3.0-or-later
// The frame of the insurer case dialog: start with its parameters and the user's rights, the
// insurer, client and case lists, the search, menus, toolbar and the user settings.
#include "dialogs/hospital/fall_krankenkasse/frm_dialog.h"

#include "ui_frm_dialog.h"

#include "dialogs/hospital/fall_krankenkasse/frm_dialog_p.h"
#include "dialogs/hospital/fall_krankenkasse/kassenfall_regeln.h"
#include "dialogs/shared/programmbasis/sitzung.h"
#include "dialogs/shared/programmbasis/standard_verbindungen.h"
#include "framework/dialog/beschaeftigt.h"
#include "framework/dialog/dialog_aufrufen.h"
#include "framework/dialog/dialog_start.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/frm_info.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "platform/automation/automation_error.h"
#include "platform/ui/aktion_verbinden.h"
#include "platform/ui/hilfe.h"
#include "platform/ui/key_codes.h"

#include <QDate>
#include <QScopedValueRollback>

#include <algorithm>

namespace fallkk
{

namespace
{

// Gives the day that many days before today in the same dd.MM.yyyy form that the date checks of
// this form parse; datumVor(7) is the day one week ago.
QString datumVor(int tage)
{
    return QDate::currentDate().addDays(-tage).toString(QStringLiteral("dd.MM.yyyy"));
}

} // namespace

frmDialog::frmDialog(QWidget* parent)
    : Form(parent)
    , ui(std::make_unique<Ui::frmDialog>())
{
    // Has to come first: the connection methods below reach through ui to widgets that exist only
    // after this call.
    ui->setupUi(this);
    // The size laid down in the form's design becomes the lower limit, so the window can grow but
    // not shrink below it.
    setMinimumSize(size());
    verbinden();
    fallVerbinden();
    nachrichtenVerbinden();
    auswahlVerbinden();
}

// Defined here and not in the header, because the header only forward-declares Ui::frmDialog and
// the unique_ptr needs the complete type to delete it.
frmDialog::~frmDialog() = default;

// Maps the configured type to the word for the house: "KH" gives "Krankenhaus", "KL" gives
// "Klinik". Any other value, also a missing one that reads as empty, gives an empty text, so
// callers must cope with that.
QString frmDialog::einrichtung() const
{
    const QString typ = D::KonfigWert(QStringLiteral("EinrichtungsTyp"));
    return typ == QLatin1String("KH") ? QStringLiteral("Krankenhaus")
        : typ == QLatin1String("KL")  ? QStringLiteral("Klinik")
                                      : QString();
}

void frmDialog::verbinden()
{
    using platform::ui::CommandButton;
    using platform::ui::TextBox;
    connect(ui->ToolObjekt, &platform::ui::Toolbar::ButtonClick, this, [this](platform::ui::ToolbarButton* knopf) {
        // Index -1 means that nothing is selected and stops the button here. The entry for all
        // insurers has index 0 and passes.
        if (ui->comKrankenkasse->ListIndex() < 0) {
            Meldung(QStringLiteral("Sie haben keine Krankenkasse ausgewählt!"));
            return;
        }
        V::AktionNachSchlüssel(knopf->Key());
        // The list of hospital cases is loaded late: ObjektReloadReferenzen fills it only in
        // create mode, so switching to that mode from the toolbar fetches it here. A list that
        // already has entries is kept.
        if (knopf->Key() == QLatin1String("Anlegen") && ui->comFallNrKH->ListCount() == 0) {
            D::Beschäftigt beschäftigt;
            ComFallNrKHFüllen();
        }
    });
    connect(ui->cmdNeu, &CommandButton::Click, this, [this] {
        D::BeschäftigtAnzeigen(true);
        V::AktionAusführen();
        // Reworking the list clears it and with it the selection. That is accepted while nothing
        // or the first entry is chosen; a later entry the user picked is left alone.
        if (ui->comKennung->ListIndex() <= 0)
            KennungListeAufbereiten();
        D::BeschäftigtAnzeigen(false);
    });
    connect(ui->cmdSchließen, &CommandButton::Click, this, [] { V::DialogSchließen(); });
    connect(ui->cmdHilfe, &CommandButton::Click, this, [] { V::HilfeAnzeigen(); });
    connect(ui->cmdWartungseintrag, &CommandButton::Click, this, [] {
        D::DialogAufrufen(QStringLiteral("Wartungseintrag"), 0, QStringLiteral("Fall-Krankenkasse"));
    });
    platform::ui::AktionVerbinden(ui->mnuObjektAnlegen, this, [this] {
        V::ModusAnlegenSetzen();
        // Same late loading as for the toolbar button, for the way through the menu.
        if (ui->comFallNrKH->ListCount() == 0)
            ComFallNrKHFüllen();
    });
    programmbasis::objektMenüVerbinden(this, ui.get());
    platform::ui::AktionVerbinden(ui->mnuBeenden, this, [] { V::DialogSchließen(); });
    platform::ui::AktionVerbinden(ui->mnuFelderLöschen, this, [] { V::FelderLeeren(); });
    platform::ui::AktionVerbinden(ui->mnuBearbeitenRückgängig, this, [] { V::ÄnderungenVerwerfen(); });
    platform::ui::AktionVerbinden(ui->mnuAnleitung, this, [] { V::HilfeAnzeigen(); });
    platform::ui::AktionVerbinden(ui->mnuInfo, this, [] { V::InfoAnzeigen(); });

    // The lists and the search.
    connect(ui->comKrankenkasse, &platform::ui::ComboBox::Click, this, [this] { comKrankenkasse_Click(); });
    connect(ui->cmdKrankenkasseSuchen, &CommandButton::Click, this, [this] {
        if (gbBereit)
            KrankenkasseSuchen();
    });
    connect(ui->txtKrankenkasseSuchen, &TextBox::KeyPress, this, [this](int& taste) {
        if (taste == platform::ui::KeyCode::Return)
            KrankenkasseSuchen();
    });
    connect(ui->txtKrankenkasseSuchen, &TextBox::GotFocus, this, [this] {
        // Selects the whole old search text on entry, so that typing replaces it.
        ui->txtKrankenkasseSuchen->setSelStart(0);
        ui->txtKrankenkasseSuchen->setSelLength(int(ui->txtKrankenkasseSuchen->Text().size()));
    });
    connect(ui->comKennung, &platform::ui::ComboBox::Click, this, [this] { comKennung_Click(); });
    connect(ui->cmdSuchen, &CommandButton::Click, this, [this] { cmdSuchen_Click(); });
    for (TextBox* t : {ui->txtVorgabeName, ui->txtVorgabeVorname, ui->txtVorgabeFallNummer})
        connect(t, &TextBox::KeyPress, this, [this](int& taste) {
            if (taste == platform::ui::KeyCode::Return)
                cmdSuchen_Click();
        });
    // Return starts the search from the date field only once the text is a complete, valid day;
    // with a half-typed date the key does nothing here.
    connect(ui->txtVorgabeAufnahmeDatum, &TextBox::KeyPress, this, [this](int& taste) {
        if (taste == platform::ui::KeyCode::Return
            && QDate::fromString(ui->txtVorgabeAufnahmeDatum->Text().trimmed(), QStringLiteral("dd.MM.yyyy")).isValid())
            cmdSuchen_Click();
    });
    connect(ui->cmdSelektionLöschen, &CommandButton::Click, this, [this] {
        for (TextBox* t : {ui->txtVorgabe,
                 ui->txtVorgabeVorname,
                 ui->txtVorgabeName,
                 ui->txtVorgabeFallNummer,
                 ui->txtVorgabeAufnahmeDatum})
            t->setText(QString());
    });
    connect(
        ui->lblVorgabeAufnahmedatum, &platform::ui::Label::Click, this, [this] { lblVorgabeAufnahmedatum_Click(); });
    // Keeps the text in upper case while it is typed. Setting the text changes the field again,
    // and the comparison with its own upper-case form ends that second round.
    connect(ui->txtKennung, &TextBox::Change, this, [this] {
        const QString t = ui->txtKennung->Text();
        if (t == t.toUpper())
            return;
        // The caret is remembered because replacing the text would move it away from where the
        // user is typing.
        const int stelle = ui->txtKennung->SelStart();
        ui->txtKennung->setText(t.toUpper());
        ui->txtKennung->setSelStart(stelle);
    });
    // Nothing happens on the click itself: AppIni reads the check mark of this entry when the
    // settings are asked for.
    platform::ui::AktionVerbinden(ui->mnuEinstellungSpeichern, this, [] {});
}

void frmDialog::Form_Load()
{
    ui->sstObjekt->setCurrentIndex(0);
    // Default condition of the last three weeks. It has to stand before DialogLaden, since
    // ObjektDialogStarten and ObjektReloadReferenzen replace it when the start parameter names a
    // case.
    ui->txtVorgabe->setText(QStringLiteral("Aufnahmedatum >= \"") + datumVor(21) + QLatin1Char('"'));
    // If loading fails, the rest is skipped, as it relies on filled lists and on the start
    // parameters.
    if (!V::DialogLaden(*this))
        return;
    rechteAnwenden();
    if (!gCommandIK.isEmpty()) {
        if (ui->comKrankenkasse->ListCount() == 0)
            Meldung(QStringLiteral("Diesen Fall-KK können Sie nicht pflegen!"),
                Knöpfe::Ausrufezeichen,
                QStringLiteral("Fall-Krankenkasse pflegen"));
        else {
            // While this guard lives, comKrankenkasse_Click treats entry 0 as a request to select
            // the insurer held in gFallKK_IKKK. The old value returns at the end of the block, so
            // later clicks by the user keep their usual meaning.
            const QScopedValueRollback kasseDesFalls(m_kasseDesFalls, true);
            // comKrankenkasseFüllen has already left the list on entry 0. Going to -1 first makes
            // the next line a real change of selection; the click handler ignores the -1.
            ui->comKrankenkasse->setListIndex(-1);
            ui->comKrankenkasse->setListIndex(0);
        }
    }
    // A single case needs no choice and is opened at once. With several cases the user has to pick
    // one.
    if (ui->comKennung->ListCount() == 1 && ui->comKennung->ListIndex() < 0) {
        ui->comKennung->setListIndex(0);
        comKennung_Click();
    }
    if (gCommandNummer > 0)
        for (int i = 0; i < ui->cmbMandanten->ListCount(); ++i)
            if (!ui->txtIKKH->Text().isEmpty() && ui->cmbMandanten->List(i).contains(ui->txtIKKH->Text())) {
                ui->cmbMandanten->setListIndex(i);
                break;
            }
    NachrichtenTypenFüllen();
}

void frmDialog::Form_Activate()
{
    try {
        // This catch deals with a failing read of the user's settings. Values that cannot be
        // converted are caught inside setAppIni. In both cases the dialog stays open and the
        // status bar tells the user.
        setAppIni(platform::automation::getProperty(
            D::Sitzung, QStringLiteral("BenutzerEinstellung"), {Variant(D::ProgrammName)}));
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Benutzer-Einstellungen laden"));
        ui->StatusBar->Panels(1)->setText(QStringLiteral("Benutzer-Einstellungen konnten nicht geladen werden!"));
    }
}

void frmDialog::Form_QueryUnload(int& cancel, int)
{
    // DialogEntladen reports through a 16-bit value while the form event uses an int, hence the
    // copy. It starts at 0, which lets the window close unless the call sets something else.
    qint16 abbrechen = 0;
    V::DialogEntladen(abbrechen);
    cancel = abbrechen;
}

// Takes away the controls for changing data from users without the right. The method only hides
// and never shows anything again, so it is meant for one pass after loading.
void frmDialog::rechteAnwenden()
{
    if (programmbasis::SitzungsRecht("BerechtigungNachrichtÄndern"))
        return;
    for (QAction* a : {ui->mnuObjektÄndern, ui->mnuObjektLöschen, ui->mnuObjektAnlegen})
        a->setVisible(false);
    // Toolbar positions 1, 3 to 6, 8, 9 and 11 to 14.
    for (int position : {1, 3, 4, 5, 6, 8, 9, 11, 12, 13, 14})
        if (auto* knopf = ui->ToolObjekt->Buttons(position))
            knopf->setVisible(false);
    ui->cmdNachrichtNeu->setVisible(false);
    ui->comNachrichtTyp->setVisible(false);
}

// Prepares the form's data sources. The order matters: the start parameters come first because
// ObjektReloadReferenzen reads gCommandNummer, and the server objects must exist before it because
// comKrankenkasseFüllen calls oKrankenkasse.
void frmDialog::ObjektDialogStarten()
{
    const StartVorgabe start = StartParameterLesen(D::StartParameter);
    gCommandIK = start.ik;
    gCommandNummer = start.nummer;
    // With insurer and case both given, the date condition from Form_Load must go, or an older
    // case would not be found. ObjektReloadReferenzen then writes the condition with the number.
    if (!gCommandIK.isEmpty() && gCommandNummer != 0)
        ui->txtVorgabe->setText(QString());
    platform::ui::Hilfe::setHilfeSeiteDialog(QStringLiteral("Dialoge\\Fall Krankenkasse.htm"));
    D::VerweiseLesen = true;
    oFallKH = D::ServerObjektErzeugen(QStringLiteral("FallKH"));
    oKrankenhaus = D::ServerObjektErzeugen(QStringLiteral("Krankenhaus"));
    oKrankenkasse = D::ServerObjektErzeugen(QStringLiteral("Krankenkasse"));
    oNachricht = D::ServerObjektErzeugen(QStringLiteral("Nachricht"));
    ObjektReloadReferenzen();
    D::DialogObjekt = D::ServerObjektErzeugen(QStringLiteral("FallKK"));
}

// Rebuilds the reference lists. The hospital cases are fetched only in create mode and are
// otherwise left empty until they are needed. A start number of 4711 puts "Nummer = 4711" into the
// condition field; 0 means no case was given and leaves the field as it is.
void frmDialog::ObjektReloadReferenzen()
{
    ui->comFallNrKH->Clear();
    if (V::Bearbeitungsmodus == V::Anlegen)
        ComFallNrKHFüllen();
    // The case of the start parameter is searched by its number only, never by the raw text.
    if (gCommandNummer != 0)
        ui->txtVorgabe->setText(QStringLiteral("Nummer = ") + QString::number(gCommandNummer));
    comKrankenkasseFüllen();
}

QString frmDialog::ObjektVorgabeUnsichtbar()
{
    // Built from the case number of the start and from the IK that comKrankenkasse_Click keeps in
    // gFallKK_IKKK. A change of insurer therefore takes effect at the next query, and an empty IK
    // stands for all insurers.
    return VersteckteBedingung(gCommandNummer, gFallKK_IKKK);
}

void frmDialog::ListeAuswählbarerObjekteÖffnen(const QString& sVorgabe)
{
    // A blank condition is handed over as a missing argument and not as an empty string. The cases
    // are ordered by FallNrKH, highest first.
    platform::automation::callMethod(D::DialogObjekt,
        QStringLiteral("OpenRecordSet"),
        {sVorgabe.trimmed().isEmpty() ? Variant::missing() : Variant(sVorgabe),
            Variant(QStringLiteral("FallNrKH DESC")),
            Variant(true)});
}

void frmDialog::KeinObjektMeldung()
{
    Meldung(QStringLiteral("Sie haben keinen Fall-KK ausgewählt!"), Knöpfe::Ausrufezeichen);
}

bool frmDialog::ObjektLöschenMeldung()
{
    // No is the default button, so a hasty Return does not delete the case. Only an explicit Yes
    // returns true.
    return Meldung(QStringLiteral("Sie haben den Fall zum Löschen ausgewählt.") + CRLF + QLatin1Char('\n')
                   + QStringLiteral("Wollen Sie diesen Fall wirklich löschen?") + CRLF,
               Knöpfe::JaNein | Knöpfe::ZweiterStandard | Knöpfe::Kritisch,
               QStringLiteral("Fall-Krankenkasse löschen"))
        == Antwort::Ja;
}

bool frmDialog::ObjektNichtSpeichernMeldung()
{
    // True means that the changes may be dropped. No is the default here too, so Return keeps
    // them.
    return Meldung(QStringLiteral("Sie haben den Fall nicht gespeichert.") + CRLF + QLatin1Char('\n')
                   + QStringLiteral("Wollen Sie die Änderungen für diesen Fall verwerfen?"),
               Knöpfe::JaNein | Knöpfe::ZweiterStandard | Knöpfe::Kritisch,
               QStringLiteral("Fall-KK pflegen"))
        == Antwort::Ja;
}

// Rebuilds the insurer list with the entry for all insurers on top and selected. On an error the
// user gets a message, and the list keeps what had been added up to then.
void frmDialog::comKrankenkasseFüllen()
{
    D::Beschäftigt beschäftigt;
    // While gbBereit is false, comKrankenkasse_Click returns at once. Otherwise selecting entry 0
    // below would overwrite gFallKK_IKKK and rework the case list. The old value is put back at
    // the end, also after an error, and not simply set to true, because the form may not be ready
    // yet.
    const bool bereit = gbBereit;
    gbBereit = false;
    ui->comKrankenkasse->Clear();
    try {
        const Variant zeilen = platform::automation::callMethod(oKrankenkasse,
            QStringLiteral("RecordSetLesen"),
            {feldListe({"Nummer", "IK", "Name"}), Variant(QStringLiteral("WHERE TYP = 'KK' OR TYP = ''"))});
        ui->comKrankenkasse->AddItem(QStringLiteral("<alle Krankenkassen>"));
        ui->comKrankenkasse->setItemData(ui->comKrankenkasse->NewIndex(), 0);
        // The insurers in the order of their texts, after the entry for all of them.
        std::vector<std::pair<QString, qint32>> kassen;
        // A result that is no array means no rows; the list then holds only its first entry.
        if (zeilen.isArray())
            for (qint32 i = 1; i <= zeilen.asArray().upperBound(); ++i) {
                // The fields count from 1 in the order asked for: number, IK, name. The text
                // becomes "IK; name", a form that comKrankenkasse_Click relies on when it cuts out
                // the IK.
                const SafeArray& z = zeilen.asArray().at(i).asArray();
                kassen.emplace_back(feldText(z.at(2)) + QStringLiteral("; ") + feldText(z.at(3)),
                    platform::automation::toLong(z.at(1)));
            }
        // Pairs compare by text first, so the insurers end up ordered by IK, then by name, with
        // the number deciding between equal texts.
        std::sort(kassen.begin(), kassen.end());
        for (const auto& [text, nummer] : kassen) {
            ui->comKrankenkasse->AddItem(text);
            ui->comKrankenkasse->setItemData(ui->comKrankenkasse->NewIndex(), nummer);
        }
        ui->comKrankenkasse->setListIndex(0);
        platform::automation::callMethod(oKrankenkasse, QStringLiteral("CloseObject"));
        // The closed object is replaced by a new one, so the next call of this method finds a
        // usable object.
        oKrankenkasse = D::ServerObjektErzeugen(QStringLiteral("Krankenkasse"));
    } catch (const platform::automation::AutomationError& fehler) {
        Meldung(QStringLiteral("Modul:\tFallKK:comKrankenkasseFüllen") + CRLF + QStringLiteral("Fehler:\t")
            + QString::number(fehler.number()) + CRLF + QLatin1Char('\t') + fehler.description());
    }
    gbBereit = bereit;
}

void frmDialog::comKrankenkasse_Click()
{
    // Returns while the list is being filled or searched, and when nothing is selected.
    if (!gbBereit || ui->comKrankenkasse->ListIndex() < 0)
        return;
    // A case that is written needs its insurer, and the start shows the insurer of its case:
    // there "<alle Krankenkassen>" brings back the insurer chosen before. Chosen by the user
    // while searching it stands for every insurer again; it used to bring the last insurer
    // back there too, so it could never be chosen once more.
    const bool bearbeiten = V::Bearbeitungsmodus == V::Anlegen || V::Bearbeitungsmodus == V::Ändern;
    // Has to run before gFallKK_IKKK is set again below, because the previous IK is the key for
    // finding the old entry. gbBereit is off during the selection so that this method does not
    // call itself.
    if (ui->comKrankenkasse->ListIndex() == 0 && (bearbeiten || m_kasseDesFalls)) {
        gbBereit = false;
        D::ComboSchlüsselAuswählen(ui->comKrankenkasse, gFallKK_IKKK);
        gbBereit = true;
    }
    // The entry "<alle Krankenkassen>" names no insurer: no insurer condition then.
    gFallKK_IKKK = ui->comKrankenkasse->ListIndex() <= 0 ? QString() : ui->comKrankenkasse->Text().left(9).trimmed();
    // What the new insurer means depends on the mode. Deleting searches again, creating and
    // changing write the IK into the case, and otherwise the case list and the message types are
    // refreshed. For the text "123456789; Muster" the IK kept is "123456789", the first nine
    // characters.
    switch (V::Bearbeitungsmodus) {
    case V::Löschen:
        V::SucheAusführen();
        break;
    case V::Anlegen:
    case V::Ändern:
        ui->txtIKKK->setText(vorSemikolon(ui->comKrankenkasse->Text()));
        break;
    default:
        // If no search field is filled, a day 13 days back is proposed, so that the next search is
        // limited in time. One filled field is enough to leave the date alone.
        if (ui->txtVorgabeName->Text().isEmpty() && ui->txtVorgabeVorname->Text().isEmpty()
            && ui->txtVorgabeFallNummer->Text().isEmpty() && ui->txtVorgabeAufnahmeDatum->Text().isEmpty())
            ui->txtVorgabeAufnahmeDatum->setText(datumVor(13));
        KennungListeAufbereiten();
        NachrichtenTypenFüllen();
        break;
    }
}

// Goes round the insurer list from the entry after the current one and stops at the first text
// that contains the search text, ignoring case. Calling it again moves to the next hit. An empty
// search text fits every entry and so just steps on.
void frmDialog::KrankenkasseSuchen()
{
    platform::ui::ComboBox* k = ui->comKrankenkasse;
    const QString suche = ui->txtKrankenkasseSuchen->Text().toUpper();
    // Each step changes the selection; with gbBereit off, no step is taken for the user's choice.
    // Only the hit switches it on again and runs comKrankenkasse_Click once.
    gbBereit = false;
    const int start = k->ListIndex();
    std::vector<int> reihe;
    for (int i = start + 1; i < k->ListCount(); ++i)
        reihe.push_back(i);
    // Wraps round to the start. With five entries and entry 2 selected the order is 3, 4, 0, 1, 2,
    // so a search without a hit ends on the insurer it began with.
    if (start > 0)
        for (int i = 0; i <= start; ++i)
            reihe.push_back(i);
    for (int i : reihe) {
        k->setListIndex(i);
        if (k->List(i).toUpper().contains(suche)) {
            gbBereit = true;
            comKrankenkasse_Click();
            return;
        }
    }
    gbBereit = true;
}

// Fills the clients the user may work for, taken from the session's BerechtigungMandant. If that
// yields no condition or no rows, the list stays empty, and cmdSuchen_Click then does not search
// at all.
void frmDialog::MandantenListeFüllen()
{
    ui->cmbMandanten->Clear();
    const auto bedingung = MandantenBedingung(programmbasis::SitzungsText("BerechtigungMandant"));
    if (!bedingung)
        return;
    const Variant zeilen = platform::automation::callMethod(
        oKrankenhaus, QStringLiteral("RecordSetLesen"), {feldListe({"IK", "Name", "Nummer"}), Variant(*bedingung)});
    if (!zeilen.isArray() || zeilen.asArray().upperBound() < 1)
        return;
    for (qint32 i = 1; i <= zeilen.asArray().upperBound(); ++i) {
        const SafeArray& z = zeilen.asArray().at(i).asArray();
        // cmdSuchen_Click takes the IK from the part before "; ", so this form of the text must
        // stay. The number goes into the item data, where the search reads 0 as no client.
        ui->cmbMandanten->AddItem(feldText(z.at(1)) + QStringLiteral("; ") + feldText(z.at(2)));
        ui->cmbMandanten->setItemData(ui->cmbMandanten->NewIndex(), platform::automation::toLong(z.at(3)));
    }
    ui->cmbMandanten->setListIndex(0);
}

void frmDialog::cmdSuchen_Click()
{
    // Cleared before the check, so that no old condition is left standing when the search is not
    // carried out.
    ui->txtVorgabe->setText(QString());
    const int m = ui->cmbMandanten->ListIndex();
    if (m < 0 || ui->cmbMandanten->ItemData(m) == 0)
        return;
    Suchfelder f;
    f.name = ui->txtVorgabeName->Text();
    f.vorname = ui->txtVorgabeVorname->Text();
    f.fallNummer = ui->txtVorgabeFallNummer->Text();
    f.aufnahmeDatum = ui->txtVorgabeAufnahmeDatum->Text();
    // The second argument is the client's IK: "123456789; Haus Nord" gives "123456789".
    const QString bedingung = Suchbedingung(f, ui->cmbMandanten->Text().section(QStringLiteral("; "), 0, 0));
    ui->txtVorgabe->setText(bedingung);
    // The order counts: the search comes first, then its entries in comKennung get their readable
    // texts.
    V::SucheAusführen(Variant(bedingung));
    KennungListeAufbereiten();
}

// Turns the raw entries of the case list into "key; names". It reads every entry, looks up what is
// missing, and then rebuilds the list in reverse order. An empty list is left untouched.
void frmDialog::KennungListeAufbereiten()
{
    platform::ui::ComboBox* k = ui->comKennung;
    if (k->ListCount() == 0)
        return;
    D::Beschäftigt beschäftigt;
    k->setEnabled(false);
    // The loop below selects one entry after the other. Without this flag comKennung_Click would
    // load each of those cases into the form.
    gbListeWirdAufgebaut = true;
    gbListeAufgebaut = true;
    const int anzahl = k->ListCount();
    gvFallNrAusKH.assign(size_t(anzahl), false);
    std::vector<std::pair<QString, qint32>> einträge;
    for (int i = 0; i < anzahl; ++i) {
        k->setListIndex(i);
        const qint32 nummer = k->ItemData(i);
        ListenEintrag e = ListenEintragZerlegen(k->List(i));
        const QString fall = QStringLiteral("WHERE Nummer = ") + D::SQLZahl(nummer);
        // The key comes from the hospital's case in two steps: the insurer case gives FallNr, and
        // that number finds FallNrKH. If case 7 has FallNr 12, the second read asks for "WHERE
        // Nummer = 12". A FallNr that is not numeric, such as a null, is looked up as 0.
        if (e.schlüsselAusFallKH) {
            const Variant fallNr = platform::automation::callMethod(
                D::DialogObjekt, QStringLiteral("FeldLesen"), {Variant(QStringLiteral("FallNr")), Variant(fall)});
            e.schlüssel = feldText(platform::automation::callMethod(oFallKH,
                QStringLiteral("FeldLesen"),
                {Variant(QStringLiteral("FallNrKH")),
                    Variant(QStringLiteral("WHERE Nummer = ")
                        + D::SQLZahl(fallNr.isNumeric() ? platform::automation::toLong(fallNr) : 0))}));
            gvFallNrAusKH[size_t(i)] = true;
        }
        // Entries without usable names get them from the case, as "surname, first name".
        if (e.namenAusFall) {
            const QString name = feldText(platform::automation::callMethod(D::DialogObjekt,
                QStringLiteral("FeldLesen"),
                {Variant(QStringLiteral("NameVersicherter")), Variant(fall)}));
            const QString vorname = feldText(platform::automation::callMethod(D::DialogObjekt,
                QStringLiteral("FeldLesen"),
                {Variant(QStringLiteral("VornameVersicherter")), Variant(fall)}));
            e.namen = name + QStringLiteral(", ") + vorname;
        }
        einträge.emplace_back(e.schlüssel + QStringLiteral("; ") + e.namen, nummer);
    }
    // Cleared only now, because the loop above still reads texts and numbers from the list by
    // position.
    k->Clear();
    // Last to first: entries A, B, C come back as C, B, A. Each number travels with its text, so
    // the item data still names the right case.
    for (auto it = einträge.rbegin(); it != einträge.rend(); ++it) {
        k->AddItem(it->first);
        k->setItemData(k->NewIndex(), it->second);
    }
    // A single entry is selected while the flag is still set, so it is marked but not loaded by
    // this step.
    if (k->ListCount() == 1)
        k->setListIndex(0);
    gbListeWirdAufgebaut = false;
    k->setEnabled(true);
}

void frmDialog::comKennung_Click()
{
    if (gbListeWirdAufgebaut || ui->comKennung->ListIndex() < 0)
        return;
    V::ObjektLaden();
    // Written after loading, so that the field shows the key from the list, which
    // KennungListeAufbereiten may have taken from the hospital's case.
    ui->txtFallNrKH->setText(vorSemikolon(ui->comKennung->Text()));
}

void frmDialog::lblVorgabeAufnahmedatum_Click()
{
    // Without a valid day in the field, the click proposes the last seven days and writes the
    // matching condition. A valid day is kept.
    if (!QDate::fromString(ui->txtVorgabeAufnahmeDatum->Text().trimmed(), QStringLiteral("dd.MM.yyyy")).isValid()) {
        ui->txtVorgabeAufnahmeDatum->setText(datumVor(7));
        ui->txtVorgabe->setText(
            QStringLiteral("Aufnahmedatum >= \"") + ui->txtVorgabeAufnahmeDatum->Text() + QLatin1Char('"'));
    }
    // Once the form is ready, each click also switches the caption between ">" and "=". A caption
    // that is neither becomes ">".
    if (gbBereit)
        ui->lblVorgabeAufnahmedatum->setCaption(
            ui->lblVorgabeAufnahmedatum->Caption() == QLatin1String("Aufnahmedatum >")
                ? QStringLiteral("Aufnahmedatum =")
                : QStringLiteral("Aufnahmedatum >"));
}

// The check mark goes into the second element, index 1, where setAppIni looks for it; the first
// element is left as missing.
Variant frmDialog::AppIni() const
{
    return Variant(SafeArray::of({Variant::missing(), Variant(ui->mnuEinstellungSpeichern->isChecked())}));
}

void frmDialog::setAppIni(const Variant& wert)
{
    try {
        // Thrown into the catch below, so that a wrong kind of value is reported in the same way
        // as an element that cannot be converted.
        if (!wert.isArray())
            throw platform::automation::AutomationError(13, QStringLiteral("Typen unverträglich"), {});
        const SafeArray& a = wert.asArray();
        // An upper bound of 0 means there is no element for the check mark; the menu entry is then
        // disabled.
        if (a.upperBound() == 0) {
            ui->mnuEinstellungSpeichern->setEnabled(false);
            return;
        }
        // An empty element leaves the check mark as it is and does not count as false.
        if (a.upperBound() >= 1 && !feldText(a.at(1)).isEmpty())
            ui->mnuEinstellungSpeichern->setChecked(platform::automation::toBoolean(a.at(1)));
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::UmwandlungMisslungen(fehler, QStringLiteral("Benutzer-Einstellungen lesen"));
        ui->StatusBar->Panels(1)->setText(QStringLiteral("Benutzer-Einstellungen konnten nicht geladen werden!"));
    }
}

} // namespace fallkk
