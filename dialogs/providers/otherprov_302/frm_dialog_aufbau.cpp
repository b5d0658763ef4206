// SPDX-License-Identifier: GPL-3.0-or-later
// The workbench's controls: built and placed, widened to the form's width, and its menus.
#include "dialogs/providers/otherprov_302/frm_dialog.h"
#include "dialogs/providers/otherprov_302/frm_dialog_p.h"
#include "dialogs/providers/otherprov_302/start_vorab.h"
#include "dialogs/providers/otherprov_302/steuerelement_neu.h"
#include "dialogs/shared/list_template/listen_werte.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/anmeldung_vorziehen.h"
#include "framework/dialog/beschaeftigt.h"
#include "framework/dialog/dialog_aufrufen.h"
#include "framework/dialog/dialog_start.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/nachricht_status.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sitzungs_werte.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/struktur_tabellen.h"
#include "framework/message/nachricht_neu_pruefen.h"
#include "framework/messagelist/nachrichten_aktionen.h"
#include "framework/messagelist/nachrichten_auftraege.h"
#include "framework/messagelist/nachrichten_liste.h"
#include "framework/messagelist/nachrichten_partner.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/mandanten_recht.h"
#include "platform/automation/oa_date.h"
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
#include "platform/ui/maus_filter.h"
#include "platform/ui/option_button.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/shape.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/text_box.h"
#include "platform/ui/toolbar.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScrollBar>

