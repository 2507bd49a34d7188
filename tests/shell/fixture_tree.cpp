/*
 * Builds a throwaway program folder inside a temporary directory removed with the object. Pictures
 * are plain-colour BMPs written at paths under ExeDir, and skins and tile sets are made of such
 * pictures in fixed sizes and colours. Sounds are tiny files holding only a RIFF tag, so a test
 * can tell which file the program loaded by the colour it shows.
 */
#include "fixture_tree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPixmap>

FixtureTree::FixtureTree() = default;

void FixtureTree::WritePicture(const QString& relative, QSize size, QColor colour) const {
    const QString path = ExeDir() + relative;
    // Parent folders are made first, because saving the image does not create them.
    QDir().mkpath(QFileInfo(path).path());
    QImage image(size, QImage::Format_RGB888);
    image.fill(colour);
    image.save(path, "BMP");
}

void FixtureTree::Remove(const QString& relative) const {
    QFile::remove(ExeDir() + relative);
}

const QStringList& FixtureTree::SkinFiles() {
    static const QStringList files{
        "fond.bmp",      "play_pass.bmp", "play_act.bmp", "opt_A.bmp",     "opt_B.bmp",
        "opt_C.bmp",     "opt_D.bmp",     "opt_E.bmp",    "opt_A_act.bmp", "opt_B_act.bmp",
        "opt_C_act.bmp", "opt_D_act.bmp", "opt_E_act.bmp"};
    return files;
}

// For rule 1 and file 2 this gives (90, 56, 170). Over rules 0–3 and the 13 files each component
// stays in range: at most 190 and 236, at least 110.
QColor FixtureTree::SkinColour(int rule, int file) {
    return QColor(40 + rule * 50, 20 + file * 18, 200 - rule * 30);
}

void FixtureTree::WriteSkin(int rule) const {
    const QString folder = QStringLiteral("graphs/jeu/model%1/").arg(rule);
    for (int i = 0; i < SkinFiles().size(); ++i) {
        const QString& file = SkinFiles()[i];
        // fond.bmp is 800 by 600, the play_ pictures 64 by 136, and the opt_ pictures 113 by 46.
        const QSize size = file == "fond.bmp"        ? QSize(800, 600)
                           : file.startsWith("play") ? QSize(64, 136)
                                                     : QSize(113, 46);
        WritePicture(folder + file, size, SkinColour(rule, i));
    }
}

void FixtureTree::WriteSounds(const QStringList& names) const {
    QDir().mkpath(ExeDir() + "Sons");
    for (const QString& name : names) {
        QFile file(ExeDir() + "Sons/" + name + ".wav");
        file.open(QIODevice::WriteOnly);
        // Only the four RIFF bytes are written, enough for the file to exist; FakeSoundOutput
        // never opens it.
        file.write("RIFF");
    }
}

// A null picture gives an invalid QColor, which differs from every colour written here.
QColor FirstPixel(const QPixmap& picture) {
    if (picture.isNull()) {
        return QColor();
    }
    return picture.toImage().pixelColor(0, 0);
}

void FixtureTree::WriteTileSet(const QString& name, QColor back) const {
    const QString folder = "Dominos/" + name + "/";
    WritePicture(folder + "DH.bmp", QSize(52, 26), QColor(250, 245, 230));
    WritePicture(folder + "DV.bmp", QSize(26, 52), QColor(250, 245, 230));
    WritePicture(folder + "DHR.bmp", QSize(52, 26), back);
    for (int n = 0; n <= 6; ++n) {
        // Digit pictures run from (0,0,0) for 0 to (60,60,60) for 6, one grey per digit.
        const QColor digit(10 * n, 10 * n, 10 * n);
        WritePicture(folder + QString::number(n) + "H.bmp", QSize(21, 21), digit);
        WritePicture(folder + QString::number(n) + "V.bmp", QSize(21, 21), digit);
    }
}
