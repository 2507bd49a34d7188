/*
 * Turns a test's script of player actions into the mouse, keyboard and button calls a window would
 * deliver to the Game, and records each host notification as a "kind: text" line in Log. Then
 * queues actions in a deque. Whenever the match hands over control (Say, ShowMessageDialog,
 * ProcessEvents, WaitUntil), the due actions at that moment are drained, with Improvise asked once
 * the script has none. Perform maps each action to Game event calls and keeps LeftHeld across
 * separate Press and Release actions. Attach must come before any action is performed, because
 * Perform dereferences Table; Entries and Remarks later strip the log prefixes.
 */
#include "scripted_host.h"

#include <utility>

namespace {

// Gives the enumerator spelling used in the "show:" and "hide:" log entries; "?" appears only for
// a value outside the listed enumerators.
const char* Name(TableButton button) {
    switch (button) {
    case TableButton::PlayBtn:
        return "PlayBtn";
    case TableButton::PassBtn:
        return "PassBtn";
    case TableButton::AbortBtn:
        return "AbortBtn";
    case TableButton::RulesBtn:
        return "RulesBtn";
    case TableButton::QuitBtn:
        return "QuitBtn";
    }
    return "?";
}

const char* Name(TextColour colour) {
    switch (colour) {
    case TextColour::Black:
        return "Black";
    case TextColour::Red:
        return "Red";
    case TextColour::White:
        return "White";
    }
    return "?";
}

// Only Label5 is tested for, so any other value prints as "Label6".
const char* Name(ScoreLabel label) {
    return label == ScoreLabel::Label5 ? "Label5" : "Label6";
}

// Lower-case names, used only in the press and release descriptions.
const char* Name(MouseButton button) {
    switch (button) {
    case MouseButton::Left:
        return "left";
    case MouseButton::Right:
        return "right";
    case MouseButton::Middle:
        return "middle";
    }
    return "?";
}

// Carries its own leading space, so AsPlaced leaves "key 3" as it is while Left gives "key 3
// left".
std::string EndName(ChainEnd end) {
    switch (end) {
    case ChainEnd::Left:
        return " left";
    case ChainEnd::Right:
        return " right";
    case ChainEnd::AsPlaced:
        break;
    }
    return "";
}

// Every action helper builds through here, so fields a kind does not use get fixed values, and At
// keeps its default Moment::Wait.
PlayerAction Make(PlayerAction::Kind what, int k, MouseButton button, int x, int y) {
    PlayerAction action;
    action.What = what;
    action.Tile = k;
    action.Button = button;
    action.X = x;
    action.Y = y;
    return action;
}

} // namespace

// For example, ClickTile(3).During(Moment::Say) clicks tile 3 during a remark's pause instead of
// while the match waits.
PlayerAction PlayerAction::During(Moment moment) const {
    PlayerAction action = *this;
    action.At = moment;
    return action;
}

// X and Y stay 0 because Perform clicks the image's centre, measured when the action runs.
PlayerAction ClickTile(int k) {
    return Make(PlayerAction::Kind::Click, k, MouseButton::Left, 0, 0);
}
PlayerAction PressTile(int k, MouseButton button, int x, int y) {
    return Make(PlayerAction::Kind::Press, k, button, x, y);
}
PlayerAction MoveTile(int k, int x, int y) {
    return Make(PlayerAction::Kind::Move, k, MouseButton::Left, x, y);
}
PlayerAction ReleaseTile(int k, MouseButton button, int x, int y) {
    return Make(PlayerAction::Kind::Release, k, button, x, y);
}
PlayerAction DropTileAt(int k, int left, int top) {
    return Make(PlayerAction::Kind::DropAt, k, MouseButton::Left, left, top);
}
PlayerAction KeyOnTile(int k, ChainEnd end) {
    PlayerAction action = Make(PlayerAction::Kind::Key, k, MouseButton::Left, 0, 0);
    action.End = end;
    return action;
}

// Pass and Abandon carry tile 0, and Perform does not pass it on for these kinds.
PlayerAction PassTurn() {
    return Make(PlayerAction::Kind::Pass, 0, MouseButton::Left, 0, 0);
}
PlayerAction AbandonMatch() {
    return Make(PlayerAction::Kind::Abandon, 0, MouseButton::Left, 0, 0);
}
// Idle is the only helper that sets its moment itself.
PlayerAction Idle(Moment moment) {
    return Make(PlayerAction::Kind::Idle, 0, MouseButton::Left, 0, 0).During(moment);
}

