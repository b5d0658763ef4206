// SPDX-License-Identifier: GPL-3.0-or-later
// Setting up and filling the message list on the test dialog over the server stand-in.
#include "ui_listen_form.h"

#include "framework/base/konvertierung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/messagelist/nachrichten_liste.h"
#include "framework/messagelist/nachrichten_zellen.h"
#include "listen_fixture.h"
#include "listen_form.h"
#include "platform/automation/oa_date.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/grid.h"
#include "platform/ui/uebersetzung.h"

#include <QDateTime>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <array>
#include <map>

namespace listentest
{
namespace
{

namespace N = framework::messagelist::kalVORITesDialogNachrichten;
namespace V = framework::dialog::kalVORITesVorgabe;

// Builds one segment as an array counted from 0. The callers give the segment's name twice, at
// index 0 and 1, and its data fields follow from index 2.
inline Variant seg(std::initializer_list<Variant> e)
{
    return Variant(SafeArray::of(e));
}

// Fixture with the list dialog shown as main form over the server session of the base class. Its
// tests store messages with nachricht(), fill the grid with their numbers and compare cells,
// records and the reports collected in `meldungen`.
class Liste : public ListenTest
{
protected:
    void SetUp() override
    {
        // The base class comes first because the form and the storing of messages rely on the
        // session it sets up.
        ListenTest::SetUp();
        form = new ListenForm();
        V::HauptFormSetzen(form);
        form->show();
    }
    void TearDown() override
    {
        // Undoes the set-up in reverse: the control state is reset while the form still exists,
        // then the form goes, and the base class ends last.
        V::SteuerungZurücksetzen();
        delete form;
        ListenTest::TearDown();
    }
    /// A stored §301 message of the variant with an FKT segment naming the two IKs.
    qint32 nachricht(qint32 variante,
        const QString& status,
        const QString& herkunft,
        const QString& empfänger,
        qint32 vorsystem = 0,
        bool test = false,
        const QString& lfd = QStringLiteral("01"))
    {
        const ObjectRef o = D::ServerObjektErzeugen(QStringLiteral("Nachricht"));
        Args a;
        // Passed by reference with 0 for a new message; the server writes the number it assigns
        // into this argument. It has to stay the first named one, since the return value is read
        // from the front of the list.
        a.name(QStringLiteral("Nummer"), Variant(0), true);
        a.name(QStringLiteral("NachrichtenTypVariante"), Variant(variante));
        a.name(QStringLiteral("NachrichtStatus"), Variant(status));
        a.name(QStringLiteral("Herkunft"), Variant(herkunft));
        a.name(QStringLiteral("Empfänger"), Variant(empfänger));
        a.name(QStringLiteral("Vorsystem"), Variant(vorsystem));
        a.name(QStringLiteral("TestNachricht"), Variant(test));
        // The message date has no time of day and the read-in stamp has one, so the two date
        // columns show different text forms.
        a.name(QStringLiteral("NachrichtDatum"),
            Variant::date(platform::automation::toOADate(QDateTime(QDate(2026, 3, 4), QTime(0, 0)))));
        a.name(QStringLiteral("Eingelesen"),
            Variant::date(platform::automation::toOADate(QDateTime(QDate(2026, 3, 5), QTime(10, 0)))));
        // The segments count from index 1, and index 0 is Null. In the FKT segment `lfd` is the
        // sequence number shown in the list, followed by the two IKs 260100013 and 101000015.
        a.name(QStringLiteral("Segmente"),
            Variant(SafeArray::of({Variant::null(),
                seg({Variant("FKT"),
                    Variant("FKT"),
                    Variant("10"),
                    Variant(lfd),
                    Variant("260100013"),
                    Variant("101000015")}),
                seg({Variant("NAD"), Variant("NAD"), Variant("Muster"), Variant("Erika")})})));
        platform::automation::invoke(o, QStringLiteral("NachrichtSchreiben"), InvokeKind::Method, a);
        return platform::automation::toLong(a.named.front().value);
    }

