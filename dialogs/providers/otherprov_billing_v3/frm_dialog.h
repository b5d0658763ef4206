// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/providers/section302/nachrichtenform_302.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace Ui
{
class frmDialog;
}

namespace platform::ui
{
class ComboBox;
class CommandButton;
class Frame;
class Grid;
class Label;
class TextBox;
} // namespace platform::ui

namespace otherprov3
{

using platform::automation::Variant;

/// Where an element of a segment stands on the form: its element, the entry control (name and
/// index of a control array, -1 for a single control) and, for the rows of a grid, the column.
struct Feld
{
    int element = 0;
    const char* steuer = "";
    int index = -1;
    int spalte = 0;
};

/// The layout of one segment of a message type: structure key, highest element, fields.
struct SegmentLayout
{
    const char* tag = "";
    const char* schlüssel = "";
    int höchster = 0;
    QList<Feld> felder;
};

/// The layouts of a message type ("SLLA03", "SLLA05"); nullptr for another type.
struct TypLayout
{
    QString typ;
    QStringList enfSpalten;
    SegmentLayout enf, sut, txt, mws, zuv, bes;
    /// Grid columns of the quantity, single amount, date, co-payment, VAT amount.
    int anzahl = 0, betrag = 0, datum = 0, zuzahlung = 0, mwsBetrag = 0;
};
const TypLayout* LayoutZuTyp(const QString& typ);

/// The billing message "SLLA" of the section-302 procedure in the formats 3 ("SLLA03") and 5
/// ("SLLA05") on one form: header and insured person, the service lines with their trips,
/// texts and VAT, prescription, approval, totals, and for format 5 the co-payment and discount
/// records and the VAT number.
class frmDialog final : public section302::Nachrichtenform302
{
    Q_OBJECT

public:
    explicit frmDialog(QWidget* parent = nullptr);
    ~frmDialog() override;

    void ObjektInitialisieren() override;
    void ObjektDialogStarten() override;
    void ObjektLesen() override;
    void ObjektÖffnen() override;
    void ObjektSchließen() override;
    Variant SteuerElementeSegment(const QString& sSegm) override;
    void FormfelderFüllen(const Variant& mvSegmente) override;
    Variant FormfelderAuslesen() override;

    /// Presets of a new message: the biller found for the provider, processing code "01".
    void VorgabeDatenEinfügen();
    /// Lays the form out for "SLLA03" or "SLLA05"; any other type changes nothing.
    void FelderNachNachrichtenTyp(const QString& typ);
    /// The provider's number, billing code, tariff code and invoice kind by its IK.
    void LeistungserbringerDatenLesen();

    // The service lines.
    void cmdENFÜbernehmen_Click();
    void cmdENFÄndern_Click();
    void cmdENFLöschen_Click();
    void cmdSplitten_Click();
    void cmd15_Click();
    void LeistungAufsplitten();
    void ZuzahlungProzentBerechnen();
    void VonBisWertEinfügen();
    void GridSummenBerechnen();
    void lblAuswahl_Click(int index);
    /// The position number left: text, amount and co-payment learned for it, where empty.
    void PositionNachschlagen();
    /// Rounding to cents, a half to the even cent.
    static Variant VarKaufmännsich(double betrag);
    /// "10% pro Le" of a single amount ("12,35" → "1,24").
    static QString ZehnProzent(const QString& einzelbetrag);

    // The co-payment and discount records.
    void ZeileÜbernehmen(platform::ui::Grid* grid, const QString& feld, int anzahl, int& zeile);
    void ZeileÄndern(platform::ui::Grid* grid, const QString& feld, int anzahl, int& zeile);
    static void ZeileLöschen(platform::ui::Grid* grid);

    // The header.
    void VersichertenStatusZusammensetzen();
    void txtINV_Change(int index);
    void cmdKartenLeser_Click();

    /// The control of the name (and index) on the form.
    platform::ui::TextBox* box(const QString& name, int index = -1) const;
    platform::ui::ComboBox* combo(const QString& name) const;
    platform::ui::Grid* grid(const QString& name) const;
    QString text(const QString& name, int index = -1) const;
    void setzen(const QString& name, int index, const QString& wert);

    std::unique_ptr<Ui::frmDialog> ui;

    QString msNachrichtenTyp = QStringLiteral("SLLA05");
    bool mbInitialisiert = false;
    int mnENFZeile = 0;
    int mnSKOZeile = 0;
    int mnZUZZeile = 0;
    bool mbRechteMaustaste = false;

protected:
    void Form_Load() override;
    void RoutingErmitteln() override;
    QList<framework::message::hauptform::Pflichtfeld> Pflichtfelder() const override;
    QList<std::pair<QString, int>> FokusSeiten() const override;
    QList<framework::message::hauptform::SeitenKnöpfe> Bearbeitungsbereiche() const override;
    void FormularSperren(bool gesperrt) override;

private:
    void seitenAufbauen();
    void verbinden();
    void kataloge();
    void neueNachrichtVorbelegen();
    const TypLayout& layout() const;
    void enfZeileFüllen(int zeile, const Variant& gruppe);
    Variant positionsGruppe(int zeile) const;
    Variant segmentAusFeldern(const SegmentLayout& l) const;
    void segmentInFelder(const SegmentLayout& l, const Variant& segment);
    void gruppeFüllen(const Variant& gruppe);
    bool m_katalogeGeladen = false;
};

} // namespace otherprov3
