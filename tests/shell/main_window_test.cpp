// The main window as the program shows it: its layout, the remarks and messages, the settings
// read at creation and written at close, the skins, the sounds, the table's buttons and the
// tile pictures that mirror the game.
#include "centred_panel.h"
#include "fake_sound_output.h"
#include "fixture_tree.h"
#include "kova_image.h"
#include "main_window.h"
#include "message_dialog.h"
#include "options_dialog.h"
#include "rules_screen.h"
#include "sleeper.h"
#include "statistics_file.h"
#include "statistics_window.h"
#include "tile_view.h"
#include "when_modal.h"

#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPaintEvent>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Each call opens a fresh handle on the same native per-user store that the window reads at
// creation and writes on acceptance and at close, so values the form wrote are visible through it.
QSettings Store() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, "KOVA", "Marvole");
}

// Sends the click through the top-level QWindow at the widget's centre, mapped into window
// coordinates, so it takes the window system's event path; the window must already have a native
// handle, as it does once a modal dialog is up.
void Click(QWidget* widget) {
    QWidget* window = widget->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                      widget->mapTo(window, widget->rect().center()));
}

// A folder beside the executable with four skins (rule 3's lacks "opt_C.bmp" and
// "play_act.bmp"), the message pictures and every sound.
class Table : public ::testing::Test {
protected:
    // The store is cleared and synced before any form is built, so each test starts as a first run
    // with no saved rule, sound or tile set.
    Table() {
        QSettings store = Store();
        store.clear();
        store.sync();
        TSleeper::ResumeWaits();
        // Every match of the tests before is counted there.
        QDir statistics = QFileInfo(StatisticsFile::DefaultPath()).dir();
        statistics.removeRecursively();
        // Rules 0 to 3 each get a skin folder, "graphs/jeu/model<rule>/", whose pictures are
        // painted in colours that differ by rule and by file.
        for (int rule = 0; rule < 4; ++rule) {
            tree.WriteSkin(rule);
        }
        // These two removals make rule 3's skin incomplete: after switching from rule 1, the
        // options button keeps rule 1's picture, and entering the play button leaves its plain
        // rule-3 picture.
        tree.Remove("graphs/jeu/model3/opt_C.bmp");
        tree.Remove("graphs/jeu/model3/play_act.bmp");
        tree.WritePicture("graphs/message/OK_message.bmp", QSize(121, 51), Qt::green);
        tree.WriteSounds(SoundEffects::Names());
        // "Model 03" is the set a first run uses and is painted red; "Vert" is dark green, so a
        // first pixel tells which set a tile was drawn from.
        tree.WriteTileSet("Model 03", Qt::red);
        tree.WriteTileSet("Vert", Qt::darkGreen);
    }

    // Opens the options dialog from the table, picks the set named choice (if any) and leaves
    // by the given button.
    void ChooseInOptions(TForm1& form, const QString& choice, bool ok) {
        // The callback must be registered before Button6Click, which blocks in the modal dialog
        // until the click closes it. A choice not found in the list leaves the current row as the
        // dialog set it.
        WhenModal([&form, choice, ok](QWidget*) {
            if (!choice.isEmpty()) {
                const auto rows = form.Options->ListBox->findItems(choice, Qt::MatchExactly);
                if (!rows.isEmpty()) {
                    form.Options->ListBox->setCurrentItem(rows.first());
                }
            }
            Click(ok ? form.Options->btnOk : form.Options->btnCancel);
        });
        form.Button6Click();
    }

    // Tile pictures are numbered 1 to 28, matching game.Tiles[k - 1].
    static QList<QRect> TileRects(TForm1& form) {
        QList<QRect> rects;
        for (int k = 1; k <= 28; ++k) {
            rects << form.Tiles->Image(k)->geometry();
        }
        return rects;
    }

    // The spy is attached as the form is built, so every ProgramEnds is counted, whether it comes
    // from close, quit or the rules screen. ends is replaced on each call, so a loop that builds
    // several forms counts each form alone.
    std::unique_ptr<TForm1> MakeForm() {
        auto form = std::make_unique<TForm1>(tree.ExeDir(), device);
        ends = std::make_unique<QSignalSpy>(form.get(), &TForm1::ProgramEnds);
        return form;
    }

    FixtureTree tree;
    // Records the file paths played: PlaySoundEffect lands in Background, and PlaySoundEffectSync
    // lands in ToEnd.
    FakeSoundOutput device;
    std::unique_ptr<QSignalSpy> ends;
};

// Looks up the file's index in SkinFiles so that SkinColour gives the colour the fixture painted
// that file for that rule. Comparing a first pixel against it tells which rule's file a picture
// came from.
QColor Skin(int rule, const char* file) {
    return FixtureTree::SkinColour(rule, FixtureTree::SkinFiles().indexOf(file));
}

} // namespace

