"""Level tables: what each map gives (flags, exit, build spots), its roads and its waves.

Every coordinate here is a map point (origin at the lower left of the 1200 x 1000 map
image); generate.py converts levels 0 to 12 into their file coordinates.
"""

import math

STEP = 12.0                 # map units between two path points
LANES = (0.0, 9.0, -9.0)    # lane offsets across a road: path 0 in the middle, paths 1 and 2 beside it
LIFE = 20

# ---------------------------------------------------------------- what each map gives
# flags: wave-flag points in order; start: flags that run for the first wave;
# exit: exit marker; spots: build spots as (tag, x, y).

LEVELS = {
    0: dict(flags=[(1160, 545), (1160, 505)], start=[0, 1], exit=(105, 530), spots=[
        (1, 600, 780), (9, 320, 690), (4, 520, 610), (5, 675, 610), (6, 475, 530), (7, 720, 530),
        (2, 520, 445), (3, 675, 445), (10, 320, 340), (8, 600, 270)]),
    1: dict(flags=[(980, 40), (40, 270)], start=[0], exit=(678, 950), spots=[
        (1, 610, 820), (13, 340, 750), (12, 650, 650), (3, 535, 620), (10, 540, 560), (7, 590, 460),
        (9, 310, 440), (6, 900, 440), (2, 380, 360), (8, 250, 360), (4, 590, 300), (5, 920, 260),
        (11, 530, 220)]),
    2: dict(flags=[(678, 950), (1160, 320)], start=[0, 1], exit=(56, 463), spots=[
        (14, 700, 730), (12, 580, 660), (13, 700, 660), (11, 430, 650), (2, 280, 550), (1, 160, 530),
        (7, 620, 470), (8, 720, 470), (6, 520, 460), (5, 440, 420), (10, 960, 380), (9, 850, 370),
        (4, 620, 300)]),
    3: dict(flags=[(40, 243), (1139, 200)], start=[1], exit=(566, 937), spots=[
        (15, 880, 520), (5, 865, 284), (13, 836, 450), (14, 745, 530), (12, 710, 407), (1, 660, 818),
        (4, 599, 716), (11, 597, 350), (8, 545, 520), (3, 449, 713), (10, 460, 344), (7, 395, 518),
        (2, 348, 713), (9, 324, 340), (6, 281, 517)]),
    4: dict(flags=[(700, 767), (740, 767)], start=[0, 1], exit=(636, 60), spots=[
        (1, 690, 654), (5, 471, 642), (2, 650, 574), (6, 452, 554), (13, 225, 510), (7, 471, 475),
        (3, 725, 456), (4, 950, 422), (14, 250, 420), (8, 506, 405), (15, 295, 340), (16, 162, 334),
        (9, 556, 330), (10, 830, 295), (11, 615, 265), (12, 550, 210)]),
    5: dict(flags=[(40, 637), (1140, 490), (40, 450)], start=[0, 1, 2], exit=(612, 58), spots=[
        (14, 311, 712), (3, 687, 606), (11, 435, 550), (12, 300, 550), (13, 170, 550), (1, 858, 466),
        (4, 631, 474), (8, 558, 390), (9, 446, 373), (10, 316, 374), (5, 668, 343), (6, 747, 305),
        (7, 851, 290)]),
    6: dict(flags=[(40, 360), (40, 610), (756, 940), (1145, 560)], start=[0, 1, 2, 3], exit=(600, 53), spots=[
        (1, 350, 690), (2, 815, 750), (3, 275, 510), (4, 670, 520), (5, 960, 575), (6, 750, 450),
        (7, 535, 350), (8, 820, 380), (9, 1080, 370), (10, 810, 190)]),
    7: dict(flags=[(1160, 340), (1160, 680)], start=[0, 1], exit=(41, 466), spots=[
        (1, 325, 770), (2, 535, 765), (3, 410, 600), (4, 570, 600), (5, 930, 600), (6, 290, 460),
        (7, 475, 355), (8, 685, 420), (9, 920, 420), (10, 630, 220)]),
    8: dict(flags=[(526, 960), (40, 540), (1140, 530)], start=[0, 1, 2], exit=(946, 50), spots=[
        (1, 500, 760), (2, 400, 730), (3, 245, 620), (4, 485, 570), (5, 675, 600), (6, 540, 460),
        (7, 290, 430), (8, 750, 350), (9, 645, 510), (10, 540, 230)]),
    9: dict(flags=[(830, 960), (1140, 300)], start=[0, 1], exit=(26, 557), spots=[
        (1, 650, 800), (2, 435, 735), (3, 815, 690), (4, 180, 610), (5, 440, 620), (6, 350, 520),
        (7, 290, 350), (8, 460, 410), (9, 790, 320), (10, 470, 240)]),
    10: dict(flags=[(610, 710), (650, 710)], start=[0, 1], exit=(767, 45), spots=[
        (1, 184, 330), (2, 251, 410), (3, 247, 566), (4, 345, 630), (5, 381, 540), (6, 450, 450),
        (7, 414, 320), (8, 1014, 560), (9, 890, 550), (10, 816, 450), (11, 820, 380), (12, 916, 280),
        (13, 740, 280), (14, 1016, 410)]),
    11: dict(flags=[(343, 710), (878, 820), (1140, 750), (1100, 480), (700, 40)], start=[0, 1, 2, 3, 4],
             exit=(17, 408), spots=[
        (1, 850, 710), (2, 500, 610), (3, 220, 510), (4, 780, 540), (5, 930, 520), (6, 450, 440),
        (7, 250, 380), (8, 740, 350), (9, 940, 320), (10, 420, 250)]),
    12: dict(flags=[(450, 800), (40, 300), (1091, 710)], start=[0, 1, 2], exit=(1166, 249), spots=[
        (1, 230, 630), (2, 320, 630), (3, 436, 630), (4, 518, 690), (5, 589, 603), (6, 363, 440),
        (7, 502, 420), (8, 270, 320), (9, 510, 230), (10, 677, 290), (11, 890, 160), (12, 922, 330),
        (13, 715, 450), (14, 792, 520), (15, 967, 520)]),
    13: dict(flags=[(60, 630), (75, 290), (670, 415)], start=[1], exit=(1100, 250), spots=[
        (1, 145, 386), (2, 166, 216), (3, 285, 216), (4, 340, 400), (5, 760, 380), (6, 950, 220),
        (7, 900, 620), (9, 200, 560), (10, 250, 720), (11, 600, 610), (12, 750, 600), (13, 650, 730),
        (8, 750, 725), (14, 820, 510), (15, 900, 420)]),
    14: dict(flags=[(29, 967), (21, 220)], start=[0, 1], exit=(1130, 798), spots=[
        (1, 460, 900), (2, 188, 800), (3, 188, 714), (4, 120, 550), (5, 250, 550), (6, 400, 750),
        (7, 500, 750), (9, 140, 150), (10, 370, 150), (11, 370, 330), (12, 120, 330), (13, 580, 330),
        (8, 580, 150), (14, 770, 330), (15, 770, 150), (16, 1000, 895), (17, 970, 750), (18, 970, 550),
        (19, 770, 510)]),
    15: dict(flags=[(1139, 323), (1136, 522), (1143, 737), (90, 323), (90, 522), (90, 737)], start=[0, 1],
             exit=(597, 511), spots=[
        (1, 67, 610), (2, 179, 609), (3, 56, 409), (4, 161, 413), (5, 164, 207), (6, 159, 801),
        (7, 397, 410), (8, 399, 602), (9, 514, 412), (10, 519, 613), (11, 682, 417), (12, 692, 603),
        (13, 797, 421), (14, 806, 596), (15, 992, 413), (16, 994, 614), (17, 1089, 406), (18, 1093, 615),
        (19, 1003, 829), (20, 992, 223)]),
}

