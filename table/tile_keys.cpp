/*
 * Lets the keyboard move a ring over the tiles the player may take and press them as a click
 * would. Rows builds the grid afresh on each use: the hand first, then the stock rows from top to
 * bottom, each sorted from left to right. The position is kept as focused_ (a tile number, 0 for
 * none) together with row_ and column_. Settle reconciles these with the current rows, and
 * UpdateRing shows the ring only while a click is awaited and the keyboard is in use. Presses
 * reach the game through Game::KeyboardPress.
 */
#include "tile_keys.h"

#include "game.h"
#include "keyboard_use.h"
#include "kova_image.h"
#include "tile_focus_ring.h"
#include "tile_view.h"

#include <QAccessible>
#include <QKeyEvent>
#include <algorithm>
#include <map>

TileKeys::TileKeys(Game& game, TileView& view, QWidget* panel)
    : QObject(panel), game_(game), view_(view), ring_(new TileFocusRing(panel)) {
    connect(&KeyboardUse::Instance(), &KeyboardUse::Changed, this, [this] { UpdateRing(); });
}

std::vector<TileKeys::Row> TileKeys::Rows() const {
    Row hand;
    // The map orders stock rows by their top coordinate, so rows run from top to bottom whatever
    // the tile numbers.
    std::map<int, Row> stock; // by the row's top
    for (int k = 1; k <= Game::TileCount; ++k) {
        const TDomino& tile = game_.Tile(k);
        if (tile.Location == PlayerHand) {
            hand.push_back(k);
        } else if (tile.Location == Stock && (tile.Image.HandCursor || !game_.PlayerMayMove())) {
            // Outside the player's turn (the draw for the start) every stock tile may be taken.
            stock[tile.Image.Top].push_back(k);
        }
    }
    const auto byLeft = [this](int a, int b) {
        return game_.Tile(a).Image.Left < game_.Tile(b).Image.Left;
    };
    // The hand is always row 0, even when it is empty, so the stock rows start at index 1.
    std::vector<Row> rows{hand};
    for (auto& [top, row] : stock) {
        rows.push_back(row);
    }
    for (Row& row : rows) {
        std::sort(row.begin(), row.end(), byLeft);
    }
    return rows;
}

void TileKeys::Settle() {
    const std::vector<Row> rows = Rows();
    for (int r = 0; r < int(rows.size()); ++r) {
        const auto at = std::find(rows[r].begin(), rows[r].end(), focused_);
        // If the ringed tile is still on some row, only its row and column are refreshed.
        if (focused_ != 0 && at != rows[r].end()) {
            row_ = r;
            column_ = int(at - rows[r].begin());
            return;
        }
    }
    // Otherwise the tile has gone, and the ring takes the tile now at the same place, clamped to
    // the row. With 3 tiles left and column_ 4, the ring moves to column 2.
    if (row_ < int(rows.size()) && !rows[row_].empty()) {
        column_ = std::clamp(column_, 0, int(rows[row_].size()) - 1);
        focused_ = rows[row_][column_];
        return;
    }
    // Failing that, the ring goes to the first tile of the first non-empty row; if every row is
    // empty, focused_ stays 0.
    focused_ = 0;
    for (int r = 0; r < int(rows.size()); ++r) {
        if (!rows[r].empty()) {
            row_ = r;
            column_ = 0;
            focused_ = rows[r][0];
            return;
        }
    }
}

int TileKeys::FocusedTile() const {
    return focused_;
}

bool TileKeys::RingShown() const {
    return ring_->isVisible();
}

void TileKeys::SetWaiting(bool waiting) {
    waiting_ = waiting;
    if (waiting_) {
        // A refused tile keeps the ring; otherwise the wait starts on the hand's first tile (the
        // stock's, in the draw for the start).
        if (focused_ == 0 || game_.Tile(focused_).Location != PlayerHand) {
            focused_ = 0;
            row_ = 0;
            column_ = 0;
        }
        Settle();
    }
    UpdateRing();
}

