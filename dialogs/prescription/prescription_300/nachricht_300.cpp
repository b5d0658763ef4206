// SPDX-License-Identifier: GPL-3.0-or-later
// The section-300 message module: error grid, side rule, pre-check errors.
#include "dialogs/prescription/prescription_300/nachricht_300.h"

#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/message/mainform/nachrichten_vorlage.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/grid.h"
#include "platform/ui/text_box.h"

namespace rezept300
{

namespace D = framework::dialog::kalVORITesDialog;
using platform::automation::SafeArray;

// Entry c belongs to grid column c + 1, since column 0 holds the row number.
const int KALVORITesDialogNachricht300::Spaltenbreiten[10] = {375, 350, 350, 5650, 550, 1800, 650, 450, 1350, 1350};

// One instance for the whole program, created on the first call.
KALVORITesDialogNachricht300& Modul300()
{
    static KALVORITesDialogNachricht300 modul;
    return modul;
}

QStringList KALVORITesDialogNachricht300::Spaltentitel()
{
    return framework::message::hauptform::NachrichtenVorlage::FehlerGridTitel();
}

// The boxes are looked up once, and only when the form is set; before that the list stays as it is
// and a later call tries again. Names the form does not have are left out, so an index in the list
// need not match the order of names. A QPointer turns null when its box is destroyed, so callers
// test each one.
const std::vector<QPointer<platform::ui::TextBox>>& KALVORITesDialogNachricht300::fehlerEingabe()
{
    if (!m_eingabeGesammelt && m_form) {
        m_eingabe.clear();
        for (const char* name : {"txtSegmentName",
                 "txtSegmentposition",
                 "txtFeldposition",
                 "txtFehlertext",
                 "txtFehlercode",
                 "txtDateiname",
                 "txtErstellungsdatum",
                 "txtErstellungsuhrzeit",
                 "txtNachrichtenReferenzNr",
                 "txtDateinr"})
            if (auto* t = m_form->findChild<platform::ui::TextBox*>(QString::fromUtf8(name)))
                m_eingabe.emplace_back(t);
        m_eingabeGesammelt = true;
    }
    return m_eingabe;
}

void KALVORITesDialogNachricht300::FehlerGridInitialisieren(platform::ui::Grid* grid)
{
    // The input boxes and the current error row are reset even when no grid is given.
    if (m_form) {
        for (const QPointer<platform::ui::TextBox>& t : fehlerEingabe())
            if (t)
                t->setText(QString());
        m_form->FehlerZeile = 0;
    }
    if (!grid)
        return;
    D::GridInitialisieren(grid, Spaltentitel(), 1);
    for (int c = 0; c < 10; ++c)
        grid->setColWidth(c + 1, Spaltenbreiten[c]);
}

// Only the first four characters of the identifier count, in any case. The first list yields KH
// for a KH user and KK for a KK user, the second the opposite: "ZAHL" gives "KK" for KH. FEPP is
// returned as itself, and a user area other than exactly KH or KK gives "".
QString KALVORITesDialogNachricht300::Seite(const QString& kennung, const QString& nutzerBereich)
{
    const QString art = kennung.left(4).toUpper();
    const bool kh = nutzerBereich == QLatin1String("KH");
    const bool kk = nutzerBereich == QLatin1String("KK");
    if (!kh && !kk)
        return {};
    static const QStringList eigene {QStringLiteral("AUFN"),
        QStringLiteral("VERL"),
        QStringLiteral("ENTL"),
        QStringLiteral("RECH"),
        QStringLiteral("MBEG"),
        QStringLiteral("ABRP"),
        QStringLiteral("RECP")};
    static const QStringList andere {QStringLiteral("KOUB"), QStringLiteral("ZAHL"), QStringLiteral("ANFM")};
    if (eigene.contains(art))
        return kh ? QStringLiteral("KH") : QStringLiteral("KK");
    if (andere.contains(art))
        return kh ? QStringLiteral("KK") : QStringLiteral("KH");
    if (art == QLatin1String("FEPP"))
        return art;
    return {};
}

QString KALVORITesDialogNachricht300::NachrichtenTypSeite(const QString& kennung)
{
    return Seite(kennung, D::KonfigWert(QStringLiteral("NutzerBereich")));
}

void KALVORITesDialogNachricht300::PrüfFehlerÜbernehmen(const Variant& fehlerListe)
{
    auto* grid = m_form ? m_form->findChild<platform::ui::Grid*>(QStringLiteral("grdFehler")) : nullptr;
    // Comes before the checks, so earlier errors disappear from the grid even when the new list is
    // no array.
    FehlerGridInitialisieren(grid);
    if (!grid || !fehlerListe.isArray())
        return;
    const SafeArray& liste = fehlerListe.asArray();
    int zeile = 0;
    // Element 0 is passed over as a placeholder.
    for (qint32 i = 1; i <= liste.upperBound(); ++i) {
        const Variant& f = liste.at(i);
        if (!f.isArray())
            continue;
        const SafeArray& e = f.asArray();
        // Only entries that are arrays are counted, so the numbering has no gaps. The first error
        // uses the data row present after initialising; each further one adds a row.
        if (++zeile > 1)
            grid->setRows(grid->Rows() + 1);
        grid->setTextMatrix(zeile, 0, QString::number(zeile));
        for (int c = 0; c < 5; ++c) {
            // Columns 1 to 5 take elements 2 to 6; an entry that ends earlier leaves its remaining
            // cells empty.
            const qint32 k = 2 + c;
            D::GridZelleSetzen(grid,
                c + 1,
                zeile,
                k >= e.lowerBound() && k <= e.upperBound() ? platform::automation::toText(e.at(k)) : QString());
        }
    }
}

Variant KALVORITesDialogNachricht300::FehlerPositionKKLesen()
{
    // An array with nothing but the placeholder, which a reader starting at element 1 sees as
    // having no entries.
    return Variant(SafeArray::of({Variant::null()}));
}

} // namespace rezept300
