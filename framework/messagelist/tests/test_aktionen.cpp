// SPDX-License-Identifier: GPL-3.0-or-later
// Opening and copying messages of the list, the note frame and the list for users of all
// clients and of one client.
#include "ui_listen_form.h"

#include "framework/dialog/nachricht_status.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/messagelist/nachrichten_aktionen.h"
#include "framework/messagelist/nachrichten_liste.h"
#include "framework/messagelist/nachrichten_partner.h"
#include "listen_fixture.h"
#include "listen_form.h"
#include "platform/automation/automation_error.h"
#include "platform/ui/grid.h"
#include "platform/ui/testing/screenshot.h"
#include "platform/ui/tree_view.h"

#include <QPointer>
#include <QSqlQuery>

namespace listentest
{
namespace
{

namespace N = framework::messagelist::kalVORITesDialogNachrichten;
namespace V = framework::dialog::kalVORITesVorgabe;

// Runs the message-list actions on a real form and a server, then checks what the server holds and
// what the user was shown. The Aktionen fixture registers a ListenForm as main form, writes
// messages through the server object and reads their segments and system notes back. The actions
// work on shared state in N, such as ListenNummern and ListenBerechtigungen, which a list fill or
// the test itself has to set beforehand. Started dialogs gather in sitzung->gestartet and boxes in
// meldungen, so several tests clear meldungen between steps. DemoListe repeats the list check on
// the demo installation.
Variant seg(std::initializer_list<Variant> e)
{
    return Variant(SafeArray::of(e));
}

class Aktionen : public ListenTest
{
protected:
    void SetUp() override
    {
        ListenTest::SetUp();
        form = new ListenForm();
        V::HauptFormSetzen(form);
    }
    void TearDown() override
    {
        // The dialog control is reset while the form still exists; after the delete, the pointer
        // handed to HauptFormSetzen would dangle.
        V::SteuerungZurücksetzen();
        delete form;
        ListenTest::TearDown();
    }
    // Writes a message with one FKT segment and returns the number the server gave it. With
    // mandant 0 the argument is left out altogether, so the server gets no client rather than
    // client 0.
    qint32 nachricht(qint32 mandant = 0, const QString& status = QStringLiteral("C"))
    {
        const ObjectRef o = D::ServerObjektErzeugen(QStringLiteral("Nachricht"));
        Args a;
        // Passed by reference: 0 goes in and the call puts the new number there. It has to stay
        // the first argument added, because the result is read from a.named.front().
        a.name(QStringLiteral("Nummer"), Variant(0), true);
        a.name(QStringLiteral("NachrichtenTypVariante"), Variant(1));
        a.name(QStringLiteral("NachrichtenKennung"), Variant(QStringLiteral("AUFN")));
        a.name(QStringLiteral("NachrichtStatus"), Variant(status));
        a.name(QStringLiteral("Herkunft"), Variant(QStringLiteral("KH")));
        a.name(QStringLiteral("Empfänger"), Variant(QStringLiteral("KK")));
        if (mandant)
            a.name(QStringLiteral("Mandant"), Variant(mandant));
        // Place 0 of the segment list is a null filler, so the FKT segment sits at index 1. Inside
        // the segment the elements count from 0, which puts "01" at 3 and "101000015" at 5.
        a.name(QStringLiteral("Segmente"),
            Variant(SafeArray::of({Variant::null(),
                seg({Variant("FKT"),
                    Variant("FKT"),
                    Variant("10"),
                    Variant("01"),
                    Variant("260100013"),
                    Variant("101000015")})})));
        platform::automation::invoke(o, QStringLiteral("NachrichtSchreiben"), InvokeKind::Method, a);
        return platform::automation::toLong(a.named.front().value);
    }
    // Reads the segments back through an empty by-reference argument that the call fills. It is
    // added last because the result is taken from a.named.back().
    Variant segmente(qint32 nummer)
    {
        const ObjectRef o = D::ServerObjektErzeugen(QStringLiteral("Nachricht"));
        Args a;
        a.name(QStringLiteral("Nummer"), Variant(nummer));
        a.name(QStringLiteral("Segmente"), Variant(), true);
        platform::automation::invoke(o, QStringLiteral("NachrichtLesen"), InvokeKind::Method, a);
        return a.named.back().value;
    }
    // The field gives a reference to a long text, so its value goes through LangtextLesen to get
    // the words. A result that is no string comes back as an empty QString.
    QString systemHinweis(qint32 nummer)
    {
        const Variant t
            = D::LangtextLesen(platform::automation::callMethod(D::ServerObjektErzeugen(QStringLiteral("Nachricht")),
                QStringLiteral("FeldLesen"),
                {Variant(QStringLiteral("SystemHinweis")),
                    Variant(QStringLiteral("WHERE Nummer = ") + QString::number(nummer))}));
        return t.isString() ? t.asString() : QString();
    }

