/*
 * Paints every screen picture around the table and returns each one with its path under graphs/:
 * the splash, the rules menu, the rules reading page, the statistics page and the message dialog.
 * Each screen starts from a background drawn with its own fixed seed, so the pictures repeat from
 * run to run. Buttons and chosen rule places are painted twice. The plain version goes into the
 * full screen, and the lit or chosen version becomes a separate picture of exactly that place.
 * Both are drawn over the same untouched background, so a lit picture can be laid over its place
 * pixel for pixel. ScreenPainter::paint gathers the parts in a fixed order.
 */
#include "screen_painter.h"

#include "art_kit.h"
#include "button_painter.h"
#include "font_book.h"
#include "rng.h"
#include "table_layout.h"
#include "tile_set_painter.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <cmath>

namespace {

using Face = FontBook::Face;

// Backgrounds are made at the table panel's full size, so each screen covers the whole panel.
constexpr int ScreenWidth = TableLayout::PanelWidth;
constexpr int ScreenHeight = TableLayout::PanelHeight;

// Places that the windows fill with their own labels and controls.
constexpr QRectF RuleChoiceBand = RulesLayout::RuleChoice.As<QRectF>();
// Side of each square rule place; the card, the illustration layer and each chosen picture are all
// sized from it.
constexpr int PlaceSize = RulesLayout::RulePictureSide;
// How much of an unchosen rule card's illustration shows through.
constexpr double UnchosenOpacity = 0.55;
// Top-left corners of the rule places, indexed by rule number 0 to 3, the same index that
// ruleIllustration and RuleNameLines use.
constexpr QPoint Places[4] = {
    RulesLayout::RulePictures[0].As<QPoint>(), RulesLayout::RulePictures[1].As<QPoint>(),
    RulesLayout::RulePictures[2].As<QPoint>(), RulesLayout::RulePictures[3].As<QPoint>()};
constexpr QRect PlayButton = RulesLayout::PlayButton.As<QRect>();
constexpr QRect RuleTextButton = RulesLayout::RuleTextButton.As<QRect>();
constexpr QRect QuitButton = RulesLayout::QuitButton.As<QRect>();
constexpr QRect StatisticsButton = RulesLayout::StatisticsButton.As<QRect>();
constexpr QRectF ReadingText = ReadingLayout::Text.As<QRectF>();
constexpr QRect CloseButton = ReadingLayout::CloseButton.As<QRect>();
constexpr QRect ResetButton = StatisticsLayout::ResetButton.As<QRect>();
// Only the dialog's size is kept, because the dialog is its own image: OkButton and DialogText are
// used in that image's frame.
constexpr QSize DialogSize = MessageLayout::Dialog.As<QRect>().size();
constexpr QRectF DialogText = MessageLayout::Text.As<QRectF>();
constexpr QRect OkButton = MessageLayout::OkButton.As<QRect>();

const QColor Gold(226, 186, 98);
const QColor PaleGold(255, 236, 170);
const QColor DeepGold(150, 104, 30);
const QColor Cream(250, 242, 218);
const QColor Felt(22, 80, 44);

// Green style shared by the menu and desk buttons; the values follow ButtonPainter::Style's field
// order, so reordering that struct changes these without warning.
const ButtonPainter::Style HouseButton = {QColor(50, 120, 72),
                                          QColor(16, 58, 32),
                                          QColor(8, 24, 12),
                                          Gold,
                                          Cream,
                                          QColor(104, 186, 118),
                                          QColor(40, 124, 66),
                                          QColor(255, 255, 240),
                                          QColor(255, 226, 140, 220),
                                          10.0};

// Dark style used only for the dialog's OK button.
const ButtonPainter::Style DialogButton = {QColor(60, 62, 74),
                                           QColor(22, 24, 32),
                                           QColor(0, 0, 0),
                                           Gold,
                                           PaleGold,
                                           QColor(255, 226, 140),
                                           QColor(206, 150, 48),
                                           QColor(44, 26, 4),
                                           QColor(255, 240, 190, 230),
                                           9.0};

const QStringList RuleNames = {"Le double-six", "Le double-six aux points",
                               "Le cinq partout (ou \"muggins\")", "Le Bergen game"};
// The same names broken where they read best on a rule card.
const QStringList RuleNameLines[4] = {{"Le double-six"},
                                      {"Le double-six", "aux points"},
                                      {"Le cinq partout", "(ou \"muggins\")"},
                                      {"Le Bergen game"}};

// Searches looks() for the "Model 03" folder each time a tile is drawn and falls back to the first
// look, so looks() must not be empty.
TileSetPainter::Look ivory() {
    for (const auto& look : TileSetPainter::looks()) {
        if (look.folder == "Model 03") {
            return look;
        }
    }
    return TileSetPainter::looks().front();
}

// A tile lying on the cloth at any angle: centre, length of the long side, angle in degrees.
void tile(QPainter& p, QPointF centre, double length, double angle, int a, int b) {
    // save and restore keep the translation and rotation from leaking into the caller's later
    // drawing.
    p.save();
    p.translate(centre);
    p.rotate(angle);
    // The domino is centred on the origin and is half as wide as it is long; length 92 gives a 46
    // x 92 tile from (-23, -46), upright at angle 0.
    TileSetPainter::drawDomino(p, QRectF(-length / 4.0, -length / 2.0, length / 2.0, length), a, b,
                               ivory());
    p.restore();
}

// Lettering in gold leaf: dark outline, gradient fill and a soft cast shadow.
void goldTitle(QPainter& p, const QPainterPath& text, double shadow) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // shadow scales the whole effect. At 7 the offset is (3.5, 7), the blur is 11 + 1 = 12 and the
    // outline is max(1.2, 2.45) wide.
    Art::dropShadow(p, text, QPointF(shadow * 0.5, shadow), static_cast<int>(shadow * 1.6) + 1,
                    QColor(0, 0, 0, 200));
    const QRectF box = text.boundingRect();
    p.setPen(QPen(QColor(60, 34, 6), std::max(1.2, shadow * 0.35), Qt::SolidLine, Qt::RoundCap,
                  Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // The outline is stroked before the fill, so the fill covers its inner half and only a thin
    // dark rim shows outside the letters.
    p.drawPath(text);
    // The sharp step from Gold to DeepGold between 0.45 and 0.55 gives the metallic band across
    // the middle of the letters.
    QLinearGradient g(box.topLeft(), box.bottomLeft());
    g.setColorAt(0.0, PaleGold);
    g.setColorAt(0.45, Gold);
    g.setColorAt(0.55, DeepGold);
    g.setColorAt(1.0, Gold);
    p.fillPath(text, g);
    p.restore();
}

void shadowedText(QPainter& p, const QPainterPath& text, const QColor& colour) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // A copy 1.5 px lower in translucent black, filled first, serves as the shadow.
    p.fillPath(text.translated(0, 1.5), QColor(0, 0, 0, 170));
    p.fillPath(text, colour);
    p.restore();
}

// The rng is advanced by the felt, so anything drawn from the same rng afterwards depends on this
// call coming first.
QImage feltScreen(Rng& rng, QColor base, double vignette) {
    QImage img = Art::felt(QSize(ScreenWidth, ScreenHeight), base, rng, 0.06, 0.03);
    Art::vignette(img, QRectF(0, 0, ScreenWidth, ScreenHeight), vignette);
    return img;
}

QImage button(const QImage& under, const QRect& at, const ButtonPainter::Style& style, bool lit,
              const QPainterPath& label) {
    // The button is painted in its own coordinates on the background under at, so the result can
    // be pasted at at.topLeft() or shown alone over the screen.
    QImage img = Art::crop(under, at);
    QPainter p(&img);
    ButtonPainter::paint(p, QRectF(0, 0, at.width(), at.height()), style, lit, label);
    return img;
}

QImage splash(const FontBook& fonts) {
    // Fixed seed, so the felt grain is identical on every run.
    Rng rng(0x5350);
    QImage img = feltScreen(rng, Felt, 0.7);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // A pool of light over the middle of the table.
    QRadialGradient light(QPointF(400, 270), 380);
    light.setColorAt(0.0, QColor(255, 250, 210, 60));
    light.setColorAt(1.0, QColor(255, 250, 210, 0));
    p.fillRect(img.rect(), light);

    // A few tiles thrown on the table, well clear of the title.
    struct Thrown {
        QPointF at;
        double length;
        double angle;
        int a;
        int b;
    };
    // Centre, long side, angle from upright in degrees, and the two values of each tile.
    const Thrown thrown[] = {{{96, 110}, 92, -28, 6, 6},  {{700, 96}, 84, 22, 5, 3},
                             {{150, 470}, 96, 64, 4, 1},  {{262, 528}, 86, 12, 2, 2},
                             {{640, 470}, 96, -58, 6, 5}, {{548, 536}, 84, -10, 0, 3},
                             {{735, 330}, 80, -6, 1, 5},  {{60, 300}, 80, 8, 3, 4}};
    for (const Thrown& t : thrown) {
        tile(p, t.at, t.length, t.angle, t.a, t.b);
    }

    // The script title is centred in a 600 x 150 box; shadow 7 is the heaviest of the screens'
    // titles.
    goldTitle(p, fonts.centred(Face::Script, 150, "Marvole", QRectF(100, 150, 600, 150)), 7);
    const QPainterPath subtitle =
        fonts.centred(Face::SerifBoldItalic, 30, "Jeux de dominos", QRectF(200, 300, 400, 40));
    shadowedText(p, subtitle, Cream);
    // A fine rule either side of the subtitle.
    p.setPen(QPen(Gold, 1.4));
    // y 320 is the middle of the subtitle box (300 + 40 / 2). The lines run from x 205 and to x
    // 595, stopping 14 px short of the subtitle's drawn bounds, so they follow the text's real
    // width.
    const double y = 320;
    p.drawLine(QPointF(205, y), QPointF(subtitle.boundingRect().left() - 14, y));
    p.drawLine(QPointF(subtitle.boundingRect().right() + 14, y), QPointF(595, y));
    shadowedText(
        p,
        fonts.centred(Face::Sans, 15,
                      "Le double-six  •  Aux points  •  Le cinq partout  •  Le Bergen game",
                      QRectF(150, 370, 500, 24)),
        QColor(230, 222, 196));
    // The painter must end before img is returned, since it is still painting into it.
    p.end();
    return img;
}

// The illustration of a rule card, drawn in the 129x129 place with its top-left at 0, 0.
void ruleIllustration(QPainter& p, int rule, const FontBook& fonts) {
    // Any rule outside 0 to 3 leaves the place empty.
    switch (rule) {
    case 0:
        tile(p, QPointF(52, 50), 66, -14, 6, 6);
        tile(p, QPointF(80, 52), 66, 12, 6, 6);
        break;
    case 1: {
        tile(p, QPointF(50, 50), 68, -10, 6, 6);
        const QPointF coin(88, 64);
        // The highlight centre sits up and left of the coin's centre, so the light appears to come
        // from the top left.
        QRadialGradient g(coin + QPointF(-5, -6), 24);
        g.setColorAt(0.0, PaleGold);
        g.setColorAt(0.7, Gold);
        g.setColorAt(1.0, DeepGold);
        QPainterPath disc;
        disc.addEllipse(coin, 19, 19);
        Art::dropShadow(p, disc, QPointF(2, 3), 4, QColor(0, 0, 0, 150));
        p.fillPath(disc, g);
        p.setPen(QPen(QColor(110, 70, 10), 1.2));
        p.setBrush(Qt::NoBrush);
        // An engraved ring at radius 15.5, inside the 19 px disc.
        p.drawEllipse(coin, 15.5, 15.5);
        p.fillPath(
            fonts.centred(Face::SerifBold, 17, "50", QRectF(coin.x() - 14, coin.y() - 10, 28, 20)),
            QColor(80, 46, 6));
        break;
    }
    case 2:
        tile(p, QPointF(38, 54), 56, -26, 5, 0);
        tile(p, QPointF(91, 54), 56, 26, 0, 5);
        tile(p, QPointF(64.5, 48), 62, 0, 5, 5);
        break;
    case 3:
        // A cap: both ends of the chain show the same number. Two tiles only, large enough
        // for their pips to read.
        tile(p, QPointF(36.5, 50), 56, 90, 3, 6);
        tile(p, QPointF(92.5, 50), 56, 90, 6, 3);
        break;
    }
}

// A rule place, plain (as the screen shows it unchosen) or chosen (lit, in gold).
void rulePlace(QPainter& p, QPoint at, int rule, bool chosen, const FontBook& fonts) {
    p.save();
    p.translate(at);
    p.setRenderHint(QPainter::Antialiasing);
    // Inset 4 px so that the glow or shadow fits inside the place, which matters for chosen
    // pictures cropped to exactly PlaceSize.
    const QRectF card(4, 4, PlaceSize - 8, PlaceSize - 8);
    const QPainterPath cardPath = Art::roundedRect(card, 14);
    if (chosen) {
        // Chosen cards glow gold with no offset; unchosen cards cast a dark shadow 3 px down.
        Art::dropShadow(p, cardPath, QPointF(0, 0), 8, QColor(255, 214, 110, 230));
        QLinearGradient g(card.topLeft(), card.bottomLeft());
        g.setColorAt(0.0, QColor(74, 160, 96));
        g.setColorAt(1.0, QColor(26, 90, 50));
        p.fillPath(cardPath, g);
        p.setPen(QPen(PaleGold, 2.2));
    } else {
        Art::dropShadow(p, cardPath, QPointF(0, 3), 5, QColor(0, 0, 0, 150));
        p.fillPath(cardPath, QColor(8, 30, 16, 200));
        p.setPen(QPen(Art::faded(Gold, 0.55), 1.2));
    }
    p.setBrush(Qt::NoBrush);
    p.drawPath(Art::roundedRect(card.adjusted(1.5, 1.5, -1.5, -1.5), 12.5));

    // Drawn whole on a layer of its own, then dimmed as one picture: tiles that overlap stay
    // opaque to each other.
    QImage illustration(PlaceSize, PlaceSize, QImage::Format_ARGB32_Premultiplied);
    // Starts transparent, so only the tiles cover the card when the layer is drawn.
    illustration.fill(Qt::transparent);
    {
        QPainter layer(&illustration);
        layer.setRenderHint(QPainter::Antialiasing);
        ruleIllustration(layer, rule, fonts);
    }
    // The inner save and restore limit setOpacity to the illustration, so the name below draws at
    // full strength.
    p.save();
    p.setOpacity(chosen ? 1.0 : UnchosenOpacity);
    p.drawImage(0, 0, illustration);
    p.restore();

    // Indexed directly by rule, so rule must be 0 to 3 here.
    const QStringList& lines = RuleNameLines[rule];
    const double lineHeight = 15;
    // The lines stack upward from y 114. One line starts at 99; two lines start at 84 and 99.
    const double top = 114 - lineHeight * lines.size();
    for (int i = 0; i < lines.size(); ++i) {
        const QPainterPath text =
            fonts.centred(Face::SerifBold, 13.5, lines[i],
                          QRectF(10, top + i * lineHeight, PlaceSize - 20, lineHeight));
        // Chosen names are bright with a shadow; unchosen ones are muted and translucent, like the
        // dimmed illustration.
        if (chosen) {
            shadowedText(p, text, QColor(255, 246, 214));
        } else {
            p.fillPath(text, QColor(214, 206, 180, 170));
        }
    }
    p.restore();
}

std::vector<std::pair<QString, QImage>> rulesScreen(const FontBook& fonts) {
    // Fixed seed, separate from the splash, so the menu felt is independent of the other screens.
    Rng rng(0x4D454E55);
    QImage base = feltScreen(rng, Felt, 0.6);
    {
        QPainter p(&base);
        p.setRenderHint(QPainter::Antialiasing);
        goldTitle(p, fonts.centred(Face::Script, 62, "Marvole", QRectF(200, 6, 400, 72)), 4);

        // A pale ribbon under the band where the screen writes "Choix de la règle" in black.
        for (double side : {-1.0, 1.0}) {
            // Each tail is a swallowtail pointing outward: side -1 grows left from the band's left
            // edge and +1 grows right from its right edge. The notch reaches 20 px out and the
            // corners 30 px.
            const double x = side < 0 ? RuleChoiceBand.left() : RuleChoiceBand.right();
            QPainterPath tail;
            tail.moveTo(x, RuleChoiceBand.top() + 8);
            tail.lineTo(x + side * 30, RuleChoiceBand.top() + 8);
            tail.lineTo(x + side * 20, RuleChoiceBand.center().y() + 4);
            tail.lineTo(x + side * 30, RuleChoiceBand.bottom() + 2);
            tail.lineTo(x, RuleChoiceBand.bottom() + 2);
            tail.closeSubpath();
            // The tails are drawn before the ribbon, so the ribbon and its shadow cover their
            // inner edges.
            Art::dropShadow(p, tail, QPointF(0, 2), 4, QColor(0, 0, 0, 150));
            p.fillPath(tail, QColor(196, 178, 136));
        }
        const QPainterPath ribbon = Art::roundedRect(RuleChoiceBand, 6);
        Art::dropShadow(p, ribbon, QPointF(0, 3), 6, QColor(0, 0, 0, 170));
        QLinearGradient g(RuleChoiceBand.topLeft(), RuleChoiceBand.bottomLeft());
        g.setColorAt(0.0, QColor(246, 238, 212));
        g.setColorAt(1.0, QColor(226, 210, 172));
        p.fillPath(ribbon, g);
        p.setPen(QPen(Gold, 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(Art::roundedRect(RuleChoiceBand.adjusted(3, 3, -3, -3), 4));

        // A chain of matching tiles along the foot of the screen; a tile turned a quarter
        // clockwise shows its first value on the right.
        const int chain[] = {0, 3, 6, 2, 5, 1, 4, 4, 0, 6, 6, 1, 3};
        for (int i = 0; i < 12; ++i) {
            // Centres 57 px apart for 56 px tiles leave a 1 px gap; the last centre is at x 52 +
            // 11 * 57 = 679.
            tile(p, QPointF(52 + i * 57, 552), 56, 90, chain[i + 1], chain[i]);
        }
    }

    std::vector<std::pair<QString, QImage>> files;
    // face is a separate image, so the places and buttons painted on it never reach base, from
    // which the chosen and lit pictures are cut.
    QImage face = base;
    {
        QPainter p(&face);
        for (int r = 0; r < 4; ++r) {
            // The full menu shows every rule unchosen.
            rulePlace(p, Places[r], r, false, fonts);
        }
    }
    for (int r = 0; r < 4; ++r) {
        // Chosen pictures are cut from base and drawn at (0, 0), so they match the place's pixels
        // on face.
        QImage chosen = Art::crop(base, QRect(Places[r], QSize(PlaceSize, PlaceSize)));
        QPainter p(&chosen);
        rulePlace(p, QPoint(0, 0), r, true, fonts);
        p.end();
        // Chosen pictures are numbered 1 to 4 for rules 0 to 3.
        files.emplace_back(QString("graphs/splash/%1.bmp").arg(r + 1), chosen);
    }

    struct Button {
        QRect at;
        QString label;
        double size;
        QString file;
    };
    // Each label has its own text size.
    const Button buttons[] = {{PlayButton, "Jouer", 28, "jouer.bmp"},
                              {RuleTextButton, "Règle du jeu", 24, "regle.bmp"},
                              {QuitButton, "Quitter", 17, "quit.bmp"},
                              {StatisticsButton, "Statistiques", 14, "stats.bmp"}};
    for (const Button& b : buttons) {
        const QPainterPath label = fonts.centred(
            Face::SansBold, b.size, b.label, QRectF(10, 0, b.at.width() - 20, b.at.height() - 2));
        // Both states are painted over base, so the lit picture does not include the plain one
        // pasted into face.
        const QImage plain = button(base, b.at, HouseButton, false, label);
        QPainter(&face).drawImage(b.at.topLeft(), plain);
        files.emplace_back("graphs/splash/" + b.file, button(base, b.at, HouseButton, true, label));
    }
    // face is added last, once every plain button has been pasted into it.
    files.emplace_back("graphs/splash/marvole menu.bmp", face);
    return files;
}

// A sheet of paper on a wooden desk under a gold title, with the text's place on the sheet.
QImage desk(const FontBook& fonts, const QString& title, std::uint32_t seed) {
    Rng rng(seed);
    QImage img = Art::wood(QSize(ScreenWidth, ScreenHeight), QColor(120, 70, 40),
                           QColor(52, 26, 14), rng, 13.0);
    Art::vignette(img, QRectF(0, 0, ScreenWidth, ScreenHeight), 0.55);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    goldTitle(p, fonts.centred(Face::Script, 40, title, QRectF(200, 8, 378, 50)), 3);
    // The sheet extends 16 px beyond the text on each side, 18 px above and 17 px below.
    const QRectF sheet = ReadingText.adjusted(-16, -18, 16, 17);
    const QPainterPath sheetPath = Art::roundedRect(sheet, 3);
    Art::dropShadow(p, sheetPath, QPointF(3, 6), 10, QColor(0, 0, 0, 190));
    // The paper grain comes from the same rng after the wood, so its look depends on that order.
    Art::fillTextured(p, sheetPath, Art::paper(sheet.size().toSize(), QColor(250, 245, 230), rng),
                      sheet.topLeft());
    // Aged edges, well outside the lines of text.
    Art::innerShadow(p, sheetPath, QPointF(0, 0), 10, QColor(150, 110, 50, 90));
    p.setPen(QPen(QColor(190, 150, 90, 140), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(sheet.adjusted(6.5, 6.5, -6.5, -6.5));
    // Tiles resting on the desk beside the page.
    tile(p, QPointF(745, 120), 78, 8, 6, 6);
    tile(p, QPointF(752, 250), 78, -12, 5, 2);
    tile(p, QPointF(742, 360), 78, 18, 3, 1);
    return img;
}

// Draws the button at rest into page and gives its lit picture.
QImage deskButton(const FontBook& fonts, QImage& page, const QRect& at, const QString& text,
                  double size) {
    const QPainterPath label =
        fonts.centred(Face::SansBold, size, text, QRectF(10, 0, at.width() - 20, at.height() - 2));
    // The lit picture is made before the plain button is pasted into page, so both are painted
    // over the same clean desk.
    const QImage lit = button(page, at, HouseButton, true, label);
    QPainter(&page).drawImage(at.topLeft(), button(page, at, HouseButton, false, label));
    return lit;
}

std::vector<std::pair<QString, QImage>> readingPage(const FontBook& fonts) {
    // Each desk screen passes its own seed, so the reading and statistics pages get different wood
    // and paper.
    QImage img = desk(fonts, "Règles du jeu", 0x52454745);
    const QImage lit = deskButton(fonts, img, CloseButton, "Fermer", 20);
    return {{"graphs/règle/Affichage_Regles.bmp", img}, {"graphs/règle/Bt_regles_act.bmp", lit}};
}

std::vector<std::pair<QString, QImage>> statisticsPage(const FontBook& fonts) {
    QImage img = desk(fonts, "Statistiques", 0x53544154);
    const QImage close = deskButton(fonts, img, CloseButton, "Fermer", 20);
    // This runs after the close button has been pasted, so the reset button's crop would include
    // the close button if their rectangles overlapped.
    const QImage reset = deskButton(fonts, img, ResetButton, "Remettre à zéro", 17);
    return {{"graphs/stats/statistiques.bmp", img},
            {"graphs/stats/Bt_fermer_act.bmp", close},
            {"graphs/stats/Bt_raz_act.bmp", reset}};
}

std::vector<std::pair<QString, QImage>> messageDialog(const FontBook& fonts) {
    Rng rng(0x4D455353);
    QImage img = Art::felt(DialogSize, QColor(24, 28, 38), rng, 0.05, 0.02);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // A faint light at the top fades to clear by 60% of the height, then darkens toward the
        // bottom.
        QLinearGradient g(0, 0, 0, DialogSize.height());
        g.setColorAt(0.0, QColor(255, 255, 255, 18));
        g.setColorAt(0.6, QColor(0, 0, 0, 0));
        g.setColorAt(1.0, QColor(0, 0, 0, 90));
        p.fillRect(img.rect(), g);
        const QRectF frame(0, 0, DialogSize.width(), DialogSize.height());
        p.setPen(QPen(QColor(0, 0, 0), 2.0));
        // A 2 px black edge, then a gold rounded frame 3.5 px in, then a fainter one 7 px in.
        p.drawRect(frame.adjusted(1, 1, -1, -1));
        p.setPen(QPen(Gold, 1.6));
        p.drawRoundedRect(frame.adjusted(3.5, 3.5, -3.5, -3.5), 5, 5);
        p.setPen(QPen(Art::faded(Gold, 0.6), 0.8));
        p.drawRoundedRect(frame.adjusted(7, 7, -7, -7), 3, 3);
        // Small diamonds in the corners.
        for (QPointF c :
             {QPointF(7, 7), QPointF(frame.right() - 7, 7), QPointF(7, frame.bottom() - 7),
              QPointF(frame.right() - 7, frame.bottom() - 7)}) {
            QPainterPath d;
            d.moveTo(c + QPointF(0, -4));
            d.lineTo(c + QPointF(4, 0));
            d.lineTo(c + QPointF(0, 4));
            d.lineTo(c + QPointF(-4, 0));
            d.closeSubpath();
            p.fillPath(d, Gold);
        }
        // A fine gold rule between the message and the button.
        QLinearGradient rule(DialogText.left(), 0, DialogText.right(), 0);
        rule.setColorAt(0.0, QColor(0, 0, 0, 0));
        rule.setColorAt(0.5, Gold);
        rule.setColorAt(1.0, QColor(0, 0, 0, 0));
        p.setPen(QPen(QBrush(rule), 1.0));
        // At y 131.5 the 1 px line falls on a single pixel row instead of blurring over two.
        p.drawLine(QPointF(DialogText.left() + 40, 131.5), QPointF(DialogText.right() - 40, 131.5));
    }
    // Unlike the house buttons, the OK label uses the full button width with no 10 px side
    // margins.
    const QPainterPath label = fonts.centred(Face::SansBold, 22, "OK",
                                             QRectF(0, 0, OkButton.width(), OkButton.height() - 2));
    std::vector<std::pair<QString, QImage>> files;
    // The lit picture is taken before the plain button is pasted into img, so it sits over the
    // bare dialog.
    const QImage lit = button(img, OkButton, DialogButton, true, label);
    QPainter(&img).drawImage(OkButton.topLeft(), button(img, OkButton, DialogButton, false, label));
    files.emplace_back("graphs/message/ft_jeu.bmp", img);
    files.emplace_back("graphs/message/OK_message.bmp", lit);
    return files;
}

} // namespace

// Splash first, then each part's files in the order listed; every part's vector is moved in whole,
// keeping its internal order.
std::vector<std::pair<QString, QImage>> ScreenPainter::paint(const FontBook& fonts) {
    std::vector<std::pair<QString, QImage>> files;
    files.emplace_back("graphs/splash/splash.bmp", splash(fonts));
    for (auto* part : {&rulesScreen, &readingPage, &statisticsPage, &messageDialog}) {
        for (auto& file : part(fonts)) {
            files.push_back(std::move(file));
        }
    }
    return files;
}
