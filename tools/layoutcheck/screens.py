"""Every screen and panel the check visits, as the journeys that reach them. Points are design points on the
1200 x 640 screen; each tap also names its node, so a tap that misses is aimed again from a dump."""

from journey import Again, Capture, Journey, Key, Match, Tap, Wait, frame, named, picture_in


def slot(n, **values):
    """A used save slot's settings."""
    out = {"Slot%d" % n: 1}
    for key, value in values.items():
        out["Slot%d_%s" % (n, key)] = value
    return out


def advanced_slot():
    """Fourteen levels won (level 13 in iron), the fifteenth open, three heroes' worth of gems, items, upgrades."""
    stars = {0: 3, 1: 3, 2: 3, 3: 3, 4: 3, 5: 3, 6: 3, 7: 3, 8: 3, 9: 2, 10: 1, 11: 4, 12: 3, 13: 5}
    values = {"Gem": 5000, "Star": 34, "StarLeft": 20, "NewDown": 14, "DownCount": 14, "hero_0_unlocked": 1,
              "hero_1_unlocked": 1, "HeroUsed": "VALDRIN"}
    for level, value in stars.items():
        values["Level_%d_star" % level] = value
    for item, count in enumerate([2, 1, 3, 0, 12, 4]):
        values["Shop_%d" % item] = count
    for row in range(2):
        for column in range(6):
            values["%d_%d_Upgraded" % (row, column)] = 1
    out = slot(1, **values)
    out["upgrades_icon_sta_isExit"] = True
    return out


def battle_slot(hero="KESTRUN"):
    """A slot for battles: a hero and three of every backpack item."""
    values = {"Gem": 100, "HeroUsed": hero}
    for item in range(6):
        values["Shop_%d" % item] = 3
    return slot(1, **values)


def see(tap, wait, name):
    """A tap, the wait for the screen it opens to settle, and the capture of that screen."""
    return [tap, Wait(wait), Capture(name)]


def merged(*parts):
    out = {}
    for part in parts:
        out.update(part)
    return out


START_CHAIN = Tap(named("startButton"), (600, 317), at=(0.5, 0.6), area=(0.2, 0.45, 0.8, 0.9))
CLOSE_PAGE = Tap(frame("encyclopedia_tow_creep_close_0001.png"), (1176, 616))
BACK = frame("LevelSelect_Back_0001.png")


def card(n):
    """The save-slot card of slot n: the board makes them in the order 2, 1, 3."""
    return named("slotCard", {2: 0, 1: 1, 3: 2}[n])


def flag(level):
    return picture_in("MapFlag", level)


def briefing(level, point):
    return Tap(flag(level), point, at=(0.5, 0.55), area=(0.0, 0.36, 1.0, 0.8))


# The battle's fixed places: level 0's first build spot, the ring's icons around it, the HUD's buttons.
SPOT = (225, 330)
TOWER = (225, 321)
SPOT_PICTURE = picture_in("Terrain", 4)
MONSTERS = ["Thug", "Executioner", "Fallen", "Immortal", "Munra", "Raider", "Scorpion", "Tremor", "WaspHornet",
            "WaspQueen", "Wolf", "Efreeti", "Canibal", "Gorilla", "Hunter", "Priest", "Shaman", "Shield",
            "WingRider", "Blazefang", "Broodguard", "Elite", "Myrmidon", "Nightscale", "Quetzal"]
BACKPACK = Tap(frame("power_portrait_backpack_0001.png"), (1158, 22), at=(0.5, 0.7), area=(0.0, 0.35, 1.0, 1.0))


def item(index, point):
    """Backpack item `index`: named after its count key, tagged with its index."""
    key = "Slot1_Shop_%d" % index
    return Tap(Match("backpack item %d" % index, lambda n: n.name == key and n.tag == index), point)


def wave_flag():
    return picture_in("WaveFlag", 0)


