"""The first city's plans (campaign missions 1 to 3): one town on the 19 x 19 map, grown mission by mission.

The homes stand in pairs of rows along three streets (y 8, 13 and 18) joined by two lanes (x 12 and 19);
the services sit in the middle so that most homes reach all of them, with two churches so that nearly
every home has one. Farms ring the east and south edges: the land gives 40 food a farm a month.
"""
from player import ORIGIN_CODES, PRICES
from town import Town, build, wait_for_people

CITY = Town([
    # x 6 ...           x 24
    "r#r#r#.r#r#r#.r#f##",  # y 6
    "######.######.#####",
    "................###",  # y 8: first street (it ends against the farms)
    "r#t#r#.s#r#r#.r#f##",
    "######.######.#####",
    "r#r#c#.r#m#r#.r####",  # y 11
    "######.######.##f##",
    "................###",  # y 13: second street
    "r#r#r#.r#c#r#.r####",
    "######.######.##f##",
    "r#r#r#.d r#r#.r####",  # y 16
    "######.  ####.#####",
    "................f##",  # y 18: third street
    "r#r#r#.r#r#r#.r####",
    "######.######.#####",
    "                f##",  # y 21
    "f##f##f##f##f## ###",
    "###############    ",
    "###############    ",  # y 24
], 6, 6)

# The services, by the tile each stands on (the drawing above shows where).
MARKET, CHURCH, SCHOOL, TAVERN, DOCTOR = (15, 11), (10, 11), (13, 9), (8, 9), (13, 16)
SECOND_CHURCH = (15, 14)


def homes_along(y_street, xs=None):
    """The homes that touch street y_street, from above and below."""
    return [(x, y) for x, y in CITY["residence"] if y in (y_street - 2, y_street + 1)
            and (xs is None or x in xs)]


def roads(y=None, x=None, lo=6, hi=21):
    """The road tiles of a street (y) or a lane (x) between lo and hi."""
    return [(rx, ry) for rx, ry in CITY["road"] if (y is None or ry == y) and (x is None or rx == x)
            and lo <= (rx if y is not None else ry) <= hi]


def when_gold(p, amount, step_ms=1000):
    """Lets the taxes come in until the treasury holds amount."""
    return p.wait_until(lambda o: o.gold >= amount or o.shown("mscomplbl"), step_ms)


def afford(p, items, step_ms=1000):
    """Waits for the money, then builds (what, x, y) items in order."""
    when_gold(p, sum(PRICES[w] for w, _, _ in items) + 1, step_ms)
    p.dismiss_boxes()
    return p.build_all(items)


def each(kind, tiles):
    return [(kind, x, y) for x, y in tiles]


def grow(p, steps, step_ms=2000):
    """Builds each (people, items) step as soon as the town has that many people and the money for it."""
    for people, items in steps:
        if people:
            wait_for_people(p, people)
        afford(p, items, step_ms)


def campaign01(p):
    """1500 food and 500 people by 1717: homes along three streets round the services, then eleven farms."""
    p.open_campaign(1)
    first_homes = homes_along(8, range(6, 19)) + homes_along(13, range(6, 19))
    # The first two streets, two farms so that the store fills before the town is hungry, the market, then
    # as many homes along the streets as the 400 gold still buy.
    build(p, "road", roads(y=8, hi=18) + roads(x=12, lo=9, hi=12) + roads(y=13, hi=18))
    build(p, "farm", CITY["farm"][:2])
    build(p, "market", [MARKET])
    build(p, "residence", first_homes[:15])
    # A home costs 10 and pays its price back within a month at the highest tax: every coin goes into more
    # homes and the services that fill them, each the moment the treasury can pay for it.
    p.set_tax(30)
    grow(p, [
        # Two road tiles make the game look again at which homes reach the market along the streets.
        (0, each("road", [(12, 6), (12, 7)]) + [("church", *CHURCH)]),
        (0, each("residence", first_homes[15:])),
        (250, [("school", *SCHOOL)]),
        (0, each("road", roads(x=12, lo=14, hi=17) + roads(y=18, hi=12))),
        (0, each("residence", homes_along(18, range(6, 12)))),
        (0, each("farm", CITY["farm"][2:4])),
        (0, each("road", roads(y=18, lo=13, hi=18))),
        (0, each("residence", homes_along(18, range(13, 19)))),
        # The south-east homes lie beyond the first church.
        (0, [("church", *SECOND_CHURCH)]),
        (0, each("road", roads(x=19) + roads(y=8, lo=20) + roads(y=13, lo=20) + roads(y=18, lo=20))),
        (0, each("residence", [(x, y) for x, y in CITY["residence"] if x == 20])),
        (0, each("farm", CITY["farm"][4:6])),
        (500, [("doctor", *DOCTOR)]),
        (0, each("farm", CITY["farm"][6:])),
    ])
    # Built out by the spring of 1715: 744 people pay some 650 gold a month and the farms put by 250 food
    # a month, enough for the goal and for what the king will ask next.
    p.await_result(step_ms=25000)


def campaign02(p):
    """1000 people, 2500 gold and churches for three homes in four by 1719: lower taxes fill the homes."""
    p.open_campaign(2)
    # The town of 1716 houses 744 at 30 %; at 15 % the same homes take 1063, which brings the tavern.
    p.set_tax(15, int(p.observe().tax))
    wait_for_people(p, 1000)
    # The tavern's square was kept free for it: 1168 people then, paying some 350 gold a month more than
    # the upkeep, and the two churches reach all homes but three.
    afford(p, [("tavern", *TAVERN)])
    p.await_result(step_ms=25000)


def standing(o):
    """The buildings of the plan that stand on the map as drawn (roads aside)."""
    return {(kind, x, y) for kind, tiles in CITY.items.items() if kind != "road" for x, y in tiles
            if o.codes.get((x, y)) == ORIGIN_CODES[kind]}


def campaign03(p):
    """1000 people, 2000 food and 2000 gold through the earthquake of 1719: what falls is built again."""
    p.open_campaign(3)
    before = standing(p.observe())
    # The quake is told on the message bar as March opens, and the houses fall a couple of seconds later.
    p.wait_until(lambda o: o.caption("haber") == "EARTHQUAKE!!!" and standing(o) != before, 250)
    p.wait(1000)
    obs = p.observe()
    fell = before - standing(obs)
    p.dismiss_boxes(obs)  # the box telling of the disaster would take the clicks meant for the map
    # Services first, so the homes built after them find the roads reaching them; the last two tiles of
    # the middle lane then make the game look at every home's services again.
    order = ["market", "church", "school", "doctor", "tavern", "residence", "farm"]
    p.build_all(sorted(fell, key=lambda b: (order.index(b[0]), b[2], b[1])))
    build(p, "road", roads(x=12, lo=19, hi=20))
    p.await_result(step_ms=25000)
