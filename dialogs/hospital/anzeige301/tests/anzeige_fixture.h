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
#include "framework/dialog/listen.h"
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
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/control_array.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/key_codes.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/text_box.h"
#include "platform/ui/toolbar.h"

#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSqlQuery>

#include <optional>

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

/// A segment of `anzahl` elements after key and tag, the values at their elements, every
/// other element empty.
inline Variant segmentAus(
    const char* schlüssel, const char* tag, int anzahl, std::initializer_list<std::pair<int, const char*>> werte)
{
    std::vector<Variant> e(size_t(anzahl) + 1, Variant(QString()));
    e[0] = Variant(QString::fromUtf8(schlüssel));
    e[1] = Variant(QString::fromUtf8(tag));
    for (const auto& [element, wert] : werte)
        e[size_t(element)] = Variant(QString::fromUtf8(wert));
    return Variant(SafeArray::of(std::move(e)));
}

/// A segment list of the form's contract: element 0 empty, the segments from 1.
inline Variant segmentListe(std::initializer_list<Variant> segmente)
{
    std::vector<Variant> l {Variant::null()};
    for (const Variant& s : segmente)
        l.push_back(s);
    return Variant(SafeArray::of(std::move(l)));
}

/// A card reader handing out a fixed record; notes whether the button `knopf` could be
/// clicked while the card was read.
class Karte : public platform::os::CardReader
{
public:
    explicit Karte(QByteArray satz, const QWidget* knopf = nullptr)
        : m_satz(std::move(satz))
        , m_knopf(knopf)
    { }
    int readCard(int, int, int, QByteArray& record, int& status) override
    {
        if (m_knopf)
            m_knopfFreiBeimLesen = m_knopf->isEnabled();
        record = m_satz;
        status = 0;
        return 0;
    }
    QByteArray m_satz;
    const QWidget* m_knopf;
    std::optional<bool> m_knopfFreiBeimLesen;
};

/// The card record of the fields in their order (Windows-1252, as the card gives it), each
/// padded to its width on the card.
inline QByteArray kartensatz(std::initializer_list<const char*> felder)
{
    const int breiten[16] = {28, 7, 12, 5, 4, 3, 15, 28, 15, 28, 8, 28, 3, 7, 23, 4};
    QByteArray satz;
    int i = 0;
    for (const char* f : felder)
        satz += QString::fromUtf8(f).toLatin1().leftJustified(breiten[i++], ' ', true);
    while (i < 16)
        satz += QByteArray(breiten[i++], ' ');
    return satz;
}

