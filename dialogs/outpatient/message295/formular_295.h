// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/outpatient/message295/nachricht_295.h"
#include "dialogs/outpatient/message295/segmente_295.h"
#include "dialogs/outpatient/message295/versionen_295.h"
#include "framework/message/mainform/nachrichten_vorlage.h"
#include "platform/ui/control_array.h"

#include <QHash>
#include <QPointer>

#include <memory>

namespace Ui
{
class frmDialog295;
}

namespace platform::ui
{
class CommandButton;
class ComboBox;
class Frame;
class Grid;
class Label;
class ScrollBar;
class TextBox;
} // namespace platform::ui

namespace m295
{

using platform::automation::Variant;

/// A row editor under a grid: its fields (in column order), the buttons, the key field, its
/// code lists and date boxes.
struct ZeilenEditor
{
    QString kürzel; // "DIA", "OPS", "ABR", "MND", "RGD"
    QString grid; // "grdDIA" …
    QStringList felder; // control names with index ("txtDIA_0" …), column 1 on
    QString schlüsselFeld; // no take-over while it is empty
    QString löschSperre; // no delete while it is filled
    QHash<int, QString> listen; // column → code list
    QHash<int, int> datumAnzeigen; // column → display box index
    QString ändern, übernehmen, löschen;
    int seite = 0;
    /// The control that takes the focus after a load or a take-over (empty: the first field).
    QString fokus;
};

/// The main form of the three section-295 programs: the single-case invoice, the error record
/// and the collective invoice. The pages, frames and fields are laid out from tables for the
/// message type; the shared part (selection, toolbar, messages page, status panel, routing)
/// comes from the form file. Everything generic is the message main-form template's.
class frmDialog295 : public framework::message::hauptform::NachrichtenVorlage
{
    Q_OBJECT

public:
    explicit frmDialog295(Art295 art, QWidget* parent = nullptr);
    ~frmDialog295() override;

    Art295 art() const { return m_art; }

    // The main-form contract.
    void ObjektInitialisieren() override;
    void ObjektLesen() override;
    void ObjektSchreiben(bool anlegen) override;
    void ObjektÖffnen() override;
    void ObjektSchließen() override;
    bool ObjektPrüfen() override;
    Variant SteuerElementeSegment(const QString& sSegm) override;
    void FormfelderFüllen(const Variant& mvSegmente) override;
    Variant FormfelderAuslesen() override;
    std::function<Variant()> FormfelderVormerken() override;
    void VarianteAnzeigen() override;

    /// The version scroll bar moved: the message takes the code of the new position.
    void scrVersion_Change();
    /// The message's version code into the box and the scroll bar; false for a code the list
    /// lacks (the message is then shown for display only).
    bool VersionSetzen(const QString& code);

    // Row editors.
    void ZeileÄndern(const QString& kürzel);
    void ZeileÜbernehmen(const QString& kürzel);
    void ZeileLöschen(const QString& kürzel);

    // Handlers.
    void cmdKartenLeser_Click();
    void txtINV0_Change();
    void cmbAuswahl_Click(int index);
    void txtDatumAnzeige_Change(int index);
    void txtDatumAnzeige_Enter(int index);
    void dtpDatumsBox_Change(int index);
    void txtVerarbeitungsKennzeichen_GotFocus();
    void cmbVKZ_LostFocus();
    void EmpfängerNameSetzen();
    /// An amount box left: two decimals with a comma, whatever the workstation's locale.
    void BetragFormatieren(platform::ui::TextBox* feld);

    /// The controls by name and index (-1: no index).
    template <class T> T* s(const QString& name, int index = -1) const
    {
        return qobject_cast<T*>(gefunden(index < 0 ? name : platform::ui::arrayElementName(name, index)));
    }
    /// The control of the name, looked up once: the form's controls never change after its set-up.
    QWidget* gefunden(const QString& name) const;
    platform::ui::TextBox* text(const QString& name, int index = -1) const;
    platform::ui::Grid* grid(const QString& name) const;
    platform::ui::ComboBox* liste(const QString& name, int index = -1) const;

    std::unique_ptr<Ui::frmDialog295> ui;
    KALVORITesDialogNachricht295 modul;
    bool FormularBereit = false;
    bool SchlüssellistenGefüllt = false;
    int FormatVersion = 0;
    /// True while a message whose version code is in no list is shown: it may not be saved.
    bool NurAnzeige = false;
    QString DokumentID;

    /// The page index of each segment's page (own-error, insurer-error and messages pages too).
    int Seite(const QString& name) const { return m_seiten.value(name, -1); }
    const QList<ZeilenEditor>& editoren() const { return m_editoren; }

protected:
    QList<framework::message::hauptform::Pflichtfeld> Pflichtfelder() const override;
    void AusstehendeEingabenÜbernehmen() override;
    bool RechnungsbetragPrüfen() override;
    QList<framework::message::hauptform::SeitenKnöpfe> Bearbeitungsbereiche() const override;
    QString RoutingGesetz() const override { return QStringLiteral("§295 SGB V"); }
    void FormularSperren(bool gesperrt) override;

private:
    // Layout (formular_295_aufbau.cpp).
    void aufbauen();
    void kopfAufbauen();
    void seitenAufbauen();
    void fehlerSeitenAufbauen();
    void verbinden();
    QWidget* neueSeite(const QString& schlüssel, const QString& titel);

    // Reading and filling (formular_295_segmente.cpp).
    QString code(const QString& combo, int index, const QString& feld, int feldIndex);
    /// The values of the read-out, with what it writes into the form (the codes of the lists
    /// into their boxes, the own error lines into the header); `ausDerFüllung` right after the
    /// fill, whose rows the grids then hold.
    Formwerte295 formwerteLesen(bool ausDerFüllung = false);
    GridTexte gridTexte(const platform::ui::Grid* g, bool ausDerFüllung) const;
    QString t(const QString& name, int index = -1) const;
    bool sichtbar(const QString& name) const;
    void schlüsselWählen(const QString& combo, int index, const QString& schlüssel);
    void feldSetzen(const QString& name, int index, const Variant& segment, int element);

    // Life cycle (formular_295_ablauf.cpp).
    void schlüssellistenFüllen();
    void gridsAuslegen();
    void abrGridAuslegen();
    void kopfVorbelegen();
    QString rechnungsdatumAnzeige() const;
    const ZeilenEditor* editor(const QString& kürzel) const;
    bool zeilenVorhanden(const QString& gridName) const;

    Art295 m_art;
    QHash<QString, int> m_seiten;
    QList<ZeilenEditor> m_editoren;
    int m_letzteVersion = 0;
    mutable QHash<QString, QPointer<QWidget>> m_steuerelemente;
    /// The boxes of the segments that the emptying of the form empties.
    QList<QPointer<platform::ui::TextBox>> m_segmentFelder;
    /// The recipient's name is being written: its box's change handler has it already.
    bool m_empfängerNameSetzen = false;
    /// The rows the last fill wrote into each grid; `m_frischGefüllt` while nothing has run
    /// since the fill of the read (the snapshot after the load takes them).
    QHash<const platform::ui::Grid*, QList<QStringList>> m_gefüllteZeilen;
    bool m_frischGefüllt = false;
};

} // namespace m295
