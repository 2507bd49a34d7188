/*
 * Builds the full-screen table and acts as the game's GameHost. FormCreate makes the panel,
 * labels, tile view and picture buttons; the constructor then adds the dialogs and wires the
 * statistics to the game. The game calls back through the GameHost methods to write the commentary
 * and scores, show buttons, move tiles and wait for the player inside nested event loops. closing_
 * is the shared flag: once FormClose or EndFromRulesScreen sets it, waits, synchronous sounds and
 * messages are skipped and open dialogs are ended. ProgramEnds is emitted at once, or, while a
 * match still runs, only after Button1Click's call into the game has returned.
 */
#include "main_window.h"

#include "busy_cursor.h"
#include "centred_panel.h"
#include "font_installer.h"
#include "hint_display.h"
#include "kova_image.h"
#include "layout.h"
#include "message_dialog.h"
#include "message_place.h"
#include "optional_picture.h"
#include "options_dialog.h"
#include "rule_text_window.h"
#include "rules_screen.h"
#include "settings.h"
#include "stand_in_picture.h"
#include "statistics_window.h"
#include "table_keys.h"
#include "tile_set.h"
#include "tile_view.h"

#include <QAbstractEventDispatcher>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <cstdio>

namespace {

// Written once to the standard error and to the commentary line by SaveSettings.
const QString SettingsNotSaved = QStringLiteral("Les réglages n'ont pas pu être enregistrés.");

// Black falls out of the switch to the same return as any value the switch does not name, so every
// input yields a colour.
QColor ColourOf(TextColour colour) {
    switch (colour) {
    case TextColour::Red:
        return Layout::Red;
    case TextColour::White:
        return Layout::White;
    case TextColour::Black:
        break;
    }
    return Layout::Black;
}

// Only the WindowText role changes; the rest of the label's palette is kept.
void SetTextColour(QLabel* label, const QColor& colour) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

// Sized in pixels, like the pixel rectangles of Layout the labels are placed in.
QFont BoldFont(const QString& family, int pixels) {
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(true);
    return font;
}

// A damaged file counts as missing: the picture in place stays.
void LoadIfPresent(TKovaImage* image, const QString& file) {
    const QPixmap picture = LoadOptionalPicture(file);
    if (!picture.isNull()) {
        image->SetPicture(picture);
    }
}

} // namespace

// sounds_ is handed WAVPlayer, which the header declares among the public members before the
// private ones, so it is already constructed here. FormCreate runs first because the statistics
// remark hook below writes to Comment, which it creates.
TForm1::TForm1(const QString& exeDir, SoundOutput& sound, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), WAVPlayer(sound), exeDir_(exeDir),
      sounds_(exeDir, WAVPlayer), game_(*this, random_) {
    FormCreate();
    RulesScreen = new Tregles(exeDir_, this);
    GraphMess = new TGraphMess(exeDir_, this);
    Options = new TOptions(exeDir_, this);
    StatisticsPage = new TStatistics(exeDir_, this);
    connect(RulesScreen, &Tregles::StatisticsWanted, this, &TForm1::ShowStatistics);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this), &QShortcut::activated, this,
            &TForm1::ShowStatistics);
    connect(StatisticsPage, &TStatistics::ResetConfirmed, this, [this] { statistics_.Reset(); });
    // Set before Load, so a remark made while loading already reaches the commentary line.
    statistics_.Tell = [this](const QString& remark) { Comment->setText(remark); };
    statistics_.Load();
    // Button1Click later reads the finished match from statistics_.LastMatch(), which this
    // observer link lets the game fill.
    game_.SetMatchObserver(&statistics_);
    // Made last, once the table, its buttons and the dialogs all exist.
    Keys = new TableKeys(*this);
}

TForm1::~TForm1() = default;

