// SPDX-License-Identifier: GPL-3.0-or-later
// The proofs of service attached to the billing message: the grid of attachments, its edit row,
// the file search and the attachment viewer.
#include "ui_frm_dialog.h"

#include "dialogs/care/eln_abr/frm_dialog.h"
#include "framework/base/helfer_verzeichnis_datei.h"
#include "framework/dialog/frm_datei_suchen.h"
#include "framework/dialog/frm_pdf_viewer.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/werte.h"
#include "framework/message/pruef_fehler.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/form_registry.h"

#include <QAction>
#include <QMenu>

namespace eln
{

using framework::message::ElementText;
using platform::automation::SafeArray;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;

namespace
{
// Keeps the attachment list m_anhänge and the grid grdABR in step by one number: grid row k shows
// list entry k, and row 0 is the header. A double click loads an entry into the edit row and keeps
// its number in m_bearbeiteteZeile; taking the edit row over changes that entry, or appends a new
// one when the number is 0. The content of a chosen file waits in m_gewählterInhalt until that
// takeover. m_anhang is the entry picked for deletion.
const QString KeineAuswahl = QStringLiteral("<keine Auswahl>");

// Only a leading "%PDF" makes a PDF; any other content, an empty one included, counts as XML.
QString dateiArt(const QString& inhalt)
{
    return inhalt.startsWith(QLatin1String("%PDF")) ? QStringLiteral("PDF") : QStringLiteral("XML");
}

/// The key of a combo standing on a key entry: its text before the first ";".
QString comboCode(const QComboBox* combo)
{
    const QString text = combo->currentText();
    // An empty result means "no key chosen", and the takeover relies on that. "01;
    // Leistungsnachweis" gives "01".
    if (combo->currentIndex() < 0 || text == KeineAuswahl || !text.contains(QLatin1Char(';')))
        return {};
    return text.section(QLatin1Char(';'), 0, 0);
}

// Slot 0 of the list holds no attachment, so the upper bound is the count. A value that is no
// array, or a negative bound, counts as 0.
qint32 anzahl(const Variant& anhänge)
{
    return anhänge.isArray() ? std::max(0, anhänge.asArray().upperBound()) : 0;
}
} // namespace

void frmDialog::AnhängeGridFüllen()
{
    const qint32 n = anzahl(m_anhänge);
    D::GridInitialisieren(ui->grdABR,
        {QString(),
            QStringLiteral("IDLeistungsnachweis"),
            QStringLiteral("Datei"),
            QStringLiteral("Inhaltstyp"),
            QStringLiteral("Dateityp")},
        std::max<qint32>(n, 1));
    // The grid keeps one data row even without attachments. Its number is blanked so that it does
    // not pass for entry 1.
    if (n == 0)
        ui->grdABR->setTextMatrix(1, 0, QString());
    QList<QStringList> zeilen;
    for (qint32 k = 1; k <= n; ++k) {
        const Variant& eintrag = m_anhänge.asArray().at(k);
        zeilen << QStringList {QString::number(k),
            ElementText(eintrag, 1),
            dateiArt(ElementText(eintrag, 2)),
            ElementText(eintrag, 3),
            ElementText(eintrag, 4)};
    }
    D::GridZeilenSetzen(ui->grdABR, 1, zeilen);
}

void frmDialog::grdABR_Click()
{
    if (ui->grdABR->Row() == 0)
        ui->grdABR->setRow(1);
    // On an empty list this is 1 as well, so users of m_anhang have to check it against the count.
    m_anhang = ui->grdABR->Row();
}

void frmDialog::grdABR_DblClick()
{
    m_bearbeiteteZeile = ui->grdABR->Row();
    // The blank row of an empty list has no entry behind it. Number 0 lets the next takeover
    // append.
    if (m_bearbeiteteZeile > anzahl(m_anhänge)) {
        m_bearbeiteteZeile = 0;
        return;
    }
    const Variant& eintrag = m_anhänge.asArray().at(m_bearbeiteteZeile);
    ui->txtABR_1->setText(ElementText(eintrag, 1));
    // Only the kind of file is shown. The stored content stays in the list, and the takeover
    // replaces it only if m_gewählterInhalt holds something.
    ui->txtABR_2->setText(dateiArt(ElementText(eintrag, 2)));
    D::ComboSchlüsselAuswählen(ui->cmbABR_0, ElementText(eintrag, 3));
    D::ComboSchlüsselAuswählen(ui->cmbABR_1, ElementText(eintrag, 4));
}

void frmDialog::cmdÜbernehmen_Click()
{
    // One filled field is enough to go on; a wholly empty edit row would otherwise append a blank
    // attachment.
    if (ui->cmbABR_0->currentText() == KeineAuswahl && ui->cmbABR_1->currentText() == KeineAuswahl
        && ui->txtABR_1->Text().isEmpty() && ui->txtABR_2->Text().isEmpty())
        return;
    const QString inhaltstyp = comboCode(ui->cmbABR_0);
    const QString dateityp = comboCode(ui->cmbABR_1);
    int zeile = m_bearbeiteteZeile;
    if (zeile == 0) {
        // The null in slot 0 keeps the elements at 1 to 4, where ElementText reads them elsewhere.
        D::ElementAnhängen(m_anhänge,
            Variant(SafeArray::of({Variant::null(),
                Variant(ui->txtABR_1->Text()),
                Variant(m_gewählterInhalt),
                Variant(inhaltstyp),
                Variant(dateityp)})));
        // The first attachment takes the blank row instead of adding one: Rows() stays 2 and zeile
        // becomes 1. With two entries Rows() goes from 3 to 4 and zeile is 3, the index of the
        // entry just appended.
        const bool ersteLeer = ui->grdABR->Rows() == 2 && ui->grdABR->TextMatrix(1, 1).isEmpty()
            && ui->grdABR->TextMatrix(1, 2).isEmpty();
        if (!ersteLeer)
            ui->grdABR->setRows(ui->grdABR->Rows() + 1);
        zeile = ui->grdABR->Rows() - 1;
        ui->grdABR->setTextMatrix(zeile, 0, QString::number(zeile));
    } else {
        Variant eintrag = m_anhänge.asArray().at(zeile);
        eintrag.array().set(1, Variant(ui->txtABR_1->Text()));
        // Content and keys are replaced only by a new value, while the identifier is taken even
        // when empty. A stored key that its combo cannot offer thus survives the takeover.
        if (!m_gewählterInhalt.isEmpty())
            eintrag.array().set(2, Variant(m_gewählterInhalt));
        if (!inhaltstyp.isEmpty())
            eintrag.array().set(3, Variant(inhaltstyp));
        if (!dateityp.isEmpty())
            eintrag.array().set(4, Variant(dateityp));
        m_anhänge.array().set(zeile, eintrag);
    }
    // Read back from the list, not from the combos, so that keys left unchanged above show up in
    // the row too.
    const Variant& eintrag = m_anhänge.asArray().at(zeile);
    D::GridZelleSetzen(ui->grdABR, 1, zeile, ElementText(eintrag, 1));
    D::GridZelleSetzen(ui->grdABR, 2, zeile, ui->txtABR_2->Text());
    D::GridZelleSetzen(ui->grdABR, 3, zeile, ElementText(eintrag, 3));
    D::GridZelleSetzen(ui->grdABR, 4, zeile, ElementText(eintrag, 4));
    // Without this reset the next takeover would change the same entry again, or attach the same
    // file a second time.
    m_bearbeiteteZeile = 0;
    m_gewählterInhalt.clear();
    ui->txtABR_1->setText(QString());
    ui->txtABR_2->setText(QString());
    D::AuswahlListenZurücksetzen({ui->cmbABR_0, ui->cmbABR_1});
}

void frmDialog::AnhangLöschen(qint32 lAnhang)
{
    m_anhänge
        = platform::ui::formInstance<framework::dialog::frmPDFViewer>()->AnhangLöschenAusführen(lAnhang, m_anhänge);
    // Row numbers must match the list again after the deletion, so the grid is rebuilt whole.
    AnhängeGridFüllen();
}

void frmDialog::cmdLöschen_Click()
{
    if (m_anhang < 1 || m_anhang > anzahl(m_anhänge))
        return;
    AnhangLöschen(m_anhang);
    // A second press without a new choice then deletes nothing.
    m_anhang = 0;
}

void frmDialog::cmbABULaden_Click()
{
    platform::ui::formInstance<framework::dialog::frmDateiSuchen>()->show();
}

void frmDialog::AnhangAnhängenAufrufen(const QString& sPfad)
{
    for (platform::ui::Form* f : platform::ui::Forms())
        if (auto* suche = qobject_cast<framework::dialog::frmDateiSuchen*>(f)) {
            // The loop ends right after the unload, because the list of forms may have changed
            // with it.
            platform::ui::Unload(suche);
            break;
        }
    // Nothing is attached yet; the content enters the list with cmdÜbernehmen_Click.
    m_gewählterInhalt = framework::base::HelferVerzeichnisDatei::DateiLesen(sPfad);
    ui->txtABR_2->setText(dateiArt(m_gewählterInhalt));
    show();
}

void frmDialog::anhangZeigen(qint32 nummer)
{
    // This also makes the shown attachment the one that cmdLöschen_Click deletes.
    m_anhang = nummer;
    for (platform::ui::Form* f : platform::ui::Forms())
        if (auto* viewer = qobject_cast<framework::dialog::frmPDFViewer*>(f)) {
            platform::ui::Unload(viewer);
            break;
        }
    auto* viewer = platform::ui::formInstance<framework::dialog::frmPDFViewer>();
    viewer->show();
}

void frmDialog::mnuAnhang_Click(int index)
{
    // Menu entries count from 0, attachments from 1: index 0 opens attachment 1.
    anhangZeigen(index + 1);
}

} // namespace eln
