#!/usr/bin/python3
"""Writes the header-line tables and the anniversary list.

Computed here from their definitions: the wire gauges (the AWG formula), the cooking measures
(the exact definitions of the US customary units), the oven temperatures (the gas-mark scale and
the Celsius conversion), the names of large numbers (powers of ten of both scales), the totals of
the Canadian sales tax and the aspect ratios of the display resolutions.

Read from tax-rates-2027.tsv, where each row names its source: the tax rates in force on the date
the tax information page names.

Written by hand, since no maintained package holds them: the mains voltages and socket types, the display, HDTV and DVD names,
and the anniversary gifts.
"""
import os
import re
import sys
from decimal import ROUND_HALF_UP, Decimal
from fractions import Fraction
from math import gcd

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from countries import country_names, sort_key, subdivision_names  # noqa: E402
from datafile import DataError, write_header_table, write_tab_runs  # noqa: E402


def rounded(value, places):
    """value (a Fraction, int or float) with exactly places decimals, halves away from zero."""
    if isinstance(value, float):
        value = Decimal(repr(value))
    elif isinstance(value, Fraction):
        value = Decimal(value.numerator) / Decimal(value.denominator)
    exponent = Decimal(1).scaleb(-places)
    return str(Decimal(value).quantize(exponent, rounding=ROUND_HALF_UP))


def significant(value, digits):
    """value with the given number of significant digits, trailing zeros kept."""
    exact = Decimal(repr(value))
    return rounded(value, max(digits - exact.adjusted() - 1, 0))


def percent(rate):
    return f'{rate.normalize():f}%'


# The tax rates in force on 1 January 2027, one row a province, state or country, with the source
# and the day each rate took effect (tax-rates-2027.tsv beside this script).
TAX_FACTS = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'tax-rates-2027.tsv')


def tax_facts(table):
    """The rows of one sheet of the facts file ('CA', 'US' or 'EU'): name, kind and rates text."""
    with open(TAX_FACTS, encoding='utf-8') as f:
        lines = f.read().splitlines()
    header = lines[0].split('\t')
    rows = [dict(zip(header, line.split('\t'))) for line in lines[1:] if line]
    return [row for row in rows if row['table'] == table]


def leading_percent(text, what):
    """The rate a rates text begins with, '7.25% (statewide base ...)' giving 7.25."""
    match = re.match(r'([0-9]+(?:\.[0-9]+)?)%', text)
    if not match:
        raise DataError(f'{what}: no rate in {text!r}')
    return Decimal(match.group(1))


# Canada: the GST everywhere, and the province's own tax (HST where harmonised with the GST; the
# PST and the QST are charged on the price without the GST).
GST = Decimal('5')
CANADA_KINDS = {'GST', 'HST', 'GST+PST', 'GST+QST'}


def canada_rows():
    facts = tax_facts('CA')
    names = subdivision_names('CA') | {'NL': 'Nfld. and Labrador'}
    if sorted(row['name'] for row in facts) != sorted(names.values()):
        raise DataError('the Canadian table does not name every province and territory')
    rows = []
    for row in facts:
        what = row['name']
        parts = dict(part.strip().split(' ', 1) for part in row['rates'].split(';'))
        federal, provincial, total = (leading_percent(parts[key], what) for key in ('federal', 'provincial', 'total'))
        if row['kind'] not in CANADA_KINDS or federal != GST or total != GST + provincial:
            raise DataError(f'{what}: {row["kind"]} {row["rates"]} is not the GST plus the provincial rate')
        rows.append([what, row['kind'], percent(provincial), percent(total)])
    return sorted(rows, key=lambda row: sort_key(row[0]))


# The US: the state-wide base rate of each state and the District of Columbia (local sales taxes
# come on top; California's and Virginia's state-wide local parts are in it).
def usa_rows():
    facts = tax_facts('US')
    names = {row['name'] for row in facts}
    if len(facts) != 51 or len(names) != 51 or not names <= set(subdivision_names('US').values()):
        raise DataError('the US table must name the fifty states and the District of Columbia')
    rows = [[row['name'], percent(leading_percent(row['rates'], row['name']))] for row in facts]
    return sorted(rows, key=lambda row: sort_key(row[0]))


