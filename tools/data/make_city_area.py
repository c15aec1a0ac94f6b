#!/usr/bin/python3
"""Writes CityArea.dat: city, state/province/country, area code.

North America: every geographic area code of the United States and Canada, as the phone metadata of
Debian's python3-phonenumbers defines them, with its main cities, taken from the package's geocoder
data (the cities that hold the most exchanges of the area code). An overlay code, which the geocoder
knows only by its state, serves the cities of the code it overlays (OVERLAYS below).

Elsewhere: the main cities of the countries that dial a city code after the country code (the
phone metadata gives them a geographic area code). The cities are chosen here; every code is
checked against the metadata (it must be a geographic area code of the country) and against the
geocoder (a place it names under that code must be the city, or the place given beside it).
"""
import collections
import os
import re
import sys
import unicodedata

import phonenumbers
from phonenumbers import PhoneNumberType
from phonenumbers.geodata import GEOCODE_DATA

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from countries import country_names, sort_key, subdivision_names  # noqa: E402
from datafile import DataError, write_grouped  # noqa: E402

CITY_LIMIT = 31
CITIES_PER_AREA_CODE = 5

# Overlay area code: the codes whose territory it covers (NANPA overlay plans).
OVERLAYS = {
    # United States
    '220': ['740'], '223': ['717'], '272': ['570'], '279': ['916'], '283': ['513'],
    '326': ['937'], '331': ['630'], '332': ['212'], '339': ['781'], '341': ['510'],
    '346': ['713', '281', '832'], '351': ['978'], '364': ['270'], '380': ['614'], '385': ['801'],
    '424': ['310'], '430': ['903'], '442': ['760'], '445': ['215', '267'], '447': ['217'],
    '448': ['850'], '458': ['541'], '463': ['317'], '464': ['708'], '470': ['404', '678', '770'],
    '475': ['203'], '531': ['402'], '534': ['715'], '539': ['918'], '551': ['201'],
    '564': ['360'], '567': ['419'], '572': ['405'], '582': ['814'], '628': ['415'],
    '629': ['615'], '640': ['609'], '656': ['813'], '657': ['714'], '659': ['205'],
    '667': ['410', '443'],
    '669': ['408'], '680': ['315'], '681': ['304'], '689': ['407'], '725': ['702'],
    '726': ['210'], '737': ['512'], '743': ['336'], '747': ['818'], '754': ['954'],
    '762': ['706'], '771': ['202'], '820': ['805'], '826': ['540'], '838': ['518'],
    '839': ['803'], '840': ['909'], '848': ['732'], '854': ['843'], '872': ['312', '773'],
    '878': ['412', '724'], '917': ['212', '718'], '929': ['718', '347'], '930': ['812'],
    '934': ['631'], '938': ['256'], '943': ['404', '678', '770'], '945': ['214', '469', '972'],
    '947': ['248'], '948': ['757'], '959': ['860'], '984': ['919'], '986': ['208'],
    # Canada
    '236': ['604', '250', '778'], '249': ['705'], '263': ['514', '438'], '343': ['613'],
    '365': ['905', '289'], '367': ['418'], '368': ['403', '780'], '431': ['204'],
    '437': ['416'], '468': ['819'], '474': ['306'], '548': ['519', '226'], '579': ['450'],
    '581': ['418'], '584': ['204'], '587': ['403', '780'], '639': ['306'], '647': ['416'],
    '672': ['604', '250', '778'], '742': ['905', '289'], '753': ['613'], '782': ['902'],
    '825': ['403', '780'], '873': ['819'],
}

# Area codes the geocoder names only by a city, with no exchanges listed.
CITY_AREA_CODES = {
    '202': ('Washington', 'DC'),
}

