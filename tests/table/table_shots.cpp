// Renders the rules screen, the rule-text window, the options dialog and tiles of every set to
// PNG files, for looking at them: table_shots EXE_DIR OUT_DIR (not a test).
#include "kova_image.h"
#include "options_dialog.h"
#include "rule_text_window.h"
#include "rule_texts.h"
#include "rules_screen.h"
#include "tile_faces.h"
#include "tile_set.h"
#include "window_clicks.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QTabWidget>

#include <cstdio>

namespace {

// Grabs the widget as rendered and prints the path, so a run lists every file it wrote.
void Save(QWidget* widget, const QString& path) {
    widget->grab().save(path);
    std::printf("%s\n", qPrintable(path));
}

// All 28 tiles of a set: face up lying, face up upright, and face down, one row each.
QPixmap TileSheet(const TileSet& set) {
    // Fourteen tiles per row at 52 px plus a gap gives 28 * 56 / 2 + 4 = 788 px wide. The bands
    // are lying faces (y 4, 34), upright faces (y 64, 120) and a mixed band (y 180, 210).
    const int gap = 4;
    QPixmap sheet(28 * (52 + gap) / 2 + gap, 4 * 60);
    sheet.fill(QColor(0x20, 0x60, 0x30));
    QPainter painter(&sheet);
    int k = 0;
    // Each pair with b ≤ a comes once: 7 + 6 + … + 1 = 28 tiles, with k counting them 0 to 27.
    for (int a = 0; a <= 6; ++a) {
        for (int b = 0; b <= a; ++b, ++k) {
            TileFaces faces = BuildTileFaces(set, a, b);
            const int x = gap + (k % 14) * (52 + gap);
            const int row = k / 14;
            painter.drawPixmap(x, gap + row * 30, Draw(faces, true, true));
            painter.drawPixmap(x, 64 + row * 56, Draw(faces, true, false));
            // The third band varies by k: face down when k is a multiple of 3, lying when k is
            // even.
            painter.drawPixmap(x, 180 + row * 30, Draw(faces, k % 3 != 0, k % 2 == 0));
        }
    }
    return sheet;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Both folders are required; the tool exits with 2 otherwise.
    if (argc < 3) {
        std::fprintf(stderr, "usage: table_shots EXE_DIR OUT_DIR\n");
        return 2;
    }
    // A slash is appended because file names are joined to these paths by plain concatenation.
    const QString exeDir = QString::fromLocal8Bit(argv[1]) + "/";
    const QString out = QString::fromLocal8Bit(argv[2]) + "/";
    QDir().mkpath(out);

    Tregles screen(exeDir);
    int rule = 2;
    // Runs inside ShowModal's loop. The pointer moves onto Comment, then onto KovaImage1 for the
    // hover shot, then back onto Comment for the plain one; close ends the modal loop.
    WindowClicks::WhenShown(&screen, [&] {
        Save(&screen, out + "rules_screen_window.png");
        WindowClicks::MoveOnto(screen.Comment);
        WindowClicks::MoveOnto(screen.KovaImage1);
        Save(screen.Panel1, out + "rules_screen_play_hover.png");
        WindowClicks::MoveOnto(screen.Comment);
        Save(screen.Panel1, out + "rules_screen.png");
        screen.close();
    });
    screen.ShowModal(rule);

    TRuleText* text = screen.RuleText;
    // The screen's one rule-text window is reused for all four texts, each shown modally and
    // closed by its own step.
    for (int r = 0; r < 4; ++r) {
        text->Label1->setText(RuleTextLines(r).join('\n'));
        WindowClicks::WhenShown(text, [&, r] {
            WindowClicks::MoveOnto(text->Label1);
            WindowClicks::MoveOnto(text->KovaImage1);
            Save(text->Panel1, out + QString("rule_text_%1.png").arg(r));
            text->close();
        });
        text->ShowModal();
    }

    TOptions options(exeDir);
    bool sound = true;
    QString folder = "model 03";
    WindowClicks::WhenShown(&options, [&] {
        Save(&options, out + "options.png");
        options.reject();
    });
    options.ShowModal(sound, folder);

    int level = 1;
    // The same dialog again, through the overload that also takes a level, this time showing its
    // second tab.
    WindowClicks::WhenShown(&options, [&] {
        options.PageControl1->setCurrentWidget(options.TabSheet2);
        Save(&options, out + "options_level.png");
        options.reject();
    });
    options.ShowModal(sound, folder, level);

    // A folder that does not exist, to show the dialog as it looks without tile sets.
    TOptions empty(out + "nowhere/");
    WindowClicks::WhenShown(&empty, [&] {
        Save(&empty, out + "options_without_sets.png");
        empty.reject();
    });
    empty.ShowModal(sound, folder);

    TileSheet(TileSet::Plain()).save(out + "tiles_plain.png");
    // Each set is loaded over a fresh plain set; folders the loader refuses give no sheet.
    for (const QString& name :
         QDir(exeDir + "Dominos").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        TileSet set = TileSet::Plain();
        if (set.LoadTileSet(exeDir + "Dominos/" + name + "/")) {
            TileSheet(set).save(out + "tiles_" + QString(name).replace(' ', '_') + ".png");
        }
    }
    return 0;
}
