// SPDX-License-Identifier: GPL-3.0-or-later
// The file statistics' main form: its controls, start and switches, settings, procedures,
// clients, groups, period and "&Alle aktualisieren".
#include "dialogs/overviews/file_statistics/frm_dialog.h"

#include "dialogs/overviews/file_statistics/frm_dialog_p.h"
#include "dialogs/overviews/file_statistics/start_schalter.h"
#include "dialogs/overviews/file_statistics/verfahrens_tabelle.h"
#include "framework/base/konvertierung.h"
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
#include "framework/dialog/struktur_tabellen.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/mandanten_recht.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/aktion_verbinden.h"
#include "platform/ui/check_box.h"
#include "platform/ui/colors.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/frame.h"
#include "platform/ui/grid.h"
#include "platform/ui/hilfe.h"
#include "platform/ui/label.h"
#include "platform/ui/list_box.h"
#include "platform/ui/option_button.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/rich_text_box.h"
#include "platform/ui/shape.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/tab_control.h"
#include "platform/ui/text_box.h"
#include "platform/ui/toolbar.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QScopedValueRollback>

namespace dateistatistik
{

using namespace platform::ui;
using namespace intern;

namespace
{

// Creates a status light and, 18 pixels to its right, the label with its text. The label is
// created last, and aufbauen relies on that when it fetches the label of the "Fehlnachrichten"
// light as the frame's last child.
Shape* licht(QWidget* eltern, const QString& name, const QString& text, int x, int y)
{
    auto* s = neu<Shape>(eltern, name, x, y, 14, 14);
    s->setShape(3);
    s->setFillStyle(0);
    s->setFillColor(SystemColor::ButtonFace);
    beschriftung(eltern, text, x + 18, y - 1, 110);
    return s;
}

} // namespace

// The controls come before the menus, because menüsBauen reads the current tab to set the state of
// two actions. The window height is fixed last, since the menu bar's size hint depends on its
// entries.
frmDialog::frmDialog(QWidget* parent)
    : ListenForm(parent)
{
    setObjectName(QStringLiteral("frmDialog"));
    aufbauen();
    menüsBauen();
    // The controls fill 780 pixels below the menu bar, the status bar along their foot.
    setFixedSize(width(), 780 + menuBar()->sizeHint().height());
}

frmDialog::~frmDialog() = default;

// Creates the controls and connects them; no server data is read here, that is left to
// ObjektInitialisieren. Handlers connected early may name controls that are created further down,
// such as frmDateiverzeichnis, because they run only once an event arrives.
void frmDialog::aufbauen()
{
    // The program's German name, not its file name, as the workstation lists it.
    QWidget* mitte = fensterAnlegen(QStringLiteral("Datei Statistik im Tessaro Server"), 1180, 780);
    QFont fett = font();
    fett.setBold(true);

    fraObjekt = neu<Frame>(mitte, QStringLiteral("AnzeigeFrame_33"), 4, 2, 1172, 40);
    werkzeugleisteAnlegen(fraObjekt);
    auswahlAnlegen();
    lblGestzesVorlage = neu<Label>(fraObjekt, QStringLiteral("lblGestzesVorlage"), 10, 10, 240, 22);
    lblGestzesVorlage->setFrameShape(QFrame::Box);
    static_cast<QLabel*>(lblGestzesVorlage)->setAlignment(Qt::AlignCenter);
    lblGestzesVorlage->setFont(fett);
    // The label acts as a button: eventFilter turns a left click into the next procedure and a
    // right click into showing or hiding lstGV.
    lblGestzesVorlage->installEventFilter(this);
    txtWHERE[0] = neu<TextBox>(fraObjekt, QStringLiteral("txtWHERE_0"), 260, 10, 680, 22);
    txtWHERE[0]->setLocked(true);
    txtWHERE[0]->hide();
    txtWHERE[0]->installEventFilter(this);
    cmdSchließen = neu<CommandButton>(fraObjekt, QStringLiteral("cmdSchließen"), 1060, 8, 100, 26);
    cmdSchließen->setCaption(QStringLiteral("&Beenden"));
    connect(cmdSchließen, &CommandButton::Click, this, [] { framework::dialog::kalVORITesVorgabe::DialogSchließen(); });

    // The client and group boxes hold an installation's longest client as "IK; name" (about 380
    // pixels); the period, the status lights and the buttons stand right of them, the window and
    // its pages as much wider.
    frmDateien = neu<Frame>(mitte, QStringLiteral("frmDateien"), 4, 44, 1172, 112);
    frmDateien->setCaption(QStringLiteral("Dateien"));
    beschriftung(frmDateien, QStringLiteral("Mandant"), 10, 22, 124);
    cmbMandanten = neu<ComboBox>(frmDateien, QStringLiteral("cmbMandanten"), 130, 20, 380, 22);
    cmbMandanten->setStyle(2);
    cmbMandanten->setSorted(true);
    // The directory frame is shown to users with the right to all clients, or while the entry for
    // all clients is chosen. MandantenFüllen adds that entry only for users with this right.
    connect(cmbMandanten, &ComboBox::Click, this, [this] {
        const bool alle = platform::automation::MandantenRechtLesen(
                              text(D::SitzungsEigenschaft(QStringLiteral("BerechtigungMandant"))))
                              .alle
            || cmbMandanten->Text() == AlleMandanten;
        frmDateiverzeichnis->setVisible(alle);
    });
    lblKrankenkassenGruppe = beschriftung(frmDateien, QStringLiteral("Kostenträgergruppe"), 10, 50, 120);
    cmbKrankenkassengruppe = neu<ComboBox>(frmDateien, QStringLiteral("cmbKrankenkassengruppe"), 130, 48, 380, 22);
    cmbKrankenkassengruppe->setStyle(2);
    cmbKrankenkassengruppe->setSorted(true);
    beschriftung(frmDateien, QStringLiteral("von"), 526, 22, 30);
    beschriftung(frmDateien, QStringLiteral("bis"), 526, 50, 30);
    for (int i = 0; i < 2; ++i) {
        txtTag[size_t(i)] = neu<TextBox>(frmDateien, QStringLiteral("txtTag_%1").arg(i), 556, 20 + 28 * i, 130, 22);
        connect(txtTag[size_t(i)], &TextBox::GotFocus, this, [this, i] {
            txtTag[size_t(i)]->setSelStart(0);
            txtTag[size_t(i)]->setSelLength(int(txtTag[size_t(i)]->Text().size()));
        });
        // Any key typed into a date field drops the cached file rows of both sides, as they were
        // read for the old period. While mbBereit is false the caches stay as they are.
        connect(txtTag[size_t(i)], &TextBox::KeyPress, this, [this, i](int& taste) {
            if (mbBereit) {
                gDateiCacheKH.clear();
                gDateiCacheKK.clear();
                m_cacheKHGefüllt = m_cacheKKGefüllt = false;
            }
            // Enter completes a short entry. Text that already is a date is left alone, and so is
            // text for which DatumKurzeingabe gives nothing back. The first field is completed
            // with 00:00 and the second with 23:59, so that both end days count in full.
            if (taste != 13 || IstDatum(Variant(txtTag[size_t(i)]->Text())))
                return;
            const QString kurz = framework::dialog::kalVORITesDialog::DatumKurzeingabe(
                QStringLiteral("dd. mm. yyyy") + (i == 0 ? QStringLiteral(" 00:00") : QStringLiteral(" 23:59")),
                txtTag[size_t(i)]->Text());
            if (!kurz.isEmpty())
                txtTag[size_t(i)]->setText(kurz);
        });
    }
    beschriftung(frmDateien, QStringLiteral("Zeitspanne in Tagen"), 526, 78, 120);
    txtZeitSpanne = neu<TextBox>(frmDateien, QStringLiteral("txtZeitSpanne"), 646, 76, 40, 22);
    // Four digits at most, so the span can't exceed 9999 days.
    txtZeitSpanne->setMaxLength(4);
    // The start date follows each change of the text; Enter does the same and also refreshes the
    // page in front.
    connect(txtZeitSpanne, &TextBox::Change, this, [this] { ZeitspanneAnwenden(); });
    connect(txtZeitSpanne, &TextBox::KeyPress, this, [this](int& taste) {
        if (taste == 13) {
            ZeitspanneAnwenden();
            SeiteAktualisieren();
        }
    });
    chkTestNachrichten = neu<CheckBox>(frmDateien, QStringLiteral("chkTestNachrichten"), 130, 78, 200, 22);
    chkTestNachrichten->setCaption(QStringLiteral("Testnachrichten"));
    shpStatusVerarbeitung
        = licht(frmDateien, QStringLiteral("shpStatusVerarbeitung"), QStringLiteral("Verarbeitung"), 710, 22);
    shpStatusDateinummern
        = licht(frmDateien, QStringLiteral("shpStatusDateinummern"), QStringLiteral("Dateinummern"), 710, 46);
    shpStatusNachricht
        = licht(frmDateien, QStringLiteral("shpStatusNachricht"), QStringLiteral("Nachrichten"), 710, 70);
    shpStatusFehlnachrichten
        = licht(frmDateien, QStringLiteral("shpStatusFehlnachrichten"), QStringLiteral("Fehlnachrichten"), 850, 22);
    // Takes the label that the licht call just above created as the frame's last child. Nothing
    // may be added to frmDateien between the two statements, or the pointer refers to another
    // control or becomes null.
    lblStatusFehlnachrichten = qobject_cast<Label*>(frmDateien->children().last());
    shpNachrichtenquote
        = licht(frmDateien, QStringLiteral("shpNachrichtenquote"), QStringLiteral("Nachrichtenquote"), 850, 46);
    shpVerzeichnisse = licht(frmDateien, QStringLiteral("shpVerzeichnisse"), QStringLiteral("Verzeichnisse"), 850, 70);
    cmdDefault = neu<CommandButton>(frmDateien, QStringLiteral("cmdDefault"), 990, 20, 30, 26);
    cmdDefault->setCaption(QStringLiteral("D"));
    // Resets the form to its defaults. mbBereit is false meanwhile, so that handlers which test it
    // ignore the changes made by the program; the rollback object restores the former value even
    // if an exception leaves the handler.
    connect(cmdDefault, &CommandButton::Click, this, [this] {
        const QScopedValueRollback bereit(mbBereit, false);
        ObjektInitialisieren();
    });
    cmdAllePrüfen = neu<CommandButton>(frmDateien, QStringLiteral("cmdAllePrüfen"), 1030, 20, 130, 60);
    cmdAllePrüfen->setCaption(QStringLiteral("&Alle aktualisieren"));
    cmdAllePrüfen->setFont(fett);
    connect(cmdAllePrüfen, &CommandButton::Click, this, [this] { AlleAktualisieren(); });

    SSTab1 = neu<TabControl>(mitte, QStringLiteral("SSTab1"), 4, 160, 1172, 570);
    // The position in this list is the page number used throughout the class: SeiteAktualisieren,
    // AlleAktualisieren, Form_Load and the calls to setTabVisible all name pages by number. A page
    // inserted in the middle shifts them all.
    const char* titel[]
        = {"Verarbeitung", "Dateinummern", "Nachrichten", "Nachrichtenquote", "Fehlnachrichten", "Verzeichnisse"};
    std::array<QWidget*, 6> seiten {};
    for (int i = 0; i < 6; ++i) {
        seiten[size_t(i)] = new QWidget();
        seiten[size_t(i)]->setObjectName(QStringLiteral("SSTab1_Seite_%1").arg(i));
        SSTab1->addTab(seiten[size_t(i)], QString::fromUtf8(titel[i]));
    }
    // Changing the page drops the cached rows of both sides together with their flags, so no page
    // works on rows cached before the change.
    connect(SSTab1, &TabControl::Click, this, [this](int) {
        gDateiCacheKH.clear();
        gDateiCacheKK.clear();
        m_cacheKHGefüllt = m_cacheKKGefüllt = false;
        // Reading bound texts works on the error-message page's rows.
        for (QAction* a : {mnuFEHLEinlesen, mnuAlleFEHLEinlesen})
            if (a)
                a->setEnabled(SSTab1->Tab() == 4);
    });
    // Each builder fills the page with the same number in the title list, so both orders have to
    // match.
    seiteVerarbeitungAufbauen(seiten[0]);
    seiteDateinummernAufbauen(seiten[1]);
    seiteNachrichtenAufbauen(seiten[2]);
    seiteQuoteAufbauen(seiten[3]);
    seiteFehlnachrichtenAufbauen(seiten[4]);
    seiteVerzeichnisAufbauen(seiten[5]);

    lstGV = neu<ListBox>(mitte, QStringLiteral("lstGV"), 14, 36, 240, 18);
    lstGV->hide();
    // Does nothing until the form is ready or when no entry is selected. After a choice the list
    // hides itself again, as it lies over the other controls like a popup.
    connect(lstGV, &ListBox::Click, this, [this] {
        if (!mbBereit || lstGV->ListIndex() < 0)
            return;
        VerfahrenWählen(lstGV->Text());
        lstGV->hide();
    });

    prgFortschritt = neu<ProgressBar>(mitte, QStringLiteral("prgFortschritt"), 4, 734, 1130, 12);
    cmdWartungseintrag = neu<CommandButton>(mitte, QStringLiteral("cmdWartungseintrag"), 1140, 730, 30, 22);
    cmdWartungseintrag->setCaption(QStringLiteral("W"));
    connect(cmdWartungseintrag, &CommandButton::Click, this, [] {
        D::DialogAufrufen(QStringLiteral("Wartungseintrag"), 0, QStringLiteral("file_statistics"));
    });
    StatusBar = neu<platform::ui::StatusBar>(mitte, QStringLiteral("StatusBar"), 0, 756, 1180, 20);
    StatusBar->setPanels({QStringLiteral("|16200|0|0|0"), QStringLiteral("|1500|6|0|0")});
}

// Builds the four menus. The procedure entries come from VerfahrensTabelle and are kept in m_menü
// under the procedure's name, which is how VerfahrenWählen finds the one to check.
void frmDialog::menüsBauen()
{
    QMenuBar* leiste = menuBar();
    QMenu* objekt = leiste->addMenu(QStringLiteral("Datei Statistik"));
    objekt->setObjectName(QStringLiteral("mnuObjekt"));
    mnuEinstellungSpeichern = objekt->addAction(QStringLiteral("Einstellung speichern"));
    mnuEinstellungSpeichern->setObjectName(QStringLiteral("mnuEinstellungSpeichern"));
    mnuEinstellungSpeichern->setCheckable(true);
    mnuEinstellungSpeichern->setChecked(true);
    mnuAllePrüfen = objekt->addAction(QStringLiteral("Alle prüfen beim Dialog-Start"));
    mnuAllePrüfen->setObjectName(QStringLiteral("mnuAllePrüfen"));
    mnuAllePrüfen->setCheckable(true);
    objekt->addSeparator();
    platform::ui::AktionVerbinden(objekt->addAction(QStringLiteral("&Beenden")), this, [] {
        framework::dialog::kalVORITesVorgabe::DialogSchließen();
    });

    QMenu* bereich = leiste->addMenu(QStringLiteral("&Gesetzesbereich"));
    // MenüReihenfolge yields indexes into VerfahrensTabelle, so the menu can be ordered
    // differently from the table, whose own order fixes mnGesetzesvorlage.
    for (int i : MenüReihenfolge()) {
        const Verfahren& v = VerfahrensTabelle().at(i);
        QAction* a = bereich->addAction(QString::fromUtf8(v.beschriftung));
        a->setObjectName(QString::fromUtf8(v.menü));
        a->setCheckable(true);
        // The name is a copy of its own for each round, and the handler captures it by value; a
        // reference would dangle once the loop has moved on.
        const QString name = QString::fromUtf8(v.name);
        platform::ui::AktionVerbinden(a, this, [this, name] { VerfahrenWählen(name); });
        m_menü.insert(name, a);
    }

    QMenu* optionen = leiste->addMenu(QStringLiteral("&Optionen"));
    mnuFEHLEinlesen = optionen->addAction(QStringLiteral("einlesen gebundene Texte FEHL"));
    mnuFEHLEinlesen->setObjectName(QStringLiteral("mnuFEHLEinlesen"));
    platform::ui::AktionVerbinden(mnuFEHLEinlesen, this, [this] { GebundeneTexteEinlesen(false); });
    mnuAlleFEHLEinlesen = optionen->addAction(QStringLiteral("alle einlesen gebundene Texte FEHL"));
    mnuAlleFEHLEinlesen->setObjectName(QStringLiteral("mnuAlleFEHLEinlesen"));
    platform::ui::AktionVerbinden(mnuAlleFEHLEinlesen, this, [this] { GebundeneTexteEinlesen(true); });
    // Sets the first state here, because the tab handler can only switch these actions after they
    // have been created.
    for (QAction* a : {mnuFEHLEinlesen, mnuAlleFEHLEinlesen})
        a->setEnabled(SSTab1 && SSTab1->Tab() == 4);

    QMenu* hilfe = leiste->addMenu(QStringLiteral("&Hilfe"));
    mnuNachrichtenAusFehl = hilfe->addAction(QStringLiteral("Alle Nachrichten aus Fehlnachrichten"));
    mnuNachrichtenAusFehl->setObjectName(QStringLiteral("mnuNachrichtenAusFehl"));
    platform::ui::AktionVerbinden(mnuNachrichtenAusFehl, this, [this] { NachrichtenAusFehlnachrichten(); });
    // isHidden tells whether the box itself was hidden, regardless of whether its surroundings are
    // on screen. isVisible would also be false under a hidden parent, and the entry would then not
    // work as a switch.
    platform::ui::AktionVerbinden(hilfe->addAction(QStringLiteral("NachrichtenNummern")), this, [this] {
        txtAlleNachrichtenErmitteln->setVisible(txtAlleNachrichtenErmitteln->isHidden());
    });
    platform::ui::AktionVerbinden(hilfe->addAction(QStringLiteral("Where Bedingung")), this, [this] {
        // The first box decides for both, so the two condition texts appear and disappear together
        // even if their states had come apart.
        const bool an = txtWHERE[0]->isHidden();
        txtWHERE[0]->setVisible(an);
        txtWHERE[1]->setVisible(an);
    });
}

// Handles mouse events of controls that offer no fitting signal of their own. Returning true ends
// the event here; whatever matches none of the cases goes on to the base class.
bool frmDialog::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == lblGestzesVorlage && ereignis->type() == QEvent::MouseButtonPress) {
        const auto* maus = static_cast<QMouseEvent*>(ereignis);
        if (maus->button() == Qt::LeftButton)
            NächstesVerfahren();
        else if (maus->button() == Qt::RightButton) {
            lstGV->setVisible(lstGV->isHidden());
            lstGV->raise();
        }
        // Every mouse press on the label is consumed, including buttons that trigger nothing.
        return true;
    }
    if (ereignis->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(ereignis)->button() == Qt::LeftButton) {
        // The bar's position in the array is the number passed on to AuswertungsBalkenKlick.
        for (size_t i = 0; i < prgAuswertung.size(); ++i)
            if (objekt == prgAuswertung[i]) {
                AuswertungsBalkenKlick(int(i));
                return true;
            }
        // A scrollable text box receives its mouse events in its viewport, so the comparison uses
        // that and not the box.
        for (platform::ui::RichTextBox* box : {txtLückenIP, txtLückenKP})
            if (box && objekt == box->viewport()) {
                // The whole report in the text viewer, where it can be searched and copied.
                framework::base::kalVORITesDebug::WertAnzeigen(Variant(box->Text()),
                    box == txtLückenIP ? QStringLiteral("Dateilücken Intern") : QStringLiteral("Dateilücken Extern"));
                // The release is not consumed: the box still has to see it to finish a selection
                // begun with the press.
                return false;
            }
    }
    if ((objekt == txtWHERE[0] || objekt == txtWHERE[1]) && ereignis->type() == QEvent::MouseButtonDblClick) {
        const int i = objekt == txtWHERE[0] ? 0 : 1;
        framework::base::kalVORITesDebug::WertAnzeigen(
            Variant(txtWHERE[size_t(i)]->Text()), QStringLiteral("WHERE") + QString::number(i));
        return true;
    }
    return Form::eventFilter(objekt, ereignis);
}

