// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/hospital/information301/nachrichtenformular_301.h"

#include <QDate>

#include <memory>

class QComboBox;

namespace Ui
{
class frmDialog;
}

namespace zahlung
{

/// The payment record of section 301 (message type "ZAHL", private "PZAH", format versions 1 to
/// 16) that an insurer sends for an invoice: insured person, insurer data, the invoice paid with
/// co-payment, payment and currency, the fee lines, the hospital's error records and the
/// server's pre-check errors. Everything generic comes from the message main-form template and
/// the section-301 module; the form shows one format version at a time (`scrVersion`).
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
    QList<std::pair<QString, QList<QComboBox*>>> mvKataloge() const override;

    /// The type code of the version: "ZAHL", "ZAHL02" … "ZAHL16"; private "PZAH", "PZAH05" for
    /// versions 2 to 5, "PZAH06" … "PZAH16".
    static QString VariantenKennung(int version, bool privat);
    /// The dialog's own type code (the version's code of the statutory or private type).
    QString Typ() const;
    /// "ZAHL" and "ZAHL02" carry no currency and fee lines of six columns.
    bool OhneWährung() const;

    /// A new payment filled from the message after "-NCOPY" (the invoice it answers): its
    /// fields with sender and recipient swapped, the invoice amount as the amount paid.
    void VorlageLadenInAndereRichtung();

    // Fee lines.
    void EntgeltFelderLeeren();
    void EntgeltGridInitialisieren();
    void EntgeltEingabeGeändert();
    void cmdEntgeltÄndern_Click();
    void cmdEntgeltÜbernehmen_Click();
    void cmdEntgeltLöschen_Click();
    /// The grid row whose values stand in the fee fields; 0 for a new line.
    qint16 EntgeltÄnderungsZeile = 0;

    /// The processing-code chooser: shown when the code box gets the focus.
    void txtVerarbeitungsKennzeichen_GotFocus();

    std::unique_ptr<Ui::frmDialog> ui;

protected:
    void FormularSperren(bool gesperrt) override;
    bool PrivatNachricht() const override { return section301::KALVORITesDialogNachricht301::PKVNachricht; }
    QList<std::pair<QString, int>> FokusSeiten() const override;
    QList<framework::message::hauptform::SeitenKnöpfe> Bearbeitungsbereiche() const override;

private:
    void verbinden();
    void startParameterAuswerten();
    void versionSetzen(int version);
    void fensterTitelSetzen();
    void gridZeileSetzen(platform::ui::Grid* grid,
        int& zeile,
        const platform::automation::Variant& segment,
        const QList<int>& elemente,
        int ersteSpalte);
};

} // namespace zahlung
