#pragma once

#include "match_record.h"

// Told by the game when a match has ended, won, lost, drawn or abandoned, once the match call
// has unwound and the table is at rest.
class MatchObserver {
public:
    virtual ~MatchObserver() = default;
    virtual void MatchFinished(const MatchRecord& record) = 0;
};
