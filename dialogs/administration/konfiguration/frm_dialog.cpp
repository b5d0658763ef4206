// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/administration/konfiguration/frm_dialog.h"

#include "ui_frm_dialog.h"

#include "dialogs/administration/konfiguration/frm_dialog_p.h"
#include "dialogs/administration/konfiguration/konfiguration_felder.h"
#include "dialogs/shared/programmbasis/formular_ereignisse.h"
#include "framework/base/helfer_verzeichnis_datei.h"
#include "framework/dialog/beschaeftigt.h"
#include "framework/dialog/dialog_aufrufen.h"
#include "framework/dialog/dialog_start.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/frm_info.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/os/paths.h"
#include "platform/os/shell_open.h"
#include "platform/ui/aktion_verbinden.h"
#include "platform/ui/control_array.h"
#include "platform/ui/hilfe.h"

#include <QMouseEvent>

using konfiguration::Lesen;
using konfiguration::Schreiben;

namespace
{

// Null, empty, missing and array values all become an empty string, so callers can test the result
// with isEmpty() and toText() only ever gets a plain value.
QString text(const Variant& v)
{
    return v.isNull() || v.isEmpty() || v.isMissing() || v.isArray() ? QString() : platform::automation::toText(v);
}

// Null, empty and missing count as false before toBoolean() is asked, so a setting that was never
// stored shows as switched off.
bool wahr(const Variant& v)
{
    return !v.isNull() && !v.isEmpty() && !v.isMissing() && platform::automation::toBoolean(v);
}

/// The entry whose text satisfies the test, from `ab`; -1 for none.
template <class P> int eintragSuchen(const platform::ui::ComboBox* c, P test, int ab = 0)
{
    // The first match wins. Callers pass 1 for `ab` when entry 0 stands for "no selection" and
    // must not be found as a real key.
    for (int i = ab; i < c->ListCount(); ++i)
        if (test(c->List(i)))
            return i;
    return -1;
}

// Gives the key part of a list entry: "07; Text" yields "07", and an entry without a semicolon
// comes back whole, only trimmed. Reading compares with this key and saving stores it, so both
// sides agree.
QString vorSemikolon(const QString& t)
{
    return t.section(QLatin1Char(';'), 0, 0).trimmed();
}

} // namespace

// Only builds the window: setupUi() has to run before verbinden(), which uses the created
// controls. Server objects and data come later, in Form_Load().
frmDialog::frmDialog(QWidget* parent)
    : PflegeForm(parent)
    , ui(std::make_unique<Ui::frmDialog>())
{
    ui->setupUi(this);
    setFixedSize(size());
    verbinden();
}

// Defaulted here and not in the header, because deleting the held Ui::frmDialog needs its complete
// type, which ui_frm_dialog.h supplies in this file.
frmDialog::~frmDialog() = default;

