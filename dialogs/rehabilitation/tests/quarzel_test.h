// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A Quarzel dialog started headless against the stand-in with the rehabilitation clinic's demo
// installation, and its segment arrays as lists of texts to compare.

#include "dialogs/shared/programmbasis/tests/demo_arten.h"
#include "framework/dialog/nachricht_status.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/struktur_tabellen.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/mainform/tests/nachrichten_dialog_test.h"
#include "framework/message/mainform/tests/schluessel_namen.h"
#include "framework/message/pruef_fehler.h"
#include "platform/automation/coerce.h"
#include "platform/server/datenbank.h"
#include "platform/server/server.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/label.h"
#include "platform/ui/text_box.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QList>
#include <QMap>
#include <QSet>
#include <QSqlQuery>
#include <QStringList>

#include <algorithm>
#include <functional>

namespace quarzeltest
{

using platform::automation::Variant;

/// The texts of a segment's elements from 0.
inline QStringList texte(const Variant& segment)
{
    QStringList t;
    for (qint32 i = 0; segment.isArray() && i <= segment.asArray().upperBound(); ++i)
        t << framework::message::ElementText(segment, i);
    return t;
}

/// A group of segments: an array whose element 0 is Null or Empty.
inline bool istGruppe(const Variant& s)
{
    return s.isArray() && s.asArray().size() > 0 && (s.asArray().at(0).isNull() || s.asArray().at(0).isEmpty());
}

/// The segments in order, groups flattened between "[" and "]".
inline QList<QStringList> flach(const Variant& segmente)
{
    QList<QStringList> l;
    for (qint32 i = 1; segmente.isArray() && i <= segmente.asArray().upperBound(); ++i) {
        const Variant& s = segmente.asArray().at(i);
        if (istGruppe(s))
            l << QStringList {QStringLiteral("[")} << flach(s) << QStringList {QStringLiteral("]")};
        else
            l << texte(s);
    }
    return l;
}

/// The keys of the segments with the groups in brackets: "4BGM 4D137 [4PNMS] …".
inline QString gliederung(const Variant& segmente)
{
    QStringList l;
    for (const QStringList& s : flach(segmente))
        l << s.value(0);
    return l.join(QLatin1Char(' '))
        .replace(QStringLiteral("[ "), QStringLiteral("["))
        .replace(QStringLiteral(" ]"), QStringLiteral("]"));
}

/// Every segment of the key, also inside groups.
inline QList<QStringList> alle(const Variant& segmente, const QString& schlüssel)
{
    QList<QStringList> l;
    for (const QStringList& s : flach(segmente))
        if (s.value(0) == schlüssel)
            l << s;
    return l;
}

/// The segment array as a store may hold it: element 0 of every segment and group member the
/// number of its segment variant instead of its structure key.
inline Variant mitVariantenNummern(const Variant& segmente)
{
    using platform::automation::SafeArray;
    const auto nummer = [](Variant s) {
        SafeArray& a = s.array();
        const Variant zeile = framework::dialog::DialogStrukturTabellen::SegmentTypVarianteHolen(a.at(0));
        a.set(0, Variant(qint32(platform::automation::toLong(zeile.asArray().at(0)))));
        return s;
    };
    Variant ergebnis = segmente;
    SafeArray& liste = ergebnis.array();
    for (qint32 i = 1; i <= liste.upperBound(); ++i) {
        Variant eintrag = liste.at(i);
        if (istGruppe(eintrag)) {
            for (qint32 k = 1; k <= eintrag.asArray().upperBound(); ++k)
                eintrag.array().set(k, nummer(eintrag.asArray().at(k)));
            liste.set(i, eintrag);
        } else {
            liste.set(i, nummer(eintrag));
        }
    }
    return ergebnis;
}

/// The fixture of a Quarzel form on the rehabilitation clinic's demo installation.
template <class Form, class U> class QuarzelTest : public messagetest::NachrichtenDialogTest<Form, U>
{
protected:
    void optionenAnpassen(platform::server::ServerOptionen& o) override
    {
        o.demoUmfang = platform::server::ServerOptionen::DemoUmfang::Installation;
        o.demoArt = platform::server::ServerOptionen::DemoArt::Rehaklinik;
    }
    /// The note of message `nummer` through the toolbar's frame: saved with its processing
    /// status, stored on the server, shown by the note picture and by the hint over it.
    void notizGespeichertUndImHinweis(qint32 nummer)
    {
        this->öffnen(nummer);
        ASSERT_TRUE(this->form);
        auto* ui = this->ui;
        EXPECT_FALSE(ui->frmBearbeitungsStatus->isVisibleTo(this->form));
        this->knopf(QStringLiteral("BearbeitungsStatus"));
        ASSERT_TRUE(ui->frmBearbeitungsStatus->isVisibleTo(this->form));
        ASSERT_GT(ui->cmbBearbeitungsStatus->ListCount(), 1);
        ui->cmbBearbeitungsStatus->setListIndex(1);
        ui->txtBearbeitungsStatus->setText(QStringLiteral("Rückruf erbeten"));
        ui->cmdBearbeitungsStatus_0->click();
        EXPECT_FALSE(ui->frmBearbeitungsStatus->isVisibleTo(this->form));
        EXPECT_EQ(platform::automation::toLong(this->gelesen(nummer, "BearbeitungsStatus")), 1);
        const QString notiz = platform::automation::toText(
            framework::dialog::kalVORITesDialog::LangtextLesen(this->gelesen(nummer, "HinweisText")));
        EXPECT_TRUE(notiz.startsWith(QStringLiteral("Rückruf erbeten"))) << notiz.toStdString();
        EXPECT_TRUE(ui->imgNotizVorhanden->isVisibleTo(this->form));
        EXPECT_FALSE(ui->imgKeineNotiz->isVisibleTo(this->form));
        Q_EMIT ui->imgNotizVorhanden->MouseMove(0, 0, 0, 0);
        EXPECT_TRUE(ui->lblHinweisText->isVisibleTo(this->form));
        EXPECT_TRUE(ui->lblHinweisText->Caption().startsWith(QStringLiteral("Rückruf erbeten")))
            << ui->lblHinweisText->Caption().toStdString();
        this->schließen();
    }
    /// The message `nummer` opened, changed as the clerk changes it (the patient's title typed
    /// into its box), saved with its check and opened again: the check is passed, the box shows
    /// the typed title and every other box what it showed before (the status is the check's).
    void geändertGespeichert(qint32 nummer)
    {
        namespace N = framework::message::KALVORITesDialogNachricht;
        namespace V = framework::dialog::kalVORITesVorgabe;
        const QString titel = QStringLiteral("Dr. med.");
        this->öffnen(nummer);
        ASSERT_TRUE(this->form);
        ASSERT_TRUE(this->änderbar());
        QMap<QString, QString> gezeigt;
        for (const auto* t : this->form->template findChildren<platform::ui::TextBox*>())
            gezeigt.insert(t->objectName(), t->Text());
        this->knopf(QStringLiteral("Ändern"));
        ASSERT_EQ(V::Bearbeitungsmodus, V::Ändern);
        auto* box = this->form->template findChild<platform::ui::TextBox*>(QStringLiteral("txtTitelPatient"));
        ASSERT_NE(box, nullptr);
        QWidget* editor = box->editor();
        for (const QChar c : titel) {
            QKeyEvent drücken(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QKeyEvent lösen(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(editor, &drücken);
            QCoreApplication::sendEvent(editor, &lösen);
        }
        // Typed at the caret, which the loaded title leaves at its start.
        const QString getippt = box->Text();
        ASSERT_EQ(getippt, titel + gezeigt.value(QStringLiteral("txtTitelPatient")));
        this->meldungen.clear();
        this->antworten = {framework::dialog::Antwort::Ja, framework::dialog::Antwort::Ja};
        this->ui->cmdNeu->click();
        ASSERT_EQ(this->meldungen.size(), 2) << this->meldungen.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(this->meldungen[1].startsWith(QStringLiteral("Vorprüfung beendet: Nachricht OK !!!")))
            << this->meldungen[1].toStdString();
        this->schließen();
        this->öffnen(nummer);
        ASSERT_TRUE(this->form);
        gezeigt.insert(QStringLiteral("txtTitelPatient"), getippt);
        // The save changes the status and writes its system note.
        for (const auto* t : this->form->template findChildren<platform::ui::TextBox*>()) {
            if (t->objectName() != QLatin1String("txtStatus")
                && t->objectName() != QLatin1String("txtSystemMeldungen")) {
                EXPECT_EQ(t->Text(), gezeigt.value(t->objectName())) << t->objectName().toStdString();
            }
        }
        this->schließen();
    }
    /// Unloads the form and deletes it at once: an audit opens hundreds of forms, and each
    /// unloaded one would otherwise wait for an event loop that the test never runs.
    void entladen()
    {
        this->schließen();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        this->form = nullptr;
    }
    /// The demo messages of the variants (SQL LIKE) in order; with `ersteJeArt` only the first of
    /// each variant, status, side and client.
    static std::vector<qint32> demoNummern(const char* kennung, bool ersteJeArt)
    {
        QSqlQuery q = platform::server::Server::instanz().db().ausführen(ersteJeArt
                ? QStringLiteral("SELECT MIN(\"Nummer\") FROM \"Nachricht\" WHERE \"NachrichtenKennung\" LIKE ? "
                                 "GROUP BY \"NachrichtenKennung\", \"NachrichtStatus\", \"Herkunft\", \"Mandant\" "
                                 "ORDER BY 1")
                : QStringLiteral("SELECT \"Nummer\" FROM \"Nachricht\" WHERE \"NachrichtenKennung\" LIKE ? "
                                 "ORDER BY \"Nummer\""),
            {QString::fromUtf8(kennung)});
        std::vector<qint32> nummern;
        while (q.next())
            nummern.push_back(q.value(0).toInt());
        return nummern;
    }
    /// The user's check of every demo message of the variants (SQL LIKE on the variant's name)
    /// that he may open and change: opened, "Ändern", saved with the check and its result kept.
    /// Answers one line per message whose check did not pass or whose stored segments changed,
    /// and adds the messages checked to `geprüft`. With `ersteJeArt` only the first message of
    /// each variant, status, side and client is checked, for variants with many demo messages.
    QStringList demoNachrichtenPrüfen(
        const char* kennung, const QString& benutzer, int& geprüft, bool ersteJeArt = false)
    {
        namespace N = framework::message::KALVORITesDialogNachricht;
        const std::vector<qint32> nummern = demoNummern(kennung, ersteJeArt);
        QStringList befund;
        for (const qint32 nr : nummern) {
            this->meldungen.clear();
            this->öffnenWennSichtbar(nr, benutzer);
            if (!this->form)
                continue;
            const QString zeile = QString::number(nr) + QLatin1Char(' ') + N::Kopf.NachrichtenKennung
                + QStringLiteral(" Status ") + N::Kopf.NachrichtStatus + QStringLiteral(": ");
            // Sent messages the user only looks at; another client's are not there for him.
            if (N::Kopf.Nummer != nr || !this->meldungen.isEmpty() || !this->änderbar()) {
                entladen();
                continue;
            }
            const QList<QStringList> vorher = flach(this->gelesen(nr, "Segmente"));
            // The refusal below is a box the user confirms; a change that goes ahead shows none.
            this->antworten = {framework::dialog::Antwort::OK};
            this->knopf(QStringLiteral("Ändern"));
            // A message whose IKs name another client is refused for change at once, as its save
            // would be; any other refusal is a finding.
            if (framework::dialog::kalVORITesVorgabe::Bearbeitungsmodus
                != framework::dialog::kalVORITesVorgabe::Ändern) {
                if (this->meldungen
                    != QStringList {QStringLiteral("Keine Berechtigung für die Nachrichten dieses Mandanten.")})
                    befund << zeile + QStringLiteral("Ändern: ") + this->meldungen.join(QLatin1Char('|')).simplified();
                entladen();
                continue;
            }
            if (!this->meldungen.isEmpty())
                befund << zeile + QStringLiteral("Ändern: ") + this->meldungen.join(QLatin1Char('|')).simplified();
            this->meldungen.clear();
            this->antworten = {framework::dialog::Antwort::Ja, framework::dialog::Antwort::Ja};
            this->ui->cmdNeu->click();
            // A message received in the direction of the installation (a discharge notice the
            // insurer sent, a payment with the insurer's errors) is not the clerk's to check: the
            // form refuses its check by rule, which is the answer this audit expects of it.
            if (this->meldungen.size() == 2 && this->meldungen[1].startsWith(QStringLiteral("Vorprüfung unzulässig:"))
                && this->meldungen[1].contains(QStringLiteral(" und Richtung = "))) {
                ++geprüft;
                entladen();
                continue;
            }
            ++geprüft;
            if (this->meldungen.size() != 2
                || !this->meldungen[1].startsWith(QStringLiteral("Vorprüfung beendet: Nachricht OK !!!"))) {
                befund << zeile + this->meldungen.join(QLatin1Char('|')).simplified();
            } else {
                const QList<QStringList> nachher = flach(this->gelesen(nr, "Segmente"));
                for (qsizetype i = 0; i < std::max(vorher.size(), nachher.size()); ++i)
                    if (vorher.value(i) != nachher.value(i)) {
                        befund << zeile + QStringLiteral("gespeichert ") + nachher.value(i).join(QLatin1Char('|'))
                                + QStringLiteral(" statt ") + vorher.value(i).join(QLatin1Char('|'));
                        break;
                    }
            }
            entladen();
        }
        return befund;
    }
    /// The demo messages of the variants (SQL LIKE) that the users only look at show what they
    /// hold: the form reads back the stored segments, and every field it requires is filled. With
    /// `alle` every message a user opens is one he only looks at (a form that refuses every change
    /// of the variants), else the sent ones. Each message is looked at once, by the first user who
    /// sees it, and added to `gesehen`; answers one line per message that does not show what it holds.
    QStringList demoNachrichtenAnsehen(const char* kennung, bool ersteJeArt, bool alle, QSet<qint32>& gesehen)
    {
        namespace N = framework::message::KALVORITesDialogNachricht;
        const std::vector<qint32> nummern = demoNummern(kennung, ersteJeArt);
        QStringList befund;
        for (const char* benutzer : {"SACHBEARBEITER", "ADMIN"})
            for (const qint32 nr : nummern) {
                if (gesehen.contains(nr))
                    continue;
                this->meldungen.clear();
                this->öffnenWennSichtbar(nr, QString::fromUtf8(benutzer));
                if (!this->form)
                    continue;
                // Another client's messages are not there for the user; those he may change the
                // shared audit saved.
                const bool angesehen = N::Kopf.Nummer == nr && this->meldungen.isEmpty() && (alle || !this->änderbar());
                if (angesehen) {
                    gesehen.insert(nr);
                    this->meldungen.clear();
                    const QString zeile = QString::number(nr) + QLatin1Char(' ') + N::Kopf.NachrichtenKennung
                        + QStringLiteral(" Status ") + N::Kopf.NachrichtStatus + QLatin1Char(' ')
                        + QString::fromUtf8(benutzer) + QStringLiteral(": ");
                    const QList<QStringList> gespeichert = flach(this->gelesen(nr, "Segmente"));
                    const QList<QStringList> gezeigt = flach(this->form->FormfelderAuslesen());
                    for (qsizetype i = 0; i < std::max(gespeichert.size(), gezeigt.size()); ++i)
                        if (gespeichert.value(i) != gezeigt.value(i)) {
                            befund << zeile + QStringLiteral("gezeigt ") + gezeigt.value(i).join(QLatin1Char('|'))
                                    + QStringLiteral(" statt ") + gespeichert.value(i).join(QLatin1Char('|'));
                            break;
                        }
                    if (!this->form->PflichtfelderPrüfen())
                        befund << zeile + this->meldungen.join(QLatin1Char('|')).simplified();
                }
                entladen();
            }
        return befund;
    }
    /// The first demo message of the variants (SQL LIKE) that the administrator may change, as
    /// it came from the demo's manual entry (previous system 2): while the message is only looked
    /// at, the label names that system and the list of previous systems, set to it, is hidden;
    /// after "Ändern" the list takes the label's place, and the system chosen there is the
    /// message's once it is saved and opened again.
    void vorsystemGewähltUndGespeichert(const char* kennung)
    {
        namespace N = framework::message::KALVORITesDialogNachricht;
        namespace V = framework::dialog::kalVORITesVorgabe;
        qint32 nummer = 0;
        for (const qint32 nr : demoNummern(kennung, false)) {
            this->öffnen(nr);
            const bool änderbar = this->form && N::Kopf.Nummer == nr && this->änderbar();
            entladen();
            if (änderbar) {
                nummer = nr;
                break;
            }
        }
        ASSERT_GT(nummer, 0) << kennung;
        platform::server::Server::instanz().db().ausführen(
            QStringLiteral("UPDATE \"Nachricht\" SET \"Vorsystem\" = 2 WHERE \"Nummer\" = ?"), {nummer});
        auto liste = [this] {
            return this->form->template findChild<platform::ui::ComboBox*>(QStringLiteral("cmbVorsystem"));
        };
        auto name
            = [this] { return this->form->template findChild<platform::ui::Label*>(QStringLiteral("lblVorsystem")); };
        this->öffnen(nummer);
        ASSERT_NE(liste(), nullptr);
        ASSERT_NE(name(), nullptr);
        EXPECT_TRUE(liste()->isHidden());
        EXPECT_EQ(liste()->currentText(), QStringLiteral("2; Manuelle Erfassung"));
        EXPECT_TRUE(name()->isVisibleTo(this->form));
        EXPECT_EQ(name()->Caption(), QStringLiteral("KIS : Manuelle Erfassung"));
        this->knopf(QStringLiteral("Ändern"));
        ASSERT_EQ(V::Bearbeitungsmodus, V::Ändern);
        EXPECT_TRUE(liste()->isVisibleTo(this->form));
        EXPECT_TRUE(name()->isHidden());
        const int kis = liste()->findText(QStringLiteral("1; Krankenhausinformationssystem"));
        ASSERT_GT(kis, 0);
        liste()->setCurrentIndex(kis);
        // Saved without the check, which a message received is refused.
        this->antworten = {framework::dialog::Antwort::Nein, framework::dialog::Antwort::Ja};
        this->ui->cmdNeu->click();
        EXPECT_EQ(platform::automation::toLong(this->gelesen(nummer, "Vorsystem")), 1);
        entladen();
        this->öffnen(nummer);
        EXPECT_EQ(liste()->currentText(), QStringLiteral("1; Krankenhausinformationssystem"));
        entladen();
    }
    /// Two segment arrays alike, segment by segment.
    void vergleichen(const Variant& erwartet, const Variant& ist)
    {
        const QList<QStringList> a = flach(erwartet);
        const QList<QStringList> b = flach(ist);
        EXPECT_EQ(b.size(), a.size()) << gliederung(ist).toStdString() << "\n" << gliederung(erwartet).toStdString();
        for (int i = 0; i < std::min(a.size(), b.size()); ++i)
            EXPECT_EQ(b[i].join(QLatin1Char('|')).toStdString(), a[i].join(QLatin1Char('|')).toStdString());
    }
};

/// The form on each kind of demo installation, whose demo holds messages of its own kind.
template <class Form, class U>
class QuarzelDemoTest : public QuarzelTest<Form, U>,
                        public testing::WithParamInterface<platform::server::ServerOptionen::DemoArt>
{
protected:
    void optionenAnpassen(platform::server::ServerOptionen& o) override
    {
        QuarzelTest<Form, U>::optionenAnpassen(o);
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
    /// Every demo message of the variants (SQL LIKE) the clerk may change, also those of the
    /// dispatch lists, passes the form's check and is saved as it was stored; so do those the
    /// administrator changes (at the clinic's installation the clerk sees none of them). With
    /// `ersteJeArt` the first of each variant, status, side and client.
    void demoNachrichtenBestehenDiePrüfung(const char* kennung, bool ersteJeArt = false)
    {
        int geprüft = 0;
        QStringList befund;
        for (const char* benutzer : {"SACHBEARBEITER", "ADMIN"})
            befund << this->demoNachrichtenPrüfen(kennung, QString::fromUtf8(benutzer), geprüft, ersteJeArt);
        // A demo with such messages has some the users change.
        if (platform::server::Server::instanz()
                .db()
                .ausführen(QStringLiteral("SELECT 1 FROM \"Nachricht\" WHERE \"NachrichtenKennung\" LIKE ?"),
                    {QString::fromUtf8(kennung)})
                .next()) {
            EXPECT_GT(geprüft, 0);
        }
        EXPECT_TRUE(befund.isEmpty()) << befund.size() << " von " << geprüft << ":\n"
                                      << befund.mid(0, 20).join(QLatin1Char('\n')).toStdString();
    }
    /// Every demo message of the variants (SQL LIKE) opened, and what `befunde` finds in its
    /// form: no finding at all, and at least one message seen where the demo holds one.
    void demoNachrichtenOhneBefund(const char* kennung, const std::function<QStringList(qint32)>& befunde)
    {
        namespace N = framework::message::KALVORITesDialogNachricht;
        QStringList befund;
        int gesehen = 0;
        const std::vector<qint32> nummern = this->demoNummern(kennung, false);
        for (const qint32 nr : nummern) {
            this->öffnen(nr);
            if (this->form && N::Kopf.Nummer == nr) {
                ++gesehen;
                befund << befunde(nr);
            }
            this->entladen();
        }
        if (!nummern.empty()) {
            EXPECT_GT(gesehen, 0);
        }
        EXPECT_TRUE(befund.isEmpty()) << befund.size() << " von " << gesehen << ":\n"
                                      << befund.mid(0, 20).join(QLatin1Char('\n')).toStdString();
    }
    /// Every demo message of the variants (SQL LIKE) opened shows each date it holds as its box
    /// shows one once left: a day written out ("05. März 2024"), a time as "14:30".
    void demoDatenStehenAusgeschrieben(const char* kennung)
    {
        demoNachrichtenOhneBefund(kennung, [this](qint32 nr) {
            QStringList befund;
            for (platform::ui::TextBox* box : this->form->template findChildren<platform::ui::TextBox*>()) {
                const QString gezeigt = box->Text();
                this->form->DatumAnzeigeAngleichen(box);
                if (box->Text() != gezeigt)
                    befund << QString::number(nr) + QLatin1Char(' ') + box->objectName() + QStringLiteral(": ")
                            + gezeigt + QStringLiteral(" statt ") + box->Text();
            }
            return befund;
        });
    }
    /// Every demo message of the variants (SQL LIKE) opened shows each key with its name: no
    /// selection box or grid cell reads "<nicht im Schlüsselverzeichnis enthalten>", except the
    /// controls `ausgenommen` answers true for (a key the form's own list leaves out by rule).
    void demoSchlüsselBenannt(const char* kennung, const std::function<bool(const QString&)>& ausgenommen = {})
    {
        demoNachrichtenOhneBefund(kennung, [this, &ausgenommen](qint32 nr) {
            namespace N = framework::message::KALVORITesDialogNachricht;
            QStringList befund;
            for (const QString& z : messagetest::unbenannteSchlüssel(this->form))
                if (!ausgenommen || !ausgenommen(z.section(QLatin1Char(':'), 0, 0)))
                    befund << QString::number(nr) + QLatin1Char(' ') + N::Kopf.NachrichtenKennung + QLatin1Char(' ')
                            + z;
            return befund;
        });
    }
    /// Every demo message of the variants (SQL LIKE) that the clerk or the administrator opens,
    /// in a form that refuses every change of them, shows what it holds: the form reads back the
    /// stored segments, and every field it requires is filled; without `alle` only the sent ones,
    /// which the users only look at. With `ersteJeArt` the first of each variant, status, side
    /// and client.
    void demoNachrichtenZeigenWasSieHalten(const char* kennung, bool ersteJeArt = false, bool alle = true)
    {
        QSet<qint32> gesehen;
        const QStringList befund = this->demoNachrichtenAnsehen(kennung, ersteJeArt, alle, gesehen);
        if (platform::server::Server::instanz()
                .db()
                .ausführen(QStringLiteral("SELECT 1 FROM \"Nachricht\" WHERE \"NachrichtenKennung\" LIKE ?"),
                    {QString::fromUtf8(kennung)})
                .next()) {
            EXPECT_GT(gesehen.size(), 0);
        }
        EXPECT_TRUE(befund.isEmpty()) << befund.size() << " von " << gesehen.size() << " angesehenen:\n"
                                      << befund.mid(0, 20).join(QLatin1Char('\n')).toStdString();
    }
};

/// The kinds of demo installation by their codes, for INSTANTIATE_TEST_SUITE_P.
inline const auto demoArten = programmbasis::test::alleDemoArten;
using programmbasis::test::demoArtName;

} // namespace quarzeltest
