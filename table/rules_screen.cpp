/*
 * Builds and runs the rules screen, where the player picks one of four rule pictures and leaves by
 * play, quit or statistics. The constructor lays out every widget on Panel1 from the RulesLayout
 * figures and wires the clicks. ShowModal records the entry rule in SavedRule and chosen_, sets
 * shown_ and runs the dialog loop. While shown_ holds, picture clicks and arrow keys go through
 * RulePictureClick, which redraws the highlight and updates chosen_. The quit path puts chosen_
 * back to SavedRule, and the rule text appears in the separate TRuleText window, filled from
 * RuleTextLines.
 */
#include "rules_screen.h"

#include "domino.h"
#include "hover_button.h"
#include "kova_image.h"
#include "optional_picture.h"
#include "rule_text_window.h"
#include "rule_texts.h"
#include "table_layout.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QShortcut>

namespace {

const QString SplashFolder = "graphs/splash/";
const QString BackgroundFile = "marvole menu.bmp";
constexpr QRect CommentRect = RulesLayout::RuleChoice.As<QRect>();
constexpr int CommentPixelSize = 24;
constexpr QSize RulePictureSize{RulesLayout::RulePictureSide, RulesLayout::RulePictureSide};

struct RulePictureLayout {
    QPoint position;
    const char* hint;
};

// One entry per rule, indexed by rule number. Each hint also serves as that picture's tooltip and
// accessible name.
const std::array<RulePictureLayout, RuleCount> RuleLayout{{
    {RulesLayout::RulePictures[0].As<QPoint>(), "Le double-six"},
    {RulesLayout::RulePictures[1].As<QPoint>(), "Le double-six aux points"},
    {RulesLayout::RulePictures[2].As<QPoint>(), "Le cinq partout (ou \"muggins\")"},
    {RulesLayout::RulePictures[3].As<QPoint>(), "Le Bergen game"},
}};

struct ButtonLayout {
    QRect rect;
    const char* hoverFile;
    const char* standInLabel; // shown where the picture is missing
};

const ButtonLayout PlayButton{RulesLayout::PlayButton.As<QRect>(), "jouer.bmp", "Jouer"};
const ButtonLayout RuleTextButton{RulesLayout::RuleTextButton.As<QRect>(), "regle.bmp",
                                  "Règle du jeu"};
const ButtonLayout QuitButton{RulesLayout::QuitButton.As<QRect>(), "quit.bmp", "Quitter"};
const ButtonLayout StatisticsButton{RulesLayout::StatisticsButton.As<QRect>(), "stats.bmp",
                                    "Statistiques"};

} // namespace

Tregles::Tregles(const QString& exeDir, QWidget* parent)
    : FullScreenDialog(parent), Image1(new TKovaImage(Panel1)),
      Comment(new QLabel(Panel1)), RulePictures{new TKovaImage(Panel1), new TKovaImage(Panel1),
                                                new TKovaImage(Panel1), new TKovaImage(Panel1)},
      KovaImage1(new TKovaImage(Panel1)), KovaImage2(new TKovaImage(Panel1)),
      KovaImage3(new TKovaImage(Panel1)), KovaImage4(new TKovaImage(Panel1)),
      RuleText(new TRuleText(exeDir, this)), exeDir_(exeDir) {
    setWindowTitle(QStringLiteral("Règles des jeux de dominos"));
    // Only the window is black; without its background picture the panel shows the plain
    // colour of a button face.
    QPalette face = Panel1->palette();
    // Panel1's Window colour shows wherever no background picture covers the panel; it is set to
    // the application's button colour.
    face.setColor(QPalette::Window, QApplication::palette().color(QPalette::Button));
    Panel1->setPalette(face);

    Image1->SetAutoSize(false);
    Image1->setGeometry(Panel1->rect());
    Image1->SetPicture(LoadOptionalPicture(exeDir_ + SplashFolder + BackgroundFile));

    Comment->setText(QStringLiteral("Choix de la règle"));
    Comment->setGeometry(CommentRect);
    Comment->setAlignment(Qt::AlignCenter);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(CommentPixelSize);
    font.setBold(true);
    Comment->setFont(font);

    // Each picture reports its own index to RulePictureClick. The lambda captures r by value, so
    // picture 2 always reports rule 2.
    for (int r = 0; r < int(RulePictures.size()); ++r) {
        TKovaImage* picture = RulePictures[r];
        picture->SetAutoSize(false);
        picture->setGeometry(QRect(RuleLayout[r].position, RulePictureSize));
        picture->setCursor(Qt::PointingHandCursor);
        picture->setToolTip(QString::fromUtf8(RuleLayout[r].hint));
        picture->setAccessibleName(picture->toolTip());
        connect(picture, &TKovaImage::OnClick, this, [this, r] { RulePictureClick(r); });
    }
    Image1->setAccessibleName(QStringLiteral("Règles des jeux de dominos"));

    // Pairs each button with its layout, so one loop sets the geometry, hover pictures, keyboard
    // use and accessible names of all four.
    const std::array<std::pair<TKovaImage*, const ButtonLayout*>, 4> buttons{
        {{KovaImage1, &PlayButton},
         {KovaImage2, &RuleTextButton},
         {KovaImage3, &QuitButton},
         {KovaImage4, &StatisticsButton}}};
    for (auto [button, layout] : buttons) {
        button->setGeometry(layout->rect);
        BindHoverPicture(button, exeDir_ + SplashFolder + layout->hoverFile,
                         QString::fromUtf8(layout->standInLabel));
        button->SetKeyboardButton(true);
        button->setAccessibleName(QString::fromUtf8(layout->standInLabel));
    }
    KovaImage1->setAccessibleDescription(QStringLiteral("Entrée"));
    KovaImage2->setAccessibleDescription(QStringLiteral("F1"));
    KovaImage3->setAccessibleDescription(QStringLiteral("Quitte le programme"));
    // Play ends the dialog with 1, and quit ends it with 2 through KovaImage3Click. Statistics
    // only emits a signal, so the screen stays open while the owner shows the figures; Ctrl+S
    // emits the same signal.
    connect(KovaImage1, &TKovaImage::OnClick, this, [this] { done(1); });
    connect(KovaImage2, &TKovaImage::OnClick, this, &Tregles::KovaImage2Click);
    connect(KovaImage3, &TKovaImage::OnClick, this, &Tregles::KovaImage3Click);
    connect(KovaImage4, &TKovaImage::OnClick, this, &Tregles::StatisticsWanted);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this), &QShortcut::activated, this,
            &Tregles::StatisticsWanted);
}

