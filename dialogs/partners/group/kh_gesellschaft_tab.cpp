// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/partners/group/kh_gesellschaft_tab.h"

#include "ui_frm_gruppe.h"

#include "dialogs/partners/common/partner_hauptform.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "platform/automation/object.h"

using platform::automation::ObjectRef;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;

namespace
{

const QString Keine = QStringLiteral("<keine Krankenhausgesellschaft>");

/// The grid's rows in their order with the slot of each (-1: no slot in the record).
struct Zeile
{
    const char* text;
    int slot;
};
constexpr Zeile Zeilen[] = {{"§301 Absatz 1 SGB V", 0},
    {"§302 SGB V", 2},
    {"Statistiken nach BPflV", 1},
    {"PKV nach §301 Absatz 1 SGB V", 3},
    {"§301 Absatz 4 SGB V", 4},
    {"§105 Absatz 2 SGB XI", 5},
    {"§300 SGB V", 6},
    {"§21 KHEntgG", 7},
    {"DALE-UV", -1},
    {"QS", -1},
    {"LDT", -1}};

} // namespace

KHGesellschaftTab::KHGesellschaftTab(Ui::frmGruppe* ui)
    : ui(ui)
{ }

void KHGesellschaftTab::DialogStarten()
{
    const ObjectRef o = D::ServerObjektErzeugen(QStringLiteral("KHGesellschaft"));
    platform::automation::callMethod(
        o, QStringLiteral("OpenRecordSet"), {Variant::missing(), Variant(QStringLiteral("IK")), Variant(true)});
    m_gesellschaften = partnerform::ListenZeilen(platform::automation::callMethod(o, QStringLiteral("Liste")));
    platform::automation::callMethod(o, QStringLiteral("CloseRecordSet"));
    ui->comKG->Clear();
    ui->comKG->AddItem(Keine);
    ui->comKG->setItemData(0, 0);
    for (const auto& [nummer, text] : m_gesellschaften) {
        ui->comKG->AddItem(text);
        ui->comKG->setItemData(ui->comKG->NewIndex(), nummer);
    }
    EintragLeeren();
    Schließen();
}

void KHGesellschaftTab::Füllen(const Nummern& nummern)
{
    m_slots = nummern;
    m_gefüllt = true;
    GridFüllen();
}

void KHGesellschaftTab::GridFüllen()
{
    platform::ui::Grid* g = ui->grdKG;
    g->setRows(int(std::size(Zeilen)) + 1);
    g->setCols(2);
    g->setFixedRows(1);
    g->setFixedCols(1);
    g->setTextMatrix(0, 0, QStringLiteral("Bereich"));
    g->setTextMatrix(0, 1, QStringLiteral("Krankenhausgesellschaft"));
    g->setColWidth(0, 4100);
    g->setColWidth(1, 7600);
    m_zeilen.clear();
    for (const Zeile& z : Zeilen) {
        m_zeilen.push_back(z.slot);
        g->setTextMatrix(int(m_zeilen.size()), 0, QString::fromUtf8(z.text));
        ZeileAnzeigen(int(m_zeilen.size()));
    }
    EintragLeeren();
}

void KHGesellschaftTab::ZeileAnzeigen(int zeile)
{
    const int slot = m_zeilen[size_t(zeile - 1)];
    QString text = Keine;
    if (slot >= 0)
        for (const auto& [nummer, eintrag] : m_gesellschaften)
            if (nummer == m_slots[size_t(slot)] && nummer != 0) {
                text = eintrag;
                break;
            }
    ui->grdKG->setTextMatrix(zeile, 1, text);
}

void KHGesellschaftTab::EintragLeeren()
{
    ui->txtKG->setText(QString());
    ui->comKG->setListIndex(ui->comKG->ListCount() > 0 ? 0 : -1);
    m_zeile = 0;
    ui->cmdKGÄndern->setEnabled(true);
    ui->cmdKGÜbernehmen->setEnabled(false);
    ui->comKG->setEnabled(false);
}

void KHGesellschaftTab::EintragBearbeiten()
{
    EintragLeeren();
    const int r = ui->grdKG->Row();
    if (!m_gefüllt || r < 1 || r > int(m_zeilen.size()) || m_zeilen[size_t(r - 1)] < 0)
        return;
    m_zeile = r;
    ui->txtKG->setText(ui->grdKG->TextMatrix(r, 0));
    const qint32 nummer = m_slots[size_t(m_zeilen[size_t(r - 1)])];
    for (int i = 1; i < ui->comKG->ListCount(); ++i)
        if (ui->comKG->ItemData(i) == nummer) {
            ui->comKG->setListIndex(i);
            break;
        }
    ui->comKG->setEnabled(V::Bearbeitungsmodus == V::Anlegen || V::Bearbeitungsmodus == V::Ändern);
    ui->cmdKGÄndern->setEnabled(true);
    ui->cmdKGÜbernehmen->setEnabled(true);
}

void KHGesellschaftTab::EintragÜbernehmen()
{
    if (!m_gefüllt || m_zeile < 1 || m_zeile > int(m_zeilen.size()))
        return;
    // In display mode the button discards: the stored number stays, known to the list or not.
    if (V::Bearbeitungsmodus == V::Anlegen || V::Bearbeitungsmodus == V::Ändern) {
        const int i = ui->comKG->ListIndex();
        m_slots[size_t(m_zeilen[size_t(m_zeile - 1)])] = i > 0 ? ui->comKG->ItemData(i) : 0;
        ZeileAnzeigen(m_zeile);
    }
    EintragLeeren();
}

void KHGesellschaftTab::Öffnen()
{
    ui->cmdKGÄndern->setCaption(QStringLiteral("&Ändern"));
    ui->cmdKGÜbernehmen->setCaption(QStringLiteral("&Übernehmen"));
    ui->comKG->setEnabled(m_zeile > 0);
}

void KHGesellschaftTab::Schließen()
{
    ui->cmdKGÄndern->setCaption(QStringLiteral("&Anzeigen"));
    ui->cmdKGÜbernehmen->setCaption(QStringLiteral("&Verwerfen"));
    EintragLeeren();
}
