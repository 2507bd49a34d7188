/*
 * Creates and drives the 28 tile pictures (TKovaImage) on the panel, one for each entry of
 * Game::Tiles, with the shadow layer beneath them. Each picture's click, press, move and release
 * goes to the Game handler keyed by the picture's Tag. Press and release also refresh that tile's
 * shadow, because they start or end a drag. After changing tile k, the game calls Move, Raise,
 * Repaint or UpdateCursor. Repaint rebuilds the faces only when the tile's values changed, then
 * calls Move, which applies the game's rectangle, refreshes the shadow and renames the picture for
 * screen readers.
 */
#include "tile_view.h"

#include "kova_image.h"
#include "tile_shadows.h"

namespace {

// Any button other than right or middle counts as Left.
MouseButton ToGameButton(Qt::MouseButton button) {
    switch (button) {
    case Qt::RightButton:
        return MouseButton::Right;
    case Qt::MiddleButton:
        return MouseButton::Middle;
    default:
        return MouseButton::Left;
    }
}

// What a screen reader says of a tile: its values as they read on the table (left to right, or
// top to bottom for an upright tile) and where it lies.
QString AccessibleName(const TDomino& tile) {
    QString where;
    switch (tile.Location) {
    case PlayerHand:
        where = QStringLiteral("dans votre main");
        break;
    case ComputerHand:
        where = QStringLiteral("main de Dovid");
        break;
    case Chain:
        where = QStringLiteral("sur la table");
        break;
    case Stock:
        where = QStringLiteral("pioche");
        break;
    }
    if (!tile.FaceUp) {
        return QStringLiteral("Domino face cachée, ") + where;
    }
    // Upright tiles read ValueB first. For ValueA 2 and ValueB 5, a lying tile reads "Domino 2-5"
    // and an upright one reads "Domino 5-2".
    const int first = tile.Horizontal ? tile.ValueA : tile.ValueB;
    const int second = tile.Horizontal ? tile.ValueB : tile.ValueA;
    return QStringLiteral("Domino %1-%2, %3").arg(first).arg(second).arg(where);
}

QString AccessibleDescription(const TDomino& tile) {
    if (tile.Location == PlayerHand) {
        return QStringLiteral("Entrée pour le poser ; [ ou ] pour choisir le bout de la chaîne");
    }
    // A stock tile gets a description only while the game marks it with the hand cursor; every
    // other tile gets an empty one.
    if (tile.Location == Stock && tile.Image.HandCursor) {
        return QStringLiteral("Entrée pour le piocher");
    }
    return QString();
}

} // namespace

TileView::TileView(Game& game, QWidget* panel) : QObject(panel), game_(game) {
    // Created first, so that every tile lies above every shadow.
    shadows_ = new TileShadows(game_, panel);
    for (int k = 1; k <= 28; ++k) {
        auto* image = new TKovaImage(panel);
        image->setObjectName(QStringLiteral("KovaImage%1").arg(k));
        // Every handler passes Tag to the game as the tile number 1..28.
        image->Tag = k;
        // A tile picture covers its whole rectangle: moving it repaints only what it uncovers.
        image->setAttribute(Qt::WA_OpaquePaintEvent);
        // Moves matter only while a button is held (a drag); no events for a passing pointer.
        image->setMouseTracking(false);
        images_[k - 1] = image;
        connect(image, &TKovaImage::OnClick, this,
                [this](TKovaImage* sender) { game_.KovaImage1Click(sender->Tag); });
        connect(image, &TKovaImage::OnMouseDown, this,
                [this](TKovaImage* sender, Qt::MouseButton button, Qt::MouseButtons buttons,
                       QPoint pos) {
                    // Reports whether the left button is among the buttons held at the press,
                    // whichever button was pressed.
                    game_.KovaImage1MouseDown(sender->Tag, ToGameButton(button),
                                              buttons.testFlag(Qt::LeftButton), pos.x(), pos.y());
                    // A drag lifts the tile.
                    shadows_->Refresh(sender->Tag);
                });
        connect(image, &TKovaImage::OnMouseMove, this,
                [this](TKovaImage* sender, Qt::MouseButtons, QPoint pos) {
                    game_.KovaImage1MouseMove(sender->Tag, pos.x(), pos.y());
                });
        connect(image, &TKovaImage::OnMouseUp, this,
                [this](TKovaImage* sender, Qt::MouseButton button, Qt::MouseButtons, QPoint pos) {
                    game_.KovaImage1MouseUp(sender->Tag, ToGameButton(button), pos.x(), pos.y());
                    shadows_->Refresh(sender->Tag);
                });
    }
}

void TileView::SetTileSet(const TileSet& set) {
    set_ = set;
    for (auto& painted : painted_) {
        // -1 matches no tile value, so the next Repaint of each tile rebuilds its faces from the
        // new set.
        painted.ValueA = painted.ValueB = -1;
    }
    // The game gets the new sizes before the tiles are repainted and moved to the rectangles it
    // holds.
    game_.SetTileSizes(set_.Sizes());
    RepaintAll();
}

void TileView::Move(int k) {
    const TileImage& rect = game_.Tiles[k - 1].Image;
    // The picture takes exactly the game's rectangle for tile k.
    images_[k - 1]->setGeometry(rect.Left, rect.Top, rect.Width, rect.Height);
    shadows_->Refresh(k);
    Name(k);
}

void TileView::Name(int k) {
    const TDomino& tile = game_.Tiles[k - 1];
    TKovaImage* image = images_[k - 1];
    const QString name = AccessibleName(tile);
    // Name runs on every Move and UpdateCursor, so it compares first and sets the text only when
    // it differs.
    if (image->accessibleName() != name) {
        image->setAccessibleName(name);
    }
    const QString description = AccessibleDescription(tile);
    if (image->accessibleDescription() != description) {
        image->setAccessibleDescription(description);
    }
}

void TileView::Raise(int k) {
    // Raising stacks this picture above its siblings on the panel, including the other tiles.
    images_[k - 1]->raise();
}

void TileView::Repaint(int k) {
    const TDomino& tile = game_.Tiles[k - 1];
    Painted& painted = painted_[k - 1];
    // Faces are keyed only by the two values; face-up state and orientation are applied by Draw on
    // every repaint.
    if (painted.ValueA != tile.ValueA || painted.ValueB != tile.ValueB) {
        painted.Faces = BuildTileFaces(set_, tile.ValueA, tile.ValueB);
        painted.ValueA = tile.ValueA;
        painted.ValueB = tile.ValueB;
    }
    TKovaImage* image = images_[k - 1];
    image->SetPicture(Draw(painted.Faces, tile.FaceUp, tile.Horizontal));
    // The game owns the rectangle; the picture never moves or resizes a tile by itself.
    Move(k);
}

void TileView::UpdateCursor(int k) {
    TKovaImage* image = images_[k - 1];
    // The cursor follows the game's HandCursor flag for the tile, which marks it as one the player
    // may act on.
    if (game_.Tiles[k - 1].Image.HandCursor) {
        image->setCursor(Qt::PointingHandCursor);
    } else {
        image->unsetCursor();
    }
    Name(k);
}

void TileView::NameAll() {
    for (int k = 1; k <= 28; ++k) {
        Name(k);
    }
}

void TileView::RepaintAll() {
    for (int k = 1; k <= 28; ++k) {
        Repaint(k);
        // Each tile is repainted and then gets its cursor, and both calls rename it.
        UpdateCursor(k);
    }
}
