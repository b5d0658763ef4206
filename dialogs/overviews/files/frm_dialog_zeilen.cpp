// SPDX-License-Identifier: GPL-3.0-or-later
// The row menu of the message overview: opened by the right mouse button over the grid, it
// copies and opens the row's message, orders the cut-off of the message or of all messages of
// its partner, steps through the rows, refreshes the file and prints the message form.
#include "ui_frm_dialog.h"

#include "dialogs/overviews/files/frm_dialog.h"
#include "dialogs/overviews/files/frm_dialog_p.h"
#include "framework/dialog/struktur_tabellen.h"
#include "framework/messagelist/nachrichten_aktionen.h"
#include "framework/messagelist/nachrichten_auftraege.h"
#include "framework/messagelist/nachrichten_liste.h"
#include "framework/messagelist/nachrichten_partner.h"
#include "platform/ui/command_button.h"
#include "platform/ui/control_array.h"
#include "platform/ui/frame.h"
#include "platform/ui/grid.h"
#include "platform/ui/label.h"
#include "platform/ui/maus_filter.h"

#include <QMouseEvent>

namespace dateien
{

namespace T = framework::dialog::DialogStrukturTabellen;
namespace N = framework::messagelist::kalVORITesDialogNachrichten;
using platform::automation::callMethod;

namespace
{

/// The entries the menu offers, by their index.
const std::pair<int, const char*> Einträge[] = {{0, "Nachricht kopieren"},
    {1, "Nachricht öffnen"},
    {2, "Nachricht abgrenzen"},
    {3, "Kasse abgrenzen"},
    {4, "<--"},
    {5, "-->"},
    {7, "Markierte Nachrichten löschen"},
    {8, "Aktualisieren"},
    {9, "Gebundene Datei öffnen"},
    {10, "Fall öffnen"},
    {11, "Verdichtung"},
    {12, "Sortieren"},
    {13, "Nachrichtenformular drucken"},
    {6, "Abbrechen"}};

/// The option buttons below the overview, by their index.
const char* const Optionen[] = {"&Löschen", "Fehlerhafte", "&Datei", "Fall", "&Export"};

/// Whether the overview row is a compressed row (its array starts at -1).
bool verdichtet(const Variant& zeile)
{
    return zeile.isArray() && zeile.asArray().lowerBound() == -1;
}

} // namespace

// Builds the menu on first use. Callers that only hide an entry or change or read a caption test
// m_zeilenMenü directly instead, so they don't trigger the building.
platform::ui::Frame* frmDialog::zeilenMenü()
{
    if (!m_zeilenMenü)
        zeilenMenüBauen();
    return m_zeilenMenü;
}

// Before the menu exists the index is only noted, and zeilenMenüBauen applies it later. An index
// without an entry is ignored.
void frmDialog::auswahlVerbergen(int index)
{
    if (m_zeilenMenü) {
        if (m_auswahl.contains(index))
            m_auswahl[index]->setVisible(false);
        return;
    }
    m_auswahlVerborgen.insert(index);
}

// Works before and after the menu is built: a text set early is parked, a later one for the same
// index replaces it, and zeilenMenüBauen puts it on the label.
void frmDialog::auswahlTextSetzen(int index, const QString& text)
{
    if (m_zeilenMenü) {
        if (m_auswahl.contains(index))
            m_auswahl[index]->setCaption(text);
        return;
    }
    m_auswahlTexte.insert(index, text);
}

// Looks where the caption currently lives: on the label once the menu is built, before that among
// the parked texts, and last in the fixed table. An unknown index gives an empty text.
QString frmDialog::auswahlText(int index) const
{
    if (m_zeilenMenü)
        return m_auswahl.contains(index) ? m_auswahl[index]->Caption() : QString();
    if (m_auswahlTexte.contains(index))
        return m_auswahlTexte.value(index);
    for (const auto& [i, caption] : Einträge)
        if (i == index)
            return QString::fromUtf8(caption);
    return {};
}

// Creates the hidden frame with one label per table entry. The order of the table sets the
// position and the index sets the action, which is why entry 6 can stand last. The 14 labels start
// at 20 and take 21 each, so oben ends at 314 and the frame is 320 high.
void frmDialog::zeilenMenüBauen()
{
    auto* rahmen = new platform::ui::Frame(ui->tabNachrichten);
    rahmen->setObjectName(QStringLiteral("frmAuswahl"));
    rahmen->setCaption(QStringLiteral("Auswahl"));
    rahmen->setAutoFillBackground(true);
    rahmen->setVisible(false);
    m_zeilenMenü = rahmen;
    int oben = 20;
    for (const auto& [index, caption] : Einträge) {
        auto* label = new platform::ui::Label(rahmen);
        label->setObjectName(platform::ui::arrayElementName(QStringLiteral("lblAuswahl"), index));
        label->setCaption(QString::fromUtf8(caption));
        label->setFrameShape(QFrame::Box);
        label->setAutoFillBackground(true);
        label->setGeometry(6, oben, 208, 19);
        oben += 21;
        m_auswahl[index] = label;
        // Click does not tell which button was used, so the press records it for lblAuswahl_Click,
        // which ignores the right one.
        new platform::ui::MausFilter(label, [this](QMouseEvent* maus) {
            if (maus->type() == QEvent::MouseButtonPress)
                m_auswahlRechts = maus->button() == Qt::RightButton;
        });
        connect(label, &platform::ui::Label::Click, this, [this, i = index] { lblAuswahl_Click(i); });
    }
    rahmen->resize(220, oben + 6);
    // Changes parked before the building are applied now and then dropped, since from here on the
    // labels themselves hold the state. A hidden entry leaves a gap, as the positions are fixed.
    for (auto [index, text] : m_auswahlTexte.asKeyValueRange())
        if (m_auswahl.contains(index))
            m_auswahl[index]->setCaption(text);
    for (int index : std::as_const(m_auswahlVerborgen))
        if (m_auswahl.contains(index))
            m_auswahl[index]->setVisible(false);
    m_auswahlTexte.clear();
    m_auswahlVerborgen.clear();
}

// Attaches the mouse handling to the grid and creates the option buttons below it. It is meant to
// run once: another call would add a second filter, which would toggle the menu twice per press,
// and five more buttons.
void frmDialog::zeilenBedienungBauen()
{
    new platform::ui::MausFilter(ui->grdNachrichten->viewport(), [this](QMouseEvent* maus) {
        platform::ui::Grid* g = ui->grdNachrichten;
        // The row under the pointer becomes the current row, selected whole.
        const auto zeileWählen = [this, g, maus] {
            const int zeile = g->rowAt(int(maus->position().y()));
            // With the header row alone the limits of the clamp would be 1 and 0, which std::clamp
            // does not allow. Otherwise a point off the rows (negative answer) selects row 1, and
            // the result stays between 1 and the last row.
            if (g->Rows() > 1) {
                const int r = std::clamp(zeile < 0 ? 1 : zeile + g->FixedRows(), 1, g->Rows() - 1);
                g->setRow(r);
                g->setCol(1);
                g->setRowSel(r);
                g->setColSel(g->Cols() - 1);
            }
            // The menu is a child of the tab, so the pointer's x is converted from the grid's
            // viewport to the tab's coordinates.
            return g->viewport()->mapTo(ui->tabNachrichten, maus->position().toPoint()).x();
        };
        if (maus->type() == QEvent::MouseMove) {
            // Moving with the right button alone held carries the row menu along to the row.
            if (maus->buttons() != Qt::RightButton || maus->position().y() <= 0 || !bFormLoad)
                return;
            const int x = zeileWählen();
            // zeilenMenüÖffnen toggles the visibility; without hiding first, every second mouse
            // move would close the menu.
            if (m_zeilenMenü)
                m_zeilenMenü->setVisible(false);
            zeilenMenüÖffnen(x);
            return;
        }
        if (maus->type() != QEvent::MouseButtonPress)
            return;
        if (maus->button() == Qt::LeftButton) {
            if (m_zeilenMenü)
                m_zeilenMenü->setVisible(false);
        } else if (maus->button() == Qt::RightButton && bFormLoad) {
            // Because of the toggle, a right press while the menu is open selects the row and
            // closes the menu.
            zeilenMenüÖffnen(zeileWählen());
        }
    });
    int links = ui->grdNachrichten->x();
    // The count must match the entries of Optionen. The buttons are 100 wide with a gap of 4, so
    // they start at 0, 104, 208, 312 and 416 from the grid's left edge.
    for (int i = 0; i < 5; ++i) {
        auto* knopf = new platform::ui::CommandButton(ui->tabNachrichten);
        knopf->setObjectName(platform::ui::arrayElementName(QStringLiteral("cmdOptionen"), i));
        knopf->setCaption(QString::fromUtf8(Optionen[i]));
        knopf->setGeometry(links, ui->grdNachrichten->geometry().bottom() + 4, 100, 22);
        links += 104;
        connect(knopf, &platform::ui::CommandButton::Click, this, [this, i] { cmdOptionen_Click(i); });
        // The press is reported separately from Click, with 2 for the right button and 1 for any
        // other.
        new platform::ui::MausFilter(knopf, [this, i](QMouseEvent* maus) {
            if (maus->type() == QEvent::MouseButtonPress)
                cmdOptionen_MouseDown(i, maus->button() == Qt::RightButton ? 2 : 1);
        });
        m_optionen << knopf;
    }
}

// Adapts the entries to the area and the current row, then toggles the menu. The row must
// therefore be selected before the call, as the mouse filter does.
void frmDialog::zeilenMenüÖffnen(int x)
{
    zeilenMenü();
    // These captions are set again at each opening and replace texts given through
    // auswahlTextSetzen.
    if (m_auswahl.contains(3) && m_bereich == QLatin1String("KK")) {
        m_auswahl[3]->setCaption(QStringLiteral("Krankenhaus abgrenzen"));
        m_auswahl[2]->setCaption(QString());
    }
    // "Verdichtung" is offered on compressed rows only.
    if (m_auswahl.contains(11))
        m_auswahl[11]->setVisible(verdichtet(aktuelleZeile()));
    // Keeps the right edge inside the tab: with a tab 800 wide and the menu 220 wide, x = 700
    // becomes 580.
    m_zeilenMenü->move(std::min(x, ui->tabNachrichten->width() - m_zeilenMenü->width()), 36);
    m_zeilenMenü->setVisible(!m_zeilenMenü->isVisible());
    m_zeilenMenü->raise();
}

// Grid row r belongs to array element r, row 0 being the header. Without an array, or with a row
// outside it, the result is an empty Variant.
Variant frmDialog::aktuelleZeile() const
{
    const int r = ui->grdNachrichten->Row();
    if (!m_nachrichtenZeilen.isArray() || r < 1 || r > m_nachrichtenZeilen.asArray().upperBound())
        return {};
    return m_nachrichtenZeilen.asArray().at(r);
}

// Goes from the row's message type variant (element 4) to the legal template named in the
// variant's element 2, and returns that template's element 1, a text such as "§302 SGB V".
// Abgrenzen and the opening of messages compare it literally.
QString frmDialog::ZeilenVerfahren(const Variant& zeile)
{
    const Variant variante = T::NachrichtenTypVarianteHolen(element(zeile, 4));
    return text(element(T::GesetzesVorlageHolen(element(variante, 2)), 1));
}

// Runs the entry's action for the current grid row and closes the menu afterwards, unless the
// action asks to keep it open. An overview without messages only closes the menu.
void frmDialog::lblAuswahl_Click(int index)
{
    if (m_auswahlRechts)
        return;
    if (ÜbersichtsNummern().isEmpty()) {
        zeilenMenü()->setVisible(false);
        return;
    }
    // Becomes true for the two stepping entries, so that one can go on clicking, and for a cut-off
    // that wrote no order.
    bool offen = false;
    const Variant zeile = aktuelleZeile();
    const qint32 nummer = zahlVon(element(zeile, 17));
    switch (index) {
    case 0: {
        // Faulty messages from the insurer are corrected from the last outgoing message.
        if (KopieVerweigert(text(element(zeile, 4)),
                text(element(zeile, 11)),
                text(element(zeile, 12)),
                FehlerZeilenText(ui->grdNachrichten->Row()))) {
            Meldung(QStringLiteral("Fehlerhafte Meldungen vom Kostenträger können nicht kopiert werden. Zur Korrektur "
                                   "kopieren Sie bitte die letzte ausgehende Meldung!"));
            break;
        }
        // Copies only a row with a message number, and only after a yes. The last argument is the
        // number before the first semicolon of the cmbVorsystem box: "12; Name" gives 12.
        if (nummer > 0
            && Meldung(QStringLiteral("Möchten Sie vom Datensatz : ") + text(element(zeile, 4)) + QStringLiteral("; ")
                       + text(element(zeile, 7)) + QStringLiteral(" eine Kopie anlegen?"),
                   Knöpfe::JaNein)
                == Antwort::Ja)
            N::NachrichtenKopieren(Variant(SafeArray::of({Variant(), Variant(int(nummer))})),
                Variant::missing(),
                QString(),
                Variant(int(zahlVon(Variant(ui->cmbVorsystem->Text().section(QLatin1Char(';'), 0, 0).trimmed())))));
        break;
    }
    // Both entries open the row's message; the last argument tells the compressed view (11) from
    // the plain one (1). Messages of the §137 procedure are refused with a notice.
    case 1:
    case 11:
        if (ZeilenVerfahren(zeile) == QStringLiteral("§137 SGB V"))
            Meldung(QStringLiteral("Das Bearbeiten von QS-Nachrichten ist nur über den QS-Client möglich"));
        else
            N::AusgewählteNachrichtÖffnen(ui->grdNachrichten, 1, m_nachrichtenZeilen, index == 11);
        break;
    case 2:
    case 3:
        offen = !Abgrenzen(zeile, index == 3);
        break;
    case 4:
    case 5: {
        // Stepping wraps round and skips the header: with five grid rows letzte is 4, so "<--"
        // goes from 1 to 4 and "-->" from 4 to 1.
        const int letzte = ui->grdNachrichten->Rows() - 1;
        int r = ui->grdNachrichten->Row();
        if (index == 4)
            r = r < 2 ? letzte : r - 1;
        else
            r = r >= letzte ? 1 : r + 1;
        ui->grdNachrichten->setRow(r);
        // Emitted by hand so that whatever is connected to the grid's Click follows the new row as
        // after a real click.
        Q_EMIT ui->grdNachrichten->Click();
        offen = true;
        break;
    }
    case 7:
        MarkierteNachrichtenLöschen();
        break;
    case 8:
        comKennung_Click();
        break;
    case 9:
        GebundeneDateiÖffnen();
        break;
    case 10:
        FallÖffnen();
        break;
    case 12:
        NachrichtenSortieren();
        break;
    case 13:
        if (nummer > 0)
            callMethod(D::Sitzung,
                QStringLiteral("DokumentAusgabe"),
                {Variant(QStringLiteral("Nachrichtenformulare")),
                    Variant(
                        SafeArray::of({Variant(SafeArray::of({Variant(DokumentTitel())})), Variant(int(nummer))}))});
        break;
    default:
        break;
    }
    zeilenMenü()->setVisible(offen);
}

// Finds the partner's IK for the row's message and writes the cut-off order, for this message
// alone or for the whole partner. Returns false, with nothing written, when the procedure has
// neither a case nor a class as its source; the caller then leaves the menu open.
bool frmDialog::Abgrenzen(const Variant& zeile, bool kasse)
{
    const qint32 nummer = zahlVon(element(zeile, 17));
    const QString verfahren = ZeilenVerfahren(zeile);
    // For the billing procedures the message's cut-off is the partner's.
    static const char* const Abrechnung[]
        = {"§302 SGB V", "§300 SGB V", "§105 SGB XI", "§295 SGB V", "§105 SGB XI XML"};
    // True for the partner entry and for the listed procedures, so "Nachricht abgrenzen" on a
    // "§302 SGB V" row orders the same as "Kasse abgrenzen".
    bool wieKasse = kasse;
    for (const char* v : Abrechnung)
        wieKasse = wieKasse || verfahren == QString::fromUtf8(v);
    const AbgrenzQuelle q = AbgrenzQuelleFür(verfahren, wieKasse);
    const QString dienst = AbgrenzDienst(verfahren);
    // Any text in element 10 of the row marks the order as a test.
    const bool test = !text(element(zeile, 10)).isEmpty();
    QString ik, kassenIK;
    // The IK comes by one of two ways: through the case the message belongs to, or directly from
    // the record of class q.klasse that carries the message number.
    if (q.fall) {
        const qint32 fall = N::FallNummerLesen(D::ServerObjektErzeugen(QStringLiteral("Nachricht")), nummer, verfahren);
        if (fall != 0) {
            // In the KK area the partner is the hospital, so a partner-wide cut-off reads the
            // hospital's IK instead of the insurer group's.
            const bool kk = m_bereich == QLatin1String("KK") && wieKasse;
            ik = text(feldLesen(QStringLiteral("FallKK"),
                kk ? QStringLiteral("IKKH") : QStringLiteral("IKKrankenkassengruppe"),
                QStringLiteral("WHERE Nummer = ") + D::SQLZahl(fall)));
            // The hospital's own IK is exchanged for that of the hospital group it sends through,
            // and this group's IK goes into the order.
            if (kk && !ik.isEmpty())
                ik = text(feldLesen(QStringLiteral("KrankenhausGruppe"),
                    QStringLiteral("IK"),
                    QStringLiteral("WHERE EXISTS (SELECT * FROM Krankenhaus WHERE "
                                   "Krankenhaus.KrankenhausGruppeSendenKH = KrankenhausGruppe.Nummer AND "
                                   "Krankenhaus.IK = ")
                        + D::SQLText(ik) + QLatin1Char(')')));
        }
    } else if (!q.klasse.isEmpty()) {
        const QString bedingung = QStringLiteral("WHERE NachrichtNr = ") + D::SQLZahl(nummer);
        ik = text(feldLesen(q.klasse, q.feld, bedingung));
        if (!q.kassenFeld.isEmpty())
            kassenIK = text(feldLesen(q.klasse, q.kassenFeld, bedingung));
    } else {
        return false;
    }
    // A partner-wide order passes no message list; otherwise the list holds just this message.
    const Variant nachrichten = wieKasse ? Variant::missing() : Variant(SafeArray::of({Variant(int(nummer))}, 1));
    if (wieKasse && verfahren == QLatin1String("ASV_TA2a")) {
        // The order names the client's sending hospital group by its IK (nine digits only), or
        // the user when there is none.
        N::AbgrenzAuftragSchreiben(
            ik, test, dienst, nachrichten, Variant::missing(), QString(), KrankenhausGruppenIK());
        return true;
    }
    // The IK from q.kassenFeld goes along only with a partner-wide order.
    N::AbgrenzAuftragSchreiben(ik, test, dienst, nachrichten, Variant::missing(), wieKasse ? kassenIK : QString());
    return true;
}

// Takes the first nine characters of the group box and accepts them only if all nine are digits:
// "123456789 Nord" gives "123456789", while "12345" or a name gives an empty text.
QString frmDialog::KrankenhausGruppenIK() const
{
    const QString t = ui->cmbKrankenhausGruppe->Text().left(9);
    bool zahl = t.size() == 9;
    for (const QChar c : t)
        zahl = zahl && c.isDigit();
    return zahl ? t : QString();
}

} // namespace dateien
