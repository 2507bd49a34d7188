/*
 * Stores the match statistics of each rule as a versioned JSON file and reads them back under
 * strict checks. Encode and Decode both walk the same Fields table of keys and member pointers, so
 * writing and reading name the same figures in the same order. Load empties the caller's
 * statistics, then either fills them from a valid file or renames a bad file aside. If that rename
 * fails, Load marks the file stuck and Save then refuses to write. Save writes through QSaveFile
 * and ends in the overridable Commit.
 */
#include "statistics_file.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>
#include <cmath>
#include <limits>

namespace {

constexpr int FormatVersion = 1;
// Far beyond what four rules' figures take: a larger file is not ours.
constexpr qint64 MaximumFileBytes = 64 * 1024;
const QString FileName = QStringLiteral("statistiques.json");
const QString SetAsideSuffix = QStringLiteral(".damaged-");

// Pairs a JSON key with the RuleStatistics member it fills, so adding a figure to the table covers
// both encoding and decoding.
struct Field {
    const char* key;
    int RuleStatistics::*member;
};

const Field Fields[] = {
    {"played", &RuleStatistics::Played},
    {"won", &RuleStatistics::Won},
    {"lost", &RuleStatistics::Lost},
    {"drawn", &RuleStatistics::Drawn},
    {"abandoned", &RuleStatistics::Abandoned},
    {"currentStreak", &RuleStatistics::CurrentStreak},
    {"bestStreak", &RuleStatistics::BestStreak},
    {"bestMargin", &RuleStatistics::BestMargin},
    {"marginTotal", &RuleStatistics::MarginTotal},
    {"rounds", &RuleStatistics::Rounds},
};

// A whole number that fits an int, or none.
std::optional<int> WholeNumber(const QJsonValue& value) {
    // JSON numbers arrive as doubles, so strings, booleans, nulls and missing keys all fail here.
    if (!value.isDouble()) {
        return std::nullopt;
    }
    const double number = value.toDouble();
    // Rejects fractions such as 2.5 and values outside the int range such as 3e9, so the cast
    // below always fits.
    if (std::trunc(number) != number || number < std::numeric_limits<int>::min() ||
        number > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(number);
}

} // namespace

StatisticsFile::StatisticsFile(QString path) : path_(std::move(path)) {}

QString StatisticsFile::DefaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/KOVA/Marvole/") + FileName;
}

QByteArray StatisticsFile::Encode(const MatchStatistics& stats) {
    QJsonArray rules;
    for (int rule = 0; rule < RuleCount; ++rule) {
        QJsonObject object;
        for (const Field& field : Fields) {
            object.insert(QLatin1String(field.key), stats.Of(rule).*field.member);
        }
        rules.append(object);
    }
    QJsonObject root;
    root.insert(QStringLiteral("format"), FormatVersion);
    root.insert(QStringLiteral("rules"), rules);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

std::optional<MatchStatistics> StatisticsFile::Decode(const QByteArray& text) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        return std::nullopt;
    }
    const QJsonObject root = document.object();
    const QJsonArray rules = root.value(QStringLiteral("rules")).toArray();
    // A missing "format" reads as no number and fails the check. A missing "rules" reads as an
    // empty array of size 0, which also fails.
    if (WholeNumber(root.value(QStringLiteral("format"))) != FormatVersion ||
        rules.size() != RuleCount) {
        return std::nullopt;
    }
    MatchStatistics stats;
    for (int rule = 0; rule < RuleCount; ++rule) {
        if (!rules[rule].isObject()) {
            return std::nullopt;
        }
        const QJsonObject object = rules[rule].toObject();
        for (const Field& field : Fields) {
            const std::optional<int> value = WholeNumber(object.value(QLatin1String(field.key)));
            if (!value) {
                return std::nullopt;
            }
            stats.Of(rule).*field.member = *value;
        }
        // Each rule's figures must agree with one another as RuleStatistics::Consistent requires,
        // or the whole file is refused.
        if (!stats.Of(rule).Consistent()) {
            return std::nullopt;
        }
    }
    return stats;
}

StatisticsFile::Reading StatisticsFile::Load(MatchStatistics& stats) {
    stats.Reset();
    setAsidePath_.clear();
    stuck_ = false;
    const QFileInfo info(path_);
    // A dangling symbolic link does not exist as a target, but it is treated as a present,
    // unreadable file to set aside rather than as a missing one.
    if (!info.exists() && !info.isSymLink()) {
        return Reading::Missing;
    }
    QFile file(path_);
    // A folder, a file over the limit, or a file that cannot be opened goes straight to being set
    // aside. The read takes at most one byte past the limit, which bounds memory even if the file
    // changed after the size check.
    if (info.isFile() && info.size() <= MaximumFileBytes && file.open(QIODevice::ReadOnly)) {
        if (const std::optional<MatchStatistics> read = Decode(file.read(MaximumFileBytes + 1))) {
            stats = *read;
            return Reading::Read;
        }
        file.close();
    }
    // Kept for whoever wants to look at it, under a name no later setting-aside takes.
    const QString stem = path_ + SetAsideSuffix +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = stem;
    // Appends -2, -3 and so on until the name is free, counting a dangling link as taken: a second
    // damaged file in the same second becomes "...-2".
    for (int n = 2; QFileInfo::exists(aside) || QFileInfo(aside).isSymLink(); ++n) {
        aside = stem + '-' + QString::number(n);
    }
    // When the damaged file cannot be moved, it stays in place and stuck_ stops every later Save
    // from overwriting it.
    if (!QFile::rename(path_, aside)) {
        stuck_ = true;
        return Reading::Stuck;
    }
    setAsidePath_ = aside;
    return Reading::SetAside;
}

bool StatisticsFile::Save(const MatchStatistics& stats) {
    // mkpath creates any missing parent folders and also succeeds when they already exist.
    if (stuck_ || !QDir().mkpath(QFileInfo(path_).absolutePath())) {
        return false;
    }
    QSaveFile file(path_);
    // Never written in place: without a temporary file beside it, nothing is written.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    const QByteArray text = Encode(stats);
    // A short write abandons the temporary file, so any old file stays as it was.
    if (file.write(text) != text.size()) {
        file.cancelWriting();
        return false;
    }
    return Commit(file);
}

bool StatisticsFile::Commit(QSaveFile& file) {
    return file.commit();
}
