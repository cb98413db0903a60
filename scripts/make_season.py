#!/usr/bin/env python3
"""Writes data/2024.txt, the season data file shipped beside the program.

Twenty fictional clubs, the date of each of the 38 match days and a double
round robin built by the circle method: match days 20 to 38 repeat 1 to 19 in
the same order with home and away reversed. The file is Windows-1252 text with
CR LF line ends, as the program's users' machines write it.

Usage: scripts/make_season.py [output path]   (default: data/2024.txt)
"""

import datetime
import pathlib
import sys

CLUBS = [
    "AS Corvelle", "FC Brémont", "US Valmoreau", "Stade Pellerac", "OL Arvenac",
    "SC Morvennes", "RC Lantiers", "AC Ostrevant", "FC Kerbaluc", "ES Tournevel",
    "AS Fontbriac", "US Saint-Ivrac", "Stade Sauveline", "FC Mirecombe", "SO Vaudrelle",
    "AC Esterlac", "RC Dunmarais", "US Roquefaure", "FC Grandvaux", "SP Cléronde",
]

# Kick-off of each match day: mostly Friday evenings, a few Saturdays and one
# midweek round, international breaks, and a winter break between the two halves.
# The calendar's eleven month buttons step 30 days from the first match day: a
# start in the second week of August gives each month of the season its button.
MATCH_DAYS = [
    "11/08/2023 20:00", "19/08/2023 17:00", "25/08/2023 20:00",
    "01/09/2023 20:00", "15/09/2023 20:00", "23/09/2023 17:00", "27/09/2023 20:00",
    "30/09/2023 17:00", "06/10/2023 20:00", "20/10/2023 20:00", "27/10/2023 20:00",
    "03/11/2023 20:00", "11/11/2023 17:00", "17/11/2023 20:00", "24/11/2023 20:00",
    "01/12/2023 20:00",
    "08/12/2023 20:00", "16/12/2023 17:00", "20/12/2023 20:00",
    "12/01/2024 20:00", "19/01/2024 20:00", "26/01/2024 20:00", "02/02/2024 20:00",
    "10/02/2024 17:00", "16/02/2024 20:00", "23/02/2024 20:00", "01/03/2024 20:00",
    "08/03/2024 20:00", "15/03/2024 20:00", "29/03/2024 20:00", "06/04/2024 17:00",
    "12/04/2024 20:00", "19/04/2024 20:00", "26/04/2024 20:00", "03/05/2024 20:00",
    "10/05/2024 20:00", "17/05/2024 20:00", "25/05/2024 21:00",
]

VERSION = 1


def first_half(n):
    """Circle method: position n-1 stays, the others turn. Home and away follow
    the canonical pattern, which gives each position at most one break."""
    rounds = []
    for r in range(n - 1):
        pairs = []
        for i in range(n // 2):
            if i == 0:
                a, b = n - 1, r
                home, away = (a, b) if r % 2 == 0 else (b, a)
            else:
                a, b = (r + i) % (n - 1), (r - i) % (n - 1)
                home, away = (a, b) if i % 2 == 1 else (b, a)
            pairs.append((home, away))
        rounds.append(pairs)
    # Starting the cycle at round 3 keeps the breaks away from both ends of the
    # half, so that with the mirrored second half no club plays three home or
    # three away matches in a row.
    return [rounds[(3 + k) % (n - 1)] for k in range(n - 1)]


def season_lines():
    n = len(CLUBS)
    letters = [chr(ord("A") + i) for i in range(n)]
    # Which club takes which position of the circle: a fixed shuffle, so that
    # the fixed position is not the last club and neighbours in the list do not
    # always meet on the same match day.
    positions = [0, 2, 16, 1, 10, 19, 17, 18, 7, 3, 8, 4, 14, 11, 12, 13, 6, 9, 5, 15]
    half = first_half(n)
    days = [[(positions[h], positions[a]) for h, a in sorted(pairs, key=lambda p: positions[p[0]])]
            for pairs in half]
    days += [[(a, h) for h, a in pairs] for pairs in days]

    lines = ["Vexlo 2 - saison 2023 - 2024 : clubs, dates des journées et calendrier", ""]
    lines.append(f"VERSION|{VERSION}")
    lines.append("")
    lines += [f"EQU|{name}" for name in CLUBS]
    lines.append("")
    lines += [f"JOU|{j}|{when}" for j, when in enumerate(MATCH_DAYS, start=1)]
    lines.append("")
    for j, pairs in enumerate(days, start=1):
        lines += [f"CAL|{j}|{letters[h]}{letters[a]}" for h, a in pairs]
    return lines


def check(lines):
    assert len(MATCH_DAYS) == 38
    stamps = [datetime.datetime.strptime(t, "%d/%m/%Y %H:%M") for t in MATCH_DAYS]
    assert stamps == sorted(stamps) and len(set(stamps)) == 38
    assert stamps[0].year == 2023 and stamps[0].month == 8
    buttons = {((stamps[0] + datetime.timedelta(days=30 * k)).year,
                (stamps[0] + datetime.timedelta(days=30 * k)).month) for k in range(11)}
    assert len(buttons) == 11
    per_month = {}
    for t in stamps:
        per_month[(t.year, t.month)] = per_month.get((t.year, t.month), 0) + 1
    assert set(per_month) <= buttons and max(per_month.values()) <= 6
    assert stamps[-1].year == 2024 and stamps[-1].month == 5
    cal = [line.split("|")[2] for line in lines if line.startswith("CAL")]
    assert len(cal) == 380 and len(set(cal)) == 380


def main():
    root = pathlib.Path(__file__).resolve().parent.parent
    out = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else root / "data" / "2024.txt"
    lines = season_lines()
    check(lines)
    out.write_bytes("".join(line + "\r\n" for line in lines).encode("cp1252"))


if __name__ == "__main__":
    main()
