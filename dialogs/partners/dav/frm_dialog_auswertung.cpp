// SPDX-License-Identifier: GPL-3.0-or-later
// The channel evaluation of the acceptance-office dialog: the selection list annotated with each
// office's channel, its locked sending order and active fetching, and the two menus that switch
// an office to FTAM over TCP/IP or to e-mail in one step.
#include "ui_frm_dialog.h"
#include "ui_frm_kommunikation.h"

#include "dialogs/partners/channels/frm_kommunikation.h"
#include "dialogs/partners/channels/kommunikation.h"
#include "dialogs/partners/common/dauerauftrag_liste.h"
#include "dialogs/partners/dav/dav_regeln.h"
#include "dialogs/partners/dav/frm_dialog.h"
#include "framework/base/debug.h"
#include "framework/dialog/dialog_start.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/os/text_viewer.h"
#include "platform/ui/aktion_verbinden.h"

#include <QApplication>
#include <QFile>

using platform::automation::AutomationError;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace DA = kalVORITesDialogDauerauftrag;
namespace Knöpfe = framework::dialog::Knöpfe;
using framework::dialog::Meldung;

namespace
{

QString text(const Variant& v)
{
    return v.isNull() || v.isEmpty() || v.isMissing() || v.isArray() ? QString() : platform::automation::toText(v);
}

Variant felder(std::initializer_list<const char*> namen)
{
    std::vector<Variant> f {Variant::missing()};
    for (const char* n : namen)
        f.emplace_back(QString::fromUtf8(n));
    return SafeArray::of(f);
}

/// The rows of `RecordSetLesen` (from 1, fields from 1).
std::vector<QStringList> zeilenLesen(const QString& bedingung, std::initializer_list<const char*> namen)
{
    const Variant z = platform::automation::callMethod(D::ServerObjektErzeugen(QStringLiteral("DAV")),
        QStringLiteral("RecordSetLesen"),
        {felder(namen), Variant(bedingung)});
    std::vector<QStringList> aus;
    if (!z.isArray())
        return aus;
    for (qint32 i = 1; i <= z.asArray().upperBound(); ++i) {
        const Variant& zeile = z.asArray().at(i);
        if (!zeile.isArray())
            continue;
        QStringList werte;
        for (qint32 j = 1; j <= qint32(namen.size()); ++j)
            werte << (j <= zeile.asArray().upperBound() ? text(zeile.asArray().at(j)) : QString());
        aus.push_back(werte);
    }
    return aus;
}

const QString Trenner = QStringLiteral("  --  ");

} // namespace

QString frmDialog::ftamLinkDatei() const
{
    QString ordner = D::KonfigWert(QStringLiteral("ProgrammVerzeichnisClient"));
    if (!ordner.isEmpty() && !ordner.endsWith(QLatin1Char('/')) && !ordner.endsWith(QLatin1Char('\\')))
        ordner += QLatin1Char('/');
    return ordner + QStringLiteral("FTAMLINK.ini");
}

bool frmDialog::AuswertungAn() const
{
    return ui->chkAuswertungISDN->Value() == 1;
}

bool frmDialog::aktivesAbholen() const
{
    return m_kanäle && m_kanäle->ui && m_kanäle->ui->chkAktivesAbholen->Value() == 1;
}

frmDialog::Kanalauswertung* frmDialog::auswertung(const QString& kennung)
{
    for (auto& [k, e] : moKommunikationswege)
        if (k == kennung)
            return &e;
    return nullptr;
}

void frmDialog::KommunikationswegeVorbereiten()
{
    moKommunikationswege.clear();
    if (!AuswertungAn())
        return;
    try {
        for (const QStringList& z :
            zeilenLesen(QStringLiteral("WHERE IsAnzeige = True AND Kennung ") + dav::FTIPListe(), {"Kennung"}))
            moKommunikationswege.push_back({z.value(0), {-1, QString(), QStringLiteral("FTIP"), true, true}});
        for (const QStringList& z : zeilenLesen(
                 QStringLiteral("WHERE IsAnzeige = True AND Kennung NOT ") + dav::FTIPListe(), {"Kennung", "Hinweis"}))
            moKommunikationswege.push_back({z.value(0),
                {-1,
                    QString(),
                    QStringLiteral("MAIL"),
                    true,
                    !frmKommunikation::TCPPortAusHinweis(z.value(1)).isEmpty()}});
    } catch (const AutomationError& e) {
        ui->StatusBar->Panels(1)->setText(e.description());
    }
}

