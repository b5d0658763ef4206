// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The smallest message main form on the template: two mandatory names, the recipient IK, the
// error grid with its edit area and the message page. It keeps the segments it was filled with.

#include "framework/message/mainform/nachrichten_vorlage.h"
#include "framework/message/nachrichten_modul.h"

#include <memory>

namespace Ui
{
class frmTestDialog;
}

namespace vorlagetest
{

/// The procedure module of the test form: hospital-side messages.
class TestModul final : public framework::message::StandardNachrichtenModul
{
public:
    QString NachrichtenTypSeite(const QString&) override { return QStringLiteral("KH"); }
};

class frmTestDialog final : public framework::message::hauptform::NachrichtenVorlage
{
    Q_OBJECT

public:
    explicit frmTestDialog(QWidget* parent = nullptr);
    ~frmTestDialog() override;

    void ObjektInitialisieren() override;
    framework::message::hauptform::Variant SteuerElementeSegment(const QString& sSegm) override;
    void FormfelderFüllen(const framework::message::hauptform::Variant& mvSegmente) override;
    framework::message::hauptform::Variant FormfelderAuslesen() override;

    std::unique_ptr<Ui::frmTestDialog> ui;
    framework::message::hauptform::Variant segmente;
    int fallEinfügungen = 0;
    TestModul modul;

protected:
    QList<framework::message::hauptform::Pflichtfeld> Pflichtfelder() const override;
    QList<framework::message::hauptform::SeitenKnöpfe> Bearbeitungsbereiche() const override;
    QList<std::pair<QString, int>> FokusSeiten() const override;
    void FalldatenEinfügen() override { ++fallEinfügungen; }
    QStringList FehlerFelder() const override;
};

} // namespace vorlagetest
