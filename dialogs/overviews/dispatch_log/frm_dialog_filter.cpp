// SPDX-License-Identifier: GPL-3.0-or-later
// The dispatch log's result filter: the shown rows narrowed by a column text or a cut-off
// state without a new search, refined, started anew or ended with the rows as they were.
#include "ui_frm_dialog.h"

#include "dialogs/overviews/dispatch_log/frm_dialog.h"
#include "dialogs/overviews/dispatch_log/frm_dialog_p.h"
#include "dialogs/shared/list_template/abgrenz_status.h"
#include "framework/dialog/beschaeftigt.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/nachricht_status.h"
#include "framework/dialog/steuerelemente.h"
#include "platform/ui/control_error.h"

#include <QMap>

namespace versand
{

namespace
{

// Narrows the message grid in place and keeps the unfiltered state in m_filter until the filter
// ends. FilterAnwenden saves that state on first use, tests the rows and hands the kept ones to
// zeilenZeigen; FilterBeenden puts the saved state back the same way. Grid row r belongs to
// element r - 1 of m_zeilenwerte, and the last grid column holds the message number, so rows,
// values and notes have to be replaced together. SammelStatusSetzen changes states on the server
// for a list of numbers and then refills the page.
const QString KeinStatus = QStringLiteral("<kein Status>");
const QString Trenner = QStringLiteral("  /  ");

/// A stored value as the filter compares it: a list gives its elements, each with " /// ".
QString filterText(const Variant& v)
{
    if (!v.isArray())
        return text(v);
    QString t;
    // Starts at 1 even if the array has an element 0, which therefore never enters the text.
    // Elements "A" and "B" at 1 and 2 give "A /// B /// ", with the separator after the last one
    // too.
    for (qint32 i = std::max(1, v.asArray().lowerBound()); i <= v.asArray().upperBound(); ++i)
        t += text(v.asArray().at(i)) + QStringLiteral(" /// ");
    return t;
}

} // namespace

// Answers from m_abgrenzStatus when the number is known there, so listing the states and filtering
// by them derive the text of a message once.
QString frmDialog::abgrenzStatusVon(qint32 nummer, const Variant& zeile)
{
    const auto it = m_abgrenzStatus.constFind(nummer);
    if (it != m_abgrenzStatus.constEnd())
        return *it;
    // The state lies two elements behind the configured columns: with 12 columns, element 14 of
    // the row is read.
    const qint32 system = zahlVon(element(zeile, qint32(m_spalten.spalten.size()) + 2));
    QString s = listenvorlage::AbgrenzStatus::AbgrenzStatusText(system);
    // The substitute gives messages without a state text a selectable entry of their own in the
    // list of AbgrenzStatusLaden.
    if (s.isEmpty())
        s = KeinStatus;
    m_abgrenzStatus.insert(nummer, s);
    return s;
}

// Counts the shown rows by state and returns one entry for each state, such as "X  /  3" for three
// rows of state X. The map keeps its keys sorted, so the entries come in text order after the "no
// choice" entry.
QStringList frmDialog::AbgrenzStatusLaden()
{
    const framework::dialog::kalVORITesDialog::Beschäftigt busy;
    QMap<QString, int> anzahl;
    platform::ui::Grid* g = ui->grdNachrichten;
    // The second bound matters for an empty result: the grid then still has a blank row 1, but
    // m_zeilenwerte has no element for it.
    for (int r = 1; r < g->Rows() && r - 1 < m_zeilenwerte.size(); ++r)
        ++anzahl[abgrenzStatusVon(g->TextMatrix(r, g->Cols() - 1).toInt(), m_zeilenwerte[r - 1])];
    QStringList einträge {QStringLiteral("<keine Auswahl>")};
    for (auto it = anzahl.cbegin(); it != anzahl.cend(); ++it)
        einträge << it.key() + Trenner + QString::number(it.value());
    return einträge;
}

// Keeps the rows that pass the state entry and the column text, where both are given. Running it
// again while a filter is active leaves the saved unfiltered state untouched, so ending the filter
// leads back to the rows before the first filtering.
void frmDialog::FilterAnwenden(
    int spalte, const QString& operation, const QString& filtertext, const QString& abgrenzEintrag, bool neu)
{
    platform::ui::Grid* g = ui->grdNachrichten;
    if (!m_filter.aktiv) {
        if (m_suchergebnis.isEmpty() || g->Rows() < 2)
            return;
        // The unfiltered state, kept until the filter ends.
        m_filter.zeilen.clear();
        for (int r = 1; r < g->Rows(); ++r) {
            QStringList z;
            for (int c = 0; c < g->Cols(); ++c)
                z << g->TextMatrix(r, c);
            m_filter.zeilen << z;
        }
        m_filter.werte = m_zeilenwerte;
        m_filter.notizen = m_notizen;
        // The whole search result is saved here, while the list "seite" below takes just the
        // numbers of the rows on the page, in grid order.
        m_filter.treffer = m_suchergebnis;
        m_filter.von = m_anzeigeVon;
        m_filter.bis = m_anzeigeBis;
        m_filter.seite.clear();
        for (int r = 1; r < g->Rows(); ++r)
            m_filter.seite << g->TextMatrix(r, g->Cols() - 1).toInt();
    }
    // "Neu" filters the saved rows, a refinement the rows shown now.
    QList<QStringList> zeilen;
    QList<Variant> werte;
    QStringList notizen;
    // On the first filtering the active mark is still false here, so the rows just saved are used
    // whatever "neu" says. That is why the mark is set only after this choice.
    if (neu || !m_filter.aktiv) {
        zeilen = m_filter.zeilen;
        werte = m_filter.werte;
        notizen = m_filter.notizen;
    } else {
        for (int r = 1; r < g->Rows(); ++r) {
            QStringList z;
            for (int c = 0; c < g->Cols(); ++c)
                z << g->TextMatrix(r, c);
            zeilen << z;
        }
        werte = m_zeilenwerte;
        notizen = m_notizen;
    }
    m_filter.aktiv = true;
    const int status = m_verfahren ? m_verfahren->StatusSpalte : 0;
    const int bearbeitung = m_spalten.BearbeitungsstatusSpalte;
    const bool nicht = operation == QStringLiteral("enthält nicht");
    const bool mitAbgrenzung = !abgrenzEintrag.isEmpty() && abgrenzEintrag != QLatin1String("<keine Auswahl>");
    QList<QStringList> behalten;
    QList<Variant> behaltenWerte;
    QStringList behaltenNotizen;
    QList<qint32> treffer;
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        const QStringList& z = zeilen[i];
        if (z.isEmpty())
            continue;
        const qint32 nummer = z.constLast().toInt();
        const Variant roh = werte.value(i);
        // The status and processing columns compare the stored value, not the shown text.
        const QString zelle
            = spalte == status || spalte == bearbeitung ? filterText(element(roh, spalte)) : z.value(spalte);
        bool passt = true;
        // The entry carries its count, so only its beginning is compared. The separator belongs to
        // the comparison: state "Off" gives "Off  /  ", which does not match the entry "Offen  /
        // 3".
        if (mitAbgrenzung)
            passt = abgrenzEintrag.startsWith(abgrenzStatusVon(nummer, roh) + Trenner);
        // A state entry without a text decides alone; with a text the row has to pass both tests.
        if (passt && (!mitAbgrenzung || !filtertext.isEmpty())) {
            // An empty text finds the empty cells of a text column; in a list, number or date
            // column every cell "contains" it and none "does not contain" it.
            const Variant& gespeichert = zeilenFeld(roh, spalte);
            const bool textZelle
                = !gespeichert.isArray() && (gespeichert.isString() || gespeichert.isEmpty() || gespeichert.isNull());
            // An empty text on a text cell asks for emptiness under either operation. Otherwise
            // both sides are upper-cased: with "abc", a cell "xABC" passes "contains" and fails
            // "enthält nicht".
            if (filtertext.isEmpty() && textZelle)
                passt = zelle.isEmpty();
            else if (nicht)
                passt = !filtertext.isEmpty() && !zelle.toUpper().contains(filtertext.toUpper());
            else
                passt = zelle.toUpper().contains(filtertext.toUpper());
        }
        if (!passt)
            continue;
        behalten << z;
        behaltenWerte << roh;
        behaltenNotizen << notizen.value(i);
        treffer << nummer;
    }
    // The clamp keeps the heading lookup inside the grid when the column number is out of range.
    const QString überschrift = g->TextMatrix(0, std::clamp(spalte, 0, g->Cols() - 1));
    // The total is the size of the saved page, not of the rows just tested. A page from 51 to 100
    // with 7 rows left reads "Filter: 7 von 50", also after a refinement.
    m_filter.anzahlText = QStringLiteral("Filter: ") + QString::number(behalten.size()) + QStringLiteral(" von ")
        + QString::number(m_filter.bis - m_filter.von + 1) + CRLF
        + (mitAbgrenzung && filtertext.isEmpty()
                ? abgrenzEintrag
                : überschrift + QLatin1Char(' ') + operation + QLatin1Char(' ') + filtertext);
    m_filter.beschreibung = überschrift + QStringLiteral("##") + filtertext;
    // The criteria are kept so that FilterSeiteAnzeigen can apply them again to another range.
    m_filter.spalte = spalte;
    m_filter.operation = operation;
    m_filter.text = filtertext;
    m_filter.abgrenzEintrag = abgrenzEintrag;
    zeilenZeigen(behalten, behaltenWerte, behaltenNotizen);
    // From here the kept rows are the search result, shown from 1 to their number. With nothing
    // kept the range is 1 to 0, which loops over it treat as empty.
    m_suchergebnis = treffer;
    m_anzeigeVon = 1;
    m_anzeigeBis = qint32(treffer.size());
    // The test keeps a refinement from adding the mark to the caption a second time.
    if (!ui->frmVerarbeitung->Caption().contains(QLatin1String(" # Filter")))
        ui->frmVerarbeitung->setCaption(ui->frmVerarbeitung->Caption() + QStringLiteral(" # Filter"));
}

