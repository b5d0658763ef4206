// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/overviews/shared/listen_dateien.h"

#include <QHash>

#include <algorithm>
#include <cstring>

namespace uebersichten
{

namespace
{

struct Negativliste
{
    const char* verfahren;
    const char* verzeichnis;
    const char* namensteil; ///< nullptr: none offered with all clients
};

const Negativliste negativlisten[] = {
    {"§301 Abs 1 SGB V", "NEGATIVLISTE3011", "egativliste3011"},
    {"PKV 301", "NEGATIVLISTE3011", nullptr},
    {"§301 Abs 4 SGB V", "NEGATIVLISTE3014", "egativliste3014"},
    {"§301 Abs 4 SGB V XML", "NEGATIVLISTE3014XML", "egativliste3014XML"},
    {"§302 SGB V", "NEGATIVLISTE302", "egativliste302"},
    {"§295 SGB V", "NEGATIVLISTE295", "egativliste295"},
    {"§105 SGB XI", "NEGATIVLISTE105", "egativliste105"},
    {"§300 SGB V", "NEGATIVLISTE300", "egativliste300"},
    {"DALE-UV", "NEGATIVLISTEDALE", "egativlisteDALE"},
    {"ASV_TA2a", "NEGATIVLISTEASV", "egativlisteASV"},
    {"§115f SGB V", "NEGATIVLISTE115F", "egativliste115f"},
};

const Negativliste* negativliste(const QString& verfahren)
{
    for (const Negativliste& n : negativlisten)
        if (verfahren == QString::fromUtf8(n.verfahren))
            return &n;
    return nullptr;
}

/// Where the next CR LF from `ab` begins, -1 when none follows: searched by its LF, which
/// the search of a single character finds fastest.
qsizetype zeilenEnde(const QString& text, qsizetype ab)
{
    for (qsizetype lf = text.indexOf(QLatin1Char('\n'), ab + 1); lf > 0; lf = text.indexOf(QLatin1Char('\n'), lf + 1))
        if (text.at(lf - 1) == QLatin1Char('\r'))
            return lf - 1;
    return -1;
}

} // namespace

namespace
{

/// The text without the blanks around it. Most fields have none, which their first and last
/// characters show (printable ASCII is no blank); only the others are trimmed.
QStringView ohneRand(QStringView text)
{
    if (text.isEmpty())
        return text;
    const auto druckbar = [](char16_t c) { return c > u' ' && c < 0x7F; };
    if (druckbar(text.front().unicode()) && druckbar(text.back().unicode()))
        return text;
    return text.trimmed();
}

/// Adds a field to a line's fields. A field equal to the same field of the line before shares
/// that line's text: lists repeat the client, type, status, date and insurer from line to line.
void feldAnfügen(QStringList& felder, QStringView wert, const QStringList* vorige)
{
    const qsizetype k = felder.size();
    if (vorige && k < vorige->size()) {
        const QString& davor = vorige->at(k);
        if (davor.size() == wert.size()
            && std::memcmp(davor.constData(), wert.data(), size_t(wert.size()) * sizeof(QChar)) == 0) {
            felder << davor;
            return;
        }
    }
    felder << wert.toString();
}

QStringList zerlegen(QStringView zeile, const QStringList* vorige);

} // namespace

QStringList ZeileZerlegen(const QString& zeile)
{
    return zerlegen(QStringView(zeile), nullptr);
}

QStringList ZeileZerlegen(QStringView zeile)
{
    return zerlegen(zeile, nullptr);
}

namespace
{

QStringList zerlegen(QStringView zeile, const QStringList* vorige)
{
    QStringList felder;
    if (!zeile.contains(QLatin1Char('"'))) {
        // Without quotes a line is its comma-separated parts.
        for (const QStringView teil : zeile.tokenize(QLatin1Char(',')))
            feldAnfügen(felder, ohneRand(teil), vorige);
        if (!felder.isEmpty() && felder.last().isEmpty())
            felder.removeLast();
        return felder;
    }
    // A field without quotes is its trimmed part, made into its text at once; a field with
    // quotes is gathered in runs, not character by character, into one buffer that keeps its
    // room from field to field. Each field is one new text.
    QString feld;
    felder.reserve(vorige ? std::max<qsizetype>(vorige->size(), 1) : 16);
    const qsizetype n = zeile.size();
    qsizetype i = 0;
    for (;;) {
        qsizetype j = i;
        while (j < n && zeile.at(j) != QLatin1Char(',') && zeile.at(j) != QLatin1Char('"'))
            ++j;
        if (j == n) {
            // The last field; an empty one after the last separator is none.
            const QStringView rest = ohneRand(zeile.mid(i));
            if (!rest.isEmpty())
                feldAnfügen(felder, rest, vorige);
            break;
        }
        if (zeile.at(j) == QLatin1Char(',')) {
            feldAnfügen(felder, ohneRand(zeile.mid(i, j - i)), vorige);
            i = j + 1;
            continue;
        }
        // A field that is one quoted text with only blanks around it and no doubled quote in it
        // is that text, trimmed, made at once.
        if (ohneRand(zeile.mid(i, j - i)).isEmpty()) {
            const qsizetype schluss = zeile.indexOf(QLatin1Char('"'), j + 1);
            if (schluss > 0 && (schluss + 1 == n || zeile.at(schluss + 1) != QLatin1Char('"'))) {
                qsizetype k = schluss + 1;
                while (k < n && zeile.at(k) != QLatin1Char(',') && zeile.at(k).isSpace())
                    ++k;
                if (k == n || zeile.at(k) == QLatin1Char(',')) {
                    const QStringView inhalt = ohneRand(zeile.mid(j + 1, schluss - j - 1));
                    if (k == n) {
                        if (!inhalt.isEmpty())
                            feldAnfügen(felder, inhalt, vorige);
                        break;
                    }
                    feldAnfügen(felder, inhalt, vorige);
                    i = k + 1;
                    continue;
                }
            }
        }
        // Quotes: up to the next separator outside them.
        if (feld.capacity() == 0)
            feld.reserve(n);
        feld.resize(0);
        feld += zeile.mid(i, j - i);
        i = j;
        bool inAnführung = false;
        bool geradeGeschlossen = false;
        bool getrennt = false;
        while (i < n) {
            const QChar c = zeile.at(i);
            if (c == QLatin1Char('"')) {
                ++i;
                if (inAnführung) {
                    inAnführung = false;
                    geradeGeschlossen = true;
                    continue;
                }
                if (geradeGeschlossen)
                    feld += QLatin1Char('"');
                inAnführung = true;
                geradeGeschlossen = false;
                continue;
            }
            geradeGeschlossen = false;
            if (c == QLatin1Char(',') && !inAnführung) {
                ++i;
                getrennt = true;
                break;
            }
            qsizetype k = i + 1;
            while (k < n && zeile.at(k) != QLatin1Char('"') && (inAnführung || zeile.at(k) != QLatin1Char(',')))
                ++k;
            feld += zeile.mid(i, k - i);
            i = k;
        }
        if (getrennt) {
            feldAnfügen(felder, ohneRand(feld), vorige);
            continue;
        }
        const QStringView rest = ohneRand(feld);
        if (!rest.isEmpty())
            feldAnfügen(felder, rest, vorige);
        break;
    }
    return felder;
}

} // namespace

QList<QStringList> ListeZerlegen(const QString& text, const QString& mandantIK)
{
    QList<QStringList> zeilen;
    // Looked at in place: a trimmed copy would copy the whole list.
    if (QStringView(text).trimmed().isEmpty())
        return zeilen;
    const QString ik = mandantIK.left(9);
    qsizetype anfang = 0;
    bool erste = true;
    for (;;) {
        const qsizetype ende = zeilenEnde(text, anfang);
        if (ende < 0)
            break;
        const QStringView zeile = ohneRand(QStringView(text).mid(anfang, ende - anfang));
        anfang = ende + 2;
        if (erste || ik.isEmpty() || zeile.left(9) == ik)
            zeilen << zerlegen(zeile, zeilen.isEmpty() ? nullptr : &zeilen.constLast());
        erste = false;
    }
    return zeilen;
}

QString NegativlistenVerzeichnis(const QString& verfahren)
{
    const Negativliste* n = negativliste(verfahren);
    return QString::fromUtf8(n ? n->verzeichnis : "NEGATIVLISTE3011");
}

std::optional<QString> NegativlistenNamensteil(const QString& verfahren)
{
    const Negativliste* n = negativliste(verfahren);
    if (!n || !n->namensteil)
        return std::nullopt;
    return QString::fromUtf8(n->namensteil);
}

bool HatWeitereListen(const QString& verfahren)
{
    return verfahren == QStringLiteral("§301 Abs 1 SGB V") || verfahren == QLatin1String("PKV 301");
}

QList<WeitereListe> WeitereListen(const QString& verfahren)
{
    if (!HatWeitereListen(verfahren))
        return {};
    const bool pkv = verfahren == QLatin1String("PKV 301");
    QList<WeitereListe> listen;
    listen << WeitereListe {QStringLiteral("NICHTVERSENDET3011"),
        pkv ? std::nullopt : std::optional<QString>(QStringLiteral("ichtVersendetListe3011")),
        QString()};
    for (const auto& [verzeichnis, teil] : {std::pair {"VERSENDEPROTOKOLL", "ersendeprotokoll für Mandant"},
             std::pair {"NICHTVERSANDLISTE", "ichtoutbox_view"},
             std::pair {"ABSAGENLISTE", "sagenliste"},
             std::pair {"NACHRICHTENLISTE", "achrichtenliste"},
             std::pair {"ZAHLLISTE", "AHL Liste"},
             std::pair {"RECHNUNGSLISTE", "nungsliste"},
             std::pair {"FEHLERLISTE", "ehlerliste"}})
        listen << WeitereListe {QString::fromUtf8(verzeichnis), QString::fromUtf8(teil), QString::fromUtf8(teil)};
    return listen;
}

QString VerzeichnisFürDatei(const QString& name, const QString& verfahren, const QString& gelistetAus)
{
    // A list is read from the folder it was listed from; the folders by name are for names
    // that were not listed by this program.
    if (!gelistetAus.isEmpty())
        return gelistetAus;
    const QString gross = name.toUpper();
    if (gross.contains(QLatin1String("ACHRICHTENLISTE")))
        return QStringLiteral("NACHRICHTENLISTE");
    if (gross.contains(QLatin1String("EGATIVLISTE")))
        return NegativlistenVerzeichnis(verfahren);
    if (gross.contains(QLatin1String("ICHTVERSENDET"))) {
        for (const char* v :
            {"§301 Abs 1 SGB V", "§301 Abs 4 SGB V", "§301 Abs 4 SGB V XML", "DALE-UV", "§302 SGB V", "§105 SGB XI"})
            if (verfahren == QString::fromUtf8(v))
                return QStringLiteral("NICHTVERSENDET");
        return QStringLiteral("NICHTVERSENDET3011");
    }
    for (const auto& [teil, verzeichnis] : {std::pair {"ERSENDEPROTOKOLL", "VERSENDEPROTOKOLL"},
             std::pair {"SAGENLISTE", "ABSAGENLISTE"},
             std::pair {"EHLERLISTE", "FEHLERLISTE"},
             std::pair {"AHL LISTE", "ZAHLLISTE"},
             std::pair {"ECHNUNGSLISTE", "RECHNUNGSLISTE"}})
        if (gross.contains(QLatin1String(teil)))
            return QString::fromUtf8(verzeichnis);
    return {};
}

Eintrag ListenDateiPrüfen(
    const QString& name, const QString& namensteil, const QString& mandantIK, bool leereAusblenden)
{
    if (!name.endsWith(QLatin1String(".csv")) || name == QLatin1String("TempListe.csv"))
        return Eintrag::Nein;
    if (!namensteil.isEmpty() && !name.contains(namensteil))
        return Eintrag::Nein;
    if (!mandantIK.isEmpty() && !name.contains(mandantIK.left(9)))
        return Eintrag::Nein;
    if (name.endsWith(QLatin1String("  (0).csv")))
        return leereAusblenden ? Eintrag::LeerAusgeblendet : Eintrag::Leer;
    return Eintrag::Liste;
}

QString DateinameAusEintrag(const QString& eintrag)
{
    return eintrag.endsWith(LeereListeZusatz) ? eintrag.chopped(LeereListeZusatz.size()) : eintrag;
}

QString MandantIKAusName(const QString& name)
{
    const QString marke = QStringLiteral("für Mandant");
    const qsizetype stelle = name.indexOf(marke);
    if (stelle < 0)
        return {};
    return name.mid(stelle + marke.size(), 10).trimmed();
}

bool IstIK(const QString& text)
{
    if (text.size() != 9)
        return false;
    for (const QChar c : text)
        if (!c.isDigit())
            return false;
    return true;
}

bool IstNachrichtenNummer(const QString& text)
{
    if (text.isEmpty() || text.size() > 9)
        return false;
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

} // namespace uebersichten
