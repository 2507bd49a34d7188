#pragma once

#include <QRgb>
#include <QSize>
#include <QString>
#include <QStringList>
#include <ostream>

// Readable test output for Qt strings (found by argument-dependent lookup).
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

// Small bitmaps written into temporary folders: each picture is filled with one colour of its
// own, so a pixel tells which picture was painted where.
namespace FixtureArt {

QRgb FaceHColour();
QRgb FaceVColour();
QRgb BackColour();
// Digit n of the lying (suffix "H") or upright (suffix "V") list.
QRgb DigitColour(int n, const QString& suffix);

// Writes a solid picture of the given size and colour as a Windows bitmap.
void WriteBitmap(const QString& path, QSize size, QRgb colour);
// Writes bytes that no picture reader accepts.
void WriteGarbage(const QString& path);
// Keeps only the first half of a file, as an interrupted copy would.
void CutInHalf(const QString& path);
// The colour around the pip of a framed digit picture.
QRgb PaperColour();
// Writes a whole tile set into folder (created if needed), leaving out the named files. Framed
// digits have a PaperFrame-wide border of PaperColour() around their own colour.
constexpr int PaperFrame = 4;
void WriteTileSet(const QString& folder, const QStringList& leaveOut = {},
                  bool framedDigits = false);

// The art of the rules screen and rule-text window under exeDir (ending in "/"): a background,
// the highlight of rule r in HighlightColour(r), every hover picture in HoverColour().
QRgb MenuBackgroundColour();
QRgb HighlightColour(int rule);
QRgb HoverColour();
void WriteRulesScreenArt(const QString& exeDir);

} // namespace FixtureArt