// Runs once, from the constructor. A second call would connect the lambdas again, and each click
// would then run its action twice.
void frmDialog::verbinden()
{
    using platform::ui::CommandButton;
    // One handler serves the whole toolbar and tells the buttons apart by their key; an unknown
    // key does nothing. Keys with umlauts are compared as QStringLiteral, since QLatin1String
    // would read their UTF-8 bytes as separate characters.
    connect(ui->ToolObjekt, &platform::ui::Toolbar::ButtonClick, this, [this](platform::ui::ToolbarButton* knopf) {
        const QString k = knopf->Key();
        if (k == QStringLiteral("Ändern"))
            ändern();
        else if (k == QLatin1String("Anzeigen"))
            anzeigen();
        else if (k == QStringLiteral("Rückgängig"))
            ObjektLesen();
        else if (k == QLatin1String("Hilfe"))
            V::HilfeAnzeigen();
        else if (k == QLatin1String("Drucken"))
            drucken();
        else if (k == QLatin1String("Export"))
            exportieren();
    });
    // The menu entries call the same methods as the toolbar buttons, so a change to an action
    // takes effect in both places.
    platform::ui::AktionVerbinden(ui->mnuObjektAnzeigen, this, [this] { anzeigen(); });
    platform::ui::AktionVerbinden(ui->mnuObjektÄndern, this, [this] { ändern(); });
    platform::ui::AktionVerbinden(ui->mnuBearbeitenRückgängig, this, [this] { ObjektLesen(); });
    platform::ui::AktionVerbinden(ui->mnuDruckerauswahl, this, [] { V::DruckerAuswahlÖffnen(); });
    platform::ui::AktionVerbinden(ui->mnuObjektDrucken, this, [this] { drucken(); });
    platform::ui::AktionVerbinden(ui->mnuObjektExportieren, this, [this] { exportieren(); });
    platform::ui::AktionVerbinden(ui->mnuBeenden, this, [] { V::DialogSchließen(); });
    platform::ui::AktionVerbinden(ui->mnuAnleitung, this, [] { V::HilfeAnzeigen(); });
    platform::ui::AktionVerbinden(ui->mnuInfo, this, [] { V::InfoAnzeigen(); });
    connect(ui->cmdSpeichern, &CommandButton::Click, this, [this] { speichern(); });
    connect(ui->cmdSchließen, &CommandButton::Click, this, [] { V::DialogSchließen(); });
    connect(ui->cmdHilfe, &CommandButton::Click, this, [] { V::DialogHilfe(); });
    connect(ui->cmdWartungseintrag, &CommandButton::Click, this, [this] {
        D::DialogAufrufen(QStringLiteral("Wartungseintrag"), 0, msObjekt());
    });
    // Orders, proxy file and the CORBA address.
    connect(ui->cmdVersorgen, &CommandButton::Click, this, [this] { versorgen(); });
    connect(ui->cmdDAVZuweisen, &CommandButton::Click, this, [this] { davZuweisen(); });
    // Assigning needs a choice in both lists, so a click in either one works out the button states
    // again.
    connect(ui->comDAVfürAOK, &platform::ui::ComboBox::Click, this, [this] { auftragsKnöpfe(); });
    connect(ui->comVorlageFürAOK, &platform::ui::ComboBox::Click, this, [this] { auftragsKnöpfe(); });
    connect(ui->cmdProxyAnlegen, &CommandButton::Click, this, [this] { proxyAnlegen(); });
    connect(ui->cmdCorbaÜbernehmen, &CommandButton::Click, this, [this] { corbaÜbernehmen(); });
    connect(ui->txtCORBAServerIP, &platform::ui::TextBox::Change, this, [this] {
        ui->txtCorbaKopie->setText(ui->txtCORBAServerIP->Text());
    });
    connect(ui->txtProxy, &platform::ui::TextBox::DblClick, this, [this] {
        if (framework::base::HelferVerzeichnisDatei::DateiVorhanden(proxyPfad()))
            platform::os::openWithShell(platform::os::nativePath(proxyPfad()));
    });
    // Typed settings.
    connect(ui->lstEinstellungsTyp, &platform::ui::ListBox::Click, this, [this] { einstellungsTypWählen(); });
    connect(ui->grdEinstellung, &platform::ui::Grid::DblClick, this, [this] { einstellungZeileWählen(); });
    connect(ui->grdEinstellung, &platform::ui::Grid::RowColChange, this, [this] { ui->fraKontext->setVisible(false); });
    connect(ui->cmdWertSpeichern, &CommandButton::Click, this, [this] { einstellungSpeichern(); });
    connect(ui->cmdAlleSpeichern_1, &CommandButton::Click, this, [this] { alleSpeichern(1); });
    connect(ui->cmdAlleSpeichern_2, &CommandButton::Click, this, [this] { alleSpeichern(2); });
    connect(ui->txtWert, &platform::ui::TextBox::Change, this, [this] { wertPrüfen(); });
    connect(ui->cmdSucheZurück, &CommandButton::Click, this, [this] { typSuchen(-1); });
    connect(ui->cmdSucheVor, &CommandButton::Click, this, [this] { typSuchen(1); });
    // The key arrives by reference: setting it to 0 uses up Enter before the forward search
    // starts, so it is not handled as typed input as well.
    connect(ui->txtSuche, &platform::ui::TextBox::KeyPress, this, [this](int& taste) {
        if (taste == 13) {
            taste = 0;
            typSuchen(1);
        }
    });
    connect(ui->cmdInfo, &CommandButton::Click, this, [this] { einstellungInfo(); });
    // Enter in a reference list steps to its next entry.
    for (platform::ui::ComboBox* c : {ui->comReferenz_1, ui->comReferenz_2})
        connect(c, &platform::ui::ComboBox::KeyUp, this, [c](int& taste, int) {
            // On the last entry Enter does nothing and the list does not wrap round. With nothing
            // selected the index is -1, so the first Enter goes to entry 0.
            if (taste == 13 && c->ListIndex() + 1 < c->ListCount())
                c->setListIndex(c->ListIndex() + 1);
        });
    // The five labels form a control array; each lambda keeps its own copy of the index and hands
    // it to kontextAktion().
    for (int i = 0; i < 5; ++i)
        connect(platform::ui::control<platform::ui::Label>(this, QStringLiteral("lblKontext"), i),
            &platform::ui::Label::Click,
            this,
            [this, i] { kontextAktion(i); });
    // A scrolling Qt widget gets its mouse events on the viewport, so the filter has to sit there
    // and not on the grid itself.
    ui->grdEinstellung->viewport()->installEventFilter(this);
}

// The order matters: ObjektDialogStarten() creates the server objects, listenFüllen() fills the
// lists, and only then does anzeigen() read the record, because feldLesen() selects among entries
// that must already be there.
void frmDialog::Form_Load()
{
    ui->tabKonfiguration->setCurrentIndex(0);
    if (!D::DialogEröffnen(msDialogName(), QString(), *this))
        return;
    try {
        V::HauptFormSetzen(this);
        ObjektDialogStarten();
        listenFüllen();
        // One empty selection entry, so that the framework's change mode finds a selection.
        ui->comKennung->Clear();
        ui->comKennung->AddItem(QString());
        ui->comKennung->setListIndex(0);
        ui->chkProzesseInvis->setValue(0);
        einstellungsTypenFüllen();
        proxyVorbereiten();
        anzeigen();
        D::StartAbschließen();
        D::LogoLeisteAnordnen();
        startTabAnwenden();
    } catch (const platform::automation::AutomationError& fehler) {
        // An automation error in any of the steps above ends the start at that point; the
        // remaining steps are skipped and the description is shown together with the dialog's
        // name.
        V::StartfehlerMelden(msDialogName(), fehler.description());
    }
}

