#pragma once
// The colours that mean the same thing on every panel, written &H00BBGGRR.

#include <QtGlobal>

namespace colours {

using Bgr = quint32;

// Label-buttons, match-day buttons and month buttons.
constexpr Bgr ButtonNormal = 0x311B09;
constexpr Bgr ButtonHover = 0x808000;

// Dates: to come, past, today.
constexpr Bgr FutureDate = 0xC00000;
constexpr Bgr PastDate = 0x008000;
constexpr Bgr TodayDate = 0x0000C0;

// Standings: promotion places, relegation places, the favourite club.
constexpr Bgr Promotion = 0x80FF80;
constexpr Bgr Relegation = 0x8080FF;
constexpr Bgr Favourite = 0x00FFFF;

// Columns: goals for and wins, goals against and losses, draws.
constexpr Bgr GoalsForColumn = 0xC0FFC0;
constexpr Bgr GoalsAgainstColumn = 0xC0E0FF;
constexpr Bgr DrawsColumn = 0xE0E0E0;

}  // namespace colours
