// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/administration/katalog/katalog_regeln.h"

#include "framework/base/konvertierung.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"

#include <QStringList>

namespace katalog
{

using platform::automation::SafeArray;
using platform::automation::Variant;

namespace
{

// Splits only at CR LF pairs and then deletes any lone CR or LF, so "a\rb" stays one line and
// becomes "ab". Listenübernahme runs each of its three texts through here and pairs the results by
// index, so that index counts the non-blank lines of each list on its own.
QStringList zeilen(const QString& text)
{
    QStringList ergebnis;
    for (QString z : text.split(QStringLiteral("\r\n"))) {
        z.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
        z = z.trimmed();
        // An empty text, or one of blank lines only, gives an empty list; for the keys this means
        // no entries at all.
        if (!z.isEmpty())
            ergebnis << z;
    }
    return ergebnis;
}

// Fits one value to the current length, which the caller shares across a whole list. With length
// 4, "123456" is cut to "1234", while "ABCDEF" stays whole and sets the length to 6. The length
// never shrinks, so a number that follows "ABCDEF" is measured against 6.
QString anLänge(QString wert, int& länge)
{
    const double zahl = platform::automation::toDouble(framework::base::kalVORITesKonvertierung::ZahlAusText(wert));
    if (wert.size() > länge) {
        // Only a value above zero counts as numeric here; an overlong "00000" raises the length
        // like a text does.
        if (zahl > 0)
            wert = wert.left(länge);
        else
            länge = int(wert.size());
    }
    return wert;
}

} // namespace

std::vector<Eintrag> Listenübernahme(
    const QString& schlüssel, const QString& umschlüssel, const QString& bezeichnung, int& schlüsselLänge, int& umLänge)
{
    const QStringList k = zeilen(schlüssel);
    const QStringList u = zeilen(umschlüssel);
    const QStringList b = zeilen(bezeichnung);
    std::vector<Eintrag> e;
    // The key list sets the number of entries. Missing re-keys and descriptions become empty
    // strings, and surplus ones are ignored. The two lengths grow independently, each through its
    // own reference.
    for (qsizetype i = 0; i < k.size(); ++i)
        e.push_back({anLänge(k[i], schlüsselLänge),
            i < u.size() ? anLänge(u[i], umLänge) : QString(),
            i < b.size() ? b[i] : QString(),
            QStringLiteral("geändert"),
            0,
            true});
    return e;
}

Variant Schreibfelder()
{
    // Element i names column i - 1 of the rows from Schreibzeilen, so the order here and the
    // column numbers there must change together.
    return SafeArray::of({Variant::missing(),
        Variant(QStringLiteral("Funktion")),
        Variant(QStringLiteral("Nummer")),
        Variant(QStringLiteral("KatalogNummer")),
        Variant(QStringLiteral("Schlüssel")),
        Variant(QStringLiteral("Umschlüssel")),
        Variant(QStringLiteral("Bezeichnung"))});
}

// Turns each entry's mode into a function letter: N, U or D. Unchanged entries and deleted ones
// without a record number give no row. A changed entry counts as U only if it is marked gelesen,
// otherwise as N with number 0.
Variant Schreibzeilen(const std::vector<Eintrag>& einträge, qint32 katalogNummer)
{
    struct Zeile
    {
        const char* funktion;
        // Points into the caller's vector, which stays untouched until the rows are copied into
        // the array.
        const Eintrag* eintrag;
        qint32 nummer;
    };
    std::vector<Zeile> z;
    for (const Eintrag& e : einträge) {
        // The number is sent as 0 for a new entry, whatever the entry itself holds.
        if (e.modus == QLatin1String("neu"))
            z.push_back({"N", &e, 0});
        else if (e.modus == QStringLiteral("geändert"))
            z.push_back({e.gelesen ? "U" : "N", &e, e.gelesen ? e.nummer : 0});
        else if (e.modus == QStringLiteral("gelöscht") && e.gelesen && e.nummer > 0)
            z.push_back({"D", &e, e.nummer});
    }
    if (z.empty())
        return Variant();
    // Row 0 stays unused: three entries to write give rows 0 to 3, filled from row 1 on.
    SafeArray a(0, qint32(z.size()), 0, 5);
    for (size_t i = 0; i < z.size(); ++i) {
        const qint32 r = qint32(i + 1);
        // A delete row carries just the record and catalogue numbers; its three texts are blanked.
        const bool löschen = qstrcmp(z[i].funktion, "D") == 0;
        a(r, 0) = Variant(QString::fromLatin1(z[i].funktion));
        a(r, 1) = Variant(z[i].nummer);
        a(r, 2) = Variant(katalogNummer);
        a(r, 3) = Variant(löschen ? QString() : z[i].eintrag->schlüssel);
        a(r, 4) = Variant(löschen ? QString() : z[i].eintrag->umschlüssel);
        a(r, 5) = Variant(löschen ? QString() : z[i].eintrag->bezeichnung);
    }
    return a;
}

Variant Kennungsfelder()
{
    // Unlike Schreibfelder there is no unused first element: "Nummer" is element 0 and "Kennung"
    // element 1.
    return Variant(SafeArray::of({Variant(QStringLiteral("Nummer")),
        Variant(QStringLiteral("Kennung")),
        Variant(QStringLiteral("Bezeichnung"))}));
}

QString ListenEintrag(const QString& kennung, const QString& bezeichnung)
{
    // Only the identification is upper-cased, so " fach " and "Fachabteilungen" give "FACH;
    // Fachabteilungen".
    return kennung.trimmed().toUpper() + QStringLiteral("; ") + bezeichnung.trimmed();
}

Variant Suchkriterien()
{
    const auto texte = [](std::initializer_list<const char*> liste) {
        std::vector<Variant> v;
        for (const char* t : liste)
            v.emplace_back(QString::fromUtf8(t));
        return Variant(SafeArray::of(std::move(v)));
    };
    // The formats are chosen by their texts, which ObjektVorgabeWert turns into the stored letter.
    std::vector<Variant> formate {Variant()};
    for (const char* t : {"<nicht festgelegt>",
             "nummerischer Schlüssel",
             "alphanummerischer Schlüssel mit Großbuchstaben",
             "alphanummerischer Schlüssel mit Kleinbuchstaben",
             "alphanummerischer Schlüssel"}) {
        // Value and display text are the same string.
        const Variant text(QString::fromUtf8(t));
        formate.emplace_back(SafeArray::of({text, text}));
    }
    const Variant formatListe(SafeArray::of(std::move(formate)));
    const Variant keine;
    // The same index in all four arrays describes one criterion: index 3 is "SchlüsselFormat",
    // "ListeString", the format list and "Format.Schlüssel". A new criterion needs an element in
    // each array, with an empty one where it has no value list.
    return Variant(SafeArray::of({texte({"Kennung",
                                      "Bezeichnung",
                                      "SperrKennzeichen",
                                      "SchlüsselFormat",
                                      "SchlüsselLänge",
                                      "UmSchlüsselFormat",
                                      "UmSchlüsselLänge"}),
        texte({"String", "String", "Boolean", "ListeString", "Byte", "ListeString", "Byte"}),
        Variant(SafeArray::of({keine, keine, keine, formatListe, keine, formatListe, keine})),
        texte({"Kennung",
            "Bezeichnung",
            "Sperrkennzeichen",
            "Format.Schlüssel",
            "Länge.Schlüssel",
            "Format.Umschlüssel",
            "Länge.Umschlüssel"})}));
}

} // namespace katalog