// Applies the start tab again on activation, in addition to the call at the end of Form_Load().
void frmDialog::Form_Activate()
{
    programmbasis::BenutzerEinstellungAnwenden(*this, *ui->StatusBar);
    startTabAnwenden();
}

void frmDialog::ObjektDialogStarten()
{
    platform::ui::Hilfe::setHilfeSeiteDialog(QStringLiteral("Dialoge\\Konfiguration pflegen.htm"));
    D::StartModus = 0;
    D::VerweiseLesen = false;
    m_konfiguration = D::ServerObjektErzeugen(QStringLiteral("Konfiguration"));
    m_typen = D::ServerObjektErzeugen(QStringLiteral("EinstellungsTyp"));
    // The framework is given the same configuration object that ObjektLesen() and
    // ObjektSchreiben() work with, so it has to be created before this assignment.
    D::DialogObjekt = m_konfiguration;
}

// Works in three passes: fixed entries from the field table, then lists from the server, then the
// starting selection. The server pass clears its lists again, so it has to follow the first pass.
void frmDialog::listenFüllen()
{
    for (const konfiguration::Feld& f : konfiguration::felder()) {
        // These two kinds are shown in check boxes and have no entries to fill. Other fields
        // without a combo box drop out at the cast below.
        if (f.lesen == Lesen::Check || f.lesen == Lesen::Zugriff)
            continue;
        auto* c = qobject_cast<platform::ui::ComboBox*>(
            platform::ui::findControl(this, QString::fromUtf8(f.steuerelement)));
        if (!c)
            continue;
        c->Clear();
        for (const QString& t : konfiguration::festeEinträge(QString::fromUtf8(f.member)))
            c->AddItem(t);
    }
    ui->comServerProtokoll->Clear();
    for (const QString& t : konfiguration::festeEinträge(QStringLiteral("ServerProtokoll")))
        ui->comServerProtokoll->AddItem(t);
    serverListeFüllen(QStringLiteral("KonfigurationsZeichencode"),
        QStringLiteral("Zeichencode"),
        QString(),
        QStringLiteral("Kennung"));
    serverListeFüllen(
        QStringLiteral("AktionsZeichencode"), QStringLiteral("Zeichencode"), QString(), QStringLiteral("Kennung"));
    serverListeFüllen(
        QStringLiteral("DAVfürAOK"), QStringLiteral("DAV"), QStringLiteral("IsAOK"), QStringLiteral("Kennung"));
    serverListeFüllen(QStringLiteral("VorlageFürAOK"),
        QStringLiteral("KrankenkassenGruppe"),
        QStringLiteral("KostenträgerTyp = ") + D::SQLText(QStringLiteral("AOK")),
        QStringLiteral("IK"));
    serverListeFüllen(
        QStringLiteral("Etiketten302Rezepte"), QStringLiteral("Etiketten"), QString(), QStringLiteral("Kennung"));
    // The federal states are the entries of the catalogue "KTS_BUNDESLÄNDER".
    QString bundesländer;
    try {
        const auto definition = D::ServerObjektErzeugen(QStringLiteral("KatalogDefinition"));
        const Variant nr = platform::automation::callMethod(definition,
            QStringLiteral("FeldLesen"),
            {Variant(QStringLiteral("Nummer")),
                Variant(QStringLiteral("WHERE Kennung = ") + D::SQLText(QStringLiteral("KTS_BUNDESLÄNDER")))});
        if (!nr.isNull() && !nr.isEmpty())
            bundesländer = QStringLiteral("KatalogNummer = ") + text(nr);
    } catch (const platform::automation::AutomationError& fehler) {
        // Without the catalogue the list offers its entry 0 only.
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Bundesländerkatalog lesen"));
    }
    // Without a condition the class name is passed empty as well, which makes serverListeFüllen()
    // stop after entry 0. The final true cuts off the part of each text up to its first dot.
    serverListeFüllen(QStringLiteral("Bundesland"),
        bundesländer.isEmpty() ? QString() : QStringLiteral("KatalogEintrag"),
        bundesländer,
        QStringLiteral("Schlüssel"),
        true);
    // Gives each combo box of the field table a defined start: entry 0, or -1 when the list is
    // empty.
    for (const konfiguration::Feld& f : konfiguration::felder())
        if (auto* c = qobject_cast<platform::ui::ComboBox*>(
                platform::ui::findControl(this, QString::fromUtf8(f.steuerelement))))
            c->setListIndex(c->ListCount() > 0 ? 0 : -1);
    // These three lists start on their second entry. The lines have to stay below the loop, which
    // would otherwise set a field's list back to 0.
    ui->comResponderTyp->setListIndex(1);
    ui->comX25Typ->setListIndex(1);
    ui->comIsKomforterfassung->setListIndex(1);
}