# Country: (city as shown, area code[, the place the geocoder names there, when it is not the city]).
WORLD = {
    'AR': [('Buenos Aires', '11'), ('Córdoba', '351'), ('Rosario', '341'), ('Mendoza', '261'),
           ('La Plata', '221'), ('Mar del Plata', '223'), ('San Miguel de Tucumán', '381'),
           ('Salta', '387'), ('Neuquén', '299'), ('Bariloche', '294', 'San Carlos de Bariloche')],
    'AT': [('Vienna', '1'), ('Graz', '316'), ('Linz', '732'), ('Salzburg', '662'),
           ('Innsbruck', '512'), ('Klagenfurt', '463')],
    'AU': [('Sydney', '2'), ('Canberra', '2'), ('Melbourne', '3'), ('Hobart', '3'),
           ('Brisbane', '7'), ('Perth', '8'), ('Adelaide', '8'), ('Darwin', '8')],
    'BE': [('Brussels', '2'), ('Antwerp', '3'), ('Ghent', '9'), ('Liège', '4'), ('Bruges', '50'),
           ('Charleroi', '71'), ('Namur', '81'), ('Leuven', '16'), ('Mons', '65'), ('Ostend', '59')],
    'BG': [('Sofia', '2'), ('Plovdiv', '32'), ('Varna', '52'), ('Burgas', '56')],
    'BR': [('São Paulo', '11'), ('Rio de Janeiro', '21'), ('Brasília', '61'), ('Salvador', '71'),
           ('Fortaleza', '85'), ('Belo Horizonte', '31'), ('Manaus', '92'), ('Curitiba', '41'),
           ('Recife', '81'), ('Porto Alegre', '51'), ('Campinas', '19'), ('Florianópolis', '48')],
    'BY': [('Minsk', '17'), ('Grodno', '152'), ('Brest', '162')],
    'CH': [('Zurich', '44'), ('Zurich', '43'), ('Geneva', '22'), ('Basel', '61'), ('Berne', '31'),
           ('Lausanne', '21'), ('Lucerne', '41'), ('St. Gallen', '71'), ('Winterthur', '52'),
           ('Bellinzona', '91')],
    'CN': [('Beijing', '10'), ('Shanghai', '21'), ('Guangzhou', '20'), ('Shenzhen', '755'),
           ('Tianjin', '22'), ('Chongqing', '23'), ('Wuhan', '27'), ('Chengdu', '28'),
           ('Nanjing', '25'), ('Hangzhou', '571'), ("Xi'an", '29', 'XiAn'), ('Shenyang', '24')],
    'CO': [('Bogotá', '601'), ('Medellín', '604'), ('Cali', '602'), ('Barranquilla', '605')],
    'CU': [('Havana', '7')],
    'DE': [('Berlin', '30'), ('Hamburg', '40'), ('Munich', '89'), ('Cologne', '221'),
           ('Frankfurt am Main', '69'), ('Stuttgart', '711'), ('Düsseldorf', '211'),
           ('Dortmund', '231'), ('Essen', '201'), ('Leipzig', '341'), ('Bremen', '421'),
           ('Dresden', '351'), ('Hanover', '511', 'Hannover'), ('Nuremberg', '911'),
           ('Duisburg', '203'), ('Bonn', '228')],
    'DZ': [('Algiers', '21')],
    'EG': [('Cairo', '2'), ('Alexandria', '3')],
    'FI': [('Helsinki', '9'), ('Turku', '2'), ('Tampere', '3', 'Häme'), ('Oulu', '8')],
    'GB': [('London', '20'), ('Birmingham', '121'), ('Manchester', '161'), ('Leeds', '113'),
           ('Sheffield', '114'), ('Liverpool', '151'), ('Bristol', '117'), ('Nottingham', '115'),
           ('Leicester', '116'), ('Coventry', '24'), ('Newcastle upon Tyne', '191', 'Tyneside'),
           ('Edinburgh', '131'), ('Glasgow', '141'), ('Cardiff', '29'),
           ('Belfast', '28', 'Northern Ireland'), ('Aberdeen', '1224'), ('Oxford', '1865'),
           ('Cambridge', '1223'), ('Reading', '118'), ('Southampton', '23')],
    'GE': [('Tbilisi', '32')],
    'HR': [('Zagreb', '1'), ('Split', '21'), ('Rijeka', '51', 'Primorsko-goranska'), ('Osijek', '31')],
    'HU': [('Budapest', '1'), ('Debrecen', '52'), ('Szeged', '62'), ('Miskolc', '46'),
           ('Pécs', '72', 'Pecs'), ('Győr', '96', 'Gyor')],
    'ID': [('Jakarta', '21'), ('Surabaya', '31'), ('Bandung', '22'), ('Medan', '61'),
           ('Semarang', '24'), ('Denpasar', '361')],
    'IE': [('Dublin', '1'), ('Cork', '21'), ('Limerick', '61'), ('Galway', '91'), ('Waterford', '51')],
    'IL': [('Jerusalem', '2'), ('Tel Aviv', '3'), ('Haifa', '4')],
    'IN': [('New Delhi', '11'), ('Mumbai', '22'), ('Kolkata', '33'), ('Chennai', '44'),
           ('Bangalore', '80'), ('Hyderabad', '40'), ('Ahmedabad', '79'), ('Pune', '20'),
           ('Jaipur', '141'), ('Lucknow', '522')],
    'IR': [('Tehran', '21')],
    'JO': [('Amman', '6')],
    'JP': [('Tokyo', '3'), ('Osaka', '6'), ('Yokohama', '45'), ('Nagoya', '52'), ('Sapporo', '11'),
           ('Kobe', '78'), ('Kyoto', '75'), ('Fukuoka', '92'), ('Kawasaki', '44'),
           ('Hiroshima', '82'), ('Sendai', '22')],
    'KE': [('Nairobi', '20'), ('Mombasa', '41')],
    'KR': [('Seoul', '2'), ('Busan', '51'), ('Incheon', '32'), ('Daegu', '53'), ('Daejeon', '42'),
           ('Gwangju', '62'), ('Ulsan', '52')],
    'KZ': [('Almaty', '727'), ('Astana', '7172')],
    'LT': [('Vilnius', '5'), ('Kaunas', '37'), ('Klaipėda', '46')],
    'MX': [('Mexico City', '55'), ('Guadalajara', '33'), ('Monterrey', '81'), ('Puebla', '222'),
           ('León', '477', 'Leon'), ('Acapulco', '744')],
    'MY': [('Kuala Lumpur', '3')],
    'NG': [('Lagos', '1'), ('Ibadan', '2'), ('Abuja', '9')],
    'NL': [('Amsterdam', '20'), ('Rotterdam', '10'), ('The Hague', '70'), ('Utrecht', '30'),
           ('Eindhoven', '40'), ('Groningen', '50'), ('Tilburg', '13'), ('Almere', '36'),
           ('Breda', '76'), ('Nijmegen', '24'), ('Maastricht', '43'), ('Haarlem', '23'),
           ('Arnhem', '26'), ('Leiden', '71')],
    'NZ': [('Auckland', '9'), ('Wellington', '4'), ('Christchurch', '3'), ('Hamilton', '7'),
           ('Dunedin', '3')],
    'PE': [('Lima', '1')],
    'PK': [('Karachi', '21'), ('Lahore', '42'), ('Islamabad', '51'), ('Rawalpindi', '51'),
           ('Faisalabad', '41')],
    'RO': [('Bucharest', '21'), ('Cluj-Napoca', '264', 'Cluj'), ('Timișoara', '256', 'Timiș'),
           ('Iași', '232'), ('Constanța', '241')],
    'RS': [('Belgrade', '11'), ('Novi Sad', '21'), ('Niš', '18', 'Nis')],
    'RU': [('Moscow', '495'), ('Moscow', '499'), ('Saint Petersburg', '812', 'St Petersburg'),
           ('Novosibirsk', '383'), ('Yekaterinburg', '343', 'Ekaterinburg'),
           ('Kazan', '843', 'Tatarstan'), ('Nizhny Novgorod', '831', 'Nizhni Novgorod'),
           ('Chelyabinsk', '351'), ('Samara', '846'), ('Omsk', '381'),
           ('Vladivostok', '423', 'Primorie')],
    'SA': [('Riyadh', '11'), ('Jeddah', '12'), ('Mecca', '12', 'Makkah')],
    'SE': [('Stockholm', '8'), ('Gothenburg', '31'), ('Malmö', '40'), ('Uppsala', '18'),
           ('Västerås', '21'), ('Örebro', '19'), ('Linköping', '13'), ('Norrköping', '11'),
           ('Helsingborg', '42')],
    'SI': [('Ljubljana', '1'), ('Maribor', '2')],
    'SK': [('Bratislava', '2'), ('Košice', '55', 'Kosice')],
    'TH': [('Bangkok', '2'), ('Chiang Mai', '53'), ('Phuket', '76')],
    'TR': [('Istanbul (Europe)', '212', 'Istanbul'), ('Istanbul (Asia)', '216', 'Istanbul'),
           ('Ankara', '312'), ('Izmir', '232'), ('Bursa', '224'), ('Antalya', '242'), ('Adana', '322')],
    'TW': [('Taipei', '2'), ('Taichung', '4'), ('Kaohsiung', '7')],
    'TZ': [('Dar es Salaam', '22', 'Dar-Es-Salaam')],
    'UA': [('Kyiv', '44'), ('Kharkiv', '57'), ('Odesa', '48'), ('Dnipro', '56')],
    'UG': [('Kampala', '41')],
    'VN': [('Hanoi', '24'), ('Ho Chi Minh City', '28')],
    'ZA': [('Johannesburg', '11'), ('Johannesburg', '10'), ('Cape Town', '21'), ('Durban', '31'),
           ('Pretoria', '12', 'Tshwane'), ('Port Elizabeth', '41')],
}