JOURNEYS = [
    Journey("fresh", {}, [
        Wait(1.5),
        Capture("title"),
        *see(START_CHAIN, 0.8, "title_new_slots"),
        *see(Tap(card(1), (295, 280)), 3.6, "map_new"),
        *see(Tap(frame("butShop_0001.png"), (838, 42)), 1.5, "shop_empty"),
        Tap(frame("upgrades_buttons_0003.png"), (1132, 310)),
        Wait(0.4),
        *see(Tap(frame("mapButtons_hero_0001.png"), (678, 42)), 0.5, "hero_room"),
        *see(Tap(picture_in("HeroIcons", 1), (600, 499)), 0.3, "hero_room_locked"),
    ]),
    Journey("used", merged(advanced_slot(), slot(2, Star=3, Gem=20, Level_0_star=3, NewDown=1, DownCount=1)), [
        Wait(1.5),
        *see(START_CHAIN, 0.8, "title_used_slots"),
        *see(Tap(named("deleteItem", 0), (720, 335)), 0.3, "delete_confirm"),
        Tap(named("cancelItem"), (670, 255)),
        Wait(0.3),
        *see(Tap(card(1), (295, 280)), 3.6, "map"),
        *see(Tap(frame("gems_menu/gems_add_button.png"), (998, 608)), 0.6, "gem_panel"),
        Tap(frame("gems_menu/gems_close_button.png"), (1050, 560)),
        Wait(0.6),
        *see(briefing(14, (600, 325)), 0.5, "briefing_locked"),
        Tap(BACK, (1140, 580)),
        Wait(0.4),
        *see(briefing(13, (704, 255)), 0.5, "briefing_campaign"),
        *see(Tap(frame("levelSelect_butModes_0002.png"), (288, 20)), 0.4, "briefing_heroic"),
        *see(Tap(frame("levelSelect_butModes_0003.png"), (432, 20)), 0.4, "briefing_iron"),
        Tap(BACK, (1140, 580)),
        Wait(0.4),
        *see(Tap(frame("butUpgrades_0001.png"), (998, 42)), 0.5, "upgrades"),
        *see(Tap(picture_in("Icons", 24), (576, 544)), 0.3, "upgrades_long_text"),
        Tap(frame("upgrades_buttons_0003.png"), (1092, 45)),
        Wait(0.4),
        *see(Tap(frame("butShop_0001.png"), (838, 42)), 1.5, "shop"),
        *see(Tap(frame("inaps_Icons_0001.png"), (640, 170)), 0.3, "shop_long_text"),
        Key("back"),
        Wait(0.4),
        *see(Tap(frame("mapButtons_hero_0001.png"), (678, 42)), 0.5, "hero_room_bought"),
        Tap(picture_in("HeroIcons", 2), (700, 499)),
        Wait(0.2),
        Tap(frame("getitnow_button.png"), (300, 64)),
        Wait(0.2),
        *see(Tap(frame("select_button.png"), (300, 64)), 0.3, "hero_room_chosen"),
        Tap(BACK, (1104, 563)),
        Wait(0.4),
        *see(Tap(frame("butEncyclopedia_0001.png"), (1158, 42)), 0.4, "encyclopedia"),
        *see(Tap(frame("encyclopedia_button_towers_0001.png"), (380, 416)), 0.4, "tower_pages"),
        CLOSE_PAGE,
        Wait(0.3),
        *see(Tap(frame("encyclopedia_button_enemies_0001.png"), (560, 320)), 0.4, "enemy_pages"),
        *see(Tap(named("nextButton"), (449, 91)), 0.3, "enemy_pages_2"),
        CLOSE_PAGE,
        Wait(0.3),
        *see(Tap(frame("encyclopedia_button_tips_0001.png"), (1032, 141)), 0.4, "tips"),
        *see(Tap(named("nextButton"), (760, 190)), 0.3, "tips_2"),
    ]),
    Journey("rateme", merged(slot(1, Gem=20), {"winCounter": 9}), [
        Wait(1.5),
        START_CHAIN,
        Wait(0.8),
        *see(Tap(card(1), (295, 280)), 3.6, "rateme"),
    ]),
    Journey("battle", battle_slot(), [
        Wait(1.5),
        Capture("battle_hud"),
        *see(BACKPACK, 0.3, "backpack"),
        item(5, (619, 172)),
        BACKPACK,
        item(5, (619, 172)),
        Wait(0.3),
        *see(Tap(frame("kestrun/inactive.png"), (60, 490)), 0.5, "hero_bar"),
        Tap(frame("kestrun/active.png"), (60, 490)),
        Wait(0.4),
        *see(Tap(SPOT_PICTURE, SPOT), 0.4, "build_ring"),
        *see(Tap(frame("main_icons_0002.png"), (292.5, 407.5)), 0.4, "barracks_bar"),
        *see(Tap(frame("main_icons_0001.png"), (157.5, 407.5)), 0.4, "tower_bar"),
        Again(),
        Wait(1.5),
        *see(Tap(SPOT_PICTURE, TOWER), 0.4, "upgrade_panel"),
        Tap(frame("main_icons_0005.png"), (225, 425)),
        Again(),
        Wait(1.5),
        Tap(SPOT_PICTURE, TOWER),
        Wait(0.4),
        Tap(frame("main_icons_0005.png"), (225, 425)),
        Again(),
        Wait(1.5),
        *see(Tap(SPOT_PICTURE, TOWER), 0.4, "specialise_panel"),
        Tap(None, (880, 150)),
        Wait(0.3),
        Tap(wave_flag(), (700, 587)),
        Again(),
        Wait(9.0),
        *see(Tap(picture_in(MONSTERS), (478.8, 549.1)), 0.4, "monster_bar"),
        *see(Tap(frame("hud_buttons_0001.png"), (1156, 596)), 0.5, "options"),
    ], args=["--battle", "4:0"]),
]

# The ends of a battle and the screens no button opens come through the screen harness.
def battle_end(name, mode, end, settle):
    """A level-0 battle whose first wave is called at once and which ends (`end`: "victory:LIVES" or
    "defeat") 4 s in; captured once its panel has settled."""
    return Journey(name, battle_slot(), [
        Wait(0.5),
        Tap(wave_flag(), (1160, 365)),
        Again(),
        Wait(settle),
        Capture(name),
    ], args=["--battle", "0:%d" % mode, "--screen", end, "--screen-at", "4"], harness=True)


JOURNEYS += [battle_end("victory_%d_stars" % stars, 0, "victory:%d" % lives, 6.5)
             for stars, lives in ((1, 5), (2, 15), (3, 20))]
JOURNEYS += [
    battle_end("victory_heroic", 1, "victory:20", 6.5),
    battle_end("defeat", 0, "defeat", 4.5),
    Journey("credits", {}, [Wait(1.0), Capture("credits")], args=["--screen", "credits"], harness=True),
    Journey("comic", {}, [
        Wait(3.0),
        Capture("comic"),
        *see(Tap(frame("comicContinue.png"), (900, 83)), 2.5, "comic_2"),
    ], args=["--screen", "comic"], harness=True),
]