    // Becomes null by itself if the form is destroyed early, so the delete in TearDown cannot hit
    // a dead object.
    QPointer<ListenForm> form;
};

TEST_F(Liste, KopfNachNutzerbereichUndMandantenspalte)
{
    auto* g = form->ui->grdNachrichten;
    struct Fall
    {
        const char* bereich;
        bool mandant;
        int spalten;
        const char* partner;
        int info;
    };
    // The client column is put in at index 5, so the columns from there on move one to the right:
    // Info goes from 7 to 8, and the count from 13 to 14. The user area decides the partner's
    // heading: a payer sees hospitals, a hospital sees payers.
    for (const Fall& f : {Fall {"KK", false, 13, "Krankenhaus", 7}, Fall {"KH", true, 14, "Kostenträger", 8}}) {
        nutzerBereich(QString::fromUtf8(f.bereich));
        N::ListenKopfSetzen(g, Variant(5), f.mandant);
        EXPECT_EQ(g->Cols(), f.spalten);
        // The header row and one empty row below it.
        EXPECT_EQ(g->Rows(), 2);
        EXPECT_EQ(g->TextMatrix(0, 1), QString::fromUtf8(f.partner));
        EXPECT_EQ(g->TextMatrix(0, f.info), QStringLiteral("Info"));
        EXPECT_EQ(g->ColAlignment(7), 0);
    }
    // Reads the header left by the last case, the hospital with a client column.
    EXPECT_EQ(g->TextMatrix(0, 5), QStringLiteral("Mandant"));
    EXPECT_EQ(g->TextMatrix(0, 13), QStringLiteral("Nach"));
}

TEST_F(Liste, EinrichtenLeertDieZeileUndSetztDieZelleAufDieLetzteSpalte)
{
    auto* g = form->ui->grdNachrichten;
    g->setRows(2);
    g->setCols(13);
    // Old texts in the row, so that an empty cell afterwards proves the clearing and not just a
    // new grid.
    for (int c = 1; c <= 12; ++c)
        g->setTextMatrix(1, c, QStringLiteral("alt%1").arg(c));
    g->setRow(1);
    g->setCol(3);
    // Without a list the header is not set, so the set-up alone empties the row.
    N::NachrichtenListeEinrichten(g, 0);
    for (int c = 1; c <= 12; ++c)
        EXPECT_EQ(g->TextMatrix(1, c), QString()) << c;
    EXPECT_EQ(g->Row(), 1);
    // The set-up walks the current cell along the columns and leaves it on the last one, index 12,
    // while the row stays as it was.
    EXPECT_EQ(g->Col(), 12);
    EXPECT_EQ(g->ColWidth(0), 350);
    EXPECT_EQ(g->ColWidth(11), 400);
}

TEST_F(Liste, OhneAenderungsrechtVerschwindenDieAktionen)
{
    // The right is taken away before the set-up, because the set-up is what reads it and hides the
    // actions.
    sitzung->setzen(QStringLiteral("BerechtigungNachrichtÄndern"), Variant(false));
    N::NachrichtenListeEinrichten(form->ui->grdNachrichten, 1);
    EXPECT_FALSE(form->ui->mnuObjektÄndern->isVisible());
    EXPECT_FALSE(form->ui->mnuObjektLöschen->isVisible());
    // Toolbar buttons count from 1. The first one changes data and goes; the second one stays
    // usable without the right.
    EXPECT_FALSE(form->ui->ToolObjekt->Buttons(1)->Visible());
    EXPECT_TRUE(form->ui->ToolObjekt->Buttons(2)->Visible());
    EXPECT_EQ(platform::ui::BackColor(form->ui->txtStatus), 0xC0FFC0);

    // A toolbar of a few buttons loses those it has, and the list is set up all the same.
    auto* leiste = form->ui->ToolObjekt;
    // Removing from the end keeps the numbers of the remaining buttons 1 to 3 as they were.
    while (leiste->ButtonCount() > 3)
        leiste->RemoveButton(leiste->ButtonCount());
    // Button and menu entry are shown again so that the second set-up has to hide them itself.
    leiste->Buttons(3)->setVisible(true);
    form->ui->mnuObjektLöschen->setVisible(true);
    N::NachrichtenListeEinrichten(form->ui->grdNachrichten, 1);
    EXPECT_FALSE(leiste->Buttons(3)->Visible());
    EXPECT_FALSE(form->ui->mnuObjektLöschen->isVisible());
    // The 13 columns show that the set-up ran through to the grid although it found fewer buttons
    // than before.
    EXPECT_EQ(form->ui->grdNachrichten->Cols(), 13);
}

TEST_F(Liste, FuellenMitSchluesselspaltenUndZeilenspeicher)
{
    // The three messages vary the values the columns depend on: a test message from the hospital,
    // a bill in the other direction with sequence number 02, and a plain message with status M.
    const qint32 a = nachricht(1, QStringLiteral("C"), QStringLiteral("KH"), QStringLiteral("KK"), 0, true);
    const qint32 b
        = nachricht(7, QStringLiteral("E"), QStringLiteral("KK"), QStringLiteral("KH"), 0, false, QStringLiteral("02"));
    const qint32 c = nachricht(1, QStringLiteral("M"), QStringLiteral("KH"), QStringLiteral("KK"));
    form->listeZeigen(liste({Variant(a), Variant(b), Variant(c)}));
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(QLatin1Char('|')).toStdString();
    auto* g = form->ui->grdNachrichten;
    ASSERT_EQ(g->Rows(), 4);
    EXPECT_EQ(g->TextMatrix(1, 0), QStringLiteral("1"));
    // The cut falls inside the name: nine digits of the IK, two characters of separator and 14 of
    // the name make 25.
    EXPECT_EQ(g->TextMatrix(1, 1), QStringLiteral("101000015; Musterkasse No")); // the first 25 characters
    EXPECT_EQ(g->TextMatrix(1, 4), QStringLiteral("AUFN; Aufnahme"));
    EXPECT_EQ(g->TextMatrix(1, 5), QStringLiteral("01"));
    EXPECT_EQ(g->TextMatrix(1, 6), QStringLiteral("10"));
    // Only the test message has the X; the two rows below have an empty cell here.
    EXPECT_EQ(g->TextMatrix(1, 10), QStringLiteral("X"));
    EXPECT_EQ(g->TextMatrix(1, 11), QStringLiteral("KH"));
    EXPECT_EQ(g->TextMatrix(2, 4), QStringLiteral("RECH; Rechnung"));
    EXPECT_EQ(g->TextMatrix(2, 5), QStringLiteral("02"));
    EXPECT_EQ(g->TextMatrix(2, 10), QString());
    EXPECT_EQ(g->TextMatrix(3, 10), QString());
    // The shared stores are kept per list, and index 0 is this one. The numbers count from 1, so
    // index r belongs to grid row r.
    EXPECT_EQ(N::ListenNummern.asArray().at(0), liste({Variant(a), Variant(b), Variant(c)}));
    EXPECT_EQ(N::ListenBerechtigungen.asArray().at(0), liste({Variant(true), Variant(true), Variant(true)}));
    const SafeArray& sätze = form->datensätze.asArray().at(0).asArray();
    ASSERT_EQ(sätze.upperBound(), 3);
    // Index 14 of a record is the status, 15 the arrow and 16 the colour. The arrow points right
    // from hospital to payer and left the other way. 65280 is 0x00FF00 and 255 is 0x0000FF.
    EXPECT_EQ(sätze.at(1).asArray().at(14), Variant(QStringLiteral("C")));
    EXPECT_EQ(sätze.at(1).asArray().at(15), Variant(QStringLiteral("--->")));
    EXPECT_EQ(sätze.at(1).asArray().at(16), Variant(65280));
    EXPECT_EQ(sätze.at(2).asArray().at(15), Variant(QStringLiteral("<---")));
    EXPECT_EQ(sätze.at(2).asArray().at(16), Variant(255));
}

TEST_F(Liste, DatensatzTraegtJedenWertDerZeileAnSeinerStelle)
{
    // Two rows that differ in kind, status, direction, test flag and sequence number: each
    // record holds its own row's values, each at its place, as the row's cells show them.
    const qint32 a = nachricht(1, QStringLiteral("C"), QStringLiteral("KH"), QStringLiteral("KK"), 0, true);
    const qint32 b
        = nachricht(7, QStringLiteral("E"), QStringLiteral("KK"), QStringLiteral("KH"), 0, false, QStringLiteral("02"));
    form->listeZeigen(liste({Variant(a), Variant(b)}));
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(QLatin1Char('|')).toStdString();
    auto* g = form->ui->grdNachrichten;
    ASSERT_EQ(g->Rows(), 3);
    const SafeArray& sätze = form->datensätze.asArray().at(0).asArray();
    ASSERT_EQ(sätze.upperBound(), 2);
    struct Zeile
    {
        qint32 nummer;
        const char* variante;
        const char* status;
        const char* herkunft;
        const char* empfänger;
        const char* pfeil;
        qint32 farbe;
    };
    // The values expected where the grid shows a different text or none. The other places are
    // compared with the row's cells.
    const Zeile zeilen[] = {{a, "AUFN", "C", "KH", "KK", "--->", 65280}, {b, "RECH", "E", "KK", "KH", "<---", 255}};
    for (int r = 1; r <= 2; ++r) {
        const Zeile& z = zeilen[r - 1];
        const SafeArray& satz = sätze.at(r).asArray();
        ASSERT_EQ(satz.lowerBound(1), 0) << r;
        // A plain record has 21 places, 0 to 20. A shifted or added value would move the ones
        // behind it, and other code reads them by index.
        ASSERT_EQ(satz.upperBound(), 20) << r;
        EXPECT_EQ(satz.at(0), Variant(r)) << r;
        // The record keeps the partner's full text while the cell holds its first 25 characters,
        // so the cell is only the beginning. An empty cell would fit any text, hence the check
        // that follows.
        EXPECT_TRUE(satz.at(1).asString().startsWith(g->TextMatrix(r, 1))) << r;
        EXPECT_FALSE(satz.at(1).asString().isEmpty()) << r;
        // The cells that show the record's texts as they are.
        for (const auto& [stelle, spalte] :
            std::initializer_list<std::pair<int, int>> {{2, 2}, {3, 3}, {5, 5}, {6, 6}, {8, 8}, {9, 9}, {10, 10}})
            EXPECT_EQ(satz.at(stelle), Variant(g->TextMatrix(r, spalte))) << r << " " << stelle;
        // The record has the short code alone; the cell shows it with its name, as in "AUFN;
        // Aufnahme".
        EXPECT_EQ(satz.at(4), Variant(QString::fromUtf8(z.variante))) << r;
        EXPECT_EQ(satz.at(11), Variant(QString::fromUtf8(z.herkunft))) << r;
        EXPECT_EQ(satz.at(12), Variant(QString::fromUtf8(z.empfänger))) << r;
        EXPECT_EQ(satz.at(13), Variant(QString())) << r;
        EXPECT_EQ(satz.at(14), Variant(QString::fromUtf8(z.status))) << r;
        EXPECT_EQ(satz.at(15), Variant(QString::fromUtf8(z.pfeil))) << r;
        EXPECT_EQ(satz.at(16), Variant(z.farbe)) << r;
        // Index 17 is the message's number in the store, unlike index 0, which is the row's place
        // in the list.
        EXPECT_EQ(satz.at(17), Variant(z.nummer)) << r;
        EXPECT_TRUE(satz.at(18).isNumeric()) << r;
        // The processing data gathered during the filling equal those of a single read for the
        // same message.
        EXPECT_EQ(satz.at(19), N::BearbeitungsDaten(z.nummer)) << r;
        EXPECT_EQ(satz.at(20), Variant(QString())) << r;
    }
    // Fixed values for two places that were compared with the grid only, where record and cell
    // could be wrong together.
    EXPECT_EQ(sätze.at(1).asArray().at(10), Variant(QStringLiteral("X")));
    EXPECT_EQ(sätze.at(2).asArray().at(5), Variant(QStringLiteral("02")));
}

} // namespace
} // namespace listentest

