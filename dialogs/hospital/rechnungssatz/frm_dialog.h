// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/hospital/information301/nachrichtenformular_301.h"
#include "platform/automation/variant.h"

#include <QDate>

#include <memory>

class QComboBox;

namespace Ui
{
class frmDialog;
}

namespace platform::ui
{
class Grid;
class TextBox;
} // namespace platform::ui

namespace rechnung
{

/// The invoice of "§301 Abs 1 SGB V" (RECH, format versions 1 to 16) and its private twin of
/// "PKV 301" (PREC): insured person, insurer and sites, invoice with co-payment, currency and
/// bank, departments, fee lines with the fee of "§8 KHEntgelt", and the two error lists.
/// Everything generic comes from the message main-form template and the section-301 module.
class frmDialog final : public information301::Nachrichtenformular
{
    Q_OBJECT

public:
    explicit frmDialog(QWidget* parent = nullptr);
    ~frmDialog() override;

    void ObjektInitialisieren() override;
    platform::automation::Variant SteuerElementeSegment(const QString& sSegm) override;
    void FormfelderFüllen(const platform::automation::Variant& mvSegmente) override;
    platform::automation::Variant FormfelderAuslesen() override;
    void VarianteAnzeigen() override;
    void FalldatenEintragen(const platform::automation::Variant& vFallKKDaten) override;
    bool ObjektPrüfen() override;
    QList<std::pair<QString, QList<QComboBox*>>> mvKataloge() const override;

    /// The further check of the form: the first empty field of the invoice is reported.
    bool ObjektPrüfen_Teil2();
    /// Pending entries taken over, then the mandatory header fields, each empty one reported.
    bool EingabenAbschließen();
    /// "Y" when the key table holds the key, else "" (a table that cannot be read holds none).
    static QString Vorprüfung301_Katalog(const QString& tabelle, const QString& schlüssel);
    /// -1 for a deduction fee type, else 1.
    static int EntgeltVorzeichen(const QString& code);
    /// The amount filter of the amount boxes.
    static QString Gueltig(const QString& text);

    /// The current variant code.
    QString Variante() const;
    void VersionSetzen(int version);

    // Fee lines and departments.
    void EntgeltGridInitialisieren();
    void FachabteilungGridInitialisieren();
    void EntgeltFelderLeeren();
    void EntgeltartGeändert(bool vorbelegen);
    void EntgeltEingabeGeändert();
    void EntgeltanzahlBerechnen();
    /// The invoice total of the fee lines less the co-payment, "#########00.00"; "" when the
    /// first line is empty.
    QString RechnungsbetragBerechnen();
    void cmdEntgeltÜbernehmen_Click();
    void cmdEntgeltÄndern_Click();
    void cmdEntgeltLöschen_Click();
    void cmdSpezialerfassung_Click();
    void cmdFachabteilungÜbernehmen_Click();
    void cmdFachabteilungÄndern_Click();
    void cmdFachabteilungLöschen_Click();
    /// The fee of "§8 KHEntgelt" over the invoices and payments of the case, prepared as the
    /// fee line "47200002".
    void cmdPar8Entgelt_Click();
    /// The health-insurance card into the insurer, insured-person and address fields.
    void cmdKartenLeser_Click();
    void comRechnungsArt_Click();
    void sstBenutzer_Click();

    qint32 EntgeltÄnderungsZeile = 0;
    qint32 FachabteilungÄnderungsZeile = 0;
    bool RechnungsbetragÜbernehmen = false;
    /// The special-entry catalogue: fee code, amount text, description, in catalogue order.
    QList<QStringList> SpezialerfassungEinträge;
    bool SpezialerfassungAn = false;
    /// The admission and discharge day of the case data.
    QDate Aufnahmedatum;
    QDate Entlassdatum;

    std::unique_ptr<Ui::frmDialog> ui;

protected:
    void FormularSperren(bool gesperrt) override;
    QList<framework::message::hauptform::Pflichtfeld> Pflichtfelder() const override;
    void AusstehendeEingabenÜbernehmen() override;
    bool PrivatNachricht() const override;
    QList<std::pair<QString, int>> FokusSeiten() const override;
    QList<framework::message::hauptform::SeitenKnöpfe> Bearbeitungsbereiche() const override;

private:
    void verbinden();
    void startParameterAuswerten();
    void spezialerfassungLaden();
    void entgeltKatalogeLaden();
    void entgeltLernen();
    QString aufnahmeGrund() const;
    /// The fee edit fields with their display boxes and the description.
    QList<platform::ui::TextBox*> entgeltFelder() const;

    bool m_spezialGelesen = false;
};

} // namespace rechnung
