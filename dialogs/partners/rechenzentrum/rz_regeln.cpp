// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/partners/rechenzentrum/rz_regeln.h"

#include "dialogs/partners/common/partner_datensatz.h"
#include "platform/automation/mandanten_recht.h"

#include <QStringList>

namespace rechenzentrum
{

// Turns the start parameter, typed names and permission texts into the forms the data-centre
// dialog works with. The functions keep no state and do not call one another.
QString StartBedingung(const QString& parameter)
{
    // Longer than an IK is none.
    return partnerform::IKStartBedingung(parameter, 9);
}

QString UmlauteUmschreiben(const QString& text)
{
    QString aus;
    for (const QChar c : text) {
        switch (c.unicode()) {
        case 0x00F6:
            aus += QStringLiteral("oe");
            break;
        case 0x00D6:
            aus += QStringLiteral("Oe");
            break;
        case 0x00E4:
            aus += QStringLiteral("ae");
            break;
        case 0x00C4:
            aus += QStringLiteral("Ae");
            break;
        case 0x00FC:
            aus += QStringLiteral("ue");
            break;
        case 0x00DC:
            aus += QStringLiteral("Ue");
            break;
        case 0x00DF:
            aus += QStringLiteral("ss");
            break;
        case '&':
            aus += QLatin1Char('u');
            break;
        default:
            aus += c;
        }
    }
    // Trimming touches only the ends, so the blanks around a replaced "&" stay: " Müller & Söhne "
    // becomes "Mueller u Soehne".
    return aus.trimmed();
}

QString MandantenListe(const QString& berechtigung)
{
    const platform::automation::MandantenRecht recht = platform::automation::MandantenRechtLesen(berechtigung);
    if (recht.alle)
        return {};
    QStringList nummern = recht.nummernTexte();
    // Without this entry the result would be "()". The "0" also keeps a permission naming no
    // client apart from the empty text that means all clients.
    if (nummern.isEmpty())
        nummern << QStringLiteral("0");
    return QLatin1Char('(') + nummern.join(QStringLiteral(", ")) + QLatin1Char(')');
}

} // namespace rechenzentrum
