#include "optional_picture.h"

#include <QFileInfo>
#include <QImage>

QPixmap LoadOptionalPicture(const QString& path) {
    if (!QFileInfo(path).isFile()) {
        return {};
    }
    // Read through QImage: QPixmap::load would serve a cached copy while the file's time stamp
    // (to the second) and size are unchanged, hiding a picture replaced on disk.
    return QPixmap::fromImage(QImage(path));
}