// Entry 0 is the "no selection" text with number 0; the rows from the server follow, with the
// second column as text and the first as the entry's number. Other methods rely on this and treat
// an index above 0 as a real choice.
void frmDialog::serverListeFüllen(
    const QString& member, const QString& klasse, const QString& bedingung, const QString& sortierung, bool nachPunkt)
{
    // The control is found by name, so `member` has to match it: "Bundesland" leads to
    // comBundesland.
    auto* c = qobject_cast<platform::ui::ComboBox*>(platform::ui::findControl(this, QStringLiteral("com") + member));
    c->Clear();
    c->AddItem(konfiguration::keineAuswahl(member));
    c->setItemData(0, 0);
    if (klasse.isEmpty())
        return;
    try {
        const auto o = D::ServerObjektErzeugen(klasse);
        // An empty condition is passed as a missing argument and not as an empty string, so the
        // server method sees it as left out.
        platform::automation::callMethod(o,
            QStringLiteral("OpenRecordSet"),
            {bedingung.isEmpty() ? Variant::missing() : Variant(bedingung), Variant(sortierung), Variant(true)});
        const Variant liste = platform::automation::getProperty(o, QStringLiteral("Liste"));
        if (liste.isArray())
            for (qint32 i = std::max(liste.asArray().lowerBound(), 1); i <= liste.asArray().upperBound(); ++i) {
                const Variant& z = liste.asArray().at(i);
                if (!z.isArray())
                    continue;
                QString t = text(z.asArray().at(1));
                // Only the part up to the first dot goes: "3.St. Beispiel" becomes "St. Beispiel",
                // and a text without a dot stays as it is.
                if (nachPunkt && t.contains(QLatin1Char('.')))
                    t = t.mid(t.indexOf(QLatin1Char('.')) + 1);
                c->AddItem(t);
                // NewIndex() names the entry just added, which ties the row's number to its own
                // text and not to an assumed position.
                c->setItemData(c->NewIndex(), platform::automation::toLong(z.asArray().at(0)));
            }
        platform::automation::callMethod(o, QStringLiteral("CloseRecordSet"));
    } catch (const platform::automation::AutomationError& fehler) {
        // A server without that class or column offers only entry 0; the stored value is kept
        // on its own entry when it is read (feldLesen).
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Auswahlliste lesen"));
    }
}

// True means the user agrees to lose the changes. The second button, Nein, is the default, so
// pressing Enter without reading keeps them.
bool frmDialog::ObjektNichtSpeichernMeldung()
{
    return Meldung(QStringLiteral("Wollen Sie die Änderungen für diese Konfigurationsdaten verwerfen?"),
               Knöpfe::JaNein | Knöpfe::Kritisch | Knöpfe::ZweiterStandard,
               QStringLiteral("Konfiguration pflegen"))
        == Antwort::Ja;
}

void frmDialog::KeinObjektMeldung()
{
    Meldung(QStringLiteral("Sie haben keine Konfiguration ausgewählt!"));
}

// The kind of control decides how the default text is understood: as content for a text box, "1"
// as ticked for a check box, and as a position or entry text for a combo box.
void frmDialog::standardSetzen(const konfiguration::Feld& f)
{
    const QString standard = QString::fromUtf8(f.standard);
    QObject* c = platform::ui::findControl(this, QString::fromUtf8(f.steuerelement));
    if (f.lesen == Lesen::Zugriff) {
        // The access field ignores its default text and ticks all nine boxes.
        for (int i = 0; i < 9; ++i)
            platform::ui::control<platform::ui::CheckBox>(this, QStringLiteral("chkZugriff"), i)->setValue(1);
    } else if (auto* t = qobject_cast<platform::ui::TextBox*>(c)) {
        // A default that begins with "$" is not shown as it stands; standardVerzeichnis() turns it
        // into a folder that depends on the configured EinrichtungsTyp.
        t->setText(standard.startsWith(QLatin1Char('$'))
                ? konfiguration::standardVerzeichnis(standard, D::KonfigWert(QStringLiteral("EinrichtungsTyp")))
                : standard);
    } else if (auto* k = qobject_cast<platform::ui::CheckBox*>(c)) {
        k->setValue(standard == QLatin1String("1") ? 1 : 0);
    } else if (auto* com = qobject_cast<platform::ui::ComboBox*>(c)) {
        bool zahl = false;
        const int i = standard.toInt(&zahl);
        // A numeric default is a list position, not an entry text: "2" selects the third entry,
        // while "Ein" selects the entry reading exactly that. An empty, unknown or out-of-range
        // default leaves the selection alone.
        const int gefunden = zahl ? i : eintragSuchen(com, [&](const QString& e) { return e == standard; });
        if (!standard.isEmpty() && gefunden >= 0 && gefunden < com->ListCount())
            com->setListIndex(gefunden);
    }
}

void frmDialog::ObjektInitialisieren()
{
    for (const konfiguration::Feld& f : konfiguration::felder())
        standardSetzen(f);
    ui->txtWert->setText(QString());
    ui->comBundesland->setListIndex(0);
}

