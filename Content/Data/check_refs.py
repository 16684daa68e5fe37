#!/usr/bin/env python3
"""Checks the plain data tables under Content/Data/Table.

The member lists and types come from TABLES.md next to this file. Every table must hold exactly those
members, unique ids, and every id a row refers to must exist in its table.
Usage: check_refs.py [DATA_DIR]   (exit status 1 and one line per problem when something is wrong)
"""
import datetime
import json
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = sys.argv[1] if len(sys.argv) > 1 else HERE
PROBLEMS = []


def bad(msg):
    PROBLEMS.append(msg)


# ------------------------------------------------------------------ schema from TABLES.md
def read_schema(path):
    schema = {}
    name, lines = None, []

    def close():
        if name is None or not lines:
            return
        body = " ".join(lines)
        body = re.sub(r"\([^)]*\)", "", body)
        members = []
        for part in body.split(","):
            words = part.split()
            if not words:
                continue
            members.append((words[0], " ".join(words[1:])))
        schema[name] = members

    with open(path, encoding="utf-8") as fp:
        for raw in fp:
            line = raw.strip()
            m = re.match(r"^## \d+ (\w+) — `Table/(\w+)Table`", line)
            if m:
                close()
                name, lines = m.group(2), []
                continue
            if line.startswith("## "):
                close()
                name, lines = None, []
                continue
            if name is None or not line or line.startswith("("):
                continue
            lines.append(line)
    close()
    return schema


SCHEMA = read_schema(os.path.join(HERE, "TABLES.md"))
ENUMS = {
    "eFishType": {0, 1, 2}, "eSizeType": {0, 1, 2, 3, 4, 5}, "eAbilityType": {0, 1, 2, 3, 4, 5},
    "ePriceType": {0, 1, 2}, "eChestType": {0, 1, 2}, "eQuestSlot": {0, 1}, "eDevice": {0, 1, 2},
    "eItemType": {0, 1, 2, 3, 4, 5}, "eTicketType": {0, 1}, "eRewardType": {0, 1, 2, 3, 4, 5},
    "eAcquireType": {0, 1, 2}, "eAchievementType": {0, 1, 2}, "eCostumeUnlockType": {0, 1},
    "eBuffType": {0}, "eBuffValueType": {0}, "eDialogType": {0, 1}, "eDialogCharacterActive": {0, 1, 2, 3},
    "eCreatureType": {0, 1, 2}, "Corvex.AdsUnit.eCom": set(range(8)), "Corvex.AdsUnit.eUnit": set(range(6)),
}


def is_int(v):
    return isinstance(v, int) and not isinstance(v, bool)


def type_ok(v, t):
    if t in ("int", "long"):
        return is_int(v) and (t == "long" or -2**31 <= v < 2**31)
    if t == "float":
        return (is_int(v) or isinstance(v, float)) and v == v
    if t == "bool":
        return isinstance(v, bool)
    if t == "text":
        return isinstance(v, str)
    if t == "int[]":
        return isinstance(v, list) and all(is_int(x) for x in v)
    if t == "colour":
        return (isinstance(v, dict) and set(v) == {"r", "g", "b", "a"}
                and all((is_int(x) or isinstance(x, float)) and 0 <= x <= 1 for x in v.values()))
    if t.startswith("enum "):
        return is_int(v) and v in ENUMS.get(t[5:], {v})
    raise ValueError("unknown type " + t)


T = {}
for tname, members in SCHEMA.items():
    path = os.path.join(DATA, "Table", tname + "Table.json")
    if not os.path.exists(path):
        bad("%s: file Table/%sTable.json is missing" % (tname, tname))
        T[tname] = {}
        continue
    try:
        with open(path, encoding="utf-8") as fp:
            rows = json.load(fp)
    except ValueError as e:
        bad("%s: not valid JSON: %s" % (tname, e))
        T[tname] = {}
        continue
    if not isinstance(rows, list):
        bad("%s: not a JSON array" % tname)
        T[tname] = {}
        continue
    names = [m for m, _ in members]
    byid = {}
    for i, r in enumerate(rows):
        if not isinstance(r, dict):
            bad("%s[%d]: not an object" % (tname, i))
            continue
        rid = r.get("id")
        where = "%s row %s" % (tname, rid)
        if list(r.keys()) != names:
            missing = [n for n in names if n not in r]
            extra = [n for n in r if n not in names]
            if missing or extra:
                bad("%s: missing %s, unknown %s" % (where, missing, extra))
            else:
                bad("%s: members out of order" % where)
        for m, t in members:
            if m in r and not type_ok(r[m], t):
                bad("%s: %s = %r is not %s" % (where, m, r[m], t))
        if not is_int(rid):
            continue
        if rid in byid:
            bad("%s: duplicate id" % where)
        byid[rid] = r
    T[tname] = byid
