// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/dialog/nachricht_status.h"

#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sitzungs_werte.h"
#include "framework/dialog/speichern.h"
#include "framework/dialog/sql_literale.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"

#include <QStringList>

namespace framework::dialog::kalVORITesDialog
{

using platform::automation::Args;
using platform::automation::InvokeKind;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;

namespace
{

const QString CRLF = QStringLiteral("\r\n");

QString einStatusText(QChar buchstabe)
{
    switch (buchstabe.toUpper().unicode()) {
    case 'D':
        return QStringLiteral("drucken");
    case 'F':
        return QStringLiteral("Papierverf.");
    case 'R':
        return QStringLiteral("gelesen");
    case 'M':
        return QStringLiteral("verändert");
    case 'C':
        return QStringLiteral("geprüft");
    case 'E':
        return QStringLiteral("fehlerhaft");
    case 'S':
        return QStringLiteral("abgegrenzt");
    case 'L':
        return QStringLiteral("gelöscht");
    case 'O':
        return QStringLiteral("OK");
    case 'G':
        return QStringLiteral("angehalten m.");
    case 'H':
        return QStringLiteral("angehalten");
    case 'V':
        return QStringLiteral("verdichtet");
    case 'N':
        return QStringLiteral("N.Filter");
    case 'P':
        return QStringLiteral("vorProdStart");
    default:
        return QStringLiteral("<unbekannt>");
    }
}

QString bedingung(qint32 nummer)
{
    return QStringLiteral("WHERE Nummer = ") + QString::number(nummer);
}

qint32 alsZahl(const Variant& wert)
{
    if (wert.isEmpty() || wert.isNull() || wert.isArray() || wert.isObject() || wert.isError())
        return 0;
    try {
        return platform::automation::toLong(wert);
    } catch (const platform::automation::AutomationError& fehler) {
        UmwandlungMisslungen(fehler, QStringLiteral("Nachrichtenstatus als Zahl"));
        return 0;
    }
}

QString alsText(const Variant& wert)
{
    if (wert.isEmpty() || wert.isNull() || wert.isArray() || wert.isObject() || wert.isError())
        return {};
    return platform::automation::toText(wert);
}

QString benutzerKennung()
{
    return alsText(SitzungsEigenschaft(QStringLiteral("BenutzerKennung")));
}

/// The shared "Nachricht" object, or null when the message does not exist.
ObjectRef vorhandeneNachricht(qint32 nummer)
{
    ObjectRef nachricht = ServerObjektErzeugen(QStringLiteral("Nachricht"), Variant(true));
    const Variant gefunden = platform::automation::callMethod(
        nachricht, QStringLiteral("FeldLesen"), {Variant(QStringLiteral("Nummer")), Variant(bedingung(nummer))});
    return alsZahl(gefunden) > 0 ? nachricht : ObjectRef();
}

void felderUpdaten(const ObjectRef& objekt, qint32 nummer, std::initializer_list<Variant> namenUndWerte)
{
    SafeArray feld = SafeArray::of({Variant::missing()});
    for (const Variant& v : namenUndWerte)
        feld.append(v);
    // The message the form has open takes the stamp of its own write.
    kalVORITesVorgabe::StandNachFeldern(QStringLiteral("Nachricht"),
        nummer,
        platform::automation::callMethod(objekt, QStringLiteral("FelderUpdaten"), {Variant(nummer), Variant(feld)}));
}

} // namespace

QString NachrichtStatusText(const QString& status)
{
    QStringList texte;
    for (QChar c : status)
        texte << einStatusText(c);
    return texte.join(QLatin1Char('/'));
}

QString BearbeitungsStatusText(qint16 status)
{
    switch (status) {
    case 0:
        return QStringLiteral("nicht bearbeitet");
    case 1:
        return QStringLiteral("zur Wiedervorlage");
    case 2:
        return QStringLiteral("bearbeitet");
    default:
        return QStringLiteral("<unbekannt>");
    }
}

QString SystemHinweisZeile(const QString& text, const QDateTime& zeitpunkt, const QString& benutzer)
{
    QString zeile = text;
    if (!(text.size() > 2 && text.endsWith(CRLF)))
        zeile += CRLF;
    return zeile + QStringLiteral("-- ") + zeitpunkt.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"))
        + QStringLiteral(" Benutzer ") + benutzer + QStringLiteral(" --") + CRLF;
}

void NachrichtStatusSetzen(qint32 nummer, const QString& status)
{
    const ObjectRef nachricht = vorhandeneNachricht(nummer);
    if (!nachricht)
        return;
    const QString alt = alsText(platform::automation::callMethod(nachricht,
        QStringLiteral("FeldLesen"),
        {Variant(QStringLiteral("NachrichtStatus")), Variant(bedingung(nummer))}));
    if (alt == status)
        return;
    Args args;
    args.name(QStringLiteral("Nummer"), Variant(nummer))
        .name(QStringLiteral("NachrichtStatus"), Variant(status))
        .name(QStringLiteral("Benutzer"), Variant(benutzerKennung()));
    platform::automation::invoke(nachricht, QStringLiteral("NachrichtSchreiben"), InvokeKind::Method, args);
    SystemHinweisAnhängen(nummer,
        QStringLiteral("Nachrichtenstatus geändert von '") + alt + QLatin1Char(':') + NachrichtStatusText(alt)
            + QStringLiteral("' auf '") + status + QLatin1Char(':') + NachrichtStatusText(status)
            + QStringLiteral("'."));
}

void BearbeitungsStatusSetzen(qint32 nummer, qint16 status)
{
    const ObjectRef nachricht = vorhandeneNachricht(nummer);
    if (!nachricht)
        return;
    const qint16 alt = qint16(alsZahl(platform::automation::callMethod(nachricht,
        QStringLiteral("FeldLesen"),
        {Variant(QStringLiteral("BearbeitungsStatus")), Variant(bedingung(nummer))})));
    if (alt == status)
        return;
    felderUpdaten(nachricht,
        nummer,
        {Variant(QStringLiteral("BearbeitungsStatus")),
            Variant(status),
            Variant(QStringLiteral("Benutzer")),
            Variant(benutzerKennung())});
    SystemHinweisAnhängen(nummer,
        QStringLiteral("Bearbeitungsstatus geändert von '") + QString::number(alt) + QLatin1Char(':')
            + BearbeitungsStatusText(alt) + QStringLiteral("' auf '") + QString::number(status) + QLatin1Char(':')
            + BearbeitungsStatusText(status) + QStringLiteral("'."));
}

qint32 SystemHinweisAnhängen(qint32 nummer, const QString& text)
{
    const ObjectRef nachricht = vorhandeneNachricht(nummer);
    if (!nachricht)
        return 0;
    const QString benutzer = benutzerKennung();
    const QString zeile = SystemHinweisZeile(text, QDateTime::currentDateTime(), benutzer);
    // The server appends the note and links it under the message's lock, so that of two first notes
    // written at once neither unlinks the other.
    return alsZahl(platform::automation::callMethod(nachricht,
        QStringLiteral("SystemHinweisAnhängen"),
        {Variant(nummer), Variant(SafeArray::of({Variant::missing(), Variant(zeile)})), Variant(benutzer)}));
}

Variant LangtextLesen(const Variant& nummer)
{
    const ObjectRef texte = ServerObjektErzeugen(QStringLiteral("Texte"), Variant(true));
    return platform::automation::callMethod(texte, QStringLiteral("TextLesen"), {nummer});
}

void LangtextSchreiben(Variant& nummer, const QString& text)
{
    const ObjectRef texte = ServerObjektErzeugen(QStringLiteral("Texte"), Variant(true));
    Args args {nummer, Variant(text)};
    args.markByRef(0);
    platform::automation::invoke(texte, QStringLiteral("TextSchreiben"), InvokeKind::Method, args);
    nummer = args.positional[0];
}

void LangtextAnhängen(Variant& nummer, const Variant& zeilen)
{
    const ObjectRef texte = ServerObjektErzeugen(QStringLiteral("Texte"), Variant(true));
    Args args {nummer, zeilen};
    args.markByRef(0);
    platform::automation::invoke(texte, QStringLiteral("TextAnhängen"), InvokeKind::Method, args);
    nummer = args.positional[0];
}

} // namespace framework::dialog::kalVORITesDialog
