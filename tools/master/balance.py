#!/usr/bin/env python3
"""A rough fight estimate over the generated tables, to tune the curves of gen_master.py.

    tools/master/balance.py [MASTER_DIR]

It plays each dungeon of the encounter plan against a ladder of parties with the battle's damage
formulas (normal hits, the first skill, the boss's triple strike every 20 s) and prints how far each
party gets. The test suite runs the same estimate (ContentCheckBalanceTest) on a few anchors; this
tool shows the whole picture while tuning."""

import json
import os
import sys

sys.dont_write_bytecode = True  # keep the tool folder free of caches

ZOK = {  # defender -> attacker -> term
    0: {0: 0, 1: -0.5, 2: 1.0},
    1: {0: 1.0, 1: 0, 2: -0.5},
    2: {0: -0.5, 1: 1.0, 2: 0},
    3: {4: 1.0},
    4: {3: 1.0},
}


def zok(me, you):
    return ZOK.get(me, {}).get(you, 0.0)


def member(char, level, weapon=None, wlevel=0):
    w_hp = w_atk = w_vit = w_spd = 0
    if weapon:
        w_hp = int(weapon["BaseHp"] + int(weapon["BiasHp"] * wlevel))
        w_atk = int(weapon["BaseAtk"] + int(weapon["BiasAtk"] * wlevel))
        w_vit = int(weapon["BaseVit"] + int(weapon["BiasVit"] * wlevel))
        w_spd = int(weapon["BaseAtkSpd"] + weapon["BiasAtkSpd"] * wlevel)
    hp = min(9999, w_hp + char["BaseHp"] + int(char["BiasHp"] * level))
    atk = min(1000, char["BaseAtk"] + w_atk + int(char["BiasAtk"] * level))
    vit = min(500, char["BaseVit"] + w_vit + int(char["BiasVit"] * level))
    s = w_spd + char["BaseAtkSpd"] + char["BiasAtkSpd"] * level
    spd = s if s <= 1 else (1 + (s - 1) * 0.5 if s - 1 < 1 else 1.5)
    return dict(name=char["Name"], job=char["Job"], z=char["zokusei"], hp=hp, maxhp=hp, atk=atk, vit=vit, spd=spd,
                sk=char["Skill1Type"], skmax=char["Skill1Max"], skmin=char["Skill1Min"], sksec=char["Skill1Sec"])


def fight(party, mons, plan_entry, waves_n, wave_size, boss_skill=20.0):
    party = [dict(p) for p in party]
    for p in party:
        p["acc"] = 0.0
        p["cool"] = float(p["sksec"])
    dt = 0.05
    queue = []
    ids = plan_entry["waves"]
    for w in range(waves_n):
        queue.append([ids[(w * wave_size + k) % len(ids)] for k in range(wave_size)])
        if w == waves_n // 2 - 1 and plan_entry.get("middle"):
            queue.append([plan_entry["middle"][0]])
    if plan_entry.get("boss") is not None:
        queue.append([plan_entry["boss"]])
    total_time = 0.0
    for group in queue:
        foes = [dict(id=i, hp=mons[i]["Hp"], atk=mons[i]["Atk"], vit=mons[i]["Vit"], z=mons[i]["zokusei"], acc=0.0)
                for i in group]
        is_boss = group == [plan_entry.get("boss")]
        t = 0.0
        rr = 0
        while any(f["hp"] > 0 for f in foes):
            alive = [p for p in party if p["hp"] > 0]
            if not alive:
                return False, total_time
            target = next(f for f in foes if f["hp"] > 0)
            for p in alive:
                p["acc"] += p["spd"] * dt
                while p["acc"] >= 1.0 and target["hp"] > 0:
                    p["acc"] -= 1.0
                    e = zok(target["z"], p["z"]) + 1
                    target["hp"] -= int(e * ((1.0 * p["atk"]) / target["vit"] * 30)) * 1.2
                p["cool"] -= dt
                if p["cool"] <= 0 and p["sksec"] >= 1:
                    p["cool"] = float(p["sksec"])
                    if p["sk"] == 2:
                        for q in party:
                            if q["hp"] > 0:
                                q["hp"] = min(q["maxhp"], q["hp"] + (p["skmax"] + p["skmin"]) / 2)
                    elif p["sk"] in (1, 3) and target["hp"] > 0:
                        e = zok(target["z"], p["z"]) + 1
                        bias = p["skmax"] / 100 if p["sk"] == 1 else 3.0
                        crit = 1 + 2 * (0.1 + (p["skmax"] / 100 if p["sk"] == 3 else 0))
                        target["hp"] -= int(e * (((1 + bias) * p["atk"]) / target["vit"] * 30)) * crit
            for f in foes:
                if f["hp"] <= 0:
                    continue
                f["acc"] += dt
                if f["acc"] >= 1.0:
                    f["acc"] -= 1.0
                    front = [p for p in party if p["hp"] > 0 and p["job"] in (1, 4)]
                    row = front or [p for p in party if p["hp"] > 0]
                    if not row:
                        return False, total_time
                    p = row[rr % len(row)]
                    rr += 1
                    fac = max(0.2, 1 + zok(p["z"], f["z"])) if 1 + zok(p["z"], f["z"]) <= 0 else 1 + zok(p["z"], f["z"])
                    p["hp"] -= int(fac * (f["atk"] / p["vit"]) * 30) * 1.2
            if is_boss and boss_skill:
                if int((t + dt) / boss_skill) > int(t / boss_skill):
                    for p in party:
                        if p["hp"] > 0:
                            fac = 1 + zok(p["z"], foes[0]["z"])
                            fac = 0.2 if fac <= 0 else fac
                            p["hp"] -= int(fac * (3 * foes[0]["atk"] / p["vit"]) * 30) * 1.2
            t += dt
            if t > 600:
                return False, total_time + t
        total_time += t
    return any(p["hp"] > 0 for p in party), total_time


