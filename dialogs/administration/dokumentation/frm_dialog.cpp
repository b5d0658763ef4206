// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/administration/dokumentation/frm_dialog.h"

#include "ui_frm_dialog.h"

#include "dialogs/administration/dokumentation/dokument_archiv.h"
#include "dialogs/administration/feldwert/feldwert.h"
#include "dialogs/shared/programmbasis/formular_ereignisse.h"
#include "framework/base/datei_ausgabe.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/dialog_aufrufen.h"
#include "framework/dialog/dialog_start.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/einstellungen.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/frm_info.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/struktur_tabellen.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/mandanten_recht.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/aktion_verbinden.h"
#include "platform/ui/hilfe.h"

#include <QAction>
#include <QDir>
#include <QStandardPaths>

using platform::automation::SafeArray;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace K = framework::base::kalVORITesKonvertierung;
using framework::dialog::Meldung;

namespace
{

// Finds the files sent for a provider in a period, lists their invoice numbers and archived PDF
// documents, and saves the selected documents to a target folder. DateienErmitteln fills the file
// list, RechnungsnummernErmitteln reads the selected entries back to fill the other two lists, and
// DokumenteSpeichern works on the selected documents. The entries themselves carry the data
// between these steps: the text before the first "; " is a key, so their format must stay in step
// with the code that splits them. ObjektInitialisieren has to run first, as it loads the laws,
// names and clients that the search needs.
const QString Trennlinie(222, QLatin1Char('-'));

using feldwert::zeitText;

using feldwert::felder;

/// Rows of `RecordSetLesen` on a fresh object of the class; none on an error.
Variant zeilenLesen(const QString& klasse, std::initializer_list<const char*> namen, const QString& bedingung)
{
    // An error is reported here and gives an empty Variant. Callers test isArray(), so a failed
    // read looks to them like a read without rows.
    try {
        const auto objekt = D::ServerObjektErzeugen(klasse);
        return platform::automation::callMethod(
            objekt, QStringLiteral("RecordSetLesen"), {felder(namen), Variant(bedingung)});
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Datensätze lesen"));
        return {};
    }
}

// Rows and columns are read from index 1, in the order of the requested fields: column 1 is the
// IK, column 2 the name. If an IK occurs twice, the later row replaces the earlier one.
QMap<QString, QString> namenNachIK(const QString& klasse, const QString& bedingung)
{
    QMap<QString, QString> m;
    const Variant zeilen = zeilenLesen(klasse, {"IK", "Name"}, bedingung);
    if (zeilen.isArray())
        for (qint32 i = 1; i <= zeilen.asArray().upperBound(); ++i) {
            const SafeArray& z = zeilen.asArray().at(i).asArray();
            m.insert(zeitText(z.at(1)), zeitText(z.at(2)));
        }
    return m;
}

// Expects text that K::IstDatum has accepted; DateienErmitteln checks both date fields before it
// calls this.
QDateTime datumAus(const QString& eingabe)
{
    return platform::automation::fromOADate(K::DatumAusWert(Variant(eingabe)).asDate());
}

} // namespace

