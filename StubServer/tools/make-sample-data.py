#!/usr/bin/env python3
"""Writes the sandbox marketplace's sample catalogue and listings (StubServer/Data/*.json), or with
`--storage DIR` the cloud-storage objects the build generates (the seat maps, shared/seatmap/*.json.gz).

Every name here is made up. The output is deterministic, so the files can be regenerated and diffed.
Ids are fixed ranges: categories 1/28/174 (+ sub-categories 2xx), groupings 81/121 and 3xx, venues 4xx,
performers 5xxx, events 9000xxx, listings 7000xxxxx, seats 8000xxxxx.
"""
import gzip
import json
import math
import os
import random
import sys

random.seed(20270101)
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "Data")

CITIES = [
    # city, state, stateCode, country, countryCode, lat, lon, tz, locale, currency, postal
    ("New York", "New York", "NY", "United States", "US", 40.7128, -74.0060, "America/New_York", "en_US", "USD", "10001"),
    ("Chicago", "Illinois", "IL", "United States", "US", 41.8781, -87.6298, "America/Chicago", "en_US", "USD", "60601"),
    ("San Francisco", "California", "CA", "United States", "US", 37.7749, -122.4194, "America/Los_Angeles", "en_US", "USD", "94103"),
    ("London", "England", "ENG", "United Kingdom", "GB", 51.5074, -0.1278, "Europe/London", "en_GB", "GBP", "SE1 7PB"),
    ("Manchester", "England", "ENG", "United Kingdom", "GB", 53.4808, -2.2426, "Europe/London", "en_GB", "GBP", "M1 1AD"),
    ("Berlin", "Berlin", "BE", "Germany", "DE", 52.5200, 13.4050, "Europe/Berlin", "de_DE", "EUR", "10117"),
    ("Madrid", "Madrid", "MD", "Spain", "ES", 40.4168, -3.7038, "Europe/Madrid", "es_ES", "EUR", "28013"),
]

VENUE_NAMES = [
    ("Harborline Arena", "Pier 14 Concourse"), ("Lakeshore Field House", "900 Gull Way"),
    ("Foghorn Pavilion", "12 Tideline Street"), ("Copperkettle Hall", "3 Lantern Yard"),
    ("Millrace Stadium", "1 Spindle Road"), ("Kesselhaus Buehne", "Ofenstrasse 7"),
    ("Teatro Almendra", "Calle del Farol 21"),
]

CATEGORIES = [
    {"id": "1", "name": "Concert tickets"},
    {"id": "28", "name": "Sports tickets"},
    {"id": "174", "name": "Theater tickets"},
]
SUBCATEGORIES = {  # parent -> (id, name)
    "1": [("201", "Indie"), ("202", "Electronic"), ("203", "Jazz")],
    "28": [("211", "Basketball"), ("212", "Football")],
    "174": [("221", "Musicals"), ("222", "Plays")],
}
GROUPINGS = [
    {"id": "81", "name": "Coastal Hoops League"},
    {"id": "121", "name": "Northern Football Union"},
    {"id": "301", "name": "Spring Arena Tour"},
    {"id": "302", "name": "Stage Lights Season"},
]
CONCERT_ACTS = ["The Lantern Fold", "Marrow & Tide", "Quietly Orbiting", "Velvet Gravel", "Nine Paper Cranes",
                "Saltmarsh Choir", "Ottoline Fenwick Trio", "Static Orchard"]
TEAMS = [("Riverton Foxes", "81"), ("Bayside Gulls", "81"), ("Harrowgate Pikes", "81"), ("Cinder Valley Owls", "81"),
         ("Kestrel Park Rovers", "121"), ("Ashford Millers", "121"), ("Northmoor Wanderers", "121"),
         ("Elmbridge Athletic", "121")]
SHOWS = ["The Clockmaker's Daughter", "Paper Moons", "A Winter of Lanterns", "Glasshouse", "The Tin Harbour",
         "Second Verse"]

