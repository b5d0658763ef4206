// SPDX-License-Identifier: GPL-3.0-or-later
// The dispatch statistics' main form: its controls, the procedures, the count by outcome and
// status, the error statistics, the messages of an error and the exports.
#include "dialogs/overviews/dispatch_statistics/frm_dialog.h"

#include "dialogs/overviews/dispatch_statistics/frm_dialog_p.h"
#include "dialogs/overviews/shared/fehler_statistik.h"
#include "dialogs/overviews/shared/formbau.h"
#include "dialogs/overviews/shared/server_listen.h"
#include "dialogs/shared/list_template/listen_vorlage.h"
#include "dialogs/shared/list_template/listen_werte.h"
#include "framework/base/csv_text.h"
#include "framework/base/datei_ausgabe.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/beschaeftigt.h"
#include "framework/dialog/datum_lesen.h"
#include "framework/dialog/dialog_aufrufen.h"
#include "framework/dialog/dialog_start.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/einstellungen.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sitzungs_werte.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/struktur_tabellen.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/mandanten_recht.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/aktion_verbinden.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/frame.h"
#include "platform/ui/grid.h"
#include "platform/ui/hilfe.h"
#include "platform/ui/label.h"
#include "platform/ui/list_box.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/text_box.h"
#include "platform/ui/toolbar.h"

#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QStandardPaths>