    // Does not own the form, which is why TearDown deletes it. If the form were destroyed earlier,
    // the pointer would turn null and that delete would do nothing.
    QPointer<ListenForm> form;
};

// Copies one message while changing two elements of its FKT segment, which has indices 0 to 5. The
// change for position 3 turns "01" into "02"; the one for position 9 lands at index 5 and replaces
// "101000015".
TEST_F(Aktionen, KopierenMitSegmentAenderungUndSystemhinweisen)
{
    const qint32 a = nachricht();
    // Position 9 lies beyond the segment's last element: the value goes into the last one.
    N::NachrichtenKopieren(liste({Variant(a)}),
        Variant::missing(),
        QString(),
        Variant::missing(),
        QStringLiteral("M"),
        true,
        liste({liste({Variant(), Variant("FKT"), Variant("02"), Variant(3)}, 0),
            liste({Variant(), Variant("FKT"), Variant("999999999"), Variant(9)}, 0)}));
    // The copy is taken to have the next number after its source, so no other message may be
    // written between nachricht() and the copy.
    const qint32 kopie = a + 1;
    const SafeArray fkt = segmente(kopie).asArray().at(1).asArray();
    EXPECT_EQ(fkt.at(3).asString(), QStringLiteral("02"));
    EXPECT_EQ(fkt.at(fkt.upperBound()).asString(), QStringLiteral("999999999"));
    EXPECT_TRUE(systemHinweis(a).startsWith(
        QStringLiteral("Diese Nachricht wurde kopiert in Nachricht ") + QString::number(kopie) + "."));
    EXPECT_TRUE(systemHinweis(kopie).startsWith(
        QStringLiteral("Dies ist eine Kopie der Nachricht ") + QString::number(a) + "."));
    // The sum accepts either one started dialog or one box, but not both and not neither.
    EXPECT_EQ(sitzung->gestartet.size() + meldungen.size(), 1) << "the copy opens in its dialog";
    // A source number without a message raises an error instead of being skipped.
    EXPECT_THROW(
        N::NachrichtenKopieren(
            liste({Variant(987654)}), Variant::missing(), QString(), Variant::missing(), QStringLiteral("M"), false),
        platform::automation::AutomationError);
}

// With a file type and an owner given, the copies go into a new file. The call then returns the
// number of that file, and the numbers of the copies come back through the last argument.
TEST_F(Aktionen, KopierenInEineNeueDateiNummeriertDieKopienDarin)
{
    auto& db = platform::server::Server::instanz().db();
    // Pairs two file types under the same law: v is not of the hospital side, k is. The order by
    // v's number makes the first row the same on each run with the same data.
    QSqlQuery typen = db.ausführen(QStringLiteral(
        "SELECT v.\"Nummer\", k.\"Nummer\" FROM \"VersandEinheitsTyp\" v JOIN \"VersandEinheitsTyp\" k ON "
        "k.\"GesetzesVorlage\" = v.\"GesetzesVorlage\" AND k.\"Art\" = 'KH' WHERE v.\"Art\" <> 'KH' ORDER BY "
        "v.\"Nummer\""));
    ASSERT_TRUE(typen.next());
    const qint32 kassenTyp = typen.value(0).toInt(), hausTyp = typen.value(1).toInt();
    const std::vector<qint32> alte {nachricht(), nachricht(), nachricht()};
    std::vector<qint32> neue;
    const qint32 datei = N::NachrichtenKopieren(liste({Variant(alte[0]), Variant(alte[1]), Variant(alte[2])}),
        Variant(kassenTyp),
        QStringLiteral("260100013"),
        Variant::missing(),
        QStringLiteral("M"),
        true,
        Variant::missing(),
        &neue);
    // Both checks are fatal because the query below needs the file number and the loop indexes
    // neue.
    ASSERT_GT(datei, 0);
    ASSERT_EQ(neue.size(), 3u);
    // One in-house file of the hospital-side type of the same law, holding the three copies.
    QSqlQuery d = db.ausführen(
        QStringLiteral("SELECT \"Name\", \"AnzahlNachrichten\", \"VersandeinheitsTyp\", \"EigentümerIK\", "
                       "\"Richtung\", \"StatusVerarbeitung\" FROM \"DateiInhausPartner\" WHERE \"Nummer\" = ?"),
        {datei});
    ASSERT_TRUE(d.next());
    EXPECT_EQ(
        d.value(0).toString(), QStringLiteral("Kopie ") + QDate::currentDate().toString(QStringLiteral("yyyyMMdd")));
    EXPECT_EQ(d.value(1).toInt(), 3);
    // The call was given kassenTyp, yet the file must carry hausTyp: the type is swapped for its
    // hospital-side partner under the same law.
    EXPECT_EQ(d.value(2).toInt(), hausTyp);
    EXPECT_EQ(d.value(3).toString(), QStringLiteral("260100013"));
    EXPECT_EQ(d.value(4).toString(), QStringLiteral("S"));
    EXPECT_EQ(d.value(5).toString(), QStringLiteral("B"));
    // Each copy names the file and its own place in it.
    for (size_t i = 0; i < neue.size(); ++i) {
        SCOPED_TRACE(i);
        const ObjectRef o = D::ServerObjektErzeugen(QStringLiteral("Nachricht"));
        Args a;
        a.name(QStringLiteral("Nummer"), Variant(neue[i]));
        a.name(QStringLiteral("VersandEinheiten"), Variant(), true);
        platform::automation::invoke(o, QStringLiteral("NachrichtLesen"), InvokeKind::Method, a);
        const Variant v = a.named.back().value;
        // Fatal checks again, since the nested at() calls below need an array with an entry 1.
        ASSERT_TRUE(v.isArray());
        ASSERT_GE(v.asArray().upperBound(), 1);
        // Elements 1 to 3 of the entry are the file type, the file number and the position in the
        // file. Positions count from 1, so the copy at i = 0 expects 1 and the one at i = 2
        // expects 3.
        const SafeArray einheit = v.asArray().at(1).asArray();
        EXPECT_EQ(platform::automation::toLong(einheit.at(1)), hausTyp);
        EXPECT_EQ(platform::automation::toLong(einheit.at(2)), datei);
        EXPECT_EQ(platform::automation::toLong(einheit.at(3)), qint32(i + 1));
    }
    // The file opens in the file dialog, not the last copy in its message dialog.
    EXPECT_EQ(sitzung->gestartet.size() + meldungen.size(), 1) << meldungen.join('|').toStdString();
    // A loop rather than front(), because gestartet is empty when the start ended in a box.
    for (const QString& g : sitzung->gestartet)
        EXPECT_TRUE(g.contains(QStringLiteral(" -P:") + QString::number(datei))) << g.toStdString();
}

// Calls the copy without going through the grid, so the refusals must come from the copy function
// itself. Two rights are tested: the one for the single message in the list, and the general one
// in the session.
TEST_F(Aktionen, KopierenPrueftDieRechteSelbst)
{
    const qint32 a = nachricht();
    // The two arrays run in parallel: the entry at the same place in ListenBerechtigungen tells
    // whether the message in ListenNummern may be used. The outer arrays start at 0, the inner
    // ones at 1.
    N::ListenNummern = liste({liste({Variant(a)})}, 0);
    N::ListenBerechtigungen = liste({liste({Variant(false)})}, 0);
    try {
        N::NachrichtenKopieren(
            liste({Variant(a)}), Variant::missing(), QString(), Variant::missing(), QStringLiteral("M"), false);
        // FAIL returns from the test instead of throwing, so the handler below cannot swallow it.
        FAIL();
    } catch (const platform::automation::AutomationError& e) {
        EXPECT_EQ(e.number(), -90000);
        EXPECT_EQ(e.description(),
            QStringLiteral("Sie sind nicht berechtigt, die Nachricht ") + QString::number(a) + " zu kopieren.");
    }
    // The list entry for this message still says false, but the text expected now is the general
    // one. This shows that the session's right is checked before the right on the single message.
    sitzung->setzen(QStringLiteral("BerechtigungNachrichtÄndern"), Variant(false));
    try {
        N::NachrichtenKopieren(
            liste({Variant(a)}), Variant::missing(), QString(), Variant::missing(), QStringLiteral("M"), false);
        FAIL();
    } catch (const platform::automation::AutomationError& e) {
        EXPECT_EQ(e.description(), QStringLiteral("Sie haben keine Berechtigung, Nachrichten zu kopieren!"));
    }
}

TEST_F(Aktionen, OeffnenNurMitBerechtigung)
{
    const qint32 a = nachricht();
    form->listeZeigen(liste({Variant(a)}));
    auto* g = form->ui->grdNachrichten;
    // Row 0 is the heading, so row 1 is the first message.
    g->setRow(1);
    N::AusgewählteNachrichtÖffnen(g);
    ASSERT_EQ(sitzung->gestartet.size() + meldungen.size(), 1);
    if (!sitzung->gestartet.isEmpty()) {
        // A message number is handed over with -N in front, while the file test above expects the
        // bare file number after -P:.
        EXPECT_EQ(sitzung->gestartet.front(), QStringLiteral(" -P:-N") + QString::number(a));
    }
    // Emptied so that the exact comparison below sees just the box of the next attempt.
    meldungen.clear();
    // Index 0 picks the group and index 1 the message in row 1. Changing the shared state is
    // enough; the grid is not filled again.
    N::ListenBerechtigungen.array()(0).array()(1) = Variant(false);
    N::AusgewählteNachrichtÖffnen(g);
    EXPECT_EQ(
        meldungen, QStringList {QStringLiteral("Sie sind nicht berechtigt, die ausgewählte Nachricht anzuzeigen.")});
    // In any other mode than "Anzeigen" nothing happens.
    V::Bearbeitungsmodus = V::Ändern;
    N::AusgewählteNachrichtÖffnen(g);
    // The count is still the one box from the refused attempt.
    EXPECT_EQ(meldungen.size(), 1);
}

// Takes one note through display, saving, saving again and deletion. The functions are not given
// the message or its text; they work on HinweisNachrichtNummer, HinweisBearbeitungsStatus and
// HinweisTextNummer, so the message number must be set before the first call.
TEST_F(Aktionen, NotizRahmen)
{
    const qint32 a = nachricht();
    N::HinweisNachrichtNummer = a;
    N::BearbeitungsStatusAnzeigen(form->ui->imgNotiz, form->ui->imgKeineNotiz);
    EXPECT_EQ(form->ui->cmbBearbeitungsStatus->count(), 3);
    EXPECT_EQ(form->ui->cmbBearbeitungsStatus->currentText(), QStringLiteral("0; nicht bearbeitet"));
    form->ui->cmbBearbeitungsStatus->setCurrentIndex(1);
    form->ui->txtBearbeitungsStatus->setText(QStringLiteral("Rückfrage beim Kostenträger"));
    // With 0 as first argument the status and text in the frame are saved; with 1, further down,
    // the note is deleted after a question.
    N::BearbeitungsStatusÄndern(0, form->ui->imgNotiz, form->ui->imgKeineNotiz);
    EXPECT_EQ(N::HinweisBearbeitungsStatus, 1);
    // 0 stands for no stored text. The first save replaces it with a real number, and the deletion
    // below puts 0 back.
    EXPECT_NE(N::HinweisTextNummer, 0);
    EXPECT_TRUE(systemHinweis(a).startsWith(QStringLiteral("Bearbeitungsstatus geändert auf '1; zur Wiedervorlage'.")));
    const QString gespeichert = D::LangtextLesen(Variant(N::HinweisTextNummer)).asString();
    // Saving adds a signature line starting with "-- " below the typed text, so the stored text is
    // longer than the input and only its beginning can be compared.
    EXPECT_TRUE(gespeichert.startsWith(QStringLiteral("Rückfrage beim Kostenträger\r\n-- ")))
        << gespeichert.toStdString();
    // The same note with its signature line again is not written anew; the status stays.
    const qint32 nummer = N::HinweisTextNummer;
    // The field now holds the text including its signature. If the save signed it once more, the
    // stored text would gain a second such line and the comparison would fail.
    form->ui->txtBearbeitungsStatus->setText(gespeichert);
    N::BearbeitungsStatusÄndern(0, form->ui->imgNotiz, form->ui->imgKeineNotiz);
    EXPECT_EQ(D::LangtextLesen(Variant(nummer)).asString(), gespeichert);
    // The answer has to be queued before the call that asks the question.
    antworten.push_back(framework::dialog::Antwort::Ja);
    N::BearbeitungsStatusÄndern(1, form->ui->imgNotiz, form->ui->imgKeineNotiz);
    EXPECT_EQ(meldungen.back(), QStringLiteral("Soll der Hinweis zu dieser Nachricht gelöscht werden?"));
    EXPECT_EQ(N::HinweisTextNummer, 0);
    // The data of a note are status, text number and system note number. Here the text number is
    // 0, so the result starts with the divider and the status line.
    const QString text = N::BearbeitungsHinweisText(liste({Variant(1), Variant(0), Variant(N::SystemHinweisNummer)}));
    EXPECT_TRUE(text.startsWith(QStringLiteral("====================\r\nStatus: zur Wiedervorlage\r\n")))
        << text.toStdString();
    // The list form reads every text at once and gives the same texts, entry by entry.
    Variant notiz(0);
    // notiz goes in as 0 and afterwards holds the number of the new text, which two of the entries
    // below share.
    D::LangtextSchreiben(notiz, QStringLiteral("Zeile 1\r\nZeile 2"));
    // The entries cover a full note, one with neither text, one cut off after the status, and a
    // second use of the same text number.
    const QList<Variant> daten {liste({Variant(1), notiz, Variant(N::SystemHinweisNummer)}),
        liste({Variant(2), Variant(0), Variant(0)}),
        liste({Variant(1)}),
        liste({Variant(2), notiz, Variant(0)})};
    QStringList einzeln;
    for (const Variant& d : daten)
        einzeln << N::BearbeitungsHinweisText(d);
    // Reading in one go must match the single reads in content and in order, also for the short
    // entry.
    EXPECT_EQ(N::BearbeitungsHinweisTexte(daten), einzeln);
    EXPECT_TRUE(einzeln[3].contains(QStringLiteral("Zeile 1\r\nZeile 2"))) << einzeln[3].toStdString();
    EXPECT_TRUE(N::BearbeitungsHinweisTexte({}).isEmpty());
}

// Keys carry one running number across all levels, in the order of the data: the segment becomes
// FKT(1), the nested array SG(2) and the segment inside it BES(3).
TEST_F(Aktionen, SegmentBaum)
{
    N::SegmentBaumFüllen(form->ui->treSegmente,
        Variant(SafeArray::of({Variant::null(),
            seg({Variant("6FKT5"), Variant("FKT"), Variant("10"), Variant(" "), Variant("01")}),
            Variant(SafeArray::of({Variant::null(), seg({Variant("6BES5"), Variant("BES"), Variant("Befund")})}))})));
    auto* b = form->ui->treSegmente;
    EXPECT_EQ(b->Nodes(QStringLiteral("FKT(1)")).Text(), QStringLiteral("Seg FKT(1)"));
    // Three values follow the segment name, "10", a blank and "01", but there are two child nodes:
    // the blank one is left out.
    EXPECT_EQ(b->Nodes(QStringLiteral("FKT(1)")).Children(), 2);
    EXPECT_EQ(b->Nodes(QStringLiteral("SG(2)")).Text(), QStringLiteral("SG (2) [1]"));
    EXPECT_EQ(b->Nodes(QStringLiteral("BES(3)")).Parent().Key(), QStringLiteral("SG(2)"));
}

TEST_F(Aktionen, ListeFuerAlleMandantenUndEinen)
{
    const qint32 eins = nachricht(1);
    const qint32 zwei = nachricht(2);
    form->listeZeigen(liste({Variant(eins), Variant(zwei)}));
    EXPECT_EQ(form->ui->grdNachrichten->Rows(), 3);
    // The state in N outlives a fill, so it is reset before the next user logs in; otherwise the
    // second fill would start from the first user's lists.
    N::ZustandZurücksetzen();
    anmelden(QStringLiteral("AUSKUNFT"));
    form->listeZeigen(liste({Variant(eins), Variant(zwei)}));
    // The message of the other client is left out without a box.
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(QLatin1Char('|')).toStdString();
    // The heading plus the message of client 1; the same two numbers gave three rows before.
    EXPECT_EQ(form->ui->grdNachrichten->Rows(), 2);
    EXPECT_EQ(N::ListenNummern.asArray().at(0), liste({Variant(eins)}));
    EXPECT_EQ(N::BerechtigungsINListe, QStringLiteral("('260100013')"));
    EXPECT_FALSE(form->ui->mnuObjektLöschen->isVisible());
}

} // namespace
} // namespace listentest

