// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a clerk would find cut off on a section-301 form once it shows the widest texts its
// boxes can hold: every date display box the widest date of its format, every selection box
// measured by its widest entry.

#include "framework/message/mainform/nachrichten_vorlage.h"
#include "platform/ui/bildschirmfoto.h"
#include "platform/ui/text_box.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

namespace section301test
{

/// The stored texts that the widest dates of each stored format are shown from: "10. September
/// 2026" (yyyymmdd), "September 2026" (yymm) and "14:30" (hhmm).
inline const char* const breitesteDaten[] = {"20260910", "2609", "1430"};

/// Every date display box ("…Anzeige" beside its stored box, and the pairs `weitere` of display
/// and stored box named otherwise) of the shown form set to the widest date of its format, then
/// the look at the window with each selection box measured by its widest entry: the lines of
/// texts cut off and of controls out of reach, empty when nothing is. Tab pages not chosen are
/// looked at as well. The form's texts are left changed.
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

} // namespace section301test