namespace versandstatistik
{

using namespace intern;
namespace V = framework::dialog::kalVORITesVorgabe;
using namespace platform::ui;
using uebersichten::beschriftung;
using uebersichten::feldliste;
using uebersichten::neu;
using uebersichten::zeilenVon;

namespace
{

// The texts of the fixed first entries. StatistikErmitteln recognises the choice of all clients by
// comparing the box's text with AlleMandanten, so the entry and the comparison must keep using the
// same constant.
const QString KeineAuswahl = QStringLiteral("<keine Auswahl>");
const QString AlleMandanten = QStringLiteral("<alle Mandanten>");
const QString AlleNachrichten = QStringLiteral("<Alle Nachrichten>");
// The column order is shared by three places: these titles, the widths in gridsAnlegen and the
// cells that FehlerStatistikFüllen puts together. A column added or moved here has to be changed
// there too.
const QStringList FehlerTitel {QStringLiteral("Nr"),
    QStringLiteral("Code"),
    QStringLiteral("Seg"),
    QStringLiteral("Pos"),
    QStringLiteral("Fehlermeldung"),
    QStringLiteral("Anzahl"),
    QStringLiteral("Anteil")};
const QStringList StartTitel {QStringLiteral("Nr"),
    QStringLiteral("Int.KZ"),
    QStringLiteral("Datum"),
    QStringLiteral("Von"),
    QStringLiteral("Nach"),
    QStringLiteral("Status")};
// Heads the list that nachrichtenZeilen returns; its nine titles stand in the order in which that
// method fills the cells of a message.
const QStringList DetailTitel {QStringLiteral("Nr"),
    QStringLiteral("Int.KZ"),
    QStringLiteral("Typ"),
    QStringLiteral("Datum"),
    QStringLiteral("Von"),
    QStringLiteral("Nach"),
    QStringLiteral("Status"),
    QStringLiteral("Test"),
    QStringLiteral("Fehler")};

/// A read of at most this many numbers goes in one condition.
constexpr qsizetype Block = 500;

// Reads rows of a server class. The order of the names in felder decides the index at which a
// caller finds a value: the first field is element 1 of a row. An automation error is not caught
// here and reaches the caller.
QList<Variant> datensätze(const QString& klasse, const Variant& felder, const QString& bedingung)
{
    const auto objekt = D::ServerObjektErzeugen(klasse, Variant(true));
    return zeilenVon(
        platform::automation::callMethod(objekt, QStringLiteral("RecordSetLesen"), {felder, Variant(bedingung)}));
}

/// "IN (1, 2, 3)"; "IN (0)" for none, so that the condition stays valid and finds nothing.
QString InListe(const QList<qint32>& nummern)
{
    if (nummern.isEmpty())
        return QStringLiteral("IN (0)");
    // Written into one text: a text per number and their join cost more than the numbers.
    QString t;
    // Room for the longest case, so the text does not grow while it is written: 4 characters for
    // the opening, and 13 for a number, being 11 for "-2147483648" and 2 for the separator. The
    // last number has no separator, which leaves space for the closing bracket.
    t.reserve(4 + nummern.size() * 13);
    t += QLatin1String("IN (");
    char ziffern[12];
    for (qsizetype i = 0; i < nummern.size(); ++i) {
        if (i > 0)
            t += QLatin1String(", ");
        // Widened to 64 bits before the sign is turned: the smallest qint32, -2147483648, has no
        // positive counterpart in 32 bits.
        qint64 n = nummern.at(i);
        const bool negativ = n < 0;
        if (negativ)
            n = -n;
        // The digits are written from the end of the buffer to the front. For 305, k runs from 12
        // to 9 and the text is the three characters from index 9 on. The loop tests at its end so
        // that 0 still yields one digit. There is no closing null, which is why the length is
        // passed along.
        int k = int(sizeof ziffern);
        do {
            ziffern[--k] = char('0' + n % 10);
            n /= 10;
        } while (n > 0);
        if (negativ)
            ziffern[--k] = '-';
        t += QLatin1String(ziffern + k, int(sizeof ziffern) - k);
    }
    t += QLatin1Char(')');
    return t;
}

// The variant numbers of a message type, taken from element 7 of its structure row. Conditions on
// messages compare NachrichtenTypVariante, so a type has to be resolved to its variants first. An
// element at index 0 is skipped, and a row without such a list gives an empty result.
QList<qint32> variantenVon(const Variant& typ)
{
    QList<qint32> l;
    const Variant liste = element(typ, 7);
    if (liste.isArray())
        for (qint32 k = std::max(1, liste.asArray().lowerBound()); k <= liste.asArray().upperBound(); ++k)
            l << zahlVon(liste.asArray().at(k));
    return l;
}

// The date of a search field, or nullopt for an empty text, a text that is no date, or a
// conversion that fails. Only the failed conversion is reported here; the request for a valid
// period comes from StatistikErmitteln.
std::optional<QDateTime> datumAus(const QString& t)
{
    const Variant wert(t.trimmed());
    if (t.trimmed().isEmpty() || !framework::base::kalVORITesKonvertierung::IstDatum(wert))
        return std::nullopt;
    try {
        return framework::dialog::DatumLesen(framework::base::kalVORITesKonvertierung::DatumAusWert(wert));
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::UmwandlungMisslungen(fehler, QStringLiteral("Datum der Suche"));
        return std::nullopt;
    }
}

} // namespace

// Builds the controls without data; the lists are filled later by ObjektInitialisieren. aufbauen
// has to come before menüsBauen, because the menu connects to the check box created there.
frmDialog::frmDialog(QWidget* parent)
    : ListenForm(parent)
{
    setObjectName(QStringLiteral("frmDialog"));
    aufbauen();
    menüsBauen();
    zeilenMenüBauen();
}

frmDialog::~frmDialog() = default;

void frmDialog::aufbauen()
{
    // The system and client boxes hold an installation's longest client as "IK; name" in the frame's
    // bold type (about 425 pixels); the message types, the period and the buttons stand right of
    // them, d pixels further than beside boxes of 290, and the window is as much wider. It is high
    // enough for the message frame below the selection. The message type list is e pixels wider
    // than 330, for most types with their procedure and name ("§301 Abs 1 SGB V.VERL ->
    // Verlängerungsanzeige"; longer ones scroll sideways), and what stands right of it as much
    // further: the window stays on a screen 1280 pixels wide.
    const int spalte = 430, e = 130, d = spalte - 290 + e, breite = 1000 + d;
    // With the numbers above, d is 430 - 290 + 130 = 270 and the window 1270 pixels wide. The
    // message type list starts at 390 + 270 - 130 = 530 and ends at 990, just before the period's
    // labels at 1002.
    QWidget* mitte = fensterAnlegen(QStringLiteral("Versandstatistik"), breite, 720);
    werkzeugleisteAnlegen(mitte);
    QFont fett = font();
    fett.setBold(true);

    fraObjekt = neu<Frame>(mitte, QStringLiteral("fraObjekt"), 4, 4, breite - 8, 150);
    fraObjekt->setCaption(QStringLiteral("Auswahl"));
    auswahlAnlegen();

    lblGestzesVorlage = gesetzesVorlageAnlegen(10, 20, 230, 22, fett);
    beschriftung(fraObjekt, QStringLiteral("Vorsystem"), 10, 48, 80);
    cmbVorsystem = neu<ComboBox>(fraObjekt, QStringLiteral("cmbVorsystem"), 90, 46, spalte, 22);
    cmbVorsystem->setStyle(2);
    beschriftung(fraObjekt, QStringLiteral("Mandant"), 10, 76, 80);
    cmbMandanten = neu<ComboBox>(fraObjekt, QStringLiteral("cmbMandanten"), 90, 74, spalte, 22);
    cmbMandanten->setStyle(2);
    cmbMandanten->setSorted(true);
    // The providers belong to the chosen client, so they are read again when it changes, but only
    // while the current procedure shows their box. m_bereit keeps clicks out that arise while the
    // form is being filled.
    connect(cmbMandanten, &ComboBox::Click, this, [this] {
        if (m_bereit && !cmbLeistungserbringer->isHidden())
            LeistungserbringerLaden();
    });
    cmbLeistungserbringer = neu<ComboBox>(fraObjekt, QStringLiteral("cmbLeistungserbringer"), 90, 102, spalte, 22);
    cmbLeistungserbringer->setStyle(2);
    cmbLeistungserbringer->setSorted(true);
    cmbLeistungserbringer->hide();
    lstGV = neu<ListBox>(fraObjekt, QStringLiteral("lstGV"), 10, 42, 230, 18);
    lstGV->hide();
    // The list of procedures opened by a right click on the procedure label. It closes after a
    // choice; clicks during filling or without a selected line are ignored.
    connect(lstGV, &ListBox::Click, this, [this] {
        if (!m_bereit || lstGV->ListIndex() < 0)
            return;
        VerfahrenWählen(lstGV->Text());
        lstGV->hide();
    });

    beschriftung(fraObjekt, QStringLiteral("Nachrichtentyp"), 390 + d - e, 18, 200);
    lstNachrichtenTyp = neu<ListBox>(fraObjekt, QStringLiteral("lstNachrichtenTyp"), 390 + d - e, 36, 330 + e, 104);
    beschriftung(fraObjekt, QStringLiteral("von"), 732 + d, 22, 30);
    beschriftung(fraObjekt, QStringLiteral("bis"), 732 + d, 50, 30);
    for (int i = 0; i < 2; ++i)
        txtTag[size_t(i)] = neu<TextBox>(fraObjekt, QStringLiteral("txtTag_%1").arg(i), 762 + d, 20 + 28 * i, 130, 22);
    chkFehlerVomKostenträger
        = neu<CheckBox>(fraObjekt, QStringLiteral("chkFehlerVomKostenträger"), 732 + d, 78, 210, 22);
    chkFehlerVomKostenträger->setCaption(QStringLiteral("Fehler vom Kostenträger"));
    cmdAkutalisieren = neu<CommandButton>(fraObjekt, QStringLiteral("cmdAkutalisieren"), 732 + d, 110, 100, 28);
    cmdAkutalisieren->setCaption(QStringLiteral("Suchen"));
    cmdAkutalisieren->setFont(fett);
    connect(cmdAkutalisieren, &CommandButton::Click, this, [this] { StatistikErmitteln(); });
    cmdSchließen = neu<CommandButton>(fraObjekt, QStringLiteral("cmdSchließen"), 840 + d, 110, 100, 28);
    cmdSchließen->setCaption(QStringLiteral("&Beenden"));
    connect(cmdSchließen, &CommandButton::Click, this, [] { V::DialogSchließen(); });
    cmdWartungseintrag = neu<CommandButton>(fraObjekt, QStringLiteral("cmdWartungseintrag"), 950 + d, 18, 24, 24);
    cmdWartungseintrag->setCaption(QStringLiteral("W"));
    cmdWartungseintrag->setFont(fett);
    connect(cmdWartungseintrag, &CommandButton::Click, this, [] {
        D::DialogAufrufen(QStringLiteral("Wartungseintrag"), 0, QStringLiteral("dispatch_statistics"));
    });

    frmNachrichten = neu<Frame>(mitte, QStringLiteral("frmNachrichten"), 4, 160, breite - 8, 530);
    frmNachrichten->setCaption(QStringLiteral("Nachrichten"));
    const char* namen[] = {"Pos", "Feh", "Gel", "Gep", "Abg", "Ver"};
    const char* titel[] = {"positiv", "fehlerhaft", "verändert", "geprüft", "abgegrenzt", "verdichtet"};
    // The index i ties a bar to its count: StatistikErmitteln lists its six results in this same
    // order, from positive to condensed. Changing the order in one place would show counts under
    // the wrong title.
    for (int i = 0; i < 6; ++i) {
        const int y = 24 + 30 * i;
        beschriftung(frmNachrichten, QString::fromUtf8(titel[i]), 10, y, 80);
        prgNachrichten[size_t(i)] = neu<ProgressBar>(
            frmNachrichten, QStringLiteral("prgNachrichten") + QString::fromUtf8(namen[i]), 92, y + 2, 180, 14);
        lblNachrichten[size_t(i)] = neu<Label>(
            frmNachrichten, QStringLiteral("lblNachrichten") + QString::fromUtf8(namen[i]), 280, y, 70, 18);
        lblNachrichten[size_t(i)]->setToolTip(QStringLiteral("Anzahl"));
    }
    frmAktivität = neu<Frame>(frmNachrichten, QStringLiteral("frmAktivität"), 10, 210, 340, 44);
    lblAktivität = neu<Label>(frmAktivität, QStringLiteral("lblAktivität"), 8, 16, 320, 20);
    lblAktivität->setFont(fett);
    frmAktivität->hide();

    grdFehler = neu<Grid>(frmNachrichten, QStringLiteral("grdFehler"), 360, 20, 620 + d, 420);
    // Needs no check of m_bereit, unlike the double click below: fehlerZeileZeigen checks the row
    // against the errors itself.
    connect(grdFehler, &Grid::Click, this, [this] { fehlerZeileZeigen(); });
    connect(grdFehler, &Grid::DblClick, this, [this] {
        if (m_bereit)
            Details();
    });
    lblFehlerMeldung = neu<Label>(frmNachrichten, QStringLiteral("lblFehlerMeldung"), 360, 446, 500 + d, 40);
    lblFehlerMeldung->setWordWrap(true);
    lblFehlerMeldung->setFrameShape(QFrame::Box);
    cmdDetails = neu<CommandButton>(frmNachrichten, QStringLiteral("cmdDetails"), 870 + d, 452, 110, 28);
    cmdDetails->setCaption(QStringLiteral("Details"));
    connect(cmdDetails, &CommandButton::Click, this, [this] { Details(); });

    // The details panel lies over the counts when shown.
    SSTab1 = neu<Frame>(frmNachrichten, QStringLiteral("SSTab1"), 6, 16, 980 + d, 508);
    SSTab1->setCaption(QStringLiteral("Nachrichten der Fehlermeldung"));
    // A plain child widget does not paint its background in Qt; without this the counts and the
    // error grid beneath would show through the panel.
    SSTab1->setAutoFillBackground(true);
    grdNachrichten = neu<Grid>(SSTab1, QStringLiteral("grdNachrichten"), 8, 20, 964 + d, 380);
    txtNachrichtenNummern = neu<TextBox>(SSTab1, QStringLiteral("txtNachrichtenNummern"), 8, 406, 964 + d, 22);
    beschriftung(SSTab1, QStringLiteral("Exportdatei"), 8, 440, 80);
    txtExportCSV = neu<TextBox>(SSTab1, QStringLiteral("txtExportCSV"), 90, 438, 160, 22);
    lblPfad = neu<Label>(SSTab1, QStringLiteral("lblPfad"), 260, 440, 420 + d, 18);
    cmdExportStarten = neu<CommandButton>(SSTab1, QStringLiteral("cmdExportStarten"), 690 + d, 434, 130, 28);
    cmdExportStarten->setCaption(QStringLiteral("&Exportieren"));
    connect(cmdExportStarten, &CommandButton::Click, this, [this] { Exportieren(); });
    cmdAlleExportieren = neu<CommandButton>(SSTab1, QStringLiteral("cmdAlleExportieren"), 830 + d, 434, 142, 28);
    cmdAlleExportieren->setCaption(QStringLiteral("Alle exportieren"));
    connect(cmdAlleExportieren, &CommandButton::Click, this, [this] { AlleExportieren(); });
    cmdDetailsSchließen = neu<CommandButton>(SSTab1, QStringLiteral("cmdDetailsSchließen"), 948 + d, 0, 24, 20);
    cmdDetailsSchließen->setCaption(QStringLiteral("x"));
    // Printing the message forms belongs to the details, so its menu entry is switched off with
    // the panel. The entry is created later, in menüsBauen, which is early enough because this
    // runs on a click.
    connect(cmdDetailsSchließen, &CommandButton::Click, this, [this] {
        SSTab1->hide();
        mnuNachrichtenFormulare->setEnabled(false);
    });
    detailsBauen();
    SSTab1->hide();
}

void frmDialog::menüsBauen()
{
    QMenuBar* leiste = menuBar();
    QMenu* datei = leiste->addMenu(QStringLiteral("&Statistik"));
    platform::ui::AktionVerbinden(datei->addAction(QStringLiteral("&Beenden")), this, [] { V::DialogSchließen(); });

    QMenu* bereich = leiste->addMenu(QStringLiteral("&Gesetzesbereich"));
    // One entry is made for every procedure of the table, hidden at first; ObjektInitialisieren
    // shows those the installation offers. VerfahrenWählen relies on this: it looks up the entry
    // by name and uses it without a check for null.
    for (const Verfahren& v : VerfahrensTabelle()) {
        QAction* a = bereich->addAction(QString::fromUtf8(v.beschriftung));
        a->setObjectName(QString::fromUtf8(v.menü));
        a->setCheckable(true);
        a->setVisible(false);
        const QString name = QString::fromUtf8(v.name);
        // The name is captured by value, since the local variable ends with its loop pass. A
        // checkable action flips its own mark when clicked; VerfahrenWählen then clears all marks
        // and sets the chosen one, so a click on the current procedure does not leave it unmarked.
        platform::ui::AktionVerbinden(a, this, [this, name] { VerfahrenWählen(name); });
        m_menü.insert(name, a);
    }

    QMenu* optionen = leiste->addMenu(QStringLiteral("&Optionen"));
    const auto umschalter = [&](const char* name, const char* titel, bool an) {
        QAction* a = optionen->addAction(QString::fromUtf8(titel));
        a->setObjectName(QString::fromUtf8(name));
        a->setCheckable(true);
        a->setChecked(an);
        return a;
    };
    // The menu entry and the check box show the same switch and pass changes to each other. The
    // exchange ends by itself, because toggled is emitted only when the mark really changes.
    // StatistikErmitteln reads the menu entry, not the check box.
    mnuFehlerKostenträger = umschalter("mnuFehlerKostenträger", "Fehler von Kostenträger", false);
    connect(mnuFehlerKostenträger, &QAction::toggled, this, [this](bool an) {
        chkFehlerVomKostenträger->setValue(an ? 1 : 0);
    });
    connect(chkFehlerVomKostenträger, &CheckBox::Click, this, [this] {
        mnuFehlerKostenträger->setChecked(chkFehlerVomKostenträger->Value() == 1);
    });
    mnuTestnachrichten = umschalter("mnuTestnachrichten", "Testnachrichten", false);
    optionen->addSeparator();
    mnuAlleNachrichten = umschalter("mnuAlleNachrichten", "Alle Nachrichten", true);
    mnuNichtbearbeiteteNachrichten
        = umschalter("mnuNichtbearbeiteteNachrichten", "Nicht bearbeitete Nachrichten", false);
    // Exactly one of the two is checked.
    platform::ui::AktionVerbinden(mnuAlleNachrichten, this, [this] {
        // The click has already flipped the mark of a checkable action. Setting it again keeps the
        // entry marked when the user clicks the one that was already chosen.
        mnuAlleNachrichten->setChecked(true);
        mnuNichtbearbeiteteNachrichten->setChecked(false);
    });
    platform::ui::AktionVerbinden(mnuNichtbearbeiteteNachrichten, this, [this] {
        mnuNichtbearbeiteteNachrichten->setChecked(true);
        mnuAlleNachrichten->setChecked(false);
    });
    optionen->addSeparator();
    // These two are independent of each other, unlike the pair above. Both marked or both unmarked
    // means no condition on the deletion status; only a difference between them narrows the
    // search.
    mnuGelöschte = umschalter("mnuGelöschte", "Gelöschte Nachrichten", false);
    mnuNichtGelöschte = umschalter("mnuNichtGelöschte", "Nicht gelöschte Nachrichten", true);
    optionen->addSeparator();
    mnuNachrichtenFormulare = optionen->addAction(QStringLiteral("Nachrichtenformulare drucken"));
    mnuNachrichtenFormulare->setObjectName(QStringLiteral("mnuNachrichtenFormulare"));
    mnuNachrichtenFormulare->setEnabled(false);
    platform::ui::AktionVerbinden(mnuNachrichtenFormulare, this, [this] { NachrichtenformulareDrucken(); });
    mnuFallNummern = optionen->addAction(QStringLiteral("Aufnahmenummern"));
    mnuFallNummern->setObjectName(QStringLiteral("mnuFallNummern"));
    platform::ui::AktionVerbinden(mnuFallNummern, this, [this] { FallnummernZeigen(); });
    mnuNachrichtenNummern = optionen->addAction(QStringLiteral("NachrichtenNummern"));
    mnuNachrichtenNummern->setObjectName(QStringLiteral("mnuNachrichtenNummern"));
    platform::ui::AktionVerbinden(mnuNachrichtenNummern, this, [this] {
        txtFallnummern->hide();
        txtNachrichtenNummern->show();
    });
}

// While DialogLaden runs, m_bereit is false, and the handlers that check it do nothing: a count or
// a reload of the providers must not start on half-filled lists.
void frmDialog::Form_Load()
{
    m_bereit = false;
    V::DialogLaden(*this);
    m_bereit = true;
}

void frmDialog::ObjektDialogStarten()
{
    platform::ui::Hilfe::setHilfeSeiteDialog(QStringLiteral("Dialoge\\dispatch_statistics.htm"));
    D::VerweiseLesen = true;
    D::DialogObjekt = D::ServerObjektErzeugen(QStringLiteral("Nachricht"));
    // The framework's first search: the messages of the last seven days.
    txtVorgabe->setText(QStringLiteral("NachrichtDatum > ") + D::SQLDatum(QDateTime::currentDateTime().addDays(-7)));
}

// Sets up both grids empty, with titles and column widths. It runs at initialisation and again at
// the start of each count, which is how the rows of the last search disappear;
// FehlerStatistikFüllen relies on that and does not clear the error grid itself.
void frmDialog::gridsAnlegen()
{
    D::GridInitialisieren(grdFehler, FehlerTitel, 1);
    grdFehler->setColWidth(0, 500);
    grdFehler->setColWidth(1, 1100);
    grdFehler->setColWidth(2, 600);
    grdFehler->setColWidth(3, 500);
    grdFehler->setColWidth(5, 700);
    grdFehler->setColWidth(6, 900);
    // The text column takes the rest of the grid.
    const int rest = grdFehler->width() * 15 - 540 - (500 + 1100 + 600 + 500 + 700 + 900);
    // Column widths count 15 units to a pixel. At the built width of 890 pixels that is 13350
    // units; less 540 and the 4300 of the other six columns, 8510 remain for the error text. A
    // narrower grid still leaves it 1500.
    grdFehler->setColWidth(4, std::max(1500, rest));
    D::GridInitialisieren(grdNachrichten, StartTitel, 1);
}

// Puts the form back to its start: clears the results, reads the lists and chooses a procedure.
// The order matters. m_kk decides which class holds the clients, the clients must be there before
// a procedure that loads the providers of the selected one, and the default procedure must be
// known before the offered ones are gone through.
void frmDialog::ObjektInitialisieren()
{
    // Restores the value found on entry, on every way out. Called while Form_Load is still
    // running, the form therefore stays not ready until Form_Load itself says so.
    const QScopedValueRollback bereit(m_bereit, false);
    m_verfahrensliste.clear();
    m_nummern.clear();
    m_fehler.clear();
    m_fehlerTypen.clear();
    m_detailNummern.clear();
    m_zeilendaten = Variant();
    m_zeilenHinweise = Variant();
    m_zeilenFehler = Variant();
    ZeilenSymboleAusblenden();
    lblInfotext->setCaption(QString());
    m_bindung = false;
    m_aktuell = -1;
    lblFehlerMeldung->setCaption(QString());
    txtNachrichtenNummern->setText(QString());
    SSTab1->hide();
    m_kk = D::KonfigWert(QStringLiteral("NutzerBereich")) == QLatin1String("KK");
    mnuFehlerKostenträger->setText(m_kk ? QStringLiteral("Fehler von KH") : QStringLiteral("Fehler von Kostenträger"));
    MandantenLaden();
    vorsystemeLaden();
    m_standardVerfahren = D::StandardGesetzesvorlageNummer();
    txtExportCSV->setText(ExportName(QDate::currentDate()));

    for (QAction* a : std::as_const(m_menü)) {
        a->setVisible(false);
        a->setChecked(false);
    }
    cmbLeistungserbringer->hide();
    lstGV->Clear();
    QString start;
    qint32 startNummer = 0;
    for (const Verfahren& v : VerfahrensTabelle()) {
        const QString name = QString::fromUtf8(v.name);
        if (!D::GesetzesVorlageSichtbar(Variant(name), Variant(m_standardVerfahren)))
            continue;
        m_menü.value(name)->setVisible(true);
        // Element 0 of the structure row is the procedure's number. The row is looked up by
        // nummerVon rather than by name, so procedures can share a number while keeping their own
        // entries.
        const qint32 nummer = zahlVon(element(T::GesetzesVorlageHolen(Variant(QString::fromUtf8(v.nummerVon))), 0));
        // The address of the table's row is kept, not a copy: the table must stay in place for as
        // long as the form uses this list.
        m_verfahrensliste << &v;
        m_nummern.insert(name, nummer);
        lstGV->AddItem(name);
        lstGV->setItemData(lstGV->NewIndex(), nummer);
        // The first procedure of the default number stays chosen: a later one of the same number
        // (the DGUV row carries that of §301) does not replace it.
        if (start.isEmpty() || (nummer != 0 && nummer == m_standardVerfahren && startNummer != m_standardVerfahren)) {
            // Example with default number 5 and procedures numbered 3, 5 and 5: the first is taken
            // because nothing is chosen yet, the second replaces it because it carries the
            // default, and the third does not, since startNummer is already 5. Without a match the
            // first offered procedure stays.
            start = name;
            startNummer = nummer;
        }
    }
    if (!start.isEmpty())
        VerfahrenWählen(start);
    lstGV->resize(lstGV->width(), 18 * int(std::max<qsizetype>(1, m_verfahrensliste.size() - 1)) + 4);
    for (Label* l : lblNachrichten)
        l->setCaption(QString());
    for (ProgressBar* p : prgNachrichten)
        p->setValue(p->Min());
    ZeitraumVorbelegen(31);
    gridsAnlegen();
    // ExportOrdner reads this same label. A folder chosen earlier is thus written back unchanged,
    // and an empty label receives the documents folder.
    lblPfad->setCaption(ExportOrdner());
}

// Fills the client box according to the session's rights: all clients with the entry for all of
// them, or just those the rights name. The class read depends on m_kk, so that must be set first.
void frmDialog::MandantenLaden()
{
    const QString klasse = m_kk ? QStringLiteral("Krankenkasse") : QStringLiteral("Krankenhaus");
    const QString rechte = text(D::SitzungsEigenschaft(QStringLiteral("BerechtigungMandant")));
    cmbMandanten->Clear();
    QString bedingung = QStringLiteral("WHERE Nummer > 0");
    const bool alle = platform::automation::MandantenRechtLesen(rechte).alle;
    if (!alle) {
        QList<qint32> nummern;
        for (const qint32 nummer : platform::automation::MandantenRechtLesen(rechte).nummern)
            nummern << nummer;
        // Rights that name no client leave the box empty, and no read is sent.
        if (nummern.isEmpty())
            return;
        bedingung = QStringLiteral("WHERE Nummer ") + InListe(nummern);
    }
    for (const Variant& z : datensätze(klasse, feldliste({"IK", "Name", "Nummer"}), bedingung)) {
        // The text has a use beyond display: StatistikErmitteln hands it to MandantBedingung. The
        // client's number goes into the item data, where LeistungserbringerLaden finds it.
        cmbMandanten->AddItem(text(element(z, 1)) + QStringLiteral("; ") + text(element(z, 2)));
        // The box is sorted, so a new entry may land anywhere; NewIndex gives the place where it
        // went. The last index would attach the number to the wrong client.
        cmbMandanten->setItemData(cmbMandanten->NewIndex(), zahlVon(element(z, 3)));
    }
    // "<alle Mandanten>" heads the sorted list and is the one selected at the start.
    if (alle) {
        // Number 0 means no single client; LeistungserbringerLaden then reads no providers.
        cmbMandanten->AddItem(AlleMandanten, 0);
        cmbMandanten->setItemData(0, 0);
    }
    if (cmbMandanten->ListCount() > 0)
        cmbMandanten->setListIndex(0);
}

// Fills the source systems once in the life of the form; a later initialisation keeps the box and
// its selection. m_vorsystemliste holds the numbers the user may see, and a count without a chosen
// system is limited to them.
void frmDialog::vorsystemeLaden()
{
    if (m_vorsystemeGeladen)
        return;
    m_vorsystemeGeladen = true;
    const bool alle = recht("BerechtigungAlleVorsysteme");
    QString bedingung = QStringLiteral("WHERE Nummer > 0");
    bool lesen = true;
    if (!alle) {
        QString liste;
        try {
            liste = listenvorlage::KlammerListe(D::SitzungsEigenschaft(QStringLiteral("BerechtigteVorsysteme")), true);
        } catch (const platform::automation::AutomationError& fehler) {
            // After an error the list stays empty. It is then treated like missing rights: no
            // systems are read and a count finds nothing, instead of showing messages of systems
            // that are not allowed.
            framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Berechtigte Vorsysteme lesen"));
        }
        // An empty pair of brackets would make an invalid condition, so the read is left out for
        // it.
        lesen = !liste.isEmpty() && liste != QLatin1String("()");
        bedingung = QStringLiteral("WHERE Nummer IN ") + liste;
    }
    m_vorsystemliste.clear();
    cmbVorsystem->Clear();
    cmbVorsystem->AddItem(KeineAuswahl);
    cmbVorsystem->setItemData(0, -1);
    if (lesen)
        for (const Variant& z :
            datensätze(QStringLiteral("Vorsystem"), feldliste({"Nummer", "Beschreibung"}), bedingung)) {
            const qint32 n = zahlVon(element(z, 1));
            m_vorsystemliste << n;
            cmbVorsystem->AddItem(text(element(z, 2)));
            cmbVorsystem->setItemData(cmbVorsystem->NewIndex(), n);
        }
    // The systems read have numbers above 0, so messages with Vorsystem 0 would be missing from a
    // count over all systems. Only a user with the right to all of them gets the 0 in addition.
    if (alle)
        m_vorsystemliste << 0;
    cmbVorsystem->setListIndex(0);
}

// Proposes a period of whole days ending today. With 31 days, 15 May gives 14 April 00:00 to 15
// May 23:59. The texts must stay in a form that datumAus can read back.
void frmDialog::ZeitraumVorbelegen(int tage)
{
    const QDate heute = QDate::currentDate();
    txtTag[0]->setText(heute.addDays(-tage).toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" 00:00"));
    txtTag[1]->setText(heute.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" 23:59"));
}

