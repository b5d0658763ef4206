// SPDX-License-Identifier: GPL-3.0-or-later
// The dispatch list's main form: its controls, the start, the clients, the source systems, the
// procedure table and the user settings.
#include "dialogs/overviews/outbox_view/frm_versandliste.h"

#include "dialogs/overviews/outbox_view/frm_versandliste_p.h"
#include "dialogs/overviews/shared/formbau.h"
#include "framework/base/windows_pfade.h"
#include "framework/dialog/dialog_aufrufen.h"
#include "framework/dialog/dialog_start.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/frm_info.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/messagelist/nachrichten_aktionen.h"
#include "framework/messagelist/nachrichten_liste.h"
#include "framework/messagelist/nachrichten_zellen.h"
#include "platform/automation/mandanten_recht.h"
#include "platform/ui/aktion_verbinden.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/frame.h"
#include "platform/ui/grid.h"
#include "platform/ui/hilfe.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/list_box.h"
#include "platform/ui/maus_filter.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/shape.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/text_box.h"
#include "platform/ui/timer.h"
#include "platform/ui/toolbar.h"

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFontMetrics>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStyle>

namespace versandliste
{

namespace V = framework::dialog::kalVORITesVorgabe;
namespace N = framework::messagelist::kalVORITesDialogNachrichten;
using namespace platform::ui;
using uebersichten::beschriftung;
using uebersichten::neu;

namespace
{

/// Calls the routine on a press of a widget with the button (1 left, 2 right) and the position.
void drücken(QWidget* w, std::function<void(int knopf, QPoint ort)> routine)
{
    // Buttons other than the right one are reported as 1, so a handler that must react to the
    // right button tests for 2. The position is relative to w. Qt sends the second press of a
    // double click as MouseButtonDblClick, which does not reach the routine.
    w->installEventFilter(new MausFilter(w, [routine = std::move(routine)](QMouseEvent* e) {
        if (e->type() == QEvent::MouseButtonPress)
            routine(e->button() == Qt::RightButton ? 2 : 1, e->position().toPoint());
    }));
}

/// The labels of the row menu from top to bottom, the bottom line last.
const std::vector<std::pair<int, const char*>> Zeilenmenü {{1, "Nachricht öffnen"},
    {0, "Nachricht kopieren"},
    {2, "Nachricht abgrenzen"},
    {10, "Alle Nachrichten abgrenzen"},
    {3, "Kasse abgrenzen"},
    {9, "Alle Kassen abgrenzen"},
    {8, "Nachricht neu prüfen"},
    {15, "Nachricht löschen"},
    {7, "Nachricht Hinweis"}};

} // namespace

// The order of the calls matters: aufbauen makes the central widget in which zeilenmenüBauen and
// rahmenBauen place their frames. Handlers connected early may name controls that are made later,
// such as frmExportAnwahl, because they read the member when they run and not when they are
// connected.
frmDialog::frmDialog(Programm programm, QWidget* parent)
    : ListenForm(parent)
    , m_programm(programm)
{
    setObjectName(QStringLiteral("frmDialog"));
    aufbauen();
    menüsBauen();
    zeilenmenüBauen();
    rahmenBauen();
}

frmDialog::~frmDialog() = default;

// Both programs share this layout, and istListe() picks the variant. Controls that one of them
// does not need are mostly made all the same and then hidden, so that other methods can use them
// without a test. txtFallNummer, txtName and txtVorname are the exception: they exist in the
// message list alone.
void frmDialog::aufbauen()
{
    setWindowTitle(istListe() ? QStringLiteral("Nachrichtenliste im Tessaro Server")
                              : QStringLiteral("outbox_view im Tessaro Server"));
    // The field column holds a client as "IK; name" (the longest of an installation's clients,
    // about 380 pixels) and a date with its time whole; the message types and the check boxes
    // stand right of it at rx, the buttons right of those at bx. The window is as wide as that,
    // 8430 twips high (8115 for the message list), with a fixed border and no maximise button.
    const int lx = 6, fx = 74, fb = 380, rx = fx + fb + 16, tb = 354, bx = rx + tb + 12;
    // With the widths above, rx is 470 and bx is 836, so the window is 944 pixels wide. A button
    // of 100 pixels at bx ends at 936 and leaves a margin of 8.
    setFixedSize(bx + 108, istListe() ? 541 : 562);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    auto* mitte = new QWidget(this);
    mitte->setObjectName(QStringLiteral("centralwidget"));
    setCentralWidget(mitte);

    // The framework's members of the template, hidden.
    fraObjekt = neu<Frame>(mitte, QStringLiteral("fraObjekt"), 0, 0, 10, 10);
    fraObjekt->setCaption(QStringLiteral("Auswahl"));
    fraObjekt->hide();
    comKennung = neu<ComboBox>(fraObjekt, QStringLiteral("comKennung"), 0, 0, 8, 8);
    comKennung->setStyle(2);
    // It cannot be seen, as its frame is hidden, but it is still written to: ObjektDialogStarten
    // gives it a condition, and ObjektInitialisieren puts the date of seven days ago there.
    txtVorgabe = neu<TextBox>(fraObjekt, QStringLiteral("txtVorgabe"), 0, 0, 8, 8);
    ToolObjekt = neu<Toolbar>(mitte, QStringLiteral("ToolObjekt"), 0, 0, 10, 10);
    // The keys of the object template, by position as the framework hides them.
    ToolObjekt->setButtons({QStringLiteral("Anlegen|0||Nachricht anlegen|"),
        QStringLiteral("Anzeigen|0||Nachricht anzeigen|"),
        QStringLiteral("Ändern|0||Nachricht ändern|"),
        QStringLiteral("Löschen|0||Nachricht löschen|"),
        QStringLiteral("|3|||"),
        QStringLiteral("Drucken|0||Drucken|"),
        QStringLiteral("Export|0||Exportieren|"),
        QStringLiteral("|3|||"),
        QStringLiteral("Radieren|0||Felder löschen|"),
        QStringLiteral("Rückgängig|0||Änderungen verwerfen|"),
        QStringLiteral("Prüfen|0||Prüfen|"),
        QStringLiteral("|3|||"),
        QStringLiteral("Hilfe|0||Hilfe aufrufen|"),
        QStringLiteral("|4|||")});
    ToolObjekt->hide();

    lblGestzesVorlage = neu<Label>(mitte, QStringLiteral("lblGestzesVorlage"), lx, 6, fx + fb - lx, 20);
    lblGestzesVorlage->setCaption(QStringLiteral("Gesetzesvorlage"));
    lblGestzesVorlage->setAlignment(2);
    lblGestzesVorlage->setFrameShape(QFrame::Box);
    QFont fett = lblGestzesVorlage->font();
    fett.setBold(true);
    lblGestzesVorlage->setFont(fett);
    // The label works as a switch: a left press steps to the next procedure, a right press opens
    // or closes the list lstGV below it.
    drücken(lblGestzesVorlage, [this](int knopf, QPoint) { lblGestzesVorlage_MouseDown(knopf); });

    beschriftung(mitte, QStringLiteral("Vorsystem"), lx, 32, fx - lx);
    cmbVorsystem = neu<ComboBox>(mitte, QStringLiteral("cmbVorsystem"), fx, 30, fb, 22);
    cmbVorsystem->setStyle(2);
    beschriftung(mitte, QStringLiteral("Mandant"), lx, 56, fx - lx)->setObjectName(QStringLiteral("lblMandant"));
    cmbMandanten = neu<ComboBox>(mitte, QStringLiteral("cmbMandanten"), fx, 54, fb, 22);
    cmbMandanten->setStyle(2);
    cmbLeistungserbringer = neu<ComboBox>(mitte, QStringLiteral("cmbLeistungserbringer"), fx, 78, fb, 22);
    cmbLeistungserbringer->setStyle(2);
    cmbLeistungserbringer->hide();
    // The message list hides the period box, so its date row moves up by 24 pixels: the two fields
    // stand at y 104 there and at 128 in the dispatch list.
    const int zeitY = istListe() ? 78 : 102;
    cmbZeitraum = neu<ComboBox>(mitte, QStringLiteral("cmbZeitraum"), fx, 102, fb, 22);
    cmbZeitraum->setStyle(2);
    // The item data of an entry is its number of days, set in ObjektInitialisieren. Without a
    // selection ListIndex is negative and the dates stay as they are.
    connect(cmbZeitraum, &ComboBox::Click, this, [this] {
        if (cmbZeitraum->ListIndex() >= 0)
            ZeitraumVorbelegen(cmbZeitraum->ItemData(cmbZeitraum->ListIndex()));
    });
    auto* von = beschriftung(
        mitte, istListe() ? QStringLiteral("von/bis") : QStringLiteral("von"), lx, zeitY + 28, istListe() ? 44 : 24);
    von->setObjectName(QStringLiteral("lblBereitstellung_0"));
    if (istListe()) {
        txtTag[0] = neu<TextBox>(mitte, QStringLiteral("txtTag_0"), lx + 48, zeitY + 26, 126, 22);
        txtTag[1] = neu<TextBox>(mitte, QStringLiteral("txtTag_1"), lx + 180, zeitY + 26, 126, 22);
        cmbZeitraum->hide();
        // Case number and name stand where the dispatch list has its message types.
        beschriftung(mitte, QStringLiteral("Fallnummer"), rx, 56, 100);
        txtFallNummer = neu<TextBox>(mitte, QStringLiteral("txtFallNummer"), rx + 102, 54, 180, 22);
        beschriftung(mitte, QStringLiteral("Name, Vorname"), rx, 82, 100);
        txtName = neu<TextBox>(mitte, QStringLiteral("txtName"), rx + 102, 80, 88, 22);
        txtVorname = neu<TextBox>(mitte, QStringLiteral("txtVorname"), rx + 194, 80, 88, 22);
    } else {
        txtTag[0] = neu<TextBox>(mitte, QStringLiteral("txtTag_0"), lx + 26, zeitY + 26, 126, 22);
        beschriftung(mitte, QStringLiteral("bis"), lx + 156, zeitY + 28, 22)
            ->setObjectName(QStringLiteral("lblBereitstellung_1"));
        txtTag[1] = neu<TextBox>(mitte, QStringLiteral("txtTag_1"), lx + 180, zeitY + 26, 126, 22);
    }
    for (int i = 0; i < 2; ++i) {
        // Entering a date field selects its whole text, so that typing replaces the old date.
        connect(txtTag[size_t(i)], &TextBox::GotFocus, this, [this, i] {
            txtTag[size_t(i)]->setSelStart(0);
            txtTag[size_t(i)]->setSelLength(int(txtTag[size_t(i)]->Text().size()));
        });
        // The key is handed on by reference, so txtTag_KeyPress can change it before the field
        // uses it.
        connect(txtTag[size_t(i)], &TextBox::KeyPress, this, [this, i](int& taste) { txtTag_KeyPress(i, taste); });
    }
    chkVersendeteNachrichten = neu<CheckBox>(mitte, QStringLiteral("chkVersendeteNachrichten"), rx, 150, 178, 18);
    chkVersendeteNachrichten->setCaption(QStringLiteral("Abgegrenzte Nachrichten"));
    chkNichtVersendeteNachrichten
        = neu<CheckBox>(mitte, QStringLiteral("chkNichtVersendeteNachrichten"), rx + 180, 150, 210, 18);
    chkNichtVersendeteNachrichten->setCaption(QStringLiteral("Nicht abgegrenzte Nachrichten"));
    // The value is set before Click is connected below. AbgrenzMenüSchalten therefore cannot run
    // from here, at a time when menüsBauen has not yet made the menu entries.
    chkNichtVersendeteNachrichten->setValue(1);
    connect(chkVersendeteNachrichten, &CheckBox::Click, this, [this] { AbgrenzMenüSchalten(false); });
    connect(chkNichtVersendeteNachrichten, &CheckBox::Click, this, [this] { AbgrenzMenüSchalten(true); });
    if (istListe()) {
        chkVersendeteNachrichten->hide();
        chkNichtVersendeteNachrichten->hide();
    }

    lstNachrichtenTyp = neu<ListBox>(mitte, QStringLiteral("lstNachrichtenTyp"), rx, 54, tb, 92);
    // VerfahrenWählen moves the list up or down for each procedure. It takes x from this stored
    // position and works out y anew.
    m_typenOrt = lstNachrichtenTyp->pos();
    if (istListe())
        lstNachrichtenTyp->hide();

    cmdAkutalisieren = neu<CommandButton>(mitte, QStringLiteral("cmdAkutalisieren"), bx, 6, 100, 28);
    cmdAkutalisieren->setCaption(QStringLiteral("&Suchen"));
    cmdAkutalisieren->setFont(fett);
    connect(cmdAkutalisieren, &CommandButton::Click, this, [this] { cmdAkutalisieren_Click(); });
    cmdSchließen = neu<CommandButton>(mitte, QStringLiteral("cmdSchließen"), bx, 40, 100, 28);
    cmdSchließen->setCaption(QStringLiteral("&Beenden"));
    connect(cmdSchließen, &CommandButton::Click, this, [] { V::DialogSchließen(); });
    cmdWartungseintrag
        = neu<CommandButton>(mitte, QStringLiteral("cmdWartungseintrag"), bx + 76, istListe() ? 104 : 142, 24, 24);
    cmdWartungseintrag->setCaption(QStringLiteral("W"));
    cmdWartungseintrag->setFont(fett);
    connect(cmdWartungseintrag, &CommandButton::Click, this, [] {
        D::DialogAufrufen(QStringLiteral("Wartungseintrag"), 0, QStringLiteral("outbox_view"));
    });

    // The grid with its markers: 15 rows of 18 pixels below the header.
    // Left of the grid the markers: the light, the arrow as wide as the widest arrow with its
    // "!" (one of 24 pixels cut "!--->"), the note picture.
    const int pfeilBreite = N::BreitesterPfeil(QFontMetrics(mitte->font())) + 4, notizX = 13 + pfeilBreite + 1;
    // Whatever the arrow's width, the grid ends at x 920 (bx + 84) and the scroll bar at 938,
    // inside the 944 of the window. A wider arrow takes its pixels from the grid: at 40 pixels
    // notizX is 54, gx 74 and gb 846.
    const int gx = notizX + 13 + 7, gy = istListe() ? 172 : 192, gb = bx + 84 - gx, gh = 18 * (Seite + 1) + 4;
    lblNachrichtenInfo = neu<Label>(mitte, QStringLiteral("lblNachrichtenInfo"), gx, gy - 20, gb, 18);
    lblNachrichtenInfo->setFrameShape(QFrame::Box);
    lblNachrichtenInfo->setFont(fett);
    grdNachrichten = neu<Grid>(mitte, QStringLiteral("grdNachrichten"), gx, gy, gb, gh);
    grdNachrichten->setScrollBars(1);
    scrNachrichten = neu<ScrollBar>(mitte, QStringLiteral("scrNachrichten"), gx + gb, gy, 18, gh);
    scrNachrichten->setLargeChange(15);
    scrNachrichten->hide();
    connect(scrNachrichten, &ScrollBar::Change, this, [this] { scrNachrichten_Change(); });
    connect(grdNachrichten, &Grid::Click, this, [this] { grdNachrichten_Click(); });
    connect(grdNachrichten, &Grid::DblClick, this, [this] { grdNachrichten_DblClick(); });
    // The filter sits on the viewport because the cells of the grid are drawn there and the mouse
    // events arrive there, not at the grid itself.
    drücken(grdNachrichten->viewport(), [this](int knopf, QPoint ort) {
        if (knopf != 2)
            return;
        // The viewport begins below the header, so rowAt counts from the first data row. Adding
        // FixedRows gives the row number of the grid: with one fixed row, the first data row is 0
        // in the viewport and 1 in the grid.
        const int r = grdNachrichten->rowAt(ort.y()) + grdNachrichten->FixedRows();
        // The point is translated to the central widget because the row menu frmAuswahl is a child
        // of that widget and is placed in its coordinates.
        grdNachrichten_Rechtsklick(r, grdNachrichten->viewport()->mapTo(centralWidget(), ort));
    });
    grdNachrichten->viewport()->installEventFilter(new MausFilter(grdNachrichten->viewport(), [this](QMouseEvent* e) {
        // The comparison is exact: a move with the right and another button held together does not
        // count as a drag. Qt reports moves while a button is down even when mouse tracking is
        // off.
        if (e->type() != QEvent::MouseMove || e->buttons() != Qt::RightButton)
            return;
        const QPoint ort = e->position().toPoint();
        // The viewport starts below the header row: a pointer above it is on the header.
        const int zeile = grdNachrichten->rowAt(ort.y());
        // A pointer outside the rows is passed on as -1. Adding FixedRows to it as well would give
        // 0 with one fixed row, which the handler could not tell from a real row number.
        grdNachrichten_RechtsGezogen(zeile < 0 ? -1 : zeile + grdNachrichten->FixedRows(),
            grdNachrichten->viewport()->mapTo(centralWidget(), ort));
    }));
    // This strip fills the note column behind the row pictures. It is made before them, so they
    // lie above it, and it gets the pointer where none of them is visible. Moving there closes the
    // note preview.
    imgNotizNachricht = neu<Image>(mitte, QStringLiteral("imgNotizNachricht"), notizX, gy, 13, gh);
    connect(imgNotizNachricht, &Image::MouseMove, this, [this](int, int, int, int) { frmNotizNachricht->hide(); });
    // The two note pictures, made once for every row.
    const QPixmap mitNotiz = style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(13, 13);
    const QPixmap ohneNotiz = style()->standardIcon(QStyle::SP_FileIcon).pixmap(13, 13);
    // The loop includes Seite itself, so there are Seite + 1 sets of markers, and the arrays must
    // hold that many. The handlers copy i, so each picture reports its own row.
    for (int i = 0; i <= Seite; ++i) {
        const int y = gy + 18 + 16 * (i + 1) - 12;
        shpNachricht[size_t(i)] = neu<Shape>(mitte, QStringLiteral("shpNachricht_%1").arg(i), 2, y + 2, 9, 10);
        lblNachrichtRichtung[size_t(i)]
            = neu<Label>(mitte, QStringLiteral("lblNachrichtRichtung_%1").arg(i), 13, y, pfeilBreite, 14);
        // Both note pictures of a row lie on the same spot, so whoever shows one must hide the
        // other. ObjektInitialisieren hides the two of them in each row.
        imgNotizNachrichtVorhanden[size_t(i)]
            = neu<Image>(mitte, QStringLiteral("imgNotizNachrichtVorhanden_%1").arg(i), notizX, y, 13, 14);
        imgNotizNachrichtNichtVorhanden[size_t(i)]
            = neu<Image>(mitte, QStringLiteral("imgNotizNachrichtNichtVorhanden_%1").arg(i), notizX, y, 13, 14);
        imgNotizNachrichtVorhanden[size_t(i)]->setPicture(mitNotiz);
        imgNotizNachrichtVorhanden[size_t(i)]->setStretch(true);
        imgNotizNachrichtNichtVorhanden[size_t(i)]->setPicture(ohneNotiz);
        imgNotizNachrichtNichtVorhanden[size_t(i)]->setStretch(true);
        connect(imgNotizNachrichtVorhanden[size_t(i)], &Image::MouseMove, this, [this, i](int, int, int, int) {
            imgNotizNachrichtVorhanden_MouseMove(i);
        });
        connect(imgNotizNachrichtVorhanden[size_t(i)], &Image::DblClick, this, [this, i] {
            imgNotizNachrichtVorhanden_DblClick(i);
        });
        connect(imgNotizNachrichtNichtVorhanden[size_t(i)], &Image::MouseMove, this, [this, i](int, int, int, int) {
            imgNotizNachrichtNichtVorhanden_MouseMove(i);
        });
    }
    ZeilenSymboleAusblenden();

    const int unten = gy + gh + 2;
    txtFehlerZeile = neu<TextBox>(mitte, QStringLiteral("txtFehlerZeile"), gx, unten, gb, istListe() ? 20 : 30);
    txtFehlerZeile->setMultiLine(true);
    // The box lies over the lowest 120 pixels of the grid and is made after it, so it covers the
    // rows there while it is shown. A right press on it closes it again.
    txtNachrichtenNummern = neu<TextBox>(mitte, QStringLiteral("txtNachrichtenNummern"), gx, unten - 120, gb, 120);
    txtNachrichtenNummern->setMultiLine(true);
    txtNachrichtenNummern->setForeColor(0x800000);
    txtNachrichtenNummern->hide();
    connect(txtNachrichtenNummern, &TextBox::DblClick, this, [this] { txtNachrichtenNummern_DblClick(); });
    // The press is caught on the inner editor, which receives the mouse events in place of the
    // surrounding text box.
    drücken(txtNachrichtenNummern->editor(), [this](int knopf, QPoint) {
        if (knopf == 2)
            txtNachrichtenNummern->hide();
    });
    const int leiste = height() - (istListe() ? 44 : 44);
    prgFortschritt
        = neu<ProgressBar>(mitte, QStringLiteral("prgFortschritt"), gx, unten + (istListe() ? 22 : 32), gb, 8);
    prgFortschritt->hide();
    StatusBar = neu<platform::ui::StatusBar>(mitte, QStringLiteral("StatusBar"), 0, leiste, width(), 20);
    StatusBar->setPanels({QStringLiteral("|10500|0|0|0")});

    // The list opens directly under the procedure label, which ends at y 26, and has the same
    // width. The height given here is that of one step; verfahrenstabelleBauen stretches it once
    // the number of procedures is known.
    lstGV = neu<ListBox>(mitte, QStringLiteral("lstGV"), lx, 27, fx + fb - lx, m_gvHöhe);
    lstGV->hide();
    connect(lstGV, &ListBox::Click, this, [this] { lstGV_Click(); });

    tmAktualisieren = new Timer(this);
    tmAktualisieren->setObjectName(QStringLiteral("tmAktualisieren"));
    // The interval is one minute. The timer stays off until Form_Load, which switches it on for
    // the message list and leaves it off for the dispatch list.
    tmAktualisieren->setInterval(60000);
    tmAktualisieren->setEnabled(false);
    connect(tmAktualisieren, &Timer::Tick, this, [this] { tmAktualisieren_Timer(); });
}

// Each procedure of the table gets an invisible entry here, kept in m_menü under its name.
// verfahrenstabelleBauen later shows those the session may use, and VerfahrenWählen sets the check
// mark, so an entry must exist for every name that those two look up.
void frmDialog::menüsBauen()
{
    QMenuBar* leiste = menuBar();
    QMenu* datei = leiste->addMenu(istListe() ? QStringLiteral("&Nachrichtenliste") : QStringLiteral("&Versandliste"));
    datei->setObjectName(istListe() ? QStringLiteral("mnuNachrichtenliste") : QStringLiteral("mnuoutbox_view"));
    QAction* beenden = datei->addAction(QStringLiteral("&Beenden"));
    beenden->setObjectName(QStringLiteral("mnuoutbox_viewBeenden"));
    platform::ui::AktionVerbinden(beenden, this, [] { V::DialogSchließen(); });
    // The template's object menu, hidden.
    QMenu* objekt = leiste->addMenu(QStringLiteral("Objekt"));
    // Hiding the menu's own action takes the whole menu off the bar, while the entry in it lives
    // on and keeps its state.
    objekt->menuAction()->setVisible(false);
    mnuEinstellungSpeichern = objekt->addAction(QStringLiteral("Einstellung speichern"));
    mnuEinstellungSpeichern->setObjectName(QStringLiteral("mnuEinstellungSpeichern"));
    mnuEinstellungSpeichern->setCheckable(true);
    // This hidden check mark is the setting that AppIni returns and setAppIni restores. It starts
    // checked and stays so when the stored value is empty.
    mnuEinstellungSpeichern->setChecked(true);

    QMenu* gv = leiste->addMenu(QStringLiteral("&Gesetzesbereich"));
    gv->setObjectName(QStringLiteral("mnuGesetzesbereich"));
    for (const Verfahren& v : Verfahrenstabelle(m_programm)) {
        QAction* a = gv->addAction(v.Beschriftung);
        a->setObjectName(v.Menü);
        a->setCheckable(true);
        a->setVisible(false);
        m_menü.insert(v.Name, a);
        // The entry carries the name and not an index, because m_verfahrensliste is rebuilt and
        // can be shorter than the table. Qt toggles a checkable entry on each click;
        // VerfahrenWählen clears all the marks and sets the right one, so a click on the current
        // procedure leaves it checked.
        platform::ui::AktionVerbinden(a, this, [this, name = v.Name] { VerfahrenWählen(name); });
    }

    mnuOptionen = leiste->addMenu(QStringLiteral("Optionen"));
    mnuOptionen->setObjectName(QStringLiteral("mnuOptionen"));
    // Entries appear in the menu in the order in which this helper is called. Names and texts pass
    // through fromUtf8 because some of them contain umlauts.
    const auto eintrag = [this](const char* name, const char* text) {
        QAction* a = mnuOptionen->addAction(QString::fromUtf8(text));
        a->setObjectName(QString::fromUtf8(name));
        return a;
    };
    mnuExport = eintrag("mnuExport", "Export");
    mnuFallnummern = eintrag("mnuFallnummern", "Fallnummern");
    mnuNachrichtAbgrenzen = eintrag("mnuNachrichtAbgrenzen", "Nachricht abgrenzen");
    mnuNachrichtenAbgrenzen = eintrag("mnuNachrichtenAbgrenzen", "Nachrichten abgrenzen");
    mnuNachrichtenNummern = eintrag("mnuNachrichtenNummern", "NachrichtenNummern");
    mnuOptionen->addSeparator();
    mnuGelöschte = eintrag("mnuGelöschte", "Gelöschte Nachrichten");
    mnuGelöschte->setCheckable(true);
    mnuNichtGelöschte = eintrag("mnuNichtGelöschte", "Nicht gelöschte Nachrichten");
    mnuNichtGelöschte->setCheckable(true);
    mnuNichtGelöschte->setChecked(true);
    mnuTestnachrichten = eintrag("mnuTestnachrichten", "Testnachrichten");
    mnuTestnachrichten->setCheckable(true);
    platform::ui::AktionVerbinden(mnuExport, this, [this] {
        // isHidden asks for the frame's own state, so the entry works as a toggle: the first call
        // opens the export frame, the next one closes it.
        frmExportAnwahl->setVisible(frmExportAnwahl->isHidden());
        frmExportAnwahl->raise();
    });
    platform::ui::AktionVerbinden(mnuFallnummern, this, [this] { mnuFallnummern_Click(); });
    platform::ui::AktionVerbinden(mnuNachrichtenNummern, this, [this] { mnuNachrichtenNummern_Click(); });
    platform::ui::AktionVerbinden(mnuNachrichtAbgrenzen, this, [this] { mnuNachrichtAbgrenzen_Click(); });
    platform::ui::AktionVerbinden(mnuNachrichtenAbgrenzen, this, [this] { mnuNachrichtenAbgrenzen_Click(); });
    // The message list has no options: nothing of it can be reached there.
    mnuOptionen->menuAction()->setVisible(!istListe());

    QMenu* hilfe = leiste->addMenu(QStringLiteral("&Hilfe"));
    QAction* anleitung = hilfe->addAction(QStringLiteral("Anleitung"));
    anleitung->setShortcut(QKeySequence(Qt::Key_F1));
    platform::ui::AktionVerbinden(anleitung, this, [] { V::HilfeAnzeigen(); });
    QAction* info = hilfe->addAction(QStringLiteral("Info..."));
    platform::ui::AktionVerbinden(info, this, [] { V::InfoAnzeigen(); });
}

// The row menu is a frame of labels and not a QMenu. Each label is stored under its index, which
// is also what the click handlers receive; the index does not follow the order on the screen, so
// entries can be moved in the table without touching the handlers.
void frmDialog::zeilenmenüBauen()
{
    // The nine rows start at y 18 and stand 18 apart, so the bottom line lands at 18 + 9 * 18 + 4
    // = 184 and ends at 201, inside the height of 210. A further row needs a greater height.
    frmAuswahl = neu<Frame>(centralWidget(), QStringLiteral("frmAuswahl"), 200, 200, 190, 18 * 10 + 30);
    frmAuswahl->setCaption(QStringLiteral("Auswahl"));
    frmAuswahl->setAutoFillBackground(true);
    int y = 18;
    for (const auto& [index, text] : Zeilenmenü) {
        auto* l = neu<Label>(frmAuswahl, QStringLiteral("lblAuswahl_%1").arg(index), 8, y, 176, 17);
        l->setCaption(QString::fromUtf8(text));
        lblAuswahl.insert(index, l);
        y += 18;
    }
    const std::vector<std::pair<int, const char*>> unten {{4, "<--"}, {6, "Abbrechen"}, {5, "-->"}};
    int x = 8;
    // The middle label is wider than the two arrows and so takes a bigger step: the three start at
    // x 8, 50 and 146, and the last ends at 182 in a frame of 190.
    for (const auto& [index, text] : unten) {
        auto* l
            = neu<Label>(frmAuswahl, QStringLiteral("lblAuswahl_%1").arg(index), x, y + 4, index == 6 ? 90 : 36, 17);
        l->setCaption(QString::fromUtf8(text));
        l->setAlignment(2);
        lblAuswahl.insert(index, l);
        x += index == 6 ? 96 : 42;
    }
    // Each label reports twice: the press with its button to lblAuswahl_MouseDown, and the click
    // to lblAuswahl_Click. The index is copied because the iterator moves on.
    for (auto it = lblAuswahl.begin(); it != lblAuswahl.end(); ++it) {
        const int index = it.key();
        drücken(it.value(), [this, index](int knopf, QPoint) { lblAuswahl_MouseDown(index, knopf); });
        connect(it.value(), &Label::Click, this, [this, index] { lblAuswahl_Click(index); });
    }
    frmAuswahl->hide();
}

// These frames open over the form like small windows. They are children of the central widget made
// after the grid and the fields, so they lie above them, and they start hidden.
void frmDialog::rahmenBauen()
{
    QWidget* mitte = centralWidget();
    // The processing status and note editor.
    frmBearbeitungsStatus = neu<Frame>(mitte, QStringLiteral("frmBearbeitungsStatus"), 180, 150, 440, 280);
    frmBearbeitungsStatus->setCaption(QStringLiteral("BearbeitungsStatus"));
    // A child widget in Qt does not paint a background of its own by default; without this the
    // grid would show through the frame.
    frmBearbeitungsStatus->setAutoFillBackground(true);
    cmbBearbeitungsStatus
        = neu<ComboBox>(frmBearbeitungsStatus, QStringLiteral("cmbBearbeitungsStatus"), 10, 22, 250, 22);
    cmbBearbeitungsStatus->setStyle(2);
    txtBearbeitungsStatus
        = neu<TextBox>(frmBearbeitungsStatus, QStringLiteral("txtBearbeitungsStatus"), 10, 50, 420, 110);
    txtBearbeitungsStatus->setMultiLine(true);
    txtSystemMeldungen = neu<TextBox>(frmBearbeitungsStatus, QStringLiteral("txtSystemMeldungen"), 10, 166, 420, 74);
    txtSystemMeldungen->setMultiLine(true);
    txtSystemMeldungen->setLocked(true);
    const char* knöpfe[3] = {"&Speichern", "&Löschen", "x"};
    // The position of a button in the array is also the command that BearbeitungsStatusÄndern
    // gets: 0 for saving, 1 for deleting, 2 for the small x in the upper right corner. Changing
    // the order of the texts would change what the buttons do.
    for (int i = 0; i < 3; ++i) {
        auto* k = neu<CommandButton>(frmBearbeitungsStatus,
            QStringLiteral("cmdBearbeitungsStatus_%1").arg(i),
            i == 2 ? 410 : 10 + i * 100,
            i == 2 ? 18 : 246,
            i == 2 ? 22 : 94,
            26);
        k->setCaption(QString::fromUtf8(knöpfe[i]));
        cmdBearbeitungsStatus[size_t(i)] = k;
        connect(k, &CommandButton::Click, this, [this, i] {
            // The error is caught inside the handler because Qt does not support exceptions that
            // leave a slot and pass through its event loop.
            try {
                N::BearbeitungsStatusÄndern(qint16(i), nullptr, nullptr);
            } catch (const platform::automation::AutomationError& e) {
                fehler(QStringLiteral("Bearbeitungsstatus"), e.description());
            }
        });
    }
    frmBearbeitungsStatus->hide();

    // The note preview.
    frmNotizNachricht = neu<Frame>(mitte, QStringLiteral("frmNotizNachricht"), 60, 230, 420, 150);
    frmNotizNachricht->setCaption(QStringLiteral("Notiz zur Nachricht"));
    frmNotizNachricht->setAutoFillBackground(true);
    lblHinweisNachricht = neu<Label>(frmNotizNachricht, QStringLiteral("lblHinweisNachricht"), 8, 18, 404, 126);
    lblHinweisNachricht->setWordWrap(true);
    // The cast reaches the setAlignment of QLabel, which takes Qt's flags. Label has its own
    // version, called with a number elsewhere in this form.
    static_cast<QLabel*>(lblHinweisNachricht)->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    connect(lblHinweisNachricht, &Label::MouseMove, this, [this](int, int, int, int) { frmNotizNachricht->hide(); });
    frmNotizNachricht->hide();

    // The export.
    frmExportAnwahl = neu<Frame>(mitte, QStringLiteral("frmExportAnwahl"), 300, 60, 480, 96);
    frmExportAnwahl->setCaption(QStringLiteral("Export"));
    frmExportAnwahl->setAutoFillBackground(true);
    lblPfad = neu<Label>(frmExportAnwahl, QStringLiteral("lblPfad"), 8, 20, 430, 18);
    auto* suchen = neu<CommandButton>(frmExportAnwahl, QStringLiteral("cmdPfadSuchen"), 442, 18, 30, 22);
    suchen->setCaption(QStringLiteral("..."));
    connect(suchen, &CommandButton::Click, this, [this] {
        // The dialog opens in the folder that is set now. It returns an empty text when it is
        // cancelled, and the folder then stays as it was.
        const QString ordner = QFileDialog::getExistingDirectory(this, QStringLiteral("Export"), lblPfad->Caption());
        if (!ordner.isEmpty())
            cmdSucheÜbernehmen_Click(ordner);
    });
    txtExportCSV = neu<TextBox>(frmExportAnwahl, QStringLiteral("txtExportCSV"), 8, 44, 240, 22);
    beschriftung(frmExportAnwahl, QStringLiteral(".csv"), 252, 46, 40)
        ->setObjectName(QStringLiteral("lblExtensionCSV"));
    cmdExportStarten = neu<CommandButton>(frmExportAnwahl, QStringLiteral("cmdExportStarten"), 300, 42, 110, 26);
    cmdExportStarten->setCaption(QStringLiteral("&Exportieren"));
    connect(cmdExportStarten, &CommandButton::Click, this, [this] { cmdExportStarten_Click(); });
    auto* zu = neu<CommandButton>(frmExportAnwahl, QStringLiteral("cmdExportSchließen"), 450, 70, 22, 22);
    zu->setCaption(QStringLiteral("x"));
    connect(zu, &CommandButton::Click, this, [this] { frmExportAnwahl->hide(); });
    frmExportAnwahl->hide();

    frmAktivität = neu<Frame>(mitte, QStringLiteral("frmAktivität"), 250, 270, 300, 60);
    frmAktivität->setCaption(QStringLiteral("Aktivität"));
    frmAktivität->setAutoFillBackground(true);
    lblAktivität = neu<Label>(frmAktivität, QStringLiteral("lblAktivität"), 10, 22, 280, 30);
    QFont f = lblAktivität->font();
    f.setBold(true);
    f.setPointSize(12);
    lblAktivität->setFont(f);
    lblAktivität->setAlignment(2);
    frmAktivität->hide();
}

void frmDialog::Form_Load()
{
    // While this is false, lstGV_Click ignores clicks, so filling or selecting in the list during
    // loading cannot choose a procedure through it.
    m_bereit = false;
    V::DialogLaden(*this);
    // m_kk gets its value after DialogLaden has returned. Code that may run earlier has to read
    // the configuration itself, as MandantenLaden does.
    m_kk = D::KonfigWert(QStringLiteral("NutzerBereich")) == QLatin1String("KK");
    if (m_kk) {
        mnuNachrichtenAbgrenzen->setEnabled(false);
        mnuNachrichtAbgrenzen->setEnabled(false);
        // The label keeps its place with an empty text, so the rows below it do not move.
        lblAuswahl.value(2)->setCaption(QString());
        lblAuswahl.value(3)->setCaption(QStringLiteral("Krankenhaus abgrenzen"));
    }
    m_bereit = true;
    // Form_Load and ObjektInitialisieren both hide entries by right and neither shows one again.
    // Entry 8 appears under the one right here and under the other there, so it needs both rights
    // to stay visible.
    if (!sitzungsRecht("BerechtigungNachrichtÄndern"))
        for (int i : {15, 0, 7})
            lblAuswahl.value(i)->hide();
    if (!sitzungsRecht("BerechtigungTerminÄndern"))
        for (int i : {2, 10, 3, 9, 8})
            lblAuswahl.value(i)->hide();
    tmAktualisieren->setEnabled(istListe());
}

void frmDialog::Form_Activate()
{
    // The framework hands the stored settings to AppIni when the dialog is loaded.
}

void frmDialog::ObjektDialogStarten()
{
    platform::ui::Hilfe::setHilfeSeiteDialog(QStringLiteral("Dialoge\\outbox_view.htm"));
    D::VerweiseLesen = true;
    // This is the object the framework works with. It is separate from the one that nachricht()
    // makes for the form's own use.
    D::DialogObjekt = D::ServerObjektErzeugen(QStringLiteral("Nachricht"));
    txtVorgabe->setText(QStringLiteral("Nummer < 0"));
}

// The steps depend on each other: verfahrenstabelleBauen chooses a procedure at once, and that
// choice may load the providers of the current client. The clients and the default procedure's
// number must therefore be there before it is called.
void frmDialog::ObjektInitialisieren()
{
    m_verfahrensliste.clear();
    m_verfahrensnummer.clear();
    // With -1, AktuellesVerfahren returns null until VerfahrenWählen has succeeded. The index must
    // be reset together with the list it points into.
    m_aktuell = -1;
    m_zeilendaten = Variant();
    m_zeilenFehler = Variant();
    m_zeilenHinweise = Variant();
    m_treffer.clear();
    frmNotizNachricht->hide();
    lblHinweisNachricht->setCaption(QString());

    MandantenLaden();
    vorsystemeLaden();
    // The session names the default procedure by its number or by its key.
    const Variant standard = D::SitzungsEigenschaft(QStringLiteral("DefaultGesetzesvorlage"));
    m_standardVerfahren = zahlVon(standard);
    // A value that reads as 0 but is not blank is taken for a key, and its row is looked up;
    // element 0 of that row is the number. A blank value, or a key whose lookup fails, leaves 0.
    if (m_standardVerfahren == 0 && !text(standard).trimmed().isEmpty()) {
        try {
            m_standardVerfahren = zahlVon(element(T::GesetzesVorlageHolen(Variant(text(standard).trimmed())), 0));
        } catch (const platform::automation::AutomationError& fehler) {
            // A key the structure tables do not know names no procedure.
            framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Gesetzesvorlage lesen"));
        }
    }
    N::NachrichtenListeEinrichten(grdNachrichten, 1);
    for (int i = 0; i <= Seite; ++i) {
        imgNotizNachrichtVorhanden[size_t(i)]->hide();
        imgNotizNachrichtNichtVorhanden[size_t(i)]->hide();
    }
    if (!istListe()) {
        cmbZeitraum->Clear();
        for (const char* t : {"<ein Tag>", "<zwei Tage>", "<drei Tage>", "<eine Woche>", "<ein Monat>", "<ein Jahr>"})
            cmbZeitraum->AddItem(QString::fromUtf8(t));
        // The numbers belong to the texts above by position, so both lists must keep the same
        // length and order. The Click handler of the box reads them back as days.
        static const int tage[] = {1, 2, 3, 7, 31, 365};
        for (int i = 0; i < 6; ++i)
            cmbZeitraum->setItemData(i, tage[i]);
        cmbZeitraum->setListIndex(0);
        ZeitraumVorbelegen(1);
    }
    lblNachrichtenInfo->setCaption(QString());
    verfahrenstabelleBauen();
    // The message list leaves its period box empty, so nothing there could fill in the dates; they
    // get the same start of one day as in the dispatch list.
    if (istListe())
        ZeitraumVorbelegen(1);
    D::GridInitialisieren(grdNachrichten,
        {QStringLiteral("Nr"),
            QStringLiteral("Int.KZ"),
            QStringLiteral("Datum"),
            QStringLiteral("Von"),
            QStringLiteral("Nach"),
            QStringLiteral("Status")},
        1);
    txtExportCSV->setText(ExportName(QDateTime::currentDateTime()));
    QString ordner
        = framework::base::WindowsPfade::ArbeitsVerzeichnis(D::KonfigWert(QStringLiteral("InstallationsVerzeichnis")));
    // The export never goes into the shared temporary folder, where others could read or
    // replace the file: the user's home stands in for it.
    if (ordner.isEmpty() || QDir(ordner) == QDir(QDir::tempPath()))
        ordner = QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
    // The folder ends in a separator, so that a file name can be appended directly: "/srv/export"
    // becomes "/srv/export/". A path that already ends in a slash or a backslash stays unchanged.
    if (!ordner.endsWith(QLatin1Char('/')) && !ordner.endsWith(QLatin1Char('\\')))
        ordner += QLatin1Char('/');
    lblPfad->setCaption(ordner);
    txtFehlerZeile->setText(QString());
    m_zeilenFehler = Variant();
    if (!sitzungsRecht("BerechtigungNachrichtÄndern"))
        for (int i : {0, 7, 8, 15})
            lblAuswahl.value(i)->hide();
    if (!sitzungsRecht("BerechtigungTerminÄndern")) {
        // Without this right the two entries of the options menu disappear too; otherwise the same
        // actions could still be reached from there.
        for (int i : {2, 3, 9, 10})
            lblAuswahl.value(i)->hide();
        mnuNachrichtenAbgrenzen->setVisible(false);
        mnuNachrichtAbgrenzen->setVisible(false);
    }
    txtVorgabe->setText(QDate::currentDate().addDays(-7).toString(QStringLiteral("dd.MM.yyyy")));
    // The test is needed because aufbauen makes these three fields for the message list alone.
    if (istListe()) {
        txtName->setText(QString());
        txtVorname->setText(QString());
        txtFallNummer->setText(QString());
    }
}

// The client box is filled from the session's rights text. With the right to all clients it starts
// with an entry for all of them; otherwise the query names the permitted numbers, so rights to 3
// and 8 give "WHERE Nummer IN (3, 8)".
void frmDialog::MandantenLaden()
{
    const QString klasse = m_kk || D::KonfigWert(QStringLiteral("NutzerBereich")) == QLatin1String("KK")
        ? QStringLiteral("Krankenkasse")
        : QStringLiteral("Krankenhaus");
    const QString rechte = text(D::SitzungsEigenschaft(QStringLiteral("BerechtigungMandant")));
    QString bedingung;
    if (platform::automation::MandantenRechtLesen(rechte).alle) {
        bedingung = QStringLiteral("WHERE Nummer > 0");
        cmbMandanten->Clear();
        cmbMandanten->AddItem(AlleMandanten);
        // The item data 0 stands for all clients, and LeistungserbringerLaden tests for it. The
        // condition "Nummer > 0" keeps a real client from having the same value.
        cmbMandanten->setItemData(cmbMandanten->NewIndex(), 0);
    } else {
        QStringList nummern;
        nummern << platform::automation::MandantenRechtLesen(rechte).nummernTexte();
        // A rights text without any client number lists no client (the query would fail).
        if (nummern.isEmpty())
            return;
        bedingung = QStringLiteral("WHERE Nummer IN (") + nummern.join(QStringLiteral(", ")) + QLatin1Char(')');
    }
    m_mandantenNummern.clear();
    // The clients in the order of their texts, "<alle Mandanten>" before them.
    QList<Variant> zeilen = datensätze(klasse, feldliste({"IK", "Name", "Nummer"}), bedingung);
    // The sort is done here by IK and name together, by the rules of the user's language. Clients
    // with equal texts stay in the order in which the query returned them.
    std::stable_sort(zeilen.begin(), zeilen.end(), [](const Variant& a, const Variant& b) {
        return QString::localeAwareCompare(
                   text(element(a, 1)) + text(element(a, 2)), text(element(b, 1)) + text(element(b, 2)))
            < 0;
    });
    for (const Variant& z : zeilen) {
        cmbMandanten->AddItem(text(element(z, 1)) + QStringLiteral("; ") + text(element(z, 2)));
        // The fields of a query row count from 1 in the order of feldliste, so 3 is the number. In
        // the rows of the structure table, by contrast, the number is element 0.
        cmbMandanten->setItemData(cmbMandanten->NewIndex(), zahlVon(element(z, 3)));
        // The numbers are kept beside the box because "all clients" must still mean just these
        // when LeistungserbringerLaden builds its condition.
        m_mandantenNummern << zahlVon(element(z, 3));
    }
    if (!zeilen.isEmpty() || cmbMandanten->ListCount() > 0)
        cmbMandanten->setListIndex(0);
}

void frmDialog::vorsystemeLaden()
{
    // The source systems are read once for each form; a later ObjektInitialisieren keeps both the
    // list and the user's selection.
    if (cmbVorsystem->ListCount() > 0)
        return;
    const bool alle = sitzungsRecht("BerechtigungAlleVorsysteme");
    QString bedingung = QStringLiteral("WHERE Nummer > 0");
    if (!alle) {
        QString liste;
        try {
            liste = listenvorlage::KlammerListe(D::SitzungsEigenschaft(QStringLiteral("BerechtigteVorsysteme")), true);
        } catch (const platform::automation::AutomationError& fehler) {
            framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Berechtigte Vorsysteme lesen"));
        }
        // The list brings its own parentheses. When it is empty, or could not be read, "(0)" keeps
        // the query valid and excludes the numbers above 0, so that a failed read does not widen
        // what the user sees.
        bedingung = QStringLiteral("WHERE Nummer IN ") + (liste.isEmpty() ? QStringLiteral("(0)") : liste);
    }
    m_vorsystemliste.clear();
    cmbVorsystem->AddItem(KeineAuswahl);
    // No selection is marked with -1, because 0 has a meaning of its own in m_vorsystemliste.
    cmbVorsystem->setItemData(0, -1);
    for (const Variant& z : datensätze(QStringLiteral("Vorsystem"), feldliste({"Nummer", "Beschreibung"}), bedingung)) {
        const qint32 n = zahlVon(element(z, 1));
        m_vorsystemliste << n;
        cmbVorsystem->AddItem(text(element(z, 2)));
        cmbVorsystem->setItemData(cmbVorsystem->NewIndex(), n);
    }
    // The number 0 has no entry in the box. It joins the permitted numbers just for users with the
    // right to all source systems.
    if (alle)
        m_vorsystemliste << 0;
    cmbVorsystem->setListIndex(0);
}

// The program's table is matched with the numbers in the structure table, and the permitted
// procedures go into three places: m_verfahrensliste for the order, m_verfahrensnummer for the
// number under each name, and lstGV for the choice. These must stay in step, as VerfahrenWählen
// and the label rely on them.
void frmDialog::verfahrenstabelleBauen()
{
    lstGV->Clear();
    const bool typ5 = zahlVon(D::SitzungsEigenschaft(QStringLiteral("AnzeigeTyp"))) == 5;
    const Verfahren* start = nullptr;
    qint32 startNummer = 0;
    // The procedures' numbers from one read of the structure table.
    QHash<QString, qint32> nummern;
    const Variant tabelle = T::TabelleHolen(QStringLiteral("GesetzesVorlage"));
    if (tabelle.isArray())
        for (qint32 i = tabelle.asArray().lowerBound(); i <= tabelle.asArray().upperBound(); ++i) {
            const Variant& z = tabelle.asArray().at(i);
            if (z.isArray())
                nummern.insert(text(element(z, 1)), zahlVon(element(z, 0)));
        }
    for (const Verfahren& v : Verfahrenstabelle(m_programm)) {
        // A procedure missing from the table read above is looked up singly by its key.
        const qint32 nummer = nummern.contains(v.Strukturname())
            ? nummern.value(v.Strukturname())
            : zahlVon(element(T::GesetzesVorlageHolen(Variant(v.Strukturname())), 0));
        // With display type 5, a procedure is listed if its number is that of the default
        // procedure. Without a default number the list stays empty and no procedure is chosen.
        if (typ5 && (nummer == 0 || nummer != m_standardVerfahren))
            continue;
        m_menü.value(v.Name)->setVisible(true);
        // The list holds pointers to the table's own entries, so Verfahrenstabelle must return a
        // table that outlives the form and does not change.
        m_verfahrensliste << &v;
        m_verfahrensnummer.insert(v.Name, nummer);
        lstGV->AddItem(v.Name);
        lstGV->setItemData(lstGV->NewIndex(), nummer);
        // The first procedure of the default number stays chosen: a later one of the same number
        // (the DGUV row carries that of §301) does not replace it.
        if (!start || (nummer == m_standardVerfahren && startNummer != m_standardVerfahren)) {
            // With the default 4 and rows numbered 2, 4 and 4, the first row is taken for want of
            // another, the second replaces it, and the third does not, as startNummer is 4 by
            // then. If no row has the default number, the first one stays.
            start = &v;
            startNummer = nummer;
        }
    }
    // This pass covers the whole menu, so entries left visible by an earlier build but no longer
    // listed are hidden again.
    for (auto it = m_menü.begin(); it != m_menü.end(); ++it)
        it.value()->setVisible(m_verfahrensnummer.contains(it.key()));
    lstGV->resize(lstGV->width(), m_gvHöhe * std::max<int>(1, int(m_verfahrensliste.size()) - 1) + 4);
    // The choice comes last because VerfahrenWählen searches the finished list.
    if (start)
        VerfahrenWählen(start->Name);
}

// The result is null as long as no procedure has been chosen, so callers have to test it. It
// points into the procedure table and is not theirs to delete.
const Verfahren* frmDialog::AktuellesVerfahren() const
{
    return m_aktuell >= 0 && m_aktuell < m_verfahrensliste.size() ? m_verfahrensliste[m_aktuell] : nullptr;
}

// All ways of choosing a procedure meet here: menu, list, label and start. A name that is not in
// the current list returns false and changes nothing.
bool frmDialog::VerfahrenWählen(const QString& name)
{
    qsizetype i = -1;
    for (qsizetype k = 0; k < m_verfahrensliste.size(); ++k)
        if (m_verfahrensliste[k]->Name == name)
            i = k;
    if (i < 0)
        return false;
    const Verfahren& v = *m_verfahrensliste[i];
    const Anbieterliste anbieter = istListe() ? v.ListeAnbieter : v.Anbieter;
    try {
        // The old state is cleared first: the provider box is hidden, the check marks go, and the
        // row data of the previous procedure are dropped before anything new is loaded.
        VerfahrensmenüZurücksetzen();
        // §302 gets its providers here whatever its setting says, and the test further down leaves
        // it out so that they are not read twice.
        if (v.Name == QStringLiteral("§302 SGB V"))
            LeistungserbringerLaden();
        m_menü.value(v.Name)->setChecked(true);
        NachrichtenTypenLaden(v.Strukturname());
        // NachrichtenTypenLaden has just put the structure name on the label, and the DGUV
        // procedure borrows that of another one. Its own title must therefore be set after that
        // call, or it would be overwritten.
        if (v.istDguv())
            lblGestzesVorlage->setCaption(Dguv);
        if (anbieter == Anbieterliste::Füllen && v.Name != QStringLiteral("§302 SGB V"))
            LeistungserbringerLaden();
    } catch (const platform::automation::AutomationError& e) {
        // The user sees the error, but the method goes on: the procedure becomes the current one
        // and the result is true, even if its lists are incomplete.
        fehler(QStringLiteral("Verfahren wählen"), e.description());
    }
    // This line has the last word on the provider box, because LeistungserbringerLaden always
    // shows it.
    cmbLeistungserbringer->setVisible(anbieter != Anbieterliste::Verborgen);
    // The lower edge of the type list stays at y 146, just above the check boxes at 150. It starts
    // beside the clients at 54 and is 92 high, or beside the period at 102 and is then 44 high.
    const int oben = v.TypenUnten ? cmbZeitraum->y() : cmbMandanten->y();
    lstNachrichtenTyp->setGeometry(m_typenOrt.x(), oben, lstNachrichtenTyp->width(), 146 - oben);
    // The index moves on after the lists are loaded; until then AktuellesVerfahren still names the
    // previous procedure.
    m_aktuell = int(i);
    return true;
}

void frmDialog::VerfahrensmenüZurücksetzen()
{
    cmbLeistungserbringer->hide();
    for (QAction* a : std::as_const(m_menü))
        a->setChecked(false);
    m_zeilendaten = Variant();
}

void frmDialog::NachrichtenTypenLaden(const QString& name)
{
    lblGestzesVorlage->setCaption(name);
    lstNachrichtenTyp->Clear();
    lstNachrichtenTyp->AddItem(AlleTypen);
    // The first entry stands for all types and carries 0, which the other entries replace with the
    // number of their type.
    lstNachrichtenTyp->setItemData(0, 0);
    // The map is keyed by the procedure's name, whereas VerfahrenWählen passes its structure name.
    // Where no listed procedure bears that name, the number comes from the structure table.
    const qint32 nummer = m_verfahrensnummer.contains(name)
        ? m_verfahrensnummer.value(name)
        : zahlVon(element(T::GesetzesVorlageHolen(Variant(name)), 0));
    for (const Variant& z : datensätze(QStringLiteral("NachrichtenTyp"),
             feldliste({"Nummer", "Kennung", "Bezeichnung"}),
             QStringLiteral("WHERE Gesetzesvorlage = ") + D::SQLZahl(nummer))) {
        lstNachrichtenTyp->AddItem(text(element(z, 2)) + QStringLiteral(" -> ") + text(element(z, 3)));
        lstNachrichtenTyp->setItemData(lstNachrichtenTyp->NewIndex(), zahlVon(element(z, 1)));
    }
    lstNachrichtenTyp->setListIndex(0);
}

// The providers depend on the client box: a chosen client limits them to its own, and "all
// clients" or no selection limits them to the numbers in m_mandantenNummern. If there are no such
// numbers either, the query is left out and the box holds just its first entry.
void frmDialog::LeistungserbringerLaden()
{
    cmbLeistungserbringer->show();
    const int i = cmbMandanten->ListIndex();
    const qint32 mandant = i >= 0 ? cmbMandanten->ItemData(i) : 0;
    QString bedingung;
    if (mandant != 0)
        bedingung = QStringLiteral("WHERE KrankenhausNr = ") + D::SQLZahl(mandant);
    else if (!m_mandantenNummern.isEmpty())
        bedingung = QStringLiteral("WHERE KrankenhausNr IN ") + NummernListe(m_mandantenNummern);
    cmbLeistungserbringer->Clear();
    cmbLeistungserbringer->AddItem(AlleLeistungserbringer);
    if (!bedingung.isEmpty())
        for (const Variant& z : datensätze(QStringLiteral("Leistungserbringer"), feldliste({"IK", "Name"}), bedingung))
            cmbLeistungserbringer->AddItem(text(element(z, 1)) + QStringLiteral("; ") + text(element(z, 2)));
    cmbLeistungserbringer->setListIndex(0);
}

void frmDialog::lblGestzesVorlage_MouseDown(int knopf)
{
    if (knopf == 2) {
        lstGV->setVisible(lstGV->isHidden());
        lstGV->raise();
        return;
    }
    // The test also keeps the remainder below from dividing by zero.
    if (m_verfahrensliste.isEmpty())
        return;
    // The step wraps around: with three procedures, index 2 is followed by 0. Before the first
    // choice m_aktuell is -1, which leads to 0 as well.
    const int nächstes = (m_aktuell + 1) % int(m_verfahrensliste.size());
    // The heading is reset and the markers are hidden before the new choice, since what they show
    // belongs to the previous procedure.
    platzhalterKopf();
    ZeilenSymboleAusblenden();
    VerfahrenWählen(m_verfahrensliste[nächstes]->Name);
}

void frmDialog::lstGV_Click()
{
    if (!m_bereit || lstGV->ListIndex() < 0)
        return;
    // The entries of the list are the procedure names themselves, so the text can be used directly
    // for the search.
    VerfahrenWählen(lstGV->List(lstGV->ListIndex()));
    lstGV->hide();
}

void frmDialog::platzhalterKopf()
{
    D::GridInitialisieren(grdNachrichten,
        {QStringLiteral("Nr"),
            QStringLiteral("Kostenträger"),
            QStringLiteral("Int.KZ"),
            QStringLiteral("Typ"),
            QStringLiteral("Datum"),
            QStringLiteral("Info"),
            QStringLiteral("Von"),
            QStringLiteral("Nach"),
            QStringLiteral("Test"),
            QStringLiteral("NummerKTS")},
        1);
}

// Today is counted in addition to the days asked for: on the 15th, 1 gives the 14th at 00:00 to
// the 15th at 23:59. The text has a space before the year, unlike the date in txtVorgabe, and code
// that reads the fields must accept it.
void frmDialog::ZeitraumVorbelegen(int tage)
{
    const QDate heute = QDate::currentDate();
    txtTag[0]->setText(heute.addDays(-tage).toString(QStringLiteral("dd.MM. yyyy")) + QStringLiteral(" 00:00"));
    txtTag[1]->setText(heute.toString(QStringLiteral("dd.MM. yyyy")) + QStringLiteral(" 23:59"));
}

// The settings are an array of two: element 0 is null and element 1 is the check mark for saving.
// setAppIni reads element 1, so both methods must keep the same layout.
Variant frmDialog::AppIni() const
{
    return Variant(SafeArray::of({Variant::null(), Variant(mnuEinstellungSpeichern->isChecked())}));
}

// A value that is no array leaves the form as it is. An array with the single element 0 carries no
// setting, and the entry for saving is disabled.
void frmDialog::setAppIni(const Variant& wert)
{
    try {
        if (!wert.isArray())
            return;
        const SafeArray& a = wert.asArray();
        if (a.upperBound() == 0) {
            mnuEinstellungSpeichern->setEnabled(false);
            return;
        }
        const Variant e = element(wert, 1);
        // An empty text means that nothing was stored, and the mark keeps its present state
        // instead of being cleared.
        if (!text(e).isEmpty())
            mnuEinstellungSpeichern->setChecked(wahrVon(e));
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Benutzer-Einstellungen anwenden"));
        // A setting that cannot be read does not stop the dialog: the error is reported and the
        // status bar tells the user.
        StatusBar->Panels(1)->setText(QStringLiteral("Benutzer-Einstellungen konnten nicht geladen werden!"));
    }
}

// The parameter text hides the helper function of the same name in this body. In the same way, the
// catch blocks that name their error fehler cannot call this method.
void frmDialog::fehler(const QString& aktion, const QString& text)
{
    Meldung(aktion + QStringLiteral(": ") + text, Knöpfe::Kritisch);
}

// The server object is made on the first call and then kept. Callers share it through the
// reference, so whatever one of them sets on it is still there for the next.
platform::automation::ObjectRef& frmDialog::nachricht()
{
    if (!m_nachricht)
        m_nachricht = D::ServerObjektErzeugen(QStringLiteral("Nachricht"));
    return m_nachricht;
}

} // namespace versandliste