// Moves one stored value into its control; feldSchreiben() is the way back. The table has to pair
// each mode with the right control, because only the pointer that fits the control is set and the
// cases use it without a check: Text needs a text box, Check a check box.
void frmDialog::feldLesen(const konfiguration::Feld& f)
{
    const QString member = QString::fromUtf8(f.member);
    QObject* c = platform::ui::findControl(this, QString::fromUtf8(f.steuerelement));
    auto* txt = qobject_cast<platform::ui::TextBox*>(c);
    auto* com = qobject_cast<platform::ui::ComboBox*>(c);
    auto* chk = qobject_cast<platform::ui::CheckBox*>(c);
    // Fields of mode Feld are read through the indexed property "Feld" with the member as its
    // argument; the others are properties of their own. feldSchreiben() makes the same
    // distinction.
    const Variant wert = f.lesen == Lesen::Feld
        ? platform::automation::getProperty(m_konfiguration, QStringLiteral("Feld"), {Variant(member)})
        : platform::automation::getProperty(m_konfiguration, member);
    const QString t = text(wert);
    // An index outside the list, including the -1 of a failed search, falls back to entry 0, or to
    // -1 when the list is empty.
    auto wählen = [&](int i) {
        if (com)
            com->setListIndex(i >= 0 && i < com->ListCount() ? i : (com->ListCount() > 0 ? 0 : -1));
    };
    // A stored key the list does not know keeps an entry of its own, so a save keeps it too.
    auto schlüsselWählen = [&](auto gleich) {
        if (t.trimmed().isEmpty()) {
            wählen(0);
            return;
        }
        int i = eintragSuchen(com, gleich, 1);
        if (i < 0) {
            // An unknown key "99" becomes "99; <...>", and vorSemikolon() turns it back into "99"
            // on saving. The next read finds this entry, so repeated reading does not add it
            // twice.
            com->AddItem(t.trimmed() + QStringLiteral("; <nicht im Schlüsselverzeichnis enthalten>"));
            i = com->NewIndex();
        }
        wählen(i);
    };
    switch (f.lesen) {
    case Lesen::Text:
    case Lesen::Feld:
        txt->setText(t);
        break;
    case Lesen::ZahlText:
        txt->setText(t.trimmed());
        break;
    case Lesen::IndexPlus1:
        // The list has one extra entry in front, so the stored number is moved up by one: -1 shows
        // entry 0 and 2 shows entry 3. An unset value also shows entry 0. IndexMinus1 reverses
        // this on saving.
        wählen(wert.isNull() || wert.isEmpty() ? 0 : platform::automation::toLong(wert) + 1);
        break;
    case Lesen::Index:
        wählen(wert.isNull() || wert.isEmpty() ? 0 : platform::automation::toLong(wert));
        break;
    case Lesen::EinAus:
        // The entry is found by its text and not by position, so the order of "Ein" and "Aus" in
        // the list does not matter.
        wählen(eintragSuchen(
            com, [&](const QString& e) { return e == (wahr(wert) ? QLatin1String("Ein") : QLatin1String("Aus")); }));
        break;
    case Lesen::JaNein:
        wählen(eintragSuchen(
            com, [&](const QString& e) { return e == (wahr(wert) ? QLatin1String("Ja") : QLatin1String("Nein")); }));
        break;
    case Lesen::Check:
        chk->setValue(wahr(wert) ? 1 : 0);
        break;
    case Lesen::Schlüssel:
        schlüsselWählen([&](const QString& e) { return vorSemikolon(e) == t.trimmed(); });
        break;
    case Lesen::SchlüsselAnfang:
        // The semicolon is part of the comparison, so that the key "1" does not match an entry
        // beginning "10;".
        schlüsselWählen([&](const QString& e) { return e.startsWith(t.trimmed() + QLatin1Char(';')); });
        break;
    case Lesen::SchlüsselGroß:
        schlüsselWählen([&](const QString& e) { return vorSemikolon(e).toUpper() == t.trimmed().toUpper(); });
        break;
    case Lesen::ErsterBuchstabeF: {
        // Any value starting with "F" or "f" selects the first entry that names FTAMlink; any
        // other value, even an empty one, selects the first entry that does not.
        const bool ftam = t.startsWith(QLatin1Char('F'), Qt::CaseInsensitive);
        wählen(eintragSuchen(com, [&](const QString& e) { return e.contains(QLatin1String("FTAMlink")) == ftam; }));
        break;
    }
    case Lesen::Komfort:
        wählen(eintragSuchen(com, [&](const QString& e) {
            return e == (wahr(wert) ? QLatin1String("Komforterfassung") : QLatin1String("EDIFACT-Feldinhalte"));
        }));
        break;
    case Lesen::Kartenleser:
        wählen(wahr(wert) ? eintragSuchen(com, [](const QString& e) { return e == QLatin1String("KRONE KVT.1"); }) : 0);
        break;
    case Lesen::Zeilen:
        txt->setText(konfiguration::zeilenText(wert));
        break;
    case Lesen::Zugriff: {
        const auto boxen = konfiguration::zugriffLesen(t);
        for (int i = 0; i < 9; ++i)
            platform::ui::control<platform::ui::CheckBox>(this, QStringLiteral("chkZugriff"), i)
                ->setValue(boxen[size_t(i)] ? 1 : 0);
        break;
    }
    }
}