# A country whose name is also the name of a state gets the word "country" beside it.
COUNTRY_GROUP_SUFFIX = ' (country)'


def folded(text):
    plain = ''.join(c for c in unicodedata.normalize('NFKD', text) if not unicodedata.combining(c))
    return plain.casefold()


def is_geographic_area_code(region, code):
    """True when some fixed-line number of the region has exactly this geographic area code."""
    metadata = phonenumbers.PhoneMetadata.metadata_for_region(region)
    lengths = sorted(set(metadata.fixed_line.possible_length or metadata.general_desc.possible_length))
    for length in lengths:
        if length <= len(code) + 2:
            continue
        for lead in range(100):
            national = (code + f'{lead:02d}' + '2345678901234567')[:length]
            number = phonenumbers.parse(f'+{metadata.country_code}{national}')
            if (phonenumbers.is_valid_number_for_region(number, region)
                    and phonenumbers.number_type(number) in (PhoneNumberType.FIXED_LINE,
                                                             PhoneNumberType.FIXED_LINE_OR_MOBILE)
                    and phonenumbers.length_of_geographical_area_code(number) == len(code)):
                return True
    return False


def geocoder_places(keys, country_code, code):
    """Every place the geocoder names for numbers of the area code (by a key that starts it or lies in it)."""
    prefix = f'{country_code}{code}'
    return {place for key, place in keys
            if len(key) > len(str(country_code)) and (key.startswith(prefix) or prefix.startswith(key))}


