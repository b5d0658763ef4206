// SPDX-License-Identifier: GPL-3.0-or-later
// The bound-message questions of a message list's dispatched rows, asked together.
#include "framework/messagelist/gebundene_antworten_p.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace
{

using framework::messagelist::kalVORITesDialogNachrichten::GebundeneAntworten;
using platform::automation::Args;
using platform::automation::AutomationError;
using platform::automation::InvokeKind;
using platform::automation::Variant;

/// Messages 1 and 4 are bound to none, 2 to message 7, 3 fails; with `mitglieder` false the
/// class has neither member. Notes every call.
class Nachrichten final : public platform::automation::Object
{
public:
    bool mitglieder = true;
    QStringList aufrufe;
    QString typeName() const override { return QStringLiteral("Nachricht"); }
    void invoke(const QString& member, InvokeKind, Args& args) override
    {
        const qint32 n = args.positional.at(0).asLong();
        aufrufe << member + QLatin1Char(' ') + QString::number(n);
        if (!mitglieder)
            throw AutomationError(438, QStringLiteral("Das Objekt unterstützt diese Eigenschaft oder Methode nicht."));
        if (n == 3)
            throw AutomationError(4711, QStringLiteral("Die Verbindung ist unterbrochen."));
        if (member == QLatin1String("NummerGebundeneNachricht"))
            args.result = Variant(QString::number(n == 2 ? 7 : 0));
        else
            args.result = Variant(QStringLiteral("S%1/%2").arg(n).arg(args.positional.at(1).asLong()));
    }
};

TEST(GebundeneAntworten, ZusammenGefragtWieJedeZeileFragt)
{
    auto nachrichten = std::make_shared<Nachrichten>();
    GebundeneAntworten a(nachrichten);
    a.fragen({1, 2, 3, 4});
    // The numbers of all, then the states of those bound to none; the failing one asked once.
    EXPECT_EQ(nachrichten->aufrufe,
        QStringList({QStringLiteral("NummerGebundeneNachricht 1"),
            QStringLiteral("NummerGebundeneNachricht 2"),
            QStringLiteral("NummerGebundeneNachricht 3"),
            QStringLiteral("NummerGebundeneNachricht 4"),
            QStringLiteral("StatusGebundeneNachricht 1"),
            QStringLiteral("StatusGebundeneNachricht 4")}));
    nachrichten->aufrufe.clear();
    EXPECT_TRUE(a.gefragt(3));
    EXPECT_FALSE(a.gefragt(5));
    // A look at an answer leaves it to its row; an error or a message not asked shows none.
    ASSERT_TRUE(a.nummerSehen(2));
    EXPECT_EQ(a.nummerSehen(2)->asString(), QStringLiteral("7"));
    EXPECT_FALSE(a.nummerSehen(3));
    EXPECT_FALSE(a.nummerSehen(5));
    EXPECT_EQ(a.nummer(1).asString(), QStringLiteral("0"));
    EXPECT_EQ(a.status(1).asString(), QStringLiteral("S1/0"));
    EXPECT_EQ(a.nummer(2).asString(), QStringLiteral("7"));
    EXPECT_FALSE(a.nummerSehen(2));
    EXPECT_EQ(a.status(4).asString(), QStringLiteral("S4/0"));
    // The error goes to the row that asks, in its turn.
    try {
        a.nummer(3);
        ADD_FAILURE() << "kein Fehler";
    } catch (const AutomationError& e) {
        EXPECT_EQ(e.number(), 4711);
    }
    EXPECT_TRUE(nachrichten->aufrufe.isEmpty());
    // Each answer goes once; the bound message's state and a second question are asked now.
    EXPECT_EQ(a.status(7).asString(), QStringLiteral("S7/0"));
    EXPECT_EQ(a.nummer(1).asString(), QStringLiteral("0"));
    EXPECT_EQ(nachrichten->aufrufe,
        QStringList({QStringLiteral("StatusGebundeneNachricht 7"), QStringLiteral("NummerGebundeneNachricht 1")}));
}

TEST(GebundeneAntworten, OhneDieMitgliederLeerUndEinzelnNichtVoraus)
{
    auto nachrichten = std::make_shared<Nachrichten>();
    nachrichten->mitglieder = false;
    GebundeneAntworten a(nachrichten);
    a.fragen({1, 4});
    EXPECT_TRUE(a.nummer(1).isEmpty());
    EXPECT_TRUE(a.status(4).isEmpty());
    // One new message alone is left to its row.
    nachrichten->aufrufe.clear();
    a.fragen({4, 9});
    EXPECT_TRUE(nachrichten->aufrufe.isEmpty());
    EXPECT_TRUE(a.gefragt(9));
}

} // namespace