# Europe: the standard VAT rate of the European Union's members, the EFTA countries, the United
# Kingdom, and the candidate countries that have a VAT.
EUROPE = ['AT', 'BE', 'BG', 'CY', 'CZ', 'DK', 'EE', 'FI', 'FR', 'DE', 'GR', 'HU', 'IE', 'IT', 'LV',
          'LT', 'LU', 'MT', 'NL', 'PL', 'PT', 'RO', 'SK', 'SI', 'ES', 'SE', 'GB', 'IS', 'LI', 'NO',
          'CH', 'HR', 'MK', 'TR']


def europe_rows(names):
    facts = tax_facts('EU')
    if sorted(row['name'] for row in facts) != sorted(names[code] for code in EUROPE):
        raise DataError('the European table does not name the countries it is made for')
    rows = [[row['name'], percent(leading_percent(row['rates'], row['name']))] for row in facts]
    return sorted(rows, key=lambda row: sort_key(row[0]))


# Mains voltage, frequency and socket types (letters as the IEC names them).
VOLTAGES = {
    'AF': ('220', '50', 'C, F'), 'AL': ('230', '50', 'C, F'), 'DZ': ('230', '50', 'C, F'),
    'AS': ('120', '60', 'A, B, F, I'), 'AD': ('230', '50', 'C, F'), 'AO': ('220', '50', 'C'),
    'AI': ('110', '60', 'A, B'), 'AG': ('230', '60', 'A, B'), 'AR': ('220', '50', 'C, I'),
    'AM': ('230', '50', 'C, F'), 'AW': ('120', '60', 'A, B, F'), 'AU': ('230', '50', 'I'),
    'AT': ('230', '50', 'C, F'), 'AZ': ('220', '50', 'C, F'), 'BS': ('120', '60', 'A, B'),
    'BH': ('230', '50', 'G'), 'BD': ('220', '50', 'A, C, D, G, K'), 'BB': ('115', '50', 'A, B'),
    'BY': ('220', '50', 'C, F'), 'BE': ('230', '50', 'C, E'), 'BZ': ('110/220', '60', 'A, B, G'),
    'BJ': ('220', '50', 'C, E'), 'BM': ('120', '60', 'A, B'), 'BT': ('230', '50', 'C, D, F, G, M'),
    'BO': ('230', '50', 'A, C'), 'BA': ('230', '50', 'C, F'), 'BW': ('230', '50', 'D, G, M'),
    'BR': ('127/220', '60', 'C, N'), 'BN': ('240', '50', 'G'), 'BG': ('230', '50', 'C, F'),
    'KH': ('230', '50', 'A, C, G'), 'CM': ('220', '50', 'C, E'), 'CA': ('120', '60', 'A, B'),
    'CV': ('230', '50', 'C, F'), 'KY': ('120', '60', 'A, B'), 'CL': ('220', '50', 'C, L'),
    'CN': ('220', '50', 'A, C, I'), 'CO': ('110', '60', 'A, B'), 'CR': ('120', '60', 'A, B'),
    'CI': ('230', '50', 'C, E'), 'HR': ('230', '50', 'C, F'), 'CU': ('110/220', '60', 'A, B, C, L'),
    'CY': ('230', '50', 'G'), 'CZ': ('230', '50', 'C, E'), 'DK': ('230', '50', 'C, E, F, K'),
    'DO': ('120', '60', 'A, B'), 'EC': ('120', '60', 'A, B'), 'EG': ('220', '50', 'C, F'),
    'SV': ('115', '60', 'A, B'), 'EE': ('230', '50', 'C, F'), 'ET': ('220', '50', 'C, E, F, L'),
    'FJ': ('240', '50', 'I'), 'FI': ('230', '50', 'C, F'), 'FR': ('230', '50', 'C, E'),
    'GE': ('220', '50', 'C, F'), 'DE': ('230', '50', 'C, F'), 'GH': ('230', '50', 'D, G'),
    'GI': ('240', '50', 'C, G'), 'GR': ('230', '50', 'C, F'), 'GL': ('230', '50', 'C, E, F, K'),
    'GU': ('110', '60', 'A, B'), 'GT': ('120', '60', 'A, B'), 'GY': ('240', '60', 'A, B, D, G'),
    'HT': ('110', '60', 'A, B'), 'HN': ('120', '60', 'A, B'), 'HK': ('220', '50', 'G'),
    'HU': ('230', '50', 'C, F'), 'IS': ('230', '50', 'C, F'), 'IN': ('230', '50', 'C, D, M'),
    'ID': ('230', '50', 'C, F'), 'IR': ('230', '50', 'C, F'), 'IQ': ('230', '50', 'C, D, G'),
    'IE': ('230', '50', 'G'), 'IL': ('230', '50', 'C, H'), 'IT': ('230', '50', 'C, F, L'),
    'JM': ('110', '50', 'A, B'), 'JP': ('100', '50/60', 'A, B'), 'JO': ('230', '50', 'B, C, D, F, G, J'),
    'KZ': ('220', '50', 'C, F'), 'KE': ('240', '50', 'G'), 'KW': ('240', '50', 'C, G'),
    'KG': ('220', '50', 'C, F'), 'LA': ('230', '50', 'A, B, C, E, F'), 'LV': ('230', '50', 'C, F'),
    'LB': ('230', '50', 'A, B, C, D, G'), 'LI': ('230', '50', 'C, J'), 'LT': ('230', '50', 'C, F'),
    'LU': ('230', '50', 'C, F'), 'MO': ('220', '50', 'D, G'), 'MG': ('220', '50', 'C, D, E, J, K'),
    'MY': ('240', '50', 'G'), 'MV': ('230', '50', 'C, D, G, J, K, L'), 'MT': ('230', '50', 'G'),
    'MU': ('230', '50', 'C, G'), 'MX': ('127', '60', 'A, B'), 'MD': ('230', '50', 'C, F'),
    'MC': ('230', '50', 'C, D, E, F'), 'MN': ('230', '50', 'C, E'), 'ME': ('230', '50', 'C, F'),
    'MA': ('220', '50', 'C, E'), 'MZ': ('220', '50', 'C, F, M'), 'MM': ('230', '50', 'C, D, F, G'),
    'NA': ('220', '50', 'D, M'), 'NP': ('230', '50', 'C, D, M'), 'NL': ('230', '50', 'C, F'),
    'NZ': ('230', '50', 'I'), 'NI': ('120', '60', 'A, B'), 'NG': ('230', '50', 'D, G'),
    'MK': ('230', '50', 'C, F'), 'NO': ('230', '50', 'C, F'), 'OM': ('240', '50', 'C, G'),
    'PK': ('230', '50', 'C, D'), 'PA': ('120', '60', 'A, B'), 'PY': ('220', '50', 'C'),
    'PE': ('220', '60', 'A, B, C'), 'PH': ('220', '60', 'A, B, C'), 'PL': ('230', '50', 'C, E'),
    'PT': ('230', '50', 'C, F'), 'PR': ('120', '60', 'A, B'), 'QA': ('240', '50', 'D, G'),
    'RO': ('230', '50', 'C, F'), 'RU': ('220', '50', 'C, F'), 'RW': ('230', '50', 'C, J'),
    'SA': ('230', '60', 'A, B, G'), 'SN': ('230', '50', 'C, D, E, K'), 'RS': ('230', '50', 'C, F'),
    'SC': ('240', '50', 'G'), 'SG': ('230', '50', 'G'), 'SK': ('230', '50', 'C, E'),
    'SI': ('230', '50', 'C, F'), 'ZA': ('230', '50', 'C, D, M, N'), 'KR': ('220', '60', 'C, F'),
    'ES': ('230', '50', 'C, F'), 'LK': ('230', '50', 'D, G, M'), 'SE': ('230', '50', 'C, F'),
    'CH': ('230', '50', 'C, J'), 'SY': ('220', '50', 'C, E, L'), 'TW': ('110', '60', 'A, B'),
    'TZ': ('230', '50', 'D, G'), 'TH': ('220', '50', 'A, B, C, F, O'), 'TT': ('115', '60', 'A, B'),
    'TN': ('230', '50', 'C, E'), 'TR': ('230', '50', 'C, F'), 'UG': ('240', '50', 'G'),
    'UA': ('230', '50', 'C, F'), 'AE': ('230', '50', 'C, D, G'), 'GB': ('230', '50', 'G'),
    'US': ('120', '60', 'A, B'), 'UY': ('220', '50', 'C, F, I, L'), 'UZ': ('220', '50', 'C, F'),
    'VE': ('120', '60', 'A, B'), 'VN': ('220', '50', 'A, C'), 'YE': ('230', '50', 'A, D, G'),
    'ZM': ('230', '50', 'C, D, G'), 'ZW': ('240', '50', 'D, G'), 'KP': ('220', '50', 'A, C'),
}