for fn in os.listdir(os.path.join(DATA, "Table")):
    # The string table lives beside the data tables but is not one of them.
    if fn.endswith("Table.json") and fn != "StringTable.json" and fn[:-len("Table.json")] not in SCHEMA:
        bad("Table/%s is not a known table" % fn)


# ------------------------------------------------------------------ reference helpers
def rows(t):
    return T.get(t, {}).values()


def ref(where, table, rid, allow_zero=False):
    if allow_zero and rid == 0:
        return True
    if rid not in T.get(table, {}):
        bad("%s: %s id %r does not exist" % (where, table, rid))
        return False
    return True


def chain(table, start, field="nextId", want_all=True, cycle=False):
    seen, cur = [], start
    while is_int(cur) and cur > 0:
        if cur in seen:
            if not (cycle and cur == start):
                bad("%s: nextId chain loops at %d" % (table, cur))
            break
        if not ref("%s chain" % table, table, cur):
            return seen
        seen.append(cur)
        cur = T[table][cur][field]
    if want_all and set(seen) != set(T[table]):
        bad("%s: rows %s are not reached from row %d" % (table, sorted(set(T[table]) - set(seen)), start))
    return seen


def date_ok(where, s):
    try:
        datetime.datetime.strptime(s, "%Y-%m-%d")
        if not re.fullmatch(r"\d{4}-\d{2}-\d{2}", s):
            raise ValueError
    except ValueError:
        bad("%s: date %r is not yyyy-MM-dd" % (where, s))


# item kinds each payout can hand out: chests, coupons and update rewards pay gold, option items and tickets;
# the season pass also boats and crews
GRANTED = (0, 2, 5)


def granted(where, item_id, kinds=GRANTED):
    if ref(where, "Item", item_id) and T["Item"][item_id]["itemType"] not in kinds:
        bad("%s: item %d is of a kind this payout cannot give" % (where, item_id))


def item_pair(where, pair):
    if len(pair) != 2 or pair[1] <= 0:
        bad("%s: %r is not [itemId, count]" % (where, pair))
        return
    granted(where, pair[0])


FISH = T["Fish"]
# ------------------------------------------------------------------ fish and maps
for r in rows("Fish"):
    w = "Fish row %d" % r["id"]
    ref(w, "Resource", r["resId"])
    for m in r["habitatMapIds"]:
        ref(w, "Map", m)
    for m in r["habitatEventMapIds"]:
        ref(w, "EventMap", m)
    for m in r["pvpMapIds"]:
        ref(w, "PVPMap", m)
    if r["active"] and (r["fishType"] not in (1, 2) or r["eSizeType"] == 0):
        bad(w + ": an active row needs type Fish or Deco and a size")
    if r["pvpMapIds"] and (r["pvpPower"] <= 0 or r["pvpScore"] <= 0):
        bad(w + ": a PVP fish needs pvpPower and pvpScore")
    if r["collectTime"] <= 0 or r["eventCollectTime"] <= 0:
        bad(w + ": aquarium life must be above 0")
if len([r for r in rows("Fish") if r["active"]]) < 30:
    bad("Fish: fewer than 30 active rows")
for ft in (1, 2):
    sizes = {r["eSizeType"] for r in rows("Fish") if r["active"] and r["fishType"] == ft}
    if ft == 1 and sizes != {1, 2, 3, 4, 5}:
        bad("Fish: fish rows do not cover every size")
    if ft == 2 and not sizes:
        bad("Fish: no decorations")
