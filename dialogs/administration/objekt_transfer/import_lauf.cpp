// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/administration/objekt_transfer/import_lauf.h"

#include "dialogs/administration/objekt_transfer/transfer_datei.h"
#include "framework/dialog/sql_literale.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/byte_text.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/os/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>
#include <utility>

namespace objekttransfer
{

using platform::automation::AutomationError;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;

namespace
{

const QString CRLF = QStringLiteral("\r\n");

QString text(const Variant& v)
{
    return v.isNull() || v.isEmpty() || v.isMissing() ? QString() : platform::automation::toText(v);
}

QString linuxPfad(const QString& pfad)
{
    return pfad.contains(QLatin1Char('\\')) || (pfad.size() >= 2 && pfad.at(1) == QLatin1Char(':'))
        ? platform::os::toLinuxPath(pfad)
        : pfad;
}

/// The lines of a transfer file: UTF-8 when the bytes are valid UTF-8, else Windows-1252.
QStringList zeilenLesen(const QString& datei, QString& fehler)
{
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly)) {
        fehler = f.errorString();
        return {};
    }
    const QByteArray bytes = f.readAll();
    auto utf8 = QStringDecoder(QStringDecoder::Utf8);
    QString inhalt = utf8(bytes);
    if (utf8.hasError())
        inhalt = platform::automation::bytesToText(bytes);
    if (inhalt.startsWith(QChar(0xFEFF)))
        inhalt.remove(0, 1);
    inhalt.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return inhalt.split(QLatin1Char('\n'));
}

} // namespace

ImportLauf::ImportLauf(Fabrik fabrik)
    : m_fabrik(std::move(fabrik))
{ }

bool ImportLauf::Importieren(const QString& pfad)
{
    protokoll = QStringLiteral("Einlesen der Datei ") + pfad + CRLF
        + QStringLiteral("  --- Start der Importfunktion ---") + CRLF;
    const QString datei = linuxPfad(pfad);
    if (!QFileInfo(datei).isFile()) {
        fehler << AnzeigeName(pfad) + QStringLiteral(": Datei nicht vorhanden!");
        return false;
    }
    QStringList stapel;
    dateiLesen(datei, stapel);
    protokoll += CRLF + QStringLiteral("  --- Ende der Importfunktion ---") + CRLF
        + QStringLiteral("gelesene Importsätze :") + QString::number(gelesen) + CRLF
        + QStringLiteral("geänderte Sätze :") + QString::number(geändert) + CRLF + QStringLiteral("neu angelegte   :")
        + QString::number(angelegt) + CRLF;
    return true;
}

