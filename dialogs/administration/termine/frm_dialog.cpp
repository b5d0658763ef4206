// SPDX-License-Identifier: GPL-3.0-or-later
// The schedule display as a whole: start, rights, the client restriction, the refresh cycle,
// toolbar, menus, the buttons that open other dialogs, and the end.
#include "frm_dialog.h"

#include "ui_frm_dialog.h"

#include "dialogs/administration/termine/frm_dauerauftrag.h"
#include "dialogs/administration/termine/frm_dialog_p.h"
#include "dialogs/administration/termine/termine_logik.h"
#include "dialogs/shared/programmbasis/sitzung.h"
#include "framework/dialog/beschaeftigt.h"
#include "framework/dialog/dialog_aufrufen.h"
#include "framework/dialog/dialog_start.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/frm_info.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/mandanten_recht.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/aktion_verbinden.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/hilfe.h"
#include "workstation/core/satz_zeilen.h"

#include <QAction>

// Wires the widgets once in the constructor and leaves everything that needs the server to
// Form_Load. There the session comes first, then the rights and the client condition, then the
// first listings and the timer, since the later steps use what the earlier ones read. Timer ticks
// and tab clicks meet in SeiteAktualisieren, which loads the shown page, while the menu and
// toolbar commands call a page's load routine directly. Form_QueryUnload stops the timer and ends
// the dialog.
frmDialog::frmDialog(QWidget* parent)
    : WerkzeugForm(parent)
    , ui(std::make_unique<Ui::frmDialog>())
{
    ui->setupUi(this);
    verbinden();
}

frmDialog::~frmDialog() = default;

void frmDialog::verbinden()
{
    // The page is asked for at each tick, so the refresh follows the tab shown at that moment.
    connect(
        ui->timAktualisieren, &platform::ui::Timer::Tick, this, [this] { SeiteAktualisieren(ui->sstTermine->Tab()); });
    connect(ui->sstTermine, &platform::ui::TabControl::Click, this, [this](int) {
        SeiteAktualisieren(ui->sstTermine->Tab());
    });
    connect(ui->ToolObjekt, &platform::ui::Toolbar::ButtonClick, this, [this](platform::ui::ToolbarButton* knopf) {
        if (knopf->Key() == QLatin1String("Aktualisieren"))
            TerminplanAktualisieren();
        else if (knopf->Key() == QLatin1String("Hilfe"))
            V::HilfeAnzeigen();
    });
    platform::ui::AktionVerbinden(ui->mnuAktualisierenTerminplan, this, [this] { TerminplanAktualisieren(); });
    platform::ui::AktionVerbinden(ui->mnuAktualisierenSendeauftraege, this, [this] { SendeaufträgeAktualisieren(); });
    // Leaving the search mode here also lets the timer refresh the mail page again, which
    // SeiteAktualisieren skips while the flag is set.
    platform::ui::AktionVerbinden(ui->mnuAktualisierenEMail, this, [this] {
        mbEMailSuche = false;
        EMailListeAktualisieren();
    });
    platform::ui::AktionVerbinden(ui->mnuEinstellungSpeichern, this, [this](bool an) { m_einstellungSpeichern = an; });
    platform::ui::AktionVerbinden(ui->mnuBeenden, this, [this] {
        // The form gives up its job object before Unload, so it no longer holds it when
        // Form_QueryUnload ends the dialog.
        moAuftrag.reset();
        platform::ui::Unload(this);
    });
    platform::ui::AktionVerbinden(ui->mnuAnleitung, this, [] { V::HilfeAnzeigen(); });
    platform::ui::AktionVerbinden(ui->mnuInfo, this, [] { V::InfoAnzeigen(); });

    connect(ui->cmdReferenzNummern, &platform::ui::CommandButton::Click, this, [] {
        D::DialogAufrufen(QStringLiteral("Referenznummern"), 0, QString());
    });
    connect(ui->cmdAbgrenzzeitpunkte, &platform::ui::CommandButton::Click, this, [] {
        D::DialogAufrufen(QStringLiteral("Abgrenzzeitpunkte"), 0, QString());
    });
    connect(ui->cmdProduktionsaufnahme, &platform::ui::CommandButton::Click, this, [] {
        D::DialogAufrufen(QStringLiteral("Produktionsaufnahme"), 0, QString());
    });
    connect(ui->cmdWartungseintrag, &platform::ui::CommandButton::Click, this, [] {
        D::DialogAufrufen(QStringLiteral("Wartungseintrag"), 0, QStringLiteral("Termine Verwalten"));
    });
    connect(ui->cmdSchließen, &platform::ui::CommandButton::Click, this, [this] {
        try {
            // The settings are written through D::Sitzung, so this has to happen before Unload
            // leads to D::DialogAbschließen.
            platform::automation::letProperty(
                D::Sitzung, QStringLiteral("BenutzerEinstellung"), AppIni(), {Variant(QStringLiteral("Termine"))});
        } catch (const AutomationError& fehler) {
            // The settings are a convenience; the end goes on without them.
            framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("Benutzer-Einstellungen speichern"));
        }
        platform::ui::Unload(this);
    });
    verbindenTerminplan();
    verbindenAuftragsinfo();
    verbindenSendeaufträge();
    verbindenSendeauswahl();
    verbindenEMail();
    verbindenDaueraufträge();
}

