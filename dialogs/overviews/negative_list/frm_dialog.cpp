// SPDX-License-Identifier: GPL-3.0-or-later
// The negative lists' main form: its controls, the start, the list files, the view and the
// actions on the marked messages.
#include "dialogs/overviews/negative_list/frm_dialog.h"

#include "dialogs/overviews/negative_list/frm_dialog_p.h"
#include "dialogs/overviews/shared/formbau.h"
#include "dialogs/overviews/shared/listen_dateien.h"
#include "dialogs/overviews/shared/pruefung_rahmen.h"
#include "dialogs/overviews/shared/server_listen.h"
#include "dialogs/shared/list_template/listen_werte.h"
#include "framework/base/csv_text.h"
#include "framework/base/datei_ausgabe.h"
#include "framework/dialog/beschaeftigt.h"
#include "framework/dialog/dialog_aufrufen.h"
#include "framework/dialog/dialog_start.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/einstellungen.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/nachricht_status.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sitzungs_werte.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/struktur_tabellen.h"
#include "framework/messagelist/nachrichten_zellen.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/mandanten_recht.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/automation/ziffern.h"
#include "platform/print/printers.h"
#include "platform/ui/aktion_verbinden.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/dir_list_box.h"
#include "platform/ui/drive_list_box.h"
#include "platform/ui/frame.h"
#include "platform/ui/grid.h"
#include "platform/ui/hilfe.h"
#include "platform/ui/image.h"
#include "platform/ui/key_codes.h"
#include "platform/ui/label.h"
#include "platform/ui/list_box.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/shape.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/text_box.h"
#include "platform/ui/toolbar.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QSet>
#include <QStandardPaths>
#include <QStyle>

