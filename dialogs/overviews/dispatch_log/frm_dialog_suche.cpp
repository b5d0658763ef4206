// SPDX-License-Identifier: GPL-3.0-or-later
// The dispatch log's search: the form's choices as a condition, the number search, the reads,
// the hit frame and the search history.
#include "ui_frm_dialog.h"

#include "dialogs/overviews/dispatch_log/frm_dialog.h"
#include "dialogs/overviews/dispatch_log/frm_dialog_p.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/beschaeftigt.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/messagelist/nachrichten_partner.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/mandanten_recht.h"
#include "platform/automation/oa_date.h"
#include "platform/ui/text_viewer.h"

namespace versand
{

namespace K = framework::base::kalVORITesKonvertierung;
using platform::automation::AutomationError;

namespace
{

std::optional<QDateTime> datum(const QString& t)
{
    if (t.trimmed().isEmpty() || !K::IstDatum(Variant(t)))
        return std::nullopt;
    return platform::automation::fromOADate(K::DatumAusWert(Variant(t)).asDate());
}

QString vorKomma(const QString& eintrag)
{
    return eintrag.section(QStringLiteral("; "), 0, 0).trimmed();
}

} // namespace

platform::automation::ObjectRef& frmDialog::nachrichtObjekt()
{
    if (!m_nachricht)
        m_nachricht = D::ServerObjektErzeugen(QStringLiteral("Nachricht"));
    return m_nachricht;
}

QList<qint32> frmDialog::variantenDerAuswahl(bool alle) const
{
    QList<qint32> l;
    if (!m_verfahren)
        return l;
    const int i = ui->cmbNT->ListIndex();
    if (i <= 0 || alle) {
        const QString name = m_verfahren->Name == QStringLiteral("§301 Abs 1 SGB V DGUV")
            ? QStringLiteral("§301 Abs 1 SGB V")
            : m_verfahren->Name;
        const qint32 nummer = m_verfahrenNummern.value(m_position.value(name, m_position.value(m_verfahren->Name)) - 1);
        for (const Variant& z : datensätze(QStringLiteral("NachrichtenTypVariante"),
                 feldliste({"Nummer"}),
                 QStringLiteral("WHERE Gesetzesvorlage = ") + D::SQLZahl(nummer)))
            l << zahlVon(element(z, 1));
        return l;
    }
    const qint32 daten = ui->cmbNT->ItemData(i);
    if (ui->chkVariante->Value() == 1)
        return {daten};
    const Variant liste = element(T::NachrichtenTypHolen(Variant(daten)), 7);
    if (liste.isArray())
        for (qint32 k = std::max(1, liste.asArray().lowerBound()); k <= liste.asArray().upperBound(); ++k)
            l << zahlVon(liste.asArray().at(k));
    return l;
}

Suchauswahl frmDialog::SuchauswahlAusForm()
{
    Suchauswahl a;
    if (m_verfahren) {
        a.verfahren = m_verfahren->Name;
        a.fallverfahren = m_verfahren->Fallverfahren;
        a.fehlerSegmentTabelle = m_verfahren->FehlerSegmentTabelle;
        a.zusatz = m_verfahren->Zusatz;
        a.kkgSpalte = m_verfahren->KKGSpalte;
    }
    a.varianten = variantenDerAuswahl();
    if (a.verfahren == QStringLiteral("§301 Abs 4 SGB V XML")) {
        try {
            QList<qint32> feh;
            const Variant liste
                = element(T::NachrichtenTypHolen(Variant(QStringLiteral("§301 Abs 4 SGB V XML.FEH"))), 7);
            a.fehlerVariantenListe = listenvorlage::KlammerListe(liste, true);
        } catch (const AutomationError& fehler) {
            framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Fehlervarianten lesen"));
        }
        if (a.fehlerVariantenListe.isEmpty())
            a.fehlerVariantenListe = QStringLiteral("(0)");
    }
    a.senden = mnuSenden->isChecked();
    a.empfangen = mnuEmpfangen->isChecked();
    a.echtdaten = mnuEchtdaten->isChecked();
    a.testdaten = mnuTestdaten->isChecked();
    a.fehlerhaft = mnuFehlerhaft->isChecked();
    a.positiv = mnuPositiv->isChecked();
    a.nichtVersendet = mnuNichtVersendet->isChecked();
    a.versendet = mnuVersendet->isChecked();
    a.abgegrenzt = mnuAbgegrenzt->isChecked();
    a.alle = mnuAlleNachrichten->isChecked();
    a.verdichtungenAusblenden = mnuVerdichtungen->isChecked();
    a.gelöschte = mnuGelöschte->isChecked();
    a.nichtGelöschte = mnuNichtGelöschte->isChecked();
    a.datumDerVerarbeitung = ui->optDatumTyp_1->Value();
    const bool vorgabe = ui->chbEingeschränkteSuche->Value() == 1;
    const auto von = datum(ui->txtTag_0->Text());
    const auto bis = datum(ui->txtTag_1->Text());
    a.von = von ? *von : vorgabe ? QDateTime(QDate(1900, 1, 1), QTime(0, 0)) : platform::automation::fromOADate(0);
    a.bis = bis ? *bis : vorgabe ? QDateTime::currentDateTime() : platform::automation::fromOADate(0);

    const int m = ui->cmbMandanten->ListIndex();
    a.mandantenIKListe = m_mandantenIKListe;
    a.mehrereMandanten = ui->cmbMandanten->ListCount() > 1;
    if (m > 0) {
        a.mandant = Suchauswahl::Mandant::Einzeln;
        a.mandantIK = vorKomma(ui->cmbMandanten->List(m));
    } else
        a.mandant = m_alleMandanten ? Suchauswahl::Mandant::Alle : Suchauswahl::Mandant::AlleDesBenutzers;
    a.leSichtbar = !ui->cmbLeistungserbringer->isHidden();
    if (ui->cmbLeistungserbringer->ListIndex() > 0)
        a.leIK = vorKomma(ui->cmbLeistungserbringer->List(ui->cmbLeistungserbringer->ListIndex()));
    a.leNamenVorhanden = !m_leistungserbringer.isEmpty();
    // The providers of the chosen client (or of all clients); for the clients of the user those
    // the provider combo lists, or every provider of the user's clients.
    QStringList le;
    if (ui->cmbMandanten->Text() != QLatin1String("<alle Mandanten des Benutzers>")) {
        const QString schlüssel = m > 0 ? vorKomma(ui->cmbMandanten->List(m)) : ui->cmbMandanten->List(0);
        for (const QStringList& z : m_leJeMandant.value(schlüssel))
            le << D::SQLText(z.value(0));
    } else if (ui->cmbLeistungserbringer->ListCount() < 2) {
        for (auto it = m_leistungserbringer.cbegin(); it != m_leistungserbringer.cend(); ++it)
            if (!it.key().trimmed().isEmpty())
                le << D::SQLText(it.key());
    } else {
        for (int i = 1; i < ui->cmbLeistungserbringer->ListCount(); ++i)
            le << D::SQLText(vorKomma(ui->cmbLeistungserbringer->List(i)));
    }
    a.leINListe = le.isEmpty() ? QString() : QLatin1Char('(') + le.join(QStringLiteral(", ")) + QLatin1Char(')');
    if (kassengruppeGewählt()) {
        a.kkgIK = vorKomma(ui->cmbKKG->List(ui->cmbKKG->ListIndex()));
        a.kkgNummer = ui->cmbKKG->ItemData(ui->cmbKKG->ListIndex());
    }
    a.bearbeitet = ui->chkBearbeiteteNachrichten_0->Value() == 1;
    a.wiedervorlage = ui->chkBearbeiteteNachrichten_1->Value() == 1;
    a.bearbeiteteAnzeigen = ui->chkBearbeiteteNachrichten_2->Value() == 1;
    a.erweitert = m_erweitert;
    a.dguvGewählt = m_menü.value(QStringLiteral("§301 Abs 1 SGB V DGUV"))->isChecked();
    if (ui->cmbFachabteilung->ListIndex() > 0 && ui->cmbFachabteilung->Text().size() > 3)
        a.fachabteilung = vorKomma(ui->cmbFachabteilung->Text());
    if (ui->cmbBenutzer->ListIndex() > 0)
        a.benutzer = ui->cmbBenutzer->Text();
    const int f = ui->cmbBesonderesSuchfeld->ListIndex();
    if (f > 0 && size_t(f) <= m_suchfelder.size()) {
        BesonderesSuchfeld s;
        s.orte = m_suchfelder[size_t(f - 1)];
        s.operation = ui->lblBesonderesSuchfeld->Caption();
        s.wert1 = ui->txtBesonderesSuchfeld_0->Text();
        s.wert2 = ui->txtBesonderesSuchfeld_1->Text();
        a.suchfeld = s;
    }
    if (ui->cmbNachrichtenStatus->ListIndex() > 0)
        a.nachrichtStatus = ui->cmbNachrichtenStatus->Text().left(1);
    a.statusNicht = ui->chkNicht->Value() == 1;
    a.nurLetzte = ui->chkNurLetzte->Value() == 1;
    if (ui->cmbVorsystem->ListIndex() > 0)
        a.vorsystem = ui->cmbVorsystem->ItemData(ui->cmbVorsystem->ListIndex());
    a.vorsystemListe = m_vorsystemListe;
    const QString rechte = text(D::SitzungsEigenschaft(QStringLiteral("BerechtigungMandant")));
    a.kassenSicht = D::KonfigWert(QStringLiteral("NutzerBereich")) == QLatin1String("KK")
        && !platform::automation::MandantenRechtLesen(rechte).alle;
    return a;
}

void frmDialog::cmdSuchen_Click()
{
    const bool vorgabe = ui->chbEingeschränkteSuche->Value() == 1;
    if (!vorgabe && !datum(ui->txtTag_0->Text())) {
        Meldung(QStringLiteral("Bitte geben Sie ein gültiges 'von' Datum an!"), Knöpfe::Ausrufezeichen);
        return;
    }
    if (!vorgabe && !datum(ui->txtTag_1->Text())) {
        Meldung(QStringLiteral("Bitte geben Sie ein gültiges 'bis' Datum an!"), Knöpfe::Ausrufezeichen);
        return;
    }
    m_letzteSuchart = QStringLiteral("Suchen");
    if (m_frmAuswahl)
        m_frmAuswahl->hide();
    if (m_alleListenOffen)
        AlleListenUmschalten();
    auswahllistenSchließen();
    m_versandSpaltenAngezeigt = false;
    ui->frmVerarbeitung->setCaption(QStringLiteral("Suche wird jetzt ausgeführt."));
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    exportStammSetzen(
        QStringLiteral("VP") + QDateTime::currentDateTime().toString(QStringLiteral("ddMMyyyy hh.mm.ss")));
    // The files of the row clicked before belong to no row of the new result.
    dateienAnzeigen(0);
    NachrichtenErmitteln();
    if (!vorgabe) {
        historieErgänzen(historieText());
        einstellungenSpeichern();
    }
    if (ui->frmVerarbeitung->Caption().startsWith(QStringLiteral("Suche wird jetzt ausgeführt."))) {
        ui->frmVerarbeitung->setCaption(QStringLiteral("Es wurden keine Nachrichten gefunden"));
        suchTitelMarkieren();
    }
    if (ui->frmTreffer->isHidden() && ui->cmdSuchen->isVisible())
        ui->cmdSuchen->setFocus();
}

void frmDialog::einstellungenSpeichern()
{
    try {
        if (D::Sitzung)
            platform::automation::letProperty(
                D::Sitzung, QStringLiteral("BenutzerEinstellung"), AppIni(), {Variant(QStringLiteral("dispatch_log"))});
    } catch (const AutomationError& fehler) {
        // Settings that cannot be stored do not stop the search.
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Benutzer-Einstellungen speichern"));
    }
}

QList<qint32> frmDialog::lesen(const QString& bedingung)
{
    QList<qint32> l;
    const Variant antwort = platform::automation::callMethod(
        nachrichtObjekt(), QStringLiteral("RecordSetLesen"), {feldliste({"Nummer"}), Variant(bedingung)});
    if (!antwort.isArray())
        return l;
    // The rows 1 … n read where they lie, without a list of them first.
    const SafeArray& zeilen = antwort.asArray();
    l.reserve(std::max<qsizetype>(0, zeilen.upperBound() - std::max(1, zeilen.lowerBound()) + 1));
    for (qint32 i = std::max(1, zeilen.lowerBound()); i <= zeilen.upperBound(); ++i)
        l << zahlVon(element(zeilen.at(i), 1));
    return l;
}

void frmDialog::NachrichtenErmitteln(const std::optional<QString>& suchtext)
{
    ui->frmTreffer->hide();
    if (ui->cmbMandanten->ListCount() == 0 && ui->cmbLeistungserbringer->ListCount() == 0)
        return;
    if (ui->cmbMandanten->ListIndex() < 0)
        return;
    m_zeilenwerte.clear();
    m_suchergebnis.clear();
    // A new search ends a filter and forgets the cut-off states read.
    AbgrenzStatusZurücksetzen();
    m_filter = {};
    m_abgrenzStatus.clear();
    filterAnzeigeSetzen(false);
    Suchauswahl a = SuchauswahlAusForm();
    QString angezeigt;
    const framework::dialog::kalVORITesDialog::Beschäftigt busy;
    try {
        if (suchtext) {
            const bool aufnahme = ui->optSuchTyp_1->Value();
            if (!aufnahme && !NummernZeichenGültig(*suchtext)) {
                Meldung(NichtNummerischMeldung(*suchtext), Knöpfe::Ausrufezeichen);
                return;
            }
            // The number search looks at every message type of the procedure (the form's
            // choice already holds them all when no type is chosen).
            if (ui->cmbNT->ListIndex() > 0)
                a.varianten = variantenDerAuswahl(true);
            const Nummernsuche n = NummernSuche(a, *suchtext, aufnahme);
            angezeigt = n.C;
            const auto fremdeMelden = [this](const QString& prüfung) {
                const qint32 fremd = prüfung.isEmpty() ? 0 : qint32(lesen(prüfung).size());
                if (fremd > 0)
                    Meldung(QString::number(fremd) + QStringLiteral(". Nachrichten gehören nicht") + CRLF
                            + QStringLiteral("zu der Gesetzesvorlage ") + (m_verfahren ? m_verfahren->Menü : QString())
                            + QStringLiteral("!"),
                        Knöpfe::Information);
            };
            // The messages found are the procedure's: only the other numbers are checked, which
            // spares the check's read when every number was found.
            QList<qint32> gefunden;
            try {
                gefunden = lesen(n.C + QStringLiteral(" ORDER BY Nummer DESC"));
            } catch (const AutomationError&) {
                fremdeMelden(n.prüfung);
                throw;
            }
            fremdeMelden(n.prüfungOhne(gefunden));
            m_suchergebnis = std::move(gefunden);
        } else {
            QString nummern = KlammernMe(ui->txtNachrichtenNummern->Text());
            ui->txtNachrichtenNummern->setText(nummern);
            const bool vorgabe = ui->chbEingeschränkteSuche->Value() == 1;
            if (!nummern.isEmpty() && !vorgabe
                && !(ui->optSuchTyp_0->Value()
                    && Meldung(QStringLiteral(
                                   "Sollen die Suchbedingungen auf die Vorgabe der NachrichtenNr angewendet werden?"),
                           Knöpfe::Frage | Knöpfe::JaNein | Knöpfe::ZweiterStandard)
                        == Antwort::Ja))
                nummern.clear();
            if (!nummern.isEmpty() && !NummernZeichenGültig(nummern)) {
                Meldung(NichtNummerischMeldung(nummern), Knöpfe::Ausrufezeichen);
                return;
            }
            a.nummern = nummern;
            const Suchbedingung s = FormSuche(a);
            angezeigt = s.C;
            ui->chkBearbeiteteNachrichten_2->setCaption(QStringLiteral("Bearbeitete/Wiedervorlage anzeigen"));
            if (s.zählen) {
                const qint32 n = qint32(lesen(s.zählBedingung()).size());
                ui->chkBearbeiteteNachrichten_2->setCaption(QStringLiteral("Bearbeitete/Wiedervorlage anzeigen") + CRLF
                    + QStringLiteral("           -----  Anzahl: ") + QString::number(n) + QStringLiteral("  -----"));
            }
            const QList<QString> lesungen = s.lesungen();
            if (lesungen.size() == 2) {
                angezeigt = lesungen[0];
                m_suchergebnis = AbsteigendMischen(lesen(lesungen[0]), lesen(lesungen[1]));
            } else {
                m_suchergebnis = lesen(lesungen[0]);
            }
        }
    } catch (const AutomationError& fehler) {
        if (Meldung(fehler.description() + CRLF + CRLF + QStringLiteral("Soll die WHERE-Abfrage angezeigt werden?"),
                Knöpfe::Frage | Knöpfe::JaNein | Knöpfe::ZweiterStandard)
            == Antwort::Ja)
            platform::ui::showText(QStringLiteral("WHERE"), angezeigt.isEmpty() ? fehler.description() : angezeigt);
        return;
    }
    ui->txtWhere->setText(angezeigt);
    m_letztesSuchergebnis = m_suchergebnis;
    trefferAnzeigen();
}

void frmDialog::trefferAnzeigen()
{
    const qint32 n = qint32(m_suchergebnis.size());
    ui->lblNachrichtenSpeicher->setCaption(QString::number(n) + QStringLiteral(" Nachrichten im Speicher"));
    ui->lblNachrichtenSpeicher->show();
    ui->shpNachrichtenSpeicher->show();
    if (n == 0) {
        ui->frmVerarbeitung->setCaption(QStringLiteral("Es wurden keine Nachrichten gefunden"));
        ui->frmTreffer->hide();
        mnuLetztesSuchergebnis->setVisible(false);
        spaltenAufbauen();
    } else {
        ui->frmVerarbeitung->setCaption(n == 1
                ? QStringLiteral("Es wurde eine Nachrichten gefunden!")
                : QStringLiteral("Es wurden ") + QString::number(n) + QStringLiteral(" Nachrichten gefunden!"));
        mnuLetztesSuchergebnis->setVisible(true);
        ui->lblTreffer->setCaption(QString::number(n) + QStringLiteral(" Nachrichten"));
        m_anzeigeVon = 1;
        m_anzeigeBis = n;
        ui->txtTrefferVon_0->setText(QStringLiteral("1"));
        ui->txtTrefferVon_1->setText(QString::number(n));
        if (n > m_grenze) {
            ui->frmTreffer->move(ui->frmNachrichten->x() + 200, ui->frmNachrichten->y() + 20);
            ui->frmTreffer->show();
            ui->frmTreffer->raise();
            ui->cmdTreffer_0->setFocus();
        } else {
            NachrichtenEintragen(1, n);
        }
    }
    suchTitelMarkieren();
    if (ui->grdNachrichten->Rows() > 1 && ui->grdNachrichten->Cols() > 1) {
        ui->grdNachrichten->setRow(1);
        ui->grdNachrichten->setCol(1);
    }
}

void frmDialog::suchTitelMarkieren()
{
    // The marks " # Vorgabe" (number restriction) and " # Filter", in bold while either holds.
    QString t = ui->frmVerarbeitung->Caption();
    t.remove(QStringLiteral(" # Vorgabe")).remove(QStringLiteral(" # Filter"));
    const bool vorgabe = ui->chbEingeschränkteSuche->Value() == 1;
    if (vorgabe)
        t += QStringLiteral(" # Vorgabe");
    if (m_filter.aktiv)
        t += QStringLiteral(" # Filter");
    ui->frmVerarbeitung->setCaption(t);
    QFont f = ui->frmVerarbeitung->font();
    if (f.bold() != (vorgabe || m_filter.aktiv)) {
        // The bold caption must not reach the controls inside the frame.
        for (QWidget* w : ui->frmVerarbeitung->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            QFont k = w->font();
            k.setBold(false);
            w->setFont(k);
        }
        f.setBold(vorgabe || m_filter.aktiv);
        ui->frmVerarbeitung->setFont(f);
    }
}

QString frmDialog::historieText() const
{
    // One part per value in round brackets; a value that does not apply is "( )".
    const auto teil = [](bool gilt, const QString& wert) {
        return QLatin1Char('(') + (gilt ? wert : QStringLiteral(" ")) + QLatin1Char(')');
    };
    return teil(true, ui->lblGV->Caption()) + teil(true, ui->cmbMandanten->Text())
        + teil(!ui->cmbLeistungserbringer->isHidden(), ui->cmbLeistungserbringer->Text())
        + teil(true, ui->lblRichtung->Caption()) + teil(true, ui->lblTest->Caption())
        + teil(true, ui->lblStatus->Caption()) + teil(!ui->lblAbgegrenzt->isHidden(), ui->lblAbgegrenzt->Caption())
        + teil(true, ui->txtTag_0->Text()) + teil(true, ui->txtTag_1->Text())
        + teil(ui->cmbNT->ListIndex() > 0, ui->cmbNT->Text()) + teil(kassengruppeGewählt(), ui->cmbKKG->Text());
}

void frmDialog::historieErgänzen(const QString& text)
{
    // The history is a sorted set of distinct searches, without a length limit.
    if (!text.trimmed().isEmpty() && !m_historie.contains(text)) {
        m_historie << text;
        m_historie.sort();
    }
    historieListeFüllen();
}

void frmDialog::historieListeFüllen()
{
    ui->lstSuchHistorie->Clear();
    for (const QString& h : std::as_const(m_historie))
        if (!h.trimmed().isEmpty())
            ui->lstSuchHistorie->AddItem(h);
    historieMarkeSetzen();
}

void frmDialog::historieMarkeSetzen()
{
    // Blue while the history holds a line, grey without; hidden while the number list restricts.
    ui->shpHistory->setFillColor(ui->lstSuchHistorie->ListCount() > 0 ? 0xFF0000 : 0xE0E0E0);
    const bool vorgabe = ui->chbEingeschränkteSuche->Value() == 1;
    ui->shpHistory->setVisible(!vorgabe);
    ui->lblHistory->setVisible(!vorgabe);
}

void frmDialog::historieWiederherstellen(const QString& zeile)
{
    QString rest = zeile;
    const QString verfahren = HistorieTeilNehmen(rest);
    const QString mandant = HistorieTeilNehmen(rest);
    const QString leistungserbringer = HistorieTeilNehmen(rest);
    const QString richtung = HistorieTeilNehmen(rest);
    const QString test = HistorieTeilNehmen(rest);
    const QString status = HistorieTeilNehmen(rest);
    const QString abgegrenzt = HistorieTeilNehmen(rest);
    const QString von = HistorieTeilNehmen(rest);
    const QString bis = HistorieTeilNehmen(rest);
    if (ui->lblGV->Caption() != verfahren && AngeboteneVerfahren().contains(verfahren))
        VerfahrenWählen(verfahren);
    // A value the selector does not offer (any more) leaves it where it stands.
    const auto stelle = [](platform::ui::ListBox* l, const QString& s) {
        for (int i = 0; i < l->ListCount(); ++i)
            if (l->List(i) == s)
                return i;
        return -1;
    };
    if (const int r = stelle(ui->lstRichtung, richtung); r >= 0 && (r == 0 || mnuEmpfangen->isEnabled())) {
        mnuSenden->setChecked(r != 1);
        mnuEmpfangen->setChecked(r != 0);
        richtungAnzeigen();
    }
    if (const int d = stelle(ui->lstTest, test); d >= 0) {
        mnuEchtdaten->setChecked(d != 1);
        mnuTestdaten->setChecked(d != 0);
        datenAnzeigen();
    }
    if (const int s = stelle(ui->lstStatus, status); s >= 0) {
        statusSetzen(s);
        m_statusStart = false;
    }
    if (const int g = stelle(ui->lstAbgegrenzt, abgegrenzt); g >= 0)
        abgrenzungSetzen(g);
    // Client and provider by their key: the text up to "; ", else the whole text.
    const auto wählen = [](platform::ui::ComboBox* c, const QString& gespeichert) {
        const QString schlüssel = gespeichert.contains(QLatin1String("; ")) ? vorKomma(gespeichert) : gespeichert;
        for (int i = 0; i < c->ListCount(); ++i) {
            const QString e = c->List(i);
            if ((e.contains(QLatin1String("; ")) ? vorKomma(e) : e) == schlüssel) {
                c->setListIndex(i);
                return;
            }
        }
    };
    wählen(ui->cmbMandanten, mandant);
    if (!ui->cmbLeistungserbringer->isHidden() && !leistungserbringer.trimmed().isEmpty()
        && leistungserbringer != QStringLiteral("<keine Leistungserbringer verknüpft>"))
        wählen(ui->cmbLeistungserbringer, leistungserbringer);
    if (ui->chbSuchHistorie->Value() == 1) {
        ui->txtTag_0->setText(von);
        ui->txtTag_1->setText(bis);
    }
}

} // namespace versand