pools = {}
for r in rows("Fish"):
    res = T["Resource"].get(r["resId"])
    if res:
        pools.setdefault(res["fileName"], []).append(r["id"])
for name, ids in pools.items():
    if len(ids) > 1:
        bad("Fish rows %s share the pool name %s" % (ids, name))


def lives_on(fid, mapid):
    return fid in FISH and mapid in FISH[fid]["habitatMapIds"]


for r in rows("Map"):
    w = "Map row %d" % r["id"]
    for f in ("fishMapResId", "bgMapResId", "dayResId", "titleFishResId", "bgmResId", "observeMapPathResId"):
        ref(w + " " + f, "Resource", r[f])
    # map 1 is open from the start; the map list still shows its condition fish
    if ref(w, "Fish", r["openConditionFishId"]):
        if not any(lives_on(r["openConditionFishId"], m) for m in T["Map"] if m < r["id"] or m == 1):
            bad(w + ": its opening fish lives on no earlier map")
    if ref(w, "MapQuest", r["startMapQuestId"]) and T["MapQuest"][r["startMapQuestId"]]["mapId"] != r["id"]:
        bad(w + ": start map quest belongs to another map")
    if r["active"] and len([f for f in FISH.values() if f["active"] and r["id"] in f["habitatMapIds"]]) < 5:
        bad(w + ": fewer than 5 fish live here")
if len([r for r in rows("Map") if r["active"]]) < 3:
    bad("Map: fewer than 3 active maps")
if set(T["EventMap"]) != set(range(1, 8)):
    bad("EventMap: rows must be the weekdays 1 to 7")
for r in rows("EventMap"):
    w = "EventMap row %d" % r["id"]
    for f in ("fishMapResId", "bgMapResId", "dayResId", "bgmResId"):
        ref(w + " " + f, "Resource", r[f])
    ref(w, "Fish", r["openConditionFishId"])
    if r["eventTime"] <= 0:
        bad(w + ": eventTime must be above 0")
    if len([f for f in FISH.values() if f["active"] and r["id"] in f["habitatEventMapIds"]]) < 3:
        bad(w + ": fewer than 3 fish live here")
for r in rows("PVPMap"):
    w = "PVPMap row %d" % r["id"]
    for f in ("fishMapResId", "bgMapResId", "dayResId", "bgmResId"):
        ref(w + " " + f, "Resource", r[f])
    if len([f for f in FISH.values() if f["active"] and r["id"] in f["pvpMapIds"]]) < 3:
        bad(w + ": fewer than 3 fish live here")

# ------------------------------------------------------------------ equipment
abilities = set()
for r in rows("OptionItem"):
    ref("OptionItem row %d" % r["id"], "Resource", r["resId"])
    abilities.add(r["eAbilityType"])
if not {1, 2, 3, 4, 5} <= abilities:
    bad("OptionItem: abilities %s have no item" % sorted({1, 2, 3, 4, 5} - abilities))
for t in ("Boat", "Crew", "Costume"):
    if 1 not in T[t]:
        bad("%s: the starting row 1 is missing" % t)
for r in rows("Boat"):
    ref("Boat row %d" % r["id"], "Resource", r["resId"])
for r in rows("Crew"):
    ref("Crew row %d" % r["id"], "Costume", r["costumeId"])
for r in rows("Costume"):
    ref("Costume row %d" % r["id"], "Resource", r["resId"])
    if r["unlockType"] == 0:
        ref("Costume row %d unlockValue" % r["id"], "Crew", r["unlockValue"])
for t, n in (("Rod", 30), ("Reel", 30), ("FishLine", 30)):
    if set(T[t]) != set(range(1, len(T[t]) + 1)) or len(T[t]) < n:
        bad("%s: ids must run 1..n without gaps, n >= %d" % (t, n))
    order = chain(t, 1)
    if [T[t][i]["level"] for i in order] != list(range(1, len(order) + 1)):
        bad("%s: levels do not rise by one along the chain" % t)
rods = [T["Rod"][i]["power"] for i in sorted(T["Rod"])]
if rods != sorted(rods):
    bad("Rod: power falls somewhere along the chain")
top = max(rods) if rods else 0
for r in rows("Fish"):
    if r["active"] and r["power"] > top:
        bad("Fish row %d: stronger than the best rod" % r["id"])

