// SPDX-License-Identifier: GPL-3.0-or-later
// The re-check of one stored message that the dispatch log and the case dialog share: what it
// writes and which history notes the system note gets.
#include "dialog_fixture.h"
#include "framework/message/nachricht_neu_pruefen.h"

namespace messagetest
{
namespace
{

namespace Dok = framework::message::DokumentationDialog;

// Calls the re-check directly instead of through a menu, so each test sees the returned text and
// both out-parameters.
class NeuPrüfen : public NachrichtenDialog
{
protected:
    void SetUp() override
    {
        // This override hides the base SetUp, so the base must be called by name before the dialog
        // is started.
        NachrichtenDialog::SetUp();
        starten();
    }
    // The outcome of one call. An empty `antwort` means the re-check ended without a message of
    // its own; `ausgenommen` is true where the message was left out, for example a condensed one.
    struct Ergebnis
    {
        QString antwort;
        Variant fehler;
        bool ausgenommen = false;
    };
    // Every call fills a fresh Ergebnis, so errors or a flag from an earlier message can't show up
    // in the next result. The parameters after `nr` default to the plain re-check.
    Ergebnis prüfen(qint32 nr, bool s = false, bool übergehen = false, bool sBehalten = false)
    {
        Ergebnis e;
        e.antwort = Dok::NachrichtNeuPrüfen(nr, e.fehler, e.ausgenommen, s, false, übergehen, nullptr, sBehalten);
        return e;
    }
    // Both indexes go straight into the arrays. The message's segments start at 1, so element(…,
    // 1, 3) is the third element after the key of the first segment.
    static QString element(const Variant& segmente, qint32 segment, qint32 i)
    {
        return segmente.asArray().at(segment).asArray().at(i).asString();
    }
};

TEST_F(NeuPrüfen, SchreibtSegmenteVarianteFehlerUndDieDreiNotizen)
{
    const qint32 nr = nachricht(QStringLiteral("R"));
    // The procedure changes an element and turns the admission into an extension.
    speicher().fachverfahren = [](Variant& kopf, Variant& segmente) {
        // Header element 3 holds the kind of message. The test later expects variant 2 to be
        // stored for it.
        kopf.array().set(3, Variant(QStringLiteral("VERL")));
        SafeArray fkt = segmente.asArray().at(1).asArray();
        fkt.set(3, Variant(QStringLiteral("0202")));
        // The changed segment is put back into the outer array, because that array is the argument
        // the re-check goes on with.
        segmente.array().set(1, Variant(fkt));
    };
    speicher().vorprüfung = [this](Variant&, Variant&, Variant& fehler) {
        // One error is enough to turn the status from R to E. The empty return value says that the
        // check itself ran without a technical fault.
        fehler = fehlerListe({{"FKT", "1", "3", "Aufnahmegrund fehlt", "F01"}});
        return Variant();
    };
    const Ergebnis e = prüfen(nr);
    EXPECT_EQ(e.antwort, QString());
    EXPECT_FALSE(e.ausgenommen);
    ASSERT_TRUE(e.fehler.isArray());
    EXPECT_EQ(gespeichert(nr, "NachrichtStatus").asString(), QStringLiteral("E"));
    EXPECT_EQ(platform::automation::toLong(gespeichert(nr, "NachrichtenTypVariante")), 2);
    EXPECT_EQ(element(gespeichert(nr, "Segmente"), 1, 3), QStringLiteral("0202"));
    // Index 0 of the error list holds no error, so an upper bound of 1 means exactly one error and
    // 0 means none.
    EXPECT_EQ(gespeichert(nr, "Fehler").asArray().upperBound(), 1);
    EXPECT_TRUE(gespeichert(nr, "Geprüft").isDate());
    // The procedure's check is a dry run; the message is written once, afterwards.
    EXPECT_TRUE(speicher().protokoll.contains(QStringLiteral("Fachverfahren(0)")))
        << speicher().protokoll.join(QLatin1Char(',')).toStdString();
    const QString notiz = systemHinweis(nr);
    EXPECT_TRUE(notiz.contains(QStringLiteral("[D.Fach]"))) << notiz.toStdString();
    EXPECT_TRUE(notiz.contains(QStringLiteral("1.FKT.3:LaufendeNummer=0202"))) << notiz.toStdString();
    EXPECT_TRUE(notiz.contains(QStringLiteral("[D.FehlerTS]"))) << notiz.toStdString();
    EXPECT_TRUE(notiz.contains(QStringLiteral("Nachrichtenstatus geändert von 'R:gelesen' auf 'E:fehlerhaft'.")))
        << notiz.toStdString();
    // The stored form equals the checked one: no difference to note.
    EXPECT_FALSE(notiz.contains(QStringLiteral("[D.Speichern]"))) << notiz.toStdString();
}

// Runs one table of cases over the stored status, the switches and the pre-check's result. Each
// case takes a message of its own, so no case sees what another one wrote.
TEST_F(NeuPrüfen, StatusUndNotizenNachFall)
{
    struct Fall
    {
        const char* name;
        const char* status;
        bool mitFehler;
        bool sPrüfen;
        bool übergehen;
        bool gehalten; ///< the server holds the message after its steps
        bool sBehalten; ///< a cut-off message keeps "S"
        const char* neuerStatus;
        bool ausgenommen;
        const char* notiz; ///< a text the system note holds ("" for none)
    };
    // A cut-off message (S) gets C only with `sPrüfen` and without errors; with errors it stays S
    // and is reported as left out. With `sBehalten` it also stays S, but counts as handled. V is
    // left out even with `sPrüfen` set.
    const Fall fälle[] = {
        {"OhneFehler", "M", false, false, false, false, false, "C", false, "auf 'C:geprüft'"},
        {"AbgegrenztWirdFreigegeben",
            "S",
            false,
            true,
            false,
            false,
            false,
            "C",
            false,
            "Erneute Freigabe fürs Abgrenzen/Versenden!"},
        {"AbgegrenztBleibtMitSchalter", "S", false, true, false, false, true, "S", false, ""},
        {"AbgegrenztMitFehlernBleibt", "S", true, true, false, false, false, "S", true, ""},
        {"AbgegrenztOhneSchalter", "S", false, false, false, false, false, "S", true, ""},
        {"VerdichtetNie", "V", false, true, false, false, false, "V", true, ""},
        {"UebergangenOhneFehler", "E", true, false, true, false, false, "C", false, "Prüfung wurde übergangen!"},
        {"VomServerAngehalten", "M", false, false, false, true, false, "G", true, "auf 'G:"},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        const qint32 nr = nachricht(QString::fromUtf8(f.status));
        // Both hooks are replaced in each round and hold copies of the case, so a hook never acts
        // on the message of an earlier round. This one writes G straight into the store while the
        // procedure runs, as a server holding the message would.
        speicher().fachverfahren = [this, nr, f](Variant&, Variant&) {
            if (f.gehalten)
                speicher().nachrichten[nr].insert(QStringLiteral("NachrichtStatus"), Variant(QStringLiteral("G")));
        };
        speicher().vorprüfung = [this, f](Variant&, Variant&, Variant& fehler) {
            if (f.mitFehler)
                fehler = fehlerListe({{"FKT", "1", "3", "Aufnahmegrund fehlt", "F01"}});
            return Variant();
        };
        const Ergebnis e = prüfen(nr, f.sPrüfen, f.übergehen, f.sBehalten);
        EXPECT_EQ(e.antwort, QString());
        EXPECT_EQ(e.ausgenommen, f.ausgenommen);
        EXPECT_EQ(gespeichert(nr, "NachrichtStatus").asString(), QString::fromUtf8(f.neuerStatus));
        const QString notiz = systemHinweis(nr);
        // An empty text only skips this comparison. It does not demand that the system note is
        // empty.
        if (*f.notiz) {
            EXPECT_TRUE(notiz.contains(QString::fromUtf8(f.notiz))) << notiz.toStdString();
        }
        if (f.sBehalten) {
            EXPECT_FALSE(notiz.contains(QStringLiteral("Erneute Freigabe"))) << notiz.toStdString();
        }
        // The hook would report an error in this case, yet the stored list must end without
        // entries, with upper bound 0.
        if (f.übergehen) {
            EXPECT_EQ(gespeichert(nr, "Fehler").asArray().upperBound(), 0);
        }
    }
}

} // namespace
} // namespace messagetest