namespace negativliste
{

using namespace intern;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace N = framework::messagelist::kalVORITesDialogNachrichten;
using namespace platform::ui;
using uebersichten::beschriftung;
using uebersichten::feldliste;
using uebersichten::neu;

namespace
{

// The entry that stands for "no filter". `filterWert` compares with the same words in upper case,
// so a change here has to be made there as well.
const QString KeineAuswahl = QStringLiteral("<keine Auswahl>");
// Entry and marker in one: `mandantIK` turns this text into an empty IK, which the listing of the
// files takes as "every client".
const QString AlleMandanten = QStringLiteral("<alle Mandanten>");
const QString KeineRechte = QStringLiteral("Sie haben keine ausreichenden Rechte.");

// Cuts the IK from an entry built as "IK; name": "260100013; Musterklinik" gives "260100013". An
// empty entry and the marker `leer`, in whatever case, give an empty text.
QString ersteNeun(const QString& eintrag, const QString& leer)
{
    if (eintrag.isEmpty() || eintrag.compare(leer, Qt::CaseInsensitive) == 0)
        return {};
    return eintrag.left(9);
}

// The chosen entry as a whole, or an empty text when nothing is chosen. For the insurer
// `filterAusForm` cuts the result down to the IK afterwards.
QString filterWert(const ComboBox* c)
{
    const QString t = c->Text();
    if (t.isEmpty() || t.toUpper() == QLatin1String("<KEINE AUSWAHL>"))
        return {};
    return t;
}

} // namespace

// The order of the rows counts: procedures are offered in it, `NächstesVerfahren` steps through
// it, and the first one offered is the fallback. `name` is the key of `m_menü` and is compared
// exactly in `VerfahrenWählen`. The table is built once and lives to the end of the program, so
// pointers to its rows stay valid.
const QList<Verfahren>& VerfahrensTabelle()
{
    static const QList<Verfahren> tabelle {
        {QStringLiteral("§301 Abs 1 SGB V"), QStringLiteral("§301 Abs.1 SGB V"), true, true, true},
        {QStringLiteral("PKV 301"), QStringLiteral("§301 Abs.1 PKV"), false, true, true},
        {QStringLiteral("§301 Abs 4 SGB V XML"), QStringLiteral("§301 Abs.4 SGB V XML"), true, true, true},
        {QStringLiteral("§301 Abs 4 SGB V"), QStringLiteral("§301 Abs.4 SGB V"), false, true, true},
        {QStringLiteral("§302 SGB V"), QStringLiteral("§302 SGB V"), false, false, true},
        {QStringLiteral("§105 SGB XI"), QStringLiteral("§105 SGB"), false, false, true},
        {QStringLiteral("§295 SGB V"), QStringLiteral("§295 SGB"), false, false, true},
        {QStringLiteral("§300 SGB V"), QStringLiteral("§300 SGB V"), false, false, false},
        {QStringLiteral("Statistik BPflV"), QStringLiteral("Statistiken BPflV"), false, false, false},
        {QStringLiteral("ASV_TA2a"), QStringLiteral("ASV_TA2a"), false, false, true},
        {QStringLiteral("§115f SGB V"), QStringLiteral("§115f SGB V"), false, false, true},
        {QStringLiteral("DALE-UV"), QStringLiteral("DALE UV"), true, true, true},
    };
    return tabelle;
}

// Key preview lets the window see keys that go to its controls, which `Form_KeyUp` relies on. The
// controls are created first; the menus and the row handling follow on top of them.
frmDialog::frmDialog(QWidget* parent)
    : ListenForm(parent)
{
    setObjectName(QStringLiteral("frmDialog"));
    setKeyPreview(true);
    aufbauen();
    menüsBauen();
    zeilenMenüBauen();
    zeilenBedienungBauen();
}

frmDialog::~frmDialog() = default;

// Creates the controls and connects them. Many handlers test `m_bereit` first, because filling a
// control during the load can raise the same events as the user does; without the test each fill
// could start a listing or a read. With the figures below, `lx` is 450, `bx` 910 and `breite` 1200
// pixels.
void frmDialog::aufbauen()
{
    // The client column holds an installation's longest client as "IK; name" (about 425 pixels in the frame's bold
    // type); the file list stands right of it at lx (a file name with "<Leere Liste>" whole), the check box and the
    // buttons at bx, and the window is as wide as that. The message grid takes the width, the case number search stays
    // right, its boxes wide enough for an insurer as "IK; name, town".
    const int spalte = 430, lx = 10 + spalte + 10, bx = lx + 460, breite = bx + 290;
    QWidget* mitte = fensterAnlegen(QStringLiteral("Negativliste im Tessaro Server"), breite, 700);
    werkzeugleisteAnlegen(mitte);
    QFont fett = font();
    fett.setBold(true);

    fraObjekt = neu<Frame>(mitte, QStringLiteral("fraObjekt"), 4, 4, breite - 40, 128);
    fraObjekt->setCaption(QStringLiteral("Negativlisten"));
    auswahlAnlegen();

    // The label shows the procedure chosen. A right click on it opens `lstGV` as a pop-up list,
    // another button moves on to the next procedure; both are handled in `eventFilter`.
    lblGestzesVorlage = gesetzesVorlageAnlegen(10, 20, spalte, 22, fett);
    lstGV = neu<ListBox>(fraObjekt, QStringLiteral("lstGV"), 10, 42, spalte, 80);
    lstGV->hide();
    connect(lstGV, &ListBox::Click, this, [this] {
        if (!m_bereit || lstGV->ListIndex() < 0)
            return;
        VerfahrenWählen(lstGV->Text());
        lstGV->hide();
    });
    beschriftung(fraObjekt, QStringLiteral("Mandant"), 10, 50, 80);
    cmbMandanten = neu<ComboBox>(fraObjekt, QStringLiteral("cmbMandanten"), 10, 68, spalte, 22);
    cmbMandanten->setStyle(2);
    // A different client means different files, so the whole listing is made again. While
    // `MandantenFüllen` fills the box, `m_bereit` is false and nothing is listed.
    connect(cmbMandanten, &ComboBox::Click, this, [this] {
        StatusBar->Panels(1)->setText(QString());
        if (m_bereit)
            ListenDateienFüllen();
    });
    lblNameKlinik = neu<Label>(fraObjekt, QStringLiteral("lblNameKlinik"), 10, 92, spalte, 32);
    lblNameKlinik->setWordWrap(true);
    lstDateien = neu<ListBox>(fraObjekt, QStringLiteral("lstDateien"), lx, 18, bx - lx - 10, 104);
    // Sorted by the control, so an entry's position says nothing about when it was added.
    // `ListenDateienFüllen` therefore finds the earlier choice by its text.
    lstDateien->setSorted(true);
    connect(lstDateien, &ListBox::Click, this, [this] {
        if (!m_bereit || lstDateien->ListIndex() < 0)
            return;
        lstDateien->setEnabled(false);
        ListeLesen(lstDateien->Text());
        lstDateien->setEnabled(true);
    });
    chkLeereListe = neu<CheckBox>(fraObjekt, QStringLiteral("chkLeereListe"), bx, 20, 246, 22);
    chkLeereListe->setCaption(QStringLiteral("Leere Listen ausblenden"));
    // Hiding the empty lists is done while the entries are made, in `eintragen`, so the folders
    // are read again here.
    connect(chkLeereListe, &CheckBox::Click, this, [this] {
        if (m_bereit)
            ListenDateienFüllen();
    });
    cmdListenSuchen = neu<CommandButton>(fraObjekt, QStringLiteral("cmdListenSuchen"), bx, 50, 118, 28);
    cmdListenSuchen->setCaption(QStringLiteral("&Suchen"));
    cmdListenSuchen->setFont(fett);
    connect(cmdListenSuchen, &CommandButton::Click, this, [this] { ListenDateienFüllen(); });
    cmdNeueListen = neu<CommandButton>(fraObjekt, QStringLiteral("cmdNeueListen"), bx + 126, 50, 118, 28);
    cmdNeueListen->setCaption(QStringLiteral("Neue Listen"));
    connect(cmdNeueListen, &CommandButton::Click, this, [this] { NeueListen(); });
    cmdSchließen = neu<CommandButton>(fraObjekt, QStringLiteral("cmdSchließen"), bx + 126, 86, 118, 28);
    cmdSchließen->setCaption(QStringLiteral("&Beenden"));
    connect(cmdSchließen, &CommandButton::Click, this, [] { V::DialogSchließen(); });
    cmdWartungseintrag = neu<CommandButton>(mitte, QStringLiteral("cmdWartungseintrag"), breite - 30, 10, 24, 24);
    cmdWartungseintrag->setCaption(QStringLiteral("W"));
    cmdWartungseintrag->setFont(fett);
    connect(cmdWartungseintrag, &CommandButton::Click, this, [] {
        D::DialogAufrufen(QStringLiteral("Wartungseintrag"), 0, QStringLiteral("Negativliste"));
    });

    frmNachrichten = neu<Frame>(mitte, QStringLiteral("frmNachrichten"), 4, 136, breite - 8, 450);
    frmNachrichten->setCaption(QStringLiteral("Nachrichten"));
    // `gb` is the width for the symbols and the grid together, here 1200 - 70 - 340 = 790. The
    // grid gives up what the symbols take on its left, so its right edge stays at 30 + `gb`, where
    // the scroll bar begins.
    const int gy = 62, zeile = 17, suche = 340, gb = breite - 70 - suche;
    lblGridInfo = neu<Label>(frmNachrichten, QStringLiteral("lblGridInfo"), 30, 16, gb + 18, 44);
    lblGridInfo->setWordWrap(true);
    // Between the check boxes and the grid the symbols of the rows: the status symbol, the
    // direction arrow (with room for the widest one) and the note picture, 300 twips at most.
    QFont fettPfeil = font();
    fettPfeil.setBold(true);
    const int symbolX = 28, pfeilX = symbolX + 11, pfeilBreite = N::BreitesterPfeil(QFontMetrics(fettPfeil)) + 2,
              notizX = pfeilX + pfeilBreite + 1, gx = notizX + 20 + 3;
    // High enough for the header and `Seite` rows of 17 pixels. How many rows really fit is worked
    // out later from the grid's own row height in `SichtbareZeilen`.
    grdNachrichten
        = neu<Grid>(frmNachrichten, QStringLiteral("grdNachrichten"), gx, gy, gb - (gx - 30), zeile * (Seite + 1) + 6);
    // The grid's key presses pass through `eventFilter` first, which takes the paging keys and the
    // letters before the grid acts on them.
    grdNachrichten->installEventFilter(this);
    scrNachrichten
        = neu<ScrollBar>(frmNachrichten, QStringLiteral("scrNachrichten"), 30 + gb, gy, 18, zeile * (Seite + 1) + 6);
    scrNachrichten->setLargeChange(18);
    scrNachrichten->hide();
    connect(scrNachrichten, &ScrollBar::Change, this, [this] { scrNachrichten_Change(); });
    // The grid scrolled by the wheel or its own keys: the page, its boxes and symbols follow.
    connect(grdNachrichten, &Grid::Scroll, this, [this] {
        // `SeiteZeigen` stores `m_oben` before it moves the grid, so a scroll it causes itself
        // finds both equal and ends here. `m_blättern` keeps out the scrolls that happen while the
        // bar is being set.
        if (m_bereit && !m_blättern && grdNachrichten->TopRow() != m_oben)
            SeiteZeigen(grdNachrichten->TopRow());
    });
    const QPixmap mitNotiz = style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(13, 13);
    const QPixmap ohneNotiz = style()->standardIcon(QStyle::SP_FileIcon).pixmap(13, 13);
    // Each slot has a status symbol, an arrow and two pictures lying on the same place, of which
    // one at a time is shown. The slots are reused for every page: slot i belongs to grid row
    // `m_oben` + i. The heights given here are provisional, `NachrichtenSeiteAnzeigen` centres
    // each slot beside its row.
    for (int i = 0; i < Plätze; ++i) {
        const int y = gy + zeile * (i + 1) + 2;
        Shape* s = neu<Shape>(frmNachrichten, QStringLiteral("shpNachricht_%1").arg(i), symbolX, y + 2, 9, 10);
        s->setShape(3);
        s->setFillStyle(0);
        s->setFillColor(0x00FF00);
        shpNachricht[size_t(i)] = s;
        Label* l
            = neu<Label>(frmNachrichten, QStringLiteral("lblNachrichtRichtung_%1").arg(i), pfeilX, y, pfeilBreite, 14);
        l->setFont(fettPfeil);
        l->setCaption(QStringLiteral("-->"));
        lblNachrichtRichtung[size_t(i)] = l;
        Image* mit
            = neu<Image>(frmNachrichten, QStringLiteral("imgNotizNachrichtVorhanden_%1").arg(i), notizX, y, 13, 14);
        mit->setPicture(mitNotiz);
        mit->setStretch(true);
        imgNotizNachrichtVorhanden[size_t(i)] = mit;
        Image* ohne = neu<Image>(
            frmNachrichten, QStringLiteral("imgNotizNachrichtNichtVorhanden_%1").arg(i), notizX, y, 13, 14);
        ohne->setPicture(ohneNotiz);
        ohne->setStretch(true);
        imgNotizNachrichtNichtVorhanden[size_t(i)] = ohne;
    }
    zeilenSymboleAusblenden();
    for (int i = 0; i < Seite; ++i) {
        // The boxes are reused like the symbols, so the handler works out its row at the moment of
        // the click: with `m_oben` 19 the box with i = 2 stands for grid row 21 and thus for
        // `m_ansicht.zeilen.at(20)`.
        auto* c = neu<CheckBox>(
            frmNachrichten, QStringLiteral("chkLöschen_%1").arg(i), 8, gy + zeile * (i + 1) + 2, 18, 16);
        c->hide();
        chkLöschen[size_t(i)] = c;
        connect(c, &CheckBox::Click, this, [this, i, c] {
            const int r = m_oben + i;
            if (!m_bereit || r < 1 || r > m_ansicht.zeilen.size())
                return;
            // The box's row becomes the current one and shows its info.
            const int spalte = grdNachrichten->Col();
            // The row is made current before the mark is set, so the info line tells of the
            // message just clicked. The column is put back afterwards, so the user's place in the
            // row is kept.
            if (r < grdNachrichten->Rows()) {
                grdNachrichten->setRow(r);
                ZeilenInfo();
                grdNachrichten->setCol(spalte);
            }
            // The mark is kept under the message's number, not under the row, so it survives
            // scrolling and a new order of the view.
            MarkeSetzen(m_ansicht.zeilen.at(r - 1).nummer, c->Value() == 1);
        });
    }
    lblAktivität = neu<Label>(frmNachrichten, QStringLiteral("lblAktivität"), 30, 432 - 14, gb + 18, 16);
    lblAktivität->setFont(fett);
    static_cast<QLabel*>(lblAktivität)->setAlignment(Qt::AlignCenter);
    lblAktivität->setCaption(QStringLiteral("..."));

    frmAuswahlSuche = neu<Frame>(frmNachrichten, QStringLiteral("frmAuswahlSuche"), 56 + gb, 14, suche, 428);
    frmAuswahlSuche->setCaption(QStringLiteral("Suche nach Fallnummer"));
    int y = 18;
    // Captures `y` by reference and moves it down by 42 pixels a call: the title at `y`, its box
    // 16 below. Five calls take `y` from 18 to 228, and the case list starts at 230.
    const auto filterListe = [&](const char* name, const char* titel) {
        beschriftung(frmAuswahlSuche, QString::fromUtf8(titel), 8, y, suche - 18, 16);
        auto* c = neu<ComboBox>(frmAuswahlSuche, QString::fromUtf8(name), 8, y + 16, suche - 16, 22);
        c->setStyle(2);
        y += 42;
        return c;
    };
    cmbNachrichtenTyp = filterListe("cmbNachrichtenTyp", "NachrichtenTyp");
    cmbNachrichtenStatus = filterListe("cmbNachrichtenStatus", "NachrichtenStatus");
    cmbIKKrankenkasse = filterListe("cmbIKKrankenkasse", "Krankenkasse");
    cmbFachabteilung = filterListe("cmbFachabteilung", "Fachabteilung");
    cmbAufnahmedatum = filterListe("cmbAufnahmedatum", "Aufnahmedatum");
    lstFallNummern = neu<ListBox>(frmAuswahlSuche, QStringLiteral("lstFallNummern"), 8, y + 2, suche - 16, 160);
    // Several cases can be chosen at once; `filterAusForm` collects all selected entries.
    lstFallNummern->setMultiSelect(1);
    cmdListeAktualisieren
        = neu<CommandButton>(frmAuswahlSuche, QStringLiteral("cmdListeAktualisieren"), 8, y + 170, suche - 16, 26);
    cmdListeAktualisieren->setCaption(QStringLiteral("Anzeige aktualisieren"));
    connect(cmdListeAktualisieren, &CommandButton::Click, this, [this] { AnzeigeAktualisieren(); });

    cmdNachrichtBearbeitet = neu<CommandButton>(mitte, QStringLiteral("cmdNachrichtBearbeitet"), 34, 592, 150, 28);
    cmdNachrichtBearbeitet->setCaption(QStringLiteral("Nachricht bearbeitet"));
    connect(cmdNachrichtBearbeitet, &CommandButton::Click, this, [this] { NachrichtBearbeitet(); });
    cmdNachrichtenLöschen = neu<CommandButton>(mitte, QStringLiteral("cmdNachrichtenLöschen"), 190, 592, 150, 28);
    cmdNachrichtenLöschen->setCaption(QStringLiteral("Nachrichten Löschen"));
    connect(cmdNachrichtenLöschen, &CommandButton::Click, this, [this] { NachrichtenLöschen(); });
    cmdListeBearbeitet = neu<CommandButton>(mitte, QStringLiteral("cmdListeBearbeitet"), 346, 592, 150, 28);
    cmdListeBearbeitet->setCaption(QStringLiteral("&Fall ist bearbeitet"));
    connect(cmdListeBearbeitet, &CommandButton::Click, this, [this] { FallBearbeitet(); });
    // The output frame: the overview print and the export with its folder.
    frmAusgabe = neu<Frame>(mitte, QStringLiteral("frmAusgabe"), 500, 494, 376, 126);
    frmAusgabe->setCaption(QStringLiteral("Ausgabe"));
    frmAusgabe->setAutoFillBackground(true);
    frmAusgabe->hide();
    cmdExportAbbrechen = neu<CommandButton>(frmAusgabe, QStringLiteral("cmdExportAbbrechen"), 346, 12, 22, 20);
    cmdExportAbbrechen->setCaption(QStringLiteral("x"));
    // Closing the output takes the folder choice with it, which would otherwise stay open without
    // the frame it serves.
    connect(cmdExportAbbrechen, &CommandButton::Click, this, [this] {
        frmExport->hide();
        frmAusgabe->hide();
    });
    cmbDrucker = neu<ComboBox>(frmAusgabe, QStringLiteral("cmbDrucker"), 10, 38, 220, 22);
    cmbDrucker->setStyle(2);
    cmdÜbersichtDrucken = neu<CommandButton>(frmAusgabe, QStringLiteral("cmdÜbersichtDrucken"), 236, 35, 130, 28);
    cmdÜbersichtDrucken->setCaption(QStringLiteral("&Drucken"));
    connect(cmdÜbersichtDrucken, &CommandButton::Click, this, [this] { ÜbersichtDrucken(); });
    lblExportPfad = neu<Label>(frmAusgabe, QStringLiteral("lblExportPfad"), 10, 70, 318, 16);
    cmdPfadSuchen = neu<CommandButton>(frmAusgabe, QStringLiteral("cmdPfadSuchen"), 334, 67, 32, 22);
    cmdPfadSuchen->setCaption(QStringLiteral("..."));
    connect(cmdPfadSuchen, &CommandButton::Click, this, [this] { PfadSuchen(); });
    cmdExportStarten = neu<CommandButton>(frmAusgabe, QStringLiteral("cmdExportStarten"), 236, 92, 130, 28);
    cmdExportStarten->setCaption(QStringLiteral("&Exportieren"));
    connect(cmdExportStarten, &CommandButton::Click, this, [this] { Exportieren(); });
    frmExport = neu<Frame>(mitte, QStringLiteral("frmExport"), 500, 190, 376, 300);
    frmExport->setCaption(QStringLiteral("Export"));
    frmExport->setAutoFillBackground(true);
    frmExport->hide();
    drvExport = neu<platform::ui::DriveListBox>(frmExport, QStringLiteral("drvExport"), 10, 22, 356, 24);
    dirExport = neu<platform::ui::DirListBox>(frmExport, QStringLiteral("dirExport"), 10, 50, 356, 206);
    // A drive without a medium makes `setPath` raise. The two expected errors pass in silence and
    // other errors are logged; none of the automation errors leaves the handler.
    connect(drvExport, &platform::ui::DriveListBox::Change, this, [this] {
        try {
            dirExport->setPath(drvExport->Drive());
        } catch (const platform::automation::AutomationError& fehler) {
            // The folder list keeps its folder when the drive cannot be shown.
            if (!framework::dialog::FehlerIstEiner(
                    fehler, {framework::dialog::PfadNichtGefunden, framework::dialog::GerätNichtVerfügbar}))
                framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("Exportlaufwerk zeigen"));
        }
    });
    auto* übernehmen = neu<CommandButton>(frmExport, QStringLiteral("cmdSucheÜbernehmen"), 10, 264, 170, 26);
    übernehmen->setCaption(QStringLiteral("&Übernehmen"));
    // The label's caption is the place where the export folder is kept: `Exportieren` and
    // `PfadSuchen` both read it from there. The closing slash lets a file name be appended
    // directly.
    connect(übernehmen, &CommandButton::Click, this, [this] {
        QString pfad = dirExport->Path();
        if (!pfad.endsWith(QLatin1Char('/')))
            pfad += QLatin1Char('/');
        lblExportPfad->setCaption(pfad);
        frmExport->hide();
    });
    auto* abbrechen = neu<CommandButton>(frmExport, QStringLiteral("cmdSucheAbbrechen"), 196, 264, 170, 26);
    abbrechen->setCaption(QStringLiteral("&Abbrechen"));
    connect(abbrechen, &CommandButton::Click, this, [this] { frmExport->hide(); });
    // The rows an action touched, shown over the list info until closed with "x".
    frmMarkierungen = neu<Frame>(mitte, QStringLiteral("frmMarkierungen"), 34, 152, 720, 230);
    frmMarkierungen->setCaption(QStringLiteral("bearbeitete Nachrichten"));
    frmMarkierungen->setAutoFillBackground(true);
    lstBearbeitete = neu<ListBox>(frmMarkierungen, QStringLiteral("lstBearbeitete"), 8, 20, 704, 202);
    cmdBearbeiteteSchließen
        = neu<CommandButton>(frmMarkierungen, QStringLiteral("cmdBearbeiteteSchließen"), 690, 0, 22, 18);
    cmdBearbeiteteSchließen->setCaption(QStringLiteral("x"));
    connect(cmdBearbeiteteSchließen, &CommandButton::Click, this, [this] { frmMarkierungen->hide(); });
    frmMarkierungen->hide();
    // Created with `mitte` as its parent, which also deletes it; there is no owner besides.
    frmPrüfung = new uebersichten::PrüfungsRahmen(mitte);
    frmPrüfung->move(300, 240);
    prgFortschritt = neu<ProgressBar>(mitte, QStringLiteral("prgFortschritt"), 34, 628, breite - 164, 12);
    StatusBar = neu<platform::ui::StatusBar>(mitte, QStringLiteral("StatusBar"), 0, 656, breite, 20);
    // The one panel spans the bar (15 twips a pixel).
    StatusBar->setPanels({QStringLiteral("|%1|0|0|0").arg(breite * 15)});
}

