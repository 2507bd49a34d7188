#pragma once

// A player at the table as the tests see it: a script of actions that the host performs
// whenever the match hands control to the screen (waiting for the player, pausing on a remark,
// showing a message, processing pending events), and a record of everything the match showed,
// said and played, in order.

#include "game.h"
#include "game_host.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Where the match handed control to the host.
enum class Moment {
    Wait,   // WaitUntil: the match waits for the player
    Say,    // a remark's pause
    Dialog, // a message dialog is open
    Events, // ProcessEvents during a placement
};

struct PlayerAction {
    enum class Kind { Click, Press, Move, Release, DropAt, Key, Pass, Abandon, Idle };
    Kind What = Kind::Pass;
    int Tile = 0;
    MouseButton Button = MouseButton::Left;
    int X = 0, Y = 0; // in the tile image's own coordinates; for DropAt the table position
                      // where the image's top-left corner is let go
    ChainEnd End = ChainEnd::AsPlaced; // for Key
    Moment At = Moment::Wait;

    // The same action, performed at another moment.
    PlayerAction During(Moment moment) const;
};

// A left click in the middle of the tile's image, as the window reports it: press, click,
// release.
PlayerAction ClickTile(int k);
PlayerAction PressTile(int k, MouseButton button, int x, int y);
PlayerAction MoveTile(int k, int x, int y);
// A left release is reported as a click followed by the release, as the window does.
PlayerAction ReleaseTile(int k, MouseButton button, int x, int y);
// Press with the left button in the middle of the image, drag until the image's top-left
// corner is at (left, top) of the table, release.
PlayerAction DropTileAt(int k, int left, int top);
// Enter (or the key naming end) on tile k, as the table's keyboard play sends it.
PlayerAction KeyOnTile(int k, ChainEnd end = ChainEnd::AsPlaced);
PlayerAction PassTurn();
PlayerAction AbandonMatch();
// Lets one moment pass without acting (to act at a later moment of the same kind).
PlayerAction Idle(Moment moment);

std::string Describe(const PlayerAction& action);

class ScriptedHost : public GameHost {
public:
    void Attach(Game& game) { Table = &game; }

    // Appends actions to the script. Each is performed at the first moment of its kind once
    // the actions before it have been performed; a moment performs every action due at it.
    void Then(const PlayerAction& action) { Script.push_back(action); }
    void Then(std::initializer_list<PlayerAction> actions);
    bool ScriptDone() const { return Script.empty(); }

    // Asked for an action when no scripted action is due (a random player, say), again and
    // again while it answers one; nullopt: nothing (more) to do at this moment.
    std::function<std::optional<PlayerAction>(Moment)> Improvise;
    // Called after every action performed.
    std::function<void(const PlayerAction&, Moment)> AfterAction;
    // Called whenever the match hands control to the host, before any action.
    std::function<void(Moment)> OnMoment;

    // Everything in order: "say: text [ms]", "dialog: text", "sound: name", "sync sound: name",
    // "comment: text", "comment colour: Red", "Label5: text", "Label6 colour: Red",
    // "show: PassBtn", "hide: PassBtn", "player: ...", and "stuck" when the match waited for a
    // player whose script was over (the host then abandons, so that the match unwinds).
    std::vector<std::string> Log;
    bool Recording = true;
    int Stuck = 0;

    std::vector<std::string> Entries(const std::string& kind) const; // texts after "kind: "
    std::vector<std::string> Messages() const { return Entries("dialog"); }
    std::vector<std::string> Sounds() const { return Entries("sound"); }
    std::vector<std::string> Remarks() const; // Say texts, without their pause
    std::string Comment;                      // the commentary line as it stands
    std::string ScoreText[2];                 // Label5, Label6 as they stand
    TextColour ScoreColour[2] = {TextColour::Black, TextColour::Black};
    bool Busy = false;
    int Moves = 0;        // TileMoved notifications
    int RoundsPlayed = 0; // times the Pass button appeared: once for every round played

    // --- GameHost ------------------------------------------------------------------------------
    void Say(const std::string& text, int milliseconds) override;
    void ShowMessageDialog(const std::string& text) override;
    void PlaySoundEffect(const std::string& name) override;
    void PlaySoundEffectSync(const std::string& name) override;
    void SetCommentText(const std::string& text) override;
    void SetCommentColour(TextColour colour) override;
    void SetScoreText(ScoreLabel label, const std::string& text) override;
    void SetScoreColour(ScoreLabel label, TextColour colour) override;
    void SetButtonVisible(TableButton button, bool visible) override;
    void TileMoved(int k) override;
    void TileRaised(int k) override;
    void TileRepainted(int k) override;
    void TileCursorChanged(int k) override;
    void SetBusyCursor(bool busy) override;
    void ProcessEvents() override;
    void WaitUntil(const std::function<bool()>& done) override;

    bool ButtonVisible(TableButton button) const;

private:
    // Performs every action due at this moment.
    void ActAt(Moment moment);
    // Performs the next action due at this moment; false when the moment is over.
    bool PerformNext(Moment moment);
    void Perform(const PlayerAction& action);
    void Record(std::string entry);

    Game* Table = nullptr;
    std::deque<PlayerAction> Script;
    bool LeftHeld = false;
    std::array<bool, 5> Visible{};
};
