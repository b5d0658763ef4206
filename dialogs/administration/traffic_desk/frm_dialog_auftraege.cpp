// SPDX-License-Identifier: GPL-3.0-or-later
// The control centre: cut-off orders, send and fetch orders, starting standing orders, the
// partner information frames and the panel enlargement.
#include "ui_frm_dialog.h"

#include "dialogs/administration/dauerauftrag/dauerauftrag.h"
#include "dialogs/administration/traffic_desk/auftrag.h"
#include "dialogs/administration/traffic_desk/datei_suche.h"
#include "dialogs/administration/traffic_desk/frm_dialog.h"
#include "dialogs/administration/traffic_desk/frm_dialog_p.h"
#include "dialogs/administration/traffic_desk/server_lesen.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/sql_literale.h"
#include "framework/messagelist/nachrichten_partner.h"
#include "platform/automation/coerce.h"
#include "platform/ui/combo_box.h"

#include <QRegularExpression>

using namespace TrafficDesk;

namespace
{

const QString KeineBerechtigung = QStringLiteral("Sie haben keine Berechtigung, Aufträge einzuplanen!");

} // namespace

// Connects the order, info and enlarge buttons to their handlers. Call it once after the controls
// exist; a second run would make each click fire twice, which here can mean two orders.
void frmDialog::verbindenAufträge()
{
    using platform::ui::CommandButton;
    connect(ui->cmdKKGAbgrenzen, &CommandButton::Click, this, [this] { cmdKKGAbgrenzen_Click(); });
    connect(ui->cmdAlleKKGAbgrenzen, &CommandButton::Click, this, [this] { cmdAlleKKGAbgrenzen_Click(); });
    connect(ui->cmdKHGAbgrenzen, &CommandButton::Click, this, [this] { cmdKHGAbgrenzen_Click(); });
    connect(ui->cmdAlleAbgrenzen, &CommandButton::Click, this, [this] { cmdAlleAbgrenzen_Click(); });
    connect(ui->cmdDAVSenden, &CommandButton::Click, this, [this] { cmdDAVSenden_Click(); });
    connect(ui->cmdAlleDAVenSenden, &CommandButton::Click, this, [this] { cmdAlleDAVenSenden_Click(); });
    connect(ui->cmdDAVAbholen, &CommandButton::Click, this, [this] { cmdDAVAbholen_Click(); });
    connect(ui->cmdInfoKP, &CommandButton::Click, this, [this] { cmdInfoKP_Click(); });
    connect(ui->cmdInfoIP, &CommandButton::Click, this, [this] { cmdInfoIP_Click(); });
    // The position in this array is the index given to cmdKPInfoSchließen_Click, where 3 means
    // frmInfoIP and 0 to 2 mean frmInfoKP. The enlarge buttons below follow the same pattern.
    const CommandButton* schließen[]
        = {ui->cmdKPInfoSchließen_0, ui->cmdKPInfoSchließen_1, ui->cmdKPInfoSchließen_2, ui->cmdKPInfoSchließen_3};
    for (int i = 0; i < 4; ++i)
        connect(schließen[i], &CommandButton::Click, this, [this, i] { cmdKPInfoSchließen_Click(i); });
    connect(ui->sstInfoKP, &platform::ui::TabControl::Click, this, [this](int) { sstInfoKP_Click(); });
    const CommandButton* vergrößern[] = {ui->cmdVergrößern_0,
        ui->cmdVergrößern_1,
        ui->cmdVergrößern_2,
        ui->cmdVergrößern_3,
        ui->cmdVergrößern_4,
        ui->cmdVergrößern_5};
    for (int i = 0; i < 6; ++i)
        connect(vergrößern[i], &CommandButton::Click, this, [this, i] { cmdVergrößern_Click(i); });
}

// Tells whether test orders are wanted. The second half is true when both menus have the same
// state, so with neither checked the result is false || true. Together with echtJob() this makes
// no choice count as both kinds, and at least one of the two methods returns true in every state.
bool frmDialog::testJob() const
{
    return ui->mnuTestdaten->isChecked() || ui->mnuTestdaten->isChecked() == ui->mnuEchtdaten->isChecked();
}

bool frmDialog::echtJob() const
{
    return ui->mnuEchtdaten->isChecked() || ui->mnuTestdaten->isChecked() == ui->mnuEchtdaten->isChecked();
}

