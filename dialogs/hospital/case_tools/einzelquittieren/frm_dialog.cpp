// SPDX-License-Identifier: GPL-3.0-or-later
// Einzelquittieren: the form, the period search, the message list and the files of a message.
#include "dialogs/hospital/case_tools/einzelquittieren/frm_dialog.h"

#include "ui_frm_dialog.h"

#include "dialogs/hospital/case_tools/gemeinsam/fallwerkzeuge.h"
#include "dialogs/hospital/fall_krankenkasse/kassenfall_regeln.h"
#include "dialogs/shared/list_template/listen_vorlage.h"
#include "dialogs/shared/programmbasis/formular_ereignisse.h"
#include "framework/dialog/beschaeftigt.h"
#include "framework/dialog/dialog_aufrufen.h"
#include "framework/dialog/dialog_start.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/frm_info.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/struktur_tabellen.h"
#include "framework/messagelist/printer_dialog.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/print/printers.h"
#include "platform/ui/aktion_verbinden.h"
#include "platform/ui/hilfe.h"

#include <QAction>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

namespace einzelquittieren
{

using namespace fallwerkzeuge;
using platform::automation::AutomationError;
using platform::automation::SafeArray;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace T = framework::dialog::DialogStrukturTabellen;

namespace
{

// One column of the message grid. quelle and feld name the value asked from ÜbersichtsListe, titel
// is the heading shown above it.
struct Spalte
{
    const char* quelle;
    const char* feld;
    const char* titel;
};

// The position in this table is the grid column, since column 0 holds the running number: entry 1
// is the message type, entry 4 the status. QuittierungAnzeigen counts on 14 entries and on the
// message number following as the 15th, and grdNachrichten_Click toggles column 4. Adding,
// removing or moving an entry means changing those numbers too.
const Spalte Spalten[] = {{"Nachricht", "NachrichtenTypVariante", "Nachricht"},
    {"SegmentFunktion", "AbsenderIK", "Absender"},
    {"SegmentFunktion", "EmpfängerIK", "Empfänger"},
    {"Nachricht", "NachrichtStatus", "Status"},
    {"SegmentInfoVersicherter", "KHVersichertenKennzeichen", "internes Kennzeichen"},
    {"SegmentNameAdresse", "NameVersicherter", "Name"},
    {"SegmentNameAdresse", "VornameVersicherter", "Vorname"},
    {"SegmentInfoVersicherter", "KrankenversichertenNr", "Krankenversicherten-Nummer"},
    {"SegmentInfoVersicherter", "KKAktenzeichen", "Aktenzeichen Krankenkasse"},
    {"SegmentFunktion", "LaufendeNummer", "laufende Nummer"},
    {"SegmentFunktion", "VerarbeitungsKennzeichen", "VerarbeitungsKennzeichen"},
    {"SegmentNameAdresse", "Strasse", "Straße"},
    {"SegmentNameAdresse", "Postleitzahl", "Postleitzahl"},
    {"SegmentNameAdresse", "Wohnort", "Wohnort"}};

// In calendar order, because the list index of both month boxes is taken as month minus one.
const char* const Monate[] = {"Januar",
    "Februar",
    "März",
    "April",
    "Mai",
    "Juni",
    "Juli",
    "August",
    "September",
    "Oktober",
    "November",
    "Dezember"};

// Builds the pair of source and field that ÜbersichtsListe takes for one column. The names are
// decoded as UTF-8, as some of them contain umlauts, for example EmpfängerIK.
Variant paar(const char* quelle, const char* feld)
{
    return Variant(SafeArray::of({Variant(QString::fromUtf8(quelle)), Variant(QString::fromUtf8(feld))}));
}

} // namespace

// Turns a status code into the word shown in the grid, ignoring case and surrounding blanks, so "
// c" gives "freigegeben". Several codes share a word (C and P, E and F, M and R), so the code
// cannot be recovered from the text. An unknown code comes back exactly as it was passed in.
QString StatusText(const QString& status)
{
    const QString s = status.trimmed().toUpper();
    if (s == QLatin1String("S"))
        return QStringLiteral("versendet");
    if (s == QLatin1String("C") || s == QLatin1String("P"))
        return QStringLiteral("freigegeben");
    if (s == QLatin1String("E") || s == QLatin1String("F"))
        return QStringLiteral("fehlerhaft");
    if (s == QLatin1String("V"))
        return QStringLiteral("verdichtet");
    if (s == QLatin1String("M") || s == QLatin1String("R"))
        return QStringLiteral("verändert");
    if (s == QLatin1String("H"))
        return QStringLiteral("angehalten");
    return status;
}

// Gives the code for a status text after toggling: "freigegeben" becomes C and any other text
// becomes H. It is meant for the two words Umgeschaltet can return and is no general inverse of
// StatusText.
QString GewünschterStatus(const QString& statusText)
{
    return statusText == QLatin1String("freigegeben") ? QStringLiteral("C") : QStringLiteral("H");
}

// Any text other than "angehalten" turns into "angehalten". Toggling twice therefore restores only
// the two words "angehalten" and "freigegeben"; "versendet" would end as "freigegeben".
QString Umgeschaltet(const QString& statusText)
{
    return statusText == QLatin1String("angehalten") ? QStringLiteral("freigegeben") : QStringLiteral("angehalten");
}

// Makes one field for a comma-separated line. Plain text passes unchanged, a"b becomes "a""b", and
// =1+1 becomes "'=1+1" with the apostrophe inside the quotes.
QString CsvFeld(const QString& text)
{
    QString t = text;
    // A text beginning like a formula is kept as text in a spreadsheet.
    if (!t.isEmpty() && QStringLiteral("=+-@").contains(t.at(0)))
        t.prepend(QLatin1Char('\''));
    // The comparison with the original text is true when an apostrophe was put in front, so such a
    // field is quoted even without a comma, quote or line break in it.
    if (t.contains(QLatin1Char(',')) || t.contains(QLatin1Char('"')) || t.contains(QLatin1Char('\n'))
        || t.contains(QLatin1Char('\r')) || t != text)
        return QLatin1Char('"') + t.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
    return t;
}

// Joins the separate input fields into one point in time, or returns nothing if any part is
// unusable. Month 0, which QuittierungSuchen passes when no month is selected, fails as an invalid
// date, and so does 31 February.
std::optional<QDateTime> Zeitpunkt(const QString& tag, int monat, const QString& jahr, const QString& uhrzeit)
{
    bool ok1 = false, ok2 = false;
    const int t = tag.trimmed().toInt(&ok1);
    const int j = jahr.trimmed().toInt(&ok2);
    // A number that cannot be read leaves 0 here, which QDate accepts neither as day nor as year,
    // so building the date before testing ok1 and ok2 does no harm.
    const QDate d(j, monat, t);
    const QTime z = QTime::fromString(uhrzeit.trimmed(), QStringLiteral("H:mm"));
    // The year must have exactly four characters, so 24 is refused instead of being taken as the
    // year 24.
    if (!ok1 || !ok2 || !d.isValid() || !z.isValid() || jahr.trimmed().size() != 4)
        return std::nullopt;
    return QDateTime(d, z);
}

frmDialog::frmDialog(QWidget* parent)
    : Werkzeugform(parent)
    , ui(std::make_unique<Ui::frmDialog>())
{
    // Creates the widgets and gives the form its designed size, so it has to run before the size
    // is frozen, the menus are hidden and verbinden connects the signals.
    ui->setupUi(this);
    setFixedSize(size());
    ui->mnuBearbeiten->menuAction()->setVisible(false);
    ui->mnuObjekt->menuAction()->setVisible(false);
    verbinden();
}

// Defaulted here because ui_frm_dialog.h makes Ui::frmDialog a complete type in this place, which
// the unique_ptr needs in order to delete it.
frmDialog::~frmDialog() = default;

// Connects each control to its action. It runs once, from the constructor; a second run would make
// every click act twice.
void frmDialog::verbinden()
{
    using platform::ui::CommandButton;
    using platform::ui::Grid;
    connect(ui->cmdSchließen, &CommandButton::Click, this, [] { V::DialogSchließen(); });
    connect(ui->cmdHilfe, &CommandButton::Click, this, [] { V::DialogHilfe(); });
    platform::ui::AktionVerbinden(ui->mnuAnleitung, this, [] { V::HilfeAnzeigen(); });
    platform::ui::AktionVerbinden(ui->mnuInfo, this, [] { V::InfoAnzeigen(); });
    connect(ui->cmdWartungseintrag, &CommandButton::Click, this, [] {
        D::DialogAufrufen(QStringLiteral("Wartungseintrag"), 0, QStringLiteral("Einzelquittieren"));
    });
    // Choosing a date type also resets the period, overwriting whatever the user had typed into
    // the date and time fields.
    connect(ui->optDatumTyp_0, &platform::ui::OptionButton::Click, this, [this] { ZeitraumVorbelegen(0); });
    connect(ui->optDatumTyp_1, &platform::ui::OptionButton::Click, this, [this] { ZeitraumVorbelegen(7); });
    // The key arrives by reference, and everything except the digits and backspace (8) is replaced
    // by 0. Whether the day exists in the month is decided later by Zeitpunkt.
    for (platform::ui::TextBox* t : {ui->txtTag_0, ui->txtTag_1})
        connect(t, &platform::ui::TextBox::KeyPress, this, [](int& taste) {
            if (taste != 8 && (taste < '0' || taste > '9'))
                taste = 0;
        });
    connect(ui->cmdNachrichtenSuchen, &CommandButton::Click, this, [this] { QuittierungSuchen(); });
    connect(ui->cmdNachrichtenAnzeigen, &CommandButton::Click, this, [this] { QuittierungAnzeigen(); });
    connect(ui->grdNachrichten, &Grid::Click, this, [this] { grdNachrichten_Click(); });
    // The grid keeps a blank row when nothing was found, so the list and not the grid tells
    // whether there is a message to open.
    connect(ui->grdNachrichten, &Grid::DblClick, this, [this] {
        if (!glNachrichten.empty())
            ZeilenNachrichtÖffnen();
    });
    // Enter (13) and space (32) do the same as a double click.
    connect(ui->grdNachrichten, &Grid::KeyPress, this, [this](int& taste) {
        if ((taste == 13 || taste == 32) && !glNachrichten.empty())
            ZeilenNachrichtÖffnen();
    });
    connect(ui->grdDateien, &Grid::DblClick, this, [this] { grdDateien_DblClick(); });
    connect(ui->cmdSpeichern, &CommandButton::Click, this, [this] { cmdSpeichern_Click(); });
    connect(ui->cmdÜbersichtDrucken, &CommandButton::Click, this, [this] { cmdÜbersichtDrucken_Click(); });
    connect(ui->cmdExportStarten, &CommandButton::Click, this, [this] { cmdExportStarten_Click(); });
    // Cancelling the folder dialog returns an empty string and leaves the old path. The slash is
    // added because the caption holds the folder with its trailing slash, as ObjektInitialisieren
    // sets it.
    connect(ui->cmdPfadWählen, &CommandButton::Click, this, [this] {
        const QString ordner
            = QFileDialog::getExistingDirectory(this, QStringLiteral("Export-Ordner"), ui->lblPfad->Caption());
        if (!ordner.isEmpty())
            ui->lblPfad->setCaption(ordner + QLatin1Char('/'));
    });
}

void frmDialog::Form_Load()
{
    V::DialogLaden(*this);
}

void frmDialog::Form_Activate()
{
    programmbasis::BenutzerEinstellungAnwenden(*this, *ui->StatusBar);
}

// The first element is left missing so that the menu setting sits at index 1, in line with the
// arrays counted from 1 elsewhere in this form.
Variant frmDialog::AppIni() const
{
    return Variant(SafeArray::of({Variant::missing(), Variant(ui->mnuEinstellungSpeichern->isChecked())}));
}

void frmDialog::setAppIni(const Variant& wert)
{
    EinstellungSpeichernÜbernehmen(ui->mnuEinstellungSpeichern, wert);
}

// Creates the shared D::DialogObjekt on which ListeAuswählbarerObjekteÖffnen later calls
// OpenRecordSet, so this has to run first.
void frmDialog::ObjektDialogStarten()
{
    platform::ui::Hilfe::setHilfeSeiteDialog(QStringLiteral("Dialoge\\Krankenhaus.htm"));
    D::VerweiseLesen = false;
    D::DialogObjekt = D::ServerObjektErzeugen(QStringLiteral("Nachricht"));
    // The suggested filter starts at midnight seven days ago, not at the current time of day, so
    // it does not shift while the day goes on.
    ui->txtVorgabe->setText(
        QStringLiteral("NachrichtDatum > ") + D::SQLDatum(QDateTime(QDate::currentDate().addDays(-7), QTime(0, 0))));
}

// Opens the selection on the shared dialog object. A filter of blanks only is passed as an empty
// string, so the blanks never reach the server as a condition.
void frmDialog::ListeAuswählbarerObjekteÖffnen(const QString& sVorgabe)
{
    platform::automation::callMethod(D::DialogObjekt,
        QStringLiteral("OpenRecordSet"),
        {sVorgabe.trimmed().isEmpty() ? Variant(QString()) : Variant(sVorgabe),
            Variant(QStringLiteral("Nummer")),
            Variant(true)});
}

// Brings the form to its starting state. The month boxes must be filled before ZeitraumVorbelegen
// selects a month in them, and the lists are emptied before the two grids are drawn blank.
void frmDialog::ObjektInitialisieren()
{
    glNachrichten.clear();
    gvDateien.clear();
    gvUmgeschaltet.clear();
    // The current printer is asked only if at least one is installed; otherwise the printer list
    // and the print button are hidden.
    if (!platform::print::Printers().isEmpty()) {
        framework::messagelist::PrinterDialog::DruckerListeFüllen(ui->cmbDrucker);
        try {
            platform::print::Printer& p = platform::print::currentPrinter();
            // The orientation is set before the page size is read, so that the right and lower
            // margins are worked out for the page as it will be printed. They lie 100 units inside
            // it: a ScaleWidth of 16000 gives mRechts 15900.
            p.setOrientation(2);
            mOben = 100;
            mLinks = 250;
            mUnten = p.ScaleHeight() - 100;
            mRechts = p.ScaleWidth() - 100;
        } catch (const AutomationError& fehler) {
            // a printer that cannot say its page keeps the margins
            if (!framework::dialog::FehlerIstEiner(fehler, {platform::print::KeinDruckerFehler}))
                framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("Seitenränder des Druckers lesen"));
        }
        ui->cmdÜbersichtDrucken->setVisible(true);
        ui->cmbDrucker->setVisible(true);
    } else {
        ui->cmbDrucker->setVisible(false);
        ui->cmdÜbersichtDrucken->setVisible(false);
    }
    for (platform::ui::ComboBox* c : {ui->cmbMonat_0, ui->cmbMonat_1}) {
        c->Clear();
        for (int m = 0; m < 12; ++m) {
            c->AddItem(QString::fromUtf8(Monate[m]));
            // The item data carries the month number from 1 to 12, which QuittierungSuchen reads:
            // March stands at index 2 and holds 3.
            c->setItemData(c->NewIndex(), m + 1);
        }
        c->setListIndex(0);
    }
    // Looks up the number of the Gesetzesvorlage by its name; QuittierungSuchen limits the message
    // types with it. A failure is reported, but the rest of the form is still set up.
    try {
        glGesetzesvorlage = zahl(feldLesen(D::ServerObjektErzeugen(QStringLiteral("Gesetzesvorlage")),
            QStringLiteral("Nummer"),
            QStringLiteral("WHERE Name = '§301 Abs 1 SGB V'")));
    } catch (const AutomationError& fehler) {
        FehlerMelden(QStringLiteral("Einzelquittieren:ObjektInitialisieren"), fehler);
    }
    // The same name serves as the export file name and as the last folder of the path. The time is
    // written with dots because Windows allows no colon in either.
    const QString name
        = QStringLiteral("VP") + QDateTime::currentDateTime().toString(QStringLiteral("ddMMyyyy hh.mm.ss"));
    ui->txtExportCSV->setText(name);
    // The folder as the user sees it, where the file goes: below his documents folder unless he
    // chooses another.
    QString ordner = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!ordner.endsWith(QLatin1Char('/')))
        ordner += QLatin1Char('/');
    ui->lblPfad->setCaption(ordner + name + QLatin1Char('/'));
    // Must come before ZeitraumVorbelegen, which looks at this option and not only at the number
    // of days it is given.
    ui->optDatumTyp_1->setValue(true);
    ZeitraumVorbelegen(7);
    QuittierungsGridInitialisieren();
    DateienGridInitialisieren();
}