void frmDialog::FilterBeenden()
{
    if (!m_filter.aktiv)
        return;
    m_filter.aktiv = false;
    m_filter.beschreibung.clear();
    m_filter.anzahlText.clear();
    // The saved lists are the source of this restoration, so m_filter is emptied only after the
    // rows, the result and the range have been taken from it.
    zeilenZeigen(m_filter.zeilen, m_filter.werte, m_filter.notizen);
    m_suchergebnis = m_filter.treffer;
    m_anzeigeVon = m_filter.von;
    m_anzeigeBis = m_filter.bis;
    m_filter = {};
    ui->frmVerarbeitung->setCaption(ui->frmVerarbeitung->Caption().remove(QStringLiteral(" # Filter")));
    if (m_frmAuswahl)
        m_frmAuswahl->hide();
}

void frmDialog::FilterSeiteAnzeigen(qint32 von, qint32 bis)
{
    if (!m_filter.aktiv)
        return;
    const int links = ui->grdNachrichten->LeftCol();
    // The copy has to be made before m_filter is reset, as the criteria and the operation are
    // needed again after the page is filled.
    const Filter letzter = m_filter;
    // The range of the filtered result is filled as an unfiltered page, which the filter then
    // keeps as its rows before filtering.
    m_filter = {};
    NachrichtenEintragen(von, bis);
    // With the active mark cleared, this call saves the newly filled page as its unfiltered state
    // before it filters.
    FilterAnwenden(letzter.spalte, letzter.operation, letzter.text, letzter.abgrenzEintrag);
    try {
        // Moves one column at a time up to the old left column, so a refused column leaves the
        // grid at the last one it accepted.
        for (int c = 1; c <= links && c < ui->grdNachrichten->Cols(); ++c)
            ui->grdNachrichten->setLeftCol(c);
    } catch (const platform::automation::AutomationError& fehler) {
        // The grid keeps its sideways position when the column cannot be shown.
        if (!framework::dialog::FehlerIstEiner(fehler, {platform::ui::GridInvalidColumn}))
            framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("Nachrichtenliste seitwärts blättern"));
    }
}

