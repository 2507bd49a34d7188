#pragma once

// PUBLIC CONTRACT (draft by the lead; the core's author completes the private side and may add
// members, but keeps these names and meanings because the window codes against them).

#include "domino.h"
#include "game_host.h"
#include "random_source.h"

#include <array>
#include <string>
#include <vector>

// Picture sizes of the tile set in use; a tile's image takes the size of the picture it shows.
struct TileSizes {
    int FaceHWidth = 52, FaceHHeight = 26;   // DH.bmp: face up, lying
    int FaceVWidth = 26, FaceVHeight = 52;   // DV.bmp: face up, upright
    int BackWidth = 52, BackHeight = 26;     // DHR.bmp: face down
};

enum class MouseButton { Left, Right, Middle };

class Game {
public:
    Game(GameHost& host, RandomSource& random);

    // --- state read by the window -----------------------------------------------------------
    std::array<TDomino, 28> Tiles;   // tile k is Tiles[k - 1]; k = a(a+1)/2 + b + 1
    int Rule = RuleDoubleSix;        // written by the rules screen between matches
    int PlayerScore = 0;
    int ComputerScore = 0;
    bool Abandoned = false;

    // True from the start of Button1Click until it returns.
    bool MatchRunning() const;
    // Tile numbers from the bottom of the stacking order to the top.
    const std::vector<int>& StackingOrder() const;
    // The topmost tile whose image contains (x, y) (left/top edges inside, right/bottom
    // outside), or 0 when none does.
    int TopmostTileAt(int x, int y) const;
    // New picture sizes (another tile set): every tile's image is resized where it lies.
    void SetTileSizes(const TileSizes& sizes);

    // --- handlers called by the window ------------------------------------------------------
    void Button1Click();   // Play: runs the whole match, returns when it is over or abandoned
    void Button2Click();   // Pass
    void Button3Click();   // Abandon (also the first step of Quit and of closing the window)
    void KovaImage1Click(int k);
    // x, y in the tile image's own coordinates; leftDown: the left button is held.
    void KovaImage1MouseDown(int k, MouseButton button, bool leftDown, int x, int y);
    void KovaImage1MouseMove(int k, int x, int y);
    void KovaImage1MouseUp(int k, MouseButton button, int x, int y);

    // Gathers all 28 tiles face down into random cells of the stock grid (first showing).
    void ShuffleToStock();
};
