// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/rehabilitation/shared/reha_hauptform.h"
#include "framework/message/feld_karte.h"

#include <memory>

namespace Ui
{
class frmDialog;
}

namespace quarzel01
{

/// The cost approval the payer sends to the clinic (MEDR01): the header with the reason, the
/// participants, the patient, the clinic, the approval data, the payer and the free text, the
/// attachments ("4DKX"), the document reference ("4DOK") and the errors ("FHL"). Everything the
/// family shares comes from the rehabilitation main form.
class frmDialog final : public Quarzel::RehaHauptform
{
    Q_OBJECT

public:
    explicit frmDialog(QWidget* parent = nullptr);
    ~frmDialog() override;

    /// The values of the cost-approval dialog for the shared main form.
    static Quarzel::RehaDialogWerte Werte();

    QString msObjekt() const override;
    QString msDialogName() const override;
    void KeinObjektMeldung() override;

    void ObjektInitialisieren() override;
    platform::automation::Variant SteuerElementeSegment(const QString& sSegm) override;
    void FormfelderFüllen(const platform::automation::Variant& mvSegmente) override;
    platform::automation::Variant FormfelderAuslesen() override;

    /// The key of the chosen entry into the combo's field.
    void cmbAuswahl_Click(int index);
    void txtAnlassNachricht_Change();

    /// The document reference of the message read ("4DOK"), written back unchanged.
    QString Dokumentverweis() const { return m_dokument; }

    std::unique_ptr<Ui::frmDialog> ui;
    framework::message::Feldkarte karte;

protected:
    void AnlassGeändert() override { txtAnlassNachricht_Change(); }

private:
    void verbinden();
    QList<QWidget*> fehlerFelder() const;
    framework::message::FeldKontext kontext() const;

    QString m_dokument;
    bool m_schlüsselGefüllt = false;
    bool m_formularBereit = false;
};

} // namespace quarzel01
