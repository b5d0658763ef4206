// SPDX-License-Identifier: GPL-3.0-or-later
// The error-message page's processing: status and note of one row, of all rows or of the rows
// with one error text, and the uncritical rows (duplicates) marked in one step.
#include "dialogs/overviews/file_statistics/frm_dialog.h"
#include "dialogs/overviews/file_statistics/frm_dialog_p.h"
#include "dialogs/overviews/file_statistics/verfahrens_tabelle.h"
#include "framework/base/debug.h"
#include "framework/dialog/dialog_aufrufen.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/nachricht_status.h"
#include "framework/dialog/sql_literale.h"
#include "framework/messagelist/nachrichten_aktionen.h"
#include "framework/messagelist/nachrichten_zustand.h"
#include "platform/automation/class_registry.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/frame.h"
#include "platform/ui/grid.h"
#include "platform/ui/label.h"
#include "platform/ui/list_box.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/screen.h"
#include "platform/ui/text_box.h"

#include <QDateTime>

namespace dateistatistik
{

using namespace platform::ui;
using namespace intern;
namespace L = framework::messagelist::kalVORITesDialogNachrichten;

namespace
{

// Shows details for a clicked message row, stores a processing status for one or many rows, and
// feeds bound texts to the intake. Grid row i, element i of m_fehlZeilen and m_fehlTexte, and
// entry i - 1 of m_fehlNummern describe the same message, so these must change together. Storing a
// status goes through shared variables in the namespace L: hinweisNachrichtSetzen fills them for
// one message, and only then may BearbeitungsStatusÄndern be called. FehlZeileDetails fills the
// file list from which the opening and collecting methods take a file number.
const char* const Unkritisch[]
    = {"schon vorhanden", "doppelt", "mehrfach", "Logische Datei mehrf.", "wurde schon einmal eingelesen"};

/// Makes message `nr` the one the processing status frame works on: its status and note number
/// as stored; the fields read (status, note, system note) for the caller.
Variant hinweisNachrichtSetzen(qint32 nr)
{
    // These variables are shared state, so the message set last is the one the next status change
    // applies to. SystemHinweisNummer is not touched here; FehlZeileWählen sets it from the
    // returned fields.
    L::HinweisNachrichtNummer = nr;
    const Variant f = callMethod(D::ServerObjektErzeugen(QStringLiteral("Nachricht"), Variant(true)),
        QStringLiteral("FelderLesen"),
        {feldliste({"BearbeitungsStatus", "HinweisText", "SystemHinweis"}),
            Variant(QStringLiteral("WHERE Nummer = ") + D::SQLZahl(nr))});
    // Elements count from 1 in the order of the field list above: 1 is the status, 2 the note
    // number, 3 the system note. A reordered list needs these indexes, and the 3 in
    // FehlZeileWählen, changed too.
    L::HinweisBearbeitungsStatus = qint16(zahlVon(element(f, 1)));
    L::HinweisTextNummer = zahlVon(element(f, 2));
    return f;
}

} // namespace

const QString frmDialog::KeinFehlText = QStringLiteral("<kein FEHL Text>");

// Element 0 of the array is a placeholder, so the upper bound equals the number of messages:
// {null, a, b} has upper bound 2 and two rows. An unset value and an empty array both give 0,
// which callers use as their signal to do nothing.
qint32 frmDialog::FehlZeilenAnzahl() const
{
    if (!m_fehlZeilen.isArray())
        return 0;
    return std::max(0, m_fehlZeilen.asArray().upperBound());
}

// Cuts the part before the first " - " from column 7, so "A12 - Betrag - falsch" gives "Betrag -
// falsch". Without a separator the whole text is returned, trimmed.
QString frmDialog::FehlText(qint32 zeile) const
{
    const QString t = text(element(element(m_fehlZeilen, zeile), 7));
    const qsizetype trenner = t.indexOf(QStringLiteral(" - "));
    return (trenner >= 0 ? t.mid(trenner + 3) : t).trimmed();
}

// Takes the number from column 17 of the row and falls back to m_fehlNummern when that is not
// positive. The list counts from 0, so row 1 reads entry 0. A row outside both ranges gives 0,
// which callers treat as a message that cannot be stored.
qint32 frmDialog::FehlNummer(qint32 zeile) const
{
    if (zeile >= 1 && zeile <= FehlZeilenAnzahl())
        if (const qint32 n = zahlVon(element(element(m_fehlZeilen, zeile), 17)); n > 0)
            return n;
    return zeile >= 1 && zeile <= m_fehlNummern.size() ? m_fehlNummern[zeile - 1] : 0;
}

// With the first entry or no entry selected there is no filter and each row passes. Otherwise the
// chosen text may stand anywhere in column 7, regardless of case; the full column is compared, not
// the shortened FehlText.
bool frmDialog::FehlZeilePasst(qint32 zeile) const
{
    if (cmbFEHLBearbeitungsstatus->ListIndex() <= 0)
        return true;
    return text(element(element(m_fehlZeilen, zeile), 7))
        .toUpper()
        .contains(cmbFEHLBearbeitungsstatus->Text().trimmed().toUpper());
}

bool frmDialog::FehlZeileUnkritisch(qint32 zeile) const
{
    const QString t = text(element(element(m_fehlZeilen, zeile), 7));
    // One hit anywhere in the text is enough, so "doppelte Rechnung" matches "doppelt". Unlike in
    // FehlZeilePasst, upper and lower case matter here.
    for (const char* u : Unkritisch)
        if (t.contains(QString::fromUtf8(u)))
            return true;
    return false;
}

// Needs grdNachrichten to exist, because its click is connected here, and mbKrankenkasse to be
// set, because the caption over the file list is chosen once during construction.
void frmDialog::bearbeitungAufbauen(QWidget* eltern)
{
    frmBearbeitungsStatus = neu<Frame>(eltern, QStringLiteral("frmBearbeitungsStatus"), 10, 390, 700, 134);
    frmBearbeitungsStatus->setCaption(QStringLiteral("BearbeitungsStatus"));
    cmbBearbeitungsStatus
        = neu<ComboBox>(frmBearbeitungsStatus, QStringLiteral("cmbBearbeitungsStatus"), 10, 20, 260, 22);
    for (const char* e : {"0; nicht bearbeitet", "1; zur Wiedervorlage", "2; Nachricht bearbeitet"})
        cmbBearbeitungsStatus->AddItem(QString::fromUtf8(e));
    cmbBearbeitungsStatus->setListIndex(0);
    txtBearbeitungsStatus
        = neu<TextBox>(frmBearbeitungsStatus, QStringLiteral("txtBearbeitungsStatus"), 10, 48, 420, 22);
    txtBearbeitungsStatus->setMultiLine(true);
    connect(txtBearbeitungsStatus, &TextBox::GotFocus, this, [this] { NotizFeldGröße(true); });
    // Leaving the note field takes the same path as the "-" button: index 2 only shrinks the field
    // and stores nothing.
    connect(txtBearbeitungsStatus, &TextBox::LostFocus, this, [this] { FehlBearbeitungsStatus(2); });
    const char* knöpfe[] = {"&Speichern", "&Löschen", "-"};
    for (int i = 0; i < 3; ++i) {
        // Buttons 0 and 1 stand side by side at x = 440 and 524; button 2 is a narrow one at x =
        // 440 in the line below. The loop index is also the command handed to
        // FehlBearbeitungsStatus, so the order of the captions must not change.
        cmdBearbeitungsStatus[size_t(i)] = neu<CommandButton>(frmBearbeitungsStatus,
            QStringLiteral("cmdBearbeitungsStatus_%1").arg(i),
            440 + 84 * (i == 2 ? 0 : i),
            i == 2 ? 48 : 18,
            i == 2 ? 30 : 80,
            26);
        cmdBearbeitungsStatus[size_t(i)]->setCaption(QString::fromUtf8(knöpfe[i]));
        connect(
            cmdBearbeitungsStatus[size_t(i)], &CommandButton::Click, this, [this, i] { FehlBearbeitungsStatus(i); });
    }
    cmdBearbeitungsStatus[2]->hide();
    txtAlleNachrichtenErmitteln = neu<TextBox>(eltern, QStringLiteral("txtAlleNachrichtenErmitteln"), 450, 40, 500, 22);
    txtAlleNachrichtenErmitteln->setLocked(true);
    txtAlleNachrichtenErmitteln->hide();
    cmdAlleFehleNachrichtenSpeichern = neu<CommandButton>(
        frmBearbeitungsStatus, QStringLiteral("cmdAlleFehleNachrichtenSpeichern"), 536, 98, 156, 26);
    cmdAlleFehleNachrichtenSpeichern->setCaption(QStringLiteral("&Alle speichern"));
    connect(cmdAlleFehleNachrichtenSpeichern, &CommandButton::Click, this, [this] { AlleFehlnachrichtenSpeichern(); });
    // Wide enough for an error text with its invoice, amount and patient.
    cmbFEHLBearbeitungsstatus
        = neu<ComboBox>(frmBearbeitungsStatus, QStringLiteral("cmbFEHLBearbeitungsstatus"), 10, 100, 520, 22);
    // This entry has to stay first: FehlZeilePasst, FehlBearbeitungsStatus and the caption handler
    // below all read a list index above 0 as "an error text is chosen".
    cmbFEHLBearbeitungsstatus->AddItem(KeinFehlText);
    cmbFEHLBearbeitungsstatus->setListIndex(0);
    connect(cmbFEHLBearbeitungsstatus, &ComboBox::Click, this, [this] {
        cmdAlleFehleNachrichtenSpeichern->setCaption(cmbFEHLBearbeitungsstatus->ListIndex() > 0
                ? QStringLiteral("Falls Text speichern")
                : QStringLiteral("&Alle speichern"));
    });
    cmdNurKritischeFEHL = neu<CommandButton>(eltern, QStringLiteral("cmdNurKritischeFEHL"), 800, 394, 120, 28);
    cmdNurKritischeFEHL->setCaption(QStringLiteral("Nur kritische FEHL"));
    connect(cmdNurKritischeFEHL, &CommandButton::Click, this, [this] { NurKritischeFehlnachrichten(); });
    // The details are filled for any valid row, whereas FehlZeileWählen hides the status frame
    // when the row has no message number.
    connect(grdNachrichten, &Grid::Click, this, [this] {
        FehlZeileDetails(grdNachrichten->Row());
        FehlZeileWählen(grdNachrichten->Row());
    });
    txtFehlertext = neu<TextBox>(eltern, QStringLiteral("txtFehlertext"), 800, 430, 344, 40);
    txtFehlertext->setMultiLine(true);
    txtFehlertext->setLocked(true);
    lblDateiKK = beschriftung(eltern,
        mbKrankenkasse ? QStringLiteral("gefundene Dateien Krankenhaus")
                       : QStringLiteral("gefundene Dateien Krankenkasse"),
        720,
        474,
        344);
    lstDateiKK = neu<ListBox>(eltern, QStringLiteral("lstDateiKK"), 800, 492, 344, 34);
    auto* nachrichtÖffnen = neu<CommandButton>(eltern, QStringLiteral("cmdNachrichtÖffnen"), 926, 394, 130, 28);
    nachrichtÖffnen->setCaption(QStringLiteral("&Nachrichten öffnen"));
    connect(nachrichtÖffnen, &CommandButton::Click, this, [this] { FehlerhafteNachrichtÖffnen(); });
    auto* dateiÖffnen = neu<CommandButton>(eltern, QStringLiteral("cmdDateikkÖffnen"), 1060, 394, 84, 28);
    dateiÖffnen->setCaption(QStringLiteral("&Datei öffnen"));
    connect(dateiÖffnen, &CommandButton::Click, this, [this] {
        if (lstDateiKK->ListIndex() < 0) {
            Meldung(QStringLiteral("Es wurde keine Datei gefunden!"));
            return;
        }
        // The entry begins with the file number followed by "; ", as FehlZeileDetails writes it.
        // From "47; ABC; ..." the parameter becomes " -P:47".
        D::DialogAufrufen(mbKrankenkasse ? QStringLiteral("DateiKH") : QStringLiteral("DateiKK"),
            1,
            QStringLiteral(" -P:") + lstDateiKK->List(lstDateiKK->ListIndex()).section(QStringLiteral("; "), 0, 0));
    });
}

// Returns ik itself when a partner entry exists for it, otherwise the IK of the group's partner
// followed by the rest of partnerSpalte from position 9. For "123456789; Text" that rest is ";
// Text"; FehlZeileDetails cuts it off again with left(9). Without a group the result is empty.
QString frmDialog::PartnerOderGruppe(const QString& ik, const QString& partnerSpalte) const
{
    const auto feld = [](const QString& klasse, const char* name, const QString& bedingung) {
        try {
            return callMethod(D::ServerObjektErzeugen(klasse, Variant(true)),
                QStringLiteral("FeldLesen"),
                {Variant(QString::fromUtf8(name)), Variant(bedingung)});
        } catch (const platform::automation::AutomationError& fehler) {
            // A failed read is reported and yields an empty value, so one lookup that throws does
            // not break off the display of the row.
            framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Feld lesen"));
            return Variant();
        }
    };
    if (zahlVon(feld(QStringLiteral("KommunikationsPartner"), "Nummer", QStringLiteral("WHERE IK = ") + D::SQLText(ik)))
        != 0)
        return ik;
    // An insurer without a partner entry of its own exchanges through its group's partner.
    const QString art
        = text(feld(QStringLiteral("Krankenkasse"), "KostenträgerArt", QStringLiteral("WHERE IK = ") + D::SQLText(ik)));
    // The column holding the group depends on the kind of insurer: "PK" reads
    // KrankenkassengruppePKV, other kinds read Krankenkassengruppe.
    const qint32 gruppe = zahlVon(feld(QStringLiteral("Krankenkasse"),
        art == QLatin1String("PK") ? "KrankenkassengruppePKV" : "Krankenkassengruppe",
        QStringLiteral("WHERE IK = ") + D::SQLText(ik)));
    if (gruppe == 0)
        return {};
    return text(feld(
               QStringLiteral("KommunikationsPartner"), "IK", QStringLiteral("WHERE Nummer = ") + D::SQLZahl(gruppe)))
        + partnerSpalte.mid(9);
}

// Enlarged, the note field reaches from the top of the status box to the bottom of the error-text
// box. QRect::bottom() is top + height - 1, hence the + 1: boxes at 20 and 100, each 22 high, give
// 121 - 20 + 1 = 102. The small size is derived from the status box as well, so moving that box
// moves the field.
void frmDialog::NotizFeldGröße(bool groß)
{
    const QRect status = cmbBearbeitungsStatus->geometry();
    const QRect text = cmbFEHLBearbeitungsstatus->geometry();
    if (groß)
        txtBearbeitungsStatus->setGeometry(
            txtBearbeitungsStatus->x(), status.top(), txtBearbeitungsStatus->width(), text.bottom() - status.top() + 1);
    else
        txtBearbeitungsStatus->setGeometry(txtBearbeitungsStatus->x(),
            status.top() + status.height() + platform::ui::twipsToPixelsY(30),
            txtBearbeitungsStatus->width(),
            status.height());
    // The enlarged field lies over both combo boxes and has to be in front of them. The "-" button
    // appears only in this state, as the means to shrink it again.
    txtBearbeitungsStatus->raise();
    cmdBearbeitungsStatus[2]->setVisible(groß);
}

// Returns the bound message numbers of a file in their order, with server element 1 at list index
// 0; callers therefore read position k as k - 1. An answer that is not an array gives an empty
// list. Errors of the server call are left to the caller, and both callers catch them.
QList<qint32> frmDialog::DateiBindungen(qint32 datei)
{
    using platform::automation::Args;
    Args a;
    a.name(QStringLiteral("Nummer"), Variant(int(datei)));
    // The server fills this argument by reference, and the result is fetched with named.back(). It
    // must remain the last named argument.
    a.name(QStringLiteral("Bindungen"), Variant(), true);
    platform::automation::invoke(D::ServerObjektErzeugen(QStringLiteral("DateiKomPartner")),
        QStringLiteral("DateiKommunikationsPartnerLesen"),
        platform::automation::InvokeKind::Method,
        a);
    QList<qint32> nummern;
    const Variant bindungen = a.named.back().value;
    if (bindungen.isArray())
        for (qint32 i = std::max(1, bindungen.asArray().lowerBound()); i <= bindungen.asArray().upperBound(); ++i)
            nummern << zahlVon(bindungen.asArray().at(i));
    return nummern;
}

// Builds a list such as "(12, 15)" from the messages the rows refer to, shows it in the text box
// and returns it. Each usable row is run through FehlZeileDetails, so afterwards the error text
// and file list belong to the last row examined, not necessarily to the selected one.
QString frmDialog::NachrichtenAusFehlnachrichten()
{
    QString liste = QStringLiteral("(");
    for (int zeile = 1; zeile < grdNachrichten->Rows() && zeile <= FehlZeilenAnzahl(); ++zeile) {
        const QString position = grdNachrichten->TextMatrix(zeile, 5).trimmed();
        if (position.isEmpty())
            continue;
        FehlZeileDetails(zeile);
        if (lstDateiKK->ListCount() == 0)
            continue;
        // Only the first file found for the row is used. Rows without a position, a file or a
        // readable file number contribute nothing.
        const qint32 datei = lstDateiKK->List(0).section(QStringLiteral("; "), 0, 0).toInt();
        if (datei == 0)
            continue;
        try {
            const QList<qint32> bindungen = DateiBindungen(datei);
            const qint32 k = position.toInt();
            // The position in column 5 counts from 1. One beyond the bindings of the file is
            // passed over, since the index k - 1 would lie outside the list.
            if (k > 0 && k <= bindungen.size())
                liste += QString::number(bindungen[k - 1]) + QStringLiteral(", ");
        } catch (const platform::automation::AutomationError& fehler) {
            framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Dateibindungen lesen"));
        }
    }
    // Removes the last ", " before closing the bracket: "(12, 15, " has 9 characters, the first 7
    // are kept and ")" is added.
    if (liste.size() > 2)
        liste = liste.left(liste.size() - 2) + QLatin1Char(')');
    txtAlleNachrichtenErmitteln->setText(liste);
    txtAlleNachrichtenErmitteln->show();
    return liste;
}

// Fills the error text and the list of files for one row. Both are cleared first, so a row outside
// the list leaves them empty instead of showing the previous row's data.
void frmDialog::FehlZeileDetails(qint32 zeile)
{
    txtFehlertext->setText(QString());
    lstDateiKK->Clear();
    if (zeile < 1 || zeile > FehlZeilenAnzahl() || !m_fehlTexte.isArray())
        return;
    const int r0 = grdNachrichten->Row();
    const Variant t = element(m_fehlTexte, zeile);
    QString inhalt;
    if (t.isArray()) {
        for (qint32 i = std::max(1, t.asArray().lowerBound()); i <= t.asArray().upperBound(); ++i)
            inhalt += text(t.asArray().at(i)) + CRLF;
    } else if (!text(t).isEmpty())
        inhalt = text(t) + CRLF;
    const int letzte = grdNachrichten->Cols() - 2;
    // The last column but one holds the origin. With chkKHKK on and origin "KH" the search for
    // files changes sides: other IK columns are compared, and the arrow in the list entry is
    // turned round.
    const bool gesendet = chkKHKK->Value() == 1 && grdNachrichten->TextMatrix(zeile, letzte) == QLatin1String("KH");
    const QString position = grdNachrichten->TextMatrix(zeile, 5).trimmed();
    if (!position.isEmpty())
        inhalt += QStringLiteral("Nachricht Nummer ") + position + QStringLiteral(" ist fehlerhaft!") + CRLF;
    txtFehlertext->setText(inhalt);
    // The files the error message is about; every value enters the condition as a literal.
    const QString partnerSpalte = grdNachrichten->TextMatrix(zeile, 1);
    QString p;
    // Column 1 comes in two forms. With "; " the part before it is the IK and may be replaced by
    // the group's partner; otherwise the first nine characters are taken directly. A shorter text
    // without a separator leaves p empty.
    if (partnerSpalte.contains(QLatin1String("; "))) {
        p = partnerSpalte.section(QStringLiteral("; "), 0, 0);
        p = PartnerOderGruppe(p, partnerSpalte);
    } else if (partnerSpalte.size() > 8)
        p = partnerSpalte.left(9);
    p = p.left(9);
    QString b;
    if (!txtSuchVorgabeFEHL->Text().trimmed().isEmpty()) {
        // A preset may name error messages of both procedures: the files of both are looked at.
        QStringList typen;
        // The index serves both lists, so the loop stops at the shorter one. Entries whose
        // verfahren is 0 are left out of the condition.
        for (qsizetype i = 0; i < mvGesetzesvorlagen.size() && i < VerfahrensTabelle().size(); ++i) {
            const QString name = QString::fromUtf8(VerfahrensTabelle().at(i).name);
            if ((name == QStringLiteral("§301 Abs 1 SGB V") || name == QLatin1String("PKV 301"))
                && mvGesetzesvorlagen[i].verfahren != 0)
                typen << D::SQLZahl(mvGesetzesvorlagen[i].typExtern);
        }
        b = typen.size() == 2
            ? QStringLiteral("WHERE VersandeinheitsTyp IN (") + typen.join(QStringLiteral(", ")) + QLatin1Char(')')
            : typen.size() == 1 ? QStringLiteral("WHERE VersandeinheitsTyp = ") + typen.first()
                                : QString();
    }
    // Without a preset, or when the preset found no usable procedure, the search uses the type of
    // the current procedure. The condition thus begins with WHERE in each case, and the parts
    // below can simply add AND.
    if (b.isEmpty())
        b = QStringLiteral("WHERE VersandeinheitsTyp = ") + D::SQLZahl(Verfahrenseintrag().typExtern);
    const QString pl = D::SQLText(p);
    // For gesendet the partner may appear in any of four IK columns of a file with direction 'E';
    // otherwise it has to be one of the two recipients. The brackets keep the OR parts together
    // against the AND conditions that follow.
    b += gesendet ? QStringLiteral(" AND Richtung = 'E' AND (EigentümerIK = ") + pl
            + QStringLiteral(" OR AbsenderIK = ") + pl + QStringLiteral(" OR EmpfängerIK = ") + pl
            + QStringLiteral(" OR PhysikalischerEmpfängerIK = ") + pl + QLatin1Char(')')
                  : QStringLiteral(" AND (EmpfängerIK = ") + pl + QStringLiteral(" OR PhysikalischerEmpfängerIK = ")
            + pl + QLatin1Char(')');
    const QString name = grdNachrichten->TextMatrix(zeile, 2).trimmed();
    // A reference number takes precedence over the file name; the name narrows the search only
    // when column 6 is empty.
    if (const QString ref = grdNachrichten->TextMatrix(zeile, 6).trimmed(); !ref.isEmpty())
        b += QStringLiteral(" AND DateiReferenzNr = ") + D::SQLZahl(ref.toLongLong());
    else if (!name.isEmpty())
        b += QStringLiteral(" AND Name = ") + D::SQLText(name);
    if (const QString sieben = grdNachrichten->TextMatrix(zeile, 7).trimmed(); !sieben.isEmpty()) {
        const QString a = D::SQLText(sieben.left(9));
        b += gesendet
            ? QStringLiteral(" AND (Name = ") + D::SQLText(name) + QStringLiteral(" OR EmpfängerIK = ") + a
                + QStringLiteral(" OR PhysikalischerEmpfängerIK = ") + a + QStringLiteral(" OR EigentümerIK = ") + a
                + QStringLiteral(" OR AbsenderIK = ") + a + QLatin1Char(')')
            : QStringLiteral(" AND (EigentümerIK = ") + a + QStringLiteral(" OR AbsenderIK = ") + a + QLatin1Char(')');
    }
    try {
        for (const Variant& z : datensätze(QStringLiteral("DateiKomPartner"), feldliste({"Nummer", "Name"}), b, true))
            lstDateiKK->AddItem(QString::number(zahlVon(element(z, 1))) + QStringLiteral("; ") + text(element(z, 2))
                + QStringLiteral("; ") + grdNachrichten->TextMatrix(zeile, 7).left(9)
                + (gesendet ? QStringLiteral(" <--- ") : QStringLiteral(" ---> ")) + p);
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Dateien Krankenkasse lesen"));
    }
    // The first file is preselected, so a file or message can be opened without a further click in
    // the list.
    if (lstDateiKK->ListCount() > 0)
        lstDateiKK->setListIndex(0);
    grdNachrichten->setRow(r0);
}

// Goes from the position in column 5 through the bindings of the selected file to the message and
// opens its dialog. An empty position or no selected file gives 0 and skips the search. A position
// beyond the bindings and a server error also end at the closing notice.
void frmDialog::FehlerhafteNachrichtÖffnen()
{
    const qint32 zeile = grdNachrichten->Row();
    const qint32 k = grdNachrichten->TextMatrix(zeile, 5).trimmed().toInt();
    const qint32 datei = lstDateiKK->ListIndex() >= 0
        ? lstDateiKK->List(lstDateiKK->ListIndex()).section(QStringLiteral("; "), 0, 0).toInt()
        : 0;
    if (k > 0 && datei > 0) {
        try {
            const QList<qint32> bindungen = DateiBindungen(datei);
            if (k <= bindungen.size()) {
                const qint32 m = bindungen[k - 1];
                Variant v = callMethod(D::ServerObjektErzeugen(QStringLiteral("Nachricht"), Variant(true)),
                    QStringLiteral("FeldLesen"),
                    {Variant(QStringLiteral("NachrichtenTypVariante")),
                        Variant(QStringLiteral("WHERE Nummer = ") + D::SQLZahl(m))});
                QString variante = text(v);
                // The stored variant may be a number or already a name. toInt() serves only to
                // tell them apart: when the text is numeric, the name is fetched through
                // NachrichtenTypVarianteHolen, since DialogAufrufen is given it as the dialog to
                // open.
                if (bool zahl = false; variante.toInt(&zahl), zahl)
                    variante = text(element(T::NachrichtenTypVarianteHolen(v), 1));
                if (m > 0) {
                    D::DialogAufrufen(variante, 1, QStringLiteral("-P:-N") + QString::number(m));
                    return;
                }
            }
        } catch (const platform::automation::AutomationError& fehler) {
            framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Nachricht suchen"));
        }
    }
    Meldung(QStringLiteral("Es wurde keine Nachricht gefunden!"));
}

// Makes the row's message the current one and shows its stored status. A row without a message
// number hides the frame, so no status can be entered for it there.
void frmDialog::FehlZeileWählen(qint32 zeile)
{
    const qint32 nr = FehlNummer(zeile);
    if (nr <= 0) {
        frmBearbeitungsStatus->hide();
        return;
    }
    const Variant f = hinweisNachrichtSetzen(nr);
    L::SystemHinweisNummer = zahlVon(element(f, 3));
    // The shared message state has already been set at this point; the right decides only whether
    // the frame is shown and filled.
    if (wahrVon(D::SitzungsEigenschaft(QStringLiteral("BerechtigungNachrichtÄndern")))) {
        frmBearbeitungsStatus->show();
        L::BearbeitungsStatusAnzeigen();
    }
}

// Carries out the three buttons for the selected row: 0 saves, 1 deletes, 2 just shrinks the note
// field. Index 2 returns before anything is read or stored, which is why losing the focus may call
// it at any time.
void frmDialog::FehlBearbeitungsStatus(int index)
{
    if (index == 2) {
        NotizFeldGröße(false);
        return;
    }
    if (FehlZeilenAnzahl() == 0)
        return;
    const qint32 r = grdNachrichten->Row();
    const bool recht = wahrVon(D::SitzungsEigenschaft(QStringLiteral("BerechtigungNachrichtÄndern")));
    const bool passt = (recht && cmbFEHLBearbeitungsstatus->ListIndex() <= 0)
        || (cmbFEHLBearbeitungsstatus->ListIndex() > 0 && FehlZeilePasst(r));
    if (!passt || FehlNummer(r) <= 0)
        return;
    // The status and note the user chose are kept while the row becomes the current message.
    const int status = cmbBearbeitungsStatus->ListIndex();
    const QString notiz = txtBearbeitungsStatus->Text();
    hinweisNachrichtSetzen(FehlNummer(r));
    cmbBearbeitungsStatus->setListIndex(status);
    txtBearbeitungsStatus->setText(notiz);
    L::BearbeitungsStatusÄndern(qint16(index), nullptr, nullptr);
    frmBearbeitungsStatus->show();
    // After saving, a confirmation names the row. After any other change the row is selected anew,
    // so the frame shows what is stored now instead of the input put back above.
    if (index == 0)
        Meldung(QStringLiteral("Der Status für die ") + QString::number(r)
            + QStringLiteral(". Nachricht wurde gespeichert."));
    else
        FehlZeileWählen(r);
    FehlSeiteAnzeigen(grdNachrichten->TopRow());
}

// Stores the same status and note for each row the predicate accepts and returns how many were
// stored. The predicate receives row numbers from 1; accepted rows without a message number are
// passed over and not counted. The caller sets the range of the progress bar beforehand.
int frmDialog::FehlZeilenSpeichern(const std::function<bool(qint32)>& auswahl)
{
    // Status and note are read once before the loop and put back for each row, so one message's
    // data cannot carry over to the next.
    const int status = cmbBearbeitungsStatus->ListIndex();
    const QString notiz = txtBearbeitungsStatus->Text();
    int zähl = 0;
    for (qint32 i = 1; i <= FehlZeilenAnzahl(); ++i) {
        prgFortschritt->setValue(std::min(i, prgFortschritt->maximum()));
        if (!auswahl(i) || FehlNummer(i) <= 0)
            continue;
        hinweisNachrichtSetzen(FehlNummer(i));
        cmbBearbeitungsStatus->setListIndex(status);
        txtBearbeitungsStatus->setText(notiz);
        L::BearbeitungsStatusÄndern(0, nullptr, nullptr);
        frmBearbeitungsStatus->show();
        ++zähl;
    }
    prgFortschritt->setValue(prgFortschritt->maximum());
    return zähl;
}

int frmDialog::AlleFehlnachrichtenSpeichern()
{
    if (FehlZeilenAnzahl() == 0)
        return 0;
    prgFortschritt->setMin(1);
    // The maximum lies two above the row count: with 5 rows the loop moves the bar to 5 of 7, and
    // the step to 7 comes when FehlZeilenSpeichern has finished.
    prgFortschritt->setMax(FehlZeilenAnzahl() + 2);
    const int n = FehlZeilenSpeichern([this](qint32 i) { return FehlZeilePasst(i); });
    Meldung(QStringLiteral("Für alle Nachrichten wurde der Status gespeichert."));
    FehlSeiteAnzeigen(grdNachrichten->TopRow());
    return n;
}

// Stores the chosen status for the uncritical rows and then takes them out of the list. Storing
// has to come first, because their numbers are gone from the lists afterwards. With 5 rows and 2
// duplicates that have numbers, 2 is returned and 3 rows remain, numbered 1 to 3. The messages
// themselves are not deleted here.
int frmDialog::NurKritischeFehlnachrichten()
{
    if (FehlZeilenAnzahl() == 0)
        return 0;
    prgFortschritt->setMin(1);
    prgFortschritt->setMax(FehlZeilenAnzahl() + 2);
    const int n = FehlZeilenSpeichern([this](qint32 i) { return FehlZeileUnkritisch(i); });
    // Both arrays start with a placeholder at index 0, so the first remaining message lands at
    // index 1 and FehlZeilenAnzahl still gives the right count.
    std::vector<Variant> zeilen {Variant::null()}, texte {Variant::null()};
    QList<qint32> nummern;
    for (qint32 i = 1; i <= FehlZeilenAnzahl(); ++i)
        if (!FehlZeileUnkritisch(i)) {
            zeilen.push_back(element(m_fehlZeilen, i));
            texte.push_back(element(m_fehlTexte, i));
            // FehlNummer reads m_fehlZeilen and m_fehlNummern, so the numbers are collected while
            // both still hold the old rows; the members are replaced only after the loop.
            nummern << FehlNummer(i);
        }
    m_fehlZeilen = Variant(SafeArray::of(std::move(zeilen)));
    m_fehlTexte = Variant(SafeArray::of(std::move(texte)));
    m_fehlNummern = nummern;
    const int rows = int(nummern.size()) + 1;
    // At least two rows are kept at first, so row 1 exists when its cells are cleared for an empty
    // result. Further down the grid is then reduced to the heading row alone.
    grdNachrichten->setRows(std::max(rows, 2));
    if (nummern.isEmpty())
        for (int c = 0; c < grdNachrichten->Cols(); ++c)
            grdNachrichten->setTextMatrix(1, c, QString());
    for (qint32 j = 1; j < rows; ++j) {
        const Variant z = element(m_fehlZeilen, j);
        // Column 0 gets the new running number, while the other columns take the element with the
        // same index. Afterwards grid row and array index agree again, which clicks on the grid
        // rely on.
        grdNachrichten->setTextMatrix(j, 0, QString::number(j));
        for (int c = 1; c < grdNachrichten->Cols(); ++c)
            grdNachrichten->setTextMatrix(j, c, text(element(z, c)));
    }
    if (nummern.isEmpty())
        grdNachrichten->setRows(1);
    // The marks follow the shortened list; left as they were they would tell of removed rows.
    FehlSeiteAnzeigen(1);
    return n;
}

// Passes the texts bound to the messages to the intake, for all rows or just the selected one, and
// returns the report that is also displayed. An empty list gives an empty string and no display.
// Rows that cannot be used get a line with the reason, and the run goes on with the next.
QString frmDialog::GebundeneTexteEinlesen(bool alle)
{
    if (FehlZeilenAnzahl() == 0)
        return {};
    using platform::automation::Args;
    using platform::automation::InvokeKind;
    auto& klassen = platform::automation::ClassRegistry::instance();
    const ObjectRef einlesen = klassen.createObject(QStringLiteral("kalVoriTesServer.Einlesen"));
    try {
        callMethod(einlesen,
            QStringLiteral("OpenObject"),
            {platform::automation::getProperty(D::Sitzung, QStringLiteral("sessionid"))});
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Einlesen öffnen"));
    }
    const ObjectRef nachricht = D::ServerObjektErzeugen(QStringLiteral("Nachricht"));
    const qint32 von = alle ? 1 : grdNachrichten->Row();
    const qint32 bis = alle ? grdNachrichten->Rows() - 1 : grdNachrichten->Row();
    int anzahl = 0;
    QString teile;
    // Starting at 1 at the lowest keeps the heading row out, even when it is the current row of a
    // single run.
    for (qint32 i = std::max(1, von); i <= bis && i <= FehlZeilenAnzahl(); ++i) {
        const qint32 nr = FehlNummer(i);
        if (nr <= 0) {
            teile += QStringLiteral("Nr. ") + QString::number(i) + CRLF + QStringLiteral(" - keine Nummer");
            continue;
        }
        if (text(element(element(m_fehlZeilen, i), 11)) != QLatin1String("KH")) {
            teile += QStringLiteral("Nr.") + QString::number(i) + QStringLiteral(" - Herkunft nicht 'KH'") + CRLF;
            continue;
        }
        Args lesen;
        lesen.name(QStringLiteral("Nummer"), Variant(int(nr)));
        // Filled by the server and read back through named.back(), so it has to stay the last
        // named argument.
        lesen.name(QStringLiteral("GebundenAn"), Variant(), true);
        platform::automation::invoke(nachricht, QStringLiteral("NachrichtLesen"), InvokeKind::Method, lesen);
        const Variant an = lesen.named.back().value;
        QString inhalt, empfänger, verfahren;
        if (an.isArray())
            for (qint32 b = std::max(1, an.asArray().lowerBound()); b <= an.asArray().upperBound(); ++b) {
                // Each binding is a pair of type and object number. The loop gathers text,
                // recipient and procedure from different bindings, so their order does not matter;
                // the call to the intake waits until all have been seen.
                const qint32 typ = zahlVon(element(an.asArray().at(b), 1));
                const qint32 objekt = zahlVon(element(an.asArray().at(b), 2));
                if (typ == 85) {
                    const Variant zeilen = D::LangtextLesen(Variant(int(objekt)));
                    QStringList l;
                    if (zeilen.isArray())
                        for (qint32 z = std::max(1, zeilen.asArray().lowerBound()); z <= zeilen.asArray().upperBound();
                             ++z)
                            l << text(zeilen.asArray().at(z));
                    else
                        l << text(zeilen);
                    // The lines of the long text are joined with CRLF. The assignment replaces
                    // earlier content, so with several bindings of type 85 the last one is used.
                    inhalt = l.join(CRLF);
                } else if (typ == 8) {
                    const Variant f
                        = callMethod(D::ServerObjektErzeugen(QStringLiteral("DateiKomPartner"), Variant(true)),
                            QStringLiteral("FelderLesen"),
                            {feldliste({"EmpfängerIK", "VerfahrenNr"}),
                                Variant(QStringLiteral("WHERE Nummer = ") + D::SQLZahl(objekt))});
                    empfänger = text(element(f, 1));
                    verfahren = text(callMethod(D::ServerObjektErzeugen(QStringLiteral("Verfahren"), Variant(true)),
                        QStringLiteral("FeldLesen"),
                        {Variant(QStringLiteral("Name")),
                            Variant(QStringLiteral("WHERE Nummer = ") + D::SQLZahl(zahlVon(element(f, 2))))}));
                }
            }
        // A text of nothing but spaces or line breaks counts as missing and is not sent to the
        // intake.
        if (inhalt.trimmed().isEmpty()) {
            teile += QStringLiteral("Nr.") + QString::number(i) + QStringLiteral(" - kein gebundener Text") + CRLF;
            continue;
        }
        Args a {Variant(verfahren),
            Variant(empfänger),
            Variant(chkTestNachrichten->Value() == 1),
            Variant(true),
            Variant(inhalt),
            Variant(0)};
        // The arguments are positional and count from 0, so 5 marks the final 0 as the one passed
        // by reference. Inserting an argument before it means changing this index.
        a.markByRef(5);
        // The intake checks every text; one it refuses is reported and the others go on.
        try {
            platform::automation::invoke(einlesen, QStringLiteral("Einlesen"), InvokeKind::Method, a);
        } catch (const platform::automation::AutomationError& e) {
            teile += QStringLiteral("Nr.") + QString::number(i) + QStringLiteral(" - nicht eingelesen: ")
                + e.description() + CRLF;
            continue;
        }
        // Reached only when the intake call did not throw, so the total covers just the accepted
        // texts.
        ++anzahl;
        teile += QStringLiteral("Nr.") + QString::number(i) + QStringLiteral(" - erfolgereich eingelsen") + CRLF;
    }
    // " von " and the row count appear only in a run over all rows, for example "Eingelesen wurden
    // 3 von 5 gebundene Texte um ...". The lines for the single rows follow after a blank line.
    const QString ergebnis = QStringLiteral("Eingelesen wurden ") + QString::number(anzahl)
        + (alle ? QStringLiteral(" von ") + QString::number(FehlZeilenAnzahl()) : QString())
        + QStringLiteral(" gebundene Texte um ")
        + QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")) + CRLF + CRLF + teile;
    framework::base::kalVORITesDebug::WertAnzeigen(Variant(ergebnis));
    return ergebnis;
}

} // namespace dateistatistik
