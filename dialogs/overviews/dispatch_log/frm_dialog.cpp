// SPDX-License-Identifier: GPL-3.0-or-later
// The dispatch log's main form: start-up, the procedure switches, the selectors and the
// client, provider and insurer-group lists.
#include "dialogs/overviews/dispatch_log/frm_dialog.h"

#include "ui_frm_dialog.h"

#include "dialogs/overviews/dispatch_log/frm_dialog_p.h"
#include "dialogs/overviews/dispatch_log/frm_storno.h"
#include "dialogs/overviews/dispatch_log/varianten_liste.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/dialog_aufrufen.h"
#include "framework/dialog/dialog_start.h"
#include "framework/dialog/einstellungen.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/werte.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/mandanten_recht.h"
#include "platform/ui/aktion_verbinden.h"
#include "platform/ui/colors.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/hilfe.h"
#include "platform/ui/maus_filter.h"
#include "platform/ui/text_viewer.h"

#include <QDate>
#include <QDateTime>
#include <QFileInfo>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScopeGuard>

#include <tuple>

namespace versand
{

namespace V = framework::dialog::kalVORITesVorgabe;

namespace
{

// The check state is set while the entry is being built, before the caller can connect anything to
// it, so the initial value sets off no action.
QAction* schalter(QMenu* menü, const char* name, const char* text, bool an)
{
    QAction* a = menü->addAction(QString::fromUtf8(text));
    a->setObjectName(QString::fromUtf8(name));
    a->setCheckable(true);
    a->setChecked(an);
    return a;
}

// The height follows the number of entries, 17 pixels a row and 4 for the frame, so that the
// opened list shows them without scrolling: three entries give 3 * 17 + 4 = 55. The width stays as
// designed.
void listeFüllen(platform::ui::ListBox* liste, const QStringList& einträge)
{
    liste->Clear();
    for (const QString& e : einträge)
        liste->AddItem(e);
    liste->resize(liste->width(), int(einträge.size()) * 17 + 4);
}

} // namespace

// Builds the controls in steps. setupUi comes first because the steps after it work on its
// widgets, and the last call needs the limit entry that menüsBauen creates. Nothing is read from
// the server by the calls seen here; the lists are filled in ObjektInitialisieren.
frmDialog::frmDialog(QWidget* parent)
    : ListenForm(parent)
    , ui(std::make_unique<Ui::frmDialog>())
{
    ui->setupUi(this);
    // The window grows from its design size; the message grid takes what it gains.
    setMinimumSize(size());
    // Form_Resize works with the difference to this size, so it has to hold the design size before
    // the first resize arrives.
    m_größe = size();
    ui->StatusBar->setPanels({QStringLiteral("|10500|0|0|0")});
    menüsBauen();
    verbinden();
    zeilenmenüBauen();
    markierungBauen();
    fortschrittBauen();
    ausgabeBauen();
    texteBauen();
    schnittstelleBauen();
    löschenBauen();
    prüfenBauen();
    fälleBauen();
    abgleichBauen();
    druckBauen();
    infoBauen();
    zeilenTexteBauen();
    sucheBauen();
    // Gives m_grenze a valid value and writes it on the button and the menu entry, which has no
    // text until then. Stored settings may replace it in Form_Load.
    NachrichtengrenzeSetzen(100);
}

// Defined here and not in the header because the unique_ptr has to delete a complete
// Ui::frmDialog, which ui_frm_dialog.h provides in this source.
frmDialog::~frmDialog() = default;

// Applies only the change since the last call to the controls. Going from 800 x 600 to 850 x 580
// gives dw = 50 and dh = -20: the grid becomes wider and lower, and what stands below it moves up
// by 20. m_größe has to be renewed in the same call, or the next one would apply the same change
// again.
void frmDialog::Form_Resize()
{
    const int dw = width() - m_größe.width();
    const int dh = height() - m_größe.height();
    m_größe = size();
    if (dw == 0 && dh == 0)
        return;
    auto wachsen = [dw, dh](QWidget* w) {
        if (w)
            w->resize(w->width() + dw, w->height() + dh);
    };
    wachsen(ui->frmNachrichten);
    wachsen(ui->grdNachrichten);
    // Takes its height from the message grid, so it has to come after the grid was resized. The
    // test for null covers a resize that arrives before the check grid has been built.
    if (grdPrüfen)
        grdPrüfen->resize(grdPrüfen->width(), ui->grdNachrichten->height());
    // What stands below the grid moves down with its bottom edge, the buttons with the corner.
    for (QWidget* w :
        std::initializer_list<QWidget*> {sstInfo, ui->lblPrüfung_4, optPrüfen[0], optPrüfen[1], lblInfotext})
        if (w)
            w->move(w->x(), w->y() + dh);
    for (QWidget* w : std::initializer_list<QWidget*> {ui->cmdSchließen, ui->cmdWartungseintrag})
        w->move(w->x() + dw, w->y() + dh);
    ui->StatusBar->setGeometry(
        ui->StatusBar->x(), ui->StatusBar->y() + dh, ui->StatusBar->width() + dw, ui->StatusBar->height());
}

// Creates the menus and keeps the entries in members, because their check marks are the filter
// state that the other methods read and set. Entries that depend on rights or on the chosen
// procedure get their final visibility in ObjektInitialisieren.
void frmDialog::menüsBauen()
{
    auto* leiste = menuBar();
    QMenu* datei = leiste->addMenu(QStringLiteral("&Datei"));
    mnuAusgabeCSV = schalter(datei, "mnuAusgabeCSV", "als .csv Datei ausgeben", false);
    mnuLetztesSuchergebnis = datei->addAction(QStringLiteral("Letztes Suchergebnis anzeigen"));
    mnuLetztesSuchergebnis->setObjectName(QStringLiteral("mnuLetztesSuchergebnis"));
    mnuLetztesSuchergebnis->setVisible(false);
    // The entry starts without a text; NachrichtengrenzeSetzen writes it together with the caption
    // of the button, so that both name the same limit.
    mnuTrefferGrenze = datei->addAction(QString());
    mnuTrefferGrenze->setObjectName(QStringLiteral("mnuTrefferGrenze"));
    platform::ui::AktionVerbinden(mnuTrefferGrenze, this, [this] { NachrichtengrenzeWeiterschalten(); });
    mnuLöschen = datei->addAction(QStringLiteral("&Löschen"));
    mnuLöschen->setObjectName(QStringLiteral("mnuLöschen"));
    mnuPrüfen = datei->addAction(QStringLiteral("&Prüfen"));
    mnuPrüfen->setObjectName(QStringLiteral("mnuPrüfen"));
    mnuStornoNeuberechnung = datei->addAction(QStringLiteral("Storno Neuberechnung"));
    mnuStornoNeuberechnung->setObjectName(QStringLiteral("mnuStornoNeuberechnung"));
    datei->addSeparator();
    QAction* beenden = datei->addAction(QStringLiteral("&Beenden"));
    beenden->setObjectName(QStringLiteral("mnuBeenden"));
    platform::ui::AktionVerbinden(beenden, this, [] { V::DialogSchließen(); });

    QMenu* gv = leiste->addMenu(QStringLiteral("&Gesetzesbereich"));
    gv->setObjectName(QStringLiteral("mnuGesetzesbereich"));
    for (const Verfahren& v : Verfahrensliste()) {
        QAction* a = gv->addAction(v.Menü);
        a->setObjectName(v.Eintrag);
        a->setCheckable(true);
        a->setVisible(v.AnfangsSichtbar);
        // Keyed by the procedure's name, the same key that m_position and VerfahrenWählen use. An
        // entry made here is not yet an offered procedure: that takes a place in m_position.
        m_menü.insert(v.Name, a);
        // The lambda keeps its own copy of the name, since it runs long after the loop variable
        // has gone.
        platform::ui::AktionVerbinden(a, this, [this, name = v.Name] { VerfahrenWählen(name); });
    }

    QMenu* auswahl = leiste->addMenu(QStringLiteral("&Auswahl"));
    mnuSenden = schalter(auswahl, "mnuSenden", "Senden", true);
    mnuEmpfangen = schalter(auswahl, "mnuEmpfangen", "Empfangen", true);
    auswahl->addSeparator();
    mnuEchtdaten = schalter(auswahl, "mnuEchtdaten", "Echtdaten", true);
    mnuTestdaten = schalter(auswahl, "mnuTestdaten", "Testdaten", true);
    auswahl->addSeparator();
    mnuFehlerhaft = schalter(auswahl, "mnuFehlerhaft", "Fehlerhafte Nachrichten", true);
    mnuPositiv = schalter(auswahl, "mnuPositiv", "Positive Nachrichten", true);
    mnuNichtVersendet = schalter(auswahl, "mnuNichtVersendet", "Nicht versendete Nachrichten", false);
    mnuVersendet = schalter(auswahl, "mnuVersendet", "Versendete Nachrichten", false);
    auswahl->addSeparator();
    mnuAbgegrenzt = schalter(auswahl, "mnuAbgegrenzt", "Abgegrenzte Nachrichten", false);
    mnuAlleNachrichten = schalter(auswahl, "mnuAlleNachrichten", "Alle Nachrichten", true);
    auswahl->addSeparator();
    mnuVerdichtungen = schalter(auswahl, "mnuVerdichtungen", "Verdichtungen ausblenden", true);
    mnuGelöschte = schalter(auswahl, "mnuGelöschte", "Gelöschte Nachrichten", false);
    mnuNichtGelöschte = schalter(auswahl, "mnuNichtGelöschte", "Nicht gelöschte Nachrichten", true);
    auswahl->addSeparator();
    mnuFEHLSegment = schalter(auswahl, "mnuFEHLSegment", "FEHL-Segment", false);
    mnuWHERE = auswahl->addAction(QStringLiteral("Where Klausel anzeigen"));
    mnuWHERE->setObjectName(QStringLiteral("mnuWHERE"));

    mnuWartung = leiste->addMenu(QStringLiteral("Wartung"));
    mnuWartung->setObjectName(QStringLiteral("mnuWartung"));
    // Stays hidden until ObjektInitialisieren has compared the session's user name.
    mnuWartung->menuAction()->setVisible(false);
    QAction* sql = mnuWartung->addAction(QStringLiteral("SELECT anzeigen"));
    platform::ui::AktionVerbinden(
        sql, this, [this] { platform::ui::showText(QStringLiteral("SELECT"), SelectAnzeige()); });

    QMenu* hilfe = leiste->addMenu(QStringLiteral("&?"));
    QAction* h = hilfe->addAction(QStringLiteral("&Hilfe"));
    platform::ui::AktionVerbinden(h, this, [this] { platform::ui::Hilfe::HilfeAnzeigen(this); });
}

void frmDialog::Form_Load()
{
    V::DialogLaden(*this);
    // The stored settings, then the start switches: a start parameter's search sees the limit.
    try {
        // Without a session the settings are skipped, and setAppIni ignores an answer that is not
        // its own kind of array. An error is reported and the start goes on, so the start
        // parameters are evaluated in either case.
        if (D::Sitzung)
            setAppIni(platform::automation::getProperty(
                D::Sitzung, QStringLiteral("BenutzerEinstellung"), {Variant(QStringLiteral("dispatch_log"))}));
    } catch (const platform::automation::AutomationError& fehler) {
        // Without stored settings the form keeps its defaults.
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Benutzer-Einstellungen laden"));
    }
    startParameterAuswerten();
}

// Creates the server object on which ListeAuswählbarerObjekteÖffnen later calls OpenRecordSet, so
// it has to run before that method.
void frmDialog::ObjektDialogStarten()
{
    platform::ui::Hilfe::setHilfeSeiteDialog(QStringLiteral("Dialoge\\Versendeprotokoll.htm"));
    D::VerweiseLesen = false;
    D::DialogObjekt = D::ServerObjektErzeugen(QStringLiteral("Nachricht"));
}

Storno* frmDialog::StornoFormular() const
{
    return m_storno;
}

// Opens the cancellation form for one client. A second click while m_storno is set does nothing,
// so there is one such form at a time, and the menu entry is disabled as long as it has been
// handed out.
void frmDialog::mnuStornoNeu_Click()
{
    // Index 0 is the entry for all clients and -1 means no selection; neither names a single
    // client.
    if (ui->cmbMandanten->ListIndex() <= 0) {
        Meldung(QStringLiteral("Sie haben keinen Mandanten ausgewählt!"), Knöpfe::Information);
        return;
    }
    if (m_storno)
        return;
    m_storno = new Storno(*this, ui->cmbMandanten->Text());
    platform::ui::Load(m_storno);
    mnuStornoNeuberechnung->setEnabled(false);
    m_storno->Show();
}

void frmDialog::ListeAuswählbarerObjekteÖffnen(const QString&)
{
    // The dispatch log has no object of its own to choose: the selection list stays empty.
    platform::automation::callMethod(D::DialogObjekt, QStringLiteral("OpenRecordSet"), LeereAuswahlArgumente());
}

// With m_selectTextOffen set, the statement is put together from the current columns at the moment
// it is asked for; otherwise the text already standing in txtSelect is the answer.
QString frmDialog::SelectAnzeige() const
{
    return m_selectTextOffen ? SelectText(m_spalten.spalten) : ui->txtSelect->Text();
}

// The names in list order. startParameterAuswerten takes an index found in m_verfahrenNummern and
// looks up the name here, so the list and the numbers have to stay in the same order.
QStringList frmDialog::AngeboteneVerfahren() const
{
    QStringList l;
    for (int i = 0; i < ui->lstGV->ListCount(); ++i)
        l << ui->lstGV->List(i);
    return l;
}

// Gives null for a name that is not in the menu.
QAction* frmDialog::Menüeintrag(const QString& name) const
{
    return m_menü.value(name);
}

// Puts the form back to its starting state and fills it anew. The order matters: the groups and
// the clients are read before a procedure is chosen, because VerfahrenWählen fills the provider
// and group lists from them, and the filter switches are set after it, because the procedure
// decides whether receiving is enabled.
void frmDialog::ObjektInitialisieren()
{
    m_suchergebnis.clear();
    m_letztesSuchergebnis.clear();
    m_zeilenwerte.clear();
    m_notizen.clear();
    m_verfahrenNummern.clear();
    m_position.clear();
    m_typen.clear();
    m_verfahren = nullptr;
    m_sortierSpalte = 0;
    // "D" starts a new history; the next stored settings carry the emptied one.
    m_historie.clear();
    ui->lstSuchHistorie->Clear();
    ui->txtSuchhistorieMultiline->setText(QString());
    historieMarkeSetzen();
    ui->frmSuchHistorie->hide();
    ui->frmTreffer->hide();
    ui->lblNachrichtenSpeicher->hide();
    ui->shpNachrichtenSpeicher->hide();
    erweiterteSucheSetzen(false);

    // The lists' reads go to the server together; each fill below takes its answer.
    listenVorablesen();
    // The guard runs on leaving the method, by its end or by an exception, so no answer read ahead
    // here outlives this initialisation.
    const auto vergessen = qScopeGuard([] { VorabVergessen(); });
    vorsystemeFüllen();
    // Has to come before the first VerfahrenWählen: the groups of a procedure are picked with the
    // set filled here and then cached, so an empty set would leave an empty list in the cache.
    gruppenLesen();

    // Users and rights.
    const QString rechte = text(D::SitzungsEigenschaft(QStringLiteral("BerechtigungMandant")));
    // mandantenFüllen and kassengruppenDerRechteFüllen decide by this flag, so it is set before
    // either of them runs.
    m_alleMandanten = platform::automation::MandantenRechtLesen(rechte).alle;
    const bool ändern = wahrVon(D::SitzungsEigenschaft(QStringLiteral("BerechtigungNachrichtÄndern")));
    mnuLöschen->setVisible(ändern);
    mnuPrüfen->setVisible(ändern);
    for (auto* o : optPrüfen)
        o->setVisible(ändern);
    if (mnuNeuPrüfen)
        mnuNeuPrüfen->setEnabled(ändern);
    if (mnuFälleNeuAufbauen)
        mnuFälleNeuAufbauen->setEnabled(ändern);
    if (mnuGedrucktZurücksetzen)
        mnuGedrucktZurücksetzen->setVisible(ändern);
    const QString benutzer = text(D::SitzungsEigenschaft(QStringLiteral("BenutzerKennung")));
    // The comparison ignores case, so "Wartung" and "WARTUNG" both show the menu.
    mnuWartung->menuAction()->setVisible(benutzer.toUpper() == QLatin1String("WARTUNG"));
    // The cancellation follows the session's login or the server setting, not the user name of the
    // client configuration, which anyone at the workstation can edit.
    const Variant neuberechnung
        = D::EinstellungHolen(QStringLiteral("3011_Neuberechnung"), Variant(benutzer), Variant(0));
    bool storno = benutzer.toUpper() == QLatin1String("WARTUNG");
    try {
        // For the maintenance user the setting is not converted at all. For others an empty or
        // null setting means no, and only what is left goes through wahrVon, which may throw.
        storno = storno || (!neuberechnung.isEmpty() && !neuberechnung.isNull() && wahrVon(neuberechnung));
    } catch (const platform::automation::AutomationError& fehler) {
        // A setting that is no truth value counts as not set.
        framework::dialog::UmwandlungMisslungen(fehler, QStringLiteral("Einstellung 3011_Neuberechnung"));
    }
    mnuStornoNeuberechnung->setVisible(storno);
    mnuStornoNeuberechnung->setEnabled(storno);
    const QString verfahrensOrdner = VerfahrensOrdner();
    // The folder is looked at now only. One that is created later shows the entry at the next
    // initialisation.
    mnuAusgab->setVisible(!verfahrensOrdner.isEmpty() && QFileInfo(verfahrensOrdner).isDir());

    listeFüllen(ui->lstRichtung, Richtungen);
    listeFüllen(ui->lstTest, Datenarten);
    listeFüllen(ui->lstStatus, Stati);
    listeFüllen(ui->lstAbgegrenzt, Abgrenzungen);
    // lstGV is hidden with the others but gets its entries further down, when it is known which
    // procedures are offered.
    for (auto* l : {ui->lstRichtung, ui->lstTest, ui->lstStatus, ui->lstAbgegrenzt, ui->lstGV})
        l->hide();

    // The departments come from their key directory, every entry of it.
    try {
        D::SchlüsselListenFüllen({{QStringLiteral("ALLE_FACHABTEILUNG"), {ui->cmbFachabteilung}}},
            Variant(QStringLiteral("<alle Fachabteilungen>")));
    } catch (const platform::automation::AutomationError& fehler) {
        // Without the key directory the department choice offers only its first entry.
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Fachabteilungen lesen"));
        // The failed read may have left some entries behind, so the list is emptied before the
        // single entry is added. The selection of index 0 below then holds in both cases.
        ui->cmbFachabteilung->Clear();
        ui->cmbFachabteilung->AddItem(QStringLiteral("<alle Fachabteilungen>"));
    }
    ui->cmbFachabteilung->setListIndex(0);

    benutzerFüllen();

    ui->cmbNachrichtenStatus->Clear();
    for (const char* s : {"<alle Nachrichten-Stati>",
             "S; abgegrenzt",
             "C; geprüft",
             "M; manipuliert",
             "E; fehlerhaft",
             "G; angehalten manuell",
             "H; angehalten",
             "R; gelesen",
             "V; verdichtet",
             "N; N.Filter",
             "P; vorProdStart",
             "D; drucken"})
        ui->cmbNachrichtenStatus->AddItem(QString::fromUtf8(s));
    ui->cmbNachrichtenStatus->setListIndex(0);

    // The procedures the user may work with, and the default one.
    ui->lstGV->Clear();
    for (QAction* a : m_menü)
        a->setChecked(false);
    // Comes before the procedures because choosing one may fill the provider list, which needs the
    // client selection and m_leJeMandant.
    mandantenFüllen();
    // The message types of every procedure in one read, by procedure in the order of their key.
    QHash<qint32, QList<QStringList>> typenJeVerfahren;
    // Column 4 is the number of the procedure and becomes the key. Columns 1 to 3 land in
    // positions 0 to 2, where nachrichtenTypenFüllen expects the type's key, its text and its
    // number.
    for (const Variant& t :
        datensätze(QStringLiteral("NachrichtenTyp"), nachrichtenTypFelder(), NachrichtenTypBedingung))
        typenJeVerfahren[zahlVon(element(t, 4))]
            << QStringList {text(element(t, 1)), text(element(t, 2)), text(element(t, 3))};
    // The rows of all procedures in one call, and the session's display kind once: asked per
    // procedure they were two round trips each.
    T::GesetzesVorlagenVorladen(VerfahrensStrukturNamen());
    // The default procedure: its number, or its name as the user record may hold it; a name is
    // looked up after the rows above came in, so that it needs no call of its own.
    const Variant standard = D::SitzungsEigenschaft(QStringLiteral("DefaultGesetzesvorlage"));
    // A value that gives 0 as a number but has a text is taken as a name, and element 0 of the row
    // found under it is the number. If that fails the number stays 0, and the first procedure
    // offered remains the chosen one.
    m_standardVerfahren = zahlVon(standard);
    if (m_standardVerfahren == 0 && !text(standard).isEmpty()) {
        try {
            m_standardVerfahren = zahlVon(element(T::GesetzesVorlageHolen(standard), 0));
        } catch (const platform::automation::AutomationError& fehler) {
            framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Gesetzesvorlage lesen"));
        }
    }
    // Stays false when the display kind cannot be read, so a failed read does not narrow the list
    // of procedures.
    bool nurVorgabe = false;
    try {
        nurVorgabe = zahlVon(platform::automation::getProperty(D::Sitzung, QStringLiteral("AnzeigeTyp"))) == 5;
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Anzeigetyp lesen"));
    }
    bool gewählt = false;
    // Offers the procedures one after the other. A procedure that is skipped leaves the loop
    // before anything was appended, so m_verfahrenNummern, m_typen and lstGV grow together and the
    // same place means the same procedure in them.
    for (const Verfahren& v : Verfahrensliste()) {
        const QString strukturName = StrukturNameVon(v.Name);
        Variant zeile;
        try {
            zeile = T::GesetzesVorlageHolen(Variant(strukturName));
        } catch (const platform::automation::AutomationError& fehler) {
            // An error costs only this one procedure; the others are still tried.
            framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Gesetzesvorlage lesen"));
            continue;
        }
        if (!zeile.isArray())
            continue;
        // Display kind 5 shows the default procedure alone.
        if (nurVorgabe
            && (zeile.asArray().dimensions() != 1 || zeile.asArray().size() == 0 || m_standardVerfahren == 0
                || zahlVon(zeile.asArray().at(zeile.asArray().lowerBound())) != m_standardVerfahren))
            continue;
        const qint32 nummer = zahlVon(element(zeile, 0));
        m_menü.value(v.Name)->setVisible(true);
        m_verfahrenNummern << nummer;
        // Taken after the append, so positions start at 1: the third procedure offered gets 3 and
        // its types stand at index 2 of m_typen. Position 0 is left to mean that the procedure is
        // not offered.
        m_position.insert(v.Name, int(m_verfahrenNummern.size()));
        ui->lstGV->AddItem(v.Name);
        ui->lstGV->setItemData(ui->lstGV->NewIndex(), nummer);
        // Has to be appended before the call below, which reads the types at this position through
        // nachrichtenTypenFüllen.
        m_typen << typenJeVerfahren.value(nummer);
        // The first procedure offered is chosen at once, so that the form has one even without a
        // usable default; the default replaces it when its turn comes. Several entries may share a
        // structure name and so a number, and then only the entry that bears the structure name
        // itself counts as the default.
        if (!gewählt || (nummer == m_standardVerfahren && v.Name == strukturName)) {
            VerfahrenWählen(v.Name);
            gewählt = true;
        }
    }
    ui->lstGV->resize(ui->lstGV->width(), int(ui->lstGV->ListCount()) * 17 + 4);

    mnuSenden->setChecked(true);
    // Follows the enabled state that VerfahrenWählen has set: for a procedure that only sends, the
    // entry is disabled and stays unchecked. The loop above therefore has to be finished first.
    mnuEmpfangen->setChecked(mnuEmpfangen->isEnabled());
    richtungAnzeigen();
    mnuEchtdaten->setChecked(true);
    mnuTestdaten->setChecked(true);
    datenAnzeigen();
    // State 2 checks both faulty and positive messages and keeps the cut-off label visible; the
    // cut-off 2 further down stands for all messages.
    statusSetzen(2);
    m_statusStart = true;
    abgrenzungSetzen(2);
    mnuVerdichtungen->setChecked(true);
    mnuGelöschte->setChecked(false);
    mnuNichtGelöschte->setChecked(true);
    ui->optDatumTyp_1->setValue(true);
    ui->optSuchTyp_0->setValue(true);
    ui->txtNachrichtenNummern->setText(QString());
    ui->txtBesonderesSuchfeld_0->setText(QString());
    ui->txtBesonderesSuchfeld_1->setText(QString());
    ui->txtBesonderesSuchfeld_1->hide();
    for (auto* c : {ui->chkBearbeiteteNachrichten_0,
             ui->chkBearbeiteteNachrichten_1,
             ui->chkBearbeiteteNachrichten_2,
             ui->chkNurLetzte})
        c->setValue(0);
    infoZurücksetzen();
    ZeitraumSetzen(7);
    // Covers the start on which no procedure was offered and VerfahrenWählen never ran. Outside
    // the insurer view, a chosen procedure finds its groups already in the cache.
    kassengruppenFüllen();
}

// The cache per procedure is emptied along with the two sets, because its lists were picked with
// m_kassengruppeMitDAV and would be out of date after a new read.
void frmDialog::gruppenLesen()
{
    m_gruppenNamen.clear();
    m_kassengruppeMitDAV.clear();
    m_kassenGruppenJeVerfahren.clear();
    try {
        gruppenNamenLesen();
    } catch (const platform::automation::AutomationError& fehler) {
        // A user who may not read the groups sees their IKs without names, as the group list
        // offers them not at all.
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Kassengruppen lesen"));
    }
}

// Reads the names of the other side: hospital groups in the insurer view, insurer groups
// otherwise. The second read is left out in the insurer view, since kassengruppenFüllen does not
// ask for m_kassengruppeMitDAV there.
void frmDialog::gruppenNamenLesen()
{
    const bool kk = kassenSicht();
    for (const Variant& z : datensätze(kk ? QStringLiteral("KrankenhausGruppe") : QStringLiteral("KrankenkassenGruppe"),
             feldliste({"IK", "Name"}),
             QStringLiteral("WHERE Nummer > 0")))
        m_gruppenNamen.insert(text(element(z, 1)), text(element(z, 2)));
    if (kk)
        return;
    for (const Variant& z : datensätze(QStringLiteral("KommunikationsPartner"), davFelder(), DAVBedingung)) {
        const QString ik = text(element(z, 1));
        for (qint32 i = 0; i < qint32(std::size(DAVSpalten)); ++i) {
            // Column 1 is the IK, so entry i of DAVSpalten stands in column i + 2; davFelder() and
            // DAVSpalten have to keep the same order.
            const Variant v = element(z, i + 2);
            if (!v.isNull() && !v.isEmpty() && zahlVon(v) > 0)
                m_kassengruppeMitDAV.insert(ik + QString::fromUtf8(DAVSpalten[i]));
        }
    }
}

// Runs once for the life of the list: as soon as it has an entry, later initialisations leave it
// and m_vorsystemListe alone. listenVorablesen tests the same condition, so that it does not read
// ahead what nobody takes.
void frmDialog::vorsystemeFüllen()
{
    if (ui->cmbVorsystem->ListCount() > 0)
        return;
    const bool alle = wahrVon(D::SitzungsEigenschaft(QStringLiteral("BerechtigungAlleVorsysteme")));
    m_vorsystemListe.clear();
    ui->cmbVorsystem->AddItem(QStringLiteral("<kein Vorsystem>"));
    for (const Variant& z :
        datensätze(QStringLiteral("Vorsystem"), feldliste({"Nummer", "Beschreibung"}), vorsystemBedingung())) {
        const qint32 n = zahlVon(element(z, 1));
        m_vorsystemListe << n;
        ui->cmbVorsystem->AddItem(text(element(z, 2)));
        ui->cmbVorsystem->setItemData(ui->cmbVorsystem->NewIndex(), n);
    }
    // The read is limited to numbers above 0 for this right, so 0 can only get into the list here,
    // and only for users who may see all source systems.
    if (alle)
        m_vorsystemListe << 0;
    ui->cmbVorsystem->setListIndex(0);
}

// Used both for reading ahead and for the fill itself, so that the two ask with the same
// condition.
QString frmDialog::vorsystemBedingung() const
{
    if (wahrVon(D::SitzungsEigenschaft(QStringLiteral("BerechtigungAlleVorsysteme"))))
        return QStringLiteral("WHERE Nummer > 0");
    const Variant erlaubt = D::SitzungsEigenschaft(QStringLiteral("BerechtigteVorsysteme"));
    QString liste;
    try {
        liste = listenvorlage::KlammerListe(erlaubt, true);
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Berechtigte Vorsysteme lesen"));
    }
    // An empty list would give "IN ()", which is no valid condition. "(0)" keeps it valid. The
    // same happens when the rights could not be converted, so an error narrows the list instead of
    // opening it.
    return QStringLiteral("WHERE Nummer IN ") + (liste.isEmpty() ? QStringLiteral("(0)") : liste);
}

// The entry for all users is added before the read, so index 0 exists whatever happens. After an
// error the names read so far stay and the user's own is added.
void frmDialog::benutzerFüllen()
{
    ui->cmbBenutzer->Clear();
    ui->cmbBenutzer->AddItem(QStringLiteral("<alle Benutzer>"));
    const QString rechte = text(D::SitzungsEigenschaft(QStringLiteral("BerechtigungMandant")));
    try {
        benutzerLesen(rechte);
    } catch (const platform::automation::AutomationError& fehler) {
        // A user who may not read the user records chooses among himself only.
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Benutzer lesen"));
        ui->cmbBenutzer->AddItem(text(D::SitzungsEigenschaft(QStringLiteral("BenutzerKennung"))));
    }
    ui->cmbBenutzer->setListIndex(0);
}

// A user with the right to all clients sees every user read. Anyone else sees those who share a
// client with him and those who have the right to all clients.
void frmDialog::benutzerLesen(const QString& rechte)
{
    if (platform::automation::MandantenRechtLesen(rechte).alle) {
        for (const Variant& z :
            datensätze(QStringLiteral("Benutzer"), benutzerFelder(true), QStringLiteral("WHERE Nummer > 0")))
            ui->cmbBenutzer->AddItem(text(element(z, 1)));
    } else {
        QStringList marken;
        // The number of a client is enclosed in ">" on both sides before it is searched for.
        // Rights of ">3>7" become ">3>" and ">7>", and ">3>" is not found in ">13>", as a bare 3
        // would be.
        for (const QString& t : rechte.mid(1).split(QLatin1Char('>'), Qt::SkipEmptyParts))
            marken << QLatin1Char('>') + t + QLatin1Char('>');
        for (const Variant& z :
            datensätze(QStringLiteral("Benutzer"), benutzerFelder(false), QStringLiteral("WHERE Nummer > 0"))) {
            // Closes the last number of the other user's rights: ">7>12" becomes ">7>12>", so that
            // a search for ">12>" finds it too.
            const QString r = text(element(z, 3)) + QLatin1Char('>');
            bool sichtbar = platform::automation::MandantenRechtLesen(r).alle;
            for (const QString& m : marken)
                sichtbar = sichtbar || r.contains(m);
            if (sichtbar)
                ui->cmbBenutzer->AddItem(text(element(z, 1)));
        }
    }
}

// Fills the client list and, from the same rows, the IK list for the search and the providers per
// client. It uses m_alleMandanten, so the rights have to be read before.
void frmDialog::mandantenFüllen()
{
    const bool kk = kassenSicht();
    ui->cmbMandanten->Clear();
    ui->cmbMandanten->AddItem(kk ? QStringLiteral("<alle Krankenhäuser>")
            : m_alleMandanten    ? QStringLiteral("<alle Mandanten>")
                                 : QStringLiteral("<alle Mandanten des Benutzers>"));
    // The number search is for users who may see every client; a user restricted to clients
    // reads those of the rights only.
    const bool alleSichtbar = kk || m_alleMandanten;
    for (QWidget* w : std::initializer_list<QWidget*> {
             ui->frmNummern, ui->txtNachrichtenNummern, ui->cmdAnzeigen, ui->chbEingeschränkteSuche})
        w->setVisible(alleSichtbar);
    // An empty condition means that there is nothing to read: the list then holds its first entry
    // alone and no call is made.
    const QString bedingung = mandantenBedingung(alleSichtbar);
    QStringList iks;
    QList<std::pair<QString, qint32>> mandanten; // IK, Nummer
    for (const Variant& z : bedingung.isEmpty()
            ? QList<Variant>()
            : datensätze(QStringLiteral("Krankenhaus"), feldliste({"IK", "Name", "Nummer"}), bedingung)) {
        ui->cmbMandanten->AddItem(text(element(z, 1)) + QStringLiteral("; ") + text(element(z, 2)));
        // The number goes along as item data, since the visible text carries only the IK and the
        // name.
        ui->cmbMandanten->setItemData(ui->cmbMandanten->NewIndex(), zahlVon(element(z, 3)));
        iks << D::SQLText(text(element(z, 1)));
        mandanten.emplaceBack(text(element(z, 1)), zahlVon(element(z, 3)));
    }
    // Has the form "IN (a, b)", ready to stand behind a column name; the IKs were put through
    // D::SQLText when they were collected. It stays empty for a user who may see all clients, who
    // needs no such restriction.
    m_mandantenIKListe = m_alleMandanten || iks.isEmpty()
        ? QString()
        : QStringLiteral("IN (") + iks.join(QStringLiteral(", ")) + QLatin1Char(')');
    // The providers linked to a hospital: all under the all-clients entry, each client's under
    // its IK; their names for the search.
    m_leistungserbringer.clear();
    m_leJeMandant.clear();
    QList<Variant> anbieter;
    try {
        anbieter = datensätze(QStringLiteral("Leistungserbringer"),
            feldliste({"IK", "Name", "KrankenhausNr"}),
            QStringLiteral("WHERE KrankenhausNr > 0"));
    } catch (const platform::automation::AutomationError& fehler) {
        // Without provider records every client lists none.
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Leistungserbringer lesen"));
    }
    // The key is the text of the first entry, which differs with the view and the rights.
    // leistungserbringerFüllen asks with the same List(0), so the wording can change without
    // touching the lookup.
    QList<QStringList>& alle = m_leJeMandant[ui->cmbMandanten->List(0)];
    for (const Variant& z : anbieter)
        alle << QStringList {text(element(z, 1)), text(element(z, 2))};
    // Providers are linked by the client's number but filed under its IK, since the IK is what can
    // be read from the text of the selected entry. A provider whose hospital is not among the
    // clients read appears under the first entry only.
    for (const auto& [ik, nummer] : mandanten)
        for (const Variant& z : anbieter)
            if (zahlVon(element(z, 3)) == nummer) {
                m_leJeMandant[ik] << QStringList {text(element(z, 1)), text(element(z, 2))};
                m_leistungserbringer.insert(text(element(z, 1)), text(element(z, 2)));
            }
    // Two entries are the first one and a single client. That client is selected at once, as there
    // is nothing else to choose.
    ui->cmbMandanten->setListIndex(ui->cmbMandanten->ListCount() == 2 ? 1 : 0);
}

// The rights are fetched from the session only when they restrict something; otherwise an empty
// text is passed.
QString frmDialog::mandantenBedingung(bool alleSichtbar) const
{
    return MandantenBedingung(
        alleSichtbar, alleSichtbar ? QString() : text(D::SitzungsEigenschaft(QStringLiteral("BerechtigungMandant"))));
}

void frmDialog::listenVorablesen()
{
    // The same reads, with the same fields and conditions, as the fills below make in turn.
    // The source systems' right first: the first right asked for comes with the usual ones.
    ListenGrundlage g;
    // Left out when the list is already filled, because vorsystemeFüllen will not read then.
    if (ui->cmbVorsystem->ListCount() == 0)
        g.vorsystemBedingung = vorsystemBedingung();
    g.kassenSicht = kassenSicht();
    g.berechtigungMandant = text(D::SitzungsEigenschaft(QStringLiteral("BerechtigungMandant")));
    ZusammenLesen(StartLesungen(g));
}

void frmDialog::leistungserbringerFüllen()
{
    // The providers of the chosen client; the all-clients entry lists every linked provider.
    const QString mandant = ui->cmbMandanten->Text();
    QList<QStringList> liste;
    // The first entry of a restricted user is excluded here. It also has no "; " in it, so it gets
    // no list below and the provider choice is disabled for it.
    const bool alle = ui->cmbMandanten->ListIndex() == 0 && mandant != QLatin1String("<alle Mandanten des Benutzers>");
    if (alle)
        liste = m_leJeMandant.value(ui->cmbMandanten->List(0));
    else if (mandant.contains(QLatin1String("; ")))
        liste = m_leJeMandant.value(mandant.section(QStringLiteral("; "), 0, 0));
    ui->cmbLeistungserbringer->Clear();
    if (liste.isEmpty()) {
        ui->cmbLeistungserbringer->AddItem(QStringLiteral("<keine Leistungserbringer verknüpft>"));
        // Under the all-clients entry an empty list leaves the combo as it was.
        if (!alle)
            ui->cmbLeistungserbringer->setEnabled(false);
    } else {
        ui->cmbLeistungserbringer->AddItem(QStringLiteral("<alle Leistungserbringer>"));
        for (const QStringList& le : std::as_const(liste))
            ui->cmbLeistungserbringer->AddItem(le.value(0) + QStringLiteral("; ") + le.value(1));
        ui->cmbLeistungserbringer->setEnabled(true);
    }
    ui->cmbLeistungserbringer->setListIndex(0);
}

// Asks the text and not the index, because index 0 is not the same everywhere: it is mostly the
// "<alle ...>" entry, but for a restricted user of an insurer installation it is already a real
// group.
bool frmDialog::kassengruppeGewählt() const
{
    const int i = ui->cmbKKG->ListIndex();
    return i >= 0 && !ui->cmbKKG->List(i).startsWith(QLatin1Char('<'));
}

// Two ways to the list: in the insurer view the groups come from the user's rights, otherwise from
// the current procedure. In the first case the controls are hidden when there is nothing to choose
// or the read fails.
void frmDialog::kassengruppenFüllen()
{
    if (kassenSicht()) {
        try {
            if (kassengruppenDerRechteFüllen())
                return;
        } catch (const platform::automation::AutomationError& fehler) {
            // A user who may not read the groups chooses none.
            framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Kassengruppen der Rechte lesen"));
        }
        // The attempt may have ended with entries already added, so the list is emptied before it
        // is hidden. An empty list also makes kassengruppeGewählt answer no.
        ui->cmbKKG->Clear();
        ui->cmbKKG->hide();
        ui->lblKKG->hide();
        return;
    }
    // Other installations: the shown groups that are a partner of the current procedure
    // (its data-office column is set), read once per procedure.
    const QString verfahren = m_verfahren ? m_verfahren->Name : QString();
    // Without a procedure the key is the empty name and its list stays empty, because no group
    // passes the test below.
    if (!m_kassenGruppenJeVerfahren.contains(verfahren)) {
        // The entry is created before the read. After an error the list therefore counts as read,
        // and changing back and forth between procedures does not report the same error again
        // until gruppenLesen empties the cache.
        QList<std::pair<QString, qint32>>& gruppen = m_kassenGruppenJeVerfahren[verfahren];
        try {
            for (const Variant& z :
                datensätze(QStringLiteral("KrankenkassenGruppe"), kassengruppenFelder(), KassengruppenBedingung))
                if (m_verfahren && m_kassengruppeMitDAV.contains(text(element(z, 2)) + m_verfahren->DAVSpalte))
                    gruppen.emplaceBack(
                        text(element(z, 2)) + QStringLiteral("; ") + text(element(z, 1)), zahlVon(element(z, 3)));
        } catch (const platform::automation::AutomationError& fehler) {
            // A user who may not read the groups chooses none.
            framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Kassengruppen lesen"));
        }
    }
    const QList<std::pair<QString, qint32>>& gruppen = m_kassenGruppenJeVerfahren[verfahren];
    ui->cmbKKG->Clear();
    ui->cmbKKG->AddItem(
        QStringLiteral("<alle Krankenkassengruppen (") + QString::number(gruppen.size()) + QStringLiteral(")>"));
    for (const auto& [eintrag, nummer] : gruppen) {
        ui->cmbKKG->AddItem(eintrag);
        ui->cmbKKG->setItemData(ui->cmbKKG->NewIndex(), nummer);
    }
    ui->cmbKKG->show();
    ui->lblKKG->show();
    ui->cmbKKG->setListIndex(0);
}

// Returns whether there is a choice to offer. On false the list may be empty or half prepared, and
// the caller clears and hides it.
bool frmDialog::kassengruppenDerRechteFüllen()
{
    // An insurer installation: the groups of the insurers the user's rights name.
    const auto eintragen = [this](const QList<Variant>& gruppen) {
        for (const Variant& z : gruppen) {
            ui->cmbKKG->AddItem(text(element(z, 2)) + QStringLiteral("; ") + text(element(z, 1)));
            ui->cmbKKG->setItemData(ui->cmbKKG->NewIndex(), zahlVon(element(z, 3)));
        }
    };
    const Variant felder = feldliste({"Name", "IK", "Nummer"});
    const QList<Variant> alle
        = datensätze(QStringLiteral("KrankenkassenGruppe"), felder, QStringLiteral("WHERE Nummer > 0 ORDER BY IK"));
    ui->cmbKKG->Clear();
    // A single group needs no choice.
    if (alle.size() == 1)
        return false;
    if (m_alleMandanten) {
        // The leading "<" marks this entry as no group for kassengruppeGewählt.
        ui->cmbKKG->AddItem(QStringLiteral("<alle Mandanten>"));
        eintragen(alle);
    } else {
        // mandantenFüllen shows the number search to everyone in the insurer view. Here it is
        // taken back for restricted users, so this has to run after that method.
        for (QWidget* w : std::initializer_list<QWidget*> {
                 ui->frmNummern, ui->txtNachrichtenNummern, ui->cmdAnzeigen, ui->chbEingeschränkteSuche})
            w->hide();
        // Only digit runs of the rights reach the condition.
        const QString nummern
            = MandantenNummernListe(text(D::SitzungsEigenschaft(QStringLiteral("BerechtigungMandant"))));
        // Rights that name no insurer offer no group (the server limits the reads to the
        // user's clients in any case).
        if (nummern.size() < 3)
            return false;
        // The list of numbers brings its own brackets, as in "(4)", which is why a text shorter
        // than three characters names nobody. The bracket in the text that follows closes the
        // EXISTS.
        eintragen(datensätze(QStringLiteral("KrankenkassenGruppe"),
            felder,
            QStringLiteral("WHERE EXISTS (SELECT * FROM Krankenkasse WHERE Krankenkasse.KrankenkassengruppePKV = "
                           "KrankenkassenGruppe.Nummer AND Krankenkasse.Nummer IN ")
                + nummern + QStringLiteral(") ORDER BY IK")));
        if (ui->cmbKKG->ListCount() == 0)
            return false;
    }
    ui->cmbKKG->show();
    ui->lblKKG->show();
    ui->cmbKKG->setListIndex(0);
    return true;
}

// Switches the form to a procedure that ObjektInitialisieren has offered. An unknown name or one
// without a position changes nothing and gives false. The columns, types, search fields and groups
// are rebuilt from m_verfahren, so it is set before they are.
bool frmDialog::VerfahrenWählen(const QString& name)
{
    const Verfahren* v = VerfahrenNamens(name);
    if (!v || !m_position.contains(name))
        return false;
    // Keeps the form's handlers quiet while the controls are being changed; it is switched on
    // again only when all parts belong to the new procedure.
    EreignisseAktiv = false;
    for (QAction* a : m_menü)
        a->setChecked(false);
    m_menü.value(name)->setChecked(true);
    ui->lblGV->setCaption(v->Name);
    ui->cmbLeistungserbringer->setVisible(v->Leistungserbringer != QLatin1String("verborgen"));
    // The providers are read into the list again only if the procedure asks for it or the list has
    // no entry yet. In the other cases the user's choice survives the switch.
    if (v->Leistungserbringer == QLatin1String("gefuellt") || ui->cmbLeistungserbringer->ListCount() == 0)
        leistungserbringerFüllen();
    m_verfahren = v;
    // A procedure without copy columns of its own keeps those of the one before.
    if (!v->Kopierspalten.isEmpty())
        m_kopierspalten = v->Kopierspalten;
    // "beide" and "beide_markiert" both check the two directions, but the second does not touch
    // whether receiving can be changed. "senden" switches receiving off and locks it. With any
    // other value receiving is unlocked and the check marks stay.
    if (v->Richtung == QLatin1String("beide") || v->Richtung == QLatin1String("beide_markiert")) {
        mnuSenden->setChecked(true);
        mnuEmpfangen->setChecked(true);
        if (v->Richtung == QLatin1String("beide"))
            mnuEmpfangen->setEnabled(true);
    } else if (v->Richtung == QLatin1String("senden")) {
        mnuSenden->setChecked(true);
        mnuEmpfangen->setChecked(false);
        mnuEmpfangen->setEnabled(false);
    } else {
        mnuEmpfangen->setEnabled(true);
    }
    richtungAnzeigen();
    // Has to be reset before the types are filled, since nachrichtenTypenFüllen reads this box to
    // decide between types and variants.
    ui->chkVariante->setValue(0);
    spaltenAufbauen();
    nachrichtenTypenFüllen();
    // Without this mark the special search fields stay, together with what the user typed into
    // them.
    if (v->SuchfelderNeu)
        suchfelderAufbauen();
    // The groups offered follow the procedure.
    kassengruppenFüllen();
    // The row menu opens the hospital and the insurer case only where the procedure has them;
    // a procedure marked "unveraendert" leaves both entries as the one before set them. The menu
    // itself is built when first shown and takes the state then.
    if (v->FallKHKK != QLatin1String("unveraendert")) {
        // "beide" offers both cases, "KH" the hospital case alone, and any other value neither.
        m_fallKHImMenü = v->FallKHKK == QLatin1String("beide") || v->FallKHKK == QLatin1String("KH");
        m_fallKKImMenü = v->FallKHKK == QLatin1String("beide");
        fallEinträgeSetzen();
    }
    EreignisseAktiv = true;
    return true;
}

// Fills the list with the types of the current procedure or, with the box checked, with their
// variants. It is called from VerfahrenWählen while events are off and may be called while they
// are on, so it restores the state it found.
void frmDialog::nachrichtenTypenFüllen()
{
    const bool varianten = ui->chkVariante->Value() == 1;
    const bool vorher = EreignisseAktiv;
    EreignisseAktiv = false;
    ui->cmbNT->Clear();
    const int pos = m_verfahren ? m_position.value(m_verfahren->Name) : 0;
    // Position 0, for no procedure or one not offered, gives an empty list; otherwise the types
    // stand one place before the position.
    const QList<QStringList> typen = pos > 0 ? m_typen.value(pos - 1) : QList<QStringList>();
    // The summary line names only the count: the list of every key made it wider than any box,
    // and each type stands below it as an entry of its own.
    QStringList texte;
    QList<qint32> nummern;
    int vorwahl = 0;
    // PANF and PMED are no types of their own in the list; the summary's count still holds them.
    const auto ausgelassen = [](const QString& kennung) {
        return kennung.startsWith(QLatin1String("PANF")) || kennung.startsWith(QLatin1String("PMED"));
    };
    qsizetype anzahl = typen.size();
    if (!varianten) {
        for (const QStringList& t : typen) {
            // Only the part after the last dot is shown: "A.B.CDEF" gives "CDEF", and a key
            // without a dot stays whole.
            const QString kennung = t.value(0).section(QLatin1Char('.'), -1);
            if (ausgelassen(kennung))
                continue;
            texte << kennung + QStringLiteral("; ") + t.value(1);
            nummern << t.value(2).toInt();
            if (m_verfahren && kennung == m_verfahren->NachrichtenTypVorwahl)
                vorwahl = int(texte.size());
        }
    } else {
        QList<VarianteDerListe> gesammelt;
        for (const QStringList& t : typen) {
            try {
                // Element 7 of the type's row is the list of its variant numbers; a type without
                // such a list adds nothing.
                const Variant liste = element(T::NachrichtenTypHolen(Variant(t.value(2).toInt())), 7);
                if (!liste.isArray())
                    continue;
                // Starts at 1 even if the array begins at 0, so an element 0 is not taken for a
                // variant.
                for (qint32 i = std::max(1, liste.asArray().lowerBound()); i <= liste.asArray().upperBound(); ++i) {
                    const qint32 nr = zahlVon(liste.asArray().at(i));
                    const Variant var = T::NachrichtenTypVarianteHolen(Variant(nr));
                    gesammelt.push_back({nr, text(element(var, 1)), t.value(1)});
                }
            } catch (const platform::automation::AutomationError& fehler) {
                // Only the type at hand is given up. Its variants collected before the error stay,
                // and the next type is tried.
                framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Nachrichtentypvarianten lesen"));
            }
        }
        if (m_verfahren && m_verfahren->Name == QStringLiteral("§301 Abs 4 SGB V XML"))
            gesammelt = VariantenNachVersion(gesammelt);
        // Counted before the left-out keys are dropped, as for the types above.
        anzahl = gesammelt.size();
        for (const VarianteDerListe& v : std::as_const(gesammelt)) {
            if (ausgelassen(v.kennung))
                continue;
            texte << v.kennung + QStringLiteral("; ") + v.bezeichnung;
            nummern << v.nummer;
        }
    }
    ui->cmbNT->AddItem(
        (varianten ? QStringLiteral("<Alle NachrichtenTypVarianten (") : QStringLiteral("<Alle NachrichtenTypen ("))
        + QString::number(anzahl) + QStringLiteral(")>"));
    // Texts and numbers are matched by their place, which is why both lists are appended to in the
    // same step and a left-out key goes into neither.
    ui->cmbNT->AddItems(texte, nummern);
    ui->cmbNT->setListIndex(vorwahl);
    // A preselected type the procedure does not have is offered under its key, so the list
    // opens on it as on a known one.
    if (!varianten && vorwahl == 0 && m_verfahren && !m_verfahren->NachrichtenTypVorwahl.isEmpty())
        D::ComboSchlüsselAuswählen(ui->cmbNT, m_verfahren->NachrichtenTypVorwahl);
    // Sets the earlier state and not simply true; within VerfahrenWählen the events would
    // otherwise come on while the form is still being rebuilt.
    EreignisseAktiv = vorher;
}

// The places of the fields are kept beside the list: entry 0 means no field, so entry i of the
// list belongs to m_suchfelder[i - 1]. Both are emptied and filled together. One field can have
// several places, each with a table, a field and a condition.
void frmDialog::suchfelderAufbauen()
{
    m_sortierSpalte = 0;
    ui->cmbBesonderesSuchfeld->Clear();
    m_suchfelder.clear();
    ui->txtBesonderesSuchfeld_0->setText(QString());
    ui->txtBesonderesSuchfeld_1->setText(QString());
    ui->cmbBesonderesSuchfeld->AddItem(QStringLiteral("<keine besonderes Suchfeld>"));
    if (m_verfahren) {
        for (const Suchfeld& f : BesondereSuchfelder(m_verfahren->Name)) {
            QList<BesonderesSuchfeld::Ort> orte;
            for (const Suchfeld::Ort& o : f.Orte)
                orte.push_back({o.Tabelle, o.Feld, o.Bedingung});
            ui->cmbBesonderesSuchfeld->AddItem(f.Überschrift);
            m_suchfelder.push_back(std::move(orte));
        }
    }
    ui->cmbBesonderesSuchfeld->setListIndex(0);
}

// The caption uses the same texts as lstRichtung: the third for both directions, the second for
// receiving alone, otherwise the first.
void frmDialog::richtungAnzeigen()
{
    const bool s = mnuSenden->isChecked(), e = mnuEmpfangen->isChecked();
    ui->lblRichtung->setCaption(s && e ? Richtungen[2] : e ? Richtungen[1] : Richtungen[0]);
}

// Chosen like the direction: the third text for both kinds of data, the second for test data
// alone, otherwise the first.
void frmDialog::datenAnzeigen()
{
    const bool echt = mnuEchtdaten->isChecked(), test = mnuTestdaten->isChecked();
    ui->lblTest->setCaption(echt && test ? Datenarten[2] : test ? Datenarten[1] : Datenarten[0]);
}

// Opens what the current row stands for, a file or a message, in its own dialog. Row 0 is the
// heading, and a row without a number of at least 1 in the number column is ignored.
void frmDialog::ZeileNachrichtÖffnen()
{
    platform::ui::Grid* g = ui->grdNachrichten;
    const int zeile = g->Row(), spalte = g->Col();
    if (zeile < 1 || zeile >= g->Rows() || m_spalten.spalten.empty())
        return;
    bool zahl = false;
    const qint32 nummer = g->TextMatrix(zeile, ZeilenNummerSpalte()).trimmed().toInt(&zahl);
    if (!zahl || nummer < 1)
        return;
    const QString spalte1 = g->TextMatrix(zeile, 1);
    namespace Dlg = framework::dialog::kalVORITesDialog;
    try {
        // The comparison is exact, including the space at the end, so the text must match what is
        // written into the row when the grid is filled.
        if (spalte1 == QLatin1String("Datei Nr: ")) {
            // A file row of the list opens the file.
            Dlg::DialogAufrufen(QStringLiteral("DateiKK"), nummer, QStringLiteral("-P:") + QString::number(nummer));
        } else {
            // The part before the first "; " is the type, and it is also the name of the dialog to
            // open: "ABCD; Text" opens "ABCD". Types beginning with QDEK get only a message, and
            // an empty type does nothing.
            const QString typ = spalte1.section(QStringLiteral("; "), 0, 0).trimmed();
            if (typ.toUpper().startsWith(QLatin1String("QDEK")))
                Meldung(QStringLiteral("Bitte benutzen Sie für die Bearbeitung von DEK-Nachrichten den QS-Client"),
                    Knöpfe::Information);
            else if (!typ.isEmpty())
                Dlg::DialogAufrufen(typ, nummer, QStringLiteral("-P:-N") + QString::number(nummer));
        }
    } catch (const platform::automation::AutomationError& fehler) {
        Meldung(QStringLiteral("Fehler: ") + fehler.description(), Knöpfe::NurOK);
    }
    // The row and column noted at the start are selected again, in case they changed while the
    // dialog was being opened. This is also reached after an AutomationError.
    g->setRow(zeile);
    g->setCol(spalte);
}

// z is the index in Stati: 0 faulty, 1 positive, 2 both, 3 not sent, 4 sent. All four check marks
// are set in one go, so result states and dispatch states are never checked together by this
// method.
void frmDialog::statusSetzen(int z)
{
    mnuFehlerhaft->setChecked(z == 0 || z == 2);
    mnuPositiv->setChecked(z == 1 || z == 2);
    mnuNichtVersendet->setChecked(z == 3);
    mnuVersendet->setChecked(z == 4);
    ui->lblStatus->setCaption(Stati.value(z));
    // The cut-off applies to the result states only, not to the dispatch states.
    ui->lblAbgegrenzt->setVisible(z < 3);
    if (z >= 3)
        ui->lstAbgegrenzt->hide();
}

// 1 is the cut-off messages and 2 all messages; the two marks exclude each other.
void frmDialog::abgrenzungSetzen(int z)
{
    mnuAbgegrenzt->setChecked(z == 1);
    mnuAlleNachrichten->setChecked(z == 2);
    ui->lblAbgegrenzt->setCaption(Abgrenzungen.value(z));
}

// Closes the selection lists after a click. With nachEinerWahl the hit panel and the selection
// frame go as well. While all lists are open, the caller is expected to have hidden the list just
// used, as only the lists still open are counted here.
void frmDialog::auswahllistenSchließen(bool nachEinerWahl)
{
    if (nachEinerWahl) {
        if (m_frmAuswahl)
            m_frmAuswahl->hide();
        ui->frmTreffer->hide();
    }
    // While all lists are open, choosing in one closes only that one; the mode ends with the last.
    if (m_alleListenOffen) {
        bool offen = false;
        // isHidden asks only whether the list itself was hidden. isVisible would also be false
        // while the window is not shown, and the mode would end too early.
        for (auto* l : {ui->lstGV, ui->lstRichtung, ui->lstTest, ui->lstStatus, ui->lstAbgegrenzt})
            offen = offen || !l->isHidden();
        if (offen)
            return;
        // Nothing is open any more: the mode ends as by the button.
        AlleListenUmschalten();
        return;
    }
    for (auto* l : {ui->lstRichtung, ui->lstTest, ui->lstStatus, ui->lstAbgegrenzt})
        l->hide();
}

// Opens or closes the selection lists together and flips the mode. auswahllistenSchließen also
// calls it when the last list is closed, and since the flag is still set then, the call switches
// the mode off.
void frmDialog::AlleListenUmschalten()
{
    m_alleListenOffen = !m_alleListenOffen;
    ui->cmdAlleAufklappen->setCaption(m_alleListenOffen ? QStringLiteral("-") : QStringLiteral("+"));
    // With all lists open the procedure list goes below the direction list, which would cover it.
    ui->lstGV->move(ui->lstGV->x(),
        m_alleListenOffen ? ui->lstRichtung->geometry().bottom() + 2
                          : ui->lblGV->mapTo(ui->centralwidget, QPoint(0, ui->lblGV->height())).y());
    // Raised after being shown, because the lists lie over other controls of the form and would
    // otherwise be covered by them.
    for (auto* l : {ui->lstGV, ui->lstRichtung, ui->lstTest, ui->lstStatus}) {
        l->setVisible(m_alleListenOffen);
        l->raise();
    }
    // Opens only where statusSetzen left its label visible, that is for the states 0 to 2.
    ui->lstAbgegrenzt->setVisible(m_alleListenOffen && !ui->lblAbgegrenzt->isHidden());
    ui->lstAbgegrenzt->raise();
}

// Changes the height of the search frame between 204 and 272 and takes the difference from the
// messages below. Opening gives plus = 68, closing -68. As plus is taken from the current height,
// a call that changes nothing gives 0 and moves nothing. The check grid is used without a test, so
// prüfenBauen must have run.
void frmDialog::erweiterteSucheSetzen(bool an)
{
    m_erweitert = an;
    ui->cmdErweiterteSuche->setCaption(an ? QStringLiteral("-") : QStringLiteral("+"));
    const int höhe = an ? 272 : 204;
    const int plus = höhe - ui->frmVerarbeitung->height();
    ui->frmVerarbeitung->resize(ui->frmVerarbeitung->width(), höhe);
    ui->frmNachrichten->setGeometry(ui->frmNachrichten->x(),
        ui->frmNachrichten->y() + plus,
        ui->frmNachrichten->width(),
        ui->frmNachrichten->height() - plus);
    ui->grdNachrichten->resize(ui->grdNachrichten->width(), ui->grdNachrichten->height() - plus);
    grdPrüfen->resize(grdPrüfen->width(), ui->grdNachrichten->height());
    // The grid has lost plus in height, so what stands under it goes up by the same amount and
    // keeps its distance to the grid's bottom edge.
    for (QWidget* w : std::initializer_list<QWidget*> {
             ui->lstFelder, ui->lblPrüfung_4, ui->txtSelect, ui->txtWhere, optPrüfen[0], optPrüfen[1]})
        w->move(w->x(), w->y() - plus);
}

// Sets the range from the start of the first day to 23:59 today. With optDatumTyp_1 set any
// positive number counts as 7, so 30 also gives seven days back; 0 gives today alone, whatever the
// option. Seven days back and today make eight calendar dates.
void frmDialog::ZeitraumSetzen(qint32 tage)
{
    const QDate heute = QDate::currentDate();
    const qint32 t = tage > 0 && ui->optDatumTyp_1->Value() ? 7 : tage;
    ui->txtTag_0->setText(heute.addDays(-t).toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" 00:00"));
    ui->txtTag_1->setText(heute.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" 23:59"));
}