namespace listentest
{
namespace
{

class DemoListe : public Aktionen
{
protected:
    // GoogleTest runs the constructor before SetUp, so the flag is already set when
    // ListenTest::SetUp runs.
    DemoListe() { mitDemoInstallation = true; }
};

// Shows the same full list to two users and compares the row count with what the server itself
// returns to the user logged in at that time.
TEST_F(DemoListe, NachrichtenFuerAlleMandantenUndEinen)
{
    // Asks the server anew on each call, so the result depends on the current login. The field
    // list has a missing value at place 0, hence the number is read from at(1) of a row.
    const auto alleNummern = [] {
        const Variant zeilen = platform::automation::callMethod(D::ServerObjektErzeugen(QStringLiteral("Nachricht")),
            QStringLiteral("RecordSetLesen"),
            {Variant(SafeArray::of({Variant::missing(), Variant(QStringLiteral("Nummer"))})),
                Variant(QStringLiteral("WHERE Nummer > 0"))});
        // Bounds 1 to 0 make an empty array. The first append lands at index 1, so upperBound()
        // equals the count.
        SafeArray n(1, 0);
        for (qint32 i = 1; i <= zeilen.asArray().upperBound(); ++i)
            n.append(zeilen.asArray().at(i).asArray().at(1));
        return n;
    };
    const SafeArray alle = alleNummern();
    ASSERT_GT(alle.upperBound(), 10) << "the demo installation holds messages";
    form->listeZeigen(Variant(alle));
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(form->ui->grdNachrichten->Rows(), alle.upperBound() + 1);
    form->show();
    platform::ui::testing::saveScreenshot(form, QStringLiteral("nachrichtenliste_demo"));
    N::ZustandZurücksetzen();
    anmelden(QStringLiteral("SACHBEARBEITER"));
    const SafeArray eigene = alleNummern();
    form->listeZeigen(Variant(alle));
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(QLatin1Char('|')).toStdString();
    // A user without messages still gets one row below the heading: upper bound 0 gives max(0, 1)
    // + 1 = 2 rows, while 5 gives 6.
    EXPECT_EQ(form->ui->grdNachrichten->Rows(), std::max(eigene.upperBound(), 1) + 1);
    EXPECT_LE(eigene.upperBound(), alle.upperBound());
}

} // namespace
} // namespace listentest