frmDialog::frmDialog(QWidget* parent)
    : AnsichtsForm(parent)
    , ui(std::make_unique<Ui::frmDialog>())
{
    ui->setupUi(this);
    setFixedSize(size());
    QFont fett = ui->cmdDateienSuchen->font();
    fett.setBold(true);
    ui->cmdDateienSuchen->setFont(fett);
    ui->lblAktivität->setFont(fett);
    using platform::ui::CommandButton;
    connect(ui->cmdSchließen, &CommandButton::Click, this, [] { V::DialogSchließen(); });
    platform::ui::AktionVerbinden(ui->mnuBeenden, this, [] { V::DialogSchließen(); });
    platform::ui::AktionVerbinden(ui->mnuAnleitung, this, [] { V::HilfeAnzeigen(); });
    platform::ui::AktionVerbinden(ui->mnuInfo, this, [] { V::InfoAnzeigen(); });
    connect(ui->cmdWartungseintrag, &CommandButton::Click, this, [] {
        D::DialogAufrufen(QStringLiteral("Wartungseintrag"), 0, QStringLiteral("Dokumentarchiv"));
    });
    // The search has to come first: RechnungsnummernErmitteln reads whatever the file list holds
    // at that moment.
    connect(ui->cmdSuchen, &CommandButton::Click, this, [this] {
        V::SucheAusführen();
        RechnungsnummernErmitteln();
    });
    connect(ui->cmdDateienSuchen, &CommandButton::Click, this, [this] { DateienErmitteln(); });
    // ObjektInitialisieren and MandantenBestimmen clear m_initialisiert while they fill the client
    // list, so a Click during that time starts no file search.
    connect(ui->cmbMandanten, &platform::ui::ComboBox::Click, this, [this] {
        if (m_initialisiert)
            DateienErmitteln();
    });
    connect(ui->cmbMandanten, &platform::ui::ComboBox::KeyPress, this, [this](int&) {
        // A typed IK of nine characters also moves the list on, to the entry it begins.
        if (ui->cmbMandanten->Text().size() == 9)
            D::TastenSenden(QStringLiteral("{DOWN}"));
    });
    connect(ui->cmdRechSuchen, &CommandButton::Click, this, [this] { RechnungsnummerSuchen(); });
    connect(ui->cmdSpeichern, &CommandButton::Click, this, [this] { DokumenteSpeichern(); });
    // The same button opens and closes the folder frame. The directory list is set to the current
    // target only on opening.
    connect(ui->cmdPfadSuchen, &CommandButton::Click, this, [this] {
        const bool zeigen = !ui->fraExport->isVisible();
        if (zeigen)
            ui->dirExport->setPath(Zielordner());
        ui->fraExport->setVisible(zeigen);
        ui->fraExport->raise();
    });
    connect(ui->drvExport, &platform::ui::DriveListBox::Change, this, [this] {
        ui->dirExport->setPath(ui->drvExport->Drive());
    });
    // Only this button changes the target folder. Moving through drives and directories touches
    // just the controls in the frame, so cancelling needs no undo.
    connect(ui->cmdSucheÜbernehmen, &CommandButton::Click, this, [this] {
        setZielordner(ui->dirExport->Path());
        ui->fraExport->setVisible(false);
    });
    connect(ui->cmdSucheAbbrechen, &CommandButton::Click, this, [this] { ui->fraExport->setVisible(false); });
}

frmDialog::~frmDialog() = default;

// The work is done on the first activation only. The flag is set before the calls, so another
// activation that arrives while they run returns at once.
void frmDialog::Form_Activate()
{
    if (m_einstellungenGeladen)
        return;
    m_einstellungenGeladen = true;
    programmbasis::BenutzerEinstellungAnwenden(*this, *ui->StatusBar);
    RechnungsnummernErmitteln();
}

void frmDialog::ObjektDialogStarten()
{
    platform::ui::Hilfe::setHilfeSeiteDialog(QStringLiteral("Dialoge\\Benutzer pflegen.htm"));
    D::VerweiseLesen = false;
    D::DialogObjekt = D::ServerObjektErzeugen(QStringLiteral("Benutzer"));
}

// The caption of the label is the only place where the target folder is kept; display, saving and
// the user setting all use it.
QString frmDialog::Zielordner() const
{
    return ui->lblPfad->Caption();
}

// Adds the closing slash once: "C:/Doku" becomes "C:/Doku/", and "C:/Doku/" stays. Empty stays
// empty, because ObjektInitialisieren recognises a target not yet chosen by that.
void frmDialog::setZielordner(const QString& ordner)
{
    QString o = ordner;
    if (!o.isEmpty() && !o.endsWith(QLatin1Char('/')))
        o += QLatin1Char('/');
    ui->lblPfad->setCaption(o);
}

Variant frmDialog::AppIni() const
{
    return dokumentarchiv::AppIniSchreiben(Zielordner());
}

// A missing folder leaves the present target as it is. ObjektInitialisieren fills in its default
// only when the target is empty, so a folder restored before it is kept, and one restored later
// replaces the default.
void frmDialog::setAppIni(const Variant& wert)
{
    // The last target folder comes back when it still exists.
    const QString ordner = dokumentarchiv::AppIniOrdner(wert);
    if (!ordner.isEmpty() && QDir(ordner).exists())
        setZielordner(ordner);
}

