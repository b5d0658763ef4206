// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/dialog/meldung.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace framework::dialog
{

namespace
{

MeldungsFunktion& meldungsFunktion()
{
    static MeldungsFunktion funktion;
    return funktion;
}

EingabeFunktion& eingabeFunktion()
{
    static EingabeFunktion funktion;
    return funktion;
}

qint32 qtMeldung(const QString& text, qint32 knöpfe, const QString& titel)
{
    QMessageBox box;
    box.setWindowTitle(titel.isEmpty() ? QApplication::applicationName() : titel);
    box.setText(text);
    switch (knöpfe & 0x70) {
    case Knöpfe::Kritisch:
        box.setIcon(QMessageBox::Critical);
        break;
    case Knöpfe::Frage:
        box.setIcon(QMessageBox::Question);
        break;
    case Knöpfe::Ausrufezeichen:
        box.setIcon(QMessageBox::Warning);
        break;
    case Knöpfe::Information:
        box.setIcon(QMessageBox::Information);
        break;
    default:
        break;
    }
    if ((knöpfe & 0x7) == Knöpfe::JaNein) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(knöpfe & Knöpfe::ZweiterStandard ? QMessageBox::No : QMessageBox::Yes);
        return box.exec() == QMessageBox::Yes ? Antwort::Ja : Antwort::Nein;
    }
    box.exec();
    return Antwort::OK;
}

} // namespace

qint32 Meldung(const QString& text, qint32 knöpfe, const QString& titel)
{
    if (meldungsFunktion())
        return meldungsFunktion()(text, knöpfe, titel);
    return qtMeldung(text, knöpfe, titel);
}

QString Eingabe(const QString& prompt, const QString& titel, const QString& vorschlag)
{
    if (eingabeFunktion())
        return eingabeFunktion()(prompt, titel, vorschlag);
    return QInputDialog::getText(nullptr, titel, prompt, QLineEdit::Normal, vorschlag);
}

void MeldungsFunktionSetzen(MeldungsFunktion funktion)
{
    meldungsFunktion() = std::move(funktion);
}

void EingabeFunktionSetzen(EingabeFunktion funktion)
{
    eingabeFunktion() = std::move(funktion);
}

} // namespace framework::dialog