#include "framework/messagelist/nachricht_loeschen.h"

namespace listentest
{
namespace
{

// Deletes once with success and is then refused for three reasons in turn: the message's status,
// the right on the message and the general right.
TEST_F(Aktionen, LoeschenNimmtDieNachrichtDerZeile)
{
    const qint32 abgegrenzt = nachricht(0, QStringLiteral("S"));
    const qint32 a = nachricht();
    form->listeZeigen(liste({Variant(abgegrenzt), Variant(a)}));
    auto* g = form->ui->grdNachrichten;
    // Reads the status from the server, so the checks rest on stored data and not on what the grid
    // shows.
    auto status = [](qint32 n) {
        return platform::automation::toText(
            platform::automation::callMethod(D::ServerObjektErzeugen(QStringLiteral("Nachricht")),
                QStringLiteral("FeldLesen"),
                {Variant(QStringLiteral("NachrichtStatus")),
                    Variant(QStringLiteral("WHERE Nummer = ") + QString::number(n))}));
    };
    // Column 0 shows the row number 2; the question names the message of that row.
    g->setRow(2);
    // Assigning the list, rather than appending, also drops answers left from an earlier step.
    antworten = {framework::dialog::Antwort::Ja};
    N::NachrichtLöschen(g);
    ASSERT_FALSE(meldungen.isEmpty());
    EXPECT_EQ(meldungen.front(), QStringLiteral("Soll die Nachricht Nr. ") + QString::number(a) + " gelöscht werden?");
    // Deleting sets the status to L and keeps the record, which is why the status can still be
    // read afterwards.
    EXPECT_EQ(status(a), QStringLiteral("L"));
    EXPECT_EQ(status(abgegrenzt), QStringLiteral("S"));
    meldungen.clear();
    g->setRow(1);
    antworten = {framework::dialog::Antwort::Ja};
    N::NachrichtLöschen(g);
    // Compares the last box only, so a question asked before the refusal would not matter.
    EXPECT_EQ(meldungen.back(), QStringLiteral("Nachricht im Status abgegrenzt darf nicht gelöscht werden!"));
    EXPECT_EQ(status(abgegrenzt), QStringLiteral("S"));
    meldungen.clear();
    N::ListenBerechtigungen.array()(0).array()(1) = Variant(false);
    g->setRow(1);
    N::NachrichtLöschen(g);
    EXPECT_EQ(
        meldungen, QStringList {QStringLiteral("Sie sind nicht berechtigt, die ausgewählte Nachricht zu löschen.")});
    meldungen.clear();
    // The entry for row 1 is still false, yet the general text is expected: as with copying, the
    // session's right is checked first.
    sitzung->setzen(QStringLiteral("BerechtigungNachrichtÄndern"), Variant(false));
    N::NachrichtLöschen(g);
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Sie haben keine Berechtigung, Nachrichten zu löschen!")});
}

} // namespace
} // namespace listentest