void ImportLauf::dateiLesen(const QString& pfad, QStringList& stapel)
{
    const QString name = AnzeigeName(pfad);
    QString lesefehler;
    const QStringList zeilen = zeilenLesen(pfad, lesefehler);
    if (!lesefehler.isEmpty()) {
        fehler << name + QStringLiteral(": ") + lesefehler;
        return;
    }
    DateiEintrag eintrag;
    eintrag.pfad = pfad;
    eintrag.start = QDateTime::currentDateTime();
    for (const QString& z : zeilen)
        if (!z.trimmed().isEmpty()) {
            RevisionLesen(z.trimmed(), eintrag.revision);
            break;
        }
    if (!eintrag.revision.isEmpty() && bereitsImportiert && bereitsImportiert(pfad, eintrag.revision)) {
        protokoll += QStringLiteral("  (Datei bereits importiert: ") + name + QStringLiteral(")") + CRLF;
        return;
    }
    const int gelesenAnfang = gelesen;
    const int geändertAnfang = geändert;
    const int angelegtAnfang = angelegt;
    stapel << QFileInfo(pfad).canonicalFilePath();
    // The file that switched the group mode on ends it with the closing pass.
    bool eigeneGruppe = false;
    QStringList optionen;
    QStringList objekt;
    auto objektAbschließen = [&] {
        if (objekt.size() > 1)
            objektImportieren(objekt, optionen);
        objekt.clear();
    };
    for (int versuch = 0;; ++versuch) {
        const int gelesenVorher = gelesen;
        const int geändertVorher = geändert;
        const int angelegtVorher = angelegt;
        const qsizetype fehlerVorher = fehler.size();
        const qsizetype abschlussVorher = m_abschluss.size();
        try {
            for (qsizetype n = 0; n < zeilen.size(); ++n) {
                const QString zeile = zeilen[n].trimmed();
                if (zeile.isEmpty())
                    continue;
                const QString ort = name + QStringLiteral(", Zeile ") + QString::number(n + 1) + QStringLiteral(": ");
                switch (Art(zeile)) {
                case ZeilenArt::Steuerzeile: {
                    QString ziel;
                    if (IstGruppe(zeile)) {
                        if (!m_gruppe)
                            m_gruppe = eigeneGruppe = true;
                    } else if (IstOptionNonf(zeile)) {
                        optionen = {QStringLiteral("NONF")};
                    } else if (EinbindungLesen(zeile, ziel)) {
                        objektAbschließen();
                        eintrag.sammelDatei = true;
                        const QString aufgelöst = ZielAuflösen(ziel, pfad);
                        if (aufgelöst.isEmpty())
                            break;
                        if (const QString grund = ZielUnzulässig(aufgelöst); !grund.isEmpty()) {
                            fehler << ort + grund + QStringLiteral(": ") + ziel;
                            break;
                        }
                        const QString datei = linuxPfad(aufgelöst);
                        QStringList dateien;
                        if (datei.contains(QLatin1Char('*'))) {
                            const QFileInfo info(datei);
                            QStringList namen = QDir(info.path()).entryList({info.fileName()}, QDir::Files);
                            std::sort(namen.begin(), namen.end(), [](const QString& a, const QString& b) {
                                return a.compare(b, Qt::CaseInsensitive) < 0;
                            });
                            for (const QString& d : namen)
                                dateien << info.path() + QLatin1Char('/') + d;
                            if (namen.isEmpty())
                                hinweise << ort + QStringLiteral("Verzeichnis ist leer!   ") + ziel;
                        } else if (!QFileInfo(datei).isFile() || !QFileInfo(datei).isReadable()) {
                            fehler << ort + QStringLiteral("Datei nicht vorhanden: ") + ziel;
                            break;
                        } else {
                            dateien << datei;
                        }
                        for (const QString& d : dateien) {
                            if (stapel.contains(QFileInfo(d).canonicalFilePath())) {
                                fehler << ort + QStringLiteral("Die Datei bindet sich selbst ein: ") + ziel;
                            } else if (stapel.size() >= kGrößteTiefe) {
                                fehler << ort + QStringLiteral("Zu tief verschachtelte Einbindung: ") + ziel;
                            } else {
                                protokoll += QStringLiteral("  (Importieren der Datei ") + aufgelöst
                                    + QStringLiteral(")") + CRLF;
                                dateiLesen(d, stapel);
                            }
                        }
                    }
                    // Revision, group, URL and any other control lines carry nothing for the run.
                    break;
                }
                case ZeilenArt::Objektkopf:
                    objektAbschließen();
                    if (!zeile.endsWith(QLatin1Char(']')) || ObjektTyp(zeile).trimmed().isEmpty()) {
                        fehler << ort + QStringLiteral("Ungültiger Objektkopf: ") + zeile;
                        break;
                    }
                    objekt << zeile;
                    break;
                case ZeilenArt::Unterblock:
                    if (!objekt.isEmpty())
                        objekt << zeile;
                    break;
                case ZeilenArt::Attribut:
                    if (!zeile.contains(QLatin1Char('='))) {
                        fehler << ort + QStringLiteral("Ungültige Zeile: ") + zeile;
                        break;
                    }
                    if (!objekt.isEmpty())
                        objekt << zeile;
                    break;
                }
            }
            objektAbschließen();
            if (eigeneGruppe)
                gruppeAbschließen(optionen);
            break;
        } catch (const AutomationError& e) {
            protokoll += CRLF + QStringLiteral("    ") + name + CRLF + QStringLiteral("    Fehler ")
                + QString::number(e.number()) + QStringLiteral(": ") + e.description() + CRLF;
            // After a repair of the number ranges the file is read again from its start, a
            // bounded number of times: a file that keeps failing is not restarted without end.
            if (versuch < kGrößteWiederholungen && nummernkreisRepariert()) {
                protokoll += CRLF + QStringLiteral("    NummernkreisReparatur wurde ausgeführt!") + CRLF;
                gelesen = gelesenVorher;
                geändert = geändertVorher;
                angelegt = angelegtVorher;
                fehler = fehler.mid(0, fehlerVorher);
                m_abschluss.resize(abschlussVorher);
                optionen.clear();
                objekt.clear();
                ++wiederholungen;
                continue;
            }
            fehler << name + QStringLiteral(": Fehler ") + QString::number(e.number()) + QStringLiteral(": ")
                    + e.description();
            eintrag.fehlgeschlagen = true;
            m_fehlgeschlagen = true;
            // A failed group gets no closing pass: its objects stay as the first pass left them.
            if (eigeneGruppe) {
                m_gruppe = false;
                m_abschluss.clear();
            }
            break;
        }
    }
    stapel.removeLast();
    eintrag.gelesen = gelesen - gelesenAnfang;
    eintrag.geändert = geändert - geändertAnfang;
    eintrag.angelegt = angelegt - angelegtAnfang;
    eintrag.früherFehler = m_fehlgeschlagen;
    if (dateiBeendet)
        dateiBeendet(eintrag);
}