// Builds the three menus. The entries of the procedures go into `m_menü` under the procedure's
// name, not under the menu text, because the two differ for several rows ("PKV 301" is shown as
// "§301 Abs.1 PKV").
void frmDialog::menüsBauen()
{
    QMenuBar* leiste = menuBar();
    QMenu* liste = leiste->addMenu(QStringLiteral("&Negativliste"));
    mnuEinstellungSpeichern = liste->addAction(QStringLiteral("Einstellung speichern"));
    mnuEinstellungSpeichern->setCheckable(true);
    mnuEinstellungSpeichern->setChecked(true);
    liste->addSeparator();
    platform::ui::AktionVerbinden(liste->addAction(QStringLiteral("&Beenden")), this, [] { V::DialogSchließen(); });

    QMenu* bereich = leiste->addMenu(QStringLiteral("&Gesetzesbereich"));
    for (const Verfahren& v : VerfahrensTabelle()) {
        QAction* a = bereich->addAction(v.menü);
        a->setCheckable(true);
        // A procedure hidden here can still appear: `ObjektInitialisieren` makes its entry visible
        // when it is offered.
        a->setVisible(v.sichtbar);
        const QString name = v.name;
        platform::ui::AktionVerbinden(a, this, [this, name] { VerfahrenWählen(name); });
        m_menü.insert(v.name, a);
    }

    QMenu* optionen = leiste->addMenu(QStringLiteral("&Optionen"));
    mnuStatus = optionen->addAction(QStringLiteral("Status aktualisieren"));
    platform::ui::AktionVerbinden(mnuStatus, this, [this] { ListeAnzeigen(); });
    // For switches that change which messages are shown. The handler passes no state along;
    // `ListeAnzeigen` reads the check marks through `filterAusForm`. The outer references are used
    // during this method alone, the connected handler captures just `this`.
    const auto umschalter = [&](const char* text) {
        QAction* a = optionen->addAction(QString::fromUtf8(text));
        a->setCheckable(true);
        platform::ui::AktionVerbinden(a, this, [this] {
            if (m_bereit)
                ListeAnzeigen();
        });
        return a;
    };
    mnuStatusDrucken = umschalter("Nachrichten im Status 'D'rucken");
    mnuAngehalteneNachrichten = umschalter("Nachrichten im Status ange'H'alten");
    mnuGanzeListe = umschalter("Ganze Liste anzeigen");
    optionen->addSeparator();
    mnuNachrichtenFormulare = optionen->addAction(QStringLiteral("Nachrichtenformulare drucken"));
    platform::ui::AktionVerbinden(mnuNachrichtenFormulare, this, [this] { NachrichtenformulareDrucken(); });
    mnudrucken = optionen->addAction(QStringLiteral("Ausgabe/Drucken"));
    platform::ui::AktionVerbinden(mnudrucken, this, [this] {
        frmAusgabe->show();
        frmAusgabe->raise();
    });
    mnuNeuPrüfen = optionen->addAction(QStringLiteral("Nachrichten neu prüfen"));
    platform::ui::AktionVerbinden(mnuNeuPrüfen, this, [this] { NeuPrüfen(); });
    optionen->addSeparator();
    mnuNeueListe = optionen->addAction(QStringLiteral("Neue Listen generieren"));
    platform::ui::AktionVerbinden(mnuNeueListe, this, [this] { NeueListen(); });
}

// Loads the form with the handlers switched off, then applies the start parameter and, last, the
// user's stored settings. A start with a procedure number has precedence: `m_startMitVerfahren`
// makes `setAppIni` return at once.
void frmDialog::Form_Load()
{
    m_bereit = false;
    V::DialogLaden(*this);
    m_bereit = true;
    // Puts the info of a list shown during the load back into the line above the grid, whatever
    // the rest of the load wrote there.
    if (!m_ansicht.info.isEmpty())
        lblGridInfo->setCaption(m_ansicht.info);
    const QString parameter = D::StartParameter.trimmed();
    // "-GV 12" and "-GV12" both give 12. Without digits, with 0, or with a number too large for
    // `toInt`, `n` is 0 and the parameter chooses nothing.
    if (parameter.startsWith(QLatin1String("-GV"))) {
        static const QRegularExpression zahl(QStringLiteral("^-GV\\s*(\\d+)"));
        const auto treffer = zahl.match(parameter);
        const qint32 n = treffer.hasMatch() ? treffer.captured(1).toInt() : 0;
        if (n >= 1) {
            // Set before the name is looked up, so the stored settings are passed over even when
            // the number leads to no procedure.
            m_startMitVerfahren = true;
            const QString name = text(element(T::GesetzesVorlageHolen(Variant(n)), 1));
            if (!name.isEmpty() && name != m_verfahren)
                VerfahrenWählen(name);
        }
    }
    // The settings of the user's last session (the procedure chosen then), as the form's first
    // activation applies them; they used to be stored at the end and never read again.
    try {
        // The key is the same text that `AppIni` writes as its first entry. A failure here is
        // reported and leaves the form as loaded, with the default procedure.
        setAppIni(platform::automation::getProperty(
            D::Sitzung, QStringLiteral("BenutzerEinstellung"), {Variant(QStringLiteral("negative_list"))}));
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Benutzer-Einstellungen laden"));
        StatusBar->Panels(1)->setText(QStringLiteral("Benutzer-Einstellungen konnten nicht geladen werden!"));
    }
}

// The form works on messages, but takes its rows from the list files and not from a search. The
// preset condition therefore names number 0, which the view uses for a row without a message.
void frmDialog::ObjektDialogStarten()
{
    platform::ui::Hilfe::setHilfeSeiteDialog(QStringLiteral("Dialoge\\Versandliste.htm"));
    D::DialogObjekt = D::ServerObjektErzeugen(QStringLiteral("Nachricht"));
    txtVorgabe->setText(QStringLiteral("Nummer = 0"));
}

// Brings the form to its starting state. `m_bereit` stays false until procedure and client are
// both chosen, so the choices made on the way do not each start a listing; the one listing follows
// at the end, when `mandantIK` and `m_verfahren` have their values.
void frmDialog::ObjektInitialisieren()
{
    m_bereit = false;
    lblAktivität->setCaption(QString());
    lblNameKlinik->setCaption(QString());
    m_listeGesamt.clear();
    // A start with a procedure number begins with the empty lists hidden. `m_erstesInit` limits
    // this to the first pass, so a later one does not override what the user set.
    if (m_erstesInit && D::StartParameter.trimmed().startsWith(QLatin1String("-GV")))
        chkLeereListe->setValue(1);
    m_erstesInit = false;
    const Variant d = D::EinstellungHolen(QStringLiteral("Nachrichten_D_In_NegativListe"),
        D::SitzungsEigenschaft(QStringLiteral("BenutzerKennung")),
        Variant(2));
    // Empty and null are tested before the conversion and count as "off", so a setting that is not
    // there raises nothing.
    mnuStatusDrucken->setChecked(!d.isEmpty() && !d.isNull() && wahrVon(d));
    m_liste.clear();
    m_auswahl.clear();
    // A list the user saves goes to his documents folder unless he chooses another.
    lblExportPfad->setCaption(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QDir::separator());
    // Also puts "<keine Auswahl>" into each filter box, so that a filter read before the first
    // list is empty.
    filterListenLeeren();

    // Procedures: the default one when offered, else the first offered.
    m_angeboten.clear();
    lstGV->Clear();
    // The default may be stored as the procedure's name or as the first element of its structure
    // row, so both are compared. `m_verfahren` is emptied first: this makes the first offered
    // procedure the choice for the time being, and a later match replaces it. With A and B offered
    // and B as default, A is chosen and then B.
    const Variant vorgabe = D::SitzungsEigenschaft(QStringLiteral("DefaultGesetzesvorlage"));
    const QString vorgabeName = text(vorgabe);
    m_verfahren.clear();
    for (const Verfahren& v : VerfahrensTabelle()) {
        if (!v.anbietbar || !D::GesetzesVorlageSichtbar(Variant(v.name), vorgabe))
            continue;
        // The menu entry, the list for `NächstesVerfahren` and the pop-up list are filled
        // together, so all three offer the same procedures.
        m_menü.value(v.name)->setVisible(true);
        m_angeboten << v.name;
        lstGV->AddItem(v.name);
        if (m_verfahren.isEmpty() || v.name == vorgabeName
            || text(element(T::GesetzesVorlageHolen(Variant(v.name)), 0)) == vorgabeName)
            VerfahrenWählen(v.name);
    }
    // 18 pixels for each entry and 4 for the border: three procedures make 58 pixels, and none
    // still leaves the height of one entry.
    lstGV->resize(lstGV->width(), 18 * std::max<qsizetype>(1, m_angeboten.size()) + 4);
    // Restores `m_bereit` to the value it found, false here, which is why the flag is set in the
    // line after it.
    MandantenFüllen();
    m_bereit = true;
    ListenDateienFüllen();
    // Hiding the button is not the whole check: the menu entry leads to `NeueListen` as well, and
    // that method tests the right again.
    if (!recht("BerechtigungTerminÄndern")) {
        cmdNeueListen->hide();
        for (int i : {5, 6, 7})
            lblAuswahl[size_t(i)]->hide();
    }
    // The letter keys reach deleting without the button, so `NachrichtenLöschen` tests this right
    // itself, as `NachrichtBearbeitet` does.
    if (!recht("BerechtigungNachrichtÄndern")) {
        cmdNachrichtenLöschen->hide();
        cmdNachrichtBearbeitet->hide();
        cmdListeBearbeitet->hide();
    }
    // The print needs a printer of the platform.
    const QList<platform::print::PrinterInfo> drucker = platform::print::Printers();
    // Entry 0 stands for the standard printer, the device names follow from 1. On a system without
    // printers the box and the print button are hidden, while the export in the same frame stays
    // usable.
    cmbDrucker->Clear();
    cmbDrucker->AddItem(QStringLiteral("<Standarddrucker>"));
    for (const platform::print::PrinterInfo& p : drucker)
        cmbDrucker->AddItem(p.DeviceName);
    cmbDrucker->setListIndex(0);
    cmbDrucker->setVisible(!drucker.isEmpty());
    cmdÜbersichtDrucken->setVisible(!drucker.isEmpty());
}

