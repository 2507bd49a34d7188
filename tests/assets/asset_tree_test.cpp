// The tree beside the executable is what the game loads at run time: these checks read it the
// way the game and its players will, file by file.
#include <QByteArray>
#include <QColor>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

// Every asset path is resolved against this build-time runtime directory, so the checks read the
// same tree the game loads, not the source copies.
const QString Root = QString::fromUtf8(MARVOLE_RUNTIME_DIR);

// Joins with a single slash, so every relative path passed in is written without a leading one, as
// all callers here do.
QString pathOf(const QString& relative) {
    return Root + "/" + relative;
}

// Splits the comma-separated size list given at build time, so "16,32" yields {16, 32}; an entry
// that is not a number becomes 0 through toInt.
std::vector<int> iconSizes() {
    std::vector<int> sizes;
    for (const QString& size : QString(MARVOLE_ICON_SIZES).split(',')) {
        sizes.push_back(size.toInt());
    }
    return sizes;
}

// An unreadable or missing file comes back as an empty array, so the callers' minimum-size
// assertions (54 bytes for bitmaps, 44 for sounds, over 1000 for the font) turn a missing asset
// into a failed check before any header is read.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Assembles size bytes little-endian, as BMP and WAV headers store them, by reading from the last
// byte down: bytes 36 00 at offset 0 with size 2 give 0x0036 = 54. The caller must have checked
// that at + size lies within the array.
std::uint32_t le(const QByteArray& b, int at, int size) {
    std::uint32_t v = 0;
    for (int i = size - 1; i >= 0; --i) {
        v = (v << 8) | static_cast<std::uint8_t>(b[at + i]);
    }
    return v;
}

// Big-endian counterpart, as TrueType stores its numbers: bytes 00 01 00 00 give 0x00010000. The
// offset is a qsizetype because font offsets come from the file's own tables.
std::uint32_t be(const QByteArray& b, qsizetype at, int size) {
    std::uint32_t v = 0;
    for (int i = 0; i < size; ++i) {
        v = (v << 8) | static_cast<std::uint8_t>(b[at + i]);
    }
    return v;
}

// Each subdirectory of Dominos, sorted by name, is one tile set; several tests loop over this
// list, so a new set directory joins all of their checks.
QStringList tileSets() {
    return QDir(pathOf("Dominos")).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

// One bitmap the tree must hold: its path under the runtime root and its exact size in pixels.
struct Bitmap {
    QString path;
    int width;
    int height;
};

// Per skin (model0 to model3) 15 pictures: the table, two play-button looks, five option letters
// plain and lit, and two advice-button looks. Then 17 shared window pictures, then 17 per tile set
// (lying, upright and back tile plus 14 pip pictures). With three sets that gives 60 + 17 + 51 =
// 128 entries, a count the generator test relies on.
std::vector<Bitmap> expectedBitmaps() {
    std::vector<Bitmap> all;
    for (int rule = 0; rule < 4; ++rule) {
        const QString skin = QString("graphs/jeu/model%1/").arg(rule);
        all.push_back({skin + "fond.bmp", 800, 600});
        all.push_back({skin + "play_pass.bmp", 64, 136});
        all.push_back({skin + "play_act.bmp", 64, 136});
        for (QChar c : QString("ABCDE")) {
            all.push_back({skin + "opt_" + c + ".bmp", 113, 46});
            all.push_back({skin + "opt_" + c + "_act.bmp", 113, 46});
        }
        all.push_back({skin + "conseil.bmp", 104, 40});
        all.push_back({skin + "conseil_act.bmp", 104, 40});
    }
    all.push_back({"graphs/splash/splash.bmp", 800, 600});
    all.push_back({"graphs/splash/marvole menu.bmp", 800, 600});
    for (int r = 1; r <= 4; ++r) {
        all.push_back({QString("graphs/splash/%1.bmp").arg(r), 129, 129});
    }
    all.push_back({"graphs/splash/jouer.bmp", 198, 67});
    all.push_back({"graphs/splash/regle.bmp", 198, 67});
    all.push_back({"graphs/splash/quit.bmp", 105, 42});
    all.push_back({"graphs/splash/stats.bmp", 105, 42});
    all.push_back({"graphs/règle/Affichage_Regles.bmp", 800, 600});
    all.push_back({"graphs/règle/Bt_regles_act.bmp", 168, 50});
    all.push_back({"graphs/stats/statistiques.bmp", 800, 600});
    all.push_back({"graphs/stats/Bt_fermer_act.bmp", 168, 50});
    all.push_back({"graphs/stats/Bt_raz_act.bmp", 168, 50});
    all.push_back({"graphs/message/ft_jeu.bmp", 672, 189});
    all.push_back({"graphs/message/OK_message.bmp", 121, 51});
    for (const QString& set : tileSets()) {
        const QString dir = "Dominos/" + set + "/";
        all.push_back({dir + "DH.bmp", 52, 26});
        all.push_back({dir + "DV.bmp", 26, 52});
        all.push_back({dir + "DHR.bmp", 52, 26});
        for (int v = 0; v <= 6; ++v) {
            all.push_back({dir + QString("%1H.bmp").arg(v), 21, 21});
            all.push_back({dir + QString("%1V.bmp").arg(v), 21, 21});
        }
    }
    return all;
}

// A missing or undecodable file gives a null QImage, which is why tests assert isNull before
// sampling pixels.
QImage load(const QString& relative) {
    return QImage(pathOf(relative));
}

// Rec. 709 weights applied to the raw 0..255 sRGB values without linearising: white gives 255,
// pure green about 182.4.
double luminance(QRgb c) {
    return 0.2126 * qRed(c) + 0.7152 * qGreen(c) + 0.0722 * qBlue(c);
}

// QRect's right and bottom are inclusive, so the loops visit exactly width × height pixels,
// matching the divisor; the area must be non-empty and lie inside the image.
double meanLuminance(const QImage& img, const QRect& area) {
    double sum = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            sum += luminance(img.pixel(x, y));
        }
    }
    return sum / (area.width() * area.height());
}