# Shorter names where iso-codes' name is wider than the country column.
VOLTAGE_NAMES = {'BA': 'Bosnia-Herzegovina'}


def voltage_rows(names):
    names = names | VOLTAGE_NAMES
    rows = [[names[code], f'{volts} V', f'{hertz} Hz', sockets]
            for code, (volts, hertz, sockets) in VOLTAGES.items()]
    return sorted(rows, key=lambda row: sort_key(row[0]))


# Metric kitchen measures in millilitres.
METRIC_MEASURES = [
    ('Millilitre', 'mL', 1), ('Teaspoon', 'tsp', 5), ('Centilitre', 'cL', 10),
    ('Dessertspoon', 'dsp', 10), ('Tablespoon', 'tbsp', 15), ('AU tablespoon', 'tbsp', 20),
    ('Decilitre', 'dL', 100), ('Cup', 'cup', 250), ('Litre', 'L', 1000),
]

# US customary units by definition: the gallon is 231 cubic inches, the inch 2.54 cm exactly.
CUBIC_INCH_ML = Fraction(254, 100) ** 3
FLUID_OUNCE_ML = Fraction(231, 128) * CUBIC_INCH_ML
US_FLUID = [  # name, symbol, what it equals, size in fluid ounces
    ('Teaspoon', 'tsp', '1/3 tbsp', Fraction(1, 6)),
    ('Tablespoon', 'tbsp', '3 tsp', Fraction(1, 2)),
    ('Fluid ounce', 'fl oz', '2 tbsp', Fraction(1)),
    ('Gill', 'gi', '1/2 cup', Fraction(4)),
    ('Cup', 'c', '16 tbsp', Fraction(8)),
    ('Pint', 'pt', '2 cups', Fraction(16)),
    ('Quart', 'qt', '2 pints', Fraction(32)),
    ('Gallon', 'gal', '4 quarts', Fraction(128)),
]

