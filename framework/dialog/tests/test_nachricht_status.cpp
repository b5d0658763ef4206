// SPDX-License-Identifier: GPL-3.0-or-later
#include "attrappe.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/nachricht_status.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "qt_drucken.h"

#include <gtest/gtest.h>

using dialogtest::Attrappe;
using platform::automation::Args;
using platform::automation::ObjectRef;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;

namespace
{

// Each letter of the status is translated on its own, regardless of case, and the texts are joined
// with a slash: "rm" becomes "gelesen" for R and "verändert" for M. An unknown letter gives
// "<unbekannt>", an empty status an empty text. The long string below covers twelve letters at
// once, so its order has to match the expected texts.
TEST(NachrichtStatusText, BuchstabenUndUnbekannte)
{
    EXPECT_EQ(D::NachrichtStatusText(QStringLiteral("rm")), QStringLiteral("gelesen/verändert"));
    EXPECT_EQ(D::NachrichtStatusText(QStringLiteral("X")), QStringLiteral("<unbekannt>"));
    EXPECT_EQ(D::NachrichtStatusText(QString()), QString());
    EXPECT_EQ(D::NachrichtStatusText(QStringLiteral("DFCESLOGHVNP")),
        QStringLiteral("drucken/Papierverf./geprüft/fehlerhaft/abgegrenzt/gelöscht/OK/angehalten m./angehalten/"
                       "verdichtet/N.Filter/vorProdStart"));
    EXPECT_EQ(D::BearbeitungsStatusText(1), QStringLiteral("zur Wiedervorlage"));
    EXPECT_EQ(D::BearbeitungsStatusText(7), QStringLiteral("<unbekannt>"));
}

// One table row: the note text and the complete line expected for it, both as UTF-8 literals.
struct Hinweis
{
    const char* text;
    const char* erwartet;
};

class SystemHinweisZeile : public ::testing::TestWithParam<Hinweis>
{
};

// The time and user stamp must start on a new line, so a line break is added only if the text does
// not end with one: "Text" gets one, "ab\r\n" does not. A text consisting of nothing but a line
// break is the exception and gets a second one. The fixed time also checks the leading zeros.
TEST_P(SystemHinweisZeile, ZeilenendeNurWennNoetig)
{
    const QDateTime zeit(QDate(2024, 3, 5), QTime(14, 3, 0));
    EXPECT_EQ(D::SystemHinweisZeile(QString::fromUtf8(GetParam().text), zeit, QStringLiteral("meier")),
        QString::fromUtf8(GetParam().erwartet));
}

INSTANTIATE_TEST_SUITE_P(Tabelle,
    SystemHinweisZeile,
    ::testing::Values(Hinweis {"Neun Zei\r\n", "Neun Zei\r\n-- 05.03.2024 14:03:00 Benutzer meier --\r\n"},
        Hinweis {"ab\r\n", "ab\r\n-- 05.03.2024 14:03:00 Benutzer meier --\r\n"},
        Hinweis {"\r\n", "\r\n\r\n-- 05.03.2024 14:03:00 Benutzer meier --\r\n"},
        Hinweis {"Text", "Text\r\n-- 05.03.2024 14:03:00 Benutzer meier --\r\n"}));

/// A message 12 in status "R" with system note text 0, and the text class that hands out 77.
class NachrichtSchreiben : public ::testing::Test
{
protected:
    // All three doubles write to the same `protokoll`, each entry prefixed with the object's name,
    // so one list shows every call of a test.
    void SetUp() override
    {
        D::ZustandZurücksetzen();
        auto sitzung = std::make_shared<Attrappe>(QStringLiteral("LocalSession"), protokoll);
        sitzung->setzen(QStringLiteral("BenutzerKennung"), Variant(QStringLiteral("meier")));
        nachricht = std::make_shared<Attrappe>(QStringLiteral("Nachricht"), protokoll);
        texte = std::make_shared<Attrappe>(QStringLiteral("Texte"), protokoll);
        // Only the exact condition for number 12 finds a message. Any other number gets Null,
        // which is how 13 plays the unknown message. Fields not named here read as 0, and that
        // makes the starting processing status "0:nicht bearbeitet".
        nachricht->wenn(QStringLiteral("FeldLesen"), [this](Args& a) -> Variant {
            if (a.positional[1].asString() != QLatin1String("WHERE Nummer = 12"))
                return Variant::null();
            const QString feld = a.positional[0].asString();
            if (feld == QLatin1String("Nummer"))
                return Variant(12);
            if (feld == QLatin1String("NachrichtStatus"))
                return Variant(QStringLiteral("R"));
            return Variant(0);
        });
        nachricht->wenn(QStringLiteral("FelderUpdaten"), [this](Args& a) -> Variant {
            updates.push_back(a.positional[1]);
            return {};
        });
        // The note arrives inside an array, with its text at index 1. The returned 77 is the text
        // number that `SystemHinweisAnhängen` hands on to its caller.
        nachricht->wenn(QStringLiteral("SystemHinweisAnhängen"), [this](Args& a) -> Variant {
            hinweisNachricht = a.positional[0];
            angehängt = a.positional[1].asArray().at(1).asString();
            hinweisBenutzer = a.positional[2];
            return Variant(77);
        });
        sitzung->wenn(QStringLiteral("CreateObject"), [this](Args& a) -> Variant {
            if (a.positional[0].asString() == QLatin1String("Texte"))
                return Variant(ObjectRef(texte));
            return Variant(ObjectRef(nachricht));
        });
        D::Sitzung = sitzung;
    }
    void TearDown() override { D::ZustandZurücksetzen(); }

