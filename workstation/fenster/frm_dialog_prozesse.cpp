// SPDX-License-Identifier: GPL-3.0-or-later
// The server-process panel of the toolbar main window: lights, send orders, clients, timers.
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/mandanten_recht.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"
#include "platform/os/event_log.h"
#include "platform/ui/combo_box.h"
#include "workstation/core/arbeitsplatz.h"
#include "workstation/core/satz_zeilen.h"
#include "workstation/fenster/arbeitsplatz_aktionen.h"
#include "workstation/fenster/fenster_bausteine.h"
#include "workstation/fenster/frm_dialog.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

using namespace workstation;
using namespace platform::automation;

namespace
{
// Indexed by the panel position 0 to 3. A server member name is a stem plus a verb, so index 1
// with "Starten" gives "TerminplanStarten". The stems stay the same for every user area, unlike
// the names from prozessName, so an index must not be translated through the shown name.
const char* const prozessStämme[4]
    = {"KommunikationKrankenhaus", "Terminplan", "KommunikationKrankenkasse", "Datenfernübertragung"};

/// The rows of a settings list (`Einstellungen`): rows from element 1, each row whole from its
/// element 0 (identifier, reference 1, reference 2, value).
std::vector<std::vector<Variant>> einstellungsZeilen(const Variant& antwort)
{
    std::vector<std::vector<Variant>> zeilen;
    // Anything but a one-dimensional array counts as no rows, so callers need only test for an
    // empty result.
    if (!antwort.isArray() || antwort.asArray().dimensions() != 1)
        return zeilen;
    const SafeArray& a = antwort.asArray();
    // Element 0 is skipped even where the array has one: bounds 0 to 3 yield the rows 1, 2 and 3,
    // and bounds 1 to 3 yield the same.
    for (qint32 r = std::max(a.lowerBound(), 1); r <= a.upperBound(); ++r) {
        // An element that is not itself a one-dimensional array is dropped, so an index into the
        // result need not equal the index in the server's array.
        if (!a.at(r).isArray() || a.at(r).asArray().dimensions() != 1)
            continue;
        const SafeArray& z = a.at(r).asArray();
        std::vector<Variant> zeile;
        // Copying from the row's own lower bound makes the first field index 0 in the result,
        // whatever bounds the server used. Callers must still check the size, because short rows
        // are kept as they are.
        for (qint32 f = z.lowerBound(); f <= z.upperBound(); ++f)
            zeile.push_back(z.at(f));
        zeilen.push_back(std::move(zeile));
    }
    return zeilen;
}
} // namespace