// Works out the sender stored in the fund cut-off jobs. It takes the sending group of the chosen
// client if the entry starts with nine digits and a group is found. Otherwise it falls back to the
// user with the prefix "BEN:", so the result is never empty.
QString frmDialog::AbgrenzungsAbsender()
{
    const QString ik = ui->cmbMandanten->Text().left(9);
    static const QRegularExpression neunZiffern(QStringLiteral("^\\d{9}$"));
    if (neunZiffern.match(ik).hasMatch()) {
        const QString gruppe = framework::messagelist::kalVORITesDialogNachrichten::SendendeGruppeIK(ik);
        if (!gruppe.isEmpty())
            return gruppe;
    }
    return QStringLiteral("BEN:") + sitzungsText("BenutzerKennung");
}

// Builds one or two jobs for a fund group, test before live. The positions are a contract: field 1
// is the kind, 2 the IK, 3 stays empty, 4 is the sender. KassenAbgrenzungEinplanen reads the IK
// back from field 2. With both menus checked, or neither, one IK yields two jobs.
std::vector<Variant> frmDialog::abgrenzJobs(const QString& ik, const QString& absender) const
{
    std::vector<Variant> jobs;
    if (testJob())
        jobs.push_back(Job({Variant(QStringLiteral("TEST")), Variant(ik), Variant(), Variant(absender)}));
    if (echtJob())
        jobs.push_back(Job({Variant(QStringLiteral("ECHT")), Variant(ik), Variant(), Variant(absender)}));
    return jobs;
}

void frmDialog::cmdKKGAbgrenzen_Click()
{
    const Variant* gruppe = kassengruppe();
    if (!gruppe || FeldAnzahl(*gruppe) == 0)
        return;
    const Verfahren* v = GewähltesVerfahren();
    KassenAbgrenzungEinplanen(abgrenzJobs(FeldText(*gruppe, 2), AbgrenzungsAbsender()),
        v ? QString::fromUtf8(v->kassenDienst) : QString(),
        true);
}

// Cuts off the fund groups of all DAVs. With live data alone it first tries the standing order; if
// that does not apply or does not start, it walks both combo boxes and collects the jobs for one
// order. The walk really moves the selection, so it ends on the last entries visited.
void frmDialog::cmdAlleKKGAbgrenzen_Click()
{
    const Verfahren* v = GewähltesVerfahren();
    if (!v)
        return;
    // The asterisk tests the first character, so an empty name skips the call, but the pointer
    // itself must not be null. The start comes last in the chain because it has an effect and may
    // run only once the other conditions hold.
    if (ui->mnuEchtdaten->isChecked() && !ui->mnuTestdaten->isChecked() && *v->alleKassenAuftrag
        && DauerauftragJetztStarten(QString::fromUtf8(v->alleKassenAuftrag)))
        return;
    const QString absender = AbgrenzungsAbsender();
    std::vector<Variant> jobs;
    for (int d = 0; d < ui->cmbDAV->ListCount() && !DAVListe.empty(); ++d) {
        ui->cmbDAV->setListIndex(d);
        // Fund groups are held per DAV. If there is no entry for position d yet, the handler is
        // called directly, provided the selection really moved to d.
        if (ui->cmbDAV->ListIndex() == d && (size_t(d) >= KassengruppenJeDAV.size() || !KassengruppenJeDAV[size_t(d)]))
            cmbDAV_Click();
        for (int k = 0; k < ui->cmbKKG->ListCount(); ++k) {
            ui->cmbKKG->setListIndex(k);
            if (const Variant* gruppe = kassengruppe(); gruppe && FeldAnzahl(*gruppe) > 0)
                for (Variant& job : abgrenzJobs(FeldText(*gruppe, 2), absender))
                    jobs.push_back(std::move(job));
        }
    }
    // melden is false because one general message follows. Refusals for a missing right or service
    // still appear, as they do not depend on melden.
    KassenAbgrenzungEinplanen(jobs, QString::fromUtf8(v->kassenDienst), false);
    Meldung(QStringLiteral("Das Abgrenzen aller ")
        + (Krankenkasse ? QStringLiteral("Krankenhausgruppen") : QStringLiteral("aktiven Krankenkassengruppen"))
        + QStringLiteral(" wurde eingeplant."));
}

