// The font installation copies each shipped font the fonts folder lacks, records it under the
// full name read from the file, and does nothing twice. The name reader never reads outside the
// file: whatever a damaged or lying font says, it falls back to the file-name stem.
#include "font_installer.h"

#include <QCursor>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <cctype>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// Writes the low 16 bits of v big-endian, high byte first; anything above bit 15 is masked away.
// For example, 0x1234 becomes 0x12 then 0x34.
void Put16(Bytes& out, std::uint32_t v) {
    out.push_back((v >> 8) & 0xFF);
    out.push_back(v & 0xFF);
}

// Two Put16 calls, high half first, so 0x00010000 becomes 00 01 00 00.
void Put32(Bytes& out, std::uint32_t v) {
    Put16(out, v >> 16);
    Put16(out, v & 0xFFFF);
}

// One entry of the naming table; NameTable derives the encoding and language fields from platform,
// so only the name ID and the raw text are chosen per record.
struct NameRecord {
    std::uint16_t platform;
    std::uint16_t nameId;
    Bytes text;
};

// The text's bytes as they are, one per char and with no terminating zero, as a Macintosh record
// stores them.
Bytes Mac(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

// Puts a zero byte before each byte of text, so "Ga" becomes 00 47 00 61; a byte above 0x7F
// becomes a code unit below 0x100.
Bytes Utf16(const std::string& text) {
    Bytes out;
    for (unsigned char ch : text) {
        out.push_back(0);
        out.push_back(ch);
    }
    return out;
}

// Platform and name IDs written into the records, enough for every case below.
constexpr std::uint16_t Macintosh = 1;
constexpr std::uint16_t Windows = 3;
constexpr std::uint16_t FullName = 4;
constexpr std::uint16_t Family = 1;

// Lays out a format-0 naming table: a 6-byte header (format, record count, storage offset), one
// 12-byte record per entry, then the strings. With two records the storage starts at 6 + 24 = 30.
Bytes NameTable(const std::vector<NameRecord>& records) {
    Bytes table;
    Put16(table, 0);
    Put16(table, static_cast<std::uint16_t>(records.size()));
    Put16(table, static_cast<std::uint16_t>(6 + 12 * records.size()));
    Bytes storage;
    for (const NameRecord& r : records) {
        Put16(table, r.platform);
        // Only Windows records get a nonzero encoding and language; Macintosh records carry zeros
        // in both.
        Put16(table, r.platform == Windows ? 1 : 0);
        Put16(table, r.platform == Windows ? 0x409 : 0);
        Put16(table, r.nameId);
        Put16(table, static_cast<std::uint16_t>(r.text.size()));
        // Each string's offset counts from the start of the storage, so strings are packed in
        // record order.
        Put16(table, static_cast<std::uint16_t>(storage.size()));
        storage.insert(storage.end(), r.text.begin(), r.text.end());
    }
    table.insert(table.end(), storage.begin(), storage.end());
    return table;
}

// A font file whose table directory lists tags; the first tag spelt "name" in any case points at
// nameTable, placed after the directory, with offsetHighByte in the unused top byte of its offset.
Bytes Font(const std::vector<std::string>& tags, const Bytes& nameTable,
           std::uint8_t offsetHighByte = 0) {
    Bytes out;
    // Offset table: a version word, the table count, then three search fields left at zero.
    Put32(out, 0x00010000);
    Put16(out, static_cast<std::uint16_t>(tags.size()));
    Put16(out, 0);
    Put16(out, 0);
    Put16(out, 0);
    // The naming table follows the 12-byte header and the 16-byte entries: two tags put it at 12 +
    // 32 = 44, which is GarthTableAt.
    const std::uint32_t tableAt = static_cast<std::uint32_t>(12 + 16 * tags.size());
    for (const std::string& tag : tags) {
        out.insert(out.end(), tag.begin(), tag.end());
        // Checksum left zero.
        Put32(out, 0);
        // The tag is compared in lower case, so "NAME" also gets the table's offset; every other
        // tag gets offset 0, yet every entry claims the naming table's length.
        std::string lower = tag;
        for (char& ch : lower)
            ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        // The high byte goes into bits 24-31: 0xAB with one tag gives 0xAB00001C, since the table
        // sits at 28.
        Put32(out, lower == "name" ? (std::uint32_t(offsetHighByte) << 24) | tableAt : 0);
        Put32(out, static_cast<std::uint32_t>(nameTable.size()));
    }
    // The table bytes are appended even when no tag is "name"; the cases without a naming table
    // pass an empty table, so nothing is added.
    out.insert(out.end(), nameTable.begin(), nameTable.end());
    return out;
}

// The reference font: a "cmap" entry, then a naming table holding one Macintosh full-name record.
// The offsets below point into it.
Bytes GarthHand() {
    return Font({"cmap", "name"}, NameTable({{Macintosh, FullName, Mac("Garth Hand")}}));
}

// Offsets inside GarthHand(): the directory has two entries, the naming table follows it.
constexpr std::size_t GarthTableAt = 12 + 16 * 2;
constexpr std::size_t GarthCountAt = GarthTableAt + 2;
// The storage offset is the third field of the table header, after format and count.
constexpr std::size_t GarthStringOffsetAt = GarthTableAt + 4;
// The first record's length is its fifth 16-bit field, after the 6-byte header: 44 + 6 + 8 = 58.
constexpr std::size_t GarthLengthAt = GarthTableAt + 6 + 8;

// Overwrites two bytes big-endian in a copy, leaving the caller's bytes unchanged; at + 1 must lie
// inside the copy, since the index is not checked.
Bytes With(Bytes bytes, std::size_t at, std::uint16_t value) {
    bytes[at] = static_cast<unsigned char>(value >> 8);
    bytes[at + 1] = static_cast<unsigned char>(value & 0xFF);
    return bytes;
}

// Truncates the copy to size; a larger size would pad it with zero bytes.
Bytes Cut(Bytes bytes, std::size_t size) {
    bytes.resize(size);
    return bytes;
}

// Its ASSERT_TRUE only leaves this helper, so a failed open lets the test go on, without the file,
// to fail on its later expectations.
void WriteFile(const QString& path, const Bytes& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
}

// An unreadable or missing file gives no bytes, so comparisons against the expected bytes fail
// instead of stopping the test.
Bytes ReadFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = file.readAll();
    return Bytes(data.begin(), data.end());
}