// repaint() draws at once instead of waiting for the event loop, which does not run during the
// server calls that follow. Each caller has to end with aktivitätEnde, or the frame stays on top
// of the form; the early returns in the callers therefore stand before this call.
void frmDialog::aktivität(const QString& t)
{
    ui->lblAktivität->setCaption(t);
    ui->fraAktivität->setVisible(true);
    ui->fraAktivität->raise();
    repaint();
}

// Changes the text only and does not show the frame, so aktivität must have been called before.
void frmDialog::fortschritt(const QString& t)
{
    ui->lblFortschritt->setCaption(t);
    ui->fraAktivität->repaint();
}

void frmDialog::aktivitätEnde()
{
    ui->lblAktivität->setCaption(QString());
    ui->lblFortschritt->setCaption(QString());
    ui->fraAktivität->setVisible(false);
}

// Loads the name tables, the laws with their dispatch-unit types, the default period and the
// clients, in that order. m_initialisiert stays false until the end, so filling the controls
// starts no search. No files are searched here; that waits for the user.
void frmDialog::ObjektInitialisieren()
{
    m_initialisiert = false;
    aktivität(QStringLiteral("Initialisierung"));
    m_kassen = namenNachIK(QStringLiteral("Krankenkasse"), QStringLiteral("WHERE Nummer > 0"));
    m_kassenGruppen
        = namenNachIK(QStringLiteral("KrankenkassenGruppe"), QStringLiteral("WHERE Nummer > 0 AND IsAnzeige"));
    // Documents are saved into the user's documents folder unless he chooses another.
    if (Zielordner().isEmpty())
        setZielordner(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));

    // 0 means that no default law is set; the loop then takes the number of §302 as soon as it has
    // read it.
    qint32 vorgabe = D::StandardGesetzesvorlageNummer();
    ui->cmbGesetzesbereich->Clear();
    m_gesetze.clear();
    int gewählt = 0;
    for (const dokumentarchiv::Gesetz& g : dokumentarchiv::Gesetze()) {
        Gesetzeszeile z;
        const Variant zeile = framework::dialog::DialogStrukturTabellen::GesetzesVorlageHolen(Variant(g.name));
        if (zeile.isArray() && zeile.asArray().upperBound() >= 0 && !zeile.asArray().at(0).isNull())
            z.nummer = qint32(platform::automation::toLong(zeile.asArray().at(0)));
        if (vorgabe == 0 && g.name == QStringLiteral("§302 SGB V"))
            vorgabe = z.nummer;
        // Each law has its own try block. A failed read is reported, but the row is still added
        // below, so the later laws keep their positions.
        try {
            const auto typ = D::ServerObjektErzeugen(QStringLiteral("VersandEinheitsTyp"));
            const Variant nr = platform::automation::callMethod(typ,
                QStringLiteral("FeldLesen"),
                {Variant(QStringLiteral("Nummer")),
                    Variant(QStringLiteral("WHERE Art = 'KK' AND Kennung LIKE 'DateiKK-%' AND GesetzesVorlage = ")
                        + QString::number(z.nummer))});
            // Null or empty means that no dispatch-unit type was found and becomes 0 without
            // passing through toLong.
            z.versandEinheitsTyp = nr.isNull() || nr.isEmpty() ? 0 : qint32(platform::automation::toLong(nr));
        } catch (const platform::automation::AutomationError& fehler) {
            framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Versandeinheitstyp lesen"));
        }
        // m_gesetze, the combo box and dokumentarchiv::Gesetze() share one index. Every pass must
        // add exactly one row to both the vector and the box, otherwise a search would combine the
        // type of one law with the table of another.
        m_gesetze.push_back(z);
        ui->cmbGesetzesbereich->AddItem(g.name);
    }
    // Without a match the first law stays selected; with several matches the last one wins.
    for (size_t i = 0; i < m_gesetze.size(); ++i)
        if (m_gesetze[i].nummer == vorgabe)
            gewählt = int(i);
    ui->cmbGesetzesbereich->setListIndex(gewählt);

    const QDate heute = QDate::currentDate();
    // 62 days back from any date lands at least two calendar months earlier, as the current and
    // the preceding month together have at most 62 days. With the day set to 01, the period covers
    // at least the two full months before the current one: 15.03.2024 gives 13.01.2024 and so
    // "01.01. 2024".
    const QDate früher = heute.addDays(-62);
    ui->txtVon->setText(QStringLiteral("01.") + früher.toString(QStringLiteral("MM")) + QStringLiteral(". ")
        + früher.toString(QStringLiteral("yyyy")));
    ui->txtBis->setText(
        heute.toString(QStringLiteral("dd.MM")) + QStringLiteral(". ") + heute.toString(QStringLiteral("yyyy")));
    aktivität(QStringLiteral("Mandanten bestimmen"));
    MandantenBestimmen();
    aktivitätEnde();
    m_initialisiert = true;
}

