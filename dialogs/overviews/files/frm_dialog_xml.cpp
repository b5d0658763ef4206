// SPDX-License-Identifier: GPL-3.0-or-later
// The XML validation of a file's external interface texts against the schema folder of the
// installation: each text goes through a work file in the user's own data folder.
#include "ui_frm_dialog.h"

#include "dialogs/overviews/files/frm_dialog.h"
#include "dialogs/overviews/files/frm_dialog_p.h"
#include "framework/base/datei_ausgabe.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/struktur_tabellen.h"
#include "platform/os/paths.h"
#include "platform/os/xml_pruefung.h"
#include "platform/ui/text_viewer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace dateien
{

namespace T = framework::dialog::DialogStrukturTabellen;

namespace
{
/// The most bytes of the document the report quotes: a document of 100 MB with one fault must
/// not give a report of 100 MB.
constexpr qsizetype kZitatHöchstens = 64 * 1024;

/// The beginning of the document for the report, cut after a whole line, and a line saying how
/// much is left out.
QString dokumentZitat(const QByteArray& inhalt)
{
    if (inhalt.size() <= kZitatHöchstens)
        return framework::base::DateiAusgabe::XmlText(inhalt);
    QByteArray anfang = inhalt.left(kZitatHöchstens);
    const qsizetype zeilenEnde = anfang.lastIndexOf('\n');
    if (zeilenEnde > 0)
        anfang.truncate(zeilenEnde + 1);
    // UTF-16 is cut only between whole characters.
    if (anfang.size() % 2 != 0 && (inhalt.startsWith("\xFF\xFE") || inhalt.startsWith("\xFE\xFF")))
        anfang = inhalt.left(anfang.size() + 1);
    return framework::base::DateiAusgabe::XmlText(anfang) + CRLF + QStringLiteral("[...] ")
        + QString::number(inhalt.size() - anfang.size()) + QStringLiteral(" weitere Bytes des Dokuments von ")
        + QString::number(inhalt.size()) + QStringLiteral(" sind nicht aufgeführt.");
}

/// The report of a check with findings: their number, each finding (at most as many as the
/// check keeps, then a line with how many more), then the beginning of the document.
QString xmlBericht(const std::vector<platform::os::XmlBefund>& befunde, qint64 weitere, const QByteArray& inhalt)
{
    QString bericht
        = QStringLiteral("Anzahl Fehler: ") + QString::number(qint64(befunde.size()) + weitere) + CRLF + CRLF;
    for (size_t i = 0; i < befunde.size(); ++i) {
        const QString n = QString::number(i + 1);
        bericht += QLatin1Char('[') + n + QStringLiteral("] Reason") + CRLF + befunde[i].grund + CRLF + QLatin1Char('[')
            + n + QStringLiteral("] XPath") + CRLF + befunde[i].xpath + CRLF + CRLF + CRLF;
    }
    if (weitere > 0)
        bericht += QStringLiteral("[...] ") + QString::number(weitere)
            + QStringLiteral(" weitere Fehler sind nicht aufgeführt.") + CRLF + CRLF + CRLF;
    return bericht + CRLF + CRLF + dokumentZitat(inhalt);
}
} // namespace

QString frmDialog::SchemaOrdner() const
{
    QString basis = platform::os::nativePath(D::KonfigWert(QStringLiteral("InstallationsVerzeichnis")));
    if (!basis.endsWith(QLatin1Char('/')))
        basis += QLatin1Char('/');
    return basis + QStringLiteral("Server/XSD/§301 Abs 4 SGB V XML/");
}

void frmDialog::XMLValidierung(const QString& datei, const QString& ordner)
{
    try {
        QFile f(datei);
        if (!f.exists())
            throw platform::automation::AutomationError(-90000, QStringLiteral("XMLDatei nicht vorhanden: ") + datei);
        if (!f.open(QIODevice::ReadOnly))
            throw platform::automation::AutomationError(-90000, QStringLiteral("XMLDatei nicht lesbar: ") + datei);
        const QByteArray inhalt = f.readAll();
        if (!m_schemas) {
            auto s = std::make_shared<platform::os::XmlSchemaSammlung>();
            QString fehler;
            if (!s->laden(ordner, fehler))
                throw platform::automation::AutomationError(-90000, fehler);
            m_schemas = s;
        }
        qint64 weitere = 0;
        const auto befunde = m_schemas->prüfen(inhalt, &weitere);
        if (befunde.empty()) {
            Meldung(QStringLiteral("XMLValidierung ohne Fehler."));
            return;
        }
        const QString bericht = xmlBericht(befunde, weitere, inhalt);
        platform::ui::showText(QStringLiteral("XMLValidierung"), bericht);
    } catch (const platform::automation::AutomationError& e) {
        Meldung(QStringLiteral("XMLValidierung Fehler:") + CRLF + e.description());
    }
}

void frmDialog::mnuXMLValidierung_Click()
{
    const QString ordner = SchemaOrdner();
    if (!QFileInfo(ordner).isDir()) {
        Meldung(QStringLiteral("XMLValidierung nur auf den Server möglich!") + CRLF + CRLF
            + QStringLiteral("Verzeichnis nicht vorhanden: ") + ordner);
        return;
    }
    // The work file lives in the user's own data folder, never in a shared temporary one.
    const QString eigen = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    QDir().mkpath(eigen);
    QTemporaryDir arbeit(eigen + QStringLiteral("/XMLValidierung-XXXXXX"));
    if (!arbeit.isValid()) {
        Meldung(QStringLiteral("XMLValidierung Fehler:") + CRLF + QStringLiteral("Arbeitsverzeichnis nicht anlegbar: ")
            + eigen);
        return;
    }
    bool gefunden = false;
    for (qint32 nummer : m_bindungen) {
        Variant einheiten;
        try {
            einheiten = feldLesen(QStringLiteral("Nachricht"),
                QStringLiteral("VersandEinheiten"),
                QStringLiteral("WHERE Nummer = ") + QString::number(nummer));
        } catch (const platform::automation::AutomationError& fehler) {
            framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Versandeinheiten lesen"));
            continue;
        }
        if (!einheiten.isArray())
            continue;
        for (qint32 i = std::max(1, einheiten.asArray().lowerBound()); i <= einheiten.asArray().upperBound(); ++i) {
            const Variant& e = einheiten.asArray().at(i);
            const QString typ = text(element(T::VersandEinheitsTypHolen(element(e, 1)), 1));
            const Variant zeilen = element(e, 7);
            if (!typ.startsWith(QLatin1String("DateiKK"), Qt::CaseInsensitive) || !zeilen.isArray()
                || zeilen.asArray().upperBound() < 1)
                continue;
            gefunden = true;
            const QString pfad = arbeit.filePath(QStringLiteral("XMLValidierung.xml"));
            // The text goes to the validator in the character set its document declares (UTF-16
            // with its byte-order mark), and a work file that cannot be written is reported.
            // The text and its bytes are let go before the check.
            QString fehler;
            bool geschrieben = false;
            {
                QString t;
                for (qint32 z = 1; z <= zeilen.asArray().upperBound(); ++z)
                    t += text(zeilen.asArray().at(z)) + CRLF;
                QByteArray bytes;
                geschrieben = framework::base::DateiAusgabe::XmlBytes(t, bytes, &fehler)
                    && framework::base::DateiAusgabe::DateiErsetzen(pfad, bytes, &fehler);
            }
            if (!geschrieben) {
                Meldung(QStringLiteral("XMLValidierung Fehler:") + CRLF + fehler);
                continue;
            }
            XMLValidierung(pfad, ordner);
            QFile::remove(pfad);
        }
    }
    if (!gefunden)
        Meldung(QStringLiteral("XMLValidierung nicht möglich!") + CRLF + CRLF
            + QStringLiteral("Keinen externen Schnittstellentext gefunden!"));
}

} // namespace dateien
