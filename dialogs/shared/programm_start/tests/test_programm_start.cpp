// SPDX-License-Identifier: GPL-3.0-or-later
// The shared start of the dialog programs: the end with the last window, and German dates and
// texts on a machine whose locale is C (the tests run under LANG=C.UTF-8).
#include "dialogs/shared/programm_start/programm_start.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/werte.h"
#include "platform/automation/oa_date.h"
#include "platform/os/locale_info.h"
#include "platform/ui/form.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/uebersetzung.h"

#include <QDialogButtonBox>
#include <QEventLoop>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace
{

using platform::automation::Variant;

/// The program's event loop in the test: the end of the program ends it with 0.
QEventLoop* schleife = nullptr;
// Checks the shared start by letting a nested event loop stand in for the program's own.
// `ereignisschleife` publishes its loop in `schleife`, and `programmEnde`, handed to
// `EndeMitLetztemFenster` before a form is closed, ends that loop with 0. A result of -1 therefore
// means that nothing ended the program in time. The tests of German texts and of window titles
// compare strings and need no loop.
void programmEnde()
{
    // The connections made on `qApp` outlive a single case, so a late check may call this when no
    // loop is running.
    if (schleife)
        schleife->exit(0);
}

/// Runs the event loop until the program would end (0) or the time passes (-1), after `tun`.
int ereignisschleife(const std::function<void()>& tun, int millisekunden = 5000)
{
    QEventLoop lauf;
    schleife = &lauf;
    // Queued, so that `tun` runs inside the loop: an exit requested before `exec` would be lost.
    QTimer::singleShot(0, &lauf, tun);
    // With `lauf` as context the timer dies with the loop, so an early end leaves no callback
    // holding a dangling reference.
    QTimer::singleShot(millisekunden, &lauf, [&lauf] { lauf.exit(-1); });
    const int code = lauf.exec();
    // `lauf` is a local object; the pointer must not outlast it.
    schleife = nullptr;
    return code;
}

// A form that is loaded but hidden must not keep the program running, whether the main form is
// unloaded or closed by its close box. Both ways must yield 0 before the five seconds are over.
TEST(ProgrammEnde, DasProgrammEndetMitSeinemLetztenFenster)
{
    const struct
    {
        const char* fall;
        bool nebenformSichtbar;
        bool schließfeld;
    } fälle[] = {
        {"Beenden, eine verborgene Form bleibt geladen", false, false},
        {"Schliessfeld, eine verborgene Form bleibt geladen", false, true},
    };
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.fall);
        auto* haupt = new platform::ui::Form();
        // Becomes null if the form is deleted, so the unload after the loop never gets a dangling
        // pointer.
        QPointer<platform::ui::Form> neben = new platform::ui::Form();
        programmstart::EndeMitLetztemFenster(haupt, programmEnde);
        platform::ui::Load(haupt);
        platform::ui::Load(neben);
        haupt->show();
        EXPECT_EQ(ereignisschleife([haupt, f] {
            if (f.schließfeld)
                haupt->close();
            else
                platform::ui::Unload(haupt);
        }),
            0);
        // Removes the hidden form, so that the next case starts without it.
        platform::ui::Unload(neben);
    }
}

// The counterpart: a second form that is still shown holds the program after the main form has
// gone, and closing it then ends the program.
TEST(ProgrammEnde, EinNochGezeigtesFensterHaeltDasProgrammBisEsGeschlossenIst)
{
    auto* haupt = new platform::ui::Form();
    QPointer<platform::ui::Form> neben = new platform::ui::Form();
    programmstart::EndeMitLetztemFenster(haupt, programmEnde);
    platform::ui::Load(haupt);
    haupt->show();
    neben->show();
    // Here running out of time is the expected result, so the wait is cut to 500 ms: the check
    // finds `neben` visible and does not call `programmEnde`.
    EXPECT_EQ(ereignisschleife([haupt] { platform::ui::Unload(haupt); }, 500), -1);
    // Shows that the program went on because of a visible window, not because the check failed to
    // notice the unload.
    EXPECT_TRUE(programmstart::FensterSichtbar());
    EXPECT_EQ(ereignisschleife([neben] { neben->close(); }), 0);
}

