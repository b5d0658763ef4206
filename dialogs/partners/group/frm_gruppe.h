// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/partners/group/gruppe_kataloge.h"
#include "dialogs/partners/group/gruppe_regeln.h"
#include "dialogs/partners/group/gruppen_modul.h"
#include "dialogs/partners/nachrichtenfilter/nachrichtenfilter_dialog.h"
#include "dialogs/partners/produktionsaufnahme_fenster/produktionsaufnahme_fenster.h"
#include "framework/dialog/haupt_form.h"
#include "platform/automation/variant.h"
#include "platform/ui/form.h"

#include <QStringList>

#include <array>
#include <map>
#include <memory>
#include <vector>

namespace Ui
{
class frmGruppe;
}
namespace platform::ui
{
class CheckBox;
class ComboBox;
class Grid;
} // namespace platform::ui
namespace partnerform
{
class Historie;
}
class QTabWidget;
namespace platform::ui
{
class TextBox;
}
class AbgrenzenTab;
class DateiGruppenTab;
class DateiReferenzTab;
class KHGesellschaftTab;

/// The partner group main form: a group record of the server class "KrankenhausGruppe" with its
/// in-house partner record and its transfer-partner record. The group hooks run the group
/// record first, then the in-house partner, then the transfer partner; which partner records an
/// installation keeps is decided once at start (`flags`).
class frmGruppe : public platform::ui::Form,
                  public framework::dialog::HauptForm,
                  public dialogs::partners::NachrichtenFilterHost,
                  public dialogs::partners::ProduktionsaufnahmeHost
{
    Q_OBJECT

public:
    using Variant = platform::automation::Variant;

    explicit frmGruppe(
        const kalVORITesGruppe::GruppenArt& art = kalVORITesGruppe::Rehaklinikgruppe(), QWidget* parent = nullptr);
    ~frmGruppe() override;

    QWidget* fenster() override { return this; }
    QString msObjekt() const override { return m_art.name; }
    QString msDialogName() const override { return m_art.name + QStringLiteral("npflege"); }
    void ObjektDialogStarten() override;
    QString ObjektVorgabeUnsichtbar() override;
    void ListeAuswählbarerObjekteÖffnen(const QString& sVorgabe) override;
    bool ObjektLöschenMeldung() override;
    bool ObjektNichtSpeichernMeldung() override;
    void KeinObjektMeldung() override;
    void ObjektInitialisieren() override;
    void ObjektÖffnen() override;
    void ObjektSchließen() override;
    bool ObjektLöschen() override;
    void ObjektLesen() override;
    void ObjektSchreiben(bool anlegen) override;
    bool ObjektPrüfen() override;
    Variant AppIni() const override;
    void setAppIni(const Variant& wert) override;

    // The per-procedure intake windows of the twelve buttons in "Kostenträgereinstellungen".
    // The group-kind module that keeps an intake table (the insurer groups) fills and saves
    // `ProduktionsaufnahmeTabelle`; the windows edit it in place.
    platform::automation::SafeArray& ProduktionsaufnahmeTabelle() override { return m_aufnahmeTabelle; }
    bool EinrichtungslisteLädt() const override { return m_einrichtungenLaden; }
    qint32 GesetzesVorlageNummer(const QString& gesetz) override;
    QWidget* Hauptfenster() override { return this; }
    /// Shows the intake window of a button (its form name, "frm3011" …), not modal.
    void AufnahmefensterZeigen(const QString& name);
    /// The area filter of the send or receive list: rows whose area text lacks a chosen
    /// procedure, kind (send list only), message kind or pre-system shrink to a sliver, and the
    /// list scrolls to the first matching row.
    void BereichAuswahl(platform::ui::Grid* grid);

    qint32 mnNachrichtenFilter() const override { return m_filterNummer; }
    void setMnNachrichtenFilter(qint32 nummer) override { m_filterNummer = nummer; }

    /// The one-shot arrangement after the start: tabs, then the user's settings.
    void timTab_Timer();
    /// Marks and arrangement of the tab strip by fixed tab numbers 0 to 13.
    void TabAusblenden(int tab);
    void TabsZurücksetzen();
    void TabsAnordnen();
    /// The fixed numbers of the tabs as the strip shows them now.
    std::vector<int> TabFolge() const;

    /// The DAV tab: the office rows of the shown procedure arrays.
    void DAVEintragBearbeiten();
    void DAVEintragÜbernehmen();

    /// The internal/external list of a hospital group: the partner records in use follow it.
    void PartnerArtWechseln();
    /// Whether the build maintains hospital groups.
    bool Krankenhausgruppen() const { return m_art.art == QLatin1String("KHG"); }
    const kalVORITesGruppe::GruppenArt& art() const { return m_art; }

    /// The bulk actions of the menu "Bea&rbeiten" on the insurer groups.
    void KrankenkassengruppenAnzeigeSetzen(bool anzeigen);
    void mnuAOKaufDAV_Click();

    void cmdHinweisSpeichern_Click();
    void cmdRZÜbernehmen_Click();
    /// The procedure link: with a procedure chosen (and not for an in-house group nor on an
    /// insurer installation) the search default is narrowed to the groups whose partner record
    /// names an acceptance office for that procedure.
    void VerfahrensVerknüpfungAnwenden();
    /// "&Suchen": the procedure link or the quick search of the typed value, then the search.
    void cmdSuchen_Click();
    void JetztAusführen(const QString& kennung);
    void HistorieErgänzen(const QString& eintrag);
    void cmdSchlüsselDateiBestimmen();
    /// A folder button: hands the target field's text to the folder chooser and shows it; the
    /// choice comes back when the form is activated again. Targets 1 to 4: configuration,
    /// protocol, send and receive folder.
    void VerzeichnisWählen(int ziel);
    void cmdSchlüsselDateiBenutzen();

    /// The group-kind module of a build with a group record of its own; set before the form
    /// is shown.
    void setModul(std::unique_ptr<GruppenModul> modul) { m_modul = std::move(modul); }
    GruppenModul* modul() const { return m_modul.get(); }
    /// The intake windows, loaded on first use.
    dialogs::partners::ProduktionsaufnahmeFensterSatz& Aufnahmefenster();
    /// The group record's text fields at positions 2 to 13 of its read and write.
    std::array<platform::ui::TextBox*, 12> gruppenFelder() const;
    void notizenZeigen(bool vorhanden);
    /// Marks and shows the tabs and frames of the partner records in use (`flags`).
    void partnerTabsEinrichten();

    kalVORITesGruppe::PartnerFlags flags;
    DateiReferenzTab& referenzen() { return *m_referenzen; }
    AbgrenzenTab& abgrenzenPartner() { return *m_abgrenzenKP; }
    AbgrenzenTab& abgrenzenInhaus() { return *m_abgrenzenIP; }
    KHGesellschaftTab& gesellschaften() { return *m_gesellschaften; }
    /// The send and receive tabs, set up when one of their tabs is first shown.
    DateiGruppenTab& senden();
    DateiGruppenTab& empfang();
    std::unique_ptr<Ui::frmGruppe> ui;
    /// Set while a group-kind module fills the facility lists of the intake windows.
    bool m_einrichtungenLaden = false;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;

private:
    void verbinden();
    void gruppeLesen();
    void gruppeSchreiben();
    bool gruppePrüfen();
    void inhausFüllen(const std::map<QString, Variant>& w);
    void inhausLesen(const QString& ik);
    void inhausSchreiben(const QString& ik);
    void partnerFüllen(const std::map<QString, Variant>& w);
    /// The billing options of the four billing procedures: elements 8 and 9 of their arrays.
    std::array<platform::ui::CheckBox*, 4> rechnungsnummernKästen() const;
    std::array<platform::ui::CheckBox*, 4> abgrenzungsKästen() const;
    void abrechnungsOptionenFüllen();
    void abrechnungsOptionenAuslesen(const QString& feld, platform::automation::SafeArray& p) const;
    void partnerLesen(const QString& ik);
    void partnerSchreiben(const QString& ik);
    void partnerLöschen(const QString& klasse, const QString& ik);
    void sperren(bool gesperrt);
    void davGridFüllen();
    void davZeileAnzeigen(int zeile);
    QString meldungsKopf() const;

    const kalVORITesGruppe::GruppenArt& m_art;
    std::unique_ptr<partnerform::Historie> m_historie;
    std::unique_ptr<DateiReferenzTab> m_referenzen;
    std::unique_ptr<AbgrenzenTab> m_abgrenzenKP;
    std::unique_ptr<AbgrenzenTab> m_abgrenzenIP;
    std::unique_ptr<KHGesellschaftTab> m_gesellschaften;
    GruppenKataloge m_kataloge;
    std::unique_ptr<DateiGruppenTab> m_senden;
    std::unique_ptr<DateiGruppenTab> m_empfang;
    bool m_dateiGruppenBereit = false;
    bool m_inhausTabsBereit = false;
    bool m_partnerTabsBereit = false;
    /// The catalogues and fixed lists of the send and receive tabs, once, when one of their
    /// tabs is first shown; they then show the record's file groups.
    void dateiGruppenStarten();
    void dateiGruppenFüllen();
    /// The message filter, built when its tab is first shown or a record is written; until
    /// then the record's filter value and the mode are kept to be applied then.
    std::unique_ptr<dialogs::partners::kalVORINachrichtenFilterDialog> m_filter;
    dialogs::partners::kalVORINachrichtenFilterDialog& filter();
    void filterFüllen(const Variant& wert);
    Variant m_filterWert;
    bool m_filterGefüllt = false;
    bool m_filterOffen = false;
    qint32 m_filterNummer = 0;
    /// The tab strip as recorded at start: per fixed number its page and caption.
    std::vector<std::pair<QWidget*, QString>> m_tabs;
    std::vector<bool> m_tabAusgeblendet;
    /// The designed widths of the tab strip and the form (0 until the first arrangement).
    int m_stripBreite = 0;
    int m_formBreite = 0;
    /// The in-house record's file groups as read.
    Variant m_dateiGruppen;
    /// The procedure arrays of the transfer partner as read (name → array).
    std::map<QString, Variant> m_param;
    /// The change stamps of the in-house and transfer partner as read with the form (class →
    /// IK and stamp), sent with their writes.
    struct PartnerStand
    {
        QString ik;
        Variant stand;
    };
    std::map<QString, PartnerStand> m_partnerStände;
    void partnerStandSenden(const platform::automation::ObjectRef& o, const QString& klasse, const QString& ik);
    /// The office rows: entries 1 … 34 (odd test, even production) of office and three flags.
    struct DAVEintrag
    {
        qint32 dav = 0;
        bool komprimieren = false;
        bool verschlüsseln = false;
        bool unterschreiben = false;
    };
    std::array<DAVEintrag, 35> m_dav {};
    int m_davZeile = 0;
    /// Where the transfer partner's frame stands as designed.
    int m_partnerRahmenY = 0;
    /// Which field a pending folder (1 to 4) or key-file (5) choice fills; 0 for none.
    int m_verzeichnisZiel = 0;
    bool m_einstellungGeladen = false;
    bool m_ereignisseAktiv = true;
    /// A box of the key parameters is being set by a routine: its click is not the user's.
    bool m_parameterSetzen = false;
    /// True once the form is loaded: the area choices filter from then on.
    bool m_geladen = false;
    void bereichFüllen();
    /// A choice in an area combo of the receive (0) or send tab (1): the twin follows.
    void bereichGewählt(int index, platform::ui::ComboBox* box);
    QString m_suchText;
    QStringList m_startVorgabe;
    platform::automation::SafeArray m_aufnahmeTabelle;
    std::unique_ptr<dialogs::partners::ProduktionsaufnahmeFensterSatz> m_aufnahmefenster;
    std::unique_ptr<GruppenModul> m_modul;
    /// Without a group-kind module: the group's intake rows as read, loaded with the windows'
    /// first use and with every group read after it, saved with the group.
    platform::automation::SafeArray m_aufnahmeGelesen;
    void aufnahmeLaden(const QString& ik);
    void aufnahmeSpeichern(const QString& ik);
    void aufnahmeBearbeitbar(bool an);
};
