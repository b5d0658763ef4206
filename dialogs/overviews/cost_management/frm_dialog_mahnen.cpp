// SPDX-License-Identifier: GPL-3.0-or-later
// The cost management's reminders: for the cases of the categories that offer them, one
// reminder message ("MBEG11") per selected case, gathered in one new in-house transfer file that
// the server is then asked to process. The text is a maintained text or typed free text.
#include "ui_frm_dialog.h"

#include "dialogs/overviews/cost_management/frm_dialog.h"
#include "dialogs/overviews/cost_management/mahnung.h"
#include "dialogs/shared/list_template/listen_werte.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/beschaeftigt.h"
#include "framework/dialog/dialog_aufrufen.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/nachricht_status.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/struktur_tabellen.h"
#include "framework/segments/segment_layout.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "platform/ui/list_box.h"
#include "platform/ui/rich_text_box.h"
#include "platform/ui/tab_control.h"

#include <QCoreApplication>
#include <QDate>

namespace kosten
{

namespace D = framework::dialog::kalVORITesDialog;
namespace T = framework::dialog::DialogStrukturTabellen;
using listenvorlage::element;
using listenvorlage::text;
using listenvorlage::zahlVon;
using platform::automation::AutomationError;
using platform::automation::NamedArgument;
using platform::automation::SafeArray;

namespace
{

const QString CRLF = QStringLiteral("\r\n");

// The local time as an automation date. Each call reads the clock again, so two arguments filled
// one after the other may differ slightly.
Variant jetzt()
{
    return Variant::date(platform::automation::toOADate(QDateTime::currentDateTime()));
}

/// A list holding the placeholder only.
Variant leereListe()
{
    // The lists sent to the server carry a placeholder in first place and their entries after it,
    // so a list without entries still holds that one element.
    return Variant(SafeArray::of({Variant::missing()}));
}

QString ikVon(const Variant& wert)
{
    // The first nine characters; a shorter value stays as it is.
    return text(wert).left(9);
}

// The values count by their place in the list, so a field without a value must be passed as an
// empty text and not left out.
Variant segment(const char* schlüssel, const QStringList& werte)
{
    return Variant(DBFunctions::SegmentBauen(QString::fromUtf8(schlüssel), werte));
}

/// The value of a named argument after the call.
Variant benannt(const platform::automation::Args& a, const QString& name)
{
    // Used for arguments passed by reference, whose new value stands in the argument list after
    // the call. An unknown name gives an empty Variant.
    for (const NamedArgument& n : a.named)
        if (n.name == name)
            return n.value;
    return {};
}

} // namespace

void frmDialog::mahnenVerbinden()
{
    ui->lstFälle->setMultiSelect(2);
    // The status frame is laid over other controls; without a filled background of its own, what
    // lies beneath could show through.
    ui->frmMahnstatus->setAutoFillBackground(true);
    QFont f = ui->lblMahnstatus->font();
    f.setBold(true);
    ui->lblMahnstatus->setFont(f);
    ui->lblMahnstatus->setAlignment(2);
    connect(ui->cmbMahnTexte, &platform::ui::ComboBox::Click, this, [this] { MahntextWählen(); });
    connect(ui->cmdMahnen, &QPushButton::clicked, this, [this] { MahnungenSenden(); });
    connect(ui->cmdWartungseintragAufrufen, &QPushButton::clicked, this, [] {
        D::DialogAufrufen(QStringLiteral("Wartungseintrag"), 0, QString());
    });
}

// Fills the combo with the maintained texts and keeps their lines in m_mahntexte, from where
// MahntextWählen and MahnungenSenden take them by the combo's text.
void frmDialog::MahntexteLesen()
{
    if (m_mahntexteGelesen)
        return;
    // Set before the reading, so a failed attempt is reported once and not repeated at the next
    // call.
    m_mahntexteGelesen = true;
    ui->cmbMahnTexte->Clear();
    // This entry must stay at index 0: MahnungenSenden takes an index below 1 as free text.
    ui->cmbMahnTexte->AddItem(QStringLiteral("<keine Auswahl>"));
    m_mahntexte.clear();
    // A user who may not read the maintained texts writes free text only.
    Variant zeilen;
    try {
        const platform::automation::ObjectRef o = D::ServerObjektErzeugen(QStringLiteral("Wartungseintrag"));
        // The field list starts with a placeholder, so the fields of a row count from 1: Kennung,
        // Bezeichnung, Hinweis.
        zeilen = platform::automation::callMethod(o,
            QStringLiteral("RecordSetLesen"),
            {Variant(SafeArray::of({Variant::missing(),
                 Variant(QStringLiteral("Kennung")),
                 Variant(QStringLiteral("Bezeichnung")),
                 Variant(QStringLiteral("Hinweis"))})),
                Variant(QStringLiteral("WHERE Typ = 'T' ORDER BY Kennung"))});
    } catch (const AutomationError& fehler) {
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Mahntexte lesen"));
        zeilen = Variant();
    }
    // Rows count from 1 as well. After a failed reading the value is no array and the loop does
    // not run.
    for (qint32 i = 1; zeilen.isArray() && i <= zeilen.asArray().upperBound(); ++i) {
        const Variant z = element(zeilen, i);
        // The entry is both the displayed text and the key in m_mahntexte. Both sides must be
        // built alike, and two rows with the same entry would share one text.
        const QString eintrag = text(element(z, 1)) + QStringLiteral("; ") + text(element(z, 2));
        ui->cmbMahnTexte->AddItem(eintrag);
        Variant lang;
        // A long text that cannot be read is reported, and its entry is still offered; the
        // remaining texts are read all the same.
        try {
            lang = D::LangtextLesen(element(z, 3));
        } catch (const AutomationError& fehler) {
            framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Mahntext lesen"));
        }
        m_mahntexte.insert(eintrag, MahntextZeilen(lang));
    }
    ui->cmbMahnTexte->setListIndex(0);
}

// Row i of the list stands for m_fälle[i]. MahnungenSenden relies on this, so the list must be
// rebuilt whenever m_fälle changes and must not be sorted by itself.
void frmDialog::MahnlisteAufbauen()
{
    ui->lstFälle->Clear();
    for (const Fallzeile& f : m_fälle)
        ui->lstFälle->AddItem(MahnEintrag(f));
}

// Shows the lines of the chosen text in the text box and thereby replaces what was typed there.
void frmDialog::MahntextWählen()
{
    const QString gewählt = ui->cmbMahnTexte->Text();
    // While the combo is cleared or has no choice, the typed text is kept.
    if (gewählt.isEmpty())
        return;
    // A text that is no maintained one ("<keine Auswahl>") gives one empty line.
    const QStringList zeilen = m_mahntexte.value(gewählt, QStringList {QString()});
    QString t;
    // Every line is closed by a line break, the last one too: "A" and "B" become "A\r\nB\r\n".
    for (const QString& z : zeilen)
        t += z + CRLF;
    ui->rtfText->setText(t);
}

// Creates the file first, since each message names the file's number, then writes one message per
// case and last asks for the processing. Returns the number of the file, or 0 when the selection
// or the text is missing or a server call fails.
qint32 frmDialog::MahnungenSenden()
{
    // The rows are gathered before the sending, because the loop below moves the list's current
    // row and lets events run, and either may change the selection.
    QList<int> gewählt;
    for (int i = 0; i < ui->lstFälle->ListCount(); ++i)
        if (ui->lstFälle->Selected(i))
            gewählt << i;
    // Without a selected case there is nothing to remind: no empty file is written.
    if (m_fälle.isEmpty() || gewählt.isEmpty()) {
        framework::dialog::Meldung(
            QStringLiteral("Bitte wählen Sie mindestens einen Fall aus."), framework::dialog::Knöpfe::Ausrufezeichen);
        return 0;
    }
    // Index -1 or 0 takes the typed text; from 1 on the lines come from m_mahntexte, so what was
    // changed in the box is then not sent.
    const QStringList zeilen = ui->cmbMahnTexte->ListIndex() < 1 ? MahnzeilenAusText(ui->rtfText->Text())
                                                                 : m_mahntexte.value(ui->cmbMahnTexte->Text());
    // This also catches a maintained text without lines, for instance one whose long text could
    // not be read and gave none.
    if (zeilen.isEmpty()) {
        framework::dialog::Meldung(
            QStringLiteral("Bitte geben Sie einen Mahntext ein."), framework::dialog::Knöpfe::Ausrufezeichen);
        return 0;
    }
    ui->lblMahnstatus->setCaption(QString());
    ui->frmMahnstatus->show();
    ui->frmMahnstatus->raise();
    ui->rtfText->hide();
    // The server calls below block the event loop; without this the status frame would not be
    // painted before they start.
    QCoreApplication::processEvents();
    D::BeschäftigtAnzeigen(true);
    // Undoes the busy display. Both ways out call it, the error path before its message, so that
    // the message does not appear over a form still shown as busy.
    const auto ende = [this] {
        D::BeschäftigtAnzeigen(false);
        ui->rtfText->show();
        ui->frmMahnstatus->hide();
    };
    // Both counters and the file object live outside the try, because the handler needs them to
    // see how far the sending came; a datei of 0 means that there is no file to close.
    qint32 geschrieben = 0;
    qint32 datei = 0;
    platform::automation::ObjectRef dateien;
    try {
        // From this row come the unit type (element 0), which the file and each message carry, and
        // the legal basis (element 5) of the file.
        const Variant einheit = T::VersandEinheitsTypHolen(Variant(QStringLiteral("DateiKH-301-1")));
        const qint32 einheitsTyp = zahlVon(element(einheit, 0));
        const Variant variante = T::NachrichtenTypVarianteHolen(Variant(QStringLiteral("MBEG11")));
        dateien = D::ServerObjektErzeugen(QStringLiteral("DateiInhausPartner"));
        platform::automation::Args a;
        // The arguments go by name, so their order does not matter; byRef marks the one whose
        // value is read back after the call.
        const auto arg = [&a](const char* name, const Variant& wert, bool byRef = false) {
            a.named.push_back({QString::fromUtf8(name), wert, byRef});
        };
        // Goes in as 0 and is read again after the call as the number of the file.
        arg("Nummer", Variant(0), true);
        arg("Richtung", Variant(QStringLiteral("S")));
        arg("Name", Variant(QStringLiteral("Mahnung ") + QDate::currentDate().toString(QStringLiteral("yyyyMMdd"))));
        arg("Verzeichnis", Variant(QString()));
        // first() needs a list that is not empty, which the check at the start has ensured.
        arg("EigentümerIK", Variant(ikVon(m_fälle.first().value(2))));
        arg("StatusVerarbeitung", Variant(QStringLiteral("O")));
        arg("Bereitstellung", jetzt());
        arg("EinspielungBeginn", jetzt());
        arg("EinspielungEnde", jetzt());
        arg("PrüfungBeginn", framework::base::kalVORITesKonvertierung::DatumAusWert(Variant()));
        arg("PrüfungEnde", framework::base::kalVORITesKonvertierung::DatumAusWert(Variant()));
        // The file counts the messages it carries: one per selected case.
        arg("AnzahlNachrichten", Variant(qint32(gewählt.size())));
        arg("AnzahlNachrichtenOk", Variant(0));
        arg("AnzahlNachrichtenFehler", Variant(0));
        arg("AnzahlZeilenDefekt", Variant(0));
        arg("VerfahrenNr", Variant(0));
        arg("Dateiart", Variant(QString()));
        arg("DateiReferenzNr", Variant(0));
        arg("TestDaten", Variant(false));
        arg("Gesetzesvorlage", element(einheit, 5));
        arg("VersandEinheitsTyp", Variant(einheitsTyp));
        platform::automation::invoke(
            dateien, QStringLiteral("DateiInhausPartnerSchreiben"), platform::automation::InvokeKind::Method, a);
        datei = zahlVon(benannt(a, QStringLiteral("Nummer")));
        // Thrown into the handler below, which then skips closing the file, as there is none.
        if (datei <= 0)
            throw AutomationError(0, QStringLiteral("Die Datei der Mahnungen wurde nicht angelegt."));

        // Both server objects are created once and serve all cases.
        const platform::automation::ObjectRef fälle = D::ServerObjektErzeugen(QStringLiteral("FallKK"));
        const platform::automation::ObjectRef nachrichten = D::ServerObjektErzeugen(QStringLiteral("Nachricht"));
        const int anzahl = ui->lstFälle->ListCount();
        for (int i : gewählt) {
            const Fallzeile& f = m_fälle[i];
            const QString eintrag = ui->lstFälle->List(i);
            ui->lstFälle->setListIndex(i);
            // The entry is appended after arg() has run, so a percent sign in it is not taken for
            // a placeholder.
            ui->lblMahnstatus->setCaption(
                QStringLiteral("%1(%2) : ").arg(i + 1).arg(anzahl) + eintrag + QStringLiteral(" (generiere Mahnung)"));
            QCoreApplication::processEvents();
            // The card's validity is not among the case row's values, so it is read for each case
            // by its number.
            const QString karte = text(platform::automation::callMethod(fälle,
                QStringLiteral("FeldLesen"),
                {Variant(QStringLiteral("VersichertenkarteGültigBis")),
                    Variant(QStringLiteral("WHERE Nummer = ") + D::SQLZahl(zahlVon(f.value(1))))}));
            // Built anew for each case, with the placeholder in front. The order of the push_back
            // calls is the order of the segments in the message.
            std::vector<Variant> segmente {Variant::missing()};
            segmente.push_back(
                segment("FKT", {QStringLiteral("10"), QStringLiteral("01"), ikVon(f.value(2)), ikVon(f.value(12))}));
            // Four values and four empty texts make the eight places of this segment; the empty
            // ones keep its length.
            segmente.push_back(segment("INV",
                {text(f.value(7)),
                    text(f.value(9)),
                    karte,
                    text(f.value(10)),
                    QString(),
                    QString(),
                    QString(),
                    QString()}));
            // Nine places here: six values from the case row and three left empty.
            segmente.push_back(segment("NAD",
                {text(f.value(4)),
                    text(f.value(5)),
                    text(f.value(15)),
                    text(f.value(16)),
                    text(f.value(17)),
                    text(f.value(18)),
                    QString(),
                    QString(),
                    QString()}));
            // One segment per line. An empty line is sent as a full stop: "A", "", "B" give the
            // texts "A", "." and "B", so this message has six segments after the placeholder.
            for (const QString& z : zeilen)
                segmente.push_back(segment("TXT", {z.isEmpty() ? QStringLiteral(".") : z}));
            ui->lblMahnstatus->setCaption(
                QStringLiteral("%1(%2) : ").arg(i).arg(anzahl - 1) + eintrag + QStringLiteral(" (schreibe Mahnung)"));
            QCoreApplication::processEvents();
            platform::automation::Args n;
            const auto narg = [&n](const char* name, const Variant& wert, bool byRef = false) {
                n.named.push_back({QString::fromUtf8(name), wert, byRef});
            };
            narg("Nummer", Variant(0), true);
            narg("NachrichtenTypVariante", element(variante, 0));
            narg("Herkunft", Variant(QStringLiteral("KH")));
            narg("Empfänger", Variant(QStringLiteral("KK")));
            narg("FallNr", Variant(0));
            narg("FallNrKK", Variant(0));
            narg("NachrichtStatus", Variant(QStringLiteral("R")));
            narg("NachrichtDatum", jetzt());
            narg("Eingelesen", jetzt());
            narg("TestNachricht", Variant(false));
            // The vector may be moved away here, since the next case starts with a new one.
            narg("Segmente", Variant(SafeArray::of(std::move(segmente))));
            // A list with one entry, which ties the message to the file created above through the
            // unit type and the file number. The position is the row in the list, so selecting
            // rows 2 and 5 gives 2 and 5, not a running count.
            narg("VersandEinheiten",
                Variant(SafeArray::of({Variant::missing(),
                    Variant(SafeArray::of({Variant::missing(),
                        Variant(einheitsTyp),
                        Variant(datei),
                        Variant(i),
                        Variant(0),
                        Variant(0),
                        Variant(0),
                        leereListe()}))})));
            narg("Bindungen", leereListe());
            narg("GebundenAn", leereListe());
            narg("Quittung", leereListe());
            narg("Fehler", leereListe());
            narg("LevelQuittung", Variant(QString()));
            narg("Vorsystem", Variant(0));
            platform::automation::invoke(
                nachrichten, QStringLiteral("NachrichtSchreiben"), platform::automation::InvokeKind::Method, n);
            // Counted only once the call has returned, so a message that failed is not included.
            ++geschrieben;
        }
        // Comes after the last message, because the server is to find the file complete when it
        // processes it.
        platform::automation::Args e;
        e.named.push_back({QStringLiteral("Nummer"), Variant(datei), false});
        platform::automation::invoke(
            dateien, QStringLiteral("ErneutesFachverFahren"), platform::automation::InvokeKind::Method, e);
    } catch (const AutomationError& fehler) {
        ende();
        // The file is not handed on; it names the messages written before the error.
        if (datei > 0 && dateien) {
            try {
                // Corrects the count announced when the file was created: with five selected cases
                // and an error at the third, 5 becomes 2.
                platform::automation::Args k;
                k.named.push_back({QStringLiteral("Nummer"), Variant(datei), false});
                k.named.push_back({QStringLiteral("AnzahlNachrichten"), Variant(geschrieben), false});
                platform::automation::invoke(dateien,
                    QStringLiteral("DateiInhausPartnerSchreiben"),
                    platform::automation::InvokeKind::Method,
                    k);
            } catch (const AutomationError& abschlussFehler) {
                // Only logged, so that the user sees the error that stopped the sending and not
                // the one that followed from it.
                framework::dialog::FehlerProtokollieren(abschlussFehler, QStringLiteral("Mahndatei abschließen"));
            }
        }
        framework::dialog::Meldung(QStringLiteral("Beim Senden der Mahnungen ist ein Fehler aufgetreten (%1 von %2 "
                                                  "geschrieben):")
                                       .arg(geschrieben)
                                       .arg(gewählt.size())
                + CRLF + fehler.description(),
            framework::dialog::Knöpfe::Kritisch);
        return 0;
    }
    ende();
    return datei;
}

// Splits the box's RTF source into lines by the given widths; without a box the result is an empty
// list.
QList<framework::dialog::kalVORITesDialog::RTFZeile> frmDialog::RTFInZeilen(
    const platform::ui::RichTextBox* box, const QList<int>& breiten)
{
    if (!box)
        return {};
    return framework::dialog::kalVORITesDialog::RTFQuelleInZeilen(box->TextRTF(), breiten);
}

} // namespace kosten
