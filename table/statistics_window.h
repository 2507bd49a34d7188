#pragma once

#include "full_screen_dialog.h"

class MatchStatistics;
class QLabel;
class TKovaImage;

// The full-screen statistics page, in the look of the rule-text window: every rule's figures in
// one table, a close button and "Remettre à zéro", which asks before anything is cleared.
class TStatistics : public FullScreenDialog {
    Q_OBJECT
public:
    // exeDir: the executable's folder, ending in "/".
    explicit TStatistics(const QString& exeDir, QWidget* parent = nullptr);

    // Shows stats modally until the close button (or Escape) closes the page. stats must live
    // until then; after a confirmed reset the page shows it again.
    int ShowModal(const MatchStatistics& stats);
    // The table of figures as the page shows it (rich text).
    static QString Table(const MatchStatistics& stats);

    TKovaImage* const Image1;     // background
    TKovaImage* const KovaImage1; // close button
    TKovaImage* const KovaImage2; // "Remettre à zéro"
    QLabel* const Label1;         // the figures

signals:
    // The player confirmed the reset: the owner of the statistics clears and writes them.
    void ResetConfirmed();

private:
    void KovaImage2Click();
    // Asks whether to clear every rule's figures; true when the player said so.
    bool ConfirmReset();

    const MatchStatistics* shown_ = nullptr;
};
