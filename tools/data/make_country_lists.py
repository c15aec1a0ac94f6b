#!/usr/bin/python3
"""Writes Countries.dat (international dialing codes) and CountryAbbr.dat (ISO 3166-1 codes).

Names and ISO codes come from Debian's iso-codes; calling codes, and the area codes of the
countries that share the North American code 1, from Debian's python3-phonenumbers. A country that
shares the code 1 gets one row per area code ("1-809", "1-829", "1-849"), which fits the code
column where "1-809/829/849" would not.
"""
import os
import re
import sys

import phonenumbers

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from countries import PHONE_ONLY_PLACES, country_names, country_records, sort_key  # noqa: E402
from datafile import DataError, write_fixed_column  # noqa: E402

DIALING_SPLIT = 41
ABBR_SPLIT = 50

# Shorter names where iso-codes' name does not fit the name column of a portrait screen at 96 dpi.
SHORT_NAMES = {
    'CD': 'Congo, Democratic Republic of',
    'GS': 'South Georgia and S. Sandwich Is.',
    'SH': 'Saint Helena, Ascension, Tristan',
}
# Ascension has a calling code of its own, so the dialing list names it apart.
DIALING_NAMES = dict(SHORT_NAMES, SH='Saint Helena and Tristan da Cunha')

def nanp_area_codes(region):
    """The area codes of a country that shares the code 1, from its leading-digits pattern."""
    pattern = phonenumbers.PhoneMetadata.metadata_for_region(region).leading_digits
    if pattern is None:
        return []
    return [str(npa) for npa in range(200, 1000) if re.match(f'(?:{pattern})', f'{npa}2345678')]


def dialing_codes(region):
    """The codes as dialled after the international prefix: ['44'], or ['1-809', '1-829', ...]
    inside North America; none for a region without a calling code."""
    code = phonenumbers.country_code_for_region(region)
    if code == 0:
        return []
    if code == 1:
        area_codes = nanp_area_codes(region)
        if area_codes:
            return ['1-' + area_code for area_code in area_codes]
    return [str(code)]


def main():
    names = country_names()
    dialing = []
    for alpha2, name in list(names.items()) + list(PHONE_ONLY_PLACES.items()):
        for code in dialing_codes(alpha2):
            dialing.append((DIALING_NAMES.get(alpha2, name), code))
    if len(set(dialing)) != len(dialing):
        raise DataError('a dialing entry is listed twice')
    # A country's rows keep the order of its area codes.
    dialing.sort(key=lambda row: sort_key(row[0]))
    write_fixed_column('Countries.dat', dialing, DIALING_SPLIT, stop_at_empty_code=True)

    abbreviations = sorted(((SHORT_NAMES.get(e['alpha_2'], names[e['alpha_2']]), e['alpha_2']) for e in country_records()),
                           key=lambda row: sort_key(row[0]))
    write_fixed_column('CountryAbbr.dat', abbreviations, ABBR_SPLIT, stop_at_empty_code=False)


if __name__ == '__main__':
    main()
