// SPDX-License-Identifier: GPL-3.0-or-later
// The configuration's typed settings (tab "Einstellungen") and the password rules (tab
// "Passwortregeln"), kept by the server as the values of the setting type "PASSWORT".
#include "ui_frm_dialog.h"

#include "dialogs/administration/feldwert/feldwert.h"
#include "dialogs/administration/konfiguration/frm_dialog.h"
#include "dialogs/administration/konfiguration/frm_dialog_p.h"
#include "dialogs/administration/konfiguration/konfiguration_felder.h"
#include "framework/base/debug.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_typen.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/steuerelemente.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/ui/control_array.h"

#include <QMouseEvent>

namespace
{

const QString CRLF = QStringLiteral("\r\n");
const QString kGelöscht = QStringLiteral("<gelöscht>");

using feldwert::text;

qint32 anzahl(const Variant& liste)
{
    return liste.isArray() ? std::max(liste.asArray().upperBound(), 0) : 0;
}

Variant zeilenElement(const Variant& tabelle, qint32 r, qint32 k)
{
    if (r < 1 || r > anzahl(tabelle) || !tabelle.asArray().at(r).isArray())
        return {};
    const SafeArray& z = tabelle.asArray().at(r).asArray();
    return k <= z.upperBound() ? z.at(k) : Variant();
}

platform::ui::ComboBox* referenz(Ui::frmDialog* ui, int seite)
{
    return seite == 1 ? ui->comReferenz_1 : ui->comReferenz_2;
}

} // namespace

void frmDialog::einstellungsTypenFüllen()
{
    ui->lstEinstellungsTyp->Clear();
    platform::automation::callMethod(m_typen,
        QStringLiteral("OpenRecordSet"),
        {Variant::missing(), Variant(QStringLiteral("Kennung")), Variant(true)});
    const Variant liste = platform::automation::getProperty(m_typen, QStringLiteral("Liste"));
    for (qint32 i = 1; i <= anzahl(liste); ++i) {
        const SafeArray& z = liste.asArray().at(i).asArray();
        QString t = text(z.at(1));
        const qsizetype schnitt = t.indexOf(QStringLiteral("; "));
        if (schnitt > 0)
            t = t.left(schnitt);
        ui->lstEinstellungsTyp->AddItem(t);
        ui->lstEinstellungsTyp->setItemData(ui->lstEinstellungsTyp->NewIndex(), platform::automation::toLong(z.at(0)));
    }
    platform::automation::callMethod(m_typen, QStringLiteral("CloseRecordSet"));
    D::GridInitialisieren(ui->grdEinstellung,
        {QString(), QStringLiteral("Referenz 1"), QStringLiteral("Referenz 2"), QStringLiteral("Wert")},
        1);
}