DELIVERY_TYPES = [
    {"deliveryTypeId": 1, "name": "Electronic"}, {"deliveryTypeId": 2, "name": "Instant Download"},
    {"deliveryTypeId": 5, "name": "UPS"}, {"deliveryTypeId": 10, "name": "Mobile Transfer"},
]
TRAITS = [
    {"id": "1", "name": "Obstructed view", "type": "Disclosure", "category": "1"},
    {"id": "2", "name": "Wheelchair accessible", "type": "Feature", "category": "2"},
    {"id": "4", "name": "Parking included", "type": "Feature", "category": "4"},
    {"id": "6", "name": "Aisle seat", "type": "Feature", "category": "6"},
]


def image(kind, ident, primary=True):
    url = f"https://static.velbrin.localhost/images/{kind}/{ident}.jpg"
    return {"url": url, "urlSsl": url, "primaryInd": primary, "height": 480, "width": 640,
            "resizableInd": True, "type": "PRIMARY", "source": "sandbox"}


def slug(text):
    return "".join(c.lower() if c.isalnum() else "-" for c in text).strip("-").replace("--", "-")


def make_venues():
    venues = []
    for i, (city, name) in enumerate(zip(CITIES, VENUE_NAMES)):
        vid = str(401 + i)
        (cname, state, scode, country, ccode, lat, lon, tz, loc, cur, postal) = city
        venues.append({
            "id": vid, "name": name[0], "description": f"{name[0]} in {cname}", "locale": loc,
            "jdkTimezone": tz, "webURI": f"{slug(name[0])}-tickets/venue/{vid}", "venueConfigId": str(1401 + i),
            "venueUrl": f"https://www.velbrin.localhost/venues/{vid}",
            "address": {"address1": name[1], "locality": cname, "city": cname, "state": scode,
                        "postalCode": postal, "country": ccode},
            "address1": name[1], "city": cname, "state": scode, "postalCode": postal, "country": ccode,
            "latitude": lat, "longitude": lon, "location": {"latitude": lat, "longitude": lon},
            "images": [image("venues", vid)],
            "urls": [{"url": f"https://www.velbrin.localhost/venues/{vid}", "type": "WEB_PAGE",
                      "anchorText": name[0]}],
            "localLaws": "Resale above face value may be restricted." if ccode == "GB" else "",
            "number": [{"number": f"+1-555-01{i:02d}"}], "eventCount": 0,
            "_currency": cur, "_countryName": country, "_stateName": state,
        })
    return venues


def ancestors_for(cat, sub, grouping):
    groupings = [{"id": g["id"], "name": g["name"], "webURI": f"{slug(g['name'])}/grouping/{g['id']}"}
                 for g in GROUPINGS if g["id"] == grouping]
    return {"categories": [{"id": cat["id"], "name": cat["name"], "webURI": slug(cat["name"])},
                           {"id": sub[0], "name": sub[1], "webURI": slug(sub[1])}],
            "groupings": groupings}


def make_performers():
    performers = []
    pid = 5001
    for act in CONCERT_ACTS:
        performers.append(("1", act, str(pid), "301" if pid % 2 else None)); pid += 1
    for team, grouping in TEAMS:
        performers.append(("28", team, str(pid), grouping)); pid += 1
    for show in SHOWS:
        performers.append(("174", show, str(pid), "302")); pid += 1
    out = []
    for cat_id, name, ident, grouping in performers:
        cat = next(c for c in CATEGORIES if c["id"] == cat_id)
        sub = SUBCATEGORIES[cat_id][int(ident) % len(SUBCATEGORIES[cat_id])]
        if cat_id == "28":
            sub = SUBCATEGORIES["28"][0 if grouping == "81" else 1]
        out.append({
            "id": ident, "name": name, "type": "Team" if cat_id == "28" else "Performer",
            "entityType": "performer", "role": "HOME_TEAM" if cat_id == "28" else "PERFORMER",
            "webURI": f"{slug(name)}-tickets/performer/{ident}",
            "ancestors": ancestors_for(cat, sub, grouping), "images": [image("performers", ident)],
            "eventCount": 0, "dynamicAttributes": [], "biographies": [],
            "teamColors": ["#1F4E79", "#F2C14E"] if cat_id == "28" else [],
            "_category": cat_id, "_sub": sub[0], "_grouping": grouping,
        })
    return out


