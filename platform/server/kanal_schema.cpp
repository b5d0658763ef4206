// SPDX-License-Identifier: GPL-3.0-or-later
// The channel tables of the transfer channels and the channel columns of the partner tables,
// added to the declarations of schema_klassen.cpp.
#include "platform/server/kanal_klassen.h"
#include "platform/server/schema_spalten.h"

namespace platform::server
{

using namespace spalten;

namespace
{

Spalte geheim(Spalte s)
{
    s.geschützt = true;
    return s;
}

Spalte Byte(const char* n)
{
    return {QString::fromUtf8(n), Spaltentyp::Byte};
}

/// The columns of an acceptance office that a trust centre has too (the first 26 after the code).
std::vector<Spalte> amtsSpalten()
{
    return {S("ISDNNummer"),
        S("LoginName"),
        geheim(S("LoginPasswort")),
        S("LoginAccount"),
        S("SelectorPresentation"),
        S("SelectorSession"),
        S("SelectorTransport"),
        S("X25AbsenderTyp"),
        S("X25AbsenderDaten"),
        S("X25EmpfängerTyp"),
        S("X25EmpfängerDaten"),
        S("X25CallUserData"),
        S("Initiator"),
        S("FTPPfadSenden"),
        S("FTPPfadEmpfangen"),
        S("FTPMuster"),
        S("FTPHost"),
        S("FTPUser"),
        geheim(S("FTPPassword")),
        S("FTPAccount"),
        S("Email"),
        S("MQSQueueManager"),
        S("MQSQueueSenden"),
        S("MQSQueueEmpfangen"),
        S("Kommunikationsweg"),
        Byte("AktivesAbholen")};
}

Klasse kanalTabelle(const char* name, std::vector<Spalte> spalten)
{
    Klasse k {QString::fromUtf8(name), QString::fromUtf8(name), std::move(spalten)};
    k.rechtLesen = R("KrankenkasseAnzeigen");
    k.rechtÄndern = R("KrankenkasseÄndern");
    k.ohneIdentifikation = true;
    return k;
}

} // namespace

void kanalKlassenErgänzen(std::vector<Klasse>& klassen)
{
    if (klasseFinden(klassen, "Kommunikationsweg"))
        return;
    // The channels: one main row per key, one family row per channel and family, keyed by the
    // main row's number. Passwords are protected: only the channel connection hands them out.
    klassen.push_back(kanalTabelle("Kommunikationsweg",
        {S("IKRZ"),
            S("IKDAV"),
            L("Gesetzesvorlage"),
            B("TestDaten"),
            S("Kommunikationsweg"),
            L("Transfernummer"),
            Byte("AktivesAbholen")}));
    klassen.push_back(kanalTabelle("KommunikationswegFTAM",
        {L("Kommunikationsweg"),
            S("ISDNNummer"),
            S("LoginName"),
            geheim(S("LoginPasswort")),
            S("LoginAccount"),
            S("SelectorPresentation"),
            S("SelectorSession"),
            S("SelectorTransport"),
            S("x25AbsenderTyp"),
            S("x25AbsenderDaten"),
            S("x25EmpfängerTyp"),
            S("x25EmpfängerDaten"),
            S("x25CallUserData"),
            S("Initiator"),
            S("Optionen"),
            S("HostPort")}));
    klassen.push_back(kanalTabelle(
        "KommunikationswegFILE", {L("Kommunikationsweg"), S("PfadSenden"), S("PfadEmpfangen"), S("Muster")}));
    for (const char* ftp : {"KommunikationswegFTP", "KommunikationswegSFTP"})
        klassen.push_back(kanalTabelle(ftp,
            {L("Kommunikationsweg"),
                S("Host"),
                S("User"),
                geheim(S("Password")),
                S(QByteArray(ftp).endsWith("SFTP") ? "PrivateKey" : "Account"),
                S("PfadSenden"),
                S("PfadEmpfangen"),
                S("Muster")}));
    klassen.push_back(kanalTabelle("KommunikationswegEmail",
        {L("Kommunikationsweg"),
            S("email"),
            S("Absender"),
            S("SMTPHost"),
            S("SMTPUser"),
            geheim(S("SMTPPasswort")),
            S("IMAPHost"),
            S("IMAPUser"),
            geheim(S("IMAPPasswort")),
            S("MailFolder")}));
    klassen.push_back(kanalTabelle("KommunikationswegKVConnect",
        {L("Kommunikationsweg"), S("email"), S("Host"), S("User"), geheim(S("Password"))}));
    klassen.push_back(
        kanalTabelle("KommunikationswegCorba", {L("Kommunikationsweg"), S("Host"), S("User"), geheim(S("Password"))}));
    klassen.push_back(kanalTabelle("KommunikationswegWebDAV",
        {L("Kommunikationsweg"), S("Host"), S("User"), geheim(S("Password")), S("PfadSenden"), S("PfadEmpfangen")}));
    klassen.push_back(kanalTabelle("KommunikationswegExtra",
        {L("Kommunikationsweg"),
            S("ExtraVersion"),
            S("ExtraProfil"),
            S("URL"),
            S("Transport"),
            S("TransportVersion"),
            S("TransportAktion"),
            S("Prozedur"),
            L("Abholnummer")}));
    // The addresses of a key directory's values, as the channel defaults read them.
    Klasse wert = kanalTabelle("SchlüsselWert", {L("SchlüsselVerzeichnis"), S("SchlüsselWert"), S("Daten1")});
    wert.rechtLesen.clear();
    klassen.push_back(wert);
    // The server's placeholders ("$SMTPSERVER$" …); the passwords among them are protected.
    Klasse platzhalter {
        QStringLiteral("ServerPlatzhalter"), QStringLiteral("ServerPlatzhalter"), {S("Name"), geheim(S("Wert"))}};
    platzhalter.intern = true;
    klassen.push_back(platzhalter);
    // The channel connection of a session with the right to change acceptance offices.
    // Its table holds nothing the connection uses; the class is there for the rights and the factory.
    Klasse verbindung {QStringLiteral("KanalVerbindung"), QStringLiteral("KanalVerbindung"), {S("Bezeichnung")}};
    verbindung.rechtLesen = R("KrankenkasseÄndern");
    verbindung.rechtÄndern = R("KrankenkasseÄndern");
    klassen.push_back(verbindung);

    std::vector<Spalte> dav {S("Kennung"), A("Kommunikation")};
    for (Spalte& s : amtsSpalten())
        dav.push_back(std::move(s));
    if (Klasse* k = klasseFinden(klassen, "TrustCenter"))
        spaltenErgänzen(*k, dav);
    for (const char* zähler : {"ZählerDateinamen",
             "ZählerDateinamen3014",
             "ZählerDateinamenPKV",
             "ZählerDateinamen302",
             "ZählerDateinamen105",
             "ZählerDateinamenL4L5",
             "ZählerDateinamen300",
             "ZählerDateinamen21",
             "ZählerDateinamenDALE",
             "ZählerDateinamenQS",
             "ZählerDateinamenLDT",
             "ZählerDateinamen295",
             "ZählerDateinamenEDIKUR",
             "ZählerDateinamen3014XML",
             "ZählerDateinamenASV",
             "ZählerDateinamenDICM",
             "ZählerDateinamen115f"})
        dav.push_back(L(zähler));
    // The notes the channel editor takes an FTAM/TCP address from.
    dav.push_back(S("Hinweis"));
    dav.push_back(S("AnsprechpartnerVertreter"));
    if (Klasse* k = klasseFinden(klassen, "DAV"))
        spaltenErgänzen(*k, dav);
    if (Klasse* k = klasseFinden(klassen, "Rechenzentrum"))
        spaltenErgänzen(*k,
            {S("IK"),
                A("Kommunikation"),
                S("email"),
                S("SMTPUser"),
                geheim(S("SMTPPasswort")),
                S("IMAPUser"),
                geheim(S("IMAPPasswort"))});
}

} // namespace platform::server