namespace listentest
{
namespace
{

// Adds upstream systems, bindings and deletions to the fixture, for tests in which neighbouring
// rows influence each other or the server answers with fewer messages than asked for.
class ListeZeilen : public Liste
{
protected:
    qint32 vorsystem(const char* kennung)
    {
        return anlegen(QStringLiteral("Vorsystem"), {{"Kennung", Variant(QString::fromUtf8(kennung))}});
    }
    /// Binds message `gebunden` into message `nummer`.
    void binden(qint32 nummer, qint32 gebunden)
    {
        Args a;
        // The number is given by value because the message exists already. The bound numbers count
        // from index 1, with Null in front.
        a.name(QStringLiteral("Nummer"), Variant(nummer))
            .name(QStringLiteral("Bindungen"), Variant(SafeArray::of({Variant::null(), Variant(gebunden)})));
        platform::automation::invoke(D::ServerObjektErzeugen(QStringLiteral("Nachricht")),
            QStringLiteral("NachrichtSchreiben"),
            InvokeKind::Method,
            a);
    }
    void löschen(qint32 nummer)
    {
        const ObjectRef o = D::ServerObjektErzeugen(QStringLiteral("Nachricht"));
        // Only the server's copy goes; the test still holds the number and can ask the list for
        // it.
        platform::automation::callMethod(o, QStringLiteral("Delete"), {Variant(nummer)});
    }
};

TEST_F(ListeZeilen, GleicheUndWechselndeStempelZeigtJedeZeileMitIhremDatum)
{
    // Stamps shared by neighbouring rows and changing back and forth: each row shows its own.
    const auto stempel = [](int tag, int stunde) {
        return platform::automation::toOADate(QDateTime(QDate(2026, 3, tag), QTime(stunde, 0)));
    };
    // Each pair is the read-in stamp, then the message date. Rows 1 and 2 are equal, row 3 changes
    // only the first value, row 4 returns to the earlier read-in stamp with a new date, and row 5
    // changes back again. A text carried over from the row above would show in at least one of
    // them.
    const std::array<std::pair<double, double>, 5> stempelJeZeile {{{stempel(5, 10), stempel(4, 0)},
        {stempel(5, 10), stempel(4, 0)},
        {stempel(6, 11), stempel(4, 0)},
        {stempel(5, 10), stempel(7, 0)},
        {stempel(6, 11), stempel(7, 0)}}};
    const ObjectRef o = D::ServerObjektErzeugen(QStringLiteral("Nachricht"));
    std::vector<Variant> nummern;
    for (const auto& [eingelesen, datum] : stempelJeZeile) {
        Args a;
        // The number has to be first among the named arguments, as it is read from the front after
        // the call.
        a.name(QStringLiteral("Nummer"), Variant(0), true);
        a.name(QStringLiteral("NachrichtenTypVariante"), Variant(1));
        a.name(QStringLiteral("NachrichtStatus"), Variant(QStringLiteral("C")));
        a.name(QStringLiteral("Herkunft"), Variant(QStringLiteral("KH")));
        a.name(QStringLiteral("Empfänger"), Variant(QStringLiteral("KK")));
        a.name(QStringLiteral("NachrichtDatum"), Variant::date(datum));
        a.name(QStringLiteral("Eingelesen"), Variant::date(eingelesen));
        platform::automation::invoke(o, QStringLiteral("NachrichtSchreiben"), InvokeKind::Method, a);
        nummern.push_back(a.named.front().value);
    }
    N::ListenFüllung f;
    N::NachrichtenListeEinrichten(form->ui->grdNachrichten, 1);
    // The filling also returns the records, so the same stamps can be checked in the grid and in
    // the returned data.
    const Variant sätze
        = N::NachrichtenListeFüllen(form->ui->grdNachrichten, Variant(SafeArray::of(nummern, 1)), false, 0, f);
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(QLatin1Char('|')).toStdString();
    auto* g = form->ui->grdNachrichten;
    ASSERT_EQ(g->Rows(), int(stempelJeZeile.size()) + 1);
    for (int r = 1; r <= int(stempelJeZeile.size()); ++r) {
        const auto& [eingelesen, datum] = stempelJeZeile[size_t(r - 1)];
        // The expected texts come from the conversion the programs use, so the test does not
        // depend on one date format.
        const QString eingelesenText = framework::base::kalVORITesKonvertierung::TextWandeln(Variant::date(eingelesen));
        const QString datumText = framework::base::kalVORITesKonvertierung::TextWandeln(Variant::date(datum));
        EXPECT_EQ(g->TextMatrix(r, 3), eingelesenText) << r;
        EXPECT_EQ(g->TextMatrix(r, 8), datumText) << r;
        EXPECT_EQ(sätze.asArray().at(r).asArray().at(3).asString(), eingelesenText) << r;
        EXPECT_EQ(sätze.asArray().at(r).asArray().at(8).asString(), datumText) << r;
    }
    // Without a visible difference between the stamps, the comparisons above would also pass for
    // mixed-up rows.
    EXPECT_NE(g->TextMatrix(2, 3), g->TextMatrix(3, 3));
}

TEST_F(ListeZeilen, JedeZeileTraegtNurIhreWerte)
{
    // Two rows that differ in every field: the second shows nothing of the first.
    const qint32 a = nachricht(1, QStringLiteral("C"), QStringLiteral("KH"), QStringLiteral("KK"), 0, true);
    const ObjectRef o = D::ServerObjektErzeugen(QStringLiteral("Nachricht"));
    Args leer;
    // This message is stored without segments and dates and with an empty status, so the second
    // row has nothing of its own for those columns.
    leer.name(QStringLiteral("Nummer"), Variant(0), true);
    leer.name(QStringLiteral("NachrichtenTypVariante"), Variant(18));
    leer.name(QStringLiteral("NachrichtStatus"), Variant(QString()));
    leer.name(QStringLiteral("Herkunft"), Variant(QStringLiteral("KK")));
    leer.name(QStringLiteral("Empfänger"), Variant(QStringLiteral("KH")));
    platform::automation::invoke(o, QStringLiteral("NachrichtSchreiben"), InvokeKind::Method, leer);
    const qint32 b = platform::automation::toLong(leer.named.front().value);
    Variant info;
    Variant fehler;
    N::ListenFüllung f;
    // Both outputs are optional pointers; the filling writes to the variables behind them, which
    // have to live until it returns.
    f.bearbeitungsInfo = &info;
    f.fehlerTexte = &fehler;
    N::NachrichtenListeEinrichten(form->ui->grdNachrichten, 1);
    N::NachrichtenListeFüllen(form->ui->grdNachrichten, liste({Variant(a), Variant(b)}), false, 0, f);
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(QLatin1Char('|')).toStdString();
    auto* g = form->ui->grdNachrichten;
    ASSERT_EQ(g->Rows(), 3);
    EXPECT_FALSE(g->TextMatrix(1, 3).isEmpty());
    EXPECT_FALSE(g->TextMatrix(1, 8).isEmpty());
    // Partner, read-in stamp, sequence number, the code beside it, message date and test mark: the
    // first row fills them, so a leftover would appear here.
    for (int c : {1, 3, 5, 6, 8, 10})
        EXPECT_EQ(g->TextMatrix(2, c), QString()) << c;
    EXPECT_EQ(g->TextMatrix(2, 4), QStringLiteral("FEHL; Fehler"));
    // Both lists get one entry per row, even for a row without a note or an error, so their index
    // matches the grid row.
    EXPECT_EQ(info.asArray().upperBound(), 2);
    EXPECT_EQ(fehler.asArray().upperBound(), 2);
}

TEST_F(ListeZeilen, MandantenspalteEntfaelltAbDerErstenAbrechnungOhneMandant)
{
    // A hospital message shows its client; a §302 billing row without a client moves itself
    // and every later row of the filling back to the layout without the client column.
    const qint32 a = nachricht(1, QStringLiteral("C"), QStringLiteral("KH"), QStringLiteral("KK"), 0, false, "07");
    const qint32 b = nachricht(19, QStringLiteral("C"), QStringLiteral("KH"), QStringLiteral("KK"), 0, false, "08");
    const qint32 c = nachricht(1, QStringLiteral("C"), QStringLiteral("KH"), QStringLiteral("KK"), 0, false, "09");
    auto* g = form->ui->grdNachrichten;
    N::NachrichtenListeEinrichten(g, 1);
    Variant speicher;
    N::ListenFüllung f;
    f.listenSpeicher = &speicher;
    // Asks for the client column; the filling itself gives it up when it meets the billing row.
    f.mandantenSpalte = true;
    N::NachrichtenListeFüllen(g, liste({Variant(a), Variant(b), Variant(c)}), false, 0, f);
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(g->Rows(), 4);
    // The header was set before the billing row was met and keeps its client column.
    EXPECT_EQ(g->TextMatrix(0, 5), QStringLiteral("Mandant"));
    EXPECT_TRUE(g->TextMatrix(1, 5).startsWith(QStringLiteral("260100013; "))) << g->TextMatrix(1, 5).toStdString();
    // In the wide layout the sequence number stands at 6, behind the client at 5. In row 3 it is
    // back at 5, and the code 10 follows at 6.
    EXPECT_EQ(g->TextMatrix(1, 6), QStringLiteral("07"));
    EXPECT_TRUE(g->TextMatrix(2, 4).startsWith(QStringLiteral("SLLA")));
    EXPECT_EQ(g->TextMatrix(3, 5), QStringLiteral("09")) << "later rows keep the layout without the client";
    EXPECT_EQ(g->TextMatrix(3, 6), QStringLiteral("10"));
}

TEST_F(ListeZeilen, VersanddatumImDatumsformatDerListe)
{
    // A sent partner file: the message's status text names its transfer date as the list's date
    // columns show dates (German, as the programs start), not in the invariant (US) form.
    platform::ui::deutscheOberflaecheLaden();
    const ObjectRef d = D::ServerObjektErzeugen(QStringLiteral("DateiKomPartner"));
    Args a;
    // An outgoing file with a transfer start. Its number goes in as 0 by reference and comes back
    // filled with the one the server assigned.
    a.name(QStringLiteral("Nummer"), Variant(0), true)
        .name(QStringLiteral("Richtung"), Variant(QStringLiteral("S")))
        .name(QStringLiteral("Name"), Variant(QStringLiteral("TKH00999")))
        .name(QStringLiteral("StatusVerarbeitung"), Variant(QStringLiteral("O")))
        .name(QStringLiteral("EigentümerIK"), Variant(QStringLiteral("260100013")))
        .name(QStringLiteral("ÜbertragungBeginn"),
            Variant::date(platform::automation::toOADate(QDateTime(QDate(2026, 2, 1), QTime(10, 30)))));
    platform::automation::invoke(d, QStringLiteral("DateiKommunikationsPartnerSchreiben"), InvokeKind::Method, a);
    const qint32 datei = platform::automation::toLong(a.named.front().value);
    ASSERT_GT(datei, 0);
    // The row as VersandText takes it: the third element is the list of file numbers in which the
    // transfer date is looked up.
    const Variant zeile = liste({Variant(1), liste({Variant(1)}), liste({Variant(datei)})});
    EXPECT_EQ(N::VersandText(zeile, QStringLiteral("S")), QStringLiteral("versendet am 01.02.2026 10:30:00"));
}

TEST_F(ListeZeilen, NichtVersendetBisDieDateiVersendetIst)
{
    // An outgoing partner file not sent yet; once sent, the next filling shows its date.
    const ObjectRef d = D::ServerObjektErzeugen(QStringLiteral("DateiKomPartner"));
    Args a;
    // No transfer start is given and the status is A, so the server has no date to show yet.
    a.name(QStringLiteral("Nummer"), Variant(0), true)
        .name(QStringLiteral("Richtung"), Variant(QStringLiteral("S")))
        .name(QStringLiteral("Name"), Variant(QStringLiteral("TKH00997")))
        .name(QStringLiteral("StatusVerarbeitung"), Variant(QStringLiteral("A")))
        .name(QStringLiteral("EigentümerIK"), Variant(QStringLiteral("260100013")));
    platform::automation::invoke(d, QStringLiteral("DateiKommunikationsPartnerSchreiben"), InvokeKind::Method, a);
    const qint32 datei = platform::automation::toLong(a.named.front().value);
    ASSERT_GT(datei, 0);
    const Variant zeile = liste({Variant(1), liste({Variant(1)}), liste({Variant(datei)})});
    EXPECT_EQ(N::VersandText(zeile, QStringLiteral("S")), QStringLiteral("nicht versendet"));
    EXPECT_EQ(N::VersandText(zeile, QStringLiteral("C")), QString()) << "only a cut-off message has one";

    // Changes the fields in place: from index 1 on, name and value take turns. The message row
    // handed to VersandText stays the same throughout.
    platform::automation::callMethod(d,
        QStringLiteral("FelderUpdaten"),
        {Variant(datei),
            Variant(SafeArray::of({Variant::missing(),
                Variant(QStringLiteral("StatusVerarbeitung")),
                Variant(QStringLiteral("O")),
                Variant(QStringLiteral("ÜbertragungBeginn")),
                Variant::date(platform::automation::toOADate(QDateTime(QDate(2026, 2, 3), QTime(0, 0))))}))});
    Variant speicher;
    N::ListenFüllung f;
    f.listenSpeicher = &speicher;
    // An empty list is enough: the filling is run for the fresh look at the files, not for rows.
    // The new date is expected only after it.
    N::NachrichtenListeFüllen(form->ui->grdNachrichten, liste({}), false, 0, f);
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(QLatin1Char('|')).toStdString();
    // The transfer began at midnight, so the text ends with the date.
    EXPECT_EQ(N::VersandText(zeile, QStringLiteral("S")), QStringLiteral("versendet am 03.02.2026"));
}

TEST_F(ListeZeilen, VersanddatumTagMonatJahrInJederSprachumgebung)
{
    // Under LANG=C (the C locale) and an English one alike: day.month.year, a date without a
    // time of day without one.
    const QLocale vorher;
    // The default locale is switched to two whose own date forms differ from day.month.year, so a
    // text that follows the locale would fail.
    for (const QLocale& sprache : {QLocale::c(), QLocale(QLocale::English, QLocale::UnitedStates)}) {
        QLocale::setDefault(sprache);
        // One time with single-digit parts, which have to be filled to two digits, and one at
        // midnight, which has to vanish from the text.
        for (const auto& [zeit, erwartet] :
            {std::pair {QDateTime(QDate(2026, 12, 28), QTime(9, 5, 7)), "versendet am 28.12.2026 09:05:07"},
                std::pair {QDateTime(QDate(2026, 12, 28), QTime(0, 0)), "versendet am 28.12.2026"}}) {
            // A new file for each case, so an earlier answer for the same number cannot hide a
            // wrong one.
            const ObjectRef d = D::ServerObjektErzeugen(QStringLiteral("DateiKomPartner"));
            Args a;
            a.name(QStringLiteral("Nummer"), Variant(0), true)
                .name(QStringLiteral("Richtung"), Variant(QStringLiteral("S")))
                .name(QStringLiteral("Name"), Variant(QStringLiteral("TKH00998")))
                .name(QStringLiteral("StatusVerarbeitung"), Variant(QStringLiteral("I")))
                .name(QStringLiteral("EigentümerIK"), Variant(QStringLiteral("260100013")))
                .name(QStringLiteral("ÜbertragungBeginn"), Variant::date(platform::automation::toOADate(zeit)));
            platform::automation::invoke(
                d, QStringLiteral("DateiKommunikationsPartnerSchreiben"), InvokeKind::Method, a);
            const qint32 datei = platform::automation::toLong(a.named.front().value);
            ASSERT_GT(datei, 0);
            const Variant zeile = liste({Variant(1), liste({Variant(1)}), liste({Variant(datei)})});
            EXPECT_EQ(N::VersandText(zeile, QStringLiteral("S")), QString::fromUtf8(erwartet))
                << sprache.name().toStdString();
        }
    }
    // The default locale belongs to the whole process; without this line later tests would run
    // under the English one.
    QLocale::setDefault(vorher);
}

TEST_F(ListeZeilen, GeloeschteNachrichtBehaeltIhreZeile)
{
    const qint32 a = nachricht(1, QStringLiteral("C"), QStringLiteral("KH"), QStringLiteral("KK"));
    const qint32 b = nachricht(1, QStringLiteral("C"), QStringLiteral("KH"), QStringLiteral("KK"));
    const qint32 c = nachricht(7, QStringLiteral("C"), QStringLiteral("KH"), QStringLiteral("KK"));
    // The server leaves out what it no longer holds; the list then shows one row per answer.
    löschen(b);
    Variant info;
    N::ListenFüllung f;
    f.bearbeitungsInfo = &info;
    N::NachrichtenListeEinrichten(form->ui->grdNachrichten, 1);
    N::NachrichtenListeFüllen(form->ui->grdNachrichten, liste({Variant(a), Variant(b), Variant(c)}), false, 0, f);
    auto* g = form->ui->grdNachrichten;
    // Three numbers were asked for and two answers came, so there are the header and two rows.
    EXPECT_EQ(g->Rows(), 3);
    // The shared numbers follow the answers, not the request: the third message moves up to index
    // 2, so a row's number still fits what the row shows.
    EXPECT_EQ(N::ListenNummern.asArray().at(0), liste({Variant(a), Variant(c)}));
    // A second filling appends below and keeps the header.
    N::ListenFüllung weiter;
    Variant speicher = form->datensätze;
    // The second filling gets the existing records to go on from. No set-up runs in between, since
    // that would empty the list.
    weiter.listenSpeicher = &speicher;
    N::NachrichtenListeFüllen(g, liste({Variant(a)}), false, 0, weiter);
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(QLatin1Char('|')).toStdString();
}

TEST_F(ListeZeilen, BearbeitungsdatenUndZeilenDerFuellung)
{
    const qint32 a = nachricht(1, QStringLiteral("C"), QStringLiteral("KH"), QStringLiteral("KK"));
    const qint32 b = nachricht(7, QStringLiteral("C"), QStringLiteral("KH"), QStringLiteral("KK"));
    // No message kind has the number 9999; this message ends the second filling below.
    const qint32 ohneVariante = nachricht(9999, QStringLiteral("C"), QStringLiteral("KH"), QStringLiteral("KK"));
    // The field's name is spelled "HnweisText" in the store, so it has to be written this way here
    // and in the reads.
    platform::automation::callMethod(D::ServerObjektErzeugen(QStringLiteral("Nachricht")),
        QStringLiteral("FelderUpdaten"),
        {Variant(b),
            Variant(SafeArray::of(
                {Variant::null(), Variant("BearbeitungsStatus"), Variant(2), Variant("HnweisText"), Variant(7)}))});
    auto* g = form->ui->grdNachrichten;
    N::NachrichtenListeEinrichten(g, 1);
    Variant speicher;
    N::ListenFüllung f;
    f.listenSpeicher = &speicher;
    N::NachrichtenListeFüllen(g, liste({Variant(a), Variant(b)}), false, 0, f);
    ASSERT_EQ(g->Rows(), 3);
    // The processing data of each row's record: [Null, note-text number, processing status].
    const SafeArray& sätze = speicher.asArray().at(0).asArray();
    // The order in the record is note first, then status, the reverse of the update above.
    EXPECT_EQ(sätze.at(2).asArray().at(19), Variant(SafeArray::of({Variant::null(), Variant(7), Variant(2)})));
    // A status that was not set is Null. It must not turn into 0, which is a status of its own.
    EXPECT_EQ(sätze.at(1).asArray().at(19).asArray().at(2), Variant::null());
    // A message without a known variant ends the filling: the grid keeps only the rows filled.
    N::NachrichtenListeFüllen(g, liste({Variant(a), Variant(ohneVariante), Variant(b)}), false, 0, f);
    // Header, the two rows of the first filling and the first message of the second one. The
    // message after the unknown kind is not reached, although it is valid.
    EXPECT_EQ(g->Rows(), 4);
    EXPECT_EQ(g->TextMatrix(3, 4), QStringLiteral("AUFN; Aufnahme"));
}

TEST_F(ListeZeilen, GebundeneNachrichtZeigtSichUnterDerArtIhresPartners)
{
    // An admission with a discharge bound into it is shown under the discharge's kind, with the
    // bound record (the number it is bound to in front); the rows around it keep their own.
    const qint32 vorher = nachricht(7, QStringLiteral("C"), QStringLiteral("KH"), QStringLiteral("KK"));
    const qint32 aufnahme = nachricht(1, QStringLiteral("C"), QStringLiteral("KH"), QStringLiteral("KK"));
    const qint32 entlassung = nachricht(3, QStringLiteral("C"), QStringLiteral("KH"), QStringLiteral("KK"));
    const qint32 danach = nachricht(1, QStringLiteral("C"), QStringLiteral("KH"), QStringLiteral("KK"));
    // The first argument is the message that holds the binding, here the admission; the second is
    // the one bound into it.
    binden(aufnahme, entlassung);
    auto* g = form->ui->grdNachrichten;
    N::NachrichtenListeEinrichten(g, 1);
    Variant speicher;
    N::ListenFüllung f;
    f.listenSpeicher = &speicher;
    // Plain messages stand before and after the pair, so that a kind or record carried over to the
    // next row would be seen.
    N::NachrichtenListeFüllen(
        g, liste({Variant(vorher), Variant(aufnahme), Variant(entlassung), Variant(danach)}), false, 0, f);
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(g->Rows(), 5);
    EXPECT_EQ(g->TextMatrix(1, 4), QStringLiteral("RECH; Rechnung"));
    EXPECT_EQ(g->TextMatrix(2, 4), QStringLiteral("ENTL; Entlassung"));
    // The discharge also has a row of its own and is shown there as usual.
    EXPECT_EQ(g->TextMatrix(3, 4), QStringLiteral("ENTL; Entlassung"));
    EXPECT_EQ(g->TextMatrix(4, 4), QStringLiteral("AUFN; Aufnahme"));
    const SafeArray& sätze = speicher.asArray().at(0).asArray();
    // A bound record has one more place in front, at index -1, so the places 0 to 20 keep their
    // meaning for code that reads them.
    EXPECT_EQ(sätze.at(2).asArray().lowerBound(), -1);
    EXPECT_EQ(sätze.at(2).asArray().at(-1), Variant(aufnahme));
    // The arrow "==>" sets the bound row apart from the "--->" of a plain message in the same
    // direction.
    EXPECT_EQ(sätze.at(2).asArray().at(15), Variant(QStringLiteral("==>")));
    EXPECT_EQ(sätze.at(1).asArray().lowerBound(), 0);
    EXPECT_EQ(sätze.at(4).asArray().lowerBound(), 0);
    EXPECT_EQ(sätze.at(4).asArray().at(15), Variant(QStringLiteral("--->")));
}

/// The message class noting each call made to it, with its arguments.
class NachrichtMitProtokoll final : public platform::automation::Object
{
public:
    // One call: the member's name in the form of memberKey, so that it can be compared regardless
    // of how the caller wrote it, and a copy of the positional arguments.
    struct Aufruf
    {
        QString member;
        std::vector<Variant> argumente;
    };
    // Takes over the wrapped object and shares the notes. Several wrapped objects write into the
    // same list, so the order of calls across them is kept.
    NachrichtMitProtokoll(ObjectRef innen, std::shared_ptr<std::vector<Aufruf>> protokoll)
        : m_innen(std::move(innen))
        , m_protokoll(std::move(protokoll))
    { }
    QString typeName() const override { return m_innen->typeName(); }
    void invoke(const QString& member, InvokeKind kind, Args& args) override
    {
        // Noted before the call is passed on, so a failing call is in the list too, with the
        // arguments as they were before the server could change them.
        m_protokoll->push_back({platform::automation::memberKey(member), args.positional});
        m_innen->invoke(member, kind, args);
    }

private:
    ObjectRef m_innen;
    std::shared_ptr<std::vector<Aufruf>> m_protokoll;
};

/// Has the session wrap every message object it hands out, so that the calls made to them are
/// noted; the notes come back.
std::shared_ptr<std::vector<NachrichtMitProtokoll::Aufruf>> nachrichtenAufrufeNotieren(Sitzungshülle& sitzung)
{
    auto protokoll = std::make_shared<std::vector<NachrichtMitProtokoll::Aufruf>>();
    // The notes are captured as a shared pointer and so live as long as the session may still hand
    // out objects.
    sitzung.objektHülle = [protokoll](const QString& klasse, ObjectRef o) -> ObjectRef {
        // Objects of other classes pass through unwrapped and leave no notes.
        if (klasse != QLatin1String("Nachricht"))
            return o;
        return std::make_shared<NachrichtMitProtokoll>(std::move(o), protokoll);
    };
    return protokoll;
}

/// The numbers a list text names ("IN (1, 2)").
QSet<qint32> nummernDerListe(const Variant& text)
{
    // A set, because the order in which a query names its rows does not matter to the tests.
    QSet<qint32> n;
    static const QRegularExpression zahl(QStringLiteral("\\d+"));
    for (auto m = zahl.globalMatch(platform::automation::toText(text)); m.hasNext();)
        n.insert(m.next().captured(0).toInt());
    return n;
}

TEST_F(ListeZeilen, BindungenJederZeileAusDenAbfragenDerListe)
{
    // MEDR messages have bindings of their own, admissions and discharges may be bound to another,
    // a bill neither. Each row shows the binding of its own message, and all bindings come from
    // one query per direction that names the rows of its kinds: no row asks for its own.
    const qint32 bewilligung1 = nachricht(33, QStringLiteral("C"), QStringLiteral("KK"), QStringLiteral("KH"));
    const qint32 bewilligung2 = nachricht(33, QStringLiteral("C"), QStringLiteral("KK"), QStringLiteral("KH"));
    const qint32 medr1 = nachricht(961, QStringLiteral("C"), QStringLiteral("KH"), QStringLiteral("KK"));
    const qint32 aufnahme = nachricht(1, QStringLiteral("C"), QStringLiteral("KH"), QStringLiteral("KK"));
    const qint32 medr2 = nachricht(961, QStringLiteral("V"), QStringLiteral("KH"), QStringLiteral("KK"));
    const qint32 rechnung = nachricht(7, QStringLiteral("C"), QStringLiteral("KH"), QStringLiteral("KK"));
    const qint32 medr3 = nachricht(961, QStringLiteral("C"), QStringLiteral("KH"), QStringLiteral("KK"));
    const qint32 entlassung = nachricht(3, QStringLiteral("C"), QStringLiteral("KH"), QStringLiteral("KK"));
    const qint32 aufnahme2 = nachricht(1, QStringLiteral("C"), QStringLiteral("KH"), QStringLiteral("KK"));
    // Each approval holds one MEDR message, and the admission holds the discharge. The third MEDR
    // message and the second admission stay unbound for comparison.
    binden(bewilligung1, medr1);
    binden(bewilligung2, medr2);
    binden(aufnahme, entlassung);
    // Starts after the storing and binding, so the notes hold only the calls of the list.
    const auto protokoll = nachrichtenAufrufeNotieren(*sitzung);
    auto* g = form->ui->grdNachrichten;
    N::NachrichtenListeEinrichten(g, 1);
    Variant speicher;
    N::ListenFüllung f;
    f.listenSpeicher = &speicher;
    // The kinds are mixed so that the rows answered by one query are not neighbours; an answer
    // assigned by position instead of by number would land in a wrong row.
    const std::vector<Variant> zeilen {Variant(medr1),
        Variant(aufnahme),
        Variant(medr2),
        Variant(rechnung),
        Variant(medr3),
        Variant(entlassung),
        Variant(aufnahme2)};
    N::NachrichtenListeFüllen(g, Variant(SafeArray::of(zeilen, 1)), false, 0, f);
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(g->Rows(), 8);
    EXPECT_EQ(N::ListenNummern.asArray().at(0), Variant(SafeArray::of(zeilen, 1)));
    const SafeArray& sätze = speicher.asArray().at(0).asArray();
    // Gives the number in the extra place at index -1, or an empty value for a plain record
    // without that place.
    const auto gebundenAn = [&](int zeile) {
        const SafeArray& satz = sätze.at(zeile).asArray();
        return satz.lowerBound() == -1 ? satz.at(-1) : Variant();
    };
    // The first MEDR message is bound into the first approval, the second, dispatched, shows the
    // second approval's row under its own number; the third is bound into none.
    EXPECT_EQ(gebundenAn(1), Variant(bewilligung1));
    EXPECT_EQ(gebundenAn(3), Variant(medr2));
    EXPECT_EQ(g->TextMatrix(3, 4), g->TextMatrix(1, 4));
    // Row 3 shows the direction of the approval, payer to hospital, though the MEDR message itself
    // went the other way. Row 5, unbound, keeps its own origin.
    EXPECT_EQ(g->TextMatrix(3, 11), QStringLiteral("KK"));
    EXPECT_EQ(g->TextMatrix(3, 12), QStringLiteral("KH"));
    EXPECT_EQ(gebundenAn(5), Variant());
    EXPECT_EQ(g->TextMatrix(5, 11), QStringLiteral("KH"));
    // The admission with the discharge bound into it is shown under the discharge's kind, the
    // other admission under its own.
    EXPECT_EQ(g->TextMatrix(2, 4), QStringLiteral("ENTL; Entlassung"));
    EXPECT_EQ(gebundenAn(2), Variant(aufnahme));
    EXPECT_EQ(g->TextMatrix(6, 4), QStringLiteral("ENTL; Entlassung"));
    EXPECT_EQ(g->TextMatrix(7, 4), QStringLiteral("AUFN; Aufnahme"));
    EXPECT_EQ(gebundenAn(7), Variant());
    EXPECT_EQ(gebundenAn(4), Variant());

    // Per query name one set of numbers for each call, so a query asked twice shows as a second
    // set.
    std::map<QString, std::vector<QSet<qint32>>> abfragen;
    QSet<qint32> nummernGefragt;
    for (const auto& a : *protokoll) {
        if (a.member == platform::automation::memberKey(QStringLiteral("NachrichtenBindungenAnzeigen"))
            || a.member == platform::automation::memberKey(QStringLiteral("NachrichtenGebundenAnAnzeigen")))
            abfragen[a.member].push_back(nummernDerListe(a.argumente.at(1)));
        if (a.member == platform::automation::memberKey(QStringLiteral("NummerGebundeneNachricht")))
            nummernGefragt.insert(platform::automation::toLong(a.argumente.at(0)));
    }
    // A single call that names exactly the three MEDR messages, with no number of another kind.
    EXPECT_EQ(abfragen[platform::automation::memberKey(QStringLiteral("NachrichtenBindungenAnzeigen"))],
        (std::vector<QSet<qint32>> {{medr1, medr2, medr3}}));
    // Admissions and discharges share the other query. The bill is in neither, since its kind has
    // no binding to look up.
    EXPECT_EQ(abfragen[platform::automation::memberKey(QStringLiteral("NachrichtenGebundenAnAnzeigen"))],
        (std::vector<QSet<qint32>> {{aufnahme, entlassung, aufnahme2}}));
    // The dispatched MEDR message's binding came with the query: it asks no bound number of its own.
    EXPECT_FALSE(nummernGefragt.contains(medr2));
}

TEST_F(ListeZeilen, VersandteZeilenZeigenIhreGebundenenNachrichtenZusammenGelesen)
{
    // Three dispatched admissions, each bound into a bill of its own: each row shows its own
    // bill's data and number; the bound numbers and then the bills' rows are asked once each,
    // together when the first row asks.
    std::vector<qint32> aufnahmen, rechnungen;
    // The sequence numbers 51 to 53 belong to the bills and fit the rows 1 to 3, so a row can be
    // checked as 50 + r.
    for (const char* lfd : {"51", "52", "53"}) {
        aufnahmen.push_back(nachricht(1, QStringLiteral("V"), QStringLiteral("KH"), QStringLiteral("KK")));
        rechnungen.push_back(nachricht(
            7, QStringLiteral("C"), QStringLiteral("KH"), QStringLiteral("KK"), 0, false, QString::fromUtf8(lfd)));
        // Here the bill holds the binding, and the admission is found from its own side through
        // the bound number.
        binden(rechnungen.back(), aufnahmen.back());
    }
    const auto protokoll = nachrichtenAufrufeNotieren(*sitzung);
    auto* g = form->ui->grdNachrichten;
    N::NachrichtenListeEinrichten(g, 1);
    N::ListenFüllung f;
    N::NachrichtenListeFüllen(
        g, liste({Variant(aufnahmen[0]), Variant(aufnahmen[1]), Variant(aufnahmen[2])}), false, 0, f);
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(g->Rows(), 4);
    // The list notes the bills' numbers, not those it was given, so later actions on a row reach
    // the bill.
    EXPECT_EQ(N::ListenNummern.asArray().at(0),
        liste({Variant(rechnungen[0]), Variant(rechnungen[1]), Variant(rechnungen[2])}));
    for (int r = 1; r <= 3; ++r) {
        // The kind stays that of the admission, while the sequence number comes from the bill.
        EXPECT_EQ(g->TextMatrix(r, 4), QStringLiteral("AUFN; Aufnahme")) << r;
        EXPECT_EQ(g->TextMatrix(r, 5), QString::number(50 + r)) << r;
    }

    // Asked together: the calls of each kind follow one another, with no row's call between them.
    std::map<QString, int> gebundeneNummern, gebundeneZeilen;
    std::vector<size_t> nummernStellen, zeilenStellen;
    for (size_t i = 0; i < protokoll->size(); ++i) {
        const auto& a = (*protokoll)[i];
        if (a.member == platform::automation::memberKey(QStringLiteral("NummerGebundeneNachricht"))) {
            ++gebundeneNummern[QString::number(platform::automation::toLong(a.argumente.at(0)))];
            nummernStellen.push_back(i);
        }
        // The same member answers two sorts of question: an array selects the rows of the list, a
        // text such as "WHERE Nummer = 12" reads one bound message. Only the second sort counts
        // here.
        if (a.member == platform::automation::memberKey(QStringLiteral("ÜbersichtsListe"))
            && !a.argumente.at(0).isArray()) {
            ++gebundeneZeilen[platform::automation::toText(a.argumente.at(0))];
            zeilenStellen.push_back(i);
        }
    }
    for (const auto* stellen : {&nummernStellen, &zeilenStellen}) {
        ASSERT_EQ(stellen->size(), 3u);
        // Three calls whose first and last places differ by 2 leave no room for another call in
        // between.
        EXPECT_EQ(stellen->back() - stellen->front(), 2u);
    }
    // Comparing whole maps also catches a number asked twice or one that was not expected.
    std::map<QString, int> jeEinmal, zeilenJeEinmal;
    for (int i = 0; i < 3; ++i) {
        jeEinmal[QString::number(aufnahmen[size_t(i)])] = 1;
        zeilenJeEinmal[QStringLiteral("WHERE Nummer = ") + QString::number(rechnungen[size_t(i)])] = 1;
    }
    EXPECT_EQ(gebundeneNummern, jeEinmal);
    EXPECT_EQ(gebundeneZeilen, zeilenJeEinmal);
}

TEST_F(ListeZeilen, VersandteZeilenZeigenDieBearbeitungsdatenIhrerGebundenenNachrichten)
{
    // Dispatched admissions, each bound into a bill with processing data of its own (a note, a
    // state of 0, no note): the bills' data, asked together with the bills' rows in one read of
    // them all, go each to the row of its bill, as the bill's own read of its fields gives them.
    const std::vector<std::pair<Variant, Variant>> daten {
        {Variant(1), Variant(20)}, {Variant(0), Variant(21)}, {Variant(3), Variant::null()}};
    std::vector<qint32> aufnahmen, rechnungen;
    std::vector<Variant> erwartet;
    const ObjectRef nachrichten = D::ServerObjektErzeugen(QStringLiteral("Nachricht"));
    for (size_t i = 0; i < daten.size(); ++i) {
        aufnahmen.push_back(nachricht(1, QStringLiteral("V"), QStringLiteral("KH"), QStringLiteral("KK")));
        rechnungen.push_back(nachricht(
            7, QStringLiteral("C"), QStringLiteral("KH"), QStringLiteral("KK"), 0, false, QString::number(61 + i)));
        binden(rechnungen.back(), aufnahmen.back());
        platform::automation::callMethod(nachrichten,
            QStringLiteral("FelderUpdaten"),
            {Variant(rechnungen.back()),
                Variant(SafeArray::of({Variant::null(),
                    Variant("BearbeitungsStatus"),
                    daten[i].first,
                    Variant("HnweisText"),
                    daten[i].second}))});
        // Reads the bill's fields one by one as the reference. The result has the note at 1 and
        // the status at 2, the order used in the list's records.
        const Variant w = platform::automation::callMethod(nachrichten,
            QStringLiteral("FelderLesen"),
            {Variant(SafeArray::of({Variant::missing(), Variant("HnweisText"), Variant("BearbeitungsStatus")})),
                Variant(QStringLiteral("WHERE Nummer = ") + QString::number(rechnungen.back()))});
        erwartet.push_back(Variant(SafeArray::of({Variant::null(), w.asArray().at(1), w.asArray().at(2)})));
    }
    // A fixed value for the first bill, so that the reference itself is known to be filled and in
    // the right order.
    EXPECT_EQ(erwartet[0], Variant(SafeArray::of({Variant::null(), Variant(20), Variant(1)})));
    // Wraps only objects handed out from now on; the reads made for the reference do not count as
    // the list's.
    const auto protokoll = nachrichtenAufrufeNotieren(*sitzung);
    auto* g = form->ui->grdNachrichten;
    N::NachrichtenListeEinrichten(g, 1);
    Variant speicher, info;
    N::ListenFüllung f;
    f.listenSpeicher = &speicher;
    f.bearbeitungsInfo = &info;
    N::NachrichtenListeFüllen(
        g, liste({Variant(aufnahmen[0]), Variant(aufnahmen[1]), Variant(aufnahmen[2])}), false, 0, f);
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(g->Rows(), 4);
    const SafeArray& sätze = speicher.asArray().at(0).asArray();
    for (int r = 1; r <= 3; ++r) {
        const SafeArray& satz = sätze.at(r).asArray();
        // Index 17 names the bill; the data at index 19 have to belong to the same bill.
        EXPECT_EQ(satz.at(17), Variant(rechnungen[size_t(r - 1)])) << r;
        EXPECT_EQ(satz.at(19), erwartet[size_t(r - 1)]) << r;
    }
    // One read of the bills' processing data, none of a bill's own fields.
    std::vector<QSet<qint32>> gelesen;
    int felderGelesen = 0;
    for (const auto& a : *protokoll) {
        if (a.member == platform::automation::memberKey(QStringLiteral("FelderLesen")))
            ++felderGelesen;
        if (a.member == platform::automation::memberKey(QStringLiteral("RecordSetLesen")))
            gelesen.push_back(nummernDerListe(a.argumente.at(1)));
    }
    // One read naming the three bills. The count of 0 below means that no row went back to the
    // server for its own fields.
    EXPECT_EQ(gelesen, (std::vector<QSet<qint32>> {{rechnungen[0], rechnungen[1], rechnungen[2]}}));
    EXPECT_EQ(felderGelesen, 0);
}

TEST_F(ListeZeilen, ErlaubteVorsysteme)
{
    const qint32 drei = vorsystem("DREI");
    const qint32 fünf = vorsystem("FUENF");
    const qint32 mit3 = nachricht(1, QStringLiteral("C"), QStringLiteral("KH"), QStringLiteral("KK"), drei);
    const qint32 mit5 = nachricht(1, QStringLiteral("C"), QStringLiteral("KH"), QStringLiteral("KK"), fünf);
    const qint32 ohne = nachricht(1, QStringLiteral("C"), QStringLiteral("KH"), QStringLiteral("KK"), 0);
    // Without this the right to see every upstream system would apply and the list of allowed ones
    // would not matter.
    sitzung->setzen(QStringLiteral("BerechtigungAlleVorsysteme"), Variant(false));
    struct Fall
    {
        Variant erlaubt;
        std::vector<bool> sichtbar;
    };
    // Allowing one system hides the message of the other, and the unknown 99 does no harm. An
    // empty list hides both messages that have a system. A missing value means no restriction. The
    // message without a system is visible in the three cases.
    const Fall fälle[] = {
        {liste({Variant(drei), Variant(99)}), {true, false, true}},
        {Variant(SafeArray(1, 0)), {false, false, true}},
        {Variant::missing(), {true, true, true}},
    };
    auto* g = form->ui->grdNachrichten;
    for (const Fall& f : fälle) {
        N::ListenFüllung o;
        o.erlaubteVorsysteme = f.erlaubt;
        // A new set-up for each case, so that its rows start at 1 again and are not added below
        // the previous ones.
        N::NachrichtenListeEinrichten(g, 1);
        N::NachrichtenListeFüllen(g, liste({Variant(mit3), Variant(mit5), Variant(ohne)}), false, 0, o);
        for (int r = 1; r <= 3; ++r) {
            // A forbidden message keeps its row and says so in column 2; the rows below do not
            // move up. The shared permissions carry the same answer for each row.
            EXPECT_EQ(g->TextMatrix(r, 2) != QStringLiteral("keine Berechtigung"), f.sichtbar[size_t(r - 1)]) << r;
            EXPECT_EQ(
                N::ListenBerechtigungen.asArray().at(0).asArray().at(r), Variant(bool(f.sichtbar[size_t(r - 1)])));
        }
    }
}

/// The grid texts of a row after the row number, and the row's record without its position and
/// message number.
struct Zeilenbild
{
    QStringList texte;
    Variant satz;
};

Zeilenbild zeilenbild(platform::ui::Grid* g, const Variant& speicher, int zeile)
{
    Zeilenbild b;
    // Starts at 1 because column 0 holds the row number. The text of column c is therefore at
    // index c - 1.
    for (int c = 1; c < g->Cols(); ++c)
        b.texte << g->TextMatrix(zeile, c);
    // A copy, so blanking the position and the message number below does not touch the list's own
    // record. With both set to 0, two messages of the same kind give equal records.
    SafeArray satz = speicher.asArray().at(0).asArray().at(zeile).asArray();
    satz(0) = Variant(0);
    satz(17) = Variant(0);
    b.satz = Variant(satz);
    return b;
}

// Fixture with a list long enough to be read in several pieces, and with a bound pair whose halves
// lie far apart in it.
class ListenTeile : public ListeZeilen
{
protected:
    void SetUp() override
    {
        ListeZeilen::SetUp();
        // An admission with a discharge bound into it, the discharge, and the kinds of the other
        // rows: a bill and another admission.
        aufnahme = nachricht(1, QStringLiteral("C"), QStringLiteral("KH"), QStringLiteral("KK"));
        entlassung = nachricht(3, QStringLiteral("C"), QStringLiteral("KH"), QStringLiteral("KK"));
        binden(aufnahme, entlassung);
        // 650 rows, more than one piece of queries: the admission shown under the discharge's
        // kind in the first half, the discharge itself only in the second.
        for (int i = 0; i < 650; ++i) {
            // Index 9 is grid row 10 and index 499 is row 500. The other rows alternate between
            // bills on even and admissions on odd indexes, each a newly stored message.
            if (i == 9)
                lang.emplace_back(aufnahme);
            else if (i == 499)
                lang.emplace_back(entlassung);
            else if (i % 2 == 0)
                lang.emplace_back(rechnung());
            else
                lang.emplace_back(zweite());
            // Has to follow the same choice as above, since it tells the tests which sample row a
            // message is to look like.
            art.push_back(i == 9 ? aufnahme : i == 499 ? entlassung : i % 2 == 0 ? -1 : -2);
        }
    }
    qint32 rechnung() { return nachricht(7, QStringLiteral("C"), QStringLiteral("KH"), QStringLiteral("KK")); }
    // Differs from the first admission in status, direction and test mark, so a mix-up between the
    // two is visible in the cells.
    qint32 zweite() { return nachricht(1, QStringLiteral("E"), QStringLiteral("KK"), QStringLiteral("KH"), 0, true); }