// Common last step of the fund cut-offs: it checks the right, then the service, filters the jobs
// by the active-or-all menus and writes what is left as one order. An empty list never becomes an
// order, and auftrag then stays 0.
void frmDialog::KassenAbgrenzungEinplanen(const std::vector<Variant>& jobs, const QString& kennung, bool melden)
{
    // Writing orders takes the scheduling right, whatever the buttons show.
    if (!darfPlanen()) {
        Meldung(KeineBerechtigung, Knöpfe::Ausrufezeichen);
        return;
    }
    if (kennung.isEmpty()) {
        Meldung(QStringLiteral("Für das gewählte Verfahren gibt es keinen Dienst zum Abgrenzen der Kostenträger. Es "
                               "wurde kein Auftrag eingeplant!"),
            Knöpfe::Ausrufezeichen);
        return;
    }
    const qint32 service = ServiceNummer(kennung);
    std::vector<Variant> behalten;
    // The active menu keeps only funds with a standing order for this service, found by going from
    // IK to partner number to standing order. That needs a known service number: with service 0
    // this branch is skipped, and jobs are kept only if the menu for all groups is checked.
    if (ui->mnuAktiveKKGen->isChecked() && service > 0) {
        for (const Variant& job : jobs) {
            const QString ik = FeldText(job, 2);
            const Variant partner = FeldLesen(QStringLiteral("KommunikationsPartner"),
                QStringLiteral("Nummer"),
                QStringLiteral("WHERE IK = ") + D::SQLText(ik));
            const qint32 nr = partner.isEmpty() || partner.isNull() ? 0 : platform::automation::toLong(partner);
            const Variant da = FeldLesen(QStringLiteral("Dauerauftrag"),
                QStringLiteral("Nummer"),
                QStringLiteral("WHERE Service = ") + D::SQLZahl(service) + QStringLiteral(" AND ObjektNr = ")
                    + D::SQLZahl(nr));
            if (!da.isEmpty() && !da.isNull() && platform::automation::toLong(da) > 0)
                behalten.push_back(job);
        }
    } else if (ui->mnuAlleKKGen->isChecked())
        behalten = jobs;
    qint32 auftrag = 0;
    if (!behalten.empty())
        auftrag = AuftragSchreiben(kennung, JobListe(behalten), 4, 6000);
    if (!melden)
        return;
    // An order number above 0 implies at least one kept job, which front() needs. Naming only the
    // first IK fits the single-fund caller, whose jobs share one IK.
    if (auftrag > 0)
        Meldung(QStringLiteral("Der Auftrag zum Abgrenzen für die Krankenkasse ") + FeldText(behalten.front(), 2)
            + QStringLiteral(" wurde eingeplant."));
    else if (behalten.empty())
        Meldung(QStringLiteral("Es konnten keine aktiven Aufträge zum Abgrenzen ermittelt werden!"), Knöpfe::Kritisch);
}

// Cuts off the selected hospital group. Unlike the fund path, test and live become separate
// orders, so with both menus checked, or neither, the helper is called twice.
void frmDialog::cmdKHGAbgrenzen_Click()
{
    const int rz = ui->cmbRZ->ListIndex();
    const int g = ui->cmbKHG->ListIndex();
    // Combo positions serve as indexes into HausgruppenJeRZ and the list inside it, so each level
    // is checked first, including whether a list is present for this data centre.
    if (ui->cmbKHG->ListCount() == 0 || rz < 0 || g < 0 || size_t(rz) >= HausgruppenJeRZ.size()
        || !HausgruppenJeRZ[size_t(rz)] || size_t(g) >= HausgruppenJeRZ[size_t(rz)]->size())
        return;
    const QString ik = FeldText((*HausgruppenJeRZ[size_t(rz)])[size_t(g)], 2);
    const Verfahren* v = GewähltesVerfahren();
    const QString dienst = v ? QString::fromUtf8(v->hausDienst) : QString();
    if (testJob())
        HausgruppeAbgrenzungEinplanen(ik, true, dienst, true);
    if (echtJob())
        HausgruppeAbgrenzungEinplanen(ik, false, dienst, true);
}

