// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/rehabilitation/rehab_xml/reha_dialog.h"

#include <QStringList>

#include <memory>

namespace Ui
{
class frmDialog;
}

namespace feh
{

using platform::automation::Variant;

/// The error message "Fehlernachricht" of the procedure "§301 Abs 4 SGB V XML", in either
/// direction: the business case of the faulty message (ADM), its error entries (FHL), the
/// faulty XML document (FDK) and attachments. The insured person is shown from the hospital
/// case; a message from the payer offers to open the messages it is bound to.
class frmDialog final : public rehax::RehaDialogForm
{
    Q_OBJECT

public:
    explicit frmDialog(QWidget* parent = nullptr);
    ~frmDialog() override;

    void ObjektInitialisieren() override;
    void ObjektLesen() override;
    void FelderNachVersion() override;
    void FalldatenEintragen(const Variant& werte) override;
    Variant SteuerElementeSegment(const QString& sSegm) override;
    void FormfelderFüllen(const Variant& mvSegmente) override;
    Variant FormfelderAuslesen() override;
    /// After the dialog and its first message are loaded: the offer of the source messages.
    void Form_Load() override;
    /// The routing frame by the module; then, for a message without an insurer case read outside
    /// the insurer area, the common routing with the insurer group of the first insurer the
    /// message is bound to.
    void RoutingErmitteln() override;

    // The error entries.
    void cmdFHLÜbernehmen_Click();
    void cmdFHLÄndern_Click();
    void cmdFHLLöschen_Click();
    void VersichertenAusFallAnzeigen();
    void FDKErstellungsdatumAnzeigen();
    /// The messages an error message from the payer is bound to, offered to be opened.
    void UrsprungsnachrichtenAnzeigen();

    std::unique_ptr<Ui::frmDialog> ui;
    /// Entry n of grid row n: code, text, XPath, parser text, segment name, position, field.
    QList<QStringList> Einträge;
    int Bearbeitungszeile = 0;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void fhlGridInitialisieren();
    int m_vrsOben = -1;
    /// The XML document as it was read.
    QString m_dokument;
    /// Asked at the first new message of the run; later new messages take the same direction.
    bool m_richtungGefragt = false;
    bool m_anKostenträger = true;
};

} // namespace feh
