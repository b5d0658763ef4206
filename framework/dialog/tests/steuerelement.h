// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include <gtest/gtest.h>

#include <stdexcept>

namespace dialogtest
{

/// A control of a form by the program's name and kind; a missing one fails the test, so the
/// names are a checked contract of the form.
template <class T> T* steuerelement(const QObject* form, const char* name)
{
    T* control = form ? form->findChild<T*>(QString::fromUtf8(name)) : nullptr;
    EXPECT_NE(control, nullptr) << name;
    if (!control)
        throw std::runtime_error(name);
    return control;
}

} // namespace dialogtest
