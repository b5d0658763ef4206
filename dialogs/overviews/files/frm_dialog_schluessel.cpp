// SPDX-License-Identifier: GPL-3.0-or-later
// Sending a partner file again with new keys, switching its encryption, the certificate
// information with the trust centres behind it, the field edits of the record page (file
// mode, name, physical name) and the buttons of the protocol tab.
#include "ui_frm_dialog.h"

#include "dialogs/overviews/files/frm_dialog.h"
#include "dialogs/overviews/files/frm_dialog_p.h"
#include "framework/base/debug.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/beschaeftigt.h"
#include "framework/dialog/einstellungen.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/messagelist/nachrichten_aktionen.h"
#include "platform/automation/oa_date.h"
#include "platform/ui/check_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/frame.h"
#include "platform/ui/key_codes.h"
#include "platform/ui/list_box.h"
#include "platform/ui/text_box.h"

#include <QDateTime>

namespace dateien
{

namespace V = framework::dialog::kalVORITesVorgabe;
namespace N = framework::messagelist::kalVORITesDialogNachrichten;
using platform::automation::Args;
using platform::automation::callMethod;
using platform::automation::getProperty;
using platform::automation::InvokeKind;

namespace
{

// Only meaningful once öffnen has run on the same object: a true result right after opening means
// that no record matched the condition.
bool amEnde(const platform::automation::ObjectRef& objekt)
{
    return wahrVon(getProperty(objekt, QStringLiteral("EOF")));
}

// The condition goes in without the word WHERE, as in "Nummer = 17", unlike the conditions for
// datensätze and feldLesen, which start with it. The opened record set stays with the object until
// CloseRecordSet is called.
void öffnen(const platform::automation::ObjectRef& objekt, const QString& bedingung)
{
    callMethod(objekt, QStringLiteral("OpenRecordSet"), {Variant(bedingung)});
}

// A value that is no date, or a date with the value 0, counts as "not set" and gives an empty
// string. The OLE date 45292 gives "01.01. 2024".
QString datumText(const Variant& v)
{
    return v.isDate() && v.asDate() != 0
        ? platform::automation::fromOADate(v.asDate()).toString(QStringLiteral("dd.MM. yyyy"))
        : QString();
}

} // namespace

// Clears the map first, so a failed read leaves it empty rather than filled with rows from an
// earlier load. Each whole row is kept under its number, and ZertifikatText picks the columns out
// of it later.
void frmDialog::trustCenterLaden()
{
    m_trustCenter.clear();
    try {
        // The order of the field names fixes the column numbers: ZertifikatText takes the name
        // from element 2 and the security type from element 3 of these rows.
        for (const Variant& z : datensätze(
                 QStringLiteral("TrustCenter"), {"Nummer", "Name", "SecurityTyp"}, QStringLiteral("WHERE Nummer >0")))
            m_trustCenter.insert(zahlVon(element(z, 1)), z);
    } catch (const platform::automation::AutomationError& fehler) {
        // Without the trust centres the certificate texts leave their lines out.
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Trustcenter lesen"));
    }
}

// A newer certificate is one with the same Kennung and a later GültigAb. The answer is kept per
// certificate number in m_neuereZertifikate, 1 for yes and 0 for no, so repeated calls for one
// certificate cost no further server reads.
bool frmDialog::NeueresZertifikatVorhanden(qint32 zertifikat)
{
    // Numbers of 0 or below stand for no certificate here; they are answered without a query and
    // without a cache entry.
    if (zertifikat <= 0)
        return false;
    if (!m_neuereZertifikate.contains(zertifikat)) {
        // The 0 goes in before the server is asked. A certificate that is not found, has no
        // Kennung or no valid-from date, or whose read throws therefore keeps the answer "no", and
        // later calls take it from the cache.
        m_neuereZertifikate.insert(zertifikat, 0);
        const QList<Variant> z = datensätze(QStringLiteral("Zertifikat"),
            {"Kennung", "GültigAb"},
            QStringLiteral("WHERE Nummer = ") + QString::number(zertifikat));
        const Variant ab = z.isEmpty() ? Variant() : element(z.first(), 2);
        // Both values are needed to build the second query: without a Kennung there is nothing to
        // match, and without a start date nothing to compare with.
        if (!z.isEmpty() && !text(element(z.first(), 1)).isEmpty() && ab.isDate() && ab.asDate() != 0) {
            const QList<Variant> neuer = datensätze(QStringLiteral("Zertifikat"),
                {"Nummer"},
                QStringLiteral("WHERE Kennung = ") + D::SQLText(text(element(z.first(), 1)))
                    + QStringLiteral(" AND GültigAb > ") + D::SQLDatum(ab.asDate()));
            if (!neuer.isEmpty())
                m_neuereZertifikate[zertifikat] = 1;
        }
    }
    return m_neuereZertifikate.value(zertifikat, -1) == 1;
}

// Fetches the numbers of the signing and the encrypting certificate of the file in one call and
// asks NeueresZertifikatVorhanden about them. One outdated certificate is enough for true.
bool frmDialog::AktuellereZertifikateVorhanden(qint32 datei)
{
    // The server object is created on the first call and kept in the member, so checking many
    // files in a row does not create a new one for each.
    if (!m_zertifikatDateien)
        m_zertifikatDateien = D::ServerObjektErzeugen(QStringLiteral("DateiKomPartner"));
    const Variant w = callMethod(m_zertifikatDateien,
        QStringLiteral("FelderLesen"),
        {Variant(
             SafeArray::of({Variant(QStringLiteral("Unterschreiber")), Variant(QStringLiteral("Verschlüssler"))}, 1)),
            Variant(QStringLiteral("WHERE Nummer = ") + QString::number(datei))});
    // The answer must hold exactly two values from index 1 on. Bounds 1 to 2 give 2 - 1 = 1 and
    // pass, as do bounds 0 to 2, since index 0 is skipped; bounds 1 to 1 give 0 and end in false.
    if (!w.isArray() || w.asArray().upperBound() - std::max(1, w.asArray().lowerBound()) != 1)
        return false;
    // The encrypting certificate is looked up only when the signing one has no newer version.
    return NeueresZertifikatVorhanden(zahlVon(element(w, 1))) || NeueresZertifikatVorhanden(zahlVon(element(w, 2)));
}

// Rewrites the key fields of one partner file; the three flags choose what is reset or determined
// again. Server errors are not caught here but reach the caller, and cmdVersenden_Click reports
// them.
void frmDialog::schlüsselNeuErmitteln(qint32 datei, bool auftragsdatei, bool schlüssel, bool securityTyp)
{
    // Stays empty when the flag is off or when DAV has no entry for the physical recipient's IK;
    // both cases end in "DEFAULT" further down.
    QString typ;
    if (securityTyp)
        typ = text(feldLesen(QStringLiteral("DAV"),
            QStringLiteral("SecurityTyp"),
            QStringLiteral("WHERE Kennung = ") + D::SQLText(ui->txtPhysikalischerEmpfängerIK->Text())));
    // A separate object, not the shared one, because the record set opened on it has to stay in
    // place from the reads below through Edit and Update.
    const auto objekt = D::ServerObjektErzeugen(QStringLiteral("DateiKomPartner"));
    öffnen(objekt, QStringLiteral("Nummer = ") + D::SQLZahl(datei));
    // Both certificate numbers are read from the stored record before Edit, since the new values
    // are worked out from the old ones.
    const qint32 unterschreiber
        = zahlVon(getProperty(objekt, QStringLiteral("Feld"), {Variant(QStringLiteral("Unterschreiber"))}));
    const qint32 verschlüssler
        = zahlVon(getProperty(objekt, QStringLiteral("Feld"), {Variant(QStringLiteral("Verschlüssler"))}));
    // Fields left out keep their values.
    Args a;
    a.name(QStringLiteral("Nummer"), Variant(int(datei)));
    if (auftragsdatei)
        a.name(QStringLiteral("Auftragsdatei"), Variant(0));
    if (schlüssel) {
        a.name(QStringLiteral("Verschlüssler"), Variant(int(SchlüsselNeuErmittelt(verschlüssler))));
        a.name(QStringLiteral("Unterschreiber"), Variant(int(SchlüsselNeuErmittelt(unterschreiber))));
    }
    // Written whatever the flags say, so a call that only resets the Auftragsdatei still sets the
    // security type.
    a.name(QStringLiteral("SecurityTyp"), Variant(typ.isEmpty() ? QStringLiteral("DEFAULT") : typ));
    // The write belongs between Edit and Update, all on the record set opened above; closing comes
    // last.
    callMethod(objekt, QStringLiteral("Edit"));
    platform::automation::invoke(objekt, QStringLiteral("DateiKommunikationsPartnerSchreiben"), InvokeKind::Method, a);
    callMethod(objekt, QStringLiteral("Update"));
    callMethod(objekt, QStringLiteral("CloseRecordSet"));
}

// Works in two steps: for a partner file the keys may first be determined again, then the file is
// scheduled for sending. If the first step fails, the second is not tried.
void frmDialog::cmdVersenden_Click()
{
    if (m_datei <= 0)
        return KeinObjektMeldung();
    // Keeps the success note of the key step. It is put in front of either final message, so the
    // user learns that the keys were updated even when the scheduling after it fails.
    QString text;
    try {
        if (!m_inhaus && bFormLoad) {
            const bool auftragsdatei = ui->chkNeueAuftragsdatei_0->Value() == 1;
            bool schlüssel = ui->chkNeuVerschlüsseln_0->Value() == 1;
            bool neu = auftragsdatei || schlüssel;
            // The question comes up only when neither box is ticked, because a tick already
            // decides the matter. Answering No leaves the keys as they are, and the file is still
            // scheduled below.
            if (!neu && (NeueresZertifikatVorhanden(m_unterschreiber) || NeueresZertifikatVorhanden(m_verschlüssler))) {
                neu = Meldung(QStringLiteral("Es liegen aktuellere Zertifikate vor.") + CRLF + CRLF
                              + QStringLiteral("Sollen die Schlüssel neu ermittelt werden?"),
                          Knöpfe::JaNein | Knöpfe::ZweiterStandard | Knöpfe::Ausrufezeichen)
                    == Antwort::Ja;
                // The confirmed question stands for "Schlüssel neu ermitteln": the keys are
                // determined again, not only the security type.
                schlüssel = neu;
            }
            if (neu) {
                schlüsselNeuErmitteln(m_datei, auftragsdatei, schlüssel, ui->chkNeuSecurityTyp_0->Value() == 1);
                text = QStringLiteral("Status für das Dateianlegen wurde aktualisiert!");
            }
        }
        // Created after the question has been answered and destroyed at the end of the try block,
        // also when an error is thrown, so it is gone before either closing message appears.
        const D::Beschäftigt beschäftigt;
        const auto objekt = D::ServerObjektErzeugen(tabelle());
        öffnen(objekt, QStringLiteral("Nummer = ") + QString::number(m_datei));
        callMethod(objekt, QStringLiteral("ErneutesVersenden"), {Variant(benutzer())});
        callMethod(objekt, QStringLiteral("CloseRecordSet"));
    } catch (const platform::automation::AutomationError& e) {
        Meldung((text.isEmpty() ? QString() : text + CRLF + CRLF) + QStringLiteral("Fehler: ") + e.description(),
            Knöpfe::Ausrufezeichen);
        return;
    }
    Meldung((text.isEmpty() ? QString() : text + CRLF + CRLF)
        + QStringLiteral("Die Datei wurde erneut für das Versenden eingeplant!"));
}

// Switches signature and encryption of the file together, after a question. A Yes also removes the
// pending send order, and after a reload the user may have the file sent again at once.
void frmDialog::cmdVerschlüsseln_Click()
{
    if (m_datei <= 0)
        return KeinObjektMeldung();
    const QString titel = QStringLiteral("TS Datei ") + m_bauwort + QStringLiteral(" pflegen");
    // A positive number in the text field takes precedence; otherwise the record is found through
    // m_datei.
    const qint32 nummer = zahlVon(framework::base::kalVORITesKonvertierung::ZahlAusText(ui->txtNummer->Text()));
    bool geändert = false;
    try {
        const auto objekt = D::ServerObjektErzeugen(QStringLiteral("DateiKomPartner"));
        öffnen(objekt, QStringLiteral("Nummer = ") + QString::number(nummer > 0 ? nummer : m_datei));
        if (amEnde(objekt)) {
            Meldung(QStringLiteral("Es konnte keine Datei gefunden werden!"));
        } else {
            // The new state, not the present one. Only when both options are on does the click
            // switch them off; with the signature on and the encryption off, for example, it
            // switches both on.
            const bool an = !(ui->optElektronischeUnterschrift->Value() == 1 && ui->optVerschlüsselung->Value() == 1);
            const QString frage = (an ? QStringLiteral("Soll die Verschlüsselungsoption für die zu sendende Datei "
                                                       "gesetzt werden?")
                                      : QStringLiteral("Soll die Verschlüsselungsoption für die zu sendende Datei "
                                                       "aufgehoben werden?"))
                + CRLF + CRLF
                + (an ? QStringLiteral("Mit dem 'Ja'-Button wird die Datei beim Versenden verschlüsselt!")
                      : QStringLiteral("Mit dem 'Ja'-Button wird die Datei beim Versenden nicht verschlüsselt!"));
            if (Meldung(frage, Knöpfe::JaNein | Knöpfe::ZweiterStandard | Knöpfe::Ausrufezeichen, titel)
                == Antwort::Ja) {
                const auto aufträge = D::ServerObjektErzeugen(QStringLiteral("DateiAnKP"));
                öffnen(aufträge, QStringLiteral("Objekt = ") + QString::number(m_datei));
                // Delete acts on the record of the open record set, so it may be called only when
                // one was found.
                if (!amEnde(aufträge))
                    callMethod(aufträge, QStringLiteral("Delete"));
                callMethod(aufträge, QStringLiteral("CloseRecordSet"));
                // By position: 27/28 the two switches, 43 a counter, 44/45 the certificates.
                std::vector<Variant> p(45, Variant::missing());
                // The vector counts from 0 and the arguments from 1, so p[26] is argument 27.
                // Arguments that stay missing are left out of the call.
                p[26] = p[27] = Variant(an);
                p[42] = Variant(0);
                // Switching on puts 0 in both certificate arguments, switching off puts -1 there.
                p[43] = p[44] = Variant(an ? 0 : -1);
                callMethod(objekt, QStringLiteral("Edit"));
                callMethod(objekt, QStringLiteral("DateiKommunikationsPartnerSchreiben"), p);
                callMethod(objekt, QStringLiteral("Update"));
                geändert = true;
            }
        }
        // Reached whether the file was not found, the question was declined or the change was
        // stored.
        callMethod(objekt, QStringLiteral("CloseRecordSet"));
    } catch (const platform::automation::AutomationError& e) {
        Meldung(QStringLiteral("Fehler: ") + e.description(), Knöpfe::Ausrufezeichen);
        return;
    }
    // The reload also runs when nothing was changed; only a server error skips it.
    V::ObjektLaden();
    if (geändert
        && Meldung(QStringLiteral("Die Verschlüsselungsoption wurden geändert!") + CRLF + CRLF
                   + QStringLiteral("Soll die Datei erneut versendet werden?"),
               Knöpfe::JaNein | Knöpfe::Frage,
               titel)
            == Antwort::Ja) {
        // cmdVersenden_Click reads these boxes. Clearing them keeps a leftover tick from starting
        // another key determination right after the switch, though its question about newer
        // certificates can still appear.
        ui->chkNeueAuftragsdatei_0->setValue(0);
        ui->chkNeuVerschlüsseln_0->setValue(0);
        cmdVersenden_Click();
    }
}

// Pressing Return in a field saves it after a question: index 5 is the file mode, 1 the name and 2
// the physical name; other fields are ignored. A taste set to 0 marks the key as used up, and a
// declined question leaves it unchanged.
void frmDialog::txtVerwaltung_KeyPress(int index, int& taste)
{
    if (taste != platform::ui::KeyCode::Return || ui->comKennung->ListCount() == 0 || m_datei <= 0)
        return;
    // Writes just the given fields of the shown file, whose number always goes along to identify
    // the record. The method follows from the class, so the class name passed in has to match the
    // kind of file.
    const auto schreiben = [this](const QString& klasse, std::initializer_list<std::pair<QString, Variant>> felder) {
        Args a;
        a.name(QStringLiteral("Nummer"), Variant(int(m_datei)));
        for (const auto& [name, wert] : felder)
            a.name(name, wert);
        platform::automation::invoke(D::ServerObjektErzeugen(klasse),
            klasse == QLatin1String("DateiInhausPartner") ? QStringLiteral("DateiInhausPartnerSchreiben")
                                                          : QStringLiteral("DateiKommunikationsPartnerSchreiben"),
            InvokeKind::Method,
            a);
    };
    const QString name = ui->txtVerwaltung_1->Text().trimmed();
    try {
        if (index == 5) {
            const QString t = ui->txtVerwaltung_5->Text().trimmed();
            if (t.isEmpty()) {
                if (Meldung(QStringLiteral("Soll der Datei Modus gelöscht werden?"),
                        Knöpfe::JaNein | Knöpfe::ZweiterStandard | Knöpfe::Frage)
                    != Antwort::Ja)
                    return;
                // For a partner file the name currently in the text box is saved along with the
                // cleared mode; an in-house file gets only the mode.
                if (m_inhaus)
                    schreiben(tabelle(), {{QStringLiteral("DateiModus"), Variant(QString())}});
                else
                    schreiben(tabelle(),
                        {{QStringLiteral("DateiModus"), Variant(QString())}, {QStringLiteral("Name"), Variant(name)}});
            } else if (t == QLatin1String("1")) {
                if (Meldung(QStringLiteral("Soll die Datei das Stornokennzeichen bekommen?"), Knöpfe::JaNein)
                    != Antwort::Ja)
                    return;
                // The cancellation name is derived from the current one and stored together with
                // mode 1. The text box changes only after the write, so a failed write leaves the
                // old name on display.
                const QString neu = StornoName(ui->txtVerwaltung_1->Text());
                schreiben(
                    tabelle(), {{QStringLiteral("DateiModus"), Variant(t)}, {QStringLiteral("Name"), Variant(neu)}});
                ui->txtVerwaltung_1->setText(neu);
            } else {
                if (Meldung(
                        QStringLiteral("Soll die Datei auf den Korrekturzähler ") + QStringLiteral(" gesetzt werden?"),
                        Knöpfe::JaNein)
                    != Antwort::Ja)
                    return;
                // Any other text, such as "2", is stored unchanged as the correction counter.
                schreiben(tabelle(), {{QStringLiteral("DateiModus"), Variant(t)}});
            }
            taste = 0;
            Meldung(QStringLiteral("wurde gespeichert!"));
            return;
        }
        platform::ui::TextBox* box = index == 1 ? ui->txtVerwaltung_1 : ui->txtVerwaltung_2;
        // The first test also covers the line above, which picks the second box for every index
        // but 1. A bold font is the condition for editing a name here, and in-house files are
        // excluded.
        if ((index != 1 && index != 2) || m_inhaus || !box->font().bold())
            return;
        if (Meldung(index == 1
                    ? QStringLiteral("Möchten Sie den Dateinamen ändern (Sendeauftrag wird zunächst gelöscht)?")
                    : QStringLiteral(
                        "Möchten Sie den physikalischen Dateinamen ändern (Sendeauftrag wird zunächst gelöscht)?"),
                Knöpfe::JaNein)
            != Antwort::Ja)
            return;
        taste = 0;
        // The new name and the reset of status, transfer number and Auftragsdatei go out in one
        // call, so they are not written separately.
        schreiben(QStringLiteral("DateiKomPartner"),
            {{index == 1 ? QStringLiteral("Name") : QStringLiteral("PhysischerDateiName"),
                 Variant(box->Text().trimmed())},
                {QStringLiteral("StatusVerarbeitung"), Variant(QStringLiteral("W"))},
                {QStringLiteral("Transfernummer"), Variant(0)},
                {QStringLiteral("Auftragsdatei"), Variant(0)}});
        // Looks for a send order that belongs to the file. Without one there is no positive
        // number, and nothing is logged or deleted.
        const qint32 auftrag = zahlVon(feldLesen(QStringLiteral("DateiAnKP"),
            QStringLiteral("Nummer"),
            QStringLiteral("WHERE Objekt = ") + QString::number(m_datei)));
        if (auftrag > 0) {
            protokollieren(QStringLiteral("Kommunikationsauftrag zu DateiKK ") + QString::number(m_datei)
                + QStringLiteral(" wurde gelöscht von Benutzer:"));
            Args a;
            // Here the order is deleted by its number, so no record set needs to be opened, unlike
            // in cmdVerschlüsseln_Click.
            a.name(QStringLiteral("Nummer"), Variant(int(auftrag)));
            platform::automation::invoke(
                D::ServerObjektErzeugen(QStringLiteral("DateiAnKP")), QStringLiteral("Delete"), InvokeKind::Method, a);
        }
    } catch (const platform::automation::AutomationError& e) {
        Meldung(QStringLiteral("Fehler: ") + e.description(), Knöpfe::Ausrufezeichen);
    }
}

// Builds the text of a certificate and, by calling itself, of those that certify it. If 12 is
// certified by 5 and 5 by itself, the result is the text of 12, the linking line and the text of
// 5. An unknown number gives an empty text, and server errors reach the caller.
QString frmDialog::ZertifikatText(qint32 zertifikat)
{
    const auto objekt = D::ServerObjektErzeugen(QStringLiteral("Zertifikat"), Variant(true));
    öffnen(objekt, QStringLiteral("Nummer = ") + QString::number(zertifikat));
    if (amEnde(objekt)) {
        callMethod(objekt, QStringLiteral("CloseRecordSet"));
        return {};
    }
    Args a;
    // ZertifikatLesen returns its results through its 21 arguments. Each must therefore be marked
    // as by reference, or there would be nothing to read back.
    a.positional.assign(21, Variant());
    for (size_t i = 0; i < 21; ++i)
        a.markByRef(i);
    platform::automation::invoke(objekt, QStringLiteral("ZertifikatLesen"), InvokeKind::Method, a);
    // Takes the argument position counted from 1, so f(9) reads index 8.
    const auto f = [&a](int position) { return a.positional[size_t(position - 1)]; };
    QString t;
    // A date at position 19 means that the certificate was revoked; an unset or zero date adds no
    // warning.
    if (f(19).isDate() && f(19).asDate() != 0)
        t = QStringLiteral("ACHTUNG ! Zertifikat wurde aufgehoben");
    t += text(f(2)) + QLatin1Char(' ') + text(f(3)) + CRLF;
    t += QStringLiteral("SerienNr : ") + text(f(8)) + CRLF;
    // Position 9 holds the trust centre's number. If it is not in the loaded map, the whole block
    // is left out, including encryption type, encoding and validity.
    if (const auto tc = m_trustCenter.constFind(zahlVon(f(9))); tc != m_trustCenter.constEnd()) {
        t += QStringLiteral("Trustcenter: ") + text(element(*tc, 2)) + CRLF + QStringLiteral("Seriennummer: ")
            + text(f(8)) + CRLF;
        QString typ = text(f(21));
        // Without a type of its own the certificate takes one from its trust centre: PEM for one
        // particular SecurityTyp, PKCS#7 for all others.
        if (typ.isEmpty())
            typ = text(element(*tc, 3)) == QLatin1String("KALVORI") ? QStringLiteral("PEM") : QStringLiteral("PKCS#7");
        const Variant stichtag = framework::base::kalVORITesKonvertierung::DatumAusWert(
            D::EinstellungHolen(QStringLiteral("DATUM_SECURITYTYP"), Variant(2), Variant(0)));
        // A missing or zero setting becomes a null QDate, which is handed on as "no key date".
        const QDate ab = stichtag.isDate() && stichtag.asDate() != 0
            ? platform::automation::fromOADate(stichtag.asDate()).date()
            : QDate();
        t += QStringLiteral("Verschlüsselungsart: ") + SecurityTypText(typ) + CRLF + QStringLiteral("Encoding: ")
            + VerschlüsselungsVerfahren(typ, QDate::currentDate(), ab) + CRLF + QStringLiteral("Gültigkeit : ")
            + datumText(f(6)) + QStringLiteral(" bis ") + datumText(f(7)) + CRLF;
    }
    // Must happen before the call for the certifier below, because that call opens its record set
    // on the shared object of the same class. The values read by f stay available, as they lie in
    // the local arguments.
    callMethod(objekt, QStringLiteral("CloseRecordSet"));
    // A certificate that names itself as its certifier ends the chain.
    if (const qint32 zertifizierer = zahlVon(f(10)); zertifizierer > 0 && zertifizierer != zertifikat)
        t += CRLF + QStringLiteral("Zertifikat ist verknüpft mit :") + CRLF + ZertifikatText(zertifizierer);
    return t;
}

// Shows or hides the certificate frame. The texts are fetched afresh each time it opens, not when
// it closes, and after an error the frame stays hidden.
void frmDialog::mnuZertifikatInfo_Click()
{
    if (!ui->frmZertifikat->isVisible()) {
        try {
            ui->txtZertifikatInfo_0->setText(ZertifikatText(m_unterschreiber));
            ui->txtZertifikatInfo_1->setText(ZertifikatText(m_verschlüssler));
        } catch (const platform::automation::AutomationError& e) {
            Meldung(QStringLiteral("Fehler: ") + e.description(), Knöpfe::Ausrufezeichen);
            return;
        }
    }
    ui->frmZertifikat->setVisible(!ui->frmZertifikat->isVisible());
    // Brings the frame in front of its sibling widgets, which could otherwise cover it.
    ui->frmZertifikat->raise();
}

// Index 0 reloads the protocol list, 1 outputs the send protocol as a document, and 2 and 3 switch
// the list between its normal and its widened position.
void frmDialog::cmdProtokoll_Click(int index)
{
    // The positions are given in twips, 1440 to the inch, which makes 15 per pixel at 96 dpi.
    constexpr int Twips = 15;
    switch (index) {
    case 0: {
        if (m_datei <= 0)
            return;
        ui->lstProtokoll->Clear();
        try {
            Args a;
            a.name(QStringLiteral("Nummer"), Variant(int(m_datei)));
            // Passed empty and by reference; the server fills in the protocol, and the loop below
            // finds it again by its name.
            a.name(QStringLiteral("Protokoll"), Variant(), true);
            platform::automation::invoke(tabellenObjekt(),
                m_inhaus ? QStringLiteral("DateiInhausPartnerLesen")
                         : QStringLiteral("DateiKommunikationsPartnerLesen"),
                InvokeKind::Method,
                a);
            Variant protokoll;
            for (const auto& n : a.named)
                if (n.name == QLatin1String("Protokoll"))
                    protokoll = n.value;
            for (const QString& z : ProtokollZeilen(protokoll, true))
                ui->lstProtokoll->AddItem(z);
        } catch (const platform::automation::AutomationError& e) {
            Meldung(QStringLiteral("Fehler: ") + e.description(), Knöpfe::Ausrufezeichen);
        }
        // Selects the last line, index 7 of 8. The check also covers an empty protocol and a
        // failed read, where there is nothing to select.
        if (ui->lstProtokoll->ListCount() > 0)
            ui->lstProtokoll->setListIndex(ui->lstProtokoll->ListCount() - 1);
        return;
    }
    case 1:
        if (m_datei <= 0)
            return KeinObjektMeldung();
        // The key joins a prefix for the kind of file with its number: file 42 gives "PIP42"
        // in-house and "PKP42" for a partner file.
        callMethod(D::Sitzung,
            QStringLiteral("DokumentAusgabe"),
            {Variant(QStringLiteral("Sendeprotokoll")),
                Variant(SafeArray::of({Variant(SafeArray::of({Variant(DokumentTitel())})),
                    Variant((m_inhaus ? QStringLiteral("PIP") : QStringLiteral("PKP")) + QString::number(m_datei)),
                    Variant(QString()),
                    Variant(QString())}))});
        return;
    case 2:
        // In pixels this is x = 3 and a width of 790, so the right edge lies at 793.
        ui->lstProtokoll->setGeometry(45 / Twips, ui->lstProtokoll->y(), 11850 / Twips, ui->lstProtokoll->height());
        return;
    case 3:
        // Here x is -240 and the width 1033, which keeps the right edge at 793. The list grows to
        // the left, and its first 240 pixels lie outside the parent's visible area.
        ui->lstProtokoll->setGeometry(-3600 / Twips, ui->lstProtokoll->y(), 15495 / Twips, ui->lstProtokoll->height());
        return;
    default:
        return;
    }
}

} // namespace dateien
