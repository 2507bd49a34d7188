// The three settings survive a run as text under the group "Options"; values a person or an
// older version may have left there never reach the game as anything but a valid setting.
#include "settings.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class SettingsFile : public ::testing::Test {
protected:
    QSettings Store() { return QSettings(dir_.filePath("Marvole.conf"), QSettings::IniFormat); }
    QTemporaryDir dir_;
};

struct StoredValues {
    const char* rule;
    const char* wantSound;
    int expectedRule;
    bool expectedSound;
};

} // namespace

TEST_F(SettingsFile, AMissingFileGivesRuleZeroSoundOnAndModel03) {
    QSettings store = Store();
    const Settings settings = Settings::Read(store);
    EXPECT_EQ(settings.Rule, 0);
    EXPECT_TRUE(settings.WantSound);
    EXPECT_EQ(settings.DominosFolder, "Model 03");
}

TEST_F(SettingsFile, OddStoredValuesReadAsValidSettings) {
    const StoredValues cases[] = {
        {"2", "0", 2, false},  {"3", "1", 3, true}, {"abc", "2", 0, true},  {"7", "x", 0, true},
        {"-1", "-5", 0, true}, {"", "", 0, true},   {" 1 ", "0", 1, false}, {"1.5", "1", 0, true},
    };
    for (const StoredValues& c : cases) {
        {
            QSettings store = Store();
            store.setValue(QStringLiteral("Options/Règles"), QString::fromUtf8(c.rule));
            store.setValue("Options/WantSound", QString::fromUtf8(c.wantSound));
        }
        QSettings store = Store();
        const Settings settings = Settings::Read(store);
        EXPECT_EQ(settings.Rule, c.expectedRule) << "Règles=" << c.rule;
        EXPECT_EQ(settings.WantSound, c.expectedSound) << "WantSound=" << c.wantSound;
    }
}

TEST_F(SettingsFile, WritingReplacesTheWholeGroupWithThreeTextValues) {
    {
        QSettings store = Store();
        store.setValue("Options/Stale", "left by someone");
        store.setValue("Elsewhere/Kept", "yes");
    }
    Settings written;
    written.Rule = 3;
    written.WantSound = false;
    written.DominosFolder = QStringLiteral("Ivoire évidé");
    {
        QSettings store = Store();
        written.Write(store);
    }
    QSettings store = Store();
    store.beginGroup("Options");
    EXPECT_EQ(store.childKeys().size(), 3);
    EXPECT_EQ(store.value(QStringLiteral("Règles")).toString(), "3");
    EXPECT_EQ(store.value("WantSound").toString(), "0");
    EXPECT_EQ(store.value("DominosFolder").toString(), QStringLiteral("Ivoire évidé"));
    store.endGroup();
    EXPECT_EQ(store.value("Elsewhere/Kept").toString(), "yes");

    const Settings read = Settings::Read(store);
    EXPECT_EQ(read.Rule, 3);
    EXPECT_FALSE(read.WantSound);
    EXPECT_EQ(read.DominosFolder, written.DominosFolder);
}
