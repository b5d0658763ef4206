// SPDX-License-Identifier: GPL-3.0-or-later
// The evaluation of the processing-status rows: the three row sets read once per new
// evaluation, the red, negative-list and yellow passes, and the reset before each run.
#include "dialogs/administration/vimo/status_auswertung.h"

namespace vimo
{

namespace
{

// Turns the server's processing-status rows into counters, keyed status lists and negative-list
// sums. ermitteln drives a run: it resets the results, settles the client filter, re-reads the row
// sets if the marker date has changed, then makes the red, negative-list and yellow passes over
// them. The passes add to the rot and gelb counters and hand each row, with a heading text, to an
// entry routine that files its detail records in a list. The red pass must come before the
// negative-list pass, which compares its numbers with the message lists filled there. Rows,
// details and IK names stay cached between runs.
const QString CRLF = QStringLiteral("\r\n");

} // namespace

const std::vector<Verfahrenszeile>& verfahrenszeilen()
{
    // The vector is built once and never changed, so the pointers verfahrenszeile hands out stay
    // valid. The names are compared exactly with what verfahrenName returns; a name that differs
    // by one blank counts as a procedure without a row.
    static const std::vector<Verfahrenszeile> z {{QStringLiteral("§301 Abs 1 SGB V"), QStringLiteral("3011"), {}},
        {QStringLiteral("§301 Abs 1 SGB V DGUV"), QStringLiteral("DGUV"), {}},
        {QStringLiteral("PKV 301"), QStringLiteral("PKV"), {}},
        {QStringLiteral("§301 Abs 4 SGB V XML"), QStringLiteral("3014XML"), {}},
        {QStringLiteral("§301 Abs 4 SGB V"), QStringLiteral("3014"), {}},
        {QStringLiteral("§302 SGB V"), QStringLiteral("302"), {}},
        {QStringLiteral("§300 SGB V"), QStringLiteral("300"), {}},
        {QStringLiteral("§105 SGB XI"), QStringLiteral("105"), {}},
        {QStringLiteral("DALE-UV"), QStringLiteral("DALE"), {}},
        {QStringLiteral("§295 SGB V"), QStringLiteral("295"), {}},
        {QStringLiteral("ASV_TA2a"), QStringLiteral("ASV"), {}},
        {QStringLiteral("kalVORI"), QStringLiteral("KTS"), QStringLiteral("DTRANS")}};
    return z;
}

const Verfahrenszeile* verfahrenszeile(const QString& name)
{
    for (const Verfahrenszeile& v : verfahrenszeilen())
        if (v.name == name)
            return &v;
    return nullptr;
}

const std::vector<FehlZeile>& fehlZeilen()
{
    // The type codes must match those rotZählen puts together from "FEHL_", the direction letter
    // and the short name. A code spelled differently here would read as 0 in
    // roteEinträgeVorhanden.
    static const std::vector<FehlZeile> z {{QStringLiteral("FEHL_E3011"), QStringLiteral("§301 Abs 1 SGB V"), true},
        {QStringLiteral("FEHL_EDGUV"), QStringLiteral("§301 Abs 1 SGB V DGUV"), true},
        {QStringLiteral("FEHL_EPKV"), QStringLiteral("PKV 301"), true},
        {QStringLiteral("FEHL_S3011"), QStringLiteral("§301 Abs 1 SGB V"), false},
        {QStringLiteral("FEHL_SDGUV"), QStringLiteral("§301 Abs 1 SGB V DGUV"), false},
        {QStringLiteral("FEHL_SPKV"), QStringLiteral("PKV 301"), false}};
    return z;
}

// Only a reference is kept, so the source must outlive this object.
Auswertung::Auswertung(Quelle& quelle)
    : m_quelle(quelle)
{ }

qint32 Auswertung::zähler(const QString& typ) const
{
    // Looking up with find keeps the method const and adds no empty counter for a type that did
    // not occur; such a type counts as 0.
    const auto it = rot.find(typ);
    return it == rot.end() ? 0 : it->second;
}

qint32 Auswertung::gelbZähler(const QString& typ) const
{
    const auto it = gelb.find(typ);
    return it == gelb.end() ? 0 : it->second;
}

// Adds up the gap, standing-order, directory, certificate and FEHL counters. The DateiIP, DateiKP
// and procedure counters are left out, so red files or messages alone do not make this true.
bool Auswertung::roteEinträgeVorhanden() const
{
    qint32 summe = zähler(QStringLiteral("DateiLückenKP")) + zähler(QStringLiteral("DateiLückenIP"))
        + zähler(QStringLiteral("Dauerauftrag")) + zähler(QStringLiteral("VerzeichnisIP"))
        + zähler(QStringLiteral("Zertifikat"));
    for (const FehlZeile& f : fehlZeilen())
        summe += zähler(f.typ);
    return summe > 0;
}

std::vector<Detail> Auswertung::standLesen(qint32 nummer, qint32 art)
{
    // The separator keeps the two numbers apart: row 1 with kind 21 gives "1#21", row 12 with kind
    // 1 gives "12#1".
    const QString schlüssel = QString::number(nummer) + QLatin1Char('#') + QString::number(art);
    auto it = m_standCache.find(schlüssel);
    // An empty result does not count as cached and is asked for again at the next call; a filled
    // one stays until ermitteln reads new rows.
    if (it == m_standCache.end() || it->second.empty())
        it = m_standCache.insert_or_assign(schlüssel, m_quelle.standLesen(nummer, art)).first;
    return it->second;
}

// Looks the name up once per IK and keeps it for the life of the object, the placeholders
// included. The pseudo IKs are fetched at the first IK without a name and then reused, even if
// that list is empty.
QString Auswertung::ikNameAnzeige(const QString& ik)
{
    auto it = m_ikNamen.find(ik);
    if (it == m_ikNamen.end()) {
        QString name = m_quelle.ikName(ik);
        if (name.isEmpty()) {
            if (!m_pseudoGelesen) {
                m_pseudoIKs = m_quelle.pseudoIKs();
                m_pseudoGelesen = true;
            }
            name = m_pseudoIKs.contains(ik) ? QStringLiteral("<PseudoIK für Annahmestelle>")
                                            : QStringLiteral("<unbekannt>");
        }
        it = m_ikNamen.emplace(ik, name).first;
    }
    return ik + QStringLiteral("; ") + it->second;
}

// Only identifiers with the fixed prefix get a name: "DAV.PROTOKOLL - 7" becomes that text, "; "
// and the davName of "7". Others come back unchanged.
QString Auswertung::dauerauftragBezeichnung(const QString& kennung)
{
    static const QString präfix = QStringLiteral("DAV.PROTOKOLL - ");
    if (!kennung.startsWith(präfix))
        return kennung;
    return kennung + QStringLiteral("; ") + m_quelle.davName(kennung.mid(präfix.size()));
}

bool Auswertung::zeileSichtbar(const QString& typ)
{
    const QString kopf
        = QStringLiteral("WHERE Typ IN ('") + typ + QStringLiteral("') AND Richtung = '' AND RegelService <> ''");
    // A rule without an IK applies to all clients and hides the type at once. The client condition
    // is asked only after that, and it can be appended directly because it brings its own leading
    // " AND".
    if (m_quelle.regelnAnzahl(kopf + QStringLiteral(" AND IK = ''")) > 0)
        return false;
    if (mandantBedingung.isEmpty())
        return true;
    return m_quelle.regelnAnzahl(kopf + mandantBedingung) == 0;
}

void Auswertung::initialisieren()
{
    buchstaben.clear();
    // Indexing creates the empty letter maps. statusEintragHinzufügen looks a procedure up with
    // find, so the letters of a procedure not set up here would not be gathered.
    buchstaben[QStringLiteral("DateiIP")];
    buchstaben[QStringLiteral("DateiKP")];
    lückenIKs.clear();
    negativ.clear();
    for (const Verfahrenszeile& v : verfahrenszeilen()) {
        buchstaben[v.name];
        negativ[v.name] = NegativSumme {};
    }
    // The FEHL frames are hidden when a suppression rule for all clients, or else for the
    // chosen clients, exists.
    auto fehlSichtbar = [this](const QString& richtung) {
        const QString kopf = QStringLiteral("WHERE Typ IN ('FEHL') AND Richtung = '") + richtung
            + QStringLiteral("' AND RegelService LIKE '%;unterdrückt;%'");
        if (m_quelle.regelnAnzahl(kopf + QStringLiteral(" AND IK = ''")) > 0)
            return false;
        return m_quelle.regelnAnzahl(
                   kopf + (mandantBedingung.isEmpty() ? QStringLiteral(" AND IK = ''") : mandantBedingung))
            == 0;
    };
    fehlEAnzeigen = fehlSichtbar(QStringLiteral("E"));
    fehlSAnzeigen = fehlSichtbar(QStringLiteral("S"));
    listen.clear();
    rot.clear();
    gelb.clear();
    nachrichten = 0;
    lückenEmail.clear();
}

// The letter leads the display key, and status lists are walked in key order, so it groups the
// gaps by procedure. PKV 301 and §301 Abs 4 XML get their own group only for the external lists;
// otherwise they fall under "Z:" with the rest.
QString Auswertung::gapPräfix(const QString& verfahren, bool extern_) const
{
    if (verfahren == QStringLiteral("§301 Abs 1 SGB V"))
        return QStringLiteral("A:");
    if (verfahren == QStringLiteral("§301 Abs 1 SGB V DGUV"))
        return QStringLiteral("B:");
    if (extern_ && verfahren == QLatin1String("PKV 301"))
        return QStringLiteral("C:");
    if (extern_ && verfahren == QStringLiteral("§301 Abs 4 SGB V XML"))
        return QStringLiteral("D:");
    return QStringLiteral("Z:");
}

// Files one red row by its type. The counter grows by the row's anzahlFehler, whereas the list
// entries take their counts from the detail records, so the two are separate figures. References
// from liste() stay valid while other lists are created, because std::map does not move its
// elements.
void Auswertung::rotZählen(const Zeile& z, bool sammeln)
{
    if (sammeln)
        offeneIKs[z.ik] = true;
    const QString verfahren = m_quelle.verfahrenName(z.gv);
    const QString& typ = z.typ;
    if (typ == QLatin1String("DateiIP") || typ == QLatin1String("DateiKP")) {
        rot[typ] += z.anzahlFehler;
        statusEintragHinzufügen(z.richtung, z.nummer, liste(typ), typ, z.tag, z.test);
    } else if (typ == QStringLiteral("DateiLückenKP")) {
        rot[typ] += z.anzahlFehler;
        const QString präfix = gapPräfix(verfahren, true);
        // The address set for this partner and procedure number wins; the partner's general
        // address is used only when that setting is empty.
        QString adresse = m_quelle.einstellung(QStringLiteral("DATEILÜCKEN_ANFORDERN_EMAIL"), z.ausprägung1, z.gv);
        if (adresse.isEmpty())
            adresse = m_quelle.partnerEmail(z.ausprägung1);
        QString text;
        if (z.richtung == QLatin1String("E")) {
            text = präfix + QStringLiteral("Empfangen  ") + verfahren + CRLF + QStringLiteral("EMail: ") + adresse
                + CRLF + ikNameAnzeige(z.ausprägung1) + QStringLiteral(" --> ") + ikNameAnzeige(z.ik);
            lückenEintragHinzufügen(z.nummer, liste(typ), text);
            // Requests are gathered per prefix and address, so several gaps of one partner end up
            // in one text. Procedures that share the "Z:" prefix also share a text if the address
            // is the same. Only received gaps are requested; sent ones get a list entry alone.
            QString& mail = lückenEmail[präfix + adresse];
            mail += ikNameAnzeige(z.ausprägung1) + QStringLiteral(" --> ") + ikNameAnzeige(z.ik) + CRLF;
            for (const Detail& d : standLesen(z.nummer, 1))
                mail += d.objekte + CRLF + CRLF + CRLF;
        } else {
            text = präfix + QStringLiteral("Senden  ") + verfahren + CRLF + QStringLiteral("Email: ") + adresse + CRLF
                + ikNameAnzeige(z.ik) + QStringLiteral(" --> ") + ikNameAnzeige(z.ausprägung1);
            lückenEintragHinzufügen(z.nummer, liste(typ), text);
        }
        // Both ends of the transfer are marked under "procedure:IK", so either institution can be
        // found by its own IK.
        lückenIKs[verfahren + QLatin1Char(':') + z.ik] = true;
        lückenIKs[verfahren + QLatin1Char(':') + z.ausprägung1] = true;
    } else if (typ == QStringLiteral("DateiLückenIP")) {
        rot[typ] += z.anzahlFehler;
        const bool empfangen = z.richtung == QLatin1String("E");
        QString text = gapPräfix(verfahren, false)
            + (empfangen ? QStringLiteral("Empfangen") : QStringLiteral("Senden")) + QStringLiteral("  ") + verfahren
            + CRLF + ikNameAnzeige(z.ik) + (empfangen ? QStringLiteral(" <-- ") : QStringLiteral(" --> "))
            + ikNameAnzeige(z.ausprägung1);
        if (z.vorsystem > 0)
            text += CRLF + QStringLiteral("Vorsystem: ") + QString::number(z.vorsystem) + vorsystemText(z.vorsystem);
        lückenEintragHinzufügen(z.nummer, liste(typ), text);
        lückenIKs[verfahren + QLatin1Char(':') + z.ik] = true;
        lückenIKs[verfahren + QLatin1Char(':') + z.ausprägung1] = true;
    } else if (typ == QLatin1String("FEHL")) {
        const bool empfangen = z.richtung == QLatin1String("E");
        // Any procedure other than the two §301 Abs 1 ones is counted under PKV.
        QString kürzel = QStringLiteral("PKV");
        if (verfahren == QStringLiteral("§301 Abs 1 SGB V"))
            kürzel = QStringLiteral("3011");
        else if (verfahren == QStringLiteral("§301 Abs 1 SGB V DGUV"))
            kürzel = QStringLiteral("DGUV");
        const QString fehlTyp
            = QStringLiteral("FEHL_") + (empfangen ? QStringLiteral("E") : QStringLiteral("S")) + kürzel;
        rot[fehlTyp] += z.anzahlFehler;
        // "FEHL" is passed on instead of the full code; it is neither a file nor a message type,
        // so the entry routine takes the category text from the detail record as it is.
        statusEintragHinzufügen(z.richtung, z.nummer, liste(fehlTyp), QStringLiteral("FEHL"), z.tag, z.test);
    } else if (typ == QLatin1String("NTV") || typ == QLatin1String("NTV-FHL")) {
        // The check stands before the counting, so nachrichten stays equal to the sum of the
        // procedure counters. Without it a procedure that has no row would add messages that no
        // button shows.
        if (!verfahrenszeile(verfahren)) {
            if (wartung)
                m_quelle.wartungsHinweis(verfahren + QStringLiteral(" GV wird nicht erfasst!"));
            return;
        }
        nachrichten += z.anzahlFehler;
        rot[verfahren] += z.anzahlFehler;
        statusEintragHinzufügen(
            z.richtung, z.nummer, liste(verfahren), QStringLiteral("NTV"), z.tag, z.test, verfahren);
    } else if (typ == QLatin1String("Dauerauftrag")) {
        rot[typ] += z.anzahlFehler;
        dauerauftragEintragHinzufügen(z.nummer,
            liste(typ),
            QStringLiteral("Dauerauftrag: ") + dauerauftragBezeichnung(z.ausprägung1) + CRLF
                + QStringLiteral("Service: ") + z.ausprägung2 + CRLF);
    } else if (typ == QLatin1String("VerzeichnisIP")) {
        rot[typ] += z.anzahlFehler;
        QString text = QStringLiteral("Krankenhausgruppe:  ") + ikNameAnzeige(z.ik);
        if (z.vorsystem != 0)
            text += CRLF + QStringLiteral("Vorsystem:  ") + QString::number(z.vorsystem) + vorsystemText(z.vorsystem);
        text += CRLF + QStringLiteral("Bereich:  ") + z.ausprägung1 + CRLF;
        verzeichnisEintragHinzufügen(z.nummer, liste(typ), text);
    } else if (typ == QLatin1String("Zertifikat")) {
        rot[typ] += z.anzahlFehler;
        zertifikatEintragHinzufügen(z.nummer, liste(typ), zertifikatText(z));
    } else if (typ != QLatin1String("NegativListe") && wartung) {
        m_quelle.wartungsHinweis(typ + QStringLiteral(" Typ nicht bekannt bei Status Rot!"));
    }
}

QString Auswertung::vorsystemText(qint32 vorsystem) const
{
    // Callers put the result straight after the number, which is why the fallback brings its own
    // "; ".
    const auto it = vorsysteme.find(QString::number(vorsystem));
    return it == vorsysteme.end() ? QStringLiteral("; <Vorsystem unbekannt>") : it->second;
}

QString Auswertung::zertifikatText(const Zeile& z)
{
    // The text ends with an open "Status:  "; zertifikatEintragHinzufügen completes it with the
    // status of each detail record, so one certificate can give several entries.
    return QStringLiteral("Eigentümer:  ") + ikNameAnzeige(z.ik) + CRLF
        + QStringLiteral("Aktueller Schlüssel gültig bis:  ") + z.ausprägung1 + CRLF
        + QStringLiteral("Ansprechpartner:  ") + z.ausprägung2 + CRLF + QStringLiteral("Status:  ");
}

void Auswertung::ermitteln(const QString& mandantText, const QString& übergeben)
{
    initialisieren();
    QString filter = übergeben;
    bool sammeln = false;
    if (filter.isEmpty()) {
        if (mandantText != QLatin1String("<alle Mandanten>")
            && mandantText != QLatin1String("<alle Mandanten des Benutzers>"))
            filter = mandantText.left(9);
        else if (!mandantenFilterAufbau) {
            // Open IKs are gathered only in a run over all clients while the client filter is not
            // being built. A filtered run leaves offeneIKs from the earlier run untouched, as it
            // would see just a part of them.
            sammeln = true;
            mandantenFilterAktuell = false;
            offeneIKs.clear();
        }
    }
    const QDateTime datum = m_quelle.auswertungsDatum();
    // The flag is needed for the first run: without a marker row the date is invalid and equals
    // the initial m_auswertungsDatum, so the comparison alone would never read anything. With an
    // unchanged date a change of client only filters the cached rows again.
    if (!m_gelesen || datum != m_auswertungsDatum) {
        m_auswertungsDatum = datum;
        m_gelesen = true;
        const QString suffix = ersterMandant == QLatin1String("<alle Mandanten des Benutzers>")
            ? QStringLiteral(" AND IK IN ") + mandantenIKListe
            : QString();
        m_roteZeilen
            = m_quelle.zeilenLesen(QStringLiteral("WHERE IstAbgeschlossen = False AND IstAktuell = True") + suffix);
        m_negativZeilen = m_quelle.zeilenLesen(
            QStringLiteral("WHERE IstAbgeschlossen = False AND IstAktuell = True AND TYP IN('NegativListe')") + suffix);
        m_gelbeZeilen
            = m_quelle.zeilenLesen(QStringLiteral("WHERE TYP IN ('DateiKP', 'Zertifikat', 'DateiLückenKP', "
                                                  "'DateiLückenIP') AND AnzahlUnterdrückt > 0 AND IstAktuell = True")
                + suffix);
        // The details belong to the rows just replaced; keeping them would mix the old state with
        // new counters.
        m_standCache.clear();
    }
    auto zählt = [&filter](const Zeile& z) { return filter.isEmpty() || z.ik == filter; };

    for (const Zeile& z : m_roteZeilen)
        if (zählt(z))
            rotZählen(z, sammeln);

    for (const Zeile& z : m_negativZeilen) {
        if (!zählt(z))
            continue;
        const QString verfahren = m_quelle.verfahrenName(z.gv);
        const std::vector<Detail> stand = standLesen(z.nummer, 1);
        // The sum takes its numbers from a single detail record, so a row with none or several is
        // left out completely, its count included.
        if (stand.size() != 1) {
            if (wartung)
                m_quelle.wartungsHinweis(QStringLiteral("NegativListe GV ") + verfahren + QStringLiteral(" hat   ")
                    + QString::number(stand.size()) + QStringLiteral("  Einträge   in Verarbeitungsstand!") + CRLF
                    + CRLF + QStringLiteral("Erlaubt ist nur ein Eintrag."));
            continue;
        }
        if (!verfahrenszeile(verfahren)) {
            if (wartung)
                m_quelle.wartungsHinweis(
                    verfahren + QStringLiteral(" GV bei NegativListe Auswertung wird nicht erfasst!"));
            continue;
        }
        NegativSumme& s = negativ[verfahren];
        s.anzahl += z.anzahlFehler;
        // Each cleaned list is empty or ends with ", ", so lists can simply be joined: "12, " and
        // "15, " give "12, 15, ".
        s.objekte += objektListeBereinigen(stand.front().objekte);
    }
    // Runs once all rows are summed, since negativListeAbgleichen puts the finished number list in
    // brackets and nothing can be appended after that.
    for (const Verfahrenszeile& v : verfahrenszeilen())
        negativListeAbgleichen(negativ[v.name], liste(v.name));

    for (const Zeile& z : m_gelbeZeilen) {
        if (!zählt(z))
            continue;
        if (z.typ == QLatin1String("DateiKP")) {
            // The count comes from the matching detail records of kind 2, not from
            // anzahlUnterdrückt, so only files with an open send order turn the counter yellow.
            gelb[z.typ] += sendeauftragEintragHinzufügen(z.nummer, liste(z.typ), z.tag, z.test, 2);
        } else if (z.typ == QLatin1String("Zertifikat")) {
            gelb[z.typ] += z.anzahlUnterdrückt;
            zertifikatEintragHinzufügen(z.nummer, liste(z.typ), zertifikatText(z), 2);
        } else if (z.typ == QStringLiteral("DateiLückenKP") || z.typ == QStringLiteral("DateiLückenIP")) {
            gelb[z.typ] += z.anzahlUnterdrückt;
            const bool empfangen = z.richtung == QLatin1String("E");
            const QString text = ikNameAnzeige(z.ik) + (empfangen ? QStringLiteral(" <-- ") : QStringLiteral(" --> "))
                + ikNameAnzeige(z.ausprägung1) + CRLF
                + (empfangen ? QStringLiteral("Empfangene") : QStringLiteral("Gesendete"))
                + QStringLiteral(" Dateinummernfolge nicht korrekt für ") + m_quelle.verfahrenName(z.gv);
            // Yellow entries go into the same lists as the red ones. This text has no prefix
            // letter, so keys starting with an IK's digits sort before the red "A:" to "Z:"
            // groups.
            lückenEintragHinzufügen(z.nummer, liste(z.typ), text, 2);
        } else if (wartung) {
            m_quelle.wartungsHinweis(z.typ + QStringLiteral(" Typ nicht bekannt beim Status Gelb!"));
        }
    }
}

} // namespace vimo
