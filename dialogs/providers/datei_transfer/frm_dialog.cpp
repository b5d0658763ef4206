// SPDX-License-Identifier: GPL-3.0-or-later
// The file-transfer program as a whole: start, activation, the client list, the procedure
// switch, the settings and the end.
#include "frm_dialog.h"

#include "ui_frm_dialog.h"

#include "dialogs/shared/programmbasis/sitzung.h"
#include "framework/base/clnt_konfig.h"
#include "framework/base/helfer_verzeichnis_datei.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/beschaeftigt.h"
#include "framework/dialog/dialog_aufrufen.h"
#include "framework/dialog/dialog_start.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/struktur_tabellen.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/os/paths.h"
#include "platform/ui/form_registry.h"
#include "workstation/core/satz_zeilen.h"

#include <QCoreApplication>
#include <QPointer>

using platform::automation::AutomationError;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;
namespace H = framework::base::HelferVerzeichnisDatei;
namespace Knöpfe = framework::dialog::Knöpfe;
namespace L = DateiTransferLogik;
using framework::dialog::Meldung;

namespace
{

// Reads one value of the session. A failure is reported and gives an empty value, so a single
// unreadable setting does not stop the start. The names may hold umlauts and are therefore decoded
// as UTF-8.
Variant sitzungsWert(const char* name)
{
    try {
        return platform::automation::getProperty(D::Sitzung, QString::fromUtf8(name));
    } catch (const AutomationError& fehler) {
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Sitzungswert lesen"));
        return Variant();
    }
}

// The trailing "\" lets callers append a subfolder directly, as the archive path does with
// "Archiv\".
QString programmOrdner()
{
    return L::MitBackslash(D::KonfigWert(QStringLiteral("ProgrammVerzeichnisClient")));
}

} // namespace

frmDialog::frmDialog(QWidget* parent)
    : Form(parent)
    , ui(std::make_unique<Ui::frmDialog>())
{
    // Has to come first: the widgets do not exist before it, and the fixed size below is taken
    // from the size it gives the form.
    ui->setupUi(this);
    setFixedSize(size());
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    // The frames laid over the tabs cover what lies beneath them.
    for (QWidget* w : std::initializer_list<QWidget*> {
             ui->frmTransfer, ui->frmTransferfortschritt, ui->frmLeereDatei, ui->frmOptionen, ui->frmTreffer})
        w->setAutoFillBackground(true);
    ui->frmLeereDatei->setBackColor(0x008080FFu);
    verbinden();
}

// Defined here and not in the header because the owning pointer to the generated class can only be
// destroyed where that class is complete.
frmDialog::~frmDialog() = default;

// Runs once, from the constructor, after the widgets exist. The form is given as context of the
// connections, so they end with it and no click reaches a deleted form; the connections of the
// single areas are left to the four functions called at the end.
void frmDialog::verbinden()
{
    using platform::ui::CommandButton;
    connect(ui->cmdAbbrechen, &CommandButton::Click, this, [this] { platform::ui::Unload(this); });
    // Both buttons end through the unload handling, which stores the settings once.
    connect(ui->cmdBeenden, &CommandButton::Click, this, [this] { platform::ui::Unload(this); });
    // -1 and +1 are steps from the current procedure; `VerfahrenWechseln` wraps them round at both
    // ends.
    connect(ui->cmdGV_0, &CommandButton::Click, this, [this] { VerfahrenWechseln(-1); });
    connect(ui->cmdGV_1, &CommandButton::Click, this, [this] { VerfahrenWechseln(1); });
    connect(ui->cmdWartungseintrag, &CommandButton::Click, this, [] {
        D::DialogAufrufen(QStringLiteral("Wartungseintrag"), 0, QStringLiteral("Dateitransfer"));
    });
    verbindenDateiliste();
    verbindenPrüfung();
    verbindenSuche();
    verbindenÜbersicht();
}