def iso(day_offset, hour, minute=0):
    # Events fall between February and July 2027.
    import datetime
    base = datetime.datetime(2027, 2, 1, 0, 0)
    return base + datetime.timedelta(days=day_offset, hours=hour, minutes=minute)


def make_events(venues, performers):
    import datetime
    events = []
    eid = 9000001
    by_cat = {c: [p for p in performers if p["_category"] == c] for c in ("1", "28", "174")}
    plan = [("1", 16), ("28", 14), ("174", 10)]
    for cat_id, count in plan:
        for n in range(count):
            venue = venues[(n * 3 + int(cat_id)) % len(venues)]
            cat = next(c for c in CATEGORIES if c["id"] == cat_id)
            perf = by_cat[cat_id][n % len(by_cat[cat_id])]
            acts = [perf]
            if cat_id == "28":
                same = [p for p in by_cat["28"] if p["_grouping"] == perf["_grouping"] and p["id"] != perf["id"]]
                acts.append(same[n % len(same)])
                name = f"{acts[0]['name']} vs. {acts[1]['name']}"
            elif cat_id == "1":
                name = f"{perf['name']} - Live"
                if n % 4 == 1:
                    support = by_cat["1"][(n + 3) % len(by_cat["1"])]
                    acts.append(support)
                    name = f"{perf['name']} with {support['name']}"
            else:
                name = perf["name"]
            local = iso(n * 4 + int(cat_id) % 7, 19 + n % 3, 30 if n % 2 else 0)
            tz_offset = {"America/New_York": -5, "America/Chicago": -6, "America/Los_Angeles": -8,
                         "Europe/London": 0, "Europe/Berlin": 1, "Europe/Madrid": 1}[venue["jdkTimezone"]]
            utc = local - datetime.timedelta(hours=tz_offset)
            currency = venue["_currency"]
            low = 25 + (n * 7) % 60
            high = low * 4 + 35
            fee = 1.18
            ident = str(eid); eid += 1
            sub = perf["_sub"]
            sub_name = next(s[1] for s in SUBCATEGORIES[cat_id] if s[0] == sub)
            grouping = perf["_grouping"]
            anc = ancestors_for(cat, (sub, sub_name), grouping)
            venue_public = {k: v for k, v in venue.items() if not k.startswith("_")}
            tickets = 0 if n == 5 else 40 + (n * 37) % 400
            event = {
                "id": ident, "name": name, "locale": venue["locale"], "timezone": venue["jdkTimezone"],
                "description": name if n % 5 else "Acts to be announced",
                "eventUrl": f"{slug(name)}-tickets-{local:%m-%d-%Y}/event/{ident}/",
                "webURI": f"{slug(name)}-tickets-{local:%m-%d-%Y}/event/{ident}/",
                "eventDateLocal": f"{local:%Y-%m-%dT%H:%M:%S}{'+' if tz_offset >= 0 else '-'}{abs(tz_offset):02d}00",
                "eventDateUTC": f"{utc:%Y-%m-%dT%H:%M:%S}+0000",
                "dateOnsale": "2026-11-01T10:00:00+0000",
                "status": "Active" if n != 7 else "Contingent",
                "venue": venue_public,
                "ticketInfo": {"minPrice": round(low * fee, 2), "maxPrice": round(high * fee, 2),
                               "minListPrice": float(low), "maxListPrice": float(high),
                               "totalTickets": tickets, "totalListings": tickets // 4,
                               "currencyCode": currency},
                "images": [image("events", ident)],
                "ancestors": anc, "categories": [{"id": cat_id, "name": cat["name"]}],
                "groupings": anc["groupings"],
                "performersCollection": [
                    {"id": a["id"], "name": a["name"], "role": "AWAY_TEAM" if i == 1 and cat_id == "28" else a["role"],
                     "webURI": a["webURI"], "images": a["images"]} for i, a in enumerate(acts)],
                "displayAttributes": {"hideEventDate": False, "hideEventTime": n == 9, "isHidden": False,
                                      "integratedEvent": n % 6 == 0},
                "mobileAttributes": {"enableApplePassbook": True, "mobileListingNotAllowed": False,
                                     "velbrinMobileTicket": cat_id == "28"},
                "eventAttributes": {"eventType": "Main", "gameType": "REGULAR_SEASON" if cat_id == "28" else None},
                "sourceId": "0",
                "dynamicAttributes": [{"name": "liabilityWaiver", "value": "false"}],
                "seoMeta": {"seoDescription": f"Tickets for {name} at {venue['name']}"},
                "distance": 0,
                "popularity": (n * 53) % 97,
                "_category": cat_id, "_sub": sub, "_grouping": grouping, "_performers": [a["id"] for a in acts],
            }
            if event["eventAttributes"]["gameType"] is None:
                del event["eventAttributes"]["gameType"]
            events.append(event)
    for v in venues:
        v["eventCount"] = sum(1 for e in events if e["venue"]["id"] == v["id"])
        for e in events:
            if e["venue"]["id"] == v["id"]:
                e["venue"]["eventCount"] = v["eventCount"]
    for p in performers:
        p["eventCount"] = sum(1 for e in events if p["id"] in e["_performers"])
    return events


