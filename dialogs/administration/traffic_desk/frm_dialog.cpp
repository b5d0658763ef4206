// SPDX-License-Identifier: GPL-3.0-or-later
// The control centre's main form: start, initialisation, the main-form contract and the user
// settings.
#include "dialogs/administration/traffic_desk/frm_dialog.h"

#include "ui_frm_dialog.h"

#include "dialogs/administration/traffic_desk/frm_dialog_p.h"
#include "dialogs/administration/traffic_desk/server_lesen.h"
#include "dialogs/shared/programmbasis/formular_ereignisse.h"
#include "framework/base/mapping.h"
#include "framework/dialog/dialog_aufrufen.h"
#include "framework/dialog/dialog_start.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/struktur_tabellen.h"
#include "framework/messagelist/nachrichten_zustand.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/mandanten_recht.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/colors.h"
#include "platform/ui/events.h"
#include "platform/ui/hilfe.h"

#include <QMouseEvent>
#include <QRegularExpression>

using namespace TrafficDesk;

// Starts the control centre's main form, fills its lists and caches from the server and moves the
// user's settings in and out. The constructor wires the controls, Form_Load arranges the frames
// and continues only when the dialog could be loaded, and ObjektInitialisieren rebuilds the
// members that the other steps read. AppIni and setAppIni exchange the settings as an array with
// fixed positions; restoring them drives the same handlers as the user's clicks, so the lists must
// be filled before.
frmDialog::frmDialog(QWidget* parent)
    : platform::ui::Form(parent)
    , ui(std::make_unique<Ui::frmDialog>())
{
    ui->setupUi(this);
    setFixedSize(size());
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);
    markierungenErzeugen();
    for (QWidget* w : {static_cast<QWidget*>(ui->lblGestzesVorlage),
             static_cast<QWidget*>(ui->lblRichtung),
             static_cast<QWidget*>(ui->lblTestNachrichten),
             static_cast<QWidget*>(ui->grdNachrichten_0)})
        w->installEventFilter(this);
    // Qt delivers mouse presses inside a scroll area to its viewport, so a filter on the grid
    // alone would miss clicks on the cells.
    ui->grdNachrichten_0->viewport()->installEventFilter(this);
    verbinden();
    verbindenSuche();
    verbindenDateien();
    verbindenAufträge();
}

// Defaulted here, where ui_frm_dialog.h makes Ui::frmDialog a complete type, which the unique_ptr
// needs to delete it.
frmDialog::~frmDialog() = default;

void frmDialog::Form_Load()
{
    // Kept out of sight until the captions and tabs are settled; show() follows further down.
    hide();
    ui->sstDateiInfo->setTab(0);
    // The three frames are laid on the place of the file display, so they share one position
    // whatever their place in the designer.
    const QPoint oben = ui->frmDateiAnzeige->pos();
    for (QWidget* rahmen : {static_cast<QWidget*>(ui->frmInfoKP),
             static_cast<QWidget*>(ui->frmInfoIP),
             static_cast<QWidget*>(ui->frmDateienVersenden)})
        rahmen->move(oben);
    // Centred over the grid: a grid at x 100 with width 600 and a frame of width 200 put the frame
    // at x 300.
    ui->frmNotizDatei->move(
        ui->grdDateien->x() + (ui->grdDateien->width() - ui->frmNotizDatei->width()) / 2, ui->grdDateien->y());
    // On failure the form stays hidden here and the timer for the send jobs is not switched on.
    if (!V::DialogLaden(*this))
        return;
    // Krankenkasse gets its value from the session in ObjektInitialisieren, so this block must not
    // move ahead of the loading.
    if (Krankenkasse) {
        ui->lblKKG->setCaption(QStringLiteral("Krankenhausgruppen"));
        ui->optDateiTyp_1->setCaption(QStringLiteral("KHG"));
        ui->cmdAlleKKGAbgrenzen->setCaption(QStringLiteral("alle KHG abgrenzen"));
        ui->mnuAktiveKKGen->setText(QStringLiteral("nur Krankenhäuser mit aktiven Dauerauftrag abgrenzen"));
        ui->mnuAlleKKGen->setText(QStringLiteral("alle Krankenhäuser abgrenzen"));
        ui->SSTab1->setTabVisible(1, false);
    }
    ui->StatusBar->Panels(1)->setText(QString());
    show();
    // Without the right to plan, the buttons that send or delimit are switched off. This step
    // never switches one on.
    if (!darfPlanen())
        for (QWidget* knopf : {static_cast<QWidget*>(ui->cmdDAVSenden),
                 static_cast<QWidget*>(ui->cmdAlleDAVenSenden),
                 static_cast<QWidget*>(ui->cmdAlleKKGAbgrenzen),
                 static_cast<QWidget*>(ui->cmdKKGAbgrenzen),
                 static_cast<QWidget*>(ui->cmdKHGAbgrenzen),
                 static_cast<QWidget*>(ui->cmdAlleAbgrenzen),
                 static_cast<QWidget*>(ui->cmdVersenden),
                 static_cast<QWidget*>(ui->cmdAlleDateienVersenden),
                 static_cast<QWidget*>(ui->cmdSendeProtokoll)})
            knopf->setEnabled(false);
    // Comes last, so that its ticks find the form loaded, shown and its buttons set by the user's
    // rights.
    ui->tmSendeAufträge->setEnabled(true);
}