// Fills both ends of the period, from 00:00 on the first day to 23:59 today. While optDatumTyp_1
// is set the period goes back seven days whatever tage says; otherwise tage counts, with negative
// values taken as 0.
void frmDialog::ZeitraumVorbelegen(int tage)
{
    // "Datum der Nachricht" looks at today only.
    const int zurück = ui->optDatumTyp_1->Value() ? 7 : std::max(0, tage);
    // addDays carries over month and year ends: seven days before 3 January is 27 December of the
    // previous year, so day, month and year are all taken from the result.
    const QDate von = QDate::currentDate().addDays(-zurück);
    const QDate bis = QDate::currentDate();
    ui->txtTag_0->setText(QString::number(von.day()));
    ui->cmbMonat_0->setListIndex(von.month() - 1);
    ui->txtJahr_0->setText(QString::number(von.year()));
    ui->txtTag_1->setText(QString::number(bis.day()));
    ui->cmbMonat_1->setListIndex(bis.month() - 1);
    ui->txtJahr_1->setText(QString::number(bis.year()));
    ui->txtUhrzeit_0->setText(QStringLiteral("00:00"));
    ui->txtUhrzeit_1->setText(QStringLiteral("23:59"));
}

// Collects the numbers of the matching messages in glNachrichten and, if the user agrees, has
// QuittierungAnzeigen show them. Each way out after the busy display is switched on has to switch
// it off again.
void frmDialog::QuittierungSuchen()
{
    // A month box without a selection has index -1 and no item data to read, so 0 is passed
    // instead, which Zeitpunkt refuses.
    const auto von = Zeitpunkt(ui->txtTag_0->Text(),
        ui->cmbMonat_0->ListIndex() >= 0 ? ui->cmbMonat_0->ItemData(ui->cmbMonat_0->ListIndex()) : 0,
        ui->txtJahr_0->Text(),
        ui->txtUhrzeit_0->Text());
    const auto bis = Zeitpunkt(ui->txtTag_1->Text(),
        ui->cmbMonat_1->ListIndex() >= 0 ? ui->cmbMonat_1->ItemData(ui->cmbMonat_1->ListIndex()) : 0,
        ui->txtJahr_1->Text(),
        ui->txtUhrzeit_1->Text());
    // An unusable date or time ends the search without a message; the earlier result stays as it
    // is.
    if (!von || !bis)
        return;
    D::BeschäftigtAnzeigen(true);
    std::vector<qint32> liste;
    try {
        // The end minute counts whole.
        QString bedingung = QStringLiteral("WHERE")
            + (ui->optDatumTyp_0->Value() ? QStringLiteral(" (NachrichtDatum BETWEEN ")
                                          : QStringLiteral(" (Eingelesen BETWEEN "))
            + D::SQLDatum(*von) + QStringLiteral(" AND ") + D::SQLDatum(bis->addSecs(59)) + QLatin1Char(')');
        // Restricts the search to the message types belonging to the Gesetzesvorlage found at
        // start. If there are none, the condition is left out, so no empty IN list is sent.
        const Variant varianten = datensätze(D::ServerObjektErzeugen(QStringLiteral("NachrichtenTypVariante")),
            {QStringLiteral("Nummer")},
            QStringLiteral("WHERE Gesetzesvorlage = ") + QString::number(glGesetzesvorlage));
        if (obergrenze(varianten) > 0) {
            QList<qint32> n;
            for (qint32 i = 1; i <= obergrenze(varianten); ++i)
                n << zahl(element(element(varianten, i), 1));
            bedingung += QStringLiteral(" AND NachrichtenTypVariante ") + InListe(n);
        }
        // Only held (H) and released (C) messages are wanted, the two states a click can switch
        // between. The descending order carries over to glNachrichten and so to the rows of the
        // grid.
        bedingung += QStringLiteral(" AND NachrichtStatus IN('H', 'C') ORDER BY Nummer DESC");
        const Variant zeilen
            = datensätze(D::ServerObjektErzeugen(QStringLiteral("Nachricht")), {QStringLiteral("Nummer")}, bedingung);
        for (qint32 i = 1; i <= obergrenze(zeilen); ++i)
            liste.push_back(zahl(element(element(zeilen, i), 1)));
    } catch (const AutomationError& fehler) {
        D::BeschäftigtAnzeigen(false);
        FehlerMelden(QStringLiteral("Einzelquittieren:QuittierungSuchen"), fehler);
        return;
    }
    // Taken over only after the queries succeeded; after an error glNachrichten still holds the
    // previous result.
    glNachrichten = liste;
    const qint32 n = qint32(liste.size());
    // With no hits both grids are blanked as well, so that no rows of an earlier search remain
    // under the new caption.
    if (n == 0) {
        ui->frmVerarbeitung->setCaption(QStringLiteral("Es wurden keine Nachrichten gefunden"));
        ui->cmdNachrichtenAnzeigen->setVisible(false);
        QuittierungsGridInitialisieren();
        gvDateien.clear();
        DateienGridInitialisieren();
    } else {
        ui->frmVerarbeitung->setCaption(n == 1
                ? QStringLiteral("Es wurde eine Nachrichten gefunden!")
                : QStringLiteral("Es wurden ") + QString::number(n) + QStringLiteral(" Nachrichten gefunden!"));
        ui->cmdNachrichtenAnzeigen->setVisible(true);
        const QString frage = n == 1
            ? QStringLiteral("Es wurde eine Nachrichten gefunden ! Soll diese jetzt angezeigt werden?")
            : QStringLiteral("Es wurden ") + QString::number(n)
                + QStringLiteral(" Nachrichten gefunden ! Sollen diese jetzt angezeigt werden?");
        // Answering no keeps the numbers in glNachrichten, and the button made visible just above
        // can show them later without another search.
        if (framework::dialog::Meldung(frage, framework::dialog::Knöpfe::JaNein | framework::dialog::Knöpfe::Frage)
            != framework::dialog::Antwort::Ja) {
            D::BeschäftigtAnzeigen(false);
            return;
        }
        QuittierungAnzeigen();
    }
    ui->grdNachrichten->setRow(1);
    ui->grdNachrichten->setCol(1);
    D::BeschäftigtAnzeigen(false);
}

