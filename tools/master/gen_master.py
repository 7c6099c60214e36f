#!/usr/bin/env python3
"""Writes the master tables under data/master/ from the roster, the world and the curves below.

    tools/master/gen_master.py [OUTPUT_DIR]     (default: data/master next to this tool)

The output is deterministic: the same tables come out on every run, so a diff of data/master/ shows
exactly what an edit of these scripts changed. The game itself never runs this; it reads the JSON it
wrote, and the content check of the test suite guards every file whether it came from here or from a
hand edit.
"""

import json
import os
import sys

sys.dont_write_bytecode = True  # keep the tool folder free of caches

from master_roster import (ITEMS, N_CHARS, N_WEAPONS, NOT_DROPPED, R_CHARS, R_WEAPONS,
                           SR_CHARS, SR_WEAPONS, UR_CHARS, UR_WEAPONS, WEAPON_KINDS, WARRIOR, WIZARD, MONK,
                           THIEF, FIRE, LEAF, WATER, DARK, LIGHT, NONE)
import master_world as world
from master_texts import (ELEMENT_WORD, PASSIVES, SKILL2_NAME, UR_SKILL2_WORD, WEAPON_SKILLS, skill_mes)

RARE_KEYS = ["n", "r", "sr", "ur"]
RARE_LABELS = ["N", "R", "SR", "UR"]
JOB_KEYS = {0: "none", WARRIOR: "warrior", WIZARD: "wizard", MONK: "monk", THIEF: "thief"}


def jitter(seed, spread):
    """A fixed pseudo-random factor in [1 - spread, 1 + spread] for a row, so rows of one rarity
    differ a little without anyone typing numbers by hand."""
    x = (seed * 2654435761 + 97) % 4294967296
    x = (x ^ (x >> 13)) * 1274126177 % 4294967296
    return 1.0 + spread * ((x % 10001) / 5000.0 - 1.0)


# ---------------------------------------------------------------------------------------------
# Characters
# ---------------------------------------------------------------------------------------------

# Per rarity: (base, growth per level) of HP, attack, defence and attack speed; level-up and sale
# gold (base, per level); the power of the first skill and its cooldown.
CHAR_RARITY = [
    dict(hp=(100, 14.0), atk=(20, 1.3), vit=(10, 0.70), spd=(0.80, 0.0015), up=(20, 6), sell=(30, 3),
         power=100, sec=18),
    dict(hp=(130, 19.0), atk=(26, 1.8), vit=(13, 0.95), spd=(0.82, 0.0020), up=(40, 12), sell=(60, 6),
         power=150, sec=17),
    dict(hp=(180, 30.0), atk=(35, 3.0), vit=(18, 1.50), spd=(0.85, 0.0028), up=(80, 25), sell=(200, 15),
         power=220, sec=16),
    dict(hp=(260, 50.0), atk=(48, 4.8), vit=(24, 2.30), spd=(0.88, 0.0035), up=(150, 45), sell=(800, 40),
         power=300, sec=15),
]
# Per job: factors on HP, attack, defence and attack speed.
CHAR_JOB = {
    WARRIOR: (1.15, 1.00, 1.20, 0.95),
    WIZARD: (0.80, 1.25, 0.75, 0.90),
    MONK: (1.00, 0.80, 1.00, 0.90),
    THIEF: (0.95, 1.10, 0.90, 1.10),
}
HEALS = [(30, 60), (70, 130), (160, 300), (400, 800)]  # heal-all bounds by rarity

SKILL1_NAME = {
    WARRIOR: ["{e}斬り", "{e}剛斬", "{e}烈斬", "{e}天翔斬"],
    WIZARD: ["{e}の魔弾", "{e}の魔砲", "{e}の大魔法", "{e}の極大魔法"],
    THIEF: ["{e}の一閃", "{e}の急所突き", "{e}の影討ち", "{e}の絶影"],
    MONK: ["癒しの祈り", "癒しの光", "大いなる癒し", "天恵の癒し"],
}
# The second skill of N to SR characters by job and rarity; N characters have one skill only.
SKILL2_TYPE = {
    WARRIOR: [0, 10, 18, None],
    WIZARD: [0, 19, 22, None],
    THIEF: [0, 11, 7, None],
    MONK: [0, 17, 9, None],
}


