"""Prints the facts of the maintained sources that the shipped data files are checked against.

Run with Debian's python3 (iso-codes and python3-phonenumbers installed). Output: one fact a line,
tab-separated, UTF-8:
  iso3166  alpha-2  name             every ISO 3166-1 country (iso-codes' common name where it has one)
  iso4217  code     name             every current ISO 4217 currency
  state    name                      every US state, the District of Columbia, every Canadian province and territory
  npa      code                      every geographic area code of the United States and Canada
  calling  alpha-2  name  code  area the calling code of each region named on the command line, and
                                     inside North America an area code of that region
  emergency-unknown  name  number    for each "name<TAB>number" line of the file after --emergency,
                                     when the phone metadata does not know it as an emergency number there
  scan  country  place  systems  heading
                                     each terrestrial scan file of dtv-scan-tables ("fr-Paris": fr, Paris),
                                     the delivery systems its channels name (comma-separated), and
                                     DMB-TH when its heading names that standard
"""
import json
import os
import re
import sys

import phonenumbers

ISO = '/usr/share/iso-codes/json/'
SCAN_TABLES = '/usr/share/dvb/'


def scan_files():
    out = []
    for folder in ('dvb-t', 'atsc', 'isdb-t'):
        for name in sorted(os.listdir(SCAN_TABLES + folder)):
            systems, heading = set(), ''
            with open(os.path.join(SCAN_TABLES, folder, name), encoding='utf-8', errors='replace') as f:
                for line in f:
                    line = line.strip()
                    if line.startswith('#'):
                        heading = heading or ('DMB-TH' if 'DMB-TH' in line else '')
                    elif line.startswith('DELIVERY_SYSTEM'):
                        systems.add(line.split('=', 1)[1].strip())
            country, _, place = name.partition('-')
            out.append(['scan', country, place, ','.join(sorted(systems)), heading])
    return out


def names_by_code():
    with open(ISO + 'iso_3166-1.json', encoding='utf-8') as f:
        return {e['alpha_2']: e.get('common_name', e['name']) for e in json.load(f)['3166-1']}


def main(argv):
    out = []
    countries = names_by_code()
    for code, name in sorted(countries.items()):
        out.append(['iso3166', code, name])
    with open(ISO + 'iso_4217.json', encoding='utf-8') as f:
        out += [['iso4217', e['alpha_3'], e['name']] for e in json.load(f)['4217']]
    with open(ISO + 'iso_3166-2.json', encoding='utf-8') as f:
        for e in json.load(f)['3166-2']:
            country, _, part = e['code'].partition('-')
            if country == 'CA' or (country == 'US' and e['type'] in ('State', 'District')):
                out.append(['state', e['name']])
    for region in ('US', 'CA'):
        pattern = phonenumbers.PhoneMetadata.metadata_for_region(region).fixed_line.national_number_pattern
        out += [['npa', str(n)] for n in range(200, 1000) if re.fullmatch(pattern, f'{n}2345678')]

    args = list(argv)
    emergency_file = None
    if '--emergency' in args:
        at = args.index('--emergency')
        emergency_file = args[at + 1]
        del args[at:at + 2]
    for region in args:
        code = phonenumbers.country_code_for_region(region)
        area = ''
        if code == 1:
            example = phonenumbers.example_number_for_type(region, phonenumbers.PhoneNumberType.FIXED_LINE)
            area = str(example.national_number)[:3]
        out.append(['calling', region, countries[region], str(code), area])
    if emergency_file:
        regions = {name: code for code, name in countries.items()}
        regions['Kosovo'] = 'XK'
        with open(emergency_file, encoding='utf-8') as f:
            for line in f.read().splitlines():
                name, number = line.split('\t')
                region = regions.get(name)
                if region is None or not phonenumbers.is_emergency_number(number, region):
                    out.append(['emergency-unknown', name, number])
    out += scan_files()
    sys.stdout.write(''.join('\t'.join(fields) + '\n' for fields in out))


if __name__ == '__main__':
    main(sys.argv[1:])
