// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/server/schema.h"
#include "platform/server/server_export.h"

#include <QHash>
#include <QSet>
#include <QString>

#include <vector>

namespace platform::server
{

class Datenbank;

/// One file of the structure catalogue (platform/server/katalog), checked and built in.
struct KatalogDatei
{
    const char* name;
    const char* text;
};
/// The catalogue's files, written by katalog_pruefen.py at build time.
const std::vector<KatalogDatei>& katalogDateien();

/// One field of a segment-type variant: the element position and where it is stored.
struct TESSARO_SERVER_EXPORT KatalogFeld
{
    int position = 2;
    QString spalte; ///< column of the storage table
    QString anzeigename;
    QString format; ///< "an", "n" or "d"
    int minLänge = 0;
    int maxLänge = 0; ///< 0: no limit
    bool muss = false;
    qint32 feldTyp = 0; ///< number of the SegmentFeldTyp row
    qint32 zuordnung = 0; ///< number of the SegmentFeldTypZuordnung row
    /// A field of the procedure's format with a name of its own: a simple data element, one
    /// value, every ":" in it data. The other positions may hold composites.
    bool einfach = false;
};

/// One segment-type variant: a structure key of the segment builders.
struct TESSARO_SERVER_EXPORT KatalogSegmentVariante
{
    qint32 nummer = 0;
    QString schlüssel; ///< structure key, element 0 of a segment
    QString tag; ///< element 1
    int elemente = 0; ///< elements of the builder's segment
    qint32 segmentTyp = 0;
    qint32 gesetzesVorlage = 0;
    QString tabelle; ///< the storage table
    std::vector<KatalogFeld> felder; ///< elements 2 to elemente - 1, in order
};

struct TESSARO_SERVER_EXPORT KatalogSegmentTyp
{
    qint32 nummer = 0;
    QString name; ///< procedure + "." + tag
    qint32 gesetzesVorlage = 0;
    QString tag;
    QString tabelle;
    QString bezeichnung;
    int elemente = 0; ///< elements of its longest variant
};

struct TESSARO_SERVER_EXPORT KatalogGesetzesVorlage
{
    qint32 nummer = 0;
    QString name, kurzname, bezeichnung;
    QStringList präfixe;
};

struct TESSARO_SERVER_EXPORT KatalogNachrichtenTyp
{
    qint32 nummer = 0;
    qint32 gesetzesVorlage = 0;
    QString kurztyp, bezeichnung;
    std::vector<qint32> varianten;
};

struct TESSARO_SERVER_EXPORT KatalogNachrichtenVariante
{
    qint32 nummer = 0;
    QString name;
    qint32 nachrichtenTyp = 0;
    QString listentext, versionstext, richtung;
    /// XML schema and business-case version (nachrichtentypvarianten_versionen.tsv); empty
    /// for the variants of other procedures.
    QString xmlVersion, geschäftsfall;
    /// The message identifier after the short type, elements 9, 10 and 11 of the variant's row:
    /// version, release and agency (nachrichtenkennungen.tsv), for the rehabilitation XML
    /// variants the XML version twice and the business-case version. Empty parts where the
    /// catalogue names none.
    QString kennungVersion, kennungFreigabe, kennungOrganisation;
};

/// The structure catalogue: procedures, message types and variants, segment types and variants
/// with their fields and storage tables, dispatch-unit types and procedure identifiers. Read once
/// from the built-in files; the server fills its structure tables from it when it creates a
/// database, and stores segments into the tables it names.
class TESSARO_SERVER_EXPORT StrukturKatalog
{
public:
    static const StrukturKatalog& instanz();

    const std::vector<KatalogGesetzesVorlage>& gesetzesVorlagen() const { return m_gv; }
    const std::vector<KatalogNachrichtenTyp>& nachrichtenTypen() const { return m_nt; }
    const std::vector<KatalogNachrichtenVariante>& nachrichtenVarianten() const { return m_ntv; }
    const std::vector<KatalogSegmentTyp>& segmentTypen() const { return m_st; }
    const std::vector<KatalogSegmentVariante>& segmentVarianten() const { return m_stv; }

    /// The variant of a structure key (exact, case counts); null when the catalogue lacks it.
    const KatalogSegmentVariante* variante(const QString& schlüssel) const;
    const KatalogSegmentVariante* variante(qint32 nummer) const;
    const KatalogNachrichtenVariante* nachrichtenVariante(qint32 nummer) const;

    /// The segment tables as server classes: the fixed columns, then the fields of every
    /// variant stored there.
    std::vector<Klasse> segmentTabellen() const;

    /// Whether the message list reads this segment table and field although the catalogue does
    /// not keep it yet (ausstehend.tsv; field "*" for a whole table): its columns stay empty.
    bool ausstehend(const QString& tabelle, const QString& feld) const;

    /// Fills the empty structure tables of a new database and notes the catalogue's state in it.
    void laden(Datenbank& db) const;

    /// The state of the built-in catalogue: a digest of the data lines of its files.
    QString stand() const;

    /// Refuses a database whose structure tables and segment tables were filled from another
    /// state of the catalogue: its segments would be read into other elements or not at all.
    void prüfen(Datenbank& db) const;

private:
    StrukturKatalog();
    std::vector<KatalogGesetzesVorlage> m_gv;
    std::vector<KatalogNachrichtenTyp> m_nt;
    std::vector<KatalogNachrichtenVariante> m_ntv;
    std::vector<KatalogSegmentTyp> m_st;
    std::vector<KatalogSegmentVariante> m_stv;
    QHash<QString, qint32> m_schlüssel;
    QSet<QString> m_ausstehend; ///< folded "table.field", "table.*"
    /// The other files' rows, as read (dispatch-unit types, procedure identifiers).
    std::vector<std::vector<QStringList>> m_weitere;
};

/// The segment tables' classes, for the schema.
std::vector<Klasse> segmentTabellenKlassen();

} // namespace platform::server
