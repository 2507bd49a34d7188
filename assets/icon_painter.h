// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

// The program's icon, a double-six tile, drawn for each size the desktop asks for rather than
// scaled from one picture: from 48 px up a tilted tile with its shadow and shaded face; below
// that an upright tile on the pixel grid, with square pips and hard edges, so that it stays
// sharp in a panel or a window's title bar.
class IconPainter {
public:
    // size: the side in pixels; any size is drawn, the sizes of the grid table on the grid.
    static QImage paint(int size);
};
