// SPDX-License-Identifier: GPL-3.0-or-later
// hospital_fee_8: the statement workbooks, one per receiver and hospital, from the template.
#include "ui_frm_dialog.h"

#include "dialogs/hospital/case_tools/gemeinsam/fallwerkzeuge.h"
#include "dialogs/hospital/case_tools/hospital_fee_8/frm_dialog.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"

#include <QDate>
#include <QDir>
#include <QHash>
#include <QStandardPaths>

#include <cmath>

namespace paragraph8
{

using namespace fallwerkzeuge;
using platform::automation::AutomationError;
namespace D = framework::dialog::kalVORITesDialog;

namespace
{

// Turns the grouped statement lines into Excel workbooks made from a template, driving Excel and
// the server objects by late-bound automation calls. The export handler groups Rechnungszeile,
// looks up the addresses on the server and hands two candidate address records plus the lines to
// ExcelFormularSchreiben. That method opens the template, loads its address tables into m_tabellen
// if they are not there yet, picks the receiver address, fills the sheet and saves. Cells are
// partly addressed through the Excel application itself, so the statement sheet has to be the
// active one before header, lines and frame are written. Automation errors end up as a reason text
// in the log shown to the user.
const QString CRLF = QStringLiteral("\r\n");

Variant lesen(const Variant& o, const char* name, std::vector<Variant> a = {})
{
    return platform::automation::getProperty(platform::automation::objectOf(o), QString::fromUtf8(name), std::move(a));
}
Variant rufen(const Variant& o, const char* name, std::vector<Variant> a = {})
{
    return platform::automation::callMethod(platform::automation::objectOf(o), QString::fromUtf8(name), std::move(a));
}
void setzen(const Variant& o, const char* name, const Variant& w, std::vector<Variant> a = {})
{
    platform::automation::letProperty(platform::automation::objectOf(o), QString::fromUtf8(name), w, std::move(a));
}
// Blank cells and cells holding just spaces both come back as an empty string, which
// VorlageTabellenLesen relies on to find the end of a table.
QString zelle(const Variant& blatt, int r, int c)
{
    return text(lesen(lesen(blatt, "Cells", {Variant(r), Variant(c)}), "Value")).trimmed();
}

// The server's result counts from 1 and the returned list from 0, so the first requested name
// lands at index 0. Callers read it with value(), which gives an empty string when the list is
// shorter than expected.
QStringList felder(const char* klasse, const QStringList& namen, const QString& bedingung)
{
    const Variant z = platform::automation::callMethod(D::ServerObjektErzeugen(QString::fromUtf8(klasse)),
        QStringLiteral("FelderLesen"),
        {feldListe(namen), Variant(bedingung)});
    QStringList l;
    for (qint32 i = 1; i <= obergrenze(z); ++i)
        l << text(element(z, i));
    return l;
}

} // namespace

void frmDialog::cmdAusgabe_Click()
{
    // An empty path falls back to the user's documents folder. The caption must end in a slash
    // because the export log joins it directly with the file name.
    if (ui->lblPfad->Caption().isEmpty())
        ui->lblPfad->setCaption(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QLatin1Char('/'));
    if (!ui->lblPfad->Caption().endsWith(QLatin1Char('/')))
        ui->lblPfad->setCaption(ui->lblPfad->Caption() + QLatin1Char('/'));
    // Day and month carry no leading zeros: 7 March 2024 gives "7.3.2024".
    const QDate heute = QDate::currentDate();
    ui->txtExportCSV->setText(QStringLiteral("§8 KHEntg vom ") + QString::number(heute.day()) + QLatin1Char('.')
        + QString::number(heute.month()) + QLatin1Char('.') + QString::number(heute.year()));
    ui->txtFallListe->setVisible(false);
    ui->frmAusgabe->setVisible(true);
    ui->cmdAusgabe->setVisible(false);
    ui->cmdStatistik->setVisible(false);
    ui->txtAusgabe->setText(QString());
}

bool frmDialog::VorlageTabellenLesen(const Variant& mappe)
{
    // Row and column numbers count from 1 as in Excel, so 0 is free to mean that the sheet has no
    // such column. That is the case for the name in the second table, where a fixed name is used
    // instead.
    struct Tabelle
    {
        const char* name;
        int ersteZeile, schlüssel, name_, straße, plz, ort;
    };
    static const Tabelle tabellen[3] = {{"AOK_Niedersachsen", 4, 1, 2, 4, 5, 6},
        {"IK mit zugehörigen IKNRn", 2, 2, 0, 6, 7, 8},
        {"Standard_KKs", 4, 6, 1, 3, 4, 5}};
    try {
        // The names of the three sheets are checked before a table is cleared, so a foreign
        // template leaves m_tabellen and the flag as they were.
        for (int t = 0; t < 3; ++t) {
            const Variant blatt = lesen(mappe, "Sheets", {Variant(t + 2)});
            if (text(lesen(blatt, "Name")) != QString::fromUtf8(tabellen[t].name)) {
                framework::dialog::Meldung(QStringLiteral("Sie haben nicht die aktuelle Excel-Vorlage!"));
                return false;
            }
        }
        for (int t = 0; t < 3; ++t) {
            const Tabelle& b = tabellen[t];
            const Variant blatt = lesen(mappe, "Sheets", {Variant(t + 2)});
            m_tabellen[t].clear();
            // The table ends at the first row with an empty key; rows below such a gap are not
            // read. Upper-casing the key lets the "XXXXX" entries and the "IK" prefix match
            // however they were typed.
            for (int r = b.ersteZeile;; ++r) {
                QString schlüssel = zelle(blatt, r, b.schlüssel).toUpper();
                if (schlüssel.isEmpty())
                    break;
                // Keys of the third table may carry a prefix: "IK 123456789" becomes "123456789",
                // the bare form in which the receiver is looked up.
                if (t == 2 && schlüssel.startsWith(QLatin1String("IK")))
                    schlüssel = schlüssel.mid(2).trimmed();
                m_tabellen[t].push_back({schlüssel,
                    b.name_ ? zelle(blatt, r, b.name_) : QStringLiteral("Bundesknappschaft"),
                    zelle(blatt, r, b.straße),
                    zelle(blatt, r, b.plz),
                    zelle(blatt, r, b.ort)});
            }
        }
        // Set after the last table is complete. If reading throws midway the flag stays false and
        // the next workbook tries again, with each table cleared before it is refilled.
        m_tabellenGelesen = true;
    } catch (const AutomationError& fehler) {
        framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("Tabellen lesen"));
        m_tabellenGelesen = false;
    }
    return m_tabellenGelesen;
}

