// SPDX-License-Identifier: GPL-3.0-or-later
// The dispatch log's views of the interface texts of the shown messages: both sides' interface
// files side by side, the texts bound to the messages and reading them in again.
#include "ui_frm_dialog.h"

#include "dialogs/overviews/dispatch_log/frm_dialog.h"
#include "dialogs/overviews/dispatch_log/frm_dialog_p.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/beschaeftigt.h"
#include "framework/dialog/nachricht_status.h"
#include "framework/dialog/steuerelemente.h"
#include "platform/automation/oa_date.h"
#include "platform/ui/aktion_verbinden.h"
#include "platform/ui/command_button.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "platform/ui/maus_filter.h"
#include "platform/ui/rich_text_box.h"
#include "platform/ui/text_viewer.h"

#include <QAction>
#include <QDateTime>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace versand
{

namespace
{

/// A message's header fields by name (`NachrichtLesen` with named arguments).
QList<Variant> nachrichtLesen(qint32 nummer, const QStringList& felder)
{
    platform::automation::Args a;
    a.name(QStringLiteral("Nummer"), Variant(nummer), true);
    for (const QString& f : felder)
        a.name(f, Variant(), true);
    platform::automation::invoke(D::ServerObjektErzeugen(QStringLiteral("Nachricht")),
        QStringLiteral("NachrichtLesen"),
        platform::automation::InvokeKind::Method,
        a);
    QList<Variant> werte;
    for (size_t i = 1; i < a.named.size(); ++i)
        werte << a.named[i].value;
    return werte;
}

/// The kind of a dispatch unit: its element 0, or the name of its unit type (element 1).
QString einheitsArt(const Variant& einheit)
{
    const QString art = text(element(einheit, 0));
    if (!art.isEmpty())
        return art;
    const Variant typ = element(einheit, 1);
    return zahlVon(typ) > 0 ? text(element(T::VersandEinheitsTypHolen(typ), 1)) : QString();
}

/// Elements 1 … n of a list value.
QList<Variant> einträge(const Variant& liste)
{
    QList<Variant> l;
    if (!liste.isArray() || liste.asArray().dimensions() != 1)
        return l;
    for (qint32 i = std::max(1, liste.asArray().lowerBound()); i <= liste.asArray().upperBound(); ++i)
        l << liste.asArray().at(i);
    return l;
}

} // namespace

void frmDialog::texteBauen()
{
    QMenu* optionen = new QMenu(QStringLiteral("&Optionen"), this);
    optionen->setObjectName(QStringLiteral("mnuOptionen"));
    menuBar()->insertMenu(mnuWartung->menuAction(), optionen);
    mnuTexteAusgeben = optionen->addAction(QStringLiteral("Schnittstellenformate gegnüberstellen"));
    mnuTexteAusgeben->setObjectName(QStringLiteral("mnuTexteAusgeben"));
    mnuGebundene = optionen->addAction(QStringLiteral("Gebundene Texte anzeigen"));
    mnuGebundene->setObjectName(QStringLiteral("mnuGebundene"));
    optionen->addSeparator();
    mnuTrennzeichen = optionen->addAction(QStringLiteral("Trennzeile bei Ausgabe"));
    mnuTrennzeichen->setObjectName(QStringLiteral("mnuTrennzeichen_0"));
    mnuTrennzeichen->setCheckable(true);
    mnuTrennzeichen->setChecked(true);
    optionen->addSeparator();
    mnuVersand = optionen->addAction(QStringLiteral("Versendezeitpunkt eintragen"));
    mnuVersand->setObjectName(QStringLiteral("mnuVersand"));
    // A server failure ends the action with a box naming it; the progress panel closes and the
    // form's events run again.
    const auto sicher = [this](QAction* eintrag, const auto& routine) {
        platform::ui::AktionVerbinden(eintrag, this, [this, eintrag, routine] {
            try {
                routine();
            } catch (const platform::automation::AutomationError& e) {
                FortschrittBeenden();
                EreignisseAktiv = true;
                Meldung(QStringLiteral("Fehler bei '") + eintrag->text() + QStringLiteral("': ") + e.description(),
                    Knöpfe::Kritisch);
            }
        });
    };
    sicher(mnuVersand, [this] { VersendezeitpunktEintragen(); });
    sicher(mnuTexteAusgeben, [this] { SchnittstellenformateGegenüberstellen(); });
    sicher(mnuGebundene, [this] { GebundeneTexteAnzeigen(); });
}

void frmDialog::texteRahmenBauen()
{
    // Built when first needed: the frame is hidden until one of the two texts is shown.
    if (frmNachrichtenTexte)
        return;
    frmNachrichtenTexte = new platform::ui::Frame(ui->centralwidget);
    frmNachrichtenTexte->setObjectName(QStringLiteral("frmNachrichtenTexte"));
    frmNachrichtenTexte->setCaption(QStringLiteral("Schnittstellenformate"));
    frmNachrichtenTexte->setAutoFillBackground(true); // it lies over the result frame
    auto* spalten = new QHBoxLayout;
    const auto seite = [&](const QString& titel, const char* name) {
        auto* box = new QVBoxLayout;
        auto* l = new platform::ui::Label(frmNachrichtenTexte);
        l->setCaption(titel);
        auto* t = new platform::ui::RichTextBox(frmNachrichtenTexte);
        t->setObjectName(QString::fromUtf8(name));
        t->setLocked(true);
        // A click into a box shows its whole text in a window of its own.
        new platform::ui::MausFilter(t->viewport(), [t, titel](QMouseEvent* e) {
            if (e->type() == QEvent::MouseButtonPress && e->button() == Qt::LeftButton)
                platform::ui::showText(titel, t->Text());
        });
        box->addWidget(l);
        box->addWidget(t, 1);
        spalten->addLayout(box, 1);
        return t;
    };
    txtDateiInhauspartner = seite(QStringLiteral("intern"), "txtDateiInhauspartner");
    txtDateiKommunikationsPartner = seite(QStringLiteral("extern"), "txtDateiKommunikationsPartner");
    auto* knöpfe = new QHBoxLayout;
    cmdGebundeneTexteEinlesen = new platform::ui::CommandButton(frmNachrichtenTexte);
    cmdGebundeneTexteEinlesen->setObjectName(QStringLiteral("cmdGebundeneTexteEinlesen"));
    cmdGebundeneTexteEinlesen->setCaption(QStringLiteral("&einlesen"));
    cmdGebundeneTexteEinlesen->setVisible(false);
    auto* schließen = new platform::ui::CommandButton(frmNachrichtenTexte);
    schließen->setObjectName(QStringLiteral("cmdTexteSchließen"));
    schließen->setCaption(QStringLiteral("x"));
    knöpfe->addWidget(cmdGebundeneTexteEinlesen);
    knöpfe->addStretch(1);
    knöpfe->addWidget(schließen);
    auto* außen = new QVBoxLayout(frmNachrichtenTexte);
    außen->addLayout(spalten, 1);
    außen->addLayout(knöpfe);
    frmNachrichtenTexte->setVisible(false);

    connect(cmdGebundeneTexteEinlesen, &platform::ui::CommandButton::Click, this, [this] { GebundeneTexteEinlesen(); });
    connect(schließen, &platform::ui::CommandButton::Click, this, [this] { frmNachrichtenTexte->setVisible(false); });
}

void frmDialog::texteZeigen()
{
    frmNachrichtenTexte->setGeometry(ui->frmNachrichten->geometry());
    frmNachrichtenTexte->setVisible(true);
    frmNachrichtenTexte->raise();
}

bool frmDialog::SchnittstellenformateGegenüberstellen()
{
    texteRahmenBauen();
    platform::ui::Grid* g = ui->grdNachrichten;
    if (g->Rows() < 2 || m_suchergebnis.isEmpty() || !EreignisseAktiv)
        return false;
    const int aktuelleZeile = g->Row();
    QStringList intern, extern_;
    const framework::dialog::kalVORITesDialog::Beschäftigt busy;
    const auto einheitenAufnehmen = [&](const Variant& einheiten, int zeile) {
        for (const Variant& e : einträge(einheiten)) {
            const QString art = einheitsArt(e);
            QStringList* ziel = art.startsWith(QLatin1String("DateiKH"), Qt::CaseInsensitive) ? &intern
                : art.startsWith(QLatin1String("DateiKK"), Qt::CaseInsensitive)               ? &extern_
                                                                                              : nullptr;
            const QList<Variant> zeilen = einträge(element(e, 7));
            if (!ziel || zeilen.isEmpty())
                continue;
            if (mnuTrennzeichen->isChecked())
                *ziel << QStringLiteral("----- NachrichtNr:") + QString::number(zeile);
            QString alle;
            for (const Variant& z : zeilen)
                alle += text(z) + CRLF;
            *ziel << alle;
        }
    };
    const int letzteSpalte = g->Cols() - 1;
    FortschrittStarten(g->Rows(), true);
    for (int r = 1; r < g->Rows(); ++r) {
        FortschrittSetzen(r);
        const qint32 nummer
            = zahlVon(framework::base::kalVORITesKonvertierung::ZahlAusText(g->TextMatrix(r, letzteSpalte)));
        if (nummer <= 0)
            continue;
        const QList<Variant> kopf
            = nachrichtLesen(nummer, {QStringLiteral("VersandEinheiten"), QStringLiteral("Bindungen")});
        einheitenAufnehmen(kopf.value(0), r);
        // Condensed messages bound to the message contribute their units under its row.
        for (const Variant& b : einträge(kopf.value(1))) {
            const qint32 gebunden = zahlVon(b.isArray() ? element(b, 1) : b);
            if (gebunden <= 0)
                continue;
            const QList<Variant> verdichtet = datensätze(QStringLiteral("Nachricht"),
                feldliste({"Nummer"}),
                QStringLiteral("WHERE Nummer = ") + QString::number(gebunden)
                    + QStringLiteral(" AND NachrichtStatus = 'V' ORDER BY Nummer DESC"));
            if (verdichtet.isEmpty())
                continue;
            einheitenAufnehmen(nachrichtLesen(gebunden, {QStringLiteral("VersandEinheiten")}).value(0), r);
        }
    }
    g->setRow(aktuelleZeile);
    FortschrittBeenden();
    if (intern.isEmpty() && extern_.isEmpty())
        return false;
    const auto füllen = [](platform::ui::RichTextBox* box, const QStringList& teile) {
        QString t;
        for (const QString& s : teile)
            t += s + CRLF;
        box->setText(t);
    };
    füllen(txtDateiInhauspartner, intern);
    füllen(txtDateiKommunikationsPartner, extern_);
    texteZeigen();
    return true;
}

bool frmDialog::GebundeneTexteAnzeigen()
{
    texteRahmenBauen();
    cmdGebundeneTexteEinlesen->setVisible(true);
    if (m_suchergebnis.isEmpty() || !EreignisseAktiv)
        return false;
    const framework::dialog::kalVORITesDialog::Beschäftigt busy;
    m_gebundeneTexte.clear();
    const qint32 bis = std::min<qint32>(m_anzeigeBis, qint32(m_suchergebnis.size()));
    FortschrittStarten(bis, true);
    for (qint32 p = std::max(1, m_anzeigeVon); p <= bis; ++p) {
        FortschrittSetzen(p);
        const qint32 nummer = m_suchergebnis[p - 1];
        for (const Variant& b : einträge(nachrichtLesen(nummer, {QStringLiteral("GebundenAn")}).value(0))) {
            if (zahlVon(element(b, 1)) != 85)
                continue;
            GebundenerText t;
            t.text = text(framework::dialog::kalVORITesDialog::LangtextLesen(element(b, 2)));
            const QList<Variant> kopf = datensätze(QStringLiteral("Nachricht"),
                feldliste({"Herkunft", "Empfänger"}),
                QStringLiteral("WHERE Nummer = ") + QString::number(nummer));
            t.herkunft = text(element(kopf.value(0), 1));
            t.empfänger = text(element(kopf.value(0), 2));
            m_gebundeneTexte << t;
        }
    }
    FortschrittBeenden();
    txtDateiInhauspartner->setText(QString());
    if (m_gebundeneTexte.isEmpty()) {
        Meldung(QStringLiteral("Keine gebundenen Texte gefunden"), Knöpfe::Information);
        return false;
    }
    QString alle;
    for (const GebundenerText& t : m_gebundeneTexte)
        alle += t.text + CRLF + CRLF;
    txtDateiInhauspartner->setText(alle);
    texteZeigen();
    return true;
}

qint32 frmDialog::GebundeneTexteEinlesen()
{
    if (m_gebundeneTexte.isEmpty())
        return 0;
    // Reading in needs the change right and a client chosen by the user; without one nothing is
    // taken.
    if (!nachrichtÄndernErlaubt(QStringLiteral("einzulesen")))
        return 0;
    const QString mandant = ui->cmbMandanten->Text().left(9);
    bool ziffern = mandant.size() == 9;
    for (QChar c : mandant)
        ziffern = ziffern && c.isDigit();
    if (!ziffern) {
        Meldung(QStringLiteral("Bitte wählen Sie zuerst einen Mandanten aus."), Knöpfe::Ausrufezeichen);
        return 0;
    }
    const qint32 verfahren = m_verfahren ? m_verfahrenNummern.value(m_position.value(m_verfahren->Name) - 1) : 0;
    QString format;
    switch (verfahren) {
    case 3:
        format = QStringLiteral("EDI301");
        break;
    case 4:
        format = QStringLiteral("EDIREHA");
        break;
    case 9:
        format = QStringLiteral("EDIPKV");
        break;
    default:
        Meldung(QStringLiteral("Einlesen für die Gesetzesvorlage ") + QString::number(verfahren)
                + QStringLiteral(" ist nicht definiert ! "),
            Knöpfe::Ausrufezeichen);
        return 0;
    }
    const bool test = mnuTestdaten->isChecked() && !mnuEchtdaten->isChecked();
    const platform::automation::ObjectRef einlesen = D::ServerObjektErzeugen(QStringLiteral("Einlesen"));
    const platform::automation::ObjectRef datei = D::ServerObjektErzeugen(QStringLiteral("DateiKomPartner"));
    const platform::automation::ObjectRef nachricht = D::ServerObjektErzeugen(QStringLiteral("Nachricht"));
    const framework::dialog::kalVORITesDialog::Beschäftigt busy;
    qint32 gelesen = 0;
    for (const GebundenerText& t : m_gebundeneTexte) {
        platform::automation::Args a;
        a.positional = {Variant(format), Variant(mandant), Variant(test), Variant(true), Variant(t.text), Variant(0)};
        platform::automation::invoke(einlesen, QStringLiteral("Einlesen"), platform::automation::InvokeKind::Method, a);
        const qint32 dateiNr = zahlVon(a.positional.back());
        ++gelesen;
        if (dateiNr <= 0)
            continue;
        platform::automation::callMethod(
            datei, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Nummer = ") + QString::number(dateiNr))});
        platform::automation::Args l;
        l.name(QStringLiteral("Nummer"), Variant(), true);
        l.name(QStringLiteral("Bindungen"), Variant(), true);
        platform::automation::invoke(
            datei, QStringLiteral("DateiKommunikationsPartnerLesen"), platform::automation::InvokeKind::Method, l);
        const QList<Variant> bindungen = einträge(l.named[1].value);
        if (!bindungen.isEmpty()) {
            const Variant erste = bindungen.first().isArray() ? element(bindungen.first(), 1) : bindungen.first();
            platform::automation::Args s;
            s.name(QStringLiteral("Nummer"), erste, false);
            s.name(QStringLiteral("Herkunft"), Variant(t.empfänger), false);
            s.name(QStringLiteral("Empfänger"), Variant(t.herkunft), false);
            s.name(QStringLiteral("NachrichtStatus"), Variant(QStringLiteral("M")), false);
            s.name(QStringLiteral("Manipuliert"),
                Variant::date(platform::automation::toOADate(QDateTime::currentDateTime())),
                false);
            platform::automation::invoke(
                nachricht, QStringLiteral("NachrichtSchreiben"), platform::automation::InvokeKind::Method, s);
        }
        if (t.empfänger == QLatin1String("KK")) {
            platform::automation::callMethod(datei,
                QStringLiteral("DateiKommunikationsPartnerSchreiben"),
                {Variant(dateiNr), Variant(QStringLiteral("E"))});
            platform::automation::callMethod(datei, QStringLiteral("Update"));
            platform::automation::callMethod(datei, QStringLiteral("ErneutesVorprüfen"), {Variant(true)});
        }
    }
    return gelesen;
}

QString frmDialog::einheitsTypListe(bool kk) const
{
    if (!m_verfahren)
        return {};
    const qint32 verfahren = m_verfahrenNummern.value(m_position.value(m_verfahren->Name) - 1);
    std::vector<Variant> typen;
    for (const Variant& t : datensätze(QStringLiteral("VersandEinheitsTyp"),
             feldliste({"Nummer"}),
             QStringLiteral("WHERE Gesetzesvorlage = ") + D::SQLZahl(verfahren) + QStringLiteral(" AND ART = ")
                 + D::SQLText(kk ? QStringLiteral("KK") : QStringLiteral("KH"))))
        typen.push_back(t);
    return typen.empty() ? QString() : listenvorlage::KlammerListe(Variant(SafeArray::of(std::move(typen), 1)));
}

bool frmDialog::VersendezeitpunktEintragen()
{
    platform::ui::Grid* g = ui->grdNachrichten;
    if (!m_verfahren || g->Rows() < 2 || m_suchergebnis.isEmpty())
        return false;
    const bool vorher = EreignisseAktiv;
    EreignisseAktiv = false;
    const int spalte = g->Col(), zeile = g->Row();
    if (!m_versandSpaltenAngezeigt) {
        g->setCols(g->Cols() + 2);
        const int n = g->Cols();
        framework::dialog::kalVORITesDialog::GridZelleSetzen(g, n - 3, 0, QStringLiteral("Datei KH"));
        framework::dialog::kalVORITesDialog::GridZelleSetzen(g, n - 2, 0, QStringLiteral("Datei KK"));
        framework::dialog::kalVORITesDialog::GridZelleSetzen(g, n - 1, 0, QStringLiteral("Nummer TS"));
        // The message number stays in the last column.
        for (int r = 1; r < g->Rows(); ++r) {
            g->setTextMatrix(r, n - 1, g->TextMatrix(r, n - 3));
            g->setTextMatrix(r, n - 3, QString());
        }
        m_versandSpaltenAngezeigt = true;
        // The filter fields name the grid's columns again: the two file columns, then the number
        // column. The chosen field and the typed texts stay; "Nummer TS" stays chosen.
        if (platform::ui::ComboBox* felder = cmbFilterAuswahl[0]) {
            const int gewählt = felder->ListIndex();
            const bool nummer = gewählt >= 0 && gewählt == felder->ListCount() - 1;
            QStringList texte;
            for (platform::ui::TextBox* t : txtFilterAuswahl)
                texte << (t ? t->Text() : QString());
            FilterFelderFüllen();
            for (int i = 0; i < 2; ++i)
                if (txtFilterAuswahl[i])
                    txtFilterAuswahl[i]->setText(texte[i]);
            if (gewählt >= 0)
                felder->setListIndex(nummer ? felder->ListCount() - 1 : gewählt);
        }
    }
    const int n = g->Cols();
    const framework::dialog::kalVORITesDialog::Beschäftigt busy;
    for (const bool kk : {false, true}) {
        const QString typListe = einheitsTypListe(kk);
        if (typListe.isEmpty())
            continue;
        const QString klasse = kk ? QStringLiteral("DateiKomPartner") : QStringLiteral("DateiInhausPartner");
        const QString tabelle
            = kk ? QStringLiteral("DateiKommunikationsPartner") : QStringLiteral("DateiInhauspartner");
        const int ziel = kk ? n - 2 : n - 3;
        for (int r = 1; r < g->Rows(); ++r) {
            const qint32 nummer
                = zahlVon(framework::base::kalVORITesKonvertierung::ZahlAusText(g->TextMatrix(r, n - 1)));
            if (nummer <= 0)
                continue;
            QDateTime spätester = QDateTime::fromString(g->TextMatrix(r, ziel), QStringLiteral("dd.MM.yyyy hh:mm:ss"));
            for (const Variant& d : datensätze(klasse,
                     feldliste({"Nummer", "Bereitstellung"}),
                     QStringLiteral("WHERE EXISTS (SELECT * From NachrichtenZuordnung NZ WHERE NZ.Nachricht = ")
                         + D::SQLZahl(nummer) + QStringLiteral(" AND NZ.VersandeinheitsTyp IN ") + typListe
                         + QStringLiteral(" AND NZ.DateiNr = ") + tabelle + QStringLiteral(".Nummer)"))) {
                const Variant zeit = element(d, 2);
                if (!zeit.isDate())
                    continue;
                // A further file of the same side: the later time, to the second, stays.
                const QDateTime t = platform::automation::fromOADate(platform::automation::toDouble(zeit));
                if (spätester.isValid() && t.toSecsSinceEpoch() <= spätester.toSecsSinceEpoch())
                    continue;
                spätester = t;
                g->setTextMatrix(r, ziel, t.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")));
            }
        }
    }
    g->setCol(std::min(spalte, n - 1));
    g->setRow(zeile);
    EreignisseAktiv = vorher;
    return true;
}

} // namespace versand
