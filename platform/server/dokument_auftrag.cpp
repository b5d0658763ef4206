// SPDX-License-Identifier: GPL-3.0-or-later
// Document output jobs. What a job produces is the server's business; the stand-in finishes every
// job at once: the files handed in ("DateiausgabeSet"), the files of a pattern below its own
// program folder ("DateiausgabeGet"), one PDF of the lines handed in ("Text"), the slips and
// summary statements of insurer files ("BegleitdokumenteDrucken"), or one small PDF document per
// number for the other types.
#include "platform/automation/automation_error.h"
#include "platform/automation/byte_text.h"
#include "platform/automation/coerce.h"
#include "platform/server/begleitdokumente.h"
#include "platform/server/server.h"
#include "platform/server/session.h"
#include "platform/server/session_intern.h"
#include "platform/server/text_pdf.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <atomic>

namespace platform::server
{

using namespace platform::automation;
using intern::text;

namespace
{

/// A file larger than this is not handed out (one client's request must not load the server).
constexpr qint64 kGrößteDatei = 32 * 1024 * 1024;

/// Job ids are unique over all sessions, so an id of another session finds nothing.
std::atomic<qint32> g_letzterDokumentAuftrag {0};

/// What a job produces before it is stored.
struct Ergebnis
{
    QString fehler; ///< the job's error text; empty when it succeeded
    std::vector<std::pair<QString, QString>> dokumente; ///< file name, content (bytes as text)
};

Variant element(const Variant& liste, qint32 i)
{
    if (!liste.isArray() || liste.asArray().dimensions() != 1)
        return {};
    const SafeArray& a = liste.asArray();
    return i >= a.lowerBound() && i <= a.upperBound() ? a.at(i) : Variant();
}

qint32 obereGrenze(const Variant& liste)
{
    return liste.isArray() && liste.asArray().dimensions() == 1 ? liste.asArray().upperBound() : 0;
}

QString pdfDokument(const QByteArray& inhalt);

/// A one-page PDF document with one line of text.
QString einfachesPdf(const QString& zeile)
{
    return pdfDokument("BT /F1 14 Tf 72 770 Td (" + pdfZeichen(zeile) + ") Tj ET\n");
}

QString pdfDokument(const QByteArray& inhalt)
{
    const QList<QByteArray> objekte = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Resources << /Font << /F1 4 0 R >> >> "
        "/Contents 5 0 R >>",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>",
        "<< /Length " + QByteArray::number(inhalt.size()) + " >>\nstream\n" + inhalt + "endstream",
    };
    return pdfAusObjekten(objekte);
}

/// The files of a pattern ("folder/*.log"). Only folders below the stand-in's program folder
/// are read: the pattern comes from a client and must not open the server's other files.
void dateienLesen(Ergebnis& auftrag, const QString& pfadMitMuster)
{
    const QFileInfo info(QString(pfadMitMuster).replace(QLatin1Char('\\'), QLatin1Char('/')));
    const QString ordner = QFileInfo(info.path()).canonicalFilePath();
    const QString freigabe = QFileInfo(QCoreApplication::applicationDirPath()).canonicalFilePath();
    const QString muster = info.fileName();
    if (ordner.isEmpty() || freigabe.isEmpty()
        || (ordner != freigabe && !ordner.startsWith(freigabe + QLatin1Char('/')))
        || muster.contains(QLatin1Char('/'))) {
        auftrag.fehler = QStringLiteral("Das Verzeichnis ist für die Dateiausgabe nicht freigegeben: ") + info.path();
        return;
    }
    const QFileInfoList dateien = QDir(ordner).entryInfoList({muster}, QDir::Files, QDir::Name);
    for (const QFileInfo& datei : dateien) {
        if (datei.isSymLink() || datei.size() > kGrößteDatei)
            continue;
        QFile f(datei.filePath());
        if (!f.open(QIODevice::ReadOnly))
            continue;
        auftrag.dokumente.emplace_back(datei.fileName(), bytesToText(f.readAll()));
    }
}

/// The documents handed in: element 0 the header, elements 1 … n (anything, name, content).
void dateienÜbernehmen(Ergebnis& auftrag, const Variant& liste)
{
    for (qint32 i = 1; i <= obereGrenze(liste); ++i) {
        const Variant eintrag = element(liste, i);
        const QString name = QFileInfo(text(element(eintrag, 1))).fileName();
        if (!name.isEmpty())
            auftrag.dokumente.emplace_back(name, text(element(eintrag, 2)));
    }
}

} // namespace