ZONES = [{"id": "1", "name": "Floor"}, {"id": "2", "name": "Lower Level"}, {"id": "3", "name": "Upper Level"}]


def listing_sections(venue_id):
    """The six sections every venue's listings use; the seat maps place them by zone."""
    return [{"id": str(int(venue_id) * 100 + k), "name": f"Section {100 + k}", "zone": str(1 + k % 3)}
            for k in range(1, 7)]


def venue_configuration(venue, sections):
    zones = ZONES
    # Names and zones only: the sandbox answers the seat map the build generates (see seat_map) in their place.
    metas = {}
    for s in sections:
        metas[s["id"]] = {"na": s["name"], "zi": s["zone"], "z": zones[int(s["zone"]) - 1]["name"]}
    return {
        "id": venue["venueConfigId"], "venueId": venue["id"], "name": f"{venue['name']} end stage",
        "description": "End stage", "type": "SEATED", "version": "3", "venueConfigurationVersion": "3",
        "staticImageUrl": f"https://static.velbrin.localhost/maps/{venue['venueConfigId']}.png",
        "active": True, "isSectionMapped": True, "generalAdmissionOnly": False, "blendedIndicator": True,
        "map": {"rowOverlaySwitch": True, "viewFromSection": False, "rowScrubbing": True,
                "sectionScrubbing": True, "virtualRealityEnabled": False, "mapFormatId": 4},
        "attributes": {"reco": {"showTicketRecoInd": True}},
        "sectionZoneMetas": metas, "seatingZones": zones,
    }


