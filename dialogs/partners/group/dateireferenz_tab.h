// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/variant.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace Ui
{
class frmGruppe;
}

/// The tab "Datei&referenznr": the file reference numbers of the group with its partners, one
/// grid row per partner, direction, procedure and test flag. Each row belongs to the record it
/// came from (in-house or transfer partner): with both records in use, each gets back its own
/// rows only; rows added on the tab belong to the transfer-partner record when it is in use.
class DateiReferenzTab
{
public:
    using Variant = platform::automation::Variant;
    enum Satz { Inhaus = 0, Partner = 1 };

    DateiReferenzTab(Ui::frmGruppe* ui, QString gruppenName);

    /// `dateiKHproKKG` and `dateiKHfürIK` are the installation's configuration values: unless the
    /// hospital files go per insurer group, the in-house side offers the IK they go for as well.
    void DialogStarten(
        bool inhausAktiv, bool partnerAktiv, bool dateiKHproKKG = true, const QString& dateiKHfürIK = QString());
    void GridInitialisieren();
    /// Adds the rows of a record (rows from 1, twelve positions each) to the grid; `neu` empties
    /// it first.
    void Füllen(const Variant& zeilen, Satz satz, bool neu);
    /// The rows of one record with their marks: Null unchanged, "X" added or changed, "D" deleted.
    Variant Auslesen(Satz satz) const;
    void Öffnen();
    void Schließen(bool gruppeGewählt);

    void EintragBearbeiten(const QString& gruppenIK);
    void EintragLöschen();
    /// Checks the entry and takes it into the grid; false with the message shown.
    bool EintragPrüfen();
    void ÜberlaufÜbernehmen();

    /// The procedure items: text, dispatch-unit type and pre-system.
    struct Verfahren
    {
        QString text;
        qint32 typ = 0;
        qint32 vorsystem = 0;
    };
    void setVerfahren(std::vector<Verfahren> v);
    void setPartner(const QStringList& einträge);

private:
    void eintragLeeren();
    void freigeben(bool an);
    QString verfahrenText(qint32 typ, qint32 vorsystem) const;
    int datenZeilen() const;

    Ui::frmGruppe* ui;
    QString m_gruppenName;
    QStringList m_iks; ///< position k: the IK of partner item k (0 unused)
    std::vector<Verfahren> m_verfahren; ///< position k: procedure item k (0 unused)
    int m_zeile = 0;
    bool m_inhaus = false;
    bool m_partner = false;
};
