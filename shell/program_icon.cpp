// SPDX-License-Identifier: GPL-3.0-or-later
#include "program_icon.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString IconName = QStringLiteral("marvole");
// Relative to the data folder: in the build tree, then installed under <prefix>/share.
const QString ThemeFolders[] = {QStringLiteral("icons/hicolor/"),
                                QStringLiteral("../icons/hicolor/")};

} // namespace

QIcon ProgramIcon(const QString& dataFolder) {
    QIcon icon;
    // The build tree's folder is tried first, and the first folder that yields any picture wins,
    // so when both exist the installed set is never used.
    for (const QString& theme : ThemeFolders) {
        const QDir folder(QDir::cleanPath(dataFolder + theme));
        // Each size folder, such as "48x48", adds its apps/marvole.png, and a size folder without
        // that file is skipped.
        for (const QString& size : folder.entryList({QStringLiteral("*x*")}, QDir::Dirs)) {
            const QString file = folder.filePath(size + "/apps/" + IconName + ".png");
            if (QFileInfo(file).isFile())
                icon.addFile(file);
        }
        if (!icon.isNull())
            return icon;
    }
    // Reached only when neither folder gave a single picture.
    return QIcon::fromTheme(IconName);
}
