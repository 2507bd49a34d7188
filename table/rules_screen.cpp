#include "rules_screen.h"

#include "hover_button.h"
#include "kova_image.h"
#include "optional_picture.h"
#include "rule_text_window.h"
#include "rule_texts.h"

#include <QApplication>
#include <QLabel>

namespace {

const QString SplashFolder = "graphs/splash/";
const QString BackgroundFile = "marvole menu.bmp";
constexpr QRect CommentRect{160, 82, 473, 44};
constexpr int CommentPixelSize = 24;
constexpr QSize RulePictureSize{129, 129};

struct RulePictureLayout {
    QPoint position;
    const char* hint;
};

const std::array<RulePictureLayout, 4> RuleLayout{{
    {{116, 173}, "Le double-six"},
    {{255, 247}, "Le double-six aux points"},
    {{418, 247}, "Le cinq partout (ou \"muggins\")"},
    {{557, 173}, "Le Bergen game"},
}};

struct ButtonLayout {
    QRect rect;
    const char* hoverFile;
    const char* standInLabel; // shown where the picture is missing
};

const ButtonLayout PlayButton{{167, 411, 198, 67}, "jouer.bmp", "Jouer"};
const ButtonLayout RuleTextButton{{427, 411, 198, 67}, "regle.bmp", "Règle du jeu"};
const ButtonLayout QuitButton{{695, 474, 105, 42}, "quit.bmp", "Quitter"};

bool IsRule(int rule) {
    return rule >= 0 && rule < int(RuleLayout.size());
}

} // namespace

Tregles::Tregles(const QString& exeDir, QWidget* parent)
    : FullScreenDialog(parent), Image1(new TKovaImage(Panel1)),
      Comment(new QLabel(Panel1)), RulePictures{new TKovaImage(Panel1), new TKovaImage(Panel1),
                                                new TKovaImage(Panel1), new TKovaImage(Panel1)},
      KovaImage1(new TKovaImage(Panel1)), KovaImage2(new TKovaImage(Panel1)),
      KovaImage3(new TKovaImage(Panel1)), RuleText(new TRuleText(exeDir, this)), exeDir_(exeDir) {
    setWindowTitle(QStringLiteral("Règles des jeux de dominos"));
    // Only the window is black; without its background picture the panel shows the plain
    // colour of a button face.
    QPalette face = Panel1->palette();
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

    for (int r = 0; r < int(RulePictures.size()); ++r) {
        TKovaImage* picture = RulePictures[r];
        picture->SetAutoSize(false);
        picture->setGeometry(QRect(RuleLayout[r].position, RulePictureSize));
        picture->setCursor(Qt::PointingHandCursor);
        picture->setToolTip(QString::fromUtf8(RuleLayout[r].hint));
        connect(picture, &TKovaImage::OnClick, this, [this, r] { RulePictureClick(r); });
    }

    const std::array<std::pair<TKovaImage*, const ButtonLayout*>, 3> buttons{
        {{KovaImage1, &PlayButton}, {KovaImage2, &RuleTextButton}, {KovaImage3, &QuitButton}}};
    for (auto [button, layout] : buttons) {
        button->setGeometry(layout->rect);
        BindHoverPicture(button, exeDir_ + SplashFolder + layout->hoverFile,
                         QString::fromUtf8(layout->standInLabel));
    }
    connect(KovaImage1, &TKovaImage::OnClick, this, [this] { done(1); });
    connect(KovaImage2, &TKovaImage::OnClick, this, &Tregles::KovaImage2Click);
    connect(KovaImage3, &TKovaImage::OnClick, this, &Tregles::KovaImage3Click);
}

int Tregles::ShowModal(int& rule) {
    SavedRule = rule;
    rule_ = &rule;
    ShowHighlight(rule);
    for (TKovaImage* button : {KovaImage1, KovaImage2, KovaImage3}) {
        ShowHoverButtonAtRest(button);
    }
    CoverScreen();
    const int result = exec();
    rule_ = nullptr;
    return result;
}

void Tregles::RulePictureClick(int chosen) {
    if (rule_ == nullptr || *rule_ == chosen) {
        return;
    }
    ShowHighlight(chosen);
    *rule_ = chosen;
}

void Tregles::ShowHighlight(int chosen) {
    for (int r = 0; r < int(RulePictures.size()); ++r) {
        if (r == chosen) {
            RulePictures[r]->SetPicture(LoadOptionalPicture(
                exeDir_ + SplashFolder + QString::number(r + 1) + QStringLiteral(".bmp")));
        } else {
            RulePictures[r]->ClearPicture();
        }
    }
}

void Tregles::KovaImage2Click() {
    if (rule_ != nullptr && IsRule(*rule_)) {
        RuleText->Label1->setText(RuleTextLines(*rule_).join('\n'));
    }
    RuleText->ShowModal();
}

void Tregles::KovaImage3Click() {
    if (rule_ != nullptr) {
        *rule_ = SavedRule;
    }
    done(2);
}
