// SPDX-License-Identifier: GPL-3.0-or-later
// The log view's form: start, views, day and period controls, the jump to a time of day, the
// refresh timer, the window layout kept in the client configuration and the counters.
#include "dialogs/administration/protokoll/frm_dialog.h"

#include "ui_frm_dialog.h"

#include "dialogs/administration/protokoll/frm_dialog_p.h"
#include "dialogs/shared/programmbasis/formular_ereignisse.h"
#include "framework/base/clnt_konfig.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/client_konfig_quelle.h"
#include "framework/dialog/dialog_start.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/frm_info.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/vorgabe_uebersetzer.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/print/printers.h"
#include "platform/ui/aktion_verbinden.h"
#include "platform/ui/hilfe.h"
#include "platform/ui/screen.h"

#include <QAction>
#include <QKeyEvent>
#include <QLocale>
#include <QRegularExpression>
#include <QResizeEvent>

namespace
{

// The quotient is 798. resizeEvent compares it with the central widget's width in pixels and uses
// it as the divisor when it scales the columns.
constexpr int EntwurfBreite = 11970 / 15;
constexpr int EntwurfHöhe = 384;
// One width per grid column, in the unit setColWidth takes. The order must match the column titles
// given in ObjektInitialisieren: time, kind, object, code, user, text.
const int Spaltenbreiten[6] = {700, 310, 700, 600, 2100, 6820};

/// A per-user window setting of the client configuration.
QString fensterWert(const QString& name)
{
    return D::KonfigWert(name);
}

// Writes one window setting. Without a client configuration the value is dropped, so closing the
// form also works when the start never got that far.
void fensterWertSetzen(const QString& name, const Variant& wert)
{
    if (!D::ClntKonfig)
        return;
    // With this kind of source the value goes straight into the configuration's own variable. A
    // name missing from the table, or one whose variable is unset, falls through to the general
    // call by name below.
    if (auto* quelle = dynamic_cast<framework::dialog::ClntKonfigQuelle*>(D::ClntKonfig.get())) {
        auto& k = quelle->konfig();
        const std::pair<const char*, framework::base::KonfigVarRef> variablen[]
            = {{"ProtokollAnpassen", k.ProtokollAnpassen},
                {"ProtokollTop", k.ProtokollTop},
                {"ProtokollLeft", k.ProtokollLeft},
                {"ProtokollWidth", k.ProtokollWidth},
                {"ProtokollHeight", k.ProtokollHeight},
                {"ProtokollFontSize", k.ProtokollFontSize},
                {"ProtokollColWidth", k.ProtokollColWidth}};
        for (const auto& [n, variable] : variablen)
            if (name == QLatin1String(n) && variable) {
                // A value the variable refuses is reported instead of thrown, so ObjektSchließen
                // still writes the settings that follow. The return comes after a failure too, so
                // the general call is not tried for the same name.
                try {
                    variable->setValue(wert);
                } catch (const platform::automation::AutomationError& fehler) {
                    framework::dialog::UmwandlungMisslungen(fehler, QStringLiteral("Protokolleinstellung"));
                }
                return;
            }
    }
    D::ClntKonfig->setzen(name, wert);
}

} // namespace

// The index into this list is the view number everywhere: in m_ansicht, in both menu lists and in
// the toolbar handler. A new view therefore needs the same place in all of them. Keys must stay
// ASCII, because verbinden compares them as Latin-1 while AnsichtWählen decodes them as UTF-8;
// titles are decoded as UTF-8 and may hold umlauts.
const std::vector<frmDialog::Ansicht>& frmDialog::Ansichten()
{
    static const std::vector<Ansicht> a {{"Nachrichtendateien", "ND", "Protokoll über Nachrichtendateien"},
        {"Prozesse", "PP", "Protokoll der Prozesse"},
        {"CoCoNet", "CL", "Protokoll des CoCoNet-Loggings"},
        {"FTAMlink", "FT", "Protokoll des FTAMlink-Loggings"},
        {"Konfiguration", "KP", "Protokoll des Konfigurationsmanagements"},
        {"Benutzer", "BP", "Protokoll des Benutzermanagements"},
        {"Auftrag", "AD", "Protokoll der Aufträge des Terminplans"},
        {"Alles", "", "Protokoll über alle Protokolltypen"}};
    return a;
}

// Builds the widgets and connects them, but loads nothing. Data comes with the first timer tick,
// which Form_Load starts.
frmDialog::frmDialog(QWidget* parent)
    : AnsichtsForm(parent)
    , ui(std::make_unique<Ui::frmDialog>())
{
    ui->setupUi(this);
    // Must run before the window is widened, so that the design size becomes the minimum.
    // fensterEinstellungenLesen later uses that minimum as the lower limit for a stored size.
    setMinimumSize(size());
    // The client box grows with the window; the window starts wide enough for it to hold an
    // installation's longest client as "IK; name" (about 380 pixels, 190 more than the design's).
    resize(width() + 190, height());
    // The timer fires once per start and timerTick starts it again after its work, so a slow
    // server call cannot pile up ticks.
    m_timer.setSingleShot(true);
    verbinden();
}

// Defaulted here and not in the header, because the unique_ptr needs the complete Ui::frmDialog to
// delete it and the header only declares that class.
frmDialog::~frmDialog() = default;