# The level-16 map plays on level 15's files with build spots of its own: level 15's roads serve them too.
LEVEL16_SPOTS = [(1, -136, 501), (2, 175, 493), (3, 257, 883), (4, 492, 663), (5, 497, 374), (6, 649, 368)]

# ---------------------------------------------------------------- roads
# Each road: "from" = index of the wave flag it starts at (or a map point), "points" = control
# polyline from its first point to beyond the map edge past the exit. "boss": only the boss uses it.

ROUTES = {
    0: dict(roads=[
        dict(from_=0, corner=30, points=[(1160, 548), (1000, 552), (880, 548), (792, 532), (742, 612), (700, 700),
                                         (600, 722), (480, 705), (452, 615), (380, 640), (320, 628), (200, 600),
                                         (105, 530), (-60, 530)]),
        dict(from_=1, corner=30, points=[(1160, 502), (1000, 498), (830, 490), (790, 430), (720, 385), (597, 385),
                                         (520, 380), (462, 395), (452, 445), (410, 530), (300, 525), (160, 530), (105, 530),
                                         (-60, 530)]),
        dict(from_=1, corner=30, points=[(1160, 502), (1000, 498), (830, 490), (790, 430), (720, 385), (665, 300),
                                         (640, 210), (560, 210), (470, 260), (388, 332), (350, 272), (260, 285),
                                         (170, 420), (105, 530), (-60, 530)]),
    ]),
    1: dict(roads=[
        dict(from_=0, points=[(980, 40), (985, 250), (978, 440), (890, 535), (760, 565), (715, 650), (690, 760),
                              (680, 830), (678, 950), (678, 1060)]),
        dict(from_=1, points=[(40, 270), (250, 300), (380, 300), (458, 275), (458, 200), (530, 145), (615, 190),
                              (655, 300), (655, 460), (605, 560), (602, 620), (560, 700), (530, 800), (590, 915),
                              (678, 950), (678, 1060)]),
        dict(from_=1, points=[(40, 270), (140, 285), (178, 350), (182, 400), (245, 448), (255, 560), (340, 688),
                              (420, 720), (480, 820), (600, 920), (678, 950), (678, 1060)]),
    ]),
    2: dict(roads=[
        dict(from_=0, points=[(678, 950), (700, 880), (772, 800), (775, 690), (748, 596), (640, 590), (470, 595),
                              (400, 590), (350, 530), (290, 488), (160, 470), (56, 463), (-60, 463)]),
        dict(from_=1, points=[(1160, 320), (960, 322), (905, 300), (815, 300), (768, 405), (620, 410), (540, 400),
                              (500, 350), (420, 342), (360, 385), (330, 450), (290, 488), (160, 470), (56, 463),
                              (-60, 463)]),
        dict(from_=1, points=[(1160, 320), (960, 322), (850, 300), (700, 245), (620, 235), (545, 265), (500, 350),
                              (420, 342), (360, 385), (330, 450), (290, 488), (160, 470), (56, 463), (-60, 463)]),
    ]),
    3: dict(roads=[
        dict(from_=0, points=[(40, 243), (220, 250), (262, 330), (250, 430), (212, 520), (222, 610), (340, 652), (470, 640),
                              (524, 700), (524, 810), (566, 937), (566, 1060)]),
        dict(from_=1, points=[(1139, 200), (960, 195), (800, 230), (765, 330), (765, 430), (808, 528),
                              (800, 640), (740, 760), (700, 880), (566, 937), (566, 1060)]),
        dict(from_=1, points=[(1139, 200), (960, 190), (780, 205), (640, 250), (530, 290), (528, 430),
                              (470, 520), (470, 615), (524, 700), (524, 810), (566, 937), (566, 1060)]),
    ]),
    4: dict(roads=[
        dict(from_=0, points=[(700, 767), (560, 745), (400, 730), (250, 660), (162, 570), (160, 500), (185, 420),
                              (228, 335), (262, 272), (380, 252), (476, 228), (515, 140), (600, 100), (636, 60),
                              (636, -60)]),
        dict(from_=1, points=[(740, 767), (765, 680), (765, 620), (718, 572), (790, 470), (885, 425), (897, 330),
                              (880, 220), (700, 140), (636, 60), (636, -60)]),
        dict(from_=0, points=[(700, 767), (620, 710), (540, 650), (520, 554), (538, 475), (572, 405), (625, 340),
                              (692, 272), (692, 190), (636, 60), (636, -60)]),
    ]),
    5: dict(step=10.0, roads=[
        dict(from_=0, points=[(40, 637), (200, 650), (311, 656), (368, 600), (368, 500), (440, 482), (502, 430),
                              (502, 360), (558, 326), (668, 280), (747, 243), (851, 228), (960, 200), (960, 140),
                              (800, 110), (612, 58), (612, -60)]),
        dict(from_=1, points=[(1140, 490), (1000, 478), (925, 455), (918, 300), (960, 200), (960, 140), (800, 110),
                              (612, 58), (612, -60)]),
        dict(from_=2, points=[(40, 450), (170, 488), (300, 490), (381, 440), (381, 330), (446, 310), (558, 326),
                              (668, 280), (747, 243), (851, 228), (960, 200), (960, 140), (800, 110), (612, 58),
                              (612, -60)]),
        # The genie's road: out of the boss door at the top of the map.
        dict(from_=(670, 830), boss=True, points=[(670, 830), (752, 700), (752, 606), (700, 530), (696, 474),
                                                 (760, 440), (860, 398), (918, 330), (918, 300), (960, 200),
                                                 (960, 140), (800, 110), (612, 58), (612, -60)]),
    ]),
    6: dict(roads=[
        dict(from_=0, points=[(40, 360), (190, 415), (275, 458), (390, 430), (470, 350), (482, 260), (560, 170),
                              (600, 53), (600, -60)]),
        dict(from_=1, points=[(40, 610), (200, 622), (350, 628), (480, 600), (608, 560), (605, 500), (650, 430),
                              (752, 385), (750, 280), (745, 190), (700, 110), (600, 53), (600, -60)]),
        dict(from_=2, points=[(756, 940), (752, 830), (750, 752), (690, 650), (608, 560), (605, 500), (650, 430),
                              (752, 385), (750, 280), (745, 190), (700, 110), (600, 53), (600, -60)]),
        dict(from_=3, points=[(1145, 560), (1040, 522), (962, 512), (1010, 440), (1015, 370), (990, 270),
                              (900, 165), (810, 122), (700, 100), (600, 53), (600, -60)]),
    ]),
    7: dict(roads=[
        dict(from_=1, points=[(1160, 680), (1060, 662), (996, 612), (960, 540), (870, 540), (800, 610), (760, 670),
                              (650, 702), (535, 705), (488, 655), (490, 570), (410, 532), (362, 478), (345, 405),
                              (290, 390), (180, 425), (41, 466), (-60, 466)]),
        dict(from_=0, points=[(1160, 340), (920, 362), (760, 362), (688, 360), (706, 300), (712, 232), (680, 160), (630, 146),
                              (575, 162), (552, 230), (478, 290), (360, 325), (290, 390), (180, 425), (41, 466),
                              (-60, 466)]),
        dict(from_=1, points=[(1160, 680), (1060, 662), (996, 612), (960, 540), (870, 540), (800, 610), (760, 670),
                              (650, 702), (535, 705), (430, 712), (325, 714), (220, 664), (100, 520), (41, 466),
                              (-60, 466)]),
    ]),
    8: dict(roads=[
        dict(from_=0, points=[(526, 960), (555, 860), (565, 760), (560, 660), (550, 575), (580, 512), (606, 455),
                              (560, 396), (490, 320), (470, 240), (485, 168), (560, 152), (700, 150), (880, 130),
                              (946, 100), (946, 50), (946, -60)]),
        dict(from_=1, points=[(40, 540), (180, 548), (250, 552), (320, 590), (358, 655), (400, 676), (442, 640),
                              (422, 570), (400, 500), (356, 430), (410, 330), (490, 320), (470, 240), (485, 168),
                              (560, 152), (700, 150), (880, 130), (946, 100), (946, 50), (946, -60)]),
        dict(from_=2, points=[(1140, 530), (1000, 560), (850, 610), (742, 610), (712, 540), (705, 470), (686, 380),
                              (690, 300), (780, 248), (900, 160), (946, 100), (946, 50), (946, -60)]),
    ]),
    9: dict(roads=[
        dict(from_=0, points=[(830, 960), (770, 880), (715, 800), (745, 725), (750, 680), (650, 655), (530, 645),
                              (520, 575), (440, 545), (405, 478), (350, 455), (250, 495), (180, 540), (100, 552),
                              (26, 557), (-60, 557)]),
        dict(from_=1, points=[(1140, 300), (950, 268), (790, 256), (640, 262), (540, 240), (526, 330), (460, 348),
                              (362, 348), (345, 288), (290, 280), (200, 315), (120, 450), (26, 557), (-60, 557)]),
        dict(from_=0, points=[(830, 960), (770, 880), (715, 800), (745, 725), (750, 680), (650, 680), (435, 680),
                              (300, 655), (252, 620), (240, 560), (180, 540), (100, 552), (26, 557), (-60, 557)]),
    ]),
    10: dict(step=10.0, roads=[
        # Road 0 is the great ape's: long enough for its jumps along path 1.
        dict(from_=0, points=[(610, 710), (560, 800), (450, 880), (300, 850), (200, 720), (180, 566), (184, 470),
                              (160, 390), (118, 330), (140, 270), (200, 250), (300, 245), (414, 252), (482, 290),
                              (500, 360), (518, 450), (500, 520), (450, 560), (412, 620), (440, 690), (560, 645),
                              (700, 620), (750, 520), (750, 380), (805, 300), (800, 225), (740, 210), (760, 130),
                              (767, 45), (767, -60)]),
        dict(from_=1, points=[(650, 710), (720, 870), (900, 945), (1090, 910), (1165, 790), (1090, 670), (952, 650),
                              (952, 560), (950, 440), (982, 340), (985, 250), (1060, 190), (1160, 140),
                              (1120, 50), (900, 45), (767, 45), (767, -60)]),
    ]),
    11: dict(roads=[
        dict(from_=0, points=[(343, 710), (330, 610), (287, 515), (312, 432), (316, 380), (290, 330), (250, 316),
                              (130, 348), (17, 408), (-60, 408)]),
        dict(from_=1, points=[(878, 820), (800, 790), (778, 712), (680, 652), (566, 600), (545, 520), (560, 450),
                              (560, 392), (450, 376), (330, 338), (250, 316), (130, 348), (17, 408), (-60, 408)]),
        dict(from_=2, points=[(1140, 750), (1000, 700), (850, 648), (855, 530), (812, 430), (806, 350), (770, 292),
                              (700, 280), (620, 316), (560, 392), (450, 376), (330, 338), (250, 316), (130, 348),
                              (17, 408), (-60, 408)]),
        dict(from_=3, points=[(1100, 480), (995, 470), (930, 456), (880, 400), (875, 320), (855, 265), (790, 260),
                              (700, 280), (620, 316), (560, 392), (450, 376), (330, 338), (250, 316), (130, 348),
                              (17, 408), (-60, 408)]),
        dict(from_=4, points=[(700, 40), (650, 120), (560, 190), (487, 250), (470, 320), (420, 362), (330, 338),
                              (250, 316), (130, 348), (17, 408), (-60, 408)]),
    ]),
    12: dict(roads=[
        dict(from_=0, corner=45, points=[(450, 800), (452, 700), (380, 682), (300, 700), (220, 720), (160, 660),
                                         (160, 600), (200, 565), (320, 570), (436, 570), (470, 530), (432, 470),
                                         (432, 400), (440, 300), (445, 180), (510, 160), (600, 190), (677, 224),
                                         (760, 200), (822, 170), (830, 110), (890, 92), (950, 110), (1060, 220),
                                         (1166, 249), (1260, 249)]),
        dict(from_=1, corner=45, points=[(40, 300), (160, 270), (270, 256), (380, 246), (440, 240), (445, 180),
                                         (510, 160), (600, 190), (677, 224), (760, 200), (822, 170), (830, 110),
                                         (890, 92), (950, 110), (1060, 220), (1166, 249), (1260, 249)]),
        dict(from_=2, corner=45, points=[(1091, 710), (1032, 600), (1032, 520), (1000, 420), (987, 330),
                                         (1060, 262), (1166, 249), (1260, 249)]),
        dict(from_=0, corner=45, points=[(450, 800), (560, 760), (654, 680), (654, 603), (652, 530), (650, 450),
                                         (652, 370), (612, 292), (575, 230), (600, 190), (677, 224), (760, 200),
                                         (822, 170), (830, 110), (890, 92), (950, 110), (1060, 220), (1166, 249),
                                         (1260, 249)]),
        dict(from_=2, corner=45, points=[(1091, 710), (950, 640), (860, 530), (860, 470), (790, 455), (745, 360),
                                         (745, 280), (760, 200), (822, 170), (830, 110), (890, 92), (950, 110),
                                         (1060, 220), (1166, 249), (1260, 249)]),
    ]),
    13: dict(roads=[
        dict(from_=1, corner=30, points=[(75, 290), (145, 322), (222, 292), (225, 216), (240, 160), (310, 150),
                                         (352, 210), (350, 300), (345, 335), (450, 330), (600, 318), (760, 316),
                                         (885, 225), (890, 165), (950, 150), (1010, 170), (1100, 250), (1260, 250)]),
        dict(from_=0, corner=30, points=[(60, 630), (160, 655), (250, 658), (300, 635), (268, 570), (275, 480),
                                         (275, 400), (290, 345), (345, 335), (450, 330), (600, 318), (760, 316),
                                         (885, 225), (890, 165), (950, 150), (1010, 170), (1100, 250), (1260, 250)]),
        dict(from_=2, corner=30, points=[(670, 415), (675, 520), (675, 605), (650, 668), (750, 665), (835, 625),
                                         (848, 572), (905, 552), (885, 505), (940, 485), (968, 440), (965, 370),
                                         (1000, 300), (1100, 250), (1260, 250)]),
    ]),
    14: dict(roads=[
        dict(from_=0, corner=30, points=[(29, 967), (140, 912), (300, 862), (460, 838), (700, 832),
                                         (1000, 832), (1130, 798), (1260, 798)]),
        dict(from_=1, corner=30, points=[(21, 220), (120, 264), (370, 264), (580, 264), (770, 260), (820, 275),
                                         (840, 330), (838, 510), (900, 482), (970, 478), (1020, 500), (1040, 550),
                                         (1035, 750), (1130, 798), (1260, 798)]),
        dict(from_=0, corner=30, points=[(29, 967), (105, 870), (118, 800), (118, 700), (125, 640), (185, 600),
                                         (182, 550), (200, 500), (250, 480), (300, 500), (330, 560), (400, 686),
                                         (500, 686), (600, 650), (700, 520), (715, 462), (770, 440), (825, 460),
                                         (838, 510), (900, 482), (970, 478), (1020, 500), (1040, 550), (1035, 750),
                                         (1130, 798), (1260, 798)]),
        dict(from_=1, corner=30, points=[(21, 220), (90, 110), (140, 86), (370, 86), (580, 86), (770, 82), (820, 95),
                                         (840, 150), (840, 330), (838, 510), (900, 482), (970, 478), (1020, 500),
                                         (1040, 550), (1035, 750), (1130, 798), (1260, 798)]),
    ]),
    # The exit marker stands in the middle of the map, where the six roads meet: every road ends on it
    # (ends_at_exit), so monsters leave there and no road runs on past it.
    15: dict(ends_at_exit=True, roads=[
        dict(from_=0, corner=30, points=[(1139, 323), (1089, 348), (992, 350), (900, 352), (797, 358), (740, 372),
                                         (742, 450), (700, 500), (597, 511)]),
        dict(from_=1, corner=30, points=[(1136, 522), (1093, 550), (994, 552), (806, 536), (692, 543), (640, 530),
                                         (597, 511)]),
        dict(from_=2, corner=30, points=[(1143, 737), (1060, 768), (1003, 768), (900, 725), (749, 680), (650, 660),
                                         (605, 630), (600, 560), (597, 511)]),
        dict(from_=3, corner=30, points=[(90, 323), (110, 356), (161, 350), (230, 330), (330, 345), (397, 348),
                                         (440, 318), (497, 310), (579, 340), (579, 412), (597, 511)]),
        dict(from_=4, corner=30, points=[(90, 522), (105, 556), (179, 551), (245, 520), (330, 540), (399, 540),
                                         (519, 552), (597, 511)]),
        dict(from_=5, corner=30, points=[(90, 737), (159, 738), (230, 748), (257, 825), (330, 785), (450, 760),
                                         (540, 740), (562, 680), (605, 630), (600, 560), (597, 511)]),
        dict(from_=0, corner=30, points=[(1139, 323), (1070, 280), (1057, 223), (1050, 170), (992, 156), (935, 170),
                                         (927, 223), (870, 300), (797, 358), (740, 372), (742, 450), (700, 500),
                                         (597, 511)]),
        dict(from_=3, corner=30, points=[(90, 323), (100, 260), (99, 207), (110, 155), (164, 142), (220, 155),
                                         (229, 207), (280, 300), (330, 345), (397, 348), (440, 318), (497, 310),
                                         (579, 340), (579, 412), (597, 511)]),
    ]),
}

