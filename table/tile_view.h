#pragma once

#include "game.h"
#include "tile_faces.h"
#include "tile_set.h"

#include <QObject>
#include <array>

class QWidget;
class TKovaImage;
class TileShadows;

// The 28 tile pictures on the table panel, mirroring the game's tiles: rectangle, stacking
// order, cursor and face follow Game::Tiles[k-1] whenever the game tells that tile k changed.
// Presses, moves and releases on a tile picture go to the game's tile handlers in the picture's
// own coordinates. Beneath the tiles lie their shadows (TileShadows). Each tile picture tells a
// screen reader the tile's values and where it lies.
class TileView : public QObject {
    Q_OBJECT
public:
    TileView(Game& game, QWidget* panel);

    // The set the tiles are painted from; SetTileSet rebuilds every tile's faces, gives the game
    // the new picture sizes and repaints all 28 tiles where they lie.
    const TileSet& CurrentSet() const { return set_; }
    void SetTileSet(const TileSet& set);

    TKovaImage* Image(int k) const { return images_[k - 1]; }

    void Move(int k);
    void Raise(int k);
    void Repaint(int k);
    void UpdateCursor(int k);
    void RepaintAll();
    // Names every tile picture again for a screen reader, from where each tile lies now.
    void NameAll();

private:
    // Names tile k's picture for a screen reader after it changed.
    void Name(int k);

    struct Painted {
        TileFaces Faces;
        int ValueA = -1;
        int ValueB = -1;
    };

    Game& game_;
    TileSet set_;
    TileShadows* shadows_ = nullptr;
    std::array<TKovaImage*, 28> images_{};
    std::array<Painted, 28> painted_;
};