void frmDialog::Form_Activate()
{
    programmbasis::BenutzerEinstellungAnwenden(*this, *ui->StatusBar);
}

void frmDialog::Form_Unload(int& cancel)
{
    programmbasis::DialogEntladen(cancel);
}

// Creates the DAV object on which ListeAuswählbarerObjekteÖffnen opens its record set, so it has
// to run before that method.
void frmDialog::ObjektDialogStarten()
{
    platform::ui::Hilfe::setHilfeSeiteDialog(QStringLiteral("Dialoge\\traffic_desk.htm"));
    D::VerweiseLesen = true;
    ObjektReloadReferenzen();
    D::DialogObjekt = D::ServerObjektErzeugen(QStringLiteral("DAV"));
}

// A blank condition is passed as a missing argument, not as an empty text. The second argument
// changes with it: IK with a condition, Kennung without.
void frmDialog::ListeAuswählbarerObjekteÖffnen(const QString& sVorgabe)
{
    const bool mitBedingung = !sVorgabe.trimmed().isEmpty();
    platform::automation::callMethod(D::DialogObjekt,
        QStringLiteral("OpenRecordSet"),
        {mitBedingung ? Variant(sVorgabe) : Variant::missing(),
            Variant(mitBedingung ? QStringLiteral("IK") : QStringLiteral("Kennung")),
            Variant(true)});
}

// Empty, Null, an array and a failed read all end as an empty text; the failure is reported but
// not thrown on. For the rights below this means that a value that cannot be read counts as not
// granted.
QString frmDialog::sitzungsText(const char* name) const
{
    try {
        const Variant v = platform::automation::getProperty(D::Sitzung, QString::fromUtf8(name));
        return v.isEmpty() || v.isNull() || v.isArray() ? QString() : platform::automation::toText(v);
    } catch (const AutomationError& fehler) {
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Sitzungswert lesen"));
        return {};
    }
}

// The session's value is compared as text, and both "Wahr" and "True" count as yes in any letter
// case. Everything else, the empty text included, is a no. The two methods below follow the same
// rule for their rights.
bool frmDialog::darfPlanen() const
{
    return sitzungsText("BerechtigungTerminÄndern").compare(QLatin1String("Wahr"), Qt::CaseInsensitive) == 0
        || sitzungsText("BerechtigungTerminÄndern").compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
}

bool frmDialog::darfTermineSehen() const
{
    const QString t = sitzungsText("BerechtigungTerminAnzeigen");
    return t.compare(QLatin1String("Wahr"), Qt::CaseInsensitive) == 0
        || t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
}

bool frmDialog::darfNachrichtÄndern() const
{
    const QString t = sitzungsText("BerechtigungNachrichtÄndern");
    return t.compare(QLatin1String("Wahr"), Qt::CaseInsensitive) == 0
        || t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
}

