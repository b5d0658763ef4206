// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

/// moc does not read identifiers with umlauts: it cuts "GrößeGeändert" to "Gr" and fails on such
/// a property. Signals, slots, properties and their parameters therefore take the ASCII spelling
/// (ä→ae, ö→oe, ü→ue, ß→ss); ordinary members of the same class keep their German names, and
/// connections use function pointers, which need no slot.
class UmlautProbe : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int Groesse READ groesse WRITE setGroesse NOTIFY GroesseGeaendert)

public:
    int Größe() const { return m_größe; }
    // Property accessors are read by moc, so they take the ASCII spelling too.
    int groesse() const { return Größe(); }
    void setGroesse(int value) { setGröße(value); }
    void setGröße(int value)
    {
        m_größe = value;
        Q_EMIT GroesseGeaendert(value);
    }
    void ObjektÖffnen() { ++m_geöffnet; }

Q_SIGNALS:
    void GroesseGeaendert(int neueGroesse);

public:
    int m_geöffnet = 0;

private:
    int m_größe = 0;
};
