// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/variant.h"
#include "platform/ui/form.h"

#include <QString>

class QWidget;

namespace platform::ui
{
class CommandButton;
class TextBox;
} // namespace platform::ui

/// The attachments of a follow-up rehabilitation message. The attachment list holds the total
/// content length in element 0 and the message's DOK segments themselves from element 1 on
/// ("arDOK", "DOK", file type ".ext", content with one character per byte).
namespace anschlussreha::anhang
{

using platform::automation::Variant;

/// The number of attachments of the list.
qint32 Anzahl(const Variant& liste);
/// "Anhang (ii-nn)" + the file type in lower case; " Falscher Index" after the numbers for an
/// index outside the list.
QString AnhangName(qint32 index, const Variant& liste);
/// A DOK segment read is appended; the menu follows.
void AnhängeFüllen(Variant& liste, const Variant& segment, QWidget* fenster);
/// A file added: nothing for a missing file; after the question for an equal content (Yes adds
/// nothing); the main window to the front and the success message. True when it was added.
bool AnhangAnhängen(const QString& pfad, Variant& liste, QWidget* fenster);
/// The list without attachment `nummer`; the menu follows.
void AnhangLöschen(qint32 nummer, Variant& liste, QWidget* fenster);
/// The captions of the menu "Anhänge" (hidden without attachments), its items and
/// "Ausgabe/Anzeige", and the total in element 0, all from the contents.
void MenüBeschriften(Variant& liste, QWidget* fenster);
/// The output name of attachment `index`: prefix + " - " + title, cleaned, then ".NoPDF.txt"
/// for a content that is no PDF document and ".pdf" for one that is.
QString AusgabeName(const QString& präfix, qint32 index, const Variant& liste);
/// All attachments to the session's document output; "Kein Anhang vorhanden" without any.
void AnhängeAusgeben(const Variant& liste, const QString& präfix);

/// What the viewer needs of the main form.
class AnhangForm
{
public:
    virtual ~AnhangForm();
    virtual qint32 GewählterAnhang() const = 0;
    virtual const Variant& AnhangListe() const = 0;
    virtual void AnhangEntfernen(qint32 nummer) = 0;
    virtual QString AusgabePräfix() = 0;
    virtual bool Gesperrt() const = 0;
};

/// The viewer "Dokument Anzeige" of one attachment: file type, size, output and deletion.
class frmAnhangAnzeige final : public platform::ui::Form
{
    Q_OBJECT

public:
    frmAnhangAnzeige(AnhangForm& form, QWidget* eltern);
    void cmdAnhangAnzeigen_Click();
    void cmdAnhangLöschen_Click();
    void cmdBeenden_Click();

    platform::ui::TextBox* txtDateiArt = nullptr;
    platform::ui::TextBox* txtDateiGröße = nullptr;
    platform::ui::CommandButton* cmdAnhangAnzeigen = nullptr;
    platform::ui::CommandButton* cmdAnhangLöschen = nullptr;
    platform::ui::CommandButton* cmdBeenden = nullptr;
    qint32 angezeigt = 0;

protected:
    void Form_Load() override;

private:
    AnhangForm& m_form;
};

} // namespace anschlussreha::anhang