// Stores the present sizes and positions under fixed slot numbers, which readers of the list must
// use unchanged; slot 0 is set to 1 and slot 8 stays 0. The values come from the controls as they
// stand, so a call while one is enlarged would keep the enlarged size as the starting one.
void frmDialog::ausgangsmaßeMerken()
{
    Ausgangsmaße = QVector<int>(28, 0);
    Ausgangsmaße[0] = 1;
    Ausgangsmaße[1] = ui->frmDateiAnzeige->Width();
    Ausgangsmaße[2] = ui->frmDateiAnzeige->Left();
    Ausgangsmaße[3] = ui->grdDateien->Width();
    Ausgangsmaße[4] = ui->sstDateiInfo->Height();
    Ausgangsmaße[5] = ui->sstDateiInfo->Width();
    Ausgangsmaße[6] = ui->sstDateiInfo->Left();
    Ausgangsmaße[7] = ui->sstDateiInfo->Top();
    Ausgangsmaße[9] = ui->txtDateiVorschau->Width();
    Ausgangsmaße[10] = ui->txtDateiVorschau->Left();
    Ausgangsmaße[11] = ui->txtDateiVorschau->Height();
    Ausgangsmaße[12] = ui->lstProtokoll->Width();
    Ausgangsmaße[13] = ui->lstProtokoll->Height();
    Ausgangsmaße[14] = ui->lstProtokoll->Left();
    Ausgangsmaße[15] = ui->cmdVergrößern_1->Top();
    Ausgangsmaße[16] = ui->cmdVergrößern_3->Top();
    Ausgangsmaße[17] = ui->cmdVergrößern_4->Top();
    Ausgangsmaße[18] = ui->grdNachrichten_0->Height();
    Ausgangsmaße[19] = ui->grdNachrichten_0->Width();
    Ausgangsmaße[20] = ui->lblNachrichtenInfo->Top();
    Ausgangsmaße[21] = ui->frmInfoKP->Left();
    Ausgangsmaße[22] = ui->frmInfoKP->Width();
    Ausgangsmaße[23] = ui->sstInfoKP->Width();
    Ausgangsmaße[24] = ui->txtVorschauDAV->Width();
    Ausgangsmaße[25] = ui->txtVorschauKKG->Width();
    Ausgangsmaße[26] = ui->grdReferenzNummern->Width();
    Ausgangsmaße[27] = ui->grdSendeAufträge->Width();
}

