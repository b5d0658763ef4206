// SPDX-License-Identifier: GPL-3.0-or-later
// Item 9 of the maintenance user's menu "Textansicht": what the hospital's own application
// procedure (the one of the message's newest incoming in-house file) would make of the message.
// The procedure runs as a dry run (a long 0 as its third argument): the server stores nothing.
#include "framework/dialog/anhang_inhalt.h"
#include "framework/dialog/dialog_start.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/struktur_tabellen.h"
#include "framework/message/dialog_nachricht_p.h"
#include "framework/message/dokumentation.h"
#include "framework/message/dokumentation_p.h"
#include "framework/message/nachrichten_editieren.h"
#include "framework/message/pruef_fehler.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"

#include <QAction>
#include <QMenu>

namespace framework::message::DokumentationDialogNachricht
{

using platform::automation::Args;
using platform::automation::AutomationError;
using platform::automation::InvokeKind;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;
namespace N = framework::message::KALVORITesDialogNachricht;
namespace D = framework::dialog::kalVORITesDialog;
namespace Struktur = framework::dialog::DialogStrukturTabellen;

namespace
{

const QString CRLF = QStringLiteral("\r\n");
// Serves both as the table name expected in a unit's type row and as the name of the server object
// created for it.
const QString InhausDateien = QStringLiteral("DateiInhausPartner");

// The row elements of the structure tables read here.
constexpr qint32 kEinheitTabelle = 3; ///< VersandEinheitsTyp: the server table of its files
constexpr qint32 kEinheitVerfahren = 5; ///< VersandEinheitsTyp: its procedure
constexpr qint32 kVarianteVerfahren = 2; ///< NachrichtenTypVariante: its procedure

// The two result fields together tell the state. Both empty means that the procedure has not run
// or gave no answer, a text without a type is an error message, and a filled type marks a usable
// result.
struct FachverfahrenKH
{
    qint32 nummer = 0; ///< the hospital procedure number, 0 when none
    // True if the message type and the in-house file belong to different procedures. The dry run
    // is then put off until the user opens item 9.
    bool gesetzAnders = false;
    QString ergebnisTyp;
    QString ergebnisText;
};
FachverfahrenKH kh;

QString verfahrenDerVariante(const Variant& variante)
{
    return ElementText(Struktur::NachrichtenTypVarianteHolen(variante), kVarianteVerfahren);
}

QString feldLesen(const ObjectRef& objekt, const QString& feld, qint32 nummer)
{
    return N::intern::TextOderLeer(platform::automation::callMethod(objekt,
        QStringLiteral("FeldLesen"),
        {Variant(feld), Variant(QStringLiteral("WHERE Nummer = ") + QString::number(nummer))}));
}

} // namespace

void fachverfahrenKHZurücksetzen()
{
    kh = FachverfahrenKH();
}

// Looks for the incoming in-house file with the highest number among the units of the message and
// takes the procedure number from it. Without such a file the number stays 0, which keeps item 9
// hidden.
void FachverfahrenKHErmitteln()
{
    kh = FachverfahrenKH();
    const Variant& einheiten = N::Kopf.VersandEinheiten;
    if (!einheiten.isArray())
        return;
    qint32 datei = 0;
    QString einheitVerfahren;
    ObjectRef dateien;
    const SafeArray& e = einheiten.asArray();
    // A unit holds its type in element 1 and its file number in element 2; index 0 of the list is
    // skipped.
    for (qint32 i = std::max(e.lowerBound(), 1); i <= e.upperBound(); ++i) {
        const Variant& einheit = e.at(i);
        if (!einheit.isArray() || einheit.asArray().upperBound() < 2)
            continue;
        const Variant typ = Struktur::VersandEinheitsTypHolen(einheit.asArray().at(1));
        if (ElementText(typ, kEinheitTabelle) != InhausDateien)
            continue;
        const qint32 nummer = N::intern::ZahlOderNull(einheit.asArray().at(2));
        // Only a number above the best one so far is worth a server query. With incoming files 7,
        // 12 and 9 the last one is passed over without reading its direction.
        if (nummer <= datei)
            continue;
        // Created at the first candidate and then reused. A file number other than 0 after the
        // loop therefore implies that the object exists.
        if (!dateien)
            dateien = D::ServerObjektErzeugen(InhausDateien, Variant(true));
        if (feldLesen(dateien, QStringLiteral("Richtung"), nummer) != QLatin1String("E"))
            continue;
        // Set only after the direction has been confirmed, so an outgoing file with a higher
        // number does not displace an incoming one.
        datei = nummer;
        einheitVerfahren = ElementText(typ, kEinheitVerfahren);
    }
    if (datei == 0)
        return;
    kh.nummer = feldLesen(dateien, QStringLiteral("VerfahrenNr"), datei).toInt();
    // Compared as numbers, so "01" and "1" are the same procedure.
    kh.gesetzAnders = verfahrenDerVariante(Variant(N::Kopf.NachrichtenTypVariante)).toInt() != einheitVerfahren.toInt();
}

// Runs the procedure and returns type and text through the references. An AutomationError from the
// server calls does not leave the method but becomes the text, with the type left empty.
void FachverfahrenKHAusführen(QString& text, QString& typ, const QString& verfahrenNummer)
{
    Variant segmente = N::Kopf.Segmente;
    framework::dialog::AnhangInhalt::SegmenteLesen(segmente);
    Variant kopf = N::KopfArgumente();
    // The server receives the header by position: element 16 is replaced here and the procedure
    // number follows as the last element. A change to the order in KopfArgumente affects both.
    kopf.array().set(16, Variant(N::Kopf.Vorsystem));
    kopf.array().append(Variant(verfahrenNummer));
    try {
        const ObjectRef objekt = D::ServerObjektErzeugen(QStringLiteral("Nachricht"));
        platform::automation::callMethod(objekt,
            QStringLiteral("OpenRecordSet"),
            {Variant(QStringLiteral("Nummer = ") + QString::number(N::Kopf.Nummer))});
        // The long 0 asks for the dry run: the server answers and stores nothing.
        Args args {kopf, segmente, Variant(qint32(0))};
        // Header and segments go by reference because the answer comes back in them: the resulting
        // type is element 3 of the header, and the segments are turned into text with that type.
        args.markByRef(0);
        args.markByRef(1);
        platform::automation::invoke(objekt, QStringLiteral("Fachverfahren"), InvokeKind::Method, args);
        platform::automation::callMethod(objekt, QStringLiteral("CloseRecordSet"));
        typ = ElementText(args.positional[0], 3);
        text = NachrichtenEditieren::NachrichtAlsText(args.positional[1], Variant(typ));
    } catch (const AutomationError& fehler) {
        // The empty type is what tells callers that the text is an error message and not a result.
        typ.clear();
        text = QStringLiteral("Fehler im Fachverfahren KH: ") + fehler.description();
    }
}

// Decides whether item 9 is visible, enabled and starred. Item and separator are hidden first, so
// every early return leaves them hidden unless a procedure was found for this message.
void fachverfahrenKHAuswerten()
{
    QAction* punkt = textansichtPunkt(9);
    QAction* trenner = N::intern::Feld<QAction>(QStringLiteral("mnuEditiereTrenner_1"));
    if (trenner)
        trenner->setVisible(false);
    if (punkt)
        punkt->setVisible(false);
    try {
        FachverfahrenKHErmitteln();
    } catch (const AutomationError& fehler) {
        // The exception can come after the number has been set, so the whole state is dropped.
        // Otherwise the item would appear with half-determined data.
        kh = FachverfahrenKH();
        WartungFehlerMelden(fehler.description(), QStringLiteral("Auswertung Textansicht"));
    }
    if (kh.nummer == 0 || !punkt)
        return;
    punkt->setText(QStringLiteral("Abweichung Fachverfahren KH"));
    punkt->setVisible(true);
    punkt->setEnabled(true);
    if (trenner)
        trenner->setVisible(true);
    if (kh.gesetzAnders) {
        // Empty result fields make TextansichtFachverfahrenKH start the dry run when the item is
        // opened. Until then the two stars stand for the different procedure, not for a compared
        // text.
        kh.ergebnisTyp.clear();
        kh.ergebnisText.clear();
        MenüMarkerSetzen(punkt, QStringLiteral("**"));
        MenüMarkerSetzen(textansichtMenü(), QStringLiteral("**"));
        return;
    }
    FachverfahrenKHAusführen(kh.ergebnisText, kh.ergebnisTyp, QString::number(kh.nummer));
    // A failed run, or one without a type, marks the item alone. The menu title is left unchanged
    // because no deviation of the message has been established.
    if (kh.ergebnisTyp.isEmpty()) {
        MenüMarkerSetzen(punkt, QStringLiteral("***"));
    } else if (kh.ergebnisText != gespeicherterText()) {
        MenüMarkerSetzen(punkt, QStringLiteral("*"));
        MenüMarkerSetzen(textansichtMenü(), QStringLiteral("*"));
    } else {
        // The procedure would change nothing: the item stays visible as a sign that it was
        // checked, but there is nothing to open.
        punkt->setEnabled(false);
    }
}

void TextansichtFachverfahrenKH()
{
    // Catches up on the run that was put off for a different procedure. A result or an error
    // message from the evaluation is reused.
    if (kh.ergebnisTyp.isEmpty() && kh.ergebnisText.isEmpty())
        FachverfahrenKHAusführen(kh.ergebnisText, kh.ergebnisTyp, QString::number(kh.nummer));
    if (kh.ergebnisTyp.isEmpty() && kh.ergebnisText.isEmpty()) {
        framework::dialog::Meldung(QStringLiteral("Fachverfahren KH ohne Rückmeldung!"));
        return;
    }
    const QString& gespeichert = gespeicherterText();
    // Needed after a run that was put off, because the evaluation had not compared its result with
    // the stored text.
    if (kh.ergebnisText == gespeichert) {
        framework::dialog::Meldung(QStringLiteral("Keine Änderung durch das Fachverfahren KH!"));
        return;
    }
    const ObjectRef verfahren = D::ServerObjektErzeugen(QStringLiteral("Verfahren"), Variant(true));
    const QString typName = zustand().typName;
    const QString kopf = typName + QStringLiteral(" --> ") + kh.ergebnisTyp + QStringLiteral("   (V:")
        + feldLesen(verfahren, QStringLiteral("Name"), kh.nummer) + QLatin1Char(')');
    const QString leer = CRLF + CRLF;
    QString text;
    // The same procedure on both sides allows a direct text comparison. Otherwise the fields are
    // matched by value, each side formatted with its own type, and the result follows in full
    // because KonvertierungAbgleichen leaves out new fields without a match.
    if (verfahrenDerVariante(Variant(N::Kopf.NachrichtenTypVariante)) == verfahrenDerVariante(Variant(kh.ergebnisTyp)))
        text = QStringLiteral("ABGLEICH:   ") + kopf + leer
            + QStringLiteral("======  Abweichung Fachverfahren KH  ======") + leer
            + klar(abgleich(gespeichert, kh.ergebnisText, true), Variant(typName)) + leer
            + QStringLiteral("======  Nachricht  ======") + leer
            + klar(abgleich(gespeichert, kh.ergebnisText, false), Variant(typName));
    else
        text = QStringLiteral("KONVERTIERUNG:   ") + kopf + leer
            + KonvertierungAbgleichen(
                klar(gespeichert, Variant(typName)), klar(kh.ergebnisText, Variant(kh.ergebnisTyp)))
            + leer + CRLF + QStringLiteral("=================  Fachverfahren KH  =================") + leer
            + klar(kh.ergebnisText, Variant(kh.ergebnisTyp));
    zeigen(text, QStringLiteral("Textansicht Abweichung Fachverfahren KH"));
}

} // namespace framework::message::DokumentationDialogNachricht