// Sets up the headings in grid order: running number, the 14 entries of Spalten, then the message
// number in column 15. ZeilenNachrichtÖffnen finds that last column by its heading, so the text
// must match there.
void frmDialog::QuittierungsGridInitialisieren()
{
    QStringList titel {QString()}; // element 0 stands for the column "Nr"
    for (const Spalte& s : Spalten)
        titel << QString::fromUtf8(s.titel);
    titel << QStringLiteral("Nummer KTS");
    D::GridInitialisieren(ui->grdNachrichten, titel, 1);
}

// Reads the overview and the files for all numbers in glNachrichten and fills the grid and
// gvDateien side by side: grid row r belongs to gvDateien[r - 1]. Toggles made before are dropped,
// because they are kept by row number and the rows are built anew.
void frmDialog::QuittierungAnzeigen()
{
    D::BeschäftigtAnzeigen(true);
    QuittierungsGridInitialisieren();
    gvDateien.clear();
    gvUmgeschaltet.clear();
    const qint32 n = qint32(glNachrichten.size());
    if (n == 0) {
        DateienGridInitialisieren();
        D::BeschäftigtAnzeigen(false);
        return;
    }
    ui->progressDateien->setMin(1);
    // One more than the number of messages, so that the range is not empty even for a single
    // message.
    ui->progressDateien->setMax(n + 1);
    ui->progressDateien->setVisible(true);
    try {
        const ObjectRef nachricht = D::ServerObjektErzeugen(QStringLiteral("Nachricht"));
        const ObjectRef inhaus = D::ServerObjektErzeugen(QStringLiteral("DateiInhausPartner"));
        const ObjectRef partner = D::ServerObjektErzeugen(QStringLiteral("DateiKomPartner"));
        // Index 0 stays missing so that the columns count from 1, as the answers are read below.
        std::vector<Variant> spalten {Variant::missing()};
        for (const Spalte& s : Spalten)
            spalten.push_back(paar(s.quelle, s.feld));
        spalten.push_back(paar("Nachricht", "Nummer"));
        // One overview call for all messages and one for their files, in the list's order.
        std::vector<Variant> nummern {Variant::missing()};
        for (qint32 nr : glNachrichten)
            nummern.emplace_back(nr);
        const Variant auswahl(SafeArray::of(nummern));
        const Variant zeilen = platform::automation::callMethod(
            nachricht, QStringLiteral("ÜbersichtsListe"), {auswahl, Variant(SafeArray::of(std::move(spalten)))});
        const Variant dateien = platform::automation::callMethod(nachricht,
            QStringLiteral("ÜbersichtsListe"),
            {auswahl,
                Variant(SafeArray::of({Variant::missing(),
                    paar("Nachricht", "Nummer"),
                    paar("NachrichtenZuordnung", "*Versandeinheitstyp"),
                    paar("NachrichtenZuordnung", "*DateiNr")}))});
        // Both answers are keyed by message number instead of being matched by position, so a
        // different order or a message absent from one answer cannot shift rows against each
        // other.
        QHash<qint32, Variant> zeileVon, dateienVon;
        for (qint32 i = 1; i <= obergrenze(dateien); ++i)
            dateienVon.insert(zahl(element(element(dateien, i), 1)), element(dateien, i));
        // Element 15 is the message number, asked for after the 14 entries of Spalten.
        for (qint32 i = 1; i <= obergrenze(zeilen); ++i)
            zeileVon.insert(zahl(element(element(zeilen, i), 15)), element(zeilen, i));
        qint32 k = 0;
        QList<QStringList> gridZeilen;
        for (qint32 nr : glNachrichten) {
            ++k;
            ui->progressDateien->setValue(std::min(k, n));
            const Variant z = zeileVon.value(nr);
            QStringList werte {QString::number(k)};
            for (qint32 c = 1; c <= 14; ++c) {
                QString t = text(element(z, c));
                // The answer holds the number of the message type; the grid gets its name from the
                // structure table. ZeilenNachrichtÖffnen later uses this cell as the name of the
                // dialog to open.
                if (c == 1)
                    t = text(element(T::NachrichtenTypVarianteHolen(element(z, 1)), 1));
                // The grid holds the word and not the code, since toggling works on the words.
                if (c == 4)
                    t = StatusText(t);
                werte << t;
            }
            werte << QString::number(nr);
            gridZeilen << werte;
            std::vector<QStringList> liste;
            const Variant d = dateienVon.value(nr);
            // Types and file numbers are parallel lists: the j-th type belongs to the j-th file.
            const Variant typen = element(d, 2);
            const Variant nummernDerDateien = element(d, 3);
            for (qint32 j = 1; j <= obergrenze(nummernDerDateien); ++j) {
                const qint32 datei = zahl(element(nummernDerDateien, j));
                // The type of the Versandeinheit names the table in which the file is kept, and
                // this decides which of the two server objects is asked.
                const QString tabelle = text(element(T::VersandEinheitsTypHolen(element(typen, j)), 3));
                const bool imHaus = tabelle.compare(QLatin1String("DateiInhausPartner"), Qt::CaseInsensitive) == 0;
                const QString bedingung = QStringLiteral("WHERE Nummer = ") + QString::number(datei);
                const Variant w = imHaus ? platform::automation::callMethod(inhaus,
                                      QStringLiteral("FelderLesen"),
                                      {feldListe({QStringLiteral("Name"),
                                           QStringLiteral("Richtung"),
                                           QStringLiteral("StatusVerarbeitung"),
                                           QStringLiteral("Bereitstellung"),
                                           QStringLiteral("DateiReferenzNr"),
                                           QStringLiteral("EigentümerIK")}),
                                          Variant(bedingung)})
                                         : platform::automation::callMethod(partner,
                                             QStringLiteral("FelderLesen"),
                                             {feldListe({QStringLiteral("Name"),
                                                  QStringLiteral("Richtung"),
                                                  QStringLiteral("StatusVerarbeitung"),
                                                  QStringLiteral("ÜbertragungBeginn"),
                                                  QStringLiteral("DateiReferenzNr"),
                                                  QStringLiteral("AbsenderIK"),
                                                  QStringLiteral("EmpfängerIK")}),
                                                 Variant(bedingung)});
                // Nine values in the order of the file grid's columns 1 to 9. The file number
                // comes first and the table name last, because grdDateien_DblClick reads exactly
                // these two. In-house files are read with six fields, hence the blank eighth
                // value.
                QStringList datei9 {QString::number(datei),
                    text(element(w, 1)),
                    text(element(w, 2)) == QLatin1String("E") ? QStringLiteral("Empfangen") : QStringLiteral("Senden"),
                    fallkk::DateiStatusText(text(element(w, 3)), imHaus),
                    text(element(w, 4)),
                    text(element(w, 5)),
                    text(element(w, 6)),
                    imHaus ? QString() : text(element(w, 7)),
                    imHaus ? QStringLiteral("DateiInhausPartner") : QStringLiteral("DateiKomPartner")};
                liste.push_back(datei9);
            }
            // Added even when the message has no files; skipping it would give all later rows the
            // files of their neighbour.
            gvDateien.push_back(std::move(liste));
        }
        // The grid is filled only after every message was read, so an error on the way leaves it
        // blank instead of half filled. The extra row is the heading.
        ui->grdNachrichten->setRows(n + 1);
        D::GridZeilenSetzen(ui->grdNachrichten, 1, gridZeilen);
    } catch (const AutomationError& fehler) {
        FehlerMelden(QStringLiteral("Einzelquittieren:QuittierungAnzeigen"), fehler);
    }
    ui->progressDateien->setValue(ui->progressDateien->Max());
    ui->progressDateien->setVisible(false);
    // The cell has to be moved to column 1 before the click handler is called: with the cursor
    // left in column 4, showing the list would toggle the status of the first message.
    ui->grdNachrichten->setRow(1);
    ui->grdNachrichten->setCol(1);
    grdNachrichten_Click();
    D::BeschäftigtAnzeigen(false);
}

