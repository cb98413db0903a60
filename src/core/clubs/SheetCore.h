#pragma once
// What the club sheet shows, computed from the season tables and the results
// file: each fixture row's boxes and disc, the counters of the four quadrants
// and the sheet's totals; the window places and paints them.

#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "app/Colours.h"
#include "app/Season.h"
#include "app/Storage.h"

namespace clubs {

constexpr int SheetRows = 38;
constexpr int SheetColumnRows = 19;  // rows 0..18 home, 19..37 away

// The result disc's colours; the counters count rows by them.
namespace disc {
constexpr colours::Bgr Unplayed = 0x00FFFF;  // hidden
constexpr colours::Bgr Win = 0x00FF00;
constexpr colours::Bgr Loss = 0x0000FF;
constexpr colours::Bgr NoResult = 0xFFFFFF;  // counted nowhere
constexpr colours::Bgr Draw = 0xE0E0E0;
}  // namespace disc

struct Disc {
    colours::Bgr colour = disc::Unplayed;
    bool shown = false;
};

// The disc of a row from its score boxes, seen from the sheet's club: the
// ordered tests, a later one overriding an earlier colour.
Disc discOf(const QString& homeBox, const QString& awayBox, bool clubAtHome);

struct SheetRow {
    QString key;                         // CleMatch
    int day = 0;                         // match day, from the key's first two digits
    std::optional<QString> home, away;   // club names; nothing for an unknown letter
    std::optional<QString> date;         // "dd mm yy"; nothing without a date for that day
    QString CR1, CJ1, R1, R2, CJ2, CR2;  // box texts; a "-" score is an empty box
    bool clubAtHome = true;
    Disc result;
    int quadrant = 0;  // 0, 1 first half home, away; 2, 3 second half

    bool secondHalf() const { return day > 19; }
};

struct Quadrant {
    int W = 0, D = 0, L = 0, U = 0;
    int total() const { return W + D + L + U; }
};

struct ClubSheet {
    std::vector<SheetRow> rows;  // home fixtures, then away fixtures; at most 38
    std::array<Quadrant, 4> quadrants{};
    double goalsFor = 0, goalsAgainst = 0, red = 0, yellow = 0;

    int wins() const { return sum(&Quadrant::W); }
    int draws() const { return sum(&Quadrant::D); }
    int losses() const { return sum(&Quadrant::L); }
    int played() const { return wins() + draws() + losses(); }
    // Three per win, one per draw; the bonus/malus points do not enter.
    int points() const { return 3 * wins() + draws(); }

  private:
    int sum(int Quadrant::*count) const;
};

// The sheet of the club of letter: its fixtures in calendar order, home ones
// first, each with its stored record. Fixtures beyond the 38 rows are left out.
ClubSheet clubSheet(const app::Season& season, const app::Storage& storage, const QString& letter);

// A bar's three segments in a box of boxWidth twips for the counts given.
struct Segments {
    int vicLeft = -10, vicWidth = 0, nulLeft = 0, nulWidth = 0, defLeft = 0, defWidth = 0;
};
Segments segmentsOf(int boxWidth, int wins, int draws, int losses, int total);

// The sheet's texts.
QString redCardsText(const ClubSheet& s);      // "Cartons Rouges: 3"
QString yellowCardsText(const ClubSheet& s);   // "Cartons Jaunes: 41"
QString pointsText(const ClubSheet& s);        // "Points: 52"
QString goalsForText(const ClubSheet& s);      // "Buts Marqués: 48"
QString goalsAgainstText(const ClubSheet& s);  // "Buts Encaissés: 31"
// "1,26 par match." over the matches played; the design's "% par match"
// before any match is played.
QString perMatchText(double goals, int played);

}  // namespace clubs