// WCAG contrast ratio between two luminances on the 0..255 scale (linearised).
double contrast(double a, double b) {
    // Linearises each weighted value with the 0.03928 threshold, adds the 0.05 flare term and
    // divides the larger by the smaller, so the result is at least 1; black against white gives
    // 1.05 / 0.05 = 21.
    const auto lin = [](double v) {
        v /= 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    const double la = lin(a) + 0.05;
    const double lb = lin(b) + 0.05;
    return la > lb ? la / lb : lb / la;
}

// Checks the raw header before decoding. 54 bytes are the 14-byte file header plus the 40-byte
// info header; offset 2 holds the file size, 28 the bit depth, 30 the compression. Requiring three
// sets first keeps an empty Dominos directory from passing with no tile checks at all.
TEST(AssetTree, HoldsEveryBitmapAtItsSizeAsAnUncompressed24BitWindowsBitmap) {
    ASSERT_GE(tileSets().size(), 3);
    for (const Bitmap& b : expectedBitmaps()) {
        SCOPED_TRACE(b.path.toStdString());
        const QByteArray bytes = readAll(pathOf(b.path));
        ASSERT_GE(bytes.size(), 54);
        EXPECT_EQ(bytes.left(2), QByteArray("BM"));
        EXPECT_EQ(le(bytes, 2, 4), static_cast<std::uint32_t>(bytes.size()));
        EXPECT_EQ(le(bytes, 28, 2), 24u) << "bits per pixel";
        EXPECT_EQ(le(bytes, 30, 4), 0u) << "compression";
        const QImage img = QImage::fromData(bytes, "BMP");
        ASSERT_FALSE(img.isNull());
        EXPECT_EQ(img.size(), QSize(b.width, b.height));
    }
}

// A set's face colour is sampled at (10,12) of its lying tile; each pair of sets must differ by
// more than 30 in summed luminance, red and blue differences, and the set named Model 03 must be
// present.
TEST(AssetTree, HoldsTheDefaultTileSetAndSetsThatLookDifferent) {
    const QStringList sets = tileSets();
    EXPECT_TRUE(sets.contains("Model 03"));
    std::vector<QRgb> faces;
    for (const QString& set : sets) {
        const QRgb face = load("Dominos/" + set + "/DH.bmp").pixel(10, 12);
        for (QRgb other : faces) {
            EXPECT_GT(std::abs(luminance(face) - luminance(other)) +
                          std::abs(qRed(face) - qRed(other)) + std::abs(qBlue(face) - qBlue(other)),
                      30)
                << set.toStdString() << " has the face colour of another set";
        }
        faces.push_back(face);
    }
}

// The game lays pip pictures opaquely on the blank faces, and the options preview keys their
// transparency on the bottom-left pixel: both only look right if a pip picture's background is
// exactly the face colour, at its border and where it lands on the face.
TEST(TileSets, PipPicturesShareTheFaceColourAtTheirEdgesAndWhereTheyLand) {
    // Where a tile's two pip pictures land: on the 52×26 lying tile at x = 2 and x = 27, on the
    // 26×52 upright tile at y = 2 and y = 27, each a 21×21 square (27 + 21 = 48 stays inside 52).
    struct Landing {
        QString face;
        QChar orientation;
        QPoint first;
        QPoint second;
    };
    const Landing landings[] = {{"DH.bmp", 'H', {2, 2}, {27, 2}}, {"DV.bmp", 'V', {2, 2}, {2, 27}}};
    for (const QString& set : tileSets()) {
        for (const Landing& l : landings) {
            SCOPED_TRACE((set + "/" + l.face).toStdString());
            const QImage face = load("Dominos/" + set + "/" + l.face);
            ASSERT_FALSE(face.isNull());
            // The reference colour is the face pixel at the first landing corner; both 21×21
            // squares must match it exactly, not approximately.
            const QRgb colour = face.pixel(l.first);
            for (QPoint at : {l.first, l.second}) {
                for (int y = 0; y < 21; ++y) {
                    for (int x = 0; x < 21; ++x) {
                        ASSERT_EQ(face.pixel(at + QPoint(x, y)), colour)
                            << "face not flat under a pip picture at " << x << "," << y;
                    }
                }
            }
            // For digits 0 to 6, every pixel on the four borders (rows and columns 0 and 20) of
            // the pip picture must equal that same face colour.
            for (int v = 0; v <= 6; ++v) {
                const QImage pips =
                    load(QString("Dominos/%1/%2%3.bmp").arg(set).arg(v).arg(l.orientation));
                ASSERT_FALSE(pips.isNull());
                for (int i = 0; i < 21; ++i) {
                    for (QPoint at : {QPoint(i, 0), QPoint(i, 20), QPoint(0, i), QPoint(20, i)}) {
                        ASSERT_EQ(pips.pixel(at), colour) << "digit " << v << " edge " << i;
                    }
                }
                // The value is readable: more pips, more ink.
                int ink = 0;
                for (int y = 0; y < 21; ++y) {
                    for (int x = 0; x < 21; ++x) {
                        ink += pips.pixel(x, y) != colour;
                    }
                }
                // The check only asks that digit 0 be blank and that every other digit have at
                // least one pixel off the face colour.
                EXPECT_EQ(ink == 0, v == 0) << "digit " << v;
            }
        }
    }
}

// The halves meet near x = 26 on the lying tile, so (25,13) must differ from the face sampled at
// (10,12); the upright tile is checked at the transposed point (13,25).
TEST(TileSets, ShowADividingLineBetweenTheHalves) {
    for (const QString& set : tileSets()) {
        const QImage lying = load("Dominos/" + set + "/DH.bmp");
        const QImage upright = load("Dominos/" + set + "/DV.bmp");
        const QRgb face = lying.pixel(10, 12);
        EXPECT_NE(lying.pixel(25, 13), face) << set.toStdString();
        EXPECT_NE(upright.pixel(13, 25), face) << set.toStdString();
    }
}

// CIELAB (D65) of an sRGB colour.
struct Lab {
    double L, a, b;
};

// Linearises sRGB with the 0.04045 threshold, converts to XYZ normalised by the D65 white
// (0.95047, 1, 1.08883), then applies the cube root above 216/24389 and the linear segment below
// it; white gives L = 100 with a and b near 0.
Lab toLab(QRgb c) {
    const auto lin = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    const double r = lin(qRed(c)), g = lin(qGreen(c)), b = lin(qBlue(c));
    const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
    const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
    const auto f = [](double t) {
        return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16.0) / 116.0;
    };
    return {116.0 * f(y) - 16.0, 500.0 * (f(x) - f(y)), 200.0 * (f(y) - f(z))};
}

