// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/rehabilitation/quarzel/quarzel_hauptform.h"

#include <QHash>
#include <QPointer>

#include <array>
#include <memory>
#include <optional>

namespace Ui
{
class frmDialog;
}

namespace quarzel02
{

/// The tab and the controls (by name) of an error position under the reason; nothing for a
/// name the notice does not show.
std::optional<std::pair<int, QStringList>> FehlerPosition(const QString& sSegm, const QString& anlass);

/// A key combo of `cmbAuswahl` and the code field its choice writes ("name_index" for an array).
struct Bindung
{
    int combo;
    const char* feld;
};
const QList<Bindung>& Bindungen();

/// The field groups the reason shows or hides (positions 1 to 17; 0 is not read).
using Feldgruppen = std::array<bool, 18>;

/// The rehabilitation clinic's notices to the payer and the payer's answers (MEDR02): one form
/// for every reason; the reason code decides the tabs, fields and segments. Everything the
/// family shares comes from the rehabilitation main form.
class frmDialog final : public Quarzel::QuarzelHauptform
{
    Q_OBJECT

public:
    explicit frmDialog(QWidget* parent = nullptr);
    ~frmDialog() override;

    /// The values of the notice dialog for the shared main form.
    static Quarzel::RehaDialogWerte Werte();
    /// The IK whose test messages show "Freigabenummer 01A" (setting, default "111170019").
    static QString FreigabeIK();

    QString msObjekt() const override;
    QString msDialogName() const override;
    void KeinObjektMeldung() override;
    bool ObjektPrüfen() override;
    void ObjektLesen() override;

    void ObjektInitialisieren() override;
    platform::automation::Variant SteuerElementeSegment(const QString& sSegm) override;
    void FormfelderFüllen(const platform::automation::Variant& mvSegmente) override;
    platform::automation::Variant FormfelderAuslesen() override;

    // The view of the reason.
    void AnsichtNachAnlass();
    void FelderUndRegisterkartenZeigen(const Feldgruppen& gruppen, const QList<int>& ausblenden);
    void RahmenNachRegisterkarten();
    void cmbAuswahl_Click(int index);
    void txtAnlassNachricht_Change();
    /// The help page the reason chose (under "Nachrichtendialoge\NachrichtenTypen\").
    QString AnlassHilfeSeite() const { return m_hilfeSeite; }

    // The grids.
    void cmdStaatsangehörigkeit_Click();
    void grdStaatsangehörigkeit_Click();
    void cmdDiagnose_Click(int index);
    void grdDiagnose_DblClick(int index);
    /// 0 change, 1 delete, 2 take over a companion.
    void cmdVRSB_Click(int index);
    void cmdFehler_Click();
    /// The companion grid laid out anew: eight titles, 15 rows, three hidden further columns.
    void BegleitpersonenGridAufbauen();

    // Handlers of the form.
    void chkTestNachricht_Click();
    /// Ctrl+B toggles bold on the selection (not in the explanation of a cancellation).
    void rtfEingabe_KeyPress(int index, int& keyAscii);
    void ZeitraumUmschalten();
    /// A date picked goes into the display box of the same index ("dd.mm.yyyy").
    void dtpDatumsBox_Change(int index);
    /// After a tab change the tab strip leads into the first control of the tab shown.
    void TabReihenfolgeSetzen();
    void ToolObjekt_ButtonClick(const QString& schlüssel) override;
    /// The user settings of the program, loaded at every activation and stored at the end.
    platform::automation::Variant AppIni() const override { return mvAppIni; }
    void setAppIni(const platform::automation::Variant& wert) override { mvAppIni = wert; }

    /// The clinic IK the message carries: the field, else the default of the user area.
    QString KlinikIK() const;
    /// The changes every read-out makes on the form before it reads it: pending editor rows taken
    /// over, the editors emptied, the combos' keys in their fields, the clinic default, the
    /// reason's emptied patient fields and the cut interruption period.
    void FormularZumSpeichern();
    void ObjektSchreiben(bool anlegen) override;

    /// The duplicate question of a new admission; false when the user declines.
    bool DoppelteAufnahmePrüfen();

    /// The document reference of the message read ("4DOK"), written back unchanged.
    QString msDokText;
    /// The row before the next companion's target row; 0: a free row.
    int mnBegleitpersonZeile = 0;
    /// False while the form is initialised or filled.
    bool mbFormularBereit = false;

    std::unique_ptr<Ui::frmDialog> ui;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void AnlassGeändert() override { txtAnlassNachricht_Change(); }
    void AusstehendeEingabenÜbernehmen() override;
    QList<framework::message::hauptform::SeitenKnöpfe> Bearbeitungsbereiche() const override;
    void FormularSperren(bool gesperrt) override;
    QList<std::pair<Quarzel::Steuerelement, QString>> RehaPflichtfelder() const override;

private:
    void verbinden();
    QList<QWidget*> diagnoseFelder(int index) const;
    QList<QWidget*> fehlerFelder() const;
    QString anlass() const;

    bool m_schlüsselGefüllt = false;
    /// The change of companion row 1 is written back into row 1.
    bool m_begleitpersonErste = false;
    QString m_hilfeSeite;
    platform::automation::Variant mvAppIni;
    /// The emptying of the form empties the reason; its view waits for the event loop, which
    /// a fill that follows at once makes needless (it shows the view of the reason it writes).
    bool m_imLeeren = false;
    /// The display dates and the other boxes the emptying empties, in this order.
    QList<QPointer<platform::ui::TextBox>> m_datumsFelder;
    QList<QPointer<platform::ui::TextBox>> m_leerFelder;
    /// The six rich text boxes of the processing texts, emptied with the form.
    QList<QPointer<platform::ui::RichTextBox>> m_textBoxen;
    /// The combos of the key tables and the cost approval's combo, set back with the form:
    /// children of the form, gone only with it.
    QList<QComboBox*> m_schlüsselCombos;
    bool m_ansichtOffen = false;
    bool m_ansichtAngestoßen = false;
};

} // namespace quarzel02