def skill(rare, job, element, skill_type, slot, name):
    power = CHAR_RARITY[rare]["power"]
    sec = CHAR_RARITY[rare]["sec"] if slot == 1 else CHAR_RARITY[rare]["sec"] + 12
    buff = -1
    lo = 0
    if skill_type == 0:
        return dict(Sec=0, Name="", Mes="", Type=0, Zokusei=-1, Max=0, Min=0, Buff=-1)
    if skill_type in (1, 7, 18):
        hi = power if slot == 1 else int(power * 1.4)
    elif skill_type == 3:
        hi = [30, 40, 50, 60][rare]
    elif skill_type in (2, 8):
        lo, hi = HEALS[rare]
        if skill_type == 8:
            lo, hi = lo * 2, hi * 2
    elif skill_type in (15, 21):
        hi = HEALS[rare][1] * (2 if skill_type == 15 else 1)
    elif skill_type == 16:
        hi = HEALS[rare][1]
    elif skill_type == 19:
        hi = [0, 150, 400, 1200][rare]
    elif skill_type == 22:
        hi = [0, 20, 30, 40][rare]
    else:
        hi = 0
    if skill_type == 18:
        buff = 0 if job in (WARRIOR, THIEF) else 2
    if skill_type == 20:
        buff = 4 if job == THIEF else 0
        sec = max(sec, 30)
    if skill_type in (4, 5, 12, 23, 24):
        sec = max(sec, 45)
    return dict(Sec=sec, Name=name, Mes=skill_mes(skill_type, element, hi, lo, buff), Type=skill_type,
                Zokusei=element, Max=hi, Min=lo, Buff=buff)


def char_row(rare, row, name, job, element, passive, skill2_type=None):
    r = CHAR_RARITY[rare]
    fh, fa, fv, fs = CHAR_JOB[job]
    seed = rare * 1000 + row
    jh, ja, jv = jitter(seed, 0.06), jitter(seed + 7, 0.06), jitter(seed + 13, 0.06)
    word = ELEMENT_WORD[element]
    skill1_type = 2 if job == MONK else (3 if job == THIEF else 1)
    s1 = skill(rare, job, element, skill1_type, 1, SKILL1_NAME[job][rare].format(e=word))
    if skill2_type is None:
        skill2_type = SKILL2_TYPE[job][rare]
    if rare == 3:
        s2_name = name + "の" + UR_SKILL2_WORD[skill2_type]
    else:
        s2_name = SKILL2_NAME.get(skill2_type, "")
    s2 = skill(rare, job, element, skill2_type, 2, s2_name)
    dragon = rare == 3 and 39 <= row <= 44
    out = dict(
        Name=name,
        Job=job,
        zokusei=element,
        Icon=f"chr/{RARE_KEYS[rare]}/{row:03d}",
        Anim=f"anim/{JOB_KEYS[job]}_std",
        Size=200.0 if dragon else 160.0,
        PosY=10.0 if dragon else 0.0,
        PosX=0.0,
        BaseHp=int(r["hp"][0] * fh * jh),
        BaseAtk=int(r["atk"][0] * fa * ja),
        BaseVit=int(r["vit"][0] * fv * jv),
        BaseAtkSpd=round(r["spd"][0] * fs, 3),
        BaseUpGold=r["up"][0],
        BaseSellGold=r["sell"][0],
        BiasHp=round(r["hp"][1] * fh * jh, 2),
        BiasAtk=round(r["atk"][1] * fa * ja, 2),
        BiasVit=round(r["vit"][1] * fv * jv, 2),
        BiasAtkSpd=round(r["spd"][1] * fs, 4),
        BiasUpGold=r["up"][1],
        BiasSellGold=r["sell"][1],
        PusibSkill=passive,
        PushibName=PASSIVES[passive][0],
        PushibMes=PASSIVES[passive][1],
    )
    for slot, s in ((1, s1), (2, s2)):
        for key in ("Sec", "Name", "Mes", "Type", "Zokusei", "Max", "Min", "Buff"):
            out[f"Skill{slot}{key}"] = s[key]
    return out