void frmDialog::KommunikationswegeErgänzen()
{
    if (!AuswertungAn() || ui->comKennung->ListCount() == 0)
        return;
    ui->fraFortschritt->move(ui->fraObjekt->x(), ui->fraObjekt->y());
    const bool vorher = m_ereignisseAktiv;
    m_ereignisseAktiv = false;
    const int anzahl = ui->comKennung->ListCount();
    int bearbeitet = 0;
    for (int j = 0; j < anzahl; ++j) {
        ui->lblFortschritt->setCaption(QStringLiteral("Kommunikationsweg ergänzen: ") + QString::number(j + 1)
            + QStringLiteral(" von ") + QString::number(anzahl));
        const QString eintrag = ui->comKennung->List(j);
        const QString kennung = eintrag.section(QLatin1Char(';'), 0, 0).trimmed();
        Kanalauswertung* e = auswertung(kennung);
        if (!e || eintrag.contains(Trenner))
            continue;
        if (++bearbeitet >= 6) {
            ui->fraFortschritt->setVisible(true);
            ui->fraFortschritt->raise();
            QApplication::processEvents();
        }
        try {
            const ObjectRef o = D::ServerObjektErzeugen(QStringLiteral("DAV"));
            platform::automation::callMethod(o,
                QStringLiteral("OpenRecordSet"),
                {Variant(QStringLiteral("Nummer = ") + D::SQLZahl(ui->comKennung->ItemData(j)))});
            platform::automation::Args a;
            for (const char* f : {"Kennung", "Name", "Kommunikation", "Daueraufträge"})
                a.name(QString::fromUtf8(f), Variant(), true);
            platform::automation::invoke(o, QStringLiteral("DAVLesen"), platform::automation::InvokeKind::Method, a);
            platform::automation::callMethod(o, QStringLiteral("CloseRecordSet"));
            std::map<QString, Variant> w;
            for (const auto& n : a.named)
                w[n.name] = n.value;
            Kommunikation tabelle;
            const Variant kanäle = w[QStringLiteral("Kommunikation")];
            tabelle.setAsVariant(kanäle.isArray() ? kanäle : Variant(SafeArray::of({Variant::null()})));
            const Kommunikation::Schlüssel schlüssel {QStringLiteral("*"), kennung, Variant(0), false};
            const QString kanal = tabelle.Kommunikationsweg(schlüssel);
            const bool abholen = tabelle.AktivesAbholen(schlüssel) == 1;
            const Variant auftrag
                = DA::DauerauftragHolen(w[QStringLiteral("Daueraufträge")], QStringLiteral("DAV.SENDEN"));
            const Variant sperre = auftrag.asArray().at(DA::SperrKennzeichen);
            const bool gesperrt = !sperre.isEmpty() && !sperre.isNull() && platform::automation::toBoolean(sperre);
            QString neu = kennung + QStringLiteral("; ") + text(w[QStringLiteral("Name")]) + Trenner
                + frmKommunikation::KommunikationswegAnzeige(Variant(kanal));
            if (gesperrt)
                neu += Trenner + QStringLiteral("Senden gesperrt");
            if (abholen)
                neu += Trenner + QStringLiteral("aktives Abholen");
            ui->comKennung->setList(j, neu);
            e->position = j;
            e->kanal = kanal;
            e->gesperrt = gesperrt;
        } catch (const AutomationError& f) {
            ui->StatusBar->Panels(1)->setText(f.description());
        }
    }
    m_ereignisseAktiv = vorher;
    ui->fraFortschritt->setVisible(false);
    AktivierungsMenüsAufbauen();
}

void frmDialog::AktivierungsMenüsAufbauen()
{
    if (!AuswertungAn())
        return;
    for (QAction* a : mnuFTCP + mnuEMAIL)
        a->setVisible(false);
    int ftcp = 0;
    int mail = 0;
    const auto zeigen = [this](QList<QAction*>& menü, int& n, int position) {
        if (n < menü.size()) {
            menü[n]->setText(ui->comKennung->List(position));
            menü[n]->setVisible(true);
        }
        ++n;
    };
    const auto kandidat = [](const Kanalauswertung& e, const char* gruppe) {
        return e.position >= 0 && (e.kanal == QLatin1String("FTAM") || e.kanal == QLatin1String("X400"))
            && e.gruppe == QLatin1String(gruppe);
    };
    for (const auto& [kennung, e] : moKommunikationswege)
        if (kandidat(e, "FTIP"))
            zeigen(mnuFTCP, ftcp, e.position);
    int ftcpVorTrenner = ftcp;
    if (ftcp < mnuFTCP.size()) {
        mnuFTCP[ftcp]->setText(QStringLiteral("-"));
        mnuFTCP[ftcp]->setSeparator(false);
        mnuFTCP[ftcp]->setVisible(true);
    }
    int platz = ftcp + 1;
    for (const auto& [kennung, e] : moKommunikationswege) {
        if (!kandidat(e, "MAIL"))
            continue;
        if (e.tcp) {
            zeigen(mnuFTCP, platz, e.position);
            ++ftcpVorTrenner;
        }
        zeigen(mnuEMAIL, mail, e.position);
    }
    ui->mnuFTCPAktivieren->setTitle(
        QStringLiteral("FTAM/TCP aktivieren (") + QString::number(ftcpVorTrenner) + QLatin1Char(')'));
    ui->mnuEMAILAktivieren->setTitle(
        QStringLiteral("e-mail/MAP aktivieren (") + QString::number(mail) + QLatin1Char(')'));
}