// Makes a procedure the current one: menu check mark, label and `m_verfahren`, then the listing if
// the form is ready. An unknown name returns false and changes nothing. It does not ask whether
// the procedure is offered; a caller with a stored name, such as `setAppIni`, tests that first.
bool frmDialog::VerfahrenWählen(const QString& name)
{
    const Verfahren* gefunden = nullptr;
    for (const Verfahren& v : VerfahrensTabelle())
        if (v.name == name)
            gefunden = &v;
    if (!gefunden)
        return false;
    m_fallbezogen = gefunden->fallbezogen;
    // A checkable entry toggles itself when clicked. Clearing all marks and setting the one keeps
    // exactly one entry marked, also after a second click on the current procedure.
    for (QAction* a : std::as_const(m_menü))
        a->setChecked(false);
    // `menüsBauen` enters an action for each row of the table, so a name found there has one.
    m_menü.value(name)->setChecked(true);
    lblGestzesVorlage->setCaption(name);
    m_verfahren = name;
    // Comes after `m_fallbezogen` and `m_verfahren` are set and before the listing, which may
    // already read and show a list of the new procedure.
    ÖffnenNachVerfahren();
    if (m_bereit)
        ListenDateienFüllen();
    return true;
}

QStringList frmDialog::AngeboteneVerfahren() const
{
    return m_angeboten;
}

// Gives a null pointer for a name the table does not hold, so a caller with a free text has to
// test the result.
QAction* frmDialog::Menüeintrag(const QString& name) const
{
    return m_menü.value(name);
}

// Goes round in a circle: with three procedures offered, the one after index 2 is index 0. If the
// current one is not among them, `indexOf` gives -1 and the step lands on the first.
void frmDialog::NächstesVerfahren()
{
    if (m_angeboten.isEmpty())
        return;
    const qsizetype i = m_angeboten.indexOf(m_verfahren);
    VerfahrenWählen(m_angeboten.at((i + 1) % m_angeboten.size()));
}

// Fills the client box with what the user's right allows and chooses the first entry. The guard
// keeps the box's click handler from listing files meanwhile and restores the earlier state on
// every way out.
void frmDialog::MandantenFüllen()
{
    const QScopedValueRollback bereit(m_bereit, false);
    const bool kk = D::KonfigWert(QStringLiteral("NutzerBereich")) == QLatin1String("KK");
    const QString rechte = text(D::SitzungsEigenschaft(QStringLiteral("BerechtigungMandant")));
    cmbMandanten->Clear();
    QString bedingung = QStringLiteral("WHERE Nummer > 0");
    // A user with the right to all clients gets the entry "<alle Mandanten>" and the condition for
    // all rows. For others the condition names their numbers: rights for 3 and 7 give "WHERE
    // Nummer IN (3, 7)".
    if (platform::automation::MandantenRechtLesen(rechte).alle) {
        cmbMandanten->AddItem(AlleMandanten);
    } else {
        // The client numbers are the runs of digits, whatever separates them.
        QStringList n;
        n << platform::automation::MandantenRechtLesen(rechte).nummernTexte();
        // "IN ()" is no valid condition, so 0 stands in when the right names no number. Real
        // clients are numbered above 0, as the unrestricted condition shows, and the box stays
        // empty.
        bedingung = QStringLiteral("WHERE Nummer IN (")
            + (n.isEmpty() ? QStringLiteral("0") : n.join(QStringLiteral(", "))) + QLatin1Char(')');
    }
    try {
        const auto o = D::ServerObjektErzeugen(kk ? QStringLiteral("Krankenkasse") : QStringLiteral("Krankenhaus"));
        const Variant zeilen = platform::automation::callMethod(
            o, QStringLiteral("RecordSetLesen"), {feldliste({"IK", "Name", "Nummer"}), Variant(bedingung)});
        // The clients in the order of their entries, after "<alle Mandanten>".
        QList<std::pair<QString, qint32>> einträge;
        if (zeilen.isArray())
            for (qint32 r = 1; r <= zeilen.asArray().upperBound(); ++r) {
                const Variant z = zeilen.asArray().at(r);
                // The elements count from 1 in the order of the field list: IK, name, number. The
                // IK must stand first in the text, because `mandantIK` takes the entry's first
                // nine characters.
                einträge.append(
                    {text(element(z, 1)) + QStringLiteral("; ") + text(element(z, 2)), zahlVon(element(z, 3))});
            }
        std::sort(einträge.begin(), einträge.end());
        for (const auto& [eintrag, nummer] : std::as_const(einträge)) {
            cmbMandanten->AddItem(eintrag);
            // `NewIndex` tells of the entry added last, so the number has to be attached before
            // the next `AddItem`.
            cmbMandanten->setItemData(cmbMandanten->NewIndex(), nummer);
        }
    } catch (const platform::automation::AutomationError& e) {
        // The error goes to the status bar and what was entered before it stays, so a user with
        // all rights can still work with "<alle Mandanten>".
        StatusBar->Panels(1)->setText(e.description());
    }
    if (cmbMandanten->ListCount() > 0)
        cmbMandanten->setListIndex(0);
}

// The client filter of the whole form: used for the file names, for cutting a read list and for
// the view. Empty stands for all clients.
QString frmDialog::mandantIK() const
{
    return ersteNeun(cmbMandanten->Text(), AlleMandanten);
}

void frmDialog::DialogSperren()
{
    bedienungAktiv(false);
}

void frmDialog::DialogFreigeben()
{
    bedienungAktiv(true);
}

// The lock is a plain switch and does not count. One `DialogFreigeben` ends it however often
// `DialogSperren` was called, so a method that calls another locking method finds the controls
// enabled when that one returns.
void frmDialog::bedienungAktiv(bool an)
{
    for (QWidget* w : std::initializer_list<QWidget*> {cmdListenSuchen,
             cmdNeueListen,
             cmbMandanten,
             lstDateien,
             lblGestzesVorlage,
             cmdNachrichtenLöschen,
             frmAuswahlSuche})
        w->setEnabled(an);
    mnuStatus->setEnabled(an);
}

// Enters one file under the text the user sees. `m_ordner` is keyed by that same text, including
// the addition for an empty list, because `ListeLesen` receives the entry and looks the folder up
// with it. Empty lists are counted whether shown or hidden, since the check box displays the
// number.
void frmDialog::eintragen(const QString& name, const QString& namensteil, const QString& ordner)
{
    switch (uebersichten::ListenDateiPrüfen(name, namensteil, mandantIK(), chkLeereListe->Value() == 1)) {
    case uebersichten::Eintrag::Nein:
        return;
    case uebersichten::Eintrag::LeerAusgeblendet:
        ++m_leere;
        return;
    case uebersichten::Eintrag::Leer: {
        ++m_leere;
        const QString eintrag = name + uebersichten::LeereListeZusatz;
        lstDateien->AddItem(eintrag);
        m_ordner.insert(eintrag, ordner);
        return;
    }
    case uebersichten::Eintrag::Liste:
        lstDateien->AddItem(name);
        m_ordner.insert(name, ordner);
        return;
    }
}

// Reads the folders of the current procedure, enters the fitting files and then reads one of them:
// the list shown before if it is still there, else the first. Without a fitting file the view
// stays emptied.
void frmDialog::ListenDateienFüllen()
{
    if (m_listet)
        return;
    // Choosing entries and enabling controls below can lead back into this method; the flag turns
    // such a call away, and the guard clears it on every way out.
    const QScopedValueRollback läuft(m_listet, true);
    DialogSperren();
    frmMarkierungen->hide();
    // The list shown stays chosen when the new listing still holds it ("&Suchen" after new
    // lists were ordered, "Leere Listen ausblenden"); the first list used to replace it.
    const QString gewählt = m_listenName;
    // `ListeAnzeigen` takes a cleared `m_listeGesamt` as the sign to fill it from the next list
    // read.
    m_listeGesamt.clear();
    m_leere = 0;
    lstDateien->Clear();
    m_ordner.clear();
    lblGridInfo->setCaption(QStringLiteral("Keine Liste geladen!"));
    gridLeeren(QStringLiteral("Keine Liste geladen"));
    StatusBar->Panels(1)->setText(QString());
    const bool alle = mandantIK().isEmpty();
    // Returns the file names of one server folder. An error gives an empty list and a text in the
    // status bar, so a folder that cannot be read does not keep the others from being listed.
    const auto ordnerLesen = [this](const QString& kennung) -> QStringList {
        try {
            const Variant v
                = platform::automation::callMethod(D::Sitzung, QStringLiteral("Verzeichnis"), {Variant(kennung)});
            const Variant namen
                = platform::automation::callMethod(platform::automation::objectOf(v), QStringLiteral("Dateien"), {});
            QStringList liste;
            if (namen.isArray())
                for (qint32 i = namen.asArray().lowerBound(); i <= namen.asArray().upperBound(); ++i)
                    liste << text(namen.asArray().at(i));
            return liste;
        } catch (const platform::automation::AutomationError& e) {
            StatusBar->Panels(1)->setText(e.description());
            return {};
        }
    };
    // With one client chosen, the lists of "PKV 301" lie in their own folder.
    const QString eigenes = !alle && m_verfahren == QLatin1String("PKV 301")
        ? QStringLiteral("NEGATIVLISTEPKV")
        : uebersichten::NegativlistenVerzeichnis(m_verfahren);
    // The part of the file name that marks a list over all clients. Without one, nothing from this
    // folder is entered when all clients are chosen. For a single client the name part is empty
    // and `eintragen` hands over the client's IK instead. The condition below ensures that `*teil`
    // is read only when there is a value.
    const std::optional<QString> teil = uebersichten::NegativlistenNamensteil(m_verfahren);
    if (!alle || teil)
        for (const QString& name : ordnerLesen(eigenes))
            eintragen(name, alle ? *teil : QString(), eigenes);
    // Further folders belonging to the same procedure follow the same rule, each with its own name
    // parts for "all clients" and for one client.
    for (const uebersichten::WeitereListe& w : uebersichten::WeitereListen(m_verfahren)) {
        if (alle && !w.namensteilAlle)
            continue;
        for (const QString& name : ordnerLesen(w.verzeichnis))
            eintragen(name, alle ? *w.namensteilAlle : w.namensteilMandant, w.verzeichnis);
    }
    chkLeereListe->setCaption(
        QStringLiteral("Leere Listen ausblenden  (") + QString::number(m_leere) + QLatin1Char(')'));
    // Released before the read, as `ListeLesen` locks and releases by itself.
    DialogFreigeben();
    if (lstDateien->ListCount() > 0) {
        int index = 0;
        // Compares file names without the addition for an empty list, so a list is found again
        // even if it has become empty since or has got its first lines. Without a match, `index`
        // stays 0.
        for (int i = 0; i < lstDateien->ListCount() && !gewählt.isEmpty(); ++i)
            if (uebersichten::DateinameAusEintrag(lstDateien->List(i)) == gewählt)
                index = i;
        lstDateien->setListIndex(index);
        ListeLesen(lstDateien->List(index));
    }
}

// Schedules the server's standing order that writes the lists of the current procedure. The files
// do not change here; the user sees new ones after the order has run and the folders are listed
// again.
void frmDialog::NeueListen()
{
    if (!recht("BerechtigungTerminÄndern")) {
        Meldung(KeineRechte);
        return;
    }
    try {
        const auto auftrag = D::ServerObjektErzeugen(QStringLiteral("Dauerauftrag"));
        // Opens the order with this identifier and says whether there is one. The record set stays
        // open on `auftrag`, so that its field can be read and the order started.
        const auto öffnen = [&auftrag](const QString& kennung) {
            platform::automation::callMethod(auftrag,
                QStringLiteral("OpenRecordSet"),
                {Variant(QStringLiteral("Kennung = ") + D::SQLText(kennung))});
            return !wahrVon(platform::automation::callMethod(auftrag, QStringLiteral("EOF"), {}));
        };
        const QString kennung = uebersichten::NegativlistenVerzeichnis(m_verfahren);
        bool gefunden = öffnen(kennung);
        // Where no order exists for "NEGATIVLISTE3011", the one for "NEGATIVLISTE301" is taken.
        // The first, empty record set is closed before the same object opens another.
        if (!gefunden && kennung == QLatin1String("NEGATIVLISTE3011")) {
            platform::automation::callMethod(auftrag, QStringLiteral("CloseRecordSet"), {});
            gefunden = öffnen(QStringLiteral("NEGATIVLISTE301"));
        }
        if (!gefunden)
            return;
        // Read from the record and not taken from `kennung`, because the order found may be the
        // second one tried; the question then names the order that will run.
        const QString name = text(
            platform::automation::callMethod(auftrag, QStringLiteral("Feld"), {Variant(QStringLiteral("Kennung"))}));
        if (Meldung(QStringLiteral("Soll der Dauerauftrag \"") + name + QStringLiteral("\" für die Generierung\r\n")
                    + QStringLiteral("neuer Listen eingeplant werden?"),
                Knöpfe::Frage | Knöpfe::JaNein)
            == Antwort::Ja) {
            // The missing values leave the method's three optional arguments to its own defaults.
            platform::automation::callMethod(
                auftrag, QStringLiteral("JetztStarten"), {Variant::missing(), Variant::missing(), Variant::missing()});
            Meldung(QStringLiteral("Der Auftrag wurde eingeplant!"));
        }
        platform::automation::callMethod(auftrag, QStringLiteral("CloseRecordSet"), {});
    } catch (const platform::automation::AutomationError& e) {
        Meldung(e.description(), Knöpfe::Kritisch);
    }
}

