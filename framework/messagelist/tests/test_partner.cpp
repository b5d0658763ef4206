// SPDX-License-Identifier: GPL-3.0-or-later
// Client permissions, partner names and the dialogs of referenced objects.
#include "framework/messagelist/drucken.h"
#include "framework/messagelist/nachrichten_partner.h"
#include "listen_fixture.h"
#include "platform/automation/automation_error.h"

#include <QComboBox>

namespace listentest
{
namespace
{

namespace N = framework::messagelist::kalVORITesDialogNachrichten;

// Adds nothing to ListenTest and gives the suite its name. Tests here run with the installation
// ListenTest sets up by default, while PartnerMitFaellen further down asks for the demo
// installation.
class Partner : public ListenTest
{
};

TEST_F(Partner, MandantenBerechtigungAusDemRechtText)
{
    // One right text and what loading it must leave behind, both in the IN list used for queries
    // and in the mapping of single clients.
    struct Fall
    {
        const char* bereich;
        const char* recht;
        // Expected second element of the "ALL" entry. When it is true the IN list stays empty and
        // client "1" still reads false, so a reader of the mapping has to look at "ALL" before the
        // single numbers.
        bool alle;
        const char* liste;
        // Client numbers with the expected flag. For "99" the flag is not compared, because that
        // entry has no second element.
        std::vector<std::pair<const char*, bool>> einträge;
    };
    // Separators and stray letters around the numbers are skipped: "1,2;99x" yields 1, 2 and 99,
    // and ">2>" yields 2. The same number stands for different IKs depending on the area: 2 is
    // 260100024 under KH and 102000026 under KK. An empty right gives a list holding the word
    // 'KeineBerechtigung' instead of an empty list, since the empty list belongs to the right to
    // all clients.
    const Fall fälle[] = {
        {"KH", "1,2;99x", false, "('260100013', '260100024')", {{"1", true}, {"2", true}, {"99", false}}},
        {"KH", ">2>", false, "('260100024')", {{"1", false}, {"2", true}}},
        {"KH", "", false, "('KeineBerechtigung')", {{"1", false}}},
        {"KK", "x2", false, "('102000026')", {{"1", false}, {"2", true}}},
        {"KH", ">ALL", true, "", {{"1", false}}},
        {"KH", "all", true, "", {{"1", false}}},
    };
    for (const Fall& f : fälle) {
        // The loaded rights are kept in state shared by the calls, so without this reset each
        // later case would still see the result of the first one.
        N::ZustandZurücksetzen();
        nutzerBereich(QString::fromUtf8(f.bereich));
        sitzung->setzen(QStringLiteral("BerechtigungMandant"), Variant(QString::fromUtf8(f.recht)));
        N::MandantenBerechtigungLaden();
        SCOPED_TRACE(f.recht);
        EXPECT_EQ(N::BerechtigungsINListe, QString::fromUtf8(f.liste));
        EXPECT_EQ(N::MandantenBerechtigungen().Item(QStringLiteral("ALL")).asArray().at(1), Variant(f.alle));
        for (const auto& [nummer, erlaubt] : f.einträge) {
            const Variant e = N::MandantenBerechtigungen().Item(QString::fromUtf8(nummer));
            // A number in the right that belongs to no client still gets an entry, but one with a
            // single null at index 0. Reading index 1 as in the other branch would run past its
            // end.
            if (QByteArray(nummer) == "99")
                EXPECT_TRUE(e.asArray().at(0).isNull() && e.asArray().upperBound() == 0);
            else
                EXPECT_EQ(e.asArray().at(1), Variant(erlaubt)) << nummer;
        }
    }
    // Loaded once per program: a changed right takes effect at the next start.
    sitzung->setzen(QStringLiteral("BerechtigungMandant"), Variant(QStringLiteral("1")));
    // The last case was "all", which left the list empty. Had this call read the right "1" again,
    // the list would now name an IK, so the empty text below shows that the load was skipped.
    N::MandantenBerechtigungLaden();
    EXPECT_EQ(N::BerechtigungsINListe, QString());
}

// The second argument of PartnerName picks the directory: KH looks among hospitals, KK among
// insurers, and another area finds nothing even for a known IK.
TEST_F(Partner, NamenUndIKs)
{
    QString kh = QStringLiteral("KH");
    QString kk = QStringLiteral("KK");
    QString fremd = QStringLiteral("XY");
    EXPECT_EQ(N::PartnerName(QStringLiteral("260100013"), kh), QStringLiteral("Klinikum Musterstadt"));
    EXPECT_EQ(N::PartnerName(QStringLiteral("101000015"), kk), QStringLiteral("Musterkasse Nord"));
    EXPECT_EQ(N::PartnerName(QStringLiteral("101000015"), fremd), QString());
    EXPECT_EQ(N::PartnerName(QStringLiteral("1"), kh), QString());
    // A quote character inside the IK must end as an unknown partner with an empty name, not as a
    // failing lookup.
    EXPECT_EQ(N::PartnerName(QStringLiteral("26'"), kh), QString());
    EXPECT_EQ(N::IKMitName(QStringLiteral("260100024")), QStringLiteral("260100024; St. Jürgen Krankenhaus"));
    EXPECT_EQ(N::IKMitName(QStringLiteral("999999999")), QStringLiteral("999999999; <unbekannt>"));
    // Blank input counts as no IK at all and gives an empty text, unlike an unknown IK, which
    // keeps its number and gets the "<unbekannt>" mark.
    EXPECT_EQ(N::IKMitName(QStringLiteral("  ")), QString());
    EXPECT_EQ(N::IKName(QString()), QString());
    // The partner checks look at the other side: hospitals for a hospital-side installation.
    EXPECT_EQ(N::PartnerIKPrüfen(QStringLiteral("260100013"), QStringLiteral("A")), QStringLiteral("260100013"));
    // The second argument is the fallback. PartnerIKPrüfen returns the IK if it is a hospital and
    // the fallback otherwise; UnbekannteIK does the reverse, so the insurer 101000015 gives "A"
    // here and itself in the next check.
    EXPECT_EQ(N::PartnerIKPrüfen(QStringLiteral("101000015"), QStringLiteral("A")), QStringLiteral("A"));
    EXPECT_EQ(N::UnbekannteIK(QStringLiteral("101000015"), QStringLiteral("A")), QStringLiteral("101000015"));
    EXPECT_EQ(N::UnbekannteIK(QStringLiteral("260100013"), QStringLiteral("A")), QStringLiteral("A"));
}

TEST_F(Partner, NamenMehrererIKsInEinemAufruf)
{
    // Names read earlier are remembered, and a remembered name costs no call. The reset makes the
    // counts below independent of what ran before.
    N::ZustandZurücksetzen();
    // The session counts calls under the normalised member name, so the counter has to be read
    // with the same key.
    const QString ikInfo = platform::automation::memberKey(QStringLiteral("IKInfo"));
    sitzung->aufrufe.clear();
    // Five entries with a duplicate, a blank and an unknown IK: three distinct IKs remain, and
    // they must be fetched with one call.
    N::IKNamenVorladen({QStringLiteral("260100024"),
        QStringLiteral("999999999"),
        QStringLiteral("260100024"),
        QStringLiteral("  "),
        QStringLiteral("101000015")});
    EXPECT_EQ(sitzung->aufrufe.value(ikInfo), 1);
    // A name read by IKName is the list's too.
    EXPECT_EQ(N::IKName(QStringLiteral("260100013")), QStringLiteral("Klinikum Musterstadt"));
    EXPECT_EQ(N::IKMitName(QStringLiteral("260100024")), QStringLiteral("260100024; St. Jürgen Krankenhaus"));
    EXPECT_EQ(N::IKMitName(QStringLiteral("999999999")), QStringLiteral("999999999; <unbekannt>"));
    EXPECT_EQ(N::IKMitName(QStringLiteral("101000015")), QStringLiteral("101000015; Musterkasse Nord"));
    EXPECT_EQ(N::IKMitName(QStringLiteral("260100013")), QStringLiteral("260100013; Klinikum Musterstadt"));
    // One call for the preloading and one for 260100013, which was not in the preloaded list. The
    // four IKMitName reads add none, not even for 999999999, so a failed lookup is remembered too.
    EXPECT_EQ(sitzung->aufrufe.value(ikInfo), 2);
}

TEST_F(Partner, NamenMehrererIKsAlsListe)
{
    // Each IK's name as IKName reads it, in the IKs' order, from one call; a single IK is read
    // as IKName reads it.
    N::ZustandZurücksetzen();
    const QString ikInfo = platform::automation::memberKey(QStringLiteral("IKInfo"));
    sitzung->aufrufe.clear();
    // The result has one name per input at the same position, duplicates included. Null, blank and
    // unknown IKs give an empty text here; the "<unbekannt>" mark is added by IKMitName alone.
    EXPECT_EQ(N::IKNamen({QStringLiteral("260100024"),
                  QString(),
                  QStringLiteral("999999999"),
                  QStringLiteral("260100024"),
                  QStringLiteral("  "),
                  QStringLiteral("101000015")}),
        (QStringList {QStringLiteral("St. Jürgen Krankenhaus"),
            QString(),
            QString(),
            QStringLiteral("St. Jürgen Krankenhaus"),
            QString(),
            QStringLiteral("Musterkasse Nord")}));
    EXPECT_EQ(sitzung->aufrufe.value(ikInfo), 1);
    // The names read are the list's first names of these IKs.
    EXPECT_EQ(N::IKMitName(QStringLiteral("999999999")), QStringLiteral("999999999; <unbekannt>"));
    EXPECT_EQ(sitzung->aufrufe.value(ikInfo), 1);
    // Two equal IKs and an empty one leave a single IK to read, which raises the count from 1 to
    // 2.
    EXPECT_EQ(N::IKNamen({QStringLiteral("260100013"), QStringLiteral("260100013"), QString()}),
        (QStringList {QStringLiteral("Klinikum Musterstadt"), QStringLiteral("Klinikum Musterstadt"), QString()}));
    EXPECT_EQ(sitzung->aufrufe.value(ikInfo), 2);
}

TEST_F(Partner, ReferenzDialogeOeffnen)
{
    // For a case the third argument ends up in the start parameter: key 12 with 3 becomes
    // "-P:-N12-F3". The next call spells the kind in capitals and must be recognised as the same
    // dialog.
    N::ReferenzDialogÖffnen(QStringLiteral("FallKH"), QStringLiteral("12"), Variant(3));
    N::ReferenzDialogÖffnen(QStringLiteral("FALLKH"), QStringLiteral("12"), Variant(3));
    N::ReferenzDialogÖffnen(QStringLiteral("krankenhaus"), QStringLiteral("260100013"));
    // Blanks around the key are trimmed, giving "-D77". A key of blanks and an unknown kind, as in
    // the two calls after this one, start nothing and raise no message.
    N::ReferenzDialogÖffnen(QStringLiteral("Protokoll"), QStringLiteral(" 77 "));
    N::ReferenzDialogÖffnen(QStringLiteral("Krankenhaus"), QStringLiteral("   "));
    N::ReferenzDialogÖffnen(QStringLiteral("Unbekannt"), QStringLiteral("1"));
    // The second call for the same key and object brings the running dialog to the front.
    EXPECT_EQ(sitzung->gestartet,
        (QStringList {QStringLiteral("-P:-N12-F3"), QStringLiteral("-P:-N260100013"), QStringLiteral("-D77")}));
    EXPECT_EQ(sitzung->nachVorn, 1);
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(QLatin1Char('|')).toStdString();
}

TEST_F(Partner, JedeArtOeffnetIhrenDialog)
{
    struct Fall
    {
        const char* art;
        const char* schlüssel;
        // Start parameter expected for this kind. The test passes 4 as third argument throughout,
        // and only FallKK shows it, as "-P:-I18-N4"; the other kinds must ignore it.
        const char* parameter;
    };
    // (The installation's program table has no dialogs for the insurer groups of §302 and §105.)
    const Fall fälle[] = {{"KrankenhausGruppe", "7", "-P:-N7"},
        {"KrankenhausGruppeExtern", "8", "-P:-N8"},
        {"KrankenkassenGruppe", "9", "-P:-N9"},
        {"DAV", "12", "-P:-N12"},
        {"Rechenzentrum", "13", "-P:-N13"},
        {"TrustCenter", "14", "-P:-N14"},
        {"Leistungserbringer", "15", "-P:-N15"},
        {"Leistungserbringer105", "16", "-P:-N16"},
        {"Service", "17", "-P:-N17"},
        {"Krankenkasse", "101000015", "-P:-N101000015"},
        {"FallKK", "18", "-P:-I18-N4"},
        {"ICD10", "A01", "-P:-ICD10A01"},
        {"Wartungseintrag", " W1 ", "-P:W1"},
        {"Verfahren", " 3 ", "-P:-V:3"}};
    QStringList erwartet;
    for (const Fall& f : fälle) {
        N::ReferenzDialogÖffnen(QString::fromUtf8(f.art), QString::fromUtf8(f.schlüssel), Variant(4));
        erwartet << QString::fromUtf8(f.parameter);
    }
    // Compared as a whole after the loop, so a kind that starts no dialog, or two, shifts the list
    // and fails.
    EXPECT_EQ(sitzung->gestartet, erwartet);
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(QLatin1Char('|')).toStdString();
}

TEST_F(Partner, KleineRoutinen)
{
    EXPECT_TRUE(N::ArrayLeer(Variant()));
    // The first element decides: a null there makes the array count as empty although a second
    // value follows.
    EXPECT_TRUE(N::ArrayLeer(liste({Variant::null(), Variant(1)}, 0)));
    EXPECT_FALSE(N::ArrayLeer(liste({Variant(QStringLiteral("6FKT5")), Variant(1)}, 0)));
    // A digit does not stop a text from counting as lower case, whereas one lower-case letter is
    // enough to deny upper case.
    EXPECT_TRUE(N::IstKleingeschrieben(QStringLiteral("abc1")));
    EXPECT_FALSE(N::IstGroßgeschrieben(QStringLiteral("Abc")));
    auto m = framework::base::Mapping::create();
    // Without keys the text must still be a valid SQL condition. IN (NULL) is one and matches no
    // row, which an empty pair of brackets would not achieve.
    EXPECT_EQ(N::InListeAusSchlüsseln(Variant(ObjectRef(m))), QStringLiteral("IN (NULL)"));
    m->setItem(QStringLiteral("7"), Variant(1));
    m->setItem(QStringLiteral("3"), Variant(1));
    // The keys were set as 7, then 3, and come out sorted, so the text does not depend on the
    // order of insertion.
    EXPECT_EQ(N::InListeAusSchlüsseln(Variant(ObjectRef(m))), QStringLiteral("IN (3, 7)"));
    QComboBox combo;
    combo.addItems({QStringLiteral("<Default System>"), QStringLiteral("12; KIS"), QStringLiteral("; leer")});
    // Filling an empty combo box selects its first entry. That entry has no "number; name" form
    // and counts as 0.
    EXPECT_EQ(N::ComboNummer(&combo), 0);
    combo.setCurrentIndex(1);
    EXPECT_EQ(N::ComboNummer(&combo), 12);
    combo.setCurrentIndex(2);
    // A separator with nothing in front of it is an error and not 0, so it cannot be mistaken for
    // the default entry.
    EXPECT_THROW(N::ComboNummer(&combo), platform::automation::AutomationError);
}

class PartnerMitFaellen : public ListenTest
{
protected:
    void SetUp() override
    {
        // Has to be set before the base SetUp runs, because that is where the installation is
        // prepared.
        mitDemoInstallation = true;
        ListenTest::SetUp();
    }
};

TEST_F(Partner, StrukturSchluesselEinesSegmenttyps)
{
    namespace Druck = framework::messagelist::kalVORITesDrucken;
    // The segment type's number is read from the structure tables instead of being written here,
    // so the test checks the way back from number to key without depending on the table's
    // numbering.
    const Variant zeile
        = framework::dialog::DialogStrukturTabellen::SegmentTypVarianteHolen(Variant(QStringLiteral("elnHDR")));
    ASSERT_TRUE(zeile.isArray());
    const QString nummer = platform::automation::toText(zeile.asArray().at(0));
    EXPECT_EQ(Druck::SegmentTypSchlüssel(nummer), QStringLiteral("elnHDR"));
    // A text that is already a key, or a number no segment type has, comes back unchanged.
    EXPECT_EQ(Druck::SegmentTypSchlüssel(QStringLiteral("KSA1")), QStringLiteral("KSA1"));
    EXPECT_EQ(Druck::SegmentTypSchlüssel(QStringLiteral("987654")), QStringLiteral("987654"));
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(QLatin1Char('|')).toStdString();
}

// The address lines of a printout: the hospital, else the insurer, else the insurer of a card IK.
TEST_F(PartnerMitFaellen, AdresseEinesIK)
{
    const auto zeilen = [](const char* ik) { return framework::messagelist::kalVORITesDrucken::IKAdresse(ik); };
    // Builds the expected four lines from the object's own fields. `ik` selects the record and
    // `alsIK` is the number printed behind the name; they differ for a card IK.
    const auto erwartet = [this](const char* klasse, const QString& ik, const QString& alsIK) {
        const Variant f = platform::automation::callMethod(D::ServerObjektErzeugen(QString::fromUtf8(klasse)),
            QStringLiteral("FelderLesen"),
            {liste({Variant(QStringLiteral("Name")),
                 Variant(QStringLiteral("Straße")),
                 Variant(QStringLiteral("PLZ")),
                 Variant(QStringLiteral("Ort"))}),
                Variant(QStringLiteral("WHERE IK = '") + ik + QLatin1Char('\''))});
        // A lambda that returns a value cannot use ASSERT_TRUE, so the failure is recorded here
        // and the check below leaves before an index is read that does not exist. The four values
        // sit at 1 to 4 in the order the fields were asked for.
        EXPECT_TRUE(f.isArray() && f.asArray().upperBound() >= 4) << klasse;
        if (!f.isArray() || f.asArray().upperBound() < 4)
            return QStringList();
        return QStringList {f.asArray().at(1).asString() + QStringLiteral(" (IK ") + alsIK + QLatin1Char(')'),
            f.asArray().at(2).asString(),
            f.asArray().at(3).asString(),
            f.asArray().at(4).asString()};
    };
    const QStringList haus = zeilen("260100013");
    EXPECT_EQ(haus, erwartet("Krankenhaus", QStringLiteral("260100013"), QStringLiteral("260100013")));
    // Guards the comparison above, which would also hold if both sides had read an empty street.
    EXPECT_FALSE(haus.value(1).isEmpty());
    EXPECT_EQ(zeilen("101000015"), erwartet("Krankenkasse", QStringLiteral("101000015"), QStringLiteral("101000015")));
    // An older card IK names the insurer it belongs to, under the IK asked for.
    const QString kasse = N::KassenIKZuKartenIK(QStringLiteral("103999991"));
    // If the card IK mapped to itself, the next check would not exercise the step from card IK to
    // insurer, so the test stops here.
    ASSERT_NE(kasse, QStringLiteral("103999991"));
    EXPECT_EQ(zeilen("103999991"), erwartet("Krankenkasse", kasse, QStringLiteral("103999991")));
    // An unknown IK still yields four lines, three of them empty, so a printout can rely on the
    // number of lines.
    EXPECT_EQ(zeilen("999999999"),
        (QStringList {QStringLiteral("IK 999999999 <unbekannt>"), QString(), QString(), QString()}));
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(QLatin1Char('|')).toStdString();
}

} // namespace
} // namespace listentest
