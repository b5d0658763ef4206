// SPDX-License-Identifier: GPL-3.0-or-later
// The backup copy of a transfer file: read in or provided again, tried, shown, written out and
// its folder opened, for the shown file and for the marked files of the bulk tab.
#include "ui_frm_dialog.h"

#include "dialogs/overviews/files/frm_dialog.h"
#include "dialogs/overviews/files/frm_dialog_p.h"
#include "framework/base/debug.h"
#include "framework/dialog/beschaeftigt.h"
#include "platform/os/paths.h"
#include "platform/os/shell_open.h"

#include <QDir>
#include <QFileInfo>

namespace dateien
{

using platform::automation::callMethod;

// Runs the backup actions through the table object's method DateiErneutEinspielen, whose further
// arguments choose between reading in, trying and creating the copy. It answers with a text, which
// is shown to the user or searched for signs of success. cmdSicherung_Click serves the shown file,
// m_datei, and mehrfachSicherung a list of file numbers; both read in through SicherungEinspielen
// and so judge success alike. Only a successful reading in is logged.
std::pair<QString, bool> frmDialog::SicherungEinspielen(qint32 datei)
{
    const QString t
        = text(callMethod(tabellenObjekt(), QStringLiteral("DateiErneutEinspielen"), {Variant(int(datei))}));
    // Success is recognised solely by these two phrases, spaces and colon included; a change to
    // the wording of the answer must be made here too, or each run counts as failed.
    return {t,
        t.contains(QLatin1String(" wurde eingespielt in: "))
            || t.contains(QLatin1String(" wurde bereitgestellt in: "))};
}

bool frmDialog::StatusFertig(const QString& status) const
{
    return status == QLatin1String("B") || status == QLatin1String("L") || status == QLatin1String("I")
        || status == (m_inhaus ? QLatin1String("P") : QLatin1String("G"));
}

// Dispatches the backup buttons by index. AutomationErrors that a case does not handle itself end
// in the common message at the bottom; other indexes do nothing.
void frmDialog::cmdSicherung_Click(int index)
{
    if (m_datei <= 0)
        return KeinObjektMeldung();
    const QString pfad = ui->txtSicherungsPfad->Text();
    try {
        switch (index) {
        case 0: {
            const auto [t, eingespielt] = SicherungEinspielen(m_datei);
            // The answer is shown either way, but the log entry and the status change follow only
            // on success, and the status is left alone if it is already finished.
            Meldung(t);
            if (!eingespielt)
                return;
            protokollieren(QStringLiteral("Anfrage 'Sicherung einspielen/bereitstellen' von Benutzer:"));
            if (!StatusFertig(m_status))
                cmdStatusOK_Click();
            return;
        }
        case 1:
            // The second argument true makes this the trial that mehrfachSicherung uses for
            // verproben: its text is shown, with no log entry and no status change.
            Meldung(text(callMethod(
                tabellenObjekt(), QStringLiteral("DateiErneutEinspielen"), {Variant(int(m_datei)), Variant(true)})));
            return;
        case 2: {
            // The backup's name up to the file number after " von " (in-house) or after " von K"
            // (partner files), then any ending.
            const qsizetype p = pfad.indexOf(
                m_inhaus ? QString::number(m_datei) + QStringLiteral(" von ") : QStringLiteral(" von K"));
            // For partner files the 9 characters from the find are " von K" and three more: "X von
            // K123.AUF" is cut to "X von K123" and becomes "X von K123*". If nothing is found, the
            // whole path gets the asterisk.
            const QString muster = (p < 0 ? pfad : pfad.left(p + 9)) + QLatin1Char('*');
            try {
                callMethod(D::Sitzung,
                    QStringLiteral("DokumentAusgabe"),
                    {Variant(QStringLiteral("DateiausgabeGet")),
                        Variant(SafeArray::of({Variant(SafeArray::of({Variant(DokumentTitel())})), Variant(muster)}))});
            } catch (const platform::automation::AutomationError&) {
                Meldung(QStringLiteral("Datei Anzeigen kann nicht durchgeführt werden!"));
            }
            return;
        }
        case 3:
            // Partner files go to the document output by file number; only in-house files are
            // created through SicherungAnlegen.
            if (!m_inhaus) {
                callMethod(D::Sitzung,
                    QStringLiteral("DokumentAusgabe"),
                    {Variant(QStringLiteral("Dateientschlüsselung")),
                        Variant(SafeArray::of(
                            {Variant(SafeArray::of({Variant(DokumentTitel())})), Variant(int(m_datei))}))});
                return;
            }
            SicherungAnlegen(pfad);
            return;
        case 4:
            SicherungsOrdnerÖffnen(pfad);
            return;
        default:
            return;
        }
    } catch (const platform::automation::AutomationError& e) {
        Meldung(QStringLiteral("Fehler: ") + e.description(), Knöpfe::Ausrufezeichen);
    }
}

// Gets the target name from the table object and opens it through the shell, with its companion if
// there is one. Failures are reported here and do not reach the caller.
void frmDialog::SicherungAnlegen(const QString& pfad)
{
    try {
        const QString ziel = text(callMethod(tabellenObjekt(),
            QStringLiteral("DateiErneutEinspielen"),
            {Variant(int(m_datei)), Variant(false), Variant(1)}));
        // Cuts the four characters of an ending such as ".AUF". Both names are tested, and if
        // either exists nothing is opened.
        const QString ohneEndung = ziel.left(ziel.size() - 4);
        if (QFileInfo::exists(platform::os::nativePath(ohneEndung))
            || QFileInfo::exists(platform::os::nativePath(ziel))) {
            Meldung(QStringLiteral("Datei wird nicht angelegt, weil schon vorhanden!") + CRLF + ziel);
            return;
        }
        const auto öffnen = [](const QString& datei) {
            // The shell reports success with values above 32. The error thrown otherwise leads to
            // the message below and also skips the second file.
            if (platform::os::openWithShell(platform::os::nativePath(datei)) <= 32)
                throw platform::automation::AutomationError(0, QStringLiteral("Datei Anlegen"));
        };
        öffnen(ziel);
        // An order file comes with its payload file and the other way round.
        if (pfad.toUpper().endsWith(QLatin1String(".AUF")))
            öffnen(ziel.toUpper().contains(QLatin1String(".AUF")) ? ohneEndung : ziel + QStringLiteral(".AUF"));
    } catch (const platform::automation::AutomationError&) {
        Meldung(QStringLiteral("Datei Anlegen kann nicht durchgeführt werden!"));
    }
}

// Opens the folder that holds the backup. An empty path is passed over silently, a path that does
// not exist is reported.
void frmDialog::SicherungsOrdnerÖffnen(const QString& pfad)
{
    if (pfad.trimmed().isEmpty())
        return;
    const QString p = pfad.trimmed();
    if (!QFileInfo::exists(platform::os::nativePath(p))) {
        Meldung(QStringLiteral("Verzeichnis nicht gefunden"));
        return;
    }
    // The folder ends at the last separator from the fifth character on.
    const qsizetype trenner = std::max(p.lastIndexOf(QLatin1Char('/')), p.lastIndexOf(QLatin1Char('\\')));
    if (trenner < 4)
        return;
    platform::os::openWithShell(platform::os::nativePath(p.left(trenner)));
}

// Tries or reads in the backups of several files, sorts the numbers into done and not done, and
// reports once at the end. For 11, 12 and 13 with 12 failing, the first message names 11 and 13,
// the second 12.
void frmDialog::mehrfachSicherung(const QList<qint32>& dateien, bool verproben)
{
    QList<qint32> ja, nein;
    QString texte;
    {
        // The inner block ends the life of this object before the messages appear.
        const D::Beschäftigt beschäftigt;
        for (qint32 n : dateien) {
            if (verproben) {
                const QString vorhanden = text(callMethod(
                    tabellenObjekt(), QStringLiteral("DateiImSicherungsVerzeichnisVorhanden"), {Variant(int(n))}));
                // An empty answer means no backup was found; the file goes to the failed ones
                // without a trial.
                if (vorhanden.isEmpty()) {
                    nein << n;
                    continue;
                }
                texte
                    += text(callMethod(
                           tabellenObjekt(), QStringLiteral("DateiErneutEinspielen"), {Variant(int(n)), Variant(true)}))
                    + CRLF + CRLF;
                ja << n;
                continue;
            }
            const auto [t, eingespielt] = SicherungEinspielen(n);
            if (!eingespielt) {
                nein << n;
                continue;
            }
            texte += t + CRLF;
            // Logged under the number n, since the files of the list need not be the shown one.
            dateiProtokollieren(n, QStringLiteral("Anfrage 'Sicherung einspielen/bereitstellen' von Benutzer:"));
            ja << n;
        }
    }
    ui->lstMultiselektion_0->setVisible(true);
    const QString wort
        = verproben ? QStringLiteral("Verprobung") : QStringLiteral("Sicherung einspielen/bereitstellen");
    QStringList jaText, neinText;
    for (qint32 n : ja)
        jaText << QString::number(n);
    for (qint32 n : nein)
        neinText << QString::number(n);
    // Without a success there is no question. The collected texts appear only on Yes, and No is
    // the preset button.
    if (!ja.isEmpty()
        && Meldung(wort + QStringLiteral(" wurde ausgeführt für") + CRLF + QStringLiteral("Anzahl: ")
                   + QString::number(ja.size()) + CRLF + jaText.join(QStringLiteral(", ")) + CRLF + CRLF
                   + QStringLiteral("Sollen weitere Details angezeigt werden?"),
               Knöpfe::JaNein | Knöpfe::Frage | Knöpfe::ZweiterStandard)
            == Antwort::Ja)
        framework::base::kalVORITesDebug::WertAnzeigen(Variant(texte),
            Variant(verproben ? QStringLiteral("Sicherung verproben") : QStringLiteral("Sicherung einspielen")));
    if (!nein.isEmpty())
        Meldung(wort + QStringLiteral(" wurde NICHT ausgeführt für") + CRLF + QStringLiteral("Anzahl: ")
                + QString::number(nein.size()) + CRLF + neinText.join(QStringLiteral(", ")) + CRLF + CRLF
                + (verproben ? QStringLiteral("Sicherungsdatei für die Verprobung konnte nicht ermittelt werden!")
                             : QStringLiteral("Sicherungsdateien konnten nicht ermittelt werden!")),
            Knöpfe::Kritisch);
}

} // namespace dateien