// Creates the panel's widgets once and hands them to frmProzesse, which owns them as their Qt
// parent. m_mitte must exist before the call, and the display and click methods below use these
// pointers unchecked, so this has to run before them.
void frmDialog::prozessBandAufbauen()
{
    frmProzesse = new QFrame(m_mitte);
    frmProzesse->setObjectName(QStringLiteral("frmProzesse"));
    frmProzesse->setFrameShape(QFrame::StyledPanel);
    auto* raster = new QGridLayout(frmProzesse);
    raster->setContentsMargins(12, 4, 6, 4);
    raster->setHorizontalSpacing(6);
    raster->setVerticalSpacing(2);
    const char* namen[4]
        = {"Kommunikation Krankenhaus", "Prozess Terminplan", "Kommunikation Krankenkasse", "Datenfernübertragung"};
    for (int i = 0; i < 4; ++i) {
        // Process i takes the grid columns 2i for the light and 2i+1 for its two texts. Process 3
        // therefore ends in column 7, and column 8 is free for the controls at the right.
        imgProzesse[size_t(i)] = new Lampe(frmProzesse);
        imgProzesse[size_t(i)]->setObjectName(QStringLiteral("imgProzesse_") + QString::number(i));
        lblProzesse[size_t(i)] = new KlickLabel(QString::fromUtf8(namen[i]), frmProzesse);
        lblProzesse[size_t(i)]->setObjectName(QStringLiteral("lblProzesse_") + QString::number(i));
        lblProzessrückmeldung[size_t(i)] = new KlickLabel(QStringLiteral("Rückmeldung"), frmProzesse);
        lblProzessrückmeldung[size_t(i)]->setObjectName(QStringLiteral("lblProzessrückmeldung_") + QString::number(i));
        raster->addWidget(imgProzesse[size_t(i)], 0, i * 2);
        raster->addWidget(lblProzesse[size_t(i)], 0, i * 2 + 1);
        raster->addWidget(lblProzessrückmeldung[size_t(i)], 1, i * 2 + 1);
    }
    // The pointer is taken by reference so that the member itself is set, not a copy of it.
    auto label = [&](KlickLabel*& l, const char* name, const char* text) {
        l = new KlickLabel(QString::fromUtf8(text), frmProzesse);
        l->setObjectName(QString::fromUtf8(name));
    };
    chkProzesseAutomatischAnstarten = new QCheckBox(QStringLiteral("Prozesse autom. anstarten"), frmProzesse);
    chkProzesseAutomatischAnstarten->setObjectName(QStringLiteral("chkProzesseAutomatischAnstarten"));
    // The tick is only a starting value: ProzesseAnzeigen replaces it with the state held in
    // m_akt. It does not enable the box, so that needs a separate step.
    chkProzesseAutomatischAnstarten->setChecked(true);
    chkProzesseAutomatischAnstarten->setEnabled(false);
    auto knopf = [&](QPushButton*& k, const char* name, const char* text) {
        k = new QPushButton(QString::fromUtf8(text), frmProzesse);
        k->setObjectName(QString::fromUtf8(name));
        k->setFixedSize(22, 20);
        QFont f = k->font();
        f.setBold(true);
        k->setFont(f);
    };
    knopf(cmdAlleProzesseStarten, "cmdAlleProzesseStarten", "A");
    knopf(cmdWartungseintrag, "cmdWartungseintrag", "W");
    knopf(cmdBeenden, "cmdBeenden", "X");
    knopf(cmdPosition, "cmdPosition", "=");
    knopf(cmdStackTrace, "cmdStackTrace", "X");
    cmdStackTrace->setToolTip(QStringLiteral("StackTrace und DebugBin löschen"));
    // The choice list of "DebugBin - Aktivieren - Auswahl" with its buttons "->" and "X".
    cmbDebugBin = new platform::ui::ComboBox(frmProzesse);
    cmbDebugBin->setObjectName(QStringLiteral("cmbDebugBin"));
    cmbDebugBin->setStyle(2);
    cmbDebugBin->setSorted(true);
    cmbDebugBin->setMinimumWidth(220);
    // Events for the list pass through this window's eventFilter before the combo box sees them.
    cmbDebugBin->installEventFilter(this);
    knopf(cmdDebugBin[0], "cmdDebugBin_0", "->");
    knopf(cmdDebugBin[1], "cmdDebugBin_1", "X");
    // Has to follow the knopf call, which fixes each button at 22 pixels.
    cmdDebugBin[0]->setFixedWidth(28);
    imgRouting = new QToolButton(frmProzesse);
    imgRouting->setObjectName(QStringLiteral("imgRouting"));
    imgRouting->setIcon(QApplication::style()->standardIcon(QStyle::SP_ArrowRight));
    cmdAktualisieren = new QToolButton(frmProzesse);
    cmdAktualisieren->setObjectName(QStringLiteral("cmdAktualisieren"));
    cmdAktualisieren->setIcon(QApplication::style()->standardIcon(QStyle::SP_BrowserReload));
    shpSendeAufträge = new Lampe(frmProzesse, false);
    shpSendeAufträge->setObjectName(QStringLiteral("shpSendeAufträge"));
    label(lblSendeAufträge, "lblSendeAufträge", "Sendeaufträge");
    imgStatus = new Lampe(frmProzesse);
    imgStatus->setObjectName(QStringLiteral("imgStatus"));
    imgStatus->hide();
    label(lblStatus, "lblStatus", "Systemstatus");
    QFont fett = lblStatus->font();
    fett.setBold(true);
    lblStatus->setFont(fett);
    lblStatus->hide();
    label(lblBenutzerAnzeige, "lblBenutzerAnzeige", "Benutzer: ");
    label(lblBenutzerAuswahl, "lblBenutzerAuswahl", "Angemeldet");
    lblBenutzerAuswahl->setFont(fett);
    label(lblLetzterLogin, "lblLetzterLogin", "Letztes Login:");
    cmbMandanten = new QComboBox(frmProzesse);
    cmbMandanten->setObjectName(QStringLiteral("cmbMandanten"));
    cmbMandanten->setMinimumWidth(220);
    // Stands in for cmbMandanten when there is no choice to make; MandantenFüllen decides which of
    // the two is shown.
    txtMandanten = new QLineEdit(frmProzesse);
    txtMandanten->setObjectName(QStringLiteral("txtMandanten"));
    txtMandanten->setReadOnly(true);
    txtMandanten->hide();
    label(lblPatchLevel, "lblPatchLevel", "");
    label(lblKalvori, "lblKalvori", "");
    label(lblKalvoriBin, "lblKalvoriBin", "Programmordner");
    label(lblClientVersorgenWartung, "lblClientVersorgenWartung", "");
    lblClientVersorgenWartung->hide();
    label(lblStackTrace, "lblStackTrace", "StackTrace");
    imgStackTrace = new Lampe(frmProzesse);
    imgStackTrace->setObjectName(QStringLiteral("imgStackTrace"));
    // Hidden widgets still go into the layout below but take no room there until they are shown.
    for (QWidget* w : std::initializer_list<QWidget*> {
             lblStackTrace, imgStackTrace, cmdStackTrace, cmbDebugBin, cmdDebugBin[0], cmdDebugBin[1]})
        w->hide();

    // The band's right end has fixed room: the refresh button keeps its place while a refresh
    // hides it, and the send-order count and the status light do not run into each other.
    for (QWidget* w : std::initializer_list<QWidget*> {cmdAktualisieren, imgStatus, lblStatus}) {
        // sizePolicy() returns a copy, so the changed policy has to be set back on the widget.
        QSizePolicy sp = w->sizePolicy();
        sp.setRetainSizeWhenHidden(true);
        w->setSizePolicy(sp);
    }
    // The width is measured for a four-digit count, so changing between "Sendeaufträge" and, say,
    // "Sendeaufträge / 12" does not shift the neighbours. A longer count can still widen the
    // label.
    lblSendeAufträge->setMinimumWidth(
        lblSendeAufträge->fontMetrics().horizontalAdvance(QStringLiteral("Sendeaufträge / 9999")));
    // Created without a parent; addLayout further down passes it to the grid, which then owns it.
    // The same holds for the other box layouts.
    auto* rechts = new QHBoxLayout;
    rechts->setSpacing(6);
    rechts->addWidget(chkProzesseAutomatischAnstarten);
    rechts->addWidget(cmdAlleProzesseStarten);
    rechts->addWidget(cmdWartungseintrag);
    rechts->addWidget(imgRouting);
    rechts->addWidget(cmdAktualisieren);
    rechts->addSpacing(6);
    rechts->addWidget(shpSendeAufträge);
    rechts->addWidget(lblSendeAufträge);
    rechts->addStretch();
    rechts->addWidget(cmdPosition);
    rechts->addWidget(cmdBeenden);
    raster->addLayout(rechts, 0, 8, 1, 1);
    auto* unten = new QHBoxLayout;
    unten->setSpacing(6);
    unten->addWidget(lblBenutzerAnzeige);
    unten->addWidget(lblBenutzerAuswahl);
    unten->addSpacing(12);
    unten->addWidget(cmbMandanten);
    unten->addWidget(txtMandanten);
    unten->addStretch();
    raster->addLayout(unten, 1, 8, 1, 1);
    auto* wartung = new QHBoxLayout;
    wartung->setSpacing(12);
    for (QWidget* w : std::initializer_list<QWidget*> {lblPatchLevel,
             lblKalvori,
             lblKalvoriBin,
             lblClientVersorgenWartung,
             imgStackTrace,
             lblStackTrace,
             cmdStackTrace,
             cmbDebugBin,
             cmdDebugBin[0],
             cmdDebugBin[1]})
        wartung->addWidget(w);
    wartung->addStretch();
    // The system status and the previous login stand in the band's third row, which only the
    // maintenance user's labels share: on the first two the band's texts took more than a
    // 1280-pixel screen, so that the window reached past its right edge.
    auto* status = new QHBoxLayout;
    status->setSpacing(6);
    status->addWidget(imgStatus);
    status->addWidget(lblStatus);
    wartung->addLayout(status);
    wartung->addWidget(lblLetzterLogin);
    // Spans all nine columns, 0 to 8, so this row's texts do not widen a single process column.
    raster->addLayout(wartung, 2, 0, 1, 9);
}