namespace otherprov302
{

namespace V = framework::dialog::kalVORITesVorgabe;
namespace N = framework::messagelist::kalVORITesDialogNachrichten;
using namespace platform::ui;

namespace
{

/// Hands a widget's events to a function, which never consumes them.
class Ereignisse final : public QObject
{
public:
    // The filter is a child of the widget it watches, so Qt deletes it together with that widget.
    // This is why it can be created with a bare new and never stored.
    Ereignisse(QWidget* ziel, std::function<void(QEvent*)> tun)
        : QObject(ziel)
        , m_tun(std::move(tun))
    {
        ziel->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        // The function runs before the widget handles the event. Returning false then lets the
        // event go on, so clicks and scrolling in the widget keep working.
        m_tun(e);
        return false;
    }

private:
    std::function<void(QEvent*)> m_tun;
};

} // namespace

// Builds the form in fixed coordinates for a width of 1180 pixels. The order matters in places: a
// parent comes before its children, signals are connected after start values where a handler would
// touch controls not yet built, and verbreitern and anordnen come last because they work on the
// finished controls.
void frmDialog::aufbauen()
{
    setWindowTitle(S("Abrechnung Leistungserbringer §302 im Tessaro Server"));
    // The client and cost unit boxes hold an installation's longest 'IK; name' in the frame's bold
    // type (about 425 pixels); the search fields right of them stand 120 pixels further right, the
    // buttons at the frame's end and the paper DAV box below 200, the window as much wider.
    setFixedSize(FormBreite, 784);
    // In Qt, changing a window flag hides a window that is already visible, so this belongs to the
    // build and not to a later step.
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    auto* mitte = new QWidget(this);
    mitte->setObjectName(QStringLiteral("centralwidget"));
    setCentralWidget(mitte);
    ToolObjekt = neu<Toolbar>(mitte, "ToolObjekt", 0, 0, 1180, 28);
    ToolObjekt->setButtons({S("Anlegen|0||Abrechnung anlegen|"),
        S("Anzeigen|0||Abrechnung anzeigen|"),
        S("Ändern|0||Abrechnung ändern|"),
        S("Löschen|0||Abrechnung löschen|"),
        S("|3|||"),
        S("Drucken|0||Drucken|"),
        S("Export|0||Export|"),
        S("|3|||"),
        S("Radieren|0||Felder löschen|"),
        S("Rückgängig|0||Änderungen verwerfen|"),
        S("|3|||"),
        S("Prüfen|0||Prüfen|"),
        S("|3|||"),
        S("Hilfe|0||Hilfe aufrufen|")});
    // The toolbar stays hidden; the procedure frame starts at y = 4 and uses the same space.
    ToolObjekt->hide();

    // Procedures.
    auto* fraGesetz = neu<Frame>(mitte, "fraGesetz", 4, 4, 1172, 44);
    fraGesetz->setCaption(QStringLiteral("Gesetzesbereich"));
    // The index of a procedure gives both its place in optGesetz and its position: index 0 stands
    // at x = 12, index 3 at 12 + 3 * 90 = 282. Two procedures with the same index would overwrite
    // each other, and each index must lie within the array.
    for (const Verfahren& v : AlleVerfahren()) {
        auto* o = neu<OptionButton>(fraGesetz, "optGesetz", 12 + v.index * 90, 18, 84, 20);
        o->setCaption(v.knopf);
        optGesetz[std::size_t(v.index)] = o;
        // The index is captured by value, because v no longer exists when the button is clicked.
        connect(o, &OptionButton::Click, this, [this, i = v.index] { optGesetz_Click(i); });
    }

    // Facility, provider and search fields.
    fraObjekt = neu<Frame>(mitte, "fraObjekt", 4, 52, 1172, 190);
    fraObjekt->setCaption(QStringLiteral("Suche"));
    beschriftung(fraObjekt, QStringLiteral("Einrichtung"), 10, 24, 130);
    comKennung = neu<ComboBox>(fraObjekt, "comKennung", 144, 22, 430, 22);
    comKennung->setStyle(2);
    // The facilities read in descending IK order are listed by their text, IK first.
    comKennung->setSorted(true);
    connect(comKennung, &ComboBox::Click, this, [this] { comKennung_Click(); });
    txtVorgabe = neu<TextBox>(fraObjekt, "txtVorgabe", 0, 0, 10, 10);
    txtVorgabe->hide();
    txtVorgabe->setEnabled(false);
    // The hidden field only keeps the framework's contract: its keys go to the quick search.
    connect(txtVorgabe, &TextBox::KeyPress, this, [](int& taste) {
        // The key goes through a qint16 copy that is written back afterwards, so a change the
        // quick search makes to it reaches the text box.
        qint16 t = qint16(taste);
        V::SchnellsucheAusführen(
            t, Variant(SafeArray::of({Variant(QStringLiteral("Ik")), Variant(QStringLiteral("Name"))})));
        taste = t;
    });
    fraLeistungserbringer = neu<Frame>(fraObjekt, "fraLeistungserbringer", 580, 10, 584, 44);
    fraLeistungserbringer->setCaption(QStringLiteral("Auswahl aus 0 Treffern"));
    comLeistungserbringer = neu<ComboBox>(fraLeistungserbringer, "comLeistungserbringer", 8, 16, 568, 22);
    comLeistungserbringer->setStyle(2);
    connect(comLeistungserbringer, &ComboBox::Click, this, [this] { comLeistungserbringer_Click(); });

    // Find-next in the facility and provider lists: Enter remembers the text, Ctrl+W goes on.
    lblWeitersuchenKennung = neu<Label>(fraObjekt, "lblWeitersuchenKennung", 144, 44, 200, 16);
    lblWeitersuchenLeistungserbringer
        = neu<Label>(fraLeistungserbringer, "lblWeitersuchenLeistungserbringer", 380, 0, 196, 16);
    for (Label* l : {lblWeitersuchenKennung, lblWeitersuchenLeistungserbringer}) {
        l->setCaption(QStringLiteral("Weitersuchen mit Ctrl W"));
        l->hide();
    }
    // suchTaste judges the key and keeps the search text in the member handed to it; only when it
    // returns true does the search go on. The facility, provider and cost unit lists each have a
    // member of their own, so searching in one does not change the text remembered for another.
    connect(comKennung, &ComboBox::KeyPress, this, [this](int& taste) {
        if (suchTaste(taste, comKennung, m_kennungSuchText))
            KennungWeitersuchen(m_kennungSuchText);
    });
    connect(comLeistungserbringer, &ComboBox::KeyPress, this, [this](int& taste) {
        if (suchTaste(taste, comLeistungserbringer, m_leSuchText))
            LeistungserbringerWeitersuchen(m_leSuchText);
    });
    // c is captured by value, so each handler keeps its own combo box after the loop has ended.
    for (ComboBox* c : {comKennung, comLeistungserbringer})
        connect(c, &ComboBox::Change, this, [this, c] { IKGetippt(c); });

    beschriftung(fraObjekt, S("Kostenträger"), 10, 62, 130);
    cmbKostenträger = neu<ComboBox>(fraObjekt, "cmbKostenträger", 144, 60, 430, 22);
    cmbKostenträger->setStyle(2);
    connect(cmbKostenträger, &ComboBox::KeyPress, this, [this](int& taste) {
        if (suchTaste(taste, cmbKostenträger, m_kasseSuchText))
            EintragWeitersuchen(cmbKostenträger, m_kasseSuchText);
    });
    connect(cmbKostenträger, &ComboBox::Change, this, [this] { IKGetippt(cmbKostenträger); });
    beschriftung(fraObjekt, QStringLiteral("Vorsystem"), 590, 62, 120);
    cmbVorsystem = neu<ComboBox>(fraObjekt, "cmbVorsystem", 716, 60, 252, 22);
    cmbVorsystem->setStyle(2);

    beschriftung(fraObjekt, QStringLiteral("Rechnungsnummer"), 10, 92, 130);
    lblAufnahmeNummerEnthält = neu<Label>(fraObjekt, "lblAufnahmeNummerEnthält", 144, 92, 64, 18);
    lblAufnahmeNummerEnthält->setCaption(ModusText(m_modus));
    // This bold font is used again for the routing mark and the history mark further down.
    QFont fett = font();
    fett.setBold(true);
    lblAufnahmeNummerEnthält->setFont(fett);
    // Each click moves on to the next mode. The second number field is shown only for the from-to
    // mode. On leaving that mode its text is cleared, so that no upper bound remains in a field
    // the user can no longer see.
    connect(lblAufnahmeNummerEnthält, &Label::Click, this, [this] {
        m_modus = NächsterModus(m_modus);
        lblAufnahmeNummerEnthält->setCaption(ModusText(m_modus));
        const bool bereich = m_modus == NummernModus::VonBis;
        if (!bereich)
            txtRechnungsNummerSuchenBis->setText(QString());
        txtRechnungsNummerSuchenBis->setVisible(bereich);
    });
    txtRechnungsNummerSuchen = neu<TextBox>(fraObjekt, "txtRechnungsNummerSuchen", 212, 90, 118, 22);
    txtRechnungsNummerSuchen->setMaxLength(20);
    txtRechnungsNummerSuchenBis = neu<TextBox>(fraObjekt, "txtRechnungsNummerSuchenBis", 336, 90, 118, 22);
    txtRechnungsNummerSuchenBis->setMaxLength(20);
    txtRechnungsNummerSuchenBis->hide();
    // Typing in the second field can also change the mode. ModusNachBisÄnderung decides from the
    // present mode and both texts, and the label follows, so label and m_modus stay in step.
    connect(txtRechnungsNummerSuchenBis, &TextBox::Change, this, [this] {
        m_modus = ModusNachBisÄnderung(m_modus, txtRechnungsNummerSuchen->Text(), txtRechnungsNummerSuchenBis->Text());
        lblAufnahmeNummerEnthält->setCaption(ModusText(m_modus));
    });
    beschriftung(fraObjekt, QStringLiteral("Rechnungsdatum"), 590, 92, 120);
    txtAbrechnungVon = neu<TextBox>(fraObjekt, "txtAbrechnungVon", 716, 90, 100, 22);
    beschriftung(fraObjekt, QStringLiteral("bis"), 822, 92, 24);
    txtAbrechnungBis = neu<TextBox>(fraObjekt, "txtAbrechnungBis", 848, 90, 100, 22);

    cmdErweiterteSuche = neu<CommandButton>(fraObjekt, "cmdErweiterteSuche", 1140, 90, 24, 22);
    cmdErweiterteSuche->setCaption(QStringLiteral("+"));
    beschriftung(fraObjekt, QStringLiteral("Name, Vorname"), 10, 128, 130);
    txtName = neu<TextBox>(fraObjekt, "txtName", 144, 126, 152, 22);
    txtVorname = neu<TextBox>(fraObjekt, "txtVorname", 302, 126, 152, 22);
    beschriftung(fraObjekt, QStringLiteral("Dateiname"), 590, 128, 120);
    txtDateiname = neu<TextBox>(fraObjekt, "txtDateiname", 716, 126, 312, 22);
    beschriftung(fraObjekt, QStringLiteral("RefNr / TransferNr"), 10, 158, 130);
    txtRefNr = neu<TextBox>(fraObjekt, "txtRefNr", 144, 156, 80, 22);
    txtRefNr->setMaxLength(5);
    txtTransfernummer = neu<TextBox>(fraObjekt, "txtTransfernummer", 230, 156, 80, 22);
    txtTransfernummer->setMaxLength(5);
    connect(cmdErweiterteSuche, &CommandButton::Click, this, [this] {
        m_erweitert = !m_erweitert;
        // The fields are hidden as well as cut off by the smaller frame, because a field that is
        // only cut off could still be reached with the Tab key. Their captions take no input and
        // are simply left to the clipping.
        for (QWidget* w :
            std::initializer_list<QWidget*> {txtName, txtVorname, txtDateiname, txtRefNr, txtTransfernummer})
            w->setVisible(m_erweitert);
        // The lower rows start at y = 126, so a height of 120 cuts them off whole.
        fraObjekt->resize(fraObjekt->width(), m_erweitert ? 190 : 120);
        // Must follow the resize, since anordnen derives the positions below from the height of
        // this frame. Closing the extended search moves the message frame from 52 + 190 + 4 = 246
        // up to 52 + 120 + 4 = 176.
        anordnen();
    });
    // "D": back to the start state of the form.
    cmdDefault = neu<CommandButton>(fraObjekt, "cmdDefault", 1116, 60, 24, 22);
    cmdDefault->setCaption(QStringLiteral("D"));
    connect(cmdDefault, &CommandButton::Click, this, [this] { cmdDefault_Click(); });
    cmdNachrichtAktualisieren = neu<CommandButton>(fraObjekt, "cmdNachrichtAktualisieren", 1036, 88, 100, 26);
    cmdNachrichtAktualisieren->setCaption(QStringLiteral("&Suchen"));
    connect(cmdNachrichtAktualisieren, &CommandButton::Click, this, [this] { cmdNachrichtAktualisieren_Click(); });
    for (TextBox* t : {txtRechnungsNummerSuchen,
             txtRechnungsNummerSuchenBis,
             txtName,
             txtVorname,
             txtDateiname,
             txtRefNr,
             txtTransfernummer})
        connect(t, &TextBox::KeyPress, this, [this](int& taste) {
            // Enter starts the search only when a provider is selected. The key is then set to 0
            // so that the field does not handle it too; without a provider it passes through
            // unchanged.
            if (taste == 13 && comLeistungserbringer->ListIndex() >= 0) {
                taste = 0;
                cmdNachrichtAktualisieren_Click();
            }
        });

    // Messages.
    fraNachrichten = neu<Frame>(mitte, "fraNachrichten", 4, 246, 1172, 344);
    fraNachrichten->setCaption(QStringLiteral("Nachrichten"));
    grdNachrichten = neu<Grid>(fraNachrichten, "grdNachrichten", 8, 18, 1156, 270);
    connect(grdNachrichten, &Grid::DblClick, this, [this] { NachrichtÖffnen(); });
    grdNachrichten->setContextMenuPolicy(Qt::CustomContextMenu);
    // A request over an empty list is ignored. Otherwise the panel opens or closes, depending on
    // whether it is hidden now.
    connect(grdNachrichten, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        if (Zeilenzahl() < 1)
            return;
        // The left edge is limited so that the panel stays inside the frame: with a frame 1172
        // wide and a panel 200 wide, x is at most 972. The height is fixed at 20 and does not
        // depend on the pointer.
        frmAuswahl->move(std::min(grdNachrichten->x() + p.x(), fraNachrichten->width() - frmAuswahl->width()), 20);
        frmAuswahl->setVisible(frmAuswahl->isHidden());
        frmAuswahl->raise();
    });
    // The left button hides the action panel; moving with the right button held selects the
    // row under the pointer whole and shows the panel there.
    new Ereignisse(grdNachrichten->viewport(), [this](QEvent* e) {
        if (e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
            frmAuswahl->hide();
            return;
        }
        if (e->type() != QEvent::MouseMove)
            return;
        const auto* m = static_cast<QMouseEvent*>(e);
        const QPoint p = m->position().toPoint();
        // buttons() is the set of held buttons, so a drag with left and right pressed together
        // does not count. m_bereit keeps the handler quiet while the form is not ready.
        if (p.y() <= 0 || !m_bereit || m->buttons() != Qt::RightButton || Zeilenzahl() < 1)
            return;
        // rowAt can name the header or a place below the last row, so the result is held between 1
        // and the row count. std::clamp needs an upper limit not below the lower one, which the
        // test for at least one row has ensured.
        const int zeile = std::clamp(grdNachrichten->rowAt(p.y()), 1, Zeilenzahl());
        // The current cell is set first and the opposite corner after it, so the selection runs
        // from column 1 to the last column of this one row.
        grdNachrichten->setRow(zeile);
        grdNachrichten->setCol(1);
        grdNachrichten->setRowSel(zeile);
        grdNachrichten->setColSel(grdNachrichten->Cols() - 1);
        frmAuswahl->move(std::min(grdNachrichten->x() + p.x(), fraNachrichten->width() - frmAuswahl->width()), 20);
        frmAuswahl->show();
        frmAuswahl->raise();
    });
    // The files and the info line depend on the current row and follow each change of it. While
    // m_bereit is false, row changes caused by building or filling the grid are ignored.
    connect(grdNachrichten, &Grid::RowColChange, this, [this] {
        if (!m_bereit)
            return;
        DateienZeigen(grdNachrichten->Row());
        InfoZeileSetzen();
    });
    zeilenBauen();
    // Scrolling the grid itself moves the markers with it.
    connect(grdNachrichten->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        if (m_bereit)
            ZeilenMarkierungenAnzeigen(grdNachrichten->TopRow());
    });
    beschriftung(fraNachrichten, QStringLiteral("Nachrichtentyp"), 8, 298, 100);
    comNachrichtTyp = neu<ComboBox>(fraNachrichten, "comNachrichtTyp", 110, 296, 360, 22);
    comNachrichtTyp->setStyle(2);
    connect(comNachrichtTyp, &ComboBox::Click, this, [this] { comNachrichtTyp_Click(); });
    cmdNachrichtNeu = neu<CommandButton>(fraNachrichten, "cmdNachrichtNeu", 476, 295, 56, 24);
    cmdNachrichtNeu->setCaption(QStringLiteral("Neu"));
    connect(cmdNachrichtNeu, &CommandButton::Click, this, [this] { cmdNachrichtNeu_Click(); });
    // The routing image opens (or brings to the front) the routing dialog.
    imgRouting = neu<Label>(fraNachrichten, "imgRouting", 536, 297, 20, 20);
    imgRouting->setCaption(QStringLiteral("R"));
    imgRouting->setFont(fett);
    imgRouting->setAlignment(Qt::AlignCenter);
    imgRouting->setFrameShape(QFrame::Box);
    imgRouting->setToolTip(QStringLiteral("Routing"));
    connect(imgRouting, &Label::Click, this, [] { D::DialogAufrufen(QStringLiteral("Routing"), 0, QString()); });

    // Selections over the list, right of the type combo.
    cmbAuswahlTyp = neu<ComboBox>(fraNachrichten, "cmbAuswahlTyp", 560, 296, 150, 22);
    cmbAuswahlTyp->setStyle(2);
    for (const char* t :
        {"<keine Selektion>", "Datum Verarbeitung", "Kostenträger", "Rechnungsdatum", "RechnungsNummer"})
        cmbAuswahlTyp->AddItem(S(t));
    // The start entry is set before the handler is connected, so no selection runs while the four
    // combo boxes below do not exist yet.
    cmbAuswahlTyp->setListIndex(0);
    connect(cmbAuswahlTyp, &ComboBox::Click, this, [this] { cmbAuswahlTyp_Click(); });
    // The four value lists lie on the same spot and only number 1 is visible at the start. Each
    // handler gets its own array index, so the order in this array is what AuswahlGewählt works
    // with.
    for (int a = 0; a < 4; ++a) {
        cmbAuswahl[std::size_t(a)] = neu<ComboBox>(fraNachrichten, "cmbAuswahl", 716, 296, 448, 22);
        cmbAuswahl[std::size_t(a)]->setStyle(2);
        cmbAuswahl[std::size_t(a)]->AddItem(QStringLiteral("<keine Auswahl>"));
        cmbAuswahl[std::size_t(a)]->setVisible(a == 1);
        connect(cmbAuswahl[std::size_t(a)], &ComboBox::Click, this, [this, a] { AuswahlGewählt(a); });
    }
    // The array order is not the order of cmbAuswahlTyp. There the processing date is entry 1 and
    // the cost unit entry 2, while here the cost unit has index 0 and the date index 1.
    // Subtracting one from the list index would therefore swap these two.
    cmbAuswahl[0]->setObjectName(S("cmbKasseAuswahl"));
    cmbAuswahl[1]->setObjectName(S("cmbEingelesenAuswahl"));
    cmbAuswahl[2]->setObjectName(S("cmbRechnungsdatumAuswahl"));
    cmbAuswahl[3]->setObjectName(S("cmbRechnungsNrAuswahl"));

    // Search history.
    lblHistory = neu<Label>(fraObjekt, "lblHistory", 1146, 62, 14, 18);
    lblHistory->setCaption(QStringLiteral("H"));
    lblHistory->setFont(fett);
    // The panel is a child of the central widget and not of the search frame, so it can extend
    // below that frame. It is raised when opened, because controls created later would otherwise
    // lie over it.
    fraSuchHistorie = neu<Frame>(mitte, "fraSuchHistorie", 400, 52, 380, 200);
    fraSuchHistorie->setCaption(QStringLiteral("Such-Historie"));
    lstSuchHistorie = neu<ListBox>(fraSuchHistorie, "lstSuchHistorie", 8, 18, 364, 150);
    auto* historieZu = neu<CommandButton>(fraSuchHistorie, "cmdSuchHistorieSchließen", 340, 172, 32, 22);
    historieZu->setCaption(QStringLiteral("x"));
    connect(historieZu, &CommandButton::Click, this, [this] { fraSuchHistorie->hide(); });
    connect(lblHistory, &Label::Click, this, [this] {
        HistorieMarkeSetzen();
        fraSuchHistorie->setVisible(fraSuchHistorie->isHidden());
        fraSuchHistorie->raise();
    });
    // Selections made while the list is being filled, or without a selected entry, are ignored.
    connect(lstSuchHistorie, &ListBox::Click, this, [this] {
        if (!m_bereit || lstSuchHistorie->ListIndex() < 0)
            return;
        const QString eintrag = lstSuchHistorie->List(lstSuchHistorie->ListIndex());
        fraSuchHistorie->hide();
        HistorieEintragWählen(eintrag);
    });
    // A Qt child widget does not paint its background by itself. Without this the controls
    // underneath would show through the panel; the other floating panels need it for the same
    // reason.
    fraSuchHistorie->setAutoFillBackground(true);
    fraSuchHistorie->hide();
    suchFelderBauen();

    // Files of the current message, paper acceptance office, labels and printer.
    dateienBauen(mitte);

    // Hit panel.
    fraTreffer = neu<Frame>(fraNachrichten, "fraTreffer", 400, 60, 360, 126);
    fraTreffer->setCaption(QStringLiteral("Gefundene Nachrichten"));
    lblTreffer = beschriftung(fraTreffer, QString(), 10, 24, 340);
    cmdAlleAnzeigen = neu<CommandButton>(fraTreffer, "cmdAlleAnzeigen", 10, 52, 120, 26);
    cmdAlleAnzeigen->setCaption(QStringLiteral("&Alle anzeigen"));
    connect(cmdAlleAnzeigen, &CommandButton::Click, this, [this] {
        NachrichtenListeAnzeigen();
        AuswahlListenFüllen();
    });
    txtTrefferVon = neu<TextBox>(fraTreffer, "txtTrefferVon", 140, 54, 40, 22);
    txtTrefferBis = neu<TextBox>(fraTreffer, "txtTrefferBis", 184, 54, 40, 22);
    cmdVonBisAnzeigen = neu<CommandButton>(fraTreffer, "cmdVonBisAnzeigen", 10, 90, 120, 26);
    cmdVonBisAnzeigen->setCaption(QStringLiteral("Von bis anzeigen"));
    connect(cmdVonBisAnzeigen, &CommandButton::Click, this, [this] { VonBisAnzeigen(); });
    // Enter in either of the two fields does the same as the button beside them, and the key is
    // used up.
    for (TextBox* t : {txtTrefferVon, txtTrefferBis})
        connect(t, &TextBox::KeyPress, this, [this](int& taste) {
            if (taste == 13) {
                taste = 0;
                VonBisAnzeigen();
            }
        });
    auto* grenzeKnopf = neu<CommandButton>(fraTreffer, "cmdTrefferGrenze", 140, 90, 210, 26);
    auto* trefferSchließen = neu<CommandButton>(fraTreffer, "cmdTrefferSchließen", 230, 52, 120, 26);
    trefferSchließen->setCaption(S("Schließen"));
    // Closing also empties m_treffer, so the hits found are given up; merely hiding the panel
    // would keep them.
    connect(trefferSchließen, &CommandButton::Click, this, [this] {
        fraTreffer->hide();
        m_treffer.clear();
    });
    fraTreffer->setAutoFillBackground(true);
    fraTreffer->hide();

    // Hit limit.
    fraGrenze = neu<Frame>(mitte, "fraGrenze", 340, 200, 500, 130);
    fraGrenze->setCaption(S("Nachrichtenübersicht"));
    auto* grenzeText = beschriftung(fraGrenze,
        S("Dieser Wert gibt an, bis zu wievielen Nachrichten die Nachrichtenübersicht ohne Nachfrage angezeigt wird. "
          "Sind mehr Nachrichten vorhanden, erfolgt eine Fragebox, welcher Bereich angezeigt werden soll."),
        10,
        20,
        480,
        60);
    grenzeText->setWordWrap(true);
    txtGrenze = neu<TextBox>(fraGrenze, "txtGrenze", 10, 94, 60, 24);
    // Three characters make 999 the highest limit that can be typed.
    txtGrenze->setMaxLength(3);
    auto* übernehmen = neu<CommandButton>(fraGrenze, "cmdGrenzeÜbernehmen", 300, 94, 110, 26);
    übernehmen->setCaption(S("&Übernehmen"));
    connect(übernehmen, &CommandButton::Click, this, [this] { GrenzeÜbernehmen(); });
    auto* grenzeZu = neu<CommandButton>(fraGrenze, "cmdGrenzeSchließen", 420, 94, 70, 26);
    grenzeZu->setCaption(QStringLiteral("x"));
    connect(grenzeZu, &CommandButton::Click, this, [this] { fraGrenze->hide(); });
    // Kept as a member because the button in the hit panel and the entry in the options menu open
    // the same panel. The present limit is filled in only when the field is blank, so a value
    // typed earlier is still there.
    m_grenzeÖffnen = [this] {
        if (txtGrenze->Text().trimmed().isEmpty())
            txtGrenze->setText(QString::number(m_grenze));
        fraGrenze->show();
        fraGrenze->raise();
        txtGrenze->setFocus();
    };
    connect(grenzeKnopf, &CommandButton::Click, this, [this] { m_grenzeÖffnen(); });
    // The button is created without a caption; the member keeps it reachable after this method has
    // ended.
    m_grenzeKnopf = grenzeKnopf;
    fraGrenze->setAutoFillBackground(true);
    fraGrenze->hide();

    // Action panel over the grid.
    frmAuswahl = neu<Frame>(fraNachrichten, "frmAuswahl", 20, 20, 200, 234);
    frmAuswahl->setCaption(QStringLiteral("Auswahl"));
    // The number is the action passed to lblAuswahl_Click and the slot in lblAuswahl; the order
    // here is only the order on the screen. Together with the bottom row, each number from 0 to 10
    // is used exactly once, so a new entry needs a number of its own and a larger array if it does
    // not fit.
    const std::pair<int, const char*> einträge[] = {{1, "Nachricht öffnen"},
        {0, "Nachricht kopieren"},
        {8, "Mehrere Nachrichten kopieren"},
        {2, "Nachricht abgrenzen"},
        {3, "Kasse abgrenzen"},
        {10, "Alle Kassen abgrenzen"},
        {9, "Nachricht löschen"},
        {7, "Nachricht Hinweis"}};
    // The eight entries stand 22 pixels apart from y = 20 to 174 and leave y at 196. The bottom
    // row is then placed at 200, inside the panel's height of 234. Another entry would also need a
    // taller panel.
    int y = 20;
    for (const auto& [index, beschrift] : einträge) {
        Label* l = beschriftung(frmAuswahl, S(beschrift), 10, y, 180);
        l->setObjectName(QStringLiteral("lblAuswahl_") + QString::number(index));
        lblAuswahl[std::size_t(index)] = l;
        connect(l, &Label::Click, this, [this, i = index] { lblAuswahl_Click(i); });
        auswahlTasteMerken(l);
        y += 22;
    }
    // The middle label is wider, so width and step differ for number 6: the labels start at x =
    // 10, 60 and 150, and the last one ends at 190 in a panel 200 wide.
    const std::pair<int, const char*> unten[] = {{4, "<--"}, {6, "Abbrechen"}, {5, "-->"}};
    int x = 10;
    for (const auto& [index, beschrift] : unten) {
        Label* l = beschriftung(frmAuswahl, S(beschrift), x, y + 4, index == 6 ? 80 : 40);
        l->setObjectName(QStringLiteral("lblAuswahl_") + QString::number(index));
        lblAuswahl[std::size_t(index)] = l;
        connect(l, &Label::Click, this, [this, i = index] { lblAuswahl_Click(i); });
        auswahlTasteMerken(l);
        x += index == 6 ? 90 : 50;
    }
    frmAuswahl->setAutoFillBackground(true);
    frmAuswahl->hide();

    // The multi-copy panel is built when it is first opened.

    // The batch check's panel is built when the first check starts.

    bearbeitungsStatusBauen();

    // The y position of 0 is only a start value for this button and the status bar; anordnen puts
    // both below the files.
    cmdSchließen = neu<CommandButton>(mitte, "cmdSchließen", 1056, 0, 120, 26);
    cmdSchließen->setCaption(QStringLiteral("&Beenden"));
    connect(cmdSchließen, &CommandButton::Click, this, [] { V::DialogSchließen(); });
    StatusBar = neu<platform::ui::StatusBar>(mitte, "StatusBar", 0, 0, 1180, 20);
    StatusBar->setPanels({QStringLiteral("|17000|0|0|0")});
    // Comes after the building steps, because verbreitern finds many controls by name and skips
    // those that do not exist. It changes widths and x positions, and anordnen then sets the
    // heights.
    verbreitern();
    anordnen();
}

