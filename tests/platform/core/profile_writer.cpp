// Helper of the profile tests: waits until its standard input is closed, then
// writes count keys "<prefix><i>" = "Wert <prefix><i>" into one section, so that
// two of it started together write the same file at the same time.
#include <cstdio>
#include <string>
#include <unistd.h>
#include "platform/core/profile.h"

int main(int argc, char **argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s FILE SECTION PREFIX COUNT\n", argv[0]);
        return 2;
    }
    char c;
    while (::read(0, &c, 1) > 0) {
    }
    const std::string file = argv[1], section = argv[2], prefix = argv[3];
    const int count = std::stoi(argv[4]);
    for (int i = 0; i < count; ++i) {
        const std::string key = prefix + std::to_string(i);
        std::string reason;
        if (!qb::WritePrivateProfileString(section, key, "Wert " + key, file, &reason)) {
            std::fprintf(stderr, "%s: %s\n", key.c_str(), reason.c_str());
            return 1;
        }
    }
    return 0;
}