// A job belongs to the session that started it (the document output program reaches the same
// session through the workstation): only that session sees it, and it goes with the session.
Variant Session::DokumentAusgabeStarten(const Variant& typ, const Variant& nummern)
{
    SitzungsDaten& s = angemeldet();
    const QString art = text(typ);
    if (art == QLatin1String("Aktualisieren"))
        return Variant(0);
    Ergebnis ergebnis;
    if (art == QLatin1String("DateiausgabeSet")) {
        dateienÜbernehmen(ergebnis, nummern);
    } else if (art == QLatin1String("DateiausgabeGet")) {
        for (qint32 i = 1; i <= obereGrenze(nummern); ++i)
            dateienLesen(ergebnis, text(element(nummern, i)));
    } else if (art == QLatin1String("BegleitdokumenteDrucken")) {
        // The paper of insurer files: a slip and a summary statement per file, not one
        // document per parameter.
        ergebnis.dokumente = begleitdokumente(Server::instanz().db(), s, nummern, ergebnis.fehler);
    } else if (art == QLatin1String("Text")) {
        // A text handed over line by line (a certificate, a letter) becomes one document, on as
        // many pages as it takes (one page held some 60 lines and cut the rest off).
        QStringList zeilen;
        for (qint32 i = 1; i <= obereGrenze(nummern); ++i)
            zeilen << text(element(nummern, i));
        ergebnis.dokumente.emplace_back(QStringLiteral("Text.pdf"), textPdf(zeilen));
    } else {
        std::vector<QString> liste;
        if (nummern.isArray()) {
            for (qint32 i = 1; i <= obereGrenze(nummern); ++i)
                liste.push_back(text(element(nummern, i)));
        } else if (!intern::fehlt(nummern)) {
            liste.push_back(text(nummern));
        }
        for (const QString& n : liste)
            // An empty parameter names no document (a send protocol's unused elements gave
            // empty documents of one name).
            if (!n.trimmed().isEmpty())
                ergebnis.dokumente.emplace_back(art + QLatin1Char('_') + n + QStringLiteral(".pdf"),
                    einfachesPdf(QStringLiteral("Dokument ") + art + QStringLiteral(" Nr. ") + n));
    }
    SafeArray antwort = intern::liste(qint32(ergebnis.dokumente.size()));
    antwort(0) = Variant(ergebnis.fehler);
    for (size_t i = 0; i < ergebnis.dokumente.size(); ++i)
        antwort(qint32(i + 1)) = Variant(SafeArray::of({Variant::null(),
            Variant(ergebnis.dokumente[i].first),
            Variant(QString()),
            Variant(ergebnis.dokumente[i].second)}));
    // A session keeps at most this many jobs; the oldest goes first.
    constexpr size_t HöchsteAufträge = 1000;
    if (s.dokumentAufträge.size() >= HöchsteAufträge)
        s.dokumentAufträge.erase(s.dokumentAufträge.begin());
    const qint32 id = ++g_letzterDokumentAuftrag;
    // Every job of the stand-in has ended when it is started: its status is the empty text.
    s.dokumentAufträge[id] = {art, nummern, QString(), false, Variant(antwort)};
    s.letzterDokumentAuftrag = id;
    return Variant(int(id));
}

Variant Session::DokumentAusgabeStatus(const Variant& id)
{
    // The empty text: the job has ended (or is none of this session's).
    auto& aufträge = angemeldet().dokumentAufträge;
    const auto it = aufträge.find(toLong(id));
    return it == aufträge.end() ? QString() : it->second.status;
}

Variant Session::DokumentAusgabeAuslesen(const Variant& id)
{
    // The documents stay with the job until the session ends, so that the document output
    // can fetch them again after a refresh.
    auto& aufträge = angemeldet().dokumentAufträge;
    const auto it = aufträge.find(toLong(id));
    if (it == aufträge.end()) {
        SafeArray leer = intern::liste(0);
        leer(0) = Variant(QStringLiteral("Auftrag ") + text(id) + QStringLiteral(" ist nicht vorhanden."));
        return leer;
    }
    return it->second.dokumente;
}

Variant Session::DokumentAusgabeAbbrechen(const Variant& id)
{
    auto& aufträge = angemeldet().dokumentAufträge;
    const auto it = aufträge.find(toLong(id));
    if (it == aufträge.end())
        return false;
    it->second.abgebrochen = true;
    return true;
}

Variant Session::DokumentAusgabeInfo(const Variant& id)
{
    auto& aufträge = angemeldet().dokumentAufträge;
    const auto it = aufträge.find(toLong(id));
    if (it == aufträge.end())
        return QString();
    const DokumentAuftrag& a = it->second;
    const qint32 anzahl = a.dokumente.isArray() ? a.dokumente.asArray().upperBound() : 0;
    const QString fehler = a.dokumente.isArray() ? text(a.dokumente.asArray().at(0)) : QString();
    return QStringLiteral("Auftrag ") + QString::number(it->first) + QStringLiteral(" (") + a.typ
        + QStringLiteral("): ") + QString::number(anzahl) + QStringLiteral(" Dokument(e)")
        + (fehler.isEmpty() ? QString() : QStringLiteral(", Fehler: ") + fehler)
        + (a.abgebrochen ? QStringLiteral(", abgebrochen") : QString());
}

Variant Session::DokumentAusgabeAktiveAuftragsID()
{
    return Variant(int(angemeldet().letzterDokumentAuftrag));
}

} // namespace platform::server
