// The table played with the keyboard: the ring's keys over the hand and the drawable stock, Enter
// and the end keys playing the ringed tile as a click would, the desktop's keys acting as the
// table's buttons, Tab over the buttons shown, and the names a screen reader reads.
#include "fake_sound_output.h"
#include "fixture_tree.h"
#include "keyboard_use.h"
#include "kova_image.h"
#include "main_window.h"
#include "options_dialog.h"
#include "rule_text_window.h"
#include "rules_screen.h"
#include "sleeper.h"
#include "table_keys.h"
#include "test_table.h"
#include "tile_keys.h"
#include "tile_view.h"
#include "when_modal.h"

#include <QApplication>
#include <QLabel>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class KeyedTable : public ::testing::Test {
protected:
    KeyedTable() {
        QSettings store(QSettings::NativeFormat, QSettings::UserScope, "KOVA", "Marvole");
        store.clear();
        store.sync();
        TSleeper::ResumeWaits();
        for (int rule = 0; rule < 4; ++rule) {
            tree.WriteSkin(rule);
        }
        tree.WriteSounds(SoundEffects::Names());
        tree.WriteTileSet("Model 03", Qt::red);
    }

    // The table shown and active, past its rules screen, with no match running.
    void Open() {
        form = std::make_unique<TForm1>(tree.ExeDir(), device);
        ends = std::make_unique<QSignalSpy>(form.get(), &TForm1::ProgramEnds);
        WhenModal([this](QWidget* modal) {
            if (modal == form->RulesScreen) {
                form->RulesScreen->done(1);
            }
        });
        form->show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !form->RulesScreen->isVisible(); }));
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    // A player's turn as the match would have it: his hand tiles in slots 1.., the chain
    // opened with opening (if any), the wait for him begun.
    void PlayersTurn(const std::vector<int>& computer, const std::vector<int>& player,
                     int opening) {
        Game& game = form->CurrentGame();
        SetHands(game, computer, player);
        if (opening) {
            OpenChain(game, opening);
        }
        game.UpdateStockCursor();
        TableSetup::PlayersTurn(game, true);
        emit form->PlayerWaits(true);
    }

    void Key(QKeyCombination key) {
        QTest::keyClick(form->windowHandle(), key.key(), key.keyboardModifiers());
    }

    FixtureTree tree;
    FakeSoundOutput device;
    std::unique_ptr<TForm1> form;
    std::unique_ptr<QSignalSpy> ends;
};

const TileKeys& Ring(TForm1& form) {
    return form.Keys->Tiles();
}

} // namespace

// The ring's keys in the player's turn, from the ring's first place (slot 1 of the hand). The
// stock holds every tile left, all drawable, in four rows from y 417.
TEST_F(KeyedTable, TheArrowsHomeAndEndMoveTheRingOverTheHandAndTheDrawableStock) {
    struct Case {
        const char* name;
        std::vector<QKeyCombination> keys;
        int slot;      // 1.. in the hand, -1 anywhere in the hand, or 0 for a stock tile
        int stockRowY; // for a stock tile: its row
    };
    const Case cases[] = {
        {"no key", {}, 1, 0},
        {"Right", {Qt::Key_Right}, 2, 0},
        {"Right stops at the last", {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right}, 3, 0},
        {"End", {Qt::Key_End}, 3, 0},
        {"Home", {Qt::Key_End, Qt::Key_Home}, 1, 0},
        {"Left stops at the first", {Qt::Key_Left}, 1, 0},
        {"Down to the stock's top row", {Qt::Key_Down}, 0, 417},
        {"Down, Down", {Qt::Key_Down, Qt::Key_Down}, 0, 445},
        // Back to the hand tile nearest the stock tile, which lies where the shuffle put it.
        {"Down, Up", {Qt::Key_Down, Qt::Key_Up}, -1, 0},
        {"Up stays in the hand", {Qt::Key_Up}, 1, 0},
    };
    const std::vector<int> hand = {TileOf(2, 1), TileOf(4, 4), TileOf(6, 3)};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open();
        PlayersTurn({TileOf(6, 6)}, hand, TileOf(5, 5));
        KeyboardUse::Instance().Set(false);
        for (QKeyCombination key : c.keys) {
            Key(key);
        }
        const int k = Ring(*form).FocusedTile();
        ASSERT_TRUE(Game::IsTile(k));
        const TDomino& tile = form->CurrentGame().Tile(k);
        if (c.slot < 0) {
            EXPECT_EQ(tile.Location, PlayerHand);
        } else if (c.slot) {
            EXPECT_EQ(k, hand[c.slot - 1]);
        } else {
            EXPECT_EQ(tile.Location, Stock);
            EXPECT_EQ(tile.Image.Top, c.stockRowY);
        }
        EXPECT_EQ(Ring(*form).RingShown(), !c.keys.empty()) << "the ring shows once a key is used";
        EXPECT_TRUE(form->CurrentGame().WaitingForClick()) << "no key but Enter ends the wait";
        emit form->PlayerWaits(false);
        EXPECT_FALSE(Ring(*form).RingShown());
    }
}

