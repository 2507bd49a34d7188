#pragma once

#include "full_screen_dialog.h"

#include <array>

class QLabel;
class TKovaImage;
class TRuleText;

// The rules screen: four rule pictures, the one in force highlighted, and four picture buttons
// (play, rule text, quit, statistics). Choosing a picture makes it the chosen rule at once. The
// keyboard chooses and confirms too.
class Tregles : public FullScreenDialog {
    Q_OBJECT
public:
    // exeDir: the executable's folder, ending in "/".
    explicit Tregles(const QString& exeDir, QWidget* parent = nullptr);

    // Shows the screen modally with rule highlighted. A click on a rule picture makes it the
    // chosen rule at once. Returns 1 when left by the play button; 2 when left by the quit
    // button, the chosen rule then being back to rule and the caller ending the program; anything
    // else when closed otherwise (the last choice stays chosen).
    int ShowModal(int rule);
    // The rule chosen in the last showing (rule on entry until a picture is clicked).
    int Chosen() const { return chosen_; }
    // Shows the text of rule (0..3) modally over whatever is shown; another value shows the
    // text shown last.
    void ShowRuleText(int rule);

    int SavedRule = 0;

    TKovaImage* const Image1; // background
    QLabel* const Comment;
    // Image2 .. Image5: the pictures of rules 0 .. 3, in that order.
    const std::array<TKovaImage*, 4> RulePictures;
    TKovaImage* const KovaImage1; // play
    TKovaImage* const KovaImage2; // rule text
    TKovaImage* const KovaImage3; // quit
    TKovaImage* const KovaImage4; // statistics, also Ctrl+S
    TRuleText* const RuleText;

signals:
    // The statistics button or Ctrl+S: the owner of the statistics shows them over the screen.
    void StatisticsWanted();

protected:
    // Left and Up choose the rule before the chosen one, Right and Down the one after it, as a
    // click on its picture does; Enter plays ("Jouer" holds the focus, and a button reached by
    // Tab takes Enter itself), F1
    // shows the chosen rule's text, Escape leaves keeping the choice.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void RulePictureClick(int chosen);
    void ShowHighlight(int chosen);
    void KovaImage2Click();
    void KovaImage3Click();

    QString exeDir_;
    int chosen_ = 0;
    bool shown_ = false; // a showing is under way: rule pictures may be chosen
};