// Shows an empty grid with `titel` as the heading of its one column. The view is emptied too, so
// marked numbers are no longer found: `MarkierteNummern` goes by the rows of `m_ansicht`.
void frmDialog::gridLeeren(const QString& titel)
{
    D::GridInitialisieren(grdNachrichten, {QStringLiteral("Nr"), titel}, 1);
    for (CheckBox* c : chkLöschen)
        c->hide();
    scrNachrichten->hide();
    zeilenSymboleAusblenden();
    m_ansicht = Ansicht {};
}

// Takes an entry of the file list to the screen: the name is cut from the entry, the clinic in the
// name is looked up, the file is read from its folder and split into `m_liste`, and
// `ListeAnzeigen` does the rest. Also called by `ListenDateienFüllen` without a click by the user.
void frmDialog::ListeLesen(const QString& eintrag)
{
    DialogSperren();
    frmMarkierungen->hide();
    // Both lists go together. If `m_listeGesamt` kept the previous file, `ListeAnzeigen` would not
    // replace it, and the next refresh would bring the old rows back.
    m_listeGesamt.clear();
    m_liste.clear();
    lblNameKlinik->setCaption(QString());
    const QString name = uebersichten::DateinameAusEintrag(eintrag);
    // Kept without the addition for empty lists, as the next listing compares it with bare file
    // names.
    m_listenName = name;
    const QString ik = uebersichten::MandantIKAusName(name);
    if (!ik.isEmpty()) {
        // The clinic's address is an extra. If it cannot be read, the error is reported and the
        // list is read all the same.
        try {
            const auto kh = D::ServerObjektErzeugen(QStringLiteral("Krankenhaus"));
            const Variant z = platform::automation::callMethod(kh,
                QStringLiteral("FelderLesen"),
                {feldliste({"Name", "Straße", "PLZ", "Ort"}), Variant(QStringLiteral("WHERE IK = ") + D::SQLText(ik))});
            // The elements follow the field list: name, street, postcode, town. They make two
            // lines, "IK; name" and "street, postcode town". A clinic the server does not know
            // leaves the label empty.
            if (z.isArray() && z.asArray().upperBound() >= 1)
                lblNameKlinik->setCaption(ik + QStringLiteral("; ") + text(element(z, 1)) + QStringLiteral("\r\n")
                    + text(element(z, 2)) + QStringLiteral(", ") + text(element(z, 3)) + QLatin1Char(' ')
                    + text(element(z, 4)));
        } catch (const platform::automation::AutomationError& fehler) {
            framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Klinik lesen"));
        }
    }
    lblAktivität->setCaption(QStringLiteral("Liste ausgewählt"));
    // An empty entry ends here, and the controls locked at the top have to be released first, as
    // on each early return below.
    if (name.isEmpty()) {
        DialogFreigeben();
        return;
    }
    // The folder remembered for this very entry is handed over; it is empty if the entry was not
    // made by `eintragen`. The same file name may lie in several folders, so the name alone would
    // not be enough.
    const QString ordner = uebersichten::VerzeichnisFürDatei(name, m_verfahren, m_ordner.value(eintrag));
    QString inhalt;
    try {
        lblAktivität->setCaption(QStringLiteral("Liste wird gelesen"));
        const Variant v
            = platform::automation::callMethod(D::Sitzung, QStringLiteral("Verzeichnis"), {Variant(ordner)});
        inhalt = text(platform::automation::callMethod(
            platform::automation::objectOf(v), QStringLiteral("DateiLesen"), {Variant(name)}));
    } catch (const platform::automation::AutomationError& e) {
        // The list cannot be read: the view stays as it was, the reason in the status bar.
        StatusBar->Panels(1)->setText(e.description());
        lblAktivität->setCaption(QStringLiteral("..."));
        DialogFreigeben();
        return;
    }
    StatusBar->Panels(1)->setText(lstDateien->Text());
    // With one client chosen, the split gets his IK along with the text, so that a list over
    // several clients can be limited to him.
    m_liste = uebersichten::ListeZerlegen(inhalt, mandantIK());
    // A list just read starts unfiltered: the choices made on the previous list would hide its
    // rows without a sign.
    filterListenLeeren();
    DialogFreigeben();
    if (m_liste.isEmpty()) {
        lblAktivität->setCaption(QStringLiteral("Liste ist leer!"));
        gridLeeren(QStringLiteral("Keine Liste geladen"));
        return;
    }
    ListeAnzeigen();
    ÖffnenNachVerfahren();
    // Row 0 is the header, so row 1 is the first message. `ZeilenInfo` then writes about this row,
    // and the info of the whole list is set over it, as that is what a newly opened list should
    // show.
    if (grdNachrichten->Rows() > 1)
        grdNachrichten->setRow(1);
    ZeilenInfo();
    if (!m_ansicht.info.isEmpty())
        lblGridInfo->setCaption(m_ansicht.info);
}

// The entry "<keine Auswahl>" at index 0 is what `filterWert` turns into an empty value, so after
// this call the five boxes and the case list filter nothing.
void frmDialog::filterListenLeeren()
{
    for (ComboBox* c :
        {cmbNachrichtenTyp, cmbNachrichtenStatus, cmbIKKrankenkasse, cmbFachabteilung, cmbAufnahmedatum}) {
        c->Clear();
        c->AddItem(KeineAuswahl);
        c->setListIndex(0);
    }
    lstFallNummern->Clear();
}

// Collects the state of the controls into one value, so that `AnsichtBauen` needs no access to the
// form. Empty texts mean "do not filter by this".
Filter frmDialog::filterAusForm() const
{
    Filter f;
    f.mandant = mandantIK();
    f.typ = filterWert(cmbNachrichtenTyp);
    f.status = filterWert(cmbNachrichtenStatus);
    f.aufnahmedatum = filterWert(cmbAufnahmedatum);
    f.abteilung = filterWert(cmbFachabteilung);
    // The entries read "IK; name", and the IK is their first nine characters. An empty value stays
    // empty.
    f.partner = filterWert(cmbIKKrankenkasse).left(9);
    // Takes the part before the first "; ": "A-17; Muster, Hans" gives "A-17". `ListeAnzeigen`
    // builds the entries in this form, so the separator has to be the same in both places.
    for (int i = 0; i < lstFallNummern->ListCount(); ++i)
        if (lstFallNummern->Selected(i))
            f.aufnahmeNummern << lstFallNummern->List(i).section(QStringLiteral("; "), 0, 0);
    f.statusD = mnuStatusDrucken->isChecked();
    f.statusH = mnuAngehalteneNachrichten->isChecked();
    f.ganzeListe = mnuGanzeListe->isChecked();
    return f;
}