void frmDialog::einstellungsTypWählen()
{
    ui->fraKontext->setVisible(false);
    const int i = ui->lstEinstellungsTyp->ListIndex();
    if (i < 0)
        return;
    m_typNummer = ui->lstEinstellungsTyp->ItemData(i);
    // The stamp is read before the values: a save between the two refuses the user's save rather
    // than letting it overwrite values he has not seen.
    platform::automation::callMethod(m_typen,
        QStringLiteral("OpenRecordSet"),
        {Variant(QStringLiteral("Nummer = ") + QString::number(m_typNummer))});
    m_typStand = platform::automation::getProperty(m_typen, QStringLiteral("Änderungsstand"));
    platform::automation::callMethod(m_typen, QStringLiteral("CloseRecordSet"));
    Args a;
    a.name(QStringLiteral("Nummer"), Variant(m_typNummer));
    for (const char* n : {"DatenTyp",
             "Einstellungen",
             "EinstellungsReferenzen1",
             "EinstellungsReferenzen2",
             "ReferenzObjektTyp1",
             "ReferenzObjektTyp2",
             "Beschreibung",
             "DefaultWert"})
        a.name(QString::fromUtf8(n), Variant(), true);
    platform::automation::invoke(m_typen, QStringLiteral("EinstellungsTypLesen"), InvokeKind::Method, a);
    m_datenTyp = platform::automation::toLong(a.named[1].value);
    m_werte = a.named[2].value;
    const qint32 typ1 = platform::automation::toLong(a.named[5].value);
    const qint32 typ2 = platform::automation::toLong(a.named[6].value);
    D::GridInitialisieren(ui->grdEinstellung,
        {QString(),
            framework::dialog::ObjektTypen::ObjektTypName(typ1),
            framework::dialog::ObjektTypen::ObjektTypName(typ2),
            QStringLiteral("Wert (") + konfiguration::datenTypName(m_datenTyp) + QLatin1Char(')')},
        std::max(anzahl(m_werte), 1));
    ui->lblInfo->setCaption(
        QStringLiteral("Info: ") + text(a.named[7].value) + QStringLiteral(" -- Default: ") + text(a.named[8].value));
    for (qint32 r = 1; r <= anzahl(m_werte); ++r)
        for (qint32 k = 1; k <= 3; ++k)
            D::GridZelleSetzen(ui->grdEinstellung, k, r, text(zeilenElement(m_werte, r, k)));
    const Variant referenzen[] = {a.named[3].value, a.named[4].value};
    const qint32 objektTypen[] = {typ1, typ2};
    platform::ui::CommandButton* alle[] = {ui->cmdAlleSpeichern_1, ui->cmdAlleSpeichern_2};
    for (int seite = 1; seite <= 2; ++seite) {
        platform::ui::ComboBox* c = referenz(ui.get(), seite);
        c->Clear();
        if (objektTypen[seite - 1] > 0) {
            c->AddItem(QStringLiteral("<Default>"));
            c->setListIndex(0);
        }
        const bool mitReferenzen = anzahl(referenzen[seite - 1]) > 0;
        c->setEnabled(mitReferenzen && ui->cmdWertSpeichern->isEnabled());
        for (qint32 r = 1; r <= anzahl(referenzen[seite - 1]); ++r)
            c->AddItem(text(referenzen[seite - 1].asArray().at(r)));
        alle[seite - 1]->setEnabled(mitReferenzen && ui->cmdWertSpeichern->isEnabled());
    }
    // Passwords are shown masked.
    ui->txtWert->setPasswordChar(m_datenTyp == 1 ? QStringLiteral("*") : QString());
}

void frmDialog::einstellungZeileWählen()
{
    const int r = ui->grdEinstellung->Row();
    for (int seite = 1; seite <= 2; ++seite) {
        platform::ui::ComboBox* c = referenz(ui.get(), seite);
        for (int i = 0; i < c->ListCount(); ++i)
            if (c->List(i) == ui->grdEinstellung->TextMatrix(r, seite)) {
                c->setListIndex(i);
                break;
            }
    }
    ui->txtWert->setText(ui->grdEinstellung->TextMatrix(r, 3));
}

void frmDialog::einstellungÜbernehmen()
{
    auto ref = [this](int seite) {
        const QString t = referenz(ui.get(), seite)->Text().trimmed();
        return t.isEmpty() ? QStringLiteral("0") : t;
    };
    const QString r1 = ref(1);
    const QString r2 = ref(2);
    qint32 zeile = 0;
    for (qint32 r = 1; r <= anzahl(m_werte) && zeile == 0; ++r)
        if (text(zeilenElement(m_werte, r, 1)) == r1 && text(zeilenElement(m_werte, r, 2)) == r2)
            zeile = r;
    SafeArray tabelle = m_werte.isArray() ? m_werte.asArray() : SafeArray(0, 0);
    const QString eingabe = ui->txtWert->Text();
    platform::ui::Grid* g = ui->grdEinstellung;
    if (eingabe.isEmpty()) {
        if (zeile == 0)
            return;
        SafeArray z = tabelle.at(zeile).asArray();
        z(3) = Variant();
        tabelle(zeile) = Variant(z);
        m_werte = tabelle;
        D::GridZelleSetzen(g, 3, zeile, kGelöscht);
        return;
    }
    const Variant wert = konfiguration::einstellungsWert(m_datenTyp, eingabe);
    const QString anzeige = m_datenTyp == 1 ? QStringLiteral("********") : text(wert);
    if (zeile > 0) {
        SafeArray z = tabelle.at(zeile).asArray();
        z(3) = wert;
        tabelle(zeile) = Variant(z);
        m_werte = tabelle;
        D::GridZelleSetzen(g, 3, zeile, anzeige);
        return;
    }
    const qint32 neu = anzahl(m_werte) + 1;
    SafeArray erweitert(0, neu);
    for (qint32 r = 1; r < neu; ++r)
        erweitert(r) = tabelle.at(r);
    erweitert(neu) = Variant(SafeArray::of({Variant::null(), Variant(r1), Variant(r2), wert}));
    m_werte = erweitert;
    int gridZeile = g->Rows();
    if (g->Rows() == 2 && g->TextMatrix(1, 1).isEmpty() && g->TextMatrix(1, 2).isEmpty()
        && g->TextMatrix(1, 3).isEmpty())
        gridZeile = 1;
    else
        g->setRows(g->Rows() + 1);
    D::GridZelleSetzen(g, 0, gridZeile, QString::number(gridZeile));
    D::GridZelleSetzen(g, 1, gridZeile, r1);
    D::GridZelleSetzen(g, 2, gridZeile, r2);
    D::GridZelleSetzen(g, 3, gridZeile, anzeige);
}