# ------------------------------------------------------------------ aquarium, hatchery, buffs
if set(T["AquariumSlot"]) != set(range(1, len(T["AquariumSlot"]) + 1)):
    bad("AquariumSlot: ids must run 1..n without gaps")
if 1 not in T["Aquarium"]:
    bad("Aquarium: row 1 is missing")
for r in rows("Aquarium"):
    ref("Aquarium row %d" % r["id"], "Resource", r["bgMapResId"])
    for s in r["defaultSlotIds"]:
        ref("Aquarium row %d defaultSlotIds" % r["id"], "AquariumSlot", s)
# the slot windows price slot n + 1 with row n: every row from the last default slot up to the one before the last
# must carry a price
for t, opened in (("AquariumSlot", max((len(a["defaultSlotIds"]) for a in rows("Aquarium")), default=0)),
                  ("HatcherySlot", len([r for r in rows("HatcherySlot") if r["defaultActivate"]]))):
    for n in range(max(opened, 1), len(T[t])):
        r = T[t].get(n)
        if r and r["priceType"] not in (1, 2):
            bad("%s row %d: prices slot %d but has no Gold or Ads price" % (t, n, n + 1))
if not any(r["defaultActivate"] for r in rows("HatcherySlot")):
    bad("HatcherySlot: no slot is open from the start")
for r in rows("Creature"):
    ref("Creature row %d" % r["id"], "Resource", r["resId"])
    if r["growthTime"] <= 0:
        bad("Creature row %d: growthTime must be above 0" % r["id"])
if {r["creatureType"] for r in rows("Creature")} != {1, 2}:
    bad("Creature: needs both eggs and babies")
if 1 not in T["Buff"]:
    bad("Buff: the rod-power buff row 1 is missing")

# ------------------------------------------------------------------ items, tickets, chests
TABLE_OF_ITEM = {2: "OptionItem", 3: "Boat", 4: "Crew", 5: "Ticket"}
for r in rows("Item"):
    w = "Item row %d" % r["id"]
    if r["itemType"] in TABLE_OF_ITEM:
        ref(w, TABLE_OF_ITEM[r["itemType"]], r["tableIdByType"])
for t, ids in (("OptionItem", T["OptionItem"]), ("Boat", T["Boat"]), ("Crew", T["Crew"]), ("Ticket", T["Ticket"])):
    typ = [k for k, v in TABLE_OF_ITEM.items() if v == t][0]
    have = {r["tableIdByType"] for r in rows("Item") if r["itemType"] == typ}
    if set(ids) - have:
        bad("Item: %s rows %s have no item" % (t, sorted(set(ids) - have)))
for k in (1, 2):
    if k not in T["Ticket"]:
        bad("Ticket: row %d named by the code is missing" % k)
for r in rows("TicketPrice"):
    ref("TicketPrice row %d" % r["id"], "TicketPrice", r["nextId"], allow_zero=True)
if T["TicketPrice"]:
    chain("TicketPrice", 1)
for r in rows("TicketShop"):
    ref("TicketShop row %d" % r["id"], "Ticket", r["ticketId"])
for r in rows("Chest"):
    ref("Chest row %d" % r["id"], "Resource", r["resId"])
    if r["chestType"] == 0:
        bad("Chest row %d: chestType None" % r["id"])
    if not any(c["chestId"] == r["id"] for c in rows("ChestContents")):
        bad("Chest row %d: has no contents" % r["id"])
for r in rows("ChestContents"):
    w = "ChestContents row %d" % r["id"]
    ref(w, "Chest", r["chestId"])
    granted(w, r["itemId"])
    if r["itemId"] in T["Item"] and T["Item"][r["itemId"]]["itemType"] != r["itemType"]:
        bad(w + ": itemType differs from the item's")
    if r["probability"] <= 0 or r["rewardMin"] > r["rewardMax"] or r["rewardMin"] <= 0:
        bad(w + ": weight or count bounds are wrong")

