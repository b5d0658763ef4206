// SPDX-License-Identifier: GPL-3.0-or-later
// The members every partner main form shares: the standing-order list, the history with its
// user setting, search-next in combo boxes, the bracket list, the responder-login texts.
#include "dialogs/partners/common/dauerauftrag_liste.h"
#include "dialogs/partners/common/partner_hauptform.h"
#include "dialogs/partners/common/partner_steuerung.h"
#include "dialogs/partners/common/responder_login.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/list_box.h"
#include "platform/ui/shape.h"
#include "platform/ui/status_bar.h"

#include <QSignalBlocker>
#include <QWidget>

#include <gtest/gtest.h>

using platform::automation::SafeArray;
using platform::automation::Variant;
namespace DA = kalVORITesDialogDauerauftrag;

namespace
{

// Builds an order row for the lists below. Fetching a key from a list that holds only its header
// yields a fresh row with the defaults, in which number and time rule are then set.
Variant zeile(qint32 nummer, const char* kennung, const char* zeit)
{
    Variant z = DA::DauerauftragHolen(DA::ListeAnlegen(), QString::fromUtf8(kennung));
    SafeArray a = z.asArray();
    a(DA::Nummer) = Variant(nummer);
    a(DA::ZeitBerechnung) = Variant(QString::fromUtf8(zeit));
    return a;
}

// Gives a cell as text so that cells of different types compare alike. An Empty cell becomes "-1",
// which keeps it apart from a real 0. Row 0 is the header, so orders start at `i` = 1.
QString feld(const Variant& liste, int i, int spalte)
{
    const Variant& v = liste.asArray().at(i).asArray().at(spalte);
    return v.isString() ? v.asString() : QString::number(v.isEmpty() ? -1 : v.asLong());
}

} // namespace

/// The list a save sends over a record: only the orders changed since it was read, an Empty
/// parameter line taken for the Null the server handed out; for a record made anew every order,
/// without the stamp it was read with.
TEST(Dauerauftragliste, NurGeänderteAufträgeGehenZurück)
{
    Variant gelesen = DA::ListeAnlegen();
    DA::DauerauftragEintragen(gelesen, zeile(17, "DAV.SENDEN", "Tag + 1"));
    DA::DauerauftragEintragen(gelesen, zeile(18, "DAV.PROTOKOLL", "Tag + 1"));
    // Returns a copy of `gelesen` with one column of one order changed; `gelesen` itself must stay
    // as read, since each case is compared with it. A key that is not in the list comes back as a
    // new row, which is how the last case adds an order.
    const auto mit = [&gelesen](const char* kennung, int spalte, const Variant& wert) {
        Variant liste = gelesen;
        SafeArray z = DA::DauerauftragHolen(liste, QString::fromUtf8(kennung)).asArray();
        z(spalte) = wert;
        DA::DauerauftragEintragen(liste, Variant(z));
        return liste;
    };
    const struct
    {
        const char* fall;
        Variant liste;
        QStringList gesendet;
    } fälle[] = {
        {"wie gelesen", gelesen, {}},
        {"Parameter Empty statt Null", mit("DAV.SENDEN", DA::Parameter, Variant(SafeArray::of({Variant()}))), {}},
        {"Zeitberechnung geändert",
            mit("DAV.PROTOKOLL", DA::ZeitBerechnung, Variant(QStringLiteral("Tag + 2"))),
            {QStringLiteral("DAV.PROTOKOLL")}},
        {"Parameter ergänzt",
            mit("DAV.SENDEN", DA::Parameter, Variant(SafeArray::of({Variant(), Variant(QStringLiteral("$IK$"))}))),
            {QStringLiteral("DAV.SENDEN")}},
        {"neuer Auftrag",
            mit("TC.SCHLUESSEL.HOLEN", DA::ZeitBerechnung, Variant(QStringLiteral("Tag + 1"))),
            {QStringLiteral("TC.SCHLUESSEL.HOLEN")}},
    };
    for (const auto& f : fälle) {
        // With `false` the record already exists, so only the differences between the two lists
        // are sent.
        const Variant gesendet = DA::DaueraufträgeZumSpeichern(gelesen, f.liste, false);
        QStringList kennungen;
        // Element 0 is the header row and carries no order.
        for (qint32 i = 1; i <= gesendet.asArray().upperBound(); ++i)
            kennungen << feld(gesendet, i, DA::Kennung);
        EXPECT_EQ(kennungen, f.gesendet) << f.fall;
        // The header goes along even when no order has changed, so the receiver still gets a
        // well-formed list.
        EXPECT_EQ(gesendet.asArray().at(0), gelesen.asArray().at(0)) << f.fall;
    }
    Variant gestempelt = gelesen;
    SafeArray z = DA::DauerauftragHolen(gestempelt, QStringLiteral("DAV.SENDEN")).asArray();
    // Rows are created without the stamp column; it is added here, as for a row that came from the
    // server, and filled with 4.
    z.redimPreserve(DA::Änderungsstand);
    z(DA::Änderungsstand) = Variant(4);
    DA::DauerauftragEintragen(gestempelt, Variant(z));
    // Both lists are the same, so a comparison would send nothing. `true` stands for a record made
    // anew and sends both orders all the same.
    const Variant neu = DA::DaueraufträgeZumSpeichern(gestempelt, gestempelt, true);
    ASSERT_EQ(neu.asArray().upperBound(), 2);
    // The row ends at the column before the stamp again, so the 4 is not sent.
    EXPECT_EQ(neu.asArray().at(1).asArray().upperBound(), DA::TatsächlicherLetzterZeitpunkt);
    // The order's number, unlike the stamp, is kept.
    EXPECT_EQ(feld(neu, 1, DA::Nummer), QStringLiteral("17"));
}

