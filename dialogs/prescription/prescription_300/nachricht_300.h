// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/message/nachrichten_modul.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <vector>

namespace framework::message::hauptform
{
class NachrichtenVorlage;
}

namespace platform::ui
{
class TextBox;
}

namespace rezept300
{

using platform::automation::Variant;

/// The message module of the section-300 prescription billing: the error grid with its ten
/// columns after "Nr", the side of a message type by the installation's user area, the
/// pre-check errors into `grdFehler`, and no insurer error position. The error entry under the
/// grid is the main-form template's (ten fields, "&Ändern", "L&öschen", "&Übernehmen").
class KALVORITesDialogNachricht300 final : public framework::message::NachrichtenModul
{
public:
    /// The main form whose error entry the grid's layout empties; may be null.
    void setForm(framework::message::hauptform::NachrichtenVorlage* form)
    {
        m_form = form;
        m_eingabeGesammelt = false;
    }

    void FehlerGridInitialisieren(platform::ui::Grid* grid) override;
    /// "KH" or "KK" for the provider's kinds by the user area, the other side for the insurer's,
    /// "FEPP" for the pharmacy error kind, "" for every other kind and user area.
    QString NachrichtenTypSeite(const QString& kennung) override;
    /// Columns 1 … 5 the error's elements 2 … 6, columns 6 … 10 empty; one row per error.
    void PrüfFehlerÜbernehmen(const Variant& fehlerListe) override;
    /// Always the empty position: an insurer error marks no field.
    Variant FehlerPositionKKLesen() override;

    /// The side rule for a user area (tests and the contract routine).
    static QString Seite(const QString& kennung, const QString& nutzerBereich);
    /// The column captions 1 … 10 (element 0 for "Nr") and their widths in twips.
    static QStringList Spaltentitel();
    static const int Spaltenbreiten[10];

private:
    /// The error entry's ten boxes of the form, searched for once per form: a start empties
    /// them four times, and each search walks the whole form.
    const std::vector<QPointer<platform::ui::TextBox>>& fehlerEingabe();

    framework::message::hauptform::NachrichtenVorlage* m_form = nullptr;
    std::vector<QPointer<platform::ui::TextBox>> m_eingabe;
    bool m_eingabeGesammelt = false;
};

/// The program's module.
KALVORITesDialogNachricht300& Modul300();

} // namespace rezept300