// Opens the session, keeps the user's display type, lays out the frames and finishes the start.
// The fields are not filled here but in `Form_Activate`, which relies on the session opened here.
void frmDialog::Form_Load()
{
    framework::dialog::kalVORITesVorgabe::HauptFormSetzen(this);
    ui->sstDateitransfer->setTab(0);
    const QString fehlerText = QStringLiteral("Datei übertragen");
    try {
        // Without a session nothing below can work, so the load ends here without a further
        // message from this method.
        if (!programmbasis::DialogMitSitzungEröffnen(msDialogName(), fehlerText, *this))
            return;
        const ObjectRef benutzer = D::ServerObjektErzeugen(QStringLiteral("Benutzer"), Variant(true));
        const QString kennung = platform::automation::toText(sitzungsWert("BenutzerKennung"));
        // Kept until the end of the program, where `beenden` compares it with "4". The user's
        // identifier enters the condition as a quoted SQL text, so a quote in it cannot end the
        // text early.
        m_anzeigeTyp = platform::automation::toText(platform::automation::callMethod(benutzer,
            QStringLiteral("FeldLesen"),
            {Variant(QStringLiteral("AnzeigeTyp")),
                Variant(QStringLiteral("WHERE Kennung = ") + D::SQLText(kennung))}));
    } catch (const AutomationError& f) {
        Meldung(QStringLiteral("Der Dialog DateiTransfer konnte nicht gestartet werden.\r\nFehler: ") + f.description(),
            Knöpfe::Kritisch);
        D::DialogAbschließen();
        // `exit` only asks the event loop to stop and comes back at once, so the `return` after it
        // is needed to keep the layout steps from running without a session.
        QCoreApplication::exit(1);
        return;
    }
    // The transfer frame is laid exactly over the tabs. The two inner frames are centred by half
    // the difference in width: 200 in 600 gives a left edge of 200.
    ui->frmTransfer->move(ui->sstDateitransfer->pos());
    ui->frmLeereDatei->move((ui->frmTransfer->width() - ui->frmLeereDatei->width()) / 2,
        (ui->frmTransfer->height() - ui->frmLeereDatei->height()) / 2);
    ui->frmTransferfortschritt->move(
        (ui->frmTransfer->width() - ui->frmTransferfortschritt->width()) / 2, ui->frmTransferfortschritt->y());
    D::LogoLeisteAnordnen();
    D::StartAbschließen();
    // The version is added to the title only when the program file exists. The check for an empty
    // name keeps a bare ".exe" from being looked up.
    const QString programm = H::ProgrammVerzeichnis() + D::ProgrammName + QStringLiteral(".exe");
    if (!D::ProgrammName.isEmpty() && H::DateiVorhanden(programm))
        setWindowTitle(windowTitle() + QStringLiteral("   --   ") + H::DateiVersion(programm));
}

// Sets everything up afresh and then lays the user's stored settings over the defaults, in this
// order, since the setup empties the same fields.
void frmDialog::Form_Activate()
{
    // The form layer raises this only when the form becomes the program's active form, not
    // when the user comes back from another program, so results stay while switching windows.
    if (m_läuft) {
        // While a run is going on, only its progress display comes back. Setting up again would
        // clear the lists and put the procedure back in the middle of the run.
        ui->frmTransfer->setVisible(true);
        ui->frmTransferfortschritt->setVisible(true);
        return;
    }
    try {
        // The guarded pointer turns null when the form is deleted. It has to be asked before
        // `isLoaded`, which would otherwise be called on a deleted object.
        const QPointer<frmDialog> selbst(this);
        DialogInitialisieren();
        // The dialog may have been ended, and deleted, while the start's hint was shown.
        if (selbst && isLoaded())
            ObjektLesen();
    } catch (const AutomationError& f) {
        if (isLoaded())
            Meldung(QStringLiteral("Fehler: ") + f.description(), Knöpfe::Ausrufezeichen);
    }
}