// Loads the form and then takes one of three ways: a search for given message numbers, the
// file-number page with values from the start switches, or the user's saved settings. The first
// two return early, so saved settings can't overwrite what the switches asked for. mbBereit stays
// false while values are preset and becomes true before the first search or check, and at the end
// of a normal start.
void frmDialog::Form_Load()
{
    mbBereit = false;
    SSTab1->setTab(0);
    sstLücken->setTab(1);
    mbExternAnzeigen = true;
    V::DialogLaden(*this);
    cmdAllePrüfen->setFocus();
    optFehl[1]->setValue(true);
    optLücken[0]->setValue(true);
    txtSuchVorgabeFEHL->setText(QString());
    if (!D::StartParameter.trimmed().isEmpty()) {
        const StartSchalter s = StartSchalterLesen(D::StartParameter);
        // An invalid list of numbers is only reported; the start then goes on as if no search had
        // been asked for.
        if (s.fehlSuche && !s.fehlSucheGültig) {
            framework::dialog::Meldung(QStringLiteral("Der Startparameter ") + D::StartParameter.trimmed()
                    + QStringLiteral(" enthält keine Liste von Nachrichtennummern. Es wird nicht danach gesucht."),
                framework::dialog::Knöpfe::Ausrufezeichen);
        } else if (s.fehlSuche) {
            txtSuchVorgabeFEHL->setText(*s.fehlSuche);
            txtSuchVorgabeFEHL->show();
            optFehl[0]->setValue(true);
            chkKHKK->setValue(1);
            chkKKKH->setValue(1);
            SSTab1->setTab(4);
            // The search needs the ready state, so the flag is set after the presets and before
            // the call.
            mbBereit = true;
            FehlnachrichtenSuchen();
            return;
        }
        if (s.lücke) {
            // The direct call moves the start date even if setting the text raises no Change
            // event.
            if (s.tage) {
                txtZeitSpanne->setText(*s.tage);
                ZeitspanneAnwenden();
            }
            // Steps through the procedures until the caption matches, at most one full round. An
            // unknown name therefore ends where it began: with four procedures and a start at
            // index 1 the steps are 2, 3, 0, 1. This has to happen before the group is chosen,
            // because each step refills the group list and resets its selection.
            if (s.verfahren)
                for (qsizetype i = 0; i < mvGesetzesvorlagen.size() && lblGestzesVorlage->Caption() != *s.verfahren;
                     ++i)
                    NächstesVerfahren();
            // The switch value may be any part of an entry "IK; name". If several entries contain
            // it, the last one stays selected.
            if (s.mandant)
                for (int i = 0; i < cmbMandanten->ListCount(); ++i)
                    if (cmbMandanten->List(i).contains(*s.mandant))
                        cmbMandanten->setListIndex(i);
            // Here the search ends at the first entry that contains the value.
            if (s.gruppe)
                for (int i = 0; i < cmbKrankenkassengruppe->ListCount(); ++i)
                    if (cmbKrankenkassengruppe->List(i).contains(*s.gruppe)) {
                        cmbKrankenkassengruppe->setListIndex(i);
                        break;
                    }
            if (s.lückenIK) {
                msLückenIK = *s.lückenIK;
                setWindowTitle(windowTitle() + QStringLiteral(" # Vorgabe Dateilücken #"));
            }
            mbNurIntern = s.nurIntern;
            mbNurExtern = s.nurExtern;
            // Ready first, then the page change and the check. The page change comes before the
            // check because its handler drops the file caches.
            mbBereit = true;
            SSTab1->setTab(1);
            DateinummernAktualisieren();
            return;
        }
    }
    // The settings are stored per user under the program's name. If reading them fails, the
    // defaults from ObjektInitialisieren remain, the error is reported and the form still becomes
    // usable.
    try {
        setAppIni(platform::automation::getProperty(
            D::Sitzung, QStringLiteral("BenutzerEinstellung"), {Variant(D::ProgrammName)}));
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Benutzer-Einstellungen laden"));
        StatusBar->Panels(1)->setText(QStringLiteral("Benutzer-Einstellungen konnten nicht geladen werden!"));
    }
    mbBereit = true;
}

