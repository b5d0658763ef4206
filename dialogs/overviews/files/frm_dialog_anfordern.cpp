// SPDX-License-Identifier: GPL-3.0-or-later
// Requesting a received partner file again with an error message (FEHL, PFEH for private
// insurers) to its sender, and reading in the texts bound to the file's error messages.
#include "ui_frm_dialog.h"

#include "dialogs/overviews/files/frm_dialog.h"
#include "dialogs/overviews/files/frm_dialog_p.h"
#include "framework/dialog/dialog_aufrufen.h"
#include "framework/dialog/einstellungen.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/nachricht_status.h"
#include "framework/dialog/struktur_tabellen.h"
#include "platform/automation/class_registry.h"
#include "platform/automation/oa_date.h"

#include <QDateTime>
#include <QSet>

namespace dateien
{

namespace T = framework::dialog::DialogStrukturTabellen;
using platform::automation::Args;
using platform::automation::callMethod;
using platform::automation::InvokeKind;

namespace
{

// Pads with zeros to at least five digits, so 42 becomes "00042"; a longer number such as 123456
// is not cut.
QString fünf(qint64 n)
{
    return QStringLiteral("%1").arg(n, 5, 10, QLatin1Char('0'));
}

// Puts a Null in front of the values so that they count from index 1. An empty input therefore
// gives an array holding just that Null, which DateiAnfordern uses for lists without entries.
Variant liste(std::vector<Variant> werte)
{
    werte.insert(werte.begin(), Variant::null());
    return Variant(SafeArray::of(std::move(werte)));
}

/// A segment as the structure reads it: key (prefix + tag), tag, then the values.
Variant segment(const QString& präfix, const QString& tag, const QStringList& werte, int leer)
{
    // The prefix goes into the key but not into the tag: with "9" and "FKT" the segment starts
    // "9FKT", "FKT"; with an empty prefix both are "FKT".
    std::vector<Variant> s {Variant(präfix + tag), Variant(tag)};
    for (const QString& w : werte)
        s.emplace_back(w);
    // Empty strings, not Null, fill the trailing places, so the segment keeps its length although
    // those values are not set.
    for (int i = 0; i < leer; ++i)
        s.emplace_back(QString());
    return Variant(SafeArray::of(std::move(s)));
}

} // namespace

// The suffix changes on 1 April 2023, that day included: 31 March 2023 gives "FEHL15" or "PFEH15",
// 1 April 2023 gives "FEHL16" or "PFEH16". DateiAnfordern passes today's date, so the day of the
// request decides, not the day of the requested file.
QString FehlVariante(bool privat, const QDate& heute)
{
    const bool neu = heute >= QDate(2023, 4, 1);
    return QString::fromLatin1(privat ? "PFEH" : "FEHL") + (neu ? QStringLiteral("16") : QStringLiteral("15"));
}

// Index 0 reads in the texts bound to the error messages; every other index requests the file.
void frmDialog::cmdFehlnachrichtenEinlesen_Click(int index)
{
    if (index == 0)
        FehlnachrichtenTexteEinlesen();
    else
        DateiAnfordern();
}

// Works in three stages: find the last numbered file and its reference number, derive from them
// which numbers to ask for and which files to bind, then, after the user agrees, write log entries
// and the message. Every early return comes before the first write, so a refusal or a "no" leaves
// nothing stored by this method.
void frmDialog::DateiAnfordern()
{
    if (m_datei <= 0) {
        Meldung(QStringLiteral("Datei auswählen!"));
        return;
    }
    // The procedure is found in two steps: the unit type's row gives the procedure number in
    // element 5, and that number's row gives the name in element 1. The name must match one of the
    // two texts below exactly. The resulting flag later selects the segment prefix, the message
    // variant and the unit type.
    const Variant typZeile = T::VersandEinheitsTypHolen(Variant(int(m_typ)));
    const qint32 verfahrenNr = zahlVon(element(typZeile, 5));
    const QString verfahren = text(element(T::GesetzesVorlageHolen(Variant(int(verfahrenNr))), 1));
    const bool privat = verfahren == QLatin1String("PKV 301");
    if (!privat && verfahren != QStringLiteral("§301 Abs 1 SGB V")) {
        Meldung(QStringLiteral("Datei anfordern nicht möglich für ") + verfahren);
        return;
    }
    const QString eigentümer = ui->txtEigentümerIK->Text().trimmed();
    const QString empfänger = ui->txtEmpfängerIK->Text().trimmed();
    // The setting is looked up per owner and procedure, so it can block requests for one partner
    // while others remain possible.
    if (wahrVon(framework::dialog::kalVORITesDialog::EinstellungHolen(
            QStringLiteral("Abgrenzen_Keine_FEHL"), Variant(eigentümer), Variant(int(verfahrenNr))))) {
        Meldung(QStringLiteral("Datei anfordern nicht möglich!") + CRLF + CRLF
                + QStringLiteral("Einstellung 'Abgrenzen_Keine_FEHL' ist aktiv für ") + eigentümer,
            64);
        return;
    }
    const QString test = D::SQLBoolean(ui->optTestdaten->Value());
    // Shared start of every query on DateiKomPartner below; the callers append further AND
    // conditions and the ORDER BY. It pins down the same owner, recipient, unit type and test
    // flag, so that numbers from another exchange, or test and live files, do not mix.
    const QString dateien = QStringLiteral("WHERE EigentümerIK = ") + D::SQLText(eigentümer)
        + QStringLiteral(" AND EmpfängerIK = ") + D::SQLText(empfänger) + QStringLiteral(" AND VersandEinheitsTyp = ")
        + D::SQLZahl(m_typ) + QStringLiteral(" AND TestDaten = ") + test
        + QStringLiteral(" AND Richtung = 'E' AND StatusVerarbeitung <> 'L'");
    // The same exchange as above, but in the counter table, whose columns have other names: the
    // owner is IKAbsender there and the recipient IKEmpfänger.
    const QString zähler = QStringLiteral("WHERE IKAbsender = ") + D::SQLText(eigentümer)
        + QStringLiteral(" AND IKEmpfänger = ") + D::SQLText(empfänger) + QStringLiteral(" AND VersandEinheitsTypNr = ")
        + D::SQLZahl(m_typ) + QStringLiteral(" AND Test = ") + test;

    // The last numbered file and the counter.
    const QString partner = QStringLiteral("DateiKomPartner");
    // From here on c is the highest reference number accepted so far and l the Nummer of the file
    // that carries it. Both are adjusted together, because the checks below compare files by
    // Nummer and build the expected reference from c.
    qint64 c = zahlVon(feldLesen(QStringLiteral("DateiReferenzNummern"), QStringLiteral("DateiReferenzNr"), zähler));
    qint64 l = 0;
    // Fetches file number and reference from one row in a single call, so the two belong together.
    // The field list and the answer both count from 1; callers take a first value of 0 as no file
    // found.
    const auto zweiFelder = [&](const QString& bedingung) {
        const Variant z = callMethod(D::ServerObjektErzeugen(partner, Variant(true)),
            QStringLiteral("FelderLesen"),
            {Variant(SafeArray::of({Variant(QStringLiteral("Nummer")), Variant(QStringLiteral("DateiReferenzNr"))}, 1)),
                Variant(bedingung)});
        return std::pair {zahlVon(element(z, 1)), zahlVon(element(z, 2))};
    };
    // A counter value is used only if a file with that reference exists. Otherwise the newest file
    // with any positive reference replaces both values, and without such a file both fall back to
    // 0.
    if (c >= 1) {
        l = zahlVon(feldLesen(partner,
            QStringLiteral("Nummer"),
            dateien + QStringLiteral(" AND DateiReferenzNr = ") + QString::number(c)
                + QStringLiteral(" ORDER BY NUMMER DESC")));
        if (l == 0) {
            const auto [nr, ref]
                = zweiFelder(dateien + QStringLiteral(" AND DateiReferenzNr > 0 ORDER BY NUMMER DESC"));
            l = nr;
            c = nr > 0 ? ref : 0;
        }
    }
    // Moves on past the counter if a later file has a higher reference. With c = 7 at file 100,
    // and files 105 (reference 8) and 110 (reference 9) after it, the descending order picks 110,
    // giving l = 110 and c = 9. A later file with a lower or equal reference changes nothing.
    if (const auto [nr, ref] = zweiFelder(dateien + QStringLiteral(" AND Nummer > ") + QString::number(l)
            + QStringLiteral(" AND DateiReferenzNr > ") + QString::number(c)
            + QStringLiteral(" ORDER BY DateiReferenzNr DESC"));
        nr > 0) {
        l = nr;
        c = ref;
    }

    // The requested numbers and the files to bind.
    const qint64 referenz = zahlVon(Variant(ui->txtDateiReferenzNr->Text().trimmed()));
    QString angefordert;
    QList<qint32> binden;
    // A file with its own reference is requested by exactly that number and is the only one bound.
    // Without one, the number has to be worked out from the gap after c.
    if (referenz > 0) {
        angefordert = fünf(referenz);
        binden << m_datei;
    } else {
        // A correctly numbered file at or after the chosen one means the sequence has already gone
        // on, so c + 1 would no longer describe the missing file.
        if (l >= m_datei) {
            Meldung(QStringLiteral("Datei mit Referenznummer=0 wird nicht angefordert, weil bereits nachfolgend") + CRLF
                + QStringLiteral("mindestens eine Datei mit einer korrekten Referenznummer eingegangen ist.") + CRLF
                + CRLF
                + QStringLiteral(
                    "Datei gegebenfalls über die Dateinummern(Dateilücken) in der file_statistics anfordern!"));
            return;
        }
        // Rows with the same name count as one file for the range of numbers, yet each row is
        // still bound. With c = 7 and three rows named A, A and B, k is 2, three files are bound
        // and the request reads "00008 bis 00009".
        QSet<QString> namen;
        for (const Variant& z : datensätze(partner,
                 {"Nummer", "Name"},
                 dateien + QStringLiteral(" AND DateiReferenzNr = 0 AND Nummer > ") + QString::number(l))) {
            binden << zahlVon(element(z, 1));
            namen.insert(text(element(z, 2)));
        }
        const qint64 k = namen.size();
        if (k == 0) {
            Meldung(QStringLiteral("Datei anfordern nicht möglich. Bitte prüfen!"));
            return;
        }
        angefordert = fünf(c + 1);
        if (k > 1) {
            Meldung(QStringLiteral("Es wruden weitere Dateien mit Referenznummer=0 gefunden!") + CRLF
                + QStringLiteral("Anzahl: ") + QString::number(k) + QStringLiteral(" von ")
                + QString::number(binden.size()));
            angefordert += QStringLiteral(" bis ") + fünf(c + k);
        }
    }
    const QString erwartet
        = QStringLiteral("Dateinummernfolge nicht korrekt (erwartet ") + angefordert + QLatin1Char(')');
    const QString stand = QStringLiteral("Aktueller Dateireferenzzähler liegt bei ") + fünf(c);
    // The roles turn round for the answer: the file's recipient is shown as Absender and its owner
    // as Empfänger, the same order as in the FKT segment below.
    if (Meldung(QStringLiteral("Soll folgende Meldung erzeugt werden?") + CRLF + CRLF + erwartet + CRLF + CRLF
                + QStringLiteral("Absender: ") + empfänger + QStringLiteral("; ") + ui->lblAnzeige_57->Caption() + CRLF
                + QStringLiteral("Empfänger: ") + eigentümer + QStringLiteral("; ") + ui->lblAnzeige_50->Caption()
                + CRLF + CRLF + QStringLiteral("Hinweis:") + CRLF + stand + QLatin1Char('.'),
            Knöpfe::JaNein | Knöpfe::Frage)
        != Antwort::Ja)
        return;

    // The message's segments and bindings.
    const QString präfix = privat ? QStringLiteral("9") : QString();
    // Taken once, so that the time in the text, the date that picks the variant and the message's
    // own timestamps agree.
    const QDateTime jetzt = QDateTime::currentDateTime();
    // One FKT segment with the two IKs is followed by three FHL segments: the expected number, the
    // current counter with its time, and the IK with the displayed name. liste() places them at
    // indexes 1 to 4.
    const Variant segmente = liste(
        {segment(präfix, QStringLiteral("FKT"), {QStringLiteral("10"), QStringLiteral("01"), empfänger, eigentümer}, 0),
            segment(präfix,
                QStringLiteral("FHL"),
                {QStringLiteral("001"), QStringLiteral("01"), erwartet, QStringLiteral("10047")},
                7),
            segment(präfix,
                QStringLiteral("FHL"),
                {QStringLiteral("001"),
                    QStringLiteral("01"),
                    stand + QStringLiteral(" am ") + jetzt.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")),
                    QStringLiteral("10047")},
                6),
            segment(präfix,
                QStringLiteral("FHL"),
                {QStringLiteral("001"),
                    QStringLiteral("01"),
                    QStringLiteral("Für IK ") + empfänger + QStringLiteral("; ") + ui->lblAnzeige_57->Caption(),
                    QStringLiteral("10047")},
                6)});
    const auto nummerVon = [](const QString& klasse, const QString& ik) {
        return Variant(
            int(zahlVon(feldLesen(klasse, QStringLiteral("Nummer"), QStringLiteral("WHERE IK = ") + D::SQLText(ik)))));
    };
    // A binding holds its type at index 1 and the bound number at index 2, with index 0 left
    // empty. FehlnachrichtenTexteEinlesen reads bindings by the same positions.
    const auto bindung = [](qint32 typ, const Variant& nummer) {
        return Variant(SafeArray::of({Variant(), Variant(int(typ)), nummer}));
    };
    std::vector<Variant> gebunden;
    // Type 25 always goes with a Krankenkasse number and type 23 with a Krankenhaus number. The
    // area only decides which of the two IKs is looked up in which class.
    if (m_bereich == QLatin1String("KK")) {
        gebunden.push_back(bindung(25, nummerVon(QStringLiteral("Krankenkasse"), empfänger)));
        gebunden.push_back(bindung(23, nummerVon(QStringLiteral("Krankenhaus"), eigentümer)));
    } else {
        gebunden.push_back(bindung(23, nummerVon(QStringLiteral("Krankenhaus"), empfänger)));
        gebunden.push_back(bindung(25, nummerVon(QStringLiteral("Krankenkasse"), eigentümer)));
    }
    const QString login = benutzer();
    // Each requested file gets a binding of type 8 and a log entry under the same type and number.
    // This has to be complete before the list is moved into the arguments below.
    for (qint32 nr : binden) {
        gebunden.push_back(bindung(8, Variant(int(nr))));
        callMethod(D::Sitzung,
            QStringLiteral("ProtokollSchreiben"),
            {Variant(QStringLiteral("ND")),
                Variant(0),
                Variant(8),
                Variant(int(nr)),
                Variant(login),
                Variant(QStringLiteral("Dateireferenznummer ") + angefordert
                    + QStringLiteral(" angefordert von Benutzer:") + login)});
    }
    const Variant variante = element(T::NachrichtenTypVarianteHolen(Variant(FehlVariante(privat, jetzt.date()))), 0);
    const Variant hausTyp = element(
        T::VersandEinheitsTypHolen(Variant(privat ? QStringLiteral("DateiKH-PKV") : QStringLiteral("DateiKH-301-1"))),
        0);
    const Variant einheit = Variant(SafeArray::of({Variant::null(),
        hausTyp,
        Variant(0),
        Variant(1),
        Variant(0),
        Variant(0),
        Variant(0),
        Variant(SafeArray::of({Variant::null()}))}));
    const Variant zeit = Variant::date(platform::automation::toOADate(jetzt));
    Args schreiben;
    // Passed by reference with 0 and read back after the call as the new message's number. The
    // read uses the first named argument, so this one must stay in front.
    schreiben.name(QStringLiteral("Nummer"), Variant(0), true);
    schreiben.name(QStringLiteral("NachrichtenTypVariante"), variante);
    schreiben.name(QStringLiteral("Empfänger"), Variant(QStringLiteral("KK")));
    schreiben.name(QStringLiteral("FallNr"), Variant(0));
    schreiben.name(QStringLiteral("FallNrKK"), Variant(0));
    schreiben.name(QStringLiteral("NachrichtStatus"), Variant(QStringLiteral("R")));
    schreiben.name(QStringLiteral("NachrichtDatum"), zeit);
    schreiben.name(QStringLiteral("Eingelesen"), zeit);
    for (const char* f : {"Geprüft", "Manipuliert", "Ausgegeben", "Gedruckt"})
        schreiben.name(QString::fromUtf8(f), Variant::null());
    schreiben.name(QStringLiteral("TestNachricht"), Variant(false));
    schreiben.name(QStringLiteral("Herkunft"), Variant(QStringLiteral("KH")));
    schreiben.name(QStringLiteral("Segmente"), segmente);
    schreiben.name(QStringLiteral("VersandEinheiten"), liste({einheit}));
    schreiben.name(QStringLiteral("Bindungen"), Variant());
    // Built with lower bound 1 instead of a leading Null, unlike the lists from liste(). The
    // vector is moved out here and must not be used afterwards.
    schreiben.name(QStringLiteral("GebundenAn"), Variant(SafeArray::of(std::move(gebunden), 1)));
    schreiben.name(QStringLiteral("BearbeitungsStatus"), Variant(2));
    schreiben.name(QStringLiteral("LevelQuittung"), Variant(QString()));
    schreiben.name(QStringLiteral("Quittung"), liste({}));
    schreiben.name(QStringLiteral("Fehler"), liste({}));
    schreiben.name(QStringLiteral("Vorsystem"), Variant(0));
    platform::automation::invoke(D::ServerObjektErzeugen(QStringLiteral("Nachricht")),
        QStringLiteral("NachrichtSchreiben"),
        InvokeKind::Method,
        schreiben);
    // Only a positive number gets the system note. The member takes the value even if it is 0, and
    // does so before the overview is refreshed.
    const qint32 neu = zahlVon(schreiben.named.front().value);
    if (neu > 0)
        D::SystemHinweisAnhängen(
            neu, QStringLiteral("Dateireferenznummer ") + angefordert + QStringLiteral(" angefordert"));
    m_angefordert = neu;
    cmdÜbersichtaktualisieren_Click(1);
}

// Collects the numbers of the loaded error messages, finds the long text bound to each and passes
// it to the intake object. The file numbers that come back can then be opened in a dialog. Without
// loaded error rows it returns silently.
void frmDialog::FehlnachrichtenTexteEinlesen()
{
    if (!m_fehlerGeladen)
        return;
    QList<qint32> neue;
    qint32 anzahl = 0;
    QList<qint32> fehler;
    // Starts at 1 even if the array begins at 0, so a leading placeholder is not taken for a row.
    // Element 17 of a row supplies the message number.
    if (m_fehlerZeilen.isArray())
        for (qint32 i = std::max(1, m_fehlerZeilen.asArray().lowerBound()); i <= m_fehlerZeilen.asArray().upperBound();
             ++i)
            fehler << zahlVon(element(m_fehlerZeilen.asArray().at(i), 17));
    if (!fehler.isEmpty()) {
        try {
            // Two nested lookups: the chosen file's row gives the procedure number, and that
            // number gives the name which the intake expects as its first argument.
            const QString verfahren = text(feldLesen(QStringLiteral("Verfahren"),
                QStringLiteral("Name"),
                QStringLiteral("WHERE Nummer = ")
                    + D::SQLZahl(zahlVon(feldLesen(QStringLiteral("DateiKomPartner"),
                        QStringLiteral("VerfahrenNr"),
                        QStringLiteral("WHERE Nummer = ") + D::SQLZahl(m_datei))))));
            auto& klassen = platform::automation::ClassRegistry::instance();
            platform::automation::ObjectRef einlesen;
            // A class that cannot be created is an expected case and passes without a report;
            // other errors are reported. If no object results, the second class is tried, and a
            // failure there goes to the outer handler, which ends the run.
            try {
                einlesen = klassen.createObject(QStringLiteral("kalVoriTesServer.Einlesen"));
            } catch (const platform::automation::AutomationError& f) {
                if (!framework::dialog::FehlerIstEiner(f, {platform::automation::RuntimeError::CannotCreateObject}))
                    framework::dialog::UnerwartetenFehlerMelden(f, QStringLiteral("Einlesen erzeugen"));
            }
            if (!einlesen)
                einlesen = klassen.createObject(QStringLiteral("KTSProxy.Einlesen"));
            try {
                callMethod(einlesen,
                    QStringLiteral("OpenObject"),
                    {platform::automation::getProperty(D::Sitzung, QStringLiteral("sessionid"))});
            } catch (const platform::automation::AutomationError& f) {
                framework::dialog::UnerwartetenFehlerMelden(f, QStringLiteral("Einlesen öffnen"));
            }
            const auto nachricht = D::ServerObjektErzeugen(QStringLiteral("Nachricht"));
            for (qint32 nr : fehler) {
                Args lesen;
                lesen.name(QStringLiteral("Nummer"), Variant(int(nr)));
                // Has to remain the last named argument, because the returned bindings are read
                // from the back of the list.
                lesen.name(QStringLiteral("GebundenAn"), Variant(), true);
                platform::automation::invoke(nachricht, QStringLiteral("NachrichtLesen"), InvokeKind::Method, lesen);
                const Variant an = lesen.named.back().value;
                Variant textNr;
                // Looks for a binding of type 85 and takes its number as the long text to read.
                // The loop does not stop at a match, so the last one counts; a message without any
                // is skipped and not counted.
                if (an.isArray())
                    for (qint32 b = std::max(1, an.asArray().lowerBound()); b <= an.asArray().upperBound(); ++b)
                        if (zahlVon(element(an.asArray().at(b), 1)) == 85)
                            textNr = element(an.asArray().at(b), 2);
                if (textNr.isEmpty())
                    continue;
                QString inhalt;
                const Variant zeilen = D::LangtextLesen(textNr);
                // A text may arrive as an array of pieces or as a single value. Pieces are joined
                // without a separator, so no line breaks are added to the content.
                if (zeilen.isArray())
                    for (qint32 z = std::max(1, zeilen.asArray().lowerBound()); z <= zeilen.asArray().upperBound(); ++z)
                        inhalt += text(zeilen.asArray().at(z));
                else
                    inhalt = text(zeilen);
                if (inhalt.isEmpty())
                    continue;
                Args a {Variant(verfahren),
                    Variant(ui->txtEmpfängerIK->Text().trimmed()),
                    Variant(ui->optTestdaten->Value()),
                    Variant(true),
                    Variant(inhalt),
                    Variant(0)};
                // Index 5 is the sixth argument, the 0 above, through which the call returns the
                // file number.
                a.markByRef(5);
                // A text the intake refuses ends the run; the texts read in before it stay read in.
                platform::automation::invoke(einlesen, QStringLiteral("Einlesen"), InvokeKind::Method, a);
                // The sign is dropped, so -312 is noted as file 312. A result of 0 adds no file,
                // but the text still counts as read in, so anzahl can be larger than the list of
                // files.
                if (const qint32 datei = std::abs(zahlVon(a.positional[5])); datei > 0)
                    neue << datei;
                ++anzahl;
            }
        } catch (const platform::automation::AutomationError& e) {
            Meldung(QStringLiteral("Einlesen wurde abgebrochen!") + CRLF + CRLF + QStringLiteral("Fehler ")
                + QString::number(e.number()) + QStringLiteral(": ") + e.description() + CRLF + CRLF
                + QStringLiteral("Hinweis:") + CRLF
                + QStringLiteral("Zurzeit ist das Einlesen über CORBA unter der KTSProxy.net nicht möglich!"));
            return;
        }
    }
    // Also reached when there were no error rows or no bound texts; the count shown is then 0.
    if (Meldung(QStringLiteral("Es wurden ") + QString::number(anzahl) + QStringLiteral(" gebundende Texte eingelesen.")
                + CRLF + CRLF + QStringLiteral("Möchten Sie sich die dazugehörigen") + CRLF
                + QStringLiteral("Dateien anzeigen lassen?"),
            Knöpfe::JaNein)
        != Antwort::Ja)
        return;
    if (neue.isEmpty()) {
        Meldung(QStringLiteral("Es wurden keine Dateinummern erfasst!"));
        return;
    }
    QStringList n;
    for (qint32 d : neue)
        n << QString::number(d);
    // Opens the opposite side's overview: from area "KK" the dialog DateiKH, otherwise DateiKK.
    // The files are passed as a list, for example " -P:(312, 313)".
    D::DialogAufrufen(m_bereich == QLatin1String("KK") ? QStringLiteral("DateiKH") : QStringLiteral("DateiKK"),
        0,
        QStringLiteral(" -P:(") + n.join(QStringLiteral(", ")) + QLatin1Char(')'));
}

} // namespace dateien
