#pragma once

#include "clock_random_source.h"
#include "game.h"
#include "game_host.h"
#include "sleeper.h"
#include "sound_effects.h"
#include "statistics_file.h"
#include "statistics_keeper.h"
#include "wav_player.h"

#include <QString>
#include <QWidget>
#include <array>
#include <optional>

class HintDisplay;
class QLabel;
class TGraphMess;
class TKovaImage;
class TableKeys;
class TOptions;
class TStatistics;
class Tregles;
class TileView;

// The main window: the table covering the whole screen with its 800x600 panel centred, the
// screen side of the game (it implements GameHost for the match it owns), the settings and
// the table's buttons. The program ends when ProgramEnds is emitted.
class TForm1 : public QWidget, public GameHost {
    Q_OBJECT
public:
    // exeDir: the executable's folder, ending in "/"; sound: the audio output of the window's
    // WAV player. Runs FormCreate, then creates the rules
    // screen, the message dialog and the options dialog.
    TForm1(const QString& exeDir, SoundOutput& sound, QWidget* parent = nullptr);
    ~TForm1() override;

    Game& CurrentGame() { return game_; }
    const QString& ExeDir() const { return exeDir_; }
    const QString& SkinDir() const { return skinDir_; }
    QString DominosFolder;
    bool WantSound() const { return sounds_.WantSound(); }
    void SetWantSound(bool on) { sounds_.SetWantSound(on); }
    // True once the window has been closed or the rules screen's quit was chosen.
    bool Closing() const { return closing_; }

    // The first showing opens on this rule's table (0..3) instead of the rules screen. Call it
    // before the window is shown.
    void OpenOnRule(int rule) { openOnRule_ = rule; }

    // Life cycle and handlers of the table.
    void FormShow();
    void Button1Click(); // Play
    void Button4Click(); // Quit
    void Button5Click(); // Rules
    void Button6Click(); // Options
    // "Conseil" (and the key H) during the player's turn: the stronger player's move for him.
    void HintBtnClick();
    void LoadSkin();
    void PlayBtnMouseEnter();
    void PlayBtnMouseExit();
    // After a match that reached its result: its result line on the commentary line (unless a
    // remark is there) and the Play button lit for PlayButtonLitMilliseconds.
    void ShowMatchEnd(const MatchRecord& match);
    // The statistics page, over whatever is shown (the rules screen's button, Ctrl+S).
    void ShowStatistics();
    const StatisticsKeeper& Statistics() const { return statistics_; }

    // GameHost
    void Say(const std::string& text, int milliseconds) override;
    void ShowMessageDialog(const std::string& text) override;
    void PlaySoundEffect(const std::string& name) override;
    void PlaySoundEffectSync(const std::string& name) override;
    void SetCommentText(const std::string& text) override;
    void SetCommentColour(TextColour colour) override;
    void SetScoreText(ScoreLabel label, const std::string& text) override;
    void SetScoreColour(ScoreLabel label, TextColour colour) override;
    void SetButtonVisible(TableButton button, bool visible) override;
    void TileMoved(int k) override;
    void TileRaised(int k) override;
    void TileRepainted(int k) override;
    void TileCursorChanged(int k) override;
    void SetBusyCursor(bool busy) override;
    void ProcessEvents() override;
    void WaitUntil(const std::function<bool()>& done) override;

    QWidget* Panel1 = nullptr;
    TKovaImage* Fond = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Comment = nullptr;
    TKovaImage* PlayBtn = nullptr;
    TKovaImage* PassBtn = nullptr;
    TKovaImage* AbortBtn = nullptr;
    TKovaImage* OptBtn = nullptr;
    TKovaImage* RulesBtn = nullptr;
    TKovaImage* QuitBtn = nullptr;
    TKovaImage* HintBtn = nullptr; // shown only while the player may act
    HintDisplay* Hint = nullptr;
    TileView* Tiles = nullptr;
    Tregles* RulesScreen = nullptr;
    TGraphMess* GraphMess = nullptr;
    TOptions* Options = nullptr;
    TStatistics* StatisticsPage = nullptr;
    TableKeys* Keys = nullptr;
    TSleeper Sleeper;
    TWAVPlayer WAVPlayer;

signals:
    // The program should end now; its settings are already written.
    void ProgramEnds();
    // The match began (true) or stopped (false) waiting for the player to act on a tile.
    void PlayerWaits(bool waiting);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FormCreate();
    void FormClose();
    void LoadTileSet();
    void ReloadTileSet(const QString& previous);
    void EndFromRulesScreen();
    // Writes the three settings; a failure is told once, on the standard error and in the
    // commentary line.
    void SaveSettings();
    void ClearScoreBoard();
    void NameScores();
    void StopEverything();
    QLabel* MakeLabel(const QRect& rect, const QString& text, const QFont& font);
    TKovaImage* MakeButton(const QRect& rect, const QString& hint);
    // A picture button of the table with its skin pictures, plain and lit under the pointer.
    struct BarButton {
        TKovaImage* Button;
        const char* Normal;
        const char* Lit;
    };
    // Shows the button's plain skin picture; without one, a button that shows no picture yet,
    // or shows its lit picture (leaving), gets its stand-in.
    void ShowSkinPicture(const BarButton& bar, bool leaving = false);
    TKovaImage* Button(TableButton button) const;
    QLabel* Score(ScoreLabel label) const;

    QString exeDir_;
    QString skinDir_;
    SoundEffects sounds_;
    ClockRandomSource random_;
    Game game_;
    StatisticsFile statisticsFile_;
    StatisticsKeeper statistics_{statisticsFile_};
    bool closing_ = false;
    bool shown_ = false;
    bool settingsFailureTold_ = false;
    std::array<BarButton, 6> barButtons_{};
    std::optional<int> openOnRule_;
};
