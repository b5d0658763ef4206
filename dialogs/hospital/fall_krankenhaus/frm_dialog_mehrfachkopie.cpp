// SPDX-License-Identifier: GPL-3.0-or-later
// The frame "Kopieren": several messages the hospital sent for the case copied in one go, each
// copy with its own running number, processing code, insurer IK and invoice kind.
#include "ui_frm_dialog.h"

#include "dialogs/hospital/fall_krankenhaus/frm_dialog.h"
#include "dialogs/hospital/fall_krankenhaus/frm_dialog_aktionen_p.h"
#include "dialogs/hospital/fall_krankenhaus/frm_dialog_p.h"
#include "framework/dialog/struktur_tabellen.h"
#include "framework/messagelist/nachrichten_aktionen.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/check_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/control_array.h"
#include "platform/ui/events.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "platform/ui/text_box.h"

namespace fallkh
{

// Builds the frame once and leaves it hidden. The widgets are children of the frame, and
// m_aktionen keeps plain pointers to them, so m_aktionen must exist beforehand, and this must have
// run before the list is built or drawn, because those methods use the pointers unchecked. The
// rows hold no data: their handlers write each edit straight into the list entry shown there.
void frmDialog::multikopieRahmenBauen()
{
    AktionenRahmen& a = *m_aktionen;
    auto* rahmen = new platform::ui::Frame(ui->centralwidget);
    rahmen->setObjectName(QStringLiteral("frmMultikopie"));
    rahmen->setCaption(QStringLiteral("Kopieren"));
    // The frame lies over the tab, which would otherwise show through between the rows.
    rahmen->setAutoFillBackground(true);
    // The tab's geometry is read once, here, not each time the frame is shown.
    rahmen->setGeometry(ui->sstObjekt->geometry());
    rahmen->setVisible(false);
    a.frmMultikopie = rahmen;
    const auto name
        = [](const char* feld, int j) { return platform::ui::arrayElementName(QString::fromUtf8(feld), j); };
    auto* kopf = new platform::ui::Label(rahmen);
    kopf->setObjectName(QStringLiteral("lblNachrichtenInfo"));
    kopf->setCaption(QStringLiteral("NachrichtenInfo"));
    kopf->setGeometry(34, 22, 420, 18);
    for (int j = 0; j < Multikopie::ZeilenJeSeite; ++j) {
        // Rows are 32 pixels apart: row 0 starts at 44, row 1 at 76. The buttons stand at 340, so
        // row 8 (300 to 324) is the last that fits above them; a larger ZeilenJeSeite needs them
        // moved.
        const int y = 44 + j * 32;
        auto* wahl = new platform::ui::CheckBox(rahmen);
        wahl->setObjectName(name("chkMultikopie", j));
        wahl->setGeometry(10, y + 2, 20, 20);
        auto* info = new platform::ui::Label(rahmen);
        info->setObjectName(name("lblNameMultiKopie", j));
        // Partner and info text are long: two lines in a slightly smaller font.
        info->setGeometry(34, y - 3, 420, 30);
        info->setWordWrap(true);
        QFont klein = info->font();
        klein.setPointSizeF(klein.pointSizeF() - 1);
        info->setFont(klein);
        auto* storno = new platform::ui::CheckBox(rahmen);
        storno->setObjectName(name("chkMultikopieStorno", j));
        storno->setCaption(QStringLiteral("Storno"));
        storno->setGeometry(460, y + 2, 70, 20);
        auto* ikText = new platform::ui::Label(rahmen);
        ikText->setObjectName(name("lblIKKKMultiKopie", j));
        ikText->setCaption(QStringLiteral("IKKasse"));
        ikText->setGeometry(532, y + 4, 54, 18);
        auto* ik = new platform::ui::TextBox(rahmen);
        ik->setObjectName(name("txtIKKKMultikopie", j));
        ik->setGeometry(588, y, 90, 24);
        auto* lfd = new platform::ui::TextBox(rahmen);
        lfd->setObjectName(name("txtlfndNummerMultikopie", j));
        lfd->setMaxLength(2);
        lfd->setGeometry(684, y, 36, 24);
        auto* vkz = new platform::ui::TextBox(rahmen);
        vkz->setObjectName(name("txtVKZMultikopie", j));
        vkz->setMaxLength(2);
        vkz->setGeometry(726, y, 36, 24);
        // The slot j in these arrays, the j in the object names and the j the handlers capture
        // must agree, since drawing and editing both address a row by it.
        a.chkMultikopie[size_t(j)] = wahl;
        a.lblNameMultiKopie[size_t(j)] = info;
        a.chkMultikopieStorno[size_t(j)] = storno;
        a.lblIKKKMultiKopie[size_t(j)] = ikText;
        a.txtIKKKMultikopie[size_t(j)] = ik;
        a.txtlfndNummerMultikopie[size_t(j)] = lfd;
        a.txtVKZMultikopie[size_t(j)] = vkz;

        // Row j stands for entry page start + j; nothing while a page is drawn.
        const auto eintrag = [this, j]() -> MultikopieEintrag* {
            // MultikopieZeilenAnzeigen clears bFormLoad while it fills the widgets. Without this
            // test its setValue and setText calls would come back through the handlers and
            // overwrite entries with half-drawn values.
            if (!bFormLoad || m_aktionen->liste.Einträge().empty())
                return nullptr;
            // The entry is looked up at each event instead of being kept as a pointer, so the same
            // widget edits another entry after paging, and rebuilding the list leaves no stale
            // pointer in a handler.
            return m_aktionen->liste.Eintrag(j);
        };
        connect(wahl, &platform::ui::CheckBox::Click, this, [eintrag, wahl] {
            if (MultikopieEintrag* e = eintrag())
                e->ausgewählt = wahl->Value() == 1;
        });
        connect(storno, &platform::ui::CheckBox::Click, this, [eintrag, storno] {
            // The box knows two states: ticking stores "04", unticking empties the invoice kind.
            // Drawing compares with the same "04", so both places must change together.
            if (MultikopieEintrag* e = eintrag())
                e->rechnungsArt = storno->Value() == 1 ? QStringLiteral("04") : QString();
        });
        connect(ik, &platform::ui::TextBox::Change, this, [eintrag, ik] {
            if (MultikopieEintrag* e = eintrag())
                e->kassenIK = Multikopie::KassenIK(ik->Text());
        });
        connect(vkz, &platform::ui::TextBox::Change, this, [eintrag, vkz] {
            if (MultikopieEintrag* e = eintrag())
                e->vkz = Multikopie::VKZ(vkz->Text());
        });
        connect(lfd, &platform::ui::TextBox::Change, this, [eintrag, lfd] {
            if (MultikopieEintrag* e = eintrag())
                e->laufendeNummer = Multikopie::LaufendeNummer(lfd->Text());
        });
    }
    const auto knopf = [rahmen](const char* objekt, const char* caption, int x, int breite) {
        auto* k = new platform::ui::CommandButton(rahmen);
        k->setObjectName(QString::fromUtf8(objekt));
        k->setCaption(QString::fromUtf8(caption));
        k->setGeometry(x, 340, breite, 28);
        return k;
    };
    a.cmdMultiKopieRückwärts = knopf("cmdMultiKopieRückwärts", "<<", 10, 40);
    a.cmdMultiKopieVorWärts = knopf("cmdMultiKopieVorWärts", ">>", 56, 40);
    a.cmdMultikopieKopieren = knopf("cmdMultikopieKopieren", "&Kopieren", 560, 110);
    a.cmdMultiKopieSchliessen = knopf("cmdMultiKopieSchliessen", "x", 680, 40);
    connect(a.cmdMultiKopieVorWärts, &platform::ui::CommandButton::Click, this, [this] {
        // Rows are redrawn only when the list reports that the page changed.
        if (m_aktionen->liste.Vorwärts())
            MultikopieZeilenAnzeigen();
    });
    connect(a.cmdMultiKopieRückwärts, &platform::ui::CommandButton::Click, this, [this] {
        if (m_aktionen->liste.Rückwärts())
            MultikopieZeilenAnzeigen();
    });
    connect(a.cmdMultiKopieSchliessen, &platform::ui::CommandButton::Click, this, [this] {
        m_aktionen->frmMultikopie->setVisible(false);
    });
    connect(a.cmdMultikopieKopieren, &platform::ui::CommandButton::Click, this, [this] {
        platform::ui::runEvent([this] { cmdMultikopieKopieren_Click(); });
    });
}

const Multikopie& frmDialog::MultikopieListe() const
{
    return m_aktionen->liste;
}

// Refills the list from the overview but draws nothing; MultikopieZeilenAnzeigen must follow for
// the rows to show the new entries.
void frmDialog::MultikopieListeAufbauen()
{
    std::vector<AktionsZeile> zeilen;
    std::vector<QString> typen;
    for (int r = 1; r <= Übersicht().Zeilen(); ++r) {
        zeilen.push_back(AktionsZeileAus(Übersicht().Zeile(r)));
        // Both vectors grow in step, so typen[i] belongs to zeilen[i]. The grid may have fewer
        // rows than the overview: with Rows() at 5 the last valid row is 4, and overview row 5
        // gets an empty type.
        typen.push_back(r < ui->grdNachrichten->Rows() ? ui->grdNachrichten->TextMatrix(r, 4) : QString());
    }
    m_aktionen->liste.Aufbauen(zeilen, typen);
    // The paging buttons depend on the new content, so they are set after Aufbauen.
    m_aktionen->cmdMultiKopieRückwärts->setVisible(m_aktionen->liste.Blättern());
    m_aktionen->cmdMultiKopieVorWärts->setVisible(m_aktionen->liste.Blättern());
}

void frmDialog::MultikopieZeilenAnzeigen()
{
    AktionenRahmen& a = *m_aktionen;
    const auto zeigen = [&a](size_t j, bool sichtbar) {
        for (QWidget* w : std::initializer_list<QWidget*> {a.chkMultikopie[j],
                 a.lblNameMultiKopie[j],
                 a.chkMultikopieStorno[j],
                 a.lblIKKKMultiKopie[j],
                 a.txtIKKKMultikopie[j],
                 a.txtlfndNummerMultikopie[j],
                 a.txtVKZMultikopie[j]})
            w->setVisible(sichtbar);
    };
    // From here to the end of the loop the row handlers find no entry and change nothing.
    bFormLoad = false;
    for (size_t j = 0; j < size_t(Multikopie::ZeilenJeSeite); ++j) {
        // Hiding and clearing come first, so rows past the last entry of a short page stay empty
        // and invisible.
        zeigen(j, false);
        a.chkMultikopieStorno[j]->setValue(0);
        a.chkMultikopie[j]->setValue(0);
        const MultikopieEintrag* e = a.liste.Eintrag(int(j));
        if (!e)
            continue;
        zeigen(j, true);
        // Each box shows its own entry's state, also after paging back and forth.
        a.chkMultikopie[j]->setValue(e->ausgewählt ? 1 : 0);
        // This must follow zeigen, which makes the whole row visible, including this box.
        a.chkMultikopieStorno[j]->setVisible(Multikopie::StornoMöglich(e->typ));
        a.chkMultikopieStorno[j]->setValue(e->rechnungsArt == QLatin1String("04") ? 1 : 0);
        a.lblNameMultiKopie[j]->setCaption(a.liste.InfoText(int(j)));
        a.txtlfndNummerMultikopie[j]->setText(e->laufendeNummer);
        a.txtVKZMultikopie[j]->setText(e->vkz);
        // Shortens only the display: with the handlers off, a longer value stays whole in the
        // entry until the box is edited.
        a.txtIKKKMultikopie[j]->setText(e->kassenIK.left(9));
    }
    bFormLoad = true;
}

// Copies the ticked entries of all pages, not just the visible one, with one call per entry
// because each carries its own changes. An empty list or a refused right ends it before anything
// is copied, and the frame stays open.
void frmDialog::cmdMultikopieKopieren_Click()
{
    const std::vector<MultikopieEintrag>& einträge = m_aktionen->liste.Einträge();
    if (einträge.empty())
        return;
    if (!nachrichtenRecht())
        return;
    bool kopiert = false;
    for (const MultikopieEintrag& e : einträge) {
        if (!e.ausgewählt)
            continue;
        // Keeps the part before the first "; ": "MEDR02-62; Antwort auf Antrag" gives "MEDR02-62".
        const QString variante = e.typ.section(QStringLiteral("; "), 0, 0);
        const Variant v = T::NachrichtenTypVarianteHolen(Variant(variante));
        // Two lookups in a row: element 2 of the type variant is the number of the template, and
        // element 1 of that template is the value Änderungen needs.
        const QString verfahren = ZeilenElement(T::GesetzesVorlageHolen(Variant(ZeilenElement(v, 2).toInt())), 1);
        N::NachrichtenKopieren(Variant(SafeArray::of({Variant::null(), Variant(e.nummer)})),
            Variant::missing(),
            QString(),
            Variant(mlVorsystem),
            QStringLiteral("C"),
            false,
            Multikopie::Änderungen(verfahren, e));
        kopiert = true;
    }
    // The frame closes even if no entry was ticked; the overview is refreshed once, after the
    // loop, and only if something was copied.
    m_aktionen->frmMultikopie->setVisible(false);
    if (kopiert)
        Übersicht().Aktualisieren();
}

} // namespace fallkh
