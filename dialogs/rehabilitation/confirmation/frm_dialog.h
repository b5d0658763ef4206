// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/rehabilitation/quarzel/quarzel_hauptform.h"

#include <memory>

namespace Ui
{
class frmDialog;
}

namespace quarzel05
{

/// The confirmation and protocol message of a rehabilitation (MEDR05): the report on an earlier
/// message ("gemeldete Daten"), its parties and patient, the nationalities and the lines of
/// errors and warnings, both ways between clinic and payer; the text the message came in with
/// and its read-in. Everything the family shares comes from the rehabilitation main form.
class frmDialog final : public Quarzel::QuarzelHauptform
{
    Q_OBJECT

public:
    explicit frmDialog(QWidget* parent = nullptr);
    ~frmDialog() override;

    /// The values of the confirmation dialog for the shared main form.
    static Quarzel::RehaDialogWerte Werte();

    /// The data rows of the two editor grids.
    static constexpr int FehWarZeilen = 10;
    static constexpr int NationalitätZeilen = 9;

    void ObjektInitialisieren() override;
    void ObjektLesen() override;
    void ObjektÖffnen() override;
    void ObjektSchließen() override;
    void ObjektPrüfenExtern(bool bPrüfungÜbergehen, bool bFachverfahren) override;
    platform::automation::Variant SteuerElementeSegment(const QString& sSegm) override;
    void FormfelderFüllen(const platform::automation::Variant& mvSegmente) override;
    platform::automation::Variant FormfelderAuslesen() override;
    void FalldatenEintragen(const platform::automation::Variant& vFallKKDaten) override;

    // The errors-and-warnings editor.
    void grdFehWar_DblClick();
    void cmdFEHWARÜbernehmen_Click();
    void cmdFEHWARLöschen_Click();
    // The nationality editor.
    void grdStaatsangehörigkeit_Click();
    void cmdStaatsangehörigkeit_Click();
    void cmdStaatsangehörigkeitLöschen_Click();
    /// The error editor of the tab "Fehler TS" takes nothing over.
    void cmdFehler_Click() { }

    /// "&einlesen": the text the message's transfer file holds is read in again on the server.
    void cmdEinlesen_Click();
    /// A date picked for the creation date goes into its display box.
    void dtpDatumsBox_Change(int index);

    /// The document value and the transfer file the read message came with.
    QString Dokumentwert() const { return m_dokument; }
    qint32 Übertragungsdatei() const { return m_dateiNr; }

    std::unique_ptr<Ui::frmDialog> ui;

protected:
    void Form_Load() override;
    QList<framework::message::hauptform::SeitenKnöpfe> Bearbeitungsbereiche() const override;
    /// Alt+Ö deletes in the editor of the shown tab and leaves the focus on its delete button.
    void Form_KeyUp(int& keyCode, int shift) override;
    QStringList ReiterEinstiege() const override;

private:
    void verbinden();
    QList<platform::ui::TextBox*> fehWarFelder() const;
    void gridsInitialisieren();
    void titelSetzen();
    void bindungenLesen();

    QString m_dokument;
    /// The transfer file bound to the message read (0: none).
    qint32 m_dateiNr = 0;
    /// The receiver IK and procedure name of that file.
    QString m_dateiEmpfängerIK;
    QString m_dateiVerfahren;
    bool m_schlüsselGefüllt = false;
    bool m_formularBereit = false;
    /// The value boxes, which every initialisation empties.
    QList<platform::ui::TextBox*> m_werteFelder;
};

} // namespace quarzel05
