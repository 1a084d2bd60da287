#!/usr/bin/env bash
# Compares the sky of two merido binaries, for changes that must not move any printed minute:
# the page with every sky option on (moon phases, eclipses, seasons, apsides, declination
# extremes, zodiac) and the rise-and-set panel, over many dates and places. Every page must be
# equal byte for byte (the clock on the status line masked). Exit 0 when all agree.
#
#   bench/sky-compare.sh OLD_BINARY NEW_BINARY [DATES]      (default 300 dates per place)
set -euo pipefail

old="$(readlink -f "$1")"
new="$(readlink -f "$2")"
dates="${3:-300}"
work="$(mktemp -d "${TMPDIR:-/tmp}/merido-sky.XXXXXX")"
trap 'rm -rf "$work"' EXIT

exec python3 - "$old" "$new" "$dates" "$work" "$(cd "$(dirname "$0")" && pwd)" <<'PY'
import os, random, re, subprocess, sys
from concurrent.futures import ThreadPoolExecutor

old, new, dates, work = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4]
sys.path.insert(0, sys.argv[5])
from bench_settings import write_settings
# Longitude (east negative) and latitude as d.mm, time zone: the tropics, both hemispheres,
# the polar circles (days without rise or set), the date line.
PLACES = [("-11.27", "48.15", "1"), ("0.0", "0.0", "0"), ("74.0", "40.43", "-5"),
          ("-151.12", "-33.52", "10"), ("-25.0", "69.42", "1"), ("18.25", "-33.55", "2"),
          ("-139.45", "35.41", "9"), ("157.50", "21.18", "-10"), ("68.18", "-54.48", "-3"),
          ("-179.59", "-78.0", "12")]
SECOND = [2, 6, 9, 10, 15, 17]  # Julian day, Islamic, Jewish, French, Chinese, Khayam
CLOCK = re.compile(rb"\b\d\d:\d\d:\d\d\b")
rng = random.Random(21)


def folder(i, place, second):
    d = os.path.join(work, str(i))
    os.makedirs(d)
    # The clocks (Jewish, local mean, sidereal, year, Julian, binary) stay off: they show the
    # time of the run.
    bits = {second, 50} | set(range(24, 54)) - {24, 29, 31, 32, 33, 34, 46, 47, 49, 51}
    write_settings(d, bits, place)
    return d


def page(binary, d, date):
    r = subprocess.run([binary, "--print", date], cwd=d, capture_output=True)
    return r.returncode, CLOCK.sub(b"--:--:--", r.stdout), r.stderr


cases = []
for i, place in enumerate(PLACES):
    d = folder(i, place, SECOND[i % len(SECOND)])
    for _ in range(dates):
        year = rng.choice([rng.randint(-4000, 3000), rng.randint(1583, 2200)])
        if year == 0:
            year = 1
        cases.append((d, "%d.%d.%d" % (rng.randint(1, 28), rng.randint(1, 12), year)))


def check(case):
    d, date = case
    return case, page(old, d, date) == page(new, d, date)


with ThreadPoolExecutor(os.cpu_count() or 4) as pool:
    differ = [c for c, same in pool.map(check, cases) if not same]
print("sky compare: %d of %d pages differ (%d places, %d dates each, 50 rows)"
      % (len(differ), len(cases), len(PLACES), dates))
for d, date in differ[:5]:
    print("  differs:", os.path.basename(d), date)
sys.exit(1 if differ else 0)
PY
