#pragma once

#include "domino.h"

#include <QList>
#include <QPixmap>
#include <QString>

// The pictures of the tile set in use: blank faces DH (lying) and DV (upright), the back DHR,
// and the pip pictures 0..6 for lying (ChiffresH) and upright (ChiffresV) halves, 21x21 each.
class TileSet {
public:
    // Loads folder (ending in "/"), e.g. exeDir + "Dominos/Model 03/". A missing face or back
    // file keeps the picture already held; a missing digit n >= 1 repeats digit n-1; a digit
    // picture of another size is scaled to 21x21. When the digit lists cannot be built (digit 0
    // missing) or a file of the set is not a readable bitmap, the whole set is refused: returns
    // false and nothing held changes.
    bool LoadTileSet(const QString& folder);
    // A plain set painted by code (ivory faces, black pips, a dark back), used when no set on
    // disk is usable; loading a set over it keeps its faces where the set lacks them.
    static TileSet Plain();
    bool IsUsable() const;
    // Picture sizes; the default size stands in for a picture not held.
    TileSizes Sizes() const;

    QPixmap DH, DV, DHR;
    QList<QPixmap> ChiffresH, ChiffresV;
};