void frmDialog::KommunikationswegAktivieren(const QString& kennung, const QString& code)
{
    Kanalauswertung* e = auswertung(kennung);
    if (!e || e->position < 0 || !m_kanäle)
        return;
    const int position = e->position;
    V::ModusAnzeigenSetzen();
    if (V::Bearbeitungsmodus != V::Anzeigen)
        return;
    ui->sstBenutzer->setCurrentIndex(3);
    if (ui->comKennung->ListIndex() == position) {
        m_ereignisseAktiv = false;
        ui->comKennung->setListIndex(-1);
        m_ereignisseAktiv = true;
    }
    ui->comKennung->setListIndex(position);
    V::ModusÄndernSetzen();
    if (V::Bearbeitungsmodus != V::Ändern)
        return;
    Ui::frmKommunikation* k = m_kanäle->ui.get();
    m_kanäle->grdKommunikation_DblClick();
    const int index = frmKommunikation::KommunikationswegIndex(code);
    if (index >= 0 && index < k->comKommunikationsweg->ListCount())
        k->comKommunikationsweg->setListIndex(index);
    m_kanäle->comKommunikationsweg_Click();
    k->chkAktiv->setValue(1);
    m_kanäle->btnKommunikationÜbernehmen_Click();
    if (code == QLatin1String("FTIP") && ui->txtDateienProÜbertragung->Text().trimmed() == QLatin1String("1"))
        ui->txtDateienProÜbertragung->setText(QStringLiteral("99"));
    ui->cmdNeu->click();
}