// Gives the name used in questions and messages. In the area "KK" the positions 0 and 2 change
// places: index 0 reads "Kommunikation Krankenkasse" there and "Kommunikation Krankenhaus"
// otherwise. Server calls use prozessStämme instead.
QString frmDialog::prozessName(int i) const
{
    const bool kk = m_ap.konfiguration.nutzerBereich == QLatin1String("KK");
    switch (i) {
    case 0:
        return QStringLiteral("Kommunikation Kranken") + (kk ? QStringLiteral("kasse") : QStringLiteral("haus"));
    case 1:
        return QStringLiteral("Terminplan");
    case 2:
        return QStringLiteral("Kommunikation Kranken") + (kk ? QStringLiteral("haus") : QStringLiteral("kasse"));
    default:
        return QStringLiteral("Datenfernübertragung");
    }
}

// Reads the four feedback texts in one call and sets labels, lights and the automatic-start box
// from them. The label texts also serve as state: lblProzesse_MouseDown decides by them, so they
// must stay exactly the texts that Rückmeldung knows.
void frmDialog::ProzesseAnzeigen()
{
    // Without a process object the panel keeps its last texts and colours.
    if (!m_akt.prozesse)
        return;
    lblBenutzerAuswahl->setText(m_ap.benutzerKennung);
    m_ap.VerbindungPrüfen();
    const QStringList texte = m_akt.ProzeßLesen();
    for (int i = 0; i < 4; ++i) {
        lblProzessrückmeldung[size_t(i)]->setText(texte[i]);
        // The colour does not follow from the text alone: the stored lampen state, the present
        // time and the login time go into it as well.
        imgProzesse[size_t(i)]->setFarbe(prozessLampeSetzen(m_akt.lampen, i, texte[i], m_akt.jetzt(), m_akt.loginZeit));
    }
    // Runs before the automatic start and the stop time are read, so the box shows the state after
    // this call.
    m_akt.ProzessStoppAufheben();
    chkProzesseAutomatischAnstarten->setChecked(m_akt.serverStartetAutomatisch);
    // The box is yellow as long as a stop time is set; the empty style sheet takes the colour away
    // again.
    chkProzesseAutomatischAnstarten->setStyleSheet(m_akt.stoppZeit.isValid()
            ? QStringLiteral("background-color: %1;").arg(plattformFarbe(Farbe::Hellgelb).name())
            : QString());
    // Pending events are handled here, so a click or a timer slot can run inside this call.
    // Callers must not assume that widgets and members are unchanged when it returns.
    QApplication::processEvents();
    DebugStatusAnzeigen();
}

