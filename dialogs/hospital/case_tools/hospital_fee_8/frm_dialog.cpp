// SPDX-License-Identifier: GPL-3.0-or-later
// hospital_fee_8: the form, the case search and the statistics.
#include "dialogs/hospital/case_tools/hospital_fee_8/frm_dialog.h"

#include "ui_frm_dialog.h"

#include "dialogs/hospital/case_tools/gemeinsam/fallwerkzeuge.h"
#include "dialogs/shared/programmbasis/sitzung.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/dialog_start.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/frm_info.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "platform/automation/arbeitsmappe/arbeitsmappe.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/class_registry.h"
#include "platform/automation/coerce.h"
#include "platform/automation/mandanten_recht.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"
#include "platform/os/paths.h"
#include "platform/ui/aktion_verbinden.h"
#include "platform/ui/hilfe.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QRegularExpression>

namespace paragraph8
{

using namespace fallwerkzeuge;
using platform::automation::AutomationError;
using platform::automation::SafeArray;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace K = framework::base::kalVORITesKonvertierung;

// Finds the discharged hospital cases of a period and gathers their invoice and payment messages
// into statistics lines. ObjektInitialisieren fills the choices; cmdAkutalisieren_Click makes sure
// Excel runs and has FälleErmitteln build Fallliste; cmdStatistik_Click then walks that list,
// collects the messages of each case and turns them into Rechnungszeile. The search therefore has
// to come before the statistics, and both depend on the column order in Fallliste. The Excel
// object in m_excel is kept from one search to the next and ended when the form closes. Failed
// server calls are shown in a box and do not leave the handlers.
frmDialog::frmDialog(QWidget* parent)
    : Werkzeugform(parent)
    , ui(std::make_unique<Ui::frmDialog>())
{
    // The widgets exist only after this call, so the fixed size and the connections in verbinden
    // have to follow it.
    ui->setupUi(this);
    setFixedSize(size());
    platform::automation::arbeitsmappe::ExcelRegistrieren();
    verbinden();
}

// Defined here because destroying the unique_ptr needs the complete type Ui::frmDialog, which
// ui_frm_dialog.h brings in.
frmDialog::~frmDialog() = default;

void frmDialog::verbinden()
{
    using platform::ui::CommandButton;
    // Form_QueryUnload ends Excel as well; the second call does nothing because ExcelBeenden has
    // emptied m_excel by then.
    connect(ui->cmdSchließen, &CommandButton::Click, this, [this] {
        ExcelBeenden();
        V::DialogSchließen();
    });
    platform::ui::AktionVerbinden(ui->mnuAnleitung, this, [] { V::HilfeAnzeigen(); });
    platform::ui::AktionVerbinden(ui->mnuInfo, this, [] { V::InfoAnzeigen(); });
    connect(ui->cmbKKSuche, &CommandButton::Click, this, [this] { cmbKKSuche_Click(); });
    connect(ui->cmdAkutalisieren, &CommandButton::Click, this, [this] { cmdAkutalisieren_Click(); });
    connect(ui->cmdStatistik, &CommandButton::Click, this, [this] { cmdStatistik_Click(); });
    connect(ui->cmdAusgabe, &CommandButton::Click, this, [this] { cmdAusgabe_Click(); });
    connect(ui->cmdExportStarten, &CommandButton::Click, this, [this] { cmdExportStarten_Click(); });
    connect(ui->cmdPfadSuchen, &CommandButton::Click, this, [this] {
        const QString ordner
            = QFileDialog::getExistingDirectory(this, QStringLiteral("Export"), ui->lblPfad->Caption());
        // A cancelled folder choice returns an empty text and leaves the path as it was. A chosen
        // folder is stored with a slash at its end.
        if (!ordner.isEmpty())
            ui->lblPfad->setCaption(ordner + QLatin1Char('/'));
    });
}

void frmDialog::Form_Load()
{
    // While the dialog loads, the flag is down and FälleErmitteln returns at once, so filling the
    // fields cannot start a search.
    gbGeladen = false;
    V::DialogLaden(*this);
    gbGeladen = true;
}

void frmDialog::Form_QueryUnload(int& cancel, int unloadMode)
{
    // Excel ends even if the base class then sets cancel and the window stays; the next search
    // starts it again.
    ExcelBeenden();
    Werkzeugform::Form_QueryUnload(cancel, unloadMode);
}

void frmDialog::ObjektDialogStarten()
{
    platform::ui::Hilfe::setHilfeSeiteDialog(QStringLiteral("Dialoge\\Versandliste.htm"));
    D::VerweiseLesen = false;
    // ListeAuswählbarerObjekteÖffnen calls this object, so it has to be set before a list is
    // opened.
    D::DialogObjekt = D::ServerObjektErzeugen(QStringLiteral("FallKH"));
    ui->txtVorgabe->setText(QStringLiteral("Nummer < 0"));
}

void frmDialog::ListeAuswählbarerObjekteÖffnen(const QString& sVorgabe)
{
    // A blank condition is replaced by the one ObjektDialogStarten puts into txtVorgabe, so the
    // record set is not opened without a restriction.
    platform::automation::callMethod(D::DialogObjekt,
        QStringLiteral("OpenRecordSet"),
        {Variant(sVorgabe.trimmed().isEmpty() ? QStringLiteral("Nummer < 0") : sVorgabe),
            Variant(QStringLiteral("Nummer")),
            Variant(true)});
}

// The user's permission decides which clients are listed, and the kind of installation decides
// whether they are read from Krankenkasse or Krankenhaus.
void frmDialog::MandantenFüllen()
{
    ui->cmbMandanten->Clear();
    const QString recht = programmbasis::SitzungsText("BerechtigungMandant");
    const bool kasse = kassenInstallation();
    QString bedingung = QStringLiteral("WHERE Nummer > 0 ORDER BY IK");
    // The entry for all clients is offered only to users who may see all of them. FälleErmitteln
    // recognises it by its exact text, so both places have to change together.
    if (platform::automation::MandantenRechtLesen(recht).alle) {
        ui->cmbMandanten->AddItem(QStringLiteral("<alle Mandanten>"));
    } else {
        QStringList n;
        n << platform::automation::MandantenRechtLesen(recht).nummernTexte();
        // A permission that names no client shows none.
        bedingung = QStringLiteral("WHERE Nummer IN ") + (n.isEmpty() ? QStringLiteral("(0)") : SQLListe(n, false));
    }
    const Variant zeilen
        = datensätze(D::ServerObjektErzeugen(kasse ? QStringLiteral("Krankenkasse") : QStringLiteral("Krankenhaus")),
            {QStringLiteral("IK"), QStringLiteral("Name"), QStringLiteral("Nummer")},
            bedingung);
    for (qint32 i = 1; i <= obergrenze(zeilen); ++i) {
        const Variant z = element(zeilen, i);
        // The IK has to stay in front: FälleErmitteln cuts the first nine characters out of the
        // entry, "123456789" from "123456789; Haus A".
        ui->cmbMandanten->AddItem(text(element(z, 1)) + QStringLiteral("; ") + text(element(z, 2)));
        ui->cmbMandanten->setItemData(ui->cmbMandanten->NewIndex(), zahl(element(z, 3)));
    }
    if (ui->cmbMandanten->ListCount() > 0)
        ui->cmbMandanten->setListIndex(0);
}

// The case of the setting does not matter; a value other than "KK", or none, counts as a hospital
// installation.
bool frmDialog::kassenInstallation()
{
    return D::KonfigWert(QStringLiteral("NutzerBereich")).toUpper() == QLatin1String("KK");
}

void frmDialog::ObjektInitialisieren()
{
    // A failed read is shown and skips the rest of this block, but the list of cases and the
    // template path below are still set.
    try {
        MandantenFüllen();
        ui->txtENTLVon->setText(QStringLiteral("1.1. 2007"));
        ui->txtENTLBis->setText(QStringLiteral("1.7. 2007"));
        ui->cmbKrankenkasse->Clear();
        // This entry takes index 0, so a ListIndex above 0 means that an insurer is chosen, and
        // the search in cmbKKSuche_Click can leave it out by starting at 1.
        ui->cmbKrankenkasse->AddItem(QStringLiteral("<keine Auswahl>"));
        const Variant kassen = datensätze(D::ServerObjektErzeugen(QStringLiteral("Krankenkasse")),
            {QStringLiteral("IK"), QStringLiteral("Name")},
            QStringLiteral("WHERE Nummer > 0 AND IK Like '10%' ORDER BY IK"));
        for (qint32 i = 1; i <= obergrenze(kassen); ++i)
            ui->cmbKrankenkasse->AddItem(
                text(element(element(kassen, i), 1)) + QStringLiteral("; ") + text(element(element(kassen, i), 2)));
        ui->cmbKrankenkasse->setListIndex(0);
    } catch (const AutomationError& fehler) {
        FehlerMelden(QStringLiteral("hospital_fee_8:ObjektInitialisieren"), fehler);
    }
    Fallliste.clear();
    ui->txtKKSuche->setText(QString());
    // The template is looked up once: first in the configured program directory, then beside the
    // application. The second path is taken without a test whether the file exists.
    if (Vorlage.isEmpty()) {
        const QString ordner = platform::os::nativePath(D::KonfigWert(QStringLiteral("ProgrammVerzeichnisClient")));
        Vorlage = QDir(ordner).filePath(QStringLiteral("kts_stat.xlt"));
        // An empty folder has to be tested separately, because QDir takes an empty path as the
        // current directory and could find a file of that name there.
        if (ordner.isEmpty() || !QFile::exists(Vorlage))
            Vorlage = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("kts_stat.xlt"));
    }
}

