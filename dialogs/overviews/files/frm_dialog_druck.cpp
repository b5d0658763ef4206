// SPDX-License-Identifier: GPL-3.0-or-later
// The print page of billing files: the document order "BegleitdokumenteDrucken" for summary
// statements and cover sheets, address labels through the label printing, selecting the files
// that lack a document, and resetting the print marks of one or many files.
#include "ui_frm_dialog.h"

#include "dialogs/overviews/files/frm_dialog.h"
#include "dialogs/overviews/files/frm_dialog_p.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/beschaeftigt.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/struktur_tabellen.h"
#include "framework/messagelist/drucken.h"
#include "framework/messagelist/etiketten.h"
#include "framework/messagelist/printer_dialog.h"
#include "platform/automation/oa_date.h"
#include "platform/print/printer.h"
#include "platform/print/printers.h"

#include <QDateTime>

namespace dateien
{

namespace T = framework::dialog::DialogStrukturTabellen;
using platform::automation::callMethod;

namespace
{

// Sets up the controls of the print page, turns list entries into an array of file rows and hands
// that array to the document order and to the label printing. The files come from the selection in
// lstDruck, or from the shown file when nothing is selected there; the selection can also be set
// by the code to the billing files whose entry lacks a given document letter. A panel with three
// boxes chooses which print marks are reset, either for the shown file or for the marked entries
// of the multiple selection. The handlers share the current file number m_datei and read the boxes
// at the moment of the click.
const QString KeineAuswahl = QStringLiteral("<keine Auswahl>");

/// The text of a list entry before "; ".
QString vorSemikolon(const QString& t)
{
    const qsizetype i = t.indexOf(QStringLiteral("; "));
    return i < 0 ? t : t.left(i);
}

} // namespace

// The flag is set before the work starts, so a later call returns at once even if the first one
// left early for want of a printer or of the user right.
void frmDialog::DruckseiteEinrichten()
{
    if (m_druckseiteEingerichtet)
        return;
    m_druckseiteEingerichtet = true;
    // Without a printer the combo box is hidden, and neither the margins nor the label list are
    // filled.
    if (platform::print::Printers().isEmpty()) {
        ui->cmbStandardDrucker302->setVisible(false);
        return;
    }
    // The margins are set together with the first filling of the printer list; a list that already
    // has entries leaves them alone.
    if (ui->cmbStandardDrucker302->ListCount() == 0) {
        framework::messagelist::PrinterDialog::DruckerListeFüllen(ui->cmbStandardDrucker302);
        try {
            platform::print::Printer& p = platform::print::currentPrinter();
            p.setOrientation(1);
            namespace Dr = framework::messagelist::kalVORITesDrucken;
            // The four values are positions in the printer's scale units, not widths: with a
            // ScaleWidth of 11900, RandRechts becomes 11800 and RandLinks 250, which leaves 11550
            // between them.
            Dr::RandOben = 100;
            Dr::RandLinks = 250;
            Dr::RandUnten = p.ScaleHeight() - 100;
            Dr::RandRechts = p.ScaleWidth() - 100;
        } catch (const platform::automation::AutomationError& fehler) {
            // Without a printer the margins stay as they are.
            if (!framework::dialog::FehlerIstEiner(fehler, {platform::print::KeinDruckerFehler}))
                framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("Druckränder setzen"));
        }
    }
    // KeineAuswahl takes index 0, so the formats read from the table begin at index 1. The choice
    // of a preset below and its test n > 1 rely on this.
    ui->cmbStandardEtiketten302->Clear();
    ui->cmbStandardEtiketten302->AddItem(KeineAuswahl);
    ui->cmbStandardEtiketten302->setListIndex(0);
    for (const Variant& z : datensätze(QStringLiteral("Etiketten"), {"Kennung"}, QStringLiteral("WHERE Nummer > 0 ")))
        ui->cmbStandardEtiketten302->AddItem(text(element(z, 1)));
    // Without this right the user's own preset is not looked up and KeineAuswahl stays selected.
    if (!wahrVon(D::SitzungsEigenschaft(QStringLiteral("BerechtigungBenutzerÄndern"))))
        return;
    const QString eigen = text(feldLesen(QStringLiteral("Benutzer"),
        QStringLiteral("Etiketten"),
        QStringLiteral("WHERE Kennung = ") + D::SQLText(benutzer())));
    const int n = ui->cmbStandardEtiketten302->ListCount();
    if (!eigen.isEmpty()) {
        for (int i = 0; i < n; ++i) {
            ui->cmbStandardEtiketten302->setListIndex(i);
            if (ui->cmbStandardEtiketten302->List(i) == eigen)
                break;
        }
    } else if (n > 1) {
        // A user without a preset gets the first format of the table. If the table gave none, n is
        // 1 and KeineAuswahl stays selected.
        ui->cmbStandardEtiketten302->setListIndex(1);
    }
}