// Only a session that cannot be opened ends the start. The later reads with their own catch report
// or log the error and leave a restrictive or empty value behind, so the form still comes up.
void frmDialog::Form_Load()
{
    V::HauptFormSetzen(this);
    platform::ui::Hilfe::setHilfeSeiteDialog(QStringLiteral("Dialoge\\Terminplan verwalten.htm"));
    const QString fehlerText
        = QStringLiteral("Der Dialog Terminanzeige konnte nicht gestartet werden. Bitte überprüfen "
                         "Sie die Konfiguration des Servers bzw. des Clients.");
    try {
        // A false result leaves the form without rights, listings or a running timer, and no
        // message is added here; an exception is reported below and ends the program.
        if (!programmbasis::DialogMitSitzungEröffnen(msDialogName(), fehlerText, *this))
            return;
    } catch (const AutomationError& f) {
        // Without a session nothing on these pages can work: the program ends after the message.
        Meldung(fehlerText + QStringLiteral("\r\nFehler: ") + f.description(), Knöpfe::Kritisch);
        D::DialogAbschließen();
        // exit() returns to its caller, so the return after it is needed to keep the rest of the
        // start from running without a session.
        QCoreApplication::exit(1);
        return;
    }
    ui->sstTermine->setTab(0);
    // A value that cannot be read comes back as an empty Variant, which the type checks below
    // treat as a right not granted.
    auto sitzungsWert = [](const char* name) {
        try {
            return platform::automation::getProperty(D::Sitzung, QString::fromUtf8(name));
        } catch (const AutomationError& fehler) {
            framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Sitzungswert lesen"));
            return Variant();
        }
    };
    // The configuration is asked first and the session only when it does not say KK. The
    // comparison ignores case, so "kk" is enough.
    mbKrankenkasse = D::KonfigWert(QStringLiteral("NutzerBereich")).toUpper() == QLatin1String("KK");
    if (!mbKrankenkasse) {
        const Variant bereich = sitzungsWert("NutzerBereich");
        mbKrankenkasse = bereich.isString() && bereich.asString().toUpper() == QLatin1String("KK");
    }
    // Only a real boolean true grants the right: a number, a text such as "True" or an empty value
    // leaves it denied.
    const Variant recht = sitzungsWert("BerechtigungTerminÄndern");
    m_darfÄndern = recht.isBoolean() && recht.asBoolean();
    const Variant anzeigen = sitzungsWert("BerechtigungTerminAnzeigen");
    m_darfAnzeigen = anzeigen.isBoolean() && anzeigen.asBoolean();
    const QString berechtigung = platform::automation::toText(sitzungsWert("BerechtigungMandant"));
    try {
        // When this throws, msMandantenIKs already holds the condition for no client, so the
        // listings loaded below show too little rather than too much.
        mandantenLesen();
    } catch (const AutomationError& f) {
        fehlerMelden(f.description());
    }
    EMailFilterZurücksetzen();
    ui->lstDateiinfo->Clear();
    try {
        moAuftrag = D::ServerObjektErzeugen(QStringLiteral("Auftrag"));
    } catch (const AutomationError& f) {
        fehlerMelden(f.description());
    }
    TerminplanAktualisieren();
    SendeaufträgeAktualisieren();
    mbEMailSuche = false;
    EMailListeAktualisieren();
    timerSchalten(true);
    // While the procedure selector is still empty this call only fills it and returns, without
    // reading a partner.
    verfahrenGewählt();
    // These three dialogs are offered only to a user permitted for all clients, and not at all in
    // the KK case.
    const bool alle = platform::automation::MandantenRechtLesen(berechtigung).alle;
    for (QWidget* knopf : {ui->cmdAbgrenzzeitpunkte, ui->cmdProduktionsaufnahme, ui->cmdReferenzNummern})
        knopf->setVisible(alle && !mbKrankenkasse);
    if (mbKrankenkasse)
        ui->sstTermine->setTabVisible(2, false);
    D::StartAbschließen();
    try {
        setAppIni(platform::automation::getProperty(
            D::Sitzung, QStringLiteral("BenutzerEinstellung"), {Variant(QStringLiteral("Termine"))}));
    } catch (const AutomationError& fehler) {
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Benutzer-Einstellungen laden"));
        setAppIni(Variant());
    }
    // Has to follow the visibility step above, which may have shown the three buttons: a missing
    // change right overrides the permission for all clients.
    if (!darfÄndern()) {
        for (const char* schlüssel : {"Hilfe", "Aktualisieren"})
            ui->ToolObjekt->Buttons(QString::fromUtf8(schlüssel))->setVisible(false);
        for (QWidget* knopf : std::initializer_list<QWidget*> {ui->cmdAuftragJetztAusführen,
                 ui->cmdAuftragLöschen,
                 ui->cmdAufträgeLöschen,
                 ui->cmdAlleDAV,
                 ui->cmdDAVAbgrenzen,
                 ui->cmdNeuEinplanen,
                 ui->cmdAuswahlNeuanlegen,
                 ui->cmdSendeAuftragLöschen,
                 ui->cmdAlleSendeAufträgeLöschen,
                 ui->cmdAuswahlLöschen,
                 ui->cmdAktualisierenEMail_3,
                 ui->cmdAktualisierenEMail_4,
                 ui->cmdAktualisierenEMail_5,
                 ui->cmdAktualisierenEMail_6})
            knopf->setEnabled(false);
        for (QWidget* knopf : {ui->cmdAbgrenzzeitpunkte, ui->cmdProduktionsaufnahme, ui->cmdReferenzNummern})
            knopf->setVisible(false);
    }
    D::LogoLeisteAnordnen();
    D::BeschäftigtAnzeigen(false);
    // Comes last so that the setTab(0) above cannot undo it. A page number at or beyond the tab
    // count is ignored: with 4 tabs, 3 is accepted and 4 is not.
    if (const std::optional<int> seite = TermineLogik::StartSeite(D::Befehlszeile);
        seite && *seite < ui->sstTermine->Tabs())
        ui->sstTermine->setTab(*seite);
}

