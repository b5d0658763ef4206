// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/hospital/information301/nachrichtenformular_301.h"

#include <QDate>
#include <QList>
#include <QStringList>

#include <memory>

class QComboBox;

namespace Ui
{
class frmDialog;
}

namespace samu
{

/// One paid or offset invoice: the six texts of an offset row in column order.
using Aufrechnung = QStringList;
/// The offset rows of one invoice row.
using AufrechnungsListe = QList<Aufrechnung>;

/// The collective transfer (message type "SAMU", format versions 4 to 16) with which an insurer
/// pays many hospital invoices at once: the processing data, one invoice row per paid invoice
/// with the claims offset against it (from version 15), the transfer with its collective
/// receipt number, the currency, two document ids and the partner's error records. Everything
/// generic comes from the message main-form template and the section-301 module.
class frmDialog final : public information301::Nachrichtenformular
{
    Q_OBJECT

public:
    explicit frmDialog(QWidget* parent = nullptr);
    ~frmDialog() override;

    void ObjektInitialisieren() override;
    bool ObjektPrüfen() override;
    platform::automation::Variant SteuerElementeSegment(const QString& sSegm) override;
    void FormfelderFüllen(const platform::automation::Variant& mvSegmente) override;
    platform::automation::Variant FormfelderAuslesen() override;
    void VarianteAnzeigen() override;
    void FalldatenEintragen(const platform::automation::Variant& vFallKKDaten) override;
    QList<std::pair<QString, QList<QComboBox*>>> mvKataloge() const override;
    void ToolObjekt_ButtonClick(const QString& schlüssel) override;

    /// "SAMU" + the version with two digits.
    static QString VariantenKennung(int version);

    // Invoice rows and their offset rows.
    void RechnungsdatenInitialisieren();
    void AufrechnungsGridInitialisieren(int zeilen = 1);
    void AufrechnungenAnzeigen(int rechnungsZeile);
    void cmdREDÜbernehmen_Click();
    void cmdREDÄndern_Click();
    void cmdREDLöschen_Click();
    void cmdRELÜbernehmen_Click();
    void cmdRELÄndern_Click();
    void cmdRELLöschen_Click();
    void RechnungEingabeGeändert();

    /// One offset list per invoice row, in row order (element 0 for row 1).
    QList<AufrechnungsListe> AufrechnungsListen;
    int REDZeileInBearbeitung = 0;
    int RELZeileInBearbeitung = 0;

    /// The lines of the invoice list as text file ("Ausgabe in csv").
    QString CsvText() const;
    /// The file the list goes into: "Sammelbeleg " + the receipt number + ".csv" in `ordner`.
    QString CsvDateiName(const QString& ordner) const;
    /// Writes the list into the user's documents folder (tests set another one).
    void mnuSAMUcsv_Click();
    static QString (*CsvOrdner)();

    std::unique_ptr<Ui::frmDialog> ui;

protected:
    void FormularSperren(bool gesperrt) override;
    QList<framework::message::hauptform::Pflichtfeld> Pflichtfelder() const override;
    QList<std::pair<QString, int>> FokusSeiten() const override;
    QList<framework::message::hauptform::SeitenKnöpfe> Bearbeitungsbereiche() const override;
    QStringList ReiterEinstiege() const override;

private:
    void verbinden();
    void startParameterAuswerten();
    void rechnungsZeileAnhängen(const platform::automation::Variant& red, QList<QStringList>& zeilen);

    bool m_formularInitialisiert = false;
    /// Segments this form does not edit, kept so that a save writes them back.
    QList<platform::automation::Variant> m_fremdeSegmente;
};

} // namespace samu