// Runs once, from the constructor, before Form_Load. Handlers that a program-made selection could
// trigger therefore test m_initialisiert first.
void frmDialog::verbinden()
{
    using platform::ui::CommandButton;
    const QList<QAction*> ansichtMenü {ui->mnuAnsicht_0,
        ui->mnuAnsicht_1,
        ui->mnuAnsicht_2,
        ui->mnuAnsicht_3,
        ui->mnuAnsicht_4,
        ui->mnuAnsicht_5,
        ui->mnuAnsicht_6,
        ui->mnuAnsicht_7};
    for (int i = 0; i < ansichtMenü.size(); ++i)
        platform::ui::AktionVerbinden(ansichtMenü[i], this, [this, i] { AnsichtWählen(i); });
    // The view keys are tried first and leave the handler on a match; what remains are the buttons
    // that are not views. A key that matches nothing is ignored.
    connect(ui->ToolObjekt, &platform::ui::Toolbar::ButtonClick, this, [this](platform::ui::ToolbarButton* knopf) {
        const QString k = knopf->Key();
        for (size_t i = 0; i < Ansichten().size(); ++i)
            if (k == QLatin1String(Ansichten()[i].schlüssel))
                return AnsichtWählen(int(i));
        if (k == QLatin1String("Drucken"))
            ProtokollDrucken();
        else if (k == QLatin1String("Hilfe"))
            V::HilfeAnzeigen();
        else if (k == QLatin1String("Zoom"))
            Zoomen();
    });
    connect(&m_timer, &QTimer::timeout, this, [this] { timerTick(); });
    connect(ui->cmdSuchen, &CommandButton::Click, this, [this] { Suchen(); });
    connect(ui->cmdAktualisieren, &CommandButton::Click, this, [this] { Aktualisieren(); });
    platform::ui::AktionVerbinden(ui->mnuAktualisieren, this, [this] { Aktualisieren(); });
    // With search fields filled, a click clears them and puts the cursor into the text field
    // without searching. With none filled, the click runs the search.
    connect(ui->cmdSelektionLöschen, &CommandButton::Click, this, [this] {
        if (!suchfelderGesetzt()) {
            Suchen();
            return;
        }
        SuchfelderLeeren();
        ui->txtEnthaltenerText->setFocus();
    });
    connect(ui->cmdSchließen, &CommandButton::Click, this, [this] { close(); });
    platform::ui::AktionVerbinden(ui->mnuBeenden, this, [this] { close(); });
    platform::ui::AktionVerbinden(ui->mnuAnleitung, this, [] { V::HilfeAnzeigen(); });
    platform::ui::AktionVerbinden(ui->mnuInfo, this, [] { V::InfoAnzeigen(); });
    platform::ui::AktionVerbinden(ui->mnuEinstellungSpeichern, this, [this] {
        m_einstellungSpeichern = !m_einstellungSpeichern;
        ui->mnuEinstellungSpeichern->setChecked(m_einstellungSpeichern);
    });
    platform::ui::AktionVerbinden(ui->mnuDruckerauswahl, this, [] { V::DruckerAuswahlÖffnen(); });
    connect(ui->cmdDrucken, &CommandButton::Click, this, [this] { ProtokollDrucken(); });
    platform::ui::AktionVerbinden(ui->mnuProtokollDrucken, this, [this] { ProtokollDrucken(); });
    platform::ui::AktionVerbinden(ui->mnuTagesprotokoll, this, [this] { TagesprotokollAnzeigen(); });
    // The argument is nested: an outer array whose first element is the pair of window title and
    // 1, and whose second is the stack trace pattern. A failing call ends in a message, since
    // nothing above this handler would catch it here.
    platform::ui::AktionVerbinden(ui->mnuStackTrace, this, [this] {
        StackTraceMarkieren();
        try {
            platform::automation::callMethod(D::Sitzung,
                QStringLiteral("DokumentAusgabe"),
                {Variant(QStringLiteral("DateiausgabeGet")),
                    Variant(SafeArray::of(
                        {Variant(SafeArray::of({Variant(windowTitle()), Variant(1)})), Variant(m_stackTraceMuster)}))});
        } catch (const platform::automation::AutomationError& e) {
            Meldung(e.description());
        }
    });
    connect(ui->mnuObjekt, &QMenu::aboutToShow, this, [this] { StackTraceMarkieren(); });
    // The numbers 0, 1 and 2 stand for hint, warning and error. They also index m_toggle, the
    // search texts in meldungsartKlick and the arrays in meldungsartenZählen, so the order must
    // agree in all four places.
    for (int art = 0; art < 3; ++art) {
        QAction* menü = art == 0 ? ui->mnuHinweise : art == 1 ? ui->mnuWarnungen : ui->mnuFehler;
        platform::ui::AktionVerbinden(menü, this, [this, art] { meldungsartKlick(art); });
    }

    // Client and time of day.
    connect(ui->cmbMandanten, &platform::ui::ComboBox::Click, this, [this] {
        // ObjektInitialisieren clears the flag while it fills this box, so a selection made there
        // does not start a second initialisation or a load. A user's choice resets the whole view
        // before the new client's log is read.
        if (!m_initialisiert)
            return;
        ObjektInitialisieren();
        ProtokollLaden();
    });
    connect(ui->cmbZeit, &platform::ui::ComboBox::Click, this, [this] {
        // The box holds "hh:mm" while ZeitSuchen compares texts of the form "hh:mm:ss", hence the
        // added seconds: "12:00" becomes "12:00:00". The flag keeps the preselection in
        // ObjektInitialisieren from starting a jump.
        if (m_initialisiert && ui->cmbZeit->ListIndex() >= 0)
            ZeitSuchen(ui->cmbZeit->Text() + QStringLiteral(":00"));
    });

    // Day and period.
    connect(ui->cmdTagZurück, &CommandButton::Click, this, [this] {
        // Takes over a date typed but not yet loaded, so the step counts from what the box shows.
        // With 05.03.2024 typed, this button leads to 04.03.2024 even if another day is loaded.
        DatumÜbernehmen();
        TagAnzeigen(m_tag.date().addDays(-1));
        Aktualisieren();
    });
    connect(ui->cmdTagVor, &CommandButton::Click, this, [this] {
        DatumÜbernehmen();
        TagAnzeigen(m_tag.date().addDays(1));
        Aktualisieren();
    });
    // Works in stages, one per click. If the box does not hold today's date, today is entered;
    // otherwise the period is set from about a quarter of an hour ago until 23:59; if that period
    // already stands there, the log is refreshed. The first two stages change fields and load
    // nothing.
    connect(ui->cmdDatumA, &CommandButton::Click, this, [this] {
        const QDate heute = QDate::currentDate();
        const Variant datum(ui->txtDatum->Text());
        if (!K::IstDatum(datum) || platform::automation::fromOADate(K::DatumAusWert(datum).asDate()).date() != heute) {
            TagAnzeigen(heute);
            ui->txtZeitVon->setFocus();
            return;
        }
        const QString t = ZeitVorViertelstunde(QDateTime::currentDateTime());
        if (ui->txtZeitVon->Text() == t && ui->txtZeitBis->Text() == QLatin1String("23:59")) {
            Aktualisieren();
            return;
        }
        ui->txtZeitVon->setText(t);
        ui->txtZeitBis->setText(QStringLiteral("23:59"));
        ui->txtZeitVon->setFocus();
    });
    // The first click widens the period to the whole day without loading. A click with the whole
    // day already set refreshes.
    connect(ui->cmdDatumX, &CommandButton::Click, this, [this] {
        if (ui->txtZeitVon->Text() != QLatin1String("00:00") || ui->txtZeitBis->Text() != QLatin1String("23:59")) {
            ui->txtZeitVon->setText(QStringLiteral("00:00"));
            ui->txtZeitBis->setText(QStringLiteral("23:59"));
            ui->txtZeitVon->setFocus();
            return;
        }
        Aktualisieren();
    });
    for (platform::ui::TextBox* feld : {ui->txtDatum, ui->txtZeitVon, ui->txtZeitBis})
        connect(feld, &platform::ui::TextBox::KeyPress, this, [this, feld](int& taste) {
            // 13 is the Enter key. The key is passed by reference, and setting it to 0 consumes it
            // before the refresh runs. The focus then goes back to the field, so that the user can
            // go on typing there.
            if (taste != 13)
                return;
            taste = 0;
            Aktualisieren();
            feld->setFocus();
        });
    for (platform::ui::TextBox* feld : {ui->txtObjektNummer, ui->txtEnthaltenerText, ui->txtBenutzerText})
        connect(feld, &platform::ui::TextBox::KeyPress, this, [this, feld](int& taste) {
            if (taste != 13)
                return;
            taste = 0;
            Suchen();
            feld->setFocus();
        });
    // The column numbers used by these three handlers follow the grid's title order: 2 is the
    // object, 4 the user and 5 the text.
    connect(ui->txtObjektNummer, &platform::ui::TextBox::DblClick, this, [this] {
        suchfeldAusGrid(ui->txtObjektNummer, 2);
    });
    connect(ui->txtBenutzerText, &platform::ui::TextBox::DblClick, this, [this] {
        suchfeldAusGrid(ui->txtBenutzerText, 4);
    });
    connect(ui->txtEnthaltenerText, &platform::ui::TextBox::DblClick, this, [this] {
        suchfeldAusGrid(ui->txtEnthaltenerText, 5);
    });
    for (platform::ui::TextBox* feld : {ui->txtZeitTop_0, ui->txtZeitTop_1}) {
        // Shared by double click and Enter in both time boxes, and copied into each connection
        // because the local lambda ends with the loop pass. An invalid entry is written back with
        // its separators already turned into colons, then reported.
        auto springen = [this, feld] {
            QString t = feld->Text();
            if (!UhrzeitPrüfen(t)) {
                feld->setText(t);
                Meldung(QStringLiteral("Uhrzeit nicht korrekt!"));
                return;
            }
            // Up to five characters means a time without seconds. "9.05" arrives here as "9:05",
            // becomes "9:05:00" and then "09:05:00". The leading zero matters because ZeitSuchen
            // compares texts, where "9:05:00" would sort after "10:00:00".
            t = QTime::fromString(t.size() <= 5 ? t + QStringLiteral(":00") : t, QStringLiteral("h:mm:ss"))
                    .toString(QStringLiteral("hh:mm:ss"));
            feld->setText(t);
            ZeitSuchen(t);
        };
        connect(feld, &platform::ui::TextBox::DblClick, this, springen);
        connect(feld, &platform::ui::TextBox::KeyPress, this, [springen](int& taste) {
            if (taste == 13) {
                taste = 0;
                springen();
            }
        });
    }

    // The grid's entries.
    connect(ui->grdProtokoll, &platform::ui::Grid::DblClick, this, [this] { Doppelklick(); });
    // Mouse events of a scroll area arrive at its viewport, so the filter has to sit there and not
    // on the grid itself.
    ui->grdProtokoll->viewport()->installEventFilter(this);
    connect(ui->txtExe, &platform::ui::TextBox::LostFocus, this, [this] { ui->txtExe->setVisible(false); });
}