// Makes the first three document boxes exclusive and then selects the files without that document:
// index 1 leaves chkDruckTyp_1 alone ticked and looks for files lacking the letter "B".
void frmDialog::cmdDateienOhne_Click(int index)
{
    static const char* const Buchstaben[] = {"G", "B", "E"};
    // Both arrays have three entries, so an index outside 0 to 2 would read past their ends.
    if (index < 0 || index > 2)
        return;
    platform::ui::CheckBox* boxen[] = {ui->chkDruckTyp_0, ui->chkDruckTyp_1, ui->chkDruckTyp_2};
    for (int i = 0; i < 3; ++i)
        boxen[i]->setValue(i == index ? 1 : 0);
    DateienOhneDruckAuswählen(QString::fromLatin1(Buchstaben[index]));
}

// Sets the selection of lstDruck anew for each entry, so marks made by hand before are lost. An
// entry becomes selected when its file belongs to one of the three billing procedures and its text
// does not show the letter.
void frmDialog::DateienOhneDruckAuswählen(const QString& buchstabe)
{
    const auto objekt = tabellenObjekt();
    for (int i = 0; i < ui->lstDruck->ListCount(); ++i) {
        const QString eintrag = ui->lstDruck->List(i);
        // The file number is the part before "; ": "4711; ..." gives 4711. With 0 or less no
        // server call is made, verfahren stays empty and the entry ends up unselected.
        const qint32 nr = zahlVon(Variant(vorSemikolon(eintrag).trimmed()));
        QString verfahren;
        if (nr > 0) {
            const Variant typ = callMethod(objekt,
                QStringLiteral("FeldLesen"),
                {Variant(QStringLiteral("VersandEinheitsTyp")),
                    Variant(QStringLiteral("WHERE Nummer = ") + QString::number(nr))});
            // The name is reached in two steps through the structure tables: the row of the
            // dispatch-unit type holds in element 5 the key of the template row, whose element 1
            // is the text compared below.
            verfahren = text(element(T::GesetzesVorlageHolen(element(T::VersandEinheitsTypHolen(typ), 5)), 1));
        }
        const bool abrechnung = verfahren == QStringLiteral("§302 SGB V") || verfahren == QStringLiteral("§300 SGB V")
            || verfahren == QStringLiteral("§105 SGB XI");
        // The letter counts as present when it follows a blank within the last six characters, the
        // room that three letters with their blanks take. For "B", an entry ending in " G B E" is
        // left out, while one ending in "123 G E" is selected.
        ui->lstDruck->setSelected(i, abrechnung && !eintrag.right(6).contains(QLatin1Char(' ') + buchstabe));
    }
}

// Gives the files to print as an array of rows. In a row, element 0 is left out, element 1 is the
// file number and element 2 the text of the entry.
Variant frmDialog::DruckDateienLesen() const
{
    QList<Variant> zeilen;
    for (int i = 0; i < ui->lstDruck->ListCount(); ++i)
        if (ui->lstDruck->Selected(i)) {
            const QString t = ui->lstDruck->List(i);
            zeilen << Variant(SafeArray::of(
                {Variant::missing(), Variant(int(zahlVon(Variant(vorSemikolon(t).trimmed())))), Variant(t)}));
        }
    // The shown file steps in when nothing is selected; a selection in the list takes precedence
    // over it.
    if (zeilen.isEmpty() && m_datei > 0)
        zeilen << Variant(SafeArray::of({Variant::missing(), Variant(int(m_datei)), Variant(ui->comKennung->Text())}));
    // The array counts from 1. With no rows its bounds are 1 and 0, and the loop in
    // BegleitdokumenteParameter then adds no file.
    SafeArray a(1, qint32(zeilen.size()));
    for (qsizetype i = 0; i < zeilen.size(); ++i)
        a(qint32(i + 1)) = zeilen[i];
    return Variant(a);
}