// The CIE 1976 colour difference.
double deltaE(const Lab& p, const Lab& q) {
    // Plain Euclidean distance in Lab, using the three-argument std::hypot.
    return std::hypot(p.L - q.L, p.a - q.a, p.b - q.b);
}

// Averages each channel separately and rounds, so a patterned area is compared by its overall
// colour.
QRgb meanColour(const QImage& img, const QRect& area) {
    double r = 0, g = 0, b = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb c = img.pixel(x, y);
            r += qRed(c), g += qGreen(c), b += qBlue(c);
        }
    }
    const double n = area.width() * area.height();
    return qRgb(std::lround(r / n), std::lround(g / n), std::lround(b / n));
}

// A chain of faces must read on every skin's play area, and the stock's backs on its tray,
// whichever set the player chose: at least 20 apart in CIELAB. Prints every pair's distance.
TEST(TileSets, StandOutFromEveryPlayAreaAndStockTray) {
    // Rectangles on the 800×600 table picture. The tray is 6*54+52 = 376 wide and 3*28+26 = 110
    // tall: seven columns of 52-wide backs on a 54 pitch and four rows of 26-tall backs on a 28
    // pitch.
    const QRect playArea(76, 144, 646, 162);
    const QRect stockTray(131, 417, 6 * 54 + 52, 3 * 28 + 26);
    const QRect wholeBack(0, 0, 52, 26);
    std::printf("%-10s %-6s %10s %10s\n", "set", "skin", "face/play", "back/stock");
    for (const QString& set : tileSets()) {
        const Lab face = toLab(load("Dominos/" + set + "/DH.bmp").pixel(10, 12));
        // The back is averaged over the whole 52×26 picture rather than sampled at one pixel.
        const Lab back = toLab(meanColour(load("Dominos/" + set + "/DHR.bmp"), wholeBack));
        for (int rule = 0; rule < 4; ++rule) {
            const QImage fond = load(QString("graphs/jeu/model%1/fond.bmp").arg(rule));
            ASSERT_FALSE(fond.isNull());
            const double onPlay = deltaE(face, toLab(meanColour(fond, playArea)));
            const double onStock = deltaE(back, toLab(meanColour(fond, stockTray)));
            std::printf("%-10s model%d %10.1f %10.1f\n", qPrintable(set), rule, onPlay, onStock);
            EXPECT_GE(onPlay, 20.0) << set.toStdString() << " face on skin " << rule;
            EXPECT_GE(onStock, 20.0) << set.toStdString() << " back on skin " << rule;
        }
    }
}