TEST_F(Table, CoversItsScreenWithTheTableCentredAndItsLabelsInPlace) {
    auto form = MakeForm();
    const QRect screen = form->screen()->geometry();
    EXPECT_EQ(form->geometry(), screen);
    // The table is a fixed 800x600 panel placed at CentredPanelOrigin inside the full-screen
    // frameless window.
    EXPECT_EQ(form->Panel1->geometry(), QRect(CentredPanelOrigin(screen.size()), QSize(800, 600)));
    EXPECT_TRUE(form->windowFlags().testFlag(Qt::FramelessWindowHint));

    EXPECT_EQ(form->Label1->text(), "Dovid");
    EXPECT_EQ(form->Label4->text(), "Joueur");
    EXPECT_EQ(form->Label4->geometry(), QRect(560, 491, 73, 19));
    for (QLabel* score : {form->Label5, form->Label6}) {
        EXPECT_TRUE(score->text().isEmpty());
        EXPECT_EQ(score->font().family(), "Garth Hand");
        EXPECT_EQ(score->font().pixelSize(), 21);
        EXPECT_TRUE(score->font().bold());
    }
    EXPECT_EQ(form->Comment->geometry(), QRect(136, 192, 529, 65));
    EXPECT_TRUE(form->Comment->wordWrap());
    EXPECT_EQ(form->Comment->font().pixelSize(), 27);
    EXPECT_FALSE(form->PassBtn->isVisibleTo(form.get()));
    EXPECT_FALSE(form->AbortBtn->isVisibleTo(form.get()));
    EXPECT_TRUE(form->PlayBtn->isVisibleTo(form.get()));
    EXPECT_EQ(form->QuitBtn->toolTip(), "Quitter");
    EXPECT_EQ(form->RulesBtn->toolTip(), QStringLiteral("Règles"));
}

// Two cursors are stacked before Say. Finding none afterwards shows that Say empties the whole
// override stack, not only the entry it pushed.
TEST_F(Table, SayShowsItsTextUnderTheHourglassAndEndsWithTheDefaultCursor) {
    auto form = MakeForm();
    QGuiApplication::setOverrideCursor(Qt::CrossCursor);
    QGuiApplication::setOverrideCursor(Qt::IBeamCursor);
    Qt::CursorShape during = Qt::ArrowCursor;
    // The 10 ms shot fires inside Say's 60 ms wait, so it records the cursor shown while the text
    // is up.
    QTimer::singleShot(10, [&] {
        if (const QCursor* cursor = QGuiApplication::overrideCursor()) {
            during = cursor->shape();
        }
    });
    form->Say("A moi !", 60);
    EXPECT_EQ(during, Qt::WaitCursor);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(form->Comment->text(), "A moi !");
}

TEST_F(Table, TheMessageDialogOpensOverTheTableAndReturnsWhenOkIsClicked) {
    auto form = MakeForm();
    QPoint at;
    QString text;
    WhenModal([&](QWidget* modal) {
        at = modal->pos();
        text = form->GraphMess->Label1->text();
        Click(form->GraphMess->KovaImage1);
    });
    form->ShowMessageDialog("Vous avez gagné !");
    // (65, 128) on the panel is the message's place when no chain tile lies beneath it; see the
    // test on the player's hand for the other place.
    EXPECT_EQ(at, form->Panel1->mapToGlobal(QPoint(65, 128)));
    EXPECT_EQ(text, QStringLiteral("Vous avez gagné !"));
    EXPECT_FALSE(form->GraphMess->isVisible());
}

TEST_F(Table, AFirstRunPlaysRuleZeroWithSoundAndModel03AndWritesThemAtClose) {
    auto form = MakeForm();
    EXPECT_EQ(form->CurrentGame().Rule(), 0);
    EXPECT_TRUE(form->WantSound());
    EXPECT_EQ(form->DominosFolder, "Model 03");
    form->close();
    // close alone is enough to emit ProgramEnds once and to write all three keys, stored as the
    // strings "0", "1" and the folder name.
    EXPECT_EQ(ends->count(), 1);
    QSettings store = Store();
    EXPECT_EQ(store.value(QStringLiteral("Options/Règles")).toString(), "0");
    EXPECT_EQ(store.value("Options/WantSound").toString(), "1");
    EXPECT_EQ(store.value("Options/DominosFolder").toString(), "Model 03");
}

TEST_F(Table, OddSettingsAreMendedAtStartAndWrittenBackClean) {
    {
        // Every value is odd: rule 7 is out of range, sound "2" is neither 0 nor 1, "Ivoire" names
        // no written set, level 9 is unknown, and "Stale" is a key the program does not use.
        QSettings store = Store();
        store.setValue(QStringLiteral("Options/Règles"), "7");
        store.setValue("Options/WantSound", "2");
        store.setValue("Options/DominosFolder", "Ivoire");
        store.setValue("Options/Level", "9");
        store.setValue("Options/Stale", "x");
    }
    auto form = MakeForm();
    // Rule 7 falls back to 0, level 9 to LevelNormal (written back as "0"), and sound "2" reads as
    // on. The folder name is kept as given even though no such set exists.
    EXPECT_EQ(form->CurrentGame().Rule(), 0);
    EXPECT_EQ(form->CurrentGame().Level(), Game::LevelNormal);
    EXPECT_TRUE(form->WantSound());
    EXPECT_EQ(form->DominosFolder, "Ivoire");
    form->SetWantSound(false);
    form->close();
    QSettings store = Store();
    store.beginGroup("Options");
    // Exactly four keys remain, so the unknown "Stale" key is removed when the settings are
    // written.
    EXPECT_EQ(store.childKeys().size(), 4);
    EXPECT_EQ(store.value(QStringLiteral("Règles")).toString(), "0");
    EXPECT_EQ(store.value("WantSound").toString(), "0");
    EXPECT_EQ(store.value("DominosFolder").toString(), "Ivoire");
    EXPECT_EQ(store.value("Level").toString(), "0");
}

