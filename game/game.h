#pragma once

#include "chain_geometry.h"
#include "computer_decider.h"
#include "decision.h"
#include "domino.h"
#include "game_host.h"
#include "match_observer.h"
#include "random_source.h"
#include "round_event.h"
#include "table_layout.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

enum class MouseButton { Left, Right, Middle };

// The table and the match: the 28 tiles and where each lies, the chain, the scores, and every
// operation of a match from the Play button to the final message. A match is one synchronous
// call (Button1Click); wherever it waits for the player or pauses for a remark it asks the host,
// whose event processing may run the player's handlers nested inside that call. The handlers talk
// to the running match only through the flags below.
//
// Once the player abandons (Button3Click), the match stops at the very next point where it gets
// control back from the host: no further move, settlement, message or sound.
class Game {
public:
    Game(GameHost& host, RandomSource& random);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // --- layout of the 800x600 table, in table pixels ----------------------------------------
    static constexpr int StockLeft = TableLayout::StockCorner.X; // left of stock column 0
    static constexpr int StockTop = TableLayout::StockCorner.Y;  // top of stock row 0
    static constexpr int CellWidth = TableLayout::CellWidth;     // pitch of columns and slots
    static constexpr int CellHeight = TableLayout::CellHeight;   // pitch of stock rows
    static constexpr int ComputerHandLeft = TableLayout::ComputerHandCorner.X;
    static constexpr int ComputerHandTop = TableLayout::ComputerHandCorner.Y;
    static constexpr int TableLeft =
        TableLayout::ChainArea.Left; // the chain's first tile lies here
    static constexpr int TableTop = TableLayout::ChainArea.Top;
    static constexpr int TableRight = TableLayout::ChainArea.Right();
    static constexpr int TableBottom = TableLayout::ChainArea.Bottom();
    static constexpr int PlayerHandLeft = TableLayout::PlayerHandCorner.X;
    static constexpr int PlayerHandTop = TableLayout::PlayerHandCorner.Y;
    static constexpr int StockColumns = TableLayout::StockColumns;
    static constexpr int StockRows = TableLayout::StockRows;
    static constexpr int HandSlots = TableLayout::HandSlots; // a hand never holds more tiles

    // --- state read by the window ------------------------------------------------------------
    static constexpr int TileCount = 28;
    std::array<TDomino, TileCount> Tiles; // tile k is Tiles[k - 1]; k = a(a+1)/2 + b + 1

    // The chain: its two end tiles (the same tile while it holds one, none while it is empty)
    // and the open value at each end.
    TDomino* LeftEnd = nullptr;
    TDomino* RightEnd = nullptr;
    int LeftValue = 0;
    int RightValue = 0;

    int Rule() const { return rule_; }
    // The rule of the next match; chosen on the rules screen or read from the settings.
    void SetRule(int rule) { rule_ = rule; }
    // Who decides the computer's moves: the described Dovid (LevelNormal) or the stronger player
    // (LevelExpert); set from the options between matches.
    static constexpr int LevelNormal = 0;
    static constexpr int LevelExpert = 1;
    int Level() const { return level_; }
    void SetLevel(int level) { level_ = level; }
    // How long the stronger player searches (the soak makes it search less).
    const ExpertPlayer::Settings& ExpertSearch() const { return expertSearch_; }
    void SetExpertSearch(const ExpertPlayer::Settings& search) { expertSearch_ = search; }
    int PlayerScore() const {
        return playerScore_;
    }                                                    // shown in Label6; under rule 0 the tiles
                                                         // the player laid
    int ComputerScore() const { return computerScore_; } // shown in Label5
    bool Abandoned() const { return abandoned_; }
    int RoundNumber() const { return roundNumber_; }
    // What both sides saw of the round dealt last, in order: every tile laid, draw and pass.
    const std::vector<RoundEvent>& RoundEvents() const { return roundEvents_; }
    // Who won the last finished round: ComputerHand (0), NoRoundWinner, PlayerHand (3).
    std::uint8_t RoundOutcome() const { return roundOutcome_; }
    static constexpr std::uint8_t NoRoundWinner = 1;

