#!/bin/bash
# SPDX-FileCopyrightText: The Tochkograf developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Signs Windows programs, DLLs, installers and MSIs in place with Debian's
# osslsigncode, when the school has a certificate; without one it changes
# nothing. Signed files meet no SmartScreen warning for an unknown
# publisher, and fewer antivirus false alarms.
#   packaging/windows/sign.sh FILE...
# The certificate comes from the environment:
#   TOCHKOGRAF_SIGN_PFX        the certificate with its key, a PKCS#12 file
#                              (.pfx or .p12)
#   TOCHKOGRAF_SIGN_PASS       its password, if it has one
#   TOCHKOGRAF_SIGN_TIMESTAMP  a timestamping server's address (RFC 3161),
#                              so that the signatures outlive the
#                              certificate; none by default, as it needs
#                              the net
set -euo pipefail
pfx=${TOCHKOGRAF_SIGN_PFX:-}
[[ -n $pfx ]] || exit 0
[[ -r $pfx ]] || { echo "sign.sh: $pfx: no such certificate (TOCHKOGRAF_SIGN_PFX)" >&2; exit 2; }
stamp=()
[[ -z ${TOCHKOGRAF_SIGN_TIMESTAMP:-} ]] || stamp=(-ts "$TOCHKOGRAF_SIGN_TIMESTAMP")
log=$(mktemp)
trap 'rm -f "$log"' EXIT
for file; do
    # The password by a pipe, not on the command line where ps shows it;
    # the signed copy beside the file, then renamed over it.
    if ! printf '%s' "${TOCHKOGRAF_SIGN_PASS:-}" |
        osslsigncode sign -pkcs12 "$pfx" -readpass /dev/stdin -h sha256 -n Tochkograf "${stamp[@]}" \
            -in "$file" -out "$file.signed" >"$log" 2>&1; then
        echo "sign.sh: $file: not signed:" >&2
        cat "$log" >&2
        rm -f "$file.signed"
        exit 1
    fi
    mv "$file.signed" "$file"
done
