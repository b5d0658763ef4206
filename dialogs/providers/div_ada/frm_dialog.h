// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/message/mainform/nachrichten_vorlage.h"

#include <QList>
#include <QString>

#include <memory>

namespace Ui
{
class frmDialog;
}

namespace divada
{

using platform::automation::Variant;

/// The dispatch notification ("Versandmeldung") of the fax and mail families FFX and MMR: the
/// file content (SDI), the insurer's and the server's errors and the QS record with the logical
/// sender and recipient and an identification.
class frmDialog final : public framework::message::hauptform::NachrichtenVorlage
{
    Q_OBJECT

public:
    explicit frmDialog(QWidget* parent = nullptr);
    ~frmDialog() override;

    void ObjektInitialisieren() override;
    void ObjektLesen() override;
    void ObjektÖffnen() override;
    void ObjektSchließen() override;
    Variant SteuerElementeSegment(const QString& sSegm) override;
    void FormfelderFüllen(const Variant& mvSegmente) override;
    Variant FormfelderAuslesen() override;

    /// The hospital's name of the IK; "unbekannt" for an empty IK.
    static QString KHAnzeigen(const QString& ik);
    /// The insurer's name of a nine-character IK (the insurer of a card IK); "" otherwise.
    static QString KostenträgerAnzeigen(const QString& ik);
    /// The QS record of the message into the three fields.
    void QSLesen(qint32 nummer);

    std::unique_ptr<Ui::frmDialog> ui;

protected:
    void Form_Load() override;
    void FormularSperren(bool gesperrt) override;
    QStringList FehlerFelder() const override;

private:
    /// Segments of other tags, kept for the save as read.
    QList<Variant> m_andere;
    /// The insurer's error records as read, one per row of `grdFehlerKK`.
    QList<Variant> m_fehlerKK;
    /// The file contents (SDI) as read before the last one, which the form shows.
    QList<Variant> m_frühereInhalte;
    /// The last file content as read.
    Variant m_inhalt;
};

} // namespace divada