// Acts on the release of the right button over the grid. The event is not consumed but passed on
// to the base class, so the usual handling still takes place.
bool frmDialog::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == ui->grdProtokoll->viewport() && ereignis->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(ereignis)->button() == Qt::RightButton)
        RechtsKlick();
    return Form::eventFilter(objekt, ereignis);
}

// Prepares the form in a fixed order: dialog opened, day and view shown, server object created,
// fields and grid reset, timer started. Both failure paths return before the timer starts, so no
// tick loads into a half-prepared form.
void frmDialog::Form_Load()
{
    for (QAction* a : {ui->mnuHinweise, ui->mnuWarnungen, ui->mnuFehler})
        a->setVisible(false);
    platform::ui::Hilfe::setHilfeSeiteDialog(QStringLiteral("Dialoge\\Protokoll verwalten.htm"));
    m_timer.stop();
    // One millisecond, so the first load follows as soon as the event loop runs. timerSchritt then
    // sets the long interval.
    m_timer.setInterval(1);
    const QString name = msDialogName();
    if (!D::DialogEröffnen(name,
            QStringLiteral("Der Dialog ") + name + QStringLiteral(" kann nicht gestartet werden!")
                + QStringLiteral("\r\n\n")
                + QStringLiteral("Bitte prüfen Sie die korrekte Installation des Tessaro Servers und\r\n")
                + QStringLiteral("des kalVORI Tessaro Clients."),
            *this)) {
        QCoreApplication::exit(0);
        return;
    }
    V::HauptFormSetzen(this);
    m_tag = QDateTime::currentDateTime();
    TagAnzeigen(m_tag.date());
    // Marks the view for all kinds. m_initialisiert is still false at this point, so nothing is
    // loaded yet.
    AnsichtWählen(7);
    try {
        ObjektDialogStarten();
        V::Kriterien = framework::dialog::KriterienListe::ausObjektKriterien(
            platform::automation::getProperty(D::DialogObjekt, QStringLiteral("ObjektKriterien")));
    } catch (const platform::automation::AutomationError& e) {
        V::StartfehlerMelden(QStringLiteral("DialogLaden"), e.description());
        return;
    }
    ObjektInitialisieren();
    D::StartAbschließen();
    StackTraceMarkieren();
    // Comes last, since the first tick reads the window settings and loads the log, and needs the
    // dialog object and the initialised grid for that.
    m_timer.start();
}