void TForm1::FormCreate() {
    setWindowTitle(QStringLiteral("Marvole"));
    setAutoFillBackground(true);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    // screen() can be null; the window then keeps its default geometry.
    if (const QScreen* own = screen()) {
        setGeometry(own->geometry());
    }

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    // size() is already the screen's here, so the panel's origin is computed for the whole screen.
    Panel1->setGeometry(QRect(CentredPanelOrigin(size()), PanelSize));
    Panel1->setAutoFillBackground(true);
    QPalette felt = Panel1->palette();
    felt.setColor(QPalette::Window, Layout::PanelColour);
    Panel1->setPalette(felt);

    // The rule, level and sound choice reach the game before any skin or tile set is loaded.
    const Settings settings = Settings::Load();
    game_.SetRule(settings.Rule);
    game_.SetLevel(settings.Level);
    SetWantSound(settings.WantSound);
    // Named as on disk, as the options dialog would name it.
    DominosFolder =
        TileSet::FolderOnDisk(exeDir_ + QStringLiteral("Dominos"), settings.DominosFolder);

    // Installed before the labels below are given their fonts.
    InstallFonts(exeDir_ + QStringLiteral("Polices"));

    // Stacking from the bottom: background, labels, tiles, commentary, buttons. The commentary
    // lets the pointer through to the tiles below it.
    Fond = new TKovaImage(Panel1);
    Fond->SetAutoSize(false);
    Fond->setGeometry(Layout::FondRect);
    Fond->setAttribute(Qt::WA_TransparentForMouseEvents);

    const QFont names = BoldFont(QStringLiteral("Arial"), Layout::NameFontPixels);
    const QFont scores =
        BoldFont(QString::fromLatin1(Layout::ScoreFontFamily), Layout::ScoreFontPixels);
    // Label5 and Label6 start empty; ClearScoreBoard reads an empty score as "no match played
    // yet".
    Label1 = MakeLabel(Layout::Label1Rect, QStringLiteral("Dovid"), names);
    Label2 = MakeLabel(Layout::Label2Rect, QStringLiteral("Joueur"), names);
    Label3 = MakeLabel(Layout::Label3Rect, QStringLiteral("Dovid"), names);
    Label4 = MakeLabel(Layout::Label4Rect, QStringLiteral("Joueur"), names);
    Label5 = MakeLabel(Layout::Label5Rect, QString(), scores);
    Label6 = MakeLabel(Layout::Label6Rect, QString(), scores);

    Tiles = new TileView(game_, Panel1);
    // Needs Tiles, just created.
    LoadTileSet();

    Comment = MakeLabel(Layout::CommentRect, QString(),
                        BoldFont(QStringLiteral("Arial"), Layout::CommentFontPixels));
    Comment->setObjectName(QStringLiteral("Comment"));
    Comment->setWordWrap(true);
    SetTextColour(Comment, Layout::Black);

    PlayBtn = MakeButton(Layout::PlayBtnRect, QStringLiteral("Nouvelle partie"));
    PassBtn = MakeButton(Layout::PassBtnRect, QStringLiteral("Je passe"));
    AbortBtn = MakeButton(Layout::AbortBtnRect, QStringLiteral("J'abandonne"));
    OptBtn = MakeButton(Layout::OptBtnRect, QStringLiteral("Options"));
    RulesBtn = MakeButton(Layout::RulesBtnRect, QStringLiteral("Règles"));
    QuitBtn = MakeButton(Layout::QuitBtnRect, QStringLiteral("Quitter"));
    HintBtn = MakeButton(Layout::HintBtnRect, QStringLiteral("Conseil"));
    // Built after Tiles, Comment and PassBtn, which it is handed.
    Hint = new HintDisplay(Panel1, *Tiles, Comment, PassBtn);
    // Play goes through Button1Click for its re-entry and closing checks; Pass and Abort call the
    // game directly.
    connect(PlayBtn, &TKovaImage::OnClick, this, [this] { Button1Click(); });
    connect(PassBtn, &TKovaImage::OnClick, this, [this] { game_.Button2Click(); });
    connect(AbortBtn, &TKovaImage::OnClick, this, [this] { game_.Button3Click(); });
    connect(OptBtn, &TKovaImage::OnClick, this, [this] { Button6Click(); });
    connect(RulesBtn, &TKovaImage::OnClick, this, [this] { Button5Click(); });
    connect(QuitBtn, &TKovaImage::OnClick, this, [this] { Button4Click(); });
    connect(HintBtn, &TKovaImage::OnClick, this, [this] { HintBtnClick(); });
    connect(PlayBtn, &TKovaImage::OnMouseEnter, this, [this] { PlayBtnMouseEnter(); });
    connect(PlayBtn, &TKovaImage::OnMouseExit, this, [this] { PlayBtnMouseExit(); });
    // Each entry names its plain and lit files relative to skinDir_. PlayBtn is left out: LoadSkin
    // and PlayBtnMouseEnter/Exit handle its pictures.
    barButtons_ = {{{PassBtn, "opt_A.bmp", "opt_A_act.bmp"},
                    {AbortBtn, "opt_B.bmp", "opt_B_act.bmp"},
                    {OptBtn, "opt_C.bmp", "opt_C_act.bmp"},
                    {RulesBtn, "opt_D.bmp", "opt_D_act.bmp"},
                    {QuitBtn, "opt_E.bmp", "opt_E_act.bmp"},
                    {HintBtn, "conseil.bmp", "conseil_act.bmp"}}};
    for (const BarButton& bar : barButtons_) {
        connect(bar.Button, &TKovaImage::OnMouseEnter, this,
                [this, bar] { LoadIfPresent(bar.Button, skinDir_ + QLatin1String(bar.Lit)); });
        connect(bar.Button, &TKovaImage::OnMouseExit, this,
                [this, bar] { ShowSkinPicture(bar, true); });
    }

    // The game shows these through SetButtonVisible; WaitUntil shows HintBtn.
    PassBtn->hide();
    AbortBtn->hide();
    HintBtn->hide();
    // Gives the still empty score labels their spoken names.
    NameScores();
}