TEST_F(Table, EachRuleHasItsSkinAndMissingFilesKeepThePictureInPlace) {
    auto form = MakeForm();
    Game& game = form->CurrentGame();
    // LoadSkin has not run yet, so the background is still empty.
    EXPECT_FALSE(form->Fond->HasPicture()) << "no skin before the first showing";

    game.SetRule(1);
    form->LoadSkin();
    EXPECT_EQ(form->SkinDir(), tree.ExeDir() + "graphs/jeu/model1/");
    EXPECT_EQ(FirstPixel(form->Fond->Picture()), Skin(1, "fond.bmp"));
    EXPECT_EQ(FirstPixel(form->PlayBtn->Picture()), Skin(1, "play_pass.bmp"));
    EXPECT_EQ(FirstPixel(form->QuitBtn->Picture()), Skin(1, "opt_E.bmp"));

    game.SetRule(3);
    form->LoadSkin();
    EXPECT_EQ(FirstPixel(form->Fond->Picture()), Skin(3, "fond.bmp"));
    EXPECT_EQ(FirstPixel(form->OptBtn->Picture()), Skin(1, "opt_C.bmp"));
    emit form->PlayBtn->OnMouseEnter(form->PlayBtn);
    EXPECT_EQ(FirstPixel(form->PlayBtn->Picture()), Skin(3, "play_pass.bmp"));

    // Neither 7 nor -1 names a skin folder, so LoadSkin leaves every picture as rule 3's skin,
    // including the pass button's opt_A.
    for (int outside : {7, -1}) {
        game.SetRule(outside);
        form->LoadSkin();
        EXPECT_EQ(FirstPixel(form->Fond->Picture()), Skin(3, "fond.bmp")) << outside;
        EXPECT_EQ(FirstPixel(form->PassBtn->Picture()), Skin(3, "opt_A.bmp")) << outside;
    }
}

// Pictures are read at every crossing, not cached. A play_act rewritten magenta shows on the next
// entry, and once play_pass is removed the lit magenta picture stays on exit, unlike the bar
// buttons below.
TEST_F(Table, ThePlayButtonReadsItsHoverPairFromDiskAtEveryCrossing) {
    auto form = MakeForm();
    form->LoadSkin();
    emit form->PlayBtn->OnMouseEnter(form->PlayBtn);
    EXPECT_EQ(FirstPixel(form->PlayBtn->Picture()), Skin(0, "play_act.bmp"));
    emit form->PlayBtn->OnMouseExit(form->PlayBtn);
    EXPECT_EQ(FirstPixel(form->PlayBtn->Picture()), Skin(0, "play_pass.bmp"));

    tree.WritePicture("graphs/jeu/model0/play_act.bmp", QSize(64, 136), Qt::magenta);
    emit form->PlayBtn->OnMouseEnter(form->PlayBtn);
    EXPECT_EQ(FirstPixel(form->PlayBtn->Picture()), QColor(Qt::magenta));
    tree.Remove("graphs/jeu/model0/play_pass.bmp");
    emit form->PlayBtn->OnMouseExit(form->PlayBtn);
    EXPECT_EQ(FirstPixel(form->PlayBtn->Picture()), QColor(Qt::magenta));
}

// Every picture button of the table lights under the pointer; one whose skin lacks its plain
// picture falls back to its stand-in on leaving rather than staying lit.
TEST_F(Table, EveryBarButtonLightsUnderThePointerAndGoesBackWhenLeft) {
    auto form = MakeForm();
    form->LoadSkin();
    const std::pair<TKovaImage*, const char*> bar[] = {{form->PassBtn, "opt_A"},
                                                       {form->AbortBtn, "opt_B"},
                                                       {form->OptBtn, "opt_C"},
                                                       {form->RulesBtn, "opt_D"},
                                                       {form->QuitBtn, "opt_E"}};
    for (const auto& [button, name] : bar) {
        SCOPED_TRACE(name);
        const std::string plain = std::string(name) + ".bmp";
        const std::string lit = std::string(name) + "_act.bmp";
        // Entering shows "<name>_act.bmp" and leaving shows "<name>.bmp"; for opt_A that is
        // opt_A_act.bmp, then opt_A.bmp.
        emit button->OnMouseEnter(button);
        EXPECT_EQ(FirstPixel(button->Picture()), Skin(0, lit.c_str()));
        emit button->OnMouseExit(button);
        EXPECT_EQ(FirstPixel(button->Picture()), Skin(0, plain.c_str()));

        // With the plain file gone, leaving must show neither the lit picture nor the removed
        // plain one, which the fixture painted in distinct colours.
        tree.Remove(QString::fromStdString("graphs/jeu/model0/" + plain));
        emit button->OnMouseEnter(button);
        emit button->OnMouseExit(button);
        EXPECT_NE(FirstPixel(button->Picture()), Skin(0, lit.c_str()));
        EXPECT_NE(FirstPixel(button->Picture()), Skin(0, plain.c_str()));
    }
}

