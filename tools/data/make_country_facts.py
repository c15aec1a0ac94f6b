#!/usr/bin/python3
"""Writes CountryFacts.dat: for each country of CountryAbbr.dat, what the other files do not say.

One row a country, keyed by its ISO 3166-1 alpha-2 code: the alpha-3 and numeric codes
(iso-codes), the currency in use and, for a member of the euro area, the national currency the
euro replaced (the Unicode CLDR's currency history), the continent (CLDR's territory
containment), the DVD region, read from DvdCodes.dat: a country it names is in that row's
region, else the country is in the region of the area it lies in, and the digital terrestrial TV
standard (dtv-scan-tables' initial-scan files, named by country). A field the sources leave open
reads "-".
"""
import os
import re
import sys
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from countries import country_names, country_records  # noqa: E402
from datafile import DATA, DataError, write_header_table  # noqa: E402

CLDR_SUPPLEMENTAL = '/usr/share/unicode/cldr/common/supplemental/supplementalData.xml'
NONE = '-'

CONTINENTS = {'002': 'Africa', '019': 'Americas', '142': 'Asia', '150': 'Europe', '009': 'Oceania'}

# DvdCodes.dat's areas that are no single country, as the CLDR regions (or codes) they cover.
# The Caucasus is left out: its states' region is not the Middle East's, and no area names it.
DVD_AREAS = {
    'US territories': ['AS', 'GU', 'MP', 'PR', 'UM', 'VI'],
    'Europe': ['150'],
    'Middle East': ['BH', 'IR', 'IQ', 'IL', 'JO', 'KW', 'LB', 'OM', 'PS', 'QA', 'SA', 'SY', 'TR', 'AE', 'YE', 'CY'],
    'Southeast Asia': ['035'],
    'Latin America': ['005', '013'],
    'Caribbean': ['029'],
    'Pacific islands': ['054', '057', '061'],
    'Rest of Africa': ['002'],
    'South Asia': ['034'],
    'Central Asia': ['143'],
}
# Changes the installed CLDR does not have yet: the euro in Croatia from 1 January 2023 and in
# Bulgaria from 1 January 2026 (Council decisions of 12 July 2022 and 8 July 2025).
EURO_SINCE_CLDR = {'HR': 'HRK', 'BG': 'BGN'}
# The areas of DvdCodes.dat that are no place at all.
DVD_NO_PLACE = {'All regions', 'Reserved', 'Aircraft, ships'}

# dtv-scan-tables: the channels a tuner tries first, one file a place, named "<country>-<place>"
# in a folder of the broadcast kind. Only the terrestrial folders say what an aerial receives.
SCAN_TABLES = '/usr/share/dvb'
TERRESTRIAL_FOLDERS = ['dvb-t', 'atsc', 'isdb-t']
# The delivery systems of those files as people name the standards, in the order a card lists
# them; the atsc folder's cable channels (DVBC/ANNEX_B) are no broadcast through the air.
TV_STANDARDS = {'DVBT': 'DVB-T', 'DVBT2': 'DVB-T2', 'ATSC': 'ATSC', 'ISDBT': 'ISDB-T', 'DTMB': 'DTMB'}
NOT_TERRESTRIAL = {'DVBC/ANNEX_B'}
# File names that are not country codes: "auto-" files are frequency sweeps for any country, and
# the United Kingdom's files use the code its domain names use.
SCAN_NOT_COUNTRIES = {'auto'}
SCAN_COUNTRY_CODES = {'uk': 'GB'}
# A file headed with DMB-TH, the former name of DTMB, lists its channels as DVBT: a tuner of the
# time took DTMB's channels so, but the standard on the air is DTMB.
DMB_TH_HEADING = re.compile(r'^#.*\bDMB-TH\b', re.MULTILINE)
DELIVERY_SYSTEM = re.compile(r'^\s*DELIVERY_SYSTEM\s*=\s*(\S+)\s*$', re.MULTILINE)


def containment(root):
    groups = {}
    for group in root.iter('group'):
        if group.get('status') in ('grouping', 'deprecated'):
            continue
        groups.setdefault(group.get('type'), []).extend(group.get('contains').split())
    return groups


def members(groups, code):
    """The countries a CLDR region holds, or the country itself."""
    if code not in groups:
        return {code}
    found = set()
    for part in groups[code]:
        found |= members(groups, part)
    return found


