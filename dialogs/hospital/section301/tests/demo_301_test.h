// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A section-301 form on each kind of demo installation: the demo audit of the shared
// rehabilitation tests, with the section-301 message state reset before each form.

#include "dialogs/hospital/section301/nachricht_301.h"
#include "dialogs/rehabilitation/tests/quarzel_test.h"

namespace section301test
{

template <class Form, class U> class Demo301Test : public quarzeltest::QuarzelDemoTest<Form, U>
{
protected:
    void SetUp() override
    {
        quarzeltest::QuarzelDemoTest<Form, U>::SetUp();
        section301::KALVORITesDialogNachricht301::ZustandZurücksetzen();
    }
};

} // namespace section301test