// Puts lists, fields and labels back to their defaults on each activation outside a run. Two parts
// happen only once: loading the clients, guarded by `m_mandantenGeladen`, and setting up the file
// grid, guarded by `m_initialisiert`. The session has to be open.
void frmDialog::DialogInitialisieren()
{
    m_nichtVersendet.clear();
    m_treffer.clear();
    m_verfahren.clear();
    m_varianten.clear();
    m_aktuell = 0;
    m_marken.clear();
    ui->lblVerarbeitungStatus->setCaption(QString());
    NachrichtenGridEinrichten();

    // Partner names: the insurer group's name before the hospital group's.
    m_partnerNamen.clear();
    // The order decides: a later insert replaces an earlier one under the same IK, so the insurers
    // read second win over the hospitals.
    for (const char* klasse : {"KrankenhausGruppe", "KrankenkassenGruppe"}) {
        const QString bedingung = QString::fromUtf8(klasse) == QLatin1String("KrankenkassenGruppe")
            ? QStringLiteral("WHERE Nummer > 0 AND IsAnzeige")
            : QStringLiteral("WHERE Nummer > 0");
        // The `try` lies inside the loop, so a failure with one group still leaves the names of
        // the other.
        try {
            const ObjectRef gruppe = D::ServerObjektErzeugen(QString::fromUtf8(klasse), Variant(true));
            const Variant antwort = platform::automation::callMethod(
                gruppe, QStringLiteral("RecordSetLesen"), {workstation::feldListe({"IK", "Name"}), Variant(bedingung)});
            // The IK is trimmed when it is stored, as `partnerName` trims it when searching;
            // otherwise padded values would not be found. Rows without both fields are passed
            // over.
            for (const auto& zeile : workstation::satzZeilen(antwort))
                if (zeile.size() >= 2)
                    m_partnerNamen.insert(
                        platform::automation::toText(zeile[0]).trimmed(), platform::automation::toText(zeile[1]));
        } catch (const AutomationError& fehler) {
            // Without the names the IKs are shown alone.
            framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Partnernamen lesen"));
        }
    }

    ui->txtPfad->setText(QString());
    ui->txtStartetikett->setText(QString());
    ui->cmbSeitepro->Clear();
    for (const char* eintrag : {"<keine Auswahl>", "Datei", "Leistungserbringer", "Rechnungsnummer", "Kassen IK"})
        ui->cmbSeitepro->AddItem(QString::fromUtf8(eintrag));
    ui->cmbSeitepro->setListIndex(0);
    ui->lstFehler->Clear();
    ui->lstFehlerNur->Clear();
    // The archive field shows the Linux folder the processed files move to.
    ui->txtArchiv->setText(platform::os::displayPath(programmOrdner() + QStringLiteral("Archiv\\")));

    // Both search areas start with the current month, from its first to its last day.
    const auto [von, bis] = L::Monatszeitraum(QDate::currentDate());
    for (platform::ui::TextBox* feld : {ui->txtVerarbeitungVon_0, ui->txtVerarbeitungVon_1})
        feld->setText(von.toString(QStringLiteral("dd.MM.yyyy")));
    for (platform::ui::TextBox* feld : {ui->txtVerarbeitungBis_0, ui->txtVerarbeitungBis_1})
        feld->setText(bis.toString(QStringLiteral("dd.MM.yyyy")));
    ui->txtRechnungsNummerSuchen->setText(QString());
    ui->txtRechnungsNummerSuchenBis->setText(QString());
    ui->txtMandant_0->setText(QString());
    framework::dialog::kalVORITesVorgabe::Bearbeitungsmodus = framework::dialog::kalVORITesVorgabe::Anzeigen;

    const QString kennung = platform::automation::toText(sitzungsWert("BenutzerKennung"));
    ui->lblBenutzerKennung_0->setCaption(kennung);
    ui->lblBenutzerKennung_1->setCaption(kennung);
    // The last login is only shown, so a failure leaves the label without a time and the setup
    // goes on.
    try {
        const ObjectRef benutzer = D::ServerObjektErzeugen(QStringLiteral("Benutzer"), Variant(true));
        const Variant letztes = platform::automation::callMethod(benutzer,
            QStringLiteral("FeldLesen"),
            {Variant(QStringLiteral("letztesLogin")),
                Variant(QStringLiteral("WHERE Kennung = ") + D::SQLText(kennung))});
        ui->lblLoginZeitpunkt->setCaption(
            QStringLiteral("Letztes Login: ") + framework::base::kalVORITesKonvertierung::TextWandeln(letztes));
    } catch (const AutomationError& fehler) {
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Letztes Login lesen"));
        ui->lblLoginZeitpunkt->setCaption(QStringLiteral("Letztes Login: "));
    }
    ui->lblInfotext->setCaption(QString());
    ui->lblHinweisNachricht->setCaption(QString());
    ui->frmNotizNachricht->setVisible(false);

    // Has to be read before the loop below, which picks the starting procedure by this number.
    m_defaultGesetzesvorlage = platform::automation::toText(sitzungsWert("DefaultGesetzesvorlage"));
    namespace S = framework::dialog::DialogStrukturTabellen;
    // Both tables are fetched before the loop looks up its rows in them.
    S::TabelleHolen(QStringLiteral("GesetzesVorlage"));
    S::TabelleHolen(QStringLiteral("NachrichtenTyp"));
    const auto& tabelle = L::Verfahrensliste();
    for (size_t i = 0; i < tabelle.size(); ++i) {
        const QString name = QString::fromUtf8(tabelle[i].name);
        // Element 0 of the row is the procedure's number. Without a row it stays empty, and the
        // procedure is still offered but cannot become the default.
        const Variant zeile = S::GesetzesVorlageHolen(Variant(name));
        const QString nummer = zeile.isArray() && zeile.asArray().upperBound() >= 0
            ? platform::automation::toText(zeile.asArray().at(0))
            : QString();
        QStringList varianten;
        for (const char* typ : tabelle[i].typen) {
            // The key is procedure and type joined by a dot, such as "§302 SGB V.SLLA". A type
            // whose row has no list in element 7 adds no variants.
            const Variant t = S::NachrichtenTypHolen(Variant(name + QLatin1Char('.') + QString::fromUtf8(typ)));
            if (!t.isArray() || t.asArray().upperBound() < 7 || !t.asArray().at(7).isArray())
                continue;
            const SafeArray& liste = t.asArray().at(7).asArray();
            // The list may carry a placeholder in front: only numbers are variants.
            for (qint32 v = liste.lowerBound(); v <= liste.upperBound(); ++v)
                if (const QString nr = platform::automation::toText(liste.at(v)).trimmed(); !nr.isEmpty())
                    varianten << nr;
        }
        // Both lists grow together, so one index leads to a procedure and to its variants; an
        // entry added to only one of them would shift all that follow.
        m_verfahren.push_back(int(i));
        m_varianten.push_back(varianten);
        // The entry just appended becomes the current one. Without a match `m_aktuell` stays 0,
        // the first procedure; the check for an empty number keeps an unset default from matching
        // a procedure without a row.
        if (!nummer.isEmpty() && nummer == m_defaultGesetzesvorlage) {
            m_aktuell = int(m_verfahren.size() - 1);
            if (tabelle[i].krankenhaus())
                ui->lblRechnungsnummer->setCaption(QStringLiteral("Fallnummer"));
        }
        if (tabelle[i].krankenhaus())
            for (QWidget* w : std::initializer_list<QWidget*> {ui->frmOptionen,
                     ui->cmdEinstellungen,
                     ui->cmdDrucken,
                     ui->chkDruckTyp_0,
                     ui->chkDruckTyp_1,
                     ui->chkDruckTyp_2,
                     ui->cmbDrucker})
                w->setVisible(false);
        if (m_verfahren.size() == 1 && !m_mandantenGeladen) {
            // Set before loading, not after: the hint shown there can let another activation in,
            // which would otherwise load the clients a second time.
            m_mandantenGeladen = true;
            // The form may be closed, and deleted, while the start's hint is shown.
            const QPointer<frmDialog> selbst(this);
            // Can show a message or a hint, during which the user may end the program. No member
            // may be touched afterwards until the pointer has been checked.
            MandantenLaden();
            if (!selbst || !isLoaded())
                return;
        }
    }
    for (QWidget* w :
        {ui->txtPositiveDateien, ui->txtFehlerhafteDateien, ui->txtDateiEndungPositiv, ui->txtDateiEndungFehlerhaft})
        static_cast<platform::ui::TextBox*>(w)->setText(QString());
    // A step of 0 keeps the procedure chosen in the loop and only brings captions and buttons in
    // line with it.
    VerfahrenWechseln(0);
    const QString text = ui->cmbMandant_0->Text();
    // The entries read "IK; name", so the part before "; " is the IK. "<alle Mandanten>" holds no
    // such separator and leaves the member as it was.
    if (text.contains(QLatin1String("; ")))
        m_leistungserbringerIK = text.left(text.indexOf(QLatin1String("; ")));
    // Only a Boolean true shows the import button. A value that could not be read arrives empty
    // and hides it, so a failure never grants the right.
    const Variant recht = sitzungsWert("BerechtigungNachrichtÄndern");
    ui->cmdImportieren->setVisible(recht.isBoolean() && recht.asBoolean());
    D::GridInitialisieren(ui->grdHistorie,
        {QString(),
            QStringLiteral("Datei"),
            QStringLiteral("Übertragung"),
            QStringLiteral("Annahmestelle"),
            QStringLiteral("Nummer TS")});
    // A default of 14 that `setAppIni` replaces when the stored settings reach as far as element
    // 8.
    ui->txtZeitspanne->setText(QStringLiteral("14"));
    // The file grid is set up on the first pass only; later activations keep it as it stands.
    if (!m_initialisiert)
        DateienGridEinrichten();
    m_initialisiert = true;
}