// Empties the file grid down to the heading and one blank row. That row's empty column 1 is how
// grdDateien_DblClick sees that there is no file.
void frmDialog::DateienGridInitialisieren()
{
    platform::ui::Grid* g = ui->grdDateien;
    // The fixed areas are removed while the size changes and set again afterwards, so the grid
    // never has to shrink around them.
    g->setFixedRows(0);
    g->setFixedCols(0);
    g->setRows(2);
    g->setCols(10);
    g->setFixedRows(1);
    g->setFixedCols(1);
    const QStringList titel = QStringList {QStringLiteral("Nr.")} + listenvorlage::DateiSpalten();
    for (int c = 0; c < 10; ++c) {
        g->setTextMatrix(0, c, titel[c]);
        g->setTextMatrix(1, c, QString());
        g->setColWidth(c, g->TextWidth(titel[c]) + 50);
        g->setColAlignment(c, 4);
        g->setFixedAlignment(c, 4);
    }
}

// Shows the files of the selected message and, in column 4, switches its status.
// QuittierungAnzeigen calls it directly as well, to show the files of the first row.
void frmDialog::grdNachrichten_Click()
{
    platform::ui::Grid* g = ui->grdNachrichten;
    const int r = g->Row();
    DateienGridInitialisieren();
    if (r >= 1 && size_t(r) <= gvDateien.size()) {
        const std::vector<QStringList>& liste = gvDateien[size_t(r - 1)];
        for (size_t i = 0; i < liste.size(); ++i) {
            const int zeile = int(i) + 1;
            // Row 1 exists already after DateienGridInitialisieren, so the grid grows only from
            // the second file on.
            if (zeile > 1)
                ui->grdDateien->setRows(zeile + 1);
            D::GridZelleSetzen(ui->grdDateien, 0, zeile, QString::number(zeile));
            for (int c = 0; c < 9; ++c)
                D::GridZelleSetzen(ui->grdDateien, c + 1, zeile, liste[i][c]);
        }
    }
    // A click on a status cell toggles it; nothing is written yet.
    const int c = g->Col();
    // The test for empty text keeps the blank row of an empty grid from receiving a status.
    if (c == 4 && r >= 1 && r < g->Rows() && !g->TextMatrix(r, 4).isEmpty()) {
        g->setTextMatrix(r, 4, Umgeschaltet(g->TextMatrix(r, 4)));
        // The set holds the rows that differ from what was loaded: the first click enters a row, a
        // second one takes it out, so an even number of clicks counts as no change.
        if (gvUmgeschaltet.contains(r))
            gvUmgeschaltet.remove(r);
        else
            gvUmgeschaltet.insert(r);
        g->setRow(r);
        g->setCol(c);
    }
}

