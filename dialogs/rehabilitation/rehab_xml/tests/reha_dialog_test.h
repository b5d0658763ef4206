// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A rehabilitation XML dialog started headless against the stand-in with the rehabilitation
// clinic's demo (or the insurer's, `BeiKasse`), and the segment arrays as lists of texts. The
// form's question whether to check before saving is answered as the test says (`mitPrüfung`,
// `ohnePrüfung`); every other box goes to the platform's scripted boxes, which fail the test on
// a box it did not expect.

#include "dialogs/rehabilitation/tests/quarzel_test.h"
#include "framework/dialog/anmeldung_vorziehen.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/message/mainform/tests/nachrichten_dialog_test.h"
#include "framework/message/mainform/tests/schluessel_namen.h"
#include "framework/message/pruef_fehler.h"
#include "framework/messagelist/nachrichten_zustand.h"
#include "platform/automation/answers_ahead.h"
#include "platform/automation/coerce.h"
#include "platform/server/demo_3014xml_dialoge.h"
#include "platform/server/demo_3014xml_kasse.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/grid.h"
#include "platform/ui/msg_box.h"
#include "platform/ui/rich_text_box.h"
#include "platform/ui/testing/scripted_boxes.h"
#include "platform/ui/text_box.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMap>
#include <QSet>
#include <QSqlQuery>

#include <cstdio>
#include <functional>
#include <optional>