TEST_F(Table, SoundEffectsFollowTheSoundSetting) {
    {
        QSettings store = Store();
        // Sound is off from creation, so neither call may reach the device.
        store.setValue("Options/WantSound", "0");
    }
    auto form = MakeForm();
    form->PlaySoundEffect("clicdom");
    form->PlaySoundEffectSync("Cinq");
    EXPECT_TRUE(device.Background.isEmpty());
    EXPECT_TRUE(device.ToEnd.isEmpty());

    // Each name resolves to ExeDir + "Sons/<name>.wav"; "cap" goes to ToEnd because it is played
    // through to the end.
    form->SetWantSound(true);
    form->PlaySoundEffect("clicdom");
    form->PlaySoundEffectSync("cap");
    EXPECT_EQ(device.Background, QStringList{tree.ExeDir() + "Sons/clicdom.wav"});
    EXPECT_EQ(device.ToEnd, QStringList{tree.ExeDir() + "Sons/cap.wav"});
}

TEST_F(Table, QuitAbandonsHidesTheTableWritesTheSettingsAndEndsTheProgram) {
    auto form = MakeForm();
    form->CurrentGame().SetRule(2);
    // Button4Click hides the form, plays "abandon" without waiting, ends the program once and
    // writes rule 2, all before it returns.
    form->Button4Click();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(ends->count(), 1);
    EXPECT_EQ(device.Background, QStringList{tree.ExeDir() + "Sons/abandon.wav"});
    EXPECT_EQ(Store().value(QStringLiteral("Options/Règles")).toString(), "2");
}

// The three ways of leaving the rules screen other than its quit picture.
enum class LeaveRules { PlayPicture, EscapeKey, WindowClosed };

class RulesScreenLeft : public Table, public ::testing::WithParamInterface<LeaveRules> {};

// However the rules screen is left, but by its quit, the rule chosen last is in force and the
// table shows its skin, whose title names the game being played.
TEST_P(RulesScreenLeft, AfterAnotherRuleWasChosenShowsTheSkinOfThatRule) {
    auto form = MakeForm();
    form->LoadSkin();
    // Rule 2's picture is clicked first, then the screen is left. Button5Click opens the screen
    // modally and returns once it closes.
    WhenModal([&](QWidget*) {
        Click(form->RulesScreen->RulePictures[2]);
        switch (GetParam()) {
        case LeaveRules::PlayPicture:
            Click(form->RulesScreen->KovaImage1);
            break;
        case LeaveRules::EscapeKey:
            // The key goes to the rules screen's own window, the one that holds the modal focus.
            QTest::keyClick(form->RulesScreen->windowHandle(), Qt::Key_Escape);
            break;
        case LeaveRules::WindowClosed:
            form->RulesScreen->close();
            break;
        }
    });
    form->Button5Click();
    // Rule 2 is in force and its background is shown without a further LoadSkin call, and the
    // program does not end.
    EXPECT_EQ(form->CurrentGame().Rule(), 2);
    EXPECT_EQ(FirstPixel(form->Fond->Picture()), Skin(2, "fond.bmp"));
    EXPECT_EQ(ends->count(), 0);
}

// One instance is made for each LeaveRules value.
INSTANTIATE_TEST_SUITE_P(Ways, RulesScreenLeft,
                         ::testing::Values(LeaveRules::PlayPicture, LeaveRules::EscapeKey,
                                           LeaveRules::WindowClosed));

// The rules screen's quit puts back the rule that was in force, as the table's own quit would
// keep it, and keeps every other choice of the run.
TEST_F(Table, TheRulesScreensQuitEndsTheProgramWithTheRuleInForceAndTheOtherChoicesKept) {
    auto form = MakeForm();
    // Sound and tile set are changed on the form itself before the rules screen opens; both must
    // reach the store, even though the screen's quit drops its own rule choice.
    form->SetWantSound(false);
    form->DominosFolder = "Vert";
    WhenModal([&](QWidget*) {
        Click(form->RulesScreen->RulePictures[3]);
        // KovaImage3 is the rules screen's quit: it drops the rule 3 just clicked and ends the
        // program with rule 0 written.
        Click(form->RulesScreen->KovaImage3);
    });
    // FormShow is what opens the rules screen here, so the callback runs inside this call.
    form->FormShow();
    EXPECT_EQ(ends->count(), 1);
    EXPECT_TRUE(form->Closing());
    EXPECT_EQ(form->CurrentGame().Rule(), 0);
    QSettings store = Store();
    EXPECT_EQ(store.value(QStringLiteral("Options/Règles")).toString(), "0");
    EXPECT_EQ(store.value("Options/WantSound").toString(), "0");
    EXPECT_EQ(store.value("Options/DominosFolder").toString(), "Vert");
}

