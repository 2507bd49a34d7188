#pragma once

#include <QImage>
#include <QString>
#include <utility>
#include <vector>

class FontBook;

// The pictures of the screens around the table: the splash, the rules screen with its four rule
// places and three buttons, the reading page of the rules and the message dialog.
class ScreenPainter {
public:
    // Path under the tree and picture of every file.
    static std::vector<std::pair<QString, QImage>> paint(const FontBook& fonts);
};