QString frmDialog::AktuellesVerfahren() const
{
    return m_aktuell >= 0 && m_aktuell < m_verfahrensliste.size()
        ? QString::fromUtf8(m_verfahrensliste.at(m_aktuell)->name)
        : QString();
}

QStringList frmDialog::AngeboteneVerfahren() const
{
    QStringList l;
    for (const Verfahren* v : m_verfahrensliste)
        l << QString::fromUtf8(v->name);
    return l;
}

// Steps on and wraps around at the end: with three procedures, index 2 is followed by 0. With none
// chosen, -1 + 1 gives the first. The empty list is caught beforehand, since the remainder of a
// division by 0 is undefined.
void frmDialog::NächstesVerfahren()
{
    if (m_verfahrensliste.isEmpty())
        return;
    VerfahrenWählen(QString::fromUtf8(m_verfahrensliste.at((m_aktuell + 1) % int(m_verfahrensliste.size()))->name));
}

bool frmDialog::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // The procedure label: a left click steps to the next procedure, a right click opens the list.
    if (objekt == lblGestzesVorlage && ereignis->type() == QEvent::MouseButtonPress && m_bereit) {
        // The cast is valid because the event type was checked above.
        if (static_cast<QMouseEvent*>(ereignis)->button() == Qt::RightButton) {
            lstGV->setVisible(lstGV->isHidden());
            // The list lies over the controls of the selection frame, so it is brought to the
            // front or it could open behind them.
            lstGV->raise();
        } else {
            NächstesVerfahren();
        }
        // The press is used up here; other events and objects go on to the base class.
        return true;
    }
    return Form::eventFilter(objekt, ereignis);
}

