// SPDX-License-Identifier: GPL-3.0-or-later
// Fall Zuweisen: assigning a clinic, accepting a transfer, hiding and deleting cases, the
// clinic filter, finding a case and opening or printing its approval.
#include "ui_frm_dialog.h"

#include "dialogs/hospital/case_tools/fall_zuweisen/frm_dialog.h"
#include "dialogs/hospital/case_tools/gemeinsam/fallwerkzeuge.h"
#include "dialogs/shared/programmbasis/sitzung.h"
#include "framework/dialog/dialog_aufrufen.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/frm_info.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/nachricht_status.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/steuerelemente.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"

#include <QApplication>

namespace fallzuweisen
{

using namespace fallwerkzeuge;
using platform::automation::Args;
using platform::automation::AutomationError;
using platform::automation::InvokeKind;
using platform::automation::SafeArray;
namespace D = framework::dialog::kalVORITesDialog;
namespace Knöpfe = framework::dialog::Knöpfe;
namespace Antwort = framework::dialog::Antwort;
using framework::dialog::Meldung;

namespace
{

// Back colours of txtKlinikAktuell: green while it shows the present clinic of the chosen case,
// white once another clinic has been picked as the target of a move.
constexpr qint32 Grün = 0x00C000;
constexpr qint32 Weiß = 0xFFFFFF;

// Columns of grdFälle. They start at 1 because column 0 holds the row number. The case number sits
// in column 9 here but in column 10 of the transfer list, so the two enums must not be mixed.
enum NeuSpalte {
    NAktenzeichen = 1,
    NKKintKZ,
    NName,
    NVorname,
    NGeburtsdatum,
    NStraße,
    NPLZ,
    NWohnort,
    NNummer,
    NDiagnose,
    NArt
};
// Columns of grdVerlegungFälle and of its filtered copy grdAuswahlVerlegung. cmdZuweisenNeu_Click
// fills a new row from a plain list in this order, so moving or inserting an entry here means
// changing that list and the loops up to 12 as well.
enum VerlegungSpalte {
    VAktenzeichen = 1,
    VFallNrKK,
    VName,
    VVorname,
    VGeburtsdatum,
    VStrasse,
    VPLZ,
    VWohnort,
    VIKKH,
    VNummer,
    VDiagnose,
    VAHB
};

/// Closes a record set whatever state it is in.
void schließen(const ObjectRef& o)
{
    // An automation error is logged and goes no further, which lets the catch blocks below call
    // this without replacing the error they are about to report.
    try {
        platform::automation::callMethod(o, QStringLiteral("CloseRecordSet"));
    } catch (const AutomationError& fehler) {
        // already closed
        framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("Datensatzmenge schließen"));
    }
}

// Reads a field of the current record through the indexed property "Feld". The set must be open
// and not at its end, which is why callers test eof first. fromUtf8 keeps umlauts in field names
// intact.
Variant feld(const ObjectRef& o, const char* name)
{
    return platform::automation::getProperty(o, QStringLiteral("Feld"), {Variant(QString::fromUtf8(name))});
}

// Counterpart of feld for writing. The callers put it between "Edit" and "Update" on the same
// record set.
void feldSetzen(const ObjectRef& o, const char* name, const Variant& wert)
{
    platform::automation::letProperty(o, QStringLiteral("Feld"), wert, {Variant(QString::fromUtf8(name))});
}

bool eof(const ObjectRef& o)
{
    return platform::automation::toBoolean(platform::automation::getProperty(o, QStringLiteral("EOF")));
}

} // namespace

// Shows the refusal itself, so a caller just returns on false. Callers ask before they lock
// controls or set the wait cursor, which leaves nothing to undo on that path.
bool frmDialog::änderungErlaubt()
{
    // Assigning, hiding and deleting change cases and messages, so they need the change right.
    if (programmbasis::SitzungsRecht("BerechtigungNachrichtÄndern"))
        return true;
    Meldung(QStringLiteral("Sie haben keine Berechtigung, Nachrichten zu ändern!"), Knöpfe::Ausrufezeichen);
    return false;
}