def world_rows(names):
    rows, faults = [], []
    for region, cities in WORLD.items():
        country_code = phonenumbers.country_code_for_region(region)
        keys = [(k, v['en']) for k, v in GEOCODE_DATA.items() if k.startswith(str(country_code)) and 'en' in v]
        group = names[region]
        for entry in cities:
            city, code = entry[0], entry[1]
            place = entry[2] if len(entry) > 2 else city
            if code.startswith('0') or not is_geographic_area_code(region, code):
                faults.append(f'{region} {code} ({city}) is not a geographic area code')
                continue
            places = geocoder_places(keys, country_code, code)
            if not any(folded(place) in folded(p) for p in places):
                faults.append(f'{region} {code}: the geocoder names {sorted(places)[:5]}, not {place}')
                continue
            rows.append((city, group, code))
    if faults:
        raise DataError('\n'.join(faults))
    return rows


def nanp_area_codes(region):
    pattern = phonenumbers.PhoneMetadata.metadata_for_region(region).fixed_line.national_number_pattern
    return [str(npa) for npa in range(200, 1000) if re.fullmatch(pattern, f'{npa}2345678')]


def north_america_rows():
    regions = {'US': subdivision_names('US'), 'CA': subdivision_names('CA')}
    states = {}
    for country, subdivisions in regions.items():
        for code, name in subdivisions.items():
            if country == 'CA' or len(code) == 2 and code not in ('AS', 'GU', 'MP', 'PR', 'UM', 'VI'):
                states[code] = name

    exchanges = collections.defaultdict(collections.Counter)
    for key, names in GEOCODE_DATA.items():
        if key.startswith('1') and len(key) >= 7 and 'en' in names:
            match = re.fullmatch(r'(.+), ([A-Z]{2})', names['en'])
            if match and match.group(2) in states:
                exchanges[key[1:4]][(match.group(1), match.group(2))] += 1

    def main_cities(npa):
        ranked = sorted(exchanges[npa].items(), key=lambda item: (-item[1], item[0]))
        kept = ([city for city, count in ranked if count >= 2] or [city for city, _ in ranked[:1]])
        kept = kept[:CITIES_PER_AREA_CODE]
        # A code that the geocoder gives several provinces or territories names the main city of each.
        shared_by = GEOCODE_DATA.get('1' + npa, {}).get('en', '').split('/')
        if len(shared_by) > 1:
            for city, _ in ranked:
                if states[city[1]] in shared_by and city[1] not in {state for _, state in kept}:
                    kept.append(city)
        return kept

    def own_cities(npa):
        """The cities the geocoder gives the code itself: by its exchanges, or by its one name."""
        if exchanges[npa]:
            return main_cities(npa)
        if npa in CITY_AREA_CODES:
            return [CITY_AREA_CODES[npa]]
        match = re.fullmatch(r'(.+), ([A-Z]{2})', GEOCODE_DATA.get('1' + npa, {}).get('en', ''))
        if match and match.group(2) in states:
            return [(match.group(1), match.group(2))]
        return []

    rows = []
    for region in regions:
        for npa in nanp_area_codes(region):
            if npa in OVERLAYS:
                cities = []
                for parent in OVERLAYS[npa]:
                    parent_cities = own_cities(parent)
                    if not parent_cities:
                        raise DataError(f'{npa} overlays {parent}, which has no cities')
                    cities += [city for city in parent_cities if city not in cities]
                overlaid_state = GEOCODE_DATA.get('1' + npa, {}).get('en')
                if overlaid_state in states.values() and {states[s] for _, s in cities} != {overlaid_state}:
                    raise DataError(f'overlay {npa} lies in {overlaid_state}, the codes it overlays elsewhere')
            else:
                cities = own_cities(npa)
                if not cities:
                    raise DataError(f'area code {npa} has no cities: add it to OVERLAYS')
            for city, state in cities:
                rows.append((city, states[state], npa))
    return rows, set(states.values())


def main():
    names = country_names()
    rows, state_names = north_america_rows()
    folded_states = {folded(s) for s in state_names}
    for region in WORLD:
        if folded(names[region]) in folded_states:
            names[region] += COUNTRY_GROUP_SUFFIX
    rows += world_rows(names)
    rows.sort(key=lambda row: (sort_key(row[1]), sort_key(row[0]), int(row[2])))
    if len(set(rows)) != len(rows):
        raise DataError('a city is listed twice under one area code')
    write_grouped('CityArea.dat', rows, (CITY_LIMIT, None, None))


if __name__ == '__main__':
    main()