// Finds a procedure's menu entry by its object name, not by the procedure's name, which is the key
// of m_menü. Entries of the other menus are not searched; the result is null when there is no
// match.
QAction* frmDialog::Menüeintrag(const char* objektName) const
{
    for (QAction* a : m_menü)
        if (a->objectName() == QString::fromUtf8(objektName))
            return a;
    return nullptr;
}

// Makes a procedure the current one and loads what depends on it: message types, columns of the
// error read, variants of its error messages. A name that is not offered returns false and changes
// nothing. m_bereit is not checked, because ObjektInitialisieren calls this while the form is not
// ready yet.
bool frmDialog::VerfahrenWählen(const QString& name)
{
    int index = -1;
    for (int i = 0; i < m_verfahrensliste.size(); ++i)
        if (QString::fromUtf8(m_verfahrensliste.at(i)->name) == name)
            index = i;
    if (index < 0)
        return false;
    const Verfahren& v = *m_verfahrensliste.at(index);
    for (QAction* a : std::as_const(m_menü))
        a->setChecked(false);
    // Hidden first, then shown again by LeistungserbringerLaden if the procedure has providers.
    // Whether the box is hidden also serves as a flag: the count and the click on a client read it
    // to see if providers matter.
    cmbLeistungserbringer->hide();
    m_detailNummern.clear();
    m_zeilendaten = Variant();
    ZeilenSymboleAusblenden();
    if (v.leistungserbringer)
        LeistungserbringerLaden();
    m_menü.value(name)->setChecked(true);
    m_aktuell = index;
    NachrichtenTypenLaden(name, m_nummern.value(name));
    // The columns belong to the procedure and are sent with every ÜbersichtsListe call of the
    // error statistics, so they must change together with m_aktuell.
    m_fehlerSpalten = FehlerSpalten(v);
    m_fehlerTypen.clear();
    // A type is looked up by the procedure's key and the type's name joined by a dot. Its variants
    // are gathered in one list, which splits the count into two reads when errors from the payer
    // are asked for.
    for (const QString& typ : v.fehlerTypen)
        m_fehlerTypen << variantenVon(
            T::NachrichtenTypHolen(Variant(QString::fromUtf8(v.nummerVon) + QLatin1Char('.') + typ)));
    mnuFallNummern->setVisible(v.aufnahmenummern);
    // Decides how fehlerZeilenLesen finds the errors: through the bound error messages, or at the
    // faulty messages themselves.
    m_bindung = v.bindung;
    return true;
}