def char_tables():
    tables = []
    sources = [N_CHARS, R_CHARS, SR_CHARS]
    for rare, rows in enumerate(sources):
        tables.append([char_row(rare, i, *row) for i, row in enumerate(rows)])
    tables.append([char_row(3, i, name, job, element, passive, s2)
                   for i, (name, job, element, passive, s2) in enumerate(UR_CHARS)])
    return tables


# ---------------------------------------------------------------------------------------------
# Weapons
# ---------------------------------------------------------------------------------------------

# Per rarity at level 100: attack, HP and defence budgets; the level-100 speed of quick weapons;
# sale and shop gold (base, per level).
WEAPON_RARITY = [
    dict(atk=25, hp=160, vit=12, spd=0.5, sell=(20, 2), buy=(200, 20)),
    dict(atk=40, hp=280, vit=22, spd=0.7, sell=(50, 5), buy=(500, 40)),
    dict(atk=65, hp=480, vit=40, spd=0.9, sell=(150, 12), buy=(1500, 120)),
    dict(atk=95, hp=900, vit=75, spd=1.05, sell=(500, 40), buy=(5000, 400)),
]


def weapon_row(rare, row, name, kind, skill_value, shop, renkin):
    w = WEAPON_RARITY[rare]
    ka, kh, kv, quick = WEAPON_KINDS[kind]
    j = jitter(5000 + rare * 100 + row, 0.05)

    def split(total):
        # A fifth of the level-100 value comes with the weapon, the rest grows with its level.
        return int(total * 0.2), round(total * 0.8 / 100, 3)

    batk, gatk = split(w["atk"] * ka * j)
    bhp, ghp = split(w["hp"] * kh * j)
    bvit, gvit = split(w["vit"] * kv * j)
    bspd, gspd = (round(w["spd"] * 0.2, 3), round(w["spd"] * 0.8 / 100, 5)) if quick else (0.0, 0.0)
    skill_name, skill_text = WEAPON_SKILLS[skill_value]
    return dict(Name=name, Icon=f"wpn/{RARE_KEYS[rare]}/{row:03d}", Shop=shop, Renkin=renkin, BaseHp=bhp,
                BaseAtk=batk, BaseVit=bvit, BaseAtkSpd=bspd, BaseSellGold=w["sell"][0], BaseBuyGold=w["buy"][0],
                BiasHp=ghp, BiasAtk=gatk, BiasVit=gvit, BiasAtkSpd=gspd, BiasSellGold=w["sell"][1],
                BiasBuyGold=w["buy"][1], Skill=skill_value, PushibName=skill_name, PushibMes=skill_text)


def weapon_tables():
    return [[weapon_row(rare, i, *row) for i, row in enumerate(rows)]
            for rare, rows in enumerate([N_WEAPONS, R_WEAPONS, SR_WEAPONS, UR_WEAPONS])]


def droppable_weapons(tables):
    return {rare: [i for i in range(len(rows)) if i not in NOT_DROPPED.get(rare, set())]
            for rare, rows in enumerate(tables)}


# ---------------------------------------------------------------------------------------------
# Monsters
# ---------------------------------------------------------------------------------------------

# The party the content at difficulty s is made for, as one typical member: from three level-1
# starters at s = 0 to a levelled UR party with UR weapons at s = 1.
def ref_atk(s):
    return 24 * (600 / 24) ** s