    // The flags through which the handlers talk to the running match; only the handlers below
    // and the turn loop write them.
    bool WaitingForClick() const { return waitingForClick_; } // a wait for the player runs
    int ClickedTile() const { return clickedTile_; } // the tile pressed or clicked in that wait
    bool PassRequested() const { return passRequested_; }
    bool Dragging() const { return dragging_; }           // ClickedTile follows the mouse
    bool PlayerMayMove() const { return playerMayMove_; } // a hand tile may be dragged

    // True from the start of Button1Click until it returns.
    bool MatchRunning() const { return running_; }
    // Told of every match as Button1Click returns; none: nobody is told.
    void SetMatchObserver(MatchObserver* observer) { observer_ = observer; }
    // Rounds of the current (or last) match played to their settlement.
    int RoundsPlayed() const { return roundsPlayed_; }
    // Tile numbers from the bottom of the stacking order to the top.
    const std::vector<int>& StackingOrder() const { return stacking_; }
    // The topmost tile whose image contains (x, y) (left/top edges inside, right/bottom
    // outside), or 0 when none does.
    int TopmostTileAt(int x, int y) const;
    // New picture sizes (another tile set): every tile's image is resized where it lies.
    void SetTileSizes(const TileSizes& sizes);

    // --- handlers called by the window -------------------------------------------------------
    void Button1Click(); // Play: runs the whole match, returns when it is over or abandoned
    void Button2Click(); // Pass
    void Button3Click(); // Abandon (also the first step of Quit and of closing the window)
    void KovaImage1Click(int k);
    // x, y in the tile image's own coordinates; leftDown: the left button is held.
    void KovaImage1MouseDown(int k, MouseButton button, bool leftDown, int x, int y);
    void KovaImage1MouseMove(int k, int x, int y);
    void KovaImage1MouseUp(int k, MouseButton button, int x, int y);
    // Tile k played or drawn from the keyboard: judged exactly as a press and release that did
    // not move it; a hand tile that fits both ends goes to end. Ignored while no wait for the
    // player runs or a tile is held by the mouse.
    void KeyboardPress(int k, ChainEnd end = ChainEnd::AsPlaced);

    // --- the match and the set-up of a round -------------------------------------------------
    // Sets up one round and plays it; returns once it is settled or abandoned.
    void NewRound();
    // Gathers all 28 tiles face down into random cells of the stock grid; the chain is empty.
    void ShuffleToStock();
    // Seven stock tiles to the computer, then seven to the player.
    void Deal();
    // The computer's tile with the greatest pip sum (lowest tile number on ties), or none.
    TDomino* HeaviestComputerTile();
    // The computer lays its heaviest tile as the first tile of the chain.
    void PlayOpeningTile();
    // Rule 3: names the starter (1 and 0, or 0 and 1), scores its 2 points and says why.
    void BergenOpening(int& ComputerStarts, int& PlayerStarts);

    // --- the end of a round and of the match -------------------------------------------------
    // True when the round is over (an empty hand or a block), after settling it.
    bool EndOfRound();
    void SettleBlockedBergen();
    int ComputerPips() const;
    int PlayerPips() const;
    // Rule 1: credits the last round's winner with the pip difference and shows the summary.
    void AwardRoundPoints();
    bool MatchOver() const;
    void ReportMatchResult();

    // --- points scored during play -----------------------------------------------------------
    // The open ends add up to a multiple of five (doubles at the ends count twice); false on
    // an empty chain and when both ends show 0.
    bool EndsMultipleOfFive() const;
    // Both ends show the same value; false on an empty chain.
    bool EndsEqual() const;
    // Rule 2 and rule 3 points for the tile just laid, credited to the hand it came from.
    void ScoreFives(TDomino& tile);
    void ScoreCaps(TDomino& tile);

    // --- turns ---------------------------------------------------------------------------------
    // Plays the dealt round, the player first, until it is settled or abandoned.
    void TurnLoop();
    // The computer, having no move, draws a stock tile or passes.
    void ComputerPassOrDraw();
    // The player's draw of a stock tile into his first free slot.
    void PlayerDraws(TDomino& tile);
    void SetTilesCursor(bool handPoint);
    // Stock tiles may be drawn (hand-point) while the player holds fewer than 7 tiles.
    void UpdateStockCursor();
    void ResetButtons();

    // The computer's tile to play, or none when none fits. Reads only the tiles the computer
    // can see (its hand and the chain) and the open ends; changes nothing.
    TDomino* ChooseComputerMove();