// Called by mnuPrüfen_Click when frmPrüfung is still null, so these labels and bars must not be
// used before the first check. At that time verbreitern has already run, and the panel keeps
// exactly the size and place given here.
void frmDialog::prüfungBauen()
{
    // A panel of labels and progress bars only: nothing of it takes the focus, so that built
    // late it changes no tab order; it is raised whenever it is shown.
    frmPrüfung = neu<Frame>(centralWidget(), "frmPrüfung", 400, 300, 380, 120);
    frmPrüfung->setCaption(S("Prüfung"));
    prgPrüfungFortschritt = neu<ProgressBar>(frmPrüfung, "prgPrüfungFortschritt", 10, 22, 360, 16);
    beschriftung(frmPrüfung, QStringLiteral("gesamt"), 10, 50, 80);
    lblGes = beschriftung(frmPrüfung, QStringLiteral("0(0)"), 100, 50, 100);
    beschriftung(frmPrüfung, QStringLiteral("ok"), 10, 70, 80);
    lblOK = beschriftung(frmPrüfung, QStringLiteral("0(0)"), 100, 70, 100);
    beschriftung(frmPrüfung, QStringLiteral("fehlerhaft"), 10, 90, 80);
    lblFehler = beschriftung(frmPrüfung, QStringLiteral("0(0)"), 100, 90, 100);
    prgOK = neu<ProgressBar>(frmPrüfung, "prgOK", 210, 72, 160, 12);
    prgFehler = neu<ProgressBar>(frmPrüfung, "prgFehler", 210, 92, 160, 12);
    frmPrüfung->setAutoFillBackground(true);
    frmPrüfung->hide();
}

