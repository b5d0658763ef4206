// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/administration/dokument_ausgabe/ausgabe_typen.h"

#include "framework/base/konvertierung.h"

#include <array>

namespace dokumentausgabe
{

namespace
{

// Holds the fixed table of output types and turns the start text of the job window into values and
// titles. The start text is cut at its markers into a StartWerte, whose type name can then be
// looked up in the table. The window title is built from the same values, and the dialog title is
// cut from a caption. Apart from the constant table no state is kept.
const std::array<AusgabeTyp, 9>& typen()
{
    // Built on the first call and never changed, so pointers to its entries stay valid while the
    // program runs. A row without a seventh value keeps titelAlsInfo at false.
    static const std::array<AusgabeTyp, 9> t = {{
        {QStringLiteral("Nachrichtenformulare"), 3, QStringLiteral("Nachrichtenformulare drucken"), true, true, true},
        {QStringLiteral("Sendeprotokoll"), 4, QStringLiteral("Sendeprotokoll drucken"), true, true, true},
        {QStringLiteral("BegleitdokumenteDrucken"), 13, QStringLiteral("Begleitdokumente drucken"), true, true, true},
        {QStringLiteral("Begleitdokumente"), 5, QStringLiteral("Begleitdokumente ausgeben"), true, true, true},
        {QStringLiteral("Dateientschlüsselung"),
            6,
            QStringLiteral("Bereitstellung von entschlüsselten Dateien"),
            false,
            false,
            false},
        {QStringLiteral("DateiausgabeGet"), 9, QStringLiteral("Ausgabe von Dateien"), true, false, false, true},
        {QStringLiteral("DateiausgabeSet"), 9, QStringLiteral("Ausgabe von Dateien"), true, false, false, true},
        {QStringLiteral("EMail"), 10, QStringLiteral("Ausgabe von EMails"), true, false, false, true},
        {QStringLiteral("Text"), 11, QStringLiteral("Ausgabe Text"), true, false, false, true},
    }};
    return t;
}

/// The value behind the name up to the next "-"; `bisEnde` lets a value without a further "-"
/// run to the end, otherwise such a value is empty.
QString wert(const QString& text, const QString& name, bool bisEnde)
{
    const qsizetype start = text.indexOf(name, 0, Qt::CaseInsensitive);
    if (start < 0)
        return {};
    const qsizetype von = start + name.size();
    // A value ends at the first dash, so it cannot contain one: "-ANZEIGE:-5" gives an empty value
    // and therefore 0.
    const qsizetype bis = text.indexOf(QLatin1Char('-'), von);
    if (bis < 0)
        return bisEnde ? text.mid(von) : QString();
    return text.mid(von, bis - von);
}

} // namespace

const AusgabeTyp* AusgabeTypSuchen(const QString& typ)
{
    // The search goes by name because the number is not unique: DateiausgabeGet and
    // DateiausgabeSet share 9.
    for (const AusgabeTyp& t : typen())
        if (t.typ == typ)
            return &t;
    return nullptr;
}

StartWerte StartWerteLesen(const QString& parameter)
{
    namespace K = framework::base::kalVORITesKonvertierung;
    StartWerte w;
    const QString id = wert(parameter, QStringLiteral("-ID:"), false).trimmed();
    qint32 nummer = 0;
    // A missing or unreadable number leaves the job number at 0. "-ID:12-TYP:EMail" gives 12, but
    // "-ID:12" alone gives 0, as the closing dash is missing.
    if (!id.isEmpty() && K::LongVersuchen(platform::automation::Variant(id), nummer))
        w.auftragsId = nummer;
    w.typ = wert(parameter, QStringLiteral("-TYP:"), true).trimmed();
    // toInt gives 0 for a missing value or one that is not a number.
    w.anzeigeGrenze = wert(parameter, QStringLiteral("-ANZEIGE:"), true).trimmed().toInt();
    const qsizetype c = parameter.indexOf(QStringLiteral("-CAPTION:"), 0, Qt::CaseInsensitive);
    // The 9 is the length of "-CAPTION:". The caption runs to the end of the text and may hold
    // dashes, so it has to be the last parameter.
    if (c >= 0)
        w.caption = parameter.mid(c + 9).trimmed();
    return w;
}

QString FensterTitel(const StartWerte& werte)
{
    if (!werte.caption.isEmpty())
        return werte.caption;
    return QStringLiteral("Dokumentausgabe (") + QString::number(werte.auftragsId)
        + QStringLiteral(") im Tessaro Server");
}

QString DialogTitel(const QString& caption)
{
    // Undoes the ending that FensterTitel adds: for job 42 "Dokumentausgabe (42)" remains. The
    // search minds case, and a caption without the ending stays whole.
    const qsizetype i = caption.indexOf(QStringLiteral(" im Tessaro Server"));
    return i >= 0 ? caption.left(i) : caption;
}

} // namespace dokumentausgabe
