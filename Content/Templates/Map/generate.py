#!/usr/bin/env python3
"""Writes the fish, chest, field-map and background-map templates from the sample tables.

Run from the repository root after a change of the Fish, Map, EventMap or PVPMap tables:
    python3 Content/Templates/Map/generate.py
Each field map holds the active fish whose habitat lists name it (two of each ordinary fish on a normal map,
one of each on event and PVP maps, one of each decoration and summon fish), the summon fish in a group per
summon, the chests (Silver on every normal and event map, Gold on maps 2 and 3) and the sea floor.
"""
import colorsys
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
TABLES = os.path.join(ROOT, "Content", "Data", "Table")
OUT = os.path.join(ROOT, "Content", "Templates")

SUMMONS = {(1, 28): 1, (1, 31): 4, (2, 29): 2, (3, 30): 3}  # (normal map, fish) -> summon id
SIZES = {1: (1.2, 0.6), 2: (1.6, 0.8), 3: (2.2, 1.1), 4: (2.8, 1.4), 5: (3.6, 1.8)}
SEA_FLOOR_Y = -12.0


def table(name):
    with open(os.path.join(TABLES, name + "Table.json")) as f:
        return json.load(f)


def write(path, doc):
    full = os.path.join(OUT, path + ".json")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        json.dump(doc, f, indent=2)
        f.write("\n")


def r3(v):
    return [round(x, 3) for x in v]


def fish_template(row):
    fid, size = row["id"], max(1, min(5, row["eSizeType"]))
    w, h = SIZES[size]
    deco = row["fishType"] == 2
    # Bigger fish are slower and turn more slowly; decorations drift.
    patrol = (1.5 - 0.15 * size) * (0.6 if deco else 1.0)
    return {
        "comment": f"Fish row {fid}: skeleton with its head bone at the snout and the looping \"animation\"; "
                   f"the picture is the sprite {row['spriteName']} facing right (+x, the way the fish swims).",
        "root": {
            "name": "Fish_%04d" % fid,
            "components": [{
                "type": "Fish", "m_tableId": fid, "m_skeleton": "Root/Skeleton#SkeletonAnimation",
                "m_root": "Root", "m_patrolType": "Random",
                "m_lifeAreaDisX": 4.0 + size * 0.5, "m_lifeAreaDisY": 1.5 + size * 0.25,
                "m_searchDistance": 3.0, "m_biteDistance": 0.5, "m_mass": size,
                "m_followSpeed": round(3.2 - 0.2 * size, 2), "m_followRotSpeed": 6.0,
                "m_patrolSpeed": round(patrol, 2), "m_patrolRotSpeed": 2.0, "m_patrolDelay": 0.0,
                "m_respawnTime": 60.0,
                "m_aquariumPatrolSpeed": round(patrol * 0.5, 2), "m_aquariumPatrolRotSpeed": 1.0}],
            "children": [{
                "name": "Root",
                "children": [{
                    "name": "Skeleton",
                    "components": [{
                        "type": "SkeletonAnimation",
                        "skeleton": [
                            "name Fish_%04d" % fid,
                            "bounds %g %g %g %g" % (-w / 2, -h / 2, w, h),
                            "bone root - 0 0 0",
                            "bone body root 0 0 0",
                            "bone head body %g 0 0" % round(w * 0.42, 3),
                            "bone tail body %g 0 0" % round(-w * 0.45, 3),
                            "animation animation %g" % (1.2 + 0.2 * size)],
                        "color": [1, 1, 1, 0],
                        "sortingOrder": 5}],
                    "children": [{
                        "name": "Picture",
                        "components": [{"type": "SpriteRenderer", "sprite": row["spriteName"],
                                        "size": [round(w, 3), round(w / 2, 3)], "sortingOrder": 5}]}]}]}]}}


def chest_template(row):
    cid = row["id"]
    return {
        "comment": f"Floating chest of Chest row {cid}: a trigger the hook or the boat touches, and the closed "
                   f"chest picture {row['closeSpriteName']} on the tilted root.",
        "root": {
            "name": "Chest_%04d" % cid,
            "components": [
                {"type": "Chest", "m_chestId": cid, "m_respawnTime": 60.0, "m_root": "Root"},
                {"type": "BoxCollider", "size": [1.0, 1.0, 1.0], "isTrigger": True}],
            "children": [{
                "name": "Root",
                "components": [{"type": "SpriteRenderer", "sprite": row["closeSpriteName"], "size": [1.0, 1.0],
                                "sortingOrder": 6}]}]}}


