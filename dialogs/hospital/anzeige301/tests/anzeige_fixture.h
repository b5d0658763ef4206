// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A notice form started headless against the server stand-in in this process, with the demo
// installation's section-301 notices and every message box answered by the test.

#include "dialogs/hospital/anzeige301/anzeige_form.h"
#include "dialogs/hospital/section301/nachricht_301.h"
#include "dialogs/hospital/section301/tests/demo_301_test.h"
#include "dialogs/rehabilitation/tests/quarzel_test.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/frm_info.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/werte.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/mainform/tests/nachrichten_dialog_test.h"
#include "framework/message/steuerelement_verweis.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/os/card_reader.h"
#include "platform/server/server.h"
#include "platform/server/tests/server_fixture.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/key_codes.h"
#include "platform/ui/text_box.h"
#include "platform/ui/toolbar.h"

#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSqlQuery>

namespace anzeigetest
{

using platform::automation::SafeArray;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace N = framework::message::KALVORITesDialogNachricht;
namespace A = framework::dialog::Antwort;
namespace S301 = section301::KALVORITesDialogNachricht301;
using messagetest::alleSegmente;

template <class Form, class U> class AnzeigeTest : public messagetest::NachrichtenDialogTest<Form, U>
{
protected:
    using Basis = messagetest::NachrichtenDialogTest<Form, U>;
    /// The demo installation; on PostgreSQL when TESSARO_TEST_PG names a server.
    void optionenAnpassen(platform::server::ServerOptionen& o) override
    {
        o.demoUmfang = platform::server::ServerOptionen::DemoUmfang::Installation;
        if (!qEnvironmentVariable("TESSARO_TEST_PG").isEmpty()) {
            m_postgres = servertest::postgresTestDatenbank();
            o.verbindung = platform::server::Verbindung::postgres(m_postgres);
        }
    }
    void SetUp() override
    {
        Basis::SetUp();
        S301::ZustandZurücksetzen();
    }
    void TearDown() override
    {
        Basis::TearDown();
        platform::os::setCardReader(nullptr);
        if (!m_postgres.isEmpty())
            servertest::postgresTestDatenbankEntfernen(m_postgres);
    }
    QString m_postgres;
    /// The demo's messages of the type code, oldest number first.
    QList<qint32> demoNachrichten(const char* kennung)
    {
        QSqlQuery q = platform::server::Server::instanz().db().ausführen(
            QStringLiteral("SELECT \"Nummer\" FROM \"Nachricht\" WHERE \"NachrichtenKennung\" = ? ORDER BY \"Nummer\""),
            {QString::fromUtf8(kennung)});
        QList<qint32> l;
        while (q.next())
            l << q.value(0).toInt();
        return l;
    }
    /// Every date and time field the dialog has, through its display box as the user types and
    /// as code sets it: the stored box holds the message format or, for no date, the text uncut
    /// and named before saving; the zero date only in the birth date; the Enter shorthands.
    void datumsfelderPrüfen()
    {
        this->öffnen(0);
        auto* vorlage = static_cast<anzeige301::Anzeigeform*>(this->form);
        const auto art = size_t(vorlage->kennwerte().art);
        const QDate heute = QDate::currentDate();
        const QString heuteAnzeige = heute.toString(QStringLiteral("dd. MM. yyyy"));
        const QString heuteGespeichert = heute.toString(QStringLiteral("yyyyMMdd"));
        struct Fall
        {
            const char* format;
            const char* eingabe;
            bool enter;
            /// The display box after Enter ("" for as typed).
            QString anzeige;
            /// Stored for an ordinary field and for the birth date ("=" for as typed).
            QString gespeichert;
            QString geburtsdatum;
        };
        const QString wie = QStringLiteral("=");
        const std::vector<Fall> fälle {{"yyyymmdd", "29.12.2026", false, {}, QStringLiteral("20261229"), {}},
            {"yyyymmdd", "00.05.1950", false, {}, wie, QStringLiteral("19500500")},
            {"yyyymmdd", "19000000", false, {}, wie, QStringLiteral("19000000")},
            {"yyyymmdd", "t", true, heuteAnzeige, heuteGespeichert, {}},
            {"yyyymmdd", "31.12.06", true, QStringLiteral("31. 12. 2006"), QStringLiteral("20061231"), {}},
            {"yyyymmdd", "kein Datum, aber lang", false, {}, wie, {}},
            {"yyyymmdd", "", false, {}, QString(), {}},
            {"yymm", "12/06", false, {}, QStringLiteral("0612"), {}},
            {"yymm", "1206", false, {}, QStringLiteral("1206"), {}},
            {"yymm", "13/2026 und mehr", false, {}, wie, {}},
            {"yymm", "1.12.2026", true, QStringLiteral("12. 2026"), QStringLiteral("2612"), {}},
            {"yymm", "Dezember 2026", false, {}, QStringLiteral("2612"), {}},
            {"yyyymmdd", "15. März 1940", false, {}, QStringLiteral("19400315"), {}},
            {"hhmm", "1430", false, {}, QStringLiteral("1430"), {}},
            {"hhmm", "14:30", false, {}, QStringLiteral("1430"), {}},
            {"hhmm", "25:61 Uhr", false, {}, wie, {}}};
        int geprüft = 0;
        for (const anzeige301::Anzeigeform::Datumsfeld& d : anzeige301::Anzeigeform::Datumsfelder()) {
            if (d.picker[art] == anzeige301::Anzeigeform::Datumsfeld::Fehlt)
                continue;
            auto* anzeige = this->form->template findChild<platform::ui::TextBox*>(d.anzeige());
            auto* gespeichert
                = this->form->template findChild<platform::ui::TextBox*>(QString::fromUtf8(d.gespeichert));
            ASSERT_TRUE(anzeige && gespeichert) << d.gespeichert;
            // The discharge notice's card validity has no shorthand.
            const bool mitKurzform
                = vorlage->kennwerte().art != anzeige301::Anzeigeart::Entlassung || qstrcmp(d.format, "yymm") != 0;
            for (const Fall& f : fälle) {
                if (qstrcmp(f.format, d.format) != 0 || (f.enter && (!*d.kurzFormat || !mitKurzform)))
                    continue;
                ++geprüft;
                const QString eingabe = QString::fromUtf8(f.eingabe);
                anzeige->setText(eingabe);
                if (f.enter) {
                    int taste = platform::ui::KeyCode::Return;
                    Q_EMIT anzeige->KeyPress(taste);
                }
                const QString erwartet = d.nullDatum && !f.geburtsdatum.isNull() ? f.geburtsdatum : f.gespeichert;
                const QString gespeichertErwartet = erwartet == wie ? eingabe : erwartet;
                EXPECT_EQ(anzeige->Text(), f.anzeige.isEmpty() ? eingabe : f.anzeige)
                    << d.gespeichert << " " << f.eingabe;
                EXPECT_EQ(gespeichert->Text(), gespeichertErwartet) << d.gespeichert << " " << f.eingabe;
                const bool ungültig = erwartet == wie;
                const bool markiert
                    = anzeige->BackColor() == D::FarbeFehlerhaft || anzeige->BackColor() == D::FarbeGrauFehlerhaft;
                EXPECT_EQ(markiert, ungültig) << d.gespeichert << " " << f.eingabe;
                EXPECT_EQ(vorlage->UngültigeDatumsfelder().size(), ungültig ? 1 : 0)
                    << d.gespeichert << " " << f.eingabe;
                anzeige->setText(QString());
            }
            // Left, a date taken shows as a read one does; so does a day chosen in the picker.
            if (qstrcmp(d.format, "yyyymmdd") == 0) {
                anzeige->setText(QStringLiteral("29.12.2026"));
                Q_EMIT anzeige->LostFocus();
                EXPECT_EQ(anzeige->Text(),
                    D::DatumAnzeigeFormatieren(QStringLiteral("20261229"), QStringLiteral("JJJJMMTT")));
                anzeige->setText(QString());
                if (d.picker[art] >= 0) {
                    auto* picker = this->form->template findChild<platform::ui::DatePicker*>(
                        QStringLiteral("dtpDatumsBox_%1").arg(d.picker[art]));
                    ASSERT_TRUE(picker) << d.gespeichert;
                    picker->setDate(QDate(2012, 3, 5));
                    EXPECT_EQ(gespeichert->Text(), QStringLiteral("20120305")) << d.gespeichert;
                    EXPECT_EQ(anzeige->Text(),
                        D::DatumAnzeigeFormatieren(QStringLiteral("20120305"), QStringLiteral("JJJJMMTT")));
                    anzeige->setText(QString());
                }
            }
            // Comfort entry off: a readable date typed straight into the stored box is taken in
            // its format when the box is left.
            if (qstrcmp(d.format, "yyyymmdd") == 0) {
                anzeige->hide();
                gespeichert->setText(QStringLiteral("29.12.2026"));
                Q_EMIT gespeichert->LostFocus();
                EXPECT_EQ(gespeichert->Text(), QStringLiteral("20261229")) << d.gespeichert;
                gespeichert->setText(QString());
            }
        }
        EXPECT_GT(geprüft, 20);
        // "H" or "N" and Enter is the current time in the discharge time, nothing in the
        // admission time.
        for (const char* name : {"txtEntlassungsuhrzeit", "txtAufnahmeUhrzeit"})
            if (auto* zeit
                = this->form->template findChild<platform::ui::TextBox*>(QString::fromUtf8(name) + "Anzeige")) {
                zeit->setText(QStringLiteral("n"));
                int taste = platform::ui::KeyCode::Return;
                Q_EMIT zeit->KeyPress(taste);
                const bool entlassung = qstrcmp(name, "txtEntlassungsuhrzeit") == 0;
                EXPECT_EQ(QRegularExpression(QStringLiteral("^[0-9]{2}:[0-9]{2}$")).match(zeit->Text()).hasMatch(),
                    entlassung)
                    << name;
                zeit->setText(QString());
            }
        // A date that is no date is saved only when the user agrees.
        auto* geburt = this->form->template findChild<platform::ui::TextBox*>(
            QStringLiteral("txtGeburtsdatumVersicherterAnzeige"));
        geburt->setText(QStringLiteral("31.02.1950"));
        this->meldungen.clear();
        this->antworten = {A::Nein};
        S301::IKPrüfungAus = true;
        EXPECT_FALSE(vorlage->ObjektPrüfen());
        EXPECT_TRUE(
            this->meldungen.value(0).startsWith(QStringLiteral("Kein gültiges Datum: Geburtsdatum (31.02.1950).")))
            << this->meldungen.join('|').toStdString();
        geburt->setText(QString());
    }
    /// Per shown page of `sstBenutzer`, the control the Tab key goes to from the tab strip is the
    /// page's anchor (a text box takes the focus in its edit line).
    void reiterEinstiegePrüfen(const QStringList& einstiege)
    {
        auto* r = this->form->template findChild<QTabWidget*>(QStringLiteral("sstBenutzer"));
        ASSERT_TRUE(r);
        ASSERT_EQ(r->count(), einstiege.size());
        QWidget* leiste = r->tabBar();
        const auto danach = [this, leiste] {
            QWidget* w = leiste->nextInFocusChain();
            while (w && w != this->form->window()
                && (leiste->isAncestorOf(w) || !(w->focusPolicy() & Qt::TabFocus) || w->focusProxy()))
                w = w->nextInFocusChain();
            return w;
        };
        for (int seite = einstiege.size() - 1; seite >= 0; --seite) {
            if (!r->isTabVisible(seite))
                continue;
            r->setCurrentIndex(seite);
            auto* anker = this->form->template findChild<QWidget*>(einstiege.at(seite));
            ASSERT_TRUE(anker) << einstiege.at(seite).toStdString();
            QWidget* w = danach();
            EXPECT_TRUE(w && (w == anker || anker->isAncestorOf(w)))
                << seite << " " << (w ? w->objectName().toStdString() : std::string("-"));
        }
    }
    /// The anchors of the pages, in a new notice and in the newest demo notice of the type code
    /// shown read-only, where the tab stoppers take the focus.
    void reiterEinstiegeNeuUndAngezeigt(const QStringList& einstiege, const char* kennung)
    {
        this->öffnen(0);
        reiterEinstiegePrüfen(einstiege);
        this->schließen();
        this->öffnen(this->demoNachrichten(kennung).last());
        reiterEinstiegePrüfen(einstiege);
    }
    /// The menu bar: the object menu, "Bea&rbeiten" and "&Hilfe" with "Textansicht" as its last
    /// entry, each entry with its caption (separators left out) and the keys of undo and the
    /// manual; `routing` for the help menu's "Routing" of the cost coverage. "Info..." shows the
    /// about box.
    void menüsPrüfen(const QString& objektMenü, bool routing)
    {
        auto* leiste = this->form->template findChild<QMenuBar*>();
        ASSERT_TRUE(leiste);
        const auto einträge = [](const QList<QAction*>& aktionen) {
            QStringList t;
            for (const QAction* a : aktionen)
                if (!a->isSeparator())
                    t << a->text();
            return t;
        };
        EXPECT_EQ(einträge(leiste->actions()),
            (QStringList {objektMenü, QStringLiteral("Bea&rbeiten"), QStringLiteral("&Hilfe")}));
        auto* bearbeiten = this->form->template findChild<QMenu*>(QStringLiteral("mnuBearbeiten"));
        auto* hilfe = this->form->template findChild<QMenu*>(QStringLiteral("mnuHilfe"));
        auto* wartung = this->form->template findChild<QMenu*>(QStringLiteral("mnuWartung"));
        ASSERT_TRUE(bearbeiten && hilfe && wartung);
        EXPECT_EQ(einträge(bearbeiten->actions()),
            (QStringList {QStringLiteral("Felder löschen"),
                QStringLiteral("Rückgängig"),
                QStringLiteral("Falldaten einfügen"),
                QStringLiteral("Prüfen"),
                QStringLiteral("Prüfung übergehen"),
                QStringLiteral("Fachverfahren")}));
        QStringList hilfeEinträge {QStringLiteral("Anleitung"), QStringLiteral("Info..."), QStringLiteral("Status")};
        if (routing)
            hilfeEinträge << QStringLiteral("Routing");
        hilfeEinträge << wartung->title();
        EXPECT_EQ(einträge(hilfe->actions()), hilfeEinträge);
        EXPECT_EQ(hilfe->actions().last(), wartung->menuAction());
        EXPECT_TRUE(wartung->title().startsWith(QStringLiteral("&Textansicht"))) << wartung->title().toStdString();
        QStringList texte;
        for (const QAction* a : wartung->actions())
            if (!a->isSeparator())
                texte << a->text();
        EXPECT_EQ(texte,
            (QStringList {QStringLiteral("Dialog"),
                QStringLiteral("Abweichung Dialog ***"),
                QStringLiteral("Nachricht"),
                QStringLiteral("Abweichung Nachricht **"),
                QStringLiteral("Einlesen"),
                QStringLiteral("Abweichung Einlesen *"),
                QStringLiteral("Verfahren"),
                QStringLiteral("Verdichtung"),
                QStringLiteral("Bindung"),
                QStringLiteral("Fachverfahren KH")}));
        const auto aktion
            = [this](const char* name) { return this->form->template findChild<QAction*>(QString::fromUtf8(name)); };
        ASSERT_TRUE(aktion("mnuBearbeitenRückgängig") && aktion("mnuHilfeAnleitung") && aktion("mnuHilfeInfo"));
        EXPECT_EQ(aktion("mnuBearbeitenRückgängig")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
        EXPECT_EQ(aktion("mnuHilfeAnleitung")->shortcut(), QKeySequence(Qt::Key_F1));
        EXPECT_EQ(aktion("mnuRouting") != nullptr, routing);
        auto* info = platform::ui::formInstance<framework::dialog::frmInfo>();
        info->hide();
        aktion("mnuHilfeInfo")->trigger();
        EXPECT_TRUE(info->isVisible());
        info->hide();
    }
    /// A field marked for a reported error, then a toolbar button: the mark stays (`bleibt`) or
    /// is taken back.
    void markierungNachWerkzeugPrüfen(bool bleibt)
    {
        this->öffnen(0);
        auto* feld = this->form->template findChild<platform::ui::TextBox*>(QStringLiteral("txtNameVersicherter"));
        auto* leiste = this->form->template findChild<platform::ui::Toolbar*>(QStringLiteral("ToolObjekt"));
        ASSERT_TRUE(feld && leiste);
        feld->setBackColor(D::FarbeFehlerhaft);
        auto* vorlage = static_cast<anzeige301::Anzeigeform*>(this->form);
        vorlage->MarkierteFelder = Variant(SafeArray::of({Variant(), framework::message::Steuerelement(feld)}));
        this->meldungen.clear();
        leiste->Buttons(QStringLiteral("BearbeitungsStatus"))->action()->trigger();
        EXPECT_EQ(feld->BackColor() == D::FarbeFehlerhaft, bleibt);
        EXPECT_TRUE(this->meldungen.isEmpty()) << this->meldungen.join('|').toStdString();
    }
    /// Mode Ändern, then the save button: no check before saving, the save confirmed.
    void ändernUndSpeichern()
    {
        V::ModusÄndernSetzen();
        this->antworten = {A::Nein, A::Ja};
        this->ui->cmdNeu->click();
    }
};

/// The notice form on each kind of demo installation, each demo message of the variants checked
/// as the clerk checks it.
template <class Form, class U> using AnzeigeDemoTest = section301test::Demo301Test<Form, U>;

} // namespace anzeigetest
