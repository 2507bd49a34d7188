// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The folder that holds the program's pictures, tile sets, sounds, fonts and icons, ending in
// "/", for an executable in exeDir (also ending in "/"). The executable's own folder comes first
// when it holds them, as in the build tree; else <prefix>/share/marvole for an executable
// installed in <prefix>/bin or <prefix>/games. With neither, exeDir, and every file is missing.
QString DataFolder(const QString& exeDir);
