// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/care/section105/nachricht_105.h"
#include "framework/dialog/haupt_form.h"
#include "framework/message/feld_karte.h"
#include "framework/message/mainform/nachrichten_vorlage.h"

#include <memory>

namespace Ui
{
class frmDialog;
}

namespace eln
{

using section105::KALVORITesDialogNachricht105;

/// The nursing-care billing message "Abrechnungsnachricht105(ABR)" of the procedure "§105 SGB
/// XI XML": the header (HDR), the billing data (ABR), the proofs of service as attached files
/// (one ABU each), the document identifiers (DOK) and the server's error list, one "elnFHL"
/// segment per row. Everything generic comes from the message main-form template.
class frmDialog final : public framework::message::hauptform::NachrichtenVorlage,
                        public framework::dialog::AnhangHauptForm
{
    Q_OBJECT

public:
    explicit frmDialog(QWidget* parent = nullptr);
    ~frmDialog() override;

    static constexpr const char16_t* Fenstertitel = u"Abrechnungsnachricht105(ABR)";
    /// The partner settings that name the cut-off services of the routing frame's buttons.
    static constexpr const char16_t* AbgrenzenKommunikationspartner = u"KP_NACHRICHTEN_ABGRENZEN_3014XML";
    static constexpr const char16_t* AbgrenzenInhauspartner = u"IP_NACHRICHTEN_ABGRENZEN_3014XML";

    void ObjektInitialisieren() override;
    void FormularSperren(bool gesperrt) override;

    platform::automation::Variant SteuerElementeSegment(const QString& sSegm) override;
    void FormfelderFüllen(const platform::automation::Variant& mvSegmente) override;
    platform::automation::Variant FormfelderAuslesen() override;

    qint32 Anhang() const override { return m_anhang; }
    platform::automation::Variant Anhänge() const override { return m_anhänge; }
    void AnhangLöschen(qint32 lAnhang) override;
    QString AnhangDateiNamePräfix() const override { return {}; }
    void AnhangAnhängenAufrufen(const QString& sPfad) override;

    /// The 13 error-grid headers with one data row.
    void FHLInitialisieren(platform::ui::Grid* grid);
    /// The routing frame's buttons: cut-off for the partner, cut-off of this message, sending.
    void cmdRouting_Click(int index) override;
    /// The routing member: the routing of the message from its sender and receiver codes.
    void RoutingAnzeigen();

    // Attachments.
    void grdABR_Click();
    void grdABR_DblClick();
    void cmdÜbernehmen_Click();
    void cmdLöschen_Click();
    void cmbABULaden_Click();
    void mnuAnhang_Click(int index);
    void AnhängeGridFüllen();

    // Header fields.
    void txtAnzeigeDatum_Change();
    void txtAnzeigeDatum_Enter();
    void dtpDatumsBox_Change();

    std::unique_ptr<Ui::frmDialog> ui;
    framework::message::Feldkarte karte;
    KALVORITesDialogNachricht105 modul;

private:
    void verbinden();
    void schlüsselTabellenEinrichten();
    QList<platform::ui::TextBox*> dokumentFelder() const;
    void fehlerGridFüllen(const platform::automation::Variant& fehler);
    platform::automation::Variant fehlerListeAuslesen() const;
    void anhangZeigen(qint32 nummer);

    platform::automation::Variant m_anhänge;
    qint32 m_anhang = 0;
    int m_bearbeiteteZeile = 0;
    QString m_gewählterInhalt;
    bool m_schlüsselGefüllt = false;
};

} // namespace eln