void frmDialog::menüsVerbinden()
{
    connect(ui->chkAuswertungISDN, &platform::ui::CheckBox::Click, this, [this] {
        const bool an = AuswertungAn();
        ui->mnuFTCPAktivieren->menuAction()->setVisible(an);
        ui->mnuEMAILAktivieren->menuAction()->setVisible(an);
        suchen(true);
    });
    connect(ui->mnuFTCPAktivieren, &QMenu::aboutToShow, this, [this] {
        QString responder;
        try {
            const ObjectRef konfiguration = D::ServerObjektErzeugen(QStringLiteral("Konfiguration"));
            platform::automation::Args a;
            a.name(QStringLiteral("ResponderISDN"), Variant(), true);
            platform::automation::invoke(
                konfiguration, QStringLiteral("KonfigurationLesen"), platform::automation::InvokeKind::Method, a);
            const Variant liste = a.named.front().value;
            if (liste.isArray())
                for (qint32 i = liste.asArray().lowerBound(); i <= liste.asArray().upperBound() && responder.isEmpty();
                     ++i)
                    if (text(liste.asArray().at(i)).contains(QLatin1Char(':')))
                        responder = text(liste.asArray().at(i));
        } catch (const AutomationError& fehler) {
            framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("FTAM/TCP-Responder lesen"));
        }
        ui->mnuFTCPResponder->setText(QStringLiteral("FTAM/TCP Responder: ")
            + (responder.isEmpty() ? QStringLiteral("<Kein Eintrag>") : responder)
            + QStringLiteral("  (Dialog Konfiguration)"));
        ui->mnuFTAMLINK->setEnabled(QFile::exists(ftamLinkDatei()));
    });
    connect(ui->mnuEMAILAktivieren, &QMenu::aboutToShow, this, [this] {
        QString relay;
        try {
            const ObjectRef konfiguration = D::ServerObjektErzeugen(QStringLiteral("Konfiguration"));
            platform::automation::Args a;
            a.name(QStringLiteral("SMTPRelay"), Variant(), true);
            platform::automation::invoke(
                konfiguration, QStringLiteral("KonfigurationLesen"), platform::automation::InvokeKind::Method, a);
            relay = text(a.named.front().value);
        } catch (const AutomationError& fehler) {
            framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("SMTP-Relay lesen"));
        }
        ui->mnuSMTPServer->setText(QStringLiteral("SMTP Server: ")
            + (relay.isEmpty() ? QStringLiteral("<Kein Eintrag>") : relay)
            + QStringLiteral("  (Default Master; Dialog Konfiguration)"));
    });
    platform::ui::AktionVerbinden(ui->mnuFTCPResponder, this, [] {
        platform::automation::callMethod(D::Sitzung,
            QStringLiteral("ProgrammStarten"),
            {Variant(37), Variant(QStringLiteral("P:-TAB:3")), Variant(true)});
    });
    platform::ui::AktionVerbinden(ui->mnuFTAMLINK, this, [this] {
        // The program's own viewer shows the file; no shell command sees its name.
        QFile datei(ftamLinkDatei());
        if (!datei.open(QIODevice::ReadOnly)) {
            Meldung(
                QStringLiteral("Kann Datei ") + datei.fileName() + QStringLiteral(" nicht öffnen"), Knöpfe::Kritisch);
            return;
        }
        platform::os::TextAnzeigen(QStringLiteral("FTAMLINK.ini"), QString::fromLocal8Bit(datei.readAll()));
    });
    platform::ui::AktionVerbinden(ui->mnuSMTPServer, this, [this] {
        platform::automation::callMethod(D::Sitzung,
            QStringLiteral("ProgrammStarten"),
            {Variant(37), Variant(QStringLiteral("P:-TAB:7")), Variant(true)});
        if (Meldung(QStringLiteral("Dialog Konfiguration wurde aufgerufen.\r\n\r\nAnsicht aktualisieren?"),
                Knöpfe::JaNein + Knöpfe::Frage)
            != framework::dialog::Antwort::Ja)
            return;
        const int tab = ui->sstBenutzer->currentIndex();
        const bool ändern = V::Bearbeitungsmodus == V::Ändern;
        V::ObjektLaden();
        if (ändern) {
            V::ModusÄndernSetzen();
            ui->sstBenutzer->setCurrentIndex(tab);
        }
    });
    for (QAction* a : mnuFTCP)
        platform::ui::AktionVerbinden(a, this, [this, a] {
            if (a->text() != QLatin1String("-"))
                KommunikationswegAktivieren(
                    a->text().section(QLatin1Char(';'), 0, 0).trimmed(), QStringLiteral("FTIP"));
        });
    for (QAction* a : mnuEMAIL)
        platform::ui::AktionVerbinden(a, this, [this, a] {
            KommunikationswegAktivieren(a->text().section(QLatin1Char(';'), 0, 0).trimmed(), QStringLiteral("MAIL"));
        });
    connect(ui->mnuWartung, &QMenu::aboutToShow, this, [this] {
        qint32 geladen = 0;
        qint32 aktuell = 0;
        try {
            if (m_kanäle && m_kanäle->mvGVGeladen.isArray())
                geladen = m_kanäle->mvGVGeladen.asArray().upperBound();
            if (m_kanäle && m_kanäle->mvGVAktuell.isArray())
                aktuell = m_kanäle->mvGVAktuell.asArray().upperBound();
        } catch (const AutomationError& fehler) {
            framework::dialog::UmwandlungMisslungen(fehler, QStringLiteral("Gesetzesvorlagen zählen"));
        }
        ui->mnuGVGeladen->setText(QStringLiteral("GVGeladen (") + QString::number(geladen) + QLatin1Char(')'));
        ui->mnuGVAktuell->setText(QStringLiteral("GVAktuell (") + QString::number(aktuell) + QLatin1Char(')'));
    });
    platform::ui::AktionVerbinden(ui->mnuGVGeladen, this, [this] {
        if (m_kanäle)
            framework::base::kalVORITesDebug::WertAnzeigen(
                Variant(m_kanäle->GVGeladenAnzeigen()), Variant(QStringLiteral("GV Geladen")));
    });
    platform::ui::AktionVerbinden(ui->mnuGVAktuell, this, [this] {
        if (m_kanäle)
            framework::base::kalVORITesDebug::WertAnzeigen(
                Variant(m_kanäle->GVAktuellAnzeigen()), Variant(QStringLiteral("GV Aktuell")));
    });
    platform::ui::AktionVerbinden(ui->mnuAlleEinträge, this, [this] {
        if (m_kanäle)
            m_kanäle->AlleEinträgeAnzeigen();
    });
}
