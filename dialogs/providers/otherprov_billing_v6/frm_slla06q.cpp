// SPDX-License-Identifier: GPL-3.0-or-later
// Record form Q: short-term care ("Kurzzeitpflege").
#include "dialogs/providers/otherprov_billing_v6/zeilen_formular.h"

namespace otherprov
{

using Art = Positionsspalte::Art;

SatzFormular* FormularQ()
{
    Formularmerkmale m;
    m.buchstabe = QStringLiteral("Q");
    m.beschriftung = QStringLiteral("Daten Kurzzeitpflege(");
    m.tag = QStringLiteral("EHP");
    m.schlüssel = QStringLiteral("6EHP14");
    m.höchster = 8;
    m.rahmenTitel = QStringLiteral("Einzelfallnachweis (EHP)");
    m.spalten = Grundspalten();
    m.spalten << QList<Positionsspalte> {{QStringLiteral("Datum Beginn"),
                                             QStringLiteral("Datum Beginn"),
                                             8,
                                             Art::Datum,
                                             QStringLiteral("txtEHPDatumBeginnAnzeige")},
        {QStringLiteral("Datum Ende"),
            QStringLiteral("Datum Ende"),
            8,
            Art::Datum,
            QStringLiteral("txtEHPDatumEndeAnzeige")}};
    m.vorschlagText = false;
    m.codeTabelle = QStringLiteral("302_ABRECHNUNGSCODE_Q");
    // The split works on the count and the start date; there is no co-payment column.
    m.rollen.anzahl = 4;
    m.rollen.menge = 4;
    m.rollen.datum = 6;
    return new ZeilenFormular(std::move(m));
}

} // namespace otherprov