// Adds Mehrbreite to what is there, so it must run exactly once; a second call would widen and
// shift everything again. No layout manager is at work, so a wider frame does not move or stretch
// its contents and each control has to be named here.
void frmDialog::verbreitern()
{
    // At 1180 pixels the list's columns stay inside the grid and the status is shown: the controls
    // are placed in that layout and widened or moved here.
    const auto benannt = [this](const char* name) { return findChild<QWidget*>(QString::fromUtf8(name)); };
    // These controls keep their left edge and grow to the right. Both a frame and the wide control
    // inside it have to be listed, as with fraNachrichten and grdNachrichten.
    for (const char* name : {"ToolObjekt",
             "fraGesetz",
             "fraObjekt",
             "fraLeistungserbringer",
             "comLeistungserbringer",
             "fraNachrichten",
             "grdNachrichten",
             "lblInfotext",
             "prgFortschritt",
             "fraDateien",
             "cmbPapierDAV",
             "lblPapierannahmestelle",
             "StatusBar"})
        if (QWidget* w = benannt(name))
            w->resize(w->width() + Mehrbreite, w->height());
    // The value lists are reached through their array, which spares a lookup of four separate
    // names.
    for (ComboBox* c : cmbAuswahl)
        if (c)
            c->resize(c->width() + Mehrbreite, c->height());
    // Controls at the right edge keep their size and move instead. Their parents only grow and do
    // not move; a control whose parent is also moved must not be listed, or it would shift twice.
    // The find-next label, for example, still ends where the provider box ends.
    std::vector<QWidget*> rechts;
    for (const char* name : {"lblWeitersuchenLeistungserbringer",
             "cmdErweiterteSuche",
             "cmdDefault",
             "cmdNachrichtAktualisieren",
             "cmdSelektionLöschen",
             "lblHistory",
             "shpHistory",
             "scrNachrichten",
             "cmdSchließen",
             "cmdSchnittstellenformateSchliessen"})
        rechts.push_back(benannt(name));
    // One index runs through four arrays, so the other three must have at least as many entries as
    // lblNachrichtRichtung.
    for (std::size_t i = 0; i < lblNachrichtRichtung.size(); ++i)
        rechts.insert(rechts.end(),
            {lblNachrichtRichtung[i],
                shpNachricht[i],
                imgNotizNachrichtVorhanden[i],
                imgNotizNachrichtNichtVorhanden[i]});
    for (QWidget* w : rechts)
        if (w)
            w->move(w->x() + Mehrbreite, w->y());
    // The interface texts share the wider frame half and half.
    if (fraSchnittstellen) {
        fraSchnittstellen->resize(fraSchnittstellen->width() + Mehrbreite, fraSchnittstellen->height());
        // The internal text takes the first half of the added width. With an added width of 200 it
        // grows by 100, while the external text starts 100 further right and also grows by 100, so
        // its right edge moves by the full 200.
        if (QWidget* intern = benannt("txtDateiInhauspartner"))
            intern->resize(intern->width() + Mehrbreite / 2, intern->height());
        if (QWidget* extern_ = benannt("txtDateiKommunikationsPartner"))
            extern_->setGeometry(
                extern_->x() + Mehrbreite / 2, extern_->y(), extern_->width() + Mehrbreite / 2, extern_->height());
        // This heading is found by its caption. If the text "extern" is changed where the label is
        // built, it has to be changed here too, or the heading stays behind while its text box
        // moves.
        for (QObject* o : fraSchnittstellen->children())
            if (auto* l = qobject_cast<Label*>(o); l && l->Caption() == QLatin1String("extern"))
                l->move(l->x() + Mehrbreite / 2, l->y());
    }
}