TEST(DeutscheUmgebung, DatenUndTexteSindDeutschAuchUnterDemCLocale)
{
    namespace K = framework::base::kalVORITesKonvertierung;
    // The texts in the table below are formatted in German only after this call, so a failure
    // stops the test here.
    ASSERT_TRUE(platform::ui::deutscheOberflaecheLaden());
    const QDate tag(1940, 3, 15);
    // Takes the path of a date value turned into text: date number, Variant, then string in the
    // user's locale. A failed conversion is reported and gives an empty text.
    const auto alsText = [](const QDateTime& zeit) {
        Variant text;
        EXPECT_TRUE(K::TypUmwandeln(Variant::date(platform::automation::toOADate(zeit)),
            platform::automation::VarType::String,
            platform::os::LocaleId::UserDefault,
            text));
        return text.isString() ? text.asString() : QString();
    };
    // Each text is computed while the table is built. Midnight yields the date alone
    // ("15.03.1940"), any other time is appended ("19.12.2026 15:07:39").
    const struct
    {
        const char* feld;
        QString text;
        const char* erwartet;
    } felder[] = {
        {"Fall Krankenhaus, Geburtsdatum (dd. mmmm yyyy)",
            framework::dialog::kalVORITesDialog::DatumAnzeigeFormatieren(
                QStringLiteral("19400315"), QStringLiteral("JJJJMMTT")),
            "15. März 1940"},
        {"ELN_ABR, Monat (mmmm yyyy)",
            framework::dialog::kalVORITesDialog::DatumAnzeigeFormatieren(
                QStringLiteral("202603"), QStringLiteral("JJJJMM")),
            "März 2026"},
        {"Datum als Text in der Benutzersprache (dd.mm.yyyy)", alsText(tag.startOfDay()), "15.03.1940"},
        {"Zeitpunkt als Text in der Benutzersprache",
            alsText(QDateTime(QDate(2026, 12, 19), QTime(15, 7, 39))),
            "19.12.2026 15:07:39"},
        {"Datum im Standardformat", QLocale().toString(tag, QLocale::ShortFormat), "15.03.40"},
        {"Qt-Knopf Abbrechen",
            QDialogButtonBox(QDialogButtonBox::Cancel).button(QDialogButtonBox::Cancel)->text(),
            "Abbrechen"},
    };
    for (const auto& f : felder)
        EXPECT_EQ(f.text, QString::fromUtf8(f.erwartet)) << f.feld;
    EXPECT_EQ(platform::os::userLocaleId(), platform::os::LocaleId::German);
}

// Message boxes carry the main form's German name, never the program file's.
TEST(ProgrammTitel, DerNameDesFenstersVorImTessaroServer)
{
    // The title ends before the first " im Tessaro Server" in any case of letters, even if the
    // words occur twice; a caption without them stays whole and an empty one stays empty.
    const std::pair<const char*, const char*> fälle[] = {
        {"Negativliste im Tessaro Server", "Negativliste"},
        {"PKV Anforderung med. Begründung im Tessaro Server - VNr: A123456789 PNr:  - im Tessaro Server",
            "PKV Anforderung med. Begründung"},
        {"Versandstatistik", "Versandstatistik"},
        {"Fall Krankenkasse IM TESSARO SERVER - 4711; Muster, Max", "Fall Krankenkasse"},
        {"", ""},
    };
    for (const auto& [fenster, titel] : fälle)
        EXPECT_EQ(programmstart::ProgrammTitel(QString::fromUtf8(fenster)), QString::fromUtf8(titel)) << fenster;
}

} // namespace