// Chooses the action from the feedback text on the label, which is the state at the last refresh.
// A process that is not running can be started, an interrupted one is released, and a running one
// can be stopped. The maintenance user can also restart a running one.
void frmDialog::lblProzesse_MouseDown(int i, Qt::MouseButton knopf)
{
    // A user limited to certain Mandanten gets no reaction at all, whereas the missing right to
    // change appointments is reported.
    if (!platform::automation::MandantenRechtLesen(
            toText(m_ap.serverEigenschaft(QStringLiteral("BerechtigungMandant"))))
             .alle)
        return;
    if (!toBoolean(m_ap.serverEigenschaft(QStringLiteral("BerechtigungTerminÄndern")))) {
        m_ap.meldung(QStringLiteral("Sie haben keine Berechtigung Termine zu ändern!"), Mb::OkOnly);
        return;
    }
    // The button is tested after the rights, so the refusal message also appears for a click with
    // another button.
    if (knopf != Qt::LeftButton)
        return;
    const QString stamm = QString::fromUtf8(prozessStämme[i]);
    const QString name = prozessName(i);
    const QString text = lblProzessrückmeldung[size_t(i)]->text();
    if (!Rückmeldung::läuft(text)) {
        if (m_ap.meldung(QStringLiteral("Möchten Sie den Prozess ") + name + QStringLiteral(" starten?"), Mb::YesNo)
            == Mb::Yes) {
            // The order differs by process: index 0 is released and then started, while 1 to 3 are
            // started and then released. Keep both orders when changing this.
            if (i == 0) {
                m_akt.prozessRufen(stamm + QStringLiteral("Freigeben"));
                m_akt.prozessRufen(stamm + QStringLiteral("Starten"));
            } else {
                m_akt.prozessRufen(stamm + QStringLiteral("Starten"));
                m_akt.prozessRufen(stamm + QStringLiteral("Freigeben"));
            }
        }
    } else if (text == Rückmeldung::Unterbrochen) {
        // Release is sent without a question; the message only informs.
        m_akt.prozessRufen(stamm + QStringLiteral("Freigeben"));
        m_ap.meldung(QStringLiteral("Prozess ") + name + QStringLiteral(" wird freigegeben."), Mb::OkOnly);
    } else if (!m_akt.istWartung()) {
        if (m_ap.meldung(QStringLiteral("Möchten Sie den Prozess ") + name + QStringLiteral(" anhalten?"), Mb::YesNo)
            == Mb::Yes)
            m_akt.prozessRufen(stamm + QStringLiteral("Anhalten"));
    } else {
        // Yes stops the process, Cancel leads on to the restart question, and No changes nothing.
        const int antwort = m_ap.meldung(QStringLiteral("Möchten Sie den Prozess ") + name
                + QStringLiteral(" anhalten?\r\n\r\nWARTUNG: Mit \"Abbrechen\" wird ein Restart ausgeführt!"),
            3 /* YesNoCancel */);
        if (antwort == Mb::Yes) {
            m_akt.prozessRufen(stamm + QStringLiteral("Anhalten"));
        } else if (antwort == 2 /* Cancel */) {
            // The second button is the default, so pressing Enter answers No and does not trigger
            // the restart.
            if (m_ap.meldung(QStringLiteral("Soll der Restart des Prozesses ") + name
                        + QStringLiteral(" jetzt aufgeführt werden?"),
                    Mb::YesNo | Mb::DefaultButton2)
                != Mb::Yes)
                return;
            m_akt.prozessRufen(stamm + QStringLiteral("Beenden"));
            warten(1000);
            // Allows 20 rounds of at least one second each, counting 20 to 1. Index 3 counts down
            // to 0 and so gets 21. The loop ends early once the process reports that it is
            // inactive.
            for (int n = 20; n >= (i == 3 ? 0 : 1); --n) {
                // This countdown text lasts only until ProzesseAnzeigen writes the server's answer
                // over it. The repaint is needed because the loop does not return to the event
                // loop between the rounds.
                lblProzessrückmeldung[size_t(i)]->setText(QStringLiteral("Warten auf Restart: ") + QString::number(n));
                repaint();
                warten(1000);
                ProzesseAnzeigen();
                // Compares the text that ProzesseAnzeigen has just written. If that method
                // returned early, the countdown text is still there, does not match, and the wait
                // goes on.
                if (lblProzessrückmeldung[size_t(i)]->text() == Rückmeldung::NichtAktiv)
                    break;
            }
            // The callback is optional and may be unset.
            if (m_ap.oberflaeche.hauptfensterNachVorne)
                m_ap.oberflaeche.hauptfensterNachVorne();
            // The start is sent only to a process that has reported itself inactive. After a
            // timeout no start is sent, and the user gets the error message.
            if (lblProzessrückmeldung[size_t(i)]->text() != Rückmeldung::NichtAktiv) {
                m_ap.meldung(QStringLiteral("Restart nicht erfolgreich!"), Mb::Critical);
            } else {
                // Set by hand so that the label shows the start while the call and the message are
                // in progress; the refresh below then replaces it.
                lblProzessrückmeldung[size_t(i)]->setText(Rückmeldung::WirdGestartet);
                m_akt.prozessRufen(stamm + QStringLiteral("Starten"));
                m_ap.meldung(QStringLiteral("Restart wurde ausgeführt!"), Mb::OkOnly);
            }
            ProzesseAnzeigen();
        }
    }
}

