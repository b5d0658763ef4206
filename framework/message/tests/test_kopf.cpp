// SPDX-License-Identifier: GPL-3.0-or-later
// Start, header, status panel, change guard and the delete and discard questions of the test
// message dialog.
#include "dialog_fixture.h"

#include <QEventLoop>
#include <QMenu>
#include <QTimer>

namespace messagetest
{
namespace
{

// Drives a full start by number and reads the result at three levels: the start values, the header
// in N::Kopf and the controls filled from it. The other tests that start with -N rely on this
// path.
TEST_F(NachrichtenDialog, StartMitNummerZeigtDieNachrichtMitKopfUndStatusfeld)
{
    const qint32 nr = nachricht(QStringLiteral("R"), QStringLiteral("KK"), QStringLiteral("KH"));
    // The date is put into the store before the start, because the dialog reads the message while
    // starting. A minute ahead leaves enough room that it is still in the future when the panel is
    // filled.
    speicher().nachrichten[nr].insert(QStringLiteral("NachrichtDatum"),
        Variant::date(platform::automation::toOADate(QDateTime::currentDateTime().addSecs(60))));
    // A switch that begins with "-N" before the number does not turn the start into Anlegen.
    starten(QStringLiteral("ADMIN"), QStringLiteral("-NT:X -N") + QString::number(nr));
    EXPECT_EQ(N::StartNachrichtNummer, nr);
    EXPECT_EQ(D::StartModus, qint16(V::Anzeigen));
    EXPECT_EQ(N::Kopf.Nummer, nr);
    EXPECT_EQ(ui->txtStatusAnzeige_0->Text(), QString::number(nr));
    EXPECT_EQ(ui->txtStatusAnzeige_5->Text(), QStringLiteral("R"));
    EXPECT_EQ(ui->txtStatusAnzeige_3->Text(), QStringLiteral("11"));
    EXPECT_EQ(ui->txtStatusAnzeige_6->BackColor(), 0xC0FFFF) << "a message date in the future";
    EXPECT_EQ(ui->lblStatusAnzeige_13->Caption(), QStringLiteral("Versand nach Meldung"));
    EXPECT_EQ(ui->txtStatus->Text(), QStringLiteral("gelesen"));
    EXPECT_EQ(ui->txtStatus->BackColor(), 0xC0FFFF);
    EXPECT_TRUE(ui->txtStatus->font().bold());
    EXPECT_EQ(ui->txtFKT_0->Text(), QStringLiteral("20240105"));
    EXPECT_EQ(ui->comFKT->Text(), QStringLiteral("1500 Chirurgie"));
    EXPECT_EQ(ui->grdBES->Rows(), 3);
    // The command line holds no -FKK switch, so this 22 does not come from there.
    EXPECT_EQ(N::StartFallNrKK, 22);
    // isVisibleTo answers as if the form itself were shown, so these checks do not depend on the
    // window being on the screen.
    EXPECT_TRUE(ui->cmdAbsenderAnzeigen->isVisibleTo(form)) << "ADMIN sees all clients";
    // The entry in the menu bar is the menu's action. The menu's own isVisible would only tell
    // whether it is popped up.
    EXPECT_FALSE(ui->mnuWartung->menuAction()->isVisible());
    EXPECT_TRUE(ui->cmdRouting_0->isVisibleTo(form));
}

TEST_F(NachrichtenDialog, OhneNummerStartetInAnlegen)
{
    // With no -N switch there is no message to show. The two case numbers are still taken over,
    // each into its own start value: -FKK7 gives StartFallNrKK 7 and -FKH3 gives StartFallNr 3.
    starten(QStringLiteral("ADMIN"), QStringLiteral("-FKK7 -FKH3"));
    EXPECT_EQ(D::StartModus, qint16(V::Anlegen));
    EXPECT_EQ(N::StartFallNrKK, 7);
    EXPECT_EQ(N::StartFallNr, 3);
}

TEST_F(NachrichtenDialog, SachbearbeiterOhneTerminrechtUndWartungMitTextansicht)
{
    starten(QStringLiteral("SACHBEARBEITER"));
    for (QWidget* knopf : {static_cast<QWidget*>(ui->cmdRouting_0), static_cast<QWidget*>(ui->cmdRouting_2)})
        EXPECT_FALSE(knopf->isVisibleTo(form));
    EXPECT_FALSE(ui->mnuWartung->menuAction()->isVisible());
    // The first dialog is closed and its session logged off before the next start, so that the
    // last check looks at a form started for WARTUNG and not at the clerk's.
    this->schließen();
    NachrichtenSitzung::abmelden();
    starten(QStringLiteral("WARTUNG"));
    EXPECT_TRUE(ui->mnuWartung->menuAction()->isVisible());
}

TEST_F(NachrichtenDialog, ÄnderungssperreMitDemStatustext)
{
    starten();
    // The user's side, the origin and the receiver are set by hand, since the change guard is
    // asked directly here and no message was loaded by number.
    D::ClntKonfig->setzen(QStringLiteral("NutzerBereich"), Variant(QStringLiteral("KH")));
    N::Kopf.Herkunft = QStringLiteral("KH");
    N::Kopf.Empfänger = QStringLiteral("KK");
    EXPECT_TRUE(N::NachrichtÄnderbar(QStringLiteral("M")));
    EXPECT_TRUE(meldungen.isEmpty());
    // The answers must be in place before the call that shows a box. The call above needs none, as
    // a permitted change shows nothing.
    antworten = {A::OK};
    EXPECT_FALSE(N::NachrichtÄnderbar(QStringLiteral("SV")));
    ASSERT_EQ(meldungen.size(), 1);
    // meldungen, titelListe and knopfListe run in parallel: the same index belongs to the same
    // box. The status text is fetched from its function, so the check follows the wording used
    // there.
    EXPECT_EQ(meldungen[0],
        QStringLiteral("Eine Nachricht mit Status \"") + D::NachrichtStatusText(QStringLiteral("SV"))
            + QStringLiteral("\" kann/darf nicht verändert werden!"));
    EXPECT_EQ(titelListe[0], QStringLiteral("Nachricht ändern"));
    // A message inside the facility may always be changed.
    N::Kopf.Empfänger = QStringLiteral("KL");
    // The origin is still KH from above; only the receiver differs from the refused case.
    EXPECT_TRUE(N::NachrichtÄnderbar(QStringLiteral("O")));
}

TEST_F(NachrichtenDialog, GeänderteNachrichtBekommtDieGegenseiteAlsEmpfänger)
{
    starten();
    struct Fall
    {
        const char* herkunft;
        const char* vorher;
        const char* nachher;
    };
    // In the first two cases the receiver equals the origin, and the change must turn it to the
    // other side: KH becomes KK, KK becomes KH. With origin BS the receiver KH stays KH.
    for (const Fall& f : {Fall {"KH", "KH", "KK"}, Fall {"KK", "KK", "KH"}, Fall {"BS", "KH", "KH"}}) {
        N::Kopf.Herkunft = QString::fromUtf8(f.herkunft);
        N::Kopf.Empfänger = QString::fromUtf8(f.vorher);
        // Set again on each turn, because the previous turn left the status at M. Without this the
        // status check below would hold from the second case on even if the call did nothing.
        N::Kopf.NachrichtStatus = QStringLiteral("R");
        N::StatusVerändertSetzen();
        EXPECT_EQ(N::Kopf.Empfänger, QString::fromUtf8(f.nachher)) << f.herkunft;
        EXPECT_EQ(N::Kopf.NachrichtStatus, QStringLiteral("M"));
        EXPECT_EQ(ui->txtStatus->Text(), QStringLiteral("verändert"));
    }
}

TEST_F(NachrichtenDialog, LöschfrageVerweigertGenauAbgegrenzt)
{
    starten();
    antworten = {A::OK};
    // S is refused with a plain notice, so the answer is OK and the result false. SV below begins
    // with the same letter but gets as far as the question, so the status is compared as a whole
    // and not by its first letter.
    N::Kopf.NachrichtStatus = QStringLiteral("S");
    EXPECT_FALSE(N::LöschenBestätigen());
    // An assertion that ends the test, since the next line reads element 0.
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_EQ(meldungen[0], QStringLiteral("Nachricht im Status abgegrenzt darf nicht gelöscht werden!"));
    N::Kopf.NachrichtStatus = QStringLiteral("SV");
    antworten = {A::Ja};
    EXPECT_TRUE(N::LöschenBestätigen());
    // The lists are not emptied between the calls: the refusal is box 0, this question box 1 and
    // the discard question below box 2. The text is compared character by character, including the
    // uneven line breaks.
    EXPECT_EQ(meldungen[1],
        QStringLiteral(
            "Sie haben die Nachricht zum Löschen ausgewählt.\r\n\nWollen Sie diese Nachricht wirklich löschen?"));
    EXPECT_EQ(titelListe[1], QStringLiteral("Nachricht löschen"));
    EXPECT_EQ(knopfListe[1], 4 | 16 | 256);
    antworten = {A::Nein};
    EXPECT_FALSE(N::VerwerfenBestätigen());
    EXPECT_EQ(meldungen[2],
        QStringLiteral("Sie haben die Nachricht nicht gespeichert.\r\n\nWollen Sie die Änderungen für diese Nachricht "
                       "verwerfen?"));
    EXPECT_EQ(titelListe[2], QStringLiteral("Nachricht speichern"));
}

TEST_F(NachrichtenDialog, LöschenPrüftDasÄnderungsrechtSelbst)
{
    const qint32 nr = nachricht(QStringLiteral("C"));
    starten(QStringLiteral("AUSKUNFT"), QStringLiteral("-N") + QString::number(nr));
    // The right is tested before the question, so the box that appears is a refusal to be closed
    // with OK and not a choice of Ja or Nein.
    antworten = {A::OK};
    EXPECT_FALSE(N::LöschenBestätigen());
    ASSERT_FALSE(meldungen.isEmpty());
    EXPECT_EQ(meldungen.last(), QStringLiteral("Sie haben keine Berechtigung, Nachrichten zu löschen!"));
    // Deleting checks the right again by itself and throws, so a caller that skips the question,
    // or ignores its answer, still changes nothing. The stored status C below confirms it.
    EXPECT_THROW(N::LogischLöschen(), platform::automation::AutomationError);
    EXPECT_EQ(gespeichert(nr, "NachrichtStatus").asString(), QStringLiteral("C"));
}

TEST_F(NachrichtenDialog, LogischesLöschenSchreibtDenStatusL)
{
    const qint32 nr = nachricht(QStringLiteral("C"));
    starten(QStringLiteral("ADMIN"), QStringLiteral("-N") + QString::number(nr));
    // Asks nothing; the question is LöschenBestätigen's part. The status goes into the header and
    // the stored message alike, and the change is noted in the system note.
    N::LogischLöschen();
    EXPECT_EQ(N::Kopf.NachrichtStatus, QStringLiteral("L"));
    EXPECT_EQ(gespeichert(nr, "NachrichtStatus").asString(), QStringLiteral("L"));
    // The note gives each status as letter, colon and text. The comparison stops after "L:", so
    // the wording for the new status is left open.
    EXPECT_TRUE(systemHinweis(nr).startsWith(QStringLiteral("Nachrichtenstatus geändert von 'C:geprüft' auf 'L:")))
        << systemHinweis(nr).toStdString();
}

TEST_F(NachrichtenDialog, SteuerungsinformationenNurImAnzeigemodus)
{
    const qint32 nr = nachricht(QStringLiteral("C"));
    starten(QStringLiteral("ADMIN"), QStringLiteral("-N") + QString::number(nr));
    // The menu entry is tested for this mode, so the test ends here if the start led to another
    // one.
    ASSERT_EQ(V::Bearbeitungsmodus, V::Anzeigen);
    // The same entry works as a switch: the first trigger shows the panel, the second hides it.
    ui->mnuStatusAnzeige->trigger();
    EXPECT_TRUE(ui->frmStatusAnzeige->isVisibleTo(form));
    EXPECT_EQ(ui->frmStatusAnzeige->Height(), 5490);
    ui->mnuStatusAnzeige->trigger();
    EXPECT_FALSE(ui->frmStatusAnzeige->isVisibleTo(form));
    ui->chkTestnachricht->setValue(1);
    N::TestFarbeSetzen(ui->chkTestnachricht);
    EXPECT_EQ(ui->chkTestnachricht->BackColor(), 0xC0FFFF);
}

} // namespace
} // namespace messagetest

