// SPDX-License-Identifier: GPL-3.0-or-later
// The list reads of the dispatch log's start sent together: each answer is the one the read
// itself gives, taken once, and a read's error comes where the read would have raised it.
#include "dialogs/overviews/dispatch_log/frm_dialog_p.h"
#include "dialogs/overviews/dispatch_log/tests/versand_fixture.h"
#include "dialogs/overviews/dispatch_log/vorab_lesen.h"
#include "framework/dialog/anmeldung_vorziehen.h"
#include "platform/automation/answers_ahead.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace
{

using versand::test::Versandprotokoll;
using namespace versand;

/// The rows as texts, their fields joined by "|".
QStringList texte(const QList<Variant>& zeilen)
{
    QStringList l;
    for (const Variant& z : zeilen) {
        QStringList felder;
        for (qint32 i = 1; z.isArray() && i <= z.asArray().upperBound(); ++i)
            felder << text(element(z, i));
        l << felder.join(QLatin1Char('|'));
    }
    return l;
}

/// The error number a read raises; 0 for none.
qint32 fehlerVon(const std::function<void()>& lesen)
{
    try {
        lesen();
    } catch (const platform::automation::AutomationError& e) {
        return e.number();
    }
    return 0;
}

/// The entries of the start's lists, one text per list, the procedures offered and the one
/// chosen, and whether the cancellation is offered.
QStringList listen(const versand::frmDialog& form)
{
    const Ui::frmDialog& ui = *form.ui;
    QStringList l;
    for (platform::ui::ComboBox* c : {ui.cmbVorsystem,
             ui.cmbMandanten,
             ui.cmbKKG,
             ui.cmbBenutzer,
             ui.cmbLeistungserbringer,
             ui.cmbFachabteilung,
             ui.cmbNT}) {
        QStringList einträge;
        for (int i = 0; i < c->ListCount(); ++i)
            einträge << c->List(i);
        l << einträge.join(QLatin1Char('|'));
    }
    l << form.AngeboteneVerfahren().join(QLatin1Char('|'));
    l << (form.AktuellesVerfahren() ? form.AktuellesVerfahren()->Name : QStringLiteral("-"));
    l << (form.mnuStornoNeuberechnung->isVisible() ? QStringLiteral("Storno") : QStringLiteral("-"));
    return l;
}

/// A start with the session and the questions asked ahead (on this thread: the stand-in serves
/// here), beside one without.
class VorabStart : public Versandprotokoll
{
protected:
    /// The lists of a start without questions asked ahead; the form is closed after it.
    QStringList listenOhneVorab()
    {
        öffnen();
        const QStringList ohne = listen(*form);
        this->schließen();
        dialogtest::LocalSession::abmelden();
        D::ZustandZurücksetzen();
        // This process's own program name again, as the fixture gives it: with the emptied one
        // every test process of this program asks for the same single instance, and a start
        // beside another test's is refused.
        D::ProgrammName = QStringLiteral("Dialog-") + QString::number(QCoreApplication::applicationPid());
        D::Befehlszeile = QStringLiteral("-KALVORI TESSARO CLIENT");
        return ohne;
    }

    /// As starten() asks ahead, in a process whose tables are still empty.
    void vorabFragen()
    {
        T::CachesLeeren();
        dialogtest::LocalSession::registrieren(QStringLiteral("ADMIN"));
        D::AnmeldungVorziehen(D::AnmeldungsFaden::DieserFaden, D::Befehlszeile);
    }

    /// The form started after the questions, without a message box.
    void laden()
    {
        form = new versand::frmDialog();
        platform::ui::Load(form);
        ASSERT_TRUE(form);
        ui = form->ui.get();
        EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
    }
};

TEST_F(VorabStart, DieVorabGefragteStartFragenGebenDieGleichenListen)
{
    // The answer count lives for the process: an earlier start in it must not count here.
    platform::automation::answersahead::begin({});
    platform::automation::answersahead::end();
    const QStringList ohne = listenOhneVorab();
    vorabFragen();
    laden();
    EXPECT_EQ(listen(*form), ohne);
    ASSERT_FALSE(ohne.value(1).isEmpty());
    ASSERT_FALSE(ohne.value(3).isEmpty());
    // The installation values, the message object, its criteria, the rights with the source
    // systems' one, the seven shared objects of the list reads, the seven list reads of this
    // user, the cancellation's setting, the departments' key directory, the procedures' rows,
    // the default procedure, the display kind, and the empty selection list opened and listed.
    EXPECT_EQ(platform::automation::answersahead::answered(), 25);
    EXPECT_EQ(platform::automation::answersahead::kept(), 0);
}

TEST_F(VorabStart, EineSchreibendeAnfrageNachDenVorabFragenLässtDieListenNeuLesen)
{
    const QStringList ohne = listenOhneVorab();
    vorabFragen();
    ASSERT_GT(platform::automation::answersahead::kept(), 0);
    // A write sent meanwhile drops every answer: the form reads its lists itself.
    platform::automation::answersahead::noteCall(
        QStringLiteral("NachrichtSchreiben"), platform::automation::InvokeKind::Method);
    EXPECT_EQ(platform::automation::answersahead::kept(), 0);
    laden();
    EXPECT_EQ(listen(*form), ohne);
    EXPECT_EQ(platform::automation::answersahead::kept(), 0);
}

TEST_F(Versandprotokoll, ZusammenGeleseneListenAntwortenWieIhreLesung)
{
    öffnen();
    // The start leaves no answer behind: a later fill reads anew.
    EXPECT_FALSE(VorabGelesen(QStringLiteral("Benutzer"), feldliste({"Kennung"}), QStringLiteral("WHERE Nummer > 0")));

    struct Fall
    {
        const char* name;
        Lesung lesung;
        bool fehler;
    };
    const std::vector<Fall> fälle {
        {"Benutzer", {QStringLiteral("Benutzer"), feldliste({"Kennung"}), QStringLiteral("WHERE Nummer > 0")}, false},
        {"Vorsysteme",
            {QStringLiteral("Vorsystem"), feldliste({"Nummer", "Beschreibung"}), QStringLiteral("WHERE Nummer > 0")},
            false},
        {"keine Zeile",
            {QStringLiteral("Krankenhaus"), feldliste({"IK", "Name", "Nummer"}), QStringLiteral("WHERE Nummer < 0")},
            false},
        {"unbekanntes Feld",
            {QStringLiteral("Benutzer"), feldliste({"GibtEsNicht"}), QStringLiteral("WHERE Nummer > 0")},
            true},
        {"falsche Bedingung",
            {QStringLiteral("Benutzer"), feldliste({"Kennung"}), QStringLiteral("WHERE Nummer >")},
            true},
        {"unbekannte Klasse",
            {QStringLiteral("KeineSolcheKlasse"), feldliste({"Nummer"}), QStringLiteral("WHERE Nummer > 0")},
            true},
    };
    std::vector<Lesung> lesungen;
    for (const Fall& f : fälle)
        lesungen.push_back(f.lesung);
    ZusammenLesen(lesungen);
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        const Lesung& l = f.lesung;
        std::optional<QList<Variant>> vorab;
        const qint32 fehlerVorab = fehlerVon([&] { vorab = VorabGelesen(l.klasse, l.felder, l.bedingung); });
        QList<Variant> einzeln;
        const qint32 fehlerEinzeln = fehlerVon([&] { einzeln = datensätze(l.klasse, l.felder, l.bedingung); });
        EXPECT_EQ(fehlerEinzeln != 0, f.fehler);
        EXPECT_EQ(fehlerVorab, fehlerEinzeln);
        if (fehlerEinzeln == 0) {
            ASSERT_TRUE(vorab.has_value());
            EXPECT_EQ(texte(*vorab), texte(einzeln));
        }
        // Taken once: the next read goes to the server.
        EXPECT_FALSE(VorabGelesen(l.klasse, l.felder, l.bedingung));
    }
    EXPECT_FALSE(
        texte(datensätze(QStringLiteral("Benutzer"), feldliste({"Kennung"}), QStringLiteral("WHERE Nummer > 0")))
            .isEmpty());

    ZusammenLesen({fälle[0].lesung});
    VorabVergessen();
    EXPECT_FALSE(VorabGelesen(fälle[0].lesung.klasse, fälle[0].lesung.felder, fälle[0].lesung.bedingung));
}

} // namespace
