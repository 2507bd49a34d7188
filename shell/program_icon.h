// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QString>

// The program's icon for its windows, at every size the data folder holds: its icons/ tree in the
// build, or the desktop's icon folder <prefix>/share/icons beside an installed data folder.
// Falls back to the icon theme's "marvole", which may be empty.
QIcon ProgramIcon(const QString& dataFolder);
