// SPDX-License-Identifier: GPL-3.0-or-later
// The version lists, the format versions of the catalogue, the grid-row rules and the message
// module's routines.
#include "dialogs/outpatient/message295/versionen_295.h"
#include "fixture_295.h"

namespace test295
{

using m295::Art295;
using m295::Variantengruppe;

// Each row of the table is checked in both directions: the list entry at position - 1 must be the
// code, and looking the code up must give the position again. The third check ties the same code
// to its group.
TEST(Versionen295, ListenPositionenUndGruppen)
{
    struct Fall
    {
        Art295 art;
        int position;
        const char* code;
        Variantengruppe gruppe;
    };
    // The rows sit where the three lists differ. Position 10 is "DR73BL5" in the first list,
    // "FEH1405" in the second and "RG140L5" in the third, so a position never carries over from
    // one message kind to another. "FEH1407" and "RGS73C6" are listed codes that still belong to
    // no group.
    const Fall fälle[] = {
        {Art295::Einzelfallrechnung, 1, "DIR73B", Variantengruppe::BasisBC},
        {Art295::Einzelfallrechnung, 3, "DIR140", Variantengruppe::Basis140},
        {Art295::Einzelfallrechnung, 4, "DR73BL", Variantengruppe::Art2},
        {Art295::Einzelfallrechnung, 9, "DIR1404", Variantengruppe::Art1},
        {Art295::Einzelfallrechnung, 10, "DR73BL5", Variantengruppe::Art2},
        {Art295::Einzelfallrechnung, 37, "DI132f8", Variantengruppe::Art1},
        {Art295::Einzelfallrechnung, 47, "DIR64D9", Variantengruppe::Art1},
        {Art295::Fehlersatz, 2, "FEH73C", Variantengruppe::BasisBC},
        {Art295::Fehlersatz, 10, "FEH1405", Variantengruppe::Art2},
        {Art295::Fehlersatz, 14, "FH73BL5", Variantengruppe::Art1},
        {Art295::Fehlersatz, 22, "FEH1407", Variantengruppe::Keine},
        {Art295::Fehlersatz, 47, "FEH64D9", Variantengruppe::Keine},
        {Art295::Sammelrechnung, 3, "RGS140", Variantengruppe::Basis140},
        {Art295::Sammelrechnung, 10, "RG140L5", Variantengruppe::Art1},
        {Art295::Sammelrechnung, 21, "RGS73C6", Variantengruppe::Keine},
        {Art295::Sammelrechnung, 46, "RG132f9", Variantengruppe::Keine},
    };
    for (const Fall& f : fälle) {
        const QString code = QString::fromLatin1(f.code);
        // Positions start at 1 and the list at index 0, hence the - 1; a position of 0 in the
        // table would read outside the list.
        EXPECT_EQ(m295::VersionsListe(f.art).at(f.position - 1), code) << f.code;
        EXPECT_EQ(m295::VersionsPosition(f.art, code), f.position) << f.code;
        EXPECT_EQ(m295::VariantenGruppe(f.art, code), f.gruppe) << f.code;
    }
    QSet<QString> alle;
    for (Art295 art : {Art295::Einzelfallrechnung, Art295::Fehlersatz, Art295::Sammelrechnung}) {
        EXPECT_EQ(m295::VersionsListe(art).size(), 47);
        for (const QString& c : m295::VersionsListe(art))
            alle.insert(c);
        // An unlisted code yields 0 because a failed search returns -1 and the lookup adds 1.
        EXPECT_EQ(m295::VersionsPosition(art, QStringLiteral("XYZ")), 0);
    }
    // 3 × 47 = 141 holds only if no code occurs twice, within a list or across two of them. A
    // doubled code would also make its second position unreachable, since the lookup stops at the
    // first match.
    EXPECT_EQ(alle.size(), 141);
}

class Katalog295 : public Test295<Einzelfall>
{
};

// The expected value comes from the spelling of the code, the tested one from the structure table,
// so a new code in a list needs a matching table row before this passes.
TEST_F(Katalog295, JedeVarianteTraegtIhreFormatversion)
{
    öffnen(0);
    // Element 9 of each variant row: the last digit of a seven-character name, 3 for the base names.
    for (Art295 art : {Art295::Einzelfallrechnung, Art295::Fehlersatz, Art295::Sammelrechnung})
        for (const QString& code : m295::VersionsListe(art)) {
            // "DIR73B4" has seven characters and gives 4; "DIR73B" has six and gives 3. "DR73BL"
            // also has six and so expects 3, although it stands at position 4, after the three
            // base codes.
            const int erwartet = code.size() == 7 ? code.right(1).toInt() : 3;
            EXPECT_EQ(m295::FormatVersion(code), erwartet) << code.toStdString();
            EXPECT_GT(N::NachrichtenTypVarianteNummer(code), 0) << code.toStdString();
        }
    // No row means empty text for element 9, which converts to 0.
    EXPECT_EQ(m295::FormatVersion(QStringLiteral("UNBEKANNT")), 0);
}

TEST(Zeilenregeln295, NullLeereZellenUndAuslöser)
{
    platform::ui::Grid g;
    // Row 0 is the heading and row 1 the tested line. The one grid serves all calls; every cell of
    // row 1 is rewritten each time, so nothing is left over from the call before.
    auto zeile = [&g](const QStringList& zellen) {
        g.setRows(2);
        g.setCols(int(zellen.size()));
        for (int c = 0; c < zellen.size(); ++c)
            g.setTextMatrix(1, c, zellen[c]);
        return m295::ZeilenSegmentBauen(m295::RegelDIA(), &g, 1);
    };
    // DIA: a row of "0" and empty cells gives nothing; a "0" certainty is an empty element.
    EXPECT_TRUE(zeile({QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0"), QString(), QStringLiteral("0")})
                    .isEmpty());
    // Five cells give six elements: the segment key "1DIA", the tag "DIA", then the cells from
    // column 1 on. Cell c therefore lands at index c + 1. The "1" in column 0 does not count as
    // content, as the empty result above shows.
    const Variant dia
        = zeile({QStringLiteral("1"), QStringLiteral("J06.9"), QStringLiteral("0"), QString(), QString()});
    EXPECT_EQ(texte(dia),
        (QStringList {QStringLiteral("1DIA"),
            QStringLiteral("DIA"),
            QStringLiteral("J06.9"),
            QStringLiteral("<leer>"),
            QStringLiteral("<leer>"),
            QStringLiteral("<leer>")}));

    // Same set-up as above, but with the rule as a parameter, because the rules disagree on which
    // cells make a line worth sending.
    auto regel = [&g](const m295::ZeilenSegment& r, const QStringList& zellen) {
        g.setRows(2);
        g.setCols(int(zellen.size()));
        for (int c = 0; c < zellen.size(); ++c)
            g.setTextMatrix(1, c, zellen[c]);
        return m295::ZeilenSegmentBauen(r, &g, 1);
    };
    QStringList abr(17);
    abr[7] = QStringLiteral("0");
    const Variant a = regel(m295::RegelABR(), abr);
    // An assertion that stops the test, since reading index 8 of an empty result would run out of
    // range.
    ASSERT_FALSE(a.isEmpty()) << "a \"0\" billing cell is a value";
    EXPECT_EQ(texte(a).at(8), QStringLiteral("0"));
    EXPECT_EQ(texte(a).size(), 21);

    QStringList rgd(9);
    rgd[8] = QStringLiteral("100,00");
    // Column 8 alone does not trigger the segment, while a "0" in column 1 does, as the next case
    // shows. For DIA the same "0" counted as nothing.
    EXPECT_TRUE(regel(m295::RegelRGD(), rgd).isEmpty()) << "a net amount alone is no invoice-data line";
    rgd = QStringList(9);
    rgd[1] = QStringLiteral("0");
    EXPECT_EQ(texte(regel(m295::RegelRGD(), rgd)).at(2), QStringLiteral("0"));

    QStringList kk(12);
    kk[10] = QStringLiteral("4711");
    kk[11] = QStringLiteral("1");
    // Columns 10 and 11 are filled but do not trigger a line; column 0 does. Column 11 then
    // appears at index 13, a shift of two instead of the one seen for DIA and ABR.
    EXPECT_TRUE(regel(m295::RegelFHLKK(), kk).isEmpty());
    kk[0] = QStringLiteral("INV");
    EXPECT_EQ(texte(regel(m295::RegelFHLKK(), kk)).at(13), QStringLiteral("1"));
}

class Modul295 : public Test295<Einzelfall>
{
};

TEST_F(Modul295, FehlerRasterPrüffehlerUndPosition)
{
    öffnen(0);
    m295::KALVORITesDialogNachricht295& m = f().modul;
    EXPECT_EQ(m.NachrichtenTypSeite(QStringLiteral("DIR73B5")), QString());
    EXPECT_EQ(m.NachrichtenTypSeite(QStringLiteral("FH140L")), QString());
    auto* g = grid(QStringLiteral("grdFehler"));
    EXPECT_EQ(g->Rows(), 2);
    EXPECT_EQ(g->Cols(), 12);
    EXPECT_EQ(g->TextMatrix(0, 10), QStringLiteral("Nachricht"));
    // Errors are numbered from 1, so index 0 holds a null filler and the loop's three records take
    // 1 to 3.
    std::vector<Variant> fehler {Variant::null()};
    for (int i = 1; i <= 3; ++i)
        fehler.emplace_back(SafeArray::of({Variant(),
            Variant(),
            Variant(QStringLiteral("DIA")),
            Variant(i),
            Variant(2),
            Variant(QStringLiteral("Text ") + QString::number(i)),
            Variant(QStringLiteral("D0001")),
            Variant(QStringLiteral("rest"))}));
    m.PrüfFehlerÜbernehmen(Variant(SafeArray::of(std::move(fehler))));
    // One heading plus three errors: the empty row of the fresh grid is used up, not kept in
    // front. Element 5 of a record shows up in column 3, a shift of two; "rest" in element 7 would
    // by that shift be column 5, which has to stay empty.
    ASSERT_EQ(g->Rows(), 4);
    EXPECT_EQ(g->TextMatrix(3, 3), QStringLiteral("Text 3"));
    EXPECT_EQ(g->TextMatrix(3, 5), QString());

    auto* kk = grid(QStringLiteral("grdFehlerKK"));
    kk->setTextMatrix(1, 0, QStringLiteral("dia"));
    kk->setTextMatrix(1, 1, QStringLiteral("2"));
    kk->setTextMatrix(1, 2, QStringLiteral("x"));
    // The position is read from the grid's current row, so the row must be selected first. The
    // lower-case "dia" comes back as "DIA" and the non-numeric "x" as "0".
    kk->setRow(1);
    const QStringList pos = texte(m.FehlerPositionKKLesen());
    EXPECT_EQ(pos.mid(2), (QStringList {QStringLiteral("DIA"), QStringLiteral("2"), QStringLiteral("0")}));
}

TEST_F(Modul295, EigeneFehlerzeilenErfassen)
{
    öffnen(0);
    V::ModusAnlegenSetzen();
    auto* g = grid(QStringLiteral("grdFehler"));
    auto* übernehmen = f().s<QWidget>(QStringLiteral("cmdFehlerÜbernehmen"));
    setzen(QStringLiteral("txtFehlercode"), -1, QStringLiteral("X1"));
    EXPECT_FALSE(übernehmen->isEnabled()) << "no segment type";
    setzen(QStringLiteral("txtSegmentName"), -1, QStringLiteral("INV"));
    EXPECT_TRUE(übernehmen->isEnabled());
    f().modul.FehlerÜbernehmen();
    ASSERT_EQ(g->Rows(), 2) << "the line takes the place of the empty row";
    EXPECT_EQ(g->TextMatrix(1, 0), QStringLiteral("INV"));
    EXPECT_EQ(g->TextMatrix(1, 4), QStringLiteral("X1"));
    // Deleting while a field holds text is refused; the only row then rebuilds the grid.
    setzen(QStringLiteral("txtFehlertext"), -1, QStringLiteral("offen"));
    // Emptied so that the comparison below sees only what the deletion reports; the one prepared
    // answer serves that message.
    meldungen.clear();
    antworten = {framework::dialog::Antwort::OK};
    f().modul.FehlerLöschen();
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Sie haben noch eine Nachricht im Änderungszugriff!")});
    // With the field empty again the deletion goes through. Row count 2, an empty first cell and
    // the heading "Typ" show a grid like the fresh one.
    setzen(QStringLiteral("txtFehlertext"), -1, QString());
    f().modul.FehlerLöschen();
    EXPECT_EQ(g->Rows(), 2);
    EXPECT_EQ(g->TextMatrix(1, 0), QString());
    EXPECT_EQ(g->TextMatrix(0, 0), QStringLiteral("Typ"));
}

TEST_F(Modul295, VersichertenstatusAusDenDreiListen)
{
    öffnen(0);
    V::ModusAnlegenSetzen();
    struct Fall
    {
        // Indices into the three lists, where 0 is the "<keine>" entry. {1, 2, 3} picks "10", "45"
        // and "9" and gives "10459". With {2, 3, 0} the third list adds nothing: an earlier
        // "30011" keeps its fifth character and becomes "30801", while an empty box ends as "3080"
        // and is turned into "3000". A middle list at 0 leaves "12345" as it was.
        int i12, i34, i5;
        const char* vorher;
        const char* erwartet;
    };
    // Lists: 12 = <keine>, 10, 30, 50, 99; 34 = <keine>, 00, 45, 80; 5 = <keine>, 0, 1, 9.
    const Fall fälle[] = {
        {1, 2, 3, "", "10459"},
        // Four characters whose second is "0" end in "00" (the box's own rule).
        {2, 3, 0, "", "3000"},
        {2, 3, 0, "30011", "30801"},
        {4, 2, 3, "", "99999"},
        {1, 0, 1, "12345", "12345"},
    };
    auto* c12 = liste(QStringLiteral("cmbVersichertenStatus12"));
    auto* c34 = liste(QStringLiteral("cmbVersichertenStatus34"));
    auto* c5 = liste(QStringLiteral("cmbVersichertenStatus5"));
    for (const Fall& fall : fälle) {
        // Off while box and lists are set one after the other; it goes on again further down,
        // where text typed into the box has to move the lists.
        f().FormularBereit = false;
        setzen(QStringLiteral("txtINV"), 0, QString::fromLatin1(fall.vorher));
        c12->setCurrentIndex(fall.i12);
        c34->setCurrentIndex(fall.i34);
        c5->setCurrentIndex(fall.i5);
        // Starts as false so that the check proves the routine itself sets it.
        bool bereit = false;
        f().modul.VersichertenstatusZusammensetzen(bereit);
        EXPECT_TRUE(bereit);
        EXPECT_EQ(text(QStringLiteral("txtINV"), 0)->Text(), QString::fromLatin1(fall.erwartet)) << fall.erwartet;
        if (QLatin1String(fall.erwartet) == QLatin1String("99999")) {
            EXPECT_EQ(c34->currentIndex(), 0);
            EXPECT_EQ(c5->currentIndex(), 0) << "the status box's own rule leaves the third list at its first entry";
        }
    }
    f().FormularBereit = true;
    // Typed into the box: "10" selects "10" and "00"; "99" becomes "99999".
    setzen(QStringLiteral("txtINV"), 0, QStringLiteral("10"));
    EXPECT_TRUE(c12->currentText().startsWith(QStringLiteral("10; ")));
    EXPECT_TRUE(c34->currentText().startsWith(QStringLiteral("00; ")));
    setzen(QStringLiteral("txtINV"), 0, QStringLiteral("99"));
    EXPECT_EQ(text(QStringLiteral("txtINV"), 0)->Text(), QStringLiteral("99999"));
    EXPECT_EQ(c5->currentIndex(), 0);
    // Four characters with "0" in second place: the last two are replaced by "00", here "12".
    setzen(QStringLiteral("txtINV"), 0, QStringLiteral("3012"));
    EXPECT_EQ(text(QStringLiteral("txtINV"), 0)->Text(), QStringLiteral("3000"));
}

TEST_F(Modul295, NutzerDerKasseLiestFehlerKH)
{
    öffnen(0);
    // Changed after the form is open, so the initialisation has to run again to take it up. The
    // page keeps its key "FehlerKK"; its caption and the two header fields change.
    D::ClntKonfig->setzen(QStringLiteral("NutzerBereich"), Variant(QStringLiteral("KK")));
    f().ObjektInitialisieren();
    auto* reiter = f().ui->sstBenutzer;
    EXPECT_EQ(reiter->TabCaption(f().Seite(QStringLiteral("FehlerKK"))), QStringLiteral("Fehle&r KH"));
    EXPECT_EQ(N::Kopf.Herkunft, QStringLiteral("KK"));
    EXPECT_EQ(N::Kopf.Empfänger, QStringLiteral("KH"));
}

} // namespace test295
