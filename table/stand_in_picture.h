#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

// A plain labelled picture standing in for a button whose picture file is missing or damaged,
// so that the player still sees the button and what it does; lit is its look under the pointer.
QPixmap StandInPicture(QSize size, const QString& label, bool lit);

// Tells on the standard error that the picture file path could not be used, once per file for
// the whole run.
void TellMissingPicture(const QString& path);