// Brings the form to its starting state in numbered steps whose order matters: the session's
// values come first, then the lists that depend on them, and the first selection only when events
// are active again.
void frmDialog::ObjektInitialisieren()
{
    // 1. The lists of the procedures and partners are built anew.
    DAVSchlüsselJeVerfahren.clear();
    Gesetzesvorlagen.clear();
    VerfahrenJeIndex.clear();
    NachrichtenDerDatei.clear();
    DAVListeGeladen = false;
    RechenzentrenGeladen = false;
    DAVDetails.clear();
    KassengruppenDetails.clear();
    DAVListenJeVerfahren.clear();
    DAVZuordnungen.clear();
    // Must be known before the procedure list and the client map, which both branch on it.
    Krankenkasse = sitzungsText("NutzerBereich").toUpper() == QLatin1String("KK");
    // 2.
    ausgangsmaßeMerken();
    ui->txtDAVAbholen->setText(QString());
    // 3. The pre-systems the user may use.
    if (ui->cmbVorsystem->ListCount() == 0) {
        // Reached only while the box is empty, so a further run keeps the entries and the user's
        // choice.
        const bool alle
            = sitzungsText("BerechtigungAlleVorsysteme").compare(QLatin1String("Wahr"), Qt::CaseInsensitive) == 0
            || sitzungsText("BerechtigungAlleVorsysteme").compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
        QString bedingung = QStringLiteral("WHERE Nummer > 0");
        if (!alle) {
            QStringList nummern;
            const Variant erlaubt
                = platform::automation::getProperty(D::Sitzung, QStringLiteral("BerechtigteVorsysteme"));
            // Elements below 1 are skipped: an array from 0 to 3 contributes elements 1 to 3. A
            // value that is no array leaves the list of numbers empty.
            if (erlaubt.isArray())
                for (qint32 i = qMax(1, erlaubt.asArray().lowerBound()); i <= erlaubt.asArray().upperBound(); ++i)
                    nummern << D::SQLZahl(platform::automation::toLong(erlaubt.asArray().at(i)));
            // No permitted pre-system gives a list no record matches.
            bedingung = QStringLiteral("WHERE Nummer IN (")
                + (nummern.isEmpty() ? QStringLiteral("0") : nummern.join(QStringLiteral(", "))) + QLatin1Char(')');
        }
        Vorsysteme.clear();
        ui->cmbVorsystem->AddItem(QStringLiteral("<keine Auswahl>"));
        for (const Variant& z : ZeilenLesen(
                 QStringLiteral("Vorsystem"), {QStringLiteral("Nummer"), QStringLiteral("Bezeichnung")}, bedingung)) {
            // The fields of a row count from 1 in the order requested, here 1 for Nummer and 2 for
            // Bezeichnung. The box entry carries the number as item data, because its position
            // says nothing about it.
            Vorsysteme << FeldZahl(z, 1);
            ui->cmbVorsystem->AddItem(FeldText(z, 2));
            ui->cmbVorsystem->setItemData(ui->cmbVorsystem->NewIndex(), FeldZahl(z, 1));
        }
        // The query starts above 0, so number 0 is added by hand for a user with all pre-systems;
        // it gets no entry in the box.
        if (alle)
            Vorsysteme << 0;
        ui->cmbVorsystem->setListIndex(0);
    }
    // 4. The message tab and the file markers.
    ui->txtRefNrÜbernehmen->setText(QString());
    ui->cmbKKG->Clear();
    NachrichtenAktuell = false;
    ui->frmNotizNachricht->hide();
    ui->lblHinweisNachricht->setCaption(QString());
    LetzteDateiZeile = 0;
    for (const Markierung& m : m_markierungen)
        for (QWidget* w : {static_cast<QWidget*>(m.richtung),
                 static_cast<QWidget*>(m.status),
                 static_cast<QWidget*>(m.notizVorhanden),
                 static_cast<QWidget*>(m.notizNichtVorhanden)})
            w->hide();
    // At least 1, so that a row height of 0 cannot lead to a division by zero. A grid of 260 with
    // rows of 20 holds 13 rows and gives pages of 10; with 240 it holds 12 and gives 9.
    const int zeilenHöhe = qMax(1, ui->grdNachrichten_0->RowHeight(0));
    NachrichtenJeSeite = ui->grdNachrichten_0->Height() / zeilenHöhe > 12 ? 10 : 9;
    for (platform::ui::Shape* licht :
        {ui->shpVerarbeitung_0, ui->shpVerarbeitung_1, ui->shpVerarbeitung_2, ui->shpVerarbeitung_3})
        licht->setFillColor(platform::ui::SystemColor::ButtonFace);
    ui->imgNotizDateiNichtVorhanden->show();
    ui->imgNotizDateiVorhanden->hide();
    // 5.
    StandardGesetzesvorlage = 0;
    const QString standard = sitzungsText("DefaultGesetzesvorlage");
    bool zahl = false;
    // toInt yields 0 for a text that is no number, and an empty default stays at 0, meaning none.
    StandardGesetzesvorlage = standard.toInt(&zahl);
    if (!zahl && !standard.isEmpty()) {
        // A default named by the procedure's name stands for its number.
        const Variant gv = framework::dialog::DialogStrukturTabellen::GesetzesVorlageHolen(Variant(standard));
        // In this structure row the number stands at element 0, unlike the rows of ZeilenLesen. An
        // unknown name falls back to 0.
        StandardGesetzesvorlage = gv.isArray() ? FeldZahl(gv, 0) : 0;
    }
    // 6. The dispatch-unit types of both file tables.
    VersandeinheitsTypenInhaus.clear();
    VersandeinheitsTypenPartner.clear();
    // One query per file table. Each entry pairs a procedure with one type, so a procedure with
    // several types has several entries.
    for (auto [tabelle, ziel] : {std::pair {"DateiInhausPartner", &VersandeinheitsTypenInhaus},
             std::pair {"DateiKommunikationsPartner", &VersandeinheitsTypenPartner}})
        for (const Variant& z : ZeilenLesen(QStringLiteral("VersandeinheitsTyp"),
                 {QStringLiteral("GesetzesVorlage"), QStringLiteral("Nummer")},
                 QStringLiteral("WHERE TabellenNameDB = ") + D::SQLText(QString::fromUtf8(tabelle))))
            *ziel << std::pair {FeldZahl(z, 1), FeldZahl(z, 2)};
    // 7.
    MandantenLaden(sitzungsText("BerechtigungMandant"));
    // 8.
    EreignisseAktiv = false;
    // EreignisseAktiv is off from here to step 15, the stretch in which code and not the user
    // fills the controls.
    for (platform::ui::TextBox* t :
        {ui->txtVorschauDAV, ui->txtVorschauKKG, ui->txtVorschauKHG, ui->txtVorschauRZ, ui->txtDateiname})
        t->setText(QString());
    // 9. The procedure list, the user's procedure selected; then both directions and production data.
    ui->lstGV->Clear();
    int p = 0;
    // The index p counts only the procedures shown, and the lists filled below share it with
    // lstGV. If the second procedure is skipped, the third gets index 1 in all of them; an early
    // continue must therefore come before the first append.
    for (const Verfahren& v : VerfahrensTabelle()) {
        QAction* eintrag = verfahrensAktion(v);
        if (v.nurAnbieter && Krankenkasse) {
            eintrag->setVisible(false);
            continue;
        }
        eintrag->setVisible(true);
        const Variant gv
            = framework::dialog::DialogStrukturTabellen::GesetzesVorlageHolen(Variant(QString::fromUtf8(v.schlüssel)));
        Gesetzesvorlagen << (gv.isArray() ? FeldZahl(gv, 0) : 0);
        ui->lstGV->AddItem(QString::fromUtf8(v.name));
        DAVSchlüsselJeVerfahren << QString::fromUtf8(v.davSpalte);
        // Keeps the address of the table's row, not a copy, so the table must stay in place as
        // long as this list is used.
        VerfahrenJeIndex << &v;
        // The first procedure shown is chosen as a fallback, and a later one that matches the
        // user's default replaces it.
        if (p == 0 || Gesetzesvorlagen.back() == StandardGesetzesvorlage) {
            VerfahrenMenü(v);
            GesetzesvorlageIndex = p;
        }
        ++p;
    }
    // As the menu clicks do, also while "Empfangen" is disabled by the procedure.
    for (QAction* a : {ui->mnuSenden, ui->mnuEmpfangen, ui->mnuEchtdaten})
        a->setChecked(!a->isChecked());
    richtungSetzen();
    datenartSetzen();
    // 10. The insurer groups shown.
    const QStringList kassenFelder {QStringLiteral("Nummer"),
        QStringLiteral("IK"),
        QStringLiteral("Name"),
        QStringLiteral("Straße"),
        QStringLiteral("PLZ"),
        QStringLiteral("Ort"),
        QStringLiteral("Telefon"),
        QStringLiteral("KostenträgerArt"),
        QStringLiteral("KostenträgerTyp"),
        QStringLiteral("Bundesland"),
        QStringLiteral("IsKTIKersetzen")};
    // Stored under the IK, field 2, with the whole row as value. Readers address the fields by
    // position, so a new field belongs at the end of kassenFelder.
    for (const Variant& z :
        ZeilenLesen(QStringLiteral("KrankenkassenGruppe"), kassenFelder, QStringLiteral("WHERE IsAnzeige ORDER BY IK")))
        KassengruppenDetails.insert(FeldText(z, 2), z);
    // 11. The acceptance offices shown.
    const QStringList davFelder {QStringLiteral("Nummer"),
        QStringLiteral("Kennung"),
        QStringLiteral("Name"),
        QStringLiteral("Straße"),
        QStringLiteral("PLZ"),
        QStringLiteral("Ort"),
        QStringLiteral("Telefon"),
        QStringLiteral("Ansprechpartner"),
        QStringLiteral("ISDNNummer"),
        QStringLiteral("LoginName"),
        QStringLiteral("ZählerDateinamen"),
        QStringLiteral("SecurityTyp"),
        QStringLiteral("SelectorPresentation"),
        QStringLiteral("SelectorSession"),
        QStringLiteral("SelectorTransport")};
    // The same pattern with the Kennung as key, again field 2 of the row.
    for (const Variant& z : ZeilenLesen(QStringLiteral("DAV"), davFelder, QStringLiteral("WHERE IsAnzeige")))
        DAVDetails.insert(FeldText(z, 2), z);
    // 12. Which partner has an acceptance office in which column.
    static const QStringList DAVSpalten {QStringLiteral("DAV"),
        QStringLiteral("DAV105"),
        QStringLiteral("DAV21"),
        QStringLiteral("DAV295"),
        QStringLiteral("DAV300"),
        QStringLiteral("DAV3014"),
        QStringLiteral("DAV3014XML"),
        QStringLiteral("DAV302"),
        QStringLiteral("DAVASV"),
        QStringLiteral("DAVDALE"),
        QStringLiteral("DAVEDIKUR"),
        QStringLiteral("DAVL4L5"),
        QStringLiteral("DAVLDT"),
        QStringLiteral("DAVPKV"),
        QStringLiteral("DAVQS"),
        QStringLiteral("DAVDICM")};
    // Field 1 is the IK, so column i of DAVSpalten is field i + 2. The entry joins IK and column
    // name: for IK 123456789 with a number above 0 in DAV302 it is "123456789DAV302". Renaming a
    // column here changes these keys.
    for (const Variant& z : ZeilenLesen(QStringLiteral("KommunikationsPartner"),
             QStringList {QStringLiteral("IK")} + DAVSpalten,
             QStringLiteral("WHERE EXISTS (Select * FROM KrankenkassenGruppe KKG WHERE KKG.IK = "
                            "Kommunikationspartner.IK AND KKG.IsAnzeige)")))
        for (int i = 0; i < DAVSpalten.size(); ++i)
            if (FeldZahl(z, i + 2) > 0)
                DAVZuordnungen.insert(FeldText(z, 1) + DAVSpalten[i]);
    // 13.
    if (StandardGesetzesvorlage == 0)
        DAVListeLaden();
    // 14.
    D::GridInitialisieren(ui->grdReferenzNummern,
        {QString(),
            QStringLiteral("Absender"),
            QStringLiteral("Empfänger"),
            QStringLiteral("Richtung"),
            QStringLiteral("Verfahren"),
            QStringLiteral("Test/Produktion"),
            QStringLiteral("Dateireferenznummer"),
            QStringLiteral("Sperrung")},
        1);
    dateienGridEinrichten();
    // 15.
    EreignisseAktiv = true;
    // 16.
    if (ui->cmbDAV->ListCount() > 0 && ui->cmbDAV->ListIndex() < 0) {
        // Runs only when nothing is selected yet. The handler is called outright, so that what
        // hangs on the selection is brought up to date as well.
        ui->cmbDAV->setListIndex(0);
        cmbDAV_Click();
    }
    // 17.
    ui->txtDateiVorschau->setText(QString());
    nachrichtenGridEinrichten();
    D::GridInitialisieren(ui->grdNachrichten_0,
        {QString(),
            QStringLiteral("TS DateiNr."),
            QStringLiteral("Richtung"),
            QStringLiteral("Name"),
            QStringLiteral("Referenznummer"),
            QStringLiteral("Verzeichnis"),
            QStringLiteral("Verarbeitung"),
            QStringLiteral("Bereitstellung"),
            QStringLiteral("Status"),
            QStringLiteral("Test"),
            QStringLiteral("DateiTyp")},
        1);
    ui->txtRefNr->setText(QString());
    ui->txtRefNrBis->setText(QString());
    ui->mnuNichtVersendete->setChecked(false);
    // 18. The client map: every client of the installation (the insurers at an insurer), and
    // whether the user may see all clients.
    // At an insurer the map comes from the insurers: a clerk's send jobs are looked for under his
    // insurer's IK, never under a hospital's that has the same number.
    Mandantenkarte.clear();
    MandantenAlle = platform::automation::MandantenRechtLesen(sitzungsText("BerechtigungMandant")).alle;
    // A reference to the message list's own map, not a copy: clearing and filling it here changes
    // what that part sees.
    framework::base::Mapping& karte = framework::messagelist::kalVORITesDialogNachrichten::MandantenBerechtigungen();
    karte.Clear();
    for (const Variant& z : ZeilenLesen(Krankenkasse ? QStringLiteral("Krankenkasse") : QStringLiteral("Krankenhaus"),
             {QStringLiteral("Nummer"), QStringLiteral("IK")},
             QStringLiteral("WHERE Nummer > 0 ORDER BY IK"))) {
        // The form's own map leads from the client's number to its IK. The shared one holds an
        // array per client, with False at element 1 and the IK at element 2.
        Mandantenkarte.insert(FeldText(z, 1), FeldText(z, 2));
        karte.setItem(FeldText(z, 1), Variant(SafeArray::of({Variant(), Variant(false), Feld(z, 2)})));
    }
    // The right to see all clients stands only in this entry; the single clients above are entered
    // with False even then.
    karte.setItem(
        QStringLiteral("ALL"), Variant(SafeArray::of({Variant(), Variant(MandantenAlle), Variant(QString())})));
    // 19.
    if (ui->cmbDAV->ListCount() == 0)
        DAVListeLaden();
}