// Builds the parameters of the document order: 16 slots whose position carries the meaning,
// followed by entries known by their text. Unset slots stay empty strings, because leaving one out
// would shift those behind it. For the files 12 and 15, the list goes on after slot 15 with
// "DKP:12", "DKP:15", the "Muster:" entry and the "Benutzer:" entry.
Variant frmDialog::BegleitdokumenteParameter(const Variant& dateien) const
{
    const bool gesamt = ui->chkDruckTyp_0->Value() == 1;
    const bool zettel = ui->chkDruckTyp_1->Value() == 1;
    // Taken once, so slots 1 and 2 hold exactly the same moment.
    const Variant jetzt = Variant::date(platform::automation::toOADate(QDateTime::currentDateTime()));
    std::vector<Variant> w(16, Variant(QString()));
    w[0] = Variant(SafeArray::of({Variant(DokumentTitel())}));
    w[1] = jetzt;
    w[2] = jetzt;
    if (zettel)
        w[3] = Variant(QStringLiteral("(1)"));
    // This box counts only together with chkDruckTyp_1; otherwise slots 3 and 4 stay empty
    // whatever it shows.
    if (zettel && ui->chkEineSeiteproSLGA->Value() == 1)
        w[4] = Variant(QStringLiteral("SLGA"));
    if (gesamt) {
        w[5] = Variant(QStringLiteral("Gesamtaufstellung"));
        // Index 0 and the text of KeineAuswahl both mean that nothing was chosen, and slot 6 then
        // stays empty.
        if (ui->cmbSeitepro->ListIndex() > 0 && ui->cmbSeitepro->Text() != KeineAuswahl)
            w[6] = Variant(ui->cmbSeitepro->Text());
    }
    // Both row arrays built in cmdMasterDruck_Click carry the number in element 1. Starting at 1
    // or above passes over a slot 0, should the array have one.
    if (dateien.isArray())
        for (qint32 i = std::max(1, dateien.asArray().lowerBound()); i <= dateien.asArray().upperBound(); ++i)
            w.emplace_back(QStringLiteral("DKP:") + QString::number(zahlVon(element(dateien.asArray().at(i), 1))));
    w.emplace_back(QStringLiteral("Muster:") + vorSemikolon(ui->cmbMusterDateiname->Text()));
    // The session's login names the user; the client configuration's user name may be anyone's.
    w.emplace_back(QStringLiteral("Benutzer:") + benutzer().toUpper());
    // The box works in the negative: the entry is added when it is not ticked, so ticking it keeps
    // "DruckstatusNichtSpeichern" out of the order.
    if (ui->chkDruckTyp_3->Value() != 1)
        w.emplace_back(QStringLiteral("DruckstatusNichtSpeichern"));
    return Variant(SafeArray::of(std::move(w)));
}

// Prints the documents first and then the labels, both for the same files if both are ticked.
// Index 1 takes the shown file whatever is selected in the list; another index asks
// DruckDateienLesen. An automation error in the first step ends the click, so no labels follow.
void frmDialog::cmdMasterDruck_Click(int index)
{
    if (index == 1 && m_datei <= 0) {
        Meldung(QStringLiteral("Keine aktuelle Datei ausgewählt!"));
        return;
    }
    try {
        // One row of the same shape as in DruckDateienLesen, though without the text, in an array
        // that likewise counts from 1.
        const Variant dateien = index == 1
            ? Variant(SafeArray::of({Variant(SafeArray::of({Variant::missing(), Variant(int(m_datei))}))}, 1))
            : DruckDateienLesen();
        if (ui->chkDruckTyp_0->Value() == 1 || ui->chkDruckTyp_1->Value() == 1)
            callMethod(D::Sitzung,
                QStringLiteral("DokumentAusgabe"),
                {Variant(QStringLiteral("BegleitdokumenteDrucken")), BegleitdokumenteParameter(dateien)});
        if (ui->chkDruckTyp_2->Value() != 1)
            return;
        QString sortierung;
        if (ui->optSortierung_0->Value())
            sortierung = QStringLiteral("Belegnummer");
        else if (ui->optSortierung_1->Value())
            sortierung = QStringLiteral("Name");
        else if (ui->optSortierung_2->Value())
            sortierung = QStringLiteral("Sequenz");
        const qint32 start
            = zahlVon(framework::base::kalVORITesKonvertierung::ZahlAusText(ui->txtStartetikett->Text()));
        QString kasse;
        if (ui->cmbNurKostenträger->ListIndex() > 0) {
            const QString ik = vorSemikolon(ui->cmbNurKostenträger->Text());
            // A part before "; " of exactly nine characters is taken as the payer's number.
            // Otherwise kasse stays empty and is passed as a missing argument, not as an empty
            // text.
            if (ik.size() == 9)
                kasse = ik;
        }
        framework::messagelist::DialogDruckFunktionen::EtikettenDrucken(dateien,
            sortierung,
            ui->cmbStandardDrucker302->Text(),
            ui->cmbStandardEtiketten302->Text(),
            start,
            kasse.isEmpty() ? Variant::missing() : Variant(kasse));
        Meldung(QStringLiteral("Die Etiketten wurden gedruckt."));
    } catch (const platform::automation::AutomationError& e) {
        Meldung(QStringLiteral("Fehler: ") + e.description(), Knöpfe::Kritisch);
    }
}