def load(master):
    def j(name):
        with open(os.path.join(master, name), encoding="utf-8") as f:
            return json.load(f)
    chars = [j(f"char_{k}.json")["get"] for k in ("n", "r", "sr", "ur")]
    weps = [j(f"wepon_{k}.json")["get"] for k in ("n", "r", "sr", "ur")]
    return chars, weps, j("monsters.json"), j("encounters.json")


LADDER = [
    # label, [(rarity, row)], level, weapon rarity or None, weapon rows, weapon level
    ("starters L1", [(0, 4), (0, 5), (0, 6)], 1, None, [], 0),
    ("starters L10", [(0, 4), (0, 5), (0, 6)], 10, None, [], 0),
    ("N L30 +Nw", [(0, 4), (0, 5), (0, 6), (0, 3)], 30, 0, [0, 1, 3, 2], 30),
    ("R L40 +Rw", [(1, 0), (1, 1), (1, 2), (1, 3)], 40, 1, [0, 1, 3, 2], 40),
    ("SR L50 +SRw", [(2, 3), (2, 0), (2, 1), (2, 2)], 50, 2, [0, 1, 3, 2], 50),
    ("SR L80 +SRw", [(2, 3), (2, 0), (2, 1), (2, 2)], 80, 2, [0, 1, 3, 2], 80),
    ("UR L60 +URw", [(3, 0), (3, 5), (3, 2), (3, 15)], 60, 3, [5, 6, 9, 7], 60),
    ("UR L100 +URw", [(3, 0), (3, 5), (3, 2), (3, 15)], 100, 3, [5, 6, 9, 7], 100),
]


def party_of(chars, weps, rung):
    _, rows, level, wr, wrows, wl = rung
    out = []
    for k, (r, i) in enumerate(rows):
        weapon = weps[wr][wrows[k]] if wr is not None else None
        out.append(member(chars[r][i], level, weapon, wl))
    return out


def shape(s):
    return (8, 2) if s < 0.3 else (10, 3)


def main():
    master = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "data", "master")
    chars, weps, mons, plan = load(master)
    print("party ladder:")
    for rung in LADDER:
        p = party_of(chars, weps, rung)
        print(" ", rung[0], [(m["hp"], m["atk"], m["vit"], round(m["spd"], 2)) for m in p])
    for mode in ("main", "event", "big", "labo"):
        print(f"\n{mode}:")
        for entry in plan[mode]:
            entries = entry["sets"] if "sets" in entry else [entry]
            for sub in entries:
                waves_n, size = shape(sub["s"])
                results = []
                for rung in LADDER:
                    ok, t = fight(party_of(chars, weps, rung), mons, sub, waves_n, size)
                    results.append("W" if ok else ".")
                b = mons[sub["boss"]]
                print(f"  {entry['index']:2d}{'/' + str(sub['level']) if 'level' in sub else '  '} s={sub['s']:.2f} "
                      f"{''.join(results)}  boss {b['Name']} hp={b['Hp']} atk={b['Atk']} vit={b['Vit']}")


if __name__ == "__main__":
    main()