def ref_vit(s):
    return 12 * (260 / 12) ** s


def ref_hp(s):
    return 125 * (5500 / 125) ** s


# What one party hit should deal at s (damage numbers grow, but slower than attack).
def party_hit(s):
    return 60 * (ref_atk(s) / 24) ** 0.5


# How many hits of the reference party each kind of monster takes, and how many of its own hits a
# reference member takes before falling.
HITS_TAKEN = {"wave": lambda s: 3.0, "middle": lambda s: 14 + 6 * s, "boss": lambda s: 24 + 51 * s,
              "rare": lambda s: 30.0}
HITS_GIVEN = {"wave": lambda s: 34 + 16 * s, "middle": lambda s: 16 + 8 * s, "boss": lambda s: 18 - 2 * s,
              "rare": lambda s: 20.0}
GOLD = {"wave": 1, "middle": 5, "boss": 15, "rare": 40}
EXP = {"wave": 1, "middle": 4, "boss": 12, "rare": 20}

MATERIAL_KINDS = {"wood": (0, 1, 2), "ore": (3, 4, 5), "skin": (6, 7, 8), "gold": (9, 10, 10)}
CRYSTAL = {FIRE: (11, 12), LIGHT: (13, 14), DARK: (15, 16), WATER: (17, 18), LEAF: (19, 20), NONE: (3, 4)}
SECOND_MATERIAL = {"wood": "skin", "ore": "wood", "skin": "ore", "gold": "ore"}


def weapon_rarities(s):
    if s < 0.2:
        return [0, 0]
    if s < 0.4:
        return [0, 1]
    if s < 0.6:
        return [1, 2]
    if s < 0.8:
        return [2, 2]
    return [2, 3]


class MonsterBook:
    def __init__(self, weapons):
        self.rows = {}
        self.droppable = droppable_weapons(weapons)

    def pick_weapon(self, rare, seed, taken=()):
        # Rows of one table stay distinct, so the encyclopedia never lists a weapon twice.
        rows = self.droppable[rare]
        for k in range(len(rows)):
            row = rows[(seed + k) % len(rows)]
            if (rare, row) not in taken:
                return row
        return rows[seed % len(rows)]

    def add(self, mid, name, element, s, kind, material, scale=1.0, gold=1.0, exp=1.0, weapon_per=1.0,
            items=None, char=None):
        assert mid not in self.rows, mid
        j = jitter(9000 + mid, 0.06)
        hit = party_hit(s)
        vit = max(1, round(30 * ref_atk(s) / hit * jitter(9100 + mid, 0.08)))
        hp = min(99999, max(1, round(30 * ref_atk(s) / vit * HITS_TAKEN[kind](s) * j * scale)))
        atk = max(1, round(ref_hp(s) * ref_vit(s) / (30 * HITS_GIVEN[kind](s)) * jitter(9200 + mid, 0.06) * scale))
        base_gold = 8 * (1 + 40 * s ** 1.5)
        base_exp = 6 * (1 + 20 * s)
        drop_gold = round(base_gold * GOLD[kind] * gold)
        drop_exp = round(base_exp * EXP[kind] * exp)

        if items is None:
            first, sp, hp_kind = MATERIAL_KINDS[material]
            second = MATERIAL_KINDS[SECOND_MATERIAL[material]][0]
            small, large = CRYSTAL[element]
            main_material = first if s < 0.35 else (sp if s < 0.7 else hp_kind)
            wanted = [(1.0, main_material), (0.5, small), (0.3, second if s < 0.35 else sp)]
            if s >= 0.4 or kind != "wave":
                wanted.append((0.15, large))
            # One row per kind: a kind already listed gives its place to the next material up.
            spare = [sp, second, hp_kind, MATERIAL_KINDS[SECOND_MATERIAL[material]][1]]
            items = []
            for per, k in wanted:
                while any(k == taken for _, taken in items) and spare:
                    k = spare.pop(0)
                if all(k != taken for _, taken in items):
                    items.append((per, k))
        item_per = {"wave": 0.3, "middle": 0.6, "boss": 1.0, "rare": 1.0}[kind]

        rarities = weapon_rarities(s)
        if kind == "wave":
            plan = [(1.0, rarities[0], mid), (0.5, rarities[1], mid + 3)]
        else:
            top = min(3, rarities[1] + 1)
            plan = [(1.0, rarities[0], mid), (0.6, rarities[1], mid + 5), (0.3, rarities[1], mid + 11),
                    (0.1, top, mid + 17)]
        wepn = []
        for per, rare, seed in plan:
            wepn.append((per, rare, self.pick_weapon(rare, seed, {(r, w) for _, r, w in wepn})))
        wepn_per = {"wave": 0.04, "middle": 0.12, "boss": 0.25, "rare": 0.6}[kind] * weapon_per

        drop_char = dict(Per=0.0, rare=-1, ur_idx=-1, sr_idx=-1)
        if char is not None:
            which, row, per = char
            if which == "UR":
                drop_char = dict(Per=per, rare=3, ur_idx=row, sr_idx=-1)
            else:
                drop_char = dict(Per=per, rare=2, ur_idx=-1, sr_idx=row)

        self.rows[mid] = dict(
            Name=name, zokusei=element, Icon=f"mon/{mid:03d}", Hp=hp, Atk=atk, Vit=vit, DropGold=drop_gold,
            DropExp=drop_exp,
            drop=dict(WeponDropPer=round(min(1.0, wepn_per), 3), ItemDropPer=item_per,
                      drop_item=[dict(Per=p, item=k) for p, k in items[:4]],
                      drop_wepn=[dict(Per=p, rare=r, wepn=w) for p, r, w in wepn[:4]],
                      drop_char=drop_char))
        return mid


