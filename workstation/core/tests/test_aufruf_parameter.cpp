// SPDX-License-Identifier: GPL-3.0-or-later
#include "workstation/core/aufruf_parameter.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace workstation;

namespace
{

// Checks how a command line is split into named switches and numbered values, and how the password
// is found, masked and removed. The table of cases runs each line through AufrufParameterLesen and
// compares names, values and their order. The single tests after it cover lookup, the way back
// from arguments to a line, and the password's other sources, a file and an environment variable.
struct Fall
{
    const char* zeile;
    std::vector<std::pair<const char*, const char*>> erwartet; // in order
};

// GoogleTest finds this function through the type's namespace, so it has to stay beside Fall.
// Without it a failing case would be shown as the raw bytes of the struct.
void PrintTo(const Fall& f, std::ostream* os)
{
    *os << f.zeile;
}

class AufrufParameterLesenTest : public testing::TestWithParam<Fall>
{
};

TEST_P(AufrufParameterLesenTest, LiestSchalterUndWerte)
{
    const Fall& f = GetParam();
    const Aufrufparameter t = AufrufParameterLesen(QString::fromUtf8(f.zeile));
    // Has to be an ASSERT: with fewer entries than expected the loop would read past the end of
    // the list.
    ASSERT_EQ(t.anzahl(), qsizetype(f.erwartet.size())) << f.zeile;
    for (size_t i = 0; i < f.erwartet.size(); ++i) {
        EXPECT_EQ(t.einträge().at(qsizetype(i)).name, QString::fromUtf8(f.erwartet[i].first));
        EXPECT_EQ(t.einträge().at(qsizetype(i)).wert, QString::fromUtf8(f.erwartet[i].second));
    }
}

// Values without a switch are numbered on their own, so b after -transfer=/tmp/a is 1, not 2.
// After a blank a word starting with a dash is the next switch, but after an equals sign it is the
// value, as in -user=-a. A doubled quote inside quotes stands for one, and a quote left open gives
// an empty value. A repeated name keeps its first spelling and place but takes the last value:
// /USER=Hans -user=Otto gives USER with Otto.
INSTANTIATE_TEST_SUITE_P(Zeilen,
    AufrufParameterLesenTest,
    testing::Values(Fall {"-user=hans -pwd \"geheim wort\"", {{"user", "hans"}, {"pwd", "geheim wort"}}},
        Fall {"eins zwei -log=c:\\x.log", {{"1", "eins"}, {"2", "zwei"}, {"log", "c:\\x.log"}}},
        Fall {"-user=a -transfer", {{"user", "a"}, {"transfer", ""}}},
        Fall {"-pwd \"offen", {{"pwd", ""}}},
        Fall {"-user  hans", {{"user", "hans"}}},
        Fall {"-a \"x\"\"y\"", {{"a", "x\"y"}}},
        Fall {"-a 'it''s' -b=2", {{"a", "it's"}, {"b", "2"}}},
        Fall {"/USER=Hans -user=Otto", {{"USER", "Otto"}}},
        Fall {"-p -updateonly", {{"p", ""}, {"updateonly", ""}}},
        Fall {"", {}},
        Fall {"-transfer=/tmp/a b", {{"transfer", "/tmp/a"}, {"1", "b"}}},
        Fall {"-log /tmp/x.log -user=-a", {{"log", "/tmp/x.log"}, {"user", "-a"}}},
        Fall {"#ALLEMODULE# #S#", {{"1", "#ALLEMODULE#"}, {"2", "#S#"}}}));

TEST(Aufrufparameter, NamenOhneGroßKlein)
{
    const Aufrufparameter t = AufrufParameterLesen(QStringLiteral("/UsEr=x"));
    EXPECT_TRUE(t.enthält(QStringLiteral("user")));
    EXPECT_EQ(t.wert(QStringLiteral("USER")), QStringLiteral("x"));
}

// Checks the round trip rather than the quoting itself: a blank and a quote inside an argument
// must survive being joined to one line and read again.
TEST(Aufrufparameter, ArgumenteWerdenZurZeile)
{
    const QString zeile = kommandozeileAusArgumenten(
        {QStringLiteral("-user=hans"), QStringLiteral("-pwd=a b"), QStringLiteral("x\"y")});
    const Aufrufparameter t = AufrufParameterLesen(zeile);
    EXPECT_EQ(t.wert(QStringLiteral("pwd")), QStringLiteral("a b"));
    EXPECT_EQ(t.wert(QStringLiteral("1")), QStringLiteral("x\"y"));
}

// The password contains a blank on purpose. Cutting only up to the blank would leave its second
// half, heim, in the line, and that is the part searched for.
TEST(Aufrufparameter, KennwortWirdMaskiertUndEntfernt)
{
    const QString zeile = QStringLiteral("-user=hans -pwd \"ge heim\" -server=s1");
    const QString maskiert = kommandozeileMaskiert(zeile);
    EXPECT_FALSE(maskiert.contains(QStringLiteral("heim")));
    EXPECT_TRUE(maskiert.contains(QStringLiteral("-server=s1")));
    const QString ohne = kommandozeileOhnePasswort(zeile);
    EXPECT_FALSE(ohne.contains(QStringLiteral("heim")));
    EXPECT_FALSE(AufrufParameterLesen(ohne).enthält(QStringLiteral("pwd")));
    EXPECT_EQ(AufrufParameterLesen(ohne).wert(QStringLiteral("server")), QStringLiteral("s1"));
}

TEST(Aufrufparameter, KennwortDateiNurFürDenBenutzer)
{
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("kennwort"));
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("geheim\n");
    // Closing writes the buffered text to disk before the file is read by name.
    f.close();
    const Aufrufparameter t = AufrufParameterLesen(QStringLiteral("-user=a -pwdfile=") + pfad);
    ::chmod(QFile::encodeName(pfad).constData(), 0644);
    QString fehler;
    // Mode 0644 lets others read the file, so it is refused with a message. After the change to
    // 0600 the same switches deliver the password, without the line break at its end.
    EXPECT_FALSE(anmeldePasswort(t, &fehler).has_value());
    EXPECT_TRUE(fehler.contains(QStringLiteral("nur für den angemeldeten Benutzer")));
    ::chmod(QFile::encodeName(pfad).constData(), 0600);
    EXPECT_EQ(anmeldePasswort(t).value_or(QString()), QStringLiteral("geheim"));
}

// Reading the password also removes the variable, so a second read would not find it and programs
// started later do not inherit it.
TEST(Aufrufparameter, KennwortAusUmgebungWirdEntnommen)
{
    qputenv(passwortVariable().toLatin1().constData(), "xyz");
    EXPECT_EQ(anmeldePasswort(Aufrufparameter()).value_or(QString()), QStringLiteral("xyz"));
    EXPECT_FALSE(qEnvironmentVariableIsSet(passwortVariable().toLatin1().constData()));
}

} // namespace