// A choice accepted is on disk at once: a session that ends by a signal, a lost display or a
// kill afterwards loses nothing. Annuler writes nothing.
TEST_F(Table, ChoicesAreWrittenWhenTheOptionsOrTheRulesScreenAcceptThem) {
    auto form = MakeForm();
    ChooseInOptions(*form, "Vert", true);
    // Accepting the options writes at once, before any close.
    EXPECT_EQ(Store().value("Options/DominosFolder").toString(), "Vert");

    WhenModal([&](QWidget*) {
        Click(form->RulesScreen->RulePictures[2]);
        Click(form->RulesScreen->KovaImage1);
    });
    form->Button5Click();
    EXPECT_EQ(Store().value(QStringLiteral("Options/Règles")).toString(), "2");

    // Annuler leaves the store as it was: "Vert" remains.
    ChooseInOptions(*form, "Model 03", false);
    EXPECT_EQ(Store().value("Options/DominosFolder").toString(), "Vert");
    EXPECT_EQ(ends->count(), 0);
}

// Whatever stops the store from being written, the player hears of it once, in the commentary
// line and on the standard error, and the program goes on and ends normally.
TEST_F(Table, SettingsThatCannotBeWrittenAreToldOnce) {
    // A folder put at the settings file's own path makes every write fail.
    const QString storePath = Store().fileName();
    QFile::remove(storePath);
    ASSERT_TRUE(QDir().mkpath(storePath)) << "a folder takes the settings file's path";
    auto form = MakeForm();
    // Stderr is captured across three failing writes, two acceptances and the close, to check the
    // remark appears only once.
    testing::internal::CaptureStderr();
    ChooseInOptions(*form, "Vert", true);
    const QString told = form->Comment->text();
    ChooseInOptions(*form, "Model 03", true);
    form->close();
    const std::string errors = testing::internal::GetCapturedStderr();
    // The folder is removed before any check, so it does not outlast the test.
    QDir(storePath).removeRecursively();

    EXPECT_EQ(told, QStringLiteral("Les réglages n'ont pas pu être enregistrés."));
    const QString err = QString::fromStdString(errors);
    EXPECT_EQ(err.count(QStringLiteral("n'ont pas pu être enregistrés")), 1) << errors;
    EXPECT_TRUE(err.contains(storePath)) << errors;
    EXPECT_EQ(ends->count(), 1);
}

TEST_F(Table, ATileSetNamedInAnotherLetterCaseIsTheSetOnDiskAtStart) {
    // The stored name differs from the folder "Vert" only in letter case; the form adopts the name
    // as spelled on disk.
    Store().setValue("Options/DominosFolder", "vERT");
    auto form = MakeForm();
    EXPECT_EQ(form->DominosFolder, "Vert");
    // The shuffle lays out the tiles, so tile 1 shows the adopted set's dark green.
    form->CurrentGame().ShuffleToStock();
    EXPECT_EQ(FirstPixel(form->Tiles->Image(1)->Picture()), QColor(Qt::darkGreen));
}

// The scores of a match left unfinished belong to its rule: under another rule's title the
// board starts again from 0 and 0 in white. Before any match it stays empty.
TEST_F(Table, AnotherRuleShowsAScoreBoardClearedOfTheLastMatch) {
    auto form = MakeForm();
    // rule is captured by value for the callback, which runs during Button5Click.
    const auto chooseRule = [&](int rule) {
        WhenModal([&form, rule](QWidget*) {
            Click(form->RulesScreen->RulePictures[rule]);
            Click(form->RulesScreen->KovaImage1);
        });
        form->Button5Click();
    };
    // With no match played yet, switching rule leaves both scores empty.
    chooseRule(1);
    EXPECT_EQ(form->Label5->text(), "");
    EXPECT_EQ(form->Label6->text(), "");

    // A red 40 stands for a board left by an unfinished match. After the rule change, both labels
    // read "0" in white.
    form->SetScoreText(ScoreLabel::Label5, "12");
    form->SetScoreText(ScoreLabel::Label6, "40");
    form->SetScoreColour(ScoreLabel::Label6, TextColour::Red);
    chooseRule(3);
    for (QLabel* score : {form->Label5, form->Label6}) {
        EXPECT_EQ(score->text(), "0");
        EXPECT_EQ(score->palette().color(QPalette::WindowText), QColor(Qt::white));
    }
}

