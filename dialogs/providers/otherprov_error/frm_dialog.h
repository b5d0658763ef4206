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

namespace otherproverror
{

using platform::automation::Variant;

/// The error record "FEHL302" of the section-302 procedure: the errors a partner found in
/// billing data of other service providers, one "6FHL" segment each, beside the server's
/// pre-check errors. The dialog shows, changes, checks and deletes records; it makes none.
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
    void VorgabeDatenEinfügen();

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
    /// Segments read that are no error (a group, another tag): written back as read.
    QList<Variant> m_andere;
};

} // namespace otherproverror