void frmDialog::HeuteKlicken()
{
    // Today, and on a second press the last seven days.
    const QString heute = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    // Compares the texts in the fields, so any other range, typed or set by a button, counts as
    // not today and the press goes to today. Pressing repeatedly therefore alternates between the
    // two ranges.
    const bool nurHeute = ui->txtTag_0->Text() == heute + QStringLiteral(" 00:00")
        && ui->txtTag_1->Text() == heute + QStringLiteral(" 23:59");
    ui->txtTag_0->setText((nurHeute ? QDate::currentDate().addDays(-7).toString(QStringLiteral("dd.MM.yyyy")) : heute)
        + QStringLiteral(" 00:00"));
    ui->txtTag_1->setText(heute + QStringLiteral(" 23:59"));
}

// The procedure comes first and the numbers second, so that the search runs under the procedure
// named. Both parts are optional and found without regard to case or place.
void frmDialog::startParameterAuswerten()
{
    // "-N(1,2,3)" shows these messages, "-GV<n>" the procedure with that number (digits only).
    const QString p = D::StartParameter;
    const int gv = p.indexOf(QLatin1String("-GV"), 0, Qt::CaseInsensitive);
    if (gv >= 0) {
        QString ziffern;
        // isDigit also accepts digits of other scripts; the comparison with '9' keeps only 0 to 9.
        // "-GV12-N(5)" gives "12".
        for (int i = gv + 3; i < p.size() && p[i].isDigit() && p[i] <= QLatin1Char('9'); ++i)
            ziffern += p[i];
        // Where several procedures share the number, the first one offered is taken.
        const int pos = m_verfahrenNummern.indexOf(ziffern.toInt());
        // A procedure not offered here leaves the form as it started, without the number list.
        if (ziffern.isEmpty() || pos < 0)
            return;
        VerfahrenWählen(AngeboteneVerfahren().value(pos));
    }
    const int n = p.indexOf(QLatin1String("-N("), 0, Qt::CaseInsensitive);
    if (n >= 0) {
        const int zu = p.indexOf(QLatin1Char(')'), n);
        // For "-N(1,2,3)" n is 0 and the closing bracket is at 8, so 8 - 0 - 3 = 5 characters are
        // cut out: "1,2,3". Without a closing bracket the length -1 takes the rest of the text.
        const QString liste = KlammernMe(p.mid(n + 3, zu < 0 ? -1 : zu - n - 3));
        if (!liste.isEmpty()) {
            ui->optSuchTyp_0->setValue(true);
            ui->txtNachrichtenNummern->setText(liste);
            // The list restricts the following searches too; the dates do not narrow it.
            ui->chbEingeschränkteSuche->setValue(1);
            ui->txtTag_0->setText(QString());
            ui->txtTag_1->setText(QString());
            NachrichtenErmitteln(liste);
            sstInfo->setCurrentIndex(4);
        }
    }
}