# ------------------------------------------------------------------ rewards and shop
for r in rows("Reward"):
    w = "Reward row %d" % r["id"]
    if r["rewardType"] == 2:
        ref(w, "OptionItem", r["optionItemId"])
    if r["rewardType"] == 4:
        ref(w, "RewardPackage", r["rewardPackageId"])
    if r["minCount"] > r["maxCount"]:
        bad(w + ": minCount above maxCount")
for r in rows("RewardPackage"):
    for x in r["rewardIds"]:
        if ref("RewardPackage row %d" % r["id"], "Reward", x) and T["Reward"][x]["rewardType"] == 4:
            bad("RewardPackage row %d: holds another package" % r["id"])
for r in rows("Shop"):
    w = "Shop row %d" % r["id"]
    ref(w, "Reward", r["rewardId"])
    ref(w, "AdsSystem", r["adsSystemId"], allow_zero=r["priceType"] != 2)
if set(T["AdsSystem"]) != set(range(1, 21)):
    bad("AdsSystem: rows must be the placements 1 to 20")
for r in rows("AdsSystem"):
    ref("AdsSystem row %d" % r["id"], "Reward", r["rewardId"], allow_zero=True)
for r in rows("DailyReserve"):
    ref("DailyReserve row %d" % r["id"], "Reward", r["rewardId"])
if T["DailyReserve"]:
    # the week starts over: the last day leads back to day 1
    chain("DailyReserve", 1, cycle=True)
    if any(r["nextId"] <= 0 for r in rows("DailyReserve")):
        bad("DailyReserve: the window shows the next row's reward, so no row may end the chain")

# ------------------------------------------------------------------ quests
for r in rows("Quest"):
    w = "Quest row %d" % r["id"]
    ref(w, "Reward", r["reward"])
    if ref(w, "Map", r["mapId"]):
        for f in r["fishIds"]:
            if ref(w, "Fish", f) and not lives_on(f, r["mapId"]):
                bad("%s: fish %d does not live on map %d" % (w, f, r["mapId"]))
    if not r["fishIds"]:
        bad(w + ": no fish")
if 1 not in T["Quest"] or T["Quest"][1]["eQuestSlot"] != 0:
    bad("Quest: row 1 must exist and be a Normal quest")
for m in T["Map"]:
    for slot in (0, 1):
        # a draw among several candidates never returns the last one
        if len([q for q in rows("Quest") if q["mapId"] == m and q["eQuestSlot"] == slot]) < 3:
            bad("Quest: map %d has fewer than 3 quests for slot %d" % (m, slot))
for r in rows("MapQuest"):
    w = "MapQuest row %d" % r["id"]
    if ref(w, "Map", r["mapId"]) and ref(w, "Fish", r["questFishId"]) and not lives_on(r["questFishId"], r["mapId"]):
        bad(w + ": quest fish does not live on the map")
    if ref(w, "MapQuest", r["nextQuestId"], allow_zero=True) and r["nextQuestId"] > 0:
        if T["MapQuest"][r["nextQuestId"]]["mapId"] != r["mapId"]:
            bad(w + ": next quest is on another map")
    if r["questClearValue"] <= 0:
        bad(w + ": questClearValue must be above 0")
reached = set()
for m in rows("Map"):
    reached |= set(chain("MapQuest", m["startMapQuestId"], field="nextQuestId", want_all=False))
if reached != set(T["MapQuest"]):
    bad("MapQuest: rows %s are on no map's chain" % sorted(set(T["MapQuest"]) - reached))
seen_map, seen_fish = {}, {}
for r in rows("BossQuest"):
    w = "BossQuest row %d" % r["id"]
    ref(w, "Reward", r["reward"])
    if ref(w, "Map", r["mapId"]) and ref(w, "Fish", r["fishId"]) and not lives_on(r["fishId"], r["mapId"]):
        bad(w + ": boss fish does not live on the map")
    for key, seen in ((r["mapId"], seen_map), (r["fishId"], seen_fish)):
        if key in seen:
            bad("%s: shares its map or fish with row %d" % (w, seen[key]))
        seen[key] = r["id"]
for r in rows("BossQuest"):
    # the book looks the current map's boss quest up by id as well
    if r["id"] != r["mapId"]:
        bad("BossQuest row %d: id differs from its mapId" % r["id"])
for m in rows("Map"):
    if m["active"] and m["id"] not in seen_map:
        bad("BossQuest: map %d has no boss quest" % m["id"])

