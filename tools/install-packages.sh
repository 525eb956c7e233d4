#!/usr/bin/env bash
# Installs whatever is missing of the named sections of packages.txt, as in: install-packages.sh game tests
set -euo pipefail

list="$(dirname "$(readlink -f "$0")")/../packages.txt"
mapfile -t wanted < <(awk -v sections=" $* " '
    /^\[/ { chosen = index(sections, " " substr($1, 2, length($1) - 2) " "); next }
    chosen && /^[a-z0-9]/ { print $1 }' "$list")

if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian: install the equivalents of the packages in packages.txt yourself." >&2
    exit 0
fi

# dpkg-query fails on a package that it has never heard of, which is just one more that is missing.
installed=$(dpkg-query --show --showformat='${db:Status-Status} ${Package}\n' "${wanted[@]}" 2>/dev/null || true)
missing=()
for package in "${wanted[@]}"; do
    grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
done
((${#missing[@]} > 0)) || exit 0

echo "Installing ${missing[*]}" >&2
apt=(env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300)
if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
        echo "There is no sudo here. As root, run: apt-get install ${missing[*]}" >&2
        exit 1
    fi
    apt=(sudo "${apt[@]}")
fi
# One source that is out of reach need not matter; if it does, the installation says so.
"${apt[@]}" update >&2 || true
"${apt[@]}" install --yes --no-install-recommends "${missing[@]}" >&2