// Entry 0 stands for all messages and carries the number 0. The types follow from index 1 on,
// which is why StatistikErmitteln starts at 1 when it gathers the variants of all types.
void frmDialog::NachrichtenTypenLaden(const QString& name, qint32 nummer)
{
    lblGestzesVorlage->setCaption(name);
    lstNachrichtenTyp->Clear();
    lstNachrichtenTyp->AddItem(AlleNachrichten);
    lstNachrichtenTyp->setItemData(0, 0);
    for (const Variant& z : datensätze(QStringLiteral("NachrichtenTyp"),
             feldliste({"Nummer", "Kennung", "Bezeichnung"}),
             QStringLiteral("WHERE Gesetzesvorlage = ") + D::SQLZahl(nummer))) {
        lstNachrichtenTyp->AddItem(text(element(z, 2)) + QStringLiteral(" -> ") + text(element(z, 3)));
        lstNachrichtenTyp->setItemData(lstNachrichtenTyp->NewIndex(), zahlVon(element(z, 1)));
    }
    lstNachrichtenTyp->setListIndex(0);
}

// Shows the provider box and fills it for the chosen client. Without a single client, as with the
// entry for all of them, it stays visible but empty; StatistikErmitteln then falls back to the
// client box for its condition.
void frmDialog::LeistungserbringerLaden()
{
    cmbLeistungserbringer->show();
    cmbLeistungserbringer->Clear();
    const int i = cmbMandanten->ListIndex();
    const qint32 mandant = i >= 0 ? cmbMandanten->ItemData(i) : 0;
    if (mandant <= 0)
        return;
    for (const Variant& z : datensätze(QStringLiteral("Leistungserbringer"),
             feldliste({"IK", "Name"}),
             QStringLiteral("WHERE KrankenhausNr = ") + D::SQLZahl(mandant)))
        cmbLeistungserbringer->AddItem(text(element(z, 1)) + QStringLiteral("; ") + text(element(z, 2)));
    if (cmbLeistungserbringer->ListCount() > 0)
        cmbLeistungserbringer->setListIndex(0);
}