// The positions are the format of the stored settings: setAppIni reads element i as what is
// written here under i, and accepts only arrays that end at 15. Moving or adding an element needs
// the same change there.
Variant frmDialog::AppIni() const
{
    std::vector<Variant> e(16);
    e[0] = Variant();
    e[1] = Variant(ui->mnuEinstellungSpeichern->isChecked());
    e[2] = Variant(ui->lblGestzesVorlage->Caption());
    e[3] = Variant(qint32(ui->cmbDAV->ListIndex()));
    e[4] = Variant(qint32(ui->cmbKKG->ListIndex()));
    e[5] = Variant(qint32(ui->cmbMandanten->ListIndex()));
    e[6] = Variant(ui->mnuNichtVersendete->isChecked());
    e[7] = Variant(ui->optDateiTyp_0->Value());
    e[8] = Variant(ui->optDateiTyp_1->Value());
    e[9] = Variant(ui->lblTestNachrichten->Caption());
    e[10] = Variant(ui->lblRichtung->Caption());
    e[11] = Variant(ui->mnuSortierungReferenzNummer->isChecked());
    e[12] = Variant(ui->mnuSortierungChronologisch->isChecked());
    e[13] = Variant(ui->txtDateiname->Text());
    e[14] = Variant(qint32(ui->sstDateiInfo->Tab()));
    e[15] = Variant(qint32(ui->sstInfoKP->Tab()));
    return Variant(SafeArray::of(e));
}

