// SPDX-License-Identifier: GPL-3.0-or-later
// The transfer files of listed messages.
#include "framework/base/mapping.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/struktur_tabellen.h"
#include "framework/messagelist/nachrichten_aktionen.h"
#include "framework/messagelist/nachrichten_liste_p.h"
#include "framework/messagelist/nachrichten_partner.h"
#include "framework/messagelist/nachrichten_server_p.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/progress_bar.h"

#include <QStringList>

#include <algorithm>
#include <vector>

namespace framework::messagelist::kalVORITesDialogNachrichten
{

using platform::automation::SafeArray;
namespace D = framework::dialog::kalVORITesDialog;
namespace T = framework::dialog::DialogStrukturTabellen;
using namespace framework::messagelist::intern;

namespace
{

QString inListe(const QList<qint32>& nummern)
{
    QStringList t;
    for (qint32 n : nummern)
        t << QString::number(n);
    return t.isEmpty() ? QStringLiteral("IN (NULL)")
                       : QStringLiteral("IN (") + t.join(QStringLiteral(", ")) + QLatin1Char(')');
}

} // namespace

Variant DateiNachrichtenListe(const Variant& nummernListe)
{
    auto* fortschritt = formElement<platform::ui::ProgressBar>(QStringLiteral("prgFortschritt"));
    try {
        Modulzustand& m = zustand();
        m.inhausDateien.clear();
        m.partnerDateien.clear();
        const Variant nummern = nummernDerListe(nummernListe);
        const qint32 anzahl = nummern.asArray().upperBound();
        const Variant antwort = platform::automation::callMethod(objekt(QStringLiteral("Nachricht")),
            QStringLiteral("ÜbersichtsListe"),
            {Variant(QStringLiteral("WHERE Nummer ") + D::SQLInListe(nummern)),
                Variant(SafeArray::of({Variant::null(),
                    Variant(SafeArray::of({Variant(QStringLiteral("NachrichtenZuordnung")),
                        Variant(QStringLiteral("*Versandeinheitstyp"))})),
                    Variant(SafeArray::of(
                        {Variant(QStringLiteral("NachrichtenZuordnung")), Variant(QStringLiteral("*DateiNr"))})),
                    Variant(SafeArray::of(
                        {Variant(QStringLiteral("Nachricht")), Variant(QStringLiteral("NachrichtenTypVariante"))})),
                    Variant(
                        SafeArray::of({Variant(QStringLiteral("Nachricht")), Variant(QStringLiteral("Nummer"))}))}))});
        // The bar is drawn with the window's next paint (the reads below let paints through),
        // not with everything else waiting to be drawn at each step.
        if (fortschritt) {
            fortschritt->setMax(2 * anzahl + 1);
            fortschritt->WertVormerken(0);
        }
        QList<qint32> inhaus, partner;
        auto istInhaus = [](const Variant& typ) {
            return text(element(T::VersandEinheitsTypHolen(typ), 3)) == QLatin1String("DateiInhausPartner");
        };
        for (qint32 r = 1; r <= obergrenze(antwort); ++r) {
            const Variant& z = element(antwort, r);
            for (qint32 k = 1; k <= obergrenze(element(z, 2)); ++k) {
                const qint32 datei = zahl(element(element(z, 2), k));
                (istInhaus(element(element(z, 1), k)) ? inhaus : partner) << datei;
            }
        }
        // A list without files of a kind reads none of them (an IN (NULL) finds nothing).
        const Variant inhausZeilen = inhaus.isEmpty() ? Variant()
                                                      : recordSetLesen(objekt(QStringLiteral("DateiInhausPartner")),
                                                          {QStringLiteral("Nummer"),
                                                              QStringLiteral("Name"),
                                                              QStringLiteral("Richtung"),
                                                              QStringLiteral("StatusVerarbeitung"),
                                                              QStringLiteral("Bereitstellung"),
                                                              QStringLiteral("DateiReferenzNr"),
                                                              QStringLiteral("VersandeinheitsTyp"),
                                                              QStringLiteral("EigentümerIK")},
                                                          QStringLiteral("WHERE Nummer ") + inListe(inhaus));
        for (qint32 i = 1; i <= obergrenze(inhausZeilen); ++i)
            m.inhausDateien.insert(zahl(element(element(inhausZeilen, i), 1)), element(inhausZeilen, i));
        if (fortschritt)
            fortschritt->WertVormerken(int(0.3 * anzahl));
        const Variant partnerZeilen = partner.isEmpty() ? Variant()
                                                        : recordSetLesen(objekt(QStringLiteral("DateiKomPartner")),
                                                            {QStringLiteral("Nummer"),
                                                                QStringLiteral("Name"),
                                                                QStringLiteral("Richtung"),
                                                                QStringLiteral("StatusVerarbeitung"),
                                                                QStringLiteral("ÜbertragungBeginn"),
                                                                QStringLiteral("DateiReferenzNr"),
                                                                QStringLiteral("VersandeinheitsTyp"),
                                                                QStringLiteral("EmpfängerIK"),
                                                                QStringLiteral("AbsenderIK")},
                                                            QStringLiteral("WHERE Nummer ") + inListe(partner));
        for (qint32 i = 1; i <= obergrenze(partnerZeilen); ++i)
            m.partnerDateien.insert(zahl(element(element(partnerZeilen, i), 1)), element(partnerZeilen, i));
        if (fortschritt)
            fortschritt->WertVormerken(int(0.6 * anzahl));

        // One element a row, collected at the list's size and made an array once.
        std::vector<Variant> ergebnis;
        ergebnis.reserve(size_t(std::max(obergrenze(antwort), 0)));
        // A message without files gets the one list of none: most rows have no file, and an
        // array is copied only when it is changed.
        const Variant keineDateien(SafeArray::of({Variant::null()}));
        for (qint32 r = 1; r <= obergrenze(antwort); ++r) {
            const Variant& z = element(antwort, r);
            if (obergrenze(element(z, 2)) < 1) {
                ergebnis.push_back(keineDateien);
                if (fortschritt && r % 10 == 0 && r > 0.6 * anzahl)
                    fortschritt->WertVormerken(r);
                continue;
            }
            SafeArray dateien = SafeArray::of({Variant::null()});
            for (qint32 k = obergrenze(element(z, 2)); k >= 1; --k) {
                const qint32 datei = zahl(element(element(z, 2), k));
                const Variant typ = element(element(z, 1), k);
                const bool ih = istInhaus(typ);
                const Variant satz = (ih ? m.inhausDateien : m.partnerDateien).value(datei);
                SafeArray e(0, 11);
                e(0) = Variant::null();
                e(1) = Variant(datei);
                e(9) = element(T::VersandEinheitsTypHolen(typ), 3);
                e(10) = typ;
                if (satz.isArray()) {
                    e(2) = element(satz, 2);
                    e(3) = Variant(text(element(satz, 3)) == QLatin1String("E") ? QStringLiteral("Empfangen")
                                                                                : QStringLiteral("Senden"));
                    e(4) = Variant(schlüsselText(QStringLiteral("DateiStatus"), text(element(satz, 4))));
                    e(5) = element(satz, 5);
                    e(6) = element(satz, 6);
                    e(7) = ih ? element(satz, 8) : element(satz, 9);
                    e(8) = ih ? Variant(QString()) : element(satz, 8);
                } else if (ih) {
                    for (qint32 i = 2; i <= 11; ++i)
                        e(i) = Variant(QString());
                    e(9) = element(T::VersandEinheitsTypHolen(typ), 3);
                    e(10) = typ;
                } else {
                    e(3) = Variant(QStringLiteral("Senden"));
                }
                dateien.append(Variant(e));
            }
            ergebnis.emplace_back(std::move(dateien));
            if (fortschritt && r % 10 == 0 && r > 0.6 * anzahl)
                fortschritt->WertVormerken(r);
        }
        if (fortschritt)
            fortschritt->WertVormerken(fortschritt->Max());
        return Variant(SafeArray::of(std::move(ergebnis), 1));
    } catch (const platform::automation::AutomationError& e) {
        framework::dialog::Meldung(QStringLiteral("Fehler beim Eintragen** der Nachrichten:\r\n\r\n") + e.description(),
            framework::dialog::Knöpfe::Kritisch);
        return {};
    }
}

} // namespace framework::messagelist::kalVORITesDialogNachrichten