/// The elements of the first segment of the tag in a segment list, segment groups included;
/// empty when there is none.
inline QStringList segmentMitTag(const Variant& segmente, const char* tag)
{
    for (const std::string& z : messagetest::mitGruppen(segmente)) {
        const QStringList e = QString::fromStdString(z).split(QLatin1Char('|'));
        if (e.value(1) == QLatin1String(tag))
            return e;
    }
    return {};
}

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
    /// A box of the name and address: the discharge notice keeps name, first name and street in
    /// the array `txtNAD` (`index`), the other notices in named boxes.
    platform::ui::TextBox* nadBox(const char* benannt, int index = -1) const
    {
        auto* vorlage = static_cast<anzeige301::Anzeigeform*>(this->form.data());
        const QString name = index >= 0 && vorlage->kennwerte().art == anzeige301::Anzeigeart::Entlassung
            ? platform::ui::arrayElementName(QStringLiteral("txtNAD"), index)
            : QString::fromUtf8(benannt);
        return this->form->template findChild<platform::ui::TextBox*>(name);
    }
    /// Chooses the entry of the key in a list box as the user does.
    void eintragWählen(const char* combo, const QString& schlüssel)
    {
        auto* c = this->form->template findChild<platform::ui::ComboBox*>(QString::fromUtf8(combo));
        ASSERT_TRUE(c) << combo;
        const int i = c->findText(schlüssel + QStringLiteral("; "), Qt::MatchStartsWith | Qt::MatchCaseSensitive);
        ASSERT_GT(i, 0) << combo << " " << schlüssel.toStdString();
        c->setCurrentIndex(i);
    }
    /// The name and address of the first demo notice of the type code (a version from 12 on),
    /// typed anew through its boxes and lists: the save stores each value at its NAD element,
    /// and the notice opened again shows each in its box and list.
    void adresseBleibtBeimSpeichern(const char* kennung)
    {
        const qint32 nr = demoNachrichten(kennung).value(0);
        ASSERT_GT(nr, 0) << kennung;
        this->öffnen(nr);
        ASSERT_GE(this->form->Version(), 12) << kennung;
        V::ModusÄndernSetzen();
        struct Feld
        {
            const char* name;
            int index;
            int element;
            const char* wert;
        };
        const Feld felder[] = {{"txtNameVersicherter", 0, 2, "Mustermann-Lüdenscheid"},
            {"txtVornameVersicherter", 1, 3, "Erika Maria"},
            {"txtStrasse", 3, 6, "Hauptstraße 12"},
            {"txtPostleitzahl", -1, 7, "1010"},
            {"txtWohnort", -1, 8, "Wien"},
            {"txtTitelVersicherter", -1, 9, "Dr. med."},
            {"txtNamenszusatz", -1, 11, "Freifrau"},
            {"txtVorsatzwort", -1, 12, "von der"},
            {"txtAnschriftenZusatz", -1, 13, "c/o Berg"}};
        for (const Feld& f : felder) {
            auto* box = nadBox(f.name, f.index);
            ASSERT_TRUE(box) << f.name;
            messagetest::tippen(box, QString::fromUtf8(f.wert));
        }
        auto* geburtAnzeige = nadBox("txtGeburtsdatumVersicherterAnzeige");
        auto* geburt = nadBox("txtGeburtsdatumVersicherter");
        ASSERT_TRUE(geburtAnzeige && geburt);
        if (geburtAnzeige->isVisibleTo(this->form))
            messagetest::tippen(geburtAnzeige, QStringLiteral("01.02.1970"));
        else
            messagetest::tippen(geburt, QStringLiteral("19700201"));
        eintragWählen("cmbGeschlecht3011", QStringLiteral("w"));
        eintragWählen("comLänderkennzeichen", QStringLiteral("A"));
        this->antworten = {A::Nein, A::Ja};
        this->ui->cmdNeu->click();
        ASSERT_EQ(V::Bearbeitungsmodus, V::Anzeigen) << this->meldungen.join('|').toStdString();

        const QStringList nad = segmentMitTag(this->gelesen(nr, "Segmente"), "NAD");
        ASSERT_EQ(nad.size(), 14) << kennung;
        EXPECT_EQ(nad[0], QStringLiteral("NAD12"));
        for (const Feld& f : felder)
            EXPECT_EQ(nad[f.element], QString::fromUtf8(f.wert)) << f.name;
        EXPECT_EQ(nad[4], QStringLiteral("w"));
        EXPECT_EQ(nad[5], QStringLiteral("19700201"));
        EXPECT_EQ(nad[10], QStringLiteral("A"));

        this->schließen();
        this->form = nullptr;
        this->öffnen(nr);
        for (const Feld& f : felder)
            EXPECT_EQ(nadBox(f.name, f.index)->Text(), QString::fromUtf8(f.wert)) << f.name;
        EXPECT_EQ(nadBox("txtGeburtsdatumVersicherter")->Text(), QStringLiteral("19700201"));
        EXPECT_EQ(nadBox("txtGeburtsdatumVersicherterAnzeige")->Text(),
            D::DatumAnzeigeFormatieren(QStringLiteral("19700201"), QStringLiteral("JJJJMMTT")));
        EXPECT_EQ(nadBox("txtGeschlecht", 2)->Text(), QStringLiteral("w"));
        EXPECT_EQ(nadBox("txtLänderkennzeichen")->Text(), QStringLiteral("A"));
        auto* geschlecht = this->form->template findChild<platform::ui::ComboBox*>(QStringLiteral("cmbGeschlecht3011"));
        auto* land = this->form->template findChild<platform::ui::ComboBox*>(QStringLiteral("comLänderkennzeichen"));
        EXPECT_TRUE(geschlecht->currentText().startsWith(QStringLiteral("w; ")))
            << geschlecht->currentText().toStdString();
        EXPECT_TRUE(land->currentText().startsWith(QStringLiteral("A; "))) << land->currentText().toStdString();
    }
    /// "&Karte lesen" is shown only with a card reader in the configuration, and can be clicked
    /// only while the notice is open for a change (a shown notice of the type code locks it).
    void kartenknopfPrüfen(const char* kennung)
    {
        auto lesergerät = [](bool an) {
            platform::server::Server::instanz().db().ausführen(
                QStringLiteral("UPDATE \"Konfiguration\" SET \"IsKartenleser\" = ?"), {QVariant(an)});
        };
        auto knopf = [this] {
            auto* k = this->form->template findChild<platform::ui::CommandButton*>(QStringLiteral("cmdKartenLeser"));
            EXPECT_TRUE(k);
            return k;
        };
        lesergerät(false);
        this->öffnen(0);
        EXPECT_TRUE(knopf()->isHidden()) << "no card reader";
        this->schließen();
        lesergerät(true);
        this->öffnen(0);
        EXPECT_FALSE(knopf()->isHidden());
        EXPECT_TRUE(knopf()->isEnabled()) << "a new notice";
        this->schließen();
        const qint32 nr = demoNachrichten(kennung).value(0);
        ASSERT_GT(nr, 0) << kennung;
        this->öffnen(nr);
        EXPECT_FALSE(knopf()->isHidden());
        EXPECT_FALSE(knopf()->isEnabled()) << "a notice shown";
    }
    /// "&Karte lesen" of the notice: the card's values in the insured person's boxes and the
    /// insurer named by the recipient IK the card gives (the cost coverage: by the sender IK,
    /// its type kept); the card's status and supplement joined to at most five characters; the
    /// name part placed before the surname; sex, country and the three supplements untouched.
    void karteLesenPrüfen()
    {
        this->öffnen(0);
        auto* vorlage = static_cast<anzeige301::Anzeigeform*>(this->form.data());
        const bool kosten = vorlage->kennwerte().art == anzeige301::Anzeigeart::Kostenuebernahme;
        auto* knopf = this->form->template findChild<platform::ui::CommandButton*>(QStringLiteral("cmdKartenLeser"));
        ASSERT_TRUE(knopf);
        auto box = [this](const char* name) {
            auto* t = this->form->template findChild<platform::ui::TextBox*>(QString::fromUtf8(name));
            EXPECT_TRUE(t) << name;
            return t;
        };
        eintragWählen("cmbGeschlecht3011", QStringLiteral("w"));
        eintragWählen("comLänderkennzeichen", QStringLiteral("A"));
        messagetest::tippen(nadBox("txtNamenszusatz"), QStringLiteral("Freifrau"));
        messagetest::tippen(nadBox("txtVorsatzwort"), QStringLiteral("zu"));
        messagetest::tippen(nadBox("txtAnschriftenZusatz"), QStringLiteral("c/o Berg"));
        // The cost coverage comes from the insurer: its sender IK names it.
        if (kosten)
            box("txtAbsenderIK")->setText(QStringLiteral("101000015"));
        const QString kennungVorher = N::EigeneNachrichtenKennung;
        struct Fall
        {
            const char* namensteil;
            const char* status;
            const char* zusatz;
            const char* erwartetStatus;
            const char* erwartetName;
        };
        const Fall fälle[] = {{"von", "1000", "4", "10004", "von Berg"},
            {"", "100", "", "10", "Berg"},
            {"", "1000", "45", "1000", "Berg"}};
        for (const Fall& f : fälle) {
            auto* karte = new Karte(kartensatz({"Musterkasse",
                                        "2000026",
                                        "A123456789",
                                        "",
                                        f.status,
                                        f.zusatz,
                                        "Dr.",
                                        "Erika",
                                        f.namensteil,
                                        "Berg",
                                        "01021970",
                                        "Hauptstraße 1",
                                        "",
                                        "12345",
                                        "Berlin",
                                        "1204"}),
                knopf);
            platform::os::setCardReader(std::unique_ptr<platform::os::CardReader>(karte));
            this->meldungen.clear();
            knopf->click();
            EXPECT_EQ(this->meldungen, QStringList()) << f.status;
            EXPECT_EQ(box("txtEmpfängerIK")->Text(), QStringLiteral("102000026"));
            EXPECT_EQ(box("txtKrankenversichertennr")->Text(), QStringLiteral("A123456789"));
            EXPECT_EQ(box("txtVersichertenstatus")->Text(), QString::fromUtf8(f.erwartetStatus)) << f.status;
            EXPECT_EQ(box("txtTitelVersicherter")->Text(), QStringLiteral("Dr."));
            EXPECT_EQ(nadBox("txtVornameVersicherter", 1)->Text(), QStringLiteral("Erika"));
            EXPECT_EQ(nadBox("txtNameVersicherter", 0)->Text(), QString::fromUtf8(f.erwartetName));
            EXPECT_EQ(nadBox("txtStrasse", 3)->Text(), QStringLiteral("Hauptstraße 1"));
            EXPECT_EQ(box("txtPostleitzahl")->Text(), QStringLiteral("12345"));
            EXPECT_EQ(box("txtWohnort")->Text(), QStringLiteral("Berlin"));
            EXPECT_EQ(box("txtGeburtsdatumVersicherter")->Text(), QStringLiteral("19700201"));
            EXPECT_EQ(box("txtGeburtsdatumVersicherterAnzeige")->Text(),
                D::DatumAnzeigeFormatieren(QStringLiteral("19700201"), QStringLiteral("JJJJMMTT")));
            EXPECT_EQ(box("txtVersichertenkarteGültigBis")->Text(), QStringLiteral("0412"));
            EXPECT_EQ(box("txtVersichertenkarteGültigBisAnzeige")->Text(),
                D::DatumAnzeigeFormatieren(QStringLiteral("0412"), QStringLiteral("JJMM")));
            // Only the admission record locks the button while the card is read.
            ASSERT_TRUE(karte->m_knopfFreiBeimLesen.has_value());
            EXPECT_EQ(*karte->m_knopfFreiBeimLesen, vorlage->kennwerte().art != anzeige301::Anzeigeart::Aufnahme);
            EXPECT_TRUE(knopf->isEnabled());
        }
        if (kosten) {
            EXPECT_EQ(box("txtAbsenderIK")->Text(), QStringLiteral("101000015"));
            EXPECT_EQ(box("txtNameKostenträger")->Text(), QStringLiteral("Musterkasse Nord"));
            EXPECT_EQ(N::EigeneNachrichtenKennung, kennungVorher) << "the type stays";
        } else {
            EXPECT_EQ(box("txtNameKostenträger")->Text(), QStringLiteral("Betriebskrankenkasse Süd"));
        }
        EXPECT_TRUE(this->form->template findChild<platform::ui::ComboBox*>(QStringLiteral("cmbGeschlecht3011"))
                        ->currentText()
                        .startsWith(QStringLiteral("w; ")));
        EXPECT_TRUE(this->form->template findChild<platform::ui::ComboBox*>(QStringLiteral("comLänderkennzeichen"))
                        ->currentText()
                        .startsWith(QStringLiteral("A; ")));
        EXPECT_EQ(nadBox("txtNamenszusatz")->Text(), QStringLiteral("Freifrau"));
        EXPECT_EQ(nadBox("txtVorsatzwort")->Text(), QStringLiteral("zu"));
        EXPECT_EQ(nadBox("txtAnschriftenZusatz")->Text(), QStringLiteral("c/o Berg"));
    }
    /// The address segment's rules of the four notices, each checked in every one: whether the
    /// sex alone gives a segment, the check of the sex code against M, W, X and D with its
    /// mirror box, the German postcode padded to five digits, the country dropped without
    /// postcode, street and town, and the sex's letters by version.
    void adressRegelnPrüfen()
    {
        this->öffnen(0);
        auto* vorlage = static_cast<anzeige301::Anzeigeform*>(this->form.data());
        const anzeige301::Anzeigeart art = vorlage->kennwerte().art;
        const bool aufnahme = art == anzeige301::Anzeigeart::Aufnahme;
        const bool geprüft = aufnahme || art == anzeige301::Anzeigeart::Entlassung;
        auto* version = this->form->template findChild<platform::ui::ScrollBar*>(QStringLiteral("scrVersion"));
        auto* geschlecht = this->form->template findChild<platform::ui::ComboBox*>(QStringLiteral("cmbGeschlecht3011"));
        auto* land = this->form->template findChild<platform::ui::ComboBox*>(QStringLiteral("comLänderkennzeichen"));
        ASSERT_TRUE(version && geschlecht && land);
        auto nad = [vorlage] { return segmentMitTag(vorlage->FormfelderAuslesen(), "NAD"); };
        auto* spiegel = nadBox("txtGeschlecht", 2);
        auto* plz = nadBox("txtPostleitzahl");

        // The sex alone.
        land->setCurrentIndex(0);
        version->setValue(6);
        eintragWählen("cmbGeschlecht3011", QStringLiteral("m"));
        const QStringList nurGeschlecht = nad();
        if (aufnahme) {
            EXPECT_EQ(nurGeschlecht, QStringList());
        } else {
            QStringList leer(14);
            leer[0] = QStringLiteral("NAD");
            leer[1] = QStringLiteral("NAD");
            EXPECT_EQ(nurGeschlecht, leer);
        }

        // The sex code by version: checked and kept in its letters, or in lower case up to 11.
        nadBox("txtNameVersicherter", 0)->setText(QStringLiteral("Muster"));
        struct Fall
        {
            int version;
            const char* code;
            const char* geprüft;
            const char* ungeprüft;
        };
        const Fall fälle[] = {{9, "Q", "", "q"}, {9, "W", "W", "w"}, {12, "W", "W", "W"}, {12, "w", "w", "w"}};
        for (const Fall& f : fälle) {
            version->setValue(f.version);
            D::ComboSchlüsselAuswählen(geschlecht, QString::fromUtf8(f.code));
            spiegel->setText(QStringLiteral("?"));
            const QStringList z = nad();
            ASSERT_EQ(z.size(), 14) << f.code;
            EXPECT_EQ(z[0], f.version <= 11 ? QStringLiteral("NAD07") : QStringLiteral("NAD12"));
            EXPECT_EQ(z[4], QString::fromUtf8(geprüft ? f.geprüft : f.ungeprüft)) << f.version << " " << f.code;
            // The checked code is written into the mirror box; the list keeps its entry.
            EXPECT_EQ(spiegel->Text(), geprüft ? QString::fromUtf8(f.geprüft) : QStringLiteral("?")) << f.code;
            EXPECT_TRUE(geschlecht->currentText().startsWith(QString::fromUtf8(f.code) + QStringLiteral("; ")));
        }

        // The German postcode.
        version->setValue(16);
        eintragWählen("comLänderkennzeichen", QStringLiteral("D"));
        plz->setText(QStringLiteral("1234"));
        EXPECT_EQ(nad().value(7), geprüft ? QStringLiteral("01234") : QStringLiteral("1234"));
        EXPECT_EQ(plz->Text(), geprüft ? QStringLiteral("01234") : QStringLiteral("1234"));
        // Never cut to five.
        plz->setText(QStringLiteral("123456"));
        EXPECT_EQ(nad().value(7), QStringLiteral("123456"));
        EXPECT_EQ(plz->Text(), QStringLiteral("123456"));
        eintragWählen("comLänderkennzeichen", QStringLiteral("A"));
        plz->setText(QStringLiteral("1234"));
        EXPECT_EQ(nad().value(7), QStringLiteral("1234"));
        EXPECT_EQ(plz->Text(), QStringLiteral("1234"));

        // A country without postcode, street and town.
        eintragWählen("comLänderkennzeichen", QStringLiteral("D"));
        plz->setText(QString());
        EXPECT_EQ(nad().value(10), aufnahme ? QString() : QStringLiteral("D"));
        EXPECT_TRUE(land->currentText().startsWith(QStringLiteral("D; ")));
        nadBox("txtWohnort")->setText(QStringLiteral("Köln"));
        EXPECT_EQ(nad().value(10), QStringLiteral("D"));

        // The supplements alone give no segment.
        nadBox("txtNameVersicherter", 0)->setText(QString());
        nadBox("txtWohnort")->setText(QString());
        land->setCurrentIndex(0);
        geschlecht->setCurrentIndex(0);
        nadBox("txtNamenszusatz")->setText(QStringLiteral("Freiherr"));
        nadBox("txtVorsatzwort")->setText(QStringLiteral("von"));
        nadBox("txtAnschriftenZusatz")->setText(QStringLiteral("c/o"));
        EXPECT_EQ(nad(), QStringList());
    }
    /// A read address segment into the form: each element into its box, the country and the
    /// sex chosen by key (the admission record looks for the sex in lower case), a key the list
    /// lacks added as not in the key table; the postcode as it stands.
    void gelesenesAdresssegmentPrüfen()
    {
        this->öffnen(0);
        auto* vorlage = static_cast<anzeige301::Anzeigeform*>(this->form.data());
        const bool aufnahme = vorlage->kennwerte().art == anzeige301::Anzeigeart::Aufnahme;
        auto* geschlecht = this->form->template findChild<platform::ui::ComboBox*>(QStringLiteral("cmbGeschlecht3011"));
        auto* land = this->form->template findChild<platform::ui::ComboBox*>(QStringLiteral("comLänderkennzeichen"));
        auto segmente = [](const char* sex, const char* country) {
            QList<Variant> e;
            for (const char* t : {"NAD12",
                     "NAD",
                     "Berg",
                     "Erika",
                     sex,
                     "19700201",
                     "Hauptstraße 1",
                     "123",
                     "Berlin",
                     "Dr.",
                     country,
                     "Freifrau",
                     "von",
                     "c/o Muster"})
                e << Variant(QString::fromUtf8(t));
            return Variant(
                SafeArray::of({Variant::null(), Variant(SafeArray::of(std::vector<Variant>(e.begin(), e.end())))}));
        };
        vorlage->FormfelderFüllen(segmente("X", "CH"));
        const std::pair<const char*, const char*> boxen[] = {{"txtNameVersicherter", "Berg"},
            {"txtVornameVersicherter", "Erika"},
            {"txtGeburtsdatumVersicherter", "19700201"},
            {"txtStrasse", "Hauptstraße 1"},
            {"txtPostleitzahl", "123"},
            {"txtWohnort", "Berlin"},
            {"txtTitelVersicherter", "Dr."},
            {"txtLänderkennzeichen", "CH"},
            {"txtNamenszusatz", "Freifrau"},
            {"txtVorsatzwort", "von"},
            {"txtAnschriftenZusatz", "c/o Muster"},
            {"txtGeschlecht", "X"}};
        const int index[] = {0, 1, -1, 3, -1, -1, -1, -1, -1, -1, -1, 2};
        for (size_t i = 0; i < std::size(boxen); ++i)
            EXPECT_EQ(nadBox(boxen[i].first, index[i])->Text(), QString::fromUtf8(boxen[i].second)) << boxen[i].first;
        EXPECT_EQ(nadBox("txtGeburtsdatumVersicherterAnzeige")->Text(),
            D::DatumAnzeigeFormatieren(QStringLiteral("19700201"), QStringLiteral("JJJJMMTT")));
        EXPECT_TRUE(land->currentText().startsWith(QStringLiteral("CH; "))) << land->currentText().toStdString();
        EXPECT_EQ(geschlecht->currentText(),
            aufnahme ? QStringLiteral("x; unbestimmt")
                     : QStringLiteral("X; <nicht im Schlüsselverzeichnis enthalten>"));
        vorlage->FormfelderFüllen(segmente("", ""));
        EXPECT_EQ(geschlecht->currentIndex(), 0);
        EXPECT_EQ(land->currentIndex(), 0);
    }
    /// The country list in the order of its texts, "<keine Auswahl>" first, also for an entry
    /// added later.
    void länderSortiertPrüfen()
    {
        this->öffnen(0);
        auto* land = this->form->template findChild<platform::ui::ComboBox*>(QStringLiteral("comLänderkennzeichen"));
        ASSERT_TRUE(land);
        QStringList texte;
        for (int i = 0; i < land->count(); ++i)
            texte << land->itemText(i);
        ASSERT_GT(texte.size(), 3);
        EXPECT_EQ(texte.first(), QStringLiteral("<keine Auswahl>"));
        QStringList sortiert = texte.mid(1);
        std::sort(sortiert.begin(), sortiert.end(), [](const QString& a, const QString& b) {
            return a.compare(b, Qt::CaseInsensitive) < 0;
        });
        EXPECT_EQ(texte.mid(1), sortiert);
        // The list keeps its order for an entry added later, too.
        const int österreich = land->findText(QStringLiteral("A; "), Qt::MatchStartsWith);
        ASSERT_GT(österreich, 0);
        land->AddItem(QStringLiteral("B; Belgien"));
        EXPECT_EQ(land->findText(QStringLiteral("B; Belgien")), österreich + 1);
        EXPECT_TRUE(land->currentText().startsWith(QStringLiteral("D; "))) << "a new notice is for Germany";
    }
    /// The treatment of the first demo notice of the type code (extension or discharge, version
    /// 16) typed anew through its boxes, with the diagnosis marks switched on: the save stores
    /// the versions in DPV and the days, the follow-up and secondary diagnosis with their
    /// localisations and qualifiers (the qualifier of the follow-up diagnosis in element 9, the
    /// secondary diagnosis in 8) and, for the discharge, the ventilation hours in DAU; the
    /// diagnoses marked "#" and "*" on the form and in the segment; the notice opened again shows
    /// each value in its box.
    void behandlungBleibtBeimSpeichern(const char* kennung)
    {
        platform::server::Server::instanz().db().ausführen(
            QStringLiteral("UPDATE \"Einstellung\" SET \"Wert\" = 'True' WHERE \"Kennung\" = 'SPEZIAL_ERFASSUNG'"));
        const qint32 nr = demoNachrichten(kennung).value(0);
        ASSERT_GT(nr, 0) << kennung;
        this->öffnen(nr);
        ASSERT_EQ(this->form->Version(), 16) << kennung;
        auto* vorlage = static_cast<anzeige301::Anzeigeform*>(this->form.data());
        const bool entlassung = vorlage->kennwerte().art == anzeige301::Anzeigeart::Entlassung;
        auto box = [this](const QString& name) {
            auto* t = this->form->template findChild<platform::ui::TextBox*>(name);
            EXPECT_TRUE(t) << name.toStdString();
            return t;
        };
        V::ModusÄndernSetzen();
        struct Feld
        {
            QString name;
            QString getippt;
            int element;
            QString gespeichert;
        };
        auto nf = [](int i) { return platform::ui::arrayElementName(QStringLiteral("txtNachfolgediagnose"), i); };
        std::vector<Feld> felder {{nf(0), QStringLiteral("I21.0"), 4, QStringLiteral("I21.0#")},
            {nf(1), QStringLiteral("L"), 6, QStringLiteral("L")},
            {nf(2), QStringLiteral("V"), 9, QStringLiteral("V")},
            {nf(3), QStringLiteral("E11.9"), 8, QStringLiteral("E11.9*")},
            {nf(4), QStringLiteral("R"), 10, QStringLiteral("R")},
            {nf(5), QStringLiteral("G"), 11, QStringLiteral("G")}};
        if (entlassung)
            felder.push_back(
                {QStringLiteral("txtBeatmungsstunden"), QStringLiteral("0042"), 12, QStringLiteral("0042")});
        struct Tag
        {
            const char* name;
            const char* anzeige;
            const char* gespeichert;
            int element;
        };
        const Tag tage[] = {{"txtAufnahmeTag", "03.02.2026", "20260203", 2},
            {entlassung ? "txtEntlassungsTag" : "txtDauerKHBehandlung", "17.02.2026", "20260217", 3},
            {"txtDatumArbeitsunfähigkeit", "01.02.2026", "20260201", 7}};
        for (const Feld& f : felder)
            messagetest::tippen(box(f.name), f.getippt);
        for (const Tag& t : tage) {
            auto* anzeige = box(QString::fromUtf8(t.name) + QStringLiteral("Anzeige"));
            if (anzeige->isVisibleTo(this->form))
                messagetest::tippen(anzeige, QString::fromUtf8(t.anzeige));
            else
                messagetest::tippen(box(QString::fromUtf8(t.name)), QString::fromUtf8(t.gespeichert));
        }
        messagetest::tippen(box(QStringLiteral("txtVersionICD")), QStringLiteral("2025"));
        if (entlassung) {
            messagetest::tippen(box(QStringLiteral("txtVersionOPS")), QStringLiteral("2024"));
            messagetest::tippen(box(QStringLiteral("txtDPV_0")), QStringLiteral("2023"));
        }
        // The extension notice's OPS version is a hidden box that only a read notice fills: it
        // goes as it stands.
        if (!entlassung)
            box(QStringLiteral("txtVersionOPS"))->setText(QStringLiteral("2024"));
        this->antworten = {A::Nein, A::Ja};
        this->ui->cmdNeu->click();
        ASSERT_EQ(V::Bearbeitungsmodus, V::Anzeigen) << this->meldungen.join('|').toStdString();
        EXPECT_EQ(box(nf(0))->Text(), QStringLiteral("I21.0#")) << "the marks are set on the form";
        EXPECT_EQ(box(nf(3))->Text(), QStringLiteral("E11.9*"));

        const Variant segmente = this->gelesen(nr, "Segmente");
        const QStringList dpv = segmentMitTag(segmente, "DPV");
        EXPECT_EQ(dpv,
            QStringList({QStringLiteral("DPV04"),
                QStringLiteral("DPV"),
                QStringLiteral("2025"),
                QStringLiteral("2024"),
                entlassung ? QStringLiteral("2023") : QString()}));
        const QStringList dau = segmentMitTag(segmente, "DAU");
        ASSERT_EQ(dau.size(), 13) << kennung;
        EXPECT_EQ(dau[0], QStringLiteral("DAU04"));
        for (const Feld& f : felder)
            EXPECT_EQ(dau[f.element], f.gespeichert) << f.name.toStdString();
        for (const Tag& t : tage)
            EXPECT_EQ(dau[t.element], QString::fromUtf8(t.gespeichert)) << t.name;
        EXPECT_EQ(dau[5], QString());
        if (!entlassung) {
            EXPECT_EQ(dau[12], QString());
        }

        this->schließen();
        this->form = nullptr;
        this->öffnen(nr);
        for (const Feld& f : felder)
            EXPECT_EQ(box(f.name)->Text(), f.gespeichert) << f.name.toStdString();
        for (const Tag& t : tage) {
            EXPECT_EQ(box(QString::fromUtf8(t.name))->Text(), QString::fromUtf8(t.gespeichert)) << t.name;
            EXPECT_EQ(box(QString::fromUtf8(t.name) + QStringLiteral("Anzeige"))->Text(),
                D::DatumAnzeigeFormatieren(QString::fromUtf8(t.gespeichert), QStringLiteral("JJJJMMTT")))
                << t.name;
        }
        EXPECT_EQ(box(QStringLiteral("txtVersionICD"))->Text(), QStringLiteral("2025"));
        EXPECT_EQ(box(QStringLiteral("txtVersionOPS"))->Text(), QStringLiteral("2024"));
        if (entlassung) {
            EXPECT_EQ(box(QStringLiteral("txtDPV_0"))->Text(), QStringLiteral("2023"));
        }
    }
    /// The duration segment's layout by variant (extension or discharge notice), with the
    /// diagnosis marks switched on: the first version's follow-up diagnosis in element 5,
    /// versions 2 and 3 "DAU02", the others "DAU04" or, private, "9DAU"; the marks for every
    /// variant of the discharge notice, for every one but the first of the extension notice; the
    /// ventilation hours only in the discharge notice's "DAU04" and "9DAU".
    void dauerNachVariantePrüfen()
    {
        platform::server::Server::instanz().db().ausführen(
            QStringLiteral("UPDATE \"Einstellung\" SET \"Wert\" = 'True' WHERE \"Kennung\" = 'SPEZIAL_ERFASSUNG'"));
        this->öffnen(0);
        auto* vorlage = static_cast<anzeige301::Anzeigeform*>(this->form.data());
        const bool entlassung = vorlage->kennwerte().art == anzeige301::Anzeigeart::Entlassung;
        auto* version = this->form->template findChild<platform::ui::ScrollBar*>(QStringLiteral("scrVersion"));
        auto box = [this](const char* name) {
            return this->form->template findChild<platform::ui::TextBox*>(QString::fromUtf8(name));
        };
        ASSERT_TRUE(version && box("txtNachfolgediagnose_0") && box("txtNachfolgediagnose_3"));
        if (entlassung)
            box("txtBeatmungsstunden")->setText(QStringLiteral("0042"));
        struct Fall
        {
            int version;
            bool privat;
            const char* schlüssel;
        };
        const Fall fälle[] = {{1, false, "DAU"},
            {2, false, "DAU02"},
            {3, false, "DAU02"},
            {4, false, "DAU04"},
            {16, false, "DAU04"},
            {1, true, "9DAU"},
            {16, true, "9DAU"}};
        for (const Fall& f : fälle) {
            S301::PKVNachricht = f.privat;
            version->setValue(f.version == 16 ? 15 : 16);
            version->setValue(f.version);
            box("txtNachfolgediagnose_0")->setText(QStringLiteral("I21"));
            box("txtNachfolgediagnose_3")->setText(QStringLiteral("E11"));
            const QStringList dau = segmentMitTag(vorlage->FormfelderAuslesen(), "DAU");
            const QString variante = N::EigeneNachrichtenKennung;
            ASSERT_EQ(dau.size(), 13) << variante.toStdString();
            EXPECT_EQ(dau[0], QString::fromUtf8(f.schlüssel)) << variante.toStdString();
            const bool erste = variante == QLatin1String("VERL") || variante == QLatin1String("ENTL");
            const bool markiert = entlassung || variante != QLatin1String("VERL");
            const QString primär = markiert ? QStringLiteral("I21#") : QStringLiteral("I21");
            EXPECT_EQ(dau[erste ? 5 : 4], primär) << variante.toStdString();
            EXPECT_EQ(dau[erste ? 4 : 5], QString()) << variante.toStdString();
            EXPECT_EQ(dau[8], erste ? QString() : QStringLiteral("E11*")) << variante.toStdString();
            EXPECT_EQ(box("txtNachfolgediagnose_0")->Text(), primär) << variante.toStdString();
            const bool stunden = entlassung && !erste && f.version != 2 && f.version != 3;
            EXPECT_EQ(dau[12], stunden ? QStringLiteral("0042") : QString()) << variante.toStdString();
        }
        S301::PKVNachricht = false;
    }
    /// A notice started to be created carries the current year as its ICD version; one started
    /// otherwise leaves the box as the message has it.
    void icdJahrBeimAnlegenPrüfen()
    {
        D::StartModus = 2;
        this->öffnen(0);
        this->form->ObjektInitialisieren();
        auto* icd = this->form->template findChild<platform::ui::TextBox*>(QStringLiteral("txtVersionICD"));
        ASSERT_TRUE(icd);
        EXPECT_EQ(icd->Text(), QString::number(QDate::currentDate().year()));
        D::StartModus = 0;
        this->form->ObjektInitialisieren();
        EXPECT_EQ(icd->Text(), QString());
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