// Builds the view from `m_liste` and shows it: filter, server data, marks, filter boxes, grid,
// scroll bar and first page, in this order. Used after a read, by the menu switches and by
// `AnzeigeAktualisieren`; the last keeps the user's filter choices through `m_aktualisieren`.
void frmDialog::ListeAnzeigen()
{
    DialogSperren();
    const D::Beschäftigt busy;
    // Keeps the complete list for later refreshes. An entry count of 0 or 1 means nothing or just
    // a header, so the list at hand is taken over; a larger one is left alone.
    if (m_listeGesamt.size() <= 1)
        m_listeGesamt = m_liste;
    lblGridInfo->setCaption(QString());
    if (m_liste.isEmpty()) {
        DialogFreigeben();
        return;
    }
    lblAktivität->setCaption(QStringLiteral("Liste wird eingelesen"));
    // Has to be read before the filter boxes are cleared further down, or the user's choices would
    // be lost to this view.
    const Filter filter = filterAusForm();
    const auto objekt = D::ServerObjektErzeugen(QStringLiteral("Nachricht"));
    // Reads the server's data for a set of message numbers; `AnsichtBauen` calls it while `objekt`
    // is alive. The rows come ordered by number and not in the order asked, and a number without a
    // message has no row, so the answer can be shorter than the question.
    const DatenLesen lesen = [&objekt](const QList<qint32>& nummern) {
        // The condition in one text: "WHERE Nummer IN (1, 2, …) ORDER BY Nummer".
        QString bedingung = QStringLiteral("WHERE Nummer IN (");
        // Room for up to ten digits and ", " per number, and 20 for the ending, which takes 17.
        // The text then grows without being moved in memory.
        bedingung.reserve(bedingung.size() + nummern.size() * 12 + 20);
        // Each number's digits are written into the text at once.
        for (qsizetype i = 0; i < nummern.size(); ++i) {
            if (i > 0)
                bedingung += QLatin1String(", ");
            char16_t ziffern[platform::automation::ZiffernPlatz];
            bedingung += platform::automation::ziffernSchreiben(nummern.at(i), ziffern);
        }
        bedingung += QLatin1String(") ORDER BY Nummer");
        const Variant zeilen = platform::automation::callMethod(objekt,
            QStringLiteral("RecordSetLesen"),
            {feldliste({"Nummer",
                 "Herkunft",
                 "Empfänger",
                 "NachrichtStatus",
                 "HnweisText",
                 "Bearbeitungsstatus",
                 "SystemHinweis"}),
                Variant(bedingung)});
        QList<ServerDaten> daten;
        // An answer that is no array means that no row was found and gives an empty list.
        if (zeilen.isArray()) {
            const platform::automation::SafeArray& reihen = zeilen.asArray();
            daten.reserve(std::max(0, reihen.upperBound()));
            // A text equal to the row before's shares that row's text: the rows repeat their
            // sender, recipient and status, and the view keeps them until the next read, while
            // the answer's own texts go with it at once.
            QString vorige[5];
            // One slot of `vorige` per text column. Returning the stored text shares its memory,
            // while `t` is released at once.
            const auto wert = [](const Variant& v, QString& voriger) {
                QString t = text(v);
                if (t == voriger)
                    return voriger;
                voriger = t;
                return t;
            };
            for (qint32 r = 1; r <= reihen.upperBound(); ++r) {
                const Variant& z = reihen.at(r);
                // The element numbers follow the order of the field list above, and the values the
                // order of the members of `ServerDaten`. A field added in one place has to be
                // added in all of them.
                daten << ServerDaten {zahlVon(elementAn(z, 1)),
                    wert(elementAn(z, 2), vorige[0]),
                    wert(elementAn(z, 3), vorige[1]),
                    wert(elementAn(z, 4), vorige[2]),
                    wert(elementAn(z, 5), vorige[3]),
                    zahlVon(elementAn(z, 6)),
                    wert(elementAn(z, 7), vorige[4])};
            }
        }
        return daten;
    };
    // The emptiness test above makes `first` valid here. The copy holds the header for the column
    // titles below.
    const QStringList kopf = m_liste.first();
    try {
        // Assigned as a whole: if a server read inside raises, `m_ansicht` still holds the
        // previous view, and the method ends with the reason in the status bar.
        m_ansicht = AnsichtBauen(m_liste, m_rollen, filter, lesen);
    } catch (const platform::automation::AutomationError& e) {
        StatusBar->Panels(1)->setText(e.description());
        DialogFreigeben();
        return;
    }
    // Marks of messages no longer shown go, so that no action reaches them.
    QHash<qint32, bool> marken;
    // Every number in the view gets an entry, unmarked if it is new. `MarkeSetzen` and
    // `AlleMarkieren` change existing entries only, so this step decides what can be marked at
    // all. Rows with number 0 have no message and get none.
    marken.reserve(m_ansicht.zeilen.size());
    for (const Zeile& z : std::as_const(m_ansicht.zeilen))
        if (z.nummer != 0)
            marken.insert(z.nummer, m_auswahl.value(z.nummer, false));
    m_auswahl = marken;

    // A refresh leaves the boxes alone, since its filter comes from them. In the other cases they
    // are made anew from the rows now in view.
    if (!m_aktualisieren) {
        filterListenLeeren();
        // Each list's values seen so far, so that a value is offered once.
        // (A value equal to the row before's is among them without a look.)
        struct Gesehen
        {
            QSet<QString> werte;
            QString letzter;
        };
        Gesehen typen, status, daten, abteilungen, partner;
        QSet<QString> fälle;
        fälle.reserve(m_ansicht.zeilen.size());
        QStringList neueFälle;
        // Adds a value to a box once. Whether it is new is seen from the set's size after the
        // insertion, which needs one look-up instead of two. Empty values are not offered, as an
        // empty text means "no filter".
        const auto hinzu = [](ComboBox* c, Gesehen& gesehen, const QString& wert) {
            if (wert.isEmpty() || wert == gesehen.letzter)
                return;
            gesehen.letzter = wert;
            const qsizetype vorher = gesehen.werte.size();
            gesehen.werte.insert(wert);
            if (gesehen.werte.size() != vorher)
                c->AddItem(wert);
        };
        // The fields read in place; the department and the insurer's entry are made again only
        // when the error text or the insurer differs from the row before's.
        static const QString leer;
        // Roles count columns from 1, with 0 for a column the list does not have. A missing column
        // or a row too short gives `leer`, which is static because a reference is returned and has
        // to outlive the call.
        const auto feld = [](const QStringList& felder, int rolle) -> const QString& {
            return rolle >= 1 && rolle <= felder.size() ? felder.at(rolle - 1) : leer;
        };
        QString letzterFehler, abteilung, letzteIK, letzterName;
        bool ersterFehler = true, erstePartner = true;
        for (const Zeile& z : std::as_const(m_ansicht.zeilen)) {
            // Entries emptied after a deletion and rows holding just a note have no values worth
            // offering.
            if (z.felder.size() <= 2)
                continue;
            hinzu(cmbNachrichtenTyp, typen, feld(z.felder, m_rollen.typ));
            hinzu(cmbNachrichtenStatus, status, feld(z.felder, m_rollen.status));
            hinzu(cmbAufnahmedatum, daten, feld(z.felder, m_rollen.aufnahmedatum));
            const QString& fehler = feld(z.felder, m_rollen.fehler);
            // The flag is needed because `letzterFehler` starts empty: without it, a first row
            // with an empty error text would pass as unchanged and `Abteilung` would not be asked.
            if (ersterFehler || fehler != letzterFehler) {
                ersterFehler = false;
                letzterFehler = fehler;
                abteilung = Abteilung(fehler);
            }
            hinzu(cmbFachabteilung, abteilungen, abteilung);
            const QString& ik = feld(z.felder, m_rollen.partner);
            if (!ik.isEmpty()) {
                const QString& name = feld(z.felder, m_rollen.partnerName);
                // Name and IK are both compared, since the same insurer may stand in the list
                // under two spellings; each spelling gets its own entry, and both filter by the
                // same IK.
                if (erstePartner || ik != letzteIK || name != letzterName) {
                    erstePartner = false;
                    letzteIK = ik;
                    letzterName = name;
                    QString eintrag;
                    eintrag.reserve(ik.size() + 2 + name.size());
                    eintrag.append(ik).append(QLatin1String("; ")).append(name);
                    hinzu(cmbIKKrankenkasse, partner, eintrag);
                }
            }
            const QString& aufnahme = feld(z.felder, m_rollen.aufnahme);
            // Without an admission number there is nothing the case filter could search for.
            if (aufnahme.isEmpty())
                continue;
            const QString& name = feld(z.felder, m_rollen.name);
            const QString& vorname = feld(z.felder, m_rollen.vorname);
            QString fall;
            fall.reserve(aufnahme.size() + 2 + name.size() + 2 + vorname.size());
            // Makes entries like "A-17; Muster, Hans". A patient with several messages appears
            // once, as the whole text is the key.
            fall.append(aufnahme).append(QLatin1String("; ")).append(name).append(QLatin1String(", ")).append(vorname);
            const qsizetype vorher = fälle.size();
            fälle.insert(fall);
            if (fälle.size() != vorher)
                neueFälle << fall;
        }
        // The new entries are collected and handed over in one call instead of one by one.
        lstFallNummern->AddItems(neueFälle);
    }

    // The grid: one column per field of the header, column 0 the running number.
    QStringList titel {QStringLiteral("Nr")};
    // Shows the header of the current list if its number column is called "KTSNummer", otherwise
    // the one of the complete list. `m_rollen.nummer` counts from 1, the header's entries from 0.
    // `value` gives an empty text or list when there is no such place.
    titel << (m_rollen.nummer > 0 && kopf.value(m_rollen.nummer - 1) == QLatin1String("KTSNummer")
            ? kopf
            : m_listeGesamt.value(0));
    // The set-up writes the running numbers of all rows into column 0.
    D::GridInitialisieren(grdNachrichten, titel, std::max<int>(1, int(m_ansicht.zeilen.size())));
    // The fields that have a column in one block, taken from the rows as they stand; the cells
    // behind a short row's fields stay empty.
    if (!m_ansicht.zeilen.isEmpty())
        grdNachrichten->setTextRows(
            1, 1, int(m_ansicht.zeilen.size()), grdNachrichten->Cols() - 1, [this](int zeile) -> const QStringList& {
                // Counted from 0 by the grid's call: its row 1 shows `zeilen.at(0)`. The texts go
                // from column 1 on, as column 0 holds the running number; a role's number is
                // therefore also its grid column.
                return m_ansicht.zeilen.at(zeile).felder;
            });
    // True for an empty view and also for one whose rows have no message on the server. In the
    // empty view the grid still has one row, which takes the text.
    if (m_ansicht.zeilen.isEmpty()
        || std::none_of(
            m_ansicht.zeilen.begin(), m_ansicht.zeilen.end(), [](const Zeile& z) { return z.daten.has_value(); })) {
        // Without messages on the server the last row tells why: the list is empty, or its second
        // entry (after the header) names what the list holds instead.
        grdNachrichten->setTextMatrix(grdNachrichten->Rows() - 1,
            1,
            m_ansicht.kandidaten < 2 ? QStringLiteral("Es sind aktuell keine Meldungen in der Liste vorhanden")
                                     : m_ansicht.zweiterKandidat);
    }
    // Each column as wide as its texts: the title widths cut the IKs, names and error texts.
    D::GridSpaltenAnpassen(grdNachrichten);
    // At an insurer's the first column stays narrow.
    if (D::KonfigWert(QStringLiteral("NutzerBereich")) == QLatin1String("KK") && grdNachrichten->Cols() > 1)
        grdNachrichten->setColWidth(1, 30);
    // The file name already says whose list it is. The column is narrowed and not removed, so the
    // other columns keep the numbers the roles give them.
    if (m_rollen.mandant > 0 && m_listenName.contains(QStringLiteral("für Mandant")))
        grdNachrichten->setColWidth(m_rollen.mandant, 1);
    {
        // Setting the range and the value raises changes of the bar. With `m_blättern` set these
        // do not page, and the first page is shown once, by the call at the end.
        const QScopedValueRollback still(m_blättern, true);
        scrNachrichten->setMin(1);
        // The highest value is the top row of the last full page: 100 rows with 20 in view give
        // 81, and rows 81 to 100 fill the grid.
        scrNachrichten->setMax(std::max(1, int(m_ansicht.zeilen.size()) - SichtbareZeilen() + 1));
        scrNachrichten->setValue(1);
    }
    // Decided before the page is shown, because `SeiteZeigen` and `blätterTaste` ask whether there
    // is a bar.
    scrNachrichten->setVisible(m_ansicht.zeilen.size() > SichtbareZeilen());
    mnuStatusDrucken->setText(
        QStringLiteral("Nachrichten im Status 'D'rucken (") + QString::number(m_ansicht.anzahlD) + QLatin1Char(')'));
    mnuAngehalteneNachrichten->setText(
        QStringLiteral("Nachrichten im Status ange'H'alten (") + QString::number(m_ansicht.anzahlH) + QLatin1Char(')'));
    lblAktivität->setCaption(QStringLiteral("..."));
    lblGridInfo->setCaption(m_ansicht.info);
    // Comes last, as the boxes and symbols are placed by the positions of the finished grid rows.
    SeiteZeigen(1);
    DialogFreigeben();
}

// Applies the filter the user has chosen. The flag keeps the choices in the boxes during the
// rebuild and is reset on every way out.
void frmDialog::AnzeigeAktualisieren()
{
    if (!m_bereit)
        return;
    const QScopedValueRollback aktualisieren(m_aktualisieren, true);
    // Starts from the complete list again, so that a wider filter brings back rows an earlier one
    // had taken out. Entries emptied by `NachrichtenLöschen` stay empty, as that method clears
    // them in both lists.
    if (!m_listeGesamt.isEmpty())
        m_liste = m_listeGesamt;
    ListeAnzeigen();
}

// At least 1 and at most `Seite`, the number of check boxes there are. A view 300 pixels high with
// rows of 17 shows 17 rows whole, since 18 would need 306. Before the rows have a height, `Seite`
// is assumed.
int frmDialog::SichtbareZeilen() const
{
    // The rows the grid shows whole below its header, by its own row height: the list scrolls no
    // further than its last row standing whole in view.
    const int höhe = grdNachrichten->rowHeight(0);
    if (höhe <= 0)
        return Seite;
    return std::clamp(grdNachrichten->viewport()->height() / höhe, 1, Seite);
}

// The vertical centre of a grid row in the coordinates of the frame, where boxes and symbols lie
// beside the grid. No value means the row is not in view. Example: grid at 62, its viewport 20
// below, the row at 34 and 17 high gives 62 + 20 + 34 + 8 = 124.
std::optional<int> frmDialog::ZeilenMitte(int zeile) const
{
    // The view counts its rows without the fixed header row.
    const int modell = zeile - grdNachrichten->FixedRows();
    const int oben = grdNachrichten->rowViewportPosition(modell);
    // A row cut off at the upper edge has a negative position and counts as not in view; one cut
    // off at the lower edge still counts.
    if (modell < 0 || oben < 0 || oben >= grdNachrichten->viewport()->height())
        return std::nullopt;
    return grdNachrichten->y() + grdNachrichten->viewport()->y() + oben + grdNachrichten->rowHeight(modell) / 2;
}

// Shows the page that starts at row `oben` and brings grid, check boxes, scroll bar and symbols to
// the same state. The other ways of paging end here: wheel, bar, keys and a new view.
void frmDialog::SeiteZeigen(int oben)
{
    const int anzahl = int(m_ansicht.zeilen.size());
    // Limits the start so that the last page is a full one: with 50 rows and 20 in view, a wish
    // for row 45 becomes 31. Stored before the grid is moved, because the grid's scroll handler
    // compares with it.
    m_oben = std::clamp(oben, 1, std::max(1, anzahl - SichtbareZeilen() + 1));
    if (grdNachrichten->Rows() > 1)
        grdNachrichten->setTopRow(std::min(m_oben, grdNachrichten->Rows() - 1));
    for (int i = 0; i < Seite; ++i) {
        CheckBox* c = chkLöschen[size_t(i)];
        const int r = m_oben + i;
        // A box stands beside its row, and only beside a row in view.
        const auto mitte = r <= anzahl ? ZeilenMitte(r) : std::nullopt;
        if (!mitte) {
            c->hide();
            continue;
        }
        // Setting the value would raise the box's click, and its handler would make that row the
        // current one and write the mark again.
        const QSignalBlocker still(c);
        c->setValue(Markiert(m_ansicht.zeilen.at(r - 1).nummer) ? 1 : 0);
        c->move(c->x(), *mitte - c->height() / 2);
        c->show();
    }
    // Follows a page change that did not come from the bar. `m_blättern` stops the bar's own
    // handler from paging once more. `isVisibleTo` also holds while the window itself is not on
    // the screen yet.
    if (scrNachrichten->isVisibleTo(this) && scrNachrichten->Value() != m_oben && m_oben <= scrNachrichten->Max()) {
        const QScopedValueRollback still(m_blättern, true);
        scrNachrichten->setValue(m_oben);
    }
    NachrichtenSeiteAnzeigen(m_oben);
}

