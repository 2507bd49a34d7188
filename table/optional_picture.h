#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>

// Every picture of the program is read here: the skins, the screens, the splash, the message
// dialog and the tile sets.
enum class PictureFileState { Missing, Loaded, Damaged };

struct PictureFile {
    PictureFileState state = PictureFileState::Missing;
    QImage image; // null unless Loaded
};

// Reads a picture file. A file that is there but cannot be read as a whole picture (a bitmap
// shorter than its header says, a file that is no picture) is Damaged, never shown in part.
PictureFile ReadPictureFile(const QString& path);

// The picture of a bitmap file, or an empty picture when the file is missing or damaged:
// every picture of the screens is optional.
QPixmap LoadOptionalPicture(const QString& path);

// False for a Windows bitmap whose pixels end beyond the end of the file (a truncated copy);
// true for a whole one and for anything that is not a Windows bitmap.
bool BitmapIsWhole(const QByteArray& head, qint64 fileLength);
