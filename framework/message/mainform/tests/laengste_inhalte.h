// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a clerk would find cut off on a message form once it shows the widest texts its boxes
// can hold: every date display box the widest date of its format, every selection box measured
// by its widest entry.

#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/werte.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/mainform/nachrichten_vorlage.h"
#include "platform/server/datenbank.h"
#include "platform/server/server.h"
#include "platform/ui/bildschirmfoto.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/tab_control.h"
#include "platform/ui/text_box.h"

#include <QCoreApplication>
#include <QList>
#include <QSqlQuery>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <utility>
#include <vector>

namespace messagetest
{

/// The stored texts that the widest dates of each stored format are shown from: "10. September
/// 2026" (yyyymmdd), "September 2026" (yymm) and "14:30" (hhmm).
inline const char* const breitesteDaten[] = {"20260910", "2609", "1430"};

/// Every date display box ("…Anzeige" beside its stored box, the pairs `weitere` of display and
/// stored box named otherwise, and the boxes of the display array `txtAnzeigeDatum` that store a
/// day) of the shown form set to the widest date of its format; then the look at the window with each selection box
/// measured by its widest entry: the lines of texts cut off and of controls out of reach, empty when nothing is. Tab
/// pages not chosen are looked at as well. The form's texts are left changed.
inline QStringList längsteInhalteAbgeschnitten(
    framework::message::hauptform::NachrichtenVorlage* form, const QList<std::pair<QString, QString>>& weitere = {})
{
    using platform::ui::TextBox;
    const bool aktiv = form->EreignisseAktiv;
    form->EreignisseAktiv = false;
    auto breitestesDatum = [form](TextBox* anzeige, TextBox* gespeichert) {
        // The form's own display of a date decides the format: only a date of the pair's format
        // changes the display box.
        for (const char* datum : breitesteDaten) {
            anzeige->setText(QString());
            gespeichert->setText(QString::fromLatin1(datum));
            form->DatumAnzeigeAngleichen(anzeige);
            if (!anzeige->Text().isEmpty())
                break;
        }
    };
    for (const auto& [anzeige, gespeichert] : weitere) {
        auto* a = form->findChild<TextBox*>(anzeige);
        auto* g = form->findChild<TextBox*>(gespeichert);
        if (a && g)
            breitestesDatum(a, g);
    }
    for (TextBox* anzeige : form->findChildren<TextBox*>()) {
        const QString name = anzeige->objectName();
        if (!name.endsWith(QLatin1String("Anzeige")))
            continue;
        // The stored box has the display box's name without "Anzeige", an element of a control
        // array also with "_" before its number ("txtEntbindungstag1Anzeige", "txtEntbindungstag_1").
        QString stamm = name.chopped(int(qstrlen("Anzeige")));
        auto* gespeichert = form->findChild<TextBox*>(stamm);
        if (qsizetype i = stamm.size(); !gespeichert) {
            while (i > 0 && stamm.at(i - 1).isDigit())
                --i;
            if (i < stamm.size())
                gespeichert = form->findChild<TextBox*>(stamm.insert(i, QLatin1Char('_')));
        }
        if (gespeichert)
            breitestesDatum(anzeige, gespeichert);
    }
    // The display array of the rehabilitation forms: which stored box a display box fills shows
    // a day typed into it ("10.09.2026" stored as "20260910", the box's own handlers running); a
    // box that stores no day (a time) keeps what it shows. A day is shown as the form shows it
    // once the box is left, the long form where no pair of the form connects the box.
    const QString breitesterTag = framework::dialog::kalVORITesDialog::DatumAnzeigeFormatieren(
        QString::fromLatin1(breitesteDaten[0]), QStringLiteral("JJJJMMTT"));
    const QList<TextBox*> boxen = form->findChildren<TextBox*>();
    for (TextBox* anzeige : boxen) {
        if (!anzeige->objectName().startsWith(QLatin1String("txtAnzeigeDatum_")))
            continue;
        const QString vorher = anzeige->Text();
        QList<QString> texte;
        for (const TextBox* t : boxen)
            texte << t->Text();
        form->EreignisseAktiv = true;
        anzeige->setText(QStringLiteral("10.09.2026"));
        form->EreignisseAktiv = false;
        bool tag = false;
        for (qsizetype i = 0; i < boxen.size(); ++i)
            tag = tag
                || (boxen[i] != anzeige && boxen[i]->Text() == QLatin1String(breitesteDaten[0])
                    && texte[i] != boxen[i]->Text());
        if (!tag) {
            anzeige->setText(vorher);
            continue;
        }
        form->DatumAnzeigeAngleichen(anzeige);
        if (anzeige->Text() == QLatin1String("10.09.2026"))
            anzeige->setText(breitesterTag);
    }
    form->EreignisseAktiv = aktiv;
    const bool gesetzt = qEnvironmentVariableIsSet("TESSARO_DIALOG_BILDER_LAENGSTE");
    qputenv("TESSARO_DIALOG_BILDER_LAENGSTE", "1");
    QStringList befund = platform::ui::FensterPrüfen(form);
    if (!gesetzt)
        qunsetenv("TESSARO_DIALOG_BILDER_LAENGSTE");
    befund
        = befund.filter(QStringLiteral("abgeschnitten: ")) + befund.filter(QStringLiteral("außerhalb des Fensters: "));
    return befund;
}

/// The first message `sql` finds for each of the variants (its one parameter), in their order; a
/// new message (0) where it finds none of them.
inline std::vector<qint32> ersteDemoNachrichten(std::initializer_list<const char*> varianten, const QString& sql)
{
    std::vector<qint32> nummern;
    for (const char* kennung : varianten) {
        QSqlQuery q = platform::server::Server::instanz().db().ausführen(sql, {QString::fromUtf8(kennung)});
        if (q.next() && q.value(0).toInt() > 0)
            nummern.push_back(q.value(0).toInt());
    }
    if (nummern.empty())
        nummern.push_back(0);
    return nummern;
}

/// The newest demo message of each of the variants (SQL LIKE on the type identifier; a backslash
/// before a "_" or "%" that stands for itself), the newest version first; a new message (0) where
/// the demo holds none of them.
inline std::vector<qint32> neuesteDemoNachrichten(std::initializer_list<const char*> varianten)
{
    return ersteDemoNachrichten(varianten,
        QStringLiteral("SELECT \"Nummer\" FROM \"Nachricht\" WHERE \"NachrichtenKennung\" LIKE ? ESCAPE '\\' "
                       "ORDER BY \"NachrichtenTypVariante\" DESC, \"Nummer\" LIMIT 1"));
}

/// The newest demo message of each of the variants (SQL LIKE on the type identifier; a backslash
/// before a "_" or "%" that stands for itself) that its user may change, none of its status
/// letters saying sent, dispatched or sent back (S, V, O), the newest version first; the newest
/// message of the variant where it holds none such, and a new message (0) where the demo holds
/// none of them.
inline std::vector<qint32> neuesteÄnderbareDemoNachrichten(std::initializer_list<const char*> varianten)
{
    return ersteDemoNachrichten(varianten,
        QStringLiteral("SELECT \"Nummer\" FROM \"Nachricht\" WHERE \"NachrichtenKennung\" LIKE ? ESCAPE '\\' ORDER BY "
                       "CASE WHEN UPPER(COALESCE(\"NachrichtStatus\", '')) LIKE '%S%' "
                       "OR UPPER(COALESCE(\"NachrichtStatus\", '')) LIKE '%V%' "
                       "OR UPPER(COALESCE(\"NachrichtStatus\", '')) LIKE '%O%' THEN 1 ELSE 0 END, "
                       "\"NachrichtenTypVariante\" DESC, \"Nummer\" LIMIT 1"));
}

/// Every variant (SQL LIKE on the type identifier, as neuesteÄnderbareDemoNachrichten) of which
/// the demo holds a message its user may change, as its identifier escaped for LIKE, in their
/// order: an audit over each of them walks every variant the clerk meets, not only the newest.
inline QByteArrayList änderbareDemoVarianten(std::initializer_list<const char*> varianten)
{
    QByteArrayList kennungen;
    for (const char* muster : varianten) {
        QSqlQuery q = platform::server::Server::instanz().db().ausführen(
            QStringLiteral("SELECT DISTINCT \"NachrichtenKennung\" FROM \"Nachricht\" WHERE \"NachrichtenKennung\" "
                           "LIKE ? ESCAPE '\\' AND UPPER(COALESCE(\"NachrichtStatus\", '')) NOT LIKE '%S%' "
                           "AND UPPER(COALESCE(\"NachrichtStatus\", '')) NOT LIKE '%V%' "
                           "AND UPPER(COALESCE(\"NachrichtStatus\", '')) NOT LIKE '%O%' ORDER BY 1"),
            {QString::fromUtf8(muster)});
        while (q.next()) {
            QByteArray k = q.value(0).toString().toUtf8();
            k.replace('\\', "\\\\").replace('_', "\\_").replace('%', "\\%");
            if (!kennungen.contains(k))
                kennungen << k;
        }
    }
    return kennungen;
}

/// The newest demo message of each of the variants (a new message where the demo holds none) as
/// `öffnen` opens it into the form it answers (null: none opened), every tab pictured for
/// scripts/dialog-bilder by `bild` ("<name>_<identifier>_<tab>", and "…_aendern" unlocked), then
/// looked at with the widest contents (längsteInhalteAbgeschnitten), as shown and, for a message
/// the user may change (`änderbar`, asked with the message open), unlocked; each closed by
/// `schließen`: the findings, each led by its message.
template <class Öffnen, class Bild, class Änderbar, class Schließen>
QStringList längsteInhalteDerDemo(std::initializer_list<const char*> varianten,
    const QString& name,
    Öffnen öffnen,
    Bild bild,
    Änderbar änderbar,
    Schließen schließen)
{
    namespace N = framework::message::KALVORITesDialogNachricht;
    // The pictures are the test's: the program's own picture of its first form would end the
    // process a few seconds later, in the middle of the test.
    platform::ui::BildschirmfotoAbschalten();
    QStringList befund;
    for (const qint32 nr : neuesteDemoNachrichten(varianten)) {
        framework::message::hauptform::NachrichtenVorlage* form = öffnen(nr);
        const QString nachricht = nr ? N::Kopf.NachrichtenKennung : QStringLiteral("neu");
        if (!form) {
            befund << nachricht + QStringLiteral(": nicht geöffnet");
            continue;
        }
        if (auto* reiter = form->findChild<platform::ui::TabControl*>(QStringLiteral("sstBenutzer"));
            reiter && qEnvironmentVariableIsSet("TESSARO_DIALOG_BILDER"))
            for (int i = 0; i < reiter->Tabs(); ++i) {
                reiter->setTab(i);
                bild(name + QLatin1Char('_') + nachricht + QLatin1Char('_') + QString::number(i));
            }
        form->show();
        QCoreApplication::processEvents();
        for (const QString& zeile : längsteInhalteAbgeschnitten(form))
            befund << nachricht + QStringLiteral(": ") + zeile;
        // A message the clerk may change shows him more once unlocked (the previous system).
        if (nr && änderbar()) {
            framework::dialog::kalVORITesVorgabe::ModusÄndernSetzen();
            QCoreApplication::processEvents();
            if (qEnvironmentVariableIsSet("TESSARO_DIALOG_BILDER"))
                bild(name + QLatin1Char('_') + nachricht + QStringLiteral("_aendern"));
            for (const QString& zeile : längsteInhalteAbgeschnitten(form))
                if (!befund.contains(nachricht + QStringLiteral(": ") + zeile))
                    befund << nachricht + QStringLiteral(" Ändern: ") + zeile;
        }
        schließen();
    }
    return befund;
}

} // namespace messagetest
