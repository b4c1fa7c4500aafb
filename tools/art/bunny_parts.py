"""The bunny drawn as parts (facing right) and the poses built from them.

Keys: F fur, M fur shade, D deep shade, B belly, P inner ear / blush,
N nose, E eye, W eye shine / tail, K skin detail (headband, patch...).
The outline is added around the whole silhouette afterwards.
"""

HEAD = """
...FFFFF...
.FFFFFFFFF.
FFFFFFFFFFF
FFFFFFFWEFF
FFFFFFFEEFF
MFFFFFFFFFN
.MFFFFFPPF.
..MMMMMMM..
"""

# Ears, anchored so that (0, 0) is the head's top-left corner.
EARS = {
    # standing straight up
    "up": ((1, -8), """
..MM.FF.
.MDM.FPF
.MDM.FPF
.MDM.FPF
.MDM.FPF
.MDM.FPF
.MMM.FFF
..MM.FF.
"""),
    # swept back by speed
    "back": ((-3, -6), """
.MM.......
MDMM..FF..
.MDMM.FPFF
..MDMMFPPF
...MMMFFPF
.....MFFFF
......FFF.
"""),
    # bent tips (idle breathing)
    "bent": ((1, -7), """
.MMM.....
MDM..FFF.
MDM.FPPFF
MDM.FPF..
MDM.FPF..
MMM.FPF..
.MM.FFF..
"""),
    # flying up while falling
    "fly": ((0, -9), """
MM....FF.
MDM..FPF.
.MDM.FPF.
.MDM.FPF.
.MDM.FPF.
..MM.FPF.
..MM.FFF.
...M..FF.
...M..FF.
"""),
    # flat against the back when ducking
    "flat": ((-6, -1), """
..MMMMMM...
.MDDDDDMM..
..FFFFFFFFF
.FPPPPPPFF.
..FFFFFFF..
"""),
}

BODY = """
..FFFFFF.
.FFFFFBBF
FFFFFBBBF
FFFFFBBBF
MFFFFFBBF
MMFFFFFF.
.MMMMMMM.
"""

TAIL = """
.WW
WWW
.W.
"""

FOOT = """
.FFF
MMMF
"""

FOOT_BACK = """
.MMM
DDDM
"""

ARM = """
FF
MF
"""

# Curled up for the double-jump flip, the ears streaming back over the curled
# back so the spin still reads as a bunny; rotated in quarter turns. Stamped two
# columns left and three rows up of where the ball's body sits (the skins'
# details are placed on the body).
BALL = """
.MMM.............
MDDMM..FFF.......
.MMDMM.FPPFF.....
...MMDMMFPPFF....
.....MMMFFFPF....
.....FFFFFFFFF...
....FFFFFFFFWEF..
...FFFFFFFFFEEFF.
...FFFFFFFFFFFFN.
..FWWFFFFFFFFPFF.
..FWWFFFFBBBFFF..
...FFFFFFBBBFF...
...MFFFFFFFFFF...
....MMFFFFFFFM...
......MMMMMMM....
"""

# Seen from behind on a ladder; arms are added per frame.
LADDER = """
...FF...FF...
..FMMF.FMMF..
..FMMF.FMMF..
..FMMF.FMMF..
..FMMF.FMMF..
...FF...FF...
..FFFFFFFFF..
.FFFFFFFFFFF.
.FFFFFFFFFFF.
.FFFFFFFFFFF.
.MFFFFFFFFFM.
..MMMFFFMMM..
...FFFFFFF...
..FFFFFFFFF..
.FFFFWWWFFFF.
.FFFFWWWFFFF.
..FFFFWFFFF..
..MMFFFFFMM..
"""

ARM_UP = """
FF
FM
MM
"""

FOOT_LADDER = """
FF
MM
"""