def make_listings(events, venues):
    listed = [e for e in events if e["ticketInfo"]["totalTickets"] > 0][:8]
    docs = {}
    configurations = {}
    listing_id = 700000001
    seat_id = 800000001
    for e in listed:
        venue = next(v for v in venues if v["id"] == e["venue"]["id"])
        sections = listing_sections(venue["id"])
        configurations[venue["venueConfigId"]] = venue_configuration(venue, sections)
        currency = e["ticketInfo"]["currencyCode"]
        rows = []
        inventory = {}
        for r in range(8):
            sec = sections[r % len(sections)]
            row = "ABCD"[r % 4]
            qty = 2 + r % 3
            price = float(e["ticketInfo"]["minListPrice"] + r * 11)
            with_fee = round(price * 1.18, 2)
            ids = [str(listing_id)]
            listing_id += 1
            if r == 3:  # one blended row carries two listings
                ids.append(str(listing_id))
                listing_id += 1
            seats = []
            for k in range(qty):
                lid = ids[k % len(ids)]
                seats.append({"seatId": str(seat_id), "row": row, "seatNumber": str(10 + k), "listingId": lid,
                              "isGA": False, "sectionId": sec["id"], "sectionName": sec["name"]})
                seat_id += 1
            traits = [2] if r == 1 else ([6] if r == 2 else [])
            delivery = [1, 10] if r % 2 else [2]
            rows.append({
                "multipleListing": len(ids) > 1, "price": {"amount": with_fee, "currency": currency},
                "displayPricePerTicket": {"amount": with_fee, "currency": currency},
                "faceValue": {"amount": price, "currency": currency},
                "valuePercentage": (r * 17) % 101, "pRankPct": round(1 - r / 10, 2), "isGA": False,
                "dirtyTicketInd": False, "sellerOwnInd": False,
                "listingAttributeCategoryList": traits, "listingAttributeList": [t * 100 + 1 for t in traits],
                "sectionId": sec["id"], "sectionName": sec["name"], "sellerSectionName": sec["name"],
                "row": row, "seats": seats, "quantity": qty, "ticketSplit": 2, "splitOption": 0,
                "splitVector": "2" if qty == 2 else f"2,{qty}", "deliveryTypeList": delivery,
                "deliveryMethodList": [{"id": 22 if d == 2 else 44, "name": next(t["name"] for t in DELIVERY_TYPES if t["deliveryTypeId"] == d),
                                        "deliveryTypeId": d} for d in delivery],
                "businessGuid": None, "eventId": e["id"],
            })
            del rows[-1]["businessGuid"]
            for lid in ids:
                mine = [s for s in seats if s["listingId"] == lid]
                inventory[lid] = {
                    "id": lid, "eventId": e["id"], "section": sec["name"], "scrubbedSectionName": sec["name"],
                    "venueConfigSectionId": sec["id"], "row": row,
                    "seatNumbers": ",".join(s["seatNumber"] for s in mine), "ticketClass": "Standard",
                    "quantity": len(mine), "splitQuantity": min(2, len(mine)),
                    "splitOption": "NOSINGLES" if len(mine) > 2 else "MULTIPLES",
                    "splitVector": ",".join(str(x) for x in range(2, len(mine) + 1, 2)) or "1",
                    "hideSeats": False, "inhandDate": "2027-01-15T00:00:00+0000",
                    "ticketTraits": [next({"id": t["id"], "name": t["name"], "type": t["type"],
                                           "categoryId": t["category"]} for t in TRAITS if int(t["id"]) == x)
                                     for x in traits],
                    "quantityRemain": len(mine), "deliveryTypeList": delivery,
                    "deliveryMethods": rows[-1]["deliveryMethodList"], "businessGUID": "",
                    "buyerSeesPerProduct": {"amount": with_fee, "currency": currency},
                    "pricePerProduct": {"amount": price, "currency": currency},
                    "faceValue": {"amount": price, "currency": currency},
                    "products": [{"productType": "TICKET", "seatId": s["seatId"], "row": row,
                                  "seat": s["seatNumber"], "primarySection": sec["name"], "listingId": lid,
                                  "faceValue": {"amount": price, "currency": currency}} for s in mine],
                    "contactGuid": "C0FFEE00000000000000000000000001",
                    "status": "ACTIVE",
                }
        doc = {
            "eventId": e["id"], "minQuantity": 1, "maxQuantity": max(r["quantity"] for r in rows),
            "totalTickets": sum(r["quantity"] for r in rows), "totalListings": len(inventory),
            "blendedEvent": True, "pRankPctScoreMissing": False, "listing": rows,
            "eventLevelStats": {
                "deliveryTypeSummary": [{"deliveryTypeId": d, "totalListings": sum(1 for r in rows if d in r["deliveryTypeList"])}
                                        for d in (1, 2, 10)],
                "listingAttributeCategorySummary": [{"listingAttributeCategoryId": t, "totalListings": sum(1 for r in rows if t in r["listingAttributeCategoryList"])}
                                                    for t in (2, 6)],
                "quantitySummary": [{"quantity": q} for q in sorted({r["quantity"] for r in rows})],
            },
            "sectionStats": [{"sectionId": s["id"], "sectionName": s["name"]} for s in sections],
            "zoneStats": [{"zoneId": z["id"], "zoneName": z["name"]} for z in configurations[venue["venueConfigId"]]["seatingZones"]],
        }
        docs[e["id"]] = {"search": doc, "inventory": inventory}
    return docs, configurations