// A label's box on a picture and the colour its text is drawn in.
struct LabelPlace {
    QString picture;
    QRect area;
    QColor text;
};

// Every label the windows draw over a picture stays readable on what lies beneath it.
TEST(Artwork, LeavesReadableGroundUnderEveryLabel) {
    // The ground is the mean luminance of the box. White text reaches 4.5:1 only when that mean is
    // about 118 or less, black text only when it is about 116 or more.
    std::vector<LabelPlace> places = {
        {"graphs/splash/marvole menu.bmp", {160, 82, 473, 44}, Qt::black},
        {"graphs/règle/Affichage_Regles.bmp", {96, 80, 585, 373}, Qt::black},
        {"graphs/message/ft_jeu.bmp", {16, 8, 642, 121}, QColor(255, 210, 0)},
    };
    for (int rule = 0; rule < 4; ++rule) {
        const QString fond = QString("graphs/jeu/model%1/fond.bmp").arg(rule);
        places.push_back({fond, {136, 192, 529, 65}, Qt::black});
        // Each skin adds one black-text box and six white-text boxes on its table picture.
        for (QRect r :
             {QRect(344, 107, 113, 19), QRect(344, 320, 113, 19), QRect(560, 435, 73, 19),
              QRect(560, 491, 73, 19), QRect(637, 432, 44, 25), QRect(637, 488, 44, 25)}) {
            places.push_back({fond, r, Qt::white});
        }
    }
    // Pictures are reloaded for every box, so the same table picture is read once per box.
    for (const LabelPlace& l : places) {
        const QImage img = load(l.picture);
        ASSERT_FALSE(img.isNull()) << l.picture.toStdString();
        const double ground = meanLuminance(img, l.area);
        EXPECT_GE(contrast(ground, luminance(l.text.rgb())), 4.5)
            << l.picture.toStdString() << " at " << l.area.x() << "," << l.area.y();
    }
}