void frmDialog::ObjektDialogStarten()
{
    platform::ui::Hilfe::setHilfeSeiteDialog(QStringLiteral("Dialoge\\file_statistics.htm"));
    D::VerweiseLesen = true;
    D::DialogObjekt = D::ServerObjektErzeugen(QStringLiteral("RechenZentrum"));
    txtVorgabe->setText(QStringLiteral("Nummer < ") + D::SQLZahl(0));
}

// Puts the form into its default state, at the start as well as for the "D" button. The order
// matters: NutzerBereichEinstellen decides which classes GruppenLesen and MandantenFüllen read;
// the group list needs the procedure, the IK lists and the client names; and StartSpanne computes
// from the dates that ZeitraumVorbelegen has set.
void frmDialog::ObjektInitialisieren()
{
    mvGesetzesvorlagen.clear();
    chkC->setValue(1);
    chkH->setValue(1);
    chkR->setValue(1);
    chkE->setValue(0);
    chkEmpfang->setValue(1);
    // Without the configuration the directory stays empty, and StartSpanne then falls back to ten
    // days.
    try {
        msDateienVerzeichnis = text(
            platform::automation::getProperty(D::ServerObjektErzeugen(QStringLiteral("Konfiguration"), Variant(true)),
                QStringLiteral("DateienVerzeichnis")));
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Dateienverzeichnis lesen"));
        msDateienVerzeichnis.clear();
    }
    VorsystemeLesen();
    mIKNamen.clear();
    gDateiCacheKH.clear();
    gDateiCacheKK.clear();
    m_cacheKHGefüllt = m_cacheKKGefüllt = false;

    NutzerBereichEinstellen();
    GruppenLesen();
    txtBearbeitungsStatus->setText(QString());
    cmbBearbeitungsStatus->setListIndex(0);
    txtLückenKP->setText(QString());
    MandantenFüllen();
    const qint32 standard = D::StandardGesetzesvorlageNummer();
    GesetzesvorlageZurücksetzen();
    lstGV->Clear();
    // The first procedure is the start value if the default one is not found in the table.
    int start = 0;
    for (const Verfahren& v : VerfahrensTabelle()) {
        // Element 0 of the lookup result is the number; the two dispatch-unit types are read in
        // the same way.
        const qint32 nummer = zahlVon(element(T::GesetzesVorlageHolen(Variant(QString::fromUtf8(v.name))), 0));
        const auto typ = [](const char* name) {
            return zahlVon(element(T::VersandEinheitsTypHolen(Variant(QString::fromUtf8(name))), 0));
        };
        // One entry per table row in table order, so that mnGesetzesvorlage indexes both
        // VerfahrensTabelle and this list.
        mvGesetzesvorlagen << BackoFunktionen::Verfahrenseintrag {nummer, typ(v.typKH), typ(v.typKK)};
        lstGV->AddItem(QString::fromUtf8(v.name));
        // NewIndex is the position at which the entry was actually inserted, so the number lands
        // on the right entry in a sorted list as well.
        lstGV->setItemData(lstGV->NewIndex(), nummer);
        // A number of 0 never matches; otherwise a default of 0 would select a procedure that has
        // no number either.
        if (nummer != 0 && nummer == standard)
            start = int(mvGesetzesvorlagen.size() - 1);
    }
    VerfahrenWählen(QString::fromUtf8(VerfahrensTabelle().at(start).name));
    // The height follows the number of procedures: five give 18 × 4 + 4 = 76 pixels. It never
    // falls below one row, 22 pixels.
    lstGV->resize(lstGV->width(), 18 * int(std::max<qsizetype>(1, mvGesetzesvorlagen.size() - 1)) + 4);

    VerarbeitungZurücksetzen();
    KostenträgergruppenFüllen();
    FehlnachrichtenSeiteEinstellen();
    ZeitraumVorbelegen();
    // The preset dates are seven days apart, so the text becomes "7" if the files directory can be
    // read here and holds files, otherwise "10". Setting it raises Change, and ZeitspanneAnwenden
    // then moves the start date to match.
    txtZeitSpanne->setText(StartSpanne());

    txtVerteilung->setText(QString());
    for (TextBox* t : txtNummerDateilückeAuffüllen)
        t->setText(QString());
    txtFehlertext->setText(QString());
    lstDateiKK->Clear();
    txtAlleNachrichtenErmitteln->setText(QString());
    grdNachrichten->setRows(2);
    grdNachrichtenStatus->setRows(2);
    mvLückenExtern.clear();
    mvLückenIntern.clear();
    mbSeiteGeladen.fill(false);
    for (Label* l : lblE)
        l->setCaption(QString());

    // Rights.
    const bool protokoll = wahrVon(D::SitzungsEigenschaft(QStringLiteral("BerechtigungProtokollÄndern")));
    const bool nachricht = wahrVon(D::SitzungsEigenschaft(QStringLiteral("BerechtigungNachrichtÄndern")));
    cmdDateiLöschen->hide();
    cmdDateiSatusAufOK->hide();
    chbDateiStatusAlle->hide();
    // Filling gaps needs both rights, the one for the log and the one for messages; requesting the
    // missing files needs only the first.
    cmdLückenAuffüllenAnzeigen->setVisible(protokoll && nachricht);
    cmdLückenAnfordernAnzeigen->setVisible(protokoll);
    SSTab1->setTabVisible(5, protokoll);
    cmdDateienverzeichisLöschen->setVisible(protokoll);
    cmdUnkritischeDateienLöschen->setVisible(protokoll);
    for (Label* l : lblS)
        l->setCaption(QString());
}