QLabel* TForm1::MakeLabel(const QRect& rect, const QString& text, const QFont& font) {
    auto* label = new QLabel(text, Panel1);
    label->setGeometry(rect);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(font);
    // Every label lets the pointer through, so clicks over a name or score reach what lies
    // beneath.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    SetTextColour(label, Layout::White);
    return label;
}

TKovaImage* TForm1::MakeButton(const QRect& rect, const QString& hint) {
    auto* button = new TKovaImage(Panel1);
    button->setGeometry(rect);
    button->setToolTip(hint);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

void TForm1::LoadTileSet() {
    // Painted by code first, so that the game stays playable without any set on disk; a set
    // on disk replaces what it holds.
    TileSet set = TileSet::Plain();
    // With DominosFolder "X" the set is read from exeDir_ + "Dominos/X/".
    set.LoadTileSet(exeDir_ + QStringLiteral("Dominos/") + DominosFolder + QStringLiteral("/"));
    Tiles->SetTileSet(set);
}

// previous is the folder name in force before the options dialog changed DominosFolder. Loading
// starts from the set on screen rather than the plain one, and the view gets the result only when
// the load succeeds.
void TForm1::ReloadTileSet(const QString& previous) {
    TileSet set = Tiles->CurrentSet();
    if (!set.LoadTileSet(exeDir_ + QStringLiteral("Dominos/") + DominosFolder +
                         QStringLiteral("/"))) {
        // A refused set leaves the set in use, and the setting keeps naming what is shown.
        DominosFolder = previous;
        return;
    }
    Tiles->SetTileSet(set);
}

void TForm1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Only the first showing opens the rules screen; a later show (after a minimise, say) does
    // nothing more.
    if (shown_) {
        return;
    }
    shown_ = true;
    // After the window is on screen, so that the rules screen opens over a painted table.
    QTimer::singleShot(0, this, &TForm1::FormShow);
}

void TForm1::FormShow() {
    // Set from the command line through OpenOnRule: the table opens on that rule without the rules
    // screen.
    if (openOnRule_) {
        game_.SetRule(*openOnRule_);
    } else {
        Button5Click();
    }
    // The rules screen's quit sets closing_ through EndFromRulesScreen; no skin is loaded and
    // nothing is shuffled then.
    if (closing_) {
        return;
    }
    LoadSkin();
    game_.ShuffleToStock();
}