// Steps to the next insurer whose entry contains the search text, ignoring case, so repeated
// clicks go through the matches. An empty search text is contained in every entry and moves on by
// one each time.
void frmDialog::cmbKKSuche_Click()
{
    platform::ui::ComboBox* c = ui->cmbKrankenkasse;
    const QString gesucht = ui->txtKKSuche->Text().trimmed().toUpper();
    const auto passt = [&](int i) { return c->List(i).toUpper().contains(gesucht); };
    const int n = c->ListCount();
    int start = c->ListIndex() + 1;
    // After the last entry the search begins again at 1. With 5 entries and index 2 selected, it
    // tries 3 and 4 and then, in the second loop, 1, 2, 3 and 4.
    if (start >= n)
        start = 1;
    for (int i = start; i < n; ++i)
        if (passt(i)) {
            c->setListIndex(i);
            return;
        }
    // This pass reaches the entries before the start and the current one too, so a single match
    // stays selected.
    for (int i = 1; i < n; ++i)
        if (passt(i)) {
            c->setListIndex(i);
            return;
        }
    // Without a match the last entry is selected; the test keeps an empty list from being given
    // index -1.
    if (n > 0)
        c->setListIndex(n - 1);
}

bool frmDialog::ExcelStarten()
{
    try {
        m_excel = Variant(platform::automation::createObject(QStringLiteral("Excel.Application")));
        return true;
    } catch (const AutomationError& fehler) {
        framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("Excel starten"));
        // Emptied so that isObject() is false and the next search tries to start Excel again.
        m_excel = Variant();
        return false;
    }
}

