// SPDX-License-Identifier: GPL-3.0-or-later
// The eight position lines of the single voucher over the case's list of position groups:
// storing and showing, deleting, paging, the factor pop-up, VAT and the running total.
#include "dialogs/providers/otherprov_billing/erfassung_slla.h"
#include "dialogs/providers/otherprov_billing/fall_segmente.h"
#include "dialogs/providers/otherprov_billing/formular_bau.h"
#include "dialogs/providers/otherprov_billing/frm_positionsnummern.h"
#include "dialogs/providers/section302/nachricht_302.h"
#include "dialogs/providers/section302/segmente_302.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/werte.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/key_codes.h"
#include "platform/ui/label.h"
#include "platform/ui/option_button.h"
#include "platform/ui/text_box.h"

#include <QDate>

namespace otherprovbilling
{

using platform::automation::SafeArray;
using platform::ui::TextBox;
namespace D = framework::dialog::kalVORITesDialog;
namespace S = section302::Segmente;

namespace
{
// Line i of a page has its boxes at y = 330 + i * 31, so the eighth line starts at 547 and, being
// 24 high, ends above the paging buttons at 582.
constexpr int kZeilenOben = 330;
constexpr int kZeilenAbstand = 31;

QString zahlText(double d)
{
    // The number is written with a point whatever the locale, so swapping that one character gives
    // the comma form: 12.5 becomes "12,50". No thousands separator is inserted.
    return QString::number(d, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
}

/// The boxes of a position line that an empty line shows empty.
const QStringList& zeilenBoxen()
{
    // txtTypFaktor is not in the list, so an emptied line keeps its last factor type. That does
    // not show through: PositionSchreiben and cmdFaktor_Click return on an empty count or factor
    // before they read the type, and showing a position sets it anew.
    static const QStringList boxen {QStringLiteral("txtKommentarPositionsnummer"),
        QStringLiteral("txtAbrechnungsPositionsNummer"),
        QStringLiteral("txtFaktor"),
        QStringLiteral("txtEinzelBetrag"),
        QStringLiteral("txtMWST"),
        QStringLiteral("txtDauer"),
        QStringLiteral("txtDauerAnzeige"),
        QStringLiteral("txtDauerBis"),
        QStringLiteral("txtMWSTBetrag"),
        QStringLiteral("txtArtLeistungsErbringung"),
        QStringLiteral("txtAnzFaktor")};
    return boxen;
}
} // namespace

// Creates the controls under the name and line index by which feld, steuer and text find them
// later. It has to run before zeilenVerbinden, which uses the boxes without testing for nullptr.
void ErfassungSLLA::zeilenAufbauen(QWidget* f)
{
    using namespace bau;
    label(f, QStringLiteral("lblPositionsnummer"), QStringLiteral("Abrechnungspositionsnummer"), 56, 296, 260, 30);
    label(f, QStringLiteral("lblFaktorKopf"), QStringLiteral("(Anzahl) Faktor **"), 456, 296, 150, 30);
    // The amounts are euro amounts and are labelled so.
    label(f, QStringLiteral("lblEinzelbetrag"), QStringLiteral("Einzelbetr: EUR"), 640, 296, 110, 30);
    label(f, QStringLiteral("lblMWSTKopf"), QStringLiteral("MWSt. Kennz."), 762, 282, 60, 30);
    knopf(f, QStringLiteral("cmdMWST"), QStringLiteral("->"), 770, 310, 26, 18);
    label(f, QStringLiteral("lblDatumLE"), QStringLiteral("Datum der Leistungserbringung"), 806, 296, 190, 30);
    for (int i = 0; i < 8; ++i) {
        const int y = kZeilenOben + i * kZeilenAbstand;
        label(f, name("lblZeile", i), QString::number(i + 1), 10, y + 3, 16);
        knopf(f, name("cmdPositionLöschen", i), QStringLiteral("X"), 28, y, 24, 24);
        // The invisible boxes of size 0 carry values of the line that the clerk does not see.
        // Until a line is stored, its boxes are the place its data is kept, because
        // PositionSchreiben reads everything from them.
        bau::text(f, name("txtArtLeistungsErbringung", i), 0, 0, 10)->setVisible(false);
        bau::text(f, name("txtAbrechnungsPositionsNummer", i), 56, y, 100);
        knopf(f, name("cmdAbrechnungsPositionsNummer", i), QStringLiteral("->"), 158, y, 28, 24);
        bau::text(f, name("txtKommentarPositionsnummer", i), 190, y, 260, 24, 70);
        // Count and factor are locked because they are set together with the hidden factor type,
        // by the factor pop-up or from a stored position. Typing into one of them would let the
        // three drift apart.
        bau::text(f, name("txtAnzFaktor", i), 456, y, 36, 24, 3)->setLocked(true);
        bau::text(f, name("txtTypFaktor", i), 0, 0, 10)->setVisible(false);
        bau::text(f, name("txtFaktor", i), 496, y, 110, 24)->setLocked(true);
        knopf(f, name("cmdFaktor", i), QStringLiteral("->"), 608, y, 28, 24);
        bau::text(f, name("txtEinzelBetrag", i), 640, y, 90, 24);
        label(f, name("lblEUR", i), QStringLiteral("EUR"), 734, y + 3, 30);
        TextBox* mwst = bau::text(f, name("txtMWST", i), 770, y, 26, 24, 1);
        // Locked because the flag is switched by MWST, which sets or clears the VAT amount along
        // with it.
        mwst->setLocked(true);
        mwst->setAlignment(2);
        bau::text(f, name("txtDauer", i), 0, 0, 10)->setVisible(false);
        bau::text(f, name("txtDauerAnzeige", i), 806, y, 100, 24);
        bau::text(f, name("txtDauerBis", i), 0, 0, 10)->setVisible(false);
    }
    knopf(f, QStringLiteral("cmdFolgebelegZurück"), QStringLiteral("<-"), 456, 582, 30, 24);
    label(f, QStringLiteral("lblSeite"), QStringLiteral("1"), 492, 586, 24)->setAlignment(2);
    knopf(f, QStringLiteral("cmdFolgebeleg"), QStringLiteral("->"), 520, 582, 30, 24);
}

// The handlers capture the line on the screen, not the position. The list index is worked out as
// ErstePosition + i when the event arrives, so the connections stay right after a page turn.
void ErfassungSLLA::zeilenVerbinden()
{
    using platform::ui::CommandButton;
    auto knopf = [this](const QString& name, int index, auto handler) {
        if (auto* k = qobject_cast<CommandButton*>(steuer(name, index)))
            connect(k, &CommandButton::Click, this, handler);
    };
    for (int i = 0; i < 8; ++i) {
        knopf(QStringLiteral("cmdPositionLöschen"), i, [this, i] { cmdPositionLöschen_Click(i); });
        knopf(QStringLiteral("cmdAbrechnungsPositionsNummer"), i, [this, i] { PositionsNummerÖffnen(i); });
        knopf(QStringLiteral("cmdFaktor"), i, [this, i] { cmdFaktor_Click(i); });
        connect(
            feld(QStringLiteral("txtAbrechnungsPositionsNummer"), i), &TextBox::KeyDown, this, [this, i](int& t, int) {
                // Return and Space open the builder just as the arrow button beside the box does.
                if (t == platform::ui::KeyCode::Return || t == platform::ui::KeyCode::Space) {
                    t = 0;
                    PositionsNummerÖffnen(i);
                }
            });
        TextBox* betrag = feld(QStringLiteral("txtEinzelBetrag"), i);
        // Return takes over a numeric amount: the line is stored first, because Gesamtbetrag adds
        // up the list and not the boxes. Moving the focus to the VAT box may run the LostFocus
        // handler below as well; a line already in the list is then replaced, not added again.
        connect(betrag, &TextBox::KeyDown, this, [this, i, betrag](int& t, int) {
            double d = 0;
            if (t != platform::ui::KeyCode::Return || !AlsZahl(betrag->Text(), d))
                return;
            PositionSchreiben(i, ErstePosition + i);
            Gesamtbetrag();
            TextBox* mwst = feld(QStringLiteral("txtMWST"), i);
            mwst->setFocus();
            mwst->setSelStart(0);
            mwst->setSelLength(int(mwst->Text().size()));
        });
        // Leaving the box by mouse or Tab stores the line as Return does, but lets the focus go
        // where the user sent it. Text that is no number leaves list and total as they were.
        connect(betrag, &TextBox::LostFocus, this, [this, i, betrag] {
            double d = 0;
            if (!AlsZahl(betrag->Text(), d))
                return;
            PositionSchreiben(i, ErstePosition + i);
            Gesamtbetrag();
        });
        TextBox* mwst = feld(QStringLiteral("txtMWST"), i);
        // A click switches the VAT flag if the line has an amount; without one there is nothing to
        // compute from and the flag is cleared.
        connect(mwst, &TextBox::Click, this, [this, i] {
            if (!text(QStringLiteral("txtEinzelBetrag"), i).isEmpty())
                MWST(i);
            else
                setzen(QStringLiteral("txtMWST"), i, QString());
        });
        // Whichever key is pressed switches the flag, and the character itself is discarded, so
        // that the box holds "X" or nothing.
        connect(mwst, &TextBox::KeyPress, this, [this, i](int& t) {
            t = 0;
            MWST(i);
        });
        TextBox* dauer = feld(QStringLiteral("txtDauer"), i);
        TextBox* anzeige = feld(QStringLiteral("txtDauerAnzeige"), i);
        // The clerk types into txtDauerAnzeige, but PositionSchreiben stores txtDauer. Every
        // change of the visible box therefore hands both to the date routine, with yyyymmdd as the
        // form to store.
        connect(anzeige, &TextBox::Change, this, [dauer, anzeige] {
            D::DatumEingabeÜbernehmen(dauer, anzeige, QStringLiteral("yyyymmdd"));
        });
    }
    // Index -1 addresses a control that exists once on the form and not once per line.
    knopf(QStringLiteral("cmdFolgebeleg"), -1, [this] { cmdFolgebeleg_Click(); });
    knopf(QStringLiteral("cmdFolgebelegZurück"), -1, [this] { cmdFolgebelegZurück_Click(); });
    knopf(QStringLiteral("cmdFaktorÜbernehmen"), -1, [this] { cmdFaktorÜbernehmen_Click(); });
    knopf(QStringLiteral("cmdFaktorVerwerfen"), -1, [this] { cmdFaktorVerwerfen_Click(); });
    for (int t = 0; t < 4; ++t)
        if (auto* o = qobject_cast<platform::ui::OptionButton*>(steuer(QStringLiteral("optTypFaktor"), t)))
            connect(o, &platform::ui::OptionButton::Click, this, [this, t] { optTypFaktor_Click(t); });
}

// Looks the number up in the provider service catalogue through the server object and remembers
// the answer in m_arten. PositionenAnzeigen calls it for every ENF segment it shows, so without
// the memory each page turn would query the server again.
QString ErfassungSLLA::ArtDerPosition(const QString& nummer)
{
    // Each number is asked once while the voucher is open: a page shown again needs no query.
    if (const auto it = m_arten.constFind(nummer); it != m_arten.constEnd())
        return it.value();
    QString art;
    try {
        // Slot 0 of the field list is left empty because the fields count from 1; the value of the
        // one field asked for is likewise read from index 1.
        const Variant werte
            = platform::automation::callMethod(D::ServerObjektErzeugen(QStringLiteral("LeistungsKatalog302")),
                QStringLiteral("FelderLesen"),
                {Variant(SafeArray::of({Variant(), Variant(QStringLiteral("TypLeistungserbringer"))})),
                    Variant(QStringLiteral("WHERE Kennung = ") + D::SQLText(nummer))});
        if (werte.isArray() && werte.asArray().upperBound() >= 1)
            art = S::Text(werte, 1);
    } catch (const platform::automation::AutomationError& fehler) {
        // No catalogue: the kind comes from the billing code.
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Leistungserbringertyp im Katalog lesen"));
    }
    // An empty answer is remembered too, whether the number has no entry or the query failed. It
    // is not asked for again until ArtenVergessen clears the memory.
    m_arten.insert(nummer, art);
    return art;
}

int ErfassungSLLA::positionenAnzahl() const
{
    // The list counts from 1, so its upper bound is also the number of positions. A variant that
    // is no array counts as an empty list.
    return Positionen.isArray() ? int(Positionen.asArray().upperBound()) : 0;
}

void ErfassungSLLA::AllePositionenSchreiben()
{
    // Storing has to come first: SeiteZeigen fills the boxes from the list and would overwrite
    // entries not yet stored.
    ZeilenSpeichern();
    SeiteZeigen();
}

void ErfassungSLLA::ZeilenSpeichern()
{
    for (int i = 0; i < 8; ++i)
        PositionSchreiben(i, ErstePosition + i);
}

// Builds a fresh position group from the boxes of the line and puts it at index, or at the end of
// the list if index lies beyond it. The element numbers used here are the ones PositionenAnzeigen
// and Gesamtbetrag read back, so a change to one of them has to be made in all three.
void ErfassungSLLA::PositionSchreiben(int zeile, int index)
{
    const QString nummer = text(QStringLiteral("txtAbrechnungsPositionsNummer"), zeile);
    const QString betrag = text(QStringLiteral("txtEinzelBetrag"), zeile);
    const QString anzahl = text(QStringLiteral("txtAnzFaktor"), zeile);
    // A line lacking number, amount or count is not stored, and a group already at this index
    // stays as it is. Emptying the boxes therefore does not delete a position;
    // cmdPositionLöschen_Click does.
    if (nummer.isEmpty() || betrag.isEmpty() || anzahl.isEmpty())
        return;
    // A line without a date of service keeps it empty and is marked in its date box: the date is
    // the clerk's statement of when the service was given, and no save dates it by itself.
    const QString datum = text(QStringLiteral("txtDauer"), zeile);
    // The set keeps a line from being marked again at every store. Showing or emptying the page
    // takes the mark back and removes the line from the set.
    if (datum.isEmpty() && !m_ohneDatum.contains(zeile)) {
        framework::dialog::kalVORITesDialog::FeldFehlerhaftMarkieren(feld(QStringLiteral("txtDauerAnzeige"), zeile));
        m_ohneDatum.insert(zeile);
    }
    double d = 0;
    // Amounts are padded with zeros to 13 characters including the comma, so "12,5" is stored as
    // "0000000012,50". Text that is no number is kept as typed.
    const QString einzel = AlsZahl(betrag, d) ? QStringLiteral("%1").arg(zahlText(d), 13, QLatin1Char('0')) : betrag;
    bool ok = false;
    const int stück = anzahl.toInt(&ok);
    // The count gets three digits: "2" is stored as "002".
    const QString menge = ok ? QStringLiteral("%1").arg(stück, 3, 10, QLatin1Char('0')) : anzahl;
    // The ENF segment is put in first on purpose: when the group is shown, ENF sets the factor to
    // "Stück", and a SUT segment coming after it replaces that.
    Variant gruppe = S::Gruppe({});
    S::Anhängen(gruppe,
        S::Segment(QStringLiteral("ENF"),
            QStringLiteral("6ENF"),
            14,
            {{3, nummer},
                {6, menge},
                {7, einzel},
                {9, datum},
                {10,
                    text(QStringLiteral("txtKennzeichenWiedereinsatz")) == QLatin1String("X") ? QStringLiteral("1")
                                                                                              : QString()}}));
    // A factor other than the count is kept in its trip record; it was once dropped.
    const QString faktor = text(QStringLiteral("txtFaktor"), zeile);
    // The factor text is taken apart again by its type: "12 KM" gives "12" in element 2, "0800 bis
    // 0930" gives "0800" in element 3 and "0930" in element 4, and type 3 goes whole into element
    // 5. Type 0 is a plain count and gets no SUT segment.
    const QString typ = text(QStringLiteral("txtTypFaktor"), zeile);
    QList<std::pair<int, QString>> sut;
    if (typ == QLatin1String("1"))
        sut = {{2, QString(faktor).remove(QStringLiteral("KM")).trimmed()}};
    else if (typ == QLatin1String("2"))
        sut = {{3, faktor.section(QStringLiteral(" bis "), 0, 0).trimmed()},
            {4, faktor.section(QStringLiteral(" bis "), 1).trimmed()}};
    else if (typ == QLatin1String("3"))
        sut = {{5, faktor}};
    if (!sut.isEmpty())
        S::Anhängen(gruppe, S::Segment(QStringLiteral("SUT"), QStringLiteral("6SUT"), 7, sut));
    const QString kommentar = text(QStringLiteral("txtKommentarPositionsnummer"), zeile);
    if (!kommentar.isEmpty())
        S::Anhängen(gruppe, S::Segment(QStringLiteral("TXT"), QStringLiteral("6TXT"), 2, {{2, kommentar}}));
    // The VAT amount is stored only together with the flag. The "1" in element 2 is what
    // Gesamtbetrag and PositionenAnzeigen test before they count the VAT or show the "X".
    if (text(QStringLiteral("txtMWST"), zeile) == QLatin1String("X")) {
        const QString mwst = text(QStringLiteral("txtMWSTBetrag"), zeile);
        const QString wert = AlsZahl(mwst, d) ? QStringLiteral("%1").arg(zahlText(d), 13, QLatin1Char('0')) : mwst;
        S::Anhängen(gruppe,
            S::Segment(QStringLiteral("MWS"), QStringLiteral("6MWS"), 3, {{2, QStringLiteral("1")}, {3, wert}}));
    }
    // With three positions in the list, an entry made in the sixth line of the first page has
    // index 6 and becomes position 4; showing the page again moves it up to the fourth line.
    if (index > positionenAnzahl()) {
        S::Anhängen(Positionen, gruppe);
        // The group stands at the end of the list: the page is shown again, so that the line
        // shows where its group is and the next store of the page replaces it there instead of
        // adding it a second time.
        SeiteZeigen();
    } else {
        Positionen.array().set(index, gruppe);
    }
}

// Walks the list from ErstePosition and spreads the segments of up to eight groups over the boxes.
// It sets texts but empties nothing, so boxes a position has no segment for keep their old text
// unless PositionsZeilenLeeren or SeiteZeigen sees to them.
void ErfassungSLLA::PositionenAnzeigen()
{
    // The former value is put back at the end instead of true, so a caller that has already
    // switched Bereit off finds it still off.
    const bool bereit = Bereit;
    Bereit = false;
    int zeile = 0;
    for (int index = ErstePosition; index <= positionenAnzahl() && zeile < 8; ++index) {
        const Variant& gruppe = Positionen.asArray().at(index);
        if (!gruppe.isArray())
            continue;
        for (const Variant& seg : S::Elemente(gruppe)) {
            if (S::IstGruppe(seg))
                continue;
            const QString tag = S::Tag(seg);
            auto t = [&seg](int i) { return S::Text(seg, i); };
            if (tag == QLatin1String("ENF")) {
                const QString nummer = t(3);
                setzen(QStringLiteral("txtAbrechnungsPositionsNummer"), zeile, nummer);
                QString art = ArtDerPosition(nummer);
                auto* code = combo(QStringLiteral("cmbAbrechnungsCode"));
                // Without a kind in the catalogue, the first digit of the selected billing code
                // less one is used: a key beginning with 3 gives "2". Entry 0 of the list does not
                // count as a selection.
                if (art.isEmpty() && code && code->ListIndex() > 0) {
                    const QString schlüssel = D::ComboSchlüsselLesen(code);
                    if (!schlüssel.isEmpty() && schlüssel.at(0).isDigit())
                        art = QString::number(schlüssel.at(0).digitValue() - 1);
                }
                setzen(QStringLiteral("txtArtLeistungsErbringung"), zeile, art);
                setzen(QStringLiteral("txtAnzFaktor"), zeile, t(6));
                // Defaults for a position without a trip record; a SUT segment later in the group
                // overwrites both.
                setzen(QStringLiteral("txtTypFaktor"), zeile, QStringLiteral("0"));
                setzen(QStringLiteral("txtFaktor"), zeile, QStringLiteral("Stück"));
                setzen(QStringLiteral("txtEinzelBetrag"), zeile, Betrag(t(7)));
                setzen(QStringLiteral("txtDauer"), zeile, t(9));
                setzen(QStringLiteral("txtDauerAnzeige"), zeile, S::Anzeigedatum(t(9)));
                // The voucher has one such box for all its lines, so the last position shown on
                // the page decides its state, and PositionSchreiben writes that state into
                // whichever position it stores.
                setzen(QStringLiteral("txtKennzeichenWiedereinsatz"),
                    -1,
                    t(10) == QLatin1String("1") ? QStringLiteral("X") : QString());
            } else if (tag == QLatin1String("SUT")) {
                // The first filled element decides the type, with kilometres before times and
                // times before free text. One of the two times is enough: a missing start gives "
                // bis 0930".
                if (!t(2).isEmpty()) {
                    setzen(QStringLiteral("txtFaktor"), zeile, t(2) + QStringLiteral(" KM"));
                    setzen(QStringLiteral("txtTypFaktor"), zeile, QStringLiteral("1"));
                } else if (!t(3).isEmpty() || !t(4).isEmpty()) {
                    setzen(QStringLiteral("txtFaktor"), zeile, t(3) + QStringLiteral(" bis ") + t(4));
                    setzen(QStringLiteral("txtTypFaktor"), zeile, QStringLiteral("2"));
                } else if (!t(5).isEmpty()) {
                    setzen(QStringLiteral("txtFaktor"), zeile, t(5));
                    setzen(QStringLiteral("txtTypFaktor"), zeile, QStringLiteral("3"));
                }
            } else if (tag == QLatin1String("TXT")) {
                setzen(QStringLiteral("txtKommentarPositionsnummer"), zeile, t(2));
            } else if (tag == QLatin1String("MWS")) {
                setzen(QStringLiteral("txtMWST"), zeile, t(2) == QLatin1String("1") ? QStringLiteral("X") : QString());
                setzen(QStringLiteral("txtMWSTBetrag"), zeile, Betrag(t(3)));
            }
        }
        ++zeile;
    }
    Bereit = bereit;
}

// Empties the eight lines on the screen and leaves the list alone. A missing-date mark is taken
// back just for lines in m_ohneDatum, since remove reports whether the line was in the set.
void ErfassungSLLA::PositionsZeilenLeeren()
{
    for (int i = 0; i < 8; ++i) {
        for (const QString& n : zeilenBoxen())
            setzen(n, i, QString());
        if (m_ohneDatum.remove(i))
            framework::dialog::kalVORITesDialog::FeldKorrektMarkieren(feld(QStringLiteral("txtDauerAnzeige"), i));
    }
}

void ErfassungSLLA::SeiteZeigen()
{
    // Each setText of a shown line edit lays its text out anew and runs its change handlers, so
    // a page turn sets only the boxes whose text changes: the page's texts are collected first,
    // then the boxes the page leaves empty are emptied and the others take their text.
    SeitenWerte werte;
    // While this pointer is set, the texts PositionenAnzeigen assigns are gathered in werte
    // instead of going to the boxes.
    m_seitenWerte = &werte;
    try {
        PositionenAnzeigen();
    } catch (...) {
        // werte lives on the stack of this call, so the pointer has to be cleared on an exception
        // as well; otherwise it would point to a destroyed object.
        m_seitenWerte = nullptr;
        throw;
    }
    m_seitenWerte = nullptr;
    for (int i = 0; i < 8; ++i) {
        // A box the page has a text for is skipped here, because emptying it first would make two
        // changes out of one. If a page of eight positions is followed by one of three, the last
        // five lines are emptied, as is a comment box whose new position has no TXT segment.
        for (const QString& n : zeilenBoxen())
            if (TextBox* t = feld(n, i); t && !werte.stelle.contains(t) && !t->Text().isEmpty())
                t->setText(QString());
        if (m_ohneDatum.remove(i))
            framework::dialog::kalVORITesDialog::FeldKorrektMarkieren(feld(QStringLiteral("txtDauerAnzeige"), i));
    }
    const bool bereit = Bereit;
    Bereit = false;
    // As setzen: a box that already shows its text is left alone.
    for (const auto& [t, text] : std::as_const(werte.boxen))
        if (t->Text() != text)
            t->setText(text);
    Bereit = bereit;
}

// Adds up the stored list across all pages, so a changed line has to go through PositionSchreiben
// first. The VAT amount is per unit like the price: a count of 2 at 10,00 with 1,90 VAT gives
// 23,80, and a co-payment of 5,00 leaves 18,80.
void ErfassungSLLA::Gesamtbetrag()
{
    double summe = 0;
    for (const Variant& gruppe : S::Elemente(Positionen)) {
        double anzahl = 0, betrag = 0, mwst = 0;
        for (const Variant& seg : S::Elemente(gruppe)) {
            const QString tag = S::Tag(seg);
            if (tag == QLatin1String("ENF")) {
                // A count or amount that cannot be read is taken as 0, so one bad entry does not
                // stop the total.
                if (!AlsZahl(S::Text(seg, 6), anzahl))
                    anzahl = 0;
                if (!AlsZahl(S::Text(seg, 7), betrag))
                    betrag = 0;
            } else if (tag == QLatin1String("MWS") && S::Text(seg, 2) == QLatin1String("1")) {
                if (!AlsZahl(S::Text(seg, 3), mwst))
                    mwst = 0;
            }
        }
        summe += anzahl * (betrag + mwst);
    }
    double zuzahlung = 0;
    // The co-payment is taken off once for the whole voucher, after all positions.
    if (AlsZahl(text(QStringLiteral("txtZuzahlung")), zuzahlung))
        summe -= zuzahlung;
    // Whole cents, as the amounts are.
    summe = std::round(summe * 100.0) / 100.0;
    setzen(QStringLiteral("txtGesamtSumme"), -1, zahlText(summe));
}

// Switches the VAT of a line: "X" is removed together with its amount, and an empty flag is set if
// the amount is a number and a rate is found. In every other case it returns with the line, the
// list and the total unchanged.
void ErfassungSLLA::MWST(int zeile)
{
    const QString flag = text(QStringLiteral("txtMWST"), zeile);
    if (flag == QLatin1String("X")) {
        setzen(QStringLiteral("txtMWST"), zeile, QString());
        setzen(QStringLiteral("txtMWSTBetrag"), zeile, QString());
    } else if (flag.isEmpty()) {
        double betrag = 0;
        if (!AlsZahl(text(QStringLiteral("txtEinzelBetrag"), zeile), betrag))
            return;
        // The rate of the service date from the key table: it was once a fixed 16 per cent.
        const double satz = MwStSatzLesen(text(QStringLiteral("txtDauer"), zeile));
        // A negative rate stands for no rate found; a rate of 0 is accepted and gives a VAT amount
        // of zero.
        if (satz < 0) {
            framework::dialog::Meldung(
                QStringLiteral("Der Mehrwertsteuersatz ist im Schlüsselverzeichnis \"302_MWS\" nicht hinterlegt."),
                framework::dialog::Knöpfe::Ausrufezeichen);
            return;
        }
        // The VAT is worked out on the single amount, not on count times amount, because
        // Gesamtbetrag multiplies by the count later: 10,00 at a rate of 19 gives 1,90.
        const Variant mwst = section302::KALVORITesDialogNachricht302::AufCentRunden(betrag * satz / 100.0);
        setzen(QStringLiteral("txtMWST"), zeile, QStringLiteral("X"));
        setzen(QStringLiteral("txtMWSTBetrag"), zeile, Betrag(platform::automation::toText(mwst)));
    } else {
        return;
    }
    PositionSchreiben(zeile, ErstePosition + zeile);
    Gesamtbetrag();
}

// Builds a new list without the position, so those behind it move up by one and the first of the
// next page slides into the last line. For a line not yet stored, weg lies beyond the list:
// nothing is removed, and showing the page empties the line.
void ErfassungSLLA::cmdPositionLöschen_Click(int zeile)
{
    const int weg = ErstePosition + zeile;
    Variant neu = S::Gruppe({});
    for (int i = 1; i <= positionenAnzahl(); ++i)
        if (i != weg)
            S::Anhängen(neu, Positionen.asArray().at(i));
    Positionen = neu;
    SeiteZeigen();
    Gesamtbetrag();
}

void ErfassungSLLA::cmdFolgebeleg_Click()
{
    // The lines of the page are stored before it is turned; the page shown next replaces them.
    if (ObjektOffen)
        ZeilenSpeichern();
    // From a page without stored positions there is no turning further. With eight positions the
    // empty second page can be reached, but not a third, because 8 is less than 9.
    if (positionenAnzahl() < ErstePosition) {
        if (ObjektOffen)
            SeiteZeigen();
        return;
    }
    // Page number and first position move together, so that ErstePosition stays (AktuelleSeite -
    // 1) * 8 + 1; page 3 starts at position 17.
    ++AktuelleSeite;
    ErstePosition += 8;
    if (auto* l = qobject_cast<platform::ui::Label*>(steuer(QStringLiteral("lblSeite"))))
        l->setCaption(QString::number(AktuelleSeite));
    SeiteZeigen();
}

void ErfassungSLLA::cmdFolgebelegZurück_Click()
{
    // Below 9 the first page is showing and there is none before it.
    if (ErstePosition < 9)
        return;
    // Storing has to happen before ErstePosition changes, because ZeilenSpeichern derives the list
    // index from it and would otherwise write the lines over another page's positions.
    if (ObjektOffen)
        ZeilenSpeichern();
    ErstePosition -= 8;
    --AktuelleSeite;
    if (auto* l = qobject_cast<platform::ui::Label*>(steuer(QStringLiteral("lblSeite"))))
        l->setCaption(QString::number(AktuelleSeite));
    SeiteZeigen();
}

int ErfassungSLLA::FaktorTyp() const
{
    for (int t = 0; t < 4; ++t)
        if (auto* o = qobject_cast<platform::ui::OptionButton*>(steuer(QStringLiteral("optTypFaktor"), t));
            o && o->Value())
            return t;
    // With no option selected, the factor counts as a plain number of pieces.
    return 0;
}

void ErfassungSLLA::FaktorTypWählen(int typ)
{
    if (auto* o = qobject_cast<platform::ui::OptionButton*>(steuer(QStringLiteral("optTypFaktor"), typ)))
        o->setValue(true);
    // The layout is applied by a direct call, so it does not depend on setValue raising a click.
    // Should it run twice, the result is the same. It empties the selection boxes, so callers fill
    // them afterwards.
    optTypFaktor_Click(typ);
}

// Fits the pop-up to the type: 0 shows no box, 1 one box for kilometres, 2 two boxes of four
// characters for the times, and 3 one box of up to 20 characters. Both boxes are emptied first so
// that an entry for the former type is not taken over into the new one.
void ErfassungSLLA::optTypFaktor_Click(int typ)
{
    TextBox* e0 = feld(QStringLiteral("txtFaktorAuswahl"), 0);
    TextBox* e1 = feld(QStringLiteral("txtFaktorAuswahl"), 1);
    auto* l0 = qobject_cast<platform::ui::Label*>(steuer(QStringLiteral("lblFaktorAuswahl"), 0));
    auto* l1 = qobject_cast<platform::ui::Label*>(steuer(QStringLiteral("lblFaktorAuswahl"), 1));
    e0->setText(QString());
    e1->setText(QString());
    e0->setVisible(typ != 0);
    l0->setVisible(typ != 0);
    e1->setVisible(typ == 2);
    l1->setVisible(typ == 2);
    e0->setMaxLength(typ == 1 ? 6 : typ == 2 ? 4 : 20);
    e1->setMaxLength(4);
    l0->setCaption(typ == 1 ? QStringLiteral("KM") : typ == 2 ? QStringLiteral("Uhr") : QString());
    l1->setCaption(QStringLiteral("Uhr"));
}

void ErfassungSLLA::cmdFaktor_Click(int zeile)
{
    // Remembered for cmdFaktorÜbernehmen_Click, which has no line of its own and writes its result
    // into this one.
    FaktorZeile = zeile;
    QWidget* rahmen = steuer(QStringLiteral("frmFaktor"));
    QWidget* knopf = steuer(QStringLiteral("cmdFaktor"), zeile);
    // Centres the frame on the top edge of the line's button without letting it rise above the
    // form: for a button at 330 and a frame 200 high, its top is 230.
    rahmen->move(rahmen->x(), std::max(0, knopf->y() - rahmen->height() / 2));
    RahmenUmschalten(rahmen);
    // RahmenUmschalten also closes a frame that is open, so a second click on the button ends
    // here.
    if (!rahmen->isVisible())
        return;
    const QString faktor = text(QStringLiteral("txtFaktor"), zeile);
    if (faktor.isEmpty())
        return;
    Bereit = false;
    const int typ = text(QStringLiteral("txtTypFaktor"), zeile).toInt();
    // An unreadable or unknown type falls back to 0. The type is chosen before the boxes are
    // filled because choosing it empties them.
    FaktorTypWählen(typ >= 0 && typ <= 3 ? typ : 0);
    TextBox* e0 = feld(QStringLiteral("txtFaktorAuswahl"), 0);
    if (typ == 1) {
        e0->setText(faktor.section(QStringLiteral("KM"), 0, 0).trimmed());
    } else if (typ == 2) {
        e0->setText(faktor.section(QStringLiteral(" bis "), 0, 0).trimmed());
        setzen(QStringLiteral("txtFaktorAuswahl"), 1, faktor.section(QStringLiteral(" bis "), 1).trimmed());
    } else if (typ == 3) {
        e0->setText(faktor);
    }
    e0->setSelStart(0);
    e0->setSelLength(int(e0->Text().size()));
    TextBox* anzahl = feld(QStringLiteral("txtAnzahlFaktor"));
    anzahl->setText(text(QStringLiteral("txtAnzFaktor"), zeile));
    if (anzahl->isEnabled()) {
        anzahl->setFocus();
        anzahl->setSelStart(0);
        anzahl->setSelLength(int(anzahl->Text().size()));
    }
    Bereit = true;
}

// Writes the pop-up's choice into the boxes of line FaktorZeile but not into the list. The focus
// then goes to the amount box, whose Return and LostFocus handlers store the line. Without a count
// the pop-up stays open.
void ErfassungSLLA::cmdFaktorÜbernehmen_Click()
{
    const QString anzahl = text(QStringLiteral("txtAnzahlFaktor"));
    if (anzahl.isEmpty()) {
        framework::dialog::Meldung(QStringLiteral("Es muss eine Anzahl angegeben werden"));
        return;
    }
    const int typ = FaktorTyp();
    const QString e0 = text(QStringLiteral("txtFaktorAuswahl"), 0);
    const QString e1 = text(QStringLiteral("txtFaktorAuswahl"), 1);
    // The " KM" and " bis " put in here are what PositionSchreiben and cmdFaktor_Click use to take
    // the text apart, so the wording has to match in all three.
    const QString faktor = typ == 0 ? QStringLiteral("Stück")
        : typ == 1                  ? e0 + QStringLiteral(" KM")
        : typ == 2                  ? e0 + QStringLiteral(" bis ") + e1
                                    : e0;
    setzen(QStringLiteral("txtFaktor"), FaktorZeile, faktor);
    setzen(QStringLiteral("txtTypFaktor"), FaktorZeile, QString::number(typ));
    // Pads to the three digits in which counts are stored: "12" becomes "012".
    setzen(QStringLiteral("txtAnzFaktor"), FaktorZeile, (QStringLiteral("000") + anzahl).right(3));
    RahmenUmschalten(steuer(QStringLiteral("frmFaktor")));
    TextBox* betrag = feld(QStringLiteral("txtEinzelBetrag"), FaktorZeile);
    betrag->setFocus();
    betrag->setSelStart(0);
    betrag->setSelLength(int(betrag->Text().size()));
}

void ErfassungSLLA::cmdFaktorVerwerfen_Click()
{
    // Closes the pop-up without writing to the line, which keeps its former count and factor.
    RahmenSchließen();
}

void ErfassungSLLA::PositionsNummerÖffnen(int zeile)
{
    // The voucher is disabled while the number builder is open, and nothing here enables it again.
    // The builder is told its line before it is shown.
    setEnabled(false);
    frmPositionsNummern* b = frmPositionsNummern::neu(this);
    b->lTextbox = zeile;
    b->Show();
}

} // namespace otherprovbilling