TEST_F(Table, TilePicturesMirrorTheGameAfterTheShuffle) {
    auto form = MakeForm();
    Game& game = form->CurrentGame();
    game.ShuffleToStock();
    // After the shuffle, each picture sits on its game tile's rectangle and shows the set's
    // face-down DHR picture.
    for (int k = 1; k <= 28; ++k) {
        const TileImage& image = game.Tiles[k - 1].Image;
        EXPECT_EQ(form->Tiles->Image(k)->geometry(),
                  QRect(image.Left, image.Top, image.Width, image.Height))
            << k;
        EXPECT_EQ(form->Tiles->Image(k)->Picture().toImage(),
                  form->Tiles->CurrentSet().DHR.toImage())
            << "tile " << k << " lies face down";
    }
    // The picture found at a point is the tile the game finds there.
    for (int k : {1, 14, 28}) {
        const TileImage& image = game.Tiles[k - 1].Image;
        // A point 3 pixels inside the tile's corner: the widget there must be the picture of the
        // tile TopmostTileAt returns, so the widgets' stacking matches the game's.
        const QPoint inside(image.Left + 3, image.Top + 3);
        EXPECT_EQ(form->Panel1->childAt(inside),
                  form->Tiles->Image(game.TopmostTileAt(inside.x(), inside.y())));
    }
}

TEST_F(Table, EndingTheProgramDuringAMatchUnwindsItAtOnceAndWritesTheSettings) {
    // Rule 0 waits for a tile at once, while rule 3 first opens a message, so the two ways of
    // ending meet the match in different waits.
    struct Case {
        int rule;          // 0: the player is asked for a tile; 3: a message opens the round
        bool byQuitButton; // else the window is closed
    };
    // Each case builds its own form, and MakeForm replaces the spy, so ends counts that form
    // alone.
    for (const Case c : {Case{0, false}, Case{0, true}, Case{3, false}, Case{3, true}}) {
        auto form = MakeForm();
        form->CurrentGame().SetRule(c.rule);
        form->LoadSkin();
        form->CurrentGame().ShuffleToStock();
        // Once the match waits for the player: in the tile wait, or with the message open.
        QTimer watcher;
        // The form is the context object, so the connection goes with the form. The watcher polls
        // every 50 ms while Button1Click runs the match, and it returns only after the match is
        // unwound.
        watcher.callOnTimeout(form.get(), [&] {
            // For rule 3 the program is ended only once the message is up; rule 0 ends it on the
            // first tick.
            if (c.rule == 3 && !form->GraphMess->isVisible()) {
                return;
            }
            watcher.stop();
            if (c.byQuitButton) {
                form->Button4Click();
            } else {
                form->close();
            }
        });
        watcher.start(50);
        form->Button1Click();

        // After the unwinding, no match is running, no message is open, the rule is written and no
        // override cursor is left.
        EXPECT_FALSE(form->CurrentGame().MatchRunning()) << c.rule << c.byQuitButton;
        EXPECT_FALSE(form->GraphMess->isVisible());
        EXPECT_EQ(ends->count(), 1);
        EXPECT_EQ(Store().value(QStringLiteral("Options/Règles")).toString(),
                  QString::number(c.rule));
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
}

TEST_F(Table, AnotherTileSetFromTheOptionsRepaintsEveryTileWhereItLies) {
    auto form = MakeForm();
    form->CurrentGame().ShuffleToStock();
    // Places are recorded before the change, to show the new set is drawn where each tile already
    // lies.
    const QList<QRect> before = TileRects(*form);
    EXPECT_EQ(FirstPixel(form->Tiles->Image(5)->Picture()), QColor(Qt::red));

    ChooseInOptions(*form, "Vert", true);
    EXPECT_EQ(form->DominosFolder, "Vert");
    EXPECT_EQ(TileRects(*form), before);
    for (int k = 1; k <= 28; ++k) {
        EXPECT_EQ(FirstPixel(form->Tiles->Image(k)->Picture()), QColor(Qt::darkGreen)) << k;
    }
}

TEST_F(Table, EveryTileCastsAShadowOnTheTableAndKeepsItsPictureSize) {
    auto form = MakeForm();
    form->LoadSkin();
    form->CurrentGame().ShuffleToStock();
    // (5, 5) is a corner of the table where no tile lies, so it gives the bare cloth.
    const QImage table = form->Panel1->grab().toImage();
    const QColor cloth = Skin(0, "fond.bmp");
    EXPECT_EQ(table.pixelColor(5, 5), cloth);
    for (int k : {1, 14, 28}) {
        SCOPED_TRACE(k);
        const QRect tile = form->Tiles->Image(k)->geometry();
        EXPECT_EQ(tile.size(), QSize(52, 26));
        // In the gap to the right of the tile and just below it.
        for (QPoint shade : {QPoint(tile.right() + 1, tile.center().y()),
                             QPoint(tile.center().x(), tile.bottom() + 1)}) {
            const QColor under = table.pixelColor(shade);
            // A shadow darkens the cloth by more than 10 in value but keeps its hue, which a tile
            // edge or a different colour would not.
            EXPECT_LT(under.value(), cloth.value() - 10) << shade.x() << "," << shade.y();
            EXPECT_EQ(under.hue(), cloth.hue());
        }
    }
}

TEST_F(Table, TheOptionsReloadNothingOnAnnulerOrOnTheSameSet) {
    auto form = MakeForm();
    form->CurrentGame().ShuffleToStock();
    // Changed on disk after the start: seen only if the set were read again.
    tree.WritePicture("Dominos/Model 03/DHR.bmp", QSize(52, 26), Qt::blue);

    // The set was rewritten blue after the start. Annuler keeps "Model 03", and its tiles stay
    // red.
    ChooseInOptions(*form, "Vert", false);
    EXPECT_EQ(form->DominosFolder, "Model 03");
    EXPECT_EQ(FirstPixel(form->Tiles->Image(1)->Picture()), QColor(Qt::red));

    // Accepting the set already in use keeps red, so the set is not read again.
    ChooseInOptions(*form, "Model 03", true);
    EXPECT_EQ(FirstPixel(form->Tiles->Image(1)->Picture()), QColor(Qt::red));
}

TEST_F(Table, ARefusedTileSetLeavesTheSetInUseAndTheSettingNamingIt) {
    // "Abime" lacks 0H.bmp, so accepting it is refused: the folder stays "Model 03" and the tiles
    // stay red.
    tree.WriteTileSet("Abime", Qt::yellow);
    tree.Remove("Dominos/Abime/0H.bmp");
    auto form = MakeForm();
    form->CurrentGame().ShuffleToStock();

    ChooseInOptions(*form, "Abime", true);
    EXPECT_EQ(form->DominosFolder, "Model 03");
    EXPECT_EQ(FirstPixel(form->Tiles->Image(1)->Picture()), QColor(Qt::red));
}

namespace {

// Collects the areas painted on a widget.
class PaintedArea : public QObject {
public:
    // Watches the widget's paint events and adds each one's region to Region.
    explicit PaintedArea(QWidget* widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            Region += static_cast<QPaintEvent*>(event)->region();
        }
        // Returning false lets each paint go on to the widget.
        return false;
    }
    QRegion Region;
};

} // namespace