// Puts one control's value into the configuration object only. ObjektSchreiben() calls it between
// Edit and KonfigurationSchreiben, and the latter does the actual saving.
void frmDialog::feldSchreiben(const konfiguration::Feld& f)
{
    if (f.schreiben == Schreiben::Nicht)
        return;
    const QString member = QString::fromUtf8(f.member);
    QObject* c = platform::ui::findControl(this, QString::fromUtf8(f.steuerelement));
    auto* txt = qobject_cast<platform::ui::TextBox*>(c);
    auto* com = qobject_cast<platform::ui::ComboBox*>(c);
    auto* chk = qobject_cast<platform::ui::CheckBox*>(c);
    const QString getippt = txt ? txt->Text() : QString();
    // Stays empty when nothing is selected, so comparisons such as the one with "Ein" then give
    // false.
    const QString eintrag = com && com->ListIndex() >= 0 ? com->List(com->ListIndex()) : QString();
    // Keeps the typed text when it reads as a number and gives an empty string otherwise: " 12.5 "
    // becomes "12.5" and "abc" becomes empty.
    auto zahlOderLeer = [](const QString& s) {
        bool ok = false;
        s.trimmed().toDouble(&ok);
        return ok ? s.trimmed() : QString();
    };
    Variant wert;
    switch (f.schreiben) {
    case Schreiben::Nicht:
        return;
    case Schreiben::Text:
        wert = Variant(getippt.trimmed());
        break;
    case Schreiben::WieGetippt:
    case Schreiben::Feld:
        wert = Variant(getippt);
        break;
    case Schreiben::IndexMinus1:
        wert = Variant(qint32(com->ListIndex() - 1));
        break;
    case Schreiben::Index:
        // A list without a selection has index -1; it is stored as 0.
        wert = Variant(qint32(std::max(com->ListIndex(), 0)));
        break;
    case Schreiben::Zahl:
        wert = Variant(qint32(konfiguration::intVal(getippt, f.ersatz)));
        break;
    case Schreiben::Ein:
        wert = Variant(eintrag == QLatin1String("Ein"));
        break;
    case Schreiben::Ja:
        wert = Variant(eintrag == QLatin1String("Ja"));
        break;
    case Schreiben::Check:
        wert = Variant(chk->Value() == 1);
        break;
    case Schreiben::Schlüssel:
        // Entry 0 only says that nothing is chosen, so its text must not be stored as a key; an
        // empty string is written for it.
        wert = Variant(com->ListIndex() <= 0 ? QString() : vorSemikolon(eintrag));
        break;
    case Schreiben::SchlüsselGroß:
        wert = Variant(com->ListIndex() <= 0 ? QString() : vorSemikolon(eintrag).toUpper());
        break;
    case Schreiben::ResponderTyp:
        wert = Variant(
            eintrag.contains(QLatin1String("FTAMlink")) ? QStringLiteral("FTAMlink") : QStringLiteral("CoCoNet"));
        break;
    case Schreiben::X25Typ:
        wert = Variant(
            eintrag.contains(QLatin1String("FTAMlink")) ? QStringLiteral("FTAMlink") : QStringLiteral("CAPI"));
        break;
    case Schreiben::Komfort:
        wert = Variant(eintrag == QLatin1String("Komforterfassung"));
        break;
    case Schreiben::Kartenleser:
        wert = Variant(eintrag == QLatin1String("KRONE KVT.1"));
        break;
    case Schreiben::Zeilen:
        wert = konfiguration::zeilenListe(getippt);
        break;
    case Schreiben::Zugriff: {
        std::array<bool, 9> boxen {};
        for (int i = 0; i < 9; ++i)
            boxen[size_t(i)]
                = platform::ui::control<platform::ui::CheckBox>(this, QStringLiteral("chkZugriff"), i)->Value() == 1;
        wert = Variant(konfiguration::zugriffSchreiben(boxen));
        break;
    }
    case Schreiben::ZahlOderLeer:
        wert = Variant(zahlOderLeer(getippt));
        break;
    case Schreiben::Größe:
        // An empty box returns before the property is set and so leaves the stored value as it
        // was. ZahlOderLeer differs here, since it writes the empty string.
        if (getippt.isEmpty())
            return;
        wert = Variant(zahlOderLeer(getippt));
        break;
    }
    if (f.schreiben == Schreiben::Feld)
        platform::automation::letProperty(m_konfiguration, QStringLiteral("Feld"), wert, {Variant(member)});
    else
        platform::automation::letProperty(m_konfiguration, member, wert);
}

// Shows the workstation's own settings, which come from D::KonfigWert() and not from the
// configuration object on the server.
void frmDialog::clientLesen()
{
    auto wert = [](const char* n) { return D::KonfigWert(QString::fromUtf8(n)); };
    // The workstation's folders are shown as the Linux folders they are on this machine.
    ui->txtClientProgrammVerzeichnis->setText(platform::os::displayPath(wert("ProgrammVerzeichnisClient")));
    const QString auto_ = wert("DialogArbeitsplatzAutomatischUpdaten").trimmed();
    // The setting arrives as text, so several spellings count as on: "True" and "Wahr" in any
    // case, "-1" and "1". Anything else, including an empty value, is off.
    ui->chkAutomatischUpdaten->setValue(auto_.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0
                || auto_.compare(QLatin1String("Wahr"), Qt::CaseInsensitive) == 0 || auto_ == QLatin1String("-1")
                || auto_ == QLatin1String("1")
            ? 1
            : 0);
    ui->txtLetzterUpdate->setText(wert("DialogArbeitsplatzLetzterUpdate"));
    ui->txtClientInstallationsVerzeichnis->setText(platform::os::displayPath(wert("InstallationsVerzeichnis")));
    ui->txtServerName->setText(wert("ServerName"));
    // A protocol the list does not know (the workstation also knows "CORBASSL", "HTTP" and
    // "HTTPS") gets an entry of its own, so that saving keeps it.
    m_clientProtokoll = wert("ServerProtokoll").trimmed();
    platform::ui::ComboBox* p = ui->comServerProtokoll;
    // Removes an entry that an earlier read added below, so that it does not pile up. The 11 has
    // to match the number of fixed entries for ServerProtokoll; if that list grows, its last
    // entries would be dropped here.
    while (p->ListCount() > 11)
        p->RemoveItem(p->ListCount() - 1);
    int i = 0;
    if (!m_clientProtokoll.isEmpty()) {
        // The entry has to begin with the stored name, not the other way round: stored "corba"
        // would match an entry "CORBA; ...", but stored "CORBASSL" would not.
        i = eintragSuchen(
            p, [&](const QString& e) { return e.toUpper().startsWith(m_clientProtokoll.toUpper()); }, 1);
        if (i < 0) {
            p->AddItem(m_clientProtokoll);
            i = p->NewIndex();
        }
    }
    p->setListIndex(i);
}

