#pragma once

// How long each remark of the match stays on the commentary line before play goes on, in
// milliseconds.
namespace Pause {
inline constexpr int ComputerPicksForStart = 1000; // "Je pioche..." in the draw for the start
inline constexpr int StarterAnnounced = 4000;      // who drew the heavier tile
inline constexpr int StartDrawTied = 2000;         // "Egalité. On recommence !"
inline constexpr int ComputerThinksLeast = 1000;   // "A moi !": at least this long,
inline constexpr int ComputerThinksSpread = 3000;  // plus a random part below this
inline constexpr int ComputerPasses = 1000;        // "Je passe."
inline constexpr int ComputerDraws = 1000;         // "Je pioche."
inline constexpr int RoundBlocked = 2000;          // "... bloquée !"
inline constexpr int WentOut = RoundBlocked;       // rule 2: who laid all his tiles
} // namespace Pause