# Roads start from their flag; "from" in the check is the flag index or a map point.
for _spec in ROUTES.values():
    for _road in _spec["roads"]:
        _road["from"] = _road.pop("from_")


def first_wave_roads(level):
    start = LEVELS[level]["start"]
    return [i for i, road in enumerate(ROUTES[level]["roads"])
            if not road.get("boss") and road["from"] in start]


# ---------------------------------------------------------------- monsters

# Rough strength of one monster of each code (about hit points / 40, more for flyers,
# fast walkers, burrowers and monsters that rise again).
THREAT = {0: 1, 1: 4, 2: 1.5, 3: 10, 4: 2.5, 5: 2.5, 6: 9, 7: 12, 8: 2, 9: 20, 10: 80,
          11: 5, 12: 60, 13: 3, 14: 12, 15: 12, 16: 12, 17: 13,
          18: 5, 19: 10, 20: 30, 21: 30, 22: 13, 23: 14}
GENIE, GREAT_APE = 100, 101
REGIONS = {"desert": range(0, 11), "jungle": range(11, 18), "underground": range(18, 24)}


def region_of(level):
    return "desert" if level <= 5 else "jungle" if level <= 10 else "underground"


def region_codes(level):
    codes = set(REGIONS[region_of(level)])
    if level == 5:
        codes.add(GENIE)
    if level == 10:
        codes.add(GREAT_APE)
    return codes