// The words painted on the tables themselves ("Pioche", "Scores") read at 4.5:1 at least: the
// ground is what most of their box shows, the ink the extreme the lettering reaches.
TEST(Artwork, LettersTheWordsOnEveryTableReadably) {
    // Boxes holding the two painted words on every table picture.
    const QRect words[] = {{14, 440, 106, 60}, {552, 392, 137, 30}};
    for (int rule = 0; rule < 4; ++rule) {
        const QImage fond = load(QString("graphs/jeu/model%1/fond.bmp").arg(rule));
        ASSERT_FALSE(fond.isNull());
        for (const QRect& box : words) {
            std::vector<double> shades;
            for (int y = box.top(); y <= box.bottom(); ++y) {
                for (int x = box.left(); x <= box.right(); ++x) {
                    shades.push_back(luminance(fond.pixel(x, y)));
                }
            }
            std::sort(shades.begin(), shades.end());
            // With 106×60 = 6360 samples, the ground is the median at index 3180, and dark and
            // light are the samples at index 127 and 6232, about the 2nd and 98th percentiles, so
            // a few stray pixels cannot set the ink.
            const double ground = shades[shades.size() / 2];
            const double dark = shades[shades.size() / 50];
            const double light = shades[shades.size() - 1 - shades.size() / 50];
            // The ink is whichever extreme lies farther from the ground, so dark lettering on a
            // light ground and light on dark are judged alike.
            const double ink = ground - dark > light - ground ? dark : light;
            EXPECT_GE(contrast(ground, ink), 4.5) << "skin " << rule << " at " << box.x();
        }
    }
}

// A lit picture, the picture that shows its plain look, and the lit picture's offset in it.
struct LitPair {
    QString lit;
    QString plain; // a picture, cut at the place where the lit one is shown
    QPoint at;
};

// The lit picture's rectangle is shrunk by 6 px on each side to leave its border out, then
// compared with the same rectangle moved by at in the plain picture; the lit mean must exceed the
// plain by more than 20.
TEST(Artwork, LitButtonsAreClearlyBrighterThanTheirPlainLook) {
    std::vector<LitPair> pairs = {
        {"graphs/splash/jouer.bmp", "graphs/splash/marvole menu.bmp", {167, 411}},
        {"graphs/splash/regle.bmp", "graphs/splash/marvole menu.bmp", {427, 411}},
        {"graphs/splash/quit.bmp", "graphs/splash/marvole menu.bmp", {695, 474}},
        {"graphs/règle/Bt_regles_act.bmp", "graphs/règle/Affichage_Regles.bmp", {596, 453}},
        {"graphs/message/OK_message.bmp", "graphs/message/ft_jeu.bmp", {279, 135}},
    };
    for (int rule = 0; rule < 4; ++rule) {
        const QString skin = QString("graphs/jeu/model%1/").arg(rule);
        // Per-skin buttons have their plain look as a separate picture of the same size, so the
        // offset is (0,0).
        pairs.push_back({skin + "play_act.bmp", skin + "play_pass.bmp", {0, 0}});
        pairs.push_back({skin + "conseil_act.bmp", skin + "conseil.bmp", {0, 0}});
        for (QChar c : QString("ABCDE")) {
            pairs.push_back({skin + "opt_" + c + "_act.bmp", skin + "opt_" + c + ".bmp", {0, 0}});
        }
    }
    for (int r = 0; r < 4; ++r) {
        // The menu positions of the four numbered pictures, indexed by r for picture r + 1.
        const QPoint places[] = {{116, 173}, {255, 247}, {418, 247}, {557, 173}};
        pairs.push_back({QString("graphs/splash/%1.bmp").arg(r + 1),
                         "graphs/splash/marvole menu.bmp", places[r]});
    }
    for (const LitPair& p : pairs) {
        const QImage lit = load(p.lit);
        const QImage plain = load(p.plain);
        ASSERT_FALSE(lit.isNull() || plain.isNull()) << p.lit.toStdString();
        const QRect inner = lit.rect().adjusted(6, 6, -6, -6);
        EXPECT_GT(meanLuminance(lit, inner), meanLuminance(plain, inner.translated(p.at)) + 20)
            << p.lit.toStdString();
    }
}

struct Sound {
    const char* name;
    double maxSeconds;
};

