// SPDX-License-Identifier: GPL-3.0-or-later
// The tabs below the dispatch log's grid: the clicked row's fields ("Info"), its transfer files
// ("Dateien"), the messages of its hospital case with their lights and the case panel ("Fall"),
// and the outputs with the printer choice ("Ausgabe").
#include "ui_frm_dialog.h"

#include "dialogs/overviews/dispatch_log/frm_dialog.h"
#include "dialogs/overviews/dispatch_log/frm_dialog_p.h"
#include "framework/base/windows_pfade.h"
#include "framework/dialog/beschaeftigt.h"
#include "framework/dialog/dialog_aufrufen.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/listen.h"
#include "framework/messagelist/nachrichten_aktionen.h"
#include "framework/messagelist/nachrichten_liste.h"
#include "framework/messagelist/printer_dialog.h"
#include "platform/print/printers.h"
#include "platform/ui/colors.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/frame.h"
#include "platform/ui/grid.h"
#include "platform/ui/label.h"
#include "platform/ui/list_box.h"
#include "platform/ui/maus_filter.h"
#include "platform/ui/option_button.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/shape.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QTabBar>
#include <QTabWidget>

namespace versand
{

namespace N = framework::messagelist::kalVORITesDialogNachrichten;
using platform::automation::AutomationError;

namespace
{

// Fills four tabs from the current message row. infoBauen creates the tabs but leaves three pages
// empty; each is built on first use, by its tab or by an accessor such as grdFall().
// dateiSätzeLesen gathers the file records of many messages in two queries, and dateienAnzeigen
// shows those of one. FallAnsichtFüllen loads the messages of the hospital case into m_fallZeilen,
// whose record n belongs to case grid row n, and FallAnsichtMarkierungen paints the lights for the
// rows in view. EreignisseAktiv is switched off while code moves grid and scroll bar, so their
// handlers stay quiet.
constexpr int FallZeilen = 5;

// Reads one field of one record through a server object of the given class, selected by its
// number.
Variant feldLesen(const QString& klasse, const QString& feld, qint32 nummer)
{
    return platform::automation::callMethod(D::ServerObjektErzeugen(klasse, Variant(true)),
        QStringLiteral("FeldLesen"),
        {Variant(feld), Variant(QStringLiteral("WHERE Nummer = ") + D::SQLZahl(nummer))});
}

// Turns a record value into text without letting one bad value end a whole fill: null, empty and
// list values give an empty text, and a failed conversion is reported and also gives one.
QString datensatzText(const Variant& v)
{
    if (v.isNull() || v.isEmpty() || v.isArray())
        return {};
    try {
        return text(v);
    } catch (const AutomationError& fehler) {
        framework::dialog::UmwandlungMisslungen(fehler, QStringLiteral("Infowert als Text"));
        return {};
    }
}

/// A colour of the message list's row record; an empty one stands for the button face.
platform::ui::OleColor farbe(const Variant& v)
{
    if (v.isNull() || v.isEmpty() || text(v).isEmpty())
        return platform::ui::SystemColor::ButtonFace;
    return platform::ui::OleColor(zahlVon(v));
}

/// Controls made on a page already shown stay hidden; shows those the page's own showing would
/// have shown (all but the ones hidden on purpose).
void sichtbareKinderZeigen(QWidget* seite)
{
    if (!seite->isVisible())
        return;
    // hide() and show() set the attribute tested here, so a control hidden while its page was
    // built, such as the square on the file page, stays hidden. Windows are left out because
    // showing one would open it.
    for (QObject* kind : seite->children())
        if (auto* w = qobject_cast<QWidget*>(kind);
            w && !w->isWindow() && !w->testAttribute(Qt::WA_WState_ExplicitShowHide))
            w->show();
}

} // namespace

// Creates the tab widget and moves the existing field controls onto the first page. It has to run
// before the page builders, which need the pages and sizes stored here.
void frmDialog::infoBauen()
{
    QWidget* rahmen = ui->grdNachrichten->parentWidget();
    // The grid gives up rows to the tabs, which take the place of the field list.
    ui->grdNachrichten->resize(ui->grdNachrichten->width(), 146);
    sstInfo = new QTabWidget(rahmen);
    sstInfo->setObjectName(QStringLiteral("sstInfo"));
    sstInfo->setGeometry(6, 164, 560, 184);
    auto* info = new QWidget;
    auto* dateien = new QWidget;
    auto* fall = new QWidget;
    auto* ausgabe = new QWidget;
    sstInfo->addTab(info, QStringLiteral("Info"));
    sstInfo->addTab(dateien, QStringLiteral("Dateien"));
    sstInfo->addTab(fall, QStringLiteral("Fall"));
    sstInfo->addTab(ausgabe, QStringLiteral("Ausgabe"));
    // The page height is what remains below the tab bar: with a bar of 24, 184 - 24 - 6 gives 154.
    const QSize seite(552, 184 - sstInfo->tabBar()->sizeHint().height() - 6);

    // The parent is changed before the geometry is set, because the coordinates count from the new
    // parent's corner.
    ui->lstFelder->setParent(info);
    ui->lstFelder->setGeometry(0, 0, seite.width(), seite.height());
    ui->txtSelect->setParent(info);
    ui->txtSelect->setGeometry(0, 0, seite.width(), 50);
    ui->txtWhere->setParent(info);
    ui->txtWhere->setGeometry(0, 52, seite.width(), 50);
    ui->lblPrüfung_4->move(572, 166);
    for (int i = 0; i < 2; ++i)
        if (optPrüfen[i])
            optPrüfen[i]->move(572, 186 + 18 * i);

    m_seiteDateien = dateien;
    m_seiteFall = fall;
    // Kept for the pages built later, which place their controls by these numbers instead of
    // asking a page that may not have been laid out yet.
    m_seitenBreite = seite.width();
    m_seitenHöhe = seite.height();

    // The clicked case row's info text, beside the tabs while "Fall" is open.
    lblInfotext = new platform::ui::Label(rahmen);
    lblInfotext->setObjectName(QStringLiteral("lblInfotext"));
    lblInfotext->setGeometry(572, 226, 206, 84);
    lblInfotext->setWordWrap(true);
    lblInfotext->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblInfotext->hide();

    m_seiteAusgabe = ausgabe;

    // Connected after the tabs are added, since adding the first tab already emits currentChanged
    // and would reach the handler during the build.
    connect(sstInfo, &QTabWidget::currentChanged, this, [this](int index) { infoTabGewählt(index); });
    notizNachrichtBauen();
}

void frmDialog::dateienSeiteBauen()
{
    // The grid pointer doubles as the mark that the page is built. It is set before the rest of
    // the page, so the accessor calls made from dateienAnzeigen below return at once instead of
    // building again.
    if (m_grdDateien)
        return;
    m_grdDateien = new platform::ui::Grid(m_seiteDateien);
    m_grdDateien->setObjectName(QStringLiteral("grdDateien"));
    m_grdDateien->setGeometry(0, 0, m_seitenBreite, m_seitenHöhe);
    m_grdDateien->setFixedCols(1);
    m_grdDateien->setCols(10);
    m_grdDateien->setRows(2);
    m_grdDateien->setFixedRows(1);
    int c = 0;
    // The nine headings fill columns 0 to 8; column 9 follows separately.
    for (const char* kopf :
        {"Nr.", "DateiNr.", "Dateiname", "Richtung", "Status", "Übertragung", "ReferenzNr.", "Absender", "Empfänger"})
        m_grdDateien->setTextMatrix(0, c++, QString::fromUtf8(kopf));
    m_grdDateien->setTextMatrix(0, 9, QStringLiteral("Datei Typ"));
    for (int spalte = 0; spalte < m_grdDateien->Cols(); ++spalte)
        m_grdDateien->setColAlignment(spalte, 2); // every column centred
    notizDateiBauen(m_seiteDateien, m_seitenBreite);
    // The square of a cut-off order: a file of the message that the server has planned but whose
    // record there is none yet.
    m_shpAbgrenzAuftrag = new platform::ui::Shape(m_seiteDateien);
    m_shpAbgrenzAuftrag->setObjectName(QStringLiteral("shpAbgrenzAuftrag"));
    m_shpAbgrenzAuftrag->setShape(1);
    m_shpAbgrenzAuftrag->setFillStyle(0);
    m_shpAbgrenzAuftrag->setFillColor(0x0080FF);
    m_shpAbgrenzAuftrag->setGeometry(m_seitenBreite - 16, 22, 12, 12);
    m_shpAbgrenzAuftrag->setToolTip(QStringLiteral("Abgrenzauftrag"));
    m_shpAbgrenzAuftrag->hide();
    // A file row opens its file in the dialog of its side; the current cell stays.
    connect(m_grdDateien, &platform::ui::Grid::DblClick, this, [this] {
        // Remembered before the dialog opens, so the cell can be made current again afterwards.
        const int zeile = m_grdDateien->Row(), spalte = m_grdDateien->Col();
        if (zeile < 1 || zeile >= m_grdDateien->Rows())
            return;
        const QString typ = m_grdDateien->TextMatrix(zeile, 9);
        // Column 1 holds the file number. An empty cell gives 0 and opens nothing.
        const qint32 nummer = m_grdDateien->TextMatrix(zeile, 1).trimmed().toInt();
        if (nummer > 0) {
            try {
                // The choice of dialog rests on the exact texts that dateienAnzeigen writes into
                // column 9, so both places have to change together. File 4711 is passed as
                // "-P:4711".
                framework::dialog::kalVORITesDialog::DialogAufrufen(
                    typ == QLatin1String("Datei Krankenhaus") || typ == QLatin1String("Datei Rehaklinik")
                        ? QStringLiteral("DateiKH")
                        : QStringLiteral("DateiKK"),
                    0,
                    QStringLiteral("-P:") + QString::number(nummer));
            } catch (const AutomationError& fehler) {
                Meldung(QStringLiteral("Fehler: ") + fehler.description(), Knöpfe::NurOK);
            }
        }
        m_grdDateien->setRow(zeile);
        m_grdDateien->setCol(spalte);
    });
    // Has to follow the creation of the square and the note controls: with the grid present, this
    // call runs through the whole method and hides the square.
    dateienAnzeigen(0); // the empty page's column widths and note picture
    sichtbareKinderZeigen(m_seiteDateien);
}

// Builds the case page once, with m_grdFall as the mark. The lights and arrows are separate
// controls beside the grid, so they must be renewed whenever its top row changes.
void frmDialog::fallSeiteBauen()
{
    if (m_grdFall)
        return;
    // The case grid with a light and a direction arrow beside each of its first rows.
    m_grdFall = new platform::ui::Grid(m_seiteFall);
    m_grdFall->setObjectName(QStringLiteral("grdFall"));
    m_grdFall->setGeometry(40, 0, m_seitenBreite - 58, m_seitenHöhe);
    m_grdFall->setScrollBars(1); // rows scroll by the bar beside the lights
    m_grdFall->setRows(2);
    m_grdFall->setCols(11);
    m_grdFall->setFixedRows(1);
    m_grdFall->setFixedCols(1);
    int c = 1;
    // The headings start in column 1; column 0 is the fixed one.
    for (const char* kopf :
        {"Kostenträger", "angelegt/verändert", "Typ", "LfdNr", "VKZ", "Status", "Test", "Von", "Nach", "  Info"})
        m_grdFall->setTextMatrix(0, c++, QString::fromUtf8(kopf));
    m_scrFall = new platform::ui::ScrollBar(m_seiteFall);
    m_scrFall->setObjectName(QStringLiteral("scrFall"));
    m_scrFall->setOrientation(1);
    m_scrFall->setGeometry(m_seitenBreite - 16, 0, 16, m_seitenHöhe);
    m_scrFall->hide();
    const int höhe = 18;
    for (int i = 0; i < FallZeilen; ++i) {
        m_shpNachricht[i] = new platform::ui::Shape(m_seiteFall);
        m_shpNachricht[i]->setObjectName(QStringLiteral("shpNachricht_") + QString::number(i));
        m_shpNachricht[i]->setShape(3);
        m_shpNachricht[i]->setFillStyle(0);
        // Light i stands beside visible row i + 1, on a line height of 18: the first at y 21, the
        // fifth at 93. A different row height in the grid would need other positions here.
        m_shpNachricht[i]->setGeometry(2, höhe * (i + 1) + 3, 12, 12);
        m_shpNachricht[i]->hide();
        m_lblNachrichtRichtung[i] = new platform::ui::Label(m_seiteFall);
        m_lblNachrichtRichtung[i]->setObjectName(QStringLiteral("lblNachrichtRichtung_") + QString::number(i));
        m_lblNachrichtRichtung[i]->setGeometry(16, höhe * (i + 1), 22, höhe);
        m_lblNachrichtRichtung[i]->hide();
    }
    // A row change by the user's keys or pointer renews the lights beside the rows shown.
    connect(m_grdFall, &platform::ui::Grid::RowColChange, this, [this] {
        // Passes only when the grid or a child of it has the focus, so row changes made by code
        // while the focus is elsewhere do not repaint the lights.
        const QWidget* aktiv = QApplication::focusWidget();
        if (!isVisible() || !aktiv || (aktiv != m_grdFall && !m_grdFall->isAncestorOf(aktiv)))
            return;
        try {
            FallAnsichtMarkierungen();
        } catch (const AutomationError& fehler) {
            // The lights stay as they were.
            framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Fallansicht markieren"));
        }
    });
    // This handler also runs without a click: FallAnsichtFüllen and fallAuswahlClick emit the
    // signal to bring the info text in line with a row they have set.
    connect(m_grdFall, &platform::ui::Grid::Click, this, [this] {
        lblInfotext->setCaption(QStringLiteral("Nr: ") + QString::number(m_grdFall->Row()) + QStringLiteral(" -> ")
            + m_grdFall->TextMatrix(m_grdFall->Row(), 7));
    });
    connect(m_grdFall, &platform::ui::Grid::DblClick, this, [this] {
        if (!EreignisseAktiv)
            return;
        // The part before "; " names the dialog to open: "ABC; 12" gives "ABC". A cell without
        // this separator, such as one in a blank row, opens nothing.
        const QString typ = m_grdFall->TextMatrix(m_grdFall->Row(), 4);
        const qsizetype trenner = typ.indexOf(QStringLiteral("; "));
        if (trenner < 0)
            return;
        const QString schlüssel = typ.left(trenner);
        if (schlüssel.toUpper().startsWith(QLatin1String("QDEK"))) {
            Meldung(QStringLiteral("Bitte benutzen Sie für die Bearbeitung von QS-Nachrichten den QS-Client"),
                Knöpfe::NurOK);
            return;
        }
        try {
            framework::dialog::kalVORITesDialog::DialogAufrufen(
                schlüssel, 0, QStringLiteral("-P:-N") + QString::number(fallNachricht()));
        } catch (const AutomationError& fehler) {
            Meldung(QStringLiteral("Fehler: ") + fehler.description(), Knöpfe::NurOK);
        }
    });
    // Reacts to the user's scrolling only. When code sets the value it has the events switched off
    // and moves the grid itself.
    connect(m_scrFall, &platform::ui::ScrollBar::Change, this, [this] {
        if (!EreignisseAktiv)
            return;
        m_grdFall->setTopRow(m_scrFall->Value());
        FallAnsichtMarkierungen();
    });
    m_grdFall->installEventFilter(new platform::ui::MausFilter(m_grdFall, [this](QMouseEvent* e) {
        if (e->type() != QEvent::MouseButtonPress || e->button() != Qt::RightButton || !EreignisseAktiv)
            return;
        // The row under the pointer; below the last row or on the header row, row 1.
        const int y = int(e->position().y()) * 15;
        int zeile = 1;
        // Starts at the top row, as rows above it are scrolled out of view, and takes the row
        // whose span contains the pointer.
        for (int r = std::max(1, m_grdFall->TopRow()); r < m_grdFall->Rows(); ++r)
            if (m_grdFall->RowIsVisible(r) && m_grdFall->RowPos(r) <= y
                && y < m_grdFall->RowPos(r) + m_grdFall->RowHeight(r)) {
                zeile = r;
                break;
            }
        // The row becomes current before the menu opens, because the menu's actions work on the
        // current case row.
        m_grdFall->setRow(zeile);
        m_grdFall->setSelStartRow(zeile);
        m_grdFall->setSelEndRow(zeile);
        FallmenüZeigen();
    }));
    sichtbareKinderZeigen(m_seiteFall);
}

// Builds the page on demand, so callers can use the grid before its tab was ever opened. The
// accessors below work in the same way.
platform::ui::Grid* frmDialog::grdDateien()
{
    dateienSeiteBauen();
    return m_grdDateien;
}

platform::ui::Shape* frmDialog::shpAbgrenzAuftrag()
{
    dateienSeiteBauen();
    return m_shpAbgrenzAuftrag;
}

platform::ui::Grid* frmDialog::grdFall()
{
    fallSeiteBauen();
    return m_grdFall;
}

platform::ui::ScrollBar* frmDialog::scrFall()
{
    fallSeiteBauen();
    return m_scrFall;
}

// The index has to lie between 0 and FallZeilen - 1; it is not checked.
platform::ui::Shape* frmDialog::shpNachricht(int i)
{
    fallSeiteBauen();
    return m_shpNachricht[i];
}

platform::ui::Label* frmDialog::lblNachrichtRichtung(int i)
{
    fallSeiteBauen();
    return m_lblNachrichtRichtung[i];
}

void frmDialog::ausgabeSeiteBauen()
{
    // The printer box serves as the mark that this page is built.
    if (m_cmbDrucker)
        return;
    m_cmbDrucker = new platform::ui::ComboBox(m_seiteAusgabe);
    m_cmbDrucker->setObjectName(QStringLiteral("cmbDrucker"));
    m_cmbDrucker->setGeometry(4, 8, 300, 22);
    auto* drucken = new platform::ui::CommandButton(m_seiteAusgabe);
    drucken->setObjectName(QStringLiteral("cmdÜbersichtDrucken"));
    drucken->setCaption(QStringLiteral("Übersicht drucken"));
    drucken->setGeometry(312, 6, 236, 26);
    // Stays hidden until DruckerVorbereiten has found a usable printer.
    drucken->hide();
    auto* formulare = new platform::ui::CommandButton(m_seiteAusgabe);
    formulare->setObjectName(QStringLiteral("cmdNachrichtenFormulare"));
    formulare->setCaption(QStringLiteral("Nachrichtenformulare drucken"));
    formulare->setGeometry(312, 38, 236, 26);
    auto* exportieren = new platform::ui::CommandButton(m_seiteAusgabe);
    exportieren->setObjectName(QStringLiteral("cmdExportStarten"));
    exportieren->setCaption(QStringLiteral("Exportieren"));
    exportieren->setGeometry(312, 70, 236, 26);
    // The export folder: the working folder of the installation.
    auto* pfadText = new platform::ui::Label(m_seiteAusgabe);
    pfadText->setCaption(QStringLiteral("Exportordner:"));
    pfadText->setGeometry(4, 40, 300, 16);
    m_lblPfad = new platform::ui::Label(m_seiteAusgabe);
    m_lblPfad->setObjectName(QStringLiteral("lblPfad_0"));
    m_lblPfad->setGeometry(4, 58, 268, 40);
    m_lblPfad->setWordWrap(true);
    m_lblPfad->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    exportOrdnerBauen(m_seiteAusgabe);
    connect(drucken, &platform::ui::CommandButton::Click, this, [this] {
        // The first entry and "nothing chosen" both pass an empty name; only a later entry passes
        // its text.
        ÜbersichtDrucken(m_cmbDrucker->ListIndex() > 0 ? m_cmbDrucker->Text() : QString());
    });
    connect(formulare, &platform::ui::CommandButton::Click, this, [this] { NachrichtenformulareDrucken(); });
    connect(exportieren, &platform::ui::CommandButton::Click, this, [this] {
        // The folder is taken from the label at the moment of the click, so the label is the
        // single source of the export path.
        AngezeigteNachrichtenExportieren(m_lblPfad->Caption());
    });
    m_lblPfad->setCaption(framework::base::WindowsPfade::ArbeitsVerzeichnis(QString()));
    sichtbareKinderZeigen(m_seiteAusgabe);
}

platform::ui::ComboBox* frmDialog::cmbDrucker()
{
    ausgabeSeiteBauen();
    return m_cmbDrucker;
}

platform::ui::Label* frmDialog::lblPfad()
{
    ausgabeSeiteBauen();
    return m_lblPfad;
}

// Empties the tabs without building any page. It needs the controls of infoBauen, since the info
// label is used without a test.
void frmDialog::infoZurücksetzen()
{
    m_dateienJeNachricht.clear();
    m_fallZeilen = Variant();
    // No grid row has this number, so the next FallAnsichtFüllen cannot take the case view for up
    // to date.
    m_fallAnsichtZeile = -1;
    // Pages not built yet are empty as they are.
    if (m_grdFall) {
        m_grdFall->setRows(2);
        for (int c = 0; c < m_grdFall->Cols(); ++c)
            m_grdFall->setTextMatrix(1, c, QString());
        m_scrFall->hide();
        for (int i = 0; i < FallZeilen; ++i) {
            m_shpNachricht[i]->hide();
            m_lblNachrichtRichtung[i]->hide();
        }
    }
    lblInfotext->setCaption(QString());
    // With the number 0 this blanks the file page, or only resets the note list when that page
    // does not exist yet.
    dateienAnzeigen(0);
    if (m_lblPfad)
        m_lblPfad->setCaption(framework::base::WindowsPfade::ArbeitsVerzeichnis(QString()));
    if (m_frmAuswahl2)
        m_frmAuswahl2->hide();
}

// Builds the chosen page before anything fills it. The case view is renewed on each opening,
// subject to its own check of the row, while the printers are prepared once.
void frmDialog::infoTabGewählt(int index)
{
    if (index == 1)
        dateienSeiteBauen();
    else if (index == 2)
        fallSeiteBauen();
    else if (index == 3)
        ausgabeSeiteBauen();
    lblInfotext->setVisible(index == 2);
    if (index == 2 && !m_zeilenwerte.isEmpty())
        FallAnsichtFüllen();
    else if (index == 3 && !m_druckerVorbereitet)
        DruckerVorbereiten();
}

void frmDialog::DruckerVorbereiten()
{
    // Set before the attempt, so a failure is not repeated each time the tab is opened.
    m_druckerVorbereitet = true;
    ausgabeSeiteBauen();
    // The button has no member of its own and is found by its object name, which exists only after
    // the page has been built.
    auto* knopf = findChild<platform::ui::CommandButton*>(QStringLiteral("cmdÜbersichtDrucken"));
    try {
        // An empty printer list is raised as an error so that it ends like a failing printer does,
        // with the box and the button hidden.
        if (platform::print::Printers().isEmpty())
            throw AutomationError(484, QStringLiteral("Kein Drucker installiert"));
        framework::messagelist::PrinterDialog::DruckerListeFüllen(m_cmbDrucker);
        platform::print::currentPrinter().setOrientation(2);
        // Reached only when the list was filled and the orientation accepted.
        knopf->show();
        // An insurer installation prints on its current printer only.
        m_cmbDrucker->setVisible(D::KonfigWert(QStringLiteral("NutzerBereich")) != QLatin1String("KK"));
    } catch (const AutomationError& fehler) {
        if (!framework::dialog::FehlerIstEiner(fehler, {platform::print::KeinDruckerFehler}))
            framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("Druckerausrichtung setzen"));
        m_cmbDrucker->hide();
        knopf->hide();
    }
}

