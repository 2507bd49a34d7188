#pragma once

#include "match_statistics.h"

#include <QByteArray>
#include <QString>
#include <optional>

class QSaveFile;

// The player's statistics on disk: a small JSON file of their own, apart from the settings,
// by default $XDG_DATA_HOME/KOVA/Marvole/statistiques.json (~/.local/share/KOVA/Marvole/). It
// holds {"format": 1, "rules": [...]}, one object per rule in rule order, each giving every
// figure of RuleStatistics as a whole number under its own key ("played", "won", ...).
//
// A write goes whole to a temporary file beside it, renamed over the old file only once
// complete, so a crash or a kill at any moment leaves either the old file or the new one.
class StatisticsFile {
public:
    enum class Reading {
        Read,     // the file held statistics
        Missing,  // no file yet: empty statistics
        SetAside, // unreadable or damaged: renamed to SetAsidePath(), empty statistics
        Stuck,    // unreadable or damaged, and it could not be moved: it is left as it is and
                  // Save refuses to replace it
    };

    explicit StatisticsFile(QString path = DefaultPath());
    virtual ~StatisticsFile() = default;
    StatisticsFile(const StatisticsFile&) = delete;
    StatisticsFile& operator=(const StatisticsFile&) = delete;

    static QString DefaultPath();
    const QString& Path() const { return path_; }
    // Where the last Load set a damaged file aside: Path() + ".damaged-" + the time.
    const QString& SetAsidePath() const { return setAsidePath_; }

    Reading Load(MatchStatistics& stats);
    // Creates the folder if need be; false when the file could not be written (the old one, if
    // any, is then as it was).
    bool Save(const MatchStatistics& stats);

    static QByteArray Encode(const MatchStatistics& stats);
    // None unless the text holds the statistics of every rule, each consistent.
    static std::optional<MatchStatistics> Decode(const QByteArray& text);

protected:
    // The last step of Save: the complete temporary file takes the file's place.
    virtual bool Commit(QSaveFile& file);

private:
    QString path_;
    QString setAsidePath_;
    bool stuck_ = false;
};
