#pragma once

#include <functional>
#include <string>

// Everything the rules ask of the screen. The main window implements it with real waits on the
// event loop; the tests implement it with a scripted player. Every call runs on the one thread
// that runs the match; calls that process events (Say, ShowMessageDialog, ProcessEvents,
// WaitUntil) may run the player's handlers (tile presses, Pass, Abandon) nested inside them.

enum class TextColour { Black, Red, White };

// The image buttons of the table that the rules show and hide.
enum class TableButton { PlayBtn, PassBtn, AbortBtn, RulesBtn, QuitBtn };

// The two score labels: Label5 beside "Dovid", Label6 beside "Joueur".
enum class ScoreLabel { Label5, Label6 };

class GameHost {
public:
    virtual ~GameHost() = default;

    // Shows text on the commentary line, busy cursor over the pause, and returns after
    // milliseconds while events keep flowing; the default cursor is back afterwards.
    virtual void Say(const std::string& text, int milliseconds) = 0;
    // Shows text in the message dialog and returns once the player has closed it.
    virtual void ShowMessageDialog(const std::string& text) = 0;
    // Plays Sons/<name>.wav without waiting; a new effect cuts off the one playing.
    virtual void PlaySoundEffect(const std::string& name) = 0;
    // Plays Sons/<name>.wav and returns when it has ended, processing no events meanwhile.
    virtual void PlaySoundEffectSync(const std::string& name) = 0;

    virtual void SetCommentText(const std::string& text) = 0;
    virtual void SetCommentColour(TextColour colour) = 0;
    virtual void SetScoreText(ScoreLabel label, const std::string& text) = 0;
    virtual void SetScoreColour(ScoreLabel label, TextColour colour) = 0;
    virtual void SetButtonVisible(TableButton button, bool visible) = 0;

    // Tile k (1..28) changed; the view reads the new state from the game.
    virtual void TileMoved(int k) = 0;         // its image rectangle (position or size)
    virtual void TileRaised(int k) = 0;        // brought to the front of the stacking order
    virtual void TileRepainted(int k) = 0;     // face, orientation or values: paint it again
    virtual void TileCursorChanged(int k) = 0; // hand-point or default cursor

    // The application-wide hourglass (held at most one level deep).
    virtual void SetBusyCursor(bool busy) = 0;

    // Handles the events pending now, without waiting for more.
    virtual void ProcessEvents() = 0;
    // Processes events, sleeping between them, until done() holds. done() is checked before
    // every wait, so a wait whose condition already holds returns at once.
    virtual void WaitUntil(const std::function<bool()>& done) = 0;
};
