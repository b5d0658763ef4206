// SPDX-License-Identifier: GPL-3.0-or-later
// The discharge entries and their secondary diagnoses: the grids `grdETL` and
// `grdNebendiagnose` with the edit area below them.
#include "ui_frm_dialog.h"

#include "dialogs/hospital/entlassungsanzeige/frm_dialog.h"
#include "dialogs/hospital/information301/kurznamen_301.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/werte.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/mainform/eintrag_daten.h"

namespace entlassung
{

using namespace information301::kurznamen;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace K = framework::dialog::Knöpfe;

namespace
{

// Column c + 1 of the grid shows text c of an entry, because column 0 is taken by the row number.
// The order must therefore match the eleven texts built in cmdEntlassungV3Übernehmen_Click:
// heading 4 ("Fach.") stands over text 3.
const QStringList& etlSpalten()
{
    // Element 0 is the number column the set-up names itself.
    static const QStringList s {QString(),
        QStringLiteral("Entlassungstag"),
        QStringLiteral("Uhrzeit"),
        QStringLiteral("Grund"),
        QStringLiteral("Fach."),
        QStringLiteral("Prim. Diagnose"),
        QStringLiteral("Lok."),
        QStringLiteral("Qual."),
        QStringLiteral("Sek. Diagnose"),
        QStringLiteral("Lok."),
        QStringLiteral("Qual."),
        QStringLiteral("aufn.Inst.")};
    return s;
}

/// A digit at the end gets the mark; a code ending otherwise keeps its text.
QString markiert(const QString& code, QChar zeichen)
{
    // The empty check comes first because back() needs at least one character. A code that already
    // ends in a mark does not end in a digit, so taking the same entry over twice adds no second
    // mark: "A01" becomes "A01#" and then stays "A01#".
    return !code.isEmpty() && code.back().isDigit() ? code + zeichen : code;
}

} // namespace

// Returns the greatest numeric day text of the list, or an empty text when no entry has one. The
// callers rely on that empty text to recognise that there is no day to follow.
QString frmDialog::LetzterEntlassungstag() const
{
    // The latest day of the entries as they stand now: a deleted or changed entry no longer
    // counts (the latest day ever taken over stayed, also after its entry was removed).
    QString letzter;
    for (const QStringList& e : Entlassungen) {
        bool zahl = false;
        e.value(0).toLongLong(&zahl);
        // Days are compared as text. This gives the order in time because they are stored as year,
        // month, day with fixed width: "20240131" is greater than "20231231". Empty and
        // non-numeric days are left out before the comparison.
        if (zahl && e.value(0) > letzter)
            letzter = e.value(0);
    }
    return letzter;
}

int frmDialog::GewählterEintrag() const
{
    // A row of 0 is read as row 1. With an empty list the grid still shows one blank row, and the
    // size test turns that row into 0, so that nothing gets stored for an entry that does not
    // exist.
    const int zeile = std::max(1, ui->grdETL->Row());
    return zeile <= Entlassungen.size() ? zeile : 0;
}

bool frmDialog::nebendiagnoseGewählt() const
{
    return ui->optDiagnoseTyp_1->Value();
}

void frmDialog::knopfSetzen()
{
    // While secondary diagnoses are being edited, the department has no say in the state of the
    // button; optDiagnoseTyp_Click sets it from the first diagnosis field instead.
    if (nebendiagnoseGewählt())
        return;
    ui->cmdEntlassungV3Übernehmen->setEnabled(ui->comFachabteilung->currentIndex() > 0 && V::Bearbeitungsmodus == 3);
}

// Rebuilds the whole grid from `Entlassungen` and selects `zeile`, clamped to the rows present.
// The list is the source and the grid only its picture, so callers change the list first and then
// call this.
void frmDialog::EntlassungsGridFüllen(int zeile)
{
    Grid* g = ui->grdETL;
    // An empty list still gets one blank data row, so that the clamp below has a valid range from
    // 1 to Rows() - 1.
    D::GridInitialisieren(g, etlSpalten(), int(std::max<qsizetype>(1, Entlassungen.size())));
    for (int i = 0; i < Entlassungen.size(); ++i)
        for (int c = 0; c < 11; ++c)
            D::GridZelleSetzen(g, c + 1, i + 1, Entlassungen[i].value(c));
    g->setRow(std::clamp(zeile, 1, g->Rows() - 1));
    // Row numbers may have shifted, so a pending change is dropped here. A caller that still needs
    // the index has to copy it before the call, as cmdEntlassungV3Übernehmen_Click does.
    EntlassungÄnderungsIndex = 0;
    ui->txtETLVerschieben->setText(QString::number(g->Row()));
    // With no lists at all the secondary grid is left as it is. Code that empties both lists must
    // reset that grid itself through NebendiagnoseGridInitialisieren.
    if (!Nebendiagnosen.isEmpty())
        NebendiagnosenAnzeigen(GewählterEintrag());
}

void frmDialog::EntlassungsFelderLeeren()
{
    for (const char* n : {"txtEntlassTagETL",
             "txtEntlassTagETLAnzeige",
             "txtEntlassungsuhrzeit",
             "txtEntlassungsuhrzeitAnzeige",
             "txtEntlassungsgrund",
             "txtFachabteilungETL",
             "txtIKAufnehmendeInstitution"})
        steuer<TextBox>(QString::fromUtf8(n))->setText(QString());
    for (int i = 0; i < 6; ++i)
        steuer<TextBox>(QStringLiteral("txtDiagnoseEntlassungVerlegung"), i)->setText(QString());
    // Entry 0 of the box stands for no choice. An empty box has no entry 0, hence the test of the
    // count; the same holds for the department below.
    if (ui->comEntlassgrund->count() > 0)
        ui->comEntlassgrund->setCurrentIndex(0);
    if (ui->comFachabteilung->count() > 0)
        ui->comFachabteilung->setCurrentIndex(0);
}

void frmDialog::EntlassungNachLayoutÜbertragen()
{
    const bool einzelfelder = Einzelfelder();
    const bool gewechselt = einzelfelder != m_einzelfelderGezeigt;
    // The layout is remembered before the early return. Otherwise a message that was loaded with
    // events off would leave the old layout recorded, and the next change of version would be
    // judged against the wrong one.
    m_einzelfelderGezeigt = einzelfelder;
    // A message read shows its own layout; only the clerk's change of the version carries.
    if (!gewechselt || !EreignisseAktiv)
        return;
    auto feld = [this](const char* name, int index = -1) { return steuer<TextBox>(QString::fromUtf8(name), index); };
    // Text 3, the department, stays empty because the single fields have none. With four leading
    // texts, six diagnoses and the receiving institution the entry reaches the eleven texts that
    // the grid and the segments index.
    if (!einzelfelder) {
        // From the single fields into an entry of the list, the day from the stay's end.
        QStringList eintrag {ui->txtEntlassungsTag->Text(),
            ui->txtEntlassungsuhrzeit->Text(),
            ui->comEntlassgrund->ListIndex() > 0 ? D::ComboSchlüsselLesen(ui->comEntlassgrund)
                                                 : ui->txtEntlassungsgrund->Text(),
            QString()};
        for (int i = 0; i < 6; ++i)
            eintrag << feld("txtDiagnoseEntlassungVerlegung", i)->Text();
        eintrag << ui->txtIKAufnehmendeInstitution->Text();
        bool gefüllt = false;
        // The search starts at text 1: the day is copied from the stay's end and does not by
        // itself show that a discharge was typed.
        for (int k = 1; k < eintrag.size(); ++k)
            gefüllt = gefüllt || !eintrag.at(k).trimmed().isEmpty();
        // Entries already in the list take precedence; the single fields are then neither added
        // nor cleared.
        if (!gefüllt || !Entlassungen.isEmpty())
            return;
        // Both lists grow together, since the secondary diagnoses of entry i are found at the same
        // index i in `Nebendiagnosen`.
        Entlassungen << eintrag;
        Nebendiagnosen << QList<QStringList> {};
        EntlassungsFelderLeeren();
        EntlassungsGridFüllen(1);
        return;
    }
    // From the list into the single fields: the entry that ends the stay; the rest is named.
    if (Entlassungen.isEmpty())
        return;
    const int letzter = int(Entlassungen.size()) - 1;
    const QStringList e = Entlassungen.at(letzter);
    // What will be lost is collected before the fields are cleared and the lists emptied, because
    // both are compared here. With three entries, for example, the text begins with "2 weitere
    // Entlassungseinträge".
    QStringList verloren;
    if (Entlassungen.size() > 1)
        verloren << QStringLiteral("%1 weitere Entlassungseinträge").arg(Entlassungen.size() - 1);
    // The single-field layout takes its day from txtEntlassungsTag, which is not overwritten by
    // the entry. A differing day of the entry therefore counts as lost, an equal one does not.
    if (!e.value(0).isEmpty() && e.value(0) != ui->txtEntlassungsTag->Text())
        verloren << QStringLiteral("Entlassungstag des Eintrags");
    if (!e.value(3).isEmpty())
        verloren << QStringLiteral("Fachabteilung");
    // "ENTL" has room for one diagnosis, "ENTL02" for six. For "ENTL02" the loop below starts at 6
    // and finds nothing to name.
    const int diagnosen = Typ() == QLatin1String("ENTL") ? 1 : 6;
    for (int i = diagnosen; i < 6; ++i)
        if (!e.value(4 + i).isEmpty()) {
            verloren << QStringLiteral("weitere Diagnosen");
            break;
        }
    for (const QList<QStringList>& n : Nebendiagnosen)
        if (!n.isEmpty()) {
            verloren << QStringLiteral("Nebendiagnosen");
            break;
        }
    // The fields may still hold text from the edit area of the list; clearing them first keeps
    // diagnoses beyond the number carried over from remaining in the boxes.
    EntlassungsFelderLeeren();
    ui->txtEntlassungsuhrzeitAnzeige->setText(D::DatumAnzeigeFormatieren(e.value(1), QStringLiteral("HHMM")));
    ui->txtEntlassungsuhrzeit->setText(e.value(1));
    ui->txtEntlassungsgrund->setText(e.value(2));
    D::ComboSchlüsselAuswählen(ui->comEntlassgrund, e.value(2));
    for (int i = 0; i < diagnosen; ++i)
        feld("txtDiagnoseEntlassungVerlegung", i)->setText(e.value(4 + i));
    ui->txtIKAufnehmendeInstitution->setText(e.value(10));
    // From here on the single fields hold the discharge. The secondary grid needs its own reset
    // because EntlassungsGridFüllen does not touch it when the lists are empty.
    Entlassungen.clear();
    Nebendiagnosen.clear();
    EntlassungÄnderungsIndex = 0;
    EntlassungsGridFüllen();
    NebendiagnoseGridInitialisieren();
    // The warning comes after the transfer and offers only OK: it informs about the loss and
    // cannot take the change back.
    if (!verloren.isEmpty())
        framework::dialog::Meldung(
            QStringLiteral("Die gewählte Fortschreibung (Version %1) kann nicht alles aufnehmen, was eingegeben ist (")
                    .arg(Version())
                + verloren.join(QStringLiteral(", ")) + QStringLiteral("). Beim Speichern geht dieser Teil verloren."),
            K::NurOK | K::Ausrufezeichen,
            QStringLiteral("Version wechseln"));
}

// Switches the shared edit area between a discharge entry (0) and a secondary diagnosis (1). Both
// modes use the same six diagnosis boxes, so only the other fields are hidden and the first label
// renamed; the texts in the boxes are left alone.
void frmDialog::optDiagnoseTyp_Click(int index)
{
    const bool neben = index == 1;
    // The method is also called from code, not just by a click. The option is then brought into
    // line, since nebendiagnoseGewählt reads it to decide what a take-over means.
    if (ui->optDiagnoseTyp_1->Value() != neben)
        (neben ? ui->optDiagnoseTyp_1 : ui->optDiagnoseTyp_0)->setValue(true);
    for (QWidget* w : {static_cast<QWidget*>(ui->lblEntlassungsuhrzeit),
             static_cast<QWidget*>(ui->lblEntlassungsgrund),
             static_cast<QWidget*>(ui->lblIKAufnehmendeInstitution),
             static_cast<QWidget*>(ui->lblFachabteilungETL),
             static_cast<QWidget*>(ui->txtEntlassungsuhrzeit),
             static_cast<QWidget*>(ui->comEntlassgrund),
             static_cast<QWidget*>(ui->txtIKAufnehmendeInstitution),
             static_cast<QWidget*>(ui->comFachabteilung)})
        w->setVisible(!neben);
    ui->txtEntlassungsuhrzeitAnzeige->setVisible(
        !neben && framework::message::KALVORITesDialogNachricht::IstKomforterfassung);
    // The day belongs to entries of the list. In the single-field layout it stays hidden even in
    // discharge mode, because the stay's end supplies it there.
    const bool tag = !neben && !Einzelfelder();
    ui->lblEntlassTagETL->setVisible(tag);
    ui->txtEntlassTagETL->setVisible(tag);
    ui->dtpDatumsBox_1->setVisible(tag);
    ui->txtEntlassTagETLAnzeige->setVisible(tag && framework::message::KALVORITesDialogNachricht::IstKomforterfassung);
    ui->lblDiagnoseEntlassungVerlegung_0->setCaption(
        neben ? QStringLiteral("Nebendiagn.") : QStringLiteral("Entlassung-Diagn."));
    if (neben)
        ui->cmdEntlassungV3Übernehmen->setEnabled(!ui->txtDiagnoseEntlassungVerlegung_0->Text().isEmpty());
    else
        knopfSetzen();
}

// One button serves both modes. With the secondary option chosen, the six diagnosis boxes go into
// `grdNebendiagnose` and from there into the list; otherwise all fields form a discharge entry,
// which replaces the one under change or is appended.
void frmDialog::cmdEntlassungV3Übernehmen_Click()
{
    auto diagnose = [this](int i) { return steuer<TextBox>(QStringLiteral("txtDiagnoseEntlassungVerlegung"), i); };
    if (nebendiagnoseGewählt()) {
        // A secondary diagnosis belongs to a discharge entry.
        if (Entlassungen.isEmpty()) {
            framework::dialog::Meldung(QStringLiteral("Es ist keine Hauptdiagnose vorhanden!"), K::NurOK);
            return;
        }
        if (diagnose(0)->Text().isEmpty())
            return;
        if (diagnose(0)->isEnabled())
            diagnose(0)->setFocus();
        Grid* g = ui->grdNebendiagnose;
        const int gemerkteZeile = g->Row();
        const int gemerkteSpalte = g->Col();
        int zeile = 0;
        // The row under change is the selected one while the button still names it; a click on
        // another row in between makes the entry a new one.
        bool gefunden = false;
        // The target row is sought in this order: the blank row of a fresh grid, the row under
        // change, a row with the same first code, and last a new row at the end. Entering a code
        // that is already listed thus overwrites its row instead of doubling it.
        if (g->TextMatrix(1, 0).isEmpty() && g->Rows() == 2) {
            zeile = 1;
        } else if (m_nebendiagnoseZeile > 0 && m_nebendiagnoseZeile == gemerkteZeile && m_nebendiagnoseZeile < g->Rows()
            && ui->cmdEntlassungV3Übernehmen->Caption()
                == QStringLiteral("Übernehmen in NDG Zeile ") + QString::number(m_nebendiagnoseZeile)) {
            zeile = m_nebendiagnoseZeile;
            gefunden = true;
        } else {
            for (int r = 1; r < g->Rows() && zeile == 0; ++r)
                if (g->TextMatrix(r, 0) == diagnose(0)->Text())
                    zeile = r;
            gefunden = zeile > 0;
        }
        bool neu = false;
        if (zeile == 0) {
            zeile = g->Rows();
            g->setRows(zeile + 1);
            neu = true;
        }
        bool schreiben = true;
        // The new row already exists when the question is asked. With 49 rows present Rows() is
        // 50, becomes 51 after the append, and 51 - 1 reaches the limit; a "no" removes the row
        // again. Overwriting a row never asks.
        if (neu && g->Rows() - 1 >= 50) {
            schreiben = framework::dialog::Meldung(
                            QStringLiteral("Möchten Sie tatsächlich mehr als die erlaubten 49 Wiederholungen anlegen"),
                            K::JaNein | K::Frage,
                            QStringLiteral("Mehr als 49 Wiederholungen"))
                == framework::dialog::Antwort::Ja;
            if (!schreiben)
                g->setRows(g->Rows() - 1);
        }
        if (schreiben) {
            // The marks are set as a pair: with just one of the boxes 0 and 3 filled, neither code
            // is changed.
            if (SpezialErfassung && !diagnose(0)->Text().trimmed().isEmpty()
                && !diagnose(3)->Text().trimmed().isEmpty()) {
                diagnose(0)->setText(markiert(diagnose(0)->Text(), QLatin1Char('#')));
                diagnose(3)->setText(markiert(diagnose(3)->Text(), QLatin1Char('*')));
            }
            for (int c = 0; c < 6; ++c)
                D::GridZelleSetzen(g, c, zeile, diagnose(c)->Text());
            // The grid is copied back as a whole, so the new row must be in it before this call.
            // Without the call the row would vanish as soon as another entry is shown.
            NebendiagnosenSpeichern(GewählterEintrag());
        }
        for (int c = 0; c < 6; ++c)
            diagnose(c)->setText(QString());
        // A row that was changed or overwritten becomes the selected one; after an append the
        // earlier selection returns. The clamp covers an earlier row of 0.
        g->setRow(std::clamp(gefunden ? zeile : gemerkteZeile, 1, g->Rows() - 1));
        g->setCol(std::clamp(gemerkteSpalte, 0, g->Cols() - 1));
        m_nebendiagnoseZeile = 0;
        ui->cmdEntlassungV3Übernehmen->setCaption(QStringLiteral("&Übernehmen"));
        return;
    }
    // Index 0 of the box means no department. In mode 4 an entry may be taken over without one.
    if (ui->comFachabteilung->currentIndex() < 1 && V::Bearbeitungsmodus != 4) {
        framework::dialog::Meldung(QStringLiteral("Bitte eine Fachabteilung angeben!"), K::NurOK);
        return;
    }
    // When the day is not confirmed, the method ends before any field or list is changed, so the
    // input stays for correction.
    if (!framework::message::hauptform::EintragsDatenBestätigt(
            {{ui->txtEntlassTagETL, ui->txtEntlassTagETLAnzeige, QStringLiteral("Entlassungs-Tag")}}))
        return;
    // The entry below is read from the text boxes, so the key of the chosen department, and
    // further down that of the reason, must be written into them first.
    ui->txtFachabteilungETL->setText(D::ComboSchlüsselLesen(ui->comFachabteilung));
    // The display field of this date is prefilled with the discharge day only if both its fields
    // are empty and follow-up diagnosis 0 or 3 is given; a date already there is kept. It has to
    // happen before EntlassungsFelderLeeren empties the day.
    if (ui->txtDatumArbeitsunfähigkeitAnzeige->Text().isEmpty() && ui->txtDatumArbeitsunfähigkeit->Text().isEmpty()
        && (!ui->txtNachfolgediagnose_0->Text().isEmpty() || !ui->txtNachfolgediagnose_3->Text().isEmpty()))
        ui->txtDatumArbeitsunfähigkeitAnzeige->setText(ui->txtEntlassTagETLAnzeige->Text());
    ui->txtEntlassungsgrund->setText(D::ComboSchlüsselLesen(ui->comEntlassgrund));
    if (SpezialErfassung && !diagnose(0)->Text().trimmed().isEmpty() && !diagnose(3)->Text().trimmed().isEmpty()) {
        diagnose(0)->setText(markiert(diagnose(0)->Text(), QLatin1Char('#')));
        diagnose(3)->setText(markiert(diagnose(3)->Text(), QLatin1Char('*')));
    }
    QStringList eintrag {ui->txtEntlassTagETL->Text(),
        ui->txtEntlassungsuhrzeit->Text(),
        ui->txtEntlassungsgrund->Text(),
        ui->txtFachabteilungETL->Text()};
    for (int i = 0; i < 6; ++i)
        eintrag << diagnose(i)->Text();
    eintrag << ui->txtIKAufnehmendeInstitution->Text();
    // A copy is taken because EntlassungsGridFüllen resets the member to 0, while the index is
    // still needed to select the row. The upper bound turns an index beyond the list into an
    // append.
    int index = EntlassungÄnderungsIndex;
    if (index > 0 && index <= Entlassungen.size()) {
        // The latest day must be read before the entry is replaced; afterwards
        // EntlassungsTagNachführen could no longer tell whether the DAU day came from it.
        const QString vorher = LetzterEntlassungstag();
        Entlassungen[index - 1] = eintrag;
        EntlassungsTagNachführen(vorher);
    } else {
        Entlassungen << eintrag;
        Nebendiagnosen << QList<QStringList> {};
        index = int(Entlassungen.size());
    }
    EntlassungsFelderLeeren();
    EntlassungsGridFüllen(index);
    ui->cmdEntlassungV3Übernehmen->setCaption(QStringLiteral("&Übernehmen"));
    if (ui->txtEntlassTagETLAnzeige->isVisible())
        ui->txtEntlassTagETLAnzeige->setFocus();
    else
        diagnose(0)->setFocus();
}

// Abandons a change. The list needs no repair, since "Ändern" only copied texts into the fields
// and the entry itself is untouched until the take-over.
void frmDialog::cmdEntlassungV3ÜbernehmenX_Click()
{
    EntlassungÄnderungsIndex = 0;
    m_nebendiagnoseZeile = 0;
    ui->cmdEntlassungV3Übernehmen->setCaption(QStringLiteral("&Übernehmen"));
    EntlassungsFelderLeeren();
}

void frmDialog::cmdENTÄndernV3_Click()
{
    const int zeile = std::max(1, ui->grdETL->Row());
    // With an empty list the blank row 1 can be selected although no entry belongs to it.
    if (zeile > Entlassungen.size())
        return;
    // Leaves secondary mode first; otherwise the fields filled below would be hidden and the
    // take-over would store a secondary diagnosis instead of this entry.
    optDiagnoseTyp_Click(0);
    const QStringList& e = Entlassungen[zeile - 1];
    ui->txtEntlassTagETLAnzeige->setText(D::DatumAnzeigeFormatieren(e.value(0), QStringLiteral("JJJJMMTT")));
    ui->txtEntlassTagETL->setText(e.value(0));
    ui->txtEntlassungsuhrzeitAnzeige->setText(D::DatumAnzeigeFormatieren(e.value(1), QStringLiteral("HHMM")));
    ui->txtEntlassungsuhrzeit->setText(e.value(1));
    ui->txtEntlassungsgrund->setText(e.value(2));
    D::ComboSchlüsselAuswählen(ui->comEntlassgrund, e.value(2));
    ui->txtFachabteilungETL->setText(e.value(3));
    D::ComboSchlüsselAuswählen(ui->comFachabteilung, e.value(3));
    for (int i = 0; i < 6; ++i)
        steuer<TextBox>(QStringLiteral("txtDiagnoseEntlassungVerlegung"), i)->setText(e.value(4 + i));
    ui->txtIKAufnehmendeInstitution->setText(e.value(10));
    // The index counts from 1 like the grid rows, so that 0 can mean that no entry is under
    // change.
    EntlassungÄnderungsIndex = zeile;
    ui->cmdEntlassungV3Übernehmen->setCaption(QStringLiteral("Übernehmen in ETL Zeile ") + QString::number(zeile));
}

void frmDialog::EntlassungsTagNachführen(const QString& vorher)
{
    // The DAU discharge day filled from the latest entry follows that entry when it is deleted or
    // changed; a day that differs from it is the user's own.
    const QString jetzt = LetzterEntlassungstag();
    // Example: the entries end on "20240110" and "20240115" and the DAU field holds "20240115".
    // Deleting the second entry sets the field to "20240110"; had the field held "20240116", it
    // would stay. When no dated entry is left, the field is emptied.
    if (vorher.isEmpty() || jetzt == vorher || ui->txtEntlassungsTag->Text() != vorher)
        return;
    ui->txtEntlassungsTagAnzeige->setText(D::DatumAnzeigeFormatieren(jetzt, QStringLiteral("JJJJMMTT")));
    ui->txtEntlassungsTag->setText(jetzt);
}

void frmDialog::cmdETLLöschenV3_Click()
{
    const QString vorher = LetzterEntlassungstag();
    const int zeile = std::max(1, ui->grdETL->Row());
    // Removing one of several entries also removes its secondary diagnoses, provided the shorter
    // list reaches that far, and selects the row before. Removing the sole entry empties both
    // lists.
    if (Entlassungen.size() > 1 && zeile <= Entlassungen.size()) {
        Entlassungen.removeAt(zeile - 1);
        if (zeile - 1 < Nebendiagnosen.size())
            Nebendiagnosen.removeAt(zeile - 1);
        EntlassungsGridFüllen(std::max(1, zeile - 1));
    } else {
        Entlassungen.clear();
        Nebendiagnosen.clear();
        NebendiagnoseGridInitialisieren();
        EntlassungsGridFüllen();
    }
    EntlassungsTagNachführen(vorher);
}

void frmDialog::cmdETLVerschieben_Click(int index)
{
    // The row comes from the text field, and toInt yields 0 for text that is no number, which ends
    // the move. EntlassungsGridFüllen writes the new position back: entry 2 moved down becomes 3,
    // and the next click moves the same entry on.
    const int zeile = ui->txtETLVerschieben->Text().trimmed().toInt();
    if (zeile < 1 || zeile > Entlassungen.size())
        return;
    const int ziel = index == 1 ? zeile + 1 : zeile - 1;
    if (ziel < 1 || ziel > Entlassungen.size())
        return;
    // swapItemsAt needs both positions to exist, so the list of secondary diagnoses is padded to
    // the length of the entries first.
    while (Nebendiagnosen.size() < Entlassungen.size())
        Nebendiagnosen << QList<QStringList> {};
    Entlassungen.swapItemsAt(zeile - 1, ziel - 1);
    Nebendiagnosen.swapItemsAt(zeile - 1, ziel - 1);
    EntlassungsGridFüllen(ziel);
}

// Leaves a heading and one blank row. Unlike `grdETL` this grid has no number column, so column c
// is text c. The blank row is the state that the take-over recognises as free.
void frmDialog::NebendiagnoseGridInitialisieren()
{
    Grid* g = ui->grdNebendiagnose;
    const QStringList titel {QStringLiteral("Nebendiagnose"),
        QStringLiteral("Lok."),
        QStringLiteral("Qual."),
        QStringLiteral("Sek. Diagnose"),
        QStringLiteral("Lok."),
        QStringLiteral("Qual.")};
    g->setFixedCols(0);
    g->setRows(2);
    g->setCols(6);
    for (int c = 0; c < 6; ++c) {
        g->setTextMatrix(0, c, titel[c]);
        g->setColWidth(c, g->TextWidth(titel[c]) + 25);
        g->setTextMatrix(1, c, QString());
    }
    g->setFixedRows(1);
}

void frmDialog::NebendiagnosenSpeichern(int eintrag)
{
    if (eintrag < 1)
        return;
    // Missing lists are filled with empty ones up to the wanted entry: for entry 3 with one list
    // present, two are added and index 2 becomes valid.
    while (Nebendiagnosen.size() < eintrag)
        Nebendiagnosen << QList<QStringList> {};
    QList<QStringList> zeilen;
    const Grid* g = ui->grdNebendiagnose;
    for (int r = 1; r < g->Rows(); ++r) {
        QStringList z;
        for (int c = 0; c < 6; ++c)
            z << g->TextMatrix(r, c);
        zeilen << z;
    }
    Nebendiagnosen[eintrag - 1] = zeilen;
}

void frmDialog::NebendiagnosenAnzeigen(int eintrag)
{
    NebendiagnoseGridInitialisieren();
    if (eintrag < 1 || eintrag > Nebendiagnosen.size())
        return;
    Grid* g = ui->grdNebendiagnose;
    int zeile = 0;
    for (const QStringList& z : Nebendiagnosen[eintrag - 1]) {
        // The first row uses the blank row 1 left by the reset; from the second on the grid grows,
        // as row 2 with Rows() of 2 needs setRows(3).
        if (++zeile >= g->Rows())
            g->setRows(zeile + 1);
        for (int c = 0; c < 6; ++c)
            D::GridZelleSetzen(g, c, zeile, z.value(c));
    }
}

void frmDialog::cmdNebendiagnoseÄndern_Click()
{
    const int zeile = std::max(1, ui->grdNebendiagnose->Row());
    ui->grdNebendiagnose->setRow(zeile);
    ui->cmdEntlassungV3Übernehmen->setCaption(QStringLiteral("Übernehmen in NDG Zeile ") + QString::number(zeile));
    optDiagnoseTyp_Click(1);
    for (int c = 0; c < 6; ++c)
        steuer<TextBox>(QStringLiteral("txtDiagnoseEntlassungVerlegung"), c)
            ->setText(ui->grdNebendiagnose->TextMatrix(zeile, c));
    // The take-over replaces this row only while the number here, the selected row and the button
    // caption all agree. The three must be set together and name the same row.
    m_nebendiagnoseZeile = zeile;
    if (ui->txtDiagnoseEntlassungVerlegung_0->isEnabled())
        ui->txtDiagnoseEntlassungVerlegung_0->setFocus();
}

void frmDialog::cmdNebendiagnoseLöschen_Click()
{
    Grid* g = ui->grdNebendiagnose;
    // The last data row is blanked rather than removed, because the grid keeps at least one row
    // below its heading.
    if (g->Rows() <= 2)
        NebendiagnoseGridInitialisieren();
    else
        g->RemoveItem(std::max(1, g->Row()));
    NebendiagnosenSpeichern(GewählterEintrag());
    // The entry's rows are shown again from the list, with the discharge area as it was.
    g->setRow(1);
    Q_EMIT ui->grdETL->Click();
}

void frmDialog::AusstehendeEingabenÜbernehmen()
{
    // A disabled button means there is nothing to take over here; click() runs the same handler as
    // the user's own click.
    if (ui->cmdSTA_2->isEnabled() && !steuer<TextBox>(QStringLiteral("txtSTA"), 0)->Text().isEmpty())
        ui->cmdSTA_2->click();
    if (ui->cmdFehlerÜbernehmen->isEnabled())
        ui->cmdFehlerÜbernehmen->click();
    // A rehabilitation entry left in its fields becomes a row, also while its button is off.
    cmdDurchgeführteRehaÜbernehmen_Click();
    // A discharge entry left in the edit area would be lost on saving: taken over on request.
    if (!Einzelfelder() && !nebendiagnoseGewählt() && ui->comFachabteilung->currentIndex() > 0
        && !ui->txtDiagnoseEntlassungVerlegung_0->Text().isEmpty()
        && framework::dialog::Meldung(QStringLiteral("Der Entlassungseintrag in den Eingabefeldern ist noch nicht "
                                                     "übernommen. Soll er übernommen werden?"),
               K::JaNein | K::Frage)
            == framework::dialog::Antwort::Ja)
        cmdEntlassungV3Übernehmen_Click();
}

} // namespace entlassung