namespace messagetest
{
namespace
{

TEST_F(NachrichtenDialog, GelöschteNachrichtWirdNachFragePhysikalischGelöscht)
{
    const qint32 nr = nachricht(QStringLiteral("L"));
    starten(QStringLiteral("ADMIN"), QStringLiteral("-N") + QString::number(nr));
    antworten = {A::Ja};
    // True means that the message has status L and the user agreed to the physical deletion.
    EXPECT_TRUE(form->ObjektLöschen());
    EXPECT_EQ(meldungen.last(), QStringLiteral("Wollen Sie diese Nachricht wirklich physikalisch löschen?"));
    EXPECT_EQ(titelListe.last(), QStringLiteral("Nachricht löschen"));
    // Changes the header in memory only. The decision is taken from there, so the next call
    // answers false although the store still holds L.
    N::Kopf.NachrichtStatus = QStringLiteral("C");
    EXPECT_FALSE(form->ObjektLöschen()) << "any other status is deleted logically";
    // The message is still stored after both calls: ObjektLöschen asks and answers, but neither
    // removes nor rewrites the record here.
    EXPECT_EQ(gespeichert(nr, "NachrichtStatus").asString(), QStringLiteral("L"));
}

} // namespace
} // namespace messagetest

namespace messagetest
{
namespace
{

TEST_F(NachrichtenDialog, WartungSiehtDenMarkerBeiKünftigemDatum)
{
    const qint32 nr = nachricht(QStringLiteral("C"));
    speicher().nachrichten[nr].insert(QStringLiteral("NachrichtDatum"),
        Variant::date(platform::automation::toOADate(QDateTime::currentDateTime().addSecs(60))));
    starten(QStringLiteral("WARTUNG"), QStringLiteral("-N") + QString::number(nr));
    EXPECT_EQ(ui->lblStatusAnzeige_6->Caption(), QStringLiteral("Nachricht Datum*"));
    EXPECT_TRUE(ui->mnuHilfe->title().endsWith(QLatin1Char('*')));
    // Only the header is moved into the past, not the stored message. The panel is filled from the
    // header, so the second fill must take back both the asterisk and the colour that the first
    // one set.
    N::Kopf.NachrichtDatum = Variant::date(platform::automation::toOADate(QDateTime::currentDateTime().addSecs(-60)));
    N::StatusAnzeigeFüllen(ui->grdFehlerKK);
    EXPECT_EQ(ui->lblStatusAnzeige_6->Caption(), QStringLiteral("Nachricht Datum"));
    EXPECT_EQ(ui->txtStatusAnzeige_6->BackColor(), platform::ui::SystemColor::WindowBackground);
}

/// Counts the requests to paint a window.
class Anstriche : public QObject
{
public:
    int anzahl = 0;

protected:
    bool eventFilter(QObject*, QEvent* ereignis) override
    {
        // Qt sends this event to the top-level window and merges outstanding updates into one, so
        // the count is of paint passes and not of changed controls.
        if (ereignis->type() == QEvent::UpdateRequest)
            ++anzahl;
        // False passes the event on, so the window is still painted while it is being counted.
        return false;
    }
};

TEST_F(NachrichtenDialog, StatusfeldLässtAusstehendeMeldungenLaufenUndDieFormWirdDanachGezeichnet)
{
    const qint32 nr = nachricht(QStringLiteral("R"));
    starten(QStringLiteral("ADMIN"), QStringLiteral("-N") + QString::number(nr));
    form->show();
    // Lets the first painting of the shown form finish before the filter is installed; otherwise
    // it would be counted too.
    QCoreApplication::processEvents();
    Anstriche anstriche;
    // The filter goes on the window, because a child such as txtStatus does not receive the update
    // requests.
    QWidget* fenster = ui->txtStatus->window();
    fenster->installEventFilter(&anstriche);
    bool gelaufen = false;
    // A timer of 0 ms runs only when events are processed. If it has run by the time the fill
    // returns, the fill itself has let events through.
    QTimer::singleShot(0, form, [&gelaufen] { gelaufen = true; });
    // Moves from R to C so that the colour really changes and there is something to paint.
    N::Kopf.NachrichtStatus = QStringLiteral("C");
    N::StatusAnzeigeFüllen(ui->grdFehlerKK);
    EXPECT_TRUE(gelaufen) << "the pending call runs inside the status fill";
    EXPECT_EQ(anstriche.anzahl, 0) << "the form is not painted in the middle of a read";
    QCoreApplication::processEvents();
    EXPECT_EQ(anstriche.anzahl, 1) << "the event loop paints the changed form once";
    EXPECT_EQ(ui->txtStatus->BackColor(), 0xC0FFC0);
    fenster->removeEventFilter(&anstriche);
}

TEST_F(NachrichtenDialog, EinFensterAusDemStatusfeldWirdGezeichnet)
{
    const qint32 nr = nachricht(QStringLiteral("R"));
    starten(QStringLiteral("ADMIN"), QStringLiteral("-N") + QString::number(nr));
    form->show();
    QCoreApplication::processEvents();
    // Stays at -1 if the pending call never runs, so the check at the end fails in that case as
    // well as when nothing was painted.
    int gezeichnet = -1;
    // A pending call that shows a window and waits in a loop of its own, as a box does.
    QTimer::singleShot(0, form, [&gezeichnet] {
        QWidget fenster;
        Anstriche anstriche;
        fenster.installEventFilter(&anstriche);
        fenster.show();
        QEventLoop schleife;
        QTimer::singleShot(50, &schleife, [&] {
            // The count is taken before the loop is left, so it holds only what was painted while
            // the loop was waiting. Capturing by reference works because exec does not return
            // before quit.
            gezeichnet = anstriche.anzahl;
            schleife.quit();
        });
        schleife.exec();
        fenster.removeEventFilter(&anstriche);
    });
    // The counterpart to the test before: painting of the form is held back during the fill, but a
    // window opened by a call running inside it must not stay blank.
    N::StatusAnzeigeFüllen(ui->grdFehlerKK);
    EXPECT_GT(gezeichnet, 0) << "the window shown inside the yield is painted while its loop waits";
}

TEST_F(NachrichtenDialog, StatusfarbeJeStatusUndFehlern)
{
    const qint32 nr = nachricht(QStringLiteral("R"));
    starten(QStringLiteral("ADMIN"), QStringLiteral("-N") + QString::number(nr));
    using platform::automation::SafeArray;
    const Variant keineFehler;
    // The error list starts at element 1; element 0 is a null filler. One error therefore takes an
    // array of two elements.
    const Variant einFehler(SafeArray::of({Variant::null(), Variant(QStringLiteral("Fehler 1"))}));
    // vorher differs from the three status colours, so a box left alone can be told from one that
    // was coloured.
    constexpr platform::ui::OleColor grün = 0xC0FFC0, gelb = 0xC0FFFF, rot = 0xC0C0FF, vorher = 0x123456;
    // S stands in the table twice, since it is the one status here tried with and without errors:
    // green without, red with one.
    const struct
    {
        const char* status;
        bool fehler;
        platform::ui::OleColor farbe;
    } fälle[] = {{"C", false, grün},
        {"O", false, grün},
        {"M", false, gelb},
        {"R", false, gelb},
        {"E", false, rot},
        {"F", false, rot},
        {"L", false, rot},
        {"S", false, grün},
        {"S", true, rot},
        // Any other status keeps the colour the box had, but is bold as well.
        {"D", false, vorher},
        {"SV", false, vorher}};
    for (const auto& f : fälle) {
        SCOPED_TRACE(std::string(f.status) + (f.fehler ? " mit Fehlern" : ""));
        // Each turn starts from the same colour and a font that is not bold. Otherwise D, which
        // follows the red case of S, would find red instead of vorher, and the check for bold
        // would already hold from the turn before.
        ui->txtStatus->setBackColor(vorher);
        QFont normal = ui->txtStatus->font();
        normal.setBold(false);
        ui->txtStatus->setFont(normal);
        N::Kopf.NachrichtStatus = QString::fromUtf8(f.status);
        N::Kopf.Fehler = f.fehler ? einFehler : keineFehler;
        N::StatusAnzeigeFüllen(ui->grdFehlerKK);
        EXPECT_EQ(ui->txtStatus->BackColor(), f.farbe);
        EXPECT_TRUE(ui->txtStatus->font().bold());
    }
}

TEST_F(NachrichtenDialog, MandantenrechtWirdEinmalGelesen)
{
    const qint32 eins = nachricht(QStringLiteral("C"));
    nachricht(QStringLiteral("R"));
    starten(QStringLiteral("ADMIN"), QStringLiteral("-N") + QString::number(eins));
    // Counts the reads in the log of the latest session. It is a function because the count is
    // taken twice, before and after the change of message.
    const auto zählen
        = [] { return NachrichtenSitzung::zuletzt->protokoll.count(QStringLiteral("BerechtigungMandant")); };
    ui->comKennung->setListIndex(0);
    EXPECT_EQ(N::Kopf.NachrichtStatus, QStringLiteral("C"));
    // Covers the start and the first choice together: both make do with one read.
    EXPECT_EQ(zählen(), 1);
    ui->comKennung->setListIndex(1);
    EXPECT_EQ(N::Kopf.NachrichtStatus, QStringLiteral("R"));
    EXPECT_EQ(zählen(), 1) << "the second message reads no permission";
}

} // namespace
} // namespace messagetest
