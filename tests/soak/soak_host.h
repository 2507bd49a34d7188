#pragma once

#include "scripted_host.h"

#include <functional>
#include <string>

// The scripted host of the soak: everything the match shows is checked at the moment it is
// shown. Remarks, texts of the commentary line, messages, score labels and sounds must be the
// program's own for the rule in play; the numbers a message or a label states must be those of
// the table (scores, pips left, round number); and once the player has abandoned, the match
// shows and plays nothing more.
class SoakHost : public ScriptedHost {
public:
    void Watch(Game& game) {
        Attach(game);
        Watched = &game;
    }
    // Receives one line per fault.
    std::function<void(const std::string&)> Fault;

    void Say(const std::string& text, int milliseconds) override;
    void ShowMessageDialog(const std::string& text) override;
    void PlaySoundEffect(const std::string& name) override;
    void PlaySoundEffectSync(const std::string& name) override;
    void SetCommentText(const std::string& text) override;
    void SetScoreText(ScoreLabel label, const std::string& text) override;

private:
    void Report(const std::string& fault) const;
    void CheckShownAfterAbandon(const std::string& what) const;
    void CheckSound(const std::string& name) const;
    void CheckMessageNumbers(const std::string& text, const std::vector<long long>& numbers) const;

    Game* Watched = nullptr;
};
