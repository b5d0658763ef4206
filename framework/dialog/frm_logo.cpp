// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/dialog/frm_logo.h"

#include "ui_frm_logo.h"

#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/logo_dateien_p.h"
#include "platform/automation/automation_error.h"
#include "platform/os/shell_folders.h"
#include "platform/ui/control_array.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/frame.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rich_text_box.h"
#include "platform/ui/shape.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

namespace framework::dialog
{

namespace logo
{

// Puts an installation's own logo picture and contact lines on a form and builds the splash window
// that shows them. The loader reads both files from one folder and works on any form with a
// `Label2` control array, with its size limits passed in by the caller. The splash form stores the
// folder in `m_ordner` before its parameterless `Form_Load` runs, because that method reads the
// folder from there. The log panel is built apart from this, on first request, and kept in
// `m_logfile`.
void dateienLaden(QWidget* form,
    platform::ui::Image* Picture3,
    platform::ui::Label* Label3,
    const QString& ordner,
    const Regeln& regeln)
{
    const QDir dir(ordner.isEmpty() ? platform::os::programFolder() : ordner);
    const QFileInfo gif(dir.filePath(QStringLiteral("logo.gif")));
    // Without logo.gif, logo.txt is not looked at either, so the built-in picture and lines stay
    // together.
    if (!gif.exists())
        return;
    const bool bild = gif.size() > regeln.bildMindestLänge;
    if (bild) {
        try {
            Picture3->setPicture(platform::ui::Image::LoadPicture(gif.filePath()));
            // The control takes the picture's size first because the centring uses the new width:
            // a picture 300 wide in a parent 400 wide gets x = 50.
            Picture3->resize(Picture3->Picture().size());
            Picture3->move((Picture3->parentWidget()->width() - Picture3->width()) / 2, Picture3->y());
        } catch (const platform::automation::AutomationError& fehler) {
            framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("Logo laden"));
            // A picture the platform cannot read leaves the built-in block; the lines still apply.
        }
    } else if (regeln.textNurMitBild) {
        // Under this rule a gif too small to count as a picture also keeps the built-in lines.
        return;
    }
    QFile txt(dir.filePath(QStringLiteral("logo.txt")));
    if (!txt.exists())
        return;
    // Stays empty when the file is too short or cannot be opened. The labels are then blanked,
    // whereas a missing file leaves them alone.
    QStringList zeilen;
    if (txt.size() > regeln.textMindestLänge && txt.open(QIODevice::ReadOnly)) {
        QString inhalt = QString::fromLocal8Bit(txt.readAll());
        inhalt.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        if (inhalt.endsWith(QLatin1Char('\n')))
            inhalt.chop(1);
        if (!inhalt.isEmpty())
            zeilen = inhalt.split(QLatin1Char('\n'));
    }
    const platform::ui::ControlArray<platform::ui::Label> Label2(form, QStringLiteral("Label2"));
    // `value` gives an empty string past the end of the list, so a file of three lines fills
    // `Label2(1)` to `Label2(3)` and clears the others.
    for (int i = 1; i <= 5; ++i)
        Label2(i)->setCaption(zeilen.value(i - 1));
    Label3->setCaption(zeilen.value(5));
}

void fensterZentrieren(QWidget* fenster)
{
    if (QScreen* bildschirm = QGuiApplication::primaryScreen()) {
        const QRect r = bildschirm->availableGeometry();
        // The available area need not start at 0, so its origin is added. In an area of 1920 x
        // 1040 at (0, 0) a window of 420 x 300 goes to (750, 370).
        fenster->move(r.x() + (r.width() - fenster->width()) / 2, r.y() + (r.height() - fenster->height()) / 2);
    }
}

} // namespace logo

frmLogo::frmLogo(QWidget* parent)
    : Form(parent)
    , ui(std::make_unique<Ui::frmLogo>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::SplashScreen);
    lblDialogName = ui->lblDialogName;
    lblAktivität = ui->lblAktivität;
}

frmLogo::~frmLogo() = default;

platform::ui::Frame* frmLogo::frmLogfile()
{
    // The panel is built once; `centralwidget` owns it, so callers must not delete it.
    if (m_logfile)
        return m_logfile;
    // The panel's place, controls and texts as the form's layout would give them, added after
    // the window's other controls as the last of them.
    m_logfile = new platform::ui::Frame(ui->centralwidget);
    m_logfile->setObjectName(QStringLiteral("frmLogfile"));
    m_logfile->setGeometry(QRect(16, 290, 388, 200));
    // Without this, a panel built before the window is shown would appear together with it.
    m_logfile->setVisible(false);
    auto* rtfLogfile = new platform::ui::RichTextBox(m_logfile);
    rtfLogfile->setObjectName(QStringLiteral("rtfLogfile"));
    rtfLogfile->setGeometry(QRect(8, 20, 372, 120));
    rtfLogfile->setLocked(true);
    auto* lblFehler = new platform::ui::Label(m_logfile);
    lblFehler->setObjectName(QStringLiteral("lblFehler"));
    lblFehler->setGeometry(QRect(8, 146, 250, 18));
    auto* lblDateinummer = new platform::ui::Label(m_logfile);
    lblDateinummer->setObjectName(QStringLiteral("lblDateinummer"));
    lblDateinummer->setGeometry(QRect(8, 170, 150, 18));
    auto* shpDateinummer = new platform::ui::Shape(m_logfile);
    shpDateinummer->setObjectName(QStringLiteral("shpDateinummer"));
    shpDateinummer->setGeometry(QRect(166, 170, 60, 18));
    m_logfile->setCaption(QCoreApplication::translate("frmLogo", "Logfile"));
    lblFehler->setCaption(QCoreApplication::translate("frmLogo", "Meldungen sind fehlerhaft !!!!"));
    lblFehler->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    lblDateinummer->setCaption(QCoreApplication::translate("frmLogo", "Dateinummer Server"));
    return m_logfile;
}

void frmLogo::Form_Load(const QString& programmOrdner)
{
    m_ordner = programmOrdner;
    // A form already loaded runs the parameterless `Form_Load` directly, so a new folder takes
    // effect there too.
    if (isLoaded())
        Form_Load();
    else
        platform::ui::Load(this);
}

void frmLogo::Form_Load()
{
    logo::dateienLaden(this, ui->Picture3, ui->Label3, m_ordner, {1, false, 1});
    logo::fensterZentrieren(this);
}

} // namespace framework::dialog
