// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/messagelist/etiketten_logik.h"
#include "framework/messagelist/messagelist_export.h"
#include "platform/automation/variant.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <vector>

namespace platform::print
{
class Printer;
}

/// Labels for the invoices of transfer files (section 302): one adhesive label per invoice on
/// sheets of labels, grouped by service provider, each provider's labels after a file label.
namespace framework::messagelist::DialogDruckFunktionen
{

using platform::automation::Variant;

/// Prints the labels of the files (array from 1, each item an array with the file number in
/// element 1) sorted by "Name", "Vorname" or "Sequenz" (any other text keeps the order), on the
/// printer of that name (else, after the user agreed, the default printer), on the sheet layout
/// `bogen` of the table `Etiketten` ("<keine Auswahl>" is "ZWECKFORM_4780"), from the 1-based
/// start label (0 for the first). A payer IK keeps only that payer's invoices.
///
/// Every file of which a label was printed is marked `EtikettenGedruckt` after the job.
/// -90000 when the sheet layout is not in the table; server and printer errors reach the caller.
TESSARO_MESSAGELIST_EXPORT void EtikettenDrucken(const Variant& dateien,
    const QString& sortierung,
    const QString& druckerName,
    const QString& bogen,
    qint32 startEtikett,
    const Variant& kostenträger = Variant::missing());

/// The paged list of a file's section-302 invoices, on the margins and the label grid of a sheet
/// layout: list pages with a heading, lines of values in columns and lines of a label and its
/// value. No dialog prints it yet; it stands beside the labels for a list of the invoices.
class TESSARO_MESSAGELIST_EXPORT Rechnungsliste302
{
public:
    Rechnungsliste302(platform::print::Printer& drucker, const Bogen& bogen);

    /// The number of list pages for `anzahl` invoices: (anzahl + d - 1) / d, d the labels of a
    /// sheet less its last row (CountX × (CountY - 1)).
    static qint32 Seiten(qint32 anzahl, const Bogen& bogen);

    /// Begins a list page like a label sheet: a page feed except before the first, portrait, a
    /// frame along the margins; 8 point, the first line at top + 150.
    void SeiteBeginnen();
    /// The heading: "TessaroServer - Rechnungen 302 drucken" in 14-point bold underlined at the
    /// inner distances from the top left, then in 10 point the count, provider and file line and
    /// "Druckdatum : " + the time given; "Seite " + page + " von " + pages right-aligned at the
    /// top right of the first label row.
    void KopfDrucken(qint32 anzahl,
        const QString& leistungserbringer,
        const QString& datei,
        qint32 seite,
        const QDateTime& jetzt = QDateTime::currentDateTime());
    /// One line of values from left + 50, each after two blanks and advancing by the width of its
    /// column; a new list page first when the line would come lower than bottom − its height − 200.
    void ZeileDrucken(const QStringList& werte, const std::vector<double>& breiten);
    /// A label text at left + `versatz` and its value at a third of the printable width; then
    /// 100 twips further down.
    void TextZeileDrucken(const QString& bezeichnung, const QString& wert, double versatz = 50);

private:
    platform::print::Printer& p;
    Bogen b;
    bool m_begonnen = false;
};

} // namespace framework::messagelist::DialogDruckFunktionen
