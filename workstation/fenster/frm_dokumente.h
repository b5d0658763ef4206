// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/object.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QListWidget;
class QPushButton;

namespace workstation
{
class Arbeitsplatz;
/// The file part of a server document name ("Handbuch\\Teil 1.pdf" gives "Teil 1.pdf"); empty
/// for a name that would leave its folder ("..", empty parts).
QString dokumentDateiName(const QString& dokument);
/// The relative path of a document name below a folder ("\\" and "/" as separators); empty for a
/// name with "..", an absolute path or an empty part.
QString dokumentRelativerPfad(const QString& dokument);
/// Hands a file to the printing system that Qt Print Support prints through (CUPS), on a
/// printer by name or on the default printer when the name is empty; the printing system
/// renders the PDF itself. False with `fehler` set when it did not take the job.
bool dateiDrucken(const QString& datei, const QString& drucker, QString* fehler = nullptr);
} // namespace workstation

/// `frmDokumente`: the PDF documents of the server's folder "DOKUMENTE": show, print (through the
/// printing system) and save copies.
class frmDokumente : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmDokumente)

public:
    explicit frmDokumente(workstation::Arbeitsplatz& ap, QWidget* parent = nullptr);
    ~frmDokumente() override;

    /// `DokumentÖffnen`: shows or prints one document.
    void DokumentÖffnen(const QString& name, bool drucken);
    void cmdDrucken_Click(int index);
    /// Saves copies of the selected documents below a folder the user names; errors go to the
    /// caller as numbered errors, the copies saved before stay.
    void cmdDokumenteSpeichern_Click();

    /// The printers and the default (tests set them; by default Qt Print Support's list).
    std::function<QStringList()> drucker;
    std::function<QString()> standardDrucker;
    /// Prints a file on a printer, the default printer for an empty name (by default
    /// `dateiDrucken`).
    std::function<bool(const QString& datei, const QString& drucker)> druckauftrag;
    /// Reloads the printer list (after tests replaced the functions above).
    void druckerLesen();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void verbinden();
    /// The load: the server's document list and the printers.
    void laden();
    /// Runs the handler of a control; a numbered error shows its message.
    void ereignis(const std::function<void()>& handler);

    workstation::Arbeitsplatz& m_ap;
    platform::automation::ObjectRef m_verzeichnis;
    QListWidget* lstDokumente = nullptr;
    QPushButton* cmdAnzeigen = nullptr;
    QPushButton* cmdDruckenKnopf = nullptr;
    QComboBox* cmbStandardDruckerFormular = nullptr;
    QPushButton* cmdDokumenteSpeichern = nullptr;
    QPushButton* cmdSchließen = nullptr;
    bool m_entladen = false; ///< closed: the next showing loads the window anew
};
