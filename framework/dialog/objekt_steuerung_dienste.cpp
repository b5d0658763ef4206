// SPDX-License-Identifier: GPL-3.0-or-later
// Help, printer choice and support mail of the object controller.
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/frm_drucker_auswaehlen_dummy.h"
#include "framework/dialog/haupt_form.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "platform/ui/form.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/hilfe.h"

#include <QDesktopServices>
#include <QUrl>
#include <QWidget>

namespace framework::dialog::kalVORITesVorgabe
{

namespace
{

DruckerAuswahlFabrik druckerAuswahlFabrik;
MailÖffner mailÖffner;

/// The main form as the owner of the help window.
platform::ui::Form* hauptFenster()
{
    HauptForm* form = Hauptform();
    return form ? qobject_cast<platform::ui::Form*>(form->fenster()) : nullptr;
}

} // namespace

void HilfeAnzeigen(bool durchführungshinweise)
{
    namespace Hilfe = platform::ui::Hilfe;
    const qint32 ergebnis = Hilfe::HilfeAnzeigen(hauptFenster(), platform::automation::Variant(durchführungshinweise));
    if (ergebnis > 32)
        return;
    // The help used to stay silent when it could not be opened, and the help key seemed dead.
    const QString seite = durchführungshinweise ? Hilfe::HilfeSeiteDurchführungshinweise() : Hilfe::HilfeSeiteDialog();
    QString text;
    if (seite.isEmpty())
        text = QStringLiteral("Für diesen Dialog ist keine Hilfeseite hinterlegt.");
    else if (Hilfe::HilfeVerzeichnis().isEmpty())
        text = QStringLiteral("Das Hilfesystem des Tessaro Servers ist nicht verfügbar.");
    else if (ergebnis == 2)
        text = QStringLiteral("Die Hilfeseite \"") + seite + QStringLiteral("\" wurde nicht gefunden.");
    else
        text = QStringLiteral("Die Hilfeseite \"") + seite + QStringLiteral("\" kann nicht angezeigt werden.");
    Meldung(text, Knöpfe::Information);
}

void DialogHilfe()
{
    HilfeAnzeigen(false);
}

void DruckerAuswahlÖffnen()
{
    platform::ui::Form* auswahl = platform::ui::findForm(QStringLiteral("frmDruckerAuswählen"));
    if (!auswahl && druckerAuswahlFabrik)
        auswahl = druckerAuswahlFabrik();
    if (!auswahl)
        auswahl = new DruckerAuswählen::frmDruckerAuswählen();
    auswahl->Show();
    auswahl->raise();
}

void SupportMailÖffnen()
{
    QString adresse = kalVORITesDialog::KonfigWert(QStringLiteral("SupportMailAdresse")).trimmed();
    if (adresse.isEmpty())
        adresse = QStringView(StandardSupportMailAdresse).toString();
    // The address is the path of the mail URL: a "?" or "&" in a setting stays part of it and
    // adds no header. The desktop starts the mail program without a command line of ours.
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(adresse);
    const bool geöffnet = mailÖffner ? mailÖffner(url) : QDesktopServices::openUrl(url);
    if (!geöffnet)
        Meldung(QStringLiteral("Das E-Mail-Programm für die Support-Mail an ") + adresse
                + QStringLiteral(" kann nicht geöffnet werden."),
            Knöpfe::Information);
}

bool MailÖffnen(const QUrl& adresse)
{
    return mailÖffner ? mailÖffner(adresse) : QDesktopServices::openUrl(adresse);
}

void DruckerAuswahlFabrikSetzen(DruckerAuswahlFabrik fabrik)
{
    druckerAuswahlFabrik = std::move(fabrik);
}

void MailÖffnerSetzen(MailÖffner öffner)
{
    mailÖffner = std::move(öffner);
}

} // namespace framework::dialog::kalVORITesVorgabe