// "Cinq" and "cap" hold the game while they play, so they are the shortest.
const Sound Sounds[] = {{"start", 1.5},   {"go", 1.5},      {"clicdom", 1.5}, {"bad", 1.5},
                        {"piochej", 1.5}, {"piocheo", 1.5}, {"passej", 1.5},  {"passeo", 1.5},
                        {"abandon", 1.5}, {"Cinq", 0.8},    {"cap", 0.8},     {"winj", 1.5},
                        {"wino", 1.5},    {"bloq", 1.5}};

// The loudest momentary loudness of a sound in LUFS (ITU-R BS.1770: K-weighted, 400 ms windows,
// silence after a sound shorter than a window).
double momentaryLoudness(const std::vector<int>& pcm) {
    constexpr double Rate = 44100.0;
    const double pi = std::acos(-1.0);
    // High-shelf biquad coefficients stored as b0, b1, b2, a0, a1, a2; the high pass below uses
    // the same layout. Both assume 44100 Hz, the only rate the test accepts.
    const double a = std::pow(10.0, 4.0 / 40.0); // a +4 dB shelf at 1500 Hz, Q 1/sqrt(2)
    double w = 2 * pi * 1500.0 / Rate, c = std::cos(w), r = std::sqrt(2.0 * a) * std::sin(w);
    const std::vector<double> shelf = {
        a * ((a + 1) + (a - 1) * c + r), -2 * a * ((a - 1) + (a + 1) * c),
        a * ((a + 1) + (a - 1) * c - r), (a + 1) - (a - 1) * c + r,
        2 * ((a - 1) - (a + 1) * c),     (a + 1) - (a - 1) * c - r};
    w = 2 * pi * 38.0 / Rate, c = std::cos(w); // a high pass at 38 Hz, Q 0.5
    const std::vector<double> high = {(1 + c) / 2,     -(1 + c), (1 + c) / 2,
                                      1 + std::sin(w), -2 * c,   1 - std::sin(w)};
    std::vector<double> x(pcm.begin(), pcm.end());
    for (double& v : x) {
        v /= 32768.0;
    }
    for (const auto& f : {shelf, high}) {
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        for (double& v : x) {
            const double y = (f[0] * v + f[1] * x1 + f[2] * x2 - f[4] * y1 - f[5] * y2) / f[3];
            x2 = x1, x1 = v, y2 = y1, y1 = y, v = y;
        }
    }
    // 17640 samples is 0.4 s at 44100 Hz, and windows start every 441 samples (10 ms). A window
    // near the end is still divided by the full 17640, which counts the missing samples as
    // silence.
    const std::size_t window = 17640;
    double loudest = 0;
    for (std::size_t start = 0; start < x.size(); start += 441) {
        double sum = 0;
        for (std::size_t n = start; n < std::min(x.size(), start + window); ++n) {
            sum += x[n] * x[n];
        }
        loudest = std::max(loudest, sum / window);
    }
    // An entirely silent sound would give log10(0), negative infinity.
    return -0.691 + 10 * std::log10(loudest);
}

