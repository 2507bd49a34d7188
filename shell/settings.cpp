#include "settings.h"

namespace {

const QString Group = QStringLiteral("Options");
const QString RuleKey = QStringLiteral("Règles");
const QString WantSoundKey = QStringLiteral("WantSound");
const QString DominosFolderKey = QStringLiteral("DominosFolder");
const QString LevelKey = QStringLiteral("Level");

int ReadInteger(const QSettings& store, const QString& key, int fallback) {
    bool ok = false;
    const int value = store.value(key).toString().trimmed().toInt(&ok);
    return ok ? value : fallback;
}

} // namespace

Settings Settings::Read(QSettings& store) {
    Settings settings;
    store.beginGroup(Group);
    settings.Rule = ReadInteger(store, RuleKey, settings.Rule);
    if (settings.Rule < 0 || settings.Rule > 3)
        settings.Rule = 0;
    settings.WantSound = ReadInteger(store, WantSoundKey, settings.WantSound ? 1 : 0) != 0;
    settings.Level = ReadInteger(store, LevelKey, settings.Level);
    if (settings.Level != 0 && settings.Level != 1)
        settings.Level = 0;
    if (store.contains(DominosFolderKey))
        settings.DominosFolder = store.value(DominosFolderKey).toString();
    store.endGroup();
    return settings;
}

void Settings::Write(QSettings& store) const {
    store.remove(Group);
    store.beginGroup(Group);
    store.setValue(RuleKey, QString::number(Rule));
    store.setValue(WantSoundKey, WantSound ? QStringLiteral("1") : QStringLiteral("0"));
    store.setValue(DominosFolderKey, DominosFolder);
    store.setValue(LevelKey, QString::number(Level));
    store.endGroup();
    store.sync();
}

Settings Settings::Load() {
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("KOVA"),
                    QStringLiteral("Marvole"));
    return Read(store);
}

void Settings::Save() const {
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("KOVA"),
                    QStringLiteral("Marvole"));
    Write(store);
}