// The record holds the hospital in elements 0 to 3 (name, street, postcode and town, IK) and the
// receiver in 4 to 7 in the same order. For the two receivers named here the table is searched by
// the hospital's IK, because their address depends on the hospital; other receivers are searched
// by their own IK.
bool frmDialog::EmpfängerAdresseErgänzen(QStringList& a, QString& grund)
{
    // The pointer leads into m_tabellen and holds as long as the tables are not refilled, which
    // does not happen within this method.
    const auto finden = [this](int t, const QString& schlüssel) -> const QStringList* {
        for (const QStringList& z : m_tabellen[t])
            if (z.value(0) == schlüssel)
                return &z;
        return nullptr;
    };
    const QString empfänger = a.value(7);
    const QString haus = a.value(3);
    const QStringList* z = nullptr;
    if (empfänger == QLatin1String("102110939")) {
        z = finden(0, haus);
        // Without an exact entry, one for the first four digits applies: hospital 260312345 is
        // then looked up as "2603XXXXX".
        if (!z)
            z = finden(0, haus.left(4) + QStringLiteral("XXXXX"));
    } else if (empfänger == QLatin1String("109905003")) {
        z = finden(1, haus);
    } else if (m_tabellenGelesen) {
        z = finden(2, empfänger);
    }
    if (!z)
        return false;
    const QString ort = z->value(3) + QLatin1Char(' ') + z->value(4);
    // Street and town decide whether the record is replaced. A name that differs alone is kept,
    // while a differing address brings the table's name with it.
    if (z->value(2) != a.value(5) || ort != a.value(6)) {
        a[4] = z->value(1);
        a[5] = z->value(2);
        a[6] = ort;
    }
    grund.clear();
    return true;
}

