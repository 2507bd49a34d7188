/*
 * Writes small solid-colour bitmaps for the table and rules-screen tests. Each kind of picture has
 * a fixed colour of its own, so a test can tell from one pixel which picture was painted there.
 */
#include "fixture_art.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>

namespace FixtureArt {

QRgb FaceHColour() {
    return qRgb(0xf0, 0xe8, 0xd0);
}
QRgb FaceVColour() {
    return qRgb(0xe0, 0xf0, 0xd8);
}
QRgb BackColour() {
    return qRgb(0x20, 0x30, 0x50);
}

// Hues step by 45 per digit, and upright digits add 20 to the hue and have a lower value (140
// instead of 230). Digits 0..6 therefore span hues 0..270 lying and 20..290 upright, all fourteen
// distinct.
QRgb DigitColour(int n, const QString& suffix) {
    const int hueStep = 45;
    const int offset = suffix == "V" ? 20 : 0;
    return QColor::fromHsv(n * hueStep + offset, 220, suffix == "V" ? 140 : 230).rgb();
}

// mkpath creates every missing parent folder first.
void WriteBitmap(const QString& path, QSize size, QRgb colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QDir().mkpath(QFileInfo(path).absolutePath());
    image.save(path, "BMP");
}

// The text begins with "BM", the signature of a Windows bitmap, so the file looks like one until
// it is read.
void WriteGarbage(const QString& path) {
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("BM this is not a bitmap at all");
}

// Integer halving: a 1-byte file ends up empty.
void CutInHalf(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadWrite);
    file.resize(file.size() / 2);
}

QRgb PaperColour() {
    return qRgb(0xfe, 0xfe, 0xfe);
}

// Lying faces are 52x26, upright faces 26x52 and digits 21x21. A framed digit keeps a 4-pixel
// paper border around a 13x13 square of its colour.
void WriteTileSet(const QString& folder, const QStringList& leaveOut, bool framedDigits) {
    QDir().mkpath(folder);
    auto write = [&](const QString& name, QSize size, QRgb colour) {
        if (!leaveOut.contains(name)) {
            WriteBitmap(folder + name, size, colour);
        }
    };
    write("DH.bmp", {52, 26}, FaceHColour());
    write("DV.bmp", {26, 52}, FaceVColour());
    write("DHR.bmp", {52, 26}, BackColour());
    for (int n = 0; n <= 6; ++n) {
        for (const QString suffix : {"H", "V"}) {
            const QString name = QString::number(n) + suffix + ".bmp";
            if (!framedDigits) {
                write(name, {21, 21}, DigitColour(n, suffix));
            } else if (!leaveOut.contains(name)) {
                QImage digit(21, 21, QImage::Format_RGB32);
                digit.fill(PaperColour());
                QPainter(&digit).fillRect(
                    digit.rect().adjusted(PaperFrame, PaperFrame, -PaperFrame, -PaperFrame),
                    QColor(DigitColour(n, suffix)));
                digit.save(folder + name, "BMP");
            }
        }
    }
}

QRgb MenuBackgroundColour() {
    return qRgb(0x30, 0x60, 0x30);
}
QRgb HighlightColour(int rule) {
    // Green rises by 0x20 per rule, so the four highlights differ.
    return qRgb(0xc0, 0x40 + rule * 0x20, 0x40);
}
QRgb HoverColour() {
    return qRgb(0xff, 0xd0, 0x00);
}

void WriteRulesScreenArt(const QString& exeDir) {
    const QString splash = exeDir + "graphs/splash/";
    WriteBitmap(splash + "marvole menu.bmp", {800, 600}, MenuBackgroundColour());
    for (int rule = 0; rule < 4; ++rule) {
        WriteBitmap(splash + QString::number(rule + 1) + ".bmp", {129, 129}, HighlightColour(rule));
    }
    WriteBitmap(splash + "jouer.bmp", {198, 67}, HoverColour());
    WriteBitmap(splash + "regle.bmp", {198, 67}, HoverColour());
    WriteBitmap(splash + "quit.bmp", {105, 42}, HoverColour());
    // The folder name holds a non-ASCII letter, hence fromUtf8.
    const QString ruleText = exeDir + QString::fromUtf8("graphs/règle/");
    WriteBitmap(ruleText + "Affichage_Regles.bmp", {800, 600}, qRgb(0xf0, 0xe0, 0xb0));
    WriteBitmap(ruleText + "Bt_regles_act.bmp", {168, 50}, HoverColour());
}

} // namespace FixtureArt
