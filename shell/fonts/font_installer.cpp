/*
 * Installs the program's TrueType fonts into the user's fonts folder and records each one in a
 * settings-backed font list under its full name. InstallFonts lists a folder's .ttf files, skips
 * those whose copy in the fonts folder has the same bytes, reads each font's name through
 * ReadFontName and FontFullName, replaces or copies the file, and registers it with Qt's font
 * database when a GUI application runs. FontFullName walks the table directory to the naming table
 * through FontBytes, whose Holds check is meant to come before each read. A wait cursor stays up
 * during the copying and is put back as it was afterwards.
 */
#include "font_installer.h"

#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QSettings>
#include <QStandardPaths>
#include <array>
#include <cstdint>

namespace {

// Positions in the file: the table count, where the table directory starts, the size of each
// directory entry, and where a table's offset lies within an entry.
constexpr std::uint64_t NumTablesAt = 4;
constexpr std::uint64_t DirectoryAt = 12;
constexpr std::uint64_t DirectoryEntryBytes = 16;
constexpr std::uint64_t EntryOffsetAt = 8;
// Only the low three bytes of a table offset count.
constexpr std::uint32_t TableOffsetMask = 0x00FFFFFF;
// Positions within the naming table: the record count, the offset of the string storage from the
// table start, the first record and the record size; then, within a record, the name ID, the
// string length and the string offset.
constexpr std::uint64_t NameCountAt = 2;
constexpr std::uint64_t StringOffsetAt = 4;
constexpr std::uint64_t NameRecordsAt = 6;
constexpr std::uint64_t NameRecordBytes = 12;
constexpr std::uint64_t RecordNameIdAt = 6;
constexpr std::uint64_t RecordLengthAt = 8;
constexpr std::uint64_t RecordOffsetAt = 10;
constexpr std::uint16_t FullNameId = 4;
// Bytes below 32 are dropped, which removes the zero high bytes of UTF-16BE ASCII.
constexpr unsigned char FirstKeptByte = 32;

// Where Windows-1252 differs from Latin-1: its characters for the bytes 0x80..0x9F.
constexpr std::array<char16_t, 32> Windows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Big-endian reads that refuse to go past the end of the bytes.
class FontBytes {
public:
    explicit FontBytes(std::span<const unsigned char> bytes) : bytes_(bytes) {}

    // at <= size is checked first, so size - at cannot wrap and at + length is never computed:
    // with 10 bytes, Holds(8, 2) is true, Holds(8, 3) is false and Holds(11, 0) is false.
    bool Holds(std::uint64_t at, std::uint64_t length) const {
        return at <= bytes_.size() && length <= bytes_.size() - at;
    }
    std::uint16_t U16(std::uint64_t at) const {
        // No bounds check here or in U32 and Byte; callers must first prove the range with Holds.
        return std::uint16_t((bytes_[at] << 8) | bytes_[at + 1]);
    }
    std::uint32_t U32(std::uint64_t at) const {
        return (std::uint32_t(U16(at)) << 16) | U16(at + 2);
    }
    unsigned char Byte(std::uint64_t at) const { return bytes_[at]; }

private:
    std::span<const unsigned char> bytes_;
};

// Compares the four bytes at `at` with "name", folding ASCII capitals, so "NAME" matches too; the
// caller must have checked Holds(at, 4).
bool IsNameTag(const FontBytes& font, std::uint64_t at) {
    static constexpr char Tag[] = "name";
    for (int i = 0; i < 4; ++i) {
        unsigned char ch = font.Byte(at + i);
        if (ch >= 'A' && ch <= 'Z')
            ch = static_cast<unsigned char>(ch - 'A' + 'a');
        if (ch != Tag[i])
            return false;
    }
    return true;
}

// Bytes outside 0x80..0x9F map to the code point of the same value, as in Latin-1.
QChar Windows1252(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F)
        return QChar(Windows1252High[byte - 0x80]);
    return QChar(byte);
}

// A file that cannot be opened counts as different, so the font is still installed; sizes are
// compared first so that files of unequal size are never read.
bool SameBytes(const QString& one, const QString& other) {
    QFile a(one);
    QFile b(other);
    if (!a.open(QIODevice::ReadOnly) || !b.open(QIODevice::ReadOnly) || a.size() != b.size())
        return false;
    return a.readAll() == b.readAll();
}

// "Arial.Bold.ttf" gives "arial", and a name without a dot gives an empty string.
QString FileNameStem(const QString& path) {
    const QString name = QFileInfo(path).fileName().toLower();
    const qsizetype dot = name.indexOf('.');
    return dot < 0 ? QString() : name.left(dot);
}

// Shows the hourglass while alive and then leaves the application cursor as it found it, so that
// an hourglass shown by the start-up stays until the start-up removes it.
class HourglassWhileInstalling {
public:
    // Outside a QGuiApplication the cursor is left alone, and active_ stays false so the
    // destructor does nothing as well.
    HourglassWhileInstalling() {
        if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            return;
        active_ = true;
        // An existing override is changed in place rather than pushed on, so the stack depth stays
        // the same and the destructor only has to change it back.
        if (const QCursor* current = QGuiApplication::overrideCursor()) {
            previous_ = *current;
            hadOverride_ = true;
            QGuiApplication::changeOverrideCursor(QCursor(Qt::WaitCursor));
        } else {
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        }
    }
    ~HourglassWhileInstalling() {
        if (!active_)
            return;
        if (hadOverride_)
            QGuiApplication::changeOverrideCursor(previous_);
        else
            QGuiApplication::restoreOverrideCursor();
    }
    HourglassWhileInstalling(const HourglassWhileInstalling&) = delete;
    HourglassWhileInstalling& operator=(const HourglassWhileInstalling&) = delete;

private:
    bool active_ = false;
    bool hadOverride_ = false;
    QCursor previous_;
};

} // namespace