TEST(Dauerauftragliste, HolenUndEintragen)
{
    // A new list consists of its header alone, hence the upper bound 0.
    Variant liste = DA::ListeAnlegen();
    ASSERT_EQ(liste.asArray().upperBound(), 0);
    EXPECT_EQ(liste.asArray().at(0).asArray().at(12).asString(), QStringLiteral("TatsächlicherLetzterZeitpunkt"));
    // A new row: number 0, the key, a parameter array holding Null.
    const Variant neu = DA::DauerauftragHolen(liste, QStringLiteral("TC.SCHLUESSEL.HOLEN"));
    // The key is not in the list, so the row is made up on the spot; fetching it does not add it
    // to the list.
    EXPECT_EQ(neu.asArray().at(DA::Nummer).asLong(), 0);
    EXPECT_TRUE(neu.asArray().at(DA::Parameter).asArray().at(0).isNull());
    EXPECT_TRUE(neu.asArray().at(DA::SperrKennzeichen).isEmpty());
    DA::DauerauftragEintragen(liste, zeile(17, "TC.SCHLUESSEL.HOLEN", "Tag + 1"));
    ASSERT_EQ(liste.asArray().upperBound(), 1);
    // A new row under the same key keeps the server's number; one with its own number keeps it.
    DA::DauerauftragEintragen(liste, zeile(0, "TC.SCHLUESSEL.HOLEN", "Tag + 2"));
    ASSERT_EQ(liste.asArray().upperBound(), 1);
    EXPECT_EQ(feld(liste, 1, DA::Nummer), QStringLiteral("17"));
    EXPECT_EQ(feld(liste, 1, DA::ZeitBerechnung), QStringLiteral("Tag + 2"));
    // The row with the same key is replaced in place, and its own number 23 wins over the stored
    // 17.
    DA::DauerauftragEintragen(liste, zeile(23, "TC.SCHLUESSEL.HOLEN", "Tag + 3"));
    EXPECT_EQ(feld(liste, 1, DA::Nummer), QStringLiteral("23"));
    // Keys compare exactly; a fetched row is a copy.
    EXPECT_EQ(DA::DauerauftragHolen(liste, QStringLiteral("tc.schluessel.holen")).asArray().at(DA::Nummer).asLong(), 0);
    // Changing the fetched row has no effect on the list until it is entered again with
    // `DauerauftragEintragen`.
    Variant kopie = DA::DauerauftragHolen(liste, QStringLiteral("TC.SCHLUESSEL.HOLEN"));
    SafeArray k = kopie.asArray();
    k(DA::ZeitBerechnung) = Variant(QStringLiteral("geändert"));
    EXPECT_EQ(feld(liste, 1, DA::ZeitBerechnung), QStringLiteral("Tag + 3"));
    // An empty variable gets its header row first.
    Variant leer;
    DA::DauerauftragEintragen(leer, zeile(0, "DAV.SENDEN", ""));
    ASSERT_EQ(leer.asArray().upperBound(), 1);
    EXPECT_EQ(feld(leer, 1, DA::Kennung), QStringLiteral("DAV.SENDEN"));
}