// Enter, Space and the end keys play the ringed tile through the game's own handler, even where
// a button held the focus before the wait: the tile fitting both ends goes where the key says.
TEST_F(KeyedTable, EnterSpaceAndTheEndKeysPlayTheRingedTileWhereTheyName) {
    struct Case {
        const char* name;
        QKeyCombination key;
        bool atLeft;
    };
    const Case cases[] = {
        {"Enter lays it as a click", Qt::Key_Return, false},
        {"Space lays it as a click", Qt::Key_Space, false},
        {"[", Qt::Key_BracketLeft, true},
        {"]", Qt::Key_BracketRight, false},
        {"Shift+Left", QKeyCombination(Qt::ShiftModifier, Qt::Key_Left), true},
        {"Shift+Right", QKeyCombination(Qt::ShiftModifier, Qt::Key_Right), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TSleeper::ResumeWaits();
        Open();
        Game& game = form->CurrentGame();
        // Ends 5 and 3: 5-3 in slot 2 fits both.
        const int both = TileOf(5, 3);
        SetHands(game, {TileOf(6, 6), TileOf(3, 0)}, {TileOf(2, 1), both});
        OpenChain(game, TileOf(5, 0));
        LayOnChain(game, TileOf(3, 0), ComputerHand);
        KeyboardUse::Instance().Set(false);

        const TDomino* laidAt = nullptr;
        QTimer keys;
        keys.callOnTimeout(form.get(), [&] {
            if (game.WaitingForClick()) {
                Key(Qt::Key_Right);
                Key(c.key);
            } else if (form->Comment->text() == "A moi !") {
                keys.stop();
                laidAt = c.atLeft ? game.LeftEnd : game.RightEnd;
                game.Button3Click();
                TSleeper::AbortAllWaits();
            }
        });
        keys.start(20);
        form->OptBtn->setFocus(Qt::TabFocusReason);
        game.TurnLoop();
        EXPECT_EQ(laidAt, &game.Tile(both));
    }
}

// The desktop's keys and P act as the table's buttons, and only while those are shown; Tab
// goes over the buttons shown, in their row's order, and Enter presses the one reached.
TEST_F(KeyedTable, DesktopKeysActAsTheTablesButtonsAndTabGoesOverTheButtonsShown) {
    Open();
    Game& game = form->CurrentGame();
    const auto tabOrder = [&] {
        std::vector<QWidget*> order;
        form->setFocus();
        for (int i = 0; i < 5; ++i) {
            Key(Qt::Key_Tab);
            order.push_back(QApplication::focusWidget());
        }
        return order;
    };
    EXPECT_EQ(tabOrder(), (std::vector<QWidget*>{form->PlayBtn, form->OptBtn, form->RulesBtn,
                                                 form->QuitBtn, form->PlayBtn}));

    // P does nothing while "Je passe" is hidden; then it passes as a click on it.
    Key(Qt::Key_P);
    EXPECT_FALSE(game.PassRequested());
    form->PassBtn->show();
    form->AbortBtn->show();
    form->PlayBtn->hide();
    form->RulesBtn->hide();
    EXPECT_EQ(tabOrder(), (std::vector<QWidget*>{form->PassBtn, form->AbortBtn, form->OptBtn,
                                                 form->QuitBtn, form->PassBtn}));
    Key(Qt::Key_P);
    EXPECT_TRUE(game.PassRequested());
    EXPECT_EQ(device.Background.last(), tree.ExeDir() + "Sons/passej.wav");
    // Ctrl+N does nothing while "Nouvelle partie" is hidden.
    Key(QKeyCombination(Qt::ControlModifier, Qt::Key_N));
    EXPECT_FALSE(game.MatchRunning());

    // F1: the text of the rule in force; Ctrl+, and Enter on "Options": the options dialog.
    game.SetRule(2);
    QString text;
    WhenModal([&](QWidget* modal) {
        if (modal == form->RulesScreen->RuleText) {
            text = form->RulesScreen->RuleText->Label1->text();
        }
        static_cast<QDialog*>(modal)->reject();
    });
    Key(Qt::Key_F1);
    EXPECT_TRUE(text.startsWith("LE CINQ-PARTOUT")) << text.toStdString();
    for (bool byTab : {false, true}) {
        QWidget* opened = nullptr;
        WhenModal([&](QWidget* modal) {
            opened = modal;
            static_cast<QDialog*>(modal)->reject();
        });
        if (byTab) {
            form->OptBtn->setFocus(Qt::TabFocusReason);
            Key(Qt::Key_Return);
        } else {
            Key(QKeyCombination(Qt::ControlModifier, Qt::Key_Comma));
        }
        EXPECT_EQ(opened, form->Options) << byTab;
    }

    // Ctrl+N starts a match as "Nouvelle partie"; Ctrl+Q, in its draw for the start, quits as
    // "Quitter": the match unwinds, the settings are written and the program ends.
    form->PlayBtn->show();
    bool started = false;
    QTimer keys;
    keys.callOnTimeout(form.get(), [&] {
        if (game.WaitingForClick()) {
            keys.stop();
            started = game.MatchRunning();
            Key(QKeyCombination(Qt::ControlModifier, Qt::Key_Q));
        }
    });
    keys.start(20);
    Key(QKeyCombination(Qt::ControlModifier, Qt::Key_N));
    QTest::qWaitFor([&] { return ends->count() > 0; });
    EXPECT_TRUE(started);
    EXPECT_EQ(ends->count(), 1);
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, "KOVA", "Marvole");
    EXPECT_EQ(store.value(QStringLiteral("Options/Règles")).toString(), "2");
}

