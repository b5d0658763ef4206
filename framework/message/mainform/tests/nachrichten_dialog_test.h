// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A message main form started headless against the server stand-in in this process, with the
// nursing-care demo message and every message box answered by the test.

#include "dialogs/shared/programmbasis/tests/dialog_fixture.h"
#include "framework/dialog/anmeldung_vorziehen.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/mainform/tests/format_werte.h"
#include "framework/message/mainform/tests/katalog_werte.h"
#include "framework/message/mainform/tests/laengste_inhalte.h"
#include "framework/message/mainform/tests/schluessel_namen.h"
#include "framework/message/tests/nachrichten_sitzung.h"
#include "framework/messagelist/nachrichten_zustand.h"
#include "platform/automation/answers_ahead.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/server/demo_105.h"
#include "platform/server/struktur_katalog.h"
#include "platform/ui/grid.h"
#include "platform/ui/key_codes.h"
#include "platform/ui/rich_text_box.h"
#include "platform/ui/text_box.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace messagetest
{

/// The texts of a segment, element 0 first.
inline QStringList segmentTexte(const platform::automation::Variant& segment)
{
    QStringList t;
    if (!segment.isArray())
        return t;
    for (qint32 i = 0; i <= segment.asArray().upperBound(); ++i)
        t << platform::automation::toText(segment.asArray().at(i));
    return t;
}

/// Segments 1 … of a segment array, each as its texts joined by "|".
/// Replaces the box's text as the user does: everything selected, then the text typed key by key.
inline void tippen(platform::ui::TextBox* box, const QString& text)
{
    QWidget* editor = box->editor();
    box->setFocus();
    if (auto* zeile = qobject_cast<QLineEdit*>(editor))
        zeile->selectAll();
    else if (auto* fläche = qobject_cast<QPlainTextEdit*>(editor))
        fläche->selectAll();
    for (const QChar c : text) {
        QKeyEvent drücken(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QKeyEvent lösen(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(editor, &drücken);
        QCoreApplication::sendEvent(editor, &lösen);
    }
}

inline std::vector<std::string> alleSegmente(const platform::automation::Variant& segmente)
{
    std::vector<std::string> l;
    if (segmente.isArray())
        for (qint32 i = 1; i <= segmente.asArray().upperBound(); ++i)
            l.push_back(segmentTexte(segmente.asArray().at(i)).join(QLatin1Char('|')).toStdString());
    return l;
}

/// The segments of an array as texts, each group bracketed by "[" and "]".
inline std::vector<std::string> mitGruppen(const platform::automation::Variant& segmente)
{
    std::vector<std::string> l;
    if (!segmente.isArray())
        return l;
    for (qint32 i = 1; i <= segmente.asArray().upperBound(); ++i) {
        const platform::automation::Variant& e = segmente.asArray().at(i);
        if (e.isArray() && e.asArray().upperBound() >= 0 && e.asArray().at(0).isNull()) {
            l.push_back("[");
            for (const std::string& t : alleSegmente(e))
                l.push_back(t);
            l.push_back("]");
        } else {
            l.push_back(segmentTexte(e).join(QLatin1Char('|')).toStdString());
        }
    }
    return l;
}

/// Every value of a segment array as a line, nested groups between "[" and "]", Null and Empty
/// by name: segments with groups compare as the form holds them.
inline void alsZeilen(const platform::automation::Variant& wert, std::vector<std::string>& zeilen)
{
    if (wert.isArray()) {
        zeilen.push_back("[");
        const platform::automation::SafeArray& a = wert.asArray();
        for (qint32 i = a.lowerBound(); i <= a.upperBound(); ++i)
            alsZeilen(a.at(i), zeilen);
        zeilen.push_back("]");
    } else if (wert.isNull()) {
        zeilen.push_back("<Null>");
    } else if (wert.isEmpty()) {
        zeilen.push_back("<Empty>");
    } else {
        zeilen.push_back(platform::automation::toText(wert).toStdString());
    }
}

/// The segments without those whose tag (element 1) `weglassen` names, also inside groups.
inline platform::automation::Variant ohneSegmente(
    const platform::automation::Variant& segmente, const QStringList& weglassen)
{
    using platform::automation::SafeArray;
    using platform::automation::Variant;
    if (!segmente.isArray() || weglassen.isEmpty())
        return segmente;
    const SafeArray& a = segmente.asArray();
    std::vector<Variant> übrig;
    for (qint32 i = a.lowerBound(); i <= a.upperBound(); ++i) {
        const Variant& e = a.at(i);
        if (i > a.lowerBound() && e.isArray() && e.asArray().upperBound() >= 1 && e.asArray().at(1).isString()
            && weglassen.contains(e.asArray().at(1).asString()))
            continue;
        übrig.push_back(i > a.lowerBound() ? ohneSegmente(e, weglassen) : e);
    }
    return Variant(SafeArray::of(std::move(übrig), a.lowerBound()));
}

/// A group's first element in a read-out (alsZeilen) as "<Null>" also where it is Empty: either
/// marks a group, and every reader of the segments takes them alike.
inline void gruppenZeichenGleich(std::vector<std::string>& zeilen)
{
    for (size_t i = 1; i < zeilen.size(); ++i)
        if (zeilen[i - 1] == "[" && zeilen[i] == "<Empty>")
            zeilen[i] = "<Null>";
}

/// The lines in which two read-outs (alsZeilen) differ, each with its number and the segment
/// tag before it: "- " what only `vorher` holds, "+ " what only `nachher` holds.
inline std::string zeilenUnterschiede(const std::vector<std::string>& vorher, const std::vector<std::string>& nachher)
{
    const size_t n = vorher.size(), m = nachher.size();
    // Longest common subsequence from the end, then walked from the start.
    std::vector<std::vector<int>> l(n + 1, std::vector<int>(m + 1, 0));
    for (size_t i = n; i-- > 0;)
        for (size_t j = m; j-- > 0;)
            l[i][j] = vorher[i] == nachher[j] ? l[i + 1][j + 1] + 1 : std::max(l[i + 1][j], l[i][j + 1]);
    std::string text;
    std::string segment;
    auto merken = [&segment](const std::vector<std::string>& z, size_t i) {
        if (i > 0 && z[i - 1] == "[")
            segment = z[i];
    };
    size_t i = 0, j = 0;
    while (i < n || j < m) {
        if (i < n && j < m && vorher[i] == nachher[j]) {
            merken(vorher, i);
            ++i;
            ++j;
        } else if (j < m && (i == n || l[i][j + 1] >= l[i + 1][j])) {
            text += std::to_string(j) + " " + segment + " + " + nachher[j] + "\n";
            ++j;
        } else {
            merken(vorher, i);
            text += std::to_string(i) + " " + segment + " - " + vorher[i] + "\n";
            ++i;
        }
    }
    return text;
}

template <class Form, class U> class NachrichtenDialogTest : public programmbasis::test::DialogTest<Form, U>
{
protected:
    using Basis = programmbasis::test::DialogTest<Form, U>;

    void SetUp() override
    {
        Basis::SetUp();
        m_demo = platform::server::pflegeDemoNachrichtAnlegen(platform::server::Server::instanz().db());
        framework::message::KALVORITesDialogNachricht::ZustandZurücksetzen();
        NachrichtenSitzung::doppelt = {};
    }
    void TearDown() override
    {
        Basis::TearDown();
        NachrichtenSitzung::abmelden();
        framework::message::KALVORITesDialogNachricht::ZustandZurücksetzen();
    }
    /// Opens the message for the user as `öffnen` does; another client's message, which is not
    /// there for him, the form refuses with a box, answered here.
    void öffnenWennSichtbar(qint32 nummer, const QString& benutzer)
    {
        const qsizetype vorher = this->meldungen.size();
        this->antworten.push_front(framework::dialog::Antwort::OK);
        öffnen(nummer, benutzer);
        if (this->meldungen.size() == vorher && !this->antworten.empty())
            this->antworten.pop_front();
    }
    /// Whether the user may change the open message, as the form decides it: its notice that he
    /// may not is answered.
    bool änderbar()
    {
        namespace N = framework::message::KALVORITesDialogNachricht;
        this->antworten.push_front(framework::dialog::Antwort::OK);
        const bool ja = N::NachrichtÄnderbar(N::Kopf.NachrichtStatus);
        if (ja)
            this->antworten.pop_front();
        return ja;
    }
    /// Starts the program as the user for the message of the number (0: a new message), with
    /// further start parameters after the number.
    void öffnen(qint32 nummer, const QString& benutzer = QStringLiteral("ADMIN"), const QString& zusatz = {})
    {
        const QString parameter = (nummer > 0 ? QStringLiteral("-N") + QString::number(nummer) : QString()) + zusatz;
        framework::dialog::kalVORITesDialog::Befehlszeile = QStringLiteral("-KALVORI TESSARO CLIENT")
            + (parameter.isEmpty() ? QString() : QStringLiteral(" -P:") + parameter);
        NachrichtenSitzung::registrieren(benutzer);
        this->form = new Form();
        platform::ui::Load(this->form);
        ASSERT_TRUE(this->form);
        this->ui = this->form->ui.get();
    }
    /// The newest demo message of each of the variants as the clerk's form shows it, pictured as
    /// `name` for scripts/dialog-bilder: nothing cut off once each box shows the widest date or
    /// entry it can hold (messagetest::längsteInhalteDerDemo).
    void längsteInhalteDerDemoUngeschnitten(std::initializer_list<const char*> varianten, const QString& name)
    {
        const QStringList befund = längsteInhalteDerDemo(
            varianten,
            name,
            [this](qint32 nr) -> framework::message::hauptform::NachrichtenVorlage* {
                öffnen(nr);
                return this->form;
            },
            [this](const QString& bild) { this->bild(bild); },
            [this] { return änderbar(); },
            [this] { this->schließen(); });
        EXPECT_TRUE(befund.isEmpty()) << befund.join(QLatin1Char('\n')).toStdString();
    }
    /// Enter in each name box of `felder` (name box, IK box) with all but the last letter of the
    /// name of the insurer `ik` puts that IK into its IK box; the search asks once to go on, and
    /// the user's No stops it at that first match.
    void enterImNamenFindetDieKasse(
        std::initializer_list<std::pair<platform::ui::TextBox*, platform::ui::TextBox*>> felder, const QString& ik)
    {
        QSqlQuery q = this->abfrage(QStringLiteral("SELECT \"Name\" FROM \"Krankenkasse\" WHERE \"IK\" = ?"), {ik});
        ASSERT_TRUE(q.isValid()) << ik.toStdString();
        const QString kasse = q.value(0).toString();
        ASSERT_GE(kasse.size(), 4);
        for (const auto& [name, ikFeld] : felder) {
            ikFeld->setText(QString());
            name->setText(kasse.left(kasse.size() - 1));
            this->meldungen.clear();
            this->antworten = {framework::dialog::Antwort::Nein};
            int taste = platform::ui::KeyCode::Return;
            Q_EMIT name->KeyPress(taste);
            EXPECT_EQ(ikFeld->Text(), ik) << name->objectName().toStdString();
            EXPECT_EQ(this->meldungen, QStringList {QStringLiteral("Zur nächsten Krankenkasse?")});
        }
    }
    /// As öffnen() for the message of the number as ADMIN, with the start's questions asked
    /// ahead when `vorziehen` (on this thread: the stand-in serves here), else as the start goes.
    /// The answer count, the structure rows and the partners the user may see live for the
    /// process: an earlier start in it counts for nothing here.
    void öffnenVorab(qint32 nummer, bool vorziehen) { öffnenVorabFür(nummer, vorziehen ? nummer : 0); }
    /// As öffnenVorab(), the start's questions asked for the command line of the message
    /// `vorabNummer` (none when 0), then `dazwischen` run before the form is made.
    void öffnenVorabFür(qint32 nummer, qint32 vorabNummer, const std::function<void()>& dazwischen = {})
    {
        namespace D = framework::dialog::kalVORITesDialog;
        const auto befehlszeile
            = [](qint32 nr) { return QStringLiteral("-KALVORI TESSARO CLIENT -P:-N") + QString::number(nr); };
        D::Befehlszeile = befehlszeile(nummer);
        NachrichtenSitzung::registrierenWieNeu(QStringLiteral("ADMIN"));
        framework::messagelist::kalVORITesDialogNachrichten::ZustandZurücksetzen();
        if (vorabNummer > 0)
            D::AnmeldungVorziehen(D::AnmeldungsFaden::DieserFaden, befehlszeile(vorabNummer));
        if (dazwischen)
            dazwischen();
        this->form = new Form();
        platform::ui::Load(this->form);
        ASSERT_TRUE(this->form);
        this->ui = this->form->ui.get();
    }
    /// What a start showed: the form's read-out (as alsZeilen gives it) and, for a
    /// start with the questions asked ahead, how many of their answers its calls took and how
    /// many were left.
    struct Gezeigt
    {
        std::vector<std::string> segmente;
        int beantwortet = 0;
        int übrig = 0;
        bool geöffnet = false;
    };
    /// Opens the message as the start goes, then again with the start's questions asked ahead;
    /// `prüfen` runs on each open form before it is unloaded.
    std::pair<Gezeigt, Gezeigt> ohneUndMitVorabÖffnen(qint32 nummer, const std::function<void()>& prüfen = {})
    {
        // What the first form's unload asked is not the second start's.
        const Gezeigt ohne = vorabÖffnenUndAuslesen(nummer, 0, {}, prüfen);
        if (!ohne.geöffnet)
            return {ohne, {}};
        return {ohne, vorabÖffnenUndAuslesen(nummer, nummer, {}, prüfen)};
    }
    /// What a start of the message showed whose questions were asked for the message
    /// `vorabNummer` (none when 0) with `dazwischen` run before the form was made (öffnenVorabFür);
    /// `prüfen` runs on the open form before it is unloaded.
    Gezeigt vorabÖffnenUndAuslesen(qint32 nummer,
        qint32 vorabNummer,
        const std::function<void()>& dazwischen = {},
        const std::function<void()>& prüfen = {})
    {
        Gezeigt gezeigt;
        this->meldungen.clear();
        öffnenVorabFür(nummer, vorabNummer, dazwischen);
        if (!this->form)
            return gezeigt;
        gezeigt.geöffnet = true;
        if (prüfen)
            prüfen();
        gezeigt.beantwortet = platform::automation::answersahead::answered();
        gezeigt.übrig = platform::automation::answersahead::kept();
        alsZeilen(this->form->FormfelderAuslesen(), gezeigt.segmente);
        this->schließen();
        this->form = nullptr;
        return gezeigt;
    }
    /// A write noted between the start's questions and the form (as a save of another program
    /// in between): no answer kept before it may be handed out.
    static void schreibenDazwischen()
    {
        platform::automation::answersahead::noteCall(
            QStringLiteral("NachrichtSchreiben"), platform::automation::InvokeKind::Method);
    }
    /// What starts of a message showed whose questions were asked ahead where they may not serve
    /// it, beside the start that asks as it goes.
    struct FremdVorabGezeigt
    {
        Gezeigt ohne;
        /// Asked ahead for another message of the same type (any other when there is none).
        Gezeigt andereNachricht;
        /// Asked ahead for the message, with a write noted in between (schreibenDazwischen).
        Gezeigt geschrieben;
    };
    /// Opens the message as the start goes, then with the questions asked ahead for another
    /// message, then with them asked for it and a write in between; `prüfen` runs on each form.
    FremdVorabGezeigt fremdVorabÖffnen(qint32 nummer, const std::function<void()>& prüfen = {})
    {
        FremdVorabGezeigt gezeigt;
        QSqlQuery andere
            = this->abfrage(QStringLiteral("SELECT \"Nummer\" FROM \"Nachricht\" WHERE \"Nummer\" <> ? "
                                           "ORDER BY \"NachrichtenKennung\" = (SELECT \"NachrichtenKennung\" "
                                           "FROM \"Nachricht\" WHERE \"Nummer\" = ?) DESC, \"Nummer\""),
                {nummer, nummer});
        EXPECT_TRUE(andere.isValid()) << "no other message beside " << nummer;
        const qint32 andereNummer = andere.isValid() ? andere.value(0).toInt() : 0;
        gezeigt.ohne = vorabÖffnenUndAuslesen(nummer, 0, {}, prüfen);
        gezeigt.andereNachricht = vorabÖffnenUndAuslesen(nummer, andereNummer, {}, prüfen);
        gezeigt.geschrieben = vorabÖffnenUndAuslesen(nummer, nummer, schreibenDazwischen, prüfen);
        return gezeigt;
    }
    /// fremdVorabÖffnen, checked: both starts show the read-out of the start that asks as it goes
    /// and leave no answer; the one asked for another message takes `andereBeantwortet` answers
    /// (those that hold for any message of the type), the one after the write none.
    void fremdVorabWieOhne(qint32 nummer, int andereBeantwortet, const std::function<void()>& prüfen = {})
    {
        const FremdVorabGezeigt gezeigt = fremdVorabÖffnen(nummer, prüfen);
        ASSERT_FALSE(gezeigt.ohne.segmente.empty());
        const std::pair<const char*, const Gezeigt*> fälle[]
            = {{"andereNachricht", &gezeigt.andereNachricht}, {"geschrieben", &gezeigt.geschrieben}};
        for (const auto& [name, mit] : fälle) {
            EXPECT_TRUE(mit->geöffnet) << name;
            EXPECT_EQ(mit->segmente, gezeigt.ohne.segmente) << name;
            EXPECT_EQ(mit->übrig, 0) << name;
        }
        EXPECT_EQ(gezeigt.andereNachricht.beantwortet, andereBeantwortet);
        EXPECT_EQ(gezeigt.geschrieben.beantwortet, 0);
    }
    /// A stored field of the message, read as the dialog reads it.
    platform::automation::Variant gelesen(qint32 nummer, const char* feld) const
    {
        platform::automation::Args args;
        args.name(QStringLiteral("Nummer"), platform::automation::Variant(nummer), true);
        args.name(QString::fromUtf8(feld), platform::automation::Variant(), true);
        platform::automation::invoke(
            framework::dialog::kalVORITesDialog::ServerObjektErzeugen(QStringLiteral("Nachricht")),
            QStringLiteral("NachrichtLesen"),
            platform::automation::InvokeKind::Method,
            args);
        return args.named[1].value;
    }
    /// Opens the message as ADMIN, puts `neu` into the box that `feld` names in mode Ändern,
    /// saves without the check and opens the message again. Answers the stored segments as lines
    /// (alsZeilen) before, with the box's old text replaced by `neu`, and after; the box shows
    /// `neu` again when the form comes back.
    std::pair<std::vector<std::string>, std::vector<std::string>> ändernUndWiederÖffnen(
        qint32 nummer, const std::function<platform::ui::TextBox*()>& feld, const QString& neu)
    {
        std::pair<std::vector<std::string>, std::vector<std::string>> zeilen;
        öffnen(nummer);
        if (!this->form)
            return zeilen;
        const std::string alt = feld()->Text().toStdString();
        alsZeilen(gelesen(nummer, "Segmente"), zeilen.first);
        std::replace(zeilen.first.begin(), zeilen.first.end(), alt, neu.toStdString());
        EXPECT_NE(std::find(zeilen.first.begin(), zeilen.first.end(), neu.toStdString()), zeilen.first.end())
            << "the box's text " << alt << " is no value of the stored segments";
        framework::dialog::kalVORITesVorgabe::ModusÄndernSetzen();
        feld()->setText(neu);
        this->antworten = {framework::dialog::Antwort::Nein, framework::dialog::Antwort::Ja};
        this->ui->cmdNeu->click();
        alsZeilen(gelesen(nummer, "Segmente"), zeilen.second);
        this->schließen();
        this->form = nullptr;
        öffnen(nummer);
        EXPECT_EQ(feld()->Text(), neu);
        return zeilen;
    }
    /// The answers of a save without the check: whether to check first No, whether to change the
    /// message Yes. A form that asks the first in a box of its own answers only the second here.
    virtual std::deque<qint32> speichernOhnePrüfung() const
    {
        return {framework::dialog::Antwort::Nein, framework::dialog::Antwort::Ja};
    }
    /// How long `längsteWerteGespeichert` makes the values of the text boxes.
    enum class Länge {
        /// The catalogue's greatest length of the element.
        Katalog,
        /// One character more than the box that shows it takes.
        ÜberDerGrenze,
        /// The catalogue's greatest length (a page of text where it sets none), for the free
        /// texts that rich-text boxes show: lines of text added with the value's own line end.
        Freitext,
    };
    /// The message opened as ADMIN; every text element (catalogue format "an") whose value one
    /// text box of the form shows, and no other element holds, stored `länge` long (its value
    /// filled up with "X"), but those `ausgenommen` names ("NAD:7": tag and position), which the
    /// form rewrites by a rule of its own (a tag alone, "REC": segments the form does not read,
    /// left out of the comparison); the message opened again and saved after "Ändern"
    /// without the check. Answers the stored segments (alsZeilen) as they were made long and as
    /// the save left them, the number of values made long and whether it saved. A message the
    /// user may not change (or none, 0) is left as it is.
    struct LangGespeichert
    {
        std::vector<std::string> vorher, nachher;
        int verlängert = 0;
        /// The values shown once and stored once that the catalogue or their box gives a length.
        int mitLänge = 0;
        /// The save ended in the display mode.
        bool gespeichert = false;
    };
    LangGespeichert längsteWerteGespeichert(qint32 nummer, Länge länge, const QStringList& ausgenommen = {})
    {
        using platform::automation::SafeArray;
        using platform::automation::Variant;
        LangGespeichert ergebnis;
        if (nummer <= 0)
            return ergebnis;
        öffnen(nummer);
        if (!this->form || !änderbar())
            return ergebnis;
        // The boxes by the value they show; a value shown twice is left as it is.
        QHash<QString, int> grenzen;
        QHash<QString, int> anzahl;
        // The free texts as the boxes show them and as they are stored, with either line break.
        if (länge == Länge::Freitext)
            for (const auto* r : this->form->template findChildren<platform::ui::RichTextBox*>())
                if (const QString text = r->toPlainText(); !text.isEmpty() && aufDerFormGezeigt(this->form, r)) {
                    QString crlf = text;
                    crlf.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
                    for (const QString& t : text == crlf ? QStringList {text} : QStringList {text, crlf}) {
                        grenzen.insert(t, 0);
                        ++anzahl[t];
                    }
                }
        // A box without a limit (0) takes its value as long as the catalogue allows, as a cell.
        for (const auto* t : this->form->template findChildren<platform::ui::TextBox*>())
            if (länge != Länge::Freitext && !t->Text().isEmpty() && !t->isHidden()) {
                grenzen.insert(t->Text(), t->MaxLength());
                ++anzahl[t->Text()];
            }
        // The cells of the grids below their titles, which take any length: their values are made
        // as long as the catalogue allows.
        for (const auto* g : this->form->template findChildren<platform::ui::Grid*>())
            if (länge != Länge::Freitext && !g->isHidden())
                for (int z = std::max(g->FixedRows(), 1); z < g->Rows(); ++z)
                    for (int sp = 0; sp < g->Cols(); ++sp)
                        if (const QString zelle = g->TextMatrix(z, sp); !zelle.isEmpty()) {
                            grenzen.insert(zelle, 0);
                            ++anzahl[zelle];
                        }
        static const QRegularExpression betrag(QStringLiteral("^-?[0-9.]*[0-9],[0-9]+$"));
        const auto gelängt = [&](bool zählen) -> KatalogWertÄndern {
            return [&, zählen](const KatalogWert& k) -> std::optional<QString> {
                if (k.feld.format != QLatin1String("an") || ausgenommen.contains(k.name()))
                    return std::nullopt;
                const QString& wert = k.wert;
                if (zählen) {
                    if (!wert.isEmpty())
                        ++anzahl[wert];
                    return std::nullopt;
                }
                // An amount ("4312,50") is written by its box in the amount's own format.
                if (wert.isEmpty() || anzahl.value(wert) != 2 || !grenzen.contains(wert)
                    || betrag.match(wert).hasMatch())
                    return std::nullopt;
                // A free text that the catalogue sets no limit is made as long as a page of text.
                const int soll = länge == Länge::Freitext && k.feld.maxLänge == 0 ? 2000
                    : länge != Länge::ÜberDerGrenze                               ? k.feld.maxLänge
                    : grenzen.value(wert) > 0                                     ? grenzen.value(wert) + 1
                                                                                  : 0;
                // Neither the catalogue nor the box gives this value a length.
                if (k.feld.maxLänge > 0 || grenzen.value(wert) > 0)
                    ++ergebnis.mitLänge;
                if (soll <= wert.size())
                    return std::nullopt;
                ++ergebnis.verlängert;
                if (länge == Länge::Freitext) {
                    // A text of one line takes the line end of the rich-text boxes.
                    const QString umbruch = wert.contains(QLatin1Char('\n')) && !wert.contains(QLatin1String("\r\n"))
                        ? QStringLiteral("\n")
                        : QStringLiteral("\r\n");
                    QString lang = wert;
                    while (lang.size() < soll)
                        lang += umbruch + QStringLiteral("Weitere Zeile des Freitextes, Ä Ö Ü ß.");
                    lang.truncate(soll);
                    // The text ends in a letter, not in a broken line break or a blank.
                    while (!lang.isEmpty() && !lang.back().isLetterOrNumber())
                        lang.chop(1);
                    return lang + QString(soll - lang.size(), QLatin1Char('X'));
                }
                return wert + QString(soll - wert.size(), QLatin1Char('X'));
            };
        };
        const Variant segmente = gelesen(nummer, "Segmente");
        if (!segmente.isArray())
            return ergebnis;
        SafeArray lang = segmente.asArray();
        katalogWerteGehen(lang, gelängt(true));
        katalogWerteGehen(lang, gelängt(false));
        NachÄndernGespeichert g = geändertSpeichern(nummer, lang, ausgenommen);
        ergebnis.vorher = std::move(g.vorher);
        ergebnis.nachher = std::move(g.nachher);
        ergebnis.gespeichert = g.gespeichert;
        return ergebnis;
    }
    /// Stores the segments as those of the message, as the dialog writes them.
    void segmenteSchreiben(qint32 nummer, const platform::automation::Variant& segmente) const
    {
        platform::automation::Args schreiben;
        schreiben.name(QStringLiteral("Nummer"), platform::automation::Variant(nummer))
            .name(QStringLiteral("Segmente"), segmente);
        platform::automation::invoke(
            framework::dialog::kalVORITesDialog::ServerObjektErzeugen(QStringLiteral("Nachricht")),
            QStringLiteral("NachrichtSchreiben"),
            platform::automation::InvokeKind::Method,
            schreiben);
    }
    /// What `geändertSpeichern` stored and what the save left.
    struct NachÄndernGespeichert
    {
        std::vector<std::string> vorher, nachher;
        /// The save ended in the display mode.
        bool gespeichert = false;
    };
    /// Stores `geändert` as the segments of the open message `nummer`, closes the form, opens
    /// the message again, runs `geladen` on the form, then `imÄndern` after "Ändern", and saves
    /// without the check.
    /// Answers the segments (alsZeilen) as stored and as the save left them, without the segments
    /// of the tags that `ausgenommen` names alone (segments the form does not read).
    NachÄndernGespeichert geändertSpeichern(qint32 nummer,
        const platform::automation::SafeArray& geändert,
        const QStringList& ausgenommen,
        const std::function<void()>& geladen = {},
        const std::function<void()>& imÄndern = {})
    {
        using platform::automation::Variant;
        NachÄndernGespeichert ergebnis;
        segmenteSchreiben(nummer, Variant(geändert));
        // Segments the form does not read (an entry of `ausgenommen` without a position) are
        // no value the clerk saw.
        QStringList nichtGelesen;
        for (const QString& a : ausgenommen)
            if (!a.contains(QLatin1Char(':')))
                nichtGelesen << a;
        alsZeilen(ohneSegmente(Variant(geändert), nichtGelesen), ergebnis.vorher);
        gruppenZeichenGleich(ergebnis.vorher);
        // Closed without a question left open: a message not checked asks whether to close.
        this->antworten = {framework::dialog::Antwort::Ja};
        this->schließen();
        this->form = nullptr;
        öffnen(nummer);
        if (!this->form)
            return ergebnis;
        if (geladen)
            geladen();
        framework::dialog::kalVORITesVorgabe::ModusÄndernSetzen();
        if (imÄndern)
            imÄndern();
        this->antworten = speichernOhnePrüfung();
        this->ui->cmdNeu->click();
        ergebnis.gespeichert
            = framework::dialog::kalVORITesVorgabe::Bearbeitungsmodus == framework::dialog::kalVORITesVorgabe::Anzeigen;
        alsZeilen(ohneSegmente(gelesen(nummer, "Segmente"), nichtGelesen), ergebnis.nachher);
        gruppenZeichenGleich(ergebnis.nachher);
        this->antworten = {framework::dialog::Antwort::Ja};
        this->schließen();
        this->form = nullptr;
        return ergebnis;
    }
    /// The newest demo message of each of the variants (SQL LIKE) that the user may change
    /// (neuesteÄnderbareDemoNachrichten) whose text elements carry
    /// their catalogue's greatest length, then one character more than the box that shows them
    /// takes, saved after "Ändern" (längsteWerteGespeichert): every segment as stored.
    void längsteWerteBleibenBeimSpeichern(
        std::initializer_list<const char*> varianten, const QStringList& ausgenommen = {})
    {
        int verlängert = 0;
        int mitLänge = 0;
        bool geprüft = false;
        for (const Länge länge : {Länge::Katalog, Länge::ÜberDerGrenze}) {
            for (const qint32 nr : neuesteÄnderbareDemoNachrichten(varianten)) {
                const LangGespeichert l = längsteWerteGespeichert(nr, länge, ausgenommen);
                EXPECT_TRUE(l.gespeichert || l.vorher.empty())
                    << nr << " " << this->meldungen.join(QLatin1Char('|')).toStdString();
                EXPECT_TRUE(l.nachher == l.vorher)
                    << nr << " " << (länge == Länge::Katalog ? "Katalog" : "über der Grenze") << ":\n"
                    << zeilenUnterschiede(l.vorher, l.nachher);
                verlängert += l.verlängert;
                mitLänge += l.mitLänge;
                geprüft = geprüft || !l.vorher.empty();
                this->meldungen.clear();
            }
        }
        // Values at their catalogue length already need no more, and grid cells have no limit to
        // go beyond; an installation whose demo holds no message of the variants the user may
        // change has none to make long, nor one whose values have no length in the catalogue
        // and no limit in their boxes.
        if (geprüft && mitLänge > 0) {
            EXPECT_GT(verlängert, 0);
        }
        // How many values the audit made long, in the test report (--gtest_output).
        ::testing::Test::RecordProperty("verlängert", verlängert);
    }
    /// The newest demo message of each of the variants (SQL LIKE) that the user may change
    /// (neuesteÄnderbareDemoNachrichten) whose free texts, which rich-text boxes show, carry
    /// their catalogue's greatest length (a page where it sets none) in lines of text (längsteWerteGespeichert), saved
    /// after "Ändern": every segment as stored.
    void längsteFreitexteBleibenBeimSpeichern(
        std::initializer_list<const char*> varianten, const QStringList& ausgenommen = {})
    {
        int verlängert = 0;
        for (const qint32 nr : neuesteÄnderbareDemoNachrichten(varianten)) {
            const LangGespeichert l = längsteWerteGespeichert(nr, Länge::Freitext, ausgenommen);
            EXPECT_TRUE(l.gespeichert || l.vorher.empty())
                << nr << " " << this->meldungen.join(QLatin1Char('|')).toStdString();
            EXPECT_TRUE(l.nachher == l.vorher) << nr << " Freitext:\n" << zeilenUnterschiede(l.vorher, l.nachher);
            verlängert += l.verlängert;
            this->meldungen.clear();
        }
        // How many free texts the audit made long, in the test report (--gtest_output).
        ::testing::Test::RecordProperty("verlängert", verlängert);
    }
    /// What `unbekannteSchlüsselGespeichert` stored and found.
    struct SchlüsselGespeichert
    {
        NachÄndernGespeichert segmente;
        /// The keys replaced by a made-up key.
        int ersetzt = 0;
        /// Each replaced key as its element, the key and the made-up key ("NAD:10 D > Z").
        QStringList ersetzte;
        /// The combos that do not show their made-up key as one the directory lacks: each as
        /// its name, the key and the text shown.
        QStringList ohneHinweis;
    };
    /// The message opened as ADMIN; every key that combos of the form show as their chosen entry
    /// (key + "; " + text, or an entry of a list of fixed entries), or grid cells show and a
    /// combo of the form lists, and that as many elements hold as controls show it (one, for a
    /// key of digits), stored in each of them as one made-up key of its length that no combo
    /// lists, but those `ausgenommen` names ("NAD:4": tag and position), which the form replaces
    /// by a rule of its own (a tag alone: segments the form does not read, left out of the
    /// comparison); the message opened again, each combo's text noted, `imÄndern` run after
    /// "Ändern" and saved without the check. A message the user may not change (or none, 0) is
    /// left as it is.
    SchlüsselGespeichert unbekannteSchlüsselGespeichert(
        qint32 nummer, const QStringList& ausgenommen = {}, const std::function<void()>& imÄndern = {})
    {
        using platform::automation::SafeArray;
        using platform::automation::Variant;
        static const QString ohneNamen = QStringLiteral("; <nicht im Schlüsselverzeichnis enthalten>");
        SchlüsselGespeichert ergebnis;
        if (nummer <= 0)
            return ergebnis;
        öffnen(nummer);
        if (!this->form || !änderbar())
            return ergebnis;
        // Every key a combo lists, and the keys shown: how often (by combos and grid cells), by
        // which combos and with which text.
        QSet<QString> gelistet;
        QHash<QString, int> gezeigt;
        QHash<QString, QStringList> zeigendeCombos;
        QHash<QString, QString> comboText;
        const QList<QComboBox*> combos = this->form->template findChildren<QComboBox*>();
        // A list of fixed entries without texts ("10R", "10K", "I10") offers its entries as keys.
        const auto fest = [](const QComboBox* c) {
            return !c->isEditable() && !c->currentText().contains(QLatin1String("; "))
                && !c->currentText().startsWith(QLatin1Char('<'));
        };
        for (const QComboBox* c : combos)
            for (int i = fest(c) ? 0 : 1; i < c->count(); ++i)
                if (fest(c) || c->itemText(i).contains(QLatin1String("; ")))
                    gelistet.insert(schlüsselTeil(c->itemText(i)));
        for (const QComboBox* c : combos) {
            const QString k = schlüsselTeil(c->currentText());
            if (!aufDerFormGezeigt(this->form, c) || k.trimmed().isEmpty()
                || !(fest(c) ? c->currentIndex() >= 0 : c->currentIndex() > 0))
                continue;
            ++gezeigt[k];
            zeigendeCombos[k] << c->objectName();
            comboText.insert(c->objectName(), c->currentText());
        }
        for (const auto* g : this->form->template findChildren<platform::ui::Grid*>())
            if (aufDerFormGezeigt(this->form, g))
                for (int z = std::max(g->FixedRows(), 1); z < g->Rows(); ++z)
                    for (int sp = 0; sp < g->Cols(); ++sp)
                        if (const QString k = schlüsselTeil(g->TextMatrix(z, sp));
                            !k.trimmed().isEmpty() && gelistet.contains(k)) {
                            ++gezeigt[k];
                        }
        const Variant segmente = gelesen(nummer, "Segmente");
        if (!segmente.isArray())
            return ergebnis;
        QHash<QString, int> anzahl;
        // The made-up key of each key replaced.
        QHash<QString, QString> erfunden;
        const auto ersetzt = [&](bool zählen) -> KatalogWertÄndern {
            return [&, zählen](const KatalogWert& k) -> std::optional<QString> {
                const QString& wert = k.wert;
                if (ausgenommen.contains(k.variante.tag) || ausgenommen.contains(k.name()) || wert.isEmpty())
                    return std::nullopt;
                if (zählen) {
                    ++anzahl[wert];
                    return std::nullopt;
                }
                // As many controls show the key as elements hold it: each shows one. Digits
                // held more than once are as often a count or a qualifier the form writes
                // itself: only one element holding them is taken for the key.
                if (!gezeigt.contains(wert) || anzahl.value(wert) != gezeigt.value(wert)
                    || (anzahl.value(wert) > 1
                        && std::all_of(wert.cbegin(), wert.cend(), [](QChar c) { return c.isDigit(); })))
                    return std::nullopt;
                // Each made-up key for one key: the differences name their element.
                if (!erfunden.contains(wert)) {
                    const QString neu = erfundenerSchlüssel(wert, gelistet, anzahl);
                    anzahl.insert(neu, 1);
                    erfunden.insert(wert, neu);
                }
                const QString neu = erfunden.value(wert);
                if (neu.isEmpty())
                    return std::nullopt;
                ++ergebnis.ersetzt;
                ergebnis.ersetzte << k.name() + QLatin1Char(' ') + wert + QStringLiteral(" > ") + neu;
                return neu;
            };
        };
        SafeArray geändert = segmente.asArray();
        katalogWerteGehen(geändert, ersetzt(true));
        katalogWerteGehen(geändert, ersetzt(false));
        if (ergebnis.ersetzt == 0) {
            this->antworten = {framework::dialog::Antwort::Ja};
            this->schließen();
            this->form = nullptr;
            return ergebnis;
        }
        ergebnis.segmente = geändertSpeichern(
            nummer,
            geändert,
            ausgenommen,
            [&] {
                for (auto e = erfunden.cbegin(); e != erfunden.cend(); ++e)
                    for (const QString& name : zeigendeCombos.value(e.key())) {
                        const auto* c = this->form->template findChild<QComboBox*>(name);
                        // A combo that shows its entry as before takes it from elsewhere (the
                        // partner's default), not from an element that holds the same key by chance.
                        // A list of fixed entries has no text to add: the comparison of the segments
                        // shows its loss.
                        if (c && comboText.value(name).contains(QLatin1String("; "))
                            && c->currentText() != e.value() + ohneNamen && c->currentText() != comboText.value(name))
                            ergebnis.ohneHinweis
                                << name + QStringLiteral(" (") + e.value() + QStringLiteral("): ") + c->currentText();
                    }
            },
            imÄndern);
        return ergebnis;
    }
    /// The newest demo message of each of the variants (SQL LIKE) that the user may change
    /// (neuesteÄnderbareDemoNachrichten) with the keys its combos and grids show replaced by keys
    /// their key directories lack (unbekannteSchlüsselGespeichert), saved after "Ändern": every
    /// combo shows its key as key + "; <nicht im Schlüsselverzeichnis enthalten>", and every
    /// segment stays as stored.
    void unbekannteSchlüsselBleibenBeimSpeichern(
        std::initializer_list<const char*> varianten, const QStringList& ausgenommen = {})
    {
        QStringList ersetzte;
        for (const qint32 nr : neuesteÄnderbareDemoNachrichten(varianten)) {
            const SchlüsselGespeichert s = unbekannteSchlüsselGespeichert(nr, ausgenommen);
            ersetzte << QString::number(nr) + QStringLiteral(": ") + s.ersetzte.join(QStringLiteral(", "));
            EXPECT_TRUE(s.segmente.gespeichert || s.ersetzt == 0)
                << nr << " " << this->meldungen.join(QLatin1Char('|')).toStdString();
            EXPECT_TRUE(s.ohneHinweis.isEmpty())
                << nr << " " << s.ersetzte.join(QStringLiteral(", ")).toStdString() << ":\n"
                << s.ohneHinweis.join(QLatin1Char('\n')).toStdString();
            EXPECT_TRUE(s.segmente.nachher == s.segmente.vorher)
                << nr << " " << s.ersetzte.join(QStringLiteral(", ")).toStdString() << ":\n"
                << zeilenUnterschiede(s.segmente.vorher, s.segmente.nachher);
            this->meldungen.clear();
        }
        // Which keys the audit made up, in the test report (--gtest_output).
        ::testing::Test::RecordProperty("ersetzt", ersetzte.join(QStringLiteral("; ")).toStdString());
    }
    /// Every data row of each grid the form shows with the buttons "cmd<X>Ändern" and
    /// "cmd<X>Übernehmen" ("grd<X>", a suffix after the verbs alike) chosen with a click, loaded
    /// into its entry controls by the first and written back unchanged by the second; each
    /// row as the grid's name and its number ("grdEntgelt:1").
    QStringList zeilenÄndernUndÜbernehmen()
    {
        QStringList zeilen;
        for (auto* g : this->form->template findChildren<platform::ui::Grid*>()) {
            if (!g->objectName().startsWith(QLatin1String("grd")) || !aufDerFormGezeigt(this->form, g))
                continue;
            const QString x = g->objectName().mid(3);
            for (auto* ändern : this->form->template findChildren<QAbstractButton*>()) {
                const QString n = ändern->objectName();
                if (!n.startsWith(QStringLiteral("cmd") + x + QStringLiteral("Ändern")))
                    continue;
                const QString suffix = n.mid(3 + x.size() + 6);
                auto* übernehmen = this->form->template findChild<QAbstractButton*>(
                    QStringLiteral("cmd") + x + QStringLiteral("Übernehmen") + suffix);
                if (!übernehmen || !aufDerFormGezeigt(this->form, ändern))
                    continue;
                for (int z = std::max(g->FixedRows(), 1); z < g->Rows(); ++z) {
                    bool gefüllt = false;
                    for (int sp = g->FixedCols(); sp < g->Cols(); ++sp)
                        gefüllt = gefüllt || !g->TextMatrix(z, sp).trimmed().isEmpty();
                    if (!gefüllt)
                        continue;
                    // The clerk chooses the row with a click on it.
                    g->setRow(z);
                    g->setCol(std::max(g->FixedCols(), 0));
                    Q_EMIT g->Click();
                    if (!ändern->isEnabled())
                        continue;
                    ändern->click();
                    if (!übernehmen->isEnabled())
                        continue;
                    übernehmen->click();
                    zeilen << g->objectName() + QLatin1Char(':') + QString::number(z);
                }
            }
        }
        return zeilen;
    }
    /// As unbekannteSchlüsselBleibenBeimSpeichern, with every row of the grids that have buttons
    /// of their own loaded by "Ändern" and written back by "Übernehmen" before the save
    /// (zeilenÄndernUndÜbernehmen): the keys of the rows stay as stored.
    void unbekannteSchlüsselBleibenBeimZeilenÄndern(
        std::initializer_list<const char*> varianten, const QStringList& ausgenommen = {})
    {
        QStringList ersetzte;
        QStringList geänderteZeilen;
        for (const qint32 nr : neuesteÄnderbareDemoNachrichten(varianten)) {
            QStringList zeilen;
            const SchlüsselGespeichert s
                = unbekannteSchlüsselGespeichert(nr, ausgenommen, [&] { zeilen = zeilenÄndernUndÜbernehmen(); });
            ersetzte << QString::number(nr) + QStringLiteral(": ") + s.ersetzte.join(QStringLiteral(", "));
            geänderteZeilen << QString::number(nr) + QStringLiteral(": ") + zeilen.join(QStringLiteral(", "));
            EXPECT_TRUE(s.segmente.gespeichert || s.ersetzt == 0)
                << nr << " " << this->meldungen.join(QLatin1Char('|')).toStdString();
            EXPECT_TRUE(s.segmente.nachher == s.segmente.vorher)
                << nr << " " << s.ersetzte.join(QStringLiteral(", ")).toStdString() << " ("
                << zeilen.join(QStringLiteral(", ")).toStdString() << "):\n"
                << zeilenUnterschiede(s.segmente.vorher, s.segmente.nachher);
            this->meldungen.clear();
        }
        ::testing::Test::RecordProperty("ersetzt", ersetzte.join(QStringLiteral("; ")).toStdString());
        ::testing::Test::RecordProperty("zeilen", geänderteZeilen.join(QStringLiteral("; ")).toStdString());
    }
    /// What `formatWerteGespeichert` stored and found.
    struct FormatGespeichert
    {
        NachÄndernGespeichert segmente;
        /// Each value replaced as its element, the value and the new value ("REC:6 4312,50 > -4312,50").
        QStringList ersetzte;
        /// The other box typed over with its own text.
        QString getippt;
    };
    /// The message opened as ADMIN; every amount, number of format "n" and date of format "d"
    /// (gespeicherterSchlüssel) that one text box or grid cell of the form shows, as it stands or
    /// in a format of its own (gezeigteSchlüssel), and no other element holds, replaced by the
    /// value of `fall` (formatWert), but those `ausgenommen` names ("NAD:7": tag and position),
    /// which the form rewrites by a rule of its own (a tag alone: segments the form does not read,
    /// left out of the comparison); the message opened again and, after "Ändern", each box that
    /// shows a replaced value entered and left, another box typed over with its own text, and
    /// saved without the check. A message the user may not change (or none, 0) is left as it is.
    /// `ausgang` holds the message's segments before the audit: read on the first call, stored
    /// again first on the others.
    FormatGespeichert formatWerteGespeichert(
        qint32 nummer, Formatfall fall, const QStringList& ausgenommen, platform::automation::Variant& ausgang)
    {
        using platform::automation::SafeArray;
        using platform::automation::Variant;
        FormatGespeichert ergebnis;
        if (nummer <= 0)
            return ergebnis;
        öffnen(nummer);
        if (this->form && ausgang.isArray()) {
            segmenteSchreiben(nummer, ausgang);
            this->antworten = {framework::dialog::Antwort::Ja};
            this->schließen();
            this->form = nullptr;
            öffnen(nummer);
        }
        if (!this->form || !änderbar())
            return ergebnis;
        // How many boxes and cells show each value, and which boxes.
        QHash<QString, int> gezeigt;
        QHash<QString, QString> zeigendeBox;
        for (const auto* t : this->form->template findChildren<platform::ui::TextBox*>())
            if (!t->Text().isEmpty() && aufDerFormGezeigt(this->form, t))
                for (const QString& k : gezeigteSchlüssel(t->Text())) {
                    ++gezeigt[k];
                    zeigendeBox.insert(k, t->objectName());
                }
        for (const auto* g : this->form->template findChildren<platform::ui::Grid*>())
            if (aufDerFormGezeigt(this->form, g))
                for (int z = std::max(g->FixedRows(), 1); z < g->Rows(); ++z)
                    for (int sp = 0; sp < g->Cols(); ++sp)
                        for (const QString& k : gezeigteSchlüssel(g->TextMatrix(z, sp)))
                            ++gezeigt[k];
        const Variant segmente = gelesen(nummer, "Segmente");
        if (!segmente.isArray())
            return ergebnis;
        if (!ausgang.isArray())
            ausgang = segmente;
        QHash<QString, int> gehalten;
        QStringList boxen;
        const auto ersetzt = [&](bool zählen) -> KatalogWertÄndern {
            return [&, zählen](const KatalogWert& k) -> std::optional<QString> {
                if (ausgenommen.contains(k.variante.tag) || ausgenommen.contains(k.name()))
                    return std::nullopt;
                const std::optional<QString> schlüssel = gespeicherterSchlüssel(k);
                if (!schlüssel)
                    return std::nullopt;
                if (zählen) {
                    ++gehalten[*schlüssel];
                    return std::nullopt;
                }
                // One control shows the value and one element holds it: the one the clerk saw.
                if (gezeigt.value(*schlüssel) != 1 || gehalten.value(*schlüssel) != 1)
                    return std::nullopt;
                const std::optional<QString> neu = formatWert(fall, k);
                if (!neu || *neu == k.wert)
                    return std::nullopt;
                ergebnis.ersetzte << k.name() + QLatin1Char(' ') + k.wert + QStringLiteral(" > ") + *neu;
                if (zeigendeBox.contains(*schlüssel))
                    boxen << zeigendeBox.value(*schlüssel);
                return neu;
            };
        };
        SafeArray geändert = segmente.asArray();
        katalogWerteGehen(geändert, ersetzt(true));
        katalogWerteGehen(geändert, ersetzt(false));
        if (ergebnis.ersetzte.isEmpty()) {
            this->antworten = {framework::dialog::Antwort::Ja};
            this->schließen();
            this->form = nullptr;
            return ergebnis;
        }
        ergebnis.segmente = geändertSpeichern(nummer, geändert, ausgenommen, {}, [&] {
            // The clerk passes through the boxes with the replaced values and changes another one:
            // what the boxes make of a value on the way is saved. Focus moves only within the active
            // window.
            this->form->show();
            this->form->activateWindow();
            QCoreApplication::processEvents();
            for (const QString& name : boxen)
                if (auto* t = this->form->template findChild<platform::ui::TextBox*>(name); t && t->isEnabled()) {
                    t->setFocus();
                    QCoreApplication::processEvents();
                }
            for (auto* t : this->form->template findChildren<platform::ui::TextBox*>())
                if (!boxen.contains(t->objectName()) && aufDerFormGezeigt(this->form, t) && t->isEnabled()
                    && !t->Locked() && t->Text().size() > 1
                    && std::any_of(t->Text().cbegin(), t->Text().cend(), [](QChar c) { return c.isLetter(); })) {
                    tippen(t, t->Text());
                    QCoreApplication::processEvents();
                    ergebnis.getippt = t->objectName();
                    break;
                }
        });
        return ergebnis;
    }
    /// The newest demo message of each of the variants (SQL LIKE) that the user may change
    /// (neuesteÄnderbareDemoNachrichten) with its amounts, numbers and dates that the form shows
    /// replaced by the values at the edges of the catalogue (formatWerteGespeichert), case by
    /// case, saved after "Ändern": every segment as stored.
    void formatWerteBleibenBeimSpeichern(
        std::initializer_list<const char*> varianten, const QStringList& ausgenommen = {})
    {
        QStringList ersetzte;
        const std::vector<qint32> nummern = neuesteÄnderbareDemoNachrichten(varianten);
        // Each case starts from the demo's values.
        QHash<qint32, platform::automation::Variant> demo;
        // A form that compares the invoice amount with its own total asks whether to take the
        // total: the clerk keeps the amount he saw.
        this->vorabAntwort = [](const QString& frage) -> std::optional<qint32> {
            if (frage.startsWith(QLatin1String("Es wurde ein anderer Rechnungsbetrag ermittelt")))
                return framework::dialog::Antwort::Nein;
            return std::nullopt;
        };
        for (const Formatfall fall : alleFormatfälle)
            for (const qint32 nr : nummern) {
                const FormatGespeichert f = formatWerteGespeichert(nr, fall, ausgenommen, demo[nr]);
                if (!f.ersetzte.isEmpty())
                    ersetzte << QString::fromLatin1(formatfallName(fall)) + QLatin1Char(' ') + QString::number(nr)
                            + QStringLiteral(": ") + f.ersetzte.join(QStringLiteral(", "));
                const std::string fallText = std::string(formatfallName(fall)) + " " + std::to_string(nr) + " "
                    + f.ersetzte.join(QStringLiteral(", ")).toStdString() + " (" + f.getippt.toStdString()
                    + " getippt)";
                EXPECT_TRUE(f.segmente.gespeichert || f.ersetzte.isEmpty())
                    << fallText << " " << this->meldungen.join(QLatin1Char('|')).toStdString();
                EXPECT_TRUE(f.segmente.nachher == f.segmente.vorher)
                    << fallText << ":\n"
                    << zeilenUnterschiede(f.segmente.vorher, f.segmente.nachher);
                this->meldungen.clear();
            }
        this->vorabAntwort = {};
        // Which values the audit replaced, in the test report (--gtest_output).
        ::testing::Test::RecordProperty("ersetzt", ersetzte.join(QStringLiteral("; ")).toStdString());
    }
    /// The demo's nursing-care billing message.
    qint32 demo() const { return m_demo; }

    qint32 m_demo = 0;
};

} // namespace messagetest
