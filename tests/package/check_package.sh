#!/usr/bin/env bash
# The Debian package of a build: made by CPack, named for the project's version, without a
# lintian error, its software-centre entry and launcher valid, every file below /usr, and
# started offscreen from a throwaway root it is unpacked into by a user who never ran the setup
# host, whose first start places the user's copy of the rates.
set -euo pipefail
build=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
fail() { echo "$*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -B "$work/out" >/dev/null
deb="$work/out/mensurix_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || fail "no package named $(basename "$deb"): $(ls "$work/out")"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "the package's version is not $version"

lintian --fail-on error "$deb" || fail "lintian found errors in the package"

dpkg-deb -x "$deb" "$work/root"
strays=$(dpkg-deb -c "$deb" | awk '{print $6}' | grep -v '^\./usr/' || true)
[ -z "$strays" ] || fail "files outside /usr: $strays"
id=org.mensurix.Mensurix
appstreamcli validate --no-net "$work/root/usr/share/metainfo/$id.metainfo.xml" >/dev/null ||
  fail "the metainfo is not valid: $(appstreamcli validate --no-net "$work/root/usr/share/metainfo/$id.metainfo.xml")"
grep -q "<release version=\"$version\"" "$work/root/usr/share/metainfo/$id.metainfo.xml" ||
  fail "the metainfo names no release $version"
launcher="$work/root/usr/share/applications/$id.desktop"
desktop-file-validate "$launcher" || fail "the launcher is not valid"
grep -qx 'Exec="/usr/lib/mensurix/mensurix"' "$launcher" || fail "the launcher does not start /usr/lib/mensurix/mensurix"
grep -qx "Icon=$id" "$launcher" || fail "the launcher's icon is not $id"
[ -f "$work/root/usr/share/icons/hicolor/scalable/apps/$id.svg" ] || fail "no scalable icon in the theme"
zcat "$work/root/usr/share/man/man1/mensurix.1.gz" | grep -q "Mensurix $version" || fail "no manual page of $version"

# A new user's first start of the unpacked program. As root the start is made as nobody, to
# whom the unpacked folder belongs as /usr/lib/mensurix would: the user steps of an
# installation are taken then.
home="$work/home"
mkdir -p "$home"
as_user=()
if [ "$(id -u)" = 0 ]; then
  chown 65534:65534 "$home"
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
chmod 700 "$home"
status=0
env -i PATH=/usr/bin:/bin HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
  XDG_RUNTIME_DIR="$home" QT_QPA_PLATFORM=offscreen MX_QUIT_AFTER_FIRST_PAINT=1 \
  timeout 60 "${as_user[@]}" "$work/root/usr/bin/mensurix" || status=$?
# The frame ends the program with 1, as the handheld's frame does.
[ $status = 1 ] || fail "the unpacked program did not start and end as it should (exit code $status)"
[ -f "$home/.config/Mensurix/user.reg" ] || fail "the unpacked program stored no settings"
if [ ${#as_user[@]} -gt 0 ]; then
  cmp -s "$home/.local/share/Mensurix/exchange_eng.csv" "$work/root/usr/lib/mensurix/exchange_eng.csv" ||
    fail "the first start did not place the user's copy of the rates"
fi
echo "The package $(basename "$deb") is clean and starts unpacked."