// Fills both client boxes, the client text and `m_mandanten` from the user's rights. There are
// three cases: all clients, none, or a list of numbers. Errors of the server calls are not caught
// here but reach `Form_Activate`.
void frmDialog::MandantenLaden()
{
    ui->cmbMandant_0->Clear();
    ui->cmbMandant_1->Clear();
    m_mandanten.clear();
    QString rechte = platform::automation::toText(sitzungsWert("BerechtigungMandant"));
    // The closing ">" gives the last number the same delimiters as the others. The search below
    // for ">1>" then finds client 1 but not 12, and also finds a number at the very end.
    if (!rechte.endsWith(QLatin1Char('>')))
        rechte += QLatin1Char('>');
    const std::optional<QStringList> nummern = L::MandantenNummern(rechte);
    const ObjectRef krankenhaus = D::ServerObjektErzeugen(QStringLiteral("Krankenhaus"), Variant(true));
    const ObjectRef erbringer = D::ServerObjektErzeugen(QStringLiteral("Leistungserbringer"), Variant(true));
    Variant mandanten;
    Variant anbieter;
    // No list of numbers means the right to all clients, so the conditions only shut out numbers
    // up to 0.
    if (!nummern) {
        mandanten = platform::automation::callMethod(krankenhaus,
            QStringLiteral("RecordSetLesen"),
            {workstation::feldListe({"IK", "Name", "Nummer"}), Variant(QStringLiteral("WHERE Nummer > 0"))});
        anbieter = platform::automation::callMethod(erbringer,
            QStringLiteral("RecordSetLesen"),
            {workstation::feldListe({"IK", "Name", "Straße", "PLZ", "Ort", "KrankenhausNr"}),
                Variant(QStringLiteral("WHERE KrankenhausNr > 0"))});
    } else if (nummern->isEmpty()) {
        Meldung(QStringLiteral("Für den Benutzer sind keine Mandantenberechtigungen hinterlegt !!! Bitte überprüfen "
                               "Sie die Konfiguration."),
            Knöpfe::Kritisch);
        // Leaves both boxes and `m_mandanten` empty, so `gewählterMandantIK` answers the empty
        // text from then on.
        return;
    } else {
        // The numbers are runs of digits taken from the rights text, so they can stand in the
        // condition without quotes.
        const QString liste = QLatin1Char('(') + nummern->join(QStringLiteral(", ")) + QLatin1Char(')');
        mandanten = platform::automation::callMethod(krankenhaus,
            QStringLiteral("RecordSetLesen"),
            {workstation::feldListe({"IK", "Name", "Nummer", "Straße", "PLZ", "Ort"}),
                Variant(QStringLiteral("WHERE Nummer IN ") + liste)});
        anbieter = platform::automation::callMethod(erbringer,
            QStringLiteral("RecordSetLesen"),
            {workstation::feldListe({"IK", "Name", "Straße", "PLZ", "Ort", "KrankenhausNr"}),
                Variant(QStringLiteral("WHERE KrankenhausNr IN ") + liste)});
    }
    // Reads a field, or the empty text when the row is too short. This matters because the query
    // for all clients fetches three fields and the one for listed numbers six.
    const auto t = [](const std::vector<Variant>& zeile, size_t i) {
        return i < zeile.size() ? platform::automation::toText(zeile[i]) : QString();
    };
    ui->txtMandant_0->setText(QString());
    QString zeilen;
    int anbieterZahl = 0;
    for (const auto& zeile : workstation::satzZeilen(anbieter)) {
        // With all clients each provider counts; otherwise its hospital number in field 5 has to
        // stand between two ">" in the rights text.
        if (!nummern || rechte.contains(QLatin1Char('>') + t(zeile, 5).trimmed() + QLatin1Char('>'))) {
            ui->lblMandant_0->setCaption(QStringLiteral("Mandanten:"));
            zeilen += t(zeile, 0) + QLatin1Char(' ') + t(zeile, 1) + QStringLiteral("\r\n");
            ++anbieterZahl;
        }
    }
    // With the right to all clients the collected lines are dropped and the text falls back to the
    // first client below. The count is kept, as it still decides about the entry for all clients.
    ui->txtMandant_0->setText(nummern ? zeilen : QString());
    const auto zeilenMandanten = workstation::satzZeilen(mandanten);
    for (const auto& zeile : zeilenMandanten)
        m_mandanten.push_back({t(zeile, 0).trimmed(), t(zeile, 1), platform::automation::toLong(zeile.at(2))});
    if (m_mandanten.empty())
        return;
    // Reached with all clients or when no provider matched. In the first case the row ends after
    // field 2, so the place after the name stays empty.
    if (ui->txtMandant_0->Text().isEmpty()) {
        const auto& erste = zeilenMandanten.front();
        ui->lblMandant_0->setCaption(QStringLiteral("Mandant:"));
        ui->txtMandant_0->setText(
            t(erste, 0) + QLatin1Char(' ') + t(erste, 1) + QStringLiteral("\r\n") + t(erste, 3) + t(erste, 4));
    }
    for (int c = 0; c < 2; ++c) {
        platform::ui::ComboBox* combo = mandantCombo(c);
        // The entry for all clients appears only when there is more than one client or provider to
        // choose from. It comes first and is therefore the one preselected below.
        if (m_mandanten.size() > 1 || anbieterZahl > 1)
            combo->AddItem(QStringLiteral("<alle Mandanten>"));
        for (const Mandant& m : m_mandanten) {
            combo->AddItem(m.ik + QStringLiteral("; ") + m.name);
            // `NewIndex` is the entry just added. The client number stored with it is what
            // `gewählterMandantIK` later uses to find the client.
            combo->setItemData(combo->NewIndex(), m.nummer);
        }
        if (combo->ListCount() > 0 && combo->isEnabled())
            combo->setListIndex(0);
    }
    // Comes last, when boxes and text are complete, because the user may act while the hint is
    // shown.
    if (m_mandanten.size() > 1)
        HinweisEinblenden(QStringLiteral("Achtung, Benutzer hat Berechtigungen für mehr als einen Mandanten. "
                                         "Dateitransfer nicht möglich!"),
            6);
}