def hsv(h, s, v, a=1.0):
    r, g, b = colorsys.hsv_to_rgb((h % 360) / 360.0, s, v)
    return r3([r, g, b]) + ([a] if a != 1.0 else [])


def field_map(name, width, kinds, chests, seed):
    """kinds: list of (fish row, copies, summon id)."""
    normal, summon_groups = [], {}
    uid = 1
    slots = []
    for row, copies, summon in kinds:
        for c in range(copies):
            slots.append((row, summon))
    n = max(1, len(slots))
    for i, (row, summon) in enumerate(slots):
        size = max(1, min(5, row["eSizeType"]))
        # Spread along the map, deeper for the bigger fish, with a little jitter from the seed.
        x = 5.0 + (width - 9.0) * (i + 0.5) / n
        y = -2.6 - 1.2 * size - ((i * 7 + seed) % 5) * 0.35
        node = {"name": "Fish_%04d_%d" % (row["id"], uid), "template": "Fish/Fish_%04d" % row["id"],
                "transform": {"localPosition": r3([x, y, 0])},
                "components": [{"type": "Fish", "m_uid": uid}]}
        if summon:
            node["components"][0]["m_summonTableId"] = summon
            summon_groups.setdefault(summon, []).append(node)
        else:
            normal.append(node)
        uid += 1
    children = [{"name": "NormalFish", "components": [{"type": "FishingFieldNormalGroup"}], "children": normal}]
    for sid in sorted(summon_groups):
        children.append({"name": "Summon_%d" % sid,
                         "components": [{"type": "FishingFieldSummonGroup", "m_summonTableId": sid}],
                         "children": summon_groups[sid]})
    chest_nodes = []
    for k, cid in enumerate(chests):
        x = width * (0.3 + 0.4 * k)
        chest_nodes.append({"name": "Chest_%04d_%d" % (cid, k + 1), "template": "Chest/Chest_%04d" % cid,
                            "transform": {"localPosition": r3([x, -0.15, 0])},
                            "components": [{"type": "Chest", "m_uid": k + 1}]})
    children.append({"name": "Chests", "components": [{"type": "FishingFieldChestGroup"}], "children": chest_nodes})
    children.append({"name": "SeaFloor", "layer": 8,
                     "transform": {"localPosition": r3([width / 2, SEA_FLOOR_Y - 0.5, 0])},
                     "components": [
                         {"type": "BoxCollider", "size": r3([width + 60, 1.0, 4.0])},
                         {"type": "MeshRenderer", "localSize": r3([width + 60, 1.0, 1.0]),
                          "color": hsv(40 + seed * 3, 0.45, 0.55), "sortingOrder": -5}]})
    return {
        "comment": f"Fishing field {name}: the water from x 0 to {width:g} down to the sea floor at y "
                   f"{SEA_FLOOR_Y:g}, its fish by group, its chests floating at the water line.",
        "root": {"name": name,
                 "components": [{"type": "FishingFieldMap", "m_fieldArea": r3([0, SEA_FLOOR_Y, width, -SEA_FLOOR_Y])}],
                 "children": children}}