// Runs a search: collects the message types, builds the condition from the switches and boxes,
// sorts the messages read into six outcomes and then counts the errors of the faulty ones. A
// return before the results are taken over leaves m_zählung and the bars at the last successful
// count, while the grids are already empty.
void frmDialog::StatistikErmitteln()
{
    if (!m_bereit || m_aktuell < 0)
        return;
    const Verfahren& v = *m_verfahrensliste.at(m_aktuell);
    framework::dialog::kalVORITesDialog::BeschäftigtAnzeigen(true);
    frmAktivität->show();
    // The method has several early returns, and calls outside the try blocks may throw; the guard
    // ends the busy display and hides the activity frame on each of these ways out.
    const auto ende = qScopeGuard([this] {
        framework::dialog::kalVORITesDialog::BeschäftigtAnzeigen(false);
        frmAktivität->hide();
    });
    gridsAnlegen();
    SSTab1->hide();
    m_detailNummern.clear();
    m_zeilendaten = Variant();
    m_zeilenHinweise = Variant(SafeArray(0, 0));
    ZeilenSymboleAusblenden();
    scrNachrichten->hide();
    lblInfotext->setCaption(QString());
    lblFehlerMeldung->setCaption(QString());

    // The message types: the chosen one, or all of the list.
    QList<qint32> varianten;
    if (lstNachrichtenTyp->ListIndex() < 0 && lstNachrichtenTyp->ListCount() > 0)
        lstNachrichtenTyp->setListIndex(0);
    // A chosen type gives its own variants. Index 0 is the entry for all messages, and then the
    // variants of the listed types are joined into one list.
    if (lstNachrichtenTyp->ListIndex() > 0)
        varianten = variantenVon(
            T::NachrichtenTypHolen(Variant(lstNachrichtenTyp->ItemData(lstNachrichtenTyp->ListIndex()))));
    else
        for (int k = 1; k < lstNachrichtenTyp->ListCount(); ++k)
            varianten << variantenVon(T::NachrichtenTypHolen(Variant(lstNachrichtenTyp->ItemData(k))));
    const auto von = datumAus(txtTag[0]->Text());
    const auto bis = datumAus(txtTag[1]->Text());
    if (!von || !bis) {
        Meldung(QStringLiteral("Bitte geben Sie einen gültigen Zeitraum ein."));
        return;
    }
    if (varianten.isEmpty())
        return;

    QString o;
    if (cmbMandanten->ListCount() > 0 && cmbMandanten->Text() != AlleMandanten && !cmbMandanten->Text().isEmpty()) {
        // The provider narrows the search further than the client, so it takes the client's place
        // in the condition when its box is shown and holds entries.
        if (!cmbLeistungserbringer->isHidden() && cmbLeistungserbringer->ListCount() > 0)
            o += MandantBedingung(v, cmbLeistungserbringer->Text(), m_kk, false);
        else
            o += MandantBedingung(v, cmbMandanten->Text(), m_kk, mnuAlleNachrichten->isChecked());
    }
    if (mnuFehlerKostenträger->isChecked())
        o += QStringLiteral(" AND Herkunft = 'KK'");
    // Equal marks cancel out: with both or neither set, messages are found whether deleted or not.
    if (mnuGelöschte->isChecked() != mnuNichtGelöschte->isChecked())
        o += mnuGelöschte->isChecked() ? QStringLiteral(" AND Nachrichtstatus = 'L'")
                                       : QStringLiteral(" AND Nachrichtstatus <> 'L'");
    const int vs = cmbVorsystem->ListIndex();
    if (vs > 0) {
        o += QStringLiteral(" AND Vorsystem = ") + D::SQLZahl(cmbVorsystem->ItemData(vs));
    } else {
        // A user allowed no source system sees nothing.
        if (m_vorsystemliste.isEmpty())
            return;
        QStringList t;
        for (qint32 n : std::as_const(m_vorsystemliste))
            t << (n == 0 ? QStringLiteral("0") : Literal(QString::number(n)));
        o += QStringLiteral(" AND Vorsystem IN (") + t.join(QStringLiteral(", ")) + QLatin1Char(')');
    }
    lblAktivität->setCaption(QStringLiteral("Suche Nachrichten"));
    // Lets the new caption appear before the long read. User input is held back, so a second click
    // on the search button cannot start another count inside this one.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    // The part shared by all reads, for example "WHERE NachrichtenTypVariante IN (3, 4) AND NOT
    // Testnachricht AND Eingelesen BETWEEN ...". The test switch exchanges the messages rather
    // than adding to them: when set, NOT is dropped and only test messages are found.
    const QString b = QStringLiteral("WHERE NachrichtenTypVariante ") + InListe(varianten) + QStringLiteral(" AND ")
        + (mnuTestnachrichten->isChecked() ? QString() : QStringLiteral("NOT "))
        + QStringLiteral("Testnachricht AND Eingelesen BETWEEN ") + D::SQLDatum(*von) + QStringLiteral(" AND ")
        + D::SQLDatum(*bis);
    // The order is fixed by the look-ups further down, where number, status, origin and receiver
    // are read as fields 1 to 4.
    const Variant felder = feldliste({"Nummer", "NachrichtStatus", "Herkunft", "Empfänger"}); // what the counters need
    Zählung z;
    const auto objekt = D::ServerObjektErzeugen(QStringLiteral("Nachricht"), Variant(true));
    // Reads the messages of one condition and sorts them into z. It may run twice for a count; the
    // results then add up in the same z, while m_letzteBedingung keeps the later condition.
    const auto lesen = [&](const QString& bedingung, Art art) {
        m_letzteBedingung = bedingung;
        const Variant antwort
            = platform::automation::callMethod(objekt, QStringLiteral("RecordSetLesen"), {felder, Variant(bedingung)});
        if (!antwort.isArray())
            return;
        // The rows and their four fields straight from the answer, each by one look-up: a list
        // of the rows and bound checks per field cost more than sorting the messages.
        const SafeArray& zeilen = antwort.asArray();
        static const Variant leer;
        NachrichtZeile zeile;
        // Inside the loop, bis is the last row's index and hides the end of the period of the same
        // name.
        for (qint32 i = std::max(1, zeilen.lowerBound()), bis = zeilen.upperBound(); i <= bis; ++i) {
            const Variant& r = zeilen.at(i);
            if (!r.isArray()) {
                // A row that is not a list is still passed on, with default values, instead of
                // being dropped silently.
                z.einordnen(NachrichtZeile {}, art);
                continue;
            }
            const SafeArray& f = r.asArray();
            const auto feld = [&](qint32 k) -> const Variant& {
                // find gives null for a field the row lacks. The empty value returned instead is
                // static, so the reference stays valid after the lambda ends.
                const Variant* w = f.find(k);
                return w ? *w : leer;
            };
            zeile.nummer = zahlVon(feld(1));
            zeile.status = text(feld(2));
            zeile.herkunft = text(feld(3));
            zeile.empfänger = text(feld(4));
            z.einordnen(zeile, art);
        }
    };
    try {
        // Without the switch, or for a procedure with no error types, a single read is enough.
        // Otherwise there are two reads that exclude each other through NOT IN and IN over the
        // same variants: a message lands in one of them, and the Art argument tells einordnen
        // which. The condition on the origin in o applies in both cases.
        if (!mnuFehlerKostenträger->isChecked() || m_fehlerTypen.isEmpty()) {
            lesen(b + o, Art::Normal);
        } else {
            const QString kasse
                = QStringLiteral(" AND Empfänger <> Herkunft AND Herkunft = 'KK' AND NachrichtenTypVariante ");
            lesen(b + kasse + QStringLiteral("NOT ") + InListe(m_fehlerTypen) + o, Art::AndereDerKasse);
            lesen(b + kasse + InListe(m_fehlerTypen) + o, Art::FehlerDerKasse);
        }
    } catch (const platform::automation::AutomationError& e) {
        Meldung(e.description(), Knöpfe::Kritisch);
        return;
    }
    // Taken over only when the reads have succeeded. After an error z is thrown away, so a
    // half-finished count is never shown.
    m_zählung = z;
    const qint32 gesamt = z.gesamt();
    frmNachrichten->setCaption(QStringLiteral("Es wurden %1 gefunden").arg(gesamt));
    // Pointers in the order of the bars and labels set up in aufbauen; the lists themselves are
    // not copied.
    const std::array<const QList<qint32>*, 6> listen {
        &z.positiv, &z.fehlerhaft, &z.verändert, &z.geprüft, &z.abgegrenzt, &z.verdichtet};
    for (size_t i = 0; i < 6; ++i) {
        const qint32 n = qint32(listen[i]->size());
        prgNachrichten[i]->setMin(0);
        // One more than the total, so that the range from 0 upwards is not empty even when nothing
        // was found.
        prgNachrichten[i]->setMax(gesamt + 1);
        // A count that found nothing leaves the bars empty rather than filling every one.
        prgNachrichten[i]->setValue(gesamt == 0 ? 0 : BalkenWert(n, gesamt));
        lblNachrichten[i]->setCaption(QString::number(n));
    }
    lblAktivität->setCaption(QStringLiteral("Fehler werden gezählt"));
    try {
        // Has its own try block: if the error reads fail, the counts already shown remain valid
        // and visible.
        FehlerStatistikFüllen(z.fehlerhaft);
    } catch (const platform::automation::AutomationError& e) {
        Meldung(e.description(), Knöpfe::Kritisch);
    }
    fehlerZeileZeigen();
}