TEST_F(Table, AMovingTileRepaintsOnlyWhatItAndItsShadowUncoverAndCover) {
    auto form = MakeForm();
    // Any modal dialog that opens, such as the rules screen at showing, is ended at once with
    // done(1), so show does not block.
    WhenModal([](QWidget* modal) { static_cast<QDialog*>(modal)->done(1); });
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    // The wait lets the first paints finish before the filter is installed, so Region holds only
    // repaints caused by the moves.
    QTest::qWait(50);

    Game& game = form->CurrentGame();
    // The topmost tile, so no other tile covers its moves.
    const int k = game.StackingOrder().back();
    TileImage& image = game.Tiles[k - 1].Image;
    const QRect before(image.Left, image.Top, image.Width, image.Height);
    PaintedArea background(form->Fond);
    // Ten steps of (+2, -3) move the tile by (+20, -30) in all. TileMoved asks for the repaint,
    // and processEvents lets it run before the next step.
    for (int step = 0; step < 10; ++step) {
        image.Top -= 3;
        image.Left += 2;
        form->TileMoved(k);
        QCoreApplication::processEvents();
    }
    const QRect after(image.Left, image.Top, image.Width, image.Height);
    EXPECT_FALSE(background.Region.isEmpty()) << "the background shows where the tile was";
    // The tile's shadow reaches a few pixels beyond it, to the lower right.
    const QRect shadowed = (QRegion(before) + after).boundingRect().adjusted(-4, -4, 8, 8);
    EXPECT_TRUE(shadowed.contains(background.Region.boundingRect()))
        << "painted: " << background.Region.boundingRect().width() << "x"
        << background.Region.boundingRect().height();
}

// Started for one rule, the table opens on that rule's skin, and no rules screen comes up.
TEST_F(Table, OpenedOnARuleShowsItsTableWithoutTheRulesScreen) {
    auto form = MakeForm();
    // The rule is set before FormShow, which then must load rule 3's skin instead of opening the
    // rules screen.
    form->OpenOnRule(3);
    // A watch of the test's own: no modal window is expected, so none may outlive the test.
    bool rulesScreenShown = false;
    QTimer watch;
    // Every 5 ms, any modal window found is counted and closed, so FormShow cannot block the test.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (QApplication::activeModalWidget() != nullptr) {
            rulesScreenShown = true;
            form->RulesScreen->close();
        }
    });
    watch.start(5);
    form->FormShow();
    QTest::qWait(50);
    watch.stop();
    EXPECT_FALSE(rulesScreenShown);
    EXPECT_EQ(form->CurrentGame().Rule(), 3);
    EXPECT_EQ(form->SkinDir(), tree.ExeDir() + "graphs/jeu/model3/");
    EXPECT_EQ(FirstPixel(form->Fond->Picture()), Skin(3, "fond.bmp"));
    EXPECT_EQ(ends->count(), 0);
}

