// SPDX-License-Identifier: GPL-3.0-or-later
// review_case_search: the form, its start, the selection lists and the case search.
#include "dialogs/hospital/case_tools/review_case_search/frm_dialog.h"

#include "ui_frm_dialog.h"

#include "dialogs/hospital/case_tools/gemeinsam/fallwerkzeuge.h"
#include "dialogs/hospital/fall_krankenkasse/kassenfall_regeln.h"
#include "dialogs/shared/programmbasis/formular_ereignisse.h"
#include "dialogs/shared/programmbasis/sitzung.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/beschaeftigt.h"
#include "framework/dialog/dialog_aufrufen.h"
#include "framework/dialog/dialog_start.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/frm_info.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sitzungs_werte.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/start_parameter.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/werte.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/aktion_verbinden.h"
#include "platform/ui/hilfe.h"

#include <QAction>
#include <QDate>
#include <QRegularExpression>

namespace falldialogsuche
{

using namespace fallwerkzeuge;
using platform::automation::AutomationError;
using platform::automation::SafeArray;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace K = framework::base::kalVORITesKonvertierung;

namespace
{

// The order is a contract: FälleSuchen reads the result rows by position, counted from 1. The
// first twelve fields become the grid columns, 5 to 10 are the insured person's data that the
// hospital's case may replace, and 13 is FallNr, the link to FallKH. A new field belongs at the
// end, or every position used in FälleSuchen and grdFälle_DblClick has to move with it.
const QStringList Felder {QStringLiteral("IKKH"),
    QStringLiteral("FallNrKH"),
    QStringLiteral("IKKK"),
    QStringLiteral("IKKrankenkassenGruppe"),
    QStringLiteral("NameVersicherter"),
    QStringLiteral("VornameVersicherter"),
    QStringLiteral("GeburtsdatumVersicherter"),
    QStringLiteral("Strasse"),
    QStringLiteral("Postleitzahl"),
    QStringLiteral("Wohnort"),
    QStringLiteral("AufnahmeDatum"),
    QStringLiteral("EntlaßDatum"),
    QStringLiteral("FallNr"),
    QStringLiteral("AnzahlINKA"),
    QStringLiteral("AnzahlKAIN"),
    QStringLiteral("AnfrageFalldialog"),
    QStringLiteral("ZustimmungFalldialog"),
    QStringLiteral("AbgeschlossenFalldialog"),
    QStringLiteral("StatusFalldialog"),
    QStringLiteral("Nummer")};

// A date value loses its time of day here. A date of zero counts as not set and goes through
// text() like any other value, so the grid does not show the zero day of the date scale.
QString tag(const Variant& v)
{
    return v.isDate() && v.asDate() != 0
        ? platform::automation::fromOADate(v.asDate()).toString(QStringLiteral("dd.MM.yyyy"))
        : text(v);
}

} // namespace

// The argument is the number at the end of a chkFallDialog_ check box name. Box 2 has no codes,
// because Suchbedingung turns it into a condition on the case's own date fields instead.
QStringList ZustandsCodes(int box)
{
    switch (box) {
    case 0:
        return {"FDI01", "FDI11", "FDK01", "FDK11"};
    case 1:
        return {"FDI11", "FDK11"};
    case 3:
        return {"FDI20", "FKD20", "FDK13", "BEK00", "BEF00"};
    case 4:
        return {"FDI03", "FDI13", "FDK13", "FDK03"};
    case 5:
        return {"MDK01", "MDK02", "BEF00"};
    case 6:
        return {"NVI01"};
    case 7:
        return {"FDI20", "FDK20"};
    case 8:
        return {"PF000"};
    case 9:
        return {"SD000"};
    case 10:
        return {"KP000"};
    default:
        return {};
    }
}

// Builds the WHERE clause for FallKK from the criteria that are set, all joined by AND. There are
// three outcomes: nullopt for an unreadable start date, an empty string when nothing restricts the
// search, and otherwise a text beginning with WHERE. Callers must test for nullopt before using
// the text, since an empty string is a valid result.
std::optional<QString> Suchbedingung(const Kriterien& k)
{
    QStringList teile;
    // The end date decides whether there is a period at all. If it cannot be read, the start date
    // is not looked at; if it can, an unreadable start date stops the search.
    if (const auto bis = DatumAusEingabe(k.bis)) {
        const auto von = DatumAusEingabe(k.von);
        if (!von)
            return std::nullopt;
        // The end day counts whole unless a time was typed.
        const QString ende
            = k.bis.contains(QLatin1Char(':')) ? k.bis.trimmed() : k.bis.trimmed() + QStringLiteral(" 23:59:59");
        // An end of "05.03. 2026" is read again as "05.03. 2026 23:59:59", so requests made during
        // that day still match. Should the text with the added time not be readable, the plain end
        // date is used.
        const auto e = DatumAusEingabe(ende);
        teile << QStringLiteral("(AnfrageFalldialog BETWEEN ") + D::SQLDatum(*von) + QStringLiteral(" AND ")
                + D::SQLDatum(e ? *e : *bis) + QLatin1Char(')');
    }
    const QString nummer = k.aufnahmeNummer.trimmed();
    // Typed text reaches the statement only through SQLText or SQLLikeMuster, which build the
    // literal. Keep it that way for new criteria, as a quote in the box would otherwise end the
    // literal early.
    if (!nummer.isEmpty())
        teile << (k.gleich ? QStringLiteral("FallNrKH = ") + D::SQLText(nummer)
                           : QStringLiteral("FallNrKH LIKE ")
                    + D::SQLLikeMuster(nummer, QStringLiteral("%"), QStringLiteral("%")));
    if (!k.krankenhausIK.isEmpty())
        teile << QStringLiteral("IKKH = ") + D::SQLText(k.krankenhausIK);
    if (!k.kassengruppeIK.isEmpty())
        teile << QStringLiteral("IKKrankenkassenGruppe = ") + D::SQLText(k.kassengruppeIK);
    // Vorsystem is a field of the hospital's case and not of FallKK, so it is tested through a
    // subquery linked by FallNr. A case without a matching FallKH row drops out once this
    // criterion is set.
    if (k.vorsystem > 0)
        teile << QStringLiteral(
                     "EXISTS (SELECT * FROM FallKH WHERE FallKH.Nummer = FallKK.FallNr AND FallKH.Vorsystem = ")
                + QString::number(k.vorsystem) + QLatin1Char(')');
    // The codes of all ticked boxes go into one IN list, so a second box widens the result. Boxes
    // 0 and 1 together list FDI11 and FDK11 twice, which does not change what IN matches.
    QStringList codes;
    for (int b : k.zustände)
        codes << ZustandsCodes(b);
    // Without codes the whole condition is left out, since an IN list needs at least one value.
    // The parentheses around the OR part matter: AND binds tighter, and without them a filled
    // status alone would satisfy the search.
    if (!codes.isEmpty())
        teile << QStringLiteral(
                     "(StatusFallDialog <> '' OR AnzahlINKA > 0 OR AnzahlKAIN > 0) AND EXISTS (SELECT * FROM "
                     "Nachricht N WHERE N.FallNrKK = FallKK.Nummer AND EXISTS (SELECT * FROM SegmentPruefvV P "
                     "WHERE P.Nachricht = N.Nummer AND P.Informationstext IN ")
                + SQLListe(codes) + QStringLiteral("))");
    // Box 2 picks dialogues that have a status and a request or a consent but no closing date.
    // Unlike the code boxes it is joined by AND, so ticking it together with them narrows the
    // result.
    if (k.zustände.contains(2))
        teile << QStringLiteral(
            "StatusFalldialog <> '' AND (NOT AnfrageFalldialog IS NULL OR NOT ZustimmungFalldialog IS "
            "NULL) AND AbgeschlossenFalldialog IS NULL");
    return teile.isEmpty() ? QString() : QStringLiteral("WHERE ") + teile.join(QStringLiteral(" AND "));
}

// Reads the form of parameter that grdFälle_DblClick writes: "-P:-N260100013-F42" gives the IK
// 260100013 and the case number 42. A part that is missing or does not fit comes back as an empty
// string or 0, and the two parts are read independently of each other.
std::pair<QString, qint32> StartParameter(const QString& parameter)
{
    // The parameters enter a condition only as a nine-digit IK and a whole number.
    static const QRegularExpression ik(QStringLiteral("N(\\d{9})(?!\\d)"));
    static const QRegularExpression fall(QStringLiteral("F(\\d+)"));
    const auto mi = ik.match(parameter.toUpper());
    const auto mf = fall.match(parameter.toUpper());
    // Nine digits are at most 999999999, which fits a 32-bit number, so toInt cannot overflow.
    return {mi.hasMatch() ? mi.captured(1) : QString(), mf.hasMatch() ? mf.captured(1).left(9).toInt() : 0};
}

frmDialog::frmDialog(QWidget* parent)
    : Werkzeugform(parent)
    , ui(std::make_unique<Ui::frmDialog>())
{
    ui->setupUi(this);
    // The size comes from the form's design, so this has to follow setupUi. The same holds for
    // verbinden, which uses the widgets that setupUi creates.
    setFixedSize(size());
    verbinden();
}

// Defined here because the unique_ptr can delete Ui::frmDialog only where the type is complete,
// and ui_frm_dialog.h is included in this file.
frmDialog::~frmDialog() = default;

void frmDialog::verbinden()
{
    using platform::ui::CommandButton;
    connect(ui->cmdSchließen, &CommandButton::Click, this, [] { V::DialogSchließen(); });
    platform::ui::AktionVerbinden(ui->mnuAnleitung, this, [] { V::HilfeAnzeigen(); });
    platform::ui::AktionVerbinden(ui->mnuInfo, this, [] { V::InfoAnzeigen(); });
    connect(ui->cmdWartungseintrag, &CommandButton::Click, this, [] {
        D::DialogAufrufen(QStringLiteral("Wartungseintrag"), 0, QStringLiteral("review_case_search"));
    });
    connect(ui->cmdSuchen, &CommandButton::Click, this, [this] {
        ui->txtVorgabe->setText(QString());
        FälleSuchen();
    });
    connect(ui->cmdSelektionLöschen_0, &CommandButton::Click, this, [this] { cmdSelektionLöschen_Click(); });
    connect(ui->cmdSelektionLöschen_1, &CommandButton::Click, this, [this] { cmdSelektionLöschen_Click(); });
    // The caption of this label is itself the stored choice between a partial and an exact match.
    // KriterienLesen compares it with "gleich", so a changed wording has to be changed there and
    // in cmdSelektionLöschen_Click as well.
    connect(ui->lblAufnahmeNummerEnthält, &platform::ui::Label::Click, this, [this] {
        ui->lblAufnahmeNummerEnthält->setCaption(ui->lblAufnahmeNummerEnthält->Caption() == QStringLiteral("enthält")
                ? QStringLiteral("gleich")
                : QStringLiteral("enthält"));
    });
    connect(ui->txtVorgabeFallNummer, &platform::ui::TextBox::KeyPress, this, [this](int& taste) {
        // 13 is the Enter key. The key is passed by reference, and setting it to 0 swallows it so
        // that the text box does not process it further.
        if (taste == 13) {
            taste = 0;
            FälleSuchen();
        }
    });
    // Entering a date box selects its whole text, so a new date replaces it.
    for (platform::ui::TextBox* t : {ui->txtAufnahmeDatum, ui->txtBis})
        connect(t, &platform::ui::TextBox::GotFocus, this, [t] {
            t->setSelStart(0);
            t->setSelLength(int(t->Text().size()));
        });
    connect(ui->txtAufnahmeDatum, &platform::ui::TextBox::KeyPress, this, [this](int& taste) {
        if (taste == 13) {
            taste = 0;
            txtDatum_Enter(false);
        }
    });
    connect(ui->txtBis, &platform::ui::TextBox::KeyPress, this, [this](int& taste) {
        if (taste == 13) {
            taste = 0;
            txtDatum_Enter(true);
        }
    });
    connect(ui->comKrankenhaus, &platform::ui::ComboBox::Click, this, [this] {
        const int i = ui->comKrankenhaus->ListIndex();
        // Entry 0 is the "no selection" line. The others begin with the nine-digit IK, so
        // "260100013; Name" yields "260100013".
        gsKrankenhausIK = i > 0 ? ui->comKrankenhaus->Text().left(9) : QString();
        if (i <= 0)
            ui->fraObjekt->setCaption(QStringLiteral("Auswahl aus 0 Treffern"));
    });
    connect(ui->grdFälle, &platform::ui::Grid::Click, this, [this] {
        // gbBereit is false while ObjektInitialisieren rebuilds the grid, so a click event raised
        // during that time does not load details for a row.
        if (gbBereit)
            FallDetailsAnzeigen(ui->grdFälle->Row());
    });
    connect(ui->grdFälle, &platform::ui::Grid::DblClick, this, [this] { grdFälle_DblClick(); });
}

void frmDialog::Form_Load()
{
    ui->mnuTrefferGrenze->setText(QStringLiteral("Nachrichtengrenze (15)"));
    ui->sstObjekt->setTab(0);
    V::DialogLaden(*this);
    // A user who may see a single hospital gets its cases at once.
    if (D::StartParameterLesen(D::Befehlszeile).trimmed().isEmpty() && ui->comKrankenhaus->ListCount() == 2) {
        // The count of 2 means the "no selection" line plus one hospital. The entry has to be
        // selected before the search, because KriterienLesen takes the hospital from the box.
        ui->comKrankenhaus->setListIndex(1);
        ui->comKennung->setVisible(false);
        FälleSuchen();
        ui->comKennung->setVisible(true);
    }
    ui->cmdNeu->setVisible(false);
}

void frmDialog::Form_Activate()
{
    programmbasis::BenutzerEinstellungAnwenden(*this, *ui->StatusBar, QStringLiteral("review_case_search"));
}

Variant frmDialog::AppIni() const
{
    return Variant(
        SafeArray::of({Variant::missing(), Variant(QStringLiteral("review_case_search")), Variant(glTrefferGrenze)}));
}

void frmDialog::setAppIni(const Variant& wert)
{
    const qint32 g = zahl(element(wert, 1));
    // A limit of zero or less falls back to 15, the number Form_Load puts into the menu text at
    // the start.
    glTrefferGrenze = g > 0 ? g : 15;
    ui->mnuTrefferGrenze->setText(
        QStringLiteral("Nachrichtengrenze (") + QString::number(glTrefferGrenze) + QLatin1Char(')'));
}

// Fills the hospital list first and then creates the server object. ListeAuswählbarerObjekteÖffnen
// calls its method on D::DialogObjekt, so it depends on this having run.
void frmDialog::ObjektDialogStarten()
{
    platform::ui::Hilfe::setHilfeSeiteDialog(QStringLiteral("Dialoge\\Fall Krankenhaus.htm"));
    D::VerweiseLesen = true;
    ObjektReloadReferenzen();
    D::DialogObjekt = D::ServerObjektErzeugen(QStringLiteral("FallKH"));
}

// Without start parameters only the hospital list is filled. With them the given hospital is
// preselected, and a case number above 0 is left in txtVorgabe as a condition such as "Nummer =
// 42". The number has passed through an integer, so it needs no quoting.
void frmDialog::ObjektReloadReferenzen()
{
    const QString parameter = D::StartParameterLesen(D::Befehlszeile);
    if (parameter.trimmed().isEmpty()) {
        comKrankenhausFüllen();
        return;
    }
    const auto [ik, fall] = StartParameter(parameter);
    comKrankenhausFüllen(ik);
    if (fall > 0)
        ui->txtVorgabe->setText(QStringLiteral("Nummer = ") + QString::number(fall));
}

void frmDialog::ListeAuswählbarerObjekteÖffnen(const QString&)
{
    // The framework's own search is not used here: it finds no row instead of reading every case.
    platform::automation::callMethod(D::DialogObjekt,
        QStringLiteral("OpenRecordSet"),
        {Variant(QStringLiteral("Nummer = 0")), Variant(QStringLiteral("Nummer DESC")), Variant(true)});
}

// Only asks and deletes nothing itself. The second button is the default, so pressing Enter at
// once answers No, and anything but Yes returns false. The installation type changes the title of
// the message, not its text.
bool frmDialog::ObjektLöschenMeldung()
{
    const QString art = D::KonfigWert(QStringLiteral("EinrichtungsTyp")).toUpper() == QLatin1String("KL")
        ? QStringLiteral("Rehaklinik")
        : QStringLiteral("Krankenhaus");
    return framework::dialog::Meldung(QStringLiteral("Sie haben den Fall zum Löschen ausgewählt.\r\nDer Fall und die "
                                                     "zugehörigen Nachrichten bekommen den Status 'gelöscht', können "
                                                     "aber wiederhergestellt werden!\r\n\nWollen Sie diesen Fall "
                                                     "wirklich löschen?\r\n"),
               framework::dialog::Knöpfe::JaNein | framework::dialog::Knöpfe::ZweiterStandard
                   | framework::dialog::Knöpfe::Kritisch,
               QStringLiteral("Fall-") + art + QStringLiteral(" löschen"))
        == framework::dialog::Antwort::Ja;
}

// Lists the hospitals the user's rights allow and selects the one with the given IK. An empty IK
// asks for no particular one. Without any right the user gets a message and the dialog is closed.
void frmDialog::comKrankenhausFüllen(const QString& ik)
{
    ui->comKrankenhaus->Clear();
    ui->comKrankenhaus->AddItem(QStringLiteral("<keine Auswahl>"));
    const auto bedingung = fallkk::MandantenBedingung(programmbasis::SitzungsText("BerechtigungMandant"));
    if (!bedingung) {
        framework::dialog::Meldung(QStringLiteral("Sie haben keine Berechtigung Krankenhaus-Daten anzusehen!"));
        V::DialogSchließen();
        return;
    }
    const Variant häuser = datensätze(D::ServerObjektErzeugen(QStringLiteral("Krankenhaus")),
        {QStringLiteral("IK"), QStringLiteral("Name")},
        *bedingung);
    // -1 stands for "not found", as 0 is already the position of the "no selection" line.
    int gewählt = -1;
    for (qint32 i = 1; i <= obergrenze(häuser); ++i) {
        const QString hik = text(element(element(häuser, i), 1));
        ui->comKrankenhaus->AddItem(hik + QStringLiteral("; ") + text(element(element(häuser, i), 2)));
        ui->comKrankenhaus->setItemData(ui->comKrankenhaus->NewIndex(), hik.toInt());
        if (!ik.isEmpty() && hik == ik)
            gewählt = ui->comKrankenhaus->NewIndex();
    }
    // A single permitted hospital is selected even if no IK was given or the given one did not
    // match.
    if (gewählt < 0 && ui->comKrankenhaus->ListCount() == 2)
        gewählt = 1;
    // Turns -1 into 0, the "no selection" line. gsKrankenhausIK is then set to match the
    // selection, and is empty when no hospital is chosen.
    ui->comKrankenhaus->setListIndex(std::max(gewählt, 0));
    gsKrankenhausIK = gewählt > 0 ? ui->comKrankenhaus->Text().left(9) : QString();
}

void frmDialog::ObjektInitialisieren()
{
    comKrankenhausFüllen();
    // This list and the one of insurer groups are filled only while empty, so a later call keeps
    // the user's choice and reads neither table again.
    if (ui->cmbVorsystem->ListCount() == 0) {
        const bool alle
            = platform::automation::toBoolean(D::SitzungsEigenschaft(QStringLiteral("BerechtigungAlleVorsysteme")));
        QString bedingung = QStringLiteral("WHERE Nummer > 0");
        if (!alle) {
            QStringList erlaubt;
            static const QRegularExpression ziffern(QStringLiteral("\\d+"));
            const QString liste = text(D::SitzungsEigenschaft(QStringLiteral("BerechtigteVorsysteme")));
            // Picks out each run of digits whatever separates them, so "3;7" and "3, 7" both give
            // 3 and 7. Nothing but digits can get into the condition.
            for (auto it = ziffern.globalMatch(liste); it.hasNext();)
                erlaubt << it.next().captured(0);
            // A user without any permitted number gets "(0)", because an empty IN list is not
            // valid SQL. The branch for all rights starts above 0, so 0 is not one of the numbers
            // offered there.
            const QString in = SQLListe(erlaubt, false);
            bedingung = QStringLiteral("WHERE Nummer IN ") + (in.isEmpty() ? QStringLiteral("(0)") : in);
        }
        const Variant vorsysteme = datensätze(D::ServerObjektErzeugen(QStringLiteral("Vorsystem")),
            {QStringLiteral("Nummer"), QStringLiteral("Beschreibung")},
            bedingung);
        ui->cmbVorsystem->AddItem(QStringLiteral("<keine Auswahl>"));
        for (qint32 i = 1; i <= obergrenze(vorsysteme); ++i) {
            ui->cmbVorsystem->AddItem(text(element(element(vorsysteme, i), 2)));
            // The entry shows the description, while its number is kept as item data.
            // KriterienLesen takes the number from there for the search.
            ui->cmbVorsystem->setItemData(ui->cmbVorsystem->NewIndex(), zahl(element(element(vorsysteme, i), 1)));
        }
        ui->cmbVorsystem->setListIndex(0);
    }
    if (ui->cmbKKG->ListCount() == 0) {
        const Variant gruppen = datensätze(D::ServerObjektErzeugen(QStringLiteral("KrankenkassenGruppe")),
            {QStringLiteral("IK"), QStringLiteral("Name"), QStringLiteral("Nummer")},
            QStringLiteral("WHERE Nummer > 0 ORDER BY Name"));
        ui->cmbKKG->AddItem(QStringLiteral("<Alle Krankenkassengruppen>"));
        for (qint32 i = 1; i <= obergrenze(gruppen); ++i)
            ui->cmbKKG->AddItem(
                text(element(element(gruppen, i), 1)) + QStringLiteral("; ") + text(element(element(gruppen, i), 2)));
        ui->cmbKKG->setListIndex(0);
    }
    D::SchlüsselListenFüllen({{QStringLiteral("3011_INFORMATIONPRÜFVV"), {ui->cmbStatusFalldialog}}});
    // Presets a period of 365 days up to today: on 20.03.2026 the boxes show "20.03. 2025" and
    // "20.03. 2026". No time is included, so Suchbedingung extends the end to the last second of
    // the day.
    ui->txtAufnahmeDatum->setText(QDate::currentDate().addDays(-365).toString(QStringLiteral("dd.MM. yyyy")));
    ui->txtBis->setText(QDate::currentDate().toString(QStringLiteral("dd.MM. yyyy")));
    D::BeschäftigtAnzeigen(true);
    // Stays false until the grid and the detail boxes are in order again, which keeps the grid's
    // click handler quiet. A return added in between would have to set it back and end the busy
    // display.
    gbBereit = false;
    D::GridInitialisieren(ui->grdFälle,
        {QString(),
            QStringLiteral("IKKH"),
            QStringLiteral("FallNr"),
            QStringLiteral("FallNrKH"),
            QStringLiteral("IKKK"),
            QStringLiteral("IKKrankenkassenGruppe"),
            QStringLiteral("NameVersicherter"),
            QStringLiteral("VornameVersicherter"),
            QStringLiteral("GeburtsdatumVersicherter"),
            QStringLiteral("Strasse"),
            QStringLiteral("Postleitzahl"),
            QStringLiteral("Wohnort"),
            QStringLiteral("AufnahmeDatum"),
            QStringLiteral("EntlaßDatum")},
        1);
    for (platform::ui::TextBox* t : {ui->txtAnzahlINKA,
             ui->txtAnzahlKAIN,
             ui->txtAnfrageDatum,
             ui->txtZustimmungsDatum,
             ui->txtAbschlussDatum,
             ui->txtAufnahmediagnosen,
             ui->txtEntlassungHauptdiagnosen,
             ui->txtEntlassungNebendiagnosen,
             ui->txtEntlassungProzeduren,
             ui->txtEntgelte})
        t->setText(QString());
    D::BeschäftigtAnzeigen(false);
    gbBereit = true;
}

// Resets the case number, the way it is compared and the insurer group. The period, the hospital,
// the Vorsystem and the check boxes keep their values, and no new search is started.
void frmDialog::cmdSelektionLöschen_Click()
{
    ui->txtVorgabe->setText(QString());
    ui->txtVorgabeFallNummer->setText(QString());
    ui->lblAufnahmeNummerEnthält->setCaption(QStringLiteral("enthält"));
    ui->cmbKKG->setListIndex(0);
}

// Enter on a readable date starts the search. Any other input is first completed into a date with
// a time, 00:00 for the start and 23:59 for the end, and the user presses Enter again to search.
// The colon in the added time tells Suchbedingung to take the end as it stands.
void frmDialog::txtDatum_Enter(bool bis)
{
    platform::ui::TextBox* t = bis ? ui->txtBis : ui->txtAufnahmeDatum;
    if (DatumAusEingabe(t->Text())) {
        FälleSuchen();
        return;
    }
    t->setText(D::DatumKurzeingabe(QStringLiteral("dd. mm. yyyy"), t->Text())
        + (bis ? QStringLiteral(" 23:59") : QStringLiteral(" 00:00")));
}

Kriterien frmDialog::KriterienLesen() const
{
    Kriterien k;
    k.von = ui->txtAufnahmeDatum->Text();
    k.bis = ui->txtBis->Text();
    k.aufnahmeNummer = ui->txtVorgabeFallNummer->Text();
    k.gleich = ui->lblAufnahmeNummerEnthält->Caption() == QLatin1String("gleich");
    // The "no selection" line holds no semicolon, so it leaves the IK empty and the search open to
    // all hospitals. For a real entry the part before "; " is the IK.
    if (ui->comKrankenhaus->Text().contains(QLatin1Char(';')))
        k.krankenhausIK = ui->comKrankenhaus->Text().section(QStringLiteral("; "), 0, 0);
    if (ui->cmbKKG->ListIndex() > 0)
        k.kassengruppeIK = ui->cmbKKG->Text().section(QStringLiteral("; "), 0, 0);
    if (ui->cmbVorsystem->ListIndex() > 0)
        k.vorsystem = ui->cmbVorsystem->ItemData(ui->cmbVorsystem->ListIndex());
    // The loop relies on check boxes named chkFallDialog_0 to chkFallDialog_11. Each must exist
    // under that name, as the pointer found is used directly.
    for (int i = 0; i < 12; ++i)
        if (findChild<platform::ui::CheckBox*>(QStringLiteral("chkFallDialog_") + QString::number(i))->Value() == 1)
            k.zustände << i;
    return k;
}

// Reads the criteria, loads the matching cases into gvFälle and shows them in the grid. Row r of
// the grid is filled from element r of gvFälle, both counted from 1, and grdFälle_DblClick depends
// on this match.
void frmDialog::FälleSuchen()
{
    const auto bedingung = Suchbedingung(KriterienLesen());
    // This happens only when the end date is readable and the start date is not, which is why the
    // message asks for the start.
    if (!bedingung) {
        framework::dialog::Meldung(QStringLiteral("Bitte geben Sie ein gültiges MDK-Datum (von) ein!"));
        return;
    }
    D::BeschäftigtAnzeigen(true);
    gsBedingung = *bedingung;
    try {
        gvFälle = datensätze(D::ServerObjektErzeugen(QStringLiteral("FallKK")), Felder, gsBedingung);
        // Created once before the loop and used again for every row's lookup.
        const ObjectRef fallKH = D::ServerObjektErzeugen(QStringLiteral("FallKH"));
        const qint32 n = obergrenze(gvFälle);
        ui->lblAnzahlFälle->setCaption(QString::number(n) + QStringLiteral(" Fälle gefunden"));
        // The empty first title belongs to the column with the running number. The loop adds the
        // first twelve names of Felder, so the titles line up with the values added to each row
        // below.
        QStringList titel {QString()};
        for (int i = 0; i < 12; ++i)
            titel << Felder[i];
        D::GridInitialisieren(ui->grdFälle, titel, 1);
        QList<QStringList> zeilen;
        for (qint32 r = 1; r <= n; ++r) {
            // A reference and not a copy: the replaced personal data has to end up in gvFälle
            // itself, so that the stored cases agree with the grid.
            SafeArray& z = gvFälle.array()(r).array();
            // Position 13 is FallNr, the number of the hospital's own case. Where it is not above
            // 0 there is nothing to look up, and the row keeps the data from FallKK. Otherwise one
            // more query runs for this row.
            const qint32 fallNr = zahl(z.at(13));
            if (fallNr > 0) {
                const Variant kh = datensätze(fallKH,
                    {QStringLiteral("Name"),
                        QStringLiteral("Vorname"),
                        QStringLiteral("Geburtsdatum"),
                        QStringLiteral("Strasse"),
                        QStringLiteral("Postleitzahl"),
                        QStringLiteral("Wohnort")},
                    QStringLiteral("WHERE Nummer = ") + QString::number(fallNr));
                const Variant h = element(kh, 1);
                // The hospital's data replaces all six values together, and only if the case was
                // found and has a name. Fields 1 to 6 of the lookup go to positions 5 to 10, so
                // the name lands on 5 and the town on 10.
                if (obergrenze(kh) >= 1 && !text(element(h, 1)).isEmpty())
                    for (qint32 p = 5; p <= 10; ++p)
                        z(p) = element(h, p - 4);
            }
            QStringList zeile {QString::number(r)};
            for (qint32 p = 1; p <= 12; ++p)
                zeile << tag(z.at(p));
            zeilen << zeile;
        }
        // One header row plus at least one data row, even if that one stays empty: no case gives 2
        // rows, three cases give 4.
        ui->grdFälle->setRows(std::max(n, 1) + 1);
        D::GridZeilenSetzen(ui->grdFälle, 1, zeilen);
        D::BeschäftigtAnzeigen(false);
        if (n >= 1) {
            ui->grdFälle->setRow(1);
            FallDetailsAnzeigen(1);
        }
    } catch (const AutomationError& fehler) {
        // The busy display has to end on this path too, and before the error is reported, since
        // the exception may have skipped the call above.
        D::BeschäftigtAnzeigen(false);
        FehlerMelden(QStringLiteral("review_case_search:FälleSuchen"), fehler);
    }
}

void frmDialog::grdFälle_DblClick()
{
    const int r = ui->grdFälle->Row();
    // Keeps out the header row 0 and the empty row that an unsuccessful search leaves: there the
    // row is 1 but gvFälle has 0 elements.
    if (r < 1 || r > obergrenze(gvFälle))
        return;
    const Variant z = element(gvFälle, r);
    try {
        // Passes the hospital's IK and the case number on as one parameter, for example
        // "-P:-N260100013-F42", the form that StartParameter also understands.
        D::DialogAufrufen(QStringLiteral("FallKH"),
            0,
            QStringLiteral("-P:-N") + text(element(z, 1)) + QStringLiteral("-F")
                + QString::number(zahl(element(z, 13))));
    } catch (const AutomationError& fehler) {
        FehlerMelden(QStringLiteral("review_case_search:grdFälle_DblClick"), fehler);
    }
}

} // namespace falldialogsuche
