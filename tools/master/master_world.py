"""Where the monsters live: the dungeons of every mode with their difficulty, their themes and the
names of their monsters. gen_master.py turns these into monster rows and the encounter plan."""

from master_roster import FIRE, LEAF, WATER, DARK, LIGHT, NONE

# Creature names by element; a dungeon's monsters are its area prefix plus one of these.
BASES = {
    FIRE: ["サラマンダー", "ファイアバット", "ヘルハウンド", "マグマスライム", "フレイムリザード", "ボムロック",
           "炎の精", "火吹きトカゲ", "火炎鳥", "溶岩ゴーレム", "焔狐", "火蜥蜴の騎兵",
           "バーンリザード", "イグニスバット", "火山亀", "炎の鎧武者", "紅蓮の鳥人", "ファイアゴーレム"],
    LEAF: ["スライム", "ゴブリン", "マンドラゴラ", "ウッドマン", "キノコ兵", "ホーネット", "森オオカミ",
           "歩く若木", "蔓草の精", "カマキリ兵", "花妖精", "大ムカデ",
           "ツタの魔物", "森のクマ", "吸血植物", "毒ガエル", "リーフナイト", "大蜘蛛"],
    WATER: ["アクアスライム", "フロッグ", "マーマン", "アイスバット", "スノーマン", "氷狼", "カニ兵",
            "クラゲ", "雪ウサギ", "氷の精", "ペンギン兵", "大ダコ",
           "アイスゴーレム", "セイウチ兵", "氷の魔女", "アザラシ兵", "フロストナイト", "シーホース"],
    DARK: ["スケルトン", "ゴースト", "コウモリ", "インプ", "ゾンビ", "影法師", "死霊", "黒猫",
           "ガイコツ兵", "呪い人形", "闇の精", "吸血コウモリ",
           "リッチ", "デュラハン", "夜の魔女", "ワーウルフ", "死神の影", "ナイトメア"],
    LIGHT: ["ウィスプ", "エンジェル", "ユニコーン", "聖騎兵", "光の精", "ペガサス", "天使像", "金色スライム",
            "ハーピー", "神殿の番人", "天馬", "光輪蝶",
           "グリフォン", "聖なる鷲", "光の騎士", "天空の番兵", "スフィンクス", "光の巨人"],
    NONE: ["オーク", "ミミック", "甲冑兵", "ガーゴイル", "機械兵", "ゴーレム", "オーガ", "バンディット",
           "ワイバーン", "キメラ", "鉄球兵", "魔導人形",
           "トロール", "サイクロプス", "ミノタウロス", "ストーンゴーレム", "戦闘人形", "鉄の番兵"],
}

# Main dungeons, index 0 to 62: (area prefix, the two elements of its monsters, material family,
# difficulty 0 to 1). World 0 runs from 0 to 0.22, each later world a band above the last.
_MAIN_AREAS = [
    # world 0, one area per dungeon
    ("森の", (LEAF, NONE), "wood"),
    ("迷宮の", (NONE, DARK), "ore"),
    ("渓谷の", (WATER, LEAF), "skin"),
    ("地下の", (DARK, NONE), "ore"),
    ("雪地の", (WATER, LIGHT), "skin"),
    ("氷窟の", (WATER, DARK), "ore"),
    ("火山の", (FIRE, NONE), "ore"),
    ("溶岩の", (FIRE, DARK), "ore"),
    ("魔地の", (DARK, FIRE), "skin"),
    ("魔城の", (DARK, LIGHT), "ore"),
    ("果ての", (LIGHT, DARK), "skin"),
    ("記録の", (NONE, LIGHT), "wood"),
]
_WORLD_AREAS = [
    # (first index, count, prefix, elements, material)
    (12, 4, "草原の", (LEAF, WATER), "skin"),
    (16, 5, "世界樹の", (LEAF, LIGHT), "wood"),
    (21, 4, "氷原の", (WATER, FIRE), "skin"),
    (25, 5, "雪山の", (WATER, DARK), "ore"),
    (30, 4, "荒野の", (NONE, FIRE), "ore"),
    (34, 5, "灼熱の", (FIRE, LEAF), "ore"),
    (39, 4, "大地の", (LIGHT, LEAF), "skin"),
    (43, 5, "遺跡の", (LIGHT, DARK), "wood"),
    (48, 4, "廃都の", (DARK, NONE), "skin"),
    (52, 5, "混沌の", (DARK, LIGHT), "ore"),
    (57, 6, "竜塔の", (NONE, FIRE), "wood"),
]
_WORLD_BANDS = [(0, 11, 0.0, 0.22), (12, 20, 0.25, 0.40), (21, 29, 0.40, 0.55), (30, 38, 0.55, 0.68),
                (39, 47, 0.68, 0.80), (48, 56, 0.80, 0.90), (57, 62, 0.90, 1.0)]

