// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/overviews/negative_list/negativliste_regeln.h"

#include <QHash>

#include <gtest/gtest.h>

using namespace negativliste;

namespace
{

const QStringList Kopf {"IKMandant", "KTSNummer", "Status", "AufnahmeNr", "Fehlertext", "IKKasse"};

QStringList zeile(const char* nummer, const char* status = "E", const char* aufnahme = "A1")
{
    return {"260100013",
        QString::fromUtf8(nummer),
        QString::fromUtf8(status),
        QString::fromUtf8(aufnahme),
        "Fehler (Abt. 0100)",
        "101000015"};
}

/// A server stand-in that knows the numbers given with their data and counts its reads.
struct Server
{
    QHash<qint32, ServerDaten> daten;
    QList<qsizetype> blöcke;
    DatenLesen lesen()
    {
        return [this](const QList<qint32>& n) {
            blöcke << n.size();
            QList<ServerDaten> r;
            for (qint32 x : n)
                if (daten.contains(x))
                    r << daten[x];
            return r;
        };
    }
};

} // namespace

TEST(NegativlisteAnsicht, BloeckeVon900UndDatenJeNachricht)
{
    QList<QStringList> liste {Kopf};
    Server s;
    for (int i = 1; i <= 1000; ++i) {
        liste << zeile(QByteArray::number(i).constData());
        s.daten.insert(i, ServerDaten {i, "KH", "KK", "E", QString(), 0, QStringLiteral("h%1").arg(i)});
    }
    Rollen r;
    const Ansicht a = AnsichtBauen(liste, r, Filter {}, s.lesen());
    // The header is a candidate too: the first block holds 899 numbers and the header.
    ASSERT_EQ(s.blöcke.size(), 2);
    EXPECT_EQ(s.blöcke[0] + s.blöcke[1], 1000);
    ASSERT_EQ(a.zeilen.size(), 1000);
    for (const Zeile& z : a.zeilen) {
        ASSERT_TRUE(z.daten.has_value());
        EXPECT_EQ(z.daten->systemHinweis, QStringLiteral("h%1").arg(z.nummer));
    }
    EXPECT_EQ(a.zeilen.first().nummer, 1);
    EXPECT_EQ(a.zeilen.last().nummer, 1000);
}

TEST(NegativlisteAnsicht, StatusBearbeitetGeloeschtUndUnbekannt)
{
    QList<QStringList> liste {Kopf,
        zeile("1"),
        zeile("2"),
        zeile("3"),
        zeile("4", "D"),
        zeile("5", "D"),
        zeile("6", "D"),
        zeile("7", "H"),
        zeile("DATEI9"),
        zeile("1 OR 1=1")};
    Server s;
    s.daten.insert(1, ServerDaten {1, {}, {}, "E", {}, 2, {}});
    s.daten.insert(2, ServerDaten {2, {}, {}, "L", {}, 0, {}});
    // 3 is not on the server any more: shown without data, never hidden.
    Rollen r;
    Ansicht a = AnsichtBauen(liste, r, Filter {}, s.lesen());
    QList<qint32> nummern;
    for (const Zeile& z : a.zeilen)
        nummern << z.nummer;
    // A number with more than digits never reaches the server and names no message.
    EXPECT_EQ(nummern, (QList<qint32> {3, 0}));
    EXPECT_EQ(a.anzahlD, 3);
    EXPECT_EQ(a.verstecktD, 3);
    EXPECT_EQ(a.anzahlH, 1);
    EXPECT_TRUE(a.info.contains("Anzahl Nachrichten im Status 'D'rucken: 3  --  "));
    EXPECT_TRUE(a.info.contains("Anzahl Nachrichten im Status ange'H'alten: 1"));

    Filter alles;
    alles.ganzeListe = true;
    alles.statusD = true;
    alles.statusH = true;
    a = AnsichtBauen(liste, r, alles, s.lesen());
    EXPECT_EQ(a.zeilen.size(), 8);
    EXPECT_TRUE(a.info.isEmpty());
}

TEST(NegativlisteAnsicht, DoppelteFilterUndFallnummern)
{
    QList<QStringList> liste {Kopf, zeile("5", "E", "A1"), zeile("5", "F", "A2"), zeile("6", "E", "A3")};
    liste[3][5] = QStringLiteral("102000026");
    Server s;
    Rollen r;
    Ansicht a = AnsichtBauen(liste, r, Filter {}, s.lesen());
    ASSERT_EQ(a.zeilen.size(), 2);
    // The later row of a number replaces the earlier one.
    EXPECT_EQ(Feld(a.zeilen[0].felder, r.status), "F");

    struct Fall
    {
        Filter filter;
        qsizetype anzahl;
    };
    Filter partner;
    partner.partner = QStringLiteral("102000026");
    Filter abteilung;
    abteilung.abteilung = QStringLiteral("0100");
    Filter keineAbteilung;
    keineAbteilung.abteilung = QStringLiteral("1500");
    Filter mandant;
    mandant.mandant = QStringLiteral("999999999");
    for (const Fall& f : {Fall {partner, 1}, Fall {abteilung, 2}, Fall {keineAbteilung, 0}, Fall {mandant, 0}}) {
        QList<QStringList> kopie = liste;
        EXPECT_EQ(AnsichtBauen(kopie, r, f.filter, s.lesen()).zeilen.size(), f.anzahl);
    }

    // The cut to admission numbers drops the header; the roles stay.
    Filter fälle;
    fälle.aufnahmeNummern = {QStringLiteral("A3")};
    a = AnsichtBauen(liste, r, fälle, s.lesen());
    ASSERT_EQ(a.zeilen.size(), 1);
    EXPECT_EQ(liste.size(), 1);
    EXPECT_EQ(r.nummer, 2);
    a = AnsichtBauen(liste, r, Filter {}, s.lesen());
    EXPECT_EQ(a.zeilen.size(), 1);
}

