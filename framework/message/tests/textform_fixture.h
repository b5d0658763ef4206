// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/struktur_tabellen.h"
#include "framework/dialog/tests/attrappe.h"
#include "framework/message/nachrichten_abgleich.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"

#include <gtest/gtest.h>

namespace messagetest
{

using platform::automation::Args;
using platform::automation::SafeArray;
using platform::automation::Variant;

// The values start at element 0 here, without the leading Null that segmente puts in front.
inline Variant feld(std::initializer_list<Variant> werte)
{
    return Variant(SafeArray::of(werte));
}

/// A segment: structure key, tag and the values from position 2 on.
inline Variant segment(const Variant& schlüssel, const char* tag, std::initializer_list<Variant> werte)
{
    // The key is element 0 and the tag element 1, so segment(101, "HDR", {a, b}) has a at position
    // 2 and b at position 3.
    SafeArray s = SafeArray::of({schlüssel, Variant(QString::fromUtf8(tag))});
    for (const Variant& w : werte)
        s.append(w);
    return Variant(s);
}

/// The outer segment array: element 0 Null, the segments from 1.
inline Variant segmente(std::initializer_list<Variant> liste)
{
    // The Null takes up position 0, so the first segment passed in is found at 1 and the second at
    // 2.
    SafeArray a = SafeArray::of({Variant::null()});
    for (const Variant& s : liste)
        a.append(s);
    return Variant(a);
}

/// A local session with the structure rows of a small nursing-care procedure: variants
/// elnHDR, elnABR and elnABU (keys 101–103) over segment types with storage tables, the message
/// type ELN_ABR (300) of "§105 SGB XI" (5), and the procedure "§301 Abs 4 SGB V" (6).
class TextformTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        namespace D = framework::dialog::kalVORITesDialog;
        // State left over from an earlier test would answer in place of this fixture. Field names
        // in particular must be forgotten, otherwise felderAbfragen would not count from a fresh
        // start.
        D::ZustandZurücksetzen();
        framework::dialog::DialogStrukturTabellen::CachesLeeren();
        framework::message::NachrichtenAbgleich::FeldNamenVergessen();
        sitzung = std::make_shared<dialogtest::Attrappe>(QStringLiteral("LocalSession"));
        // The third value refers to a row of dbSegmentTyp. The variant elnABR (102) leads to 202,
        // whose name ends in ABR and which therefore gets the storage table SegmentRechnung.
        tabelle(QStringLiteral("dbSegmentTypVariante"),
            {{101, "elnHDR", 201},
                {102, "elnABR", 202},
                {103, "elnABU", 203},
                {104, "elnELS", 204},
                {105, "elnHIL", 205}});
        tabelle(QStringLiteral("dbSegmentTyp"),
            {{201, "§105 SGB XI.HDR", 0},
                {202, "§105 SGB XI.ABR", 0},
                {203, "§105 SGB XI.ABU", 0},
                {204, "§105 SGB XI.ELS", 0},
                {205, "§105 SGB XI.HIL", 0}});
        // Here the third value is the number of the procedure in dbGesetzesVorlage: ELN_ABR
        // belongs to 5, KOSTENUEBERNAHME to 6.
        tabelle(QStringLiteral("dbNachrichtenTypVariante"), {{300, "ELN_ABR", 5}, {301, "KOSTENUEBERNAHME", 6}});
        tabelle(QStringLiteral("dbGesetzesVorlage"), {{5, "§105 SGB XI", 0}, {6, "§301 Abs 4 SGB V", 0}});
        // Each call is counted, so a test can tell whether field names were asked for again. A
        // table that is not named here gets the general list and no error.
        sitzung->wenn(QStringLiteral("TabellenFelder"), [this](Args& a) -> Variant {
            const QString t = platform::automation::toText(a.positional[0]);
            ++felderAbfragen;
            if (t == QLatin1String("SegmentRechnung"))
                return namen({"Nummer", "Nachricht", "Rechnungsart", "Rechnungsnummer", "Betrag", "Text", "Datum"});
            if (t == QLatin1String("SegmentKopf"))
                return namen(
                    {"Nummer", "Nachricht", "Leer", "IKAbsender", "IKEmpfänger", "Datum", "Zeit", "Kennung", "Art"});
            return namen({"Nummer", "Nachricht", "Wert1", "Wert2", "Wert3", "Wert4"});
        });
        D::Sitzung = sitzung;
    }
    void TearDown() override
    {
        framework::dialog::kalVORITesDialog::ZustandZurücksetzen();
        framework::dialog::DialogStrukturTabellen::CachesLeeren();
    }

    // One row of a structure table. The meaning of verweis depends on the table; it is 0 where the
    // row refers to nothing.
    struct Zeile
    {
        qint32 nummer;
        const char* name;
        qint32 verweis;
    };

    /// Rows by number or name: element 2 the reference, element 3 the storage table of a
    /// segment type.
    void tabelle(const QString& member, std::vector<Zeile> zeilen)
    {
        // The rows and the member name are captured by value, because the handler is called long
        // after this function has returned and its parameters are gone.
        sitzung->wenn(member, [zeilen, member](Args& a) -> Variant {
            const Variant& s = a.positional[0];
            for (const Zeile& z : zeilen) {
                const QString name = QString::fromUtf8(z.name);
                // A text is compared with the name without regard to case, anything else is read
                // as a number: "ELNABR" and 102 both find the same row.
                const bool treffer = s.isString() ? s.asString().compare(name, Qt::CaseInsensitive) == 0
                                                  : platform::automation::toLong(s) == z.nummer;
                if (!treffer)
                    continue;
                SafeArray r(0, 6);
                r(0) = Variant(z.nummer);
                r(1) = Variant(name);
                r(2) = Variant(z.verweis);
                // Only segment types carry a storage table, chosen by the end of the name: ABR
                // gives SegmentRechnung, HDR gives SegmentKopf, and ABU, ELS and HIL share
                // SegmentAllgemein.
                if (member == QLatin1String("dbSegmentTyp"))
                    r(3) = Variant(name.endsWith(QLatin1String("ABR")) ? QStringLiteral("SegmentRechnung")
                            : name.endsWith(QLatin1String("HDR"))      ? QStringLiteral("SegmentKopf")
                                                                       : QStringLiteral("SegmentAllgemein"));
                return Variant(r);
            }
            // An unknown number or name is answered with an empty Variant, not with an error.
            return Variant();
        });
    }
    static Variant namen(std::initializer_list<const char*> n)
    {
        // Element 0 is Null, so a name's index is its field position: in SegmentRechnung "Nummer"
        // is 1, "Nachricht" 2 and "Betrag" 5.
        SafeArray a = SafeArray::of({Variant::null()});
        for (const char* s : n)
            a.append(Variant(QString::fromUtf8(s)));
        return Variant(a);
    }

    std::shared_ptr<dialogtest::Attrappe> sitzung;
    // Starts at 0 for each test, since GoogleTest creates a new fixture object every time.
    int felderAbfragen = 0;
};

} // namespace messagetest