void frmDialog::einstellungSpeichern()
{
    if (m_typNummer <= 0)
        return;
    // A value that does not fit the data type is refused; nothing is written.
    if (!konfiguration::einstellungsWertGültig(m_datenTyp, ui->txtWert->Text())) {
        Meldung(QStringLiteral("Der Wert paßt nicht zum Datentyp ") + konfiguration::datenTypName(m_datenTyp)
                + QStringLiteral("!"),
            Knöpfe::Kritisch);
        return;
    }
    einstellungÜbernehmen();
    if (!einstellungenSchreiben(m_typen, m_werte))
        return;
    ui->grdEinstellung->setFocus();
}

bool frmDialog::einstellungenSchreiben(const platform::automation::ObjectRef& objekt, const Variant& tabelle)
{
    // The value table is written only while it is the one read: the write is checked against the
    // stamp read with the values.
    try {
        platform::automation::callMethod(objekt,
            QStringLiteral("OpenRecordSet"),
            {Variant(QStringLiteral("Nummer = ") + QString::number(m_typNummer))});
        if (!platform::automation::toBoolean(platform::automation::getProperty(objekt, QStringLiteral("EOF")))) {
            platform::automation::callMethod(objekt, QStringLiteral("Edit"));
            if (m_typStand.isNumeric())
                platform::automation::letProperty(objekt, QStringLiteral("Änderungsstand"), m_typStand);
        }
        Args a;
        a.name(QStringLiteral("Nummer"), Variant(m_typNummer)).name(QStringLiteral("Einstellungen"), tabelle);
        platform::automation::invoke(objekt, QStringLiteral("EinstellungsTypSchreiben"), InvokeKind::Method, a);
        // The next write is checked against the stamp this one left.
        m_typStand = platform::automation::getProperty(objekt, QStringLiteral("Änderungsstand"));
        platform::automation::callMethod(objekt, QStringLiteral("CancelUpdate"));
        platform::automation::callMethod(objekt, QStringLiteral("CloseRecordSet"));
    } catch (const platform::automation::AutomationError& f) {
        try {
            platform::automation::callMethod(objekt, QStringLiteral("CancelUpdate"));
            platform::automation::callMethod(objekt, QStringLiteral("CloseRecordSet"));
        } catch (const platform::automation::AutomationError& fehler) {
            framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("Einstellungen verwerfen"));
        }
        Meldung(QStringLiteral("Die Einstellungen konnten nicht gespeichert werden:") + CRLF + f.description(),
            Knöpfe::Kritisch);
        return false;
    }
    return true;
}

