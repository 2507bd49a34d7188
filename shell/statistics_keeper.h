#pragma once

#include "match_observer.h"
#include "match_statistics.h"
#include "statistics_file.h"

#include <QString>
#include <functional>
#include <optional>

// Keeps the player's statistics: read once at start-up, counted and written after every match,
// written again when they are reset. Whatever goes wrong with the file is told (Tell) and play
// goes on: a damaged file is set aside and counting starts again; a write that fails is told
// once, and each later match tries again.
class StatisticsKeeper : public MatchObserver {
public:
    explicit StatisticsKeeper(StatisticsFile& file) : file_(file) {}

    // Receives a remark for the commentary line (already on the standard error).
    std::function<void(const QString&)> Tell;

    void Load();
    void MatchFinished(const MatchRecord& record) override;
    // Every rule's figures back to zero, and written so.
    void Reset();

    const MatchStatistics& Statistics() const { return stats_; }
    // The match that ended last, in this run.
    const std::optional<MatchRecord>& LastMatch() const { return last_; }

private:
    void Save();
    void Report(const QString& remark, const QString& detail);

    StatisticsFile& file_;
    MatchStatistics stats_;
    std::optional<MatchRecord> last_;
    bool failureTold_ = false;
};
