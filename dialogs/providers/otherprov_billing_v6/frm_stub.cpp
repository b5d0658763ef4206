/*
 * Supplies a form factory that creates nothing and returns null.
 */
#include "dialogs/providers/otherprov_billing_v6/satz_formular.h"
namespace otherprov
{

SatzFormular* FormularC() { return nullptr; }

}
