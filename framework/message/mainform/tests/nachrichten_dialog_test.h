// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A message main form started headless against the server stand-in in this process, with the
// nursing-care demo message and every message box answered by the test.

#include "dialogs/shared/programmbasis/tests/dialog_fixture.h"
#include "framework/dialog/anmeldung_vorziehen.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/mainform/tests/laengste_inhalte.h"
#include "framework/message/tests/nachrichten_sitzung.h"
#include "framework/messagelist/nachrichten_zustand.h"
#include "platform/automation/answers_ahead.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/server/demo_105.h"
#include "platform/ui/text_box.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <algorithm>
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
            [this](const QString& bild) { this->bild(bild); });
        EXPECT_TRUE(befund.isEmpty()) << befund.join(QLatin1Char('\n')).toStdString();
    }
    /// As öffnen() for the message of the number as ADMIN, with the start's questions asked
    /// ahead when `vorziehen` (on this thread: the stand-in serves here), else as the start goes.
    /// The answer count, the structure rows and the partners the user may see live for the
    /// process: an earlier start in it counts for nothing here.
    void öffnenVorab(qint32 nummer, bool vorziehen)
    {
        namespace D = framework::dialog::kalVORITesDialog;
        D::Befehlszeile = QStringLiteral("-KALVORI TESSARO CLIENT -P:-N") + QString::number(nummer);
        NachrichtenSitzung::registrierenWieNeu(QStringLiteral("ADMIN"));
        framework::messagelist::kalVORITesDialogNachrichten::ZustandZurücksetzen();
        if (vorziehen)
            D::AnmeldungVorziehen(D::AnmeldungsFaden::DieserFaden, D::Befehlszeile);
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
    };
    /// Opens the message as the start goes, then again with the start's questions asked ahead;
    /// `prüfen` runs on each open form before it is unloaded.
    std::pair<Gezeigt, Gezeigt> ohneUndMitVorabÖffnen(qint32 nummer, const std::function<void()>& prüfen = {})
    {
        Gezeigt gezeigt[2];
        for (int vorziehen = 0; vorziehen < 2; ++vorziehen) {
            // What the first form's unload asked is not the second start's.
            this->meldungen.clear();
            öffnenVorab(nummer, vorziehen == 1);
            if (!this->form)
                break;
            if (prüfen)
                prüfen();
            gezeigt[vorziehen].beantwortet = platform::automation::answersahead::answered();
            gezeigt[vorziehen].übrig = platform::automation::answersahead::kept();
            alsZeilen(this->form->FormfelderAuslesen(), gezeigt[vorziehen].segmente);
            platform::ui::Unload(this->form);
            this->form = nullptr;
        }
        return {gezeigt[0], gezeigt[1]};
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
        platform::ui::Unload(this->form);
        this->form = nullptr;
        öffnen(nummer);
        EXPECT_EQ(feld()->Text(), neu);
        return zeilen;
    }
    /// The demo's nursing-care billing message.
    qint32 demo() const { return m_demo; }

    qint32 m_demo = 0;
};

} // namespace messagetest
