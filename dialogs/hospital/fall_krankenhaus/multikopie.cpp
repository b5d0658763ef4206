// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/hospital/fall_krankenhaus/multikopie.h"

#include "framework/base/little_helpers.h"
#include "platform/automation/safe_array.h"

namespace fallkh
{

using platform::automation::SafeArray;

namespace
{

/// The box's text without the blanks around it when it is digits alone; empty otherwise.
QString ziffernDerBox(const QString& text)
{
    // Callers read an empty result as "no usable number" and put in their own default; an empty
    // box ends up there whichever way the digit test goes.
    const QString t = text.trimmed();
    return framework::base::littleHelpers::NurZiffern(t) ? t : QString();
}

} // namespace

// Rebuilding drops the old entries with their ticks and edits, and pointers handed out by Eintrag
// before become invalid.
void Multikopie::Aufbauen(const std::vector<AktionsZeile>& zeilen, const std::vector<QString>& typTexte)
{
    m_einträge.clear();
    if (zeilen.empty())
        return;
    m_seitenAnfang = 1;
    for (size_t i = 0; i < zeilen.size(); ++i) {
        const AktionsZeile& z = zeilen[i];
        if ((z.nach != QLatin1String("BS") && z.nach != QLatin1String("KK"))
            || (z.von != QLatin1String("KH") && z.von != QLatin1String("KL")))
            continue;
        MultikopieEintrag e;
        // The index i belongs to the overview rows, not to the filtered list, so typTexte has to
        // run parallel to zeilen; where it is shorter, the row's variant stands in.
        e.typ = i < typTexte.size() ? typTexte[i] : z.variante;
        e.laufendeNummer = z.laufendeNummer;
        e.vkz = z.vkz;
        e.partnerInfo = z.partner + QStringLiteral(" - ") + z.info;
        e.nummer = z.nummer;
        e.kassenIK = z.partner.left(9);
        m_einträge.push_back(std::move(e));
    }
}

bool Multikopie::Vorwärts()
{
    // A next page needs at least one entry on it: from start 1, nine entries give 9 < 10 and stay,
    // ten entries move on to start 10.
    if (int(m_einträge.size()) < m_seitenAnfang + ZeilenJeSeite)
        return false;
    m_seitenAnfang += ZeilenJeSeite;
    return true;
}

bool Multikopie::Rückwärts()
{
    // Page starts are 1, 10, 19 and so on, so anything below 10 is the first page. The literal is
    // ZeilenJeSeite + 1 and has to change with it.
    if (m_seitenAnfang < 10)
        return false;
    m_seitenAnfang -= ZeilenJeSeite;
    return true;
}

// The page start counts from 1 and the vector from 0: row 0 of the page starting at 10 is element
// 9. The pointer lets the caller edit the entry in place and holds until the next Aufbauen.
MultikopieEintrag* Multikopie::Eintrag(int j)
{
    const int i = m_seitenAnfang + j;
    if (j < 0 || j >= ZeilenJeSeite || i < 1 || i > int(m_einträge.size()))
        return nullptr;
    return &m_einträge[size_t(i - 1)];
}

const MultikopieEintrag* Multikopie::Eintrag(int j) const
{
    // The other overload changes no member, so the cast only saves repeating the range checks.
    return const_cast<Multikopie*>(this)->Eintrag(j);
}

QString Multikopie::InfoText(int j) const
{
    const MultikopieEintrag* e = Eintrag(j);
    if (!e)
        return {};
    return QString::number(m_seitenAnfang + j) + QStringLiteral(") ") + e->typ + QStringLiteral("  ") + e->partnerInfo;
}

QString Multikopie::VKZ(const QString& text)
{
    const QString t = ziffernDerBox(text);
    // "3" becomes "300" and then "30"; "123" is cut to "12".
    return t.isEmpty() ? QStringLiteral("10") : (t + QStringLiteral("00")).left(2);
}

QString Multikopie::LaufendeNummer(const QString& text)
{
    const QString t = ziffernDerBox(text);
    // "5" becomes "005" and then "05"; of "123" the last two digits, "23", remain.
    return t.isEmpty() ? QStringLiteral("01") : (QStringLiteral("00") + t).right(2);
}

QString Multikopie::KassenIK(const QString& text)
{
    return ziffernDerBox(text);
}

bool Multikopie::StornoMöglich(const QString& typ)
{
    return typ.startsWith(QLatin1String("RECH")) || typ.startsWith(QLatin1String("PREC"))
        || typ.startsWith(QLatin1String("AMBO"));
}

Variant Multikopie::Änderungen(const QString& verfahren, const MultikopieEintrag& e)
{
    struct Änderung
    {
        const char* schlüssel;
        QString wert;
        qint32 position;
    };
    // Cut again because entries can be edited through Eintrag, and KassenIK does not limit the
    // length.
    const QString ik = e.kassenIK.left(9);
    std::vector<Änderung> liste;
    // One key may occur several times; the position tells its changes apart. Names with "§" are
    // compared as QStringLiteral, because QLatin1String would misread the UTF-8 bytes of that
    // sign.
    if (verfahren == QStringLiteral("§301 Abs 1 SGB V"))
        liste = {{"FKT", e.laufendeNummer, 3}, {"FKT", e.vkz, 2}, {"FKT", ik, 5}, {"REC", e.rechnungsArt, 4}};
    else if (verfahren == QLatin1String("PKV 301"))
        liste = {{"9FKT", e.laufendeNummer, 3}, {"9FKT", e.vkz, 2}, {"9FKT", ik, 5}, {"9REC", e.rechnungsArt, 4}};
    else if (verfahren == QStringLiteral("§301 Abs 4 SGB V"))
        liste = {{"4BGM", e.vkz, 4}, {"4RFNG", e.laufendeNummer, 3}, {"4PNMR", ik, 6}};
    // Must come before the array is built, or an unknown procedure would return an array holding
    // just the Null element instead of Empty.
    if (liste.empty())
        return {};
    // Element 0 is a Null filler so that the changes count from 1: three changes fill indices 1 to
    // 3. Each inner array follows the same pattern.
    SafeArray a(0, qint32(liste.size()));
    a(0) = Variant::null();
    for (size_t i = 0; i < liste.size(); ++i)
        a(qint32(i + 1)) = Variant(SafeArray::of({Variant::null(),
            Variant(QString::fromUtf8(liste[i].schlüssel)),
            Variant(liste[i].wert),
            Variant(liste[i].position)}));
    return Variant(a);
}

} // namespace fallkh
