// SPDX-License-Identifier: GPL-3.0-or-later
// Page 0, the details of one job: its service's program with date and version and the job's
// parameters, shown in a box over the grid after a right mouse press on a row.
#include "ui_frm_dialog.h"

#include "dialogs/administration/feldwert/feldwert.h"
#include "dialogs/administration/termine/frm_dialog_p.h"
#include "framework/base/debug.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/einstellungen.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/server_objekt.h"
#include "frm_dialog.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"
#include "workstation/core/satz_zeilen.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QMouseEvent>

namespace
{

// Answers a right press on the schedule grid with a text put together from the service list, the
// program file on disk and the job read from the server. The box txtExe appears with a waiting
// text first and gets its content when the job has been read. The same event filter class opens it
// from the grid and hides it again from the box, which also goes when it loses the focus. The
// service list is read once and kept in the form for later presses.
constexpr int TwipsProPixel = 15;

using feldwert::zeitText;

/// Hands the right mouse presses on a widget to a routine.
class RechteMaustaste final : public QObject
{
public:
    // The watched widget becomes the parent, so the filter is deleted with it and callers need not
    // keep the pointer.
    RechteMaustaste(QObject* ziel, std::function<void()> routine)
        : QObject(ziel)
        , m_routine(std::move(routine))
    {
        ziel->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        // The type is tested before the cast, which holds only for mouse events. Returning true
        // consumes the press, so the widget itself does not handle it.
        if (ereignis->type() == QEvent::MouseButtonPress
            && static_cast<QMouseEvent*>(ereignis)->button() == Qt::RightButton) {
            m_routine();
            return true;
        }
        return QObject::eventFilter(objekt, ereignis);
    }

private:
    std::function<void()> m_routine;
};

} // namespace

void frmDialog::verbindenAuftragsinfo()
{
    // A scroll area gets its mouse events through the viewport, so the filter sits there. As the
    // press is consumed, it does not move the current row: the details are those of the row chosen
    // before.
    new RechteMaustaste(ui->grdTerminplan->viewport(), [this] { AuftragsinfoZeigen(); });
    new RechteMaustaste(ui->txtExe, [this] { ui->txtExe->hide(); });
    // A press on an inner widget reaches that widget first, so each child needs a filter of its
    // own. Children created later are not covered.
    for (QWidget* innen : ui->txtExe->findChildren<QWidget*>())
        new RechteMaustaste(innen, [this] { ui->txtExe->hide(); });
    connect(ui->txtExe, &platform::ui::TextBox::LostFocus, this, [this] { ui->txtExe->hide(); });
    connect(ui->txtExe, &platform::ui::TextBox::DblClick, this, [this] {
        framework::base::kalVORITesDebug::WertAnzeigen(
            Variant(ui->txtExe->Text()), Variant(QStringLiteral("Auftrag Info")));
    });
}

void frmDialog::AuftragsinfoZeigen()
{
    platform::ui::Grid* grid = ui->grdTerminplan;
    // Row 0 holds the titles, so it and a missing selection are both turned away.
    if (grid->Row() < 1)
        return;
    const QString service = grid->TextMatrix(grid->Row(), 4);
    const QString nummer = grid->TextMatrix(grid->Row(), 1);
    QString text;
    try {
        if (!m_serviceProgrammeGelesen) {
            const auto zeilen = workstation::satzZeilen(
                platform::automation::callMethod(D::ServerObjektErzeugen(QStringLiteral("Service"), Variant(true)),
                    QStringLiteral("RecordSetLesen"),
                    {workstation::feldListe({"Kennung", "Programm"}), Variant(QStringLiteral("WHERE Nummer > 0"))}));
            for (const auto& z : zeilen)
                if (z.size() >= 2)
                    m_serviceProgramme.append({zeitText(z[0]), zeitText(z[1])});
            // Set only after the whole list was read: a failed read is tried again at the next
            // press, while an empty list is not.
            m_serviceProgrammeGelesen = true;
        }
        ui->txtExe->setText(QStringLiteral("Warten...\r\n"));
        for (const auto& [kennung, programm] : std::as_const(m_serviceProgramme))
            if (kennung == service) {
                // The date is that of the file beside this application. For a file that is not
                // there lastModified() is invalid and the date stays blank.
                const QFileInfo datei(QCoreApplication::applicationDirPath() + QLatin1Char('/') + programm);
                text = programm + QStringLiteral(" vom ")
                    + datei.lastModified().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")) + QStringLiteral("  Modul: ")
                    + zeitText(D::ModulDatumLesen(programm)) + QStringLiteral("   Version: ")
                    + zeitText(D::ModulVersionLesen(programm)) + QStringLiteral("\r\n\r\n");
                break;
            }
    } catch (const AutomationError& fehler) {
        // The header is a help only; the parameters follow without it.
        framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("Programmkopf lesen"));
    }
    // The box starts 360 / 15 = 24 pixels above the grid, but not above the form's edge, and is
    // 120 pixels high. This also undoes the larger height of an earlier job.
    ui->txtExe->setGeometry(grid->x(), qMax(0, grid->y() - 360 / TwipsProPixel), grid->width(), 1800 / TwipsProPixel);
    ui->txtExe->show();
    ui->txtExe->raise();
    text += QStringLiteral("Parameter\r\n=========\r\n");
    ui->txtExe->setText(text + QStringLiteral("Warten..."));
    Args lesen;
    // Ten positional arguments: the job number first, eight left out, and the parameters returned
    // by reference in the last.
    lesen.positional = std::vector<Variant>(10, Variant::missing());
    lesen.positional[0] = Variant(nummer.toInt());
    lesen.positional[9] = Variant();
    lesen.byRef = std::vector<bool>(10, false);
    lesen.byRef[9] = true;
    try {
        platform::automation::invoke(D::ServerObjektErzeugen(QStringLiteral("Auftrag")),
            QStringLiteral("AuftragLesen"),
            InvokeKind::Method,
            lesen);
    } catch (const AutomationError& fehler) {
        framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("Auftrag lesen"));
        ui->txtExe->setText(text + QStringLiteral("Kein Eintrag"));
        // Loading the schedule again removes the row if its job is gone by now.
        TerminplanAktualisieren();
        return;
    }
    const Variant& parameter = lesen.positional[9];
    int elemente = 0;
    if (parameter.isArray() && parameter.asArray().dimensions() == 1)
        for (qint32 i = qMax(1, parameter.asArray().lowerBound()); i <= parameter.asArray().upperBound(); ++i) {
            ++elemente;
            const Variant& element = parameter.asArray().at(i);
            // An element is a list of lines, or one line of its own.
            if (element.isArray() && element.asArray().dimensions() == 1) {
                for (qint32 z = qMax(1, element.asArray().lowerBound()); z <= element.asArray().upperBound(); ++z)
                    text += zeitText(element.asArray().at(z)) + QStringLiteral("\r\n");
            } else {
                text += zeitText(element) + QStringLiteral("\r\n");
            }
            text += QStringLiteral("\r\n");
        }
    // From six elements on the box grows to 4530 / 15 = 302 pixels.
    if (elemente >= 6)
        ui->txtExe->resize(ui->txtExe->width(), 4530 / TwipsProPixel);
    ui->txtExe->setText(text);
    // The box must own the focus before LostFocus can hide it.
    ui->txtExe->setFocus();
}
