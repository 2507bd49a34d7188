// A tile set is read from a folder of bitmaps; a tile paints itself from copies of the set's
// pictures, digits at fixed offsets. Broken sets are refused whole and the set in use stays.
#include "fixture_art.h"
#include "tile_faces.h"
#include "tile_set.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace FixtureArt;

namespace {

// Converts the whole pixmap to an image for each sampled pixel.
QRgb PixelOf(const QPixmap& picture, int x, int y) {
    return picture.toImage().pixel(x, y);
}

// Each test gets its own temporary folder, removed with the fixture; sets are written under its
// Dominos subfolder.
class TileSetTest : public ::testing::Test {
protected:
    // Folder paths end in a slash, the form in which LoadTileSet is given them throughout.
    QString Folder(const QString& name) const { return dir.path() + "/Dominos/" + name + "/"; }

    // Writes the complete fixture set and loads it. A failed load is recorded, but the test goes
    // on with the set as it stands.
    TileSet LoadedSet(const QString& name = "Fixture") {
        WriteTileSet(Folder(name));
        TileSet set;
        EXPECT_TRUE(set.LoadTileSet(Folder(name)));
        return set;
    }

    QTemporaryDir dir;
};

// One way of drawing the tile 2|5: its expected size and the pixels sampled from it.
struct PaintCase {
    const char* name;
    bool faceUp;
    bool horizontal;
    bool flipped;
    QSize size;
    // (x, y) -> what must show there: 'F' face, 'B' back, or the digit value.
    std::vector<std::tuple<int, int, char>> samples;
};

// Lets GoogleTest print a case as its name rather than as raw bytes.
void PrintTo(const PaintCase& c, std::ostream* os) {
    *os << c.name;
}

// The back colour has no orientation; digits are looked up by value and by "H" or "V".
QRgb Expected(char what, bool horizontal) {
    switch (what) {
    case 'F':
        return horizontal ? FaceHColour() : FaceVColour();
    case 'B':
        return BackColour();
    default:
        return DigitColour(what - '0', horizontal ? "H" : "V");
    }
}

class TilePainting : public TileSetTest, public ::testing::WithParamInterface<PaintCase> {};

TEST_P(TilePainting, ShowsEachPictureAtItsPlace) {
    const PaintCase& c = GetParam();
    TileSet set = LoadedSet();
    // A is 2 and B is 5, so each sample tells which half a digit landed in.
    TileFaces faces = BuildTileFaces(set, 2, 5);
    if (c.flipped) {
        // Flip swaps the halves: lying, the 5 moves to the left; upright, the 2 moves to the top.
        Flip(faces);
    }
    QPixmap picture = Draw(faces, c.faceUp, c.horizontal);
    ASSERT_EQ(picture.size(), c.size);
    for (auto [x, y, what] : c.samples) {
        EXPECT_EQ(PixelOf(picture, x, y), Expected(what, c.horizontal))
            << "at (" << x << ", " << y << ") expected " << what;
    }
}

// Lying tiles are 52 × 26: A's 21 px digit spans 2..22 and B's spans 27..47, with face showing at
// the border, between the halves and below the digits. Upright tiles are 26 × 52 with B on top.
// Face down is the 52 × 26 back whatever the orientation.
INSTANTIATE_TEST_SUITE_P(
    TwoFive, TilePainting,
    ::testing::Values(
        PaintCase{"LyingShowsAOnTheLeftAndBOnTheRight",
                  true,
                  true,
                  false,
                  {52, 26},
                  {{2, 2, '2'},
                   {22, 22, '2'},
                   {27, 2, '5'},
                   {47, 22, '5'},
                   {1, 1, 'F'},
                   {25, 12, 'F'},
                   {49, 12, 'F'},
                   {12, 24, 'F'}}},
        PaintCase{"UprightShowsBOnTopAndAAtTheBottom",
                  true,
                  false,
                  false,
                  {26, 52},
                  {{2, 2, '5'},
                   {22, 22, '5'},
                   {2, 27, '2'},
                   {22, 47, '2'},
                   {1, 1, 'F'},
                   {12, 25, 'F'},
                   {12, 49, 'F'}}},
        PaintCase{
            "FlippedLyingShowsBOnTheLeft", true, true, true, {52, 26}, {{2, 2, '5'}, {27, 2, '2'}}},
        PaintCase{"FlippedUprightShowsBAtTheBottom",
                  true,
                  false,
                  true,
                  {26, 52},
                  {{2, 2, '2'}, {2, 27, '5'}}},
        PaintCase{"FaceDownLyingShowsOnlyTheBack",
                  false,
                  true,
                  false,
                  {52, 26},
                  {{0, 0, 'B'}, {2, 2, 'B'}, {27, 2, 'B'}, {51, 25, 'B'}}},
        PaintCase{"FaceDownUprightStillShowsTheLyingBack",
                  false,
                  false,
                  false,
                  {52, 26},
                  {{0, 0, 'B'}, {2, 2, 'B'}, {12, 12, 'B'}, {51, 25, 'B'}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Digits are drawn onto a copy: neither the tile's lying face nor the set's DH picks up the digit
// at (2, 2).
TEST_F(TileSetTest, DrawingLeavesTheTilesOwnPicturesUntouched) {
    TileSet set = LoadedSet();
    TileFaces faces = BuildTileFaces(set, 6, 6);
    Draw(faces, true, true);
    EXPECT_EQ(PixelOf(faces.FaceH, 2, 2), FaceHColour());
    EXPECT_EQ(PixelOf(set.DH, 2, 2), FaceHColour());
}

// The second argument names files left out. Without 3H the lying 3 repeats the lying 2, while 4H
// and the upright 3 are their own; tile 3|1 drawn lying shows the 2's colour in its A half.
TEST_F(TileSetTest, MissingDigitRepeatsThePreviousDigitInThatOrientationOnly) {
    WriteTileSet(Folder("NoThree"), {"3H.bmp"});
    TileSet set;
    ASSERT_TRUE(set.LoadTileSet(Folder("NoThree")));
    ASSERT_TRUE(set.IsUsable());
    EXPECT_EQ(PixelOf(set.ChiffresH[3], 10, 10), DigitColour(2, "H"));
    EXPECT_EQ(PixelOf(set.ChiffresH[4], 10, 10), DigitColour(4, "H"));
    EXPECT_EQ(PixelOf(set.ChiffresV[3], 10, 10), DigitColour(3, "V"));
    QPixmap tile = Draw(BuildTileFaces(set, 3, 1), true, true);
    EXPECT_EQ(PixelOf(tile, 2, 2), DigitColour(2, "H"));
}

// A set loaded over another. DH and DV are absent, so the earlier ones stay; the rewritten DHR, in
// its own colour, replaces the back.
TEST_F(TileSetTest, MissingFaceFilesKeepThePicturesAlreadyHeld) {
    TileSet set = LoadedSet();
    const QRgb otherBack = qRgb(0x70, 0x10, 0x10);
    WriteTileSet(Folder("Partial"), {"DH.bmp", "DV.bmp", "DHR.bmp"});
    WriteBitmap(Folder("Partial") + "DHR.bmp", {52, 26}, otherBack);
    ASSERT_TRUE(set.LoadTileSet(Folder("Partial")));
    EXPECT_EQ(PixelOf(set.DH, 5, 5), FaceHColour());
    EXPECT_EQ(PixelOf(set.DV, 5, 5), FaceVColour());
    EXPECT_EQ(PixelOf(set.DHR, 5, 5), otherBack);
}

// Digits alone load (true) but leave a fresh set without faces: it is unusable, its sizes stay at
// the defaults, and drawing gives a null pixmap.
TEST_F(TileSetTest, FirstLoadWithoutFacesLeavesTheSetUnusable) {
    WriteTileSet(Folder("DigitsOnly"), {"DH.bmp", "DV.bmp", "DHR.bmp"});
    TileSet set;
    EXPECT_TRUE(set.LoadTileSet(Folder("DigitsOnly")));
    EXPECT_FALSE(set.IsUsable());
    EXPECT_EQ(set.Sizes().FaceHWidth, TileSizes().FaceHWidth);
    EXPECT_TRUE(Draw(BuildTileFaces(set, 1, 2), true, true).isNull());
}

struct BrokenCase {
    const char* name;
    QStringList leaveOut;
    QString garbage; // a file of the set replaced by unreadable bytes
    // Set when the folder is made but nothing is written into it.
    bool emptyFolder = false;
    QString halved; // a file of the set cut to its first half
};

void PrintTo(const BrokenCase& c, std::ostream* os) {
    *os << c.name;
}

class RefusedTileSet : public TileSetTest, public ::testing::WithParamInterface<BrokenCase> {};

// Equal cacheKey values before and after show that the refused load kept the very pictures already
// held.
TEST_P(RefusedTileSet, LeavesTheSetInUseUnchanged) {
    TileSet set = LoadedSet("Good");
    const qint64 faceKey = set.DH.cacheKey();
    const qint64 backKey = set.DHR.cacheKey();
    const qint64 digitKey = set.ChiffresH[0].cacheKey();

    const BrokenCase& c = GetParam();
    if (c.emptyFolder) {
        QDir().mkpath(Folder("Broken"));
    } else {
        WriteTileSet(Folder("Broken"), c.leaveOut);
    }
    if (!c.garbage.isEmpty()) {
        WriteGarbage(Folder("Broken") + c.garbage);
    }
    if (!c.halved.isEmpty()) {
        CutInHalf(Folder("Broken") + c.halved);
    }
    EXPECT_FALSE(set.LoadTileSet(Folder("Broken")));
    EXPECT_EQ(set.DH.cacheKey(), faceKey);
    EXPECT_EQ(set.DHR.cacheKey(), backKey);
    // Both digit lists still hold seven pictures.
    ASSERT_EQ(set.ChiffresH.size(), 7);
    ASSERT_EQ(set.ChiffresV.size(), 7);
    EXPECT_EQ(set.ChiffresH[0].cacheKey(), digitKey);
    EXPECT_TRUE(set.IsUsable());
}

// A missing 0 is refused, unlike a missing 3, which repeats the 2: digit 0 has no previous digit.
// Unreadable and truncated files are refused as well.
INSTANTIATE_TEST_SUITE_P(Broken, RefusedTileSet,
                         ::testing::Values(BrokenCase{"LyingDigitZeroMissing", {"0H.bmp"}, {}},
                                           BrokenCase{"UprightDigitZeroMissing", {"0V.bmp"}, {}},
                                           BrokenCase{"EmptyFolder", {}, {}, true},
                                           BrokenCase{"UnreadableDigit", {}, "4V.bmp"},
                                           BrokenCase{"UnreadableFace", {}, "DH.bmp"},
                                           BrokenCase{"HalfBack", {}, {}, false, "DHR.bmp"},
                                           BrokenCase{"HalfDigit", {}, {}, false, "5H.bmp"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A folder that does not exist is refused, and the loaded set stays usable.
TEST_F(TileSetTest, RefusedFolderThatDoesNotExist) {
    TileSet set = LoadedSet();
    EXPECT_FALSE(set.LoadTileSet(Folder("Nowhere")));
    EXPECT_TRUE(set.IsUsable());
}

// A 30 × 30 lying 4 and a 12 × 9 upright 1 are scaled to 21 × 21 like all 14 digits. Pixel (20,
// 20), the last of the 21, keeps the file's colour.
TEST_F(TileSetTest, DigitOfAnotherSizeIsScaledToTheDigitSize) {
    WriteTileSet(Folder("Odd"), {"4H.bmp", "1V.bmp"});
    WriteBitmap(Folder("Odd") + "4H.bmp", {30, 30}, DigitColour(4, "H"));
    WriteBitmap(Folder("Odd") + "1V.bmp", {12, 9}, DigitColour(1, "V"));
    TileSet set;
    ASSERT_TRUE(set.LoadTileSet(Folder("Odd")));
    for (const QList<QPixmap>* digits : {&set.ChiffresH, &set.ChiffresV}) {
        for (const QPixmap& digit : *digits) {
            EXPECT_EQ(digit.size(), QSize(21, 21));
        }
    }
    EXPECT_EQ(PixelOf(set.ChiffresH[4], 20, 20), DigitColour(4, "H"));
    EXPECT_EQ(PixelOf(set.ChiffresV[1], 20, 20), DigitColour(1, "V"));
}

// Faces keep the size of their file: DH is 60 × 30 and DHR 56 × 28, while DV from the fixture
// stays 26 × 52. A lying tile is drawn at the DH size.
TEST_F(TileSetTest, FacesOfAnotherSizeAreUsedAtTheirSize) {
    WriteTileSet(Folder("Large"), {"DH.bmp", "DHR.bmp"});
    WriteBitmap(Folder("Large") + "DH.bmp", {60, 30}, FaceHColour());
    WriteBitmap(Folder("Large") + "DHR.bmp", {56, 28}, BackColour());
    TileSet set;
    ASSERT_TRUE(set.LoadTileSet(Folder("Large")));
    TileSizes sizes = set.Sizes();
    EXPECT_EQ(QSize(sizes.FaceHWidth, sizes.FaceHHeight), QSize(60, 30));
    EXPECT_EQ(QSize(sizes.FaceVWidth, sizes.FaceVHeight), QSize(26, 52));
    EXPECT_EQ(QSize(sizes.BackWidth, sizes.BackHeight), QSize(56, 28));
    EXPECT_EQ(Draw(BuildTileFaces(set, 0, 1), true, true).size(), QSize(60, 30));
}

// The built-in set needs no folder.
TEST(PlainTileSet, IsUsableAtTheDefaultSizesWithSevenDistinctDigitsPerOrientation) {
    TileSet set = TileSet::Plain();
    ASSERT_TRUE(set.IsUsable());
    TileSizes sizes = set.Sizes();
    TileSizes defaults;
    EXPECT_EQ(sizes.FaceHWidth, defaults.FaceHWidth);
    EXPECT_EQ(sizes.FaceVHeight, defaults.FaceVHeight);
    EXPECT_EQ(sizes.BackWidth, defaults.BackWidth);
    for (const QList<QPixmap>* digits : {&set.ChiffresH, &set.ChiffresV}) {
        for (int a = 0; a < 7; ++a) {
            EXPECT_EQ((*digits)[a].size(), QSize(21, 21));
            // Each pair a < b is compared once: 21 comparisons per orientation.
            for (int b = a + 1; b < 7; ++b) {
                EXPECT_NE((*digits)[a].toImage(), (*digits)[b].toImage()) << a << " vs " << b;
            }
        }
    }
    // Pips are dark on a light face; the blank half has none.
    EXPECT_GT(qGray(PixelOf(set.ChiffresH[0], 10, 10)), 128);
    // (10, 10) is the centre of a 21 px digit, dark for the 1 and light for the blank 0.
    EXPECT_LT(qGray(PixelOf(set.ChiffresH[1], 10, 10)), 128);
    // The back is dark as well.
    EXPECT_LT(qGray(PixelOf(set.DHR, 10, 10)), 128);
}

// The folder has no faces, so the plain ones stay and the set is usable with the folder's digits.
TEST(PlainTileSet, LoadingASetOverItKeepsThePlainFacesWhereTheSetLacksThem) {
    QTemporaryDir dir;
    const QString folder = dir.path() + "/NoFaces/";
    WriteTileSet(folder, {"DH.bmp", "DV.bmp", "DHR.bmp"});
    TileSet set = TileSet::Plain();
    ASSERT_TRUE(set.LoadTileSet(folder));
    EXPECT_TRUE(set.IsUsable());
    EXPECT_EQ(PixelOf(set.ChiffresH[6], 5, 5), DigitColour(6, "H"));
}

} // namespace
