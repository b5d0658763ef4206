// SPDX-License-Identifier: GPL-3.0-or-later
// The interface texts of a file's messages side by side: the external texts framed by the
// file's interchange header and trailer, the internal texts beside them.
#include "ui_frm_dialog.h"

#include "dialogs/overviews/files/frm_dialog.h"
#include "dialogs/overviews/files/frm_dialog_p.h"
#include "framework/dialog/beschaeftigt.h"
#include "framework/dialog/struktur_tabellen.h"
#include "platform/server/edifact/edifact.h"
#include "platform/ui/rich_text_box.h"

#include <tuple>

namespace dateien
{

namespace T = framework::dialog::DialogStrukturTabellen;
using platform::automation::callMethod;

QList<qint32> frmDialog::ÜbersichtsNummern() const
{
    QList<qint32> l;
    if (!m_nachrichtenZeilen.isArray())
        return l;
    const SafeArray& a = m_nachrichtenZeilen.asArray();
    for (qint32 i = std::max(1, a.lowerBound()); i <= a.upperBound(); ++i)
        l << zahlVon(element(a.at(i), 17));
    return l;
}

QList<std::pair<bool, QString>> frmDialog::SchnittstellenTexte(qint32 nachricht)
{
    QList<std::pair<bool, QString>> texte;
    const Variant einheiten = feldLesen(QStringLiteral("Nachricht"),
        QStringLiteral("VersandEinheiten"),
        QStringLiteral("WHERE Nummer = ") + QString::number(nachricht));
    if (!einheiten.isArray())
        return texte;
    const SafeArray& a = einheiten.asArray();
    for (qint32 i = std::max(1, a.lowerBound()); i <= a.upperBound(); ++i) {
        const Variant& e = a.at(i);
        // The unit names its dispatch-unit type by number; the type's name decides the side.
        const QString typ = text(element(T::VersandEinheitsTypHolen(element(e, 1)), 1)).left(7);
        const Variant zeilen = element(e, 7);
        if ((typ != QLatin1String("DateiKH") && typ != QLatin1String("DateiKK")) || !zeilen.isArray()
            || zeilen.asArray().upperBound() < 1)
            continue;
        QString t;
        for (qint32 z = 1; z <= zeilen.asArray().upperBound(); ++z)
            t += text(zeilen.asArray().at(z)) + CRLF;
        texte.append({typ == QLatin1String("DateiKK"), t});
    }
    return texte;
}

namespace
{

/// The segment of a header or trailer array: its data elements from element 3 on, written in
/// the file's own service characters (element 2) without the line end. Empty without elements.
QString hüllText(const QString& tag, const Variant& hülle)
{
    if (!hülle.isArray() || hülle.asArray().upperBound() <= 2)
        return {};
    // The segment is joined by the one writer with the file's own service characters and release
    // characters, not from a fixed separator pattern.
    const SafeArray& a = hülle.asArray();
    platform::server::edifact::Segment s {tag, {}};
    for (qint32 k = 3; k <= a.upperBound(); ++k)
        s.elemente << text(a.at(k));
    QString t;
    platform::server::edifact::schreiben(t, s, platform::server::edifact::Zeichen::ausUna(text(a.at(2))));
    t.chop(2);
    return t;
}

} // namespace

QString frmDialog::KopfText(const Variant& kopf)
{
    return hüllText(QStringLiteral("UNB"), kopf);
}

QString frmDialog::EndeText(const Variant& ende)
{
    return hüllText(QStringLiteral("UNZ"), ende);
}

void frmDialog::mnuSchnittstelle_Click()
{
    const QList<qint32> nummern = ÜbersichtsNummern();
    if (!m_nachrichtenGeladen || nummern.isEmpty())
        return;
    ui->frmNachrichtenTexte->setGeometry(0,
        24,
        ui->frmNachrichtenTexte->parentWidget()->width(),
        ui->frmNachrichtenTexte->parentWidget()->height() - 24);
    QStringList intern, extern_;
    Variant kopf, ende;
    if (bFormLoad) {
        D::BeschäftigtAnzeigen(true);
        if (!m_inhaus) {
            kopf = callMethod(tabellenObjekt(), QStringLiteral("DateiKopf"), {Variant(int(m_datei))});
            ende = callMethod(tabellenObjekt(), QStringLiteral("DateiEnde"), {Variant(int(m_datei))});
        }
        for (qsizetype k = 0; k < nummern.size(); ++k)
            for (const auto& [extern_seite, t] : SchnittstellenTexte(nummern[k])) {
                QStringList& liste = extern_seite ? extern_ : intern;
                liste << QStringLiteral("----- NachrichtNr:") + QString::number(k + 1) << t;
            }
        D::BeschäftigtAnzeigen(false);
    }
    if (intern.isEmpty() && extern_.isEmpty())
        return;
    QString links = KopfText(kopf);
    for (qsizetype i = 0; i < extern_.size(); ++i)
        links += extern_[i] + (i + 1 < extern_.size() ? CRLF : QString());
    links += EndeText(ende);
    QString rechts;
    for (const QString& t : intern)
        rechts += t + CRLF;
    TexteExtern()->setText(links);
    TexteIntern()->setText(rechts);
    ui->frmNachrichtenTexte->setVisible(true);
    ui->frmNachrichtenTexte->raise();
}

platform::ui::RichTextBox* frmDialog::TexteExtern()
{
    if (!m_texteExtern)
        schnittstellenTexteBauen();
    return m_texteExtern;
}

platform::ui::RichTextBox* frmDialog::TexteIntern()
{
    if (!m_texteIntern)
        schnittstellenTexteBauen();
    return m_texteIntern;
}

void frmDialog::schnittstellenTexteBauen()
{
    platform::ui::Frame* rahmen = ui->frmNachrichtenTexte;
    // The partner's side left, the in-house side right, after the frame's close button in the
    // tab order.
    QWidget* davor = ui->cmdSchnittstellenformateSchliessen;
    for (auto [box, name, links] : {std::tuple {&m_texteExtern, "txtDateiKommunikationsPartner", 8},
             std::tuple {&m_texteIntern, "txtDateiInhauspartner", 438}}) {
        if (!*box) {
            auto* neu = new platform::ui::RichTextBox(rahmen);
            neu->setObjectName(QString::fromLatin1(name));
            neu->setGeometry(links, 38, 424, 300);
            QWidget::setTabOrder(davor, neu);
            if (rahmen->isVisible())
                neu->show();
            *box = neu;
        }
        davor = *box;
    }
}

} // namespace dateien