void frmDialog::cmdAlleAbgrenzen_Click()
{
    const Verfahren* v = GewähltesVerfahren();
    const QString dienst = v ? QString::fromUtf8(v->hausDienst) : QString();
    for (int r = 0; r < ui->cmbRZ->ListCount(); ++r) {
        ui->cmbRZ->setListIndex(r);
        // The handler is called directly when no list is stored for this centre. The test after it
        // is still needed, because a list that remains missing must not be dereferenced.
        if (size_t(r) < HausgruppenJeRZ.size() && !HausgruppenJeRZ[size_t(r)])
            cmbRZ_Click();
        if (size_t(r) >= HausgruppenJeRZ.size() || !HausgruppenJeRZ[size_t(r)])
            continue;
        for (int g = 0; g < ui->cmbKHG->ListCount() && size_t(g) < HausgruppenJeRZ[size_t(r)]->size(); ++g) {
            ui->cmbKHG->setListIndex(g);
            const QString ik = FeldText((*HausgruppenJeRZ[size_t(r)])[size_t(g)], 2);
            if (testJob())
                HausgruppeAbgrenzungEinplanen(ik, true, dienst, false);
            if (echtJob())
                HausgruppeAbgrenzungEinplanen(ik, false, dienst, false);
        }
    }
    Meldung(QStringLiteral("Der Auftrag zum Abgrenzen für alle Krankenhausgruppen wurde eingeplant!"));
}

// Writes one order with a single job. With melden false it also keeps quiet about a missing right
// or service, whereas KassenAbgrenzungEinplanen reports those two in any case.
void frmDialog::HausgruppeAbgrenzungEinplanen(const QString& ik, bool test, const QString& kennung, bool melden)
{
    if (!darfPlanen()) {
        if (melden)
            Meldung(KeineBerechtigung, Knöpfe::Ausrufezeichen);
        return;
    }
    if (kennung.isEmpty()) {
        if (melden)
            Meldung(QStringLiteral("Für das gewählte Verfahren gibt es keinen Dienst zum Abgrenzen der "
                                   "Krankenhausgruppen. Es wurde kein Auftrag eingeplant!"),
                Knöpfe::Ausrufezeichen);
        return;
    }
    // A live job has an empty first field here, while the fund jobs say "ECHT". Do not align the
    // two without knowing what the receiving service expects.
    const Variant job = Job({Variant(test ? QStringLiteral("TEST") : QString()), Variant(ik)});
    if (AuftragSchreiben(kennung, JobListe({job}), 4, 600, true) > 0 && melden)
        Meldung(QStringLiteral("Der Auftrag zum Abgrenzen für die Krankenhausgruppe ") + ik
            + QStringLiteral(" wird eingeplant!"));
}

// Writes one send order for the given jobs. A missing right or an empty list ends it silently, so
// a caller with its own success message has to check darfPlanen() first. Field 1 must be the DAV
// identifier, because the message quotes it.
void frmDialog::DAVVersandEinplanen(const std::vector<Variant>& jobs, bool melden)
{
    if (!darfPlanen() || jobs.empty())
        return;
    if (AuftragSchreiben(QStringLiteral("KP_NACHRICHTENDATEI_SENDEN"), JobListe(jobs), 2, 600) > 0 && melden)
        Meldung(QStringLiteral("Der Auftrag zum Senden an die DAV ") + FeldText(jobs.front(), 1)
            + QStringLiteral(" wird eingeplant!"));
}

// Returns true on refusal as well, so that cmdAlleKKGAbgrenzen_Click stops there instead of going
// on to single jobs and a second refusal. A true result therefore does not prove that anything was
// started.
bool frmDialog::DauerauftragJetztStarten(const QString& kennung)
{
    // Starting a standing order schedules work: the same right as writing an order.
    if (!darfPlanen()) {
        Meldung(KeineBerechtigung, Knöpfe::Ausrufezeichen);
        return true;
    }
    // The qualifier is essential: without it the method would call itself without end.
    return Dauerauftrag::DauerauftragJetztStarten(kennung);
}

