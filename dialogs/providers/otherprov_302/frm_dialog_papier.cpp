// SPDX-License-Identifier: GPL-3.0-or-later
// The paper side of the billing workbench's insurer files: the paper acceptance office of an
// insurer file, the print-flag reset, the labels and the printer.
#include "dialogs/providers/otherprov_302/frm_dialog.h"
#include "dialogs/providers/otherprov_302/frm_dialog_p.h"
#include "dialogs/shared/list_template/listen_vorlage.h"
#include "dialogs/shared/list_template/listen_werte.h"
#include "dialogs/shared/programmbasis/sitzung.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/beschaeftigt.h"
#include "framework/dialog/dialog_aufrufen.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/nach_dem_ersten_bild.h"
#include "framework/dialog/nachricht_status.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/struktur_tabellen.h"
#include "framework/messagelist/etiketten.h"
#include "framework/messagelist/nachrichten_zellen.h"
#include "framework/messagelist/printer_dialog.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/print/printers.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/frame.h"
#include "platform/ui/grid.h"
#include "platform/ui/label.h"
#include "platform/ui/option_button.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/shape.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/text_box.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QTimer>

namespace otherprov302
{

using namespace platform::ui;

// Handles the paper side: the acceptance office with its address, the print flags, the labels and
// the choice of printer. PapierAnnahmestelleZeigen selects an office in cmbPapierDAV and then
// calls the click handler itself, which looks up the insurer's address. DruckerEinrichten fills
// the printer list, from which cmbStandardDrucker302_Click sets the current printer. Both click
// handlers do nothing while m_bereit is false, so code that sets these boxes turns it off first
// and puts it back afterwards.
bool frmDialog::papierSchlüsselGewählt() const
{
    const QString t = cmbPapierDAV->Text();
    bool zahl = false;
    t.toLongLong(&zahl);
    // Index 0 counts as no choice. A typed number is accepted once it has nine characters:
    // 12345678 is not enough, 123456789 is.
    return cmbPapierDAV->ListIndex() > 0 || (zahl && t.size() == 9);
}

// The length of p decides where the address comes from: up to 8 characters are a Nummer in
// AdressenPapier, 9 are the IK of an insurer, and anything longer clears the address. Errors of
// the server calls made here are not caught and reach the caller.
void frmDialog::PapierAnnahmestelleZeigen(QString p)
{
    p = p.trimmed();
    if (p.isEmpty()) {
        // The earlier value is put back instead of true, because a caller may have turned m_bereit
        // off itself.
        const bool bereit = m_bereit;
        m_bereit = false;
        cmbPapierDAV->setListIndex(0);
        m_bereit = bereit;
        lblPapierannahmestelle->setCaption(QString());
        return;
    }
    // Elements 1 to 4 must be name, street, postcode and town, in that order; the last two share a
    // line.
    const auto adresse = [](const Variant& z) {
        return text(element(z, 1)) + CRLF + text(element(z, 2)) + CRLF + text(element(z, 3)) + QLatin1Char(' ')
            + text(element(z, 4));
    };
    // Values come back in the order of the names, counted from 1. This local function hides the
    // one of the same name in the shared header, which calls RecordSetLesen instead.
    const auto lesen = [](const char* klasse, std::initializer_list<const char*> felder, const QString& bedingung) {
        std::vector<Variant> f;
        for (const char* n : felder)
            f.emplace_back(QString::fromUtf8(n));
        const auto o = D::ServerObjektErzeugen(QString::fromUtf8(klasse), Variant(true));
        return platform::automation::callMethod(
            o, QStringLiteral("FelderLesen"), {Variant(SafeArray::of(std::move(f), 1)), Variant(bedingung)});
    };
    if (p.size() <= 8) {
        const Variant z = lesen("AdressenPapier",
            {"Name", "Strasse", "PLZ", "Ort", "Kennung"},
            QStringLiteral("WHERE Nummer = ") + D::SQLText(p));
        lblPapierannahmestelle->setCaption(adresse(z));
        // The fifth field replaces the number, because the box is searched by this key further
        // down.
        p = text(element(z, 5));
    } else if (p.size() == 9) {
        lblPapierannahmestelle->setCaption(adresse(
            lesen("Krankenkasse", {"Name", "Straße", "PLZ", "Ort"}, QStringLiteral("WHERE IK = ") + D::SQLText(p))));
    } else {
        lblPapierannahmestelle->setCaption(QString());
    }
    const bool bereit = m_bereit;
    m_bereit = false;
    D::ComboSchlüsselAuswählen(cmbPapierDAV, p);
    // A line edit exists only while the box is editable. With the cursor at 0, a long entry shows
    // its beginning.
    if (cmbPapierDAV->lineEdit())
        cmbPapierDAV->lineEdit()->setCursorPosition(0);
    // If m_bereit was off before, the click handler called next returns at once and the address
    // found above stays.
    m_bereit = bereit;
    // The address of an office that is no insurer stays: the click only replaces it by an insurer's.
    cmbPapierDAV_Click(false);
}

// leerenOhneKasse decides what happens when no insurer is found or the lookup fails: true clears
// the address, false keeps the one already shown.
void frmDialog::cmbPapierDAV_Click(bool leerenOhneKasse)
{
    if (!m_bereit || !papierSchlüsselGewählt())
        return;
    // The key is the text before the first "; ": "123456789; Name" gives 123456789. A typed number
    // has no separator and is taken whole.
    const QString schlüssel = cmbPapierDAV->Text().section(QStringLiteral("; "), 0, 0);
    try {
        const auto o = D::ServerObjektErzeugen(QStringLiteral("Krankenkasse"), Variant(true));
        const Variant z = platform::automation::callMethod(o,
            QStringLiteral("FelderLesen"),
            {Variant(SafeArray::of({Variant(QStringLiteral("Name")),
                                       Variant(QStringLiteral("Straße")),
                                       Variant(QStringLiteral("PLZ")),
                                       Variant(QStringLiteral("Ort"))},
                 1)),
                Variant(QStringLiteral("WHERE IK = ") + D::SQLText(schlüssel))});
        // A name or a town is enough for the insurer to count as found.
        if (text(element(z, 1)).isEmpty() && text(element(z, 4)).isEmpty()) {
            if (leerenOhneKasse)
                lblPapierannahmestelle->setCaption(QString());
            return;
        }
        // This address has the key as its first line, unlike the one PapierAnnahmestelleZeigen
        // composes.
        lblPapierannahmestelle->setCaption(schlüssel + CRLF + text(element(z, 1)) + CRLF + text(element(z, 2)) + CRLF
            + text(element(z, 3)) + QLatin1Char(' ') + text(element(z, 4)));
    } catch (const AutomationError& fehler) {
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Papierannahmestelle lesen"));
        if (leerenOhneKasse)
            lblPapierannahmestelle->setCaption(QString());
    }
}

// Returns how many insurer files were reset: 0 without the right or when the question is declined.
int frmDialog::BegleitzettelZurücksetzen()
{
    if (!rechtPrüfen("BerechtigungNachrichtÄndern"))
        return 0;
    // Stays off while the question is open and the files are written. Every return below has to
    // turn it on again, or the form's handlers stay dead.
    m_bereit = false;
    // The files are collected before the question, so the answer applies to the list as it was
    // then.
    const std::vector<qint32> dateien = KassenDateienDerListe(false);
    if (Meldung(QStringLiteral("Möchten Sie den Status für die angezeigten Rechnungen zurücksetzen?"),
            Knöpfe::JaNein | Knöpfe::Frage)
        != Antwort::Ja) {
        m_bereit = true;
        return 0;
    }
    int geändert = 0;
    try {
        const auto o = D::ServerObjektErzeugen(QStringLiteral("DateiKomPartner"));
        for (qint32 datei : dateien) {
            platform::automation::callMethod(
                o, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Nummer = ") + D::SQLZahl(datei))});
            platform::automation::callMethod(o, QStringLiteral("Edit"));
            // Positions 37 to 39: the print flags of the summary statement, the slip and the labels.
            std::vector<Variant> argumente(36, Variant::missing());
            // The 36 omitted arguments fill positions 1 to 36, so the three false values land on
            // 37 to 39. A different count would move them onto other fields.
            argumente.insert(argumente.end(), {Variant(false), Variant(false), Variant(false)});
            platform::automation::callMethod(o, QStringLiteral("DateiKommunikationsPartnerSchreiben"), argumente);
            platform::automation::callMethod(o, QStringLiteral("Update"));
            platform::automation::callMethod(o, QStringLiteral("CloseRecordSet"));
            // Counts a file once its record is written and closed. If the third file fails, 2 is
            // returned, and the first two are not set back here.
            ++geändert;
        }
    } catch (const AutomationError& f) {
        m_bereit = true;
        Meldung(
            QStringLiteral("Der Status konnte nicht zurückgesetzt werden:\r\n") + f.description(), Knöpfe::Kritisch);
        return geändert;
    }
    Meldung(QStringLiteral("Status wurde aktualisiert"));
    m_bereit = true;
    return geändert;
}

// Returns the files whose labels were printed; the result is empty without the right and after a
// failed print.
std::vector<qint32> frmDialog::EtikettenDrucken()
{
    std::vector<qint32> dateien;
    if (!rechtPrüfen("BerechtigungNachrichtÄndern"))
        return dateien;
    // Sorting 2 applies when no option is set. The index is cast to EtikettenSortierung below, so
    // the order of the buttons must match its values.
    int sortierung = 2;
    for (int i = 0; i < 3; ++i)
        if (optSortierung[std::size_t(i)]->Value())
            sortierung = i;
    dateien = KassenDateienDerListe(true);
    std::vector<Variant> liste;
    // Every file number is wrapped in an array of its own, behind a null element, and the outer
    // array counts from 1.
    for (qint32 d : dateien)
        liste.emplace_back(SafeArray::of({Variant::null(), Variant(d)}));
    // The start label is raised to 1 at least when it is passed on: 0 becomes 1, 5 stays 5.
    const qint32 start = platform::automation::toLong(K::ZahlAusText(txtStartetikett->Text()));
    try {
        // The printer is the printer; the label sheet is the standard sheet, not the printer's name.
        framework::messagelist::DialogDruckFunktionen::EtikettenDrucken(Variant(SafeArray::of(std::move(liste), 1)),
            EtikettenSortierung(sortierung),
            cmbStandardDrucker302->Text(),
            QStringLiteral("<keine Auswahl>"),
            std::max<qint32>(start, 1),
            Variant(QString()));
    } catch (const AutomationError& f) {
        Meldung(QStringLiteral("Die Etiketten konnten nicht gedruckt werden:\r\n") + f.description(), Knöpfe::Kritisch);
        return {};
    }
    Meldung(QStringLiteral("Die Etiketten wurden gedruckt!"));
    // After a failure the frame stays open with its settings, so printing can be tried again.
    fraEtiketten->hide();
    return dateien;
}

void frmDialog::DruckerEinrichten()
{
    // The first printer query loads the printing system (tens of milliseconds): a form not
    // painted yet asks once it has been. The form is already visible while it loads, so being
    // shown is not enough: the start search would wait behind the printing system.
    if (!m_gemalt) {
        // Further calls before the first painting add no second request. The callback sets
        // m_gemalt before calling again; otherwise the call would just be put off once more.
        if (!m_druckerWartet) {
            m_druckerWartet = true;
            framework::dialog::NachDemErstenBild(this, [this] {
                m_druckerWartet = false;
                m_gemalt = true;
                DruckerEinrichten();
            });
        }
        return;
    }
    try {
        if (platform::print::Printers().isEmpty()) {
            cmbStandardDrucker302->hide();
            return;
        }
        // A list already filled is kept, and with it the printer chosen there.
        if (cmbStandardDrucker302->ListCount() > 0)
            return;
        // Filling the box can raise its click, which would change the current printer without
        // anybody having chosen one.
        const bool bereit = m_bereit;
        m_bereit = false;
        framework::messagelist::PrinterDialog::DruckerListeFüllen(cmbStandardDrucker302);
        m_bereit = bereit;
        // Has its own try, so that a printer refusing the orientation does not lead to the outer
        // handler, which hides the list.
        try {
            platform::print::currentPrinter().setOrientation(1);
        } catch (const AutomationError& fehler) {
            // The orientation is the printer's own then.
            if (!framework::dialog::FehlerIstEiner(fehler, {platform::print::KeinDruckerFehler}))
                framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("Druckerausrichtung setzen"));
        }
    } catch (const AutomationError& fehler) {
        // Having no printer is an expected case and is not logged; other errors are. The box is
        // hidden in both.
        if (!framework::dialog::FehlerIstEiner(fehler, {platform::print::KeinDruckerFehler}))
            framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("Druckerliste füllen"));
        cmbStandardDrucker302->hide();
    }
}

void frmDialog::cmbStandardDrucker302_Click()
{
    if (!m_bereit)
        return;
    const QString name = cmbStandardDrucker302->Text();
    // A device name matches if it contains the chosen text, and the first match in the printer
    // list is taken.
    for (const platform::print::PrinterInfo& p : platform::print::Printers())
        if (p.DeviceName.contains(name)) {
            try {
                platform::print::setCurrentPrinter(p.DeviceName);
            } catch (const AutomationError& fehler) {
                // A printer gone meanwhile leaves the current one.
                if (!framework::dialog::FehlerIstEiner(fehler, {platform::print::KeinDruckerFehler}))
                    framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("Drucker wählen"));
            }
            // Ends the search even if setting the printer failed, so no other match is tried in
            // its place.
            return;
        }
}

} // namespace otherprov302
