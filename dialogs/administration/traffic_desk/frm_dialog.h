// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/administration/traffic_desk/verfahren_tabelle.h"
#include "framework/dialog/haupt_form.h"
#include "platform/automation/variant.h"
#include "platform/ui/form.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QVector>

#include <memory>
#include <optional>
#include <vector>

namespace Ui
{
class frmDialog;
}
namespace platform::ui
{
class ComboBox;
class Label;
class Shape;
class Image;
} // namespace platform::ui
class QAction;

/// The control centre "Leitstand im Tessaro Server" (program traffic_desk): the file traffic with acceptance offices,
/// insurer groups, data centres and hospital groups of one procedure, direction and kind of data;
/// the orders that cut messages off into files, send and fetch them; the file search, the files
/// with their details, messages and log; file reference numbers, send jobs and resending.
///
/// The form is driven by the framework through the main-form contract; of the framework's object
/// editing it uses nothing. It never cuts off, sends or fetches itself: it writes orders for the
/// server's services or starts their standing orders.
class frmDialog final : public platform::ui::Form, public framework::dialog::HauptForm
{
    Q_OBJECT

public:
    /// A list of rows as read with `RecordSetLesen`: each row an array of the fields from 1.
    using Zeilen = std::vector<platform::automation::Variant>;

    explicit frmDialog(QWidget* parent = nullptr);
    ~frmDialog() override;

    // The main-form contract.
    QWidget* fenster() override { return this; }
    QString msObjekt() const override { return QStringLiteral("Krankenkassengruppe"); }
    QString msDialogName() const override { return QStringLiteral("Leitstand"); }
    void ObjektDialogStarten() override;
    void ListeAuswählbarerObjekteÖffnen(const QString& sVorgabe) override;
    void ObjektInitialisieren() override;
    bool ObjektLöschenMeldung() override { return false; }
    bool ObjektNichtSpeichernMeldung() override { return false; }
    void KeinObjektMeldung() override { }
    void ObjektÖffnen() override { }
    void ObjektSchließen() override { }
    bool ObjektLöschen() override { return true; }
    void ObjektLesen() override { }
    void ObjektSchreiben(bool) override { }
    bool ObjektPrüfen() override { return true; }
    platform::automation::Variant AppIni() const override;
    void setAppIni(const platform::automation::Variant& wert) override;

    // Procedure, direction and kind of data.
    /// Runs the menu handler of a procedure (by its row in the procedure table).
    void VerfahrenMenü(const TrafficDesk::Verfahren& v);
    void VerfahrenZurücksetzen();
    void VerfahrenWählen(const QString& name);
    void ZeitraumVorbelegen(int tage);
    void lblGestzesVorlage_MouseDown(int knopf);
    void lstGV_Click();
    void lblRichtung_MouseDown(int knopf);
    void lblTestNachrichten_MouseDown(int knopf);
    void SSTab1_Click();
    /// The procedure whose menu entry is checked, null for none.
    const TrafficDesk::Verfahren* GewähltesVerfahren() const;

    // Partners.
    void DAVListeLaden();
    void cmbDAV_Click();
    void cmbKKG_Click();
    void chkAbgrenzenAktiv_Click();
    bool ComboSuchen(platform::ui::ComboBox* combo, const QString& text);
    void ComboTaste(platform::ui::ComboBox* combo, int taste);
    void MandantenLaden(const QString& berechtigung);
    void cmbMandanten_Click();
    void cmbRZ_Click();
    void cmbKHG_Click();
    void HausgruppenLaden();
    void KassengruppenLaden(bool intern);
    void RechenzentrenLaden();
    QString DAVSpalte() const;
    QString AbgrenzDauerauftragKennung() const;
    void AufrufenKnopf(const QString& kombo);

    // Orders.
    QString AbgrenzungsAbsender();
    void cmdKKGAbgrenzen_Click();
    void cmdAlleKKGAbgrenzen_Click();
    void cmdKHGAbgrenzen_Click();
    void cmdAlleAbgrenzen_Click();
    void KassenAbgrenzungEinplanen(
        const std::vector<platform::automation::Variant>& jobs, const QString& kennung, bool melden);
    void HausgruppeAbgrenzungEinplanen(const QString& ik, bool test, const QString& kennung, bool melden);
    void DAVVersandEinplanen(const std::vector<platform::automation::Variant>& jobs, bool melden = true);
    bool DauerauftragJetztStarten(const QString& kennung);
    void cmdDAVSenden_Click();
    void cmdAlleDAVenSenden_Click();
    void cmdDAVAbholen_Click();

    // Information frames and panels.
    void cmdInfoKP_Click();
    void cmdInfoIP_Click();
    void cmdKPInfoSchließen_Click(int index);
    void sstInfoKP_Click();
    void cmdVergrößern_Click(int index);