// Opens the dialog for the message in the current row. The grid is disabled during the call, and
// because errors are caught here it is enabled again after a failure too.
void frmDialog::ZeilenNachrichtÖffnen()
{
    platform::ui::Grid* g = ui->grdNachrichten;
    const int r = g->Row();
    const int c = g->Col();
    if (r < 1 || r >= g->Rows())
        return;
    g->setEnabled(false);
    // 0 means not found, which works because column 0 is the running number and can never be the
    // one searched for.
    int spalte = 0;
    for (int k = 0; k < g->Cols(); ++k)
        if (g->TextMatrix(0, k).toUpper() == QLatin1String("NUMMER KTS"))
            spalte = k;
    const qint32 n = zahl(Variant(g->TextMatrix(r, spalte)));
    try {
        if (spalte > 0 && n > 0) {
            // Normally column 1 is the name of the dialog, and message 4711 is passed with "
            // -P:-N4711". Only the text "Datei Nr: " leads to the file dialog, with " -P:4711".
            if (g->TextMatrix(r, 1) == QLatin1String("Datei Nr: "))
                D::DialogAufrufen(QStringLiteral("DateiKK"), n, QStringLiteral(" -P:") + QString::number(n));
            else
                D::DialogAufrufen(g->TextMatrix(r, 1), n, QStringLiteral(" -P:-N") + QString::number(n));
        }
    } catch (const AutomationError& fehler) {
        FehlerMelden(QStringLiteral("Einzelquittieren:ZeilenNachrichtÖffnen"), fehler);
    }
    g->setEnabled(true);
    g->setRow(r);
    g->setCol(c);
}

// Opens the file in the current row; the heading and the blank row of an empty grid are ignored.
void frmDialog::grdDateien_DblClick()
{
    platform::ui::Grid* g = ui->grdDateien;
    const int r = g->Row();
    const int c = g->Col();
    if (r < 1 || r >= g->Rows() || g->TextMatrix(r, 1).isEmpty())
        return;
    try {
        // Column 9 holds the table name stored by QuittierungAnzeigen and selects the dialog. The
        // file number travels only in the parameter text, for example " -P:812", while the number
        // argument stays 0.
        D::DialogAufrufen(g->TextMatrix(r, 9) == QLatin1String("DateiInhausPartner") ? QStringLiteral("DateiKH")
                                                                                     : QStringLiteral("DateiKK"),
            0,
            QStringLiteral(" -P:") + g->TextMatrix(r, 1));
    } catch (const AutomationError& fehler) {
        FehlerMelden(QStringLiteral("Einzelquittieren:grdDateien_DblClick"), fehler);
    }
    g->setRow(r);
    g->setCol(c);
}

} // namespace einzelquittieren