struct NameCase {
    const char* name;
    const char* fileName;
    Bytes font;
    const char* expected;
};

// Lets googletest print a case by its name rather than by its bytes.
void PrintTo(const NameCase& c, std::ostream* out) {
    *out << c.name;
}

class FontNames : public testing::TestWithParam<NameCase> {};

// Each case is written under its own file name in a fresh folder, because the fallback name is
// taken from that file name.
TEST_P(FontNames, AreReadFromTheFileOrElseFromItsName) {
    const NameCase& c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(c.fileName);
    WriteFile(path, c.font);
    // The expected names show the fallback: the file name up to its first dot, in lower case
    // ("Garth.Hand.ttf" gives "garth", "Empty.TTF" gives "empty"); with no dot it is empty.
    EXPECT_EQ(ReadFontName(path), QString::fromUtf8(c.expected)) << c.name;
}

// The family record comes first, so the reader must look for the full-name record instead of
// taking the first one.
const Bytes WindowsRecords =
    NameTable({{Windows, Family, Utf16("Garth")}, {Windows, FullName, Utf16("Garth Hand")}});

// The lying cases patch single fields. Offset 4 is the table count in the offset table; 12 + 16 +
// 2 is the record count of a one-entry font's naming table. GarthTableAt + 10 cuts the file 4
// bytes into the first record.
INSTANTIATE_TEST_SUITE_P(
    FontInstaller, FontNames,
    testing::Values(
        NameCase{"Macintosh record", "Garth.Hand.ttf", GarthHand(), "Garth Hand"},
        NameCase{"UTF-16BE record loses its zero bytes", "Garth.Hand.ttf",
                 Font({"name"}, WindowsRecords), "Garth Hand"},
        NameCase{"first full-name record wins", "x.ttf",
                 Font({"name"}, NameTable({{Macintosh, Family, Mac("Family")},
                                           {Macintosh, FullName, Mac("First")},
                                           {Windows, FullName, Utf16("Second")}})),
                 "First"},
        NameCase{"tag in capitals", "x.ttf",
                 Font({"cmap", "NAME"}, NameTable({{Macintosh, FullName, Mac("Capital")}})),
                 "Capital"},
        NameCase{"top byte of the table offset ignored", "x.ttf",
                 Font({"name"}, NameTable({{Macintosh, FullName, Mac("Masked")}}), 0xAB),
                 "Masked"},
        NameCase{"control bytes dropped", "x.ttf",
                 Font({"name"}, NameTable({{Macintosh, FullName, Mac("\tGarth\x01 Hand\x1f")}})),
                 "Garth Hand"},
        NameCase{"Windows-1252 bytes", "x.ttf",
                 Font({"name"}, NameTable({{Macintosh, FullName, Mac("Caf\xE9 \x80")}})),
                 "Café €"},
        NameCase{"no naming table", "Garth.Hand.ttf", Font({"cmap", "head"}, {}), "garth"},
        NameCase{"no full-name record", "Garth.Hand.ttf",
                 Font({"name"}, NameTable({{Macintosh, Family, Mac("Garth")}})), "garth"},
        NameCase{"a name of zero bytes only", "Zero.ttf",
                 Font({"name"}, NameTable({{Macintosh, FullName, Bytes(6, 0)}})), "zero"},
        NameCase{"empty file", "Empty.TTF", {}, "empty"},
        NameCase{"shorter than the offset table", "Short.ttf", {0, 1, 0}, "short"},
        NameCase{"table count lying past the end", "Lying.ttf", With(Font({"cmap"}, {}), 4, 1000),
                 "lying"},
        NameCase{"naming table offset past the end", "Far.ttf", Font({"name"}, {}), "far"},
        NameCase{
            "record count lying past the end", "Count.ttf",
            With(Font({"name"}, NameTable({{Macintosh, Family, Mac("F")}})), 12 + 16 + 2, 500),
            "count"},
        NameCase{"string longer than the file", "Long.ttf",
                 With(GarthHand(), GarthLengthAt, 0xFFFF), "long"},
        NameCase{"string storage past the end", "Storage.ttf",
                 With(GarthHand(), GarthStringOffsetAt, 0xFFF0), "storage"},
        NameCase{"truncated inside the records", "Cut.ttf", Cut(GarthHand(), GarthTableAt + 10),
                 "cut"},
        NameCase{"no dot in the file name", "Garth", {}, ""}),
    [](const testing::TestParamInfo<NameCase>& info) {
        // Parameter names may hold only letters, digits and underscores, so every other char of
        // the case name becomes '_'.
        std::string name;
        for (char ch : std::string(info.param.name))
            name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return name;
    });

