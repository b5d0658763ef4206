// SPDX-License-Identifier: GPL-3.0-or-later
// A program that does nothing: linked to a set of libraries, its whole run is what the dynamic
// loader and the libraries' static set-up cost before a program's main (scripts/bench-laden).
int main()
{
    return 0;
}