// 0 is the first box; any other index gives the second.
platform::ui::ComboBox* frmDialog::mandantCombo(int index) const
{
    return index == 0 ? ui->cmbMandant_0 : ui->cmbMandant_1;
}

// Gives the IK of the chosen client, or the empty text when there is none; callers have to take
// the empty text as no single client.
QString frmDialog::gewählterMandantIK(int index) const
{
    // The client is the selected entry's client number, looked up among the user's clients:
    // typed text never reaches a condition.
    const platform::ui::ComboBox* combo = mandantCombo(index);
    const int i = combo->ListIndex();
    // The text differs from the selected entry once the user has typed over it; such input counts
    // as no choice.
    if (i < 0 || combo->List(i) != combo->Text())
        return {};
    const qint32 nummer = combo->ItemData(i);
    // Number and IK both have to fit. The entry for all clients does not begin with an IK, so it
    // falls through to the empty text even if its stored number should match one.
    for (const Mandant& m : m_mandanten)
        if (m.nummer == nummer && combo->List(i).startsWith(m.ik))
            return m.ik;
    return {};
}

// Two steps: `m_aktuell` is a position in `m_verfahren`, whose value is the index in the procedure
// table. Before the setup has filled the list the answer is null, so callers have to check it.
const DateiTransferLogik::Verfahren* frmDialog::aktuellesVerfahren() const
{
    if (m_aktuell < 0 || m_aktuell >= int(m_verfahren.size()))
        return nullptr;
    return &L::Verfahrensliste().at(size_t(m_verfahren[size_t(m_aktuell)]));
}