// Heard one after the other, no effect drowns another: all fourteen within 3 dB of each other
// in momentary loudness, peaks near -3 dBFS, leaving room on a desktop's mixer.
TEST(Sounds, AreShortMono16BitPcmAt44100HzEquallyLoudPeakingNearMinusThreeDbfsWithoutClicks) {
    std::vector<double> loudness;
    for (const Sound& s : Sounds) {
        SCOPED_TRACE(s.name);
        const QByteArray b = readAll(pathOf(QString("Sons/%1.wav").arg(s.name)));
        // The header is read at the fixed offsets of a plain 44-byte layout: RIFF size at 4,
        // format 1 at 20, channels at 22, rate at 24, bits at 34, the data tag at 36 and its size
        // at 40. Any extra chunk before the samples fails these checks.
        ASSERT_GE(b.size(), 44);
        EXPECT_EQ(b.left(4), QByteArray("RIFF"));
        EXPECT_EQ(b.mid(8, 8), QByteArray("WAVEfmt "));
        EXPECT_EQ(le(b, 4, 4), static_cast<std::uint32_t>(b.size() - 8));
        EXPECT_EQ(le(b, 20, 2), 1u) << "PCM";
        EXPECT_EQ(le(b, 22, 2), 1u) << "mono";
        EXPECT_EQ(le(b, 24, 4), 44100u);
        EXPECT_EQ(le(b, 34, 2), 16u);
        ASSERT_EQ(b.mid(36, 4), QByteArray("data"));
        const std::uint32_t bytes = le(b, 40, 4);
        ASSERT_EQ(bytes, static_cast<std::uint32_t>(b.size() - 44));
        const std::size_t count = bytes / 2;
        const double seconds = count / 44100.0;
        EXPECT_GT(seconds, 0.1);
        EXPECT_LT(seconds, s.maxSeconds);

        std::vector<int> pcm(count);
        int peak = 0;
        for (std::size_t i = 0; i < count; ++i) {
            // le yields the 16 bits unsigned; the cast to int16_t restores the sign, so 0xFFFF
            // becomes -1.
            pcm[i] = static_cast<std::int16_t>(le(b, 44 + static_cast<int>(2 * i), 2));
            peak = std::max(peak, std::abs(pcm[i]));
        }
        // A peak of 23198 gives about -3.0 dBFS; the accepted range runs from -5 to -2.9.
        const double peakDb = 20.0 * std::log10(peak / 32768.0);
        EXPECT_LE(peakDb, -2.9);
        EXPECT_GE(peakDb, -5.0);
        loudness.push_back(momentaryLoudness(pcm));
        // No click: both ends start from silence and move smoothly.
        EXPECT_LE(std::abs(pcm.front()), 8);
        EXPECT_LE(std::abs(pcm.back()), 8);
        // The first and last 43 steps between neighbouring samples must each be under 3000.
        for (std::size_t i = 1; i < 44; ++i) {
            EXPECT_LT(std::abs(pcm[i] - pcm[i - 1]), 3000) << "opening sample " << i;
            EXPECT_LT(std::abs(pcm[count - i] - pcm[count - i - 1]), 3000)
                << "closing sample " << i;
        }
    }
    // An ASSERT in the loop returns from the whole test, so reaching here means one loudness per
    // sound in Sounds order, which lets the iterator offsets below name the files.
    ASSERT_EQ(loudness.size(), std::size(Sounds));
    const auto [quietest, loudest] = std::minmax_element(loudness.begin(), loudness.end());
    EXPECT_LE(*loudest - *quietest, 3.0)
        << Sounds[quietest - loudness.begin()].name << " at " << *quietest << " LUFS, "
        << Sounds[loudest - loudness.begin()].name << " at " << *loudest << " LUFS";
}

// The first full-name record, read as the game's font installation reads it: every byte of 32
// or more is one character, so a UTF-16 name loses its zero bytes.
std::optional<QString> firstFullName(const QByteArray& font) {
    // The offset table is 12 bytes with the table count at offset 4; directory records of 16 bytes
    // follow, each holding a tag, a checksum, an offset at +8 and a length.
    if (font.size() < 12) {
        return std::nullopt;
    }
    const std::uint32_t tables = be(font, 4, 2);
    for (std::uint32_t i = 0; i < tables; ++i) {
        const qsizetype entry = 12 + 16 * static_cast<qsizetype>(i);
        if (entry + 16 > font.size()) {
            return std::nullopt;
        }
        // Tags are compared lower-cased, so a tag spelled in capitals also matches.
        if (font.mid(entry, 4).toLower() != "name") {
            continue;
        }
        // Only the low 24 bits of the name table's offset are kept.
        const qsizetype t = be(font, entry + 8, 4) & 0xFFFFFF;
        // In the name table, the record count is at +2 and the string storage offset at +4;
        // 12-byte records begin at +6, holding the name ID at +6, the length at +8 and the offset
        // at +10. Name ID 4 is the full name.
        const std::uint32_t count = be(font, t + 2, 2);
        const qsizetype strings = t + be(font, t + 4, 2);
        for (std::uint32_t r = 0; r < count; ++r) {
            const qsizetype rec = t + 6 + 12 * static_cast<qsizetype>(r);
            if (be(font, rec + 6, 2) != 4) {
                continue;
            }
            QString name;
            for (char c : font.mid(strings + be(font, rec + 10, 2), be(font, rec + 8, 2))) {
                // Dropping bytes below 32 turns UTF-16BE 00 41 into a single A, as the comment
                // above describes.
                if (static_cast<unsigned char>(c) >= 32) {
                    name += QChar(static_cast<unsigned char>(c));
                }
            }
            return name;
        }
    }
    return std::nullopt;
}

