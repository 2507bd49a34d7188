// The WAV player picks the device call of its mode, keeps quiet in the no-interrupt modes while a
// sound plays, and plays nothing without a device or a file.
#include "case_name.h"
#include "fake_sound_output.h"
#include "wav_player.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Fixture: each test gets a fresh temporary folder holding bip.wav and a FakeSoundOutput on which
// the player is built; the fake's Calls list records what the player asked of it.
class WavPlayer : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath("bip.wav");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The four bytes make the path an existing regular file, which
        // AMissingFileOrAFolderPlaysNothing sets against an absent path and a folder.
        file.write("RIFF");
    }

    QTemporaryDir dir;
    QString path;
    FakeSoundOutput output;
};

struct ModeCase {
    const char* name;
    TSoundType type;
    bool alreadyPlaying;
    // Non-empty, the fake is expected to record this word, a space and the file's path, as one
    // entry.
    const char* expectedCall; // empty: nothing played
};
PRINTS_AS_ITS_NAME(ModeCase)

class WavPlayerModes : public WavPlayer, public testing::WithParamInterface<ModeCase> {};

TEST_P(WavPlayerModes, PlaysTheFileAsItsModeSays) {
    const ModeCase& c = GetParam();
    // Set before the player is built, so the player finds another sound already playing from its
    // first call on.
    output.Playing = c.alreadyPlaying;
    TWAVPlayer player(output);
    player.SetFileName(path);
    player.SetSoundType(c.type);
    player.Play();
    const QStringList expected =
        *c.expectedCall ? QStringList{QString(c.expectedCall) + " " + path} : QStringList{};
    EXPECT_EQ(output.Calls, expected);
}

// Twelve cases, each of the six modes silent and busy; only the three NoInt modes with a sound
// already playing expect no call, and every other mode makes the same call whether busy or not.
INSTANTIATE_TEST_SUITE_P(
    WavPlayer, WavPlayerModes,
    testing::Values(
        ModeCase{"stAsynchronous when silent", TSoundType::stAsynchronous, false, "background"},
        ModeCase{"stAsynchronous while another plays", TSoundType::stAsynchronous, true,
                 "background"},
        ModeCase{"stSynchronous when silent", TSoundType::stSynchronous, false, "to end"},
        ModeCase{"stSynchronous while another plays", TSoundType::stSynchronous, true, "to end"},
        ModeCase{"stLoop when silent", TSoundType::stLoop, false, "loop"},
        ModeCase{"stLoop while another plays", TSoundType::stLoop, true, "loop"},
        ModeCase{"stAsyncNoInt when silent", TSoundType::stAsyncNoInt, false, "background"},
        ModeCase{"stAsyncNoInt while another plays", TSoundType::stAsyncNoInt, true, ""},
        ModeCase{"stSyncNoInt when silent", TSoundType::stSyncNoInt, false, "to end"},
        ModeCase{"stSyncNoInt while another plays", TSoundType::stSyncNoInt, true, ""},
        ModeCase{"stLoopNoInt when silent", TSoundType::stLoopNoInt, false, "loop"},
        ModeCase{"stLoopNoInt while another plays", TSoundType::stLoopNoInt, true, ""}),
    [](const testing::TestParamInfo<ModeCase>& info) { return CaseName(info.param.name); });

TEST_F(WavPlayer, StartsAsynchronousWithNoFile) {
    TWAVPlayer player(output);
    EXPECT_EQ(player.SoundType(), TSoundType::stAsynchronous);
    EXPECT_TRUE(player.FileName().isEmpty());
    player.Play();
    EXPECT_TRUE(output.Calls.isEmpty());
}

// The loop plays in all six modes, so no mode reaches the fake without a device.
TEST_F(WavPlayer, WithoutADeviceItIsNotCapableWhateverIsAssignedAndPlaysNothing) {
    output.Device = false;
    TWAVPlayer player(output);
    EXPECT_FALSE(player.WAVCapable());
    player.SetWAVCapable(true);
    EXPECT_FALSE(player.WAVCapable());
    player.SetFileName(path);
    for (TSoundType type :
         {TSoundType::stAsynchronous, TSoundType::stSynchronous, TSoundType::stLoop,
          TSoundType::stAsyncNoInt, TSoundType::stSyncNoInt, TSoundType::stLoopNoInt}) {
        player.SetSoundType(type);
        player.Play();
    }
    EXPECT_TRUE(output.Calls.isEmpty());
}

// The value assigned is ignored and the device is asked again: assigning false gives true while a
// device exists, and assigning true gives false once it is gone.
TEST_F(WavPlayer, AssigningCapableAsksTheSystemAgain) {
    output.Device = false;
    TWAVPlayer player(output);
    output.Device = true;
    player.SetWAVCapable(false);
    EXPECT_TRUE(player.WAVCapable());
    output.Device = false;
    player.SetWAVCapable(true);
    EXPECT_FALSE(player.WAVCapable());
}

TEST_F(WavPlayer, AMissingFileOrAFolderPlaysNothing) {
    TWAVPlayer player(output);
    // Both an absent path and the temporary folder itself are tried; neither may produce a call.
    for (const QString& name : {dir.filePath("absent.wav"), dir.path()}) {
        player.SetFileName(name);
        player.Play();
    }
    EXPECT_TRUE(output.Calls.isEmpty());
}

} // namespace
