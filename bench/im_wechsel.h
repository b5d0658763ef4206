// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstring>
#include <vector>

namespace tessaro::bench
{

/// The arguments with Google Benchmark's random interleaving switched on, unless the caller set
/// it: the repetitions of all benchmarks then run in a shuffled order, so that a ratio of two
/// process starts measured in one run is not tilted by the machine's load drifting between the
/// block of one and the block of the other.
class ImWechsel
{
public:
    ImWechsel(int argc, char** argv)
        : m_argumente(argv, argv + argc)
    {
        bool gesetzt = false;
        for (int i = 1; i < argc; ++i)
            gesetzt = gesetzt || std::strncmp(argv[i], Schalter, std::strlen(Schalter)) == 0;
        if (!gesetzt)
            m_argumente.insert(m_argumente.begin() + (argc > 0 ? 1 : 0), const_cast<char*>(SchalterAn));
        m_anzahl = int(m_argumente.size());
        m_argumente.push_back(nullptr);
    }

    /// The count Google Benchmark's Initialize shortens as it takes its flags out.
    int& argc() { return m_anzahl; }
    char** argv() { return m_argumente.data(); }

private:
    static constexpr const char* Schalter = "--benchmark_enable_random_interleaving";
    static constexpr const char* SchalterAn = "--benchmark_enable_random_interleaving=true";
    std::vector<char*> m_argumente;
    int m_anzahl = 0;
};

} // namespace tessaro::bench
