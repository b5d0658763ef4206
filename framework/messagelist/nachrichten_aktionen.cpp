// SPDX-License-Identifier: GPL-3.0-or-later
// Opening and copying messages of the list.
#include "framework/messagelist/nachrichten_aktionen.h"

#include "framework/dialog/beschaeftigt.h"
#include "framework/dialog/dialog_aufrufen.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/nachricht_status.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/struktur_tabellen.h"
#include "framework/messagelist/nachrichten_server_p.h"
#include "framework/messagelist/nachrichten_zustand.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/grid.h"

#include <QDateTime>

namespace framework::messagelist::kalVORITesDialogNachrichten
{

using platform::automation::Args;
using platform::automation::AutomationError;
using platform::automation::InvokeKind;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace T = framework::dialog::DialogStrukturTabellen;
using namespace framework::messagelist::intern;

namespace
{

// Opens a message from the list in its dialog and copies messages, if wanted into one new transfer
// file. A copy is read by the fields named here, changed in a map and written back under the same
// names, after which notes link original and copy. The row memories ListenNummern,
// ListenBerechtigungen and ListenKrankenhäuser say which message a row shows and whether the user
// may see it. "Nummer" must stay first: the code passes the old number in, and reads the new one
// out, through the first argument.
const char* const Felder[] = {"Nummer",
    "NachrichtenTypVariante",
    "Empfänger",
    "FallNr",
    "FallNrKK",
    "NachrichtStatus",
    "NachrichtDatum",
    "Eingelesen",
    "Geprüft",
    "Manipuliert",
    "Ausgegeben",
    "Gedruckt",
    "TestNachricht",
    "Herkunft",
    "Segmente",
    "VersandEinheiten",
    "Bindungen",
    "GebundenAn",
    "LevelQuittung",
    "Fehler",
    "Vorsystem",
    "FallNrBST",
    "NachrichtenKennung"};

// Reads the clock on each call, so two fields set one after the other can differ slightly.
Variant jetzt()
{
    return Variant::date(platform::automation::toOADate(QDateTime::currentDateTime()));
}

/// Entry `zeile` of a list's row memory.
Variant gemerkt(const Variant& speicher, qint32 liste, qint32 zeile)
{
    return element(element(speicher, liste), zeile);
}

/// False when a list of this program shows the message and the user may not see that row.
bool zeileErlaubt(qint32 nummer)
{
    // Without filled lists there is no row permission to look up.
    if (!ListenNummern.isArray())
        return true;
    const SafeArray& listen = ListenNummern.asArray();
    // All lists are searched, since a message can stand in several; one row without permission is
    // enough to refuse. Rows count from 1, the lists from the array's own lower bound.
    for (qint32 l = listen.lowerBound(); l <= listen.upperBound(); ++l) {
        const Variant nummern = listen.at(l);
        for (qint32 r = 1; r <= obergrenze(nummern); ++r)
            if (zahl(element(nummern, r)) == nummer
                && !platform::automation::toBoolean(gemerkt(ListenBerechtigungen, l, r)))
                return false;
    }
    return true;
}

/// Applies one change [_, key, value, position] to the first segment of the key.
void segmentÄndern(SafeArray& segmente, const Variant& änderung)
{
    const QString schlüssel = text(element(änderung, 1));
    const Variant wert = element(änderung, 2);
    qint32 position = zahl(element(änderung, 3));
    for (qint32 i = 1; i <= segmente.upperBound(); ++i) {
        // A reference, so the assignment further down changes the caller's array in place.
        Variant& s = segmente(i);
        if (!s.isArray())
            continue;
        // An entry whose element 1 is itself an array is a group, and its element 1 is the segment
        // to compare. Otherwise the entry is the segment.
        const bool gruppe = element(s, 1).isArray();
        Variant& segment = gruppe ? s.array()(1) : s;
        Variant kopf = element(segment, 0);
        // A numeric head is the number of a segment type variant; it is turned into the name,
        // because the key is compared as text.
        if (kopf.isNumeric())
            kopf = element(T::SegmentTypVarianteHolen(kopf), 1);
        if (text(kopf) != schlüssel)
            continue;
        // A plain segment takes a position past its end at its last place: position 9 in a segment
        // ending at 6 writes to 6. In a group such a position fails the range check below and
        // nothing is written.
        if (!gruppe && position > segment.asArray().upperBound())
            position = segment.asArray().upperBound();
        // An empty value changes nothing, so a change cannot be used to clear a place.
        if (!text(wert).isEmpty() && position >= segment.asArray().lowerBound()
            && position <= segment.asArray().upperBound())
            segment.array()(position) = wert;
        // Stops at the first segment with the key, even if nothing was written; later ones with
        // the same key stay as they are.
        return;
    }
}

} // namespace

void AusgewählteNachrichtÖffnen(platform::ui::Grid* grid, qint32 listenIndex, const Variant& datensätze, bool gebunden)
{
    if (!grid || V::Bearbeitungsmodus != V::Anzeigen)
        return;
    // Column 0 is read next to tell a filled row from an empty one.
    grid->setCol(0);
    const int zeile = grid->Row();
    if (grid->TextMatrix(zeile, 0).isEmpty())
        return;
    qint32 nummer = zahl(gemerkt(ListenNummern, listenIndex, zeile));
    const Variant satz = element(element(datensätze, listenIndex), zeile);
    // A record whose array starts at -1 carries the number of the bound message there. With
    // gebunden set, that message is opened instead of the row's own.
    if (gebunden && satz.isArray() && satz.asArray().lowerBound() == -1)
        nummer = zahl(satz.asArray().at(-1));
    if (platform::automation::toBoolean(gemerkt(ListenBerechtigungen, listenIndex, zeile))) {
        // The dialog depends on the kind of message: the variant is read from the server, and its
        // table entry 1 is the name of the dialog to call.
        const Variant variante = feldLesen(QStringLiteral("Nachricht"),
            QStringLiteral("NachrichtenTypVariante"),
            QStringLiteral("WHERE Nummer = ") + QString::number(nummer));
        const QString name = text(element(T::NachrichtenTypVarianteHolen(variante), 1));
        // The number also goes into the parameter text: message 4711 gives " -P:-N4711".
        D::DialogAufrufen(name, nummer, QStringLiteral(" -P:-N") + QString::number(nummer));
        return;
    }
    const QString ohne = QStringLiteral("Sie sind nicht berechtigt, die ausgewählte Nachricht anzuzeigen.");
    // Without permission the user is told which institution the right is needed for, found through
    // the row's remembered number.
    const qint32 krankenhaus = zahl(gemerkt(ListenKrankenhäuser, listenIndex, zeile));
    const Variant kh = felderLesen(objekt(QStringLiteral("Krankenhaus")),
        {QStringLiteral("IK"), QStringLiteral("Name")},
        QStringLiteral("WHERE Nummer = ") + QString::number(krankenhaus));
    // The fields come back from position 1, here IK and Name. Fewer than two means no record was
    // found, and the short message has to do.
    if (obergrenze(kh) < 2) {
        framework::dialog::Meldung(ohne);
        return;
    }
    framework::dialog::Meldung(ohne + QStringLiteral("\r\n")
        + (D::KonfigWert(QStringLiteral("EinrichtungsTyp")) == QLatin1String("KL")
                ? QStringLiteral("Sie benötigen zur Anzeige die Berechtigung für die zugeordnete Rehaklinik:")
                : QStringLiteral("Sie benötigen zur Anzeige die Berechtigung für das zugeordnete Krankenhaus:"))
        + QStringLiteral("\r\n") + text(element(kh, 1)) + QStringLiteral(" - ") + text(element(kh, 2)));
}

// Returns the number of the new file, or 0 when the copies go into none. Failures are thrown to
// the caller rather than shown, unlike in the opening function above.
qint32 NachrichtenKopieren(const Variant& nummern,
    const Variant& versandEinheitsTyp,
    const QString& eigentümerIK,
    const Variant&,
    const QString& status,
    bool öffnen,
    const Variant& änderungen,
    std::vector<qint32>* neueNummern)
{
    // The rights are checked here, not only by the buttons a dialog shows.
    if (!sitzungsRecht(QStringLiteral("BerechtigungNachrichtÄndern")))
        throw AutomationError(-90000, QStringLiteral("Sie haben keine Berechtigung, Nachrichten zu kopieren!"));
    // Checks each message before the first is copied, so a missing permission further down the
    // list does not leave half of the copies written.
    for (qint32 i = 1; i <= obergrenze(nummern); ++i)
        if (!zeileErlaubt(zahl(element(nummern, i))))
            throw AutomationError(-90000,
                QStringLiteral("Sie sind nicht berechtigt, die Nachricht ") + QString::number(zahl(element(nummern, i)))
                    + QStringLiteral(" zu kopieren."));
    // A local object, so it also ends when an exception leaves the function.
    D::Beschäftigt beschäftigt;
    const ObjectRef nachricht = D::ServerObjektErzeugen(QStringLiteral("Nachricht"));
    // A type that is missing or not above 0 means copying without a file.
    const bool mitDatei = !versandEinheitsTyp.isMissing() && zahl(versandEinheitsTyp) > 0;
    // Kept outside the loop because the first pass replaces the type and the later passes need the
    // replaced one.
    qint32 typ = mitDatei ? zahl(versandEinheitsTyp) : 0;
    qint32 datei = 0;
    qint32 neueNummer = 0;
    QString kennung;
    for (qint32 i = 1; i <= obergrenze(nummern); ++i) {
        const qint32 alt = zahl(element(nummern, i));
        platform::automation::callMethod(
            nachricht, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Nummer = ") + QString::number(alt))});
        if (platform::automation::toBoolean(platform::automation::getProperty(nachricht, QStringLiteral("EOF")))) {
            // The record set is open even when it is empty, so it is closed before the exception
            // leaves.
            platform::automation::callMethod(nachricht, QStringLiteral("CloseRecordSet"));
            throw AutomationError(-90000, QStringLiteral("Nachricht existiert nicht"));
        }
        // The arguments are passed by reference, and the server fills in the values; lesen.named
        // holds the message after the call.
        Args lesen;
        for (const char* f : Felder)
            lesen.name(QString::fromUtf8(f), Variant(), true);
        lesen.named.front().value = Variant(alt);
        platform::automation::invoke(nachricht, QStringLiteral("NachrichtLesen"), InvokeKind::Method, lesen);
        QHash<QString, Variant> w;
        for (const auto& n : lesen.named)
            w.insert(n.name, n.value);
        // Changes need a segment array to work on; a message without one is copied unchanged.
        if (änderungen.isArray() && w.value(QStringLiteral("Segmente")).isArray()) {
            // A copy of the array is worked on, so it must be put back into the map afterwards.
            // Changes apply in order: of two to the same place, the later one wins.
            SafeArray segmente = w.value(QStringLiteral("Segmente")).asArray();
            for (qint32 j = 1; j <= obergrenze(änderungen); ++j)
                segmentÄndern(segmente, element(änderungen, j));
            w.insert(QStringLiteral("Segmente"), Variant(segmente));
        }
        w.insert(QStringLiteral("NachrichtStatus"), Variant(status.isEmpty() ? QStringLiteral("M") : status));
        w.insert(QStringLiteral("Eingelesen"), jetzt());
        w.insert(QStringLiteral("Manipuliert"), jetzt());
        // The copy has not been through these steps itself, so it gets the zero date instead of
        // the original's times.
        for (const char* f : {"Geprüft", "Ausgegeben", "Gedruckt"})
            w.insert(QString::fromUtf8(f), Variant::date(0));
        // Entry 0 of these arrays is an unused Null and the entries count from 1. A lone Null is
        // thus an empty list, while Bindungen below has one entry, the original's number.
        w.insert(QStringLiteral("Fehler"), Variant(SafeArray::of({Variant::null()})));
        w.insert(QStringLiteral("GebundenAn"), Variant(SafeArray::of({Variant::null()})));
        w.insert(QStringLiteral("Bindungen"), Variant(SafeArray::of({Variant::null(), Variant(alt)})));
        // One file serves the whole call and is created on the first pass: three messages give one
        // file with AnzahlNachrichten 3. Later passes reuse typ and datei.
        if (mitDatei && i == 1) {
            const Variant gesetz = feldLesen(QStringLiteral("VersandEinheitsTyp"),
                QStringLiteral("GesetzesVorlage"),
                QStringLiteral("WHERE Nummer = ") + QString::number(typ));
            // Replaces the wanted type by the one of the same GesetzesVorlage with Art 'KH'. The
            // file and the entries in VersandEinheiten must both use this type.
            typ = zahl(feldLesen(QStringLiteral("VersandEinheitsTyp"),
                QStringLiteral("Nummer"),
                QStringLiteral("WHERE GesetzesVorlage = ") + QString::number(zahl(gesetz))
                    + QStringLiteral(" AND Art = 'KH'")));
            Args d;
            // By reference and first in the list: 0 goes in, and the new file's number is read
            // from the front after the call.
            d.name(QStringLiteral("Nummer"), Variant(0), true);
            d.name(QStringLiteral("Richtung"), Variant(QStringLiteral("S")));
            d.name(QStringLiteral("Name"),
                Variant(QStringLiteral("Kopie ") + QDate::currentDate().toString(QStringLiteral("yyyyMMdd"))));
            d.name(QStringLiteral("Verzeichnis"), Variant(QString()));
            d.name(QStringLiteral("EigentümerIK"), Variant(eigentümerIK));
            d.name(QStringLiteral("StatusVerarbeitung"), Variant(QStringLiteral("B")));
            for (const char* f : {"Bereitstellung", "EinspielungBeginn", "EinspielungEnde"})
                d.name(QString::fromUtf8(f), jetzt());
            for (const char* f : {"PrüfungBeginn", "PrüfungEnde"})
                d.name(QString::fromUtf8(f), Variant::date(0));
            d.name(QStringLiteral("AnzahlNachrichten"), Variant(obergrenze(nummern)));
            for (const char* f :
                {"AnzahlNachrichtenOk", "AnzahlNachrichtenFehler", "AnzahlZeilenDefekt", "VerfahrenNr"})
                d.name(QString::fromUtf8(f), Variant(0));
            d.name(QStringLiteral("DateiArt"), Variant(QString()));
            d.name(QStringLiteral("DateiReferenzNr"), Variant(0), true);
            // Taken from the first message and valid for the whole file.
            d.name(QStringLiteral("TestDaten"), w.value(QStringLiteral("TestNachricht")));
            d.name(QStringLiteral("Gesetzesvorlage"), element(T::VersandEinheitsTypHolen(Variant(typ)), 5));
            d.name(QStringLiteral("VersandeinheitsTyp"), Variant(typ));
            platform::automation::invoke(objekt(QStringLiteral("DateiInhausPartner")),
                QStringLiteral("DateiInhausPartnerSchreiben"),
                InvokeKind::Method,
                d);
            datei = zahl(d.named.front().value);
        }
        const Variant variante = T::NachrichtenTypVarianteHolen(w.value(QStringLiteral("NachrichtenTypVariante")));
        // Messages under this template carry their creation time in the header segment, which must
        // be that of the copy. Element 2 of the variant leads to the template, whose element 1 is
        // its name.
        if (text(element(T::GesetzesVorlageHolen(element(variante, 2)), 1)) == QStringLiteral("§301 Abs 4 SGB V XML")) {
            Variant seg = w.value(QStringLiteral("Segmente"));
            const Variant erstes = element(seg, 1);
            // The time is replaced only if the first segment is "KOP" and its element 2 is a
            // numeric text of 14 characters, the length of yyyyMMddHHmmss. Other contents stay as
            // they were copied.
            if (obergrenze(seg) > 1 && text(element(erstes, 1)) == QLatin1String("KOP") && element(erstes, 2).isString()
                && text(element(erstes, 2)).size() == 14 && element(erstes, 2).isNumeric()) {
                seg.array()(1).array()(2)
                    = Variant(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss")));
                w.insert(QStringLiteral("Segmente"), seg);
            }
        }
        // With a file the list has one entry naming type, file and the place in it: the third
        // message gets i = 3. Without a file it holds just the Null at 0, so the copy does not
        // inherit the original's files.
        w.insert(QStringLiteral("VersandEinheiten"),
            mitDatei ? Variant(SafeArray::of({Variant::null(),
                Variant(SafeArray::of({Variant::null(),
                    Variant(typ),
                    Variant(datei),
                    Variant(i),
                    Variant(0),
                    Variant(0),
                    Variant(0),
                    Variant(SafeArray::of({Variant::null()}))}))}))
                     : Variant(SafeArray::of({Variant::null()})));
        // Closed before writing, since the same object writes the copy and opens the next message.
        platform::automation::callMethod(nachricht, QStringLiteral("CloseRecordSet"));
        Args schreiben;
        for (const char* f : Felder) {
            const QString name = QString::fromUtf8(f);
            // 0 asks for a new message, and by reference the server can return its number. Passing
            // the original's number would name the original.
            if (name == QLatin1String("Nummer"))
                schreiben.name(name, Variant(0), true);
            else if (name == QLatin1String("NachrichtenKennung"))
                schreiben.name(QStringLiteral("Benutzer"), Variant(sitzungsText(QStringLiteral("BenutzerKennung"))));
            else
                schreiben.name(name, w.value(name));
        }
        schreiben.name(QStringLiteral("NachrichtenKennung"), w.value(QStringLiteral("NachrichtenKennung")));
        platform::automation::invoke(nachricht, QStringLiteral("NachrichtSchreiben"), InvokeKind::Method, schreiben);
        neueNummer = zahl(schreiben.named.front().value);
        // Reported right after each write, so a caller still knows the finished copies if a later
        // message throws.
        if (neueNummern)
            neueNummern->push_back(neueNummer);
        kennung = text(w.value(QStringLiteral("NachrichtenKennung")));
        // The name from the variant table stands in as the dialog name if the message has no
        // identifier of its own.
        if (kennung.isEmpty())
            kennung = text(element(variante, 1));
        // The original and the copy each get a note naming the other. SystemHinweisNummer keeps
        // the result for the original and is overwritten by the next message.
        SystemHinweisNummer = D::SystemHinweisAnhängen(alt,
            QStringLiteral("Diese Nachricht wurde kopiert in Nachricht ") + QString::number(neueNummer)
                + QLatin1Char('.'));
        D::SystemHinweisAnhängen(
            neueNummer, QStringLiteral("Dies ist eine Kopie der Nachricht ") + QString::number(alt) + QLatin1Char('.'));
    }
    // Opens one dialog even after several copies: without a file the last copy, with a file the
    // file's dialog. Nothing opens if no message was copied.
    if (öffnen && neueNummer > 0) {
        if (!mitDatei)
            D::DialogAufrufen(kennung, neueNummer, QStringLiteral(" -P:-N") + QString::number(neueNummer));
        else if (datei > 0)
            D::DialogAufrufen(nutzerKK() ? QStringLiteral("DateiKK") : QStringLiteral("DateiKH"),
                neueNummer,
                QStringLiteral(" -P:") + QString::number(datei));
    }
    return datei;
}

} // namespace framework::messagelist::kalVORITesDialogNachrichten