    // Member initialisers run before SetUp, so the list already exists when the doubles receive
    // it.
    std::shared_ptr<QStringList> protokoll = std::make_shared<QStringList>();
    std::shared_ptr<Attrappe> nachricht;
    std::shared_ptr<Attrappe> texte;
    std::vector<Variant> updates;
    QString angehängt;
    Variant hinweisNachricht;
    Variant hinweisBenutzer;
};

// A change from R to C writes the message and appends a note naming the old and the new status.
// Only the start of the note is compared, because its stamp holds the current time.
TEST_F(NachrichtSchreiben, StatusWechselSchreibtHinweis)
{
    D::NachrichtStatusSetzen(12, QStringLiteral("C"));
    EXPECT_TRUE(protokoll->contains(QStringLiteral("Nachricht.NachrichtSchreiben")));
    EXPECT_TRUE(
        angehängt.startsWith(QStringLiteral("Nachrichtenstatus geändert von 'R:gelesen' auf 'C:geprüft'.\r\n-- ")));
    EXPECT_EQ(hinweisNachricht, Variant(12));
    EXPECT_EQ(hinweisBenutzer, Variant(QStringLiteral("meier")));
    EXPECT_EQ(D::SystemHinweisAnhängen(12, QStringLiteral("x")), 77);
}

// Two reasons to write nothing: message 12 already has status R, and message 13 does not exist.
// For the latter, appending a note returns 0 instead of a text number.
TEST_F(NachrichtSchreiben, GleicherStatusUndUnbekannteNachrichtSchreibenNichts)
{
    D::NachrichtStatusSetzen(12, QStringLiteral("R"));
    D::NachrichtStatusSetzen(13, QStringLiteral("C"));
    EXPECT_EQ(D::SystemHinweisAnhängen(13, QStringLiteral("x")), 0);
    EXPECT_FALSE(protokoll->contains(QStringLiteral("Nachricht.NachrichtSchreiben")));
    EXPECT_TRUE(updates.empty());
}

TEST_F(NachrichtSchreiben, BearbeitungsStatus)
{
    D::BearbeitungsStatusSetzen(12, 2);
    // Has to be an ASSERT, since the next line indexes the vector and would read past its end if
    // nothing had been updated.
    ASSERT_EQ(updates.size(), 1u);
    // The new status is the third element of the value array and is compared as a 16-bit number.
    EXPECT_EQ(updates[0].asArray().at(2), Variant(qint16(2)));
    EXPECT_TRUE(angehängt.startsWith(
        QStringLiteral("Bearbeitungsstatus geändert von '0:nicht bearbeitet' auf '2:bearbeitet'.")));
}

} // namespace
