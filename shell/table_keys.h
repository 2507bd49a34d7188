#pragma once

#include <QObject>

class TForm1;
class TileKeys;

// The keyboard of the main window: the tile keys during the player's turn (TileKeys), P for
// "Je passe", the table's buttons reached by Tab, and the desktop's usual keys: Ctrl+N a new
// match as "Nouvelle partie", Ctrl+Q as "Quitter", F1 the text of the rule in force (a match
// goes on beneath it), Ctrl+, the options. Every key goes through the handler the mouse uses,
// and only where the mouse could act (a hidden button's key does nothing). It also names the
// table's buttons and labels for a screen reader.
class TableKeys : public QObject {
    Q_OBJECT
public:
    explicit TableKeys(TForm1& window);

    TileKeys& Tiles() { return *tiles_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Bind(const QKeySequence& keys, const std::function<void()>& action);
    void NameControls();

    TForm1& window_;
    TileKeys* tiles_;
};
