#pragma once

#include "table_layout.h"

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>

// The main window's, the splash's and the message dialog's places (from the shared table layout,
// as Qt rectangles), durations, fonts and colours.
namespace Layout {

inline constexpr int SplashMilliseconds = 2000;
inline constexpr QSize SplashSize{TableLayout::PanelWidth, TableLayout::PanelHeight};

// Labels over the hands and of the score table.
inline constexpr QRect Label1Rect = TableLayout::ComputerName.As<QRect>();
inline constexpr QRect Label2Rect = TableLayout::PlayerName.As<QRect>();
inline constexpr QRect Label3Rect = TableLayout::ComputerScoreName.As<QRect>();
inline constexpr QRect Label4Rect = TableLayout::PlayerScoreName.As<QRect>();
inline constexpr QRect Label5Rect = TableLayout::ComputerScoreValue.As<QRect>();
inline constexpr QRect Label6Rect = TableLayout::PlayerScoreValue.As<QRect>();
inline constexpr int NameFontPixels = 15;
inline constexpr int ScoreFontPixels = 21;
inline constexpr const char* ScoreFontFamily = "Garth Hand";

inline constexpr QRect CommentRect = TableLayout::Commentary.As<QRect>();
inline constexpr int CommentFontPixels = 27;

// The image buttons at their designed sizes; a skin picture of another size resizes them.
inline constexpr QRect FondRect = TableLayout::Panel.As<QRect>();
inline constexpr QRect PlayBtnRect = TableLayout::PlayButton.As<QRect>();
inline constexpr QRect PassBtnRect = TableLayout::PassButton.As<QRect>();
inline constexpr QRect AbortBtnRect = TableLayout::AbandonButton.As<QRect>();
inline constexpr QRect OptBtnRect = TableLayout::OptionsButton.As<QRect>();
inline constexpr QRect RulesBtnRect = TableLayout::RulesButton.As<QRect>();
inline constexpr QRect QuitBtnRect = TableLayout::QuitButton.As<QRect>();
inline constexpr QRect HintBtnRect = TableLayout::HintButton.As<QRect>();

// Seen where a skin lacks its background picture.
inline constexpr QColor PanelColour{0, 96, 40};

// The message dialog, placed at the table panel's top-left corner plus MessageOffset.
inline constexpr QSize MessageSize = MessageLayout::Dialog.As<QRect>().size();
inline constexpr QPoint MessageOffset = MessageLayout::Offset.As<QPoint>();
inline constexpr QRect MessageLabelRect = MessageLayout::Text.As<QRect>();
inline constexpr QRect MessageOkRect = MessageLayout::OkButton.As<QRect>();
inline constexpr int MessageFontPixels = 24;
inline constexpr QColor MessageTextColour{255, 210, 0};

inline constexpr QColor Red{255, 0, 0};
inline constexpr QColor White{255, 255, 255};
inline constexpr QColor Black{0, 0, 0};

} // namespace Layout