void frmDialog::Form_Activate()
{
    programmbasis::BenutzerEinstellungAnwenden(*this, *ui->StatusBar);
}

// Neither parameter is used, so the form never refuses to close. The flag is set first: a server
// call made below may let a waiting tick run, and that tick must find the flag already set. Errors
// go to the log and do not hold up the closing.
void frmDialog::Form_QueryUnload(int&, int)
{
    m_schließend = true;
    m_timer.stop();
    try {
        ObjektSchließen();
        D::DialogAbschließen();
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("Protokoll schließen"));
    }
}

void frmDialog::DruckEinträgeFreigeben()
{
    // The PDF printer counts as installed: only without even it are the print entries off, so
    // that printing never ends in the printer error.
    const bool drucker = !platform::print::Printers().isEmpty();
    ui->cmdDrucken->setEnabled(drucker);
    ui->mnuProtokollDrucken->setEnabled(drucker);
    ui->mnuDruckerauswahl->setEnabled(drucker);
    // Guarded on its own, and after the other entries, so that a toolbar without this button still
    // leaves the command button and the menu entries in the right state.
    try {
        if (auto* knopf = ui->ToolObjekt->Buttons(QStringLiteral("Drucken")))
            knopf->setEnabled(drucker);
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("Druckknopf freigeben"));
    }
}

void frmDialog::ObjektDialogStarten()
{
    platform::ui::Hilfe::setHilfeSeiteDialog(QStringLiteral("Dialoge\\Protokoll verwalten.htm"));
    D::VerweiseLesen = false;
    D::DialogObjekt = D::ServerObjektErzeugen(QStringLiteral("Protokoll"));
}

// Puts the view back to its empty starting state. It runs at the start and again whenever another
// client is chosen, so whatever must survive a change of client may not be reset here.
void frmDialog::ObjektInitialisieren()
{
    m_initialisiert = false;
    DruckEinträgeFreigeben();
    SuchfelderLeeren();
    ui->txtZeitTop_0->setText(QStringLiteral("00:00:00"));
    ui->txtZeitTop_1->setText(QStringLiteral("00:00:00"));
    m_liste.leeren();
    m_gesichert.clear();
    // The two placeholders differ on purpose of the comparison: after a reset, the key of the
    // loaded list and the key of the saved list do not match each other.
    m_schlüssel = QStringLiteral("Dummy");
    m_gesichertSchlüssel = QStringLiteral("Dummy2");
    m_fürTagGestartet = false;
    // The first two characters of the start parameter are skipped and the rest is read as a date:
    // "XX05.03.2024" gives 05.03.2024. A rest that is empty or no date leaves m_tag as it is.
    // Because this method also runs on a change of client, a day given at the start is then shown
    // again.
    const QString parameter = D::StartParameter.trimmed().mid(2);
    if (!parameter.isEmpty() && K::IstDatum(Variant(parameter))) {
        m_tag = QDateTime(
            platform::automation::fromOADate(K::DatumAusWert(Variant(parameter)).asDate()).date(), QTime(0, 0));
        m_fürTagGestartet = true;
    }
    TagAnzeigen(m_tag.date());

    auto* g = ui->grdProtokoll;
    D::GridInitialisieren(g,
        {QString(),
            QStringLiteral("Typ"),
            QStringLiteral("Objekt"),
            QStringLiteral("Code"),
            QStringLiteral("Benutzer"),
            QStringLiteral("Text")},
        1);
    g->setTextMatrix(0, 0, QStringLiteral("Uhrzeit"));
    for (int c = 0; c < 6; ++c)
        g->setTextMatrix(1, c, QString());
    g->setProperty("leer", true);
    // The design widths, but never narrower than a time, a kind code and a code need here.
    const QString muster[4]
        = {QStringLiteral("00:00:00"), QStringLiteral("Typ"), QStringLiteral("183:4711"), QStringLiteral("Code")};
    // The first four columns take the larger of design width and sample width plus 150. A sample
    // measuring 640 gives 790, which wins over 700; one measuring 500 gives 650, and 700 stays.
    // User and text columns keep the design width.
    for (int c = 0; c < 6; ++c)
        g->setColWidth(c, c < 4 ? std::max(Spaltenbreiten[c], g->TextWidth(muster[c]) + 150) : Spaltenbreiten[c]);

    // Two entries per hour give 48 in all, with the full hour h at index 2 * h. Index 24 is
    // therefore 12:00.
    ui->cmbZeit->Clear();
    for (int h = 0; h < 24; ++h)
        for (int m : {0, 30})
            ui->cmbZeit->AddItem(QTime(h, m).toString(QStringLiteral("hh:mm")));
    ui->cmbZeit->setListIndex(24);

    // Filled once. On a later run, after the user has chosen a client, refilling the box would
    // lose that choice.
    if (ui->cmbMandanten->ListCount() == 0) {
        QString berechtigung;
        try {
            const Variant b = platform::automation::getProperty(D::Sitzung, QStringLiteral("BerechtigungMandant"));
            berechtigung = b.isString() ? b.asString() : QString();
        } catch (const platform::automation::AutomationError& fehler) {
            // A client right that cannot be read counts as none.
            framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Mandantenberechtigung lesen"));
        }
        MandantenFüllen(berechtigung);
    }
    try {
        // Blanks around the name and its case do not matter. The result decides in
        // meldungsartenZählen whether the counters for hints, warnings and errors are shown at
        // all.
        m_wartung = platform::automation::toText(
                        platform::automation::getProperty(D::Sitzung, QStringLiteral("BenutzerKennung")))
                        .trimmed()
                        .toUpper()
            == QLatin1String("WARTUNG");
    } catch (const platform::automation::AutomationError& fehler) {
        // A user that cannot be read is no maintenance user.
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Benutzerkennung lesen"));
        m_wartung = false;
    }
    // Set at the very end: from here on, choosing a view, a client or a time takes effect.
    m_initialisiert = true;
}