TEST(Historie, MengeEinstellungUndGrenze)
{
    platform::ui::ListBox liste;
    platform::ui::Shape marke;
    platform::ui::StatusBar leiste;
    // Gives the bar one panel, which is number 1 and takes the error message further down.
    leiste.setPanels({QStringLiteral("Bereit|6000")});
    partnerform::Historie h(&liste, &marke);
    // The stored setting comes back in stored order.
    h.setAppIni(SafeArray::of({Variant(QStringLiteral("Trust Center")),
        Variant(QStringLiteral("000000013; DKTIG")),
        Variant(),
        Variant(QStringLiteral("000000012; ITSG"))}));
    // Of the four elements the first is the title and the third is Empty, which leaves two
    // entries.
    ASSERT_EQ(liste.ListCount(), 2);
    EXPECT_EQ(liste.List(0), QStringLiteral("000000013; DKTIG"));
    // The marker has this colour as soon as there are entries.
    EXPECT_EQ(marke.FillColor(), 0xFF0000u);
    // After an object was shown: in key order, each once.
    h.HistorieErgänzen(QStringLiteral("000000012; ITSG"));
    h.HistorieErgänzen(QStringLiteral("000000012; ITSG"));
    ASSERT_EQ(liste.ListCount(), 2);
    EXPECT_EQ(liste.List(0), QStringLiteral("000000012; ITSG"));
    const Variant e = h.AppIni(QStringLiteral("Trust Center"));
    // The setting is written in the shape `setAppIni` reads: title first, then the two entries, so
    // the upper bound is 2.
    EXPECT_EQ(e.asArray().upperBound(), 2);
    EXPECT_EQ(e.asArray().at(0).asString(), QStringLiteral("Trust Center"));
    // Without a selected object nothing happens; a two-dimensional setting is refused.
    h.HistorieErgänzen(QStringLiteral("999; Neu"), false);
    EXPECT_EQ(liste.ListCount(), 2);
    // Two ranges of bounds make this array two-dimensional. The refusal is reported in the status
    // bar and the list stays as it was.
    h.setAppIni(SafeArray(0, 1, 0, 1), &leiste);
    EXPECT_EQ(leiste.Panels(1)->Text(), QStringLiteral("Benutzer-Einstellungen konnten nicht geladen werden!"));
    EXPECT_EQ(liste.ListCount(), 2);
    // Bounded at 30: the entry shown longest ago leaves first.
    for (int i = 0; i < 40; ++i)
        h.HistorieErgänzen(QStringLiteral("1%1; Partner").arg(i, 8, 10, QLatin1Char('0')));
    EXPECT_EQ(h.Einträge().size(), partnerform::Historie::Plätze);
    EXPECT_FALSE(h.Einträge().contains(QStringLiteral("000000012; ITSG")));
    // An empty setting greys the marker.
    platform::ui::ListBox l2;
    platform::ui::Shape m2;
    partnerform::Historie leerH(&l2, &m2);
    // A title without entries counts as an empty history.
    leerH.setAppIni(SafeArray::of({Variant(QStringLiteral("Trust Center"))}));
    EXPECT_EQ(m2.FillColor(), 0xE0E0E0u);
}

