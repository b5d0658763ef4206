// SPDX-License-Identifier: GPL-3.0-or-later
// The form and the message's segments: filling the controls, reading them back, the error rows,
// the creation date and the partner names of the IK fields.
#include "ui_frm_dialog.h"

#include "dialogs/care/eln_abr/frm_dialog.h"
#include "dialogs/care/eln_gemeinsam/eln_gemeinsam.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/frm_pdf_viewer.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/werte.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/pruef_fehler.h"
#include "framework/segments/segment_layout.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"

#include <QDateTime>

namespace eln
{

using framework::message::ElementText;
using platform::automation::SafeArray;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;
namespace N = framework::message::KALVORITesDialogNachricht;

// Carries the message between its segments and the form's controls in both directions. Filling
// hands the segments to karte, gathers the "ABU" segments into m_anhänge and spreads a "DOK"
// segment over three fields; reading builds them again in the order card, attachments, document.
// The test flag and the error rows travel through the shared header N::Kopf. The date stands
// twice, readable in txtAnzeigeDatum_0 and as year, month and day in txtDatum_0, and the handlers
// at the end keep both in step.
QList<platform::ui::TextBox*> frmDialog::dokumentFelder() const
{
    return {ui->txtDokID_0, ui->txtDokID_1, ui->txtDokID_2};
}

void frmDialog::FormfelderFüllen(const Variant& mvSegmente)
{
    ui->chkTestnachricht->setValue(N::Kopf.TestNachricht ? 1 : 0);
    karte.füllen(mvSegmente, QString());
    // Reads txtDatum_0, so it has to follow karte.füllen.
    ui->txtAnzeigeDatum_0->setText(D::DatumAnzeigeFormatieren(ui->txtDatum_0->Text(), QStringLiteral("JJJJMMTT")));
    if (mvSegmente.isArray()) {
        const SafeArray& s = mvSegmente.asArray();
        // The attachments go to the viewer together, in their order: the attachment menu is
        // then captioned once, not once per attachment.
        QList<Variant> anhänge;
        for (qint32 i = std::max(1, s.lowerBound()); i <= s.upperBound(); ++i) {
            const Variant& segment = s.at(i);
            if (segment.isEmpty() || elngemeinsam::IstSegmentgruppe(segment))
                continue;
            // Element 0 names the layout and element 1 the tag, as in "elnABU", "ABU", "LN-9"; the
            // values start at element 2.
            const QString tag = ElementText(segment, 1);
            if (tag == QLatin1String("ABU"))
                anhänge << segment;
            else if (tag == QLatin1String("DOK"))
                KALVORITesDialogNachricht105::DokumentIDFüllen(segment, dokumentFelder());
        }
        if (!anhänge.isEmpty())
            framework::dialog::frmPDFViewer::AnhängeFüllen(m_anhänge, anhänge);
    }
    // Comes after the loop because the grid is built from m_anhänge.
    AnhängeGridFüllen();
    fehlerGridFüllen(N::Kopf.Fehler);
}

void frmDialog::fehlerGridFüllen(const Variant& fehler)
{
    KALVORITesDialogNachricht105::ElnFehlerGridFüllen(ui->grdFehler, fehler);
}

Variant frmDialog::fehlerListeAuslesen() const
{
    return KALVORITesDialogNachricht105::ElnFehlerListe(ui->grdFehler);
}

Variant frmDialog::FormfelderAuslesen()
{
    N::Kopf.TestNachricht = ui->chkTestnachricht->Value() == 1;
    N::Kopf.Fehler = Variant();
    Variant segmente = elngemeinsam::KarteAuslesen(karte, N::Kopf.TestNachricht);
    // m_anhänge must be an array here even without attachments; an upper bound of 0 then skips the
    // loop.
    const SafeArray& anhänge = m_anhänge.asArray();
    for (qint32 k = 1; k <= anhänge.upperBound(); ++k) {
        QStringList werte;
        for (qint32 p = 1; p <= 4; ++p)
            werte << ElementText(anhänge.at(k), p);
        // An entry with four empty values leaves no segment. One with only "LN-9" and the key "01"
        // is stored as "elnABU", "ABU", "LN-9", "", "01", "".
        if (!werte.join(QString()).isEmpty())
            segmente.array().append(Variant(DBFunctions::SegmentBauen(QStringLiteral("elnABU"), werte)));
    }
    const QList<platform::ui::TextBox*> dok = dokumentFelder();
    // One filled field is enough for a "DOK" segment; with all three empty none is written.
    if (!D::SteuerelementeLeer({dok[0], dok[1], dok[2]}))
        segmente.array().append(KALVORITesDialogNachricht105::DokumentIDAuslesen(dok));
    N::Kopf.Fehler = fehlerListeAuslesen();
    return segmente;
}

void frmDialog::txtAnzeigeDatum_Change()
{
    // Typing "17.04.2026" sets txtDatum_0 to "20260417" and moves the date picker to that day.
    elngemeinsam::AnzeigeDatumÜbernehmen(ui->txtAnzeigeDatum_0, ui->dtpDatumsBox_0, ui->txtDatum_0);
}

void frmDialog::txtAnzeigeDatum_Enter()
{
    // In this pattern nn stands for the minutes, unlike the Qt patterns in dtpDatumsBox_Change,
    // where mm does.
    ui->txtAnzeigeDatum_0->setText(
        D::DatumKurzeingabe(QStringLiteral("dd. mmmm yyyy hh:nn:ss"), ui->txtAnzeigeDatum_0->Text()));
}

void frmDialog::dtpDatumsBox_Change()
{
    if (!EreignisseAktiv)
        return;
    const Variant wert = ui->dtpDatumsBox_0->Value();
    // A picker without a date leaves both date fields as they are.
    if (!wert.isDate())
        return;
    const QDate tag = platform::automation::fromOADate(wert.asDate()).date();
    // The picker supplies only the day; the time shown is the current one and does not enter
    // txtDatum_0.
    ui->txtAnzeigeDatum_0->setText(QLocale().toString(tag, QStringLiteral("dd. MMMM yyyy"))
        + QTime::currentTime().toString(QStringLiteral(" hh:mm:ss")));
    // Set last, so the picked day stands whatever the change of the shown text did to this field.
    // 2 April 2026 gives "20260402".
    ui->txtDatum_0->setText(tag.toString(QStringLiteral("yyyyMMdd")));
}

} // namespace eln