void frmDialog::alleSpeichern(int seite)
{
    if (ui->txtWert->Text().isEmpty())
        return;
    platform::ui::ComboBox* c = referenz(ui.get(), seite);
    ui->lblInfo->setVisible(false);
    ui->prgAlle->setVisible(true);
    ui->prgAlle->setMin(0);
    ui->prgAlle->setMax(std::max(c->ListCount(), 1));
    for (int i = 0; i < c->ListCount(); ++i) {
        c->setListIndex(i);
        ui->prgAlle->setValue(i);
        einstellungÜbernehmen();
    }
    einstellungSpeichern();
    ui->prgAlle->setVisible(false);
    ui->lblInfo->setVisible(true);
}

void frmDialog::wertPrüfen()
{
    if (konfiguration::einstellungsWertGültig(m_datenTyp, ui->txtWert->Text()))
        D::FeldKorrektMarkieren(ui->txtWert);
    else
        D::FeldFehlerhaftMarkieren(ui->txtWert);
}

void frmDialog::typSuchen(int richtung)
{
    platform::ui::ListBox* l = ui->lstEinstellungsTyp;
    const QString gesucht = ui->txtSuche->Text().toUpper();
    if (gesucht.isEmpty() && l->ListCount() <= 1)
        return;
    int kandidat = l->ListIndex();
    if (!m_suchUmlauf) {
        m_suchStart = l->ListIndex();
        kandidat += richtung;
    }
    for (; kandidat >= 0 && kandidat < l->ListCount(); kandidat += richtung)
        if (l->List(kandidat).toUpper().contains(gesucht)) {
            l->setListIndex(kandidat);
            return;
        }
    if (m_suchUmlauf) {
        l->setListIndex(m_suchStart);
        Meldung(QStringLiteral("Kein Treffer!"));
        return;
    }
    m_suchUmlauf = true;
    l->setListIndex(richtung < 0 ? l->ListCount() - 1 : 0);
    typSuchen(richtung);
    m_suchUmlauf = false;
}

void frmDialog::einstellungInfo()
{
    const int i = ui->lstEinstellungsTyp->ListIndex();
    Meldung(QStringLiteral("Einstellung: ") + (i >= 0 ? ui->lstEinstellungsTyp->List(i) : QString()) + CRLF + CRLF
            + ui->lblInfo->Caption() + CRLF + CRLF + QStringLiteral("Hierarchie.1: Referenz.1 + Referenz.2") + CRLF
            + QStringLiteral("Hierarchie.2: Referenz.1 + Default") + CRLF
            + QStringLiteral("Hierarchie.3: Default +  Referenz.2") + CRLF
            + QStringLiteral("Hierarchie.4: Default + Default") + CRLF + CRLF
            + QStringLiteral("Hinweis: Referenz von Typ <undefiniert> muss eine Zahl sein."),
        Knöpfe::NurOK,
        QStringLiteral("Einstellung Info"));
}

bool frmDialog::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == ui->grdEinstellung->viewport() && ereignis->type() == QEvent::MouseButtonPress) {
        auto* maus = static_cast<QMouseEvent*>(ereignis);
        if (maus->button() == Qt::RightButton) {
            kontextZeigen(maus->position().toPoint());
            return true;
        }
    }
    return Form::eventFilter(objekt, ereignis);
}

void frmDialog::kontextZeigen(const QPoint& punkt)
{
    platform::ui::Grid* g = ui->grdEinstellung;
    int zeile = g->rowAt(punkt.y()) + g->FixedRows();
    if (zeile < 1)
        zeile = 1;
    if (zeile >= g->Rows())
        zeile = g->Rows() - 1;
    g->setRow(zeile);
    m_kontextZeile = zeile;
    ui->fraKontext->setCaption(QStringLiteral("Zeile: ") + QString::number(zeile));
    ui->lblKontext_2->setCaption(QStringLiteral("Alle löschen  (Spalte ") + QString::number(g->Col() + 1)
        + QStringLiteral(")") + CRLF + QLatin1Char('\'') + g->TextMatrix(zeile, g->Col()) + QLatin1Char('\''));
    QPoint ort = g->mapTo(ui->tab_10, g->viewport()->mapTo(g, punkt));
    ort.setX(std::min(ort.x(), ui->tab_10->width() - ui->fraKontext->width() - 4));
    ort.setY(std::min(ort.y(), ui->tab_10->height() - ui->fraKontext->height() - 4));
    ui->fraKontext->move(ort);
    ui->fraKontext->setVisible(true);
    ui->fraKontext->raise();
}