// The panel is read again only if AlleProzesseStarten reports success; otherwise the display stays
// as it was.
void frmDialog::cmdAlleProzesseStarten_Click()
{
    if (m_akt.AlleProzesseStarten())
        ProzesseAnzeigen();
}

// The box already has its new state when this runs, and the first argument is its negation:
// removing the tick passes true. The closing refresh sets the box from m_akt again, so it ends up
// showing the state held there and not simply the click.
void frmDialog::chkProzesseAutomatischAnstarten_Click()
{
    // Only the user's own click acts; the program setting the value does nothing.
    m_akt.ServerProzesseSteuern(!chkProzesseAutomatischAnstarten->isChecked(), true);
    // Moves the keyboard focus off the box to whichever of the two Mandanten fields is on screen.
    if (cmbMandanten->isVisible())
        cmbMandanten->setFocus();
    else if (txtMandanten->isVisible())
        txtMandanten->setFocus();
    ProzesseAnzeigen();
}

// Counts the send orders and sets light and text: green for none, yellow for waiting orders, red
// once an order is more than a day old. The count is kept in m_sendeaufträge for
// lblSendeAufträge_Click.
void frmDialog::SendeaufträgeAnzeigen()
{
    if (!m_akt.prozesse)
        return;
    // The condition is built on the first call and then reused, so a right changed during the
    // session has no effect on the count in this window.
    if (!m_mandantenBedingungGebaut) {
        m_mandantenBedingungGebaut = true;
        m_ap.VerbindungPrüfen();
        const QString recht = toText(m_ap.serverEigenschaft(QStringLiteral("BerechtigungMandant")));
        // With the right to all Mandanten the condition stays empty and the count is not narrowed.
        if (!platform::automation::MandantenRechtLesen(recht).alle) {
            QStringList iks;
            // The numbers found in the right are looked up in m_ap.mandanten to get their IKs; a
            // number without an entry there is passed over.
            for (const QString& nummer : ziffernfolgen(recht)) {
                const auto it = m_ap.mandanten.constFind(nummer);
                if (it != m_ap.mandanten.constEnd())
                    iks << it->second;
            }
            // The IKs come from the server's own tables; they are inserted as literals.
            QStringList literale;
            // Doubling a quote inside a value keeps the literal closed. The IKs 123 and 456 give
            // WHERE EigentümerIK IN ('123', '456').
            for (const QString& ik : iks)
                literale << QLatin1Char('\'') + QString(ik).replace(QLatin1Char('\''), QStringLiteral("''"))
                        + QLatin1Char('\'');
            if (!literale.isEmpty())
                m_mandantenBedingung = QStringLiteral("WHERE EigentümerIK IN (") + literale.join(QStringLiteral(", "))
                    + QLatin1Char(')');
        }
    }
    bool istCorba = false;
    const ObjectRef dateien = m_ap.ServerObjektHolen(QStringLiteral("DateiAnKP"), true, istCorba);
    m_sendeaufträge = toLong(callMethod(dateien,
        QStringLiteral("FeldLesen"),
        {Variant(QStringLiteral("Count(Nummer)")), Variant(m_mandantenBedingung)}));
    if (m_sendeaufträge > 0) {
        // Asks for an order whose Bereitstellung lies before this time yesterday. An empty answer
        // means there is none, so the light stays yellow.
        const Variant alt = callMethod(dateien,
            QStringLiteral("FeldLesen"),
            {Variant(QStringLiteral("Bereitstellung")),
                Variant(QStringLiteral("WHERE Bereitstellung < ") + ZeitstempelLiteral(m_akt.jetzt().addDays(-1)))});
        shpSendeAufträge->setFarbe(toText(alt).isEmpty() ? Farbe::Gelb : Farbe::Rot);
        lblSendeAufträge->setText(QStringLiteral("Sendeaufträge / ") + QString::number(m_sendeaufträge));
    } else {
        shpSendeAufträge->setFarbe(Farbe::Grün);
        lblSendeAufträge->setText(QStringLiteral("Sendeaufträge"));
    }
}