// The settings as an array of 13 values for storing per user. The positions are the storage
// format: setAppIni reads them by the same numbers, so new values belong at the end. Position 0
// stays Empty.
Variant frmDialog::AppIni() const
{
    std::vector<Variant> v(13);
    v[1] = Variant(mnuEinstellungSpeichern->isChecked());
    v[2] = Variant(mnuAllePrüfen->isChecked());
    v[3] = Variant(lblGestzesVorlage->Caption());
    // The procedure is stored by name, client and group by their position in the list. A stored
    // position therefore refers to whatever entry holds it when the settings are applied.
    v[4] = Variant(cmbMandanten->ListIndex());
    v[5] = Variant(cmbKrankenkassengruppe->ListIndex());
    v[6] = Variant(chkTestNachrichten->Value());
    v[7] = Variant(txtZeitSpanne->Text());
    v[8] = Variant(chkC->Value());
    v[9] = Variant(chkH->Value());
    v[10] = Variant(chkR->Value());
    v[11] = Variant(chkE->Value());
    v[12] = Variant(chkEmpfang->Value());
    return Variant(platform::automation::SafeArray::of(std::move(v), 0));
}

// Applies stored settings. Without an array, or with one that has nothing beyond position 0,
// saving is switched off and the defaults stay. Values missing from an older or shorter set are
// skipped one by one.
void frmDialog::setAppIni(const Variant& wert)
{
    if (!wert.isArray() || wert.asArray().upperBound() <= 0) {
        mnuEinstellungSpeichern->setEnabled(false);
        return;
    }
    mnuEinstellungSpeichern->setEnabled(true);
    // True when position i holds a usable value; Empty, Null, a missing argument and empty text
    // all count as not stored.
    const auto da = [&](int i) {
        const Variant e = element(wert, i);
        return !(e.isEmpty() || e.isNull() || e.isMissing() || text(e).isEmpty());
    };
    try {
        if (da(1))
            mnuEinstellungSpeichern->setChecked(wahrVon(element(wert, 1)));
        // If the user had switched saving off, the remaining values are ignored and the defaults
        // hold.
        if (!mnuEinstellungSpeichern->isChecked())
            return;
        if (da(2))
            mnuAllePrüfen->setChecked(wahrVon(element(wert, 2)));
        // Goes round the procedures at most once, as for the start switch. It has to precede the
        // group at position 5, because each step refills that list.
        if (da(3))
            for (qsizetype i = 0;
                 i < mvGesetzesvorlagen.size() && lblGestzesVorlage->Caption() != text(element(wert, 3));
                 ++i)
                NächstesVerfahren();
        // Position 0 is already selected by MandantenFüllen, and a position beyond the end can
        // occur when the list has become shorter; both leave the selection as it is.
        if (da(4) && zahlVon(element(wert, 4)) > 0 && zahlVon(element(wert, 4)) < cmbMandanten->ListCount())
            cmbMandanten->setListIndex(zahlVon(element(wert, 4)));
        if (da(5) && zahlVon(element(wert, 5)) > 0 && zahlVon(element(wert, 5)) < cmbKrankenkassengruppe->ListCount())
            cmbKrankenkassengruppe->setListIndex(zahlVon(element(wert, 5)));
        if (da(6))
            chkTestNachrichten->setValue(zahlVon(element(wert, 6)));
        if (da(7))
            txtZeitSpanne->setText(text(element(wert, 7)));
        // The order of the boxes corresponds to positions 8 to 12 in AppIni.
        CheckBox* boxen[] = {chkC, chkH, chkR, chkE, chkEmpfang};
        for (int i = 0; i < 5; ++i)
            if (da(8 + i))
                boxen[i]->setValue(zahlVon(element(wert, 8 + i)));
        // Form_Load calls this while the form is not yet ready, so the flag is raised just for the
        // refresh and then put back.
        if (mnuAllePrüfen->isChecked()) {
            const QScopedValueRollback bereit(mbBereit, true);
            AlleAktualisieren();
        }
    } catch (const platform::automation::AutomationError& fehler) {
        // Values applied before the error stay in force; only the rest is lost.
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Benutzer-Einstellungen anwenden"));
        StatusBar->Panels(1)->setText(QStringLiteral("Benutzer-Einstellungen konnten nicht geladen werden!"));
    }
}