def build_monsters(weapons):
    """Every monster row and the encounter plan: which monsters each dungeon is meant to field.

    Ids: main dungeons 0-252 (four per dungeon: three wave monsters and the boss; id 168, between
    dungeons 41 and 42, is the rare monster of the quest), big dungeon floors 253-340, the undersea
    fish 341-360, the undersea depth bosses 361-369, the event dungeons 370-459, the laboratories
    460-469 and the endless tower 470-475."""
    book = MonsterBook(weapons)
    plan = dict(main=[], event=[], big=[], labo=[], endless=[])

    # Main dungeons.
    sr_drops = [0, 1, 2, 3, 4, 7, 8]
    dragon_drops = {20: 39, 29: 40, 38: 41, 47: 42, 56: 43, 62: 44, 9: 6}
    next_id = 0
    bosses = {}
    for d in world.main_dungeons():
        if next_id == 168:
            name, element, s = world.RARE_MONSTER
            book.add(168, name, element, s, "rare", "skin", gold=2.0)
            next_id = 169
        i, s = d["index"], d["s"]
        waves = []
        for k in range(3):
            element = d["elements"][0] if k < 2 else d["elements"][1]
            base = world.BASES[element][(3 * d["stage"] + k) % len(world.BASES[element])]
            waves.append(book.add(next_id + k, d["prefix"] + base, element, s, "wave", d["material"]))
        if i in dragon_drops:
            char = ("UR", dragon_drops[i], 0.15)
        else:
            char = ("SR", sr_drops[i % len(sr_drops)], 0.2 if i < 12 else 0.25)
        boss = book.add(next_id + 3, d["boss"], d["boss_element"], s, "boss", d["material"], char=char)
        bosses[i] = boss
        next_id += 4
        entry = dict(index=i, s=round(s, 3), waves=waves, middle=[], boss=boss)
        first_of_world = i in (12, 21, 30, 39, 48, 57)
        if i >= 12 and not first_of_world:
            entry["middle"] = [bosses[i - 1]]
        if 39 <= i <= 42:
            entry["rare_boss"] = 168
        plan["main"].append(entry)
    assert next_id == 253, next_id

    # Big dungeon floors: each layout has twelve wave monsters (two of each element), shared by its
    # ten floors; each floor has its own boss.
    layout_waves = {}
    mid = 253
    for layout in range(4):
        s = world.big_s(layout * 10 + 5)
        ids = {}
        for element in (FIRE, LEAF, WATER, DARK, LIGHT, NONE):
            for k in range(2):
                base = world.BASES[element][(6 + 2 * layout + k) % len(world.BASES[element])]
                ids.setdefault(element, []).append(
                    book.add(mid, world.BIG_LAYOUT_PREFIX[layout] + base, element, s, "wave", "ore"))
                mid += 1
        layout_waves[layout] = ids
    big_chars = {29: ("UR", 65, 0.15), 39: ("UR", 79, 0.15)}
    for floor in range(40):
        name, element = world.BIG_BOSSES[floor]
        s = world.big_s(floor)
        potion = 24 + floor % 4
        items = [(1.0, 5), (0.6, 8), (0.4, potion), (0.2, 2)]
        char = big_chars.get(floor, ("SR", [0, 1, 2, 3, 4, 7, 8][floor % 7], 0.2))
        boss = book.add(mid, name, element, s, "boss", "ore", items=items, char=char)
        mid += 1
        layout = floor // 10
        other = {FIRE: LEAF, LEAF: WATER, WATER: FIRE, DARK: LIGHT, LIGHT: DARK, NONE: FIRE}[element]
        entry = dict(index=floor, layout=layout, set=floor % 10, s=round(s, 3),
                     waves=layout_waves[layout][element] + layout_waves[layout][other][:1], middle=[], boss=boss)
        plan["big"].append(entry)
    for k in range(1, 40):
        if k % 10:
            plan["big"][k]["middle"] = [plan["big"][k - 1]["boss"]]
    assert mid == 341, mid

    # The undersea cave: twenty fish and a boss per depth level.
    for f, (name, first_level, element) in enumerate(world.FISH):
        s = world.UNDERSEA_S[first_level]
        melons = [(0.8, 21)] + ([(0.3, 22)] if first_level >= 3 else []) + ([(0.1, 23)] if first_level >= 6 else [])
        book.add(341 + f, name, element, s, "wave", "skin", items=melons + [(0.3, 17)])
    undersea_sets = []
    for level, (name, element) in enumerate(world.UNDERSEA_BOSSES):
        s = world.UNDERSEA_S[level]
        items = [(1.0, 21), (0.5, 22), (0.2, 23), (0.3, 18)]
        char = ("UR", 25, 0.15) if level == 8 else ("SR", 2, 0.2)
        boss = book.add(361 + level, name, element, s, "boss", "skin", items=items, char=char)
        fish = [341 + f for f, (_, first, _) in enumerate(world.FISH) if first <= level]
        undersea_sets.append(dict(level=level, s=round(s, 3), waves=fish[-6:], middle=[], boss=boss))

    # Event dungeons.
    mid = 370
    for e, event in enumerate(world.EVENTS):
        if event is None:
            plan["event"].append(dict(index=e, sets=undersea_sets))
            continue
        prefix, elements, material, boss_name, boss_element = event
        s = world.LEVEL_S[world.EVENT_LEVEL[e]]
        gold = 8.0 if e == 0 else 1.0
        exp = 8.0 if e == 1 else 1.0
        weapon_per = 4.0 if e == 2 else 1.0
        waves = []
        for k in range(2):
            base = world.BASES[elements[k]][(e * 5 + k) % len(world.BASES[elements[k]])]
            waves.append(book.add(mid + k, prefix + base, elements[k], s, "wave", material, gold=gold, exp=exp,
                                  weapon_per=weapon_per))
        which, row = world.EVENT_BOSS_CHAR[e]
        boss = book.add(mid + 2, boss_name, boss_element, s, "boss", material, gold=gold, exp=exp,
                        weapon_per=weapon_per, char=(which, row, 0.15 if which == "UR" else 0.25))
        mid += 3
        plan["event"].append(dict(index=e, s=round(s, 3), waves=waves, middle=[], boss=boss))
    assert mid == 460, mid

    # Laboratories: one wave monster and a boss each, paying stat potions.
    for lab, (prefix, element, potions) in enumerate(world.LABS):
        s = world.LAB_S
        wave_items = [(0.3, p) for p in potions] if len(potions) > 1 else [(0.5, potions[0]), (0.4, CRYSTAL[element][0])]
        boss_items = [(1.0, p) for p in potions] if len(potions) > 1 else [(1.0, potions[0]), (0.5, CRYSTAL[element][1])]
        wave = book.add(460 + 2 * lab, prefix + world.BASES[element][lab + 2], element, s, "wave", "ore",
                        items=wave_items)
        boss = book.add(461 + 2 * lab, world.LAB_BOSSES[lab], element, s, "boss", "ore", items=boss_items)
        plan["labo"].append(dict(index=lab, s=s, waves=[wave], middle=[], boss=boss))

    # The endless tower: no boss, the waves grow with time.
    waves = [book.add(470 + k, name, element, world.ENDLESS_S, "wave", "ore")
             for k, (name, element) in enumerate(world.ENDLESS)]
    plan["endless"].append(dict(index=0, s=world.ENDLESS_S, waves=waves))

    rows = [book.rows[i] for i in range(len(book.rows))]
    assert sorted(book.rows) == list(range(len(rows)))
    return rows, plan


