#pragma once

#include <QObject>
#include <vector>

class Game;
class QKeyEvent;
class QWidget;
class TileFocusRing;
class TileView;

// Playing the table's tiles with the keyboard. A ring marks one of the tiles the player may act
// on: his hand (a row, left to right) and the stock tiles he may draw (in their rows, top to
// bottom). Left, Right, Home and End move it along a row, Up and Down between the rows, the hand
// being the top row. Enter or Space plays or draws the ringed tile exactly as a click would;
// '[' and ']', or Shift with Left and Right, lay a hand tile at the left or right end of the
// chain when it fits both. The keys act only while the match waits for the player, and the ring
// shows only then, while the keyboard is in use.
class TileKeys : public QObject {
    Q_OBJECT
public:
    TileKeys(Game& game, TileView& view, QWidget* panel);

    // Acts on one of the keys above; false for any other key, or while nothing waits for the
    // player.
    bool KeyPress(const QKeyEvent& event);
    // The match began or stopped waiting for the player. A wait starts with the ring where it
    // was if that tile is still in the hand (it was refused), else on the hand's first tile,
    // or on the stock's first one when the hand is empty.
    void SetWaiting(bool waiting);

    // The ringed tile (1..28), or 0 while there is none to act on.
    int FocusedTile() const;
    bool RingShown() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using Row = std::vector<int>;
    // The hand first (perhaps empty), then the rows of drawable stock tiles.
    std::vector<Row> Rows() const;
    // Keeps the ring on a tile that may still be acted on: the same tile, else the one now at
    // the same place of the same row, else the first of the first row that has any.
    void Settle();
    void MoveAlong(int step);
    void MoveToEnd(bool last);
    void MoveAcross(int step);
    void Focus(int row, int column);
    void UpdateRing();

    Game& game_;
    TileView& view_;
    TileFocusRing* ring_;
    bool waiting_ = false;
    int focused_ = 0;
    int row_ = 0;
    int column_ = 0;
};
