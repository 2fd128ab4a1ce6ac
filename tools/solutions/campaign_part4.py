"""The castle city's plans (missions 9 and 10): a 13 x 13 square, tiles 9..21, land fertility 0.8.

The whole town is laid out in bands of homes two tiles deep between three east-west streets (y 11, 16 and
21), joined by a lane along its east edge (x 21). The services sit in the middle band: the school, the
market, the tavern and the church side by side, so that each covers nearly every home; doctors fill the
street ends and corners the big buildings leave uncovered. Mission 9 grows four farms where the southern
band and street will stand; mission 10 ploughs them under for the last six homes.
"""
from town import Town, build, wait_for_people

LEFT = TOP = 9

# The castle city as mission 9 leaves it; the blank in the middle band keeps the tavern's place.
CASTLE_1729 = Town([
    "r#r#r#r#r#r# ",
    "############d",
    "d............",
    "r#r#r#r#r#r#.",
    "############.",
    "r#s#m# #c#r#.",
    "############.",
    "d............",
    "r#r#r#r#r#r#.",
    "############.",
    "f##f##f##f## ",
    "############ ",
    "############ ",
], LEFT, TOP)

# And as mission 10 finishes it: the farms gone under the southern band and its street.
CASTLE_1730 = Town([
    "r#r#r#r#r#r# ",
    "############d",
    "d............",
    "r#r#r#r#r#r#.",
    "############.",
    "r#s#m#t#c#r#.",
    "############.",
    "d............",
    "r#r#r#r#r#r#.",
    "############.",
    "r#r#r#r#r#r#.",
    "############.",
    ".............",
], LEFT, TOP)


def month_is(month):
    return lambda o: o.month == month


def campaign09(p):
    """750 people by the end of 1729: a year of tents taxed at 30 % over four farms, then every service."""
    p.open_campaign(9)
    t = CASTLE_1729
    # Tents with just a market stay under the famine cap of four a tile at 30 %, so the store may sit
    # empty while the farms start; the taxes of twenty homes pay for everything that follows.
    p.set_tax(30, int(p.observe().tax))
    build(p, "road", t["road"])
    build(p, "market", t["market"])
    build(p, "residence", t["residence"])
    build(p, "farm", t["farm"])
    # The church unlocks at 100 people, but it waits: more people now would only eat the harvest.
    wait_for_people(p, 100)
    # Ten harvests of 107 against some 56 eaten leave about 500 in store: enough for November and December
    # with 900 people (226 a month) after the farms' share.
    p.wait_until(month_is(11), step_ms=5000)
    build(p, "church", t["church"])
    p.set_tax(0, 30)
    wait_for_people(p, 250)
    build(p, "school", t["school"])
    wait_for_people(p, 500)
    build(p, "doctor", t["doctor"])
    p.await_result(step_ms=5000)


def added(kind):
    """What the finished castle has of a kind that the castle of 1729 lacks."""
    return [tile for tile in CASTLE_1730[kind] if tile not in CASTLE_1729[kind]]


def campaign10(p):
    """1250 people in the castle: the farms give way to six homes, then the tavern at 1000, no tax."""
    p.open_campaign(10)
    p.dismiss_boxes()
    # The store carried over from 1729 outlasts this month, and the mission ends the moment the town is
    # big enough: the farms' ground is worth more as homes now.
    p.build_all([("demolish", x, y) for x, y in CASTLE_1729["farm"]])
    build(p, "road", added("road"))
    build(p, "residence", added("residence"))
    # Twenty-six homes with four services make room for more than a thousand, which brings the tavern.
    wait_for_people(p, 1000)
    build(p, "tavern", added("tavern"))
    p.await_result()