# ------------------------------------------------------------------ summons
for r in rows("Summon"):
    ref("Summon row %d" % r["id"], "Fish", r["fishLinkId"])
    if r["duration"] <= 0:
        bad("Summon row %d: duration must be above 0" % r["id"])
for t in ("NormalSummon", "FriendSummon"):
    for r in rows(t):
        w = "%s row %d" % (t, r["id"])
        if ref(w, "Summon", r["summonLinkId"]) and ref(w, "Map", r["mapId"]):
            if not lives_on(T["Summon"][r["summonLinkId"]]["fishLinkId"], r["mapId"]):
                bad(w + ": summoned fish does not live on the map")
        if t == "NormalSummon":
            ref(w, "Ticket", r["ticketId"])
            if ref(w, "Fish", r["conditionFishLinkId"]) and not lives_on(r["conditionFishLinkId"], r["mapId"]):
                bad(w + ": condition fish does not live on the map")
            if r["maxConditionCount"] <= 0:
                bad(w + ": maxConditionCount must be above 0")

# ------------------------------------------------------------------ tutorials and dialogue
E_TUTORIAL = [1, 2, 5, 200, 300, 302, 400, 500, 501, 600, 700, 800, 900, 1000, 1100, 1200, 1300, 1309, 1400]
for k in E_TUTORIAL:
    if k not in T["Tutorial"]:
        bad("Tutorial: step %d named by the code is missing" % k)
for r in rows("Tutorial"):
    w = "Tutorial row %d" % r["id"]
    ref(w, "Tutorial", r["nextId"], allow_zero=True)
    if not r["prefabName"] or not r["tagName"]:
        bad(w + ": prefabName and tagName must not be empty")
chain_of = {}
for r in rows("Tutorial"):
    chain("Tutorial", r["id"], want_all=False)
if 1 not in T["DialogFlow"]:
    bad("DialogFlow: the opening dialogue row 1 is missing")
for r in rows("DialogFlow"):
    if r["nextId"] > 0:
        ref("DialogFlow row %d" % r["id"], "DialogFlow", r["nextId"])
for r in rows("InHouseAdFish"):
    w = "InHouseAdFish row %d" % r["id"]
    ref(w, "Fish", r["fishId"])
    for f in ("firstEncountDialogFlowId", "encountDialogFlowId", "grantedDialogFlowId", "deniedDialogFlowId"):
        ref(w + " " + f, "DialogFlow", r[f])
    ref(w, "Costume", r["rewardCostumeId"])
    if r["fishId"] in FISH and not (FISH[r["fishId"]]["activeInField"] and FISH[r["fishId"]]["habitatMapIds"]):
        bad(w + ": the fish never shows on a normal map")
    # the offer panel comes at the end of both encounter talks
    for f in ("firstEncountDialogFlowId", "encountDialogFlowId"):
        talk = chain("DialogFlow", r[f], want_all=False) if r[f] in T["DialogFlow"] else []
        if not talk or T["DialogFlow"][talk[-1]]["dialogType"] != 1:
            bad("%s: %s does not lead to an InHouseAd panel" % (w, f))
for r in rows("Achievements"):
    if r["achievementType"] == 2:
        ref("Achievements row %d" % r["id"], "Fish", r["value"])

# ------------------------------------------------------------------ dated gifts
for r in rows("UpdateReward"):
    w = "UpdateReward row %d" % r["id"]
    date_ok(w, r["startDate"]), date_ok(w, r["endDate"])
    for k in ("item01", "item02", "item03", "item04", "item05", "item06"):
        item_pair(w + " " + k, r[k])
codes = set()
for r in rows("Coupon"):
    w = "Coupon row %d" % r["id"]
    date_ok(w, r["startDate"]), date_ok(w, r["endDate"])
    item_pair(w, r["item01"])
    if not r["coupon"] or len(r["coupon"]) > 14 or r["coupon"] in codes:
        bad(w + ": code empty, longer than 14 or repeated")
    codes.add(r["coupon"])

# ------------------------------------------------------------------ PVP and profile
for t in ("UserIcon", "UserFrame", "Emoticon"):
    for r in rows(t):
        ref("%s row %d" % (t, r["id"]), "Resource", r["resId"])
