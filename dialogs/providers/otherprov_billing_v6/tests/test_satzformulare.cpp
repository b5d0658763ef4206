// SPDX-License-Identifier: GPL-3.0-or-later
#include "abrechnung_fixture.h"
#include <iostream>
namespace abrtest
{
TEST_F(Abrechnung, DebugAuslesen)
{
    const qint32 nr = nachricht(QStringLiteral("SLLA06B"));
    öffnen(nr);
    std::cerr << alsText(form->FormfelderAuslesen()).join(QLatin1Char('\n')).toStdString() << std::endl;
    std::cerr << ui->txtURI_0->Text().toStdString() << "/" << ui->txtURI_1->Text().toStdString() << std::endl;
}
}
