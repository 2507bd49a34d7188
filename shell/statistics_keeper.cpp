/*
 * Connects the statistics file to the running game: it loads the figures once, records each
 * finished match, saves after every change, and turns file trouble into remarks in French. Report
 * writes each remark with its path to the standard error, and passes only the remark to Tell when
 * Tell is set.
 */
#include "statistics_keeper.h"

#include <cstdio>

namespace {

const QString SetAside = QStringLiteral(
    "Les statistiques étaient illisibles : elles ont été mises de côté et repartent de zéro.");
const QString Stuck = QStringLiteral(
    "Les statistiques sont illisibles et ne seront pas enregistrées pendant cette partie.");
const QString NotSaved = QStringLiteral("Les statistiques n'ont pas pu être enregistrées.");

} // namespace

void StatisticsKeeper::Load() {
    switch (file_.Load(stats_)) {
    case StatisticsFile::Reading::Read:
    case StatisticsFile::Reading::Missing:
        break;
    case StatisticsFile::Reading::SetAside:
        Report(SetAside, file_.SetAsidePath());
        break;
    case StatisticsFile::Reading::Stuck:
        // Every write would fail the same way: nothing more is told.
        failureTold_ = true;
        Report(Stuck, file_.Path());
        break;
    }
}

void StatisticsKeeper::MatchFinished(const MatchRecord& record) {
    last_ = record;
    // The match is remembered and counted even when the save below fails.
    stats_.Record(record);
    Save();
}

void StatisticsKeeper::Reset() {
    stats_.Reset();
    Save();
}

void StatisticsKeeper::Save() {
    // A failed save is told only once per run, since failureTold_ never goes back to false. Each
    // later match still tries to save.
    if (file_.Save(stats_) || failureTold_) {
        return;
    }
    failureTold_ = true;
    Report(NotSaved, file_.Path());
}

void StatisticsKeeper::Report(const QString& remark, const QString& detail) {
    std::fprintf(stderr, "Marvole: %s (%s)\n", qUtf8Printable(remark), qUtf8Printable(detail));
    if (Tell) {
        Tell(remark);
    }
}
