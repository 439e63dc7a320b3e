"""Where the obstacles of the child's lanes lie. The game picks one of three groups for each quarter of the street."""

from baker import *

from .street import LEAD_X

GROUND_Y = 58
SHOES_Y = GROUND_Y + 60  # So high that both a riding and a jumping racer collect them.
MARKERS = {"B": "ban", "M": "int", "?": "pos", "S": "shoes"}  # Block, mud, either, shoes.

# For each quarter, its groups: a letter and the hundreds of pixels ridden. Obstacles leave two seconds between them.
# The first comes late, so that the rivals have pulled away and don't hide it in the tutorial.
# Shoes are followed by things to smash, and then by nothing until the boost has worn off. The two pairs near the
# end let a child who has jumped well overtake the faster rival, who otherwise stays just ahead.
RACE = [
    ["B44 M60 B74 ?88 B102", "B44 B60 M75 ?89 B103", "B44 M60 ?75 B89 B103"],
    ["?116 B130 S142 B152 M160 B167 B192 ?206", "B117 S129 M139 B147 B154 ?179 B193 B207",
     "M117 B131 ?145 S157 B167 B174 M181 B207"],
    ["B221 M235 B249 ?263 B277 ?291 B305", "?221 B235 B250 M264 ?278 B292 B306", "B221 ?236 M250 B264 B278 ?292 B306"],
    ["B320 S332 M342 B350 B357 S380 B390 B398", "?320 S334 B344 B351 M358 S381 M391 B399",
     "B320 S333 B343 M350 B357 S379 B389 ?397"],
]

# The chase: rows across the three lanes, front lane first, with a way through each.
CHASE_ROWS = ["B.. .M. ..B S.M .?. M.. .B?", ".M. ?.. .BM ..S B.. .?. M.B", "..M .B. M.? .S. ..B ?M. .B."]
CHASE_START, CHASE_STEP = 3400, 1300


def group_layer(lane, quarter, variant, spots):
    markers = [layer(f"{MARKERS[letter]}_{index}", at=(x, SHOES_Y if letter == "S" else GROUND_Y))
               for index, (letter, x) in enumerate(spots, 1)]
    return layer(f"ob_pos_{lane}_{quarter:02d}_{variant:02d}", markers)


def race_groups():
    return [group_layer(1, quarter, variant, [(word[0], LEAD_X + 100 * int(word[1:])) for word in words.split()])
            for quarter, variants in enumerate(RACE, 1) for variant, words in enumerate(variants, 1)]


def chase_groups():
    def spots(lane, quarter, variant):
        rows = CHASE_ROWS[(quarter + variant) % len(CHASE_ROWS)].split()
        return [(row[lane - 1], CHASE_START + CHASE_STEP * index)
                for index, row in enumerate(rows, (quarter - 1) * len(rows)) if row[lane - 1] != "."]

    return [group_layer(lane, quarter, variant, spots(lane, quarter, variant))
            for lane in (1, 2, 3) for quarter in (1, 2, 3, 4) for variant in (1, 2, 3)]