// Replaces the grid rows together with their stored values and notes, and makes row 1 current.
void frmDialog::zeilenZeigen(const QList<QStringList>& zeilen, const QList<Variant>& werte, const QStringList& notizen)
{
    platform::ui::Grid* g = ui->grdNachrichten;
    // The former value is restored later instead of true, so a caller that had already switched
    // the events off keeps them off.
    const bool vorher = EreignisseAktiv;
    EreignisseAktiv = false;
    // One heading row and at least one data row remain. An empty list therefore needs row 1
    // blanked by hand, or the former first row would stay visible.
    g->setRows(std::max<int>(2, int(zeilen.size()) + 1));
    if (zeilen.isEmpty())
        for (int c = 0; c < g->Cols(); ++c)
            g->setTextMatrix(1, c, QString());
    framework::dialog::kalVORITesDialog::GridZeilenSetzen(g, 1, zeilen);
    m_zeilenwerte = werte;
    m_notizen = notizen;
    zeilenMarkieren();
    vorzeichenAnwenden();
    g->setRow(1);
    EreignisseAktiv = vorher;
    zeileDetails(1);
    NotizBilderAnzeigen();
}

// Stops the given messages or marks them processed, and returns how many were changed. An empty
// list leads to the question for a selection, and an empty answer ends with 0 before anything is
// written.
qint32 frmDialog::SammelStatusSetzen(bool anhalten, QList<qint32> nummern)
{
    platform::ui::Grid* g = ui->grdNachrichten;
    if (!nachrichtÄndernErlaubt(QStringLiteral("zu ändern")))
        return 0;
    // Without numbers: the rows of "Alle" or "Markiert", after the question.
    if (nummern.isEmpty())
        nummern = NachrichtenAuswahlBestätigen(
            anhalten ? QStringLiteral("angehalten") : QStringLiteral("auf bearbeitet gesetzt"));
    if (nummern.isEmpty())
        return 0;
    const int zeile = g->Row();
    bool auchBearbeitet = !anhalten;
    // Stopping asks separately whether the messages also count as processed, with the second
    // button, "No", as the default.
    if (anhalten)
        auchBearbeitet = Meldung(QStringLiteral("Soll bei Nachrichten, die angehalten werden, der Bearbeitungsstatus "
                                                "auf bearbeitet gesetzt werden?")
                                 + CRLF + CRLF
                                 + QStringLiteral("Die Nachrichten erscheinen somit nicht mehr im Systemstatus bzw. "
                                                  "in der Negativliste!"),
                             Knöpfe::Frage | Knöpfe::JaNein | Knöpfe::ZweiterStandard)
            == Antwort::Ja;
    qint32 anzahl = 0;
    QString fehler;
    FortschrittStarten(qint32(nummern.size()));
    {
        // Ends with this block, so the message boxes below open after the busy object is gone.
        const framework::dialog::kalVORITesDialog::Beschäftigt busy;
        const auto objekt = D::ServerObjektErzeugen(QStringLiteral("Nachricht"));
        // Reads a field of one message from the server, so the decisions below do not rest on the
        // values in the grid.
        const auto lesen = [&](const char* feld, qint32 n) {
            return platform::automation::callMethod(objekt,
                QStringLiteral("FeldLesen"),
                {Variant(QString::fromUtf8(feld)), Variant(QStringLiteral("WHERE Nummer = ") + D::SQLZahl(n))});
        };
        try {
            for (qint32 i = 0; i < nummern.size(); ++i) {
                const qint32 n = nummern[i];
                // Set before the state test, so the bar also advances for messages that are
                // skipped.
                FortschrittSetzen(i + 1);
                if (anhalten) {
                    // Only the states C, E, M and R can be stopped. Any other message is passed
                    // over without being counted.
                    const QString s = text(lesen("NachrichtStatus", n));
                    if (s != QLatin1String("C") && s != QLatin1String("E") && s != QLatin1String("M")
                        && s != QLatin1String("R"))
                        continue;
                    D::NachrichtStatusSetzen(n, QStringLiteral("G"));
                    ++anzahl;
                    // A message already at 2 is not written again.
                    if (auchBearbeitet && zahlVon(lesen("BearbeitungsStatus", n)) != 2)
                        D::BearbeitungsStatusSetzen(n, 2);
                } else if (zahlVon(lesen("BearbeitungsStatus", n)) != 2) {
                    D::BearbeitungsStatusSetzen(n, 2);
                    ++anzahl;
                }
                AnzahlOkSetzen(anzahl);
            }
        } catch (const platform::automation::AutomationError& e) {
            // A failing message ends the run with a box that names the step.
            fehler = e.description();
        }
    }
    if (!fehler.isEmpty())
        Meldung((anhalten ? QStringLiteral("Fehler beim Anhalten: ")
                          : QStringLiteral("Fehler beim Setzen des "
                                           "Bearbeitungsstatus: "))
                + fehler,
            Knöpfe::Kritisch);
    // Also shown after an error, since the changes made before it remain. Ten numbers with four
    // skipped give "6 von 10".
    Meldung((anhalten ? QStringLiteral("Nachrichten angehalten Anzahl: ")
                      : QStringLiteral("Nachrichten auf bearbeitet gesetzt Anzahl: "))
            + QString::number(anzahl) + QStringLiteral(" von ") + QString::number(nummern.size()),
        Knöpfe::Information);
    FortschrittBeenden();
    NachrichtenEintragen(m_anzeigeVon, m_anzeigeBis);
    // The refill can leave fewer rows than before, so the former row becomes current only if it
    // still exists.
    if (zeile >= 1 && zeile < g->Rows())
        g->setRow(zeile);
    FallAnsichtErneuern();
    return anzahl;
}

} // namespace versand
