"""Towns drawn as text, and the steps every plan takes with them.

Coordinates are tiles of the map as the game numbers them. A town is drawn as rows of text over a square
of the map, one character a tile, row y from the top and column x from the left:

    .  road          r  residence (its origin: the tile of smallest x and y; the other three are '#')
    m  market        c  church      s  school     t  tavern     d  doctor (one tile)
    f  farm (origin; the other eight are '#')    space  left as it is

Services and homes are only as good as the roads that join them: a home is served by a building when it
touches a road that leads, through roads, to one touching that building, and lies in its effect area.
"""

KINDS = {"r": "residence", "m": "market", "c": "church", "s": "school", "t": "tavern", "d": "doctor",
         "f": "farm", ".": "road"}


class Town:
    def __init__(self, rows, left, top):
        self.items = {}  # kind -> [(x, y)] in reading order
        for dy, row in enumerate(rows):
            for dx, ch in enumerate(row):
                if ch in KINDS:
                    self.items.setdefault(KINDS[ch], []).append((left + dx, top + dy))

    def __getitem__(self, kind):
        return self.items.get(kind, [])


def wait_for_people(p, n, step_ms=1000):
    """Lets the town grow to n people, then closes the unlock box if it came up."""
    obs = p.wait_until(lambda o: o.population >= n or o.shown("mscomplbl"), step_ms)
    p.wait(1000)  # the tick after the growth brings the unlock
    p.dismiss_boxes()
    return obs


def build(p, kind, tiles):
    return p.build_all([(kind, x, y) for x, y in tiles])


