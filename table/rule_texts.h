#pragma once

#include <QStringList>

// The rules of game rule 0..3 in French, as stored lines: a title in capitals, an empty line,
// then paragraphs separated by empty lines. Any other value has no text.
QStringList RuleTextLines(int rule);
