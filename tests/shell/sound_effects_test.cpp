// The fourteen named effects reach the sound device as Sons/<name>.wav, the two that hold the
// game are played to their end, and nothing at all is played while sound is off.
#include "fake_sound_output.h"
#include "fixture_tree.h"
#include "sound_effects.h"

#include <gtest/gtest.h>

namespace {

class SoundTable : public ::testing::Test {
protected:
    SoundTable() { tree.WriteSounds(SoundEffects::Names()); }

    FixtureTree tree;
    FakeSoundOutput device;
    TWAVPlayer player{device};
    SoundEffects effects{tree.ExeDir(), player};
};

} // namespace

TEST_F(SoundTable, EveryEffectPlaysItsOwnFileWithoutWaiting) {
    ASSERT_EQ(SoundEffects::Names().size(), 14);
    for (const QString& name : SoundEffects::Names()) {
        effects.Play(name);
    }
    ASSERT_EQ(device.Background.size(), 14);
    for (int i = 0; i < 14; ++i) {
        EXPECT_EQ(device.Background[i],
                  tree.ExeDir() + "Sons/" + SoundEffects::Names()[i] + ".wav");
    }
    EXPECT_TRUE(device.ToEnd.isEmpty());
}

TEST_F(SoundTable, FivesAndCapsArePlayedToTheEndAndLaterEffectsDoNotWait) {
    effects.PlayAndWait("Cinq");
    effects.PlayAndWait("cap");
    effects.Play("go");
    EXPECT_EQ(device.ToEnd,
              QStringList({tree.ExeDir() + "Sons/Cinq.wav", tree.ExeDir() + "Sons/cap.wav"}));
    EXPECT_EQ(device.Background, QStringList({tree.ExeDir() + "Sons/go.wav"}));
}

TEST_F(SoundTable, NothingIsPlayedWhileSoundIsOff) {
    effects.SetWantSound(false);
    for (const QString& name : SoundEffects::Names()) {
        effects.Play(name);
        effects.PlayAndWait(name);
    }
    EXPECT_TRUE(device.Background.isEmpty());
    EXPECT_TRUE(device.ToEnd.isEmpty());
}

TEST_F(SoundTable, NamesAreTakenExactlyAsWrittenAndMissingFilesStaySilent) {
    effects.Play("cinq"); // only "Cinq.wav" exists
    effects.Play("Sons");
    EXPECT_TRUE(device.Background.isEmpty());
}
