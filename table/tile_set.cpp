/*
 * Builds the pictures a tile set is drawn from, either by reading a folder of bitmaps or by
 * painting a plain set in code. LoadTileSet reads the back, both blank faces and two digit lists
 * through ReadPictureFile, and assigns to the held members only after every read has passed. Plain
 * paints the same pictures at TileSizes' default sizes and turns each lying digit a quarter to get
 * its upright one. IsUsable and Sizes report on whatever pictures are held.
 */
#include "tile_set.h"

#include "optional_picture.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTransform>
#include <array>
#include <optional>

namespace {

// One picture per value, 0 through 6; IsUsable requires exactly this many in each digit list.
constexpr int DigitCount = 7;
// Loaded digits are scaled to this size and painted digits are made at it, so every digit in
// either list has it.
constexpr QSize DigitSize{21, 21};

// The plain set's colours and pip layout.
const QColor PlainIvory{0xf3, 0xec, 0xd6};
const QColor PlainEdge{0x5a, 0x50, 0x40};
const QColor PlainPip{0x10, 0x10, 0x10};
const QColor PlainBack{0x23, 0x33, 0x4f};
const QColor PlainBackEdge{0x8a, 0x9b, 0xb8};
// Pixel offsets of the three pip lines, used for columns and rows alike. With the +0.5 below, the
// centres fall at 4.5, 10.5 and 16.5, symmetric about the middle of a 21-pixel square.
constexpr std::array<int, 3> PipRows{4, 10, 16};
constexpr double PipRadius = 2.4;

// Entry n of a digit list from files n + suffix; a missing file n >= 1 repeats entry n - 1.
std::optional<QList<QPixmap>> ReadDigits(const QString& folder, const QString& suffix) {
    QList<QPixmap> digits;
    for (int n = 0; n < DigitCount; ++n) {
        PictureFile file = ReadPictureFile(folder + QString::number(n) + suffix);
        if (file.state == PictureFileState::Damaged ||
            (file.state == PictureFileState::Missing && n == 0)) {
            return std::nullopt;
        }
        if (file.state == PictureFileState::Missing) {
            // digits holds at least entry 0 here, because a missing file 0 has already returned.
            digits.append(digits.last());
            continue;
        }
        QImage image = file.image;
        // Aspect ratio is ignored, so a 20x24 picture is stretched to 21x21 rather than padded.
        if (image.size() != DigitSize) {
            image = image.scaled(DigitSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
        digits.append(QPixmap::fromImage(image));
    }
    return digits;
}

// Pip centres of a lying half as (column, row) indexes into PipRows.
QList<QPoint> PipPattern(int value) {
    // Only 1..6 have pips; 0 and any other value give an empty list, so digit 0 is a blank ivory
    // square.
    switch (value) {
    case 1:
        return {{1, 1}};
    case 2:
        return {{0, 0}, {2, 2}};
    case 3:
        return {{0, 0}, {1, 1}, {2, 2}};
    case 4:
        return {{0, 0}, {2, 0}, {0, 2}, {2, 2}};
    case 5:
        return {{0, 0}, {2, 0}, {1, 1}, {0, 2}, {2, 2}};
    case 6:
        return {{0, 0}, {1, 0}, {2, 0}, {0, 2}, {1, 2}, {2, 2}};
    default:
        return {};
    }
}

QPixmap PlainDigit(int value) {
    QPixmap digit(DigitSize);
    digit.fill(PlainIvory);
    QPainter painter(&digit);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(PlainPip);
    for (QPoint pip : PipPattern(value)) {
        // Traced: pip (2, 0) is centred at (16.5, 4.5).
        painter.drawEllipse(QPointF(PipRows[pip.x()] + 0.5, PipRows[pip.y()] + 0.5), PipRadius,
                            PipRadius);
    }
    return digit;
}

QPixmap PlainFace(QSize size, bool horizontal) {
    QPixmap face(size);
    face.fill(PlainIvory);
    QPainter painter(&face);
    painter.setPen(PlainEdge);
    // The outline is drawn one pixel short in each direction so that it stays inside the pixmap.
    painter.drawRect(0, 0, size.width() - 1, size.height() - 1);
    // The dividing line sits in the gap between the two digit pictures.
    if (horizontal) {
        painter.drawLine(size.width() / 2 - 1, 2, size.width() / 2 - 1, size.height() - 3);
    } else {
        painter.drawLine(2, size.height() / 2 - 1, size.width() - 3, size.height() / 2 - 1);
    }
    return face;
}

QPixmap PlainBackPicture(QSize size) {
    QPixmap back(size);
    back.fill(PlainBack);
    QPainter painter(&back);
    painter.setPen(PlainBackEdge);
    // With a one-pixel pen, a rectangle of size minus 5 starting at 2 leaves a two-pixel margin of
    // back colour on every side.
    painter.drawRect(2, 2, size.width() - 5, size.height() - 5);
    return back;
}

} // namespace

bool TileSet::LoadTileSet(const QString& folder) {
    // Everything is read before anything held changes, so a refused set leaves no trace.
    const PictureFile back = ReadPictureFile(folder + "DHR.bmp");
    const PictureFile faceH = ReadPictureFile(folder + "DH.bmp");
    const PictureFile faceV = ReadPictureFile(folder + "DV.bmp");
    // Only a damaged file refuses the set at this point; a missing back or face is accepted and
    // handled below.
    for (const PictureFile* file : {&back, &faceH, &faceV}) {
        if (file->state == PictureFileState::Damaged) {
            return false;
        }
    }
    std::optional<QList<QPixmap>> digitsH = ReadDigits(folder, "H.bmp");
    std::optional<QList<QPixmap>> digitsV = ReadDigits(folder, "V.bmp");
    if (!digitsH || !digitsV) {
        return false;
    }
    // A missing file leaves its picture as held, so loading over Plain() keeps the plain back or
    // face that the folder lacks.
    if (back.state == PictureFileState::Loaded) {
        DHR = QPixmap::fromImage(back.image);
    }
    if (faceH.state == PictureFileState::Loaded) {
        DH = QPixmap::fromImage(faceH.image);
    }
    if (faceV.state == PictureFileState::Loaded) {
        DV = QPixmap::fromImage(faceV.image);
    }
    // Unlike the faces, the digit lists are always replaced as a whole.
    ChiffresH = *digitsH;
    ChiffresV = *digitsV;
    return true;
}

TileSet TileSet::Plain() {
    const TileSizes sizes;
    TileSet set;
    set.DH = PlainFace({sizes.FaceHWidth, sizes.FaceHHeight}, true);
    set.DV = PlainFace({sizes.FaceVWidth, sizes.FaceVHeight}, false);
    set.DHR = PlainBackPicture({sizes.BackWidth, sizes.BackHeight});
    // An upright half is the lying half turned a quarter.
    const QTransform quarterTurn = QTransform().rotate(90);
    for (int n = 0; n < DigitCount; ++n) {
        // Digit 0 is blank, so its turned copy looks the same.
        QPixmap digit = PlainDigit(n);
        set.ChiffresH.append(digit);
        set.ChiffresV.append(digit.transformed(quarterTurn));
    }
    return set;
}

// Returns name itself when a subfolder has exactly that name. Otherwise it returns the first
// subfolder equal to name ignoring case, in the listing's case-blind name order. Otherwise,
// including when dominosDir lists nothing, it returns name unchanged.
QString TileSet::FolderOnDisk(const QString& dominosDir, const QString& name) {
    const QStringList sets =
        QDir(dominosDir)
            .entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    if (sets.contains(name)) {
        return name;
    }
    for (const QString& set : sets) {
        if (set.compare(name, Qt::CaseInsensitive) == 0) {
            return set;
        }
    }
    return name;
}

// LoadTileSet can succeed without making the set usable: a missing face or back is accepted, and
// if none was held before, that picture stays null here.
bool TileSet::IsUsable() const {
    return !DH.isNull() && !DV.isNull() && !DHR.isNull() && ChiffresH.size() == DigitCount &&
           ChiffresV.size() == DigitCount;
}

TileSizes TileSet::Sizes() const {
    TileSizes sizes;
    // Each width and height pair comes from its picture when one is held; otherwise the pair keeps
    // TileSizes' default.
    if (!DH.isNull()) {
        sizes.FaceHWidth = DH.width();
        sizes.FaceHHeight = DH.height();
    }
    if (!DV.isNull()) {
        sizes.FaceVWidth = DV.width();
        sizes.FaceVHeight = DV.height();
    }
    if (!DHR.isNull()) {
        sizes.BackWidth = DHR.width();
        sizes.BackHeight = DHR.height();
    }
    return sizes;
}
