// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/administration/objekt_transfer/import_lauf.h"
#include "platform/automation/object.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

namespace objektimport
{

/// The bookkeeping of the import program: one protocol record per imported file on the server
/// ("ImportProtokoll"), a cache of the recorded revisions for the program run, the pre-check
/// whether a file and everything it includes is already imported, the switch between the
/// hospital's and the insurer's standard control files, and the hints and errors of the last
/// check or run with their texts.
class ImportBuchhaltung
{
public:
    /// Creates the server object of a class; errors pass to the caller.
    using Fabrik = std::function<platform::automation::ObjectRef(const QString& klasse)>;
    explicit ImportBuchhaltung(Fabrik fabrik);

    struct Hinweis
    {
        QString schlüssel, rev, revDB, text;
    };
    struct Fehler
    {
        QString datei, rev, text;
        qint32 nummer = 0;
    };

    /// Clears the lists; loads the cache on first use; `versicherer`: the user area is "KK".
    void RevisionenLaden(bool versicherer);
    /// The control file of the user area for a standard control file; empty when it is missing.
    QString NutzerbereichDatei(const QString& pfad);
    bool RevisionBereitsImportiert(const QString& pfad, const QString& revision, bool nurNeuere);
    /// Writes the protocol record of one file (only for a numeric revision other than 0).
    void ImportProtokollEintragen(const objekttransfer::ImportLauf::DateiEintrag& eintrag, const QString& status);
    /// True when the file and everything it includes are already imported. `auflistung`, when
    /// given, gets one line per file; without it the check stops at the first new file.
    bool ImportNötigPrüfen(const QString& pfad,
        bool nurNeuere,
        QString* revision = nullptr,
        QStringList* auflistung = nullptr,
        bool alleAuflisten = false);
    QString ImportZusammenfassung(const QString& pfad);
    QStringList ImportStatusDB(const QString& pfad);

    void HinweisSetzen(const QString& text, const QString& schlüssel, const QString& rev, const QString& revDB);
    void FehlerSetzen(const QString& datei, const QString& rev, const QString& text, qint32 nummer);
    void ListenLeeren();
    QString FehlerAlsText() const;
    QStringList FehlerListe() const;
    QString HinweiseAlsText() const;
    QStringList HinweisListe() const;
    const QList<Hinweis>& hinweise() const { return m_hinweise; }
    const QList<Fehler>& fehler() const { return m_fehler; }
    /// Clears the lists and drops the cache.
    void Zurücksetzen();

private:
    bool prüfen(const QString& pfad, bool nurNeuere, QString* revision, QStringList* auflistung, bool alle, int tiefe);
    /// The folder of the file the check started with: includes may not climb out of it.
    QString m_wurzel;
    platform::automation::ObjectRef protokoll();

    Fabrik m_fabrik;
    platform::automation::ObjectRef m_protokoll;
    bool m_geladen = false;
    bool m_versicherer = false;
    QHash<QString, std::pair<QString, QString>> m_cache; ///< display name -> (revision, status)
    QList<Hinweis> m_hinweise;
    QList<Fehler> m_fehler;
};

} // namespace objektimport