// Gives the text logged after "player: "; for example, PressTile(4, MouseButton::Right, 10, 5)
// reads "press 4 right at 10,5".
std::string Describe(const PlayerAction& a) {
    const std::string tile = std::to_string(a.Tile);
    const std::string at = " at " + std::to_string(a.X) + "," + std::to_string(a.Y);
    switch (a.What) {
    case PlayerAction::Kind::Click:
        return "click " + tile;
    case PlayerAction::Kind::Press:
        return "press " + tile + " " + Name(a.Button) + at;
    case PlayerAction::Kind::Move:
        return "move " + tile + at;
    case PlayerAction::Kind::Release:
        return "release " + tile + " " + Name(a.Button) + at;
    case PlayerAction::Kind::DropAt:
        return "drop " + tile + at;
    case PlayerAction::Kind::Key:
        return "key " + tile + EndName(a.End);
    case PlayerAction::Kind::Pass:
        return "pass";
    case PlayerAction::Kind::Abandon:
        return "abandon";
    case PlayerAction::Kind::Idle:
        return "idle";
    }
    return "?";
}

// Appends in the listed order, so actions run in the order they were written, within one call and
// across calls.
void ScriptedHost::Then(std::initializer_list<PlayerAction> actions) {
    for (const PlayerAction& action : actions) {
        Script.push_back(action);
    }
}

// With Recording off, only the log entry is dropped; callers still update Comment, ScoreText,
// Visible and the counters.
void ScriptedHost::Record(std::string entry) {
    if (Recording) {
        Log.push_back(std::move(entry));
    }
}

// For example, kind "say" on "say: Hi [2000]" gives "Hi [2000]"; "sync sound: x" is not a "sound"
// entry, because the prefix must start the entry.
std::vector<std::string> ScriptedHost::Entries(const std::string& kind) const {
    const std::string prefix = kind + ": ";
    std::vector<std::string> texts;
    for (const std::string& entry : Log) {
        if (entry.starts_with(prefix)) {
            texts.push_back(entry.substr(prefix.size()));
        }
    }
    return texts;
}

std::vector<std::string> ScriptedHost::Remarks() const {
    std::vector<std::string> texts;
    for (std::string text : Entries("say")) {
        // Cuts at the last " [", the pause suffix Say appends, so "Hi [2000]" becomes "Hi";
        // without " [", rfind gives npos and the whole text is kept.
        texts.push_back(text.substr(0, text.rfind(" [")));
    }
    return texts;
}

bool ScriptedHost::ButtonVisible(TableButton button) const {
    // Indexed by the enum value into the five-entry Visible array; all entries start false until
    // SetButtonVisible is called.
    return Visible[static_cast<std::size_t>(button)];
}

// Only the script's front is examined; if it is due at another moment, it holds back every later
// scripted action, and Improvise is asked instead.
bool ScriptedHost::PerformNext(Moment moment) {
    std::optional<PlayerAction> action;
    if (!Script.empty() && Script.front().At == moment) {
        action = Script.front();
        Script.pop_front();
    } else if (Improvise) {
        action = Improvise(moment);
    }
    if (!action) {
        return false;
    }
    Perform(*action);
    // An idle action lets this moment pass; during a wait the player is still to act.
    return action->What != PlayerAction::Kind::Idle || moment == Moment::Wait;
}

// OnMoment runs once per handover, even if no action follows; the loop then performs actions until
// PerformNext reports the moment over.
void ScriptedHost::ActAt(Moment moment) {
    if (OnMoment) {
        OnMoment(moment);
    }
    // After an abandon every pause returns at once.
    while (!(Table && Table->Abandoned()) && PerformNext(moment)) {
    }
}

// Logging first places the player's entry before any entries the game produces in reaction to it.
void ScriptedHost::Perform(const PlayerAction& a) {
    Record("player: " + Describe(a));
    Game& game = *Table;
    // When Game::IsTile rejects the index, as it may for the tile 0 of Pass, Abandon and Idle, a
    // default TileImage stands in, and only its sizes feed cx and cy.
    const TileImage image = Game::IsTile(a.Tile) ? game.Tile(a.Tile).Image : TileImage{};
    // The image's centre in its own coordinates; a 30 by 60 image gives (15, 30).
    const int cx = image.Width / 2, cy = image.Height / 2;
    switch (a.What) {
    case PlayerAction::Kind::Click:
        // Mirrors the window's order for a click: down with the left button held, click, then up
        // after the button is no longer held.
        LeftHeld = true;
        game.KovaImage1MouseDown(a.Tile, MouseButton::Left, true, cx, cy);
        game.KovaImage1Click(a.Tile);
        LeftHeld = false;
        game.KovaImage1MouseUp(a.Tile, MouseButton::Left, cx, cy);
        break;
    case PlayerAction::Kind::Press:
        // Once a left press has happened, LeftHeld stays true until a left release, so a right
        // press in between is reported with the left button still held.
        LeftHeld = LeftHeld || a.Button == MouseButton::Left;
        game.KovaImage1MouseDown(a.Tile, a.Button, LeftHeld, a.X, a.Y);
        break;
    case PlayerAction::Kind::Move:
        game.KovaImage1MouseMove(a.Tile, a.X, a.Y);
        break;
    case PlayerAction::Kind::Release:
        // Only a left release produces the click before the up event, as a window reports it.
        if (a.Button == MouseButton::Left) {
            LeftHeld = false;
            game.KovaImage1Click(a.Tile);
        }
        game.KovaImage1MouseUp(a.Tile, a.Button, a.X, a.Y);
        break;
    case PlayerAction::Kind::DropAt:
        LeftHeld = true;
        // For example, for a 40x20 image at (100, 50) dropped at (160, 80), the centre (20, 10) is
        // grabbed and the move goes to (80, 40), which shifts the image by (60, 30).
        game.KovaImage1MouseDown(a.Tile, MouseButton::Left, true, cx, cy);
        // The image follows the mouse only if a drag started; then the grabbed point stays
        // under the mouse and the image's corner lands on the target.
        game.KovaImage1MouseMove(a.Tile, cx + a.X - image.Left, cy + a.Y - image.Top);
        LeftHeld = false;
        game.KovaImage1Click(a.Tile);
        game.KovaImage1MouseUp(a.Tile, MouseButton::Left, cx, cy);
        break;
    case PlayerAction::Kind::Key:
        // The tile index and chain end go straight to the game's keyboard handler; no mouse state
        // changes.
        game.KeyboardPress(a.Tile, a.End);
        break;
    case PlayerAction::Kind::Pass:
        // Pass is the Button2Click handler, and Abandon below is Button3Click, the same call
        // WaitUntil makes when the player is stuck.
        game.Button2Click();
        break;
    case PlayerAction::Kind::Abandon:
        game.Button3Click();
        break;
    case PlayerAction::Kind::Idle:
        break;
    }
    // The moment passed is the action's own At, which for an improvised action is whatever
    // Improvise set, not necessarily the moment being served.
    if (AfterAction) {
        AfterAction(a, a.At);
    }
}