namespace rehatest
{

using platform::automation::Variant;

/// The segments in order, groups opened as "[" … "]", each segment as its texts joined by "|".
inline QStringList flach(const Variant& segmente)
{
    QStringList l;
    for (qint32 i = 1; segmente.isArray() && i <= segmente.asArray().upperBound(); ++i) {
        const Variant& s = segmente.asArray().at(i);
        if (!s.isArray())
            continue;
        if (s.asArray().at(0).isNull() || s.asArray().at(0).isEmpty()) {
            l << QStringLiteral("[") << flach(s) << QStringLiteral("]");
            continue;
        }
        l << messagetest::segmentTexte(s).join(QLatin1Char('|'));
    }
    return l;
}

/// The tags in order, a group's bounds as "[" and "]".
inline QStringList tags(const Variant& segmente)
{
    QStringList l;
    for (const QString& s : flach(segmente))
        l << (s.size() == 1 ? s : s.section(QLatin1Char('|'), 1, 1));
    return l;
}

/// The `n`-th segment of a tag, as its texts.
inline QStringList segment(const Variant& segmente, const QString& tag, int n = 0)
{
    for (const QString& s : flach(segmente))
        if (s.section(QLatin1Char('|'), 1, 1) == tag && n-- == 0)
            return s.split(QLatin1Char('|'));
    return {};
}

template <class Form, class U> class RehaDialogTest : public messagetest::NachrichtenDialogTest<Form, U>
{
protected:
    using Basis = messagetest::NachrichtenDialogTest<Form, U>;

    void SetUp() override
    {
        Basis::SetUp();
        m_boxen = platform::ui::setBoxHandler([this](const platform::ui::BoxRequest& b) {
            boxen << b.prompt;
            if (b.prompt.contains(QStringLiteral("prüfen lassen")) && (mitPrüfung || ohnePrüfung))
                return platform::ui::BoxAnswer {
                    mitPrüfung ? platform::ui::MsgBoxResult::Yes : platform::ui::MsgBoxResult::No, {}};
            if (boxAntwort)
                if (const std::optional<int> a = boxAntwort(b.prompt))
                    return platform::ui::BoxAnswer {*a, {}};
            if (m_boxen)
                return m_boxen(b);
            ADD_FAILURE() << "Unerwartete Meldung: \"" << b.prompt.toStdString() << "\"";
            return platform::ui::BoxAnswer {platform::ui::MsgBoxResult::Cancel, {}};
        });
        ASSERT_TRUE(m_boxen) << "the test links tessaro_ui_testing, whose scripted boxes answer a box";
    }
    void TearDown() override
    {
        platform::ui::setBoxHandler(m_boxen);
        Basis::TearDown();
    }
    void optionenAnpassen(platform::server::ServerOptionen& o) override
    {
        o.demoUmfang = platform::server::ServerOptionen::DemoUmfang::Installation;
        o.demoArt = platform::server::ServerOptionen::DemoArt::Rehaklinik;
    }
    /// Whether to check first is the form's own box: answered No there (the platform's scripted
    /// boxes expect it), whether to change the message Yes here.
    std::deque<qint32> speichernOhnePrüfung() const override
    {
        platform::ui::testing::expectMsgBox(platform::ui::MsgBoxResult::No,
            QStringLiteral("Möchten Sie die Nachricht vor dem Speichern prüfen lassen?"));
        return {framework::dialog::Antwort::Ja};
    }
    /// The demo message of the variant.
    qint32 nachricht(const char* variante) const
    {
        return platform::server::rehaXmlDialogDemoNachricht(
            platform::server::Server::instanz().db(), QString::fromUtf8(variante));
    }
    /// Opens each variant and compares the form's read-out with the stored segments, exactly.
    void unverändertGespeichert(std::initializer_list<const char*> varianten)
    {
        for (const char* variante : varianten) {
            this->öffnen(nachricht(variante));
            ASSERT_TRUE(this->form) << variante;
            // Compared as lines of text, so that a difference shows its segment.
            EXPECT_EQ(flach(this->form->FormfelderAuslesen()).join(u'\n').toStdString(),
                flach(framework::message::KALVORITesDialogNachricht::Kopf.Segmente).join(u'\n').toStdString())
                << variante;
            // Saved as the clerk saves a message he may change, checked first: the check finds
            // nothing, the stored message keeps its segments and the form opened again shows
            // every value it showed before (but what the save itself changes).
            namespace N = framework::message::KALVORITesDialogNachricht;
            const qint32 nr = nachricht(variante);
            const QStringList gespeichert = flach(this->gelesen(nr, "Segmente"));
            const QMap<QString, QString> gezeigt = inhalt();
            if (this->änderbar()) {
                framework::dialog::kalVORITesVorgabe::ModusÄndernSetzen();
                prüfenUndSpeichern(nr, variante);
                EXPECT_EQ(flach(this->gelesen(nr, "Segmente")), gespeichert) << variante;
            }
            this->schließen();
            this->öffnen(nr);
            ASSERT_TRUE(this->form) << variante;
            const QMap<QString, QString> wieder = inhalt();
            for (auto it = gezeigt.constBegin(); it != gezeigt.constEnd(); ++it)
                if (!vomSpeichern(it.key())) {
                    EXPECT_EQ(wieder.value(it.key()), it.value()) << variante << " " << it.key().toStdString();
                }
            this->schließen();
        }
    }
    /// Opens each variant the clerk may change, types a free text into the header's free-text
    /// box as he does and saves it checked: the check finds nothing, the stored header carries
    /// the text, and the form opened again shows it and every other value as before but the
    /// status and the check's notes.
    void geändertGespeichert(std::initializer_list<const char*> varianten)
    {
        namespace N = framework::message::KALVORITesDialogNachricht;
        const QString neu = QStringLiteral("Rückruf erbeten, Zimmer 12");
        for (const char* variante : varianten) {
            const qint32 nr = nachricht(variante);
            this->öffnen(nr);
            ASSERT_TRUE(this->form) << variante;
            if (!this->änderbar()) {
                this->schließen();
                continue;
            }
            QMap<QString, QString> gezeigt = inhalt();
            framework::dialog::kalVORITesVorgabe::ModusÄndernSetzen();
            auto* text = this->form->template findChild<platform::ui::RichTextBox*>(QStringLiteral("rtbText_0"));
            ASSERT_NE(text, nullptr) << variante;
            text->selectAll();
            for (const QChar c : neu) {
                QKeyEvent drücken(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
                QKeyEvent lösen(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
                QCoreApplication::sendEvent(text, &drücken);
                QCoreApplication::sendEvent(text, &lösen);
            }
            ASSERT_EQ(text->toPlainText(), neu) << variante;
            boxen.clear();
            this->meldungen.clear();
            this->antworten = {framework::dialog::Antwort::Ja, framework::dialog::Antwort::Ja};
            mitPrüfung = true;
            this->ui->cmdNeu->click();
            mitPrüfung = false;
            EXPECT_EQ(boxen, QStringList {QStringLiteral("Möchten Sie die Nachricht vor dem Speichern prüfen lassen?")})
                << variante;
            EXPECT_EQ(segment(this->gelesen(nr, "Segmente"), QStringLiteral("KOP")).value(20), neu)
                << variante << " " << this->meldungen.join(QLatin1Char('|')).toStdString();
            EXPECT_EQ(flach(this->gelesen(nr, "Fehler")), QStringList()) << variante;
            this->schließen();
            this->öffnen(nr);
            ASSERT_TRUE(this->form) << variante;
            text = this->form->template findChild<platform::ui::RichTextBox*>(QStringLiteral("rtbText_0"));
            ASSERT_NE(text, nullptr) << variante;
            EXPECT_EQ(text->toPlainText(), neu) << variante;
            // The free text's hidden mirror follows it.
            const QMap<QString, QString> wieder = inhalt();
            gezeigt.remove(QStringLiteral("txtKOP_12"));
            for (auto it = gezeigt.constBegin(); it != gezeigt.constEnd(); ++it) {
                if (!vomSpeichern(it.key())) {
                    EXPECT_EQ(wieder.value(it.key()), it.value()) << variante << " " << it.key().toStdString();
                }
            }
            this->schließen();
        }
    }
    /// The boxes a save changes: the status, the status panel's dates and the system notes.
    static bool vomSpeichern(const QString& name)
    {
        return name == QLatin1String("txtStatus") || name.startsWith(QLatin1String("txtStatusAnzeige_"))
            || name == QLatin1String("txtSystemMeldungen");
    }
    /// The clerk's save of the open message `nr`: asked whether to check first, Yes (No with
    /// `ohnePrüfung`); the check finds nothing and its result is stored (Yes again), so the
    /// message is written, without errors.
    void prüfenUndSpeichern(qint32 nr, const char* variante)
    {
        boxen.clear();
        this->meldungen.clear();
        this->antworten = {framework::dialog::Antwort::Ja};
        mitPrüfung = !ohnePrüfung;
        this->ui->cmdNeu->click();
        mitPrüfung = false;
        this->antworten.clear();
        EXPECT_EQ(boxen, QStringList {QStringLiteral("Möchten Sie die Nachricht vor dem Speichern prüfen lassen?")})
            << variante;
        // Written: the time of the change is stored.
        EXPECT_FALSE(this->gelesen(nr, "Manipuliert").isEmpty()) << variante;
        if (ohnePrüfung)
            return;
        ASSERT_FALSE(this->meldungen.isEmpty()) << variante;
        EXPECT_TRUE(this->meldungen.constFirst().startsWith(QStringLiteral("Vorprüfung beendet: Nachricht OK !!!")))
            << variante << " " << this->meldungen.join(u'|').toStdString();
        EXPECT_EQ(framework::message::PrüfFehlerAnzahl(this->gelesen(nr, "Fehler")), 0) << variante;
        EXPECT_EQ(platform::automation::toText(this->gelesen(nr, "NachrichtStatus")), QStringLiteral("C")) << variante;
    }
    /// The form opened for `nummer` as a fresh process starts it (no key directory, message list
    /// state or answer of an earlier start kept); with `vorab` the start's questions asked first,
    /// on this thread (the stand-in serves here).
    void frischÖffnen(qint32 nummer, bool vorab)
    {
        namespace D = framework::dialog::kalVORITesDialog;
        D::Befehlszeile = QStringLiteral("-KALVORI TESSARO CLIENT -P:-N") + QString::number(nummer);
        messagetest::NachrichtenSitzung::registrierenWieNeu(QStringLiteral("ADMIN"));
        framework::messagelist::kalVORITesDialogNachrichten::ZustandZurücksetzen();
        if (vorab)
            D::AnmeldungVorziehen(D::AnmeldungsFaden::DieserFaden, D::Befehlszeile);
        this->form = new Form();
        platform::ui::Load(this->form);
        this->ui = this->form->ui.get();
    }
    /// What every page shows: each text box's text, each combo's entries and choice, each
    /// grid's cells, by name.
    QMap<QString, QString> inhalt() const
    {
        QMap<QString, QString> m;
        for (const auto* t : this->form->template findChildren<platform::ui::TextBox*>())
            m.insert(t->objectName(), t->Text());
        for (auto* c : this->form->template findChildren<platform::ui::ComboBox*>()) {
            QStringList einträge;
            for (int i = 0; i < c->ListCount(); ++i)
                einträge << c->List(i);
            m.insert(c->objectName(), QString::number(c->ListIndex()) + QLatin1Char('|') + einträge.join(u'|'));
        }
        for (auto* g : this->form->template findChildren<platform::ui::Grid*>()) {
            QStringList zellen;
            for (int r = 0; r < g->Rows(); ++r)
                for (int c = 0; c < g->Cols(); ++c)
                    zellen << g->TextMatrix(r, c);
            m.insert(g->objectName(), zellen.join(u'|'));
        }
        return m;
    }
    /// The message `nummer` opened as a fresh process starts it, first without, then with the
    /// start's questions asked ahead: the same on every page, the same title and segments, and
    /// `beantwortet` answers handed to their calls, none left.
    void vorabWieOhne(qint32 nummer, int beantwortet)
    {
        namespace N = framework::message::KALVORITesDialogNachricht;
        ASSERT_GT(nummer, 0);
        frischÖffnen(nummer, false);
        ASSERT_TRUE(this->form);
        EXPECT_EQ(platform::automation::answersahead::answered(), 0);
        const QMap<QString, QString> ohne = inhalt();
        const QString titelOhne = this->form->windowTitle();
        const QStringList segmenteOhne = flach(N::Kopf.Segmente);
        this->schließen();
        boxen.clear();

        frischÖffnen(nummer, true);
        ASSERT_TRUE(this->form);
        EXPECT_TRUE(boxen.isEmpty()) << boxen.join('|').toStdString();
        EXPECT_EQ(platform::automation::answersahead::answered(), beantwortet);
        EXPECT_EQ(platform::automation::answersahead::kept(), 0);
        EXPECT_EQ(this->form->windowTitle(), titelOhne);
        EXPECT_EQ(flach(N::Kopf.Segmente), segmenteOhne);
        const QMap<QString, QString> mit = inhalt();
        EXPECT_EQ(mit.keys(), ohne.keys());
        for (auto it = ohne.constBegin(); it != ohne.constEnd(); ++it)
            EXPECT_EQ(mit.value(it.key()), it.value()) << it.key().toStdString();
    }
    /// Every tab shown once as a picture "<präfix>_<n>.png" in the test's temporary folder.
    void reiterBilder(const QString& präfix)
    {
        for (int i = 0; i < this->ui->sstBenutzer->count(); ++i) {
            this->ui->sstBenutzer->setTab(i);
            this->bild(präfix + QLatin1Char('_') + QString::number(i));
        }
    }

    QStringList boxen;
    /// The question whether to check before saving is answered Yes.
    bool mitPrüfung = false;
    /// Saved without the check (the question answered No).
    bool ohnePrüfung = false;
    /// Answers a box of the form's own (MsgBox) by its text before the platform's scripted
    /// boxes do; nothing leaves it to them.
    std::function<std::optional<int>(const QString&)> boxAntwort;
    platform::ui::BoxHandler m_boxen;
};

/// The form on each kind of demo installation (`quarzeltest::demoArten`): every demo message of
/// its variants the clerk may change, also those of the dispatch lists, passes its check and is
/// saved as it was stored; so do those the administrator changes.
template <class Form, class U>
class RehaDemoTest : public RehaDialogTest<Form, U>,
                     public testing::WithParamInterface<platform::server::ServerOptionen::DemoArt>
{
protected:
    void optionenAnpassen(platform::server::ServerOptionen& o) override
    {
        RehaDialogTest<Form, U>::optionenAnpassen(o);
        o.demoArt = this->GetParam();
    }
    /// The newest demo message of each of the variants (SQL LIKE; a new message where the demo
    /// holds none) as the clerk's form shows it: every tab pictured for scripts/dialog-bilder
    /// ("<name>_<kind>_<identifier>_<tab>"), and nothing cut off once each box shows the widest
    /// date or entry it can hold.
    void längsteInhalteUngeschnitten(std::initializer_list<const char*> varianten, const QString& name)
    {
        this->längsteInhalteDerDemoUngeschnitten(
            varianten, name + QLatin1Char('_') + platform::server::demoArtText(this->GetParam()));
    }
    /// The messages of the variants whose names begin with `kennung` ("AAB_"), the first of each
    /// variant, status, side and client, opened by each user, changed, saved with the check and its
    /// result kept: none is found faulty, none stored otherwise than it was. A sent one, which the
    /// user only views, shows what it holds: the form reads it back whole, its required fields filled. Every message
    /// shows each key it holds with its name. `gezeigt` names the variant made to show the fault its check finds.
    void demoNachrichtenBestehenDiePrüfung(const char* kennung, const QString& gezeigt = {})
    {
        namespace N = framework::message::KALVORITesDialogNachricht;
        QSqlQuery q = platform::server::Server::instanz().db().ausführen(
            QStringLiteral(
                "SELECT MIN(\"Nummer\") FROM \"Nachricht\" WHERE \"NachrichtenKennung\" LIKE ? ESCAPE '!' AND "
                "\"NachrichtenKennung\" <> ? GROUP BY \"NachrichtenKennung\", \"NachrichtStatus\", "
                "\"Herkunft\", \"Mandant\" ORDER BY 1"),
            {QString::fromUtf8(kennung).replace(QLatin1Char('_'), QStringLiteral("!_")) + QLatin1Char('%'), gezeigt});
        std::vector<qint32> nummern;
        while (q.next())
            nummern.push_back(q.value(0).toInt());
        int geprüft = 0;
        int angesehen = 0;
        QStringList befund;
        // The first segment in which `nachher` differs from `vorher`, as the finding's text.
        const auto abweichung = [](const QStringList& vorher, const QStringList& nachher, const QString& wie) {
            for (qsizetype i = 0; i < std::max(vorher.size(), nachher.size()); ++i)
                if (vorher.value(i) != nachher.value(i))
                    return wie + nachher.value(i) + QStringLiteral(" statt ") + vorher.value(i);
            return QString();
        };
        // A sent message the clerk viewed already the administrator sees no otherwise.
        QSet<qint32> gesehen;
        for (const char* benutzer : {"SACHBEARBEITER", "ADMIN"})
            for (const qint32 nr : nummern) {
                if (gesehen.contains(nr))
                    continue;
                this->meldungen.clear();
                this->öffnenWennSichtbar(nr, QString::fromUtf8(benutzer));
                if (!this->form)
                    continue;
                // Another client's messages are not there for the user.
                if (N::Kopf.Nummer != nr || !this->meldungen.isEmpty()) {
                    this->schließen();
                    continue;
                }
                // Named by the stored variant: the form reads an old version as the first it knows.
                const QString zeile = QString::number(nr) + QLatin1Char(' ')
                    + platform::automation::toText(this->gelesen(nr, "NachrichtenKennung")) + QStringLiteral(" Status ")
                    + N::Kopf.NachrichtStatus + QLatin1Char(' ') + QString::fromUtf8(benutzer) + QStringLiteral(": ");
                const QStringList vorher = flach(this->gelesen(nr, "Segmente"));
                // Every key the message holds is shown with its name.
                for (const QString& z : messagetest::unbenannteSchlüssel(this->form))
                    befund << zeile + z;
                // A sent message the user only looks at shows every value it holds: the form reads
                // back the stored segments, and no field the form requires is empty.
                if (!this->änderbar()) {
                    ++angesehen;
                    gesehen.insert(nr);
                    const QString gezeigt
                        = abweichung(vorher, flach(this->form->FormfelderAuslesen()), QStringLiteral("gezeigt "));
                    if (!gezeigt.isEmpty())
                        befund << zeile + gezeigt;
                    if (!this->form->PflichtfelderPrüfen())
                        befund << zeile + this->meldungen.join(QLatin1Char('|')).simplified();
                    // For scripts/dialog-bilder: every tab of the first sent messages as the clerk sees them.
                    if (qEnvironmentVariableIsSet("TESSARO_DIALOG_BILDER") && QByteArray(benutzer) == "SACHBEARBEITER"
                        && angesehen <= 3)
                        this->reiterBilder(QStringLiteral("gesendet_") + QString::number(nr));
                    this->meldungen.clear();
                    this->schließen();
                    continue;
                }
                framework::dialog::kalVORITesVorgabe::ModusÄndernSetzen();
                this->meldungen.clear();
                this->antworten = {framework::dialog::Antwort::Ja, framework::dialog::Antwort::Ja};
                this->mitPrüfung = true;
                this->ui->cmdNeu->click();
                this->mitPrüfung = false;
                this->antworten.clear();
                ++geprüft;
                if (this->meldungen.isEmpty()
                    || !this->meldungen.constFirst().startsWith(QStringLiteral("Vorprüfung beendet: Nachricht OK !!!")))
                    befund << zeile + this->meldungen.join(QLatin1Char('|')).simplified();
                else if (const QString gespeichert
                         = abweichung(vorher, flach(this->gelesen(nr, "Segmente")), QStringLiteral("gespeichert "));
                         !gespeichert.isEmpty())
                    befund << zeile + gespeichert;
                this->schließen();
            }
        EXPECT_TRUE(befund.isEmpty()) << befund.size() << " von " << geprüft << " gespeicherten und " << angesehen
                                      << " angesehenen:\n"
                                      << befund.mid(0, 20).join(QLatin1Char('\n')).toStdString();
    }
};

/// The same test against the insurer's demo: its messages are on the case of the clerk's insurer,
/// as the insurer sees them.
template <class Test> class BeiKasse : public Test
{
protected:
    void optionenAnpassen(platform::server::ServerOptionen& o) override
    {
        Test::optionenAnpassen(o);
        o.demoArt = platform::server::ServerOptionen::DemoArt::Krankenkasse;
    }
    /// Each variant's demo message is on the insurer's case, its header names that case's clinic
    /// and insurer and the sides are those of the message's direction; then as
    /// `unverändertGespeichert`; then each changed by the clerk (`geändertGespeichert`).
    void alsKasseGespeichert(std::initializer_list<const char*> varianten, bool kasseSendet)
    {
        namespace N = framework::message::KALVORITesDialogNachricht;
        const auto fall = platform::server::rehaxml::kassenfall(platform::server::Server::instanz().db());
        ASSERT_TRUE(fall);
        for (const char* variante : varianten) {
            const qint32 nr = this->nachricht(variante);
            ASSERT_GT(nr, 0) << variante;
            // Opened by the installation's clerk, whose client is that insurer.
            this->öffnen(nr, QStringLiteral("SACHBEARBEITER"));
            ASSERT_TRUE(this->form) << variante;
            EXPECT_EQ(N::Kopf.Nummer, nr) << variante;
            EXPECT_EQ(platform::automation::toLong(this->gelesen(nr, "FallNrKK")), fall->fall.kk) << variante;
            // The installation's own side is "KH" in its side codes.
            EXPECT_EQ(platform::automation::toText(this->gelesen(nr, "Herkunft")),
                kasseSendet ? QStringLiteral("KH") : QStringLiteral("KK"))
                << variante;
            const QString kop = flach(this->gelesen(nr, "Segmente")).value(0);
            EXPECT_TRUE(kop.contains(fall->klinik) && kop.contains(fall->kasse))
                << variante << " " << kop.toStdString();
            // The sides shown follow the message's direction, and the IK boxes beside them agree.
            const QString kasse = QStringLiteral("Krankenkasse");
            const QString klinik = QStringLiteral("Krankenhaus");
            EXPECT_EQ(this->ui->txtHerkunft->Text(), kasseSendet ? kasse : klinik) << variante;
            EXPECT_EQ(this->ui->txtEmpfänger->Text(), kasseSendet ? klinik : kasse) << variante;
            EXPECT_EQ(this->ui->txtAbsenderIK->Text(), kasseSendet ? fall->kasse : fall->klinik) << variante;
            EXPECT_EQ(this->ui->txtEmpfängerIK->Text(), kasseSendet ? fall->klinik : fall->kasse) << variante;
            // For scripts/dialog-bilder: every tab of the message as the insurer's clerk sees it.
            if (qEnvironmentVariableIsSet("TESSARO_DIALOG_BILDER"))
                this->reiterBilder(QStringLiteral("kasse_") + QString::fromLatin1(variante));
            this->schließen();
        }
        this->unverändertGespeichert(varianten);
        for (const char* variante : varianten)
            geändertGespeichert(this->nachricht(variante), variante);
    }
    /// The header's free text changed and the message saved (by the administrator: the demo clerk
    /// may only read messages): the form opened again shows the new text and every other value as
    /// before.
    void geändertGespeichert(qint32 nr, const char* variante)
    {
        namespace N = framework::message::KALVORITesDialogNachricht;
        this->öffnen(nr);
        ASSERT_TRUE(this->form) << variante;
        if (!this->änderbar()) {
            this->schließen();
            return;
        }
        // What the form shows before the change, the free text's hidden mirror box as changed.
        QMap<QString, QString> gezeigt = this->inhalt();
        framework::dialog::kalVORITesVorgabe::ModusÄndernSetzen();
        const QString neu = QStringLiteral("Geprüft von der Krankenkasse, Vorgang ") + QString::number(nr);
        this->ui->rtbText_0->setText(neu);
        gezeigt.insert(QStringLiteral("txtKOP_12"), this->inhalt().value(QStringLiteral("txtKOP_12")));
        // Checked already by the save before: saved as it stands, the question answered No.
        const bool vorher = this->ohnePrüfung;
        this->ohnePrüfung = true;
        this->prüfenUndSpeichern(nr, variante);
        this->ohnePrüfung = vorher;
        EXPECT_TRUE(flach(this->gelesen(nr, "Segmente")).join(u'\n').contains(neu)) << variante;
        this->schließen();
        this->öffnen(nr);
        ASSERT_TRUE(this->form) << variante;
        EXPECT_EQ(this->ui->rtbText_0->Text(), neu) << variante;
        const QMap<QString, QString> wieder = this->inhalt();
        for (auto it = gezeigt.constBegin(); it != gezeigt.constEnd(); ++it)
            if (!this->vomSpeichern(it.key())) {
                EXPECT_EQ(wieder.value(it.key()), it.value()) << variante << " " << it.key().toStdString();
            }
        this->schließen();
    }
};

} // namespace rehatest