void frmDialog::clientSchreiben()
{
    if (!D::ClntKonfig)
        return;
    D::ClntKonfig->setzen(QStringLiteral("ProgrammVerzeichnisClient"),
        Variant(platform::os::programPath(ui->txtClientProgrammVerzeichnis->Text().trimmed())));
    D::ClntKonfig->setzen(
        QStringLiteral("DialogArbeitsplatzAutomatischUpdaten"), Variant(ui->chkAutomatischUpdaten->Value() == 1));
    D::ClntKonfig->setzen(QStringLiteral("ServerName"), Variant(ui->txtServerName->Text().trimmed()));
    const int i = ui->comServerProtokoll->ListIndex();
    // Entry 0 stores an empty protocol. An entry added by clientLesen() has no semicolon, so it is
    // written back whole.
    D::ClntKonfig->setzen(
        QStringLiteral("ServerProtokoll"), Variant(i <= 0 ? QString() : vorSemikolon(ui->comServerProtokoll->List(i))));
    // "ServerDAVerzeichnis" keeps its value: writing it empty would break the update of the
    // network-directory installations.
}

// Fetches the record afresh and overwrites what is in the controls. It therefore also serves as
// undo, and speichern() calls it when the user declines to save.
void frmDialog::ObjektLesen()
{
    platform::automation::callMethod(m_konfiguration, QStringLiteral("KonfigurationLesen"));
    // Kept next to the values just read, because ObjektSchreiben() hands it back to the server to
    // show which state the edits are based on.
    m_konfigurationsStand = platform::automation::getProperty(m_konfiguration, QStringLiteral("Änderungsstand"));
    {
        D::Beschäftigt beschäftigt;
        for (const konfiguration::Feld& f : konfiguration::felder())
            feldLesen(f);
        clientLesen();
        passwortRegelnLesen();
        // The selection entry carries the record's number, so that printing finds it.
        ui->comKennung->setItemData(0,
            platform::automation::toLong(platform::automation::getProperty(m_konfiguration, QStringLiteral("Nummer"))));
    }
    proxyLesen();
    // Has to come after the fields are read, as the button states depend on the installation
    // folder and on the two selected lists.
    auftragsKnöpfe();
}

// Errors are not caught here: speichern() catches them and cancels the started edit. Every step
// after a failing call is skipped, so the workstation settings are written only once the server
// has accepted the record.
void frmDialog::ObjektSchreiben(bool)
{
    {
        D::Beschäftigt beschäftigt;
        // Checked against the configuration as it was read: a save over another administrator's
        // is refused before anything of it is written.
        platform::automation::callMethod(m_konfiguration, QStringLiteral("Edit"));
        // The old stamp replaces the one in the object before saving. If the stamp read was not
        // numeric, none is handed over.
        if (m_konfigurationsStand.isNumeric())
            platform::automation::letProperty(m_konfiguration, QStringLiteral("Änderungsstand"), m_konfigurationsStand);
        for (const konfiguration::Feld& f : konfiguration::felder())
            feldSchreiben(f);
        const struct
        {
            platform::ui::TextBox* box;
            const char* feld;
            const char* meldung;
        } prüfungen[] = {
            {ui->txtSMTPAuthUser, "SMTPAuthUser", "Einstellungen für den SMTP Server können nicht gespeichert werden!"},
            {ui->txtIMAPUser, "IMAPUser", "Einstellungen für den IMAP Server können nicht gespeichert werden!"}};
        // Reads each value back after it was set: a user name was typed, yet the object returns
        // nothing for it. This only warns, and the save goes on.
        for (const auto& p : prüfungen)
            if (!p.box->Text().trimmed().isEmpty()
                && text(platform::automation::getProperty(
                            m_konfiguration, QStringLiteral("Feld"), {Variant(QString::fromUtf8(p.feld))}))
                       .isEmpty())
                Meldung(QString::fromUtf8(p.meldung) + QStringLiteral("\r\nVersionskonflikt mit dem Objektserver!"));
        platform::automation::callMethod(m_konfiguration, QStringLiteral("KonfigurationSchreiben"));
        // Saving may change the stamp, so it is read again; a further save would otherwise be
        // compared with the outdated one.
        m_konfigurationsStand = platform::automation::getProperty(m_konfiguration, QStringLiteral("Änderungsstand"));
        clientSchreiben();
        passwortRegelnSchreiben();
        // The mode has to change before speichern() calls anzeigen(), which would otherwise ask
        // whether to discard changes that have just been saved.
        V::Bearbeitungsmodus = V::Anzeigen;
    }
    proxySchreiben();
}