// Passes -Tab:0 when the last refresh counted no orders and -Tab:1 otherwise; the count is not
// read anew here.
void frmDialog::lblSendeAufträge_Click()
{
    starten(15, QStringLiteral("-Tab:") + (m_sendeaufträge == 0 ? QStringLiteral("0") : QStringLiteral("1")));
}

// Keeps the list of overdue orders and shows their number in the menu, for example
// "AlteAufträge/3". mnuAufträge_Click deletes exactly this stored list, so orders that become
// overdue later wait for the next refresh.
void frmDialog::AlteAufträgeErmitteln()
{
    m_alteAufträge = m_akt.ÜberfälligeAufträge(true);
    QAction* a = menü(QStringLiteral("mnuAufträge"));
    a->setVisible(!m_alteAufträge.isEmpty());
    a->setText(m_alteAufträge.isEmpty() ? QString()
                                        : QStringLiteral("AlteAufträge/") + QString::number(m_alteAufträge.size()));
}

void frmDialog::mnuAufträge_Click()
{
    if (m_ap.meldung(QStringLiteral("Sollen alte Aufträge (-24h) gelöscht werden?"), Mb::YesNo) != Mb::Yes)
        return;
    // Each deletion is checked by the server against the user's right to change jobs. A refused
    // deletion is told once and its job stays in the list, instead of hiding the menu as if all
    // jobs were gone.
    QString abgelehnt;
    // Returns the orders that are still there and fills abgelehnt with the reason. If two of five
    // are refused, the menu stays and reads "AlteAufträge/2".
    const QList<qint32> übrig = m_akt.AufträgeLöschen(m_alteAufträge, abgelehnt);
    m_alteAufträge = übrig;
    QAction* a = menü(QStringLiteral("mnuAufträge"));
    a->setVisible(!übrig.isEmpty());
    a->setText(übrig.isEmpty() ? QString() : QStringLiteral("AlteAufträge/") + QString::number(übrig.size()));
    // After a refusal the schedule is not restarted, even if other orders were deleted.
    if (!abgelehnt.isEmpty()) {
        m_ap.meldung(abgelehnt, Mb::Exclamation);
        return;
    }
    try {
        // End, start and release must keep this order, with three seconds between them for the
        // server to follow. The first call that throws skips the rest, and the error goes only to
        // the log.
        m_akt.prozessRufen(QStringLiteral("TerminplanBeenden"));
        warten(3000);
        m_akt.prozessRufen(QStringLiteral("TerminplanStarten"));
        warten(3000);
        m_akt.prozessRufen(QStringLiteral("TerminplanFreigeben"));
    } catch (const AutomationError& fehler) {
        platform::os::fehlerProtokollieren(QStringLiteral("Terminplan neu starten"), fehler);
        // Restarting the schedule after the cleanup is best effort, as before.
    }
}

// Fills the list with entries of the form "IK; Name", the server's own entry included.
// KKNADErhaltenAnzeigen cuts the IK off at the semicolon, so this format must not change on one
// side only.
void frmDialog::MandantenFüllen()
{
    const QString serverIK = toText(m_ap.serverMethode(
        QStringLiteral("EinstellungLesen"), {Variant(QStringLiteral("Server_IK")), Variant(0), Variant(0)}));
    const QString serverName = toText(m_ap.serverMethode(
        QStringLiteral("EinstellungLesen"), {Variant(QStringLiteral("Server_Name")), Variant(0), Variant(0)}));
    cmbMandanten->clear();
    bool istCorba = false;
    // The user area selects the table: "KK" reads Krankenkasse, any other area Krankenhaus.
    const ObjectRef partner = m_ap.ServerObjektHolen(m_ap.konfiguration.nutzerBereich == QLatin1String("KK")
            ? QStringLiteral("Krankenkasse")
            : QStringLiteral("Krankenhaus"),
        false,
        istCorba);
    const QString recht = toText(m_ap.serverEigenschaft(QStringLiteral("BerechtigungMandant")));
    Variant antwort;
    if (platform::automation::MandantenRechtLesen(recht).alle) {
        antwort = callMethod(partner,
            QStringLiteral("RecordSetLesen"),
            {feldListe({"IK", "Name", "Nummer"}), Variant(QStringLiteral("WHERE Nummer > 0"))});
    } else {
        const QStringList nummern = ziffernfolgen(recht);
        // Without any number no query is sent, since an empty IN () is not valid SQL; the list
        // then holds the server's own entry at most.
        if (!nummern.isEmpty())
            antwort = callMethod(partner,
                QStringLiteral("RecordSetLesen"),
                {feldListe({"IK", "Name", "Nummer"}),
                    Variant(
                        QStringLiteral("WHERE Nummer IN (") + nummern.join(QStringLiteral(", ")) + QLatin1Char(')'))});
    }
    QStringList einträge;
    QString eigener;
    if (!serverIK.isEmpty() || !serverName.isEmpty()) {
        eigener = serverIK + QStringLiteral("; ") + serverName;
        einträge << eigener;
    }
    // The fields come in the order requested, IK and then Name. The row with the server's own IK
    // is left out because that entry has already been added.
    for (const auto& z : satzZeilen(antwort))
        if (z.size() >= 2 && toText(z[0]) != serverIK)
            einträge << toText(z[0]) + QStringLiteral("; ") + toText(z[1]);
    // Sorting can move the server's own entry to any place, which is why it is searched for by its
    // text below.
    einträge.sort();
    cmbMandanten->addItems(einträge);
    // Undoes the hiding from an earlier call, so the method can be called again when the number of
    // entries has changed.
    cmbMandanten->show();
    txtMandanten->hide();
    // With a single entry there is nothing to choose, so the read-only field shows it. For an
    // empty list value(0) gives an empty string instead of failing.
    if (einträge.size() < 2) {
        cmbMandanten->hide();
        txtMandanten->show();
        txtMandanten->setText(einträge.value(0));
    } else {
        cmbMandanten->setCurrentIndex(eigener.isEmpty() ? 0 : cmbMandanten->findText(eigener));
    }
}

