// SPDX-License-Identifier: GPL-3.0-or-later
// The smaller outputs of the case dialog's menus: the CSV file of the message overview with its
// frame "Ausgabe", the stay certificate, the maintenance compare of two messages, the extra
// modules and the switch "Quittungen".
#include "ui_frm_dialog.h"

#include "dialogs/hospital/fall_krankenhaus/frm_dialog.h"
#include "dialogs/hospital/fall_krankenhaus/frm_dialog_p.h"
#include "framework/base/debug.h"
#include "framework/base/helfer_verzeichnis_datei.h"
#include "framework/base/windows_pfade.h"
#include "framework/dialog/beschaeftigt.h"
#include "framework/dialog/dialog_aufrufen.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/meldung.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/os/paths.h"
#include "platform/os/shell_open.h"
#include "platform/print/printer.h"
#include "platform/print/printers.h"
#include "platform/ui/aktion_verbinden.h"
#include "platform/ui/command_button.h"
#include "platform/ui/dir_list_box.h"
#include "platform/ui/drive_list_box.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "platform/ui/screen.h"
#include "platform/ui/text_box.h"

#include <QDir>
#include <QMenu>

namespace fallkh
{

namespace H = framework::base::HelferVerzeichnisDatei;

namespace
{

// Widths of the frame "Ausgabe" without and with the folder chooser. At 15 twips per pixel they
// are 385 and 741 pixels: the first equals the width the frame is built with, the second leaves
// room for the chooser, which spans 390 to 730.
constexpr int kSchmal = 5775; // twips
constexpr int kBreit = 11115;

} // namespace

// Builds the frame in code, hidden at first. ausgabeVerbinden and cmdExportStarten_Click find the
// controls again by their object names, so a name must be changed here and there together.
void frmDialog::ausgabeRahmenBauen()
{
    using namespace platform::ui;
    auto* rahmen = steuerelement<Frame>(ui->tabNachrichten, "frmAusgabe", QRect(16, 60, 385, 200));
    rahmen->setCaption(QStringLiteral("Ausgabe"));
    rahmen->setAutoFillBackground(true);
    auto* pfad = steuerelement<Label>(rahmen, "lblPfad", QRect(10, 22, 330, 40));
    pfad->setWordWrap(true);
    m_lblPfad = pfad;
    steuerelement<CommandButton>(rahmen, "cmdPfadSuchen", QRect(346, 22, 30, 24))->setCaption(QStringLiteral("..."));
    m_txtExportCSV = steuerelement<TextBox>(rahmen, "txtExportCSV", QRect(10, 72, 260, 22));
    steuerelement<Label>(rahmen, "lblEndung", QRect(274, 74, 40, 18))->setCaption(QStringLiteral(".csv"));
    steuerelement<CommandButton>(rahmen, "cmdExportStarten", QRect(10, 110, 120, 26))
        ->setCaption(QStringLiteral("&Exportieren"));
    // Starts at 390, right of the frame's built width of 385, so it comes into view only after the
    // frame is widened.
    auto* wahl = steuerelement<Frame>(rahmen, "frmExport", QRect(390, 14, 340, 178));
    wahl->setCaption(QStringLiteral("Export"));
    steuerelement<DriveListBox>(wahl, "drvExport", QRect(10, 22, 320, 22));
    steuerelement<DirListBox>(wahl, "dirExport", QRect(10, 48, 320, 92));
    steuerelement<CommandButton>(wahl, "cmdSucheÜbernehmen", QRect(10, 146, 110, 24))
        ->setCaption(QStringLiteral("&Übernehmen"));
    steuerelement<CommandButton>(wahl, "cmdSucheAbbrechen", QRect(130, 146, 110, 24))
        ->setCaption(QStringLiteral("&Abbrechen"));
    // Hidden on its own as well, because otherwise showing the outer frame would make the chooser
    // visible with it.
    wahl->setVisible(false);
    rahmen->setVisible(false);
}

// Connects the output frame and the menu entries to their actions. The frame has to be built
// first, since the lookups by name below would find nothing before that.
void frmDialog::ausgabeVerbinden()
{
    using platform::ui::CommandButton;
    ausgabeRahmenBauen();
    auto* rahmen = findChild<platform::ui::Frame*>(QStringLiteral("frmAusgabe"));
    auto* wahl = findChild<platform::ui::Frame*>(QStringLiteral("frmExport"));
    auto* pfad = findChild<platform::ui::Label*>(QStringLiteral("lblPfad"));
    auto* ordner = findChild<platform::ui::DirListBox*>(QStringLiteral("dirExport"));
    // The entry switches the frame on and off, and either way hides the action frame. That one is
    // looked up at the click, so it may be created later than this connection.
    platform::ui::AktionVerbinden(ui->mnuCSV, this, [this, rahmen] {
        rahmen->setVisible(!rahmen->isVisible());
        rahmen->raise();
        if (auto* auswahl = findChild<QWidget*>(QStringLiteral("frmAuswahl")))
            auswahl->setVisible(false);
    });
    connect(findChild<CommandButton*>(QStringLiteral("cmdPfadSuchen")),
        &CommandButton::Click,
        this,
        [rahmen, wahl, pfad, ordner] {
            // The frame's width serves as the state: 10000 lies between the narrow 5775 and the
            // wide 11115. A press in the narrow state opens the chooser, a press in the wide state
            // shrinks the frame again.
            if (rahmen->Width() < 10000) {
                rahmen->setWidth(kBreit);
                // The label holds a Windows path, while the folder list is given a Linux path. A
                // folder that does not exist is replaced by the home directory.
                const QString linux = platform::os::toLinuxPath(pfad->Caption());
                ordner->setPath(QDir(linux).exists() ? linux : QDir::homePath());
                wahl->setVisible(true);
            } else {
                rahmen->setWidth(kSchmal);
            }
        });
    connect(findChild<CommandButton*>(QStringLiteral("cmdSucheÜbernehmen")),
        &CommandButton::Click,
        this,
        [wahl, pfad, ordner] {
            QString p = platform::os::toWindowsPath(ordner->Path());
            // The backslash is added only where it is absent: "C:\Daten" becomes "C:\Daten\",
            // while "C:\" stays as it is.
            if (!p.endsWith(QLatin1Char('\\')))
                p += QLatin1Char('\\');
            pfad->setCaption(p);
            wahl->setVisible(false);
        });
    connect(findChild<CommandButton*>(QStringLiteral("cmdSucheAbbrechen")), &CommandButton::Click, this, [wahl] {
        wahl->setVisible(false);
    });
    connect(findChild<CommandButton*>(QStringLiteral("cmdExportStarten")), &CommandButton::Click, this, [this] {
        cmdExportStarten_Click();
    });
    platform::ui::AktionVerbinden(ui->mnuLiegebescheinigung, this, [this] { mnuLiegebescheinigung_Click(); });
    // The two numbers can change between openings, so the text is made anew whenever the menu is
    // about to show, for example "Nachrichten abgleichen Nr.2 mit Nr.5".
    connect(ui->mnuWartung, &QMenu::aboutToShow, this, [this] {
        ui->mnuNachrichtAbgleichen->setText(QStringLiteral("Nachrichten abgleichen Nr.")
            + QString::number(m_abgleich.erste) + QStringLiteral(" mit Nr.") + QString::number(m_abgleich.zweite));
    });
    platform::ui::AktionVerbinden(ui->mnuNachrichtAbgleichen, this, [this] { mnuNachrichtAbgleichen_Click(); });
    // The extra modules start their lists and statistics without parameters.
    for (auto [eintrag, schlüssel] : {std::pair {ui->mnuZahlListe, "ZAHLAnzeige"},
             std::pair {ui->mnuStatistik21, "21KHEntG"},
             std::pair {ui->mnuMeldAnzeige, "MELDAnzeige"},
             std::pair {ui->mnuAmbulantOP, "outpatient_surgery_view"},
             std::pair {ui->mnuSammelüberweisungen, "collective_transfer_view"},
             std::pair {ui->mnuEntlassListe, "EntlassListe"},
             std::pair {ui->mnuNachrichtenListe, "message_list"},
             std::pair {ui->mnuMDKFalldialog, "review_case_search"}})
        platform::ui::AktionVerbinden(
            eintrag, this, [s = QString::fromUtf8(schlüssel)] { D::DialogAufrufen(s, 0, QString()); });
    // Unlike the modules above, this one starts only while bFormLoad is set.
    platform::ui::AktionVerbinden(ui->mnuStatistik8, this, [this] {
        if (bFormLoad)
            D::DialogAufrufen(QStringLiteral("hospital_fee_8"), 0, QString());
    });
    platform::ui::AktionVerbinden(ui->mnuQuittungen, this, [this] {
        // The overview reads the check mark when it is read again.
        if (auto* aktualisieren = findChild<CommandButton*>(QStringLiteral("cmdNachrichtAktualisieren")))
            aktualisieren->click();
    });
}

// Exports the overview as shown once there is something to export, the user agrees, the path is
// usable and an existing file may be replaced; a refusal ends the method before anything is
// written. The final message appears only when openWithShell returns 32 or less, the range in
// which ShellExecute reports failure; otherwise the file is opened without it.
void frmDialog::cmdExportStarten_Click()
{
    auto* rahmen = findChild<platform::ui::Frame*>(QStringLiteral("frmAusgabe"));
    const auto* pfadLabel = findChild<platform::ui::Label*>(QStringLiteral("lblPfad"));
    const auto* name = findChild<platform::ui::TextBox*>(QStringLiteral("txtExportCSV"));
    platform::ui::Grid* grid = ui->grdNachrichten;
    // Both loops stop at the first filled cell. With none found, the question to the user is not
    // even asked.
    bool zeilen = false;
    for (int r = grid->FixedRows(); r < grid->Rows() && !zeilen; ++r)
        // The fixed column holds only the row numbers (the empty overview's row reads "1").
        for (int c = grid->FixedCols(); c < grid->Cols() && !zeilen; ++c)
            zeilen = !grid->TextMatrix(r, c).isEmpty();
    if (!zeilen
        || Meldung(QStringLiteral("Möchten Sie die angezeigten Nachrichten in eine EXCEL-Tabelle exportieren?"),
               Knöpfe::JaNein)
            != Antwort::Ja)
        return;
    QString fehler;
    const QString pfad = CsvAusgabe::Pfad(pfadLabel->Caption(), name->Text(), fehler);
    // An empty path means that none could be formed from folder and name; the text shown then
    // comes from fehler.
    if (pfad.isEmpty()) {
        Meldung(fehler, Knöpfe::Ausrufezeichen);
        return;
    }
    // An existing file is replaced only when the user agrees.
    if (H::DateiVorhanden(pfad)
        && Meldung(QStringLiteral("Die Datei ") + pfad + QStringLiteral(" ist bereits vorhanden.") + CRLF + CRLF
                   + QStringLiteral("Soll sie überschrieben werden?"),
               Knöpfe::JaNein | Knöpfe::ZweiterStandard | Knöpfe::Frage)
            != Antwort::Ja)
        return;
    {
        // The inner block ends the lifetime of busy before the file is opened and the closing
        // message can appear.
        D::Beschäftigt busy(nullptr);
        const int zeile = grid->Row(), spalte = grid->Col();
        bFormLoad = false;
        QList<QStringList> inhalt;
        // Starts at row 0 and column 0, so the headings become the first line and the row numbers
        // the first column. The cells are all collected before the file is written.
        for (int r = 0; r < grid->Rows(); ++r) {
            QStringList z;
            for (int c = 0; c < grid->Cols(); ++c)
                z << grid->TextMatrix(r, c);
            inhalt << z;
        }
        try {
            CsvAusgabe::Schreiben(pfad, inhalt);
        } catch (const platform::automation::AutomationError& f) {
            // This path leaves early and must set the flag itself; left at false, grdDateien_Click
            // and mnuSchnittstelle_Click would no longer do their work.
            bFormLoad = true;
            Meldung(QStringLiteral("Die Datei ") + pfad + QStringLiteral(" konnte nicht geschrieben werden.") + CRLF
                    + f.description(),
                Knöpfe::Kritisch);
            return;
        }
        bFormLoad = true;
        grid->setRow(zeile);
        grid->setCol(spalte);
    }
    // The desktop opens the file with its program for CSV files; no shell reads the name.
    if (platform::os::openWithShell(platform::os::toLinuxPath(pfad)) <= 32)
        Meldung(QStringLiteral("Export abgeschlossen"));
    // Reached only after the file was written. After a refusal or a write error the frame stays
    // open, and name or folder can be changed for another try.
    rahmen->setVisible(false);
}

// Makes one text and sends it to the first output that applies: DokumentAusgabe when there is a
// session, the viewer when there is no default printer, otherwise the printer.
void frmDialog::mnuLiegebescheinigung_Click()
{
    const QString text = LiegebescheinigungText(LiegedatenLesen(oFallKH, oFallKK, gFallKH_IKKH, gFallKH_Nummer));
    if (D::Sitzung) {
        platform::automation::callMethod(D::Sitzung,
            QStringLiteral("DokumentAusgabe"),
            {Variant(QStringLiteral("Text")), framework::base::kalVORITesDebug::TextInZeilen(text)});
        return;
    }
    if (platform::print::defaultPrinterName().isEmpty()) {
        framework::base::kalVORITesDebug::WertAnzeigen(Variant(text), Variant(QStringLiteral("Liegebescheinigung")));
        return;
    }
    D::Beschäftigt busy(nullptr);
    platform::print::Printer& drucker = platform::print::currentPrinter();
    drucker.setFontSize(9);
    drucker.setCurrentX(100);
    drucker.setCurrentY(250 + 10);
    for (const QString& zeile : text.split(CRLF)) {
        // Set for each line, so that it begins at the same left position wherever the Print before
        // it left off.
        drucker.setCurrentX(100);
        drucker.Print(zeile);
    }
    drucker.EndDoc();
}

// Compares the two messages chosen in m_abgleich. It holds row numbers of the overview, counted
// from 1, which NachrichtNummerDerZeile turns into message numbers.
void frmDialog::mnuNachrichtAbgleichen_Click()
{
    // A grid of 8 rows with one fixed row allows the numbers 1 to 7.
    const int zeilen = ui->grdNachrichten->Rows() - ui->grdNachrichten->FixedRows();
    const int erste = m_abgleich.erste, zweite = m_abgleich.zweite;
    // The numbers are checked at the click, because the overview may have fewer rows now than when
    // they were chosen. Comparing a row with itself is refused too, as is a call while
    // NachrichtNummerDerZeile is not set.
    if (erste == 0 || zweite == 0 || erste == zweite || erste > zeilen || zweite > zeilen || erste < 0 || zweite < 0
        || !NachrichtNummerDerZeile) {
        Meldung(QStringLiteral("Unzulässig!"));
        return;
    }
    const QString ergebnis = NachrichtenAbgleichText(oNachricht,
        NachrichtNummerDerZeile(erste),
        NachrichtNummerDerZeile(zweite),
        erste,
        zweite,
        [](const QString& frage) { return Meldung(frage, Knöpfe::JaNein) == Antwort::Ja; });
    // An empty result ends the action without opening the viewer.
    if (ergebnis.isEmpty())
        return;
    // Health data stay in the program's own viewer.
    framework::base::kalVORITesDebug::WertAnzeigen(Variant(ergebnis),
        Variant(QStringLiteral("Abgleich Nr.") + QString::number(erste) + QStringLiteral(" mit Nr.")
            + QString::number(zweite)));
}

} // namespace fallkh