// The stored form is a list starting at 1: the mark "dispatch_log", the message limit, the export
// stem, and from place 4 on the search history. setAppIni reads the same places, so a new value
// has to be added in both and must not move the others.
Variant frmDialog::AppIni() const
{
    std::vector<Variant> v {Variant(QStringLiteral("dispatch_log")), Variant(m_grenze), Variant(m_csvStamm)};
    for (const QString& h : m_historie)
        v.emplace_back(h);
    return Variant(SafeArray::of(std::move(v), 1));
}

// Takes over what AppIni has written. A value that is no list or lacks the mark in place 1 changes
// nothing at all.
void frmDialog::setAppIni(const Variant& wert)
{
    if (!wert.isArray())
        return;
    const SafeArray& a = wert.asArray();
    // A shorter array keeps the defaults for what it lacks.
    if (a.upperBound() < 1 || text(element(wert, 1)) != QLatin1String("dispatch_log"))
        return;
    if (a.upperBound() >= 2)
        NachrichtengrenzeSetzen(zahlVon(element(wert, 2)));
    // A missing or empty stem keeps the one in use.
    const QString stamm = a.upperBound() >= 3 ? text(element(wert, 3)) : QString();
    if (!stamm.isEmpty()) {
        exportStammSetzen(stamm);
    }
    m_historie.clear();
    // The stored history replaces the present one. Blank entries and repeated ones are dropped,
    // and the sorting below means that the stored order is not kept.
    for (qint32 i = 4; i <= a.upperBound(); ++i)
        if (!text(a.at(i)).trimmed().isEmpty() && !m_historie.contains(text(a.at(i))))
            m_historie << text(a.at(i));
    m_historie.sort();
    historieListeFüllen();
}

// Rounds down to an offered size: 750 becomes 500, 5000 becomes 1000, and zero or a negative
// number becomes 100. A stored setting may thus hold any number. Button and menu entry are written
// together so that they agree.
void frmDialog::NachrichtengrenzeSetzen(qint32 grenze)
{
    // The limit is one of the three offered sizes, and never below 100.
    m_grenze = grenze >= 1000 ? 1000 : grenze >= 500 ? 500 : 100;
    const QString text = QStringLiteral("Nachrichtengrenze (") + QString::number(m_grenze) + QLatin1Char(')');
    ui->cmdTreffer_3->setCaption(text);
    if (mnuTrefferGrenze)
        mnuTrefferGrenze->setText(text);
}

void frmDialog::NachrichtengrenzeWeiterschalten()
{
    // 100 → 500 → 1000 → 100.
    NachrichtengrenzeSetzen(m_grenze < 500 ? 500 : m_grenze < 1000 ? 1000 : 100);
    Meldung(QStringLiteral("Nachrichtengrenze geändert auf: ") + QString::number(m_grenze)
            + QStringLiteral("  (100/500/1000)"),
        Knöpfe::Information);
}

} // namespace versand
