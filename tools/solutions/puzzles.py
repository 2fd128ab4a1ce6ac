"""The puzzles' plans: the town each lays out, and when."""
from town import Town, build, wait_for_people


def first_harvest(p):
    """Lets the first month end bring the farm's food in. Until the store holds food no home takes more
    than four people a tile, whatever serves it; from then on the homes fill up."""
    return p.wait_until(lambda o: o.month >= 2 and o.food > 0)


def puzzle01(p):
    """60 people on a 5 x 5 square: three homes and a market, a farm for the first month, no tax."""
    p.open_puzzle(1)
    t = Town([
        "r#.r#",
        "##.##",
        "r#.m#",
        "##.##",
        "  ...",
    ], 13, 13)
    # The first month: a farm where the third home and the end of the street will be.
    build(p, "farm", [(13, 15)])
    build(p, "road", [(15, 13), (15, 14), (16, 17)])
    build(p, "market", t["market"])
    build(p, "residence", [(13, 13), (16, 13)])
    p.set_tax(0)
    first_harvest(p)
    build(p, "demolish", [(13, 15)])
    build(p, "road", [(15, 15), (15, 16), (15, 17)])
    build(p, "residence", [(13, 15)])
    p.await_result()


# Twenty-four homes on an 11 x 11 square, each touching a road tile of its own or a neighbour's (a road
# needs no neighbour and no connection; an exact search found this packing).
TENTS_11 = [(0, 0), (2, 0), (4, 0), (6, 0), (8, 0), (1, 2), (5, 2), (8, 2), (3, 3), (0, 4), (5, 4), (7, 4),
            (9, 4), (2, 5), (0, 6), (4, 6), (6, 6), (8, 6), (2, 7), (4, 8), (7, 8), (9, 8), (0, 9), (2, 9)]


def tents_11(n):
    """The first n homes of the packing above."""
    return TENTS_11[:n]


def tent_puzzle(p, number, count):
    p.open_puzzle(number)
    lo = 10
    homes = tents_11(count)
    taken = {(x + dx, y + dy) for x, y in homes for dx in (0, 1) for dy in (0, 1)}
    roads = []
    for x, y in homes:
        touching = [(x - 1, y), (x - 1, y + 1), (x, y - 1), (x + 1, y - 1), (x, y + 2), (x + 1, y + 2),
                    (x + 2, y), (x + 2, y + 1)]
        free = [t for t in touching if 0 <= t[0] <= 10 and 0 <= t[1] <= 10 and t not in taken]
        if not any(t in roads for t in free):
            roads.append(free[0])
    build(p, "road", [(lo + x, lo + y) for x, y in roads])
    build(p, "residence", [(lo + x, lo + y) for x, y in homes])
    p.await_result()


def puzzle02(p):
    """22 homes on an 11 x 11 square: tents on single road tiles, from an exact packing."""
    tent_puzzle(p, 2, 22)


def puzzle05(p):
    """23 homes on an 11 x 11 square: tents on single road tiles, from an exact packing."""
    tent_puzzle(p, 5, 23)


def puzzle09(p):
    """24 homes on an 11 x 11 square: tents on single road tiles, from an exact packing."""
    tent_puzzle(p, 9, 24)


def puzzle03(p):
    """1600 gold in a year on 9 x 9 from 300: eleven homes round a market, taxes at 30 %."""
    p.open_puzzle(3)
    t = Town([
        "r#r#r#r# ",
        "######## ",
        ".........",
        "r#r#m#r#.",
        "########.",
        "r#r#r#r#.",
        "########.",
        ".........",
    ], 11, 11)
    build(p, "road", t["road"])
    build(p, "market", t["market"])
    build(p, "residence", t["residence"])
    p.set_tax(30)
    p.await_result(step_ms=25000)


