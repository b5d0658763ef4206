// SPDX-License-Identifier: GPL-3.0-or-later
// RehaklinikGruppe beside plain Qt, in the same run, offscreen: the start of the program's main
// form (bench_rehaklinik_gruppe_programm) on a running tessaro-server with the demo installation
// and one clinic group with both partner records, from process start to the first paint with
// the group loaded, beside a plain Qt program that shows one window (bench_dialog_fenster).
#include "framework/dialog/bench/start_vergleich.h"
#include "platform/server/datenbank.h"

namespace
{

/// One clinic group with both partner records.
qint32 gruppeAnlegen(platform::server::Datenbank& db)
{
    // An internal group: on a hospital installation the form lists only internal groups.
    const auto nummer = [&db](const char* tabelle) { return qlonglong(db.neueNummer(QString::fromUtf8(tabelle))); };
    db.ausführen(QStringLiteral("INSERT INTO \"KrankenhausGruppe\" (\"Nummer\", \"IK\", \"Name\", \"Ort\", "
                                "\"IstExternerPartner\") VALUES (?, '510399991', 'Reha-Verbund Mitte', 'Kassel', ?)"),
        {nummer("KrankenhausGruppe"), false});
    db.ausführen(QStringLiteral("INSERT INTO \"InhausPartner\" (\"Nummer\", \"IK\", \"Name\", \"RechnungsNr302\") "
                                "VALUES (?, '510399991', 'Reha-Verbund Mitte', 1200)"),
        {nummer("InhausPartner")});
    db.ausführen(QStringLiteral("INSERT INTO \"KommunikationsPartner\" (\"Nummer\", \"IK\", \"Typ\", \"IsICD10\") "
                                "VALUES (?, '510399991', 'KKG', ?)"),
        {nummer("KommunikationsPartner"), true});
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    dialogbench::StartVergleich v;
    v.name = "GruppeStarten";
    v.programm = QStringLiteral("bench_rehaklinik_gruppe_programm");
    v.text = "RehaklinikGruppe start with a group / plain window";
    v.vorbereiten = gruppeAnlegen;
    return dialogbench::StartVergleichAusführen(argc, argv, v);
}