TEST(Weitersuchen, UmbruchEinmalUndOhneTreffer)
{
    platform::ui::ComboBox box;
    for (const char* t : {"000000002; ITSG PEM", "000000012; ITSG", "000000013; DKTIG", "TC_DEMO; Demo"})
        box.AddItem(QString::fromUtf8(t));
    bool aktiv = true;
    box.setListIndex(1);
    // Case does not count. From entry 1 the search passes 2 and 3 without a hit, wraps, steps over
    // entry 0 although it contains "ITSG", and ends on entry 1 again.
    EXPECT_TRUE(partnerform::AuswahlWeitersuchen(&box, QStringLiteral("itsg"), aktiv));
    // Wrapped once: the second round starts at the top and steps from the entry after it.
    EXPECT_EQ(box.ListIndex(), 1);
    // The flag must be on again after the search, because a click in the box loads a record only
    // while it is set.
    EXPECT_TRUE(aktiv);
    EXPECT_TRUE(partnerform::AuswahlWeitersuchen(&box, QString(), aktiv));
    EXPECT_EQ(box.ListIndex(), 2); // the empty text is in every entry
    EXPECT_FALSE(partnerform::AuswahlWeitersuchen(&box, QStringLiteral("gibt es nicht"), aktiv));
    // Without a hit the selection does not return to entry 2 but stays on the last entry, so
    // callers must go by the return value.
    EXPECT_EQ(box.ListIndex(), 3);
    QString gemerkt;
    // Key 13 is Enter: it takes the text of the box as the new search text and remembers it.
    EXPECT_EQ(partnerform::TasteAuswerten(13, QStringLiteral("DKT"), gemerkt, false), partnerform::Weitersuche::Suchen);
    EXPECT_EQ(gemerkt, QStringLiteral("DKT"));
    // Key 23 is Ctrl+W: it searches as well but leaves the remembered text alone, so "x" is
    // ignored.
    EXPECT_EQ(partnerform::TasteAuswerten(23, QStringLiteral("x"), gemerkt, false), partnerform::Weitersuche::Suchen);
    EXPECT_EQ(gemerkt, QStringLiteral("DKT"));
    // With the last argument `true` the length counts: eight digits in the box plus the one just
    // typed make a complete nine-digit key, and the list drops down. With seven digits below
    // nothing happens yet.
    EXPECT_EQ(
        partnerform::TasteAuswerten('5', QStringLiteral("26010001"), gemerkt, true), partnerform::Weitersuche::Runter);
    EXPECT_EQ(
        partnerform::TasteAuswerten('5', QStringLiteral("2601000"), gemerkt, true), partnerform::Weitersuche::Keine);
}

TEST(Weitersuchen, NeunstelligeIKWaehltIhrenEintrag)
{
    platform::ui::ComboBox box;
    for (const char* t : {"101000015; Musterkasse Nord", "260100013; Klinikum"})
        box.AddItem(QString::fromUtf8(t));
    // Eight digits are not enough even though the second entry begins with them; only a complete
    // key selects.
    EXPECT_FALSE(partnerform::IKEintragWählen(&box, QStringLiteral("26010001")));
    EXPECT_TRUE(partnerform::IKEintragWählen(&box, QStringLiteral("260100013")));
    EXPECT_EQ(box.ListIndex(), 1);
    EXPECT_FALSE(partnerform::IKEintragWählen(&box, QStringLiteral("999999999")));
    // A missing backslash is added, while a root folder that has one is left alone.
    EXPECT_EQ(partnerform::ExportOrdnerÜbernehmen(QStringLiteral("C:\\Export")), QStringLiteral("C:\\Export\\"));
    EXPECT_EQ(partnerform::ExportOrdnerÜbernehmen(QStringLiteral("C:\\")), QStringLiteral("C:\\"));
}

TEST(KlammerListe, QuotenUndArrayElemente)
{
    // Element 0 is not part of the list. If there is nothing else, the result is an empty text and
    // not "()", so a caller can tell that there are no values.
    EXPECT_EQ(partnerform::KlammerListe(SafeArray::of({Variant()})), QString());
    // With `false` the values stand without quotes, as numbers need it.
    EXPECT_EQ(
        partnerform::KlammerListe(SafeArray::of({Variant(), Variant(1), Variant(2)}), false), QStringLiteral("(1, 2)"));
    // A quote inside a value is doubled, so that the list stays one SQL literal per value.
    EXPECT_EQ(partnerform::KlammerListe(SafeArray::of({Variant(),
                  Variant(QStringLiteral("O'Neil")),
                  Variant(SafeArray::of({Variant(), Variant(QStringLiteral("B"))}))})),
        QStringLiteral("('O''Neil', 'B')"));
}

