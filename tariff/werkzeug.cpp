#include "tariff/werkzeug.h"

#include <climits>
#include <unistd.h>
#include "tariff/iniutil.h"

namespace qb {

std::string ProgrammPfad;
std::string IniPfad;
TDateTime GewinnspielEnde = 0;
std::array<bool, 13> FeiertagAktiv{};

namespace {

std::string testFolder;

// The folder of the running executable, with a final "/".
std::string executableFolder()
{
    char buf[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0)
        return {}; // unknown: the settings file is then looked for in the current folder
    const std::string path(buf, static_cast<std::size_t>(n));
    return path.substr(0, path.rfind('/') + 1);
}

} // namespace

void GrundeinstellungenLaden()
{
    // The old start-up chose the message-dialog button style here; the dialog
    // seam draws the same buttons on every system, so there is nothing to set.
    ProgrammPfad = testFolder.empty() ? executableFolder() : testFolder;
    IniPfad = ProgrammPfad + "QUORBAN.INI";
    IniSetFileName(IniPfad);
    GewinnspielEnde = EncodeDate(1997, 9, 7);
    // Every holiday counts until the settings say "Nein" for it.
    for (int i = 0; i < 13; ++i)
        FeiertagAktiv[static_cast<std::size_t>(i)] =
            IniReadItemBool("Optionen", "Feiertage", "Nein", "Ja", i, true);
}

void setProgramFolderForTests(const std::string &folderWithSlash) { testFolder = folderWithSlash; }

void resetWerkzeug()
{
    ProgrammPfad.clear();
    IniPfad.clear();
    GewinnspielEnde = 0;
    FeiertagAktiv.fill(false);
    testFolder.clear();
}

} // namespace qb