def puzzle04(p):
    """200 people on 7 x 7: seven homes, a market and a church; a farm for the first month, no tax."""
    p.open_puzzle(4)
    t = Town([
        "r#r#r#.",
        "######.",
        ".....r#",
        "r#m#.##",
        "####.r#",
        "r#.c###",
        "##.##..",
    ], 12, 12)
    farm = [(12, 12)]  # the top-left corner: two homes and the street beneath them come after the harvest
    later = {(12, 12), (14, 12), (12, 15), (12, 14), (13, 14), (14, 14)}
    build(p, "farm", farm)
    build(p, "road", [r for r in t["road"] if r not in later])
    build(p, "market", t["market"])
    build(p, "residence", [r for r in t["residence"] if r not in later])
    p.set_tax(0)
    first_harvest(p)
    build(p, "demolish", farm)
    build(p, "road", [r for r in t["road"] if r in later])
    build(p, "residence", [r for r in t["residence"] if r in later])
    wait_for_people(p, 100)
    build(p, "church", t["church"])
    p.await_result()


def puzzle06(p):
    """1050 gold in a year on 7 x 7 from 300: eight homes round a market, taxes at 30 %."""
    p.open_puzzle(6)
    t = Town([
        "r#r#r#.",
        "######.",
        ".r#..r#",
        ".##m###",
        "...##r#",
        "r#r#.##",
        "####...",
    ], 12, 12)
    build(p, "road", t["road"])
    build(p, "market", t["market"])
    build(p, "residence", t["residence"])
    p.set_tax(30)
    p.await_result(step_ms=25000)


def grow_after_harvest(p, t, farm, later):
    """Seven homes, a market and the church over a farm in a corner of the town; after the first harvest
    the farm makes way for the streets and homes in `later`, and each service goes up as it unlocks."""
    homes_first = [r for r in t["residence"] if r not in later][:7]  # what one farm feeds
    build(p, "farm", [farm])
    build(p, "road", [r for r in t["road"] if r not in later])
    build(p, "market", t["market"])
    build(p, "residence", homes_first)
    p.set_tax(0)
    wait_for_people(p, 100)
    build(p, "church", t["church"])
    first_harvest(p)
    build(p, "demolish", [farm])
    build(p, "road", [r for r in t["road"] if r in later])
    build(p, "residence", [r for r in t["residence"] if r not in homes_first])
    for people, kind in ((250, "school"), (500, "doctor")):
        if t[kind]:
            wait_for_people(p, people)
            build(p, kind, t[kind])
    p.await_result()


def puzzle07(p):
    """450 people on 9 x 9: eleven homes, a market, a church and a school; a farm for the first month."""
    p.open_puzzle(7)
    t = Town([
        "r#r#r#r#.",
        "########.",
        ".m#...r#.",
        ".##c#.##.",
        ".r###....",
        ".##.s#.r#",
        "....##.##",
        "r#r#r#.r#",
        "######.##",
    ], 11, 11)
    grow_after_harvest(p, t, farm=(11, 17), later={(11, 17), (12, 17), (13, 17), (11, 18), (13, 18)})


def puzzle08(p):
    """900 people on 11 x 11: eighteen homes served by market, church, school and a doctor in the middle."""
    p.open_puzzle(8)
    t = Town([
        "r#r#r#r#.r#",
        "########.##",
        ".........r#",
        "r#s#m#r#.##",
        "########.r#",
        ".....d...##",
        "r#r#c#r#.r#",
        "########.##",
        ".........r#",
        "r#r#r#r#.##",
        "########.  ",
    ], 10, 10)
    grow_after_harvest(p, t, farm=(10, 18), later={(10, 18), (11, 18), (12, 18), (10, 19), (12, 19)})


def puzzle10(p):
    """2000 gold in a year on 9 x 9 from 300: twelve homes, a market, a church at 100 people, taxes 30 %."""
    p.open_puzzle(10)
    t = Town([
        "r#r#r#r#.",
        "########.",
        ".m#...r#.",
        ".##r#.##.",
        ".r###.r#.",
        ".##c#.##.",
        "...##....",
        "r#r#r#r#.",
        "########.",
    ], 11, 11)
    build(p, "road", t["road"])
    build(p, "market", t["market"])
    build(p, "residence", t["residence"])
    p.set_tax(30)
    wait_for_people(p, 100)
    build(p, "church", t["church"])
    p.await_result(step_ms=25000)