# The bosses of the main dungeons, as the clear banners name them.
MAIN_BOSSES = [
    "エンシェントゴブリン", "エンシェントライダー", "キングポフロッグ", "サウザンドゴーレム", "ウィザードベアトリス",
    "ウィンターオーズ", "グランヴェノム", "ラヴァルタルオーガ", "スカルジャックゴードン", "暗黒魔王・ベルサタン",
    "ホーン・アルカナム", "テラ・アストラル", "メタボスライム", "キングスライム", "アークメタボスライム",
    "アークキングスライム", "世界樹のシーダー", "世界樹のトレント", "マスタースライム", "ガーディアン・エメラルド",
    "大陸を統べる緑竜", "ブラッドシャーク", "エビルイーター", "ジャイアントクラブ", "アイスメーカー", "フロストゴーレム",
    "フェンデルラット", "氷の大魔神", "ガーディアン・サファイア", "水竜・フィン", "エッジロボ", "ダクトロボ",
    "ハートロボ", "ジェムタンク", "マリオネット・ナイト", "エトナント・ドラゴン", "スカルスリーデルタ",
    "ガーディアン・ルビー", "火竜・エトナ", "ウィスパーグレート", "スターシュナイダー", "グレートウルフ",
    "老いたガイアの戦士", "聖者の行進", "ガイアの戦士", "キャプテンシップ", "ガーディアン・トパーズ", "光竜・ガイア",
    "悪霊のデスイーター", "憎悪のパンサー", "スレッドボーンウルフ", "ホーンテッドゾンビ", "悪霊に憑かれた盗賊",
    "ダークネクロフィア", "人造戦士・ダークナイト", "ガーディアン・ガーネット", "闇竜・カオス", "ガーディアン・エメラルド",
    "ガーディアン・サファイア", "ガーディアン・ルビー", "ガーディアン・トパーズ", "ガーディアン・ガーネット", "竜騎士・カルマ",
]
# Boss elements where the name says more than the area does.
MAIN_BOSS_ELEMENT = {19: LEAF, 20: LEAF, 28: WATER, 29: WATER, 37: FIRE, 38: FIRE, 46: LIGHT, 47: LIGHT,
                     55: DARK, 56: DARK, 57: LEAF, 58: WATER, 59: FIRE, 60: LIGHT, 61: DARK, 62: NONE,
                     9: DARK, 11: LIGHT, 30: NONE, 31: NONE, 32: NONE, 33: NONE}


def main_dungeons():
    areas = {}
    for i, (prefix, elements, material) in enumerate(_MAIN_AREAS):
        areas[i] = (prefix, elements, material, 0)
    for first, count, prefix, elements, material in _WORLD_AREAS:
        for k in range(count):
            areas[first + k] = (prefix, elements, material, k)
    dungeons = []
    for i in range(63):
        prefix, elements, material, stage = areas[i]
        for lo, hi, s_lo, s_hi in _WORLD_BANDS:
            if lo <= i <= hi:
                t = (i - lo) / (hi - lo)
                # The first world starts gently: its first dungeons are for the starters.
                s = s_lo + (s_hi - s_lo) * (t ** 1.7 if lo == 0 else t)
        dungeons.append(dict(index=i, prefix=prefix, elements=elements, material=material, stage=stage, s=s,
                             boss=MAIN_BOSSES[i], boss_element=MAIN_BOSS_ELEMENT.get(i, elements[0])))
    return dungeons