def currencies(root):
    """alpha-2 code to (the currency in use, the one the euro replaced or None)."""
    result = {}
    for region in root.iter('region'):
        rows = [c for c in region.findall('currency') if c.get('tender') != 'false']
        if not rows:
            continue
        current = [c.get('iso4217') for c in rows if c.get('to') is None]
        former = None
        if current and current[0] == 'EUR':
            euro_from = next(c.get('from') for c in rows if c.get('iso4217') == 'EUR' and c.get('to') is None)
            # The national currency that ended when the euro's notes and coins came.
            replaced = [c for c in rows if c.get('to') and c.get('to') >= euro_from and c.get('iso4217') != 'EUR']
            if replaced:
                former = max(replaced, key=lambda c: c.get('to')).get('iso4217')
        result[region.get('iso3166')] = (current[0] if current else None, former)
    return result


def dvd_regions(groups, names_to_codes):
    path = os.path.join(DATA, 'DvdCodes.dat')
    with open(path, encoding='cp1252') as f:
        lines = [line.rstrip('\r\n') for line in f][1:]
    direct, by_area = {}, {}
    for line in lines:
        area, region = line.split('\t')
        if area in DVD_NO_PLACE:
            continue
        if area in DVD_AREAS:
            for code in DVD_AREAS[area]:
                for member in members(groups, code):
                    by_area.setdefault(member, region)
        elif area in names_to_codes:
            direct[names_to_codes[area]] = region
        else:
            raise DataError(f'DvdCodes.dat: the area {area!r} is no country and no known area')
    return {**by_area, **direct}


def scan_file_standards(path):
    """The standards a scan file's channels are broadcast in."""
    with open(path, encoding='utf-8', errors='replace') as f:
        text = f.read()
    systems = set()
    for system in DELIVERY_SYSTEM.findall(text):
        if system in NOT_TERRESTRIAL:
            continue
        if system not in TV_STANDARDS:
            raise DataError(f'{path}: the delivery system {system!r} is no terrestrial standard known here')
        systems.add(system)
    if DMB_TH_HEADING.search(text):
        if systems != {'DVBT'}:
            raise DataError(f'{path}: a DMB-TH file with the delivery systems {sorted(systems)}')
        systems = {'DTMB'}
    return systems


def tv_standards(iso_codes):
    """alpha-2 code to the digital terrestrial standards of its scan files ("DVB-T, DVB-T2").

    Where a country has a list for the whole of it (a file "<country>-All"), that list says what
    is on the air: the older files of its towns may hold a standard switched off since.
    """
    files = {}
    for folder in TERRESTRIAL_FOLDERS:
        directory = os.path.join(SCAN_TABLES, folder)
        for name in sorted(os.listdir(directory)):
            prefix, _, place = name.partition('-')
            if prefix in SCAN_NOT_COUNTRIES:
                continue
            code = SCAN_COUNTRY_CODES.get(prefix, prefix.upper())
            if code not in iso_codes:
                raise DataError(f'{folder}/{name}: {prefix!r} is no ISO 3166-1 country')
            files.setdefault(code, []).append((place.casefold() == 'all', scan_file_standards(os.path.join(directory, name))))
    result = {}
    for code, found in files.items():
        nationwide = [systems for whole, systems in found if whole]
        systems = set().union(*(nationwide or [systems for _, systems in found]))
        if systems:
            result[code] = ', '.join(name for system, name in TV_STANDARDS.items() if system in systems)
    return result


def main():
    root = ET.parse(CLDR_SUPPLEMENTAL).getroot()
    groups = containment(root)
    continent_of = {}
    for code, name in CONTINENTS.items():
        for member in members(groups, code):
            continent_of[member] = name
    money = currencies(root)
    for code, replaced in EURO_SINCE_CLDR.items():
        if money.get(code, (None, None))[0] == 'EUR':
            raise DataError(f'CLDR already has the euro in {code}: take {code} out of EURO_SINCE_CLDR')
        money[code] = ('EUR', replaced)
    names = country_names()
    # DvdCodes.dat names its countries as people say them.
    names_to_codes = {name: code for code, name in names.items()}
    names_to_codes.update({'South Korea': 'KR', 'North Korea': 'KP', 'Taiwan': 'TW', 'Russia': 'RU',
                           'Hong Kong': 'HK', 'Macao': 'MO'})
    dvd = dvd_regions(groups, names_to_codes)
    tv = tv_standards(set(names))
    rows = []
    for record in sorted(country_records(), key=lambda r: r['alpha_2']):
        code = record['alpha_2']
        current, former = money.get(code, (None, None))
        rows.append([code, record['alpha_3'], record['numeric'], current or NONE, former or NONE,
                     continent_of.get(code, NONE), dvd.get(code, NONE), tv.get(code, NONE)])
    write_header_table('CountryFacts.dat',
                       ['Code', 'Alpha-3', 'Numeric', 'Currency', 'Euro replaced', 'Continent', 'DVD', 'TV'], rows)


if __name__ == '__main__':
    main()
