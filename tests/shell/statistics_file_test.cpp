// The statistics file: what is written reads back the same; a write that never reaches its
// rename leaves the previous file as it was; whatever cannot be read as statistics is set aside
// and counting starts again, with a remark; a folder that cannot be written is told once.
#include "statistics_file.h"
#include "statistics_keeper.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The statistics hold five matches of three rounds each: one of RuleDoubleSix, two of RuleMuggins
// and two of RuleBergen, covering won, lost, abandoned and drawn. One record is reused, so fields
// not set here keep what MatchRecord starts with.
MatchStatistics SomeStatistics() {
    MatchStatistics stats;
    MatchRecord match;
    for (const auto& [rule, outcome, margin] : {std::tuple{RuleDoubleSix, MatchOutcome::Won, 14},
                                                {RuleMuggins, MatchOutcome::Lost, -41},
                                                {RuleMuggins, MatchOutcome::Won, 7},
                                                {RuleBergen, MatchOutcome::Abandoned, 0},
                                                {RuleBergen, MatchOutcome::Drawn, 0}}) {
        match.Rule = rule;
        match.Outcome = outcome;
        match.Margin = margin;
        match.Rounds = 3;
        stats.Record(match);
    }
    return stats;
}

// An unreadable or missing file gives an empty array, which no non-empty expected content matches.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// This is true only when the file opened and every byte was written.
bool WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A write cut off just before its rename, as a kill at that moment would leave it.
class KilledBeforeRename : public StatisticsFile {
public:
    using StatisticsFile::StatisticsFile;

protected:
    // Returning false stands for a rename that never happens. Save must then report failure and
    // leave the file already there untouched.
    bool Commit(QSaveFile&) override { return false; }
};

// The statistics file lies two folders deep in a fresh temporary folder, so the first Save has to
// make both folders. FilesBeside also lists hidden files, so a leftover temporary or set-aside
// file would show.
class StatisticsOnDisk : public ::testing::Test {
protected:
    QString Path() const { return dir_.filePath("KOVA/Marvole/statistiques.json"); }
    QStringList FilesBeside() const {
        return QDir(dir_.filePath("KOVA/Marvole")).entryList(QDir::Files | QDir::Hidden);
    }
    QTemporaryDir dir_;
};

} // namespace

TEST_F(StatisticsOnDisk, WhatIsWrittenReadsBackTheSameAndAMissingFileIsEmpty) {
    // The record is filled first, to check that Load on a missing file empties it rather than
    // leaving old counts.
    MatchStatistics read = SomeStatistics();
    StatisticsFile file(Path());
    EXPECT_EQ(file.Load(read), StatisticsFile::Reading::Missing);
    EXPECT_EQ(read, MatchStatistics{});

    ASSERT_TRUE(file.Save(SomeStatistics())) << "the folder is made on the way";
    StatisticsFile again(Path());
    EXPECT_EQ(again.Load(read), StatisticsFile::Reading::Read);
    EXPECT_EQ(read, SomeStatistics());
    // Only the file itself remains: the save left no temporary file beside it.
    EXPECT_EQ(FilesBeside(), QStringList{"statistiques.json"});
}

TEST_F(StatisticsOnDisk, AWriteKilledBeforeItsRenameLeavesThePreviousFileIntact) {
    StatisticsFile file(Path());
    ASSERT_TRUE(file.Save(SomeStatistics()));
    const QByteArray before = ReadAll(Path());

    MatchStatistics more = SomeStatistics();
    // One more lost match makes the contents that never reach the disk differ from those already
    // there.
    more.Record(MatchRecord{RuleDoubleSix, MatchOutcome::Lost, -3, 0, 0, 1});
    KilledBeforeRename killed(Path());
    EXPECT_FALSE(killed.Save(more));

    // The file is the same byte for byte as before the failed save.
    EXPECT_EQ(ReadAll(Path()), before);
    MatchStatistics read;
    EXPECT_EQ(StatisticsFile(Path()).Load(read), StatisticsFile::Reading::Read);
    EXPECT_EQ(read, SomeStatistics());
}

