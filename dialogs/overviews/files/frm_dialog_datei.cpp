// SPDX-License-Identifier: GPL-3.0-or-later
// The file record page: emptying the form, reading one file into it, the tab changes and the
// actions on that one file (re-runs, status, restore, renumbering, backup, deletion).
#include "ui_frm_dialog.h"

#include "dialogs/overviews/files/frm_dialog.h"
#include "dialogs/overviews/files/frm_dialog_p.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/struktur_tabellen.h"
#include "framework/messagelist/nachrichten_liste.h"
#include "framework/messagelist/nachrichten_partner.h"
#include "platform/automation/oa_date.h"
#include "platform/ui/check_box.h"
#include "platform/ui/grid.h"
#include "platform/ui/text_box.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QStandardPaths>

namespace dateien
{

namespace V = framework::dialog::kalVORITesVorgabe;
namespace T = framework::dialog::DialogStrukturTabellen;
namespace N = framework::messagelist::kalVORITesDialogNachrichten;
using platform::automation::Args;
using platform::automation::InvokeKind;

namespace
{

// Names of the fields read for in-house and partner files alike. They reach the read method as
// argument names, and ObjektLesen looks the results up under the same spelling. A name missing
// here raises no error there: the lookup simply yields an empty Variant, so a new field has to be
// added both here and where it is shown.
const char* const FelderBeide[] = {"Richtung",
    "Name",
    "Verzeichnis",
    "EigentümerIK",
    "AbsenderIK",
    "EmpfängerIK",
    "PhysikalischerEmpfängerIK",
    "StatusVerarbeitung",
    "Bereitstellung",
    "EinspielungBeginn",
    "EinspielungEnde",
    "PrüfungBeginn",
    "PrüfungEnde",
    "AnzahlNachrichten",
    "AnzahlNachrichtenOk",
    "AnzahlNachrichtenFehler",
    "AnzahlZeilenDefekt",
    "DateiReferenzNr",
    "Transfernummer",
    "TestDaten",
    "Gesetzesvorlage",
    "VersandeinheitsTyp",
    "VerfahrenNr",
    "Bindungen",
    "FehlerNachrichten",
    "Protokoll",
    "HinweisText",
    "TimeOut",
    "CheckSumme",
    "DateiModus"};
// Fields requested only when the file is an in-house one.
const char* const FelderInhaus[] = {"DateiArt", "Vorsystem"};
// Fields requested only for partner files. ObjektLesen reads nearly all of them in its partner
// branches; PapierAnnahmestelle is looked up for both kinds and comes out empty for an in-house
// file.
const char* const FelderPartner[] = {"ÜbertragungBeginn",
    "ÜbertragungEnde",
    "DateiGrößeNutzdaten",
    "DateiGrößeSendedaten",
    "Verfahrenskennung",
    "Kompression",
    "Verschlüsselung",
    "ElektronischeUnterschrift",
    "FehlerNummer",
    "FehlerText",
    "AnzahlVersuche",
    "PhysischerDateiName",
    "GesamtAufstellungGedruckt",
    "BegleitZettelGedruckt",
    "EtikettenGedruckt",
    "PapierAnnahmestelle",
    "Unterschreiber",
    "Verschlüssler",
    "VerzeichnisAblage",
    "Auftragsdatei",
    "D2DEventId"};

// Turns a date value into a QDateTime. Anything that is not a date, and also the date number 0,
// becomes an invalid QDateTime, so an unset date does not show up as a day in 1899.
QDateTime zeitpunkt(const Variant& v)
{
    return v.isDate() && v.asDate() != 0 ? platform::automation::fromOADate(v.asDate()) : QDateTime();
}

// Colours one light. The pointer is used unchecked, so the shape must exist.
void ampel(platform::ui::Shape* licht, qint32 farbe)
{
    licht->setFillColor(platform::ui::OleColor(farbe));
}

} // namespace

// Builds the named arguments for the read call: the common fields first, then those of the file
// kind. Each value starts empty, and ObjektLesen takes the results out of the same Args object
// after the call.
Args DateiLeseArgumente(bool inhaus)
{
    Args a;
    for (const char* f : FelderBeide)
        a.name(QString::fromUtf8(f), Variant(), true);
    if (inhaus)
        for (const char* f : FelderInhaus)
            a.name(QString::fromUtf8(f), Variant(), true);
    else
        for (const char* f : FelderPartner)
            a.name(QString::fromUtf8(f), Variant(), true);
    return a;
}

// Counts the PDF files in the file's archive folder and writes the number into the button and the
// menu entry. The search pattern contains m_datei, so that member must already hold the number of
// the current file. With an empty ablage the frame is hidden and the archive is not queried at
// all.
void frmDialog::begleitdokumenteZählen(const QString& ablage, const QString& verfahren)
{
    ui->frmGespeicherteDokumente->setVisible(!ablage.isEmpty());
    if (ablage.isEmpty())
        return;
    int anzahl = 0;
    try {
        const auto archiv = platform::automation::objectOf(platform::automation::callMethod(
            D::Sitzung, QStringLiteral("Verzeichnis"), {Variant(QStringLiteral("Dokumentarchiv"))}));
        const auto ordner = platform::automation::objectOf(
            platform::automation::callMethod(archiv, QStringLiteral("UnterVerzeichnis"), {Variant(ablage)}));
        // For the procedure kalVORI every PDF in the folder counts. For the others the name must
        // contain the file number: file 4711 searches for "*Datei 4711*.pdf".
        const Variant namen = platform::automation::callMethod(ordner,
            QStringLiteral("Dateien"),
            {Variant(verfahren == QLatin1String("kalVORI")
                    ? QStringLiteral("*.pdf")
                    : QStringLiteral("*Datei ") + QString::number(m_datei) + QStringLiteral("*.pdf"))});
        // Slot 0 of the returned array is not counted. Bounds 1 to 3 give 3 - 1 + 1 = 3, bounds 0
        // to 3 also give 3, and bounds 0 to 0 give 0.
        if (namen.isArray())
            anzahl = namen.asArray().upperBound() - std::max(1, namen.asArray().lowerBound()) + 1;
    } catch (const platform::automation::AutomationError& fehler) {
        // An archive that cannot be listed counts no documents.
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Archivdokumente zählen"));
    }
    // An array with an upper bound of -1 would compute to -1, so the caption never goes below 0.
    // After a failed listing the count is still 0 and the captions are written all the same.
    const QString titel
        = QStringLiteral("Begleitdokumente  (Anzahl: ") + QString::number(std::max(anzahl, 0)) + QLatin1Char(')');
    ui->cmdBegleitDokumente->setCaption(titel);
    ui->mnuBegleitDokumente->setText(titel);
}

// The object whose EOF, read method and Nummer ObjektLesen uses; all three must come from the same
// object so that number and fields belong to one file.
platform::automation::ObjectRef frmDialog::tabellenObjekt() const
{
    return D::DialogObjekt;
}

// Returns the text of a status letter from a table that is loaded on the first call and then kept.
// The lookup is case-sensitive, which matters because the status uses upper and lower case
// letters. An unknown letter gives an empty string.
QString frmDialog::schlüsselText(const QString& buchstabe)
{
    if (!m_statusTexteGeladen) {
        // Set before the query, so a failed read is reported once and not repeated for every file;
        // the texts then stay empty for the life of this dialog.
        m_statusTexteGeladen = true;
        try {
            const Variant werte = feldLesen(QStringLiteral("SchluesselVerzeichnis"),
                QStringLiteral("Werte"),
                QStringLiteral("WHERE Kennung = 'DateiStatus'"));
            if (werte.isArray())
                for (qint32 i = std::max(1, werte.asArray().lowerBound()); i <= werte.asArray().upperBound(); ++i) {
                    const Variant& z = werte.asArray().at(i);
                    // Element 1 of a row is the status letter, element 6 its text.
                    m_statusTexte.insert(text(element(z, 1)), text(element(z, 6)));
                }
        } catch (const platform::automation::AutomationError& fehler) {
            framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Statustexte lesen"));
        }
    }
    return m_statusTexte.value(buchstabe);
}

// Puts the page into the state of no file: texts, lights, lists, buttons and the members
// describing the file. bFormLoad is false meanwhile, so a comKennung_Click arriving during the
// reset takes its short branch and loads nothing. It is true again at the end, which callers such
// as ObjektLesen rely on when they return straight afterwards.
void frmDialog::ObjektInitialisieren()
{
    bFormLoad = false;
    ui->shpOffenerSendeAuftrag->setVisible(false);
    ui->lblAnzeige_49->setVisible(false);
    ui->frmHistorie->setVisible(false);
    ui->frmNachrichtenTexte->setVisible(false);
    m_nachrichtenGeladen = false;
    m_fehlerGeladen = false;
    // The four lights are found by name, shpVerarbeitung_0 to shpVerarbeitung_3, so these names in
    // the form must not change.
    for (int i = 0; i < 4; ++i)
        ampel(ui->sstObjekt->findChild<platform::ui::Shape*>(QStringLiteral("shpVerarbeitung_") + QString::number(i)),
            Grau);
    // Empties each text box below the tab control. This has to come before the defaults that
    // follow, or they would be wiped again.
    for (platform::ui::TextBox* t : ui->sstObjekt->findChildren<platform::ui::TextBox*>())
        t->setText(QString());
    ui->txtExportCSV->setText(QStringLiteral("Datei"));
    // An export goes to the user's documents folder unless he chooses another.
    ui->lblPfad->setCaption(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QLatin1Char('/'));
    // The counters start at "0", not empty. AnzahlNachrichtenPrüfen compares txtAnzahlNachrichten
    // with the number of bindings as text, so an empty page with no bindings matches and shows no
    // warning.
    for (platform::ui::TextBox* t : {ui->txtAnzahlNachrichten,
             ui->txtAnzahlNachrichtenOk,
             ui->txtAnzahlNachrichtenFehler,
             ui->txtAnzahlZeilenDefekt,
             ui->txtDateiReferenzNr})
        t->setText(QStringLiteral("0"));
    for (platform::ui::Label* l : {ui->lblAnzeige_50,
             ui->lblAnzeige_51,
             ui->lblAnzeige_57,
             ui->lblAnzeige_58,
             ui->lblAnzeige_59,
             ui->lblAnzeige_60})
        l->setCaption(QString());
    for (platform::ui::CheckBox* c :
        {ui->optKompression, ui->optVerschlüsselung, ui->optElektronischeUnterschrift, ui->optTestdaten})
        c->setValue(0);
    ui->txtVerwaltung_4->setVisible(false);
    ui->lblAnzeige_47->setVisible(false);
    ui->lblAnzeige_71->setVisible(false);
    if (m_bereich == QLatin1String("KL"))
        ui->lblKrankenhausGruppe->setCaption(QStringLiteral("RehaklinikGruppe"));
    inhausLayout();
    ui->cmdBegleitDokumente->setCaption(QStringLiteral("Begleitdokumente  (Anzahl: 0)"));
    ui->mnuBegleitDokumente->setText(QStringLiteral("Begleitdokumente  (Anzahl: 0)"));
    ui->cmdStorno->setVisible(false);
    ui->frmEtikettendruck->setVisible(true);
    ui->frmEtikettendruck->setEnabled(true);
    if (m_bereich == QLatin1String("KK")) {
        ui->lblAbsenderEmpfänger->setVisible(false);
        ui->txtVorgabeAbsender->setVisible(false);
        ui->txtVorgabeEmpfänger->setVisible(false);
    }
    ui->lstProtokoll->Clear();
    ui->cmbAuswahlNachrichtenTypen->Clear();
    N::NachrichtenListeEinrichten(ui->grdNachrichten, 2);
    // Without a file none of these actions can run; ObjektLesen enables them again according to
    // direction and status.
    for (platform::ui::CommandButton* b : {ui->cmdEinlesen,
             ui->cmdVorprüfung,
             ui->cmdFachverfahren,
             ui->cmdVersenden,
             ui->cmdKopieren,
             ui->cmdStatusOK,
             ui->cmdVerschlüsseln})
        b->setEnabled(false);
    ui->chbMitTechnischerVorprüfung_0->setEnabled(false);
    ui->cmdDateiLückenBearbeiten->setVisible(false);
    ui->frmTreffer->setVisible(false);
    ui->lblAnzeige_66->setVisible(true);
    ui->txtVerwaltung_5->setVisible(true);
    ui->txtHinweisText->setText(QString());
    // The members are cleared together with the page. An empty m_status is the value ObjektLesen
    // shows as grey lights.
    m_datei = 0;
    m_status.clear();
    m_bindungen.clear();
    m_fehler.clear();
    ui->frmZertifikat->setVisible(false);
    trustCenterLaden();
    rechteAnwenden(false);
    bFormLoad = true;
}

// Reacts to the choice of a file: loads it and then runs the tab change for the current tab, so
// that the tab already open is filled for the new file too. While bFormLoad is false the choice
// comes from code that is still filling the page, and only the info text is cleared.
void frmDialog::comKennung_Click()
{
    if (bFormLoad) {
        ui->frmTreffer->setVisible(false);
        V::ObjektLaden();
        sstObjekt_Click(ui->sstObjekt->Tab());
    } else {
        ui->txtInfotext->setText(QString());
    }
    const int tab = ui->sstObjekt->Tab();
    // Runs in both cases above. Row 0 is selected first so that no row of the former file stays
    // current. The order of the two calls matters: grdNachrichten_Click overwrites the info text,
    // while AnzahlNachrichtenPrüfen puts its warning in front of what is there.
    if (tab == 5 || tab == 7) {
        ui->grdNachrichten->setRow(0);
        grdNachrichten_Click();
        AnzahlNachrichtenPrüfen();
    }
}

// Shows the error text of the current row and its column 7 in the info box, then extends the
// selection over the row. It is also called directly from comKennung_Click with row 0.
void frmDialog::grdNachrichten_Click()
{
    platform::ui::Grid* g = ui->grdNachrichten;
    const int zeile = g->Row();
    const int spalte = g->Col();
    ui->txtFehlerZeile->setText(FehlerZeilenText(zeile));
    // Columns count from 0, so column 7 exists only from eight columns on; with fewer the info
    // text stays as it is.
    if (g->Cols() > 7)
        ui->txtInfotext->setText(
            QStringLiteral("Nr.: ") + QString::number(zeile) + QStringLiteral(" -> ") + g->TextMatrix(zeile, 7));
    // The heading row 0 is not marked. For other rows the selection runs from the clicked column
    // to the last one.
    if (zeile > 0 && g->Cols() > 1) {
        g->setCol(spalte);
        g->setRowSel(zeile);
        g->setColSel(g->Cols() - 1);
    }
}

// Warns when the number of bindings differs from the stored message count. The comparison is
// between texts: 118 bindings against "120" give the warning, 120 against " 120 " do not, because
// blanks are trimmed. The warning goes in front of the present info text, so calling this twice
// without resetting that text would show it twice.
void frmDialog::AnzahlNachrichtenPrüfen()
{
    const QString gespeichert = ui->txtAnzahlNachrichten->Text();
    if (QString::number(m_bindungen.size()) == gespeichert.trimmed())
        return;
    ui->txtInfotext->setText(QStringLiteral("***  Anzahl Nachrichten ( ") + QString::number(m_bindungen.size())
        + QStringLiteral(" )  weicht von der ursprünglichen Anzahl Nachrichten ( ") + gespeichert
        + QStringLiteral(" ) ab.  ***\r\n") + ui->txtInfotext->Text());
}

// Reads the current file into the members and the page. It goes from clearing the former file,
// through the end-of-data test and the read call, to the parts shown for every file, and then past
// the client test to the remaining fields and the action buttons. Later steps read back boxes
// filled by earlier ones, so the order is part of the logic. bFormLoad is false throughout, and
// each way out has to leave it true.
void frmDialog::ObjektLesen()
{
    bFormLoad = false;
    m_nachrichtenGeladen = false;
    m_fehlerGeladen = false;
    ui->txtFehlerZeile->setText(QString());
    // The overview of the previous file goes, with its filter backup and notes.
    m_nachrichtenZeilen = Variant();
    m_fehlerZeilen = Variant();
    m_sicherungZeilen = Variant();
    m_sicherungFehlerTexte = Variant();
    m_fehlerTexte = Variant();
    m_notizenListe[0] = Variant();
    m_notizenListe[1] = Variant();
    NachrichtenSeiteAnzeigen(1);
    FehlerSeiteAnzeigen(1);
    // The element type is spelled out because the list mixes several widget classes, from which
    // the compiler could not deduce one. What is hidden here is shown again further down only if
    // the file calls for it, such as the restore button for status "L".
    for (QWidget* w : std::initializer_list<QWidget*> {ui->shpOffenerSendeAuftrag,
             ui->lblAnzeige_49,
             ui->cmdWiederherstellen,
             ui->lblStatus,
             ui->lblAnzeige_47,
             ui->lblAnzeige_60,
             ui->txtVerwaltung_4,
             ui->cmdExplorerÖffnen_1,
             ui->cmdStorno})
        w->setVisible(false);
    ui->frmEtikettendruck->setVisible(true);
    // A file deleted meanwhile (or by the physical deletion) leaves an empty page.
    try {
        if (wahrVon(platform::automation::getProperty(tabellenObjekt(), QStringLiteral("EOF")))) {
            // ObjektInitialisieren sets bFormLoad back to true itself, so the bare return is
            // enough.
            ObjektInitialisieren();
            return;
        }
    } catch (const platform::automation::AutomationError& fehler) {
        // If EOF cannot be queried, the error is reported and the read is still attempted.
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Datei lesen"));
    }
    try {
        Args a = DateiLeseArgumente(m_inhaus);
        // The call writes its results into a.named. They are copied into a hash so that the rest
        // can fetch them by name; a field that was not requested for this file kind reads as an
        // empty Variant.
        platform::automation::invoke(tabellenObjekt(), DateiLeseMethode(m_inhaus), InvokeKind::Method, a);
        QHash<QString, Variant> w;
        for (const auto& n : a.named)
            w.insert(n.name, n.value);
        // The number is not among the requested fields and comes from the object itself. It is set
        // this early because begleitdokumenteZählen builds its search pattern from it.
        m_datei = zahlVon(platform::automation::getProperty(tabellenObjekt(), QStringLiteral("Nummer")));
        m_richtung = text(w.value(QStringLiteral("Richtung")));
        m_status = text(w.value(QStringLiteral("StatusVerarbeitung")));
        m_typ = zahlVon(w.value(QStringLiteral("VersandeinheitsTyp")));
        m_bindungen = zahlen(w.value(QStringLiteral("Bindungen")));
        m_fehler = zahlen(w.value(QStringLiteral("FehlerNachrichten")));
        // For partner files this is the explicit "missing argument" value, not an empty Variant as
        // in m_kopieVorsystem below.
        m_vorsystem = m_inhaus ? w.value(QStringLiteral("Vorsystem")) : Variant::missing();

        // The send-job light.
        sendeauftragLicht(m_richtung);
        if (m_inhaus && m_richtung == QLatin1String("E") && m_status != QLatin1String("O"))
            zielVerzeichnisPrüfen();
        if (m_inhaus) {
            ui->cmdQuittieren->setVisible(false);
            ui->cmdMultiFunktionen_5->setVisible(false);
            sendeAufträgeZeigen(false);
        } else {
            // Both buttons need the session's right to change messages; cmdQuittieren also needs
            // direction "S".
            const bool ändern = wahrVon(D::SitzungsEigenschaft(QStringLiteral("BerechtigungNachrichtÄndern")));
            ui->cmdQuittieren->setVisible(ändern && m_richtung == QLatin1String("S"));
            ui->cmdMultiFunktionen_5->setVisible(ändern);
            sendeAufträgeZeigen(true);
            begleitdokumenteZählen(text(w.value(QStringLiteral("VerzeichnisAblage"))),
                text(element(
                    T::GesetzesVorlageHolen(Variant(int(zahlVon(w.value(QStringLiteral("Gesetzesvorlage")))))), 1)));
        }
        // The processing lights from the status letter.
        const QString s = m_status.toUpper();
        // The lights compare the upper-case letter, and the last one also looks at the case. "O"
        // gives four greens, and "o" the same with the last one yellow. "X" gives red, green,
        // grey, red; "E" gives red, red, grey, red; "L" gives green, green, grey, red. An empty
        // status turns all four grey.
        const qint32 einlesen = s == QLatin1String("X") || s == QLatin1String("E") ? Rot : Grün;
        ampel(ui->shpVerarbeitung_0, m_status.isEmpty() ? Grau : einlesen);
        ampel(ui->shpVerarbeitung_1, m_status.isEmpty() ? Grau : s == QLatin1String("E") ? Rot : Grün);
        ampel(ui->shpVerarbeitung_2, s == QLatin1String("O") || s == QLatin1String("Q") ? Grün : Grau);
        // The test for an empty status must stay first, since at(0) needs at least one character.
        // The lower-case test comes next, so a status "x" shows yellow and not red.
        ampel(ui->shpVerarbeitung_3,
            m_status.isEmpty()                                                                  ? Grau
                : m_status.at(0).isLower()                                                      ? Gelb
                : s == QLatin1String("L") || s == QLatin1String("X") || s == QLatin1String("E") ? Rot
                                                                                                : Grün);

        ui->sstObjekt->setTabCaption(6,
            m_fehler.isEmpty() ? QStringLiteral("&Fehler")
                               : QStringLiteral("&Fehler (") + QString::number(m_fehler.size()) + QLatin1Char(')'));

        // The file mode of the §295 files; for partner files name and physical name are editable.
        QFont normal = ui->txtVerwaltung_1->font();
        // Weight is reset for every file, otherwise bold set for one file would remain on the
        // next.
        normal.setBold(false);
        ui->txtVerwaltung_1->setFont(normal);
        ui->txtVerwaltung_2->setFont(normal);
        // Element 1 is the type name. It decides below about the file mode, the cancellation
        // button and the text of the row menu.
        const QString typName = text(element(T::VersandEinheitsTypHolen(Variant(int(m_typ))), 1));
        static const QStringList modusTypen {QStringLiteral("DateiKK-295-B"),
            QStringLiteral("DateiKK-295-C"),
            QStringLiteral("DateiKK-295-I"),
            QStringLiteral("DateiKK-295-S"),
            QStringLiteral("DateiKK-295-D"),
            QStringLiteral("DateiKH-295")};
        // Files of the specialist outpatient care offer the cancellation of all their messages.
        const QString verfahrenName = text(
            element(T::GesetzesVorlageHolen(Variant(int(zahlVon(w.value(QStringLiteral("Gesetzesvorlage")))))), 1));
        // In-house files are recognised by the procedure name, partner files by the type name.
        ui->cmdStorno->setVisible(
            m_inhaus ? verfahrenName == QLatin1String("ASV_TA2a") : typName == QLatin1String("DateiKK-ASV-TA2a"));
        m_kopieEigentümerIK = m_inhaus ? QString() : text(w.value(QStringLiteral("EigentümerIK")));
        m_kopieVorsystem = m_inhaus ? w.value(QStringLiteral("Vorsystem")) : Variant();
        // For types without a file mode the label and box are hidden and the box is emptied, so no
        // mode of a former file remains in it.
        const bool modus = modusTypen.contains(typName);
        ui->lblAnzeige_66->setVisible(modus);
        ui->txtVerwaltung_5->setVisible(modus);
        ui->txtVerwaltung_5->setText(modus ? text(w.value(QStringLiteral("DateiModus"))) : QString());
        if (modus && !m_inhaus) {
            QFont fett = normal;
            fett.setBold(true);
            ui->txtVerwaltung_1->setFont(fett);
            ui->txtVerwaltung_2->setFont(fett);
        }
        // File 4711 gives "Datei Krankenhaus Nr4711" in-house and "Datei Krankenkasse Nr4711" for
        // a partner file.
        ui->txtExportCSV->setText(
            (m_inhaus ? QStringLiteral("Datei Krankenhaus Nr") : QStringLiteral("Datei Krankenkasse Nr"))
            + QString::number(m_datei));

        ui->txtNummer->setText(QString::number(m_datei));
        // Upper and lower case are treated alike; a direction other than S or E is shown as
        // stored.
        ui->txtVerwaltung_0->setText(m_richtung.toUpper() == QLatin1String("S") ? QStringLiteral("Senden")
                : m_richtung.toUpper() == QLatin1String("E")                    ? QStringLiteral("Empfangen")
                                                                                : m_richtung);
        // The five values are fetched ahead of the client test, because the partner names are
        // shown for every file and the test itself compares four of them.
        const QString eigentümer = text(w.value(QStringLiteral("EigentümerIK")));
        const QString absender = text(w.value(QStringLiteral("AbsenderIK")));
        const QString empfänger = text(w.value(QStringLiteral("EmpfängerIK")));
        const QString physEmpfänger = text(w.value(QStringLiteral("PhysikalischerEmpfängerIK")));
        const QString papier = text(w.value(QStringLiteral("PapierAnnahmestelle")));
        partnerNamenAnzeigen(eigentümer, absender, empfänger, physEmpfänger, papier);

        // A file of another client than the one chosen leaves the rest of the page as it was.
        // The box's text names the client: a user of one group has that group first, so the first
        // entry is no "no client".
        const QString mandant = ui->cmbKrankenhausGruppe->Text();
        // The first nine characters of the box text are taken as the client's IK: a text starting
        // "123456789 " compares as 123456789. One match among owner, sender, receiver and physical
        // receiver is enough. Statements above this point run for every file, those below only for
        // a matching one, so the place of a new line decides which files it applies to.
        if (mandant != QLatin1String("<alle Mandanten des Benutzers>") && mandant != mandantOhneAuswahl()) {
            const QString gruppe = ui->cmbKrankenhausGruppe->Text().left(9);
            if (physEmpfänger != gruppe && empfänger != gruppe && absender != gruppe && eigentümer != gruppe) {
                // This return skips the end of the method, so the flag has to be set here;
                // otherwise comKennung_Click would no longer load a file.
                bFormLoad = true;
                return;
            }
        }
        ui->txtVerwaltung_1->setText(text(w.value(QStringLiteral("Name"))));
        ui->txtVerwaltung_3->setText(text(w.value(QStringLiteral("Verzeichnis"))));
        ui->txtEigentümerIK->setText(eigentümer);
        ui->txtAbsenderIK->setText(absender);
        ui->txtEmpfängerIK->setText(empfänger);
        ui->txtPhysikalischerEmpfängerIK->setText(physEmpfänger);
        ui->txtPapierAnnahmestelle->setText(papier);

        // Must follow sendeauftragLicht, because the send-job light is hidden again for this
        // status whatever was shown before. The comparison is case-sensitive: "l" does not offer
        // the restore.
        if (m_status == QLatin1String("L")) {
            ui->cmdWiederherstellen->setVisible(true);
            ui->lblStatus->setVisible(true);
            ui->shpOffenerSendeAuftrag->setVisible(false);
            ui->lblAnzeige_49->setVisible(false);
        }
        // A TimeOut of 0 arrives here as an invalid QDateTime, see zeitpunkt.
        ui->txtStatusVerarbeitung->setText(
            StatusText(m_status, schlüsselText(m_status), zeitpunkt(w.value(QStringLiteral("TimeOut")))));

        ui->txtBereitstellung->setText(DatumText(w.value(QStringLiteral("Bereitstellung"))));
        ui->txtEinspielungBeginn->setText(DatumText(w.value(QStringLiteral("EinspielungBeginn"))));
        ui->txtEinspielungEnde->setText(DatumText(w.value(QStringLiteral("EinspielungEnde"))));
        ui->txtPrüfungBeginn->setText(DatumText(w.value(QStringLiteral("PrüfungBeginn"))));
        ui->txtPrüfungEnde->setText(DatumText(w.value(QStringLiteral("PrüfungEnde"))));
        // Written as a plain number without grouping, the form AnzahlNachrichtenPrüfen expects
        // when it compares this box with the size of m_bindungen.
        ui->txtAnzahlNachrichten->setText(QString::number(zahlVon(w.value(QStringLiteral("AnzahlNachrichten")))));
        ui->txtAnzahlNachrichtenOk->setText(QString::number(zahlVon(w.value(QStringLiteral("AnzahlNachrichtenOk")))));
        ui->txtAnzahlNachrichtenFehler->setText(
            QString::number(zahlVon(w.value(QStringLiteral("AnzahlNachrichtenFehler")))));
        ui->txtAnzahlZeilenDefekt->setText(QString::number(zahlVon(w.value(QStringLiteral("AnzahlZeilenDefekt")))));
        ui->lblAnzeige_71->setVisible(false);

        if (m_inhaus) {
            // This text stays if the procedure is not found, has no name or cannot be read. The
            // query has its own try block so that a failure does not cost the rest of the page.
            ui->txtVerfahrenskennung->setText(QStringLiteral("<unbekannt>"));
            try {
                const Variant v = platform::automation::callMethod(
                    D::ServerObjektErzeugen(QStringLiteral("Verfahren"), Variant(true)),
                    QStringLiteral("FelderLesen"),
                    {Variant(SafeArray::of({Variant(QStringLiteral("Name")),
                                               Variant(QStringLiteral("DateiAufbauErhalten")),
                                               Variant(QStringLiteral("DirekterTransfer"))},
                         1)),
                        Variant(QStringLiteral("WHERE Nummer = ")
                            + QString::number(zahlVon(w.value(QStringLiteral("VerfahrenNr")))))});
                // The elements follow the order of the requested fields: 1 is Name, 2 is
                // DateiAufbauErhalten, 3 is DirekterTransfer. Either of the two flags shows the
                // label.
                if (v.isArray() && !text(element(v, 1)).isEmpty()) {
                    ui->txtVerfahrenskennung->setText(text(element(v, 1)));
                    ui->lblAnzeige_71->setVisible(wahrVon(element(v, 2)) || wahrVon(element(v, 3)));
                }
            } catch (const platform::automation::AutomationError& fehler) {
                framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Verfahrenskennung lesen"));
            }
            ui->txtDateiArt->setText(text(w.value(QStringLiteral("DateiArt"))));
            // The caption depends on direction and file kind in mirrored ways: "Einspielen" stands
            // for "S" in-house, but for "E" with partner files below.
            ui->cmdSicherung_0->setCaption(
                m_richtung == QLatin1String("S") ? QStringLiteral("Einspielen") : QStringLiteral("Bereitstellen"));
            ui->cmdTransfernummerNeuErmitteln->setVisible(true);
        } else {
            ui->txtVerfahrenskennung->setText(text(w.value(QStringLiteral("Verfahrenskennung"))));
            ui->txtÜbertragung_3->setText(QString::number(zahlVon(w.value(QStringLiteral("DateiGrößeNutzdaten")))));
            ui->txtÜbertragung_4->setText(QString::number(zahlVon(w.value(QStringLiteral("DateiGrößeSendedaten")))));
            // DateiArt is requested only for in-house files, so for partner files the same box
            // shows the D2DEventId.
            ui->txtDateiArt->setText(text(w.value(QStringLiteral("D2DEventId"))));
            const bool verschlüsselt = wahrVon(w.value(QStringLiteral("Verschlüsselung")));
            const bool signiert = wahrVon(w.value(QStringLiteral("ElektronischeUnterschrift")));
            ui->optKompression->setValue(wahrVon(w.value(QStringLiteral("Kompression"))) ? 1 : 0);
            ui->optVerschlüsselung->setValue(verschlüsselt ? 1 : 0);
            ui->optElektronischeUnterschrift->setValue(signiert ? 1 : 0);
            // Here yellow marks the missing property: a file that is not encrypted or not signed
            // stands out. The test data box further down works the other way round and is yellow
            // when set.
            ui->optVerschlüsselung->setBackColor(
                verschlüsselt ? platform::ui::OleColor(0x8000000F) : platform::ui::OleColor(Hellgelb));
            ui->optElektronischeUnterschrift->setBackColor(
                signiert ? platform::ui::OleColor(0x8000000F) : platform::ui::OleColor(Hellgelb));
            ui->txtÜbertragung_6->setText(text(w.value(QStringLiteral("FehlerNummer"))));
            ui->txtÜbertragung_7->setText(text(w.value(QStringLiteral("FehlerText"))));
            ui->txtÜbertragung_2->setText(QString::number(zahlVon(w.value(QStringLiteral("AnzahlVersuche")))));
            ui->txtVerwaltung_2->setText(text(w.value(QStringLiteral("PhysischerDateiName"))));
            // The button offers to undo only when the file is both encrypted and signed; with one
            // of the two it still reads "Verschlüsseln".
            ui->cmdVerschlüsseln->setCaption(
                verschlüsselt && signiert ? QStringLiteral("Nicht verschlüsseln") : QStringLiteral("Verschlüsseln"));
            ui->cmdSicherung_0->setCaption(
                m_richtung == QLatin1String("E") ? QStringLiteral("Einspielen") : QStringLiteral("Bereitstellen"));
            // Both numbers are needed further down to choose the certificate.
            m_unterschreiber = zahlVon(w.value(QStringLiteral("Unterschreiber")));
            m_verschlüssler = zahlVon(w.value(QStringLiteral("Verschlüssler")));
        }
        ui->txtDateiReferenzNr->setText(QString::number(zahlVon(w.value(QStringLiteral("DateiReferenzNr")))));
        ui->txtÜbertragung_5->setText(QString::number(zahlVon(w.value(QStringLiteral("Transfernummer")))));
        const bool test = wahrVon(w.value(QStringLiteral("TestDaten")));
        ui->optTestdaten->setValue(test ? 1 : 0);
        ui->optTestdaten->setBackColor(test ? platform::ui::OleColor(Hellgelb) : platform::ui::OleColor(0x8000000F));
        // Has to be filled before the next block, which reads the procedure name back from this
        // box.
        ui->txtÜbertragung_8->setText(text(
            element(T::GesetzesVorlageHolen(Variant(int(zahlVon(w.value(QStringLiteral("Gesetzesvorlage")))))), 1)));
        ui->txtÜbertragung_9->setText(typName);
        // The row menu opens the billing of billing files, else the case.
        {
            static const QStringList abrechnung {QStringLiteral("§302 SGB V"),
                QStringLiteral("§300 SGB V"),
                QStringLiteral("§105 SGB XI"),
                QStringLiteral("ASV_TA2a"),
                QStringLiteral("DICM")};
            static const QStringList abrechnungsTypen {
                QStringLiteral("DateiKK-302"), QStringLiteral("DateiKK-105"), QStringLiteral("DateiKK-300")};
            // A matching procedure name is enough in either direction, while the type name counts
            // only with direction "S". A received "DateiKK-300" whose procedure is not in the list
            // therefore gets "Fall öffnen".
            const bool abr = abrechnung.contains(ui->txtÜbertragung_8->Text())
                || (m_richtung == QLatin1String("S") && abrechnungsTypen.contains(typName));
            auswahlTextSetzen(10, abr ? QStringLiteral("Abrechnung öffnen") : QStringLiteral("Fall öffnen"));
            // In-house §301 files may be sent with a new order file and new keys.
            const QString verfahren = ui->txtÜbertragung_8->Text();
            if (m_inhaus
                && (verfahren == QStringLiteral("§301 Abs 1 SGB V") || verfahren == QLatin1String("PKV 301")
                    || verfahren == QStringLiteral("§301 Abs 4 SGB V"))) {
                ui->chkNeueAuftragsdatei_0->setVisible(true);
                ui->chkNeuVerschlüsseln_0->setVisible(true);
            } else if (m_inhaus && verfahren == QLatin1String("kalVORI")) {
                // The boxes are unticked as well as hidden, since a hidden box would keep its
                // earlier value. Files matching neither condition leave both boxes as they are.
                for (platform::ui::CheckBox* c : {ui->chkNeueAuftragsdatei_0, ui->chkNeuVerschlüsseln_0}) {
                    c->setVisible(false);
                    c->setValue(0);
                }
            }
        }

        if (!m_inhaus) {
            // The encryption certificate takes precedence and the signing one is the fallback: 0
            // and 7 give 7, 5 and 7 give 5. If neither is above 0, no query is made.
            const qint32 zertifikat = m_verschlüssler > 0 ? m_verschlüssler
                : m_unterschreiber > 0                    ? m_unterschreiber
                                                          : 0;
            if (zertifikat == 0) {
                ui->txtVerschlüsselungsart->setText(QStringLiteral("keine Zertifikate zugewiesen"));
            } else {
                QString typ;
                bool vorhanden = false;
                try {
                    const Variant z = platform::automation::callMethod(
                        D::ServerObjektErzeugen(QStringLiteral("Zertifikat"), Variant(true)),
                        QStringLiteral("FelderLesen"),
                        {Variant(SafeArray::of({Variant(QStringLiteral("SecurityTyp"))}, 1)),
                            Variant(QStringLiteral("WHERE Nummer = ") + QString::number(zertifikat))});
                    // An empty or null type counts as no certificate. After a failed query the
                    // flag is still false, so the page shows "Zertifikat nicht vorhanden!" in
                    // addition to the reported error.
                    vorhanden = z.isArray() && !element(z, 1).isEmpty() && !element(z, 1).isNull();
                    typ = text(element(z, 1));
                } catch (const platform::automation::AutomationError& fehler) {
                    framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Zertifikat lesen"));
                }
                ui->txtVerschlüsselungsart->setText(
                    vorhanden ? SecurityTypText(typ) : QStringLiteral("Zertifikat nicht vorhanden!"));
            }
            // Depends on txtVerfahrenskennung having been filled in the partner branch above.
            ui->mnuXMLValidierung->setEnabled(ui->txtVerfahrenskennung->Text().startsWith(QLatin1String("EREH")));
        }
        ui->txtCheckSumme->setText(text(w.value(QStringLiteral("CheckSumme"))));
        ui->lstProtokoll->Clear();
        for (const QString& z : ProtokollZeilen(w.value(QStringLiteral("Protokoll"))))
            ui->lstProtokoll->AddItem(z);
        // Selects the last log line. An empty list is left out, as there is no entry to select.
        if (ui->lstProtokoll->ListCount() > 0)
            ui->lstProtokoll->setListIndex(ui->lstProtokoll->ListCount() - 1);
        if (!m_inhaus) {
            ui->txtÜbertragung_0->setText(DatumText(w.value(QStringLiteral("ÜbertragungBeginn"))));
            ui->txtÜbertragung_1->setText(DatumText(w.value(QStringLiteral("ÜbertragungEnde"))));
        }
        N::ListenKopfSetzen(ui->grdNachrichten);
        ui->lblTreffer->setCaption(QString::number(m_bindungen.size()) + QStringLiteral(" Nachrichten"));

        // Which actions the file offers.
        ui->cmdKopieren->setEnabled(true);
        // Fixed starting values; the buttons governed by the determined permissions follow below.
        ui->cmdStatusOK->setEnabled(true);
        ui->cmdVerschlüsseln->setEnabled(false);
        ui->cmdDateiLückenBearbeiten->setVisible(false);
        // The third argument is taken from the displayed text, so txtEinspielungEnde must already
        // be filled, and its "<unbekannt>" must keep the same wording here.
        const Freigaben f = FreigabenErmitteln(
            m_inhaus, m_richtung, ui->txtEinspielungEnde->Text() == QLatin1String("<unbekannt>"), m_status);
        ui->cmdEinlesen->setEnabled(f.einlesen);
        ui->chbMitTechnischerVorprüfung_0->setEnabled(f.einlesen);
        ui->cmdVorprüfung->setEnabled(f.vorprüfung);
        // With this flag set, the button keeps the state it had before the file was read.
        if (!f.fachverfahrenUnverändert)
            ui->cmdFachverfahren->setEnabled(f.fachverfahren);
        ui->cmdVersenden->setEnabled(f.versenden);
        // For in-house files the button stays disabled, as set above.
        if (!m_inhaus)
            ui->cmdVerschlüsseln->setEnabled(f.verschlüsseln);
        ui->cmdFehlnachrichtenEinlesen_1->setEnabled(f.fehlnachrichtenEinlesen);
        if (f.lücken) {
            // The result decides caption and weight together: true gives "Dateilücken auffüllen"
            // in bold, false "Dateilücken übergehen" in normal type. The weight is set in both
            // cases because the button keeps its font from file to file.
            const bool folge = DateifolgePrüfen();
            ui->cmdDateiLückenBearbeiten->setVisible(true);
            ui->cmdDateiLückenBearbeiten->setCaption(
                folge ? QStringLiteral("Dateilücken auffüllen") : QStringLiteral("Dateilücken übergehen"));
            QFont schrift = ui->cmdDateiLückenBearbeiten->font();
            schrift.setBold(folge);
            ui->cmdDateiLückenBearbeiten->setFont(schrift);
        }

        // Notes.
        QStringList zeilen;
        // The note is an array with one line per element, read from index 1. Any other value means
        // no note. The two icons go by the number of lines, not their content, so an array holding
        // one blank line still counts as a note.
        const Variant hinweis = w.value(QStringLiteral("HinweisText"));
        if (hinweis.isArray())
            for (qint32 i = std::max(1, hinweis.asArray().lowerBound()); i <= hinweis.asArray().upperBound(); ++i)
                zeilen << text(hinweis.asArray().at(i));
        ui->txtHinweisText->setText(zeilen.join(CRLF));
        ui->imgNotizVorhanden->setVisible(!zeilen.isEmpty());
        ui->imgKeineNotiz->setVisible(zeilen.isEmpty());
        // Without a selected entry the index is negative and there is no text to add to the
        // history.
        if (ui->comKennung->ListIndex() >= 0)
            historieFortschreiben(ui->comKennung->List(ui->comKennung->ListIndex()));
        bFormLoad = true;
    } catch (const platform::automation::AutomationError& e) {
        // Whatever was filled before the error stays on the page. The flag must be set here too,
        // or the next choice in comKennung would load nothing.
        Meldung(QStringLiteral("Fehler: ") + e.description(), Knöpfe::Ausrufezeichen);
        bFormLoad = true;
    }
}

} // namespace dateien