    // Files.
    QString PartnerIK(const QString& art);
    void cmdDateienSuchen_Click();
    void grdDateien_Click();
    void grdDateien_DblClick();
    void sstDateiInfo_Click();
    void DateiProtokollLaden();
    void mnuDateinummern_Click();
    void imgNotizDatei_MouseMove(bool vorhanden);
    void DateiNachrichtenLaden();
    void cmdÜbersichtaktualisieren_Click();
    void NachrichtenSeiteKennzeichnen(int erste);
    void scrNachrichten_Change();
    void grdNachrichten_MouseDown(int knopf);
    void cmdReferenznummernAnzeigen_Click();
    void grdReferenzNummern_Click();
    void txtRefNrÜbernehmen_Change();
    void cmdRefNrÜbernehmen_Click();
    void cmdSendeAufträge_Click();
    void SendeAufträgeLaden();
    void cmdVersenden_Click();
    void cmdAlleDateienVersenden_Click();
    void cmdMehrereDateienVersenden_Click();
    void cmdNeueRefNr_Click();
    void cmdMultiDateiInfo_Click();
    void cmdMehrereDateienAbbrechen_Click();
    void cmdSendeProtokoll_Click();

    std::unique_ptr<Ui::frmDialog> ui;

    // Form state.
    bool DAVListeGeladen = false;
    bool RechenzentrenGeladen = false;
    bool EreignisseAktiv = false;
    bool Krankenkasse = false; ///< an insurer installation (user area "KK")
    Zeilen DAVListe;
    std::vector<std::optional<Zeilen>> KassengruppenJeDAV;
    Zeilen RechenzentrenListe;
    std::vector<std::optional<Zeilen>> HausgruppenJeRZ;
    QList<std::pair<qint32, qint32>> VersandeinheitsTypenInhaus; ///< (procedure, type)
    QList<std::pair<qint32, qint32>> VersandeinheitsTypenPartner;
    QStringList DAVSchlüsselJeVerfahren;
    QVector<qint32> Gesetzesvorlagen;
    QVector<const TrafficDesk::Verfahren*> VerfahrenJeIndex;
    int GesetzesvorlageIndex = 0;
    qint32 StandardGesetzesvorlage = 0;
    QString ZählerFeld;
    QString MandantIK;
    QString MandantBedingung;
    QHash<QString, platform::automation::Variant> DAVDetails;
    QHash<int, QStringList> DAVListenJeVerfahren;
    QHash<QString, platform::automation::Variant> KassengruppenDetails;
    QSet<QString> DAVZuordnungen;
    QList<qint32> Vorsysteme;
    QVector<qint32> DateiZeilen; ///< the note text number of each grid row (index = row)
    int LetzteDateiZeile = 0;
    bool NachrichtenAktuell = false;
    QList<qint32> NachrichtenDerDatei; ///< the bound message numbers of the shown file
    platform::automation::Variant NachrichtenZeilen; ///< the shared list's row records (from 1)
    platform::automation::Variant NachrichtenNotizen; ///< per row [_, status, note, system note]
    int NachrichtenJeSeite = 9;
    QVector<int> Ausgangsmaße;
    QString EigentümerBedingung;
    QHash<QString, QString> Suchtexte; ///< per partner combo the last text searched
    int ListeGVZeilenhöhe = 0;
    /// The message list's client map as the control centre rebuilds it: hospital number to IK.
    QHash<QString, QString> Mandantenkarte;
    bool MandantenAlle = false;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void verbinden();
    void verbindenSuche();
    void verbindenDateien();
    void verbindenAufträge();
    QAction* verfahrensAktion(const TrafficDesk::Verfahren& v) const;
    void richtungSetzen();
    void datenartSetzen();
    void davZeigen();
    bool darfPlanen() const;
    /// Send jobs belong to the schedule: reading them takes the right to see it.
    bool darfTermineSehen() const;
    bool darfNachrichtÄndern() const;
    QString sitzungsText(const char* name) const;
    std::vector<platform::automation::Variant> abgrenzJobs(const QString& ik, const QString& absender) const;
    bool testJob() const;
    bool echtJob() const;
    const platform::automation::Variant* kassengruppe() const;
    int dateiSpalte() const; ///< the column of the file number (Cols - 2)
    void markierungenErzeugen();
    void ausgangsmaßeMerken();
    void dateienGridEinrichten();
    /// The files grid before the rows of a search: the headers name the columns the rows fill.
    void dateienGridFürTreffer();
    void nachrichtenGridEinrichten();
    void dateienFrameZeigen(bool zeigen);

    struct Markierung
    {
        platform::ui::Label* richtung = nullptr;
        platform::ui::Shape* status = nullptr;
        platform::ui::Image* notizVorhanden = nullptr;
        platform::ui::Image* notizNichtVorhanden = nullptr;
    };
    std::vector<Markierung> m_markierungen;
};
