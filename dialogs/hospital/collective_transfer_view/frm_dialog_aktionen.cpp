// SPDX-License-Identifier: GPL-3.0-or-later
// collective_transfer_view: the controls' handlers, the row menu, the processing status, a new
// transfer and the booking export.
#include "ui_frm_dialog.h"

#include "dialogs/hospital/collective_transfer_view/frm_dialog.h"
#include "dialogs/shared/list_template/listen_werte.h"
#include "framework/base/datei_ausgabe.h"
#include "framework/dialog/beschaeftigt.h"
#include "framework/dialog/dialog_aufrufen.h"
#include "framework/dialog/dialog_start.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/frm_info.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/messagelist/nachrichten_aktionen.h"
#include "framework/messagelist/nachrichten_zustand.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/byte_text.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/os/paths.h"
#include "platform/ui/aktion_verbinden.h"
#include "platform/ui/maus_filter.h"

#include <QAction>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QMouseEvent>

#include <vector>

namespace samuliste
{

using listenvorlage::element;
using listenvorlage::text;
using platform::automation::AutomationError;
using platform::automation::SafeArray;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace N = framework::messagelist::kalVORITesDialogNachrichten;
namespace K = framework::dialog::Knöpfe;

namespace
{

// Gives 0 for a value that is no array, so a loop from 1 up to this bound runs no pass and a row
// check against it fails, without a separate test at the caller.
qint32 obergrenze(const Variant& v)
{
    return v.isArray() ? v.asArray().upperBound() : 0;
}

// Builds the (table, field) pair that names one column for "ÜbersichtsListe". The names go through
// fromUtf8 because some carry umlauts, as "SegmentÜberweisungsdaten" does. A field name with a
// leading "*" asks for a column that can hold several values, which Werte() unpacks.
Variant spalte(const char* tabelle, const char* feld)
{
    return Variant(SafeArray::of({Variant(QString::fromUtf8(tabelle)), Variant(QString::fromUtf8(feld))}));
}

} // namespace

// Ties the controls to their handlers. m_marker must exist before this runs, since two of its
// signals are connected here. The handlers of the message grid and its scroll bar do nothing while
// m_ereignisse is false; those that change controls themselves clear it for the duration, so that
// the signals they cause do not start them again.
void frmDialog::verbinden()
{
    using platform::ui::CommandButton;
    connect(ui->cmdSchließen, &CommandButton::Click, this, [] { V::DialogSchließen(); });
    connect(ui->ToolObjekt, &platform::ui::Toolbar::ButtonClick, this, [this](platform::ui::ToolbarButton* knopf) {
        V::AktionNachSchlüssel(knopf->Key());
        // Both clear buttons end up enabled after a toolbar button, whatever state the action left
        // them in.
        ui->cmdSelektionLöschen_0->setEnabled(true);
        ui->cmdSelektionLöschen_1->setEnabled(true);
    });
    platform::ui::AktionVerbinden(ui->mnuAnleitung, this, [] { V::HilfeAnzeigen(); });
    platform::ui::AktionVerbinden(ui->mnuInfo, this, [] { V::InfoAnzeigen(); });
    platform::ui::AktionVerbinden(ui->mnuFelderLöschen, this, [this] { ObjektInitialisieren(); });
    connect(ui->cmdWartungseintrag, &CommandButton::Click, this, [] {
        D::DialogAufrufen(QStringLiteral("Wartungseintrag"), 0, QStringLiteral("collective_transfer_view"));
    });
    connect(ui->cmdSuchen, &CommandButton::Click, this, [this] {
        // The search button empties txtVorgabe first. Enter in one of the three text fields
        // further down calls NachrichtenSuchen() directly and leaves txtVorgabe as it is.
        ui->txtVorgabe->setText(QString());
        NachrichtenSuchen();
    });
    connect(ui->comKrankenhaus, &platform::ui::ComboBox::Click, this, [this] {
        // The choice of a hospital searches through the button's click and not through
        // NachrichtenSuchen(), so that txtVorgabe is emptied here too.
        if (suchliste::KrankenhausGewählt(ui->comKrankenhaus, ui->fraObjekt, ui->comKennung, m_krankenhausIK))
            ui->cmdSuchen->click();
    });
    connect(ui->cmdSelektionLöschen_0, &CommandButton::Click, this, [this] { cmdSelektionLöschen_Click(0); });
    connect(ui->cmdSelektionLöschen_1, &CommandButton::Click, this, [this] { cmdSelektionLöschen_Click(1); });
    connect(ui->lblAufnahmeNummerEnthält, &platform::ui::Label::Click, this, [this] {
        suchliste::SchalterUmschalten(ui->lblAufnahmeNummerEnthält);
    });
    for (platform::ui::TextBox* t : {ui->txtVorgabeFallNummer, ui->txtSammelbeleg, ui->txtSucheRechnungsNr})
        connect(t, &platform::ui::TextBox::KeyPress, this, [this](int& taste) {
            if (taste == 13) {
                // Code 13 is the Enter key. The parameter is a reference, so the control gets 0
                // back in place of the key.
                taste = 0;
                NachrichtenSuchen();
            }
        });
    connect(ui->grdNachrichten, &platform::ui::Grid::Click, this, [this] {
        if (!m_ereignisse)
            return;
        // Filling the details can move or redraw the grid; with the flag down, this does not lead
        // back into the grid handlers.
        m_ereignisse = false;
        const int r = ui->grdNachrichten->Row();
        try {
            DetailsAnzeigen(r);
        } catch (const AutomationError& fehler) {
            framework::dialog::Meldung(fehler.description(), K::Kritisch);
        }
        // Stands behind the catch, so that a failed server call does not leave the grid without
        // reaction to later clicks.
        m_ereignisse = true;
    });
    connect(ui->grdNachrichten, &platform::ui::Grid::RowColChange, this, [this] {
        if (!m_ereignisse)
            return;
        const int r = ui->grdNachrichten->Row();
        // Row 0 is the heading. With 20 numbers in m_nummern the rows 1 to 20 pass; other rows
        // leave the text of the previous row standing.
        if (r < 1 || r > m_nummern.size())
            return;
        m_ereignisse = false;
        QString fehler;
        // m_zusatz counts from 0 and the grid rows from 1, so row 3 reads entry 2. value() yields
        // an empty list for a missing entry, which empties the text field.
        for (const QString& z : m_zusatz.value(r - 1))
            fehler += z + QStringLiteral("\r\n");
        ui->txtFehlerZeile->setText(fehler);
        m_marker->update();
        m_ereignisse = true;
    });
    connect(ui->grdNachrichten, &platform::ui::Grid::DblClick, this, [this] {
        if (!m_ereignisse)
            return;
        try {
            grdNachrichten_DblClick();
        } catch (const AutomationError& fehler) {
            framework::dialog::Meldung(fehler.description(), K::Kritisch);
        }
    });
    // The right mouse button makes the row under the pointer current and opens the row menu.
    new platform::ui::MausFilter(ui->grdNachrichten->viewport(), [this](QMouseEvent* e) {
        if (e->type() != QEvent::MouseButtonPress || e->button() != Qt::RightButton || !m_ereignisse)
            return;
        // The row has to be chosen before the menu opens, because lblAuswahl_Click() works on the
        // grid's current row and not on the mouse position.
        ZeileBeiPunktWählen(int(e->position().y()));
        if (m_nummern.isEmpty())
            return;
        const QPoint p = ui->grdNachrichten->viewport()->mapTo(this, e->position().toPoint());
        // Keeps the menu inside the right and lower edge of the dialog: with a width of 800 and a
        // menu of 200, a click at x = 700 puts the menu at 600.
        ui->fraAuswahl->move(
            std::min(p.x(), width() - ui->fraAuswahl->width()), std::min(p.y(), height() - ui->fraAuswahl->height()));
        ui->fraAuswahl->show();
        ui->fraAuswahl->raise();
    });
    for (int i : {0, 1, 2, 4, 5, 6, 7}) {
        // The labels are found by object name, "lblAuswahl_0" and so on, so renaming one in the
        // form breaks its connection without an error from the compiler. The index is captured by
        // value, as the loop variable is gone when the click comes.
        auto* eintrag = findChild<platform::ui::Label*>(QStringLiteral("lblAuswahl_") + QString::number(i));
        connect(eintrag, &platform::ui::Label::Click, this, [this, i] { lblAuswahl_Click(i); });
    }
    for (int i = 0; i < 4; ++i) {
        auto* knopf = findChild<CommandButton*>(QStringLiteral("cmdBearbeitungsStatus_") + QString::number(i));
        connect(knopf, &CommandButton::Click, this, [this, i] { cmdBearbeitungsStatus_Click(i); });
    }
    connect(ui->scrNachrichten, &platform::ui::ScrollBar::Change, this, [this] {
        if (!m_ereignisse)
            return;
        const int v = ui->scrNachrichten->Value();
        // The scroll bar value is taken as a grid row: with 51 rows including the heading, 1 to 50
        // are accepted. Values outside leave the top row alone.
        if (v >= 1 && v < ui->grdNachrichten->Rows())
            ui->grdNachrichten->setTopRow(v);
        m_marker->update();
    });
    connect(m_marker, &suchliste::ZeilenMarker::NotizBewegt, this, [this](int zeile, bool vorhanden) {
        if (vorhanden)
            NotizZeigen(zeile);
        else
            ui->frmNotizNachricht->hide();
    });
    connect(m_marker, &suchliste::ZeilenMarker::Verlassen, this, [this] { ui->frmNotizNachricht->hide(); });
    connect(ui->cmdNeueSAMU, &CommandButton::Click, this, [this] { cmdNeueSAMU_Click(); });
    connect(ui->cmdListe, &CommandButton::Click, this, [this] {
        // Opens or closes the export frame. Files are written later, when cmdSucheÜbernehmen
        // confirms the folder.
        ui->frmExport->setVisible(!ui->frmExport->isVisible());
        ui->frmExport->raise();
    });
    connect(ui->drvExport, &platform::ui::DriveListBox::Change, this, [this] {
        // Setting the path can fail for the chosen drive. The exception has to end here, since Qt
        // does not support exceptions that leave a slot.
        try {
            ui->dirExport->setPath(ui->drvExport->Drive());
        } catch (const std::exception& e) {
            framework::dialog::Meldung(QString::fromUtf8(e.what()), K::Ausrufezeichen);
        }
    });
    connect(ui->cmdSucheÜbernehmen, &CommandButton::Click, this, [this] {
        BuchungsdateienSchreiben(ui->dirExport->Path());
        // The frame closes whether or not files were written; BuchungsdateienSchreiben() shows its
        // AutomationError failures itself.
        ui->frmExport->hide();
    });
    connect(ui->cmdSucheAbbrechen, &CommandButton::Click, this, [this] { ui->frmExport->hide(); });
}

// Makes the row at height y of the viewport current and selects it across its columns. Without
// data rows or message numbers the selection stays unchanged.
void frmDialog::ZeileBeiPunktWählen(int y)
{
    platform::ui::Grid* g = ui->grdNachrichten;
    if (g->Rows() < 2 || m_nummern.isEmpty())
        return;
    const int modell = g->rowAt(y);
    // rowAt() counts without the fixed rows and gives -1 below the last row. With 11 rows, one of
    // them fixed, a hit on 4 becomes row 5, and a click into the empty space below becomes row 10.
    const int zeile = modell < 0 ? g->Rows() - 1 : std::min(modell + g->FixedRows(), g->Rows() - 1);
    g->setRow(std::max(zeile, 1));
    g->setCol(1);
    // The end of the selection is set after the current cell, so that it spans column 1 to the
    // last column of this one row.
    g->setRowSel(g->Row());
    g->setColSel(g->Cols() - 1);
}

// Runs a menu entry for the current row and then closes the menu, also when the entry failed with
// an AutomationError, which is shown as a message. A right click returns before anything happens
// and leaves the menu open.
void frmDialog::lblAuswahl_Click(int index, bool rechts)
{
    if (rechts)
        return;
    if (m_nummern.isEmpty()) {
        ui->fraAuswahl->hide();
        return;
    }
    const int r = ui->grdNachrichten->Row();
    const qint32 nr = aktuelleNummer();
    try {
        switch (index) {
        case 0: {
            if (nr <= 0)
                break;
            // m_zeilen counts from 1 like the grid, so the grid row serves as its index directly.
            // Columns 1, 8 and 9 tell the user which record is about to be copied.
            const Variant z = element(m_zeilen, r);
            if (framework::dialog::Meldung(QStringLiteral("Möchten Sie vom Datensatz : ") + text(element(z, 1))
                        + QStringLiteral("; ") + text(element(z, 8)) + QStringLiteral(", ") + text(element(z, 9))
                        + QStringLiteral(" eine Kopie anlegen?"),
                    K::JaNein | K::Frage)
                == framework::dialog::Antwort::Ja)
                // The copy is a message in work ("M"), not one of the status "0".
                N::NachrichtenKopieren(Variant(SafeArray::of({Variant::null(), Variant(nr)})),
                    Variant::missing(),
                    QString(),
                    Variant(0),
                    QStringLiteral("M"));
            break;
        }
        case 1:
            grdNachrichten_DblClick();
            break;
        case 2:
            if (nr > 0)
                platform::automation::callMethod(D::Sitzung,
                    QStringLiteral("DokumentAusgabe"),
                    {Variant(QStringLiteral("Nachrichtenformulare")),
                        Variant(SafeArray::of({Variant(SafeArray::of({Variant(windowTitle())})), Variant(nr)}))});
            break;
        case 7: {
            if (nr <= 0)
                break;
            // The number, and further down the status and the two note numbers, go into the shared
            // state of N before the frame is shown. cmdBearbeitungsStatus_Click() later reads the
            // changed values from the same place.
            N::HinweisNachrichtNummer = nr;
            // Remembers the row for which the frame was opened, so that the change lands in this
            // row even if the user moves to another one before pressing a button.
            m_gemerkteZeile = r;
            const auto objekt = D::ServerObjektErzeugen(QStringLiteral("Nachricht"));
            const QString bedingung = QStringLiteral("WHERE Nummer = ") + QString::number(nr);
            // Reads one field of this message as a number. The three calls share the object and
            // the condition, so the object is closed after the last of them.
            const auto feld = [&](const char* name) {
                return listenvorlage::zahlVon(platform::automation::callMethod(
                    objekt, QStringLiteral("FeldLesen"), {Variant(QString::fromUtf8(name)), Variant(bedingung)}));
            };
            N::HinweisBearbeitungsStatus = qint16(feld("BearbeitungsStatus"));
            N::HinweisTextNummer = feld("HnweisText");
            N::SystemHinweisNummer = feld("SystemHinweis");
            platform::automation::callMethod(objekt, QStringLiteral("CloseObject"), {});
            N::BearbeitungsStatusAnzeigen();
            ui->frmBearbeitungsStatus->show();
            ui->frmBearbeitungsStatus->raise();
            // Takes the search button out of its role as default button, as Enter in the open
            // status frame could otherwise start a new search.
            ui->cmdSuchen->setDefault(false);
            break;
        }
        default:
            // "<--", "-->" and "Abbrechen" close the menu.
            break;
        }
    } catch (const AutomationError& fehler) {
        framework::dialog::Meldung(fehler.description(), K::Kritisch);
    }
    ui->fraAuswahl->hide();
}

void frmDialog::cmdBearbeitungsStatus_Click(int index)
{
    try {
        if (index == 3) {
            ui->frmNotizNachricht->hide();
            return;
        }
        // The new values are read back from the state in N afterwards, so this call has to come
        // before the row in m_notizen is rebuilt.
        N::BearbeitungsStatusÄndern(qint16(index), nullptr, nullptr);
        // The remembered row may no longer exist in the present list, or m_notizen may hold no
        // array; then obergrenze() or the lower limit stops the write.
        if (m_gemerkteZeile >= 1 && m_gemerkteZeile <= obergrenze(m_notizen)) {
            // Replaces the row's local copy, so that the marker shows the new status without
            // another search. The missing value fills position 0 and moves status, note text and
            // system note to 1, 2 and 3.
            m_notizen.array()(m_gemerkteZeile) = Variant(SafeArray::of({Variant::missing(),
                Variant(qint32(N::HinweisBearbeitungsStatus)),
                Variant(N::HinweisTextNummer),
                Variant(N::SystemHinweisNummer)}));
            m_marker->update();
        }
    } catch (const AutomationError& fehler) {
        framework::dialog::Meldung(fehler.description(), K::Kritisch);
    }
}

void frmDialog::cmdNeueSAMU_Click()
{
    // A new transfer is started in display mode only; during an edit the button has no effect.
    if (V::Bearbeitungsmodus != V::Anzeigen)
        return;
    const QString haus = ui->comKrankenhaus->Text();
    // An entry such as "123456789; Haus" yields the nine characters "123456789", and the dialog
    // gets "-P:-N0 -IKKH123456789". Text without "; " is not taken as a chosen hospital, and the
    // argument then ends with "-IKKH".
    const QString ik = haus.contains(QStringLiteral("; ")) ? haus.left(9) : QString();
    D::DialogAufrufen(QStringLiteral("SAMU"), 0, QStringLiteral("-P:-N0 -IKKH") + ik);
}

// Empties the text criteria and puts the comparison label and the first list back to their start.
// The hospital choice stays. Index 1 then enters the last seven days as period: on 15.03.2024 the
// fields read "08.03. 2024" and "15.03. 2024".
void frmDialog::cmdSelektionLöschen_Click(int index)
{
    for (platform::ui::TextBox* t : {ui->txtVorgabe,
             ui->txtSucheRechnungsNr,
             ui->txtVorgabeFallNummer,
             ui->txtVon,
             ui->txtBis,
             ui->txtÜberweisungsbetragVon,
             ui->txtÜberweisungsbetragBis,
             ui->txtRechnungsbetragVon,
             ui->txtRechnungsbetragBis,
             ui->txtSammelbeleg})
        t->setText(QString());
    ui->lblAufnahmeNummerEnthält->setCaption(QStringLiteral("enthält"));
    // An empty list has no entry 0 that could be chosen.
    if (ui->cmbKKG->ListCount() > 0)
        ui->cmbKKG->setListIndex(0);
    if (index == 1) {
        // The date is read once, so both bounds refer to the same day even if midnight passes in
        // between.
        const QDate heute = QDate::currentDate();
        // The blank before the year is part of the form's date format; ZeitraumLesen() takes it
        // out again.
        ui->txtVon->setText(heute.addDays(-7).toString(QStringLiteral("dd.MM. yyyy")));
        ui->txtBis->setText(heute.toString(QStringLiteral("dd.MM. yyyy")));
    }
}

// Works in two stages: first the booking files of the listed transfers are built in memory from
// server data, then, after a question about existing files, they are written. A server error in
// the first stage therefore leaves the folder untouched.
void frmDialog::BuchungsdateienSchreiben(const QString& ordner)
{
    // Emptied before the first return, so that LetzterExport() never shows the files of an earlier
    // export after one that was refused or failed.
    m_export.clear();
    if (!m_mitListe)
        return;
    const QString pfad = QDir(ordner).absolutePath() + QLatin1Char('/');
    const bool negativ = ui->chkGutschriften->Value() == 1;
    QList<Buchungsdatei> dateien;
    D::BeschäftigtAnzeigen(true);
    try {
        const auto objekt = D::ServerObjektErzeugen(QStringLiteral("Nachricht"));
        // The null at position 0 lets the columns count from 1, so their order here must match the
        // indexes 1 to 6 read from the result row below.
        const Variant spalten(SafeArray::of({Variant::null(),
            spalte("SegmentRechnungsdaten", "*Rechnungsnummer"),
            spalte("SegmentRechnungsdaten", "*Rechnungsdatum"),
            spalte("SegmentÜberweisungsdaten", "*Rechnungsbetrag"),
            spalte("SegmentRechnungsdaten", "*Rechnungsbetrag"),
            spalte("SegmentRechnungsdaten", "*Rechnungsart"),
            spalte("SegmentÜberweisungsdaten", "Sammelbelegnummer")}));
        for (qint32 r = 1; r <= obergrenze(m_zeilen); ++r) {
            // Column 17 of an overview row is read as the message number. Rows without a positive
            // number are passed over.
            const qint32 nr = listenvorlage::zahlVon(element(element(m_zeilen, r), 17));
            if (nr <= 0)
                continue;
            const Variant zeilen = platform::automation::callMethod(objekt,
                QStringLiteral("ÜbersichtsListe"),
                {Variant(SafeArray::of({Variant::null(), Variant(nr)})), spalten});
            // The condition names one message number, and the first row of the answer is used. An
            // answer without such a row gives no booking file.
            const Variant z = element(zeilen, 1);
            if (!z.isArray())
                continue;
            Überweisung u;
            u.nummer = nr;
            u.rechnungsnummern = Werte(element(z, 1));
            u.rechnungsdaten = Werte(element(z, 2));
            // The transfer amount and the collective slip number are single values: the first
            // entry counts, and value(0) gives an empty text when there is none. The other columns
            // stay lists.
            u.betrag = Werte(element(z, 3)).value(0);
            u.rechnungsbeträge = Werte(element(z, 4));
            u.rechnungsarten = Werte(element(z, 5));
            u.sammelbeleg = Werte(element(z, 6)).value(0);
            // BuchungsdateiErstellen() may return nothing; that transfer then has neither a file
            // nor an entry in the list handed to the protocol.
            if (auto d = BuchungsdateiErstellen(u, negativ))
                dateien << *d;
        }
    } catch (const AutomationError& fehler) {
        // The busy display ends before the message opens, and this path returns without reaching
        // the call after the block.
        D::BeschäftigtAnzeigen(false);
        framework::dialog::Meldung(QStringLiteral("Modul:\tFallKH:BuchungsdateienSchreiben\r\nFehler:\t")
                + QString::number(fehler.number()) + QStringLiteral("\r\n\t") + fehler.description(),
            K::Kritisch);
        return;
    }
    D::BeschäftigtAnzeigen(false);
    // The name comes from the period fields as they stand now, not from those of the last search.
    const QString protokoll = ProtokollName(ui->txtVon->Text(), ui->txtBis->Text());
    QStringList vorhanden;
    // Existing names are collected before the first write, so that one question covers the booking
    // files and the protocol together.
    for (const Buchungsdatei& d : dateien)
        if (QFileInfo::exists(pfad + d.name))
            vorhanden << d.name;
    if (QFileInfo::exists(pfad + protokoll))
        vorhanden << protokoll;
    // The message gives the number of existing files and the first name, with ", …" when there are
    // more. The second button is the default, so a hasty Enter does not overwrite; an answer other
    // than yes ends the export with nothing written.
    if (!vorhanden.isEmpty()
        && framework::dialog::Meldung(QStringLiteral("Im Ordner ") + QDir::toNativeSeparators(pfad)
                   + QStringLiteral(" sind schon ") + QString::number(vorhanden.size())
                   + QStringLiteral(" der Dateien vorhanden (") + vorhanden.first()
                   + (vorhanden.size() > 1 ? QStringLiteral(", …") : QString())
                   + QStringLiteral(").\r\nSollen sie überschrieben werden?"),
               K::JaNein | K::Frage | K::ZweiterStandard)
            != framework::dialog::Antwort::Ja)
        return;
    const auto schreiben = [&](const QString& name, const QStringList& zeilen) {
        bool ok = true;
        const QByteArray bytes
            = platform::automation::textToBytes(zeilen.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"), &ok);
        // Text that cannot be converted in full is refused before the disk is touched, so no file
        // with replaced characters arises.
        if (!ok)
            throw AutomationError(-90000,
                QStringLiteral("Die Datei ") + pfad + name
                    + QStringLiteral(" enthält Zeichen, die der Zeichencode nicht kennt"));
        // Each file whole through a temporary one: a full disk leaves no half booking file in
        // place of an earlier one, and the failure is reported.
        QString fehler;
        if (!framework::base::DateiAusgabe::DateiErsetzen(platform::os::nativePath(pfad + name), bytes, &fehler))
            throw AutomationError(-90000, fehler);
        // Entered after the replacement succeeded, so m_export names just the files that were
        // written.
        m_export << pfad + name;
    };
    try {
        for (const Buchungsdatei& d : dateien)
            schreiben(d.name, {d.inhalt});
        // The protocol comes last and is written even when there was no booking file. If one file
        // fails, the exception skips the remaining ones and the protocol, while m_export keeps the
        // files finished so far.
        schreiben(protokoll, ProtokollZeilen(dateien));
    } catch (const AutomationError& fehler) {
        // The files written before stay.
        framework::dialog::Meldung(fehler.description(), K::Kritisch);
    }
}

} // namespace samuliste
