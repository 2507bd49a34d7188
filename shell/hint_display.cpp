/*
 * Shows a timed hint for a decision. Show lifts the advised tile, or frames the stock or the Pass
 * button with a yellow outline widget, and writes the advice on the commentary label. End undoes
 * each of these changes and is called by the single-shot timer and at the start of every Show.
 * liftedTile_, previousComment_ and advice_ hold what Show changed so that End can restore it.
 */
#include "hint_display.h"

#include "game.h"
#include "kova_image.h"
#include "tile_view.h"

#include <QLabel>
#include <QPainter>
#include <QWidget>

namespace {

constexpr int ShowMilliseconds = 2000;
constexpr int LiftPixels = 8;
constexpr int OutlineMargin = 4;
constexpr int OutlinePen = 3;
constexpr int OutlineRadius = 6;
const QColor OutlineColour(255, 214, 40);

// A frame drawn around what the hint points at; the mouse goes through it.
class Outline : public QWidget {
public:
    explicit Outline(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(OutlineColour, OutlinePen));
        // Half the pen width plus one, here 2, keeps the 3-pixel stroke inside the widget.
        const int inset = OutlinePen / 2 + 1;
        painter.drawRoundedRect(rect().adjusted(inset, inset, -inset, -inset), OutlineRadius,
                                OutlineRadius);
    }
};

// The higher value comes first: a tile of 2 and 5 reads "5-2".
QString TileName(const TDomino& tile) {
    return QStringLiteral("%1-%2")
        .arg(std::max(tile.ValueA, tile.ValueB))
        .arg(std::min(tile.ValueA, tile.ValueB));
}

} // namespace

HintDisplay::HintDisplay(QWidget* panel, TileView& tiles, QLabel* comment, QWidget* passButton)
    : QObject(panel), outline_(new Outline(panel)), tiles_(tiles), comment_(comment),
      passButton_(passButton) {
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &HintDisplay::End);
}

// Draw and Pass have fixed wording; Lay names the tile and a side, and an end that is neither Left
// nor Right names no side.
QString HintDisplay::Advice(const Game& game, const Decision& move) {
    switch (move.What) {
    case Decision::Kind::Draw:
        return QStringLiteral("Conseil : piochez un domino.");
    case Decision::Kind::Pass:
        return QStringLiteral("Conseil : passez votre tour.");
    case Decision::Kind::Lay:
        break;
    }
    QString advice = QStringLiteral("Conseil : posez le ") + TileName(game.Tile(move.Tile));
    if (move.End == ChainEnd::Left) {
        advice += QStringLiteral(" à gauche");
    } else if (move.End == ChainEnd::Right) {
        advice += QStringLiteral(" à droite");
    }
    return advice + QStringLiteral(".");
}

void HintDisplay::Show(const Game& game, const Decision& move) {
    // The previous hint is undone first; otherwise previousComment_ would capture the old advice
    // and the old tile would stay lifted.
    End();
    QRect target;
    if (move.What == Decision::Kind::Lay && Game::IsTile(move.Tile)) {
        liftedTile_ = move.Tile;
        QWidget* image = tiles_.Image(move.Tile);
        // Raised 8 pixels; End puts it back through tiles_.Move.
        image->move(image->pos() - QPoint(0, LiftPixels));
        target = image->geometry();
    } else if (move.What == Decision::Kind::Draw) {
        for (const TDomino& tile : game.Tiles) {
            if (tile.Location == Stock) {
                const Rect r = tile.Image.Bounds();
                // The union of the bounds of every tile in the stock, starting from an empty
                // rectangle.
                target |= QRect(r.Left, r.Top, r.Width, r.Height);
            }
        }
    } else {
        target = passButton_->geometry();
    }
    // The frame reaches 4 pixels beyond the target on each side.
    outline_->setGeometry(
        target.adjusted(-OutlineMargin, -OutlineMargin, OutlineMargin, OutlineMargin));
    outline_->raise();
    outline_->show();
    previousComment_ = comment_->text();
    advice_ = Advice(game, move);
    comment_->setText(advice_);
    timer_.start(ShowMilliseconds);
}

void HintDisplay::End() {
    timer_.stop();
    outline_->hide();
    // 0 means that no tile was lifted.
    if (liftedTile_ != 0) {
        tiles_.Move(liftedTile_);
        liftedTile_ = 0;
    }
    // The old text comes back only while the label still shows this advice; text the match wrote
    // meanwhile stays.
    if (!advice_.isEmpty() && comment_->text() == advice_) {
        comment_->setText(previousComment_);
    }
    advice_.clear();
}
