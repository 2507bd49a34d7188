#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <QTemporaryDir>

// A temporary folder standing in for the one beside the executable: skins, message pictures
// and sounds as small files, each picture a plain colour that names it.
class FixtureTree {
public:
    FixtureTree();

    // The folder, ending in "/".
    QString ExeDir() const { return dir_.path() + '/'; }
    // Writes a plain picture of the given size at a path relative to the folder.
    void WritePicture(const QString& relative, QSize size, QColor colour) const;
    void Remove(const QString& relative) const;
    // Every skin file of graphs/jeu/model<rule>/, each in its own colour (SkinColour).
    void WriteSkin(int rule) const;
    static QColor SkinColour(int rule, int file);
    static const QStringList& SkinFiles();
    void WriteSounds(const QStringList& names) const;
    // A tile set Dominos/<name>/ of plain pictures: faces, the back in its own colour, digits.
    void WriteTileSet(const QString& name, QColor back) const;

private:
    QTemporaryDir dir_;
};

// The colour at the top-left pixel of a picture (invalid for none).
QColor FirstPixel(const QPixmap& picture);