TEST_F(Table, TheMessageDialogMovesBelowThePlayersHandWhileTheChainLiesUnderIt) {
    auto form = MakeForm();
    Game& game = form->CurrentGame();
    game.ShuffleToStock();
    struct Case {
        int left, top; // of the one chain tile; none when left < 0
        QPoint expected;
    };
    // The first case leaves tile 28 where the shuffle put it. The next two move it into the chain,
    // at (76, 144) and then at (670, 280).
    for (const Case c :
         {Case{-1, 0, {65, 128}}, Case{76, 144, {65, 372}}, Case{670, 280, {65, 372}}}) {
        if (c.left >= 0) {
            TDomino& tile = game.Tile(28);
            tile.Location = Chain;
            tile.Image.Left = c.left;
            tile.Image.Top = c.top;
        }
        QPoint at;
        QSize size;
        WhenModal([&](QWidget* modal) {
            at = modal->pos();
            size = modal->size();
            Click(form->GraphMess->KovaImage1);
        });
        form->ShowMessageDialog("Bravo ! Vous avez gagné !");
        EXPECT_EQ(at, form->Panel1->mapToGlobal(c.expected)) << c.left;
        EXPECT_EQ(size, QSize(672, 189));
    }
}

TEST_F(Table, EveryMatchIsCountedInTheStatisticsFileAlsoWhenTheWindowClosesDuringIt) {
    auto form = MakeForm();
    form->CurrentGame().SetRule(RuleBergen);
    form->LoadSkin();
    QTimer watcher;
    // The form is closed while the round's message is up, so the match is counted as both played
    // and abandoned.
    watcher.callOnTimeout(form.get(), [&] {
        if (form->GraphMess->isVisible()) {
            watcher.stop();
            form->close();
        }
    });
    watcher.start(20);
    form->Button1Click();

    MatchStatistics read;
    ASSERT_EQ(StatisticsFile().Load(read), StatisticsFile::Reading::Read);
    EXPECT_EQ(read.Of(RuleBergen).Played, 1);
    EXPECT_EQ(read.Of(RuleBergen).Abandoned, 1);
    // The statistics file is kept under the XDG data folder the environment names.
    EXPECT_TRUE(StatisticsFile::DefaultPath().startsWith(qEnvironmentVariable("XDG_DATA_HOME")));
}

TEST_F(Table, ADamagedStatisticsFileIsSetAsideWithARemarkAndCtrlSShowsTheFreshFigures) {
    QDir().mkpath(QFileInfo(StatisticsFile::DefaultPath()).absolutePath());
    {
        QFile damaged(StatisticsFile::DefaultPath());
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
        // A JSON document cut off mid-array, which cannot be read.
        damaged.write("{\"format\": 1, \"rules\": [");
    }
    auto form = MakeForm();
    // Creating the form already finds the file unreadable, sets it aside and leaves the remark.
    EXPECT_EQ(form->Comment->text(), QStringLiteral("Les statistiques étaient illisibles : elles "
                                                    "ont été mises de côté et repartent de zéro."));
    EXPECT_FALSE(QFile::exists(StatisticsFile::DefaultPath()));

    // Shown, the table first opens the rules screen; once it is left, Ctrl+S on the table.
    QString shown;
    QTimer closer;
    // One timer handles both windows: it ends the rules screen that showing opens, then copies and
    // closes the statistics page that Ctrl+S brings up.
    closer.callOnTimeout([&] {
        if (form->RulesScreen->isVisible()) {
            form->RulesScreen->done(1);
        } else if (form->StatisticsPage->isVisible()) {
            shown = form->StatisticsPage->Label1->text();
            form->StatisticsPage->close();
        }
    });
    closer.start(5);
    form->show();
    // The form is activated again until it holds the focus, so the key press below reaches it and
    // not another window.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        if (!form->RulesScreen->isVisible() && QApplication::activeWindow() != form.get()) {
            form->activateWindow();
        }
        return !form->RulesScreen->isVisible() && QApplication::activeWindow() == form.get();
    }));
    QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier);
    // The page shows the table of empty statistics, so nothing from the set-aside file was carried
    // over.
    EXPECT_EQ(shown, TStatistics::Table(MatchStatistics{}));
}

TEST_F(Table, AfterAMatchTheResultShowsAndThePlayButtonIsLitForAWhile) {
    auto form = MakeForm();
    form->LoadSkin();
    form->Comment->clear();
    // Won 63 to 54 gives the result line, and the play button is lit at once.
    form->ShowMatchEnd(MatchRecord{RuleMuggins, MatchOutcome::Won, 9, 63, 54, 12});
    EXPECT_EQ(form->Comment->text(), QStringLiteral("Résultat final : vous avez gagné, 63 à 54."));
    EXPECT_EQ(FirstPixel(form->PlayBtn->Picture()), Skin(0, "play_act.bmp"));
    // The lit picture goes back to plain within 5 seconds without any pointer movement.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return FirstPixel(form->PlayBtn->Picture()) == Skin(0, "play_pass.bmp"); }, 5000));

    // A remark already on the line (a file that could not be written) stays there.
    form->Comment->setText(QStringLiteral("Les statistiques n'ont pas pu être enregistrées."));
    // A remark already on the line is kept over the result.
    form->ShowMatchEnd(MatchRecord{RuleDoubleSix, MatchOutcome::Lost, -4, 5, 7, 1});
    EXPECT_EQ(form->Comment->text(),
              QStringLiteral("Les statistiques n'ont pas pu être enregistrées."));
}
