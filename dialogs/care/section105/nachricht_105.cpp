// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/care/section105/nachricht_105.h"

#include "dialogs/shared/nachricht_dienste/nachricht_regeln.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/pruef_fehler.h"
#include "framework/message/steuerelement_verweis.h"
#include "framework/segments/segment_layout.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/control_array.h"
#include "platform/ui/grid.h"
#include "platform/ui/tab_control.h"
#include "platform/ui/text_box.h"

#include <QCoreApplication>

namespace section105
{

using platform::automation::SafeArray;
namespace D = framework::dialog::kalVORITesDialog;
namespace N = framework::message::KALVORITesDialogNachricht;
namespace K = framework::dialog::Knöpfe;

namespace
{
constexpr qint32 TypKrankenkasse = 128;
constexpr qint32 TypLeistungserbringer = 127;

QString wertText(const Variant& wert)
{
    if (wert.isEmpty() || wert.isNull() || wert.isArray())
        return {};
    return platform::automation::toText(wert).trimmed();
}

qint32 zahl(const Variant& wert)
{
    bool ok = false;
    const qint32 n = wertText(wert).toInt(&ok);
    return ok ? n : 0;
}
} // namespace

KALVORITesDialogNachricht105::KALVORITesDialogNachricht105()
    : StandardNachrichtenModul({QStringLiteral("Datei"),
        QStringLiteral("Datum"),
        QStringLiteral("Zeit"),
        QStringLiteral("Datei-Absender"),
        QStringLiteral("Datei-Nummer"),
        QStringLiteral("Nachricht-Gruppe-Nummer"),
        QStringLiteral("Nachricht"),
        QStringLiteral("DateiNr.")})
{ }

QString KALVORITesDialogNachricht105::NachrichtenTypSeite(const QString& kennung)
{
    return nachricht_dienste::AbrechnungsSeite(kennung, QStringLiteral("FEHL105"));
}

void KALVORITesDialogNachricht105::PrüfFehlerÜbernehmen(const Variant& fehlerListe)
{
    platform::ui::Grid* grid = m_eingabe.grid();
    if (!grid)
        return;
    FehlerGridInitialisieren(grid);
    nachricht_dienste::PrüfFehlerEintragen(grid, fehlerListe, [grid](int zeile, const Variant& fehler) {
        for (int spalte = 1; spalte <= 10 && spalte < grid->Cols(); ++spalte) {
            const QString text = framework::message::ElementText(fehler, spalte + 1);
            D::GridZelleSetzen(grid, spalte, zeile, spalte == 4 ? text.left(70) : text);
        }
    });
}

Variant KALVORITesDialogNachricht105::FehlerPositionKKLesen()
{
    return framework::message::FehlerpositionLeer();
}

QStringList KALVORITesDialogNachricht105::FehlerFeldNamen()
{
    return nachricht_dienste::ZwölfFehlerFelder();
}

void KALVORITesDialogNachricht105::FehlerEingabeLeeren()
{
    m_eingabe.leeren();
}

void KALVORITesDialogNachricht105::FehlerEingabeFreigeben()
{
    m_eingabe.schalten(true);
}

void KALVORITesDialogNachricht105::FehlerEingabeSperren()
{
    m_eingabe.schalten(false);
}

void KALVORITesDialogNachricht105::FehlerZeileBearbeiten()
{
    platform::ui::Grid* grid = m_eingabe.grid();
    if (!grid)
        return;
    int r = grid->SelStartRow();
    if (r <= 0)
        r = 1;
    if (r >= grid->Rows())
        return;
    FehlerZeileInBearbeitung = r;
    grid->setRow(r);
    m_eingabe.zeileInFelder(r);
    FehlerZeileInBearbeitung = r;
    if (auto* t = m_eingabe.feld(QStringLiteral("txtFehlertext")); t && t->isEnabled())
        t->setFocus();
}

void KALVORITesDialogNachricht105::FehlerZeileÜbernehmen()
{
    platform::ui::Grid* grid = m_eingabe.grid();
    if (!grid)
        return;
    QWidget* f = m_eingabe.form();
    auto* register_ = f
        ? qobject_cast<platform::ui::TabControl*>(platform::ui::findControl(f, QStringLiteral("sstBenutzer")))
        : nullptr;
    const int seite = register_ ? register_->Tab() : -1;
    const auto felder = m_eingabe.felder();
    int zeile = FehlerZeileInBearbeitung;
    if (zeile <= 0 || zeile >= grid->Rows()) {
        grid->setRows(grid->Rows() + 1);
        zeile = grid->Rows() - 1;
        D::GridZelleSetzen(grid, 0, zeile, QString::number(zeile));
    }
    for (int i = 0; i < felder.size() && i + 1 < grid->Cols(); ++i)
        D::GridZelleSetzen(grid, i + 1, zeile, felder[i] ? felder[i]->Text() : QString());
    // The empty row of the initial layout gives way to the first real row.
    if (grid->Rows() > 2 && grid->TextMatrix(1, 1).isEmpty() && zeile != 1)
        grid->RemoveItem(1);
    FehlerZeileInBearbeitung = 0;
    FehlerEingabeLeeren();
    QCoreApplication::processEvents();
    if (register_ && seite >= 0)
        register_->setTab(seite);
    if (auto* t = m_eingabe.feld(QStringLiteral("txtFehlertext")); t && t->isEnabled())
        t->setFocus();
}

void KALVORITesDialogNachricht105::FehlerZeileLöschen()
{
    platform::ui::Grid* grid = m_eingabe.grid();
    if (!grid || m_eingabe.änderungOffen())
        return;
    if (grid->Rows() <= 2) {
        FehlerGridInitialisieren(grid);
        return;
    }
    nachricht_dienste::FehlerZeileEntfernen(grid);
}

void KALVORITesDialogNachricht105::FehlerEingabeLeer()
{
    if (m_eingabe.alleLeer())
        FehlerZeileInBearbeitung = 0;
}

bool KALVORITesDialogNachricht105::LöschenErlaubt(const QString& status)
{
    return nachricht_dienste::LöschenErlaubt(status);
}

bool KALVORITesDialogNachricht105::IKPrüfen(const QString& titel)
{
    const QString kennung = N::Kopf.NachrichtenKennung;
    if (kennung == QLatin1String("FEHL") || kennung == QLatin1String("FEHL105"))
        return true;
    auto text = [this](const char* name) {
        auto* t = m_eingabe.feld(QString::fromUtf8(name));
        return t ? t->Text() : QString();
    };
    return nachricht_dienste::PflichtIKsGefüllt(text("txtLeistungserbringerIK"), text("txtKostenträgerIK"), titel);
}

qint32 KALVORITesDialogNachricht105::PartnerNummer(const QString& klasse, const QString& ik)
{
    // The IK goes into the condition as a text literal: a typed quote cannot change the query.
    return zahl(platform::automation::callMethod(D::ServerObjektErzeugen(klasse),
        QStringLiteral("FeldLesen"),
        {Variant(QStringLiteral("Nummer")), Variant(QStringLiteral("WHERE IK = ") + D::SQLText(ik))}));
}

void KALVORITesDialogNachricht105::BindungenAktualisieren()
{
    Variant& liste = N::Kopf.GebundenAn;
    if (liste.isNull() || liste.isEmpty() || !liste.isArray())
        liste = nachricht_dienste::LeereBindungsliste();
    const auto binden = [&liste, this](const char* box, const char* klasse, qint32 schlüssel) {
        auto* t = m_eingabe.feld(QString::fromUtf8(box));
        const QString ik = t ? t->Text() : QString();
        if (ik.isEmpty())
            return;
        const qint32 nummer = PartnerNummer(QString::fromUtf8(klasse), ik);
        if (nummer != 0)
            EintragSetzen(schlüssel, QString::number(nummer), liste);
        else
            EintragEntfernen(schlüssel, liste);
    };
    binden("txtKostenträgerIK", "Krankenkasse", TypKrankenkasse);
    binden("txtLeistungserbringerIK", "Leistungserbringer", TypLeistungserbringer);
}

void KALVORITesDialogNachricht105::EintragSetzen(qint32 schlüssel, const QString& text, Variant& liste)
{
    nachricht_dienste::BindungSetzen(schlüssel, text, liste);
}

void KALVORITesDialogNachricht105::EintragEntfernen(qint32 schlüssel, Variant& liste)
{
    nachricht_dienste::BindungEntfernen(schlüssel, liste);
}

QString KALVORITesDialogNachricht105::SummenStatusText(const QString& code)
{
    return nachricht_dienste::SummenStatusText(code);
}

bool KALVORITesDialogNachricht105::FehlerZeileGefüllt(const QStringList& zellen)
{
    // Only the decision whether a row is kept looks past the placeholders: the cells themselves
    // are stored as they stand, so an error at segment position 1 keeps its position.
    for (int i = 0; i < 5 && i < zellen.size(); ++i)
        if (!N::GridWertBereinigen(zellen[i]).isEmpty())
            return true;
    return false;
}

namespace
{
/// The grid columns of an error row in the order the builder "elnFHL" takes its twelve texts,
/// and the element each column is stored in.
constexpr int ElnFehlerSpalten = 12;
constexpr int ElnFehlerElement[ElnFehlerSpalten + 1] = {0, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 10};
} // namespace

void KALVORITesDialogNachricht105::ElnFehlerGridInitialisieren(platform::ui::Grid* grid)
{
    D::GridInitialisieren(grid,
        {QString(),
            QStringLiteral("Typ"),
            QStringLiteral("Pos."),
            QStringLiteral("Feld"),
            QStringLiteral("Text"),
            QStringLiteral("Code"),
            QStringLiteral("Datei"),
            QStringLiteral("Datum"),
            QStringLiteral("Zeit"),
            QStringLiteral("Datei-Absender"),
            QStringLiteral("Datei-Nummer"),
            QStringLiteral("Nachricht-Gruppe-Nummer"),
            QStringLiteral("Nachricht"),
            QStringLiteral("DateiNr.")},
        1);
}

void KALVORITesDialogNachricht105::ElnFehlerGridFüllen(platform::ui::Grid* grid, const Variant& fehler)
{
    ElnFehlerGridInitialisieren(grid);
    const qint32 anzahl = framework::message::PrüfFehlerAnzahl(fehler);
    if (anzahl == 0)
        return;
    grid->setRows(anzahl + 1);
    for (qint32 zeile = 1; zeile <= anzahl; ++zeile) {
        const Variant& segment = fehler.asArray().at(zeile);
        grid->setTextMatrix(zeile, 0, QString::number(zeile));
        // Each column from the element the builder stores it in (the grid once showed elements
        // 2 to 11 in columns 1 to 10 and moved elements 10 and 11 on every save).
        for (int spalte = 1; spalte <= ElnFehlerSpalten && spalte < grid->Cols(); ++spalte)
            grid->setTextMatrix(zeile, spalte, framework::message::ElementText(segment, ElnFehlerElement[spalte]));
    }
}

Variant KALVORITesDialogNachricht105::ElnFehlerListe(const platform::ui::Grid* grid)
{
    Variant liste(SafeArray::of({Variant::null()}));
    for (int zeile = 1; zeile < grid->Rows(); ++zeile) {
        QStringList texte;
        for (int spalte = 1; spalte <= ElnFehlerSpalten; ++spalte)
            texte << (spalte < grid->Cols() ? grid->TextMatrix(zeile, spalte) : QString());
        // The cells are kept as they stand: blanking "1" lost every error at segment position 1.
        if (FehlerZeileGefüllt(texte))
            liste.array().append(Variant(DBFunctions::SegmentBauen(QStringLiteral("elnFHL"), texte)));
    }
    return liste;
}

void KALVORITesDialogNachricht105::AnlegenAbweisen()
{
    framework::dialog::Meldung(QStringLiteral("Neue Nachrichten können nur über\r\n'Krankenhausgruppe für §105' oder "
                                              "'Leistungserbringer für §105'\r\nangelegt werden!"),
        K::Ausrufezeichen,
        QStringLiteral("Nachricht ändern"));
}

Variant KALVORITesDialogNachricht105::SteuerelementListe(int seite, const QList<QWidget*>& steuerelemente)
{
    std::vector<Variant> a {Variant(SafeArray::of({Variant::null(), Variant(seite)}))};
    for (QWidget* w : steuerelemente)
        a.emplace_back(w ? framework::message::Steuerelement(w) : Variant::missing());
    return Variant(SafeArray::of(std::move(a)));
}

Variant KALVORITesDialogNachricht105::Segment(
    const QString& schlüssel, const QString& tag, int letztes, const QList<std::pair<int, QString>>& werte)
{
    std::vector<Variant> elemente(static_cast<size_t>(std::max(letztes, 1) + 1), Variant(QString()));
    elemente[0] = Variant(schlüssel);
    elemente[1] = Variant(tag);
    for (const auto& [position, text] : werte)
        if (position >= 2 && position <= letztes)
            elemente[static_cast<size_t>(position)] = Variant(text);
    return Variant(SafeArray::of(std::move(elemente)));
}

bool KALVORITesDialogNachricht105::IstGruppe(const Variant& eintrag)
{
    if (!eintrag.isArray() || eintrag.asArray().size() == 0)
        return false;
    const Variant& erstes = eintrag.asArray().at(eintrag.asArray().lowerBound());
    return erstes.isNull() || erstes.isEmpty();
}

void KALVORITesDialogNachricht105::DokumentIDFüllen(const Variant& segment, const QList<platform::ui::TextBox*>& felder)
{
    for (int i = 0; i < felder.size(); ++i)
        if (felder[i])
            felder[i]->setText(framework::message::ElementText(segment, i + 2));
}

Variant KALVORITesDialogNachricht105::DokumentIDAuslesen(const QList<platform::ui::TextBox*>& felder)
{
    QStringList werte;
    for (platform::ui::TextBox* f : felder)
        werte << (f ? f->Text() : QString());
    return Variant(DBFunctions::SegmentBauen(QStringLiteral("elnDOK"), werte));
}

} // namespace section105