// Works as a switch: one click shows the panel, the next hides it. It is centred again each time,
// since the dialog's width may have changed, and raised so that neighbouring widgets do not cover
// it.
void frmDialog::mnuDruckstatus_Click()
{
    ui->frmDruckstatus->move((width() - ui->frmDruckstatus->width()) / 2, ui->frmDruckstatus->y());
    ui->frmDruckstatus->setVisible(!ui->frmDruckstatus->isVisible());
    if (ui->frmDruckstatus->isVisible())
        ui->frmDruckstatus->raise();
}

// Both reset handlers ask this first, so no record is opened when there is no mark to reset.
bool frmDialog::druckstatusGewählt() const
{
    return ui->chkDruckstatus_0->Value() == 1 || ui->chkDruckstatus_1->Value() == 1
        || ui->chkDruckstatus_2->Value() == 1;
}

// Resets the marks of one file. The order is fixed: the record is opened and put into edit mode
// before the write, and closed after the update. The caller supplies the object so that a series
// of files can share one.
void frmDialog::druckstatusZurücksetzen(const platform::automation::ObjectRef& objekt, qint32 nummer) const
{
    callMethod(
        objekt, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Nummer = ") + QString::number(nummer))});
    callMethod(objekt, QStringLiteral("Edit"));
    // Positional arguments 37 to 39; the earlier ones are left out, so their fields stay.
    std::vector<Variant> a(39, Variant::missing());
    platform::ui::CheckBox* boxen[] = {ui->chkDruckstatus_0, ui->chkDruckstatus_1, ui->chkDruckstatus_2};
    // Index 36 is the 37th argument. With the second box alone ticked, a[37] becomes false, while
    // a[36] and a[38] get an empty value.
    for (int i = 0; i < 3; ++i)
        a[size_t(36 + i)] = boxen[i]->Value() == 1 ? Variant(false) : Variant();
    callMethod(objekt, QStringLiteral("DateiKommunikationsPartnerSchreiben"), std::move(a));
    eigenesUpdate(objekt);
    callMethod(objekt, QStringLiteral("CloseRecordSet"));
}

// Index 1 just closes the panel; another index resets the marks of the shown file after a
// question.
void frmDialog::cmdMarkierungAufheben_Click(int index)
{
    if (index == 1) {
        ui->frmDruckstatus->setVisible(false);
        return;
    }
    const QString eintrag = ui->comKennung->Text();
    // If one of these conditions fails, the click ends without a message.
    if (!bFormLoad || eintrag.trimmed().isEmpty() || m_datei <= 0 || !druckstatusGewählt())
        return;
    if (Meldung(QStringLiteral("Druckstatus zurücksetzen für Datei ") + eintrag, Knöpfe::JaNein | Knöpfe::Frage)
        != Antwort::Ja)
        return;
    druckstatusZurücksetzen(D::ServerObjektErzeugen(QStringLiteral("DateiKomPartner"), Variant(true)), m_datei);
    Meldung(QStringLiteral("Druckstatus wurde zurückgesetzt!"));
}

// Asks once for all marked files. Answering no leaves the panel open, whereas a click without a
// ticked box falls through to the end and closes it.
void frmDialog::cmdMehrfachZurücksetzen_Click()
{
    if (bFormLoad && druckstatusGewählt()) {
        if (Meldung(QStringLiteral("Druckstatus zurücksetzen für alle ausgewählten Dateien?"),
                Knöpfe::JaNein | Knöpfe::Frage)
            != Antwort::Ja)
            return;
        const auto objekt = D::ServerObjektErzeugen(QStringLiteral("DateiKomPartner"), Variant(true));
        ui->lstMultiselektion_0->setVisible(false);
        // The marks are read from the hidden list; one server object serves all the files.
        for (qint32 nr : MarkierteDateien())
            druckstatusZurücksetzen(objekt, nr);
        Meldung(QStringLiteral("Druckstatus aller ausgewählten Dateien wurde zurückgesetzt!"));
    }
    ui->lstMultiselektion_0->setVisible(true);
    ui->frmDruckstatus->setVisible(false);
    D::BeschäftigtAnzeigen(false);
}

} // namespace dateien
