// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/care/eln_abr/nachricht_105.h"
#include "framework/dialog/haupt_form.h"
#include "framework/message/feld_karte.h"
#include "platform/ui/form.h"

#include <memory>

namespace Ui
{
class frmDialog;
}

namespace eln
{

/// The nursing-care billing message "Abrechnungsnachricht105(ABR)" of the procedure "§105 SGB
/// XI XML": the header (HDR), the billing data (ABR), the proofs of service as attached files
/// (one ABU each), the document identifiers (DOK) and the server's error list, one "elnFHL"
/// segment per row. Everything generic comes from the message dialog framework.
class frmDialog final : public platform::ui::Form,
                        public framework::dialog::HauptForm,
                        public framework::dialog::NachrichtenHauptForm,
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

    // The main-form contract.
    QWidget* fenster() override { return this; }
    QString msObjekt() const override { return QStringLiteral("ABR"); }
    QString msDialogName() const override { return QStringLiteral("Abrechnung (ABR)"); }
    void ObjektDialogStarten() override;
    /// The message given at start: "Nummer = " + its number.
    QString ObjektVorgabeUnsichtbar() override;
    void ListeAuswählbarerObjekteÖffnen(const QString& sVorgabe) override;
    bool ObjektLöschenMeldung() override;
    bool ObjektNichtSpeichernMeldung() override;
    void KeinObjektMeldung() override;
    void ObjektInitialisieren() override;
    void ObjektÖffnen() override;
    void ObjektSchließen() override { }
    bool ObjektLöschen() override;
    void ObjektLesen() override;
    void ObjektSchreiben(bool anlegen) override;
    bool ObjektPrüfen() override { return true; }
    void ObjektPrüfenExtern(bool bPrüfungÜbergehen, bool bFachverfahren) override;
    void cmdRoutingÖffnen_Click() override;

    platform::automation::Variant SteuerElementeSegment(const QString& sSegm) override;
    void FormfelderFüllen(const platform::automation::Variant& mvSegmente) override;
    platform::automation::Variant FormfelderAuslesen() override;
    /// The shared message list `grdNachrichten`, one list.
    void NachrichtenDialogInitialisieren() override;

    qint32 Anhang() const override { return m_anhang; }
    platform::automation::Variant Anhänge() const override { return m_anhänge; }
    void AnhangLöschen(qint32 lAnhang) override;
    QString AnhangDateiNamePräfix() const override { return {}; }
    void AnhangAnhängenAufrufen(const QString& sPfad) override;

    /// The required fields of a new message: this form names none.
    bool PflichtfelderPrüfen();
    /// The 13 error-grid headers with one data row.
    void FHLInitialisieren(platform::ui::Grid* grid);
    /// The routing frame's buttons: cut-off for the partner, cut-off of this message, sending.
    void cmdRouting_Click(int index);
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

    // The shared message list: previous systems, the note frame, copy and refresh.
    /// The previous systems into `cmbVorsystem`, the note state of the message and its pictures.
    void VorsystemUndNotizLaden();
    /// Toolbar key "BearbeitungsStatus": the note fields refreshed and the frame shown.
    void BearbeitungsStatusZeigen();
    /// The note frame's buttons: 0 saves note and status, 1 deletes the note, 2 closes.
    void cmdBearbeitungsStatus_Click(int index);
    /// Toolbar key "NachrichtKopie": a copy of the message started with, opened in its dialog.
    void NachrichtKopieren();
    /// Toolbar key "aktualisieren": the stored header into the status panel and the status.
    void KopfAktualisieren();

    // Header fields.
    void txtAnzeigeDatum_Change();
    void txtAnzeigeDatum_Enter();
    void dtpDatumsBox_Change();

    std::unique_ptr<Ui::frmDialog> ui;
    framework::message::Feldkarte karte;
    platform::automation::Variant markiert;
    KALVORITesDialogNachricht105 modul;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;

private:
    void verbinden();
    void werkzeugKnopf(const QString& schlüssel);
    void speichernKnopf();
    void nachAktion(int register_);
    void schlüsselTabellenEinrichten();
    QList<platform::ui::TextBox*> dokumentFelder() const;
    void fehlerGridFüllen(const platform::automation::Variant& fehler);
    platform::automation::Variant fehlerListeAuslesen() const;
    void anhangZeigen(qint32 nummer);
    void nachrichtenlisteVerbinden();
    void notizZustandSetzen();
    void notizZustandÜbernehmen();

    platform::automation::Variant m_anhänge;
    qint32 m_anhang = 0;
    int m_bearbeiteteZeile = 0;
    QString m_gewählterInhalt;
    bool m_schlüsselGefüllt = false;
    bool m_bereit = false;
};

} // namespace eln