TEST(NegativlisteAnsicht, NummerMitKTSNRVorsatzNenntDieNachricht)
{
    for (const auto& [text, nummer] : std::initializer_list<std::pair<const char*, qint32>> {
             {"4711", 4711}, {"KTSNR:4711", 4711}, {"KTSNR:", 0}, {"KTSNR:47x1", 0}, {"ktsnr:4711", 0}, {"DATEI12", 0}})
        EXPECT_EQ(NachrichtenNummerAusText(QString::fromUtf8(text)), nummer) << text;
    // The row of such a number reads its message's data and is worked on under that number.
    QList<QStringList> liste {Kopf, zeile("KTSNR:4711")};
    Server s;
    s.daten.insert(4711, ServerDaten {4711, "KH", "KK", "E", QString(), 0, QStringLiteral("h4711")});
    Rollen r;
    const Ansicht a = AnsichtBauen(liste, r, Filter {}, s.lesen());
    ASSERT_EQ(a.zeilen.size(), 1);
    EXPECT_EQ(a.zeilen.first().nummer, 4711);
    ASSERT_TRUE(a.zeilen.first().daten.has_value());
    EXPECT_EQ(a.zeilen.first().daten->systemHinweis, "h4711");
}

TEST(NegativlisteAnsicht, ZeilenEinerNachrichtTragenJedeIhreDaten)
{
    // Two rows of one message (its number plain and with the prefix) both show its data; a
    // processed message takes both out of the view.
    QList<QStringList> liste {Kopf, zeile("4711"), zeile("KTSNR:4711"), zeile("12")};
    Server s;
    s.daten.insert(4711, ServerDaten {4711, "KH", "KK", "E", QString(), 0, QStringLiteral("h4711")});
    s.daten.insert(12, ServerDaten {12, "KH", "KK", "E", QString(), 0, QStringLiteral("h12")});
    Rollen r;
    Ansicht a = AnsichtBauen(liste, r, Filter {}, s.lesen());
    ASSERT_EQ(a.zeilen.size(), 3);
    QStringList hinweise;
    for (const Zeile& z : a.zeilen) {
        ASSERT_TRUE(z.daten.has_value()) << z.felder.value(1).toStdString();
        EXPECT_EQ(z.daten->nummer, z.nummer);
        hinweise << z.daten->systemHinweis;
    }
    EXPECT_EQ(hinweise, (QStringList {"h12", "h4711", "h4711"}));

    s.daten[4711].bearbeitung = 2;
    a = AnsichtBauen(liste, r, Filter {}, s.lesen());
    ASSERT_EQ(a.zeilen.size(), 1);
    EXPECT_EQ(a.zeilen.first().nummer, 12);
}

TEST(NegativlisteAnsicht, OrdnungNachDerAufZwanzigStellenGefülltenNummer)
{
    // Rows sort by the number field filled up to 20 places with zeros, as text: "0009" takes the
    // place of "9" (and, coming later, replaces it), a number with a prefix comes after the short
    // numbers, numbers of 10 and 19 digits after it and name no message; a 19-character field
    // "0123…" takes the place of the 18-digit number it fills up to (and, coming later, replaces
    // it); a status "d" is hidden as "D" is.
    QList<QStringList> liste {Kopf,
        zeile("10"),
        zeile("9", "E"),
        zeile("KTSNR:5"),
        zeile("0009", "F"),
        zeile("1234567890123456789"),
        zeile("1234567890"),
        zeile("123456789012345678"),
        zeile("0123456789012345678", "F"),
        zeile("11", "d"),
        zeile("100")};
    Server s;
    Rollen r;
    const Ansicht a = AnsichtBauen(liste, r, Filter {}, s.lesen());
    QStringList felder;
    for (const Zeile& z : a.zeilen)
        felder << Feld(z.felder, r.nummer) + QLatin1Char('/') + Feld(z.felder, r.status);
    EXPECT_EQ(felder,
        (QStringList {
            "0009/F", "10/E", "100/E", "KTSNR:5/E", "1234567890/E", "0123456789012345678/F", "1234567890123456789/E"}));
    EXPECT_EQ(a.anzahlD, 1);
    EXPECT_EQ(a.verstecktD, 1);
    QList<qint32> nummern;
    for (const Zeile& z : a.zeilen)
        nummern << z.nummer;
    EXPECT_EQ(nummern, (QList<qint32> {9, 10, 100, 5, 0, 0, 0}));
}

TEST(NegativlisteAnsicht, StatusDUndHNurAlsEinzelnerBuchstabe)
{
    // "D" and "H" in either case hide their rows; longer statuses and other letters do not.
    QList<QStringList> liste {Kopf,
        zeile("1", "d"),
        zeile("2", "h"),
        zeile("3", "DH"),
        zeile("4", "\u1E0C"),
        zeile("5", " H"),
        zeile("6", "E"),
        zeile("7", "")};
    Server s;
    Rollen r;
    const Ansicht a = AnsichtBauen(liste, r, Filter {}, s.lesen());
    EXPECT_EQ(a.anzahlD, 1);
    EXPECT_EQ(a.anzahlH, 1);
    QList<qint32> nummern;
    for (const Zeile& z : a.zeilen)
        nummern << z.nummer;
    EXPECT_EQ(nummern, (QList<qint32> {3, 4, 5, 6, 7}));
}