// Names in the menu the paragraphs for which direct delimiting is switched on. With none the menu
// is left untouched.
void frmDialog::DirektesAbgrenzenAnzeigen()
{
    if (m_direktesAbgrenzenGelesen)
        return;
    // The settings are read once per window, so the repeated calls from cmdAktualisieren_Click
    // cost nothing.
    m_direktesAbgrenzenGelesen = true;
    QString text;
    // Two setting references and the text they share. The leading space separates the parts: EKRH0
    // and TSOL0 switched on give "DirektesAbgrenzen: §301.1 §302".
    const std::tuple<const char*, const char*, const char*> paare[]
        = {{"EKRH0", "TKRH0", " §301.1"}, {"EREH0", "TREH0", " §301.4"}, {"ESOL0", "TSOL0", " §302"}};
    for (const auto& [a, b, t] : paare) {
        auto lesen = [&](const char* ref) {
            return toBoolean(m_ap.serverMethode(QStringLiteral("EinstellungLesen"),
                {Variant(QStringLiteral("DIREKTESABGRENZENKP")), Variant(QString::fromUtf8(ref)), Variant(0)}));
        };
        // One of the two references is enough; the second is read from the server only if the
        // first is off.
        if (lesen(a) || lesen(b))
            text += QString::fromUtf8(t);
    }
    if (!text.isEmpty()) {
        menü(QStringLiteral("mnuDirektesAbgrenzen"))->setText(QStringLiteral("DirektesAbgrenzen:") + text);
        menü(QStringLiteral("mnuDirektesAbgrenzen"))->setVisible(true);
    }
}

// Shows the menu if a setting row fits both a listed Mandant and a Vorsystem the user may use. The
// IKs are taken from the two Mandanten fields, so MandantenFüllen must have run before.
void frmDialog::KKNADErhaltenAnzeigen()
{
    if (m_ap.konfiguration.nutzerBereich == QLatin1String("KK"))
        return;
    const auto zeilen = einstellungsZeilen(
        m_ap.serverMethode(QStringLiteral("Einstellungen"), {Variant(QStringLiteral("3011_KK_NAD_ERHALTEN"))}));
    if (zeilen.empty())
        return;
    // Each IK is enclosed in semicolons and searched for with them. In ";1234;56;" the search for
    // ";1234;" succeeds, while ";234;" does not match part of a longer number.
    QString iks = QStringLiteral(";");
    for (int i = 0; i < cmbMandanten->count(); ++i)
        iks += cmbMandanten->itemText(i).section(QLatin1Char(';'), 0, 0) + QLatin1Char(';');
    // isVisibleTo asks whether the field is hidden within the panel, so the answer is right even
    // while the window is not yet on screen. An IK that is also in the combo box is then listed
    // twice, which does not affect the search.
    if (txtMandanten->isVisibleTo(frmProzesse))
        iks += txtMandanten->text().section(QLatin1Char(';'), 0, 0) + QLatin1Char(';');
    QStringList nummern;
    bool istCorba = false;
    const ObjectRef vorsystem = m_ap.ServerObjektHolen(QStringLiteral("Vorsystem"), false, istCorba);
    // The right to all systems reads their numbers from the server; otherwise the numbers come
    // from the granted array. If neither applies, the list stays empty.
    if (m_ap.berechtigungAlleVorsysteme) {
        for (const auto& z : satzZeilen(callMethod(vorsystem,
                 QStringLiteral("RecordSetLesen"),
                 {feldListe({"Nummer"}), Variant(QStringLiteral("WHERE Nummer >= 0"))})))
            if (!z.empty())
                nummern << QString::number(toLong(z[0]));
    } else if (m_ap.berechtigteVorsysteme.isArray()) {
        const SafeArray& a = m_ap.berechtigteVorsysteme.asArray();
        for (qint32 i = a.lowerBound(); i <= a.upperBound(); ++i)
            if (!a.at(i).isEmpty())
                nummern << QString::number(toLong(a.at(i)));
    }
    QString kennungen = QStringLiteral(";");
    // Sends one query per system to turn its number into the Kennung that the setting rows carry.
    for (const QString& n : nummern)
        kennungen += toText(callMethod(vorsystem,
                         QStringLiteral("FeldLesen"),
                         {Variant(QStringLiteral("Kennung")),
                             Variant(QStringLiteral("WHERE Nummer = ") + QString::number(n.toInt()))}))
            + QLatin1Char(';');
    // Field 1 of the row is compared with the IKs and field 2 with the Kennungen. The first row
    // that fits both settles it; rows with fewer than three fields are ignored.
    for (const auto& z : zeilen)
        if (z.size() >= 3 && iks.contains(QLatin1Char(';') + toText(z[1]) + QLatin1Char(';'))
            && kennungen.contains(QLatin1Char(';') + toText(z[2]) + QLatin1Char(';'))) {
            menü(QStringLiteral("mnuKK_NAD_Erhalten"))->setVisible(true);
            return;
        }
}

