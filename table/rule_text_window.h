#pragma once

#include "full_screen_dialog.h"

class QLabel;
class TKovaImage;

// The full-screen window showing the text of one rule, opened from the rules screen.
class TRuleText : public FullScreenDialog {
    Q_OBJECT
public:
    // exeDir: the executable's folder, ending in "/".
    explicit TRuleText(const QString& exeDir, QWidget* parent = nullptr);

    // Shows Label1's text modally, laid out as a page (RulePageHtml), until the close button,
    // Escape or Enter closes the window.
    int ShowModal();

    TKovaImage* const Image1;     // background
    TKovaImage* const KovaImage1; // close button
    QLabel* const Label1;         // the rule text as stored, word-wrapped; held, not shown
    QLabel* const Page;           // the rule text laid out in a serif face

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
