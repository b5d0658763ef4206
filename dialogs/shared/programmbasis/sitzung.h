// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace framework::dialog
{
class HauptForm;
} // namespace framework::dialog

namespace programmbasis
{

/// A right of the dialog's session (`BerechtigungKatalogÄndern` …); false when the session cannot
/// say. Only for what the form shows: the stand-in checks every write itself.
bool SitzungsRecht(const char* recht);

/// A text property of the dialog's session (`BerechtigungMandant` …); empty when it has none.
QString SitzungsText(const char* name);

/// Opens the dialog through the framework (`DialogEröffnen`, `fehlerText` the text of a failed
/// start) and requires the local session. False when the start was declined: another instance
/// shows its window, and this program ends without a word. Raises -90000 without a session.
bool DialogMitSitzungEröffnen(const QString& name, const QString& fehlerText, framework::dialog::HauptForm& form);

/// The session's transaction, begun on construction; rolled back at the end of its scope unless
/// it was committed (`bestätigen`).
class Transaktion
{
public:
    Transaktion();
    ~Transaktion();
    Transaktion(const Transaktion&) = delete;
    Transaktion& operator=(const Transaktion&) = delete;
    void bestätigen();

private:
    bool m_offen = true;
};

} // namespace programmbasis
