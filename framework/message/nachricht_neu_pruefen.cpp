// SPDX-License-Identifier: GPL-3.0-or-later
// The check of a stored message once more: read, checked by the server's application procedure
// (as a dry run) and pre-check, then its status, errors and check stamp written.
#include "framework/message/nachricht_neu_pruefen.h"

#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/nachricht_status.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/struktur_tabellen.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"

#include <QDateTime>

namespace framework::message::DokumentationDialog
{

using platform::automation::Args;
using platform::automation::AutomationError;
using platform::automation::InvokeKind;
using platform::automation::SafeArray;
namespace D = framework::dialog::kalVORITesDialog;

namespace
{

QString text(const Variant& v)
{
    return v.isNull() || v.isEmpty() || v.isMissing() || v.isArray() ? QString() : platform::automation::toText(v);
}

const Variant& feld(const Args& a, const char* name)
{
    static const Variant leer;
    for (const auto& n : a.named)
        if (n.name == QLatin1String(name))
            return n.value;
    return leer;
}

bool hatFehler(const Variant& liste)
{
    if (!liste.isArray())
        return false;
    const SafeArray& a = liste.asArray();
    for (qint32 i = std::max(a.lowerBound(), 1); i <= a.upperBound(); ++i)
        if (!a.at(i).isNull() && !a.at(i).isEmpty())
            return true;
    return false;
}

} // namespace

QString NachrichtNeuPrüfen(qint32 nummer,
    Variant& fehlerListe,
    bool& ausgenommen,
    bool statusSPrüfen,
    bool statusSZwischenKH,
    bool prüfungÜbergehen)
{
    QString schritt = QStringLiteral("Prüfung:Lesen");
    fehlerListe = Variant();
    ausgenommen = false;
    try {
        const platform::automation::ObjectRef nachricht
            = D::ServerObjektErzeugen(QStringLiteral("Nachricht"), Variant(false));
        Args lesen;
        lesen.name(QStringLiteral("Nummer"), Variant(nummer));
        for (const char* n : {"NachrichtenTypVariante",
                 "Empfänger",
                 "Herkunft",
                 "NachrichtStatus",
                 "FallNr",
                 "FallNrKK",
                 "FallNrBST",
                 "NachrichtDatum",
                 "TestNachricht",
                 "LevelQuittung",
                 "NachrichtVersandAbwarten",
                 "Segmente"})
            lesen.name(QString::fromUtf8(n), Variant(), true);
        platform::automation::invoke(nachricht, QStringLiteral("NachrichtLesen"), InvokeKind::Method, lesen);
        const QString status = text(feld(lesen, "NachrichtStatus")).trimmed().toUpper();
        const QString herkunft = text(feld(lesen, "Herkunft")).trimmed();
        const QString empfänger = text(feld(lesen, "Empfänger")).trimmed();
        const bool prüfen = (status != QLatin1String("S") && status != QLatin1String("V"))
            || (status == QLatin1String("S") && statusSPrüfen)
            || (status == QLatin1String("S") && statusSZwischenKH && herkunft == QLatin1String("KH")
                && empfänger == QLatin1String("KH"));
        if (!prüfen) {
            ausgenommen = true;
            return {};
        }

        QString neuerStatus = QStringLiteral("C");
        QString hinweis;
        if (prüfungÜbergehen) {
            hinweis = QStringLiteral("Prüfung wurde übergangen!");
        } else {
            const Variant varianteZeile = framework::dialog::DialogStrukturTabellen::NachrichtenTypVarianteHolen(
                feld(lesen, "NachrichtenTypVariante"));
            const QString variante = varianteZeile.isArray() && varianteZeile.asArray().upperBound() >= 1
                ? text(varianteZeile.asArray().at(1))
                : QString();
            SafeArray kopf(0, 18);
            kopf(1) = Variant(nummer);
            kopf(2) = Variant(empfänger);
            kopf(3) = Variant(variante);
            kopf(4) = feld(lesen, "FallNr");
            kopf(5) = feld(lesen, "FallNrKK");
            kopf(6) = Variant(status);
            kopf(7) = feld(lesen, "NachrichtDatum");
            kopf(8) = feld(lesen, "TestNachricht");
            kopf(9) = Variant(herkunft);
            kopf(10) = feld(lesen, "FallNrBST");
            kopf(11) = feld(lesen, "LevelQuittung");
            kopf(18) = feld(lesen, "NachrichtVersandAbwarten");
            Variant segmente = feld(lesen, "Segmente");

            // The application procedure checks without storing: the message is written below.
            schritt = QStringLiteral("Prüfung:Fach");
            Args fach {Variant(kopf), segmente, Variant(0)};
            platform::automation::invoke(nachricht, QStringLiteral("Fachverfahren"), InvokeKind::Method, fach);

            schritt = QStringLiteral("Prüfung:Vor");
            Args vor {Variant(kopf), segmente, Variant(), Variant(false)};
            for (size_t i = 0; i < 4; ++i)
                vor.markByRef(i);
            platform::automation::invoke(nachricht, QStringLiteral("Vorprüfung"), InvokeKind::Method, vor);
            fehlerListe = hatFehler(vor.positional[2]) ? vor.positional[2] : Variant();

            schritt = QStringLiteral("Prüfung:Abschluß");
            const Variant zurück = vor.positional[0];
            if (zurück.isArray() && zurück.asArray().upperBound() >= 6
                && text(zurück.asArray().at(6)).toUpper() == QLatin1String("G")) {
                ausgenommen = true;
                return {};
            }
            if (!fehlerListe.isEmpty()) {
                if (status == QLatin1String("S")) {
                    ausgenommen = true;
                    return {};
                }
                neuerStatus = QStringLiteral("E");
            }
        }
        schritt = QStringLiteral("Prüfung:Abschluß");
        Args schreiben;
        schreiben.name(QStringLiteral("Nummer"), Variant(nummer))
            .name(
                QStringLiteral("Geprüft"), Variant::date(platform::automation::toOADate(QDateTime::currentDateTime())))
            .name(QStringLiteral("Fehler"), fehlerListe.isArray() ? fehlerListe : Variant(SafeArray(1, 0)))
            .name(QStringLiteral("Benutzer"),
                Variant(text(platform::automation::getProperty(D::Sitzung, QStringLiteral("BenutzerKennung")))));
        platform::automation::invoke(nachricht, QStringLiteral("NachrichtSchreiben"), InvokeKind::Method, schreiben);
        D::NachrichtStatusSetzen(nummer, neuerStatus);
        if (!hinweis.isEmpty())
            D::SystemHinweisAnhängen(nummer, hinweis);
        if (status == QLatin1String("S") && neuerStatus == QLatin1String("C"))
            D::SystemHinweisAnhängen(nummer, QStringLiteral("Erneute Freigabe fürs Abgrenzen/Versenden!"));
        return {};
    } catch (const AutomationError& fehler) {
        return schritt + QStringLiteral(": ") + fehler.description();
    }
}

} // namespace framework::message::DokumentationDialog