    // The stronger player's move for the player's seat, as a hint: reads only what the player
    // can see and changes nothing (its chance is its own, so the match's is untouched).
    Decision Hint() const;

    // --- the chain -----------------------------------------------------------------------------
    // Lays a tile that fits an open end (any tile on an empty chain) and scores it. A tile that
    // fits both ends goes to the end asked for, when one is; otherwise the chain decides.
    void PlaceOnChain(TDomino& tile, ChainEnd end = ChainEnd::AsPlaced);
    // Anchor point k of q is not covered by a tile of the chain.
    bool ProbeFree(int k, const TDomino& q) const;

    // --- tiles ---------------------------------------------------------------------------------
    // Paints the tile again from its face, orientation and values; its image takes the size of
    // the picture it now shows.
    void Draw(TDomino& tile);
    // Swaps the tile's two values for good, then draws it.
    void Flip(TDomino& tile);

    static bool IsTile(int k); // 1..28
    TDomino& Tile(int k) { return Tiles[k - 1]; }
    const TDomino& Tile(int k) const { return Tiles[k - 1]; }
    int NumberOf(const TDomino& tile) const { return static_cast<int>(&tile - Tiles.data()) + 1; }
    int CountIn(::Location where) const;

private:
    bool PlayerTurn();
    void ComputerTurn();
    void Record(RoundEvent::Kind what, ::Location side, int tile = 0);
    void PlayerLays(TDomino& tile);
    void RefuseAction(TDomino& tile);
    void ComputerPasses();
    bool RoundBlocked() const;
    void SettleEmptiedHand(::Location winner);
    void RevealComputerHand();
    void PlayRounds();
    MatchRecord Outcome() const;
    bool DrawForTheStart(int& ComputerMark, int& PlayerMark);
    void WaitForPlayer(const std::function<bool()>& actionTaken);
    void EndPress();
    void RefreshScoreLabels(::Location side);
    void AddPoints(::Location side, int points);
    void ShowScore(::Location side);
    int EndCount() const;
    bool Fits(const TDomino& tile) const;
    bool Dropped(const TDomino& tile) const;
    static Point SlotCorner(::Location hand, int slot);
    int FirstFreeSlot(::Location hand) const;
    void ExtendEnd(TDomino& tile, bool atLeft, const ChainCandidate* place);
    int PipsIn(::Location where) const;
    void Reveal(TDomino& tile);
    void MoveImage(TDomino& tile, int left, int top);
    void Raise(TDomino& tile);
    void SetCursor(TDomino& tile, bool handPoint);
    const TDomino* TopmostTile(Point p, const std::function<bool(const TDomino&)>& seen) const;

    // Gives the tests' position builders the state a match would have reached.
    friend struct TableSetup;

    GameHost& host_;
    RandomSource& random_;
    NormalDecider normalLevel_;
    ExpertDecider expertLevel_;
    TileSizes sizes_;
    std::vector<int> stacking_;
    bool running_ = false;
    MatchObserver* observer_ = nullptr;
    int roundsPlayed_ = 0;
    int rule_ = RuleDoubleSix;
    int level_ = LevelNormal;
    ExpertPlayer::Settings expertSearch_;
    std::vector<RoundEvent> roundEvents_;
    int playerScore_ = 0;
    int computerScore_ = 0;
    bool abandoned_ = false;
    int roundNumber_ = 0;
    std::uint8_t roundOutcome_ = 0;
    bool waitingForClick_ = false;
    int clickedTile_ = 0;
    bool passRequested_ = false;
    bool dragging_ = false;
    bool playerMayMove_ = false;
    int dragX_ = 0, dragY_ = 0; // where the dragged image was grabbed, in its own coordinates
    int dragOriginLeft_ = 0, dragOriginTop_ = 0; // where the pressed hand tile lay; it returns
                                                 // there
    // The press being held began in the current wait: only such a press may end the wait or
    // be dropped, so a press made while the match was busy starts nothing.
    bool pressInWait_ = false;
    int dragOriginTile_ = 0; // the tile whose slot dragOriginLeft_/dragOriginTop_ records
    ChainEnd chosenEnd_ = ChainEnd::AsPlaced; // named by the key that ended this wait
};