// Collects the file numbers of all rows first and then reads them with at most two queries,
// instead of one for each message. The callback, which may be empty, runs after each of the two
// stages, even if a stage had nothing to read.
void frmDialog::dateiSätzeLesen(const QList<Variant>& zeilen, int n, const std::function<void()>& gelesen)
{
    m_dateienJeNachricht.clear();
    QList<qint32> inhaus, partner;
    QHash<qint32, QList<std::pair<bool, qint32>>> dateienJe; // message → (in-house?, file) in order
    for (const Variant& z : zeilen) {
        // Types and file numbers are parallel lists behind the columns, followed by the message
        // number: with n = 12 they are elements 15, 16 and 17. A row without both lists
        // contributes no files.
        const Variant &typen = zeilenFeld(z, n + 3), &dateien = zeilenFeld(z, n + 4);
        if (!typen.isArray() || !dateien.isArray())
            continue;
        const qint32 nummer = zahlVon(zeilenFeld(z, n + 5));
        const SafeArray& t = typen.asArray();
        for (qint32 k = std::max(1, t.lowerBound()); k <= t.upperBound(); ++k) {
            const qint32 datei = zahlVon(zeilenFeld(dateien, k));
            if (datei <= 0)
                continue;
            const QString typ = text(t.at(k));
            // The table of each type is looked up once. A failed lookup stores an empty name, so
            // it is not asked again and files of that type count as partner files.
            if (!m_dateiTabelle.contains(typ)) {
                QString tabelle;
                try {
                    tabelle = text(element(T::VersandEinheitsTypHolen(Variant(typ)), 3));
                } catch (const AutomationError& fehler) {
                    framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Versandeinheitstyp lesen"));
                }
                m_dateiTabelle.insert(typ, tabelle);
            }
            const bool ih
                = m_dateiTabelle.value(typ).compare(QLatin1String("DateiInhausPartner"), Qt::CaseInsensitive) == 0;
            QList<qint32>& ziel = ih ? inhaus : partner;
            // The query list holds each file once, whereas the list for the message below keeps
            // order and repetitions.
            if (!ziel.contains(datei))
                ziel << datei;
            dateienJe[nummer] << std::pair {ih, datei};
        }
    }
    const auto lesen = [this](const QString& klasse, const QList<qint32>& nummern, bool ih) {
        QHash<qint32, QStringList> sätze;
        // Without numbers the condition would end in "IN ()", so no query is sent.
        if (nummern.isEmpty())
            return sätze;
        QStringList liste;
        for (qint32 d : nummern)
            liste << QString::number(d);
        // Both field lists have the same meaning at each position apart from the time at 5 and the
        // institution number at 7. The code below can thus treat the two kinds alike.
        const Variant felder = ih ? feldliste({"Nummer",
                                   "Name",
                                   "Richtung",
                                   "StatusVerarbeitung",
                                   "Bereitstellung",
                                   "DateiReferenzNr",
                                   "EigentümerIK",
                                   "EmpfängerIK",
                                   "VersandEinheitsTyp",
                                   "HinweisText"})
                                  : feldliste({"Nummer",
                                      "Name",
                                      "Richtung",
                                      "StatusVerarbeitung",
                                      "ÜbertragungBeginn",
                                      "DateiReferenzNr",
                                      "AbsenderIK",
                                      "EmpfängerIK",
                                      "VersandEinheitsTyp",
                                      "HinweisText"});
        for (const Variant& z : datensätze(klasse,
                 felder,
                 QStringLiteral("WHERE Nummer IN (") + liste.join(QStringLiteral(", ")) + QLatin1Char(')'))) {
            // The leading empty entry shifts the list so that s[1] is the first field, matching
            // the numbering of the record from 1.
            QStringList s {QString()};
            for (qint32 i = 1; i <= 10; ++i)
                s << datensatzText(element(z, i));
            // Saved before s[4] is replaced by its description, because the letter is looked up
            // here and appended to partner records below.
            const QString buchstabe = s[4];
            // Only "E" means received; any other value is shown as sending.
            s[3] = s[3] == QLatin1String("E") ? QStringLiteral("Empfangen") : QStringLiteral("Senden");
            // The key text of each state letter is read once per form: every fill asked again.
            auto gelesen = m_dateiStatusTexte.constFind(buchstabe);
            if (gelesen == m_dateiStatusTexte.constEnd())
                gelesen = m_dateiStatusTexte.insert(
                    buchstabe, D::SchlüsselTextLesen(QStringLiteral("DateiStatus"), buchstabe, Variant(true)));
            const QString beschreibung = *gelesen;
            // A letter without a key text is shown as it is.
            s[4] = beschreibung.isEmpty() ? buchstabe : beschreibung;
            // The unit type gives way to a short mark for the kind of file, which dateienAnzeigen
            // turns into its column 9 text.
            s[9] = ih ? QStringLiteral("DIP") : QStringLiteral("DKP");
            // Partner records thereby have 12 entries and in-house records 11.
            // dateiStatusÜberschreiben tells them apart by this length.
            if (!ih)
                s << buchstabe;
            sätze.insert(zahlVon(element(z, 1)), s);
        }
        return sätze;
    };
    const QHash<qint32, QStringList> ihSätze = lesen(QStringLiteral("DateiInhausPartner"), inhaus, true);
    if (gelesen)
        gelesen();
    const QHash<qint32, QStringList> kpSätze = lesen(QStringLiteral("DateiKomPartner"), partner, false);
    if (gelesen)
        gelesen();
    for (auto it = dateienJe.cbegin(); it != dateienJe.cend(); ++it) {
        QList<QStringList>& sätze = m_dateienJeNachricht[it.key()];
        for (const auto& [ih, datei] : it.value()) {
            if (ih) {
                // An in-house file that was not read is left out, unlike a partner file, so it
                // never counts as a cut-off order.
                if (ihSätze.contains(datei))
                    sätze << ihSätze.value(datei);
            } else {
                // A partner file not read keeps an empty record (the cut-off order mark).
                sätze << kpSätze.value(datei);
            }
        }
    }
}

