// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/dialog/haupt_form.h"
#include "platform/automation/object.h"
#include "platform/automation/variant.h"
#include "platform/ui/form.h"

#include <QString>

#include <array>
#include <memory>
#include <vector>

namespace Ui
{
class frmDialog;
}
namespace platform::ui
{
class Label;
class ScrollBar;
class Shape;
class TextBox;
}

namespace fallkk
{

/// "Fall Krankenkasse": the insurer's view of one treatment case beside the hospital's, with the
/// messages of the case and their files.
class frmDialog final : public platform::ui::Form, public framework::dialog::HauptForm
{
    Q_OBJECT

public:
    explicit frmDialog(QWidget* parent = nullptr);
    ~frmDialog() override;

    QWidget* fenster() override { return this; }
    QString msObjekt() const override { return QStringLiteral("FallKK"); }
    QString msDialogName() const override { return QStringLiteral("Fall-Krankenkasse pflegen"); }
    QString InstallationsHinweis() const override
    {
        return framework::dialog::Fälle301Hinweis(QStringLiteral("Fall Krankenkasse"));
    }
    void ObjektDialogStarten() override;
    void ObjektReloadReferenzen() override;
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
    void comKennung_Click() override;
    platform::automation::Variant AppIni() const override;
    void setAppIni(const platform::automation::Variant& wert) override;

    std::unique_ptr<Ui::frmDialog> ui;

    // Per-case state of the form.
    qint32 gFallKK_Nummer = 0;
    qint32 gFallKK_FallNr = 0;
    QString gFallKK_IKKK;
    QString gCommandIK;
    qint32 gCommandNummer = 0;

    // Start, lists and search.
    void comKrankenkasseFüllen();
    void comKrankenkasse_Click();
    void KrankenkasseSuchen();
    void MandantenListeFüllen();
    void cmdSuchen_Click();
    void KennungListeAufbereiten();
    void lblVorgabeAufnahmedatum_Click();

    // The case and the hospital's view of it.
    void KHLesen();
    void KHInitialisieren();
    void ComFallNrKHFüllen();
    void FallKHÜbernehmen(qint32 nummer);
    void VersichertenstatusGeändert();
    void cmdVersichertenStatusÜbernehmen_Click();
    void chkSperrkennzeichen_Click();

    // Messages of the case and their files.
    void NachrichtenUebersicht();
    void NachrichtenGridEinrichten();
    void NachrichtenGridInitialisieren();
    void NachrichtenMarkierungenAnzeigen(int oben);
    /// The message list's scroll bar for that many rows, its first visible row `oben`.
    static void bildlaufleisteSetzen(platform::ui::ScrollBar* leiste, int anzahl, int oben);
    void NachrichtenBedienungFreigeben();
    void NachrichtenBedienungSperren();
    QString FehlerZeilenText(int zeile) const;
    void grdNachrichten_Click();
    void grdNachrichten_DblClick();
    void cmdNachrichtAnzeigen_Click();
    void mnuNachrichtenNummern_Click();
    void NotizZeigen(int index);
    void grdDateien_Click();
    void grdDateien_DblClick();
    /// The message numbers of the grid rows (row r is entry r - 1).
    const std::vector<qint32>& NachrichtJeZeile() const { return glNachrichtJeZeile; }
    const platform::automation::Variant& DateienJeZeile() const { return gvDateienJeZeile; }
    bool NachrichtenGelesen() const { return gbNachrichtenGelesen; }

    // The context frame of the message list.
    void grdNachrichten_KontextAuswahl(int knopf, int x, int y);
    void lblAuswahl_Click(int index);

    // Deleting messages.
    void cmdNachrichtLöschen_Click();
    /// Deletes the error messages of the procedure's error variant bound to the message the
    /// object stands on; the other bound messages stay.
    void GebundeneFehlernachrichtLöschen(const platform::automation::ObjectRef& mObjekt);
    static qint32 NachrichtenTypVariante_Nummer(const QString& name);
    static qint32 GesetzesVorlage_Nummer(const QString& vP_Kennung);

    // The overview print.
    void cmdÜbersichtDrucken_Click();
    void FallinformationenDrucken();

    // New messages.
    void NachrichtenTypenFüllen();
    void comNachrichtTyp_Click();
    void cmdNachrichtNeu_Click();
    const QString& NeuerNachrichtenTyp() const { return gsNeuerNachrichtenTyp; }

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;

private:
    void verbinden();
    void fallVerbinden();
    void nachrichtenVerbinden();
    void rechteAnwenden();
    void beschriftungenSetzen();
    QString einrichtung() const;
    void datumAnzeigen(platform::ui::TextBox* gespeichert, platform::ui::TextBox* anzeige, const QString& format);
    void datumÜbernehmen(platform::ui::TextBox* anzeige);
    QList<QWidget*> falldaten() const;
    bool vorhanden(const QString& klasse, const QString& bedingung);
    platform::automation::Variant dateizeile(
        const platform::automation::Variant& typ, const platform::automation::Variant& nummer);
    void markierungZeigen(int k, int zeile, bool mitStatus);
    void nachrichtenBedienung(bool frei);
    void auswahlVerbinden();
    bool gbRechteMaustaste = false;

    platform::automation::ObjectRef oFallKH, oKrankenhaus, oKrankenkasse, oNachricht;
    bool gbBereit = false;
    /// The start selects the first insurer entry to show the insurer of the case it was given.
    bool m_kasseDesFalls = false;
    bool gbListeWirdAufgebaut = false;
    std::vector<bool> gvFallNrAusKH;
    bool gbListeAufgebaut = false;
    bool gbNachrichtenGelesen = false;
    bool gbListenGefüllt = false;
    QString glGesetzesvorlage;

    // Message tab state, row r of the grid is element r of each table.
    std::vector<qint32> glNachrichtJeZeile;
    platform::automation::Variant gvListenZeilen;
    platform::automation::Variant gvFehlerJeZeile;
    platform::automation::Variant gvDateienJeZeile;
    std::vector<std::array<qint32, 3>> gvHinweiseJeZeile; ///< (status, note text, system note) per row
    std::array<platform::ui::Shape*, 7> shpNachricht {};
    std::array<platform::ui::Label*, 7> lblNachrichtRichtung {};
    std::array<platform::ui::Label*, 7> imgNotizVorhanden {};
    std::array<platform::ui::Label*, 7> imgNotizNichtVorhanden {};
    std::array<platform::ui::Shape*, 4> shpVerarbeitung {};
    QString gsNeuerNachrichtenTyp;
};

} // namespace fallkk
