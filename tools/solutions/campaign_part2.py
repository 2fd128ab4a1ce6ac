"""The plans of the coastal city (campaign missions 4 to 6): one town laid out in the first mission and
grown into the next two without pulling anything down.

The town is four bands of homes on two long streets (rows y = 6 and y = 11), joined at the east edge. The
inner two bands hold the services: markets, churches and schools face the north street, the taverns the
south one, and three doctors sit in one-tile lanes off the streets. Every home touches a street and has
all five services in reach: at full service a home houses 48 people at 15 % tax, 33.6 at 30 % and 62.4
with no tax. Farms lie south of the town.
"""
from player import ORIGIN_CODES, MissionFailed
from town import Town, build, wait_for_people

# Columns 4..26, rows 4..13. The doctor lanes are the single columns at x = 8 and 15 (north) and 21
# (south); the lane at x = 10 only carries a road.
CITY = Town([
    "r#r#r#r#r#r#r#r#r#r#r# ",
    "###################### ",
    ".......................",
    "r#m#.c#s#r#.r#m#c#s#r#.",
    "####d######d##########.",
    "r#r#t#.r#r#r#r#t#dr#r#.",
    "######.##########.####.",
    ".......................",
    "r#r#r#r#r#r#r#r#r#r#r# ",
    "###################### ",
], 4, 4)

# Street ends past the east corners. Built last, each one carries the streets' reach further: the reach
# of a service spreads only so far west or north at a time, and the taverns' has to go east along the
# south street, up the east lane and all the way back west along the north one.
STREET_ENDS = [(26, 4), (26, 5), (26, 12), (26, 13)]

# Ten farms: 333 food a month, enough for the town at 30 % tax once the king stops sending grain.
FIELDS = Town([
    "f##f##f##f##f##",
    "###############",
    "###############",
    "f##f##f##f##f##",
], 6, 15)


def paying(p, kind, tiles):
    """Builds one after another, letting the taxes come in whenever the treasury is empty (a placement
    only needs a gold piece in hand, whatever it costs), then checks that every one stands."""
    for x, y in tiles:
        if p.gold_guess < 1:
            p.park()
            p.wait_until(lambda o: o.gold >= 1)
            p.dismiss_boxes()
        p.build(kind, x, y)
    p.park()
    obs = p.observe()
    for x, y in tiles:
        if obs.codes.get((x, y)) != ORIGIN_CODES[kind]:
            raise MissionFailed(f"the {kind} at ({x}, {y}) did not go up ({obs.caption('haber')!r})")
    return obs


def campaign04(p):
    """1000 people in a year from 800 gold: two streets of 34 homes, services as they unlock, 30 % tax."""
    p.open_campaign(4)
    # The streets first (homes and services need one), then food: the store starts empty, and an empty
    # store at a month end keeps every home a tent. Four farms and the king's grain feed the first months.
    build(p, "road", CITY["road"])
    build(p, "farm", FIELDS["farm"][:4])
    build(p, "market", CITY["market"])
    paying(p, "residence", CITY["residence"])
    # The services in the order the town's size unlocks them; each placement also carries the streets'
    # reach further along, so every home learns of every service.
    wait_for_people(p, 100)
    paying(p, "church", CITY["church"])
    wait_for_people(p, 250)
    paying(p, "school", CITY["school"])
    wait_for_people(p, 500)
    paying(p, "doctor", CITY["doctor"])
    paying(p, "farm", FIELDS["farm"][4:])
    wait_for_people(p, 1000)
    paying(p, "tavern", CITY["tavern"])
    paying(p, "road", STREET_ENDS)
    # With all five services a home keeps 33.6 people even at 30 %: 1142 in all, and half again the
    # taxes of 15 %, saved for the harbour's gold.
    p.set_tax(30)
    p.await_result(step_ms=25000)


def last_month(p, year):
    """Lets the town run to the first tick of December of the year."""
    p.wait_until(lambda o: (o.year, o.month) >= (year, 11), step_ms=25000)
    p.wait_until(lambda o: (o.year, o.month) >= (year, 12), step_ms=1000)


def campaign05(p):
    """1500 people and 6000 gold by 1723: the town as it stands, at 30 % tax until its last month."""
    p.open_campaign(5)
    # At 30 % the 34 homes keep 1142 people and bring in about 960 gold a month over the upkeep of the
    # services and farms; the farms and the king's grain feed them with food to spare for later.
    last_month(p, 1722)
    # Down to 15 % for the judgement: 48 people a home, 1632 in all, within the month.
    p.set_tax(15, current=30)
    p.await_result(step_ms=5000)


def campaign06(p):
    """1750 people, 1000 food and 1000 gold by 1725 after the king's 6000: 30 % tax, then none at the end."""
    p.open_campaign(6)
    # The king's grain stops: at 30 % the town eats 285 a month and the ten farms grow 333, so the store
    # the harbour years filled keeps rising, and the treasury more than covers the king's 6000.
    p.set_tax(30, current=15)
    last_month(p, 1724)
    # No tax for the judgement: 62.4 people a home, 2121 in all, and food for their last month.
    p.set_tax(0, current=30)
    p.await_result(step_ms=5000)