def bg_map(name, width, hue):
    def layer(lname, pos, size, color, order, speed):
        return {"name": lname, "transform": {"localPosition": r3(pos)},
                "components": [{"type": "ParallaxObject", "m_speedX": speed[0], "m_speedY": speed[1]},
                               {"type": "MeshRenderer", "localSize": r3(size), "color": color, "sortingOrder": order}]}

    def picture(lname, pos, size, sprite, tint, order, speed=None):
        """A generated picture (Tools/Art), tinted; a parallax layer when `speed` is given."""
        components = [{"type": "SpriteRenderer", "sprite": sprite, "size": r3(size), "color": tint,
                       "sortingOrder": order}]
        if speed is not None:
            components.insert(0, {"type": "ParallaxObject", "m_speedX": speed[0], "m_speedY": speed[1]})
        return {"name": lname, "transform": {"localPosition": r3(pos)}, "components": components}

    span = width + 80
    hills = []
    for k in range(int(span // 14)):
        iw = 5 + (k % 3) * 2
        ih = iw * 0.3
        hills.append(picture("Island_%d" % (k + 1), [-30 + k * 14 + (k % 3) * 3, ih * 0.4, 3], [iw, ih],
                             "island_%02d" % (k % 3 + 1), hsv(hue - 60, 0.12, 1.0), -18, (0.5, 0)))
    # Clouds far off, drifting at 0.7 of the camera's pace: spread over the stretch the camera's 0.3 lag
    # uncovers between the two ends of the map.
    clouds = []
    k = 0
    x = -12.0
    while x < width * 0.3 + 12.0:
        clouds.append(picture("Cloud_%d" % (k + 1), [x, 2.7 + (k % 3) * 0.55, 5.5],
                              [2.8 + (k % 2) * 0.9, 1.4 + (k % 2) * 0.45], "cloud_%02d" % (k % 3 + 1),
                              [1, 1, 1, 0.92], -19, (0.7, 0)))
        x += 5.5 + (k % 3) * 1.5
        k += 1
    # The surface water: the wave picture side by side along the whole map, fixed in the world so that the
    # waves pass under a moving boat; the plain band under it fills the sea beyond.
    waves = []
    tile = 8.0
    x = -16.0
    while x < width + 16.0:
        waves.append(picture("Waves_%d" % (len(waves) + 1), [x + tile / 2, -2, 4], [tile, 4],
                             "sea_surface", hsv(hue + 5, 0.12, 1.0, 0.8), -16))
        x += tile
    return {
        "comment": f"Background of {name}: the sky picture with the sun, clouds and far islands, and the water "
                   "body: the wave picture along the map over deepening bands, each a parallax layer.",
        "root": {"name": name, "components": [{"type": "BgMap"}],
                 "children": [
                     picture("Sky", [width / 2, 8, 6], [span * 2, 16], "sky_day", hsv(hue, 0.1, 1.0), -20, (1, 0)),
                     picture("Sun", [2.4, 3.3, 5.8], [1.9, 1.9], "sun", [1, 1, 1, 1], -19, (1, 0)),
                     layer("Horizon", [width / 2, 0.9, 5], [span * 2, 1.8, 1], hsv(hue, 0.18, 0.99, 0.55), -19, (1, 0))]
                 + clouds + hills + [
                     layer("Water", [width / 2, -2, 4], [span * 2, 4, 1], hsv(hue + 5, 0.65, 0.8), -17, (1, 0))]
                 + waves + [
                     layer("MidWater", [width / 2, -6, 4], [span * 2, 4, 1], hsv(hue + 12, 0.72, 0.62), -17, (1, 0)),
                     layer("DeepWater", [width / 2, -11, 4], [span * 2, 6, 1], hsv(hue + 20, 0.8, 0.45), -16, (1, 0)),
                     layer("Abyss", [width / 2, -20, 4], [span * 2, 14, 1], hsv(hue + 25, 0.85, 0.22), -15, (1, 0))]}}


def main():
    fish = [r for r in table("Fish")]
    active = [r for r in fish if r["active"] and r["activeInField"]]
    for r in fish:
        write("Fish/Fish_%04d" % r["id"], fish_template(r))
    for r in table("Chest"):
        write("Chest/Chest_%04d" % r["id"], chest_template(r))

    for m in table("Map"):
        mid = m["id"]
        kinds = []
        for r in active:
            if mid not in r["habitatMapIds"]:
                continue
            summon = SUMMONS.get((mid, r["id"]), 0)
            copies = 1 if summon or r["fishType"] == 2 or r["id"] == 42 else 2
            kinds.append((r, copies, summon))
        chests = [1] + ([2] if mid in (2, 3) else [])
        write("Map/FishMap/FishMap_%04d" % mid, field_map("FishMap_%04d" % mid, m["moveEnd"], kinds, chests, mid))
        write("Map/BgMap/BgMap_%04d" % mid, bg_map("BgMap_%04d" % mid, m["moveEnd"], [200, 175, 225][(mid - 1) % 3]))
    for m in table("EventMap"):
        mid = m["id"]
        kinds = [(r, 1, 0) for r in active if mid in r["habitatEventMapIds"]]
        write("Map/FishMap/FishMap_Event_%04d" % mid,
              field_map("FishMap_Event_%04d" % mid, m["moveEnd"], kinds, [1], 10 + mid))
        write("Map/BgMap/BgMap_Event_%04d" % mid, bg_map("BgMap_Event_%04d" % mid, m["moveEnd"], 20 + mid * 45))
    for m in table("PVPMap"):
        mid = m["id"]
        kinds = [(r, 1, 0) for r in active if mid in r["pvpMapIds"]]
        write("Map/FishMap/FishMap_PVP_%04d" % mid, field_map("FishMap_PVP_%04d" % mid, m["moveEnd"], kinds, [], 20 + mid))
        write("Map/BgMap/BgMap_PVP_%04d" % mid, bg_map("BgMap_PVP_%04d" % mid, m["moveEnd"], 260 + mid * 20))


if __name__ == "__main__":
    main()
