// SPDX-License-Identifier: GPL-3.0-or-later
// The segment tree, the previous systems and the list's services for the message dialogs.
#include "framework/dialog/listen.h"
#include "framework/dialog/struktur_tabellen.h"
#include "framework/message/zusatzinformationen.h"
#include "framework/messagelist/nachrichten_aktionen.h"
#include "framework/messagelist/nachrichten_liste.h"
#include "framework/messagelist/nachrichten_liste_p.h"
#include "framework/messagelist/nachrichten_partner.h"
#include "framework/messagelist/nachrichten_server_p.h"
#include "framework/messagelist/nachrichten_zellen.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/control_array.h"
#include "platform/ui/label.h"
#include "platform/ui/shape.h"
#include "platform/ui/tree_view.h"

namespace framework::messagelist::kalVORITesDialogNachrichten
{

using platform::automation::SafeArray;
using namespace framework::messagelist::intern;

void SegmentBaumLeeren(platform::ui::TreeView* baum)
{
    zustand().knotenZähler = zustand().segmentZähler = 0;
    if (!baum)
        return;
    baum->Clear();
    baum->setStyle(7);
    baum->setLineStyle(1);
}

void SegmentBaumFüllen(platform::ui::TreeView* baum, const Variant& segmente)
{
    SegmentBaumLeeren(baum);
    if (baum && segmente.isArray())
        SegmentKnotenEinfügen(baum, segmente);
}

void SegmentKnotenEinfügen(platform::ui::TreeView* baum, const Variant& segmente, const QString& eltern)
{
    if (!baum)
        return;
    Modulzustand& z = zustand();
    const Variant eltern_ = eltern.isEmpty() ? Variant::missing() : Variant(eltern);
    const int beziehung = eltern.isEmpty() ? platform::ui::TreeView::Last : platform::ui::TreeView::Child;
    for (qint32 i = 1; i <= obergrenze(segmente); ++i) {
        const Variant s = element(segmente, i);
        if (s.isEmpty() || !s.isArray())
            continue;
        ++z.knotenZähler;
        const qint32 nr = ++z.segmentZähler;
        if (ArrayLeer(s)) {
            const QString schlüssel = QStringLiteral("SG(") + QString::number(nr) + QLatin1Char(')');
            platform::ui::TreeNode knoten = baum->Add(
                eltern_, beziehung, schlüssel, QStringLiteral("SG (") + QString::number(nr) + QLatin1Char(')'));
            SegmentKnotenEinfügen(baum, s, schlüssel);
            knoten.setText(
                knoten.Text() + QStringLiteral(" [") + QString::number(knoten.Children()) + QLatin1Char(']'));
            continue;
        }
        const QString tag = text(element(s, 1));
        const QString schlüssel = tag + QLatin1Char('(') + QString::number(nr) + QLatin1Char(')');
        baum->Add(eltern_,
            beziehung,
            schlüssel,
            QStringLiteral("Seg ") + tag + QLatin1Char('(') + QString::number(nr) + QLatin1Char(')'));
        for (qint32 e = 2; e <= obergrenze(s); ++e) {
            const QString wert = text(element(s, e));
            if (wert.trimmed().isEmpty())
                continue;
            ++z.knotenZähler;
            baum->Add(Variant(schlüssel), platform::ui::TreeView::Child, tag + QString::number(z.knotenZähler), wert);
        }
    }
}

void SegmentKnotenHinzufügen(platform::ui::TreeView* baum, const Variant& zeilen)
{
    if (!baum)
        return;
    Modulzustand& z = zustand();
    for (qint32 i = 1; i <= obergrenze(zeilen); ++i) {
        const Variant zeile = element(zeilen, i);
        const QString kopf = text(element(zeile, 0));
        const QString schlüssel = kopf + QLatin1Char('(') + QString::number(++z.statistikZähler) + QLatin1Char(')');
        baum->Add(Variant::missing(), platform::ui::TreeView::Last, schlüssel, QLatin1Char(' ') + kopf);
        for (qint32 e = 1; e <= obergrenze(zeile); ++e) {
            const QString wert = text(element(zeile, e));
            if (!wert.trimmed().isEmpty())
                baum->Add(Variant(schlüssel),
                    platform::ui::TreeView::Child,
                    kopf + QString::number(++z.statistikLaufnummer),
                    wert);
        }
    }
    baum->update();
}

namespace
{

const QStringList& vorsystemFelder()
{
    static const QStringList felder {
        QStringLiteral("Nummer"), QStringLiteral("Beschreibung"), QStringLiteral("IsDefault")};
    return felder;
}

/// Every system of the list, and the default one even outside it, and the message's own.
QString vorsystemBedingung(qint32 vorsystem)
{
    return QStringLiteral("WHERE Nummer > 0 OR IsDefault")
        + (vorsystem < 0 ? QStringLiteral(" OR Nummer = ") + QString::number(vorsystem) : QString());
}

} // namespace

void VorsystemeVorabLesen(const platform::automation::ObjectRef& sitzung)
{
    recordSetVorabLesen(sitzung, QStringLiteral("Vorsystem"), vorsystemFelder(), vorsystemBedingung(0));
}

void VorsystemeLaden(platform::ui::Label* bezeichnung, qint32 vorsystem, QComboBox* combo)
{
    const platform::automation::ObjectRef o = objekt(QStringLiteral("Vorsystem"));
    // One read for the list and the label; the label names the message's system, or the first
    // default one.
    const Variant alle = recordSetLesen(o, vorsystemFelder(), vorsystemBedingung(vorsystem));
    QString text_;
    for (qint32 i = 1; i <= obergrenze(alle); ++i) {
        const Variant z = element(alle, i);
        const bool treffer = vorsystem == 0 ? zahl(element(z, 3)) != 0 : zahl(element(z, 1)) == vorsystem;
        if (treffer) {
            text_ = text(element(z, 2));
            break;
        }
    }
    if (!text_.isEmpty() && !nutzerKK())
        text_ = QStringLiteral("KIS : ") + text_;
    if (bezeichnung) {
        bezeichnung->setCaption(text_);
        bezeichnung->setVisible(!text_.isEmpty());
    }
    if (!combo)
        return;
    combo->clear();
    combo->addItem(QStringLiteral("<Default System>"), 0);
    for (qint32 i = 1; i <= obergrenze(alle); ++i) {
        const Variant z = element(alle, i);
        if (zahl(element(z, 1)) <= 0)
            continue;
        combo->addItem(
            QString::number(zahl(element(z, 1))) + QStringLiteral("; ") + text(element(z, 2)), zahl(element(z, 1)));
    }
    combo->setCurrentIndex(0);
    if (vorsystem > 0 && !combo->currentText().isEmpty())
        framework::dialog::kalVORITesDialog::ComboSchlüsselAuswählen(combo, QString::number(vorsystem));
}

void NachrichtenlisteAnmelden()
{
    framework::message::NachrichtenlistenDienste d;
    d.listeFüllen = [](platform::ui::Grid* grid, const Variant& nachrichten, bool gebunden) {
        ListenFüllung f;
        f.alleGebunden = gebunden;
        NachrichtenListeFüllen(grid, nachrichten, false, 0, f);
    };
    d.verarbeitungsAmpel = [](const Variant& dateien, int zeile) {
        QWidget* fenster = hauptfenster();
        auto licht = [&](int i) {
            return qobject_cast<platform::ui::Shape*>(platform::ui::findControl(
                fenster, platform::ui::arrayElementName(QStringLiteral("shpVerarbeitung"), i)));
        };
        VerarbeitungsAmpel(dateien, zeile, licht(0), licht(1), licht(2), licht(3));
    };
    d.segmentBaumFüllen = [](const Variant& segmente) {
        SegmentBaumFüllen(formElement<platform::ui::TreeView>(QStringLiteral("treSegmente")), segmente);
    };
    framework::message::NachrichtenlistenDiensteSetzen(std::move(d));
}

} // namespace framework::messagelist::kalVORITesDialogNachrichten

namespace
{

/// A program that links the message list gives the message dialogs its services from the start.
const bool dienstAngemeldet = (framework::messagelist::kalVORITesDialogNachrichten::NachrichtenlisteAnmelden(), true);

} // namespace
