// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QObject>

#include <optional>

class QWidget;
namespace platform::ui
{
class CheckBox;
class CommandButton;
class Frame;
class OptionButton;
} // namespace platform::ui

namespace rechenzentrum
{

/// The key length and request format that "&Parameter" presets.
struct SchlüsselVorgabe
{
    int option; ///< 0 "PKCS#7", 2 "SEC2019"
    int länge;
};
/// On or after the switch date of SEC2019 ("3"): 4096 and SEC2019; else on or after that of
/// PKCS#7 ("2"): 2048 and PKCS#7; else none.
std::optional<SchlüsselVorgabe> ParameterVorgabe(
    const std::optional<QDate>& wechselPKCS7, const std::optional<QDate>& wechselSEC2019, const QDate& stichtag);

/// The key-parameter frame `frmSchlüsselparameter` of the certificate tab: trust centre,
/// validity and request format for a key request, hidden until "&Parameter" opens it. The
/// controls carry the names the certificate tab looks for (`chkTrustcenter_0` …); the frame
/// binds their events to the tab's routines (no own signals: moc does not take the name).
class SchlüsselParameterRahmen : public QObject
{
public:
    /// Builds the frame on `seite` and the button "&Parameter" in `knopfRahmen`.
    SchlüsselParameterRahmen(QWidget* seite, QWidget* knopfRahmen);

    /// "&Parameter": presets key length and format from "Gültig ab", then opens the frame.
    void ParameterÖffnen();

    platform::ui::Frame* frmSchlüsselparameter = nullptr;
    platform::ui::CommandButton* cmdSchlüsselParameter[3] = {};
    platform::ui::CheckBox* chkTrustcenter[3] = {};
    platform::ui::CheckBox* chkParameter[3] = {};
    platform::ui::OptionButton* optSchlüsselParameter[3] = {};

private:
    QWidget* m_seite;
    bool m_setzen = false;
};

} // namespace rechenzentrum