// Busy is set while the pause's actions run and is cleared afterwards, whatever SetBusyCursor set
// meanwhile; the "[ms]" suffix is what Remarks strips.
void ScriptedHost::Say(const std::string& text, int milliseconds) {
    Record("say: " + text + " [" + std::to_string(milliseconds) + "]");
    Comment = text;
    Busy = true;
    ActAt(Moment::Say);
    Busy = false;
}

// A dialog is a handover point: due Dialog actions run while it is open.
void ScriptedHost::ShowMessageDialog(const std::string& text) {
    Record("dialog: " + text);
    ActAt(Moment::Dialog);
}

// Sounds are only logged; they never hand control to the script.
void ScriptedHost::PlaySoundEffect(const std::string& name) {
    Record("sound: " + name);
}

void ScriptedHost::PlaySoundEffectSync(const std::string& name) {
    Record("sync sound: " + name);
}

// Comment keeps the latest text even when Recording is off.
void ScriptedHost::SetCommentText(const std::string& text) {
    Comment = text;
    Record("comment: " + text);
}

void ScriptedHost::SetCommentColour(TextColour colour) {
    Record(std::string("comment colour: ") + Name(colour));
}

// The label's enum value indexes the two-entry ScoreText and ScoreColour arrays.
void ScriptedHost::SetScoreText(ScoreLabel label, const std::string& text) {
    ScoreText[static_cast<int>(label)] = text;
    Record(std::string(Name(label)) + ": " + text);
}

void ScriptedHost::SetScoreColour(ScoreLabel label, TextColour colour) {
    ScoreColour[static_cast<int>(label)] = colour;
    Record(std::string(Name(label)) + " colour: " + Name(colour));
}

void ScriptedHost::SetButtonVisible(TableButton button, bool visible) {
    Visible[static_cast<std::size_t>(button)] = visible;
    // Only showing PassBtn counts; hiding it or changing another button adds 0, and showing it
    // twice counts twice.
    RoundsPlayed += button == TableButton::PassBtn && visible ? 1 : 0;
    Record(std::string(visible ? "show: " : "hide: ") + Name(button));
}

// Only moves are counted; raise, repaint and cursor notifications have no effect here.
void ScriptedHost::TileMoved(int) {
    ++Moves;
}
void ScriptedHost::TileRaised(int) {}
void ScriptedHost::TileRepainted(int) {}
void ScriptedHost::TileCursorChanged(int) {}
void ScriptedHost::SetBusyCursor(bool busy) {
    Busy = busy;
}

// Scripted Events actions run re-entrantly, inside the match's own call.
void ScriptedHost::ProcessEvents() {
    ActAt(Moment::Events);
}

// Performs Wait actions until done() holds; an Idle action returns true at Wait, so the loop just
// checks done() again.
void ScriptedHost::WaitUntil(const std::function<bool()>& done) {
    if (OnMoment) {
        OnMoment(Moment::Wait);
    }
    while (!done()) {
        if (Table && Table->Abandoned()) {
            return;
        }
        // With neither a script action nor an improvised one, the player is stuck: the count and
        // log record it, and the match is given up through Button3Click.
        if (!PerformNext(Moment::Wait)) {
            // Nobody is left to act: give up the match so that it unwinds.
            ++Stuck;
            Record("stuck");
            Table->Button3Click();
        }
    }
}