int Tregles::ShowModal(int rule) {
    // SavedRule keeps the entry rule so that quitting can undo any choice made during this
    // showing.
    SavedRule = rule;
    chosen_ = rule;
    shown_ = true;
    ShowHighlight(rule);
    for (TKovaImage* button : {KovaImage1, KovaImage2, KovaImage3, KovaImage4}) {
        ShowHoverButtonAtRest(button);
    }
    // Enter plays, as "Jouer" holds the focus; Tab goes on to the next button.
    KovaImage1->setFocus(Qt::OtherFocusReason);
    CoverScreen();
    const int result = exec();
    // Cleared once the loop returns, so picture clicks between showings are ignored.
    shown_ = false;
    return result;
}

void Tregles::RulePictureClick(int chosen) {
    // A click outside a showing, or on the rule already chosen, changes nothing and does not
    // reload the picture.
    if (!shown_ || chosen_ == chosen) {
        return;
    }
    ShowHighlight(chosen);
    chosen_ = chosen;
}

void Tregles::ShowHighlight(int chosen) {
    // Only the chosen picture gets its file, numbered from 1: rule 0 loads 1.bmp and rule 3 loads
    // 4.bmp. The other pictures are cleared, so exactly one picture shows for a chosen value of 0
    // to 3 and none for any other value.
    for (int r = 0; r < int(RulePictures.size()); ++r) {
        RulePictures[r]->setAccessibleDescription(r == chosen ? QStringLiteral("Règle choisie")
                                                              : QString());
        if (r == chosen) {
            RulePictures[r]->SetPicture(LoadOptionalPicture(
                exeDir_ + SplashFolder + QString::number(r + 1) + QStringLiteral(".bmp")));
        } else {
            RulePictures[r]->ClearPicture();
        }
    }
}

void Tregles::KovaImage2Click() {
    // Outside a showing, -1 is passed, so the text window opens with whatever its label last held.
    ShowRuleText(shown_ ? chosen_ : -1);
}

void Tregles::ShowRuleText(int rule) {
    if (IsRule(rule)) {
        // Joining with newlines gives one label line per stored line; the empty entries become the
        // blank lines between paragraphs.
        RuleText->Label1->setText(RuleTextLines(rule).join('\n'));
    }
    RuleText->ShowModal();
}

void Tregles::keyPressEvent(QKeyEvent* event) {
    const int rules = int(RulePictures.size());
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        // Adding rules − 1 before the modulo keeps the result non-negative. With 4 rules, Left
        // from rule 0 gives (0 + 3) % 4 = 3, and Right from rule 3 gives (3 + 1) % 4 = 0. When
        // chosen_ is not a rule as IsRule judges, both directions go to rule 0.
        RulePictureClick(IsRule(chosen_) ? (chosen_ + rules - 1) % rules : 0);
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        RulePictureClick(IsRule(chosen_) ? (chosen_ + 1) % rules : 0);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Auto-repeated presses are ignored; only a fresh press plays.
        if (!event->isAutoRepeat()) {
            done(1);
        }
        break;
    case Qt::Key_F1:
        KovaImage2Click();
        break;
    default:
        // Any other key, Escape among them, goes to the base dialog.
        FullScreenDialog::keyPressEvent(event);
    }
}

void Tregles::KovaImage3Click() {
    if (shown_) {
        // The choice is undone only during a showing; 2 then tells the caller that the player
        // quit.
        chosen_ = SavedRule;
    }
    done(2);
}