// Applies the elements in rising order, so the procedure is chosen before the selections in the
// partner and client boxes are restored. An element without a value leaves its control as it is.
void frmDialog::setAppIni(const Variant& wert)
{
    if (!wert.isArray() || wert.asArray().dimensions() != 1)
        return;
    const SafeArray& a = wert.asArray();
    // An array that ends at element 0 carries no settings and switches the menu item for saving
    // off. Another length than the one AppIni writes is ignored as a whole.
    if (a.upperBound() == 0) {
        ui->mnuEinstellungSpeichern->setEnabled(false);
        return;
    }
    if (a.upperBound() != 15)
        return;
    const auto leer = [&](int i) {
        const Variant& v = a.at(i);
        return v.isEmpty() || v.isNull() || (v.isString() && v.asString().isEmpty());
    };
    const auto zahl = [&](int i) { return platform::automation::toLong(a.at(i)); };
    const auto wahr = [&](int i) { return platform::automation::toBoolean(a.at(i)); };
    const auto text = [&](int i) { return platform::automation::toText(a.at(i)); };
    // Takes a stored position only if it lies behind the first entry and inside the present list:
    // 5 in a list of 4 changes nothing, and neither does 0 or -1. The answer tells the caller
    // whether the click handler has to follow.
    const auto index = [&](platform::ui::ComboBox* combo, int i) {
        const qint32 n = zahl(i);
        if (n > 0 && n < combo->ListCount()) {
            combo->setListIndex(n);
            return true;
        }
        return false;
    };
    try {
        for (int i = 1; i <= 15; ++i) {
            if (leer(i))
                continue;
            switch (i) {
            case 1:
                ui->mnuEinstellungSpeichern->setChecked(wahr(1));
                // The user did not want his settings kept, so the remaining elements are left
                // unapplied.
                if (!wahr(1))
                    return;
                break;
            case 2:
                if (text(2) != ui->lblGestzesVorlage->Caption()) {
                    const Variant gv
                        = framework::dialog::DialogStrukturTabellen::GesetzesVorlageHolen(Variant(text(2)));
                    // The shown name is looked up in the form's own table first, then the key from
                    // the structure table is used. If neither knows it, the present procedure
                    // stays.
                    if (const Verfahren* v = VerfahrenNachName(text(2)))
                        VerfahrenWählen(QString::fromUtf8(v->schlüssel));
                    else if (gv.isArray())
                        VerfahrenWählen(FeldText(gv, 1));
                }
                break;
            case 3:
                if (index(ui->cmbDAV, 3))
                    cmbDAV_Click();
                break;
            case 4:
                if (index(ui->cmbKKG, 4))
                    cmbKKG_Click();
                break;
            case 5:
                index(ui->cmbMandanten, 5);
                break;
            case 6:
                ui->mnuNichtVersendete->setChecked(wahr(6));
                break;
            case 7:
                ui->optDateiTyp_0->setValue(wahr(7));
                break;
            case 8:
                ui->optDateiTyp_1->setValue(wahr(8));
                break;
            case 9:
                // The label is moved on by left clicks until it shows the stored text. The limit
                // of two ends the loop when the text never appears.
                for (int n = 0; n < 2 && ui->lblTestNachrichten->Caption() != text(9); ++n)
                    lblTestNachrichten_MouseDown(1);
                break;
            case 10:
                if (ui->lblRichtung->Caption() != text(10)) {
                    // One right click comes first, then up to three left clicks, with the caption
                    // compared before each of them.
                    lblRichtung_MouseDown(2);
                    for (int n = 0; n < 3 && ui->lblRichtung->Caption() != text(10); ++n)
                        lblRichtung_MouseDown(1);
                }
                break;
            case 11:
                ui->mnuSortierungReferenzNummer->setChecked(wahr(11));
                break;
            case 12:
                ui->mnuSortierungChronologisch->setChecked(wahr(12));
                break;
            case 13:
                ui->txtDateiname->setText(text(13));
                break;
            case 14:
                // A stored page that does not exist or is hidden is passed over. Otherwise the
                // click handler follows, so that the page's content is handled as after a user's
                // click.
                if (zahl(14) >= 0 && zahl(14) < ui->sstDateiInfo->Tabs() && ui->sstDateiInfo->TabVisible(zahl(14))) {
                    ui->sstDateiInfo->setTab(zahl(14));
                    sstDateiInfo_Click();
                }
                break;
            case 15:
                if (zahl(15) >= 0 && zahl(15) < ui->sstInfoKP->Tabs() && ui->sstInfoKP->TabVisible(zahl(15))) {
                    ui->sstInfoKP->setTab(zahl(15));
                    sstInfoKP_Click();
                }
                break;
            }
        }
    } catch (const AutomationError& fehler) {
        // What was applied before the error stays: if element 9 fails, 2 to 8 are in force and 10
        // to 15 are untouched.
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Benutzer-Einstellungen anwenden"));
        ui->StatusBar->Panels(1)->setText(QStringLiteral("Benutzer-Einstellungen konnten nicht geladen werden!"));
    }
}

