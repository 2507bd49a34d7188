#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>

// Every layout constant and duration of the main window, the splash and the message dialog.
// Positions are in pixels of the 800x600 table panel unless said otherwise.
namespace Layout {

inline constexpr int SplashMilliseconds = 2000;
inline constexpr QSize SplashSize{800, 600};

// Labels over the hands and of the score table.
inline constexpr QRect Label1Rect{344, 107, 113, 19}; // "Dovid" over the computer's hand
inline constexpr QRect Label2Rect{344, 320, 113, 19}; // "Joueur" over the player's hand
inline constexpr QRect Label3Rect{560, 435, 73, 19};  // "Dovid" in the score table
inline constexpr QRect Label4Rect{560, 491, 73, 19};  // "Joueur" in the score table
inline constexpr QRect Label5Rect{637, 432, 44, 25};  // computer's score
inline constexpr QRect Label6Rect{637, 488, 44, 25};  // player's score
inline constexpr int NameFontPixels = 15;
inline constexpr int ScoreFontPixels = 21;
inline constexpr const char* ScoreFontFamily = "Garth Hand";

inline constexpr QRect CommentRect{136, 192, 529, 65};
inline constexpr int CommentFontPixels = 27;

// The image buttons at their designed sizes; a skin picture of another size resizes them.
inline constexpr QRect FondRect{0, 0, 800, 600};
inline constexpr QRect PlayBtnRect{700, 406, 64, 136};
inline constexpr QRect PassBtnRect{114, 544, 113, 46};
inline constexpr QRect AbortBtnRect{231, 544, 113, 46};
inline constexpr QRect OptBtnRect{348, 544, 113, 46};
inline constexpr QRect RulesBtnRect{465, 544, 113, 46};
inline constexpr QRect QuitBtnRect{582, 544, 113, 46};
inline constexpr QRect HintBtnRect{616, 334, 104, 40}; // "Conseil", right of the player's hand

// Seen where a skin lacks its background picture.
inline constexpr QColor PanelColour{0, 96, 40};

// The message dialog, placed at the table panel's top-left corner plus MessageOffset.
inline constexpr QSize MessageSize{672, 189};
inline constexpr QPoint MessageOffset{65, 128};
inline constexpr QRect MessageLabelRect{16, 8, 642, 121};
inline constexpr QRect MessageOkRect{279, 135, 121, 51};
inline constexpr int MessageFontPixels = 24;
inline constexpr QColor MessageTextColour{255, 210, 0};

inline constexpr QColor Red{255, 0, 0};
inline constexpr QColor White{255, 255, 255};
inline constexpr QColor Black{0, 0, 0};

} // namespace Layout
