// Loading a tile set in which one file is damaged: the first byte of the input names the file
// (a face, the back or a digit picture), the rest are its bytes; every other file of the set is
// sound. A load either keeps the set it had (refused) or gives a usable set whose digits are all
// 21x21.
#include "fuzz_check.h"
#include "sound_tile_set.h"
#include "tile_set.h"

#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

namespace {

struct Fixture {
    QTemporaryDir Folder;
    QString Path;
    TileSet Plain;
    QHash<QString, QByteArray> Sound; // each file's sound bytes, to put back after an input
};

void Write(const QString& path, const char* bytes, qint64 size) {
    QFile file(path);
    FuzzCheck(file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                  file.write(bytes, size) == size,
              "cannot write a file of the set");
}

Fixture* Setup = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's own warnings about damaged pictures are expected by the thousand.
    qputenv("QT_LOGGING_RULES", "*.warning=false");
    new QGuiApplication(*argc, *argv);
    Setup = new Fixture;
    Setup->Path = Setup->Folder.path() + '/';
    for (const QString& name : TileSetFileNames()) {
        const QByteArray bytes = BitmapBytes(SoundPicture(name));
        Setup->Sound.insert(name, bytes);
        Write(Setup->Path + name, bytes.constData(), bytes.size());
    }
    Setup->Plain = TileSet::Plain();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const QStringList names = TileSetFileNames();
    const QString& name = names[data[0] % names.size()];
    Write(Setup->Path + name, reinterpret_cast<const char*>(data + 1),
          static_cast<qint64>(size - 1));

    TileSet set = Setup->Plain;
    const bool loaded = set.LoadTileSet(Setup->Path);
    if (loaded) {
        FuzzCheck(set.IsUsable(), "a loaded set that cannot paint a tile");
        for (const QList<QPixmap>* digits : {&set.ChiffresH, &set.ChiffresV}) {
            for (const QPixmap& digit : *digits) {
                FuzzCheck(digit.size() == QSize(21, 21), "a digit picture not 21x21");
            }
        }
    } else {
        FuzzCheck(set.DH.cacheKey() == Setup->Plain.DH.cacheKey() &&
                      set.DV.cacheKey() == Setup->Plain.DV.cacheKey() &&
                      set.DHR.cacheKey() == Setup->Plain.DHR.cacheKey() &&
                      set.ChiffresH.size() == Setup->Plain.ChiffresH.size() &&
                      set.ChiffresH.first().cacheKey() == Setup->Plain.ChiffresH.first().cacheKey(),
                  "a refused set changed what was held");
    }
    const QByteArray& sound = Setup->Sound[name];
    Write(Setup->Path + name, sound.constData(), sound.size());
    return 0;
}