    qint32 aufnahme = 0, entlassung = 0;
    std::vector<Variant> lang;
    std::vector<qint32> art; ///< per row: the bound pair's number, -1 a bill, -2 the other admission
};

TEST_F(ListenTeile, LangeListeZeigtJedeNachrichtWieEineKurze)
{
    auto* g = form->ui->grdNachrichten;
    N::NachrichtenListeEinrichten(g, 1);
    Variant kurzSpeicher;
    N::ListenFüllung kurz;
    kurz.listenSpeicher = &kurzSpeicher;
    // A short list with one message of each sort gives the sample rows for the long one.
    N::NachrichtenListeFüllen(
        g, liste({Variant(rechnung()), Variant(aufnahme), Variant(entlassung), Variant(zweite())}), false, 0, kurz);
    ASSERT_EQ(g->Rows(), 5);
    std::map<qint32, Zeilenbild> bild;
    // The keys follow the order of the short list and are the values stored in `art`.
    for (int r = 1; r <= 4; ++r)
        bild[std::array {-1, aufnahme, entlassung, -2}[size_t(r - 1)]] = zeilenbild(g, kurzSpeicher, r);
    // Index 3 is column 4, the message kind. The sample for the bound pair has to be right before
    // 650 rows are compared with it.
    EXPECT_EQ(bild[aufnahme].texte.at(3), QStringLiteral("ENTL; Entlassung"));

    N::NachrichtenListeEinrichten(g, 1);
    // The widths after the set-up are the lower limit: a column with short texts only is not made
    // narrower.
    std::vector<int> breitenVorher;
    for (int c = 0; c < g->Cols(); ++c)
        breitenVorher.push_back(g->ColWidth(c));
    Variant speicher;
    N::ListenFüllung f;
    f.listenSpeicher = &speicher;
    N::NachrichtenListeFüllen(g, Variant(SafeArray::of(lang, 1)), false, 0, f);
    // Each column is as wide as its widest text with the margin, though not every text is measured.
    for (int c = 0; c < g->Cols(); ++c) {
        int breiteste = breitenVorher[size_t(c)];
        QSet<QString> gemessen;
        // Equal texts have equal widths, so each text is measured once per column; most of the
        // rows repeat the same few.
        for (int r = 1; r < g->Rows(); ++r)
            if (!gemessen.contains(g->TextMatrix(r, c))) {
                gemessen.insert(g->TextMatrix(r, c));
                breiteste = std::max(breiteste, g->TextWidth(g->TextMatrix(r, c)) + g->ZellenRand());
            }
        EXPECT_EQ(g->ColWidth(c), breiteste) << c;
    }
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(g->Rows(), 651);
    EXPECT_EQ(N::ListenNummern.asArray().at(0), Variant(SafeArray::of(lang, 1)));
    const SafeArray& sätze = speicher.asArray().at(0).asArray();
    ASSERT_EQ(sätze.upperBound(), 650);
    for (int r = 1; r <= 650; ++r) {
        EXPECT_EQ(g->TextMatrix(r, 0), QString::number(r));
        const Zeilenbild b = zeilenbild(g, speicher, r);
        EXPECT_EQ(b.texte, bild[art[size_t(r - 1)]].texte) << r;
        EXPECT_EQ(b.satz, bild[art[size_t(r - 1)]].satz) << r;
        // Position and number were blanked in the row samples, so they are checked here against
        // the list itself.
        EXPECT_EQ(sätze.at(r).asArray().at(0), Variant(r)) << r;
        EXPECT_EQ(sätze.at(r).asArray().at(17), lang[size_t(r - 1)]) << r;
    }
}

/// The message class whose overview query for a group of messages with the given one fails.
class AbfrageBrichtAb final : public platform::automation::Object
{
public:
    // Fails only for a query that names the given message among fewer than `alle` messages.
    AbfrageBrichtAb(ObjectRef innen, qint32 nummer, qint32 alle)
        : m_innen(std::move(innen))
        , m_nummer(nummer)
        , m_alle(alle)
    { }
    QString typeName() const override { return m_innen->typeName(); }
    void invoke(const QString& member, InvokeKind kind, Args& args) override
    {
        // Only the overview query with an array of numbers is looked at; other calls, and the
        // overview query with a text condition, go straight on.
        if (platform::automation::memberKey(member)
                == platform::automation::memberKey(QStringLiteral("ÜbersichtsListe"))
            && !args.positional.empty() && args.positional[0].isArray()) {
            const SafeArray& auswahl = args.positional[0].asArray();
            // The size counts both ends, so bounds 1 to 650 give 650. A query for the complete
            // list is not smaller than `m_alle` and passes; the smaller ones asked per kind can
            // fail.
            const bool gruppe = auswahl.upperBound() - auswahl.lowerBound() + 1 < m_alle;
            if (gruppe && std::find(auswahl.begin(), auswahl.end(), Variant(m_nummer)) != auswahl.end())
                throw platform::automation::AutomationError(4711, QStringLiteral("Die Verbindung ist unterbrochen."));
        }
        m_innen->invoke(member, kind, args);
    }

private:
    ObjectRef m_innen;
    qint32 m_nummer;
    qint32 m_alle;
};

TEST_F(ListenTeile, FehlerEinerVariantenabfrageLaesstDieListeWieSieWar)
{
    // The query of the last message's variant fails, after the first half's rows have been
    // filled: the list keeps none of them.
    const qint32 letzte = platform::automation::toLong(lang.back());
    sitzung->objektHülle = [letzte](const QString& klasse, ObjectRef o) -> ObjectRef {
        if (klasse != QLatin1String("Nachricht"))
            return o;
        return std::make_shared<AbfrageBrichtAb>(std::move(o), letzte, 650);
    };
    auto* g = form->ui->grdNachrichten;
    N::NachrichtenListeEinrichten(g, 1);
    // Sets the header beforehand, so that the cells noted next are the state the failed filling
    // has to leave behind.
    N::ListenKopfSetzen(g, Variant(0), false);
    const int zeilen = g->Rows();
    QStringList vorher;
    for (int r = 0; r < zeilen; ++r)
        for (int c = 0; c < g->Cols(); ++c)
            vorher << g->TextMatrix(r, c);
    Variant speicher;
    Variant fehler;
    N::ListenFüllung f;
    f.listenSpeicher = &speicher;
    f.fehlerTexte = &fehler;
    N::NachrichtenListeFüllen(g, Variant(SafeArray::of(lang, 1)), false, 0, f);
    // The error is reported once and does not leave the filling as an exception. The report
    // carries the server's own text.
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_TRUE(meldungen.front().startsWith(QStringLiteral("Fehler beim Eintragen* der Nachrichten:")));
    EXPECT_TRUE(meldungen.front().contains(QStringLiteral("Die Verbindung ist unterbrochen.")));
    // As many rows as before: rows added by the first pieces have been taken away again, and the
    // cell comparison shows that no text stayed either.
    ASSERT_EQ(g->Rows(), zeilen);
    QStringList nachher;
    for (int r = 0; r < zeilen; ++r)
        for (int c = 0; c < g->Cols(); ++c)
            nachher << g->TextMatrix(r, c);
    EXPECT_EQ(nachher, vorher);
    // The error texts are handed over only by a filling that succeeds.
    EXPECT_TRUE(fehler.isEmpty());
    const SafeArray& sätze = speicher.asArray().at(0).asArray();
    // The store has its 650 records already, but their first place holds an empty text instead of
    // a row number, the sign of a record that was not filled.
    ASSERT_EQ(sätze.upperBound(), 650);
    for (int r = 1; r <= 650; ++r)
        EXPECT_EQ(sätze.at(r).asArray().at(0), Variant(QString())) << r;
}

} // namespace
} // namespace listentest

