// SPDX-License-Identifier: GPL-3.0-or-later
// The insurer cases of the case (tab "Krankenkassen"): the grid, "IK KK an KH", the lock and the
// deletion of the insured person's data, the insurer case dialog; the rebuild of the case from
// its messages; the department's name and the hover note of the case.
#include "ui_frm_dialog.h"

#include "dialogs/hospital/fall_krankenhaus/fall_kk_regeln.h"
#include "dialogs/hospital/fall_krankenhaus/frm_dialog.h"
#include "dialogs/hospital/fall_krankenhaus/frm_dialog_p.h"
#include "dialogs/shared/programmbasis/sitzung.h"
#include "framework/dialog/beschaeftigt.h"
#include "framework/dialog/dialog_aufrufen.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fehler.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/nachricht_status.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/struktur_tabellen.h"
#include "framework/messagelist/drucken.h"
#include "framework/messagelist/nachrichten_partner.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/aktion_verbinden.h"

namespace fallkh
{

namespace
{

/// Read positions of `FallKKLesen` the grid uses.
enum Lesen {
    LFallNrKH = 2,
    LIKKK = 6,
    LFallNrKK = 9,
    LSperr = 11,
    LVersichertenNr = 24,
    LRolle = 49,
    LGruppe = 51,
    LBerechtigte = 55,
    LMassnahme = 56,
    LAbgeschlossen = 64,
    LIKKKanKH = 65,
    LFunktion = 86
};
/// Write positions of `FallKKSchreiben`.
enum Schreiben {
    // Reading and writing number the same field differently: the lock is read at 11 and written at
    // 9, the insured person's number at 24 and 22, "IK KK an KH" at 65 and 63. A read position
    // used for writing would hit another field.
    SSperr = 9,
    SVersichertenNr = 22,
    SVersichertenstatus = 23,
    SKarteGültig = 24,
    SIKKKanKH = 63,
    SVersichertenart = 68,
    SPersonenkreis = 69,
    SDMP = 70
};

// Null, empty and missing count as false and are sorted out before toBoolean sees the value.
bool wahr(const Variant& v)
{
    return !v.isNull() && !v.isEmpty() && !v.isMissing() && platform::automation::toBoolean(v);
}

// A position outside the bounds gives an empty text, so a record with fewer fields than expected
// can still be displayed.
QString wertBei(const SafeArray& a, qint32 i)
{
    return i >= a.lowerBound() && i <= a.upperBound() ? feldTextGetrimmt(a.at(i)) : QString();
}

/// Element i of a structure-table row; Empty when the row is shorter.
Variant element(const Variant& zeile, qint32 i)
{
    if (!zeile.isArray())
        return Variant();
    const SafeArray& a = zeile.asArray();
    return i >= a.lowerBound() && i <= a.upperBound() ? a.at(i) : Variant();
}

/// The procedure's name and the short type of a message-type variant.
std::pair<QString, QString> verfahrenUndKurzTyp(qint32 variante)
{
    // Two lookups in a row: element 2 of the variant's row names the law, and element 1 of the
    // law's row is the procedure's name. A blank law skips the second lookup and leaves the
    // procedure empty. The lookup can throw for a variant the tables do not know, so callers need
    // a handler.
    const Variant zeile = T::NachrichtenTypVarianteHolen(Variant(variante));
    const Variant gesetz = element(zeile, 2);
    const QString verfahren = feldTextGetrimmt(gesetz).isEmpty()
        ? QString()
        : feldTextGetrimmt(element(T::GesetzesVorlageHolen(gesetz), 1));
    return {verfahren, feldTextGetrimmt(element(zeile, 15))};
}

/// A values array of `FallKKSchreiben` from 0 to `bis`, every position missing.
SafeArray fallKKWerte(qint32 bis)
{
    // The bounds include both ends, so bis = 70 gives 71 elements. bis must be at least the
    // highest position the caller sets afterwards; positions it does not set go to the server as
    // missing.
    SafeArray w(0, bis);
    for (qint32 i = 0; i <= bis; ++i)
        w(i) = Variant::missing();
    return w;
}

} // namespace

// Meant to run once per dialog. The handlers are lambdas, which Qt cannot recognise as already
// connected, so a second call would make them run twice per signal.
void frmDialog::fallKKVerbinden()
{
    using platform::ui::CommandButton;
    fallInfoBauen();
    // Only while a case is created or changed does a click offer the IK for editing. The first
    // nine characters of column 9 go into the text box, and IKKKanKHÜbernehmen later writes to
    // whichever row is current then.
    connect(ui->grdFallKK, &platform::ui::Grid::Click, this, [this] {
        if (V::Bearbeitungsmodus != V::Anlegen && V::Bearbeitungsmodus != V::Ändern)
            return;
        ui->grdFallKK->setCol(9);
        ui->txtIKKKanKH->setEnabled(true);
        ui->txtIKKKanKH->setText(ui->grdFallKK->TextMatrix(ui->grdFallKK->Row(), 9).left(9));
    });
    connect(ui->grdFallKK, &platform::ui::Grid::DblClick, this, [this] {
        const int zeile = ui->grdFallKK->Row();
        // Row 0 is the header, so row 1 belongs to nummern[0]. The range test must come before the
        // access, and a number of 0 has no insurer case to open.
        if (zeile < 1 || zeile > m_fallKK.nummern.size() || m_fallKK.nummern[zeile - 1] == 0)
            return;
        const qint32 nummer = m_fallKK.nummern[zeile - 1];
        ui->grdFallKK->setCol(1);
        try {
            // The call text joins the IK of column 1 and the case number: IK 123456789 and number
            // 42 give "-P:-I123456789 -N42". The error is handled here because an exception must
            // not pass out of a slot into Qt's event loop.
            D::DialogAufrufen(QStringLiteral("FallKK"),
                nummer,
                QStringLiteral("-P:-I") + ui->grdFallKK->TextMatrix(zeile, 1) + QStringLiteral(" -N")
                    + QString::number(nummer));
        } catch (const platform::automation::AutomationError& fehler) {
            Meldung(QStringLiteral("Fall Krankenkasse - Fehler: ") + fehler.description(), Knöpfe::Kritisch);
        }
    });
    connect(ui->cmdIKKKanKH, &CommandButton::Click, this, [this] { IKKKanKHÜbernehmen(); });
    connect(ui->cmdFallKKSperren, &CommandButton::Click, this, [this] {
        fallKKÄndern(
            QStringLiteral("Soll der Fall ") + ui->comKennung->Text() + QStringLiteral(" gesperrt werden?"),
            SSperr,
            [](SafeArray& w) { w(SSperr) = Variant(true); },
            QStringLiteral("Der Fall Krankenkasse wurde gesperrt."));
    });
    connect(ui->cmdVersichertendaten, &CommandButton::Click, this, [this] {
        fallKKÄndern(
            QStringLiteral("Sollen die Versichertendaten zu dem Fall ") + ui->comKennung->Text()
                + QStringLiteral(" gelöscht werden?"),
            SDMP,
            [](SafeArray& w) {
                // These positions get an empty text instead of staying missing, which is how
                // untouched positions are sent. SDMP is the highest of the six and therefore
                // serves as the upper bound of the array.
                for (Schreiben s :
                    {SVersichertenNr, SVersichertenstatus, SKarteGültig, SVersichertenart, SPersonenkreis, SDMP})
                    w(s) = Variant(QString());
            },
            QStringLiteral("Versichertendaten wurden gelöscht."));
    });
    // The insurer cases are read when their tab is first opened. FallKKUebersicht sets geladen
    // only after it has read the records, so a failed attempt, or one without a case number, is
    // repeated on the next change to this tab.
    connect(ui->sstObjekt, &QTabWidget::currentChanged, this, [this](int tab) {
        if (tab == 1 && !m_fallKK.geladen)
            FallKKUebersicht();
    });
    platform::ui::AktionVerbinden(ui->mnuFallNeuAufbauen, this, [this] {
        if (Meldung(QStringLiteral("Diese Option löscht alle Informationen des Falls und baut sie aus den Nachrichten "
                                   "neu auf."),
                Knöpfe::OKAbbrechen)
            == Antwort::OK)
            FallNeuAufbauen(QString(), QString());
    });
    platform::ui::AktionVerbinden(ui->mnuFallNeueIK, this, [this] {
        if (Meldung(QStringLiteral("Diese Option löscht alle Informationen des Falls und baut sie aus den Nachrichten "
                                   "neu auf."),
                Knöpfe::OKAbbrechen)
            != Antwort::OK)
            return;
        // An empty answer means that this IK is not replaced; with both empty the case is rebuilt
        // just as by mnuFallNeuAufbauen. Both answers are collected before either is checked, so
        // an invalid second IK stops the action before anything is written.
        const QString ikkh = framework::dialog::Eingabe(
            QStringLiteral("Bitte geben Sie die neue IK der Einrichtung ein"), QString(), QString())
                                 .trimmed();
        const QString ikkk = framework::dialog::Eingabe(
            QStringLiteral("Bitte geben Sie die neue IK des Kostenträgers ein"), QString(), QString())
                                 .trimmed();
        // Only an IK of nine digits goes into the messages.
        for (const QString& ik : {ikkh, ikkk})
            if (!ik.isEmpty() && !IstIK(ik)) {
                Meldung(
                    QStringLiteral("Die IK ") + ik + QStringLiteral(" ist ungültig: Eine IK besteht aus 9 Ziffern."),
                    Knöpfe::Ausrufezeichen);
                return;
            }
        FallNeuAufbauen(ikkh, ikkk);
    });
    // The department's name from the departments' catalogue.
    connect(ui->txtFachabteilung, &platform::ui::TextBox::Change, this, [this] { fachabteilungAnzeigen(); });
    // Hover note of the case: the note text while the mouse is over either picture.
    for (platform::ui::Label* bild : {ui->imgNotizVorhanden, ui->imgKeineNotiz}) {
        // Without mouse tracking Qt delivers move events only while a button is held down. The
        // note label needs it as well, since moving over the note itself is what hides it again.
        bild->setMouseTracking(true);
        connect(bild, &platform::ui::Label::MouseMove, this, [this] {
            const QString notiz = ui->txtHinweisText->Text();
            if (notiz.trimmed().isEmpty())
                return;
            ui->lblHinweisText->setCaption(notiz);
            ui->lblHinweisText->setVisible(true);
            ui->lblHinweisText->raise();
        });
    }
    ui->lblHinweisText->setBackStyle(1);
    ui->lblHinweisText->setBackColor(0xE1FFFF);
    ui->lblHinweisText->setWordWrap(true);
    ui->lblHinweisText->setAlignment(0);
    ui->lblHinweisText->setMouseTracking(true);
    connect(
        ui->lblHinweisText, &platform::ui::Label::MouseMove, this, [this] { ui->lblHinweisText->setVisible(false); });
}

void frmDialog::fachabteilungAnzeigen()
{
    const QString abteilung = ui->txtFachabteilung->Text();
    // Only a code of four characters is looked up. While "01" is being typed the name is cleared
    // and the catalogue is not read.
    if (abteilung.size() != 4) {
        ui->lblNameFachabteilung->setCaption(QString());
        return;
    }
    try {
        ui->lblNameFachabteilung->setCaption(framework::messagelist::kalVORITesDrucken::KatalogText(
            QStringLiteral("KTS_ALLE_Fachabteilung"), abteilung));
    } catch (const platform::automation::AutomationError& fehler) {
        // Without the catalogue the department shows no name.
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Fachabteilungskatalog lesen"));
        ui->lblNameFachabteilung->setCaption(QString());
    }
}

bool frmDialog::QSNachrichtImFall(qint32 fall)
{
    // The missing entry at the head of the field list takes position 0, so the variant is element
    // 1 of a row. A result that is no array, as well as a case without a matching variant, gives
    // false.
    const Variant z = platform::automation::callMethod(oNachricht,
        QStringLiteral("RecordSetLesen"),
        {Variant(SafeArray::of({Variant::missing(), Variant(QStringLiteral("NachrichtenTypVariante"))})),
            Variant(QStringLiteral("WHERE FallNr = ") + D::SQLZahl(fall))});
    if (!z.isArray())
        return false;
    QList<qint32> gesehen;
    for (qint32 r = std::max(1, z.asArray().lowerBound()); r <= z.asArray().upperBound(); ++r) {
        const qint32 variante = platform::automation::toLong(z.asArray().at(r).asArray().at(1));
        if (gesehen.contains(variante))
            continue;
        // The variant is noted before the lookup, not after it. A variant that fails is thus
        // reported once, even if many messages of the case use it.
        gesehen << variante;
        try {
            if (verfahrenUndKurzTyp(variante).first == QStringLiteral("§137 SGB V"))
                return true;
        } catch (const platform::automation::AutomationError& fehler) {
            // A variant the structure tables do not know belongs to no procedure.
            framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Verfahren der Variante lesen"));
        }
    }
    return false;
}

void frmDialog::FallKKKopfSetzen()
{
    // The order of the twelve titles must match the list zellen in FallKKUebersicht. Other code
    // addresses columns by number as well: 1 for the insurer's IK and 9 for "IK KK an KH".
    D::GridInitialisieren(ui->grdFallKK,
        {QString(),
            QStringLiteral("IK KK"),
            QStringLiteral("Krankenkasse"),
            QStringLiteral("IK KKG"),
            QStringLiteral("Krankenkassengruppe"),
            QStringLiteral("FallNr Krankenkasse"),
            QStringLiteral("FallNr Krankenhaus"),
            QStringLiteral("SperrKZ"),
            QStringLiteral("Funktion"),
            QStringLiteral("IK KK an KH"),
            QStringLiteral("Abgeschlossen"),
            QStringLiteral("Nummer TS")},
        1);
}

QString frmDialog::KostenträgerFunktion(const QString& ik)
{
    const auto kasse = D::ServerObjektErzeugen(QStringLiteral("Krankenkasse"), Variant(true));
    return KostenträgerTypText(feldTextGetrimmt(platform::automation::callMethod(kasse,
        QStringLiteral("FeldLesen"),
        {Variant(QStringLiteral("Typ")), Variant(QStringLiteral("WHERE IK = ") + D::SQLText(ik))})));
}

// Walks through the open record set of oFallKK and fills three things in step: the grid,
// m_fallKK.nummern and the selection list. Entry i of nummern belongs to grid row i + 1; the
// handlers for double click, lock and deletion rely on that, so rows must not be sorted or removed
// on their own.
void frmDialog::FallKKUebersicht()
{
    FallKKKopfSetzen();
    if (gFallKH_Nummer == 0)
        return;
    D::Beschäftigt busy(nullptr);
    // The combo box is searched for by name and may be absent, hence the tests before its uses
    // below.
    auto* auswahl = findChild<platform::ui::ComboBox*>(QStringLiteral("cmbNeuAuswahlKrankenkasse"));
    m_fallKK.nummern.clear();
    m_fallKK.auswahl.clear();
    if (auswahl)
        auswahl->Clear();
    try {
        platform::automation::callMethod(oFallKK,
            QStringLiteral("OpenRecordSet"),
            {Variant(QStringLiteral("FallNr = ") + D::SQLZahl(gFallKH_Nummer))});
        platform::ui::Grid* g = ui->grdFallKK;
        while (!platform::automation::toBoolean(platform::automation::getProperty(oFallKK, QStringLiteral("EOF")))) {
            // FallKKLesen returns its results through its arguments: the case number in the first,
            // the field values in the second. Both must be marked by reference before the call,
            // otherwise the loop would read back the 0 and the empty value it passed in.
            Args a {Variant(0), Variant()};
            a.markByRef(0);
            a.markByRef(1);
            platform::automation::invoke(
                oFallKK, QStringLiteral("FallKKLesen"), platform::automation::InvokeKind::Method, a);
            const qint32 nummer = platform::automation::toLong(a.positional[0]);
            const SafeArray w = a.positional[1].isArray() ? a.positional[1].asArray() : SafeArray(1, 0);
            // The first record uses the data row the header call has set up. For the second one
            // Rows() goes from 2 to 3 and the new row is numbered 2. The test looks at nummern
            // before the current number is appended.
            if (!m_fallKK.nummern.isEmpty()) {
                g->setRows(g->Rows() + 1);
                g->setTextMatrix(g->Rows() - 1, 0, QString::number(g->Rows() - 1));
            }
            m_fallKK.nummern << nummer;
            const int r = int(m_fallKK.nummern.size());
            g->setRow(r);
            const QString ikkk = wertBei(w, LIKKK), gruppe = wertBei(w, LGruppe), rolle = wertBei(w, LRolle);
            const QString funktion = wertBei(w, LFunktion);
            QString gruppenName = N::IKName(gruppe);
            if (gruppenName.isEmpty() && !gruppe.isEmpty()) {
                // The group's name from the insurer groups, where the user may read them.
                QString art = QStringLiteral("KKG");
                try {
                    gruppenName = N::PartnerName(gruppe, art);
                } catch (const platform::automation::AutomationError& fehler) {
                    // An error of the kind Allgemein passes silently, others are reported. Either
                    // way the row is shown with an empty group name and the remaining records are
                    // still read.
                    if (!framework::dialog::FehlerIstEiner(fehler, {framework::dialog::Fehler::Allgemein}))
                        framework::dialog::UnerwartetenFehlerMelden(
                            fehler, QStringLiteral("Name der Krankenkassengruppe lesen"));
                }
            }
            const QStringList zellen {QString::number(r),
                ikkk,
                N::IKName(ikkk),
                gruppe,
                gruppenName,
                FallNrKKAnzeige(wertBei(w, LFallNrKK),
                    wertBei(w, LVersichertenNr),
                    wertBei(w, LBerechtigte),
                    wertBei(w, LMassnahme)),
                wertBei(w, LFallNrKH),
                wahr(w.at(LSperr)) ? QStringLiteral("gesperrt") : QStringLiteral("nicht gesperrt"),
                funktion == QLatin1String("RV") || funktion == QLatin1String("KV")
                    ? FunktionAnzeige(funktion, rolle, QString())
                    : KostenträgerFunktion(ikkk),
                wertBei(w, LIKKKanKH),
                wahr(w.at(LAbgeschlossen)) ? QStringLiteral("abgeschlossen") : QStringLiteral("nicht abgeschlossen"),
                QString::number(nummer)};
            for (int c = 0; c < zellen.size(); ++c)
                D::GridZelleSetzen(g, c, r, zellen[c]);
            const QString eintrag = N::IKMitName(ikkk)
                + (rolle == QLatin1String("2") ? QStringLiteral("  --  Beauftragte Stelle") : QString())
                + QStringLiteral("  --  FallKK ") + QString::number(nummer);
            m_fallKK.auswahl.append({eintrag, nummer});
            if (auswahl) {
                auswahl->AddItem(eintrag);
                auswahl->setItemData(auswahl->NewIndex(), nummer);
            }
            // Moves on only after the row is complete. Without this step EOF would not be reached
            // and the loop would not end.
            platform::automation::callMethod(oFallKK, QStringLiteral("MoveNext"));
        }
        if (auswahl && auswahl->ListCount() > 0)
            auswahl->setListIndex(auswahl->ListCount() - 1);
        m_fallKK.geladen = true;
        platform::automation::callMethod(oFallKK, QStringLiteral("CloseRecordSet"));
    } catch (const platform::automation::AutomationError& fehler) {
        Meldung(QStringLiteral("Modul:\tFallKH:FallKKUebersicht") + CRLF + QStringLiteral("Fehler:\t")
            + QString::number(fehler.number()) + CRLF + QLatin1Char('\t') + fehler.description());
        // The record set may still be open after an error and is closed here. If closing fails
        // too, that is only logged, since the user has already seen the first error.
        try {
            platform::automation::callMethod(oFallKK, QStringLiteral("CloseRecordSet"));
        } catch (const platform::automation::AutomationError& schließFehler) {
            framework::dialog::FehlerProtokollieren(schließFehler, QStringLiteral("Fälle schließen"));
        }
    }
}

bool frmDialog::schreibrechtPrüfen()
{
    if (programmbasis::SitzungsRecht("BerechtigungNachrichtÄndern"))
        return true;
    Meldung(QStringLiteral("Sie haben keine Berechtigung, Fälle zu ändern!"), Knöpfe::Ausrufezeichen);
    return false;
}

void frmDialog::IKKKanKHÜbernehmen()
{
    const QString ik = ui->txtIKKKanKH->Text();
    const int zeile = ui->grdFallKK->Row();
    if (!IstIK(ik) || zeile < 1 || zeile > m_fallKK.nummern.size())
        return;
    // Writing needs the user's right to change.
    if (!schreibrechtPrüfen())
        return;
    const qint32 n = m_fallKK.nummern[zeile - 1];
    // A row without a positive case number has no record to write to, so only the grid cell
    // changes. If writing fails, the method returns before the cell is touched, and the typed IK
    // stays in the text box for another try.
    if (n > 0) {
        try {
            fallKKSchreiben(
                n, [&ik](SafeArray& w) { w(SIKKKanKH) = Variant(ik); }, SIKKKanKH);
        } catch (const platform::automation::AutomationError& fehler) {
            Meldung(QStringLiteral("IK KK an KH - Fehler: ") + fehler.description(), Knöpfe::Kritisch);
            return;
        }
    }
    D::GridZelleSetzen(ui->grdFallKK, 9, zeile, ik);
    ui->txtIKKKanKH->setText(QString());
}

void frmDialog::fallKKSchreiben(qint32 n, const std::function<void(SafeArray&)>& setzen, qint32 bis)
{
    // Uses the record set of the same oFallKK that FallKKUebersicht walks through, so it must not
    // be called from inside that loop. Edit, write and Update belong together for a record, and
    // MoveNext follows only after Update. setzen is called anew with a fresh array for each
    // record.
    platform::automation::callMethod(
        oFallKK, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Nummer = ") + D::SQLZahl(n))});
    try {
        while (!platform::automation::toBoolean(platform::automation::getProperty(oFallKK, QStringLiteral("EOF")))) {
            platform::automation::callMethod(oFallKK, QStringLiteral("Edit"));
            SafeArray w = fallKKWerte(bis);
            setzen(w);
            Args a {Variant(n), Variant(w)};
            platform::automation::invoke(
                oFallKK, QStringLiteral("FallKKSchreiben"), platform::automation::InvokeKind::Method, a);
            platform::automation::callMethod(oFallKK, QStringLiteral("Update"));
            platform::automation::callMethod(oFallKK, QStringLiteral("MoveNext"));
        }
    } catch (...) {
        // CancelUpdate may itself fail, for instance when the error came before Edit. That failure
        // is caught and logged here so that the record set is still closed and the plain throw
        // passes on the original error to the caller, which reports it.
        try {
            platform::automation::callMethod(oFallKK, QStringLiteral("CancelUpdate"));
        } catch (const platform::automation::AutomationError& fehler) {
            framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("Änderung verwerfen"));
        }
        platform::automation::callMethod(oFallKK, QStringLiteral("CloseRecordSet"));
        throw;
    }
    platform::automation::callMethod(oFallKK, QStringLiteral("CloseRecordSet"));
}

void frmDialog::fallKKÄndern(
    const QString& frage, qint32 bis, const std::function<void(SafeArray&)>& setzen, const QString& erledigt)
{
    const int zeile = ui->grdFallKK->Row();
    // The row test precedes the access to nummern, as the conditions are evaluated from left to
    // right. Numbers of 0 or less are not written. The right to change is checked only after the
    // user has agreed.
    if (Meldung(frage, Knöpfe::JaNein) != Antwort::Ja || zeile < 1 || zeile > m_fallKK.nummern.size()
        || m_fallKK.nummern[zeile - 1] <= 0)
        return;
    if (!schreibrechtPrüfen())
        return;
    try {
        fallKKSchreiben(m_fallKK.nummern[zeile - 1], setzen, bis);
    } catch (const platform::automation::AutomationError& fehler) {
        Meldung(QStringLiteral("Fall Krankenkasse - Fehler: ") + fehler.description(), Knöpfe::Kritisch);
        return;
    }
    Meldung(erledigt);
}

void frmDialog::FallNeuAufbauen(const QString& neueIKKH, const QString& neueIKKK)
{
    if (gFallKH_Nummer == 0)
        return;
    if (!schreibrechtPrüfen())
        return;
    D::Beschäftigt busy(nullptr);
    qint32 übersprungen = 0;
    try {
        // The messages that take a new IK, with their system note; the server writes them and
        // rebuilds the case in one go, so that a failure leaves everything as it was.
        std::vector<Variant> geändert {Variant::null()};
        // The null already in geändert occupies position 0, so changed messages start at 1.
        // Without a new IK no message is read, and the server gets the placeholder alone and
        // simply rebuilds the case.
        if (!neueIKKH.isEmpty() || !neueIKKK.isEmpty()) {
            const Variant z = platform::automation::callMethod(oNachricht,
                QStringLiteral("RecordSetLesen"),
                {Variant(SafeArray::of({Variant::missing(),
                     Variant(QStringLiteral("Nummer")),
                     Variant(QStringLiteral("NachrichtenTypVariante")),
                     Variant(QStringLiteral("Herkunft")),
                     Variant(QStringLiteral("NachrichtStatus"))})),
                    Variant(QStringLiteral("WHERE FallNr = ") + D::SQLZahl(gFallKH_Nummer)
                        + QStringLiteral(" ORDER BY Nummer"))});
            const SafeArray zeilen = z.isArray() ? z.asArray() : SafeArray(1, 0);
            const QString benutzer = programmbasis::SitzungsText("BenutzerKennung");
            for (qint32 r = std::max(1, zeilen.lowerBound()); r <= zeilen.upperBound(); ++r) {
                const SafeArray& m = zeilen.at(r).asArray();
                const qint32 nummer = platform::automation::toLong(m.at(1));
                const QString status = feldTextGetrimmt(m.at(4)).toUpper();
                const auto [verfahren, kurzTyp] = verfahrenUndKurzTyp(platform::automation::toLong(m.at(2)));
                const auto positionen
                    = IKPositionenDerNachricht(verfahren, kurzTyp, feldTextGetrimmt(m.at(3)).toUpper());
                // Messages whose type has no IK positions drop out before the status is tested.
                // The count shown at the end therefore covers only messages that could have taken
                // a new IK.
                if (!positionen)
                    continue;
                // Sent and condensed messages keep their IKs.
                if (status == QLatin1String("S") || status == QLatin1String("V")) {
                    ++übersprungen;
                    continue;
                }
                // The segments come back through the second named argument, which the final true
                // marks as by reference. It is read as named[1] below, so the order of the two
                // names matters.
                Args l;
                l.name(QStringLiteral("Nummer"), Variant(nummer)).name(QStringLiteral("Segmente"), Variant(), true);
                platform::automation::invoke(
                    oNachricht, QStringLiteral("NachrichtLesen"), platform::automation::InvokeKind::Method, l);
                const Variant segmente = l.named[1].value;
                if (!segmente.isArray() || segmente.asArray().upperBound() < 1 || !segmente.asArray().at(1).isArray())
                    continue;
                SafeArray alle = segmente.asArray();
                SafeArray kopf = alle.at(1).asArray();
                QStringList hinweis;
                // Leaves the position alone if no new IK was given, if the segment is too short or
                // if the IK is already the same. The note is composed before the value is
                // overwritten because it quotes the old one: "IK der Einrichtung geändert von
                // '111111111' auf '222222222'". An empty list of notes afterwards means nothing
                // changed, and the message is not sent.
                const auto ersetzen = [&](int position, const QString& ik, const char* wessen) {
                    if (ik.isEmpty() || position > kopf.upperBound() || feldTextGetrimmt(kopf.at(position)) == ik)
                        return;
                    hinweis << QStringLiteral("IK ") + QString::fromUtf8(wessen) + QStringLiteral(" geändert von '")
                            + feldTextGetrimmt(kopf.at(position)) + QStringLiteral("' auf '") + ik
                            + QStringLiteral("'");
                    kopf(position) = Variant(ik);
                };
                ersetzen(positionen->krankenhaus, neueIKKH, "der Einrichtung");
                ersetzen(positionen->kasse, neueIKKK, "des Kostenträgers");
                if (hinweis.isEmpty())
                    continue;
                // The changed header segment has to go back into alle, because alle is what the
                // server receives.
                alle(1) = kopf;
                geändert.emplace_back(SafeArray::of({Variant::null(),
                    Variant(nummer),
                    Variant(alle),
                    Variant(D::SystemHinweisZeile(
                        QStringLiteral("Fall mit neuer IK aufgebaut: ") + hinweis.join(QStringLiteral(", ")) + '.',
                        QDateTime::currentDateTime(),
                        benutzer))}));
            }
        }
        // Runs even when no message was changed, since the rebuild itself is the purpose. geändert
        // is moved from here and must not be used afterwards.
        platform::automation::callMethod(oFallKH,
            QStringLiteral("FallNeuAufbauen"),
            {Variant(gFallKH_Nummer),
                Variant(SafeArray::of(std::move(geändert))),
                Variant(neueIKKH),
                Variant(neueIKKK)});
    } catch (const platform::automation::AutomationError& fehler) {
        Meldung(QStringLiteral("Der Fall wurde nicht neu aufgebaut und bleibt unverändert.") + CRLF + CRLF
                + QStringLiteral("Fehler: ") + fehler.description(),
            Knöpfe::Kritisch,
            QStringLiteral("Fall neu aufbauen"));
        return;
    }
    if (übersprungen > 0)
        Meldung(QString::number(übersprungen)
                + QStringLiteral(" abgegrenzte oder verdichtete Nachricht(en) behalten ihre bisherige IK."),
            Knöpfe::Information);
    // The search below should find the rebuilt case again. If all three search fields are empty
    // they are filled from the case on display; as soon as one has content, the user's own
    // criteria stay as they are.
    if (ui->txtVorgabeName->Text().isEmpty() && ui->txtVorgabeVorname->Text().isEmpty()
        && ui->txtVorgabeFallNummer->Text().isEmpty()) {
        ui->txtVorgabeName->setText(ui->txtName->Text());
        ui->txtVorgabeVorname->setText(ui->txtVorname->Text());
        ui->txtVorgabeFallNummer->setText(ui->txtKHVersichertenKennz->Text());
    }
    V::ModusAnzeigenSetzen(Variant(true));
    cmdSuchen_Click();
}

} // namespace fallkh
