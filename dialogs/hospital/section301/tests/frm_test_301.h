// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A small section-301 main form on the template: header IKs, insured-person fields, the error
// grid with its edit area and the partner's error grid, with the section-301 module installed.

#include "dialogs/hospital/section301/nachricht_301.h"
#include "framework/message/mainform/nachrichten_vorlage.h"

#include <memory>

namespace Ui
{
class frmTest301;
}

namespace test301
{

class frmTest301 final : public framework::message::hauptform::NachrichtenVorlage, public section301::Formular301
{
    Q_OBJECT

public:
    explicit frmTest301(QWidget* parent = nullptr);
    ~frmTest301() override;

    void ObjektInitialisieren() override;
    framework::message::hauptform::Variant SteuerElementeSegment(const QString& sSegm) override;
    void FormfelderFüllen(const framework::message::hauptform::Variant& mvSegmente) override;
    framework::message::hauptform::Variant FormfelderAuslesen() override;
    void FalldatenEintragen(const framework::message::hauptform::Variant& vFallKKDaten) override;
    void VarianteAnzeigen() override { ++varianten; }
    QList<std::pair<QString, QList<QComboBox*>>> mvKataloge() const override;

    std::unique_ptr<Ui::frmTest301> ui;
    framework::message::hauptform::Variant fallsatz;
    int varianten = 0;

protected:
    void FalldatenEinfügen() override { section301::KALVORITesDialogNachricht301::FalldatenEinfügen(); }
};

} // namespace test301