// Decides which side is the own one. Only the value "KK" means the insurer side; any other value,
// including an empty one, means the hospital side. The other methods rely on mbKrankenkasse and
// the two file kinds set here.
void frmDialog::NutzerBereichEinstellen()
{
    mbKrankenkasse = D::KonfigWert(QStringLiteral("NutzerBereich")) == QLatin1String("KK");
    msDateiartEigen = mbKrankenkasse ? QStringLiteral("DateiKK") : QStringLiteral("DateiKH");
    msDateiartPartner = mbKrankenkasse ? QStringLiteral("DateiKH") : QStringLiteral("DateiKK");
    lblKrankenkassenGruppe->setCaption(
        mbKrankenkasse ? QStringLiteral("Krankenhausgruppe") : QStringLiteral("Kostenträgergruppe"));
    lblDateiKK->setCaption(mbKrankenkasse ? QStringLiteral("gefundene Dateien Krankenhaus")
                                          : QStringLiteral("gefundene Dateien Krankenkasse"));
}

// Reads the groups of the partner side: hospital groups for an insurer installation, otherwise the
// insurer groups marked for display.
void frmDialog::GruppenLesen()
{
    mvGruppen.clear();
    if (mbKrankenkasse) {
        for (const Variant& z : datensätze(QStringLiteral("KrankenhausGruppe"),
                 feldliste({"IK", "Name", "AnsprechpartnerVertreter"}),
                 QStringLiteral("WHERE Nummer > 0"),
                 true))
            mvGruppen << BackoFunktionen::IKName {text(element(z, 1)),
                text(element(z, 2))
                    + (text(element(z, 3)).contains(QLatin1String("+K7M")) ? QStringLiteral(" +K7M") : QString())};
    } else
        for (const Variant& z : datensätze(QStringLiteral("KrankenkassenGruppe"),
                 feldliste({"IK", "Name"}),
                 QStringLiteral("WHERE Nummer > 0 AND IsAnzeige"),
                 true))
            mvGruppen << BackoFunktionen::IKName {text(element(z, 1)), text(element(z, 2))};
    // Splits the IKs into ready-made IN lists of at most 1000 elements, so no single condition
    // grows without limit. With 2300 groups that makes lists of 1000, 1000 and 300; without groups
    // there is no list, and KostenträgergruppenFüllen asks nothing.
    mvGruppenIKListen.clear();
    for (qsizetype i = 0; i < mvGruppen.size(); i += 1000) {
        QStringList iks;
        for (qsizetype k = i; k < std::min(mvGruppen.size(), i + 1000); ++k)
            iks << D::SQLText(mvGruppen[k].ik);
        mvGruppenIKListen << QLatin1Char('(') + iks.join(QStringLiteral(", ")) + QLatin1Char(')');
    }
}

