// Writes every picture and sound of the game into the folder given on the command line:
// graphs/ (table skins, splash, rules screen, reading page, message dialog), Dominos/ (tile
// sets), Sons/ (sound effects) and icons/ (the program's icon at every size, laid out as the
// desktop's icon theme folder). The output depends only on this program and the font files
// it is given, so every build writes the same bytes.
#include "asset_tree.h"
#include "font_book.h"
#include "icon_painter.h"
#include "screen_painter.h"
#include "sound_bank.h"
#include "table_skin_painter.h"
#include "tile_set_painter.h"

#include <QCommandLineParser>
#include <QGuiApplication>

#include <cstdio>

namespace {

struct FaceOption {
    FontBook::Face face;
    const char* name;
};

const FaceOption FaceOptions[] = {
    {FontBook::Face::Sans, "sans"},
    {FontBook::Face::SansBold, "sans-bold"},
    {FontBook::Face::SerifBold, "serif-bold"},
    {FontBook::Face::SerifBoldItalic, "serif-bold-italic"},
    {FontBook::Face::Script, "script"},
};

} // namespace

int main(int argc, char** argv) {
    // No display is needed, and none may change the result.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription("Draws the pictures and synthesises the sounds of Marvole.");
    parser.addPositionalArgument("folder", "Folder that receives the tree.");
    for (const FaceOption& f : FaceOptions)
        parser.addOption({f.name, QString("Font file for the %1 face.").arg(f.name), "file"});
    parser.addOption(
        {"icon-sizes", "Sizes of the program's icon, in pixels, comma-separated.", "sizes"});
    parser.process(app);
    if (parser.positionalArguments().size() != 1) {
        std::fprintf(stderr,
                     "usage: marvole_assetgen [--FACE=FILE ...] [--icon-sizes=N,...] FOLDER\n");
        return 2;
    }

    FontBook fonts;
    for (const FaceOption& f : FaceOptions) {
        if (!fonts.load(f.face, parser.value(f.name))) {
            std::fprintf(stderr, "marvole_assetgen: cannot read the %s font \"%s\"\n", f.name,
                         qPrintable(parser.value(f.name)));
            return 1;
        }
    }

    AssetTree tree(parser.positionalArguments().first());
    const auto skins = TableSkinPainter::looks();
    for (std::size_t rule = 0; rule < skins.size(); ++rule)
        for (const auto& [name, picture] : TableSkinPainter::paint(skins[rule], fonts))
            tree.writeBitmap(QString("graphs/jeu/model%1/%2").arg(rule).arg(name), picture);
    for (const auto& look : TileSetPainter::looks())
        for (const auto& [name, picture] : TileSetPainter::paint(look))
            tree.writeBitmap(QString("Dominos/%1/%2").arg(look.folder, name), picture);
    for (const auto& [path, picture] : ScreenPainter::paint(fonts))
        tree.writeBitmap(path, picture);
    for (const auto& effect : SoundBank::all())
        tree.writeWave(QString("Sons/%1.wav").arg(QString::fromStdString(effect.name)),
                       effect.samples);
    for (const QString& side : parser.value("icon-sizes").split(',', Qt::SkipEmptyParts)) {
        const int size = side.toInt();
        if (size <= 0) {
            std::fprintf(stderr, "marvole_assetgen: bad icon size \"%s\"\n", qPrintable(side));
            return 2;
        }
        tree.writeIcon(QString("icons/hicolor/%1x%1/apps/marvole.png").arg(size),
                       IconPainter::paint(size));
    }

    for (const QString& failed : tree.failures())
        std::fprintf(stderr, "marvole_assetgen: cannot write %s\n", qPrintable(failed));
    return tree.failures().isEmpty() ? 0 : 1;
}