BUSHEL_CUBIC_INCHES = Fraction(215042, 100)
US_DRY = [  # name, symbol, what it equals, size in bushels
    ('Dry pint', 'pt', '1/2 dry qt', Fraction(1, 64)),
    ('Dry quart', 'qt', '2 dry pt', Fraction(1, 32)),
    ('Dry gallon', 'gal', '4 dry qt', Fraction(1, 8)),
    ('Peck', 'pk', '8 dry qt', Fraction(1, 4)),
    ('Bushel', 'bu', '4 pecks', Fraction(1)),
]


def fraction_text(value):
    return str(value.numerator) if value.denominator == 1 else f'{value.numerator}/{value.denominator}'


def fluid_rows():
    return [[name, symbol, equals, fraction_text(ounces), rounded(ounces * FLUID_OUNCE_ML, 2)]
            for name, symbol, equals, ounces in US_FLUID]


def dry_rows():
    rows = []
    for name, symbol, equals, bushels in US_DRY:
        cubic_inches = bushels * BUSHEL_CUBIC_INCHES
        rows.append([name, symbol, equals, rounded(cubic_inches, 2),
                     rounded(cubic_inches * CUBIC_INCH_ML / 1000, 3)])
    return rows


# Gas marks with the words British recipes use; mark m is 250 + 25 m degrees Fahrenheit from
# mark 1 on, and marks 1/2 and 1/4 are 250 and 225 degrees.
GAS_MARKS = [
    (Fraction(1, 4), 'Very cool'), (Fraction(1, 2), 'Very cool'), (Fraction(1), 'Cool'),
    (Fraction(2), 'Cool'), (Fraction(3), 'Warm'), (Fraction(4), 'Moderate'),
    (Fraction(5), 'Fairly hot'), (Fraction(6), 'Fairly hot'), (Fraction(7), 'Hot'),
    (Fraction(8), 'Very hot'), (Fraction(9), 'Very hot'),
]


