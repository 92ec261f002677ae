#pragma once
// The user's freedesktop folders, read from the environment at every call
// (tests point them at a temporary folder).
#include <string>

namespace qb::setup {

// $XDG_DATA_HOME, or $HOME/.local/share when it is unset or not absolute.
std::string XdgDataHome();
// $XDG_CONFIG_HOME, or $HOME/.config.
std::string XdgConfigHome();
// The user's icon folder for program icons: the 48x48 applications folder of
// the hicolor theme. No final "/".
std::string UserIconDir();

// Creates the folder and every missing parent (mode 0755). True when it exists afterwards.
bool MakePath(const std::string &dir);

} // namespace qb::setup
