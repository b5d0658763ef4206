// SPDX-License-Identifier: GPL-3.0-or-later
// The fixture of the workbench's form tests: the program base's fixture with the boxes an action
// shows checked in order and answered as the user answers them.
#pragma once

#include "dialogs/providers/otherprov_302/frm_dialog.h"
#include "dialogs/shared/programmbasis/tests/dialog_fixture.h"
#include "framework/dialog/meldung.h"

#include <functional>
#include <vector>

namespace otherprov302::test
{

/// A box an action shows: its text (with `nurAnfang` its beginning) and the user's answer.
struct Box
{
    QString text;
    qint32 antwort = framework::dialog::Antwort::OK;
    bool nurAnfang = false;
};

inline const QString KeinRecht = QString::fromUtf8("Sie haben keine Berechtigung für diese Aktion!");
inline const QString KeinLeistungserbringer = QStringLiteral("Sie haben noch keinen Leistungserbringer ausgewählt!");

class WerkbankTest : public programmbasis::test::DialogTest<frmDialog, frmDialog>
{
protected:
    /// Runs `aktion`, which shows exactly the boxes `erwartet` in their order, each answered as
    /// given; answers their texts.
    QStringList boxen(const std::vector<Box>& erwartet, const std::function<void()>& aktion)
    {
        const qsizetype vorher = meldungen.size();
        antworten.clear();
        for (const Box& b : erwartet)
            antworten.push_back(b.antwort);
        aktion();
        antworten.clear();
        const QStringList gezeigt = meldungen.mid(vorher);
        EXPECT_EQ(gezeigt.size(), qsizetype(erwartet.size())) << gezeigt.join('\n').toStdString();
        for (size_t i = 0; i < erwartet.size() && i < size_t(gezeigt.size()); ++i) {
            const QString& t = gezeigt[qsizetype(i)];
            if (erwartet[i].nurAnfang)
                EXPECT_TRUE(t.startsWith(erwartet[i].text)) << t.toStdString();
            else
                EXPECT_EQ(t, erwartet[i].text);
        }
        return gezeigt;
    }
    /// Runs `aktion`, which tells the user `text` in one box, answered OK.
    void meldung(const QString& text, const std::function<void()>& aktion) { boxen({{text}}, aktion); }
};

} // namespace otherprov302::test