# Campaign per level: start gold, wave count, threat of the first and last wave, the roster as
# (code, first campaign wave it appears in), and the boss as (code, wave index, road, path).
WAVES = {
    # The first map is won with level-1 archers alone (upgrades open from the second map): waves of thugs
    # that grow little, raiders only in the last. Wolves outrun the first arrows; their first wave is past
    # the campaign's last, so they come only in heroic (two waves earlier) and iron (whole roster). The gold
    # pays for five archers at once, so a newcomer who builds by the entrance keeps most lives.
    0: dict(gold=400, waves=6, budget=(10, 16), roster=[(0, 0), (1, 5), (2, 6)]),
    # The second map is won with archers alone: wolves (now hit walking every way) join in the second wave,
    # once the first rewards have paid for towers on both roads; waves that grow to a little over twice
    # the first leave a newcomer building archers by the entrance a few lives.
    1: dict(gold=350, waves=7, budget=(8, 20), roster=[(0, 0), (2, 1), (1, 2), (5, 3)]),
    2: dict(gold=400, waves=8, budget=(15, 70), roster=[(0, 0), (1, 0), (2, 0), (5, 1), (3, 3), (4, 4)]),
    # Levels 3 and 4 grow a little slower than the line, so that a newcomer gets about as far on them as
    # on the maps after them (the genie of level 5 stops a player who casts nothing early in any case).
    3: dict(gold=450, waves=8, budget=(16, 70),
            roster=[(0, 0), (1, 0), (2, 0), (5, 0), (3, 1), (8, 3), (7, 4)]),
    4: dict(gold=500, waves=9, budget=(18, 80),
            roster=[(0, 0), (1, 0), (2, 0), (3, 0), (5, 0), (8, 1), (7, 2), (6, 3), (9, 5)]),
    5: dict(gold=600, waves=8, budget=(25, 110),
            roster=[(0, 0), (1, 0), (2, 0), (3, 0), (5, 0), (6, 0), (7, 0), (8, 2), (9, 2), (10, 6)],
            boss=(GENIE, 1, 3, 0)),
    6: dict(gold=650, waves=8, budget=(25, 110), roster=[(11, 0), (13, 0), (16, 2), (14, 4)]),
    7: dict(gold=700, waves=9, budget=(28, 125), roster=[(11, 0), (13, 0), (16, 0), (14, 2), (17, 3)]),
    8: dict(gold=750, waves=10, budget=(30, 140),
            roster=[(11, 0), (13, 0), (14, 0), (16, 0), (17, 1), (15, 3), (12, 7)]),
    9: dict(gold=800, waves=10, budget=(34, 155),
            roster=[(11, 0), (13, 0), (14, 0), (15, 0), (16, 0), (17, 0), (12, 5)]),
    10: dict(gold=900, waves=11, budget=(38, 170),
             roster=[(11, 0), (13, 0), (14, 0), (15, 0), (16, 0), (17, 0), (12, 3)],
             boss=(GREAT_APE, -1, 0, 1)),
    11: dict(gold=1200, waves=10, budget=(35, 150), roster=[(18, 0), (19, 2), (22, 4)]),
    # Three roads from three sides: more gold than the neighbours and waves a little under the line.
    12: dict(gold=1500, waves=11, budget=(36, 158), roster=[(18, 0), (19, 0), (22, 2), (23, 4)]),
    13: dict(gold=1400, waves=11, budget=(40, 175), roster=[(18, 0), (19, 0), (22, 0), (23, 2), (20, 5)]),
    # Heavier waves than the line: the map's many spots by two long roads make it easier than its neighbours.
    14: dict(gold=1500, waves=12, budget=(48, 215),
             roster=[(18, 0), (19, 0), (22, 0), (23, 0), (20, 3), (21, 6)]),
    15: dict(gold=1600, waves=13, budget=(45, 210),
             roster=[(18, 0), (19, 0), (22, 0), (23, 0), (20, 2), (21, 4)]),
}

