"""Compares the date calculators' cases, as the case tool prints them, with Python's datetime."""
import calendar
import datetime
import subprocess
import sys

FIRST = datetime.date(1601, 1, 1)
LAST = datetime.date(9999, 12, 31)


def weekday(date):
    return (date.weekday() + 1) % 7  # Sunday 0


def moved(date, years, months, days, subtract, exclude):
    """The expected result: (date, None) or (None, refused field)."""
    if exclude:
        try:
            while date.weekday() >= 5:
                date += datetime.timedelta(days=1)
            for _ in range(max(days, 0)):
                date += datetime.timedelta(days=1)
                while date.weekday() >= 5:
                    date += datetime.timedelta(days=1)
        except OverflowError:
            return None, "days"
        return (date, None) if date <= LAST else (None, "days")

    sign = -1 if subtract else 1
    years, months, days = max(years, 0), max(months, 0), max(days, 0)
    last_moved = "days" if days else "months" if months else "years"
    if years or months:
        year, month = divmod(date.year * 12 + date.month - 1 + sign * (years * 12 + months), 12)
        month += 1
        if not FIRST.year <= year <= LAST.year:
            return None, last_moved
        date = datetime.date(year, month, min(date.day, calendar.monthrange(year, month)[1]))
    try:
        date += datetime.timedelta(days=sign * days)
    except OverflowError:
        return None, last_moved
    return (date, None) if FIRST <= date <= LAST else (None, last_moved)


def main():
    lines = subprocess.run([sys.argv[1]], check=True, capture_output=True, text=True).stdout.splitlines()
    between = moves = refused = failures = 0
    for line in lines:
        kind, *fields = line.split()
        if kind == "between":
            y1, m1, d1, y2, m2, d2, count = map(int, fields)
            expected = (datetime.date(y2, m2, d2) - datetime.date(y1, m1, d1)).days
            between += 1
            ok = count == expected
        else:
            y, m, d, years, months, days, subtract, exclude = map(int, fields[:8])
            date, field = moved(datetime.date(y, m, d), years, months, days, subtract == 1, exclude == 1)
            moves += 1
            if date is None:
                refused += 1
                expected = f"refused {field}"
            else:
                expected = f"{date.year} {date.month} {date.day} {weekday(date)}"
            ok = " ".join(fields[8:]) == expected
        if not ok:
            failures += 1
            if failures <= 20:
                print(f"mismatch: {line} (expected {expected})")
    print(f"{between} day counts and {moves} moves ({refused} refused) compared, {failures} mismatches")
    if between < 10000 or moves < 10000 or refused == 0 or refused == moves:
        print("too few cases compared")
        return 1
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
