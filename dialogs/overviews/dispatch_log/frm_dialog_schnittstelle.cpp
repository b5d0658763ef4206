// SPDX-License-Identifier: GPL-3.0-or-later
// The dispatch log's interface output "Ausgabe aus DB": the found messages through a procedure
// file and its converter into a text file of the working folder.
#include "ui_frm_dialog.h"

#include "dialogs/overviews/dispatch_log/frm_dialog.h"
#include "dialogs/overviews/dispatch_log/frm_dialog_p.h"
#include "dialogs/overviews/dispatch_log/schnittstelle_konverter.h"
#include "framework/base/windows_pfade.h"
#include "framework/dialog/beschaeftigt.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fehler_melden.h"
#include "platform/os/paths.h"
#include "platform/ui/aktion_verbinden.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "platform/ui/progress_bar.h"

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

namespace versand
{

namespace
{

/// A name that stays one file name inside its folder.
bool dateinameZulässig(const QString& name)
{
    return !name.trimmed().isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
        && !name.contains(QLatin1String("..")) && !name.contains(QLatin1Char(':'));
}

} // namespace

QString frmDialog::VerfahrensOrdner()
{
    QString basis = D::KonfigWert(QStringLiteral("InstallationsVerzeichnis"));
    if (basis.isEmpty())
        return {};
    if (!basis.endsWith(QLatin1Char('\\')) && !basis.endsWith(QLatin1Char('/')))
        basis += QLatin1Char('\\');
    return platform::os::nativePath(basis + QStringLiteral("Server\\Verfahren\\"));
}

void frmDialog::schnittstelleBauen()
{
    QMenu* optionen = findChild<QMenu*>(QStringLiteral("mnuOptionen"));
    mnuAusgab = new QAction(QStringLiteral("Schnittstelle ausgeben"), this);
    mnuAusgab->setObjectName(QStringLiteral("mnuAusgab"));
    if (optionen)
        optionen->insertAction(mnuTexteAusgeben, mnuAusgab);

    frmAusgabeAusDB = new platform::ui::Frame(ui->centralwidget);
    frmAusgabeAusDB->setObjectName(QStringLiteral("frmAusgabeAusDB"));
    frmAusgabeAusDB->setCaption(QStringLiteral("Ausgabe aus DB"));
    frmAusgabeAusDB->setAutoFillBackground(true);
    cmbVerfahren = new platform::ui::ComboBox(frmAusgabeAusDB);
    cmbVerfahren->setObjectName(QStringLiteral("cmbVerfahren"));
    cmbVerfahren->setStyle(2);
    lblAusgabePfad = new platform::ui::Label(frmAusgabeAusDB);
    lblAusgabePfad->setObjectName(QStringLiteral("lblPfad_1"));
    prgAusgabe = new platform::ui::ProgressBar(frmAusgabeAusDB);
    prgAusgabe->setObjectName(QStringLiteral("prgAusgabe"));
    auto* schließen = new platform::ui::CommandButton(frmAusgabeAusDB);
    schließen->setObjectName(QStringLiteral("cmdAusgabeSchließen"));
    schließen->setCaption(QStringLiteral("x"));
    auto* zeile = new QHBoxLayout;
    zeile->addWidget(cmbVerfahren, 2);
    zeile->addWidget(prgAusgabe, 1);
    zeile->addWidget(schließen);
    auto* außen = new QVBoxLayout(frmAusgabeAusDB);
    außen->addLayout(zeile);
    außen->addWidget(lblAusgabePfad);
    frmAusgabeAusDB->setVisible(false);

    platform::ui::AktionVerbinden(mnuAusgab, this, [this] { SchnittstelleAusgeben(); });
    connect(cmbVerfahren, &platform::ui::ComboBox::Click, this, [this] { cmbVerfahren_Click(); });
    connect(schließen, &platform::ui::CommandButton::Click, this, [this] { frmAusgabeAusDB->setVisible(false); });
}

bool frmDialog::SchnittstelleAusgeben()
{
    const QRect r = ui->frmNachrichten->geometry();
    frmAusgabeAusDB->setGeometry(r.x(), r.y(), r.width(), 84);
    frmAusgabeAusDB->setVisible(true);
    frmAusgabeAusDB->raise();
    const bool vorher = EreignisseAktiv;
    EreignisseAktiv = false;
    cmbVerfahren->Clear();
    cmbVerfahren->AddItem(QStringLiteral("<keine Auswahl>"));
    const qint32 verfahren = m_verfahren ? m_verfahrenNummern.value(m_position.value(m_verfahren->Name) - 1) : 0;
    try {
        std::vector<Variant> typen {Variant::null()};
        for (const Variant& t : datensätze(QStringLiteral("VersandEinheitsTyp"),
                 feldliste({"Nummer"}),
                 QStringLiteral("WHERE Gesetzesvorlage = ") + D::SQLZahl(verfahren)))
            typen.push_back(t);
        if (typen.size() > 1) {
            for (const Variant& v : datensätze(QStringLiteral("Verfahren"),
                     feldliste({"Nummer", "Name", "Typ"}),
                     QStringLiteral("WHERE VersandEinheitsTypNr IN ")
                         + listenvorlage::KlammerListe(Variant(SafeArray::of(std::move(typen))), true))) {
                cmbVerfahren->AddItem(text(element(v, 2)) + QStringLiteral("; ") + text(element(v, 3)));
                cmbVerfahren->setItemData(cmbVerfahren->NewIndex(), zahlVon(element(v, 1)));
            }
        }
    } catch (const platform::automation::AutomationError& e) {
        Meldung(QStringLiteral("Fehler: ") + e.description(), Knöpfe::Kritisch);
    }
    cmbVerfahren->setListIndex(0);
    EreignisseAktiv = vorher;
    return cmbVerfahren->ListCount() > 1;
}

bool frmDialog::cmbVerfahren_Click()
{
    if (!EreignisseAktiv || cmbVerfahren->ListIndex() <= 0)
        return false;
    m_ausgabeAufrufe = 0;
    const QString eintrag = cmbVerfahren->Text();
    const QString name = eintrag.section(QStringLiteral("; "), 0, 0);
    const QString art = eintrag.section(QStringLiteral("; "), 1);
    try {
        const Variant klasse
            = platform::automation::callMethod(D::ServerObjektErzeugen(QStringLiteral("VerfahrenTyp"), Variant(true)),
                QStringLiteral("FeldLesen"),
                {Variant(QStringLiteral("OLESchlüssel")), Variant(QStringLiteral("WHERE Typ = ") + D::SQLText(art))});
        // Only converters of the built-in list are created: a class name stored on the server does
        // not choose what code runs on the workstation.
        const std::unique_ptr<Konverter> konverter = KonverterErzeugen(text(klasse));
        if (!konverter) {
            Meldung(QStringLiteral("Fehler: Der Konverter '") + text(klasse) + QStringLiteral("' ist nicht bekannt."),
                Knöpfe::Kritisch);
            return false;
        }
        // Procedure and output names stay file names inside their folders.
        if (!dateinameZulässig(name)) {
            Meldung(QStringLiteral("Fehler: Der Verfahrensname '") + name
                    + QStringLiteral("' ist als Dateiname nicht zulässig."),
                Knöpfe::Kritisch);
            return false;
        }
        const QDateTime t = QDateTime::currentDateTime();
        QString ordner = framework::base::WindowsPfade::ArbeitsVerzeichnis(QString());
        if (ordner.isEmpty())
            ordner = QDir::homePath();
        const QString ausgabe
            = QDir(platform::os::nativePath(ordner))
                  .filePath(QStringLiteral("KALVORI Ausgabe VP im ") + name + QStringLiteral(" vom ")
                      + QString::number(t.date().day()) + QLatin1Char('_') + QString::number(t.date().month())
                      + QLatin1Char(' ') + QString::number(t.date().year()) + QLatin1Char(' ')
                      + QString::number(t.time().hour()) + QLatin1Char('_') + QString::number(t.time().minute())
                      + QLatin1Char(' ') + QString::number(t.time().second()) + QStringLiteral(".txt"));
        lblAusgabePfad->setCaption(ausgabe);
        m_ausgabeDatei = ausgabe;
        const QString datei = QDir(VerfahrensOrdner()).filePath(name + QStringLiteral(".Vrf"));
        const QFileInfo info(datei);
        // After these two messages "Ausgabe Beendet" is not shown: nothing was written.
        if (!info.exists()) {
            Meldung(QStringLiteral("Verfahrensdatei nicht vorhanden:") + CRLF + datei, Knöpfe::Ausrufezeichen);
            return false;
        }
        if (info.size() == 0) {
            Meldung(QStringLiteral("Verfahrensdateigröße von 0KB unzulässig:") + CRLF + datei, Knöpfe::Ausrufezeichen);
            return false;
        }
        konverter->VerfahrenLaden(datei);

        const framework::dialog::kalVORITesDialog::Beschäftigt busy;
        const auto lesen = [](qint32 nummer) {
            platform::automation::Args a;
            a.name(QStringLiteral("Nummer"), Variant(nummer), true)
                .name(QStringLiteral("NachrichtenTypVariante"), Variant(), true)
                .name(QStringLiteral("Segmente"), Variant(), true);
            platform::automation::invoke(D::ServerObjektErzeugen(QStringLiteral("Nachricht")),
                QStringLiteral("NachrichtLesen"),
                platform::automation::InvokeKind::Method,
                a);
            AusgabeNachricht n;
            n.variante = zahlVon(a.named[1].value);
            n.segmente = a.named[2].value;
            return n;
        };
        const QString schlüssel = m_verfahren ? m_verfahren->Name : QString();
        const auto segmentNummer = [&](const char* tag) {
            try {
                const Variant typ
                    = T::SegmentTypHolen(Variant(schlüssel + QLatin1Char('.') + QString::fromLatin1(tag)));
                const Variant varianten = element(typ, 9);
                return varianten.isArray() ? zahlVon(element(varianten, std::max(1, varianten.asArray().lowerBound())))
                                           : 0;
            } catch (const platform::automation::AutomationError& fehler) {
                framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Segmenttyp lesen"));
                return 0;
            }
        };
        QList<AusgabeNachricht> liste;
        prgAusgabe->setMin(1);
        if (m_zeilenwerte.isEmpty()) {
            prgAusgabe->setMax(int(m_suchergebnis.size()) + 1);
            for (qint32 nummer : std::as_const(m_suchergebnis)) {
                liste << lesen(nummer);
                prgAusgabe->setValue(int(liste.size()));
            }
        } else {
            const qint32 unh = segmentNummer("UNH"), unt = segmentNummer("UNT");
            prgAusgabe->setMax(int(m_zeilenwerte.size()) + 1);
            for (qint32 p = std::max(1, m_anzeigeVon);
                 p <= std::min<qint32>(m_anzeigeBis, qint32(m_suchergebnis.size()));
                 ++p) {
                const qint32 nummer = m_suchergebnis[p - 1];
                AusgabeNachricht n = lesen(nummer);
                const Variant v = T::NachrichtenTypVarianteHolen(Variant(n.variante));
                n.kopf = Variant(SafeArray::of({Variant(unh),
                    Variant(QStringLiteral("UNH")),
                    Variant(QString::number(nummer)),
                    element(v, 15),
                    element(v, 9),
                    element(v, 10),
                    element(v, 11)}));
                if (unt > 0)
                    n.ende = Variant(SafeArray::of({Variant(unt),
                        Variant(QStringLiteral("UNT")),
                        Variant(QString()),
                        Variant(QString::number(nummer))}));
                liste << n;
                prgAusgabe->setValue(std::min(prgAusgabe->Max(), int(liste.size())));
            }
        }
        prgAusgabe->setValue(prgAusgabe->Max());
        if (art != QLatin1String("X")) {
            konverter->Schreiben(liste, ausgabe);
        } else {
            for (const AusgabeNachricht& n : std::as_const(liste))
                konverter->Schreiben({n}, ausgabe);
        }
        m_ausgabeAufrufe = konverter->Aufrufe();
    } catch (const platform::automation::AutomationError& e) {
        Meldung(QStringLiteral("Fehler: ") + e.description(), Knöpfe::Kritisch);
        return false;
    }
    Meldung(QStringLiteral("Ausgabe Beendet"), Knöpfe::Information);
    return true;
}

} // namespace versand
