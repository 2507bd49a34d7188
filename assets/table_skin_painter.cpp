/*
 * Paints one table skin: a background with the frame, cloth, name plate, hand trays, stock tray,
 * score slate and button pockets, plus a normal and a lit picture of each button. background()
 * builds the image layer by layer, each drawn over the ones before. Every texture call receives
 * the same Rng, seeded from look.seed, in turn. paint() calls background() once and crops every
 * button from that same picture, so each button carries exactly the surroundings it covers.
 */
#include "table_skin_painter.h"

#include "art_kit.h"
#include "font_book.h"
#include "rng.h"
#include "table_layout.h"

#include <QPainter>

namespace {

using Look = TableSkinPainter::Look;
using Face = FontBook::Face;
namespace L = TableLayout;

// The play surface, inset 12 px from the 800x600 edges; it ends at y = 540, leaving a 60-pixel
// rail below for the button tray.
constexpr QRectF Surface(12, 12, 776, 528);
constexpr double SurfaceRadius = 16;
constexpr QRectF NamePlate(240, 22, 320, 40);
constexpr int TrayMargin = 6;
constexpr int TrayHeight = 36;
// The cloth, trays and frames drawn around the places where the game puts things.
constexpr QRect StockGrid(L::StockCorner.X, L::StockCorner.Y,
                          (L::StockColumns - 1) * L::CellWidth + L::TileLong,
                          (L::StockRows - 1) * L::CellHeight + L::TileShort);
// QRect's | operator gives the bounding rectangle, so this spans every name and value cell of the
// score table.
const QRect ScoreTable = L::ComputerScoreName.As<QRect>() | L::PlayerScoreValue.As<QRect>();
// One rectangle from the first to the last bar button, used only to size the tray behind all five.
const QRect ButtonBar = L::PassButton.As<QRect>() | L::QuitButton.As<QRect>();
// Grown 8 px sideways and 7 px vertically so the mat shows a margin round the tiles the game lays
// there.
const QRectF ChainMat = QRectF(L::ChainArea.As<QRect>()).adjusted(-8, -7, 8, 7);
// The trays and frames below take their places and grow them by uneven margins, so the tiles and
// cells sit inside with room for rims and shadows.
const QRectF StockTray = QRectF(StockGrid).adjusted(-7, -6, 9, 6);
const QRectF ScoreFrame = QRectF(ScoreTable).adjusted(-8, -11, 8, 8);
const QRectF ButtonTray = QRectF(ButtonBar).adjusted(-6, -2.5, 4, 6.5);
// Boxes of the two words painted on the cloth; the plank surface also receives them so its seams
// avoid them.
constexpr QRectF StockWord(14, 440, 106, 60);
constexpr QRectF ScoreWord(552, 392, 137, 30);
constexpr double BarLabelSize = 15.0;
constexpr double ButtonRadius = 8.0;
// Boards of this height put their seams between "Scores" and "Pioche", through neither.
constexpr int BoardHeight = 60;

// BarLabels, BarFiles and the bar array in paint() are parallel, in the same button order; paint()
// loops over BarLabels.size(), so all three must keep five entries.
const QStringList BarLabels = {"Je passe", "J'abandonne", "Options", "Règles", "Quitter"};
const QStringList BarFiles = {"opt_A", "opt_B", "opt_C", "opt_D", "opt_E"};

// With seven slots 54 px apart and 52-pixel tiles, the width is 6*54 + 52 + 2*6 = 388; the
// 36-pixel height starts 5 px above the 26-pixel tiles, leaving 5 px below.
QRectF handTray(QPoint firstSlot) {
    return QRectF(firstSlot.x() - TrayMargin, firstSlot.y() - 5,
                  (L::HandSlots - 1) * L::CellWidth + L::TileLong + 2 * TrayMargin, TrayHeight);
}

// The plate reaches 6 px beyond the label sideways and 2 px vertically, so the text the game
// writes sits inside it.
QRectF plaqueFor(const QRect& label) {
    return QRectF(label).adjusted(-6, -2, 6, 2);
}

// Faint hollows where single tiles go, so that an empty place still reads as one.
void slot(QPainter& p, const QRectF& tile) {
    // The half-pixel inset keeps the antialiased edge of the fill inside the tile's rectangle.
    const QPainterPath hollow = Art::roundedRect(tile.adjusted(0.5, 0.5, -0.5, -0.5), 3);
    p.fillPath(hollow, QColor(0, 0, 0, 34));
    p.setPen(QPen(QColor(255, 255, 255, 30), 1.0));
    // A faint light line half a pixel under the hollow, 3 px short at each end, as if lit from
    // below its rim.
    p.drawLine(tile.bottomLeft() + QPointF(3, 0.5), tile.bottomRight() + QPointF(-3, 0.5));
}

// Pill-shaped, since the corner radius is half the height; the outline path is inset by half its
// 1.2-pixel pen so the stroke stays on the plate.
void plaque(QPainter& p, const QRectF& r, const Look& look) {
    const QPainterPath path = Art::roundedRect(r, r.height() / 2.0);
    Art::dropShadow(p, path, QPointF(0, 2), 4, QColor(0, 0, 0, 140));
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0.0, Art::scaled(look.plaque, 1.6));
    g.setColorAt(1.0, look.plaque);
    p.fillPath(path, g);
    p.setPen(QPen(look.accent, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(Art::roundedRect(r.adjusted(0.6, 0.6, -0.6, -0.6), r.height() / 2.0 - 0.6));
}

// Stitching along the inside of an edge, as on a sewn cloth mat.
void stitches(QPainter& p, const QPainterPath& path, const QColor& colour) {
    QPen pen(colour, 1.3);
    // Qt measures dash lengths in pen widths, so at width 1.3 the dashes are 3.9 px long with
    // 3.25-pixel gaps.
    pen.setDashPattern({3.0, 2.5});
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

// Metal brackets over the four corners of the frame, each held by two screws.
void cornerBrackets(QPainter& p, const Look& look) {
    // Each bracket is an L of two bars, 34 px long and 9 px wide, placed 3 px in from an image
    // corner.
    constexpr double Arm = 34;
    constexpr double Width = 9;
    constexpr double Inset = 3;
    const QPointF corners[4] = {
        {Inset, Inset}, {800 - Inset, Inset}, {Inset, 600 - Inset}, {800 - Inset, 600 - Inset}};
    // Signs that point from each corner into the image, so one loop body draws all four brackets.
    const double dirs[4][2] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
    for (int i = 0; i < 4; ++i) {
        const QPointF c = corners[i];
        const double dx = dirs[i][0];
        const double dy = dirs[i][1];
        QPainterPath bracket;
        // normalized() is needed because the right and bottom corners give negative widths or
        // heights.
        bracket.addRect(QRectF(c, c + QPointF(dx * Arm, dy * Width)).normalized());
        bracket.addRect(QRectF(c, c + QPointF(dx * Width, dy * Arm)).normalized());
        // Merges the two overlapping bars into one outline, so the stroke drawn later does not
        // cross their overlap.
        bracket = bracket.simplified();
        Art::dropShadow(p, bracket, QPointF(1, 2), 3, QColor(0, 0, 0, 170));
        QLinearGradient g(c, c + QPointF(dx * Arm, dy * Arm));
        g.setColorAt(0.0, Art::scaled(look.accent, 1.25));
        g.setColorAt(0.5, look.accent);
        g.setColorAt(1.0, Art::scaled(look.accent, 0.6));
        p.fillPath(bracket, g);
        p.setPen(QPen(Art::scaled(look.accent, 0.45), 0.8));
        p.setBrush(Qt::NoBrush);
        p.drawPath(bracket);
        // One screw per arm, 7 px from its end and centred across its width.
        for (QPointF screw : {c + QPointF(dx * (Arm - 7), dy * Width / 2),
                              c + QPointF(dx * Width / 2, dy * (Arm - 7))}) {
            p.setPen(Qt::NoPen);
            p.setBrush(Art::scaled(look.accent, 0.55));
            p.drawEllipse(screw, 2.3, 2.3);
            p.setPen(QPen(Art::scaled(look.accent, 1.3), 0.9));
            p.drawLine(screw + QPointF(-1.5, 1.5), screw + QPointF(1.5, -1.5));
        }
    }
}

void engravedWord(QPainter& p, const QPainterPath& text, const QColor& colour) {
    // A light copy 1.2 px below and a dark copy 1 px above, then the word itself, so the letters
    // read as cut into the surface.
    p.fillPath(text.translated(0, 1.2), QColor(255, 255, 255, 40));
    p.fillPath(text.translated(0, -1.0), QColor(0, 0, 0, 120));
    p.fillPath(text, colour);
}

QImage background(const Look& look, const FontBook& fonts) {
    Rng rng(look.seed);
    QImage img = Art::canvas(800, 600, look.railDark);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    // The frame: dark wood all round, the play surface set into it.
    const QImage rail = Art::wood(QSize(800, 600), look.railLight, look.railDark, rng, 11.0);
    // The wood covers the whole image; the surface and every later layer are drawn over it.
    p.drawImage(0, 0, rail);
    const QPainterPath surface = Art::roundedRect(Surface, SurfaceRadius);
    // Felt or planks by the look; the word boxes are moved into the cloth image's own coordinates,
    // whose origin is Surface's corner.
    QImage cloth =
        look.surface == TableSkinPainter::Surface::Felt
            ? Art::felt(Surface.size().toSize(), look.field, rng)
            : Art::planks(Surface.size().toSize(), BoardHeight, look.field, look.fieldDark, rng,
                          {StockWord.translated(-Surface.topLeft()),
                           ScoreWord.translated(-Surface.topLeft())});
    // The vignette is applied to the cloth image before it is laid, so it darkens towards the
    // surface's own edges.
    Art::vignette(cloth, QRectF(QPointF(0, 0), Surface.size()), 0.42);
    Art::fillTextured(p, surface, cloth, Surface.topLeft());
    Art::innerShadow(p, surface, QPointF(0, 4), 14, QColor(0, 0, 0, 190));
    p.setPen(QPen(Art::faded(look.accent, 0.9), 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawPath(Art::roundedRect(Surface.adjusted(-2.5, -2.5, 2.5, 2.5), SurfaceRadius + 2.5));
    p.setPen(QPen(QColor(0, 0, 0, 160), 1.0));
    p.drawPath(Art::roundedRect(Surface.adjusted(-4.5, -4.5, 4.5, 4.5), SurfaceRadius + 4.5));

    // The name of the game on a plate at the head of the table.
    plaque(p, NamePlate, look);
    // The rule name is centred on the plate, kept 18 px from its rounded ends.
    engravedWord(
        p,
        fonts.centred(Face::SerifBoldItalic, 21, look.ruleName, NamePlate.adjusted(18, 4, -18, -4)),
        look.accent);

    // The chain area: a lighter cloth mat, sewn, sunk a little into the table.
    const QPainterPath mat = Art::roundedRect(ChainMat, 14);
    Art::dropShadow(p, mat, QPointF(0, 2), 6, QColor(0, 0, 0, 110));
    // Lighter felt than the surface; the stitching then runs 6 px inside the mat's edge.
    QImage matCloth = Art::felt(ChainMat.size().toSize(), look.mat, rng, 0.04, 0.028);
    Art::vignette(matCloth, QRectF(QPointF(0, 0), ChainMat.size()), 0.18);
    Art::fillTextured(p, mat, matCloth, ChainMat.topLeft());
    Art::innerShadow(p, mat, QPointF(0, 2), 6, QColor(0, 0, 0, 110));
    stitches(p, Art::roundedRect(ChainMat.adjusted(6, 6, -6, -6), 9),
             Art::faded(Art::scaled(look.mat, 0.55), 0.9));

    // Both hand rows: sunk trays with seven places each.
    for (QPoint first : {L::ComputerHandCorner.As<QPoint>(), L::PlayerHandCorner.As<QPoint>()}) {
        Art::engrave(p, Art::roundedRect(handTray(first), 8), 0.2, 6);
        for (int s = 0; s < L::HandSlots; ++s) {
            // Slot s starts s * 54 px along; 52-pixel tiles leave 2 px between neighbours.
            slot(p, QRectF(first.x() + s * L::CellWidth, first.y(), L::TileLong, L::TileShort));
        }
    }
    // Plates behind the names that the game writes there itself.
    plaque(p, plaqueFor(L::ComputerName.As<QRect>()), look);
    plaque(p, plaqueFor(L::PlayerName.As<QRect>()), look);

    // The stock: a tray with its 7 x 4 places, lined with the chain mat's cloth, on which the
    // backs of every tile set stand out as well as the faces do on the mat.
    const QPainterPath tray = Art::roundedRect(StockTray, 9);
    // The lining uses the mat's colour and felt parameters, so tile backs in the stock stand out
    // as faces do on the mat.
    QImage lining = Art::felt(StockTray.size().toSize(), look.mat, rng, 0.04, 0.028);
    Art::vignette(lining, QRectF(QPointF(0, 0), StockTray.size()), 0.18);
    Art::fillTextured(p, tray, lining, StockTray.topLeft());
    Art::engrave(p, tray, 0.06, 7);
    for (int r = 0; r < L::StockRows; ++r) {
        for (int c = 0; c < L::StockColumns; ++c) {
            // Rows are 28 px apart for 26-pixel tiles, again a 2-pixel gap.
            slot(p, QRectF(StockGrid.x() + c * L::CellWidth, StockGrid.y() + r * L::CellHeight,
                           L::TileLong, L::TileShort));
        }
    }
    engravedWord(p, fonts.centred(Face::Script, 28, "Pioche", StockWord), look.lettering);

    // The score board: a framed slate, chalk lines between names and scores.
    const QPainterPath frame = Art::roundedRect(ScoreFrame, 7);
    Art::dropShadow(p, frame, QPointF(0, 3), 6, QColor(0, 0, 0, 160));
    // The frame's wood takes its grain from the same Rng, after everything drawn before it.
    Art::fillTextured(
        p, frame, Art::wood(ScoreFrame.size().toSize(), look.railLight, look.railDark, rng, 6.0),
        ScoreFrame.topLeft());
    p.setPen(QPen(look.accent, 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawPath(Art::roundedRect(ScoreFrame.adjusted(1.5, 1.5, -1.5, -1.5), 6));
    // The slate lies 5 px inside the frame, leaving a 5-pixel wooden border.
    const QRectF slateRect = ScoreFrame.adjusted(5, 5, -5, -5);
    const QPainterPath slate = Art::roundedRect(slateRect, 3);
    Art::fillTextured(p, slate, Art::slate(slateRect.size().toSize(), look.slate, rng),
                      slateRect.topLeft());
    Art::innerShadow(p, slate, QPointF(0, 2), 4, QColor(0, 0, 0, 180));
    p.setPen(QPen(QColor(255, 255, 255, 95), 1.4, Qt::SolidLine, Qt::RoundCap));
    // QRect::bottom() is the last pixel row, so this is halfway between the computer's value cell
    // and the player's, in the gap between the two score rows.
    const double middle =
        (L::ComputerScoreValue.As<QRect>().bottom() + L::PlayerScoreValue.Top) / 2.0 + 0.5;
    p.drawLine(QPointF(slateRect.left() + 5, middle), QPointF(slateRect.right() - 5, middle));
    // The vertical chalk line runs 2.5 px right of the name column's last pixel, between names and
    // scores.
    const double split = L::ComputerScoreName.As<QRect>().right() + 2.5;
    p.drawLine(QPointF(split, slateRect.top() + 5), QPointF(split, slateRect.bottom() - 5));
    engravedWord(p, fonts.centred(Face::Script, 22, "Scores", ScoreWord), look.lettering);

    // The button bar sits in a long tray in the front rail, each button in a pocket of its own:
    // the slots of "Je passe" and "J'abandonne", empty between turns, read as recesses. The
    // Play button stands on the cloth.
    Art::engrave(p, Art::roundedRect(ButtonTray, 9), 0.35, 6);
    for (const Rect& place :
         {L::PassButton, L::AbandonButton, L::OptionsButton, L::RulesButton, L::QuitButton}) {
        // The pocket is inset 2 px sideways, 1.5 px at the top and 2.5 px at the bottom of the
        // button's place.
        const QRectF pocket = QRectF(place.As<QRect>()).adjusted(2, 1.5, -2, -2.5);
        const QPainterPath hollow = Art::roundedRect(pocket, ButtonRadius);
        Art::engrave(p, hollow, 0.3, 7);
        p.setPen(QPen(QColor(0, 0, 0, 120), 1.0));
        p.setBrush(Qt::NoBrush);
        p.drawPath(hollow);
    }
    // Drawn last so the brackets lie over the rail and the surface's outlines.
    cornerBrackets(p, look);
    p.end();
    return img;
}

// Crops the button's place from the finished background and paints the button over it; lit selects
// the style's lit colours and glow.
QImage button(const QImage& fond, const QRect& at, const Look& look, bool lit,
              const QPainterPath& label) {
    QImage img = Art::crop(fond, at);
    QPainter p(&img);
    ButtonPainter::paint(p, QRectF(0, 0, at.width(), at.height()), look.button, lit, label);
    return img;
}

// The tall Play button: a round "play" badge above the words, which run upwards.
QPainterPath playLabel(const FontBook& fonts) {
    // The label is built in the button's own coordinates, with its origin at the button's
    // top-left.
    const QRectF box(0, 0, L::PlayButton.Width, L::PlayButton.Height);
    QPainterPath label;
    const QPointF badge(box.center().x(), 30);
    QPainterPath triangle;
    triangle.moveTo(badge + QPointF(-6, -9));
    triangle.lineTo(badge + QPointF(10, 0));
    triangle.lineTo(badge + QPointF(-6, 9));
    triangle.closeSubpath();
    QPainterPath ring;
    ring.addEllipse(badge, 17, 17);
    QPainterPath hole;
    hole.addEllipse(badge, 14.5, 14.5);
    // A ring (outer radius 17 minus inner 14.5) joined with the triangle; at y = 30 the ring
    // reaches down to y = 47.
    label = ring.subtracted(hole).united(triangle);

    // Qt applies the rotation first, then the shift, so a point (x, y) of the turned frame lands
    // at (y, height - x) on the button.
    QTransform up;
    up.translate(0, box.height());
    up.rotate(-90);
    // In the turned frame x runs up the button from its foot and y across it.
    const QRectF words(8, 0, box.height() - 62, box.width());
    // Two lines side by side across the button, at 9 and 33 px from its edge, each 22 px deep.
    const QPainterPath first =
        fonts.centred(Face::SansBold, 16, "Nouvelle", QRectF(words.left(), 9, words.width(), 22));
    const QPainterPath second =
        fonts.centred(Face::SansBold, 16, "partie", QRectF(words.left(), 33, words.width(), 22));
    label.addPath(up.map(first));
    label.addPath(up.map(second));
    return label;
}

// Fills in ButtonRadius, so every button shares the pockets' corner radius.
ButtonPainter::Style style(QColor top, QColor bottom, QColor border, QColor rim, QColor text,
                           QColor litTop, QColor litBottom, QColor litText, QColor glow) {
    return {top, bottom, border, rim, text, litTop, litBottom, litText, glow, ButtonRadius};
}

} // namespace

// Felt looks leave fieldDark as an invalid QColor, since only the planks surface reads it; each
// look has its own seed.
std::vector<Look> TableSkinPainter::looks() {
    return {
        {"Le double-six", Surface::Felt, QColor(28, 98, 54), QColor(), QColor(96, 166, 104),
         QColor(150, 72, 42), QColor(66, 26, 14), QColor(218, 180, 98), QColor(244, 214, 140),
         QColor(18, 36, 24), QColor(36, 46, 42),
         style(QColor(46, 116, 68), QColor(16, 56, 30), QColor(10, 26, 14), QColor(218, 180, 98),
               QColor(252, 242, 214), QColor(96, 178, 112), QColor(38, 118, 62),
               QColor(255, 255, 240), QColor(255, 226, 140, 210)),
         0x30},
        {"Le double-six aux points", Surface::Felt, QColor(24, 56, 104), QColor(),
         QColor(124, 164, 210), QColor(62, 56, 54), QColor(16, 14, 14), QColor(202, 208, 222),
         QColor(202, 208, 222), QColor(12, 20, 40), QColor(26, 32, 46),
         style(QColor(66, 96, 146), QColor(24, 42, 80), QColor(8, 14, 28), QColor(202, 208, 222),
               QColor(238, 244, 255), QColor(116, 156, 216), QColor(48, 86, 152),
               QColor(255, 255, 255), QColor(176, 214, 255, 210)),
         0x31},
        {"Le cinq partout (ou \"muggins\")", Surface::Felt, QColor(112, 22, 36), QColor(),
         QColor(190, 138, 52), QColor(200, 150, 90), QColor(118, 74, 36), QColor(238, 198, 96),
         QColor(238, 198, 96), QColor(44, 8, 14), QColor(42, 30, 30),
         style(QColor(156, 42, 54), QColor(80, 14, 24), QColor(38, 6, 10), QColor(238, 198, 96),
               QColor(255, 234, 186), QColor(214, 84, 90), QColor(132, 32, 42),
               QColor(255, 250, 224), QColor(255, 204, 112, 210)),
         0x32},
        {"Le Bergen game", Surface::Planks, QColor(206, 200, 186), QColor(110, 104, 96),
         QColor(128, 152, 170), QColor(76, 64, 54), QColor(28, 24, 20), QColor(206, 166, 96),
         QColor(26, 14, 6), QColor(18, 30, 50), QColor(30, 38, 50),
         style(QColor(44, 76, 112), QColor(18, 36, 62), QColor(8, 16, 28), QColor(206, 166, 96),
               QColor(242, 234, 212), QColor(86, 128, 178), QColor(36, 68, 108),
               QColor(255, 250, 230), QColor(255, 218, 146, 210)),
         0x33},
    };
}

std::vector<std::pair<QString, QImage>> TableSkinPainter::paint(const Look& look,
                                                                const FontBook& fonts) {
    // Painted once; every button below is cropped from this same image.
    const QImage fond = background(look, fonts);
    std::vector<std::pair<QString, QImage>> files;
    files.emplace_back("fond.bmp", fond);
    const QPainterPath play = playLabel(fonts);
    files.emplace_back("play_pass.bmp", button(fond, L::PlayButton.As<QRect>(), look, false, play));
    files.emplace_back("play_act.bmp", button(fond, L::PlayButton.As<QRect>(), look, true, play));
    const Rect bar[] = {L::PassButton, L::AbandonButton, L::OptionsButton, L::RulesButton,
                        L::QuitButton};
    for (int i = 0; i < BarLabels.size(); ++i) {
        const QRect at = bar[i].As<QRect>();
        // The label box leaves 8 px at each side and 2 px off the bottom, in the button's own
        // coordinates.
        const QPainterPath label = fonts.centred(Face::SansBold, BarLabelSize, BarLabels[i],
                                                 QRectF(8, 0, at.width() - 16, at.height() - 2));
        files.emplace_back(BarFiles[i] + ".bmp", button(fond, at, look, false, label));
        files.emplace_back(BarFiles[i] + "_act.bmp", button(fond, at, look, true, label));
    }
    // The hint button is labelled and painted like the bar buttons, with its own size.
    const QPainterPath hint =
        fonts.centred(Face::SansBold, BarLabelSize, QStringLiteral("Conseil"),
                      QRectF(8, 0, L::HintButton.Width - 16, L::HintButton.Height - 2));
    files.emplace_back("conseil.bmp", button(fond, L::HintButton.As<QRect>(), look, false, hint));
    files.emplace_back("conseil_act.bmp",
                       button(fond, L::HintButton.As<QRect>(), look, true, hint));
    return files;
}