// Reads the Vorsysteme the user may see. Without the right to all of them the condition names the
// permitted numbers.
void frmDialog::VorsystemeLesen()
{
    mvVorsysteme.clear();
    QString bedingung = QStringLiteral("WHERE Nummer > 0");
    if (!wahrVon(D::SitzungsEigenschaft(QStringLiteral("BerechtigungAlleVorsysteme")))) {
        QStringList nummern;
        const Variant liste = D::SitzungsEigenschaft(QStringLiteral("BerechtigteVorsysteme"));
        // Starts at index 1 at the earliest, so an element 0 of the array is not taken for a
        // number.
        if (liste.isArray())
            for (qint32 i = std::max(1, liste.asArray().lowerBound()); i <= liste.asArray().upperBound(); ++i)
                nummern << D::SQLZahl(zahlVon(liste.asArray().at(i)));
        // With no permitted number the list stays empty. Going on would build "IN ()", which is no
        // valid condition.
        if (nummern.isEmpty())
            return;
        bedingung = QStringLiteral("WHERE Nummer IN (") + nummern.join(QStringLiteral(", ")) + QLatin1Char(')');
    }
    for (const Variant& z :
        datensätze(QStringLiteral("Vorsystem"), feldliste({"Nummer", "Bezeichnung"}), bedingung, true))
        mvVorsysteme << std::pair {zahlVon(element(z, 1)), text(element(z, 2))};
}

