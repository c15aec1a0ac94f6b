"""Writing the data files in the layouts the program reads, and refusing any line it would misread.

Every writer checks its lines against the program's reading rules before it writes a byte, so a
derived file can never hold a line that the program would cut short, stop at or split wrongly.
"""
import os

DATA = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'data'))

# Lines of the line-cut files (fixed-column, header-line, currency lists, anniversaries) end the
# reading when shorter than this, and are cut after character 127 when longer than 128.
SHORTEST_LINE = 3
LONGEST_LINE = 127


class DataError(Exception):
    pass


def _check_cut_line(name, number, line):
    if '\r' in line or '\n' in line or '\0' in line:
        raise DataError(f'{name} line {number}: holds a line end or a zero character')
    if len(line) < SHORTEST_LINE:
        raise DataError(f'{name} line {number}: {len(line)} characters would end the reading')
    if len(line) > LONGEST_LINE:
        raise DataError(f'{name} line {number}: {len(line)} characters would be cut at {LONGEST_LINE}')


def _write(name, payload):
    path = os.path.join(DATA, name)
    tmp = path + '.tmp'
    with open(tmp, 'wb') as f:
        f.write(payload)
    os.replace(tmp, path)
    return path


def ansi_bytes(name, lines):
    """The lines in Windows-1252, each ending with CR LF; a character the code page lacks is an error."""
    try:
        return ''.join(line + '\r\n' for line in lines).encode('cp1252')
    except UnicodeEncodeError as e:
        raise DataError(f'{name}: {e}') from None


def write_ansi_lines(name, lines):
    for number, line in enumerate(lines, 1):
        _check_cut_line(name, number, line)
    return _write(name, ansi_bytes(name, lines))


def write_fixed_column(name, rows, split, stop_at_empty_code):
    """rows: (name, code) pairs; the name padded with blanks to the split column, then the code."""
    lines = []
    for number, (title, code) in enumerate(rows, 1):
        if title != title.strip() or not title:
            raise DataError(f'{name} row {number}: name {title!r} has outer white space or is empty')
        if len(title) >= split:
            raise DataError(f'{name} row {number}: name {title!r} reaches the split column {split}')
        if stop_at_empty_code and not code:
            raise DataError(f'{name} row {number}: an empty code would end the reading')
        if code != code.strip():
            raise DataError(f'{name} row {number}: code {code!r} has outer white space')
        lines.append(title.ljust(split) + code)
    return write_ansi_lines(name, lines)


def write_header_table(name, headings, rows):
    """A heading line and rows, fields joined by single tabs; every row has every column."""
    columns = len(headings)
    lines = []
    for number, fields in enumerate([headings] + list(rows)):
        if len(fields) != columns:
            raise DataError(f'{name} line {number + 1}: {len(fields)} fields, the table has {columns}')
        for field in fields:
            if '\t' in field:
                raise DataError(f'{name} line {number + 1}: field {field!r} holds a tab')
        lines.append('\t'.join(fields))
    return write_ansi_lines(name, lines)


def write_tab_runs(name, headings, rows):
    """Anniversary layout: fields separated by tabs, where runs of tabs are one separator."""
    lines = []
    for number, fields in enumerate([headings] + list(rows), 1):
        for field in fields:
            if not field or '\t' in field or field != field.strip('\t'):
                raise DataError(f'{name} line {number}: field {field!r} is empty or holds a tab')
        lines.append('\t'.join(fields))
    return write_ansi_lines(name, lines)


def write_grouped(name, rows, limits):
    """Grouped tab file: UTF-16 LE with the mark, CR LF after every line, fields split by single tabs.

    limits: the longest each field may be (None for no limit); no field may be empty, since the
    program's tokeniser would shift the fields after it.
    """
    lines = []
    for number, fields in enumerate(rows, 1):
        if len(fields) != len(limits):
            raise DataError(f'{name} line {number}: {len(fields)} fields, expected {len(limits)}')
        for field, limit in zip(fields, limits):
            if not field or field != field.strip() or any(c in field for c in '\t\r\n\0'):
                raise DataError(f'{name} line {number}: field {field!r} is empty, padded or holds a control')
            if limit is not None and len(field) > limit:
                raise DataError(f'{name} line {number}: field {field!r} is longer than {limit}')
        lines.append('\t'.join(fields))
    payload = '\ufeff' + ''.join(line + '\r\n' for line in lines)
    return _write(name, payload.encode('utf-16-le'))