// Reads the error rows of the faulty messages in blocks of at most 500, so that no condition grows
// without limit; 1201 numbers make three calls. With m_bindung the errors are not stored at the
// faulty message but at a separate error message bound to it, which takes a detour and a mapping
// back.
QList<uebersichten::FehlerZeile> frmDialog::fehlerZeilenLesen(const QList<qint32>& fehlerhafte)
{
    const auto objekt = D::ServerObjektErzeugen(QStringLiteral("Nachricht"), Variant(true));
    const auto übersicht = [&](const QString& bedingung) {
        return FehlerZeilen(platform::automation::callMethod(
            objekt, QStringLiteral("ÜbersichtsListe"), {Variant(bedingung), m_fehlerSpalten}));
    };
    QList<uebersichten::FehlerZeile> zeilen;
    if (m_bindung) {
        const Verfahren& v = *m_verfahrensliste.at(m_aktuell);
        // The variants of the procedure's error message type; they keep other messages bound to
        // the same faulty message out of the result.
        const QList<qint32> typen = variantenVon(T::NachrichtenTypHolen(
            Variant(QString::fromUtf8(v.nummerVon) + QLatin1Char('.') + QString::fromUtf8(v.fehlerTyp))));
        for (const QList<qint32>& block : uebersichten::InBlöcken(fehlerhafte, Block)) {
            // The condition selects error messages, not the faulty ones: a binding must lead from
            // a number of the block (ObjektNr) to the row being read (NachrichtenNr), and that row
            // must have one of the error variants. N is the same message once more, joined in to
            // test its variant.
            QList<uebersichten::FehlerZeile> teil = übersicht(
                QStringLiteral("WHERE EXISTS (SELECT * FROM NachrichtenBindung B, Nachricht N WHERE B.ObjektNr ")
                + InListe(block)
                + QStringLiteral(" AND B.NachrichtenNr = Nachricht.Nummer AND B.ObjektTyp = 27 AND "
                                 "N.NachrichtenTypVariante ")
                + InListe(typen) + QStringLiteral(" AND N.Nummer = B.NachrichtenNr)"));
            // The errors count for the message the error message is bound to.
            for (uebersichten::FehlerZeile& z : teil) {
                // The same binding followed backwards. If error message 900 is bound to message
                // 120, the row arrives with 900 and leaves with 120, so the tally refers to the
                // message the user searched for. This costs one server call for each error row.
                const Variant m = platform::automation::callMethod(objekt,
                    QStringLiteral("FeldLesen"),
                    {Variant(QStringLiteral("Nummer")),
                        Variant(
                            QStringLiteral("WHERE EXISTS (SELECT * FROM NachrichtenBindung WHERE Nachricht.Nummer = "
                                           "NachrichtenBindung.ObjektNr AND ObjektTyp = 27 AND "
                                           "NachrichtenBindung.NachrichtenNr = ")
                            + D::SQLZahl(z.nachricht) + QLatin1Char(')'))});
                z.nachricht = zahlVon(m);
            }
            zeilen << teil;
        }
    } else {
        for (const QList<qint32>& block : uebersichten::InBlöcken(fehlerhafte, Block))
            zeilen << übersicht(QStringLiteral("WHERE Nummer ") + InListe(block));
    }
    return zeilen;
}

// Tallies the errors and fills the grid. m_fehler is emptied before the reads, so an error raised
// there leaves no lines of the last search behind. The exception itself is handled in
// StatistikErmitteln. The number of faulty messages is kept as the base of the shares in the last
// column.
void frmDialog::FehlerStatistikFüllen(const QList<qint32>& fehlerhafte)
{
    // The grids stand empty and with their titles since the count began (gridsAnlegen): set up
    // once more they were laid out and drawn again for nothing.
    m_fehler.clear();
    m_fehlerhafte = qint32(fehlerhafte.size());
    if (fehlerhafte.isEmpty())
        return;
    m_fehler = uebersichten::FehlerZählen(fehlerZeilenLesen(fehlerhafte), mnuFehlerKostenträger->isChecked());
    // One title row and a row for each error: five errors need six rows. The minimum of two keeps
    // row 1 in existence, which is selected below.
    grdFehler->setRows(int(std::max<qsizetype>(2, m_fehler.size() + 1)));
    // The rows as one block, each column widened to its widest text: cell by cell, every text
    // moved the grid's current cell and was measured on its own.
    QList<QStringList> zeilen;
    zeilen.reserve(m_fehler.size());
    for (int i = 0; i < m_fehler.size(); ++i) {
        const uebersichten::FehlerEintrag& e = m_fehler.at(i);
        // The rows keep the order of m_fehler: grid row i + 1 shows entry i. fehlerZeileZeigen
        // counts back by this rule, so the grid must not be sorted on its own.
        zeilen << QStringList {QString::number(i + 1),
            e.anzeige.code,
            e.anzeige.segment,
            e.anzeige.position,
            e.anzeige.text,
            QString::number(e.anzahl),
            uebersichten::Anteil(e.anzahl, m_fehlerhafte)};
    }
    D::GridZeilenSetzen(grdFehler, 1, zeilen);
    grdFehler->setRow(1);
}