// Text boxes are locked and not disabled, so their content can still be selected and copied; the
// other controls are disabled.
void frmDialog::sperren(bool gesperrt)
{
    for (const konfiguration::Feld& f : konfiguration::felder()) {
        QObject* c = platform::ui::findControl(this, QString::fromUtf8(f.steuerelement));
        if (auto* t = qobject_cast<platform::ui::TextBox*>(c))
            // The fields the save does not write stay read-only.
            t->setLocked(gesperrt || f.schreiben == Schreiben::Nicht);
        else if (auto* w = qobject_cast<QWidget*>(c))
            w->setEnabled(!gesperrt);
    }
    for (int i = 0; i < 9; ++i)
        platform::ui::control<platform::ui::CheckBox>(this, QStringLiteral("chkZugriff"), i)->setEnabled(!gesperrt);
    ui->txtClientProgrammVerzeichnis->setLocked(gesperrt);
    ui->txtServerName->setLocked(gesperrt);
    ui->chkAutomatischUpdaten->setEnabled(!gesperrt);
    ui->comServerProtokoll->setEnabled(!gesperrt);
    ui->txtProxy->setLocked(gesperrt);
    ui->cmdProxyAnlegen->setEnabled(!gesperrt);
    ui->cmdCorbaÜbernehmen->setEnabled(!gesperrt);
    einstellungenSperren(gesperrt);
}

// Printing, exporting and the two order buttons are off while editing. ObjektSchließen() brings
// them back, the order buttons by way of auftragsKnöpfe().
void frmDialog::ObjektÖffnen()
{
    sperren(false);
    ui->cmdSpeichern->setVisible(true);
    ui->cmdNeu->setVisible(false);
    ui->mnuObjektÄndern->setChecked(true);
    ui->mnuObjektAnzeigen->setChecked(false);
    ui->cmdVersorgen->setEnabled(false);
    ui->cmdDAVZuweisen->setEnabled(false);
    ui->ToolObjekt->Buttons(QStringLiteral("Drucken"))->setEnabled(false);
    ui->ToolObjekt->Buttons(QStringLiteral("Export"))->setEnabled(false);
}

// Expects the mode to have left V::Ändern already, because auftragsKnöpfe() at the end reads it
// and would otherwise keep the order buttons off.
void frmDialog::ObjektSchließen()
{
    sperren(true);
    ui->cmdSpeichern->setVisible(false);
    ui->mnuObjektAnzeigen->setChecked(true);
    ui->mnuObjektÄndern->setChecked(false);
    for (const char* k : {"Anlegen", "Löschen", "Radieren", "Rückgängig", "Prüfen"})
        ui->ToolObjekt->Buttons(QString::fromUtf8(k))->setVisible(false);
    for (const char* k : {"Anzeigen", "Ändern", "Drucken", "Export"})
        ui->ToolObjekt->Buttons(QString::fromUtf8(k))->setEnabled(true);
    ui->StatusBar->Panels(1)->setText(QStringLiteral("Modus: Konfiguration anzeigen"));
    auftragsKnöpfe();
}

void frmDialog::anzeigen()
{
    // The question comes only in change mode. Answering Nein returns before anything is read, so
    // the typed values and the mode remain.
    if ((V::Bearbeitungsmodus == V::Ändern) && !ObjektNichtSpeichernMeldung())
        return;
    D::Beschäftigt beschäftigt;
    V::Bearbeitungsmodus = V::Anzeigen;
    ObjektLesen();
    ObjektSchließen();
}

void frmDialog::ändern()
{
    V::ModusÄndernSetzen();
    // Set after the framework has switched the mode, so that these visibilities hold whatever that
    // call has shown or hidden.
    ui->cmdSpeichern->setVisible(true);
    ui->cmdNeu->setVisible(false);
    for (const char* k : {"Anlegen", "Löschen", "Radieren", "Rückgängig", "Prüfen"})
        ui->ToolObjekt->Buttons(QString::fromUtf8(k))->setVisible(false);
    ui->fraObjekt->setVisible(false);
}

void frmDialog::speichern()
{
    D::Beschäftigt beschäftigt;
    if (V::SpeichernBestätigen()) {
        // The save is checked against the stamp read with the configuration: when another
        // administrator saved meanwhile it is refused, and the form keeps the typed values and its
        // mode.
        try {
            ObjektSchreiben(true);
        } catch (const platform::automation::AutomationError& f) {
            // Cancelling can fail too. That second error is only logged, so the user still sees
            // the description of the one that stopped the save.
            try {
                platform::automation::callMethod(m_konfiguration, QStringLiteral("CancelUpdate"));
            } catch (const platform::automation::AutomationError& fehler) {
                framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("Konfiguration verwerfen"));
            }
            Meldung(f.description(), Knöpfe::Kritisch);
            // Returning here skips anzeigen(), whose fresh read would replace the typed values.
            return;
        }
        anzeigen();
    } else {
        // Declining the save puts the stored values back into the controls but does not change the
        // mode.
        ObjektLesen();
    }
}

void frmDialog::auftragsKnöpfe()
{
    const bool anzeige = V::Bearbeitungsmodus != V::Ändern;
    ui->cmdVersorgen->setEnabled(anzeige && !ui->txtClientInstallationsVerzeichnis->Text().trimmed().isEmpty());
    // Index 0 is the "no selection" entry in both lists, so each needs an index above 0 before the
    // button is enabled.
    ui->cmdDAVZuweisen->setEnabled(
        anzeige && ui->comDAVfürAOK->ListIndex() > 0 && ui->comVorlageFürAOK->ListIndex() > 0);
}
