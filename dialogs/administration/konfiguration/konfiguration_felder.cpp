// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/administration/konfiguration/konfiguration_felder.h"

#include "framework/base/konvertierung.h"
#include "framework/base/little_helpers.h"
#include "framework/dialog/fehler_melden.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"

#include <QHash>
#include <QRegularExpression>

namespace konfiguration
{

using platform::automation::SafeArray;
using platform::automation::Variant;

// Ties each configuration member to a tab, a control, a read rule and a write rule, and supplies
// the conversions such rules need. The table is built on the first call and handed out by const
// reference, so pointers to its rows stay valid. Its member names are also the keys of
// festeEinträge and keineAuswahl, so a renamed member must be renamed there too. Conversions come
// in pairs that have to change together: zeilenListe builds the list from element 1 that
// zeilenText reads, zugriffLesen and zugriffSchreiben share one letter order, and einstellungsWert
// and einstellungsWertGültig share the integer check.
const std::vector<Feld>& felder()
{
    using L = Lesen;
    using S = Schreiben;
    // clang-format off
    static const std::vector<Feld> f = {
    {0, "KonfigurationServer", "txtKonfigurationServer", L::Text, S::Nicht, "", 0},
    {0, "ProgrammVerzeichnisClient", "txtProgrammVerzeichnisClient", L::Text, S::Text, "C:\\kalVORI", 0},
    {0, "DialogarbeitsplatzVerzeichnis", "txtDialogarbeitsplatzVerzeichnis", L::Text, S::Text, "", 0},
    {0, "ProgrammVerzeichnisServer", "txtProgrammVerzeichnisServer", L::Text, S::Text, "C:\\kalVORI", 0},
    {0, "InstallationsVerzeichnis", "txtInstallationsVerzeichnis", L::Text, S::Nicht, "C:\\kalVORI\\", 0},
    {0, "CORBAServerIP", "txtCORBAServerIP", L::Text, S::WieGetippt, "", 0},
    {0, "ServerStartProgramm", "comServerStartProgramm", L::IndexPlus1, S::IndexMinus1, "0", 0},
    {0, "DebugVerzeichnis", "txtDebugVerzeichnis", L::Text, S::WieGetippt, "C:\\kalVORI\\Debug\\", 0},
    {0, "DebugLevel", "comDebugLevel", L::Index, S::Index, "0", 0},
    {1, "DateienVerzeichnis", "txtDateienVerzeichnis", L::Text, S::Text, "C:\\kalVORI\\Dateien", 0},
    {1, "AuftragsVerzeichnis", "txtAuftragsVerzeichnis", L::Text, S::Text, "C:\\kalVORI\\Aufträge", 0},
    {1, "VerfahrensVerzeichnis", "txtVerfahrensVerzeichnis", L::Text, S::Text, "C:\\kalVORI\\Verfahren", 0},
    {1, "ZeitstempelVerzeichnis", "txtZeitstempelVerzeichnis", L::Text, S::Text, "C:\\kalVORI\\Zeitstempel", 0},
    {1, "LoggingVerzeichnis", "txtLoggingVerzeichnis", L::Text, S::Text, "C:\\kalVORI\\Logging", 0},
    {1, "VersionierungsVerzeichnis", "txtVersionierungsVerzeichnis", L::Text, S::Text, "C:\\kalVORI\\Versionierung", 0},
    {1, "XSDVerzeichnis", "txtXSDVerzeichnis", L::Text, S::WieGetippt, "", 0},
    {1, "AnzahlParallelerAufträge", "txtAnzahlParallelerAufträge", L::ZahlText, S::Zahl, "5", 10},
    {1, "TaktfrequenzProzeßFortschritt", "txtTaktfrequenzProzeßFortschritt", L::ZahlText, S::Zahl, "1", 5},
    {1, "TaktfrequenzProzeßRückmeldung", "txtTaktfrequenzProzeßRückmeldung", L::ZahlText, S::Zahl, "90", 90},
    {1, "TaktfrequenzProzeßPrüfung", "txtTaktfrequenzProzeßPrüfung", L::ZahlText, S::Zahl, "180", 180},
    {1, "StreßKontrolle", "comStreßKontrolle", L::EinAus, S::Ein, "Aus", 0},
    {2, "DAVfürAOK", "comDAVfürAOK", L::Schlüssel, S::Schlüssel, "0", 0},
    {2, "VorlageFürAOK", "comVorlageFürAOK", L::Schlüssel, S::Schlüssel, "0", 0},
    {2, "NameKIS", "txtNameKIS", L::Text, S::Text, "", 0},
    {2, "Einzelquittierung301", "chkEinzelquittierung301", L::Check, S::Check, "0", 0},
    {2, "DateiKHproKKG", "comDateiKHproKKG", L::JaNein, S::Ja, "Ja", 0},
    {2, "DateiKHfürIK", "txtDateiKHfürIK", L::Text, S::Text, "", 0},
    {2, "ProzesseInvis", "chkProzesseInvis", L::Check, S::Check, "0", 0},
    {2, "ResponderTyp", "comResponderTyp", L::ErsterBuchstabeF, S::ResponderTyp, "FTAMlink", 0},
    {2, "KonfigurationsVerzeichnis", "txtKonfigurationsVerzeichnis", L::Text, S::WieGetippt, "$Konfiguration", 0},
    {2, "KonfigurationsZeichencode", "comKonfigurationsZeichencode", L::Schlüssel, S::Schlüssel, "0", 0},
    {2, "KonfigurationsSatzEnde", "txtKonfigurationsSatzEnde", L::Text, S::WieGetippt, "0d0a", 0},
    {2, "AktionsVerzeichnis", "txtAktionsVerzeichnis", L::Text, S::WieGetippt, "$Aktion", 0},
    {2, "AktionsZeichencode", "comAktionsZeichencode", L::Schlüssel, S::Schlüssel, "0", 0},
    {2, "AktionsSatzende", "txtAktionsSatzende", L::Text, S::WieGetippt, "0d0a", 0},
    {3, "FTAMlinkAmtsVorwahl", "txtFTAMlinkAmtsVorwahl", L::Text, S::Text, "", 0},
    {3, "X25Typ", "comX25Typ", L::ErsterBuchstabeF, S::X25Typ, "X25 via CAPI", 0},
    {3, "FTAMlinkResponderZeitRegel", "txtFTAMlinkResponderZeitRegel", L::Text, S::Text, "nie", 0},
    {3, "ResponderISDN", "txtResponderISDN", L::Zeilen, S::Zeilen, "", 0},
    {3, "NummernIgnorieren", "txtNummernIgnorieren", L::Zeilen, S::Zeilen, "", 0},
    {3, "ResponderVerzeichnis", "txtResponderVerzeichnis", L::Text, S::Text, "C:\\kalVORI\\FTAMlink\\Jobout", 0},
    {3, "ResponderVerzeichnisAccess", "chkZugriff", L::Zugriff, S::Zugriff, "rcpedixah", 0},
    {3, "ResponderPrüfung", "chkResponderPrüfung", L::Check, S::Check, "1", 0},
    {3, "InitiatorISDN", "txtInitiatorISDN", L::Text, S::Text, "", 0},
    {3, "FTAMlinkVerzeichnisDateienZurKrankenkasse", "txtFTAMlinkVerzeichnisDateienZurKrankenkasse", L::Text, S::Text, "C:\\kalVORI\\FTAMlink\\Jobin", 0},
    {3, "FTAMlinkVerzeichnisDateienVonKrankenkasse", "txtFTAMlinkVerzeichnisDateienVonKrankenkasse", L::Text, S::Text, "C:\\kalVORI\\FTAMlink\\Jobout", 0},
    {4, "CoCoNetResponderZeitRegel", "txtCoCoNetResponderZeitRegel", L::Text, S::WieGetippt, "e", 0},
    {4, "CoCoNetVerzeichnisDateienZurKrankenkasse", "txtCoCoNetVerzeichnisDateienZurKrankenkasse", L::Text, S::Text, "C:\\kalVORI\\FTAM\\Jobin", 0},
    {4, "CoCoNetVerzeichnisDateienVonKrankenkasse", "txtCoCoNetVerzeichnisDateienVonKrankenkasse", L::Text, S::Text, "C:\\kalVORI\\FTAM\\Jobout", 0},
    {4, "CoCoNetAmtsVorwahl", "txtCoCoNetAmtsVorwahl", L::Text, S::Nicht, "", 0},
    {4, "LocalNetworkIsdn", "txtLocalNetworkIsdn", L::Text, S::Nicht, "", 0},
    {4, "LocalNetworkX25", "txtLocalNetworkX25", L::Text, S::Nicht, "", 0},
    {5, "TolvGateVerzeichnisDateienZurKrankenkasse", "txtTolvGateVerzeichnisDateienZurKrankenkasse", L::Text, S::Text, "C:\\kalVORI\\TolvGate\\Jobin", 0},
    {5, "TolvGateVerzeichnisDateienVonKrankenkasse", "txtTolvGateVerzeichnisDateienVonKrankenkasse", L::Text, S::Text, "C:\\kalVORI\\TolvGate\\Jobout", 0},
    {6, "EMailVerzeichnisDateienZurKrankenkasse", "txtEMailVerzeichnisDateienZurKrankenkasse", L::Text, S::Text, "C:\\kalVORI\\EMail\\Jobin", 0},
    {6, "EMailVerzeichnisDateienVonKrankenkasse", "txtEMailVerzeichnisDateienVonKrankenkasse", L::Text, S::Text, "C:\\kalVORI\\EMail\\Jobout", 0},
    {6, "SMTPRelay", "txtSMTPRelay", L::Text, S::Text, "", 0},
    {6, "SMTPAuthUser", "txtSMTPAuthUser", L::Feld, S::Feld, "", 0},
    {6, "SMTPAuthPasswd", "txtSMTPAuthPasswd", L::Feld, S::Feld, "", 0},
    {6, "SMTPSender", "txtSMTPSender", L::Feld, S::Feld, "", 0},
    {6, "SMTPBCC", "txtSMTPBCC", L::Feld, S::Feld, "", 0},
    {6, "IMAPServer", "txtIMAPServer", L::Text, S::Text, "", 0},
    {6, "IMAPUser", "txtIMAPUser", L::Feld, S::Feld, "", 0},
    {6, "IMAPPass", "txtIMAPPass", L::Feld, S::Feld, "", 0},
    {6, "IMAPBox", "txtIMAPBox", L::Text, S::Text, "", 0},
    {7, "ZeitregelObjektServer", "txtZeitregelObjektServer", L::Text, S::WieGetippt, "", 0},
    {7, "ZeitregelKommunikationKH", "txtZeitregelKommunikationKH", L::Text, S::WieGetippt, "", 0},
    {7, "RestartzeitKommunikationKH", "txtRestartzeitKommunikationKH", L::Text, S::WieGetippt, "", 0},
    {7, "ZeitregelTerminplan", "txtZeitregelTerminplan", L::Text, S::WieGetippt, "", 0},
    {7, "RestartzeitTerminplan", "txtRestartzeitTerminplan", L::Text, S::WieGetippt, "", 0},
    {7, "ZeitregelKommunikationKK", "txtZeitregelKommunikationKK", L::Text, S::WieGetippt, "", 0},
    {7, "RestartzeitKommunikationKK", "txtRestartzeitKommunikationKK", L::Text, S::WieGetippt, "", 0},
    {7, "ZeitregelDFÜ", "txtZeitregelDFÜ", L::Text, S::WieGetippt, "", 0},
    {7, "RestartzeitDFÜ", "txtRestartzeitDFÜ", L::Text, S::WieGetippt, "", 0},
    {8, "VerzeichnisAuftragsQuittung", "txtVerzeichnisAuftragsQuittung", L::Text, S::WieGetippt, "", 0},
    {8, "SicherungSchnittstelleAktiv", "chkSicherungSchnittstelleAktiv", L::Check, S::Check, "", 0},
    {8, "GrösseSicherungsverzeichnis", "txtGrösseSicherungsverzeichnis", L::Text, S::Größe, "", 0},
    {8, "SicherungZippen", "chkSicherungZippen", L::Check, S::Check, "", 0},
    {8, "SicherungSchnittstelleAb", "txtSicherungSchnittstelleAb", L::Text, S::ZahlOderLeer, "", 0},
    {8, "SicherungsverzeichnisSchnittstelle", "txtSicherungsverzeichnisSchnittstelle", L::Text, S::Text, "", 0},
    {8, "Bundesland", "comBundesland", L::SchlüsselAnfang, S::Schlüssel, "0", 0},
    {8, "IsKomforterfassung", "comIsKomforterfassung", L::Komfort, S::Komfort, "", 0},
    {8, "IsKartenleser", "comIsKartenleser", L::Kartenleser, S::Kartenleser, "", 0},
    {8, "Etiketten302Rezepte", "comEtiketten302Rezepte", L::SchlüsselGroß, S::SchlüsselGroß, "0", 0},
    };
    // clang-format on
    return f;
}

// The position of an entry is part of the stored data wherever the field is read by index.
// ServerStartProgramm stores index - 1, so a stored 2 selects entry 3, "Terminplan", and entry 0
// stands for -1. DebugLevel stores the index itself, so 4 is "Debug für Warnungen". Reordering or
// inserting entries there changes the meaning of records already saved.
QStringList festeEinträge(const QString& member)
{
    static const QHash<QString, QStringList> listen = {
        {QStringLiteral("ServerStartProgramm"),
            {QStringLiteral("<kein Prozeß>"),
                QStringLiteral("Objektserver"),
                QStringLiteral("Kommunikation Krankenhaus"),
                QStringLiteral("Terminplan"),
                QStringLiteral("Kommunikation Krankenkasse"),
                QStringLiteral("Datenfernübertragung")}},
        {QStringLiteral("ResponderTyp"), {QStringLiteral("CoCoNet"), QStringLiteral("FTAMlink")}},
        {QStringLiteral("X25Typ"), {QStringLiteral("X25 via FTAMlink"), QStringLiteral("X25 via CAPI")}},
        {QStringLiteral("DebugLevel"),
            {QStringLiteral("Debug ausschalten"),
                QStringLiteral("Debug für kritische Fehler"),
                QStringLiteral("Debug für allgemeine Fehler"),
                QStringLiteral("Debug für fehlerhafte Datenbankanfragen"),
                QStringLiteral("Debug für Warnungen"),
                QStringLiteral("Debug für Meldungen"),
                QStringLiteral("Debug für alle Datenbankanfragen")}},
        {QStringLiteral("StreßKontrolle"), {QStringLiteral("Ein"), QStringLiteral("Aus")}},
        {QStringLiteral("ServerProtokoll"),
            {QStringLiteral("<keine Zuordnung>"),
                QStringLiteral("ncacn_ip_tcp; TCP/IP"),
                QStringLiteral("ncacn_spx; SPX"),
                QStringLiteral("ncacn_np; Named Pipes"),
                QStringLiteral("ncacn_nb_nb; NetBIOS/NetBEUI"),
                QStringLiteral("ncacn_nb_tcp; NetBIOSTCP"),
                QStringLiteral("ncacn_nb_ipx; NetBIOS / IPX"),
                QStringLiteral("ncadg_ipx; Datagrams IPX"),
                QStringLiteral("ncadg_udp; Datagrams UDP"),
                QStringLiteral("DCOM; Distributed COM"),
                QStringLiteral("CORBA; CORBA")}},
        {QStringLiteral("IsKomforterfassung"),
            {QStringLiteral("Komforterfassung"), QStringLiteral("EDIFACT-Feldinhalte")}},
        {QStringLiteral("IsKartenleser"), {QStringLiteral("<kein Kartenleser>"), QStringLiteral("KRONE KVT.1")}},
        {QStringLiteral("DateiKHproKKG"), {QStringLiteral("Ja"), QStringLiteral("Nein")}},
    };
    // A member without fixed entries gets an empty list rather than an error.
    return listen.value(member);
}

// The keys are the members of felder() read by one of the three Schlüssel rules. Their standard
// value "0" is the list index of this entry, so it has to stay the first one in the list.
QString keineAuswahl(const QString& member)
{
    static const QHash<QString, QString> texte = {
        {QStringLiteral("KonfigurationsZeichencode"), QStringLiteral("<kein Zeichencode>")},
        {QStringLiteral("AktionsZeichencode"), QStringLiteral("<kein Zeichencode>")},
        {QStringLiteral("DAVfürAOK"), QStringLiteral("<keine Datenannahme- und -verteilstelle>")},
        {QStringLiteral("VorlageFürAOK"), QStringLiteral("<keine Krankenkassengruppe>")},
        {QStringLiteral("Bundesland"), QStringLiteral("<kein Bundesland zugeordnet>")},
        {QStringLiteral("Etiketten302Rezepte"), QStringLiteral("<kein Etikett>")},
    };
    // An unknown member yields a null string.
    return texte.value(member);
}

QString standardVerzeichnis(const QString& art, const QString& einrichtungsTyp)
{
    // Case and surrounding blanks do not matter, so " kl " is a clinic as well. Any other type, an
    // empty one included, counts as a hospital.
    const bool klinik = einrichtungsTyp.trimmed().compare(QLatin1String("KL"), Qt::CaseInsensitive) == 0;
    if (art == QLatin1String("$Konfiguration"))
        return klinik ? QStringLiteral("C:\\kalVORI\\Konfiguration von der Rehaklinik")
                      : QStringLiteral("C:\\kalVORI\\Konfiguration vom Krankenhaus");
    // The kind is compared with "$Konfiguration" only, so every other text ends here with the
    // directory of the orders. Callers should pass one of the two placeholders of the table and
    // not a real path.
    return klinik ? QStringLiteral("C:\\kalVORI\\Aufträge von der Rehaklinik")
                  : QStringLiteral("C:\\kalVORI\\Aufträge vom Krankenhaus");
}

qint16 intVal(const QString& text, qint16 ersatz)
{
    try {
        // Both conversion steps stand inside the try, because either error type of interest has to
        // end in the fallback and not in the caller.
        const double d = platform::automation::toDouble(framework::base::kalVORITesKonvertierung::ZahlAusText(text));
        // In the default rounding mode halves go to the even neighbour: 2.5 becomes 2 and 3.5
        // becomes 4. A value of 0.5 becomes 0 and therefore ends in the fallback below.
        const double gerundet = std::nearbyint(d);
        // The range is tested on the double, before the cast, since converting a double outside
        // the range of qint16 is undefined. 70000 returns the fallback here, while 32767.4 has
        // already been rounded to 32767 and is kept.
        if (gerundet > 32767 || gerundet < -32768)
            return ersatz;
        // Zero and negative numbers are in range but not usable, so "0" and "-3" with a fallback
        // of 10 both give 10.
        return gerundet > 0 ? qint16(gerundet) : ersatz;
    } catch (const platform::automation::AutomationError& fehler) {
        // The failure is passed on with a label for the value and then swallowed, so the caller
        // gets a number in every case of a failed conversion.
        framework::dialog::UmwandlungMisslungen(fehler, QStringLiteral("Konfigurationswert als Zahl"));
        return ersatz;
    }
}

QString zeilenText(const Variant& liste)
{
    // A member that holds no list, such as Empty or Null, is shown as an empty box.
    if (!liste.isArray())
        return {};
    const SafeArray& a = liste.asArray();
    QString t;
    // Element 0 is skipped even if the array has one, because the lists count from 1. A lower
    // bound above 1 is respected, so no index outside the array is read.
    for (qint32 i = std::max(a.lowerBound(), 1); i <= a.upperBound(); ++i) {
        const Variant& v = a.at(i);
        // Null and Empty are caught before toText and give a line with nothing but CR LF. The
        // element keeps its line, so the lines after it do not move up.
        t += (v.isNull() || v.isEmpty() ? QString() : platform::automation::toText(v).trimmed())
            + QStringLiteral("\r\n");
    }
    return t;
}

// Only CR LF separates elements; a single LF stays inside its element. "a\r\n\r\nb" runs as
// follows: "a" is cut off and "\r\nb" remains, then an empty element is cut off and "b" remains,
// which becomes the third element.
Variant zeilenListe(const QString& text)
{
    // Blanks and tabs are trimmed, line ends are not: an empty line stays an empty element.
    auto trimmen = [](QString t) {
        // QString::trimmed would also remove CR and LF and so swallow the empty lines at the start
        // of the remainder. The expression is static so that it is compiled once and not for each
        // line.
        static const QRegularExpression rand(QStringLiteral("^[ \t]+|[ \t]+$"));
        return t.remove(rand);
    };
    QStringList zeilen;
    // The whole text is trimmed with its line ends, so empty lines at the beginning and the end
    // are lost and only those between two entries survive. This also removes the final CR LF that
    // zeilenText appends.
    QString rest = text.trimmed();
    const QString crlf = QStringLiteral("\r\n");
    while (rest.contains(crlf)) {
        const qsizetype i = rest.indexOf(crlf);
        zeilen << trimmen(rest.left(i));
        // The 2 is the length of CR LF. Each pass removes one separator, so the loop ends.
        rest = trimmen(rest.mid(i + 2));
    }
    // The trimmed text cannot end in a line break, so the remainder is empty here only if there
    // was no text at all. The list then has no elements beyond index 0.
    if (!rest.isEmpty())
        zeilen << rest;
    // The bounds are 0 to n, and the entries go to 1 to n. Element 0 is left unset, which is why
    // zeilenText and other readers of such a list start at 1.
    SafeArray a(0, qint32(zeilen.size()));
    for (qsizetype i = 0; i < zeilen.size(); ++i)
        a(qint32(i + 1)) = Variant(zeilen[i]);
    return a;
}

namespace
{
// The position of a letter is the index of its check box, for reading and writing alike. Changing
// the order would attach stored rights to other boxes; adding a letter also needs the array size
// and both loop limits changed.
const char kBuchstaben[] = "rcpedixah";
}

// Only the presence of a letter counts, not its place or case. " XR " sets box 6 for x and box 0
// for r and leaves the other seven clear; letters outside the nine are ignored.
std::array<bool, 9> zugriffLesen(const QString& text)
{
    const QString t = text.trimmed().toUpper();
    std::array<bool, 9> b {};
    for (int i = 0; i < 9; ++i)
        b[size_t(i)] = t.contains(QChar(QLatin1Char(kBuchstaben[i])).toUpper());
    return b;
}

// Letters come out in lower case and in the order of the boxes. A stored "XR" that is read and
// written back therefore becomes "rx", and no set box gives an empty text.
QString zugriffSchreiben(const std::array<bool, 9>& boxen)
{
    QString t;
    for (int i = 0; i < 9; ++i)
        if (boxen[size_t(i)])
            t += QLatin1Char(kBuchstaben[i]);
    return t;
}

QString proxyText(const QString& rufnummern)
{
    QString adresse;
    // CR LF stands first in the alternation so that it counts as one break; otherwise its two
    // characters would match one after the other and add an empty line. Unlike zeilenListe, single
    // CR and LF separate here as well.
    const QStringList zeilen = rufnummern.trimmed().split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    // Lines that are plain call numbers have no colon and are passed over before the address check
    // is asked.
    for (const QString& z : zeilen)
        if (z.contains(QLatin1Char(':'))
            && framework::base::littleHelpers::IPAdresseUndPortGültig(z, QStringLiteral(":"))) {
            adresse = z.section(QLatin1Char(':'), 0, 0).trimmed() + QStringLiteral("+4321");
            // The first valid line decides; addresses further down have no influence.
            break;
        }
    // Without a valid line the address is empty, but the section and its other entries are still
    // returned, so the result is never an empty text.
    return QStringLiteral("[FTAMlink]\r\nProxyClient=Internet=") + adresse + QStringLiteral("\r\nTrace=0\r\n");
}

namespace
{
// On failure wert keeps its old value, so callers must look at the return value first.
bool ganzeZahl(const QString& text, qint32& wert)
{
    bool ok = false;
    // The whole trimmed text has to be a number: "12a" and an empty text both fail. Parsing in 64
    // bits lets a value such as 2147483648 be read correctly and then refused by the range test
    // instead of being cut off.
    const qlonglong n = text.trimmed().toLongLong(&ok);
    if (!ok || n > 2147483647LL || n < -2147483648LL)
        return false;
    wert = qint32(n);
    return true;
}
} // namespace

Variant einstellungsWert(qint32 datenTyp, const QString& text)
{
    switch (datenTyp) {
    // Both text types are taken exactly as typed, including blanks at either end.
    case 1:
    case 8:
        return Variant(text);
    case 2:
    case 3:
    case 17: {
        qint32 n = 0;
        // An empty text fails here too, although einstellungsWertGültig accepts it. Callers have
        // to deal with an empty box before they convert.
        if (!ganzeZahl(text, n))
            throw platform::automation::AutomationError(-90000,
                QStringLiteral("Der Wert ") + text + QStringLiteral(" ist keine ganze Zahl."),
                QStringLiteral("Einstellung"));
        return Variant(n);
    }
    case 7:
        // A conversion error from the date is not caught and reaches the caller;
        // einstellungsWertGültig catches the same error and answers false.
        return framework::base::kalVORITesKonvertierung::DatumAusWert(Variant(text));
    case 11: {
        // "nein", "no" and "0" are no as much as "falsch" and "false".
        const QString t = text.trimmed().toLower();
        // The first letter covers "falsch", "false" and "f", the other forms must match
        // completely. Everything else is True, so "ja", "1" and even an empty text give True.
        const bool nein = t.startsWith(QLatin1Char('f')) || t == QLatin1String("nein") || t == QLatin1String("no")
            || t == QLatin1String("n") || t == QLatin1String("0");
        return Variant(!nein);
    }
    // Types without a rule give Empty and no error, so the caller cannot tell them from a failure
    // by an exception.
    default:
        return Variant();
    }
}

bool einstellungsWertGültig(qint32 datenTyp, const QString& text)
{
    // An empty box is valid for every type, since it means that there is no value.
    if (text.isEmpty())
        return true;
    qint32 n = 0;
    switch (datenTyp) {
    case 2:
    case 3:
    case 17:
        return ganzeZahl(text, n);
    case 7:
        // The conversion comes first because it may throw, which already settles the answer. If it
        // succeeds, IstDatum still has the last word.
        try {
            framework::base::kalVORITesKonvertierung::DatumAusWert(Variant(text));
        } catch (const platform::automation::AutomationError& fehler) {
            framework::dialog::UmwandlungMisslungen(fehler, QStringLiteral("Konfigurationswert als Datum"));
            return false;
        }
        return framework::base::kalVORITesKonvertierung::IstDatum(Variant(text));
    // Texts need no check, and Bool needs none either because einstellungsWert turns any text into
    // True or False.
    default:
        return true;
    }
}

// The set of names is not the set of convertible types: 17 is converted by einstellungsWert but
// shown here as "unbekannt(17)". Putting the number into the text keeps unnamed types
// distinguishable.
QString datenTypName(qint32 datenTyp)
{
    switch (datenTyp) {
    case 0:
        return QStringLiteral("Empty");
    case 1:
        return QStringLiteral("Passwort");
    case 2:
        return QStringLiteral("Integer");
    case 3:
        return QStringLiteral("Long");
    case 7:
        return QStringLiteral("Date");
    case 8:
        return QStringLiteral("String");
    case 11:
        return QStringLiteral("Bool");
    default:
        return QStringLiteral("unbekannt(") + QString::number(datenTyp) + QLatin1Char(')');
    }
}

} // namespace konfiguration
