// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/base/datei_ausgabe.h"

#include "framework/base/csv_text.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/byte_text.h"
#include "platform/os/file_write.h"
#include "platform/os/system_fehler.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <unistd.h>

namespace framework::base::DateiAusgabe
{

namespace
{
// The common frame of the messages for replacing and appending.
QString schreibFehler(const QString& pfad, const QString& ursache)
{
    return QStringLiteral("Die Datei ") + pfad + QStringLiteral(" kann nicht geschrieben werden: ") + ursache;
}

/// Why the file could not be replaced: a link at the name (which an export never follows, so
/// that its data cannot land outside the chosen folder), a missing name, else the system's cause.
QString ersetzenFehler(const QString& pfad, int nummer, const QString& text)
{
    if (pfad.isEmpty())
        return QStringLiteral("Die Datei kann nicht geschrieben werden: Es ist kein Dateiname angegeben.");
    const QFileInfo info(pfad);
    // Looked up only after the write has failed, and before the number is considered, so that a
    // link is named as the reason whatever cause the writer gave.
    if (info.isSymLink())
        return schreibFehler(pfad,
            QStringLiteral("Sie ist eine Verknüpfung auf ") + info.symLinkTarget()
                + QStringLiteral("; ein Export folgt keiner Verknüpfung."));
    // The number 0 means that there is no system error to translate; the writer's own text is then
    // the cause.
    return schreibFehler(pfad, nummer != 0 ? platform::os::systemFehlerText(nummer) : text);
}

/// The character set named in the XML declaration at the start of the text; empty for none.
QString deklarierteKodierung(QStringView text)
{
    // The part before "encoding" cannot pass a ">", so an attribute of a later element is not
    // taken for the declaration. The name may stand in single or double quotes.
    static const QRegularExpression deklaration(
        QStringLiteral(R"(^\x{FEFF}?\s*<\?xml[^>]*?\bencoding\s*=\s*["']([A-Za-z0-9._:-]+)["'])"));
    // Only the first 400 characters are searched; a declaration that is not complete within them
    // counts as none.
    const QRegularExpressionMatch m = deklaration.match(text.left(400));
    return m.hasMatch() ? m.captured(1) : QString();
}

bool istUtf8(const QString& name)
{
    const QString klein = name.toLower();
    // The empty name is what deklarierteKodierung answers without a declaration, and XML then
    // means UTF-8. Both XmlBytes and XmlText rely on this.
    return name.isEmpty() || klein == QLatin1String("utf-8") || klein == QLatin1String("utf8");
}

bool istUtf16(const QString& name)
{
    const QString klein = name.toLower();
    // Only the name without a byte order matches; "utf-16le" and "utf-16be" go on to the general
    // converter.
    return klein == QLatin1String("utf-16") || klein == QLatin1String("utf16");
}

/// The character set of a UTF-16 document, by its byte-order mark or, without one, by its first
/// character "<"; none for other documents.
std::optional<QStringConverter::Encoding> utf16Kodierung(const QByteArray& bytes)
{
    // The length is given because the zero byte would otherwise end the literal. "<" is 3C 00 in
    // little-endian and 00 3C in big-endian order.
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith(QByteArray("<\0", 2)))
        return QStringConverter::Utf16LE;
    if (bytes.startsWith("\xFE\xFF") || bytes.startsWith(QByteArray("\0<", 2)))
        return QStringConverter::Utf16BE;
    return std::nullopt;
}

bool istWindows1252(const QString& name)
{
    const QString klein = name.toLower();
    return klein == QLatin1String("windows-1252") || klein == QLatin1String("cp1252");
}
} // namespace

QString ExportPfad(const QString& ordner, const QString& getippt, const QString& endung)
{
    QString name = CsvText::Dateiname(getippt);
    if (name.isEmpty())
        return {};
    // Case does not matter: with ".csv", "Liste.CSV" stays as it is, while "Liste.1" becomes
    // "Liste.1.csv".
    if (!endung.isEmpty() && !name.endsWith(endung, Qt::CaseInsensitive))
        name += endung;
    // QDir::filePath answers an absolute name unchanged and ignores the folder, so the name has to
    // go through CsvText::Dateiname first.
    return QDir(ordner).filePath(name);
}