// The eight elements go to C4 to C7 for the hospital and C10 to C13 for the receiver. Range is
// asked of the application, not of a sheet, so the values land on whichever sheet is active.
void frmDialog::KopfSchreiben(const QStringList& a)
{
    static const char* const Zellen[8] = {"C4", "C5", "C6", "C7", "C10", "C11", "C12", "C13"};
    for (int i = 0; i < 8; ++i)
        setzen(lesen(m_excel, "Range", {Variant(QString::fromUtf8(Zellen[i]))}), "Value", Variant(a.value(i)));
}

// Works on the active sheet through the selection, which it changes. A failure is logged and
// returned instead of thrown, so the caller can still save the workbook without its frame.
bool frmDialog::RahmenZiehen(const QString& bereich)
{
    try {
        rufen(lesen(m_excel, "Range", {Variant(bereich)}), "Select");
        const Variant auswahl = lesen(m_excel, "Selection");
        for (int i : {5, 6})
            setzen(lesen(auswahl, "Borders", {Variant(i)}), "LineStyle", Variant(-4142));
        for (int i = 7; i <= 12; ++i) {
            const Variant rand = lesen(auswahl, "Borders", {Variant(i)});
            setzen(rand, "LineStyle", Variant(1));
            setzen(rand, "Weight", Variant(2));
            setzen(rand, "ColorIndex", Variant(-4105));
        }
        return true;
    } catch (const AutomationError& fehler) {
        framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("Rahmen ziehen"));
        return false;
    }
}

