// The font name reader on any bytes: FontFullName in memory, and ReadFontName on the same bytes
// in a file, which must agree with it (or fall back to the file's name).
#include "font_installer.h"
#include "fuzz_check.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

namespace {

const QString& FontPath() {
    static QTemporaryDir folder;
    static const QString path = folder.filePath(QStringLiteral("fuzzed.ttf"));
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString name = FontFullName({data, size});
    FuzzCheck(name.size() <= static_cast<qsizetype>(size), "a name longer than the bytes");
    for (const QChar c : name) {
        FuzzCheck(c.unicode() >= 32, "a control character in the name");
    }

    QFile file(FontPath());
    FuzzCheck(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "cannot write the font file");
    file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    file.close();
    const QString fromFile = ReadFontName(FontPath());
    FuzzCheck(fromFile == (name.isEmpty() ? QStringLiteral("fuzzed") : name),
              "the file's name differs from the bytes' name");
    return 0;
}