// The area code the reader expects, such as "301"; the empty text as long as no procedure is set.
QString frmDialog::BereichsKennung() const
{
    const auto* v = aktuellesVerfahren();
    return v ? QString::fromUtf8(v->bereich) : QString();
}

// Locks the check box for hospital procedures and frees it for the others. Its value is left
// alone, so a tick can remain in the locked box.
void frmDialog::ExistenzPrüfungEinstellen()
{
    const auto* v = aktuellesVerfahren();
    ui->chkExistenz->setEnabled(!(v && v->krankenhaus()));
}

void frmDialog::VerfahrenWechseln(int richtung)
{
    const int n = int(m_verfahren.size());
    // Before the setup has filled the list there is nothing to switch, and the remainder below
    // would divide by zero.
    if (n == 0)
        return;
    // In C++ the remainder of a negative number is negative, hence the added `n`. With seven
    // procedures, one step back from 0 gives -1, then 6; one step on from 6 gives 0.
    m_aktuell = ((m_aktuell + richtung) % n + n) % n;
    const auto* v = aktuellesVerfahren();
    const QString name = QString::fromUtf8(v->name);
    ui->lblGV_0->setCaption(name);
    ui->lblGV_1->setCaption(name);
    // Templates and the document list belong to "§295 SGB V" alone; the comparison uses the
    // table's exact spelling, so a changed name there has to be changed here too.
    const bool vorlagen = name == QStringLiteral("§295 SGB V");
    ui->cmdVorlage->setVisible(vorlagen);
    ui->lstDokumente->setVisible(vorlagen);
    ExistenzPrüfungEinstellen();
}