void TForm1::Button1Click() {
    // The game's Button1Click can run nested event loops (WaitUntil, Say), so a Play click
    // arriving meanwhile comes back here; MatchRunning refuses it.
    if (closing_ || game_.MatchRunning()) {
        return;
    }
    game_.Button1Click();
    // A window closed during the match made FormClose skip ProgramEnds because the match was
    // running; it is emitted here, now that the game has returned.
    if (closing_) {
        emit ProgramEnds();
        return;
    }
    // An abandoned match shows no result line and leaves the Play button unlit.
    if (!game_.Abandoned() && statistics_.LastMatch()) {
        ShowMatchEnd(*statistics_.LastMatch());
    }
}

void TForm1::ShowMatchEnd(const MatchRecord& match) {
    // A remark already on the line, such as one from the statistics, is kept in place of the
    // result line.
    if (Comment->text().isEmpty()) {
        Comment->setText(QString::fromStdString(match.ResultLine()));
    }
    PlayBtnMouseEnter();
    // The timer belongs to PlayBtn, so it is cancelled along with the button. Under the pointer
    // the button stays lit; its own mouse exit unlights it later.
    QTimer::singleShot(Layout::PlayButtonLitMilliseconds, PlayBtn, [this] {
        if (!PlayBtn->underMouse()) {
            PlayBtnMouseExit();
        }
    });
}

void TForm1::ShowStatistics() {
    if (!closing_ && !StatisticsPage->isVisible()) {
        StatisticsPage->ShowModal(statistics_.Statistics());
    }
}

// The same call as the Abort button, then the close runs closeEvent and so FormClose.
void TForm1::Button4Click() {
    game_.Button3Click();
    hide();
    close();
}

void TForm1::Button5Click() {
    const int remembered = game_.Rule();
    // A result of 2 ends the program through EndFromRulesScreen; the chosen rule is taken over in
    // every case.
    const int result = RulesScreen->ShowModal(remembered);
    game_.SetRule(RulesScreen->Chosen());
    if (result == 2) {
        EndFromRulesScreen();
        return;
    }
    // Left by its play picture or otherwise (the Escape key, the window closed), the screen keeps
    // the rule chosen last: the table then shows that rule's skin, whose title names the game,
    // and a board cleared of the last match's scores, which were another game's.
    if (game_.Rule() != remembered) {
        LoadSkin();
        ClearScoreBoard();
        SaveSettings();
    }
}

void TForm1::ClearScoreBoard() {
    // Before the first match the board stays empty, as it was created.
    for (QLabel* score : {Label5, Label6}) {
        if (score->text().isEmpty()) {
            continue;
        }
        // The opponent's old score and its colour give way to a white "0".
        score->setText(QStringLiteral("0"));
        SetTextColour(score, Layout::White);
    }
    NameScores();
}

void TForm1::Button6Click() {
    const QString remembered = DominosFolder;
    bool wantSound = WantSound();
    int level = game_.Level();
    // The dialog edits the three values in place; they are applied whatever its result, and only
    // the write to disk waits for ResultOk.
    const bool accepted = Options->ShowModal(wantSound, DominosFolder, level) == TOptions::ResultOk;
    game_.SetLevel(level);
    SetWantSound(wantSound);
    if (DominosFolder != remembered) {
        // Only a changed folder name reloads; a refused set puts the old name back.
        ReloadTileSet(remembered);
    }
    if (accepted) {
        SaveSettings();
    }
}

void TForm1::HintBtnClick() {
    // The hint needs a running turn in which the player may move and the game is waiting for his
    // click.
    if (!closing_ && game_.PlayerMayMove() && game_.WaitingForClick()) {
        Hint->Show(game_, game_.Hint());
    }
}