void frmDialog::kontextAktion(int eintrag)
{
    ui->fraKontext->setVisible(false);
    if (m_typNummer <= 0 || eintrag == 4)
        return;
    const auto eigenes = D::ServerObjektErzeugen(QStringLiteral("EinstellungsTyp"));
    auto schreiben = [&](const Variant& tabelle) {
        if (einstellungenSchreiben(eigenes, tabelle))
            einstellungsTypWählen();
    };
    const qint32 r = m_kontextZeile;
    const bool bearbeiten = ui->cmdWertSpeichern->isEnabled();
    if (eintrag == 0) {
        Args a;
        a.name(QStringLiteral("sWHERE"), Variant(QStringLiteral("Nummer = ") + QString::number(m_typNummer)));
        platform::automation::invoke(eigenes, QStringLiteral("OpenRecordSet"), InvokeKind::Method, a);
        if (!platform::automation::toBoolean(platform::automation::getProperty(eigenes, QStringLiteral("EOF")))) {
            const Variant zeilen = platform::automation::callMethod(eigenes, QStringLiteral("Export"), {Variant()});
            QString t;
            for (qint32 i = 1; i <= anzahl(zeilen); ++i)
                t += text(zeilen.asArray().at(i)) + CRLF;
            framework::base::kalVORITesDebug::WertAnzeigen(Variant(t),
                Variant(QStringLiteral("Export ") + ui->lstEinstellungsTyp->List(ui->lstEinstellungsTyp->ListIndex())));
        }
        return;
    }
    if (!bearbeiten)
        return;
    if (eintrag == 1 && r >= 1 && r <= anzahl(m_werte)) {
        if (Meldung(QStringLiteral("Soll der Eintrag in der Zeile ") + QString::number(r)
                    + QStringLiteral(" gelöscht werden?") + CRLF + CRLF + text(zeilenElement(m_werte, r, 1))
                    + QStringLiteral(" : ") + text(zeilenElement(m_werte, r, 2)) + QStringLiteral(" = ")
                    + text(zeilenElement(m_werte, r, 3)),
                Knöpfe::JaNein | Knöpfe::Ausrufezeichen | Knöpfe::ZweiterStandard)
            != Antwort::Ja)
            return;
        SafeArray tabelle = m_werte.asArray();
        SafeArray z = tabelle.at(r).asArray();
        z(3) = Variant();
        tabelle(r) = Variant(z);
        const int oben = ui->grdEinstellung->TopRow();
        schreiben(Variant(tabelle));
        // The list keeps its place, one row up for the row that went.
        if (oben > 1 && oben - 1 < ui->grdEinstellung->Rows())
            ui->grdEinstellung->setTopRow(oben - 1);
    } else if (eintrag == 3) {
        if (Meldung(QStringLiteral("Sollen alle Einträge gelöscht werden?"),
                Knöpfe::JaNein | Knöpfe::Kritisch | Knöpfe::ZweiterStandard)
            != Antwort::Ja)
            return;
        schreiben(Variant(SafeArray::of({Variant::null()})));
    } else if (eintrag == 2) {
        const int spalte = ui->grdEinstellung->Col();
        const QString wert = ui->grdEinstellung->TextMatrix(r, spalte);
        if (Meldung(QStringLiteral("Sollen alle Einträge in der Spalte ") + QString::number(spalte + 1)
                    + QStringLiteral(" gelöscht werden") + CRLF + QStringLiteral("mit dem Wert '") + wert
                    + QStringLiteral("'?"),
                Knöpfe::JaNein | Knöpfe::Kritisch | Knöpfe::ZweiterStandard)
            != Antwort::Ja)
            return;
        if (!m_werte.isArray())
            return;
        SafeArray tabelle = m_werte.asArray();
        for (qint32 i = 1; i <= anzahl(m_werte); ++i)
            if (text(zeilenElement(m_werte, i, spalte)) == wert) {
                SafeArray z = tabelle.at(i).asArray();
                z(3) = Variant();
                tabelle(i) = Variant(z);
            }
        schreiben(Variant(tabelle));
    }
}

