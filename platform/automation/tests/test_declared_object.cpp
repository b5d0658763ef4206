// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/automation/automation_error.h"
#include "platform/automation/declared_object.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using namespace platform::automation;

namespace
{

/// A small class publishing every member form the programs use.
class Nachricht : public DeclaredObject<Nachricht>
{
public:
    static void declareMembers(Members<Nachricht>& m)
    {
        // The names given here are what callers may use for named arguments, and their order is
        // the positional order. Item is entered once for reading and once for writing; the writer
        // takes the key first and the assigned value last.
        m.method("NachrichtLesen", &Nachricht::NachrichtLesen, {"Nummer", Param::opt("Felder", Variant("*"))})
            .method("ObjektÖffnen", &Nachricht::ObjektÖffnen, {Param::opt("Modus")})
            .method("Tauschen", &Nachricht::Tauschen, {"Links", "Rechts"})
            .get("Item", &Nachricht::Item, {"Schlüssel"})
            .let("Item", &Nachricht::setItem, {"Schlüssel", "Wert"})
            .get("Größe", &Nachricht::Größe);
    }
    QString typeName() const override { return QStringLiteral("Nachricht"); }

    Variant NachrichtLesen(const Variant& nummer, const Variant& felder)
    {
        return Variant(toText(nummer) + QLatin1Char('/') + felder.asString());
    }
    // Returns whether the argument was left out, so a test can see what the call passed for an
    // optional parameter without a default.
    Variant ObjektÖffnen(const Variant& modus) { return Variant(modus.isMissing()); }
    // The references let the method change its arguments; whether the caller sees the change
    // depends on the by-reference marks in Args.
    void Tauschen(Variant& links, Variant& rechts) { std::swap(links, rechts); }
    Variant Item(const Variant& key) const
    {
        // Looks up without inserting, so reading an unknown key yields Empty and leaves the count
        // in Größe unchanged.
        auto it = items.find(key.asString());
        return it == items.end() ? Variant() : it->second;
    }
    void setItem(const Variant& key, const Variant& value) { items[key.asString()] = value; }
    int Größe() const { return int(items.size()); }

    // Inside the class this hides the library's toText, so NachrichtLesen uses this one: text
    // stays as it is, anything else is read as a Long.
    static QString toText(const Variant& v) { return v.isString() ? v.asString() : QString::number(v.asLong()); }
    std::map<QString, Variant> items;
};

// Runs a call and returns the number of the AutomationError it throws, or 0 if it throws nothing.
// Other exceptions pass through.
qint32 errorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const AutomationError& e) {
        return e.number();
    }
    return 0;
}

TEST(DeclaredObject, PositionalDefaultsAndNamedArguments)
{
    auto n = std::make_shared<Nachricht>();
    EXPECT_EQ(callMethod(n, QStringLiteral("NachrichtLesen"), {Variant(7)}), Variant("7/*"));
    // An argument passed explicitly as Missing counts as left out, so the default "*" is filled in
    // here too.
    EXPECT_EQ(callMethod(n, QStringLiteral("NachrichtLesen"), {Variant(7), Variant::missing()}), Variant("7/*"));

    Args args;
    // The names come in reverse order and different case, so the result "9/Segmente" shows that
    // they are matched to parameters by name, not by position.
    args.name(QStringLiteral("felder"), Variant("Segmente")).name(QStringLiteral("NUMMER"), Variant(9));
    EXPECT_EQ(invoke(n, QStringLiteral("nachrichtlesen"), InvokeKind::Method, args), Variant("9/Segmente"));

    // An optional parameter without a default receives Missing.
    EXPECT_EQ(callMethod(n, QStringLiteral("ObjektÖffnen")), Variant(true));
}

TEST(DeclaredObject, MemberNamesMatchWithoutCaseUmlautsIncluded)
{
    auto n = std::make_shared<Nachricht>();
    EXPECT_EQ(callMethod(n, QStringLiteral("OBJEKTÖFFNEN"), {Variant(1)}), Variant(false));
    EXPECT_EQ(callMethod(n, QStringLiteral("objektöffnen"), {Variant(1)}), Variant(false));
    // ß and SS fold to the same key, so both spellings reach Größe. It returns 0 because no item
    // has been stored yet.
    EXPECT_EQ(getProperty(n, QStringLiteral("GRÖSSE")), Variant(0));
    EXPECT_EQ(getProperty(n, QStringLiteral("grösse")), Variant(0));
}

