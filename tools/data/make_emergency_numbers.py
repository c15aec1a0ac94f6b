#!/usr/bin/python3
"""Writes EmerNums.dat: country, place, service, number.

The services are written here by hand (no maintained package names them); every number is
checked against the emergency numbers of Debian's python3-phonenumbers short-number metadata, so
a number that the metadata does not know as an emergency number of that country cannot be written.
Country names come from iso-codes.
"""
import os
import sys

import phonenumbers

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from countries import PHONE_ONLY_PLACES, country_names, sort_key  # noqa: E402
from datafile import DataError, write_grouped  # noqa: E402

PLACE_LIMIT = 31
SERVICE_LIMIT = 31
NUMBER_LIMIT = 7

ALL = 'Nationwide'
# Where a number serves part of a country only; a list of provinces is wider than the place column.
SOME_PROVINCES = 'Some provinces'
MOBILE = 'Mobile phones'
EMERGENCY = 'Emergency'
POLICE = 'Police'
FIRE = 'Fire'
AMBULANCE = 'Ambulance'
# One number for fire and ambulance alike is listed once for each service: "Fire and ambulance"
# is wider than the service column.
FIRE_AMBULANCE = (FIRE, AMBULANCE)

NANP_911 = [(ALL, EMERGENCY, '911')]
FRENCH = [(ALL, AMBULANCE, '15'), (ALL, POLICE, '17'), (ALL, FIRE, '18')]
FRENCH_112 = FRENCH + [(ALL, EMERGENCY, '112')]
EU_112 = [(ALL, EMERGENCY, '112')]
POST_SOVIET = [(ALL, FIRE, '101'), (ALL, POLICE, '102'), (ALL, AMBULANCE, '103')]
YUGOSLAV = [(ALL, POLICE, '192'), (ALL, FIRE, '193'), (ALL, AMBULANCE, '194')]
BRITISH = [(ALL, EMERGENCY, '999'), (ALL, EMERGENCY, '112')]