void ImportLauf::gruppeAbschließen(const QStringList& optionen)
{
    const QList<Abschluss> liste = std::exchange(m_abschluss, {});
    m_gruppe = false;
    SafeArray optionenListe(0, qint32(optionen.size()) - 1);
    for (qsizetype i = 0; i < optionen.size(); ++i)
        optionenListe(qint32(i)) = Variant(optionen[i]);
    for (const Abschluss& a : liste) {
        const ObjectRef& o = typ(a.typ).objekt;
        bool ok = false;
        const QString bedingung = QStringLiteral("Nummer = ") + D::SQLZahl(a.nummer.toInt(&ok));
        platform::automation::callMethod(o, QStringLiteral("OpenRecordSet"), {Variant(bedingung)});
        platform::automation::callMethod(o, QStringLiteral("Edit"));
        SafeArray zeilenListe(0, qint32(a.zeilen.size()) - 1);
        for (qsizetype i = 0; i < a.zeilen.size(); ++i)
            zeilenListe(qint32(i)) = Variant(a.zeilen[i]);
        try {
            platform::automation::callMethod(
                o, QStringLiteral("Import"), {Variant(zeilenListe), Variant(optionenListe)});
            platform::automation::callMethod(o, QStringLiteral("Update"));
        } catch (const AutomationError&) {
            try {
                platform::automation::callMethod(o, QStringLiteral("CancelUpdate"));
                platform::automation::callMethod(o, QStringLiteral("CloseRecordSet"));
            } catch (const AutomationError&) { }
            throw;
        }
        platform::automation::callMethod(o, QStringLiteral("CloseRecordSet"));
        protokoll += a.typ + QStringLiteral(" (") + bedingung + QStringLiteral(") abgeschlossen") + CRLF;
    }
}

bool ImportLauf::nummernkreisRepariert()
{
    try {
        return platform::automation::toBoolean(platform::automation::callMethod(
            m_fabrik(QStringLiteral("NummernkreisTyp")), QStringLiteral("NummernkreisReparieren")));
    } catch (const AutomationError&) {
        // A server without the repair repairs nothing.
        return false;
    }
}

ImportLauf::Typ& ImportLauf::typ(const QString& name)
{
    auto it = m_typen.find(name);
    if (it != m_typen.end())
        return *it;
    Typ t;
    t.objekt = m_fabrik(name);
    const Variant felder = platform::automation::getProperty(t.objekt, QStringLiteral("ObjektIdentifikationsFelder"));
    if (felder.isArray())
        for (qint32 i = std::max(felder.asArray().lowerBound(), 1); i <= felder.asArray().upperBound(); ++i)
            if (const QString f = text(felder.asArray().at(i)); !f.isEmpty())
                t.identFelder << f;
    const Variant kriterien = platform::automation::getProperty(t.objekt, QStringLiteral("ObjektKriterien"));
    if (kriterien.isArray() && kriterien.asArray().upperBound() >= 1) {
        const Variant namen = kriterien.asArray().at(kriterien.asArray().lowerBound());
        const Variant typen = kriterien.asArray().at(kriterien.asArray().lowerBound() + 1);
        if (namen.isArray() && typen.isArray())
            for (qint32 i = namen.asArray().lowerBound(); i <= namen.asArray().upperBound(); ++i)
                if (i >= typen.asArray().lowerBound() && i <= typen.asArray().upperBound())
                    t.feldTypen.insert(text(namen.asArray().at(i)).toUpper(), text(typen.asArray().at(i)));
    }
    return *m_typen.insert(name, t);
}