# Play modes: 0 campaign, 1 heroic (stronger waves, monsters earlier), 2 iron (half as many,
# much denser waves with the whole roster, a little more gold).
MODES = {
    0: dict(wave_scale=1.0, budget_scale=1.0, unlock_shift=0, gold_scale=1.0),
    1: dict(wave_scale=1.0, budget_scale=1.5, unlock_shift=2, gold_scale=1.0),
    2: dict(wave_scale=0.5, budget_scale=2.2, unlock_shift=99, gold_scale=1.25),
}


class Lcg:
    """Small fixed pseudo-random source, so the files come out the same on every run."""

    def __init__(self, seed):
        self.state = (seed * 2654435761 + 12345) & 0xFFFFFFFF

    def next(self, n):
        self.state = (self.state * 1103515245 + 12345) & 0x7FFFFFFF
        return (self.state >> 8) % n


def wave_budgets(spec, mode):
    m = MODES[mode]
    n = max(2, round(spec["waves"] * m["wave_scale"]))
    lo, hi = spec["budget"]
    if mode == 2:
        lo = (lo + hi) / 2  # iron starts where the campaign is halfway
    out = []
    for w in range(n):
        t = w / (n - 1)
        out.append(m["budget_scale"] * lo * (hi / lo) ** t)
    return out


