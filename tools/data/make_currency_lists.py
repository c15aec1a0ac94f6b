#!/usr/bin/python3
"""Writes CurrencyCode.dat and Euro.dat.

The current currencies and their names come from Debian's iso-codes (ISO 4217). The former
euro-area currencies of the euro screen, which ISO has withdrawn, carry their ISO 4217 names from
the list of historic denominations, written here by hand. Every code of the installed rates file
must be named.
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from datafile import DATA, DataError, write_ansi_lines  # noqa: E402

ISO_4217 = '/usr/share/iso-codes/json/iso_4217.json'

# Fund codes, precious metals, bond-market units, testing and "no currency" codes: no traveller pays with them.
NOT_CASH = {
    'BOV', 'CHE', 'CHW', 'CLF', 'COU', 'MXV', 'USN', 'UYI', 'UYW',
    'XAG', 'XAU', 'XPD', 'XPT', 'XBA', 'XBB', 'XBC', 'XBD', 'XDR', 'XSU', 'XTS', 'XUA', 'XXX',
}

# The euro screen's currencies, in the order of its fixed-rate table, with their ISO 4217 historic
# names; a code that iso-codes still lists as current takes its name from there.
EURO_TABLE = [
    ('EUR', None),  # current: named by iso-codes
    ('ATS', 'Schilling'),
    ('BEF', 'Belgian Franc'),
    ('EEK', 'Kroon'),
    ('FIM', 'Markka'),
    ('FRF', 'French Franc'),
    ('DEM', 'Deutsche Mark'),
    ('GRD', 'Drachma'),
    ('IEP', 'Irish Pound'),
    ('ITL', 'Italian Lira'),
    ('LUF', 'Luxembourg Franc'),
    ('NLG', 'Netherlands Guilder'),
    ('PTE', 'Portuguese Escudo'),
    ('ESP', 'Spanish Peseta'),
    ('SIT', 'Tolar'),
    ('SKK', 'Slovak Koruna'),
    # Members that joined later, appended so that stored codes keep their places.
    ('CYP', 'Cyprus Pound'),
    ('MTL', 'Maltese Lira'),
    ('LVL', 'Latvian Lats'),
    ('LTL', 'Lithuanian Litas'),
    ('HRK', 'Kuna'),  # withdrawn in 2023; iso-codes may still list it
    ('BGN', 'Bulgarian Lev'),
]

def rates_file_codes(path):
    """The codes the program reads rates for: line 8 and every line from 12 on, field 2."""
    with open(path, 'rb') as f:
        text = f.read().replace(b'\0', b'0').decode('cp1252')
    lines = [line for line in text.replace('\r', '\n').split('\n') if line]
    codes = []
    for number, line in enumerate(lines, 1):
        if number == 8 or number >= 12:
            fields = [field.strip() for field in line.split(',') if field]
            if len(fields) >= 2:
                codes.append(fields[1])
    return codes


def main():
    with open(ISO_4217, encoding='utf-8') as f:
        current = {e['alpha_3']: e['name'] for e in json.load(f)['4217']}

    names = {code: name for code, name in current.items() if code not in NOT_CASH}
    for code, name in EURO_TABLE:
        if code in current:
            continue  # named by iso-codes
        if name is None:
            raise DataError(f'{code} is no longer current: give its ISO 4217 historic name')
        names[code] = name

    for code in rates_file_codes(os.path.join(DATA, 'exchange_eng.csv')):
        if code not in names:
            raise DataError(f'the rates file quotes {code}, which has no name here')

    write_ansi_lines('CurrencyCode.dat', [f'{code}\t{names[code]}' for code in sorted(names)])
    write_ansi_lines('Euro.dat', [f'{code}\t{names[code]}' for code, _ in EURO_TABLE])


if __name__ == '__main__':
    main()
