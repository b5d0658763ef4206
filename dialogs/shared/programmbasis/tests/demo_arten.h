// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The kinds of demo installation as the values of a parameterized form test.

#include "platform/server/server.h"

#include <gtest/gtest.h>

#include <string>

namespace programmbasis::test
{

/// The four kinds of demo installation, for tests of forms that differ by kind.
inline const auto alleDemoArten = testing::Values(platform::server::ServerOptionen::DemoArt::Krankenhaus,
    platform::server::ServerOptionen::DemoArt::Krankenkasse,
    platform::server::ServerOptionen::DemoArt::Rehaklinik,
    platform::server::ServerOptionen::DemoArt::Leistungserbringer);
inline std::string demoArtName(const testing::TestParamInfo<platform::server::ServerOptionen::DemoArt>& i)
{
    return platform::server::demoArtText(i.param).toStdString();
}

} // namespace programmbasis::test