TEST_F(StatisticsOnDisk, WhatCannotBeReadAsStatisticsIsSetAsideAndCountingStartsAgain) {
    const QByteArray good = StatisticsFile::Encode(SomeStatistics());
    QByteArray inconsistent = good;
    inconsistent.replace("\"won\": 1", "\"won\": 5");
    QByteArray fractional = good;
    fractional.replace("\"rounds\": 3", "\"rounds\": 2.5");
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"empty", ""},
        {"not JSON", "played=3 won=2"},
        {"cut short by a full disk", good.left(good.size() / 2)},
        {"outcomes that do not add up", inconsistent},
        {"a fraction of a round", fractional},
        {"another format", QByteArray(good).replace("\"format\": 1", "\"format\": 2")},
        {"three rules", R"({"format": 1, "rules": [{}, {}, {}]})"},
        {"a list", "[1, 2, 3]"},
        {"too large to be ours", QByteArray(100 * 1024, ' ') + good},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(inconsistent != good && fractional != good);
        // Each case starts from an empty folder, so the two files counted at the end are this
        // case's set-aside file and the new save.
        QDir(dir_.filePath("KOVA/Marvole")).removeRecursively();
        QDir().mkpath(dir_.filePath("KOVA/Marvole"));
        ASSERT_TRUE(WriteAll(Path(), c.bytes));

        StatisticsFile file(Path());
        MatchStatistics read = SomeStatistics();
        EXPECT_EQ(file.Load(read), StatisticsFile::Reading::SetAside);
        EXPECT_EQ(read, MatchStatistics{});
        EXPECT_FALSE(QFile::exists(Path()));
        // Only the prefix of the set-aside name is checked, not what follows ".damaged-".
        EXPECT_TRUE(file.SetAsidePath().startsWith(Path() + ".damaged-"));
        EXPECT_EQ(ReadAll(file.SetAsidePath()), c.bytes) << "kept as it was";

        // Once the file is set aside, saving the emptied statistics writes a new file beside the
        // old one.
        EXPECT_TRUE(file.Save(read));
        EXPECT_EQ(FilesBeside().size(), 2);
    }
}

// Two unreadable files in a row are each set aside under their own name. Sorting the contents read
// back makes the test independent of the order of the names.
TEST_F(StatisticsOnDisk, ASecondDamagedFileDoesNotReplaceTheOneSetAsideBefore) {
    QDir().mkpath(dir_.filePath("KOVA/Marvole"));
    for (const QByteArray bytes : {QByteArray("first"), QByteArray("second")}) {
        ASSERT_TRUE(WriteAll(Path(), bytes));
        MatchStatistics read;
        StatisticsFile(Path()).Load(read);
    }
    QStringList kept;
    for (const QString& name : FilesBeside()) {
        kept << ReadAll(dir_.filePath("KOVA/Marvole/" + name));
    }
    kept.sort();
    EXPECT_EQ(kept, (QStringList{"first", "second"}));
}

TEST_F(StatisticsOnDisk, TheKeeperRemarksADamagedFileAndWritesEveryMatch) {
    QDir().mkpath(dir_.filePath("KOVA/Marvole"));
    // A lone "{" cannot be read as JSON, so Load sets it aside and Tell gets the remark.
    ASSERT_TRUE(WriteAll(Path(), "{"));
    StatisticsFile file(Path());
    StatisticsKeeper keeper(file);
    QStringList told;
    keeper.Tell = [&](const QString& remark) { told << remark; };
    keeper.Load();
    EXPECT_EQ(told, QStringList{"Les statistiques étaient illisibles : elles ont été mises de côté "
                                "et repartent de zéro."});

    // Each finished match is saved at once; a fresh StatisticsFile reads it back from disk.
    keeper.MatchFinished(MatchRecord{RuleBergen, MatchOutcome::Won, 6, 15, 9, 4});
    MatchStatistics read;
    ASSERT_EQ(StatisticsFile(Path()).Load(read), StatisticsFile::Reading::Read);
    EXPECT_EQ(read.Of(RuleBergen).Won, 1);
    EXPECT_EQ(read.Of(RuleBergen).Rounds, 4);
    ASSERT_TRUE(keeper.LastMatch().has_value());
    EXPECT_EQ(keeper.LastMatch()->PlayerScore, 15);

    // Reset writes empty statistics to the file and gives no further remark.
    keeper.Reset();
    ASSERT_EQ(StatisticsFile(Path()).Load(read), StatisticsFile::Reading::Read);
    EXPECT_EQ(read, MatchStatistics{});
    EXPECT_EQ(told.size(), 1);
}

TEST_F(StatisticsOnDisk, AFolderThatCannotBeMadeIsToldOnceAndPlayGoesOn) {
    // A plain file where the folder should be: no folder can be made, even by the superuser.
    ASSERT_TRUE(WriteAll(dir_.filePath("KOVA"), "in the way"));
    StatisticsFile file(Path());
    StatisticsKeeper keeper(file);
    QStringList told;
    keeper.Tell = [&](const QString& remark) { told << remark; };
    keeper.Load();
    for (int match = 0; match < 3; ++match) {
        keeper.MatchFinished(MatchRecord{RuleDoubleSix, MatchOutcome::Won, 2, 7, 5, 1});
    }
    EXPECT_EQ(told, QStringList{"Les statistiques n'ont pas pu être enregistrées."});
    EXPECT_EQ(keeper.Statistics().Of(RuleDoubleSix).Won, 3) << "still counted in this run";
}