// An unknown IK gives the empty text, and the caller then has only the IK to show.
QString frmDialog::partnerName(const QString& ik) const
{
    return m_partnerNamen.value(ik.trimmed());
}

// If reading fails, `wert` stays empty and is handed on all the same, because `setAppIni` also
// fills the lists.
void frmDialog::ObjektLesen()
{
    Variant wert;
    try {
        wert = platform::automation::getProperty(
            D::Sitzung, QStringLiteral("BenutzerEinstellung"), {Variant(QStringLiteral("DateiTransfer"))});
    } catch (const AutomationError& fehler) {
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Benutzer-Einstellungen laden"));
    }
    setAppIni(wert);
}

// The positions are the storage format: `setAppIni` reads the same indexes 1 to 11, and element 0
// is only a placeholder. A new setting belongs at the end, so that arrays already stored keep
// their meaning. The archive folder goes back from its displayed form to the program's form.
Variant frmDialog::AppIni() const
{
    return Variant(SafeArray::of({Variant::missing(),
        Variant(ui->txtPfad->Text()),
        Variant(qint32(ui->chkArchiv->Value())),
        Variant(platform::os::programPath(ui->txtArchiv->Text())),
        Variant(ui->txtPositiveDateien->Text()),
        Variant(ui->txtFehlerhafteDateien->Text()),
        Variant(ui->txtDateiEndungPositiv->Text()),
        Variant(ui->txtDateiEndungFehlerhaft->Text()),
        Variant(ui->txtZeitspanne->Text()),
        Variant(ui->chkFehlerEinlesen_0->Value() == 1),
        Variant(ui->chkFehlerEinlesen_1->Value() == 1),
        Variant(qint32(m_hinweisZähler))}));
}

