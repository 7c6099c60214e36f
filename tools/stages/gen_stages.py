"""Writes data/stages/stages.json: every stage asset the dungeon tables can launch, with its monster
sets, wave bounds, pauses, sensors and floor, from the encounter plan of data/master/encounters.json.

Difficulty s (0 to 1) of the plan sets the pace: harder stages send larger waves with shorter pauses
and are longer. Run from the repository root: python3 tools/stages/gen_stages.py"""

import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
plan = json.load(open(os.path.join(ROOT, "data/master/encounters.json"), encoding="utf-8"))


def pace(s):
    lo = 1 + int(round(2 * s))
    return dict(min=lo, max=lo + 1, minTime=round(3.0 - 1.2 * s, 2), maxTime=round(4.0 - 1.5 * s, 2))


def wave_list(ids):
    # The first monster of a list comes twice as often as the others.
    return [dict(id=m, per=2.0 if k == 0 else 1.0) for k, m in enumerate(ids)]


def monster_set(entry):
    return dict(monsters=wave_list(entry["waves"]), boss=entry.get("boss", -1), middle=entry.get("middle", []),
                rareBoss=entry.get("rare_boss", -1), rarePer=10 if "rare_boss" in entry else 0, **pace(entry["s"]))


def stage(key, s, own, sets=(), boss=True, sky=1, bgm=0, level_up=True, endless=False):
    length = int(round(120 + 200 * s))
    st = dict(key=key, own=own, sets=list(sets), bossX=length if boss else -1, sky=sky, bgm=bgm)
    st["sensors"] = []
    if boss:
        st["sensors"].append(dict(kind="boss", x=length - 12))
    if level_up:
        st["sensors"].append(dict(kind="levelUp", x=length // 3, min=1, max=1))
    if any(x["middle"] for x in st["sets"]):
        st["sensors"].append(dict(kind="middle", x=int(length * 0.6) - 10, id=0))
    pieces = 6 if endless else 2
    st["ground"] = [247 * k for k in range(pieces)]
    if endless:
        for k in range(pieces):
            st["sensors"].append(dict(kind="ground", x=247 * k + 120, ori=(k - 1) % pieces, move=k))
    return st


main = {e["index"]: e for e in plan["main"]}
stages = []
skies_main = [1, 7, 2, 7, 3, 3, 4, 15, 5, 10, 6, 11]
# World 0: one layout per dungeon, run with the stage's own list.
for k in range(12):
    e = main[k]
    stages.append(stage("Assets/98_Prefab/Stage/01_Main/0/ST%d.prefab" % (k + 1), e["s"], monster_set(e),
                        sky=skies_main[k], bgm=k % 4))
# Worlds 1 to 5: layouts 0 and 1 hold four sets, layout 2 one; world 6 one layout of six sets.
for w, base in enumerate([12, 21, 30, 39, 48], start=1):
    for layout, (first, count) in enumerate([(base, 4), (base + 4, 4), (base + 8, 1)]):
        sets = [monster_set(main[first + j]) for j in range(count)]
        s = main[first + count - 1]["s"]
        stages.append(stage("Assets/98_Prefab/Stage/01_Main/%d/ST%d.prefab" % (w, layout + 1), s, sets[0], sets,
                            sky=[18, 19, 20, 22, 23][w - 1], bgm=4 + w % 4))
sets = [monster_set(main[57 + j]) for j in range(6)]
stages.append(stage("Assets/98_Prefab/Stage/01_Main/6/ST1.prefab", main[62]["s"], sets[0], sets, sky=29, bgm=8))

# Event dungeons: one stage each; the undersea cave holds one set per depth level.
for e in plan["event"]:
    i = e["index"]
    if "sets" in e:
        sets = [monster_set(x) for x in e["sets"]]
        stages.append(stage("Assets/98_Prefab/Stage/02_Event/ST%d.prefab" % (i + 1), e["sets"][-1]["s"], sets[0],
                            sets, sky=25, bgm=9))
    else:
        stages.append(stage("Assets/98_Prefab/Stage/02_Event/ST%d.prefab" % (i + 1), e["s"], monster_set(e),
                            sky=[8, 9, 12, 16, 21, 24, 26, 30, 31][i % 9], bgm=9 + i % 3))

# The endless tower: no boss; the floor moves ahead of the party.
en = plan["endless"][0]
stages.append(stage("Assets/98_Prefab/Stage/03_Mugen/ST1.prefab", en["s"], monster_set(dict(en, boss=-1)),
                    boss=False, sky=14, bgm=12, level_up=False, endless=True))

# Big dungeon: four layouts of ten floors, the floor index within the layout is the set.
for layout in range(4):
    floors = [f for f in plan["big"] if f["layout"] == layout]
    floors.sort(key=lambda f: f["set"])
    sets = [monster_set(f) for f in floors]
    stages.append(stage("Assets/98_Prefab/Stage/04_Big/ST%d.prefab" % (layout + 1), floors[-1]["s"], sets[0], sets,
                        sky=[13, 11, 27, 16][layout], bgm=10))

# Laboratory: one layout, one set per laboratory.
labs = [monster_set(x) for x in plan["labo"]]
stages.append(stage("Assets/98_Prefab/Stage/06_Labo/ST1.prefab", plan["labo"][0]["s"], labs[0], labs, sky=28,
                    bgm=11))

# Music and sky per stage index and mode (the battle scene's stage table): main by dungeon index, the
# others by their stage index; the laboratory reads its sky from entry 0 and its music by dungeon.
key_of = {st["key"]: st for st in stages}
table = {"0": [], "1": [], "2": [], "3": [], "4": [], "5": []}
world_of = [0] * 12 + [1] * 9 + [2] * 9 + [3] * 9 + [4] * 9 + [5] * 9 + [6] * 6
for i in range(63):
    w = world_of[i]
    if w == 0:
        key = "Assets/98_Prefab/Stage/01_Main/0/ST%d.prefab" % (i + 1)
    else:
        key = "Assets/98_Prefab/Stage/01_Main/%d/ST1.prefab" % w
    table["0"].append(dict(bgm=key_of[key]["bgm"], sky=key_of[key]["sky"]))
for i in range(31):
    st = key_of["Assets/98_Prefab/Stage/02_Event/ST%d.prefab" % (i + 1)]
    table["1"].append(dict(bgm=st["bgm"], sky=st["sky"]))
table["2"].append(dict(bgm=12, sky=14))
for layout in range(4):
    st = key_of["Assets/98_Prefab/Stage/04_Big/ST%d.prefab" % (layout + 1)]
    table["3"].append(dict(bgm=st["bgm"], sky=st["sky"]))
for i in range(5):
    table["5"].append(dict(bgm=11, sky=28))

# Ordinary monsters' behaviour: every third wave monster of a list shoots, every fifth list's second
# monster blows itself up; the rest strike in melee.
ranged, bomber = set(), set()
for n, st in enumerate(stages):
    for s in [st["own"]] + st["sets"]:
        ids = [m["id"] for m in s["monsters"]]
        if len(ids) >= 3:
            ranged.add(ids[2])
        if n % 5 == 0 and len(ids) >= 2 and ids[1] not in ranged:
            bomber.add(ids[1])

out = dict(stages=stages, table=table, skies=sorted({st["sky"] for st in stages}),
           ranged=sorted(ranged), bomber=sorted(bomber))
with open(os.path.join(ROOT, "data/stages/stages.json"), "w", encoding="utf-8") as f:
    json.dump(out, f, ensure_ascii=False, indent=1)
print(len(stages), "stages")