void frmDialog::cmdDAVSenden_Click()
{
    const int d = ui->cmbDAV->ListIndex();
    if (d < 0 || size_t(d) >= DAVListe.size())
        return;
    // Only value 1 of the check box leaves this field empty; any other state writes
    // "NichtAbholen".
    const QString abholen = ui->chkAktivesAbholen->Value() == 1 ? QString() : QStringLiteral("NichtAbholen");
    DAVVersandEinplanen({Job({Variant(FeldText(DAVListe[size_t(d)], 2)), Variant(abholen)}, Variant(0))}, true);
}

// Sends to all DAVs in one of two ways. Without active fetching a single standing order is
// started; with it, one order is written that holds a job per DAV.
void frmDialog::cmdAlleDAVenSenden_Click()
{
    if (DAVListe.empty())
        return;
    if (ui->chkAktivesAbholen->Value() != 1) {
        DauerauftragJetztStarten(QStringLiteral("KP_ALLE_NACHRICHTENDATEI_SENDEN"));
        return;
    }
    std::vector<Variant> jobs;
    for (const Variant& z : DAVListe)
        jobs.push_back(Job({Variant(FeldText(z, 2)), Variant(QString())}, Variant(0)));
    // DAVVersandEinplanen returns silently without the right, so this check keeps the success
    // message from appearing when nothing was written.
    if (!darfPlanen())
        return;
    DAVVersandEinplanen(jobs, false);
    Meldung(QStringLiteral("Der Auftrag zum Senden aller DAVen wurde eingeplant."));
}

// Orders a fetch by RequestID. The number is trimmed and written back first, so " 4711 " is shown
// and checked as "4711". Each failed check shows its own message and writes nothing.
void frmDialog::cmdDAVAbholen_Click()
{
    const int d = ui->cmbDAV->ListIndex();
    if (d < 0 || size_t(d) >= DAVListe.size())
        return;
    const QString nummer = ui->txtDAVAbholen->Text().trimmed();
    ui->txtDAVAbholen->setText(nummer);
    if (nummer.isEmpty()) {
        Meldung(QStringLiteral("RequestID unzulässig leer!"));
        return;
    }
    if (!IstGanzeZahl(nummer)) {
        Meldung(QStringLiteral("RequestID muss nummerisch sein!"));
        return;
    }
    const QString kennung = FeldText(DAVListe[size_t(d)], 2);
    if (kennung != QLatin1String("110999007")) {
        Meldung(QStringLiteral("RequestID abholen nur zulässing für die DSRV (Kommunikation:eXTra)!"));
        return;
    }
    // This uses the same service as sending, with three extra fields: 3 is the key from
    // cmbRZAbholen, 4 the RequestID, 5 the test flag. The flag follows the test menu alone, so
    // with both menus checked it is true.
    DAVVersandEinplanen({Job({Variant(kennung),
                                 Variant(QString()),
                                 Variant(D::ComboSchlüsselLesen(ui->cmbRZAbholen)),
                                 Variant(nummer),
                                 Variant(ui->mnuTestdaten->isChecked())},
                            Variant(0))},
        true);
}

void frmDialog::dateienFrameZeigen(bool zeigen)
{
    ui->frmDateiAnzeige->setVisible(zeigen);
    ui->sstDateiInfo->setVisible(zeigen);
}

// Toggles the info frame over the place of the file list. The widget's own visibility is the
// state; caption, file frames and focus follow it. If tab 2 is open, the send orders are read
// again.
void frmDialog::cmdInfoKP_Click()
{
    ui->frmInfoKP->move(ui->frmDateiAnzeige->pos());
    ui->frmInfoKP->setVisible(!ui->frmInfoKP->isVisible());
    if (ui->frmInfoKP->isVisible()) {
        ui->frmInfoKP->raise();
        dateienFrameZeigen(false);
        ui->cmdInfoKP->setCaption(QStringLiteral("<<"));
        if (ui->sstInfoKP->Tab() == 2)
            cmdSendeAufträge_Click();
        ui->sstInfoKP->setFocus();
    } else {
        dateienFrameZeigen(true);
        ui->cmdInfoKP->setCaption(QStringLiteral(">>"));
        ui->sstDateiInfo->setFocus();
    }
}