// Fills the client box and the client lists according to the user's right. With the right to all
// clients the box also holds the groups that are not clients themselves, and the entry for all; a
// restricted user gets only the clients named in the right, possibly none.
void frmDialog::MandantenFüllen()
{
    const QString klasse = mbKrankenkasse ? QStringLiteral("Krankenkasse") : QStringLiteral("Krankenhaus");
    const QString gruppenKlasse
        = mbKrankenkasse ? QStringLiteral("Krankenkassengruppe") : QStringLiteral("Krankenhausgruppe");
    const QString rechte = text(D::SitzungsEigenschaft(QStringLiteral("BerechtigungMandant")));
    const bool alle = platform::automation::MandantenRechtLesen(rechte).alle;
    cmbMandanten->Clear();
    mvMandanten.clear();
    mvMandantenGruppen.clear();
    QList<Variant> zeilen;
    if (alle) {
        zeilen = datensätze(
            klasse, feldliste({"IK", "Name", "Nummer"}), QStringLiteral("WHERE Nummer > 0 ORDER BY IK"), true);
    } else {
        QStringList nummern;
        for (const qint32 nummer : platform::automation::MandantenRechtLesen(rechte).nummern)
            nummern << D::SQLZahl(nummer);
        // A right without numbers leaves the rows empty and asks the server nothing.
        if (!nummern.isEmpty())
            zeilen = datensätze(klasse,
                feldliste({"IK", "Name", "Nummer"}),
                QStringLiteral("WHERE Nummer IN (") + nummern.join(QStringLiteral(", ")) + QLatin1Char(')'),
                true);
    }
    QStringList iks;
    for (const Variant& z : zeilen) {
        mvMandanten << BackoFunktionen::IKName {text(element(z, 1)), text(element(z, 2))};
        // The form "IK; name" is also a format to be read back: mandantIK cuts the text at the
        // first "; ". The box is sorted, so NewIndex says where the entry went.
        cmbMandanten->AddItem(text(element(z, 1)) + QStringLiteral("; ") + text(element(z, 2)));
        cmbMandanten->setItemData(cmbMandanten->NewIndex(), zahlVon(element(z, 3)));
        iks << D::SQLText(text(element(z, 1)));
    }
    const QString inListe = QStringLiteral("IN (") + iks.join(QStringLiteral(", ")) + QLatin1Char(')');
    if (!iks.isEmpty())
        for (const Variant& z : datensätze(klasse,
                 feldliste({"IK", "Name", "Nummer"}),
                 QStringLiteral("WHERE IK ") + inListe
                     + QStringLiteral(" AND EXISTS (SELECT * FROM KrankenhausGruppe b WHERE IK = b.IK)"),
                 true))
            mvMandantenGruppen << BackoFunktionen::IKName {text(element(z, 1)), text(element(z, 2))};
    // Adds groups whose IK is not among the clients already listed, so no IK appears twice from
    // this step. They carry 0 instead of a client number.
    if (alle && !iks.isEmpty())
        for (const Variant& z : datensätze(gruppenKlasse,
                 feldliste({"IK", "Name", "Nummer"}),
                 QStringLiteral("WHERE Nummer > 0 AND NOT IK ") + inListe + QStringLiteral(" ORDER BY IK"),
                 true)) {
            const BackoFunktionen::IKName g {text(element(z, 1)), text(element(z, 2))};
            mvMandanten << g;
            mvMandantenGruppen << g;
            cmbMandanten->AddItem(g.ik + QStringLiteral("; ") + g.name);
            cmbMandanten->setItemData(cmbMandanten->NewIndex(), 0);
        }
    // "<alle Mandanten>" heads the sorted list: its first entry stands for all clients.
    if (alle) {
        cmbMandanten->AddItem(AlleMandanten, 0);
        cmbMandanten->setItemData(0, 0);
    }
    // A restricted user without clients has an empty box, in which there is nothing to select.
    if (cmbMandanten->ListCount() > 0)
        cmbMandanten->setListIndex(0);
}

// Fills the group box with the groups that are communication partners in the current procedure;
// the table names the column that must not be 0 for that. It depends on mnGesetzesvorlage and so
// has to run again after the procedure changes.
void frmDialog::KostenträgergruppenFüllen()
{
    const QString spalte = QString::fromUtf8(VerfahrensTabelle().at(mnGesetzesvorlage).partnerSpalte);
    mvGruppenAuswahl.clear();
    cmbKrankenkassengruppe->Clear();
    cmbKrankenkassengruppe->AddItem(KeineAuswahl);
    for (const QString& liste : std::as_const(mvGruppenIKListen))
        for (const Variant& z : datensätze(QStringLiteral("KommunikationsPartner"),
                 feldliste({"IK"}),
                 QStringLiteral("WHERE ") + spalte + QStringLiteral(" <> 0 AND IK IN ") + liste
                     + QStringLiteral(" ORDER BY IK"))) {
            const QString eintrag = IKMitName(text(element(z, 1)), true);
            cmbKrankenkassengruppe->AddItem(eintrag);
            // A nine-digit IK and the separator take 11 characters, so the name begins at position
            // 11. If IKMitName found no name, the entry is the IK alone and the name becomes
            // empty.
            mvGruppenAuswahl << BackoFunktionen::IKName {text(element(z, 1)), eintrag.mid(11)};
        }
    // The box is sorted, so the entry for no selection is looked up by its text and not assumed to
    // come first.
    for (int i = 0; i < cmbKrankenkassengruppe->ListCount(); ++i)
        if (cmbKrankenkassengruppe->List(i) == KeineAuswahl)
            cmbKrankenkassengruppe->setListIndex(i);
}

// Looks among the clients first and then among the groups; the first match counts. An unknown IK
// comes back alone, without a separator.
QString frmDialog::IKMitName(const QString& ik, bool trenner) const
{
    const QString t = trenner ? QStringLiteral("; ") : QStringLiteral("  ");
    for (const auto* liste : {&mvMandanten, &mvGruppen})
        for (const BackoFunktionen::IKName& e : *liste)
            if (e.ik == ik)
                return ik + t + e.name;
    return ik;
}

// Unchecks all procedure entries. The actions belong to no exclusive group, so the old check mark
// would otherwise stay beside the new one.
void frmDialog::GesetzesvorlageZurücksetzen()
{
    for (QAction* a : std::as_const(m_menü))
        a->setChecked(false);
    // The files listed belong to the procedure chosen before.
    mvDateien.clear();
}

// Makes the named procedure the current one: menu mark, index and caption change together, since
// some methods go by the index and AktuellesVerfahren and AppIni by the caption. An unknown name
// changes nothing and gives false.
bool frmDialog::VerfahrenWählen(const QString& name)
{
    for (qsizetype i = 0; i < VerfahrensTabelle().size(); ++i)
        if (QString::fromUtf8(VerfahrensTabelle().at(i).name) == name) {
            GesetzesvorlageZurücksetzen();
            // Needs a menu action for every name in the table; for a name missing from m_menü
            // value() gives a null pointer.
            m_menü.value(name)->setChecked(true);
            mnGesetzesvorlage = int(i);
            lblGestzesVorlage->setCaption(name);
            return true;
        }
    return false;
}

// Moves on to the following procedure and from the last back to the first, then rebuilds what
// depends on it: the processing page, the group list and the visibility of the error-message page.
void frmDialog::NächstesVerfahren()
{
    lstGV->hide();
    // Also keeps the modulo below from dividing by zero.
    if (mvGesetzesvorlagen.isEmpty())
        return;
    mnGesetzesvorlage = (mnGesetzesvorlage + 1) % int(mvGesetzesvorlagen.size());
    VerarbeitungZurücksetzen();
    VerfahrenWählen(QString::fromUtf8(VerfahrensTabelle().at(mnGesetzesvorlage).name));
    KostenträgergruppenFüllen();
    FehlnachrichtenSeiteEinstellen();
}

QString frmDialog::AktuellesVerfahren() const
{
    return lblGestzesVorlage->Caption();
}

// Gives the numbers of the current procedure, or an entry of zeros while the list is not filled.
// The reference points into mvGesetzesvorlagen, which ObjektInitialisieren clears and refills, so
// copy the entry to keep it longer.
const BackoFunktionen::Verfahrenseintrag& frmDialog::Verfahrenseintrag() const
{
    static const BackoFunktionen::Verfahrenseintrag keiner;
    return mnGesetzesvorlage < mvGesetzesvorlagen.size() ? mvGesetzesvorlagen[mnGesetzesvorlage] : keiner;
}