void TForm1::keyPressEvent(QKeyEvent* event) {
    // H does what the Conseil button does; every other key goes on to QWidget.
    if (event->key() == Qt::Key_H) {
        HintBtnClick();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TForm1::closeEvent(QCloseEvent* event) {
    // FormClose runs once even if several close events arrive; the close itself is always
    // accepted.
    if (!closing_) {
        FormClose();
    }
    event->accept();
}

void TForm1::FormClose() {
    closing_ = true;
    // A match still running is abandoned and unwinds without pausing; the program ends when
    // it has returned.
    if (game_.MatchRunning() && !game_.Abandoned()) {
        game_.Button3Click();
    }
    // Settings are written before the dialogs are ended and the waits aborted.
    SaveSettings();
    StopEverything();
    // While the match still runs, Button1Click emits ProgramEnds once the game has returned.
    if (!game_.MatchRunning()) {
        emit ProgramEnds();
    }
}

void TForm1::SaveSettings() {
    Settings settings;
    settings.Rule = game_.Rule();
    settings.WantSound = WantSound();
    settings.DominosFolder = DominosFolder;
    settings.Level = game_.Level();
    // settingsFailureTold_ is never cleared, so after one reported failure later failures are
    // silent.
    if (settings.Save() || settingsFailureTold_) {
        return;
    }
    // Told once: every later attempt would fail the same way.
    settingsFailureTold_ = true;
    std::fprintf(stderr, "Marvole: %s (%s)\n", qUtf8Printable(SettingsNotSaved),
                 qUtf8Printable(Settings::StorePath()));
    Comment->setText(SettingsNotSaved);
}

void TForm1::EndFromRulesScreen() {
    // The rules screen has put back the rule that was in force; the other choices stay.
    closing_ = true;
    // No closeEvent runs on this path, so the saving and stopping of FormClose are repeated here.
    SaveSettings();
    StopEverything();
    hide();
    emit ProgramEnds();
}

void TForm1::StopEverything() {
    // Ends Sleeper's pending waits, so a Say in progress returns at once.
    TSleeper::AbortAllWaits();
    GraphMess->Dismiss();
    // The rule text window is listed ahead of the rules screen that holds it; each one still open
    // is rejected, ending its modal loop.
    for (QDialog* dialog :
         {static_cast<QDialog*>(RulesScreen->RuleText), static_cast<QDialog*>(RulesScreen),
          static_cast<QDialog*>(Options), static_cast<QDialog*>(StatisticsPage)}) {
        if (dialog->isVisible()) {
            dialog->done(QDialog::Rejected);
        }
    }
    if (auto* dispatcher = QAbstractEventDispatcher::instance()) {
        // A WaitUntil asleep in processEvents waiting for events is woken, so it rechecks closing_
        // and returns.
        dispatcher->wakeUp();
    }
}

void TForm1::LoadSkin() {
    // E.g. rule 2 gives exeDir_ + "graphs/jeu/model2/".
    skinDir_ = exeDir_ + QStringLiteral("graphs/jeu/model") + QString::number(game_.Rule()) +
               QStringLiteral("/");
    // A missing background leaves the previous skin's picture in place.
    LoadIfPresent(Fond, skinDir_ + QStringLiteral("fond.bmp"));
    ShowSkinPicture({PlayBtn, "play_pass.bmp", "play_act.bmp"});
    for (const BarButton& bar : barButtons_) {
        ShowSkinPicture(bar);
    }
}

void TForm1::ShowSkinPicture(const BarButton& bar, bool leaving) {
    const QString path = skinDir_ + QLatin1String(bar.Normal);
    const QPixmap plain = LoadOptionalPicture(path);
    if (!plain.isNull()) {
        bar.Button->SetPicture(plain);
        return;
    }
    // A button the player could not see would leave him stuck: it shows what it does.
    if (leaving || !bar.Button->HasPicture()) {
        TellMissingPicture(path);
        // Labelled with the tooltip text and drawn unlit.
        bar.Button->SetPicture(StandInPicture(bar.Button->size(), bar.Button->toolTip(), false));
    }
}

void TForm1::PlayBtnMouseEnter() {
    // A missing lit file leaves the plain picture showing.
    LoadIfPresent(PlayBtn, skinDir_ + QStringLiteral("play_act.bmp"));
}

void TForm1::PlayBtnMouseExit() {
    LoadIfPresent(PlayBtn, skinDir_ + QStringLiteral("play_pass.bmp"));
}

void TForm1::Say(const std::string& text, int milliseconds) {
    // The busy cursor covers the pause; while closing the text is still written but no pause is
    // made.
    SetBusyCursor(true);
    Comment->setText(QString::fromStdString(text));
    if (!closing_) {
        Sleeper.WaitFor(milliseconds);
    }
    SetBusyCursor(false);
}

void TForm1::ShowMessageDialog(const std::string& text) {
    // An exec() now would hold up the program's end.
    if (closing_) {
        return;
    }
    GraphMess->ShowMessage(QString::fromStdString(text),
                           Panel1->mapToGlobal(MessagePlace(game_).As<QPoint>()));
}

void TForm1::PlaySoundEffect(const std::string& name) {
    sounds_.Play(QString::fromStdString(name));
}

void TForm1::PlaySoundEffectSync(const std::string& name) {
    // Skipped while closing, since it would hold the program until the sound ends; PlaySoundEffect
    // plays regardless.
    if (!closing_) {
        sounds_.PlayAndWait(QString::fromStdString(name));
    }
}

void TForm1::SetCommentText(const std::string& text) {
    Comment->setText(QString::fromStdString(text));
}

void TForm1::SetCommentColour(TextColour colour) {
    SetTextColour(Comment, ColourOf(colour));
}

QLabel* TForm1::Score(ScoreLabel label) const {
    // Any value other than Label5 gives Label6.
    return label == ScoreLabel::Label5 ? Label5 : Label6;
}

void TForm1::SetScoreText(ScoreLabel label, const std::string& text) {
    Score(label)->setText(QString::fromStdString(text));
    // Keeps the spoken name in step with the new score.
    NameScores();
}

void TForm1::NameScores() {
    // A screen reader says whose score it reads.
    const std::pair<QLabel*, QString> scores[] = {{Label5, QStringLiteral("Dovid")},
                                                  {Label6, QStringLiteral("Joueur")}};
    // E.g. Label5 showing "12" is named "Score de Dovid : 12"; an empty Label6 just "Score de
    // Joueur".
    for (const auto& [label, who] : scores) {
        QString name = QStringLiteral("Score de ") + who;
        if (!label->text().isEmpty()) {
            name += QStringLiteral(" : ") + label->text();
        }
        label->setAccessibleName(name);
    }
}

void TForm1::SetScoreColour(ScoreLabel label, TextColour colour) {
    SetTextColour(Score(label), ColourOf(colour));
}

TKovaImage* TForm1::Button(TableButton button) const {
    // OptBtn and HintBtn are not reachable here; QuitBtn is also what any unnamed value gives.
    switch (button) {
    case TableButton::PlayBtn:
        return PlayBtn;
    case TableButton::PassBtn:
        return PassBtn;
    case TableButton::AbortBtn:
        return AbortBtn;
    case TableButton::RulesBtn:
        return RulesBtn;
    case TableButton::QuitBtn:
        break;
    }
    return QuitBtn;
}

void TForm1::SetButtonVisible(TableButton button, bool visible) {
    Button(button)->setVisible(visible);
}

void TForm1::TileMoved(int k) {
    // game_ exists before FormCreate creates Tiles, so a notification arriving earlier is dropped
    // rather than dereferencing null.
    if (Tiles) {
        Tiles->Move(k);
    }
}

void TForm1::TileRaised(int k) {
    if (Tiles) {
        Tiles->Raise(k);
    }
}

void TForm1::TileRepainted(int k) {
    if (Tiles) {
        Tiles->Repaint(k);
    }
}

void TForm1::TileCursorChanged(int k) {
    if (Tiles) {
        Tiles->UpdateCursor(k);
    }
}

void TForm1::SetBusyCursor(bool busy) {
    SetApplicationBusy(busy);
}

void TForm1::ProcessEvents() {
    // One pass over pending events without waiting for more.
    QCoreApplication::processEvents();
}

void TForm1::WaitUntil(const std::function<bool()>& done) {
    // Sleeps until an event arrives; a closing window ends every wait at once. The hint is
    // offered only while the player may act.
    HintBtn->setVisible(game_.PlayerMayMove());
    emit PlayerWaits(true);
    // done is checked after each batch of events; FormClose or EndFromRulesScreen setting closing_
    // ends the loop even when done never becomes true.
    while (!closing_ && !done()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    emit PlayerWaits(false);
    HintBtn->hide();
    // The hint shown during this wait is taken down with it.
    Hint->End();
}
