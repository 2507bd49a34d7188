/*
 * Both levels answer with a Decision. The normal level leaves the end AsPlaced, so the chain's own
 * placement rule decides where its tile goes.
 */
#include "computer_decider.h"

#include "game.h"
#include "seat_view.h"

Decision NormalDecider::Decide(Game& game, RandomSource& random) {
    if (TDomino* tile = game.ChooseComputerMove()) {
        return {Decision::Kind::Lay, game.NumberOf(*tile), ChainEnd::AsPlaced};
    }
    // A full player hand forces a draw attempt; otherwise Below(2) returning 1 does.
    const bool tryToDraw =
        random.Below(2) == 1 || game.CountIn(PlayerHand) == Game::HandSlots;
    return {tryToDraw ? Decision::Kind::Draw : Decision::Kind::Pass, 0, ChainEnd::AsPlaced};
}

Decision ExpertDecider::Decide(Game& game, RandomSource& random) {
    return ExpertPlayer(game.ExpertSearch())
        .Decide(ViewOfSeat(game, ComputerHand, OtherSide::Person), random);
}