TEST(Responderlogin, AccessUndX25Texte)
{
    // The letters come out in the fixed order of the boxes and in lower case, whatever order and
    // case they were read in: "HARC" becomes "rcah".
    EXPECT_EQ(KALVORITesResponderLogin::AccessBuchstaben(QStringLiteral("HARC")), QStringLiteral("rcah"));
    // A missing or unknown type falls back to "K:", and the value may be empty.
    EXPECT_EQ(KALVORITesResponderLogin::X25Text(QString(), QStringLiteral("1")), QStringLiteral("K:1"));
    EXPECT_EQ(KALVORITesResponderLogin::X25Text(QStringLiteral("?"), QString()), QStringLiteral("K:"));
    // Stored type and shown prefix differ here: "U" is shown as "B:", and `X25Typ` turns it back.
    // The prefix is read without regard to case, so "t:1" gives "T".
    EXPECT_EQ(KALVORITesResponderLogin::X25Text(QStringLiteral("U"), QStringLiteral("x")), QStringLiteral("B:x"));
    EXPECT_EQ(KALVORITesResponderLogin::X25Typ(QStringLiteral("B:x")), QStringLiteral("U"));
    EXPECT_EQ(KALVORITesResponderLogin::X25Typ(QStringLiteral("t:1")), QStringLiteral("T"));
    EXPECT_EQ(KALVORITesResponderLogin::X25Typ(QStringLiteral("Z:1")), QStringLiteral("K"));
}

TEST(ObjektWorte, MeldungsKopfAusDenWortenDesProgramms)
{
    struct Fall
    {
        partnerform::ObjektWorte worte;
        const char* erwartet;
    };
    const Fall fälle[] = {
        {{QStringLiteral("die Datenannahme- und -verteilstelle"), QStringLiteral("DAV-Kennung"), {}, {}, {}},
            "Sie haben die Datenannahme- und -verteilstelle DAV Nord\r\nmit der DAV-Kennung ABC12"},
        {{QStringLiteral("das Rechenzentrum"), QStringLiteral("RZ-Kennung"), {}, {}, {}},
            "Sie haben das Rechenzentrum DAV Nord\r\nmit der RZ-Kennung ABC12"},
    };
    // Name and key are trimmed and the key is put in capitals, so " abc12 " appears as "ABC12".
    for (const Fall& f : fälle)
        EXPECT_EQ(partnerform::MeldungsKopf(f.worte, QStringLiteral("  DAV Nord "), QStringLiteral(" abc12 ")),
            QString::fromUtf8(f.erwartet));
}

namespace
{

/// The controls the history and notes wiring reaches, on a host 600 wide.
struct Rahmenform
{
    // Must stay the first member: the controls below are created with it as parent, and it deletes
    // them when it is destroyed.
    QWidget host;
    QWidget* fraObjekt = new QWidget(&host);
    QWidget* fraHistorie = new QWidget(&host);
    QWidget* fraNotizen = new QWidget(&host);
    platform::ui::Label* lblHistory = new platform::ui::Label(&host);
    platform::ui::CommandButton* cmdHistorieSchließen = new platform::ui::CommandButton(&host);
    platform::ui::CommandButton* cmdNotizen = new platform::ui::CommandButton(&host);
    platform::ui::CommandButton* cmdNotizAbbrechen = new platform::ui::CommandButton(&host);
    platform::ui::ListBox* lstHistorie = new platform::ui::ListBox(&host);
    platform::ui::TextBox* txtVorgabe = new platform::ui::TextBox(&host);
    Rahmenform()
    {
        // The sizes make the centred positions easy to work out: a frame 200 wide lies at (600 -
        // 200) / 2 = 200, one 300 wide at 150, and the top edge 50 is that of `fraObjekt`.
        host.resize(600, 400);
        fraObjekt->setGeometry(10, 50, 580, 300);
        fraHistorie->setGeometry(0, 0, 200, 100);
        fraNotizen->setGeometry(0, 0, 300, 100);
    }
};

} // namespace

