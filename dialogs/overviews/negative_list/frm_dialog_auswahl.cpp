// SPDX-License-Identifier: GPL-3.0-or-later
// The negative list's row menu (sorting, opening, cut-off orders, the message form), the
// closing of the insurer cases, the re-check of the shown messages with the repair of their
// case dates, the message forms and the overview print.
#include "dialogs/overviews/negative_list/frm_dialog.h"
#include "dialogs/overviews/negative_list/frm_dialog_p.h"
#include "dialogs/overviews/shared/pruefung_rahmen.h"
#include "dialogs/shared/list_template/listen_vorlage.h"
#include "dialogs/shared/list_template/listen_werte.h"
#include "framework/base/konvertierung.h"
#include "framework/base/mapping.h"
#include "framework/dialog/beschaeftigt.h"
#include "framework/dialog/dialog_aufrufen.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/nachricht_status.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sitzungs_werte.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/struktur_tabellen.h"
#include "framework/message/nachricht_neu_pruefen.h"
#include "framework/messagelist/nachrichten_auftraege.h"
#include "framework/messagelist/nachrichten_partner.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/print/printers.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/control_array.h"
#include "platform/ui/frame.h"
#include "platform/ui/grid.h"
#include "platform/ui/label.h"
#include "platform/ui/list_box.h"
#include "platform/ui/maus_filter.h"
#include "platform/ui/progress_bar.h"

#include <QAction>
#include <QMouseEvent>
#include <QSet>