def pick_type(rng, types, avg, newest):
    """Types near the wave's average strength are likelier; the newest type gets a push."""
    weights = []
    for code, first in types:
        closeness = 1.0 / (1.0 + abs(math.log(THREAT[code] / avg)))
        w = int(100 * closeness * (2.5 if first == newest else 1.0)) + 1
        weights.append(w)
    roll = rng.next(sum(weights))
    for (code, _), w in zip(types, weights):
        if roll < w:
            return code
        roll -= w
    return types[-1][0]


def make_waves(level, mode, lane_counts):
    """Returns ({gold, life, wave}, waves); a wave is a list of groups, a group a list of (type, road, path)."""
    spec = WAVES[level]
    m = MODES[mode]
    roads = [i for i, r in enumerate(ROUTES[level]["roads"]) if not r.get("boss")]
    budgets = wave_budgets(spec, mode)
    waves = []
    for w, budget in enumerate(budgets):
        rng = Lcg(level * 1000 + mode * 100 + w)
        types = [(c, f) for c, f in spec["roster"] if f - m["unlock_shift"] <= w]
        types = [(c, max(0, f - m["unlock_shift"])) for c, f in types]
        newest = max(f for _, f in types)
        wave_roads = first_wave_roads(level) if w == 0 else roads
        count = min(8 + 2 * w + (6 if mode else 0), 48)
        avg = max(1.0, budget / count)
        groups, left, tremors, turn = [], budget, 0, rng.next(len(wave_roads))
        boss = spec.get("boss")
        if boss and (boss[1] == w or (boss[1] == -1 and w == len(budgets) - 1)):
            groups.append([(boss[0], boss[2], boss[3])])
            left *= 0.6
        while left >= 1.0:
            # Burrowers only come up for soldiers: a few per wave at most.
            fits = [t for t in types if THREAT[t[0]] <= left and (t[0] != 8 or tremors < 3)]
            code = pick_type(rng, fits or types[:1], avg, newest)
            size = 1 if THREAT[code] >= 12 else 1 + rng.next(3)
            size = max(1, min(size, int(left // THREAT[code]) or 1))
            # Some groups go down two roads at once.
            spread = 2 if len(wave_roads) > 1 and size >= 2 and rng.next(4) == 0 else 1
            if code == 8:
                size, spread = max(1, min(size, 3 - tremors)), 1
                tremors += size
            group = []
            for s in range(spread):
                road = wave_roads[(turn + s) % len(wave_roads)]
                lane0 = rng.next(lane_counts[road])
                for k in range(size):
                    group.append((code, road, (lane0 + k) % lane_counts[road]))
            turn += spread
            groups.append(group)
            left -= THREAT[code] * size * spread
        waves.append(groups)
    data = {"gold": int(round(spec["gold"] * m["gold_scale"] / 10.0) * 10), "life": LIFE, "wave": len(waves)}
    return data, waves


# ---------------------------------------------------------------- boss room

def _mean_step(path):
    return sum(math.dist(a, b) for a, b in zip(path, path[1:])) / (len(path) - 1)


def check_boss_room(level, mode, waves, paths):
    """The bosses' skills index into paths: make sure those indices exist (speed 20 for both)."""
    errors = []
    entries = [(int(e["type"]), int(e["road"]), int(e["path"])) for wave in waves for g in wave for e in g]
    sides = [(r, k) for r in range(len(paths)) for k in range(1, len(paths[r]))]
    for code, r, k in entries:
        if code == GENIE:
            own = paths[r][k]
            step = _mean_step(own)
            # Claps at 5, 25 and 45 s; genies start 10 points past the boss on every side path.
            for t in (5, 25, 45):
                idx = int(20 * t / step) + 10
                for sr, sk in sides:
                    if idx >= len(paths[sr][sk]):
                        errors.append("mode %d: genie clap at %d s needs index %d on road %d path %d (%d points)"
                                      % (mode, t, idx, sr, sk, len(paths[sr][sk])))
        elif code == GREAT_APE:
            own = paths[r][k]
            step = _mean_step(own)
            first = int(20 * 20 / step) + 60
            if first >= len(own):
                errors.append("mode %d: ape's first jump needs index %d (%d points)" % (mode, first, len(own)))
            if len(paths) < 1 or len(paths[0]) < 2 or len(paths[0][1]) < 101:
                errors.append("mode %d: road 0 path 1 needs 101 points" % mode)
            last = 100 + int(20 * 50 / step)
            need = max(first, last) + 1
            for sr, sk in sides:
                if len(paths[sr][sk]) < need:
                    errors.append("mode %d: ape's offspring need %d points on road %d path %d (%d)"
                                  % (mode, need, sr, sk, len(paths[sr][sk])))
    return errors