// Fills the client list with the clients that the session's right allows: insurers when
// NutzerBereich is "KK", otherwise hospitals. The right decides between all rows with a number
// above 0 and a fixed list of numbers.
void frmDialog::MandantenBestimmen()
{
    const bool kasse = D::KonfigWert(QStringLiteral("NutzerBereich")).trimmed().toUpper() == QLatin1String("KK");
    const QString klasse = kasse ? QStringLiteral("Krankenkasse") : QStringLiteral("Krankenhaus");
    QString berechtigung;
    try {
        berechtigung = zeitText(platform::automation::getProperty(D::Sitzung, QStringLiteral("BerechtigungMandant")));
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Mandantenberechtigung lesen"));
    }
    Variant zeilen;
    if (platform::automation::MandantenRechtLesen(berechtigung).alle) {
        zeilen = zeilenLesen(klasse, {"IK", "Name", "Nummer"}, QStringLiteral("WHERE Nummer > 0"));
    } else {
        const QString liste = QLatin1Char('(') + platform::automation::MandantenRechtLesen(berechtigung).nummernListe()
            + QLatin1Char(')');
        // "()" has two characters and means that no client is allowed. The query is then skipped,
        // since "IN ()" is no valid condition, and the list stays empty. "(7)" is the shortest
        // list that is queried.
        if (liste.size() >= 3)
            zeilen = zeilenLesen(klasse, {"IK", "Name", "Nummer"}, QStringLiteral("WHERE Nummer IN ") + liste);
    }
    // The earlier value is put back at the end instead of true: during ObjektInitialisieren the
    // flag must stay false after this method too.
    const bool war = m_initialisiert;
    m_initialisiert = false;
    ui->cmbMandanten->Clear();
    if (zeilen.isArray())
        for (qint32 i = 1; i <= zeilen.asArray().upperBound(); ++i) {
            const SafeArray& z = zeilen.asArray().at(i).asArray();
            // DateienErmitteln needs the "; " to recognise a list entry and takes the IK from the
            // text before it.
            ui->cmbMandanten->AddItem(zeitText(z.at(1)) + QStringLiteral("; ") + zeitText(z.at(2)));
            ui->cmbMandanten->setItemData(ui->cmbMandanten->NewIndex(), qint32(platform::automation::toLong(z.at(3))));
        }
    if (ui->cmbMandanten->ListCount() > 0)
        ui->cmbMandanten->setListIndex(0);
    m_initialisiert = war;
}

