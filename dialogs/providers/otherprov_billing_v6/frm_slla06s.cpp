// SPDX-License-Identifier: GPL-3.0-or-later
// Record form S: model projects ("Modellvorhaben").
#include "dialogs/providers/otherprov_billing_v6/zeilen_formular.h"

namespace otherprov
{

using Art = Positionsspalte::Art;

// Needs no class of its own: ZeilenFormular builds the form from these traits alone. The new
// object has no parent here and belongs to the caller.
SatzFormular* FormularS()
{
    Formularmerkmale m;
    m.buchstabe = QStringLiteral("S");
    m.beschriftung = QStringLiteral("Daten Modellvorhaben nach § 64d SGB V (");
    m.tag = QStringLiteral("EMP");
    m.schlüssel = QStringLiteral("6EMP19");
    m.höchster = 12;
    m.rahmenTitel = QStringLiteral("Einzelfallnachweis (EMP)");
    m.spalten = Grundspalten();
    m.spalten << QList<Positionsspalte> {
        {QStringLiteral("BeschäftigtenNR."), QStringLiteral("BeschäftigtenNR."), 9, Art::Text, {}},
        {QStringLiteral("Datum LE von"),
            QStringLiteral("Datum LE von"),
            8,
            Art::Datum,
            QStringLiteral("txtDatumVonAnzeigeEMP")},
        {QStringLiteral("Uhrzeit von"),
            QStringLiteral("Uhrzeit LE von"),
            4,
            Art::Zeit,
            QStringLiteral("txtUhrzeitVon")},
        {QStringLiteral("Datum LE bis"),
            QStringLiteral("Datum LE bis"),
            8,
            Art::Datum,
            QStringLiteral("txtDatumBisAnzeigeEMP")},
        {QStringLiteral("Uhrzeit bis"),
            QStringLiteral("Uhrzeit LE bis"),
            4,
            Art::Zeit,
            QStringLiteral("txtUhrzeitBis")},
        {QStringLiteral("Dauer"), QStringLiteral("Dauer"), 4, Art::Text, {}}};
    m.lernen = false;
    m.blankeTexte = true;
    m.codeTabelle = QStringLiteral("302_ABRECHNUNGSCODE_S");
    m.besSchlüssel = QStringLiteral("6BES");
    m.zweiteSeite = QStringLiteral("Betragssummen");
    m.diagnosen = false;
    m.kostenzusagen = false;
    // A row of only a duration or a text is no line.
    m.leereZeilenSchreiben = false;
    // With "Datum LE von" in column 7, the added columns run from 6 to 11. Ten counting columns
    // therefore end with "Uhrzeit bis" and leave out "Dauer" in column 11.
    m.zählendeSpalten = 10;
    m.ohneZuzahlung = true;
    // Columns used by LeistungenAufsplitten: it reads the count from column 4, writes the quantity
    // text back there and sets each part's day in column 7, the start date.
    m.rollen.anzahl = 4;
    m.rollen.menge = 4;
    m.rollen.datum = 7;
    return new ZeilenFormular(std::move(m));
}

} // namespace otherprov