// Finds a procedure's action by its object name, not by the name that keys m_menü; null if there
// is none.
QAction* frmDialog::Menüeintrag(const char* objektName) const
{
    for (QAction* a : m_menü)
        if (a->objectName() == QString::fromUtf8(objektName))
            return a;
    return nullptr;
}

// Only two procedures have the error-message page. Its tab, light and label are shown and hidden
// together.
void frmDialog::FehlnachrichtenSeiteEinstellen()
{
    const QString name = QString::fromUtf8(VerfahrensTabelle().at(mnGesetzesvorlage).name);
    const bool sichtbar = name == QStringLiteral("§301 Abs 1 SGB V") || name == QLatin1String("PKV 301");
    SSTab1->setTabVisible(4, sichtbar);
    shpStatusFehlnachrichten->setVisible(sichtbar);
    lblStatusFehlnachrichten->setVisible(sichtbar);
}

// From midnight seven days ago to the end of today, which covers eight calendar days. The times
// are fixed text in the format, not taken from the clock.
void frmDialog::ZeitraumVorbelegen()
{
    const QDateTime jetzt = QDateTime::currentDateTime();
    txtTag[0]->setText(jetzt.addDays(-7).toString(QStringLiteral("dd.MM. yyyy 00:00")));
    txtTag[1]->setText(jetzt.toString(QStringLiteral("dd.MM. yyyy 23:59")));
}

// Sets the start date to the end date minus the span, at 00:00. Anything but plain digits, such as
// an empty field or "-3", and an unreadable end date leave the start date unchanged, so half-typed
// input does no harm.
void frmDialog::ZeitspanneAnwenden()
{
    const QString spanne = txtZeitSpanne->Text().trimmed();
    const auto bis = tagDatum(1);
    static const QRegularExpression zahl(QStringLiteral("^\\d+$"));
    if (!bis || !zahl.match(spanne).hasMatch())
        return;
    txtTag[0]->setText(bis->addDays(-spanne.toLongLong()).toString(QStringLiteral("dd.MM. yyyy 00:00")));
}

QString frmDialog::StartSpanne() const
{
    // Where this workstation reads the server's files directory, the span is the preset period;
    // elsewhere ten days.
    const bool verzeichnisDa = !msDateienVerzeichnis.trimmed().isEmpty()
        && !QDir(msDateienVerzeichnis).entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty();
    const auto von = tagDatum(0);
    const auto bis = tagDatum(1);
    if (!verzeichnisDa || !von || !bis)
        return QStringLiteral("10");
    // Counts calendar days and ignores the times: the preset period from 00:00 to 23:59 gives 7,
    // not 8.
    return QString::number(von->date().daysTo(bis->date()));
}

std::optional<QDateTime> frmDialog::tagDatum(int i) const
{
    return datumAus(txtTag[size_t(i)]->Text());
}

// The IK before the "; " of the chosen entry; empty for all clients, which is how DateiAuswahl
// expresses no restriction.
QString frmDialog::mandantIK() const
{
    const QString t = cmbMandanten->Text();
    return t == AlleMandanten ? QString() : t.section(QStringLiteral("; "), 0, 0);
}

// As for the client; both the entry for no selection and an empty box mean no restriction.
QString frmDialog::gruppeIK() const
{
    const QString t = cmbKrankenkassengruppe->Text();
    return t == KeineAuswahl || t.isEmpty() ? QString() : t.section(QStringLiteral("; "), 0, 0);
}

// Refreshes the page in front by clicking its own button, so Enter in the span field takes the
// same path as the user's click. The directory page has no case and is left as it is.
void frmDialog::SeiteAktualisieren()
{
    switch (SSTab1->Tab()) {
    case 0:
        cmdAkutalisieren->click();
        break;
    case 1:
        cmdReferenznummern->click();
        break;
    case 2:
        cmdNachrichtAktualisieren->click();
        break;
    case 3:
        cmdQuoteAktualisieren->click();
        break;
    case 4:
        cmdFehlnachrichtenSuchen->click();
        break;
    default:
        break;
    }
}

// Refreshes all pages and then brings the one with the most pressing result to the front, judged
// by the colours the refreshes gave the status lights.
void frmDialog::AlleAktualisieren()
{
    cmdAkutalisieren->click();
    cmdReferenznummern->click();
    cmdNachrichtAktualisieren->click();
    VerzeichnisAktualisieren();
    QuoteAktualisieren();
    VerzeichnisAktualisieren();
    chkKHKK->setValue(1);
    chkKKKH->setValue(1);
    {
        const QScopedValueRollback bereit(mbBereit, false);
        FehlnachrichtenSuchen();
    }
    FehlnachrichtenSuchen();
    mbSeiteGeladen.fill(true);
    const auto farbe = [](Shape* s) { return s->FillColor(); };
    // Red goes before yellow, and within a colour the order of the tests decides. With red file
    // numbers and yellow messages page 1 comes up. Yellow on the first two lights and any colour
    // of the directory light move nothing; -1 keeps the current page.
    int seite = -1;
    if (farbe(shpStatusVerarbeitung) == Rot)
        seite = 0;
    else if (farbe(shpStatusDateinummern) == Rot)
        seite = 1;
    else if (farbe(shpStatusFehlnachrichten) == Rot)
        seite = 4;
    else if (farbe(shpStatusNachricht) == Gelb)
        seite = 2;
    else if (farbe(shpStatusFehlnachrichten) == Gelb)
        seite = 4;
    else if (farbe(shpNachrichtenquote) == Gelb)
        seite = 3;
    // The first two pages are brought up without asking; a later one only if its tab is shown, as
    // the error-message page is hidden for most procedures' settings.
    if (seite == 0 || seite == 1 || (seite > 1 && SSTab1->TabVisible(seite)))
        SSTab1->setTab(seite);
}

QString frmDialog::benutzer() const
{
    return text(D::SitzungsEigenschaft(QStringLiteral("BenutzerKennung")));
}

// Writes an entry about one object to the server's log. The user's name is passed as a value of
// its own and also appended to the text, so callers hand over a text that can end with it.
void frmDialog::protokollieren(qint32 objektTyp, qint32 nummer, const QString& t)
{
    const QString login = benutzer();
    platform::automation::callMethod(D::Sitzung,
        QStringLiteral("ProtokollSchreiben"),
        {Variant(QStringLiteral("ND")),
            Variant(0),
            Variant(objektTyp),
            Variant(nummer),
            Variant(login),
            Variant(t + login),
            Variant::date(platform::automation::toOADate(QDateTime::currentDateTime()))});
}

} // namespace dateistatistik
