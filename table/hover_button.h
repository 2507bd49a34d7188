#pragma once

#include <QString>

class TKovaImage;

// Makes button a picture button: a hand-point cursor, no picture of its own until the pointer
// enters, then the picture of hoverPath read from disk at each entry (so art changed on disk
// shows at once), emptied again when the pointer leaves.
void BindHoverPicture(TKovaImage* button, const QString& hoverPath);
