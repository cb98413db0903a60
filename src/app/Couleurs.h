#pragma once
// The colours that mean the same thing on every panel.

#include "forms/Units.h"

namespace couleurs {

// Label-buttons, match-day buttons and month buttons.
constexpr forms::Bgr BoutonNormal = 0x311B09;
constexpr forms::Bgr BoutonSurvol = 0x808000;

// Dates: to come, past, today.
constexpr forms::Bgr DateFuture = 0xC00000;
constexpr forms::Bgr DatePassee = 0x008000;
constexpr forms::Bgr DateDuJour = 0x0000C0;

// Standings: promotion places, relegation places, the favourite club.
constexpr forms::Bgr Promotion = 0x80FF80;
constexpr forms::Bgr Relegation = 0x8080FF;
constexpr forms::Bgr Favori = 0x00FFFF;

// Columns: goals for and wins, goals against and losses, draws.
constexpr forms::Bgr ColonnePour = 0xC0FFC0;
constexpr forms::Bgr ColonneContre = 0xC0E0FF;
constexpr forms::Bgr ColonneNuls = 0xE0E0E0;

}  // namespace couleurs