// Stacks the frames from top to bottom, each 4 pixels below the one before, and fits the window to
// the result. It calculates from the present heights and adds nothing to old positions, so it can
// be called as often as needed, as the "+" button does. Search, message and file frames and the
// status bar must exist by then.
void frmDialog::anordnen()
{
    const int nachrichten = fraObjekt->y() + fraObjekt->height() + 4;
    fraNachrichten->move(fraNachrichten->x(), nachrichten);
    fraDateien->move(fraDateien->x(), nachrichten + fraNachrichten->height() + 4);
    const int knöpfe = fraDateien->y() + fraDateien->height() + 4;
    // These controls share one row below the files and keep their x positions. Entries may be null
    // and are skipped.
    for (QWidget* w : std::initializer_list<QWidget*> {cmbStandardDrucker302,
             cmdBegleitzettel,
             cmdEtiketten,
             cmdDateiNeuVersenden,
             cmdDateienZuRechnungen,
             cmdSchließen,
             findChild<QWidget*>(QStringLiteral("lblDrucker"))})
        if (w)
            w->move(w->x(), knöpfe + (qobject_cast<Label*>(w) ? 4 : 0));
    // 30 pixels leave room for a button 26 high and a gap of 4.
    StatusBar->move(0, knöpfe + 30);
    // The window has a fixed size and does not follow its contents, so the height is set anew each
    // time. The menu bar counts as well, because the central widget begins below it.
    setFixedSize(FormBreite, knöpfe + 30 + StatusBar->height() + (menuBar() ? menuBar()->sizeHint().height() : 0));
    // The interface frame covers the message frame exactly. While it is open it has to follow when
    // that frame moves; a hidden one is left alone.
    if (fraSchnittstellen && fraSchnittstellen->isVisible())
        fraSchnittstellen->setGeometry(fraNachrichten->geometry());
}

