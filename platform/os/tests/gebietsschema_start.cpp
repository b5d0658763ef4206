// SPDX-License-Identifier: GPL-3.0-or-later
// A program's start before its QCoreApplication: prints the process's locale before and after
// `GebietsschemaÜbernehmen`, one line "vorher <locale> nachher <locale>".
#include "platform/os/gebietsschema.h"

#include <clocale>
#include <cstdio>
#include <string>

int main()
{
    const std::string vorher = std::setlocale(LC_ALL, nullptr);
    platform::os::GebietsschemaÜbernehmen();
    std::printf("vorher %s nachher %s\n", vorher.c_str(), std::setlocale(LC_ALL, nullptr));
    return 0;
}