// The timer stops first, so no further tick asks for a page once the dialog has ended. The cancel
// argument is left alone, so closing is not refused here.
void frmDialog::Form_QueryUnload(int&, int)
{
    timerSchalten(false);
    D::DialogAbschließen();
}

void frmDialog::mandantenLesen()
{
    // Until the clients are known the user sees none of them, also when reading them fails.
    msMandantenIKs = TermineLogik::MandantenBedingung({});
    const QString berechtigung = platform::automation::toText(
        platform::automation::getProperty(D::Sitzung, QStringLiteral("BerechtigungMandant")));
    const std::optional<QString> nummern = TermineLogik::MandantenNummern(berechtigung);
    // No value means every client, hence the empty condition. That differs from an empty text,
    // which means no client and falls through to MandantenBedingung with an empty list.
    if (!nummern) {
        msMandantenIKs.clear();
        return;
    }
    QStringList iks;
    // An empty permission permits no client: the lists stay empty instead of a refused condition.
    if (!nummern->isEmpty()) {
        // The client numbers belong to a different server class for each side, so mbKrankenkasse
        // must be set before this method runs. With "3,7" as numbers the condition below reads
        // WHERE Nummer IN (3,7).
        const ObjectRef partner = D::ServerObjektErzeugen(
            mbKrankenkasse ? QStringLiteral("Krankenkasse") : QStringLiteral("Krankenhaus"), Variant(true));
        const Variant antwort = platform::automation::callMethod(partner,
            QStringLiteral("RecordSetLesen"),
            {workstation::feldListe({"IK"}),
                Variant(QStringLiteral("WHERE Nummer IN (") + *nummern + QLatin1Char(')'))});
        // Records without an IK are passed over. If none has one, the list stays empty and the
        // condition again permits no client.
        for (const auto& zeile : workstation::satzZeilen(antwort))
            if (!zeile.empty() && !zeile[0].isNull())
                iks << platform::automation::toText(zeile[0]);
    }
    msMandantenIKs = TermineLogik::MandantenBedingung(iks);
}

// The first element is a placeholder; the flag from the menu entry is the second one.
Variant frmDialog::AppIni() const
{
    return Variant(SafeArray::of({Variant::missing(), Variant(m_einstellungSpeichern)}));
}

// Form_Load calls this with an empty value after a failed read too, so the menu entry is enabled
// either way.
void frmDialog::setAppIni(const Variant&)
{
    ui->mnuEinstellungSpeichern->setEnabled(true);
}

void frmDialog::SeiteAktualisieren(int seite)
{
    switch (seite) {
    case 0:
        TerminplanAktualisieren();
        break;
    case 1:
        SendeaufträgeAktualisieren();
        break;
    case 2:
        // A search result stays as it is: neither a tick nor a click on the tab queries the mails
        // again until the search mode is left.
        if (!mbEMailSuche)
            EMailListeAktualisieren();
        break;
    default:
        // The standing orders are loaded only when the user chooses a listing.
        break;
    }
}

void frmDialog::timerSchalten(bool an)
{
    ui->timAktualisieren->setEnabled(an);
}

void frmDialog::fehlerMelden(const QString& beschreibung)
{
    Meldung(QStringLiteral("Fehler: ") + beschreibung, Knöpfe::Ausrufezeichen);
}
