// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/providers/section302/nachrichtenform_302.h"

#include <QList>
#include <QString>

#include <memory>

namespace Ui
{
class frmDialog;
}

namespace otherprovpayment
{

using platform::automation::Variant;

/// The elements of the processing record "6FKT2" the payment shows: processing code, biller,
/// provider and insurer; the record has the elements 0 to 12.
struct FktLayout
{
    static constexpr int höchster = 12;
    static constexpr int kennzeichen = 2;
    static constexpr int rechnungssteller = 5;
    static constexpr int leistungserbringer = 6;
    static constexpr int kostenträger = 7;
};

/// The payment notice "SLZA" of the section-302 procedure that an insurer sends to a provider:
/// processing record, the invoice paid, the amount ordered for payment with its audit note, the
/// insurer's errors and the server's pre-check errors. The dialog shows, changes, checks and
/// deletes payments; it makes none.
class frmDialog final : public section302::Nachrichtenform302
{
    Q_OBJECT

public:
    explicit frmDialog(QWidget* parent = nullptr);
    ~frmDialog() override;

    void ObjektInitialisieren() override;
    void ObjektLesen() override;
    void ObjektSchließen() override;
    Variant SteuerElementeSegment(const QString& sSegm) override;
    void FormfelderFüllen(const Variant& mvSegmente) override;
    Variant FormfelderAuslesen() override;

    /// The menu and toolbar functions by their key.
    void Funktionsauswertung(const QString& schlüssel);
    /// The provider IK and the biller IK the section-302 module found.
    void IKsVorbelegen();
    /// True for eight characters JJJJMMTT that make a date.
    static bool RechnungsDatumGültig(const QString& text);
    /// A valid stored invoice date shows in the picker, which covers the text; anything else
    /// leaves the text visible beside the picker's button.
    void RechnungsDatumAnzeigen();

    /// The toolbar: create, clear and undo go to `Funktionsauswertung`, the rest to the template.
    void ToolObjekt_ButtonClick(const QString& schlüssel) override;

    std::unique_ptr<Ui::frmDialog> ui;

protected:
    void Form_Load() override;
    void RoutingErmitteln() override;
    QList<std::pair<QString, int>> FokusSeiten() const override;
    QList<framework::message::hauptform::SeitenKnöpfe> Bearbeitungsbereiche() const override;
    void FormularSperren(bool gesperrt) override;

private:
    void verbinden();
    /// A segment read and not shown by the form (an unknown tag, a group), written back as read.
    QList<Variant> m_andere;
    /// The records as read: elements the form does not show are written back unchanged.
    Variant m_fkt, m_rec, m_zzo;
    bool m_bereit = false;
};

} // namespace otherprovpayment