QString NameUnzulässigText(const QString& getippt)
{
    QString gezeigt = getippt;
    // A line break or tab in the typed text would otherwise tear the message apart.
    for (QChar& c : gezeigt)
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char('?');
    return QStringLiteral("Der Dateiname '") + gezeigt + QStringLiteral("' ist nicht zulässig.");
}

bool DateiErsetzen(const QString& pfad, const QByteArray& inhalt, QString* fehler, int modus)
{
    QString text;
    int nummer = 0;
    if (platform::os::writeFileAtomically(pfad, inhalt, &text, &nummer, modus, platform::os::Verknüpfung::ablehnen))
        return true;
    // `fehler` is optional and is written only on failure; after success it keeps its earlier
    // content.
    if (fehler)
        *fehler = ersetzenFehler(pfad, nummer, text);
    return false;
}

bool TabelleErsetzen(const QString& pfad, const QString& text, QString* fehler)
{
    return DateiErsetzen(pfad, Utf8MitBom(text), fehler);
}

QString OrdnerFehler(const QString& ordner)
{
    const QFileInfo info(QDir::cleanPath(ordner));
    QString grund;
    // The checks run from the general to the particular, so a missing folder is not reported as a
    // missing permission.
    if (!info.exists())
        grund = QStringLiteral(" ist nicht vorhanden.");
    else if (!info.isDir())
        grund = QStringLiteral(" ist kein Verzeichnis.");
    else if (::access(QFile::encodeName(info.absoluteFilePath()).constData(), W_OK | X_OK) != 0)
        grund = QStringLiteral(" kann nicht beschrieben werden: ") + platform::os::systemFehlerText(errno);
    return grund.isEmpty() ? QString() : QStringLiteral("Das Verzeichnis ") + ordner + grund;
}

QString AbgeholteDateiZurückgeben(const QString& fehler, const QString& datei, const std::function<void()>& zurückgeben)
{
    // Avoids a doubled full stop: "Platte voll" gets ". " before the next sentence, "Platte voll!"
    // only a blank.
    const bool satzEnde = fehler.endsWith(QLatin1Char('.')) || fehler.endsWith(QLatin1Char('!'));
    const QString text
        = fehler + (satzEnde ? QStringLiteral(" ") : QStringLiteral(". ")) + QStringLiteral("Die Datei ") + datei;
    try {
        // Only an AutomationError becomes part of the text; any other exception from the callback
        // passes through to the caller.
        zurückgeben();
        return text + QStringLiteral(" bleibt auf dem Server zum Abholen bereit.");
    } catch (const platform::automation::AutomationError& e) {
        return text + QStringLiteral(" gilt auf dem Server als abgeholt und konnte nicht zurückgegeben werden: ")
            + e.description();
    }
}

QString AbgeholteDateiBestätigen(const QString& datei, const std::function<void()>& bestätigen)
{
    try {
        bestätigen();
        return {};
    } catch (const platform::automation::AutomationError& e) {
        // Trimmed first, so that a line break behind the final full stop does not hide it from the
        // test for the end of the sentence.
        const QString grund = e.description().trimmed();
        const bool satzEnde = grund.endsWith(QLatin1Char('.')) || grund.endsWith(QLatin1Char('!'));
        return QStringLiteral("Die Datei ") + datei
            + QStringLiteral(" ist geschrieben, ihre Abholung konnte auf dem Server aber nicht bestätigt werden: ")
            + grund + (satzEnde ? QStringLiteral(" ") : QStringLiteral(". "))
            + QStringLiteral("Der Server stellt sie wieder zum Abholen bereit, wenn die Sitzung endet.");
    }
}

bool DateiAnhängen(const QString& pfad, const QByteArray& inhalt, QString* fehler)
{
    int nummer = 0;
    if (platform::os::appendToFile(pfad, inhalt, &nummer))
        return true;
    if (fehler)
        *fehler = schreibFehler(pfad, platform::os::systemFehlerText(nummer));
    return false;
}

QByteArray Utf8MitBom(const QString& text)
{
    // The text must come without a mark of its own, since U+FEFF at its start would be encoded as
    // a second one. OhneBom removes it.
    return QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
}

QString OhneBom(const QString& text)
{
    // Decoded properly, the mark is one character; decoded byte by byte it is three, hence the
    // different lengths cut off.
    if (text.startsWith(QChar(0xFEFF)))
        return text.mid(1);
    if (text.startsWith(QStringLiteral("\u00EF\u00BB\u00BF")))
        return text.mid(3);
    return text;
}