// Does the full refresh by hand, including the overdue orders and the direct-delimiting menu,
// which the timer leaves out. The button is hidden meanwhile, so it cannot be clicked again while
// ProzesseAnzeigen handles pending events.
void frmDialog::cmdAktualisieren_Click()
{
    cmdAktualisieren->hide();
    repaint();
    SendeaufträgeAnzeigen();
    ProzesseAnzeigen();
    DirektesAbgrenzenAnzeigen();
    imgStatus->setFarbe(m_akt.StatusAmpel());
    AlteAufträgeErmitteln();
    repaint();
    // Keeps the button away for at least a second, so that even a quick refresh can be noticed.
    warten(1000);
    cmdAktualisieren->show();
    repaint();
}

// Refreshes the panel periodically and ends the session after the permitted hours. The timer is
// stopped first and started again only at the end, so a slow refresh cannot be overtaken by the
// next tick.
void frmDialog::timCheckServer_Timer()
{
    m_timCheckServer->stop();
    // Tests whether the panel itself is hidden within the window, not whether the window is on
    // screen. The session limit below is checked in either case.
    if (frmProzesse->isVisibleTo(this) && m_akt.prozesse) {
        cmdAktualisieren->hide();
        repaint();
        ProzesseAnzeigen();
        SendeaufträgeAnzeigen();
        imgStatus->setFarbe(m_akt.StatusAmpel());
        repaint();
        warten(1000);
        cmdAktualisieren->show();
        repaint();
    }
    // A limit of 0 hours switches the check off. With 8 hours the limit is 28800 seconds, and the
    // session ends at the first tick after more than that. The 64-bit product cannot overflow for
    // a large setting.
    if (m_akt.abmeldeStunden > 0 && m_akt.loginZeit.secsTo(m_akt.jetzt()) > qint64(m_akt.abmeldeStunden) * 3600) {
        m_akt.ProzessStoppAufheben(true);
        // The return that follows leaves the timer stopped, so no further refresh starts while the
        // window is being unloaded.
        Entladen(false);
        return;
    }
    m_timCheckServer->start();
}

// Ends the workstation, and with some tags the server too. The timer's "Tag" property chooses the
// case and must be set before the timer starts. The timer is stopped at once, so one start leads
// to one run.
void frmDialog::timProzeßClose_Timer()
{
    m_timProzeßClose->stop();
    const QString tag = m_timProzeßClose->property("Tag").toString();
    QString grund;
    QString member;
    if (tag == QLatin1String("End")) {
        grund = QStringLiteral("beendet");
        member = QStringLiteral("ServerBeenden");
    } else if (tag == QLatin1String("Restart")) {
        grund = QStringLiteral("restartet");
        member = QStringLiteral("ServerRestarten");
    } else if (tag == QLatin1String("Reboot")) {
        grund = QStringLiteral("neu gebootet");
        member = QStringLiteral("ServerWindowsRestarten");
    } else if (tag == QLatin1String("Close")) {
        // Leaves member empty: the workstation ends and the server gets no control call.
        grund = QStringLiteral("beendet");
    } else {
        // An unknown tag ends nothing; the timer merely stays stopped.
        return;
    }
    if (!member.isEmpty()) {
        // The server refuses the control members without the server-control right; then the
        // workstation keeps running and says why.
        try {
            m_ap.serverMethode(member);
        } catch (const AutomationError& f) {
            m_ap.meldung(f.description(), Mb::Critical);
            return;
        }
    }
    // Reached only for "Close" or after the server call returned without an error, so no notice of
    // the end appears when the server has refused.
    m_ap.AbmeldungAnzeigen(grund);
    // The end of the program unloads this window without the question: the session is logged
    // off at the server before the program ends.
    m_ap.endeOhneFrage = true;
    Entladen(false);
}
