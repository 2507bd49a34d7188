#pragma once

#include <QWidget>

// The focus ring around one tile of the table: a frame over the tiles that lets the mouse
// through to what lies beneath.
class TileFocusRing : public QWidget {
    Q_OBJECT
public:
    explicit TileFocusRing(QWidget* panel);

    // Rings the tile whose picture is tile, on top of everything on the panel.
    void Surround(const QRect& tile);

protected:
    void paintEvent(QPaintEvent* event) override;
};
