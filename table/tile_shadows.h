#pragma once

#include <QPixmap>
#include <QWidget>
#include <array>

class Game;

// The soft shadows the tiles cast on the table, painted on a layer between the table's picture
// and the tile pictures, so that a tile picture keeps its size and its hit test. A tile being
// dragged is lifted: its shadow falls farther and spreads wider.
class TileShadows : public QWidget {
public:
    TileShadows(const Game& game, QWidget* panel);

    // Repaints where tile k's shadow was and where it now falls.
    void Refresh(int k);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Cast {
        QRect Area;
        bool Lifted = false;
    };

    Cast CastBy(int k) const;
    const QPixmap& Shadow(QSize tile, bool lifted);

    const Game& game_;
    std::array<QRect, 28> painted_{};
    // Cached shadow pictures: lying and upright, at rest and lifted.
    std::array<QPixmap, 4> shadows_{};
    std::array<QSize, 4> shadowSizes_{};
};