void frmDialog::cmdInfoIP_Click()
{
    ui->frmInfoIP->move(ui->frmDateiAnzeige->pos());
    ui->frmInfoIP->setVisible(!ui->frmInfoIP->isVisible());
    if (ui->frmInfoIP->isVisible()) {
        ui->frmInfoIP->raise();
        dateienFrameZeigen(false);
        ui->cmdInfoIP->setCaption(QStringLiteral("<<"));
        ui->cmdKPInfoSchließen_3->setFocus();
    } else {
        dateienFrameZeigen(true);
        ui->cmdInfoIP->setCaption(QStringLiteral(">>"));
        ui->sstDateiInfo->setFocus();
    }
}

// Closing is the same toggle again, so it relies on the frame being visible when its button is
// pressed.
void frmDialog::cmdKPInfoSchließen_Click(int index)
{
    if (index == 3)
        cmdInfoIP_Click();
    else
        cmdInfoKP_Click();
}

// Loads a tab's data when the user turns to it: 1 the reference numbers, 2 the send orders. With
// EreignisseAktiv off nothing is loaded.
void frmDialog::sstInfoKP_Click()
{
    if (!EreignisseAktiv)
        return;
    if (ui->sstInfoKP->Tab() == 1)
        cmdReferenznummernAnzeigen_Click();
    else if (ui->sstInfoKP->Tab() == 2)
        cmdSendeAufträge_Click();
}