# Country (ISO 3166-1 alpha-2): (place, service, number), as dialled from a phone in that country.
SERVICES = {
    'AG': NANP_911, 'AI': NANP_911, 'AS': NANP_911, 'BM': NANP_911, 'BQ': NANP_911,
    'CA': NANP_911, 'CR': NANP_911, 'CW': NANP_911, 'DM': NANP_911, 'DO': NANP_911,
    'EC': NANP_911, 'GD': NANP_911, 'GU': NANP_911, 'KN': NANP_911, 'KY': NANP_911,
    'LC': NANP_911, 'MP': NANP_911, 'MS': NANP_911, 'PA': NANP_911, 'PH': NANP_911,
    'PR': NANP_911, 'PY': NANP_911, 'SV': NANP_911, 'TC': NANP_911, 'US': NANP_911,
    'UY': NANP_911, 'VC': NANP_911, 'VE': NANP_911, 'VG': NANP_911, 'VI': NANP_911,
    'MX': NANP_911,
    'BS': [(ALL, EMERGENCY, '911'), (ALL, EMERGENCY, '919')],
    'AW': [(ALL, EMERGENCY, '911'), (ALL, POLICE, '100')],
    'BB': [(ALL, POLICE, '211'), (ALL, FIRE, '311'), (ALL, AMBULANCE, '511')],
    'JM': [(ALL, POLICE, '119'), (ALL, FIRE_AMBULANCE, '110')],
    'TT': [(ALL, POLICE, '999'), (ALL, FIRE_AMBULANCE, '990')],
    'CU': [(ALL, POLICE, '106'), (ALL, FIRE, '105'), (ALL, AMBULANCE, '104')],
    'AR': [(ALL, POLICE, '101'), (ALL, FIRE, '100'), (ALL, AMBULANCE, '107'),
           (SOME_PROVINCES, EMERGENCY, '911')],
    'BO': [(ALL, POLICE, '110'), (ALL, AMBULANCE, '118'), (ALL, FIRE, '119')],
    'BR': [(ALL, POLICE, '190'), (ALL, AMBULANCE, '192'), (ALL, FIRE, '193')],
    'CL': [(ALL, AMBULANCE, '131'), (ALL, FIRE, '132'), (ALL, POLICE, '133')],
    'CO': [(ALL, EMERGENCY, '123')],
    'PE': [(ALL, POLICE, '105'), (ALL, FIRE, '116')],

    'GB': BRITISH, 'IE': BRITISH, 'GG': BRITISH, 'JE': BRITISH,
    'IM': [(ALL, EMERGENCY, '999')],
    'GI': [(ALL, EMERGENCY, '112'), (ALL, POLICE, '199'), (ALL, FIRE_AMBULANCE, '190')],
    'FR': FRENCH_112, 'MC': FRENCH_112, 'MQ': FRENCH_112, 'RE': FRENCH_112,
    'GP': FRENCH, 'GF': FRENCH, 'PF': FRENCH, 'PM': FRENCH, 'NC': FRENCH, 'WF': FRENCH,
    'DE': [(ALL, POLICE, '110'), (ALL, FIRE_AMBULANCE, '112')],
    'AT': [(ALL, EMERGENCY, '112'), (ALL, FIRE, '122'), (ALL, POLICE, '133'), (ALL, AMBULANCE, '144')],
    'CH': [(ALL, EMERGENCY, '112'), (ALL, POLICE, '117'), (ALL, FIRE, '118'), (ALL, AMBULANCE, '144')],
    'LI': [(ALL, EMERGENCY, '112'), (ALL, POLICE, '117'), (ALL, FIRE, '118'), (ALL, AMBULANCE, '144')],
    'IT': [(ALL, EMERGENCY, '112'), (ALL, POLICE, '113'), (ALL, FIRE, '115'), (ALL, AMBULANCE, '118')],
    'VA': [(ALL, EMERGENCY, '112'), (ALL, POLICE, '113'), (ALL, FIRE, '115'), (ALL, AMBULANCE, '118')],
    'SM': [(ALL, POLICE, '113'), (ALL, FIRE, '115'), (ALL, AMBULANCE, '118')],
    'BE': [(ALL, FIRE_AMBULANCE, '112'), (ALL, POLICE, '101')],
    'LU': [(ALL, FIRE_AMBULANCE, '112'), (ALL, POLICE, '113')],
    'NL': EU_112, 'ES': EU_112, 'PT': EU_112, 'DK': EU_112, 'SE': EU_112, 'FI': EU_112,
    'AX': EU_112, 'IS': EU_112, 'GL': EU_112, 'FO': EU_112, 'EE': EU_112, 'LT': EU_112,
    'RO': EU_112, 'MT': EU_112, 'GE': EU_112, 'RW': EU_112, 'TZ': EU_112, 'KW': EU_112,
    'NO': [(ALL, FIRE, '110'), (ALL, POLICE, '112'), (ALL, AMBULANCE, '113')],
    'LV': [(ALL, EMERGENCY, '112'), (ALL, POLICE, '110'), (ALL, AMBULANCE, '113')],
    'PL': [(ALL, EMERGENCY, '112'), (ALL, POLICE, '997'), (ALL, FIRE, '998'), (ALL, AMBULANCE, '999')],
    'CZ': [(ALL, EMERGENCY, '112'), (ALL, FIRE, '150'), (ALL, AMBULANCE, '155'), (ALL, POLICE, '158'),
           (ALL, 'City police', '156')],
    'SK': [(ALL, EMERGENCY, '112'), (ALL, FIRE, '150'), (ALL, AMBULANCE, '155'), (ALL, POLICE, '158')],
    'HU': [(ALL, EMERGENCY, '112'), (ALL, AMBULANCE, '104'), (ALL, FIRE, '105'), (ALL, POLICE, '107')],
    'SI': [(ALL, FIRE_AMBULANCE, '112'), (ALL, POLICE, '113')],
    'HR': [(ALL, EMERGENCY, '112')] + YUGOSLAV,
    'MK': [(ALL, EMERGENCY, '112')] + YUGOSLAV,
    'XK': [(ALL, EMERGENCY, '112')] + YUGOSLAV,
    'RS': [(ALL, EMERGENCY, '112')],
    'BA': [(ALL, POLICE, '122'), (ALL, FIRE, '123'), (ALL, AMBULANCE, '124')],
    'ME': [(ALL, EMERGENCY, '112'), (ALL, POLICE, '122'), (ALL, FIRE, '123'), (ALL, AMBULANCE, '124')],
    'AL': [(ALL, EMERGENCY, '112'), (ALL, AMBULANCE, '127'), (ALL, FIRE, '128'), (ALL, POLICE, '129')],
    'GR': [(ALL, EMERGENCY, '112'), (ALL, POLICE, '100'), (ALL, AMBULANCE, '166'), (ALL, FIRE, '199')],
    'CY': [(ALL, EMERGENCY, '112'), (ALL, EMERGENCY, '199')],
    'BG': [(ALL, EMERGENCY, '112'), (ALL, AMBULANCE, '150'), (ALL, FIRE, '160'), (ALL, POLICE, '166')],
    'MD': [(ALL, EMERGENCY, '112'), (ALL, FIRE, '901'), (ALL, POLICE, '902'), (ALL, AMBULANCE, '903')],
    'UA': [(ALL, EMERGENCY, '112')] + POST_SOVIET,
    'BY': [(ALL, EMERGENCY, '112')] + POST_SOVIET,
    'RU': [(ALL, EMERGENCY, '112')] + POST_SOVIET,
    'AZ': [(ALL, EMERGENCY, '112')] + POST_SOVIET,
    'KZ': [(ALL, EMERGENCY, '112')] + POST_SOVIET,
    'TJ': [(ALL, EMERGENCY, '112')] + POST_SOVIET,
    'AM': POST_SOVIET, 'KG': POST_SOVIET,
    'MN': POST_SOVIET,
    'TR': [(ALL, EMERGENCY, '112'), (ALL, POLICE, '155'), (ALL, FIRE, '110')],

    'IL': [(ALL, EMERGENCY, '112'), (ALL, POLICE, '100'), (ALL, AMBULANCE, '101'), (ALL, FIRE, '102')],
    'PS': [(ALL, POLICE, '100'), (ALL, AMBULANCE, '101'), (ALL, FIRE, '102')],
    'LB': [(ALL, POLICE, '112'), (ALL, AMBULANCE, '140'), (ALL, FIRE, '175')],
    'JO': [(ALL, EMERGENCY, '911')],
    'AE': [(ALL, EMERGENCY, '112'), (ALL, POLICE, '999'), (ALL, AMBULANCE, '998'), (ALL, FIRE, '997')],
    'SA': [(ALL, EMERGENCY, '911'), (ALL, POLICE, '999'), (ALL, AMBULANCE, '997')],
    'QA': [(ALL, EMERGENCY, '999')], 'BH': [(ALL, EMERGENCY, '999')], 'OM': [(ALL, EMERGENCY, '9999')],
    'IR': [(ALL, EMERGENCY, '112'), (ALL, POLICE, '110'), (ALL, AMBULANCE, '115'), (ALL, FIRE, '125')],

    'EG': [(ALL, POLICE, '122'), (ALL, AMBULANCE, '123'), (ALL, FIRE, '180')],
    'MA': [(ALL, FIRE_AMBULANCE, '15'), ('Cities', POLICE, '19'), ('Rural areas', 'Gendarmerie', '177')],
    'DZ': [(ALL, POLICE, '17'), (ALL, FIRE_AMBULANCE, '14')],
    'TN': [(ALL, AMBULANCE, '190'), (ALL, POLICE, '197'), (ALL, FIRE, '198')],
    'SN': [(ALL, POLICE, '17'), (ALL, FIRE, '18')],
    'GH': [(ALL, POLICE, '191'), (ALL, FIRE, '192'), (ALL, AMBULANCE, '193')],
    'NG': [(ALL, EMERGENCY, '199')],
    'KE': [(ALL, EMERGENCY, '999'), (ALL, EMERGENCY, '112')],
    'UG': [(ALL, EMERGENCY, '999')],
    'ZA': [(ALL, POLICE, '10111'), (ALL, AMBULANCE, '10177'), (MOBILE, EMERGENCY, '112')],
    'NA': [(ALL, POLICE, '10111')],
    'BW': [(ALL, POLICE, '999'), (ALL, AMBULANCE, '997'), (ALL, FIRE, '998')],
    'ZW': [(ALL, EMERGENCY, '999'), (ALL, POLICE, '995'), (ALL, AMBULANCE, '994'), (ALL, FIRE, '993')],
    'MU': [(ALL, POLICE, '999'), (ALL, AMBULANCE, '114'), (ALL, FIRE, '115')],
    'SC': [(ALL, EMERGENCY, '999')],
    'MV': [(ALL, POLICE, '119'), (ALL, AMBULANCE, '102'), (ALL, FIRE, '118')],

    'IN': [(ALL, EMERGENCY, '112'), (ALL, POLICE, '100'), (ALL, FIRE, '101'), (ALL, AMBULANCE, '102'),
           ('Most states', AMBULANCE, '108')],
    'PK': [(ALL, POLICE, '15'), (ALL, FIRE, '16'), (ALL, AMBULANCE, '115'),
           (SOME_PROVINCES, 'Rescue', '1122')],
    'BD': [(ALL, EMERGENCY, '999')],
    'LK': [(ALL, POLICE, '119'), (ALL, FIRE, '110')],
    'NP': [(ALL, POLICE, '100'), (ALL, FIRE, '101'), (ALL, AMBULANCE, '102')],
    'CN': [(ALL, POLICE, '110'), (ALL, FIRE, '119'), (ALL, AMBULANCE, '120')],
    'HK': [(ALL, EMERGENCY, '999')], 'MO': [(ALL, EMERGENCY, '999')],
    'TW': [(ALL, POLICE, '110'), (ALL, FIRE_AMBULANCE, '119'), (MOBILE, EMERGENCY, '112')],
    'JP': [(ALL, POLICE, '110'), (ALL, FIRE_AMBULANCE, '119')],
    'KR': [(ALL, POLICE, '112'), (ALL, FIRE_AMBULANCE, '119')],
    'VN': [(ALL, POLICE, '113'), (ALL, FIRE, '114'), (ALL, AMBULANCE, '115')],
    'TH': [(ALL, POLICE, '191'), (ALL, FIRE, '199'), (ALL, AMBULANCE, '1669')],
    'KH': [(ALL, POLICE, '117'), (ALL, FIRE, '118'), (ALL, AMBULANCE, '119')],
    'LA': [(ALL, POLICE, '191'), (ALL, FIRE, '190'), (ALL, AMBULANCE, '195')],
    'MM': [(ALL, EMERGENCY, '199')],
    'MY': [(ALL, EMERGENCY, '999'), (MOBILE, EMERGENCY, '112')],
    'SG': [(ALL, POLICE, '999'), (ALL, FIRE_AMBULANCE, '995')],
    'ID': [(ALL, EMERGENCY, '112'), (ALL, POLICE, '110'), (ALL, FIRE, '113'), (ALL, AMBULANCE, '118')],
    'AU': [(ALL, EMERGENCY, '000'), (MOBILE, EMERGENCY, '112')],
    'NZ': [(ALL, EMERGENCY, '111')],
    'FJ': [(ALL, EMERGENCY, '911')],
}


def main():
    names = country_names() | PHONE_ONLY_PLACES
    rows, unknown = [], []
    for region, services in SERVICES.items():
        for place, service, number in services:
            if not phonenumbers.is_emergency_number(number, region):
                unknown.append(f'{region} {number}')
            for one in service if isinstance(service, tuple) else (service,):
                rows.append((names[region], place, one, number))
    if unknown:
        raise DataError('not emergency numbers in the phone metadata: ' + ', '.join(unknown))
    rows.sort(key=lambda row: (sort_key(row[0]), sort_key(row[1])))
    write_grouped('EmerNums.dat', rows, (None, PLACE_LIMIT, SERVICE_LIMIT, NUMBER_LIMIT))


if __name__ == '__main__':
    main()
