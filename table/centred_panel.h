#pragma once

#include "table_layout.h"

#include <QPoint>
#include <QRect>
#include <QSize>

// The 800x600 table panel of a full-screen window.
inline constexpr QSize PanelSize = TableLayout::Panel.As<QRect>().size();

// Top-left corner of the panel centred in a window of the given size, halves truncated toward
// zero: negative on screens smaller than the panel.
QPoint CentredPanelOrigin(QSize screen);
