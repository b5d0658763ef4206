// SPDX-License-Identifier: GPL-3.0-or-later
// The multi-copy panel of the dispatch log: the shown messages in pages of 13 rows, each with its
// receiver IK, sequence number and processing code, copied for the ticked ones and checked.
#include "ui_frm_dialog.h"

#include "dialogs/overviews/dispatch_log/frm_dialog.h"
#include "dialogs/overviews/dispatch_log/frm_dialog_p.h"
#include "framework/dialog/beschaeftigt.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/messagelist/nachrichten_aktionen.h"
#include "platform/ui/check_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/frame.h"
#include "platform/ui/grid.h"
#include "platform/ui/label.h"
#include "platform/ui/text_box.h"

namespace versand
{

namespace N = framework::messagelist::kalVORITesDialogNachrichten;

namespace
{

constexpr int Zeilen = 13;
constexpr int ZeilenHöhe = 19;
constexpr int Oben = 34;

} // namespace

void frmDialog::multikopieBauen()
{
    // Built when the panel is first filled: it is hidden until "mehrere Nachrichten".
    if (frmMultikopie)
        return;
    using platform::ui::CommandButton;
    frmMultikopie = new platform::ui::Frame(ui->centralwidget);
    frmMultikopie->setObjectName(QStringLiteral("frmMultikopie"));
    frmMultikopie->setCaption(QStringLiteral("Kopieren"));
    frmMultikopie->setAutoFillBackground(true);
    auto* kopf = new platform::ui::Label(frmMultikopie);
    kopf->setCaption(QStringLiteral("NachrichtenInfo"));
    kopf->setGeometry(30, 16, 200, 18);
    for (int i = 0; i < Zeilen; ++i) {
        const int y = Oben + i * ZeilenHöhe;
        MultikopieZeile& z = m_multikopieZeilen[i];
        z.chk = new platform::ui::CheckBox(frmMultikopie);
        z.chk->setObjectName(QStringLiteral("chkMultikopie_") + QString::number(i));
        z.chk->setGeometry(8, y, 18, 18);
        z.name = new platform::ui::Label(frmMultikopie);
        z.name->setObjectName(QStringLiteral("lblNameMultiKopie_") + QString::number(i));
        z.name->setGeometry(30, y, 470, 18);
        z.ikLabel = new platform::ui::Label(frmMultikopie);
        z.ikLabel->setCaption(QStringLiteral("IKKasse"));
        z.ikLabel->setGeometry(506, y, 56, 18);
        z.ik = new platform::ui::TextBox(frmMultikopie);
        z.ik->setObjectName(QStringLiteral("txtIKKKMultikopie_") + QString::number(i));
        z.ik->setMaxLength(9);
        z.ik->setGeometry(564, y, 90, 19);
        z.lfdNr = new platform::ui::TextBox(frmMultikopie);
        z.lfdNr->setObjectName(QStringLiteral("txtlfndNummerMultikopie_") + QString::number(i));
        z.lfdNr->setMaxLength(2);
        z.lfdNr->setGeometry(658, y, 36, 19);
        z.vkz = new platform::ui::TextBox(frmMultikopie);
        z.vkz->setObjectName(QStringLiteral("txtVKZMultikopie_") + QString::number(i));
        z.vkz->setMaxLength(2);
        z.vkz->setGeometry(698, y, 36, 19);
        const auto eintrag = [this, i]() -> KopierEintrag* {
            const int p = m_kopierSeitenAnfang + i - 1;
            return EreignisseAktiv && p >= 0 && p < m_kopierListe.size() ? &m_kopierListe[p] : nullptr;
        };
        connect(z.chk, &platform::ui::CheckBox::Click, this, [eintrag, &z] {
            if (KopierEintrag* e = eintrag())
                e->markiert = z.chk->Value() == 1;
        });
        connect(z.vkz, &platform::ui::TextBox::Change, this, [eintrag, &z] {
            if (KopierEintrag* e = eintrag())
                e->vkz = VKZAusEingabe(z.vkz->Text());
        });
        connect(z.lfdNr, &platform::ui::TextBox::Change, this, [eintrag, &z] {
            if (KopierEintrag* e = eintrag())
                e->lfdNr = LfdNrAusEingabe(z.lfdNr->Text());
        });
        connect(z.ik, &platform::ui::TextBox::Change, this, [eintrag, &z] {
            if (KopierEintrag* e = eintrag())
                e->empfängerIK = IKAusEingabe(z.ik->Text());
        });
    }
    const int unten = Oben + Zeilen * ZeilenHöhe + 4;
    chkMultikopieAlle = new platform::ui::CheckBox(frmMultikopie);
    chkMultikopieAlle->setObjectName(QStringLiteral("chkMultikopieAlle"));
    chkMultikopieAlle->setCaption(QStringLiteral("alle (gesamt)"));
    chkMultikopieAlle->setGeometry(8, unten, 140, 20);
    connect(chkMultikopieAlle, &platform::ui::CheckBox::Click, this, [this] {
        if (!EreignisseAktiv)
            return;
        const bool an = chkMultikopieAlle->Value() == 1;
        for (KopierEintrag& e : m_kopierListe)
            e.markiert = an;
        MultikopieSeiteAnzeigen();
    });
    const auto knopf = [this, unten](const char* name, const char* text, int x, int breite) {
        auto* k = new CommandButton(frmMultikopie);
        k->setObjectName(QString::fromUtf8(name));
        k->setCaption(QString::fromUtf8(text));
        k->setGeometry(x, unten - 2, breite, 24);
        return k;
    };
    cmdMultikopieZurück = knopf("cmdMultikopieZurück", "<<", 160, 36);
    cmdMultikopieWeiter = knopf("cmdMultikopieWeiter", ">>", 200, 36);
    cmdMultikopieKopieren = knopf("cmdMultikopieKopieren", "&kopieren", 564, 90);
    CommandButton* schließen = knopf("cmdMultikopieSchließen", "x", 698, 36);
    connect(cmdMultikopieWeiter, &CommandButton::Click, this, [this] {
        if (m_kopierListe.size() >= m_kopierSeitenAnfang + Zeilen) {
            m_kopierSeitenAnfang += Zeilen;
            MultikopieSeiteAnzeigen();
        }
    });
    connect(cmdMultikopieZurück, &CommandButton::Click, this, [this] {
        if (m_kopierSeitenAnfang >= Zeilen + 1) {
            m_kopierSeitenAnfang -= Zeilen;
            MultikopieSeiteAnzeigen();
        }
    });
    connect(cmdMultikopieKopieren, &CommandButton::Click, this, [this] { MultikopieKopieren(); });
    connect(schließen, &CommandButton::Click, frmMultikopie, &QWidget::hide);
    frmMultikopie->hide();
}

void frmDialog::MultikopieListeAufbauen()
{
    multikopieBauen();
    m_kopierListe.clear();
    m_kopierSeitenAnfang = 1;
    platform::ui::Grid* g = ui->grdNachrichten;
    if (m_zeilenwerte.isEmpty() || m_kopierspalten.size() < 7)
        return;
    const auto zelle
        = [g](int r, int spalte) { return spalte >= 1 && spalte < g->Cols() ? g->TextMatrix(r, spalte) : QString(); };
    const QList<qint32>& s = m_kopierspalten; // message, LfdNr, VKZ, admission no., surname, first name, receiver
    for (int r = 1; r < g->Rows() && r - 1 < m_zeilenwerte.size(); ++r) {
        KopierEintrag e;
        e.typ = zelle(r, s[0]);
        e.lfdNr = LfdNrAusEingabe(zelle(r, s[1]));
        e.vkz = s[2] > 0 ? VKZAusEingabe(zelle(r, s[2])) : QStringLiteral("01");
        e.beschreibung = zelle(r, s[6]) + QStringLiteral(" - ") + zelle(r, s[3]) + QStringLiteral(" -> ")
            + zelle(r, s[5]) + QStringLiteral("; ") + zelle(r, s[4]);
        e.nummer = g->TextMatrix(r, g->Cols() - 1).toInt();
        e.empfängerIK = zelle(r, s[6]).left(9);
        if (e.nummer > 0)
            m_kopierListe << e;
    }
    const bool blättern = m_kopierListe.size() > 8;
    cmdMultikopieZurück->setVisible(blättern);
    cmdMultikopieWeiter->setVisible(blättern);
}

void frmDialog::MultikopieSeiteAnzeigen()
{
    multikopieBauen();
    const bool vorher = EreignisseAktiv;
    EreignisseAktiv = false;
    for (int i = 0; i < Zeilen; ++i) {
        MultikopieZeile& z = m_multikopieZeilen[i];
        const int p = m_kopierSeitenAnfang + i;
        const bool da = p >= 1 && p <= m_kopierListe.size();
        for (QWidget* w : std::initializer_list<QWidget*> {z.chk, z.name, z.ikLabel, z.ik, z.lfdNr, z.vkz})
            w->setVisible(da);
        if (!da)
            continue;
        const KopierEintrag& e = m_kopierListe[p - 1];
        z.chk->setValue(e.markiert ? 1 : 0);
        z.name->setCaption(QString::number(p) + QStringLiteral(") ") + e.typ + QStringLiteral("  ") + e.beschreibung);
        z.name->setToolTip(z.name->Caption()); // a long description shows whole here
        z.ik->setText(e.empfängerIK.left(9));
        z.lfdNr->setText(e.lfdNr);
        z.vkz->setText(e.vkz);
    }
    EreignisseAktiv = vorher;
}

void frmDialog::MultikopieÖffnen()
{
    if (!nachrichtÄndernErlaubt(QStringLiteral("zu kopieren")))
        return;
    MultikopieListeAufbauen();
    if (m_kopierListe.isEmpty())
        return;
    const bool vorher = EreignisseAktiv;
    EreignisseAktiv = false;
    chkMultikopieAlle->setValue(0);
    EreignisseAktiv = vorher;
    MultikopieSeiteAnzeigen();
    const QRect n = ui->frmNachrichten->geometry();
    frmMultikopie->setGeometry(n.x(), n.y(), n.width(), n.height());
    // The receiver fields stand at the frame's right edge and the message texts take the rest:
    // a message's type, insurer, case and patient ran past a text of 470 pixels.
    const int vkz = frmMultikopie->width() - 10 - 36, lfdNr = vkz - 40, ik = lfdNr - 94;
    for (MultikopieZeile& z : m_multikopieZeilen) {
        z.vkz->move(vkz, z.vkz->y());
        z.lfdNr->move(lfdNr, z.lfdNr->y());
        z.ik->move(ik, z.ik->y());
        z.ikLabel->move(ik - 58, z.ikLabel->y());
        z.name->resize(ik - 58 - 6 - z.name->x(), z.name->height());
    }
    cmdMultikopieKopieren->move(ik, cmdMultikopieKopieren->y());
    if (auto* schließen = frmMultikopie->findChild<QWidget*>(QStringLiteral("cmdMultikopieSchließen")))
        schließen->move(vkz, schließen->y());
    frmMultikopie->show();
    frmMultikopie->raise();
}

qint32 frmDialog::MultikopieKopieren()
{
    if (m_kopierListe.isEmpty() || !nachrichtÄndernErlaubt(QStringLiteral("zu kopieren")))
        return 0;
    qint32 anzahl = 0;
    QString fehler;
    {
        const framework::dialog::kalVORITesDialog::Beschäftigt busy;
        for (const KopierEintrag& e : std::as_const(m_kopierListe)) {
            if (!e.markiert)
                continue;
            QString typ = e.typ;
            if (const int i = typ.indexOf(QStringLiteral("; ")); i >= 0)
                typ = typ.left(i);
            QString verfahren;
            try {
                const Variant v = T::NachrichtenTypVarianteHolen(Variant(typ.trimmed()));
                if (v.isArray())
                    verfahren = text(element(T::GesetzesVorlageHolen(element(v, 2)), 1));
            } catch (const platform::automation::AutomationError& fehler) {
                framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Verfahren der Kopie lesen"));
            }
            std::vector<Variant> änderungen;
            for (const KopierÄnderung& a : KopierÄnderungen(verfahren, e))
                änderungen.emplace_back(SafeArray::of({Variant(a.schlüssel), Variant(a.wert), Variant(a.position)}, 1));
            std::vector<qint32> neu;
            try {
                N::NachrichtenKopieren(Variant(SafeArray::of({Variant(e.nummer)}, 1)),
                    Variant::missing(),
                    {},
                    Variant::missing(),
                    QStringLiteral("C"),
                    false,
                    änderungen.empty() ? Variant::missing() : Variant(SafeArray::of(std::move(änderungen), 1)),
                    &neu);
            } catch (const platform::automation::AutomationError& f) {
                // A message gone meanwhile is reported with its number.
                fehler = QStringLiteral("Die Nachricht ") + QString::number(e.nummer)
                    + QStringLiteral(" konnte nicht kopiert werden: ") + f.description() + CRLF
                    + QStringLiteral("Bisher kopierte Nachrichten: ") + QString::number(anzahl);
                break;
            }
            ++anzahl;
        }
    }
    if (frmMultikopie)
        frmMultikopie->hide();
    if (!fehler.isEmpty()) {
        Meldung(fehler, Knöpfe::Kritisch);
        return anzahl;
    }
    if (Meldung(QStringLiteral("Es wurden ") + QString::number(anzahl)
                + QStringLiteral(" Nachrichten kopiert. Soll erneut gesucht werden?"),
            Knöpfe::Frage | Knöpfe::JaNein)
        == Antwort::Ja)
        cmdSuchen_Click();
    return anzahl;
}

} // namespace versand