// May be called at any time, also without a running Excel. A failing Quit is only logged, and the
// reference is dropped either way.
void frmDialog::ExcelBeenden()
{
    if (!m_excel.isObject())
        return;
    try {
        platform::automation::callMethod(platform::automation::objectOf(m_excel), QStringLiteral("Quit"));
    } catch (const AutomationError& fehler) {
        // an application that is gone already
        framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("Excel beenden"));
    }
    m_excel = Variant();
}

void frmDialog::aktivität(const QString& text)
{
    ui->lblAktivität->setCaption(text);
    // The loops that call this keep the interface thread busy; without handling events here the
    // new caption would not be painted until they end.
    QCoreApplication::processEvents();
}

void frmDialog::cmdAkutalisieren_Click()
{
    ui->frmAusgabe->setVisible(false);
    ui->txtFallListe->setVisible(true);
    // Excel is started by the first search and reused by later ones. If it cannot be started, the
    // user is told and no cases are searched.
    if (!m_excel.isObject() && !ExcelStarten()) {
        framework::dialog::Meldung(QStringLiteral("Auf diesem Rechner ist kein Excel installiert"));
        return;
    }
    FälleErmitteln();
    ui->cmdStatistik->setVisible(true);
}

// Joins the period, the client, the insurer and the charge types into one condition on FallKH and
// fills Fallliste from the rows. Without a valid start date it returns before reading, and
// Fallliste keeps its contents.
void frmDialog::FälleErmitteln()
{
    if (!gbGeladen)
        return;
    const auto von = DatumAusEingabe(ui->txtENTLVon->Text());
    if (!von)
        return;
    ui->frmAktivität->setVisible(true);
    aktivität(QString());
    // An end that is no date is cleared on the form, so the user can see that the search runs
    // without an end.
    if (!DatumAusEingabe(ui->txtENTLBis->Text()))
        ui->txtENTLBis->setText(QString());
    QString bedingung;
    // Automation dates count in days, so 86399/86400 is 23:59:59: an end of 1 July also finds a
    // discharge at 15:00 on that day.
    if (const auto bis = DatumAusEingabe(ui->txtENTLBis->Text()))
        // The end day of the period counts whole.
        bedingung = QStringLiteral("WHERE EntlaßDatum BETWEEN ") + D::SQLDatum(*von) + QStringLiteral(" AND ")
            + D::SQLDatum(*bis + 86399.0 / 86400.0);
    else
        bedingung = QStringLiteral("WHERE EntlaßDatum >= ") + D::SQLDatum(*von);
    if (ui->cmbMandanten->ListCount() > 0 && ui->cmbMandanten->Text() != QLatin1String("<alle Mandanten>")) {
        // The first nine characters of the entry are the IK that MandantenFüllen put there.
        const QString mandant = D::SQLText(ui->cmbMandanten->Text().left(9));
        // An insurer's client is an insurer, whose cases are those with its insurer case, not those
        // of a hospital's IK.
        bedingung += kassenInstallation()
            ? QStringLiteral(" AND EXISTS (SELECT * FROM FallKK MKK WHERE MKK.FallNr = FallKH.Nummer AND MKK.IKKK = ")
                + mandant + QLatin1Char(')')
            : QStringLiteral(" AND IKKH = ") + mandant;
    }
    // The chosen insurer counts only while this box is checked. The NULL test is needed because
    // NOT LIKE is not true for NULL, so cases without a status would drop out; a status ending in
    // 4, 6, 7 or 8 is excluded.
    if (ui->chkRechnungsSatzVorhanden->Value() == 1) {
        bedingung
            += QStringLiteral(" AND EXISTS (SELECT * FROM FallKK FKK WHERE FKK.FallNr = FallKH.Nummer AND "
                              "FKK.AnzahlRechnungssätze > 0 AND (FKK.VersichertenStatus IS NULL OR "
                              "(FKK.VersichertenStatus NOT LIKE '%4' AND FKK.VersichertenStatus NOT LIKE '%6' AND "
                              "FKK.VersichertenStatus NOT LIKE '%7' AND FKK.VersichertenStatus NOT LIKE '%8'))");
        // The bracket of EXISTS is still open here, so the insurer has to match in the same FallKK
        // row that meets the other conditions.
        if (ui->cmbKrankenkasse->ListIndex() > 0)
            bedingung += QStringLiteral(" AND FKK.IKKK = ") + D::SQLText(ui->cmbKrankenkasse->Text().left(9));
        bedingung += QLatin1Char(')');
    }
    // Each entry is a prefix: "70" takes in every Entgeltart that begins with 70, while under 76
    // only those beginning with 760, 762 or 76ZE count.
    QStringList arten;
    for (const char* p : {"70", "71", "72", "73", "760", "762", "76ZE", "85", "86", "87", "88", "89"})
        arten << QStringLiteral("E.Entgeltart LIKE '") + QString::fromUtf8(p) + QStringLiteral("%'");
    // A case stays if at least one of its messages has a matching charge segment. The brackets
    // around the OR terms tie each of them to E.Nachricht = N.Nummer; without them, charges of
    // other messages would count.
    bedingung
        += QStringLiteral(" AND EXISTS (SELECT * FROM Nachricht N WHERE N.FallNr = FallKH.Nummer AND EXISTS (SELECT * "
                          "FROM SegmentEntgelt E WHERE E.Nachricht = N.Nummer AND (")
        + arten.join(QStringLiteral(" OR ")) + QStringLiteral(")))");
    try {
        // The order of these fields is fixed by their readers: cmdStatistik_Click takes the number
        // from position 0 and IKKH from position 3 of a Fallliste entry, which counts from 0 while
        // the server's row counts from 1.
        const Variant zeilen = datensätze(D::ServerObjektErzeugen(QStringLiteral("FallKH")),
            {QStringLiteral("Nummer"),
                QStringLiteral("Name"),
                QStringLiteral("Vorname"),
                QStringLiteral("IKKH"),
                QStringLiteral("FallNrKH"),
                QStringLiteral("EntlaßDatum"),
                QStringLiteral("AufnahmeDatum")},
            bedingung);
        // Cleared only after the read has succeeded, so a failed read leaves the earlier cases in
        // place.
        Fallliste.clear();
        const qint32 n = obergrenze(zeilen);
        QString liste;
        for (qint32 i = 1; i <= n; ++i) {
            QStringList z;
            // The 7 is the number of fields requested above and has to change with them.
            for (qint32 k = 1; k <= 7; ++k) {
                const Variant w = element(element(zeilen, i), k);
                // Dates are written without the time here, which text() would add.
                z << (w.isDate() ? platform::automation::fromOADate(w.asDate()).toString(QStringLiteral("dd.MM.yyyy"))
                                 : text(w));
            }
            Fallliste.push_back(z);
            // The text box shows the first 99 cases and marks the 100th with dots; Fallliste takes
            // in all of them.
            if (i < 100)
                liste += QString::number(i) + QStringLiteral(", ") + z.join(QStringLiteral(", "))
                    + QStringLiteral("\r\n");
            else if (i == 100)
                liste += QStringLiteral(" ...");
            aktivität(QStringLiteral("Eintragen von Fall ") + QString::number(i) + QLatin1Char('(') + QString::number(n)
                + QLatin1Char(')'));
        }
        if (n > 0)
            ui->txtFallListe->setText(liste);
    } catch (const AutomationError& fehler) {
        FehlerMelden(QStringLiteral("hospital_fee_8:FälleErmitteln"), fehler);
    }
    // Reached after a failure too, so the progress frame does not stay on the form.
    ui->frmAktivität->setVisible(false);
}

