/*
 * Reads and writes the program's kept options as text values in one QSettings group, checking each
 * value as it is read so that out-of-range or unsafe entries fall back to the defaults. Read and
 * Write work on whatever store they are given. Load, Save and StorePath open the program's own
 * native user-scope store on each call and pass it to them.
 */
#include "settings.h"

#include "domino.h"

namespace {

const QString Group = QStringLiteral("Options");
const QString RuleKey = QStringLiteral("Règles");
const QString WantSoundKey = QStringLiteral("WantSound");
const QString DominosFolderKey = QStringLiteral("DominosFolder");
const QString LevelKey = QStringLiteral("Level");

int ReadInteger(const QSettings& store, const QString& key, int fallback) {
    bool ok = false;
    // Values are kept as text, so they are read as strings and trimmed: " 2 " reads as 2, and
    // "two" or a missing key reads as the fallback.
    const int value = store.value(key).toString().trimmed().toInt(&ok);
    return ok ? value : fallback;
}

// A tile-set name is one folder inside the tile-set folder: a name that could lead out of it
// (a separator, "..", an absolute path) would send the tile set's reading, and the name written
// back, anywhere among the user's files.
bool IsPlainFolderName(const QString& name) {
    return !name.isEmpty() && name != QStringLiteral(".") && name != QStringLiteral("..") &&
           !name.contains('/') && !name.contains('\\') && !name.contains(QChar(0));
}

QSettings ProgramStore() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("KOVA"),
                     QStringLiteral("Marvole"));
}

} // namespace

Settings Settings::Read(QSettings& store) {
    Settings settings;
    store.beginGroup(Group);
    settings.Rule = ReadInteger(store, RuleKey, settings.Rule);
    if (!IsRule(settings.Rule))
        settings.Rule = 0;
    // The fallback is the default turned into 1 or 0, so a missing key keeps sound on.
    settings.WantSound = ReadInteger(store, WantSoundKey, settings.WantSound ? 1 : 0) != 0;
    settings.Level = ReadInteger(store, LevelKey, settings.Level);
    if (settings.Level != 0 && settings.Level != 1)
        settings.Level = 0;
    if (store.contains(DominosFolderKey)) {
        const QString name = store.value(DominosFolderKey).toString();
        if (IsPlainFolderName(name))
            settings.DominosFolder = name;
    }
    store.endGroup();
    return settings;
}

bool Settings::Write(QSettings& store) const {
    // Clearing the group first leaves only the four keys written below in it.
    store.remove(Group);
    store.beginGroup(Group);
    store.setValue(RuleKey, QString::number(Rule));
    store.setValue(WantSoundKey, WantSound ? QStringLiteral("1") : QStringLiteral("0"));
    store.setValue(DominosFolderKey, DominosFolder);
    store.setValue(LevelKey, QString::number(Level));
    store.endGroup();
    store.sync();
    // The status after sync shows whether writing the store to disk failed.
    return store.status() == QSettings::NoError;
}

Settings Settings::Load() {
    QSettings store = ProgramStore();
    return Read(store);
}

bool Settings::Save() const {
    QSettings store = ProgramStore();
    return Write(store);
}

QString Settings::StorePath() {
    return ProgramStore().fileName();
}