bool TileKeys::KeyPress(const QKeyEvent& event) {
    // Returning false leaves the key to the caller whenever no click is awaited.
    if (!waiting_ || !game_.WaitingForClick()) {
        return false;
    }
    Settle();
    const bool shift = event.modifiers().testFlag(Qt::ShiftModifier);
    const bool inHand = focused_ != 0 && game_.Tile(focused_).Location == PlayerHand;
    switch (event.key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
        // Shift with an arrow, like the bracket keys, plays the ringed hand tile at that end of
        // the chain. A ringed stock tile ignores it.
        if (shift) {
            if (inHand) {
                game_.KeyboardPress(focused_,
                                    event.key() == Qt::Key_Left ? ChainEnd::Left : ChainEnd::Right);
            }
        } else {
            MoveAlong(event.key() == Qt::Key_Left ? -1 : 1);
        }
        break;
    case Qt::Key_Home:
    case Qt::Key_End:
        MoveToEnd(event.key() == Qt::Key_End);
        break;
    case Qt::Key_Up:
    case Qt::Key_Down:
        MoveAcross(event.key() == Qt::Key_Up ? -1 : 1);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // Auto-repeat is ignored, so a held key presses a tile only once.
        if (focused_ != 0 && !event.isAutoRepeat()) {
            game_.KeyboardPress(focused_);
        }
        break;
    case Qt::Key_BracketLeft:
    case Qt::Key_BracketRight:
        if (inHand && !event.isAutoRepeat()) {
            game_.KeyboardPress(focused_, event.key() == Qt::Key_BracketLeft ? ChainEnd::Left
                                                                             : ChainEnd::Right);
        }
        break;
    default:
        return false;
    }
    UpdateRing();
    return true;
}

void TileKeys::MoveAlong(int step) {
    const std::vector<Row> rows = Rows();
    if (focused_ != 0) {
        // Moves stop at the row's ends rather than wrapping around.
        Focus(row_, std::clamp(column_ + step, 0, int(rows[row_].size()) - 1));
    }
}

void TileKeys::MoveToEnd(bool last) {
    const std::vector<Row> rows = Rows();
    if (focused_ != 0) {
        Focus(row_, last ? int(rows[row_].size()) - 1 : 0);
    }
}

void TileKeys::MoveAcross(int step) {
    const std::vector<Row> rows = Rows();
    if (focused_ == 0) {
        return;
    }
    int r = row_ + step;
    // Empty rows are skipped; if no row lies in that direction, the ring stays where it is.
    while (r >= 0 && r < int(rows.size()) && rows[r].empty()) {
        r += step;
    }
    if (r < 0 || r >= int(rows.size())) {
        return;
    }
    // The tile of that row nearest below or above the ringed one.
    const int x = game_.Tile(focused_).Image.Left;
    int nearest = 0;
    // Compares left edges; on a tie, the earlier tile in the row keeps the ring.
    for (int c = 1; c < int(rows[r].size()); ++c) {
        if (std::abs(game_.Tile(rows[r][c]).Image.Left - x) <
            std::abs(game_.Tile(rows[r][nearest]).Image.Left - x)) {
            nearest = c;
        }
    }
    Focus(r, nearest);
}

void TileKeys::Focus(int row, int column) {
    const std::vector<Row> rows = Rows();
    row_ = row;
    column_ = column;
    focused_ = rows[row][column];
    // A screen reader follows the ring as it follows the focus.
    QAccessibleEvent moved(view_.Image(focused_), QAccessible::Focus);
    QAccessible::updateAccessibility(&moved);
}

void TileKeys::UpdateRing() {
    TKovaImage* watched = nullptr;
    const bool show = waiting_ && game_.WaitingForClick() && KeyboardUse::Active() && focused_ != 0;
    if (show) {
        watched = view_.Image(focused_);
        ring_->Surround(watched->geometry());
        ring_->setAccessibleName(QStringLiteral("Sélection : ") + watched->accessibleName());
    }
    ring_->setVisible(show);
    // The ring follows its tile when the tile moves or changes size (another tile set).
    for (int k = 1; k <= Game::TileCount; ++k) {
        // Every tile's filter is removed before at most one is installed, so only the ringed tile
        // is watched.
        view_.Image(k)->removeEventFilter(this);
    }
    if (watched) {
        watched->installEventFilter(this);
    }
}

bool TileKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize) {
        ring_->Surround(static_cast<QWidget*>(watched)->geometry());
    }
    // Returns false, so the tile still receives its own move and resize events.
    return false;
}