namespace negativliste
{

using namespace intern;
namespace N = framework::messagelist::kalVORITesDialogNachrichten;
namespace K = framework::base::kalVORITesKonvertierung;
using platform::automation::callMethod;

namespace
{

// Shown by FallBearbeitet, NeuPrüfen and NachrichtenformulareDrucken, which check the right first
// and return before they touch a case, a message or the printer.
const QString KeineRechte = QStringLiteral("Sie haben keine ausreichenden Rechte.");

/// The entries of the row menu, by index.
const char* const Einträge[] = {"Aufsteigend sortieren",
    "Absteigend sortieren",
    "Nachricht öffnen",
    "Abbrechen",
    "Fall öffnen",
    "Nachricht abgrenzen",
    "Alle Kassen abgrenzen",
    "Markierte Nachrichten abgrenzen",
    "Nachrichtenformular drucken"};

/// The value array of `FallKKSchreiben` with every field left out.
SafeArray fallWerte()
{
    // Bounds 0 to 64 give 65 entries, addressed by fixed index. The callers fill in just the
    // entries they want written: 62 in FallBearbeitet, 35 and 36 in NeuPrüfen. A shifted index
    // would write a different field of the case.
    SafeArray werte(0, 64);
    for (qint32 i = 0; i <= 64; ++i)
        werte(i) = Variant::missing();
    // The user's identifier goes along with each write, so callers must not reuse entry 64.
    werte(64) = Variant(text(D::SitzungsEigenschaft(QStringLiteral("BenutzerKennung"))));
    return werte;
}

// Wraps one message number in a one-element array, the form in which AbgrenzAuftragSchreiben is
// given single messages. AlleKassenAbgrenzen passes a missing value in that place instead.
Variant einzeln(qint32 nummer)
{
    return Variant(SafeArray::of({Variant(int(nummer))}, 1));
}

} // namespace

// Looks up the service that carries out a cut-off order for single messages, as used by menu
// entries 5 and 7. The key must match exactly: "PKV 301" gives KP_NACHRICHTEN_ABGRENZEN_PKV, while
// an unlisted procedure gives an empty string. AbgrenzQuelleFür holds a second list for entry 6
// and the two differ: EDIKUR stands only here, §302 only there.
QString AbgrenzDienstA(const QString& verfahren)
{
    static const QHash<QString, QString> tabelle {
        {QStringLiteral("§301 Abs 1 SGB V"), QStringLiteral("KP_NACHRICHTEN_ABGRENZEN")},
        {QStringLiteral("PKV 301"), QStringLiteral("KP_NACHRICHTEN_ABGRENZEN_PKV")},
        {QStringLiteral("§301 Abs 4 SGB V"), QStringLiteral("KP_NACHRICHTEN_ABGRENZEN_3014")},
        {QStringLiteral("DALE-UV"), QStringLiteral("KP_NACHRICHTEN_ABGRENZEN_DALE")},
        {QStringLiteral("§137 SGB V"), QStringLiteral("KP_NACHRICHTEN_ABGRENZEN_QS")},
        {QStringLiteral("§105 SGB XI"), QStringLiteral("KP_NACHRICHTEN_ABGRENZEN_105")},
        {QStringLiteral("§300 SGB V"), QStringLiteral("KP_NACHRICHTEN_ABGRENZEN_300")},
        {QStringLiteral("EDIKUR"), QStringLiteral("KP_NACHRICHTEN_ABGRENZEN_EDIKUR")},
        {QStringLiteral("§301 Abs 4 SGB V XML"), QStringLiteral("KP_NACHRICHTEN_ABGRENZEN_3014XML")},
        {QStringLiteral("ASV_TA2a"), QStringLiteral("KP_NACHRICHTEN_ABGRENZEN_ASV")},
        {QStringLiteral("§115f SGB V"), QStringLiteral("KP_NACHRICHTEN_ABGRENZEN_115F")}};
    return tabelle.value(verfahren);
}

// Tells AlleKassenAbgrenzen where the insurer group of a message is found. Either fall is set and
// the group hangs on the insurer case, or klasse and feld name the additional record that holds it
// directly. For an unlisted procedure the result stays unfilled, which the caller takes as a
// reason to stop.
AbgrenzQuelleB AbgrenzQuelleFür(const QString& verfahren)
{
    AbgrenzQuelleB q;
    // Route over the case: klasse and feld stay empty because the caller reads FallNrKK from the
    // message and then the group from FallKK.
    const auto fall = [&q](const char* dienst) {
        q.fall = true;
        q.dienst = QString::fromUtf8(dienst);
    };
    // Route over the additional record: one query by NachrichtNr is enough. The field name differs
    // between the classes, IKKKG in some and KKGIK in others, so it is passed along.
    const auto zusatz = [&q](const char* klasse, const char* feld, const char* dienst) {
        q.klasse = QString::fromUtf8(klasse);
        q.feld = QString::fromUtf8(feld);
        q.dienst = QString::fromUtf8(dienst);
    };
    // Whole strings are compared, since "§301 Abs 4 SGB V" is also the beginning of "§301 Abs 4
    // SGB V XML" and a prefix test would mix the two up. Names with "§" need QStringLiteral:
    // QLatin1String would read the two UTF-8 bytes of that sign as two characters and never match.
    if (verfahren == QStringLiteral("§301 Abs 1 SGB V"))
        fall("KP_NACHRICHTEN_ABGRENZEN");
    else if (verfahren == QLatin1String("PKV 301"))
        fall("KP_NACHRICHTEN_ABGRENZEN_PKV");
    else if (verfahren == QStringLiteral("§301 Abs 4 SGB V"))
        fall("KP_NACHRICHTEN_ABGRENZEN_3014");
    else if (verfahren == QStringLiteral("§301 Abs 4 SGB V XML"))
        fall("KP_NACHRICHTEN_ABGRENZEN_3014XML");
    else if (verfahren == QLatin1String("DALE-UV"))
        fall("KP_NACHRICHTEN_ABGRENZEN_DALE");
    else if (verfahren == QStringLiteral("§137 SGB V"))
        fall("KP_NACHRICHTEN_ABGRENZEN_QS");
    else if (verfahren == QStringLiteral("§105 SGB XI"))
        zusatz("NachrichtenZusatz105", "IKKKG", "KP_NACHRICHTEN_ABGRENZEN_105");
    else if (verfahren == QStringLiteral("§300 SGB V"))
        zusatz("Nachrichtenzusatz300", "IKKKG", "KP_NACHRICHTEN_ABGRENZEN_300");
    else if (verfahren == QStringLiteral("§302 SGB V"))
        zusatz("NachrichtenZusatz302", "IKKKG", "KP_NACHRICHTEN_ABGRENZEN_302");
    else if (verfahren == QLatin1String("ASV_TA2a"))
        zusatz("NachrichtenZusatzASV", "KKGIK", "KP_NACHRICHTEN_ABGRENZEN_ASV");
    else if (verfahren == QStringLiteral("§115f SGB V"))
        zusatz("NachrichtenZusatz115f", "KKGIK", "KP_NACHRICHTEN_ABGRENZEN_115F");
    return q;
}

// Builds the hidden menu frame with one label per entry and installs the mouse filter that opens
// it over the grid. The position in Einträge is at once the index in lblAuswahl and the case
// number in lblAuswahl_Click, so a new or moved entry has to be changed in all three places.
void frmDialog::zeilenMenüBauen()
{
    frmAuswahl = new platform::ui::Frame(frmNachrichten);
    frmAuswahl->setObjectName(QStringLiteral("frmAuswahl"));
    frmAuswahl->setCaption(QStringLiteral("Auswahl"));
    frmAuswahl->setAutoFillBackground(true);
    frmAuswahl->hide();
    // Each label is 19 high and the next begins 21 lower. Nine entries run from 18 to 186, oben
    // ends at 207 and the frame becomes 213 high, so it grows with the list.
    int oben = 18;
    for (int i = 0; i < int(std::size(Einträge)); ++i) {
        auto* l = new platform::ui::Label(frmAuswahl);
        l->setObjectName(platform::ui::arrayElementName(QStringLiteral("lblAuswahl"), i));
        l->setCaption(QString::fromUtf8(Einträge[i]));
        l->setFrameShape(QFrame::Box);
        l->setAutoFillBackground(true);
        l->setGeometry(6, oben, 228, 19);
        oben += 21;
        lblAuswahl[size_t(i)] = l;
        // The Click handler is not told which button was used. The filter therefore notes it at
        // the press, and lblAuswahl_Click reads m_auswahlRechts afterwards.
        new platform::ui::MausFilter(l, [this](QMouseEvent* maus) {
            if (maus->type() == QEvent::MouseButtonPress)
                m_auswahlRechts = maus->button() == Qt::RightButton;
        });
        connect(l, &platform::ui::Label::Click, this, [this, i] { lblAuswahl_Click(i); });
    }
    frmAuswahl->resize(240, oben + 6);
    // The filter sits on the viewport, because that is the widget that receives the mouse events
    // over the cells. A left press closes the menu, a right press opens or closes it.
    new platform::ui::MausFilter(grdNachrichten->viewport(), [this](QMouseEvent* maus) {
        if (maus->type() != QEvent::MouseButtonPress)
            return;
        if (maus->button() == Qt::LeftButton) {
            frmAuswahl->hide();
            return;
        }
        if (maus->button() != Qt::RightButton || !m_bereit)
            return;
        // The row under the pointer becomes the current row.
        const int zeile = grdNachrichten->rowAt(int(maus->position().y()));
        // rowAt counts from the first body row, so the fixed rows are added: with one fixed row,
        // body row 0 is grid row 1. The test for more than one row also protects std::clamp, whose
        // upper limit must not lie below its lower limit of 1.
        if (zeile >= 0 && grdNachrichten->Rows() > 1)
            grdNachrichten->setRow(std::clamp(zeile + grdNachrichten->FixedRows(), 1, grdNachrichten->Rows() - 1));
        const QPoint p = grdNachrichten->viewport()->mapTo(frmNachrichten, maus->position().toPoint());
        // Only the horizontal position follows the pointer, held back so that the menu ends at the
        // right edge: in a frame 800 wide, a press at 700 puts the 240 wide menu at 560. The
        // vertical position is fixed.
        frmAuswahl->move(std::min(p.x(), frmNachrichten->width() - frmAuswahl->width()), 40);
        // A second right press closes the open menu. The current row has already moved to the
        // pointer by then.
        frmAuswahl->setVisible(frmAuswahl->isHidden());
        frmAuswahl->raise();
    });
}

// Grid row 1 belongs to entry 0 of m_ansicht.zeilen, as row 0 is the heading. Rows outside the
// list give an empty type, which callers treat as "no message here". This mapping holds only while
// grid and list have the same order, which Sortieren keeps up.
QString frmDialog::ZeilenTyp(int zeile) const
{
    if (zeile < 1 || zeile > m_ansicht.zeilen.size())
        return {};
    return Feld(m_ansicht.zeilen.at(zeile - 1).felder, m_rollen.typ).trimmed();
}

// Resolves the type in two steps: element 2 of the type variant is the key of the legal template,
// and element 1 of that template is the procedure name that AbgrenzDienstA and AbgrenzQuelleFür
// compare.
QString frmDialog::VerfahrenVonTyp(const QString& typ)
{
    if (typ.isEmpty())
        return {};
    return text(element(T::GesetzesVorlageHolen(element(T::NachrichtenTypVarianteHolen(Variant(typ)), 2)), 1));
}

// Takes the first nine characters of the client box if they are all digits: "123456789 Haus A"
// gives "123456789". Shorter text, or a text entry without a leading number, gives an empty
// string, and the order is then written without a client.
QString frmDialog::MandantIK() const
{
    const QString t = cmbMandanten->Text().left(9);
    return t.size() == 9 && std::all_of(t.begin(), t.end(), [](QChar c) { return c.isDigit(); }) ? t : QString();
}

// Goes from the message to its insurer case and from there to the insurer group. A message without
// a case and a case without a group both give an empty string, so the callers need one test and
// one message for both.
QString frmDialog::gruppeAmFall(qint32 nummer, const QString& verfahren)
{
    const qint32 fall = N::FallNummerLesen(D::ServerObjektErzeugen(QStringLiteral("Nachricht")), nummer, verfahren);
    if (fall <= 0)
        return {};
    return text(callMethod(D::ServerObjektErzeugen(QStringLiteral("FallKK")),
                    QStringLiteral("FeldLesen"),
                    {Variant(QStringLiteral("IKKrankenkassengruppe")),
                        Variant(QStringLiteral("WHERE Nummer = ") + D::SQLZahl(fall))}))
        .trimmed();
}

void frmDialog::lblAuswahl_Click(int index)
{
    // A right click on an entry does nothing and leaves the menu open.
    if (m_auswahlRechts)
        return;
    // Cell and message number are read before any action runs, since sorting or opening may move
    // the current cell. The number is 0 when the current row holds no message.
    const int spalte = grdNachrichten->Col();
    const int zeile = grdNachrichten->Row();
    const qint32 nummer = zeile >= 1 && zeile <= m_ansicht.zeilen.size() ? m_ansicht.zeilen.at(zeile - 1).nummer : 0;
    frmAuswahl->hide();
    // Entry 3, cancel, has no case of its own: hiding the menu above is all it needs.
    switch (index) {
    case 0:
    case 1:
        Sortieren(spalte, index == 1);
        break;
    case 2:
    case 4:
        NachrichtOderFallÖffnen(zeile, index == 4);
        break;
    // Orders the cut-off for this one message. The group is looked up at its case, and without a
    // group no order is written.
    case 5: {
        const QString typ = ZeilenTyp(zeile);
        if (nummer <= 0 || typ.isEmpty())
            break;
        const QString verfahren = VerfahrenVonTyp(typ);
        const QString gruppe = gruppeAmFall(nummer, verfahren);
        if (gruppe.isEmpty())
            Meldung(QStringLiteral("Keine Krankenkassengruppe am Fall KK hinterlegt."));
        else
            N::AbgrenzAuftragSchreiben(gruppe, false, AbgrenzDienstA(verfahren), einzeln(nummer));
        break;
    }
    case 6:
        AlleKassenAbgrenzen(zeile);
        break;
    case 7:
        MarkierteAbgrenzen();
        break;
    case 8:
        if (nummer > 0)
            FormulareDrucken({nummer});
        break;
    default:
        break;
    }
    // Puts the column back after the action. The limits are tested again because the grid may have
    // changed in the meantime.
    if (spalte >= 0 && spalte < grdNachrichten->Cols())
        grdNachrichten->setCol(spalte);
}

// Sorts list and grid together through a mapping whose cursor delivers the keys in order. The
// values are the old grid rows, from which the list is rebuilt before the cells are written back.
void frmDialog::Sortieren(int spalte, bool absteigend)
{
    if (m_ansicht.zeilen.isEmpty() || spalte < 0)
        return;
    // Key: the cell of the column, the running number and column 10, compared without case.
    auto ordnung = framework::base::Mapping::create();
    for (int r = 1; r <= m_ansicht.zeilen.size() && r < grdNachrichten->Rows(); ++r) {
        // The running number makes the key unique. Without it, two rows with the same cell would
        // share one key and the later would replace the earlier, losing a message from the list. A
        // cell "AOK" in row 12 gives "AOK 12  -> " followed by column 10. Numbers are compared as
        // text too.
        const QString schlüssel = grdNachrichten->TextMatrix(r, spalte) + QLatin1Char(' ')
            + grdNachrichten->TextMatrix(r, 0) + QStringLiteral("  -> ")
            + (grdNachrichten->Cols() > 10 ? grdNachrichten->TextMatrix(r, 10) : QString());
        ordnung->setItem(schlüssel, Variant(r));
    }
    QList<int> folge;
    const qint32 cursor = ordnung->OpenCursor();
    for (ordnung->MoveFirst(cursor); !ordnung->atEOF(cursor); ordnung->MoveNext(cursor))
        folge << zahlVon(ordnung->Value(cursor));
    ordnung->CloseCursor(cursor);
    // Descending order is the exact reverse of the ascending one, so rows with equal cells change
    // places as well.
    if (absteigend)
        std::reverse(folge.begin(), folge.end());
    QList<Zeile> neu;
    // The values are grid rows from 1, the list counts from 0. If the order 3, 1, 2 comes out,
    // entries 2, 0 and 1 are appended.
    for (int r : folge)
        neu << m_ansicht.zeilen.at(r - 1);
    m_ansicht.zeilen = neu;
    // Column 0, the running number, stays.
    QList<QStringList> block;
    const int spalten = grdNachrichten->Cols();
    for (const Zeile& z : std::as_const(m_ansicht.zeilen)) {
        // Field 0 goes to grid column 1, so a grid of 12 columns takes 11 fields. Short rows are
        // filled up with empty cells; otherwise the block would be uneven and text of the row's
        // former message could remain.
        QStringList zellen = z.felder.mid(0, spalten - 1);
        while (zellen.size() < spalten - 1)
            zellen << QString();
        block << zellen;
    }
    if (!block.isEmpty())
        grdNachrichten->setTextBlock(1, 1, block);
    SeiteZeigen(m_oben);
}

// Writes one order per marked message. The procedure comes from the first row that has a type and
// is applied to all of them, so the list must hold messages of a single procedure.
void frmDialog::MarkierteAbgrenzen()
{
    QString typ;
    for (int r = 1; r <= m_ansicht.zeilen.size() && typ.isEmpty(); ++r)
        typ = ZeilenTyp(r);
    const QString verfahren = VerfahrenVonTyp(typ);
    const QString dienst = AbgrenzDienstA(verfahren);
    QList<qint32> nummern = MarkierteNummern();
    // Orders are written by ascending message number, whatever the order of marking or sorting.
    std::sort(nummern.begin(), nummern.end());
    for (qint32 n : std::as_const(nummern)) {
        if (n <= 0 || typ.isEmpty())
            continue;
        const QString gruppe = gruppeAmFall(n, verfahren);
        // A missing group is reported for that message and the loop goes on with the next.
        if (gruppe.isEmpty())
            Meldung(QStringLiteral("Keine Krankenkassengruppe am Fall KK hinterlegt"));
        else
            N::AbgrenzAuftragSchreiben(gruppe, false, dienst, einzeln(n), Variant(false));
    }
}

// Plans one order per insurer group that occurs among the selected messages. The clicked row only
// supplies the procedure; the messages come from m_auswahl. The order names the group and no
// message numbers, so it is not limited to the selected ones.
void frmDialog::AlleKassenAbgrenzen(int zeile)
{
    const qint32 nummer = zeile >= 1 && zeile <= m_ansicht.zeilen.size() ? m_ansicht.zeilen.at(zeile - 1).nummer : 0;
    const QString typ = ZeilenTyp(zeile);
    if (nummer <= 0 || typ.isEmpty())
        return;
    const AbgrenzQuelleB q = AbgrenzQuelleFür(VerfahrenVonTyp(typ));
    QList<qint32> nummern;
    for (auto it = m_auswahl.cbegin(); it != m_auswahl.cend(); ++it)
        if (it.key() > 0)
            nummern << it.key();
    std::sort(nummern.begin(), nummern.end());
    // Ends without a message if nothing is selected or AbgrenzQuelleFür knows no source for the
    // procedure.
    if (nummern.isEmpty() || (!q.fall && q.klasse.isEmpty()))
        return;
    // Builds the SQL list, for example "IN (5, 12)" for 5 and 12. An empty list becomes "IN (0)",
    // because "IN ()" is no valid SQL.
    const auto inListe = [](const QList<qint32>& n) {
        QStringList t;
        for (qint32 x : n)
            t << D::SQLZahl(x);
        return QStringLiteral("IN (") + (t.isEmpty() ? QStringLiteral("0") : t.join(QStringLiteral(", ")))
            + QLatin1Char(')');
    };
    // Reads one column for all matching records as trimmed text. The first usable record is number
    // 1, so a record 0 is passed over. A result that is no array means no records and gives an
    // empty list.
    const auto zeilenLesen = [](const QString& klasse, const QString& feld, const QString& bedingung) {
        QList<QString> werte;
        const Variant z = callMethod(D::ServerObjektErzeugen(klasse, Variant(true)),
            QStringLiteral("RecordSetLesen"),
            {Variant(SafeArray::of({Variant(feld)}, 1)), Variant(bedingung)});
        if (z.isArray())
            for (qint32 r = std::max(1, z.asArray().lowerBound()); r <= z.asArray().upperBound(); ++r)
                werte << text(element(z.asArray().at(r), 1)).trimmed();
        return werte;
    };
    QList<QString> gruppen;
    // Two queries are needed here: message to case number, then case to group. Messages without a
    // case drop out, and if none has one there is nothing to order.
    if (q.fall) {
        QList<qint32> fälle;
        for (const QString& f : zeilenLesen(QStringLiteral("Nachricht"),
                 QStringLiteral("FallNrKK"),
                 QStringLiteral("WHERE Nummer ") + inListe(nummern)))
            if (f.toInt() > 0)
                fälle << f.toInt();
        if (fälle.isEmpty())
            return;
        gruppen = zeilenLesen(QStringLiteral("FallKK"),
            QStringLiteral("IKKrankenkassengruppe"),
            QStringLiteral("WHERE Nummer ") + inListe(fälle));
    } else {
        gruppen = zeilenLesen(q.klasse, q.feld, QStringLiteral("WHERE NachrichtNr ") + inListe(nummern));
    }
    // Several messages often belong to one group, but each group gets a single order: the groups
    // A, B, A and an empty one lead to two orders.
    QSet<QString> erledigt;
    QString liste;
    for (const QString& g : std::as_const(gruppen)) {
        if (g.isEmpty() || erledigt.contains(g))
            continue;
        erledigt.insert(g);
        // The missing value stands where the single-message orders pass their number. The client's
        // IK is handed over as well and may be empty.
        N::AbgrenzAuftragSchreiben(g, false, q.dienst, Variant::missing(), Variant(false), QString(), MandantIK());
        // The name is read only for the closing message, which lists each group with its IK.
        liste += g + QLatin1Char(' ')
            + text(callMethod(D::ServerObjektErzeugen(QStringLiteral("KrankenkassenGruppe"), Variant(true)),
                QStringLiteral("FeldLesen"),
                {Variant(QStringLiteral("Name")), Variant(QStringLiteral("WHERE IK = ") + D::SQLText(g))}))
            + QStringLiteral("\r\n");
    }
    if (!erledigt.isEmpty())
        Meldung(QStringLiteral("Das Abgrenzen für die IKen \r\n") + liste + QStringLiteral(" wurde eingeplant."));
}

// After a confirmation, closes the insurer case of each marked message and sets the message itself
// to processed. The first automation error ends the run: rows already handled stay changed, and
// the error text goes to aktionBeenden.
void frmDialog::FallBearbeitet()
{
    if (!recht("BerechtigungNachrichtÄndern")) {
        Meldung(KeineRechte);
        return;
    }
    if (Meldung(QStringLiteral("Sollen die betroffenen Fälle als Abgeschlossen markiert werden?"),
            Knöpfe::Frage | Knöpfe::JaNein)
        != Antwort::Ja)
        return;
    lblAktivität->setCaption(QStringLiteral("Fälle werden markiert"));
    lstBearbeitete->Clear();
    const D::Beschäftigt busy;
    QString fehler;
    try {
        const auto nachricht = D::ServerObjektErzeugen(QStringLiteral("Nachricht"));
        const auto fallKK = D::ServerObjektErzeugen(QStringLiteral("FallKK"));
        for (int r = 1; r <= m_ansicht.zeilen.size(); ++r) {
            const Zeile& z = m_ansicht.zeilen.at(r - 1);
            lblAktivität->setCaption(QStringLiteral("bearbeite Nachricht ") + QString::number(r));
            // Tested by message number and not by row, so the marks survive sorting.
            if (z.nummer <= 0 || !Markiert(z.nummer))
                continue;
            const qint32 fall = N::FallNummerLesen(nachricht, z.nummer, VerfahrenVonTyp(ZeilenTyp(r)));
            // Only the case update depends on a case. A message without one still gets its status
            // below.
            if (fall > 0) {
                callMethod(
                    fallKK, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Nummer = ") + D::SQLZahl(fall))});
                SafeArray werte = fallWerte();
                // Entry 62 is the closed mark. Apart from the user in entry 64, the other fields
                // are left out of the write.
                werte(62) = Variant(true);
                // The record set is closed on the error path too before the error is passed on to
                // the outer handler, which ends the loop.
                try {
                    callMethod(fallKK, QStringLiteral("FallKKSchreiben"), {Variant(int(fall)), Variant(werte)});
                    callMethod(fallKK, QStringLiteral("Update"));
                } catch (const platform::automation::AutomationError&) {
                    callMethod(fallKK, QStringLiteral("CloseRecordSet"));
                    throw;
                }
                callMethod(fallKK, QStringLiteral("CloseRecordSet"));
            }
            const QString bedingung = QStringLiteral("WHERE Nummer = ") + D::SQLZahl(z.nummer);
            // The number is read back first to make sure the message still exists, as a missing
            // record would also show a status other than 2. The status test keeps a repeated run
            // from adding the same system note again.
            if (zahlVon(callMethod(
                    nachricht, QStringLiteral("FeldLesen"), {Variant(QStringLiteral("Nummer")), Variant(bedingung)}))
                    > 0
                && zahlVon(callMethod(nachricht,
                       QStringLiteral("FeldLesen"),
                       {Variant(QStringLiteral("BearbeitungsStatus")), Variant(bedingung)}))
                    != 2) {
                D::BearbeitungsStatusSetzen(z.nummer, 2);
                D::SystemHinweisAnhängen(
                    z.nummer, QStringLiteral("Bearbeitungsstatus geändert auf '2; Nachricht bearbeitet'."));
            }
            // Each marked message that got this far is listed, including those whose status was
            // already 2.
            lstBearbeitete->AddItem(ZeilenBeschreibung(z.nummer));
        }
    } catch (const platform::automation::AutomationError& e) {
        fehler = e.description();
    }
    aktionBeenden(fehler);
}

// Runs over the shown messages, first filling in case dates and then checking again. Unlike
// FallBearbeitet it catches automation errors of the date repair per message, so one bad message
// does not stop the rest.
void frmDialog::NeuPrüfen()
{
    if (!recht("BerechtigungNachrichtÄndern")) {
        Meldung(KeineRechte);
        return;
    }
    QList<qint32> nummern;
    // Rows without a message number or without data are left out and do not count in the totals.
    for (const Zeile& z : std::as_const(m_ansicht.zeilen))
        if (z.nummer > 0 && z.daten)
            nummern << z.nummer;
    const qint32 n = qint32(nummern.size());
    qint32 geprüft = 0, ok = 0, fehlerhaft = 0, ausgenommen = 0, nichtPrüfbar = 0;
    QString bericht;
    {
        // The inner block ends the busy state before the result boxes below wait for the user.
        const D::Beschäftigt busy;
        frmPrüfung->beginnen(n);
        prgFortschritt->setMin(0);
        // One more than the number of messages keeps the bar short of full during the loop: with 3
        // messages it shows 1, 2 and 3 of 4, and the last step follows after the loop.
        prgFortschritt->setMax(n + 1);
        // Hospital case dates by case number, as several messages may share a case and would
        // otherwise cause the same two reads again.
        QHash<qint32, std::pair<QString, QString>> hausDaten;
        // Insurer cases already written in this run. Later messages of the same case skip the
        // comparison and the write.
        QSet<qint32> fertig;
        const auto nachricht = D::ServerObjektErzeugen(QStringLiteral("Nachricht"));
        const auto fallKK = D::ServerObjektErzeugen(QStringLiteral("FallKK"));
        for (qint32 j = 0; j < n; ++j) {
            const qint32 nummer = nummern[j];
            prgFortschritt->setValue(j + 1);
            frmPrüfung->stand(j + 1, ok, fehlerhaft);
            try {
                platform::automation::Args lesen;
                lesen.name(QStringLiteral("Nummer"), Variant(int(nummer)));
                // The flag passes the argument by reference, so the call can return the case
                // numbers in it. They are read below by position, in the order of these name
                // calls: 0 is Nummer, 1 FallNrKK and 2 FallNr. A new argument must not be put in
                // between.
                lesen.name(QStringLiteral("FallNrKK"), Variant(), true);
                lesen.name(QStringLiteral("FallNr"), Variant(), true);
                platform::automation::invoke(
                    nachricht, QStringLiteral("NachrichtLesen"), platform::automation::InvokeKind::Method, lesen);
                const qint32 k = zahlVon(lesen.named[1].value);
                const qint32 h = zahlVon(lesen.named[2].value);
                // The insurer case gets the hospital case's dates it lacks, once per run.
                if (h > 0 && !hausDaten.contains(h)) {
                    const auto fallKH = D::ServerObjektErzeugen(QStringLiteral("FallKH"), Variant(true));
                    const QString b = QStringLiteral("WHERE Nummer = ") + D::SQLZahl(h);
                    hausDaten.insert(h,
                        {text(callMethod(fallKH,
                             QStringLiteral("FeldLesen"),
                             {Variant(QStringLiteral("AufnahmeDatum")), Variant(b)})),
                            text(callMethod(fallKH,
                                QStringLiteral("FeldLesen"),
                                {Variant(QStringLiteral("EntlaßDatum")), Variant(b)}))});
                }
                // Without a hospital case nothing was stored, and the lookup gives two empty
                // strings.
                const auto [auf, ent] = hausDaten.value(h);
                const bool aufDatum = K::IstDatum(Variant(auf));
                const bool entDatum = K::IstDatum(Variant(ent));
                if (k > 0 && !fertig.contains(k) && (aufDatum || entDatum)) {
                    const Variant kk = callMethod(fallKK,
                        QStringLiteral("FelderLesen"),
                        {Variant(SafeArray::of(
                             {Variant(QStringLiteral("AufnahmeDatum")), Variant(QStringLiteral("EntlaßDatum"))}, 1)),
                            Variant(QStringLiteral("WHERE Nummer = ") + D::SQLZahl(k))});
                    const bool aufLeer = text(element(kk, 1)).trimmed().isEmpty();
                    const bool entLeer = text(element(kk, 2)).trimmed().isEmpty();
                    if ((aufLeer && aufDatum) || (entLeer && entDatum)) {
                        callMethod(fallKK,
                            QStringLiteral("OpenRecordSet"),
                            {Variant(QStringLiteral("Nummer = ") + D::SQLZahl(k))});
                        SafeArray werte = fallWerte();
                        werte(35) = aufDatum ? Variant(auf) : Variant();
                        werte(36) = entDatum ? Variant(ent) : Variant();
                        // The same fallKK object serves the following messages, and the loop goes
                        // on after an error. A record set left open here would still be open when
                        // the next case is written.
                        try {
                            callMethod(fallKK, QStringLiteral("FallKKSchreiben"), {Variant(int(k)), Variant(werte)});
                            callMethod(fallKK, QStringLiteral("Update"));
                        } catch (const platform::automation::AutomationError&) {
                            callMethod(fallKK, QStringLiteral("CloseRecordSet"));
                            throw;
                        }
                        callMethod(fallKK, QStringLiteral("CloseRecordSet"));
                        fertig.insert(k);
                    }
                }
            } catch (const platform::automation::AutomationError& e) {
                // If reading or repairing fails, the message is reported with its number and
                // counts as processed, but the check itself is skipped.
                bericht += QStringLiteral("\r\n") + QString::number(nummer) + QStringLiteral(": ") + e.description();
                ++nichtPrüfbar;
                ++geprüft;
                continue;
            }
            Variant fehler;
            bool aus = false;
            const QString antwort
                = framework::message::DokumentationDialog::NachrichtNeuPrüfen(nummer, fehler, aus, false, true);
            if (!antwort.isEmpty()) {
                bericht += QStringLiteral("\r\n") + antwort;
                ++nichtPrüfbar;
            }
            // An exemption takes precedence over any findings. Otherwise the result counts as
            // faulty only if it has content: an array whose upper bound lies below its lower one,
            // such as 1 to 0, has no elements and is no error.
            if (aus)
                ++ausgenommen;
            else if (!fehler.isEmpty()
                && !(fehler.isArray() && fehler.asArray().upperBound() < fehler.asArray().lowerBound()))
                ++fehlerhaft;
            else
                ++ok;
            ++geprüft;
            frmPrüfung->stand(j + 1, ok, fehlerhaft);
        }
        prgFortschritt->setValue(prgFortschritt->Max());
        frmPrüfung->beenden();
    }
    // From here on this variable hides the helper function of the same name, so the conversion
    // calls have to stay above it.
    const QString text = listenvorlage::PrüfErgebnisText(geprüft, ok, fehlerhaft, ausgenommen);
    Meldung(text);
    if (!bericht.isEmpty())
        Meldung(
            QString::number(nichtPrüfbar) + QStringLiteral(" Nachrichten konnten nicht geprüft werden!\r\n") + bericht,
            Knöpfe::Ausrufezeichen);
}

// The output expects one flat array with the window title first and the message numbers behind it,
// for example title, 17, 23. Both the row menu and NachrichtenformulareDrucken print through here.
void frmDialog::FormulareDrucken(const QList<qint32>& nummern)
{
    std::vector<Variant> liste {Variant(SafeArray::of({Variant(windowTitle())}))};
    for (qint32 n : nummern)
        liste.emplace_back(int(n));
    callMethod(D::Sitzung,
        QStringLiteral("DokumentAusgabe"),
        {Variant(QStringLiteral("Nachrichtenformulare")), Variant(SafeArray::of(std::move(liste)))});
}

void frmDialog::NachrichtenformulareDrucken()
{
    if (!recht("BerechtigungTerminÄndern")) {
        Meldung(KeineRechte);
        return;
    }
    // The current cell is noted before printing and set again afterwards, if it still lies within
    // the grid.
    const int zeile = grdNachrichten->Row(), spalte = grdNachrichten->Col();
    // Both lists are filled in one pass in the order shown. If 12 is marked among 11, 12 and 13,
    // only 12 is printed; with no mark all three are.
    QList<qint32> markiert, alle;
    for (const Zeile& z : std::as_const(m_ansicht.zeilen)) {
        if (z.nummer <= 0)
            continue;
        alle << z.nummer;
        if (Markiert(z.nummer))
            markiert << z.nummer;
    }
    FormulareDrucken(markiert.isEmpty() ? alle : markiert);
    if (zeile >= 0 && zeile < grdNachrichten->Rows())
        grdNachrichten->setRow(zeile);
    if (spalte >= 0 && spalte < grdNachrichten->Cols())
        grdNachrichten->setCol(spalte);
}

} // namespace negativliste