QString ImportLauf::identBedingung(const Typ& t, const QString& feld, const QString& wert) const
{
    const QString art = t.feldTypen.value(feld.toUpper());
    if (art == QLatin1String("Long") || art == QLatin1String("Byte")) {
        bool ok = false;
        const qint32 zahl = wert.trimmed().toInt(&ok);
        return feld + QLatin1Char('=') + D::SQLZahl(ok ? zahl : 0);
    }
    if (art == QLatin1String("Boolean"))
        return feld + QLatin1Char('=')
            + (QStringLiteral("WAHR TRUE -1 1").split(QLatin1Char(' ')).contains(wert.trimmed().toUpper())
                    ? QStringLiteral("True")
                    : QStringLiteral("False"));
    return feld + QLatin1Char('=') + D::SQLText(wert);
}

void ImportLauf::objektImportieren(const QStringList& zeilen, const QStringList& optionen)
{
    const QString typName = ObjektTyp(zeilen.front());
    Typ& t = typ(typName);
    ++gelesen;
    const QStringList werte = IdentWerte(zeilen, t.identFelder);
    QStringList bedingung;
    for (qsizetype i = 0; i < t.identFelder.size(); ++i)
        bedingung << identBedingung(t, t.identFelder[i], werte[i]);
    const ObjectRef& o = t.objekt;
    platform::automation::callMethod(o,
        QStringLiteral("OpenRecordSet"),
        {Variant(bedingung.isEmpty() ? QStringLiteral("Nummer = 0") : bedingung.join(QStringLiteral(" AND ")))});
    const bool neu = platform::automation::toBoolean(platform::automation::getProperty(o, QStringLiteral("EOF")));
    platform::automation::callMethod(o, neu ? QStringLiteral("AddNew") : QStringLiteral("Edit"));
    SafeArray zeilenListe(0, qint32(zeilen.size()) - 1);
    for (qsizetype i = 0; i < zeilen.size(); ++i)
        zeilenListe(qint32(i)) = Variant(zeilen[i]);
    SafeArray optionenListe(0, qint32(optionen.size()) - 1);
    for (qsizetype i = 0; i < optionen.size(); ++i)
        optionenListe(qint32(i)) = Variant(optionen[i]);
    if (m_gruppe) {
        // The first pass of a group carries the lines up to the first sub-block meant for every
        // object; the closing pass brings the rest once all objects of the group exist.
        const qsizetype ende = std::find_if(zeilen.begin() + 1, zeilen.end(), [](const QString& z) {
            return z.startsWith(QLatin1Char('<')) && !z.contains(QStringLiteral(".ADDIFNEW"), Qt::CaseInsensitive);
        }) - zeilen.begin();
        zeilenListe = SafeArray(0, qint32(ende) - 1);
        for (qsizetype i = 0; i < ende; ++i)
            zeilenListe(qint32(i)) = Variant(zeilen[i]);
    }
    try {
        platform::automation::callMethod(o, QStringLiteral("Import"), {Variant(zeilenListe), Variant(optionenListe)});
        platform::automation::callMethod(o, QStringLiteral("Update"));
    } catch (const AutomationError&) {
        try {
            platform::automation::callMethod(o, QStringLiteral("CancelUpdate"));
            platform::automation::callMethod(o, QStringLiteral("CloseRecordSet"));
        } catch (const AutomationError&) { }
        throw;
    }
    ++(neu ? angelegt : geändert);
    if (m_gruppe) {
        QStringList alle = zeilen;
        if (neu)
            for (QString& z : alle)
                if (const qsizetype i = z.toUpper().indexOf(QStringLiteral(".ADDIFNEW=")); i >= 0)
                    z.replace(i, 10, QStringLiteral("="));
        m_abschluss.append({typName, text(platform::automation::getProperty(o, QStringLiteral("Nummer"))), alle});
    }
    QStringList paare;
    for (qsizetype i = 0; i < t.identFelder.size(); ++i)
        paare << t.identFelder[i] + QStringLiteral(" = ") + werte[i];
    protokoll += QString::number(gelesen) + QStringLiteral(". ") + typName
        + (neu ? QStringLiteral(" : neu angelegt, ") : QStringLiteral(" : geändert    , "))
        + paare.join(QStringLiteral(", ")) + QStringLiteral(" (Nummer = ")
        + text(platform::automation::getProperty(o, QStringLiteral("Nummer"))) + QStringLiteral(")") + CRLF;
    platform::automation::callMethod(o, QStringLiteral("CloseRecordSet"));
}

} // namespace objekttransfer