def oven_rows():
    rows = []
    for mark, words in GAS_MARKS:
        fahrenheit = 250 + 25 * mark if mark >= 1 else 200 + 100 * mark
        celsius = (fahrenheit - 32) * Fraction(5, 9)
        rows.append([f'{fraction_text(fahrenheit)} °F', f'{rounded(celsius, 0)} °C',
                     f'Gas mark {fraction_text(mark)}', words])
    return rows


# Latin names of the -illions: the n-th is 10^(3n+3) on the short scale, 10^(6n) on the long.
ILLIONS = ['million', 'billion', 'trillion', 'quadrillion', 'quintillion', 'sextillion',
           'septillion', 'octillion', 'nonillion', 'decillion', 'undecillion', 'duodecillion',
           'tredecillion', 'quattuordecillion', 'quindecillion', 'sexdecillion',
           'septendecillion', 'octodecillion', 'novemdecillion', 'vigintillion']
# Long-scale names of the thousands between: the n-th -illiard is 10^(6n+3).
ILLIARDS = ['milliard', 'billiard']


def large_number_rows():
    named = [('thousand', 3, 3)]
    named += [(name, 3 * n + 3, 6 * n) for n, name in enumerate(ILLIONS, 1)]
    named += [('centillion', 303, 600)]
    named += [(name, None, 6 * n + 3) for n, name in enumerate(ILLIARDS, 1)]
    named += [('googol', 100, 100)]
    named.sort(key=lambda row: row[2])
    rows = [[name, '—' if short is None else f'10^{short}', f'10^{long}'] for name, short, long in named]
    rows.append(['googolplex', '10^googol', '10^googol'])
    return rows


DISPLAYS = [
    ('QQVGA', 160, 120), ('QVGA', 320, 240), ('HVGA', 480, 320), ('VGA', 640, 480),
    ('WVGA', 800, 480), ('SVGA', 800, 600), ('XGA', 1024, 768), ('XGA+', 1152, 864),
    ('HD', 1280, 720), ('WXGA', 1280, 800), ('SXGA', 1280, 1024), ('SXGA+', 1400, 1050),
    ('WXGA+', 1440, 900), ('HD+', 1600, 900), ('UXGA', 1600, 1200), ('WSXGA+', 1680, 1050),
    ('Full HD', 1920, 1080), ('WUXGA', 1920, 1200), ('QXGA', 2048, 1536), ('QHD', 2560, 1440),
    ('WQXGA', 2560, 1600), ('QSXGA', 2560, 2048), ('4K UHD', 3840, 2160), ('WQUXGA', 3840, 2400),
    ('5K', 5120, 2880), ('8K UHD', 7680, 4320),
]

# How the trade names the ratios that reduce to these.
RATIO_NAMES = {(8, 5): '16:10'}