def locations():
    out = []
    for (city, state, scode, country, ccode, lat, lon, tz, loc, cur, postal) in CITIES:
        out.append({"city": city, "state": state, "stateCode": scode, "country": country, "countryCode": ccode,
                    "latitude": lat, "longitude": lon, "postalCode": postal, "population": 1000000})
    return out


def strip(obj):
    if isinstance(obj, dict):
        return {k: strip(v) for k, v in obj.items() if not k.startswith("_")}
    if isinstance(obj, list):
        return [strip(v) for v in obj]
    return obj


# ---- Seat maps (map space 4096 by 4096, origin top left) ----------------------------------------------------

ZONE_COLOURS = {"1": "#7FC6A4", "2": "#3FA9FF", "3": "#9B8AE6"}
ROW_NAMES = [chr(ord("A") + i) for i in range(26)]


def num(v):
    return f"{v:.1f}".rstrip("0").rstrip(".")


def ring_sector(cx, cy, rx0, ry0, rx1, ry1, a0, a1):
    """An elliptical ring sector between parameter angles a0 and a1 (radians), outer arc then inner arc back."""
    def pt(rx, ry, a):
        return num(cx + rx * math.cos(a)), num(cy + ry * math.sin(a))
    large = 1 if a1 - a0 > math.pi else 0
    (ox0, oy0), (ox1, oy1) = pt(rx1, ry1, a0), pt(rx1, ry1, a1)
    (ix1, iy1), (ix0, iy0) = pt(rx0, ry0, a1), pt(rx0, ry0, a0)
    return (f"M{ox0} {oy0}A{num(rx1)} {num(ry1)} 0 {large} 1 {ox1} {oy1}L{ix1} {iy1}"
            f"A{num(rx0)} {num(ry0)} 0 {large} 0 {ix0} {iy0}Z")


def rect(x, y, w, h):
    return f"M{num(x)} {num(y)}h{num(w)}v{num(h)}h{num(-w)}z"