// Both address records have the eight-element layout of KopfSchreiben: adresse1 names the insurer
// itself, adresse2 its group. They are taken by value because the template's tables may change
// them. The file name is handed back without folder or extension.
bool frmDialog::ExcelFormularSchreiben(const QString& ordnerText,
    QString& dateiName,
    QStringList adresse1,
    QStringList adresse2,
    const std::vector<QStringList>& zeilen,
    QString& grund)
{
    grund.clear();
    QString ordner = ordnerText;
    if (!ordner.endsWith(QLatin1Char('/')))
        ordner += QLatin1Char('/');
    const int n = int(zeilen.size());
    if (n == 0) {
        framework::dialog::Meldung(QStringLiteral("Es gibt keine Daten zum Exportieren"));
        grund = QStringLiteral("Es gibt keine Daten zum Exportieren");
        return false;
    }
    if (!m_excel.isObject() && !ExcelStarten()) {
        framework::dialog::Meldung(QStringLiteral("Sie haben kein MS Excel!"));
        grund = QStringLiteral("Auf diesem System ist kein Excel installiert");
        return false;
    }
    bool gespeichert = false;
    try {
        const Variant mappe = rufen(lesen(m_excel, "Workbooks"), "Open", {Variant(Vorlage)});
        // The result is not checked: when the tables cannot be read, the workbook is still written
        // with adresse1 as it came from the server, and the extra sheets stay in it.
        if (!m_tabellenGelesen)
            VorlageTabellenLesen(mappe);
        // Must come before the header, the line loop and the frame, since their Range calls act on
        // the active sheet.
        rufen(lesen(mappe, "Sheets", {Variant(QStringLiteral("§ 8 KHEntG"))}), "Select");
        QStringList kopf = adresse1;
        // A receiver found in the tables keeps adresse1, corrected if needed. One that is not
        // found gets the group's address, itself corrected where the group's IK is in a table.
        if (m_tabellenGelesen && !EmpfängerAdresseErgänzen(adresse1, grund)) {
            EmpfängerAdresseErgänzen(adresse2, grund);
            kopf = adresse2;
        } else {
            kopf = adresse1;
        }
        // Needs the final choice of address, because the receiver IK in the name is the group's
        // when adresse2 was taken.
        dateiName = DateiName(ordner, kopf.value(7), kopf.value(3), QDateTime::currentDateTime());
        KopfSchreiben(kopf);
        const Variant blatt = lesen(mappe, "Sheets", {Variant(QStringLiteral("§ 8 KHEntG"))});
        double summe = 0;
        // Lines start at row 24. Three lines fill rows 24 to 26, and the total follows in row 27.
        for (int j = 1; j <= n; ++j) {
            const QStringList& z = zeilen[size_t(j - 1)];
            // The row is copied down before its own values are written, so the next row takes over
            // the template's row and not this line's data. The last pass prepares the row for the
            // total in the same way.
            rufen(lesen(m_excel, "Range", {Variant(QStringLiteral("A%1:F%1").arg(j + 23))}), "Select");
            rufen(lesen(m_excel, "Selection"),
                "AutoFill",
                {Variant(QStringLiteral("A%1:F%2").arg(j + 23).arg(j + 24)), Variant(0)});
            // Just the first six elements become columns; the receiver and hospital IK in elements
            // 6 and 7 already stand in the header.
            for (int c = 1; c <= 6; ++c) {
                Variant w(z.value(c - 1));
                // A real date value lets Excel treat the cell as a date; an unreadable date leaves
                // it empty.
                if (c == 4) {
                    const QDate d = QDate::fromString(z.value(3), QStringLiteral("dd.MM.yyyy"));
                    w = d.isValid() ? Variant::date(platform::automation::toOADate(d)) : Variant(QString());
                } else if (c == 6 && z.value(5) != QLatin1String("*****")) {
                    w = Variant(Zahl(z.value(5)));
                    summe += Zahl(z.value(5));
                }
                setzen(lesen(blatt, "Cells", {Variant(j + 23), Variant(c)}), "Value", w);
            }
        }
        // Rounding to cents removes the small binary errors that adding up doubles leaves behind.
        setzen(
            lesen(blatt, "Cells", {Variant(n + 24), Variant(6)}), "Value", Variant(std::round(summe * 100.0) / 100.0));
        if (!ui->txtZusatz->Text().isEmpty())
            setzen(lesen(blatt, "Cells", {Variant(n + 26), Variant(1)}), "Value", Variant(ui->txtZusatz->Text()));
        RahmenZiehen(QStringLiteral("A24:F%1").arg(n + 24));
        if (m_tabellenGelesen) {
            // Excel would otherwise ask for confirmation at each deletion and hold up the run.
            setzen(m_excel, "DisplayAlerts", Variant(false));
            // Position 2 is deleted three times because the following sheets move up. This happens
            // just when the tables were read, so their contents are no longer needed from the
            // workbook.
            for (int i = 0; i < 3; ++i) {
                try {
                    rufen(lesen(mappe, "Sheets", {Variant(2)}), "Delete");
                } catch (const AutomationError& fehler) {
                    // fewer sheets than expected
                    framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("Tabellenblatt löschen"));
                }
            }
            setzen(m_excel, "DisplayAlerts", Variant(true));
        }
        rufen(mappe, "SaveAs", {Variant(ordner + dateiName + QStringLiteral(".xls"))});
        rufen(mappe, "Close", {Variant(false)});
        // Reached after saving and closing both went through; an earlier automation error leaves
        // it false and puts its description into grund.
        gespeichert = true;
    } catch (const AutomationError& fehler) {
        grund = fehler.description();
    }
    // Runs after success and after an error alike, so a workbook left open by a failed step does
    // not keep Excel going.
    ExcelBeenden();
    return gespeichert;
}