bool XmlBytes(const QString& text, QByteArray& bytes, QString* fehler)
{
    // A view into `text`, which spares a copy of a large document.
    const QStringView inhalt = text.startsWith(QChar(0xFEFF)) ? QStringView(text).mid(1) : QStringView(text);
    const QString name = deklarierteKodierung(inhalt);
    if (istUtf8(name)) {
        bytes = inhalt.toUtf8();
        return true;
    }
    if (istUtf16(name)) {
        // A document in UTF-16 begins with its byte-order mark, which tells its readers the
        // order of the bytes.
        QStringEncoder kodierer(QStringConverter::Utf16LE);
        // The encoder writes no mark by default, so FF FE is put in front by hand and appears
        // once.
        bytes = QByteArrayLiteral("\xFF\xFE") + QByteArray(kodierer.encode(inhalt));
        return true;
    }
    if (istWindows1252(name)) {
        bool ok = true;
        // `bytes` is set even when a character did not fit, so callers must go by the result and
        // not by whether bytes are there.
        bytes = platform::automation::textToBytes(inhalt.toString(), &ok);
        if (!ok && fehler)
            *fehler = QStringLiteral("Das XML-Dokument enthält Zeichen, die der Zeichensatz ") + name
                + QStringLiteral(" nicht darstellen kann.");
        return ok;
    }
    // The expression admits only ASCII letters, digits and a few signs in the name, so toLatin1
    // loses nothing. Without state, each piece is converted independently of the one before.
    QStringEncoder kodierer(name.toLatin1().constData(), QStringConverter::Flag::Stateless);
    QStringDecoder zurück(name.toLatin1().constData(), QStringConverter::Flag::Stateless);
    if (!kodierer.isValid() || !zurück.isValid()) {
        if (fehler)
            *fehler
                = QStringLiteral("Der Zeichensatz ") + name + QStringLiteral(" des XML-Dokuments ist nicht bekannt.");
        return false;
    }
    // Piece by piece, each read back: a character the set cannot hold would be replaced
    // silently and give false findings.
    bytes.clear();
    bytes.reserve(inhalt.size());
    constexpr qsizetype stück = 1 << 16;
    for (qsizetype ab = 0, länge = 0; ab < inhalt.size(); ab += länge) {
        länge = std::min(stück, inhalt.size() - ab);
        // A piece must not end between the halves of a surrogate pair, as a lone half would fail
        // the comparison below. If the unit at 65535 is a high surrogate, the piece takes 65537
        // units.
        if (ab + länge < inhalt.size() && inhalt.at(ab + länge - 1).isHighSurrogate())
            ++länge;
        const QStringView teil = inhalt.mid(ab, länge);
        const QByteArray b = kodierer.encode(teil);
        // Some converters report no error for a replaced character, so the piece is also decoded
        // again and compared with the original.
        if (kodierer.hasError() || QStringView(QString(zurück.decode(b))) != teil) {
            // Pieces already converted are dropped, so that a failure does not leave half a
            // document behind.
            bytes.clear();
            if (fehler)
                *fehler = QStringLiteral("Das XML-Dokument enthält Zeichen, die der Zeichensatz ") + name
                    + QStringLiteral(" nicht darstellen kann.");
            return false;
        }
        bytes += b;
    }
    return true;
}

QString XmlText(const QByteArray& bytes)
{
    // Has to come before the search for a declaration: read as Latin-1, UTF-16 has a zero
    // character beside each ASCII letter, and the expression would not match.
    if (const auto utf16 = utf16Kodierung(bytes)) {
        QStringDecoder leser(*utf16);
        const QString t = leser.decode(bytes);
        return t.startsWith(QChar(0xFEFF)) ? t.mid(1) : t;
    }
    // The declaration is ASCII in every set the documents use.
    const QString name = deklarierteKodierung(QString::fromLatin1(bytes.left(400)));
    if (istWindows1252(name))
        return platform::automation::bytesToText(bytes);
    if (!istUtf8(name)) {
        QStringDecoder leser(name.toLatin1().constData());
        // A name without a converter falls through to UTF-8 below, so reading still gives a text
        // where XmlBytes would refuse.
        if (leser.isValid())
            return leser.decode(bytes);
    }
    QString t = QString::fromUtf8(bytes);
    return t.startsWith(QChar(0xFEFF)) ? t.mid(1) : t;
}

} // namespace framework::base::DateiAusgabe