bool frmDialog::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // The event may be treated as a mouse event below only because other types leave here.
    if (ereignis->type() != QEvent::MouseButtonPress)
        return platform::ui::Form::eventFilter(objekt, ereignis);
    const auto* maus = static_cast<QMouseEvent*>(ereignis);
    // The handlers expect 1 for left and 2 for right; all other buttons arrive as 4.
    const int knopf = maus->button() == Qt::LeftButton ? 1 : maus->button() == Qt::RightButton ? 2 : 4;
    platform::ui::runEvent([&] {
        // The labels react to each button and get its number, the message grid to the right one
        // alone. Grid and viewport are both compared, because the filter sits on both.
        if (objekt == ui->lblGestzesVorlage)
            lblGestzesVorlage_MouseDown(knopf);
        else if (objekt == ui->lblRichtung)
            lblRichtung_MouseDown(knopf);
        else if (objekt == ui->lblTestNachrichten)
            lblTestNachrichten_MouseDown(knopf);
        else if (knopf == 2 && (objekt == ui->grdNachrichten_0 || objekt == ui->grdNachrichten_0->viewport()))
            grdNachrichten_MouseDown(knopf);
    });
    // The press goes on to the base filter after the handler, and its answer decides whether the
    // control still receives it. Returning true here would keep the press from the grid.
    return platform::ui::Form::eventFilter(objekt, ereignis);
}