// Does nothing unless a law is selected, both dates are readable and the client text has the "IK;
// name" form; the old lists then remain. A bare typed IK is therefore not enough.
void frmDialog::DateienErmitteln()
{
    const int g = ui->cmbGesetzesbereich->ListIndex();
    const QString mandant = ui->cmbMandanten->Text();
    if (g < 0 || g >= int(m_gesetze.size()) || !K::IstDatum(Variant(ui->txtVon->Text()))
        || !K::IstDatum(Variant(ui->txtBis->Text())) || mandant.isEmpty() || !mandant.contains(QStringLiteral("; ")))
        return;
    aktivität(QString());
    // "123456789; Haus A" gives "123456789".
    const QString ik = mandant.section(QStringLiteral("; "), 0, 0);
    const QString bedingung = dokumentarchiv::DateienBedingung(datumAus(ui->txtVon->Text()),
        datumAus(ui->txtBis->Text()),
        m_gesetze[size_t(g)].versandEinheitsTyp,
        dokumentarchiv::Gesetze()[size_t(g)],
        ik);
    aktivität(QStringLiteral("Ermitteln der Dateien für Leistungserbringer ") + ik);
    // The order of these names fixes the column numbers used below: 1 is the file number, 2 the
    // receiver, 4 the paper office and 5 the start of the transfer.
    const Variant zeilen = zeilenLesen(QStringLiteral("DateiKomPartner"),
        {"Nummer", "EmpfängerIK", "VerzeichnisAblage", "PapierAnnahmestelle", "ÜbertragungBeginn"},
        bedingung);
    // The upper bound serves as the row count because rows are read from 1. max() turns a negative
    // bound into 0.
    const qint32 anzahl = zeilen.isArray() ? std::max(0, zeilen.asArray().upperBound()) : 0;
    fortschritt(QStringLiteral("Es wurden ") + QString::number(anzahl) + QStringLiteral(" Dateien gefunden"));
    ui->lstDateien->Clear();
    // This placeholder does not begin with a number, so RechnungsnummernErmitteln passes over it
    // even if the user selects it.
    if (anzahl == 0)
        ui->lstDateien->AddItem(QStringLiteral("<keine Dateien gefunden>"));
    for (qint32 i = 1; i <= anzahl; ++i) {
        const SafeArray& z = zeilen.asArray().at(i).asArray();
        const QString empfänger = zeitText(z.at(2));
        // The file number must stay in front of the first "; ", because RechnungsnummernErmitteln
        // reads it back from there. An IK missing from the name tables just adds an empty name.
        ui->lstDateien->AddItem(zeitText(z.at(1)) + QStringLiteral("; ") + QStringLiteral(" Empfämger:") + empfänger
            + QLatin1Char(' ') + m_kassenGruppen.value(empfänger) + QStringLiteral(" Papierdav:") + zeitText(z.at(4))
            + QLatin1Char(' ') + m_kassen.value(empfänger) + QStringLiteral(" Übertragung ") + zeitText(z.at(5)));
        // Every found file starts out selected, so the call at the end covers them all; the user
        // can then narrow the selection and search again.
        ui->lstDateien->setSelected(ui->lstDateien->NewIndex(), true);
    }
    aktivitätEnde();
    RechnungsnummernErmitteln();
}

