// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/outpatient/ambulante_operation/frm_ebm2000.h"

#include "ui_frm_ebm2000.h"

#include "framework/base/global_objects.h"
#include "framework/base/schluessel.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/steuerelemente.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"

namespace ambo
{

namespace D = framework::dialog::kalVORITesDialog;

// Both buttons are wired with lambdas that drop the signal's arguments and call the public
// handlers. `setupUi` has to run first, since the connections use the controls it creates.
frmEBM2000::frmEBM2000(QWidget* parent)
    : platform::ui::Form(parent)
    , ui(std::make_unique<Ui::EBM2000>())
{
    ui->setupUi(this);
    setWindowFlag(Qt::Tool, true);
    connect(ui->cmbEBMSuchen, &platform::ui::CommandButton::Click, this, [this] { cmbEBMSuchen_Click(); });
    connect(ui->cmdBinLaden, &platform::ui::CommandButton::Click, this, [this] { cmdBinLaden_Click(); });
}

frmEBM2000::~frmEBM2000() = default;

// The flag is set after the first fill even if no entries came back. Later calls only show and
// raise the form, so the grid keeps its last content, for instance a single search hit.
void frmEBM2000::Anzeigen()
{
    if (!m_geladen) {
        KatalogAnzeigen(KatalogLaden());
        m_geladen = true;
    }
    show();
    raise();
}

QList<QStringList> frmEBM2000::KatalogLaden()
{
    if (!m_tabelle) {
        const auto objekt = framework::base::kalVoriTesGlobalObjects::GlobalesObjekt(
            framework::base::Schluessel::create(), QStringLiteral("EBM2000PLUS"));
        // The cast gives null when the cached object is of another type. `m_tabelle` then stays
        // empty, the result is an empty list, and the next call asks the cache again.
        m_tabelle = std::dynamic_pointer_cast<framework::base::Schluessel>(objekt);
        m_einträge.clear();
    }
    if (m_tabelle) {
        const platform::automation::Variant schlüssel = m_tabelle->AllKeys();
        if (schlüssel.isArray()) {
            const auto& liste = schlüssel.asArray();
            for (qint32 i = liste.lowerBound(); i <= liste.upperBound(); ++i) {
                const QString k = platform::automation::toText(liste.at(i));
                if (k.isEmpty())
                    continue;
                // Sorted by the key's text without regard to case.
                m_einträge.insert(k.toLower(),
                    {k, m_tabelle->Daten1(k), m_tabelle->Daten2(k), m_tabelle->Daten3(k), m_tabelle->Bezeichnung(k)});
            }
        }
    }
    // `QMap` hands out its values in ascending order of the lower-case keys, compared as text:
    // "100" comes before "99".
    return m_einträge.values();
}

void frmEBM2000::KatalogAnzeigen(const QList<QStringList>& einträge)
{
    platform::ui::Grid* g = ui->grdEBM;
    D::GridInitialisieren(g,
        {QString(),
            QStringLiteral("EBM-Ziffer"),
            QStringLiteral("Punktzahl"),
            QStringLiteral("Zusatz"),
            QStringLiteral("Festbetrag"),
            QStringLiteral("Bezeichnung")},
        1);
    const int breiten[] = {500, 800, 800, 600, 800, 30000};
    for (int c = 0; c < 6; ++c)
        g->setColWidth(c, breiten[c]);
    int n = 0;
    for (const QStringList& e : einträge) {
        ++n;
        // The first entry uses row 1, so the grid grows only from the second on: three entries add
        // two rows.
        if (n > 1)
            g->setRows(g->Rows() + 1);
        g->setTextMatrix(n, 0, QString::number(n));
        g->setTextMatrix(n, 1, e.value(0));
        g->setTextMatrix(n, 2, e.value(1));
        // Columns 3 and 4 swap the entry's order: Daten3 goes under "Zusatz", Daten2 under
        // "Festbetrag".
        g->setTextMatrix(n, 3, e.value(3));
        g->setTextMatrix(n, 4, e.value(2));
        g->setTextMatrix(n, 5, e.value(4));
    }
    g->setRow(1);
    g->setCol(0);
}

void frmEBM2000::cmbEBMSuchen_Click()
{
    const QString text = ui->txtEBMSuchen->Text();
    if (text.isEmpty())
        return;
    // The null test comes first, so a catalogue that could not be fetched gives the same message
    // as an unknown number.
    if (!m_tabelle || !m_tabelle->Exists(text)) {
        framework::dialog::Meldung(QStringLiteral("EBM-Ziffer nicht im Katalog vorhanden"));
        ui->txtEBMSuchen->setText(QString());
        return;
    }
    // The map is keyed in lower case, so the input is lowered too. The one-entry list replaces the
    // whole grid content.
    KatalogAnzeigen({m_einträge.value(text.toLower())});
}

void frmEBM2000::cmdBinLaden_Click()
{
    // Refills from the entries in memory, which undoes a search without reading the directory
    // again.
    KatalogAnzeigen(m_einträge.values());
}

} // namespace ambo