# ---------------------------------------------------------------------------------------------
# Output
# ---------------------------------------------------------------------------------------------

def with_rows(records):
    return [dict(_row=i, **r) for i, r in enumerate(records)]


def write(path, value):
    text = json.dumps(value, ensure_ascii=False, indent=2)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text + "\n")


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "data",
                                                             "master")
    os.makedirs(out, exist_ok=True)
    chars = char_tables()
    weapons = weapon_tables()
    monsters, plan = build_monsters(weapons)
    for rare in range(4):
        write(os.path.join(out, f"char_{RARE_KEYS[rare]}.json"), dict(Rare=RARE_LABELS[rare], get=with_rows(chars[rare])))
        write(os.path.join(out, f"wepon_{RARE_KEYS[rare]}.json"),
              dict(Rare=RARE_LABELS[rare], get=with_rows(weapons[rare])))
    items = [dict(Name=name, Icon=f"item/{k:02d}", Shop=shop, BaseSellGold=sell, BaseBuyGold=buy)
             for k, (name, shop, sell, buy) in enumerate(ITEMS)]
    write(os.path.join(out, "items.json"), with_rows(items))
    write(os.path.join(out, "monsters.json"), with_rows(monsters))
    write(os.path.join(out, "pictures.json"), dict(
        m_JobMat=["ui/job/none", "ui/job/warrior", "ui/job/wizard", "ui/job/monk", "ui/job/thief"],
        m_RareMat=["mat/rare/n", "mat/rare/r", "mat/rare/sr", "mat/rare/ur"],
        m_ShopFrame=["ui/shop/weapon", "ui/shop/item"],
        m_ZokuseiSprite=["ui/element/fire", "ui/element/leaf", "ui/element/water", "ui/element/dark",
                         "ui/element/light", "ui/element/none"],
        m_BuffSprite=["ui/buff/atk_up", "ui/buff/atk_down", "ui/buff/vit_up", "ui/buff/vit_down", "ui/buff/spd_up",
                      "ui/buff/spd_down"]))
    write(os.path.join(out, "encounters.json"), plan)


if __name__ == "__main__":
    main()