# Event dungeons: (prefix, elements, material, boss name, boss element). Row 22 is the undersea cave,
# built from the fish and the depth bosses below. The difficulty follows the event's level.
EVENTS = [
    ("黄金の", (LIGHT, NONE), "gold", "アサシン・レイレイ", DARK),
    ("修練の", (NONE, LEAF), "skin", "ゴールデンゴールド", LIGHT),
    ("武具の", (NONE, FIRE), "ore", "ファントムデーモン", DARK),
    ("闇城の", (DARK, NONE), "ore", "吸血鬼神・ヴァンパイア", DARK),
    ("砂漠の", (DARK, FIRE), "skin", "エジプト神・アヌビス", DARK),
    ("誘惑の", (FIRE, LEAF), "wood", "妖艶妖狐・妲己", FIRE),
    ("墓地の", (DARK, LIGHT), "skin", "妖怪大王・ぬらりひょん", DARK),
    ("戦場の", (NONE, FIRE), "ore", "歴戦英雄・スカー", NONE),
    ("夢の", (FIRE, LIGHT), "wood", "炎道化師・ジョーカー", FIRE),
    ("悪党の", (DARK, NONE), "skin", "大悪党・ジャック", DARK),
    ("クレタの", (WATER, NONE), "ore", "幻水獣・オルトロス", WATER),
    ("山風の", (LEAF, WATER), "wood", "韋駄天の風天狗", LEAF),
    ("水聖の", (WATER, LEAF), "ore", "突然変異のライム", WATER),
    ("魅惑の", (DARK, LEAF), "wood", "幻蛇獣・ラミア", DARK),
    ("地獄の", (FIRE, DARK), "ore", "地獄の獄卒鬼・羅刹", FIRE),
    ("鏡の", (LIGHT, DARK), "ore", "鏡面のミラ", LIGHT),
    ("炎魔の", (FIRE, WATER), "ore", "炎魔のオクトール", FIRE),
    ("崩壊の", (DARK, LIGHT), "wood", "堕天使・ルシファー", DARK),
    ("書庫の", (DARK, NONE), "wood", "魔導書の管理者・ロキ", DARK),
    ("静寂の", (LEAF, LIGHT), "skin", "グリム戦士・長靴の猫", LIGHT),
    ("別館の", (DARK, FIRE), "ore", "魔王妃ベルリリス", DARK),
    ("爆炎の", (FIRE, NONE), "ore", "炎神アミィ", FIRE),
    None,
    ("風天の", (LEAF, LIGHT), "wood", "風神フォレス", LEAF),
    ("海神殿の", (WATER, DARK), "ore", "水神ヴェパル", WATER),
    ("悪意の", (DARK, FIRE), "skin", "魔神アンドラス", DARK),
    ("聖夜の", (WATER, LIGHT), "skin", "雪女・X", WATER),
    ("雪嶺の", (WATER, LIGHT), "skin", "聖獣トナカリオン", WATER),
    ("聖峰の", (WATER, LIGHT), "skin", "聖夜のノルン", LIGHT),
    ("光神の", (LIGHT, DARK), "wood", "光神フェネクス", LIGHT),
    ("竹林の", (LEAF, LIGHT), "wood", "白龍仙人", LIGHT),
]
# Event levels (EN_DN_LEVEL) of the dungeon table, and the difficulty each level stands for.
EVENT_LEVEL = [2, 2, 3, 2, 3, 3, 2, 4, 4, 4, 5, 4, 4, 5, 5, 4, 4, 5, 5, 2, 4, 6, 2, 6, 6, 6, 2, 4, 6, 6, 6]
LEVEL_S = {2: 0.16, 3: 0.34, 4: 0.52, 5: 0.70, 6: 0.92}
# The character each event boss may drop: ("UR"/"SR", row).
EVENT_BOSS_CHAR = {
    0: ("SR", 2), 1: ("SR", 8), 2: ("SR", 7), 3: ("SR", 6), 4: ("UR", 8), 5: ("UR", 7), 6: ("SR", 5),
    7: ("UR", 9), 8: ("UR", 10), 9: ("UR", 11), 10: ("UR", 12), 11: ("UR", 19), 12: ("UR", 20),
    13: ("UR", 21), 14: ("UR", 26), 15: ("UR", 27), 16: ("UR", 28), 17: ("UR", 29), 18: ("UR", 35),
    19: ("SR", 9), 20: ("UR", 49), 21: ("UR", 53), 23: ("UR", 57), 24: ("UR", 61), 25: ("UR", 66),
    26: ("SR", 3), 27: ("UR", 70), 28: ("UR", 71), 29: ("UR", 72), 30: ("UR", 78),
}

