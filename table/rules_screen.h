#pragma once

#include "full_screen_dialog.h"

#include <array>

class QLabel;
class TKovaImage;
class TRuleText;

// The rules screen: four rule pictures, the one in force highlighted, and three picture buttons
// (play, rule text, quit). Choosing a picture writes the rule at once.
class Tregles : public FullScreenDialog {
    Q_OBJECT
public:
    // exeDir: the executable's folder, ending in "/".
    explicit Tregles(const QString& exeDir, QWidget* parent = nullptr);

    // Shows the screen modally. A click on a rule picture writes rule at once. Returns 1 when
    // left by the play button; 2 when left by the quit button, rule then being back to its
    // value on entry and the caller ending the program without writing the settings; anything
    // else when closed otherwise (rule keeps the last choice).
    int ShowModal(int& rule);

    int SavedRule = 0;

    TKovaImage* const Image1; // background
    QLabel* const Comment;
    // Image2 .. Image5: the pictures of rules 0 .. 3, in that order.
    const std::array<TKovaImage*, 4> RulePictures;
    TKovaImage* const KovaImage1; // play
    TKovaImage* const KovaImage2; // rule text
    TKovaImage* const KovaImage3; // quit
    TRuleText* const RuleText;

private:
    void RulePictureClick(int chosen);
    void ShowHighlight(int chosen);
    void KovaImage2Click();
    void KovaImage3Click();

    QString exeDir_;
    int* rule_ = nullptr; // the caller's rule while the screen is shown
};
