#pragma once

#include <QPixmap>
#include <QString>

// The picture of a bitmap file, or an empty picture when the file is missing or unreadable:
// every picture of the screens is optional.
QPixmap LoadOptionalPicture(const QString& path);
