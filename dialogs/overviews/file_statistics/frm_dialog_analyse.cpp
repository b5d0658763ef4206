// SPDX-License-Identifier: GPL-3.0-or-later
// The gap analysis: one incorrect group file by file, with the reset of an inadmissible
// reference number and the changes of the counter and of its overflow.
#include "dialogs/overviews/file_statistics/frm_dialog.h"
#include "dialogs/overviews/file_statistics/frm_dialog_p.h"
#include "framework/base/little_helpers.h"
#include "framework/base/schluessel.h"
#include "framework/dialog/dialog_aufrufen.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/steuerelemente.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/frame.h"
#include "platform/ui/grid.h"
#include "platform/ui/tab_control.h"
#include "platform/ui/text_box.h"

#include <QRegularExpression>

namespace dateistatistik
{

using namespace platform::ui;
using namespace intern;
using platform::automation::callMethod;

namespace
{

// Date and time stand two blanks apart, so a formatted time is 20 characters long. The double
// click of the analysis grid relies on that length when it cuts the marks off a cell.
const QString Zeitformat = QStringLiteral("dd.MM.yyyy  hh:mm:ss");
// Stands for "no overflow stored". Files provided later count as being after the overflow, and
// LückenAnalyseLaden leaves the overflow date box empty when it meets this value.
const QDateTime KeinÜberlauf(QDate(1999, 1, 1), QTime(0, 0));

// The key list is created on the first call and then shared for the rest of the program run. If
// reading it fails, the error is reported once; the pointer is already set by then, so later calls
// return the same object and do not try again.
std::shared_ptr<framework::base::Schluessel>& dateiStatusSchlüssel()
{
    static std::shared_ptr<framework::base::Schluessel> s;
    if (!s) {
        s = framework::base::Schluessel::create();
        try {
            s->setKennung(QStringLiteral("DateiStatus"));
        } catch (const platform::automation::AutomationError& fehler) {
            framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Schlüsselliste DateiStatus lesen"));
        }
    }
    return s;
}

bool numerisch(const QString& t)
{
    return framework::base::littleHelpers::NurZiffern(t.trimmed());
}

// Pads a number to five digits for the log texts: "42" becomes "00042". An empty box converts to 0
// and gives "00000"; a number with more than five digits is not cut.
QString fünf(const QString& t)
{
    return QStringLiteral("%1").arg(t.trimmed().toLongLong(), 5, 10, QLatin1Char('0'));
}

} // namespace

// Builds the analysis frame once and leaves it hidden until LückenAnalyseÖffnen shows it. The
// index of a button is the index that LückenAnalyseKnopf switches on. In txtÜberlauf, 0 is the
// stored counter and 1 its new value, 2 and 3 are the stored overflow number and time, 4 and 5 the
// new ones.
void frmDialog::seiteAnalyseAufbauen(QWidget* eltern)
{
    frmLückenAnalyse = neu<Frame>(eltern, QStringLiteral("frmLückenAnalyse"), 10, 60, 1054, 460);
    frmLückenAnalyse->setCaption(QStringLiteral("Dateilücken -- Analyse"));
    frmLückenAnalyse->setAutoFillBackground(true);
    cmbLückenAnalyse = neu<ComboBox>(frmLückenAnalyse, QStringLiteral("cmbLückenAnalyse"), 8, 20, 640, 22);
    cmbLückenAnalyse->setStyle(2);
    // A selection in the combo loads its group; LückenAnalyseÖffnen counts on this connection for
    // the first one.
    connect(cmbLückenAnalyse, &ComboBox::Click, this, [this] { LückenAnalyseLaden(); });
    auto* weiter = neu<CommandButton>(frmLückenAnalyse, QStringLiteral("cmdLückenAnalyseNext"), 656, 20, 30, 22);
    weiter->setCaption(QStringLiteral(">"));
    connect(weiter, &CommandButton::Click, this, [this] { NächsteLückeSuchen(false); });
    grdLücken = neu<Grid>(frmLückenAnalyse, QStringLiteral("grdLücken"), 8, 50, 680, 400);
    connect(grdLücken, &Grid::DblClick, this, [this] {
        // With the selection box ticked, a double click proposes the row as the new overflow
        // instead of opening its file. Column 2 may carry " **" behind the time, so only the first
        // 20 characters are taken.
        if (chkÜberlaufAuswahl->Value() == 1) {
            txtÜberlauf[4]->setText(grdLücken->TextMatrix(grdLücken->Row(), 1));
            txtÜberlauf[5]->setText(grdLücken->TextMatrix(grdLücken->Row(), 2).left(20).trimmed());
        } else
            LückenAnalyseKnopf(1);
    });
    // Captions and positions run in parallel by button index. The caption of button 2 is replaced
    // by a two-line one whenever the frame is opened.
    const char* titel[] = {"X", "Datei anzeigen", "DateiRefNr auf Null setzen", "<---", "<----"};
    const QRect lage[]
        = {{1020, 0, 30, 20}, {700, 50, 160, 26}, {700, 84, 160, 40}, {882, 166, 50, 24}, {962, 292, 56, 24}};
    for (int i = 0; i < 5; ++i) {
        cmdLückenAnalyse[size_t(i)] = neu<CommandButton>(frmLückenAnalyse,
            QStringLiteral("cmdLückenAnalyse_%1").arg(i),
            lage[i].x(),
            lage[i].y(),
            lage[i].width(),
            lage[i].height());
        cmdLückenAnalyse[size_t(i)]->setCaption(QString::fromUtf8(titel[i]));
        connect(cmdLückenAnalyse[size_t(i)], &CommandButton::Click, this, [this, i] { LückenAnalyseKnopf(i); });
    }
    // A click on any cell marks the row from column 1 to the last column; the running number in
    // column 0 stays out.
    connect(grdLücken, &Grid::Click, this, [this] {
        grdLücken->setCol(1);
        grdLücken->setColSel(grdLücken->Cols() - 1);
    });
    // The four "?" buttons beside the counter, the overflow, ">" and the reset.
    const QRect hilfeLage[] = {{1010, 166, 24, 24}, {1020, 292, 20, 24}, {690, 20, 22, 22}, {864, 84, 24, 24}};
    // The help buttons carry on the index range of the action buttons, so their positions are
    // looked up with i - 5 and their texts sit in cases 5 to 8 of LückenAnalyseKnopf.
    for (int i = 5; i < 9; ++i) {
        cmdLückenAnalyse[size_t(i)] = neu<CommandButton>(frmLückenAnalyse,
            QStringLiteral("cmdLückenAnalyse_%1").arg(i),
            hilfeLage[i - 5].x(),
            hilfeLage[i - 5].y(),
            hilfeLage[i - 5].width(),
            hilfeLage[i - 5].height());
        cmdLückenAnalyse[size_t(i)]->setCaption(QStringLiteral("?"));
        connect(cmdLückenAnalyse[size_t(i)], &CommandButton::Click, this, [this, i] { LückenAnalyseKnopf(i); });
    }
    auto* zähler = neu<Frame>(frmLückenAnalyse, QStringLiteral("fraÜberlauf_0"), 700, 136, 340, 80);
    zähler->setCaption(QStringLiteral("Dateireferenznummer-Zähler"));
    auto* überlauf = neu<Frame>(frmLückenAnalyse, QStringLiteral("fraÜberlauf_1"), 700, 226, 340, 130);
    überlauf->setCaption(QStringLiteral("Überlauf ab"));
    beschriftung(überlauf, QStringLiteral("RefNr"), 10, 18, 60);
    beschriftung(überlauf, QStringLiteral("Bereitstellung"), 80, 18, 120);
    // Boxes 0 and 1 stand side by side in the counter frame, boxes 2 to 5 form two rows of two in
    // the overflow frame. For i = 5, row (5 - 2) / 2 = 1 and column (5 - 2) % 2 = 1 give x = 80, y
    // = 68 and the wide size for a time.
    for (int i = 0; i < 6; ++i) {
        QWidget* rahmen = i < 2 ? static_cast<QWidget*>(zähler) : static_cast<QWidget*>(überlauf);
        const int zeile = i < 2 ? i : (i - 2) / 2;
        const int spalte = i < 2 ? 0 : (i - 2) % 2;
        txtÜberlauf[size_t(i)] = neu<TextBox>(rahmen,
            QStringLiteral("txtÜberlauf_%1").arg(i),
            i < 2 ? 10 + 80 * i : 10 + 70 * spalte,
            i < 2 ? 30 : 38 + 30 * zeile,
            spalte == 1 ? 150 : 60,
            22);
        // Boxes 3 and 5 hold a date with time and need more than the five characters allowed for a
        // reference number.
        if (i != 3 && i != 5)
            txtÜberlauf[size_t(i)]->setMaxLength(5);
        // The stored values are locked because LückenAnalyseKnopf compares them with the database
        // before it writes; typed changes would defeat that comparison.
        if (i == 0 || i == 2 || i == 3)
            txtÜberlauf[size_t(i)]->setLocked(true);
    }
    chkÜberlaufAuswahl = neu<CheckBox>(überlauf, QStringLiteral("chkÜberlaufAuswahl"), 10, 100, 200, 20);
    chkÜberlaufAuswahl->setCaption(QStringLiteral("Auswahl (DblClick)"));
    // The counter button follows box 1, which LückenAnalyseLaden leaves empty when the stored
    // counter already matches the files.
    connect(txtÜberlauf[1], &TextBox::Change, this, [this] {
        cmdLückenAnalyse[3]->setEnabled(!txtÜberlauf[1]->Text().isEmpty());
    });
    // An overflow needs its number and its provision time, so the button waits until both boxes
    // are filled.
    for (int i : {4, 5})
        connect(txtÜberlauf[size_t(i)], &TextBox::Change, this, [this] {
            cmdLückenAnalyse[4]->setEnabled(!txtÜberlauf[4]->Text().isEmpty() && !txtÜberlauf[5]->Text().isEmpty());
        });
    frmLückenAnalyse->hide();
}

// Opens the analysis for the side shown, external or internal, and refuses when the number check
// found no gaps there. The filling and request frames are hidden first, so that one of the three
// is open at a time.
void frmDialog::LückenAnalyseÖffnen()
{
    if ((mbExternAnzeigen && !mbLückenExtern) || (!mbExternAnzeigen && !mbLückenIntern)) {
        Meldung(QStringLiteral("Es liegen keine Dateilücken vor!"));
        return;
    }
    frmLückenAuffüllen->hide();
    frmLückenAnfordern->hide();
    cmbLückenAnalyse->Clear();
    // The entry text is all that LückenAnalyseLaden gets to know about the group. It reads the two
    // IKs by position around the arrow, the direction from "EMPFANGEN" and the Vorsystem from its
    // label, so a change to this format has to be made there too.
    for (const auto& g : mbExternAnzeigen ? mvLückenExtern : mvLückenIntern)
        cmbLückenAnalyse->AddItem(LückenZeileKürzen(g.mandant
            + (g.schlüssel.toUpper().contains(QLatin1String("EMPFANGEN")) ? QStringLiteral("  <---  ")
                                                                          : QStringLiteral("  --->  "))
            + g.schlüssel.mid(2)));
    cmdLückenAnalyse[2]->setCaption(
        QStringLiteral("Unzulässige DateiRefNr") + CRLF + QStringLiteral("auf Null setzen"));
    frmLückenAnalyse->setCaption(QStringLiteral("Dateilücken -- Analyse -- ")
        + (mbExternAnzeigen ? QStringLiteral("Extern") : QStringLiteral("Intern")));
    frmLückenAnalyse->show();
    frmLückenAnalyse->raise();
    // Selecting the first entry raises the combo's Click, which loads the grid.
    if (cmbLückenAnalyse->ListCount() > 0)
        cmbLückenAnalyse->setListIndex(0);
}

// Rebuilds the group from the combo text, reads its stored counter and overflow, lists its files
// with gap markers and proposes new values for both. The database is only read here; the condition
// and file numbers kept in members are what LückenAnalyseKnopf later writes with.
void frmDialog::LückenAnalyseLaden()
{
    const QString eintrag = cmbLückenAnalyse->Text();
    if (eintrag.isEmpty())
        return;
    // The own IK is the first nine characters, the partner's the nine behind the arrow. In
    // "111111111  <---  222222222" with "EMPFANGEN" in the text, 222222222 is the sender and
    // 111111111 the receiver; for sent files it is the other way round.
    const bool empfangen = eintrag.contains(QLatin1String("EMPFANGEN"));
    const QString pfeil = empfangen ? QStringLiteral("  <---  ") : QStringLiteral("  --->  ");
    const QString nachPfeil = eintrag.mid(eintrag.indexOf(pfeil) + pfeil.size(), 9);
    const QString absender = empfangen ? nachPfeil : eintrag.left(9);
    const QString empfänger = empfangen ? eintrag.left(9) : nachPfeil;
    const bool extern_ = mbExternAnzeigen;
    const qint32 typ = extern_ ? Verfahrenseintrag().typExtern : Verfahrenseintrag().typIntern;
    qint32 vorsystem = 0;
    // The Vorsystem is part of the key on the internal side; external groups are looked up with 0.
    // The label is 11 characters long and the number ends at "; " or " -", so "Vorsystem: 12 -
    // Text" gives 12.
    if (!extern_) {
        const qsizetype p = eintrag.indexOf(QLatin1String("Vorsystem: "));
        if (p >= 0) {
            // A Vorsystem without description ends at the next " -".
            QString rest = eintrag.mid(p + 11);
            const qsizetype ende = rest.indexOf(QRegularExpression(QStringLiteral("(; | -)")));
            vorsystem = rest.left(ende < 0 ? rest.size() : ende).trimmed().toInt();
        }
    }
    const bool test = chkTestNachrichten->Value() == 1;
    // Kept as a member so that the buttons change exactly the counter record that was loaded, even
    // if the test box has been switched since. The text must begin with "WHERE ", because
    // LückenAnalyseKnopf cuts off those six characters.
    msÜberlaufBedingung = QStringLiteral("WHERE VersandEinheitsTypNr = ") + D::SQLZahl(typ)
        + (test ? QStringLiteral(" AND Test") : QStringLiteral(" AND NOT Test")) + QStringLiteral(" AND IKAbsender = ")
        + D::SQLText(absender) + QStringLiteral(" AND IKEmpfänger = ") + D::SQLText(empfänger)
        + QStringLiteral(" AND Vorsystem = ") + D::SQLZahl(vorsystem);
    mnÜberlaufVorsystem = vorsystem;
    const ObjectRef zähler = D::ServerObjektErzeugen(QStringLiteral("DateiReferenzNummern"));
    const Variant gespeichert = callMethod(zähler,
        QStringLiteral("FelderLesen"),
        {feldliste({"DateiReferenzNr", "UeberlaufReferenzNr", "UeberlaufDatum"}), Variant(msÜberlaufBedingung)});
    const qint64 stand = zahlVon(element(gespeichert, 1));
    const qint64 überlaufNr = zahlVon(element(gespeichert, 2));
    const auto gelesen = framework::dialog::DatumLesen(element(gespeichert, 3));
    // An automation date of 0 is the empty date (30 December 1899) and is treated like a missing
    // one.
    const QDateTime überlaufZeit
        = gelesen && gelesen->isValid() && platform::automation::toOADate(*gelesen) != 0 ? *gelesen : KeinÜberlauf;
    // Cleared before the early return for a missing period, so that values of the group loaded
    // before cannot be written to this one.
    for (TextBox* t : txtÜberlauf)
        t->setText(QString());
    mlZählerDatei = mlÜberlaufDatei = 0;

    const auto von = tagDatum(0);
    const auto bis = tagDatum(1);
    // The column order is fixed by its readers: column 1 holds the number or the gap marker,
    // column 2 the time for the overflow, column 5 the file number that the buttons work with.
    D::GridInitialisieren(grdLücken,
        {QStringLiteral("Nr"),
            QStringLiteral("DateiReferenzNr"),
            QStringLiteral("Bereitstellung"),
            QStringLiteral("Verarbeitung"),
            QStringLiteral("Status"),
            QStringLiteral("Datei TS")},
        1);
    if (!von || !bis)
        return;
    // The partner side is the partner files' table at every installation.
    const QString tabelle = extern_ ? QStringLiteral("DateiKomPartner") : QStringLiteral("DateiInhausPartner");
    // A file belongs to the period when either its provision or the start of its import lies in
    // it. The brackets are needed because AND binds tighter than OR; without them the type and IK
    // conditions would apply to the second half alone.
    const QString basis = QStringLiteral("WHERE (Bereitstellung BETWEEN ") + D::SQLDatum(*von) + QStringLiteral(" AND ")
        + D::SQLDatum(*bis) + QStringLiteral(" OR EinspielungBeginn BETWEEN ") + D::SQLDatum(*von)
        + QStringLiteral(" AND ") + D::SQLDatum(*bis) + QStringLiteral(") AND VersandeinheitsTyp = ") + D::SQLZahl(typ)
        + QStringLiteral(" AND EigentümerIK = ") + D::SQLText(absender) + QStringLiteral(" AND EmpfängerIK = ")
        + D::SQLText(empfänger) + (test ? QStringLiteral(" AND TestDaten") : QStringLiteral(" AND NOT TestDaten"));
    const QString innen = extern_ ? QString()
                                  : QStringLiteral(" AND Vorsystem = ") + D::SQLZahl(vorsystem)
            + QStringLiteral(" AND EXISTS (SELECT * FROM Verfahren V WHERE V.Nummer = DateiInhausPartner.VerfahrenNr "
                             "AND V.Typ = 'E')");
    const Variant felder
        = feldliste({"DateiReferenzNr", "Bereitstellung", "EinspielungBeginn", "StatusVerarbeitung", "Nummer"});
    // Gap detection compares neighbours, so the rows must come sorted by reference number. Files
    // with status 'L' are left out and their numbers therefore show up as gaps.
    const QList<Variant> dateien = datensätze(tabelle,
        felder,
        basis
            + QStringLiteral(
                " AND DateiReferenzNr > 0 AND StatusVerarbeitung <> 'L' AND PhysikalischerEmpfängerIK <> AbsenderIK")
            + innen + QStringLiteral(" ORDER BY DateiReferenzNr, Nummer"));
    // Files with number 0 are outside the sequence. A file reset with button 2 moves into this
    // list at the next load.
    const QList<Variant> ohneNummer = datensätze(tabelle,
        felder,
        basis + QStringLiteral(" AND DateiReferenzNr = 0 AND PhysikalischerEmpfängerIK <> AbsenderIK") + innen
            + QStringLiteral(" ORDER BY Bereitstellung, Nummer"));
    // Turns a record into a grid row. " **" marks a provision time at or before the overflow, " *"
    // an import that began more than 48 hours after provision; exactly 48 hours is not marked. The
    // marks go behind the time so that its first 20 characters stay readable as a date.
    const auto zeile = [&](const Variant& z) {
        const auto bereit = framework::dialog::DatumLesen(element(z, 2));
        const auto einsp = framework::dialog::DatumLesen(element(z, 3));
        const QString status = text(element(z, 4));
        QString b, e;
        if (bereit && bereit->isValid())
            b = bereit->toString(Zeitformat)
                + (*bereit <= überlaufZeit ? QStringLiteral(" **   ") : QStringLiteral("   "));
        if (einsp && einsp->isValid())
            e = einsp->toString(Zeitformat)
                + (bereit && bereit->isValid() && bereit->secsTo(*einsp) > 48 * 3600 ? QStringLiteral(" *   ")
                                                                                     : QStringLiteral("   "));
        return QStringList {QString(),
            QString::number(zahlVon(element(z, 1))),
            b,
            e,
            status + QStringLiteral(" :  ") + dateiStatusSchlüssel()->Bezeichnung(status),
            QString::number(zahlVon(element(z, 5)))};
    };
    QList<QStringList> zeilen;
    // w becomes the counter proposal: it starts with the lowest number and rises only through
    // files provided after the overflow. With 1 and 2 provided after it and 99998 before it, w
    // goes 1, 2 and stays 2, although 99998 is the highest number. mlZählerDatei follows along as
    // the file named in the log.
    qint64 w = 0;
    for (qsizetype i = 0; i < dateien.size(); ++i) {
        const Variant& z = dateien[i];
        const qint64 nr = zahlVon(element(z, 1));
        if (i == 0) {
            w = nr;
            mlZählerDatei = mlÜberlaufDatei = zahlVon(element(z, 5));
        }
        zeilen << zeile(z);
        const auto bereit = framework::dialog::DatumLesen(element(z, 2));
        if (bereit && *bereit > überlaufZeit && nr > w) {
            w = nr;
            mlZählerDatei = zahlVon(element(z, 5));
        }
        if (i + 1 < dateien.size()) {
            const qint64 nächste = zahlVon(element(dateien[i + 1], 1));
            // A number met twice is no gap, and neither is the direct successor. The sequence 3,
            // 3, 4, 7 gets a single "[...]" between 4 and 7, however many numbers are missing.
            // NächsteLückeSuchen looks for exactly this text.
            if (nächste != nr && nächste != nr + 1)
                zeilen << QStringList {QString(), QStringLiteral("[...]")};
        }
    }
    if (!ohneNummer.isEmpty()) {
        zeilen << QStringList {QString()};
        for (const Variant& z : ohneNummer)
            zeilen << zeile(z);
    }
    // Numbered last, so that the marker rows and the blank separator row count as well.
    for (qsizetype i = 0; i < zeilen.size(); ++i)
        zeilen[i][0] = QString::number(i + 1);
    if (!zeilen.isEmpty()) {
        grdLücken->setRows(int(zeilen.size()) + 1);
        D::GridZeilenSetzen(grdLücken, 1, zeilen);
        grdLücken->setRow(1);
    }
    // Without numbered files there is nothing to derive a proposal from, and all boxes stay empty.
    if (!dateien.isEmpty()) {
        if (stand > 0)
            txtÜberlauf[0]->setText(QString::number(stand));
        // A new counter is proposed only when it differs from the stored one.
        if (w != stand)
            txtÜberlauf[1]->setText(QString::number(w));
        if (überlaufNr > 0)
            txtÜberlauf[2]->setText(QString::number(überlaufNr));
        if (überlaufZeit != KeinÜberlauf)
            txtÜberlauf[3]->setText(überlaufZeit.toString(Zeitformat));
        // The last file has the highest number and is thus the candidate for the last one before
        // an overflow. It is proposed unless number and time both equal the stored overflow.
        const Variant& letzte = dateien.last();
        const auto zeit = framework::dialog::DatumLesen(element(letzte, 2));
        if ((zeit && *zeit != überlaufZeit) || zahlVon(element(letzte, 1)) != überlaufNr) {
            txtÜberlauf[4]->setText(QString::number(zahlVon(element(letzte, 1))));
            txtÜberlauf[5]->setText(zeit ? zeit->toString(Zeitformat) : QString());
        }
    }
    NächsteLückeSuchen(true);
}

// Moves the grid to a gap marker. With vonOben it finds the first one after loading, without any
// message; otherwise it is the ">" button, which searches on from the visible rows and asks before
// it stays at a hit found by starting over.
void frmDialog::NächsteLückeSuchen(bool vonOben)
{
    const int zeilen = grdLücken->Rows();
    // ">" goes on from the bottom of the rows shown: two rows above the first one hidden below
    // them, from the top when all rows are shown.
    int start = 1;
    if (!vonOben)
        for (int z = std::max(2, grdLücken->TopRow()); z < zeilen; ++z)
            if (!grdLücken->RowIsVisible(z)) {
                start = std::max(1, z - 2);
                break;
            }
    // The old position serves twice: to tell in which direction the view moved, and to restore it
    // when the user declines to start over.
    const int obenVorher = grdLücken->TopRow();
    const int zeileVorher = grdLücken->Row();
    const auto suchen = [this](int von, int bis) {
        for (int z = von; z < bis; ++z)
            if (grdLücken->TextMatrix(z, 1) == QLatin1String("[...]"))
                return z;
        return -1;
    };
    int treffer = suchen(start, zeilen);
    // Nothing below the start row, so the rows above it are searched.
    if (treffer < 0 && !vonOben)
        treffer = suchen(1, start);
    if (treffer >= 0) {
        grdLücken->setTopRow(1);
        grdLücken->setRow(treffer);
        grdLücken->setCol(1);
        // The hit stands a few rows below the top.
        if (treffer > 10)
            for (int oben = treffer - 7; oben >= 1; --oben) {
                // A hit at row 30 tries 23 as the top row, then 22 and so on. Reading the value
                // back tells whether the grid accepted it, which it may not do near the end of the
                // list.
                grdLücken->setTopRow(oben);
                if (grdLücken->TopRow() == oben)
                    break;
            }
    }
    if (vonOben)
        return;
    const int oben = grdLücken->TopRow();
    // An unchanged top row means that no marker was found or that the hit was already in this
    // view.
    if (oben == obenVorher) {
        Meldung(QStringLiteral("Kein weiteren Eintrag gefunden!"));
        return;
    }
    // The view moved down, so this is a true next hit. A move up can only come from the search
    // having started over, which the question below lets the user undo.
    if (oben > obenVorher)
        return;
    if (Meldung(QStringLiteral("Kein weiteren Eintrag gefunden!") + CRLF + CRLF
                + QStringLiteral("Suche vom Anfang beginnen?"),
            Knöpfe::JaNein | Knöpfe::Frage)
        != Antwort::Ja) {
        grdLücken->setTopRow(obenVorher);
        grdLücken->setRow(zeileVorher);
    }
}

// Cases 0 to 2 and the help texts finish inside the switch. Only 3 (counter) and 4 (overflow)
// leave it, because they share the period check and the counter object below.
void frmDialog::LückenAnalyseKnopf(int index)
{
    const bool extern_ = mbExternAnzeigen;
    const int zeile = grdLücken->Row();
    const QString dateiTS = grdLücken->TextMatrix(zeile, 5);
    switch (index) {
    case 0:
        frmLückenAnalyse->hide();
        return;
    case 1:
        if (!numerisch(dateiTS)) {
            Meldung(QStringLiteral("'Datei TS' ist nicht nummerisch!"));
            return;
        }
        // The dialog must match the table the grid was read from: the partner's file type for
        // external groups, the own one for internal groups. The file number is handed over behind
        // "-P:".
        D::DialogAufrufen(extern_ ? msDateiartPartner : msDateiartEigen, 1, QStringLiteral(" -P:") + dateiTS.trimmed());
        return;
    case 2: {
        if (!numerisch(dateiTS)) {
            Meldung(QStringLiteral("'Datei TS' ist nicht nummerisch!"));
            return;
        }
        const QString r = grdLücken->TextMatrix(zeile, 1);
        if (r.trimmed().toLongLong() == 0) {
            Meldung(QStringLiteral("Dateireferenznummer ist bereits Null!"));
            return;
        }
        if (Meldung(QStringLiteral("Soll die Dateireferenznummer ") + r + QStringLiteral(" für die Datei ") + dateiTS
                    + QStringLiteral(" auf Null gesetzt werden?"),
                Knöpfe::JaNein | Knöpfe::Ausrufezeichen | Knöpfe::ZweiterStandard)
            != Antwort::Ja)
            return;
        // The file of the row is a row of the table the analysis read: the partner files on the
        // external side, the in-house files on the internal side.
        const bool inhaus = !extern_;
        const ObjectRef t = D::ServerObjektErzeugen(
            inhaus ? QStringLiteral("DateiInhausPartner") : QStringLiteral("DateiKomPartner"));
        callMethod(
            t, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Nummer = ") + D::SQLZahl(dateiTS.toInt()))});
        // The record has to be open and in Edit before the field is written, and Update comes
        // before the close. The log entry follows last, so an exception on the way leaves no entry
        // about a change that did not happen.
        callMethod(t, QStringLiteral("Edit"));
        platform::automation::Args a;
        a.name(QStringLiteral("DateiReferenzNr"), Variant(0));
        platform::automation::invoke(t,
            inhaus ? QStringLiteral("DateiInhausPartnerSchreiben")
                   : QStringLiteral("DateiKommunikationsPartnerSchreiben"),
            platform::automation::InvokeKind::Method,
            a);
        callMethod(t, QStringLiteral("Update"));
        callMethod(t, QStringLiteral("CloseRecordSet"));
        protokollieren(inhaus ? 7 : 8,
            dateiTS.toInt(),
            QStringLiteral("Dateireferenznummer ") + r + QStringLiteral(" wurde auf Null gesetzt durch den Benutzer:"));
        // Only this cell is changed. The row keeps its place, and gap markers and proposals stay
        // as they were until the group is loaded again.
        grdLücken->setTextMatrix(zeile, 1, QStringLiteral("0"));
        return;
    }
    case 3:
    case 4:
        break;
    case 5:
        Meldung(QStringLiteral("Ein korrekter Dateireferenznummer-Zähler ist notwendig für die technische Vorprüfung.")
                + CRLF
                + QStringLiteral("In Abhängigkeit zu diesem Zähler werden in der technischen Prüfung entsprechende")
                + CRLF + QStringLiteral("Dateilücken automatisiert bei dem Kommunikationspartner angefordert!"),
            Knöpfe::NurOK,
            QStringLiteral("Info Dateireferenznummer-Zähler"));
        return;
    case 6:
        Meldung(QStringLiteral("Mit dem Überlauf wird festgelegt, ab wann die Dateinummerfolge wieder mit der "
                               "Dateireferenznummer 1 beginnt.")
                + CRLF
                + QStringLiteral("Dafür ist die Angabe der letzten Dateireferenznummer vor dem Überlauf notwendig und "
                                 "das dazugehörige Bereitstellungsdatum!"),
            Knöpfe::NurOK,
            QStringLiteral("Info Überlauf"));
        return;
    case 7:
        Meldung(QStringLiteral("*: Verarbeitungsdatum(EinspielungBeginn) ist 48h älter als das Bereitstellungsdatum")
            + CRLF + QStringLiteral("**: Bereitstellungsdatum liegt vor dem Überlaufsdatum"));
        return;
    case 8:
        Meldung(QStringLiteral("Eine unzulässige Dateireferennummer kann hiermit auf Null gesetzt werden und erscheint "
                               "nicht mehr in der Berechnung von Dateilücken"));
        return;
    default:
        return;
    }
    // Counter and overflow may be changed only while the checked period reaches up to now. Files
    // that arrived after its end would be missing from the numbers the proposals are based on.
    // Without a valid end date this check is passed over.
    if (mdPrüfungBis.isValid() && mdPrüfungBis < QDateTime::currentDateTime()) {
        Meldung(QStringLiteral("Prüfungszeitraum Datum 'bis' für die Dateinummern liegt in der Vergangenheit! (")
            + mdPrüfungBis.toString(QStringLiteral("dd.MM.yyyy hh:mm")) + QStringLiteral(")") + CRLF + CRLF
            + QStringLiteral("Bitte die Dateinummernprüfung aktualisieren!"));
        return;
    }
    const ObjectRef zähler = D::ServerObjektErzeugen(QStringLiteral("DateiReferenzNummern"));
    // Expects the record to be opened by the caller, who also closes it.
    const auto schreiben = [&](platform::automation::Args& a) {
        callMethod(zähler, QStringLiteral("Edit"));
        platform::automation::invoke(
            zähler, QStringLiteral("DateiReferenzNummerSchreiben"), platform::automation::InvokeKind::Method, a);
        callMethod(zähler, QStringLiteral("Update"));
    };
    // Serves button 3 and also the end of an overflow change. It opens and closes the shared
    // counter object itself, so no record may be open when it is called.
    const auto zählerÄndern = [&]() {
        if (!numerisch(txtÜberlauf[1]->Text())) {
            Meldung(QStringLiteral("Dateireferenznummer ist nicht nummerisch!"));
            return;
        }
        if (Meldung(QStringLiteral("RefNr Zähler von ") + txtÜberlauf[0]->Text() + QStringLiteral(" auf ")
                    + txtÜberlauf[1]->Text() + QStringLiteral(" ändern?"),
                Knöpfe::JaNein)
            != Antwort::Ja)
            return;
        // OpenRecordSet takes the bare condition, so the leading "WHERE " is dropped.
        callMethod(zähler, QStringLiteral("OpenRecordSet"), {Variant(msÜberlaufBedingung.mid(6))});
        if (wahrVon(platform::automation::getProperty(zähler, QStringLiteral("EOF"))))
            Meldung(QStringLiteral("Kein Eintrag gefunden!"));
        else if (zahlVon(platform::automation::getProperty(
                     zähler, QStringLiteral("Feld"), {Variant(QStringLiteral("DateiReferenzNr"))}))
            != txtÜberlauf[0]->Text().toLongLong())
            Meldung(QStringLiteral("Bitte die Dateilückenprüfung aktualisieren!"));
        else {
            platform::automation::Args a;
            a.name(QStringLiteral("Vorsystem"), Variant(mnÜberlaufVorsystem));
            a.name(QStringLiteral("DateiReferenzNr"), Variant(txtÜberlauf[1]->Text().trimmed()));
            schreiben(a);
            protokollieren(extern_ ? 8 : 7,
                mlZählerDatei,
                QStringLiteral("DateiReferenzNr Zähler wurde von ") + fünf(txtÜberlauf[0]->Text())
                    + QStringLiteral(" auf ") + fünf(txtÜberlauf[1]->Text())
                    + QStringLiteral(" geändert durch den Benutzer:"));
            // The written value becomes the shown one, so a further change passes the comparison
            // above without reloading. Emptying box 1 also disables the button again.
            txtÜberlauf[0]->setText(txtÜberlauf[1]->Text());
            txtÜberlauf[1]->setText(QString());
        }
        callMethod(zähler, QStringLiteral("CloseRecordSet"));
    };
    if (index == 3) {
        zählerÄndern();
        return;
    }
    if (!numerisch(txtÜberlauf[4]->Text())) {
        Meldung(QStringLiteral("Dateireferenznummer ist nicht nummerisch!"));
        return;
    }
    // The two blanks of the time format, or any others typed, are reduced to one before the text
    // is read as a date.
    const auto datum = datumAus(txtÜberlauf[5]->Text().simplified());
    if (!datum) {
        Meldung(QStringLiteral("Datum Bereitstellung ist nicht korrekt!"));
        return;
    }
    // Put back in the standard format, so that the question and later the stored-value box show
    // the date as it was understood.
    txtÜberlauf[5]->setText(datum->toString(Zeitformat));
    if (Meldung(QStringLiteral("Überlauf mit der RefNr ") + txtÜberlauf[4]->Text() + QStringLiteral(" und dem Datum ")
                + txtÜberlauf[5]->Text() + QStringLiteral(" übernehmen?"),
            Knöpfe::JaNein)
        != Antwort::Ja)
        return;
    callMethod(zähler, QStringLiteral("OpenRecordSet"), {Variant(msÜberlaufBedingung.mid(6))});
    // A missing counter record is not created here; the user is only offered the search condition
    // for looking into it.
    if (wahrVon(platform::automation::getProperty(zähler, QStringLiteral("EOF")))) {
        if (Meldung(QStringLiteral("Kein Eintrag gefunden in der Tabelle DateiReferenzNummer!") + CRLF + CRLF
                    + QStringLiteral("Weitere Details anzeigen?"),
                Knöpfe::JaNein)
            == Antwort::Ja)
            framework::base::kalVORITesDebug::WertAnzeigen(
                Variant(QStringLiteral("DateiReferenzNummern:") + CRLF + msÜberlaufBedingung),
                Variant(QStringLiteral("Details Suche Überlauf")));
    } else if (zahlVon(platform::automation::getProperty(
                   zähler, QStringLiteral("Feld"), {Variant(QStringLiteral("UeberlaufReferenzNr"))}))
        != txtÜberlauf[2]->Text().toLongLong())
        Meldung(QStringLiteral("Bitte die Prüfung aktualisieren!"));
    else {
        platform::automation::Args a;
        a.name(QStringLiteral("UeberlaufDatum"), datumWert(*datum));
        a.name(QStringLiteral("UeberlaufReferenzNr"), Variant(txtÜberlauf[4]->Text().trimmed()));
        a.name(QStringLiteral("Vorsystem"), Variant(mnÜberlaufVorsystem));
        schreiben(a);
        protokollieren(extern_ ? 8 : 7,
            mlÜberlaufDatei,
            QStringLiteral("Dateireferenznummer Überlauf wurde von ") + fünf(txtÜberlauf[2]->Text())
                + QStringLiteral(" auf ") + fünf(txtÜberlauf[4]->Text())
                + QStringLiteral(" geändert durch den Benutzer:"));
        // The new overflow moves into the locked boxes, which the next comparison uses, and the
        // emptied input boxes disable the button.
        txtÜberlauf[2]->setText(txtÜberlauf[4]->Text());
        txtÜberlauf[3]->setText(txtÜberlauf[5]->Text());
        txtÜberlauf[4]->setText(QString());
        txtÜberlauf[5]->setText(QString());
    }
    // Must come before the counter change below, which opens the same object again.
    callMethod(zähler, QStringLiteral("CloseRecordSet"));
    // The counter depends on which files lie after the overflow, so a value waiting in box 1 is
    // offered for writing right away, with its own question. An empty box converts to 0 and ends
    // the method here.
    if (txtÜberlauf[1]->Text().trimmed().toLongLong() > 0) {
        Meldung(
            QStringLiteral("Mit der Änderung des Überlaufs ist auch ein korrekter RefNr Zähler Stand erforderlich!"));
        zählerÄndern();
    }
}

} // namespace dateistatistik
