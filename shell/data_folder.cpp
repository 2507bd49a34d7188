// SPDX-License-Identifier: GPL-3.0-or-later
#include "data_folder.h"

#include <QDir>
#include <QFileInfo>

namespace {

// A folder every complete tree holds.
const QString TreeMarker = QStringLiteral("graphs");
const QString InstalledFromExecutable = QStringLiteral("../share/marvole");

// The folder must end in '/', because the marker is appended to it directly.
bool HoldsTree(const QString& folder) {
    return QFileInfo(folder + TreeMarker).isDir();
}

} // namespace

QString DataFolder(const QString& exeDir) {
    if (HoldsTree(exeDir))
        return exeDir;
    // cleanPath resolves ".." and drops the trailing slash, which is then put back: "/usr/bin/"
    // gives "/usr/share/marvole/".
    const QString installed = QDir::cleanPath(exeDir + InstalledFromExecutable) + '/';
    return HoldsTree(installed) ? installed : exeDir;
}
