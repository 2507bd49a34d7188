#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

// A small, sound tile set for the fuzzing of tile-set loading: its file names, its pictures
// and the bytes of each file as a Windows bitmap.

// DH, DV, DHR, then the digits 0H..6H and 0V..6V, each with ".bmp".
QStringList TileSetFileNames();
// The picture of a file of the set: faces 52x26 and 26x52, the back 52x26, digits 21x21.
QImage SoundPicture(const QString& fileName);
QByteArray BitmapBytes(const QImage& image);