// Stores the window layout for the next start. For a minimised, maximised or full-screen window
// nothing is written, so the last normal position and size stay stored.
void frmDialog::ObjektSchließen()
{
    if (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    fensterWertSetzen(QStringLiteral("ProtokollTop"), Variant(qint32(platform::ui::pixelsToTwipsY(y()))));
    fensterWertSetzen(QStringLiteral("ProtokollLeft"), Variant(qint32(platform::ui::pixelsToTwipsX(x()))));
    fensterWertSetzen(QStringLiteral("ProtokollWidth"), Variant(qint32(platform::ui::pixelsToTwipsX(width()))));
    fensterWertSetzen(QStringLiteral("ProtokollHeight"), Variant(qint32(platform::ui::pixelsToTwipsY(height()))));
    fensterWertSetzen(QStringLiteral("ProtokollFontSize"), Variant(ui->grdProtokoll->font().pointSizeF()));
    // The list starts with an empty element, so column c is stored at index c + 1.
    // fensterEinstellungenLesen relies on this shift.
    std::vector<Variant> breiten {Variant()};
    for (int c = 0; c < 6; ++c)
        breiten.emplace_back(qint32(ui->grdProtokoll->ColWidth(c)));
    fensterWertSetzen(QStringLiteral("ProtokollColWidth"), Variant(SafeArray::of(breiten)));
    // The switch that fensterEinstellungenLesen tests first. Without it the values written above
    // would be ignored at the next start.
    fensterWertSetzen(QStringLiteral("ProtokollAnpassen"), Variant(true));
}

// Gives the setting as a two-element array: the dialog's name at index 0, the flag at index 1.
// setAppIni reads it back from the same place.
Variant frmDialog::AppIni() const
{
    SafeArray a(0, 1);
    a(0) = Variant(QStringLiteral("Protokoll"));
    a(1) = Variant(m_einstellungSpeichern);
    return a;
}

void frmDialog::setAppIni(const Variant& wert)
{
    // Anything but a one-dimensional array reaching at least index 1 is ignored, so the access
    // below stays within bounds and the current setting is kept.
    if (!wert.isArray() || wert.asArray().dimensions() != 1 || wert.asArray().upperBound() < 1)
        return;
    // A user's first start has no setting yet: the workstation answers empty texts, which keep
    // the default.
    const Variant& e = wert.asArray().at(1);
    if (e.isNull() || e.isEmpty() || e.isMissing() || (e.isString() && e.asString().trimmed().isEmpty()))
        return;
    m_einstellungSpeichern = platform::automation::toBoolean(e);
    ui->mnuEinstellungSpeichern->setChecked(m_einstellungSpeichern);
}

// Marks the view in menu and toolbar and, once the form is initialised, loads its log. A number
// outside the list changes nothing.
void frmDialog::AnsichtWählen(int i)
{
    if (i < 0 || i >= int(Ansichten().size()))
        return;
    m_ansicht = i;
    const QList<QAction*> menü {ui->mnuAnsicht_0,
        ui->mnuAnsicht_1,
        ui->mnuAnsicht_2,
        ui->mnuAnsicht_3,
        ui->mnuAnsicht_4,
        ui->mnuAnsicht_5,
        ui->mnuAnsicht_6,
        ui->mnuAnsicht_7};
    for (int k = 0; k < menü.size(); ++k) {
        // Set for all entries, not just the new one, so that exactly one stays checked, even when
        // the user clicks the view already chosen.
        menü[k]->setChecked(k == i);
        if (auto* knopf = ui->ToolObjekt->Buttons(QString::fromUtf8(Ansichten()[size_t(k)].schlüssel)))
            knopf->setValue(k == i ? 1 : 0);
    }
    // The argument is true for the user management view, kind "BP", and false for the others.
    if (m_initialisiert)
        ProtokollLaden(QLatin1String(Ansichten()[size_t(i)].art) == QLatin1String("BP"));
}

// The German locale is fixed, so the weekday does not follow the system language. For view 1 and 5
// March 2024 the result is "Protokoll der Prozesse für", the short weekday, and "den 05.03.2024".
QString frmDialog::ansichtTitel() const
{
    const QLocale deutsch(QLocale::German);
    return QString::fromUtf8(Ansichten()[size_t(m_ansicht)].titel) + QStringLiteral(" für ")
        + deutsch.toString(m_tag.date(), QStringLiteral("ddd")) + QStringLiteral(" den ")
        + m_tag.date().toString(QStringLiteral("dd.MM.yyyy"));
}

void frmDialog::timerTick()
{
    m_timer.stop();
    if (m_schließend)
        return;
    // A tick runs from the event loop: a failure is reported in the status bar, never thrown on.
    try {
        timerSchritt();
    } catch (const platform::automation::AutomationError& e) {
        ui->StatusBar->Panels(1)->setText(QStringLiteral("Fehler: ") + e.description());
        // Enabled again here, so that a refresh broken off by an error cannot leave the user
        // without the button.
        ui->cmdAktualisieren->setEnabled(true);
    }
    // A tick that comes while the form closes (a server call waited) neither starts the timer again
    // nor loads, asks or reads over the closed dialog object, so that the program ends.
    if (!m_schließend)
        m_timer.start();
}

// The first tick restores the window and loads the log; later ones refresh it if the automatic
// entry is checked. Errors pass up to timerTick.
void frmDialog::timerSchritt()
{
    if (m_ersterTick) {
        // Cleared before the work starts: if the first load fails, the next tick is an ordinary
        // one and does not move the window again.
        m_ersterTick = false;
        // 50000 milliseconds, so 50 seconds pass between the end of one tick and the start of the
        // next.
        m_timer.setInterval(50000);
        fensterEinstellungenLesen();
        if (m_schließend)
            return;
        ProtokollLaden();
        ui->grdProtokoll->setFocus();
        D::GridAnsEndeRollen(ui->grdProtokoll);
    } else if (ui->mnuAutomatisch->isChecked()) {
        // The button's caption is italic while the automatic refresh runs, which shows the user
        // that the program is busy.
        QFont schrift = ui->cmdAktualisieren->font();
        schrift.setItalic(true);
        ui->cmdAktualisieren->setFont(schrift);
        Aktualisieren();
        schrift.setItalic(false);
        ui->cmdAktualisieren->setFont(schrift);
    }
}

// Applies what ObjektSchließen stored. The switch is compared as text, since a false value may
// come as "0", "False" or "Falsch"; with one of these, or with no value, the design layout stays.
void frmDialog::fensterEinstellungenLesen()
{
    const QString anpassen = fensterWert(QStringLiteral("ProtokollAnpassen")).trimmed();
    if (anpassen.isEmpty() || anpassen == QLatin1String("0")
        || anpassen.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0
        || anpassen.compare(QLatin1String("Falsch"), Qt::CaseInsensitive) == 0)
        return;
    auto zahl = [](const QString& name) { return platform::automation::toDouble(K::ZahlAusText(fensterWert(name))); };
    // Sizes are stored in twips, at 15 to the pixel on a 96 dpi screen, so 11970 becomes 798. A
    // stored size below the minimum, or a zero, is raised to the minimum.
    const int breite = std::max(platform::ui::twipsToPixelsX(zahl(QStringLiteral("ProtokollWidth"))), minimumWidth());
    const int höhe = std::max(platform::ui::twipsToPixelsY(zahl(QStringLiteral("ProtokollHeight"))), minimumHeight());
    move(platform::ui::twipsToPixelsX(zahl(QStringLiteral("ProtokollLeft"))),
        platform::ui::twipsToPixelsY(zahl(QStringLiteral("ProtokollTop"))));
    // Has to come before the column widths are restored, because resizeEvent sets the columns
    // itself when the window is wider than the design.
    resize(breite, höhe);
    if (const double größe = zahl(QStringLiteral("ProtokollFontSize")); größe > 0) {
        QFont schrift = ui->grdProtokoll->font();
        schrift.setPointSizeF(größe);
        ui->grdProtokoll->setFont(schrift);
    }
    const QStringList breiten
        = fensterWert(QStringLiteral("ProtokollColWidth")).split(QRegularExpression(QStringLiteral("[;,|]")));
    // Element 0 is the empty one from ObjektSchließen. In ";700;310" column 0 gets 700 and column
    // 1 gets 310; columns without an entry, or with a width of zero or less, stay unchanged.
    for (int c = 0; c < 6 && c + 1 < breiten.size(); ++c)
        if (const double b = platform::automation::toDouble(K::ZahlAusText(breiten[c + 1])); b > 0)
            ui->grdProtokoll->setColWidth(c, int(b));
}

// Makes the day current and labels the step buttons with its neighbours; it does not load. The
// time of day in m_tag is kept. For 31.12.2024 the buttons name 01.01 and 30.12. The "&" in the
// captions marks the character after it as the shortcut key.
void frmDialog::TagAnzeigen(const QDate& tag)
{
    m_tag = QDateTime(tag, m_tag.time());
    ui->txtDatum->setText(tag.toString(QStringLiteral("dd.MM.yyyy")));
    ui->cmdTagVor->setCaption(tag.addDays(1).toString(QStringLiteral("dd.MM")) + QStringLiteral(" >&>"));
    ui->cmdTagZurück->setCaption(QStringLiteral("&<< ") + tag.addDays(-1).toString(QStringLiteral("dd.MM")));
}

// Reads the date box into m_tag, at midnight. Text that is no date leaves the day alone, and
// TagAnzeigen then overwrites the box with the day still in force.
void frmDialog::DatumÜbernehmen()
{
    const Variant datum(ui->txtDatum->Text());
    if (K::IstDatum(datum))
        m_tag = QDateTime(platform::automation::fromOADate(K::DatumAusWert(datum).asDate()).date(), QTime(0, 0));
    TagAnzeigen(m_tag.date());
}

// At 14:37 the time 15 minutes earlier is 14:22; the last digit 2 is not above 4, so the result is
// "14:20". At 14:43 it is 14:28, and the 8 gives "14:25".
QString frmDialog::ZeitVorViertelstunde(const QDateTime& jetzt)
{
    const QTime t = jetzt.addSecs(-15 * 60).time();
    const QString minuten = t.toString(QStringLiteral("mm"));
    return t.toString(QStringLiteral("hh:")) + minuten.left(1)
        + (minuten.at(1) > QLatin1Char('4') ? QStringLiteral("5") : QStringLiteral("0"));
}

// The text is rewritten even when the result is false. "7.30" becomes "7:30" and passes; "730" has
// no separator and fails, as does ":30", whose colon comes first; "25:00" fails because there is
// no such hour.
bool frmDialog::UhrzeitPrüfen(QString& text)
{
    for (const QChar c : {QLatin1Char('.'), QLatin1Char(','), QLatin1Char(';')})
        text.replace(c, QLatin1Char(':'));
    const qsizetype doppelpunkt = text.indexOf(QLatin1Char(':'));
    if (doppelpunkt < 1)
        return false;
    const QString t = text.trimmed();
    return QTime::fromString(t, QStringLiteral("h:mm")).isValid()
        || QTime::fromString(t, QStringLiteral("h:mm:ss")).isValid();
}

// Jumps to a time in the grid. Times are compared as text, which gives the right order only for
// the two-digit form "hh:mm:ss", so callers must pass that form. The search also relies on the
// rows being in ascending time.
void frmDialog::ZeitSuchen(QString t)
{
    auto* g = ui->grdProtokoll;
    const int obenVorher = g->TopRow();
    g->setCol(0);
    const QString erste = ui->txtZeitTop_0->Text();
    const QString letzte = ui->txtZeitTop_1->Text();
    // Limits the time to the range in the two time boxes. With 08:00:00 and 17:30:00 there,
    // 06:00:00 becomes 08:00:00 and 19:00:00 becomes 17:30:00.
    if (erste > t)
        t = erste;
    else if (letzte < t)
        t = letzte;
    const int zeilen = g->Rows();
    // Row 0 holds the titles, so the search starts at row 1 or below.
    const int oben = std::max(1, g->TopRow());
    if (zeilen > 1 && g->TextMatrix(oben, 0) < t) {
        // Searches downwards for the first row that is not earlier. With rows at 08:00, 09:00 and
        // 10:00, row 1 on top and 09:30 wanted, row 3 is selected and row 2 goes to the top, so
        // that the entry before it stays visible.
        for (int r = oben; r < zeilen; ++r)
            if (!(g->TextMatrix(r, 0) < t)) {
                g->setRow(r);
                g->setTopRow(std::max(1, r - 1));
                return;
            }
    } else if (zeilen > 1) {
        // Searches upwards for the nearest row that is earlier. With the same rows, row 3 on top
        // and 09:30 wanted, the result is row 2 at 09:00, one row before the hit of the downward
        // search.
        for (int r = oben; r >= 1; --r)
            if (g->TextMatrix(r, 0) < t) {
                g->setRow(r);
                g->setTopRow(r);
                return;
            }
        // No row is earlier than the wanted time, so the first entry is the hit if it has exactly
        // that time.
        if (g->TextMatrix(1, 0) == t) {
            g->setRow(1);
            g->setTopRow(1);
            return;
        }
    }
    // The grid has no matching row, but the loaded list may hold entries that are not displayed,
    // so the display is built again from the wanted time. With search fields set this is left out,
    // and the user is told that there is no hit.
    if (!m_liste.einträge().empty() && !suchfelderGesetzt()) {
        if (erste <= t && t <= letzte)
            return AbZeitAnzeigen(t);
        if (erste > t)
            return AbZeitAnzeigen(erste);
    }
    g->setTopRow(std::max(1, obenVorher));
    Meldung(QStringLiteral("Kein Treffer!"));
}

// Steps through 8.25, 9.75 and 12 points and back to 8.25. The limits also place sizes in between:
// 9 goes to 12, and 10 goes to 8.25. The log is then loaded again in the new font.
void frmDialog::Zoomen()
{
    QFont schrift = ui->grdProtokoll->font();
    const double größe = schrift.pointSizeF();
    schrift.setPointSizeF(größe <= 8.25 ? 9.75 : größe <= 9.75 ? 12.0 : 8.25);
    ui->grdProtokoll->setFont(schrift);
    ProtokollLaden();
}

// Copies the cell of the current row into a search field; if the field already holds that value,
// it is emptied instead, so a second double click undoes the first. The title row is ignored, and
// no search is started.
void frmDialog::suchfeldAusGrid(platform::ui::TextBox* feld, int spalte)
{
    auto* g = ui->grdProtokoll;
    const int zeile = g->Row();
    if (zeile < 1)
        return;
    g->setCol(spalte);
    const QString wert = g->TextMatrix(zeile, spalte);
    feld->setText(feld->Text() == wert ? QString() : wert);
}

// Counts the loaded entries by their markers and puts the result into the menu texts. Without the
// maintenance user the three entries are hidden and nothing is counted.
void frmDialog::meldungsartenZählen()
{
    QAction* menüs[3] = {ui->mnuHinweise, ui->mnuWarnungen, ui->mnuFehler};
    if (!m_wartung) {
        for (QAction* a : menüs)
            a->setVisible(false);
        return;
    }
    const char* marken[3] = {"HINWEIS: ", "WARNUNG: ", "FEHLER: "};
    const char* namen[3] = {"Hinweis/", "Warnung/", "Fehler/"};
    int anzahl[3] = {0, 0, 0};
    QString zeit[3];
    for (const protokoll::Eintrag& e : m_liste.einträge()) {
        const QString m = e.meldung.toUpper();
        // There is no break after a hit, so a message holding two markers counts for both kinds.
        // The time kept is that of the last match in list order, cut from "14:05:33" to "14:05".
        // Three errors then read "Fehler/3/14:05".
        for (int k = 0; k < 3; ++k)
            if (m.contains(QLatin1String(marken[k]))) {
                ++anzahl[k];
                zeit[k] = e.zeit.left(5);
            }
    }
    for (int k = 0; k < 3; ++k) {
        menüs[k]->setVisible(anzahl[k] > 0);
        menüs[k]->setText(QString::fromUtf8(namen[k]) + QString::number(anzahl[k]) + QLatin1Char('/') + zeit[k]);
    }
}

// With the flag unset, a click searches for the kind's marker without changing the search fields
// for good, and sets the flag. With it set, the click runs the normal search with the fields as
// they stand.
void frmDialog::meldungsartKlick(int art)
{
    if (m_toggle[art]) {
        Suchen();
        return;
    }
    static const char* texte[3] = {"Hinweis: ", "Warnung: ", "Fehler: "};
    MitVorgabeSuchen(QString(), QString::fromUtf8(texte[art]));
    m_toggle[art] = true;
}

void frmDialog::resizeEvent(QResizeEvent* ereignis)
{
    Form::resizeEvent(ereignis);
    // Resize events can come before the central widget exists; there is nothing to arrange then.
    auto* zentral = centralWidget();
    if (!zentral)
        return;
    // The design positions are taken on the first resize; a wider window moves the search
    // fields and the right part of the bottom row right, a higher one moves the bottom row down,
    // and the grid grows into the room with its columns scaled to the width.
    const QList<QWidget*> oben {ui->lblObjekt,
        ui->txtObjektNummer,
        ui->lblText,
        ui->txtEnthaltenerText,
        ui->cmdSuchen,
        ui->cmdSelektionLöschen,
        ui->cmbZeit};
    const QList<QWidget*> untenLinks {
        ui->txtZeitTop_0, ui->txtZeitTop_1, ui->linZeit, ui->cmdDrucken, ui->lblBenutzer, ui->txtBenutzerText};
    const QList<QWidget*> untenRechts {ui->cmdDatumX,
        ui->cmdDatumA,
        ui->txtZeitVon,
        ui->txtZeitBis,
        ui->cmdTagZurück,
        ui->txtDatum,
        ui->cmdTagVor,
        ui->cmdAktualisieren,
        ui->cmdSchließen,
        ui->cmdWartungseintrag,
        ui->StatusBar};
    // Stored once per widget. Positions are worked out from the design each time and not from the
    // current place, so repeated resizing does not add up shifts or rounding.
    for (QWidget* w : oben + untenLinks + untenRechts + QList<QWidget*> {ui->grdProtokoll, ui->cmbMandanten})
        if (!w->property("entwurf").isValid())
            w->setProperty("entwurf", w->geometry());
    // For a central widget of 1000 by 500 pixels, dx is 202 and dy is 116, so a widget of the
    // lower right group designed at (600, 350) moves to (802, 466). Below the design size both are
    // 0 and the design positions hold.
    const int dx = std::max(0, zentral->width() - EntwurfBreite);
    const int dy = std::max(0, zentral->height() - EntwurfHöhe);
    auto entwurf = [](QWidget* w) { return w->property("entwurf").toRect(); };
    for (QWidget* w : oben)
        w->move(entwurf(w).topLeft() + QPoint(dx, 0));
    for (QWidget* w : untenLinks)
        w->move(entwurf(w).topLeft() + QPoint(0, dy));
    for (QWidget* w : untenRechts)
        w->move(entwurf(w).topLeft() + QPoint(dx, dy));
    // Replaces the move made in the loop above: the status bar starts at the left edge and spans
    // the whole width.
    ui->StatusBar->setGeometry(0, entwurf(ui->StatusBar).y() + dy, EntwurfBreite + dx, entwurf(ui->StatusBar).height());
    ui->cmdWartungseintrag->move(ui->cmdWartungseintrag->x(), ui->StatusBar->y());
    const QRect m = entwurf(ui->cmbMandanten);
    // Uses the place of lblObjekt after its move, so it must follow the loops. With the label at
    // 500 and the box at 10 the width is 486, which leaves a gap of 4 pixels; it never falls below
    // the design width.
    ui->cmbMandanten->resize(std::max(m.width(), ui->lblObjekt->x() - m.x() - 4), m.height());
    const QRect g = entwurf(ui->grdProtokoll);
    ui->grdProtokoll->setGeometry(g.x(), g.y(), g.width() + dx, g.height() + dy);
    ui->txtExe->setGeometry(0, ui->grdProtokoll->y() + ui->grdProtokoll->height() - 20, ui->grdProtokoll->width(), 20);
    // Scales from the design widths, multiplying before dividing so that the integer division
    // loses little: at 1000 pixels the first column gets 700 * 1000 / 798 = 877. Widths set
    // earlier are replaced by this.
    if (dx > 0)
        for (int c = 0; c < 6; ++c)
            ui->grdProtokoll->setColWidth(c, Spaltenbreiten[c] * zentral->width() / EntwurfBreite);
    D::LogoLeisteAnordnen();
}