// An sfnt version of 0x00010000 marks TrueType outlines. The directory must hold only .ttf files
// and the licence text.
TEST(Fonts, ShipATrueTypeFaceWhoseFullNameIsGarthHandBesideItsLicence) {
    const QByteArray font = readAll(pathOf("Polices/GarthHand.ttf"));
    ASSERT_GT(font.size(), 1000);
    EXPECT_EQ(be(font, 0, 4), 0x00010000u) << "TrueType outlines";
    EXPECT_EQ(firstFullName(font), std::optional<QString>("Garth Hand"));

    const QString licence = QString::fromUtf8(readAll(pathOf("Polices/OFL.txt")));
    EXPECT_TRUE(licence.contains("SIL OPEN FONT LICENSE Version 1.1"));
    EXPECT_TRUE(licence.contains("Copyright (c) 2011, Pablo Impallari"));
    for (const QString& entry : QDir(pathOf("Polices")).entryList(QDir::Files)) {
        EXPECT_TRUE(entry.endsWith(".ttf") || entry == "OFL.txt") << entry.toStdString();
    }
}

// Every icon is a PNG of its size with a transparent ground. Up to 32 px the tile sits on the
// pixel grid: every pixel fully clear or fully painted, as no picture scaled down could be, and
// still with dark pips on a light face.
TEST(Icons, AreDrawnAtEverySizeOfTheThemeAndSmallOnesOnThePixelGrid) {
    // The theme's size list must have nine entries. Each file starts with the PNG signature, its
    // top-left pixel must be fully clear, and more than a fifth of its pixels must be opaque: at
    // 16 px that means over 51 of 256.
    ASSERT_EQ(iconSizes().size(), 9);
    for (int size : iconSizes()) {
        SCOPED_TRACE(size);
        const QString relative = QString("icons/hicolor/%1x%1/apps/marvole.png").arg(size);
        ASSERT_EQ(readAll(pathOf(relative)).left(4), QByteArray("\x89PNG"));
        const QImage icon = load(relative).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(icon.size(), QSize(size, size));
        EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
        int painted = 0, partial = 0, dark = 0, light = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const QRgb p = icon.pixel(x, y);
                if (qAlpha(p) == 255) {
                    ++painted;
                    dark += luminance(p) < 60;
                    light += luminance(p) > 200;
                } else if (qAlpha(p) > 0) {
                    ++partial;
                }
            }
        }
        EXPECT_GT(painted, size * size / 5);
        EXPECT_GE(dark, 8) << "pips and edges";
        EXPECT_GT(light, dark / 2) << "the tile's face";
        // Above 32 px, partly transparent edge pixels are allowed.
        if (size <= 32) {
            EXPECT_EQ(partial, 0);
        }
    }
}

// Runs the asset generator with its configured arguments (split on '|', empty ones dropped) and a
// fresh output directory, waits up to 120 s, then compares each generated file's SHA-256 with the
// file at the same relative path in the runtime tree.
TEST(Generator, WritesTheSameBytesOnEveryRun) {
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    QStringList args = QString::fromUtf8(MARVOLE_ASSETGEN_ARGS).split('|', Qt::SkipEmptyParts);
    args << out.path();
    QProcess gen;
    gen.start(QString::fromUtf8(MARVOLE_ASSETGEN), args);
    ASSERT_TRUE(gen.waitForFinished(120000));
    ASSERT_EQ(gen.exitCode(), 0) << gen.readAllStandardError().toStdString();

    int compared = 0;
    QDirIterator it(out.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString fresh = it.next();
        const QString relative = QDir(out.path()).relativeFilePath(fresh);
        // A runtime file that is missing reads as an empty array, so its hash differs and the file
        // is named in the failure.
        EXPECT_EQ(QCryptographicHash::hash(readAll(fresh), QCryptographicHash::Sha256),
                  QCryptographicHash::hash(readAll(pathOf(relative)), QCryptographicHash::Sha256))
            << relative.toStdString();
        ++compared;
    }
    // The generated file count must equal the expected bitmaps, plus 14, plus one icon per theme
    // size.
    EXPECT_EQ(compared, static_cast<int>(expectedBitmaps().size() + 14 + iconSizes().size()));
}

} // namespace