// Builds the menu bar. The plain options have no handler: Qt switches the mark of a checkable
// action by itself, and the members let other methods read it. Actions that do something are
// connected to a method of the form.
void frmDialog::menüsBauen()
{
    QMenuBar* leiste = menuBar();
    QMenu* datei = leiste->addMenu(QStringLiteral("&Datei"));
    QAction* beenden = datei->addAction(QStringLiteral("&Beenden"));
    platform::ui::AktionVerbinden(beenden, this, [] { V::DialogSchließen(); });
    QMenu* optionen = leiste->addMenu(QStringLiteral("&Optionen"));
    mnuGelöschte = optionen->addAction(S("Gelöschte Nachrichten anzeigen"));
    mnuGelöschte->setCheckable(true);
    mnuAbgegrenzte = optionen->addAction(QStringLiteral("Abgegrenzte Nachrichten"));
    mnuAbgegrenzte->setCheckable(true);
    mnuAlle = optionen->addAction(QStringLiteral("Alle Nachrichten"));
    mnuAlle->setCheckable(true);
    mnuAlle->setChecked(true);
    // Qt has already switched the mark when the handler runs, so a click on the checked entry
    // would clear it; setting it again keeps the entry on.
    platform::ui::AktionVerbinden(mnuAlle, this, [this] {
        // The item keeps its own mark and clears "Abgegrenzte Nachrichten".
        mnuAlle->setChecked(true);
        mnuAbgegrenzte->setChecked(false);
    });
    // Checked at start; it toggles its own mark only.
    mnuEinstellungSpeichern = optionen->addAction(QStringLiteral("Einstellung speichern"));
    mnuEinstellungSpeichern->setCheckable(true);
    mnuEinstellungSpeichern->setChecked(true);
    mnuEinzelrechnung = optionen->addAction(QStringLiteral("Suche nach Einzelrechnungsnummer"));
    mnuEinzelrechnung->setCheckable(true);
    optionen->addSeparator();
    // The entry is created without a text; the member lets it be set later.
    mnuTrefferGrenze = optionen->addAction(QString());
    platform::ui::AktionVerbinden(mnuTrefferGrenze, this, [this] {
        // m_grenzeÖffnen is filled in aufbauen. Calling an empty std::function would throw, so the
        // entry does nothing as long as the panel has not been built.
        if (m_grenzeÖffnen)
            m_grenzeÖffnen();
    });
    mnuNachrichtenNummern = optionen->addAction(QStringLiteral("Nachrichtennummern"));
    mnuNachrichtenNummern->setObjectName(QStringLiteral("mnuNachrichtenNummern"));
    platform::ui::AktionVerbinden(mnuNachrichtenNummern, this, [this] { mnuNachrichtenNummern_Click(); });
    mnuSchnittstelle = optionen->addAction(QStringLiteral("Schnittstelle ausgeben"));
    mnuSchnittstelle->setObjectName(QStringLiteral("mnuSchnittstelle"));
    platform::ui::AktionVerbinden(mnuSchnittstelle, this, [this] { mnuSchnittstelle_Click(); });
    mnuBegleitzettelZurücksetzen = optionen->addAction(S("Begleitzettel für alle Rechnungen zurücksetzen"));
    platform::ui::AktionVerbinden(mnuBegleitzettelZurücksetzen, this, [this] { BegleitzettelZurücksetzen(); });
    mnuPrüfen = optionen->addAction(S("Prüfen"));
    mnuPrüfen->setObjectName(S("mnuPrüfen"));
    // The check starts out disabled and has to be enabled from elsewhere.
    mnuPrüfen->setEnabled(false);
    platform::ui::AktionVerbinden(mnuPrüfen, this, [this] { mnuPrüfen_Click(); });
    QMenu* hilfe = leiste->addMenu(QStringLiteral("&Hilfe"));
    QAction* anleitung = hilfe->addAction(QStringLiteral("Anleitung"));
    platform::ui::AktionVerbinden(anleitung, this, [] { V::HilfeAnzeigen(); });
}

} // namespace otherprov302