TEST(FontInstaller, EveryTruncationOfAFontYieldsItsNameOrItsStem) {
    // The naming table is the last table, so every prefix shorter than the whole file loses some
    // of its bytes.
    const Bytes good = Font({"cmap", "head", "name"}, WindowsRecords);
    for (std::size_t size = 0; size <= good.size(); ++size) {
        // An exact-sized copy, so that a read past its end is caught by the address checker.
        const Bytes prefix(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(size));
        // The in-memory reader has no file name to fall back on; it gives an empty name instead.
        const QString name = FontFullName(prefix);
        EXPECT_TRUE(name.isEmpty() || (name == "Garth Hand" && size == good.size()))
            << size << " bytes gave " << name.toStdString();
    }
}

TEST(FontInstaller, AMissingFileYieldsItsStem) {
    // A file that cannot be opened still gets the stem, not an empty name.
    EXPECT_EQ(ReadFontName("/nonexistent/Garth.Hand.ttf"), "garth");
}

TEST(FontInstaller, TheFontsFolderIsTheUsersOwnEndingInASlash) {
    // The test runner has to set XDG_DATA_HOME; the fonts folder is that path cleaned, plus
    // "/fonts" and a trailing slash.
    const QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    ASSERT_FALSE(dataHome.isEmpty()) << "the test runs with its own data folder";
    EXPECT_EQ(GetFontsFolder(), QDir::cleanPath(dataHome + "/fonts") + "/");
    EXPECT_EQ(GetSpecialFolder(CSIDL_FONTS), GetFontsFolder());
    // Any other folder id yields an empty path.
    EXPECT_TRUE(GetSpecialFolder(5).isEmpty());
}

// Each test gets its own temporary folder holding the source folder "Polices", a fonts folder that
// is not created beforehand, and the INI file of recorded fonts.
class Installing : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir(dir.path()).mkpath("Polices"));
        polices = dir.filePath("Polices");
        fonts = dir.filePath("user/fonts") + "/";
    }

    // Returns the file names that were installed.
    QStringList Install() { return InstallFonts(polices, fonts, fontList); }
    // The file recorded under the given full name in the "Fonts" group, or an empty string if
    // there is none.
    QString Recorded(const QString& name) { return fontList.value("Fonts/" + name).toString(); }

    QTemporaryDir dir;
    QString polices;
    QString fonts;
    // Declared after dir, so dir already exists when this initializer calls dir.filePath.
    QSettings fontList{dir.filePath("fonts.conf"), QSettings::IniFormat};
};

TEST_F(Installing, CopiesEachShippedFontAndRecordsItUnderItsFullName) {
    WriteFile(polices + "/Garth.Hand.ttf", GarthHand());
    WriteFile(polices + "/BIG.TTF",
              Font({"name"}, NameTable({{Windows, FullName, Utf16("Big Face")}})));
    WriteFile(polices + "/notes.txt", GarthHand());
    WriteFile(polices + "/other.otf", GarthHand());

    // Only .ttf files are installed, whatever the case of the extension: BIG.TTF is taken,
    // notes.txt and other.otf are skipped although they hold font bytes.
    EXPECT_EQ(Install(), QStringList({"BIG.TTF", "Garth.Hand.ttf"}));
    EXPECT_EQ(ReadFile(fonts + "Garth.Hand.ttf"), GarthHand());
    EXPECT_EQ(QDir(fonts).entryList(QDir::Files), QStringList({"BIG.TTF", "Garth.Hand.ttf"}));
    // One key per installed font, and no other keys.
    EXPECT_EQ(fontList.allKeys().size(), 2);
    EXPECT_EQ(Recorded("Garth Hand"), "Garth.Hand.ttf");
    EXPECT_EQ(Recorded("Big Face"), "BIG.TTF");
}

