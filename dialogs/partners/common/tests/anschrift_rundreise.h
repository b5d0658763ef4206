// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The address and contact boxes that every partner main form has, typed into key by key as the
// clerk does, and what a save made of them: the stored record's fields and the boxes of the
// record read again.

#include "dialogs/partners/common/partner_datensatz.h"
#include "dialogs/partners/common/partner_steuerung.h"
#include "platform/server/datenbank.h"
#include "platform/server/server.h"
#include "platform/ui/text_box.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace partnertest
{

/// A box and the text typed into it.
using Getippt = std::vector<std::pair<platform::ui::TextBox*, QString>>;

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

/// Types a value of its own into every address and contact box but the key that the user can
/// change (plain letters and digits, within the box's length) and answers what each box took.
inline Getippt anschriftTippen(const partnerform::Anschrift& a)
{
    static const char* const werte[] = {nullptr,
        "Rundreise Partner",
        "Rundweg 17",
        "23456",
        "Rundstadt",
        "0401 2345",
        "Hinweis zur Rundreise",
        "Herr Rundmann",
        "0401 2346",
        "0401 2347",
        "0401 2348",
        "Frau Vertreterin"};
    const std::vector<platform::ui::TextBox*> boxen = a.Kontrollen();
    Getippt getippt;
    for (size_t i = 1; i < boxen.size() && i < std::size(werte); ++i) {
        if (!boxen[i]->isEnabled() || boxen[i]->Locked())
            continue;
        QString wert = QString::fromUtf8(werte[i]);
        if (boxen[i]->MaxLength() > 0)
            wert.truncate(boxen[i]->MaxLength());
        tippen(boxen[i], wert);
        EXPECT_EQ(boxen[i]->Text(), wert) << boxen[i]->objectName().toStdString();
        getippt.emplace_back(boxen[i], wert);
    }
    return getippt;
}

/// Each box shows the text typed into it.
inline void zeigenGetipptes(const Getippt& getippt)
{
    for (const auto& [box, wert] : getippt)
        EXPECT_EQ(box->Text(), wert) << box->objectName().toStdString();
}

/// The record of `tabelle` whose `kennungFeld` is `kennung` holds in the field of each box (the
/// form's field names, `Anschrift::Felder`) the text typed into it.
inline void gespeichertGetipptes(
    const QString& tabelle, const partnerform::Anschrift& a, const QString& kennung, const Getippt& getippt)
{
    const QStringList felder = partnerform::AnschriftFelder(a.kennungFeld);
    const std::vector<platform::ui::TextBox*> boxen = a.Kontrollen();
    for (const auto& [box, wert] : getippt) {
        const auto i = qsizetype(std::find(boxen.begin(), boxen.end(), box) - boxen.begin());
        ASSERT_LT(i, felder.size());
        QSqlQuery q = platform::server::Server::instanz().db().ausführen(
            QStringLiteral("SELECT \"%1\" FROM \"%2\" WHERE \"%3\" = ?").arg(felder[i], tabelle, a.kennungFeld),
            {kennung});
        ASSERT_TRUE(q.next()) << tabelle.toStdString() << " " << kennung.toStdString();
        EXPECT_EQ(q.value(0).toString(), wert) << felder[i].toStdString();
    }
}

/// The round trip of a partner form's address, the form in edit mode: every box typed into key
/// by key (at least `mindestens` boxes take a value), the record saved through `speichern`
/// (which checks that the save went through), each field of the record `kennung` in `tabelle`
/// stored as typed; then the boxes emptied, the choice taken back and the record chosen again
/// through `wählen`: each box shows what was typed. `kennungFeld` names the record's key field.
template <class U>
void anschriftRundreise(U* ui,
    const QString& tabelle,
    const QString& kennung,
    size_t mindestens,
    const std::function<void()>& speichern,
    const std::function<void()>& wählen,
    const QString& kennungFeld = QStringLiteral("IK"))
{
    const partnerform::Anschrift a = partnerform::AnschriftVon(ui, kennungFeld);
    const Getippt getippt = anschriftTippen(a);
    EXPECT_GE(getippt.size(), mindestens);
    speichern();
    if (::testing::Test::HasFatalFailure())
        return;
    gespeichertGetipptes(tabelle, a, kennung, getippt);
    for (const auto& [box, wert] : getippt)
        box->setText(QString());
    ui->comKennung->setListIndex(-1);
    wählen();
    zeigenGetipptes(getippt);
}

} // namespace partnertest