// For each selected file, reads its storage folder and bound messages, looks up the invoice
// numbers of those messages and then the PDF files in the folder. Both result lists are rebuilt
// from nothing, but only after the law index has proved valid.
void frmDialog::RechnungsnummernErmitteln()
{
    const int g = ui->cmbGesetzesbereich->ListIndex();
    if (g < 0 || g >= int(m_gesetze.size()))
        return;
    ui->lstRechnungsnummern->Clear();
    ui->lstDokumente->Clear();
    aktivität(QStringLiteral("Ermitteln der Rechnungsnummern aus den gefundenen Dateien"));
    // Lives across all files of the run, so an invoice number that ends one file and begins the
    // next is listed only under the first.
    QString letzte;
    try {
        const auto zusatz = D::ServerObjektErzeugen(dokumentarchiv::Gesetze()[size_t(g)].zusatzKlasse);
        const int anzahl = ui->lstDateien->ListCount();
        for (int k = 0; k < anzahl; ++k) {
            fortschritt(QStringLiteral("Datei ") + QString::number(k) + QLatin1Char('(') + QString::number(anzahl - 1)
                + QLatin1Char(')'));
            if (!ui->lstDateien->Selected(k))
                continue;
            // "17;  Empf..." gives "17". An entry that does not begin with a whole number is
            // skipped.
            const QString nummer = ui->lstDateien->List(k).section(QStringLiteral("; "), 0, 0).trimmed();
            bool zahl = false;
            const qint32 nr = nummer.toInt(&zahl);
            if (!zahl)
                continue;
            const auto datei = D::ServerObjektErzeugen(QStringLiteral("DateiKomPartner"));
            platform::automation::callMethod(
                datei, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Nummer = ") + QString::number(nr))});
            // The call fills these two arguments. They are read back by position, so the order of
            // the name() calls matters: named[0] is the folder, named[1] the bindings.
            platform::automation::Args a;
            a.name(QStringLiteral("VerzeichnisAblage"), Variant(), true);
            a.name(QStringLiteral("Bindungen"), Variant(), true);
            platform::automation::invoke(
                datei, QStringLiteral("DateiKommunikationsPartnerLesen"), platform::automation::InvokeKind::Method, a);
            platform::automation::callMethod(datei, QStringLiteral("CloseRecordSet"));
            // With the closing backslash, folder and file name can simply be joined below, and
            // ArchivPfadTeilen can cut the entry at the last backslash again: "Ablage" becomes
            // "Ablage\".
            QString ablage = zeitText(a.named[0].value);
            if (!ablage.isEmpty() && !ablage.endsWith(QLatin1Char('\\')) && !ablage.endsWith(QLatin1Char('/')))
                ablage += QLatin1Char('\\');
            const Variant& bindungen = a.named[1].value;
            // An array may have elements and still give "()" when all of them are null or empty.
            // That case is caught here as well, before the list goes into "NachrichtNr IN".
            const bool keine = !bindungen.isArray()
                || bindungen.asArray().upperBound() < bindungen.asArray().lowerBound()
                || dokumentarchiv::BindungsListe(bindungen) == QLatin1String("()");
            // A file without messages gets this one line and no look at its documents.
            if (keine) {
                ui->lstRechnungsnummern->AddItem(QStringLiteral("keine Nachrichten vorhanden"));
                continue;
            }
            // RechnungsnummerSuchen skips lines containing "Datei", so this heading is never a
            // hit.
            ui->lstRechnungsnummern->AddItem(QStringLiteral("---- Datei ") + QString::number(nr));
            const Variant nummern = platform::automation::callMethod(zusatz,
                QStringLiteral("RecordSetLesen"),
                {felder({"RechnungsNrIntern", "RechnungsNrExtern"}),
                    Variant(QStringLiteral("WHERE NachrichtNr IN ") + dokumentarchiv::BindungsListe(bindungen)
                        + QStringLiteral(" ORDER BY RechnungsNrExtern"))});
            std::vector<std::pair<QString, QString>> paare;
            if (nummern.isArray())
                for (qint32 i = 1; i <= nummern.asArray().upperBound(); ++i) {
                    const SafeArray& z = nummern.asArray().at(i).asArray();
                    paare.emplace_back(zeitText(z.at(1)), zeitText(z.at(2)));
                }
            for (const QString& zeile : dokumentarchiv::RechnungsnummernZeilen(paare, letzte))
                ui->lstRechnungsnummern->AddItem(zeile);
            ui->lstRechnungsnummern->AddItem(Trennlinie);
            // Without a storage folder there is nothing to look up; the invoice numbers already
            // listed stay.
            if (ablage.isEmpty())
                continue;
            fortschritt(ui->lblFortschritt->Caption() + QStringLiteral(" Es wurden zugehörige Dokumente gefunden"));
            const auto archiv = platform::automation::objectOf(platform::automation::callMethod(
                D::Sitzung, QStringLiteral("Verzeichnis"), {Variant(QStringLiteral("DOKUMENTARCHIV"))}));
            const auto unter = platform::automation::objectOf(
                platform::automation::callMethod(archiv, QStringLiteral("UnterVerzeichnis"), {Variant(ablage)}));
            const Variant dateien = platform::automation::callMethod(unter,
                QStringLiteral("Dateien"),
                {Variant(QStringLiteral("*fuer Datei*") + QString::number(nr) + QStringLiteral("*.pdf"))});
            // The file names are read from the array's own lower bound, unlike the record rows
            // above, which are read from 1.
            if (dateien.isArray())
                for (qint32 i = dateien.asArray().lowerBound(); i <= dateien.asArray().upperBound(); ++i) {
                    const QString name = zeitText(dateien.asArray().at(i));
                    if (name.isEmpty())
                        continue;
                    // Gives entries such as "17; Ablage\X fuer Datei17.pdf", the form that
                    // ArchivPfadTeilen expects. They are selected at once, so saving takes them
                    // all unless the user deselects some.
                    ui->lstDokumente->AddItem(QString::number(nr) + QStringLiteral("; ") + ablage + name);
                    ui->lstDokumente->setSelected(ui->lstDokumente->NewIndex(), true);
                }
            ui->lstDokumente->AddItem(Trennlinie);
        }
    } catch (const platform::automation::AutomationError& e) {
        // An error ends the run for the remaining files too. What was listed before it stays, and
        // the activity frame is still closed below.
        ui->StatusBar->Panels(1)->setText(QStringLiteral("Fehler: ") + e.description());
    }
    aktivitätEnde();
}

// Looks from the selected row to the end, that row included, then once more from row 1. Row 0 can
// be left out of the second pass, as it holds a file heading or the "keine Nachrichten" line.
// Without a hit the selection does not change.
void frmDialog::RechnungsnummerSuchen()
{
    auto* liste = ui->lstRechnungsnummern;
    const QString gesucht = ui->txtRechsuchen->Text();
    // The separator lines have 222 dashes and so contain these 54. The number must not exceed the
    // length of Trennlinie, or separators could become hits.
    const QString linie(54, QLatin1Char('-'));
    auto trifft = [&](int i) {
        const QString t = liste->List(i);
        return t.contains(gesucht) && !t.contains(QLatin1String("Datei")) && !t.contains(linie);
    };
    // ListIndex is -1 when nothing is selected; the search then begins at row 0.
    const int start = std::max(0, liste->ListIndex());
    for (int i = start; i < liste->ListCount(); ++i)
        if (trifft(i)) {
            liste->setListIndex(i);
            liste->setSelected(i, true);
            return;
        }
    for (int i = 1; i < liste->ListCount(); ++i)
        if (trifft(i)) {
            liste->setListIndex(i);
            liste->setSelected(i, true);
            return;
        }
}

// Copies each selected document from the archive to the target folder. Every document has its own
// try block, so one failure does not stop the others.
void frmDialog::DokumenteSpeichern()
{
    const QString ziel = Zielordner();
    aktivität(QStringLiteral("Speichern der Unterlagen unter ") + ziel);
    QStringList fehler;
    const int anzahl = ui->lstDokumente->ListCount();
    for (int i = 0; i < anzahl; ++i) {
        fortschritt(QString::number(i) + QLatin1Char('(') + QString::number(anzahl - 1) + QLatin1Char(')'));
        QString ordner;
        QString datei;
        // Separator lines can be selected too; ArchivPfadTeilen rejects them because they contain
        // no "; ".
        if (!ui->lstDokumente->Selected(i)
            || !dokumentarchiv::ArchivPfadTeilen(ui->lstDokumente->List(i), ordner, datei))
            continue;
        try {
            const auto archiv = platform::automation::objectOf(platform::automation::callMethod(
                D::Sitzung, QStringLiteral("Verzeichnis"), {Variant(QStringLiteral("DOKUMENTARCHIV"))}));
            // The folder comes without its closing backslash here, as ArchivPfadTeilen cuts it
            // off.
            const auto unter = platform::automation::objectOf(
                platform::automation::callMethod(archiv, QStringLiteral("UnterVerzeichnis"), {Variant(ordner)}));
            const QString inhalt
                = zeitText(platform::automation::callMethod(unter, QStringLiteral("DateiLesen"), {Variant(datei)}));
            // The content comes as text with one character per byte.
            QByteArray bytes;
            bytes.reserve(inhalt.size());
            // Only the low eight bits of each character are kept, so U+00E4 becomes the byte E4. A
            // conversion to UTF-8 would make two bytes of it and damage the PDF.
            for (QChar c : inhalt)
                bytes += char(c.unicode() & 0xFF);
            // The target uses the file name alone. Documents of the same name from different
            // archive folders therefore lead to the same target path.
            if (!framework::base::DateiAusgabe::DateiErsetzen(QDir(ziel).filePath(datei), bytes))
                fehler << datei;
        } catch (const platform::automation::AutomationError& lesefehler) {
            framework::dialog::UnerwartetenFehlerMelden(lesefehler, QStringLiteral("Dokument ") + datei);
            fehler << datei;
        }
    }
    // The frame is closed before the message, so it does not stay over the form while the user
    // reads.
    aktivitätEnde();
    // A document that could not be read or written is named, not left out silently.
    if (!fehler.isEmpty())
        Meldung(QStringLiteral("Folgende Dokumente konnten nicht gespeichert werden:\r\n")
            + fehler.join(QStringLiteral("\r\n")));
}
