#pragma once
// Fixed surroundings for every test binary: offscreen platform, C numbers,
// German local time. Set before anything reads them.
#include <clocale>
#include <cstdlib>

inline void quorbisFixTestEnvironment()
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("TZ", "Europe/Berlin", 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    tzset();
}
