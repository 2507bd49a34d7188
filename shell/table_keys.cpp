#include "table_keys.h"

#include "kova_image.h"
#include "main_window.h"
#include "message_dialog.h"
#include "options_dialog.h"
#include "rule_text_window.h"
#include "rules_screen.h"
#include "tile_keys.h"
#include "tile_view.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QShortcut>
#include <QTimer>

namespace {

// How long after a dialog closed the window beneath checks that it holds the keyboard.
constexpr int ActivationSettleMs = 150;

} // namespace

TableKeys::TableKeys(TForm1& window)
    : QObject(&window), window_(window),
      tiles_(new TileKeys(window.CurrentGame(), *window.Tiles, window.Panel1)) {
    for (TKovaImage* button : {window_.PlayBtn, window_.PassBtn, window_.AbortBtn, window_.OptBtn,
                               window_.RulesBtn, window_.QuitBtn}) {
        button->SetKeyboardButton(true);
    }
    window_.installEventFilter(this);
    for (QWidget* dialog :
         std::initializer_list<QWidget*>{window_.RulesScreen, window_.RulesScreen->RuleText,
                                         window_.GraphMess, window_.Options}) {
        dialog->installEventFilter(this);
    }
    connect(&window_, &TForm1::PlayerWaits, tiles_, &TileKeys::SetWaiting);
    // A tile's place may change after its last move was told (laid, then counted as the
    // chain's): the names are right again whenever the player is to act.
    connect(&window_, &TForm1::PlayerWaits, this, [this](bool waiting) {
        window_.Tiles->NameAll();
        // Enter then plays the ringed tile, not a button that kept the focus (the one that
        // started the match is hidden, and the focus passed on to the next).
        QWidget* focused = QApplication::focusWidget();
        if (waiting && focused && focused->window() == &window_) {
            focused->clearFocus();
        }
    });

    Bind(QKeySequence(Qt::CTRL | Qt::Key_N), [this] {
        if (window_.PlayBtn->isVisible()) {
            window_.Button1Click();
        }
    });
    Bind(QKeySequence(Qt::CTRL | Qt::Key_Q), [this] { window_.Button4Click(); });
    Bind(QKeySequence(Qt::Key_F1),
         [this] { window_.RulesScreen->ShowRuleText(window_.CurrentGame().Rule()); });
    Bind(QKeySequence(Qt::CTRL | Qt::Key_Comma), [this] {
        if (window_.OptBtn->isVisible()) {
            window_.Button6Click();
        }
    });
    Bind(QKeySequence(Qt::Key_P), [this] {
        if (window_.PassBtn->isVisible()) {
            window_.CurrentGame().Button2Click();
        }
    });
    NameControls();
}

void TableKeys::Bind(const QKeySequence& keys, const std::function<void()>& action) {
    auto* shortcut = new QShortcut(keys, &window_);
    // Only while the table is the active window: a dialog open over it keeps its own keys.
    shortcut->setContext(Qt::WindowShortcut);
    shortcut->setAutoRepeat(false);
    connect(shortcut, &QShortcut::activated, this, action);
}

bool TableKeys::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &window_ && event->type() == QEvent::Show) {
        // A dialog takes the keyboard when it opens, and gives it back to the window beneath it
        // when it closes; a window manager would, but the keys must work without one too.
        static_cast<QWidget*>(watched)->activateWindow();
        return false;
    }
    if (watched != &window_ && event->type() == QEvent::Hide) {
        QWidget* beneath = static_cast<QWidget*>(watched)->parentWidget();
        while (beneath && !beneath->isVisible()) {
            beneath = beneath->parentWidget();
        }
        if (beneath) {
            QWidget* window = beneath->window();
            window->activateWindow();
            // Without a window manager a dialog closed at once may still take the keyboard when
            // the server reports it shown, and drop it as it goes: ask again once that is over.
            QTimer::singleShot(ActivationSettleMs, window, [window] {
                if (window->isVisible() && !QApplication::activeWindow() &&
                    !QApplication::activeModalWidget()) {
                    window->activateWindow();
                }
            });
        }
        return false;
    }
    if (watched != &window_ || event->type() != QEvent::KeyPress) {
        return false;
    }
    auto* key = static_cast<QKeyEvent*>(event);
    // A tile key takes the keyboard back from a button, so that Enter then plays the tile.
    if (!tiles_->KeyPress(*key)) {
        return false;
    }
    if (QWidget* focused = QApplication::focusWidget(); focused && focused->window() == &window_) {
        focused->clearFocus();
    }
    return true;
}

void TableKeys::NameControls() {
    const struct {
        TKovaImage* button;
        const char* name;
        const char* keys;
    } buttons[] = {
        {window_.PlayBtn, "Nouvelle partie", "Ctrl+N"},
        {window_.PassBtn, "Je passe", "P"},
        {window_.AbortBtn, "J'abandonne", ""},
        {window_.OptBtn, "Options", "Ctrl+,"},
        {window_.RulesBtn, "Règles", "F1 : règle en cours"},
        {window_.QuitBtn, "Quitter", "Ctrl+Q"},
    };
    for (const auto& b : buttons) {
        b.button->setAccessibleName(QString::fromUtf8(b.name));
        b.button->setAccessibleDescription(QString::fromUtf8(b.keys));
    }
    window_.Panel1->setAccessibleName(QStringLiteral("Table de jeu"));
    window_.Fond->setAccessibleName(QStringLiteral("Tapis"));
    window_.Comment->setAccessibleDescription(QStringLiteral("Commentaire"));
    window_.Label1->setAccessibleDescription(QStringLiteral("Main de Dovid"));
    window_.Label2->setAccessibleDescription(QStringLiteral("Votre main"));
    window_.Label3->setAccessibleDescription(QStringLiteral("Tableau des scores"));
    window_.Label4->setAccessibleDescription(QStringLiteral("Tableau des scores"));
}