void frmDialog::cmdExportStarten_Click()
{
    QString log = QStringLiteral("Export wird gestartet ......") + CRLF;
    ui->txtAusgabe->setText(log);
    // Works on the lines of the last statistics run; nothing is recalculated here.
    const auto bescheide = Bescheide(Rechnungszeile);
    QHash<QString, QStringList> häuser;
    int übersprungen = 0;
    bool gestoppt = false;
    QString grund;
    try {
        for (const auto& [schlüssel, zeilen] : bescheide) {
            if (zeilen.empty())
                continue;
            // The lines of one statement share receiver and hospital, as the grouping key is built
            // from both, so the first line can speak for the rest.
            const QString empfänger = zeilen.front().value(6);
            const QString haus = zeilen.front().value(7);
            const QStringList kasse = felder("Krankenkasse",
                {QStringLiteral("Name"),
                    QStringLiteral("PLZ"),
                    QStringLiteral("Straße"),
                    QStringLiteral("Ort"),
                    QStringLiteral("KrankenkassenGruppe")},
                QStringLiteral("WHERE IK = ") + D::SQLText(empfänger));
            // One hospital usually has statements for several receivers, so its address is read
            // once per run.
            if (!häuser.contains(haus))
                häuser.insert(haus,
                    felder("Krankenhaus",
                        {QStringLiteral("Name"),
                            QStringLiteral("PLZ"),
                            QStringLiteral("Straße"),
                            QStringLiteral("Ort")},
                        QStringLiteral("WHERE IK = ") + D::SQLText(haus)));
            const QStringList h = häuser.value(haus);
            // An empty or non-numeric group number becomes 0, which skips the query and leads to
            // the skip below.
            const qint32 gruppeNr = kasse.value(4).toInt();
            const QStringList gruppe = gruppeNr > 0 ? felder("KrankenkassenGruppe",
                                           {QStringLiteral("Name"),
                                               QStringLiteral("PLZ"),
                                               QStringLiteral("Straße"),
                                               QStringLiteral("Ort"),
                                               QStringLiteral("IK")},
                                           QStringLiteral("WHERE Nummer = ") + QString::number(gruppeNr))
                                                    : QStringList();
            if (gruppe.isEmpty()) {
                // A statement left out is logged, and the run says so at its end.
                ++übersprungen;
                log += QStringLiteral("Keine Krankenkassengruppe zu ") + empfänger + QStringLiteral(": Abrechnung für ")
                    + haus + QStringLiteral(" nicht erzeugt") + CRLF;
                ui->txtAusgabe->setText(log);
                continue;
            }
            // The fields arrive as name, postcode, street, town and are rearranged to name,
            // street, "postcode town", IK, the order the header cells expect.
            const QStringList absender {h.value(0), h.value(2), h.value(1) + QLatin1Char(' ') + h.value(3), haus};
            const QStringList a1 = absender
                + QStringList {
                    kasse.value(0), kasse.value(2), kasse.value(1) + QLatin1Char(' ') + kasse.value(3), empfänger};
            const QStringList a2 = absender
                + QStringList {gruppe.value(0),
                    gruppe.value(2),
                    gruppe.value(1) + QLatin1Char(' ') + gruppe.value(3),
                    gruppe.value(4)};
            QString name;
            // The first workbook that fails ends the run, while a missing insurer group just skips
            // its statement.
            if (!ExcelFormularSchreiben(ui->lblPfad->Caption(), name, a1, a2, zeilen, grund)) {
                log += QStringLiteral("Formular NICHT erzeugt!") + CRLF + grund;
                gestoppt = true;
                break;
            }
            log += QStringLiteral("Excel-Datei <") + ui->lblPfad->Caption() + name
                + QStringLiteral(".xlsx> geschrieben") + CRLF;
            ui->txtAusgabe->setText(log);
        }
        log += CRLF + QStringLiteral("Gesamt-Vorgang für diese Selektion beendet");
        if (übersprungen > 0)
            log += CRLF + QString::number(übersprungen)
                + QStringLiteral(" Abrechnung(en) ohne Krankenkassengruppe übersprungen!");
    } catch (const AutomationError& fehler) {
        // Mainly errors of the server lookups arrive here; those raised while filling a workbook
        // are caught in ExcelFormularSchreiben and come back through grund.
        gestoppt = true;
        grund = fehler.description();
    }
    if (gestoppt) {
        log += CRLF + QStringLiteral("!!! Fehler bei der Ausgabe: ") + grund;
        ExcelBeenden();
    }
    ui->txtAusgabe->setText(log);
}

} // namespace paragraph8
