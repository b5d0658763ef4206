// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/hospital/fall_krankenhaus/aktionen_regeln.h"

#include <QString>

#include <vector>

/// The copy list of the frame "Kopieren": the messages the hospital sent for the case, each
/// with the running number, processing code, insurer IK and invoice kind its copy gets, shown
/// nine to a page.
namespace fallkh
{

struct MultikopieEintrag
{
    bool ausgewählt = false;
    QString typ; ///< the overview's type column
    QString laufendeNummer;
    QString vkz;
    QString partnerInfo; ///< partner column + " - " + info column
    qint32 nummer = 0;
    QString kassenIK; ///< first nine characters of the partner column
    QString rechnungsArt; ///< "" or "04" (cancellation)
};

class Multikopie
{
public:
    static constexpr int ZeilenJeSeite = 9;

    /// Rebuilds the list from the overview's rows (with their type column texts): the messages
    /// from "KH"/"KL" to "BS"/"KK". An overview without rows leaves the page start as it was.
    void Aufbauen(const std::vector<AktionsZeile>& zeilen, const std::vector<QString>& typTexte);
    const std::vector<MultikopieEintrag>& Einträge() const { return m_einträge; }
    int SeitenAnfang() const { return m_seitenAnfang; }
    /// Whether "<<" and ">>" are shown.
    bool Blättern() const { return m_einträge.size() > 8; }
    /// ">>" and "<<": true when the page changed.
    bool Vorwärts();
    bool Rückwärts();
    /// The entry of frame row `j` (0 … 8) of the page; nullptr beyond the list.
    MultikopieEintrag* Eintrag(int j);
    const MultikopieEintrag* Eintrag(int j) const;
    /// The info label of frame row `j`: index + ") " + type + two blanks + partner and info.
    QString InfoText(int j) const;

    /// The box inputs as the entry keeps them: a numeric VKZ padded with zeros on the right to
    /// two characters, else "10"; a numeric running number padded on the left, else "01"; a
    /// numeric IK, else "".
    static QString VKZ(const QString& text);
    static QString LaufendeNummer(const QString& text);
    static QString KassenIK(const QString& text);
    /// Invoices ("RECH", "PREC", "AMBO") can be copied as cancellations.
    static bool StornoMöglich(const QString& typ);

    /// The segment changes of the copy for the procedure: array from 1 of [Null, key, value,
    /// position]; Empty for procedures without changes.
    static Variant Änderungen(const QString& verfahren, const MultikopieEintrag& eintrag);

private:
    std::vector<MultikopieEintrag> m_einträge;
    int m_seitenAnfang = 1;
};

} // namespace fallkh
