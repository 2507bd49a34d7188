#pragma once

#include <QFont>
#include <QSize>
#include <QString>

// The layout of a rule text on the reading page: its first line set as a title, its paragraphs
// (blocks between empty lines) flowing as paragraphs, where the stored text broke long lines
// only to keep them short. A short line keeps its break (the lines of a list). The words stay
// exactly as stored; only the spacing changes as French typography wants it: no line break
// before ":", ";", "!" or "?", between a number and the word it counts, around "+" and "=",
// nor before the last word of a paragraph.
// bodyPixels: the size of the body text; the title is larger.
QString RulePageHtml(const QString& text, int bodyPixels);

// The body face of the page, a serif text face, at the largest size from MaxPixels down to
// MinPixels at which the whole text laid out by RulePageHtml fits in area.
QFont RulePageFont(const QString& text, QSize area);