#include "framework/messagelist/nachrichten_aktionen.h"
#include "framework/messagelist/nachrichten_zellen.h"
#include "platform/ui/shape.h"
#include "platform/ui/testing/screenshot.h"

namespace listentest
{
namespace
{

TEST_F(Liste, Bildschirmfoto)
{
    // An empty array counted from 1; append() adds behind the upper bound, so the first message
    // gets index 1.
    SafeArray nummern(1, 0);
    // Six message kinds for a varied picture. Kinds below 10 and kind 18 go from hospital to
    // payer, 10 and 11 the other way, and 18 has the status E.
    for (qint32 v : {1, 7, 18, 10, 11, 3})
        nummern.append(Variant(nachricht(v,
            v == 18 ? QStringLiteral("E") : QStringLiteral("C"),
            v < 10 || v == 18 ? QStringLiteral("KH") : QStringLiteral("KK"),
            v < 10 || v == 18 ? QStringLiteral("KK") : QStringLiteral("KH"))));
    form->listeZeigen(Variant(nummern));
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(QLatin1Char('|')).toStdString();
    for (int i = 0; i < 4; ++i)
        form->ui->shpVerarbeitung_0->setFillColor(0);
    // Yields one colour per light, in the order of the four shapes below.
    const auto farben = N::AmpelFarben(QStringLiteral("G"), false, false);
    platform::ui::Shape* lichter[] = {form->ui->shpVerarbeitung_0,
        form->ui->shpVerarbeitung_1,
        form->ui->shpVerarbeitung_2,
        form->ui->shpVerarbeitung_3};
    for (int i = 0; i < 4; ++i)
        lichter[i]->setFillColor(farben[size_t(i)]);
    // The same two segments that nachricht() stores, so the tree fits the message shown in the
    // list.
    N::SegmentBaumFüllen(form->ui->treSegmente,
        Variant(SafeArray::of({Variant::null(),
            seg({Variant("FKT"),
                Variant("FKT"),
                Variant("10"),
                Variant("01"),
                Variant("260100013"),
                Variant("101000015")}),
            seg({Variant("NAD"), Variant("NAD"), Variant("Muster"), Variant("Erika")})})));
    // The call below gets only the two images and no message, so the number of the first message
    // has to be set before it.
    N::HinweisNachrichtNummer = nummern.at(1).asLong();
    N::BearbeitungsStatusAnzeigen(form->ui->imgNotiz, form->ui->imgKeineNotiz);
    form->ui->txtBearbeitungsStatus->setText(QStringLiteral("Rückfrage beim Kostenträger"));
    // Taken last, when list, lights, tree and note are filled. An empty path means that no picture
    // was written.
    const QString pfad = platform::ui::testing::saveScreenshot(form, QStringLiteral("nachrichtenliste"));
    EXPECT_FALSE(pfad.isEmpty());
}

} // namespace
} // namespace listentest