TEST(DeclaredObject, ByReferenceArgumentsAreWrittenBack)
{
    auto n = std::make_shared<Nachricht>();
    Args args {Variant("links"), Variant("rechts")};
    // Only slot 0 is marked. The method swaps both values, but just the first is copied back, so
    // both slots end as "rechts".
    args.markByRef(0);
    invoke(n, QStringLiteral("Tauschen"), InvokeKind::Method, args);
    EXPECT_EQ(args.positional[0], Variant("rechts"));
    EXPECT_EQ(args.positional[1], Variant("rechts")) << "a by-value slot keeps what the caller passed";
}

TEST(DeclaredObject, PropertiesWithArguments)
{
    auto n = std::make_shared<Nachricht>();
    // The assigned value is passed apart from the index arguments; setItem receives "Nummer" as
    // key and 42 as value.
    letProperty(n, QStringLiteral("Item"), Variant(42), {Variant("Nummer")});
    EXPECT_EQ(getProperty(n, QStringLiteral("item"), {Variant("Nummer")}), Variant(42));
    EXPECT_EQ(getProperty(n, QStringLiteral("Größe")), Variant(1));
    // Set stands in for Let when the class has only one of them.
    setProperty(n, QStringLiteral("Item"), Variant(43), {Variant("Nummer")});
    EXPECT_EQ(getProperty(n, QStringLiteral("Item"), {Variant("Nummer")}), Variant(43));
}

TEST(DeclaredObject, CallErrorsCarryThePlatformNumbers)
{
    auto n = std::make_shared<Nachricht>();
    // The numbers tell the causes apart: 438 for an unknown member, 449 for a required argument
    // left out, 450 for three arguments where two are declared, 448 for an unknown argument name
    // and 91 for a null object.
    EXPECT_EQ(errorOf([&] { callMethod(n, QStringLiteral("Unbekannt")); }), 438);
    EXPECT_EQ(errorOf([&] { callMethod(n, QStringLiteral("NachrichtLesen")); }), 449);
    EXPECT_EQ(errorOf([&] { callMethod(n, QStringLiteral("NachrichtLesen"), {1, 2, 3}); }), 450);
    // The required Nummer is given by position, so the unknown name is the only thing left to
    // fail.
    Args args {Variant(1)};
    args.name(QStringLiteral("Gibtsnicht"), Variant(1));
    EXPECT_EQ(errorOf([&] { invoke(n, QStringLiteral("NachrichtLesen"), InvokeKind::Method, args); }), 448);
    EXPECT_EQ(errorOf([&] { callMethod(nullptr, QStringLiteral("X")); }), 91);
}

} // namespace

TEST(MemberKey, FoldsAsciiAndGermanNamesAlike)
{
    // Each pair holds a name and its expected key. Umlauts only change case, while ß and capital ẞ
    // both become "ss", so "Größe", "GRÖSSE" and "GRÖẞE" share the key "grösse".
    const std::pair<QString, QString> fälle[] = {
        {QStringLiteral("nummer"), QStringLiteral("nummer")},
        {QStringLiteral("NachrichtLesen"), QStringLiteral("nachrichtlesen")},
        {QStringLiteral("SEGMENT_TABELLEN2"), QStringLiteral("segment_tabellen2")},
        {QString(), QString()},
        {QStringLiteral("ObjektÖffnen"), QStringLiteral("objektöffnen")},
        {QStringLiteral("GRÖSSE"), QStringLiteral("grösse")},
        {QStringLiteral("Größe"), QStringLiteral("grösse")},
        {QStringLiteral("GRÖẞE"), QStringLiteral("grösse")},
    };
    for (const auto& [name, schlüssel] : fälle) {
        EXPECT_EQ(memberKey(name), schlüssel) << name.toStdString();
        // ASCII names as the full folding gives them.
        if (std::all_of(name.cbegin(), name.cend(), [](QChar c) { return c.unicode() < 0x80; })) {
            EXPECT_EQ(memberKey(name), name.toCaseFolded()) << name.toStdString();
        }
    }
}