// Hides all slots at once, for a grid without messages. Within a page, each slot is hidden on its
// own in `NachrichtenSeiteAnzeigen`.
void frmDialog::zeilenSymboleAusblenden()
{
    for (int s = 0; s < Plätze; ++s) {
        shpNachricht[size_t(s)]->hide();
        lblNachrichtRichtung[size_t(s)]->hide();
        imgNotizNachrichtVorhanden[size_t(s)]->hide();
        imgNotizNachrichtNichtVorhanden[size_t(s)]->hide();
    }
}

// Fills the slots for the page that starts at `ersteZeile`. It relies on the grid having been
// scrolled to that page, since `ZeilenMitte` asks for the present positions.
void frmDialog::NachrichtenSeiteAnzeigen(int ersteZeile)
{
    const int anzahl = int(m_ansicht.zeilen.size());
    const int n = std::max(1, ersteZeile);
    // Each slot stands centred beside the grid row it belongs to, by the rows' own heights; a
    // row the grid does not show has no symbols. A slot's symbols are hidden only when it shows
    // none: hiding the page first and showing it again repainted every slot at each page.
    for (int s = 0; s < Plätze; ++s) {
        Shape* symbol = shpNachricht[size_t(s)];
        Label* pfeil = lblNachrichtRichtung[size_t(s)];
        Image* mit = imgNotizNachrichtVorhanden[size_t(s)];
        Image* ohne = imgNotizNachrichtNichtVorhanden[size_t(s)];
        const int r = n + s;
        // A row the server knows nothing of has no direction, status or notes to show.
        const Zeile* z = r <= anzahl ? &m_ansicht.zeilen.at(r - 1) : nullptr;
        // Two conditions in one value: the row has data from the server, and the grid shows it.
        // Without either, the slot is hidden and the next one is looked at.
        const auto imBild = z && z->daten ? ZeilenMitte(r) : std::nullopt;
        if (!imBild) {
            for (QWidget* w : std::initializer_list<QWidget*> {symbol, pfeil, mit, ohne})
                w->hide();
            continue;
        }
        const int mitte = *imBild;
        const ServerDaten& d = *z->daten;
        const auto richtung = N::RichtungsPfeilUndFarbe(
            d.herkunft, d.empfänger, d.herkunft + d.empfänger, false, d.status, false, QString());
        // A copy, so that the call below works on it and not on the text kept in the view.
        QString status = d.status, statusText;
        const qint32 statusFarbe = N::StatusText(status, statusText, false, d.herkunft, d.empfänger);
        if (richtung.farbe != 0)
            symbol->setFillColor(richtung.farbe);
        pfeil->setCaption(richtung.pfeil);
        pfeil->setForeColor(statusFarbe);
        // A text that is no number gives 0 and so counts as no note.
        const auto zahl = [](const QString& t) { return t.trimmed().toLongLong(); };
        const bool hinweis = zahl(d.hinweis) != 0;
        // A note text widens the picture to 300 twips, a processing status or a system note alone
        // shows it 195 twips wide.
        mit->resize(hinweis ? 20 : 13, mit->height());
        // Only the height changes, the columns of symbols keep their places. Done after the
        // picture got its size and before the symbols are shown.
        for (QWidget* w : std::initializer_list<QWidget*> {symbol, pfeil, mit, ohne})
            w->move(w->x(), mitte - w->height() / 2);
        symbol->show();
        pfeil->show();
        // The empty picture needs all three fields to be 0. A processing status of 2 alone brings
        // the note picture 13 pixels wide; a note text other than 0 brings it 20 wide. One picture
        // is hidden and the other shown, so they do not lie over each other.
        const bool ohneNotiz = d.bearbeitung == 0 && !hinweis && zahl(d.systemHinweis) == 0;
        (ohneNotiz ? mit : ohne)->hide();
        (ohneNotiz ? ohne : mit)->show();
    }
}

// Reacts to the user and to `blätterTaste`, which pages by setting the bar. Values set by the form
// itself are recognised by `m_blättern` and passed over.
void frmDialog::scrNachrichten_Change()
{
    if (m_blättern || !m_bereit)
        return;
    const int spalte = grdNachrichten->Col();
    SeiteZeigen(scrNachrichten->Value());
    // The page's top row becomes the current one, and the info line tells of it.
    if (m_oben < grdNachrichten->Rows())
        grdNachrichten->setRow(m_oben);
    // Put back after the row is set, so the current cell stays in the user's column.
    grdNachrichten->setCol(spalte);
    ZeilenInfo();
}

// Handles the paging keys for the grid and the window. True means the key is used up, also at the
// first or last row where nothing moves; false leaves it to others, as it does for an empty grid.
bool frmDialog::blätterTaste(int taste)
{
    const int zeilen = grdNachrichten->Rows() - 1;
    if (zeilen < 1 || m_ansicht.zeilen.isEmpty())
        return false;
    const int zeile = std::clamp(grdNachrichten->Row(), 1, zeilen);
    const int spalte = grdNachrichten->Col();
    const bool mitLeiste = scrNachrichten->isVisibleTo(this);
    const int wert = scrNachrichten->Value();
    // Without the bar the page is the whole list: the keys move the current row alone.
    const auto seite = [&](int neu) {
        if (mitLeiste)
            scrNachrichten->setValue(std::clamp(neu, scrNachrichten->Min(), scrNachrichten->Max()));
    };
    switch (taste) {
    case Qt::Key_Up:
        // The page moves first, one row a key press. Once the bar stands at its end, the current
        // row goes on alone up to the first row; the down key works the same way towards the last.
        if (mitLeiste && wert > scrNachrichten->Min())
            seite(wert - 1);
        else if (zeile > 1)
            grdNachrichten->setRow(zeile - 1);
        break;
    case Qt::Key_Down:
        if (mitLeiste && wert < scrNachrichten->Max())
            seite(wert + 1);
        else if (zeile < zeilen)
            grdNachrichten->setRow(zeile + 1);
        break;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
        // The current row moves by a page and the page with it, so that the row stays in view.
        const int sprung = SichtbareZeilen();
        // With 20 rows in view, page down from row 25 and bar value 10 aims at row 45 and sets the
        // bar to max(10, 26) = 26, so row 45 is the last one in view. Page up from row 25 with the
        // bar at 20 aims at row 5 and sets the bar to 5.
        const int ziel = std::clamp(taste == Qt::Key_PageUp ? zeile - sprung : zeile + sprung, 1, zeilen);
        seite(taste == Qt::Key_PageUp ? std::min(wert, ziel) : std::max(wert, ziel - sprung + 1));
        // After the bar, whose handler has just made the page's top row the current one.
        grdNachrichten->setRow(ziel);
        break;
    }
    default:
        return false;
    }
    grdNachrichten->setCol(spalte);
    ZeilenInfo();
    return true;
}

// Changes a mark that exists and adds none, so a number outside the present view cannot be marked.
void frmDialog::MarkeSetzen(qint32 nummer, bool an)
{
    if (nummer != 0 && m_auswahl.contains(nummer))
        m_auswahl.insert(nummer, an);
}

// Covers the whole view, not just the page on the screen, but nothing the filter has taken out.
// The page is shown again so that its boxes follow.
void frmDialog::AlleMarkieren(bool an)
{
    for (auto it = m_auswahl.begin(); it != m_auswahl.end(); ++it)
        it.value() = an;
    SeiteZeigen(m_oben);
}

// In the order of the view and each number once, even if the list names a message in several rows;
// an action thus handles it a single time. Numbers of 0 or below are no messages.
QList<qint32> frmDialog::MarkierteNummern() const
{
    QList<qint32> n;
    for (const Zeile& z : m_ansicht.zeilen)
        if (z.nummer > 0 && m_auswahl.value(z.nummer, false) && !n.contains(z.nummer))
            n << z.nummer;
    return n;
}

// The letter commands of the grid: A and K set and clear all marks, B and L start an action. True
// means the key is used up. The grid may itself be an item view, so it is excepted from the focus
// test.
bool frmDialog::tasteAnnehmen(int taste)
{
    // Typing in a filter or a list must not mark or change rows.
    QWidget* fokus = QApplication::focusWidget();
    if (qobject_cast<QLineEdit*>(fokus) || qobject_cast<QComboBox*>(fokus)
        || (qobject_cast<QAbstractItemView*>(fokus) && fokus != grdNachrichten))
        return false;
    switch (taste) {
    case Qt::Key_A:
        AlleMarkieren(true);
        return true;
    case Qt::Key_K:
        AlleMarkieren(false);
        return true;
    case Qt::Key_B:
        FallBearbeitet();
        return true;
    // A single key leads here without a button, but the method tests the right and asks before it
    // changes anything.
    case Qt::Key_L:
        NachrichtenLöschen();
        return true;
    default:
        return false;
    }
}

// Serves keys released while the focus is on something like a button. Keys for the grid are
// handled when pressed, in `eventFilter`; without the test for the grid, one key would work twice.
void frmDialog::Form_KeyUp(int& keyCode, int shift)
{
    // The window's own focus child, which it keeps while another window is active: the grid
    // took its keys as they were pressed, a filter or a list keeps its own.
    QWidget* fokus = focusWidget();
    if (shift != 0 || fokus == grdNachrichten || (fokus && grdNachrichten->isAncestorOf(fokus))
        || qobject_cast<QLineEdit*>(fokus) || qobject_cast<QComboBox*>(fokus)
        || qobject_cast<QAbstractItemView*>(fokus))
        return;
    if (keyCode == KeyCode::Up || keyCode == KeyCode::Down) {
        const int spalte = grdNachrichten->Col();
        blätterTaste(keyCode == KeyCode::Up ? Qt::Key_Up : Qt::Key_Down);
        grdNachrichten->setCol(spalte);
        return;
    }
    // The letters' key codes are their upper-case characters, as Qt's are.
    tasteAnnehmen(keyCode);
}

// Returning true ends the event here. The label takes every mouse button: the right one opens or
// closes the list of procedures, the others move on to the next procedure once the form is ready.
bool frmDialog::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == lblGestzesVorlage && ereignis->type() == QEvent::MouseButtonPress) {
        const auto* maus = static_cast<QMouseEvent*>(ereignis);
        if (maus->button() == Qt::RightButton) {
            lstGV->setVisible(lstGV->isHidden());
            lstGV->raise();
        } else if (m_bereit) {
            NächstesVerfahren();
        }
        return true;
    }
    if (objekt == grdNachrichten && ereignis->type() == QEvent::KeyPress) {
        const auto* taste = static_cast<QKeyEvent*>(ereignis);
        // Only keys without a modifier are taken, so combinations such as Ctrl+A go on to the
        // grid. The paging keys are tried first, and the letters when those do not apply.
        if (taste->modifiers() == Qt::NoModifier && (blätterTaste(taste->key()) || tasteAnnehmen(taste->key())))
            return true;
    }
    return Form::eventFilter(objekt, ereignis);
}

