"""Country names and ISO 3166-1 codes from Debian's iso-codes, shared by the country scripts."""
import json
import unicodedata

ISO_3166_1 = '/usr/share/iso-codes/json/iso_3166-1.json'
ISO_3166_2 = '/usr/share/iso-codes/json/iso_3166-2.json'


# Places with a calling code of their own that ISO 3166-1 does not list (regions of the phone metadata).
PHONE_ONLY_PLACES = {
    'AC': 'Ascension Island',
    'XK': 'Kosovo',
}


def country_names():
    """alpha-2 code to the name people use (iso-codes' common name where it has one)."""
    with open(ISO_3166_1, encoding='utf-8') as f:
        return {e['alpha_2']: e.get('common_name', e['name']) for e in json.load(f)['3166-1']}


def country_records():
    with open(ISO_3166_1, encoding='utf-8') as f:
        return json.load(f)['3166-1']


def subdivision_names(country):
    """Subdivision code (the part after the hyphen) to its name, e.g. 'NJ' to 'New Jersey'."""
    with open(ISO_3166_2, encoding='utf-8') as f:
        return {e['code'].split('-', 1)[1]: e['name'] for e in json.load(f)['3166-2']
                if e['code'].startswith(country + '-')}


def sort_key(name):
    """Alphabetical order as a reader expects it: accents and letter case do not count."""
    plain = ''.join(c for c in unicodedata.normalize('NFKD', name) if not unicodedata.combining(c))
    return (plain.casefold(), name)