def bowl(sections, ids, cx, cy, r0, r1, squash, a_start, a_end, count, rows, zone, gap=0.006):
    """`count` ring sectors between the radii, each with `rows` rows from the inside out."""
    step = (a_end - a_start) / count
    for i in range(count):
        a0, a1 = a_start + i * step + gap, a_start + (i + 1) * step - gap
        row_table = {}
        for r in range(rows):
            q0 = r0 + (r1 - r0) * r / rows + 1.5
            q1 = r0 + (r1 - r0) * (r + 1) / rows - 1.5
            row_table[ROW_NAMES[r % 26] * (1 + r // 26)] = {
                "na": ROW_NAMES[r % 26] * (1 + r // 26),
                "p": ring_sector(cx, cy, q0, q0 * squash, q1, q1 * squash, a0, a1)}
        sid, name = ids(zone)
        sections[sid] = {"c": ZONE_COLOURS[zone], "na": name, "zi": zone,
                         "z": ZONES[int(zone) - 1]["name"],
                         "p": ring_sector(cx, cy, r0, r0 * squash, r1, r1 * squash, a0, a1), "row": row_table}


def section_ids(venue_id):
    """Hands out the listing sections first (by zone), then made-up ids."""
    waiting = {z: [s for s in listing_sections(venue_id) if s["zone"] == z] for z in ("1", "2", "3")}
    counter = [0]

    def take(zone):
        if waiting[zone]:
            s = waiting[zone].pop(0)
            return s["id"], s["name"]
        counter[0] += 1
        return str(int(venue_id) * 10000 + counter[0]), f"Section {200 + counter[0]}"
    return take


def arena_in_the_round(venue_id):
    sections = {}
    ids = section_ids(venue_id)
    c = 2048
    # The floor ring around the stage: a square ring whose inner square runs the other way, so the stage
    # is a hole (non-zero rule).
    sid, name = ids("1")
    outer, inner = 560, 300
    ring = (f"M{c - outer} {c - outer}H{c + outer}V{c + outer}H{c - outer}Z"
            f"M{c - inner} {c - inner}V{c + inner}H{c + inner}V{c - inner}Z")
    sections[sid] = {"c": ZONE_COLOURS["1"], "na": name, "zi": "1", "z": "Floor", "p": ring,
                     "row": {r: {"na": r, "p": rect(c - outer + 10, c - outer + 10 + k * 60, 2 * outer - 20, 50)}
                             for k, r in enumerate("ABCD")}}
    sid, name = ids("1")
    sections[sid] = {"c": ZONE_COLOURS["1"], "na": name, "zi": "1", "z": "Floor",
                     "p": rect(c - outer, c + outer + 40, 2 * outer, 90),
                     "row": {"A": {"na": "A", "p": rect(c - outer + 8, c + outer + 48, 2 * outer - 16, 34)},
                             "B": {"na": "B", "p": rect(c - outer + 8, c + outer + 88, 2 * outer - 16, 34)}}}
    bowl(sections, ids, c, c, 900, 1300, 1.0, -math.pi / 2, 1.5 * math.pi, 16, 6, "2")
    bowl(sections, ids, c, c, 1380, 1900, 1.0, -math.pi / 2 + 0.1, 1.5 * math.pi + 0.1, 24, 8, "3")
    return sections


def end_stage(venue_id):
    sections = {}
    ids = section_ids(venue_id)
    # Stage along the top; floor blocks in front of it; two fan-shaped tiers round the stage.
    for k in range(6):
        sid, name = ids("1")
        x, y = 1500 + (k % 3) * 375, 700 + (k // 3) * 310
        sections[sid] = {"c": ZONE_COLOURS["1"], "na": name, "zi": "1", "z": "Floor", "p": rect(x, y, 350, 290),
                         "row": {ROW_NAMES[r]: {"na": ROW_NAMES[r], "p": rect(x + 8, y + 8 + r * 34, 334, 30)}
                                 for r in range(8)}}
    bowl(sections, ids, 2048, 600, 950, 1450, 1.0, 0.2, math.pi - 0.2, 12, 10, "2")
    bowl(sections, ids, 2048, 600, 1550, 2000, 1.0, 0.3, math.pi - 0.3, 18, 12, "3")
    return sections


def stadium(venue_id, tiers=((1000, 1250, 60, 10), (1300, 1600, 90, 12), (1650, 1950, 120, 14))):
    sections = {}
    ids = section_ids(venue_id)
    # The pitch in the middle (no section), then oval tiers all round.
    squash = 0.72
    for t, (r0, r1, count, rows) in enumerate(tiers):
        bowl(sections, ids, 2048, 2048, r0, r1, squash, 0, 2 * math.pi, count, rows, ("1", "2", "3")[min(t, 2)],
             gap=0.002)
    return sections


def oversize_map():
    """A seat map whose stored (compressed) object is larger than the client fetches (1 MiB)."""
    rnd = random.Random(7)
    sections = {}
    for i in range(1700):
        pts = " ".join(f"{rnd.uniform(0, 4096):.6f},{rnd.uniform(0, 4096):.6f}" for _ in range(60))
        sections[str(990000 + i)] = {"c": "#808080", "na": f"Noise {i}", "zi": "1", "z": "Floor", "p": f"M{pts}Z"}
    return sections


SEAT_MAPS = {"401": arena_in_the_round, "402": end_stage, "403": end_stage, "404": arena_in_the_round,
             "405": stadium, "406": end_stage, "407": end_stage}


def seat_map(venue_id):
    doc = {"bbox": [0, 0, 4096, 4096]}
    doc.update(SEAT_MAPS[venue_id](venue_id))
    return doc


def write_gz(path, doc):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    data = json.dumps(doc, separators=(",", ":"), sort_keys=True).encode()
    with open(path, "wb") as f:
        f.write(gzip.compress(data, 9, mtime=0))


def write_storage(root):
    """The cloud-storage objects: shared/seatmap/<venue id>-<configuration id>.json.gz per venue, the
    oversized map of venue 499 (configuration 1499), and a 1,000-section stadium for the benchmarks
    (venue 498, configuration 1498)."""
    for vid in sorted(SEAT_MAPS):
        write_gz(os.path.join(root, "shared", "seatmap", f"{vid}-{1000 + int(vid)}.json.gz"), seat_map(vid))
    big = {"bbox": [0, 0, 4096, 4096]}
    big.update(stadium("498", tiers=((900, 1150, 200, 8), (1200, 1500, 260, 10), (1550, 1800, 260, 10),
                                      (1830, 2040, 280, 8))))
    write_gz(os.path.join(root, "shared", "seatmap", "498-1498.json.gz"), big)
    write_gz(os.path.join(root, "shared", "seatmap", "499-1499.json.gz"), oversize_map())


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "--storage":
        write_storage(sys.argv[2])
        return
    venues = make_venues()
    performers = make_performers()
    events = make_events(venues, performers)
    listings, configurations = make_listings(events, venues)
    for v in venues:
        configurations.setdefault(v["venueConfigId"], venue_configuration(v, []))
    # Zone-list edge cases: a configuration whose sections are not mapped to zones, and one whose zone list
    # repeats an id and has entries without a name or an id.
    configurations["1403"]["isSectionMapped"] = False
    configurations["1406"]["seatingZones"] = [
        {"id": "1", "name": "Floor"}, {"id": "1", "name": "Floor again"}, {"id": "2", "name": ""},
        {"id": "", "name": "Nameless"}, {"id": "3", "name": "Upper Level"}]
    # Index fields the server filters on stay under "_index" so answers never show them.
    for e in events:
        e["_index"] = {"categoryIds": [e["_category"], e["_sub"]], "groupingIds": [e["_grouping"]] if e["_grouping"] else [],
                       "performerIds": e["_performers"]}
    catalog = {
        "categories": CATEGORIES + [{"id": s[0], "name": s[1], "parentId": p} for p, subs in SUBCATEGORIES.items() for s in subs],
        "groupings": GROUPINGS,
        "venues": strip(venues),
        "performers": strip(performers),
        "events": [dict(strip(e), _index=e["_index"]) for e in events],
        "seatTraits": [{"id": t["id"], "name": t["name"], "type": t["type"], "categoryId": t["category"]} for t in TRAITS],
        "deliveryTypes": DELIVERY_TYPES,
        "locations": locations(),
    }
    with open(os.path.join(OUT, "catalog.json"), "w") as f:
        json.dump(catalog, f, indent=1, ensure_ascii=False)
        f.write("\n")
    with open(os.path.join(OUT, "listings.json"), "w") as f:
        json.dump({"events": listings}, f, indent=1, ensure_ascii=False)
        f.write("\n")
    with open(os.path.join(OUT, "venueconfigurations.json"), "w") as f:
        json.dump({"venueConfigurations": configurations}, f, indent=1, ensure_ascii=False)
        f.write("\n")


if __name__ == "__main__":
    main()