// Enlarges or shrinks one panel. The button caption is the state: "+" means this click enlarges,
// and beschriftung flips it afterwards. index must be 0 to 5, because it is used on the array
// before the switch is reached. Sizes are in twips, hence the conversion of the window width.
void frmDialog::cmdVergrößern_Click(int index)
{
    platform::ui::CommandButton* knöpfe[] = {ui->cmdVergrößern_0,
        ui->cmdVergrößern_1,
        ui->cmdVergrößern_2,
        ui->cmdVergrößern_3,
        ui->cmdVergrößern_4,
        ui->cmdVergrößern_5};
    platform::ui::CommandButton* knopf = knöpfe[index];
    const bool vergrößern = knopf->Caption() == QLatin1String("+");
    const int w = platform::ui::pixelsToTwipsX(ui->centralwidget->width());
    const int l = ui->frmDateiAnzeige->Left();
    const auto beschriftung = [vergrößern](platform::ui::CommandButton* k) {
        k->setCaption(vergrößern ? QStringLiteral("-") : QStringLiteral("+"));
    };
    switch (index) {
    // Enlarging hides the details and uses the room to the right edge. With w = 20000 and l = 100
    // the frame gets 19900 and the grid 19700; shrunk, 10000 and 9800. The buttons are then placed
    // from right to left, each measured from the one before.
    case 0: {
        ui->sstDateiInfo->setVisible(!vergrößern);
        ui->frmDateiAnzeige->setWidth(vergrößern ? w - l : w / 2);
        const int breite = ui->frmDateiAnzeige->Width() - 2 * l;
        ui->grdDateien->setWidth(breite);
        ui->cmdAlleDateienVersenden->setLeft(breite - ui->cmdAlleDateienVersenden->Width());
        ui->cmdVersenden->setLeft(ui->cmdAlleDateienVersenden->Left() - ui->cmdVersenden->Width() - 2 * l);
        ui->cmdDateiÖffnen->setLeft(ui->cmdVersenden->Left() - ui->cmdDateiÖffnen->Width() - 2 * l);
        beschriftung(knopf);
        break;
    }
    // All three buttons resize the same detail panel, which is why their captions are set together
    // at the end.
    case 1:
    case 3:
    case 4: {
        ui->frmDateiAnzeige->setVisible(!vergrößern);
        if (vergrößern) {
            ui->sstDateiInfo->setLeft(l);
            ui->sstDateiInfo->setWidth(w - 2 * l);
        } else {
            // Half the window with an offset of 100: w = 20000 gives a width of 9900 starting at
            // 10100, so the right edge is 20000.
            ui->sstDateiInfo->setWidth(w / 2 - 100);
            ui->sstDateiInfo->setLeft(w / 2 + 100);
        }
        const int s = ui->sstDateiInfo->Width();
        ui->cmdVergrößern_1->setLeft(s - ui->cmdVergrößern_1->Width() - l);
        // The four lights stay at the right edge beside the preview.
        constexpr int Lichter = 1200;
        // Ends the preview just before the lights. With s = 9900 and l = 100 its right edge is
        // 8600, and the lights start at 8700.
        ui->txtDateiVorschau->setWidth(s - ui->txtDateiVorschau->Left() - 2 * l - Lichter + 100);
        for (QWidget* w2 : {static_cast<QWidget*>(ui->lblEinlesen),
                 static_cast<QWidget*>(ui->lblPrüfen),
                 static_cast<QWidget*>(ui->lblVersendenAmpel),
                 static_cast<QWidget*>(ui->lblStatusAmpel),
                 static_cast<QWidget*>(ui->shpVerarbeitung_0),
                 static_cast<QWidget*>(ui->shpVerarbeitung_1),
                 static_cast<QWidget*>(ui->shpVerarbeitung_2),
                 static_cast<QWidget*>(ui->shpVerarbeitung_3)})
            platform::ui::setLeft(w2, s - Lichter);
        for (platform::ui::CommandButton* k : {ui->cmdVergrößern_3, ui->cmdVergrößern_4})
            k->setLeft(s - k->Width() - l);
        // This button must be placed before cmdNachrichtenÖffnen, which takes its position from
        // it.
        ui->cmdÜbersichtaktualisieren->setLeft(
            s - 2 * l - ui->cmdÜbersichtaktualisieren->Width() - ui->cmdVergrößern_1->Width());
        ui->cmdNachrichtenÖffnen->setLeft(
            ui->cmdÜbersichtaktualisieren->Left() - ui->cmdNachrichtenÖffnen->Width() - l);
        ui->grdNachrichten_0->setWidth(s - ui->grdNachrichten_0->Left() - 2 * l - ui->scrNachrichten->Width());
        ui->scrNachrichten->setLeft(ui->grdNachrichten_0->Left() + ui->grdNachrichten_0->Width());
        ui->lstProtokoll->setWidth(s - ui->lstProtokoll->Left() - 2 * l);
        ui->cmdProtokollAktualisieren->setLeft(
            s - ui->cmdVergrößern_4->Width() - ui->cmdProtokollAktualisieren->Width() - 2 * l);
        for (platform::ui::CommandButton* k : {ui->cmdVergrößern_1, ui->cmdVergrößern_3, ui->cmdVergrößern_4})
            beschriftung(k);
        break;
    }
    case 2:
        if (vergrößern) {
            ui->frmInfoKP->setLeft(0);
            ui->frmInfoKP->setWidth(ui->SSTab1->Width());
            ui->sstInfoKP->setWidth(ui->frmInfoKP->Width() - 100);
            for (QWidget* w2 : {static_cast<QWidget*>(ui->txtVorschauDAV),
                     static_cast<QWidget*>(ui->txtVorschauKKG),
                     static_cast<QWidget*>(ui->grdReferenzNummern),
                     static_cast<QWidget*>(ui->grdSendeAufträge)})
                platform::ui::setWidth(w2, ui->frmInfoKP->Width() - 2 * knopf->Width());
        } else {
            // Shrinking restores the measures kept under 21 to 27 in exactly this pairing, so they
            // must be stored before the first enlargement.
            ui->frmInfoKP->setLeft(Ausgangsmaße.value(21));
            ui->frmInfoKP->setWidth(Ausgangsmaße.value(22));
            ui->sstInfoKP->setWidth(Ausgangsmaße.value(23));
            ui->txtVorschauDAV->setWidth(Ausgangsmaße.value(24));
            ui->txtVorschauKKG->setWidth(Ausgangsmaße.value(25));
            ui->grdReferenzNummern->setWidth(Ausgangsmaße.value(26));
            ui->grdSendeAufträge->setWidth(Ausgangsmaße.value(27));
        }
        knopf->setLeft(ui->frmInfoKP->Width() - knopf->Width() - 90);
        beschriftung(knopf);
        break;
    // This button shows or hides the RequestID frame at a fixed place and resizes nothing. Opening
    // it loads the data centres while RechenzentrenGeladen is false.
    case 5:
        ui->frmDAVAbholen->setVisible(vergrößern);
        if (vergrößern) {
            ui->frmDAVAbholen->setTop(1860);
            ui->frmDAVAbholen->setLeft(120);
            ui->frmDAVAbholen->raise();
            if (!RechenzentrenGeladen)
                RechenzentrenLaden();
        }
        beschriftung(knopf);
        break;
    default:
        break;
    }
}
