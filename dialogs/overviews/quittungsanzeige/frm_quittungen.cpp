// SPDX-License-Identifier: GPL-3.0-or-later
// The receipt search's main form: its controls, the start, the search, the list and the check.
#include "dialogs/overviews/quittungsanzeige/frm_quittungen.h"

#include "dialogs/shared/list_template/listen_vorlage.h"
#include "dialogs/shared/list_template/listen_werte.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/beschaeftigt.h"
#include "framework/dialog/dialog_aufrufen.h"
#include "framework/dialog/dialog_start.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/frm_info.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sitzungs_werte.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/start_parameter.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/struktur_tabellen.h"
#include "framework/dialog/werte.h"
#include "framework/messagelist/nachrichten_aktionen.h"
#include "framework/messagelist/nachrichten_liste.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/mandanten_recht.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/aktion_verbinden.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/frame.h"
#include "platform/ui/grid.h"
#include "platform/ui/hilfe.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/maus_filter.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/shape.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/tab_control.h"
#include "platform/ui/text_box.h"
#include "platform/ui/toolbar.h"

#include <QAction>
#include <QDate>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QStyle>

namespace quittung
{

namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace T = framework::dialog::DialogStrukturTabellen;
namespace N = framework::messagelist::kalVORITesDialogNachrichten;
namespace Knöpfe = framework::dialog::Knöpfe;
namespace Antwort = framework::dialog::Antwort;
using framework::dialog::Meldung;
using listenvorlage::element;
using listenvorlage::text;
using listenvorlage::wahrVon;
using listenvorlage::zahlVon;
using platform::automation::SafeArray;
using namespace platform::ui;

namespace
{

// Makes a control of type W as a child of eltern, so Qt's parent ownership deletes it and the
// members of the form hold plain pointers. Positions are pixels relative to the parent, which is
// why a control inside a frame starts again near 0.
template <class W> W* neu(QWidget* eltern, const QString& name, int x, int y, int b, int h)
{
    auto* w = new W(eltern);
    w->setObjectName(name);
    w->setGeometry(x, y, b, h);
    return w;
}

// A plain caption without an object name. The callers mostly drop the returned pointer, because
// the parent widget keeps and deletes the label.
Label* beschriftung(QWidget* eltern, const QString& text, int x, int y, int b, int h = 18)
{
    auto* l = new Label(eltern);
    l->setCaption(text);
    l->setGeometry(x, y, b, h);
    return l;
}

/// The fields the check reads of a receipt.
const char* const Felder[] = {"Nummer",
    "NachrichtenTypVariante",
    "Empfänger",
    "FallNr",
    "FallNrKK",
    "FallNrBST",
    "NachrichtStatus",
    "NachrichtDatum",
    "Eingelesen",
    "Geprüft",
    "Manipuliert",
    "Ausgegeben",
    "Gedruckt",
    "TestNachricht",
    "Herkunft",
    "NachrichtenKennung",
    "Segmente",
    "VersandEinheiten",
    "Bindungen",
    "GebundenAn",
    "LevelQuittung",
    "Quittung",
    "Fehler"};

// QDate does the calendar arithmetic, so month and year borders need no care here: on the 3rd of
// May, 7 gives "26.04." and the year. The blank between month and year belongs to the format the
// two period boxes are filled with.
QString heuteMinus(int tage)
{
    return QDate::currentDate().addDays(-tage).toString(QStringLiteral("dd.MM. yyyy"));
}

} // namespace

// Only builds controls and menus and asks the server for nothing. The hospital list, the period
// and the message list are filled after Form_Load has started, so code that needs them cannot run
// from here.
frmDialog::frmDialog(QWidget* parent)
    : Form(parent)
{
    setObjectName(QStringLiteral("frmDialog"));
    aufbauen();
    menüsBauen();
}

frmDialog::~frmDialog() = default;

// Lays out the whole form in fixed pixels for a window of 802 by 600. Several frames share the
// same area above the tab control and are hidden right after they are built; the code that needs
// one shows it and raises it above its neighbours.
void frmDialog::aufbauen()
{
    setWindowTitle(QStringLiteral("Quittungsanzeige im Tessaro Server"));
    setFixedSize(802, 600);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    auto* mitte = new QWidget(this);
    mitte->setObjectName(QStringLiteral("centralwidget"));
    setCentralWidget(mitte);
    ToolObjekt = neu<Toolbar>(mitte, QStringLiteral("ToolObjekt"), 0, 0, 802, 28);
    // The keys of the object template; the search shows the toolbar hidden.
    ToolObjekt->setButtons({QStringLiteral("Anlegen|0||Fall im Krankenhaus anlegen|"),
        QStringLiteral("Anzeigen|0||Fall im Krankenhaus anzeigen|"),
        QStringLiteral("Ändern|0||Fall im Krankenhaus ändern|"),
        QStringLiteral("Löschen|0||Fall im Krankenhaus löschen|"),
        QStringLiteral("|3|||"),
        QStringLiteral("Drucken|0||Fall im Krankenhaus drucken|"),
        QStringLiteral("Export|0||Fall im Krankenhaus exportieren|"),
        QStringLiteral("|3|||"),
        QStringLiteral("Radieren|0||Felder löschen|"),
        QStringLiteral("Rückgängig|0||Änderungen verwerfen|"),
        QStringLiteral("Prüfen|0||Prüfen|"),
        QStringLiteral("|3|||"),
        QStringLiteral("Hilfe|0||Hilfe aufrufen|"),
        QStringLiteral("|4|||")});
    // The toolbar covers y 0 to 28 of the central widget and fraObjekt starts at y 4, so a visible
    // toolbar would collide with the selection frame.
    ToolObjekt->hide();

    QFont fett = font();
    fett.setBold(true);
    fraObjekt = neu<Frame>(mitte, QStringLiteral("fraObjekt"), 4, 4, 680, 110);
    fraObjekt->setCaption(QStringLiteral("Auswahl"));
    beschriftung(fraObjekt, QStringLiteral("Krankenhaus"), 10, 22, 100);
    // Wide enough for an installation's longest hospital as "IK; name" in the frame's bold type.
    comKrankenhaus = neu<ComboBox>(fraObjekt, QStringLiteral("comKrankenhaus"), 112, 20, 430, 22);
    comKrankenhaus->setStyle(2);
    // Two flags gate this handler. While m_bFormLoad is false the form is filling controls and the
    // click is ignored altogether; until m_startFertig is set the choice is stored in m_ik but no
    // search starts. For an entry "123; Haus" m_ik becomes "123".
    connect(comKrankenhaus, &ComboBox::Click, this, [this] {
        if (!m_bFormLoad)
            return;
        m_ik = comKrankenhaus->Text().section(QStringLiteral(";"), 0, 0).trimmed();
        if (m_startFertig)
            cmdSuchen_Click();
    });
    beschriftung(fraObjekt, QStringLiteral("DOKID von/bis"), 10, 50, 100);
    txtSucheDOKIDVon = neu<TextBox>(fraObjekt, QStringLiteral("txtSucheDOKIDVon"), 112, 48, 146, 22);
    txtSucheDOKIDVon->setMaxLength(20);
    txtSucheDOKIDBis = neu<TextBox>(fraObjekt, QStringLiteral("txtSucheDOKIDBis"), 262, 48, 146, 22);
    cmdListe = neu<CommandButton>(fraObjekt, QStringLiteral("cmdListe"), 414, 47, 50, 24);
    cmdListe->setCaption(QStringLiteral("Liste"));
    beschriftung(fraObjekt, QStringLiteral("von"), 10, 78, 30);
    txtVon = neu<TextBox>(fraObjekt, QStringLiteral("txtVon"), 40, 76, 100, 22);
    beschriftung(fraObjekt, QStringLiteral("bis"), 146, 78, 24);
    txtBis = neu<TextBox>(fraObjekt, QStringLiteral("txtBis"), 170, 76, 100, 22);
    // Both period boxes treat Enter (13) alike. A text that is already a date starts the search;
    // anything else, an empty box included, is replaced by the result of DatumKurzeingabe and
    // waits for another Enter, so a half-typed date does not reach the search from here.
    for (TextBox* t : {txtVon, txtBis}) {
        connect(t, &TextBox::KeyPress, this, [this, t](int& taste) {
            if (taste != 13)
                return;
            const Variant w(t->Text());
            if (!t->Text().trimmed().isEmpty() && framework::base::kalVORITesKonvertierung::IstDatum(w))
                cmdSuchen_Click();
            else
                t->setText(D::DatumKurzeingabe(QStringLiteral("dd.mm. yyyy"), t->Text()));
        });
    }
    beschriftung(fraObjekt, QStringLiteral("Aufnahmenummer"), 280, 78, 124);
    lblAufnahmeNummerEnthält = neu<Label>(fraObjekt, QStringLiteral("lblAufnahmeNummerEnthält"), 406, 78, 52, 18);
    lblAufnahmeNummerEnthält->setCaption(QStringLiteral("enthält"));
    lblAufnahmeNummerEnthält->setFont(fett);
    // The caption is itself the state of this switch: QuittungenSuchen compares it with "gleich"
    // and cmdSelektionLöschen_Click sets it back to "enthält". Changing the wording here without
    // those places breaks the choice.
    connect(lblAufnahmeNummerEnthält, &Label::Click, this, [this] {
        lblAufnahmeNummerEnthält->setCaption(lblAufnahmeNummerEnthält->Caption() == QStringLiteral("enthält")
                ? QStringLiteral("gleich")
                : QStringLiteral("enthält"));
    });
    txtVorgabeFallNummer = neu<TextBox>(fraObjekt, QStringLiteral("txtVorgabeFallNummer"), 460, 76, 142, 22);
    connect(txtVorgabeFallNummer, &TextBox::KeyPress, this, [this](int& taste) {
        if (taste == 13)
            cmdSuchen_Click();
    });
    // Button 0 ("X", at x 610) and button 1 ("D", at x 640) share one handler and differ by the
    // index passed to it: 0 leaves the period empty, 1 fills in the last seven days.
    for (int i = 0; i < 2; ++i) {
        cmdSelektionLöschen[size_t(i)]
            = neu<CommandButton>(fraObjekt, QStringLiteral("cmdSelektionLöschen_%1").arg(i), 610 + i * 30, 75, 26, 24);
        cmdSelektionLöschen[size_t(i)]->setCaption(i == 0 ? QStringLiteral("X") : QStringLiteral("D"));
        connect(
            cmdSelektionLöschen[size_t(i)], &CommandButton::Click, this, [this, i] { cmdSelektionLöschen_Click(i); });
    }
    // The framework's members of the frame, hidden.
    comKennung = neu<ComboBox>(fraObjekt, QStringLiteral("comKennung"), 0, 0, 1, 1);
    comKennung->hide();
    txtKennung = neu<TextBox>(fraObjekt, QStringLiteral("txtKennung"), 0, 0, 1, 1);
    txtKennung->hide();
    // Hidden, but it still carries a value: ObjektReloadReferenzen writes the preset of the start
    // parameter into it and cmdSuchen_Click empties it before a search.
    txtVorgabe = neu<TextBox>(fraObjekt, QStringLiteral("txtVorgabe"), 0, 0, 1, 1);
    txtVorgabe->hide();
    lblVorgabe = neu<Label>(fraObjekt, QStringLiteral("lblVorgabe"), 0, 0, 1, 1);
    lblVorgabe->setCaption(QStringLiteral("Vorgabe"));
    lblVorgabe->hide();
    cmdSelektieren = neu<CommandButton>(fraObjekt, QStringLiteral("cmdSelektieren"), 0, 0, 1, 1);
    cmdSelektieren->setCaption(QStringLiteral("..."));
    cmdSelektieren->hide();
    connect(cmdSelektieren, &CommandButton::Click, this, [] { V::VorgabeBearbeiten(); });
    cmdPlus = neu<CommandButton>(fraObjekt, QStringLiteral("cmdPlus"), 0, 0, 1, 1);
    cmdPlus->setCaption(QStringLiteral("+"));
    cmdPlus->hide();
    connect(comKennung, &ComboBox::Click, this, [this] { comKennung_Click(); });

    cmdSuchen = neu<CommandButton>(mitte, QStringLiteral("cmdSuchen"), 694, 10, 100, 28);
    cmdSuchen->setCaption(QStringLiteral("&Suchen"));
    cmdSuchen->setFont(fett);
    connect(cmdSuchen, &CommandButton::Click, this, [this] { cmdSuchen_Click(); });
    cmdSchließen = neu<CommandButton>(mitte, QStringLiteral("cmdSchließen"), 694, 44, 100, 28);
    cmdSchließen->setCaption(QStringLiteral("&Beenden"));
    connect(cmdSchließen, &CommandButton::Click, this, [] { V::DialogSchließen(); });
    cmdNeu = neu<CommandButton>(mitte, QStringLiteral("cmdNeu"), 694, 78, 100, 28);
    cmdNeu->setCaption(QStringLiteral("&Anlegen"));
    cmdNeu->hide();
    connect(cmdNeu, &CommandButton::Click, this, [this] { cmdNeu_Click(); });
    // Stands at the same position as cmdNeu, so showing both at once would put one on top of the
    // other.
    cmdHilfe = neu<CommandButton>(mitte, QStringLiteral("cmdHilfe"), 694, 78, 60, 28);
    cmdHilfe->setCaption(QStringLiteral("&Hilfe"));
    cmdHilfe->hide();
    connect(cmdHilfe, &CommandButton::Click, this, [] { V::DialogHilfe(); });
    cmdWartungseintrag = neu<CommandButton>(mitte, QStringLiteral("cmdWartungseintrag"), 770, 90, 24, 24);
    cmdWartungseintrag->setCaption(QStringLiteral("W"));
    cmdWartungseintrag->setFont(fett);
    connect(cmdWartungseintrag, &CommandButton::Click, this, [] {
        D::DialogAufrufen(QStringLiteral("Wartungseintrag"), 0, QStringLiteral("Quittungsanzeige"));
    });

    sstObjekt = neu<TabControl>(mitte, QStringLiteral("sstObjekt"), 4, 120, 794, 400);
    // Created without a parent; addTab is what places the page in the tab control. The controls
    // below take this page as their parent, so their coordinates count from its corner.
    auto* seite = new QWidget;
    seite->setObjectName(QStringLiteral("tabQuittungen"));
    sstObjekt->addTab(seite, QStringLiteral("&Quittungen (MELD)"));
    // The grid starts at x 60 to leave a strip for the row marks: the shape at 2 to 11, the arrow
    // at 13 to 43 and the note picture at 44 to 57. gh comes to 18 * 18 + 4 = 328, and the line
    // for the note text follows at y 6 + 328 + 4 = 338.
    const int gx = 60, gy = 6, gb = 704, gh = 18 * 18 + 4;
    grdNachrichten = neu<Grid>(seite, QStringLiteral("grdNachrichten"), gx, gy, gb, gh);
    connect(grdNachrichten, &Grid::DblClick, this, [this] { grdNachrichten_DblClick(); });
    connect(grdNachrichten, &Grid::RowColChange, this, [this] { grdNachrichten_RowColChange(); });
    scrNachrichten = neu<ScrollBar>(seite, QStringLiteral("scrNachrichten"), gx + gb, gy, 18, gh);
    scrNachrichten->hide();
    // Scrolling goes through NachrichtenBlättern, because the marks are separate widgets beside
    // the grid and have to move with its rows. While m_bFormLoad is false, changes of the bar made
    // by the form itself are ignored.
    connect(scrNachrichten, &ScrollBar::Change, this, [this] {
        if (m_bFormLoad)
            NachrichtenBlättern(scrNachrichten->Value());
    });
    // The two note pictures, made once for every row.
    const QPixmap mitNotiz = style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(13, 13);
    const QPixmap ohneNotiz = style()->standardIcon(QStyle::SP_FileIcon).pixmap(13, 13);
    // One set of marks exists per visible line, not per message. NachrichtenBlättern reuses the
    // sets for whichever rows are in view, so the index i means a line on the screen and not a
    // place in the list.
    for (int i = 0; i < Marken; ++i) {
        // Only a starting position, 24 for the first line and 42 for the second.
        // NachrichtenBlättern later moves the marks vertically to the centre of their row and
        // keeps x.
        const int y = gy + 18 + 18 * i;
        shpNachricht[size_t(i)] = neu<Shape>(seite, QStringLiteral("shpNachricht_%1").arg(i), 2, y + 2, 9, 10);
        // Wide enough for "<-->", the mark of a message in both directions.
        lblNachrichtRichtung[size_t(i)]
            = neu<Label>(seite, QStringLiteral("lblNachrichtRichtung_%1").arg(i), 13, y, 30, 14);
        lblNachrichtRichtung[size_t(i)]->setCaption(QStringLiteral("-->"));
        imgNotizNachrichtVorhanden[size_t(i)]
            = neu<Image>(seite, QStringLiteral("imgNotizNachrichtVorhanden_%1").arg(i), 44, y, 13, 14);
        imgNotizNachrichtVorhanden[size_t(i)]->setPicture(mitNotiz);
        imgNotizNachrichtNichtVorhanden[size_t(i)]
            = neu<Image>(seite, QStringLiteral("imgNotizNachrichtNichtVorhanden_%1").arg(i), 44, y, 13, 14);
        imgNotizNachrichtNichtVorhanden[size_t(i)]->setPicture(ohneNotiz);
        // The list row is the top row plus the line of the picture: with row 5 on top, picture 2
        // belongs to row 7. m_notizen is indexed by the same row number, because its element 0 is
        // a placeholder for the header.
        connect(imgNotizNachrichtVorhanden[size_t(i)], &Image::MouseMove, this, [this, i](int, int, int, int) {
            const int r = grdNachrichten->TopRow() + i;
            lblHinweisNachricht->setCaption(N::BearbeitungsHinweisText(element(m_notizen, r)));
            frmNotizNachricht->setCaption(QStringLiteral("Notiz zu Nachricht ") + QString::number(r));
            frmNotizNachricht->show();
            frmNotizNachricht->raise();
        });
        // Both pictures of a line share one place, so moving the mouse onto a row without a note
        // closes the note frame left open by another row.
        connect(imgNotizNachrichtNichtVorhanden[size_t(i)], &Image::MouseMove, this, [this](int, int, int, int) {
            frmNotizNachricht->hide();
        });
    }
    // Filled by grdNachrichten_RowColChange with the note text of the current row, pressed into
    // one line.
    txtFehlerZeile = neu<TextBox>(seite, QStringLiteral("txtFehlerZeile"), gx, gy + gh + 4, gb, 22);
    // Two buttons below the grid, hidden; "Anzeigen" opens the current row in mode Anzeigen.
    cmdLöschen = neu<CommandButton>(seite, QStringLiteral("cmdLöschen"), gx + gb - 160, gy + gh + 4, 76, 22);
    cmdLöschen->setCaption(QStringLiteral("löschen"));
    cmdLöschen->hide();
    cmdAnzeigen = neu<CommandButton>(seite, QStringLiteral("cmdAnzeigen"), gx + gb - 80, gy + gh + 4, 76, 22);
    cmdAnzeigen->setCaption(QStringLiteral("Anzeigen"));
    cmdAnzeigen->hide();
    connect(cmdAnzeigen, &CommandButton::Click, this, [this] { cmdAnzeigen_Click(); });
    // Lies over the lower part of the grid and is shown or hidden from the options menu.
    // QuittungenSuchen empties it and ÜbersichtSchreiben puts the numbers found into it.
    txtNachrichtenNummern = neu<TextBox>(seite, QStringLiteral("txtNachrichtenNummern"), gx, 200, gb, 120);
    txtNachrichtenNummern->setMultiLine(true);
    txtNachrichtenNummern->hide();

    frmPrüfung = neu<Frame>(seite, QStringLiteral("frmPrüfung"), 200, 100, 380, 110);
    frmPrüfung->setCaption(QStringLiteral("Prüfung"));
    frmPrüfung->setAutoFillBackground(true);
    const char* zeilen[3] = {"gesamt", "ok", "fehlerhaft"};
    // Pointers to the member pointers let the loop below create the three rows and store each bar
    // and counter in its own member. The four arrays must keep the same order, or a counter ends
    // up beside the wrong bar.
    ProgressBar** balken[3] = {&prgPrüfungFortschritt, &prgOK, &prgFehler};
    Label** zähler[3] = {&lblGes, &lblOK, &lblFehler};
    const char* balkenNamen[3] = {"prgPrüfungFortschritt", "prgOK", "prgFehler"};
    const char* zählerNamen[3] = {"lblGes", "lblOK", "lblFehler"};
    // The three rows stand 28 pixels apart, at y 22, 50 and 78. The counters read "0(0)", done and
    // total, the same shape mnuNeuPrüfen_Click writes during a run.
    for (int i = 0; i < 3; ++i) {
        beschriftung(frmPrüfung, QString::fromUtf8(zeilen[i]), 10, 22 + 28 * i, 70);
        *balken[i] = neu<ProgressBar>(frmPrüfung, QString::fromUtf8(balkenNamen[i]), 84, 22 + 28 * i, 200, 18);
        *zähler[i] = neu<Label>(frmPrüfung, QString::fromUtf8(zählerNamen[i]), 290, 22 + 28 * i, 84, 18);
        (*zähler[i])->setCaption(QStringLiteral("0(0)"));
    }
    frmPrüfung->hide();

    frmNotizNachricht = neu<Frame>(seite, QStringLiteral("frmNotizNachricht"), 60, 120, 420, 150);
    frmNotizNachricht->setCaption(QStringLiteral("Notiz zur Nachricht"));
    frmNotizNachricht->setAutoFillBackground(true);
    lblHinweisNachricht = neu<Label>(frmNotizNachricht, QStringLiteral("lblHinweisNachricht"), 8, 18, 404, 126);
    lblHinweisNachricht->setWordWrap(true);
    // The cast calls QLabel's own setAlignment, which takes Qt's alignment flags. Top alignment
    // keeps a short note at the upper edge of the tall label instead of its middle.
    static_cast<QLabel*>(lblHinweisNachricht)->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    frmNotizNachricht->hide();

    // The pasted list of document IDs.
    frmListe = neu<Frame>(mitte, QStringLiteral("frmListe"), 4, 120, 300, 400);
    frmListe->setCaption(QStringLiteral("Liste"));
    frmListe->setAutoFillBackground(true);
    txtListe = neu<TextBox>(frmListe, QStringLiteral("txtListe"), 8, 20, 284, 340);
    txtListe->setMultiLine(true);
    cmdListeSuchen = neu<CommandButton>(frmListe, QStringLiteral("cmdListeSuchen"), 8, 366, 100, 26);
    cmdListeSuchen->setCaption(QStringLiteral("&Suchen"));
    auto* zu = neu<CommandButton>(frmListe, QStringLiteral("cmdListeSchließen"), 270, 366, 22, 22);
    zu->setCaption(QStringLiteral("x"));
    zu->setFont(fett);
    // The frame is fitted to the tab control each time it opens. With a height of 400 the text box
    // gets 400 - 60 = 340 and the button moves to 400 - 34 = 366, the values it was built with. An
    // open frame also switches the search to the pasted list, see QuittungenSuchen.
    connect(cmdListe, &CommandButton::Click, this, [this] {
        frmListe->setGeometry(frmListe->x(), sstObjekt->y(), frmListe->width(), sstObjekt->height());
        txtListe->resize(txtListe->width(), frmListe->height() - 60);
        cmdListeSuchen->move(cmdListeSuchen->x(), frmListe->height() - 34);
        frmListe->show();
        frmListe->raise();
    });
    connect(zu, &CommandButton::Click, this, [this] { frmListe->hide(); });
    // The order matters: QuittungenSuchen decides between the pasted list and the search fields by
    // whether frmListe is hidden. Hiding the frame first would make it search by the fields and
    // ignore the list.
    connect(cmdListeSuchen, &CommandButton::Click, this, [this] {
        cmdSuchen_Click();
        frmListe->hide();
    });
    frmListe->hide();

    // The control information of a receipt, read-only.
    frmSteuerung = neu<Frame>(mitte, QStringLiteral("frmSteuerung"), 420, 120, 370, 380);
    frmSteuerung->setCaption(QStringLiteral("Steuerungsinformationen"));
    const char* kästen[] = {"Nummer",
        "NachrichtenTypVar.",
        "Empfänger",
        "FallNr KH",
        "FallNr KK",
        "Status",
        "Nachricht Datum",
        "Eingelesen",
        "Geprüft",
        "Manipuliert",
        "Gedruckt",
        "Testnachricht",
        "Herkunft"};
    // The count 13 must match the entries of the array above. The boxes are not kept in members,
    // so they can be reached only through their parent or by their object names txtSteuerung_0 to
    // txtSteuerung_12.
    for (int i = 0; i < 13; ++i) {
        beschriftung(frmSteuerung, QString::fromUtf8(kästen[i]), 10, 22 + 26 * i, 130);
        auto* t = neu<TextBox>(frmSteuerung, QStringLiteral("txtSteuerung_%1").arg(i), 144, 20 + 26 * i, 210, 22);
        t->setLocked(true);
    }
    frmSteuerung->hide();

    // The processing-status editor of a message, hidden until a note is edited.
    frmBearbeitungsStatus = neu<Frame>(mitte, QStringLiteral("frmBearbeitungsStatus"), 180, 150, 440, 280);
    frmBearbeitungsStatus->setCaption(QStringLiteral("BearbeitungsStatus"));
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
    // The position in the array is also the action number handed to BearbeitungsStatusÄndern: 0
    // saves, 1 deletes, 2 is the small "x". The first two stand at x 10 and 110 at the bottom, the
    // third in the upper right corner of the frame.
    for (int i = 0; i < 3; ++i) {
        auto* k = neu<CommandButton>(frmBearbeitungsStatus,
            QStringLiteral("cmdBearbeitungsStatus_%1").arg(i),
            i == 2 ? 410 : 10 + i * 100,
            i == 2 ? 18 : 246,
            i == 2 ? 22 : 94,
            26);
        k->setCaption(QString::fromUtf8(knöpfe[i]));
        connect(k, &CommandButton::Click, this, [this, i] {
            // The error has to be caught here, since Qt does not support an exception leaving a
            // slot. The user gets its description and the form stays usable.
            try {
                N::BearbeitungsStatusÄndern(qint16(i), nullptr, nullptr);
            } catch (const platform::automation::AutomationError& e) {
                Meldung(QStringLiteral("Bearbeitungsstatus: ") + e.description());
            }
        });
    }
    frmBearbeitungsStatus->hide();

    // A second note frame at the same place as the status editor. Its list is filled in
    // ObjektInitialisieren, so it is empty until that method has run.
    frmNachrichtBearbeitungsStatus
        = neu<Frame>(mitte, QStringLiteral("frmNachrichtBearbeitungsStatus"), 180, 150, 440, 190);
    frmNachrichtBearbeitungsStatus->setCaption(QStringLiteral("Notiz zur Nachricht"));
    frmNachrichtBearbeitungsStatus->setAutoFillBackground(true);
    cmbNachrichtBearbeitungsstatus = neu<ComboBox>(
        frmNachrichtBearbeitungsStatus, QStringLiteral("cmbNachrichtBearbeitungsstatus"), 10, 22, 250, 22);
    cmbNachrichtBearbeitungsstatus->setStyle(2);
    txtNachrichtBearbeitungsStatus = neu<TextBox>(
        frmNachrichtBearbeitungsStatus, QStringLiteral("txtNachrichtBearbeitungsStatus"), 10, 50, 420, 130);
    txtNachrichtBearbeitungsStatus->setMultiLine(true);
    frmNachrichtBearbeitungsStatus->hide();

    txtStatus = neu<TextBox>(mitte, QStringLiteral("txtStatus"), 4, 526, 120, 20);
    txtStatus->setLocked(true);
    prgFortschritt = neu<ProgressBar>(mitte, QStringLiteral("prgFortschritt"), 130, 528, 300, 14);
    prgFortschritt->hide();
    StatusBar = neu<platform::ui::StatusBar>(mitte, QStringLiteral("StatusBar"), 0, 556, 802, 20);
    StatusBar->setPanels({QStringLiteral("|10500|0|0|0")});
}

// Builds the menu bar and keeps in members those entries that other methods read or change later,
// such as the check mark of mnuZurücksetzen. The actions run when an entry is chosen, so nothing
// here depends on loaded data.
void frmDialog::menüsBauen()
{
    QMenuBar* leiste = menuBar();
    QMenu* fall = leiste->addMenu(QStringLiteral("Fall &Krankenhaus"));
    // Hides the whole menu from the bar while its actions still exist. Form_Load and setAppIni
    // write to mnuNachrichtengrenze, so the menu cannot simply be left out.
    fall->menuAction()->setVisible(false);
    // Adds an entry to the hidden menu and ties its action to the form. The action pointer is
    // returned so that a caller can make the entry checkable or invisible.
    const auto eintrag = [this, fall](const char* text, std::function<void()> aktion) {
        QAction* a = fall->addAction(QString::fromUtf8(text));
        platform::ui::AktionVerbinden(a, this, std::move(aktion));
        return a;
    };
    QAction* anlegen = eintrag("Fall Krankenhaus a&nlegen", [] { V::ModusAnlegenSetzen(); });
    anlegen->setCheckable(true);
    anlegen->setChecked(true);
    eintrag("Fall Krankenhaus &anzeigen", [] { V::ModusAnzeigenSetzen(); });
    eintrag("Fall Krankenhaus &ändern", [] { V::ModusÄndernSetzen(); });
    eintrag("Fall Krankenhaus &löschen", [] { V::ModusLöschenSetzen(); });
    fall->addSeparator();
    eintrag("Druckeraus&wahl", [] { V::DruckerAuswahlÖffnen(); })->setVisible(false);
    eintrag("Fall Krankenhaus &drucken", [] { V::ObjektDrucken(); });
    eintrag("Fall Krankenhaus &exportieren", [] { V::ObjektExportieren(); });
    fall->addSeparator();
    mnuEinstellungSpeichern = fall->addAction(QStringLiteral("Einstellung speichern"));
    mnuEinstellungSpeichern->setCheckable(true);
    mnuEinstellungSpeichern->setChecked(true);
    // The number in the text mirrors m_grenze. Form_Load and setAppIni set both together, and new
    // code that changes the limit has to do the same.
    mnuNachrichtengrenze = fall->addAction(QStringLiteral("Nachrichtengrenze (15)"));
    fall->addAction(QStringLiteral("mnuPrüfen"))->setObjectName(QStringLiteral("mnuPrüfen"));
    fall->addSeparator();
    QAction* beenden = fall->addAction(QStringLiteral("&Beenden"));
    platform::ui::AktionVerbinden(beenden, this, [] { V::DialogVerlassen(); });

    QMenu* bearbeiten = leiste->addMenu(QStringLiteral("Bea&rbeiten"));
    mnuFelderLöschen = bearbeiten->addAction(QStringLiteral("Felder l&öschen"));
    platform::ui::AktionVerbinden(mnuFelderLöschen, this, [this] { ObjektInitialisieren(); });
    QAction* rückgängig = bearbeiten->addAction(QStringLiteral("Rückgängig"));
    rückgängig->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    platform::ui::AktionVerbinden(rückgängig, this, [] { V::ÄnderungenVerwerfen(); });
    bearbeiten->addSeparator();

    QMenu* optionen = leiste->addMenu(QStringLiteral("&Optionen"));
    mnuNachrichtennummern = optionen->addAction(QStringLiteral("Nachrichtennummern"));
    // isHidden reports the box's own state, so the entry works as a switch even while the tab page
    // is not on screen. The box overlaps the grid, hence the raise.
    platform::ui::AktionVerbinden(mnuNachrichtennummern, this, [this] {
        txtNachrichtenNummern->setVisible(txtNachrichtenNummern->isHidden());
        txtNachrichtenNummern->raise();
    });
    mnuNeuPrüfen = optionen->addAction(QStringLiteral("Prüfen"));
    mnuNeuPrüfen->setObjectName(QStringLiteral("mnuNeuPrüfen"));
    platform::ui::AktionVerbinden(mnuNeuPrüfen, this, [this] { mnuNeuPrüfen_Click(); });
    mnuZurücksetzen = optionen->addAction(QStringLiteral("Status zurücksetzen"));
    mnuZurücksetzen->setObjectName(QStringLiteral("mnuZurücksetzen"));
    // The check mark is an input of the re-check: mnuNeuPrüfen_Click passes it to NeuerStatus for
    // each receipt it checks. It starts checked.
    mnuZurücksetzen->setCheckable(true);
    mnuZurücksetzen->setChecked(true);

    QMenu* hilfe = leiste->addMenu(QStringLiteral("&Hilfe"));
    QAction* anleitung = hilfe->addAction(QStringLiteral("Anleitung"));
    anleitung->setShortcut(QKeySequence(Qt::Key_F1));
    platform::ui::AktionVerbinden(anleitung, this, [] { V::HilfeAnzeigen(); });
    hilfe->addSeparator();
    QAction* info = hilfe->addAction(QStringLiteral("Info..."));
    platform::ui::AktionVerbinden(info, this, [] { V::InfoAnzeigen(); });
}

// Start order: defaults first, then DialogLaden, then the end of the program if no hospital may be
// seen, and only then automatic searches. The defaults stand before DialogLaden so that values set
// during loading are not overwritten by them.
void frmDialog::Form_Load()
{
    // A provisional page size that keeps paging possible until the real one is worked out from the
    // grid height at the end of this method.
    m_jeSeite = 6;
    m_grenze = 15;
    mnuNachrichtengrenze->setText(QStringLiteral("Nachrichtengrenze (15)"));
    sstObjekt->setTab(0);
    V::DialogLaden(*this);
    // Without a hospital to see the program ends.
    if (m_ohneKrankenhaus) {
        V::DialogSchließen();
        return;
    }
    // From here on a click in comKrankenhaus also searches. Setting the flag before DialogLaden
    // would let the filling of the hospital list start searches in the middle of the start.
    m_startFertig = true;
    // Two entries mean "<keine Auswahl>" and exactly one hospital. Without a start parameter that
    // hospital, at index 1, is taken and its receipts are searched at once; with several hospitals
    // or a start parameter the user starts the search.
    if (D::StartParameter.trimmed().isEmpty() && comKrankenhaus->ListCount() == 2) {
        comKrankenhaus->setListIndex(1);
        m_ik = comKrankenhaus->Text().section(QStringLiteral(";"), 0, 0).trimmed();
        comKennung->hide();
        cmdSuchen_Click();
    }
    // Falls back to 16 pixels when the grid reports no height for the row, and the outer max keeps
    // the divisor above 0.
    const int zeilenhöhe = std::max(1, grdNachrichten->rowHeight(1) > 0 ? grdNachrichten->rowHeight(1) : 16);
    // Three lines are taken off the rows that would fit: a grid 328 high with rows of 18 gives 18
    // - 3 = 15 rows a page. A very low grid still gets a page of 1.
    m_jeSeite = std::max(1, grdNachrichten->height() / zeilenhöhe - 3);
    cmdNeu->hide();
}

// DialogEntladen works on a qint16 reference, which cannot be bound to the int of the event, so a
// local value carries the answer across. It starts at 0, meaning no cancel.
void frmDialog::Form_QueryUnload(int& cancel, int)
{
    qint16 abbrechen = 0;
    V::DialogEntladen(abbrechen);
    cancel = abbrechen;
}

// Fills the form's references first and creates the server object last. DialogObjekt has to exist
// before ListeAuswählbarerObjekteÖffnen is called, as that method uses it without a test.
void frmDialog::ObjektDialogStarten()
{
    platform::ui::Hilfe::setHilfeSeiteDialog(QStringLiteral("Dialoge\\Fall Krankenhaus.htm"));
    D::VerweiseLesen = true;
    ObjektReloadReferenzen();
    D::DialogObjekt = D::ServerObjektErzeugen(QStringLiteral("FallKH"));
}

// Splits the start parameter and hands its parts on: the preset goes to the hidden txtVorgabe, the
// hospital key becomes the preselection of the list. An empty preset leaves the box as it is, and
// an empty key selects no hospital.
void frmDialog::ObjektReloadReferenzen()
{
    const QString parameter = D::StartParameter;
    const Startwerte s = StartParameter(parameter);
    if (!s.vorgabe.isEmpty())
        txtVorgabe->setText(s.vorgabe);
    comKrankenhausFüllen(s.ik);
}

// Offers the hospitals the session's rights allow and selects the one with the key ik. The entry
// "<keine Auswahl>" is added first and keeps index 0, so hospitals start at index 1. Finding no
// hospital sets m_ohneKrankenhaus, on which Form_Load ends the program.
void frmDialog::comKrankenhausFüllen(const QString& ik)
{
    comKrankenhaus->Clear();
    comKrankenhaus->AddItem(QStringLiteral("<keine Auswahl>"));
    // Counts hospitals without the "<keine Auswahl>" entry, so 0 really means that nothing may be
    // seen.
    m_krankenhäuser = 0;
    try {
        const QString rechte = text(D::SitzungsEigenschaft(QStringLiteral("BerechtigungMandant")));
        QString bedingung = QStringLiteral("WHERE Nummer > 0");
        if (!platform::automation::MandantenRechtLesen(rechte).alle) {
            QStringList n;
            n << platform::automation::MandantenRechtLesen(rechte).nummernTexte();
            // Rights for the numbers 3 and 7 give "WHERE Nummer IN (3, 7)". Without a number the
            // list becomes (0): the statement stays valid SQL, and it finds none of the positive
            // numbers the unrestricted condition asks for.
            bedingung = QStringLiteral("WHERE Nummer IN (")
                + (n.isEmpty() ? QStringLiteral("0") : n.join(QStringLiteral(", "))) + QLatin1Char(')');
        }
        const auto o = D::ServerObjektErzeugen(QStringLiteral("Krankenhaus"), Variant(true));
        // The field list is an array from 1, and the rows are read the same way below: element 1
        // is the IK, element 2 the name. Changing the order here changes the text of the entries.
        const Variant zeilen = platform::automation::callMethod(o,
            QStringLiteral("RecordSetLesen"),
            {Variant(SafeArray::of({Variant(QStringLiteral("IK")), Variant(QStringLiteral("Name"))}, 1)),
                Variant(bedingung)});
        // 0 is the index of "<keine Auswahl>" and stays when ik is empty or not among the
        // permitted hospitals.
        int gewählt = 0;
        if (zeilen.isArray())
            for (qint32 r = 1; r <= zeilen.asArray().upperBound(); ++r) {
                const Variant z = zeilen.asArray().at(r);
                const QString eintragIK = text(element(z, 1));
                comKrankenhaus->AddItem(eintragIK + QStringLiteral("; ") + text(element(z, 2)));
                // The key is also stored as a number with the entry; toInt gives 0 for a key that
                // is not a number.
                comKrankenhaus->setItemData(comKrankenhaus->NewIndex(), eintragIK.toInt());
                ++m_krankenhäuser;
                if (!ik.isEmpty() && eintragIK == ik)
                    gewählt = comKrankenhaus->NewIndex();
            }
        // Returns before an entry is selected. The flag rather than an exception carries the
        // result, because Form_Load looks at it only after loading has finished.
        if (m_krankenhäuser == 0) {
            Meldung(QStringLiteral("Sie haben keine Berechtigung Krankenhaus-Daten anzusehen!"));
            m_ohneKrankenhaus = true;
            return;
        }
        comKrankenhaus->setListIndex(m_krankenhäuser == 1 && ik.isEmpty() ? 0 : gewählt);
        // The key from the start parameter becomes the current hospital only if it was found in
        // the list, so a key outside the user's rights is not taken over.
        if (gewählt > 0)
            m_ik = ik;
    } catch (const platform::automation::AutomationError& fehler) {
        // m_ohneKrankenhaus stays unset on this path: a failed read is reported but does not count
        // as a missing right, and the start goes on with the entries added so far.
        Meldung(QStringLiteral("Modul:\tFallKH:comKrankenhausFüllen\r\nFehler:\t") + QString::number(fehler.number())
            + QStringLiteral("\r\n\t") + fehler.description());
    }
}

// The restriction that goes with the chosen hospital. It is empty, meaning no restriction, in an
// insurer installation ("KK") and as long as no hospital is stored in m_ik.
QString frmDialog::ObjektVorgabeUnsichtbar()
{
    if (D::KonfigWert(QStringLiteral("NutzerBereich")) == QLatin1String("KK") || m_ik.isEmpty())
        return {};
    return QStringLiteral("IKKH in ") + D::SQLText(m_ik);
}

// Needs the DialogObjekt that ObjektDialogStarten creates. The records are opened in descending
// order of their number.
void frmDialog::ListeAuswählbarerObjekteÖffnen(const QString& sVorgabe)
{
    platform::automation::callMethod(D::DialogObjekt,
        QStringLiteral("OpenRecordSet"),
        {sVorgabe.trimmed().isEmpty() ? Variant::missing() : Variant(QStringLiteral("Nummer = 0")),
            Variant(QStringLiteral("Nummer DESC")),
            Variant(true)});
}

// Yields true only for an explicit yes. The second button is the default, so pressing Enter
// without reading does not confirm the deletion. The kind of institution changes the title alone.
bool frmDialog::ObjektLöschenMeldung()
{
    const bool reha = D::KonfigWert(QStringLiteral("EinrichtungsTyp")) == QLatin1String("KL");
    return Meldung(
               QStringLiteral("Sie haben den Fall zum Löschen ausgewählt.\r\n\nWollen Sie den Fall wirklich löschen?"),
               Knöpfe::JaNein | Knöpfe::Frage | Knöpfe::ZweiterStandard,
               QStringLiteral("Fall-") + (reha ? QStringLiteral("Rehaklinik") : QStringLiteral("Krankenhaus"))
                   + QStringLiteral(" löschen"))
        == Antwort::Ja;
}

// True means that the changes may be thrown away. As with deleting, the default is the second
// button, so a hasty Enter keeps the changes.
bool frmDialog::ObjektNichtSpeichernMeldung()
{
    return Meldung(
               QStringLiteral(
                   "Sie haben den Fall nicht gespeichert.\r\n\nWollen Sie die Änderungen für diesen Fall verwerfen?"),
               Knöpfe::JaNein | Knöpfe::Kritisch | Knöpfe::ZweiterStandard,
               QStringLiteral("Fall-KH pflegen"))
        == Antwort::Ja;
}

void frmDialog::KeinObjektMeldung()
{
    Meldung(QStringLiteral("Sie haben keinen Fall-KH ausgewählt!"));
}

// Loads the object only outside of filling phases; without the test, code that fills the list
// could trigger a load for each change of the selection.
void frmDialog::comKennung_Click()
{
    if (m_bFormLoad)
        V::ObjektLaden();
}

// Hides the shapes and arrows but not the note pictures. Callers that clear the whole strip hide
// those in a loop of their own, as gridInitialisieren and NachrichtenBlättern do.
void frmDialog::markenAusblenden()
{
    for (int i = 0; i < Marken; ++i) {
        shpNachricht[size_t(i)]->hide();
        lblNachrichtRichtung[size_t(i)]->hide();
    }
}

// Puts the form back to its empty state: the period to the last seven days, the note editor to its
// first entry, and list, marks and grid cleared. It serves the menu entry for clearing the fields
// and does not search.
void frmDialog::ObjektInitialisieren()
{
    txtVon->setText(heuteMinus(7));
    txtBis->setText(heuteMinus(0));
    for (int i = 0; i < Marken; ++i) {
        imgNotizNachrichtVorhanden[size_t(i)]->hide();
        imgNotizNachrichtNichtVorhanden[size_t(i)]->hide();
    }
    cmbNachrichtBearbeitungsstatus->Clear();
    for (const char* eintrag : {"0; nicht bearbeitet", "1; zur Wiedervorlage", "2; Nachricht bearbeitet"})
        cmbNachrichtBearbeitungsstatus->AddItem(QString::fromUtf8(eintrag));
    cmbNachrichtBearbeitungsstatus->setListIndex(0);
    txtNachrichtBearbeitungsStatus->setText(QString());
    D::BeschäftigtAnzeigen(true);
    // Held false until the last line so that events fired by the changes below are ignored. An
    // early return added in between would leave the handlers of grid, scroll bar and hospital list
    // dead.
    m_bFormLoad = false;
    // Dropped before the grid is rebuilt. Without list rows NachrichtenBlättern places no marks
    // and a double click finds no message, so neither can refer to rows that are gone.
    m_listenZeilen = Variant();
    markenAusblenden();
    scrNachrichten->setLargeChange(std::max(1, m_jeSeite));
    scrNachrichten->hide();
    m_notizen = Variant();
    frmNotizNachricht->hide();
    lblHinweisNachricht->setCaption(QString());
    // Covers a call before a page size was set. It uses the 16 pixel fallback height: a grid of
    // 328 gives 20 - 3 = 17 rows.
    if (m_jeSeite == 0)
        m_jeSeite = std::max(1, grdNachrichten->height() / 16 - 3);
    gridInitialisieren();
    D::BeschäftigtAnzeigen(false);
    txtFehlerZeile->setText(QString());
    m_bFormLoad = true;
}

// The caption decides what the button does: with "&Verweise lesen" it reloads like a click in
// comKennung, otherwise it runs the current action. Renaming the button therefore changes its
// behaviour. It hides itself afterwards in both cases.
void frmDialog::cmdNeu_Click()
{
    if (cmdNeu->Caption() != QLatin1String("&Verweise lesen"))
        V::AktionAusführen();
    else
        comKennung_Click();
    cmdNeu->hide();
}

void frmDialog::cmdAnzeigen_Click()
{
    if (V::Bearbeitungsmodus == V::Anzeigen)
        grdNachrichten_DblClick();
}

// Clears all marks and sets up the columns anew. Three columns stand before those of
// NachrichtenSpalten, so the shared ones start at index 3; grdNachrichten_DblClick relies on this
// when it reads column 4. The second heading names the other side of the exchange: hospitals for
// an insurer, payers otherwise.
void frmDialog::gridInitialisieren()
{
    markenAusblenden();
    for (int i = 0; i < Marken; ++i) {
        imgNotizNachrichtVorhanden[size_t(i)]->hide();
        imgNotizNachrichtNichtVorhanden[size_t(i)]->hide();
    }
    D::GridInitialisieren(grdNachrichten,
        QStringList {QStringLiteral("Nr."),
            D::KonfigWert(QStringLiteral("NutzerBereich")) == QLatin1String("KK") ? QStringLiteral("Krankenhaus")
                                                                                  : QStringLiteral("Kostenträger"),
            QStringLiteral("angelegt/verändert")}
            + listenvorlage::NachrichtenSpalten(),
        1);
}

// Both buttons empty the search fields listed here and set the number comparison back to
// "enthält"; index 1 then fills the period with today and the seven days before. No search is
// started, so the list keeps showing the last result.
void frmDialog::cmdSelektionLöschen_Click(int index)
{
    txtVorgabe->setText(QString());
    txtSucheDOKIDVon->setText(QString());
    txtSucheDOKIDBis->setText(QString());
    txtVon->setText(QString());
    txtBis->setText(QString());
    lblAufnahmeNummerEnthält->setCaption(QStringLiteral("enthält"));
    if (index == 1) {
        txtVon->setText(heuteMinus(7));
        txtBis->setText(heuteMinus(0));
    }
}

// The common entry of the button, the Enter keys, the pasted list and the automatic start. The
// preset is dropped first because it belongs to the start parameter and not to a search the user
// asks for.
void frmDialog::cmdSuchen_Click()
{
    txtVorgabe->setText(QString());
    QuittungenSuchen();
}

// Runs a search in three steps: build the condition from the MELD variants plus the pasted list or
// the search fields, read the matching rows into m_quittungen, and have ÜbersichtSchreiben show
// them. m_quittungen is also the list the re-check works through.
void frmDialog::QuittungenSuchen()
{
    txtNachrichtenNummern->setText(QString());
    try {
        const auto nachricht = D::ServerObjektErzeugen(QStringLiteral("Nachricht"));
        QList<qint32> varianten;
        const Variant typ = T::NachrichtenTypHolen(Variant(QStringLiteral("§301 Abs 1 SGB V.MELD")));
        const Variant liste = element(typ, 7);
        // Variants are read from index 1 even when the array starts at 0, so bounds 0 to 3 give
        // the elements 1, 2 and 3. If the type has no array here, TypBedingung gets an empty list.
        if (liste.isArray())
            for (qint32 k = std::max(1, liste.asArray().lowerBound()); k <= liste.asArray().upperBound(); ++k)
                varianten << zahlVon(liste.asArray().at(k));
        const QString typBedingung = TypBedingung(varianten);
        // The open frame is the switch between the two kinds of search. isHidden looks at the
        // frame's own state, whereas isVisible would also be false while the window itself is not
        // shown, as can happen during the start.
        if (!frmListe->isHidden()) {
            m_bedingung = ListenBedingung(txtListe->Text(), typBedingung);
        } else {
            Suchfelder f;
            f.von = txtVon->Text();
            f.bis = txtBis->Text();
            f.aufnahme = txtVorgabeFallNummer->Text();
            f.gleich = lblAufnahmeNummerEnthält->Caption() == QLatin1String("gleich");
            f.dokumentVon = txtSucheDOKIDVon->Text();
            f.dokumentBis = txtSucheDOKIDBis->Text();
            f.krankenhaus = comKrankenhaus->Text();
            m_bedingung = FelderBedingung(f, typBedingung);
            // The two document IDs are written back from f, so the boxes show what FelderBedingung
            // left there after building the condition.
            txtSucheDOKIDVon->setText(f.dokumentVon);
            txtSucheDOKIDBis->setText(f.dokumentBis);
        }
        const Variant felder(SafeArray::of({Variant(QStringLiteral("Nummer")),
                                               Variant(QStringLiteral("NachrichtStatus")),
                                               Variant(QStringLiteral("HnweisText")),
                                               Variant(QStringLiteral("BearbeitungsStatus"))},
            1));
        const Variant zeilen = platform::automation::callMethod(
            nachricht, QStringLiteral("RecordSetLesen"), {felder, Variant(m_bedingung)});
        // Emptied only after the read has succeeded. When the server call fails, the rows of the
        // previous search remain, matching the grid that is still on screen.
        m_quittungen.clear();
        if (zeilen.isArray())
            for (qint32 r = 1; r <= zeilen.asArray().upperBound(); ++r)
                m_quittungen << zeilen.asArray().at(r);
    } catch (const platform::automation::AutomationError& fehler) {
        Meldung(
            QStringLiteral("Die Quittungen konnten nicht gesucht werden: ") + fehler.description(), Knöpfe::Kritisch);
        // Leaves before the grid is touched, so a failed search does not clear the displayed list.
        return;
    }
    // Keeps the grid's events quiet while its rows are replaced. The flag is set again after the
    // call, which also covers the case that ÜbersichtSchreiben ended in its error branch.
    m_bFormLoad = false;
    ÜbersichtSchreiben();
    m_bFormLoad = true;
    // Done after the flag is back on true, so that RowColChange is not ignored and the note line
    // shows the text of the first row. Row 0 is the heading.
    if (grdNachrichten->Rows() > 1)
        grdNachrichten->setRow(1);
}

// Turns m_quittungen into the visible list: it collects numbers and notes, has the framework fill
// the grid, numbers the rows and places the marks. schritt records how far it got and appears in
// the error message, so it has to be raised with each new stage.
void frmDialog::ÜbersichtSchreiben()
{
    int schritt = 1;
    // Blocks clicks while rows and m_listenZeilen may not match. Both the normal end and the error
    // branch enable the grid again; a new way out would have to do so too.
    grdNachrichten->setEnabled(false);
    try {
        m_listenZeilen = Variant();
        scrNachrichten->setValue(scrNachrichten->Min());
        gridInitialisieren();
        N::NachrichtenListeEinrichten(grdNachrichten, 1);
        markenAusblenden();
        D::BeschäftigtAnzeigen(true);
        schritt = 2;
        QStringList nummern;
        // Runs from 0 to the number of receipts, with a null in element 0. Three receipts thus
        // take the places 1 to 3, and a grid row can be used directly as an index without
        // subtracting the heading.
        SafeArray notizen(0, qint32(m_quittungen.size()));
        notizen(0) = Variant::null();
        std::vector<Variant> liste;
        for (qsizetype i = 0; i < m_quittungen.size(); ++i) {
            const Variant& z = m_quittungen[i];
            nummern << QString::number(zahlVon(element(z, 1)));
            // [placeholder, note text, processing status] as the note texts read it.
            notizen(qint32(i + 1))
                = Variant(SafeArray::of({Variant::null(), element(z, 4), element(z, 3), Variant(0)}));
            liste.emplace_back(zahlVon(element(z, 1)));
        }
        m_notizen = Variant(std::move(notizen));
        // Gives for example "(12, 15, 18)", ready to be copied into an IN condition. Without
        // receipts the text is "()".
        txtNachrichtenNummern->setText(QLatin1Char('(') + nummern.join(QStringLiteral(", ")) + QLatin1Char(')'));
        schritt = 3;
        // With nothing found the filling is skipped and m_listenZeilen stays empty, which
        // NachrichtenBlättern reads as zero rows.
        if (!liste.empty()) {
            N::ListenFüllung f;
            f.beschäftigt = false;
            m_listenZeilen
                = N::NachrichtenListeFüllen(grdNachrichten, Variant(SafeArray::of(std::move(liste), 1)), false, 0, f);
        }
        schritt = 4;
        // Numbers the rows from 1 and leaves the heading alone. The number equals the index into
        // m_listenZeilen and m_notizen, so it is a place in this result and not the number of the
        // message.
        for (int i = 1; i < grdNachrichten->Rows(); ++i)
            grdNachrichten->setTextMatrix(i, 0, QString::number(i));
        // The running number is also put into element 0 of each stored row. Entries that are not
        // arrays are passed over, since they have no element to write to.
        if (m_listenZeilen.isArray())
            for (qint32 i = 1; i <= m_listenZeilen.asArray().upperBound(); ++i)
                if (m_listenZeilen.asArray().at(i).isArray())
                    m_listenZeilen.array()(i).array()(0) = Variant(QStringLiteral("Nr: ") + QString::number(i));
        D::BeschäftigtAnzeigen(false);
        prgFortschritt->setValue(prgFortschritt->Max());
        // Keeps one empty row under the heading when nothing was found. It has no counterpart in
        // m_listenZeilen, which is why the double click tests the row against the list and not
        // against the grid.
        if (grdNachrichten->Rows() < 2)
            grdNachrichten->setRows(2);
        m_bFormLoad = true;
        if (grdNachrichten->Rows() > 1)
            grdNachrichten->setTopRow(1);
        grdNachrichten->setEnabled(true);
        // Comes last because the marks are placed by the rows' positions, which are final only
        // once the grid is filled and scrolled to the top.
        NachrichtenBlättern(1);
    } catch (const platform::automation::AutomationError& fehler) {
        grdNachrichten->setEnabled(true);
        D::BeschäftigtAnzeigen(false);
        Meldung(QStringLiteral("Modul:\tFallKH:ÜbersichtSchreiben") + QString::number(schritt)
            + QStringLiteral("\r\nFehler:\t") + QString::number(fehler.number()) + QStringLiteral("\r\n\t")
            + fehler.description());
    }
}

// Brings row oben to the top and places the marks beside the visible rows. It runs after each
// filling and at each move of the scroll bar. All marks are hidden first, so lines without a
// message stay empty.
void frmDialog::NachrichtenBlättern(int oben)
{
    const qint32 n = m_listenZeilen.isArray() ? m_listenZeilen.asArray().upperBound() : 0;
    markenAusblenden();
    for (int i = 0; i < Marken; ++i) {
        imgNotizNachrichtVorhanden[size_t(i)]->hide();
        imgNotizNachrichtNichtVorhanden[size_t(i)]->hide();
    }
    if (n < 1)
        return;
    // The page is limited to Marken because the arrays of shapes, arrows and pictures hold no
    // more; a taller grid would otherwise index past their end.
    const int seite = std::min<int>(m_jeSeite, Marken);
    scrNachrichten->setVisible(n > seite);
    // The last position is the one where the final page is full: 40 messages with 15 a page give a
    // maximum of 26, and rows 26 to 40 are shown there.
    if (n > seite) {
        // Range and value changes would fire Change, whose handler calls this method again. The
        // blocker prevents that loop until the end of this block.
        QSignalBlocker still(scrNachrichten);
        scrNachrichten->setMin(1);
        scrNachrichten->setMax(n - seite + 1);
        scrNachrichten->setValue(std::clamp(oben, 1, int(n - seite + 1)));
    }
    // A second limit is needed because the one above applies to the bar alone, and a list that
    // fits on one page skips that block.
    oben = std::clamp(oben, 1, int(n));
    if (grdNachrichten->TopRow() != oben)
        grdNachrichten->setTopRow(oben);
    // Row positions are given relative to the grid's viewport, while the marks are children of the
    // tab page. Adding both offsets converts one into the other.
    const int kopf = grdNachrichten->viewport()->y() + grdNachrichten->y();
    for (int i = 0; i < seite && oben + i <= n; ++i) {
        const qint32 r = oben + i;
        const Variant satz = m_listenZeilen.asArray().at(r);
        // Row numbers here include the heading, but the table's own row functions do not. With one
        // fixed row, message 1 is table row 0. Half the row height is added to get the centre of
        // the row.
        const int mitte = kopf + grdNachrichten->rowViewportPosition(int(r) - grdNachrichten->FixedRows())
            + grdNachrichten->rowHeight(int(r) - grdNachrichten->FixedRows()) / 2;
        // Rows below the lower edge get no marks. Positions grow with i, so the loop can end at
        // the first one outside.
        if (mitte > grdNachrichten->y() + grdNachrichten->height())
            break;
        Shape* s = shpNachricht[size_t(i)];
        Label* l = lblNachrichtRichtung[size_t(i)];
        // Mark and arrow have different heights, so each is centred by its own: a shape 10 high at
        // centre 100 is moved to y 95.
        s->move(s->x(), mitte - s->height() / 2);
        l->move(l->x(), mitte - l->height() / 2);
        s->setFillColor(zahlVon(element(satz, 16)));
        QString pfeil = text(element(satz, 15));
        if (!text(element(satz, 18)).isEmpty())
            l->setForeColor(zahlVon(element(satz, 18)));
        // Set back for each row because the shapes are reused: without this, a thick border from
        // an earlier page would stay on a row that has no reason for it.
        s->setBorderWidth(1);
        // The length is tested first, since a row may end before element 19. A positive number in
        // its part 2 gives a thick border and a leading exclamation mark, so "-->" becomes "!-->".
        if (satz.isArray() && satz.asArray().upperBound() >= 19 && zahlVon(element(element(satz, 19), 2)) > 0) {
            s->setBorderWidth(2);
            pfeil = QLatin1Char('!') + pfeil;
        }
        l->setCaption(pfeil);
        s->show();
        l->show();
        const bool notiz = zahlVon(element(element(m_notizen, r), 2)) != 0;
        // Exactly one of the two pictures is shown, as they lie on the same spot and both were
        // hidden at the start.
        Image* bild = notiz ? imgNotizNachrichtVorhanden[size_t(i)] : imgNotizNachrichtNichtVorhanden[size_t(i)];
        bild->move(bild->x(), mitte - bild->height() / 2);
        bild->show();
    }
}

// Ignored while the list is being filled, when row and notes may not belong together. simplified
// turns line breaks and runs of blanks into single blanks, because the target is a one-line box.
void frmDialog::grdNachrichten_RowColChange()
{
    if (!m_bFormLoad)
        return;
    const int r = grdNachrichten->Row();
    txtFehlerZeile->setText(N::BearbeitungsHinweisText(element(m_notizen, r)).simplified());
}

// Opens the message of the current row in its own dialog. The heading, the empty row of an empty
// result and rows without a positive message number are passed over silently.
void frmDialog::grdNachrichten_DblClick()
{
    const int r = grdNachrichten->Row();
    const qint32 n = m_listenZeilen.isArray() ? m_listenZeilen.asArray().upperBound() : 0;
    if (r < 1 || r > n)
        return;
    const qint32 nummer = zahlVon(element(m_listenZeilen.asArray().at(r), 17));
    if (nummer <= 0)
        return;
    try {
        // The dialog is named by the part of column 4 before "; ", and the message goes along both
        // as a number and as text: number 4711 gives "-P:-N4711". A change of the column order
        // would open the wrong dialog.
        D::DialogAufrufen(grdNachrichten->TextMatrix(r, 4).section(QStringLiteral("; "), 0, 0),
            nummer,
            QStringLiteral("-P:-N") + QString::number(nummer));
    } catch (const platform::automation::AutomationError& fehler) {
        Meldung(QStringLiteral("Nachricht öffnen: ") + fehler.description(), Knöpfe::Kritisch);
    }
}

// Checks again every receipt of the last search, not just the selected row, and writes the new
// status. A receipt is read, checked, written and closed before the next is opened, so an error
// costs one receipt and not the run. The summary is shown and also returned to the caller.
QString frmDialog::mnuNeuPrüfen_Click()
{
    Zähler z;
    const qint32 n = qint32(m_quittungen.size());
    // Done and total in the form of the counters: the third of 20 receipts gives "3(20)". The
    // total is fixed at the start of the run.
    const auto zählerText
        = [n](qint32 k) { return QString::number(k) + QLatin1Char('(') + QString::number(n) + QLatin1Char(')'); };
    lblGes->setCaption(QStringLiteral("0(0)"));
    lblOK->setCaption(QStringLiteral("0(0)"));
    lblFehler->setCaption(QStringLiteral("0(0)"));
    prgFehler->setValue(prgFehler->Min());
    prgOK->setValue(prgOK->Min());
    frmPrüfung->show();
    frmPrüfung->raise();
    D::BeschäftigtAnzeigen(true);
    platform::automation::ObjectRef o;
    try {
        o = D::ServerObjektErzeugen(QStringLiteral("Nachricht"));
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Nachrichtenobjekt erzeugen"));
        // Without the server object the loop is skipped, but the run still ends with a summary, in
        // which this failure counts as one structural error.
        z.strukturfehler = 1;
    }
    if (o && n >= 1) {
        prgPrüfungFortschritt->setMin(0);
        prgPrüfungFortschritt->setMax(n + 1);
        for (QLabel* l : {static_cast<QLabel*>(lblGes), static_cast<QLabel*>(lblOK), static_cast<QLabel*>(lblFehler)})
            l->setText(zählerText(0));
        for (qint32 j = 1; j <= n; ++j) {
            prgPrüfungFortschritt->setValue(j);
            prgOK->setMin(1);
            prgOK->setMax(n + 1);
            prgFehler->setMin(1);
            prgFehler->setMax(n + 1);
            lblGes->setCaption(zählerText(j));
            // The loop counts from 1 for the display and the bars, the list from 0, hence j - 1.
            const qint32 nummer = zahlVon(element(m_quittungen[j - 1], 1));
            try {
                platform::automation::callMethod(
                    o, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Nummer = ") + D::SQLZahl(nummer))});
                platform::automation::Args lesen;
                // Builds one named argument per field, passed by reference, so that NachrichtLesen
                // can hand the values back in the same objects.
                for (const char* f : Felder)
                    lesen.name(QString::fromUtf8(f), Variant(), true);
                // The number goes into the first argument, so "Nummer" has to stay the first entry
                // of Felder.
                lesen.named.front().value = Variant(nummer);
                platform::automation::invoke(
                    o, QStringLiteral("NachrichtLesen"), platform::automation::InvokeKind::Method, lesen);
                // Collects the returned values by name, which makes the code below independent of
                // the order of the fields after the first.
                QHash<QString, Variant> w;
                for (const auto& a : lesen.named)
                    w.insert(a.name, a.value);
                // Only receipts with "KH" as both origin and recipient are checked. Others count
                // as ignored; they are not opened for editing and keep their status.
                if (text(w.value(QStringLiteral("Herkunft"))) != QLatin1String("KH")
                    || text(w.value(QStringLiteral("Empfänger"))) != QLatin1String("KH")) {
                    ++z.ignoriert;
                } else {
                    platform::automation::callMethod(o, QStringLiteral("Edit"));
                    // The pre-check gets an empty error list, so that what it hands back are the
                    // errors it found, not the ones the receipt had before.
                    platform::automation::Args prüfung {
                        Kopfliste(w), w.value(QStringLiteral("Segmente")), Variant(), Variant(true)};
                    // All four arguments are passed by reference. The one at index 2, handed in
                    // empty, is read back after the call.
                    for (size_t k = 0; k < 4; ++k)
                        prüfung.markByRef(k);
                    platform::automation::invoke(
                        o, QStringLiteral("Vorprüfung"), platform::automation::InvokeKind::Method, prüfung);
                    const Variant& fehler = prüfung.positional[2];
                    // A receipt the pre-check finds errors in is faulty, not ok.
                    const bool fehlerhaft = fehler.isArray() && fehler.asArray().upperBound() >= 1;
                    // The new status follows from the old one, the check mark in the options menu
                    // and the result of the check. Receipts with and without errors are both
                    // written back.
                    const QString status = NeuerStatus(
                        text(w.value(QStringLiteral("NachrichtStatus"))), mnuZurücksetzen->isChecked(), fehlerhaft);
                    // Names just the two fields to be changed, the time of this run and the
                    // status; the write happens between Edit and Update.
                    platform::automation::Args schreiben;
                    schreiben.name(QStringLiteral("NachrichtDatum"),
                        Variant::date(platform::automation::toOADate(QDateTime::currentDateTime())));
                    schreiben.name(QStringLiteral("NachrichtStatus"), Variant(status));
                    platform::automation::invoke(
                        o, QStringLiteral("NachrichtSchreiben"), platform::automation::InvokeKind::Method, schreiben);
                    platform::automation::callMethod(o, QStringLiteral("Update"));
                    // The counters rise only after Update has succeeded, so a receipt whose
                    // writing fails is counted as a structural error and not also as ok or faulty.
                    if (fehlerhaft) {
                        ++z.fehlerhaft;
                        prgFehler->setValue(std::min(prgFehler->Max(), z.fehlerhaft + 1));
                        lblFehler->setCaption(zählerText(z.fehlerhaft));
                    } else {
                        ++z.ok;
                        // The bars run from 1 to n + 1, so the count is shifted by one: with 5
                        // receipts and 2 of them ok the value is 3 in a range of 1 to 6. min keeps
                        // it inside the range.
                        prgOK->setValue(std::min(prgOK->Max(), z.ok + 1));
                        lblOK->setCaption(zählerText(z.ok));
                    }
                }
            } catch (const platform::automation::AutomationError& fehler) {
                // Nothing of this receipt is written; the run goes on with the next one.
                framework::dialog::VerbindungsverlustMelden(fehler, QStringLiteral("Quittung schreiben"));
                ++z.strukturfehler;
                // Discarding can fail too, for instance because the first error came before Edit.
                // That second error is logged without a message, so it neither stops the run nor
                // hides the first one.
                try {
                    platform::automation::callMethod(o, QStringLiteral("CancelUpdate"));
                } catch (const platform::automation::AutomationError& verwerfFehler) {
                    framework::dialog::FehlerProtokollieren(verwerfFehler, QStringLiteral("Quittung verwerfen"));
                }
            }
            // Counts each receipt once, whether it was checked, ignored or ended in an error.
            ++z.bearbeitet;
            // Outside the inner try so that it runs on success and failure alike; the next receipt
            // opens its own record set on the same object. A failed close is only logged.
            try {
                platform::automation::callMethod(o, QStringLiteral("CloseRecordSet"));
            } catch (const platform::automation::AutomationError& fehler) {
                framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("Quittungen schließen"));
            }
        }
    }
    frmPrüfung->hide();
    D::BeschäftigtAnzeigen(false);
    const QString t = Zusammenfassung(z);
    Meldung(t, Knöpfe::NurOK);
    return t;
}

// The setting to be stored, read back by setAppIni. Both must agree on the layout.
Variant frmDialog::AppIni() const
{
    // (name, limit) from 0: element 1, which the restore reads, is the limit.
    return Variant(SafeArray::of({Variant(QStringLiteral("Quittungsanzeige")), Variant(m_grenze)}));
}

// Takes over a stored limit. A value that is no array or has no element 1 is ignored and the
// present limit stays, so a first start without stored settings keeps the 15 of Form_Load.
void frmDialog::setAppIni(const Variant& wert)
{
    try {
        if (!wert.isArray() || wert.asArray().upperBound() < 1)
            return;
        qint32 n = zahlVon(framework::base::kalVORITesKonvertierung::ZahlAusText(text(element(wert, 1))));
        // Zero and negative limits fall back to 15. A stored "20" gives 20 and the menu text
        // "Nachrichtengrenze (20)".
        if (n <= 0)
            n = 15;
        m_grenze = n;
        mnuNachrichtengrenze->setText(QStringLiteral("Nachrichtengrenze (") + QString::number(n) + QLatin1Char(')'));
    } catch (const platform::automation::AutomationError& fehler) {
        // The conversion fails before m_grenze is assigned, so the previous limit stays in force.
        // The user is told in the status bar rather than by a message box that would interrupt the
        // start.
        framework::dialog::UmwandlungMisslungen(fehler, QStringLiteral("Nachrichtengrenze lesen"));
        StatusBar->Panels(1)->setText(QStringLiteral("Benutzer-Einstellungen konnten nicht geladen werden!"));
    }
}

} // namespace quittung