for r in rows("UserGrade"):
    if r["minWin"] > r["maxWin"]:
        bad("UserGrade row %d: minWin above maxWin" % r["id"])
if T["UserRanking"]:
    chain("UserRanking", min(T["UserRanking"]))

# ------------------------------------------------------------------ survival and season pass
if 1 not in T["Survival"]:
    bad("Survival: row 1 is missing")
for r in rows("Survival"):
    rng = r["eliminatedPlayerRange"]
    if len(rng) != 2 or rng[0] > rng[1] or rng[0] < 0:
        bad("Survival row %d: eliminatedPlayerRange must be [low, high]" % r["id"])
for lv in (T["Rod"][i]["level"] for i in T["Rod"]):
    rounds = sorted(r["round"] for r in rows("SurvivalRound") if r["minRodLevel"] <= lv <= r["maxRodLevel"])
    if rounds != list(range(1, len(rounds) + 1)) or not rounds:
        bad("SurvivalRound: rod level %d has rounds %s, not 1..n" % (lv, rounds))
        break
if 1 not in T["SeasonPass"]:
    bad("SeasonPass: row 1 is missing")
by_step = {r["step"]: r for r in rows("SeasonPassStep")}
if 0 not in by_step:
    bad("SeasonPassStep: the starting step 0 is missing")
else:
    order = chain("SeasonPassStep", by_step[0]["id"])
    if [T["SeasonPassStep"][i]["step"] for i in order] != list(range(len(order))):
        bad("SeasonPassStep: steps do not rise by one along the chain")
for r in rows("SeasonPassStep"):
    w = "SeasonPassStep row %d" % r["id"]
    granted(w, r["normalItemId"], (0, 2, 3, 4, 5))
    granted(w, r["premiumItemId"], (0, 2, 3, 4, 5))

# ------------------------------------------------------------------ resources and constants
E_RESOURCE = [10000, 10001, 10002] + list(range(11000, 11025)) + [20000, 30007, 150020, 150021, 150022]
for k in E_RESOURCE:
    ref("Resource named by the code", "Resource", k)
for r in rows("Resource"):
    if not r["path"] or not r["fileName"] or "/" in r["fileName"]:
        bad("Resource row %d: needs a folder and a plain file name" % r["id"])
INT_COMMON = [1, 2, 5, 10, 11, 13, 15, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 29, 30, 35, 36, 37, 38, 39, 40,
              41, 42]
FLOAT_COMMON = [3, 4, 6, 7, 8, 9, 14, 31, 32, 33, 34]
for k in INT_COMMON + FLOAT_COMMON:
    if k not in T["Common"]:
        bad("Common: row %d is missing" % k)
        continue
    v = T["Common"][k]["value"]
    ok = re.fullmatch(r"\s*[+-]?\d+\s*", v) if k in INT_COMMON else re.fullmatch(
        r"\s*[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?\s*", v)
    if not ok:
        bad("Common row %d: %r does not read as %s" % (k, v, "int" if k in INT_COMMON else "float"))


def common(k):
    try:
        return int(T["Common"][k]["value"])
    except (KeyError, ValueError):
        return 0


if common(1) > 20:
    bad("Common MaxChest: above the 20 chest uids")
for k, t in ((29, "UserIcon"), (30, "UserFrame")):
    if ref("Common row %d" % k, t, common(k)) and T[t][common(k)]["acquiredType"] != 0:
        bad("Common row %d: the default %s is not free" % (k, t))
ref("Common row 27", "UserIcon", common(27))
if ref("Common row 24", "Item", common(24)) and T["Item"][common(24)]["itemType"] != 5:
    bad("Common row 24: the first PVP gift is not a ticket item")
for k in (31, 32):
    if k in T["Common"] and float(T["Common"][k]["value"]) <= 0:
        bad("Common row %d: a duration must be above 0" % k)

for p in PROBLEMS:
    print(p)
if PROBLEMS:
    print("%d problem(s)" % len(PROBLEMS))
    sys.exit(1)
print("%d tables, %d rows: references check out" % (len(T), sum(len(v) for v in T.values())))
