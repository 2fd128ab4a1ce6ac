"""The plans of the noble city (campaign missions 7 and 8): one town of apartments, served five times over.

The town is a block of four rows of homes on two streets. The outer rows (A, D) are homes only; the two
inner rows (B, C) hold the services among more homes. From an inner row every service reaches all four
rows of homes, so one market and one church in the middle serve every home; the short-reach buildings come
twice: two schools at the ends, two taverns and two doctors, one of each for the west and the east half.
A doctor stands on the inner side of its row, behind a road stub, where its small square still covers the
outer rows. The farms lie south of the block; the king's food and theirs keep the store from ever running
empty, which would shrink every home to a tent.
"""
from player import PRICES
from town import Town, build, wait_for_people

# Columns x 6..24, rows y 8..21 of the map.
NOBLE_CITY = [
    "   r#r#r#r#r#r#r#  ",  # A
    "   ##############  ",
    "...................",
    ". s#t#r#.m#r#r#r#  ",  # B
    ". ######d########  ",
    ".  r#r#r#c#r# t#ds#",  # C
    ".  ########## ##.##",
    "...................",
    "   r#r#r#r#r#r#r#  ",  # D
    "   ##############  ",
    "                   ",
    "   f##f##f##f##    ",
    "   ############    ",
    "   ############    ",
]
NOBLE_CITY_AT = (6, 8)


def wait_for_gold(p, amount):
    """Lets the taxes come in until a building of this price leaves the treasury above nothing."""
    return p.wait_until(lambda o: o.gold >= amount + 1)


def build_paid(p, kind, tiles):
    """Builds one at a time, each when the treasury can pay for it."""
    for tile in tiles:
        wait_for_gold(p, PRICES[kind])
        p.dismiss_boxes()  # a threshold passed while we waited brings its box up over the map
        build(p, kind, [tile])


def campaign07(p):
    """The noble city: 22 apartments round one market and one church, every home served five times."""
    p.open_campaign(7)
    t = Town(NOBLE_CITY, *NOBLE_CITY_AT)
    # Streets and farms first, then the market, so that every home placed after it is served at once.
    build(p, "road", t["road"])
    build(p, "farm", t["farm"])
    build(p, "market", t["market"])
    build(p, "residence", t["residence"])
    wait_for_people(p, 100)
    build_paid(p, "church", t["church"])
    wait_for_people(p, 250)
    # The store is empty until the first month ends: homes stay tents until then, whatever they have.
    p.wait_until(lambda o: o.month >= 2)
    build_paid(p, "school", t["school"])
    wait_for_people(p, 500)
    build_paid(p, "doctor", t["doctor"])
    # Four services make 40 people a home at 15 %; at 5 % 48, and 22 homes pass the 1000 the tavern needs.
    p.set_tax(5)
    wait_for_people(p, 1000)
    build_paid(p, "tavern", t["tavern"])
    p.set_tax(15, 5)
    p.await_result(step_ms=5000)


def campaign08(p):
    """Way to the prosperity: the noble city at 5 % tax, 57.6 people in each of its 22 apartments."""
    p.open_campaign(8)
    # Every home already has all five services; a lower tax is all 1250 people need. The king's food
    # and the four farms feed 1267 but for ten a month, and the store left by the last two years is
    # a thousand.
    p.set_tax(5)
    p.wait_until(lambda o: o.population >= 1250, step_ms=1000)
    p.await_result(step_ms=5000)