// Any other identifier, or a fonts location Qt cannot give, yields an empty string.
QString GetSpecialFolder(int csidl) {
    if (csidl != CSIDL_FONTS)
        return {};
    QString folder = QStandardPaths::writableLocation(QStandardPaths::FontsLocation).trimmed();
    if (!folder.isEmpty() && !folder.endsWith('/'))
        folder += '/';
    return folder;
}

QString GetFontsFolder() {
    return GetSpecialFolder(CSIDL_FONTS);
}

// Finds the first directory entry tagged "name", takes its offset as the naming table, then
// returns the text of the first record with name ID 4, or empty at the first bound that fails.
QString FontFullName(std::span<const unsigned char> bytes) {
    const FontBytes font(bytes);
    if (!font.Holds(NumTablesAt, 2))
        return {};
    const std::uint16_t numTables = font.U16(NumTablesAt);
    std::uint64_t table = 0;
    bool found = false;
    // The loop stops at the first "name" entry; later ones are never looked at.
    for (std::uint64_t i = 0; i < numTables && !found; ++i) {
        const std::uint64_t entry = DirectoryAt + DirectoryEntryBytes * i;
        if (!font.Holds(entry, 4))
            return {};
        if (IsNameTag(font, entry)) {
            if (!font.Holds(entry + EntryOffsetAt, 4))
                return {};
            table = font.U32(entry + EntryOffsetAt) & TableOffsetMask;
            found = true;
        }
    }
    // Holds(table, 6) also covers the count and string-offset fields read next.
    if (!found || !font.Holds(table, NameRecordsAt))
        return {};
    const std::uint16_t count = font.U16(table + NameCountAt);
    const std::uint64_t strings = table + font.U16(table + StringOffsetAt);
    for (std::uint64_t i = 0; i < count; ++i) {
        const std::uint64_t record = table + NameRecordsAt + NameRecordBytes * i;
        if (!font.Holds(record, NameRecordBytes))
            return {};
        if (font.U16(record + RecordNameIdAt) != FullNameId)
            continue;
        // The string offset counts from the string storage, which itself counts from the table: a
        // table at 100 with storage at 50 and a record offset of 10 starts at byte 160.
        const std::uint64_t start = strings + font.U16(record + RecordOffsetAt);
        const std::uint64_t length = font.U16(record + RecordLengthAt);
        if (!font.Holds(start, length))
            return {};
        QString name;
        // UTF-16BE "Ab" (00 41 00 62) gives "Ab". A found record whose bytes are all below 32
        // returns empty, and ReadFontName then falls back to the file name.
        for (std::uint64_t at = start; at < start + length; ++at)
            if (font.Byte(at) >= FirstKeptByte)
                name += Windows1252(font.Byte(at));
        return name;
    }
    return {};
}

QString ReadFontName(const QString& path) {
    QFile file(path);
    QString name;
    // An unopenable, empty or unmappable file leaves name empty; the mapping spans exactly the
    // file's size, and the name is copied into a QString before the file closes.
    if (file.open(QIODevice::ReadOnly) && file.size() > 0) {
        // Mapped rather than read: a font file may be large, and only a few bytes are looked at.
        if (const uchar* bytes = file.map(0, file.size()))
            name = FontFullName({bytes, static_cast<std::size_t>(file.size())});
    }
    return name.isEmpty() ? FileNameStem(path) : name;
}

QStringList InstallFonts(const QString& folder) {
    QSettings fontList(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("KOVA"),
                       QStringLiteral("Fonts"));
    return InstallFonts(folder, GetFontsFolder(), fontList);
}

QStringList InstallFonts(const QString& folder, const QString& fontsFolder, QSettings& fontList) {
    QStringList installed;
    // With no known fonts folder or no source folder, nothing is touched and the list comes back
    // empty.
    if (fontsFolder.isEmpty() || !QFileInfo(folder).isDir())
        return installed;
    // Lives until the function returns, so the cursor is restored on every path out.
    HourglassWhileInstalling hourglass;
    // Sorted by name ignoring case, so files are installed in a fixed order.
    const QStringList files = QDir(folder).entryList({QStringLiteral("*.ttf")}, QDir::Files,
                                                     QDir::Name | QDir::IgnoreCase);
    for (const QString& file : files) {
        const QString target = fontsFolder + file;
        // fontsFolder ends in '/' while folder does not, hence the added separator.
        const QString source = folder + '/' + file;
        if (QFileInfo::exists(target) && SameBytes(source, target))
            continue;
        // The name is read from the shipped file before the target is touched.
        const QString name = ReadFontName(source);
        // An installed copy that differs from the shipped font (damaged, cut short, an older
        // one) would draw nothing or the wrong letters: the shipped font replaces it. Without the
        // copy there is nothing to register or record.
        if (!QDir().mkpath(fontsFolder))
            continue;
        if (QFileInfo::exists(target) && !QFile::remove(target))
            continue;
        if (!QFile::copy(source, target))
            continue;
        // Registered for this process only when a GUI application exists.
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            QFontDatabase::addApplicationFont(target);
        // An empty name is not recorded in the list, but the file still counts as installed.
        if (!name.isEmpty()) {
            fontList.beginGroup(QStringLiteral("Fonts"));
            fontList.setValue(name, file);
            fontList.endGroup();
        }
        installed << file;
    }
    // The list is written out once, after every file.
    fontList.sync();
    return installed;
}