TEST(HistorieUndNotizen, RahmenLageUndSucheNachDemEintrag)
{
    // The two flags are opposites, so in each round one frame is centred and the other keeps its
    // place, and both cases are seen for both frames.
    for (const bool mittig : {false, true}) {
        SCOPED_TRACE(mittig);
        Rahmenform f;
        int suchen = 0;
        partnerform::HistorieUndNotizenVerbinden(&f.host, &f, {mittig, !mittig}, [&] { ++suchen; });
        // Hidden explicitly, because the host is never shown. For the same reason the checks use
        // `isHidden`, as `isVisible` would be false for every child.
        f.fraHistorie->setVisible(false);
        f.fraNotizen->setVisible(false);
        Q_EMIT f.lblHistory->Click();
        EXPECT_FALSE(f.fraHistorie->isHidden());
        EXPECT_EQ(f.fraHistorie->pos(), mittig ? QPoint(200, 50) : QPoint(0, 0));
        Q_EMIT f.cmdNotizen->Click();
        EXPECT_FALSE(f.fraNotizen->isHidden());
        EXPECT_EQ(f.fraNotizen->pos(), mittig ? QPoint(0, 0) : QPoint(150, 50));
        Q_EMIT f.cmdNotizAbbrechen->Click();
        EXPECT_TRUE(f.fraNotizen->isHidden());
        // A click on an entry searches its key and closes the frame.
        f.lstHistorie->AddItem(QStringLiteral("101000015; AOK Messkasse"));
        {
            // Keeps the selection from sending signals of its own, so that the search counted
            // below comes from the explicit click alone.
            const QSignalBlocker still(f.lstHistorie);
            f.lstHistorie->setListIndex(0);
        }
        Q_EMIT f.lstHistorie->Click();
        EXPECT_TRUE(f.fraHistorie->isHidden());
        // The search text is the part of the entry before the semicolon.
        EXPECT_EQ(f.txtVorgabe->Text(), QStringLiteral("101000015"));
        EXPECT_EQ(suchen, 1);
    }
}

TEST(Weitersuchen, AuswahllisteMitEnterUndStrgW)
{
    // The wiring reaches the box by its member name, so a structure with this one member is enough
    // to stand for a form.
    struct
    {
        platform::ui::ComboBox* comKennung = new platform::ui::ComboBox();
    } f;
    QWidget host;
    f.comKennung->setParent(&host);
    for (const char* t : {"000000002; ITSG PEM", "000000012; ITSG", "000000013; DKTIG"})
        f.comKennung->AddItem(QString::fromUtf8(t));
    bool aktiv = true;
    QString gemerkt;
    QStringList geladen;
    // The remembered text is handed over as a function that returns a reference, so the wiring
    // writes into the variable here. The last function stands for loading a record and notes which
    // entry was chosen.
    partnerform::AuswahlVerbinden(
        &host, &f, false, aktiv, [&]() -> QString& { return gemerkt; }, [&] { geladen << f.comKennung->Text(); });
    f.comKennung->setText(QStringLiteral("itsg"));
    int taste = 13;
    Q_EMIT f.comKennung->KeyPress(taste);
    // The key is passed by reference; setting it to 0 marks it as used up, so the box does not
    // handle it again.
    EXPECT_EQ(taste, 0);
    EXPECT_EQ(gemerkt, QStringLiteral("itsg"));
    // Ctrl+W goes on with the remembered text.
    taste = 23;
    Q_EMIT f.comKennung->KeyPress(taste);
    // Enter finds the first entry and Ctrl+W the next one. The box shows the full text of the
    // first hit by then, so the second search depends on the remembered "itsg".
    EXPECT_EQ(geladen, (QStringList {QStringLiteral("000000002; ITSG PEM"), QStringLiteral("000000012; ITSG")}));
    // Another key is the box's own; a click loads only while the events are on.
    taste = 'x';
    Q_EMIT f.comKennung->KeyPress(taste);
    EXPECT_EQ(taste, 'x');
    aktiv = false;
    Q_EMIT f.comKennung->Click();
    aktiv = true;
    Q_EMIT f.comKennung->Click();
    // Two searches and one of the two clicks have loaded a record; the click made while `aktiv`
    // was off is missing.
    EXPECT_EQ(geladen.size(), 3);
}