# The twenty fish of the undersea cave (monster ids 341 to 360), with the depth level from which
# each one swims and its element.
FISH = [
    ("マアジ", 0, WATER), ("イワシの群れ", 0, WATER), ("カサゴ", 0, WATER), ("トビウオ", 1, WATER),
    ("イシダイ", 1, WATER), ("ハリセンボン", 2, WATER), ("ウツボ", 2, DARK), ("マダイ", 3, WATER),
    ("ヒラメ", 3, WATER), ("オニカサゴ", 4, FIRE), ("タチウオ", 4, LIGHT), ("クエ", 5, WATER),
    ("マグロ", 5, WATER), ("カジキ", 6, WATER), ("チョウチンアンコウ", 6, LIGHT), ("ホウライエソ", 7, DARK),
    ("リュウグウノツカイ", 7, LIGHT), ("ダイオウイカ", 8, DARK), ("シーラカンス", 8, WATER), ("幻の金魚", 8, FIRE),
]
UNDERSEA_BOSSES = [
    ("海底の番人", WATER), ("大海蛇", WATER), ("深海の魔女", DARK), ("海賊王の亡霊", DARK), ("巨大クラーケン", WATER),
    ("渦潮の主", WATER), ("深淵のリヴァイア", DARK), ("海竜オケアノス", WATER), ("海神ノーデンス", WATER),
]
UNDERSEA_S = [0.30 + 0.075 * level for level in range(9)]

# Big dungeon floors 0 to 39: (boss name, boss element). Floors with an element-only rule face the
# element that party beats.
BIG_BOSSES = [
    ("草の間の主", LEAF), ("火の間の主", FIRE), ("水の間の主", WATER), ("光の間の主", LIGHT), ("闇の間の主", DARK),
    ("風林の覇者", LEAF), ("火炎の覇者", FIRE), ("水遁の覇者", WATER), ("光輪の覇者", LIGHT), ("暗黒の覇者", DARK),
    ("時の番人", NONE), ("鋼鉄の巨人", NONE), ("貧者の王", DARK), ("魔封じの騎士", LIGHT), ("知恵の大蛇", WATER),
    ("財宝の守り手", LIGHT), ("毒沼の大蛙", LEAF), ("混沌の獣", DARK), ("希望の光", LIGHT), ("終焉の使者", DARK),
    ("爆炎の魔人", FIRE), ("豪水の魔人", WATER), ("暴風の魔人", LEAF), ("無闇の亡者", DARK), ("時の支配者", NONE),
    ("封印の魔導士", DARK), ("極炎の魔神", FIRE), ("極水の魔神", WATER), ("極風の魔神", LEAF), ("大帝ゼノン", NONE),
    ("草帝ヴェルド", LEAF), ("炎帝イグニス", FIRE), ("水帝アクエル", WATER), ("光帝ルクス", LIGHT), ("闇帝ノクス", DARK),
    ("永劫の時計塔", NONE), ("異形の王", DARK), ("覇王ガイゼル", FIRE), ("死の帝王", DARK), ("聖天の雷帝", LIGHT),
]
BIG_LAYOUT_PREFIX = ["大迷宮の", "深層の", "奈落の", "天空の"]


def big_s(floor):
    return 0.60 + 0.40 * floor / 39


# Laboratory dungeons: (prefix, monster element, potion kinds dropped). Each lab lets in one element
# only, so its monsters are of the element that element beats.
LABS = [
    ("HPラボの", LEAF, [24]), ("攻撃ラボの", FIRE, [25]), ("防御ラボの", WATER, [26]),
    ("速度ラボの", DARK, [27]), ("ALLラボの", LIGHT, [24, 25, 26, 27]),
]
LAB_S = 0.62
LAB_BOSSES = ["ポーションゴーレム", "バーサークポーション", "ガードポーション", "スピードポーション", "エリクサードラゴン"]

ENDLESS_S = 0.45
ENDLESS = [("塔のスライム", LEAF), ("塔のコウモリ", DARK), ("塔の騎兵", FIRE), ("塔の精霊", WATER),
           ("塔の天使", LIGHT), ("塔の守護像", NONE)]

# The rare monster of the Gaia plains whose first defeat the quest rewards.
RARE_MONSTER = ("エンドロフィ", LIGHT, 0.74)