// Derives the status text of a message from its partner files. Each file can replace the text left
// by the one before it, so the order in m_dateienJeNachricht matters.
QString frmDialog::dateiStatusÜberschreiben(qint32 nummer, const QString& zelle) const
{
    QString t = zelle;
    for (const QStringList& s : m_dateienJeNachricht.value(nummer)) {
        // Passes over in-house records, with 11 entries, and the empty records of cut-off orders.
        if (s.size() < 12)
            continue;
        const QString b = s[11];
        // Files with one of these letters leave the text unchanged. The test for an empty letter
        // is needed because contains() is true for an empty string.
        if (QStringLiteral("LMNPGHV").contains(b) && !b.isEmpty())
            continue;
        if (s[3] == QLatin1String("Senden")) {
            if (b == QLatin1String("O") || b == QLatin1String("I"))
                t = QStringLiteral("an DAV versendet");
            else if (b == QLatin1String("U"))
                t = QStringLiteral("zum Versenden eingeplant");
        } else {
            t = t == QLatin1String("fehlerhaft") ? QStringLiteral("fehlerhaft empfangen") : QStringLiteral("empfangen");
        }
    }
    return t;
}

// Shows the files of one message from the records gathered by dateiSätzeLesen, without asking the
// server for them. An unknown number, like 0, leaves one blank row.
void frmDialog::dateienAnzeigen(qint32 nummer)
{
    if (!m_grdDateien && nummer == 0) {
        // The note list has a placeholder for the heading row, so its index equals the grid row.
        m_dateiNotizen = {0};
        return; // the page is built empty
    }
    grdDateien()->setRows(2);
    for (int c = 0; c < grdDateien()->Cols(); ++c)
        grdDateien()->setTextMatrix(1, c, QString());
    const QString bereich = D::KonfigWert(QStringLiteral("NutzerBereich"));
    int zeile = 0;
    m_dateiNotizen = {0};
    m_shpAbgrenzAuftrag->hide();
    const QList<QStringList> sätze = m_dateienJeNachricht.value(nummer);
    for (qsizetype k = 0; k < sätze.size(); ++k) {
        const QStringList& s = sätze[k];
        if (s.isEmpty()) {
            m_shpAbgrenzAuftrag->show();
            continue;
        }
        // A record without a valid file number takes no grid row.
        if (s.size() < 11 || s[1].toInt() <= 0)
            continue;
        ++zeile;
        if (zeile > 1)
            grdDateien()->setRows(zeile + 1);
        // Shows the position among the message's files, not the grid row. If the second of three
        // files is a cut-off order, the rows are numbered 1 and 3.
        grdDateien()->setTextMatrix(zeile, 0, QString::number(k + 1));
        m_dateiNotizen << s.value(10).toInt();
        for (int m = 1; m <= 9; ++m) {
            QString t = s[m];
            // The text depends on the side the installation works for. With "KK" a partner file
            // reads "Datei Krankenhaus" and an in-house file "Datei Krankenkasse"; otherwise a
            // partner file reads "Datei Krankenkasse".
            if (m == 9) {
                if (t == QLatin1String("DKP"))
                    t = bereich == QLatin1String("KK") ? QStringLiteral("Datei Krankenhaus")
                                                       : QStringLiteral("Datei Krankenkasse");
                else
                    t = bereich == QLatin1String("KL")   ? QStringLiteral("Datei Rehaklinik")
                        : bereich == QLatin1String("KK") ? QStringLiteral("Datei Krankenkasse")
                                                         : QStringLiteral("Datei Krankenhaus");
            }
            grdDateien()->setTextMatrix(zeile, m, t);
        }
    }
    // Each column as wide as its widest text.
    for (int c = 0; c < grdDateien()->Cols(); ++c) {
        int breite = 0;
        // Counts the heading row as well, so a column with empty cells still fits its title.
        for (int r = 0; r < grdDateien()->Rows(); ++r)
            breite = std::max(breite, grdDateien()->TextWidth(grdDateien()->TextMatrix(r, c)));
        grdDateien()->setColWidth(c, breite + 120);
    }
    // The last file becomes current; with no files the row is left alone.
    if (zeile > 0)
        grdDateien()->setRow(zeile);
    DateiNotizBilderSetzen();
}

