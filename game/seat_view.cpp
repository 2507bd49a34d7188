/*
 * Builds what one seat may know of a round by scanning every tile's location into bit sets,
 * copying the chain's ends, the counts and the scores, then replaying the round's event record
 * through a KnowledgeTracker to learn which values the other hand cannot hold. The other hand's
 * face-up tiles are placed in the tracker after the replay.
 */
#include "seat_view.h"

#include "game.h"
#include "knowledge_tracker.h"

SeatView ViewOfSeat(const Game& game, int seat, OtherSide other) {
    // Any seat other than PlayerHand takes PlayerHand as the other side.
    const auto mine = static_cast<::Location>(seat);
    const ::Location theirs = mine == PlayerHand ? ComputerHand : PlayerHand;
    SeatView view;
    view.Rule = game.Rule();
    view.Other = other;
    for (int i = 0; i < Game::TileCount; ++i) {
        const TDomino& tile = game.Tiles[static_cast<std::size_t>(i)];
        if (tile.Location == mine) {
            view.Hand |= TileBits::Bit(i);
        } else if (tile.Location == Chain) {
            view.Chain |= TileBits::Bit(i);
        } else if (tile.Location == theirs && mine == PlayerHand && tile.FaceUp) {
            // Only the computer's tiles are ever shown face up to the other seat.
            view.OtherShown |= TileBits::Bit(i);
        }
    }
    view.ChainLength = TileBits::Size(view.Chain);
    if (game.LeftEnd && game.RightEnd) {
        view.LeftValue = game.LeftValue;
        view.RightValue = game.RightValue;
        view.LeftDouble = game.LeftEnd->IsDouble();
        view.RightDouble = game.RightEnd->IsDouble();
    } else {
        // Without both end tiles the chain is reported empty, and the end values keep their zero
        // defaults.
        view.ChainLength = 0;
    }
    view.OtherHandCount = game.CountIn(theirs);
    view.StockCount = game.CountIn(Stock);
    view.MyScore = mine == PlayerHand ? game.PlayerScore() : game.ComputerScore();
    view.OtherScore = mine == PlayerHand ? game.ComputerScore() : game.PlayerScore();

    // A Person may pass at will, so only the other two kinds let a pass reveal anything.
    const bool passesReveal = other != OtherSide::Person;
    const bool drawsReveal =
        other == OtherSide::DescribedDovid ||
        (other == OtherSide::Expert && (game.Rule() == RuleDoubleSix || game.Rule() == RuleDoubleSixPoints));
    // Newest first; when the other side has no event yet, OtherPassedLast stays false.
    for (auto event = game.RoundEvents().rbegin(); event != game.RoundEvents().rend(); ++event) {
        if (event->Side == theirs) {
            view.OtherPassedLast = event->What == RoundEvent::Kind::Pass;
            break;
        }
    }
    KnowledgeTracker tracker(theirs, passesReveal, drawsReveal);
    tracker.Replay(game.RoundEvents());
    // Clearing the lowest bit each step: 0b1010 places tile 1, then tile 3.
    for (TileBits::Set shown = view.OtherShown; shown; shown &= shown - 1) {
        tracker.Place(std::countr_zero(shown));
    }
    // Padding entries are 0, which rules out no value; surplus entries are dropped.
    view.OtherLacks = tracker.Lacks();
    // Every face-down tile of the other hand has one entry, whatever the record held.
    view.OtherLacks.resize(
        static_cast<std::size_t>(view.OtherHandCount - TileBits::Size(view.OtherShown)), 0);
    return view;
}