def display_rows():
    rows = []
    for name, width, height in DISPLAYS:
        ratio = (width // gcd(width, height), height // gcd(width, height))
        rows.append([name, f'{width} x {height}', RATIO_NAMES.get(ratio, f'{ratio[0]}:{ratio[1]}')])
    return rows


HDTV = [
    ('480i (NTSC SD)', '720 x 480 interlaced'), ('576i (PAL SD)', '720 x 576 interlaced'),
    ('480p (EDTV)', '720 x 480 progressive'), ('576p (EDTV)', '720 x 576 progressive'),
    ('720p (HD)', '1280 x 720 progressive'), ('1080i (Full HD)', '1920 x 1080 interlaced'),
    ('1080p (Full HD)', '1920 x 1080 progressive'), ('2160p (4K UHD)', '3840 x 2160 progressive'),
    ('4320p (8K UHD)', '7680 x 4320 progressive'),
]

DVD_REGIONS = [
    ('All regions', '0'),
    ('United States', '1'), ('US territories', '1'), ('Canada', '1'), ('Bermuda', '1'),
    ('Europe', '2'), ('Greenland', '2'), ('Japan', '2'), ('Middle East', '2'), ('Egypt', '2'),
    ('South Africa', '2'), ('Lesotho', '2'), ('Eswatini', '2'),
    ('Southeast Asia', '3'), ('South Korea', '3'), ('Taiwan', '3'), ('Hong Kong', '3'), ('Macao', '3'),
    ('Mexico', '4'), ('Latin America', '4'), ('Caribbean', '4'),
    ('Australia', '4'), ('New Zealand', '4'), ('Pacific islands', '4'),
    ('Russia', '5'), ('Ukraine', '5'), ('Belarus', '5'), ('Rest of Africa', '5'), ('South Asia', '5'),
    ('Central Asia', '5'), ('Mongolia', '5'), ('North Korea', '5'),
    ('China', '6'),
    ('Reserved', '7'),
    ('Aircraft, ships', '8'),
]


def gauge_name(n):
    return f'{"0" * (1 - n)} ({1 - n}/0)' if n <= 0 else str(n)


def wire_rows():
    rows = []
    for n in range(-3, 41):
        inches = 0.005 * 92 ** ((36 - n) / 39)
        rows.append([gauge_name(n), significant(inches, 4), significant(inches * 25.4, 4)])
    return rows


ANNIVERSARIES = [
    ('1st', 'Paper', 'Clocks'), ('2nd', 'Cotton', 'China'), ('3rd', 'Leather', 'Crystal, glass'),
    ('4th', 'Fruit, flowers', 'Appliances'), ('5th', 'Wood', 'Silverware'), ('6th', 'Iron', 'Wood'),
    ('7th', 'Wool, copper', 'Desk sets'), ('8th', 'Bronze', 'Linens, lace'),
    ('9th', 'Pottery, willow', 'Leather'), ('10th', 'Tin, aluminum', 'Diamond jewelry'),
    ('11th', 'Steel', 'Fashion jewelry'), ('12th', 'Silk, linen', 'Pearls'),
    ('13th', 'Lace', 'Textiles, furs'), ('14th', 'Ivory', 'Gold jewelry'), ('15th', 'Crystal', 'Watches'),
    ('20th', 'China', 'Platinum'), ('25th', 'Silver', 'Silver'), ('30th', 'Pearl', 'Diamond'),
    ('35th', 'Coral', 'Jade'), ('40th', 'Ruby', 'Ruby'), ('45th', 'Sapphire', 'Sapphire'),
    ('50th', 'Gold', 'Gold'), ('55th', 'Emerald', 'Emerald'), ('60th', 'Diamond', 'Diamond'),
]


def main():
    names = country_names()
    write_header_table('CanVat.dat', ['Province', 'Tax', 'Provincial', 'Total'], canada_rows())
    write_header_table('UsaVat.dat', ['State', 'Sales tax'], usa_rows())
    write_header_table('EuroVat.dat', ['Country', 'VAT'], europe_rows(names))
    write_header_table('VoltPlugs.dat', ['Country', 'Voltage', 'Freq.', 'Sockets'], voltage_rows(names))
    write_header_table('MetricCook.dat', ['Measure', 'Symbol', 'mL'],
                       [[name, symbol, str(ml)] for name, symbol, ml in METRIC_MEASURES])
    write_header_table('UsFluidCook.dat', ['Unit', 'Symbol', 'Equals', 'fl oz', 'mL'], fluid_rows())
    write_header_table('UsDryCook.dat', ['Unit', 'Symbol', 'Equals', 'cu in', 'Litres'], dry_rows())
    write_header_table('OvenTemp.dat', ['Fahrenheit', 'Celsius', 'Gas mark', 'Oven'], oven_rows())
    write_header_table('LargeNum.dat', ['Name', 'Short scale', 'Long scale'], large_number_rows())
    write_header_table('ScrRes.dat', ['Standard', 'Resolution', 'Aspect'], display_rows())
    write_header_table('hdtvsys.dat', ['Format', 'Picture'], [list(row) for row in HDTV])
    write_header_table('DvdCodes.dat', ['Area', 'Region'], [list(row) for row in DVD_REGIONS])
    write_header_table('WireGauges.dat', ['AWG', 'Dia. (in)', 'Dia. (mm)'], wire_rows())
    write_tab_runs('WedAnni.dat', ['Year', 'Traditional', 'Modern'], ANNIVERSARIES)


if __name__ == '__main__':
    main()