// Sets the marked messages to "done" and notes this in each. The marks are collected before the
// question is asked, so the answer applies to what was marked at that moment.
void frmDialog::NachrichtBearbeitet()
{
    if (!recht("BerechtigungNachrichtÄndern")) {
        Meldung(KeineRechte);
        return;
    }
    const QList<qint32> nummern = MarkierteNummern();
    if (Meldung(QStringLiteral("Sollen die betroffenen Nachrichten als Abgeschlossen markiert werden?"),
            Knöpfe::Frage | Knöpfe::JaNein)
        != Antwort::Ja)
        return;
    lblAktivität->setCaption(QStringLiteral("Fälle werden markiert"));
    lstBearbeitete->Clear();
    QString fehler;
    try {
        const auto objekt = D::ServerObjektErzeugen(QStringLiteral("Nachricht"));
        for (qint32 n : nummern) {
            // A message may have been removed since the list was written; its number is then not
            // found, and the row is passed over without a result entry.
            if (zahlVon(platform::automation::callMethod(objekt,
                    QStringLiteral("FeldLesen"),
                    {Variant(QStringLiteral("Nummer")), Variant(QStringLiteral("WHERE Nummer = ") + D::SQLZahl(n))}))
                <= 0)
                continue;
            D::BearbeitungsStatusSetzen(n, 2);
            D::SystemHinweisAnhängen(n, QStringLiteral("Diese Nachricht wurde auf 'bearbeitet' gesetzt."));
            // Taken from the grid while it still shows the rows, since `aktionBeenden` builds it
            // anew.
            lstBearbeitete->AddItem(ZeilenBeschreibung(n));
        }
    } catch (const platform::automation::AutomationError& e) {
        // An error ends the loop. The messages handled before it stay changed and are listed, and
        // the refresh shows them.
        fehler = e.description();
    }
    aktionBeenden(fehler);
}

// Deletes in two stages. A message that is not yet marked as deleted gets status "L"; one that
// already has it is removed from the server, after a further question. Afterwards its lines leave
// the lists in memory, while the list file on the server is not touched.
void frmDialog::NachrichtenLöschen()
{
    if (!recht("BerechtigungNachrichtÄndern")) {
        Meldung(KeineRechte);
        return;
    }
    const QList<qint32> nummern = MarkierteNummern();
    if (Meldung(QStringLiteral("Sollen die markierten Nachrichten gelöscht werden?"), Knöpfe::Frage | Knöpfe::JaNein)
        != Antwort::Ja)
        return;
    lblAktivität->setCaption(QStringLiteral("Nachrichten werden gelöscht"));
    lstBearbeitete->Clear();
    // -1 means not asked yet, 0 refused, 1 agreed. The second question thus comes once at most,
    // when the first message with status "L" is met, and its answer holds for the rest of the
    // call.
    int physisch = -1;
    QString fehler;
    QSet<qint32> gelöscht;
    try {
        const auto objekt = D::ServerObjektErzeugen(QStringLiteral("Nachricht"));
        for (qint32 n : nummern) {
            const QString status = text(platform::automation::callMethod(objekt,
                                            QStringLiteral("FeldLesen"),
                                            {Variant(QStringLiteral("NachrichtStatus")),
                                                Variant(QStringLiteral("WHERE Nummer = ") + D::SQLZahl(n))}))
                                       .toUpper();
            // A number counts as handled as soon as its status has been read. Numbers after an
            // error are not entered and keep their lines.
            gelöscht.insert(n);
            // Without a status there is no message to delete, and a message with status "S" is
            // left as it is.
            if (status.isEmpty() || status == QLatin1String("S"))
                continue;
            lblAktivität->setCaption(QStringLiteral("Lösche Nachricht ") + QString::number(n));
            if (status != QLatin1String("L")) {
                D::NachrichtStatusSetzen(n, QStringLiteral("L"));
            } else {
                if (physisch < 0)
                    physisch = Meldung(QStringLiteral("Wollen Sie die Nachrichten wirklich physikalisch löschen?"),
                                   Knöpfe::JaNein | Knöpfe::Kritisch | Knöpfe::ZweiterStandard)
                            == Antwort::Ja
                        ? 1
                        : 0;
                if (physisch == 1)
                    platform::automation::callMethod(objekt, QStringLiteral("Delete"), {Variant(n)});
            }
        }
    } catch (const platform::automation::AutomationError& e) {
        fehler = e.description();
    }
    // Every marked row is listed, also one whose message was not deleted (cut off).
    for (qint32 n : nummern)
        lstBearbeitete->AddItem(ZeilenBeschreibung(n));
    // Shown before the lists are changed. The text is therefore not handed to `aktionBeenden`,
    // which would report it a second time.
    if (!fehler.isEmpty())
        Meldung(fehler, Knöpfe::Kritisch);
    // The entries of the handled messages are emptied, found by their number, whatever the
    // filter or order of the view.
    for (QList<QStringList>* liste : {&m_liste, &m_listeGesamt})
        for (QStringList& z : *liste)
            if (const qint32 n = NachrichtenNummerAusText(Feld(z, m_rollen.nummer)); n > 0 && gelöscht.contains(n))
                z.clear();
    aktionBeenden(QString());
}

// The common end of the actions: report an error, build the view anew with the filter kept, then
// show the rows touched. The result list must already be filled, as its texts come from the grid
// that is rebuilt here.
void frmDialog::aktionBeenden(const QString& fehler)
{
    if (!fehler.isEmpty())
        Meldung(fehler, Knöpfe::Kritisch);
    AnzeigeAktualisieren();
    BearbeiteteZeigen();
    lblAktivität->setCaption(QStringLiteral("..."));
}

// Describes a message for the result list by what the grid shows, so it has to be called before
// the view is refreshed. If the number stands in several rows, the first is taken; if it is not in
// view, the number itself serves, as in "4711 ".
QString frmDialog::ZeilenBeschreibung(qint32 nummer) const
{
    // The texts of grid columns 2 to 6 of the message's row, each followed by a blank.
    for (int r = 1; r <= int(m_ansicht.zeilen.size()) && r < grdNachrichten->Rows(); ++r) {
        if (m_ansicht.zeilen.at(r - 1).nummer != nummer)
            continue;
        QString text;
        for (int c = 2; c <= 6 && c < grdNachrichten->Cols(); ++c)
            text += grdNachrichten->TextMatrix(r, c) + QLatin1Char(' ');
        return text;
    }
    return QString::number(nummer) + QLatin1Char(' ');
}

void frmDialog::BearbeiteteZeigen()
{
    frmMarkierungen->raise();
    frmMarkierungen->show();
}

// Opens the folder choice or closes it again. When it opens, drive and folder are first set to the
// export folder in the label; a folder that does not exist leaves the lists where they were.
void frmDialog::PfadSuchen()
{
    if (!frmExport->isVisible()) {
        const QString ordner = QDir::fromNativeSeparators(lblExportPfad->Caption().trimmed());
        try {
            if (QDir(ordner).exists()) {
                // The drive comes first: its change handler sets the folder list to the drive,
                // which would undo a folder set before it.
                drvExport->setDrive(ordner);
                dirExport->setPath(ordner);
            }
        } catch (const platform::automation::AutomationError& fehler) {
            // A folder that cannot be shown leaves the choice to the user.
            if (!framework::dialog::FehlerIstEiner(
                    fehler, {framework::dialog::PfadNichtGefunden, framework::dialog::GerätNichtVerfügbar}))
                framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("Exportordner zeigen"));
        }
    }
    frmExport->setVisible(!frmExport->isVisible());
    frmExport->raise();
}

// Writes the rows in view, with the list's header, to a CSV file and returns its path. An empty
// text means there was no list, the user declined or the file could not be written. `ordner` has
// precedence over the folder in the label.
QString frmDialog::Exportieren(const QString& ordner)
{
    if (m_liste.isEmpty()
        || Meldung(QStringLiteral("Möchten Sie die angezeigten Nachrichten in eine EXCEL-Tabelle exportieren?"),
               Knöpfe::Frage | Knöpfe::JaNein)
            != Antwort::Ja)
        return {};
    QString ziel = ordner.isEmpty() ? lblExportPfad->Caption() : ordner;
    // Accepts either separator at the end and adds one if there is none, since the file name is
    // appended directly.
    if (!ziel.endsWith(QLatin1Char('/')) && !ziel.endsWith(QLatin1Char('\\')))
        ziel += QLatin1Char('/');
    QDir().mkpath(ziel);
    // Procedure and day make the name, so a second export of the same procedure on one day
    // replaces the first.
    const QString stamm = framework::base::CsvText::Dateiname(QStringLiteral("Negativliste ") + m_verfahren
        + QLatin1Char(' ') + QDate::currentDate().toString(QStringLiteral("yyyyMMdd")));
    const QString pfad = ziel + stamm + QStringLiteral(".csv");
    // The header and the rows shown, each cell written as a spreadsheet reads it back.
    QString inhalt = framework::base::CsvText::Zeile(m_liste.first()) + QStringLiteral("\r\n");
    for (const Zeile& z : std::as_const(m_ansicht.zeilen))
        inhalt += framework::base::CsvText::Zeile(z.felder) + QStringLiteral("\r\n");
    // The old file stays until the new one is written whole, and the write is checked: a full
    // folder leaves the earlier file and is reported.
    QString fehler;
    if (!framework::base::DateiAusgabe::TabelleErsetzen(pfad, inhalt, &fehler)) {
        Meldung(fehler, Knöpfe::Kritisch);
        return {};
    }
    Meldung(QStringLiteral("Export abgeschlossen"));
    frmAusgabe->hide();
    return pfad;
}

// The positions are an agreement with `setAppIni`, counted from 0: 1 is the save switch, 3 the
// procedure, 4 and 5 the two opening switches, 9 the switch for status 'D'. The two empty texts
// hold places 7 and 8, so that the entry after them keeps its number. A new setting belongs at the
// end.
Variant frmDialog::AppIni() const
{
    return Variant(SafeArray::of({Variant(QStringLiteral("negative_list")),
                                     Variant(mnuEinstellungSpeichern->isChecked()),
                                     Variant(cmbMandanten->ListIndex()),
                                     Variant(lblGestzesVorlage->Caption()),
                                     Variant(mnuFallÖffnen->isChecked()),
                                     Variant(mnuNachrichtÖffnen->isChecked()),
                                     Variant(cmdSuchAuswahl->Caption()),
                                     Variant(QString()),
                                     Variant(QString()),
                                     Variant(mnuStatusDrucken->isChecked())},
        0));
}

// Applies what `AppIni` stored. After a start with a procedure number nothing is applied, as the
// start's choice would be replaced by the stored one.
void frmDialog::setAppIni(const Variant& wert)
{
    if (m_startMitVerfahren)
        return;
    // Without a usable array there is nothing to apply, and the save switch is disabled.
    if (!wert.isArray() || wert.asArray().upperBound() < 1) {
        mnuEinstellungSpeichern->setEnabled(false);
        return;
    }
    try {
        const SafeArray& a = wert.asArray();
        // A place beyond the end gives an empty value, and the tests below skip empty ones. A
        // shorter array from storage thus leaves the remaining settings as they are.
        const auto stelle = [&a](qint32 i) { return i <= a.upperBound() ? a.at(i) : Variant(); };
        if (!stelle(1).isEmpty())
            mnuEinstellungSpeichern->setChecked(wahrVon(stelle(1)));
        // The switch itself is restored first. If the user had turned saving off, the other values
        // are ignored.
        if (!mnuEinstellungSpeichern->isChecked())
            return;
        const QString name = text(stelle(3));
        // The stored procedure may no longer be offered to this user, so it is looked up in
        // `m_angeboten`. The current one is not chosen again, which would read all its files a
        // second time.
        if (!name.isEmpty() && m_angeboten.contains(name) && name != m_verfahren)
            VerfahrenWählen(name);
        if (!stelle(4).isEmpty())
            mnuFallÖffnen->setChecked(wahrVon(stelle(4)));
        if (!stelle(5).isEmpty())
            mnuNachrichtÖffnen->setChecked(wahrVon(stelle(5)));
        if (!stelle(9).isEmpty())
            mnuStatusDrucken->setChecked(wahrVon(stelle(9)));
    } catch (const platform::automation::AutomationError& fehler) {
        // A value that cannot be converted ends the work here; settings applied before it stay in
        // force.
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Benutzer-Einstellungen anwenden"));
        StatusBar->Panels(1)->setText(QStringLiteral("Benutzer-Einstellungen konnten nicht geladen werden!"));
    }
}

} // namespace negativliste
