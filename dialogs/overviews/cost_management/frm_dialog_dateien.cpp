// SPDX-License-Identifier: GPL-3.0-or-later
// The cost management's selection of cases through files and read-in dates: the display type,
// the frame "Übersicht pro Dateien" with its file list, and the case numbers of the messages in
// the chosen files or read in during the period.
#include "ui_frm_dialog.h"

#include "dialogs/overviews/cost_management/frm_dialog.h"
#include "dialogs/overviews/cost_management/server_lesen.h"
#include "dialogs/shared/list_template/listen_werte.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/beschaeftigt.h"
#include "framework/dialog/dialog_aufrufen.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/struktur_tabellen.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/frame.h"
#include "platform/ui/list_box.h"
#include "platform/ui/option_button.h"
#include "platform/ui/text_box.h"

#include <QRegularExpression>
#include <QSet>

namespace kosten
{

namespace D = framework::dialog::kalVORITesDialog;
namespace K = framework::base::kalVORITesKonvertierung;
namespace T = framework::dialog::DialogStrukturTabellen;
using listenvorlage::element;
using listenvorlage::text;
using listenvorlage::zahlVon;
using platform::automation::Variant;

namespace
{

// A table row in UTF-8 literals. Versandeinheitstyp converts them with fromUtf8 because the
// section sign is not ASCII and a plain Latin-1 comparison would miss it.
struct Dateiart
{
    // Must match m_verfahren character by character, since the lookup compares for equality. "§301
    // Abs 4 SGB V" and "§301 Abs 4 SGB V XML" are two separate rows.
    const char* verfahren;
    const char* inhaus;
    const char* partner;
};

/// The dispatch-unit types of each procedure's in-house and partner files.
constexpr Dateiart Dateiarten[] = {{"§301 Abs 1 SGB V", "DateiKH-301-1", "DateiKK-301-1"},
    {"PKV 301", "DateiKH-PKV", "DateiKK-PKV"},
    {"§301 Abs 4 SGB V XML", "DateiKH3014GKV", "DateiKK3014GKV"},
    {"§301 Abs 4 SGB V", "DateiKH-REHA", "DateiKK-REHA"},
    {"§302 SGB V", "DateiKH-302", "DateiKK-302"},
    {"§105 SGB XI", "DateiKH-105", "DateiKK-105"},
    {"§295 SGB V", "DateiKH-295", "DateiKK-295"},
    {"§300 SGB V", "DateiKH-300", "DateiKK-300"},
    {"ASV_TA2a", "DateiKH-ASV-TA2a", "DateiKK-ASV-TA2a"},
    {"§115f SGB V", "DateiKH-115F", "DateiKK-115F"},
    {"Statistik BPflV", "DateiKH-L4L5", "DateiKK-L4L5"}};

/// The text after a leading "WHERE " or " AND "; the text itself otherwise.
QString ohneVerknüpfung(const QString& t)
{
    // One connective is removed, with its blanks: six characters for "WHERE ", five for " AND ".
    // "WHERE Status = 3" becomes "Status = 3", so the caller can join the parts with its own " AND
    // ".
    if (t.startsWith(QLatin1String("WHERE ")))
        return t.mid(6);
    if (t.startsWith(QLatin1String(" AND ")))
        return t.mid(5);
    return t;
}

// Builds the operand of an SQL IN: 3 and 7 give "(3, 7)". An empty list would give "()", which SQL
// does not accept, so callers must leave before that or not loop at all.
QString zahlenliste(const QList<qint32>& nummern)
{
    QStringList z;
    for (const qint32 n : nummern)
        z << D::SQLZahl(n);
    return QLatin1Char('(') + z.join(QStringLiteral(", ")) + QLatin1Char(')');
}

} // namespace

// The type, direction and refresh controls share one handler that reads the whole list again, so a
// manual selection in the list is lost with each of these clicks.
void frmDialog::dateienVerbinden()
{
    const auto neu = [this] {
        // Until m_bereit is set, changes to the controls trigger no read from the server.
        if (m_bereit)
            DateienListeFüllen();
    };
    connect(ui->optDateiTyp_0, &platform::ui::OptionButton::Click, this, neu);
    connect(ui->optDateiTyp_1, &platform::ui::OptionButton::Click, this, neu);
    connect(ui->chkRichtung_0, &platform::ui::CheckBox::Click, this, neu);
    connect(ui->chkRichtung_1, &platform::ui::CheckBox::Click, this, neu);
    connect(ui->cmdDateienAktualisieren, &QPushButton::clicked, this, neu);
    connect(ui->lstDateien, &platform::ui::ListBox::DblClick, this, [this] { DateiÖffnen(); });
    connect(ui->cmbAnzeigeTyp, &platform::ui::ComboBox::Click, this, [this] { AnzeigeTypGeklickt(); });
}

int frmDialog::Auswahlmodus() const
{
    // The display type counts only while the detail search shows it; otherwise the cases are
    // selected by their conditions.
    if (!mnuDetailSuche->isChecked())
        return 0;
    // Without a chosen entry ListIndex is -1, which counts as mode 0, the selection by conditions.
    return std::max(0, ui->cmbAnzeigeTyp->ListIndex());
}

// Switches the visible frame to fit the selection mode. In mode 1 the file list is filled and no
// statistics run starts, as the run depends on which files are selected there; in the other modes
// the user is asked whether to run it at once.
void frmDialog::AnzeigeTypGeklickt()
{
    if (!m_bereit || !mnuDetailSuche->isChecked())
        return;
    gridEinrichten();
    if (Auswahlmodus() == 1) {
        ui->frmÜbersichtIK->hide();
        ui->frmÜbersichtNachDateien->show();
        ui->frmÜbersichtNachDateien->raise();
        DateienListeFüllen();
        return;
    }
    ui->frmÜbersichtNachDateien->hide();
    ui->frmÜbersichtIK->show();
    if (framework::dialog::Meldung(
            QStringLiteral("Soll die Anzeige aktualisiert werden?"), framework::dialog::Knöpfe::JaNein)
        == framework::dialog::Antwort::Ja)
        Statistiklauf();
}

// Finds the row of the current procedure and has the structure table translate its type name into
// the number used in the SQL conditions. An unknown procedure and a failed lookup both give 0; the
// failure is also reported.
qint32 frmDialog::Versandeinheitstyp(bool inhaus) const
{
    for (const Dateiart& a : Dateiarten)
        if (QString::fromUtf8(a.verfahren) == m_verfahren) {
            try {
                return zahlVon(
                    element(T::VersandEinheitsTypHolen(Variant(QString::fromUtf8(inhaus ? a.inhaus : a.partner))), 0));
            } catch (const platform::automation::AutomationError& fehler) {
                framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Versandeinheitstyp lesen"));
                return 0;
            }
        }
    return 0;
}

// Builds the condition from file type, client, direction and period, reads the files and shows
// each as one line joined with "; ". The file number has to stay the first part, because
// DateiÖffnen and FallzeilenNachModus read it back from the text before the first semicolon.
void frmDialog::DateienListeFüllen()
{
    const bool inhaus = ui->optDateiTyp_0->Value();
    QString bedingung = QStringLiteral("WHERE VersandeinheitsTyp = ") + D::SQLZahl(Versandeinheitstyp(inhaus));
    const QString mandant = ui->cmbMandanten->Text();
    // A client entry holds its IK before the first semicolon: "123456789; Klinik" gives
    // "123456789". An entry without a semicolon adds no client condition, nor does one whose first
    // part is not one to nine digits.
    if (mandant != QLatin1String("<alle Mandanten>") && mandant.contains(QLatin1Char(';'))) {
        const QString ik = mandant.left(mandant.indexOf(QLatin1Char(';'))).trimmed();
        // The client's IK enters the condition only as a number.
        static const QRegularExpression ziffern(QStringLiteral("^[0-9]{1,9}$"));
        if (ziffern.match(ik).hasMatch()) {
            const QString z = D::SQLText(ik);
            // The four alternatives stand in brackets, since AND binds tighter than OR and the
            // type condition would otherwise apply to the first one alone.
            bedingung += QStringLiteral(" AND (EigentümerIK = ") + z + QStringLiteral(" OR AbsenderIK = ") + z
                + QStringLiteral(" OR EmpfängerIK = ") + z + QStringLiteral(" OR PhysikalischerEmpfängerIK = ") + z
                + QLatin1Char(')');
        }
    }
    const bool senden = ui->chkRichtung_0->Value() == 1;
    const bool empfangen = ui->chkRichtung_1->Value() == 1;
    QString ordnung = QStringLiteral(" ORDER BY Nummer DESC");
    // The direction narrows the list only when exactly one box is ticked; both or neither show
    // both directions. With only sending ticked, partner files get "Richtung = 'S'" and are sorted
    // by DateiReferenzNr instead of Nummer.
    if (senden != empfangen) {
        bedingung += senden ? QStringLiteral(" AND Richtung = 'S'") : QStringLiteral(" AND Richtung = 'E'");
        ordnung = inhaus ? QStringLiteral(" ORDER BY Nummer DESC") : QStringLiteral(" ORDER BY DateiReferenzNr DESC");
    }
    D::BeschäftigtAnzeigen(true);
    QList<Variant> zeilen;
    const QString von = ui->txtDatumVon->Text(), bis = ui->txtDatumBis->Text();
    // If either date cannot be read as a date, no query is sent and the list ends up empty.
    if (K::IstDatum(Variant(von)) && K::IstDatum(Variant(bis))) {
        QStringList felder {QStringLiteral("Nummer"),
            QStringLiteral("Richtung"),
            QStringLiteral("Name"),
            QStringLiteral("DateiReferenzNr"),
            QStringLiteral("EigentümerIK"),
            QStringLiteral("EmpfängerIK")};
        // In-house and partner files name their start and end times differently. These two fields
        // and the status are read but not shown, as the display takes only the first six.
        felder << (inhaus ? QStringLiteral("EinspielungBeginn") : QStringLiteral("ÜbertragungBeginn"))
               << (inhaus ? QStringLiteral("EinspielungEnde") : QStringLiteral("ÜbertragungEnde"))
               << QStringLiteral("StatusVerarbeitung");
        try {
            zeilen = datensätze(inhaus ? QStringLiteral("DateiInhausPartner") : QStringLiteral("DateiKomPartner"),
                felder,
                bedingung + QStringLiteral(" AND Bereitstellung BETWEEN ")
                    + D::SQLDatum(K::DatumAusWert(Variant(von)).asDate()) + QStringLiteral(" AND ")
                    + D::SQLDatum(K::DatumAusWert(Variant(bis)).asDate()) + ordnung);
        } catch (const platform::automation::AutomationError& f) {
            // The busy display ends before the message box opens, and the old entries are removed
            // so that no files of an earlier condition remain selectable.
            D::BeschäftigtAnzeigen(false);
            framework::dialog::Meldung(QStringLiteral("Die Dateien konnten nicht gelesen werden:\n") + f.description(),
                framework::dialog::Knöpfe::Ausrufezeichen);
            ui->lstDateien->Clear();
            return;
        }
    }
    auto* l = ui->lstDateien;
    l->Clear();
    for (const Variant& z : zeilen) {
        QStringList teile;
        for (qint32 i = 1; i <= 6; ++i)
            teile << text(element(z, i));
        l->AddItem(teile.join(QStringLiteral("; ")));
    }
    // Every file starts out selected, so a statistics run in mode 1 covers the whole list unless
    // the user deselects some.
    for (int i = 0; i < l->ListCount(); ++i)
        l->setSelected(i, true);
    if (l->ListCount() > 0)
        l->setListIndex(0);
    D::BeschäftigtAnzeigen(false);
}

void frmDialog::DateiÖffnen()
{
    auto* l = ui->lstDateien;
    if (l->ListIndex() < 0)
        return;
    // The number is recovered from the displayed line: "4711; S; ..." gives 4711. Without a
    // positive number nothing is opened.
    const QString eintrag = l->List(l->ListIndex());
    const qint32 nummer = zahlVon(Variant(eintrag.left(eintrag.indexOf(QLatin1Char(';')))));
    if (nummer <= 0)
        return;
    D::DialogAufrufen(ui->optDateiTyp_0->Value() ? QStringLiteral("DateiKH") : QStringLiteral("DateiKK"),
        nummer,
        QStringLiteral(" -P:") + QString::number(nummer));
}

// Reads the case rows for one category. Mode 0 queries FallKK directly; mode 1 and the period mode
// first collect case numbers from messages and then read those cases by number. The condition must
// bring its own WHERE in modes 0 and 1, where it starts the statement.
QList<Variant> frmDialog::FallzeilenNachModus(
    int modus, const QStringList& spalten, const QString& bedingung, const QString& typ)
{
    // Stays empty without a message type. Otherwise it begins with " AND ", which the period
    // branch below cuts off again with mid(5).
    const QString v = typ.isEmpty()
        ? QString()
        : QStringLiteral(" AND Nachricht.NachrichtenTypVariante IN ") + typVarianten(m_verfahren, typ);
    // Tells a selection that found no case through its messages from other empty results. Mode 0
    // leaves it false even when the query returns nothing.
    m_keinFallGelesen = false;
    if (modus == 0) {
        // The prefix before "::" names the table the condition belongs to. The same text goes into
        // txtWHERE, so the user sees what was last used.
        m_letzteBedingung = QStringLiteral("FALLKK::") + bedingung;
        ui->txtWHERE->setText(m_letzteBedingung);
        return datensätze(QStringLiteral("FallKK"), spalten, bedingung);
    }
    QList<qint32> fälle;
    QSet<qint32> gesehen;
    // Numbers of 0 or less, from messages without a case, are dropped. The set only answers
    // whether a number is known; the list keeps the order of first appearance.
    const auto aufnehmen = [&](qint32 fall) {
        // A case of several messages is read once.
        if (fall > 0 && !gesehen.contains(fall)) {
            gesehen.insert(fall);
            fälle << fall;
        }
    };
    // Long IN lists are split into several statements. In mode 1, 1200 cases are read as 500, 500
    // and 200; the period mode reaches the blocks only above 500 cases, so 501 become 200, 200 and
    // 101.
    const qsizetype block = modus == 1 ? 500 : 200;
    QString vor, nach;
    if (modus == 1) {
        QList<qint32> dateien;
        auto* l = ui->lstDateien;
        for (int i = 0; i < l->ListCount(); ++i)
            if (l->Selected(i)) {
                const QString e = l->List(i);
                dateien << zahlVon(Variant(e.left(e.indexOf(QLatin1Char(';')))));
            }
        // Returning here keeps an empty IN list out of the statement. The previously stored
        // condition stays in place.
        if (dateien.isEmpty()) {
            m_keinFallGelesen = true;
            return {};
        }
        // The stored text holds the case and the message condition, separated by a blank line, but
        // not the selected file numbers.
        m_letzteBedingung
            = QStringLiteral("FALLKK::") + bedingung + QStringLiteral("\r\n\r\nNACHRICHT.ÜBERSICHTSLISTE::") + v;
        ui->txtWHERE->setText(m_letzteBedingung);
        // File numbers are matched together with their dispatch-unit type, so the type must come
        // from the same option button that filled the list.
        const qint32 einheit = Versandeinheitstyp(ui->optDateiTyp_0->Value());
        for (const Fallzeile& z : übersichtsZeilen(
                 QStringLiteral("WHERE EXISTS (SELECT * FROM NachrichtenZuordnung WHERE VersandEinheitsTyp = ")
                     + D::SQLZahl(einheit) + QStringLiteral(" AND DateiNr IN") + zahlenliste(dateien)
                     + QStringLiteral(" AND Nachricht.Nummer = NachrichtenZuordnung.Nachricht") + v + QLatin1Char(')'),
                 {{QStringLiteral("Nachricht"), QStringLiteral("FallNrKK")}}))
            aufnehmen(zahlVon(z.value(1)));
        // The messages were chosen by file alone, so the case condition is still to be applied and
        // goes in front of each block of numbers.
        vor = bedingung + QStringLiteral(" AND Nummer IN");
        m_keinFallGelesen = fälle.isEmpty();
    } else {
        const QString von = ui->txtDatumVon->Text(), bis = ui->txtDatumBis->Text();
        // Without a usable period the selection counts as empty and no statement is sent.
        const auto z = Zeitraum(von, bis);
        if (!z) {
            m_keinFallGelesen = true;
            return {};
        }
        // The partner part and the category's condition joined inside the case clause: an empty
        // partner part left "WHERE AND" behind.
        QStringList innen;
        const QString partner = ohneVerknüpfung(Partnerbedingung(false, QStringLiteral("FallKK.")));
        if (!partner.isEmpty())
            innen << partner;
        if (!ohneVerknüpfung(bedingung).isEmpty())
            innen << ohneVerknüpfung(bedingung);
        // With neither a message type nor inner conditions this gives "WHERE EXISTS (SELECT * FROM
        // FallKK WHERE Nachricht.FallNrKK = FallKK.Nummer) AND Nachricht.Eingelesen BETWEEN ...".
        // Each optional part brings its trailing " AND ", so leaving it out leaves no connective
        // behind.
        const QString m = QStringLiteral("WHERE ") + (v.isEmpty() ? QString() : v.mid(5) + QStringLiteral(" AND "))
            + QStringLiteral("EXISTS (SELECT * FROM FallKK WHERE ")
            + (innen.isEmpty() ? QString() : innen.join(QStringLiteral(" AND ")) + QStringLiteral(" AND "))
            + QStringLiteral("Nachricht.FallNrKK = FallKK.Nummer) AND Nachricht.Eingelesen BETWEEN ")
            + D::SQLDatum(z->first) + QStringLiteral(" AND ") + D::SQLDatum(z->second);
        m_letzteBedingung = QStringLiteral("NACHRICHT::") + m + QStringLiteral(" AND Nummer <> 0 ORDER BY Nummer");
        ui->txtWHERE->setText(m_letzteBedingung);
        for (const Variant& r : datensätze(QStringLiteral("Nachricht"),
                 {QStringLiteral("FallNrKK")},
                 m + QStringLiteral(" AND Nummer <> 0 ORDER BY Nummer")))
            aufnehmen(zahlVon(element(r, 1)));
        vor = QStringLiteral("WHERE Nummer IN");
        m_keinFallGelesen = fälle.isEmpty();
        // Up to 500 cases go into one statement by number alone, as the EXISTS clause above has
        // already checked the case conditions.
        if (fälle.size() <= 500)
            return fälle.isEmpty() ? QList<Variant> {}
                                   : datensätze(QStringLiteral("FallKK"), spalten, vor + zahlenliste(fälle));
        nach = QStringLiteral(" AND ") + ohneVerknüpfung(bedingung);
    }
    QList<Variant> zeilen;
    // The results are appended block by block, so any sorting by the server holds within a block,
    // not across the whole result. With no cases the loop does not run.
    for (qsizetype a = 0; a < fälle.size(); a += block) {
        zeilen << datensätze(QStringLiteral("FallKK"), spalten, vor + zahlenliste(fälle.mid(a, block)) + nach);
    }
    return zeilen;
}

} // namespace kosten
