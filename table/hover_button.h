#pragma once

#include <QString>

class TKovaImage;

// Makes button a picture button: a hand-point cursor, no picture of its own until the pointer
// enters, then the picture of hoverPath read from disk at each entry (so art changed on disk
// shows at once), emptied again when the pointer leaves. Where that picture is missing or
// damaged, a stand-in showing label takes its place, at rest as under the pointer, so that the
// button never goes unseen; the file is told once.
void BindHoverPicture(TKovaImage* button, const QString& hoverPath, const QString& label);

// Puts a button bound above in its look at rest, as when the pointer has left it.
void ShowHoverButtonAtRest(TKovaImage* button);
