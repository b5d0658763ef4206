// SPDX-License-Identifier: GPL-3.0-or-later
// The main-form members the rehabilitation XML dialogs share, with the per-dialog date boxes,
// date carry-overs and rich-text mirrors as data.
#include "dialogs/rehabilitation/rehab_xml/rehax_formular_mitglieder.h"

#include "dialogs/rehabilitation/rehab_xml/rehax_intern.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/datum_lesen.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/frm_datei_suchen.h"
#include "framework/dialog/nachricht_status.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sitzungs_werte.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/werte.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/messagelist/nachrichten_aktionen.h"
#include "framework/messagelist/nachrichten_partner.h"
#include "framework/messagelist/nachrichten_zellen.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/ui/command_button.h"
#include "platform/ui/control_array.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/grid.h"
#include "platform/ui/msg_box.h"
#include "platform/ui/option_button.h"
#include "platform/ui/rich_text_box.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/tab_control.h"
#include "platform/ui/text_box.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>
#include <QWidget>

#include <optional>

namespace rehax
{

using namespace intern;
namespace D = framework::dialog::kalVORITesDialog;
namespace K = framework::base::kalVORITesKonvertierung;

namespace
{

// One dialog's row of the table below: `daten` leads from the index of a date display box
// (txtAnzeigeDatum) to the name and index of the hidden box that stores the date, `spiegel` from
// the index of a rich-text box (rtbText) to the text box that holds its copy.
struct Zeile
{
    std::map<int, std::pair<QString, int>> daten;
    std::map<int, std::pair<QString, int>> spiegel;
};

std::pair<QString, int> feld(const char* name, int index)
{
    return {QString::fromUtf8(name), index};
}

/// Display boxes 1 … and rich-text boxes 1 … of the dialogs of the requests, answers,
/// invoices and payments with their hidden boxes.
const std::map<QString, Zeile>& dialogDaten()
{
    const auto vrs = feld("txtVRS", 2);
    const auto lbs = feld("txtLBS", 2);
    // The table is built on the first call and shared afterwards. RehaFormDatenVon takes `find`
    // and `end` from two separate calls, which is valid only because both return the same map.
    // Reading example: in ABE_KV1 display box 2 stores into txtABS(0) and rich-text box 1 is
    // mirrored into txtABS(3).
    static const std::map<QString, Zeile> tabelle {
        {QStringLiteral("AAB_KV1"), {{{1, feld("txtAAB", 1)}}, {{1, feld("txtAAB", 2)}}}},
        {QStringLiteral("AAK_RV1"), {{{1, vrs}, {2, feld("txtVER", 3)}}, {{1, feld("txtVER", 1)}}}},
        {QStringLiteral("AAP_KV1"),
            {{{1, vrs}, {2, lbs}, {3, feld("txtVER", 0)}, {4, feld("txtVER", 2)}}, {{1, feld("txtVER", 3)}}}},
        {QStringLiteral("AAV_KV1"),
            {{{1, vrs},
                 {2, feld("txtVER", 5)},
                 {3, feld("txtVER", 2)},
                 {4, feld("txtBPS", 5)},
                 {5, lbs},
                 {6, feld("txtVER", 9)},
                 {7, feld("txtKND", 5)},
                 {8, feld("txtVER", 10)},
                 {9, feld("txtVER", 13)},
                 {10, feld("txtVER", 16)}},
                {{1, feld("txtVER", 1)}}}},
        {QStringLiteral("ABE_KV1"), {{{1, vrs}, {2, feld("txtABS", 0)}, {3, lbs}}, {{1, feld("txtABS", 3)}}}},
        {QStringLiteral("ABK_RV1"), {{{1, vrs}, {2, feld("txtABS", 0)}, {3, lbs}}, {}}},
        {QStringLiteral("AMV_MV1"), {{{1, vrs}}, {}}},
        {QStringLiteral("ANB_KV1"), {{{1, feld("txtANB", 3)}, {2, feld("txtANB", 4)}}, {}}},
        {QStringLiteral("ANV_RV1"), {{{1, vrs}, {2, feld("txtVER", 1)}}, {}}},
        {QStringLiteral("APW_KV1"), {{{1, vrs}, {2, lbs}, {3, feld("txtVER", 0)}}, {}}},
        {QStringLiteral("ATV_KV1"),
            {{{1, vrs},
                 {2, feld("txtVER", 1)},
                 {3, feld("txtBPS", 5)},
                 {4, lbs},
                 {5, feld("txtKND", 5)},
                 {6, feld("txtVER", 5)},
                 {7, feld("txtVER", 7)},
                 {8, feld("txtVER", 9)},
                 {9, feld("txtVER", 12)}},
                {}}},
        {QStringLiteral("AVK_RV1"), {{{1, vrs}, {2, feld("txtVER", 1)}}, {}}},
        {QStringLiteral("AZB_KV1"), {}},
        {QStringLiteral("CSW_RV1"),
            {{{1, vrs}, {2, feld("txtCSW", 0)}},
                {{1, feld("txtCSW", 3)}, {2, feld("txtCSW", 4)}, {3, feld("txtCSW", 5)}, {4, feld("txtCSW", 11)}}}},
        {QStringLiteral("ERG_RV1"),
            {{{1, vrs}, {2, feld("txtBPS", 5)}, {3, feld("txtERG", 1)}}, {{1, feld("txtERG", 2)}}}},
        {QStringLiteral("FEH_KV1"), {{}, {{1, feld("txtFHL", 1)}, {2, feld("txtFHL", 2)}, {3, feld("txtFHL", 3)}}}},
        {QStringLiteral("MWE_RV1"), {{{1, vrs}, {2, feld("txtMWE", 4)}}, {}}},
        {QStringLiteral("NRA_KV1"), {{{1, vrs}, {2, feld("txtNRA", 1)}}, {}}},
        {QStringLiteral("REC_KV1"),
            {{{1, vrs}, {2, feld("txtREC", 2)}, {3, feld("txtENT", 2)}, {4, feld("txtENT", 3)}, {5, lbs}}, {}}},
        {QStringLiteral("UNT_KV1"), {{{1, vrs}, {2, lbs}, {3, feld("txtUBR", 2)}, {4, feld("txtUBR", 3)}}, {}}},
        {QStringLiteral("ZGR_KV1"), {{{1, vrs}, {2, feld("txtREC", 2)}, {3, lbs}}, {}}},
        {QStringLiteral("ZSZ_KV1"),
            {{{1, vrs},
                 {2, feld("txtREC", 2)},
                 {3, feld("txtENT", 2)},
                 {4, feld("txtENT", 3)},
                 {5, lbs},
                 {6, feld("txtZPRENT", 2)},
                 {7, feld("txtZPRENT", 3)}},
                {}}}};
    return tabelle;
}

} // namespace

// Starts with entries common to the dialogs, then adds those of the named dialog. A name that
// matches no branch still gets a usable result: date box 1 on txtVRS(2), mirror 0 on txtKOP(12),
// and no date carry-overs.
RehaFormDaten RehaFormDatenVon(const QString& dialog)
{
    using P = std::pair<QString, int>;
    const auto t = [](const char* n, int i) { return P {QString::fromUtf8(n), i}; };
    RehaFormDaten d;
    d.dialog = dialog;
    // The title is looked up by the first three letters, so "ABE_KV1" searches for "ABE"; without
    // an entry the title keeps its default.
    if (const RehaDialog* r = RehaDialogVon(dialog.left(3)))
        d.titel = r->titel;
    // Default for display box 1. The BEW, ENT, EBE and AUF branches number their own boxes from 2
    // and so keep it; the table branch removes it first.
    d.daten[1] = t("txtVRS", 2);
    // No branch has an entry for index 0, so rich-text box 0 is mirrored into txtKOP(12) in every
    // dialog.
    d.spiegel[0] = t("txtKOP", 12);
    if (dialog == QLatin1String("BEW_KV1")) {
        const std::pair<int, P> z[] {{2, t("txtKND", 5)},
            {3, t("txtIAU", 6)},
            {4, t("txtIAU", 7)},
            {5, t("txtIAU", 8)},
            {6, t("txtIAU", 10)},
            {7, t("txtIAU", 12)},
            {8, t("txtIAU", 4)},
            {9, t("txtBPS", 5)},
            {10, t("txtLBS", 6)},
            {11, t("txtLZE", 0)},
            {12, t("txtLZE", 1)},
            {13, t("txtIAU", 19)},
            {14, t("txtIAU", 24)},
            {15, t("txtIAU", 25)}};
        // `insert` leaves a key that already exists untouched. A box 1 added to this list would
        // therefore lose against the default above without any message; replacing it needs an
        // assignment.
        d.daten.insert(std::begin(z), std::end(z));
        d.spiegel[1] = t("txtKOS", 7);
    } else if (dialog == QLatin1String("ENT_KV1")) {
        const std::pair<int, P> z[] {{2, t("txtKND", 5)},
            {3, t("txtANW", 0)},
            {4, t("txtANW", 1)},
            {5, t("txtETL", 4)},
            {6, t("txtETL", 6)},
            {7, t("txtLBS", 2)},
            {8, t("txtBPS", 5)},
            {9, t("txtETL", 10)},
            {10, t("txtBPS", 7)},
            {11, t("txtBPS", 8)},
            {12, t("txtKND", 7)},
            {13, t("txtKND", 8)}};
        d.daten.insert(std::begin(z), std::end(z));
        // Carry-over from one picker to others: a date chosen in picker 5 also goes to pickers 6
        // and 9. Targets are not sources themselves, so a carry-over ends after one step in
        // dtpDatumsBox_Change.
        d.datumÜbertrag = {{3, {4}}, {5, {6, 9}}, {10, {11}}, {12, {13}}};
    } else if (dialog == QLatin1String("EBE_RV1")) {
        d.daten[2] = t("txtBZE", 0);
        d.daten[3] = t("txtBZE", 1);
        d.daten[4] = t("txtUNS", 0);
        d.datumÜbertrag = {{2, {3, 4}}};
        d.spiegel[1] = t("txtEBE", 0);
        d.spiegel[2] = t("txtEBE", 6);
        d.spiegel[3] = t("txtSML", 14);
        d.spiegel[4] = t("txtLEI", 1);
    } else if (const auto z = dialogDaten().find(dialog); z != dialogDaten().end()) {
        // The dialogs of the requests, answers, invoices and payments.
        d.daten.erase(1);
        // The default box 1 had to go first because AZB_KV1 and FEH_KV1 have no date box 1; with
        // it left in, their dates would still point to txtVRS(2). The rows that do have a box 1
        // set it again here, ANB_KV1 to txtANB(3).
        for (const auto& [index, feld] : z->second.daten)
            d.daten[index] = feld;
        for (const auto& [index, feld] : z->second.spiegel)
            d.spiegel[index] = feld;
        // Picker 3 hands its date to picker 4. dtpDatumsBox_Change treats this dialog separately
        // and does not overwrite an end date that is already entered.
        if (dialog == QLatin1String("REC_KV1"))
            d.datumÜbertrag = {{3, {4}}};
    } else if (dialog == QLatin1String("AUF_KV1")) {
        const std::pair<int, P> z[] {
            {2, t("txtLBS", 2)}, {3, t("txtAUF", 2)}, {4, t("txtAUF", 4)}, {5, t("txtKND", 5)}, {6, t("txtBPS", 5)}};
        d.daten.insert(std::begin(z), std::end(z));
    }
    return d;
}

// The form widget becomes the QObject parent, so this object is deleted together with it. The main
// form and the module are held as references and must outlive this object.
RehaFormularMitglieder::RehaFormularMitglieder(
    RehaHauptForm& hauptform, kalVORITesDialogNachrichtRehaX& modul, RehaFormDaten daten)
    : QObject(hauptform.rehaFormular())
    , m_hauptform(hauptform)
    , m_form(hauptform.rehaFormular())
    , m_modul(modul)
    , m_daten(std::move(daten))
{ }

// Connects the controls to their handlers. It needs the finished form, since controls are looked
// up by name and index and one that is not found is skipped silently. Call it once per object: Qt
// adds a further connection on each call, and every handler would then run twice per event.
void RehaFormularMitglieder::verbinden()
{
    // The three buttons share one handler that gets no index, so NachrichtArtWechseln has to find
    // out the selected kind by itself.
    for (int i = 0; i < 3; ++i)
        if (auto* o
            = qobject_cast<platform::ui::OptionButton*>(steuerelement(m_form, QStringLiteral("optNachrichtArt"), i)))
            connect(o, &platform::ui::OptionButton::Click, this, [this] { m_modul.NachrichtArtWechseln(); });
    // The index is captured by value, so each of the boxes 0 to 21 reports its own number to the
    // main form.
    for (int i = 0; i <= 21; ++i)
        if (auto* t = qobject_cast<platform::ui::TextBox*>(steuerelement(m_form, QStringLiteral("txtKOP"), i)))
            connect(t, &platform::ui::TextBox::Change, this, [this, i] { m_hauptform.txtKOP_Change(i); });
    if (auto* scr = qobject_cast<platform::ui::ScrollBar*>(steuerelement(m_form, QStringLiteral("scrVersion"))))
        connect(scr, &platform::ui::ScrollBar::Change, this, [this] { m_hauptform.scrVersion_Change(); });
    // The array elements the form has, each found in one walk: probing 32 indexes searched for
    // every absent one.
    for (const auto& [i, t] :
        platform::ui::ControlArray<platform::ui::TextBox>(m_form, QStringLiteral("txtAnzeigeDatum"))) {
        // Indexes outside 0 to 31 stay unconnected, here as well as for the pickers and rich-text
        // boxes below. A dialog with a box 32 would need the limit raised in all three loops.
        if (i < 0 || i >= 32)
            continue;
        connect(
            t, &platform::ui::TextBox::KeyPress, this, [this, i](int& taste) { txtAnzeigeDatum_KeyPress(i, taste); });
        connect(t, &platform::ui::TextBox::Change, this, [this, i] { txtAnzeigeDatum_Change(i); });
    }
    for (const auto& [i, p] :
        platform::ui::ControlArray<platform::ui::DatePicker>(m_form, QStringLiteral("dtpDatumsBox")))
        if (i >= 0 && i < 32)
            connect(p, &platform::ui::DatePicker::Change, this, [this, i] { dtpDatumsBox_Change(i); });
    for (const auto& [i, r] :
        platform::ui::ControlArray<platform::ui::RichTextBox>(m_form, QStringLiteral("rtbText"))) {
        if (i < 0 || i >= 32)
            continue;
        connect(r, &platform::ui::RichTextBox::KeyDown, this, [this, i](int& taste, int) {
            m_modul.RichTextLängeAnpassen(i, taste);
        });
        // The mirror follows every change of the text, typed or pasted, not only a mouse-up.
        connect(r, &platform::ui::RichTextBox::Change, this, [this, i] {
            // A rich-text box without an entry in `spiegel` has no copy to keep and is passed
            // over. RichTexteSpiegeln does the same copying for all entries at once.
            if (const auto s = m_daten.spiegel.find(i); s != m_daten.spiegel.end())
                textSetzen(steuerelement(m_form, s->second.first, s->second.second), m_modul.RichTextLesen(i));
        });
    }
    if (auto* k = qobject_cast<platform::ui::CommandButton*>(steuerelement(m_form, QStringLiteral("cmdDateiSuchen"))))
        connect(k, &platform::ui::CommandButton::Click, this, [this] { cmdDateiSuchen_Click(); });
    if (auto* g = qobject_cast<platform::ui::Grid*>(steuerelement(m_form, QStringLiteral("grdFehler"))))
        connect(g, &platform::ui::Grid::DblClick, this, [this] { grdFehler_DblClick(); });
    if (auto* t = qobject_cast<platform::ui::TextBox*>(steuerelement(m_form, QStringLiteral("txtAbsenderIK"))))
        connect(t, &platform::ui::TextBox::Change, this, [this] { txtAbsenderIK_Change(); });
    if (auto* t = qobject_cast<platform::ui::TextBox*>(steuerelement(m_form, QStringLiteral("txtEmpfängerIK"))))
        connect(t, &platform::ui::TextBox::Change, this, [this] { txtEmpfängerIK_Change(); });
    // Each button opens the partner whose number stands in a text box. The box is read at the
    // click, not while connecting, so a number changed later is used. Sender and recipient go
    // through PartnerGruppeAnzeigen, the four others through PartnerAnzeigen with txtKOP 1, 2, 3
    // and 21.
    const std::pair<const char*, std::function<void()>> knöpfe[] {
        {"cmdAbsenderAnzeigen",
            [this] { m_modul.PartnerGruppeAnzeigen(textVon(steuerelement(m_form, QStringLiteral("txtAbsenderIK")))); }},
        {"cmdEmpfängerAnzeigen",
            [this] {
                m_modul.PartnerGruppeAnzeigen(textVon(steuerelement(m_form, QStringLiteral("txtEmpfängerIK"))));
            }},
        {"cmdKostenträgerAnzeigen",
            [this] { m_modul.PartnerAnzeigen(textVon(steuerelement(m_form, QStringLiteral("txtKOP"), 1))); }},
        {"cmdBeauftragteStelleAnzeigen",
            [this] { m_modul.PartnerAnzeigen(textVon(steuerelement(m_form, QStringLiteral("txtKOP"), 2))); }},
        {"cmdKlinikAnzeigen",
            [this] { m_modul.PartnerAnzeigen(textVon(steuerelement(m_form, QStringLiteral("txtKOP"), 3))); }},
        {"cmdKrankenkasseAnzeigen",
            [this] { m_modul.PartnerAnzeigen(textVon(steuerelement(m_form, QStringLiteral("txtKOP"), 21))); }}};
    // `connect` stores a copy of the handler, which is why the local array may end with this
    // function.
    for (const auto& [name, handler] : knöpfe)
        if (auto* k = qobject_cast<platform::ui::CommandButton*>(steuerelement(m_form, QString::fromUtf8(name))))
            connect(k, &platform::ui::CommandButton::Click, this, handler);
}

// Put together anew on each call, so it follows a change of ArtRV: with the prefix "ABE_KV" it
// gives "ABE_RV" while ArtRV is set and "ABE_KV" otherwise.
QString RehaFormularMitglieder::msObjekt() const
{
    return m_modul.TypPräfix.left(3) + (m_modul.ArtRV ? QStringLiteral("_RV") : QStringLiteral("_KV"));
}

// The version is stored in the module before the display is refreshed and versionNeu is emitted,
// so that receivers of the signal already find the new value. Without a scroll bar the version
// stays as it is, but display and signal still follow.
void RehaFormularMitglieder::scrVersion_Change()
{
    if (auto* scr = qobject_cast<platform::ui::ScrollBar*>(steuerelement(m_form, QStringLiteral("scrVersion"))))
        m_modul.Version = qint16(scr->Value());
    m_modul.VersionAnzeigen(m_daten.titel);
    Q_EMIT versionNeu();
}

void RehaFormularMitglieder::txtAnzeigeDatum_KeyPress(int index, int& taste)
{
    // 13 is the Enter key; every other key passes through unchanged. A short entry is thus
    // expanded when the user finishes it and not while typing.
    if (taste != 13)
        return;
    // The format is in the notation of DatumKurzeingabe, where "nn" stands for minutes, unlike the
    // Qt formats elsewhere in these methods. Box 0 holds the creation date and is the one box
    // shown with a time.
    QWidget* box = steuerelement(m_form, QStringLiteral("txtAnzeigeDatum"), index);
    textSetzen(box,
        D::DatumKurzeingabe(
            index == 0 ? QStringLiteral("dd. mmmm yyyy hh:nn:ss") : QStringLiteral("dd. mmmm yyyy"), textVon(box)));
}

namespace
{

/// A display text of the date boxes ("05. März 2025", with or without the time, in the
/// installation's locale or in German), else any date the framework reads.
/// A date typed with dots is a date only once its year has two or four digits: "29.12.202" on
/// the way to "29.12.2026" is no date of the year 202.
std::optional<QDateTime> anzeigeDatumLesen(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    // Matches day, month and the digits of the year, followed by a blank or the end. "29.12." has
    // 0 year digits and "29.12.202" has 3, so both count as no date yet; "29.12.26" and
    // "29.12.2026 10:00" go on to the reading below. "05. März 2025" does not match and is not
    // restricted here.
    static const QRegularExpression punktDatum(QStringLiteral(R"(^\d{1,2}\.\d{1,2}\.(\d*)(?:\s|$))"));
    if (const QRegularExpressionMatch m = punktDatum.match(t); m.hasMatch()) {
        const qsizetype stellen = m.capturedLength(1);
        if (stellen != 2 && stellen != 4)
            return std::nullopt;
    }
    // The default locale comes first, then German, so a German month name is also read on an
    // installation with another language.
    for (const QLocale& l : {QLocale(), QLocale(QLocale::German, QLocale::Germany)})
        for (const char* format : {"dd. MMMM yyyy HH:mm:ss", "dd. MMMM yyyy"}) {
            const QDateTime d = l.toDateTime(t, QString::fromLatin1(format));
            if (d.isValid())
                return d;
        }
    // Reached by entries without a written month such as "5.3.2025"; an empty result from here
    // tells the caller that the text is no date.
    return framework::dialog::DatumLesen(Variant(t));
}

} // namespace

// Finds entries that txtAnzeigeDatum_Change took over although they were no dates. It examines the
// hidden boxes, whose content goes into the message, and returns the faulty texts in the order of
// the box indexes; an empty list means that all filled dates can be read.
QStringList RehaFormularMitglieder::UngültigeDatumsfelder() const
{
    // Works on a copy so that the creation date, which is not part of `daten`, can be added as
    // index 0 without changing the dialog's own data.
    std::map<int, std::pair<QString, int>> ziele = m_daten.daten;
    ziele[0] = {QStringLiteral("txtKOP"), 0};
    QStringList l;
    for (const auto& [index, ziel] : ziele) {
        const QString text = textVon(steuerelement(m_form, ziel.first, ziel.second));
        // An empty date is not an error here; whether it may be empty is not decided in this
        // method. A hidden box whose display box does not exist on the form is not reported
        // either.
        if (text.isEmpty() || !steuerelement(m_form, QStringLiteral("txtAnzeigeDatum"), index))
            continue;
        const QString format = index == 0 ? QStringLiteral("yyyyMMddHHmmss") : QStringLiteral("yyyyMMdd");
        // Length and calendar must both fit. "20250305" passes for box 2, "20250230" has eight
        // characters but names no existing day and is listed. For box 0 fourteen characters are
        // required, so a bare "20250305" is listed there.
        const bool datum = text.size() == format.size() && QDateTime::fromString(text, format).isValid();
        if (!datum)
            l << text;
    }
    return l;
}

// Carries a display text on in two directions: to the picker beside it and to the hidden box that
// stores the date. The picker is updated even while the form is being filled, the hidden box only
// once mbInitialisiert is set.
void RehaFormularMitglieder::txtAnzeigeDatum_Change(int index)
{
    QWidget* box = steuerelement(m_form, QStringLiteral("txtAnzeigeDatum"), index);
    const QString text = textVon(box);
    const std::optional<QDateTime> datum = anzeigeDatumLesen(text);
    // The picker follows a date it can show (from 1753 on); typing never raises from here.
    if (datum && datum->date() >= QDate(1753, 1, 1))
        if (auto* p
            = qobject_cast<platform::ui::DatePicker*>(steuerelement(m_form, QStringLiteral("dtpDatumsBox"), index))) {
            // Without the blocker the picker's Change would run dtpDatumsBox_Change, which writes
            // the display box again and would replace the text under the user's hands.
            const QSignalBlocker sperre(p);
            // The picker gets the day alone, as a whole OLE date number: 5 March 2025 at 14:30
            // becomes 45721 without the fraction for the time.
            p->setValue(Variant::date(platform::automation::toOADate(QDateTime(datum->date(), QTime(0, 0)))));
        }
    // ObjektLesen clears this flag while it fills the form, so display texts set during loading do
    // not write back over the stored values.
    if (!mbInitialisiert)
        return;
    QWidget* ziel = nullptr;
    QString format = QStringLiteral("yyyyMMdd");
    if (index == 0) {
        ziel = steuerelement(m_form, QStringLiteral("txtKOP"), 0);
        // The creation date is always stored with its time, also when it was typed without one.
        format = QStringLiteral("yyyyMMddHHmmss");
    } else if (const auto z = m_daten.daten.find(index); z != m_daten.daten.end()) {
        ziel = steuerelement(m_form, z->second.first, z->second.second);
    }
    // A display box without an entry in `daten` has nowhere to store its date; it is neither
    // written nor marked.
    if (!ziel)
        return;
    if (datum) {
        // In ABE_KV1 "05. März 2025" in box 2 puts "20250305" into txtABS(0). The same text in box
        // 0 puts "20250305000000" into txtKOP(0), midnight standing in for the time that was not
        // typed.
        textSetzen(ziel, datum->toString(format));
        D::FeldKorrektMarkieren(box);
    } else {
        // Not a date: kept as typed and marked, never dropped.
        D::DatumEingabeÜbernehmen(
            ziel, box, index == 0 ? QStringLiteral("yyyymmddhhnnss") : QStringLiteral("yyyymmdd"));
    }
    // In AUF_KV1 the year of date 3 is also a field of its own. It is derived here only from a
    // readable date and only after the form is filled, so loading a message leaves the stored year
    // alone.
    if (m_daten.dialog == QLatin1String("AUF_KV1") && index == 3 && datum)
        textSetzen(steuerelement(m_form, QStringLiteral("txtADM"), 2), QString::number(datum->date().year()));
}

// Writes the chosen day into the display box and passes it on to dependent pickers. The hidden box
// is not touched here: storing the date is left to txtAnzeigeDatum_Change, so typed and picked
// dates take the same path.
void RehaFormularMitglieder::dtpDatumsBox_Change(int index)
{
    if (!mbInitialisiert)
        return;
    auto* p = qobject_cast<platform::ui::DatePicker*>(steuerelement(m_form, QStringLiteral("dtpDatumsBox"), index));
    if (!p)
        return;
    const Variant wert = p->Value();
    // A picker without a date changes nothing; the text in the display box stays.
    if (wert.isNull() || wert.isEmpty())
        return;
    const QDate datum = platform::automation::fromOADate(platform::automation::toDouble(wert)).date();
    // The day goes through DatumKurzeingabe with the same format as an entry completed with Enter,
    // which keeps both kinds of entry in a form that anzeigeDatumLesen can read.
    QString text = D::DatumKurzeingabe(QStringLiteral("dd. mmmm yyyy"), datum.toString(QStringLiteral("dd.MM.yyyy")));
    // The picker knows only the day, so the creation date takes the current time of day, in
    // 24-hour form such as " 14:05:09".
    if (index == 0)
        text += QTime::currentTime().toString(QStringLiteral(" hh:mm:ss"));
    textSetzen(steuerelement(m_form, QStringLiteral("txtAnzeigeDatum"), index), text);
    const auto weiter = m_daten.datumÜbertrag.find(index);
    if (weiter == m_daten.datumÜbertrag.end())
        return;
    if (m_daten.dialog == QLatin1String("REC_KV1")) {
        // The invoice's "bis" picker takes the "von" date; its display box only while it is
        // empty, so that an end already entered stays.
        for (int ziel : weiter->second) {
            if (auto* q = qobject_cast<platform::ui::DatePicker*>(
                    steuerelement(m_form, QStringLiteral("dtpDatumsBox"), ziel))) {
                // The blocked signal keeps this handler from running for the second picker, which
                // would write its display box without looking whether it is filled.
                const QSignalBlocker sperre(q);
                q->setValue(wert);
            }
            QWidget* anzeige = steuerelement(m_form, QStringLiteral("txtAnzeigeDatum"), ziel);
            if (textVon(anzeige).isEmpty())
                textSetzen(anzeige, text);
        }
        return;
    }
    // A picker that takes the date shows it in its display box too (also an empty "bis" box).
    for (int ziel : weiter->second) {
        // The signal is deliberately not blocked here: the target's Change runs this handler again
        // with its own index, and that run fills the target's display box.
        if (auto* q
            = qobject_cast<platform::ui::DatePicker*>(steuerelement(m_form, QStringLiteral("dtpDatumsBox"), ziel)))
            q->setValue(wert);
    }
}

// Copies every mirrored rich text into its text box in one go, for texts that are to be current
// regardless of earlier Change signals. An empty rich text empties its copy as well.
void RehaFormularMitglieder::RichTexteSpiegeln()
{
    for (const auto& [index, ziel] : m_daten.spiegel) {
        const QString text = m_modul.RichTextLesen(index);
        textSetzen(steuerelement(m_form, ziel.first, ziel.second), text);
        // The label appears from 1051 characters on; exactly 1050 still hides it. The Change
        // handler set up in verbinden copies the text but does not switch the label.
        if (m_daten.dialog == QLatin1String("EBE_RV1") && index == 3)
            sichtbarSetzen(steuerelement(m_form, QStringLiteral("lblSML"), 20), text.size() > 1050);
    }
}

// Reads a message into the shared N::Kopf and shows it. The order matters: the header supplies the
// case numbers, these are needed for the choice of the variant, and the fields can be filled only
// after that. On false the header is already replaced, but the form fields have not been filled.
bool RehaFormularMitglieder::ObjektLesen(qint32 nummer, const std::function<void()>& initialisieren)
{
    namespace N = framework::message::KALVORITesDialogNachricht;
    // Runs before anything is read, so the preparation cannot wipe data of the message that is
    // about to be shown. An empty function is allowed.
    if (initialisieren)
        initialisieren();
    N::KopfLesen(D::ServerObjektErzeugen(QStringLiteral("Nachricht")), nummer);
    textSetzen(steuerelement(m_form, QStringLiteral("txtNameBenutzer")),
        N::Kopf.Benutzer.isEmpty() ? QStringLiteral("<kein Benutzer ermittelbar>") : N::Kopf.Benutzer);
    // The case references follow the message read, also in a dialog started for a case: the
    // family check and the case data then look at the case of the message shown, not at another.
    m_modul.FallNrKH = N::Kopf.FallNr;
    m_modul.FallNrKK = N::Kopf.FallNrKK;
    if (!m_modul.NachrichtenVarianteAnwenden())
        return false;
    // The earlier state is kept and put back instead of setting true, so a form that was not ready
    // before does not become ready through the loading.
    const bool bereit = mbInitialisiert;
    mbInitialisiert = false;
    m_hauptform.FormfelderFüllen(N::Kopf.Segmente);
    mbInitialisiert = bereit;
    m_modul.ServerFehlerReferenzLeeren();
    m_modul.FallNrKKAnzeigen();
    m_modul.RoutingAnzeigen();
    // The bound messages are kept for the later calls of ZusatzinformationenLaden, when a page is
    // clicked or after saving.
    N::GebundeneNachrichten = N::Kopf.Bindungen;
    m_modul.FehlerRahmenBeschriften();
    N::VersandEinheitenKopie = N::Kopf.VersandEinheiten;
    return true;
}

// Completes the shared N::Kopf with segments, user and time of change, then writes it. `anlegen`
// marks a new message, whose number must first be fetched from the dialog's record.
void RehaFormularMitglieder::ObjektSchreiben(const Variant& segmente, bool anlegen)
{
    namespace N = framework::message::KALVORITesDialogNachricht;
    N::Kopf.Segmente = segmente;
    // The name shown in the form is the fallback; a user known to the session replaces it below. A
    // message loaded from somebody else is therefore saved under the user who is working now.
    N::Kopf.Benutzer = textVon(steuerelement(m_form, QStringLiteral("txtNameBenutzer")));
    if (const QString benutzer = intern::alsText(D::SitzungsEigenschaft(QStringLiteral("BenutzerKennung")));
        !benutzer.isEmpty())
        N::Kopf.Benutzer = benutzer;
    N::Kopf.Manipuliert = Variant::date(platform::automation::toOADate(QDateTime::currentDateTime()));
    // The message goes through the dialog's record in Edit with the stamp the user loaded, so that
    // a message another user saved meanwhile is not overwritten unseen. A new message takes the
    // number its record got.
    if (!D::DialogObjekt) {
        // Without a record of the dialog the header is written through a newly created server
        // object, and the number in N::Kopf is used as it stands.
        N::KopfSchreiben(D::ServerObjektErzeugen(QStringLiteral("Nachricht")));
        return;
    }
    // Has to happen before KopfSchreiben, since the header would otherwise be written with the
    // number left from before.
    if (anlegen)
        N::Kopf.Nummer = platform::automation::toLong(
            platform::automation::getProperty(D::DialogObjekt, QStringLiteral("Nummer")));
    N::KopfSchreiben(D::DialogObjekt);
}

// Turns a list of attachments into DOK segments, one for each entry that is an array; other
// entries are skipped. An argument that is no array gives an empty list.
QList<Variant> RehaFormularMitglieder::AnhangSegmente(const Variant& anhänge)
{
    QList<Variant> liste;
    if (!anhänge.isArray())
        return liste;
    const platform::automation::SafeArray& a = anhänge.asArray();
    // Entries count from 1, so index 0 is not read and an array with upper bound 0 gives no
    // segment.
    for (qint32 i = 1; i <= a.upperBound(); ++i) {
        const Variant& e = a.at(i);
        if (!e.isArray())
            continue;
        SegmentForm dok(QStringLiteral("DOK"), QStringLiteral("rxDOK"), 6);
        // The values 1 to 5 of an entry move up by one place to the positions 2 to 6 of the
        // segment; position 1 is not set here.
        for (int p = 1; p <= 5; ++p)
            dok.setze(p + 1, element(e, p));
        liste << dok.segment();
    }
    return liste;
}

// --- Shared handlers ----------------------------------------------------------------------

namespace
{

// Returns null on a form without this tab control; callers then remember page -1, which
// seiteWiederherstellen ignores.
platform::ui::TabControl* reiter(QWidget* form)
{
    return qobject_cast<platform::ui::TabControl*>(steuerelement(form, QStringLiteral("sstBenutzer")));
}

/// Lets pending window messages run, selects the page again and repaints the form.
void seiteWiederherstellen(QWidget* form, int seite)
{
    // Comes before the page is selected because handlers that are still waiting may switch the
    // page themselves; in the reverse order their choice would win.
    QCoreApplication::processEvents();
    if (platform::ui::TabControl* r = reiter(form); r && seite >= 0)
        r->setTab(seite);
    form->update();
}

} // namespace

// Central entry for the toolbar keys. After the status test exactly one branch of the long chain
// runs, then the steps for a new message and the return to the earlier page. The two case keys are
// handled in advance and can additionally count as an action.
void RehaFormularMitglieder::ToolObjekt_ButtonClick(const QString& schlüssel)
{
    namespace N = framework::message::KALVORITesDialogNachricht;
    namespace V = framework::dialog::kalVORITesVorgabe;
    namespace L = framework::messagelist::kalVORITesDialogNachrichten;
    // Remembered before anything runs, because the actions below may leave the form on another
    // page.
    const int seite = reiter(m_form) ? reiter(m_form)->Tab() : -1;
    N::FehlerMarkierungAufheben(MarkierteFelder);
    // Changing and both kinds of checking end here when the status of the message no longer
    // permits changes; the remaining keys work in any status.
    if ((schlüssel == QStringLiteral("Ändern") || schlüssel == QStringLiteral("Prüfen")
            || schlüssel == QStringLiteral("FachPrüfen"))
        && !N::NachrichtÄnderbar(N::Kopf.NachrichtStatus))
        return;
    if (schlüssel == QLatin1String("FallKHAnzeigen")) {
        // A case number of 0 or below means that no hospital case is assigned, and the user gets a
        // message instead of an empty case dialog.
        if (N::Kopf.FallNr <= 0)
            platform::ui::MsgBox(QStringLiteral("Kein Fall Krankenhaus ermittelbar!"));
        else
            L::ReferenzDialogÖffnen(
                QStringLiteral("fallkh"), L::FallIK(N::Kopf.FallNr, QStringLiteral("KH")), Variant(N::Kopf.FallNr));
    } else if (schlüssel == QLatin1String("FallKKAnzeigen")) {
        m_modul.FallKKÖffnen();
    }
    // With FallTastenAlsAktion set, a case key opens the case dialog and then also reaches
    // AktionNachSchlüssel in the last branch; otherwise the empty branch stops it.
    const bool fallTaste = schlüssel == QLatin1String("FallKHAnzeigen") || schlüssel == QLatin1String("FallKKAnzeigen");
    if (fallTaste && !FallTastenAlsAktion) {
        // The case dialog is open; no further action for the key.
    } else if (schlüssel == QLatin1String("NachrichtKopie")) {
        // The message number stands in second place behind an empty element, so the list of one
        // message has its entry at index 1.
        L::NachrichtenKopieren(Variant(platform::automation::SafeArray::of({Variant(), Variant(N::Kopf.Nummer)})));
    } else if (schlüssel == QLatin1String("Drucken")) {
        N::NachrichtenformulareDrucken();
        // Printing leaves at once: neither the data of a new message nor the selected page are
        // touched.
        return;
    } else if (schlüssel == QLatin1String("aktualisieren")) {
        L::NachrichtKopfAnzeigen();
        // The status is taken over from the display box after NachrichtKopfAnzeigen has run.
        // N::Kopf has to carry it too, since the test at the top of this method decides by that
        // value on the next key.
        N::Kopf.NachrichtStatus = textVon(steuerelement(m_form, QStringLiteral("txtStatusAnzeige"), 5));
        textSetzen(steuerelement(m_form, QStringLiteral("txtStatus")), D::NachrichtStatusText(N::Kopf.NachrichtStatus));
    } else if (schlüssel == QLatin1String("BearbeitungsStatus")) {
        L::BearbeitungsStatusAnzeigen(steuerelement(m_form, QStringLiteral("imgNotizVorhanden")),
            steuerelement(m_form, QStringLiteral("imgKeineNotiz")));
        sichtbarSetzen(steuerelement(m_form, QStringLiteral("frmBearbeitungsStatus")), true);
    } else {
        V::AktionNachSchlüssel(schlüssel);
    }
    // Tested after the action, so the mode counts as the action left it. In Anlegen mode this
    // follows each key that did not return earlier, not just the one that starts a new message.
    if (V::Bearbeitungsmodus == V::Anlegen)
        N::DatenNeueNachricht();
    // Comes after DatenNeueNachricht so that the case data is entered into a form whose general
    // data is already in place.
    if (schlüssel == QLatin1String("Radieren"))
        m_modul.FalldatenEinfügen();
    seiteWiederherstellen(m_form, seite);
}

// The check starts only when PflichtfelderPrüfen succeeds; `false` means that the check is not
// skipped. cmdNeu_Click uses this method for the answer Yes.
void RehaFormularMitglieder::mnuPrüfen_Click()
{
    if (PflichtfelderPrüfen())
        ObjektPrüfenExtern(false);
}

void RehaFormularMitglieder::ObjektPrüfenExtern(bool bPrüfungÜbergehen, bool bFachverfahren)
{
    namespace N = framework::message::KALVORITesDialogNachricht;
    // Marks of an earlier check are removed first, otherwise fields corrected since then would
    // still look faulty beside the new result.
    N::FehlerMarkierungAufheben(MarkierteFelder);
    // The rehabilitation dialogs have no insurer error grid of their own.
    N::PrüfenUndSpeichern(bPrüfungÜbergehen, nullptr, bFachverfahren);
}

void RehaFormularMitglieder::sstBenutzer_Click()
{
    framework::message::KALVORITesDialogNachricht::ZusatzinformationenLaden(
        framework::message::KALVORITesDialogNachricht::GebundeneNachrichten);
}

void RehaFormularMitglieder::cmdDateiSuchen_Click()
{
    platform::ui::formInstance<framework::dialog::frmDateiSuchen>()->show();
}

void RehaFormularMitglieder::grdFehler_DblClick()
{
    namespace N = framework::message::KALVORITesDialogNachricht;
    // Old marks go first, then the module handles the selected row, and only then are fields
    // marked, so the marks belong to the row just clicked. A grid without an entry leaves the form
    // unmarked.
    N::FehlerMarkierungAufheben(MarkierteFelder);
    m_modul.FehlerZeileGewählt();
    if (N::GridHatEintrag(qobject_cast<platform::ui::Grid*>(steuerelement(m_form, QStringLiteral("grdFehler")))))
        N::FehlerMarkieren(MarkierteFelder, reiter(m_form));
}

// Saves or deletes, depending on the mode. Deleting runs directly; otherwise the mandatory fields
// must be filled, a new message passes through the application procedure, and the user chooses
// between checking, saving directly and cancelling.
void RehaFormularMitglieder::cmdNeu_Click()
{
    namespace N = framework::message::KALVORITesDialogNachricht;
    namespace V = framework::dialog::kalVORITesVorgabe;
    const int seite = reiter(m_form) ? reiter(m_form)->Tab() : -1;
    N::FehlerMarkierungAufheben(MarkierteFelder);
    // Deleting is exempt, so an incomplete message can still be removed.
    if (V::Bearbeitungsmodus != V::Löschen && !PflichtfelderPrüfen())
        return;
    if (V::Bearbeitungsmodus == V::Löschen) {
        V::AktionAusführen();
    } else {
        if (V::Bearbeitungsmodus == V::Anlegen) {
            // The application procedure works on the form as it stands, not on the segments of
            // the last reading.
            if (FormfelderAuslesen)
                N::Kopf.Segmente = FormfelderAuslesen();
            bool still = true;
            N::FachverfahrenAusführen(N::Kopf.Segmente, still);
        }
        // Yes goes through mnuPrüfen_Click, which tests the mandatory fields once more and then
        // checks and saves; No runs the action without a check.
        const int antwort
            = platform::ui::MsgBox(QStringLiteral("Möchten Sie die Nachricht vor dem Speichern prüfen lassen?"),
                platform::ui::MsgBoxStyle::YesNoCancel + platform::ui::MsgBoxStyle::Question);
        // Cancel saves nothing; the last page still shows the data of the form as it stands.
        if (antwort == platform::ui::MsgBoxResult::Yes)
            mnuPrüfen_Click();
        else if (antwort != platform::ui::MsgBoxResult::Cancel)
            V::AktionAusführen();
        // Cleared before the call so that information loaded earlier does not count as current.
        // This also happens after Cancel, but not after deleting.
        N::ZusatzinformationenGeladen = false;
        N::ZusatzinformationenLaden(N::GebundeneNachrichten);
    }
    seiteWiederherstellen(m_form, seite);
}

// Shows the name belonging to the sender's number. It runs at every change of the box, so IKName
// also receives incomplete numbers and an empty text while the user is typing.
void RehaFormularMitglieder::txtAbsenderIK_Change()
{
    textSetzen(steuerelement(m_form, QStringLiteral("lblAbsenderIK"), 1),
        framework::messagelist::kalVORITesDialogNachrichten::IKName(
            textVon(steuerelement(m_form, QStringLiteral("txtAbsenderIK")))));
}

void RehaFormularMitglieder::txtEmpfängerIK_Change()
{
    textSetzen(steuerelement(m_form, QStringLiteral("lblEmpfängerIK"), 1),
        framework::messagelist::kalVORITesDialogNachrichten::IKName(
            textVon(steuerelement(m_form, QStringLiteral("txtEmpfängerIK")))));
}

} // namespace rehax