// Reloads the case view after messages have changed, but only while its tab is open and the
// message grid has rows.
void frmDialog::FallAnsichtErneuern()
{
    if (!sstInfo || sstInfo->currentIndex() != 2 || m_zeilenwerte.isEmpty())
        return;
    // Without this, FallAnsichtFüllen would return early because the same row is still current.
    m_fallAnsichtZeile = -1;
    FallAnsichtFüllen();
}

// Element 17 of the current case row's record is its message number. Before the case page exists,
// row 0 is asked for instead.
qint32 frmDialog::fallNachricht() const
{
    const Variant r = element(m_fallZeilen, m_grdFall ? m_grdFall->Row() : 0);
    return zahlVon(element(r, 17));
}

void frmDialog::FallAnsichtFüllen()
{
    platform::ui::Grid* g = ui->grdNachrichten;
    // Skips the work when the view already belongs to this row. Row 1 is excepted, as it is also
    // where the grid stands after new rows were filled in.
    if (g->Row() != 1 && g->Row() == m_fallAnsichtZeile)
        return;
    const bool vorher = EreignisseAktiv;
    N::NachrichtenListeEinrichten(grdFall(), 2);
    // A missing procedure is treated like one without cases. This exit and the next come before
    // the events are switched off, so they leave nothing to restore.
    if (!m_verfahren || !m_verfahren->Fallverfahren) {
        Meldung(QStringLiteral("Keine Fall-Ansicht zum aktuellen Gesetzesbereich"), Knöpfe::NurOK);
        return;
    }
    if (m_zeilenwerte.isEmpty())
        return;
    const framework::dialog::kalVORITesDialog::Beschäftigt busy;
    EreignisseAktiv = false;
    try {
        const qint32 nummer = g->TextMatrix(std::max(1, g->Row()), g->Cols() - 1).toInt();
        // The case number is read from the server by the message number in the last grid column.
        // Without a message it is 0, and the view stays empty.
        const qint32 fall
            = nummer > 0 ? zahlVon(feldLesen(QStringLiteral("Nachricht"), QStringLiteral("FallNr"), nummer)) : 0;
        m_fallZeilen = Variant();
        for (int i = 0; i < FallZeilen; ++i) {
            shpNachricht(i)->hide();
            lblNachrichtRichtung(i)->hide();
        }
        scrFall()->hide();
        if (fall > 0) {
            std::vector<Variant> nummern;
            for (const Variant& z : datensätze(QStringLiteral("Nachricht"),
                     feldliste({"Nummer"}),
                     QStringLiteral("WHERE FallNr = ") + D::SQLZahl(fall)))
                nummern.emplace_back(element(z, 1));
            if (!nummern.empty()) {
                // An empty list counted from 1, which the loop fills with the permitted systems.
                SafeArray erlaubt(1, 0);
                for (qint32 v : m_vorsystemListe)
                    erlaubt.append(Variant(v));
                N::ListenFüllung f;
                f.beschäftigt = false;
                // A 0 in the list lifts the restriction: the argument is then passed as missing
                // instead of as a list.
                f.erlaubteVorsysteme = m_vorsystemListe.contains(0) ? Variant::missing() : Variant(erlaubt);
                m_fallZeilen
                    = N::NachrichtenListeFüllen(grdFall(), Variant(SafeArray::of(std::move(nummern), 1)), true, 0, f);
            }
            const qint32 anzahl = m_fallZeilen.isArray() ? m_fallZeilen.asArray().upperBound() : 0;
            lblInfotext->setCaption(grdFall()->TextMatrix(grdFall()->Row(), 7));
            scrFall()->setMin(1);
            // The last top row that still fills all lights: 12 messages and 5 lights give 8, so
            // rows 8 to 12 are in view.
            scrFall()->setMax(std::max(1, anzahl - FallZeilen + 1));
            scrFall()->setVisible(anzahl > FallZeilen);
            scrFall()->setValue(1);
            FallAnsichtMarkierungen();
            // The row of the clicked message becomes current and is scrolled into view.
            for (qint32 j = 1; j <= anzahl; ++j) {
                // Looks for the clicked message among the case rows. If it is not there, because
                // its system is not permitted for instance, the view stays at its start.
                if (zahlVon(element(element(m_fallZeilen, j), 17)) != nummer)
                    continue;
                grdFall()->setRow(j);
                grdFall()->setSelStartRow(j);
                grdFall()->setSelEndRow(j);
                Q_EMIT grdFall()->Click();
                // Leaves a row below the found one where possible: of 12 messages, row 9 gives top
                // row 6 and shows 6 to 10, while row 12 gives 9 and is limited to 8.
                scrFall()->setValue(std::min(scrFall()->Max(), std::max(1, j - FallZeilen + 2)));
                // Needed besides the bar's value, because the bar's handler does nothing while the
                // events are off. The lights are then painted for the new top row.
                grdFall()->setTopRow(scrFall()->Value());
                FallAnsichtMarkierungen();
                break;
            }
        }
    } catch (const AutomationError& fehler) {
        Meldung(QStringLiteral("Fehler: ") + fehler.description(), Knöpfe::NurOK);
    }
    // Recorded after a failure too, so a failing row other than 1 does not bring up the same box
    // each time the tab is opened.
    m_fallAnsichtZeile = g->Row();
    EreignisseAktiv = vorher;
}

