// SPDX-License-Identifier: GPL-3.0-or-later
// Pages 2 to 5: the messages not cut off yet, the message quota per partner, the received
// error messages and the server's files directory.
#include "dialogs/overviews/file_statistics/frm_dialog.h"
#include "dialogs/overviews/file_statistics/frm_dialog_p.h"
#include "dialogs/overviews/file_statistics/start_schalter.h"
#include "dialogs/overviews/file_statistics/verfahrens_tabelle.h"
#include "framework/dialog/dialog_aufrufen.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/messagelist/nachrichten_liste.h"
#include "platform/os/shell_open.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/frame.h"
#include "platform/ui/grid.h"
#include "platform/ui/label.h"
#include "platform/ui/list_box.h"
#include "platform/ui/option_button.h"
#include "platform/ui/rich_text_box.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/shape.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/tab_control.h"
#include "platform/ui/text_box.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QRegularExpression>

#include <cmath>

namespace dateistatistik
{

using namespace platform::ui;
using namespace intern;
namespace L = framework::messagelist::kalVORITesDialogNachrichten;

namespace
{

/// Which extra table links a message to its insurer group or client, by procedure.
struct Zusatz
{
    // Compared with the whole name of the chosen procedure, so it must be spelled exactly like it,
    // the § sign included.
    const char* verfahren;
    // Goes into the SQL text as it stands, both as the table and as the qualifier of its columns.
    const char* tabelle;
    // The column with the insurer group's IK; its name differs between the tables, which is why it
    // is kept per entry.
    const char* gruppenFeld;
};
// Each procedure stands here once, so the loops over the table add at most one condition. A
// procedure that is neither here nor in ist301 gets no condition for insurer group or client at
// all.
const Zusatz Zusätze[] = {{"§302 SGB V", "NachrichtenZusatz302", "IKKKG"},
    {"§105 SGB XI", "NachrichtenZusatz105", "IKKKG"},
    {"§300 SGB V", "NachrichtenZusatz300", "IKKKG"},
    {"ASV_TA2a", "NachrichtenZusatzASV", "KKGIK"},
    {"§115f SGB V", "NachrichtenZusatz115f", "KKGIK"},
    {"DICM", "NachrichtenZusatzDICM", "KKGIK"}};

// These procedures tie a message to a case (FallKK or FallKH) instead of to a supplement table.
// None of them stands in Zusätze, so NachrichtenStatusZählen never adds both kinds of condition.
bool ist301(const QString& v)
{
    return v == QStringLiteral("§301 Abs 1 SGB V") || v == QLatin1String("PKV 301")
        || v == QStringLiteral("§301 Abs 4 SGB V") || v == QStringLiteral("§301 Abs 4 SGB V XML");
}

qint64 rundenGerade(double x)
{
    return qint64(std::nearbyint(x));
}

} // namespace

// Builds the page and wires its buttons; nothing is read from the server here. Counting starts
// with cmdNachrichtAktualisieren, which fills the two number lists, and the other buttons work on
// the text of those lists.
void frmDialog::seiteNachrichtenAufbauen(QWidget* seite)
{
    auto* frmNachricht = neu<Frame>(seite, QStringLiteral("frmNachricht"), 6, 4, 1154, 530);
    lblNachricht = neu<Label>(frmNachricht, QStringLiteral("lblNachricht"), 10, 14, 300, 18);
    lblNachricht->setCaption(QStringLiteral("Anzahl nicht abgegrenzte Nachrichten"));
    txtNachricht = neu<TextBox>(frmNachricht, QStringLiteral("txtNachricht"), 320, 12, 80, 22);
    txtNachricht->setLocked(true);
    // Makes one check box in the left column; only its height on the page varies.
    // NachrichtenStatusZählen sets the status captions again, so a changed text has to be changed
    // there as well.
    const auto box = [&](const char* name, const char* titel, int y) {
        auto* c = neu<CheckBox>(frmNachricht, QString::fromUtf8(name), 10, y, 150, 20);
        c->setCaption(QString::fromUtf8(titel));
        return c;
    };
    chkC = box("chkC", "C - geprüft", 44);
    chkH = box("chkH", "H - angehalten", 68);
    chkR = box("chkR", "R - gelesen", 92);
    chkE = box("chkE", "E - fehlerhaft", 116);
    chkEmpfang = box("chkEmpfang", "Empfangen", 150);
    beschriftung(frmNachricht, QStringLiteral("Senden"), 180, 44, 80);
    auto* empfangen = beschriftung(frmNachricht, QStringLiteral("Empfangen"), 280, 44, 80);
    // The index stands for the letters C, H, R, E in this order, here and in the counters of
    // NachrichtenStatusZählen. Both must keep the same order or the numbers appear beside the
    // wrong status. The rows lie at 68, 92, 116 and 140.
    for (int i = 0; i < 4; ++i) {
        lblS[size_t(i)]
            = neu<Label>(frmNachricht, QStringLiteral("lblS%1").arg(QLatin1Char("CHRE"[i])), 180, 68 + 24 * i, 90, 18);
        lblE[size_t(i)]
            = neu<Label>(frmNachricht, QStringLiteral("lblE%1").arg(QLatin1Char("CHRE"[i])), 280, 68 + 24 * i, 90, 18);
    }
    txtNegativNachrichtNr = neu<TextBox>(frmNachricht, QStringLiteral("txtNegativNachrichtNr"), 400, 44, 520, 60);
    txtNegativNachrichtNr->setMultiLine(true);
    txtNegativNachrichtNrEmpfang
        = neu<TextBox>(frmNachricht, QStringLiteral("txtNegativNachrichtNrEmpfang"), 400, 110, 520, 60);
    txtNegativNachrichtNrEmpfang->setMultiLine(true);
    auto* anzeigen
        = neu<CommandButton>(frmNachricht, QStringLiteral("cmdNachrichtenNegativAnzeigen"), 930, 44, 100, 26);
    anzeigen->setCaption(QStringLiteral("Anzeigen"));
    // The text is read at the click, not when the page is built, so changes typed into the list
    // count.
    connect(anzeigen, &CommandButton::Click, this, [this] { NegativListeAnzeigen(txtNegativNachrichtNr->Text()); });
    auto* anzeigenE
        = neu<CommandButton>(frmNachricht, QStringLiteral("cmdNachrichtenNegativAnzeigenEmpfang"), 930, 110, 100, 26);
    anzeigenE->setCaption(QStringLiteral("Anzeigen"));
    connect(
        anzeigenE, &CommandButton::Click, this, [this] { NegativListeAnzeigen(txtNegativNachrichtNrEmpfang->Text()); });
    cmdSendeNachichtenAnzeigen
        = neu<CommandButton>(frmNachricht, QStringLiteral("cmdSendeNachichtenAnzeigen"), 930, 74, 100, 26);
    cmdSendeNachichtenAnzeigen->setCaption(QStringLiteral("Übernehmen"));
    // The flag picks the list that goes into the grid: false the sent messages, true the received
    // ones.
    connect(cmdSendeNachichtenAnzeigen, &CommandButton::Click, this, [this] { NegativListeÜbernehmen(false); });
    cmdEmpfangsNachrichtenAnzeigen
        = neu<CommandButton>(frmNachricht, QStringLiteral("cmdEmpfangsNachrichtenAnzeigen"), 930, 140, 100, 26);
    cmdEmpfangsNachrichtenAnzeigen->setCaption(QStringLiteral("Übernehmen"));
    connect(cmdEmpfangsNachrichtenAnzeigen, &CommandButton::Click, this, [this] { NegativListeÜbernehmen(true); });
    grdNachrichtenStatus = neu<Grid>(frmNachricht, QStringLiteral("grdNachrichtenStatus"), 10, 180, 1134, 340);
    // Passes on whatever row is current; NachrichtenStatusÖffnen itself turns down rows outside
    // the loaded list.
    connect(
        grdNachrichtenStatus, &Grid::DblClick, this, [this] { NachrichtenStatusÖffnen(grdNachrichtenStatus->Row()); });
    // Switches only what is visible. The numbers stay as they are until the next count, which
    // reads the same box to decide whether received messages are searched too.
    connect(chkEmpfang, &CheckBox::Click, this, [this, anzeigenE, empfangen] {
        const bool an = chkEmpfang->Value() == 1;
        for (QWidget* w : {static_cast<QWidget*>(anzeigenE),
                 static_cast<QWidget*>(txtNegativNachrichtNrEmpfang),
                 static_cast<QWidget*>(empfangen)})
            w->setVisible(an);
        for (Label* l : lblE)
            l->setVisible(an);
    });
    cmdNachrichtAktualisieren
        = neu<CommandButton>(frmNachricht, QStringLiteral("cmdNachrichtAktualisieren"), 1040, 10, 104, 28);
    cmdNachrichtAktualisieren->setCaption(QStringLiteral("Aktualisieren"));
    // Clicks before the dialog is ready are ignored. The button stays disabled during the count so
    // that a second click cannot start another one.
    connect(cmdNachrichtAktualisieren, &CommandButton::Click, this, [this] {
        if (!mbBereit)
            return;
        cmdNachrichtAktualisieren->setEnabled(false);
        // Set before the count, so the page is taken as loaded even if the count ends early
        // without a result. The index is the page number, 2 for this page.
        mbSeiteGeladen[2] = true;
        NachrichtenStatusZählen();
        cmdNachrichtAktualisieren->setEnabled(true);
    });
}

// Gives the sent list with its brackets, in the form "( 12, 15 )".
QString frmDialog::txtNegativNachrichtNr_text() const
{
    return txtNegativNachrichtNr->Text();
}

// The counterpart for the received messages, in the same bracketed form.
QString frmDialog::NegativListeEmpfangen() const
{
    return txtNegativNachrichtNrEmpfang->Text();
}

// Counts the messages of the period that match the page's filters. It collects one WHERE condition
// step by step, reads the matching rows once, and then splits them by origin and status on this
// side instead of asking the server for each number.
void frmDialog::NachrichtenStatusZählen()
{
    // Everything is put back to "nothing found" first. The returns further down can then simply
    // leave: the page shows 0, empty lists and a green light instead of the last result.
    shpStatusNachricht->setFillColor(Grün);
    chkC->setCaption(QStringLiteral("C - geprüft"));
    chkH->setCaption(QStringLiteral("H - angehalten"));
    chkR->setCaption(QStringLiteral("R - gelesen"));
    chkE->setCaption(QStringLiteral("E - fehlerhaft"));
    lblNachricht->setCaption(QStringLiteral("Anzahl nicht abgegrenzte Nachrichten"));
    for (Label* l : lblS)
        l->setCaption(QString());
    for (Label* l : lblE)
        l->setCaption(QString());
    txtNachricht->setText(QStringLiteral("0"));
    txtNegativNachrichtNr->setText(QString());
    txtNegativNachrichtNrEmpfang->setText(QString());
    const auto von = tagDatum(0);
    const auto bis = tagDatum(1);
    // Both ends of the period are needed; without them no query is sent.
    if (!von || !bis)
        return;
    // Messages read in during the last 1.9 days are not counted yet.
    const QDateTime grenze = bis->addSecs(-qint64(1.9 * 86400));
    // The upper bound lies 164160 seconds, or 45 hours 36 minutes, before the chosen end: an end
    // of 10 May 00:00 becomes 8 May 02:24. With a period shorter than that the bound falls before
    // the start and BETWEEN matches nothing.
    QString b = QStringLiteral("WHERE (Eingelesen BETWEEN ") + D::SQLDatum(*von) + QStringLiteral(" AND ")
        + D::SQLDatum(grenze) + QLatin1Char(')');
    // Test messages and real ones are never counted together; the box switches from one kind to
    // the other.
    b += chkTestNachrichten->Value() == 1 ? QStringLiteral(" AND Testnachricht")
                                          : QStringLiteral(" AND NOT Testnachricht");
    // Without the box only messages of origin KH are read, so the received list and its counters
    // stay empty.
    if (chkEmpfang->Value() != 1)
        b += QStringLiteral(" AND Herkunft = 'KH'");
    // No ticked box means no status filter, not an empty result: the messages of every status are
    // then read.
    QStringList status;
    const std::pair<CheckBox*, const char*> boxen[] = {{chkC, "'C'"}, {chkH, "'H'"}, {chkR, "'R'"}, {chkE, "'E'"}};
    for (const auto& [c, s] : boxen)
        if (c->Value() == 1)
            status << QString::fromUtf8(s);
    if (!status.isEmpty())
        b += QStringLiteral(" AND NachrichtStatus IN (") + status.join(QStringLiteral(", ")) + QLatin1Char(')');
    // A message carries only its type variant, so the variants belonging to the chosen procedure
    // are looked up first and used as the filter.
    QStringList typen;
    for (const Variant& z : datensätze(QStringLiteral("NachrichtenTypVariante"),
             feldliste({"Nummer"}),
             QStringLiteral("WHERE Gesetzesvorlage = ") + D::SQLZahl(Verfahrenseintrag().verfahren)))
        typen << D::SQLZahl(zahlVon(element(z, 1)));
    // With no variants the condition is left out, because an empty IN () is not valid SQL.
    if (!typen.isEmpty())
        b += QStringLiteral(" AND NachrichtenTypVariante IN (") + typen.join(QStringLiteral(", ")) + QLatin1Char(')');
    const QString verfahren = AktuellesVerfahren();
    // The first entry of the insurer group list, index 0, sets no filter, and neither does an
    // entry without an IK.
    if (cmbKrankenkassengruppe->ListIndex() > 0 && !gruppeIK().isEmpty()) {
        const QString g = D::SQLText(gruppeIK());
        if (ist301(verfahren))
            b += QStringLiteral(" AND (EXISTS (SELECT * FROM FallKK WHERE FallKK.IKKrankenkassenGruppe = ") + g
                + QStringLiteral(" AND Nachricht.FallNrKK = FallKK.Nummer))");
        // For DICM this adds EXISTS (SELECT * FROM NachrichtenZusatzDICM WHERE
        // NachrichtenZusatzDICM.KKGIK = the group AND Nachricht.Nummer =
        // NachrichtenZusatzDICM.NachrichtNr). The subquery must name the outer table Nachricht, or
        // it would not be tied to the message being tested.
        for (const Zusatz& z : Zusätze)
            if (verfahren == QString::fromUtf8(z.verfahren))
                b += QStringLiteral(" AND (EXISTS (SELECT * FROM ") + QString::fromUtf8(z.tabelle)
                    + QStringLiteral(" WHERE ") + QString::fromUtf8(z.tabelle) + QLatin1Char('.')
                    + QString::fromUtf8(z.gruppenFeld) + QStringLiteral(" = ") + g
                    + QStringLiteral(" AND Nachricht.Nummer = ") + QString::fromUtf8(z.tabelle)
                    + QStringLiteral(".NachrichtNr))");
    }
    // The IKs of the clients to search for. Only the first entry together with a filled client
    // list stands for all of them; in every other case the first nine characters of the chosen
    // text are taken as the IK.
    QStringList l;
    if (cmbMandanten->ListIndex() != 0 || mvMandanten.isEmpty())
        l << D::SQLText(cmbMandanten->Text().left(9));
    else
        for (const auto& m : std::as_const(mvMandanten))
            l << D::SQLText(m.ik);
    // Used several times below inside IN ( … ); each part was quoted by SQLText before it was
    // joined.
    const QString liste = l.join(QStringLiteral(", "));
    // At an insurer an insurer's messages are those of its insurer cases and of the supplements
    // naming it as the insurer; the hospital columns (the hospital case's IK, the supplements'
    // hospital group) are the hospital's side.
    const bool kasse = mbKrankenkasse;
    // A message belongs to the client through its case or through a segment that names the client
    // as sender or receiver. The bracket opened before the first EXISTS closes only at the very
    // end; it keeps the OR from lifting the period, status and type conditions in front of it.
    if (ist301(verfahren))
        b += (kasse ? QStringLiteral(" AND (EXISTS (SELECT * FROM FallKK WHERE FallKK.IKKK IN (")
                    : QStringLiteral(" AND (EXISTS (SELECT * FROM FallKH WHERE FallKH.IKKH IN ("))
            + liste
            + (kasse ? QStringLiteral(") AND Nachricht.FallNrKK = FallKK.Nummer)")
                     : QStringLiteral(") AND Nachricht.FallNr = FallKH.Nummer)"))
            + QStringLiteral(" OR EXISTS (SELECT * FROM SegmentFunktion WHERE SegmentFunktion.Nachricht = "
                             "Nachricht.Nummer AND ( AbsenderIK IN (")
            + liste + QStringLiteral(") OR EmpfängerIK IN (") + liste + QStringLiteral("))))");
    // The supplement is called NZ here, so this subquery stays separate from the one for the
    // insurer group, which may search the same table in the same statement.
    for (const Zusatz& z : Zusätze)
        if (verfahren == QString::fromUtf8(z.verfahren))
            b += QStringLiteral(" AND EXISTS (SELECT * FROM ") + QString::fromUtf8(z.tabelle)
                + QStringLiteral(" NZ WHERE  Nachricht.Nummer = NZ.NachrichtNr AND NZ.")
                + (kasse ? QStringLiteral("KrankenkassenIK") : QStringLiteral("IKKHG")) + QStringLiteral(" IN (")
                + liste + QStringLiteral("))");
    QList<Variant> zeilen;
    try {
        // The order of the fields is used below by number: 1 the message number, 2 the origin, 3
        // the status.
        zeilen = datensätze(QStringLiteral("Nachricht"), feldliste({"Nummer", "Herkunft", "NachrichtStatus"}), b);
    } catch (const platform::automation::AutomationError& e) {
        // A table the installation does not keep makes the count impossible, not the dialog.
        StatusBar->Panels(1)->setText(e.description());
        // The fields were cleared at the start, so after an error the page shows zero and only the
        // status bar tells the reason.
        return;
    }
    if (zeilen.isEmpty())
        return;
    // One message found is enough for yellow; this page has no red.
    shpStatusNachricht->setFillColor(Gelb);
    txtNachricht->setText(QString::number(zeilen.size()));
    // Each number is added as blank, number, comma, so 12 and 15 give "( 12, 15,". Taking off the
    // last character and adding " )" makes "( 12, 15 )". For an empty list the bracket itself is
    // taken off and " )" is left, two characters that NegativListeAnzeigen recognises as empty.
    QString gesendet = QStringLiteral("("), empfangen = QStringLiteral("(");
    std::array<int, 4> s {}, e {};
    for (const Variant& z : zeilen) {
        // Whatever is not of origin KH counts as received.
        const bool kh = text(element(z, 2)) == QLatin1String("KH");
        (kh ? gesendet : empfangen) += QLatin1Char(' ') + QString::number(zahlVon(element(z, 1))) + QLatin1Char(',');
        // The position in "CHRE" is the counter's index, so H gives 1. Another letter, such as V,
        // gives -1: the message is in the total and in its list but in none of the four counters.
        const int i = int(QStringLiteral("CHRE").indexOf(text(element(z, 3))));
        if (i >= 0)
            ++(kh ? s : e)[size_t(i)];
    }
    gesendet.chop(1);
    empfangen.chop(1);
    txtNegativNachrichtNr->setText(gesendet + QStringLiteral(" )"));
    txtNegativNachrichtNrEmpfang->setText(empfangen + QStringLiteral(" )"));
    for (int i = 0; i < 4; ++i) {
        // The sent side puts the number before the letter and the received side after it, for
        // example "3  C" beside "C  2", so that the letters of both columns face each other.
        lblS[size_t(i)]->setCaption(QString::number(s[size_t(i)]) + QStringLiteral("  ") + QLatin1Char("CHRE"[i]));
        lblE[size_t(i)]->setCaption(QLatin1Char("CHRE"[i]) + QStringLiteral("  ") + QString::number(e[size_t(i)]));
    }
}

// Hands the whole list to the dispatch_log dialog instead of loading it into this page's grid.
void frmDialog::NegativListeAnzeigen(const QString& liste)
{
    // An empty list is "" before a count and " )" after one, both under three characters; the
    // shortest real list, "( 1 )", has five.
    if (liste.size() < 3) {
        Meldung(QStringLiteral("Es wurden keine Nachrichten gefunden!"));
        return;
    }
    // For the list "( 12, 15 )" and procedure 9 the argument reads " -P:-N( 12, 15 )-GV9".
    D::DialogAufrufen(QStringLiteral("dispatch_log"),
        0,
        QStringLiteral(" -P:-N") + liste + QStringLiteral("-GV") + QString::number(Verfahrenseintrag().verfahren));
}

// Loads the messages of one list into the status grid and returns how many rows it shows; 0 also
// stands for an empty or refused list and for a failed read.
qint32 frmDialog::NegativListeÜbernehmen(bool empfangen)
{
    // The kept rows are dropped together with the grid's content. Otherwise a double-click after
    // an early return could open a message from the list loaded before.
    m_statusZeilen = Variant();
    L::NachrichtenListeEinrichten(grdNachrichtenStatus, 1);
    const QString liste = (empfangen ? txtNegativNachrichtNrEmpfang : txtNegativNachrichtNr)->Text();
    // A list without any digit, such as the " )" of an empty result, ends here without a message;
    // only text that holds digits goes on to be checked.
    if (!liste.contains(QRegularExpression(QStringLiteral("\\d"))))
        return 0;
    // The list stands in the condition as it is: only a bracketed list of numbers may.
    if (!NummernlisteGültig(liste)) {
        Meldung(QStringLiteral("Die Liste ") + liste.trimmed()
                + QStringLiteral(" ist keine Liste von Nachrichtennummern und wird nicht verwendet."),
            framework::dialog::Knöpfe::Ausrufezeichen);
        return 0;
    }
    QList<Variant> zeilen;
    try {
        // The list brings its own brackets, so the condition reads WHERE Nummer IN ( 12, 15 ).
        // Reading the numbers back leaves out those that no longer exist.
        zeilen = datensätze(
            QStringLiteral("Nachricht"), feldliste({"Nummer"}), QStringLiteral("WHERE Nummer IN ") + liste.trimmed());
    } catch (const platform::automation::AutomationError& e) {
        StatusBar->Panels(1)->setText(e.description());
        return 0;
    }
    if (zeilen.isEmpty())
        return 0;
    // The first slot is an empty filler, so the message numbers begin in the second one.
    // FehlnachrichtenSuchen builds its arrays the same way.
    std::vector<Variant> nummern {Variant()};
    for (const Variant& z : zeilen)
        nummern.emplace_back(int(zahlVon(element(z, 1))));
    // The filled rows are kept because NachrichtenStatusÖffnen needs fields from them.
    m_statusZeilen
        = L::NachrichtenListeFüllen(grdNachrichtenStatus, Variant(SafeArray::of(std::move(nummern))), true, 1);
    // Rows count from 1, so the upper bound is also their number. A result that is no array and a
    // negative bound both give 0.
    return m_statusZeilen.isArray() ? std::max(0, m_statusZeilen.asArray().upperBound()) : 0;
}

// Opens the double-clicked message in the dialog named in its row. Grid and kept rows are
// addressed with the same index, so they must stay in the same order.
void frmDialog::NachrichtenStatusÖffnen(qint32 zeile)
{
    const qint32 anzahl = m_statusZeilen.isArray() ? m_statusZeilen.asArray().upperBound() : 0;
    // Turns down rows below 1 and rows beyond the loaded ones; with nothing loaded anzahl is 0 and
    // every row is refused.
    if (zeile < 1 || zeile > anzahl)
        return;
    // Column 4 starts with the dialog's name, and what follows the first "; " is left out:
    // "FEHL04; Text" gives FEHL04.
    const QString dialog = grdNachrichtenStatus->TextMatrix(zeile, 4).section(QStringLiteral("; "), 0, 0).trimmed();
    // Field 17 of the kept row is the message number the dialog is opened with. Without a number
    // or a dialog name nothing happens.
    const qint32 nr = zahlVon(element(element(m_statusZeilen, zeile), 17));
    if (nr > 0 && !dialog.isEmpty())
        D::DialogAufrufen(dialog, 1, QStringLiteral("-P:-N") + QString::number(nr));
}

// Builds the quota page: a caption for the comparison period, and a read-only text that
// QuoteAktualisieren writes as a whole.
void frmDialog::seiteQuoteAufbauen(QWidget* seite)
{
    auto* frm = neu<Frame>(seite, QStringLiteral("frmNAchrichtenquote"), 6, 4, 1154, 530);
    lblQuote = neu<Label>(frm, QStringLiteral("lblQuote"), 10, 14, 880, 18);
    txtQuote = neu<RichTextBox>(frm, QStringLiteral("txtQuote"), 10, 44, 1134, 476);
    txtQuote->setReadOnly(true);
    cmdQuoteAktualisieren = neu<CommandButton>(frm, QStringLiteral("cmdQuoteAktualisieren"), 1040, 10, 104, 28);
    cmdQuoteAktualisieren->setCaption(QStringLiteral("&Aktualisieren"));
    // Here the page counts as loaded only after the report has run, with 3 as this page's index.
    connect(cmdQuoteAktualisieren, &CommandButton::Click, this, [this] {
        QuoteAktualisieren();
        mbSeiteGeladen[3] = true;
    });
}

// Compares the number of messages per direction, owner and receiver in the chosen period with the
// 100 days before it, and reports partners whose scaled number fell below half. For two procedures
// it also reports partners that sent nothing back.
void frmDialog::QuoteAktualisieren()
{
    // Without a chosen client there is no IK to search for; text and light stay as they were.
    if (cmbMandanten->ListIndex() < 0)
        return;
    shpNachrichtenquote->setFillColor(Grün);
    const auto von = tagDatum(0);
    const auto bis = tagDatum(1);
    if (!von || !bis)
        return;
    // The comparison period ends where the chosen one begins, so its length is fixed at 100 days
    // whatever the chosen length is.
    const QDateTime vorher = von->addDays(-100);
    lblQuote->setCaption(QStringLiteral("Zeitraum für \"QuoteVorher\"  von   ")
        + vorher.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")) + QStringLiteral("  bis  ")
        + von->toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")));
    QString t = QStringLiteral(
                    "-------------  Nachrichtenquoten die um über 50% abweichen  ----------------------------------")
        + CRLF + CRLF;
    // The length in whole days: 36 hours are 1.5 and become 2, while 12 hours are 0.5 and become
    // 0. Zero, or a negative value when the end lies before the start, must not reach
    // QuoteSkalieren and ends here with a note.
    const qint64 d = rundenGerade(double(von->secsTo(*bis)) / 86400.0);
    if (d <= 0) {
        txtQuote->setText(t + QStringLiteral("Der Zeitraum ist kürzer als ein halber Tag."));
        return;
    }
    // The factors bring the two periods to a common scale: g multiplies the current sums and a the
    // earlier ones. Sums may be compared only after that.
    const auto [g, a] = BackoFunktionen::QuoteSkalieren(d);
    // Chooses the IKs as the message count does, but takes all clients from mvMandantenGruppen.
    QStringList l;
    if (cmbMandanten->ListIndex() != 0 || mvMandantenGruppen.isEmpty())
        l << D::SQLText(cmbMandanten->Text().left(9));
    else
        for (const auto& m : std::as_const(mvMandantenGruppen))
            l << D::SQLText(m.ik);
    const QString liste = l.join(QStringLiteral(", "));
    const QString typ = D::SQLZahl(Verfahrenseintrag().typExtern);
    // Both periods must be asked in the same way, or their rows could not be matched, so the
    // condition is built in one place. The grouping gives one row per direction, owner and
    // receiver; lücke puts the blanks in front of GROUP BY.
    const auto bedingung = [&](const QDateTime& a1, const QDateTime& b1, const char* lücke) {
        return QStringLiteral("Where VersandEinheitsTyp = ") + typ + QStringLiteral(" AND Bereitstellung BETWEEN ")
            + D::SQLDatum(a1) + QStringLiteral(" AND ") + D::SQLDatum(b1) + QStringLiteral(" AND ( EigentümerIK IN (")
            + liste + QStringLiteral(") OR EmpfängerIK IN (") + liste + QStringLiteral("))") + QString::fromUtf8(lücke)
            + QStringLiteral("GROUP BY RICHTUNG ,  EigentümerIK, EmpfängerIK ");
    };
    QList<Variant> aktuell, früher;
    // Fixes the column numbers used by the helpers below: 1 the sum, 2 the direction, 3 the owner,
    // 4 the receiver.
    const Variant felder = feldliste({"SUM(AnzahlNachrichten)", "Richtung", "EigentümerIK", "EmpfängerIK"});
    try {
        aktuell = datensätze(QStringLiteral("DateiKomPartner"), felder, bedingung(*von, *bis, "  "));
        früher = datensätze(QStringLiteral("DateiKomPartner"), felder, bedingung(vorher, *von, "   "));
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Nachrichtenquote lesen"));
        // After a failed read the light takes the button colour, because the green set above would
        // claim a result that nobody checked.
        shpNachrichtenquote->setFillColor(SystemColor::ButtonFace);
        return;
    }
    // The key consists of the three grouped columns, so within one result no two rows share it and
    // the inserts into jetzt replace nothing.
    const auto schlüssel = [](const Variant& z) {
        return text(element(z, 2)) + QLatin1Char('|') + text(element(z, 3)) + QLatin1Char('|') + text(element(z, 4));
    };
    // The server's sum may come in another number type; it is read as a double and rounded to a
    // whole count.
    const auto summe
        = [](const Variant& z) { return qint64(std::llround(platform::automation::toDouble(element(z, 1)))); };
    // With no current messages the report ends here with a single sentence, and neither the
    // comparison nor the check for answers runs.
    if (aktuell.isEmpty()) {
        txtQuote->setText(t + QStringLiteral("Es liegen keine Nachrichten im angegebenen Zeitraum vor!"));
        return;
    }
    if (früher.isEmpty())
        t += QStringLiteral("Es liegen keine Nachrichten vor dem angegebenen Zeitraum vor!");
    else {
        // The current sums by key, so each earlier partner is looked up directly instead of
        // searching all rows again.
        QHash<QString, qint64> jetzt;
        for (const Variant& z : std::as_const(aktuell))
            jetzt.insert(schlüssel(z), summe(z));
        for (const Variant& p : std::as_const(früher)) {
            const qint64 ps = summe(p);
            // Partners with 20 or fewer earlier messages are passed over, since small numbers
            // halve easily; 21 is the first sum that is compared.
            if (ps <= 20)
                continue;
            const auto it = jetzt.constFind(schlüssel(p));
            // A partner that is missing from the current period counts as 0 and is reported in any
            // case.
            const qint64 cs = it == jetzt.cend() ? 0 : *it;
            // Only a drop is reported, never a rise. With a scaled earlier value of 30 the limit
            // is 15: a scaled current value of 14 is reported, 15 is not.
            if (it != jetzt.cend() && !(double(g * cs) < 0.5 * double(a * ps)))
                continue;
            shpNachrichtenquote->setFillColor(Gelb);
            // Names are cut to 35 characters to keep the lines short. Each scaled value is
            // followed by the plain count in brackets, so a reader can check the scaling.
            t += IKMitName(text(element(p, 3))).left(35) + QStringLiteral("  -->  ")
                + IKMitName(text(element(p, 4))).left(35) + QLatin1Char('\t') + QStringLiteral(" QuoteAktuell: ")
                + QString::number(g * cs) + QStringLiteral(" (Anz.") + QString::number(cs)
                + QStringLiteral(")    QuoteVorher: ") + QString::number(a * ps) + QStringLiteral(" (Anz.")
                + QString::number(ps) + QStringLiteral(")") + CRLF;
        }
    }
    const qint32 nr = Verfahrenseintrag().verfahren;
    // Only for these two procedure numbers is a partner expected to send something back within the
    // same period.
    if (nr == 3 || nr == 4) {
        t += CRLF + CRLF
            + QStringLiteral("-------------  Kein aktueller Rücklauf bei   "
                             "----------------------------------------------------------------")
            + CRLF + CRLF;
        for (const Variant& x : std::as_const(aktuell)) {
            // Up to four messages are not enough to expect an answer; from five on the partner is
            // checked.
            if (summe(x) <= 4)
                continue;
            // An answer is a current row with owner and receiver exchanged: for A to B it is a row
            // B to A, whatever its direction field and however small its sum.
            bool rücklauf = false;
            for (const Variant& y : std::as_const(aktuell))
                rücklauf = rücklauf
                    || (text(element(y, 3)) == text(element(x, 4)) && text(element(y, 4)) == text(element(x, 3)));
            if (rücklauf)
                continue;
            shpNachrichtenquote->setFillColor(Gelb);
            const QString o = IKMitName(text(element(x, 3)));
            const QString r = IKMitName(text(element(x, 4)));
            t += o + QStringLiteral("\t -->   ") + r + QStringLiteral("\t Aktuell-Nachrichtenanzahl: ")
                + QString::number(summe(x)) + CRLF;
            // The second line shows the way back with its count of 0, so the pair reads as one
            // entry before the blank line.
            t += r + QStringLiteral("\t -->   ") + o + QStringLiteral("\t Aktuell-Nachrichtenanzahl: 0      ! ! !")
                + CRLF + CRLF;
        }
    }
    // The text is set in one go at the end; an early return above writes its own text or leaves
    // the old one.
    txtQuote->setText(t);
}

// Builds the page of received error messages. The last three calls place further parts in the same
// frame, among them controls for the rows that the search loads.
void frmDialog::seiteFehlnachrichtenAufbauen(QWidget* seite)
{
    auto* frm = neu<Frame>(seite, QStringLiteral("frmFEHLNachrichten"), 6, 4, 1154, 530);
    chkKHKK = neu<CheckBox>(frm, QStringLiteral("chkKHKK"), 10, 14, 120, 20);
    chkKHKK->setCaption(QStringLiteral("Gesendete"));
    // Both directions are ticked at the start, which the search treats as no filter on the origin.
    chkKHKK->setValue(1);
    chkKKKH = neu<CheckBox>(frm, QStringLiteral("chkKKKH"), 10, 36, 120, 20);
    chkKKKH->setCaption(QStringLiteral("Empfangene"));
    chkKKKH->setValue(1);
    const char* optionen[]
        = {"Alle Fehlnachrichten", "Nicht bearbeitete Fehlnachrichten", "Nur Fehlnachrichten zur Wiedervorlage"};
    for (int i = 0; i < 3; ++i) {
        optFehl[size_t(i)] = neu<OptionButton>(
            frm, QStringLiteral("optFehlNachrichtenKennzeichnen_%1").arg(i), 150, 12 + 20 * i, 280, 18);
        optFehl[size_t(i)]->setCaption(QString::fromUtf8(optionen[i]));
    }
    // The middle choice is preset, so the first search shows only messages nobody has worked on.
    optFehl[1]->setValue(true);
    txtSuchVorgabeFEHL = neu<TextBox>(frm, QStringLiteral("txtSuchVorgabeFEHL"), 450, 14, 400, 22);
    // The field is hidden but still read: a number list in it makes FehlnachrichtenSuchen look for
    // exactly these messages instead of those of the period.
    txtSuchVorgabeFEHL->hide();
    cmdFehlnachrichtenSuchen = neu<CommandButton>(frm, QStringLiteral("cmdFehlnachrichtenSuchen"), 1040, 10, 104, 28);
    cmdFehlnachrichtenSuchen->setCaption(QStringLiteral("&Aktualisieren"));
    connect(cmdFehlnachrichtenSuchen, &CommandButton::Click, this, [this] {
        FehlnachrichtenSuchen();
        mbSeiteGeladen[4] = true;
    });
    grdNachrichten = neu<Grid>(frm, QStringLiteral("grdNachrichten"), 70, 80, 1056, 300);
    connect(grdNachrichten, &Grid::DblClick, this, [this] {
        const int zeile = grdNachrichten->Row();
        // FehlNummer translates the grid row into the message number; without a valid number
        // nothing is opened. The second test keeps closed those rows whose column 2 says that the
        // user has no permission.
        const qint32 nr = FehlNummer(zeile);
        if (nr > 0 && grdNachrichten->TextMatrix(zeile, 2) != QLatin1String("keine Berechtigung"))
            D::DialogAufrufen(QStringLiteral("FEHL04"), 1, QStringLiteral("-P:-N") + QString::number(nr));
    });
    fehlSeiteAufbauen(frm);
    bearbeitungAufbauen(frm);
    exportAufbauen(frm);
}

// Searches the error messages by period or by a preset number list, fills the grid and the chooser
// of error texts, and shows the first row. The grid, m_fehlNummern, m_fehlZeilen and m_fehlTexte
// describe the same rows and have to be changed together.
void frmDialog::FehlnachrichtenSuchen()
{
    // All stored results are dropped before the first possible return, so an empty grid never
    // stands beside numbers or texts of an earlier search.
    L::NachrichtenListeEinrichten(grdNachrichten, 1);
    m_fehlNummern.clear();
    m_fehlZeilen = Variant();
    m_fehlTexte = Variant();
    FehlSeiteAnzeigen(1);
    scrNachrichten->hide();
    cmbFEHLBearbeitungsstatus->Clear();
    // The entry for "no text chosen" is always first; after a successful search the found texts
    // follow it and index 0 still means it.
    cmbFEHLBearbeitungsstatus->AddItem(KeinFehlText);
    cmbFEHLBearbeitungsstatus->setListIndex(0);
    const auto von = tagDatum(0);
    const auto bis = tagDatum(1);
    if (!von || !bis)
        return;
    // The first option, all messages, leaves the filter empty. Further down the empty filter also
    // decides which message statuses are left out.
    QString filter;
    if (optFehl[1]->Value())
        filter = QStringLiteral(" AND (BearbeitungsStatus = 0 OR BearbeitungsStatus is null) ");
    else if (optFehl[2]->Value())
        filter = QStringLiteral(" AND BearbeitungsStatus = 1 ");
    shpStatusFehlnachrichten->setFillColor(Grün);
    const QString verfahren = AktuellesVerfahren();
    // Only these two procedures are searched. For all others the page stays empty with a green
    // light.
    if (verfahren != QStringLiteral("§301 Abs 1 SGB V") && verfahren != QLatin1String("PKV 301"))
        return;
    const QString vorgabe = txtSuchVorgabeFEHL->Text();
    // The preset stands in the condition as it is: only a bracketed list of numbers may.
    if (!vorgabe.trimmed().isEmpty() && !NummernlisteGültig(vorgabe)) {
        Meldung(QStringLiteral("Die Suchvorgabe ") + vorgabe.trimmed()
                + QStringLiteral(" ist keine Liste von Nachrichtennummern und wird nicht verwendet."),
            framework::dialog::Knöpfe::Ausrufezeichen);
        return;
    }
    // The type's name is the procedure's short name plus an ending: .PFEH for procedure number 9,
    // .FEHL otherwise.
    const Variant typ = T::NachrichtenTypHolen(Variant(text(element(T::GesetzesVorlageHolen(Variant(verfahren)), 1))
        + (Verfahrenseintrag().verfahren == 9 ? QStringLiteral(".PFEH") : QStringLiteral(".FEHL"))));
    QStringList varianten;
    // Field 7 of the type holds its variants. The loop starts at 1 even if the array begins at 0,
    // so a filler in slot 0 is not taken for a variant.
    const Variant v = element(typ, 7);
    if (v.isArray())
        for (qint32 i = std::max(1, v.asArray().lowerBound()); i <= v.asArray().upperBound(); ++i)
            varianten << D::SQLZahl(zahlVon(v.asArray().at(i)));
    // Without variants the condition becomes IN (0), which keeps the SQL valid and does not widen
    // the search to all message types.
    const QString variantenListe = varianten.isEmpty()
        ? QStringLiteral("IN (0)")
        : QStringLiteral("IN (") + varianten.join(QStringLiteral(", ")) + QLatin1Char(')');
    // A preset replaces both the period and the type variants, while the choice by processing
    // status applies to it as well.
    QString b = vorgabe.trimmed().isEmpty()
        ? QStringLiteral("WHERE Eingelesen BETWEEN ") + D::SQLDatum(*von) + QStringLiteral(" AND ") + D::SQLDatum(*bis)
            + QStringLiteral(" AND NachrichtenTypVariante ") + variantenListe + filter
        : QStringLiteral("WHERE Nummer IN ") + vorgabe.trimmed() + filter;
    // Both boxes ticked and both empty are treated alike: the origin does not matter. Only a
    // single ticked box limits the search to KH or KK.
    if ((chkKHKK->Value() == 1) == (chkKKKH->Value() == 1)) {
        // The messages named by a preset are shown in any status but deleted ones.
        if (vorgabe.trimmed().isEmpty())
            b += QStringLiteral(" AND NachrichtStatus <> 'V'");
    } else
        b += chkKHKK->Value() == 1 ? QStringLiteral(" AND Herkunft = 'KH'") : QStringLiteral(" AND Herkunft = 'KK'");
    // A single client is recognised by the "; " between IK and name: "123456789; Name" gives
    // 123456789. An entry without it adds no condition.
    if (cmbMandanten->Text().contains(QLatin1String("; "))) {
        const QString ik = D::SQLText(cmbMandanten->Text().section(QStringLiteral("; "), 0, 0));
        b += QStringLiteral(" AND EXISTS ( SELECT * FROM SegmentFunktion SF WHERE (SF.AbsenderIK = ") + ik
            + QStringLiteral(" or SF.EmpfängerIK = ") + ik + QStringLiteral(") AND SF.Nachricht = Nachricht.Nummer)");
    }
    // The insurer group is found through the bindings: the message must be bound to an insurer
    // record that carries the group's IK.
    if (cmbKrankenkassengruppe->ListIndex() > 0 && !gruppeIK().isEmpty())
        b += QStringLiteral(
                 " AND EXISTS (SELECT * FROM NachrichtenBindung NB, KrankenKasse KK WHERE NB.NachrichtenNr = "
                 "Nachricht.Nummer AND NB.ObjektTyp = 25 AND KK.Nummer = NB.ObjektNr AND KK.IK = ")
            + D::SQLText(gruppeIK()) + QLatin1Char(')');
    // Status L is left out every time. H is left out only when a processing status was chosen, so
    // such messages appear only under "all".
    b += filter.isEmpty() ? QStringLiteral(" AND NachrichtStatus NOT IN ('L')")
                          : QStringLiteral(" AND NachrichtStatus NOT IN ('L', 'H')");
    // The highest number comes first. This order carries over to m_fehlNummern and to the numbers
    // handed to the grid.
    b += QStringLiteral(" ORDER BY Nummer DESC");
    QList<Variant> zeilen;
    try {
        zeilen = datensätze(QStringLiteral("Nachricht"), feldliste({"Nummer"}), b);
    } catch (const platform::automation::AutomationError& e) {
        StatusBar->Panels(1)->setText(e.description());
        return;
    }
    // Keeps the result as a ready condition part, for example IN ('15', '12'), or as empty text
    // when nothing was found.
    QStringList gefunden;
    for (const Variant& z : zeilen)
        gefunden << QLatin1Char('\'') + QString::number(zahlVon(element(z, 1))) + QLatin1Char('\'');
    txtAlleNachrichtenErmitteln->setText(gefunden.isEmpty()
            ? QString()
            : QStringLiteral("IN (") + gefunden.join(QStringLiteral(", ")) + QLatin1Char(')'));
    if (zeilen.isEmpty())
        return;
    // Any error message found turns the light red; there is no yellow on this page.
    shpStatusFehlnachrichten->setFillColor(Rot);
    std::vector<Variant> nummern {Variant()};
    for (const Variant& z : zeilen) {
        // m_fehlNummern has no filler but nummern has one, so the first message is at index 0 in
        // the one and in the second slot of the other.
        m_fehlNummern << zahlVon(element(z, 1));
        nummern.emplace_back(int(m_fehlNummern.last()));
    }
    L::ListenFüllung optionen;
    // The member's address is handed over, so m_fehlTexte must stay in place during the call; it
    // was emptied at the start of the search.
    optionen.fehlerTexte = &m_fehlTexte;
    // The numbers of the user's source systems, again behind an empty first slot. With no source
    // systems the array holds only the filler.
    std::vector<Variant> erlaubt {Variant()};
    for (const auto& [nr, name] : mvVorsysteme)
        erlaubt.emplace_back(int(nr));
    optionen.erlaubteVorsysteme = Variant(SafeArray::of(std::move(erlaubt)));
    L::NachrichtenListeEinrichten(grdNachrichten, 1);
    // The rows are kept as a member because paging, details and the chooser work on them after
    // this method has ended.
    m_fehlZeilen
        = L::NachrichtenListeFüllen(grdNachrichten, Variant(SafeArray::of(std::move(nummern))), false, 0, optionen);
    // The chooser: each distinct error text once, without the IK in front of it.
    QStringList gesehen;
    // Rows count from 1. Texts appear in the order of their first row, and rows without an error
    // text add no entry.
    for (qint32 i = 1; i <= FehlZeilenAnzahl(); ++i) {
        const QString t = FehlText(i);
        if (!t.isEmpty() && !gesehen.contains(t)) {
            gesehen << t;
            cmbFEHLBearbeitungsstatus->AddItem(t);
        }
    }
    cmbFEHLBearbeitungsstatus->setListIndex(0);
    // At least one message was found by now. The grid row is set before page and details are
    // shown, so that all of them start with the first message.
    grdNachrichten->setRow(1);
    FehlSeiteAnzeigen(1);
    FehlZeileDetails(1);
    FehlZeileWählen(1);
}

// Builds the page for the server's files directory and the received data. A click on a file shows
// an assessment of its deletion; the deleting itself is left to the buttons.
void frmDialog::seiteVerzeichnisAufbauen(QWidget* seite)
{
    frmDateiverzeichnis = neu<Frame>(seite, QStringLiteral("frmDateiverzeichnis"), 6, 4, 1154, 530);
    txtVerzeichnis = neu<TextBox>(frmDateiverzeichnis, QStringLiteral("txtVerzeichnis"), 10, 14, 520, 22);
    txtVerzeichnis->setLocked(true);
    beschriftung(frmDateiverzeichnis, QStringLiteral("Dateienverzeichnis"), 10, 42, 200);
    lstDateienverzeichnis
        = neu<ListBox>(frmDateiverzeichnis, QStringLiteral("lstDateienverzeichnis"), 10, 60, 520, 300);
    // Several files can be marked, which is why DateienverzeichnisLöschen asks each entry whether
    // it is selected instead of using the current one.
    lstDateienverzeichnis->setMultiSelect(2);
    // Assessing a file does more than return text: it also sets mlDateiKKNummer and may show the
    // button that deletes the DateiKK record.
    connect(lstDateienverzeichnis, &ListBox::Click, this, [this] {
        if (lstDateienverzeichnis->ListIndex() >= 0)
            lblHinweisDateienverzeichnis->setCaption(DateiLöschenBewerten(lstDateienverzeichnis->Text()));
    });
    lblHinweisDateienverzeichnis
        = neu<Label>(frmDateiverzeichnis, QStringLiteral("lblHinweisDateienverzeichnis"), 540, 60, 520, 110);
    lblHinweisDateienverzeichnis->setFrameShape(QFrame::Box);
    lblHinweisDateienverzeichnis->setWordWrap(true);
    cmdDateienverzeichisLöschen
        = neu<CommandButton>(frmDateiverzeichnis, QStringLiteral("cmdDateienverzeichisLöschen"), 540, 180, 120, 28);
    cmdDateienverzeichisLöschen->setCaption(QStringLiteral("&Löschen"));
    connect(cmdDateienverzeichisLöschen, &CommandButton::Click, this, [this] { DateienverzeichnisLöschen(); });
    cmdUnkritischeDateienLöschen
        = neu<CommandButton>(frmDateiverzeichnis, QStringLiteral("cmdUnkritischeDateienLöschen"), 670, 180, 200, 28);
    cmdUnkritischeDateienLöschen->setCaption(QStringLiteral("Unkritische Dateien löschen"));
    connect(
        cmdUnkritischeDateienLöschen, &CommandButton::Click, this, [this] { UnkritischeVerzeichnisDateienLöschen(); });
    beschriftung(frmDateiverzeichnis, QStringLiteral("Daten im Empfangsverzeichnissen"), 10, 368, 300);
    lstDefekteDateien = neu<ListBox>(frmDateiverzeichnis, QStringLiteral("lstDefekteDateien"), 10, 386, 1134, 110);
    lblPfadEmpfangsverzeichnis
        = neu<Label>(frmDateiverzeichnis, QStringLiteral("lblPfadEmpfangsverzeichnis"), 10, 502, 1134, 20);
    // Entries have the form "text; path". Everything behind the first semicolon is taken, so a
    // path that contains semicolons itself stays whole.
    connect(lstDefekteDateien, &ListBox::Click, this, [this] {
        lblPfadEmpfangsverzeichnis->setCaption(lstDefekteDateien->Text().section(QLatin1Char(';'), 1).trimmed());
    });
    cmdDateiKKLöschen = neu<CommandButton>(frmDateiverzeichnis, QStringLiteral("cmdDateiKKLöschen"), 880, 180, 140, 28);
    cmdDateiKKLöschen->setCaption(QStringLiteral("&DateiKK löschen"));
    // Hidden until the assessment finds a received file with status X, because only then is there
    // a record for it to delete.
    cmdDateiKKLöschen->hide();
    connect(cmdDateiKKLöschen, &CommandButton::Click, this, [this] { DateiKKLöschen(); });
    for (int i = 0; i < 2; ++i) {
        // The reference makes the new button land in the member array, where
        // VerzeichnisAktualisieren and the click handler look for it.
        auto*& b = cmdDefekteVerzeichnis[size_t(i)];
        b = neu<CommandButton>(
            frmDateiverzeichnis, QStringLiteral("cmdDefekteVerzeichnis_%1").arg(i), 540, 296 + 34 * i, 524, 28);
        b->hide();
        // The index is captured by value; a reference to the loop variable would be invalid by the
        // time of the click.
        connect(b, &CommandButton::Click, this, [this, i] { DefektesVerzeichnisÖffnen(i); });
    }
    cmdDateienVerzeichnis
        = neu<CommandButton>(frmDateiverzeichnis, QStringLiteral("cmdDateienVerzeichnis"), 1040, 10, 104, 28);
    cmdDateienVerzeichnis->setCaption(QStringLiteral("&Aktualisieren"));
    // Clicks before the dialog is ready are ignored, as on the page of messages.
    connect(cmdDateienVerzeichnis, &CommandButton::Click, this, [this] {
        if (mbBereit)
            VerzeichnisAktualisieren();
    });
}

namespace
{

/// The folder a button of the received-data folders opens (its whole path, also where its
/// caption is shortened).
QString verzeichnisDesKnopfs(const CommandButton* b)
{
    // Gives an empty text for a button that has no folder yet; the callers use that as the sign
    // for "unused".
    return b->property("verzeichnis").toString();
}

/// The button opens `ordner`; its caption shows the folder whole where it fits, else with its
/// middle left out, and its tooltip the whole path.
void verzeichnisKnopfSetzen(CommandButton* b, const QString& ordner)
{
    // The whole path is kept as a property, because the caption may be shortened and can then no
    // longer be opened.
    b->setProperty("verzeichnis", ordner);
    b->setToolTip(ordner);
    constexpr int rand = 16;
    // The margin of 16 leaves 508 of a width of 524 for the text. The lower limit of 0 guards
    // against a negative width on a very narrow button.
    b->setCaption(QFontMetrics(b->font()).elidedText(ordner, Qt::ElideMiddle, std::max(b->width() - rand, 0)));
}

} // namespace

// Reads both lists anew from the server: the files directory, and the received data with the
// folders it lies in. Each part has its own error handling, so a failure in the first does not
// keep the second from being shown.
void frmDialog::VerzeichnisAktualisieren()
{
    txtVerzeichnis->setText(QStringLiteral("Dateienverzeichnis: ") + msDateienVerzeichnis);
    const ObjectRef partner = D::ServerObjektErzeugen(QStringLiteral("DateiKomPartner"));
    lstDateienverzeichnis->Clear();
    try {
        const Variant namen = platform::automation::callMethod(partner, QStringLiteral("DIRDateienverzeichnis"));
        // These two names are not listed. Both deletions work through this list, so that also
        // keeps them from being deleted here.
        for (const Variant& n : zeilenVon(namen))
            if (text(n) != QLatin1String("WorkArea") && text(n) != QLatin1String("DBcache.Dat"))
                lstDateienverzeichnis->AddItem(text(n));
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Dateienverzeichnis lesen"));
    }
    shpVerzeichnisse->setFillColor(Grün);
    lstDefekteDateien->Clear();
    // Both buttons lose their old folder before the reading; otherwise the test for an empty first
    // button below would see the folder of the last run.
    for (CommandButton* b : cmdDefekteVerzeichnis) {
        verzeichnisKnopfSetzen(b, QString());
        b->hide();
    }
    try {
        // The server is asked for one client's IK or, with "*", for all. The star is also used
        // when the chosen entry gives no IK.
        const QString mandant = cmbMandanten->Text().contains(QLatin1String("; ")) ? mandantIK() : QStringLiteral("*");
        const Variant zeilen = platform::automation::callMethod(partner,
            QStringLiteral("DIRDefekteVerzeichnis"),
            {Variant(mandant.isEmpty() ? QStringLiteral("*") : mandant), Variant(Verfahrenseintrag().verfahren)});
        for (const Variant& z : zeilenVon(zeilen)) {
            shpVerzeichnisse->setFillColor(Gelb);
            const QString pfad = text(element(z, 2));
            lstDefekteDateien->AddItem(text(element(z, 1)) + QStringLiteral("; ") + pfad);
            // The server's path uses backslashes; Qt expects forward slashes when it looks for the
            // file.
            const QFileInfo datei(QDir::fromNativeSeparators(pfad));
            // Received data older than 30 days turns the light red.
            if (datei.exists() && datei.lastModified().date().daysTo(QDate::currentDate()) > 30)
                shpVerzeichnisse->setFillColor(Rot);
            // Its folder on the buttons: the first on both, a later different one on the second.
            const qsizetype schnitt = std::max(pfad.lastIndexOf(QLatin1Char('\\')), pfad.lastIndexOf(QLatin1Char('/')));
            // A separator before the third character gives no usable folder: "C:\x" has it at
            // index 2 and gives "C:\", while "\x" and a bare file name are passed over.
            if (schnitt < 2)
                continue;
            const QString ordner = pfad.left(schnitt + 1);
            // With the folders A, B, A the buttons show A and B, since the third equals the first.
            // With A, B, C the second button ends up with C, because each later different folder
            // replaces the one before.
            if (verzeichnisDesKnopfs(cmdDefekteVerzeichnis[0]).isEmpty()) {
                for (CommandButton* b : cmdDefekteVerzeichnis) {
                    verzeichnisKnopfSetzen(b, ordner);
                    b->show();
                }
            } else if (ordner != verzeichnisDesKnopfs(cmdDefekteVerzeichnis[0]))
                verzeichnisKnopfSetzen(cmdDefekteVerzeichnis[1], ordner);
        }
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Verzeichnisse lesen"));
    }
}

// Judges by name and database records whether a file may be deleted, and returns the text for the
// user. The wording has an effect: UnkritischeVerzeichnisDateienLöschen deletes a file when its
// text contains "unkritisch", so rewording a text can change what is deleted. An empty result
// means no judgement.
QString frmDialog::DateiLöschenBewerten(const QString& name)
{
    const QString groß = name.toUpper();
    // Judges files to be sent by the number in their name. voll switches on the two judgements
    // about a faulty status, which the short file names do not get.
    const auto sendeauftrag = [&](qint32 nummer, bool voll) -> QString {
        // An existing send order comes before everything else: the file is still needed, whatever
        // its record says.
        if (!datensätze(QStringLiteral("DateiAnKP"),
                feldliste({"Nummer"}),
                QStringLiteral("WHERE Objekt = ") + D::SQLZahl(nummer))
                 .isEmpty())
            return QStringLiteral(
                "Zu der ausgewählten Datei besteht ein aktueller Sendeauftrag, das Löschen ist daher kritisch");
        const QList<Variant> datei = datensätze(QStringLiteral("DateiKomPartner"),
            feldliste({"StatusVerarbeitung", "ÜbertragungBeginn", "ÜbertragungEnde"}),
            QStringLiteral("WHERE Nummer = ") + D::SQLZahl(nummer));
        // Neither an order nor a record refers to the file any more, so it counts as uncritical.
        if (datei.isEmpty())
            return QStringLiteral(
                "Zu der ausgewählten Datei besteht weder ein Sendeauftrag, noch ein Eintrag in DateiKrankenkasse, das "
                "Löschen ist daher unkritisch.");
        const QString s = text(element(datei.first(), 1));
        // Only whether begin and end of the transfer can be read as dates matters here, not the
        // dates themselves.
        const bool b = framework::dialog::DatumLesen(element(datei.first(), 2)).has_value();
        const bool e = framework::dialog::DatumLesen(element(datei.first(), 3)).has_value();
        if (s == QLatin1String("O") && b && e)
            return QStringLiteral(
                "Zu der ausgewählten Datei besteht kein Sendeauftrag, Status und Übertragungszeitpunkt weisen auf eine "
                "bereits erfolgreiche Übertragung hin zu einem früheren Zeitpunkt hin, das Löschen ist daher "
                "unkritisch.");
        // Begun but not ended means a broken transfer. The text asks for a check and does not call
        // the deletion uncritical.
        if (b && !e)
            return QStringLiteral("Zu der ausgewählten Datei besteht kein Sendeauftrag, eine frühere Übertragung war "
                                  "nicht erfolgreich. Datei prüfen.");
        if (voll && s != QLatin1String("O") && b && e)
            return QStringLiteral("Zu der ausgewählten Datei besteht kein Sendeauftrag, der momentane Status der Datei "
                                  "ist fehlerhaft, eine "
                                  "frühere Übertragung scheint geklappt zu haben, die Datei sollte überprüft werden.");
        if (voll && s != QLatin1String("O") && !b && !e)
            return QStringLiteral("Zu der ausgewählten Datei besteht kein Sendeauftrag, der momentane Status der Datei "
                                  "ist fehlerhaft, eine "
                                  "frühere Übertragung hat nicht geklappt, die Datei sollte überprüft werden.");
        // Combinations not covered above, such as status O without any dates, get no judgement.
        return {};
    };
    // Check B: a file received from an insurer, by its intake record and the file it became.
    const auto empfangen = [&](qint32 nummer) -> QString {
        // The number in the name is that of the intake record; its field Objekt leads to the
        // record of the file itself.
        const QList<Variant> von = datensätze(QStringLiteral("DateiVonKP"),
            feldliste({"Objekt", "Fehlertext"}),
            QStringLiteral("WHERE Nummer = ") + D::SQLZahl(nummer));
        if (von.isEmpty())
            return QStringLiteral("Zu der ausgewählten Datei besteht kein aktueller Eintrag in Datei Krankenkasse, das "
                                  "Löschen ist daher kritisch");
        // Remembered for DateiKKLöschen, which deletes the record of the file assessed last.
        mlDateiKKNummer = zahlVon(element(von.first(), 1));
        const QList<Variant> datei = datensätze(QStringLiteral("DateiKomPartner"),
            feldliste({"StatusVerarbeitung",
                "ÜbertragungBeginn",
                "ÜbertragungEnde",
                "Name",
                "EigentümerIK",
                "AbsenderIK",
                "EmpfängerIK",
                "PhysikalischerEmpfängerIK"}),
            QStringLiteral("WHERE Nummer = ") + D::SQLZahl(mlDateiKKNummer));
        if (datei.isEmpty())
            return QStringLiteral(
                "Zu der ausgewählten Datei besteht weder ein Sendeauftrag, noch ein Eintrag in DateiKrankenkasse, das "
                "Löschen ist daher unkritisch.");
        const Variant& d = datei.first();
        const QString s = text(element(d, 1));
        const auto ende = framework::dialog::DatumLesen(element(d, 3));
        // Uncritical only if the status is P and both begin and end of the transfer are known.
        if (s == QLatin1String("P") && framework::dialog::DatumLesen(element(d, 2)) && ende)
            return QStringLiteral("Die Datei wurde erfolgreich verarbeitet, das Löschen ist daher unkritisch.");
        // Of the remaining statuses only X is looked into further; the others get no judgement.
        if (s != QLatin1String("X"))
            return {};
        cmdDateiKKLöschen->show();
        // Looks for another record with the same name and the same four parties but a different
        // number. A result of 0 is taken as "none".
        const qint32 andere
            = zahlVon(callMethod(D::ServerObjektErzeugen(QStringLiteral("DateiKomPartner"), Variant(true)),
                QStringLiteral("FeldLesen"),
                {Variant(QStringLiteral("Nummer")),
                    Variant(QStringLiteral("WHERE Name = ") + D::SQLText(text(element(d, 4)))
                        + QStringLiteral(" AND EigentümerIK = ") + D::SQLText(text(element(d, 5)))
                        + QStringLiteral(" AND AbsenderIK = ") + D::SQLText(text(element(d, 6)))
                        + QStringLiteral(" AND EmpfängerIK = ") + D::SQLText(text(element(d, 7)))
                        + QStringLiteral(" AND PhysikalischerEmpfängerIK = ") + D::SQLText(text(element(d, 8)))
                        + QStringLiteral(" AND Nummer <> ") + D::SQLZahl(mlDateiKKNummer))}));
        if (andere != 0)
            return QStringLiteral("Die Datei konnte nicht in kalVORI entschlüsselt werden, eine spätere Übretragung "
                                  "der gleichen Datei hat "
                                  "stattgefunden, das Löschen der Datei ist daher unkritisch.");
        // Without a second transfer this file is the only copy known here, so the text says what
        // has to be requested again and leaves out the word that would allow the deletion.
        return QStringLiteral("Die Datei konnte nicht in kalVORI entschlüsselt werden, eine spätere Übretragung der "
                              "gleichen Datei hat nicht stattgefunden. Die Datei ")
            + text(element(d, 4)) + QStringLiteral(", übertragen am ")
            + (ende ? ende->toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")) : QString())
            + QStringLiteral(" muss bei der DAV ") + text(element(d, 5)) + QStringLiteral(" nachgefordert werden.");
    };
    // A file for or from an in-house partner, by its record's direction and status.
    const auto inhaus
        = [&](const QString& rest, const QString& richtung, const QString& status, const QString& erfolg) -> QString {
        // The rest of the name behind the prefix is the record's number.
        const QList<Variant> datei = datensätze(QStringLiteral("DateiInhausPartner"),
            feldliste({"Nummer", "Verzeichnis", "StatusVerarbeitung", "Bereitstellung", "Richtung"}),
            QStringLiteral("WHERE Nummer = ") + D::SQLZahl(rest.trimmed().toLongLong()));
        if (datei.isEmpty())
            return QStringLiteral("Zu der Datei existiert kein Eintrag in DateiKrankenhaus. Das Löschen der Datei ist "
                                  "daher unkritisch.");
        const Variant& d = datei.first();
        // The prefix fixes the expected direction. If the record says otherwise, name and record
        // do not belong together and nothing further is judged.
        if (text(element(d, 5)) != richtung)
            return QStringLiteral("Richtung der Datei passt nicht zum Namen.");
        // Only the status that means "done" for this direction gives a success text; every other
        // one gives no judgement.
        if (text(element(d, 3)).toUpper() != status)
            return {};
        const auto bereit = framework::dialog::DatumLesen(element(d, 4));
        // The caller's text may contain %1, which is replaced by the folder from the record. A
        // text without it stays unchanged.
        return QStringLiteral("Die Datei wurde am ")
            + (bereit ? bereit->toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")) : QString())
            + QString(erfolg).replace(QStringLiteral("%1"), text(element(d, 2)));
    };
    // Reset at each assessment, so that the number of a file looked at earlier is not taken for
    // this one.
    mlDateiKKNummer = 0;
    // On a match the part behind the prefix goes into rest; without a match rest stays unchanged,
    // so several prefixes can be tried one after another.
    const auto nachPräfix = [&](const char* präfix, QString* rest) {
        // The names' patterns compare as written: "KALVORI Auftragsdatei …" is an order file of
        // its own, "kalVORI Auftragsdatei von Krankenkasse …" one received.
        const QString p = QString::fromUtf8(präfix);
        if (!name.startsWith(p))
            return false;
        *rest = name.mid(p.size());
        return true;
    };
    // Matches names made of digits only; static, so the pattern is compiled once.
    static const QRegularExpression ziffern(QStringLiteral("^\\d+$"));
    // The server marks empty files in the listed name itself. This test comes first, so an empty
    // file is uncritical whatever its name would otherwise mean.
    if (name.endsWith(QLatin1String("< 0KB >")))
        return QStringLiteral("Datei ist 0 KB groß, das Löschen der Datei ist somit unkritisch.");
    if (groß.endsWith(QLatin1String(".CRP")) || groß.endsWith(QLatin1String(".P10")))
        return QStringLiteral(
            ".crp Dateien enthalten den öffentlichen Schlüssel eines Kommunikationspartners. Die enthaltenen "
            "Information "
            "können jederzeit von einem Trustcenter angefordert werden, das Löschen der Datei ist somit unkritisch.");
    if (groß.endsWith(QLatin1String(".JOB")))
        return QStringLiteral(
            "Bei einer .job Datei handelt es sich um eine temporäre Information zum Abholen oder Beantragen eines "
            "Schlüssels, das Löschen der Datei ist somit unkritisch.");
    if (groß == QLatin1String("GESAMT.KEY"))
        return QStringLiteral(
            "Die Datei 'Gesamt.key' enthält alle öffentlichen Schlüssel aller Kommunikationspartner. Die enthaltenen "
            "Information können jederzeit von einem Trustcenter angefordert werden, das Löschen der Datei ist somit "
            "unkritisch.");
    // The number is read from the first eight characters: "00012345.AUF" gives 12345. The endings
    // were compared in capitals, so .auf counts too.
    if (groß.endsWith(QLatin1String(".AUF")) || ziffern.match(name).hasMatch())
        return sendeauftrag(name.left(8).toInt(), false);
    QString rest;
    // Up to eight characters behind the prefix are read as the number, blanks removed: "KALVORI
    // Auftragsdatei 00000042" gives 42.
    if (nachPräfix("KALVORI Auftragsdatei ", &rest) || nachPräfix("KALVORI Nachrichtendatei ", &rest))
        return sendeauftrag(rest.left(8).trimmed().toInt(), true);
    // Files for a hospital are done with direction E and status S. The block below expects S and P
    // for files coming from a hospital.
    if (nachPräfix("KALVORI Datei an Krankenhaus Nr ", &rest))
        return inhaus(rest,
            QStringLiteral("E"),
            QStringLiteral("S"),
            QStringLiteral(" erfolgreich in das Verzeichnis %1 kopiert, das Löschen ist daher unkritisch"));
    if (nachPräfix("kalVORI Nachrichten vom Krankenhaus Nr ", &rest))
        return inhaus(rest,
            QStringLiteral("S"),
            QStringLiteral("P"),
            QStringLiteral(" erfolgreich eingelesen, das Löschen ist daher unkritisch"));
    if (nachPräfix("KALVORI Datei an Krankenkasse Nr ", &rest))
        return sendeauftrag(rest.left(8).trimmed().toInt(), true);
    // The small k at the start marks received files. They are judged by their intake record and
    // not by send orders.
    if (nachPräfix("kalVORI Auftragsdatei von Krankenkasse Nr ", &rest)
        || nachPräfix("kalVORI Datei von Krankenkasse Nr ", &rest))
        return empfangen(rest.left(8).trimmed().toInt());
    // An unknown name gets no judgement, so the deletion of uncritical files leaves such a file
    // alone.
    return {};
}

// Deletes the marked files after a question, without looking at their assessment; the user
// decides.
void frmDialog::DateienverzeichnisLöschen()
{
    if (lstDateienverzeichnis->ListIndex() >= 0
        && Meldung(QStringLiteral("Möchten Sie die markierten Dateien wirklich löschen?"),
               framework::dialog::Knöpfe::JaNein)
            == framework::dialog::Antwort::Ja) {
        const ObjectRef partner = D::ServerObjektErzeugen(QStringLiteral("DateiKomPartner"));
        // The list itself does not change during the loop, so the indexes stay valid; it is read
        // anew only afterwards.
        for (int i = 0; i < lstDateienverzeichnis->ListCount(); ++i)
            if (lstDateienverzeichnis->Selected(i))
                platform::automation::callMethod(
                    partner, QStringLiteral("DateienVerzeichnisLöschen"), {Variant(lstDateienverzeichnis->List(i))});
    }
    // Runs after a "no" as well, so the page then shows the directory's present state.
    VerzeichnisAktualisieren();
}

// Assesses every listed file afresh and deletes those called uncritical. One entry must be current
// for the question to appear, but the loop runs over all entries, marked or not.
void frmDialog::UnkritischeVerzeichnisDateienLöschen()
{
    if (lstDateienverzeichnis->ListIndex() >= 0
        && Meldung(QStringLiteral("Möchten Sie die unkritischen Dateien aus dem Dateienverzeichnis wirklich löschen?"),
               framework::dialog::Knöpfe::JaNein)
            == framework::dialog::Antwort::Ja) {
        const ObjectRef partner = D::ServerObjektErzeugen(QStringLiteral("DateiKomPartner"));
        for (int i = 0; i < lstDateienverzeichnis->ListCount(); ++i) {
            const QString name = lstDateienverzeichnis->List(i);
            const QString hinweis = DateiLöschenBewerten(name);
            // Shows the judgement of the file in hand; after the loop the text of the last file is
            // left.
            lblHinweisDateienverzeichnis->setCaption(hinweis);
            // "kritisch" alone never deletes: only a hint that calls the deletion uncritical.
            if (hinweis.contains(QLatin1String("unkritisch")))
                platform::automation::callMethod(partner, QStringLiteral("DateienVerzeichnisLöschen"), {Variant(name)});
        }
    }
    // Fills the list again from the server, which also brings back any file that was not deleted.
    VerzeichnisAktualisieren();
}

} // namespace dateistatistik

namespace dateistatistik
{

// Deletes the record of the file assessed last in two stages: the first run only marks it with
// status L, and a later run on a marked record can remove it for good.
void frmDialog::DateiKKLöschen()
{
    // Copied first, so that the question and the deletion mean the same record even if the member
    // changes in between.
    const qint32 nummer = mlDateiKKNummer;
    if (Meldung(QStringLiteral("Möchten Sie die Datei Krankenkasse Nr ") + QString::number(nummer)
                + QStringLiteral(" wirklich löschen?"),
            framework::dialog::Knöpfe::JaNein)
        != framework::dialog::Antwort::Ja)
        return;
    const ObjectRef datei = D::ServerObjektErzeugen(QStringLiteral("DateiKomPartner"));
    using platform::automation::getProperty;
    using platform::automation::letProperty;
    try {
        // The condition stands without WHERE here, unlike the ones given to datensätze.
        callMethod(datei, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Nummer = ") + D::SQLZahl(nummer))});
        // If the record no longer exists, nothing is changed and no message appears.
        if (!platform::automation::toBoolean(callMethod(datei, QStringLiteral("EOF")))) {
            // First the logical deletion; a record marked already is removed after a second question.
            if (text(getProperty(datei, QStringLiteral("Feld"), {Variant(QStringLiteral("StatusVerarbeitung"))}))
                != QLatin1String("L")) {
                // The field is changed between Edit and Update; the new status is written with
                // Update.
                callMethod(datei, QStringLiteral("Edit"));
                letProperty(datei,
                    QStringLiteral("Feld"),
                    Variant(QStringLiteral("L")),
                    {Variant(QStringLiteral("StatusVerarbeitung"))});
                callMethod(datei, QStringLiteral("Update"));
            } else if (Meldung(QStringLiteral("Wollen Sie die Datei wirklich physikalisch löschen?"),
                           framework::dialog::Knöpfe::JaNein | framework::dialog::Knöpfe::Kritisch
                               | framework::dialog::Knöpfe::ZweiterStandard)
                == framework::dialog::Antwort::Ja)
                callMethod(datei, QStringLiteral("Delete"));
        }
    } catch (const platform::automation::AutomationError& e) {
        // A failed deletion is shown to the user, and the method goes on so that the record set is
        // closed.
        Meldung(e.description(), framework::dialog::Knöpfe::Kritisch);
    }
    // Closing happens after success and failure alike, in a block of its own. An error here is
    // only logged, since the deletion has been decided by then.
    try {
        callMethod(datei, QStringLiteral("CloseRecordSet"));
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("Datei schließen"));
    }
}

// Opens the folder kept on one of the two buttons; the index is 0 or 1, as set when the buttons
// were built.
void frmDialog::DefektesVerzeichnisÖffnen(int index)
{
    CommandButton* b = cmdDefekteVerzeichnis[size_t(index)];
    // A button without a folder has nothing to open and hides itself.
    if (verzeichnisDesKnopfs(b).isEmpty()) {
        b->hide();
        return;
    }
    // The path comes from the property, not from the caption, which may have its middle left out.
    const QString ordner = QDir::fromNativeSeparators(verzeichnisDesKnopfs(b));
    // The folder goes to the desktop's file manager as a path, never through a command line.
    if (QFileInfo(ordner).isDir())
        platform::os::openWithShell(ordner);
    else
        Meldung(QStringLiteral("Verzeichnis nicht gefunden"));
}

} // namespace dateistatistik
