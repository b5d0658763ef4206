// SPDX-License-Identifier: GPL-3.0-or-later
// The maintenance comparison of the dispatch log: the messages of the two grid rows clicked
// last, field by field, in a text window.
#include "ui_frm_dialog.h"

#include "dialogs/overviews/dispatch_log/frm_dialog.h"
#include "dialogs/overviews/dispatch_log/frm_dialog_p.h"
#include "framework/message/nachrichten_abgleich.h"
#include "framework/message/nachrichten_editieren.h"
#include "platform/ui/aktion_verbinden.h"
#include "platform/ui/text_viewer.h"

#include <QAction>
#include <QMenu>

namespace versand
{

namespace A = framework::message::NachrichtenAbgleich;
using platform::automation::Args;
using platform::automation::InvokeKind;

void frmDialog::abgleichBauen()
{
    mnuAbgleichen = new QAction(QStringLiteral("Nachrichten abgleichen"), mnuWartung);
    mnuAbgleichen->setObjectName(QStringLiteral("mnuAbgleichen"));
    mnuWartung->insertAction(mnuWartung->actions().value(1), mnuAbgleichen);
    connect(mnuWartung, &QMenu::aboutToShow, this, [this] {
        mnuAbgleichen->setText(QStringLiteral("Nachrichten abgleichen Nr.") + QString::number(m_vorigeZeile)
            + QStringLiteral(" mit Nr.") + QString::number(m_aktuelleZeile));
    });
    platform::ui::AktionVerbinden(mnuAbgleichen, this, [this] { NachrichtenpaarAbgleichen(); });
    connect(ui->grdNachrichten, &platform::ui::Grid::Click, this, [this] {
        if (!mnuWartung->menuAction()->isVisible())
            return;
        m_vorigeZeile = m_aktuelleZeile;
        m_aktuelleZeile = ui->grdNachrichten->Row();
    });
}

QString frmDialog::NachrichtenpaarAbgleichen()
{
    platform::ui::Grid* g = ui->grdNachrichten;
    // The comparison is for the maintenance user only, whatever reaches it.
    const bool wartung
        = text(D::SitzungsEigenschaft(QStringLiteral("BenutzerKennung"))).toUpper() == QLatin1String("WARTUNG");
    if (!wartung || m_vorigeZeile == 0 || m_aktuelleZeile == 0 || m_vorigeZeile == m_aktuelleZeile
        || m_vorigeZeile >= g->Rows() || m_aktuelleZeile >= g->Rows() || g->Row() < m_aktuelleZeile) {
        Meldung(QStringLiteral("Unzulässig!"), Knöpfe::NurOK);
        return {};
    }
    const int spalte = ZeilenNummerSpalte();
    const qint32 nummer1 = g->TextMatrix(m_vorigeZeile, spalte).toInt();
    const qint32 nummer2 = g->TextMatrix(m_aktuelleZeile, spalte).toInt();
    if (nummer1 < 1 || nummer2 < 1)
        return {};
    try {
        const auto lesen = [this](qint32 nummer, Variant& typ) {
            Args a;
            a.name(QStringLiteral("Nummer"), Variant(nummer))
                .name(QStringLiteral("NachrichtenTypVariante"), Variant(), true)
                .name(QStringLiteral("Segmente"), Variant(), true);
            platform::automation::invoke(nachrichtObjekt(), QStringLiteral("NachrichtLesen"), InvokeKind::Method, a);
            typ = a.named[1].value;
            return a.named[2].value;
        };
        Variant typ1, typ2;
        const Variant segmente1 = lesen(nummer1, typ1);
        const Variant segmente2 = lesen(nummer2, typ2);
        const auto name = [](const Variant& typ) {
            const Variant z = T::NachrichtenTypVarianteHolen(typ);
            return z.isArray() ? text(element(z, 1)) : text(typ);
        };
        if (name(typ1) != name(typ2)
            && Meldung(QStringLiteral("Abweichender Nachrichtentyp!") + CRLF + CRLF + QStringLiteral("Nr:")
                       + QString::number(m_vorigeZeile) + QStringLiteral(" - ") + name(typ1) + CRLF
                       + QStringLiteral("Nr:") + QString::number(m_aktuelleZeile) + QStringLiteral(" - ") + name(typ2)
                       + CRLF + CRLF + QStringLiteral("Fortfahren?"),
                   Knöpfe::Frage | Knöpfe::JaNein)
                != Antwort::Ja)
            return {};
        const QString text1
            = framework::message::NachrichtenEditieren::NachrichtAlsText(segmente1, typ1, Variant(true));
        const QString text2
            = framework::message::NachrichtenEditieren::NachrichtAlsText(segmente2, typ2, Variant(true));
        const QString abweichung = A::NachrichtKlarText(A::NachrichtenAbgleichen(text1, text2, Variant(true)), typ2);
        const QString ganz = A::NachrichtKlarText(A::NachrichtenAbgleichen(text1, text2), typ2);
        const QString inhalt = QStringLiteral("======  Abweichung  ======") + CRLF + CRLF + abweichung + CRLF + CRLF
            + QStringLiteral("======  Nachricht  ======") + CRLF + CRLF + ganz;
        platform::ui::showText(QStringLiteral("Abgleich Nr.") + QString::number(m_vorigeZeile)
                + QStringLiteral(" mit Nr.") + QString::number(m_aktuelleZeile),
            inhalt);
        return inhalt;
    } catch (const platform::automation::AutomationError& e) {
        Meldung(QStringLiteral("Fehler: ") + e.description(), Knöpfe::NurOK);
        return {};
    }
}

} // namespace versand