// Paints the lights and arrows for the rows now in view. It returns at once without case records,
// so it can be called before a case was loaded.
void frmDialog::FallAnsichtMarkierungen()
{
    if (!m_fallZeilen.isArray() || m_fallZeilen.asArray().upperBound() < 1)
        return;
    // Restores the former value on every way out, also when an error passes through to the caller.
    const QScopedValueRollback ruhe(EreignisseAktiv, false);
    const qint32 anzahl = m_fallZeilen.asArray().upperBound();
    const int oben = std::max(1, grdFall()->TopRow());
    // The scroll bar follows the grid's top row.
    scrFall()->setVisible(anzahl > FallZeilen);
    if (anzahl > FallZeilen) {
        scrFall()->setMin(1);
        scrFall()->setMax(anzahl - FallZeilen + 1);
        // Limited to the bar's maximum: with 12 messages a top row of 10 still gives 8.
        scrFall()->setValue(std::min(oben, anzahl - FallZeilen + 1));
    }
    for (int i = 0; i < FallZeilen; ++i) {
        shpNachricht(i)->hide();
        lblNachrichtRichtung(i)->hide();
        shpNachricht(i)->setBorderWidth(1);
        // Lights beyond the last message stay hidden: with three messages the fourth and fifth
        // remain off.
        if (oben + i > anzahl)
            continue;
        // Of the record, element 16 colours the light, 15 is the arrow's text and 18 the arrow's
        // colour.
        const Variant r = element(m_fallZeilen, oben + i);
        shpNachricht(i)->setFillColor(farbe(element(r, 16)));
        lblNachrichtRichtung(i)->setCaption(datensatzText(element(r, 15)));
        lblNachrichtRichtung(i)->setForeColor(farbe(element(r, 18)));
        shpNachricht(i)->show();
        lblNachrichtRichtung(i)->show();
    }
}