// Shows the full text of the selected error below the grid. Row 3 belongs to entry 2, as row 0
// holds the titles. Outside the errors, such as on the blank row of an empty grid, the text is
// cleared.
void frmDialog::fehlerZeileZeigen()
{
    const int r = grdFehler->Row();
    lblFehlerMeldung->setCaption(r >= 1 && r <= m_fehler.size() ? m_fehler.at(r - 1).anzeige.text : QString());
}

// The lines for a list of messages, headed by the titles. The messages are read in blocks and kept
// by number first, because neither the blocks nor the server's answer need follow the order in
// which the numbers were passed.
QList<QStringList> frmDialog::nachrichtenZeilen(const QList<qint32>& nummern)
{
    QList<QStringList> zeilen {DetailTitel};
    QHash<qint32, Variant> gelesen;
    for (const QList<qint32>& block : uebersichten::InBlöcken(nummern, Block))
        for (const Variant& z : datensätze(QStringLiteral("Nachricht"),
                 feldliste({"Nummer",
                     "NachrichtenTypVariante",
                     "Eingelesen",
                     "Herkunft",
                     "Empfänger",
                     "NachrichtStatus",
                     "Testnachricht"}),
                 QStringLiteral("WHERE Nummer ") + InListe(block)))
            gelesen.insert(zahlVon(element(z, 1)), z);
    // The messages in the order of the error's list; one that cannot be read is left out.
    for (qint32 n : nummern) {
        if (!gelesen.contains(n))
            continue;
        // value returns a copy; binding it to a const reference keeps that copy alive until the
        // end of the pass.
        const Variant& z = gelesen.value(n);
        // A variant without a name in the structure tables is shown by its number instead.
        const Variant typ = T::NachrichtenTypVarianteHolen(element(z, 2));
        const auto eingelesen = framework::dialog::DatumLesen(element(z, 3));
        // The title line is already in the list, so its size gives the running number: 1 for the
        // first message. Left-out messages cause no gaps.
        zeilen << QStringList {QString::number(zeilen.size()),
            QString::number(n),
            text(element(typ, 1)).isEmpty() ? text(element(z, 2)) : text(element(typ, 1)),
            eingelesen ? eingelesen->toString(QStringLiteral("dd.MM.yyyy hh:mm")) : QString(),
            text(element(z, 4)),
            text(element(z, 5)),
            text(element(z, 6)),
            wahrVon(element(z, 7)) ? QStringLiteral("T") : QString(),
            QString()};
    }
    return zeilen;
}

// The label holds the chosen folder; there is no separate field for it. An empty label means the
// documents folder, so the result can be used even before initialisation.
QString frmDialog::ExportOrdner() const
{
    QString o = lblPfad->Caption();
    // An export goes to the user's documents folder unless he chooses another.
    if (o.isEmpty())
        o = QDir::toNativeSeparators(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
            + QDir::separator();
    return o;
}

void frmDialog::setExportOrdner(const QString& ordner)
{
    lblPfad->setCaption(ordner);
}

// Writes the lines as a CSV file and returns its path, or an empty text when the file name is
// missing or writing fails. The user has been told in both cases, so callers need not report
// again.
QString frmDialog::exportDatei(const QList<QStringList>& zeilen)
{
    QString ziel = ExportOrdner();
    // Either kind of slash is accepted as an ending, since the folder may be written in the
    // system's own form.
    if (!ziel.endsWith(QLatin1Char('/')) && !ziel.endsWith(QLatin1Char('\\')))
        ziel += QLatin1Char('/');
    const QString pfad
        = framework::base::DateiAusgabe::ExportPfad(ziel, txtExportCSV->Text().trimmed(), QStringLiteral(".csv"));
    if (pfad.isEmpty()) {
        Meldung(QStringLiteral("Bitte geben Sie einen Dateinamen ein."));
        return {};
    }
    // Creates missing folders on the way; an existing one is left as it is. It has to happen
    // before the file is written into it.
    QDir().mkpath(ziel);
    QString inhalt;
    for (const QStringList& z : zeilen)
        inhalt += framework::base::CsvText::Zeile(z, QLatin1Char(',')) + QStringLiteral("\r\n");
    // Written whole through a temporary file, every write checked: a failure keeps the old file.
    QString fehler;
    if (!framework::base::DateiAusgabe::TabelleErsetzen(pfad, inhalt, &fehler)) {
        Meldung(fehler, Knöpfe::Kritisch);
        return {};
    }
    Meldung(QStringLiteral("Export abgeschlossen"));
    return pfad;
}

// Exports the details grid just as it is shown. The question is asked only if there are details,
// because the empty list is tested first; a refusal returns an empty text like a failed export.
QString frmDialog::Exportieren()
{
    if (m_detailNummern.isEmpty()
        || Meldung(QStringLiteral("Möchten Sie die angezeigten Nachrichten in eine EXCEL-Tabelle exportieren?"),
               Knöpfe::Frage | Knöpfe::JaNein)
            != Antwort::Ja)
        return {};
    QList<QStringList> zeilen;
    // Starts at row 0, so that the titles become the first line of the file.
    for (int r = 0; r < grdNachrichten->Rows(); ++r) {
        QStringList z;
        for (int c = 0; c < grdNachrichten->Cols(); ++c)
            z << grdNachrichten->TextMatrix(r, c);
        zeilen << z;
    }
    return exportDatei(zeilen);
}

// Exports the messages of all errors, not just the selected one. They are read from the server
// error by error, so this can take long; a read that fails ends the export before a file is
// touched.
QString frmDialog::AlleExportieren()
{
    if (m_fehler.isEmpty()
        || Meldung(QStringLiteral("Möchten Sie die alle Fehler-Nachrichten in eine EXCEL-Tabelle exportieren?"),
               Knöpfe::Frage | Knöpfe::JaNein)
            != Antwort::Ja)
        return {};
    framework::dialog::kalVORITesDialog::BeschäftigtAnzeigen(true);
    // A double click or a new count arriving during the reads is ignored. A count would replace
    // m_fehler while the loop below is running over it.
    const QScopedValueRollback bereit(m_bereit, false);
    // Every error line, the first one included, followed by its own messages. The counter runs
    // over the lines of all blocks, their title lines included, and opens each message line.
    QList<QStringList> zeilen;
    // Example: an error with two messages uses 1 for its title line and 2 and 3 for the messages;
    // the next error's title line takes 4, and its first message shows 5.
    qint32 zähler = 0;
    try {
        for (const uebersichten::FehlerEintrag& e : std::as_const(m_fehler)) {
            zeilen << QStringList {e.anzeige.text};
            QList<QStringList> block = nachrichtenZeilen(e.nachrichten);
            for (qsizetype k = 0; k < block.size(); ++k) {
                ++zähler;
                if (k > 0)
                    block[k][0] = QString::number(zähler);
            }
            zeilen << block;
        }
    } catch (const platform::automation::AutomationError& ex) {
        framework::dialog::kalVORITesDialog::BeschäftigtAnzeigen(false);
        Meldung(ex.description(), Knöpfe::Kritisch);
        return {};
    }
    // The busy display ends before exportDatei, which may open a message the user has to answer.
    framework::dialog::kalVORITesDialog::BeschäftigtAnzeigen(false);
    // The cells of every error's messages lose their commas and semicolons.
    for (QStringList& z : zeilen)
        for (QString& zelle : z)
            zelle.removeIf([](QChar c) { return c == QLatin1Char(',') || c == QLatin1Char(';'); });
    return exportDatei(zeilen);
}

} // namespace versandstatistik
