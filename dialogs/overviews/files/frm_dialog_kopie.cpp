// SPDX-License-Identifier: GPL-3.0-or-later
// "Datei kopieren": the shown file's messages copied into a new in-house file, and the note of
// the copy on the file.
#include "ui_frm_dialog.h"

#include "dialogs/overviews/files/frm_dialog.h"
#include "dialogs/overviews/files/frm_dialog_p.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/messagelist/nachrichten_aktionen.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"

#include <QDateTime>

namespace dateien
{

namespace N = framework::messagelist::kalVORITesDialogNachrichten;
using platform::automation::Args;
using platform::automation::callMethod;
using platform::automation::InvokeKind;
using platform::automation::SafeArray;

namespace
{

/// The states of a file that no longer waits for processing: finished, deleted, ignored, and a
/// partner file's "G" or an in-house file's "P".
bool fertig(const QString& status, bool inhaus)
{
    // Blanks and case do not matter: " b" counts as "B". The last letter depends on the side, so
    // "G" finishes a partner file but not an in-house one.
    const QString s = status.trimmed().toUpper();
    return s == QLatin1String("B") || s == QLatin1String("L") || s == QLatin1String("I")
        || s == (inhaus ? QLatin1String("P") : QLatin1String("G"));
}

/// The lines of a text split at CR LF; a last piece without CR LF is a line of its own, an empty
/// text has none.
QStringList zeilenVon(const QString& t)
{
    if (t.isEmpty())
        return {};
    // A text that ends in CRLF leaves an empty last piece, which is dropped; "a", CRLF, "b", CRLF
    // gives two lines. Blank lines further up are kept.
    QStringList zeilen = t.split(CRLF);
    if (zeilen.last().isEmpty())
        zeilen.removeLast();
    return zeilen;
}

} // namespace

// Copies first and turns to the shown file only once the copy has a number: the note is written,
// then the status may be set. If the copying fails, neither of the two happens.
void frmDialog::cmdKopieren_Click()
{
    if (m_datei <= 0)
        return KeinObjektMeldung();
    SafeArray nummern(1, qint32(m_bindungen.size()));
    for (qsizetype i = 0; i < m_bindungen.size(); ++i)
        nummern(qint32(i + 1)) = Variant(int(m_bindungen[i]));
    qint32 neu = 0;
    try {
        // The owner's number from the text field goes along for a partner file; an in-house file
        // passes an empty text.
        neu = N::NachrichtenKopieren(Variant(nummern),
            Variant(int(m_typ)),
            m_inhaus ? QString() : ui->txtEigentümerIK->Text().trimmed(),
            m_vorsystem);
    } catch (const platform::automation::AutomationError& e) {
        Meldung(QStringLiteral("Fehler: ") + e.description(), Knöpfe::Ausrufezeichen);
        return;
    }
    // A number of 0 or less counts as a failure as well, even though no error was thrown.
    if (neu <= 0) {
        Meldung(QStringLiteral("Es konnte keine Kopie der Datei angelegt werden!"), Knöpfe::Ausrufezeichen);
        return;
    }
    KopieVermerken(neu);
    // The colour of the shape is itself the condition here: the status is set when the file is not
    // finished and the shape is filled with Rot. A change to the colouring elsewhere therefore
    // changes this step too.
    if (!fertig(m_status, m_inhaus) && ui->shpVerarbeitung_3->FillColor() == platform::ui::OleColor(Rot))
        cmdStatusOK_Click();
}

// Reads the stored note from the server, appends the new one and writes the whole text back as a
// list of lines. The text field and the two icons are changed after the write has gone through; on
// an automation error they keep their old state.
void frmDialog::KopieVermerken(qint32 neueDatei)
{
    const QString vermerk = QStringLiteral("Es wurde eine Kopie dieser Datei angelegt. ")
        + QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")) + CRLF
        + QStringLiteral("Die Kopie befindet sich in Datei Krankenhaus Nr : ") + QString::number(neueDatei);
    const QString öffnen = QStringLiteral("Nummer = ") + QString::number(m_datei);
    const QString schreiben = m_inhaus ? QStringLiteral("DateiInhausPartnerSchreiben")
                                       : QStringLiteral("DateiKommunikationsPartnerSchreiben");
    QString hinweis;
    try {
        const auto lesen = D::ServerObjektErzeugen(tabelle());
        callMethod(lesen, QStringLiteral("OpenRecordSet"), {Variant(öffnen)});
        Args a;
        a.name(QStringLiteral("HinweisText"), Variant(), true);
        platform::automation::invoke(lesen, DateiLeseMethode(m_inhaus), InvokeKind::Method, a);
        callMethod(lesen, QStringLiteral("CloseRecordSet"));
        // The call puts the stored lines into the named argument, so they are fetched from there
        // afterwards.
        const Variant alt = a.named.front().value;
        if (alt.isArray())
            for (qint32 i = std::max(1, alt.asArray().lowerBound()); i <= alt.asArray().upperBound(); ++i)
                hinweis += text(alt.asArray().at(i)) + CRLF;
        // The old lines already end in CRLF, so this one makes a blank line before the note. One
        // old line thus grows to four: itself, the blank line and the two lines of the note.
        hinweis += CRLF + vermerk;

        const QStringList zeilen = zeilenVon(hinweis);
        SafeArray liste(1, qint32(zeilen.size()));
        for (qsizetype i = 0; i < zeilen.size(); ++i)
            liste(qint32(i + 1)) = Variant(zeilen[i]);
        const auto objekt = D::ServerObjektErzeugen(tabelle());
        callMethod(objekt, QStringLiteral("OpenRecordSet"), {Variant(öffnen)});
        // The write needs the opened record in edit mode, and Update has to come before the
        // closing to store it.
        callMethod(objekt, QStringLiteral("Edit"));
        Args w;
        w.name(QStringLiteral("HinweisText"), Variant(liste));
        platform::automation::invoke(objekt, schreiben, InvokeKind::Method, w);
        callMethod(objekt, QStringLiteral("Update"));
        callMethod(objekt, QStringLiteral("CloseRecordSet"));
    } catch (const platform::automation::AutomationError& e) {
        Meldung(QStringLiteral("Fehler: ") + e.description(), Knöpfe::Ausrufezeichen);
        return;
    }
    ui->txtHinweisText->setText(hinweis);
    const bool zeilen = !zeilenVon(hinweis).isEmpty();
    ui->imgNotizVorhanden->setVisible(zeilen);
    ui->imgKeineNotiz->setVisible(!zeilen);
}

} // namespace dateien