TEST_F(Installing, ASecondRunInstallsNothing) {
    WriteFile(polices + "/Garth.Hand.ttf", GarthHand());
    ASSERT_EQ(Install(), QStringList({"Garth.Hand.ttf"}));
    // The records are cleared before the second run, so empty records afterwards prove that an
    // identical installed copy is neither copied nor recorded again.
    fontList.remove("Fonts");

    EXPECT_TRUE(Install().isEmpty());
    EXPECT_EQ(ReadFile(fonts + "Garth.Hand.ttf"), GarthHand());
    EXPECT_TRUE(fontList.allKeys().isEmpty());
}

// An installed copy with other bytes than the shipped font's would leave the scores undrawn or
// drawn in another face: the shipped font takes its place and is recorded again.
TEST_F(Installing, AnInstalledCopyThatDiffersFromTheShippedFontIsReplaced) {
    const Bytes shipped = GarthHand();
    const struct {
        const char* name;
        Bytes installed;
    } cases[] = {
        {"cut in half", Cut(shipped, shipped.size() / 2)},
        {"empty", Bytes()},
        {"other bytes of the same length", Bytes(shipped.size(), 'x')},
        {"another font", Mac("changed by the user")},
    };
    WriteFile(polices + "/Garth.Hand.ttf", shipped);
    // The fonts folder is made first, because WriteFile does not create parent folders.
    ASSERT_TRUE(QDir().mkpath(fonts));
    for (const auto& c : cases) {
        // Each case puts its own differing copy in place and clears the records, so each install
        // starts from the same state.
        WriteFile(fonts + "Garth.Hand.ttf", c.installed);
        fontList.remove("Fonts");
        EXPECT_EQ(Install(), QStringList({"Garth.Hand.ttf"})) << c.name;
        EXPECT_EQ(ReadFile(fonts + "Garth.Hand.ttf"), shipped) << c.name;
        EXPECT_EQ(Recorded("Garth Hand"), "Garth.Hand.ttf") << c.name;
    }
}

TEST_F(Installing, AFontWithoutANamingTableIsRecordedUnderItsStem) {
    WriteFile(polices + "/Garth.Hand.ttf", Font({"cmap"}, {}));
    Install();
    // With no naming table, the font is recorded under the lower-case stem.
    EXPECT_EQ(Recorded("garth"), "Garth.Hand.ttf");
}

TEST_F(Installing, AFolderWithoutFontsChangesNothing) {
    WriteFile(polices + "/readme.txt", Mac("no fonts here"));
    EXPECT_TRUE(Install().isEmpty());
    // With no font to install, even the fonts folder is not created.
    EXPECT_FALSE(QFileInfo::exists(fonts));
    EXPECT_TRUE(fontList.allKeys().isEmpty());
}

TEST_F(Installing, NothingHappensWithoutTheFolderOrWithoutAFontsFolder) {
    WriteFile(polices + "/Garth.Hand.ttf", GarthHand());
    // A missing source folder, or an empty fonts-folder path, installs and records nothing.
    EXPECT_TRUE(InstallFonts(dir.filePath("Absent"), fonts, fontList).isEmpty());
    EXPECT_TRUE(InstallFonts(polices, QString(), fontList).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(fonts));
    EXPECT_TRUE(fontList.allKeys().isEmpty());
}

TEST_F(Installing, AFontThatCannotBeCopiedIsNotRecorded) {
    WriteFile(polices + "/Garth.Hand.ttf", GarthHand());
    WriteFile(dir.filePath("blocker"), Mac("a file where the folder should be"));
    // The fonts path runs through an ordinary file, so the copy must fail and the font must go
    // unrecorded.
    EXPECT_TRUE(InstallFonts(polices, dir.filePath("blocker") + "/fonts/", fontList).isEmpty());
    EXPECT_TRUE(fontList.allKeys().isEmpty());
}

TEST_F(Installing, LeavesTheApplicationCursorAsItFoundIt) {
    WriteFile(polices + "/Garth.Hand.ttf", GarthHand());
    ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
    Install();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    // The first Install already copied the font; removing the copy makes the second call install
    // again while a wait cursor is set.
    QFile::remove(fonts + "Garth.Hand.ttf");
    EXPECT_EQ(Install(), QStringList({"Garth.Hand.ttf"}));
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    // Pops the cursor set above, so no override is left for later tests.
    QGuiApplication::restoreOverrideCursor();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

} // namespace
