#!/usr/bin/env bash
# Writes every derived data file in data/ again from the installed Debian packages (iso-codes,
# python3-phonenumbers, unicode-cldr-core, dtv-scan-tables), the tables and facts files of these
# scripts, and the bank's recorded answer (the rates file, by the program's own conversion, built
# for it). Run after a package update, look at the diff, and commit the files with
# data/SOURCES.md brought up to date.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
python=/usr/bin/python3
bash "$here/make_rates_file.sh"
"$python" "$here/make_currency_lists.py"
"$python" "$here/make_country_lists.py"
"$python" "$here/make_city_area.py"
"$python" "$here/make_emergency_numbers.py"
"$python" "$here/make_tables.py"
"$python" "$here/make_country_facts.py"