void frmDialog::FallmenüZeigen()
{
    if (!m_fallZeilen.isArray() || m_fallZeilen.asArray().upperBound() < 1
        || ui->lblGV->Caption() == QStringLiteral("§137 SGB V"))
        return;
    platform::ui::Frame* rahmen = frmAuswahl2();
    // Translates the tabs' top edge into the form's coordinates. The menu ends at that edge,
    // right-aligned with the tabs, and the lower limit of 0 keeps its corner inside the form.
    const QPoint unten = sstInfo->mapTo(ui->centralwidget, QPoint(sstInfo->width() - rahmen->width(), 0));
    rahmen->move(std::max(0, unten.x()), std::max(0, unten.y() - rahmen->height()));
    rahmen->show();
    rahmen->raise();
}

// Carries out an entry of the case menu on the current case row. Most ways through it end by
// hiding the menu at the bottom; the two stepping entries keep it open.
void frmDialog::fallAuswahlClick(int index)
{
    const int letzte = grdFall()->Rows() - 1;
    switch (index) {
    case 8:
        // Hidden before the note opens, since this branch returns without reaching the hiding at
        // the end.
        frmAuswahl2()->hide();
        if (fallNachricht() > 0)
            NachrichtHinweisÖffnen(fallNachricht());
        return;
    case 10:
    case 11: {
        if (letzte < 1)
            break;
        int z = grdFall()->Row() + (index == 10 ? 1 : -1);
        // Stepping wraps round: with rows 1 to 4, going down from 4 gives 5 and leads to 1, going
        // up from 1 gives 0 and leads to 4.
        z = z < 1 ? letzte : z > letzte ? 1 : z;
        grdFall()->setRow(z);
        grdFall()->setSelStartRow(z);
        grdFall()->setSelEndRow(z);
        grdFall()->setFocus();
        // Setting the row does not update the info text by itself; the emitted click does.
        Q_EMIT grdFall()->Click();
        return;
    }
    case 14:
        // Runs the same handler as a double-click on the row, with its checks of the type text.
        Q_EMIT grdFall()->DblClick();
        break;
    case 15: {
        const Variant r = element(m_fallZeilen, grdFall()->Row());
        const qint32 nummer = zahlVon(element(r, 17));
        // A blank row has no message number and is not copied.
        if (nummer < 1)
            break;
        // The copy guard of the grid's entry holds here too: the case row's message is read as
        // the grid stores it.
        try {
            nachrichtKopieren(nummer,
                gespeicherteZeile(nummer),
                QStringLiteral("Möchten Sie vom Datensatz : ") + datensatzText(element(r, 7)) + QStringLiteral("; ")
                    + datensatzText(element(r, 1)) + QStringLiteral(", ") + QStringLiteral(" eine Kopie anlegen?"));
        } catch (const AutomationError& fehler) {
            Meldung(QStringLiteral("Fehler beim Kopieren: ") + fehler.description(), Knöpfe::Kritisch);
        }
        break;
    }
    default:
        break;
    }
    frmAuswahl2()->hide();
}

// Prints the forms of the messages on the current page, which under a filter are the kept rows.
void frmDialog::NachrichtenformulareDrucken()
{
    if (m_suchergebnis.isEmpty())
        return;
    // The first element is the window title; the message numbers follow it.
    std::vector<Variant> liste {Variant(SafeArray::of({Variant(windowTitle())}))};
    // The range counts from 1 and the list from 0, so a page from 21 to 40 reads elements 20 to
    // 39. The second bound stops at the end of the result when the page reaches past it.
    for (qint32 i = m_anzeigeVon; i <= m_anzeigeBis && i <= m_suchergebnis.size(); ++i)
        liste.emplace_back(m_suchergebnis.value(i - 1));
    try {
        platform::automation::callMethod(D::Sitzung,
            QStringLiteral("DokumentAusgabe"),
            {Variant(QStringLiteral("Nachrichtenformulare")), Variant(SafeArray::of(std::move(liste)))});
    } catch (const AutomationError& fehler) {
        Meldung(QStringLiteral("Fehler: ") + fehler.description(), Knöpfe::NurOK);
    }
}

} // namespace versand