// Restores what `AppIni` wrote. Each part is taken only if the array reaches that far, so a
// shorter array fills the first fields and leaves the rest at their defaults.
void frmDialog::setAppIni(const Variant& wert)
{
    try {
        if (wert.isArray()) {
            const SafeArray& a = wert.asArray();
            const qint32 u = a.upperBound();
            const auto text = [&a](qint32 i) { return platform::automation::toText(a.at(i)); };
            // Anything but a real Boolean counts as false, so a foreign value in the array does
            // not raise an error.
            const auto wahr = [&a](qint32 i) { return a.at(i).isBoolean() ? a.at(i).asBoolean() : false; };
            if (u > 0) {
                ui->txtPfad->setText(text(1));
                DateilisteAktualisieren();
            }
            // The archive switch is restored as it was stored, like the folder beside it.
            if (u > 1)
                ui->chkArchiv->setValue(platform::automation::toLong(a.at(2)) != 0 ? 1 : 0);
            // The stored archive folder is taken only if it exists as a directory, since it may
            // have been removed since the last run.
            if (u > 2)
                ui->txtArchiv->setText(
                    platform::os::displayPath(H::IstVerzeichnis(text(3)) ? text(3) : programmOrdner()));
            platform::ui::TextBox* felder[] = {ui->txtPositiveDateien,
                ui->txtFehlerhafteDateien,
                ui->txtDateiEndungPositiv,
                ui->txtDateiEndungFehlerhaft,
                ui->txtZeitspanne};
            // Elements 4 to 8 go to the five boxes in the order of the array above. An upper bound
            // of 6 fills the first three.
            for (qint32 i = 4; i <= 8 && i <= u; ++i)
                felder[i - 4]->setText(text(i).trimmed());
            if (u >= 9 && wahr(9))
                ui->chkFehlerEinlesen_0->setValue(1);
            if (u >= 10 && wahr(10))
                ui->chkFehlerEinlesen_1->setValue(1);
            // The counter goes through its text, so it is accepted whether it was stored as a
            // number or as text.
            if (u >= 11)
                m_hinweisZähler
                    = platform::automation::toLong(framework::base::kalVORITesKonvertierung::ZahlAusText(text(11)));
        }
        // Stands outside the array check, so the lists are filled for a user without stored
        // settings too. The file list comes after the folder has been restored, because it shows
        // that folder.
        NachrichtenStatus();
        HistorieAktualisieren();
        DateilisteAktualisieren();
    } catch (const AutomationError& fehler) {
        // A settings array that cannot be restored leaves the controls at their defaults.
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Benutzer-Einstellungen anwenden"));
    }
}

// Writes under the key "DateiTransfer", which `ObjektLesen` reads. Errors are only logged, so no
// message holds up the end.
void frmDialog::einstellungenSpeichern()
{
    try {
        platform::automation::letProperty(
            D::Sitzung, QStringLiteral("BenutzerEinstellung"), AppIni(), {Variant(QStringLiteral("DateiTransfer"))});
    } catch (const AutomationError& fehler) {
        // The settings are a convenience; the end goes on without them.
        framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("Benutzer-Einstellungen speichern"));
    }
}

// Ends the workstation for display type "4" and then stores the settings. The first step has its
// own `try`, so its failure does not cost the user the settings. Both need the session to be open
// still.
void frmDialog::beenden()
{
    if (m_anzeigeTyp == QLatin1String("4")) {
        try {
            platform::automation::callMethod(D::Sitzung, QStringLiteral("DialogArbeitsplatzBeenden"));
        } catch (const AutomationError& fehler) {
            framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("Arbeitsplatz beenden"));
        }
    }
    einstellungenSpeichern();
}

// Every way of closing passes through here. Setting `cancel` to 1 keeps the form open, and nothing
// has been stored or logged off by then.
void frmDialog::Form_QueryUnload(int& cancel, int)
{
    if (m_läuft) {
        QElapsedTimer frage;
        frage.start();
        // The second button, No, is the default, so a hasty Enter does not break off a running
        // transfer.
        const qint32 a
            = Meldung(QStringLiteral("Dialog beenden?\r\n\r\nAktive Dateiprüfung/-übertragung wird abgebrochen!"),
                Knöpfe::JaNein | Knöpfe::Kritisch | Knöpfe::ZweiterStandard);
        // The time the question stood open is handed on whatever the answer, so it is known to the
        // run if that continues.
        startVerschieben(frage.elapsed());
        if (a != framework::dialog::Antwort::Ja) {
            cancel = 1;
            return;
        }
        // Set only after a clear Yes; with any other answer the run goes on undisturbed.
        m_abbrechen = true;
    }
    // The order matters: the settings are written through the session, so this has to come before
    // the dialog is closed. The extra check sessions are logged off last.
    beenden();
    D::DialogAbschließen();
    PrüfSitzungenAbmelden();
}
