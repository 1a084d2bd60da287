"""The settings file the scripts of bench/ give the program: 50 lines, a chosen set of options
and a place (longitude and latitude as d.mm, east longitude negative, and the time zone)."""
import os

# The page with every option: the Chinese calendar (bit 15), every display option from 24 to
# 53 but the stopped clock and the three other panels (the rise-and-set panel stays).
EVERY_OPTION = {15} | set(range(24, 54)) - {32, 33, 46, 51}
MUNICH = ("-11.27", "48.15", "1")


def write_settings(folder, bits, place=MUNICH):
    options = "".join("1" if b in bits else "0" for b in range(64))
    lon, lat, zone = place
    lines = ['"20001120"', '"%s"' % options, "50", "0", lon, lat, zone, "1", "2299161", "15821004",
             "1", "1", "584283", "164", "300", "0", "0", "0", "0"]
    with open(os.path.join(folder, "Datebokp.dat"), "wb") as f:
        f.write("".join(x + "\r\n" for x in lines).encode("ascii"))
