#pragma once

#include "decision.h"

#include <QObject>
#include <QRect>
#include <QString>
#include <QTimer>

class Game;
class QLabel;
class QWidget;
class TileView;

// Shows a hint on the table for two seconds: the tile to lay lifted and outlined (or the stock,
// or the Pass button, outlined), and the advice on the commentary line. It changes only what is
// shown: when the time is up the tile lies where the game has it and the commentary line shows
// again what it showed, unless the match wrote something else meanwhile.
class HintDisplay : public QObject {
public:
    HintDisplay(QWidget* panel, TileView& tiles, QLabel* comment, QWidget* passButton);

    void Show(const Game& game, const Decision& move);
    void End();
    bool Showing() const { return timer_.isActive(); }

    // The advice as the commentary line words it.
    static QString Advice(const Game& game, const Decision& move);

private:
    QWidget* outline_;
    TileView& tiles_;
    QLabel* comment_;
    QWidget* passButton_;
    QTimer timer_;
    int liftedTile_ = 0;
    QString previousComment_;
    QString advice_;
};