// Follows the links from record to record: fallKK finds the insurer case, its FallNr finds the
// hospital case, and FallNrKK = fallKK finds the approvals. Both cmdZuweisenNeu_Click and
// cmdVerlegungAkzeptieren_Click come through here, so a first assignment and a move write the same
// records.
bool frmDialog::KlinikZuweisen(qint32 fallKK, const QString& ik)
{
    const ObjectRef fall = D::ServerObjektErzeugen(QStringLiteral("FallKK"));
    const ObjectRef fallKH = D::ServerObjektErzeugen(QStringLiteral("FallKH"));
    const ObjectRef nachricht = D::ServerObjektErzeugen(QStringLiteral("Nachricht"));
    const ObjectRef kopie = D::ServerObjektErzeugen(QStringLiteral("Nachricht"));
    const QString variante = QString::number(glVariante);
    try {
        // The clinic, the processed approval and its copy are one unit: a copy that cannot be
        // written leaves the case as it was and is reported.
        programmbasis::Transaktion t;
        // t must live until bestätigen at the end of the block. On an exception it is destroyed
        // before the handler runs, so the error message is shown after the transaction object is
        // gone.
        platform::automation::callMethod(
            fall, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Nummer = ") + QString::number(fallKK))});
        // No insurer case has this number. Nothing has been written yet, so the method can leave
        // early.
        if (eof(fall)) {
            schließen(fall);
            return false;
        }
        // Has to be read while the insurer case is still open; it is the key for the hospital case
        // opened next.
        const qint32 fallNr = zahl(feld(fall, "FallNr"));
        platform::automation::callMethod(fall, QStringLiteral("Edit"));
        feldSetzen(fall, "IKKH", Variant(ik));
        platform::automation::callMethod(fall, QStringLiteral("Update"));
        schließen(fall);

        platform::automation::callMethod(
            fallKH, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Nummer = ") + QString::number(fallNr))});
        // A missing hospital case is no error: the clinic then stands in the insurer case alone
        // and the work on the approval goes on.
        if (!eof(fallKH)) {
            platform::automation::callMethod(fallKH, QStringLiteral("Edit"));
            feldSetzen(fallKH, "IKKH", Variant(ik));
            platform::automation::callMethod(fallKH, QStringLiteral("Update"));
        }
        schließen(fallKH);

        // Gives one entry per approval, counted from 1, each with the number at 1 and the status
        // at 2. Messages with status E or D are left out. The order by Nummer puts the lowest
        // number first, which the choice below relies on.
        const Variant bewilligungen = datensätze(nachricht,
            {QStringLiteral("Nummer"), QStringLiteral("NachrichtStatus")},
            QStringLiteral("WHERE FallNrKK = ") + QString::number(fallKK)
                + QStringLiteral(" AND NachrichtenTypVariante = ") + variante
                + QStringLiteral(" AND NachrichtStatus <> 'E' AND NachrichtStatus <> 'D' ORDER BY Nummer"));
        // By this point the new clinic has been written to the case records. Throwing leaves the
        // block without bestätigen and takes the same reporting path as a failed automation call.
        if (obergrenze(bewilligungen) == 0)
            throw AutomationError(
                -90000, QStringLiteral("Der Fall hat keine Bewilligung."), QStringLiteral("Fall Zuweisen"));
        // The lowest number is the default. With several approvals, the first one whose status
        // begins with V takes precedence: for 41 and 57, where just 57 begins with V, 57 is
        // chosen; if neither does, it stays 41.
        qint32 gewählt = zahl(element(element(bewilligungen, 1), 1));
        if (obergrenze(bewilligungen) > 1)
            for (qint32 i = 1; i <= obergrenze(bewilligungen); ++i)
                if (text(element(element(bewilligungen, i), 2)).startsWith(QLatin1Char('V'))) {
                    gewählt = zahl(element(element(bewilligungen, i), 1));
                    break;
                }

        // Fields fetched from the chosen approval. Most go into the copy unchanged; the status,
        // the type variant, the sending units and the bindings are set separately below, and
        // NachrichtenKennung is not passed on.
        static const char* const Felder[] = {"NachrichtenTypVariante",
            "Empfänger",
            "FallNr",
            "FallNrKK",
            "NachrichtStatus",
            "NachrichtDatum",
            "Eingelesen",
            "Geprüft",
            "Manipuliert",
            "Ausgegeben",
            "Gedruckt",
            "TestNachricht",
            "Herkunft",
            "NachrichtenKennung",
            "Segmente",
            "VersandEinheiten",
            "Bindungen",
            "GebundenAn"};
        // Nummer goes in as the key. The other arguments start empty and are filled by the call,
        // so their values are picked up from the same Args object afterwards.
        Args lesen;
        lesen.name(QStringLiteral("Nummer"), Variant(gewählt));
        for (const char* f : Felder)
            lesen.name(QString::fromUtf8(f), Variant(), true);
        platform::automation::invoke(nachricht, QStringLiteral("NachrichtLesen"), InvokeKind::Method, lesen);
        // Looks up a returned value by name. It refers to lesen itself, so it gives results only
        // after the NachrichtLesen call, and a name that is not in the list yields an empty
        // Variant.
        const auto wert = [&lesen](const char* name) {
            for (const auto& n : lesen.named)
                if (n.name == QString::fromUtf8(name))
                    return n.value;
            return Variant();
        };
        // An approval whose status already begins with V is left untouched, as happens when an
        // assigned case is moved to another clinic.
        if (!text(wert("NachrichtStatus")).startsWith(QLatin1Char('V'))) {
            Args status;
            status.name(QStringLiteral("Nummer"), Variant(gewählt));
            status.name(QStringLiteral("NachrichtStatus"), Variant(QStringLiteral("V")));
            platform::automation::invoke(nachricht, QStringLiteral("NachrichtSchreiben"), InvokeKind::Method, status);
        }

        // The copy: the unsent one in "C" is renewed, else a new one is added.
        platform::automation::callMethod(kopie,
            QStringLiteral("OpenRecordSet"),
            {Variant(QStringLiteral("FallNrKK = ") + QString::number(fallKK)
                + QStringLiteral(" AND NachrichtenTypVariante = ") + variante
                + QStringLiteral(" AND NachrichtStatus ='C'"))});
        // AddNew or Edit opens the record that NachrichtSchreiben then fills. That call therefore
        // carries no Nummer, unlike the status change above, and the record is finished by the
        // Update after it.
        platform::automation::callMethod(kopie, eof(kopie) ? QStringLiteral("AddNew") : QStringLiteral("Edit"));
        Variant bindungen = wert("Bindungen");
        // The copy is bound to its approval by adding the approval's number to the list of
        // bindings. Without a list, one with a single Null is started: approval 57 gives (Null,
        // 57). The list comes from the approval and not from the earlier copy, so renewing the
        // copy does not add the number a second time.
        SafeArray b = bindungen.isArray() ? bindungen.asArray() : SafeArray::of({Variant::null()});
        b.append(Variant(gewählt));
        Args schreiben;
        schreiben.name(QStringLiteral("NachrichtenTypVariante"), Variant(glVariante));
        for (const char* f : {"Empfänger", "FallNr", "FallNrKK"})
            schreiben.name(QString::fromUtf8(f), wert(f));
        schreiben.name(QStringLiteral("NachrichtStatus"), Variant(QStringLiteral("C")));
        for (const char* f : {"NachrichtDatum",
                 "Eingelesen",
                 "Geprüft",
                 "Manipuliert",
                 "Ausgegeben",
                 "Gedruckt",
                 "TestNachricht",
                 "Herkunft",
                 "Segmente"})
            schreiben.name(QString::fromUtf8(f), wert(f));
        // The approval's own sending units are not taken over; the copy starts with a list holding
        // one empty entry.
        schreiben.name(QStringLiteral("VersandEinheiten"), Variant(SafeArray::of({Variant()})));
        schreiben.name(QStringLiteral("Bindungen"), Variant(b));
        schreiben.name(QStringLiteral("GebundenAn"), wert("GebundenAn"));
        platform::automation::invoke(kopie, QStringLiteral("NachrichtSchreiben"), InvokeKind::Method, schreiben);
        platform::automation::callMethod(kopie, QStringLiteral("Update"));
        schließen(kopie);
        // Must stay the last step, after the copy has been written and its set closed; any
        // exception before it leaves the transaction unconfirmed.
        t.bestätigen();
        return true;
    } catch (const AutomationError& fehler) {
        // It is not known here which sets were open when the error came. schließen copes with
        // that, since a failing close is merely logged.
        schließen(kopie);
        schließen(fall);
        schließen(fallKH);
        FehlerMelden(QStringLiteral("Fall Zuweisen:KlinikZuweisen"), fehler);
        return false;
    }
}

// Puts the clinic into the text field as number, comma and name. cmdZuweisenNeu_Click cuts the
// first nine characters off again, so the number must stay in front: "123456789, Klinik Nord"
// gives "123456789".
void frmDialog::grdKrankenhäuser_Click()
{
    platform::ui::Grid* g = ui->grdKrankenhäuser;
    const int r = g->Row();
    if (r < 1 || r >= g->Rows() || g->TextMatrix(r, 1).isEmpty())
        return;
    ui->txtKlinik->setText(g->TextMatrix(r, 1) + QStringLiteral(", ") + g->TextMatrix(r, 2));
}

void frmDialog::cmdZuweisenNeu_Click()
{
    if (!gbBereit)
        return;
    platform::ui::Grid* g = ui->grdFälle;
    const int r = g->Row();
    // An empty number marks the blank row that stands in an empty list. A "0" is not empty and
    // passes; it is resolved further down.
    if (r < 1 || r >= g->Rows() || g->TextMatrix(r, NNummer).isEmpty() || ui->txtKlinik->Text().isEmpty())
        return;
    if (!änderungErlaubt())
        return;
    // Override cursors are stacked by Qt, so this call needs exactly one restoreOverrideCursor,
    // which is reached after success and failure alike because the catch does not leave the
    // method.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ui->cmdZuweisenNeu->setEnabled(false);
    ui->cmdBeenden_0->setEnabled(false);
    ui->cmdDrucken_0->setEnabled(false);
    qint32 fallKK = zahl(Variant(g->TextMatrix(r, NNummer)));
    const QString ik = ui->txtKlinik->Text().left(9);
    bool ok = false;
    try {
        // A row may carry 0 as its case number; the insurer's reference in the row then leads to
        // it. If that gives 0 too, KlinikZuweisen is not called and the lists stay as they are.
        if (fallKK == 0)
            fallKK = FallKKNummerLesen(g->TextMatrix(r, NKKintKZ));
        ok = fallKK != 0 && KlinikZuweisen(fallKK, ik);
    } catch (const AutomationError& fehler) {
        FehlerMelden(QStringLiteral("Fall Zuweisen:cmdZuweisenNeu_Click"), fehler);
    }
    ui->cmdZuweisenNeu->setEnabled(true);
    ui->cmdBeenden_0->setEnabled(true);
    ui->cmdDrucken_0->setEnabled(true);
    if (ok) {
        // The case moves to the transfer list.
        platform::ui::Grid* v = ui->grdVerlegungFälle;
        // Row 0 is the heading, so Rows() is the index of a row appended at the end. With 5 rows
        // the case goes to row 5 and the grid grows to 6. A list with just its blank row 1 has
        // that row filled instead.
        int ziel = v->Rows();
        if (v->Rows() == 2 && v->TextMatrix(1, VNummer).isEmpty())
            ziel = 1;
        else
            v->setRows(v->Rows() + 1);
        // Same order as VerlegungSpalte, with werte[0] for column 1. The assigned clinic is added
        // between town and number, and the number is the resolved fallKK, not the possible 0 of
        // the source row.
        const QStringList werte {g->TextMatrix(r, NAktenzeichen),
            g->TextMatrix(r, NKKintKZ),
            g->TextMatrix(r, NName),
            g->TextMatrix(r, NVorname),
            g->TextMatrix(r, NGeburtsdatum),
            g->TextMatrix(r, NStraße),
            g->TextMatrix(r, NPLZ),
            g->TextMatrix(r, NWohnort),
            ik,
            QString::number(fallKK),
            g->TextMatrix(r, NDiagnose),
            g->TextMatrix(r, NArt)};
        v->setRow(ziel);
        v->setTextMatrix(ziel, 0, QString::number(ziel));
        for (int c = 1; c <= 12; ++c)
            GridZelleEintragen(v, c, werte[c - 1]);
        // The last remaining row is blanked instead of removed, so that row 1 still exists for
        // code that reads it without a check. Otherwise the rows after the removed one move up and
        // column 0 is numbered anew.
        if (g->Rows() > 2) {
            g->RemoveItem(r);
            for (int i = 1; i < g->Rows(); ++i)
                g->setTextMatrix(i, 0, QString::number(i));
        } else {
            for (int c = 1; c < g->Cols(); ++c)
                g->setTextMatrix(1, c, QString());
        }
    }
    fallfelderLeeren();
    // Entry 0 stands for no clinic filter, so the full transfer list, which has just received the
    // case, is the one chosen.
    ui->cmbAuswahlVerlegung->setListIndex(0);
    QApplication::restoreOverrideCursor();
}

// Brings the clinic grids and the text field in line with the chosen case. It is also called
// directly after a move, after hiding and from the filtered list, so it takes the row from the
// grid and not from an event.
void frmDialog::grdVerlegungFälle_Click()
{
    if (!gbBereit)
        return;
    platform::ui::Grid* g = ui->grdVerlegungFälle;
    const int r = g->Row();
    const int c = g->Col();
    if (r < 1 || r >= g->Rows())
        return;
    ui->cmdPatientLöschen_1->setEnabled(true);
    // Locked while the server is asked and the clinics are redistributed; row and column are put
    // back at the end before the grid is released.
    g->setEnabled(false);
    // The present clinic is read by the case's number, not by a file reference that several cases
    // may share.
    QString aktuell = g->TextMatrix(r, VIKKH);
    try {
        const qint32 nummer = zahl(Variant(g->TextMatrix(r, VNummer)));
        if (nummer > 0)
            aktuell = text(feldLesen(D::ServerObjektErzeugen(QStringLiteral("FallKK")),
                QStringLiteral("IKKH"),
                QStringLiteral("WHERE Nummer = ") + QString::number(nummer)));
    } catch (const AutomationError& fehler) {
        FehlerMelden(QStringLiteral("Fall Zuweisen:grdVerlegungFälle_Click"), fehler);
    }
    // Must come before the test below, which looks at row 1 of grdAktuellesKH to see whether the
    // present clinic was entered there.
    klinikenVerteilen(aktuell);
    if (!ui->grdAktuellesKH->TextMatrix(1, 1).isEmpty()) {
        ui->grdAktuellesKH->setRow(1);
        grdAktuellesKH_Click();
    } else {
        ui->txtKlinikAktuell->setText(QString());
    }
    g->setRow(r);
    g->setCol(c);
    g->setEnabled(true);
}

// Number and name are joined by a space here, not by a comma as in txtKlinik; taking the first
// nine characters works with both forms.
void frmDialog::grdAktuellesKH_Click()
{
    platform::ui::Grid* g = ui->grdAktuellesKH;
    if (g->TextMatrix(1, 1).isEmpty())
        return;
    ui->txtKlinikAktuell->setText(g->TextMatrix(1, 1) + QLatin1Char(' ') + g->TextMatrix(1, 2));
    ui->txtKlinikAktuell->setBackColor(Grün);
}

// Replaces the present clinic in txtKlinikAktuell by the one picked as target.
// cmdVerlegungAkzeptieren_Click reads the number from this field, not from the grid.
void frmDialog::grdVerlegung_Click()
{
    platform::ui::Grid* g = ui->grdVerlegung;
    const int r = g->Row();
    if (r < 1 || r >= g->Rows() || g->TextMatrix(r, 1).isEmpty())
        return;
    ui->txtKlinikAktuell->setText(g->TextMatrix(r, 1) + QLatin1Char(' ') + g->TextMatrix(r, 2));
    ui->txtKlinikAktuell->setBackColor(Weiß);
}

void frmDialog::cmdVerlegungAkzeptieren_Click()
{
    if (!gbVerlegungAufgebaut || !gbBereit || ui->txtKlinikAktuell->Text().isEmpty())
        return;
    platform::ui::Grid* g = ui->grdVerlegungFälle;
    const int r = g->Row();
    if (r < 1 || r >= g->Rows() || g->TextMatrix(r, VNummer).isEmpty())
        return;
    if (!änderungErlaubt())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The case list is locked along with the buttons, so the chosen row cannot be changed by a
    // click during the move.
    const QList<QWidget*> gesperrt {g, ui->cmdVerlegungAkzeptieren, ui->cmdBeenden_1, ui->cmdDrucken_1};
    for (QWidget* w : gesperrt)
        w->setEnabled(false);
    // Has to be taken before fallfelderLeeren is called further down.
    const QString ik = ui->txtKlinikAktuell->Text().left(9);
    bool ok = false;
    try {
        qint32 fallKK = zahl(Variant(g->TextMatrix(r, VNummer)));
        if (fallKK == 0)
            fallKK = FallKKNummerLesen(g->TextMatrix(r, VFallNrKK));
        ok = fallKK != 0 && KlinikZuweisen(fallKK, ik);
    } catch (const AutomationError& fehler) {
        FehlerMelden(QStringLiteral("Fall Zuweisen:cmdVerlegungAkzeptieren_Click"), fehler);
    }
    // Keeps the row in step with the database; AuswahlVerlegungFüllen compares this column with
    // the clinic of the filter.
    if (ok)
        g->setTextMatrix(r, VIKKH, ik);
    for (QWidget* w : gesperrt)
        w->setEnabled(true);
    fallfelderLeeren();
    QApplication::restoreOverrideCursor();
    // Selecting the row again and running its click handler reads the clinic back from the case,
    // so after a failed move the display returns to the stored one.
    g->setRow(r);
    grdVerlegungFälle_Click();
    if (ok)
        Meldung(QStringLiteral("Verlegung durchgeführt!"));
}

void frmDialog::cmdFallAusblenden_Click()
{
    platform::ui::Grid* g = ui->grdVerlegungFälle;
    const int r = g->Row();
    // A blank row has no name, so an empty list ends here without a question being asked.
    if (!gbVerlegungAufgebaut || r < 1 || r >= g->Rows() || g->TextMatrix(r, VName).isEmpty()
        || g->TextMatrix(r, VVorname).isEmpty())
        return;
    if (Meldung(QStringLiteral("Soll der Fall : ") + g->TextMatrix(r, VName) + QStringLiteral(", ")
                + g->TextMatrix(r, VVorname) + QStringLiteral(" - Aktenzeichen :") + g->TextMatrix(r, VAktenzeichen)
                + QStringLiteral("(") + g->TextMatrix(r, VGeburtsdatum) + QStringLiteral(")")
                + QStringLiteral(" - Diagnose :") + g->TextMatrix(r, VDiagnose)
                + QStringLiteral(" ausgeblendet werden?"),
            Knöpfe::JaNein | Knöpfe::Frage)
            != Antwort::Ja
        || !gbBereit)
        return;
    if (!änderungErlaubt())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QList<QWidget*> gesperrt {g, ui->cmdVerlegungAkzeptieren, ui->cmdBeenden_1, ui->cmdDrucken_1};
    for (QWidget* w : gesperrt)
        w->setEnabled(false);
    // Undoes the lock and the wait cursor together, for the early return as well as for the normal
    // end. It refers to gesperrt, so it must be called within this method.
    const auto freigeben = [&] {
        for (QWidget* w : gesperrt)
            w->setEnabled(true);
        QApplication::restoreOverrideCursor();
    };
    if (g->TextMatrix(r, VNummer).isEmpty()) {
        freigeben();
        return;
    }
    const ObjectRef fall = D::ServerObjektErzeugen(QStringLiteral("FallKK"));
    bool ok = false;
    try {
        qint32 fallKK = zahl(Variant(g->TextMatrix(r, VNummer)));
        if (fallKK == 0)
            fallKK = FallKKNummerLesen(g->TextMatrix(r, VFallNrKK));
        platform::automation::callMethod(
            fall, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Nummer = ") + QString::number(fallKK))});
        // If no case is found, ok stays false and the row remains in the list.
        if (!eof(fall)) {
            // Both counters in one edit and one update. A hidden case counts as admitted and
            // discharged once, so the admission and discharge statistics of the insurer cases
            // (which read these counters) count it too.
            platform::automation::callMethod(fall, QStringLiteral("Edit"));
            // A counter is raised to 1 only from 0, so real counts are kept: 0 discharges and 2
            // admissions become 1 and 2.
            if (zahl(feld(fall, "AnzahlEntlassungen")) == 0)
                feldSetzen(fall, "AnzahlEntlassungen", Variant(1));
            if (zahl(feld(fall, "AnzahlAufnahmen")) == 0)
                feldSetzen(fall, "AnzahlAufnahmen", Variant(1));
            platform::automation::callMethod(fall, QStringLiteral("Update"));
            ok = true;
        }
        schließen(fall);
    } catch (const AutomationError& fehler) {
        schließen(fall);
        FehlerMelden(QStringLiteral("Fall Zuweisen:cmdFallAusblenden_Click"), fehler);
    }
    if (ok) {
        if (g->Rows() > 2) {
            g->RemoveItem(r);
            for (int i = 1; i < g->Rows(); ++i)
                g->setTextMatrix(i, 0, QString::number(i));
        } else {
            for (int c = 1; c < g->Cols(); ++c)
                g->setTextMatrix(1, c, QString());
        }
    }
    freigeben();
    fallfelderLeeren();
    // The row after the hidden one takes its place. If the last was hidden, the index is drawn
    // back: row 4 of a grid with 5 rows leaves 4 rows, so min(4, 3) selects row 3.
    g->setRow(std::min(r, g->Rows() - 1));
    grdVerlegungFälle_Click();
    if (ok)
        Meldung(QStringLiteral("Fall wurde ausgeblendet!"));
}

// Deletes in two stages. A message not yet marked gets status L; one that already has L can be
// removed physically. Index 0 works on the new cases, index 1 on the transfer list.
void frmDialog::cmdPatientLöschen_Click(int index)
{
    if (!gbBereit || !gbVerlegungAufgebaut)
        return;
    if (Meldung(QStringLiteral("Möchten Sie den Patienten löschen?"),
            Knöpfe::JaNein | Knöpfe::ZweiterStandard | Knöpfe::Ausrufezeichen)
        != Antwort::Ja)
        return;
    if (!änderungErlaubt())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ui->cmbAuswahlVerlegung->setListIndex(0);
    platform::ui::Grid* g = index == 0 ? ui->grdFälle : ui->grdVerlegungFälle;
    const int r = g->Row();
    const int c = g->Col();
    const ObjectRef nachricht = D::ServerObjektErzeugen(QStringLiteral("Nachricht"));
    try {
        const QString fallNrKK
            = r >= 1 && r < g->Rows() ? g->TextMatrix(r, index == 0 ? int(NKKintKZ) : int(VFallNrKK)) : QString();
        // 0 means that no row is chosen or no case was found. The deletion is then skipped, but
        // the lists are still reloaded at the end.
        const qint32 fallKK = fallNrKK.isEmpty() ? 0 : FallKKNummerLesen(fallNrKK);
        g->setRow(r);
        g->setCol(c);
        if (fallKK > 0) {
            platform::automation::callMethod(nachricht,
                QStringLiteral("OpenRecordSet"),
                {Variant(QStringLiteral("FallNrKK = ") + QString::number(fallKK)
                    + QStringLiteral(" AND NachrichtenTypVariante = ") + QString::number(glVariante))});
            bool gefragt = false;
            // In the transfer list marked messages are removed without a further question. In the
            // list of new cases the answer to one question counts for the whole run: with messages
            // in L, V and L, yes removes the first and third and marks the second.
            bool physisch = index == 1;
            while (!eof(nachricht)) {
                const qint32 nummer = zahl(feld(nachricht, "Nummer"));
                if (text(feld(nachricht, "NachrichtStatus")) == QLatin1String("L")) {
                    if (index == 0 && !gefragt) {
                        gefragt = true;
                        physisch = Meldung(QStringLiteral("Wollen Sie die Nachrichten wirklich physikalisch löschen?"),
                                       Knöpfe::JaNein | Knöpfe::ZweiterStandard | Knöpfe::Kritisch)
                            == Antwort::Ja;
                    }
                    if (physisch) {
                        // The deleted record leaves the set; the next one becomes the current one.
                        platform::automation::callMethod(nachricht, QStringLiteral("Delete"), {Variant(nummer)});
                        // Skips MoveNext on purpose: after a deletion a further step would pass
                        // over the next message.
                        continue;
                    }
                } else {
                    // The status is set through the message's number, not through the open record
                    // set, so the loop needs no Edit and Update.
                    D::NachrichtStatusSetzen(nummer, QStringLiteral("L"));
                }
                platform::automation::callMethod(nachricht, QStringLiteral("MoveNext"));
            }
            schließen(nachricht);
        }
    } catch (const AutomationError& fehler) {
        schließen(nachricht);
        FehlerMelden(QStringLiteral("Fall Zuweisen:cmdPatientLöschen_Click"), fehler);
    }
    // Reloads instead of removing a single row, and does so after an error too, since some
    // messages may already have been marked or removed by then.
    ObjektInitialisieren();
    ui->cmdPatientLöschen_0->setEnabled(false);
    ui->cmdPatientLöschen_1->setEnabled(false);
    QApplication::restoreOverrideCursor();
}

void frmDialog::cmbAuswahlVerlegung_Click()
{
    if (!gbBereit)
        return;
    const int i = ui->cmbAuswahlVerlegung->ListIndex();
    if (i > 0) {
        // An entry begins with the clinic's number, ended by a semicolon: "123456789; Klinik Nord"
        // gives "123456789". That text is compared with the clinic column, hence the trimming.
        AuswahlVerlegungFüllen(ui->cmbAuswahlVerlegung->List(i).section(QLatin1Char(';'), 0, 0).trimmed());
        ui->grdAuswahlVerlegung->setVisible(true);
        ui->grdVerlegungFälle->setVisible(false);
    } else {
        ui->grdAuswahlVerlegung->setVisible(false);
        ui->grdVerlegungFälle->setVisible(true);
    }
}

// Builds the filtered list from the rows already loaded, without asking the server. Changes to
// grdVerlegungFälle therefore show up here only when the list is filled again.
void frmDialog::AuswahlVerlegungFüllen(const QString& ik)
{
    if (!gbBereit)
        return;
    platform::ui::Grid* v = ui->grdVerlegungFälle;
    platform::ui::Grid* a = ui->grdAuswahlVerlegung;
    const int r = v->Row();
    const int c = v->Col();
    GridAufbauen(a, VerlegungsTitel(), 1);
    int ziel = 0;
    if (!v->TextMatrix(1, VNummer).isEmpty())
        for (int i = 1; i < v->Rows(); ++i) {
            if (v->TextMatrix(i, VIKKH) != ik)
                continue;
            ++ziel;
            // ziel counts the hits and the heading takes row 0, so the grid needs ziel + 1 rows.
            // The first hit uses the row created above; the second finds 2 rows and enlarges the
            // grid to 3.
            if (ziel >= a->Rows())
                a->setRows(ziel + 1);
            a->setRow(ziel);
            // Starts at column 0 so that the row number of the full list is copied too;
            // grdAuswahlVerlegung_Click finds its way back by it.
            for (int k = 0; k <= 12; ++k)
                GridZelleEintragen(a, k, v->TextMatrix(i, k));
        }
    a->setRow(1);
    v->setRow(r);
    v->setCol(c);
}

// Passes the choice on to the full list, which the other actions work with. Column 0 holds the row
// there: filtered row 2 with a 7 in column 0 selects row 7. The range check catches empty rows and
// numbers beyond the end of the list.
void frmDialog::grdAuswahlVerlegung_Click()
{
    if (!gbBereit)
        return;
    platform::ui::Grid* a = ui->grdAuswahlVerlegung;
    const int r = a->Row();
    const int c = a->Col();
    const qint32 nr = r >= 1 && r < a->Rows() ? zahl(Variant(a->TextMatrix(r, 0))) : 0;
    if (nr > 0 && nr < ui->grdVerlegungFälle->Rows() && !a->TextMatrix(r, VNummer).isEmpty()) {
        ui->grdVerlegungFälle->setRow(nr);
        grdVerlegungFälle_Click();
    }
    a->setRow(r);
    a->setCol(c);
}

// Uses the same test, index above 0, by which cmbAuswahlVerlegung_Click shows one list and hides
// the other; the two must be changed together.
platform::ui::Grid* frmDialog::sichtbareVerlegungsliste() const
{
    return ui->cmbAuswahlVerlegung->ListIndex() > 0 ? ui->grdAuswahlVerlegung : ui->grdVerlegungFälle;
}

// Choosing another search field starts afresh: the old text is dropped and the list goes back to
// its first row, from which the next search sets out.
void frmDialog::cmbFallSuche_Click()
{
    if (!gbBereit)
        return;
    ui->txtFallSuche->setText(QString());
    platform::ui::Grid* g = sichtbareVerlegungsliste();
    if (g->Rows() > 1) {
        g->setRow(1);
        g->setTopRow(1);
    }
}

void frmDialog::cmdFallSuche_Click()
{
    const QString gesucht = ui->txtFallSuche->Text().toUpper();
    if (gesucht.isEmpty())
        return;
    platform::ui::Grid* g = sichtbareVerlegungsliste();
    ui->cmbFallSuche->setEnabled(false);
    ui->cmdFallSuche->setEnabled(false);
    // In the order of the entries of cmbFallSuche. Birth date, clinic, case number and kind have
    // no entry, so the index is not the column: index 4 means VStrasse, column 6. Without a valid
    // index the search uses VAktenzeichen.
    static const int Spalten[] = {VAktenzeichen, VFallNrKK, VName, VVorname, VStrasse, VPLZ, VWohnort, VDiagnose};
    const int i = ui->cmbFallSuche->ListIndex();
    const int spalte = i >= 0 && i < 8 ? Spalten[i] : VAktenzeichen;
    // Compares the beginning of the cell, ignoring case: "mei" finds "Meier" but not "Obermeier".
    const auto passt = [&](int r) { return g->TextMatrix(r, spalte).left(gesucht.size()).toUpper() == gesucht; };
    int gefunden = 0;
    // Starts below the current row, so repeated searching steps from hit to hit. The second loop
    // begins again at the top: with hits in rows 2 and 5 and row 5 current, row 2 is next. A sole
    // hit is found again this way.
    for (int r = g->Row() + 1; r < g->Rows() && !gefunden; ++r)
        if (passt(r))
            gefunden = r;
    for (int r = 1; r < g->Rows() && !gefunden; ++r)
        if (passt(r))
            gefunden = r;
    if (gefunden) {
        g->setRow(gefunden);
        g->setCol(1);
        g->setSelStartRow(gefunden);
        g->setSelEndRow(gefunden);
        g->setSelStartCol(1);
        g->setSelEndCol(g->Cols() - 1);
        const int zeilen = g->Rows() - 1;
        // Scrolls the hit into view, reckoning with ten rows. Of 25 rows, a hit in 8 becomes the
        // top row, while one in 20 gives top row 15, so the end of the list is not passed. Up to
        // 10 rows the list stays at the top.
        g->setTopRow(zeilen <= 10 ? 1 : (gefunden > zeilen - 10 ? zeilen - 10 : gefunden));
    } else {
        Meldung(QStringLiteral("Es wurden keine passenden Daten gefunden"));
    }
    ui->cmbFallSuche->setEnabled(true);
    ui->cmdFallSuche->setEnabled(true);
}

// Goes from the insurer's reference to the case number and from there to the message number.
// Double clicks and both print buttons use it. Automation errors are reported here, so callers can
// restore their grid or cursor without a catch of their own.
void frmDialog::bewilligungÖffnen(const QString& fallNrKK, bool drucken)
{
    if (fallNrKK.isEmpty())
        return;
    try {
        const qint32 nummer = NachrichtZumFallLesen(FallKKNummerLesen(fallNrKK));
        // No approval was found for the case, so no dialog is opened.
        if (nummer <= 0)
            return;
        // For message 57 the parameter is " -P:-N57", and " -P:-N57 -D" when it is to be printed.
        // The leading spaces separate the switches and must be kept.
        QString parameter = QStringLiteral(" -P:-N") + QString::number(nummer);
        if (drucken)
            parameter += QStringLiteral(" -D");
        D::DialogAufrufen(QStringLiteral("MEDR01-11"), nummer, parameter);
        // The approval's dialog prints on its own; the note tells that its print was started.
        if (drucken)
            Meldung(QStringLiteral("Die Nachricht wurde ausgedruckt!"));
    } catch (const AutomationError& fehler) {
        FehlerMelden(QStringLiteral("Fall Zuweisen:MEDR01-11"), fehler);
    }
}

void frmDialog::grdFälle_DblClick()
{
    platform::ui::Grid* g = ui->grdFälle;
    const int r = g->Row();
    const int c = g->Col();
    if (r < 1 || r >= g->Rows())
        return;
    // Locked while the approval is being opened; the selection is then put back to the row that
    // was double-clicked.
    g->setEnabled(false);
    bewilligungÖffnen(g->TextMatrix(r, NKKintKZ), false);
    g->setRow(r);
    g->setCol(c);
    g->setEnabled(true);
}

void frmDialog::grdVerlegungFälle_DblClick()
{
    platform::ui::Grid* g = ui->grdVerlegungFälle;
    const int r = g->Row();
    if (!gbVerlegungAufgebaut || r < 1 || r >= g->Rows())
        return;
    bewilligungÖffnen(g->TextMatrix(r, VFallNrKK), false);
}

void frmDialog::cmdDrucken_Click(int index)
{
    if (!gbBereit)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Each tab prints the approval of the case chosen in its own list.
    platform::ui::Grid* g = index == 0 ? ui->grdFälle : ui->grdVerlegungFälle;
    // Without a chosen case nothing is printed, and the cursor is still restored below.
    const int r = g->Row();
    if (r >= 1 && r < g->Rows())
        bewilligungÖffnen(g->TextMatrix(r, index == 0 ? int(NKKintKZ) : int(VFallNrKK)), true);
    QApplication::restoreOverrideCursor();
}

} // namespace fallzuweisen