// Reads the invoices and payments of each case in Fallliste in two steps, first the message
// numbers and then their fields, and collects them in r.
void frmDialog::cmdStatistik_Click()
{
    ui->frmAusgabe->setVisible(false);
    ui->frmAktivität->setVisible(true);
    ui->prgFortschritt->setMin(0);
    // At least 1, so that the range starting at 0 does not shrink to nothing when there are no
    // cases.
    ui->prgFortschritt->setMax(std::max(1, int(Fallliste.size())));
    Rechnungen r;
    try {
        // Looked up once before the loop, since the same IN lists go into the conditions of each
        // case.
        const QString rechnungen = InListe(VariantenDesTyps("RECH"));
        const QString zahlungen = InListe(VariantenDesTyps("ZAHL"));
        const ObjectRef nachricht = D::ServerObjektErzeugen(QStringLiteral("Nachricht"));
        // At an insurer's, whose own side "KH" is the insurer's, the hospital's invoices come from
        // the partner side "KK" and the insurer's answers from "KH".
        const bool kasse = kassenInstallation();
        // The quotes belong to the values, which are joined into the SQL as they stand.
        const QString haus = kasse ? QStringLiteral("'KK'") : QStringLiteral("'KH'");
        const QString kostenträger = kasse ? QStringLiteral("'KH'") : QStringLiteral("'KK'");
        int i = 0;
        for (const QStringList& fall : Fallliste) {
            ++i;
            ui->prgFortschritt->setValue(i);
            aktivität(QStringLiteral("Ermittle Daten ") + QString::number(i) + QLatin1Char('(')
                + QString::number(Fallliste.size()) + QLatin1Char(')'));
            // Going through toInt puts a plain number into the conditions; a text that is no
            // number becomes 0.
            const QString n = QString::number(fall.value(0).toInt());
            // Takes the case's invoices that have no error segment and were not followed by an
            // invoice message of the other side with the same RechnungsNr. Invoice message 10
            // drops out if the other side sent message 15 for that invoice number, but not because
            // of a message 8, as only higher numbers count.
            const QList<qint32> rech = Nummern(datensätze(nachricht,
                {QStringLiteral("Nummer")},
                QStringLiteral("WHERE FallNr = ") + n + QStringLiteral(" AND NachrichtenTypVariante ") + rechnungen
                    + QStringLiteral(" AND Herkunft = ") + haus
                    + QStringLiteral(" AND NOT EXISTS (SELECT * FROM SegmentFehlerMeldung F WHERE "
                                     "F.Nachricht = Nachricht.Nummer) AND NOT EXISTS (SELECT * FROM Nachricht N2, "
                                     "SegmentRechnung R2, SegmentRechnung R1 WHERE N2.Nummer > Nachricht.Nummer AND "
                                     "N2.NachrichtenTypVariante ")
                    + rechnungen + QStringLiteral(" AND N2.Herkunft = ") + kostenträger
                    + QStringLiteral(" AND R2.Nachricht = N2.Nummer AND R1.Nachricht = "
                                     "Nachricht.Nummer AND R2.RechnungsNr = R1.RechnungsNr) ORDER BY Nummer")));
            // Payments are taken from the other side and only need to be free of error segments.
            const QList<qint32> zahl = Nummern(datensätze(nachricht,
                {QStringLiteral("Nummer")},
                QStringLiteral("WHERE FallNr = ") + n + QStringLiteral(" AND NachrichtenTypVariante ") + zahlungen
                    + QStringLiteral(" AND Herkunft = ") + kostenträger
                    + QStringLiteral(" AND NOT EXISTS (SELECT * FROM SegmentFehlerMeldung F WHERE "
                                     "F.Nachricht = Nachricht.Nummer) ORDER BY Nummer")));
            if (!rech.isEmpty()) {
                // RechnungAufnehmen is handed each row as a bare list, so a column is known only
                // by its position here; a new or moved column has to be matched there.
                const Variant zeilen = platform::automation::callMethod(nachricht,
                    QStringLiteral("ÜbersichtsListe"),
                    {Nachrichtenauswahl(rech),
                        Übersichtsspalten({{"SegmentInfoVersicherter", "KHVersichertenKennzeichen"},
                            {"SegmentRechnung", "RechnungsNr"},
                            {"SegmentRechnung", "RechnungsDatum"},
                            {"SegmentRechnung", "Rechnungsbetrag"},
                            {"SegmentRechnung", "RechnungsArt"},
                            {"SegmentEntgelt", "*Entgeltart"},
                            {"SegmentEntgelt", "*Entgeltbetrag"},
                            {"SegmentEntgelt", "*Entgeltanzahl"},
                            {"SegmentRechnung", "ZugangsTag"},
                            {"SegmentInfoVersicherter", "KrankenversichertenNr"},
                            {"SegmentFunktion", "EmpfängerIK"}})});
                for (qint32 k = 1; k <= obergrenze(zeilen); ++k)
                    RechnungAufnehmen(r, element(zeilen, k), fall.value(3), ui->chkBeträgeAusXXX->Value() == 1);
            }
            if (!zahl.isEmpty()) {
                // The same holds for these four columns and ZahlungAufnehmen. The payments of a
                // case are added after its invoices.
                const Variant zeilen = platform::automation::callMethod(nachricht,
                    QStringLiteral("ÜbersichtsListe"),
                    {Nachrichtenauswahl(zahl),
                        Übersichtsspalten({{"SegmentInfoVersicherter", "KHVersichertenKennzeichen"},
                            {"SegmentRechnung", "RechnungsNr"},
                            {"SegmentZahlungPrüfung", "Zahlungsbetrag"},
                            {"SegmentFunktion", "AbsenderIK"}})});
                for (qint32 k = 1; k <= obergrenze(zeilen); ++k)
                    ZahlungAufnehmen(r, element(zeilen, k));
            }
        }
    } catch (const AutomationError& fehler) {
        // The try surrounds the whole loop, so the first failing call ends the run and the
        // remaining cases are not read.
        FehlerMelden(QStringLiteral("hospital_fee_8:cmdStatistik_Click"), fehler);
    }
    // Stands outside the try, so after a failure the lines are still built from what was collected
    // up to then. As r is local, each click starts from nothing and replaces the earlier lines.
    Rechnungszeile = Rechnungszeilen(r);
    ui->frmAktivität->setVisible(false);
    ui->cmdAusgabe->setVisible(true);
}

} // namespace paragraph8
