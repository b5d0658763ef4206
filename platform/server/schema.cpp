// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/server/schema.h"

#include "platform/automation/object.h"

namespace platform::server
{

QString Schema::schlüssel(const QString& name)
{
    return platform::automation::memberKey(name);
}

const Spalte* Klasse::spalte(const QString& name) const
{
    static const Spalte nummer {QStringLiteral("Nummer"), Spaltentyp::Long};
    const QString key = Schema::schlüssel(name);
    if (key == QLatin1String("nummer"))
        return &nummer;
    if (!spaltenSchlüssel.isEmpty()) {
        const auto i = spaltenSchlüssel.constFind(key);
        return i == spaltenSchlüssel.cend() ? nullptr : &spalten[size_t(*i)];
    }
    for (const Spalte& s : spalten) {
        if (Schema::schlüssel(s.name) == key)
            return &s;
        for (const QString& alias : s.aliase)
            if (Schema::schlüssel(alias) == key)
                return &s;
    }
    return nullptr;
}

std::vector<Spalte> Klasse::alleSpalten() const
{
    std::vector<Spalte> alle {{QStringLiteral("Nummer"), Spaltentyp::Long}};
    alle.insert(alle.end(), spalten.begin(), spalten.end());
    return alle;
}

Schema::Schema()
    : m_klassen(deklarierteKlassen())
{
    // Records that two users may edit at once: a save is checked against the stamp the user
    // loaded, so that the later of two saves cannot overwrite the earlier one unseen.
    static const char* const gestempelt[] = {"Nachricht",
        "KommunikationsPartner",
        "InhausPartner",
        "DateiKommunikationsPartner",
        "DateiInhausPartner",
        "Benutzer",
        "Krankenhaus",
        "Krankenkasse",
        // The other partner master data kept in maintenance dialogs of their own.
        "KrankenhausGruppe",
        "KrankenkassenGruppe",
        "KrankenhausGruppe302",
        "Rechenzentrum",
        "DAV",
        "Leistungserbringer",
        "TrustCenter",
        // The maintained catalogues of the installation.
        "Verfahren",
        "SchluesselVerzeichnis",
        "Zeichencode",
        "KatalogDefinition",
        "Drucker",
        // Standing orders: the scheduler plans their jobs without writing them.
        "Dauerauftrag",
        // Hospital and insurer cases, kept in the case dialogs.
        "FallKH",
        "FallKK",
        // Number ranges: a number the server draws moves the stamp on without being checked.
        "NummernkreisTyp",
        // The typed settings and the server configuration, certificates, the §302 service catalogue
        // and the §302/§105 billing keys, the long texts and the jobs.
        "EinstellungsTyp",
        "Konfiguration",
        "Zertifikat",
        "LeistungsKatalog302",
        "LEAbrSchluessel",
        "Texte",
        "Auftrag",
        // The services and the conflict records carry stamps, so that two administrators in their
        // maintenance dialogs do not save over each other unseen.
        "Service",
        "Fehler"};
    for (Klasse& k : m_klassen)
        for (const char* tabelle : gestempelt)
            if (!k.intern && k.tabelle == QLatin1String(tabelle) && !k.spalte(ÄnderungsstandSpalte)) {
                k.spalten.push_back({ÄnderungsstandSpalte, Spaltentyp::Long, {}, true});
                k.mitÄnderungsstand = true;
            }
    m_struktur.resize(24, nullptr);
    for (const Klasse& k : m_klassen)
        if (k.strukturTabelle >= 0 && k.strukturTabelle < 24)
            m_struktur[size_t(k.strukturTabelle)] = &k;
    // Look-ups by key, built once: every request names classes, tables and columns. The first
    // declaration of a name wins, as the searches in declaration order did.
    for (Klasse& k : m_klassen) {
        QHash<QString, qsizetype> spaltenSchlüssel;
        for (qsizetype i = 0; i < qsizetype(k.spalten.size()); ++i) {
            if (!spaltenSchlüssel.contains(schlüssel(k.spalten[size_t(i)].name)))
                spaltenSchlüssel.insert(schlüssel(k.spalten[size_t(i)].name), i);
            for (const QString& alias : k.spalten[size_t(i)].aliase)
                if (!spaltenSchlüssel.contains(schlüssel(alias)))
                    spaltenSchlüssel.insert(schlüssel(alias), i);
        }
        k.spaltenSchlüssel = std::move(spaltenSchlüssel);
        if (!k.intern && !m_nachName.contains(schlüssel(k.name)))
            m_nachName.insert(schlüssel(k.name), &k);
        if (!m_nachTabelle.contains(schlüssel(k.tabelle)))
            m_nachTabelle.insert(schlüssel(k.tabelle), &k);
    }
    // Class names with umlauts are also found in their ASCII spelling ("Pruefverfahren").
    for (const Klasse& k : m_klassen) {
        QString ascii = k.name;
        ascii.replace(QChar(0x00FC), QLatin1String("ue")).replace(QChar(0x00F6), QLatin1String("oe"));
        ascii.replace(QChar(0x00E4), QLatin1String("ae")).replace(QChar(0x00DC), QLatin1String("Ue"));
        ascii.replace(QChar(0x00D6), QLatin1String("Oe")).replace(QChar(0x00C4), QLatin1String("Ae"));
        if (!k.intern && ascii != k.name && !m_nachName.contains(schlüssel(ascii)))
            m_nachName.insert(schlüssel(ascii), &k);
    }
    // The hospital associations are also known by the short name the partner dialogs use.
    if (const Klasse* kg = m_nachName.value(schlüssel(QStringLiteral("KrankenhausGesellschaft")), nullptr))
        if (!m_nachName.contains(schlüssel(QStringLiteral("KHGesellschaft"))))
            m_nachName.insert(schlüssel(QStringLiteral("KHGesellschaft")), kg);
    // Conditions may name a table by its class name (the two differ for a few classes).
    for (const Klasse& k : m_klassen)
        if (!m_nachTabelle.contains(schlüssel(k.name)))
            m_nachTabelle.insert(schlüssel(k.name), &k);
}

const Schema& Schema::instance()
{
    static const Schema schema;
    return schema;
}

const Klasse* Schema::klasse(const QString& name) const
{
    return m_nachName.value(schlüssel(name), nullptr);
}

const Klasse* Schema::tabelle(const QString& tabellenName) const
{
    return m_nachTabelle.value(schlüssel(tabellenName), nullptr);
}

} // namespace platform::server