void frmDialog::einstellungenSperren(bool gesperrt)
{
    for (QWidget* w : std::initializer_list<QWidget*> {ui->comReferenz_1,
             ui->comReferenz_2,
             ui->cmdAlleSpeichern_1,
             ui->cmdAlleSpeichern_2,
             ui->cmdWertSpeichern,
             ui->lblKontext_1,
             ui->lblKontext_2,
             ui->lblKontext_3,
             ui->chkRegel_4,
             ui->chkRegel_5,
             ui->chkRegel_6,
             ui->chkRegel_7})
        w->setEnabled(!gesperrt);
    ui->txtWert->setLocked(gesperrt);
    for (platform::ui::TextBox* t : {ui->txtRegel_1, ui->txtRegel_2, ui->txtRegel_3})
        t->setLocked(gesperrt);
}

void frmDialog::passwortRegelnLesen()
{
    platform::automation::callMethod(
        m_typen, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Kennung = 'PASSWORT'"))});
    m_regelnStand = platform::automation::getProperty(m_typen, QStringLiteral("Änderungsstand"));
    if (!platform::automation::toBoolean(platform::automation::getProperty(m_typen, QStringLiteral("EOF")))) {
        Args a;
        a.name(QStringLiteral("Einstellungen"), Variant(), true);
        platform::automation::invoke(m_typen, QStringLiteral("EinstellungsTypLesen"), InvokeKind::Method, a);
        const Variant& regeln = a.named[0].value;
        for (qint32 r = 1; r <= anzahl(regeln); ++r) {
            const qint32 nr = qint32(platform::automation::toDouble(
                framework::base::kalVORITesKonvertierung::ZahlAusText(text(zeilenElement(regeln, r, 1)))));
            const Variant wert = zeilenElement(regeln, r, 3);
            if (nr >= 1 && nr <= 3)
                platform::ui::control<platform::ui::TextBox>(this, QStringLiteral("txtRegel"), nr)->setText(text(wert));
            else if (nr >= 4 && nr <= 7)
                platform::ui::control<platform::ui::CheckBox>(this, QStringLiteral("chkRegel"), nr)
                    ->setValue(!wert.isNull() && !wert.isEmpty() && platform::automation::toLong(wert) != 0 ? 1 : 0);
        }
    }
    platform::automation::callMethod(m_typen, QStringLiteral("CloseRecordSet"));
}

void frmDialog::passwortRegelnSchreiben()
{
    platform::automation::callMethod(
        m_typen, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Kennung = 'PASSWORT'"))});
    if (!platform::automation::toBoolean(platform::automation::getProperty(m_typen, QStringLiteral("EOF")))) {
        platform::automation::callMethod(m_typen, QStringLiteral("Edit"));
        // Checked against the rules as they were read, so that another administrator's are not
        // overwritten unseen.
        if (m_regelnStand.isNumeric())
            platform::automation::letProperty(m_typen, QStringLiteral("Änderungsstand"), m_regelnStand);
        SafeArray regeln(0, 7);
        for (qint32 n = 1; n <= 7; ++n) {
            const qint32 wert = n <= 3
                ? qint32(platform::automation::toDouble(framework::base::kalVORITesKonvertierung::ZahlAusText(
                    platform::ui::control<platform::ui::TextBox>(this, QStringLiteral("txtRegel"), n)->Text())))
                : platform::ui::control<platform::ui::CheckBox>(this, QStringLiteral("chkRegel"), n)->Value();
            regeln(n) = Variant(
                SafeArray::of({Variant(), Variant(QString::number(n)), Variant(QStringLiteral("0")), Variant(wert)}));
        }
        Args a;
        a.name(QStringLiteral("Einstellungen"), Variant(regeln));
        platform::automation::invoke(m_typen, QStringLiteral("EinstellungsTypSchreiben"), InvokeKind::Method, a);
        platform::automation::callMethod(m_typen, QStringLiteral("Update"));
    }
    platform::automation::callMethod(m_typen, QStringLiteral("CloseRecordSet"));
}
