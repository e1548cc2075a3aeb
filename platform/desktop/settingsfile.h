#pragma once
// Where the suite's shared settings file lives. Every program reads the place from the
// environment at each call, so that tests can point XDG_CONFIG_HOME at a folder of their own.

#include <QString>

namespace desktop {

// $XDG_CONFIG_HOME/TempQZT (default ~/.config/TempQZT). Only the control panel creates it,
// private to its user; a gadget program never does.
QString settingsFolderPath();

// $XDG_CONFIG_HOME/TempQZT/ConfigGadGet.Ini
QString settingsFilePath();

} // namespace desktop