// Every tile says its values and where it lies; buttons and labels carry French names.
TEST_F(KeyedTable, TilesButtonsAndLabelsHaveFrenchNames) {
    Open();
    Game& game = form->CurrentGame();
    SetHands(game, {TileOf(6, 6)}, {TileOf(6, 4)});
    OpenChain(game, TileOf(5, 5));
    game.UpdateStockCursor();
    emit form->PlayerWaits(true);
    const auto name = [&](int a, int b) {
        return form->Tiles->Image(TileOf(a, b))->accessibleName().toStdString();
    };
    EXPECT_EQ(name(6, 4), "Domino 6-4, dans votre main");
    EXPECT_EQ(name(6, 6), "Domino face cachée, main de Dovid");
    EXPECT_EQ(name(5, 5), "Domino 5-5, sur la table");
    EXPECT_EQ(name(1, 0), "Domino face cachée, pioche");
    EXPECT_EQ(form->Tiles->Image(TileOf(1, 0))->accessibleDescription().toStdString(),
              "Entrée pour le piocher");
    for (const auto& [widget, expected] :
         {std::pair<QWidget*, const char*>{form->PlayBtn, "Nouvelle partie"},
          {form->PassBtn, "Je passe"},
          {form->AbortBtn, "J'abandonne"},
          {form->OptBtn, "Options"},
          {form->RulesBtn, "Règles"},
          {form->QuitBtn, "Quitter"},
          {form->Label5, "Score de Dovid"},
          {form->Label6, "Score de Joueur"}}) {
        EXPECT_EQ(widget->accessibleName().toStdString(), expected);
    }
    form->SetScoreText(ScoreLabel::Label6, "12");
    EXPECT_EQ(form->Label6->accessibleName().toStdString(), "Score de Joueur : 12");
}
